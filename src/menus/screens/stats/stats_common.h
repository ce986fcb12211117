// What the statistics screens share: the bar of a bar graph and the dark
// panel behind a graph, the row bank and headings of the table screens, the
// steps every screen's handler takes (entry, paging), and the fixture the
// pages after a match are about.
#pragma once

#include <cstdint>

// ---- bars and panels ----

// A colour as the graphs give it: red in the low byte, green in the next,
// blue in the third.
constexpr uint32_t StatsRGB(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<uint32_t>(red) | static_cast<uint32_t>(green) << 8 | static_cast<uint32_t>(blue) << 16;
}
// The colour in RGB565, through percentages: each component becomes
// c x 100 / 255, then red and blue take p x 32 / 101 and green p x 64 / 101
// (so the darkest greys vanish to 0).
uint16_t StatsColourToRGB565(uint32_t colour);

// The shadow lines along a bar's edges and the graphs' panels.
constexpr uint16_t STATS_EDGE_COLOUR = 0x18C3;
constexpr int STATS_BAR_OPACITY = 70;  // per cent, for a translucent bar

// One rectangle of a bar (menu units).
struct StatsRect {
  int x, y, w, h;
};
// What DrawStatsBar draws: nothing at all for a length of 0; else the bar
// (solid or translucent) in its colour and up to two one-pixel edge lines.
struct StatsBarShape {
  bool drawn = false;
  uint16_t colour = 0;
  bool translucent = false;
  StatsRect bar{};
  int edges = 0;
  StatsRect edge[2]{};
};
StatsBarShape PlanStatsBar(int16_t orientation, int16_t x, int16_t y, int16_t length, int16_t thickness,
                           uint32_t colour, int16_t edge, int16_t secondEdge, int16_t translucent);
// One bar of a bar graph: horizontal (orientation 0) growing right from
// x, y; vertical growing up from the base line y. Translucent (flag 1) at
// 70 %, else solid. With the edge flag a shadow along its lower (right) side,
// with the second flag also across its far end (top).
void DrawStatsBar(int16_t orientation, int16_t x, int16_t y, int16_t length, int16_t thickness, uint32_t colour,
                  int16_t edge, int16_t secondEdge, int16_t translucent);
// The dark translucent backing of a graph.
void DrawStatsPanel(int16_t x, int16_t y, int16_t width, int16_t height, int16_t opacity);

// ---- the table screens' rows ----

constexpr int SCREEN_ROWS = 32;
constexpr int SCREEN_NUMBER_COLUMNS = 12;
constexpr int SCREEN_TEXT_COLUMNS = 4;
constexpr int SCREEN_HEADINGS = 6;
constexpr int16_t SCREEN_EMPTY_TEXT = -1;       // text number: the empty text
constexpr int16_t SCREEN_EMPTY_NUMBER = -32768;  // 0x8000: drawn as nothing
constexpr int16_t SCREEN_NO_ICON = 2;

// The row bank a table screen's repeated rows show: columns of 32 signed
// 16-bit values (a text number, a number, an icon or an attribute per row),
// columns of text pointers and one column of money. A screen fills the rows
// it shows and blanks the rest.
struct ScreenRowColumns {
  int16_t number[SCREEN_NUMBER_COLUMNS][SCREEN_ROWS];
  const char* text[SCREEN_TEXT_COLUMNS][SCREEN_ROWS];
  int32_t money[SCREEN_ROWS];
};
extern ScreenRowColumns ScreenRows;
// The column headings (text numbers, -1 empty).
extern int16_t ScreenHeadings[SCREEN_HEADINGS];
// Rows first..SCREEN_ROWS-1 of every column blank: numbers 0x8000, texts "".
// A column listed in textColumns (a bit per number column) gets text -1,
// in iconColumns icon 2.
void ScreenRows_Blank(int first, uint32_t textColumns = 0, uint32_t iconColumns = 0);
void ScreenHeadings_Clear();

// ---- the handler's steps ----

// The first step of every statistics screen's handler: the screen header
// (bit 0 the club's crest, bit 1 the dates), then whether the screen was just
// entered.
bool StatsScreen_Entered(int headerBits);
// A page move of a list of `count` entries shown `rows` at a time: the first
// shown entry moves by `step` (negative up) within 0..count - rows. Answers 1
// (nothing moves) when the list fits on one page, else 2 (redraw).
int16_t StatsScreen_Page(int16_t* first, int count, int rows, int step);

// ---- the match the pages after a match are about ----

// The fixture the post-match pages show, kept for all of them (-1 none).
extern int16_t PostMatchFixture;
// The club's last played fixture up to today: from the last record whose day
// is not after today, backwards to record 0, the first one the club played
// (home or away) that has a score. -1 when there is none. Also kept in
// PostMatchFixture.
int16_t FindPostMatchFixture(int16_t club);

void StatsScreens_Reset();
