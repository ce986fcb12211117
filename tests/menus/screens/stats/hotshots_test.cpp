// The player rankings: Hotshots and the Average Performance List (who is
// ranked, in what order, the cap, the rows and where they lead), Club
// Hotshots (this season's scorers and the past seasons' history blocks), the
// teams of the season (the days they are shown, the kinds), and each screen
// once in the real menu loop.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "clubsim/clubsvc.h"
#include "menus/club_screen.h"
#include "menus/screens/club/player_page.h"
#include "menus/screens/stats/hotshots.h"
#include "menus/front_end/front_end_controller.h"
#include "world/text_numbers.h"
#include "game/season_hooks.h"
#include "world/seasonstate.h"
#include "support/test_world.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/honours.h"
#include "world/players.h"

namespace {

constexpr int16_t kForeign = 130;    // a club of another country (league world)
constexpr int16_t kNonLeague = 118;  // England, in no division of the table

std::string Text(int16_t number) { return GetTextNoAddr(number); }
std::string ClubName(int16_t club) { return Text(GNW_GetClubTextNo(GNW_GetClubDbId(club))); }

// The league world with its division table filled from the clubs'
// divisions, every player without goals or performance, club 0 run by the
// human manager.
class RankingTest : public LeagueWorldTest {
 protected:
  void SetUp() override {
    LeagueWorldTest::SetUp();
    SeasonHooks_ConnectGame();
    FrontEnd_Reset();
    Hotshots_Reset();
    MenuManager = 1;
    for (auto& row : DivisionTable) std::fill(std::begin(row), std::end(row), NO_TABLE_CLUB);
    int places[NUM_DIVISIONS] = {};
    for (int16_t club = 0; club < tw::kLeagueClubs; ++club) {
      const int16_t d = Club_GetDivision(club);
      if (d >= 0 && d < NUM_DIVISIONS && places[d] < DIVISION_PLACES) DivisionTable[d][places[d]++] = static_cast<uint8_t>(club);
    }
    Club_SetControl(0, 1);
    DayOfSeason = 100;
  }
  // A player of the club at the position with goals and performance (and one
  // appearance, enough to be regular without fixtures).
  static void Player(int16_t p, int16_t club, int position, int goals, int perf) {
    Player_SetClub(p, club);
    Player_SetPosition(p, position);
    Player_SetGoals(p, goals);
    Player_SetPerf(p, perf);
    Player_SetApps(p, 1);
  }
  static void Open(int16_t option) {
    MenuOption = option;
    SetMenuEvent(MENU_EVENT_INIT);
    Hotshots_Handler(nullptr);
  }
  static void Redraw() {
    SetMenuEvent(MENU_EVENT_DRAW);
    Hotshots_Handler(nullptr);
  }
  static const int16_t* List(int division) { return Hotshots_View().table[division]; }
};

// Equal goals keep ascending player order; the best first; keepers, foreign
// clubs' players and players of clubs no division lists are left out (a
// club in no division is not taken for division 0).
TEST_F(RankingTest, GoalsRankTheDivisionsScorersWithTiesInPlayerOrder) {
  Player(40, 2, 11, 5, 0);
  Player(20, 1, 11, 5, 0);    // same goals, lower index: above 40
  Player(30, 1, 7, 9, 0);
  Player(13, 0, 0, 20, 0);    // a goalkeeper
  Player(50, kForeign, 11, 30, 0);
  Player(60, kNonLeague, 11, 25, 0);
  Player(400, 22, 11, 3, 0);  // division 1
  Open(HOTSHOT_BY_GOALS);
  const HotshotsView& v = Hotshots_View();
  EXPECT_EQ(v.title, 1476);
  EXPECT_EQ(v.division, 0) << "the human club's division";
  const int16_t expected[] = {30, 20, 40, -1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(List(0)[i], expected[i]) << "place " << i;
  EXPECT_EQ(List(1)[0], 400);
  for (int d = 0; d < HOTSHOT_DIVISIONS; ++d)
    for (int i = 0; i < HOTSHOT_PLACES; ++i) {
      EXPECT_NE(List(d)[i], 13);
      EXPECT_NE(List(d)[i], 50);
      EXPECT_NE(List(d)[i], 60);
    }
}

// Twenty scorers: the best fifteen, the others dropped.
TEST_F(RankingTest, AListHoldsFifteenPlayers) {
  for (int i = 0; i < 20; ++i) Player(static_cast<int16_t>(100 + i), static_cast<int16_t>(i % 10), 11, i + 1, 0);
  Open(HOTSHOT_BY_GOALS);
  for (int i = 0; i < HOTSHOT_PLACES; ++i) EXPECT_EQ(List(0)[i], 119 - i) << "place " << i;
}

// The performance list takes keepers but only regular players: more
// appearances than 60 % of the club's matches before today.
TEST_F(RankingTest, PerformanceListTakesRegularPlayersKeepersIncluded) {
  for (int day = 10; day < 15; ++day) Fixture_Add(day, COMP_LEAGUE, 3, 4, 0);  // five matches of club 3
  Fixture_Add(150, COMP_LEAGUE, 3, 4, 0);                                          // after today: not counted
  Player(13, 0, 0, 0, 40);        // a keeper, regular
  Player(54, 3, 11, 0, 60);
  Player_SetApps(54, 3);          // 3 of 5: not above 60 %
  Player(55, 3, 11, 0, 50);
  Player_SetApps(55, 4);          // 4 of 5
  Player(56, 3, 11, 0, 30);
  Player_SetApps(56, 0);
  Open(HOTSHOT_BY_PERFORMANCE);
  const HotshotsView& v = Hotshots_View();
  EXPECT_EQ(v.title, 1682);
  EXPECT_EQ(List(0)[0], 55);
  EXPECT_EQ(List(0)[1], 13);
  EXPECT_EQ(List(0)[2], -1);
}

// A row: position icon, name, "(club)  value", highlighted for a club with a
// human manager; a player whose goals fell below 1 shows an empty row.
TEST_F(RankingTest, RowsShowTheClubAndTheValue) {
  Player(20, 0, 11, 7, 0);
  Player(30, 1, 3, 4, 0);
  Open(HOTSHOT_BY_GOALS);
  const HotshotsView& v = Hotshots_View();
  EXPECT_EQ(v.rows[0].player, 20);
  EXPECT_EQ(v.rows[0].icon, 92);
  EXPECT_EQ(v.rows[0].name, GNW_GetPlayerTextNo(20));
  EXPECT_EQ(std::string(v.rows[0].detail), "(" + ClubName(0) + ")  7");
  EXPECT_EQ(v.rows[0].highlight, 1);
  EXPECT_EQ(v.rows[1].icon, 90);
  EXPECT_EQ(v.rows[1].highlight, 0);
  EXPECT_EQ(v.rows[2].player, -1);
  EXPECT_EQ(v.rows[2].name, -1);
  EXPECT_EQ(v.divisionName, GNW_GetDivisionNameTextNo(0));
  Player_SetGoals(20, 0);
  Redraw();
  EXPECT_EQ(v.rows[0].player, -1);
  EXPECT_STREQ(v.rows[0].detail, "");
}

// A filled row opens the player's page, which comes back to the list; an
// empty row does nothing.
TEST_F(RankingTest, ARowOpensThePlayersPageAndComesBack) {
  Player(20, 0, 11, 7, 0);
  Open(HOTSHOT_BY_PERFORMANCE);
  EXPECT_EQ(Hotshots_ClickRow(0), MENU_RESULT_DONE) << "no regular performer: an empty row";
  Open(HOTSHOT_BY_GOALS);
  EXPECT_EQ(Hotshots_ClickRow(1), MENU_RESULT_DONE);
  EXPECT_EQ(MenuOption, HOTSHOT_BY_GOALS);
  EXPECT_EQ(Hotshots_ClickRow(0), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 4);
  EXPECT_EQ(MenuPlayer, 20);
  EXPECT_EQ(PlayerPageReturnOption(), HOTSHOT_BY_GOALS);
  EXPECT_EQ(ReturnMenuOption, HOTSHOT_BY_GOALS);
  EXPECT_EQ(Hotshots_Exit(nullptr), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 3);
}

// The division list: one row per division by short name, the shown one
// ticked; a pick shows that division, one past the country's is refused; a
// new entry starts again on the human club's division.
TEST_F(RankingTest, TheDivisionListPicksTheDivisionShown) {
  Player(400, 22, 11, 3, 0);
  Open(HOTSHOT_BY_GOALS);
  const int16_t divisions = GNW_GetNumDivisions();
  ASSERT_GE(divisions, 2);
  PopupRow* list = Hotshots_DivisionList();
  for (int16_t d = 0; d < divisions; ++d) {
    EXPECT_EQ(list[d].kind, POPUP_ROW_TEXTNO);
    EXPECT_EQ(list[d].text.number, GNW_GetDivisionShortTextNo(d));
    EXPECT_EQ((list[d].flags & POPUP_TICKED) != 0, d == 0);
  }
  EXPECT_EQ(list[divisions].kind, POPUP_END);
  PopupCall call{1, 1, &list[1], list};
  EXPECT_EQ(list[1].callback(&call), MENU_RESULT_REDRAW);
  Redraw();
  EXPECT_EQ(Hotshots_View().division, 1);
  EXPECT_EQ(Hotshots_View().rows[0].player, 400);
  EXPECT_TRUE(Hotshots_DivisionList()[1].flags & POPUP_TICKED);
  EXPECT_EQ(Hotshots_ChooseDivision(divisions), MENU_RESULT_REDRAW);
  EXPECT_EQ(Hotshots_View().division, 1);
  Open(HOTSHOT_BY_GOALS);
  EXPECT_EQ(Hotshots_View().division, 0);
}

// ---- Club Hotshots ----

class ClubHotshotsTest : public RankingTest {
 protected:
  // Writes entry e of the club's history block b (player, goals).
  static void History(int16_t club, int block, int entry, int16_t player, int16_t goals) {
    uint8_t* h = GNW_GetClubRecord(club)->bytes + CLUB_HISTORY_OFFSET + CLUB_HISTORY_SIZE * block + 28 + 4 * entry;
    h[0] = static_cast<uint8_t>(player);
    h[1] = static_cast<uint8_t>(static_cast<uint16_t>(player) >> 8);
    h[2] = static_cast<uint8_t>(goals);
    h[3] = static_cast<uint8_t>(static_cast<uint16_t>(goals) >> 8);
  }
};

// This season: the squad's scorers without the keepers, most goals first
// (equal goals in squad order), from the second row; one column only in the
// first season. After the season's end its scorers stand one column on.
TEST_F(ClubHotshotsTest, ThisSeasonsScorersAndLastSeasonAfterItsEnd) {
  Player_SetGoals(1, 5);
  Player_SetGoals(2, 7);
  Player_SetGoals(3, 7);
  Player_SetGoals(4, 1);
  Player_SetGoals(5, 1);
  Player_SetGoals(13, 9);  // the keeper
  SeasonCounter = 0;
  ClubHotshots_Build(0);
  const ClubHotshotsView& v = ClubHotshots_View();
  ASSERT_EQ(v.scorerCount, 5);
  const int16_t order[] = {2, 3, 1, 4, 5};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(v.scorers[i], order[i]);
  EXPECT_EQ(v.cells[0][0].player, -1) << "the first row stays empty";
  for (int r = 1; r < CLUB_HOTSHOT_ROWS; ++r) EXPECT_EQ(v.cells[0][r].player, order[r - 1]);
  EXPECT_EQ(v.cells[0][1].goals, 7);
  EXPECT_EQ(v.cells[0][1].name, GNW_GetPlayerTextNo(2));
  EXPECT_TRUE(v.shown[0]);
  EXPECT_STREQ(v.label[0], "1999/00");
  for (int c = 1; c < CLUB_HOTSHOT_COLUMNS; ++c) EXPECT_FALSE(v.shown[c]);

  // The season ends: block 0 becomes the season just ended.
  Club_RollSeasonHistory();
  SeasonCounter = 1;
  for (int16_t p = 0; p < tw::kLeagueSquad; ++p) Player_SetGoals(p, 0);
  Player_SetGoals(6, 3);
  ClubHotshots_Build(0);
  EXPECT_STREQ(v.label[0], "2000/01");
  EXPECT_EQ(v.cells[0][1].player, 6);
  ASSERT_TRUE(v.shown[1]);
  EXPECT_STREQ(v.label[1], "1999/00");
  for (int r = 0; r < CLUB_HOTSHOT_ROWS; ++r) EXPECT_EQ(v.cells[1][r].player, order[r]) << "row " << r;
  EXPECT_EQ(v.cells[1][0].goals, 7);
  EXPECT_FALSE(v.shown[2]);
}

// Column k shows history block k - 1, once the career has reached the
// season; an empty entry (-1) is an empty cell.
TEST_F(ClubHotshotsTest, ColumnsShowTheHistoryBlockOfTheirSeason) {
  for (int b = 0; b < 9; ++b) History(0, b, 0, static_cast<int16_t>(100 + b), static_cast<int16_t>(b + 1));
  History(0, 2, 1, -1, 0);
  History(0, 2, 2, 77, 4);
  for (int season : {3, 7, 9}) {
    SeasonCounter = static_cast<int16_t>(season);
    ClubHotshots_Build(0);
    const ClubHotshotsView& v = ClubHotshots_View();
    for (int c = 1; c < CLUB_HOTSHOT_COLUMNS; ++c) {
      EXPECT_EQ(v.shown[c], c <= season) << "season " << season << " column " << c;
      EXPECT_EQ(v.cells[c][0].player, c <= season ? 100 + c - 1 : -1) << "season " << season << " column " << c;
      if (c <= season) {
        EXPECT_EQ(v.cells[c][0].goals, c);
      }
    }
    if (season >= 3) {
      EXPECT_EQ(v.cells[3][1].player, -1);
      EXPECT_EQ(v.cells[3][1].name, -1);
      EXPECT_EQ(v.cells[3][2].player, 77);
    }
  }
}

// The labels: the first year and the second year's last two digits, which
// wrap from 00 to 99 going back.
TEST(ClubHotshotsLabel, LabelsCountBackAndWrap) {
  struct Case {
    int16_t season;
    int back;
    const char* label;
  } cases[] = {{0, 0, "1999/00"}, {0, 1, "1998/99"}, {3, 2, "2000/01"},
               {101, 0, "2100/01"}, {101, 1, "2099/00"}, {101, 2, "2098/99"}};
  for (const Case& c : cases) {
    char label[16];
    ClubHotshots_SeasonLabel(c.season, c.back, label, sizeof label);
    EXPECT_STREQ(label, c.label) << c.season << " back " << c.back;
  }
}

// ---- the teams of the season ----

class TeamOfSeasonTest : public RankingTest {
 protected:
  void SetUp() override {
    RankingTest::SetUp();
    FirstMatchDay = 30;
    Postdate = 300;
  }
  static void Open() {
    SetMenuEvent(MENU_EVENT_INIT);
    TeamOfSeason_Handler(nullptr);
  }
  static void Redraw() {
    SetMenuEvent(MENU_EVENT_DRAW);
    TeamOfSeason_Handler(nullptr);
  }
};

// Shown from the 15th day after the season's start to the 6th after its end.
TEST_F(TeamOfSeasonTest, ShownFromTheFifteenthDayToTheSixthAfterTheEnd) {
  const struct {
    int16_t day;
    bool shown;
  } cases[] = {{30, false}, {44, false}, {45, true}, {200, true}, {306, true}, {307, false}};
  for (const auto& c : cases) EXPECT_EQ(TeamOfSeason_Available(c.day), c.shown) << "day " << c.day;
  DayOfSeason = 44;
  Player(13, 0, 0, 0, 40);
  Open();
  const TeamOfSeasonView& v = TeamOfSeason_View();
  EXPECT_FALSE(v.available);
  EXPECT_EQ(v.notAvailable, 1808);
  for (int i = 0; i < TEAM_OF_SEASON_PLACES; ++i) EXPECT_EQ(v.player[i], -1);
}

// "All Stars" of the human club's division on entry: the best regular
// performers by place, each with his club's crest and name; the other kinds
// and divisions by their choices.
TEST_F(TeamOfSeasonTest, TheTeamFillsThePlacesOfThePlan) {
  Player(13, 0, 0, 0, 40);   // keeper
  Player(14, 0, 2, 0, 50);   // defender
  Player(20, 1, 7, 0, 60);   // midfielder
  Player(21, 1, 11, 0, 30);  // forward
  Player(400, 22, 11, 0, 44);  // division 1
  Open();
  const TeamOfSeasonView& v = TeamOfSeason_View();
  ASSERT_TRUE(v.available);
  EXPECT_EQ(v.kind, TEAM_KIND_ALL_STARS);
  EXPECT_EQ(v.titleKind, 888);
  EXPECT_EQ(v.titleDivision, GNW_GetDivisionShortTextNo(0));
  EXPECT_EQ(v.notAvailable, -1);
  EXPECT_EQ(v.player[0], 13);
  EXPECT_EQ(v.player[1], 14);
  EXPECT_EQ(v.player[5], 20);
  EXPECT_EQ(v.player[9], 21);
  EXPECT_EQ(v.badge[5], 105 + GNW_GetClubDbId(1));
  EXPECT_EQ(v.name[5], GNW_GetPlayerTextNo(20));
  EXPECT_EQ(v.clubName[5], GNW_GetClubTextNo(GNW_GetClubDbId(1)));
  EXPECT_EQ(v.player[10], -1);
  EXPECT_EQ(v.badge[10], 2);

  PopupRow* list = TeamOfSeason_DivisionList(TEAM_KIND_ALL_STARS);
  EXPECT_EQ(list[0].text.number, GNW_GetDivisionNameTextNo(0));
  EXPECT_TRUE(list[0].flags & POPUP_TICKED);
  PopupCall call{1, 1, &list[1], list};
  EXPECT_EQ(list[1].callback(&call), MENU_RESULT_REDRAW);
  Redraw();
  EXPECT_EQ(v.division, 1);
  EXPECT_EQ(v.player[9], 400);

  PopupRow* pants = TeamOfSeason_DivisionList(TEAM_KIND_PANTS_PEOPLE);
  PopupCall pantsCall{1, 0, &pants[0], pants};
  EXPECT_EQ(pants[0].callback(&pantsCall), MENU_RESULT_REDRAW);
  Redraw();
  EXPECT_EQ(v.kind, TEAM_KIND_PANTS_PEOPLE);
  EXPECT_EQ(v.titleKind, 890);
  EXPECT_EQ(v.player[9], 21) << "the worst forward of division 0";

  EXPECT_EQ(TeamOfSeason_Choose(TEAM_KIND_DADS_ARMY, v.division), MENU_RESULT_REDRAW);
  Redraw();
  EXPECT_EQ(v.titleKind, 892);
  EXPECT_EQ(v.titleDivision, -1);
  Open();
  EXPECT_EQ(v.kind, TEAM_KIND_ALL_STARS);
  EXPECT_EQ(v.division, 0);
  EXPECT_EQ(TeamOfSeason_Exit(nullptr), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 3);
}

// The exits lead to the office, or back to The Job Centre while the screens
// were opened from it.
TEST_F(RankingTest, ExitsGoBackToTheJobCentreWhenOpenedFromIt) {
  int16_t (*const exits[])(MenuHotspot*) = {Hotshots_Exit, ClubHotshots_Exit, TeamOfSeason_Exit};
  for (auto exit : exits) {
    for (const int16_t flag : {0, 1}) {
      JobCentreFlag = flag;
      MenuOption = 34;
      EXPECT_EQ(exit(nullptr), MENU_RESULT_LEAVE);
      EXPECT_EQ(MenuOption, flag == 1 ? 43 : 3);
    }
  }
  JobCentreFlag = 0;
}

// ---- the real menu loop ----

class HotshotsRunTest : public ClubScreenRunTest {
 protected:
  void SetUp() override {
    ClubScreenRunTest::SetUp();
    for (auto& row : DivisionTable) std::fill(std::begin(row), std::end(row), NO_TABLE_CLUB);
    DivisionTable[0][0] = static_cast<uint8_t>(tw::kHumanClub);
    DivisionTable[1][0] = static_cast<uint8_t>(tw::kLeagueClub);
    Player_SetApps(tw::kForward, 1);
    Player_SetPerf(tw::kForward, 40);
    FirstMatchDay = 10;
    Postdate = 300;
    DayOfSeason = 100;
  }
};

// Each screen runs until its exit is clicked; Hotshots lists the human
// club's forward first.
TEST_F(HotshotsRunTest, EachScreenRunsInTheMenuLoop) {
  MenuOption = HOTSHOT_BY_GOALS;
  ASSERT_TRUE(Run(HotshotsMenu, {menutest::ClickAt(40, 585, 455)}));
  EXPECT_EQ(MenuOption, 3);
  EXPECT_EQ(Hotshots_View().rows[0].player, tw::kForward);

  MenuOption = 37;
  ASSERT_TRUE(Run(ClubHotshotsMenu, {menutest::ClickAt(40, 585, 455)}));
  EXPECT_EQ(MenuOption, 3);
  EXPECT_EQ(ClubHotshots_View().cells[0][1].player, tw::kForward);

  MenuOption = 58;
  // "Dad's Army" first, then the exit.
  ASSERT_TRUE(Run(TeamOfSeasonMenu, {menutest::ClickAt(40, 496, 455), menutest::ClickAt(120, 585, 455)}));
  EXPECT_EQ(MenuOption, 3);
  EXPECT_EQ(TeamOfSeason_View().kind, TEAM_KIND_DADS_ARMY);
}

}  // namespace
