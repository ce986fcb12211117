/*
 * Checks the reset registry and what a full reset does. The registry must hold a named reset for
 * each module that keeps state, grouped in layers from the platform up to video options. No name
 * may appear twice, and registering a function again must not add it twice. The two fixture tests
 * push engine, world and game state away from its start values, call ResetAllModules, and expect
 * every value read back at its start value. This includes the random sequence, which must repeat.
 */
#include "platform/reset.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "world/squadlist.h"
#include "engine/dxenum.h"
#include "engine/rand.h"
#include "game/startup.h"
#include "engine/gamesound.h"
#include "menus/screens/club/fixtures.h"
#include "menus/front_end/front_end_controller.h"
#include "render256/vidopt.h"
#include "world/seasonstate.h"
#include "support/test_world.h"
#include "world/clubs.h"
#include "world/lists.h"
#include "world/players.h"

namespace {

void NoOp() {}

// The index of a registered reset, or -1.
int ResetIndex(const std::string& name) {
  // A linear search by name. The first match is the only one, since the registry test below
  // requires names to be unique.
  for (int i = 0; i < ResetCount(); ++i)
    if (name == ResetName(i)) return i;
  return -1;
}

TEST(ResetRegistry, EveryModuleWithStateIsRegisteredInLayerOrder) {
  // Listed layer by layer; within a layer the order is free.
  const std::vector<std::vector<const char*>> layers = {
      {"PlatReset", "PlatDisplayReset", "PlatSoundReset"},
      {"DebugReset", "OnExitReset", "PollReset", "TimerReset", "WinReset", "CompressReset", "MemoryReset",
       "GfxReset", "DDrawReset", "DXEnumReset", "KeyboardReset", "MouseReset", "RandReset", "MachineReset", "StartupReset",
       "DSoundReset", "SndReset", "MCIVideoReset", "WSock_Reset", "HTTP_Reset"},
      {"Clubs_Reset", "Players_Reset", "Lists_Reset", "PlayerStats_Reset", "SaveGame_Reset"},
      {"SeasonState_Reset"},
      {"SquadList_Reset"},
      {"FrontEndState_Reset", "FrontEnd_Reset", "ClubFixturesView_Reset"},
      {"GameSound_Reset"},
      {"VideoOptions_Reset"},
  };
  size_t listed = 0;
  int lastOfPreviousLayer = -1;
  for (const auto& layer : layers) {
    // first starts past any valid index and last below any, so each registered name narrows them
    // to its layer's span. Example: if the platform resets sit at 0 to 2, every engine reset must
    // sit at 3 or later.
    int first = ResetCount(), last = -1;
    for (const char* name : layer) {
      int index = ResetIndex(name);
      ASSERT_GE(index, 0) << name << " is not registered";
      first = std::min(first, index);
      last = std::max(last, index);
      ++listed;
    }
    EXPECT_GT(first, lastOfPreviousLayer) << layer.front() << "'s layer runs too early";
    lastOfPreviousLayer = last;
  }
  // Greater-or-equal, not equal: the registry may hold resets not listed here, and only the listed
  // ones are checked for order.
  EXPECT_GE(ResetCount(), static_cast<int>(listed));

  // One function is one reset, however often it is registered.
  std::set<std::string> names;
  // insert's second member is false when the name is already in the set, which flags a duplicate.
  for (int i = 0; i < ResetCount(); ++i) EXPECT_TRUE(names.insert(ResetName(i)).second) << ResetName(i);
  int count = ResetCount();
  // DebugReset is already registered in the engine layer, so registering it again must leave the
  // count as it was.
  RegisterReset(RESET_ENGINE, DebugReset, "DebugReset");
  EXPECT_EQ(ResetCount(), count);
  // Indices below zero and past the last give an empty name instead of failing.
  EXPECT_STREQ(ResetName(-1), "");
  EXPECT_STREQ(ResetName(count), "");
}

using ResetTest = WorldTest;

TEST_F(ResetTest, EngineModulesComeBackToTheirStartState) {
  // These draws are taken before any reseed. The test expects them to be the start-seed sequence
  // that must come back after the reset; the reseed with 4242 and one more draw move the state
  // away from it.
  int first[5];
  for (int& r : first) r = GameRandom();
  GameSeedRandom(4242);
  GameRandom();

  OnExitAddEx(NoOp, "NoOp");
  SetDebugLevel(DEBUG_FILE, 40);
  InitMemory(9500);
  void* block = nullptr;
  // AllocateMemory is given the address of block, and the test expects the reset to set that
  // pointer back to null.
  AllocateMemory(&block, 100, ManualFree);
  WinInit(nullptr, "Gafferon test", 1);
  InitTimerInterrupt();
  InitPoll();
  DXEnumDisplay();
  ASSERT_GT(DXDevices.cardCount, 0);
  char* words[MAX_COMMAND_WORDS + 2];
  BuildCommandWords("/games/gafferon", "-window -menu256", words);
  WindowFlags = 1;
  LowMemoryPC = 1;

  ResetAllModules();

  EXPECT_EQ(GameRandomState(), GAME_RAND_START_SEED);
  for (int r : first) EXPECT_EQ(GameRandom(), r);  // the sequence repeats
  EXPECT_EQ(OnExitCount(), 0);
  EXPECT_EQ(DebugLevel(DEBUG_FILE), 0);
  EXPECT_FALSE(MemoryIsInitialised());
  EXPECT_EQ(block, nullptr);
  EXPECT_FALSE(PollIsInitialised());
  EXPECT_EQ(TimerTicks, 0u);
  EXPECT_EQ(DXDevices.cardCount, 0);
  EXPECT_EQ(WindowFlags, 0u);
  EXPECT_EQ(LowMemoryPC, 0);
  EXPECT_STREQ(GetCDRootPath(), "");
}

TEST_F(ResetTest, WorldAndGameModulesComeBackToTheirStartState) {
  // The world fixture must have loaded money and every player; otherwise the zeros expected after
  // the reset would prove nothing.
  ASSERT_NE(Club_GetBalance(tw::kHumanClub), 0);
  ASSERT_EQ(PlayerTotalCount, tw::kPlayerCount);
  Year = 2003;
  SquadListLength = 3;

  MenuVolume = 1;
  CrowdVolume = 2;
  NoSoundMode = 1;
  ModelDetail = 0;
  PlayerNamesOn = 0;
  VideoConfig_SetMode(4);
  Menu256Mode = 1;
  MenuOption = -1;
  ClubFixturesViewState = 5;

  ResetAllModules();

  EXPECT_EQ(Club_GetBalance(tw::kHumanClub), 0);
  EXPECT_EQ(Club_GetBalance(tw::kForeignClub), 0);
  EXPECT_EQ(MoneyPool, MONEY_POOL_START);
  EXPECT_EQ(PlayerTotalCount, 0);
  EXPECT_EQ(Year, 1999);
  EXPECT_EQ(SquadListLength, 0);

  EXPECT_EQ(MenuVolume, MENU_VOLUME_DEFAULT);
  EXPECT_EQ(CrowdVolume, CROWD_VOLUME_DEFAULT);
  EXPECT_EQ(NoSoundMode, 0);
  EXPECT_EQ(ModelDetail, MODEL_DETAIL_DEFAULT);
  EXPECT_EQ(PlayerNamesOn, PLAYER_NAMES_ON_DEFAULT);
  EXPECT_EQ(VideoConfig_GetMode(), 0);
  EXPECT_EQ(Menu256Mode, 0);
  EXPECT_EQ(MenuOption, 0);
  EXPECT_EQ(ClubFixturesViewState, 0);
}

}  // namespace
