#include "season/calendar.h"

#include "clubsim/boards.h"
#include "clubsim/dailytick.h"
#include "clubsim/grounds.h"
#include "clubsim/injuries.h"
#include "clubsim/money.h"
#include "clubsim/reserves.h"
#include "clubsim/staffhire.h"
#include "clubsim/transferday.h"
#include "clubsim/unrest.h"
#include "clubsim/upkeep.h"
#include "clubsim/yearend.h"
#include "clubsim/youth.h"
#include "engine/rand.h"
#include "engine/reset.h"
#include "world/soak_flag.h"
#include "world/text_numbers.h"
#include "world/textmess.h"
#include "world/calendar_step.h"
#include "season/cupdraw.h"
#include "season/endseason.h"
#include "season/fixgen.h"
#include "world/seasonstate.h"
#include "world/calendar.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/honours.h"
#include "world/playerstats.h"
#include "world/static_country.h"
#include "world/textmess.h"
#include "world/weeklyaccounts.h"
#include "season/worldgen.h"

StepProbe CalendarStepProbe = nullptr;

namespace {
void CalendarStepProbe_Reset() { CalendarStepProbe = nullptr; }
}  // namespace
REGISTER_RESET(RESET_SEASON, CalendarStepProbe_Reset);

namespace {

template <class Run>
void Step(const char* name, Run&& run, std::initializer_list<int32_t> args = {}) {
  RunStep(CalendarStepProbe, name, run, args);
}

constexpr int16_t kAwardsDay = 15;    // 15 June: the season's awards
constexpr int16_t kAwardsMonth = 5;
constexpr int16_t kPlayOffFinalsAfter = 17;  // days after Postdate
constexpr int16_t kLeapOnlyDay = 365;        // played only when the season holds 29 February
constexpr int16_t kNewYearDay = 366;
constexpr int16_t kMonthAwardsAfter = 21;    // days after FirstMatchDay before a manager of the month
constexpr int kUnrestChance = 7;             // one day in seven
constexpr int16_t kWeeklyStepsDay = 2;
constexpr int8_t kCountryWithWeekdayOneStart = 2;  // its week's money and bans fall on weekday 1

bool IsLeapYear(int16_t year) { return year % 4 == 0; }

// The news of a transfer deadline, the first that holds of: a deadline a week
// away, a deadline tomorrow, a deadline today; else, on a day the market opens
// again, the message box (not during the soak run).
void TransferDeadlineNews() {
  const int16_t deadlines[3] = {DeadlineDay1, DeadlineDay2, DeadlineDay3};
  const int16_t reopenings[3] = {WindowOpenDay1, WindowOpenDay2, WindowOpenDay3};
  struct Test {
    int16_t before;
    int kind;
  };
  constexpr Test kTests[] = {{8, NEWS_DEADLINE_WEEK_AWAY}, {1, NEWS_DEADLINE_TODAY}, {0, NEWS_DEADLINE_PASSED}};
  for (const Test& test : kTests)
    for (int16_t deadline : deadlines)
      if (DayOfSeason == deadline - test.before) {
        SetNewsArgs(-1, -1, -1, -1, -1, -1, -1, -1, -1);
        ShowNewsMessage(GetRandomNewsText(test.kind), 0, NEWS_SHOW_ALWAYS, -1, -1);
        return;
      }
  for (int16_t reopening : reopenings)
    if (DayOfSeason == reopening) {
      if (SoakRunActive == 0) ShowMessageBox(GetTextNoAddr(TEXT_TRANSFER_MARKET_OPEN), 0);
      return;
    }
}

// The league place of every club with a full record, under the month slot.
void StoreMonthLeaguePlaces() {
  for (int16_t club = 0; club < NUM_CLUBS; ++club)
    if (GetClubRecordSlot(club) >= 0) Club_SetMonthLeaguePos(club, 0, Club_GetOverallRank(club), MonthCounter);
}

// The club simulation's part of a full day, after the date has moved on.
void SimulateDay(bool monthEnded) {
  // The stat tables stay as they are all day: the players' stats are kept.
  const PlayerStatCacheScope statCache;
  if (GameRandom() % kUnrestChance == 0) Step("SquadUnrestEvent", SquadUnrestEvent);
  TransferDeadlineNews();

  Step("ClubsDailyTeamDecay", DecayClubRatings);
  Step("DailyClubAI", DailyClubAI);
  Step("ComputerClubsBuyPlayers", ComputerClubsManagerChanges);
  Step("DailyInjuryStep", InjuryCountdown);
  Step("Reserve_ClearAllPicked", ClearReservePicks);
  Step("UpdateTransferWindows", [] { UpdateTransferWindows(1, 1); }, {1, 1});

  if (monthEnded) {
    Step("MonthlyContractStep", ContractCountdown);
    Step("RerollStaffCandidates", TurnOverStaffCandidates);
    Step("ComputerClubsHireStaff", ComputerClubsHireStaff, {0, 0});
    if (FirstMatchDay < DayOfSeason && DayOfSeason < Postdate) Step("PostBoardConfidenceNews", PostBoardConfidenceNews);
  }

  if (Weekday == kWeeklyStepsDay) {
    Step("BoardResignationEvent", BoardResignationEvent);
    Step("NewChairmanWindfallEvent", NewChairmanWindfallEvent);
    Step("BuildReputationTable", BuildReputationTable);
    // Every club's week closes: the six running money totals and the week's
    // figures go into the season's totals and start again from 0, so that
    // the Finances screen keeps the whole season's gates, sales, signings,
    // wages and other money.
    for (int16_t club = 0; club < NUM_CLUBS; ++club) Club_CloseWeekAccounts(club);
    Step("WeeklyWagePayments", PayWeeklyWages);
    Step("WeeklyLoanStep", LoanExpiryStep);
    Step("WeeklyYouthStep", YouthIntake);
  }

  EmptyDayStep();

  const int16_t weekStart = GameCountry == kCountryWithWeekdayOneStart ? 1 : 0;
  if (Weekday == weekStart) {
    Step("ApplyClubInterestAndDebt", ApplyClubInterestAndDebt);
    Step("WeeklySuspensionCountdown", BanWaitCountdown);
  }
}

void NewYear() {
  ++SeasonCounter;
  SortCupSeedingByDivision();
  Step("PayClubSponsorship", PayClubSponsorship);
  Step("ClubsYearEndGroundUpdate", ClubsYearEndGroundUpdate);
  Step("YearEndPlayerTurnover", YearEndPlayers);
  MoneyRate2 = NEW_YEAR_MONEY_RATE;
  MoneyRate1 = NEW_YEAR_MONEY_RATE;
  InterestRate = NEW_YEAR_INTEREST_RATE;
  MoneyPool_Set(MONEY_POOL_START);
  Step("StartNewSeason", StartNewSeason);
  EmptyYearStep();
  Clubs_CarryBalancesForward();
  // The new season's accounts start from the balance just carried forward;
  // the sponsors' payment of the new season stays in its row.
  for (int16_t club = 0; club < NUM_CLUBS; ++club) Club_StartSeasonAccounts(club, true);
}

}  // namespace

