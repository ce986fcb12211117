// The fixture sheets (which matches, the club's own side, the arrows) and
// the Champions League groups (the table worked out from the played matches,
// "Vs" before a match, the twelve rows, an empty slot, the arrows and where
// a club's name leads), and both screens once in the real menu loop.
#include <gtest/gtest.h>

#include <string>

#include "menus/club_screen.h"
#include "menus/screens/stats/fixture_sheets.h"
#include "menus/front_end/front_end_controller.h"
#include "world/text_numbers.h"
#include "game/season_hooks.h"
#include "world/seasonstate.h"
#include "support/test_world.h"
#include "world/fixtures.h"
#include "world/funcs.h"

namespace {

constexpr int16_t kToday = 100;
constexpr int16_t kClub = tw::kHumanClub;

std::string Text(int16_t number) { return GetTextNoAddr(number); }

// Writes entry i of a side of the fixture: player, mark, flag byte.
void Entry(int16_t fixture, int side, int i, int16_t player, uint8_t mark, uint8_t flags) {
  uint8_t* e = Fixture_GetRecord(fixture)->bytes + (side == 0 ? 12 : 108) + 6 * i;
  e[0] = static_cast<uint8_t>(player);
  e[1] = static_cast<uint8_t>(static_cast<uint16_t>(player) >> 8);
  e[2] = mark;
  e[3] = flags;
}

void ClearSides(int16_t fixture) {
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < 16; ++i) Entry(fixture, side, i, -1, 0, 0);
}

int16_t Played(int16_t day, int16_t code, int16_t home, int16_t away, int homeGoals, int awayGoals) {
  const int16_t n = Fixture_Add(day, code, home, away, 0);
  Fixture_SetResult(n, homeGoals, awayGoals);
  ClearSides(n);
  return n;
}

class SheetsTest : public ClubScreenTest {
 protected:
  void SetUp() override {
    ClubScreenTest::SetUp();
    FixtureSheets_Reset();
    DayOfSeason = kToday;
  }
  static void Open() {
    MenuClub = kClub;
    SetMenuEvent(MENU_EVENT_INIT);
    FixtureSheets_Handler(nullptr);
  }
  static void Redraw() {
    SetMenuEvent(MENU_EVENT_DRAW);
    FixtureSheets_Handler(nullptr);
  }
  static int16_t Shown(int k) { return FixtureSheets_View().sheets[k].fixture; }
};

// Before the club's first match: no sheets, and neither arrow moves.
TEST_F(SheetsTest, NoSheetsBeforeTheFirstMatch) {
  Fixture_Add(kToday, COMP_LEAGUE, kClub, tw::kLeagueClub, 0);  // today's: not played yet
  Open();
  const FixtureSheetsView& v = FixtureSheets_View();
  EXPECT_EQ(v.played, 0);
  EXPECT_EQ(v.first, 0);
  EXPECT_EQ(v.count, 0);
  EXPECT_EQ(Shown(0), -1);
  EXPECT_EQ(FixtureSheets_Back(nullptr), MENU_RESULT_DONE);
  EXPECT_EQ(FixtureSheets_Forward(nullptr), MENU_RESULT_DONE);
}

