// The goalkeeper's actions once chosen.
#include "gamecode/keeper.h"

#include <cstdlib>

#include "engine/rand.h"
#include "engine/reset.h"
#include "gamecode/actions.h"
#include "gamecode/activeplayers.h"
#include "gamecode/attackdir.h"
#include "gamecode/ball.h"
#include "gamecode/balltouch.h"
#include "gamecode/goalcomment.h"
#include "gamecode/highlight.h"
#include "gamecode/kickexec.h"
#include "gamecode/matchcounts.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchstates.h"
#include "gamecode/matchviews.h"
#include "gamecode/movement.h"
#include "gamecode/playshared.h"
#include "gamecode/playsteps.h"
#include "gamecode/shots.h"
#include "gamecode/teamops.h"

// KeeperDiveDirection is a direction masked to 0-255 that the save box and the dive movement use;
// KeeperDiveClass is the height class 0-2 that HeightSuitsDive checks.
int16_t KeeperDiveDirection, KeeperDiveClass, KeeperSaveFlag, KeeperPenaltyFlag;
int16_t KeeperDivePointX, KeeperDivePointY;

namespace {

constexpr int kGatherHeight = 16;  // he gathers only a ball below this
constexpr int kHoldDecision = 120;
constexpr int kDiveSpeed = 200;
constexpr int kDiveMoveFrames = 60;
constexpr int kNearPostMargin = 3;
// Shots of this strength or less are never spilled, and they are always caught unless the save is
// parry-only.
constexpr int kWeakShot = 7;
constexpr int kSaveHighlightFrames = 200;
constexpr int kKickTouchLock = 16;
constexpr int kDefaultKickFrames = 40;
constexpr int kKeeperKickFollowLimit = 120;
constexpr int kLegSaveHeight = 12;    // the legs reach no higher
constexpr int kReachSaveHeight = 30;  // nor do the arms of a keeper on his feet
// Upward velocities in 16.16: 3 and 4 units a frame.
constexpr int32_t kPunchLift = 3 * 65536;
constexpr int32_t kTipLift = 4 * 65536;

// Sounds.
constexpr int kSfxPunch = 5, kSfxCatch = 22, kSfxTake = 23, kSfxParry = 25;

// Each dive action code maps to a motion, and several codes share one (152 and 153 both play 118).
// An outcome dive decides a save through KeeperSaveOutcome; the other dives end with the keeper
// holding the ball.
struct DiveEntry {
  int code;
  int motion;
  bool outcome;
};
constexpr DiveEntry kDives[] = {
    {152, 118, true},  {141, 119, true},  {167, 120, true},  {170, 121, true},  {126, 122, true},
    {130, 123, true},  {166, 124, true},  {169, 125, true},  {136, 126, true},  {127, 127, true},
    {165, 128, true},  {168, 129, true},  {153, 118, false}, {173, 119, false}, {129, 122, false},
    {172, 123, false}, {137, 126, false}, {171, 127, false},
};

// The velocity a kick from the hands, goal kick or bowl leaves with, set by
// whoever chose the kick; zero when nobody did.
struct KeeperKick {
  int32_t vx, vy, vz;
};

// One pending kick for each match object index; KickFromKeeper zeroes it once it is spent.
struct KeeperState {
  KeeperKick next[MATCH_PLAYERS];
};
KeeperState gKeeper;




// The ball leaves the keeper with his stored kick, or upfield when none.
void KickFromKeeper(int object) {
  KeeperKick& k = gKeeper.next[object];
  // An all-zero kick becomes a default ball upfield: 700 units over 40 frames gives vy =
  // 700*65536/40 = 1146880 (17.5 units a frame) towards the far goal, with a lift of 4 units a
  // frame.
  if (k.vx == 0 && k.vy == 0 && k.vz == 0) {
    const int forward = SideOf(object) == LowGoalSide ? 1 : -1;
    k.vy = forward * 700 * 65536 / kDefaultKickFrames;
    k.vz = 4 * 65536;
  }
  // From his hands where he stands; a goal kick from where the ball lies.
  const bool inHands = keeperHolder == object + 1 || throwHolder == object + 1;
  // Both holds are released before the launch, so the keeper no longer counts as holding the ball.
  if (keeperHolder == object + 1) keeperHolder = 0;
  if (throwHolder == object + 1) throwHolder = 0;
  PutBallInPlay(inHands ? ActorX : ballX, inHands ? ActorY : ballY, 0, k.vx, k.vy, k.vz);
  BallKicked(object);
  MatchObject& p = MatchObjects[object];
  p.hasBall = 0;
  // A touch lock held by the last kicker marks the ball as just played by him; Keeper_OpenPlay
  // then keeps him from saving it or coming for it.
  p.touchLock = kKickTouchLock;
  PossessionSide = static_cast<uint8_t>(SideOf(object));
  LastKicker = static_cast<int16_t>(object);
  BallCarrier = static_cast<int16_t>(object);
  // The hold, release and goal-kick states end with this kick and open play resumes; the code of
  // any other state is left to move it on.
  if (MatchState == STATE_KEEPER_HOLDS || MatchState == STATE_KEEPER_RELEASE || MatchState == STATE_GOAL_KICK_TAKEN) {
    MatchState = STATE_OPEN_PLAY;
    MatchStateTimer = 0;
  }
  // With the stored kick spent, a later kick with no new choice falls back to the default ball
  // upfield.
  k = {};
  // Team-mates near where the kick comes down go to meet it.
  if (CurrentSide == SideOf(object)) PredictLanding(kKeeperKickFollowLimit);
}

// The velocity changes of a parry (spill = false) or a spill.
void Deflect(bool spill, bool nearPost, bool handled) {
  // A parry reverses the ball's speed along the pitch. A spill reverses and halves it only when
  // handled, and otherwise keeps its course. Both then scale the across and along speeds to 10-39%
  // (parry) or 10-54% (spill), and multiply the height speed by 100/(50..99), which gives about
  // 1.01 to 2 times. A near-post touch scales the across speed again, to 0-49%.
  if (!spill) {
    ballVelY = -ballVelY;
  } else if (handled) {
    ballVelY = -ballVelY / 2;
  }
  const int spread = spill ? 45 : 30;
  ballVelX = static_cast<int32_t>(static_cast<int64_t>(ballVelX) * (10 + GameRandom() % spread) / 100);
  ballVelY = static_cast<int32_t>(static_cast<int64_t>(ballVelY) * (10 + GameRandom() % spread) / 100);
  ballVelHeight = static_cast<int32_t>(static_cast<int64_t>(ballVelHeight) * 100 / (50 + GameRandom() % 50));
  if (nearPost) ballVelX = static_cast<int32_t>(static_cast<int64_t>(ballVelX) * (GameRandom() % 50) / 100);
}

// A saved shot counts on target for the shooter and his side; the shot record ends.
void ShotSaved() {
  // A save counts in the match total and in the half in which it was made.
  ++MatchCountsNow.shotSaved;
  CountInHalf(period, MatchCountsNow.half1Saved, MatchCountsNow.half2Saved);
  // KeeperShotShooter must be a player here; the callers in this file call ShotSaved only when
  // IsPlayer(KeeperShotShooter) holds.
  MatchObject& s = MatchObjects[KeeperShotShooter];
  ++s.shotsOnTarget;
  // A shot too far out to be counted still counts once it is saved.
  if (s.shots < s.shotsOnTarget) {
    s.shots = s.shotsOnTarget;
    ++SideShots[SideOf(KeeperShotShooter)];
  }
  KeeperShotShooter = -1;
  // The saved shot is counted: a goal from the rebound is not his shot again.
  RecordedShooter = -1;
}

void AfterTouch(int keeper) {
  // Every loose touch gives possession to the keeper's side and clears the offside flags.
  BallTouch(keeper);
  PossessionSide = static_cast<uint8_t>(SideOf(keeper));
  ClearOffsideFlags();
}

}  // namespace

