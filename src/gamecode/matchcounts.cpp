// The match's counts for the headless instrument.
#include "gamecode/matchcounts.h"

#include <cstring>

#include "engine/reset.h"

// Each count in MATCH_COUNTS is expanded twice, into a table of printed names and a table of
// member pointers, so tools can reach any count by its index. MatchCounts_Add sums the named
// counts, the per-action arrays and the substitutions. MatchCounts_Kick records each kick's action
// and side, and MatchCounts_Goal credits a goal to the last recorded kick's action.
// MatchCounts_Reset clears everything at each match's play reset.
MatchCounts MatchCountsNow;
bool MatchCountsFollowFlights = false;

namespace {

#define MATCH_COUNT_NAME(member, name) name,
constexpr const char* kNames[] = {MATCH_COUNTS(MATCH_COUNT_NAME)};
#undef MATCH_COUNT_NAME

#define MATCH_COUNT_POINTER(member, name) &MatchCounts::member,
// Both tables expand the same list, so index i names and reaches the same member.
constexpr int64_t MatchCounts::* kMembers[] = {MATCH_COUNTS(MATCH_COUNT_POINTER)};
#undef MATCH_COUNT_POINTER

constexpr int kNamed = static_cast<int>(sizeof kNames / sizeof kNames[0]);

}  // namespace

int MatchCounts_Named() { return kNamed; }

const char* MatchCounts_Name(int index) { return index >= 0 && index < kNamed ? kNames[index] : ""; }

int64_t& MatchCounts_Value(MatchCounts& counts, int index) {
  // An index out of range falls back to the first count, e.g. -1 reads decideCalls.
  return counts.*kMembers[index >= 0 && index < kNamed ? index : 0];
}

void MatchCounts_Add(MatchCounts& total, const MatchCounts& one) {
  for (int i = 0; i < kNamed; ++i) total.*kMembers[i] += one.*kMembers[i];
  for (int a = 0; a < MATCH_COUNT_ACTIONS; ++a) {
    total.kicksByAction[a] += one.kicksByAction[a];
    total.goalsByAction[a] += one.goalsByAction[a];
    total.ownGoalsByAction[a] += one.ownGoalsByAction[a];
  }
  for (int side = 0; side < 2; ++side) total.substitutions[side] += one.substitutions[side];
}

void MatchCounts_Kick(int action, int side) {
  if (action < 0 || action >= MATCH_COUNT_ACTIONS) return;
  ++MatchCountsNow.kicksByAction[action];
  MatchCountsNow.lastKickAction = static_cast<int16_t>(action);
  MatchCountsNow.lastKickSide = static_cast<int16_t>(side);
}

void MatchCounts_Goal(bool ownGoal, int period, int concedingSide) {
  if (ownGoal) ++MatchCountsNow.goalsOwn;
  // The conceding side's own goal also counts as kicked by his side if its last recorded kick was
  // theirs.
  if (ownGoal && MatchCountsNow.lastKickSide == concedingSide) ++MatchCountsNow.goalsOwnKicked;
  if (period == 0) ++MatchCountsNow.goalsFirstHalf;
  else if (period == 1) ++MatchCountsNow.goalsSecondHalf;
  const int a = MatchCountsNow.lastKickAction;
  if (a < 0 || a >= MATCH_COUNT_ACTIONS) return;
  ++MatchCountsNow.goalsByAction[a];
  if (ownGoal) ++MatchCountsNow.ownGoalsByAction[a];
}

void MatchCounts_Reset() {
  std::memset(&MatchCountsNow, 0, sizeof MatchCountsNow);
  MatchCountsNow.lastKickAction = 0;
  // After the memset, -1 keeps the own-goal test from matching side 0 before any kick.
  MatchCountsNow.lastKickSide = -1;
}
REGISTER_RESET(RESET_MATCH_PLAY, MatchCounts_Reset);
