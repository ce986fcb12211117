// Player statistics from templates and curves.
#include "world/playerstats.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/debug.h"
#include "engine/reset.h"
#include "world/players.h"
#include "world/recordbits.h"
#include "world/seasonstate.h"

StatTables PlayerStatTables;

namespace {

// The template column and curve-selection column of each stat 0-14.
constexpr int kTemplateColumn[15] = {0, 1, 2, 3, 4, 5, 7, 6, 0, 1, 2, 3, 4, 5, 6};
constexpr int kCurveColumn[15] = {0, 1, 2, 3, 4, 5, 7, 6, 0, 1, 3, 2, 4, 5, 6};

[[noreturn]] void Fatal(const char* message, int32_t a, int32_t b = 0) {
  std::printf(message, a, b);
  FatalExit();
}

void CheckPlayer(int16_t player, int stat, const char* negative, const char* missing) {
  if (player < 0) Fatal(negative, player, stat);
  if (player >= PlayerTotalCount) Fatal(missing, player, stat);
}

int16_t CurveNumber(int row, int stat, int position) {
  if (row < 0 || row >= NUM_CURVE_ROWS || position < 0 || position >= NUM_CURVE_POSITIONS) return 0;
  int index = (row * NUM_CURVE_COLUMNS + kCurveColumn[stat]) * NUM_CURVE_POSITIONS + position;
  return LoadI16(PlayerStatTables.curveSelection + 2 * index);
}

// The integer square roots of 0-32767 (the largest r with r * r <= v): the
// stats ask for them millions of times a season.
constexpr std::array<uint8_t, 32768> kSquareRoots = [] {
  std::array<uint8_t, 32768> roots{};
  int r = 0;
  for (int v = 0; v < 32768; ++v) {
    while ((r + 1) * (r + 1) <= v) ++r;
    roots[static_cast<size_t>(v)] = static_cast<uint8_t>(r);
  }
  return roots;
}();

// The integer square root of the value taken as a 16-bit number, or 0 when
// that is negative.
int16_t CurveTerm(int32_t value) {
  const int16_t v = static_cast<int16_t>(value);
  return v < 0 ? int16_t{0} : int16_t{kSquareRoots[static_cast<size_t>(v)]};
}

int32_t Slope(int curve) { return LoadI16(PlayerStatTables.curves + 6 * curve + 2); }
int32_t Offset(int curve) { return LoadI16(PlayerStatTables.curves + 6 * curve + 4); }
bool ValidCurve(int curve) { return curve >= 0 && curve < NUM_CURVES; }

AbilityStatParts AbilityParts(const PlayerStatFields& f, int stat) {
  AbilityStatParts parts;
  parts.curve = CurveNumber(f.abilityCurve, stat, f.storedPosition);
  // A code raised after the new world keeps its low part, so it can read up
  // to 255: such a player counts as the last template.
  int code = f.abilityStats;
  if (code >= NUM_STAT_CODES) code = NUM_STAT_CODES - 1;
  parts.base = PlayerStatTables.abilityTemplate[code][kTemplateColumn[stat]];
  return parts;
}

// The growth value of the present ability stats.
int32_t PresentGrowth(const PlayerStatFields& f) { return (f.training / 2 + f.careerApps) / 2; }

int16_t AbilityFromGrowth(const PlayerStatFields& f, int stat, int32_t x) {
  const AbilityStatParts parts = AbilityParts(f, stat);
  int32_t result = parts.base + StatCurve_Growth(parts.curve, x);
  return static_cast<int16_t>(result > 100 ? 100 : result);
}

// What ability stat 0-7 is worked out from besides the growth value.
struct AbilityGrowthParts {
  uint8_t curve;  // the growth curve, NO_GROWTH_CURVE for none (no growth)
  uint8_t base;   // the ability-stats code's template value
};
constexpr uint8_t NO_GROWTH_CURVE = 255;
constexpr int ABILITY_STATS = 8;

// AbilityFromGrowth from the parts looked up once.
static_assert(NUM_CURVES <= NO_GROWTH_CURVE, "a curve number must fit beside the mark of none");
AbilityGrowthParts GrowthParts(const PlayerStatFields& f, int stat) {
  const AbilityStatParts parts = AbilityParts(f, stat);
  const uint8_t curve = ValidCurve(parts.curve) ? static_cast<uint8_t>(parts.curve) : NO_GROWTH_CURVE;
  return AbilityGrowthParts{curve, static_cast<uint8_t>(parts.base)};
}
[[gnu::always_inline]] inline int16_t AbilityFromParts(const AbilityGrowthParts& g, int32_t x) {
  const int32_t growth = g.curve == NO_GROWTH_CURVE ? 0 : CurveTerm((Slope(g.curve) * x * 2) / 5 - Offset(g.curve));
  const int32_t result = g.base + growth;
  return static_cast<int16_t>(result > 100 ? 100 : result);
}

// The row of the curve-selection table for a player's physical stats: not
// stored, but different from player to player.
int PhysicalRow(const PlayerStatFields& f) {
  int row = (f.initial + f.surname + f.personalityStats) & 0xFF;
  return row & ~0x6;
}

int16_t Physical(const PlayerStatFields& f, int stat, int32_t age, bool potential) {
  int position = f.storedPosition;
  int curve = CurveNumber(PhysicalRow(f), stat, position);
  int code = f.physicalStats;
  int32_t base =
      code >= 0 && code < NUM_STAT_CODES ? PlayerStatTables.physicalTemplate[code][kTemplateColumn[stat]] : 0;
  int32_t d = StatCurve_Decline(curve, age);
  int32_t result;
  if (stat == 12 || (stat == 9 && position == 0))
    result = base - d / 4;
  else if (potential && stat == 11)
    result = base - (d * 2 * (250 - f.abilityCurve)) / 250;
  else
    result = base - d;
  return static_cast<int16_t>(result < 0 ? 0 : result);
}

}  // namespace

