#include "generic/ingmenu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/bytes.h"
#include "gamecode/football.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchrun.h"
#include "gamecode/matchstate.h"
#include "gamecode/playsteps.h"
#include "generic/matchctrl.h"
#include "menus/system/menu_machine.h"
#include "support/engine_fixture.h"

namespace {

std::vector<std::string> gCalls;
// The codes each recording menu sets next, taken in turn.
std::vector<int16_t> gNext;

void Menu(const char* name) {
  gCalls.push_back(std::string(name) + " side " + std::to_string(InGameMenuSide) + " forced " +
                   std::to_string(InGameMenuForced));
  if (gNext.empty()) {
    InGameMenuCode = INGAME_MENU_LEAVE;
  } else {
    InGameMenuCode = gNext.front();
    gNext.erase(gNext.begin());
  }
}

// What a test makes of one step instead of noting it (the menus' labels
// apart): the step's name and action, until the next test.
std::map<std::string, void (*)()> gActions;
bool gRealReplan = false;

// The loop's probe: the menus note their label with the side and whether the
// screen was forced, then go on to the next code; the rest note their name.
int32_t Probe(const char* step, std::initializer_list<int32_t> args) {
  static const std::map<std::string, const char*> kLabels = {
      {"pause", "Pause"},   {"options", "Options"},   {"video options", "Video"},
      {"subs tactics", "Subs"}, {"performance", "Performance"}, {"line-ups", "Line-ups"},
      {"stats", "Stats"},   {"pitch action", "Pitch"}, {"marking", "Marking"},
      {"takers", "Takers"}};
  const std::string name = step;
  if (const auto action = gActions.find(name); action != gActions.end()) {
    action->second();
  } else if (const auto label = kLabels.find(name); label != kLabels.end()) {
    Menu(label->second);
  } else if (name == "replan") {
    if (gRealReplan)
      InGameMenu_ReplanSide(*args.begin());
    else
      gCalls.push_back("replan " + std::to_string(*args.begin()));
  } else {
    gCalls.push_back(name);
  }
  return 0;
}

class InGameMenuTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gCalls.clear();
    gNext.clear();
    gActions.clear();
    gRealReplan = false;
    InGameMenuStepProbe = Probe;
  }
  static void SetHuman(int side, bool human) {
    GetMatchSetupRecord()[MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_HUMAN] = human ? 1 : 0;
  }
  using Calls = std::vector<std::string>;
};

TEST_F(InGameMenuTest, OptionsAndVideoOptionsGoBackToPause) {
  SetHuman(1, true);
  // Pause -> Options -> (Pause) -> Video options -> (Pause) -> leave.
  gNext = {INGAME_MENU_OPTIONS, 99, INGAME_MENU_VIDEO_OPTIONS, 99, INGAME_MENU_LEAVE};
  InGameMenu_OpenPause();
  EXPECT_EQ(gCalls, (Calls{"destroy", "menus on", "Pause side 1 forced 0", "Options side 1 forced 0",
                           "Pause side 1 forced 0", "Video side 1 forced 0", "Pause side 1 forced 0", "menus off",
                           "create"}));
}

TEST_F(InGameMenuTest, EveryMenuRunsByItsCode) {
  gNext = {INGAME_MENU_PERFORMANCE, INGAME_MENU_STATS, INGAME_MENU_PITCH_ACTION, INGAME_MENU_MARKING,
           INGAME_MENU_LEAVE};
  InGameMenu_OpenLineUps();
  EXPECT_EQ(gCalls, (Calls{"destroy", "menus on", "Line-ups side 0 forced 0", "Performance side 0 forced 0",
                           "Stats side 0 forced 0", "Pitch side 0 forced 0", "Marking side 0 forced 0",
                           "menus off", "create"}));
}

TEST_F(InGameMenuTest, AfterSubsTacticsBothSidesAreReplanned) {
  SetHuman(1, true);
  InGameMenu_OpenSubsTactics(1);
  EXPECT_EQ(gCalls, (Calls{"destroy", "menus on", "Subs side 1 forced 1", "replan 0", "replan 1", "menus off",
                           "create"}));
  // A computer-run side has no screen to open.
  gCalls.clear();
  InGameMenu_OpenSubsTactics(0);
  EXPECT_TRUE(gCalls.empty());
}

TEST_F(InGameMenuTest, TheMatchFramesEntryCodesOpenTheirMenus) {
  struct Row {
    int code;
    const char* first;
  };
  const Row rows[] = {{6, "Line-ups"}, {5, "Performance"}, {4, "Subs"}, {1, "Options"}, {0, "Pause"}};
  SetHuman(0, true);
  for (const Row& r : rows) {
    gCalls.clear();
    InGameMenuForced = 1;
    InGameMenu_OpenAt(r.code);
    ASSERT_GE(gCalls.size(), 3u);
    EXPECT_EQ(gCalls[2], std::string(r.first) + " side 0 forced 0");
  }
}

TEST_F(InGameMenuTest, ALeavingCodeRunsNoMenu) {
  InGameMenuCode = INGAME_MENU_LEAVE;
  InGameMenusLoop();
  EXPECT_EQ(gCalls, (Calls{"destroy", "menus on", "menus off", "create"}));
}

TEST_F(InGameMenuTest, AnUnknownCodeIsFatal) {
  InGameMenuCode = 3;
  EXPECT_FATAL(InGameMenusLoop(), "ERROR: InGameMenusLoop, Default Case hit '3'");
}

TEST_F(InGameMenuTest, TheShootOutShowsEachSidesTakers) {
  PenaltyShootOutMenus();
  EXPECT_EQ(gCalls, (Calls{"destroy", "menus on", "Takers side 0 forced 0", "Takers side 1 forced 0", "menus off",
                           "create"}));
}

