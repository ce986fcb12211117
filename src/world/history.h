// The career's two history logs, saved whole with the game:
//
// - the club event log: one entry per notable event of a league club of the
//   game country (transfers, loans, honours, managers, record gates,
//   promotion and relegation);
// - the player career log: one entry per player per club and season
//   (appearances and goals), and one per transfer, loan, appointment, award.
//
// Both keep the entries of one owner together (a club's events of one
// season; a player's entries), in order of arrival, and when full make room
// by evicting the first entry of the oldest season. The used entries always
// come first: every empty entry stands after the last used one.
//
// An entry is a byte array of its exact size, little-endian, as it is saved.
// An empty entry has -1 in its owner field (club, player) and 0 in every
// other byte; a new entry's fields that its type does not carry are 0.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

constexpr int32_t CLUB_EVENT_LOG_SIZE = 50000;
constexpr int32_t PLAYER_CAREER_LOG_SIZE = 200000;
constexpr int CAREER_ENTRIES_MAX = 100;             // PlayerCareerLog_GetEntries copies at most this many
constexpr int32_t CAREER_COUNT_CLUB_SPAN = 50000;   // PlayerCareerLog_CountClub looks at these first entries
constexpr int CAREER_COUNT_CLUB_LIMIT = 1000;       // ... and stops counting here

// player int16 (+0), club int16 (+2; -1 empty), season uint8 (+4), value2
// int16 (+5), value int16 (+7), type uint8 (+9).
struct ClubEventLogEntry {
  uint8_t bytes[10];
};
// player int16 (+0; -1 empty), database club int16 (+2), season uint8 (+4),
// apps uint8 (+5), goals uint8 (+6), value int16 (+7), type uint8 (+9),
// perf uint8 (+10).
struct PlayerCareerLogEntry {
  uint8_t bytes[11];
};
static_assert(sizeof(ClubEventLogEntry) == 10);
static_assert(sizeof(PlayerCareerLogEntry) == 11);

// The tables of the game's logs. A program's fresh logs blank their entries
// only as they come to use them (the rest still zero bytes): a whole table
// is read through ClubEventLog_Pack / PlayerCareerLog_Pack, and is whole in
// memory after HistoryLogs_Reset.
extern ClubEventLogEntry ClubEventLog[CLUB_EVENT_LOG_SIZE];
extern PlayerCareerLogEntry PlayerCareerLog[PLAYER_CAREER_LOG_SIZE];

// An entry's fields.
struct ClubEvent {
  int16_t player;
  int16_t club;
  uint8_t season;  // low byte of SeasonCounter when written
  int16_t value2;
  int16_t value;
  uint8_t type;    // 0-17
};
struct CareerEntry {
  int16_t player;
  int16_t club;    // database club number
  uint8_t season;  // low byte of SeasonCounter when written
  uint8_t apps;
  uint8_t goals;
  int16_t value;   // type 0: on loan when made; types 1, 3, 5, 6: the caller's value
  uint8_t type;    // 0-9
  uint8_t perf;    // type 0: the player's performance value
};
// A record crowd (type 12) does not fit one word: value2 keeps its high half
// and value its low half, both read as unsigned, so a crowd above 32,767
// reads back as itself.
constexpr int16_t CLUB_EVENT_RECORD_CROWD = 12;
void ClubEvent_SplitCrowd(int32_t crowd, int16_t* high, int16_t* low);
int32_t ClubEvent_Crowd(const ClubEvent& event);
ClubEvent ClubEventLogEntry_Decode(const ClubEventLogEntry& entry);
ClubEventLogEntry ClubEventLogEntry_Encode(const ClubEvent& event);
CareerEntry PlayerCareerLogEntry_Decode(const PlayerCareerLogEntry& entry);
PlayerCareerLogEntry PlayerCareerLogEntry_Encode(const CareerEntry& career);

// ---- the game's logs ----