namespace {

// The kept present stats, one entry per player. An entry counts only in the
// scope it was written in (its mark is the scope's).
// The entries outlive their scope: the next scope keeps them when the tables
// read as they did (a copy of them is compared as it begins), so a player
// whose fields have not changed since is not worked out again.
// Whether a player's fields may have changed since his entry was last found
// current is told by the write counts of the player table: his own count,
// and the table's count of whole rewrites with the two player counts (which
// decide whose record is read), these three followed here as `era`. Only
// when one of them moved are his fields read again and compared.
// Beside each kept entry, the parts of its ability stats that do not move
// with growth (while `known`): a growth that moved works the eight stats
// out again without the table look-ups.
struct KeptGrowth {
  bool known;
  AbilityGrowthParts parts[ABILITY_STATS];
};
struct StatCache {
  int depth = 0;
  uint32_t mark = 1;
  uint32_t era = 1;
  uint32_t rewrites = 0;                            // PlayerStatWriteCounts.rewrites when the era began
  int16_t playerCount = 0, totalCount = 0;          // the player counts then
  uint64_t serial = 0;                              // the last serial an entry was given
  std::unique_ptr<PlayerStatCacheEntry[]> entries;  // MAX_PLAYERS of them, once first needed
  std::unique_ptr<KeptGrowth[]> growth;             // one beside each entry
  std::unique_ptr<StatTables> tables;               // the tables the entries were worked out from
};
StatCache gStatCache;

#ifndef NDEBUG
bool SameFields(const PlayerStatFields& a, const PlayerStatFields& b) {
  return a.storedPosition == b.storedPosition && a.initial == b.initial && a.surname == b.surname &&
         a.personalityStats == b.personalityStats && a.physicalStats == b.physicalStats &&
         a.abilityStats == b.abilityStats && a.abilityCurve == b.abilityCurve && a.age == b.age &&
         a.careerApps == b.careerApps && a.training == b.training;
}

// Debug builds check every entry found current against the record.
void CheckCurrent(const PlayerStatCacheEntry& e, int16_t player) {
  PlayerStatFields now;
  Player_ReadStatFields(player, &now);
  if (!SameFields(now, e.fields)) {
    std::printf("Kept stats of player %d: his fields were written without his stat write count going up\n", player);
    FatalExit();
  }
}
#endif

// The player's entry (of a live scope) when it still holds his fields as
// they read now, else null.
inline PlayerStatCacheEntry* CurrentEntry(StatCache& c, int16_t player) {
  const PlayerStatWrites& w = PlayerStatWriteCounts;
  PlayerStatCacheEntry& e = c.entries[static_cast<size_t>(player)];
  if (c.rewrites != w.rewrites || c.playerCount != PlayerCount || c.totalCount != PlayerTotalCount ||
      e.mark != c.mark || e.era != c.era || e.writes != w.counts[player])
    return nullptr;
#ifndef NDEBUG
  CheckCurrent(e, player);
#endif
  return &e;
}

constexpr uint16_t ABILITY_STAT_BITS = 0x00FF;   // stats 0-7
constexpr uint16_t PHYSICAL_STAT_BITS = 0x7F00;  // stats 8-14

// The player's entry made current for his fields as read now (given, or
// read here when null). Of what it kept, only the stats whose inputs
// changed are forgotten: the ability stats read the ability curve, stored
// position, ability-stats code and the growth value (which training and
// career appearances make only together), the physical stats the stored
// position, the curve row's fields, the physical-stats code and the age.
// The serial moves with any of those, as a potential or a rating may read
// otherwise then. But a growth that moved alone (the ability stats all
// known, or already waiting on a moved growth, with their growth parts)
// most often moves no stat, present or potential (a potential does not read
// the growth): the ability stats are left to work out again, their values
// kept for the serial's, and the serial moves only when one of them then
// reads otherwise (KeepStat).
[[gnu::noinline]] PlayerStatCacheEntry* Refresh(StatCache& c, int16_t player, const PlayerStatFields* given) {
  if (c.rewrites != PlayerStatWriteCounts.rewrites || c.playerCount != PlayerCount ||
      c.totalCount != PlayerTotalCount) {
    ++c.era;
    c.rewrites = PlayerStatWriteCounts.rewrites;
    c.playerCount = PlayerCount;
    c.totalCount = PlayerTotalCount;
  }
  PlayerStatFields read;
  if (given == nullptr) {
    Player_ReadStatFields(player, &read);
    given = &read;
  }
  const PlayerStatFields& f = *given;
  PlayerStatCacheEntry& e = c.entries[static_cast<size_t>(player)];
  if (e.mark != c.mark) {
    e.mark = c.mark;
    e.known = 0;
    e.growthMoved = false;
    c.growth[static_cast<size_t>(player)].known = false;
    e.serial = ++c.serial;
  } else {
    const PlayerStatFields& o = e.fields;
    const bool parts =
        o.abilityCurve != f.abilityCurve || o.storedPosition != f.storedPosition || o.abilityStats != f.abilityStats;
    if (parts) c.growth[static_cast<size_t>(player)].known = false;
    const bool growthMoved = PresentGrowth(o) != PresentGrowth(f);
    const bool physical = o.storedPosition != f.storedPosition || o.initial != f.initial || o.surname != f.surname ||
                          o.personalityStats != f.personalityStats || o.physicalStats != f.physicalStats ||
                          o.age != f.age;
    const bool onTrial = growthMoved && !parts && !physical && c.growth[static_cast<size_t>(player)].known &&
                         (e.growthMoved || (e.known & ABILITY_STAT_BITS) == ABILITY_STAT_BITS);
    if (onTrial) {
      e.known = static_cast<uint16_t>(e.known & ~ABILITY_STAT_BITS);
      e.growthMoved = true;
    } else if (parts || growthMoved || physical) {
      const bool ability = parts || growthMoved;
      const auto stale = static_cast<uint16_t>((ability ? ABILITY_STAT_BITS : 0) | (physical ? PHYSICAL_STAT_BITS : 0));
      e.known = static_cast<uint16_t>(e.known & ~stale);
      e.serial = ++c.serial;
      e.growthMoved = false;
    }
  }
  e.fields = f;
  e.era = c.era;
  e.writes = PlayerStatWriteCounts.counts[player];
  return &e;
}

// Works out and keeps a stat 0-14 the entry does not know yet; out of line,
// so that handing back a known stat needs no call frame.
[[gnu::noinline]] int16_t KeepStat(PlayerStatCacheEntry& e, const PlayerStatFields& f, int stat) {
  // An ability stat of a kept entry from its growth parts, when they are
  // those of the fields asked about: all those not known yet at once, as a
  // growth that moved leaves them all to work out and they are most often
  // asked for together.
  const PlayerStatFields& o = e.fields;
  StatCache& c = gStatCache;
  const bool kept = c.entries && &e >= c.entries.get() && &e < c.entries.get() + MAX_PLAYERS;
  if (kept && stat < ABILITY_STATS && o.abilityCurve == f.abilityCurve && o.storedPosition == f.storedPosition &&
      o.abilityStats == f.abilityStats) {
    KeptGrowth& g = c.growth[static_cast<size_t>(&e - c.entries.get())];
    if (!g.known) {
      for (int s = 0; s < ABILITY_STATS; ++s) g.parts[s] = GrowthParts(o, s);
      g.known = true;
    }
    const int32_t x = PresentGrowth(f);
    // After a growth that moved alone, the serial moves only when a stat
    // reads otherwise than the serial's (which the entry still holds).
    bool moved = false;
    for (int s = 0; s < ABILITY_STATS; ++s)
      if ((e.known & (1u << s)) == 0) {
        const int16_t now = AbilityFromParts(g.parts[s], x);
        moved = moved || now != e.stats[s];
        e.stats[s] = now;
      }
    if (e.growthMoved) {
      if (moved) e.serial = ++c.serial;
      e.growthMoved = false;
    }
    e.known = static_cast<uint16_t>(e.known | ABILITY_STAT_BITS);
    return e.stats[stat];
  }
  if (stat < ABILITY_STATS && e.growthMoved) {  // the serial's stats are not compared here: it moves
    e.serial = ++c.serial;
    e.growthMoved = false;
  }
  e.stats[stat] = PlayerStat_FromFields(f, stat);
  e.known = static_cast<uint16_t>(e.known | (1u << stat));
  return e.stats[stat];
}

// PlayerStat_Present of a live entry and a stat 0-14.
inline int16_t EntryStat(PlayerStatCacheEntry& e, const PlayerStatFields& f, int stat) {
  return (e.known & (1u << stat)) != 0 ? e.stats[stat] : KeepStat(e, f, stat);
}

}  // namespace

