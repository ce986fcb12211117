// The passes and crosses of an outfield player.
#include "gamecode/passes.h"

#include <algorithm>
#include <cstdlib>

#include "engine/rand.h"
#include "engine/reset.h"
#include "gamecode/actions.h"
#include "gamecode/activeplayers.h"
#include "gamecode/attackdir.h"
#include "gamecode/ball.h"
#include "gamecode/balltouch.h"
#include "gamecode/basicacts.h"
#include "gamecode/decisions.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchstates.h"
#include "gamecode/matchviews.h"
#include "gamecode/motion.h"
#include "gamecode/movement.h"
#include "gamecode/playshared.h"
#include "gamecode/playsteps.h"
#include "gamecode/shots.h"
#include "gamecode/teamops.h"

// Runs an outfield player's pass, cross, backheel and kick-off kicks frame by frame, and the run
// of the man they are aimed at. Each Action_ handler turns him, plays a motion and hands over to a
// frame step. The frame step keeps the ball at his feet until the motion reaches its release
// window, kicks inside the window through a Release function, and gives up if the window passes
// while the ball is in hands. The receiver and the aim point come from the shared PassReceiver,
// PassPointX and PassPointY, and LaunchPass turns a kind and a length into ball speed and lift.
// The globals below record the last pass and cross and per-player counts, and Passes_Reset clears
// them.
int16_t PassLength = 0;
// -1 stands for no player, and LastReceiver is -1 after a pass into space.
int16_t LastPasser = -1, LastReceiver = -1;
// Set to kPassTimer by every pass, cross and kick-off lay-off released here, but not by a
// backheel.
int16_t PassTimer = 0;
// 1 when the last pass that had a receiver was of kind 1 or 3, and 0 for the other kinds; a pass
// without a receiver leaves it as it was.
int16_t ThroughPass = 0;
// 10, 20 or 30 by cross variant, cut down near the end line, and 0 for a low cross; it also scales
// the aim offset of a high cross.
int16_t CrossHeightClass = 0;
int16_t LastCrosser = -1, LastCrossReceiver = -1;
int16_t SideCrosses[2] = {};
// Kind 1 and kind 3 passes counted per passer object.
int16_t ThroughPasses[32] = {};
// Other passes to a receiver, counted by passer and by the receiver's shirt number 1 to 16, stored
// at shirt - 1; other shirt numbers are not counted.
int16_t PassesByShirt[32][16] = {};

