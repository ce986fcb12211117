/*
 * Turns a player's stats, position, age, club, bids and morale into a market value and an asking
 * price, and gives clubs a spending budget and a wage ceiling. Both prices start from SkillCore
 * and pass through AgeDivisionAndBids, the position share and the morale factor. A price below the
 * division minimum becomes 0, and the result goes through ToMoney and RoundMoneyDown. The tables
 * are indexed by clamped stored position, clamped value age, money country and money division.
 * Budget and wage ceiling read the shared squad list, which EnsureSquadListOf rebuilds when it
 * holds another club.
 */
#include "clubsim/valuation.h"

#include <algorithm>
#include <cstdint>

#include "clubsim/clubsvc.h"
#include "clubsim/squad.h"
#include "world/squadlist.h"
#include "world/seasonstate.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs_finance.h"
#include "world/lists.h"
#include "world/players.h"
#include "world/playerstats.h"

// clang-format off
const int8_t PositionSkillWeights[NUM_STORED_POSITIONS][11] = {
    {55,  0,  0,  0, 10,  0, 35,  0,  0,  0, 20},
    { 0, 65, 25,  0,  0,  0, 10,  0, 10,  5, 15},
    { 0, 65,  5,  0, 25,  0,  0,  0,  5, 10, 10},
    { 0, 45, 25,  0,  0, 10, 10,  0, 10,  0, 10},
    { 0, 60, 25,  0, 15,  0,  0,  0,  0, 10, 10},
    { 0, 35, 50, 10,  0,  0,  0,  5,  0, 15, 10},
    { 0, 40, 45,  0,  0,  0,  0,  0,  0, 25, 10},
    { 0, 10, 70, 10,  0,  0,  0, 10,  0,  5, 15},
    { 0, 10, 40, 35,  0,  0,  0,  0, 15,  5, 15},
    { 0,  0, 35, 20,  0, 15, 10,  0, 30,  0, 10},
    { 0,  0, 20, 50, 15,  0,  0,  0,  5, 25,  5},
    { 0,  0,  0, 60, 20,  0,  0,  0, 20, 20,  0},
    { 0,  0,  0, 70,  0,  0,  0,  0, 30, 15,  5},
};

namespace {
// The age rows: full value up to a knee, then falling to nothing.
#define AGE_KEEPER    100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, \
                       90,  80,  65,  45,  15,   0
#define AGE_DEFENDER  100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, \
                       95,  90,  85,  80,  75,  50,  30,  10,   0,   0,   0,   0,   0
#define AGE_STEADY    100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, \
                       98,  95,  90,  85,  80,  75,  50,  30,  10,   0,   0,   0,   0
#define AGE_EARLY     100, 100, 100, 100, 100, 100, 100, 100, 100, 100, \
                       98,  95,  90,  85,  80,  75,  50,  30,  10,   0,   0,   0,   0,   0
#define AGE_LATE      100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, \
                       90,  80,  65,  50,  35,  25,  15,  10,   5,   0,   0,   0
}  // namespace

// One age row per stored position, indexed by ValueAge's clamped age. AgeDivisionAndBids applies
// each entry three times, so a keeper at index 19 (80) keeps 0.8³, 51.2 percent.
const int16_t AgeValueTable[NUM_STORED_POSITIONS][NUM_VALUE_AGES] = {
    {AGE_KEEPER},   {AGE_DEFENDER}, {AGE_STEADY}, {AGE_DEFENDER}, {AGE_STEADY}, {AGE_STEADY}, {AGE_EARLY},
    {AGE_EARLY},    {AGE_STEADY},   {AGE_LATE},   {AGE_STEADY},   {AGE_EARLY},  {AGE_STEADY},
};
#undef AGE_KEEPER
#undef AGE_DEFENDER
#undef AGE_STEADY
#undef AGE_EARLY
#undef AGE_LATE

// The position share of both prices: stored position 0 keeps 40 percent, position 11 keeps all.
const int16_t PositionValuePercent[NUM_STORED_POSITIONS] = {40, 60, 55, 60, 50, 70, 60, 75, 70, 65, 70, 100, 95};

// The share a world club's division keeps. Country() sends an out-of-range game country to row 0,
// and MoneyDivision clamps the division.
const int16_t DivisionValuePercent[NUM_MONEY_COUNTRIES][NUM_MONEY_DIVISIONS] = {
    {100, 85, 50, 25,  5,  5}, {100, 85, 50, 25,  5,  5}, {100, 85, 50, 50,  5,  5},
    {100, 85, 50, 50, 50, 50}, {100, 85, 50, 25,  5,  5}, {100, 85, 50, 25,  5,  5},
    {100, 85, 50, 25, 25,  5}, {100, 85, 50, 25,  5,  5}, {100, 85, 50, 25,  5,  5},
};