namespace {

// The columns of KeptPresentStatColumn: per stat 0-14, allocated when first
// asked for, one slot per player. A slot holds when its era is the columns'
// and its write count the player's (PlayerStat_ColumnWriteCounts: a physical
// stat's slot stands through his training and appearances); the era moves
// on whenever what decides every player's stats may have changed.
using StatColumnSlot = PresentStatSlot;
struct StatColumns {
  uint32_t era = 1;
  uint32_t mark = 0;      // the kept stats' mark (the stat tables) when the era began
  uint32_t rewrites = 0;  // PlayerStatWriteCounts.rewrites then
  int16_t playerCount = -1, totalCount = -1;
  std::unique_ptr<StatColumnSlot[]> slots[PLAYER_STATS_KEPT];
};
StatColumns gStatColumns;

}  // namespace

PlayerStatCacheScope::PlayerStatCacheScope() {
  StatCache& c = gStatCache;
  if (c.depth++ != 0) return;
  if (!c.entries) {
    c.entries = std::make_unique<PlayerStatCacheEntry[]>(MAX_PLAYERS);
    c.growth = std::make_unique<KeptGrowth[]>(MAX_PLAYERS);
  }
  if (!c.tables) c.tables = std::make_unique<StatTables>();
  if (std::memcmp(c.tables.get(), &PlayerStatTables, sizeof PlayerStatTables) != 0) {
    std::memcpy(c.tables.get(), &PlayerStatTables, sizeof PlayerStatTables);
    ++c.mark;
  }
}

