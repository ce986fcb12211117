// Making a new world from the source database.
#include "season/worldgen.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "clubsim/clubsvc.h"
#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/poll.h"
#include "engine/rand.h"
#include "engine/rand_runs.h"
#include "engine/reset.h"
#include "season/newgame.h"
#include "world/seasonstate.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/lists.h"
#include "world/nationality.h"
#include "world/physique.h"
#include "world/players.h"
#include "world/playerstats.h"
#include "world/source_records.h"
#include "world/static_country.h"

// Club numbers in seeding order, filled by BuildCupSeedingList and reordered by the two sorts
// below; -1 marks entries past the end of the country's table, and WorldGen_Reset sets every entry
// to -1.
int16_t CupSeedingList[CUP_SEEDING_ENTRIES];
// One bit per player number (bit p % 8 of byte p / 8), set by BuildNameBitSets and read through
// NameBitSet_Get.
uint8_t NameBitSetG[NAME_BIT_SET_SIZE];
uint8_t NameBitSetD[NAME_BIT_SET_SIZE];

namespace {

// Set to 0 by CreateWorldPlayers before any player is made and by WorldGen_Reset; each
// AssignPlayerPersonality call moves it on, so players take templates in turn.
struct WorldGenState {
  int personalityCursor;  // the next personality template to offer
};
WorldGenState gGen;

// The template tables are put in order as by this many passes of swapping
// neighbours out of order: enough for a complete sort, which keeps equal keys
// in their order, so a stable sort gives the same table.
constexpr int kSortPasses = NUM_STAT_CODES;

// The order 0 .. count - 1 of rows by ascending key, equal keys in their order.
template <int kCount, typename Key>
std::array<int16_t, kCount> WorldGenRowOrder(const Key* key) {
  // Indices rather than rows are sorted; order[i] names the row that goes i-th. For keys {5, 2, 5}
  // the order is {1, 0, 2}: the two 5s keep their first-to-last order.
  std::array<int16_t, kCount> order;
  for (int i = 0; i < kCount; ++i) order[i] = static_cast<int16_t>(i);
  std::stable_sort(order.begin(), order.end(), [key](int16_t a, int16_t b) { return key[a] < key[b]; });
  return order;
}

// Rows of `width` bytes rearranged into the given order.
template <int kCount>
void WorldGenReorderRows(uint8_t* rows, int width, const std::array<int16_t, kCount>& order) {
  // The rows are copied aside first because they are overwritten in place; reading from the block
  // being written would pick up rows already moved.
  std::vector<uint8_t> held(rows, rows + static_cast<size_t>(kCount) * width);
  for (int i = 0; i < kCount; ++i)
    std::memcpy(rows + static_cast<size_t>(i) * width, held.data() + static_cast<size_t>(order[i]) * width,
                static_cast<size_t>(width));
}
// These players are written before any from the source, so source players are numbered from 2 on.
constexpr int kBuiltInPlayers = 2;  // players 0 and 1
constexpr int kNewPlayerMorale = 60;
constexpr int kNewPlayerFitness = 50;
// The Club_GetCountry values whose clubs' players go into NameBitSetG and NameBitSetD; the
// database club kDbClubNotD stays out of D.
constexpr int kCountryG = 3;  // the clubs of name set G
constexpr int kCountryD = 5;  // the clubs of name set D ...
constexpr int kDbClubNotD = 1011;  // ... but for this one

// The identity code of a player who is not a club's manager: 20 equally likely entries.
constexpr int16_t kIdentityCode[20] = {2, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 1, 0, 0};

// The positions a general code is drawn from.
constexpr int16_t kAnyDefender[10] = {2, 2, 2, 2, 1, 1, 1, 4, 4, 3};
// Of the ten entries, position 5 is drawn three times in ten, 6, 8 and 9 twice each, and 7 once.
constexpr int16_t kAnyMidfielder[10] = {5, 5, 5, 6, 6, 8, 8, 9, 9, 7};
// Of the ten entries, position 11 is drawn five times in ten, 12 four times, and 10 once.
constexpr int16_t kAnyForward[10] = {11, 11, 11, 11, 11, 12, 12, 12, 12, 10};

// Career goals come from a share of the appearances: 1 in d, by position 0-13.
constexpr int32_t kGoalDivisor[POSITION_MANAGER + 1] = {2, 4, 5, 3, 5, 3, 3, 3, 2, 2, 1, 1, 1, 1};

// The weights of the ability-template bytes b0-b7 by which each position's
// list of templates is ordered.
constexpr int32_t kAbilityWeights[NUM_CURVE_POSITIONS][8] = {
    {100, 0, 0, 0, 0, 0, 0, 0},   // 0
    {0, 0, 70, 30, 0, 0, 0, 0},   // 1
    {0, 30, 70, 0, 0, 0, 0, 0},   // 2
    {0, 0, 55, 45, 0, 0, 0, 0},   // 3
    {0, 0, 60, 40, 0, 0, 0, 0},   // 4
    {0, 0, 30, 70, 0, 0, 0, 0},   // 5
    {0, 0, 40, 60, 0, 0, 0, 0},   // 6
    {0, 0, 0, 100, 0, 0, 0, 0},   // 7
    {0, 0, 0, 50, 40, 10, 0, 0},  // 8
    {0, 0, 0, 70, 0, 30, 0, 0},   // 9
    {0, 40, 0, 0, 60, 0, 0, 0},   // 10
    {0, 20, 0, 0, 80, 0, 0, 0},   // 11
    {0, 0, 0, 0, 90, 10, 0, 0},   // 12
};

// The ability curves of template j: per position, the curve of each of the
// eight ability columns. J is j, J2 j / 2, J34 j x 75 / 100; Rk is a fresh
// rand() % j divided by k.
enum CurveEntry : uint8_t { Z, J, J2, J34, R, R2, R4, R6, R8 };
// Rows are positions and columns are ability columns. Template 40 for position 4 gets column 2 =
// 40 (J), column 3 = 40 x 75 / 100 = 30 (J34), and column 4 = a fresh remainder of 40 divided by 4
// (R4).
constexpr CurveEntry kAbilityCurveTable[NUM_CURVE_POSITIONS][NUM_CURVE_COLUMNS] = {
    {J, R2, R8, R8, R8, R8, R8, R2},   // 0
    {Z, R2, J, J2, R2, R, R, J},       // 1
    {Z, J, J, R, R2, R8, R, R2},       // 2
    {Z, R4, J, J2, R2, J, R, J},       // 3
    {Z, J, J, J34, R4, R2, R, R},      // 4
    {Z, R4, J2, J, R, R2, R, R},       // 5
    {Z, R8, J34, J, R2, R8, R2, R2},   // 6
    {Z, R8, R4, J, R, R, J, J},        // 7
    {Z, R8, R4, J, J, J, R, J},        // 8
    {Z, R8, R2, J, J, J, R, J},        // 9
    {Z, J, R6, J, J, R8, R2, R},       // 10
    {Z, J, R8, R2, J, R, R2, R},       // 11
    {Z, R, R8, R4, J, J, R2, J},       // 12
};

// The template byte and curve column of a position's group: keepers,
// defenders, midfielders, forwards.
int GroupColumn(int position) {
  // The same number serves as the ability-template byte and the curve column: 0 for keepers, 2 for
  // defenders, 3 for midfielders and 4 for everyone past the last midfield code.
  if (position == 0) return 0;
  if (position <= SRC_POS_LAST_DEFENDER) return 2;
  if (position <= SRC_POS_LAST_MIDFIELDER) return 3;
  return 4;
}

// The table is flat int16 entries ordered by row, then column, then position. Row 1, column 2,
// position 3 sits at byte 2 x ((1 x NUM_CURVE_COLUMNS + 2) x NUM_CURVE_POSITIONS + 3).
int16_t CurveSelectionAt(int row, int column, int position) {
  return LoadI16(PlayerStatTables.curveSelection +
                 2 * ((row * NUM_CURVE_COLUMNS + column) * NUM_CURVE_POSITIONS + position));
}

// Both builders that call this index tables by GameCountry and read the source database, so a bad
// country or an unloaded database stops the program with FatalError before anything is written.
void CheckGameCountry(const char* function) {
  if (GameCountry < 0 || GameCountry >= NUM_GAME_COUNTRIES)
    FatalError("Error: %s(): game country %d is outside 0-%d\n", function, GameCountry, NUM_GAME_COUNTRIES - 1);
  if (!TotStats_Loaded()) FatalError("Error: %s(): no source database loaded\n", function);
}

// ---- the stat templates ----

void BuildPersonalityTemplates() {
  // Each template uses bytes 0 to 6; byte 3 is what AssignPlayerPersonality compares with its
  // limit.
  for (auto& t : PlayerStatTables.personalityTemplate)
    for (int b = 0; b < 7; ++b) {
      // A centred byte is 100 less one draw plus another, so draws of 30 and 80 give 150; the
      // range runs from 1 to 199 around 100.
      const bool centred = b == 0 || b == 1 || b == 4;
      int v;
      if (centred) {
        v = 100 - GameRandom() % 100;
        v += GameRandom() % 100;
      } else {
        // The other bytes spread evenly over 0 to 199.
        v = GameRandom() % 200;
      }
      t[b] = static_cast<uint8_t>(v);
    }
}

// spread() gives 50 less 0-24 plus 0-49, that is 26 to 99.
void BuildPhysicalTemplates() {
  auto spread = [] {
    int v = 50 - GameRandom() % 25;
    return v + GameRandom() % 50;
  };
  for (auto& t : PlayerStatTables.physicalTemplate) {
    int b0 = 50 + GameRandom() % 50;
    // Half the time byte 0 (50-99) drops by up to 39 more, so it ends between 11 and 99.
    if (GameRandom() % 2 == 0) b0 -= GameRandom() % 40;
    t[0] = static_cast<uint8_t>(b0);
    t[1] = static_cast<uint8_t>(spread());
    t[2] = static_cast<uint8_t>(spread());
    t[3] = static_cast<uint8_t>(100 - GameRandom() % 20);
    t[4] = static_cast<uint8_t>(100 - GameRandom() % 50);
    t[5] = static_cast<uint8_t>(spread());
    t[6] = static_cast<uint8_t>(spread());
  }
  // In ascending order of the first value.
  auto& table = PlayerStatTables.physicalTemplate;
  // The keys are copied into a plain int16 array because WorldGenRowOrder reads its keys through a
  // pointer.
  int16_t first[NUM_STAT_CODES];
  for (int i = 0; i < NUM_STAT_CODES; ++i) first[i] = table[i][0];
  // The rows must be contiguous for the whole table to be reordered as one block of bytes.
  static_assert(sizeof table == NUM_STAT_CODES * sizeof table[0]);
  WorldGenReorderRows<NUM_STAT_CODES>(&table[0][0], static_cast<int>(sizeof table[0]),
                                      WorldGenRowOrder<NUM_STAT_CODES>(first));
}

// Each 6-byte curve entry holds g - b, b and c.
void BuildCurveParameters() {
  int16_t growth[NUM_CURVES];
  for (int n = 0; n < NUM_CURVES; ++n) {
    int g, b;
    do {
      g = GameRandom() % 20 + 8;
      b = GameRandom() % g;
    } while (b < 3 || b > 18 || g - b < 4);
    // The 0-599 draw happens only when the first draw is not a multiple of 3, so the number of
    // draws per curve varies.
    const int c = GameRandom() % 3 == 0 ? 0 : GameRandom() % 600;
    uint8_t* entry = PlayerStatTables.curves + 6 * n;
    StoreI16(entry, static_cast<int16_t>(g - b));
    StoreI16(entry + 2, static_cast<int16_t>(b));
    StoreI16(entry + 4, static_cast<int16_t>(c));
  }
  // In ascending order of growth at 728 (two full years of training).
  for (int n = 0; n < NUM_CURVES; ++n) growth[n] = StatCurve_Growth(n, 728);
  WorldGenReorderRows<NUM_CURVES>(PlayerStatTables.curves, 6, WorldGenRowOrder<NUM_CURVES>(growth));
  // The window is served as often as while the sort took a pass at a time.
  for (int pass = 0; pass < kSortPasses; ++pass) Poll();
}

// Per position the 250 ability templates in ascending order of their
// weighted score for the position.
void SortAbilityStatsChoice() {
  // AbilityStatsChoice[position][i] ends up holding the template of rank i in ascending score. For
  // position 0 only b0 weighs, so templates are ordered by b0; for position 12 the score is 90 x
  // b4 + 10 x b5.
  for (int position = 0; position < NUM_CURVE_POSITIONS; ++position) {
    int32_t score[NUM_STAT_CODES];
    for (int n = 0; n < NUM_STAT_CODES; ++n) {
      score[n] = 0;
      for (int b = 0; b < 8; ++b) score[n] += kAbilityWeights[position][b] * PlayerStatTables.abilityTemplate[n][b];
    }
    const std::array<int16_t, NUM_STAT_CODES> order = WorldGenRowOrder<NUM_STAT_CODES>(score);
    std::copy(order.begin(), order.end(), AbilityStatsChoice[position]);
  }
}

void BuildAbilityTemplates() {
  for (auto& t : PlayerStatTables.abilityTemplate)
    for (auto& b : t) {
      // Each byte is 22 less 0-21 plus 0-21, so it lands between 1 and 43, centred near 22.
      int v = 22 - GameRandom() % 22;
      b = static_cast<uint8_t>(v + GameRandom() % 22);
    }
  // The order is computed from the templates just drawn, so it must come after them.
  SortAbilityStatsChoice();
}

void BuildAbilityCurves() {
  for (int j = 0; j < NUM_CURVE_ROWS; ++j) {
    const RollRemainder byJ(j > 0 ? static_cast<uint32_t>(j) : 1u);  // a row's draws, without a division
    for (int position = 0; position < NUM_CURVE_POSITIONS; ++position)
      for (int column = 0; column < NUM_CURVE_COLUMNS; ++column) {
        const CurveEntry e = kAbilityCurveTable[position][column];
        // Template 0 is all 0 (and draws nothing: there is no rand() % 0).
        const int r = e >= R && j > 0 ? static_cast<int>(byJ.Of(static_cast<uint32_t>(GameRandom()))) : 0;
        // For j = 40 and a remainder of 27: R gives 27, R2 13, R4 6, R6 4, R8 3, J2 20 and J34 30.
        int value = 0;
        switch (e) {
          case Z: value = 0; break;
          case J: value = j; break;
          case J2: value = j / 2; break;
          case J34: value = j * 75 / 100; break;
          case R: value = r; break;
          case R2: value = r / 2; break;
          case R4: value = r / 4; break;
          case R6: value = r / 6; break;
          case R8: value = r / 8; break;
        }
        // This is the layout that CurveSelectionAt reads back by row, column and position.
        CurveSelection_Set(j, column, position, static_cast<int16_t>(value));
      }
  }
}

// ---- the players ----

// Whether a source record makes a player in this game country; its
// nationality as the world takes it.
bool MakesPlayer(const SourcePlayer& p, int gameCountry, int16_t* nationality) {
  // A free agent or an unattached player counts only when his nationality is the game country; a
  // free agent with nationality 0 counts as 1 in game country 1. A club player counts when his
  // database club number is below NUM_DB_CLUBS. CreateWorldPlayers calls this in both its counting
  // pass and its making pass, so the two agree.
  int16_t n = p.nationality;
  if (p.dbClub == SRC_CLUB_FREE_AGENT && n == 0 && gameCountry == 1) n = 1;
  if (nationality) *nationality = n;
  if (p.dbClub == SRC_CLUB_FREE_AGENT || p.dbClub == SRC_CLUB_NONE) return n == gameCountry;
  return p.dbClub < NUM_DB_CLUBS;
}

// The letter code of an initial: A = 1 ... Z = 26, 0 for anything else.
int32_t InitialCode(char initial) {
  // 'b' becomes 'B', which is 66 - 64 = 2.
  if (initial >= 'a' && initial <= 'z') initial = static_cast<char>(initial - 'a' + 'A');
  return initial >= 'A' && initial <= 'Z' ? initial - 64 : 0;
}

// A player's record and identity before anything is written: all zero.
void ClearPlayer(int16_t player) {
  // Both counts follow the player being cleared, so making players 0, 1, 2 in turn grows the table
  // one player at a time.
  PlayerCount = static_cast<int16_t>(player + 1);
  PlayerTotalCount = static_cast<int16_t>(player + 1);
  std::memset(PlayerRecords[player].bytes, 0, sizeof PlayerRecords[player].bytes);
  Players_RecordsRewritten();
  std::memset(PlayerIdentities()[player].bytes, 0, sizeof PlayerIdentities()[player].bytes);
}

// This runs after ClearPlayer and before the caller's own fields: fitness starts at 50 and morale
// at 60, there is no sell-on clause, and no cup ties.
void CommonFields(int16_t player) {
  Player_SetBidCount(player, 0);
  Player_SetApps(player, 0);
  Player_SetGoals(player, 0);
  Player_SetFatigue(player, 0);
  Player_SetCaptain(player, 0);
  Player_SetDispoints(player, 0);
  Player_SetSuspension(player, 0);
  Player_SetInFlag(player, 0);
  Player_SetOnLoan(player, 0);
  Player_SetFitness(player, kNewPlayerFitness);
  Player_SetMorale(player, kNewPlayerMorale);
  Player_SetSellOnClause(player, -1);
  for (int cup = 0; cup < NUM_PLAYER_CUPS; ++cup) Player_SetCupTied(player, PLAYER_CLUB_NONE, cup);
}

// No market price: the price is kept only while the player has a wage, so a
// player without one is given a passing wage to take it.
void ClearMarketPrice(int16_t player) {
  // With wage 0: the wage is set to 1, the price to -1, then the wage goes back to 0. A nonzero
  // wage is left unchanged.
  const int16_t wage = Player_GetWage(player);
  if (wage == 0) Player_SetWage(player, 1);
  Player_SetManPrice(player, -1);
  if (wage == 0) Player_SetWage(player, 0);
}

// Players 0 and 1: managers without a club, for the human managers and for
// "no manager".
void CreateBuiltInPlayer(int16_t player) {
  ClearPlayer(player);
  // The surname field holds the player's own number, 0 or 1.
  Player_SetSurname(player, player);
  CommonFields(player);
  Player_SetReserveSlot(player, -1);
  Player_SetAge(player, 12);
  Player_SetWage(player, 1);
  Player_SetContract(player, 24);
  Player_SetClub(player, PLAYER_CLUB_NONE);
  Player_SetPosition(player, POSITION_MANAGER);
  // This is the value a built-in player is left with: a draw from 0 to POSITION_MANAGER - 1.
  Player_SetPosition(player, GameRandom() % POSITION_MANAGER);
  Player_SetNationality(player, GameCountry);
  // Only player 1 has the caretaker flag.
  Player_SetCaretaker(player, player == 1 ? 1 : 0);
  ClearMarketPrice(player);
}

// The result is clamped to 0-63.
int16_t ClampRep(int32_t value) { return static_cast<int16_t>(std::clamp(value, int32_t{0}, int32_t{63})); }

void CreatePlayer(int16_t player, int sourceIndex, const SourcePlayer& p, int16_t nationality) {
  ClearPlayer(player);
  // Quality squared over 80: a source value of 60 gives 3600 / 80 = 45, and 80 gives 80.
  const int16_t quality = SourceQuality(p.quality);

  int16_t club;
  if (p.dbClub == SRC_CLUB_FREE_AGENT) {
    club = PLAYER_CLUB_FREE_AGENT;
  } else if (p.dbClub == SRC_CLUB_NONE) {
    club = PLAYER_CLUB_NONE;
  } else {
    // A database club that is not among the world's clubs puts the player in the reserve pool.
    club = Club_FindByDbId(p.dbClub);
    if (club < 0) club = PLAYER_CLUB_RESERVE_POOL;
  }
  const bool worldClub = club < NUM_CLUBS;
  const bool abroad = club == PLAYER_CLUB_RESERVE_POOL;

  Player_SetInitial(player, InitialCode(p.initial));
  Player_SetSurname(player, p.surname);
  Player_SetLook(player, 0, p.lookA);
  Player_SetLook(player, 1, p.lookB);
  Player_SetLook(player, 2, p.lookC);
  Player_SetAge(player, Year - p.birthYear - 1916);
  const int32_t age = Player_GetAge(player);
  // At 16 or over the contract is 12 or 24 months; younger players get 12, 24, 36 or 48.
  Player_SetContract(player, age >= 16 ? (GameRandom() % 2 + 1) * 12 : (GameRandom() % 4 + 1) * 12);
  CommonFields(player);
  Player_SetClub(player, club);
  // A player abroad is held in the reserve pool for his database club.
  Player_SetReserveSlot(player, abroad ? p.dbClub : -1);

  // The position must be set first: InitPlayerCareerTotals uses it to pick the goal divisor and
  // stops with a fatal error when it is out of range.
  AssignPlayerPosition(player, p.position);
  InitPlayerCareerTotals(player, sourceIndex);
  const int16_t position = Player_GetPosition(player);
  // With side code 4, positions 1, 3 and 9 draw a side from 1-3. Other outfield players do so one
  // time in three, using a second draw. Keepers get side 0.
  if (p.side == 4) {
    int side = 0;
    if (position == 1 || position == 3 || position == 9)
      side = GameRandom() % 3 + 1;
    else if (position != 0 && GameRandom() % 3 == 2)
      side = GameRandom() % 3 + 1;
    Player_SetSide(player, side);
  } else {
    Player_SetSide(player, p.side);
  }

  const bool flagged = p.trainingFlag != 0;
  int32_t training = 0;
  if (worldClub) {
    const int32_t divisor = Club_GetDivision(club) + 1;
    // Age 20, flagged, in division 1 gives 25 x TRAINING_PER_YEAR / 2. Players abroad get age x
    // TRAINING_PER_YEAR, and everyone else gets 0.
    training = (flagged && age != 0 ? age + 5 : age) * TRAINING_PER_YEAR / divisor;
  } else if (abroad) {
    training = age * TRAINING_PER_YEAR;
  }
  Player_SetTraining(player, training);

  // Anyone neither at a world club nor abroad, managers aside, takes the game country's
  // nationality, whatever MakesPlayer answered.
  if (!worldClub && !abroad && p.position != SRC_POS_MANAGER) nationality = GameCountry;
  Player_SetNationality(player, nationality);

  AssignPlayerPhysicalStats(player, quality / 2);
  AssignPlayerPersonality(player, quality / 2);
  Player_SetMorale(player, kNewPlayerMorale);
  Player_SetRRClause(player, DecideRRClause(player, club));
  Player_SetBRClause(player, DecideBRClause(player, club));
  Player_SetSaleStatus(player, 0);

  const bool manager = position == POSITION_MANAGER;
  int32_t code;
  // A world club's manager takes his wage from the demand, experience 15 and the club's
  // reputation. His tactic code comes from the source club record, or 0 when that record is
  // missing. Everyone else draws an identity code and gets experience of twice his age.
  if (manager && worldClub) {
    Player_SetWage(player, GetPlayerWageDemand(player, club) / 25);
    Player_SetExperience(player, 15);
    Player_SetReputation(player, Club_GetRep(club));
    const uint8_t* record = SourceClubRecord(SourceClubIndexOf(p.dbClub));
    code = record ? LoadI16(record + src_club::MANAGER_CODE) : 0;
  } else {
    code = kIdentityCode[GameRandom() % 20];
    if (manager) {
      Player_SetWage(player, 255);  // his reputation follows from the curve, below
    } else if (worldClub) {
      Player_SetWage(player, GetPlayerWageDemand(player, club) / 25);
      const int32_t rep = Club_GetRep(club);
      // Age 25 at a club of reputation 40: 25 x 40 / 24 = 41, plus 40 / 4 = 10, gives 51.
      Player_SetReputation(player, ClampRep(ClampRep(age * rep / 24) + rep / 4));
    } else if (abroad) {
      Player_SetWage(player, GetPlayerWageDemand(player, club) / 25);
      Player_SetReputation(player, quality / 2);
    }
    Player_SetExperience(player, age * 2);
  }
  // Only the low three bits count, and 6 or 7 become 0. For example, 13 gives 5 and 14 gives 6,
  // which becomes 0.
  code &= 7;
  Player_SetTactic(player, code >= 6 ? 0 : code);

  // This must precede the curve choice, which reads the ability stats set here.
  Player_RandomAbilityStats(player);
  Player_SetAbilityCurve(player, AbilityCurveChoice(player, quality, p.trainingFlag));
  // An unattached manager's reputation is his curve over 12: curve 150 gives 12.
  if (manager && !worldClub) Player_SetReputation(player, Player_GetAbilityCurve(player) / 12);
  if (worldClub || abroad) EstimatePlayerStats(player);

  // The wage is settled last, after the stats are estimated. An unattached source record gets wage
  // 1, a nonzero wage is recomputed from the demand, and wage 0 stays 0.
  if (p.dbClub == SRC_CLUB_NONE)
    Player_SetWage(player, 1);
  else if (Player_GetWage(player) != 0)
    Player_SetWage(player, GetPlayerWageDemand(player, club) / 25);
  ClearMarketPrice(player);
}

void SetNameBit(uint8_t* set, int player) {
  // Player 19 sets bit 3 of byte 2.
  set[player / 8] = static_cast<uint8_t>(set[player / 8] | (1u << (player % 8)));
}

void BuildNameBitSets() {
  // A note for the log, not for the player's console.
  DPRINT(DEBUG_GENERAL, 1, "Creating a 'Wrong' version of the Name file for GERMAN & DUTCH'\n");
  std::memset(NameBitSetG, 0, sizeof NameBitSetG);
  std::memset(NameBitSetD, 0, sizeof NameBitSetD);
  // Only players at world clubs are considered. The club's country decides the set, and database
  // club kDbClubNotD is kept out of D.
  for (int16_t p = 0; p < PlayerTotalCount; ++p) {
    const int16_t club = Player_GetClub(p);
    if (club < 0 || club >= NUM_CLUBS) continue;
    const int16_t country = Club_GetCountry(club);
    if (country == kCountryG) SetNameBit(NameBitSetG, p);
    if (country == kCountryD && Club_GetDbId(club) != kDbClubNotD) SetNameBit(NameBitSetD, p);
  }
}

}  // namespace