// A price below its club's division minimum becomes 0, not the minimum.
const int32_t DivisionMinimumValue[NUM_MONEY_COUNTRIES][NUM_MONEY_DIVISIONS] = {
    {50000, 25000, 10000,  5000,  1000,   100}, {50000, 25000, 10000,  5000,  1000,   100},
    {50000, 25000, 10000, 10000,  1000,   100}, {50000, 25000, 10000, 10000, 10000, 10000},
    {50000, 25000, 10000,  5000,  1000,   100}, {50000, 25000, 10000,  5000,  1000,   100},
    {50000, 25000, 10000,  5000,  5000,   100}, {50000, 25000, 10000,  5000,  1000,   100},
    {50000, 25000, 10000,  5000,  1000,   100},
};

const int16_t DivisionWageScale[NUM_MONEY_COUNTRIES][NUM_MONEY_DIVISIONS] = {
    {800, 380, 190,  70,  25,  25}, {800, 380, 190,  70,  25,  25}, {800, 380, 190, 190,  25,  25},
    {800, 380, 190, 190, 190, 190}, {800, 380, 190,  70,  25,  25}, {800, 380, 190,  70,  25,  25},
    {800, 380, 190,  70,  70,  25}, {800, 380, 190,  70,  25,  25}, {800, 380, 190,  70,  25,  25},
};
// clang-format on

namespace {

// The ability or physical stat each weight column 0-8 squares.
constexpr int kColumnStat[9] = {0, 2, 3, 4, 1, 5, 9, 13, 8};
// Columns in the order their terms are added; column 7 comes after the
// always-counted stat 11.
constexpr int kCoreOrder[8] = {0, 1, 2, 3, 4, 5, 6, 8};
// Stat 11 at weight 20 is added for every position, whatever its weight row holds.
constexpr int kAlwaysStat = 11;
constexpr int32_t kAlwaysWeight = 20;
constexpr int kAlwaysAfterColumn = 7;

constexpr int kYoungAge = 7;  // below this stored age a price reads the stats he will have
// A reserve-pool player is priced as if 24 contract months remain.
constexpr int kReserveMonths = 24;
constexpr int kMaxPriceMonths = 24;
constexpr int32_t kMaxWage = 50000;

int Country() { return GameCountry >= 0 && GameCountry < NUM_MONEY_COUNTRIES ? GameCountry : 0; }

int ValueAge(int storedAge) { return std::clamp(storedAge, 0, NUM_VALUE_AGES - 1); }

int StoredPosition(int16_t player) {
  return std::clamp<int>(Player_GetStoredPosition(player), 0, NUM_STORED_POSITIONS - 1);
}

// A stat of the player: as he is, or (potential > 0) as he will be after that
// many more years.
int32_t Stat(int16_t player, int stat, int potential) {
  // Stats 0-7 are abilities; the rest are physical stats.
  if (stat <= 7)
    return potential > 0 ? Player_GetAbilityPotential(player, stat, potential) : Player_GetAbilityStat(player, stat);
  return potential > 0 ? Player_GetPhysicalPotential(player, stat, potential) : Player_GetPhysicalStat(player, stat);
}

// The skill core every valuation starts from.
double SkillCore(int16_t player, int position, int potential) {
  // SkillCore reads only weight columns 0-8 of the row.
  const int8_t* w = PositionSkillWeights[position];
  double s = 0;
  // The player's fields read once for all his stats (present ones through
  // the kept stats); a player out of range goes to the getters, which stop
  // the program with their message.
  const bool known = player >= 0 && player < PlayerTotalCount;
  PlayerStatFields f{};
  PlayerStatCacheEntry* kept = nullptr;
  if (known) {
    Player_ReadStatFields(player, &f);
    if (potential <= 0) kept = PlayerStat_CacheEntry(player, f);
  }
  auto term = [&](int stat, int32_t weight) {
    int32_t v;
    if (!known || stat < 0 || stat >= PLAYER_STATS_KEPT) v = Stat(player, stat, potential);
    else if (potential > 0) v = PlayerStat_PotentialFromFields(f, stat, potential);
    else v = PlayerStat_Present(kept, f, stat);
    s += static_cast<double>(v * v * weight);
  };
  for (int column : kCoreOrder)
    if (w[column] != 0) term(kColumnStat[column], w[column]);
  term(kAlwaysStat, kAlwaysWeight);
  if (w[kAlwaysAfterColumn] != 0) term(kColumnStat[kAlwaysAfterColumn], w[kAlwaysAfterColumn]);
  // The sum is scaled, squared and squared again, so the result grows as the eighth power of the
  // stats. A keeper with every stat at 10 sums 12000, giving 60, then 0.4, then 0.16. With every
  // stat at 20 he sums 48000 and ends at 40.96, 256 times as much.
  s = s * 0.005;
  s = s * s * (1.0 / 9000.0);
  return s * s;
}

// Steps shared by the market value and the asking price: the age factor,
// the division's share at a world club, the age factor twice more and the
// bids made for him.
double AgeDivisionAndBids(double s, int16_t player, int position, int age, int16_t club) {
  const double ageFactor = AgeValueTable[position][age];
  s = s * ageFactor * 0.01;
  if (IsWorldClub(club)) s = s * DivisionValuePercent[Country()][MoneyDivision(club)] * 0.01;
  s = s * ageFactor * 0.01 * ageFactor * 0.01;
  // Each bid adds a quarter of a percent: no bids leave s unchanged, 40 bids multiply it by 1.1.
  return s * (10.0 * Player_GetBidCount(player) + 4000) * 0.00025;
}

// Morale 60 leaves s unchanged; morale 0 halves it.
double MoraleFactor(double s, int16_t player) { return s * (Player_GetMorale(player) + 60) * (1.0 / 120.0); }

bool BelowDivisionMinimum(double s, int16_t club) {
  return IsWorldClub(club) && s < DivisionMinimumValue[Country()][MoneyDivision(club)];
}

// Towards zero into a money word: what a word cannot hold is its largest
// (or smallest) value.
int32_t ToMoney(double s) {
  // NaN fails the comparison and is not below 0, so it becomes 0; INT32_MIN and below become
  // INT32_MIN.
  if (!(s > INT32_MIN)) return s < 0 ? INT32_MIN : 0;  // also NaN
  if (s >= INT32_MAX) return INT32_MAX;
  // The cast drops the fraction toward zero: 1999.9 becomes 1999, which RoundMoneyDown then turns
  // into 1900.
  return static_cast<int32_t>(s);
}

}  // namespace