// The ball stops on the ground in his hands, and he becomes holder, carrier and last kicker. Only
// a hold from open play starts the hold state, with the restart point where the ball lies. In any
// other state the hold is recorded and the state is left alone.
void Keeper_HoldBall(int object) {
  StopBall();
  BallHeight = 0;
  ballFixedHeight = 0;
  BallTouch(object);
  GiveBallTo(object);
  keeperHolder = static_cast<int16_t>(object + 1);
  PossessionSide = static_cast<uint8_t>(SideOf(object));
  BallCarrier = static_cast<int16_t>(object);
  LastKicker = static_cast<int16_t>(object);
  KeeperShotFlag = 0;
  if (MatchState == STATE_OPEN_PLAY) {
    restartX = ballX;
    restartY = ballY;
    MatchState = STATE_KEEPER_HOLDS;
    MatchStateTimer = 0;
  }
}

// Reach grows with the keeping skill: keeping 80 gives 80/8+20 = 30 units, and keeping 0 gives 20.
int KeeperReach(int keeping) { return keeping / 8 + 20; }

// He takes the ball into his hands only in open play, with a live ball that nobody holds, lower
// than 16 and within reach on both axes of the acting position; true only then.
bool Keeper_GathersBall(int object) {
  if (!IsPlayer(object) || MatchState != STATE_OPEN_PLAY || ballOutState != 0) return false;
  if (keeperHolder != 0 || throwHolder != 0 || BallHeight >= kGatherHeight) return false;
  const int reach = KeeperReach(MatchObjects[object].attr[SKILL_KEEPING]);
  if (std::abs(ballX - ActorX) > reach || std::abs(ballY - ActorY) > reach) return false;
  Keeper_HoldBall(object);
  return true;
}

