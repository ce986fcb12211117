// The shots and volleys of an outfield player.
#include "gamecode/shots.h"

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
#include "gamecode/goalcomment.h"
#include "gamecode/kickexec.h"
#include "gamecode/matchcounts.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchviews.h"
#include "gamecode/motion.h"
#include "gamecode/movement.h"
#include "gamecode/playshared.h"
#include "gamecode/playsteps.h"
#include "gamecode/teamops.h"

// The three KeeperShot values are written together by RecordShotForKeeper: the shooter, flag 1,
// and the ball's speed as struck.
int16_t KeeperShotShooter = -1;
int16_t KeeperShotFlag = 0;
int16_t KeeperShotStrength = 0;
// Set by NoteShot and by StrikeVolley.
int16_t LastShooter = -1;

namespace {

// A volley's PlayMotion falls back to code 0, while a shot's falls back to kGiveUp.
constexpr int kVolleyEnd = 0;         // the code after a volley
// Compared with GoalDistance / kYard, so 35.9 yards still counts as 35.
constexpr int kCountedYards = 35;     // farther out a shot is neither counted nor called
constexpr int kHeaderShotReach = 25 * kYard;  // a header from nearer can be at goal
// A second-variant shot from farther out than this rises above its member's base and loses 40% of
// its pace.
constexpr int kLoftedFrom = 40 * kYard;
constexpr int kLoftedFollowLimit = 100;
constexpr int kVolleyReach = 20;
constexpr int kAtFeetReach = 9;       // the ball's own contact reach
constexpr int kAtFeetHeight = 7;


// The code matches the action. Motion and window are chosen by actionArg2 & 1. step is added to
// actionArg in the PlayMotion call. hold keeps the ball at his feet before the window. base is
// added to half the power skill to give the strike's speed.
struct ShotMember {
  int code;
  int motion[2];
  int step;
  bool hold;
  int window[2][2];
  int base;
  int32_t loftBase;  // 16.16; 0 for the try from anywhere, which has its own lifts
};
constexpr ShotMember kShots[] = {
    {78, {MOTION_ANF051, MOTION_ANF052}, 1, true, {{27, 35}, {34, 42}}, 220, 110592},  // 1.6875
    {81, {MOTION_ANF049, MOTION_ANF050}, 1, true, {{31, 39}, {38, 46}}, 200, 114688},  // 1.75
    {52, {MOTION_ANF047, MOTION_ANF048}, 2, false, {{51, 59}, {52, 60}}, 170, 0},
};

// waitUntil is the value actionArg2 counts up to while the motion is held. window holds the motion
// frames in which the strike may happen. heightLimit caps the ball's height, and runSpeed sets the
// run toward passX/passY.
struct VolleyMember {
  int code;
  int motion;
  int waitUntil;
  int window[2];
  int heightLimit;
  int32_t power;     // 16.16
  int32_t liftBase;  // 16.16
  int runSpeed;
  int comment;
};
constexpr VolleyMember kVolleys[] = {
    {80, MOTION_ANF053, 71, {72, 79}, 12, 12 * kOne, 40960, 140, 294},  // lift 0.625
    {83, MOTION_ANF054, 90, {91, 98}, 16, 11 * kOne, 65536, 140, 295},  // 1.0
    {84, MOTION_ANF055, 17, {18, 25}, 16, 13 * kOne + kOne / 2, 49152, 190, 296},  // 0.75
};

// An unknown code falls back to the first member (code 78).
const ShotMember& ShotOf(int code) {
  for (const ShotMember& m : kShots)
    if (m.code == code) return m;
  return kShots[0];
}

// An unknown code falls back to code 80.
const VolleyMember& VolleyOf(int code) {
  for (const VolleyMember& m : kVolleys)
    if (m.code == code) return m;
  return kVolleys[0];
}

void ShotSay(int event, int object, int number) {
  CurrentMatchViews.sayComment(event, kCommentPriority, SideOf(object), object, -1, number);
}

// The call of a counted shot by its distance in yards.
int ShotComment(int code, int yards) {
  // Code 52 has one call at any distance. Other codes take 271-275 for code 81 and 276-280
  // otherwise, in 5-yard bands: code 78 at 12 yards gives 278.
  if (code == 52) return 217;
  const int first = code == 81 ? 271 : 276;
  const int band = yards < 5 ? 0 : yards < 10 ? 1 : yards < 15 ? 2 : yards < 20 ? 3 : 4;
  return first + band;
}

// The shot's share of the records: counted only from 35 yards or nearer.
void CountShot(int object, int code, int yards) {
  NoteShot(object);
  CountInHalf(period, MatchCountsNow.half1Shots, MatchCountsNow.half2Shots);
  ShotSay(ShotComment(code, yards), object, yards);
}

// The speed is half the power skill plus the member's base, aimed at ShotTargetX/Y. Power 80 with
// code 78 gives 260.
void StrikeShot(int object) {
  MatchObject& o = MatchObjects[object];
  const ShotMember& m = ShotOf(o.action);
  const int side = SideOf(object);
  const int variant = o.actionArg2 & 1;
  const int intelligence = o.attr[SKILL_INTELLIGENCE];
  LastKicker = static_cast<int16_t>(object);
  UpdateGoalDistance(object, side);
  const int d = GetDirection256(ActorX, ActorY, ShotTargetX, ShotTargetY);
  PolarToOffset(d, o.attr[SKILL_POWER] / 2 + m.base, 256);
  ballVelX = OffsetX * 4096;
  ballVelY = -OffsetY * 4096;
  bool lofted = false;
  if (m.code != 52) {
    if (variant == 0) {
      // Intelligence is rounded down to even: 60 or 61 gives 45056 + 60*256 = 60416.
      ballVelHeight = 45056 + 2 * (intelligence / 2) * 256;  // 0.6875: a low drive
    } else {
      // s is intelligence (rounded down to even) plus a 0-99 roll. With loftBase 110592 and s =
      // 100, a lofted ball gets 136192 and any other 84992.
      const int s = intelligence / 2 + GameRandom() % 100 + intelligence / 2;
      lofted = GoalDistance > kLoftedFrom;
      ballVelHeight = lofted ? m.loftBase + s * 256 : m.loftBase - s * 256;
    }
  } else {
    const int placed = GetEffectiveSkill(object, intelligence);
    if (variant == 0) {
      ballVelHeight = kOne / 2 + placed * 256;
    } else {
      GoalTargetPoint(object, 1, side);
      const int shooting = o.attr[SKILL_SHOOTING];
      constexpr int32_t kBase = 118784;  // 1.8125
      // On a successful shooting roll, the height falls from 1.8125 by 50 per unit inside 25 yards
      // and by placed*512. Beyond 25 yards, only placed lowers it.
      if (RollSkill({.skill = shooting}) < shooting) {
        ballVelHeight = kBase - std::max(0, 25 * kYard - GoalDistance) * 50 - placed * 512;
      } else {
        const int s = GameRandom() % 100 + placed;
        lofted = GoalDistance > kLoftedFrom;
        ballVelHeight = lofted ? kBase + s * 256 : kBase - s * 256;
      }
    }
  }
  // Lofted: both horizontal components are cut to 60%.
  if (lofted) {
    ballVelX = ballVelX * 60 / 100;
    ballVelY = ballVelY * 60 / 100;
  }
  LeaveBall(object, kSfxKick);
  // Code 52 is not reported to the keeper here.
  if (m.code != 52) RecordShotForKeeper(object, side);
  const int yards = GoalDistance / kYard;
  if (yards <= kCountedYards) CountShot(object, m.code, yards);
  MarkOffsideCandidates(object);
  SetStrikeError(object, ShotTargetX);
  // A ball lofted upfield: the team-mates near where it comes down follow it.
  if (lofted) PredictLanding(kLoftedFollowLimit);
}

// Kicks along his facing at the member's power. The lift is the base plus one roll and minus
// another, each under 101 - agility, in steps of 1024: agility 100 makes both rolls 0, and agility
// 0 spreads the lift by up to ±100*1024.
void StrikeVolley(int object) {
  MatchObject& o = MatchObjects[object];
  const VolleyMember& m = VolleyOf(o.action);
  // actionArg 1 makes VolleyFrameStep's strike test fail on later frames.
  o.actionArg = 1;
  CheckOffside(object);
  LastKicker = 0;
  PolarToOffset(o.facing, m.power, 256);
  ballVelX = OffsetX;
  ballVelY = -OffsetY;
  const int spread = 101 - std::clamp<int>(o.attr[SKILL_AGILITY], 0, 100);
  const int up = GameRandom() % spread;
  const int down = GameRandom() % spread;
  ballVelHeight = m.liftBase + up * 1024 - down * 1024;
  LeaveBall(object, kSfxKick);
  MarkOffsideCandidates(object);
  LastShooter = static_cast<int16_t>(object);
  // The volley counts itself at any distance, without RecordShotForKeeper.
  o.shots = static_cast<int16_t>(o.shots + 1);
  CountInHalf(period, MatchCountsNow.half1Shots, MatchCountsNow.half2Shots);
  ShotSay(m.comment, object, 0);
  SideShots[SideOf(object)] = static_cast<int16_t>(SideShots[SideOf(object)] + 1);
  ShotOriginX = ballX;
  ShotOriginY = ballY;
  ShotFrame = static_cast<int16_t>(MatchFrameCounter);
  SetStrikeError(object, -1);
}

}  // namespace

