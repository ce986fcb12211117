// The shot, pass, cross and clearance executors and the flight predictors.
#include "gamecode/kickexec.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/rand.h"
#include "engine/reset.h"
#include "gamecode/actions.h"
#include "gamecode/activeplayers.h"
#include "gamecode/attackdir.h"
#include "gamecode/ball.h"
#include "gamecode/balltouch.h"
#include "gamecode/basicacts.h"
#include "gamecode/football.h"
#include "gamecode/matchcounts.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrun.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchviews.h"
#include "gamecode/movement.h"
#include "gamecode/passfind.h"
#include "gamecode/playshared.h"
#include "gamecode/playsteps.h"
#include "gamecode/teamops.h"

// Runs the shot, pass, cross and clearance kicks for the actor at ActorX/ActorY, and predicts
// where a ball in flight will come down. Each kick executor records where the ball is to go, in
// PassPointX/PassPointY or ShotTargetX/ShotTargetY. It may point a receiving player at that spot
// with action 17, then gives the kicker an action code, chosen mostly by his speed, and a step in
// actionArg2. Shoot tries several special finishes in a fixed order before falling back to a plain
// shot. FlightFromBall, StepFlight and PredictLanding replay the ball physics in 16.16 fixed point
// to find the landing point and send nearby players of the current side to it. KickExec_Reset
// zeroes the shared results when match play is reset.
int16_t LandingPointX = 0, LandingPointY = 0;
// Set by DistanceToRestartSpot and measured with WeightedDistance.
int16_t RestartSpotDistance = 0;

namespace {

constexpr int kKeeperComesOut = 145;
constexpr int kReceive = 17;
// Cap on simulated frames; if the ball never comes down within it, the landing point stays at 0,0.
constexpr int kMaxFlightFrames = 2000;



// The distance weighted by the direction between the two points.
int WeightedDistance(int x1, int y1, int x2, int y2) {
  // Converts the 0..255 direction to radians. The result is |trunc(sin e·|dx|)| + |trunc(cos
  // e·|dy|)|, so direction 32 (π/4) with dx = dy = 100 gives 70 + 70 = 140.
  const double e = GetDirection256(x1, y1, x2, y2) * kTwoPi / 256.0;
  return std::abs(static_cast<int>(std::trunc(std::sin(e) * std::abs(x1 - x2)))) +
         std::abs(static_cast<int>(std::trunc(std::cos(e) * std::abs(y1 - y2))));
}

// Slot 0 of the other side's SideSlots row; side must be 0 or 1.
int OpposingKeeper(int side) { return SideSlots[1 - side][0]; }

void SetAction(int object, int code) { SetPlayerAction(object, code); }

// The receiver runs to the point: his reception point and action 17.
void KickSendReceiver(int receiver, int x, int y) {
  // Non-player receivers, such as cell targets, get no instruction.
  if (!IsPlayer(receiver)) return;
  MatchObjects[receiver].passX = static_cast<int16_t>(x);
  MatchObjects[receiver].passY = static_cast<int16_t>(y);
  SetAction(receiver, kReceive);
}

// The pass point ahead of the receiver along his run.
void LeadReceiver(int receiver, int lead) {
  // Offsets the point by lead units along the receiver's attack direction: Across supplies the x
  // part and Along the y part.
  const int run = GetAttackDirection(receiver, 2, CurrentSide);
  const MatchObject& r = MatchObjects[receiver];
  PassPointX = static_cast<int16_t>(r.x + Across(run, lead));
  PassPointY = static_cast<int16_t>(r.y + Along(run, lead));
}

void ToCell() {
  PassPointX = InstructionTargetX;
  PassPointY = InstructionTargetY;
}

// Must run after PassPointX/PassPointY are set, because it checks the line from the actor to that
// point.
void CountManInTheWay(int object) {
  if (ManInTheWay(object, ActorX, ActorY, PassPointX, PassPointY) >= 0) ++MatchCountsNow.passChoiceManInWay;
}

void PassAction(int object, int step) {
  CountManInTheWay(object);
  SetAction(object, PassActionForSpeed(MatchObjects[object].speed));
  // The step distinguishes the callers: 1 for PassToPlayerB, 2 for PassToPlayer and
  // PassToPlayerLong, 3 for PassIntoSpace.
  MatchObjects[object].actionArg2 = static_cast<int16_t>(step);
}

void LeadingPass(int object, int receiver, int step) {
  if (!IsPlayer(object)) return;
  PassReceiver = static_cast<int16_t>(receiver);
  if (!IsPlayer(receiver)) {
    ToCell();
  } else {
    LeadReceiver(receiver, 140);
    KickSendReceiver(receiver, PassPointX, PassPointY);
  }
  PassAction(object, step);
}


// Picks the shot's x on the goal line, centred on 796. Outside mode 2 a roll against (Sheet 19 +
// shooting)/250 aims near a post. With shooting 80 that is 710+20 = 730 or 882-20 = 862. Otherwise
// 796 moves by up to 99 each way. In mode 2, shooting 84 and team value 100 give 730-3+10 = 737 on
// the low side.
void ShotTargetPart(int object, int mode) {
  const int side = SideOf(object);
  const int goalY = AttacksHigh(side) ? 2047 : 117;
  const bool lowSide = ShootsAtLowPost(ActorX, ActorY, side);
  const int shooting = Sheet(object, 11);
  int x = 796;
  if (mode != 2) {
    if (GameRandom() % 250 < Sheet(object, 19) + shooting) {
      x = lowSide ? 710 + (100 - shooting) : 882 - (100 - shooting);
    } else {
      x = 796 - GameRandom() % 100;
      x += GameRandom() % 100;
    }
  } else if (GameRandom() % 100 < GetEffectiveSkill(object, Sheet(object, 6))) {
    const int v = TeamShootingValue[side];
    x = lowSide ? 730 - (10 - shooting / 12) + (120 - v) / 2 : 862 + (10 - shooting / 12) - (120 - v) / 2;
  } else {
    x = GameRandom() % 2 == 0 ? 796 - GameRandom() % 100 : 796 + GameRandom() % 100;
  }
  ShotTargetX = static_cast<int16_t>(x);
  ShotTargetY = static_cast<int16_t>(goalY);
}

void ClosingStep(int object) {
  MatchObject& p = MatchObjects[object];
  p.actionArg2 = 0;
  // Step 1 comes with chance Sheet 11/200, and always from 480 or more out.
  if (GameRandom() % 200 < Sheet(object, 11) || GoalDistance >= 480) p.actionArg2 = 1;
}

}  // namespace

