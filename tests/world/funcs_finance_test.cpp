/*
 * Checks the finance functions of the game's facade against fixed worlds: money rounding,
 * thousands text and digit rows, club account figures built from several record fields, closing a
 * week and starting a season, payments between clubs and the money pool, wage bills, staff posts,
 * stands and stand projects, the stand plans' save layout, division finance factors and board
 * clause bits. Most tests are tables of cases, each checked in a loop with its name or input
 * streamed into the failure message. WorldTest builds a small world with a human, league, foreign
 * and minor club. The last test loads a career world after a played season and checks the figures
 * against the player records and the world's total money.
 */
#include "world/funcs_finance.h"

#include <climits>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "clubsim/clubfacade.h"
#include "world/squadlist.h"
#include "clubsim/staffpool.h"
#include "engine/bytes.h"
#include "world/seasonstate.h"
#include "season/worldcheck.h"
#include "support/career_world.h"
#include "support/step_log.h"
#include "support/test_world.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/lists.h"
#include "world/players.h"
#include "world/records.h"
#include "season/savegame.h"
#include "world/weeklyaccounts.h"

namespace {

using Setter = void (*)(int16_t, int32_t);
using Getter32 = int32_t (*)(int16_t);
using Getter16 = int16_t (*)(int16_t);

// The season's win bonuses have no setter: the match day adds to the field.
void SetSeasonWinBonuses(int16_t club, int32_t value) {
  // Writes the season figure straight into the club record's bytes, at the place
  // GNW_GetClubWinBonuses reads, so the win bonus row can be tested with the same two-setter
  // pattern as the other rows.
  StoreI32(GNW_GetClubRecord(club)->bytes + 4470 + 4 * 15, value);
}

// ---- money rounding, digits and thousands ----

TEST(FacadeMoneyTest, PricesKeepTwoFiguresAndRoundingGoesTowardZero) {
  // Worked cases. The price keeps the two leading figures and drops the rest: 12345 gives 12000
  // and 123456 gives 120000. Amounts under 1000 and every negative amount give 0. The other two
  // round toward zero to a multiple of 25 or 100, so -30 gives -25 and 0, and -150 gives -150 and
  // -100.
  struct {
    int32_t amount, price, to25, to100;
  } cases[] = {
      {0, 0, 0, 0},
      {999, 0, 975, 900},
      {1000, 1000, 1000, 1000},
      {9999, 9900, 9975, 9900},
      {12345, 12000, 12325, 12300},
      {123456, 120000, 123450, 123400},
      {999999, 990000, 999975, 999900},
      {10000000, 10000000, 10000000, 10000000},
      {19999999, 19000000, 19999975, 19999900},
      {INT32_MAX, 2147000000, 2147483625, 2147483600},
      {-30, 0, -25, 0},
      {-150, 0, -150, -100},
      {-5000, 0, -5000, -5000},
  };
  // Each amount is checked against all three functions, so one table row covers the price rule and
  // both step roundings.
  for (const auto& c : cases) {
    EXPECT_EQ(GNW_RoundPriceDown(c.amount), c.price) << c.amount;
    EXPECT_EQ(GNW_RoundDownTo25(c.amount), c.to25) << c.amount;
    EXPECT_EQ(GNW_RoundDownTo100(c.amount), c.to100) << c.amount;
  }
}

// Amounts of 0 or less all print as "0", including INT32_MIN, so the text never carries a sign;
// positive amounts get a comma every three digits from the right.
TEST(FacadeMoneyTest, ThousandsAreSeparatedByCommas) {
  struct {
    int32_t amount;
    const char* text;
  } cases[] = {
      {0, "0"},           {-1, "0"},          {INT32_MIN, "0"},           {7, "7"},
      {999, "999"},       {1000, "1,000"},    {1000001, "1,000,001"},     {1234567, "1,234,567"},
      {20050, "20,050"},  {INT32_MAX, "2,147,483,647"},
  };
  // EXPECT_STREQ compares each result before the next call, which matters because the text lives
  // in a single buffer shared by all calls.
  for (const auto& c : cases) EXPECT_STREQ(GNW_FormatThousands(c.amount), c.text) << c.amount;
  // Equal pointers for two different amounts show that the result is overwritten by the next call,
  // so a caller that needs two texts at once must copy the first.
  EXPECT_EQ(GNW_FormatThousands(1), GNW_FormatThousands(2));  // one static buffer
}

class FacadeDigitsTest : public EngineTest {};

// Each row holds eight digits, most significant first. An amount wider than eight digits keeps its
// extra leading part in the first cell: INT32_MAX gives 214 then 7,4,8,3,6,4,7. A negative amount
// gives negative digits. The rounded version zeroes the last two digits, so 199 becomes 1,0,0 in
// the last three cells.
TEST_F(FacadeDigitsTest, AmountsSplitIntoTheDigitRows) {
  using Row = std::vector<int16_t>;
  auto row = [](int r) { return Row(MoneyDigits[r], MoneyDigits[r] + MONEY_DIGITS); };
  // A row left at the fill value of nine 9s shows the call never wrote it.
  const Row untouched = {9, 9, 9, 9, 9, 9, 9, 9};
  struct {
    bool rounded;
    int16_t flag;
    int32_t first, second;
    Row row0, row1;
  } cases[] = {
      {false, 1, 12345678, 905, {1, 2, 3, 4, 5, 6, 7, 8}, {0, 0, 0, 0, 0, 9, 0, 5}},
      {false, 1, INT32_MAX, 0, {214, 7, 4, 8, 3, 6, 4, 7}, {0, 0, 0, 0, 0, 0, 0, 0}},
      {false, 0, 5, 77, {0, 0, 0, 0, 0, 0, 0, 5}, untouched},  // only flag 1 fills the second row
      {false, 2, 5, 77, {0, 0, 0, 0, 0, 0, 0, 5}, untouched},
      {false, 1, -1234, 0, {0, 0, 0, 0, -1, -2, -3, -4}, {0, 0, 0, 0, 0, 0, 0, 0}},
      {true, 1, 12345678, 199, {1, 2, 3, 4, 5, 6, 0, 0}, {0, 0, 0, 0, 0, 1, 0, 0}},
      {true, 0, 99, 12345678, {0, 0, 0, 0, 0, 0, 0, 0}, untouched},
  };
  for (const auto& c : cases) {
    // Every cell is set to 9 before each case, so a cell the call skips cannot be mistaken for a
    // written 0.
    for (auto& r : MoneyDigits)
      for (int16_t& digit : r) digit = 9;
    // Only the flag decides whether the second amount is written: flags 0 and 2 leave row 1 at the
    // fill value, in both the plain and the rounded version.
    if (c.rounded)
      GNW_SplitMoneyDigitsRounded(c.flag, c.first, c.second);
    else
      GNW_SplitMoneyDigits(c.flag, c.first, c.second);
    // With rounded and flag 0, the first amount 99 rounds down to 0 and fills row 0 with zeros.
    EXPECT_EQ(row(0), c.row0) << c.first;
    EXPECT_EQ(row(1), c.row1) << c.second;
  }
}

// ---- the club's accounts ----

class FacadeFinanceTest : public WorldTest {};

// Each row's getter must return the sum of all the record fields listed for it. The fields get
// 1000, 7000 and 49000 in turn, so "misc in" expects 57000 and a two-field row expects 8000.
TEST_F(FacadeFinanceTest, EachAccountFigureIsTheSumOfItsFields) {
  struct {
    const char* name;
    Getter32 get;
    std::vector<Setter> fields;
  } cases[] = {
      {"balance", GNW_GetClubBalance, {Club_SetBalance}},
      {"carried forward", GNW_GetClubBalanceCarriedForward, {Club_SetBalanceCarriedForward}},
      {"gate", GNW_GetClubGateReceipts, {Club_SetGateReceipts, Club_SetSeasonGateReceipts}},
      {"sales", GNW_GetClubSales, {Club_SetTotalSales, Club_SetSeasonSales}},
      {"sponsorship", GNW_GetClubSponsorship, {Club_SetSeasonSponsorship, Club_SetWeeksSponsorship}},
      {"tv", GNW_GetClubTVIncome, {Club_SetSeasonTVIncome, Club_SetWeeksTVIncome}},
      {"merchandising", GNW_GetClubMerchandising, {Club_SetSeasonMerchandising, Club_SetWeeksMerchandising}},
      {"misc in", GNW_GetClubMiscIncome,
       {Club_SetMiscIn, Club_SetSeasonRealAndFakeMiscellaneousIncome, Club_SetWeeksFakeMiscellaneousIncome}},
      {"signings", GNW_GetClubSignings, {Club_SetTotalSignings, Club_SetSeasonSignings}},
      {"player wages", GNW_GetClubPlayerWages, {Club_SetTotalWages, Club_SetSeasonPlayerWages}},
      {"win bonuses", GNW_GetClubWinBonuses, {SetSeasonWinBonuses, Club_SetWeeksWinBonuses}},
      {"coaching", GNW_GetClubCoachingStaffWages, {Club_SetSeasonCoachingStaffWages, Club_SetWeeksCoachingStaffWages}},
      {"ground staff", GNW_GetClubGroundStaffWages, {Club_SetSeasonGroundStaffWages, Club_SetWeeksGroundStaffWages}},
      {"maintenance", GNW_GetClubStadiumMaintenance,
       {Club_SetSeasonStadiumMaintenance, Club_SetWeeksStadiumMaintenance}},
      {"misc out", GNW_GetClubMiscExpenditure,
       {Club_SetMiscOut, Club_SetSeasonRealAndFakeMiscellaneousExpenditure, Club_SetWeeksFakeMiscellaneousExpenditure}},
  };
  const int16_t club = tw::kLeagueClub;
  for (const auto& c : cases) {
    // The value is multiplied by 7 after each field, so every field gets a different amount and a
    // getter that skips or doubles one field cannot still reach the expected sum.
    int32_t value = 1000, expected = 0;
    for (Setter set : c.fields) {
      set(club, value);
      expected += value;
      value *= 7;
    }
    EXPECT_EQ(c.get(club), expected) << c.name;
    // A minor club and a club number past the world's have no account fields, and their getters
    // read 0 rather than failing.
    EXPECT_EQ(c.get(tw::kMinorClub), 0) << c.name;
    EXPECT_EQ(c.get(250), 0) << c.name;
    // The season's figure near the top of its word: the sum is kept, not wrapped.
    if (c.fields.size() > 1) {
      // The last field is set to INT32_MAX while the earlier fields still hold 1000 or more, so
      // the true sum is past the int32 range and the getter has to stop at the top.
      c.fields.back()(club, INT32_MAX);
      EXPECT_EQ(c.get(club), INT32_MAX) << c.name;
    }
  }
  // Only the league club was written above, so the human club's balance still reads its starting
  // 1000000.
  EXPECT_EQ(GNW_GetClubBalance(tw::kHumanClub), 1000000);
}

// The week's figures of every row, the running totals and the "Weeks" fields,
// each with the getter that reads it back.
struct WeekField {
  const char* name;
  Setter set;
  Getter32 get;
  // Several entries share a row: misc income and misc expenditure each have a weekly field and a
  // "Weeks" fake field feeding the same getter.
  Getter32 row;  // the account figure it belongs to
};
// The order matters to the tests below: the second entry is gate receipts, which the three-week
// sum relies on.
const WeekField kWeekFields[] = {
    {"total wages", Club_SetTotalWages, Club_GetTotalWages, GNW_GetClubPlayerWages},
    {"gate receipts", Club_SetGateReceipts, Club_GetGateReceipts, GNW_GetClubGateReceipts},
    {"total signings", Club_SetTotalSignings, Club_GetTotalSignings, GNW_GetClubSignings},
    {"total sales", Club_SetTotalSales, Club_GetTotalSales, GNW_GetClubSales},
    {"misc in", Club_SetMiscIn, Club_GetMiscIn, GNW_GetClubMiscIncome},
    {"misc out", Club_SetMiscOut, Club_GetMiscOut, GNW_GetClubMiscExpenditure},
    {"weeks sponsorship", Club_SetWeeksSponsorship, Club_GetWeeksSponsorship, GNW_GetClubSponsorship},
    {"weeks tv", Club_SetWeeksTVIncome, Club_GetWeeksTVIncome, GNW_GetClubTVIncome},
    {"weeks merchandising", Club_SetWeeksMerchandising, Club_GetWeeksMerchandising, GNW_GetClubMerchandising},
    {"weeks fake misc in", Club_SetWeeksFakeMiscellaneousIncome, Club_GetWeeksFakeMiscellaneousIncome,
     GNW_GetClubMiscIncome},
    {"weeks win bonuses", Club_SetWeeksWinBonuses, Club_GetWeeksWinBonuses, GNW_GetClubWinBonuses},
    {"weeks coaching", Club_SetWeeksCoachingStaffWages, Club_GetWeeksCoachingStaffWages,
     GNW_GetClubCoachingStaffWages},
    {"weeks ground staff", Club_SetWeeksGroundStaffWages, Club_GetWeeksGroundStaffWages, GNW_GetClubGroundStaffWages},
    {"weeks maintenance", Club_SetWeeksStadiumMaintenance, Club_GetWeeksStadiumMaintenance,
     GNW_GetClubStadiumMaintenance},
    {"weeks fake misc out", Club_SetWeeksFakeMiscellaneousExpenditure, Club_GetWeeksFakeMiscellaneousExpenditure,
     GNW_GetClubMiscExpenditure},
};

// Closing a week empties each of its figures into the season's total of its
// row: every account figure reads as before, week after week, and the next
// week starts from 0.
TEST_F(FacadeFinanceTest, ClosingAWeekKeepsEveryAccountFigure) {
  const int16_t club = tw::kHumanClub;
  for (int week = 1; week <= 3; ++week) {
    // In week 1 the fields get 1100, 1200, 1300 and so on, since the value is raised by 100 before
    // each set; week 2 starts from 2100.
    int32_t value = 1000 * week;
    for (const WeekField& f : kWeekFields) f.set(club, value += 100);
    // Each row's figure is taken before the close, so the check after it shows the close moved
    // money inside the row instead of adding or losing any.
    int32_t before[std::size(kWeekFields)];
    for (size_t i = 0; i < std::size(kWeekFields); ++i) before[i] = kWeekFields[i].row(club);
    Club_CloseWeekAccounts(club);
    for (size_t i = 0; i < std::size(kWeekFields); ++i) {
      EXPECT_EQ(kWeekFields[i].row(club), before[i]) << kWeekFields[i].name << ", week " << week;
      // After the close every weekly field reads 0, ready for the next week.
      EXPECT_EQ(kWeekFields[i].get(club), 0) << kWeekFields[i].name << ", week " << week;
    }
  }
  // Gate receipts is the second field, so each week adds 1200, 2200 and 3200: the season total
  // grows with each close instead of being replaced.
  EXPECT_EQ(GNW_GetClubGateReceipts(club), 1200 + 2200 + 3200) << "three weeks' gates (the second field of each week)";
  // Closing weeks touches only the account fields; the balance stays at the starting 1000000.
  EXPECT_EQ(GNW_GetClubBalance(club), 1000000);
  // A minor club and a number past the world's have no accounts: closing
  // their week writes nothing into any club's record (a week left open
  // elsewhere stays open), nor moves money.
  for (const WeekField& f : kWeekFields) f.set(club, 777);
  // The whole full-club record array, the minor clubs block and the pool are copied so any stray
  // write by the closes can be found by a byte comparison.
  const std::vector<ClubRecord> fullBefore(ClubRecords, ClubRecords + NUM_FULL_CLUBS);
  const MinorClubsAndIdentities minorBefore = MinorClubsBlock;
  const int32_t poolBefore = MoneyPool;
  for (int16_t none : {tw::kMinorClub, int16_t{250}}) Club_CloseWeekAccounts(none);
  EXPECT_EQ(std::memcmp(fullBefore.data(), ClubRecords, sizeof ClubRecords), 0);
  EXPECT_EQ(std::memcmp(&minorBefore, &MinorClubsBlock, sizeof minorBefore), 0);
  EXPECT_EQ(MoneyPool, poolBefore);
}

// A new season's accounts start from 0 beside the balance carried forward;
// the sponsorship of the week stays when the sponsors paid for the season
// that starts.
TEST_F(FacadeFinanceTest, ASeasonsAccountsStartFromNothing) {
  const int16_t club = tw::kHumanClub;
  for (bool keepSponsorship : {false, true}) {
    // A week of 5000s is closed first so the season totals are not 0, then a week of 700s is left
    // open; the season start must clear both.
    for (const WeekField& f : kWeekFields) f.set(club, 5000);
    Club_CloseWeekAccounts(club);
    for (const WeekField& f : kWeekFields) f.set(club, 700);
    // The carried-forward balance is set just before the start so the test can show it survives
    // it.
    Club_SetBalanceCarriedForward(club, 123456);
    Club_StartSeasonAccounts(club, keepSponsorship);
    for (const WeekField& f : kWeekFields) {
      // Only the weekly sponsorship entry keeps its 700, and only when the flag is true; every
      // other row reads 0.
      const bool kept = keepSponsorship && f.set == Club_SetWeeksSponsorship;
      EXPECT_EQ(f.row(club), kept ? 700 : 0) << f.name << ", sponsorship kept " << keepSponsorship;
    }
    EXPECT_EQ(GNW_GetClubBalanceCarriedForward(club), 123456);
  }
}

// Each case pays the club an amount and takes the same amount from club 255, the pool. The human
// club starts at 1000000, so -300000 leaves 700000; the league club ends at 750000 from 250000. A
// foreign club keeps 2000000 and the pool does not change, since its money is the pool's.
TEST_F(FacadeFinanceTest, APaymentPairMovesMoneyAndMakesNone) {
  struct {
    int16_t club;
    int32_t amount;
    int32_t balanceAfter;  // the club's own balance (0 for a club the pool stands for)
  } cases[] = {
      {tw::kHumanClub, -300000, 700000},   // a league club pays the pool
      {tw::kLeagueClub, 250000, 750000},   // and is paid
      {tw::kForeignClub, -100000, 2000000},  // a foreign club's money is the pool's: nothing moves
      {tw::kMinorClub, 50000, 0},
      {255, 1000, 0},
  };
  for (const auto& c : cases) {
    const int32_t pool = MoneyPool;
    // The two calls form one transfer; MoneyFlow_Total must be back to 0 after the pair, so no
    // money is created or lost.
    GNW_AddToClubBalance(c.club, c.amount);
    GNW_AddToClubBalance(255, -c.amount);
    // Club 255 is the pool itself and has no balance of its own to check.
    if (c.club != 255) {
      EXPECT_EQ(GNW_GetClubBalance(c.club), c.balanceAfter) << c.club;
    }
    // Only league clubs move the pool: it changes by the negative of the club's amount, so a club
    // paying 300000 raises it by 300000.
    const bool league = c.club == tw::kHumanClub || c.club == tw::kLeagueClub;
    EXPECT_EQ(MoneyPool, league ? pool - c.amount : pool) << c.club;
    EXPECT_EQ(MoneyFlow_Total(), 0) << c.club;
  }
}

// The bill is the weekly wages of the listed players times 25: club 0 gives 1500 * 25 = 37500.
TEST_F(FacadeFinanceTest, WageBillIsTheListedPlayersWeeklyWages) {
  // Club 0: keeper 400, defender 300, forward 800 (the manager is not listed).
  EXPECT_EQ(GNW_GetClubWageBill(tw::kHumanClub), (400 + 300 + 800) * 25);
  // Working out the bill builds the club's squad list as a side effect, with the keeper first.
  EXPECT_EQ(SquadList[0], tw::kKeeper);  // the club's list was built
  EXPECT_EQ(GNW_GetClubWageBill(tw::kLeagueClub), 200 * 25);
  EXPECT_EQ(GNW_GetClubWageBill(tw::kMinorClub), 0);
  // Negative numbers and numbers past the world's full clubs all give 0 rather than failing.
  for (int16_t bad : {-1, -300, 250, 252, 255}) EXPECT_EQ(GNW_GetClubWageBill(bad), 0) << bad;
  // Outside the nine game countries no club has a database club.
  GameCountry = 9;
  // With GameCountry 9 even the human club's bill is 0.
  EXPECT_EQ(GNW_GetClubWageBill(tw::kHumanClub), 0);
}

TEST_F(FacadeFinanceTest, WageAndBudgetLimitsAskTheClubSimulationWithTheSquadBuilt) {
  // Static so the answer lambdas, which capture nothing, can record what they see.
  static int16_t listedFirst;
  // Routing the club simulation's steps through RecordStep lets the step log answer the calls by
  // name below.
  ClubFacadeStepProbe = RecordStep;
  StepLog_Answer("CalcClubMaxWage", [](const std::vector<int32_t>& args) -> int32_t {
    listedFirst = SquadList[0];
    // The answer adds the call's first argument to 1000, so 1001 shows the call was given the
    // league club's number; the spending budget answer works the same way from 2000.
    return 1000 + args[0];
  });
  StepLog_Answer("GetClubSpendingBudget", [](const std::vector<int32_t>& args) -> int32_t {
    listedFirst = SquadList[0];
    return 2000 + args[0];
  });
  // -2 is not a valid player, so a value left unchanged means the answer was never called.
  listedFirst = -2;
  EXPECT_EQ(GNW_GetClubMaxWage(tw::kLeagueClub), 1001);
  // The squad list already held the league club's first player when the simulation was asked, so
  // the list is built before the call.
  EXPECT_EQ(listedFirst, tw::kMidfielder);
  listedFirst = -2;
  EXPECT_EQ(GNW_GetClubSpendingBudget(tw::kHumanClub), 2000);
  EXPECT_EQ(listedFirst, tw::kKeeper);
  // Invalid clubs give 0 from both functions.
  for (int16_t bad : {-1, 250, 255}) {
    EXPECT_EQ(GNW_GetClubMaxWage(bad), 0) << bad;
    EXPECT_EQ(GNW_GetClubSpendingBudget(bad), 0) << bad;
  }
}

TEST_F(FacadeFinanceTest, TheWeeksAccountIsHandedOutInStoredOrder) {
  WeeklyAccounts.weekStartBalance = 123456;
  // The figures are 100, 200, ... so each out can be matched to its place in the stored order.
  for (int i = 0; i < WEEKLY_FIGURES; ++i) WeeklyAccounts.figures[i] = (i + 1) * 100;
  int32_t in[5] = {-1, -1, -1, -1, -1}, out[4] = {-1, -1, -1, -1};
  EXPECT_EQ(GNW_GetWeekStartBalance(), 123456);
  // Income is the first five figures, 100 + 200 + 300 + 400 + 500 = 1500; expenditure is the next
  // four, 600 + 700 + 800 + 900 = 3000.
  EXPECT_EQ(GNW_GetWeeklyIncome(&in[0], &in[1], &in[2], &in[3], &in[4]), 1500);
  EXPECT_EQ(GNW_GetWeeklyExpenditure(&out[0], &out[1], &out[2], &out[3]), 3000);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(in[i], (i + 1) * 100);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(out[i], (i + 6) * 100);
  // Outs may be left out; large figures do not wrap.
  WeeklyAccounts.figures[0] = WeeklyAccounts.figures[1] = INT32_MAX;
  // Two INT32_MAX figures would wrap a 32-bit sum; the total stops at INT32_MAX, and null outs are
  // skipped.
  EXPECT_EQ(GNW_GetWeeklyIncome(nullptr, nullptr, nullptr, nullptr, nullptr), INT32_MAX);
  WeeklyAccounts.figures[5] = WeeklyAccounts.figures[6] = INT32_MIN;
  // Expenditure stops at INT32_MIN when two INT32_MIN figures are added.
  EXPECT_EQ(GNW_GetWeeklyExpenditure(nullptr, nullptr, nullptr, nullptr), INT32_MIN);
}

TEST_F(FacadeFinanceTest, CrowdsOfTheSeasonHistory) {
  // The money history getter returns the figure stored by Club_SetSeasonAvgAtt for that block, so
  // block 3 reads 34567.
  Club_SetAvgAtt(tw::kLeagueClub, 23456);
  Club_SetSeasonAvgAtt(tw::kLeagueClub, 3, 34567);
  EXPECT_EQ(GNW_GetClubAvgAtt(tw::kLeagueClub), 23456);
  EXPECT_EQ(GNW_GetClubHistoryMoney(tw::kLeagueClub, 3), 34567);
  // Blocks -1 and 10 give 0, as do a minor club and a negative club.
  for (int16_t block : {-1, 10}) EXPECT_EQ(GNW_GetClubHistoryMoney(tw::kLeagueClub, block), 0) << block;
  EXPECT_EQ(GNW_GetClubHistoryMoney(tw::kMinorClub, 3), 0);
  EXPECT_EQ(GNW_GetClubHistoryMoney(-1, 3), 0);
}

// A negative club number is not answered with 0: the getter ends the program with a message naming
// the first record field it reads, such as SeasonWinBonuses for the win bonuses row.
TEST_F(FacadeFinanceTest, ANegativeClubEndsTheProgramWithTheFirstFieldsMessage) {
  struct {
    std::function<void()> call;
    const char* message;
  } cases[] = {
      {[] { GNW_GetClubBalance(-1); }, "Trying to get Balance of neg club : '-1'"},
      {[] { GNW_GetClubGateReceipts(-2); }, "Trying to get Gate Receipts of neg club : '-2'"},
      {[] { GNW_GetClubWinBonuses(-3); }, "Trying to get SeasonWinBonuses of neg club : '-3'"},
      {[] { GNW_GetClubStaffLevel(-4, STAFF_FAITH); }, "Trying to get Faith of neg Club : '-4'"},
      {[] { GNW_GetGroundRedevelopmentCost(-5); }, "Trying to get Stadium clause of neg club : '-5'"},
  };
  // Each call runs in its own check, so every message is tested even though each call ends the
  // program.
  for (const auto& c : cases) EXPECT_FATAL_EXIT(c.call(), c.message);
}

// ---- staff ----

TEST_F(FacadeFinanceTest, StaffPostsByKindAreTheNamedPosts) {
  struct {
    int16_t kind;
    Getter16 level, contract;
  } posts[] = {
      {STAFF_COACH, GNW_GetClubCoach, GNW_GetClubCoachContract},
      {STAFF_COACH_GK, GNW_GetClubCoachGK, GNW_GetClubCoachGKContract},
      {STAFF_COACH_DF, GNW_GetClubCoachDF, GNW_GetClubCoachDFContract},
      {STAFF_COACH_MD, GNW_GetClubCoachMD, GNW_GetClubCoachMDContract},
      {STAFF_COACH_FW, GNW_GetClubCoachFW, GNW_GetClubCoachFWContract},
      {STAFF_PHYSIO, GNW_GetClubPhysio, GNW_GetClubPhysioContract},
      {STAFF_YDO, GNW_GetClubYDO, GNW_GetClubYDOContract},
      {STAFF_DIETITION, GNW_GetClubDietition, GNW_GetClubDietitionContract},
      {STAFF_COACH_YOUTH, GNW_GetClubCoachYouth, GNW_GetClubCoachYouthContract},
      {STAFF_PSYCHO, GNW_GetClubPsycho, GNW_GetClubPsychoContract},
      {STAFF_FAITH, GNW_GetClubFaith, GNW_GetClubFaithContract},
  };
  const int16_t club = tw::kHumanClub;
  for (const auto& p : posts) {
    // Levels are kind % 10 + 1, so kinds 0 to 9 get 1 to 10 and kind 10 gets 1; contracts are kind
    // + 1, 1 to 11.
    GNW_SetClubStaffLevel(club, p.kind, static_cast<int16_t>(p.kind % 10 + 1));
    GNW_SetClubStaffContract(club, p.kind, static_cast<int16_t>(p.kind + 1));
  }
  for (const auto& p : posts) {
    EXPECT_EQ(p.level(club), p.kind % 10 + 1) << p.kind;
    EXPECT_EQ(p.contract(club), p.kind + 1) << p.kind;
    // The getters by kind and the named getters must read the same place, so each post is read
    // both ways.
    EXPECT_EQ(GNW_GetClubStaffLevel(club, p.kind), p.kind % 10 + 1) << p.kind;
    EXPECT_EQ(GNW_GetClubStaffContract(club, p.kind), p.kind + 1) << p.kind;
    // A minor club: levels from its reputation (33 / 6), contracts 1.
    EXPECT_EQ(p.level(tw::kMinorClub), 5) << p.kind;
    EXPECT_EQ(p.contract(tw::kMinorClub), 1) << p.kind;
  }
  // The named setters, and the limits of the record.
  GNW_SetClubFaith(club, 14);
  GNW_SetClubFaithContract(club, 30);
  GNW_SetClubCoachYouthContract(club, -3);
  EXPECT_EQ(GNW_GetClubFaith(club), 10);
  EXPECT_EQ(GNW_GetClubFaithContract(club), 12);
  EXPECT_EQ(GNW_GetClubCoachYouthContract(club), 0);
  // Kinds outside the eleven.
  for (int16_t kind : {-1, 11, 300}) {
    // Kinds outside 0 to 10 read 0, and their setters must write nothing.
    EXPECT_EQ(GNW_GetClubStaffLevel(club, kind), 0) << kind;
    EXPECT_EQ(GNW_GetClubStaffContract(club, kind), 0) << kind;
    GNW_SetClubStaffLevel(club, kind, 3);
    GNW_SetClubStaffContract(club, kind, 3);
  }
  // Every post keeps the level set above except faith, which holds 10 from the named setter; the
  // out-of-range writes changed nothing.
  for (const auto& p : posts) EXPECT_EQ(p.level(club), p.kind == STAFF_FAITH ? 10 : p.kind % 10 + 1) << p.kind;
}

TEST_F(FacadeFinanceTest, StaffWagesAndTheHiringPool) {
  const int16_t wages[] = {0, 100, 250, 500, 750, 1000, 1500, 2000, 2500, 3500, 5000};
  // Wages come from a fixed table by level, 0 to 10; level 0 costs nothing.
  for (int16_t level = 0; level <= 10; ++level) EXPECT_EQ(GNW_GetStaffWage(level), wages[level]) << level;
  for (int16_t bad : {-1, 11, 32767}) EXPECT_EQ(GNW_GetStaffWage(bad), 0) << bad;

  // Only candidate 37 is made available, so it is the only case expecting 1.
  StaffCandidateAvailable[37] = 1;
  struct {
    int16_t candidate, kind, level, available;
  } cases[] = {
      {0, 0, 1, 0}, {37, 3, 8, 1}, {89, 8, 10, 0}, {90, 9, 8, 0}, {91, 10, 8, 0},
      {92, -1, -1, 0}, {-1, -1, -1, 0},
  };
  for (const auto& c : cases) {
    // Candidates 0 to 91 each have a kind and level in a fixed table; 92 and -1 give -1 for both
    // and are never available.
    EXPECT_EQ(GNW_GetStaffCandidateKind(c.candidate), c.kind) << c.candidate;
    EXPECT_EQ(GNW_GetStaffCandidateLevel(c.candidate), c.level) << c.candidate;
    EXPECT_EQ(GNW_IsStaffCandidateAvailable(c.candidate), c.available) << c.candidate;
  }
}

// ---- stadium ----

TEST_F(FacadeFinanceTest, StandsAndStandProjects) {
  struct {
    Getter16 capacity, style;
    void (*setCapacity)(int16_t, int16_t);
    void (*setStyle)(int16_t, int16_t);
    int16_t minorCapacity, minorStyle;
  } stands[] = {
      {GNW_GetClubStand1Capacity, GNW_GetClubStand1Style, GNW_SetClubStand1Capacity, GNW_SetClubStand1Style, 20, 3},
      {GNW_GetClubStand2Capacity, GNW_GetClubStand2Style, GNW_SetClubStand2Capacity, GNW_SetClubStand2Style, 0, 0},
      {GNW_GetClubStand3Capacity, GNW_GetClubStand3Style, GNW_SetClubStand3Capacity, GNW_SetClubStand3Style, 12, 5},
      {GNW_GetClubStand4Capacity, GNW_GetClubStand4Style, GNW_SetClubStand4Capacity, GNW_SetClubStand4Style, 0, 0},
  };
  for (int s = 0; s < NUM_STANDS; ++s) {
    const auto& st = stands[s];
    // A minor club has fixed stands with no setters behind them: stands 1 and 3 have a capacity
    // and style, stands 2 and 4 read 0.
    EXPECT_EQ(st.capacity(tw::kMinorClub), st.minorCapacity) << s;
    EXPECT_EQ(st.style(tw::kMinorClub), st.minorStyle) << s;
    // Stand s gets capacity 10 + s and style s + 1, so a getter reading the wrong stand shows up.
    st.setCapacity(tw::kLeagueClub, static_cast<int16_t>(10 + s));
    st.setStyle(tw::kLeagueClub, static_cast<int16_t>(s + 1));
  }
  for (int s = 0; s < NUM_STANDS; ++s) {
    EXPECT_EQ(stands[s].capacity(tw::kLeagueClub), 10 + s) << s;
    EXPECT_EQ(stands[s].style(tw::kLeagueClub), s + 1) << s;
  }
  stands[2].setCapacity(tw::kLeagueClub, 40);
  stands[2].setStyle(tw::kLeagueClub, 9);
  // Capacity 40 is stored as 31 and style 9 as 7: both are capped on the way in.
  EXPECT_EQ(stands[2].capacity(tw::kLeagueClub), 31);
  EXPECT_EQ(stands[2].style(tw::kLeagueClub), 7);

  // Projects 0 to 7 have a cost and three values; -1 and 8 read 0 for all four. The redevelopment
  // test below uses value1 as the cost per thousand seats.
  struct {
    int16_t project;
    int32_t cost;
    int16_t value1, value2, value3;
  } projects[] = {
      {0, 200000, 0, 2000, 1000},       {1, 500000, 0, 4000, 2000},     {2, 1000000, 100, 8000, 4000},
      {3, 1500000, 120, 10000, 6000},   {4, 2500000, 160, 12000, 8000}, {5, 5000000, 200, 16000, 10000},
      {6, 8000000, 240, 20000, 14000},  {7, 12000000, 300, 29000, 20000},
      {-1, 0, 0, 0, 0},                 {8, 0, 0, 0, 0},
  };
  for (const auto& p : projects) {
    EXPECT_EQ(GNW_GetStandProjectCost(p.project), p.cost) << p.project;
    EXPECT_EQ(GNW_GetStandProjectValue1(p.project), p.value1) << p.project;
    EXPECT_EQ(GNW_GetStandProjectValue2(p.project), p.value2) << p.project;
    EXPECT_EQ(GNW_GetStandProjectValue3(p.project), p.value3) << p.project;
  }
}

TEST_F(FacadeFinanceTest, TheHumanManagersStandPlans) {
  for (int16_t stand = 0; stand < NUM_STANDS; ++stand) {
    // Manager 1 owns row 0 of the plan table; the entry is a pointer into that table, so writes
    // through it change the world's plans.
    StandPlan* plan = GNW_GetStandProjectEntry(1, stand);
    ASSERT_EQ(plan, &GroundRedevelopment[0][stand]);
    EXPECT_EQ(plan->project, NO_STAND_PROJECT);  // no plans at start
    EXPECT_EQ(plan->progress, 0);
    // The progress address lies inside the same entry, so a write through it is a write to the
    // plan.
    EXPECT_EQ(GNW_GetStandProjectProgressAddr(1, stand), &plan->progress);
    plan->previous = static_cast<int16_t>(stand + 3);
    EXPECT_EQ(GNW_GetStandProjectPrevious(1, stand), stand + 3);
  }
  // Managers 0 and 2, manager -1 and stands -1 and 4 are outside the table: entries and addresses
  // are null and the previous value 0.
  const int16_t outside[][2] = {{0, 0}, {2, 0}, {-1, 1}, {1, -1}, {1, 4}};
  for (const auto& o : outside) {
    EXPECT_EQ(GNW_GetStandProjectEntry(o[0], o[1]), nullptr) << o[0] << "," << o[1];
    EXPECT_EQ(GNW_GetStandProjectProgressAddr(o[0], o[1]), nullptr) << o[0] << "," << o[1];
    EXPECT_EQ(GNW_GetStandProjectPrevious(o[0], o[1]), 0) << o[0] << "," << o[1];
  }
}

TEST_F(FacadeFinanceTest, RedevelopmentCostOfThePlans) {
  const int16_t club = tw::kHumanClub;
  // The styles set the cost per thousand seats of a stand with no project; it equals value1 of the
  // project numbered by the style, so style 3 costs 120 and style 0 nothing.
  const int16_t styles[NUM_STANDS] = {2, 3, 0, 7};
  void (*setStyle[NUM_STANDS])(int16_t, int16_t) = {GNW_SetClubStand1Style, GNW_SetClubStand2Style,
                                                    GNW_SetClubStand3Style, GNW_SetClubStand4Style};
  for (int s = 0; s < NUM_STANDS; ++s) setStyle[s](club, styles[s]);
  // The first plan field is the project, the second the number of thousands of seats to cost.
  struct Case {
    const char* name;
    StandPlan plans[NUM_STANDS];
    int32_t cost;
  } cases[] = {
      {"no plans", {{-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}}, 0},
      // A project: its price and its own cost per thousand seats.
      {"project", {{4, 2, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}}, 2500000 + 2 * 160 * 1000},
      // No project: the extra seats at the cost of the stand's style (3: 120; 0: nothing).
      {"extra seats", {{-1, 0, 0}, {-1, 3, 0}, {-1, 5, 0}, {-1, 0, 0}}, 3 * 120 * 1000},
      {"all four",
       {{0, 1, 0}, {-1, 2, 5}, {1, 0, 0}, {-1, 1, 0}},
       200000 + 0 + 2 * 120 * 1000 + 500000 + 1 * 300 * 1000},
      // A project the table does not have counts as none.
      {"damaged project", {{9, 2, 0}, {-7, 1, 0}, {-1, 0, 0}, {-1, 0, 0}}, 2 * 100 * 1000 + 1 * 120 * 1000},
      // Past 32 bits: worked out in 64 and kept at the top of the int32.
      {"huge", {{7, 32767, 0}, {-1, 32767, 0}, {-1, 0, 0}, {-1, 0, 0}}, INT32_MAX},
  };
  // The human club needs its stadium clause for its plans to be costed at all.
  Club_SetStadiumClause(club, 1);
  for (const Case& c : cases) {
    // The plans are written straight into the human manager's row before each case.
    for (int s = 0; s < NUM_STANDS; ++s) GroundRedevelopment[0][s] = c.plans[s];
    EXPECT_EQ(GNW_GetGroundRedevelopmentCost(club), c.cost) << c.name;
  }
  // No stadium clause, or no human manager: no plans to cost.
  Club_SetStadiumClause(club, 0);
  // Without the clause the result is -1, which tells "not costed" apart from a cost of 0.
  EXPECT_EQ(GNW_GetGroundRedevelopmentCost(club), -1);
  Club_SetStadiumClause(tw::kLeagueClub, 1);
  // A computer-run club has no manager row, so it gives -1 even with the clause set.
  EXPECT_EQ(GNW_GetGroundRedevelopmentCost(tw::kLeagueClub), -1);  // computer-run: row -1
  EXPECT_EQ(GNW_GetGroundRedevelopmentCost(tw::kMinorClub), -1);
  EXPECT_EQ(GNW_GetGroundRedevelopmentCost(250), -1);
}

TEST_F(FacadeFinanceTest, RedevelopmentRunsForTheHumanManagersClub) {
  ClubFacadeStepProbe = RecordStep;
  // Manager 1 runs the human club, so exactly one step is recorded and its one argument is that
  // club's number.
  GNW_RunGroundRedevelopment(1);
  ASSERT_EQ(StepLog_Count("HumanGroundRedevelopment"), 1);
  EXPECT_EQ(StepLog().back().args, std::vector<int32_t>{tw::kHumanClub});
  // Managers 0, 2 and -1 run no club, so no further step is recorded.
  for (int16_t manager : {0, 2, -1}) GNW_RunGroundRedevelopment(manager);  // none runs a club
  EXPECT_EQ(StepLog_Count("HumanGroundRedevelopment"), 1);
}

TEST_F(FacadeFinanceTest, ThePlansAreSavedAsLittleEndianWords) {
  for (int s = 0; s < NUM_STANDS; ++s)
    GroundRedevelopment[0][s] = StandPlan{static_cast<int16_t>(s == 2 ? -1 : s + 4), static_cast<int16_t>(300 * s),
                                          static_cast<int16_t>(-s)};
  uint8_t bytes[GROUND_REDEVELOPMENT_SIZE];
  GroundRedevelopment_Pack(bytes);
  for (int s = 0; s < NUM_STANDS; ++s) {
    // Each stand takes six bytes: project, progress and previous, each a 16-bit word.
    EXPECT_EQ(LoadI16(bytes + 6 * s), GroundRedevelopment[0][s].project) << s;
    EXPECT_EQ(LoadI16(bytes + 6 * s + 2), 300 * s) << s;
    EXPECT_EQ(LoadI16(bytes + 6 * s + 4), -s) << s;
  }
  // Stand 2's project is -1, stored at bytes 12 and 13 as two 0xFF bytes.
  EXPECT_EQ(bytes[12], 0xFF);  // stand 2: no project
  EXPECT_EQ(bytes[13], 0xFF);

  // The game file carries them as its block 58.
  constexpr int kPlansBlock = 58;
  // Block 58's size must equal the plan table's packed size, or the offset sum below would point
  // at the wrong bytes.
  ASSERT_EQ(SaveFile_BlockSize(SAVE_FILE_GAME, kPlansBlock), GROUND_REDEVELOPMENT_SIZE);
  size_t offset = 0;
  // The block's offset in the image is the sum of the sizes of all blocks before it.
  for (int b = 0; b < kPlansBlock; ++b) offset += static_cast<size_t>(SaveFile_BlockSize(SAVE_FILE_GAME, b));
  const std::vector<uint8_t> image = SaveFile_WorldImage(SAVE_FILE_GAME);
  EXPECT_EQ(std::vector<uint8_t>(image.begin() + offset, image.begin() + offset + GROUND_REDEVELOPMENT_SIZE),
            std::vector<uint8_t>(bytes, bytes + GROUND_REDEVELOPMENT_SIZE));

  // Clearing resets every plan to NO_STAND_PROJECT, so the unpack below has to restore each field
  // from the bytes.
  GroundRedevelopment_Clear();
  EXPECT_EQ(GroundRedevelopment[0][1].project, NO_STAND_PROJECT);
  GroundRedevelopment_Unpack(bytes);
  for (int s = 0; s < NUM_STANDS; ++s) {
    EXPECT_EQ(GroundRedevelopment[0][s].project, s == 2 ? -1 : s + 4) << s;
    EXPECT_EQ(GroundRedevelopment[0][s].progress, 300 * s) << s;
    EXPECT_EQ(GroundRedevelopment[0][s].previous, -s) << s;
  }
}

TEST_F(FacadeFinanceTest, FinanceFactorsOfTheGameCountrysDivisions) {
  const int16_t factors[9][6] = {
      {20, 8, 5, 4, 3, 3},  {20, 8, 5, 4, 4, 4},  {20, 10, 8, 8, 4, 4},
      {20, 10, 4, 4, 4, 4}, {20, 10, 8, 6, 4, 4}, {20, 10, 4, 4, 4, 4},
      {20, 10, 8, 6, 6, 4}, {20, 10, 4, 4, 4, 4}, {20, 10, 4, 4, 4, 4},
  };
  // The factor is read for the current GameCountry, 0 to 8, and a division 0 to 5; any other
  // division gives 0.
  for (int country = 0; country < 9; ++country) {
    GameCountry = static_cast<int8_t>(country);
    for (int16_t d = 0; d < 6; ++d) EXPECT_EQ(GNW_GetDivisionFinanceFactor(d), factors[country][d]) << country;
    EXPECT_EQ(GNW_GetDivisionFinanceFactor(-1), 0) << country;
    EXPECT_EQ(GNW_GetDivisionFinanceFactor(6), 0) << country;
  }
  // A country past the nine gives 0 even for division 0.
  GameCountry = 9;
  EXPECT_EQ(GNW_GetDivisionFinanceFactor(0), 0);
}

// ---- board clauses, control, team figures ----

TEST_F(FacadeFinanceTest, BoardClausesAndControlAreBits) {
  struct {
    const char* name;
    Getter16 get;
    void (*set)(int16_t, int16_t);
  } bits[] = {
      {"bossvane", GNW_GetClubBossvaneClause, GNW_SetClubBossvaneClause},
      {"stadium", GNW_GetClubStadiumClause, GNW_SetClubStadiumClause},
      {"hiring", GNW_GetClubHiringClause, GNW_SetClubHiringClause},
      {"financial", GNW_GetClubFinancialClause, GNW_SetClubFinancialClause},
      {"training", GNW_GetClubTrainingClause, GNW_SetClubTrainingClause},
      {"contract", GNW_GetClubContractClause, GNW_SetClubContractClause},
      {"control", GNW_GetClubControl, GNW_SetClubControl},
  };
  const int16_t club = tw::kLeagueClub;
  // Each clause and the control flag is a single bit: 5 reads back as 1, while 0 and -3 read 0.
  for (const auto& b : bits) {
    const struct {
      int16_t value, kept;
    } values[] = {{1, 1}, {0, 0}, {5, 1}, {-3, 0}};
    for (const auto& v : values) {
      b.set(club, v.value);
      EXPECT_EQ(b.get(club), v.kept) << b.name << " " << v.value;
    }
    // The bit is left set, so in later rounds every earlier entry reads 1 and every later one 0; a
    // shared bit would break that.
    b.set(club, 1);
    // Each is a bit of its own.
    for (const auto& other : bits) {
      if (&other != &b) {
        EXPECT_EQ(other.get(club), &other < &b ? 1 : 0) << b.name << " / " << other.name;
      }
    }
    // A minor club has no clause bits: setting one writes nothing and reading gives 0.
    b.set(tw::kMinorClub, 1);
    EXPECT_EQ(b.get(tw::kMinorClub), 0) << b.name;
  }
}

TEST_F(FacadeFinanceTest, SetPiecesAndTeamwork) {
  Club_SetSetPieces1(tw::kLeagueClub, 11);
  Club_SetSetPieces2(tw::kLeagueClub, 22);
  Club_SetSetPieces3(tw::kLeagueClub, 33);
  Club_SetTeamwork(tw::kLeagueClub, 44);
  struct {
    Getter16 get;
    int16_t full, minor;
  } cases[] = {
      {GNW_GetClubSetPieceProficiency1, 11, 33},  // a minor club: its reputation
      {GNW_GetClubSetPieceProficiency2, 22, 60},
      {GNW_GetClubSetPieceProficiency3, 33, 60},
      {GNW_GetClubTeamwork, 44, 33},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.get(tw::kLeagueClub), c.full);
    EXPECT_EQ(c.get(tw::kMinorClub), c.minor);
  }
}