// Turns the facing one unit of 256 the shorter way. From facing 250 toward 5, (5-250)&255 = 11 <
// 128, so the facing becomes 251. Exactly opposite (128 apart) turns the negative way.
void TurnOneStep(int object, int direction) {
  if (object < 0 || object >= MATCH_OBJECTS) return;
  MatchObject& o = MatchObjects[object];
  const int d = direction & 255;
  const int f = o.facing;
  if (f == d) return;
  o.facing = static_cast<uint8_t>((f + (((d - f) & 255) < 128 ? 1 : -1)) & 255);
}

// Sets the ball to the actor's whole-unit position, dropping the fractions.
void KeepBallAtActor() {
  ballX = static_cast<int16_t>(ActorFixedX / kOne);
  ballY = static_cast<int16_t>(ActorFixedY / kOne);
  ballFixedX = ballX * kOne;
  ballFixedY = ballY * kOne;
  PlaceBallMarker(BallHeight);
}

// Three predictions, each the position plus the velocity divided by 10000, 3000 and 750, so the
// last reaches furthest ahead.
void RefreshBallPrediction() {
  const int divisors[3] = {10000, 3000, 750};
  for (int i = 0; i < 3; ++i) {
    ballPredict[i][0] = static_cast<int16_t>(ballX + ballVelX / divisors[i]);
    ballPredict[i][1] = static_cast<int16_t>(ballY + ballVelY / divisors[i]);
  }
}