// Speed 99 gives 29, 120 gives 109, 140 gives 77; the shot table splits the same way.
int PassActionForSpeed(int speed) { return speed < 100 ? 29 : speed < 140 ? 109 : 77; }
int ShotActionForSpeed(int speed) { return speed < 100 ? 52 : speed < 140 ? 81 : 78; }

// Any mode other than 0 only sets the shot target. Mode 0 tries the square ball, pull-back,
// curler, volley or header, and rounding the keeper in that order, each ending the call. Otherwise
// it plays a plain or close-range shot.
void Shoot(int object, int mode) {
  if (!IsPlayer(object)) return;
  ShotTargetPart(object, mode);
  if (mode != 0) return;
  ++MatchCountsNow.shootCalls;
  MatchObject& p = MatchObjects[object];
  const int side = SideOf(object);
  const int keeper = OpposingKeeper(side);
  // With no player in the keeper slot, distances are measured to the shooter's own object.
  const MatchObject& k = MatchObjects[IsPlayer(keeper) ? keeper : object];
  const int distK = WeightedDistance(ActorX, ActorY, k.x, k.y);
  const int dA = GetAttackDirection(object, 1, side);
  // Angle between the attack direction and 0 or 128, chosen by which side of y 1082 the actor is
  // on; larger means a narrower angle.
  const int a = DirectionDifference(dA, ActorY <= 1082 ? 0 : 128);
  // True when the shooter is already nearer the goal line than the keeper.
  const bool behind = AttacksHigh(side) ? p.y > k.y : p.y < k.y;
  // A square ball across the keeper.
  if (distK < GoalDistance && a >= 20 && distK < 240 && GameRandom() % 100 < Sheet(object, 10) && !behind) {
    const int m = FindPassTargetMedium(object, 1);
    if (m != NO_PASS_TARGET) {
      ++MatchCountsNow.shootSquare;
      PassToPlayerB(object, m);
      Say(7, object);
      return;
    }
  }
  // From a narrow angle: pulled back.
  if (a > 40 && distK < GoalDistance && GameRandom() % 2 == 0) {
    ++MatchCountsNow.shootPullBack;
    const int m = FindPassTargetMedium(object, 1);
    if (m != NO_PASS_TARGET) {
      PassToPlayerB(object, m);
    } else {
      InstructionTargetX = 796;
      InstructionTargetY = ActorY;
      PlayBallToTarget(object, PASS_TO_CELL, 796, ActorY);
    }
    Say(7, object);
    return;
  }
  // Curled round the keeper.
  if (a >= 15 && a <= 45 && GoalDistance > 240 && GameRandom() % 100 < Sheet(object, 6) && GameRandom() % 2 == 0) {
    ++MatchCountsNow.shootCurler;
    SetAction(object, p.speed < 100 ? 97 : 98);
    // Aims at the far side of 796, at 898 or 694.
    ShotTargetX = static_cast<int16_t>(ActorX < 796 ? 898 : 694);
    return;
  }
  // A ball in the air near goal.
  if (GoalDistance < 560 && BallHeight >= 5 && keeperHolder == 0) {
    p.passX = ActorX;
    p.passY = ActorY;
    SetAction(object, p.speed < 100 ? 80 : p.speed < 140 ? 83 : 84);
    p.actionArg2 = 35;
    ++MatchCountsNow.shootVolley;
    if (GoalDistance < 240 && GameRandom() % 100 < Sheet(object, 3)) {
      --MatchCountsNow.shootVolley;
      ++MatchCountsNow.shootHeader;
      SetAction(object, 51);
      p.actionArg2 = 10;
    }
    return;
  }
  const int control = Sheet(object, 12);
  // The reach grows as control falls: control 60 gives 16·(40/8+5) = 160, and control 100 gives
  // 80.
  if (distK < 16 * ((100 - control) / 8 + 5) && GoalDistance > 160 && !behind &&
      GameRandom() % 100 < Sheet(object, 6) && GameRandom() % 3 == 0) {
    // Round the keeper.
    ++MatchCountsNow.shootPastKeeper;
    const int swerve = GameRandom() % 2 == 0 ? 1 : -1;
    // Swerves the facing by 20..35 steps to one side, wrapped to 0..255.
    p.facing = static_cast<uint8_t>((dA + swerve * (GameRandom() % 16 + 20)) & 255);
    // Ball speed 130 - control/2 along the new facing, scaled into fixed point; y is negated to
    // match the ball's axis.
    PolarToOffset(p.facing, 130 - control / 2, 256);
    ballVelX = OffsetX * 4096;
    ballVelY = -OffsetY * 4096;
    ballVelHeight = 20480;
    ballSpinX = ballSpinY = ballSpinHeight = 0;
    ballSpinFrames = 0;
    p.touchLock = 32;
    SetAction(object, 16);
    BallKicked(object);
    MarkOffsideCandidates(object);
    Say(8, object);
    // A standing keeper within 80 is sent to come out.
    if (distK <= 80 && IsPlayer(keeper) && MatchObjects[keeper].action == kKeeperStand) {
      SetAction(keeper, kKeeperComesOut);
      Say(123, keeper);
    }
    ClosingStep(object);
    return;
  }
  const int r = GameRandom() % 75;
  int code = ShotActionForSpeed(p.speed);
  // r is 0..74, so skill above 74 always passes. Inside 80 a front, fast shooter gets 105,
  // otherwise 106 or 107; inside 240 it is 106 or 107.
  if (r < GetEffectiveSkill(object, Sheet(object, 6)) || behind || distK < 80) {
    if (distK < 80) code = !behind && p.speed >= 100 ? 105 : p.speed < 100 ? 106 : 107;
    else if (distK < 240) code = p.speed < 100 ? 106 : 107;
  }
  // Only the speed-table code counts as shootBySpeed.
  if (code == ShotActionForSpeed(p.speed)) ++MatchCountsNow.shootBySpeed;
  else ++MatchCountsNow.shootFinish;
  SetAction(object, code);
  ClosingStep(object);
}

