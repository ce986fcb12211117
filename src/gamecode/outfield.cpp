// The outfield player's placed and curled shots and the small movement codes
// around them.
#include "gamecode/outfield.h"

#include <algorithm>
#include <cstdlib>

#include "engine/debug.h"
#include "engine/rand.h"
#include "engine/reset.h"
#include "gamecode/actions.h"
#include "gamecode/attackdir.h"
#include "gamecode/ball.h"
#include "gamecode/basicacts.h"
#include "gamecode/challenge.h"
#include "gamecode/comments.h"
#include "gamecode/decisions.h"
#include "gamecode/goalcomment.h"
#include "gamecode/matchcounts.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrun.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchstates.h"
#include "gamecode/matchviews.h"
#include "gamecode/officials.h"
#include "gamecode/motion.h"
#include "gamecode/movement.h"
#include "gamecode/balltouch.h"
#include "gamecode/playshared.h"
#include "gamecode/playsteps.h"
#include "gamecode/shots.h"
#include "gamecode/tackle.h"
#include "gamecode/teamops.h"
#include "gamecode/effectqueue.h"

namespace {



// One row per placed or curled shot action code. motion and window are picked by actionArg2 & 1.
// step is added to actionArg to form the motion argument. window holds an inclusive range of
// motion frames in which the strike may happen. comment is the commentary id said when the ball
// leaves.
struct PlacedMember {
  int code;
  int motion[2];
  int step;        // added to actionArg
  int window[2][2];
  int base;        // added to half the power
  bool curled;
  int comment;
};
// Codes 106 and 107 are plain placed shots and 97 and 98 are curled. The curled rows use the same
// motion and window for both variants.
constexpr PlacedMember kPlaced[] = {
    {106, {MOTION_ANF035, MOTION_ANF036}, 2, {{19, 27}, {55, 63}}, 120, false, 338},
    {107, {MOTION_ANF037, MOTION_ANF038}, 2, {{18, 26}, {41, 49}}, 140, false, 338},
    {97, {MOTION_ANF036, MOTION_ANF036}, 2, {{55, 63}, {55, 63}}, 140, true, 171},
    {98, {MOTION_ANF038, MOTION_ANF038}, 2, {{41, 49}, {41, 49}}, 140, true, 171},
};

// Linear search. A code missing from kPlaced yields nullptr, and both callers then do nothing this
// frame.
const PlacedMember* PlacedOf(int code) {
  for (const PlacedMember& m : kPlaced)
    if (m.code == code) return &m;
  return nullptr;
}

// A wait nobody else ends: given up after the limit, back to open play.
bool WaitedTooLong(int object) {
  // Counts calls in actionCounter. The call that finds the counter already at OUTFIELD_WAIT_LIMIT
  // changes the action, so callers must stop as soon as this returns true.
  MatchObject& o = MatchObjects[object];
  if (o.actionCounter < OUTFIELD_WAIT_LIMIT) {
    ++o.actionCounter;
    return false;
  }
  // The unary plus promotes the action to int for %d.
  DPRINT(DEBUG_GENERAL, 1, "player %d gave up waiting in code %d\n", object, +o.action);
  SetPlayerAction(object, MatchState == STATE_OPEN_PLAY ? 4 : 0);
  return true;
}

// Shared by every row of kPlaced. The shot direction is from the actor to ShotTarget, and its
// magnitude is half the power skill plus the row's base. For example, power 100 with base 120
// gives 170 on the 256 scale of PolarToOffset. Both offsets are scaled by 4096, and Y is negated
// as in the file's other ball launches.
void StrikePlaced(int object, const PlacedMember& m) {
  MatchObject& o = MatchObjects[object];
  const int side = SideOf(object);
  const int variant = o.actionArg2 & 1;
  LastKicker = static_cast<int16_t>(object);
  // Only code 107 in variant 1 refreshes GoalDistance here. Every other row uses whatever
  // GoalDistance already holds.
  if (m.code == 107 && variant == 1) UpdateGoalDistance(object, side);
  const int d = GetDirection256(ActorX, ActorY, ShotTargetX, ShotTargetY);
  PolarToOffset(d, o.attr[SKILL_POWER] / 2 + m.base, 256);
  ballVelX = OffsetX * 4096;
  ballVelY = -OffsetY * 4096;
  if (m.curled) {
    ballVelHeight = CurledShotLift(GoalDistance);
    ballSpinY = 0;
    ballSpinHeight = 0;
    // The spin sign depends on which side of Pitch.centreX the kicker stands. It then runs for 30
    // frames.
    ballSpinX = ActorX < Pitch.centreX ? -8000 : 8000;
    ballSpinFrames = 30;
  } else {
    const int skill = GetEffectiveSkill(object, o.attr[SKILL_INTELLIGENCE]);
    const int shooting = o.attr[SKILL_SHOOTING];
    // Because of short-circuit evaluation the shooting roll is only drawn in variant 1, so variant
    // 0 consumes no random number. A roll at or above the shooting skill counts as failed.
    const bool failed = variant == 1 && RollSkill({.skill = shooting}) >= shooting;
    ballVelHeight = PlacedShotLift(variant, skill, GoalDistance, failed);
  }
  LeaveBall(object, kSfxKick);
  spinHold = kSpinHoldFrames;
  RecordShotForKeeper(object, side);
  NoteShot(object);
  CountInHalf(period, MatchCountsNow.half1Shots, MatchCountsNow.half2Shots);
  CurrentMatchViews.sayComment(m.comment, kCommentPriority, side, object, -1, 0);
  MarkOffsideCandidates(object);
  // Curled shots skip the strike error.
  if (!m.curled) SetStrikeError(object, ShotTargetX);
}

}  // namespace

