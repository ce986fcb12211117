// The player training rows and the training sliders: the sum-keeping drag
// with its locks (and its end when nothing can move), the rows that players'
// values are stored in, the rest bar, the coach panel, the second page's
// labels, balance and stored copy, and both pages run in the menu loop.
#include "menus/club_screen.h"
#include "menus/screens/training/training_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "world/squadlist.h"
#include "clubsim/training.h"
#include "engine/debug.h"
#include "menus/menu_harness.h"
#include "menus/screens/club/player_page.h"
#include "menus/screens/transfers/short_list.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/tactic_store.h"
#include "menus/system/text_layout_watch.h"
#include "game/season_hooks.h"
#include "support/career_world.h"
#include "support/test_world.h"
#include "world/clubs.h"
#include "world/funcs.h"
#include "world/players.h"

namespace {

int Sum(const int16_t* values, int count) { return std::accumulate(values, values + count, 0); }

// ---- the drag ----

// Raising or lowering one of five with some locked: only the free ones give
// or take, in rotation; with nothing free, or nothing to give, the drag ends
// where it is.
TEST(TrainingDragTest, LocksDecideWhoGivesAndWhoTakes) {
  struct Case {
    const char* name;
    int16_t values[5];
    uint8_t locked[5];
    int dragged, target;
    int16_t expect[5];
    int moved;
  };
  const Case cases[] = {
      {"three locked: only the fourth gives", {10, 20, 30, 20, 20}, {1, 1, 1, 0, 0}, 4, 35, {10, 20, 30, 5, 35}, 15},
      {"three locked: only the fourth takes", {10, 20, 30, 20, 20}, {1, 1, 1, 0, 0}, 4, 5, {10, 20, 30, 35, 5}, 15},
      {"the fourth runs dry: the raise stops", {10, 20, 30, 20, 20}, {1, 1, 1, 0, 0}, 4, 60, {10, 20, 30, 0, 40}, 20},
      {"all others locked: nothing moves", {10, 20, 30, 20, 20}, {1, 1, 1, 1, 0}, 4, 90, {10, 20, 30, 20, 20}, 0},
      {"all others locked: nothing is lowered", {10, 20, 30, 20, 20}, {1, 1, 1, 1, 0}, 4, 0, {10, 20, 30, 20, 20}, 0},
      {"the others empty: nothing to take", {0, 0, 0, 0, 100}, {0, 0, 0, 0, 1}, 0, 50, {0, 0, 0, 0, 100}, 0},
      {"all zero: nothing moves", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 2, 70, {0, 0, 0, 0, 0}, 0},
      {"the dragged one locked still moves", {20, 20, 20, 20, 20}, {1, 0, 1, 1, 1}, 0, 30, {30, 10, 20, 20, 20}, 10},
      {"the donors take turns", {0, 50, 50, 0, 0}, {0, 0, 0, 0, 0}, 0, 4, {4, 48, 48, 0, 0}, 4},
      {"a target past 100 stops at 100", {0, 0, 0, 0, 100}, {0, 0, 0, 0, 0}, 0, 250, {100, 0, 0, 0, 0}, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int16_t values[5];
    std::copy(c.values, c.values + 5, values);
    int16_t cursor = 0;
    EXPECT_EQ(TrainingRow_DragSlider(values, c.locked, 5, c.dragged, c.target, &cursor), c.moved);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(values[k], c.expect[k]) << "slider " << k;
  }
}

// A single step answers whether it moved a point; the cursor is shared by
// raise and lower and wraps after the last slider.
TEST(TrainingDragTest, AStepAnswersWhetherItMovedAndTheCursorWraps) {
  int16_t values[3] = {50, 50, 0};
  const uint8_t locked[3] = {0, 0, 0};
  int16_t cursor = 2;
  ASSERT_TRUE(TrainingRow_Raise(values, locked, 3, 2, &cursor));
  EXPECT_EQ(cursor, 0) << "wrapped to the first slider";
  EXPECT_EQ(values[0], 49);
  ASSERT_TRUE(TrainingRow_Lower(values, locked, 3, 2, &cursor));
  EXPECT_EQ(cursor, 1);
  EXPECT_EQ(values[1], 51);
  const uint8_t all[3] = {1, 1, 0};
  EXPECT_FALSE(TrainingRow_Raise(values, all, 3, 2, &cursor));
  EXPECT_FALSE(TrainingRow_Lower(values, all, 3, 2, &cursor));
  EXPECT_EQ(Sum(values, 3), 100);
  // A cursor left by a larger group starts again at the first slider.
  int16_t wide = 11;
  ASSERT_TRUE(TrainingRow_Raise(values, locked, 3, 2, &wide));
  EXPECT_EQ(wide, 0);
  // Out of range slider or no group: nothing.
  EXPECT_FALSE(TrainingRow_Raise(values, locked, 3, 3, &cursor));
  EXPECT_EQ(TrainingRow_DragSlider(values, locked, 3, -1, 50, &cursor), 0);
}

// A long run of drags with changing locks keeps the sum and the range.
TEST(TrainingDragTest, DragsNeverChangeTheSum) {
  int16_t values[5] = {0, 0, 0, 0, 100};
  uint8_t locked[5] = {0, 0, 0, 0, 0};
  int16_t cursor = 0;
  for (int step = 0; step < 400; ++step) {
    locked[step % 5] = static_cast<uint8_t>((step / 7) % 2);
    TrainingRow_DragSlider(values, locked, 5, (step * 3) % 5, (step * 37) % 101, &cursor);
    ASSERT_EQ(Sum(values, 5), 100) << "step " << step;
    for (int16_t v : values) ASSERT_TRUE(v >= 0 && v <= 100);
  }
}

TEST(TrainingDragTest, PointerPositionsGiveValues) {
  struct Case {
    int x;
    int16_t bar, rest;
  };
  const Case cases[] = {{0, 0, 0}, {399, 0, 0}, {400, 0, 0}, {401, 0, 0}, {402, 1, 1},
                        {500, 50, 50}, {599, 99, 99}, {600, 100, 100}, {639, 100, 100}};
  for (const Case& c : cases) {
    EXPECT_EQ(SliderValueAt(c.x, 400, 200), c.bar) << c.x;
    EXPECT_EQ(TrainingRest_FromPointer(c.x), c.rest) << c.x;
  }
  EXPECT_EQ(SliderValueAt(100, 80, 0), 0) << "a bar of no width";
}

// ---- page 2's labels and balance ----

// The shown parts of a group add up to its main slider's share.
TEST(TrainingSlidersLabelsTest, GroupPartsAddUpToTheMainShare) {
  struct Case {
    int16_t main;
    int16_t values[3];
    int16_t expect[3];
  };
  const Case cases[] = {
      {75, {66, 67, 67}, {8, 8, 9}},  {0, {66, 67, 67}, {34, 33, 33}}, {100, {66, 67, 67}, {0, 0, 0}},
      {37, {0, 100, 100}, {63, 0, 0}}, {43, {90, 55, 55}, {5, 26, 26}}, {1, {67, 67, 66}, {32, 33, 34}},
      {71, {99, 99, 2}, {0, 0, 29}},
  };
  for (const Case& c : cases) {
    int16_t shares[3];
    GroupSliderShares(c.main, c.values, 3, shares);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(shares[j], c.expect[j]) << "main " << c.main << " slider " << j;
    EXPECT_EQ(Sum(shares, 3), 100 - c.main) << "main " << c.main;
  }
}

TEST(TrainingSlidersLabelsTest, TheBalanceHasSevenPositionsWithTheirCaptions) {
  struct Case {
    int16_t value;
    int first, second;
    const char* lines[3];
  };
  const Case cases[] = {
      {0, 0, 200, {"Extra Training (6 )", "Distributed By", "Manage Player"}},
      {17, 0, 132, {"Extra Training (4 )", "Distributed By", "Manage Player"}},
      {34, 0, 64, {"Extra Training (2 )", "Distributed By", "Manage Player"}},
      {50, 0, 0, {"Extra Training", "Distributed By (3 )", "Manage Player"}},
      {67, 68, 0, {"Extra Training", "Distributed By", "Manage Player (1 )"}},
      {84, 136, 0, {"Extra Training", "Distributed By", "Manage Player (2 )"}},
      {100, 200, 0, {"Extra Training", "Distributed By", "Manage Player (3 )"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    int first = -1, second = -1;
    BalanceFills(c.value, &first, &second);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
    char lines[3][48];
    BalanceCaptions(c.value, lines);
    for (int line = 0; line < 3; ++line) EXPECT_STREQ(lines[line], c.lines[line]);
    EXPECT_EQ(BalanceSnap(c.value), c.value);
  }
  EXPECT_EQ(BalanceSnap(-20), 0);
  EXPECT_EQ(BalanceSnap(9), 17);
  EXPECT_EQ(BalanceSnap(58), 50);
  EXPECT_EQ(BalanceSnap(59), 67);
  EXPECT_EQ(BalanceSnap(140), 100);
}

// ---- the pages on the test world ----

class TrainingPagesTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    SeasonHooks_ConnectGame();
    MenuManager = 1;
    MenuOption = 70;
    SetDebugLevel(DEBUG_GENERAL, 10);
  }
  static void OpenRows() {
    SetMenuEvent(MENU_EVENT_INIT);
    TrainingRows_Open();
    TrainingRows_Refresh();
  }
  static void OpenSliders() {
    SetMenuEvent(MENU_EVENT_INIT);
    TrainingSliders_Open();
    TrainingSliders_Refresh();
  }
  static const TrainingRowsView& Rows() { return TrainingRows_View(); }
  static void ExpectValues(const int16_t (&expect)[5], int16_t rest) {
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Rows().values[k], expect[k]) << "bar " << k;
    EXPECT_EQ(Rows().rest, rest);
  }
};

// The page lists the human club's squad; a player is edited by a row click.
TEST_F(TrainingPagesTest, SelectingRowsStoresAndLoadsValues) {
  OpenRows();
  ASSERT_EQ(Rows().club, tw::kHumanClub);
  ASSERT_GE(Rows().length, 3);
  EXPECT_EQ(Rows().edited, -1);
  ExpectValues({0, 0, 0, 0, 100}, 0);
  const int16_t a = Rows().lines[0].player, b = Rows().lines[1].player;
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  EXPECT_EQ(Rows().lines[0].name, GNW_GetPlayerTextNo(a));

  EXPECT_EQ(TrainingRows_RowClick(0), MENU_RESULT_REDRAW_DYNAMIC);
  EXPECT_EQ(Rows().edited, a);
  ASSERT_TRUE(TrainingRows_Drag(0, 460));  // keeping to 30, from fitness
  ASSERT_TRUE(TrainingRows_SetRest(440));  // rest 20
  EXPECT_FALSE(TrainingRows_SetRest(441)) << "the same value again";
  ExpectValues({30, 0, 0, 0, 70}, 20);
  EXPECT_EQ(TeamTrainingRow_Find(a), -1) << "stored only when another player is picked";

  testing::internal::CaptureStdout();
  EXPECT_EQ(TrainingRows_RowClick(1), MENU_RESULT_REDRAW_DYNAMIC);
  EXPECT_NE(testing::internal::GetCapturedStdout().find(
                "TrainingRows(): player " + std::to_string(a) + " 30 0 0 0 70 rest 20\n"),
            std::string::npos);
  ASSERT_EQ(TeamTrainingRow_Find(a), 0);
  EXPECT_EQ(TeamTrainingRowAt(0).percent[4], 70);
  ExpectValues({0, 0, 0, 0, 100}, 0);  // b has no row
  TrainingRows_Refresh();
  EXPECT_EQ(Rows().lines[0].colour, 7) << "a player with a row";
  EXPECT_EQ(Rows().lines[1].colour, 1) << "the player edited";

  TrainingRows_Drag(3, 500);
  EXPECT_EQ(TrainingRows_RowClick(0), MENU_RESULT_REDRAW_DYNAMIC);
  ExpectValues({30, 0, 0, 0, 70}, 20);
  ASSERT_EQ(TeamTrainingRow_Find(b), 1);
  EXPECT_EQ(TeamTrainingRowAt(1).percent[3], 50);
  EXPECT_EQ(TrainingRows_RowClick(0), MENU_RESULT_DONE) << "the player edited already";
  EXPECT_EQ(TrainingRows_RowClick(TRAINING_ROWS_VISIBLE - 1), MENU_RESULT_DONE) << "an empty row";
  EXPECT_EQ(TrainingRows_RowClick(-1), MENU_RESULT_DONE);
}

// With the 32 rows held by others, a 33rd player's values are not stored
// (and no other row is overwritten).
TEST_F(TrainingPagesTest, AThirtyThirdPlayerGetsNoRow) {
  OpenRows();
  for (int16_t p = 100; p < 133; ++p) {
    TrainingRows_SelectPlayer(p);
    TrainingRows_Drag(1, 400 + 2 * (p - 100));
  }
  for (int i = 0; i < TEAM_TRAINING_ROWS; ++i) EXPECT_EQ(TeamTrainingRowAt(i).player, 100 + i);
  EXPECT_EQ(Rows().edited, 132);
  EXPECT_FALSE(TrainingRows_StoreEdited());
  TrainingRows_SelectPlayer(133);
  EXPECT_EQ(TeamTrainingRow_Find(132), -1);
  for (int i = 0; i < TEAM_TRAINING_ROWS; ++i) EXPECT_EQ(TeamTrainingRowAt(i).player, 100 + i);
  // A player with a row still stores into it.
  TrainingRows_SelectPlayer(105);
  TrainingRows_Drag(0, 600);
  TrainingRows_SelectPlayer(106);
  EXPECT_EQ(TeamTrainingRowAt(5).percent[0], 100);
  ClearTeamTrainingRows();
  for (int i = 0; i < TEAM_TRAINING_ROWS; ++i) EXPECT_EQ(TeamTrainingRowAt(i).player, -1);
}

// Clearing empties the edited player's row and zeroes the bars; with every
// bar at 0 a drag moves nothing (and ends).
TEST_F(TrainingPagesTest, ClearingEmptiesTheRowAndZeroesTheBars) {
  OpenRows();
  const int16_t a = Rows().lines[0].player;
  TrainingRows_RowClick(0);
  TrainingRows_Drag(2, 520);
  TrainingRows_SetRest(520);
  TrainingRows_RowClick(1);
  TrainingRows_RowClick(0);
  ASSERT_GE(TeamTrainingRow_Find(a), 0);
  EXPECT_EQ(TrainingRows_Clear(), MENU_RESULT_REDRAW_DYNAMIC);
  EXPECT_EQ(TeamTrainingRow_Find(a), -1);
  ExpectValues({0, 0, 0, 0, 0}, 0);
  EXPECT_EQ(Rows().edited, -1);
  EXPECT_FALSE(TrainingRows_Drag(0, 600));
  EXPECT_FALSE(TrainingRows_StoreEdited());
  // Picking him again gives the values of a player without a row.
  TrainingRows_RowClick(0);
  ExpectValues({0, 0, 0, 0, 100}, 0);
}

// The bars move one point a frame toward their values.
TEST_F(TrainingPagesTest, TheBarsMoveOnePointAFrame) {
  OpenRows();
  TrainingRows_RowClick(0);
  TrainingRows_Drag(0, 406);  // 3 points
  int frames = 0;
  while (TrainingRows_Step()) ++frames;
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(Rows().shown[0], 3);
  EXPECT_EQ(Rows().shown[4], 97);
  EXPECT_FALSE(TrainingRows_Step());
}

TEST_F(TrainingPagesTest, LocksToggleTheirIcons) {
  OpenRows();
  EXPECT_EQ(TrainingRows_ToggleLock(2), MENU_RESULT_REDRAW_DYNAMIC);
  TrainingRows_Refresh();
  EXPECT_EQ(Rows().lockIcon[2], 4);
  EXPECT_EQ(Rows().lockIcon[1], 3);
  TrainingRows_ToggleLock(2);
  TrainingRows_Refresh();
  EXPECT_EQ(Rows().lockIcon[2], 3);
  EXPECT_EQ(TrainingRows_ToggleLock(5), MENU_RESULT_DONE);
}

// The coach panel: levels, contract colours, and empty posts' slots cleared.
TEST_F(TrainingPagesTest, TheCoachPanelShowsThePosts) {
  Club_SetCoach(tw::kHumanClub, 7);
  Club_SetCoachContract(tw::kHumanClub, 1);
  Club_SetCoachGK(tw::kHumanClub, 3);
  Club_SetCoachGKContract(tw::kHumanClub, 2);
  Club_SetCoachDF(tw::kHumanClub, 10);
  Club_SetCoachDFContract(tw::kHumanClub, 9);
  Club_SetCoachMD(tw::kHumanClub, 0);
  Club_SetCoachMDContract(tw::kHumanClub, 0);
  Club_SetCoachFW(tw::kHumanClub, 0);
  Club_SetCoachFWContract(tw::kHumanClub, 0);
  OpenRows();
  struct Case {
    int16_t label, level, contract, colour;
  };
  const Case cases[5] = {{411, 7, 1, 4}, {412, 3, 2, 16}, {413, 10, 9, 8}, {414, 0, 0, 8}, {415, 0, 0, 8}};
  for (int k = 0; k < 5; ++k) {
    const TrainingCoachPost& post = Rows().coaches[k];
    EXPECT_EQ(post.label, cases[k].label);
    EXPECT_EQ(post.level, cases[k].level);
    EXPECT_EQ(post.contract, cases[k].contract);
    EXPECT_EQ(post.colour, cases[k].colour);
    if (post.level == 0) {
      for (int16_t slot : post.slot) EXPECT_EQ(slot, -1);
    }
  }
}

// Tabs store the row first; the row's page button opens the player page.
TEST_F(TrainingPagesTest, TabsStoreTheRowAndLeave) {
  OpenRows();
  const int16_t a = Rows().lines[0].player;
  GNW_FillSquadList(tw::kHumanClub);
  MenuPlayer = -1;
  EXPECT_EQ(TrainingRows_Tab(28), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuPlayer, SquadList[0]) << "nobody edited: the chart shows the squad's first";
  EXPECT_EQ(TeamTrainingRow_Find(a), -1);

  TrainingRows_RowClick(1);
  TrainingRows_RowClick(0);
  TrainingRows_Drag(1, 450);
  for (int16_t option : {28, 13, 22, 23, 71, 3}) {
    MenuOption = 70;
    testing::internal::CaptureStdout();
    EXPECT_EQ(TrainingRows_Tab(option), MENU_RESULT_LEAVE);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.find("TrainingRows(): player " + std::to_string(a)) != std::string::npos, option == 28)
        << "logged once, when first stored";
    EXPECT_EQ(MenuOption, option);
    ASSERT_GE(TeamTrainingRow_Find(a), 0);
    EXPECT_EQ(TeamTrainingRowAt(TeamTrainingRow_Find(a)).percent[1], 25);
  }
  EXPECT_EQ(MenuPlayer, a) << "the development chart is about the player edited";

