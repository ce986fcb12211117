// Goal, attendance and miscellaneous statistics: what each screen counts from
// the club record and the fixture list, its axes and bars, the scorer list's
// scrolling, the tabs, and each screen once in the real menu loop.
#include "menus/screens/stats/goal_stats.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/bytes.h"
#include "menus/club_screen.h"
#include "menus/screens/office/managers_office.h"
#include "menus/screens/stats/stats_common.h"
#include "menus/system/text_layout_watch.h"
#include "menus/front_end/front_end_controller.h"
#include "season/postmatch.h"
#include "game/season_hooks.h"
#include "world/seasonstate.h"
#include "support/test_world.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/honours.h"

namespace {

constexpr int16_t kGoalStatsToday = 100;
constexpr int16_t kGoalStatsClub = 0;  // division 0 of the league world, 18 players (0-17)

// The goal log's packed byte: kind, place, the side that scored.
uint8_t Packed(int kind, int place, int side) { return static_cast<uint8_t>(kind | place << 5 | side << 7); }

class GoalStatsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetWorld();
    BuildLeagueWorld();
    SeasonHooks_ConnectGame();
    MenuClub = kGoalStatsClub;
    DayOfSeason = kGoalStatsToday;
    EmptyLogs(kGoalStatsClub);
  }
  void TearDown() override {
    ResetWorld();
    EngineTest::TearDown();
  }
  void EmptyLogs(int16_t club) {
    Club_ResetMatchList(club);
    Club_ResetMatchPairs(club);
    Club_ResetSeasonBlocks(club);
  }
  uint8_t* Record(int16_t club = kGoalStatsClub) { return Club_GetFullRecord(club)->bytes; }
  // Goal log half (0 scored, 1 conceded) of item i.
  void Goal(int item, int half, int16_t player, int minute, uint8_t packed, int competition = 0) {
    uint8_t* g = Record() + CLUB_GOAL_LOG + item * CLUB_GOAL_LOG_ITEM_SIZE + half * CLUB_GOAL_LOG_HALF;
    StoreI16(g, player);
    g[2] = static_cast<uint8_t>(minute);
    g[3] = packed;
    g[7] = static_cast<uint8_t>(competition);
  }
  void Card(int pair, int minute, int kind) {
    uint8_t* p = Record() + CLUB_DISCIPLINE_LOG + 2 * pair;
    p[0] = static_cast<uint8_t>(minute);
    p[1] = static_cast<uint8_t>(kind);
  }
  void Total(int venue, int figure, int16_t value) {
    StoreI16(Record() + CLUB_MATCH_TOTALS + (venue * CLUB_MATCH_TOTAL_COUNT + figure) * 2, value);
  }
  int16_t Played(int16_t day, int16_t competition, int16_t home, int16_t away, int32_t attendance = 0) {
    const int16_t n = Fixture_Add(day, competition, home, away, 0);
    Fixture_SetResult(n, 1, 0);
    Fixture_SetAttendance(n, attendance);
    return n;
  }
  const GoalStatsView& Goals() {
    GoalStats_Enter(kGoalStatsClub);
    return GoalStats_View();
  }
};

// ---- the graphs' common parts ----

TEST_F(GoalStatsTest, TheAxisTopAlwaysExceedsTheLargestValue) {
  struct Case {
    int32_t start, step;
    double largest;
    int32_t top;
  } const cases[] = {
      {10, 10, 0, 10},       {10, 10, 9, 10},          {10, 10, 10, 20},          {10, 10, 25, 30},
      {5, 5, 5, 10},         {4, 4, 3, 4},             {4, 4, 4, 8},              {4000, 2000, 3999, 4000},
      {4000, 2000, 4000, 6000}, {4000, 2000, 31500, 32000}, {2, 2, 1.25 * 1.6, 4},   {10, 10, 1.25 * 8, 20},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StatsAxisTop(c.start, c.step, c.largest), c.top) << c.start << " " << c.step << " " << c.largest;
}

