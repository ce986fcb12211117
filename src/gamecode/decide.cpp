// The decisions of the active player on the ball.
#include "gamecode/decide.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/rand.h"
#include "engine/reset.h"
#include "gamecode/actions.h"
#include "gamecode/activeplayers.h"
#include "gamecode/attackdir.h"
#include "gamecode/ball.h"
#include "gamecode/balltouch.h"
#include "gamecode/basicacts.h"
#include "gamecode/football.h"
#include "gamecode/freelane.h"
#include "gamecode/kickexec.h"
#include "gamecode/matchcounts.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchstates.h"
#include "gamecode/matchviews.h"
#include "gamecode/motion.h"
#include "gamecode/movement.h"
#include "gamecode/passfind.h"
#include "gamecode/playshared.h"
#include "gamecode/playsteps.h"
#include "gamecode/teamops.h"
#include "gamecode/teamshape.h"

// Decides what the player on the ball does each time he is asked. DecideWithBall looks for a free
// lane towards the attack direction at three lengths. It then tries, in order, a trick, a close
// shot, the long-ball instruction, a shot, a cross and the pass finders. When nothing kicks the
// ball, it turns him towards the lane or runs the ball on. The Try helpers and ChooseOption share
// the pass finders and raise a MatchCountsNow counter on every branch they take, so the counters
// follow the path. BallRuns and SkilfulRuns, indexed by object, count carries at the clearest
// level and those that also passed a control roll; they are zeroed at each match-play reset.
int16_t BallRuns[32], SkilfulRuns[32];