// Five matches (friendlies, the special code and other clubs' fixtures in
// between not counted): the last three on entry, then one back at a time down
// to the first, and forward no further than the last three.
TEST_F(SheetsTest, TheLastThreeMatchesAndTheArrowsBounds) {
  int16_t own[5];
  for (int i = 0; i < 5; ++i) {
    own[i] = Played(static_cast<int16_t>(10 + 10 * i), COMP_LEAGUE, kClub, tw::kLeagueClub, i, 0);
    Played(static_cast<int16_t>(11 + 10 * i), COMP_FRIENDLY, kClub, tw::kOutsideClub, 1, 1);
    Played(static_cast<int16_t>(12 + 10 * i), COMP_SPECIAL, tw::kLeagueClub, kClub, 1, 1);
    Played(static_cast<int16_t>(13 + 10 * i), COMP_LEAGUE, tw::kLeagueClub, tw::kOutsideClub, 2, 2);
  }
  // Fixture numbers move as later ones are inserted: find them again.
  for (int i = 0; i < 5; ++i) own[i] = GNW_FindClubMatchOnDay(kClub, static_cast<int16_t>(10 + 10 * i));
  Open();
  const FixtureSheetsView& v = FixtureSheets_View();
  EXPECT_EQ(v.played, 5);
  EXPECT_EQ(v.first, 2);
  ASSERT_EQ(v.count, 3);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Shown(k), own[2 + k]) << "sheet " << k;
  EXPECT_EQ(FixtureSheets_Forward(nullptr), MENU_RESULT_DONE);
  EXPECT_EQ(FixtureSheets_Back(nullptr), MENU_RESULT_REDRAW);
  Redraw();
  EXPECT_EQ(Shown(0), own[1]);
  EXPECT_EQ(FixtureSheets_Back(nullptr), MENU_RESULT_REDRAW);
  Redraw();
  EXPECT_EQ(Shown(0), own[0]);
  EXPECT_EQ(Shown(2), own[2]);
  EXPECT_EQ(FixtureSheets_Back(nullptr), MENU_RESULT_DONE);
  EXPECT_EQ(FixtureSheets_Forward(nullptr), MENU_RESULT_REDRAW);
  EXPECT_EQ(FixtureSheets_Forward(nullptr), MENU_RESULT_REDRAW);
  EXPECT_EQ(FixtureSheets_Forward(nullptr), MENU_RESULT_DONE);
  EXPECT_EQ(v.first, 2);
}

// An away match: the away side's entries, the club's goals first, "A", the
// crowd in thousands groups, the competition's name; each entry's figures,
// and an entry without a player left empty.
TEST_F(SheetsTest, ASheetShowsTheClubsOwnSide) {
  const int16_t n = Played(20, COMP_LEAGUE, tw::kLeagueClub, kClub, 1, 3);
  Fixture_SetAttendance(n, 23456);
  Entry(n, 0, 0, tw::kMidfielder, 70, 0x21);  // the home side: not shown
  Entry(n, 1, 0, tw::kKeeper, 65, 0);
  Entry(n, 1, 1, tw::kForward, 80, 0x80 | 0x20 | 0x40 | 2);
  Entry(n, 1, 2, -1, 50, 3);
  Entry(n, 1, 3, tw::kDefender, 0, 0x01);
  Open();
  const FixtureSheet& s = FixtureSheets_View().sheets[0];
  ASSERT_EQ(s.fixture, n);
  EXPECT_TRUE(s.away);
  EXPECT_EQ(s.opponent, tw::kLeagueClub);
  EXPECT_EQ(s.opponentName, GNW_GetClubTextNo(GNW_GetClubDbId(tw::kLeagueClub)));
  EXPECT_STREQ(s.score, "3 - 1");
  EXPECT_EQ(s.venue, 103);
  EXPECT_EQ(s.attendance, 23456);
  EXPECT_EQ(std::string(s.crowd), "23,456");
  int16_t dayOfMonth = 0, month = 0, weekday = 0;
  GNW_GetDateOfDay(20, &dayOfMonth, &month, &weekday);
  char date[16];
  std::snprintf(date, sizeof date, "%02d/%02d", dayOfMonth, month);
  EXPECT_STREQ(s.date, date);
  EXPECT_EQ(std::string(s.competitionName).rfind(Text(GNW_GetCompTextNo(COMP_LEAGUE, nullptr, nullptr)), 0), 0u);

  EXPECT_EQ(s.entries[0].player, tw::kKeeper);
  EXPECT_EQ(s.entries[0].number, 1);
  EXPECT_EQ(s.entries[0].mark, 65);
  EXPECT_EQ(s.entries[0].goals, BLANK_S16);
  EXPECT_FALSE(s.entries[0].booked || s.entries[0].sentOff || s.entries[0].starMan);
  EXPECT_EQ(s.entries[1].player, tw::kForward);
  EXPECT_EQ(s.entries[1].name, GNW_GetPlayerTextNo(tw::kForward));
  EXPECT_EQ(s.entries[1].goals, 2);
  EXPECT_TRUE(s.entries[1].booked && s.entries[1].sentOff && s.entries[1].starMan);
  EXPECT_EQ(s.entries[2].player, -1);
  EXPECT_EQ(s.entries[2].name, -1);
  EXPECT_EQ(s.entries[2].number, BLANK_S16);
  EXPECT_EQ(s.entries[2].goals, BLANK_S16);
  EXPECT_EQ(s.entries[3].mark, BLANK_S16) << "a mark of 0 is not shown";
  EXPECT_EQ(s.entries[3].goals, 1);
  EXPECT_EQ(s.entries[15].player, -1);
  EXPECT_EQ(FixtureSheets_Exit(nullptr), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 3);
}