// Variant 0 rises with skill: skill 50 gives 50*256 + 0xB000 = 57856. Variant 1 starts at 0x1C000
// (114688) and loses 50 for each unit the goal is nearer than 25*kYard, then loses 1280 per skill
// point. So if the goal is 10 units inside that range and skill is 50, the result is 114688 - 500
// - 64000 = 50188. A failed roll keeps the full base and so lifts the ball higher.
int32_t PlacedShotLift(int variant, int skill, int goalDistance, bool shootingRollFailed) {
  if (variant == 0) return skill * 256 + 0xB000;
  int32_t d = 0x1C000;
  if (!shootingRollFailed) d -= 50 * std::max(25 * kYard - goalDistance, 0);
  return skill * -1280 + d;
}

// This is the variant 1 base without the skill term. Because of the max with 1, at least 50 is
// always subtracted, so a goal at or beyond 25 yards gives 114638.
int32_t CurledShotLift(int goalDistance) { return 0x1C000 - 50 * std::max(25 * kYard - goalDistance, 1); }

// Called after the motion has advanced. It only acts while the action is one of the kPlaced codes.
void PlacedShotFrameStep(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  const PlacedMember* m = PlacedOf(o.action);
  if (m == nullptr) return;
  const int variant = o.actionArg2 & 1;
  const int start = m->window[variant][0], end = m->window[variant][1];
  const bool atFeet = AtHisFeet(object);
  // The second style and the curled shots set themselves before the strike.
  if (m->code != 106 && atFeet && o.motionFrame < start) {
    // Holds him in place with the ball kept at his feet until the strike window opens.
    MovePlayer(object, 0, 1);
    BallAtFeet(object);
  }
  const bool inWindow = o.motionFrame >= start && o.motionFrame <= end;
  // The strike needs the frame inside the inclusive window, actionArg 0, no ball in hands and the
  // ball at his feet. For example, code 106 in variant 0 may strike on frames 19 to 27.
  if (inWindow && o.actionArg == 0 && !BallInHands() && atFeet) {
    StrikePlaced(object, *m);
  } else if (!inWindow && BallInHands()) {
    SetPlayerAction(object, kGiveUp);
  }
}

void Action_PlacedShot(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  const PlacedMember* m = PlacedOf(o.action);
  if (m == nullptr) return;
  // Turns to the target on every frame, so the aim follows ShotTarget until the strike.
  TurnTowards(object, GetDirection256(ActorX, ActorY, ShotTargetX, ShotTargetY));
  // When PlayMotion returns false, no frame step runs this frame. kGiveUp is passed to it as the
  // fallback action.
  if (!PlayMotion(object, m->motion[o.actionArg2 & 1], o.actionArg + m->step, kGiveUp)) return;
  PlacedShotFrameStep(object);
}