namespace {

constexpr int kRunMotion = 15;
// Returned when nobody chases, so "opponent near" tests such as < 27 fail and "no opponent near"
// tests such as > 54 pass.
constexpr int kFar = 32767;

int NearestOpponentDistance(int side) {
  // The first entry of the other side's chase order stands for the nearest opponent.
  const int o = ChaseOrder[1 - side][0];
  return IsPlayer(o) ? MatchObjects[o].ballDistance : kFar;
}

// The distance to a point measured along the lane's direction.
int LaneDistance(int lane, int x, int y) {
  // The lane is reduced to 0-255 and turned into radians. The x offset is weighted by |sin| and
  // the y offset by |cos|, each truncated: lane 0 gives just |y - ActorY|, and lane 64 gives just
  // |x - ActorX|.
  const double l = (lane & 255) * kTwoPi / 256.0;
  return std::abs(static_cast<int>(std::trunc(std::sin(l) * (x - ActorX)))) +
         std::abs(static_cast<int>(std::trunc(std::cos(l) * (y - ActorY))));
}

void Stop(int object) {
  // The ball is stopped first, whichever stopping action the speed picks (5 below 30, else 6).
  ballVelX = ballVelY = 0;
  SetPlayerAction(object, MatchObjects[object].speed < 30 ? 5 : 6);
}

// The ball out over the near touch line, so that the side can change.
void PutBallOut(int object, int event) {
  const MatchObject& p = MatchObjects[object];
  // The nearer of x 156 and 1436; 796 is their midpoint.
  const int x = ActorX < 796 ? 156 : 1436;
  // A facing within 64 of direction 0 moves the aim point down in y by 0-249, any other facing
  // moves it up.
  const int y = p.facing < 64 || p.facing > 192 ? ActorY - GameRandom() % 250 : ActorY + GameRandom() % 250;
  KickInDirection(object, GetDirection256(ActorX, ActorY, x, y));
  Say(event, object);
}

void Clear(int object, int direction, int event) {
  KickInDirection(object, direction);
  Say(event, object);
}

// The pass-to test against a point: passed when close enough along the
// lane; else cleared forward when no opponent is near. True when he kicked.
bool PlayToPoint(int object, int receiver, int x, int y, int lane, int forward) {
  // A point within 960 along the lane counts as on it; an even roll then picks between the two
  // pass calls.
  if (LaneDistance(lane, x, y) < 960) {
    if (GameRandom() % 100 < 50) PassToPlayerB(object, receiver);
    else PassToPlayer(object, receiver);
    return true;
  }
  // Off the lane, he clears forward only with room; otherwise false lets the caller go on.
  if (NearestOpponentDistance(SideOf(object)) > 54) {
    Clear(object, forward, 0);
    return true;
  }
  return false;
}

// The long-ball instruction far from goal. True when he kicked. The cell
// order comes after the pass-to order and its kick is the one that stands:
// with no cell the ball goes forward, so a man pressed while facing his own
// goal does not lash it at his own net. Only when the cell gives no kick
// does the pass-to order's kick stand.
bool FollowInstructions(int object, int lane) {
  MatchObject& p = MatchObjects[object];
  const int side = SideOf(object);
  // A pending substitution puts the ball out before any instruction is followed.
  if (SubstitutionRequest[side] != 0) {
    PutBallOut(object, 1);
    return true;
  }
  const int forward = GetAttackDirection(object, 1, side);
  int mate = PassToObject(object);
  if (mate >= 0) {
    const MatchObject& t = MatchObjects[mate];
    // The pass-to mate is dropped when he is off the pitch or more than a quarter turn (64) away
    // from forward.
    if (t.offPitch != 0 || DirectionDifference(GetDirection256(p.x, p.y, t.x, t.y), forward) > 64) mate = -1;
  }
  // With no instruction target, the ball goes forward.
  if (!ComputeInstructionTarget(object)) {
    Clear(object, forward, 0);
    return true;
  }
  if (PlayToPoint(object, PASS_TO_CELL, InstructionTargetX, InstructionTargetY, lane, forward)) return true;
  if (mate >= 0) return PlayToPoint(object, mate, MatchObjects[mate].x, MatchObjects[mate].y, lane, forward);
  // Neither target took the kick: under pressure he clears along his own facing, otherwise false
  // hands the decision back.
  if (NearestOpponentDistance(side) < 27) {
    Clear(object, p.facing, 0);
    return true;
  }
  return false;
}

// Any target that is not a player gives 0.
int PointX(int t) { return IsPlayer(t) ? MatchObjects[t].x : 0; }
int PointY(int t) { return IsPlayer(t) ? MatchObjects[t].y : 0; }

// The instrument's view of the cross finder's region test: which of its
// tests turns the man down (the same tests, in the same order).
void CountCrossLook(int object) {
  const MatchObject& p = MatchObjects[object];
  const int side = SideOf(object);
  const int dA = GetAttackDirection(object, 1, side);
  // Example: sheet 19 = 100 gives 180, halved to 90 by winger flag 1; flag 2 forces 480, and the
  // floor is 80.
  int depthLimit = 480 - 3 * Sheet(object, 19);
  if (WingerFlag(p) == 1) depthLimit /= 2;
  if (WingerFlag(p) == 2) depthLimit = 480;
  depthLimit = std::max(depthLimit, 80);
  // Distance to the end his side attacks.
  const int depth = AttacksHigh(side) ? 2042 - ActorY : ActorY - 122;
  ++MatchCountsNow.crossLooks;
  // The first matching test is counted, so each look lands in exactly one bucket. This only
  // counts; it changes no decision.
  if (DirectionDifference(p.facing, dA) > 76) {
    ++MatchCountsNow.crossLookFacing;
  } else if (ActorX > 156 + 352 && ActorX < 1436 - 352) {
    ++MatchCountsNow.crossLookCentral;
  } else if (ActorY > 122 + depthLimit && ActorY < 2042 - depthLimit) {
    ++MatchCountsNow.crossLookDepth;
    if (depth < 560) ++MatchCountsNow.crossLookDepthWithin35;
  } else if (depth >= 960) {
    ++MatchCountsNow.crossLookOwnHalf;
  } else {
    ++MatchCountsNow.crossLookInRegion;
  }
}

bool TryCross(int object) {
  // The look is counted before the finder runs, so looks line up with the finder's calls.
  CountCrossLook(object);
  const int c = FindCrossTarget(object);
  if (c == NO_PASS_TARGET) return false;
  ++MatchCountsNow.decideOptionCross;
  CrossBall(object, c, PointX(c), PointY(c));
  return true;
}
bool TryShort(int object) {
  const int passing = Sheet(object, 10);
  // Goes on only when the roll comes out below the passing value (sheet 10).
  if (RollSkill({.skill = passing, .zero = ZeroSkill::Draws}) >= passing) return false;
  const int m = FindPassTargetShort(object, 0);
  if (m == NO_PASS_TARGET) return false;
  ++MatchCountsNow.decideOptionShort;
  PlayBallToTarget(object, m, PointX(m), PointY(m));
  return true;
}
bool TryIntoSpace(int object) {
  const int a = FindPassTargetAnyRange(object);
  if (a == NO_PASS_TARGET) return false;
  ++MatchCountsNow.decideOptionSpace;
  PassIntoSpace(object, a);
  return true;
}
bool TryMediumOrVeryLong(int object) {
  // The very long finder is the fallback; both count as a medium option.
  const int m = FindPassTargetMedium(object, 0);
  if (m != NO_PASS_TARGET) {
    ++MatchCountsNow.decideOptionMedium;
    PassToPlayerB(object, m);
    return true;
  }
  const int v = FindPassTargetVeryLong(object);
  if (v == NO_PASS_TARGET) return false;
  ++MatchCountsNow.decideOptionMedium;
  PassToPlayer(object, v);
  return true;
}
bool TryFacing(int object, int mode) {
  const int w = FindPassTargetWithMode(object, mode);
  if (w == NO_PASS_TARGET) return false;
  ++MatchCountsNow.decideOptionFacing;
  PlayBallToTarget(object, w, PointX(w), PointY(w));
  return true;
}
bool TryLong(int object) {
  const int l = FindPassTargetLong(object);
  if (l == NO_PASS_TARGET) return false;
  ++MatchCountsNow.decideOptionLong;
  PassToPlayerLong(object, l);
  return true;
}

// The choice among the passes and crosses; false when he keeps the ball.
bool ChooseOption(int object, int lane, int score) {
  const MatchObject& p = MatchObjects[object];
  const int side = SideOf(object);
  const int control = Sheet(object, 12);
  // r is drawn from 0..control; a low score (a straight, clear lane) makes r > score likelier.
  // Example: control 80 and score 30 give 50 chances in 81.
  const int r = GameRandom() % (control + 1);
  const int line = offsideLine[1 - side];
  const bool level = AttacksHigh(side) ? ActorY >= line : ActorY <= line;
  // across is true when the lane is within 23 steps of a sideways direction (64 or 192).
  const bool across = (lane > 40 && lane < 88) || (lane > 168 && lane < 216);
  if (level && !across) {
    ++MatchCountsNow.decideThrough;
    return false;  // through on goal: he runs on
  }
  const int dribbling = Sheet(object, 5);
  if (r > score) {
    if (TryCross(object)) return true;
    // A winger can still keep the ball on a second roll that lands at or below the score.
    if (WingerFlag(p) != 0 && GameRandom() % (control + 1) <= score) return false;
    if (TryShort(object)) return true;
    if (RollSkill({.skill = dribbling, .zero = ZeroSkill::Draws}) < dribbling && TryIntoSpace(object)) return true;
    if (GameRandom() % 200 < dribbling && TryMediumOrVeryLong(object)) return true;
    if (TryFacing(object, 0)) return true;
    return TryLong(object);
  }
  // He keeps the ball when a 0-49 roll plus the score is at most 100 minus sheet 10. Example:
  // sheet 10 = 70 and score 10 keep on 21 rolls of 50; score 40 never keeps.
  if (GameRandom() % 50 + score <= 100 - Sheet(object, 10)) return false;
  if (TryShort(object)) return true;
  if (TryCross(object)) return true;
  if (GameRandom() % 200 < dribbling && TryIntoSpace(object)) return true;
  if (GameRandom() % 100 < dribbling && TryMediumOrVeryLong(object)) return true;
  if (TryFacing(object, 0)) return true;
  return TryLong(object);
}

// The run commentary of a push: once a possession, by where he is.
void RunComment(int object) {
  // Nothing is said while the counter is nonzero; it is raised only after an event has been
  // spoken.
  if (DribbleCommentCounter != 0) return;
  const bool high = AttacksHigh(SideOf(object));
  int event = 0;
  // The wings swap sides with the attack direction; the left wing wins over the right wing, the
  // area edge and halfway, in that order.
  const bool leftWing = high ? ActorX < 256 : ActorX > 1336;
  const bool rightWing = high ? ActorX > 1336 : ActorX < 256;
  const bool areaEdge = ActorX > 476 && ActorX < 1116 &&
                        (high ? ActorY > 1722 && ActorY < 1754 : ActorY > 410 && ActorY < 442);
  const bool halfway = (ActorY > 1050 && ActorY < 1082) || (ActorY > 1082 && ActorY < 1114);
  if (leftWing) event = 3;
  else if (rightWing) event = 4;
  else if (areaEdge) event = 5;
  else if (halfway) event = 6;
  if (event == 0) return;
  Say(event, object);
  ++DribbleCommentCounter;
}

void Push(int object, int length, int contact) {
  MatchObject& p = MatchObjects[object];
  // PolarToOffset leaves the offsets in OffsetX and OffsetY; the y offset is negated to match the
  // ball's axis.
  PolarToOffset(p.facing, length, 256);
  ballVelX = OffsetX * 4096;
  ballVelY = -OffsetY * 4096;
  ballVelHeight = 20480;
  ballSpinX = ballSpinY = ballSpinHeight = 0;  // a plain push: no swerve left over
  ballSpinFrames = 0;
  // A nonzero touchLock keeps RunOn from touching the ball again straight away.
  p.touchLock = static_cast<int16_t>(contact);
}

// The ball played on along the new facing, by how clear the way is.
void CarryOn(int object, int clearness) {
  ++MatchCountsNow.decideKeepCarry;
  MatchObject& p = MatchObjects[object];
  const int control = Sheet(object, 12);
  // The push length shrinks with control. Example: control 60 gives 60, 80 or 100 for clearness 0,
  // 1 or 2.
  if (clearness == 0) {
    Push(object, 90 - control / 2, 16);
    // At clearness 0 no new action is set, only the action argument.
    p.actionArg = 1;
  } else if (clearness == 1) {
    Push(object, 110 - control / 2, 32);
    SetPlayerAction(object, 15);
  } else {
    ++BallRuns[object];
    if (GameRandom() % 400 < control) ++SkilfulRuns[object];
    Push(object, 130 - control / 2, 32);
    SetPlayerAction(object, 16);
  }
  // The kick is recorded before offside candidates are marked and before the commentary.
  BallKicked(object);
  MarkOffsideCandidates(object);
  RunComment(object);
}

// Turning towards the lane; true when an action was given.
bool TurnTowardsLane(int object, int lane) {
  MatchObject& p = MatchObjects[object];
  const int f = p.facing;
  // ahead is the turn from facing to lane in increasing steps, modulo 256; larger means the lane
  // lies less than a half turn that way.
  const int ahead = (lane - f) & 255;
  const bool larger = ahead > 0 && ahead < 128;
  const int diff = DirectionDifference(f, lane);
  // A small gap is closed one step per call and returns false, so the caller runs on. Example:
  // facing 10, lane 20 gives facing 11.
  if (diff < 32) {
    if (ahead != 0) p.facing = static_cast<uint8_t>((f + (larger ? 1 : -1)) & 255);
    return false;
  }
  // A gap of 112 or more falls through to code 10 with reach 64.
  int code = 10, reach = 64;
  if (diff < 48) code = larger ? 7 : 11, reach = 16;
  else if (diff < 80) code = larger ? 8 : 12, reach = 34;
  else if (diff < 112) code = larger ? 9 : 13, reach = 74;
  const double a = f * kTwoPi / 256.0;
  // 2·sin is truncated to -2..2 and scaled by reach/2. Example: facing 0, reach 34 gives x
  // unchanged and y = ActorY - 34.
  const int x = ActorX + reach / 2 * static_cast<int>(std::trunc(2 * std::sin(a)));
  const int y = ActorY - reach / 2 * static_cast<int>(std::trunc(2 * std::cos(a)));
  if (OutsidePitch(x, y)) {
    // No room to turn with it: played back.
    SetPlayerAction(object, 34);
    // The pass point lies 50 behind his facing; receiver -1 names no man.
    PassPointX = static_cast<int16_t>(ActorX + Across(f + 128, 50));
    PassPointY = static_cast<int16_t>(ActorY + Along(f + 128, 50));
    PassReceiver = -1;
    Say(2, object);
    return true;
  }
  p.turnFacing = static_cast<int16_t>(lane & 255);
  p.wantedFacing = static_cast<int16_t>(lane & 255);
  // Below speed 30 the plain action 5 replaces the turn code.
  SetPlayerAction(object, p.speed < 30 ? 5 : code);
  return true;
}

void RunOn(int object, int lane, int clearness, bool turnedClose) {
  MatchObject& p = MatchObjects[object];
  // The motion runs on every call; the ball is touched only with possession, no lock and a real
  // lane, so the contact call with lane -1 never touches it.
  MovePlayer(object, 100, 1);
  LoopMotion(object, kRunMotion, 1, 0);
  if (p.hasBall != 0 && p.touchLock == 0 && lane >= 0) {
    // Facing within 10 of the lane before the turn snaps the facing onto it and pushes the ball;
    // otherwise the ball stays at his feet.
    if (turnedClose) {
      p.facing = static_cast<uint8_t>(lane & 255);
      CarryOn(object, clearness);
    } else {
      BallAtFeet(object);
    }
  }
  if (p.touchLock == 1) p.frame = 31;
}

}  // namespace