// ---- the Champions League groups ----

constexpr int16_t kA = 10, kB = 11, kC = 12, kD = 13;

class GroupsTest : public LeagueWorldTest {
 protected:
  void SetUp() override {
    LeagueWorldTest::SetUp();
    FrontEnd_Reset();
    FixtureSheets_Reset();
    DayOfSeason = kToday;
    GNW_ClearChampionsLeagueGroups();
  }
  static void Group(int group, int16_t a, int16_t b, int16_t c, int16_t d) {
    ChampionsLeagueGroups[group][0] = a;
    ChampionsLeagueGroups[group][1] = b;
    ChampionsLeagueGroups[group][2] = c;
    ChampionsLeagueGroups[group][3] = d;
  }
  static int16_t Match(int16_t day, int16_t home, int16_t away, int homeGoals, int awayGoals) {
    const int16_t n = Fixture_Add(day, CHAMPIONS_GROUP_COMP, home, away, 0);
    if (homeGoals >= 0) Fixture_SetResult(n, homeGoals, awayGoals);
    return n;
  }
  static void Open() {
    SetMenuEvent(MENU_EVENT_INIT);
    ChampionsGroups_Handler(nullptr);
  }
  static void Redraw() {
    SetMenuEvent(MENU_EVENT_DRAW);
    ChampionsGroups_Handler(nullptr);
  }
};

TEST_F(GroupsTest, NoFixturesBeforeTheGroupsAreDrawn) {
  Open();
  const ChampionsGroupsView& v = ChampionsGroups_View();
  EXPECT_TRUE(v.noFixtures);
  EXPECT_EQ(v.noFixturesText, 159);
  EXPECT_EQ(v.matchCount, 0);
  for (const GroupStanding& s : v.table) EXPECT_EQ(s.club, -1);
  EXPECT_EQ(ChampionsGroups_ClickStanding(0), MENU_RESULT_DONE);
}

// Level on points: the row with more goals for and against together stays
// above, whatever the goal difference; then more goals for; equal in all,
// the group's slot order.
TEST_F(GroupsTest, LevelClubsAreOrderedByTheirTotalGoals) {
  struct Case {
    int aFor, aAgainst, bFor, bAgainst;
    int16_t top;
  } cases[] = {
      {5, 1, 3, 2, kA},  // 6 against 5
      {3, 2, 4, 0, kA},  // 5 against 4, though B's difference is better
      {1, 0, 3, 2, kB},  // 1 against 5
      {3, 1, 4, 0, kB},  // 4 each: more goals for
      {3, 2, 3, 2, kA},  // the same in all: slot order
  };
  for (const Case& c : cases) {
    Fixture_ClearAll();
    Group(0, kA, kB, kC, kD);
    // A and B win once each (3 points), C and D lose.
    Match(10, kA, kC, c.aFor, c.aAgainst);
    Match(12, kD, kB, c.bAgainst, c.bFor);
    Open();
    const ChampionsGroupsView& v = ChampionsGroups_View();
    const char* what = c.top == kA ? "A above B" : "B above A";
    EXPECT_EQ(v.table[0].club, c.top) << c.aFor << "-" << c.aAgainst << " against " << c.bFor << "-" << c.bAgainst
                                      << ": " << what;
    EXPECT_EQ(v.table[1].club, c.top == kA ? kB : kA);
    EXPECT_EQ(v.table[0].points, 3);
    EXPECT_EQ(v.table[1].points, 3);
  }
}

