// A player's 22 statistics, worked out on demand from the codes his records
// hold and four tables of the permanent data: ability stats 0-7 grow with
// training and appearances towards a template value, physical stats 8-14
// decline with age from one, personality stats 15-21 are read from one.
#pragma once

#include <cstdint>

#include "world/players.h"  // PlayerStatFields
#include "world/seasonstate.h"  // PlayerCount

constexpr int NUM_STAT_CODES = 250;
constexpr int NUM_CURVE_ROWS = 250;
constexpr int NUM_CURVE_COLUMNS = 8;
constexpr int NUM_CURVE_POSITIONS = 13;
constexpr int NUM_CURVES = 250;

// The tables, as the permanent data holds them (little-endian int16 where wider than a byte).
struct StatTables {
  uint8_t abilityTemplate[NUM_STAT_CODES][8];
  uint8_t physicalTemplate[NUM_STAT_CODES][7];
  uint8_t personalityTemplate[NUM_STAT_CODES][7];
  uint8_t curveSelection[NUM_CURVE_ROWS * NUM_CURVE_COLUMNS * NUM_CURVE_POSITIONS * 2];  // [row][column][position]
  uint8_t curves[NUM_CURVES * 6];  // three int16 per curve: unused, slope a, offset b
};
extern StatTables PlayerStatTables;

void PlayerStats_Reset();

// Writing the tables (the permanent-data loader and tests).
void StatCurve_Set(int curve, int16_t slope, int16_t offset);
void CurveSelection_Set(int row, int column, int position, int16_t curve);

int16_t StatCurve_Growth(int curve, int32_t x);
int16_t StatCurve_Decline(int curve, int32_t age);

int16_t Player_GetAbilityStat(int16_t player, int stat);
int16_t Player_GetAbilityStatEx(int16_t player, int stat, int32_t careerApps, int32_t training);
int16_t Player_GetAbilityPotential(int16_t player, int stat, int32_t age);
// The two parts of ability stat 0-7 that Player_GetAbilityStatEx adds (capped
// at 100): the growth curve chosen by the player's ability curve and stored
// position, and the base value of his ability-stats code.
struct AbilityStatParts {
  int16_t curve;
  int16_t base;
};
AbilityStatParts Player_GetAbilityStatParts(int16_t player, int stat);
int16_t Player_GetPhysicalStat(int16_t player, int stat);
int16_t Player_GetPhysicalPotential(int16_t player, int stat, int32_t age);
int16_t Player_GetPersonalityStat(int16_t player, int stat);

// A stat 0-21 worked out from the player's fields read once
// (Player_ReadStatFields), for the ratings that want many stats of one
// player: as Player_GetAbilityStat, Player_GetPhysicalStat and
// Player_GetPersonalityStat answer it, or (potential) as the potentials at
// the given years, the personality stats as they are.
struct PlayerStatFields;
int16_t PlayerStat_FromFields(const PlayerStatFields& fields, int stat);
int16_t PlayerStat_PotentialFromFields(const PlayerStatFields& fields, int stat, int32_t years);
// A personality stat 15-21 of a personality-stats code, as the functions
// above answer it (0 for a code past the table): a plain look-up, for the
// passes that read all seven of many players.
inline int16_t PlayerStat_PersonalityOfCode(int code, int stat) {
  return code < NUM_STAT_CODES ? PlayerStatTables.personalityTemplate[code][stat - 15] : int16_t{0};
}