PlayerStatCacheScope::~PlayerStatCacheScope() { --gStatCache.depth; }

PlayerStatCacheEntry* PlayerStat_CacheEntry(int16_t player, const PlayerStatFields& f) {
  StatCache& c = gStatCache;
  if (c.depth == 0 || player < 0 || player >= MAX_PLAYERS) return nullptr;
  if (PlayerStatCacheEntry* e = CurrentEntry(c, player)) return e;
  return Refresh(c, player, &f);
}

PlayerStatCacheEntry* PlayerStat_KeptEntry(int16_t player) {
  StatCache& c = gStatCache;
  if (c.depth == 0 || player < 0 || player >= MAX_PLAYERS) return nullptr;
  if (PlayerStatCacheEntry* e = CurrentEntry(c, player)) return e;
  return Refresh(c, player, nullptr);
}

void PlayerStat_SettleGrowth(PlayerStatCacheEntry& entry) {
  if (entry.growthMoved) KeepStat(entry, entry.fields, 0);
}

int16_t PlayerStat_Present(PlayerStatCacheEntry* entry, const PlayerStatFields& f, int stat) {
  if (entry == nullptr || stat < 0 || stat >= PLAYER_STATS_KEPT) return PlayerStat_FromFields(f, stat);
  return EntryStat(*entry, f, stat);
}

