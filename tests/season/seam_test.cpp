// The seam between the world facade and the parts of the game not built yet.
#include "season/seam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "clubsim/squad.h"
#include "engine/reset.h"
#include "menus/system/menu_interpreter.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_machine.h"
#include "support/engine_fixture.h"
#include "world/funcs.h"
#include "world/savegame.h"

namespace {

class SeamTest : public EngineTest {};

TEST_F(SeamTest, StubsNoteTheirCallsAndAnswerNeutralValues) {
  EXPECT_EQ(ClubSim.getClubManager(12), 1);  // the player that stands for no manager
  ClubSim.selectMatchTeam(3, 21, 0, 5);
  ASSERT_EQ(Seam_Calls().size(), 2u);
  EXPECT_EQ(Seam_Calls()[1].name, "SelectMatchTeam");
  EXPECT_EQ(Seam_Calls()[1].args, (std::vector<int32_t>{3, 21, 0, 5}));
  EXPECT_EQ(Seam_CountCalls("StartNewGame"), 0);
  Seam_ClearCalls();
  EXPECT_TRUE(Seam_Calls().empty());
}

// Before the game connects them, the menus' hooks are empty: a run without
// the menus shows no pointer and reads no names file.
TEST_F(SeamTest, TheMenusHooksAreEmptyUntilTheGameConnectsThem) {
  EXPECT_EQ(BusyPointerHook, nullptr);
  EXPECT_EQ(LoadNamesFileHook, nullptr);
  EXPECT_EQ(HumanTacticRecord(), nullptr);
  Seam_ConnectGame();
  EXPECT_EQ(LoadNamesFileHook, &LoadNamesFile);
  ResetAllModules();
  EXPECT_EQ(BusyPointerHook, nullptr);
  EXPECT_EQ(LoadNamesFileHook, nullptr);
}

TEST_F(SeamTest, AResetPutsTheStubsBack) {
  ClubSim.getClubManager = [](int16_t) -> int16_t { return 7; };
  CurrentManager = 4;
  ViewedClub = 9;
  ResetAllModules();
  EXPECT_EQ(ClubSim.getClubManager(3), 1);
  EXPECT_EQ(CurrentManager, -1);
  EXPECT_EQ(ViewedClub, -1);
  ASSERT_EQ(Seam_Calls().size(), 1u);
  EXPECT_EQ(Seam_Calls()[0].name, "GetClubManager");
  std::vector<std::string> names;
  for (int i = 0; i < ResetCount(); ++i) names.push_back(ResetName(i));
  EXPECT_NE(std::find(names.begin(), names.end(), "Seam_Reset"), names.end());
}

}  // namespace

namespace {

// The game's connection puts the menu machine's nested busy pointer behind the
// seam: a day's work shows the hourglass and takes it away again.
TEST_F(SeamTest, TheGameConnectsTheBusyPointerToTheMenuMachine) {
  Seam_ConnectGame();
  BusyPointerHook(1);
  BusyPointerHook(1);
  EXPECT_EQ(BusyPointerCount(), 2);
  BusyPointerHook(0);
  BusyPointerHook(0);
  BusyPointerHook(0);  // one too many leaves it at rest
  EXPECT_EQ(BusyPointerCount(), 0);
}

}  // namespace
