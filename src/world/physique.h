// A player's physique: the draw of his physical-stats code, which the making
// of a new world and the youth intake both use.
#pragma once

#include <cstdint>

// Draws the physical-stats code, up to 250 times, until the player's
// physical stat 14 reaches base.
void AssignPlayerPhysicalStats(int16_t player, int32_t base);