const int16_t* PlayerStat_PresentStats(PlayerStatCacheEntry& entry) {
  constexpr uint16_t ALL = (1u << PLAYER_STATS_KEPT) - 1;
  if (entry.known != ALL)
    for (int stat = 0; stat < PLAYER_STATS_KEPT; ++stat) EntryStat(entry, entry.fields, stat);
  return entry.stats;
}

int32_t PlayerStat_AbilitySumWithTraining(PlayerStatCacheEntry& entry, int first, int last, int32_t training) {
  PlayerStatFields f = entry.fields;
  f.training = static_cast<int16_t>(training);
  first = std::max(first, 0);
  last = std::min(last, ABILITY_STATS - 1);
  int32_t sum = 0;
  StatCache& c = gStatCache;
  const bool kept = c.entries && &entry >= c.entries.get() && &entry < c.entries.get() + MAX_PLAYERS;
  if (!kept || c.depth == 0 || entry.mark != c.mark) {
    for (int stat = first; stat <= last; ++stat) sum += PlayerStat_FromFields(f, stat);
    return sum;
  }
  // The growth parts, known or worked out now, are those of the entry's
  // fields, which the training does not touch.
  KeptGrowth& g = c.growth[static_cast<size_t>(&entry - c.entries.get())];
  if (!g.known) {
    for (int s = 0; s < ABILITY_STATS; ++s) g.parts[s] = GrowthParts(entry.fields, s);
    g.known = true;
  }
  const int32_t x = PresentGrowth(f);
  for (int stat = first; stat <= last; ++stat) sum += AbilityFromParts(g.parts[stat], x);
  return sum;
}

void PlayerStats_Reset() {
  std::memset(&PlayerStatTables, 0, sizeof PlayerStatTables);
  ++gStatCache.mark;
  ++gStatColumns.era;
}
REGISTER_RESET(RESET_WORLD, PlayerStats_Reset);

void StatCurve_Set(int curve, int16_t slope, int16_t offset) {
  if (!ValidCurve(curve)) return;
  StoreI16(PlayerStatTables.curves + 6 * curve + 2, slope);
  StoreI16(PlayerStatTables.curves + 6 * curve + 4, offset);
}

void CurveSelection_Set(int row, int column, int position, int16_t curve) {
  if (row < 0 || row >= NUM_CURVE_ROWS || column < 0 || column >= NUM_CURVE_COLUMNS || position < 0 ||
      position >= NUM_CURVE_POSITIONS)
    return;
  StoreI16(PlayerStatTables.curveSelection + 2 * ((row * NUM_CURVE_COLUMNS + column) * NUM_CURVE_POSITIONS + position),
           curve);
}

int16_t StatCurve_Growth(int curve, int32_t x) {
  if (!ValidCurve(curve)) return 0;
  return CurveTerm((Slope(curve) * x * 2) / 5 - Offset(curve));
}

