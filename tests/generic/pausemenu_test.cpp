// The Pause menu, the in-match Options menu and the shoot-out taker order
// screen: their callbacks driven with GN messages, and each menu once in the
// real GN loop under an event script.
#include "generic/pausemenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/bytes.h"
#include "engine/poll.h"
#include "gamecode/highlight.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "gamecode/teamops.h"
#include "engine/gamesound.h"
#include "generic/ingmenu.h"
#include "render256/pccamera.h"
#include "menus/menu_harness.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/gn_display_maps.h"
#include "menus/system/gn_layer.h"
#include "menus/system/menu_machine.h"
#include "platform/platform.h"
#include "render256/vidopt.h"
#include "season/playfix.h"
#include "support/engine_fixture.h"
#include "support/grab_out.h"

namespace {

// A message as the GN loop sends it to a region of the map.
int16_t Send(int16_t (*callback)(const GNMessage*), int16_t code, int16_t region, int pointerX = 0, int w = 0) {
  // Only the fields the callbacks read are set; the rest of the message is zeroed.
  GNMessage m{};
  m.code = code;
  m.regionId = region;
  m.w = static_cast<int16_t>(w);
  m.pointerX = static_cast<int16_t>(pointerX);
  return callback(&m);
}

int16_t Pause(int16_t code, PauseButton button) {
  // Pause menu buttons are numbered from PAUSE_FIRST_REGION in PauseButton order, so a button's
  // region is that base plus its enum value.
  return Send(PauseMenu_Callback, code, static_cast<int16_t>(PAUSE_FIRST_REGION + button));
}
int16_t Options(int16_t code, OptionsControl control, int pointerX = 0, int w = 0) {
  // Options controls follow the same pattern from OPTIONS_FIRST_REGION. pointerX and w let the
  // slider tests pass a click position and the width of the item clicked.
  return Send(OptionsMenu_Callback, code, static_cast<int16_t>(OPTIONS_FIRST_REGION + control), pointerX, w);
}
int16_t ShootOut(int16_t code, int region) {
  return Send(ShootOutScreen_Callback, code, static_cast<int16_t>(region));
}

// The display mode is a 16-bit field of the match setup record: 0, 1 or 2, matching the
// Commentary, Scanner and Watch buttons.
void SetDisplayMode(int16_t mode) { StoreI16(GetMatchSetupRecord() + SETUP_DISPLAY_MODE, mode); }

// The region ids of a map's clickable items, as the walker gives them.
std::vector<int16_t> CallbackRegions(const GNDisplayItem* map) {
  // A region-id item sets the id for every later item up to the next one. An item with a callback
  // before any region-id item reports -1.
  int16_t id = -1;
  std::vector<int16_t> ids;
  for (const GNDisplayItem* item = map; item->type != GN_ITEM_END; ++item) {
    if (item->type == GN_ITEM_REGION_ID) id = static_cast<int16_t>(item->data.value);
    if (item->callback) ids.push_back(id);
  }
  return ids;
}

// ---- the Pause menu's callbacks ----

class PauseMenuTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Each test starts with the Pause menu as the current in-game menu; the tests check whether a
    // callback keeps it or moves it on.
    InGameMenuCode = INGAME_MENU_PAUSE;
  }
};

TEST_F(PauseMenuTest, OutsideWatchTheHighlightAndOptionsGroupsAreGreyAndInert) {
  // Modes 0 and 1 are not Watch, so the highlight and options groups must be disabled in both.
  for (int16_t mode : {int16_t{0}, int16_t{1}}) {
    SCOPED_TRACE(mode);
    SetDisplayMode(mode);
    ShowGoalHighlights = 0;
    ShowAttemptHighlights = 1;
    InGameMenuCode = INGAME_MENU_PAUSE;
    PauseMenu_Refresh();
    EXPECT_EQ(PauseMenuShown.disable[PAUSE_GROUP_HIGHLIGHTS], MENU_GROUP_DISABLED);
    EXPECT_EQ(PauseMenuShown.disable[PAUSE_GROUP_OPTIONS], MENU_GROUP_DISABLED);
    EXPECT_EQ(PauseMenuShown.disable[PAUSE_GROUP_PLAY_MODE], MENU_GROUP_ENABLED);
    for (PauseButton b : {PAUSE_GOALS, PAUSE_ATTEMPTS, PAUSE_VIDEO_OPTIONS, PAUSE_OPTIONS}) {
      // Every kind of message to a disabled button is swallowed: it returns handled, sets no
      // hover, and changes no flag and no menu code.
      for (int16_t code : {GN_MSG_ENTER, GN_MSG_PRESS, GN_MSG_RELEASE, GN_MSG_LEAVE})
        EXPECT_EQ(Pause(code, b), GN_RESULT_HANDLED) << b << " " << code;
      EXPECT_EQ(PauseMenuShown.hover[b], MENU_HOVER_OFF) << b;
    }
    EXPECT_EQ(ShowGoalHighlights, 0);
    EXPECT_EQ(ShowAttemptHighlights, 1);
    EXPECT_EQ(InGameMenuCode, INGAME_MENU_PAUSE);
  }
}