void EnsureSquadListOf(int16_t club) {
  // The list is rebuilt only when it holds another club, so a list already built for this club is
  // used as it stands.
  if (SquadListClub != club) BuildClubSquadList(club);
}

int16_t PlayerLoanOwner(int16_t player) {
  if (player < 0 || !Player_GetOnLoan(player)) return -1;
  for (int16_t slot = 0; slot < NUM_LOANS; ++slot) {
    // The first loan slot holding the player decides; a lender that is not a world club reads as
    // none.
    if (Loan_GetPlayerNo(slot) != player) continue;
    const int16_t lender = Loan_GetLoanClub(slot);
    return IsWorldClub(lender) ? lender : int16_t{-1};
  }
  return -1;
}

int16_t PlayerOwningClub(int16_t player) {
  const int16_t owner = PlayerLoanOwner(player);
  return owner >= 0 ? owner : Player_GetClub(player);
}

int MoneyDivision(int16_t club) {
  return std::clamp<int>(Club_GetDivision(club), 0, NUM_MONEY_DIVISIONS - 1);
}

int32_t ValuePlayer(int16_t player) {
  const int position = StoredPosition(player);
  const int age = ValueAge(Player_GetAge(player));
  const int16_t club = Player_GetClub(player);

  double s = SkillCore(player, position, 0);
  s = AgeDivisionAndBids(s, player, position, age, club);
  s = s * PositionValuePercent[position] * 0.01;
  s = MoraleFactor(s, player);
  if (BelowDivisionMinimum(s, club)) s = 0;
  const int32_t apps = Player_GetCareerApps(player);
  // Home-country world club players with fewer than 50 career appearances lose value in
  // proportion: 10 appearances keep 20 percent, none keeps nothing.
  if (IsWorldClub(club) && Club_GetCountry(club) == GameCountry && apps < 50) s = s * apps * 0.02;
  return RoundMoneyDown(ToMoney(s));
}

int32_t GetPlayerValue(int16_t player) {
  const int16_t club = Player_GetClub(player);
  // Clubs at or above NUM_CLUBS are worth nothing here, except the reserve pool.
  if (club >= NUM_CLUBS && club != PLAYER_CLUB_RESERVE_POOL) return 0;
  return ValuePlayer(player);
}

