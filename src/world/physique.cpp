// The draw of a player's physical stats (see physique.h).
#include "world/physique.h"

#include "engine/rand.h"
#include "world/players.h"
#include "world/playerstats.h"

// Each attempt draws a new code from a range that depends on the player's position; for example,
// with base 0, position 9 draws 175-249.
void AssignPlayerPhysicalStats(int16_t player, int32_t base) {
  for (int attempt = 0; attempt < NUM_STAT_CODES; ++attempt) {
    int32_t code;
    switch (Player_GetPosition(player)) {
      case 1: case 3: case 8: case 12: code = base + GameRandom() % 100 + 150; break;
      case 6: case 10: code = base + GameRandom() % 125; break;
      case 9: code = base + GameRandom() % 75 + 175; break;
      case 11: code = base + GameRandom() % 250 + 100; break;
      default:
        code = GameRandom() % 3 != 0 ? base + GameRandom() % 125 : base + GameRandom() % 250;
        break;
    }
    Player_SetPhysicalStats(player, code);
    // The first code whose stat 14 reaches base ends the draw; if every attempt falls short, the
    // last code drawn stays stored.
    if (Player_GetPhysicalStat(player, 14) >= base) return;
  }
}
