// The Skill improvement page on the small test world: the skill lookup by
// text number (now and at the snapshot), the rows built against the squad's
// progress snapshot and their sort, new signings, empty slots, scrolling,
// the player page and the page run in the real menu loop.
#include <gtest/gtest.h>

#include <string>

#include "clubsim/training.h"
#include "engine/debug.h"
#include "menus/club_screen.h"
#include "menus/menu_harness.h"
#include "menus/screens/club/player_page.h"
#include "menus/screens/club/player_stats.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_primitives.h"
#include "game/season_hooks.h"
#include "world/seasonstate.h"
#include "support/test_world.h"
#include "world/funcs.h"
#include "world/players.h"
#include "world/playerstats.h"

namespace {

// The template column of each ability stat 0-7.
constexpr int kColumn[8] = {0, 1, 2, 3, 4, 5, 7, 6};
constexpr int16_t kGrowthRow = 7;  // an ability-curve row no physical stat reads

// Ability stat s of a player of code 0 is 30 + 5 s plus the square root of
// his career appearances (with training 0): the curve 1 of slope 5 grows by
// sqrt(2 x), x = (training / 2 + appearances) / 2.
void SetUpGrowth() {
  StatCurve_Set(1, 5, 0);
  for (int column = 0; column < 8; ++column)
    for (int position = 0; position < 13; ++position) CurveSelection_Set(kGrowthRow, column, position, 1);
  for (int s = 0; s < 8; ++s) PlayerStatTables.abilityTemplate[0][kColumn[s]] = static_cast<uint8_t>(30 + 5 * s);
  for (int16_t p = 0; p < tw::kPlayerCount; ++p) {
    Player_SetAbilityCurve(p, kGrowthRow);
    Player_SetCareerApps(p, 0);
    Player_SetTraining(p, 0);
  }
}

class ImprovementTest : public ClubScreenTest {
 protected:
  void SetUp() override {
    ClubScreenTest::SetUp();
    SetUpGrowth();
    Player_SetShirt(tw::kKeeper, 1);
    Player_SetShirt(tw::kDefender, 0);
    Player_SetShirt(tw::kForward, 9);
  }
  void TearDown() override {
    SetDebugLevel(DEBUG_GENERAL, 0);
    ClubScreenTest::TearDown();
  }
  static const ImprovementView& View() { return Improvement_View(); }
  static int IndexOf(int16_t player) {
    for (int i = 0; i < IMPROVEMENT_MAX; ++i)
      if (View().entries[i].player == player) return i;
    return -1;
  }
};

TEST_F(ImprovementTest, GiveMeValueforReadsTheAbilityStatOfEachSkillNowAndAtTheSnapshot) {
  Player_SetCareerApps(tw::kForward, 100);  // grown by 10 now
  for (int16_t id = 41; id <= 48; ++id) {
    SCOPED_TRACE(id);
    const int16_t base = static_cast<int16_t>(30 + 5 * (id - 41));
    EXPECT_EQ(GiveMeValuefor(tw::kForward, id, -1, 0), base + 10);
    EXPECT_EQ(GiveMeValuefor(tw::kForward, id, 0, 0), base);
    EXPECT_EQ(GiveMeValuefor(tw::kForward, id, 36, 0), base + 6);  // x 18
    EXPECT_EQ(GiveMeValuefor(tw::kForward, id, 0, 72), base + 6);  // the training value counts half
  }
  // Deadball (48) has no button on the page but reads like the others.
  EXPECT_EQ(GiveMeValuefor(tw::kForward, 48, -1, 0), 75);
}

TEST_F(ImprovementTest, GiveMeValueforGivesNothingForNoneAndLogsAnyOtherSkill) {
  SetDebugLevel(DEBUG_GENERAL, 10);
  testing::internal::CaptureStdout();
  EXPECT_EQ(GiveMeValuefor(tw::kForward, 402, -1, 0), 0);
  const std::string none = testing::internal::GetCapturedStdout();
  EXPECT_EQ(none.find("invalid skill"), std::string::npos);
  for (int16_t id : {40, 49, 58, 0, -1}) {
    SCOPED_TRACE(id);
    testing::internal::CaptureStdout();
    EXPECT_EQ(GiveMeValuefor(tw::kForward, id, -1, 0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GiveMeValuefor(): Passing an invalid skill\n");
  }
  // No player, no value (and no stop).
  EXPECT_EQ(GiveMeValuefor(-1, 44, -1, 0), 0);
  EXPECT_EQ(GiveMeValuefor(tw::kPlayerCount, 44, 0, 0), 0);
}

// The world never shows a skill below 10; the snapshot's value is read the
// same way, so a low skill that did not move shows no change.
TEST_F(ImprovementTest, ASkillBelowTenThatDidNotMoveShowsNoChange) {
  PlayerStatTables.abilityTemplate[0][kColumn[3]] = 4;  // passing 4, shown as 10
  SnapshotSquadProgress(tw::kHumanClub);
  Improvement_Open();
  const ImprovementEntry& e = View().entries[IndexOf(tw::kKeeper)];
  EXPECT_EQ(e.current, 10);
  EXPECT_EQ(e.old, 10);
  EXPECT_EQ(e.change, 0);
}

TEST_F(ImprovementTest, OpeningShowsPassingSortedByChangeWithTiesInSquadOrder) {
  SnapshotSquadProgress(tw::kHumanClub);
  Player_SetCareerApps(tw::kForward, 100);  // + 10
  Improvement_Open();
  EXPECT_EQ(View().club, tw::kHumanClub);
  EXPECT_EQ(View().skill, 0);
  EXPECT_EQ(View().skillText, 44);  // "Passing"
  EXPECT_EQ(View().offset, 0);
  EXPECT_EQ(View().mode, 0);
  EXPECT_EQ(View().length, 3);
  ASSERT_EQ(View().entries[0].player, tw::kForward);
  EXPECT_EQ(View().entries[0].current, 55);
  EXPECT_EQ(View().entries[0].old, 45);
  EXPECT_EQ(View().entries[0].change, 10);
  // The keeper and the defender tie at 0 and keep their squad-list order.
  EXPECT_EQ(View().entries[1].player, tw::kKeeper);
  EXPECT_EQ(View().entries[2].player, tw::kDefender);
  for (int i = 3; i < IMPROVEMENT_MAX; ++i) {
    EXPECT_EQ(View().entries[i].player, -1) << i;
    EXPECT_EQ(View().entries[i].change, IMPROVEMENT_EMPTY_CHANGE) << i;
  }
  // The visible rows: name, shirt (blank for 0), position badge, values.
  const ImprovementRow& top = View().rows[0];
  EXPECT_EQ(top.name, GNW_GetPlayerTextNo(tw::kForward));
  EXPECT_EQ(top.shirt, 9);
  EXPECT_EQ(top.icon, 92);
  EXPECT_EQ(top.change, 10);
  EXPECT_EQ(View().rows[1].icon, 89);
  EXPECT_EQ(View().rows[2].icon, 90);
  EXPECT_EQ(View().rows[2].shirt, BLANK_S16);
  EXPECT_EQ(View().rows[3].player, -1);
  EXPECT_EQ(View().rows[3].change, BLANK_S16);
}

// A player who went back sorts under those at 0, and above the empty slots,
// so the list the page scrolls through holds every player.
TEST_F(ImprovementTest, APlayerWhoWentBackSortsAboveTheEmptySlots) {
  Player_SetCareerApps(tw::kDefender, 100);
  SnapshotSquadProgress(tw::kHumanClub);
  Player_SetCareerApps(tw::kDefender, 0);  // - 10
  Player_SetCareerApps(tw::kKeeper, 25);   // + 5
  Improvement_Open();
  EXPECT_EQ(View().entries[0].player, tw::kKeeper);
  EXPECT_EQ(View().entries[1].player, tw::kForward);
  EXPECT_EQ(View().entries[2].player, tw::kDefender);
  EXPECT_EQ(View().entries[2].change, -10);
  EXPECT_EQ(View().entries[3].player, -1);
}

TEST_F(ImprovementTest, ANewSigningShowsBlanksAndNoChange) {
  SnapshotSquadProgress(tw::kHumanClub);
  Player_SetClub(tw::kMidfielder, tw::kHumanClub);
  Player_SetCareerApps(tw::kMidfielder, 100);
  Player_SetCareerApps(tw::kKeeper, 4);  // + 2
  Improvement_Open();
  EXPECT_EQ(View().length, 4);
  const int i = IndexOf(tw::kMidfielder);
  ASSERT_GE(i, 1);
  EXPECT_EQ(View().entries[i].change, 0);
  EXPECT_EQ(View().entries[i].current, BLANK_S16);
  EXPECT_EQ(View().entries[i].old, BLANK_S16);
  EXPECT_EQ(View().rows[i].player, tw::kMidfielder);
  EXPECT_EQ(View().rows[i].change, 0);
  EXPECT_EQ(View().rows[i].current, BLANK_S16);
}

TEST_F(ImprovementTest, ChoosingASkillRebuildsTheRowsAndLogsThem) {
  SnapshotSquadProgress(tw::kHumanClub);
  Player_SetCareerApps(tw::kKeeper, 100);
  SetDebugLevel(DEBUG_GENERAL, 10);
  testing::internal::CaptureStdout();
  Improvement_Open();
  EXPECT_EQ(Improvement_ChooseSkill(5), MENU_RESULT_REDRAW);  // "Keeping"
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("Improvement(): skill 44, 1 players changed"), std::string::npos) << log;
  EXPECT_NE(log.find("Improvement(): skill 41, 1 players changed"), std::string::npos) << log;
  EXPECT_EQ(View().skillText, 41);
  EXPECT_EQ(View().entries[0].player, tw::kKeeper);
  EXPECT_EQ(View().entries[0].current, 40);
  EXPECT_EQ(View().skillColour[5], 1);
  EXPECT_EQ(View().skillColour[0], 0);
  EXPECT_EQ(Improvement_ChooseSkill(7), MENU_RESULT_DONE);
  EXPECT_EQ(Improvement_ChooseSkill(-1), MENU_RESULT_DONE);
  EXPECT_EQ(View().skill, 5);
}

// Changes stay within -90..90 (skills read 10-100), so the mode's modulo
// keeps them; the toggle itself goes on and off.
TEST_F(ImprovementTest, TypeOnKeepsChangesModuloAHundred) {
  PlayerStatTables.abilityTemplate[0][kColumn[3]] = 0;
  SnapshotSquadProgress(tw::kHumanClub);
  Player_SetCareerApps(tw::kForward, 900);  // 30 now, against 10 (0 read as 10) at the snapshot
  Improvement_Open();
  const int16_t change = View().entries[0].change;
  EXPECT_EQ(change, 20);
  EXPECT_EQ(Improvement_ToggleMode(), MENU_RESULT_REDRAW);
  Improvement_Refresh();
  EXPECT_EQ(View().mode, 1);
  EXPECT_EQ(View().modeColour, 1);
  EXPECT_EQ(View().entries[0].change, change % 100);
  EXPECT_EQ(View().entries[1].change, 0);
  Improvement_ToggleMode();
  Improvement_Refresh();
  EXPECT_EQ(View().mode, 0);
}

TEST_F(ImprovementTest, ARowOpensThePlayersPageAndAnEmptyRowNothing) {
  SnapshotSquadProgress(tw::kHumanClub);
  Improvement_Open();
  MenuOption = 20;
  EXPECT_EQ(Improvement_RowClick(5), MENU_RESULT_DONE);
  EXPECT_EQ(Improvement_RowClick(IMPROVEMENT_ROWS), MENU_RESULT_DONE);
  EXPECT_EQ(MenuOption, 20);
  EXPECT_EQ(Improvement_RowClick(1), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 4);
  EXPECT_EQ(MenuPlayer, tw::kDefender);
  EXPECT_EQ(ReturnMenuOption, 28);
  EXPECT_EQ(PlayerPageReturnOption(), 28);
}

TEST_F(ImprovementTest, TheBackButtonAndTabsLeaveForTheirOptions) {
  for (int16_t option : {23, 13, 22}) {
    MenuOption = 20;
    EXPECT_EQ(Improvement_Leave(option), MENU_RESULT_LEAVE);
    EXPECT_EQ(MenuOption, option);
  }
}

TEST_F(ImprovementTest, ScrollingStopsAtBothEnds) {
  // Twenty squad players: rows 0-11 shown, at most 8 rows down.
  PlayerCount = PlayerTotalCount = 25;
  for (int16_t p = tw::kPlayerCount; p < 25; ++p) {
    Player_SetClub(p, tw::kHumanClub);
    Player_SetPosition(p, 7);
    Player_SetSurname(p, 100 + p % tw::kPlayerCount);
  }
  SnapshotSquadProgress(tw::kHumanClub);
  Improvement_Open();
  ASSERT_EQ(View().length, 20);
  EXPECT_EQ(Improvement_Scroll(-1), MENU_RESULT_DONE);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Improvement_Scroll(1), MENU_RESULT_REDRAW) << i;
  EXPECT_EQ(View().offset, 8);
  EXPECT_EQ(Improvement_Scroll(1), MENU_RESULT_DONE);
  Improvement_Refresh();
  EXPECT_EQ(View().rows[IMPROVEMENT_ROWS - 1].player, View().entries[19].player);
  EXPECT_EQ(Improvement_Scroll(-1), MENU_RESULT_REDRAW);
  EXPECT_EQ(View().offset, 7);
  // With twelve players or fewer nothing scrolls.
  Player_SetClub(tw::kKeeper, tw::kLeagueClub);
  for (int16_t p = tw::kPlayerCount; p < 18; ++p) Player_SetClub(p, tw::kLeagueClub);
  Improvement_Open();
  EXPECT_EQ(View().length, 9);
  EXPECT_EQ(Improvement_Scroll(1), MENU_RESULT_DONE);
}

// ---- the page in the real menu loop ----

class ImprovementLoopTest : public ClubScreenRunTest {};

TEST_F(ImprovementLoopTest, ASkillButtonThenTheStaffTab) {
  SnapshotSquadProgress(tw::kHumanClub);
  MenuOption = 20;
  using menutest::ClickAt;
  // "Shooting" is the second skill button (x 508, y 164, 100 x 30); the
  // "Staff Appointments" tab is at x 238, y 440 (164 x 30).
  ASSERT_TRUE(Run(ImprovementMenu, {ClickAt(10, 558, 179), ClickAt(60, 320, 455)}));
  EXPECT_EQ(Improvement_View().skill, 1);
  EXPECT_EQ(MenuOption, 13);
}

}  // namespace
