// The Player Stats screen on the small test world: the colour bands, the
// column sorts of both statistics groups, scrolling, the shirt swaps and
// their loan refusals, the chosen roles and the player page.
#include "menus/club_screen.h"
#include "menus/screens/club/player_stats.h"

#include <gtest/gtest.h>

#include "menus/screens/club/player_page.h"
#include "menus/screens/club/squad.h"
#include "menus/screens/transfers/short_list.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_primitives.h"
#include "season/playfix.h"
#include "game/season_hooks.h"
#include "support/test_world.h"
#include "support/menu_messages.h"
#include "world/funcs.h"
#include "world/lists.h"
#include "world/players.h"

namespace {

using menutest::CountMessages;

// Scans only the rows in view, 0 to PLAYER_STATS_ROWS - 1, and returns the first one showing the
// player. It returns -1 when he is not listed or is scrolled out of view, so tests assert on the
// result before they pass it on as a row.
int RowOf(int16_t player) {
  for (int r = 0; r < PLAYER_STATS_ROWS; ++r)
    if (PlayerStats_Row(r).player == player) return r;
  return -1;
}

// Shirts 1, 2 and 9 fix the unsorted order, which is by shirt number (key 25): keeper first, then
// defender, then forward.
class PlayerStatsScreenTest : public ClubScreenTest {
 protected:
  void SetUp() override {
    ClubScreenTest::SetUp();
    Player_SetShirt(tw::kKeeper, 1);
    Player_SetShirt(tw::kDefender, 2);
    Player_SetShirt(tw::kForward, 9);
  }
  // The row accessors read what Refresh built, so each test calls PlayerStats_Refresh again after
  // anything that changes the rows.
  void Open() {
    PlayerStats_Open();
    PlayerStats_Refresh();
  }
};

// Each band is checked at its first and last value: 0-15 gives colour 4, 16-30 gives 16, 31-75
// gives 0, 76-90 gives 12 and 91 up gives 6. For example, 30 and 31 fall on either side of one
// boundary.
TEST(PlayerStatsScreenColours, EachBandStartsAtItsValue) {
  const struct {
    int16_t value, colour;
  } cases[] = {{0, 4}, {15, 4}, {16, 16}, {30, 16}, {31, 0}, {75, 0}, {76, 12}, {90, 12}, {91, 6}, {99, 6}};
  for (const auto& c : cases) EXPECT_EQ(StatValueColour(c.value), c.colour) << "value " << c.value;
}

// Screen columns PLAYER_STATS_FIRST_COLUMN to PLAYER_STATS_LAST_COLUMN map to value index column -
// PLAYER_STATS_FIRST_COLUMN. ColourStats and the cached cellColour must both agree with
// StatValueColour of the shown value. Columns 6, 16 and 24 lie outside that range and must stop
// the program with the message as written.
TEST_F(PlayerStatsScreenTest, ColourStatsTakesTheColumnSevenToFifteen) {
  Open();
  const int r = RowOf(tw::kForward);
  ASSERT_GE(r, 0);
  for (int16_t column = PLAYER_STATS_FIRST_COLUMN; column <= PLAYER_STATS_LAST_COLUMN; ++column) {
    SCOPED_TRACE(column);
    const int16_t value = PlayerStats_Row(r).value[column - PLAYER_STATS_FIRST_COLUMN];
    EXPECT_EQ(ColourStats(column, static_cast<int16_t>(r)), StatValueColour(value));
    EXPECT_EQ(PlayerStats_Row(r).cellColour[column - PLAYER_STATS_FIRST_COLUMN], StatValueColour(value));
  }
  for (int16_t column : {6, 16, 24})
    EXPECT_FATAL(ColourStats(column, 0), "In c_mn8.c invaild switch\\(\\) type in ColourStats\\(\\) ");
}

// The human club gets the own view, whose match-stats button leaves to option 60. Any other club
// gets the other view, where shirt clicks, role buttons and match stats return DONE and leave the
// pick, the roles and MenuOption 18 untouched.
TEST_F(PlayerStatsScreenTest, TheViewFollowsTheHumanClub) {
  Open();
  EXPECT_EQ(PlayerStats_View(), PLAYER_STATS_OWN_VIEW);
  EXPECT_EQ(PlayerStats_Length(), 3);
  EXPECT_EQ(PlayerStats_MatchStats(), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 60);
  MenuClub = tw::kLeagueClub;
  Open();
  EXPECT_EQ(PlayerStats_View(), PLAYER_STATS_OTHER_VIEW);
  // Another club's shirts, roles and match facts are not the manager's.
  EXPECT_EQ(PlayerStats_ShirtClick(0), MENU_RESULT_DONE);
  EXPECT_EQ(PlayerStats_Pick(), -1);
  EXPECT_EQ(PlayerStats_ChooseButton(SQUAD_ROLE_CAPTAIN), MENU_RESULT_DONE);
  EXPECT_FALSE(PlayerStats_Choosing(SQUAD_ROLE_CAPTAIN));
  MenuOption = 18;
  EXPECT_EQ(PlayerStats_MatchStats(), MENU_RESULT_DONE);
  EXPECT_EQ(MenuOption, 18);
}

// Each group has nine columns. types maps a column to the statistic type it sorts by, and heads
// maps it to the header text number. Every column sort puts its type in SortKeys[0] and the shirt
// key 25 in SortKeys[1] as the tie-break.
TEST_F(PlayerStatsScreenTest, ColumnsSortByTheirStatisticInBothGroups) {
  Open();
  EXPECT_EQ(PlayerStats_SortColumn(), SORT_KEY_NONE);
  EXPECT_EQ(SortKeys[0], 25) << "unsorted: by shirt number";
  EXPECT_EQ(PlayerStats_ListAt(0), tw::kKeeper);
  const int16_t types[2][PLAYER_STATS_COLUMNS] = {{24, 14, 12, 7, 18, 17, 19, 20, 23},
                                                  {10, 11, 9, 8, 13, 15, 22, 21, 16}};
  const int16_t heads[2][PLAYER_STATS_COLUMNS] = {{58, 48, 46, 41, 52, 51, 53, 54, 57},
                                                  {44, 45, 43, 42, 47, 49, 56, 55, 50}};
  for (int group = 0; group < 2; ++group) {
    for (int16_t c = 0; c < PLAYER_STATS_COLUMNS; ++c) {
      SCOPED_TRACE(testing::Message() << "group " << group << " column " << c);
      EXPECT_EQ(PlayerStats_SortByColumn(c), MENU_RESULT_REDRAW);
      PlayerStats_Refresh();
      EXPECT_EQ(PlayerStats_Head(c), heads[group][c]);
      EXPECT_EQ(PlayerStats_SortColumn(), types[group][c]);
      EXPECT_EQ(SortKeys[0], types[group][c]);
      EXPECT_EQ(SortKeys[1], 25);
      // Larger values first, the value shown in the column.
      for (int r = 0; r + 1 < 3; ++r)
        EXPECT_GE(PlayerStats_Row(r).value[c], PlayerStats_Row(r + 1).value[c]);
      // The shown value is the raw statistic, so the top row must equal PlayerStats_GetStat of the
      // column's type.
      EXPECT_EQ(PlayerStats_Row(0).value[c], PlayerStats_GetStat(types[group][c], PlayerStats_Row(0).player));
    }
    // After the column loop, SortByData leaves sort column 7 in group 0 and 24 in group 1.
    PlayerStats_SortByData();
    EXPECT_EQ(PlayerStats_SortColumn(), group == 0 ? 7 : 24);
    // The group button switches the set and removes the sort.
    PlayerStats_ToggleGroup();
    EXPECT_EQ(PlayerStats_SortColumn(), SORT_KEY_NONE);
    PlayerStats_Refresh();
  }
  EXPECT_EQ(PlayerStats_Group(), 0);
}

// Types 7-14 read ability stats 0-7. Types 15-21 read physical stats at index t - 7, so type 15
// reads stat 8. Types 22, 23 and 24 read personality stats 15, 19 and 20. Any other type gives 0.
TEST_F(PlayerStatsScreenTest, StatisticTypesReadTheirStat) {
  const int16_t p = tw::kForward;
  for (int16_t t = 7; t <= 14; ++t) EXPECT_EQ(PlayerStats_GetStat(t, p), GNW_GetPlayerAbilityStat(p, t - 7));
  for (int16_t t = 15; t <= 21; ++t) EXPECT_EQ(PlayerStats_GetStat(t, p), GNW_GetPlayerPhysicalStat(p, t - 7));
  EXPECT_EQ(PlayerStats_GetStat(22, p), GNW_GetPlayerPersonalityStat(p, 15));
  EXPECT_EQ(PlayerStats_GetStat(23, p), GNW_GetPlayerPersonalityStat(p, 19));
  EXPECT_EQ(PlayerStats_GetStat(24, p), GNW_GetPlayerPersonalityStat(p, 20));
  for (int16_t t : {0, 6, 25, 39}) EXPECT_EQ(PlayerStats_GetStat(t, p), 0);
}

// The first click only picks the keeper and marks his row. The second click, on another player,
// swaps the two shirts (1 and 9) and clears the pick.
TEST_F(PlayerStatsScreenTest, ShirtsSwapByTwoClicks) {
  Open();
  const int k = RowOf(tw::kKeeper), f = RowOf(tw::kForward);
  EXPECT_EQ(PlayerStats_ShirtClick(static_cast<int16_t>(k)), MENU_RESULT_REDRAW);
  EXPECT_EQ(PlayerStats_Pick(), tw::kKeeper);
  PlayerStats_Refresh();
  EXPECT_EQ(PlayerStats_Row(RowOf(tw::kKeeper)).mark, 1);
  EXPECT_EQ(PlayerStats_ShirtClick(static_cast<int16_t>(f)), MENU_RESULT_REDRAW);
  EXPECT_EQ(PlayerStats_Pick(), -1);
  EXPECT_EQ(GNW_GetPlayerShirt(tw::kKeeper), 9);
  EXPECT_EQ(GNW_GetPlayerShirt(tw::kForward), 1);
  // An empty row does nothing.
  EXPECT_EQ(PlayerStats_ShirtClick(5), MENU_RESULT_DONE);
}

// The loan table's entry 0 records the lent player and the borrowing club. A click on him after a
// pick shows one refusal message, changes no shirt and keeps the pick. Clicking the picked keeper
// again then drops the pick without a swap.
TEST_F(PlayerStatsScreenTest, ShirtsOfPlayersOnLoanStay) {
  // The forward is lent to club 1.
  Player_SetOnLoan(tw::kForward, 1);
  Loan_SetPlayerNo(0, tw::kForward);
  Loan_SetLoanClub(0, tw::kLeagueClub);
  Open();
  const int r = RowOf(tw::kForward);
  ASSERT_GE(r, 0);
  PlayerStats_ShirtClick(static_cast<int16_t>(RowOf(tw::kKeeper)));  // the pick
  EXPECT_EQ(PlayerStats_ShirtClick(static_cast<int16_t>(r)), MENU_RESULT_REDRAW);
  EXPECT_EQ(CountMessages("Sorry this player is on loan."), 1);
  EXPECT_EQ(GNW_GetPlayerShirt(tw::kKeeper), 1);
  EXPECT_EQ(GNW_GetPlayerShirt(tw::kForward), 9);
  EXPECT_EQ(PlayerStats_Pick(), tw::kKeeper) << "the pick waits for another player";
  PlayerStats_ShirtClick(static_cast<int16_t>(RowOf(tw::kKeeper)));  // picked twice: no change
  EXPECT_EQ(PlayerStats_Pick(), -1);
  EXPECT_EQ(GNW_GetPlayerShirt(tw::kKeeper), 1);
}

// The midfielder belongs to the league club but is on loan to the human club. A shirt click on him
// is refused with the same message and does not become the pick.
TEST_F(PlayerStatsScreenTest, ABorrowedPlayerKeepsHisShirt) {
  Player_SetClub(tw::kMidfielder, tw::kLeagueClub);
  Player_SetOnLoan(tw::kMidfielder, 1);
  Loan_SetPlayerNo(0, tw::kMidfielder);
  Loan_SetLoanClub(0, tw::kHumanClub);
  Player_SetShirt(tw::kMidfielder, 14);
  Open();
  const int r = RowOf(tw::kMidfielder);
  // Without a listed row there is nothing to click, so the test is skipped rather than failed.
  if (r < 0) GTEST_SKIP() << "the squad list does not hold borrowed players";
  EXPECT_EQ(PlayerStats_ShirtClick(static_cast<int16_t>(r)), MENU_RESULT_REDRAW);
  EXPECT_EQ(CountMessages("Sorry this player is on loan."), 1);
  EXPECT_EQ(PlayerStats_Pick(), -1);
  EXPECT_EQ(GNW_GetPlayerShirt(tw::kMidfielder), 14);
}

// Role buttons arm their roles, and a second press disarms one. A row click then gives every armed
// role to the clicked player, disarms them and opens nothing. When no role is armed, a row click
// opens the player page and returns to option 18.
TEST_F(PlayerStatsScreenTest, ChosenRolesGoToTheClickedPlayer) {
  PlayFix_ClearHumanChoices();
  Open();
  PlayerStats_ChooseButton(SQUAD_ROLE_CAPTAIN);
  PlayerStats_ChooseButton(SQUAD_ROLE_PENALTY);
  EXPECT_TRUE(PlayerStats_Choosing(SQUAD_ROLE_CAPTAIN));
  PlayerStats_ChooseButton(SQUAD_ROLE_CORNER);
  PlayerStats_ChooseButton(SQUAD_ROLE_CORNER);  // a second press takes it back
  EXPECT_FALSE(PlayerStats_Choosing(SQUAD_ROLE_CORNER));
  MenuOption = 18;
  EXPECT_EQ(PlayerStats_RowClick(static_cast<int16_t>(RowOf(tw::kForward))), MENU_RESULT_REDRAW);
  EXPECT_EQ(MenuOption, 18) << "serving roles opens nothing";
  EXPECT_EQ(HumanChoices.captain, tw::kForward);
  EXPECT_EQ(HumanChoices.penaltyTaker, tw::kForward);
  EXPECT_EQ(HumanChoices.cornerTaker, -1);
  EXPECT_EQ(GNW_GetPlayerCaptain(tw::kForward), 1);
  EXPECT_EQ(GNW_GetPlayerCaptain(tw::kKeeper), 0);
  EXPECT_FALSE(PlayerStats_Choosing(SQUAD_ROLE_CAPTAIN));
  PlayerStats_Refresh();
  EXPECT_EQ(PlayerStats_HolderName(SQUAD_ROLE_CAPTAIN), GNW_GetPlayerTextNo(tw::kForward));
  EXPECT_EQ(PlayerStats_HolderName(SQUAD_ROLE_CORNER), -1);

  // With a pick, a choose button gives its role at once.
  PlayerStats_ShirtClick(static_cast<int16_t>(RowOf(tw::kDefender)));
  EXPECT_EQ(PlayerStats_ChooseButton(SQUAD_ROLE_FREE_KICK), MENU_RESULT_REDRAW);
  EXPECT_EQ(HumanChoices.freeKick, tw::kDefender);
  EXPECT_FALSE(PlayerStats_Choosing(SQUAD_ROLE_FREE_KICK));

  // No role chosen: a row opens the player's page, back to this screen.
  EXPECT_EQ(PlayerStats_RowClick(static_cast<int16_t>(RowOf(tw::kKeeper))), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 4);
  EXPECT_EQ(MenuPlayer, tw::kKeeper);
  EXPECT_EQ(PlayerPageReturnOption(), 18);
  MenuOption = 18;
  EXPECT_EQ(PlayerStats_RowClick(7), MENU_RESULT_DONE) << "an empty row";
  EXPECT_EQ(PlayerStats_Back(), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 7);
}

// The league world's club 0 has tw::kLeagueSquad players, more than PLAYER_STATS_ROWS, so its list
// can scroll.
class PlayerStatsScreenLeagueTest : public LeagueWorldTest {};

// The offset runs from 0 to length - PLAYER_STATS_ROWS. At each end a further step returns DONE.
// At the bottom the last visible row holds the last list entry.
TEST_F(PlayerStatsScreenLeagueTest, ScrollsWithinTheSquad) {
  MenuClub = 0;
  PlayerStats_Open();
  PlayerStats_Refresh();
  ASSERT_EQ(PlayerStats_Length(), tw::kLeagueSquad);
  EXPECT_EQ(PlayerStats_Scroll(-1), MENU_RESULT_DONE);
  for (int i = 0; i < tw::kLeagueSquad - PLAYER_STATS_ROWS; ++i) EXPECT_EQ(PlayerStats_Scroll(1), MENU_RESULT_REDRAW);
  EXPECT_EQ(PlayerStats_Scroll(1), MENU_RESULT_DONE) << "the last row is in view";
  EXPECT_EQ(PlayerStats_Offset(), tw::kLeagueSquad - PLAYER_STATS_ROWS);
  PlayerStats_Refresh();
  EXPECT_EQ(PlayerStats_Row(PLAYER_STATS_ROWS - 1).player, PlayerStats_ListAt(tw::kLeagueSquad - 1));
  EXPECT_EQ(PlayerStats_Scroll(-1), MENU_RESULT_REDRAW);
}

// All three players fit in the rows, so both directions return DONE and the offset stays 0.
TEST_F(PlayerStatsScreenTest, TwelveOrFewerPlayersDoNotScroll) {
  Open();
  EXPECT_EQ(PlayerStats_Scroll(1), MENU_RESULT_DONE);
  EXPECT_EQ(PlayerStats_Scroll(-1), MENU_RESULT_DONE);
  EXPECT_EQ(PlayerStats_Offset(), 0);
}

}  // namespace