namespace {

constexpr int kMinLaunchSpeed = 400;   // no launch is slower (a long low cross would otherwise go backwards)
// Size of the sideways spin on a high cross; ReleaseCross picks its sign from his facing.
constexpr int kCrossSpin = 6000;
constexpr int kCrossSpinFrames = 40;   // the bend lasts the flight
// The taker waits at least 10 frames, and he kicks at 500 frames even if the state never reaches
// STATE_KICK_OFF.
constexpr int kKickOffMinWait = 10;
constexpr int kKickOffMaxWait = 500;
constexpr int kLayOffAside = 48;       // a kick-off without a partner is laid this far across


// The comment goes out at kCommentPriority for the kicker's side, and second names the other
// object, or -1 when there is none.
void PassSay(int event, int object, int second) {
  CurrentMatchViews.sayComment(event, kCommentPriority, SideOf(object), object, second, 0);
}

// Zeroes all ball spin so that a new kick does not carry the bend of the one before.
void ClearSpin() {
  ballSpinX = ballSpinY = ballSpinHeight = 0;
  ballSpinFrames = 0;
}

// Per-action pass data, picked by PassOf. It holds the motion for long (kind 2) and other passes,
// whether the ball is held before release, the release windows in motion frames, and the first of
// the member's thirteen comment events.
struct PassMember {
  int code;
  int motionLong, motionShort;
  bool hold;
  int window[2][2];  // kinds 0, 1, 3; kind 2
  int firstEvent;    // kind 0 back; then kinds 1, 3, 2: square, back, forward, into space
};
// Example: action 29 with a kind 2 pass releases between frames 55 and 63 of MOTION_ANF035.
constexpr PassMember kPasses[] = {
    {77, MOTION_ANF040, MOTION_ANF039, true, {{14, 22}, {30, 38}}, 281},
    {29, MOTION_ANF035, MOTION_ANF036, false, {{19, 27}, {55, 63}}, 218},
    {109, MOTION_ANF038, MOTION_ANF037, true, {{18, 26}, {41, 49}}, 307},
};

// Actions 29 and 109 have their own rows, and every other code gets the first row.
const PassMember& PassOf(int code) { return code == 29 ? kPasses[1] : code == 109 ? kPasses[2] : kPasses[0]; }

struct CrossMember {
  int motion[3];
};
// Action 75 takes the mirrored motions and any other cross action takes the plain ones, indexed by
// the clamped variant.
constexpr CrossMember kCross = {{MOTION_ANF044, MOTION_ANF045, MOTION_ANF046}};
constexpr CrossMember kCrossMirrored = {{MOTION_ANF044R, MOTION_ANF045R, MOTION_ANF046R}};
// Release windows for cross variants 0 to 2; the later variants kick earlier in their motion.
constexpr int kCrossWindows[3][2] = {{54, 62}, {49, 57}, {36, 44}};

// The pass's direction against the side's attack: 0 square, 1 back, 2 forward.
int PassHeading(int d, int side) {
  // Directions are in 256ths. Square covers 49..79 and 177..207, around the sideways points 64 and
  // 192. Back is near 0 for a side attacking up and near 128 otherwise. Everything else counts as
  // forward; for example d 20 for a side attacking up is forward.
  if ((d > 48 && d < 80) || (d > 176 && d < 208)) return 0;
  const bool back = AttacksUp(side) ? (d < 16 || d > 240) : (d > 112 && d < 144);
  return back ? 1 : 2;
}

// The event of a pass of the kind in the member's run of events; 0 none.
int PassEvent(int firstEvent, int kind, int heading, bool receiver) {
  // A kind 0 pass has an event only when it goes back to a receiver.
  if (kind == 0) return receiver && heading == 1 ? firstEvent : 0;
  // After the first event the events come in blocks of four per kind (1, 3, 2), with columns
  // square, back, forward and no receiver. Example: first event 281, kind 3, forward to a receiver
  // gives 281 + 1 + 4 + 2 = 288.
  const int block = kind == 1 ? 0 : kind == 3 ? 1 : 2;
  const int column = !receiver ? 3 : heading == 0 ? 0 : heading == 1 ? 1 : 2;
  return firstEvent + 1 + block * 4 + column;
}

// The receiver is sent on his run to the point.
void SendReceiver(int receiver, int x, int y) {
  // A pass into space has no player here, so nobody is sent.
  if (!IsPlayer(receiver)) return;
  SetPlayerAction(receiver, kReceiver);
  MatchObjects[receiver].passX = static_cast<int16_t>(x);
  MatchObjects[receiver].passY = static_cast<int16_t>(y);
}

// Called only when there is a receiver. Kinds 1 and 3 count as through passes for the passer, and
// other kinds count by the receiver's shirt.
void CountPassKind(int passer, int kind, int receiver) {
  if (kind == 1 || kind == 3) {
    ThroughPass = 1;
    ++ThroughPasses[passer];
  } else {
    ThroughPass = 0;
    const int shirt = MatchObjects[receiver].attr[SKILL_SHIRT];
    if (shirt >= 1 && shirt <= 16) ++PassesByShirt[passer][shirt - 1];
  }
}

// The kind in actionArg2 is clamped to 0..3, so a value out of range still picks a launch and an
// event.
void ReleasePass(int object) {
  MatchObject& o = MatchObjects[object];
  const PassMember& m = PassOf(o.action);
  const int kind = std::clamp<int>(o.actionArg2, 0, 3);
  const int tx = PassPointX, ty = PassPointY;
  // A receiver who is the passer himself, or is not a player, is treated as none (-1).
  const int receiver = IsPlayer(PassReceiver) && PassReceiver != object ? PassReceiver : -1;
  LastKicker = static_cast<int16_t>(object);
  const int d = GetDirection256(ActorX, ActorY, tx, ty);
  const int length = MeasurePassLength(ActorX, ActorY, tx, ty);
  // For every action except 109, the frame counter is raised to at least one per 100 of length,
  // capped at 10; for example length 740 gives 7.
  if (o.action != 109) {
    const int lift = std::min(length / 100, 10);
    if (o.frame < lift) o.frame = static_cast<int16_t>(lift);
  }
  LaunchPass(object, kind, length, tx, ty);
  const int event = PassEvent(m.firstEvent, kind, PassHeading(d, SideOf(object)), receiver >= 0);
  if (event != 0) PassSay(event, object, receiver);
  LeaveBall(object, kSfxPass);
  PassInFlight(object, receiver);
  if (receiver >= 0) {
    SendReceiver(receiver, tx, ty);
    CountPassKind(object, kind, receiver);
  }
  // Only action 109 sets spinHold, to 16; LaunchPass has already cleared the spin.
  if (o.action == 109) spinHold = 16;
  PassTimer = kPassTimer;
  LastPasser = static_cast<int16_t>(object);
  LastReceiver = static_cast<int16_t>(receiver);
  o.passes = static_cast<int16_t>(o.passes + 1);
  MarkOffsideCandidates(object);
}

// Whether the crosser sends it in from the right as his side looks up the pitch.
bool FromTheRight(int side) { return AttacksUp(side) ? ActorX < Pitch.centreX : ActorX > Pitch.centreX; }

// Kicks a cross at the pass point, either high with bend or low and driven, and counts it for the
// side.
void ReleaseCross(int object) {
  MatchObject& o = MatchObjects[object];
  const int variant = std::clamp<int>(o.actionArg2, 0, 2);
  const int side = SideOf(object);
  int tx = PassPointX, ty = PassPointY;
  const int receiver = IsPlayer(PassReceiver) && PassReceiver != object ? PassReceiver : -1;
  LastKicker = static_cast<int16_t>(object);
  int length = MeasurePassLength(ActorX, ActorY, tx, ty);
  // Length is capped at 1050 so that the high cross speed 2500 - 2 x length never falls below 400.
  if (2 * length > 2100) length = 1050;
  PassLength = static_cast<int16_t>(length);
  // The bend: away from the way he faces.
  ballSpinX = o.facing >= 64 && o.facing <= 192 ? -kCrossSpin : kCrossSpin;
  // The spin lasts kCrossSpinFrames frames with spinHold 2; a low cross clears it again further
  // down.
  ballSpinY = ballSpinHeight = 0;
  ballSpinFrames = kCrossSpinFrames;
  spinHold = 2;
  // Example: variant 2 gives class 30. If he stands 40 from the nearer end line, 60 > 40 cuts it
  // to 20, and a negative depth gives 0.
  CrossHeightClass = static_cast<int16_t>(10 * (variant + 1));
  const int depth = ActorY > Pitch.centreY ? Pitch.maxY - ActorY : ActorY - Pitch.minY;
  if (2 * CrossHeightClass > depth) CrossHeightClass = static_cast<int16_t>(std::max(depth, 0) / 2);
  bool low = false;
  // Only a cross with a receiver can go low. It does when a 0..99 roll beats the receiver's
  // heading skill, or when the point lies between y 410 and 1754 and the crosser's intelligence
  // roll is below his effective skill.
  if (receiver >= 0) {
    SendReceiver(receiver, tx, ty);
    const int intelligence = o.attr[SKILL_INTELLIGENCE];
    low = GameRandom() % 100 > MatchObjects[receiver].attr[SKILL_HEADING] ||
          (ty > 410 && ty < 1754 && RollSkill({.skill = intelligence}) < GetEffectiveSkill(object, intelligence));
    // Only action 18 adds the comment that names the receiver.
    if (o.action == 18) PassSay(231, object, receiver);
  }
  const bool right = FromTheRight(side);
  int speed, lift;
  if (!low) {
    PassSay(right ? 232 : 233, object, -1);
    // The aim is moved against the bend. Spin of ±6000 divided by 2000 gives ±3 per class, so spin
    // +6000 with class 30 lowers ty by 90.
    ty -= ballSpinX / 2000 * CrossHeightClass;
    // Example: length 500 gives 2100 - 1000 + 400 = 1500.
    speed = 2100 - 2 * length + 400;
    const int passing = o.attr[SKILL_PASSING];
    // A passing roll under his skill gives the flatter lift 81920 + 90 per unit of length;
    // otherwise the lift is 106496 plus 20..89 per unit of length.
    if (RollSkill({.skill = passing}) < passing) lift = 81920 + 90 * length;
    else lift = 106496 + (GameRandom() % 70 + 20) * length;
    SetBallVelocityTowards(tx, ty, std::max(speed, kMinLaunchSpeed), lift);
    // One cross in five loses up to 49 x 512 of its upward speed after launch.
    if (GameRandom() % 5 == 0) ballVelHeight -= (GameRandom() % 50) * 512;
  } else {
    PassSay(right ? 234 : 235, object, -1);
    CrossHeightClass = 0;
    ClearSpin();
    // Inside y 410..1754 the point is pushed a further 150..224 away from centreY, and the speed
    // falls by 3.5 per unit of length. For example length 600 gives 2700 - 2100 + 400 = 1000.
    if (ty > 410 && ty < 1754) {
      const int on = 150 + GameRandom() % 75;
      ty += ty < Pitch.centreY ? -on : on;
      speed = 2700 - length * 350 / 100 + 400;
      lift = 16384 + 90 * length + (GameRandom() % 4) * 4096;
    } else {
      speed = 2700 - 3 * length + 400;
      lift = 53248 + (GameRandom() % 70 + 20) * length + (GameRandom() % 4) * 4096;
    }
    // kMinLaunchSpeed catches long low crosses. For example length 1050 in the middle gives 2700 -
    // 3675 + 400 = -575, so the ball is launched at 400.
    SetBallVelocityTowards(tx, ty, std::max(speed, kMinLaunchSpeed), lift);
  }
  LeaveBall(object, kSfxKick);
  PassTimer = kPassTimer;
  // LastReceiver is left as it was, while LastPasser now names the crosser.
  LastCrossReceiver = static_cast<int16_t>(receiver);
  LastCrosser = static_cast<int16_t>(object);
  LastPasser = static_cast<int16_t>(object);
  MarkOffsideCandidates(object);
  SideCrosses[side] = static_cast<int16_t>(SideCrosses[side] + 1);
}

// A backheel always launches as kind 0, and it says event 239 only when there is a receiver.
void ReleaseBackheel(int object) {
  MatchObject& o = MatchObjects[object];
  const int tx = PassPointX, ty = PassPointY;
  const int receiver = IsPlayer(PassReceiver) && PassReceiver != object ? PassReceiver : -1;
  LastKicker = static_cast<int16_t>(object);
  LaunchPass(object, 0, MeasurePassLength(ActorX, ActorY, tx, ty), tx, ty);
  LeaveBall(object, kSfxPass);
  PassInFlight(object, receiver);
  if (receiver >= 0) {
    SendReceiver(receiver, tx, ty);
    PassSay(239, object, receiver);
  }
  LastPasser = static_cast<int16_t>(object);
  LastReceiver = static_cast<int16_t>(receiver);
  o.passes = static_cast<int16_t>(o.passes + 1);
  MarkOffsideCandidates(object);
}

// The release conditions every pass shares.
bool MayRelease(int object, int start, int end) {
  const MatchObject& o = MatchObjects[object];
  // Release needs the motion frame inside [start, end] inclusive, the ball not in hands, actionArg
  // 0 and the ball at his feet.
  return o.motionFrame >= start && o.motionFrame <= end && !BallInHands() && o.actionArg == 0 && AtHisFeet(object);
}

// Before the window, while the ball is at his feet, he is moved at speed 0 and the ball is kept at
// the actor, so it stays with him until the kick frame.
void HoldBall(int object, int start) {
  MatchObject& o = MatchObjects[object];
  if (AtHisFeet(object) && o.motionFrame < start) {
    MovePlayer(object, 0, 1);
    KeepBallAtActor();
  }
}

// Turns up to `steps` units towards the direction.
void Turn(int object, int direction, int steps) {
  // The heading is set outright, and the facing then follows by up to steps single turns.
  MatchObjects[object].heading = static_cast<uint8_t>(direction & 255);
  for (int i = 0; i < steps; ++i) TurnOneStep(object, direction);
}

// Compares both ways round the 256-step circle. For example a 250 and b 4 give a diff of 246,
// which is within 16 because 246 >= 240.
bool Within(int a, int b, int limit) {
  const int diff = (a - b) & 255;
  return diff <= limit || diff >= 256 - limit;
}

// The ball still travels towards the man: it moves, and not away from him.
bool BallComingTo(int x, int y) {
  // A ballDirection of 256 means the ball is not moving, and 64 allows a quarter turn either side.
  return ballDirection != 256 && Within(ballDirection, GetDirection256(ballX, ballY, x, y), 64);
}

}  // namespace