  const int16_t b = Rows().lines[1].player;
  EXPECT_EQ(TrainingRows_PlayerPage(1), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 4);
  EXPECT_EQ(ReturnMenuOption, 23);
  EXPECT_EQ(MenuPlayer, b);
  EXPECT_EQ(PlayerPageReturnOption(), 23);
  EXPECT_EQ(TrainingRows_PlayerPage(TRAINING_ROWS_VISIBLE - 1), MENU_RESULT_DONE);
}

// Reopened, the page shows the player edited last time with his values.
TEST_F(TrainingPagesTest, TheEditedPlayerSurvivesLeavingThePage) {
  OpenRows();
  const int16_t a = Rows().lines[0].player;
  TrainingRows_RowClick(0);
  TrainingRows_Drag(3, 480);
  TrainingRows_Tab(71);
  OpenRows();
  EXPECT_EQ(Rows().edited, a);
  ExpectValues({0, 0, 0, 40, 60}, 0);
  EXPECT_EQ(Rows().shown[3], 40) << "opening shows the values at once";
}

// The stored copy is loaded on opening: main values that do not make 300
// become 75 each; a copy never stored gives the defaults.
TEST_F(TrainingPagesTest, OpeningTheSlidersLoadsTheStoredCopy) {
  ResetTrainingSliders(0);
  SaveTrainingSliders(0);
  TrainingSliders.stored[0] = 74;  // 299
  TrainingSliders.stored[5] = 80;
  OpenSliders();
  for (int k = 0; k < 4; ++k) EXPECT_EQ(TrainingSliders.sliders[k].value, 75);
  EXPECT_EQ(TrainingSliders.sliders[5].value, 80);
  EXPECT_STREQ(TrainingSliders_View().label[0], "Teamwork 25%");
  EXPECT_STREQ(TrainingSliders_View().label[3], "Fitness 25%");
  EXPECT_STREQ(TrainingSliders_View().label[4], "Tactics 8%");

  // Nothing stored in this run (a game loaded: the copy is not saved).
  std::memset(&TrainingSliders, 0, sizeof TrainingSliders);
  OpenSliders();
  const int16_t defaults[14] = {75, 75, 75, 75, 66, 67, 67, 66, 67, 67, 66, 67, 67, 50};
  for (int k = 0; k < 14; ++k) EXPECT_EQ(TrainingSliders.sliders[k].value, defaults[k]) << k;
  EXPECT_EQ(TrainingSliders.sliders[7].x, 80);
  EXPECT_EQ(TrainingSliders.sliders[7].y, 241);
  EXPECT_EQ(TrainingSliders.sliders[7].flags >> 1, 3);
  EXPECT_STREQ(TrainingSliders_View().caption[1], "Distributed By (3 )");
}