// The box is centred half the reach out along the direction (OffsetY is subtracted, so y runs
// against the polar offset). It extends half the reach across and a quarter of it deep: with a
// reach of 30, 15 units either way in x and 7 in y.
bool BallInSaveBox(int kx, int ky, int reach, int direction, int bx, int by) {
  PolarToOffset(direction & 255, reach / 2, 256);
  const int cx = kx + OffsetX;
  const int cy = ky - OffsetY;
  return std::abs(bx - cx) <= reach / 2 && std::abs(by - cy) <= reach / 4;
}

// Class 0 suits heights from 4 to 16, class 1 heights up to 12 and class 2 heights of 8 or more.
// The bands overlap, and any other class suits no height.
bool HeightSuitsDive(int heightClass, int h) {
  switch (heightClass) {
    case 0: return h >= 4 && h <= 16;
    case 1: return h <= 12;
    case 2: return h >= 8;
    default: return false;
  }
}

// The rolls are 0-99. A spill needs a spill roll above the keeping skill and a strength above 7.
// Otherwise a catch needs a catch roll at or below handling, or a weak shot, and parryOnly turns
// it into a parry. Spill roll 70 against keeping 60 with strength 9 spills; with strength 5 the
// same roll goes on to the catch test.
SaveResult SaveDecision(int spillRoll, int catchRoll, int reachSkill, int handling, int strength, bool parryOnly) {
  if (spillRoll > reachSkill && strength > kWeakShot) return SAVE_SPILL;
  if ((catchRoll <= handling || strength <= kWeakShot) && !parryOnly) return SAVE_CATCH;
  return SAVE_PARRY;
}