// Projects |dx| and |dy| through PolarToOffset along the pass direction and adds the parts.
// OffsetX from the first call must be saved before the second call overwrites the shared offsets.
int MeasurePassLength(int x, int y, int toX, int toY) {
  const int d = GetDirection256(x, y, toX, toY);
  PolarToOffset(d, std::abs(toX - x), 256);
  const int across = std::abs(OffsetX);
  PolarToOffset(d, std::abs(toY - y), 256);
  return across + std::abs(OffsetY);
}

// Clears the spin, then sets ball speed and lift from the kind and the length. It returns the
// capped length, which is also stored in PassLength.
int LaunchPass(int passer, int kind, int length, int toX, int toY) {
  int speed = 0, lift = 0;
  ClearSpin();
  switch (kind) {
    case 0:
      // Kind 0 caps the length at 1000, so the speed 2400 - 2 x length stays at 400 or more.
      if (2 * length > 2000) length = 1000;
      speed = 2000 - 2 * length + 400;
      lift = 16384 + 120 * length;
      break;
    case 1:
      // Kinds 1 and 3 cap the length at 950, which keeps the speed at least 400 for kind 1 and 500
      // for kind 3; kind 1 also rises more steeply per unit of length.
      if (2 * length > 1900) length = 950;
      speed = 1900 - 2 * length + 400;
      lift = 16384 + 200 * length;
      break;
    case 3:
      if (2 * length > 1900) length = 950;
      speed = 2000 - 2 * length + 400;
      lift = 16384 + 140 * length;
      break;
    default:
      // Kind 2, or any other kind, caps the length at 1200. Two times in three it goes low, with
      // speed growing with length (800 gives 960); otherwise it lofts high with speed 1600 -
      // length.
      length = std::min(length, 1200);
      if (GameRandom() % 3 != 0) {
        speed = length / 2 + 560;
        lift = 57344 + 100 * length;
      } else {
        speed = 1200 - length + 400;
        lift = 147456 + 100 * length;
      }
      // The aiming error of a long ball: a poor passer misses his man, a good one seldom.
      if (IsPlayer(passer) && GameRandom() % 100 >= MatchObjects[passer].attr[SKILL_PASSING])
        SetStrikeError(passer, toX);
      break;
  }
  SetBallVelocityTowards(toX, toY, speed, lift);
  PassLength = static_cast<int16_t>(length);
  return length;
}

