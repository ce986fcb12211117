// The season's hooks into the menus, connected as the game starts.
#include "game/season_hooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "clubsim/clubfacade.h"
#include "clubsim/squad.h"
#include "engine/reset.h"
#include "menus/system/menu_interpreter.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "menus/system/ticker_drawing.h"
#include "support/engine_fixture.h"
#include "support/step_log.h"
#include "world/funcs.h"
#include "world/newsticker.h"
#include "world/textmess.h"
#include "season/savegame.h"

namespace {

class SeasonHooksTest : public EngineTest {};

// Before the game connects them, the menus' hooks are empty: a run without
// the menus shows no pointer and reads no names file.
TEST_F(SeasonHooksTest, TheMenusHooksAreEmptyUntilTheGameConnectsThem) {
  EXPECT_EQ(BusyPointerHook, nullptr);
  EXPECT_EQ(LoadNamesFileHook, nullptr);
  EXPECT_EQ(HumanTacticRecord(), nullptr);
  SeasonHooks_ConnectGame();
  EXPECT_EQ(LoadNamesFileHook, &LoadNamesFile);
  EXPECT_EQ(MessageBoxHook, &DoMessageBox);
  EXPECT_EQ(NewsTickerBoxHook, &DrawNewsTickerBox);
  ResetAllModules();
  EXPECT_EQ(BusyPointerHook, nullptr);
  EXPECT_EQ(LoadNamesFileHook, nullptr);
  EXPECT_EQ(MessageBoxHook, nullptr);
  EXPECT_EQ(NewsTickerBoxHook, nullptr);
}

TEST_F(SeasonHooksTest, AResetUnsetsTheProbeAndTheCurrentWords) {
  ClubFacadeStepProbe = RecordStep;
  CurrentManager = 4;
  ViewedClub = 9;
  BusyPointerHook = [](int16_t) {};
  ResetAllModules();
  EXPECT_EQ(ClubFacadeStepProbe, nullptr);
  EXPECT_EQ(CurrentManager, -1);
  EXPECT_EQ(ViewedClub, -1);
  EXPECT_EQ(BusyPointerHook, nullptr);
  std::vector<std::string> names;
  for (int i = 0; i < ResetCount(); ++i) names.push_back(ResetName(i));
  EXPECT_NE(std::find(names.begin(), names.end(), "SeasonHooks_Reset"), names.end());
}

}  // namespace

namespace {

// The game's connection puts the menu machine's nested busy pointer behind the
// hook: a day's work shows the hourglass and takes it away again.
TEST_F(SeasonHooksTest, TheGameConnectsTheBusyPointerToTheMenuMachine) {
  SeasonHooks_ConnectGame();
  BusyPointerHook(1);
  BusyPointerHook(1);
  EXPECT_EQ(BusyPointerCount(), 2);
  BusyPointerHook(0);
  BusyPointerHook(0);
  BusyPointerHook(0);  // one too many leaves it at rest
  EXPECT_EQ(BusyPointerCount(), 0);
}

}  // namespace
