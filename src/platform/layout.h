// The game's screen layout: the window's client area, the mouse coordinates,
// the front end's screen and the match's overlays all measure 640 x 480.
#pragma once

constexpr int PLAT_LAYOUT_WIDTH = 640;
constexpr int PLAT_LAYOUT_HEIGHT = 480;