// This recomputes the per-position order from whatever ability templates are in the tables now.
void BuildAbilityStatsChoice() { SortAbilityStatsChoice(); }

int NameBitSet_Get(const uint8_t* set, int16_t player) {
  // A player number outside the table reads as 0 instead of indexing past the set.
  if (player < 0 || player >= MAX_PLAYERS) return 0;
  return (set[player / 8] >> (player % 8)) & 1;
}

void LoadWorldSourceData() { LoadTotStats(); }

void ClubSlotMap_Build() {
  CheckGameCountry("ClubSlotMap_Build");
  const int g = GameCountry;
  int16_t entry[NUM_CLUBS];
  int full = 0, minor = 0;
  // Places with no club map to -1. League clubs of the game country get full slots in list order,
  // and the rest get NUM_CLUBS plus their own count. For the list [league A, other B, league C],
  // the map is 0, NUM_CLUBS, 1.
  for (int club = 0; club < NUM_CLUBS; ++club) {
    const int16_t db = CountryClubList[g][club];
    if (db == NO_DB_CLUB) {
      entry[club] = -1;  // a place of the list without a club
      continue;
    }
    const uint8_t* record = SourceClubRecord(SourceClubIndexOf(db));
    bool league = false;
    if (record) {
      const SourceClub c = DecodeSourceClub(record);
      league = (c.country & 0xFF) == g && c.division >= 0 && c.division < NUM_DIVISIONS;
    }
    entry[club] = static_cast<int16_t>(league ? full++ : NUM_CLUBS + minor++);
  }
  // The count check runs before anything is cleared, so a failure leaves the club tables as they
  // were.
  if (full > NUM_FULL_CLUBS || minor > NUM_MINOR_CLUBS)
    FatalError("Error: ClubSlotMap_Build(): '%s' puts %d clubs in the league of game country %d and %d outside it; "
               "there are records for %d and %d\n",
               TOTSTAT_FILE_NAME, full, g, minor, NUM_FULL_CLUBS, NUM_MINOR_CLUBS);
  std::memset(ClubRecords, 0, sizeof ClubRecords);
  std::memset(MinorClubsBlock.minorClubs, 0, sizeof MinorClubsBlock.minorClubs);
  for (int club = 0; club < NUM_CLUBS; ++club) ClubSlotMap_Set(static_cast<int16_t>(club), entry[club]);
}

