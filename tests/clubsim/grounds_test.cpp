// Grounds and stands: the stands a new ground gets, the human manager's
// plans carried out, and the year end's reputations, enlargements and
// rebuildings.
#include "clubsim/grounds.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "clubsim/clubfacade.h"
#include "clubsim/clubsvc.h"
#include "clubsim/market_world.h"
#include "clubsim/money.h"
#include "clubsim/simcounts.h"
#include "world/funcs.h"
#include "world/funcs_finance.h"
#include "world/source_records.h"

namespace {

using market::MarketTest;
using market::ShownNews;
using market::WorldMoney;

using Four = std::array<int, 4>;

// kHuman is the human manager's club and kClub a computer-run league club; the fatal-exit test
// below shows HumanGroundRedevelopment refuses kClub.
constexpr int16_t kHuman = tw::kHumanClub;
constexpr int16_t kClub = tw::kLeagueClub;
// The human club's listed players earn 1,500 (stored): 125 weeks of it are kept back.
constexpr int32_t kHumanWagesKept = 125 * 1500;

// Stand indices 0 to 3 map to stands 1 to 4, and capacities are in thousands of seats, as the
// tests read them (14 for 14,000), so a Four literal gives a whole ground.
void SetGround(int16_t club, Four styles, Four capacities) {
  Club_SetStand1Style(club, styles[0]);
  Club_SetStand2Style(club, styles[1]);
  Club_SetStand3Style(club, styles[2]);
  Club_SetStand4Style(club, styles[3]);
  Club_SetStand1Capacity(club, capacities[0]);
  Club_SetStand2Capacity(club, capacities[1]);
  Club_SetStand3Capacity(club, capacities[2]);
  Club_SetStand4Capacity(club, capacities[3]);
}

// Styles and Capacities read back in the same stand order, so results compare straight against a
// Four literal.
Four Styles(int16_t club) {
  return {Club_GetStand1Style(club), Club_GetStand2Style(club), Club_GetStand3Style(club), Club_GetStand4Style(club)};
}
Four Capacities(int16_t club) {
  return {Club_GetStand1Capacity(club), Club_GetStand2Capacity(club), Club_GetStand3Capacity(club),
          Club_GetStand4Capacity(club)};
}

// The balance that gives the human club a ground budget of b.
int32_t BalanceForBudget(int32_t b) { return 2 * b + kHumanWagesKept; }

using GroundsTest = MarketTest;

// ---- a new ground ----

TEST_F(GroundsTest, AFortyThousandSeatGroundGetsStyleFourEndsAndStyleFiveSides) {
  // One encoded record is installed as the whole source table, and InitClubStands builds kClub's
  // stands from its entry 0 and its 40,000 capacity.
  SourceClub source{};
  std::strcpy(source.name, "Kestlemore Swifts");
  source.dbNumber = 12;
  source.capacity = 40000;
  uint8_t record[SOURCE_CLUB_RECORD_SIZE];
  EncodeSourceClub(source, record);
  SetSourceClubRecords(record, 1);
  InitClubStands(kClub, 0);
  // Ends 6,800 rounded to 6,000; sides 14,000 each, past style 4's 12,000.
  EXPECT_EQ(Styles(kClub), (Four{4, 4, 5, 5}));
  EXPECT_EQ(Capacities(kClub), (Four{6, 6, 14, 14}));
  // The source table is emptied again so no later test reads this record.
  SetSourceClubRecords(nullptr, 0);
}

// ---- the human manager's plans ----

TEST_F(GroundsTest, FiveThousandMoreSeatsOnAStyleFiveStandCostAMillion) {
  // Stand index 2 has style 5 and progress 5: capacity goes from 10 to 15, the 1,000,000 cost
  // leaves the balance, shows in MiscOut and enters MoneyPool, and progress is reset so the plan
  // is not built twice.
  Club_SetBalance(kHuman, 3000000);
  SetGround(kHuman, {2, 2, 5, 2}, {3, 3, 10, 3});
  GNW_GetStandProjectEntry(1, 2)->progress = 5;
  // The world total is taken before the run; because the cost moves from the club into MoneyPool,
  // the total must come out unchanged.
  const int64_t before = WorldMoney();
  const int32_t pool = MoneyPool;
  HumanGroundRedevelopment(kHuman);
  EXPECT_EQ(Capacities(kHuman), (Four{3, 3, 15, 3}));
  EXPECT_EQ(Club_GetBalance(kHuman), 2000000);
  EXPECT_EQ(Club_GetMiscOut(kHuman), 1000000);
  EXPECT_EQ(MoneyPool, pool + 1000000);
  EXPECT_EQ(GNW_GetStandProjectEntry(1, 2)->progress, 0);
  EXPECT_EQ(WorldMoney(), before);
}

// The facade runs the plans of the human manager's club.
TEST_F(GroundsTest, TheFacadeRunsTheHumanManagersPlans) {
  Club_SetBalance(kHuman, 3000000);
  SetGround(kHuman, {2, 2, 5, 2}, {3, 3, 10, 3});
  GNW_GetStandProjectEntry(1, 2)->progress = 5;
  // The facade must name kHuman as human club 1, or the setup below, identical to the previous
  // test, would not test the same plans.
  ASSERT_EQ(GNW_GetHumanClub(1), kHuman);
  GNW_RunGroundRedevelopment(1);
  EXPECT_EQ(Capacities(kHuman), (Four{3, 3, 15, 3}));
  EXPECT_EQ(Club_GetBalance(kHuman), 2000000);
}

TEST_F(GroundsTest, AProjectClosesTheStandUntilTheNextRunReopensItWithThePlannedSeats) {
  Club_SetBalance(kHuman, 5000000);
  SetGround(kHuman, {2, 2, 2, 2}, {3, 3, 3, 3});
  *GNW_GetStandProjectEntry(1, 0) = StandPlan{4, 6, 0};
  // The first run sets the new style at once and closes the stand at capacity 0; it keeps the 6 in
  // previous and clears project and progress.
  HumanGroundRedevelopment(kHuman);
  EXPECT_EQ(Styles(kHuman), (Four{4, 2, 2, 2}));
  EXPECT_EQ(Capacities(kHuman), (Four{0, 3, 3, 3}));
  // 2,500,000 and six thousand seats at 160,000.
  EXPECT_EQ(Club_GetBalance(kHuman), 5000000 - 3460000);
  const StandPlan plan = *GNW_GetStandProjectEntry(1, 0);
  EXPECT_EQ(plan.project, NO_STAND_PROJECT);
  EXPECT_EQ(plan.progress, 0);
  EXPECT_EQ(plan.previous, 6);

  // The second run reopens the stand with the 6 thousand seats held in previous and clears
  // previous; the balance check shows this costs nothing more.
  HumanGroundRedevelopment(kHuman);
  EXPECT_EQ(Capacities(kHuman), (Four{6, 3, 3, 3}));
  EXPECT_EQ(GNW_GetStandProjectEntry(1, 0)->previous, 0);
  EXPECT_EQ(Club_GetBalance(kHuman), 5000000 - 3460000);
}

// The plans hold out-of-range values (project 9 with negative progress, project -7), and the run
// must skip them: styles, seats and the fixture's 1,000,000 balance all stay as they were.
TEST_F(GroundsTest, ADamagedPlanBuildsNothingAndCostsNothing) {
  SetGround(kHuman, {2, 2, 2, 2}, {3, 3, 3, 3});
  *GNW_GetStandProjectEntry(1, 1) = StandPlan{9, -5, 0};
  *GNW_GetStandProjectEntry(1, 3) = StandPlan{-7, 0, 0};
  HumanGroundRedevelopment(kHuman);
  EXPECT_EQ(Styles(kHuman), (Four{2, 2, 2, 2}));
  EXPECT_EQ(Capacities(kHuman), (Four{3, 3, 3, 3}));
  EXPECT_EQ(Club_GetBalance(kHuman), 1000000);
}

TEST_F(GroundsTest, AComputerRunClubsGroundIsNotTheHumanManagersToRebuild) {
  // For a computer-run club the call must end the process with exactly this message rather than
  // build anything.
  EXPECT_FATAL_EXIT(HumanGroundRedevelopment(kClub),
                    "Cannot do HumanGroundRedevelopment on a stadium belonging to a computer managed team");
}

// ---- the year end ----

class YearEndGroundTest : public MarketTest {
 protected:
  // kClub gets crowd 0 and reputation 3, a pair the reputation cases show stays at 3;
  // HumanOutgoingsTotal is zeroed so each test sees only its own year end's spending.
  void SetUp() override {
    MarketTest::SetUp();
    Club_SetAvgAtt(kClub, 0);
    Club_SetRep(kClub, 3);
    HumanOutgoingsTotal = 0;
  }
  // The human club: its ground, crowd and ground budget.
  static void Ground(Four styles, Four capacities, int32_t crowd, int32_t budget) {
    // MiscIn and MiscOut are zeroed so the checks read only this run's amounts, and the balance
    // comes from BalanceForBudget so the budget is exactly the one asked for.
    SetGround(kHuman, styles, capacities);
    Club_SetAvgAtt(kHuman, crowd);
    Club_SetBalance(kHuman, BalanceForBudget(budget));
    Club_SetMiscIn(kHuman, 0);
    Club_SetMiscOut(kHuman, 0);
  }
};

// The crowd is cut to whole thousands and the reputation moves one point toward it: 41,000 lifts
// 40 to 41, 40,999 and 40,000 leave 40, and 39,999 drops it to 39; 3 with no crowd and 63 with
// 100,000 stay where they are.
TEST_F(YearEndGroundTest, TheReputationMovesAPointTowardsTheCrowdInThousands) {
  const struct {
    int rep;
    int32_t crowd;
    int after;
  } cases[] = {{40, 41000, 41}, {40, 40999, 40}, {40, 40000, 40}, {40, 39999, 39}, {3, 0, 3}, {63, 100000, 63}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rep << " with " << c.crowd);
    Club_SetRep(kHuman, c.rep);
    // A full style-7 ground with no budget, so no ground work mixes with the reputation check.
    Ground({7, 7, 7, 7}, {20, 20, 29, 29}, c.crowd, 0);
    ClubsYearEndGroundUpdate();
    EXPECT_EQ(Club_GetRep(kHuman), c.after);
  }
}