// While one of these is alive (the club simulation's day steps, the team
// selection), the stat tables are held fixed, and a present stat 0-14 worked
// out from a player's fields is kept with those fields and handed back while
// they read the same: while the player's stat write count stands
// (PlayerStatWriteCounts), without reading them again. What was kept carries
// over to the next scope when the tables then read as they did. The scopes
// nest.
class PlayerStatCacheScope {
 public:
  PlayerStatCacheScope();
  ~PlayerStatCacheScope();
  PlayerStatCacheScope(const PlayerStatCacheScope&) = delete;
  PlayerStatCacheScope& operator=(const PlayerStatCacheScope&) = delete;
};
// A player's kept present stats 0-14: the fields they are worked out from
// and which of them are known yet. `serial` names what the entry's fields
// make: it is new (no entry ever bore it before) whenever a stat, present or
// potential, worked out from them may read otherwise than before, so what
// is worked out from those stats can be kept beside the entry under that
// serial. Read it through PlayerStat_SerialOf: a growth that moved alone
// (`growthMoved`) leaves the ability stats to be worked out again, and the
// serial moves only when one of them then reads otherwise. `era` and
// `writes` are what the entry was last found current under (the cache's
// count of record rewrites and player counts seen, the player's stat write
// count).
constexpr int PLAYER_STATS_KEPT = 15;
struct PlayerStatCacheEntry {
  uint32_t mark;
  uint32_t era;
  uint32_t writes;
  uint16_t known;
  bool growthMoved;  // the ability stats in `stats` are the serial's, not known at the growth now
  uint64_t serial;
  PlayerStatFields fields;
  int16_t stats[PLAYER_STATS_KEPT];
};
// The player's entry for the fields read now (Player_ReadStatFields), emptied
// when they differ from those it was kept for; null when no scope is alive.
PlayerStatCacheEntry* PlayerStat_CacheEntry(int16_t player, const PlayerStatFields& fields);
// The player's entry with his fields as they read now (its `fields`), read
// from his record only when they may have been written since the entry was
// last found current; null when no scope is alive or for an index outside
// 0 .. MAX_PLAYERS - 1.
PlayerStatCacheEntry* PlayerStat_KeptEntry(int16_t player);
// The entry's serial, settled first when its growth moved alone: the
// ability stats are worked out at the growth now, and the serial moves when
// one of them reads otherwise than the serial's.
void PlayerStat_SettleGrowth(PlayerStatCacheEntry& entry);  // (what PlayerStat_SerialOf does first)
inline uint64_t PlayerStat_SerialOf(PlayerStatCacheEntry& entry) {
  if (entry.growthMoved) PlayerStat_SettleGrowth(entry);
  return entry.serial;
}
// PlayerStat_FromFields, worked out once per entry (a null entry keeps nothing).
int16_t PlayerStat_Present(PlayerStatCacheEntry* entry, const PlayerStatFields& fields, int stat);
// The sum of ability stats first .. last (0-7) that the entry's fields give
// with their training read as `training`: a player's present abilities when
// nothing but his training was written since his entry was last current
// (a what-if of the entry's fields; the entry itself is left as it is).
int32_t PlayerStat_AbilitySumWithTraining(PlayerStatCacheEntry& entry, int first, int last, int32_t training);
// The entry's present stats 0-14 (PlayerStat_Present of each, for its own
// fields), all worked out now that are not known yet: for the ratings that
// weigh most of them.
const int16_t* PlayerStat_PresentStats(PlayerStatCacheEntry& entry);
// A present ability (0-7) or physical (8-14) stat of the player as
// Player_GetAbilityStat and Player_GetPhysicalStat answer it, read through
// the kept stats while a PlayerStatCacheScope is alive: for the day's passes
// that ask it of every player.
int16_t KeptPresentStat(int16_t player, int stat);
// KeptPresentStat again, for the daily passes that ask one stat of thousands
// of players a day: each stat asked this way is kept in a compact column of
// its own (a value and what it was worked out under, twelve bytes a player),
// so that such a pass reads neither the records nor the larger kept entries.
// A player's value is worked out again only when his stat write count (for a
// physical stat, which reads neither his training nor his career
// appearances, his count of the writes beyond those two: PlayerStatWrites),
// the count of whole rewrites, the player counts or the stat tables (a new
// scope finding them changed) moved since it was kept. Outside a scope it is
// KeptPresentStat itself.
int16_t KeptPresentStatColumn(int16_t player, int stat);
// The write counts a column of the stat is kept under, as above.
const uint32_t* PlayerStat_ColumnWriteCounts(int stat);

// The same column opened once for a pass over the players: a value still
// current is handed back without a call. Whatever the column was opened
// under (the rewrites and player counts) is checked at each ask as well.
struct PresentStatSlot {
  uint32_t era;
  uint32_t writes;
  int16_t value;
};
class PresentStatColumn {
 public:
  explicit PresentStatColumn(int stat);
  int16_t operator()(int16_t player) const {
    if (player >= 0 && player < limit_ && PlayerStatWriteCounts.rewrites == rewrites_ &&
        PlayerCount == playerCount_ && PlayerTotalCount == totalCount_) {
      const PresentStatSlot& slot = slots_[player];
      if (slot.era == era_ && slot.writes == writeCounts_[player]) return slot.value;
    }
    return KeptPresentStatColumn(player, stat_);
  }
  // Whether every player below `count` is asked of the column and the
  // rewrites and player counts still read as it was opened under: what each
  // ask above checks first. A pass over the players checks it once, and
  // again after each call that may write the world, and asks through Known.
  bool CurrentBelow(int32_t count) const {
    return count <= limit_ && PlayerStatWriteCounts.rewrites == rewrites_ && PlayerCount == playerCount_ &&
           PlayerTotalCount == totalCount_;
  }
  // As the ask above, for a player 0 .. count - 1 while CurrentBelow(count)
  // holds.
  int16_t Known(int16_t player) const {
    const PresentStatSlot& slot = slots_[player];
    if (slot.era == era_ && slot.writes == writeCounts_[player]) return slot.value;
    return KeptPresentStatColumn(player, stat_);
  }

 private:
  const PresentStatSlot* slots_ = nullptr;
  const uint32_t* writeCounts_ = nullptr;  // PlayerStat_ColumnWriteCounts(stat) in a scope
  int32_t limit_ = 0;  // no player below it is asked of slots_ (0 outside a scope)
  uint32_t era_ = 0, rewrites_ = 0;
  int16_t playerCount_ = 0, totalCount_ = 0;
  int stat_;
};