void ClearLoanSlots() {
  // An empty loan slot has player -1, no club and 0 weeks.
  for (int16_t slot = 0; slot < NUM_LOANS; ++slot) {
    Loan_SetPlayerNo(slot, -1);
    Loan_SetLoanClub(slot, PLAYER_CLUB_NONE);
    Loan_SetLoanWeeks(slot, 0);
  }
}

void ClearInjurySlots() {
  // An empty injury slot has player -1, type 0 and time 0.
  for (int16_t slot = 0; slot < NUM_PATIENTS; ++slot) {
    Patient_SetPlayerNo(slot, -1);
    Patient_SetInjuryType(slot, 0);
    Patient_SetInjuryTime(slot, 0);
  }
}

// Every builder draws from GameRandom, so this order fixes which draws each table receives from a
// given seed. BuildAbilityCurves comes last and uses its own draws.
void BuildStatTemplates() {
  BuildPersonalityTemplates();
  BuildPhysicalTemplates();
  BuildCurveParameters();
  BuildAbilityTemplates();
  BuildAbilityCurves();
}

int16_t SourceQuality(int16_t value) { return static_cast<int16_t>(int32_t{value} * value / 80); }

void AssignPlayerPosition(int16_t player, int16_t code) {
  // General codes draw a position from the tables above. Codes at or above SRC_POS_PLAYER_MANAGER
  // set Bossvane to 1 and lose that offset, so SRC_POS_PLAYER_MANAGER + 3 gives position 3.
  switch (code) {
    case SRC_POS_ANY_DEFENDER: Player_SetPosition(player, kAnyDefender[GameRandom() % 10]); return;
    case SRC_POS_ANY_MIDFIELDER: Player_SetPosition(player, kAnyMidfielder[GameRandom() % 10]); return;
    case SRC_POS_ANY_FORWARD: Player_SetPosition(player, kAnyForward[GameRandom() % 10]); return;
    default: break;
  }
  if (code >= SRC_POS_PLAYER_MANAGER) {
    Player_SetBossvane(player, 1);
    code = static_cast<int16_t>(code - SRC_POS_PLAYER_MANAGER);
  }
  Player_SetPosition(player, code);
}

