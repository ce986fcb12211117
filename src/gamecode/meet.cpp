// Meeting a ball in the air.
#include "gamecode/meet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/rand.h"
#include "engine/reset.h"
#include "gamecode/actions.h"
#include "gamecode/activeplayers.h"
#include "gamecode/attackdir.h"
#include "gamecode/ball.h"
#include "gamecode/basicacts.h"
#include "gamecode/decisions.h"
#include "gamecode/kickexec.h"
#include "gamecode/matchcounts.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchstate.h"
#include "gamecode/movement.h"
#include "gamecode/passfind.h"
#include "gamecode/periodplay.h"
#include "gamecode/playshared.h"
#include "gamecode/playsteps.h"
#include "gamecode/teamops.h"

// MeetDistance starts at 10000, the same value as kNone, which marks that no meeting point has
// been found.
int16_t MeetFrame = 0, MeetDistance = 10000, MeetHeight = 0;
int16_t MeetPointX = 0, MeetPointY = 0;
int16_t KickMarker = 0;

namespace {

// Larger than any distance compared here, so the first real distance always beats it. Both
// OpponentDistance and PredictBallMeeting return it when nothing qualifies.
constexpr int kNone = 10000;
constexpr int kTakeReach = 9;  // a still ball this near (on both axes) is at his feet


// Callers pass the meeting frame as the step, so the chosen action knows when the ball arrives.
void Act(int object, int code, int step) {
  SetPlayerAction(object, code);
  MatchObjects[object].actionArg2 = static_cast<int16_t>(step);
}

// Succeeds about agility times in range. For example, agility 100 against range 400 gives roughly
// one chance in four.
bool AgilityRoll(const MatchObject& p, int range) {
  return GameRandom() % range < p.attr[SKILL_AGILITY];
}

// The nearest opponent on the pitch, measured along his own heading.
int OpponentDistance(int object) {
  const MatchObject& p = MatchObjects[object];
  const int other = 1 - SideOf(object);
  int best = kNone;
  for (int o = other * SIDE_OBJECTS; o < (other + 1) * SIDE_OBJECTS; ++o) {
    const MatchObject& q = MatchObjects[o];
    if (q.offPitch != 0) continue;
    // The facing is in 256ths of a turn. The gaps are weighted by sin and cos of the opponent's
    // heading, so at facing 0 the x gap counts for nothing.
    const double a = q.facing * kTwoPi / 256.0;
    const int d = std::abs(static_cast<int>(std::trunc(std::sin(a) * std::abs(q.x - p.x)))) +
                  std::abs(static_cast<int>(std::trunc(std::cos(a) * std::abs(q.y - p.y))));
    best = std::min(best, d);
  }
  return best;
}

// Between a header and a ball taken down: the header near the goal or with
// an opponent close, else the overhead kick (now and then, near the goal)
// or the chest.
void HeaderChoice(int object, int direction, int kind, int oppDist) {
  MatchObject& p = MatchObjects[object];
  // The header is taken when an opponent is within 160 or the goal within 200. Otherwise code 50
  // needs the goal under 400 and an agility roll, and code 79 is the fallback.
  if (oppDist < 160 || GoalDistance < 200) {
    ChooseHeader(object, direction, kind);
    return;
  }
  const int code = GoalDistance < 400 && AgilityRoll(p, 400) ? 50 : 79;
  Act(object, code, MeetFrame);
}

void SetReceptionPoint(int object) {
  MatchObjects[object].passX = MeetPointX;
  MatchObjects[object].passY = MeetPointY;
}

}  // namespace

