// The "Graphic Options" menu as a GN menu: its display map over the video
// options' menu state (render256/vidopt.h), and its run.
#pragma once

struct GNDisplayItem;

// Runs the "Graphic Options" menu, a GN menu of the current environment (the
// layer initialised, no set of menus open), and applies the result: a new
// card or device restarts the graphics (closing and reopening the front end's
// menu screen when it is open) and Apply Changes opens the menu again.
void VideoOptionsMenu();
// The menu's display map.
const GNDisplayItem* VideoMenuMap();
