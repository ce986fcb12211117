// What the statistics screens share (see stats_common.h).
#include "menus/screens/stats/stats_common.h"

#include <algorithm>

#include "engine/reset.h"
#include "menus/screens/stats/rest_of_the_world.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_interpreter.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "world/fixtures.h"
#include "world/funcs.h"

// The row bank every table screen fills; the reset below blanks all its rows.
ScreenRowColumns ScreenRows;
int16_t ScreenHeadings[SCREEN_HEADINGS];
// -1 means no fixture; FindPostMatchFixture sets it and StatsScreens_Reset puts it back to -1.
int16_t PostMatchFixture = -1;

// ---- bars and panels ----

uint16_t StatsColourToRGB565(uint32_t colour) {
  // Red comes from the low byte and ends in bits 11-15, green in bits 5-10, blue in bits 0-4; a
  // full 255 gives 100, then 31, 63 and 31, so white becomes 0xFFFF.
  const int red = static_cast<int>(colour & 0xFF) * 100 / 255;
  const int green = static_cast<int>(colour >> 8 & 0xFF) * 100 / 255;
  const int blue = static_cast<int>(colour >> 16 & 0xFF) * 100 / 255;
  return static_cast<uint16_t>((red * 32 / 101) << 11 | (green * 64 / 101) << 5 | (blue * 32 / 101));
}

StatsBarShape PlanStatsBar(int16_t orientation, int16_t x, int16_t y, int16_t length, int16_t thickness,
                           uint32_t colour, int16_t edge, int16_t secondEdge, int16_t translucent) {
  StatsBarShape shape;
  // A length of 0 leaves drawn false, so DrawStatsBar draws nothing at all, not even the edges.
  if (length == 0) return shape;
  shape.drawn = true;
  shape.colour = StatsColourToRGB565(colour);
  shape.translucent = translucent == 1;
  const bool horizontal = orientation == 0;
  // A vertical bar starts length units above its base line; for y 400 and length 50 it covers 350
  // to 400.
  shape.bar = horizontal ? StatsRect{x, y, length, thickness} : StatsRect{x, y - length, thickness, length};
  // Edges need a positive length: a negative length still marks the bar drawn, but it gets no
  // edges.
  if (edge == 0 || length <= 0) return shape;
  // A shadow one pixel wide (DrawFilledBar with a width or height of 0).
  if (horizontal) {
    // Horizontal: a zero-height line under the bar at y + thickness, and a zero-width line down
    // the far end starting one unit below the top.
    shape.edge[shape.edges++] = {x, y + thickness, length, 0};
    if (secondEdge != 0) shape.edge[shape.edges++] = {x + length, y + 1, 0, thickness - 1};
  } else {
    // Vertical: a zero-width line down the right side from one unit above the top, and a
    // zero-height line across the top that starts one unit in.
    shape.edge[shape.edges++] = {x + thickness, y - length - 1, 0, length};
    if (secondEdge != 0) shape.edge[shape.edges++] = {x + 1, y - length - 1, thickness - 1, 0};
  }
  return shape;
}

void DrawStatsBar(int16_t orientation, int16_t x, int16_t y, int16_t length, int16_t thickness, uint32_t colour,
                  int16_t edge, int16_t secondEdge, int16_t translucent) {
  const StatsBarShape shape = PlanStatsBar(orientation, x, y, length, thickness, colour, edge, secondEdge, translucent);
  if (!shape.drawn) return;
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, shape.colour);
  const StatsRect& b = shape.bar;
  // The fill needs both extents positive, so a negative length or a zero thickness fills nothing.
  if (b.w > 0 && b.h > 0) {
    if (shape.translucent)
      DrawShadeRectangle(b.x, b.y, b.w, b.h, STATS_BAR_OPACITY);
    else
      DrawFilledRectangle(b.x, b.y, b.w, b.h);
  }
  if (shape.edges == 0) return;
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, STATS_EDGE_COLOUR);
  // An edge with a negative size (thickness 0 makes thickness - 1 equal -1) is skipped; a size of
  // 0 still draws a one-pixel line.
  for (int i = 0; i < shape.edges; ++i)
    if (shape.edge[i].w >= 0 && shape.edge[i].h >= 0)
      DrawFilledBar(shape.edge[i].x, shape.edge[i].y, shape.edge[i].w, shape.edge[i].h);
}

void DrawStatsPanel(int16_t x, int16_t y, int16_t width, int16_t height, int16_t opacity) {
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, STATS_EDGE_COLOUR);
  DrawShadeRectangle(x, y, width, height, opacity);
}

// ---- the table screens' rows ----

void ScreenRows_Blank(int first, uint32_t textColumns, uint32_t iconColumns) {
  // A negative first is taken as 0, so every row is blanked.
  for (int row = std::max(first, 0); row < SCREEN_ROWS; ++row) {
    for (int c = 0; c < SCREEN_NUMBER_COLUMNS; ++c) {
      int16_t blank = SCREEN_EMPTY_NUMBER;
      if (textColumns >> c & 1) blank = SCREEN_EMPTY_TEXT;
      // The icon bit is tested last, so a column in both masks gets icon 2.
      if (iconColumns >> c & 1) blank = SCREEN_NO_ICON;
      ScreenRows.number[c][row] = blank;
    }
    for (int c = 0; c < SCREEN_TEXT_COLUMNS; ++c) ScreenRows.text[c][row] = "";
    ScreenRows.money[row] = MENU_BLANK_VALUE;
  }
}

void ScreenHeadings_Clear() { std::fill(std::begin(ScreenHeadings), std::end(ScreenHeadings), int16_t{-1}); }

// ---- the handler's steps ----

bool StatsScreen_Entered(int headerBits) {
  // The header is set on every call, before the entry test.
  SetScreenHeader(headerBits);
  return (GetMenuEvent() & 0xFFFF) != 0;
}

int16_t StatsScreen_Page(int16_t* first, int count, int rows, int step) {
  // Answers 1 for a null pointer or a list that fits: with 11 rows, a count of 11 or fewer never
  // moves.
  if (first == nullptr || count <= rows) return MENU_RESULT_DONE;
  const int last = count - rows;
  *first = static_cast<int16_t>(std::clamp(*first + step, 0, last));
  return MENU_RESULT_REDRAW;
}

// ---- the match the pages after a match are about ----

int16_t FindPostMatchFixture(int16_t club) {
  // The club's last match with a score, today's once it is played.
  PostMatchFixture = MatchStats_FindFixture(club);
  return PostMatchFixture;
}

void StatsScreens_Reset() {
  // No text or icon masks, so every number column gets 0x8000.
  ScreenRows_Blank(0);
  ScreenHeadings_Clear();
  PostMatchFixture = -1;
}
// Runs with the other menu resets.
REGISTER_RESET(RESET_MENUS, StatsScreens_Reset);