TEST_F(GoalStatsTest, BarsAreTruncatedAndNeverPassTheGraph) {
  EXPECT_EQ(StatsBarPixels(3, 10, 160), 48);
  EXPECT_EQ(StatsBarPixels(1.5, 4, 80), 30);
  EXPECT_EQ(StatsBarPixels(0, 10, 160), 0);
  EXPECT_EQ(StatsBarPixels(-3, 10, 160), 0);
  // An axis that left a value out: the bar stops at the graph's end.
  EXPECT_EQ(StatsBarPixels(25, 10, 160), 160);
  EXPECT_EQ(StatsBarPixels(5, 0, 160), 0);
}

TEST_F(GoalStatsTest, MinutesFallInFifteenMinuteBandsAndExtraTime) {
  const int bands[][2] = {{0, 0}, {1, 0}, {15, 0}, {16, 1}, {30, 1}, {31, 2}, {45, 2}, {46, 3},
                          {60, 3}, {75, 4}, {76, 5}, {90, 5}, {91, 6}, {120, 6}, {254, 6}};
  for (const auto& b : bands) EXPECT_EQ(StatsMinuteBand(b[0]), b[1]) << "minute " << b[0];
}

// ---- Goal stats ----

TEST_F(GoalStatsTest, EachGoalCountsUnderItsKindAndItsPlace) {
  Goal(0, 0, 1, 10, Packed(4, 0, 0));  // a header inside the area
  Goal(1, 0, 1, 20, Packed(6, 1, 0));  // a free kick from outside
  Goal(2, 0, 1, 30, Packed(8, 3, 0));  // no kind row, no place row
  Goal(0, 1, 300, 40, Packed(7, 0, 1));  // conceded: an own goal in the area
  Goal(1, 1, 300, 50, Packed(2, 1, 1));  // a volley from outside
  const GoalStatsView& v = Goals();
  const int16_t scored[GOAL_HOW_ROWS] = {1, 1, 0, 0, 1, 0, 1, 0};
  const int16_t conceded[GOAL_HOW_ROWS] = {1, 0, 0, 1, 1, 0, 0, 1};
  for (int r = 0; r < GOAL_HOW_ROWS; ++r) {
    EXPECT_EQ(v.how[STATS_FOR][r], scored[r]) << "row " << r;
    EXPECT_EQ(v.how[STATS_AGAINST][r], conceded[r]) << "row " << r;
  }
  EXPECT_EQ(v.howAxis, 10);
  // Bars: 16 units over 10 goals; the conceded bar 8 below the scored one.
  const GoalStatsBar* first = nullptr;
  for (int i = 0; i < v.bars.count; ++i)
    if (v.bars.bar[i].x == 446 && v.bars.bar[i].y == 108) first = &v.bars.bar[i];
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->length, 16);
  EXPECT_EQ(first->colour, GOAL_STATS_BLUE);
}

TEST_F(GoalStatsTest, WhenGoalsWereScoredByBand) {
  const int minutes[] = {15, 16, 90, 91, 118};
  for (int i = 0; i < 5; ++i) Goal(i, 0, 1, minutes[i], Packed(3, 0, 0));
  Goal(0, 1, 300, 45, Packed(3, 0, 1));
  const GoalStatsView& v = Goals();
  const int16_t scored[STATS_MINUTE_BANDS] = {1, 1, 0, 0, 0, 1, 2};
  const int16_t conceded[STATS_MINUTE_BANDS] = {0, 0, 1, 0, 0, 0, 0};
  for (int b = 0; b < STATS_MINUTE_BANDS; ++b) {
    EXPECT_EQ(v.when[STATS_FOR][b], scored[b]) << "band " << b;
    EXPECT_EQ(v.when[STATS_AGAINST][b], conceded[b]) << "band " << b;
  }
  EXPECT_EQ(v.whenAxis, 5);
}

