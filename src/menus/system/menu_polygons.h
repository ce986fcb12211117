// Polygons on the menu screen: the overlay view's flat-shaded bodies, drawn
// row by row as boxes of the menu machine's fill colour in menu units.
#pragma once

#include <cstdint>

// The body in the overlay view (flat kit colours, the fill model): each flat
// surface the software renderer poses (PosePlayerFill, render256/polyman.h)
// drawn solid in its colour, which is left as the fill colour.
void DrawPlayerFill(int object);