void PassToPlayer(int object, int receiver) {
  ++MatchCountsNow.passToPlayer;
  LeadingPass(object, receiver, 2);
}
void PassToPlayerB(int object, int receiver) {
  ++MatchCountsNow.passToPlayerB;
  LeadingPass(object, receiver, 1);
}

// Aims at the receiver's current spot with no lead and sends him no instruction.
void PassToPlayerLong(int object, int receiver) {
  if (!IsPlayer(object)) return;
  ++MatchCountsNow.passLong;
  PassReceiver = static_cast<int16_t>(receiver);
  if (!IsPlayer(receiver)) {
    ToCell();
  } else {
    PassPointX = MatchObjects[receiver].x;
    PassPointY = MatchObjects[receiver].y;
  }
  PassAction(object, 2);
}

void PassIntoSpace(int object, int receiver) {
  if (!IsPlayer(object)) return;
  ++MatchCountsNow.passIntoSpace;
  PassReceiver = static_cast<int16_t>(receiver);
  if (!IsPlayer(receiver)) {
    ToCell();
  } else {
    const int goalLine = AttacksHigh(CurrentSide) ? 2042 : 122;
    // Leads by 140 when the receiver is within 720 of the goal line, otherwise 280.
    LeadReceiver(receiver, std::abs(goalLine - MatchObjects[receiver].y) < 720 ? 140 : 280);
    KickSendReceiver(receiver, PassPointX, PassPointY);
  }
  PassAction(object, 3);
}

