/*
 * Works out, for a player or a marker, the 256-step direction towards his run target or the goal
 * he attacks, and stores his goal distance in GoalDistance as a side effect. Shot helpers pick the
 * post to aim at from the keeper's angle and roll the spin errors of a strike. Offside runs in two
 * calls: MarkOffsideCandidates arms team-mates' flags when the ball is played forward, and a later
 * CheckOffside on the receiver stops play only if his flag is armed and he is still in an offside
 * position.
 */
#include "gamecode/attackdir.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/rand.h"
#include "engine/reset.h"
#include "gamecode/actions.h"
#include "gamecode/activeplayers.h"
#include "gamecode/basicacts.h"
#include "gamecode/football.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchstates.h"
#include "gamecode/matchviews.h"
#include "gamecode/movement.h"
#include "gamecode/officials.h"
#include "gamecode/passfind.h"
#include "gamecode/playshared.h"
#include "gamecode/playsteps.h"
#include "gamecode/teamshape.h"

int16_t GoalDistance = 0;

namespace {

constexpr int kNearTouch = 156;
constexpr int kFarTouch = 1436;
constexpr int kHighAreaFront = 1754;
constexpr int kLowAreaFront = 410;
constexpr int kLowPost = 730;
constexpr int kHighPost = 862;
constexpr int kInsidePost = 16;  // a shot at the goal aims a yard inside the post

// The side whose index equals LowGoalSide attacks the high goal.
int GoalOf(int side) { return (side & 1) == LowGoalSide ? kHighGoal : kLowGoal; }
int SheetOf(MatchObject& o, int value) { return SheetSkill(o, value); }

// Within the player's touchline lane: his control and agility keep him wide.
bool NearTouchLine(int object) {
  MatchObject& o = MatchObjects[object];
  const int a = SheetOf(o, 12), b = SheetOf(o, 18);
  // The lane widens with sheet skills 12 and 18: with a 20 and b 30 the near lane is x below 306,
  // while the far lane's edge is kFarTouch less a, 100 and the effective value of half b.
  return o.x < kNearTouch + a + b + 100 || o.x > kFarTouch - (a + 100 + GetEffectiveSkill(object, b / 2));
}

}  // namespace

void UpdateGoalDistance(int object, int side) {
  if (object < 0 || object >= MATCH_OBJECTS) return;
  const MatchObject& o = MatchObjects[object];
  const int goal = GoalOf(side);
  const double d = GetDirection256(o.x, o.y, kCentreX, goal) * kTwoPi / 256.0;
  // This is not a straight-line distance: each axis offset is weighted by the sine or cosine of
  // the direction. For a player level with the goal centre in x the first term is 0 and only the y
  // term counts.
  GoalDistance = static_cast<int16_t>(std::abs(static_cast<int>(std::trunc(std::sin(d) * std::abs(o.x - kCentreX)))) +
                                      std::abs(static_cast<int>(std::trunc(std::cos(d) * std::abs(o.y - goal)))));
}

int GetAttackDirection(int object, int mode, int side) {
  if (object < 0 || object >= MATCH_OBJECTS) return 0;
  MatchObject& o = MatchObjects[object];
  side &= 1;
  const int goal = GoalOf(side);
  if (!IsPlayer(object)) {
    // A marker (the restart spot) faces the centre of the goal line.
    const int direction = GetDirection256(o.x, o.y, kCentreX, goal);
    // Mode 2 leaves GoalDistance untouched.
    if (mode != 2) UpdateGoalDistance(object, side);
    return direction;
  }
  const bool high = goal == kHighGoal;
  // The line of the defending side, the one his position is judged against.
  const int line = offsideLine[1 - side];
  const bool pastLine = high ? o.y > line : o.y < line;
  // The urgency: the side's deficit, his attacking role and his goals this match.
  const int deficit = Score[1 - side] > Score[side] ? Score[1 - side] - Score[side] : 0;
  // A side one goal down, with an attacking player who has not scored, gives 1 + 2 + 0 = 3.
  const int urgency = deficit + (AttackRole(o) != 0 ? 2 : 0) + o.goals;
  const bool winger = WingerFlag(o) != 0;
  int tx = o.x, ty = goal;
  // Once past the line, or in modes 1 and 2, he heads for the goal centre.
  if (pastLine || mode != 0) {
    tx = kCentreX;
  } else if ((urgency == 0 || !winger) && NearTouchLine(object)) {
    tx = o.x;  // straight down the line
  } else if (winger) {
    // A winger between the two lanes keeps his line.
    if (o.x < kCentreX - 240) tx = 206;
    else if (o.x > kCentreX + 240) tx = 1386;
  } else {
    const int s = SheetOf(o, 19) + SheetOf(o, 11) + SheetOf(o, 12);
    // The sum of three sheet skills moves the point where he cuts inside towards the near side of
    // the area front; before that point he keeps his x.
    const bool before = high ? o.y < kHighAreaFront - s : o.y > kLowAreaFront + s;
    tx = before ? o.x : kCentreX;
  }
  const int direction = GetDirection256(o.x, o.y, tx, ty);
  if (mode != 2) UpdateGoalDistance(object, side);
  return direction;
}