// A played match counts: won, drawn, lost, goals, points and played; one
// from today on shows "Vs" and blank goals and counts for nobody.
TEST_F(GroupsTest, PlayedMatchesCountAndLaterOnesShowVs) {
  Group(0, kA, kB, kC, kD);
  Group(1, 20, 21, 22, 23);
  const int16_t first = Match(10, kA, kB, 2, 1);
  Match(20, kC, kD, 1, 1);
  Match(30, 20, 21, 4, 0);  // another group's
  const int16_t later = Match(kToday, kB, kA, -1, -1);
  Open();
  const ChampionsGroupsView& v = ChampionsGroups_View();
  EXPECT_FALSE(v.noFixtures);
  EXPECT_EQ(v.group, 0);
  EXPECT_EQ(v.groupName, GNW_GetGroupTextNo(0));
  ASSERT_EQ(v.matchCount, 3);
  EXPECT_EQ(v.matches[0].fixture, first);
  EXPECT_EQ(v.matches[0].homeGoals, 2);
  EXPECT_EQ(v.matches[0].separator, 125);
  const std::string home = std::string(GetTextNoAddr(GNW_GetClubTextNo(GNW_GetClubDbId(kA)))) + " (" +
                           Text(static_cast<int16_t>(500 + GNW_GetClubCountry(kA))) + ")";
  EXPECT_EQ(std::string(v.matches[0].homeName), home);
  EXPECT_EQ(v.matches[2].fixture, later);
  EXPECT_EQ(v.matches[2].separator, 152);
  EXPECT_EQ(v.matches[2].homeGoals, BLANK_S16);
  EXPECT_EQ(v.matches[2].awayGoals, BLANK_S16);
  const GroupStanding& top = v.table[0];
  EXPECT_EQ(top.club, kA);
  EXPECT_EQ(top.played, 1);
  EXPECT_EQ(top.won, 1);
  EXPECT_EQ(top.goalsFor, 2);
  EXPECT_EQ(top.goalsAgainst, 1);
  EXPECT_EQ(top.points, 3);
  // Points first: C and D a point each (level in all, slot order), B none.
  EXPECT_EQ(v.table[3].club, kB);
  EXPECT_EQ(v.table[3].lost, 1);
  EXPECT_EQ(v.table[3].played, 1);
  EXPECT_EQ(v.table[1].club, kC);
  EXPECT_EQ(v.table[1].drawn, 1);

  EXPECT_EQ(ChampionsGroups_Next(nullptr), MENU_RESULT_REDRAW);
  Redraw();
  EXPECT_EQ(v.group, 1);
  EXPECT_EQ(v.table[0].club, 20);
  EXPECT_EQ(v.table[0].points, 3);
}

// Thirteen matches of a group: twelve rows, the thirteenth neither listed
// nor counted.
TEST_F(GroupsTest, TwelveMatchRowsAtMost) {
  Group(0, kA, kB, kC, kD);
  for (int i = 0; i < 12; ++i) Match(static_cast<int16_t>(10 + i), kC, kD, 0, 0);
  const int16_t thirteenth = Match(30, kA, kB, 5, 0);
  Open();
  const ChampionsGroupsView& v = ChampionsGroups_View();
  EXPECT_EQ(v.matchCount, CHAMPIONS_GROUP_MATCHES);
  for (const GroupMatchRow& m : v.matches) EXPECT_NE(m.fixture, thirteenth);
  for (const GroupStanding& s : v.table)
    if (s.club == kA) {
      EXPECT_EQ(s.points, 0);
    }
}

// A slot holding no club is an empty row; its club's name is never asked
// for, and a click on it does nothing.
TEST_F(GroupsTest, ASlotWithoutAClubIsAnEmptyRow) {
  Group(0, kA, kB, kC, -1);
  Match(10, kA, kB, 1, 0);
  Open();
  const ChampionsGroupsView& v = ChampionsGroups_View();
  EXPECT_EQ(v.table[0].club, kA);
  EXPECT_EQ(v.table[3].club, -1);
  EXPECT_EQ(v.table[3].name, -1);
  EXPECT_EQ(v.table[3].points, BLANK_S16);
  EXPECT_EQ(ChampionsGroups_ClickStanding(3), MENU_RESULT_DONE);
  EXPECT_EQ(ChampionsGroups_ClickMatch(1, 0), MENU_RESULT_DONE) << "no second match";
}