// Drags of the second page keep each group's sum; the labels follow; the
// lock colours the label; the page's leave stores the values.
TEST_F(TrainingPagesTest, SliderDragsKeepTheirGroupsAndAreStoredOnLeaving) {
  ResetTrainingSliders(0);
  SaveTrainingSliders(0);
  OpenSliders();
  TrainingSlider* s = TrainingSliders.sliders;
  // Teamwork to a 50 % share (bar x 80 + 100), only Skills free to give.
  EXPECT_EQ(TrainingSliders_ToggleLock(2), MENU_RESULT_REDRAW_DYNAMIC);
  TrainingSliders_ToggleLock(3);
  ASSERT_TRUE(TrainingSliders_Drag(0, 180));
  EXPECT_EQ(s[0].value, 50);
  EXPECT_EQ(s[1].value, 100);
  EXPECT_EQ(s[2].value + s[3].value, 150);
  TrainingSliders_Refresh();
  EXPECT_STREQ(TrainingSliders_View().label[0], "Teamwork 50%");
  EXPECT_STREQ(TrainingSliders_View().label[1], "Skills 0%");
  EXPECT_EQ(TrainingSliders_View().labelColour[2], 4);
  EXPECT_EQ(TrainingSliders_View().labelColour[0], 3);
  EXPECT_EQ(TrainingSliders_View().lockIcon[3], 4);
  // Every other main slider locked: nothing moves and the drag ends.
  TrainingSliders_ToggleLock(1);
  EXPECT_FALSE(TrainingSliders_Drag(0, 280));
  EXPECT_EQ(s[0].value, 50);
  // A group slider (66 wide at x 174): Runs to a 60 % part of its group.
  ASSERT_TRUE(TrainingSliders_Drag(5, 174 + 40));
  EXPECT_EQ(s[5].value, 40);
  EXPECT_EQ(s[4].value + s[5].value + s[6].value, 200);
  TrainingSliders_Refresh();
  const int16_t* share = TrainingSliders_View().share;
  EXPECT_EQ(share[4], 10);
  EXPECT_EQ(share[5], 30);
  EXPECT_EQ(share[4] + share[5] + share[6], 50);
  EXPECT_EQ(share[7] + share[8] + share[9], 0);
  // The balance over its two bars.
  EXPECT_TRUE(TrainingSliders_DragBalance(0, 495));
  EXPECT_EQ(s[13].value, 100);
  EXPECT_TRUE(TrainingSliders_DragBalance(1, 360));
  EXPECT_EQ(s[13].value, 34);
  EXPECT_FALSE(TrainingSliders_DragBalance(1, 361)) << "the same position";
  EXPECT_TRUE(TrainingSliders_DragBalance(0, 0));
  EXPECT_EQ(s[13].value, 50);
  EXPECT_FALSE(TrainingSliders_Drag(13, 300)) << "the balance is not a group slider";

  TrainingSliders_Leave();
  const uint8_t stored[14] = {50, 100, 75, 75, 79, 40, 81, 66, 67, 67, 66, 67, 67, 50};
  for (int k = 0; k < 14; ++k) EXPECT_EQ(TrainingSliders.stored[k], stored[k]) << k;
  // Opened again: the values come back and the locks stay.
  OpenSliders();
  EXPECT_EQ(s[0].value, 50);
  EXPECT_EQ(s[5].value, 40);
  EXPECT_EQ(TrainingSliders_View().labelColour[2], 4);
}