void PlayBallToTarget(int object, int receiver, int x, int y) {
  if (!IsPlayer(object)) return;
  ++MatchCountsNow.passToTarget;
  MatchObject& p = MatchObjects[object];
  PassReceiver = static_cast<int16_t>(receiver);
  // For a cell target the x and y arguments are ignored.
  if (receiver == PASS_TO_CELL) {
    ToCell();
  } else {
    PassPointX = static_cast<int16_t>(x);
    PassPointY = static_cast<int16_t>(y);
    if (IsPlayer(receiver)) {
      MatchObjects[receiver].passX = static_cast<int16_t>(x);
      MatchObjects[receiver].passY = static_cast<int16_t>(y);
    }
  }
  CountManInTheWay(object);
  const int d = GetDirection256(ActorX, ActorY, PassPointX, PassPointY);
  const int distance = WeightedDistance(ActorX, ActorY, PassPointX, PassPointY);
  // Unwrapped difference of two 0..255 values; 112..144 means the target is roughly behind the
  // kicker's facing.
  const int apart = std::abs(d - p.facing);
  if (apart > 112 && apart < 144 && distance < 160)
    SetAction(object, p.speed < 100 ? 34 : p.speed < 140 ? 110 : 66);
  else
    SetAction(object, PassActionForSpeed(p.speed));
  p.actionArg2 = 0;
}

void CrossBall(int object, int receiver, int x, int y) {
  if (!IsPlayer(object)) return;
  ++MatchCountsNow.passCross;
  MatchObject& p = MatchObjects[object];
  PassReceiver = static_cast<int16_t>(receiver);
  // The depth to the goal line at the end the ball goes to.
  auto depthTo = [](int pointY) { return pointY < 1082 ? ActorY - 122 : 2042 - ActorY; };
  int depth = 0;
  if (receiver == BLIND_CROSS) {
    Shoot(object, 0);
    // The point is moved 0..139 units off the goal line into the pitch, and values under 5 become
    // 0.
    int r = GameRandom() % 140;
    if (r < 5) r = 0;
    PassPointX = ShotTargetX;
    PassPointY = static_cast<int16_t>(ShotTargetY < 1082 ? ShotTargetY + r : ShotTargetY - r);
    depth = depthTo(ShotTargetY);
  } else if (receiver == PASS_TO_CELL) {
    ToCell();
    depth = depthTo(PassPointY);
  } else {
    depth = depthTo(y);
    PassPointX = static_cast<int16_t>(x);
    PassPointY = static_cast<int16_t>(y);
    KickSendReceiver(receiver, x, y);
  }
  const int d = GetDirection256(ActorX, ActorY, PassPointX, PassPointY);
  // Probes 54 steps of the facing offset ahead; if that spot is off the pitch, depth 0 forces step
  // 0.
  PolarToOffset(p.facing, 2, 256);
  if (OutsidePitch(ActorX + 54 * OffsetX, ActorY - 54 * OffsetY)) depth = 0;
  const int f = p.facing;
  // True when d is 1..127 steps above f, modulo 256.
  const bool ahead = (d > f && d - f < 128) || (d < f && f - d > 128);
  SetAction(object, ahead ? 75 : 18);
  // Speed 150 and depth 200 give 2; speed 120 and depth 130 give 1; otherwise 0.
  p.actionArg2 = static_cast<int16_t>(p.speed > 140 && depth > 145 ? 2 : p.speed > 100 && depth > 120 ? 1 : 0);
}