int CanShoot(int object) {
  if (!IsPlayer(object)) return 0;
  MatchObject& p = MatchObjects[object];
  const int side = SideOf(object);
  const int dA = GetAttackDirection(object, 1, side);
  // The keeper is the first slot of the other side; without one, his own object stands in.
  const int keeper = SideSlots[1 - side][0];
  const MatchObject& k = MatchObjects[IsPlayer(keeper) ? keeper : object];
  const double e = GetDirection256(ActorX, ActorY, k.x, k.y) * kTwoPi / 256.0;
  // Weighted like LaneDistance, along the direction to the keeper.
  const int distK = std::abs(static_cast<int>(std::trunc(std::sin(e) * std::abs(ActorX - k.x)))) +
                    std::abs(static_cast<int>(std::trunc(std::cos(e) * std::abs(ActorY - k.y))));
  ++MatchCountsNow.canShootCalls;
  if (GoalDistance < 560) ++MatchCountsNow.attackShotChecksNear;
  if (GoalDistance < 560) CountInHalf(period, MatchCountsNow.shotChecksNear1, MatchCountsNow.shotChecksNear2);
  // Example: sheet 3 = 20 refuses any facing more than 48 off the attack direction, unless he is
  // within 160 of goal.
  if (DirectionDifference(p.facing, dA) - 28 > Sheet(object, 3) && GoalDistance > 160) {
    ++MatchCountsNow.canShootFacing;
    if (GoalDistance < 560) ++MatchCountsNow.attackShotChecksNearFacing;
    if (GoalDistance < 560) CountInHalf(period, MatchCountsNow.shotFacingNear1, MatchCountsNow.shotFacingNear2);
    return 0;
  }
  // Within 80 he always shoots.
  if (GoalDistance < 80) {
    ++MatchCountsNow.canShootClose;
    return 1;
  }
  // a is how far the attack direction is off the nearer of directions 0 and 128.
  const int a = std::min(DirectionDifference(dA, 0), DirectionDifference(dA, 128));
  if (a > 44) {
    // At a wide angle: the keeper within 240, or a one-in-distK roll. Otherwise the keeper within
    // 320 is enough.
    if (GameRandom() % std::max(distK, 1) == 0 || distK < 240) {
      ++MatchCountsNow.canShootKeeper;
      CountInHalf(period, MatchCountsNow.shotKeeperNear1, MatchCountsNow.shotKeeperNear2);
      return 1;
    }
  } else if (distK < 320) {
    ++MatchCountsNow.canShootKeeper;
    CountInHalf(period, MatchCountsNow.shotKeeperNear1, MatchCountsNow.shotKeeperNear2);
    return 1;
  }
  const int deficit = Score[1 - side] > Score[side] ? Score[1 - side] - Score[side] : 0;
  const int role = AttackRole(p);
  // u adds the goal deficit, +2 or -2 by attack role, and his goals so far.
  const int u = deficit + (role == 1 ? 2 : role == 2 ? -2 : 0) + p.goals;
  // GoalDistance / 16 > 35 means GoalDistance of 576 or more.
  if (GoalDistance / 16 > 35) {
    ++MatchCountsNow.canShootFar;
    return 0;
  }
  // Example: sheet 11 = 60, u = 2, a = 10 and GoalDistance 450 give t = 60 + 10 - 10 - 50 = 10, so
  // he shoots on 11 rolls of 50.
  const int t = Sheet(object, 11) + 5 * u - a - GoalDistance / 9;
  MatchCountsNow.canShootRollT += t;
  CountInHalf(period, MatchCountsNow.canShootRolls1, MatchCountsNow.canShootRolls2);
  if (period == 0) MatchCountsNow.canShootRollShooting1 += Sheet(object, 11);
  else if (period == 1) MatchCountsNow.canShootRollShooting2 += Sheet(object, 11);
  const int yards = GoalDistance / 16;
  ++(yards < 25 ? MatchCountsNow.shotRollUnder25 : yards < 30 ? MatchCountsNow.shotRoll25To29 : MatchCountsNow.shotRoll30To35);
  if (GameRandom() % 50 > t) {
    ++MatchCountsNow.canShootRoll;
    return 0;
  }
  ++(yards < 25 ? MatchCountsNow.shotRollPassedUnder25
                : yards < 30 ? MatchCountsNow.shotRollPassed25To29 : MatchCountsNow.shotRollPassed30To35);
  ++MatchCountsNow.canShootRolled;
  return 1;
}