TEST_F(PauseMenuTest, InWatchTheHighlightsToggleAndTheOptionsButtonsNameTheNextMenu) {
  SetDisplayMode(2);
  ShowGoalHighlights = 0;
  ShowAttemptHighlights = 0;
  PauseMenu_Refresh();
  EXPECT_EQ(PauseMenuShown.disable[PAUSE_GROUP_HIGHLIGHTS], MENU_GROUP_ENABLED);
  EXPECT_EQ(PauseMenuShown.disable[PAUSE_GROUP_OPTIONS], MENU_GROUP_ENABLED);
  EXPECT_EQ(PauseMenuShown.mark[PAUSE_GOALS], MENU_MARK_OFF);

  // The press does nothing; the click toggles and the menu stays open.
  EXPECT_EQ(Pause(GN_MSG_PRESS, PAUSE_GOALS), GN_RESULT_HANDLED);
  EXPECT_EQ(ShowGoalHighlights, 0);
  EXPECT_EQ(Pause(GN_MSG_RELEASE, PAUSE_GOALS), GN_RESULT_REDRAW);
  EXPECT_EQ(Pause(GN_MSG_RELEASE, PAUSE_ATTEMPTS), GN_RESULT_REDRAW);
  // The marks are worked out from the flags in Refresh, so they only match the new flags once
  // Refresh has run.
  PauseMenu_Refresh();
  EXPECT_EQ(ShowGoalHighlights, 1);
  EXPECT_EQ(ShowAttemptHighlights, 1);
  EXPECT_EQ(PauseMenuShown.mark[PAUSE_GOALS], MENU_MARK_ON);
  EXPECT_EQ(PauseMenuShown.mark[PAUSE_ATTEMPTS], MENU_MARK_ON);
  EXPECT_EQ(Pause(GN_MSG_RELEASE, PAUSE_GOALS), GN_RESULT_REDRAW);
  EXPECT_EQ(ShowGoalHighlights, 0);
  EXPECT_EQ(InGameMenuCode, INGAME_MENU_PAUSE);

  // Video Options and Options each leave the Pause menu, naming the next menu in InGameMenuCode;
  // the display mode stays at 2.
  EXPECT_EQ(Pause(GN_MSG_RELEASE, PAUSE_VIDEO_OPTIONS), GN_RESULT_LEAVE);
  EXPECT_EQ(InGameMenuCode, INGAME_MENU_VIDEO_OPTIONS);
  EXPECT_EQ(Pause(GN_MSG_RELEASE, PAUSE_OPTIONS), GN_RESULT_LEAVE);
  EXPECT_EQ(InGameMenuCode, INGAME_MENU_OPTIONS);
  EXPECT_EQ(PauseMenu_DisplayMode(), 2);
}

TEST_F(PauseMenuTest, EveryPlayModeButtonLeavesInEveryMode) {
  // Each play mode button is paired with the mode it selects. The mark index PAUSE_COMMENTARY +
  // mode requires the three buttons to be consecutive in mode order.
  const std::pair<PauseButton, int16_t> buttons[] = {{PAUSE_COMMENTARY, 0}, {PAUSE_SCANNER, 1}, {PAUSE_WATCH, 2}};
  for (int16_t mode = 0; mode <= 2; ++mode) {
    for (const auto& [button, newMode] : buttons) {
      SCOPED_TRACE(std::to_string(mode) + " -> " + std::to_string(newMode));
      SetDisplayMode(mode);
      // MatchViewMode is set along with the setup record, so the test can see that both are
      // updated.
      MatchViewMode = mode;
      InGameMenuCode = INGAME_MENU_PAUSE;
      PauseMenu_Refresh();
      EXPECT_EQ(PauseMenuShown.mark[PAUSE_COMMENTARY + mode], MENU_MARK_ON);
      EXPECT_EQ(Pause(GN_MSG_RELEASE, button), GN_RESULT_LEAVE);
      EXPECT_EQ(InGameMenuCode, INGAME_MENU_LEAVE);
      EXPECT_EQ(PauseMenu_DisplayMode(), newMode);
      EXPECT_EQ(MatchViewMode, newMode);
    }
  }
}