TEST_F(GoalStatsTest, ScorersCountLeagueAndCupGoalsAndSkipTheOthers) {
  const int16_t a = 2, b = 3, c = 4;  // players of club 0
  const struct {
    int16_t player;
    int competition;
  } goals[] = {{a, 0}, {a, 3},   {a, 4},   {a, 117}, {a, 118}, {a, 5},  // a: 2 league, 1 cup
               {b, 101}, {b, 21}, {b, 0},                              // b: 1 league, 2 cup
               {c, 1},  {c, 2},   {c, 0},                              // c: 3 league
               {200, 0}};                                             // not of the squad
  int item = 0;
  for (const auto& g : goals) Goal(item++, 0, g.player, 10, Packed(3, 0, 0), g.competition);
  const GoalStatsView& v = Goals();
  ASSERT_EQ(v.scorers.scorers, 3);
  // Three goals each: the one with more league goals first.
  EXPECT_EQ(v.scorers.entry[0].player, c);
  EXPECT_EQ(v.scorers.entry[1].player, a);
  EXPECT_EQ(v.scorers.entry[1].league, 2);
  EXPECT_EQ(v.scorers.entry[1].cup, 1);
  EXPECT_EQ(v.scorers.entry[2].player, b);
  EXPECT_EQ(v.scorers.entry[2].league, 1);
  EXPECT_EQ(v.scorers.entry[2].cup, 2);
  EXPECT_EQ(v.rowName[0], GNW_GetPlayerTextNo(c));
  EXPECT_EQ(v.rowLeague[1], 2);
  EXPECT_EQ(v.rowCup[1], 1);
  EXPECT_EQ(v.rowName[3], -1);
  EXPECT_EQ(v.rowLeague[3], BLANK_S16);
  EXPECT_EQ(v.scorerAxis, 10);
  // a's bar: 2 league goals are 32 pixels, drawn 31, then his cup goal from
  // x 148 + 32, 16 pixels drawn 15.
  const GoalStatsBar& league = v.bars.bar[2];
  const GoalStatsBar& cup = v.bars.bar[3];
  EXPECT_EQ(league.x, 148);
  EXPECT_EQ(league.y, 108 + 13);
  EXPECT_EQ(league.length, 31);
  EXPECT_EQ(league.colour, GOAL_STATS_GREEN);
  EXPECT_EQ(cup.x, 148 + 32);
  EXPECT_EQ(cup.length, 15);
  EXPECT_EQ(cup.colour, GOAL_STATS_YELLOW);
}

TEST_F(GoalStatsTest, TwelveScorersDoNotScrollThirteenScrollByOne) {
  for (int scorers : {12, 13}) {
    EmptyLogs(kGoalStatsClub);
    int item = 0;
    for (int16_t p = 0; p < scorers; ++p)
      for (int k = 0; k <= scorers - p; ++k) Goal(item++, 0, p, 10, Packed(3, 0, 0));
    const GoalStatsView& v = Goals();
    ASSERT_EQ(v.scorers.scorers, scorers);
    EXPECT_EQ(v.scorers.first, 0);
    if (scorers == 12) {
      EXPECT_EQ(v.arrowIcon, GOAL_STATS_NO_ICON);
      EXPECT_EQ(GoalStats_ScrollDown(nullptr), MENU_RESULT_DONE);
      EXPECT_EQ(GoalStats_ScrollUp(nullptr), MENU_RESULT_DONE);
      EXPECT_EQ(v.scorers.first, 0);
      continue;
    }
    EXPECT_EQ(v.arrowIcon, GOAL_SCORER_ARROWS);
    EXPECT_EQ(GoalStats_ScrollDown(nullptr), MENU_RESULT_REDRAW);
    EXPECT_EQ(v.scorers.first, 1);
    EXPECT_EQ(GoalStats_ScrollDown(nullptr), MENU_RESULT_REDRAW);
    EXPECT_EQ(v.scorers.first, 1) << "13 scorers scroll by one entry only";
    GoalStats_Refresh();
    EXPECT_EQ(v.rowName[0], GNW_GetPlayerTextNo(1));
    EXPECT_EQ(v.rowName[11], GNW_GetPlayerTextNo(12));
    EXPECT_EQ(GoalStats_ScrollUp(nullptr), MENU_RESULT_REDRAW);
    EXPECT_EQ(v.scorers.first, 0);
  }
}

