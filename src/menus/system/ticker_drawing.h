// The drawing of the news ticker's box (world/newsticker.h keeps its lines and
// shows it through NewsTickerBoxHook) and of the score panel that the results
// screen shows while the day's matches are played.
#pragma once

#include "world/newsticker.h"

constexpr int NEWS_TICKER_BOX_ICON = 1;        // the box graphic ("bigblock")
constexpr int NEWS_TICKER_BOX_TOP_STRIP = 28;  // the box's title strip, pixels from its top
constexpr int NEWS_TICKER_BOX_FOOT_WELL = 44;  // its button well, pixels up from its foot

// With the pointer hidden: the box graphic centred on the screen over its area
// put back from the background, the ticker's five lines from its oldest one,
// each centred in its own row of the band between the box's title strip and
// its button well; then one pointer frame, and the pointer shown again.
void DrawNewsTickerBox(const NewsTickerState& ticker);

// The team names of the match set-up and the goals of the two result records
// at the centre of the screen, then one pointer frame.
void DrawMatchScorePanel();
