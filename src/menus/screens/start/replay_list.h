// The front end's list of saved replays (MenuOption 55): the ten slot rows
// under the screen header, a click on a row plays that slot back. The rows,
// their texts and the clicks are the saved replays' own (generic/replayfile.h).
#pragma once

#include "menus/system/menu_interpreter.h"

extern const MenuItem ReplaySlotScreen[];