// Window row 1 is used for kind 2 passes and row 0 for the rest; members without the hold flag
// leave the ball loose before the window.
void PassFrameStep(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  const PassMember& m = PassOf(o.action);
  const int* window = m.window[o.actionArg2 == 2 ? 1 : 0];
  if (m.hold) HoldBall(object, window[0]);
  if (MayRelease(object, window[0], window[1])) ReleasePass(object);
  else if ((o.motionFrame < window[0] || o.motionFrame > window[1]) && BallInHands()) SetPlayerAction(object, kGiveUp);
}

// Turns one step per frame towards the pass point while the motion plays; a false return from
// PlayMotion skips the frame step.
void Action_RunningPass(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  const PassMember& m = PassOf(o.action);
  TurnOneStep(object, GetDirection256(ActorX, ActorY, PassPointX, PassPointY));
  if (!PlayMotion(object, o.actionArg2 == 2 ? m.motionLong : m.motionShort, o.actionArg + 1, kGiveUp)) return;
  PassFrameStep(object);
}

void Action_StandingPass(int object) { Action_RunningPass(object); }

// Same as the running pass, but turns with TurnTowards.
void Action_PassOnTheMove(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  const PassMember& m = PassOf(o.action);
  TurnTowards(object, GetDirection256(ActorX, ActorY, PassPointX, PassPointY));
  if (!PlayMotion(object, o.actionArg2 == 2 ? m.motionLong : m.motionShort, o.actionArg + 1, kGiveUp)) return;
  PassFrameStep(object);
}