bool ShootsAtLowPost(int x, int y, int side) {
  side &= 1;
  // The aim points lie 5 units beyond the goal line.
  const int goal = (side == LowGoalSide ? kHighGoal + 5 : kLowGoal - 5);
  const int keeper = SideSlots[1 - side][0];
  if (!IsPlayer(keeper)) return x >= kCentreX;  // an empty goal: the far post
  const MatchObject& k = MatchObjects[keeper];
  const int dLow = GetDirection256(x, y, kLowPost + 5, goal);
  const int dHigh = GetDirection256(x, y, kHighPost - 5, goal);
  const int dK = GetDirection256(x, y, k.x, k.y);
  // A bigger angle from the keeper means a more open post. For example, a shooter left of centre
  // with diffLow 40 (halved to 20) and diffHigh 30 aims high, because 30 is not below 20.
  int diffLow = DirectionDifference(dK, dLow), diffHigh = DirectionDifference(dK, dHigh);
  // The keeper covers his near post: the near side counts half as open.
  if (x < kCentreX) diffLow /= 2;
  else diffHigh /= 2;
  return diffHigh < diffLow;
}

int TargetPoint(int object, int mode, int side) {
  if (object < 0 || object >= MATCH_OBJECTS) return 0;
  if (mode != 1 || !IsPlayer(object)) return GetAttackDirection(object, mode, side);
  // The goal itself: the corner the keeper leaves open, inside the post.
  const MatchObject& o = MatchObjects[object];
  const int goal = GoalOf(side);
  // The aim x is 746 for the low post and 846 for the high post.
  const int aimX = ShootsAtLowPost(o.x, o.y, side) ? kLowPost + kInsidePost : kHighPost - kInsidePost;
  UpdateGoalDistance(object, side);
  return GetDirection256(o.x, o.y, aimX, goal);
}

void ClearOffsideFlags() {
  for (int i = 0; i < MATCH_PLAYERS; ++i) {
    MatchObjects[i].ruleFlag = 0;
    // In open play the delay survives, so a pending count is not reset.
    if (MatchState != STATE_OPEN_PLAY) MatchObjects[i].ruleWord = 0;
  }
}

void SetStrikeError(int object, int aimX) {
  ballSpinX = 0;
  ballSpinY = 0;
  ballSpinHeight = 0;
  if (object < 0 || object >= MATCH_OBJECTS) return;
  UpdateGoalDistance(object, object / SIDE_OBJECTS);
  // The nearer the goal, the wider a miss can bend.
  const int k = std::max(1, 50 - GoalDistance / 16) * 125;
  const int curve = aimX < kCentreX ? k + 7000 : -(k + 7000);
  int clean = 0;
  if (IsPlayer(object)) {
    MatchObject& o = MatchObjects[object];
    clean = SheetOf(o, 11) + SheetOf(o, 19) + SheetOf(o, 6);
  }
  // The chance of a clean bend is the sum of three sheet skills out of 300; a negative aimX never
  // gets the bend.
  if (GameRandom() % 300 < clean && aimX >= 0) {
    ballSpinX = curve;
  } else {
    const int r = GameRandom() % 3;
    if (r == 0 && aimX >= 0) ballSpinX = curve;
    else if (r == 1) ballSpinX = GameRandom() % (2 * k + 14000) - (k + 7000);
    ballSpinY = GameRandom() % 8000 - 4000;
    ballSpinHeight = GameRandom() % 4000 - 2000;
  }
  // The spin lasts 10 to 34 frames.
  ballSpinFrames = static_cast<int16_t>(GameRandom() % 25 + 10);
}