int32_t GetPlayerAskingPrice(int16_t player) {
  const int16_t club = Player_GetClub(player);
  int32_t months = 0;
  if (IsWorldClub(club)) {
    months = Player_GetContract(player);
    // Months beyond 12 count at the manager's stat 16 over 200. Thirty months with stat 100 give
    // 18*100/200+12 = 21, and 24 is the cap.
    if (months > 12) months = (months - 12) * Player_GetPersonalityStat(GetClubManager(club), 16) / 200 + 12;
    months = std::min(months, kMaxPriceMonths);
  } else if (club == PLAYER_CLUB_RESERVE_POOL) {
    months = kReserveMonths;
  }

  const int position = StoredPosition(player);
  const int storedAge = Player_GetAge(player);
  const bool young = storedAge < kYoungAge;
  // A player below stored age 7 is priced at age index 7, using the stats he will have in 7 minus
  // his age years: age 4 reads his stats 3 years on.
  const int age = young ? kYoungAge : ValueAge(storedAge);

  double s = SkillCore(player, position, young ? kYoungAge - storedAge : 0);
  s = AgeDivisionAndBids(s, player, position, age, club);
  // Contract length and sale status count only when he is not transfer listed. Six months halve s,
  // the sale flag doubles it, and a foreign world club scales it by its database reputation over
  // 20.
  if (!Player_GetTxList(player)) {
    s = s * months * (1.0 / 12.0);
    if (Player_GetSaleStatus(player))
      s = s * 2.0;
    else if (IsWorldClub(club) && Club_GetCountry(club) != GameCountry)
      s = s * DbClub_GetReputation(Club_GetDbId(club)) * 0.05;
  }
  s = s * PositionValuePercent[position] * 0.01;
  const int16_t shirt = Player_GetShirt(player);
  // Young players sit at index 7 and so never take this 40 percent cut for being outside shirts
  // 1-11.
  if (IsWorldClub(club) && Club_GetCountry(club) == GameCountry && (shirt == 0 || shirt > 11) && age > kYoungAge)
    s = s * 60.0 * 0.01;
  s = MoraleFactor(s, player);
  if (BelowDivisionMinimum(s, club)) s = 0;
  const int32_t marketPrice = Player_GetManPrice(player);
  // A set market price (any value but -1) replaces everything above but still goes through
  // rounding.
  if (marketPrice != -1) s = marketPrice;
  return RoundMoneyDown(ToMoney(s));
}

int32_t GetClubSpendingBudget(int16_t club) {
  if (!IsWorldClub(club)) return 0;
  // A club outside the game country gets 750,000 per reputation point plus 100,000, whatever its
  // balance.
  if (Club_GetCountry(club) != GameCountry) return ClampMoney(int64_t{Club_GetRep(club)} * 750000 + 100000);
  EnsureSquadListOf(club);
  int64_t left = Club_GetBalance(club);
  for (int i = 0; i < SquadListLength && i < SQUAD_LIST_SIZE; ++i) {
    const int16_t p = SquadList[i];
    if (p < 0 || Player_GetClub(p) != club || Player_GetOnLoan(p)) continue;
    // Each owned, not-loaned player reserves 125 times his wage. A balance of 1,000,000 with two
    // players on 1000 leaves 750,000, and 75 percent of that, 562,500, is the budget.
    left -= int64_t{125} * Player_GetWage(p);
  }
  if (left < 0) left = 0;
  return ClampMoney(left / 100 * 75);
}

int32_t CalcClubMaxWage(int16_t club) {
  if (!IsWorldClub(club)) return 0;
  if (Club_GetCountry(club) != GameCountry) return static_cast<int32_t>(std::min<int64_t>(int64_t{Club_GetRep(club)} * 1000, kMaxWage));
  EnsureSquadListOf(club);
  int64_t total = 0;
  int64_t counted = 0;
  for (int i = 0; i < SquadListLength && i < SQUAD_LIST_SIZE; ++i) {
    const int16_t p = SquadList[i];
    if (p < 0 || Player_GetPosition(p) == POSITION_MANAGER) continue;
    total += int64_t{25} * Player_GetWage(p);
    ++counted;
  }
  const int64_t average = counted > 0 ? 10 * total / counted : 0;
  const int64_t third = Club_GetBalance(club) / 3;
  // Four players on 100 give total 10,000 and average 25,000. With balance 300,000 the third is
  // 100,000, so x is 9,000, and the max below lifts it to 25,000.
  int64_t x = average >= third ? average : (third - total) / 10;
  x = std::max(x, average);
  return static_cast<int32_t>(std::min<int64_t>(x, kMaxWage));
}

int32_t RoundDownTo25(int32_t x) { return x / 25 * 25; }
int32_t RoundDownTo100(int32_t x) { return x / 100 * 100; }
int32_t RoundToThousandsMin1000(int32_t x) { return std::max(x, int32_t{1000}) / 1000 * 1000; }

int32_t RoundMoneyDown(int32_t x) {
  // Prices below 1000 become none; above that the rounding unit grows with size, so 123,456
  // becomes 120,000 and 5,678,901 becomes 5,600,000.
  if (x < 1000) return 0;
  int32_t unit = 1000000;
  if (x < 10000)
    unit = 100;
  else if (x < 100000)
    unit = 1000;
  else if (x < 1000000)
    unit = 10000;
  else if (x < 10000000)
    unit = 100000;
  return x - x % unit;
}
