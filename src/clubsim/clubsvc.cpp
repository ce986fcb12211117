/*
 * Holds the club simulation's services for the world database: ground layout, database club
 * reputation and country, wage demands, contract clauses and invented player figures.
 * SetSourceClubRecords must run before InitClubStands, because InitClubStands reads each club's
 * capacity through the stored pointer and treats an unloaded record as an empty ground.
 * DbClubReputation is filled through DbClub_Set, and GetPlayerWageDemand reads it back for
 * reserve-pool players. ClubServices_Reset clears the record pointer and the reputation table
 * together.
 */
#include "clubsim/clubsvc.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "world/squadlist.h"
#include "engine/rand.h"
#include "engine/reset.h"
#include "platform/platform.h"
#include "world/seasonstate.h"
#include "world/clubs.h"
#include "world/players.h"
#include "world/playerstats.h"
#include "world/source_records.h"

// Two bytes per database club: reputation at offset 0 and country at offset 1, each 0-255.
uint8_t DbClubReputation[NUM_DB_CLUBS * DB_CLUB_INFO_SIZE];

namespace {

// The records belong to the caller. The count is 0 whenever the pointer is null, so InitClubStands
// never reads through a null pointer.
struct ClubServicesState {
  const uint8_t* sourceClubs = nullptr;
  int sourceClubCount = 0;
};
ClubServicesState gSvc;

// Stand styles 0-7: the seat limits of a side stand and of an end stand.
struct StandLimits {
  int32_t side;
  int32_t end;
};
constexpr int kBestStyle = 7;
constexpr StandLimits kStandLimits[kBestStyle + 1] = {{2000, 1000},   {4000, 2000},   {8000, 4000},
                                                      {10000, 6000},  {12000, 8000},  {16000, 10000},
                                                      {20000, 14000}, {29000, 20000}};
// The largest source ground is what four stands of the best style hold.
static_assert(MAX_SOURCE_CAPACITY == 2 * kStandLimits[kBestStyle].end + 2 * kStandLimits[kBestStyle].side);
// ... so the end stands' share below cannot overflow.
static_assert(MAX_SOURCE_CAPACITY <= INT32_MAX / 17);

// The wage scale of the first division, the same in every game country.
constexpr int32_t kTopDivisionWageScale = 800;
// Days of the first season before the market opens: 21, 35 in game country 2.
constexpr int16_t kMarketStartDay = 21;
constexpr int16_t kMarketStartDayCountry2 = 35;
// The share of a position's appearances that become goals, in percent (0-13).
constexpr int32_t kPositionGoalPercent[POSITION_MANAGER + 1] = {0, 5, 2, 8, 4, 9, 7, 11, 38, 24, 32, 40, 50, 0};

// Rounds down to whole thousands, with a floor of 1000: 2499 gives 2000 and 400 gives 1000.
int32_t AtLeast1000Thousands(int32_t seats) {
  if (seats < 1000) seats = 1000;
  return seats / 1000 * 1000;
}

}  // namespace

void SetSourceClubRecords(const uint8_t* records, int count) {
  gSvc.sourceClubs = records;
  gSvc.sourceClubCount = records != nullptr ? std::max(count, 0) : 0;
}

void InitClubStands(int16_t club, int16_t source) {
  int32_t total = 0;
  bool noDbClub = false;
  // A source out of range leaves total at 0. Every share then floors at 1000, every style stays 0,
  // and each stand gets 1 (thousand).
  if (source >= 0 && source < gSvc.sourceClubCount) {
    const SourceClub record =
        DecodeSourceClub(gSvc.sourceClubs + static_cast<std::ptrdiff_t>(source) * SOURCE_CLUB_RECORD_SIZE);
    // A figure from the file: a negative one would pick a style below 0, a
    // huge one overflow the shares.
    total = std::clamp(record.capacity, int32_t{0}, MAX_SOURCE_CAPACITY);
    noDbClub = record.dbNumber == 0;
  }

  // The first and second stands are the ends, the third and fourth the sides.
  const int32_t start = std::min(total / 10000, int32_t{kBestStyle});
  int32_t end = AtLeast1000Thousands(total * 17 / 100);
  int32_t third = AtLeast1000Thousands((total - 2 * end) / 2);
  int32_t fourth = AtLeast1000Thousands(total - (third + 2 * end));

  int32_t endStyle = start, thirdStyle = start, fourthStyle = start;
  // A style climbs at most one step. A share still above that style's limit is cut to the limit by
  // seats. In the example the ends stay at style 5 (8000 < 10000), and the sides move to style 6
  // with 17 thousand seats each.
  if (kStandLimits[endStyle].end < end && endStyle < kBestStyle) ++endStyle;
  if (kStandLimits[thirdStyle].side < third && thirdStyle < kBestStyle) ++thirdStyle;
  if (kStandLimits[fourthStyle].side < fourth && fourthStyle < kBestStyle) ++fourthStyle;
  // A record whose database number is 0 gets style 2 or better on every stand.
  if (noDbClub) {
    if (endStyle < 2) endStyle = 2;
    if (thirdStyle < 2) thirdStyle = 2;
    if (fourthStyle < 2) fourthStyle = 2;
  }

  // Capacities are stored in thousands: the smaller of the limit and the share, divided by 1000.
  auto seats = [](int32_t limit, int32_t share) { return (limit < share ? limit : share) / 1000; };
  Club_SetStand1Style(club, endStyle);
  Club_SetStand2Style(club, endStyle);
  Club_SetStand3Style(club, thirdStyle);
  Club_SetStand4Style(club, fourthStyle);
  Club_SetStand1Capacity(club, seats(kStandLimits[endStyle].end, end));
  Club_SetStand2Capacity(club, seats(kStandLimits[endStyle].end, end));
  Club_SetStand3Capacity(club, seats(kStandLimits[thirdStyle].side, third));
  Club_SetStand4Capacity(club, seats(kStandLimits[fourthStyle].side, fourth));
}

