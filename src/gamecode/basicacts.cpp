// The basic outfield action codes.
#include "gamecode/basicacts.h"

#include <cmath>
#include <cstdlib>

#include "engine/rand.h"
#include "gamecode/actions.h"
#include "gamecode/activeplayers.h"
#include "gamecode/ball.h"
#include "gamecode/balltouch.h"
#include "gamecode/decide.h"
#include "gamecode/decisions.h"
#include "gamecode/football.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchviews.h"
#include "gamecode/motion.h"
#include "gamecode/movement.h"
#include "gamecode/playshared.h"
#include "gamecode/playsteps.h"
#include "gamecode/effectqueue.h"

namespace {

// ReachTest returns 0 only while BallHeight is also under its limit, so this value leaves the
// answer to distance alone.
constexpr int kNoHeightLimit = 1000;  // a pure distance test



// One unit towards the direction, the shorter way (a half turn goes down).
void TurnOneUnit(MatchObject& o, int direction) {
  // The heading takes the target at once, while the facing moves one unit per call. A half turn
  // satisfies neither test, so it steps down. For example, facing 10 towards 200: 200 - 10 = 190
  // is not below 128, so the step is -1 and the facing becomes 9.
  const int d = direction & 255;
  const int f = o.facing;
  o.heading = static_cast<uint8_t>(d);
  if (f == d) return;
  const int step = ((d > f && d - f < 128) || (d < f && f - d > 128)) ? 1 : -1;
  o.facing = static_cast<uint8_t>((f + step) & 255);
  // Turning is cleared only when a step was taken; a player already facing the target returns
  // before this line.
  o.turning = 0;
}

// The callers treat 0 as having arrived at the target point and any other value as the distance
// still to go.
int TargetReach(const MatchObject& o) { return ReachDistance(ActorX, ActorY, o.targetX, o.targetY, kNoHeightLimit); }

// The side attacks towards larger y while it defends the low goal.

bool AcrossGoalMouth() { return ActorX > Pitch.goalPostMinX - 16 && ActorX < Pitch.goalPostMaxX + 16; }

// Sets the facing in one go, with no gradual turn and no change to the heading.
void Face(MatchObject& o, int x, int y) { o.facing = static_cast<uint8_t>(GetDirection256(ActorX, ActorY, x, y)); }

// A celebration run: the loop and the run; a running player is a mover.
void CelebrationRun(int object, int motion, int top) {
  // Each call adds one mover, so the count reflects the celebrants running this frame.
  LoopMotion(object, motion, 1, 0);
  MovePlayer(object, top, 1);
  ++MoversCount;
}

// The dribbling and running-with-the-ball commentary: which event the
// player's place asks for, 0 when none.
int DribbleEvent(int object, bool running) {
  // The line is the other side's defensive line; he is beyond it once he has passed it in his
  // attacking direction.
  const int side = SideOf(object);
  const bool up = AttacksUp(side);
  const int line = DefensiveLineY[1 - side];
  const bool beyond = up ? ActorY > line : ActorY < line;
  // Right and left as the side attacking towards larger y sees them.
  const bool right = up ? ActorX < Pitch.minX + (beyond ? 300 : 100) : ActorX > Pitch.maxX - (beyond ? 300 : 100);
  const bool left = up ? ActorX > Pitch.maxX - (beyond ? 300 : 100) : ActorX < Pitch.minX + (beyond ? 300 : 100);
  int event = 0;
  // Beyond the line the events are 206, 207 and 208 for right, left and middle. Short of it the
  // flanks give 209 and 210. In the middle, 211 is for 0-31 short of the area front within its
  // width, and 212 is for 0-31 short of halfway.
  if (beyond) event = right ? 206 : left ? 207 : 208;
  else if (right) event = 209;
  else if (left) event = 210;
  else {
    const int areaFront = up ? Pitch.penaltyAreaMaxY : Pitch.penaltyAreaMinY;
    const int shortOfArea = up ? areaFront - ActorY : ActorY - areaFront;
    const int shortOfHalfway = up ? Pitch.centreY - ActorY : ActorY - Pitch.centreY;
    if (ActorX > Pitch.penaltyAreaMinX && ActorX < Pitch.penaltyAreaMaxX && shortOfArea >= 0 && shortOfArea < 32)
      event = 211;
    else if (shortOfHalfway >= 0 && shortOfHalfway < 32)
      event = 212;
  }
  if (event == 0) return 0;
  // Running with the ball shifts the event by 49. For example, running through the middle beyond
  // the line gives 208 + 49 = 257.
  return running ? event + 49 : event;
}

void DribbleOrRun(int object, bool running) {
  MatchObject& o = MatchObjects[object];
  // The top speed is 190 when running and 140 when dribbling; the pace bonus is added on top.
  const int top = running ? 190 : 140;
  MovePlayer(object, top, 4);
  if (PlayMotion(object, running ? MOTION_ANF023 : MOTION_ANF021, 1, running ? 15 : 4) == 0) o.frame = 31;
  // He gains up to 4 (running) or 3 (dribbling) each frame until he reaches the limit. A passed
  // agility roll adds 5 or 2 more, clipped to the limit. For example, pace 80 when running gives a
  // limit of 20 + 190 = 210.
  const int limit = o.attr[SKILL_PACE] / 4 + top;
  for (int i = 0; i < (running ? 4 : 3) && o.speed < limit; ++i) ++o.speed;
  if (RollSkill({.skill = o.attr[SKILL_AGILITY]}) < o.attr[SKILL_AGILITY]) {
    o.speed = static_cast<int16_t>(o.speed + (running ? 5 : 2));
    if (o.speed > limit) o.speed = static_cast<int16_t>(limit);
  }
  // At most one line per spell, marked in actionArg, and only while DribbleCommentCounter is 0;
  // raising it keeps this code quiet for other dribblers as well.
  if (o.actionArg == 0 && DribbleCommentCounter == 0) {
    const int event = DribbleEvent(object, running);
    if (event != 0) {
      Say(event, object);
      ++DribbleCommentCounter;
      ++o.actionArg;
    }
  }
}

// turnFrame is where he stops standing and kicks off in the new direction; resumeFrame is the
// frame set when the clip ends; comment 0 means no line.
struct TurnMember {
  int motion, turnFrame, resumeFrame, comment;
};
// 7-10, then 11-13: the first three turned the other way (mirrored clips).
constexpr TurnMember kTurns[7] = {
    {MOTION_ANF027, 8, 0, 0},       {MOTION_ANF027B, 17, 22, 0},  {MOTION_ANF027C, 37, 0, 304},
    {MOTION_ANF027D, 32, 8, 305},   {MOTION_ANF027R, 8, 0, 0},    {MOTION_ANF027BR, 17, 22, 0},
    {MOTION_ANF027CR, 37, 0, 304},
};

// The distance is across from the centre line plus along to the end line he attacks;
// Action_LookForPass compares it with 1600.
int GoalDistanceOf(int side) {
  const int goalY = AttacksUp(side) ? Pitch.maxY : Pitch.minY;
  return std::abs(ActorX - Pitch.centreX) + std::abs(ActorY - goalY);
}

}  // namespace