// The crowd must be strictly above 80 % of the seats before anything is enlarged.
TEST_F(YearEndGroundTest, ACrowdOfExactlyEightyPercentLeavesTheGroundAndOneMoreFillsTheBudgetsBlocks) {
  // Four style-2 stands of 2,000: 8,000 seats, 80 % of them 6,400.
  Ground({2, 2, 2, 2}, {2, 2, 2, 2}, 6400, 350000);
  ClubsYearEndGroundUpdate();
  EXPECT_EQ(Capacities(kHuman), (Four{2, 2, 2, 2}));
  EXPECT_EQ(Club_GetBalance(kHuman), BalanceForBudget(350000));
  EXPECT_EQ(ClubSimCount.groundWorks, 0);

  Ground({2, 2, 2, 2}, {2, 2, 2, 2}, 6401, 350000);
  // The 300,000 moves out of the club without changing the world total.
  const int64_t before = WorldMoney();
  ClubsYearEndGroundUpdate();
  // 3 x 100,000 < 350,000, 4 x 100,000 is not: the third stand gains 3,000.
  EXPECT_EQ(Capacities(kHuman), (Four{2, 2, 5, 2}));
  EXPECT_EQ(Club_GetBalance(kHuman), BalanceForBudget(350000) - 300000);
  EXPECT_EQ(Club_GetMiscOut(kHuman), 300000);
  // An enlargement is added to HumanOutgoingsTotal and counted once in groundWorks; the rebuild
  // test below shows a rebuild is not added.
  EXPECT_EQ(HumanOutgoingsTotal, 300000);
  EXPECT_EQ(ClubSimCount.groundWorks, 1);
  EXPECT_EQ(WorldMoney(), before);
  const std::vector<std::string> shown = ShownNews();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "Seating capacity of our stadium will be expanded by 3000 seats during the the closed season");
}