int16_t DbClub_GetReputation(int dbClub) {
  if (dbClub < 0 || dbClub >= NUM_DB_CLUBS) return 0;
  return DbClubReputation[dbClub * DB_CLUB_INFO_SIZE];
}

int16_t DbClub_GetCountry(int dbClub) {
  if (dbClub < 0 || dbClub >= NUM_DB_CLUBS) return 0;
  return DbClubReputation[dbClub * DB_CLUB_INFO_SIZE + 1];
}

void DbClub_Set(int dbClub, int32_t reputation, int32_t country) {
  if (dbClub < 0 || dbClub >= NUM_DB_CLUBS) return;
  // Only the low byte is kept, so a reputation of 300 is stored as 44.
  DbClubReputation[dbClub * DB_CLUB_INFO_SIZE] = static_cast<uint8_t>(reputation);
  DbClubReputation[dbClub * DB_CLUB_INFO_SIZE + 1] = static_cast<uint8_t>(country);
}

int32_t GetPlayerWageDemand(int16_t player, int16_t club) {
  const bool reservePool = club == PLAYER_CLUB_RESERVE_POOL;
  if (club < 0 || (club >= NUM_CLUBS && !reservePool)) return 0;
  const int32_t q = Player_GetAbilityCurve(player);
  const int32_t age = Player_GetAge(player);
  // Example: curve 250 and reputation 10 give base 250*9 + 400 = 2650, and wage 2650*8 = 21200.
  const int32_t square = q * q / 250;
  int32_t base = square * square / 250 * 9 + Player_GetReputation(player) * 40;
  if (reservePool) base += age * 312;
  int32_t wage = base * kTopDivisionWageScale / 100;
  if (!reservePool) {
    // At age 23 the divisor is 10*10 + 110 = 210, so 21200 becomes 10095. An age of 13 or less is
    // not reduced.
    if (age > 13) wage = wage * 100 / ((age - 13) * (age - 13) + 110);
    return std::max(wage, int32_t{50});
  }
  wage = std::max(wage, int32_t{50});
  // The floor of 50 comes before this scaling, so a reserve slot whose reputation is 0 still gives
  // 0.
  return wage * DbClub_GetReputation(Player_GetReserveSlot(player)) / 63;
}

int16_t MarketStartDay() {
  return GameCountry == 2 ? kMarketStartDayCountry2 : kMarketStartDay;
}

namespace {

int16_t DecideClause(int16_t player, int16_t club) {
  if (club < 0 || club >= NUM_CLUBS) return 0;
  const bool marketOpen = SeasonCounter > 0 || DayOfSeason >= MarketStartDay();
  const bool shortSquad = marketOpen && getsquadsize(club) < 16;
  // A contract value of 12 gives a 1 in 13 chance, and 4 gives 1 in 5. A player at another club
  // counts as run 0.
  int32_t run = 12 - Player_GetContract(player);
  if (Player_GetClub(player) != club || run < 0) run = 0;
  // The draw is taken even when shortSquad already decides the answer, so every call past the club
  // check uses exactly one number.
  const bool drawn = GameRandom() % (13 - run) == 0;
  return drawn || shortSquad ? 1 : 0;
}

}  // namespace

int16_t DecideRRClause(int16_t player, int16_t club) { return DecideClause(player, club); }
int16_t DecideBRClause(int16_t player, int16_t club) { return DecideClause(player, club); }

void EstimatePlayerStats(int16_t player) {
  const int32_t age = Player_GetAge(player);
  const int32_t curve = Player_GetAbilityCurve(player);
  int16_t position = Player_GetPosition(player);
  if (position < 0 || position > POSITION_MANAGER) position = 0;
  const int32_t goalPercent = kPositionGoalPercent[position];

  // Example: day 100, curve 250 and age 20 give 10 apps and 610 career apps. At 38 percent that is
  // 3 goals and 231 career goals, with performance max(83, 45) = 83.
  const int32_t apps = DayOfSeason / 10 * curve / 250;
  const int32_t careerApps = (apps + age * 30) * curve / 250;
  int32_t performance = std::max(curve / 3, int32_t{45});
  int32_t goals = apps * goalPercent / 100 * curve / 250;
  int32_t careerGoals = careerApps * goalPercent / 100 * curve / 250;
  int32_t dispoints = Player_GetPersonalityStat(player, 15) / 10 * apps / 50;
  // With no appearances, performance and the counts built from them are zeroed rather than left at
  // the floor of 45.
  if (apps == 0) goals = dispoints = performance = 0;
  if (careerApps == 0) careerGoals = performance = 0;

  Player_SetApps(player, apps);
  Player_SetCareerApps(player, careerApps);
  Player_SetPerf(player, performance);
  Player_SetGoals(player, goals);
  Player_SetCareerGoals(player, careerGoals);
  Player_SetTraining(player, age * 46800 / 100);
  Player_SetDispoints(player, dispoints);
  Player_SetExperience(player, careerApps / 8 + 2 * age);
}

void ClubServices_Reset() {
  gSvc = ClubServicesState{};
  std::memset(DbClubReputation, 0, sizeof DbClubReputation);
}
REGISTER_RESET(RESET_CLUBSIM, ClubServices_Reset);

int32_t ClubSim_DayCount() {
  // Each season counts as 366 days, so the clock only increases while DayOfSeason stays below 366.
  constexpr int32_t kDaysASeason = 366;
  return static_cast<int32_t>(SeasonCounter) * kDaysASeason + DayOfSeason;
}