void KickInDirection(int object, int direction) {
  if (!IsPlayer(object)) return;
  ++MatchCountsNow.passClearance;
  MatchObject& p = MatchObjects[object];
  const int goalY = AttacksHigh(CurrentSide) ? 2042 : 122;
  const int dLow = GetDirection256(ActorX, ActorY, 730, goalY);
  const int dHigh = GetDirection256(ActorX, ActorY, 862, goalY);
  int d = direction & 255;
  bool atGoal;
  // True when d falls between the directions to the posts at 730 and 862. The last branch handles
  // the arc that wraps through 0.
  if (goalY == 2042) atGoal = dHigh < d && d < dLow;
  else if ((dLow < 128) == (dHigh < 128)) atGoal = dLow < d && d < dHigh;
  else atGoal = d > dLow || d < dHigh;
  if (atGoal) {
    // A kick toward goal is turned 16 steps off the low post's direction.
    d = (dLow - 16) & 255;
    SetAction(object, 52);
  } else {
    SetAction(object, ShotActionForSpeed(p.speed));
  }
  ++p.clearances;
  ClearanceOrdered(object);
  // The target is 1000 units along d.
  ShotTargetX = static_cast<int16_t>(ActorX + Across(d, 1000));
  ShotTargetY = static_cast<int16_t>(ActorY + Along(d, 1000));
  p.actionArg2 = 1;
}

PredictedFlight FlightFromBall() {
  PredictedFlight f;
  // Whole units in the high bits, with the fraction kept from the low 16 bits of the fixed-point
  // ball state.
  f.x = (static_cast<int64_t>(BallFramePos[0]) << 16) + (ballFixedX & 0xFFFF);
  f.y = (static_cast<int64_t>(BallFramePos[1]) << 16) + (ballFixedY & 0xFFFF);
  f.h = (static_cast<int64_t>(BallHeight) << 16) + (ballFixedHeight & 0xFFFF);
  f.vx = ballVelX;
  f.vy = ballVelY;
  f.vh = ballVelHeight;
  f.spinFrames = ballSpinFrames;
  return f;
}

// Applies spin while spinFrames lasts, then drag (vx 100000 becomes 99200) and gravity of 4000 per
// frame. Returns true on a bounce frame.
bool StepFlight(PredictedFlight& f) {
  if (f.spinFrames > 0) {
    f.vx += ballSpinX;
    f.vy += ballSpinY;
    f.vh += ballSpinHeight;
    --f.spinFrames;
  }
  f.vx = f.vx * 992 / 1000;
  f.vy = f.vy * 992 / 1000;
  f.vh -= 4000;
  f.h += f.vh;
  // The whole height (truncated) below the ground: a bounce.
  bool bounced = false;
  // Division truncates toward zero, so a bounce needs at least one whole unit below ground.
  if (f.h / 65536 < 0) {
    // vh has already had gravity applied and is negative here, so the height is moved back up by
    // its size.
    f.h += -f.vh;
    f.vx = static_cast<int64_t>(f.vx * FrameBallFriction);
    f.vy = static_cast<int64_t>(f.vy * FrameBallFriction);
    f.vh = static_cast<int64_t>(-f.vh * FrameBallBounce);
    bounced = true;
  }
  f.x += f.vx;
  f.y += f.vy;
  // Speeds under one unit per frame are zeroed after the move.
  if (f.vx > -4096 && f.vx < 4096) f.vx = 0;
  if (f.vy > -4096 && f.vy < 4096) f.vy = 0;
  return bounced;
}

void PredictLanding(int limit) {
  LandingPointX = LandingPointY = 0;
  PredictedFlight f = FlightFromBall();
  for (int frame = 0; frame < kMaxFlightFrames; ++frame) {
    StepFlight(f);
    // The landing point is the first descending frame at height 16 or less.
    if (f.vh < 0 && f.h / 65536 <= 16) {
      LandingPointX = static_cast<int16_t>(f.x >> 16);
      LandingPointY = static_cast<int16_t>(f.y >> 16);
      break;
    }
  }
  // A zero or negative sum is taken as no landing found.
  if (LandingPointX + LandingPointY <= 0) return;
  const int side = CurrentSide & 1;
  for (int object = side * SIDE_OBJECTS; object < (side + 1) * SIDE_OBJECTS; ++object) {
    MatchObject& o = MatchObjects[object];
    // Skips players off the pitch or already on an action above 16; the rest within limit are sent
    // to the spot at speed 140.
    if (o.offPitch != 0 || o.action > 16) continue;
    if (WeightedDistance(o.x, o.y, LandingPointX, LandingPointY) >= limit) continue;
    SetAction(object, 14);
    o.speed = 140;
  }
}

void DistanceToRestartSpot() {
  const MatchObject& spot = MatchObjects[OBJECT_RESTART_SPOT];
  // Distance from the actor to the restart spot object.
  RestartSpotDistance = static_cast<int16_t>(WeightedDistance(ActorX, ActorY, spot.x, spot.y));
}

void KickExec_Reset() {
  LandingPointX = LandingPointY = 0;
  RestartSpotDistance = 0;
}
REGISTER_RESET(RESET_MATCH_PLAY, KickExec_Reset);