void AssignPlayerPersonality(int16_t player, int32_t limit) {
  const auto& templates = PlayerStatTables.personalityTemplate;
  // The cursor walks round the templates and skips those whose byte 3 is below the limit. After
  // NUM_STAT_CODES skips it takes wherever it stands. With limit 50, a cursor at 10 (byte 3 = 30)
  // and template 11 at 70: the player gets 11 and the cursor moves to 12.
  for (int skipped = 0; skipped < NUM_STAT_CODES && templates[gGen.personalityCursor][3] < limit; ++skipped)
    gGen.personalityCursor = (gGen.personalityCursor + 1) % NUM_STAT_CODES;
  Player_SetPersonalityStats(player, gGen.personalityCursor);
  gGen.personalityCursor = (gGen.personalityCursor + 1) % NUM_STAT_CODES;
}

void InitPlayerCareerTotals(int16_t player, int sourceIndex) {
  const uint8_t* record = SourcePlayerRecord(sourceIndex);
  const int32_t quality = record ? SourceQuality(LoadI16(record + src_player::QUALITY)) : 0;
  // At quality 40 m is 10, which is too small, so m is drawn from 9 to 19 instead.
  int32_t m = quality / 4;
  if (m <= 10) m = 9 + GameRandom() % 11;
  // A draw a year, on a copy of the generator's state, each remainder by m
  // without a division (m is 9 to 8191).
  int32_t apps = 0;
  const RollRemainder byM(static_cast<uint32_t>(m));
  uint32_t state = GameRandomState();
  for (int year = Player_GetAge(player); year > 0; --year)
    apps += static_cast<int32_t>(byM.Of(static_cast<uint32_t>(GameRandomStep(&state))));
  // The advanced state is written back, so later draws follow on from the yearly ones. For age 3
  // and m 12, remainders 4, 11 and 0 give 15 appearances, stored as 30.
  GameSetRandomState(state);
  const int16_t position = Player_GetPosition(player);
  if (position < 0 || position > POSITION_MANAGER)
    FatalError("invalid player position for player : %d ,INDEX:%d", player, sourceIndex);
  // A draw from 0 to the appearances, divided by the position's divisor: 15 appearances, a draw of
  // 10 and divisor 5 give 2 goals.
  const int32_t goals = GameRandom() % (apps + 1) / kGoalDivisor[position];
  Player_SetCareerApps(player, apps * 2);
  Player_SetCareerGoals(player, goals);
}