// Shared by shots and volleys. It frees the ball, sets both touch locks to kPlayingFrames, updates
// the speed before BallKicked, gives possession to his side, refreshes the prediction and plays
// the effect.
void LeaveBall(int object, int sfx) {
  MatchObject& o = MatchObjects[object];
  o.hasBall = 0;
  o.touchLock = kPlayingFrames;
  o.secondLock = kPlayingFrames;
  o.actionArg = 1;
  ballOutState = 0;
  UpdateBallSpeed();
  BallKicked(object);
  PossessionSide = static_cast<uint8_t>(SideOf(object));
  RefreshBallPrediction();
  CurrentMatchViews.sfxPlay(sfx);
}

bool BallInHands() { return keeperHolder != 0 || throwHolder != 0; }

// The reach is a square of ±9 on each axis, not a circle.
bool AtHisFeet(int object) {
  if (!IsPlayer(object)) return false;
  if (MatchObjects[object].hasBall != 0) return true;
  // The ball's contact flag lasts the frame he met it; a ball he met last
  // and that lies still at his feet is still his.
  return BallCarrier == object && !BallInHands() && BallHeight < kAtFeetHeight &&
         std::abs(ballX - ActorX) <= kAtFeetReach && std::abs(ballY - ActorY) <= kAtFeetReach;
}

// Records the shot at the ball's current place. ShotFrame keeps only the low 16 bits of the frame
// counter.
void NoteShot(int object) {
  MatchObject& o = MatchObjects[object];
  const int side = SideOf(object);
  o.shots = static_cast<int16_t>(o.shots + 1);
  ShotOriginX = ballX;
  ShotOriginY = ballY;
  ShotFrame = static_cast<int16_t>(MatchFrameCounter);
  SideShots[side] = static_cast<int16_t>(SideShots[side] + 1);
  LastShooter = static_cast<int16_t>(object);
}

// For players only. It also sets his side's LastScorerBySide entry (side & 1) to the shooter.
void RecordShotForKeeper(int object, int side) {
  if (!IsPlayer(object)) return;
  KeeperShotShooter = static_cast<int16_t>(object);
  LastScorerBySide[side & 1] = static_cast<uint8_t>(object);
  KeeperShotFlag = 1;
  UpdateBallSpeed();
  KeeperShotStrength = ballSpeed;
}

