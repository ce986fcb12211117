// The soak tool's analysis screens: the money sums and the maximum value's
// digits, the deficient squads, the club picker, one club's squad and
// transfers, the soak target page; and each screen in the real menu loop.
#include "menus/debug/soak_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "clubsim/valuation.h"
#include "menus/club_screen.h"
#include "menus/debug/soak_run.h"
#include "menus/front_end/front_end_controller.h"
#include "world/text_numbers.h"
#include "world/seasonstate.h"
#include "support/test_world.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/funcs_deals.h"
#include "world/players.h"

namespace {

constexpr int16_t kTextNoFixturesLeft = 29304;

// Runs a screen's handler as the menu loop does on entry.
void Enter(int16_t (*handler)(const MenuItem*), const MenuItem* table) {
  SetMenuEvent(MENU_EVENT_INIT);
  handler(table);
  SetMenuEvent(MENU_EVENT_DRAW);
}
void EnterScreen(const MenuItem* table) { Enter(table[0].a.screen, table); }

// The league world with every league club's squad covering the four
// position types and a balance of 1,000,000.
class SoakScreensTest : public LeagueWorldTest {
 protected:
  void SetUp() override {
    LeagueWorldTest::SetUp();
    StartWindowAndTimer();  // the screens poll while they count
    static constexpr int kPositions[4] = {0, 2, 6, 11};
    for (int16_t club = 0; club < tw::kLeagueClubs; ++club) {
      Club_SetBalance(club, 1000000);
      for (int i = 0; i < tw::kLeagueSquad; ++i) Player_SetPosition(PlayerOf(club, i), kPositions[i % 4]);
    }
    SoakRunActive = 0;
  }
  void TearDown() override {
    SoakRunActive = 0;
    LeagueWorldTest::TearDown();
  }
  static int16_t PlayerOf(int16_t club, int i) { return static_cast<int16_t>(club * tw::kLeagueSquad + i); }
};

// ---- the grouping and the money ----

TEST_F(SoakScreensTest, ClubsGroupByLeagueDivisionElseOtherData) {
  const std::pair<int16_t, int16_t> cases[] = {
      {0, 0}, {19, 0}, {20, 1}, {67, 2}, {113, 4},  // the league's divisions
      {118, SOAK_OTHER_GROUP},                      // English, outside the league
      {130, SOAK_OTHER_GROUP},                      // another country's division 0
  };
  for (const auto& [club, group] : cases) EXPECT_EQ(SoakClubGroup(club), group) << club;
  EXPECT_STREQ(GetTextNoAddr(654), "Other Data");
}

TEST_F(SoakScreensTest, MoneyIsShownInThousandsFromOneThousand) {
  const struct {
    int64_t amount;
    const char* text;
  } cases[] = {{0, "0"}, {999, "999"}, {1000, "1K"}, {1999, "1K"}, {4000000000, "4000000K"}, {-5000, "-5000"}};
  for (const auto& c : cases) EXPECT_STREQ(SoakMoneyText(c.amount), c.text) << c.amount;
}

// Twenty clubs of 134,000,000 (near the most a balance holds) sum past
// 2^31; the averages divide by the group's clubs.
TEST_F(SoakScreensTest, GroupSumsOfARichWorldDoNotOverflow) {
  for (int16_t club = 0; club < 44; ++club) Club_SetBalance(club, 134000000);
  EnterScreen(SoakMoneyMenu);
  const SoakMoneyView& v = SoakMoney_View();
  EXPECT_EQ(v.groups[0].clubs, 20);
  EXPECT_EQ(v.groups[0].balance, int64_t{2680000000});
  int64_t budgets = 0, wages = 0;
  for (int16_t club = 0; club < 20; ++club) {
    budgets += GetClubSpendingBudget(club);
    wages += Club_GetSquadWageTotal(club, nullptr);
  }
  EXPECT_EQ(v.groups[0].averageWage, wages / 20);
  EXPECT_EQ(v.groups[0].budget, budgets);
  EXPECT_EQ(v.groups[0].averageBudget, budgets / 20);
  EXPECT_EQ(v.groups[1].clubs, 24);
  EXPECT_EQ(v.groups[1].balance, int64_t{24} * 134000000);
  int64_t second = 0;
  for (int16_t club = 20; club < 44; ++club) second += GetClubSpendingBudget(club);
  EXPECT_GT(second, int64_t{INT32_MAX});
  EXPECT_EQ(v.groups[1].budget, second) << "the budgets' sum past 2^31 too";
  EXPECT_EQ(v.groups[5].clubs, 0) << "no fifth division in this league";
  EXPECT_GT(v.groups[SOAK_OTHER_GROUP].clubs, 0);
}

// A maximum of 0 lists exactly the clubs whose budget is 0.
TEST_F(SoakScreensTest, MaximumZeroListsOnlyBudgetsOfZero) {
  constexpr int16_t kBroke = 30, kRich = 31;
  Club_SetBalance(kBroke, 0);
  SoakSettings.moneyThreshold = 0;
  EnterScreen(SoakMoneyMenu);
  const SoakMoneyView& v = SoakMoney_View();
  std::set<int16_t> listed;
  for (int i = 0; i < v.count; ++i) {
    EXPECT_EQ(v.clubs[i].budget, 0) << v.clubs[i].club;
    listed.insert(v.clubs[i].club);
  }
  int zero = 0;
  for (int16_t club = 0; club < 250; ++club)
    if (GNW_GetClubDbId(club) != 255 && GetClubSpendingBudget(club) == 0) ++zero;
  EXPECT_EQ(v.count, zero);
  EXPECT_TRUE(listed.count(kBroke));
  EXPECT_FALSE(listed.count(kRich)) << "a budget of 525,000";
  EXPECT_EQ(v.first, 0);
  EXPECT_EQ(SoakMoney_Scroll(1), v.count > SOAK_MONEY_ROWS ? MENU_RESULT_REDRAW : MENU_RESULT_DONE);
}

// The maximum's digits: up from 9 goes round to 0 and down from 0 round to
// 9, the value following in 64 bits; a value that is not whole thousands
// refuses a step (the digits do not give it back).
TEST_F(SoakScreensTest, MaximumDigitsWrapAndTheValueFollows) {
  const struct {
    const char* name;
    uint64_t before;
    int digit;
    bool down;
    uint64_t after;
  } cases[] = {
      {"up", 0, 6, false, 1000},
      {"the highest digit up", 0, 0, false, 1000000000},
      {"9 goes round to 0", 9000000000, 0, false, 0},
      {"0 goes round to 9", 0, 0, true, 9000000000},
      {"the top of the scale", 9999998000, 6, false, 9999999000},
      {"a lower digit round", 1230000, 6, true, 1239000},
      {"not whole thousands: refused", 1500, 6, false, 1500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SoakSettings.moneyThreshold = c.before;
    EnterScreen(SoakMoneyMenu);
    const int16_t digit = SoakMoney_View().digits[c.digit];
    EXPECT_EQ(SoakMoney_StepDigit(c.digit, c.down), MENU_RESULT_REDRAW);
    EXPECT_EQ(SoakSettings.moneyThreshold, c.after);
    if (c.before == c.after) {
      EXPECT_EQ(SoakMoney_View().digits[c.digit], digit) << "the digit put back";
    }
  }
  // The list follows the value.
  SoakSettings.moneyThreshold = 0;
  EnterScreen(SoakMoneyMenu);
  const int16_t atZero = SoakMoney_View().count;
  SoakMoney_StepDigit(0, true);
  EXPECT_GT(SoakMoney_View().count, atZero);
}

// ---- deficient squads ----

TEST_F(SoakScreensTest, DeficientSquadsAndEmptyPositions) {
  constexpr int16_t kShort = 40, kNoKeeper = 50;
  for (int i = 0; i < 3; ++i) Player_SetInFlag(PlayerOf(kShort, i), 1);
  Player_SetSuspension(PlayerOf(kShort, 3), 1);
  // A full squad without a keeper: deficient, but with 18 available it stays
  // out of the first list.
  for (int i = 0; i < tw::kLeagueSquad; i += 4) Player_SetPosition(PlayerOf(kNoKeeper, i), 2);
  EnterScreen(SoakSquadsMenu);
  const SoakSquadsView& v = SoakSquads_View();
  const SoakDeficientRow* shortRow = nullptr;
  for (int i = 0; i < v.deficientCount; ++i) {
    EXPECT_LT(v.deficient[i].available, 16);
    EXPECT_NE(v.deficient[i].club, kNoKeeper);
    if (v.deficient[i].club == kShort) shortRow = &v.deficient[i];
  }
  ASSERT_NE(shortRow, nullptr);
  EXPECT_EQ(shortRow->size, 18);
  EXPECT_EQ(shortRow->available, 14);
  EXPECT_EQ(shortRow->injured, 3);
  EXPECT_EQ(shortRow->suspended, 1);
  EXPECT_EQ(shortRow->players[0], 5);
  bool noKeeper = false;
  for (int i = 0; i < v.emptyCount; ++i)
    if (v.empty[i].club == kNoKeeper && v.empty[i].type == 0) noKeeper = true;
  EXPECT_TRUE(noKeeper);
  EXPECT_EQ(v.groupPlayers[0][1], 20 * 5) << "every top-division club's defenders";
  // The clubs outside the league (no players) fill the second list: it
  // scrolls by one row.
  ASSERT_GT(v.emptyCount, SOAK_SQUAD_ROWS);
  EXPECT_EQ(SoakSquads_Scroll(1, 1), MENU_RESULT_REDRAW);
  EXPECT_EQ(v.emptyFirst, 1);
  // So do the clubs without players: the first list scrolls too.
  EXPECT_EQ(SoakSquads_Scroll(0, 1), MENU_RESULT_REDRAW);
  EXPECT_EQ(v.deficientFirst, 1);
}

// ---- Pick Team and Squads ----

TEST_F(SoakScreensTest, PickTeamColumnsScrollAndPick) {
  EnterScreen(SoakPickTeamMenu);
  const SoakPickView& v = SoakPick_View();
  int foreign = 0;
  for (int16_t club = 0; club < 250; ++club)
    if (GNW_GetClubDbId(club) != 255 && GNW_GetClubCountry(club) != GNW_GetGameCountry()) ++foreign;
  EXPECT_EQ(v.foreignCount, foreign);
  EXPECT_EQ(v.firstColumn, (foreign + 1) / 2);
  EXPECT_EQ(v.divisionCount, 20);
  // Twenty clubs scroll row by row to the last 18.
  EXPECT_EQ(SoakPick_ScrollDivision(1), MENU_RESULT_REDRAW);
  EXPECT_EQ(v.divisionFirst, 1);
  SoakPick_ScrollDivision(1);
  SoakPick_ScrollDivision(1);
  EXPECT_EQ(v.divisionFirst, 2);
  // Another division starts from its first row.
  EXPECT_EQ(SoakPick_ChooseDivision(1), MENU_RESULT_REDRAW);
  EXPECT_EQ(v.divisionCount, 24);
  EXPECT_EQ(v.divisionFirst, 0);
  EXPECT_EQ(v.divisionClubs[0], 20);
  EXPECT_EQ(SoakPick_ChooseDivision(9), MENU_RESULT_DONE);
  // The foreign columns page together.
  EXPECT_EQ(SoakPick_PageForeign(1), MENU_RESULT_REDRAW);
  EXPECT_EQ(v.foreignFirst, SOAK_PICK_ROWS);
  SoakPick_PageForeign(-5);
  EXPECT_EQ(v.foreignFirst, 0);
  // A click picks the club and opens Squads, coming back here.
  ReturnMenuOption = 8;
  EXPECT_EQ(SoakPick_Click(2, 0), MENU_RESULT_LEAVE);
  EXPECT_EQ(SoakPickedClub(), v.foreign[v.firstColumn]);
  EXPECT_EQ(MenuOption, 66);
  EXPECT_EQ(ReturnMenuOption, 65);
  EXPECT_EQ(SoakPick_Click(0, 17), MENU_RESULT_LEAVE);
  EXPECT_EQ(SoakPickedClub(), 37);
  EXPECT_EQ(SoakPick_Click(0, 18), 0) << "no such row";
}

// Bought and sold come from the transfer log, which names clubs by their
// database numbers.
TEST_F(SoakScreensTest, SquadsCountsTransfersByDatabaseNumber) {
  int16_t club = -1;
  for (int16_t c = 0; c < tw::kLeagueClubs && club < 0; ++c)
    if (GNW_GetClubDbId(c) != c && GNW_GetClubDbId(c) != 255) club = c;
  ASSERT_GE(club, 0) << "a club whose database number is not its index";
  const int16_t db = GNW_GetClubDbId(club);
  const int16_t other = GNW_GetClubDbId(static_cast<int16_t>(club == 0 ? 1 : 0));
  const int16_t keeper = PlayerOf(club, 0), defender = PlayerOf(club, 1), forward = PlayerOf(club, 3);
  TransferLog_Add(other, db, keeper, 300000);
  TransferLog_Add(other, db, defender, 200000);
  TransferLog_Add(db, other, forward, 150000);
  TransferLog_Add(other, club, forward, 999999);  // the club's index, not its number: someone else
  Club_SetSeasonGateReceipts(club, 50000);
  Club_SetSeasonPlayerWages(club, 80000);
  EnterScreen(SoakPickTeamMenu);
  // Pick the club from its division's column.
  SoakPick_ChooseDivision(GNW_GetClubDivision(club));
  const SoakPickView& p = SoakPick_View();
  int row = -1;
  for (int i = 0; i < p.divisionCount; ++i)
    if (p.divisionClubs[i] == club) row = i;
  ASSERT_GE(row, 0);
  while (row >= SOAK_PICK_ROWS) {
    SoakPick_ScrollDivision(1);
    --row;
  }
  ASSERT_EQ(SoakPick_Click(0, row), MENU_RESULT_LEAVE);
  EnterScreen(SoakClubMenu);
  const SoakClubView& v = SoakClub_View();
  EXPECT_EQ(v.club, club);
  EXPECT_EQ(v.bought[0], 1);
  EXPECT_EQ(v.bought[1], 1);
  EXPECT_EQ(v.sold[3], 1);
  EXPECT_EQ(v.bought[3], 0);
  EXPECT_EQ(v.feesPaid, 500000);
  EXPECT_EQ(v.feesReceived, 150000);
  EXPECT_EQ(v.wageBill, Club_GetSquadWageTotal(club, nullptr));
  EXPECT_GT(v.wageBill, 0);
  EXPECT_EQ(v.income, 50000);
  EXPECT_EQ(v.expenditure, 80000);
  EXPECT_EQ(v.profit, -30000);
  EXPECT_EQ(v.counts.players[0], 5);
}

// ---- the button row ----

TEST_F(SoakScreensTest, TheExitLeadsBackToTheFixturesOnlyFromThere) {
  const struct {
    int16_t from;
    int16_t exit;
  } cases[] = {{8, 8}, {3, 3}, {11, 3}};
  for (const auto& c : cases) {
    ReturnMenuOption = c.from;
    MenuOption = 67;
    EnterScreen(SoakFixturesMenu);
    // Moving between the screens keeps the way out.
    ReturnMenuOption = 65;
    MenuOption = 66;
    EnterScreen(SoakClubMenu);
    EXPECT_EQ(Soak_Exit(), MENU_RESULT_LEAVE);
    EXPECT_EQ(MenuOption, c.exit) << c.from;
  }
  SoakRunActive = 0;
  EXPECT_EQ(Soak_ToggleRun(), MENU_RESULT_REDRAW);
  EXPECT_EQ(SoakRunActive, 1);
  Soak_ToggleRun();
  EXPECT_EQ(SoakRunActive, 0);
}

// ---- the soak target page ----

// The small world: the human club 0 with its fixtures after today.
class SoakTargetTest : public ClubScreenTest {
 protected:
  void SetUp() override {
    ClubScreenTest::SetUp();
    StartWindowAndTimer();
    SoakRunActive = 0;
    DayOfSeason = kToday;
  }
  void TearDown() override {
    SoakRunActive = 0;
    ClubScreenTest::TearDown();
  }
  void AddFixtures() {
    Fixture_Add(103, COMP_LEAGUE, tw::kHumanClub, tw::kLeagueClub, 0);
    Fixture_Add(105, COMP_LEAGUE, tw::kLeagueClub, tw::kOutsideClub, 0);  // not the human club's
    Fixture_Add(110, 5, tw::kOutsideClub, tw::kHumanClub, 0);            // a cup
    Fixture_Add(120, COMP_LEAGUE, tw::kHumanClub, tw::kOutsideClub, 0);
    Fixture_Add(130, 21, tw::kHumanClub, tw::kForeignClub, 0);  // another cup
    Fixture_Add(140, COMP_FRIENDLY, tw::kHumanClub, tw::kForeignClub, 0);
  }
  static constexpr int16_t kToday = 100;
};

// The date of a season day: from 10 July of the season's first year.
void ExpectDate(int16_t day, int16_t month, int16_t year) {
  EXPECT_EQ(SoakSettings.endDay, day);
  EXPECT_EQ(SoakSettings.endMonth, month);
  EXPECT_EQ(SoakSettings.endYear, year);
}

TEST_F(SoakTargetTest, TheFirstEntryAimsTwoDaysOnIntoTheNextYear) {
  const int16_t first = GNW_GetSeasonYears(SeasonCounter, nullptr);
  EnterScreen(SoakFixturesMenu);
  const SoakTargetRecord& t = SoakTarget;
  EXPECT_TRUE(t.set);
  EXPECT_EQ(t.day, kToday + 2);
  EXPECT_EQ(t.season, 0);
  EXPECT_EQ(t.weeks, 0);
  EXPECT_EQ(t.matches, 0);
  ExpectDate(20, 9, first);  // day 102: 20 October
  // A second entry keeps the target.
  SoakTarget_SetWeeks(1);
  EnterScreen(SoakFixturesMenu);
  EXPECT_EQ(t.weeks, 1);

  // The last day of the year: two days on is the next season's day 1.
  SoakTarget = SoakTargetRecord{};
  DayOfSeason = static_cast<int16_t>(GNW_GetDaysInYear(Year) - 1);
  EnterScreen(SoakFixturesMenu);
  EXPECT_EQ(t.day, 1);
  EXPECT_EQ(t.season, 1);
  ExpectDate(11, 6, static_cast<int16_t>(GNW_GetSeasonYears(static_cast<int16_t>(SeasonCounter + 1), nullptr)));
}

TEST_F(SoakTargetTest, MatchesSetTheDateAndWeeks) {
  AddFixtures();
  EnterScreen(SoakFixturesMenu);
  const SoakTargetRecord& t = SoakTarget;
  const struct {
    int16_t matches;
    int16_t day;
    int16_t weeks;
  } cases[] = {{1, 103, 0}, {2, 110, 1}, {3, 120, 2}, {5, 140, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.matches);
    ASSERT_TRUE(SoakTarget_SetMatches(c.matches));
    EXPECT_EQ(t.day, c.day);
    EXPECT_EQ(t.weeks, c.weeks);
    EXPECT_EQ(t.matches, c.matches);
    EXPECT_EQ(t.kind, SOAK_TARGET_MATCHES);
  }
  EXPECT_FALSE(SoakTarget_SetMatches(6)) << "no sixth match";
  EXPECT_EQ(t.matches, 5);
  EXPECT_FALSE(SoakTarget_SetMatches(0));
  // The page's clicks step one at a time.
  EXPECT_EQ(SoakFixtures_StepMatches(-1), MENU_RESULT_REDRAW);
  EXPECT_EQ(t.matches, 4);
  EXPECT_EQ(t.day, 130);
}

TEST_F(SoakTargetTest, WeeksMoveTheDateAndCountTheMatches) {
  AddFixtures();
  EnterScreen(SoakFixturesMenu);
  const SoakTargetRecord& t = SoakTarget;
  const struct {
    int16_t weeks;
    int16_t day;
    int16_t matches;
  } cases[] = {{1, 109, 1}, {2, 116, 2}, {3, 123, 3}, {0, 102, 0}, {6, 144, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.weeks);
    ASSERT_TRUE(SoakTarget_SetWeeks(c.weeks));
    EXPECT_EQ(t.day, c.day);
    EXPECT_EQ(t.matches, c.matches);
    EXPECT_EQ(t.kind, SOAK_TARGET_WEEKS);
    EXPECT_EQ(SoakSettings.mode, 1);
  }
  EXPECT_FALSE(SoakTarget_SetWeeks(-1));
  // Every target resolves to the end date the soak run stops on.
  const int16_t first = GNW_GetSeasonYears(SeasonCounter, nullptr);
  ExpectDate(1, 11, first);  // day 144: 1 December
}

TEST_F(SoakTargetTest, MatchDayStepsThroughCompetitionFixturesAndCupTakesTheFirst) {
  AddFixtures();
  EnterScreen(SoakFixturesMenu);
  const SoakTargetRecord& t = SoakTarget;
  // Codes 4 to 108 only: the two cup ties, round again.
  const int16_t days[] = {110, 130, 110};
  for (int16_t day : days) {
    EXPECT_EQ(SoakFixtures_MatchDay(), MENU_RESULT_REDRAW);
    EXPECT_EQ(t.kind, SOAK_TARGET_MATCHDAY);
    EXPECT_EQ(Fixture_GetDay(t.fixture), day);
    EXPECT_EQ(t.day, day);
  }
  EXPECT_EQ(SoakFixtures_CupMatch(), MENU_RESULT_REDRAW);
  EXPECT_EQ(t.kind, SOAK_TARGET_CUP);
  EXPECT_EQ(SoakSettings.mode, 2);
  EXPECT_EQ(Fixture_GetDay(t.fixture), 103);
  // Nothing from two days on: both refuse.
  DayOfSeason = 140;
  SoakTarget = SoakTargetRecord{};
  EnterScreen(SoakFixturesMenu);
  EXPECT_EQ(SoakFixtures_MatchDay(), MENU_RESULT_DONE);
  EXPECT_EQ(SoakFixtures_CupMatch(), MENU_RESULT_DONE);
  EXPECT_EQ(t.kind, SOAK_TARGET_DATE);
}

TEST_F(SoakTargetTest, DatePartsStepAndTheRunStopsOnTheTargetDate) {
  EnterScreen(SoakFixturesMenu);
  const int16_t first = GNW_GetSeasonYears(SeasonCounter, nullptr);
  ExpectDate(20, 9, first);
  SoakFixtures_StepDate(0, 1);
  ExpectDate(21, 9, first);
  SoakFixtures_StepDate(1, -1);
  ExpectDate(21, 8, first);
  SoakFixtures_StepDate(2, 1);
  ExpectDate(21, 8, static_cast<int16_t>(first + 1));
  EXPECT_EQ(SoakTarget.kind, SOAK_TARGET_DATE);
  // The 31st of a month with 30 days: the day round to 1.
  SoakSettings.endDay = 30;
  SoakFixtures_StepDate(0, 1);
  EXPECT_EQ(SoakSettings.endDay, 1);
  // The soak run ends on the target date.
  SoakTarget_Start();
  SoakTarget_SetWeeks(1);
  SoakRunActive = 1;
  SoakSettings.flags = SOAK_UNCONDITIONAL;
  DayOfMonth = SoakSettings.endDay;
  Month = SoakSettings.endMonth;
  Year = SoakSettings.endYear;
  EXPECT_EQ(Soak_CheckStopConditions(), 0);
  EXPECT_EQ(SoakRunActive, 0);
}

TEST_F(SoakTargetTest, CupRowsTextsAndFixingCycles) {
  const std::pair<int16_t, int16_t> texts[] = {{-5, kTextNoFixturesLeft},
                                               {-4, kTextNoFixturesLeft + 1},
                                               {-3, kTextNoFixturesLeft + 2},
                                               {-2, kTextNoFixturesLeft + 3},
                                               {-1, -1},
                                               {40, -1}};
  for (const auto& [day, text] : texts) EXPECT_EQ(SoakCupDayText(day), text) << day;
  EXPECT_STREQ(GetTextNoAddr(kTextNoFixturesLeft), "No fixtures left in this competition");

  AddFixtures();
  const int16_t played = Fixture_Add(90, 37, tw::kLeagueClub, tw::kOutsideClub, 0);
  Fixture_SetResult(played, 1, 0);
  EnterScreen(SoakFixturesMenu);
  const SoakFixturesView& v = SoakFixtures_View();
  EXPECT_EQ(v.cupCompetition[0], 5);
  EXPECT_EQ(v.cupDay[0], 110);
  EXPECT_EQ(v.cupText[0], -1);
  EXPECT_EQ(v.cupDay[2], -5) << "the third cup's one tie is played";
  EXPECT_EQ(v.cupText[2], kTextNoFixturesLeft);
  EXPECT_EQ(v.cupDay[3], -4);
  EXPECT_EQ(v.cupText[3], kTextNoFixturesLeft + 1) << "no fixture of the fourth cup";
  EXPECT_EQ(Fixture_GetDay(v.nextUnplayed), 103);

  const SoakTargetRecord& t = SoakTarget;
  EXPECT_FALSE(t.fixing);
  SoakFixtures_ToggleFixing();
  EXPECT_TRUE(t.fixing);
  const int16_t goals[] = {1, 2, 0, 1};
  for (int16_t g : goals) {
    EXPECT_EQ(SoakFixtures_CycleGoals(0), MENU_RESULT_REDRAW);
    EXPECT_EQ(t.fixedGoals[0], g);
  }
  EXPECT_EQ(t.fixedGoals[1], 0);
  SoakFixtures_CycleGoals(1);
  EXPECT_EQ(t.fixedGoals[1], 1);
  SoakFixtures_ToggleFixing();
  EXPECT_FALSE(t.fixing);
}

// ---- each screen in the real menu loop ----

class SoakScreensRunTest : public ClubScreenRunTest {
 protected:
  void TearDown() override {
    SoakRunActive = 0;
    ClubScreenRunTest::TearDown();
  }
};

TEST_F(SoakScreensRunTest, EachScreenRunsInTheMenuLoop) {
  const struct {
    const char* name;
    const MenuItem* table;
    int16_t option;
    std::vector<menutest::Step> steps;
    int16_t after;
  } cases[] = {
      // The maximum's lowest digit raised, then the exit back to the fixtures.
      {"Money", SoakMoneyMenu, 63, {menutest::ClickAt(40, 390, 230), menutest::ClickAt(140, 590, 456)}, 8},
      // The Money button of the row.
      {"Deficient squads", SoakSquadsMenu, 64, {menutest::ClickAt(40, 48, 455)}, 63},
      // The first club of the division column.
      {"Pick Team", SoakPickTeamMenu, 65, {menutest::ClickAt(40, 100, 112)}, 66},
      // The soak switched on, then the Fixtures/Soak button.
      {"Squads", SoakClubMenu, 66, {menutest::ClickAt(40, 432, 455), menutest::ClickAt(140, 240, 455)}, 67},
      // The weeks raised, then the exit.
      {"Fixtures/Soak", SoakFixturesMenu, 67, {menutest::ClickAt(40, 270, 264), menutest::ClickAt(140, 590, 456)}, 8},
  };
  SoakRunActive = 0;
  SoakSettings.moneyThreshold = 0;
  Fixture_Add(static_cast<int16_t>(DayOfSeason + 3), COMP_LEAGUE, tw::kHumanClub, tw::kLeagueClub, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReturnMenuOption = 8;
    MenuOption = c.option;
    ASSERT_TRUE(Run(c.table, c.steps));
    EXPECT_EQ(MenuOption, c.after);
  }
  EXPECT_EQ(SoakSettings.moneyThreshold, 1000u) << "the Money screen's digit";
  EXPECT_EQ(SoakRunActive, 1) << "the Squads screen's toggle";
  EXPECT_EQ(SoakTarget.weeks, 1) << "the soak page's weeks";
  EXPECT_EQ(SoakPickedClub(), tw::kHumanClub) << "the division column's first club";
  // The fixing row names both clubs of the human club's next match (a club's
  // name lives in a buffer the next one overwrites).
  const int16_t next = SoakFixtures_View().nextUnplayed;
  ASSERT_GE(next, 0);
  const std::string home = GNW_GetClubName(GNW_GetClubDbId(Fixture_GetHomeClub(next)));
  const std::string away = GNW_GetClubName(GNW_GetClubDbId(Fixture_GetAwayClub(next)));
  ASSERT_NE(home, away);
  char line[160];
  EXPECT_EQ(std::string(SoakFixtureText(next, line, sizeof line)), home + " Vs " + away);
  EXPECT_STREQ(SoakFixtureText(-1, line, sizeof line), "");
}

// The soak options open from the row's last button: "Unconditional soak"
// chosen from the list switches the checks on.
TEST_F(SoakScreensRunTest, OptionsOpenTheSoakToolsList) {
  ASSERT_NE(SoakSettings.flags & SOAK_UNCONDITIONAL, 0);
  PopupLayout layout{};
  LayoutPopupList(SoakOptionsPopup, &layout);
  // The list would pass the bottom of the screen: it stands above the button.
  const int top = 440 - layout.header[0].h;
  const int x = std::min(480, 640 - layout.header[0].w) + 10;
  const std::vector<menutest::Step> steps = {menutest::ClickAt(40, 520, 455),
                                             menutest::ClickAt(100, x, top + layout.rowHeight / 2),
                                             menutest::ClickAt(200, 590, 456)};
  ReturnMenuOption = 3;
  MenuOption = 63;
  ASSERT_TRUE(Run(SoakMoneyMenu, steps));
  EXPECT_EQ(MenuOption, 3);
  EXPECT_EQ(SoakSettings.flags & SOAK_UNCONDITIONAL, 0);
}

}  // namespace