void DecideWithBall(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& p = MatchObjects[object];
  const int side = SideOf(object);
  const int dA = GetAttackDirection(object, 0, side);
  // k grows past GoalDistance 1000 (1500 gives 100) and lengthens every lane search.
  const int k = std::max(GoalDistance / 5 - 200, 0);
  // In contact without possession he only runs on, with no lane, so the ball is left alone.
  if (p.hasBall == 0) {
    ++MatchCountsNow.decideContact;
    RunOn(object, -1, 0, false);  // only in contact: no decision
    return;
  }
  ++MatchCountsNow.decideCalls;
  {
    // Distance from the end his side attacks, in thirds of 640.
    const int along = std::abs((AttacksHigh(side) ? 2042 : 122) - ActorY);
    if (along < 640) ++MatchCountsNow.decideFinalThird;
    else if (along < 1280) ++MatchCountsNow.decideMiddleThird;
    else ++MatchCountsNow.decideOwnThird;
    if (GoalDistance < 560) ++MatchCountsNow.decideWithin35;
    CountInHalf(period, MatchCountsNow.half1Decisions, MatchCountsNow.half2Decisions);
    if (GoalDistance < 560) CountInHalf(period, MatchCountsNow.half1Within35, MatchCountsNow.half2Within35);
    if (DirectionDifference(p.facing, dA) > 64) ++MatchCountsNow.attackDecideFacingAway;
  }
  // clearness 1 when the same lane is still free at k+340, and 2 when it is also free at k+400; -1
  // means no lane.
  int lane = FindFreeLane(object, dA, k + 260);
  int clearness = 0;
  if (lane != -1 && FindFreeLane(object, dA, k + 340) == lane) {
    clearness = 1;
    if (FindFreeLane(object, dA, k + 400) == lane) clearness = 2;
  }
  // A trick past the man closing him down.
  const int marker = ActivePlayer[1 - side];
  // A 1-in-(sheet 21 + 101) roll, with the marker within 32 and goal within 400.
  if (GameRandom() % (Sheet(object, 21) + 101) == 0 && IsPlayer(marker) && MatchObjects[marker].ballDistance < 32 &&
      GoalDistance < 400) {
    ++MatchCountsNow.decideTrick;
    SetPlayerAction(object, 72);
    return;
  }
  if (GoalDistance < 160 && CanShoot(object) != 0) {
    ++MatchCountsNow.decideShootNear;
    Shoot(object, 0);
    return;
  }
  // Only far from goal, and only when FollowInstructions actually kicked; otherwise the usual
  // choice follows.
  if (LongBallFlag(p) != 0 && GoalDistance > 1400 && FollowInstructions(object, lane)) {
    ++MatchCountsNow.decideInstruction;
    return;
  }
  int score = 0;
  if (lane == -1) {
    ++MatchCountsNow.decideNoLane;
    if (CanShoot(object) != 0) {
      ++MatchCountsNow.decideNoLaneShoot;
      Shoot(object, 0);
      return;
    }
    CountCrossLook(object);
    const int c = FindCrossTarget(object);
    if (c != NO_PASS_TARGET) {
      ++MatchCountsNow.decideNoLaneCross;
      CrossBall(object, c, PointX(c), PointY(c));
      return;
    }
    // The side ahead on momentum tries the medium pass first and the facing pass (mode 1) second;
    // a side level or behind tries them the other way round.
    const bool ahead = SideMomentum[side] > SideMomentum[1 - side];
    for (int i = 0; i < 2; ++i) {
      if ((i == 0) == ahead) {
        const int m = FindPassTargetMedium(object, 0);
        if (m != NO_PASS_TARGET) {
          ++MatchCountsNow.decideNoLanePass;
          PassToPlayerB(object, m);
          return;
        }
      } else if (TryFacing(object, 1)) {
        ++MatchCountsNow.decideNoLanePass;
        return;
      }
    }
    if (TryLong(object)) {
      ++MatchCountsNow.decideNoLaneLong;
      return;
    }
    const int v = FindPassTargetVeryLong(object);
    if (v != NO_PASS_TARGET) {
      ++MatchCountsNow.decideNoLaneLong;
      PassToPlayer(object, v);
      return;
    }
    // Far from goal with sheet 23 below 5: pressed within 27, he clears along his facing;
    // otherwise forward.
    if (GoalDistance > 1600 && Sheet(object, 23) < 5) {
      ++MatchCountsNow.decideNoLaneClear;
      if (NearestOpponentDistance(side) < 27) Clear(object, p.facing, 1);
      else Clear(object, dA, 0);
      return;
    }
    // He keeps it.
    lane = p.facing;
    const int dribbling = Sheet(object, 12);
    if (RollSkill({.skill = dribbling, .zero = ZeroSkill::Draws}) < dribbling) clearness = 2;
    // The stop is needed when a point 100 ahead of the ball is off the pitch.
    if (OutsidePitch(ballX + Across(p.facing, 100), ballY + Along(p.facing, 100))) {
      ++MatchCountsNow.decideNoLaneStop;
      Stop(object);
      return;
    }
  } else {
    ++(clearness == 0 ? MatchCountsNow.decideLane0 : clearness == 1 ? MatchCountsNow.decideLane1 : MatchCountsNow.decideLane2);
    if (SubstitutionRequest[side] != 0 && GoalDistance > 1400) {
      ++MatchCountsNow.decideLaneSubOut;
      PutBallOut(object, 0);
      return;
    }
    // Example: a lane 20 off the attack direction, k = 100 and clearness 1 give (20 + 50) × 2 =
    // 140. On the no-lane path the score stays 0.
    score = (DirectionDifference(lane, dA) + k / 2) * (3 - clearness);
    if (CanShoot(object) != 0) {
      ++MatchCountsNow.decideLaneShoot;
      Shoot(object, 0);
      return;
    }
  }
  if (ChooseOption(object, lane, score)) return;
  // Keeping the ball.
  ++MatchCountsNow.decideKeep;
  // A poor lane (score above 128) with nobody near and no touch lock means he stops.
  if (score > 128 && p.touchLock == 0 && NoOpponentNear(object) != 0) {
    ++MatchCountsNow.decideKeepStop;
    Stop(object);
    return;
  }
  // Read before TurnTowardsLane, which can nudge the facing.
  const bool turnedClose = DirectionDifference(p.facing, lane) < 10;
  if (TurnTowardsLane(object, lane)) {
    ++MatchCountsNow.decideKeepTurn;
    return;
  }
  ++MatchCountsNow.decideKeepRun;
  RunOn(object, lane, clearness, turnedClose);
}