void PredictBallMeeting(int frames, int x, int y, int object, int mode) {
  PredictedFlight flight = FlightFromBall();
  // A ball struck along the ground (or thrown) flies straight.
  if ((BallHeight == 0 && KickMarker == 0) || throwHolder != 0) flight.spinFrames = 0;
  // Heading 100 gives 100/20 + 16 = 21. A non-player reaches 16.
  const int reachHeight = (IsPlayer(object) ? MatchObjects[object].attr[SKILL_HEADING] : 0) / 20 + 16;
  // Ball directions 41-87 and 169-215 count as across the pitch. Mode 1 then tests closeness on x
  // (within 100, ball under 22) instead of on y (within 10).
  const bool across = (ballDirection > 40 && ballDirection < 88) || (ballDirection > 168 && ballDirection < 216);
  int best = kNone, maxHeight = 0, bounces = 0;
  MeetFrame = 0;
  MeetHeight = 0;
  for (int f = 0; f < frames; ++f) {
    if (StepFlight(flight)) ++bounces;
    const int h = static_cast<int>(flight.h / 65536);
    const int px = static_cast<int>(flight.x >> 16), py = static_cast<int>(flight.y >> 16);
    const int d = std::abs(x - px) + std::abs(y - py);
    bool take = false;
    if (mode == 0) {
      // Mode 0 stops once the ball stops coming closer or after its first bounce. The last frame
      // taken is therefore the closest reachable one.
      if (d >= best || bounces > 0) break;
      // The ball is taken when it is low while it has never risen above 16, or within 16 to reach
      // after it rose above 16, or within 12 to reach while it has stayed under 32. maxHeight only
      // records frames that were not taken.
      take = (h < 16 && maxHeight <= 16) || (h >= 16 && h <= reachHeight && maxHeight > 16) ||
             (h >= 12 && h <= reachHeight && maxHeight < 32);
      if (!take) maxHeight = std::max(maxHeight, h);
    } else {
      const bool counts = across ? std::abs(px - ActorX) < 100 && h < 22 : std::abs(py - ActorY) < 10;
      if (counts) {
        if (d >= best) break;
        take = true;
      }
    }
    if (take) {
      MeetFrame = static_cast<int16_t>(f);
      MeetHeight = static_cast<int16_t>(h);
      MeetPointX = static_cast<int16_t>(px);
      MeetPointY = static_cast<int16_t>(py);
      best = d;
    }
  }
  // MeetDistance stays 10000 when no frame qualified.
  MeetDistance = static_cast<int16_t>(best);
}

void ChaseBall(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& p = MatchObjects[object];
  // A ball on the ground, a slow ball below 16, or a still ball (direction 256) is not chased
  // here.
  if (BallHeight < 3 || (ballSpeed < 5 && BallHeight < 16) || ballDirection == 256) return;
  // The ball must be coming at him, within 32 of the reverse of his facing.
  if (DirectionDifference(ballDirection, (p.facing + 128) & 255) > 32) return;
  // His heading skill doubles as the number of frames to look ahead.
  PredictBallMeeting(p.attr[SKILL_HEADING], ActorX, ActorY, object, 0);
  if (MeetDistance == kNone || MeetHeight < 6) return;
  const int side = CurrentSide & 1;
  const int attack = GetAttackDirection(object, 1, side);
  const int G = GoalDistance;
  const int toPlayer = GetDirection256(MeetPointX, MeetPointY, p.x, p.y);
  const int oppDist = OpponentDistance(object);
  const int h = MeetHeight, f = MeetFrame, m = MeetDistance, s = ballSpeed;
  const int reachHeight = p.attr[SKILL_HEADING] / 20 + 16;
  // The distance limit falls as the ball speeds up. At speed 10 the meeting must lie under 60
  // away.
  if (h >= 12 && h <= 16 && f >= 21 && f <= 41 && m < 80 - 2 * s) {
    // Window 1: a headed lay-off, or a header away from goal.
    SetReceptionPoint(object);
    // With the goal within 256 only the reception point is set, and no action is chosen.
    if (G <= 256) return;
    const int mate = FindPassTargetFacing(object);
    if (IsPlayer(mate)) {
      MatchObject& t = MatchObjects[mate];
      PassPointX = t.x;
      PassPointY = t.y;
      t.passX = t.x;
      t.passY = t.y;
      Act(object, 86, f);
      PassReceiver = static_cast<int16_t>(mate);
      return;
    }
    HeaderChoice(object, attack, 1, oppDist);
  } else if (h >= 16 && h <= reachHeight && f >= 20 && f <= 38 && m < 160 - 2 * s) {
    // Windows 2 and 3: a high ball, far from goal or near it.
    SetReceptionPoint(object);
    HeaderChoice(object, attack, G > 400 ? 1 : 0, oppDist);
  } else if (h >= 10 && h <= 13 && f >= 15 && f <= 29 && m < 8) {
    SetPlayerAction(object, G < 400 && AgilityRoll(p, 400) ? 50 : 49);
  } else if (h >= 10 && h <= 13 && f >= 11 && f <= 20 && m < 12 &&
             GameRandom() % 100 > GetEffectiveSkill(object, p.attr[SKILL_INTELLIGENCE])) {
    SetPlayerAction(object, 99);
  } else if (h >= 5 && h <= 13 && f >= 8 && f <= 30 && m < 15 && keeperHolder == 0) {
    // Window 6: a volley near the goal, a ball laid off farther out.
    SetReceptionPoint(object);
    if (G >= 560) {
      SetPlayerAction(object, 88);
      return;
    }
    Shoot(object, 1);
    // The action depends on his speed: under 100 gives 80, 100-139 gives 83, otherwise 84. Near
    // goal (under 240) an agility roll replaces it with 51.
    Act(object, p.speed < 100 ? 80 : p.speed < 140 ? 83 : 84, f);
    if (G < 240 && AgilityRoll(p, 100)) Act(object, 51, f);
  } else if (h >= 6 && h <= 9 && f >= 14 && f <= 26 && m < 20) {
    SetReceptionPoint(object);
    const int facing = p.facing;
    // Chooses 115 when the direction from the meeting point to him lies up to half a turn past his
    // facing, allowing for the wrap at 256, and 114 otherwise.
    const bool ahead = (toPlayer > facing && toPlayer - facing < 128) || facing - toPlayer >= 128;
    SetPlayerAction(object, ahead ? 115 : 114);
  }
}