SaveResult KeeperSaveOutcome(int keeper, bool parryOnly) {
  if (!IsPlayer(keeper)) return SAVE_NONE;
  MatchObject& k = MatchObjects[keeper];
  const int reach = KeeperReach(k.attr[SKILL_KEEPING]);
  if (!BallInSaveBox(ActorX, ActorY, reach, KeeperDiveDirection, ballX, ballY)) return SAVE_NONE;
  // There is no save when the ball is dead or held, or when this dive has already touched it
  // (actionArg2).
  if (ballOutState != 0 || keeperHolder != 0 || throwHolder != 0 || k.actionArg2 != 0) return SAVE_NONE;
  if (!HeightSuitsDive(KeeperDiveClass, BallHeight)) return SAVE_NONE;
  PolarToOffset(KeeperDiveDirection & 255, reach / 2, 256);
  const int lowEdge = ActorX + OffsetX - reach / 2, highEdge = ActorX + OffsetX + reach / 2;
  // A near-post ball moves towards the box's edge on its side and lies within 3 units of it.
  const bool nearPost = (ballVelX < 0 && std::abs(ballX - lowEdge) <= kNearPostMargin) ||
                        (ballVelX > 0 && std::abs(ballX - highEdge) <= kNearPostMargin);
  // The flag is set before the rolls, so each dive decides at most one save.
  k.actionArg2 = 1;
  const int strength = KeeperShotStrength;
  const int spillRoll = GameRandom() % 100;
  // When a spill is already certain, the catch roll is not drawn and GameRandom advances one call
  // fewer.
  const int catchRoll = spillRoll > k.attr[SKILL_KEEPING] && strength > kWeakShot ? 0 : GameRandom() % 100;
  const SaveResult result =
      SaveDecision(spillRoll, catchRoll, k.attr[SKILL_KEEPING], k.attr[SKILL_CONTROL], strength, parryOnly);
  const bool shooter = IsPlayer(KeeperShotShooter);
  const bool penalty = KeeperPenaltyFlag != 0;
  if (result == SAVE_CATCH) {
    // A catch outside open play is dropped after the rolls, with actionArg2 still set and nothing
    // counted.
    if (MatchState != STATE_OPEN_PLAY) return SAVE_NONE;
    ++k.counter43;
    CurrentMatchViews.sfxPlay(kSfxCatch);
    // The hold motion follows the dive class, and a class out of range takes class 0. The side in
    // actionArg and the actionArg2 flag are put back after SetPlayerAction.
    static constexpr int kHold[3] = {129, 137, 153};
    const int cls = KeeperDiveClass >= 0 && KeeperDiveClass <= 2 ? KeeperDiveClass : 0;
    const uint8_t side = k.actionArg;
    SetPlayerAction(keeper, kHold[cls]);
    k.actionArg = side;
    k.actionArg2 = 1;
    Keeper_HoldBall(keeper);
    ActivateHighLight(1, kSaveHighlightFrames);
    if (!shooter) SayLowPriority(138, keeper);
    else if (penalty) ++k.penaltiesSaved, SayLowPriority(136, keeper);
    else SayLowPriority(137, keeper);
  } else if (result == SAVE_PARRY) {
    CurrentMatchViews.sfxPlay(kSfxParry);
    Deflect(false, nearPost, false);
    AfterTouch(keeper);
    ++k.stat44;
    ActivateHighLight(1, kSaveHighlightFrames);
    if (!shooter) SayLowPriority(135, keeper);
    else if (penalty) ++k.penaltiesSaved, SayLowPriority(133, keeper);
    else SayLowPriority(134, keeper);
  } else {
    // A spill is handled with a chance equal to the control skill in percent (control 65 handles
    // on rolls 0-64), and a handled spill comes back at half speed.
    const bool handled = GameRandom() % 100 < k.attr[SKILL_CONTROL];
    Deflect(true, nearPost, handled);
    AfterTouch(keeper);
    ++k.stat46;
    ActivateHighLight(1, kSaveHighlightFrames);
    if (penalty) ++k.penaltiesSaved, SayLowPriority(131, keeper);
    else SayLowPriority(132, keeper);
  }
  if (shooter) ShotSaved();
  return result;
}