TEST_F(PauseMenuTest, ResumeGameLeavesTheModeAsItWas) {
  for (int16_t mode = 0; mode <= 2; ++mode) {
    SetDisplayMode(mode);
    InGameMenuCode = INGAME_MENU_PAUSE;
    PauseMenu_Refresh();
    EXPECT_EQ(Pause(GN_MSG_RELEASE, PAUSE_RESUME), GN_RESULT_LEAVE);
    EXPECT_EQ(InGameMenuCode, INGAME_MENU_LEAVE);
    EXPECT_EQ(PauseMenu_DisplayMode(), mode);
  }
}

TEST_F(PauseMenuTest, TheHoverWordFollowsThePointer) {
  SetDisplayMode(0);
  PauseMenu_Refresh();
  EXPECT_EQ(Pause(GN_MSG_ENTER, PAUSE_RESUME), GN_RESULT_REDRAW);
  EXPECT_EQ(PauseMenuShown.hover[PAUSE_RESUME], MENU_HOVER_ON);
  EXPECT_EQ(Pause(GN_MSG_LEAVE, PAUSE_RESUME), GN_RESULT_REDRAW);
  EXPECT_EQ(PauseMenuShown.hover[PAUSE_RESUME], MENU_HOVER_OFF);
  // Region 7 is passed raw, not through Pause, so it is not one of the menu's buttons; the
  // callback ignores it and reports handled.
  EXPECT_EQ(Send(PauseMenu_Callback, GN_MSG_RELEASE, 7), GN_RESULT_HANDLED);  // not a button of the menu
}