// The header: the current tactic's names and the club's proficiencies.
TEST_F(TrainingPagesTest, TheSlidersHeaderShowsTheTacticAndProficiencies) {
  SetTacticsDesignerSelection(0, 7);
  Club_SetTeamwork(tw::kHumanClub, 31);
  Club_SetSetPieces1(tw::kHumanClub, 12);
  Club_SetSetPieces2(tw::kHumanClub, 22);
  Club_SetSetPieces3(tw::kHumanClub, 42);
  OpenSliders();
  const TrainingSlidersView& v = TrainingSliders_View();
  EXPECT_EQ(v.formation, GetTacticFormationTextNo(7));
  EXPECT_EQ(v.style, GetTacticStyleTextNo(7));
  EXPECT_EQ(v.teamwork, GNW_GetClubTeamwork(tw::kHumanClub));
  EXPECT_EQ(v.corners, GNW_GetClubSetPieceProficiency1(tw::kHumanClub));
  EXPECT_EQ(v.freeKicks, GNW_GetClubSetPieceProficiency2(tw::kHumanClub));
  EXPECT_EQ(v.penalties, GNW_GetClubSetPieceProficiency3(tw::kHumanClub));
  EXPECT_EQ(TrainingSliders_Tab(70), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 70);
}

// ---- both pages in the menu loop ----