namespace {
// What a keeper on his feet does with a ball in his reach.
enum class ReachSave { Catch, Legs, Punch, Tip };

// The save of a keeper on his feet (tip over, punch, catch, legs): once per
// action, in open play, with the ball live, low enough and within his reach
// across and a quarter of it along (or the ball's step this frame, so that a
// fast shot cannot jump past him). True when he touched it.
bool ReachSaveOf(int keeper, ReachSave kind) {
  // The window along the pitch widens to the ball's step this frame: a reach of 30 gives 7, but a
  // ball moving 12 units a frame along widens it to 12.
  MatchObject& k = MatchObjects[keeper];
  if (k.actionArg2 != 0 || MatchState != STATE_OPEN_PLAY || ballOutState != 0) return false;
  if (keeperHolder != 0 || throwHolder != 0) return false;
  if (BallHeight > (kind == ReachSave::Legs ? kLegSaveHeight : kReachSaveHeight)) return false;
  const int reach = KeeperReach(k.attr[SKILL_KEEPING]);
  const int step = std::abs(ballVelY) >> 16;
  const int along = reach / 4 > step ? reach / 4 : step;
  if (std::abs(ballX - ActorX) > reach || std::abs(ballY - ActorY) > along) return false;
  // The flag is set before the effects, so later frames of the same action make no second save.
  k.actionArg2 = 1;
  const bool shooter = IsPlayer(KeeperShotShooter);
  switch (kind) {
    case ReachSave::Catch:
      ++k.counter43;
      CurrentMatchViews.sfxPlay(kSfxCatch);
      Keeper_HoldBall(keeper);
      break;
    case ReachSave::Legs:
      Deflect(false, false, false);
      AfterTouch(keeper);
      ++k.stat44;
      break;
    case ReachSave::Punch: {
      // Back out the way it came, to one side, and up.
      ballVelY = -ballVelY / 2;
      // The punch sends the ball sideways at 2 to 5 units a frame, on the side of him where the
      // ball is.
      ballVelX = (ballX < ActorX ? -1 : 1) * (2 + GameRandom() % 4) * 65536;
      ballVelHeight = kPunchLift;
      AfterTouch(keeper);
      ++k.stat44;
      break;
    }
    case ReachSave::Tip:
      // Over the bar (or round the post): on the way it was going, slower,
      // lifted and pushed away from him.
      ballVelY = ballVelY * 7 / 10;
      // The tip pushes the ball sideways at 1 to 3 units a frame, keeping 70% of its speed along
      // the pitch.
      ballVelX = (ballX < ActorX ? -1 : 1) * (1 + GameRandom() % 3) * 65536;
      ballVelHeight = kTipLift;
      AfterTouch(keeper);
      ++k.stat44;
      break;
  }
  UpdateBallSpeed();
  if (shooter) ShotSaved();
  return true;
}
}  // namespace

// A linear search of kDives, returning -1 for a code not in the table; Keeper_Dive takes -1 as no
// dive.
int DiveMotion(int code) {
  for (const DiveEntry& d : kDives)
    if (d.code == code) return d.motion;
  return -1;
}

// False also for a code not in the table.
bool IsOutcomeDive(int code) {
  for (const DiveEntry& d : kDives)
    if (d.code == code) return d.outcome;
  return false;
}

// ChooseDive passes L, N and h as the meeting distance, frame and height. Bands are tried in order
// and the first match wins; kOpenPlayKeeper means no dive, and a crossing ball allows only four
// codes. With agility 80, quick is 12, so L 14, N 20, h 10 misses 125 and matches the next band:
// 141, or 170 when fast.
int DiveRule(int L, int N, int h, int acrossOffset, int agility, bool crossing, bool fast) {
  const int quick = agility / 20 + 8;
  auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
  if (crossing) {
    if (in(L, 16, agility / 40 + 16) && std::abs(acrossOffset) < 80 && in(h, 5, 38)) return 125;
    if (in(L, 16, agility / 20 + 16) && N < 150 && in(h, 12, 46)) return 134;
    if (in(L, 9, 12) && N <= quick && in(h, 4, 24)) return 143;
    if (L <= 8 && N <= quick && in(h, 6, 44)) return 140;
    return kOpenPlayKeeper;
  }
  if (L > 16 && N < 20 && in(h, 7, 50)) return 135;
  if (in(L, 13, 16)) {
    if (N <= quick && in(h, 5, 38)) return 125;
    if (in(N, 15, 39) && in(h, 7, 52)) return fast ? 170 : 141;
    if (in(N, 15, 69) && in(h, 7, 52)) return fast ? 167 : 152;
  }
  if (in(L, 9, 12)) {
    if (N <= quick && in(h, 4, 24)) return 143;
    if (in(N, 15, 39) && in(h, 7, 50)) return fast ? 169 : 130;
    if (in(N, 15, 69) && in(h, 7, 50)) return fast ? 166 : 126;
  }
  if (L <= 8) {
    if (N <= quick && in(h, 6, 44)) return 140;
    if (N > quick && N < 40 && in(h, 6, 40)) return fast ? 168 : 127;
    if (N > quick && N < 70 && in(h, 6, 40)) return fast ? 165 : 136;
  }
  return kOpenPlayKeeper;
}

