// Today's Fixtures and Classified Results: the groups of the competition
// codes, the opening page, the order and the columns of the rows, paging, the
// group list, the ways out, the day loop's shoot-out list and a run in the
// real menu loop.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <cstdio>
#include <string>
#include <vector>

#include "menus/club_screen.h"
#include "menus/screens/match_day/todays_fixtures.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "world/text_numbers.h"
#include "menus/front_end/contgame.h"
#include "season/matchday.h"
#include "game/season_hooks.h"
#include "world/seasonstate.h"
#include "support/test_world.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/static_cups.h"

namespace {

constexpr int16_t kTodaysFixturesToday = 100;
constexpr int16_t kStar = 2498;
constexpr int16_t kDash = 125, kVs = 152;
constexpr uint16_t kShootoutAway = 0x8000;
constexpr int16_t kEndMark = 0x7FFF;

// Code of round `round` of cup `cup` (0-6); the second leg or replay 8 on.
int16_t CupCode(int cup, int round, bool second = false) {
  return static_cast<int16_t>(COMP_CUP_FIRST + COMP_CUP_CODES * cup + round + (second ? CUP_ROUNDS : 0));
}

class ResultsTest : public LeagueWorldTest {
 protected:
  void SetUp() override {
    LeagueWorldTest::SetUp();
    SeasonHooks_ConnectGame();
    DayOfSeason = kTodaysFixturesToday;
    for (int16_t& slot : DayResultSlots) slot = kEndMark;
    MenuOption = 46;
    // The division table as a new game fills it: the league world's blocks.
    const int16_t firstOf[6] = {0, 20, 44, 68, 92, tw::kLeagueClubs};
    for (int d = 0; d < NUM_DIVISIONS; ++d)
      for (int p = 0; p < DIVISION_PLACES; ++p) {
        const int club = d < 5 ? firstOf[d] + p : tw::kLeagueClubs;
        DivisionTable[d][p] = d < 5 && club < firstOf[d + 1] ? static_cast<uint8_t>(club) : uint8_t{255};
      }
  }
  void MakeHuman(int16_t club) { GNW_SetClubControl(club, 1); }
  int16_t Add(int16_t code, int16_t home, int16_t away, int16_t day = kTodaysFixturesToday) {
    const int16_t n = Fixture_Add(day, code, home, away, 0);
    EXPECT_GE(n, 0);
    return n;
  }
  int16_t Played(int16_t code, int16_t home, int16_t away, int16_t homeGoals, int16_t awayGoals,
                 int16_t day = kTodaysFixturesToday) {
    const int16_t n = Add(code, home, away, day);
    Fixture_SetResult(n, homeGoals, awayGoals);
    return n;
  }
  // The screen's entry, then as many redraws as asked.
  void Open(int16_t page) {
    TodaysFixturesFromMenu = page;
    SetMenuEvent(MENU_EVENT_INIT);
    Results_Handler(nullptr);
    SetMenuEvent(MENU_EVENT_DRAW);
  }
  void Redraw() { Results_Handler(nullptr); }
  static const ResultsView& V() { return Results_View(); }
  // The fixture of a displayed row, -1 blank.
  static std::vector<int16_t> ShownFixtures() {
    std::vector<int16_t> out;
    for (const ResultRow& r : V().rows) out.push_back(r.fixture);
    return out;
  }
  static int16_t GroupOf(int8_t division, int8_t cup) {
    for (int16_t g = 0; g < V().groups; ++g) {
      const ResultGroupEntry& e = Results_GroupEntry(V().layout, g);
      if ((division >= 0 && e.division == division) || (cup >= 0 && e.cup == cup)) return g;
    }
    return -1;
  }
};

// ---- groups ----

// Per layout: the group of cups 0-6, of the super cup (code 4) and of the
// friendlies (code 117); -1 where the layout has none. League codes take the
// division group of the home club (division 0 here: group 0).
struct LayoutGroups {
  int16_t cup[NUM_CUP_COMPETITIONS];
  int16_t superCup, friendlies, divisions;
};
constexpr LayoutGroups kExpected[RESULT_LAYOUTS] = {
    {{5, 6, 7, 8, 10, 11, 11}, 9, 12, 5},
    {{4, 5, 6, -1, 7, 8, 8}, -1, 9, 4},
    {{5, 6, -1, -1, 7, 8, 8}, -1, 9, 5},
    {{4, -1, -1, -1, 6, 7, 7}, 5, 8, 4},
    {{6, -1, -1, -1, 8, 9, 9}, 7, 10, 6},
    {{2, -1, -1, -1, 3, 4, 4}, -1, 5, 2},
    {{2, -1, -1, -1, 3, 4, 4}, -1, 5, 2},
    {{2, -1, -1, -1, 3, 4, 4}, -1, 5, 2},
};
constexpr int16_t kCountryLayout[NUM_GAME_COUNTRIES] = {0, 1, 3, 4, 0, 5, 2, 6, 7};

TEST_F(ResultsTest, EveryCompetitionCodeFallsInItsCountrysGroup) {
  std::vector<int16_t> fixture(COMP_MAX + 1);
  // The friendly's home club plays nothing else (a fixture takes the place of
  // its home club's friendly).
  for (int16_t code = 0; code <= COMP_MAX; ++code)
    fixture[code] = Add(code, code == COMP_FRIENDLY ? 2 : 0, code == COMP_FRIENDLY ? 3 : 1);
  // A slot moves as later ones are added on the same day: find them again.
  for (int n = 0; n < NUM_FIXTURES && Fixture_GetDay(static_cast<int16_t>(n)) != FIXTURE_EMPTY_DAY; ++n)
    fixture[Fixture_GetCompetition(static_cast<int16_t>(n))] = static_cast<int16_t>(n);
  for (int country = 0; country < NUM_GAME_COUNTRIES; ++country) {
    const int16_t layout = Results_LayoutOfCountry(static_cast<int16_t>(country));
    ASSERT_EQ(layout, kCountryLayout[country]) << "country " << country;
    const LayoutGroups& want = kExpected[layout];
    EXPECT_EQ(Results_UsedGroups(layout), want.friendlies + 1) << "the friendlies close every layout";
    for (int16_t code = 0; code <= COMP_MAX; ++code) {
      int16_t expected = -1;
      if (code <= 3)
        expected = 0;
      else if (code == COMP_SUPER_CUP)
        expected = want.superCup;
      else if (code == COMP_FRIENDLY)
        expected = want.friendlies;
      else if (code == COMP_SPECIAL)
        expected = -1;
      else
        expected = want.cup[(code - COMP_CUP_FIRST) / COMP_CUP_CODES];
      EXPECT_EQ(Results_GroupOfFixture(layout, fixture[code]), expected) << "country " << country << " code " << code;
    }
    // A division past the layout's division groups has no group.
    for (int16_t d = 0; d < 6; ++d)
      EXPECT_EQ(Results_GroupEntry(layout, d).division == d, d < want.divisions) << "layout " << layout << " " << d;
  }
  EXPECT_EQ(Results_LayoutOfCountry(9), 7);
  EXPECT_EQ(Results_LayoutOfCountry(-1), 0);
}

// The season data the screen asks: two-legged rounds and the Champions
// League's last group round, safe outside the table.
TEST(ResultsSeasonData, TwoLeggedRoundsAndTheLastGroupRound) {
  for (int country = 0; country < NUM_GAME_COUNTRIES; ++country) {
    EXPECT_EQ(ChampionsLeagueLastGroupRound(country), 0) << country;
    for (int cup = 0; cup < NUM_CUP_COMPETITIONS; ++cup)
      for (int round = 0; round < CUP_ROUNDS; ++round)
        EXPECT_EQ(CupRound_IsTwoLegged(country, cup, round), CupRoundData[country][cup][round].legs == 2);
  }
  EXPECT_EQ(ChampionsLeagueLastGroupRound(9), -1);
  EXPECT_EQ(ChampionsLeagueLastGroupRound(-1), -1);
  for (const auto& [country, cup, round] : {std::array{9, 0, 0}, std::array{0, 7, 0}, std::array{0, 0, 8},
                                             std::array{-1, 0, 0}, std::array{0, -1, 0}, std::array{0, 0, -1}})
    EXPECT_FALSE(CupRound_IsTwoLegged(country, cup, round)) << country << " " << cup << " " << round;
}

// The home club's division decides a league fixture's group, code 118 and a
// slot past the list none.
TEST_F(ResultsTest, LeagueFixturesGoByTheHomeClubsDivision) {
  const int16_t second = Add(COMP_LEAGUE, 25, 3);  // club 25: division 1
  EXPECT_EQ(Results_GroupOfFixture(0, second), 1);
  EXPECT_EQ(Results_GroupOfFixture(0, Add(COMP_SPECIAL, 5, 6)), -1);
  EXPECT_EQ(Results_GroupOfFixture(0, -1), -1);
  EXPECT_EQ(Results_GroupOfFixture(0, 3000), -1);
}

// A record naming no club of the world (250-255) is left out, so no name of
// it is ever looked up; the other ties of its cup are shown.
TEST_F(ResultsTest, AFixtureOfNoWorldClubIsLeftOut) {
  for (int16_t club : {250, 251, 253, 255}) {
    EXPECT_EQ(Results_GroupOfFixture(0, Add(CupCode(0, 2), club, 5)), -1) << club;
    EXPECT_EQ(Results_GroupOfFixture(0, Add(CupCode(0, 2), 6, club)), -1) << club;
  }
  Add(CupCode(0, 2), 7, 8);
  Open(0);
  EXPECT_EQ(V().count, 1);
}

// ---- the opening page and the order ----

// Thirty cup ties today; the human club is the away side of the tie whose
// home club is 21st by name: the screen opens on its cup at row 14.
TEST_F(ResultsTest, TheHumanFixtureOnRow20Of30OpensTheListAtRow14) {
  for (int16_t i = 0; i < 30; ++i) Add(CupCode(0, 2), i, static_cast<int16_t>(30 + i));
  int16_t homes[30];
  for (int16_t i = 0; i < 30; ++i) homes[i] = i;
  GNW_SortClubsByName(homes, 30, 1);
  const int16_t human = static_cast<int16_t>(30 + homes[20]);
  MakeHuman(human);
  ASSERT_EQ(GNW_GetHumanClub(1), human);
  const int16_t humanFixture = GNW_FindClubFixtureOnDay(human, kTodaysFixturesToday);
  Open(1);
  EXPECT_EQ(V().current, GroupOf(-1, 0)) << "the human club's cup";
  EXPECT_EQ(V().humanGroup, V().current);
  EXPECT_EQ(V().count, 30);
  EXPECT_EQ(V().fixtures[20], humanFixture);
  EXPECT_EQ(V().first, 14);
  EXPECT_EQ(V().rows[6].fixture, humanFixture);
  EXPECT_EQ(V().rows[6].awayColour, 8) << "the human club is highlighted";
  EXPECT_EQ(V().rows[6].homeColour, 0);
  EXPECT_TRUE(V().pageIcon);
  for (int i = 0; i < 30; ++i)
    EXPECT_EQ(GNW_GetFixtureHomeClub(V().fixtures[i]), homes[i]) << "row " << i << " in the home clubs' order";
}

// A human club at home is placed first; few fixtures leave blank rows and
// the pages do not move.
TEST_F(ResultsTest, FewerThanSixteenFixturesLeaveBlankRowsAndThePagesStill) {
  MakeHuman(7);
  Add(COMP_LEAGUE, 3, 4);
  const int16_t own = Add(COMP_LEAGUE, 7, 8);
  Add(COMP_LEAGUE, 1, 2);
  Add(COMP_LEAGUE, 30, 31);  // division 1: another group
  Open(1);
  EXPECT_EQ(V().current, 0);
  ASSERT_EQ(V().count, 3);
  EXPECT_EQ(V().rows[0].fixture, own);
  EXPECT_EQ(V().rows[0].homeColour, 8);
  EXPECT_EQ(V().rows[0].separator, kVs) << "Today's Fixtures: \"Vs\", no goals";
  EXPECT_EQ(V().rows[0].homeGoals, BLANK_S16);
  for (int r = 3; r < RESULT_ROWS; ++r) {
    EXPECT_EQ(V().rows[r].fixture, -1);
    EXPECT_EQ(V().rows[r].homeName, -1);
    EXPECT_EQ(V().rows[r].separator, -1);
    EXPECT_EQ(V().rows[r].homeGoals, BLANK_S16);
  }
  EXPECT_FALSE(V().pageIcon);
  EXPECT_EQ(Results_PageDown(), MENU_RESULT_DONE);
  EXPECT_EQ(Results_PageUp(), MENU_RESULT_DONE);
  EXPECT_EQ(V().first, 0);
  EXPECT_STREQ(V().heading, GetTextNoAddr(GNW_GetDivisionNameTextNo(0)));
  EXPECT_EQ(V().title, 2494);
  EXPECT_EQ(MenuBarRestricted, 1) << "no save or other screen from the bar inside the day";
}

// A day of friendlies only (the human club does not play): the friendlies
// group, the others disabled in the list.
TEST_F(ResultsTest, ADayOfOnlyFriendliesShowsTheFriendlies) {
  MakeHuman(0);
  Add(COMP_FRIENDLY, 3, 150);
  Add(COMP_FRIENDLY, 4, 151);
  Open(0);
  const int16_t friendlies = GroupOf(RESULT_FRIENDLIES, -1);
  EXPECT_EQ(V().current, friendlies);
  EXPECT_EQ(V().humanGroup, friendlies);
  EXPECT_EQ(V().count, 2);
  EXPECT_STREQ(V().heading, "Friendlies");
  const PopupRow* list = Results_GroupList();
  for (int16_t g = 0; g < V().groups; ++g)
    EXPECT_EQ(list[g].flags, g == friendlies ? POPUP_ENABLED | POPUP_TICKED : 0) << g;
  EXPECT_EQ(list[V().groups].kind, POPUP_END);
  EXPECT_EQ(list[friendlies].text.number, 2496);
}

// More than 125 fixtures: the first 125 in list order; paging by 16 within
// them, both ways.
TEST_F(ResultsTest, AGroupShowsAtMost125FixturesAndPagesBySixteen) {
  std::vector<int16_t> homes;
  for (int i = 0; i < 130; ++i) Add(COMP_LEAGUE, static_cast<int16_t>(i % 20), static_cast<int16_t>(20 + i % 90));
  Open(1);
  ASSERT_EQ(V().count, RESULT_MAX_FIXTURES);
  std::vector<bool> listed(NUM_FIXTURES);
  for (int i = 0; i < V().count; ++i) listed[V().fixtures[i]] = true;
  for (int n = 0; n < 130; ++n) EXPECT_EQ(listed[n], n < RESULT_MAX_FIXTURES) << n;
  EXPECT_EQ(Results_GroupEntry(V().layout, 0).count, 130) << "the count is of every fixture";

  struct Step {
    bool down;
    int16_t result, first;
  };
  const Step steps[] = {{false, MENU_RESULT_DONE, 0}, {true, MENU_RESULT_REDRAW, 16},  {true, MENU_RESULT_REDRAW, 32},
                        {true, MENU_RESULT_REDRAW, 48}, {true, MENU_RESULT_REDRAW, 64},  {true, MENU_RESULT_REDRAW, 80},
                        {true, MENU_RESULT_REDRAW, 96}, {true, MENU_RESULT_REDRAW, 112}, {true, MENU_RESULT_DONE, 112},
                        {false, MENU_RESULT_REDRAW, 96}};
  for (const Step& s : steps) {
    EXPECT_EQ(s.down ? Results_PageDown() : Results_PageUp(), s.result);
    Redraw();
    EXPECT_EQ(V().first, s.first);
  }
  Results_PageDown();
  Redraw();
  EXPECT_EQ(V().rows[12].fixture, V().fixtures[124]);
  EXPECT_EQ(V().rows[13].fixture, -1) << "the last page ends at the 125th";
  // A second visit starts again on the first page.
  Open(1);
  EXPECT_EQ(V().first, 0);
}

// ---- the columns ----

// Classified Results: goals, "*" on the shoot-out winner's side from the
// day's list, and the footnote.
TEST_F(ResultsTest, AShootOutWinnerGetsAStarAndTheFootnote) {
  MakeHuman(0);
  const int16_t away = Played(CupCode(0, 3), 1, 2, 1, 1);
  const int16_t home = Played(CupCode(0, 3), 3, 4, 2, 2);
  const int16_t unlisted = Played(CupCode(0, 3), 5, 6, 0, 0);
  const int16_t plain = Played(CupCode(0, 3), 7, 8, 3, 1);
  for (int16_t n : {away, home, unlisted}) Fixture_SetShootoutFlag(n, 1);
  DayResultSlots[0] = static_cast<int16_t>(home);
  DayResultSlots[1] = static_cast<int16_t>(static_cast<uint16_t>(away) | kShootoutAway);
  DayResultSlots[2] = kEndMark;
  Open(0);
  ASSERT_EQ(V().count, 4);
  struct Want {
    int16_t fixture, homeMark, awayMark, homeGoals, awayGoals;
  };
  const Want want[] = {{away, -1, kStar, 1, 1}, {home, kStar, -1, 2, 2}, {unlisted, -1, -1, 0, 0}, {plain, -1, -1, 3, 1}};
  for (const Want& w : want) {
    const ResultRow* row = nullptr;
    for (const ResultRow& r : V().rows)
      if (r.fixture == w.fixture) row = &r;
    ASSERT_NE(row, nullptr) << w.fixture;
    EXPECT_EQ(row->homeMark, w.homeMark) << w.fixture;
    EXPECT_EQ(row->awayMark, w.awayMark) << w.fixture;
    EXPECT_EQ(row->homeGoals, w.homeGoals) << w.fixture;
    EXPECT_EQ(row->awayGoals, w.awayGoals) << w.fixture;
    EXPECT_EQ(row->separator, kDash);
  }
  EXPECT_TRUE(V().penaltyNote);
  EXPECT_STREQ(GetTextNoAddr(2497), "Won on penalties");
  EXPECT_STREQ(GetTextNoAddr(kStar), "*");
  EXPECT_EQ(V().title, 2495);
}

// A list without its end mark stops after its 32 slots; no listed shoot-out
// on the page, no footnote.
TEST_F(ResultsTest, AShootOutListWithoutAnEndMarkStopsAtItsSize) {
  const int16_t tie = Played(CupCode(0, 3), 1, 2, 1, 1);
  Fixture_SetShootoutFlag(tie, 1);
  for (int16_t& slot : DayResultSlots) slot = static_cast<int16_t>(tie + 1);
  Open(0);
  EXPECT_EQ(V().rows[0].homeMark, -1);
  EXPECT_EQ(V().rows[0].awayMark, -1);
  EXPECT_FALSE(V().penaltyNote);
}

// A second leg of a two-legged round: the first leg's score from this home
// club's side before the match, the aggregate after it.
TEST_F(ResultsTest, ASecondLegShowsTheFirstLegThenTheAggregate) {
  ASSERT_TRUE(CupRound_IsTwoLegged(0, 1, 0));
  MakeHuman(0);  // at home, so on the first row: its tie decides the column
  Played(CupCode(1, 0), 10, 0, 2, 1, kTodaysFixturesToday - 14);  // the first leg: 0 lost 2-1 away
  Played(CupCode(1, 0), 12, 13, 0, 0, kTodaysFixturesToday - 14);
  const int16_t second = Add(CupCode(1, 0, true), 0, 10);
  const int16_t other = Add(CupCode(1, 0, true), 13, 12);
  Add(CupCode(1, 0, true), 14, 15);  // no first leg
  Open(1);
  ASSERT_EQ(V().count, 3);
  EXPECT_TRUE(V().twoLegColumn);
  int16_t round = -1, extra = -1;
  const int16_t name = GNW_GetCompTextNo(CupCode(1, 0, true), &round, &extra);
  char heading[128];
  std::snprintf(heading, sizeof heading, "%s %s %s", GetTextNoAddr(name), GetTextNoAddr(round), GetTextNoAddr(extra));
  EXPECT_STREQ(V().heading, heading);
  auto rowOf = [](int16_t fixture) {
    for (const ResultRow& r : V().rows)
      if (r.fixture == fixture) return r;
    return ResultRow{};
  };
  EXPECT_EQ(rowOf(second).legFor, 1);
  EXPECT_EQ(rowOf(second).legAgainst, 2);
  EXPECT_EQ(rowOf(second).legSeparator, kDash);
  EXPECT_EQ(rowOf(other).legFor, 0);
  for (const ResultRow& r : V().rows) {
    if (r.fixture >= 0 && GNW_GetFixtureHomeClub(r.fixture) == 14) {
      EXPECT_EQ(r.legFor, BLANK_S16);
    }
  }

  Fixture_SetResult(second, 3, 0);  // 0 win 3-0: 4-2 on aggregate
  Fixture_SetResult(other, 1, 2);
  Open(0);
  EXPECT_EQ(rowOf(second).homeGoals, 3);
  EXPECT_EQ(rowOf(second).legFor, 4);
  EXPECT_EQ(rowOf(second).legAgainst, 2);
  EXPECT_EQ(rowOf(other).legFor, 1);
  EXPECT_EQ(rowOf(other).legAgainst, 2);
}

// A first leg shows no fourth column.
TEST_F(ResultsTest, AFirstLegHasNoTwoLegColumn) {
  Add(CupCode(1, 0), 10, 11);
  Open(1);
  EXPECT_FALSE(V().twoLegColumn);
  EXPECT_EQ(V().rows[0].legFor, BLANK_S16);
}

// The Champions League's group round: rows by group with the group's name,
// no round in the heading; a tie of the other European cup (same group of
// the screen) whose clubs are in no group goes last instead of stopping the
// game.
TEST_F(ResultsTest, TheChampionsLeagueGroupRoundIsOrderedByGroup) {
  ASSERT_EQ(ChampionsLeagueLastGroupRound(0), 0);
  const int16_t clubs[2][4] = {{40, 41, 42, 43}, {50, 51, 52, 53}};
  for (int s = 0; s < 4; ++s) {
    ChampionsLeagueGroups[0][s] = clubs[0][s];
    ChampionsLeagueGroups[2][s] = clubs[1][s];
  }
  const int16_t inGroupC = Add(CupCode(6, 0), 50, 51);
  const int16_t inGroupA = Add(CupCode(6, 0), 40, 41);
  const int16_t otherCup = Add(CupCode(5, 0), 60, 61);
  Open(0);
  EXPECT_EQ(V().current, GroupOf(-1, 6));
  ASSERT_EQ(V().count, 3);
  EXPECT_TRUE(V().groupMode);
  EXPECT_EQ(V().rows[0].fixture, inGroupA);
  EXPECT_EQ(V().rows[0].groupName, GNW_GetGroupTextNo(0));
  EXPECT_EQ(V().rows[1].fixture, inGroupC);
  EXPECT_EQ(V().rows[1].groupName, GNW_GetGroupTextNo(2));
  EXPECT_EQ(V().rows[2].fixture, otherCup);
  EXPECT_EQ(V().rows[2].groupName, -1);
  EXPECT_STREQ(V().heading, GetTextNoAddr(GNW_GetCompTextNo(CupCode(6, 0), nullptr, nullptr)));
}

// ---- the group list and the ways out ----

TEST_F(ResultsTest, TheGroupListOffersOnlyGroupsWithFixtures) {
  MakeHuman(0);
  Add(COMP_LEAGUE, 0, 1);
  const int16_t cupTie = Add(CupCode(2, 1), 30, 31);
  Open(1);
  const int16_t cup = GroupOf(-1, 2);
  const PopupRow* list = Results_GroupList();
  ASSERT_EQ(V().current, 0);
  EXPECT_EQ(list[0].flags, POPUP_ENABLED | POPUP_TICKED);
  EXPECT_EQ(list[cup].flags, POPUP_ENABLED);
  EXPECT_EQ(list[1].flags, 0) << "division 1 has no fixture today";
  EXPECT_EQ(list[0].text.number, GNW_GetDivisionNameTextNo(0));
  EXPECT_EQ(list[cup].text.number, GNW_GetCountryCompNameTextNo(2));
  EXPECT_EQ(list[GroupOf(-1, RESULT_SUPER_CUP)].text.number, GNW_GetCompTextNo(COMP_SUPER_CUP, nullptr, nullptr));

  // A disabled group is not taken; a group with fixtures is, from its first row.
  EXPECT_EQ(Results_ChooseGroup(1), MENU_RESULT_REDRAW);
  Redraw();
  EXPECT_EQ(V().current, 0);
  PopupCall call{1, cup, nullptr, nullptr};
  EXPECT_EQ(list[cup].callback(&call), MENU_RESULT_REDRAW);
  Redraw();
  EXPECT_EQ(V().current, cup);
  EXPECT_EQ(V().rows[0].fixture, cupTie);
  EXPECT_EQ(Results_GroupList()[cup].flags, POPUP_ENABLED | POPUP_TICKED);
  EXPECT_EQ(Results_GroupList()[0].flags, POPUP_ENABLED);
}

TEST_F(ResultsTest, TodaysFixturesLeavesTheOptionClassifiedResultsGoesToTheOffice) {
  Add(COMP_LEAGUE, 0, 1);
  struct Case {
    int16_t page, option;
  };
  for (const Case c : {Case{1, 46}, Case{0, 3}}) {
    MenuOption = 46;
    Open(c.page);
    EXPECT_EQ(Results_Exit(), MENU_RESULT_LEAVE);
    EXPECT_EQ(MenuOption, c.option) << "page " << c.page;
  }
}

// The front end's and the day loop's ways in: the page flag set, nothing
// while a soak runs.
TEST_F(ResultsTest, TheWaysInSetThePageFlagAndStandStillInASoak) {
  static std::vector<const MenuItem*> run;
  run.clear();
  FrontEndStepProbe = [](const char*, std::initializer_list<int32_t>) -> int32_t {
    run.push_back(FrontEnd_LastScreen());
    return 0;
  };
  TodaysFixturesFromMenu = 0;
  RunTodaysFixtures();
  EXPECT_EQ(TodaysFixturesFromMenu, 1);
  RunClassifiedResults();
  EXPECT_EQ(TodaysFixturesFromMenu, 0);
  SoakRunActive = 1;
  RunTodaysFixtures();
  RunClassifiedResults();
  SoakRunActive = 0;
  EXPECT_EQ(run, (std::vector<const MenuItem*>{TodaysFixturesMenu, ClassifiedResultsMenu}));
}

// The day loop's results: the day's shoot-out list from the match day's (its
// last entries that are today's), the results list; without a screen the
// results screen is not called.
TEST_F(ResultsTest, TheDayLoopCollectsTheDaysShootOuts) {
  MakeHuman(0);
  const int16_t old = Played(CupCode(0, 1), 30, 31, 1, 1, kTodaysFixturesToday - 7);
  const int16_t own = Played(COMP_LEAGUE, 0, 1, 1, 0);
  const int16_t first = Played(CupCode(0, 3), 2, 3, 1, 1);
  const int16_t second = Played(CupCode(0, 3), 4, 5, 0, 0);
  for (int16_t n : {old, first, second}) Fixture_SetShootoutFlag(n, 1);
  ShootoutCount = 0;
  ShootoutList[ShootoutCount++] = old;
  ShootoutList[ShootoutCount++] = first | SHOOTOUT_AWAY_WON;
  ShootoutList[ShootoutCount++] = second;
  static int resultsScreens = 0;
  resultsScreens = 0;
  DayResultsScreenHook = [] { ++resultsScreens; };
  RunDayResultsMenu();
  EXPECT_EQ(DayResultSlots[0], static_cast<int16_t>(static_cast<uint16_t>(first) | kShootoutAway));
  EXPECT_EQ(DayResultSlots[1], second);
  for (int i = 2; i < DAY_RESULT_SLOTS; ++i) EXPECT_EQ(DayResultSlots[i], kEndMark) << i;
  EXPECT_EQ(DayResultsCount(), 1);
  EXPECT_EQ(DayResultsFixture(0), own);
  EXPECT_EQ(resultsScreens, 0) << "no screen, no results screen";
}

// A day starts with an empty shoot-out list, so the list holds the day's
// shoot-outs only and never fills up over a career.
TEST_F(ResultsTest, ADayStartsWithNoShootOuts) {
  ShootoutCount = MAX_SHOOTOUTS;
  PreMatchPointerFrame = [](int* x, int* y, int* buttons) { *x = *y = *buttons = 0; };
  PlayDayFixtures(0, 0);
  EXPECT_EQ(ShootoutCount, 0);
  for (int16_t slot : DayResultSlots) EXPECT_EQ(slot & kEndMark, kEndMark);
}

// ---- the real menu loop ----

class ResultsRunTest : public ClubScreenRunTest {};

// Classified Results in the menu loop: the group list opened on the heading
// and the other group picked, then the exit at the spot the scripts click.
TEST_F(ResultsRunTest, ClassifiedResultsRunsInTheMenuLoop) {
  DayOfSeason = kTodaysFixturesToday;
  for (int16_t& slot : DayResultSlots) slot = kEndMark;
  const int16_t own = Fixture_Add(kTodaysFixturesToday, COMP_LEAGUE, tw::kHumanClub, tw::kOutsideClub, 0);
  Fixture_SetResult(own, 2, 0);
  const int16_t friendly = Fixture_Add(kTodaysFixturesToday, COMP_FRIENDLY, tw::kLeagueClub, tw::kForeignClub, 0);
  Fixture_SetResult(friendly, 1, 1);
  TodaysFixturesFromMenu = 0;
  MenuOption = 46;
  // The list hangs under the heading: one row per group, the friendlies last.
  const int16_t friendlies = 12;
  const int rowY = RESULTS_HEADING_Y + RESULTS_HEADING_H;
  std::vector<menutest::Step> steps = {menutest::ClickAt(40, 222, 80)};
  // The list's rows as it will lay them out.
  PopupLayout layout{};
  Results_Reset();
  SetMenuEvent(MENU_EVENT_INIT);
  Results_Handler(nullptr);
  LayoutPopupList(Results_GroupList(), &layout);
  const int y = rowY + layout.rowHeight * friendlies + layout.rowHeight / 2;
  steps.push_back(menutest::ClickAt(120, 60, y));
  steps.push_back(menutest::ClickAt(220, 590, 456));
  ASSERT_TRUE(Run(ClassifiedResultsMenu, steps));
  EXPECT_EQ(MenuOption, 3);
  EXPECT_EQ(Results_View().current, friendlies) << "the friendlies were picked from the list";
  EXPECT_EQ(Results_View().rows[0].fixture, friendly);
}

}  // namespace
