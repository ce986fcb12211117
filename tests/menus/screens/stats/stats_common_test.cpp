// The statistics screens' shared pieces: the bar's colours and shape, the
// row bank, the paging step and the post-match fixture search.
#include "menus/screens/stats/stats_common.h"

#include <gtest/gtest.h>

#include <tuple>

#include "menus/system/menu_interpreter.h"
#include "world/seasonstate.h"
#include "support/test_world.h"
#include "world/fixtures.h"

namespace {

// Each colour goes through StatsRGB and back out as RGB565, so the expected value also checks the
// packing: full red fills only the top five bits (0xF800) and full green the middle six (0x07E0).
TEST(StatsBarTest, ColoursConvertThroughPercentages) {
  struct Case {
    uint8_t r, g, b;
    uint16_t rgb565;
  };
  const Case cases[] = {
      {255, 255, 255, 0xFFFF},  // white
      {128, 128, 128, 0x7BEF},  // mid grey
      {255, 0, 0, 0xF800},      // pure red, in the low byte
      {0, 255, 0, 0x07E0},
      {0, 0, 255, 0x001F},
      {3, 3, 3, 0x0000},        // dark components vanish in the percentage step
  };
  for (const Case& c : cases)
    EXPECT_EQ(StatsColourToRGB565(StatsRGB(c.r, c.g, c.b)), c.rgb565) << int(c.r) << "," << int(c.g) << "," << int(c.b);
}

// Both orientations are checked, and every flag is set, so a zero length must suppress the edges
// as well as the bar.
TEST(StatsBarTest, ALengthOfZeroDrawsNothingNotEvenItsEdges) {
  for (int16_t orientation : {0, 1}) {
    const StatsBarShape shape = PlanStatsBar(orientation, 100, 200, 0, 10, StatsRGB(255, 0, 0), 1, 1, 1);
    EXPECT_FALSE(shape.drawn);
    EXPECT_EQ(shape.edges, 0);
  }
}

// Horizontal bar at (100,200), length 40, thickness 10: the lower edge sits at y 200+10 = 210, and
// the far-end edge at x 100+40 = 140 runs from y 201 for 9 pixels.
TEST(StatsBarTest, HorizontalAndVerticalBarsWithTheirShadows) {
  const StatsBarShape h = PlanStatsBar(0, 100, 200, 40, 10, StatsRGB(255, 255, 255), 1, 1, 1);
  ASSERT_TRUE(h.drawn);
  EXPECT_EQ(h.colour, 0xFFFF);
  EXPECT_TRUE(h.translucent);
  EXPECT_EQ((std::tuple{h.bar.x, h.bar.y, h.bar.w, h.bar.h}), (std::tuple{100, 200, 40, 10}));
  ASSERT_EQ(h.edges, 2);
  EXPECT_EQ((std::tuple{h.edge[0].x, h.edge[0].y, h.edge[0].w, h.edge[0].h}), (std::tuple{100, 210, 40, 0}))
      << "along its lower side";
  EXPECT_EQ((std::tuple{h.edge[1].x, h.edge[1].y, h.edge[1].w, h.edge[1].h}), (std::tuple{140, 201, 0, 9}))
      << "down its far end";

  // The vertical bar's top is y minus its length, 403-80 = 323; its side edge is at x 50+15 = 65,
  // one pixel above the top.
  const StatsBarShape v = PlanStatsBar(1, 50, 403, 80, 15, StatsRGB(41, 134, 226), 1, 0, 0);
  ASSERT_TRUE(v.drawn);
  EXPECT_FALSE(v.translucent) << "only the flag 1 is translucent";
  EXPECT_EQ((std::tuple{v.bar.x, v.bar.y, v.bar.w, v.bar.h}), (std::tuple{50, 323, 15, 80})) << "grows up from y";
  ASSERT_EQ(v.edges, 1);
  EXPECT_EQ((std::tuple{v.edge[0].x, v.edge[0].y, v.edge[0].h}), (std::tuple{65, 322, 80})) << "along its right side";

  EXPECT_EQ(PlanStatsBar(0, 0, 0, 10, 5, 0, 0, 1, 0).edges, 0) << "no edge flag, no shadow";
  EXPECT_FALSE(PlanStatsBar(0, 0, 0, 10, 5, 0, 0, 0, 2).translucent);
}

// The furthest first entry is count minus rows, e.g. 13-12 = 1 and 40-15 = 25; a step past either
// end stops there, yet still asks for a redraw.
TEST(StatsScreenTest, PagingMovesWithinTheListOrNotAtAll) {
  struct Case {
    int16_t first;
    int count, rows, step;
    int16_t result, after;
  };
  // When the list fits (count <= rows) the result is DONE and the first entry is untouched,
  // whatever the step.
  const Case cases[] = {
      {0, 10, 12, 1, MENU_RESULT_DONE, 0},   // fits on one page: nothing moves
      {0, 12, 12, 1, MENU_RESULT_DONE, 0},
      {0, 13, 12, 1, MENU_RESULT_REDRAW, 1},  // one entry more: one step
      {1, 13, 12, 1, MENU_RESULT_REDRAW, 1},  // not past the end
      {1, 13, 12, -12, MENU_RESULT_REDRAW, 0},
      {10, 40, 15, 15, MENU_RESULT_REDRAW, 25},
  };
  for (const Case& c : cases) {
    int16_t first = c.first;
    EXPECT_EQ(StatsScreen_Page(&first, c.count, c.rows, c.step), c.result) << c.count << " " << c.step;
    EXPECT_EQ(first, c.after);
  }
}

// Row 3 is filled with non-empty values first, so each blank value the call writes can be seen
// replacing it.
TEST(StatsScreenTest, BlankRowsHoldTheEmptyValues) {
  ScreenRows.number[0][3] = 7;
  ScreenRows.number[1][3] = 7;
  ScreenRows.number[2][3] = 7;
  ScreenRows.text[0][3] = "x";
  ScreenRows.money[3] = 5;
  ScreenRows.number[0][2] = 9;
  // Column 0 is in neither mask and gets the empty number; bit 1 makes column 1 a text column and
  // bit 2 makes column 2 an icon column.
  ScreenRows_Blank(3, /*textColumns=*/1u << 1, /*iconColumns=*/1u << 2);
  EXPECT_EQ(ScreenRows.number[0][3], SCREEN_EMPTY_NUMBER);
  EXPECT_EQ(ScreenRows.number[1][3], SCREEN_EMPTY_TEXT);
  EXPECT_EQ(ScreenRows.number[2][3], SCREEN_NO_ICON);
  EXPECT_STREQ(ScreenRows.text[0][3], "");
  EXPECT_EQ(ScreenRows.money[3], MENU_BLANK_VALUE);
  EXPECT_EQ(ScreenRows.number[0][2], 9) << "rows above the first blank one are kept";
}

class PostMatchFixtureTest : public WorldTest {};

// Three played fixtures are set up; one involves another club, one is today's and one is later, so
// only a played match of the club on or before today may be picked.
TEST_F(PostMatchFixtureTest, TheClubsLastPlayedMatchUpToToday) {
  DayOfSeason = 20;
  const int16_t early = Fixture_Add(10, 0, tw::kHumanClub, tw::kLeagueClub, 0);
  ASSERT_GE(early, 0);
  Fixture_SetResult(early, 1, 0);
  const int16_t other = Fixture_Add(12, 0, tw::kLeagueClub, tw::kOutsideClub, 0);
  Fixture_SetResult(other, 4, 4);
  const int16_t today = Fixture_Add(20, 0, tw::kLeagueClub, tw::kHumanClub, 0);
  Fixture_SetResult(today, 2, 3);
  Fixture_Add(25, 0, tw::kHumanClub, tw::kOutsideClub, 0);  // later: not yet
  EXPECT_EQ(FindPostMatchFixture(tw::kHumanClub), Fixture_Find(tw::kLeagueClub, tw::kHumanClub, 0))
      << "the match just played today";
  // The search also stores its answer in PostMatchFixture for other screens to read.
  EXPECT_EQ(PostMatchFixture, Fixture_Find(tw::kLeagueClub, tw::kHumanClub, 0));

  // The day after, from the menus, an unplayed match of that day is passed over.
  DayOfSeason = 25;
  EXPECT_EQ(FindPostMatchFixture(tw::kHumanClub), Fixture_Find(tw::kLeagueClub, tw::kHumanClub, 0));
}

// Both a table that has no fixture of the club and an empty table must give -1 without failing.
TEST_F(PostMatchFixtureTest, TheSearchStopsAtTheFirstRecord) {
  DayOfSeason = 30;
  Fixture_Add(10, 0, tw::kLeagueClub, tw::kOutsideClub, 0);
  EXPECT_EQ(FindPostMatchFixture(tw::kHumanClub), -1) << "none found: the score stays blank";
  EXPECT_EQ(PostMatchFixture, -1);
  Fixture_ClearAll();
  EXPECT_EQ(FindPostMatchFixture(tw::kHumanClub), -1) << "an empty table";
}

}  // namespace