void KeeperDecide(int keeper) {
  if (!IsPlayer(keeper)) return;
  // In period 4, before the penalty is placed, the state jumps to the shoot-out kick and nothing
  // else happens.
  if (period == 4 && MatchState < STATE_PENALTY_PLACED) {
    MatchState = STATE_SHOOTOUT_KICK;
    MatchStateTimer = 0;
    return;
  }
  // His own hold is no restart: a keeper who caught the ball gets up with
  // it (124) while the hold runs. He is not sent out for a ball he already
  // has in his hands, nor in any other stoppage: back in goal.
  const bool getsUp = MatchState == STATE_KEEPER_HOLDS && KeeperDecision > 4;
  if (MatchState != STATE_OPEN_PLAY && !getsUp) {
    SetPlayerAction(keeper, kOpenPlayKeeper);
    return;
  }
  // A KeeperDecision above 4 gets him up with the ball (action 124); otherwise he takes action
  // 145.
  if (KeeperDecision > 4) {
    SetPlayerAction(keeper, 124);
    BallTouch(keeper);
  } else {
    SetPlayerAction(keeper, 145);
    SayLowPriority(124, keeper);
    // The side is EndsFlag XOR whether the ball lies left of centre, keeping only the low bit.
    MatchObjects[keeper].actionArg = static_cast<uint8_t>((EndsFlag ^ (ballX < Pitch.centreX ? 1 : 0)) & 1);
  }
  PossessionSide = static_cast<uint8_t>(SideOf(keeper));
}

void Keeper_Dive(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& k = MatchObjects[object];
  const int code = k.action;
  const int motion = DiveMotion(code);
  if (motion < 0) return;
  const bool outcome = IsOutcomeDive(code);
  // An outcome dive clears KeeperSaveFlag on every frame it runs.
  if (outcome) KeeperSaveFlag = 0;
  // The step passed to PlayMotion is 2, or 3 once actionArg2 marks the save as made; a set
  // actionArg adds 20 to the motion number.
  const int step = k.actionArg2 + 2;
  // When PlayMotion returns 0 the frame ends here, and neither the movement nor the save check
  // runs.
  if (PlayMotion(object, motion + (k.actionArg != 0 ? 20 : 0), step, outcome ? kOpenPlayKeeper : kHoldDecision) == 0)
    return;
  // He moves along the dive direction only in the dive's first 60 frames, and only until he
  // reaches the target point.
  if (ReachDistance(ActorX, ActorY, k.targetX, k.targetY, 1000) != 0 && k.frame < kDiveMoveFrames)
    MoveInDirection(object, kDiveSpeed, kDiveSpeed, KeeperDiveDirection);
  // An outcome dive tests the save on every frame until one is made. Any other dive takes the ball
  // unless the other keeper holds it.
  if (outcome) {
    KeeperSaveOutcome(object, false);
  } else if (keeperHolder == 0 || keeperHolder == object + 1) {
    Keeper_HoldBall(object);
  }
}

void Keeper_DecisionAction(int object) {
  // A decision of 8 makes KeeperDecide get him up with the ball.
  KeeperDecision = 8;
  KeeperDecide(object);
}

void Keeper_TakeAtFeet(int object) {
  if (!IsPlayer(object)) return;
  if (keeperHolder == object + 1) {
    // The ball in his hands: he stands with it until the hold hands him the
    // release (a hold not yet begun begins); should the hold end otherwise,
    // he is back in goal.
    MatchObject& k = MatchObjects[object];
    k.speed = 0;
    if (MatchState == STATE_KEEPER_HOLDS) {
      RunTowards(object, k.facing);
      return;
    }
    if (MatchState == STATE_OPEN_PLAY) Keeper_HoldBall(object);
    else SetPlayerAction(object, kOpenPlayKeeper);
    return;
  }
  TurnTowards(object, GetDirection256(ActorX, ActorY, ballX, ballY));
  // A ball within 9 units on both axes and no higher than 8 is taken at his feet: he becomes the
  // carrier with action 4. Otherwise he runs to the ball.
  if (std::abs(ballX - ActorX) <= 9 && std::abs(ballY - ActorY) <= 9 && BallHeight <= 8) {
    BallAtFeet(object);
    MatchObjects[object].hasBall = 1;
    BallCarrier = static_cast<int16_t>(object);
    SetPlayerAction(object, 4);
    return;
  }
  RunToPoint(object, ballX, ballY);
}