int16_t AbilityCurveChoice(int16_t player, int32_t quality, int16_t trainingFlag) {
  // Quality 40 gives n = 100. Without the training flag that is the curve, capped at the last
  // curve.
  const int32_t n = quality * 250 / 100;
  int32_t curve = n;
  if (trainingFlag != 0) {
    const int position = Player_GetStoredPosition(player);
    const int column = GroupColumn(position);
    // The code is capped so that it indexes within the template table.
    const int code = std::min<int>(Player_GetAbilityStats(player), NUM_STAT_CODES - 1);
    const int32_t base = PlayerStatTables.abilityTemplate[code][column];
    const int32_t t = (Player_GetTraining(player) / 2 + Player_GetCareerApps(player)) / 2;
    int32_t best = -1, bestScore = 0;
    // The first row reaching the highest positive score wins, since a tie does not replace it.
    // Rows run up to n or the table's end, whichever comes first.
    for (int i = 0; i < std::min<int32_t>(n, NUM_CURVE_ROWS); ++i) {
      const int32_t score = base + StatCurve_Growth(CurveSelectionAt(i, column, position), t);
      if (score > 0 && score > bestScore) {
        best = i;
        bestScore = score;
      }
    }
    curve = best;
  }
  return static_cast<int16_t>(std::min<int32_t>(curve, NUM_CURVES - 1));
}