// A cross always keeps the ball at his feet before its window.
void CrossFrameStep(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  const int* window = kCrossWindows[std::clamp<int>(o.actionArg2, 0, 2)];
  HoldBall(object, window[0]);
  if (MayRelease(object, window[0], window[1])) ReleaseCross(object);
  else if ((o.motionFrame < window[0] || o.motionFrame > window[1]) && BallInHands()) SetPlayerAction(object, kGiveUp);
}

void Action_Cross(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  const CrossMember& m = o.action == 75 ? kCrossMirrored : kCross;
  if (!PlayMotion(object, m.motion[std::clamp<int>(o.actionArg2, 0, 2)], o.actionArg + 1, kGiveUp)) return;
  CrossFrameStep(object);
}

// A backheel releases between motion frames 26 and 34.
void BackheelFrameStep(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  if (MayRelease(object, 26, 34)) ReleaseBackheel(object);
  else if ((o.motionFrame < 26 || o.motionFrame > 34) && BallInHands()) SetPlayerAction(object, kGiveUp);
}

void Action_Backheel(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  TurnOneStep(object, GetDirection256(ActorX, ActorY, PassPointX, PassPointY));
  // A backheel whose motion stops goes to open play rather than to kGiveUp.
  if (!PlayMotion(object, MOTION_ANF041, o.actionArg + 1, kOpenPlay)) return;
  BackheelFrameStep(object);
}