void Keeper_EasyTake(int object) {
  MatchObject& k = MatchObjects[object];
  // Only on the action's first frame, which actionCounter marks as done, does the ball keep a
  // random 0-99% of its speed on each axis.
  if (k.frame == 0 && k.actionCounter == 0) {
    k.actionCounter = 1;
    ballVelX = static_cast<int32_t>(static_cast<int64_t>(ballVelX) * (GameRandom() % 100) / 100);
    ballVelY = static_cast<int32_t>(static_cast<int64_t>(ballVelY) * (GameRandom() % 100) / 100);
    CurrentMatchViews.sfxPlay(GameRandom() % 2 ? kSfxParry : kSfxTake);
    ActivateHighLight(1, kSaveHighlightFrames);
    SayLowPriority(127, object);
  }
  PlayMotion(object, 133, 1, kOpenPlayKeeper);
}

namespace {
// Plays the motion, saying the comment on its first frame; then `after`
// (a code, or -1 for the keeper decision).
void PlayWithComment(int object, int motion, int comment, int sfx, int after) {
  MatchObject& k = MatchObjects[object];
  if (k.actionCounter == 0) {
    k.actionCounter = 1;
    if (sfx >= 0) CurrentMatchViews.sfxPlay(sfx);
    if (comment >= 0) SayLowPriority(comment, object);
  }
  // When after is negative the motion plays to kHoldDecision, and KeeperDecide runs on the frame
  // it ends.
  if (PlayMotion(object, motion, 1, after < 0 ? kHoldDecision : after) == 0 && after < 0) KeeperDecide(object);
}

// A kick of the held ball at the end of the motion.
void KickAfterMotion(int object, int motion, int comment) {
  MatchObject& k = MatchObjects[object];
  if (k.actionCounter == 0) {
    k.actionCounter = 1;
    CurrentMatchViews.sfxPlay(kSfxKick);
    if (comment >= 0) SayLowPriority(comment, object);
  }
  // The ball leaves with the stored kick on the frame the motion ends.
  if (PlayMotion(object, motion, 1, kOpenPlayKeeper) == 0) KickFromKeeper(object);
}
}  // namespace

void Keeper_BallBack(int object) { PlayWithComment(object, 133, 139, -1, -1); }
void Keeper_HandKick(int object) { KickAfterMotion(object, 98, 125); }
void Keeper_GoalKick(int object) { KickAfterMotion(object, 97, 122); }

void Keeper_DesperateClear(int object) {
  MatchObject& k = MatchObjects[object];
  if (k.actionCounter == 0) {
    k.actionCounter = 1;
    SayLowPriority(141, object);
    const int forward = SideOf(object) == LowGoalSide ? 1 : -1;
    // Only on the first frame, and only with a loose ball within 16 units both ways: a random
    // across speed of -200 to 199 units and 600 units forward, each over 40 frames, kicked at
    // once. Otherwise he only plays the motion.
    if (keeperHolder == 0 && std::abs(ballX - ActorX) <= 16 && std::abs(ballY - ActorY) <= 16) {
      gKeeper.next[object] = {(GameRandom() % 400 - 200) * 65536 / kDefaultKickFrames,
                             forward * 600 * 65536 / kDefaultKickFrames, 3 * 65536};
      KickFromKeeper(object);
    }
  }
  PlayMotion(object, 44, 1, kOpenPlayKeeper);
}