int RollSkill(SkillRollArgs roll) {
  // GivesZero needs both from and skill above 0; Draws needs only a skill of 0 or more. For
  // example, skill 0 with Draws draws rand % 1 = 0 and returns the full 100.
  const bool draws = roll.zero == ZeroSkill::Draws ? roll.skill >= 0 : roll.from > 0 && roll.skill > 0;
  if (!draws) return 0;
  return roll.from - GameRandom() % (roll.skill + 1);
}

int GetEffectiveSkill(int object, int value) {
  // A non-player, or a player not found in his side's slots, keeps the value unchanged.
  if (object < 0 || object >= MATCH_PLAYERS) return value;
  const int side = SideOf(object);
  for (int place = 0; place < TACTICS_SLOTS; ++place) {
    if (SideSlots[side][place] != object) continue;
    const uint8_t* slot = Football_GetTeamFormation(static_cast<int16_t>(side)) + place * TACTICS_SLOT_SIZE;
    // The across value is read as a little-endian 16-bit field of the formation slot. For example,
    // a value of 60 on the wrong flank becomes 60 / 3 + 1 = 21.
    const int across = static_cast<int16_t>(slot[TACTICS_SLOT_X] | slot[TACTICS_SLOT_X + 1] << 8);
    const MatchObject& o = MatchObjects[object];
    if ((across < 4 && o.attr[SKILL_LEFT_SIDE] != 1) || (across > 11 && o.attr[SKILL_RIGHT_SIDE] != 1))
      return value / 3 + 1;
    return value;
  }
  return value;
}