// Brings the taker to the centre spot, waits, then lays the kick-off off as a kind 0 pass and
// starts open play.
void Action_KickOffTaker(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  o.targetX = Pitch.centreX;
  o.targetY = Pitch.centreY;
  // Within reach of the spot he stands still; otherwise he counts as a mover and runs to it.
  if (ReachDistance(ActorX, ActorY, Pitch.centreX, Pitch.centreY, 1000) != 0) {
    ++MoversCount;
    RunToPoint(object, Pitch.centreX, Pitch.centreY);
  } else {
    o.speed = 0;
    LoopMotion(object, MOTION_ANF001, 1, 0);
  }
  // Example: if the whistle comes at frame 4 he kicks at frame 10; with no whistle he kicks at
  // 500.
  ++o.actionCounter;
  const bool whistled = MatchState == STATE_KICK_OFF;
  if (o.actionCounter < kKickOffMinWait || (!whistled && o.actionCounter < kKickOffMaxWait)) return;
  // The lay-off: a short pass to the partner standing beside the ball.
  const int partner = KickOffPartner;
  const bool hasPartner = IsPlayer(partner) && partner != object && MatchObjects[partner].offPitch == 0;
  // Without a partner on the pitch, the ball goes 48 across, to a larger x when it lies left of
  // centreX.
  const int tx = hasPartner ? MatchObjects[partner].x : ballX + (ballX < Pitch.centreX ? kLayOffAside : -kLayOffAside);
  const int ty = hasPartner ? MatchObjects[partner].y : ballY;
  // The holders store object + 1, with 0 for none, so his hold is released before the kick.
  if (keeperHolder == object + 1) keeperHolder = 0;
  if (throwHolder == object + 1) throwHolder = 0;
  PassReceiver = static_cast<int16_t>(hasPartner ? partner : -1);
  PassPointX = static_cast<int16_t>(tx);
  PassPointY = static_cast<int16_t>(ty);
  // State and clock start before the launch, and the pass is measured from the ball rather than
  // from him.
  MatchState = STATE_OPEN_PLAY;
  MatchStateTimer = 0;
  ClockRunning = 1;
  LastKicker = static_cast<int16_t>(object);
  LaunchPass(object, 0, MeasurePassLength(ballX, ballY, tx, ty), tx, ty);
  LeaveBall(object, kSfxPass);
  PassInFlight(object, hasPartner ? partner : -1);
  LastKickKind = KICK_PASS;
  if (hasPartner) {
    // Only a lay-off to a partner writes the first pass record.
    PassRecords[0] = {static_cast<int8_t>(object), static_cast<int8_t>(partner)};
    SendReceiver(partner, tx, ty);
    CurrentMatchViews.sayComment(237, kCommentPriority, SideOf(object), partner, -1, 0);
  }
  PassTimer = kPassTimer;
  LastPasser = static_cast<int16_t>(object);
  LastReceiver = static_cast<int16_t>(hasPartner ? partner : -1);
  o.passes = static_cast<int16_t>(o.passes + 1);
  // The taker leaves the action whether or not a partner received the ball.
  SetPlayerAction(object, kGiveUp);
}