// The pointer stays where the player left it: the menus open with the view's
// pointer although the menu machine starts with it in the middle, and the
// view built after them (which starts the machine again in Scanner and
// Commentary) takes the menus' pointer back.
TEST_F(InGameMenuTest, ThePointerStaysWhereThePlayerLeftIt) {
  struct Case {
    int16_t mode;  // 0 Commentary, 1 Scanner, 2 Watch
  };
  static int gSeenX, gSeenY;
  for (const Case c : {Case{0}, Case{1}, Case{2}}) {
    StoreI16(GetMatchSetupRecord() + SETUP_DISPLAY_MODE, c.mode);
    gActions["menus on"] = [] { SetPointerPosition(320, 240); };
    gActions["create"] = [] { SetPointerPosition(320, 240); };
    gActions["pause"] = [] {
      gSeenX = GetPointerX();
      gSeenY = GetPointerY();
      SetPointerPosition(500, 70);  // the mouse moved in the menu
      InGameMenuCode = INGAME_MENU_LEAVE;
    };
    SetViewPointer(100, 400);
    InGameMenu_OpenPause();
    EXPECT_EQ(gSeenX, 100) << "mode " << c.mode;
    EXPECT_EQ(gSeenY, 400) << "mode " << c.mode;
    int x = -1, y = -1;
    GetViewPointer(&x, &y);
    EXPECT_EQ(x, 500) << "mode " << c.mode;
    EXPECT_EQ(y, 70) << "mode " << c.mode;
  }
}

// The re-plan takes the side's formation as the screen left it.
TEST_F(InGameMenuTest, TheReplanTakesTheSidesFormationIntoItsWorkingRecord) {
  int shaped[2] = {0, 0};
  static int* gShaped;
  gShaped = shaped;
  PlaySteps.initTeamShape = [](int side) { ++gShaped[side]; };
  for (int side = 0; side < 2; ++side) {
    uint8_t* formation = Football_GetTeamFormation(static_cast<int16_t>(side));
    std::memset(formation, 0, TACTICS_RECORD_SIZE);
    StoreI16(formation + FormationSlotOffset(4) + SLOT_ACROSS, static_cast<int16_t>(7 + side));
    formation[FormationSlotOffset(4) + SLOT_INSTRUCTIONS] = 2;
    std::memset(WorkingFormation[side], 0xEE, TACTICS_RECORD_SIZE);
  }
  InGameMenu_ReplanSide(0);
  InGameMenu_ReplanSide(1);
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(LoadI16(WorkingFormation[side] + FormationSlotOffset(4) + SLOT_ACROSS), 7 + side);
    EXPECT_EQ(std::memcmp(WorkingFormation[side], Football_GetTeamFormation(static_cast<int16_t>(side)),
                          TACTICS_RECORD_SIZE),
              0);
    EXPECT_EQ(shaped[side], 1);
  }
}

}  // namespace

namespace {

// A look at Subs/Tactics re-plans only a side that the screen changed: its
// formation (tactic, places, instructions) or its squad order (a swap or a
// substitution). A side left as it was keeps what the match gave it.
TEST_F(InGameMenuTest, OnlyASideTheScreenChangedIsReplanned) {
  struct Case {
    const char* name;
    int changeFormation;  // side whose formation the screen changes, -1 none
    int swapSquad;        // side whose squad order the screen changes, -1 none
    int shaped[2];        // re-plans of each side
  } cases[] = {
      {"nothing changed", -1, -1, {0, 0}},
      {"the formation of side 1", 1, -1, {0, 1}},
      {"a swap in side 0", -1, 0, {1, 0}},
  };
  static int gShaped[2];
  static const Case* gCase;
  for (const Case& c : cases) {
    gCase = &c;
    gShaped[0] = gShaped[1] = 0;
    PlaySteps.initTeamShape = [](int side) { ++gShaped[side]; };
    gRealReplan = true;
    for (int side = 0; side < 2; ++side) {
      for (int i = 0; i < SIDE_OBJECTS; ++i) SideSlots[side][i] = static_cast<int16_t>(side * SIDE_OBJECTS + i);
      uint8_t* formation = Football_GetTeamFormation(static_cast<int16_t>(side));
      std::memset(formation, 0, TACTICS_RECORD_SIZE);
      StoreI16(formation + FormationSlotOffset(4) + SLOT_ACROSS, static_cast<int16_t>(7 + side));
      std::memcpy(WorkingFormation[side], formation, TACTICS_RECORD_SIZE);
    }
    // Marks the players' instructions: a re-plan writes them afresh.
    MatchObjects[4].instructions[INSTRUCTION_FIRST] = 9;
    gActions["subs tactics"] = [] {
      if (gCase->changeFormation >= 0)
        Football_GetTeamFormation(static_cast<int16_t>(gCase->changeFormation))[FormationSlotOffset(4) +
                                                                               SLOT_INSTRUCTIONS] = 2;
      if (gCase->swapSquad >= 0) std::swap(SideSlots[gCase->swapSquad][3], SideSlots[gCase->swapSquad][12]);
      InGameMenuCode = INGAME_MENU_LEAVE;
    };
    SetHuman(0, true);
    InGameMenu_OpenSubsTactics(0);
    EXPECT_EQ(gShaped[0], c.shaped[0]) << c.name;
    EXPECT_EQ(gShaped[1], c.shaped[1]) << c.name;
    EXPECT_EQ(MatchObjects[4].instructions[INSTRUCTION_FIRST], c.shaped[0] ? 0 : 9) << c.name;
    if (c.changeFormation >= 0) {
      EXPECT_EQ(WorkingFormation[c.changeFormation][FormationSlotOffset(4) + SLOT_INSTRUCTIONS], 2) << c.name;
    }
  }
}

}  // namespace