// Blocks go first to the third stand, then the fourth, first and second, each up to its style's
// top: at style 2 an end holds 4 and a side 8. With 350,000 (3 blocks), a third stand at 7 takes
// one and the fourth takes two; with both sides full the first end takes two and the second one.
TEST_F(YearEndGroundTest, AGroundOfOneStyleFillsTheThirdStandThenTheFourthTheFirstAndTheSecond) {
  const struct {
    const char* what;
    Four capacities;
    int32_t budget;
    Four after;
  } cases[] = {
      {"the third stand nearly full", {2, 2, 7, 2}, 350000, {2, 2, 8, 4}},
      {"the sides full", {2, 2, 8, 8}, 350000, {4, 3, 8, 8}},
      {"room for all", {2, 2, 2, 2}, 50000000, {4, 4, 8, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Recorded calls are cleared so that ShownNews sees only this case's item.
    MenuPrims_ClearCalls();
    Ground({2, 2, 2, 2}, c.capacities, 60000, c.budget);
    const int32_t balance = Club_GetBalance(kHuman);
    ClubsYearEndGroundUpdate();
    EXPECT_EQ(Capacities(kHuman), c.after);
    int blocks = 0;
    // Each 1,000-seat block at style 2 costs 100,000, so the gains summed over the four stands
    // give the payment; room for all is 16 blocks, or 1,600,000.
    for (int s = 0; s < 4; ++s) blocks += c.after[s] - c.capacities[s];
    EXPECT_EQ(Club_GetBalance(kHuman), balance - blocks * 100000);  // one payment
    EXPECT_EQ(ShownNews().size(), 1u);                               // and one news item
  }
}

// A budget this large may only fill each stand to its top: 16 blocks, as in the room-for-all case
// above.
TEST_F(YearEndGroundTest, ARichClubsBudgetIsWorkedOutIn64Bits) {
  // 134,000,000 x 50 is past what 32 bits hold.
  SetGround(kHuman, {2, 2, 2, 2}, {2, 2, 2, 2});
  Club_SetAvgAtt(kHuman, 60000);
  Club_SetBalance(kHuman, 134000000);
  ClubsYearEndGroundUpdate();
  EXPECT_EQ(Capacities(kHuman), (Four{4, 4, 8, 8}));
  EXPECT_EQ(Club_GetBalance(kHuman), 134000000 - 1600000);
}

// With mixed styles one end and one side are enlarged, and each is limited by the whole budget on
// its own; with 350,000 the first end still gains three blocks after the third stand gains two.
// Ends of style 1 are skipped.
TEST_F(YearEndGroundTest, StandsOfDifferentStylesEnlargeASideAndAnEndEachWithTheWholeBudget) {
  const struct {
    const char* what;
    Four styles, capacities;
    int32_t budget;
    Four after;
  } cases[] = {
      {"the third stand highest: it and the first", {2, 2, 3, 2}, {1, 1, 1, 1}, 50000000, {4, 1, 10, 1}},
      {"each with the whole budget", {2, 2, 3, 2}, {1, 1, 1, 1}, 350000, {4, 1, 3, 1}},
      {"the fourth stand highest: it and the second", {2, 3, 2, 3}, {1, 1, 1, 1}, 50000000, {1, 6, 1, 10}},
      {"no side above the first end: the first end only", {3, 2, 2, 2}, {1, 1, 1, 1}, 50000000, {6, 1, 1, 1}},
      {"the second end above the first", {2, 3, 3, 1}, {1, 1, 1, 1}, 50000000, {1, 6, 10, 1}},
      {"a full third stand passes to the fourth", {1, 2, 2, 2}, {1, 1, 8, 1}, 50000000, {1, 4, 8, 8}},
      {"the fourth below an end: no side", {2, 2, 3, 0}, {1, 1, 10, 1}, 50000000, {4, 1, 10, 1}},
      {"ends of style 1 cost nothing: none", {1, 1, 2, 2}, {1, 1, 1, 1}, 50000000, {1, 1, 8, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Ground(c.styles, c.capacities, 100000, c.budget);
    const int64_t before = WorldMoney();
    ClubsYearEndGroundUpdate();
    EXPECT_EQ(Styles(kHuman), c.styles);
    EXPECT_EQ(Capacities(kHuman), c.after);
    // Styles never change here, and the world total stays the same in every case.
    EXPECT_EQ(WorldMoney(), before);
  }
}

// Even with a large crowd and budget, no stand of style 0 or 1 gains seats; these grounds are not
// full, so no rebuild happens either, and no money, work count or news follows.
TEST_F(YearEndGroundTest, StandsOfStylesZeroAndOneAreNeverEnlarged) {
  const Four grounds[][2] = {{{1, 1, 1, 1}, {1, 1, 1, 1}}, {{0, 1, 1, 0}, {0, 0, 0, 0}}, {{0, 0, 0, 0}, {0, 0, 1, 1}}};
  for (const auto& g : grounds) {
    Ground(g[0], g[1], 100000, 50000000);
    const int32_t balance = Club_GetBalance(kHuman);
    ClubsYearEndGroundUpdate();
    EXPECT_EQ(Styles(kHuman), g[0]);
    EXPECT_EQ(Capacities(kHuman), g[1]);
    EXPECT_EQ(Club_GetBalance(kHuman), balance);
  }
  EXPECT_EQ(ClubSimCount.groundWorks, 0);
  EXPECT_TRUE(ShownNews().empty());
}

TEST_F(YearEndGroundTest, AFullGroundRebuildsAStandWhenTheBudgetAndTheSalvageCoverTheNextStyle) {
  // A full style-1 ground: the third stand's salvage is 500,000 x 20 % =
  // 100,000 (its seats cost nothing); style 2 costs 1,000,000.
  Ground({1, 1, 1, 1}, {2, 2, 4, 4}, 100000, 900000);
  // A budget of 900,000 plus the 100,000 salvage equals the 1,000,000 cost exactly, and only a sum
  // strictly above it rebuilds.
  ClubsYearEndGroundUpdate();
  EXPECT_EQ(Styles(kHuman), (Four{1, 1, 1, 1}));
  EXPECT_EQ(Club_GetBalance(kHuman), BalanceForBudget(900000));

  Ground({1, 1, 1, 1}, {2, 2, 4, 4}, 100000, 900001);
  const int64_t before = WorldMoney();
  ClubsYearEndGroundUpdate();
  EXPECT_EQ(Styles(kHuman), (Four{1, 1, 2, 1}));
  // The rebuilt third stand takes the next style and is closed at capacity 0; the salvage goes
  // into MiscIn and the cost into MiscOut.
  EXPECT_EQ(Capacities(kHuman), (Four{2, 2, 0, 4}));
  EXPECT_EQ(Club_GetBalance(kHuman), BalanceForBudget(900001) + 100000 - 1000000);
  EXPECT_EQ(Club_GetMiscIn(kHuman), 100000);
  EXPECT_EQ(Club_GetMiscOut(kHuman), 1000000);
  EXPECT_EQ(HumanOutgoingsTotal, 0);
  EXPECT_EQ(ClubSimCount.groundWorks, 1);
  EXPECT_EQ(WorldMoney(), before);
  const std::vector<std::string> shown = ShownNews();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "Our East stand will be closed next season due to ground re-development");
}

// Every case's ground is full for its styles, so only a rebuild can happen: a stand is raised to
// the style of the neighbour above it, checked for the fourth stand, then the first, then the
// second.
TEST_F(YearEndGroundTest, TheStandRebuiltIsTheFirstBelowItsNeighbourInTheOrderFourOneTwo) {
  const struct {
    Four styles, capacities;
    Four after;
  } cases[] = {
      {{2, 2, 3, 2}, {4, 4, 10, 8}, {2, 2, 3, 3}},
      {{2, 2, 2, 3}, {4, 4, 8, 10}, {3, 2, 2, 3}},
      {{3, 2, 3, 3}, {6, 4, 10, 10}, {3, 3, 3, 3}},
      {{7, 7, 7, 6}, {20, 20, 29, 20}, {7, 7, 7, 7}},
      {{7, 6, 7, 7}, {20, 14, 29, 29}, {7, 7, 7, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.styles[0] << c.styles[1] << c.styles[2] << c.styles[3]);
    Ground(c.styles, c.capacities, 120000, 50000000);
    ClubsYearEndGroundUpdate();
    EXPECT_EQ(Styles(kHuman), c.after);
  }
}

// Style 7 has no next style and the ground is full, so even a very rich club with a large crowd
// spends nothing and shows no news.
TEST_F(YearEndGroundTest, AFullGroundOfFourStyleSevenStandsIsNeverTouched) {
  SetGround(kHuman, {7, 7, 7, 7}, {20, 20, 29, 29});
  Club_SetAvgAtt(kHuman, 98000);
  Club_SetBalance(kHuman, 134000000);
  ClubsYearEndGroundUpdate();
  EXPECT_EQ(Styles(kHuman), (Four{7, 7, 7, 7}));
  EXPECT_EQ(Capacities(kHuman), (Four{20, 20, 29, 29}));
  EXPECT_EQ(Club_GetBalance(kHuman), 134000000);
  EXPECT_TRUE(ShownNews().empty());
}

// Clubs outside the game country's league are skipped entirely: rich and crowded grounds stay the
// same, and reputation 10 stays at 10 although a crowd of 60,000 would lift it by the rule above.
TEST_F(YearEndGroundTest, OnlyLeagueClubsOfTheGameCountryWorkOnTheirGrounds) {
  for (int16_t club : {tw::kOutsideClub, tw::kForeignClub}) {
    SetGround(club, {2, 2, 2, 2}, {1, 1, 1, 1});
    Club_SetAvgAtt(club, 60000);
    Club_SetBalance(club, 50000000);
    Club_SetRep(club, 10);
  }
  ClubsYearEndGroundUpdate();
  for (int16_t club : {tw::kOutsideClub, tw::kForeignClub}) {
    EXPECT_EQ(Capacities(club), (Four{1, 1, 1, 1}));
    EXPECT_EQ(Club_GetRep(club), 10);
  }
}

}  // namespace