namespace {

// Strictly beyond the other side's last line and strictly inside the
// opponents' half.
bool InOffsidePosition(int object) {
  const MatchObject& o = MatchObjects[object];
  const int side = object / SIDE_OBJECTS;
  const int line = offsideLine[1 - side];
  // A player off the pitch is never in an offside position.
  if (o.offPitch != 0) return false;
  if (GoalOf(side) == kHighGoal) return o.y > line && o.y > kHalfway;
  return o.y < line && o.y < kHalfway;
}

}  // namespace

void MarkOffsideCandidates(int passer) {
  if (MatchState != STATE_OPEN_PLAY || !IsPlayer(passer)) return;
  const int side = passer / SIDE_OBJECTS;
  const bool high = GoalOf(side) == kHighGoal;
  // Only a ball played towards the goal the side attacks arms anybody.
  const bool forward = high ? ballVelY > 0 : ballVelY < 0;
  // Slot 0, the keeper, is skipped. Each flag is cleared first, so only this pass's candidates
  // stay armed.
  for (int place = 1; place <= 10; ++place) {
    const int mate = SideSlots[side][place];
    if (!IsPlayer(mate)) continue;
    MatchObject& o = MatchObjects[mate];
    o.ruleFlag = 0;
    if (mate == passer || !forward || !InOffsidePosition(mate)) continue;
    o.ruleFlag = 1;
    // The delay is set only once; an effective value of 60 gives (100 - 60) / 2 + 1 = 21.
    if (o.ruleWord == 0) o.ruleWord = static_cast<int16_t>((100 - GetEffectiveSkill(mate, SheetOf(o, 19))) / 2 + 1);
  }
}

void CheckOffside(int receiver) {
  if (MatchState != STATE_OPEN_PLAY || !IsPlayer(receiver)) return;
  MatchObject& o = MatchObjects[receiver];
  const int side = receiver / SIDE_OBJECTS;
  const bool ballInAttackingHalf = GoalOf(side) == kHighGoal ? ballY > kHalfway : ballY < kHalfway;
  // All three conditions must hold at the moment of receipt: an armed flag, the ball in his
  // attacking half, and an offside position.
  if (o.ruleFlag == 0 || !ballInAttackingHalf || !InOffsidePosition(receiver)) return;
  o.ruleFlag = 1;
  const int line = offsideLine[1 - side];
  // Within 16 units of the line the call is close; a roll above offsideRoll lets play go on.
  if (std::abs(o.y - line) < 16) {
    // A close call: the linesman may give the benefit of the doubt.
    if (GameRandom() % 100 > offsideRoll) {
      CurrentMatchViews.sayComment(119, 0, side, receiver, -1, 0);
      return;
    }
    CurrentMatchViews.sayComment(120, 0, side, receiver, -1, 0);
  } else {
    CurrentMatchViews.sayComment(121, 0, side, receiver, -1, 0);
  }
  // The free kick is taken where the ball was at the start of the frame.
  restartX = BallFramePos[0];
  restartY = BallFramePos[1];
  OffendingSide = static_cast<uint8_t>(side);
  ++o.offsides;
  MatchStateTimer = 0;
  MatchState = STATE_OFFSIDE;
  // Which linesman flags depends on which half he stands in.
  if (o.y > kHalfway) SetPlayerAction(OBJECT_LINESMAN_NEAR, OFFICIALS_FLAG_OFFSIDE_HIGH);
  else SetPlayerAction(OBJECT_LINESMAN_FAR, OFFICIALS_FLAG_OFFSIDE_LOW);
}

void AttackDir_Reset() { GoalDistance = 0; }
REGISTER_RESET(RESET_MATCH_PLAY, AttackDir_Reset);