// kind 0-3 is short, medium, long and very long; 1 means a kick was made. Only kind 2, through
// TryLong, raises a counter.
int PlayPassOption(int object, int kind) {
  if (!IsPlayer(object)) return 0;
  switch (kind) {
    case 0: {
      const int m = FindPassTargetShort(object, 0);
      if (m == NO_PASS_TARGET) return 0;
      PlayBallToTarget(object, m, PointX(m), PointY(m));
      return 1;
    }
    case 1: {
      const int m = FindPassTargetMedium(object, 0);
      if (m == NO_PASS_TARGET) return 0;
      PassToPlayerB(object, m);
      return 1;
    }
    case 2: return TryLong(object) ? 1 : 0;
    case 3: {
      const int v = FindPassTargetVeryLong(object);
      if (v == NO_PASS_TARGET) return 0;
      PassToPlayer(object, v);
      return 1;
    }
    default: return 0;
  }
}

void TakeBallOn(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& p = MatchObjects[object];
  const int side = SideOf(object);
  const int forward = GetAttackDirection(object, 0, side);
  // A fixed length of 260, with no extra for distance from goal.
  const int lane = FindFreeLane(object, forward, 260);
  if (lane < 0) {
    // With no lane, the ball goes along the mode-1 attack direction.
    Clear(object, GetAttackDirection(object, 1, side), 0);
    return;
  }
  p.facing = static_cast<uint8_t>(lane);
  CarryOn(object, 1);
}

void Decide_Reset() {
  std::memset(BallRuns, 0, sizeof BallRuns);
  std::memset(SkilfulRuns, 0, sizeof SkilfulRuns);
}
REGISTER_RESET(RESET_MATCH_PLAY, Decide_Reset);