// Adds an event of a club of the game country (clubs 0-249; others are
// ignored) for the current season, after the club's other events of the
// season. Types carry: 0, 1 player, value2, value; 2, 3 player, value2; 4, 16
// player, value; 5, 12 value2, value; 6, 8, 9 value; 7, 10, 11, 13, 14, 15,
// 17 player.
void ClubEventLog_Add(int16_t player, int16_t club, int16_t value2, int16_t value, int16_t type);
// Entries n+1 to the end move up one place (the last entry keeps its contents).
void ClubEventLog_Delete(int32_t n);
// Entries n to the last but one move down one place; entry n keeps its
// contents until overwritten (the last entry is lost).
void ClubEventLog_OpenGap(int32_t n);
// Deletes the first entry of the oldest season and empties the last entry.
void ClubEventLog_DropOldest();
void ClubEventLog_RemoveClub(int16_t club);
void ClubEventLog_Clear();
// Number of used entries.
int32_t ClubEventLog_Used();

// Adds an entry for a player with a full record (wage not 0, number below
// PlayerCount) in the current season: type 0 (apps, goals) adds to the
// player's type-0 entry at the same club this season, or starts one with
// his on-loan flag and performance; types 1, 3, 5, 6 carry goalsOrValue as
// their value. A new entry goes after the player's other entries.
void PlayerCareerLog_Add(int16_t player, int16_t dbClub, int16_t apps, int16_t goalsOrValue, int16_t type);
void PlayerCareerLog_Delete(int32_t n);
void PlayerCareerLog_OpenGap(int32_t n);
void PlayerCareerLog_DropOldest();
void PlayerCareerLog_Clear();
void PlayerCareerLog_RemovePlayer(int16_t player);
// Copies up to 100 of the player's entries, in log order; answers the count.
int PlayerCareerLog_GetEntries(int16_t player, PlayerCareerLogEntry* out);
// 1 when the player has an entry at that database club, else 0.
int PlayerCareerLog_HasClub(int16_t player, int16_t dbClub);
// Used entries at that database club among the first 50,000, at most 1,000.
int PlayerCareerLog_CountClub(int16_t dbClub);
int32_t PlayerCareerLog_Used();

// After the tables' bytes were replaced whole (a loaded game): puts them in
// the shape the logs keep (used entries first, empty entries blank, each
// owner's entries together) and rebuilds what the logs know about them.
void ClubEventLog_Reindex();
void PlayerCareerLog_Reindex();

// The logs as a saved game holds them: every entry of the table, the empty
// ones blank (sizeof ClubEventLog, sizeof PlayerCareerLog bytes). An unpack
// replaces the table's bytes whole, to be put in shape by the Reindex.
void ClubEventLog_Pack(uint8_t* out);
void ClubEventLog_Unpack(const uint8_t* in);
void PlayerCareerLog_Pack(uint8_t* out);
void PlayerCareerLog_Unpack(const uint8_t* in);

// Both logs empty (the state at program start).
void HistoryLogs_Reset();

// ---- the machinery, over a table of any size ----
// The game's logs are these tables over the arrays above; tests run the
// same code on small tables.

namespace history_detail {
// What a log keeps beside its table: the number of used entries (they come
// first) and how many of them carry each season byte.
template <typename Entry>
struct LogCore {
  Entry* entries;
  int32_t capacity;
  int32_t used;
  // The entries before it hold the log's bytes; the ones from it on are
  // still the zero bytes of a table made over fresh memory, and stand for
  // blank entries (the log blanks them only as it comes to use them). At
  // least the used count.
  int32_t written;
  int32_t seasonCount[256];
};

// Where each owner's run of entries stands. Runs are numbered in log order
// (a new run always starts after every used entry); their lengths are kept
// in a Fenwick tree, so a run's first entry is the sum of the lengths before
// it and the run at a position is found in log(runs) steps.
//
// The tree covers a power of two of runs, doubled as runs are added: a
// career numbers a few thousand runs, far below the most a full log could
// need, so the index only ever touches the memory its runs use.
class RunIndex {
 public:
  explicit RunIndex(int32_t capacity);
  void Clear();
  // Appends a run after every other; false when the numbers are used up.
  bool AppendRun(int16_t owner, int32_t length);
  // The owner's run, or -1 when he has no entry.
  int32_t RunOf(int16_t owner) const;
  int32_t Start(int32_t run) const;
  int32_t Length(int32_t run) const { return length_[run]; }
  // The run that holds the entry at a position (below the used count).
  int32_t RunAt(int32_t position) const;
  void Grow(int32_t run, int32_t delta);

