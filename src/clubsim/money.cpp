// The club money events.
#include "clubsim/money.h"

#include <algorithm>

#include "clubsim/boards.h"
#include "clubsim/simcounts.h"
#include "clubsim/squad.h"
#include "world/squadlist.h"
#include "clubsim/transferday.h"
#include "clubsim/valuation.h"
#include "engine/rand.h"
#include "engine/reset.h"
#include "world/seasonstate.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs_finance.h"
#include "world/players.h"
#include "world/textmess.h"

// Rows follow GameCountry and columns follow the division; PayClubSponsorship guards both ranges.
const int32_t SponsorshipBase[NUM_SPONSOR_COUNTRIES][NUM_MONEY_EVENT_DIVISIONS] = {
    {10000000, 4000000, 1000000, 500000, 200000, 100000},     // 0
    {10000000, 4000000, 1000000, 500000, 200000, 100000},     // 1
    {10000000, 4000000, 1000000, 1000000, 200000, 100000},    // 2
    {10000000, 4000000, 1000000, 1000000, 1000000, 1000000},  // 3
    {10000000, 4000000, 1000000, 500000, 200000, 100000},     // 4
    {10000000, 4000000, 1000000, 500000, 200000, 100000},     // 5
    {10000000, 4000000, 1000000, 500000, 500000, 100000},     // 6
    {10000000, 4000000, 1000000, 500000, 200000, 100000},     // 7
    {10000000, 4000000, 1000000, 500000, 200000, 100000},     // 8
};

// Each row is a division's ten possible sums, one drawn at random both for a windfall and for the
// levy.
const int32_t WindfallTable[NUM_MONEY_EVENT_DIVISIONS][WINDFALL_CHOICES] = {
    {10000000, 9000000, 8000000, 7000000, 6000000, 5000000, 4000000, 3000000, 2000000, 1000000},
    {5000000, 4500000, 4000000, 3500000, 3000000, 2500000, 2000000, 1500000, 1000000, 5000000},
    {2000000, 1750000, 1500000, 1250000, 1000000, 800000, 650000, 500000, 350000, 200000},
    {750000, 700000, 650000, 600000, 520000, 480000, 360000, 240000, 120000, 50000},
    {200000, 175000, 150000, 125000, 100000, 80000, 60000, 40000, 20000, 10000},
    {200000, 175000, 150000, 125000, 100000, 80000, 60000, 40000, 20000, 10000},
};

const int32_t DebtLimit[NUM_MONEY_EVENT_DIVISIONS] = {5000000, 2000000, 1000000, 500000, 50000, 50000};

// Running totals for the human-run club. They are clamped by AddTo and reset to 0 by Money_Reset.
int32_t HumanSponsorshipTotal = 0;
int32_t HumanWindfallTotal = 0;
int32_t HumanOutgoingsTotal = 0;