void TurnKick(int direction, int attribute, int object) {
  if (object < 0 || object >= MATCH_PLAYERS) return;
  // A higher attribute gives a softer touch. For example, attribute 60 and direction 0 give m =
  // 60, so velX = 0 and velY = -60 × 4096 = -245760.
  const double a = (direction & 255) * kTwoPi / 256.0;
  const int m = 90 - attribute / 2;
  ballVelX = static_cast<int32_t>(std::trunc(m * std::sin(a))) * 4096;
  ballVelY = -static_cast<int32_t>(std::trunc(m * std::cos(a))) * 4096;
  ballVelHeight = 20480;
  MatchObjects[object].touchLock = 16;
  // Setting actionArg to 1 makes Action_TurnWithBall kick only once per turn.
  MatchObjects[object].actionArg = 1;
  BallKicked(object);
}

int ReachTest(int actorX, int actorY, int x, int y, int reach, int heightLimit) {
  const double e = GetDirection256(actorX, actorY, x, y) * kTwoPi / 256.0;
  const int distance = std::abs(static_cast<int>(std::trunc(std::sin(e) * (x - actorX)))) +
                       std::abs(static_cast<int>(std::trunc(std::cos(e) * (y - actorY))));
  if (distance <= reach && BallHeight < heightLimit) return 0;
  // Adding 1 means a zero distance with the ball too high still reads as out of reach, so 0 always
  // means reached.
  return distance + 1;
}

void Action_Standing(int object) {
  MatchObject& o = MatchObjects[object];
  o.speed = 0;
  // The player in slot 0 of his side's slots is handed to the keeper's action unless MatchState is
  // 22.
  if (SideSlots[SideOf(object)][0] == object && MatchState != 22) {
    o.action = 122;  // the goalkeeper's own stand
    return;
  }
  if (TargetReach(o) != 0) {
    SetPlayerAction(object, 3);
    return;
  }
  // In open play his side's active player goes for the ball: the choice of
  // the active player keeps a player it already chose, so one left standing
  // here would never move again, and a still ball nobody fetches stalls play.
  if (MatchState == STATE_OPEN_PLAY && ActivePlayer[SideOf(object)] == object) {
    SetPlayerAction(object, 4);
    return;
  }
  // He turns only when he is more than 40 off the short way. For example, facing 10 and wanting
  // 200: apart is 190 and the short way 66, so he steps one unit.
  const int apart = std::abs(o.facing - o.wantedFacing);
  const int shortWay = apart > 128 ? 256 - apart : apart;
  if (apart >= 16 && apart <= 240 && shortWay > 40) TurnOneUnit(o, o.wantedFacing);
  LoopMotion(object, MOTION_ANF001, 1, 0);
}

void Action_RunToTarget(int object) {
  MatchObject& o = MatchObjects[object];
  // Arriving switches to standing. Any other distance is used below to pick backing off, running
  // or slowing.
  const int d = TargetReach(o);
  if (d == 0) {
    SetPlayerAction(object, 0);
    return;
  }
  ++MoversCount;
  const int a = GetDirection256(ActorX, ActorY, o.targetX, o.targetY);
  const int b = (a + 128) & 255;
  const int away = std::abs(o.facing - b);
  // The backing-off case applies when the target lies within 8 units of straight behind him and
  // less than 125 away.
  if ((away < 8 || away > 248) && d < 125) {
    // Close behind him: he backs off, still facing away.
    o.facing = static_cast<uint8_t>(b);
    LoopMotion(object, MOTION_ANF025, 1, 0);
    MoveInDirection(object, 100, 1, a);
    return;
  }
  TurnOneUnit(o, a);
  if (d > 100) {
    // A player already at speed 64 or more has the clip moved on to at least frame 0, or frame 31
    // in the slow branch.
    if (o.speed >= 64 && o.frame < 0) o.frame = 0;
    LoopMotion(object, MOTION_ANF021, 1, 0);
    MovePlayer(object, 140, 1);
  } else {
    if (o.speed >= 64 && o.frame < 31) o.frame = 31;
    LoopMotion(object, MOTION_ANF019, 1, 31);
    // Over the last 30 units he slows to a stop at the target.
    MovePlayer(object, d > 30 ? 64 : (d * 100 / 30) * 64 / 100, 1);
  }
}