 private:
  // Doubles the tree until it covers this many runs.
  void Cover(int32_t runs);

  int32_t maxRuns_;
  int32_t runs_ = 0;
  int32_t size_ = 0;              // the runs the tree covers: 0, or a power of two
  std::vector<int32_t> tree_;     // Fenwick tree of the lengths, 1-based, size_ + 1 nodes
  std::vector<int32_t> length_;   // by run, size_ of them
  std::vector<int16_t> owner_;    // by run
  // By owner (as an unsigned 16-bit number): his run + 1, 0 when he has
  // none. Zeroed memory from the allocator: only the owners seen touch it.
  struct FreeMemory {
    void operator()(int32_t* p) const;
  };
  std::unique_ptr<int32_t[], FreeMemory> runOf_;
};
}  // namespace history_detail

class ClubEventLogTable {
 public:
  // Blanks every entry; over memory of zero bytes (a program's fresh table)
  // the entries are blanked only as the log comes to them.
  ClubEventLogTable(ClubEventLogEntry* entries, int32_t capacity, bool zeroed = false);
  int32_t Capacity() const { return core_.capacity; }
  int32_t Used() const { return core_.used; }
  // Empties the log: blanks its used entries, the others being blank already.
  void Clear();
  // Empties the log and blanks every entry (a table written from outside).
  void Wipe();
  void Reindex();
  // The table's saved image: every entry, the empty ones blank (capacity x
  // the entry size). Unpack replaces the table's bytes whole; Reindex then
  // puts them in shape.
  void Pack(uint8_t* out) const;
  void Unpack(const uint8_t* in);
  // Adds the event for the season byte (the caller has checked the club).
  void Add(int16_t player, int16_t club, uint8_t season, int16_t value2, int16_t value, int16_t type);
  void Delete(int32_t n);
  void OpenGap(int32_t n);
  void DropOldest();
  void RemoveClub(int16_t club);

 private:
  void RebuildIndex();

  history_detail::LogCore<ClubEventLogEntry> core_;
  // Each club's run of a season, by the owner number club x 256 + season
  // (as an unsigned 16-bit number), so that an event finds where it goes
  // without a scan. Only while every used entry's club is 0-255 and the
  // entries stand as the log's own writes left them (not after an Unpack
  // until the Reindex): else the events look for their run as the plain
  // rule says, scanning back from the last used entry.
  history_detail::RunIndex index_;
  bool indexed_ = true;
};

class PlayerCareerLogTable {
 public:
  PlayerCareerLogTable(PlayerCareerLogEntry* entries, int32_t capacity, bool zeroed = false);
  int32_t Capacity() const { return core_.capacity; }
  int32_t Used() const { return core_.used; }
  // As the club event log's.
  void Clear();
  void Wipe();
  void Reindex();
  void Pack(uint8_t* out) const;
  void Unpack(const uint8_t* in);
  // Adds or updates for the season byte (the caller has checked the player
  // and read his on-loan flag and performance).
  void Add(int16_t player, int16_t club, uint8_t season, int16_t apps, int16_t goalsOrValue, int16_t type,
           int16_t onLoan, int16_t perf);
  void Delete(int32_t n);
  void OpenGap(int32_t n);
  void DropOldest();
  void RemovePlayer(int16_t player);
  int GetEntries(int16_t player, PlayerCareerLogEntry* out) const;
  int HasClub(int16_t player, int16_t club) const;
  int CountClub(int16_t club) const;

 private:
  void RebuildIndex();

  history_detail::LogCore<PlayerCareerLogEntry> core_;
  history_detail::RunIndex index_;
};