class TrainingPagesRunTest : public ClubScreenRunTest {
 protected:
  void SetUp() override {
    ClubScreenRunTest::SetUp();
    ResetTrainingSliders(0);
    SaveTrainingSliders(0);
  }
};

// Page 1: a row picked, the keeping bar dragged to half while fitness gives,
// the lock of fitness then keeps it, and the tab to page 2 stores the row.
TEST_F(TrainingPagesRunTest, ARowIsEditedByDraggingAndStoredByTheTab) {
  MenuOption = 70;
  ASSERT_TRUE(Run(TrainingRowsMenu,
                  {menutest::ClickAt(40, 100, 82), menutest::MoveTo(100, 410, 270), menutest::PressAt(130),
                   menutest::MoveTo(160, 500, 270), menutest::ReleaseAt(260), menutest::ClickAt(400, 510, 455)}));
  EXPECT_EQ(MenuOption, 71);
  const int16_t a = TrainingRows_View().edited;
  ASSERT_GE(a, 0);
  const int row = TeamTrainingRow_Find(a);
  ASSERT_GE(row, 0);
  EXPECT_EQ(TeamTrainingRowAt(row).percent[0], 50);
  EXPECT_EQ(TeamTrainingRowAt(row).percent[4], 50);
  EXPECT_EQ(TrainingRows_View().shown[0], 50) << "the bar caught up frame by frame";
}