void CreateWorldPlayers() {
  CheckGameCountry("CreateWorldPlayers");
  const int g = GameCountry;
  const int32_t count = SourcePlayerCount();

  // The players numbered from 2 must fit the player table.
  int32_t made = 0;
  // This counting pass runs before anything is written, so a source that makes too many players
  // stops the program before the world is touched.
  for (int i = 0; i < count; ++i)
    if (MakesPlayer(DecodeSourcePlayer(SourcePlayerRecord(i)), g, nullptr)) ++made;
  if (kBuiltInPlayers + made > MAX_PLAYERS)
    FatalError("Error: CreateWorldPlayers(): '%s' makes %d players in game country %d; the player table holds %d\n",
               TOTSTAT_FILE_NAME, kBuiltInPlayers + made, g, MAX_PLAYERS);

  ClearLoanSlots();
  ClearInjurySlots();
  BuildStatTemplates();

  std::memset(PlayerRecords, 0, sizeof PlayerRecords);
  std::memset(MinorClubsBlock.identities, 0, sizeof MinorClubsBlock.identities);
  Players_RecordsRewritten();
  PlayerCount = 0;
  PlayerTotalCount = 0;
  // The cursor restarts at 0, so the same seed gives the same personality templates.
  gGen.personalityCursor = 0;
  for (int16_t p = 0; p < kBuiltInPlayers; ++p) CreateBuiltInPlayer(p);

  int16_t next = kBuiltInPlayers;
  // Source players are numbered in source order from 2 up, and records that make no player are
  // skipped. Poll runs once for each source record.
  for (int i = 0; i < count; ++i) {
    Poll();
    const SourcePlayer p = DecodeSourcePlayer(SourcePlayerRecord(i));
    int16_t nationality;
    if (!MakesPlayer(p, g, &nationality)) continue;
    CreatePlayer(next++, i, p, nationality);
  }

  BidInfo_ClearAll();
  // This comes last because it reads every player's club.
  BuildNameBitSets();
}