int16_t Calendar_DivisionsWithClubs() {
  if (!IsGameCountry(GameCountry)) return 0;
  int16_t count = 0;
  for (const DivisionEntry& division : CountryDivisionInfo.sizes[GameCountry])
    if (division.value != 0) ++count;
  return count;
}

void ProcessDay(int16_t full) {
  const int16_t monthOnEntry = Month;

  // The month's last day: the manager of the month is named for the month
  // that ends (well inside the season only).
  const bool monthEnds = DayOfMonth >= Calendar_MonthLength(Month, Year);
  if (monthEnds && full && FirstMatchDay + kMonthAwardsAfter < DayOfSeason && DayOfSeason < Postdate) {
    const int16_t divisions = Calendar_DivisionsWithClubs();
    for (int16_t division = 0; division < divisions; ++division) Step("Honours_SelectManagerOfMonth", [division] { Honours_SelectManagerOfMonth(division, CalcClubFormScore); }, {division});
  }

  const int crossed = AdvanceDayCounters();
  if ((crossed & CALENDAR_NEW_MONTH) && full) {
    if (++MonthCounter >= 12 || MonthCounter < 0) MonthCounter = 0;
    StoreMonthLeaguePlaces();
  }
  if (crossed & CALENDAR_NEW_WEEK) WeeklyAccounts_Reset();

  if (full) SimulateDay(Month != monthOnEntry);
}

void AdvanceDay() {
  if (DayOfSeason <= Postdate) SortLeagueTables();

  if (DayOfMonth == kAwardsDay && Month == kAwardsMonth && IsGameCountry(GameCountry))
    for (int16_t division = 0; division < NUM_DIVISIONS; ++division) {
      if (CountryDivisionInfo.sizes[GameCountry][division].value == 0) continue;
      Step("Honours_SelectManagerOfYear", [division] { Honours_SelectManagerOfYear(division, CalcClubFormScore, CalcRepRankScore); }, {division});
      Step("Honours_SelectPlayerOfYear", [division] { Honours_SelectPlayerOfYear(division); }, {division});
      Step("Honours_SelectYoungPlayer", [division] { Honours_SelectYoungPlayer(division); }, {division});
      Step("Honours_SelectTopScorer", [division] { Honours_SelectTopScorer(division); }, {division});
    }

  if (DayOfSeason == Postdate) {
    SortCupSeedingByLeaguePlace();
    Step("EndOfSeason", EndOfSeason);
  } else if (DayOfSeason == Postdate + kPlayOffFinalsAfter) {
    Step("Season_AddPlayOffFinals", Season_AddPlayOffFinals);
  }

  ProcessDay(1);
  ++DayOfSeason;
  DailySlot_ClearAll();
  Fixture_PostponeWinterMatches();
  if (DayOfSeason > FirstMatchDay) ++DaysSinceFirstMatch;
  Step("DrawCupRound", DrawCupRound);

  if (!IsLeapYear(Year) && DayOfSeason == kLeapOnlyDay) DayOfSeason = kNewYearDay;
  if (DayOfSeason >= kNewYearDay) NewYear();
}

void Clubs_CarryBalancesForward() {
  for (int16_t club = 0; club < NUM_CLUBS; ++club) Club_SetBalanceCarriedForward(club, Club_GetBalance(club));
}

void EmptyDayStep() {}
void EmptyYearStep() {}