namespace {

// The base is divided by this before multiplying by the scores, e.g. 10,000,000 / 200 = 50,000 per
// score point.
constexpr int32_t SPONSOR_SCALE = 200;
// A rich club gives up 10 % and a random 0-14 % more of its balance.
constexpr int32_t SHARE_LEAST_PERCENT = 10;
constexpr int SHARE_EXTRA_PERCENTS = 15;

constexpr int NEWS_BAILED_OUT_SACKING = 8;
constexpr int NEWS_NEW_CHAIRMAN = 9;
constexpr int NEWS_SPONSORSHIP = 100;
constexpr int NEWS_FINANCES_CRITICAL = 137;
constexpr int NEWS_BOARD_STAKE_WITHDRAWN = 164;

// A league club of the game country (every one has a full record).
bool LeagueClub(int16_t club) { return Club_IsFullGameCountryLeagueClub(club); }

bool HumanRun(int16_t club) { return Club_GetControl(club) != 0; }

// Adds in 64 bits and then clamps, so a total near the int32 limit stays in range.
void AddTo(int32_t& total, int64_t amount) { total = ClampMoney(total + amount); }

// The club gains the amount from the pool (a negative amount: pays it). A
// payment of nothing is not made.
void FromPool(int16_t club, int32_t amount) {
  // Each real payment moves money both ways, so the club's gain is the pool's loss and the sum
  // stays the same.
  if (amount == 0) return;
  Club_AddToBalance(club, amount);
  Club_AddToBalance(PLAYER_CLUB_NONE, -amount);
}

void AddMiscIn(int16_t club, int64_t amount) { Club_SetMiscIn(club, ClampMoney(Club_GetMiscIn(club) + amount)); }
void AddMiscOut(int16_t club, int64_t amount) { Club_SetMiscOut(club, ClampMoney(Club_GetMiscOut(club) + amount)); }

// 10-24 % of the balance, by a roll.
int32_t RandomShare(int32_t balance) {
  // E.g. a roll of 5 gives 15 %, and a balance of 100,000,000 then yields 15,000,000.
  const int64_t percent = SHARE_LEAST_PERCENT + GameRandom() % SHARE_EXTRA_PERCENTS;
  return ClampMoney(int64_t{balance} * percent / 100);
}

void News(int kind, int16_t club, int16_t player, int32_t money) {
  SetNewsArgs(club, -1, player, -1, money, -1, -1, -1, -1);
  ShowNewsMessage(GetRandomNewsText(kind), 0, NEWS_SHOW_HUMAN_CLUB, club, -1);
}

// The pool tax's term in the bail-out: 100 % at the base tax, 5 % less per point above it.
int64_t PoolTaxPercent() { return 100 - 5 * (int64_t{MoneyRate2} - POOL_TAX_BASE); }

// The manager of a club in crisis is sacked: he leaves with the club's
// number in his wage field (so it will not have him back), unless he is a
// playing manager, and the club is run by the computer from now on.
void SackCrisisManager(int16_t club) {
  const int16_t manager = GetClubManager(club);
  if (manager != NO_MANAGER_PLAYER) {
    News(NEWS_BAILED_OUT_SACKING, club, manager, -1);
    // Only a pure manager gets the club number in his wage. A playing manager keeps his wage but
    // still leaves the club.
    if (Player_GetPosition(manager) == POSITION_MANAGER) Player_SetWage(manager, club);
    Player_SetClub(manager, PLAYER_CLUB_NONE);
    Player_SetCaretaker(manager, 0);
    Player_SetBossvane(manager, 0);
  }
  // Control is set to the computer even when the club had no manager.
  Club_SetControl(club, 0);
}

// Half the value of the club's listed players who have a wage.
int64_t HalfPaidSquadValue(int16_t club) {
  BuildClubSquadList(club);
  int64_t total = 0;
  // Capped at the list's storage size as well as its length; empty entries (-1) and unpaid players
  // add nothing.
  for (int i = 0; i < SquadListLength && i < SQUAD_LIST_SIZE; ++i) {
    const int16_t p = SquadList[i];
    if (p >= 0 && Player_GetWage(p) != 0) total += GetPlayerValue(p);
  }
  return total / 2;
}

}  // namespace

StepProbe SponsorshipStepProbe = nullptr;

void PayClubSponsorship() {
  // SponsorshipBase has rows only for countries 0-8, so any other game country gets no
  // sponsorship.
  if (GameCountry < 0 || GameCountry >= NUM_SPONSOR_COUNTRIES) return;
  for (int16_t club = 0; club < NUM_CLUBS; ++club) {
    if (!LeagueClub(club)) continue;
    // The global is set to each club's manager before its scores are asked, and stays at the last
    // club's manager afterwards.
    CurrentManager = GetClubManager(club);
    const int16_t division = Club_GetDivision(club);
    const int64_t scores =
        int64_t{AskStep<int16_t>(SponsorshipStepProbe, "CalcRepRankScore", [club] { return CalcRepRankScore(club); },
                                 {club})} +
        CalcClubSeasonFormScore(club) +
        AskStep<int16_t>(SponsorshipStepProbe, "CalcFinanceScore", [club] { return CalcFinanceScore(club); }, {club});
    // E.g. scores totalling 30 in a 10,000,000 division give 30 x 50,000 = 1,500,000, clamped to
    // the money range.
    const int32_t v = ClampMoney(scores * (SponsorshipBase[GameCountry][division] / SPONSOR_SCALE));
    Club_SetWeeksSponsorship(club, v);
    FromPool(club, v);
    if (!HumanRun(club)) continue;
    // The league position is 0-based, and the expected place is compared 1-based.
    const int16_t place = static_cast<int16_t>(LeagueTable[club].position + 1);
    const int16_t expected = Club_GetRepPlace(club);
    if (place <= expected) {
      AddTo(HumanSponsorshipTotal, v);
      News(NEWS_SPONSORSHIP, club, -1, v);
    } else if (CurrentManager != NO_MANAGER_PLAYER) {
      // E.g. eighth against an expected fifth costs 3 points. A club without a manager loses
      // nothing.
      Player_SetReputation(CurrentManager, Player_GetReputation(CurrentManager) - (place - expected));
    }
  }
}