// Curled shots take the same path. The row's curled flag alone changes the strike.
void Action_CurledShot(int object) { Action_PlacedShot(object); }

void Action_FollowBall(int object) {
  if (!IsPlayer(object)) return;
  // A low ball (height under 16) travelling with negative Y velocity switches him to action 3
  // instead of chasing it.
  if (BallHeight < 16 && ballVelY < 0) {
    SetPlayerAction(object, 3);
    return;
  }
  // On the way he may meet the ball in the air.
  OffBallMovement(object);
  // OffBallMovement may have changed his action. The chase continues only while it is still 14.
  if (MatchObjects[object].action != 14) return;
  if (WaitedTooLong(object)) return;
  RunToPoint(object, ballX, ballY);
}

void Action_RunToPoint(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  // Arrival means ReachDistance to the target is within kNear.
  if (ReachDistance(ActorX, ActorY, o.targetX, o.targetY, 1000) <= kNear) {
    if (MatchState == STATE_OPEN_PLAY) {
      SetPlayerAction(object, 0);
      return;
    }
    // Outside open play he holds his wanted facing at the point until the wait limit ends the
    // action.
    if (!WaitedTooLong(object)) TurnTowards(object, o.wantedFacing);
    return;
  }
  RunToPoint(object, o.targetX, o.targetY);
  // Written directly after RunToPoint rather than through SetPlayerAction, so the action stays 96
  // whatever RunToPoint set.
  o.action = 96;
}

void Action_WalkToPoint(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  if (MatchState == STATE_OPEN_PLAY) {
    SetPlayerAction(object, 3);
    return;
  }
  // The wait limit is checked before arrival, so even a player who keeps walking gives up once the
  // counter runs out.
  LoopMotion(object, MOTION_ANF021, 1, 0);
  if (WaitedTooLong(object)) return;
  if (ReachDistance(ActorX, ActorY, o.targetX, o.targetY, 1000) <= kNear) {
    TurnTowards(object, o.wantedFacing);
    return;
  }
  TurnTowards(object, GetDirection256(ActorX, ActorY, o.targetX, o.targetY));
  MovePlayer(object, 140, 1);
}

void Action_PlayOnce(int object) {
  if (!IsPlayer(object)) return;
  SetPlayerAction(object, 0);
  MatchObject& o = MatchObjects[object];
  // Assigned after SetPlayerAction, so this is the last write to the motion this frame.
  o.motion = MOTION_ANF004;
}

void Action_StumbleOn(int object) {
  if (!IsPlayer(object)) return;
  PlayMotion(object, MOTION_ANF101, 2, 4);
}

// A dive only counts in open play. Otherwise, or when the referee sees nothing, the result is
// DIVE_PLAY_ON and no state changes.
DiveOutcome JudgeDive(int object) {
  if (!IsPlayer(object) || MatchState != STATE_OPEN_PLAY) return DIVE_PLAY_ON;
  const MatchObject& o = MatchObjects[object];
  const int side = SideOf(object), other = 1 - side;
  // With dribbling 30 the referee is fooled on 30 of 100 draws, and a favour roll of 1 also fools
  // him. When fooled, the diver is the fouled player and the opposing side's first slot is charged
  // with the foul.
  const bool fooled =
      GameRandom() % 100 < o.attr[SKILL_DRIBBLING] || RefereeFavourRoll(side) == 1;
  DiveOutcome outcome = DIVE_PLAY_ON;
  if (fooled) {
    FouledPlayer = static_cast<int16_t>(object);
    FoulingSide = static_cast<uint8_t>(other);
    Fouler = SideSlots[other][0];
    outcome = DIVE_FREE_KICK;
  } else if (GameRandom() % 100 < RefereeRule1 && SideSendingsOff[side] < 4) {
    Fouler = static_cast<int16_t>(object);
    RefereeOffender = static_cast<int16_t>(object);
    RefereeDecision = 8;
    FoulingSide = static_cast<uint8_t>(side);
    FouledPlayer = SideSlots[other][0];
    outcome = DIVE_BOOKED;
  } else {
    return DIVE_PLAY_ON;
  }
  // Both punished outcomes restart from the diver's position and put the match into STATE_FOUL
  // with its timer cleared.
  restartX = ActorX;
  restartY = ActorY;
  MatchState = STATE_FOUL;
  MatchStateTimer = 0;
  CurrentMatchViews.sayComment(outcome == DIVE_FREE_KICK ? 336 : 337, kCommentPriority, side, object, -1, 0);
  return outcome;
}