TEST_F(GoalStatsTest, TheGoalLogStopsAtItsEndOrAfter127Items) {
  // A full log without any free half: 127 scored and conceded goals.
  for (int i = 0; i < CLUB_GOAL_LOG_ITEMS; ++i) {
    Goal(i, 0, 2, 10, Packed(3, 0, 0));
    Goal(i, 1, 300, 10, Packed(3, 0, 1));
  }
  const GoalStatsView& full = Goals();
  EXPECT_EQ(full.how[STATS_FOR][GOAL_HOW_CLOSE_RANGE], 127);
  EXPECT_EQ(full.how[STATS_AGAINST][GOAL_HOW_CLOSE_RANGE], 127);
  EXPECT_EQ(full.scorers.entry[0].league, 127);
  // A free half ends its list; the other half goes on.
  StoreI16(Record() + CLUB_GOAL_LOG + 5 * CLUB_GOAL_LOG_ITEM_SIZE, -1);
  const GoalStatsView& v = Goals();
  EXPECT_EQ(v.how[STATS_FOR][GOAL_HOW_CLOSE_RANGE], 5);
  EXPECT_EQ(v.how[STATS_AGAINST][GOAL_HOW_CLOSE_RANGE], 127);
}

TEST_F(GoalStatsTest, AveragesPerLeagueGameWithNoDivisionByZero) {
  // Two home goals and a conceded one at home, one away goal; cup goals count
  // too. The conceded entry names the side that scored: the away side.
  Goal(0, 0, 2, 10, Packed(3, 0, 0));
  Goal(1, 0, 2, 20, Packed(3, 0, 0), 5);
  Goal(2, 0, 2, 30, Packed(3, 0, 1));
  Goal(0, 1, 300, 40, Packed(3, 0, 1));
  // No league game yet: every average stays 0.
  Played(kGoalStatsToday - 5, 5, kGoalStatsClub, 7);  // a cup game
  const GoalStatsView& none = Goals();
  EXPECT_EQ(none.games[STATS_HOME], 0);
  EXPECT_EQ(none.games[STATS_AWAY], 0);
  for (float a : none.average) EXPECT_EQ(a, 0.0f);
  EXPECT_EQ(none.averageAxis, 4);
  // Two home league games and one away, before today; today's and later ones
  // do not count.
  Played(kGoalStatsToday - 20, COMP_LEAGUE, kGoalStatsClub, 1);
  Played(kGoalStatsToday - 10, COMP_LEAGUE, kGoalStatsClub, 2);
  Played(kGoalStatsToday - 15, COMP_LEAGUE, 3, kGoalStatsClub);
  Fixture_Add(kGoalStatsToday, COMP_LEAGUE, kGoalStatsClub, 4, 0);
  Fixture_Add(kGoalStatsToday + 7, COMP_LEAGUE, 5, kGoalStatsClub, 0);
  const GoalStatsView& v = Goals();
  EXPECT_EQ(v.games[STATS_HOME], 2);
  EXPECT_EQ(v.games[STATS_AWAY], 1);
  EXPECT_EQ(v.goals[STATS_FOR][STATS_HOME], 2);
  EXPECT_EQ(v.goals[STATS_FOR][STATS_AWAY], 1);
  EXPECT_EQ(v.goals[STATS_AGAINST][STATS_HOME], 1);
  EXPECT_EQ(v.goals[STATS_AGAINST][STATS_AWAY], 0);
  EXPECT_FLOAT_EQ(v.average[0], 1.0f);
  EXPECT_FLOAT_EQ(v.average[1], 1.0f);
  EXPECT_FLOAT_EQ(v.average[2], 0.5f);
  EXPECT_FLOAT_EQ(v.average[3], 0.0f);
  // Home For: 1 goal a game on an axis of 4 over 80 pixels.
  const GoalStatsBar& homeFor = v.bars.bar[v.bars.count - 4];
  EXPECT_EQ(homeFor.x, 351);
  EXPECT_EQ(homeFor.y, 403);
  EXPECT_EQ(homeFor.length, 20);
  EXPECT_EQ(homeFor.thickness, 49);
  EXPECT_EQ(v.bars.bar[v.bars.count - 2].length, 10);
  EXPECT_EQ(v.bars.bar[v.bars.count - 2].colour, GOAL_STATS_RED);
}