void Action_OpenPlay(int object) {
  MatchObject& o = MatchObjects[object];
  // With the ball held by a keeper or thrower, during a foul, or in any state past offside, he
  // only runs to his target point.
  if (keeperHolder != 0 || throwHolder != 0 || MatchState == STATE_FOUL || MatchState > STATE_OFFSIDE) {
    Action_RunToTarget(object);
    return;
  }
  // His speed rises by up to 5 each frame until it reaches his pace.
  for (int i = 0; i < 5 && o.speed < o.attr[SKILL_PACE]; ++i) ++o.speed;
  ++o.openPlayFrames;
  const int side = SideOf(object);
  // The on-ball decision also covers a player still locked out of touching the ball while his own
  // side keeps possession.
  if (o.hasBall != 0 || (o.touchLock > 0 && PossessionSide == side)) {
    OnBallDecision(object);
    return;
  }
  OffBallMovement(object);
  // OffBallMovement may change his action; the chase below runs only if he is still in action 4.
  if (o.action != 4) return;
  // Where the ball will be shortly.
  const int lookX = ballPredict[0][0], lookY = ballPredict[0][1];
  if (PossessionSide == side) {
    RunToPoint(object, lookX, lookY);
    return;
  }
  const int m = ActivePlayer[1 - side];  // the other side's man nearest the ball
  // A missing man counts as 32767 away, so he just runs to the predicted point.
  const int mDistance = m >= 0 && m < MATCH_PLAYERS ? MatchObjects[m].ballDistance : 32767;
  // He challenges only when that man is within 32 of the ball, or within 9 while ballDirection is
  // 256; pressingFrames counts the frames spent doing so.
  if (mDistance > 32 || (ballDirection == 256 && mDistance > 9)) {
    RunToPoint(object, lookX, lookY);
  } else {
    ChallengeDecision(object);
    ++o.pressingFrames;
  }
}

void Action_LookForPass(int object) {
  MatchObject& o = MatchObjects[object];
  const int side = SideOf(object);
  o.turnFacing = static_cast<int16_t>(GoalTargetPoint(object, 0, side));
  // actionArg2 counts his frames in this action and steers the choices further down.
  ++o.actionArg2;
  if (o.hasBall == 0) {
    SetPlayerAction(object, 3);
    return;
  }
  if (PlayMotion(object, MOTION_ANF029, 5, 4) == 0) return;
  if (o.motionFrame > 30) BallAtFeet(object);
  if (o.motionFrame <= 50) return;
  o.frame = static_cast<int16_t>(o.frame - 5);  // hold the pose
  // The four pass kinds are tried in order, and the first one played ends the frame.
  for (int kind = 0; kind < 4; ++kind)
    if (PlayPassOption(object, kind) != 0) return;
  const bool blocked = PathBlocked(object) != 0;
  // A free path is given 50 frames; once he faces his aim he goes to action 111 at frame 50.
  if (!blocked && o.actionArg2 <= 50) {
    // His way is free: he turns to where he means to go and trots on.
    TurnTowards(object, o.turnFacing);
    if (o.facing == (o.turnFacing & 255)) {
      SetPlayerAction(object, 111);
      o.frame = 50;
    }
    return;
  }
  // After 200 frames he clears towards his aim. Far from goal (over 1600) with position below 5,
  // he clears the way he already faces. Otherwise an intelligence roll against his effective
  // intelligence decides between dribbling and clearing.
  if (o.actionArg2 > 200) {
    Say(0, object);
    ClearBall(object, o.turnFacing);
  } else if (GoalDistanceOf(side) > 1600 && o.attr[SKILL_POSITION] < 5) {
    Say(1, object);
    ClearBall(object, o.facing);
  } else if (RollSkill({.skill = o.attr[SKILL_INTELLIGENCE]}) < GetEffectiveSkill(object, o.attr[SKILL_INTELLIGENCE])) {
    DribbleDecision(object);
  } else {
    Say(0, object);
    ClearBall(object, o.turnFacing);
  }
}

