/*
 * Chooses the commentary lines spoken after a goal. GoalScoredComment works out the scoring side
 * from the half the ball is in and takes the scorer from the ball carrier or the side's recorded
 * scorer. It then picks lines by the score difference, the minute bracket, the scorer's tally and
 * the sides' shot counts. ScoreSituationComment does the same for a given side and scorer, adds
 * aggregate-score lines for a two-legged tie, and records LastScoringSide. The shot counts,
 * run-of-play flags and last scorers persist across goals and are cleared by the match-play reset.
 */
#include "gamecode/goalcomment.h"

#include "engine/rand.h"
#include "engine/reset.h"
#include "gamecode/activeplayers.h"
#include "gamecode/balltouch.h"
#include "gamecode/matchclock.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchviews.h"
#include "gamecode/playsteps.h"

int16_t SideShots[2];
int16_t RunOfPlayNoted[2];
int16_t LastScoringSide;
uint8_t LastScorerBySide[2];
int16_t TwoLegFlag;

namespace {

// A last kick of this kind suppresses the goal commentary entirely.
constexpr int kLastKickNoComment = 9;

bool ExtraTime() { return period == 2 || period == 3; }
int Minute() { return GetMatchTimeSeconds() / 60; }

// The side an object plays for, -1 for the officials, the ball and nobody.
int PlayerSide(int object) {
  if (object < 0 || object >= MATCH_PLAYERS) return -1;
  return object < SIDE_OBJECTS ? 0 : 1;
}

int PlayerGoals(int object) {
  if (object < 0 || object >= MATCH_OBJECTS) return 0;
  return MatchObjects[object].goals;
}

void GoalSay(int event, int side, int object, int number = 0) {
  CurrentMatchViews.sayComment(event, 0, side, object, -1, number);
}

// One event per bracket, in the bracket order: end, last five, last ten,
// before the break, open.
void SayByBracket(MinuteBracket bracket, int firstEvent, int side, int scorer, int number = 0) {
  // The event number is the group's first number plus the bracket, so each group spans five
  // consecutive events, with the own-goal line right after them.
  GoalSay(firstEvent + bracket, side, scorer, number);
}

// A tie's second leg: the goals of the first leg count too.
bool AggregateCounts() { return TwoLegFlag != 0 || MatchAwayGoalsRule == 1; }
// A goal in extra time that puts a side ahead ends the match.
bool SuddenDeath() { return MatchSilverGoalRule != 0; }

}  // namespace

int SetPieceCountdown() { return FrameCountdowns[COUNTDOWN_SET_PIECE]; }

// For example, in normal time minute 90 is the end, 86 to 89 are the last five and 81 to 85 the
// last ten. Minutes 44 to 80 count as before the break only in period 0 or 2. Extra time uses 120
// and 103 instead.
MinuteBracket MinuteBracketOf(int m) {
  const int end = ExtraTime() ? 120 : 90;
  const int breakMinute = ExtraTime() ? 103 : 43;
  if (m == end) return BRACKET_END;
  if (m > end - 5) return BRACKET_LAST_FIVE;
  if (m > end - 10) return BRACKET_LAST_TEN;
  if (m > breakMinute && (period == 0 || period == 2)) return BRACKET_BEFORE_BREAK;
  return BRACKET_OPEN;
}