TEST_F(GoalStatsTest, AClubWithoutAFullRecordShowsNothing) {
  const int16_t club = 130;  // another country's club: no full record
  ASSERT_EQ(Club_GetFullRecord(club), nullptr);
  GoalStats_Enter(club);
  EXPECT_EQ(GoalStats_View().scorers.scorers, 0);
  EXPECT_EQ(GoalStats_View().how[0][0], 0);
  MiscStats_Enter(club);
  EXPECT_EQ(MiscStats_View().shots[0][0], 0.0f);
}

// ---- Attendance stats ----

TEST_F(GoalStatsTest, HomeGatesGoInOrderOfPlayUnderTheirVisitors) {
  Club_SetAvgAtt(kGoalStatsClub, 20000);
  Played(10, COMP_LEAGUE, kGoalStatsClub, 5, 18000);
  Played(20, COMP_LEAGUE, kGoalStatsClub, 3, 25000);
  Played(25, COMP_LEAGUE, 6, kGoalStatsClub, 9000);  // away
  Played(30, 5, kGoalStatsClub, 8, 30000);           // a cup game
  Played(40, COMP_LEAGUE, kGoalStatsClub, 7, 15000);
  Fixture_Add(kGoalStatsToday, COMP_LEAGUE, kGoalStatsClub, 9, 0);  // today: not yet
  AttendanceStats_Enter(kGoalStatsClub);
  const AttendanceStatsView& v = AttendanceStats_View();
  EXPECT_EQ(v.clubCount, 20);
  EXPECT_EQ(v.entryCount, 20);
  ASSERT_EQ(v.gateCount, 3);
  const int16_t clubs[] = {5, 3, 7};
  const int32_t gates[] = {18000, 25000, 15000};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(v.gateClub[i], clubs[i]);
    EXPECT_EQ(v.gate[i], gates[i]);
  }
  EXPECT_EQ(v.entry[3].gate, 25000);
  EXPECT_EQ(v.entry[3].order, 1);
  EXPECT_EQ(v.gateAxis, 26000);
  // The first bar: 18,000 of 26,000 over 120 pixels.
  EXPECT_EQ(v.bars.bar[0].x, 170);
  EXPECT_EQ(v.bars.bar[0].y, 120);
  EXPECT_EQ(v.bars.bar[1].y, 132);
  EXPECT_EQ(v.bars.bar[0].length, 83);
  EXPECT_EQ(v.bars.bar[0].thickness, 8);
  EXPECT_EQ(v.bars.bar[0].translucent, 0);
}

TEST_F(GoalStatsTest, AClubWithNoHomeGameShowsNoGates) {
  Played(25, COMP_LEAGUE, 6, kGoalStatsClub, 9000);
  AttendanceStats_Enter(kGoalStatsClub);
  const AttendanceStatsView& v = AttendanceStats_View();
  EXPECT_EQ(v.gateCount, 0);
  EXPECT_EQ(v.gateAxis, 4000);
  EXPECT_EQ(v.bars.count, v.clubCount) << "only the averages' bars";
}

TEST_F(GoalStatsTest, AVisitorWithoutAFreeEntryIsDropped) {
  Played(10, COMP_LEAGUE, kGoalStatsClub, 5, 18000);
  Played(20, COMP_LEAGUE, kGoalStatsClub, 5, 19000);   // the second visit: one entry each here
  Played(30, COMP_LEAGUE, kGoalStatsClub, 40, 11000);  // a club of another division: no entry
  Played(40, COMP_LEAGUE, kGoalStatsClub, 6, 12000);
  AttendanceStats_Enter(kGoalStatsClub);
  const AttendanceStatsView& v = AttendanceStats_View();
  EXPECT_EQ(v.droppedGates, 2);
  ASSERT_EQ(v.gateCount, 2);
  EXPECT_EQ(v.gate[0], 18000);
  EXPECT_EQ(v.gateClub[1], 6);
  EXPECT_EQ(v.gate[1], 12000);
}

