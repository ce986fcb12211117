// The free-lane search.
#include "gamecode/freelane.h"

#include <cmath>
#include <cstdlib>

#include "gamecode/activeplayers.h"
#include "gamecode/football.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchstate.h"
#include "gamecode/movement.h"
#include "gamecode/passfind.h"
#include "gamecode/playshared.h"

namespace {

constexpr int kFarAway = 10000;
constexpr int kLookAhead = 37;
constexpr int kStandingClose = 75;
constexpr int kAttempts = 15;


bool OffThePitch(int x, int y) { return x > 1436 || x < 156 || y > 2042 || y < 122; }

}  // namespace

// Tries up to 15 directions and returns the first one no opponent blocks, or -1 if all are
// blocked. Each failure swings alternately left and right by a growing step, so the offsets from
// the asked direction run 0, -16, +16, -32, +32 and so on.
int FindFreeLane(int object, int direction, int range) {
  if (object < 0 || object >= MATCH_PLAYERS) return -1;
  MatchObject& p = MatchObjects[object];
  const int other = 1 - object / SIDE_OBJECTS;
  const int keeper = SideSlots[other][0];
  int distance[SIDE_OBJECTS], bearing[SIDE_OBJECTS];
  int d = direction & 255;
  for (int i = 0; i < SIDE_OBJECTS; ++i) {
    const int o = other * SIDE_OBJECTS + i;
    const MatchObject& opponent = MatchObjects[o];
    // An opponent off the pitch gets a distance beyond any range, so it never blocks.
    if (opponent.offPitch != 0) {
      distance[i] = kFarAway;
      bearing[i] = 0;
      continue;
    }
    distance[i] = std::abs(p.x - opponent.x) + std::abs(p.y - opponent.y);
    bearing[i] = GetDirection256(p.x, p.y, opponent.x, opponent.y);
    // Adding the range puts any opponent not on the player's own spot out of range, so runners
    // going the same way almost never block.
    if (DirectionDifference(opponent.heading, d) <= 32) {
      distance[i] += range;  // running the same way
    } else if (distance[i] > kStandingClose) {
      // An opponent farther off is judged by the point 37 ahead along his facing, where he is
      // about to be.
      const int x = opponent.x + Across(opponent.facing, kLookAhead);
      const int y = opponent.y + Along(opponent.facing, kLookAhead);
      distance[i] = std::abs(p.x - x) + std::abs(p.y - y);
      bearing[i] = GetDirection256(p.x, p.y, x, y);
    }
    // The goalkeeper's distance is multiplied by ten, so he blocks only when very close.
    if (o == keeper) distance[i] *= 10;
  }
  const int control = SheetSkill(p, 12);
  int diff = DirectionDifference(d, p.facing);
  for (int n = 1; n <= kAttempts; ++n) {
    // A lane whose midpoint is off the pitch counts as blocked before any opponent is checked.
    int blocked = OffThePitch(p.x + Across(d, range / 2), p.y + Along(d, range / 2)) ? 1 : 0;
    for (int i = 0; i < SIDE_OBJECTS; ++i) {
      if (distance[i] > range) continue;
      if (blocked != 0) break;
      // w is how near in angle an opponent must be to block. For example, no turn, control 40,
      // range 200 and an opponent at 75 give 0 + 50 - 20 + 40 = 70.
      int w = diff / 5 + 50 - control / 2 + (range - (distance[i] - kStandingClose)) / 5;
      if (p.speed >= 140) w /= 2;
      if (AttackRole(p) != 0) w /= 2;
      if (p.goals == 2) w /= 2;
      if (w < 0) w = 0;
      if (DirectionDifference(bearing[i], d) < w) ++blocked;
    }
    if (blocked == 0) return d;
    d = (d + ((n & 1) != 0 ? -16 * n : 16 * n)) & 255;
    diff = DirectionDifference(d, p.facing);
  }
  return -1;
}
