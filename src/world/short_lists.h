// The manager's short list of players he keeps an eye on, and the marked list
// of the player search screens. The short list goes into the saved game; the
// screens that fill both lists and sort them are the front end's
// (menus/screens/transfers/short_list.h).
#pragma once

#include <cstdint>

constexpr int SHORT_LIST_SIZE = 40;
constexpr int SHORT_LIST2_SIZE = 72;
constexpr int16_t SHORT_LIST_EMPTY = -1;
// The player sort keys the screens choose from (0-39).
constexpr int SORT_KEY_COUNT = 40;

// Player numbers, SHORT_LIST_EMPTY for an empty slot.
extern int16_t ShortList[SHORT_LIST_SIZE];
extern int16_t ShortList2[SHORT_LIST2_SIZE];
