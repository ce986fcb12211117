// The club screens' fixtures: a screen's steps on the small test world with
// the season's hooks connected, the human manager (1) looking at his own club;
// and the same world under the real menu loop (menu_harness.h).
#pragma once

#include <cstring>

#include "engine/bytes.h"
#include "gamecode/matchrec.h"
#include "menus/menu_harness.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_primitives.h"
#include "game/season_hooks.h"
#include "support/test_world.h"

// A match's records as a screen over them finds them before any match: the
// MatchResult and the MatchSetup zeroed, every player place of both sides
// empty (player -1).
inline void ClearMatchRecords() {
  std::memset(GetMatchResultRecord(), 0, MATCH_RESULT_SIZE);
  std::memset(GetMatchSetupRecord(), 0, MATCH_SETUP_SIZE);
  for (int side = 0; side < 2; ++side)
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot)
      StoreI16(GetMatchResultRecord() + PlayerStatsOffset(side, slot) + PLAYER_STATS_RECORD + MATCH_RECORD_PLAYER, -1);
}

class ClubScreenTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    SeasonHooks_ConnectGame();
    MenuPrims_ClearCalls();
    MenuManager = 1;
    MenuClub = tw::kHumanClub;
  }
};

class ClubScreenRunTest : public menutest::MenuHarness {
 protected:
  void SetUp() override {
    MenuHarness::SetUp();
    BuildTestWorld();
    SeasonHooks_ConnectGame();
    MenuManager = 1;
    MenuClub = tw::kHumanClub;
  }
  void TearDown() override {
    MenuHarness::TearDown();
    ResetWorld();
  }
};