TEST(PauseMenuMaps, EveryClickableItemHasARegionOfItsOwn) {
  struct Case {
    const char* name;
    const GNDisplayItem* map;
    size_t regions;
  };
  // The Takers screen's count is ten rows, four column heads and Done. Its ids must all differ
  // too, or one callback region would stand for two items.
  const Case cases[] = {{"Pause", PauseMenuMap(), PAUSE_BUTTONS},
                        {"Options", OptionsMenuMap(), OPTIONS_CONTROLS},
                        // Ten rows, four column heads, "Done".
                        {"Takers", ShootOutScreenMap(), SHOOTOUT_ROWS + SHOOTOUT_COLUMNS + 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<int16_t> ids = CallbackRegions(c.map);
    EXPECT_EQ(ids.size(), c.regions);
    EXPECT_EQ(std::set<int16_t>(ids.begin(), ids.end()).size(), ids.size());
  }
}

// ---- the Options menu's callbacks ----

using OptionsMenuTest = PauseMenuTest;

TEST_F(OptionsMenuTest, EachControlCyclesThroughItsValues) {
  // Camera 0 is current, and its view type starts at 0.
  Camera_ResetAll();
  CameraView = 0;
  Cameras[0].viewType = 0;
  const char* const views[] = {"North camera view", "South camera view", "West camera view", "East camera view"};
  // Each release moves the view type on by one, modulo four, so four clicks bring it back to 0 and
  // show the four names in this order.
  for (const char* view : views) {
    EXPECT_EQ(Options(GN_MSG_RELEASE, OPTIONS_CAMERA), GN_RESULT_REDRAW);
    OptionsMenu_Refresh();
    EXPECT_STREQ(OptionsMenuShown.value[OPTIONS_CAMERA], view);
  }
  EXPECT_EQ(Cameras[0].viewType, 0);
  EXPECT_EQ(CameraView, 0);
  // The current camera is the one that changes, and the stored view with it:
  // the match display is rebuilt on camera 0 after the menus.
  CurrentCamera = 2;
  Cameras[2].viewType = 2;
  // With camera 2 current, 2 becomes 3 on camera 2, on the stored in-game view type and on
  // CameraView alike; the stored value survives Camera_ResetAll.
  Options(GN_MSG_RELEASE, OPTIONS_CAMERA);
  EXPECT_EQ(Cameras[2].viewType, 3);
  EXPECT_EQ(InGame_GetCameraViewType(), 3);
  EXPECT_EQ(CameraView, 3);
  Camera_ResetAll();
  EXPECT_EQ(InGame_GetCameraViewType(), 3);
  CurrentCamera = 0;

  ModelDetail = 0;
  // From 0, the cycle shows Medium, High, then Low, and ends at 0 again, so 0 is Low and 2 is
  // High.
  const char* const details[] = {"Medium", "High", "Low"};
  for (const char* detail : details) {
    Options(GN_MSG_RELEASE, OPTIONS_MODEL_DETAIL);
    OptionsMenu_Refresh();
    EXPECT_STREQ(OptionsMenuShown.value[OPTIONS_MODEL_DETAIL], detail);
  }
  EXPECT_EQ(ModelDetail, 0);
  // Any value outside the cycle is reset to 0 on the next click.
  ModelDetail = 7;  // a damaged options file: back to the start of the cycle
  Options(GN_MSG_RELEASE, OPTIONS_MODEL_DETAIL);
  EXPECT_EQ(ModelDetail, 0);

  // Scanner and player names flip between 0 and 1 on each release, and are shown as "On" and
  // "Off".
  ScannerOn = 0;
  PlayerNamesOn = 1;
  Options(GN_MSG_RELEASE, OPTIONS_SCANNER);
  Options(GN_MSG_RELEASE, OPTIONS_PLAYER_NAMES);
  OptionsMenu_Refresh();
  EXPECT_EQ(ScannerOn, 1);
  EXPECT_EQ(PlayerNamesOn, 0);
  EXPECT_STREQ(OptionsMenuShown.value[OPTIONS_SCANNER], "On");
  EXPECT_STREQ(OptionsMenuShown.value[OPTIONS_PLAYER_NAMES], "Off");
  Options(GN_MSG_RELEASE, OPTIONS_SCANNER);
  EXPECT_EQ(ScannerOn, 0);

  // Only the click acts.
  EXPECT_EQ(Options(GN_MSG_PRESS, OPTIONS_SCANNER), GN_RESULT_HANDLED);
  EXPECT_EQ(ScannerOn, 0);
}

TEST(OptionsSlider, TheValueIsElevenStepsAcrossTheSliderKeptWithinNoughtToTen) {
  const struct {
    int x, width, value;
  } cases[] = {{0, 176, 0},  {15, 176, 0},  {16, 176, 1},    {88, 176, 5}, {160, 176, 10},
               {175, 176, 10}, {-4, 176, 0}, {400, 176, 10}, {50, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(OptionsSliderValue(c.x, c.width), c.value) << c.x << " of " << c.width;
}

TEST_F(OptionsMenuTest, TheSlidersSetTheirVolumesFromTheirEnds) {
  // The three sliders, in control order, each paired with the volume it sets; the index s matches
  // volumeText's order.
  const std::pair<OptionsControl, int16_t*> sliders[] = {
      {OPTIONS_CROWD_VOLUME, &CrowdVolume}, {OPTIONS_SFX_VOLUME, &EffectsVolume}, {OPTIONS_MUSIC_VOLUME, &MenuVolume}};
  for (int s = 0; s < OPTIONS_SLIDERS; ++s) {
    const auto [control, volume] = sliders[s];
    SCOPED_TRACE(control);
    // A release at x 0 sets the volume to 0, and one at the last pixel sets it to 10. The text
    // shows the volume times ten as a percentage.
    EXPECT_EQ(Options(GN_MSG_RELEASE, control, 0, OPTIONS_SLIDER_WIDTH), GN_RESULT_REDRAW);
    EXPECT_EQ(*volume, 0);
    OptionsMenu_Refresh();
    EXPECT_STREQ(OptionsMenuShown.volumeText[s], "0%");
    Options(GN_MSG_RELEASE, control, OPTIONS_SLIDER_WIDTH - 1, OPTIONS_SLIDER_WIDTH);
    EXPECT_EQ(*volume, 10);
    OptionsMenu_Refresh();
    EXPECT_STREQ(OptionsMenuShown.volumeText[s], "100%");
  }
}

TEST_F(OptionsMenuTest, DoneGoesBackToPause) {
  InGameMenuCode = INGAME_MENU_OPTIONS;
  // Done leaves the Options menu and makes the Pause menu the current menu again.
  EXPECT_EQ(Options(GN_MSG_RELEASE, OPTIONS_DONE), GN_RESULT_LEAVE);
  EXPECT_EQ(InGameMenuCode, INGAME_MENU_PAUSE);
}

// ---- the shoot-out takers ----

class ShootOutTest : public EngineTest {
 protected:
  // Side `side` in squad order with every player at his own position, the
  // first eleven on the pitch; player p's skills are `skill(p)` for all three.
  static void PutSide(int side, int (*skill)(int)) {
    // Objects side * SIDE_OBJECTS + p fill the side's slots in order, each reset to a default
    // MatchObject so that nothing is left from an earlier case.
    for (int p = 0; p < SIDE_OBJECTS; ++p) {
      const int object = side * SIDE_OBJECTS + p;
      SideSlots[side][p] = static_cast<int16_t>(object);
      MatchObject& o = MatchObjects[object];
      o = MatchObject{};
      std::snprintf(o.name, sizeof o.name, "Player%d", p);
      o.offPitch = p <= 10 ? 0 : 1;
      // All three skills get the same value, so the skill sum is 3 * skill(p) and the order
      // follows skill(p).
      o.attr[SKILL_SHOOTING] = o.attr[SKILL_COMPOSURE] = o.attr[SKILL_DEADBALL] = static_cast<uint8_t>(skill(p));
      // Keeper, four defenders, four midfielders, two attackers.
      const int code = p == 0 ? 0 : p <= 4 ? 2 : p <= 8 ? 6 : 11;
      // Position codes are 0 for the keeper, 2 for places 1 to 4, 6 for 5 to 8 and 11 for 9 and
      // 10.
      StoreI16(GetMatchSetupRecord() + SetupPlayerOffset(side, p) + SETUP_PLAYER_POSITION, code);
    }
  }
  static void SetHuman(int side, bool human) {
    // The human flag is a single byte in the team's setup record.
    GetMatchSetupRecord()[MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_HUMAN] = human ? 1 : 0;
  }
  static std::vector<int> Order(const int16_t* order) { return std::vector<int>(order, order + SHOOTOUT_ROWS); }
};

TEST_F(ShootOutTest, TheTakersAreThePlayersOnThePitchByPositionWithEmptyRowsLast) {
  PutSide(1, [](int p) { return 40 + p; });
  // Player 3 sent off, player 7 taken off for substitute 13 (who takes his position).
  MatchObjects[16 + 3].offPitch = 1;
  MatchObjects[16 + 7].offPitch = 1;
  MatchObjects[16 + 13].offPitch = 0;
  std::swap(SideSlots[1][7], SideSlots[1][13]);
  StoreI16(GetMatchSetupRecord() + SetupPlayerOffset(1, 13) + SETUP_PLAYER_POSITION, 99);  // no known position
  ShootOutTakerList list;
  ShootOut_CollectTakers(1, &list);
  // Rows follow slot order, with the keeper in slot 0 and the two players off the pitch (19, 23)
  // left out; the substitute takes slot 7's place in the order. The icon comes from the position
  // code: 2 gives 7, 6 gives 8, 11 gives 9, and an unknown position gives 0. Nine takers leave row
  // 9 empty.
  const int players[SHOOTOUT_ROWS] = {17, 18, 20, 21, 22, 29, 24, 25, 26, -1};
  const int icons[SHOOTOUT_ROWS] = {7, 7, 7, 8, 8, 0, 8, 9, 9, 0};
  for (int r = 0; r < SHOOTOUT_ROWS; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(list.row[r].player, players[r]);
    EXPECT_EQ(list.row[r].icon, icons[r]);
  }
  EXPECT_STREQ(list.row[0].name, "Player1");
  // Row 5 is object 29, squad place 13, whose skill is 40 + 13 = 53.
  EXPECT_EQ(list.row[5].skill[SHOOTOUT_SHOOTING], 53);
  EXPECT_STREQ(list.row[9].name, "");
  // A side outside 0-1 has nobody.
  ShootOut_CollectTakers(2, &list);
  for (const ShootOutTaker& t : list.row) EXPECT_EQ(t.player, -1);
}

// A list from {player, shooting, composure, dead ball} rows; the rest empty.
ShootOutTakerList ListOf(const std::vector<std::vector<int>>& rows) {
  ShootOutTakerList list;
  // Unused rows are empty: player -1, no name and no skills.
  for (ShootOutTaker& t : list.row) t = ShootOutTaker{-1, 0, {}, {0, 0, 0}};
  for (size_t i = 0; i < rows.size(); ++i) {
    list.row[i].player = static_cast<int16_t>(rows[i][0]);
    for (int k = 0; k < SHOOTOUT_SKILLS; ++k) list.row[i].skill[k] = static_cast<int16_t>(rows[i][k + 1]);
  }
  return list;
}

TEST(ShootOutSort, BySkillSumLargestFirstStableWithEmptyRowsLast) {
  // Sums: 1 -> 150, 2 -> 200, 3 -> 150, 4 -> 240, 5 -> 150.
  const ShootOutTakerList list =
      ListOf({{1, 50, 50, 50}, {2, 90, 60, 50}, {3, 30, 60, 60}, {4, 80, 80, 80}, {5, 100, 25, 25}});
  int16_t order[SHOOTOUT_ROWS];
  ShootOut_DefaultOrder(list, order);
  // The default order is the list's players in row order, followed by -1 for each empty row.
  EXPECT_EQ(std::vector<int>(order, order + SHOOTOUT_ROWS), (std::vector<int>{1, 2, 3, 4, 5, -1, -1, -1, -1, -1}));
  ShootOut_SortOrder(list, order);
  // Equal sums keep their order in the list (1, 3, 5).
  EXPECT_EQ(std::vector<int>(order, order + SHOOTOUT_ROWS), (std::vector<int>{4, 2, 1, 3, 5, -1, -1, -1, -1, -1}));
  // An order that puts the empty entries first gets them last.
  int16_t emptiesFirst[SHOOTOUT_ROWS] = {-1, -1, 5, -1, 3, 1, -1, 4, 2, -1};
  ShootOut_SortOrder(list, emptiesFirst);
  EXPECT_EQ(std::vector<int>(emptiesFirst, emptiesFirst + SHOOTOUT_ROWS),
            (std::vector<int>{4, 2, 5, 3, 1, -1, -1, -1, -1, -1}));
}

TEST(ShootOutSort, AnEntryNotInTheListSaysUhOhAndGoesLast) {
  const ShootOutTakerList list = ListOf({{17, 50, 50, 50}, {18, 90, 90, 90}});
  int16_t order[SHOOTOUT_ROWS] = {40, 17, -1, 18, -1, -1, -1, -1, -1, -1};
  testing::internal::CaptureStdout();
  ShootOut_SortOrder(list, order);
  // 40 is not a player in the list, so the sort prints the message once and moves 40 to the end,
  // after the empty entries.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Uh oh!\n");
  EXPECT_EQ(std::vector<int>(order, order + SHOOTOUT_ROWS), (std::vector<int>{18, 17, -1, -1, -1, -1, -1, -1, -1, 40}));
  // A full list has no empty row: a -1 in the order is not one of its players.
  const ShootOutTakerList full =
      ListOf({{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {4, 4, 4, 4}, {5, 5, 5, 5}, {6, 6, 6, 6}, {7, 7, 7, 7},
              {8, 8, 8, 8}, {9, 9, 9, 9}, {10, 10, 10, 10}});
  // With all ten rows filled, the -1 matches no row. It is reported like any stranger and sorted
  // last, while players 1 to 9 sort by their sums, 9 first.
  int16_t withGap[SHOOTOUT_ROWS] = {-1, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  testing::internal::CaptureStdout();
  ShootOut_SortOrder(full, withGap);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Uh oh!\n");
  EXPECT_EQ(std::vector<int>(withGap, withGap + SHOOTOUT_ROWS), (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, -1}));
}

TEST(ShootOutSwap, TwoRowsSwapTheirPlacesInTheOrder) {
  const ShootOutTakerList list = ListOf({{17, 50, 50, 50}, {18, 90, 90, 90}, {19, 70, 70, 70}});
  int16_t order[SHOOTOUT_ROWS] = {18, 19, 17, -1, -1, -1, -1, -1, -1, -1};
  // Row 0 is player 17, third in the order, so its place counts from 1 and is 3. An empty row's
  // place is 0.
  EXPECT_EQ(ShootOut_PlaceOf(list, order, 0), 3);
  EXPECT_EQ(ShootOut_PlaceOf(list, order, 3), 0);  // an empty row has no place
  // Rows 0 and 1 are players 17 and 18, and they trade places in the order: {18, 19, 17} becomes
  // {17, 19, 18}.
  EXPECT_TRUE(ShootOut_SwapRows(list, order, 0, 1));
  EXPECT_EQ(std::vector<int>(order, order + SHOOTOUT_ROWS), (std::vector<int>{17, 19, 18, -1, -1, -1, -1, -1, -1, -1}));
  // An empty row or a row index outside 0 to 9 refuses the swap and leaves the order as it was.
  EXPECT_FALSE(ShootOut_SwapRows(list, order, 0, 5));  // an empty row
  EXPECT_FALSE(ShootOut_SwapRows(list, order, 0, 10));
  EXPECT_FALSE(ShootOut_SwapRows(list, order, -1, 0));
  EXPECT_EQ(std::vector<int>(order, order + SHOOTOUT_ROWS), (std::vector<int>{17, 19, 18, -1, -1, -1, -1, -1, -1, -1}));
}

TEST_F(ShootOutTest, TheScreensClicksSelectAndSwapRowsAndItsHeadsNameTheirColumns) {
  PutSide(0, [](int p) { return 30 + p; });
  // With object 9 off the pitch, side 0 has nine takers: places 1 to 8 and 10.
  MatchObjects[9].offPitch = 1;  // nine takers
  ShootOutScreen_Open(0);
  // Best first: 10, 8, 7, ... 1; an empty row at the end.
  EXPECT_EQ(Order(ShootOutScreen.order), (std::vector<int>{10, 8, 7, 6, 5, 4, 3, 2, 1, -1}));
  ShootOutScreen_Refresh();
  EXPECT_EQ(ShootOutScreen.place[0], 9);  // player 1
  EXPECT_EQ(ShootOutScreen.place[8], 1);  // player 10
  // The empty row shows INT16_MIN for its place and skills, and its flags make it neither hot nor
  // drawn.
  EXPECT_EQ(ShootOutScreen.place[9], INT16_MIN);
  EXPECT_EQ(ShootOutScreen.skill[9][0], INT16_MIN);
  EXPECT_EQ(ShootOutScreen.rowFlags[9], GN_FLAG_NOT_HOT | GN_FLAG_DRAW_NOTHING);
  EXPECT_EQ(ShootOutScreen.rowFlags[0], 0);

  // A press selects nothing; a release selects row 0, which is then marked.
  EXPECT_EQ(ShootOut(GN_MSG_PRESS, 0), GN_RESULT_HANDLED);
  EXPECT_EQ(ShootOutScreen.selected, -1);
  EXPECT_EQ(ShootOut(GN_MSG_RELEASE, 0), GN_RESULT_REDRAW);
  ShootOutScreen_Refresh();
  EXPECT_EQ(ShootOutScreen.rowColour[0], MENU_MARK_ON);
  EXPECT_EQ(ShootOut(GN_MSG_RELEASE, 9), GN_RESULT_HANDLED);  // the empty row
  // A release on row 8 (player 10) while row 0 is selected swaps players 1 and 10 in the order and
  // clears the selection.
  EXPECT_EQ(ShootOut(GN_MSG_RELEASE, 8), GN_RESULT_REDRAW);
  EXPECT_EQ(Order(ShootOutScreen.order), (std::vector<int>{1, 8, 7, 6, 5, 4, 3, 2, 10, -1}));
  EXPECT_EQ(ShootOutScreen.selected, -1);
  // A row clicked twice is let go.
  ShootOut(GN_MSG_RELEASE, 2);
  ShootOut(GN_MSG_RELEASE, 2);
  EXPECT_EQ(ShootOutScreen.selected, -1);

  const char* const names[] = {"Shooting", "Composure", "Deadball"};
  for (int c = 0; c < 3; ++c) {
    // Entering a column head puts its full name in the head box, and leaving clears the box.
    EXPECT_EQ(ShootOut(GN_MSG_ENTER, SHOOTOUT_HEAD_REGION + c), GN_RESULT_REDRAW);
    EXPECT_STREQ(ShootOutScreen.headBox, names[c]);
    EXPECT_EQ(ShootOut(GN_MSG_LEAVE, SHOOTOUT_HEAD_REGION + c), GN_RESULT_REDRAW);
    EXPECT_STREQ(ShootOutScreen.headBox, "");
  }
  EXPECT_EQ(ShootOut(GN_MSG_RELEASE, SHOOTOUT_DONE_REGION), GN_RESULT_LEAVE);
}

TEST_F(ShootOutTest, ASoakRunOrAComputerSideKeepsTheSortedOrderWithoutTheScreen) {
  struct Case {
    const char* name;
    int32_t soak;
    bool human;
  };
  const Case cases[] = {{"soak run, human side", 1, true}, {"computer side", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Skill 20 + 5 * p rises with p, so the sorted order runs from object 26 (place 10) down to 17
    // (place 1).
    PutSide(1, [](int p) { return 20 + 5 * p; });
    SetHuman(1, c.human);
    SoakRunActive = c.soak;
    // The order is cleared to -1 so the test can see the menu fill it in.
    for (auto& e : ShootOutOrder[1]) e = -1;
    InGameMenuSide = 1;
    // The menu layer is not even started: the screen would stop the program.
    ShootOutOrderMenu();
    EXPECT_EQ(Order(ShootOutOrder[1]), (std::vector<int>{26, 25, 24, 23, 22, 21, 20, 19, 18, 17}));
    // The layer state still being NONE shows that the screen never started the GN layer.
    EXPECT_EQ(GN_GetLayerState(), GN_STATE_NONE);
  }
}

// ---- the menus in the real GN loop ----

// A menu run by an event script of clicks (menu coordinates). A watchdog
// clicks the menu's way out if the script has not closed it in time.
class InGameMenusLoopTest : public menutest::MenuHarness {
 protected:
  void RunMenu(void (*menu)(), const std::vector<std::pair<int, int>>& clicks, std::pair<int, int> exit) {
    uint32_t at = 0;
    // The clicks start 50 ticks from now; at receives the tick of the script's last event, and the
    // watchdog deadline is set 1000 ticks after it.
    const std::string script = menutest::GNClickScript(clicks, PlatRawTicks() + 50, &at);
    std::string error;
    ASSERT_TRUE(PlatLoadEventScript(script, &error)) << error;
    gWatchdog = {at + 1000, exit, false, 0};
    // The watchdog runs as a poll function only while the menu runs, and is removed again before
    // the next test.
    const int16_t poll = AddPollFunction(Watchdog, 1, 0);
    menu();
    RemovePollFunction(poll);
    PlatClearEventScript();
    EXPECT_FALSE(gWatchdog.fired) << "the script did not close the menu";
    // Back at INITIALISED, the menu has closed its own set of menus and left the layer running.
    EXPECT_EQ(GN_GetLayerState(), GN_STATE_INITIALISED);  // its set of menus is closed again
    if (GrabOutWanted()) CopyGrabOut("grab0001.tga", TestGrabName());
  }

 private:
  struct WatchdogState {
    uint32_t deadline;
    std::pair<int, int> exit;
    bool fired;
    int step;
  };
  static inline WatchdogState gWatchdog;
  static void Watchdog() {
    // Until the deadline nothing happens. After it, each poll puts the pointer on the exit item
    // and presses and releases the button in turn, so a stuck menu still gets a whole click and
    // closes.
    if (PlatRawTicks() < gWatchdog.deadline) return;
    gWatchdog.fired = true;
    SetPointerPosition(static_cast<int16_t>(gWatchdog.exit.first), static_cast<int16_t>(gWatchdog.exit.second));
    PlatSetMouseButton(0, gWatchdog.step++ % 2 == 0);
  }
};

TEST_F(InGameMenusLoopTest, PauseInWatchTogglesGoalsThenResumes) {
  SetDisplayMode(2);
  ShowGoalHighlights = 0;
  InGameMenuCode = INGAME_MENU_PAUSE;
  // Goals is clicked once, so its flag goes from 0 to 1, and then the point given as the exit
  // resumes the game.
  RunMenu(PauseMenu, {{256, 132}, {320, 455}}, {320, 455});
  EXPECT_EQ(ShowGoalHighlights, 1);
  EXPECT_EQ(InGameMenuCode, INGAME_MENU_LEAVE);
  EXPECT_EQ(PauseMenu_DisplayMode(), 2);
}

TEST_F(InGameMenusLoopTest, PauseInCommentaryIgnoresTheOptionsAndGoesToScanner) {
  SetDisplayMode(0);
  InGameMenuCode = INGAME_MENU_PAUSE;
  // "Watch" under "Options" is greyed out; "Scanner" leaves.
  RunMenu(PauseMenu, {{444, 372}, {320, 252}}, {320, 455});
  EXPECT_EQ(InGameMenuCode, INGAME_MENU_LEAVE);
  EXPECT_EQ(PauseMenu_DisplayMode(), 1);
}

TEST_F(InGameMenusLoopTest, OptionsChangeDetailAndTheVolumesThenDone) {
  // Detail 2 wraps to 0 on the one click; the sliders' two ends give 10 and 0, and Done returns to
  // the Pause menu.
  ModelDetail = 2;
  CrowdVolume = 3;
  MenuVolume = 6;
  InGameMenuCode = INGAME_MENU_OPTIONS;
  // Model detail, the crowd slider's right end, the music slider's left end, "Done".
  RunMenu(InGameOptionsMenu, {{348, 157}, {435, 295}, {260, 387}, {505, 460}}, {505, 460});
  EXPECT_EQ(ModelDetail, 0);
  EXPECT_EQ(CrowdVolume, 10);
  EXPECT_EQ(MenuVolume, 0);
  EXPECT_EQ(InGameMenuCode, INGAME_MENU_PAUSE);
}

TEST_F(InGameMenusLoopTest, TheTakersScreenSwapsTwoRowsForAHumanSide) {
  auto put = [] {
    for (int p = 0; p < SIDE_OBJECTS; ++p) {
      // Side 0 fills slots 0 to 15 with objects 0 to 15, and places 0 to 10 are on the pitch.
      // Unlike PutSide, no position codes are stored.
      SideSlots[0][p] = static_cast<int16_t>(p);
      MatchObject& o = MatchObjects[p];
      o = MatchObject{};
      std::snprintf(o.name, sizeof o.name, "Taker%d", p);
      o.offPitch = p <= 10 ? 0 : 1;
      o.attr[SKILL_SHOOTING] = o.attr[SKILL_COMPOSURE] = o.attr[SKILL_DEADBALL] = static_cast<uint8_t>(30 + p);
    }
  };
  put();
  // The side is marked human, so the screen opens and is not replaced by the sorted order alone.
  GetMatchSetupRecord()[MATCH_SETUP_TEAM_OFFSET[0] + SETUP_TEAM_HUMAN] = 1;
  InGameMenuSide = 0;
  // Rows 0 and 9 (players 1 and 10), then "Done".
  RunMenu(ShootOutOrderMenu, {{200, 131}, {200, 329}, {320, 450}}, {320, 450});
  // The sorted order is 10, 9, ..., 1; rows 0 and 9 hold players 1 and 10, so swapping them puts 1
  // first and 10 last.
  EXPECT_EQ(std::vector<int>(ShootOutOrder[0], ShootOutOrder[0] + 10), (std::vector<int>{1, 9, 8, 7, 6, 5, 4, 3, 2, 10}));
}

}  // namespace