void Action_Dive(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  // The motion argument is actionArg + 1, so setting actionArg below also changes the motion from
  // the next frame on.
  if (!PlayMotion(object, MOTION_ANF101, o.actionArg + 1, 4)) return;
  MovePlayer(object, 0, 2);
  if (o.actionArg != 0) return;
  // Marked before judging, so the dive is judged on the first passing frame only.
  o.actionArg = 1;
  JudgeDive(object);
}

int16_t RecklessFouls[MATCH_PLAYERS] = {};

namespace {

// The action code a carrier uses while clearing. A challenge on such a carrier is never called
// reckless.
constexpr int kClearing = 5;

}  // namespace

// The checks run in order, and the random draw on the next line comes first. It is therefore
// consumed on every call, even when a later test refuses the foul. With RefereeRule1 of 10 the
// foul passes this roll 20% of the time.
bool RecklessFoul(int challenger, int carrier, bool carrierClearing, int duel) {
  if (!IsPlayer(challenger) || !IsPlayer(carrier)) return false;
  const MatchObject& o = MatchObjects[challenger];
  const MatchObject& c = MatchObjects[carrier];
  const int side = SideOf(challenger);
  if (GameRandom() % 50 >= RefereeRule1) return false;
  // Refused when the carrier is within tackling/12 of the ball, when the challenger has already
  // knocked the ball (actionArg2 set by Action_RecklessChallenge), or when the tackle duel
  // returned nonzero.
  if (c.ballDistance <= o.attr[SKILL_TACKLING] / 12 || o.actionArg2 != 0 || duel != 0) return false;
  if (RefereeFavourRoll(side) != 0 || carrierClearing || MatchState != STATE_OPEN_PLAY) return false;
  ++DuelTallies[challenger].challengeFouls;
  ++RecklessFouls[challenger];
  CurrentMatchViews.sayComment(331, 0, side, challenger, carrier, 0);
  CurrentMatchViews.infoBar(15, challenger, carrier);
  WhistleFoul(challenger, carrier);
  // The foul stands without a card decision once the side has 4 sendings off, or when the
  // challenger is in the side's first slot.
  if (SideSendingsOff[side] >= 4 || SideSlots[side][0] == challenger) return true;
  CardRoll = static_cast<int16_t>(GameRandom() % 100);
  // A card roll above RefereeRule2 gives decision 8, and anything else gives 9.
  const bool yellow = CardRoll > RefereeRule2;
  RefereeDecision = yellow ? 8 : 9;
  CurrentMatchViews.sayComment(yellow ? 332 : 333, 0, side, challenger, carrier, 0);
  // The side's last man fouling with the ball strictly between x 412 and 1180 always ends with
  // decision 9, whatever the card roll.
  if (LastMan(side) == challenger && ballX > 412 && ballX < 1180) {
    CurrentMatchViews.sfxPlay(kRedCardSound);
    RefereeDecision = 9;
    CurrentMatchViews.sayComment(334, 0, side, challenger, carrier, 0);
  }
  return true;
}