TEST_F(GoalStatsTest, WhereClubsMeetTwiceAtEachGroundEveryClubHasTwoEntries) {
  ResetWorld();
  BuildCountryLeagueWorld(ATTENDANCE_DOUBLE_COUNTRY);
  DayOfSeason = kGoalStatsToday;
  // The first two clubs of the country's first division.
  std::vector<int16_t> clubs;
  for (int16_t c = 0; c < NUM_CLUBS; ++c)
    if (Club_GetFullRecord(c) && GNW_GetClubDivision(c) == 0 && GNW_GetClubCountry(c) == ATTENDANCE_DOUBLE_COUNTRY)
      clubs.push_back(c);
  ASSERT_GE(clubs.size(), 2u);
  const int16_t club = clubs[0], visitor = clubs[1];
  Played(10, COMP_LEAGUE, club, visitor, 5000);
  Played(20, COMP_LEAGUE, club, visitor, 6000);
  Played(30, COMP_LEAGUE, club, visitor, 7000);  // a third visit: dropped
  AttendanceStats_Enter(club);
  const AttendanceStatsView& v = AttendanceStats_View();
  EXPECT_EQ(v.clubCount, static_cast<int>(std::min<size_t>(clubs.size(), ATTENDANCE_CLUBS)));
  EXPECT_EQ(v.entryCount, 2 * v.clubCount);
  EXPECT_EQ(v.entry[2].club, visitor);
  EXPECT_EQ(v.entry[3].club, visitor);
  ASSERT_EQ(v.gateCount, 2);
  EXPECT_EQ(v.entry[2].gate, 5000);
  EXPECT_EQ(v.entry[3].gate, 6000);
  EXPECT_EQ(v.entry[3].order, 1);
  EXPECT_EQ(v.droppedGates, 1);
}

TEST_F(GoalStatsTest, AveragesAreRankedAndTheColoursStepBeforeEachBar) {
  for (int16_t c = 0; c < 20; ++c) Club_SetAvgAtt(c, 10000);
  Club_SetAvgAtt(7, 30000);
  Club_SetAvgAtt(3, 20000);
  Played(10, COMP_LEAGUE, kGoalStatsClub, 5, 18000);
  Played(20, COMP_LEAGUE, kGoalStatsClub, 6, 19000);
  AttendanceStats_Enter(kGoalStatsClub);
  const AttendanceStatsView& v = AttendanceStats_View();
  EXPECT_EQ(v.rankClub[0], 7);
  EXPECT_EQ(v.rankClub[1], 3);
  // Equal averages keep the clubs' order.
  EXPECT_EQ(v.rankClub[2], 0);
  EXPECT_EQ(v.rankClub[3], 1);
  EXPECT_EQ(v.rankClub[4], 2);
  EXPECT_EQ(v.averageAxis, 32000);
  // Gates from (180, 80, 50): red +2, green -1, blue +3 before each bar.
  EXPECT_EQ(v.bars.bar[0].colour, StatsRGB(182, 79, 53));
  EXPECT_EQ(v.bars.bar[1].colour, StatsRGB(184, 78, 56));
  // Averages from (240, 240, 0): red -8, green -2, blue +8.
  EXPECT_EQ(v.bars.bar[2].colour, StatsRGB(232, 238, 8));
  EXPECT_EQ(v.bars.bar[3].colour, StatsRGB(224, 236, 16));
  EXPECT_EQ(v.bars.bar[2].x, 471);
  EXPECT_EQ(v.bars.bar[2].length, 112);  // 30,000 of 32,000 over 120
  EXPECT_EQ(v.bars.count, 2 + 20);
}

// ---- Misc. stats ----