// ---- a world after a played season ----

class FacadeFinanceCareerTest : public CareerWorldTest {};

TEST_F(FacadeFinanceCareerTest, ASeasonLaterTheHumanClubsFiguresAgreeWithTheWorld) {
  // Loads a world after one played season and returns the human club's number, or a negative
  // number when loading fails.
  const int16_t human = LoadCareerWorld({.country = 0, .seed = 1, .club = -1, .seasons = 1});
  ASSERT_GE(human, 0);

  // The wage bill: the weekly wages of the club's players and of those on
  // loan to it, counted here from the player records.
  int64_t wages = 0;
  for (int16_t p = 0; p < PlayerCount; ++p) {
    // A player counts if he belongs to the club or is on loan to it; a player loaned out by the
    // club is not counted here.
    const bool listed = Player_GetClub(p) == human || (Player_GetOnLoan(p) && Player_GetLoanClub(p) == human);
    if (listed && Player_GetPosition(p) != POSITION_MANAGER) wages += 25 * Player_GetWage(p);
  }
  EXPECT_GT(wages, 0);
  // The wage bill must match this count from the player records, again 25 times the weekly wages.
  EXPECT_EQ(GNW_GetClubWageBill(human), wages);

  // The balance and what was carried into the new season are the record's.
  const int32_t balance = GNW_GetClubBalance(human);
  EXPECT_GT(balance, 0);
  // A played season must leave the balance positive and within CLUB_BALANCE_MAX.
  EXPECT_LE(balance, CLUB_BALANCE_MAX);
  EXPECT_EQ(GNW_GetClubBalanceCarriedForward(human), Club_GetBalanceCarriedForward(human));

  // Releasing the head coach as the staff screen does: the club pays the
  // pool, and the world's money stays what it was.
  GNW_SetClubCoach(human, 10);
  GNW_SetClubCoachContract(human, 6);
  // The head coach at level 10 has a wage of 5000 with a 6-week contract, so the release costs 6 *
  // 5000 * 4 = 120000.
  const int32_t cost = GNW_GetClubCoachContract(human) * GNW_GetStaffWage(GNW_GetClubCoach(human)) * 4;
  ASSERT_EQ(cost, 120000);
  // The club must be able to pay, or the balance check below could not hold.
  ASSERT_GE(balance, cost);
  const int64_t money = WorldCheck_TotalMoney();
  const int64_t flow = MoneyFlow_Total();
  const int32_t pool = MoneyPool;
  // The same pair as the payment test: the club pays the pool, so the pool grows by the cost and
  // the world's total money and flow stay the same.
  GNW_AddToClubBalance(human, -cost);
  GNW_AddToClubBalance(255, cost);
  EXPECT_EQ(GNW_GetClubBalance(human), balance - cost);
  EXPECT_EQ(MoneyPool, pool + cost);
  EXPECT_EQ(WorldCheck_TotalMoney(), money);
  EXPECT_EQ(MoneyFlow_Total(), flow);

  // The manager's stand plans came back from the saved game: none made, so
  // with a stadium clause the plans cost nothing; a new plan is costed.
  GNW_SetClubStadiumClause(human, 1);
  // The saved game's plans came back with no project, so with the clause set the cost is 0 rather
  // than -1.
  EXPECT_EQ(GNW_GetGroundRedevelopmentCost(human), 0);
  // The club's control value is its manager's number, which chooses the row of plans.
  StandPlan* plan = GNW_GetStandProjectEntry(Club_GetControl(human), 2);
  ASSERT_NE(plan, nullptr);
  *plan = StandPlan{5, 3, 0};
  // Project 5 on stand 2 with 3 thousand seats: 5000000 + 3 * 200 * 1000 = 5600000.
  EXPECT_EQ(GNW_GetGroundRedevelopmentCost(human), 5000000 + 3 * 200 * 1000);
}

}  // namespace