void Action_RecklessChallenge(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  // Only an opposing player who carries the ball can be challenged. Otherwise carrier is -1.
  const int carrier = IsPlayer(BallCarrier) && SideOf(BallCarrier) != SideOf(object) ? BallCarrier : -1;
  const bool clearing = carrier >= 0 && MatchObjects[carrier].action == kClearing;
  // For the first 50 frames he slides forward and is kept inside the pitch.
  if (o.motionFrame < 50) {
    MovePlayer(object, 160, 8);
    KeepInsidePitch();
  }
  // When the motion ends, the tackle-effect flag and turning are reset for the next challenge.
  if (!PlayMotion(object, MOTION_ANF100, o.actionArg + 1, 4)) {
    ChallengeEffectShown[1] = 0;
    o.turning = 0;
    return;
  }
  if (carrier < 0) return;
  MatchObject& c = MatchObjects[carrier];
  if (ChallengeContact(object, carrier) && PossessionSide != CurrentSide && o.hasBall == 0 &&
      MatchState == STATE_OPEN_PLAY && o.touchLock == 0 && c.action < kKeeperActions && c.actionArg == 0) {
    const int duel = ResolveTackle(carrier, object);
    // ChallengeEffectShown[1] keeps the ground effect to one per challenge until the motion ends.
    if (ChallengeEffectShown[1] == 0) {
      EffectQueue_Add(ActorX, ActorY, 1.2f, o.facing, GROUND_EFFECT_TACKLE);
      ChallengeEffectShown[1] = 1;
    }
    RecklessFoul(object, carrier, clearing, duel);
  }
  // The ball is knocked whenever it is loose, low and within 16, even if the contact test above
  // failed. actionArg2 makes this happen once.
  if (BallInHands() || o.ballDistance >= 16 || o.actionArg2 != 0 || BallHeight >= 8) return;
  // Added to the ball's current velocity, unlike the blocks below, which replace it.
  PolarToOffset(o.facing, o.attr[SKILL_POWER] * 3072, 256);
  ballVelX += OffsetX;
  ballVelY -= OffsetY;
  ballVelHeight = 0x8000;
  o.actionArg2 = 1;
  o.touchLock = 16;
  if (MatchState == STATE_OPEN_PLAY) {
    ++o.tacklesWon;
    CountBoxTouchA(object, SideOf(object));
    ++DuelTallies[carrier].dispossessed;
    CurrentMatchViews.sayComment(335, 0, CurrentSide, object, carrier, 0);
  }
  // Cleared even outside open play, where the tally and comment are skipped.
  c.hasBall = 0;
  spinHold = kSpinHoldFrames;
  BallKicked(object);
  PossessionSide = static_cast<uint8_t>(CurrentSide);
  SideLastToucher[CurrentSide & 1] = static_cast<int16_t>(object);
}

// Zeroes all four per-player counters at each match-play reset, including the three declared
// further down.
void Outfield_Reset() {
  for (int16_t* counts : {RecklessFouls, ControlledBlocks, Deflections, Handballs})
    for (int i = 0; i < MATCH_PLAYERS; ++i) counts[i] = 0;
}
REGISTER_RESET(RESET_MATCH_PLAY, Outfield_Reset);

void Action_WaitForPass(int object) {
  if (!IsPlayer(object)) return;
  // The wait limit is checked before the loop motion, so a player who gives up does not also play
  // the waiting clip.
  if (WaitedTooLong(object)) return;
  LoopMotion(object, MOTION_ANF019, 1, 0);
  TurnTowards(object, GetDirection256(ActorX, ActorY, ballX, ballY));
}

int16_t ControlledBlocks[MATCH_PLAYERS] = {};
int16_t Deflections[MATCH_PLAYERS] = {};
int16_t Handballs[MATCH_PLAYERS] = {};

namespace {

// The lift of a ball blocked or handled, by its height at contact (16.16,
// in sixteenths); 29 and above use the last entry. The shared table of the
// headers and the ball control has the same row.
constexpr int16_t kBlockLift16[30] = {-24, -20, -16, -8, -4, 0, 1, 2, 3, 4, 6, 8, 10, 12, 12,
                                      12,  12,  12,  12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12};

// Replaces the ball velocity rather than adding to it. The lift comes from the ball's height at
// the moment of contact.
void KnockAlongFacing(const MatchObject& o, int magnitude) {
  PolarToOffset(o.facing, magnitude, 256);
  ballVelX = OffsetX;
  ballVelY = -OffsetY;
  ballVelHeight = BlockLift(BallHeight);
}

}  // namespace