int16_t StatCurve_Decline(int curve, int32_t age) {
  if (!ValidCurve(curve)) return 0;
  return CurveTerm((Slope(curve) * (age * 52)) / 3 - Offset(curve));
}

int16_t Player_GetAbilityStat(int16_t player, int stat) {
  CheckPlayer(player, stat, "Trying to get Ability stat of negative player : '%d,%d'\n",
              "Trying to get Ability stat of non existent player : '%d,%d'\n");
  if (stat < 0 || stat > 7) Fatal("Accessing as ability: '%d'\n", stat);
  PlayerStatFields f;
  Player_ReadStatFields(player, &f);
  return AbilityFromGrowth(f, stat, (f.training / 2 + f.careerApps) / 2);
}

int16_t Player_GetAbilityStatEx(int16_t player, int stat, int32_t careerApps, int32_t training) {
  CheckPlayer(player, stat, "Trying to get Ability stat of negative player : '%d,%d'\n",
              "Trying to get Ability stat of non existent player : '%d,%d'\n");
  if (stat < 0 || stat > 7) Fatal("Accessing as ability: '%d'\n", stat);
  PlayerStatFields f;
  Player_ReadStatFields(player, &f);
  return AbilityFromGrowth(f, stat, (training / 2 + careerApps) / 2);
}

AbilityStatParts Player_GetAbilityStatParts(int16_t player, int stat) {
  CheckPlayer(player, stat, "Trying to get Ability stat of negative player : '%d,%d'\n",
              "Trying to get Ability stat of non existent player : '%d,%d'\n");
  if (stat < 0 || stat > 7) Fatal("Accessing as ability: '%d'\n", stat);
  PlayerStatFields f;
  Player_ReadStatFields(player, &f);
  return AbilityParts(f, stat);
}

int16_t Player_GetAbilityPotential(int16_t player, int stat, int32_t age) {
  CheckPlayer(player, stat, "Trying to get Ability potential stat of negative player : '%d,%d'\n",
              "Trying to get Ability potential stat of non existent player : '%d,%d'\n");
  if (stat < 0 || stat > 7) Fatal("Accessing as ability: '%d'\n", stat);
  PlayerStatFields f;
  Player_ReadStatFields(player, &f);
  return AbilityFromGrowth(f, stat, (age * 312) / 2);
}

int16_t Player_GetPhysicalStat(int16_t player, int stat) {
  CheckPlayer(player, stat, "Trying to get Physical stat of negative player : '%d,%d'\n",
              "Trying to get Physical stat of non existent player : '%d,%d'\n");
  if (stat < 8 || stat > 14) Fatal("Accessing as physical: '%d'\n", stat);
  PlayerStatFields f;
  Player_ReadStatFields(player, &f);
  return Physical(f, stat, f.age, false);
}

int16_t Player_GetPhysicalPotential(int16_t player, int stat, int32_t age) {
  CheckPlayer(player, stat, "Trying to get Physical potential of negative player : '%d,%d'\n",
              "Trying to get Physical potential stat of non existent player : '%d,%d'\n");
  if (stat < 8 || stat > 14) Fatal("Accessing as physical: '%d'\n", stat);
  PlayerStatFields f;
  Player_ReadStatFields(player, &f);
  return Physical(f, stat, age, true);
}

namespace {
int16_t PersonalityFromCode(int code, int stat) { return PlayerStat_PersonalityOfCode(code, stat); }
}  // namespace

[[gnu::noinline]] int16_t PlayerStat_FromFields(const PlayerStatFields& f, int stat) {
  if (stat < 0 || stat > 21) return 0;
  if (stat < 8) return AbilityFromGrowth(f, stat, PresentGrowth(f));
  if (stat < 15) return Physical(f, stat, f.age, false);
  return PersonalityFromCode(f.personalityStats, stat);
}

int16_t PlayerStat_PotentialFromFields(const PlayerStatFields& f, int stat, int32_t years) {
  if (stat < 0 || stat > 21) return 0;
  if (stat < 8) return AbilityFromGrowth(f, stat, (years * 312) / 2);
  if (stat < 15) return Physical(f, stat, years, true);
  return PersonalityFromCode(f.personalityStats, stat);
}