// Before the window, a holding member moves on and keeps the ball at his feet. Inside it, he
// strikes when actionArg is 0, the ball is at his feet and out of hands. Outside it, a ball in
// hands makes him give up.
void ShotFrameStep(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  const ShotMember& m = ShotOf(o.action);
  const int variant = o.actionArg2 & 1;
  const int start = m.window[variant][0], end = m.window[variant][1];
  const bool atFeet = AtHisFeet(object);
  if (m.hold && atFeet && o.motionFrame < start) {
    MovePlayer(object, 0, 1);
    KeepBallAtActor();
  }
  const bool inWindow = o.motionFrame >= start && o.motionFrame <= end;
  // actionArg stays 0 until LeaveBall sets it to 1, so each action strikes at most once.
  if (inWindow && o.actionArg == 0 && !BallInHands() && atFeet) {
    StrikeShot(object);
  } else if (!inWindow && BallInHands()) {
    SetPlayerAction(object, kGiveUp);
  }
}

// Turns one step per frame toward the target. When PlayMotion returns false, the frame ends there.
void Action_Shot(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  const ShotMember& m = ShotOf(o.action);
  TurnOneStep(object, GetDirection256(ActorX, ActorY, ShotTargetX, ShotTargetY));
  if (!PlayMotion(object, m.motion[o.actionArg2 & 1], o.actionArg + m.step, kGiveUp)) return;
  ShotFrameStep(object);
}

void VolleyFrameStep(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  const VolleyMember& m = VolleyOf(o.action);
  // Runs at runSpeed toward passX/passY until the strike, unless ReachDistance returns 0 or the
  // path is blocked.
  if (o.actionArg == 0 && ReachDistance(ActorX, ActorY, o.passX, o.passY, 1000) != 0 && PathBlocked(object) == 0)
    MoveInDirection(object, m.runSpeed, 8, GetDirection256(ActorX, ActorY, o.passX, o.passY));
  // Keeps the ball with him until the window opens.
  if (AtHisFeet(object) && o.motionFrame < m.window[0]) KeepBallAtActor();
  const bool inWindow = o.motionFrame >= m.window[0] && o.motionFrame <= m.window[1];
  // Strikes once, inside the window, with the ball no higher than heightLimit, out of hands, and
  // with ReachTest returning 0 for reach 20.
  if (o.actionArg == 0 && BallHeight <= m.heightLimit &&
      ReachTest(ActorX, ActorY, ballX, ballY, kVolleyReach, m.heightLimit + 1) == 0 && inWindow && !BallInHands())
    StrikeVolley(object);
}

// Only from nearer than 25 yards. Codes 46, 47, 48, 50 and 51 count, and 82 counts unless it goes
// to a team-mate.
bool HeaderAtGoal(int code, bool toTeamMate, int goalDistance) {
  if (goalDistance >= kHeaderShotReach) return false;
  switch (code) {
    case 46:  // aimed at the goal itself
    case 47:  // the power header at the shot's aim
    case 48:  // nodded down at it
    case 50:  // the overhead kick, at goal from this near
    case 51:  // the diving header
      return true;
    case 82: return !toTeamMate;  // the glancing header, unless it finds a team-mate
    default: return false;        // flicks on, headers back and the ball taken down
  }
}

// Counts a header as a shot for the records, the attacking-header tally and the keeper.
void CountHeaderShot(int object) {
  if (!IsPlayer(object)) return;
  const int side = SideOf(object);
  NoteShot(object);
  CountInHalf(period, MatchCountsNow.half1Shots, MatchCountsNow.half2Shots);
  ++MatchCountsNow.attackHeaderShots;
  RecordedShooter = static_cast<int16_t>(object);
  RecordShotForKeeper(object, side);
}

void Action_Volley(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  const VolleyMember& m = VolleyOf(o.action);
  // Turns toward the goal aim once, then up to twice more on agility rolls; agility 60 gives each
  // extra turn a 60% chance.
  const int aim = GoalTargetPoint(object, 1, SideOf(object));
  TurnOneStep(object, aim);
  for (int roll = 0; roll < 2; ++roll)
    if (GameRandom() % 100 < o.attr[SKILL_AGILITY]) TurnOneStep(object, aim);
  if (!PlayMotion(object, m.motion, o.actionArg + 1, kVolleyEnd)) return;
  // Before the strike the motion is held by a second PlayMotion call until actionArg2 reaches
  // waitUntil. If that call changed the action, the frame ends.
  if (o.actionArg == 0 && o.actionArg2 < m.waitUntil) {
    PlayMotion(object, m.motion, 1, kVolleyEnd);
    if (o.action != m.code) return;
    ++o.actionArg2;
  }
  VolleyFrameStep(object);
}

void Shots_Reset() {
  KeeperShotShooter = -1;
  KeeperShotFlag = 0;
  KeeperShotStrength = 0;
  LastShooter = -1;
}
REGISTER_RESET(RESET_MATCH_PLAY, Shots_Reset);