TEST_F(GoalStatsTest, ShotsCornersAndCardsPerLeagueGame) {
  Played(10, COMP_LEAGUE, kGoalStatsClub, 1);
  Played(20, COMP_LEAGUE, kGoalStatsClub, 2);
  Played(30, COMP_LEAGUE, 3, kGoalStatsClub);
  // Home: 10 corners, 12 shots on, 8 off, 4 booked, 1 sent off; against
  // 6, 4, 6, 2, 0. Away: 3, 5, 5, 1, 1; against 7, 9, 3, 3, 2.
  const int16_t home[CLUB_MATCH_TOTAL_COUNT] = {10, 12, 8, 4, 1, 6, 4, 6, 2, 0};
  const int16_t away[CLUB_MATCH_TOTAL_COUNT] = {3, 5, 5, 1, 1, 7, 9, 3, 3, 2};
  for (int k = 0; k < CLUB_MATCH_TOTAL_COUNT; ++k) {
    Total(STATS_HOME, k, home[k]);
    Total(STATS_AWAY, k, away[k]);
  }
  MiscStats_Enter(kGoalStatsClub);
  const MiscStatsView& v = MiscStats_View();
  EXPECT_EQ(v.games[STATS_HOME], 2);
  EXPECT_EQ(v.games[STATS_AWAY], 1);
  // Home For, Away For, Home Agst, Away Agst.
  const float shotsOn[4] = {6, 5, 2, 9}, shotsOff[4] = {4, 5, 3, 3};
  const float corners[4] = {5, 3, 3, 7}, sentOff[4] = {0.5f, 1, 0, 2}, booked[4] = {2, 1, 1, 3};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(v.shots[i][0], shotsOn[i]) << i;
    EXPECT_FLOAT_EQ(v.shots[i][1], shotsOff[i]) << i;
    EXPECT_FLOAT_EQ(v.corners[i], corners[i]) << i;
    EXPECT_FLOAT_EQ(v.cards[i][0], sentOff[i]) << i;
    EXPECT_FLOAT_EQ(v.cards[i][1], booked[i]) << i;
  }
  EXPECT_EQ(v.shotAxis, 20);   // 1.25 x 12 = 15
  EXPECT_EQ(v.cornerAxis, 10);  // over 7
  EXPECT_EQ(v.cardAxis, 8);    // 1.25 x 5 = 6.25
  // The first shots bar: 6 on target from the base line, 4 off stacked on it.
  const GoalStatsBar& on = v.bars.bar[0];
  const GoalStatsBar& off = v.bars.bar[1];
  EXPECT_EQ(on.x, 56);
  EXPECT_EQ(on.y, 215);
  EXPECT_EQ(on.length, 37);  // 6 x 125 / 20
  EXPECT_EQ(off.y, 215 - 37);
  EXPECT_EQ(off.length, 62 - 37);
  EXPECT_EQ(on.thickness, 47);
  EXPECT_EQ(on.colour, GOAL_STATS_BLUE);
}

TEST_F(GoalStatsTest, MiscAveragesStayZeroBeforeTheFirstLeagueGame) {
  Total(STATS_HOME, TOTAL_CORNERS, 4);  // a cup game's corners
  Played(10, 5, kGoalStatsClub, 1);
  MiscStats_Enter(kGoalStatsClub);
  const MiscStatsView& v = MiscStats_View();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(v.corners[i], 0.0f);
    EXPECT_EQ(v.shots[i][0] + v.shots[i][1], 0.0f);
  }
  EXPECT_EQ(v.cornerAxis, 5);
}

TEST_F(GoalStatsTest, BookingsAndSendingsOffByBand) {
  const int cards[][2] = {{10, 1}, {15, 1}, {16, 3}, {44, 1}, {90, 3}, {91, 1}, {105, 3}, {60, 9}};
  int pair = 0;
  for (const auto& c : cards) Card(pair++, c[0], c[1]);
  MiscStats_Enter(kGoalStatsClub);
  const MiscStatsView& v = MiscStats_View();
  const int16_t booked[STATS_MINUTE_BANDS] = {2, 0, 1, 0, 0, 0, 1};
  const int16_t sentOff[STATS_MINUTE_BANDS] = {0, 1, 0, 0, 0, 1, 1};
  for (int b = 0; b < STATS_MINUTE_BANDS; ++b) {
    EXPECT_EQ(v.booked[b], booked[b]) << "band " << b;
    EXPECT_EQ(v.sentOff[b], sentOff[b]) << "band " << b;
  }
  EXPECT_EQ(v.disciplineAxis, 10);
  // The last band: its sending-off in red from the base line, the booking in
  // yellow above, 11 pixels each.
  const GoalStatsBar& red = v.bars.bar[v.bars.count - 2];
  const GoalStatsBar& yellow = v.bars.bar[v.bars.count - 1];
  EXPECT_EQ(red.x, 350 + 6 * 37);
  EXPECT_EQ(red.colour, GOAL_STATS_RED);
  EXPECT_EQ(red.length, 11);
  EXPECT_EQ(yellow.y, 396 - 11);
  EXPECT_EQ(yellow.colour, GOAL_STATS_YELLOW);
  EXPECT_EQ(yellow.thickness, 29);
}