int16_t Player_GetPersonalityStat(int16_t player, int stat) {
  CheckPlayer(player, stat, "Trying to get Personality stat of negative player : '%d,%d'\n",
              "Trying to get Personality stat of non existent player : '%d,%d'\n");
  if (stat < 15 || stat > 21) Fatal("Accessing as personality: '%d'\n", stat);
  return PersonalityFromCode(Player_GetPersonalityStats(player), stat);
}

namespace {

// The columns' era made current: moved on when what decides every player's
// stats may have changed since it began.
void SyncColumns(StatColumns& k, const StatCache& c) {
  if (k.mark != c.mark || k.rewrites != PlayerStatWriteCounts.rewrites || k.playerCount != PlayerCount ||
      k.totalCount != PlayerTotalCount) {
    ++k.era;
    k.mark = c.mark;
    k.rewrites = PlayerStatWriteCounts.rewrites;
    k.playerCount = PlayerCount;
    k.totalCount = PlayerTotalCount;
  }
}

static_assert(PLAYER_STATS_KEPT == ABILITY_STATS + 7, "the kept stats are the ability stats and the physical ones");

StatColumnSlot* ColumnOf(StatColumns& k, int stat) {
  std::unique_ptr<StatColumnSlot[]>& column = k.slots[stat];
  if (!column) column = std::make_unique<StatColumnSlot[]>(MAX_PLAYERS);
  return column.get();
}

}  // namespace

const uint32_t* PlayerStat_ColumnWriteCounts(int stat) {
  // The physical stats read the stored position, the curve row's fields, the
  // physical-stats code and the age, none of them growth fields.
  return stat >= ABILITY_STATS ? PlayerStatWriteCounts.beyondGrowth : PlayerStatWriteCounts.counts;
}

PresentStatColumn::PresentStatColumn(int stat) : stat_(stat) {
  StatColumns& k = gStatColumns;
  const StatCache& c = gStatCache;
  if (c.depth == 0 || stat < 0 || stat >= PLAYER_STATS_KEPT) return;
  SyncColumns(k, c);
  slots_ = ColumnOf(k, stat);
  writeCounts_ = PlayerStat_ColumnWriteCounts(stat);
  limit_ = std::min<int32_t>(PlayerTotalCount, MAX_PLAYERS);
  era_ = k.era;
  rewrites_ = k.rewrites;
  playerCount_ = k.playerCount;
  totalCount_ = k.totalCount;
}

int16_t KeptPresentStatColumn(int16_t player, int stat) {
  StatColumns& k = gStatColumns;
  const StatCache& c = gStatCache;
  if (c.depth == 0 || player < 0 || player >= PlayerTotalCount || player >= MAX_PLAYERS || stat < 0 ||
      stat >= PLAYER_STATS_KEPT)
    return KeptPresentStat(player, stat);
  SyncColumns(k, c);
  StatColumnSlot& slot = ColumnOf(k, stat)[player];
  const uint32_t writes = PlayerStat_ColumnWriteCounts(stat)[player];
  if (slot.era != k.era || slot.writes != writes) {
    slot.value = KeptPresentStat(player, stat);
    slot.era = k.era;
    slot.writes = writes;
  }
  return slot.value;
}

int16_t KeptPresentStat(int16_t player, int stat) {
  // Out of range, the getters stop the program with their message.
  if (player < 0 || player >= PlayerTotalCount || stat < 0 || stat >= PLAYER_STATS_KEPT)
    return stat < 8 ? Player_GetAbilityStat(player, stat) : Player_GetPhysicalStat(player, stat);
  StatCache& c = gStatCache;
  if (c.depth > 0 && player < MAX_PLAYERS) {
    PlayerStatCacheEntry* e = CurrentEntry(c, player);
    if (e == nullptr) e = Refresh(c, player, nullptr);
    return EntryStat(*e, e->fields, stat);
  }
  PlayerStatFields f;
  Player_ReadStatFields(player, &f);
  return PlayerStat_FromFields(f, stat);
}