// With every other bar locked the drag of page 1 moves nothing and the
// screen stays live (the tab still leaves it).
TEST_F(TrainingPagesRunTest, ADragWithNoDonorEndsAndTheScreenGoesOn) {
  MenuOption = 70;
  std::vector<menutest::Step> steps = {menutest::ClickAt(40, 100, 82)};
  uint32_t at = 100;
  for (int k = 1; k < 5; ++k, at += 40) steps.push_back(menutest::ClickAt(at, 378, 270 + 24 * k));
  steps.push_back(menutest::MoveTo(at, 410, 270));
  steps.push_back(menutest::PressAt(at + 30));
  steps.push_back(menutest::MoveTo(at + 60, 560, 270));
  steps.push_back(menutest::ReleaseAt(at + 160));
  steps.push_back(menutest::ClickAt(at + 260, 400, 455));  // Training Schedule
  ASSERT_TRUE(Run(TrainingRowsMenu, steps));
  EXPECT_EQ(MenuOption, 23);
  for (int k = 1; k < 5; ++k) EXPECT_EQ(TrainingRows_View().locked[k], 1) << k;
  EXPECT_EQ(TrainingRows_View().values[0], 0);
  EXPECT_EQ(TrainingRows_View().values[4], 100);
}

// The player list's names read on their rows' shade in every colour they
// take, with an injured and a suspended player among them: each player has
// values of his own but the last, who is being edited (under the text
// layout watch; grab).
TEST_F(TrainingPagesRunTest, EveryNameInTheListReads) {
  Player_SetInFlag(tw::kKeeper, 1);
  Player_SetSuspension(tw::kDefender, 1);
  MenuOption = 70;
  SetMenuEvent(MENU_EVENT_INIT);
  TrainingRows_Open();
  TrainingRows_Refresh();
  const TrainingRowsView& v = TrainingRows_View();
  ASSERT_GE(v.length, 3);
  const std::vector<int16_t> listed(v.list, v.list + v.length);
  EXPECT_NE(std::find(listed.begin(), listed.end(), tw::kKeeper), listed.end());
  EXPECT_NE(std::find(listed.begin(), listed.end(), tw::kDefender), listed.end());
  for (int r = 0; r < std::min<int>(v.length, TRAINING_ROWS_VISIBLE); ++r) TrainingRows_RowClick(r);
  TextFit_Enable(true);
  const bool ran = Run(TrainingRowsMenu, {menutest::KeyAt(30, "ScrollLock"), menutest::ClickAt(60, 590, 458)});
  const std::vector<std::string> faults = TextFit_Faults();
  const std::vector<std::string> contrast = TextFit_ContrastFaults();
  TextFit_Enable(false);
  ASSERT_TRUE(ran);
  EXPECT_EQ(MenuOption, 3);
  std::set<int16_t> colours;
  for (int r = 0; r < std::min<int>(v.length, TRAINING_ROWS_VISIBLE); ++r) colours.insert(v.lines[r].colour);
  EXPECT_EQ(colours, (std::set<int16_t>{1, 7})) << "the edited player's and those with values of their own";
  EXPECT_EQ(faults, std::vector<std::string>{});
  EXPECT_EQ(contrast, std::vector<std::string>{});
  menutest::KeepGrab("training_rows_names.tga");
}