TEST_F(GoalStatsTest, TheDisciplineLogStopsAtItsEndMarkOrAfter200Pairs) {
  for (int i = 0; i < CLUB_DISCIPLINE_PAIRS; ++i) Card(i, 50, 1);
  MiscStats_Enter(kGoalStatsClub);
  EXPECT_EQ(MiscStats_View().booked[3], 200);
  EXPECT_EQ(MiscStats_View().disciplineAxis, 210);
  Card(7, 0xFF, 0xFF);
  MiscStats_Enter(kGoalStatsClub);
  EXPECT_EQ(MiscStats_View().booked[3], 7);
}

// ---- tabs, exit and the screen's club ----

TEST_F(GoalStatsTest, TabsLeaveForTheirScreenAndTheExitForTheOffice) {
  for (int16_t option : {GOAL_STATS_OPTION, ATTENDANCE_STATS_OPTION, MISC_STATS_OPTION}) {
    MenuOption = 0;
    EXPECT_EQ(GoalStats_Tab(option), MENU_RESULT_LEAVE);
    EXPECT_EQ(MenuOption, option);
  }
  EXPECT_EQ(GoalStats_Exit(nullptr), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 3);
  JobCentreFlag = 1;
  EXPECT_EQ(GoalStats_Exit(nullptr), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 43) << "back to The Job Centre";
  JobCentreFlag = 0;
}

TEST_F(GoalStatsTest, TheScreensClubIsMenuClubElseTheOfficesElseTheManagers) {
  MenuClub = 5;
  OfficeShownClub = 6;
  EXPECT_EQ(GoalStats_ScreenClub(), 5);
  MenuClub = -1;
  EXPECT_EQ(GoalStats_ScreenClub(), 6);
  OfficeShownClub = -1;
  EXPECT_EQ(GoalStats_ScreenClub(), GNW_GetHumanClub(1));
}

// ---- the real menu loop ----

class GoalStatsRunTest : public ClubScreenRunTest {};

// Each screen once: Goal stats' first tab opens Attendance stats, whose exit
// goes to the office; Misc. stats' second tab opens Attendance stats.
TEST_F(GoalStatsRunTest, EachScreenRunsInTheMenuLoop) {
  DayOfSeason = kGoalStatsToday;
  struct Case {
    const MenuItem* table;
    int x, y;
    int16_t option;
  } const cases[] = {
      {GoalStatsMenu, 230, 455, ATTENDANCE_STATS_OPTION},
      {AttendanceStatsMenu, 590, 456, 3},
      {MiscStatsMenu, 410, 455, ATTENDANCE_STATS_OPTION},
  };
  for (const Case& c : cases) {
    MenuOption = 0;
    ASSERT_TRUE(Run(c.table, {menutest::ClickAt(40, c.x, c.y)}));
    EXPECT_EQ(MenuOption, c.option);
  }
  EXPECT_EQ(GoalStats_View().club, tw::kHumanClub);
  EXPECT_EQ(AttendanceStats_View().club, tw::kHumanClub);
  EXPECT_EQ(MiscStats_View().club, tw::kHumanClub);
}

// Goal stats says what each graph counts: the scorers leave friendlies out,
// while how and when the goals came count every match, friendlies too. The
// notes stand clear of the graphs' texts.
TEST_F(GoalStatsRunTest, TheGraphsSayWhichMatchesTheyCount) {
  DayOfSeason = kGoalStatsToday;
  MenuOption = 0;
  TextFit_Enable(true);
  ASSERT_TRUE(Run(GoalStatsMenu, {menutest::KeyAt(20, "ScrollLock"), menutest::ClickAt(40, 230, 455)}));
  menutest::KeepGrab("goal_stats.tga");
  const std::vector<std::string> texts = TextFit_Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Friendlies not counted"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "All matches, friendlies too"), 2);
  EXPECT_THAT(TextFit_Faults(), ::testing::IsEmpty());
  TextFit_Enable(false);
}

}  // namespace
