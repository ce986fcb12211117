// A club's place in its division as the screens write it: an ordinal number
// in the menus' number style ("1st", "2nd", ...).
#pragma once

#include <cstdint>

// The club's place in the division as an ordinal (a static buffer); the draw
// attributes' number type is put back as it was. A club not in the division
// stops the program.
const char* GNW_GetLeaguePosTextForTeam(int16_t club, int16_t division);
