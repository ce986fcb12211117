// Polygons on the menu screen: screen-space polygons (render256/polyscan.h)
// drawn row by row as boxes of the menu machine's fill colour, each row one
// box of height 1 in menu units, and the overlay view's flat-shaded bodies
// drawn with them.
#pragma once

#include <cstdint>

#include "render256/polyscan.h"

// Each row's span as one translucent box at the opacity (per cent) in the
// fill colour. Clears the fraction bits of every vertex.
void FillPolygonShaded(ScreenVertex* vertices, int count, int opacity);
// The same as solid boxes in the fill colour.
void FillPolygonSolid(ScreenVertex* vertices, int count);

// The body in the overlay view (flat kit colours, the fill model): each flat
// surface the software renderer poses (PosePlayerFill, render256/polyman.h)
// drawn solid in its colour, which is left as the fill colour.
void DrawPlayerFill(int object);