void Action_OnTheBall(int object) {
  MatchObject& o = MatchObjects[object];
  o.turnFacing = static_cast<int16_t>(GoalTargetPoint(object, 0, SideOf(object)));
  // Losing the ball sends him back to running to his target point, as in Action_LookForPass.
  if (o.hasBall == 0) {
    SetPlayerAction(object, 3);
    return;
  }
  if (PlayMotion(object, MOTION_ANF028, 5, 5) == 0) {
    o.frame = 50;
    return;
  }
  if (o.motionFrame >= 26) BallAtFeet(object);
}

void Action_TurnWithBall(int object) {
  MatchObject& o = MatchObjects[object];
  const int code = o.action;
  // Codes 7-13 map to kTurns entries 0-6. For example, code 8 uses entry 1, which kicks from frame
  // 17 and resumes at frame 22.
  if (code < 7 || code > 13) return;
  const TurnMember& member = kTurns[code - 7];
  // actionArg2 makes the turn's line play only once.
  if (member.comment != 0 && o.actionArg2 == 0) {
    Say(member.comment, object);
    o.actionArg2 = 1;
  }
  // When the clip ends, the facing snaps to the turn direction.
  if (PlayMotion(object, member.motion, 2, 4) == 0) {
    o.frame = static_cast<int16_t>(member.resumeFrame);
    o.facing = static_cast<uint8_t>(o.turnFacing & 255);
    return;
  }
  // Before the turn frame he stands with the ball at his feet. From that frame he moves off at 100
  // and plays the ball once.
  if (o.frame < member.turnFrame) {
    MovePlayer(object, 0, 2);
    if (o.hasBall != 0) BallAtFeet(object);
  } else {
    MoveInDirection(object, 100, 2, o.turnFacing);
    if (o.actionArg == 0 && o.hasBall != 0) TurnKick(o.turnFacing, o.attr[SKILL_DRIBBLING], object);
  }
}

void Action_Dribble(int object) { DribbleOrRun(object, false); }
void Action_RunWithBall(int object) { DribbleOrRun(object, true); }

void Action_Stumble(int object) { PlayMotion(object, MOTION_ANF102, 1, 4); }

void Action_JumpTackle(int object) {
  MatchObject& o = MatchObjects[object];
  MovePlayer(object, 180, 1);
  // With a chance of his agility in 100, the clip steps 2 frames this time instead of 1.
  const int step = GameRandom() % 100 < o.attr[SKILL_AGILITY] ? 2 : 1;
  if (PlayMotion(object, MOTION_ANF094, step, 4) == 0) o.frame = 31;
}

void Action_FallAndGetUp(int object) {
  MatchObject& o = MatchObjects[object];
  // He leaves one mark where he lands, as a diver does.
  if (o.actionArg == 0) {
    o.actionArg = 1;
    EffectQueue_Add(o.x, o.y, 1.0f, o.facing, GROUND_EFFECT_BODY);
  }
  PlayMotion(object, MOTION_ANF103, 1, 4);
  MovePlayer(object, 0, 2);
}

void Action_StumbleForward(int object) { PlayMotion(object, MOTION_ANF098, 1, 4); }

void Action_TrotAfterClearance(int object) {
  MatchObject& o = MatchObjects[object];
  // The counter is raised before the test, so he runs to his target on the 51st frame.
  if (++o.actionCounter > 50) {
    SetPlayerAction(object, 3);
    return;
  }
  PlayMotion(object, MOTION_ANF029, 5, 4);
}

void Action_SideStep(int object) {
  MatchObject& o = MatchObjects[object];
  // Action 112 turns down one unit a frame and 113 turns up, whichever way is shorter, until he
  // faces turnFacing.
  const int step = o.action == 112 ? -1 : 1;
  BallAtFeet(object);
  if (PlayMotion(object, MOTION_ANF031, 1, 5) == 0) o.frame = 50;
  if (o.facing != (o.turnFacing & 255)) {
    o.facing = static_cast<uint8_t>((o.facing + step) & 255);
    o.turning = 0;
  }
}