void ChooseHeader(int object, int direction, int kind) {
  if (!IsPlayer(object)) return;
  MatchObject& p = MatchObjects[object];
  const int e = DirectionDifference(direction & 255, p.facing);
  const int G = GoalDistance;
  ++MatchCountsNow.headerChoices;
  int code;
  // Kind 1 never shoots. It gives 50 or 87 when turned more than 96 away, 82 from 32 to 96, and 46
  // otherwise.
  if (kind == 1) {
    if (e > 96) code = AgilityRoll(p, 400) ? 50 : 87;
    else if (e >= 32) code = 82;
    else code = 46;
  } else if (e > 96) {
    code = G < 320 && AgilityRoll(p, 400) ? 50 : 87;
  } else if (e >= 20) {
    if (G < 320 && AgilityRoll(p, 400)) {
      code = 50;
    } else {
      Shoot(object, 0);
      code = 82;
    }
  } else if (G < 320 && AgilityRoll(p, 400)) {
    code = 50;
  } else {
    const int skill = p.attr[SKILL_HEADING];
    // A successful heading roll makes a headed shot. Code 48 needs a coin flip and the goal under
    // 160, and the counters record each outcome.
    if (RollSkill({.skill = skill}) < skill) {
      Shoot(object, 0);
      code = GameRandom() % 2 == 1 && G < 160 ? 48 : 47;
      ++MatchCountsNow.headerChoicesAtGoal;
      if (G < 160) ++MatchCountsNow.headerChoicesAtGoalNear;
      if (code == 48) ++MatchCountsNow.headerChoicesDown;
    } else {
      code = 46;
    }
  }
  // Uses MeetFrame, so PredictBallMeeting must have run for this ball first.
  Act(object, code, MeetFrame);
}

void TakeStillBall(int object) {
  if (!IsPlayer(object) || MatchState != STATE_OPEN_PLAY || ballOutState != 0) return;
  // Only a still ball on the ground, held by no keeper or thrower, can be taken, and only by his
  // side's active player.
  if (ballDirection != 256 || BallHeight != 0 || keeperHolder != 0 || throwHolder != 0) return;
  if (ActivePlayer[SideOf(object)] != object) return;
  MatchObject& p = MatchObjects[object];
  if (std::abs(ballX - ActorX) > kTakeReach || std::abs(ballY - ActorY) > kTakeReach) return;
  // Possession is fully recorded before NoteStillBallTake and OnBallDecision run, so both see him
  // as the carrier.
  BallAtFeet(object);
  p.hasBall = 1;
  BallCarrier = static_cast<int16_t>(object);
  PossessionSide = static_cast<uint8_t>(SideOf(object));
  NoteStillBallTake(object);
  OnBallDecision(object);
}

void MeetOffBall(int object) {
  TakeStillBall(object);
  // A player who has just taken the ball does not also chase it.
  if (!IsPlayer(object) || MatchObjects[object].hasBall != 0) return;
  ChaseBall(object);
}

void Meet_Reset() {
  MeetFrame = 0;
  MeetDistance = kNone;
  MeetHeight = 0;
  MeetPointX = MeetPointY = 0;
  KickMarker = 0;
}
REGISTER_RESET(RESET_MATCH_PLAY, Meet_Reset);