// Page 2: a main slider dragged, then the tab back to page 1 stores the copy.
TEST_F(TrainingPagesRunTest, TheSlidersAreStoredWhenThePageIsLeft) {
  MenuOption = 71;
  ASSERT_TRUE(Run(TrainingSlidersMenu, {menutest::MoveTo(40, 100, 108), menutest::PressAt(70),
                                        menutest::MoveTo(100, 180, 108), menutest::ReleaseAt(200),
                                        menutest::ClickAt(300, 510, 455)}));
  EXPECT_EQ(MenuOption, 70);
  EXPECT_EQ(TrainingSliders.stored[0], 50);
  EXPECT_EQ(TrainingSliders.stored[0] + TrainingSliders.stored[1] + TrainingSliders.stored[2] +
                TrainingSliders.stored[3],
            300);
}

}  // namespace

// ---- a whole squad ----

namespace {

class TrainingRowsSquadTest : public CareerWorldTest {};

}  // namespace

// A new game's squad: listed by position group, then by key 0, 16 rows at a
// time; the scroll keeps a full last page and a click picks the row's player.
TEST_F(TrainingRowsSquadTest, TheSquadIsSortedAndScrolled) {
  const int16_t human = LoadCareerWorld({.country = 0, .seed = 1, .club = -1, .seasons = 0});
  ASSERT_GE(human, 0);
  MenuManager = 1;
  SetMenuEvent(MENU_EVENT_INIT);
  TrainingRows_Open();
  TrainingRows_Refresh();
  const TrainingRowsView& v = TrainingRows_View();
  EXPECT_EQ(v.club, human);
  ASSERT_GT(v.length, TRAINING_ROWS_VISIBLE);
  EXPECT_EQ(v.length, GNW_FillSquadList(human));
  for (int i = 0; i + 1 < v.length; ++i) {
    const int by6 = ComparePlayersByKey(6, v.list[i], v.list[i + 1]);
    EXPECT_TRUE(by6 < 0 || (by6 == 0 && ComparePlayersByKey(0, v.list[i], v.list[i + 1]) <= 0)) << i;
  }
  const int last = v.length - TRAINING_ROWS_VISIBLE;
  for (int i = 0; i < last; ++i) EXPECT_EQ(TrainingRows_Scroll(1), MENU_RESULT_REDRAW_DYNAMIC);
  EXPECT_EQ(TrainingRows_Scroll(1), MENU_RESULT_DONE);
  EXPECT_EQ(v.offset, last);
  TrainingRows_Refresh();
  EXPECT_EQ(v.lines[TRAINING_ROWS_VISIBLE - 1].player, v.list[v.length - 1]);
  TrainingRows_RowClick(2);
  EXPECT_EQ(v.edited, v.list[last + 2]);
  EXPECT_EQ(TrainingRows_Scroll(-1), MENU_RESULT_REDRAW_DYNAMIC);
  EXPECT_EQ(v.offset, last - 1);
}