void Keeper_Punch(int object) {
  MatchObject& k = MatchObjects[object];
  // The reach save is tried on every frame of the motion, while the sound and comment come only on
  // the first.
  ReachSaveOf(object, ReachSave::Punch);
  if (k.actionCounter == 0) {
    k.actionCounter = 1;
    CurrentMatchViews.sfxPlay(kSfxPunch);
    SayLowPriority(128, object);
  }
  PlayMotion(object, 134, 1, kOpenPlayKeeper);
}

void Keeper_TipOver(int object) {
  MatchObject& k = MatchObjects[object];
  ReachSaveOf(object, ReachSave::Tip);
  if (k.actionCounter == 0) {
    k.actionCounter = 1;
    SayLowPriority(GameRandom() % 2 ? 129 : 130, object);
    ActivateHighLight(1, kSaveHighlightFrames);
  }
  PlayMotion(object, 132, 1, kOpenPlayKeeper);
}

void Keeper_EasyCatch(int object) {
  ReachSaveOf(object, ReachSave::Catch);
  PlayWithComment(object, 113, 140, kSfxTake, kOpenPlayKeeper);
}

void Keeper_NoProblems(int object) {
  MatchObject& k = MatchObjects[object];
  ReachSaveOf(object, ReachSave::Catch);
  // This test runs before PlayWithComment sets actionCounter, so the highlight starts on the first
  // frame only.
  if (k.actionCounter == 0) ActivateHighLight(1, kSaveHighlightFrames);
  PlayWithComment(object, 114, 143, GameRandom() % 2 ? kSfxParry : kSfxTake, kOpenPlayKeeper);
}

void Keeper_LowCatch(int object) { PlayWithComment(object, 114, 154, -1, -1); }
void Keeper_LowTake(int object) { PlayWithComment(object, 113, 155, -1, -1); }

void Keeper_GatherUp(int object) {
  if (PlayMotion(object, 150, 2, kHoldDecision) == 0) KeeperDecide(object);
}

void Keeper_LegSave(int object) {
  MatchObject& k = MatchObjects[object];
  ReachSaveOf(object, ReachSave::Legs);
  if (k.actionCounter == 0) {
    k.actionCounter = 1;
    CurrentMatchViews.sfxPlay(kSfxParry);
    SayLowPriority(157, object);
  }
  // Action 154 plays motion 137; any other action plays 117.
  PlayMotion(object, k.action == 154 ? 137 : 117, 1, kOpenPlayKeeper);
}

void Keeper_GoalKickLoop(int object) {
  MatchObject& k = MatchObjects[object];
  LoopMotion(object, 7, 1, 0);
  // After 16 frames of the loop the action becomes 132. The stored kick is copied and restored
  // around SetPlayerAction so that it survives the change.
  if (++k.actionCounter >= 16) {
    const KeeperKick kick = gKeeper.next[object];
    SetPlayerAction(object, 132);
    gKeeper.next[object] = kick;
  }
}

void Keeper_Bowl(int object) {
  MatchObject& k = MatchObjects[object];
  if (k.actionCounter == 0) {
    k.actionCounter = 1;
    SayLowPriority(156, object);
    if (IsPlayer(PassReceiver) && SideOf(PassReceiver) == SideOf(object) && PassReceiver != object)
      SetPlayerAction(PassReceiver, 17);
  }
  if (PlayMotion(object, 99, 1, kOpenPlayKeeper) == 0) KickFromKeeper(object);
}

void Keeper_Motion101(int object) { PlayMotion(object, 101, 1, kOpenPlayKeeper); }
void Keeper_Motion102(int object) { PlayMotion(object, 102, 1, kOpenPlayKeeper); }

void Keeper_SetNextKick(int object, int32_t vx, int32_t vy, int32_t vz) {
  // Non-players are ignored; the next KickFromKeeper for this object spends the kick.
  if (IsPlayer(object)) gKeeper.next[object] = {vx, vy, vz};
}

void Keeper_Reset() {
  gKeeper = {};
  KeeperDiveDirection = 0;
  KeeperDiveClass = 0;
  KeeperSaveFlag = 0;
  KeeperPenaltyFlag = 0;
  KeeperDivePointX = KeeperDivePointY = 0;
}
REGISTER_RESET(RESET_MATCH_PLAY, Keeper_Reset);
