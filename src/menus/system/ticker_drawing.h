// The drawing of the news ticker's box (world/newsticker.h keeps its lines and
// shows it through NewsTickerBoxHook) and of the score panel that the results
// screen shows while the day's matches are played.
#pragma once

#include "world/newsticker.h"

constexpr int NEWS_TICKER_BOX_ICON = 1;        // the box graphic ("bigblock")
constexpr int NEWS_TICKER_FONT = 1;            // the lines' font
constexpr int NEWS_TICKER_SMALL_FONT = 0;      // a line too long for two rows of it
constexpr int NEWS_TICKER_ROW_LINES = 2;       // each news item has room for two lines
constexpr int NEWS_TICKER_ROW_GAP = 5;         // pixels between two items' rows

// With the pointer hidden: the box graphic centred on the screen over its area
// put back from the background, the ticker's five lines from its oldest one,
// each centred in its own row of two lines' height (rows two lines and a gap
// apart from 25 pixels below the box's top, a one-line item on that line);
// then one pointer frame, and the pointer shown again.
void DrawNewsTickerBox(const NewsTickerState& ticker);

// The team names of the match set-up and the goals of the two result records
// at the centre of the screen, then one pointer frame.
void DrawMatchScorePanel();