void GoalScoredComment() {
  if (LastKickKind == kLastKickNoComment) return;
  // The ball is in the goal the scoring side attacks: the side defending the
  // low goal line attacks the high one.
  const int side = ballY > Pitch.centreY ? LowGoalSide : 1 - LowGoalSide;
  const int other = 1 - side;
  const int toucher = BallCarrier;
  int scorer;
  bool ownGoal = false;
  if (PlayerSide(toucher) == side) {
    scorer = toucher;
  } else if (toucher >= 0 && toucher < SIDE_OBJECTS && toucher != SideSlots[other][0]) {
    scorer = toucher;
    ownGoal = true;
  } else {
    // Falls back to the side's recorded scorer, which is 255 after a reset. PlayerGoals returns 0
    // for that out-of-range value, so no tally line follows.
    scorer = LastScorerBySide[side];
  }
  // A goal straight from a set piece gets no line of its own.
  if (SetPieceCountdown() > 0) return;

  const int m = Minute();
  const MinuteBracket bracket = MinuteBracketOf(m);
  const int a = Score[other], b = Score[side];
  if (a == b + 1) {
    SayByBracket(bracket, 78, side, scorer);
    if (ownGoal) GoalSay(83, side, scorer);
  } else if (a == b) {
    if (bracket != BRACKET_OPEN) SayByBracket(bracket, 84, side, scorer);
    else if (m < 5) GoalSay(88, side, scorer);
    else if (ShowRandom(SHOW_COMMENTARY) % 5 == 0) GoalSay(89, side, scorer);
    if (ownGoal) GoalSay(90, side, scorer);
  } else if (b == a + 1) {
    if (bracket != BRACKET_OPEN) SayByBracket(bracket, 91, side, scorer);
    else if (m < 8) GoalSay(95, side, scorer);
    if (ownGoal) GoalSay(96, side, scorer);
  }

  const int goals = PlayerGoals(scorer);
  if (goals == 1) GoalSay(97, side, scorer);
  else if (goals == 2) GoalSay(98, side, scorer);

  // The dominant-run line needs more than five shots and more than twice the opponent's count. It
  // is said at most once per match, since it requires both flags to be clear.
  if (SideShots[side] / 2 > SideShots[other] && RunOfPlayNoted[0] == 0 && RunOfPlayNoted[1] == 0 &&
      SideShots[side] > 5) {
    GoalSay(99, side, scorer);
    ++RunOfPlayNoted[side];
  }
  // This second run-of-play line comes only after the other side was noted, and only for a side
  // that is not ahead.
  if (SideShots[side] >= SideShots[other] && RunOfPlayNoted[side] == 0 && RunOfPlayNoted[other] != 0 &&
      Score[side] <= Score[other]) {
    GoalSay(100, side, scorer);
    ++RunOfPlayNoted[side];
  }
}

void ScoreSituationComment(int side, int scorer) {
  if (side < 0 || side > 1) return;
  const int other = 1 - side;
  const int g = Score[side], f = Score[other];
  const bool ownGoal = PlayerSide(scorer) != side;
  const int m = Minute();
  const MinuteBracket bracket = MinuteBracketOf(m);
  if (g == f) {
    // Only in the open bracket is the minute passed as the event's number.
    SayByBracket(bracket, 27, side, scorer, bracket == BRACKET_OPEN ? m : 0);
    if (ownGoal) GoalSay(32, side, scorer);
  } else if (g == f + 1) {
    if (SuddenDeath() && ExtraTime()) GoalSay(33, side, scorer);
    else if (bracket != BRACKET_OPEN) SayByBracket(bracket, 34, side, scorer);
    else GoalSay(m <= 4 ? 38 : 39, side, scorer);
    if (ownGoal) GoalSay(40, side, scorer);
    if (SideShots[side] * 2 < SideShots[other] && SideShots[other] > 4) GoalSay(41, side, scorer);
  } else if (g == f + 2) {
    if (bracket != BRACKET_OPEN) SayByBracket(bracket, 42, side, scorer);
    else GoalSay(m <= 7 ? 46 : 47, side, scorer);
    if (ownGoal) GoalSay(48, side, scorer);
  } else if (g > f + 2) {
    SayByBracket(bracket, 49, side, scorer);
    if (ownGoal) GoalSay(54, side, scorer);
  } else if (g == 1 && f > g + 2) {
    SayByBracket(bracket, 55, side, scorer);
    if (ownGoal) GoalSay(60, side, scorer);
  } else if (LastScoringSide == side) {
    SayByBracket(bracket, 61, side, scorer);
    if (ownGoal) GoalSay(66, side, scorer);
  } else {
    SayByBracket(bracket, 67, side, scorer);
    if (ownGoal) GoalSay(72, side, scorer);
  }

  if (AggregateCounts()) {
    // For example, a score of 1-0 after a 0-2 first leg gives a lead of 1 - 2 = -1, so neither
    // aggregate line is said.
    const int lead = (g + MatchFirstLegGoals[side]) - (f + MatchFirstLegGoals[other]);
    if (lead == 0) GoalSay(73, side, scorer);
    else if (lead == 1) GoalSay(74, side, scorer);
  }

  const int goals = PlayerGoals(scorer);
  if (goals == 2) GoalSay(75, side, scorer);
  else if (goals == 3) GoalSay(76, side, scorer);
  else if (goals > 3) GoalSay(77, side, scorer, goals);

  // Recording the side lets the next call choose between the repeat-scorer group (61) and the
  // other group (67).
  LastScoringSide = static_cast<int16_t>(side);
}

void GoalComment_Reset() {
  for (int s = 0; s < 2; ++s) {
    SideShots[s] = 0;
    RunOfPlayNoted[s] = 0;
    // 255 marks that no scorer has been recorded yet.
    LastScorerBySide[s] = 255;
  }
  LastScoringSide = -1;
  TwoLegFlag = 0;
}

REGISTER_RESET(RESET_MATCH_PLAY, GoalComment_Reset);
