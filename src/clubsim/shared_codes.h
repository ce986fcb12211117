// Units and stat codes that several of the club simulation's modules use.
#pragma once

#include <cstdint>

// Money per unit of a player's stored wage.
constexpr int32_t WAGE_UNIT = 25;
// The last shirt of a squad: 1-11 start a match, 12-16 are its substitutes.
constexpr int16_t LAST_SHIRT = 16;
// Personality stats (Player_GetPersonalityStat).
constexpr int STAT_PATIENCE = 17;   // frustration and requests
constexpr int STAT_COMPOSURE = 18;  // keeps morale up, and a manager in his post