// The arrows stay within groups 0-7; a club's name opens its squad, which
// comes back here; the exit goes to the office.
TEST_F(GroupsTest, ArrowsAndClicks) {
  Group(0, kA, kB, kC, kD);
  Match(10, kA, kB, 1, 0);
  Open();
  EXPECT_EQ(ChampionsGroups_Previous(nullptr), MENU_RESULT_DONE);
  for (int g = 1; g < CHAMPIONS_GROUPS; ++g) EXPECT_EQ(ChampionsGroups_Next(nullptr), MENU_RESULT_REDRAW);
  EXPECT_EQ(ChampionsGroups_Next(nullptr), MENU_RESULT_DONE);
  EXPECT_EQ(ChampionsGroups_View().group, 7);
  Redraw();
  EXPECT_EQ(ChampionsGroups_View().table[0].club, -1) << "group 7 is empty";
  Open();
  EXPECT_EQ(ChampionsGroups_View().group, 0) << "every entry starts on the first group";
  const struct {
    int row, side;
    int16_t club;
  } clicks[] = {{0, 1, kB}, {0, 0, kA}};
  for (const auto& c : clicks) {
    MenuOption = 48;
    MenuClubReset = 0;
    EXPECT_EQ(ChampionsGroups_ClickMatch(c.row, c.side), MENU_RESULT_LEAVE);
    EXPECT_EQ(MenuOption, 2);
    EXPECT_EQ(MenuClub, c.club);
    EXPECT_EQ(MenuClubReset, 1);
    EXPECT_EQ(ReturnMenuOption, 48);
  }
  EXPECT_EQ(ChampionsGroups_ClickStanding(0), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuClub, kA);
  EXPECT_EQ(ChampionsGroups_Exit(nullptr), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 3);
}

// The exits lead to the office, or back to The Job Centre while the screens
// were opened from it.
TEST_F(GroupsTest, ExitsGoBackToTheJobCentreWhenOpenedFromIt) {
  int16_t (*const exits[])(MenuHotspot*) = {FixtureSheets_Exit, ChampionsGroups_Exit};
  for (auto exit : exits) {
    for (const int16_t flag : {0, 1}) {
      JobCentreFlag = flag;
      MenuOption = 48;
      EXPECT_EQ(exit(nullptr), MENU_RESULT_LEAVE);
      EXPECT_EQ(MenuOption, flag == 1 ? 43 : 3);
    }
  }
  JobCentreFlag = 0;
}

// ---- the real menu loop ----

class SheetsRunTest : public ClubScreenRunTest {};

TEST_F(SheetsRunTest, BothScreensRunInTheMenuLoop) {
  DayOfSeason = kToday;
  for (int i = 0; i < 4; ++i) Played(static_cast<int16_t>(10 + i), COMP_LEAGUE, kClub, tw::kLeagueClub, i, 1);
  MenuOption = 32;
  // One match back, then the exit.
  ASSERT_TRUE(Run(FixtureSheetsMenu, {menutest::ClickAt(40, 38, 455), menutest::ClickAt(120, 590, 456)}));
  EXPECT_EQ(MenuOption, 3);
  EXPECT_EQ(FixtureSheets_View().first, 0);
  EXPECT_EQ(FixtureSheets_View().count, 3);

  GNW_ClearChampionsLeagueGroups();
  ChampionsLeagueGroups[0][0] = tw::kHumanClub;
  ChampionsLeagueGroups[0][1] = tw::kForeignClub;
  ChampionsLeagueGroups[1][0] = tw::kLeagueClub;
  ChampionsLeagueGroups[1][1] = tw::kOutsideClub;
  Fixture_Add(50, CHAMPIONS_GROUP_COMP, tw::kHumanClub, tw::kForeignClub, 0);
  MenuOption = 48;
  // The next group, then the exit.
  ASSERT_TRUE(Run(ChampionsGroupsMenu, {menutest::ClickAt(40, 327, 440), menutest::ClickAt(120, 595, 455)}));
  EXPECT_EQ(MenuOption, 3);
  EXPECT_EQ(ChampionsGroups_View().group, 1);
  EXPECT_EQ(ChampionsGroups_View().table[0].club, tw::kLeagueClub);
}

}  // namespace