void BuildCupSeedingList() {
  // A game country out of range leaves no table, and every entry becomes -1.
  const int16_t* table = GameCountry >= 0 && GameCountry < NUM_GAME_COUNTRIES ? CupSeedingTable[GameCountry] : nullptr;
  bool ended = table == nullptr;
  for (int i = 0; i < CUP_SEEDING_ENTRIES; ++i) {
    // The table ends at the first entry equal to the one before it. {7, 9, 9, 4} gives the clubs
    // of 7 and 9, then -1 and -1.
    if (!ended && i > 0 && table[i] == table[i - 1]) ended = true;
    CupSeedingList[i] = ended ? -1 : Club_FindByDbId(table[i]);
  }
}

void SortCupSeedingByDivision() {
  // There are as many passes as entries. Neighbours swap when the later one is in a lower-numbered
  // division; equal divisions keep their order, and pairs that hold -1 are left alone.
  for (int pass = 0; pass < CUP_SEEDING_ENTRIES; ++pass)
    for (int i = 0; i + 1 < CUP_SEEDING_ENTRIES; ++i) {
      const int16_t a = CupSeedingList[i], b = CupSeedingList[i + 1];
      if (a < 0 || b < 0) continue;
      if (Club_GetDivision(b) < Club_GetDivision(a)) std::swap(CupSeedingList[i], CupSeedingList[i + 1]);
    }
}

void SortCupSeedingByLeaguePlace() {
  int16_t copy[CUP_SEEDING_ENTRIES];
  std::memcpy(copy, CupSeedingList, sizeof copy);
  // Each club is written at its overall rank less one, read from a copy. A place that no club's
  // rank names keeps what it held, and a club whose rank falls outside the list is not written.
  for (int16_t club : copy) {
    if (club < 0) continue;
    const int place = Club_GetOverallRank(club) - 1;
    if (place >= 0 && place < CUP_SEEDING_ENTRIES) CupSeedingList[place] = club;
  }
}

void EndWorldCreation() {}

// This clears the personality cursor, the seeding list and both name sets; it is registered to run
// at a world reset.
void WorldGen_Reset() {
  gGen = WorldGenState{};
  std::fill(std::begin(CupSeedingList), std::end(CupSeedingList), int16_t{-1});
  std::memset(NameBitSetG, 0, sizeof NameBitSetG);
  std::memset(NameBitSetD, 0, sizeof NameBitSetD);
}
REGISTER_RESET(RESET_WORLD, WorldGen_Reset);
