// What the season and the menu interpreter reach of the kits, the tactics and
// the badge once the game's parts are connected.
#include <gtest/gtest.h>

#include "world/kit_designs.h"
#include "menus/system/menu_interpreter.h"
#include "menus/system/tactic_store.h"
#include "season/playfix.h"
#include "game/season_hooks.h"
#include "support/test_world.h"
#include "world/funcs.h"
#include "season/savegame.h"

namespace {

class GfxGenConnectTest : public WorldTest {};

TEST_F(GfxGenConnectTest, TheConnectedGameWearsTheTablesKitsAndFindsTheTactics) {
  SeasonHooks_ConnectGame();
  const int16_t home = tw::kHumanClub, away = tw::kLeagueClub;
  const int16_t homeDb = GNW_GetClubDbId(home), awayDb = GNW_GetClubDbId(away);
  // The first team sheet: the home club's home kit; the second: the away
  // club's kit that clashes least with it.
  EXPECT_EQ(TeamKitDesignHook(home, away, 0), GetHomeDesign(homeDb));
  EXPECT_EQ(TeamKitDesignHook(home, away, 1), GetTeamDesign(homeDb, awayDb, 1));
  // The human club's tactic is the designer's choice (the Tactics Designer's
  // tests follow a custom one to the match).
  EXPECT_NE(HumanTacticRecordHook, nullptr);
  EXPECT_TRUE(HeaderClubBadgeOn);
}

TEST_F(GfxGenConnectTest, BeforeConnectingNothingIsDrawnOrWorn) {
  EXPECT_EQ(TeamKitDesignHook, nullptr);
  EXPECT_EQ(HumanTacticRecord(), nullptr);
  EXPECT_FALSE(HeaderClubBadgeOn);
}

}  // namespace
