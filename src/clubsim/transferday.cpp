/*
 * Runs the market's pass over the clubs. BuildClubProcessingList fills ClubProcessingList and pads
 * it with -1. UpdateTransferWindows decides each club's turn once, stores the number of turns in
 * ProgressWords.total, then walks the list. Clubs of other countries get squad upkeep only.
 * Game-country clubs get a full turn through GameCountryClubTurn, which sets CurrentManager to the
 * club's manager before the calls that follow.
 */
#include "clubsim/transferday.h"

#include "clubsim/bids.h"
#include "clubsim/clubsvc.h"
#include "clubsim/compbids.h"
#include "clubsim/contracts.h"
#include "clubsim/squad.h"
#include "world/squadlist.h"
#include "clubsim/squadplan.h"
#include "clubsim/teamsel.h"
#include "clubsim/upkeep.h"
#include "engine/poll.h"
#include "engine/reset.h"
#include "world/progress.h"
#include "world/seasonstate.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/static_clubs.h"
#include "world/static_country.h"

// -1 marks entries past the listed clubs; the reset sets every entry to -1.
int16_t ClubProcessingList[NUM_CLUBS];

namespace {

constexpr int16_t DAILY_MODE = 1;
constexpr int16_t MONTHLY_TURN_DIVISOR = 31;
constexpr int16_t WEEKLY_TURN_DIVISOR = 5;
constexpr int16_t WEEKLY_TURN_FIRST_WEEKDAY = 2;
constexpr int16_t MATCH_SHIRTS = 11;
// The transfer day's match side: no competition of its own, no substitutes.
constexpr int16_t TRANSFER_DAY_COMPETITION = 0;
constexpr int16_t TRANSFER_DAY_SELECTION_MODE = 0;

// period must be 0 to NUM_DEADLINE_PERIODS-1.
int16_t DeadlineStart(int period) {
  const int16_t starts[NUM_DEADLINE_PERIODS] = {DeadlineDay1, DeadlineDay2, DeadlineDay3};
  return starts[period];
}

// Computer-run clubs (control 0) may pick a side and always revise their listings. Deals follow
// only in daily mode with allowDeals set. Loan listing and computer bids wait while a deadline
// period is in force. Contract renewal covers any club without the contract clause, human clubs
// included.
void GameCountryClubTurn(int16_t club, int16_t mode, int16_t allowDeals, bool periodInForce) {
  const bool computerRun = Club_GetControl(club) == 0;
  CurrentManager = GetClubManager(club);
  BuildClubSquadList(club);
  if (computerRun && IsTeamComplete(club, MATCH_SHIRTS) != 0)
    SelectMatchTeam(club, TRANSFER_DAY_COMPETITION, TRANSFER_DAY_SELECTION_MODE, 0);
  if (computerRun) {
    AnalyseSquad(club);
    DecideTransferListings(club);
    MarkBestPlayersNotForSale(club);
  }
  if (mode != DAILY_MODE || allowDeals == 0) return;
  if (computerRun && !periodInForce) {
    LoanListYoungPlayers(club);
    ComputerClubBids(club);
  }
  if (Club_GetContractClause(club) == 0) RenewSquadContracts(club);
}

}  // namespace

void BuildClubProcessingList() {
  // Every club's country and division, read together.
  int16_t country[NUM_CLUBS], division[NUM_CLUBS];
  Club_ReadCountriesAndDivisions(country, division);
  // Game-country clubs are listed first, so they take their turns first.
  int n = 0;
  for (int16_t club = 0; club < NUM_CLUBS; ++club)
    if (country[club] == GameCountry && division[club] < NUM_DIVISIONS && Club_GetFullRecord(club) != nullptr)
      ClubProcessingList[n++] = club;
  // Only the first tableClubs club numbers are searched for clubs abroad, and n is capped at the
  // list's size.
  int tableClubs = 0;
  if (IsGameCountry(GameCountry))
    for (int16_t club = 0; club < NUM_CLUBS; ++club)
      if (CountryClubList[GameCountry][club] != NO_DB_CLUB) ++tableClubs;
  for (int16_t club = 0; club < tableClubs && n < NUM_CLUBS; ++club)
    if (country[club] != GameCountry && division[club] < NUM_DIVISIONS && Club_GetDbId(club) != NO_DB_CLUB)
      ClubProcessingList[n++] = club;
  while (n < NUM_CLUBS) ClubProcessingList[n++] = -1;
}

// A period counts when it starts on the next day: a start of 40 counts for day 39.
int CountPeriodsStartingAfter(int32_t day) {
  int count = 0;
  for (int period = 0; period < NUM_DEADLINE_PERIODS; ++period)
    if (day == DeadlineStart(period) - 1) ++count;
  return count;
}

int CountPeriodsInForce(int32_t day) {
  int count = 0;
  for (int period = 0; period < NUM_DEADLINE_PERIODS; ++period)
    if (DeadlinePeriodInForce(period, day)) ++count;
  return count;
}

bool TakesTransferTurn(int16_t club, int16_t mode, bool periodStartsTomorrow) {
  if (mode != DAILY_MODE) return true;
  if (DayOfSeason == MarketStartDay()) return true;
  // After Postdate each club has one turn a month: club 40 goes on day 9, since 40 % 31 = 9.
  if (DayOfSeason > Postdate) return club % MONTHLY_TURN_DIVISOR == DayOfMonth;
  // Before Postdate each club has one weekday: club 12 goes on weekday 4 (12 % 5 + 2). Every club
  // also goes on the eve of a deadline period.
  return club % WEEKLY_TURN_DIVISOR + WEEKLY_TURN_FIRST_WEEKDAY == Weekday || periodStartsTomorrow;
}

void UpdateTransferWindows(int16_t mode, int16_t allowDeals) {
  const bool startsTomorrow = CountPeriodsStartingAfter(DayOfSeason) > 0;
  const bool inForce = CountPeriodsInForce(DayOfSeason) > 0;
  BuildClubProcessingList();

  ProgressWords_Reset();
  // Whether each club takes its turn today, decided once per club: it
  // depends on the club and the day alone.
  bool turn[NUM_CLUBS];
  for (int16_t club = 0; club < NUM_CLUBS; ++club) turn[club] = TakesTransferTurn(club, mode, startsTomorrow);
  const auto takesTurn = [&turn](int16_t club) { return club >= 0 && club < NUM_CLUBS && turn[club]; };
  int16_t total = 0;
  for (int16_t club : ClubProcessingList)
    if (takesTurn(club)) ++total;
  ProgressWords.step = 0;
  ProgressWords.total = total;

  for (int16_t club : ClubProcessingList) {
    if (!takesTurn(club)) continue;
    // The step advances before the division check, so clubs skipped there still count toward
    // total.
    ++ProgressWords.step;
    Poll();
    if (Club_GetDivision(club) >= NUM_DIVISIONS) continue;
    if (Club_GetCountry(club) != GameCountry) {
      ComputerSquadUpkeep(club, mode == DAILY_MODE ? 1 : 0);
      continue;
    }
    GameCountryClubTurn(club, mode, allowDeals, inForce);
  }
  ProgressWords_Reset();
}

void TransferDay_Reset() {
  for (int16_t& club : ClubProcessingList) club = -1;
}
REGISTER_RESET(RESET_CLUBSIM, TransferDay_Reset);