void BoardResignationEvent() {
  BuildClubProcessingList();
  for (int16_t club : ClubProcessingList) {
    if (!LeagueClub(club) || HumanRun(club)) continue;
    const int32_t balance = Club_GetBalance(club);
    if (balance <= BOARD_STAKE_BALANCE) continue;
    // Each club rolls its own 10-24 % share.
    const int32_t stake = RandomShare(balance);
    FromPool(club, -stake);
    News(NEWS_BOARD_STAKE_WITHDRAWN, club, -1, stake);
  }
}

void NewChairmanWindfallEvent() {
  // The draw below ends only when a league club exists.
  bool anyLeagueClub = false;
  // Without a league club the do-while below would never end, so the draw and windfall are
  // skipped, but the levy pass still runs.
  for (int16_t club = 0; club < NUM_CLUBS && !anyLeagueClub; ++club) anyLeagueClub = LeagueClub(club);
  if (anyLeagueClub) {
    int16_t club;
    do club = static_cast<int16_t>(GameRandom() % NUM_CLUBS);
    while (!LeagueClub(club));
    const int32_t w = WindfallTable[Club_GetDivision(club)][GameRandom() % WINDFALL_CHOICES];
    FromPool(club, w);
    AddMiscIn(club, w);
    if (HumanRun(club)) AddTo(HumanWindfallTotal, w);
    ++ClubSimCount.windfalls;
    News(NEWS_NEW_CHAIRMAN, club, -1, -1);
  }

  // E.g. a MoneyRate2 of 17 lowers the threshold by 2 x 500,000 to 61,000,000. A tax below the
  // base raises it.
  const int64_t threshold = BOARD_STAKE_BALANCE - (int64_t{MoneyRate2} - POOL_TAX_BASE) * LEVY_STEP_PER_TAX_POINT;
  for (int16_t club = 0; club < NUM_CLUBS; ++club) {
    if (!LeagueClub(club) || HumanRun(club) || Club_GetBalance(club) <= threshold) continue;
    const int32_t levy = WindfallTable[Club_GetDivision(club)][GameRandom() % WINDFALL_CHOICES];
    FromPool(club, -levy);
    AddMiscOut(club, levy);
  }
}

void ApplyClubInterestAndDebt() {
  for (int16_t club = 0; club < NUM_CLUBS; ++club) {
    if (!LeagueClub(club)) continue;
    const int16_t division = Club_GetDivision(club);
    if (Club_GetBalance(club) < 0) {
      // E.g. a balance of -1,000,000 at an InterestRate of 5 pays 50,000 more into the pool.
      const int64_t interest = -int64_t{Club_GetBalance(club)} * InterestRate / 100;
      FromPool(club, -ClampMoney(interest));
      if (Club_GetBalance(club) < 0 && HumanRun(club)) News(NEWS_FINANCES_CRITICAL, club, -1, -1);
    }
    // Compared after the interest, so that week's interest can push a club over its limit.
    if (Club_GetBalance(club) < -DebtLimit[division]) {
      const int64_t debt = -int64_t{Club_GetBalance(club)};
      // A club whose paid players cover half its debt is left to sell them; only a poorer one is
      // bailed out.
      if (HalfPaidSquadValue(club) < debt) {
        // E.g. a debt of 6,000,000 at 90 % gives 10,800,000, taking the balance to 4,800,000.
        const int32_t rescue = ClampMoney(debt * 2 * PoolTaxPercent() / 100);
        FromPool(club, rescue);
        AddMiscIn(club, rescue);
        ++ClubSimCount.bailouts;
        SackCrisisManager(club);
      }
    }
    // Read again after any interest or bail-out, so a club only crosses the rich limit on its
    // updated balance.
    const int32_t balance = Club_GetBalance(club);
    if (balance > RICH_CLUB_BALANCE) {
      const int32_t levy = RandomShare(balance);
      FromPool(club, -levy);
      if (HumanRun(club)) AddTo(HumanOutgoingsTotal, levy);
    }
  }
}

void Money_Reset() {
  HumanSponsorshipTotal = 0;
  HumanWindfallTotal = 0;
  HumanOutgoingsTotal = 0;
  SponsorshipStepProbe = nullptr;
}
// Registered with the club simulation's reset, alongside the contract probe's.
REGISTER_RESET(RESET_CLUBSIM, Money_Reset);
