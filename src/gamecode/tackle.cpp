/*
 * Settles a challenge between the ball carrier and a tackler. A roll against the carrier's sheet
 * value 3, over a range set by his value 12 against the tackler's value 9, decides whether he
 * rides it or loses the ball. Either outcome puts both into follow-up actions and sets their
 * actionArg, so later calls for the pair return 1 until it is cleared. Losing the ball to a tackle
 * action may also knock the carrier: two skills cut, fatigue raised, sometimes an injury. The
 * match reset zeroes the tallies and injury counts.
 */
#include "gamecode/tackle.h"

#include <algorithm>
#include <cstring>

#include "engine/rand.h"
#include "engine/reset.h"
#include "gamecode/actions.h"
#include "gamecode/balltouch.h"
#include "gamecode/basicacts.h"
#include "gamecode/football.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchviews.h"
#include "gamecode/movement.h"
#include "gamecode/playshared.h"
#include "gamecode/playsteps.h"

DuelCounts DuelTallies[MATCH_PLAYERS] = {};
int16_t SideInjuryCount[2] = {};

namespace {

constexpr int kActionStumble = 33;
constexpr int kActionFall = 73;
constexpr int kActionRidesTackle = 37;
constexpr int kActionSlide = 116;
constexpr int kInjuryLimit = 4;
constexpr int kTackleSound = 11;


// The carrier loses the ball: he stumbles on when the tackle came from
// behind him (facings within a quarter turn), else he goes down.
void LoseBall(int carrier, int tackler) {
  MatchObject& c = MatchObjects[carrier];
  // The difference wraps to 0-255. For example, tackler facing 10 and carrier facing 250 gives 16,
  // within a quarter turn, so he stumbles.
  const int apart = (MatchObjects[tackler].facing - c.facing) & 255;
  SetPlayerAction(carrier, apart < 64 || apart > 192 ? kActionStumble : kActionFall);
  c.actionArg = 1;
  MatchObjects[tackler].actionArg = 1;
  c.hasBall = 0;
  c.touchLock = 16;
}

// The carrier rides the tackle and takes the ball on along his facing.
void GetPast(int carrier, int tackler, int a, bool slideRoll) {
  MatchObject& c = MatchObjects[carrier];
  ++DuelTallies[carrier].dribblesPast;
  SetPlayerAction(carrier, kActionRidesTackle);
  c.actionArg = 1;
  MatchObjects[tackler].actionArg = 1;
  CurrentMatchViews.sayComment(13, 0, carrier / SIDE_OBJECTS, carrier, tackler, 0);
  // With the ball neither held nor within 5, he rides the tackle but no ball is kicked.
  if (c.hasBall == 0 && c.ballDistance > 5) return;
  // A higher value a gives a shorter push: a=60 gives length 100.
  PolarToOffset(c.facing, 130 - a / 2, 256);
  ballVelX = OffsetX * 4096;
  ballVelY = -OffsetY * 4096;
  ballVelHeight = 20480;
  c.touchLock = 32;
  c.actionArg = 1;
  BallTouch(carrier);
  // On a successful roll against a, the tackler's touch lock is set to 16.
  const bool roll = slideRoll ? GameRandom() % 200 < a : RollSkill({.skill = a, .from = 200, .zero = ZeroSkill::Draws}) < a;
  if (roll) MatchObjects[tackler].touchLock = 16;
}

void Knock(int carrier, bool slide) {
  MatchObject& c = MatchObjects[carrier];
  // A slide lowers the carrier's threshold by 25, so knocks come more often; a roll at or below
  // the threshold means no knock.
  if (GameRandom() % 100 <= Sheet(carrier, 4) - 25 * slide) return;
  // The injury chance is 10 in 20 after a slide and 10 in 50 otherwise, with none once the side
  // has four.
  const int q = slide ? GameRandom() % 20 : GameRandom() % 50;
  const int side = carrier / SIDE_OBJECTS;
  if (q < 10 && SideInjuryCount[side] < kInjuryLimit) {
    c.injury = 1;
    ++SideInjuryCount[side];
    CurrentMatchViews.sayComment(14, 0, side, carrier, -1, 0);
  }
  // For example, m=114 cuts a skill of 80 to 70 (never below 10), raises fatigue by 14% (capped at
  // 127) and adds 7 to knocks.
  const int m = GameRandom() % 10 + 100 + 10 * slide;
  for (int k : {0, 1}) {
    uint8_t& skill = SheetSkill(c, k);
    skill = static_cast<uint8_t>(std::max(10, skill * 100 / m));
  }
  c.fatigue = static_cast<int8_t>(std::min(127, c.fatigue * m / 100));
  DuelTallies[carrier].knocks = static_cast<int16_t>(DuelTallies[carrier].knocks + (m - 100) / 2);
}

}  // namespace

int RideRollRange(int dribbling, int tackling) {
  // Equal skills roll 0-100; each point of the dribbler's lead narrows the
  // roll by one, each point of the tackler's widens it by one.
  return std::max(1, 101 - (dribbling - tackling));
}

int ResolveTackle(int carrier, int tackler) {
  // Objects that are not players, or the same object twice, count as ridden.
  if (!IsPlayer(carrier) || !IsPlayer(tackler) || carrier == tackler) return 1;
  MatchObject& c = MatchObjects[carrier];
  MatchObject& t = MatchObjects[tackler];
  if (c.actionArg != 0 || t.actionArg != 0) return 1;
  const bool slide = t.action == kActionSlide;
  const int a = Sheet(carrier, 12), b = Sheet(tackler, 9), r = Sheet(carrier, 3);
  // For example, a=70 and b=50 give range 81, so r=40 rides with a chance of 40 in 81.
  const bool past = static_cast<int>(GameRandom() % RideRollRange(a, b)) < r;
  if (c.action >= 7 && c.action <= 13 && (a < b || past)) t.touchLock = 16;
  // Only these tackle actions can knock the carrier; a slide is never ridden, even when past is
  // true.
  if (t.action == 56 || t.action == 88 || t.action == kActionSlide) {
    if (past && !slide) {
      GetPast(carrier, tackler, a, true);
      return 1;
    }
    LoseBall(carrier, tackler);
    Knock(carrier, slide);
    CurrentMatchViews.sfxPlay(kTackleSound);
    return 0;
  }
  if (past) {
    GetPast(carrier, tackler, a, false);
    return 1;
  }
  LoseBall(carrier, tackler);
  return 0;
}

void Tackle_Reset() {
  std::memset(DuelTallies, 0, sizeof DuelTallies);
  SideInjuryCount[0] = SideInjuryCount[1] = 0;
}
REGISTER_RESET(RESET_MATCH_PLAY, Tackle_Reset);
