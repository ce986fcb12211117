// The saved replays' list screen (see replay_list.h).
#include "menus/screens/start/replay_list.h"

#include "generic/replayfile.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_primitives.h"

// This table follows the same layout as the save screen's: the screen header, the title, and then
// the back click region at 570,440, which calls ReplayLoadBack. Next come REPLAY_SLOTS repetitions
// of ReplayListRow spaced 36 apart. The "<" button drawn on that same square gives the region its
// picture, and the end item carries DefaultBackHandler.
const MenuItem ReplaySlotScreen[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(ReplaySlotScreen_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_STRING, 320, 36, ALIGN_CENTRED, 0, MenuArg("Replays"), {}},
    {MI_CLICK_REGION, 570, 440, 40, 40, MenuArg(-1), MenuArg(ReplayLoadBack)},  // "Back Menu"
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_SUBTABLE, 0, 0, REPLAY_SLOTS, 36, MenuArg(static_cast<const void*>(ReplayListRow)), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_FILL_COLOUR, 0, 0, 0, 0, MenuArg(0x10A2), {}},
    {MI_STRING_BUTTON, 570, 440, 40, 40, MenuArg("<"), {}},
    {MI_END, 0, 0, 0, 0, {}, MenuArg(DefaultBackHandler)},
};