void Action_JoinCelebration(int object) {
  // With no valid scorer nobody joins.
  if (GoalScorer < 0 || GoalScorer >= MATCH_PLAYERS) return;
  MatchObject& o = MatchObjects[object];
  const MatchObject& scorer = MatchObjects[GoalScorer];
  // A scorer beyond either end line while this player stands across the goal mouth is first met by
  // running sideways past the nearer post.
  if (AcrossGoalMouth() && (scorer.y < Pitch.minY || scorer.y > Pitch.maxY)) {
    // Out of the goal mouth first, sideways.
    Face(o, scorer.x < Pitch.centreX ? Pitch.goalPostMinX - 16 : Pitch.goalPostMaxX + 16, ActorY);
    CelebrationRun(object, MOTION_ANF023, 190);
    return;
  }
  // The reach shrinks by 2 for each place in the side, so the team-mates stop at different
  // distances. For example, the fourth object of a side stops within 42.
  const int reach = 48 - 2 * (object % SIDE_OBJECTS);
  const int t = ReachTest(ActorX, ActorY, scorer.x, scorer.y, reach, kNoHeightLimit);
  // On arriving he starts celebrating (69) with variant 0 or 1.
  if (t == 0) {
    SetPlayerAction(object, 69);
    o.actionArg2 = static_cast<int16_t>(GameRandom() % 2);
    return;
  }
  Face(o, scorer.x, scorer.y);
  CelebrationRun(object, t > 200 ? MOTION_ANF021 : MOTION_ANF141C, 140);
}

void Action_Celebrate(int object) {
  MatchObject& o = MatchObjects[object];
  // The camera stays on the scorer except in STATE_GOAL.
  if (MatchState != STATE_GOAL) focusObject = static_cast<uint8_t>(GoalScorer);
  const int variant = o.actionArg2;
  const bool low = ActorX < Pitch.centreX;
  // The spot lies 20 inside the end line nearer him, and its x depends on the variant and on which
  // half he stands in.
  const int spotY = ActorY < Pitch.centreY ? Pitch.minY + 20 : Pitch.maxY - 20;
  int spotX = Pitch.centreX;
  switch (variant) {
    case 2:
    case 4: spotX = low ? Pitch.centreX - 160 : Pitch.centreX + 160; break;
    case 6: spotX = low ? Pitch.minX + 50 : Pitch.maxX - 50; break;
    case 3:
    case 5: spotX = low ? Pitch.minX + 80 : Pitch.maxX - 80; break;
    default: break;
  }
  // Variants 0 and 1, and any outside 2-6, only play a clip. The others first run to their spot,
  // using actionArg 0 while on the way.
  if (variant < 2 || variant > 6) {
    PlayMotion(object, variant == 0 ? MOTION_ANF141 : MOTION_ANF141B, 1, 0);
  } else if (o.actionArg == 0) {
    if ((variant == 2 || variant == 4) && AcrossGoalMouth()) {
      Face(o, spotX < Pitch.centreX ? Pitch.goalPostMinX - 16 : Pitch.goalPostMaxX + 16, ActorY);
      CelebrationRun(object, MOTION_ANF023, 190);
    } else if (ReachDistance(ActorX, ActorY, spotX, spotY, kNoHeightLimit) != 0) {
      Face(o, spotX, spotY);
      CelebrationRun(object, MOTION_ANF023, 190);
    } else {
      o.speed = 0;
      ++o.actionArg;
      // Arriving stops him and moves him on with a line: 267 for 2, 268 for 4, 269 for 6, and 270
      // for 3 and 5.
      Say(variant == 2 ? 267 : variant == 4 ? 268 : variant == 6 ? 269 : 270, object);
    }
  } else {
    int motion = MOTION_ANF141H, runOnBelow = 120, backAbove = 370;
    // During the clip he walks forward while the frame is below runOnBelow and backs away once it
    // is past backAbove. Variant 4 never backs away.
    if (variant == 2) motion = MOTION_ANF141D, runOnBelow = 50, backAbove = 200;
    else if (variant == 4) motion = MOTION_ANF141F, runOnBelow = 0, backAbove = 1 << 30;
    else if (variant == 6) motion = MOTION_ANF141G, runOnBelow = 0, backAbove = 280;
    if (PlayMotion(object, motion, 1, 0) != 0) {
      if (o.frame < runOnBelow) {
        MovePlayer(object, 64, 1);
        ++MoversCount;
      } else if (o.frame > backAbove) {
        MoveInDirection(object, 64, 1, (o.facing + 128) & 255);
        ++MoversCount;
      }
    }
  }
  // The scorer whose celebration is over runs back unless he is on the centre spot.
  if (o.action == 0 && object == GoalScorer &&
      ReachDistance(ActorX, ActorY, Pitch.centreX, Pitch.centreY, kNoHeightLimit) != 0)
    CelebrationRun(object, MOTION_ANF021, 140);
}