// Heights below 0 use the first entry and above 29 the last. Height 0 gives -24*4096 = -98304, and
// height 12 gives 8*4096 = 32768.
int32_t BlockLift(int height) { return kBlockLift16[std::clamp(height, 0, 29)] * 4096; }

void Action_Block(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  // Action 114 uses the mirrored motion and its own comment.
  const bool left = o.action == 114;
  TurnTowards(object, o.wantedFacing);
  if (!PlayMotion(object, left ? MOTION_ANF096R : MOTION_ANF096, o.actionArg + 1, 0)) return;
  if (o.actionArg != 0) return;
  // Steps at speed 140 toward his pass point until ReachDistance is 0, then tries the touch.
  if (ReachDistance(ActorX, ActorY, o.passX, o.passY, 1000) != 0)
    MoveInDirection(object, 140, 8, GetDirection256(ActorX, ActorY, o.passX, o.passY));
  BlockTouch(object, left);
}

// Succeeds once per action, when actionArg is 0 and ReachTest on the ball returns 0. With control
// 70, about 70 of 100 rolls give the soft 0xE000 knock, counted as a controlled block. The rest
// fly off at 0x38000 as deflections.
bool BlockTouch(int object, bool left) {
  if (!IsPlayer(object)) return false;
  MatchObject& o = MatchObjects[object];
  if (o.actionArg != 0 || ReachTest(ActorX, ActorY, ballX, ballY, 20, 16) != 0) return false;
  o.actionArg = 1;
  if (GameRandom() % 100 < GetEffectiveSkill(object, o.attr[SKILL_CONTROL])) {
    KnockAlongFacing(o, 0xE000);
    ++ControlledBlocks[object];
  } else {
    KnockAlongFacing(o, 0x38000);
    ++Deflections[object];
  }
  CurrentMatchViews.sayComment(left ? 326 : 327, kCommentPriority, SideOf(object), object, -1, 0);
  BallTouch(object);
  return true;
}

void Action_Handball(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  TurnTowards(object, o.wantedFacing);
  if (!PlayMotion(object, MOTION_ANF111, o.actionArg + 1, 0)) return;
  // Same once-per-action guard as BlockTouch, with a narrower reach (12 rather than 20).
  if (o.actionArg != 0 || ReachTest(ActorX, ActorY, ballX, ballY, 12, 16) != 0) return;
  o.actionArg = 1;
  KnockAlongFacing(o, 0x10000);
  BallTouch(object);
  JudgeHandball(object);
}

// Comment 322 is said even outside open play, where nothing is judged. A favour roll of 1 waves
// the handball on with comment 325.
bool JudgeHandball(int object) {
  if (!IsPlayer(object)) return false;
  const int side = SideOf(object);
  CurrentMatchViews.sayComment(322, kCommentPriority, side, object, -1, 0);
  if (MatchState != STATE_OPEN_PLAY) return false;
  if (RefereeFavourRoll(side) == 1) {
    CurrentMatchViews.sayComment(325, kCommentPriority, side, object, -1, 0);
    return false;
  }
  CurrentMatchViews.sayComment(323, kCommentPriority, side, object, -1, 0);
  ++Handballs[object];
  CurrentMatchViews.infoBar(13, object, -1);
  // A RefereeRule1 in 200 chance of decision 8 for the handler, only while his side has fewer than
  // 4 sendings off. The free kick itself is given either way.
  if (GameRandom() % 200 < RefereeRule1 && SideSendingsOff[side] < 4) {
    CurrentMatchViews.sayComment(324, kCommentPriority, side, object, -1, 0);
    RefereeDecision = 8;
    RefereeOffender = static_cast<int16_t>(object);
  }
  // The fouled player is whoever BallCarrier holds, and the restart is at the handler's position.
  FouledPlayer = BallCarrier;
  restartX = ActorX;
  restartY = ActorY;
  MatchState = STATE_FOUL;
  MatchStateTimer = 0;
  FoulingSide = static_cast<uint8_t>(side);
  ++DuelTallies[object].holdingFouls;
  Fouler = static_cast<int16_t>(object);
  return true;
}
