#include "gamecode/matchcounts.h"

#include <cstring>

#include "engine/reset.h"

MatchCounts Counts;

namespace {

#define MATCH_COUNT_NAME(member, name) name,
constexpr const char* kNames[] = {MATCH_COUNTS(MATCH_COUNT_NAME)};
#undef MATCH_COUNT_NAME

#define MATCH_COUNT_POINTER(member, name) &MatchCounts::member,
constexpr int64_t MatchCounts::* kMembers[] = {MATCH_COUNTS(MATCH_COUNT_POINTER)};
#undef MATCH_COUNT_POINTER

constexpr int kNamed = static_cast<int>(sizeof kNames / sizeof kNames[0]);

}  // namespace

int MatchCounts_Named() { return kNamed; }

const char* MatchCounts_Name(int index) { return index >= 0 && index < kNamed ? kNames[index] : ""; }

int64_t& MatchCounts_Value(MatchCounts& counts, int index) {
  return counts.*kMembers[index >= 0 && index < kNamed ? index : 0];
}

void MatchCounts_Add(MatchCounts& total, const MatchCounts& one) {
  for (int i = 0; i < kNamed; ++i) total.*kMembers[i] += one.*kMembers[i];
  for (int a = 0; a < MATCH_COUNT_ACTIONS; ++a) {
    total.kicksByAction[a] += one.kicksByAction[a];
    total.goalsByAction[a] += one.goalsByAction[a];
    total.ownGoalsByAction[a] += one.ownGoalsByAction[a];
  }
}

void MatchCounts_Kick(int action, int side) {
  if (action < 0 || action >= MATCH_COUNT_ACTIONS) return;
  ++Counts.kicksByAction[action];
  Counts.lastKickAction = static_cast<int16_t>(action);
  Counts.lastKickSide = static_cast<int16_t>(side);
}

void MatchCounts_Goal(bool ownGoal, int period, int concedingSide) {
  if (ownGoal) ++Counts.goalsOwn;
  if (ownGoal && Counts.lastKickSide == concedingSide) ++Counts.goalsOwnKicked;
  if (period == 0) ++Counts.goalsFirstHalf;
  else if (period == 1) ++Counts.goalsSecondHalf;
  const int a = Counts.lastKickAction;
  if (a < 0 || a >= MATCH_COUNT_ACTIONS) return;
  ++Counts.goalsByAction[a];
  if (ownGoal) ++Counts.ownGoalsByAction[a];
}

void MatchCounts_Reset() {
  std::memset(&Counts, 0, sizeof Counts);
  Counts.lastKickAction = 0;
  Counts.lastKickSide = -1;
}
REGISTER_RESET(RESET_MATCH_PLAY, MatchCounts_Reset);