// Runs the receiver to his pass point and keeps him waiting there facing wantedFacing; he drops to
// open play once the pass no longer concerns him.
void Action_PassReceiver(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  OffBallMovement(object);
  // From STATE_THROW_IN onwards the action is given up, and the next check returns because the
  // action has changed.
  if (MatchState >= STATE_THROW_IN) SetPlayerAction(object, kGiveUp);
  if (o.action != kReceiver) return;
  if (o.hasBall || PossessionSide != SideOf(object)) {
    SetPlayerAction(object, kOpenPlay);
    return;
  }
  // His pass has run past him or died short of him: it will not come to
  // his point any more, so he goes after it in open play rather than wait
  // there while somebody else picks it up.
  if (PassFlyingTo() == object && !BallComingTo(ActorX, ActorY)) {
    SetPlayerAction(object, kOpenPlay);
    return;
  }
  // A nonzero reach distance means he has not reached the point yet; actionCounter 1 records that
  // he was moving.
  const int d = ReachDistance(ActorX, ActorY, o.passX, o.passY, 1000);
  if (d != 0) {
    ++MoversCount;
    o.actionCounter = 1;
    const int a = GetDirection256(ActorX, ActorY, o.passX, o.passY);
    // If he faces within 8 of the point's opposite and is closer than 125, he backs towards it at
    // speed 100 instead of turning.
    if (Within(o.facing, a + 128, 8) && d < 125) {
      LoopMotion(object, MOTION_ANF025, 1, 0);
      MoveInDirection(object, 100, 1, a);
      return;
    }
    // A ball already travelling his way: he goes to meet it at the side's
    // support point, where the ball will shortly be.
    int heading = a;
    if (ballDirection != 256 && Within(ballDirection, a, 32)) heading = GetDirection256(ActorX, ActorY, SupportX, SupportY);
    Turn(object, heading, 6);
    // Pace depends on distance and facing. Far away and facing within 32 he sprints at 190; beyond
    // 30 and within 48 he runs at 140; otherwise he turns again and creeps.
    if (d > 100 && Within(o.facing, heading, 32)) {
      LoopMotion(object, MOTION_ANF023, 1, 0);
      MovePlayer(object, 190, 8);
    } else if (d > 30 && Within(o.facing, heading, 48)) {
      LoopMotion(object, MOTION_ANF021, 1, 0);
      MovePlayer(object, 140, 4);
    } else {
      Turn(object, heading, 6);
      LoopMotion(object, MOTION_ANF019, 1, 31);
      // Creep speed is (d x 100 / 30) x 64 / 100. For example d 15 gives 50 x 64 / 100 = 32, and d
      // 30 gives 64.
      MovePlayer(object, (d * 100 / 30) * 64 / 100, 1);
    }
    return;
  }
  Turn(object, o.wantedFacing, 6);
  // On the first frame after arriving, the waiting motion restarts from frame 0.
  if (o.actionCounter == 1) {
    o.frame = 0;
    o.actionCounter = 0;
  }
  if (!PlayMotion(object, MOTION_ANF002, 1, kOpenPlay)) return;
  // While he waits, the frame is held at 30 at most and the speed is set to 100.
  if (o.frame > 30) o.frame = 30;
  o.speed = 100;
}

// Registered for RESET_MATCH_PLAY; sets every pass record back to its starting value, with -1 for
// no player.
void Passes_Reset() {
  PassLength = 0;
  LastPasser = LastReceiver = -1;
  PassTimer = 0;
  ThroughPass = 0;
  CrossHeightClass = 0;
  LastCrosser = LastCrossReceiver = -1;
  SideCrosses[0] = SideCrosses[1] = 0;
  for (int16_t& t : ThroughPasses) t = 0;
  for (auto& row : PassesByShirt)
    for (int16_t& n : row) n = 0;
}
REGISTER_RESET(RESET_MATCH_PLAY, Passes_Reset);
