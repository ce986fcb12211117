#include "gamecode/matchcounts.h"

#include <set>
#include <string>

#include "engine/reset.h"
#include "support/engine_fixture.h"

namespace {

class MatchCountsTest : public EngineTest {};

// Every count has a name of its own, a kick and a goal land on their action
// code, the halves apart, and the counts start again with every match.
TEST_F(MatchCountsTest, CountsAreNamedAddUpAndStartAgainWithTheMatch) {
  std::set<std::string> names;
  for (int i = 0; i < MatchCounts_Named(); ++i) names.insert(MatchCounts_Name(i));
  EXPECT_EQ(static_cast<int>(names.size()), MatchCounts_Named());
  EXPECT_EQ(names.count(""), 0u);

  ++MatchCountsNow.decideCalls;
  MatchCounts_Kick(78, 1);
  MatchCounts_Goal(false, 1, 0);
  MatchCounts_Kick(46, 0);
  MatchCounts_Goal(true, 0, 0);
  CountInHalf(2, MatchCountsNow.half1Shots, MatchCountsNow.half2Shots);  // extra time: neither half
  EXPECT_EQ(MatchCountsNow.kicksByAction[78], 1);
  EXPECT_EQ(MatchCountsNow.goalsByAction[78], 1);
  EXPECT_EQ(MatchCountsNow.goalsByAction[46], 1);
  EXPECT_EQ(MatchCountsNow.goalsOwn, 1);
  EXPECT_EQ(MatchCountsNow.goalsOwnKicked, 1);  // his own side kicked it last
  EXPECT_EQ(MatchCountsNow.ownGoalsByAction[46], 1);
  EXPECT_EQ(MatchCountsNow.goalsFirstHalf, 1);
  EXPECT_EQ(MatchCountsNow.goalsSecondHalf, 1);
  EXPECT_EQ(MatchCountsNow.half1Shots + MatchCountsNow.half2Shots, 0);

  static MatchCounts total;
  total = MatchCounts{};
  MatchCounts_Add(total, MatchCountsNow);
  MatchCounts_Add(total, MatchCountsNow);
  EXPECT_EQ(total.decideCalls, 2);
  EXPECT_EQ(total.goalsByAction[78], 2);

  ResetModulesOf(RESET_MATCH_PLAY);
  for (int i = 0; i < MatchCounts_Named(); ++i) EXPECT_EQ(MatchCounts_Value(MatchCountsNow, i), 0) << MatchCounts_Name(i);
  EXPECT_EQ(MatchCountsNow.kicksByAction[78], 0);
}

}  // namespace
