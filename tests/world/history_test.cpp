/*
 * Tests the club event log and the player career log. Both are fixed-capacity tables of
 * byte-packed entries in which each owner's entries stay in one contiguous run: a club's entries
 * for one season, or all of a player's entries. A new entry goes right after its run, and a full
 * table first evicts the first entry of the oldest season. Most tests drive the game's global logs
 * through the ClubEventLog_ and PlayerCareerLog_ functions, with SeasonCounter and the player
 * records supplying season, loan flag and performance. Others build ClubEventLogTable or
 * PlayerCareerLogTable over small local vectors so eviction is easy to trace. A plain Model that
 * rescans and shifts the whole table is run beside the real tables on random sequences and
 * compared entry by entry after every step.
 */
#include "world/history.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "world/seasonstate.h"
#include "support/test_world.h"
#include "world/clubs.h"
#include "world/players.h"

namespace {

// Adds nothing to WorldTest; the tests use the global logs, the tw:: world constants, or tables
// built over their own local vectors.
class HistoryTest : public WorldTest {};

// ---- helpers ----

ClubEvent Event(int16_t club, uint8_t season, int16_t player = 0, int16_t type = 7) {
  // Field order is player, club, season, value2, value, type; value2 and value stay 0, and the
  // default type 7 carries only the player (see Carried below).
  return {player, club, season, 0, 0, static_cast<uint8_t>(type)};
}
CareerEntry Career(int16_t player, int16_t club, uint8_t season, uint8_t type = 1) {
  // Field order is player, club, season, apps, goals, value, type, perf; the default type 1 is one
  // that is never merged into.
  return {player, club, season, 0, 0, 0, type, 0};
}

// The clubs and seasons of a club event table's entries, as "club/season" words.
std::string Owners(const std::vector<ClubEventLogEntry>& table) {
  std::string s;
  for (const ClubEventLogEntry& e : table) {
    ClubEvent ev = ClubEventLogEntry_Decode(e);
    // Stops at the first empty entry (club -1), so entries after a hole are not listed.
    if (ev.club == -1) break;
    s += (s.empty() ? "" : " ") + std::to_string(ev.club) + "/" + std::to_string(ev.season);
  }
  return s;
}
// The players, clubs and seasons of a career table's entries, as "player:club/season".
std::string Owners(const std::vector<PlayerCareerLogEntry>& table) {
  std::string s;
  for (const PlayerCareerLogEntry& e : table) {
    CareerEntry c = PlayerCareerLogEntry_Decode(e);
    // Same rule as above: an owner of -1 marks an empty entry and ends the listing.
    if (c.player == -1) break;
    s += (s.empty() ? "" : " ") + std::to_string(c.player) + ":" + std::to_string(c.club) + "/" +
         std::to_string(c.season);
  }
  return s;
}

// A table of the given entries, then blank entries up to the capacity.
template <typename Table, typename Entry, typename Fields>
void Fill(Table& table, std::vector<Entry>& storage, const std::vector<Fields>& fields,
          Entry (*encode)(const Fields&)) {
  // The caller sizes storage to at least fields.size(); entries are written straight into storage,
  // bypassing the table.
  for (size_t i = 0; i < fields.size(); ++i) storage[i] = encode(fields[i]);
  // Entries written directly into storage are followed by Reindex before the table is used, as
  // after a load.
  table.Reindex();
}

// ---- layouts ----

TEST_F(HistoryTest, EntriesAreLaidOutByteForByte) {
  SeasonCounter = 0x107;  // the low byte is stored
  ClubEventLog_Add(0x0102, tw::kLeagueClub, 0x0304, 0x0506, 0);
  const uint8_t event[10] = {0x02, 0x01, 0x01, 0x00, 0x07, 0x04, 0x03, 0x06, 0x05, 0x00};
  // Pins the exact 10-byte image of a type-0 event, including where the 16-bit arguments and the
  // season counter's low byte are stored.
  EXPECT_EQ(std::memcmp(ClubEventLog[0].bytes, event, 10), 0);

  Player_SetOnLoan(tw::kKeeper, 1);
  Player_SetPerf(tw::kKeeper, 40);
  // Club 0x0123, one appearance, two goals, type 0; the loan flag and performance come from the
  // player record set just above, not from Add's arguments.
  PlayerCareerLog_Add(tw::kKeeper, 0x0123, 1, 2, 0);
  const uint8_t career[11] = {0x02, 0x00, 0x23, 0x01, 0x07, 0x01, 0x02, 0x01, 0x00, 0x00, 40};
  EXPECT_EQ(std::memcmp(PlayerCareerLog[0].bytes, career, 11), 0);

  // An empty entry: -1 in the owner field, every other byte 0.
  const uint8_t emptyEvent[10] = {0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0};
  const uint8_t emptyCareer[11] = {0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(ClubEventLog[CLUB_EVENT_LOG_SIZE - 1].bytes, emptyEvent, 10), 0);
  EXPECT_EQ(std::memcmp(PlayerCareerLog[1].bytes, emptyCareer, 11), 0);
  // With 10-byte and 11-byte entries these sizes mean 50,000 club events and 200,000 career
  // entries.
  EXPECT_EQ(sizeof ClubEventLog, 500000u);
  EXPECT_EQ(sizeof PlayerCareerLog, 2200000u);
}

TEST_F(HistoryTest, EveryTestStartsWithEmptyLogs) {
  EXPECT_EQ(ClubEventLog_Used(), 0);
  EXPECT_EQ(PlayerCareerLog_Used(), 0);
  ClubEventLog_Add(1, tw::kHumanClub, 0, 0, 7);
  PlayerCareerLog_Add(tw::kKeeper, 5, 1, 0, 0);
  // ResetAllModules empties both logs and blanks entry 0 again, so both Used and the owner field
  // read as empty.
  ResetAllModules();
  EXPECT_EQ(ClubEventLog_Used(), 0);
  EXPECT_EQ(PlayerCareerLog_Used(), 0);
  EXPECT_EQ(ClubEventLogEntry_Decode(ClubEventLog[0]).club, -1);
  EXPECT_EQ(PlayerCareerLogEntry_Decode(PlayerCareerLog[0]).player, -1);
}

// ---- club events ----

TEST_F(HistoryTest, EachTypeWritesTheFieldsItCarries) {
  // One row per type: which of the player, value2 and value arguments the stored event keeps; a
  // field the type does not carry reads back as 0.
  struct Row {
    int type;
    bool player, value2, value;
  };
  const Row rows[] = {
      {0, 1, 1, 1},  {1, 1, 1, 1},  {2, 1, 1, 0},  {3, 1, 1, 0},  {4, 1, 0, 1},  {16, 1, 0, 1},
      {5, 0, 1, 1},  {12, 0, 1, 1}, {6, 0, 0, 1},  {8, 0, 0, 1},  {9, 0, 0, 1},  {7, 1, 0, 0},
      {10, 1, 0, 0}, {11, 1, 0, 0}, {13, 1, 0, 0}, {14, 1, 0, 0}, {15, 1, 0, 0}, {17, 1, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    // Each type starts from an empty log, so its event lands in entry 0.
    ClubEventLog_Clear();
    ClubEventLog_Add(11, tw::kHumanClub, 22, 33, static_cast<int16_t>(row.type));
    ClubEvent ev = ClubEventLogEntry_Decode(ClubEventLog[0]);
    EXPECT_EQ(ev.club, tw::kHumanClub);
    EXPECT_EQ(ev.type, row.type);
    EXPECT_EQ(ev.player, row.player ? 11 : 0);
    EXPECT_EQ(ev.value2, row.value2 ? 22 : 0);
    EXPECT_EQ(ev.value, row.value ? 33 : 0);
  }
}

TEST_F(HistoryTest, ClubsOutsideTheGameCountryAreNotLogged) {
  // ClubEventLog_Add refuses each of these clubs; the log stays empty and entry 0 stays blank
  // after every attempt.
  for (int16_t club : {tw::kForeignClub, tw::kMinorClub, int16_t{255}, int16_t{-1}, int16_t{250}}) {
    SCOPED_TRACE(club);
    ClubEventLog_Add(1, club, 2, 3, 7);
    EXPECT_EQ(ClubEventLog_Used(), 0);
    EXPECT_EQ(ClubEventLogEntry_Decode(ClubEventLog[0]).club, -1);
  }
  // A club of the game country outside the league divisions is still logged.
  ClubEventLog_Add(1, tw::kOutsideClub, 2, 3, 7);
  EXPECT_EQ(ClubEventLog_Used(), 1);
}

TEST_F(HistoryTest, AClubsEventsOfASeasonStayTogetherInOrderOfArrival) {
  ClubEventLog_Add(1, tw::kHumanClub, 0, 0, 7);
  ClubEventLog_Add(2, tw::kLeagueClub, 0, 0, 7);
  ClubEventLog_Add(3, tw::kOutsideClub, 0, 0, 7);
  ClubEventLog_Add(4, tw::kHumanClub, 0, 0, 7);
  ClubEventLog_Add(5, tw::kLeagueClub, 0, 0, 7);
  SeasonCounter = 1;  // a new season starts new runs at the end
  ClubEventLog_Add(6, tw::kHumanClub, 0, 0, 7);
  ClubEventLog_Add(7, tw::kLeagueClub, 0, 0, 7);
  ClubEventLog_Add(8, tw::kHumanClub, 0, 0, 7);
  // Owners stops at entry 8, the first one still empty.
  std::vector<ClubEventLogEntry> log(ClubEventLog, ClubEventLog + 10);
  EXPECT_EQ(Owners(log), "0/0 0/0 1/0 1/0 2/0 0/1 0/1 1/1");
  std::vector<int> players;
  for (int i = 0; i < 8; ++i) players.push_back(ClubEventLogEntry_Decode(ClubEventLog[i]).player);
  // Worked: season 0 gives club runs 1,4 then 2,5 then 3. In season 1, event 6 has no run and
  // takes the first empty entry, and 7 follows it. Event 8 then joins 6's run, which pushes 7 back
  // one place.
  EXPECT_EQ(players, (std::vector<int>{1, 4, 2, 5, 3, 6, 8, 7}));
  EXPECT_EQ(ClubEventLog_Used(), 8);
}

TEST_F(HistoryTest, AFullClubLogEvictsTheFirstEntryOfTheOldestSeason) {
  // Capacity equals the number of entries before, so every add hits a full log.
  struct Case {
    const char* name;
    std::vector<ClubEvent> before;
    ClubEvent added;
    const char* after;
  };
  // Worked, "the oldest stands before the run": club 1 season 1's run ends at entry 1, so the new
  // event's place is 2. Evicting 5/0 at entry 0 shifts everything left, so the place becomes 1. A
  // gap opens there, giving 1/1 1/1 2/1 3/1.
  const Case cases[] = {
      {"no run: the first of the oldest season goes, the event is appended",
       {Event(1, 3), Event(2, 1), Event(3, 2), Event(4, 1)}, Event(5, 3), "1/3 3/2 4/1 5/3"},
      {"the oldest stands after the run", {Event(1, 3), Event(2, 3), Event(3, 2), Event(4, 3)}, Event(1, 3),
       "1/3 1/3 2/3 4/3"},
      {"the run ends at the last entry: evict, then look again", {Event(2, 3), Event(3, 0), Event(1, 3), Event(1, 3)},
       Event(1, 3), "2/3 1/3 1/3 1/3"},
      // The evicted entry stands before the run: the new event still goes
      // right after the run's new end, not after the next club's entry.
      {"the oldest stands before the run", {Event(5, 0), Event(1, 1), Event(2, 1), Event(3, 1)}, Event(1, 1),
       "1/1 1/1 2/1 3/1"},
      {"the oldest is the run's only entry: the new event takes its place", {Event(1, 0), Event(2, 1), Event(3, 1)},
       Event(1, 0), "1/0 2/1 3/1"},
      {"season bytes, not seasons: 255 is newer only as a number", {Event(1, 255), Event(2, 254), Event(3, 0)},
       Event(4, 0), "1/255 2/254 4/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t capacity = static_cast<int32_t>(c.before.size());
    // Worked, "the run ends at the last entry": club 1/3's run reaches entry 3 with no place after
    // it, so 3/0 is evicted. The run moves to entries 1-2, and the second look puts the event at
    // entry 3.
    std::vector<ClubEventLogEntry> storage(capacity);
    ClubEventLogTable table(storage.data(), capacity);
    Fill(table, storage, c.before, ClubEventLogEntry_Encode);
    // Type 7 is passed for every case, so the added event keeps only its player besides club and
    // season.
    table.Add(c.added.player, c.added.club, c.added.season, 0, 0, 7);
    EXPECT_EQ(Owners(storage), c.after);
    // In every case one entry goes for the one added, so the log stays full.
    EXPECT_EQ(table.Used(), capacity);
  }
}

TEST_F(HistoryTest, DropOldestDeleteAndOpenGapOnTheClubLog) {
  std::vector<ClubEventLogEntry> storage(4);
  ClubEventLogTable table(storage.data(), 4);
  Fill(table, storage, {Event(1, 5), Event(2, 4), Event(3, 4), Event(4, 6)}, ClubEventLogEntry_Encode);
  table.DropOldest();  // 2/4: the first of season 4
  EXPECT_EQ(Owners(storage), "1/5 3/4 4/6");
  // Used is 3 because DropOldest blanks the freed last entry.
  EXPECT_EQ(table.Used(), 3);
  table.OpenGap(1);  // entry 1 stays until overwritten
  EXPECT_EQ(Owners(storage), "1/5 3/4 3/4 4/6");
  EXPECT_EQ(table.Used(), 4);
  table.Delete(0);  // a full log: the last entry keeps its contents
  EXPECT_EQ(Owners(storage), "3/4 3/4 4/6 4/6");
  // Delete and OpenGap ignore indexes outside 0 to capacity-1; the contents below are unchanged.
  table.Delete(-1);
  table.Delete(4);
  table.OpenGap(-1);
  table.OpenGap(4);
  EXPECT_EQ(Owners(storage), "3/4 3/4 4/6 4/6");
  table.DropOldest();
  table.DropOldest();
  table.DropOldest();
  table.DropOldest();
  table.DropOldest();  // an empty log: nothing to do
  // Four drops empty the four entries, the duplicate left by Delete included.
  EXPECT_EQ(table.Used(), 0);
  EXPECT_EQ(Owners(storage), "");
}

TEST_F(HistoryTest, RemoveClubDeletesEveryEntryOfTheClub) {
  // One event per season, seasons 0 to 4, so each entry is its own run and the entries stay in
  // order of arrival.
  for (int16_t club : {tw::kHumanClub, tw::kLeagueClub, tw::kHumanClub, tw::kOutsideClub, tw::kHumanClub}) {
    ClubEventLog_Add(1, club, 0, 0, 7);
    ++SeasonCounter;
  }
  ClubEventLog_RemoveClub(tw::kHumanClub);
  std::vector<ClubEventLogEntry> log(ClubEventLog, ClubEventLog + 5);
  // The three human-club entries go and the rest close up, leaving the league club's season-1
  // entry and the outside club's season-3 entry.
  EXPECT_EQ(Owners(log), "1/1 2/3");
  EXPECT_EQ(ClubEventLog_Used(), 2);
  // -1 is the empty marker, so removing it matches nothing, blank entries included.
  ClubEventLog_RemoveClub(-1);
  EXPECT_EQ(ClubEventLog_Used(), 2);
  ClubEventLog_Clear();
  EXPECT_EQ(ClubEventLog_Used(), 0);
  EXPECT_EQ(ClubEventLogEntry_Decode(ClubEventLog[0]).club, -1);
}

// ---- career entries ----

TEST_F(HistoryTest, AppearancesAtOneClubInOneSeasonAddUp) {
  Player_SetOnLoan(tw::kForward, 1);
  Player_SetPerf(tw::kForward, 20);
  // Club 40, one appearance, two goals, type 0.
  PlayerCareerLog_Add(tw::kForward, 40, 1, 2, 0);
  Player_SetOnLoan(tw::kForward, 0);
  Player_SetPerf(tw::kForward, 30);
  PlayerCareerLog_Add(tw::kForward, 40, 1, 1, 0);
  ASSERT_EQ(PlayerCareerLog_Used(), 1);
  CareerEntry c = PlayerCareerLogEntry_Decode(PlayerCareerLog[0]);
  // Worked: apps 1+1 = 2 and goals 2+1 = 3; the second add set the loan flag to 0, but the entry
  // keeps 1.
  EXPECT_EQ(c.apps, 2);
  EXPECT_EQ(c.goals, 3);
  EXPECT_EQ(c.perf, 30);   // refreshed
  EXPECT_EQ(c.value, 1);   // on loan when the entry was made
  // Sums are 8-bit.
  PlayerCareerLog_Add(tw::kForward, 40, 250, 255, 0);
  c = PlayerCareerLogEntry_Decode(PlayerCareerLog[0]);
  // Worked: apps 2+250 = 252 fits in a byte; goals 3+255 = 258 wraps to 2.
  EXPECT_EQ(c.apps, 252 % 256);
  EXPECT_EQ(c.goals, (3 + 255) % 256);
}

TEST_F(HistoryTest, ANewCareerEntryGoesAfterThePlayersOtherEntries) {
  PlayerCareerLog_Add(tw::kKeeper, 10, 1, 0, 0);
  PlayerCareerLog_Add(tw::kForward, 10, 1, 0, 0);
  PlayerCareerLog_Add(tw::kKeeper, 11, 1, 0, 0);       // another club: a new entry after his run
  PlayerCareerLog_Add(tw::kKeeper, 11, 0, 7777, 1);    // a transfer: never added to
  PlayerCareerLog_Add(tw::kKeeper, 11, 1, 0, 0);       // adds to the type-0 entry at club 11
  SeasonCounter = 1;
  PlayerCareerLog_Add(tw::kKeeper, 11, 1, 0, 0);       // a new season: a new entry
  PlayerCareerLog_Add(tw::kMidfielder, 10, 1, 0, 0);
  std::vector<PlayerCareerLogEntry> log(PlayerCareerLog, PlayerCareerLog + 8);
  // The keeper's entries stay together ahead of the forward's, which move back each time the
  // keeper's run grows; the midfielder's season-1 entry goes at the end.
  EXPECT_EQ(Owners(log), "2:10/0 2:11/0 2:11/0 2:11/1 4:10/0 5:10/1");
  // Entry 1 is the type-0 entry at club 11 that the later appearance was added to.
  EXPECT_EQ(PlayerCareerLogEntry_Decode(PlayerCareerLog[1]).apps, 2);
  CareerEntry transfer = PlayerCareerLogEntry_Decode(PlayerCareerLog[2]);
  EXPECT_EQ(transfer.type, 1);
  EXPECT_EQ(transfer.value, 7777);
  EXPECT_EQ(transfer.apps, 0);  // fields a type does not carry are 0
}

TEST_F(HistoryTest, TheValueGoesOnlyWithTypesThatCarryIt) {
  const struct {
    int type;
    // Value 99 is expected only for types 1, 3, 5 and 6, where the goals argument 99 becomes the
    // value.
    int value;
  } rows[] = {{1, 99}, {2, 0}, {3, 99}, {4, 0}, {5, 99}, {6, 99}, {7, 0}, {9, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.type);
    PlayerCareerLog_Clear();
    PlayerCareerLog_Add(tw::kKeeper, 3, 5, 99, static_cast<int16_t>(row.type));
    CareerEntry c = PlayerCareerLogEntry_Decode(PlayerCareerLog[0]);
    EXPECT_EQ(c.type, row.type);
    EXPECT_EQ(c.value, row.value);
    // Apps and goals read 0 for every non-zero type, even though 5 and 99 were passed.
    EXPECT_EQ(c.apps, 0);
    EXPECT_EQ(c.goals, 0);
  }
}

TEST_F(HistoryTest, PlayersWithoutAFullRecordAreNotLogged) {
  PlayerCareerLog_Add(tw::kFreeAgent, 3, 1, 0, 0);   // wage 0
  PlayerCareerLog_Add(tw::kPlayerCount, 3, 1, 0, 0);  // beyond the player count
  PlayerCareerLog_Add(30000, 3, 1, 0, 0);
  EXPECT_EQ(PlayerCareerLog_Used(), 0);
  // A negative player is not silently refused: reading its wage ends the program with this
  // message.
  EXPECT_FATAL_EXIT(PlayerCareerLog_Add(-1, 3, 1, 0, 0), "Trying to get Wage of neg player : '-1'");
}

TEST_F(HistoryTest, AFullCareerLogEvictsTheFirstEntryOfTheOldestSeason) {
  struct Case {
    const char* name;
    std::vector<CareerEntry> before;
    CareerEntry added;
    const char* after;
  };
  // Worked, "the oldest stands in the run": player 1's run is entries 0-1, so the place is 2.
  // Evicting 1:1/1 from the run itself moves the place to 1, and the new 1:3/3 lands after 1:2/2.
  const Case cases[] = {
      {"a new player: the first of the oldest season goes", {Career(1, 1, 4), Career(2, 1, 2), Career(3, 1, 2)},
       Career(4, 1, 4), "1:1/4 3:1/2 4:1/4"},
      {"the oldest stands before the run", {Career(5, 1, 0), Career(1, 1, 3), Career(2, 1, 3)}, Career(1, 2, 3),
       "1:1/3 1:2/3 2:1/3"},
      {"the oldest stands in the run", {Career(1, 1, 1), Career(1, 2, 2), Career(2, 1, 3)}, Career(1, 3, 3),
       "1:2/2 1:3/3 2:1/3"},
      {"the run ends at the last entry", {Career(2, 1, 3), Career(1, 1, 3), Career(1, 2, 2)}, Career(1, 3, 3),
       "2:1/3 1:1/3 1:3/3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t capacity = static_cast<int32_t>(c.before.size());
    std::vector<PlayerCareerLogEntry> storage(capacity);
    PlayerCareerLogTable table(storage.data(), capacity);
    Fill(table, storage, c.before, PlayerCareerLogEntry_Encode);
    // Added as type 1, so nothing merges and every add needs room.
    table.Add(c.added.player, c.added.club, c.added.season, 0, 0, 1, 0, 0);
    EXPECT_EQ(Owners(storage), c.after);
  }
  // A type-0 update of an existing entry needs no room.
  std::vector<PlayerCareerLogEntry> storage(2);
  PlayerCareerLogTable table(storage.data(), 2);
  CareerEntry first = Career(1, 1, 0, 0);
  Fill(table, storage, {first, Career(2, 1, 0)}, PlayerCareerLogEntry_Encode);
  // Player 1, club 1, season 0, one appearance, one goal, type 0, not on loan, performance 9. It
  // matches the type-0 first entry's club and season and merges into it, so nothing is evicted.
  table.Add(1, 1, 0, 1, 1, 0, 0, 9);
  EXPECT_EQ(Owners(storage), "1:1/0 2:1/0");
  EXPECT_EQ(PlayerCareerLogEntry_Decode(storage[0]).apps, 1);
}

TEST_F(HistoryTest, GetEntriesHasClubAndCountClub) {
  PlayerCareerLog_Add(tw::kKeeper, 10, 1, 0, 0);
  PlayerCareerLog_Add(tw::kForward, 10, 1, 0, 0);
  PlayerCareerLog_Add(tw::kKeeper, 12, 0, 5, 1);
  // The buffer holds CAREER_ENTRIES_MAX entries, the most that GetEntries copies.
  PlayerCareerLogEntry out[CAREER_ENTRIES_MAX];
  // The keeper's two entries come back in table order.
  ASSERT_EQ(PlayerCareerLog_GetEntries(tw::kKeeper, out), 2);
  EXPECT_EQ(PlayerCareerLogEntry_Decode(out[0]).club, 10);
  EXPECT_EQ(PlayerCareerLogEntry_Decode(out[1]).club, 12);
  EXPECT_EQ(PlayerCareerLog_GetEntries(tw::kDefender, out), 0);
  EXPECT_EQ(PlayerCareerLog_GetEntries(-1, out), 0);
  EXPECT_EQ(PlayerCareerLog_HasClub(tw::kKeeper, 12), 1);
  EXPECT_EQ(PlayerCareerLog_HasClub(tw::kForward, 12), 0);
  EXPECT_EQ(PlayerCareerLog_CountClub(10), 2);
  EXPECT_EQ(PlayerCareerLog_CountClub(0), 0);  // empty entries belong to no club

  // At most 100 entries are copied; counting looks at the first 50,000 entries and stops at 1,000.
  for (int32_t i = 0; i < 60000; ++i)
    PlayerCareerLog[i] = PlayerCareerLogEntry_Encode(
        Career(static_cast<int16_t>(i / 150), static_cast<int16_t>(i < 49990 ? 7 : 8), 0));
  // The entries were written straight into the log, so Reindex comes before Used and the queries.
  PlayerCareerLog_Reindex();
  EXPECT_EQ(PlayerCareerLog_Used(), 60000);
  // Player 3 owns 150 entries (450-599), but only CAREER_ENTRIES_MAX come back.
  EXPECT_EQ(PlayerCareerLog_GetEntries(3, out), CAREER_ENTRIES_MAX);
  // Worked: club 7 fills entries 0-49,989, far past the limit, so the count stops at
  // CAREER_COUNT_CLUB_LIMIT.
  EXPECT_EQ(PlayerCareerLog_CountClub(7), CAREER_COUNT_CLUB_LIMIT);
  // Club 8 starts at entry 49,990, so only entries 49,990-49,999 lie inside the first 50,000: 10
  // of its 10,010.
  EXPECT_EQ(PlayerCareerLog_CountClub(8), 10);
}

TEST_F(HistoryTest, RemovePlayerDeletesEveryEntryOfThePlayer) {
  PlayerCareerLog_Add(tw::kKeeper, 10, 1, 0, 0);
  PlayerCareerLog_Add(tw::kForward, 10, 1, 0, 0);
  PlayerCareerLog_Add(tw::kKeeper, 11, 1, 0, 0);
  PlayerCareerLog_Add(tw::kMidfielder, 10, 1, 0, 0);
  PlayerCareerLog_RemovePlayer(tw::kKeeper);
  std::vector<PlayerCareerLogEntry> log(PlayerCareerLog, PlayerCareerLog + 4);
  // The keeper's two entries sat together at the front, so removing them moves the forward's and
  // midfielder's entries to 0 and 1.
  EXPECT_EQ(Owners(log), "4:10/0 5:10/0");
  EXPECT_EQ(PlayerCareerLog_Used(), 2);
  PlayerCareerLog_Add(tw::kKeeper, 12, 1, 0, 0);  // starts again at the end
  log.assign(PlayerCareerLog, PlayerCareerLog + 4);
  EXPECT_EQ(Owners(log), "4:10/0 5:10/0 2:12/0");
}

TEST_F(HistoryTest, ReindexPutsALoadedLogInShape) {
  // Holes, an owner's entries apart, stray bytes in an empty entry.
  std::vector<PlayerCareerLogEntry> storage(6);
  PlayerCareerLogTable table(storage.data(), 6);
  storage[0] = PlayerCareerLogEntry_Encode(Career(1, 1, 0));
  storage[1] = PlayerCareerLogEntry_Encode({-1, 9, 9, 9, 9, 9, 9, 9});
  storage[2] = PlayerCareerLogEntry_Encode(Career(2, 1, 0));
  storage[3] = PlayerCareerLogEntry_Encode(Career(1, 2, 1));
  storage[4] = PlayerCareerLogEntry_Encode(Career(3, 1, 1));
  storage[5] = PlayerCareerLogEntry_Encode(Career(2, 2, 1));
  // Worked: player 1's entries at 0 and 3 come together, as do player 2's at 2 and 5, in the order
  // each owner first appears. Entry 1 is dropped because its owner is -1.
  table.Reindex();
  EXPECT_EQ(Owners(storage), "1:1/0 1:2/1 2:1/0 2:2/1 3:1/1");
  EXPECT_EQ(table.Used(), 5);
  const uint8_t blank[11] = {0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // The freed last entry is blanked whole, not left holding a copy.
  EXPECT_EQ(std::memcmp(storage[5].bytes, blank, 11), 0);
  // After Reindex, Add finds player 1's run of two and puts the new entry right after it.
  table.Add(1, 3, 2, 0, 0, 1, 0, 0);
  EXPECT_EQ(Owners(storage), "1:1/0 1:2/1 1:3/2 2:1/0 2:2/1 3:1/1");

  std::vector<ClubEventLogEntry> events(5);
  ClubEventLogTable clubTable(events.data(), 5);
  events[0] = ClubEventLogEntry_Encode(Event(1, 0));
  events[1] = ClubEventLogEntry_Encode(Event(2, 0));
  events[2] = ClubEventLogEntry_Encode(Event(1, 0));
  // An entry with club -1 counts as empty whatever its other fields hold, and Reindex drops it.
  events[3] = ClubEventLogEntry_Encode({7, -1, 3, 3, 3, 3});
  events[4] = ClubEventLogEntry_Encode(Event(3, 0));
  clubTable.Reindex();
  // Club 1's two season-0 entries come together ahead of club 2's.
  EXPECT_EQ(Owners(events), "1/0 1/0 2/0 3/0");
  EXPECT_EQ(clubTable.Used(), 4);
}

TEST_F(HistoryTest, TheGamesFullLogsEvictAtTheirFullSizes) {
  // Every entry used: player i / 20's run, seasons 5 and up, one entry of season 3 deep in the log.
  for (int32_t i = 0; i < PLAYER_CAREER_LOG_SIZE; ++i)
    PlayerCareerLog[i] = PlayerCareerLogEntry_Encode(
        Career(static_cast<int16_t>(i / 20), 1, static_cast<uint8_t>(i == 150001 ? 3 : 5 + i % 20)));
  // Worked: 200,000 entries, with player i/20 owning each block of 20 in seasons 5-24, except
  // entry 150,001, which holds season 3.
  PlayerCareerLog_Reindex();
  ASSERT_EQ(PlayerCareerLog_Used(), PLAYER_CAREER_LOG_SIZE);
  SeasonCounter = 30;
  // The new entry's place is 60, after the keeper's run. The only season-3 entry lies beyond it,
  // so evicting it leaves the place where it is, and the gap at 60 pushes the rest back one.
  PlayerCareerLog_Add(tw::kKeeper, 9, 1, 0, 0);  // player 2's run: entries 40-59
  EXPECT_EQ(PlayerCareerLog_Used(), PLAYER_CAREER_LOG_SIZE);
  CareerEntry added = PlayerCareerLogEntry_Decode(PlayerCareerLog[60]);
  EXPECT_EQ(added.player, tw::kKeeper);
  EXPECT_EQ(added.club, 9);
  EXPECT_EQ(added.season, 30);
  EXPECT_EQ(PlayerCareerLogEntry_Decode(PlayerCareerLog[61]).player, 3);
  // After the eviction and the gap, entry 150,001 holds what was at 150,000.
  EXPECT_EQ(PlayerCareerLogEntry_Decode(PlayerCareerLog[150001]).season, 5 + 150000 % 20);  // season 3 went
  // The original last entry moves left with the eviction and right again with the gap, so it ends
  // where it started.
  EXPECT_EQ(PlayerCareerLogEntry_Decode(PlayerCareerLog[PLAYER_CAREER_LOG_SIZE - 1]).player, 9999);

  for (int32_t i = 0; i < CLUB_EVENT_LOG_SIZE; ++i)
    ClubEventLog[i] =
        ClubEventLogEntry_Encode(Event(static_cast<int16_t>(i / 500), static_cast<uint8_t>(i < 3 ? 1 : 2)));
  // 50,000 events: club i/500 owns each block of 500, the first three in season 1 and all others
  // in season 2.
  ClubEventLog_Reindex();
  ASSERT_EQ(ClubEventLog_Used(), CLUB_EVENT_LOG_SIZE);
  ClubEventLog_Add(1, tw::kHumanClub, 0, 0, 7);  // club 0 in season 30: no run, so evict and append
  ClubEventLog_Add(1, tw::kHumanClub, 0, 0, 7);  // its run now ends at the last entry: evict, look again
  EXPECT_EQ(ClubEventLog_Used(), CLUB_EVENT_LOG_SIZE);
  // The two evictions took the first two season-1 entries, so the third now opens the log, and
  // both new events sit at the end.
  EXPECT_EQ(ClubEventLogEntry_Decode(ClubEventLog[0]).season, 1);  // the third of season 1
  EXPECT_EQ(ClubEventLogEntry_Decode(ClubEventLog[1]).season, 2);
  EXPECT_EQ(ClubEventLogEntry_Decode(ClubEventLog[CLUB_EVENT_LOG_SIZE - 2]).season, 30);
  EXPECT_EQ(ClubEventLogEntry_Decode(ClubEventLog[CLUB_EVENT_LOG_SIZE - 1]).season, 30);
}

// ---- the logs against a plain model of their rules ----

// The logs' rules written as plainly as they read: every scan covers the
// whole table, every move the whole table. Empty entries are blank; a full
// log's eviction before the run moves the place of the new entry with the run.
template <typename Fields>
struct Model {
  // The entries, blank ones included, at the same indexes as the real table's storage.
  std::vector<Fields> e;
  // The value an empty entry takes, compared byte for byte with a real blank entry.
  Fields blank;
  // Which field holds the owner; -1 there marks an empty entry.
  int16_t Fields::*owner;

  Model(int capacity, Fields blankEntry, int16_t Fields::*ownerField)
      : e(capacity, blankEntry), blank(blankEntry), owner(ownerField) {}
  int Cap() const { return static_cast<int>(e.size()); }
  bool Empty(int i) const { return e[i].*owner == -1; }
  void Delete(int n) {
    if (n < 0 || n >= Cap()) return;
    // Shifts left over the whole table without blanking the last entry, so a full table ends with
    // a duplicate, as the real Delete does above.
    for (int i = n; i < Cap() - 1; ++i) e[i] = e[i + 1];
  }
  void OpenGap(int n) {
    if (n < 0 || n >= Cap()) return;
    // Shifts right from the end; entry n keeps its old contents until the caller overwrites it.
    for (int i = Cap() - 1; i > n; --i) e[i] = e[i - 1];
  }
  // Returns the removed index, or -1 on an empty table; a tie goes to the first entry with the
  // smallest season byte.
  int DropOldest() {
    int oldest = -1;
    for (int i = 0; i < Cap(); ++i)
      if (!Empty(i) && (oldest < 0 || e[i].season < e[oldest].season)) oldest = i;
    if (oldest < 0) return -1;
    Delete(oldest);
    // Unlike Delete, the freed last entry is blanked.
    e[Cap() - 1] = blank;
    return oldest;
  }
  template <typename InRun, typename Update>
  void Add(const Fields& added, InRun inRun, Update update) {
    // Each pass either places or merges the entry and returns, or else drops the oldest entry and
    // looks again.
    for (;;) {
      int runEnd = -1;
      // The first entry after the entries matching inRun ends the search, so the run is taken to
      // be contiguous.
      for (int i = 0; i < Cap(); ++i) {
        if (inRun(e[i])) {
          runEnd = i;
          // update may merge the new data into an entry of the run; then nothing is inserted.
          if (update(e[i])) return;
          continue;
        }
        if (runEnd >= 0) {
          int at = i;
          // Only a full table (last entry used) evicts here. If the evicted entry lay before the
          // place, everything after it moved left, so the place moves left with it.
          if (!Empty(Cap() - 1) && DropOldest() < at) --at;
          OpenGap(at);
          e[at] = added;
          return;
        }
        // With no run found, the first empty entry takes the new one.
        if (Empty(i)) {
          e[i] = added;
          return;
        }
      }
      // Reached when the run ends at the last entry, or when the table is full with no run: make
      // room and rescan.
      DropOldest();
    }
  }
  // Removes every entry of the owner and refills the tail with blanks; -1 is refused so that blank
  // entries never count as an owner's.
  void Remove(int16_t who) {
    if (who == -1) return;
    std::vector<Fields> kept;
    for (const Fields& f : e)
      if (f.*owner != who) kept.push_back(f);
    kept.resize(e.size(), blank);
    e = kept;
  }
  // One past the last non-empty entry rather than a count; 0 for an empty table.
  int Used() const {
    int used = 0;
    for (int i = 0; i < Cap(); ++i)
      if (!Empty(i)) used = i + 1;
    return used;
  }
};

// Compares through the encoding, so two entries agree only if every stored byte does.
bool SameEvent(const ClubEventLogEntry& a, const ClubEvent& b) {
  ClubEventLogEntry eb = ClubEventLogEntry_Encode(b);
  return std::memcmp(a.bytes, eb.bytes, sizeof a.bytes) == 0;
}
bool SameCareer(const PlayerCareerLogEntry& a, const CareerEntry& b) {
  PlayerCareerLogEntry eb = PlayerCareerLogEntry_Encode(b);
  return std::memcmp(a.bytes, eb.bytes, sizeof a.bytes) == 0;
}

// The fields a club event of each type carries.
ClubEvent Carried(int16_t player, int16_t club, uint8_t season, int16_t value2, int16_t value, int16_t type) {
  // Per type, p keeps the player, w keeps value2 and v keeps value, matching the rows of
  // EachTypeWritesTheFieldsItCarries.
  static const char* const kCarried[18] = {"pwv", "pwv", "pw", "pw", "pv", "wv", "v", "p", "v",
                                           "v",   "p",   "p",  "wv", "p",  "p",  "p", "pv", "p"};
  // A type outside 0-17 keeps none of the three, so such an event stores only its club, season and
  // type.
  std::string c = type >= 0 && type < 18 ? kCarried[type] : "";
  return {c.find('p') != std::string::npos ? player : int16_t{0}, club, season,
          c.find('w') != std::string::npos ? value2 : int16_t{0},
          c.find('v') != std::string::npos ? value : int16_t{0}, static_cast<uint8_t>(type)};
}

// Random sequences of every operation on small club logs, checked entry by
// entry against the plain rules. `wideClubs`: now and then a club number
// outside 0-255 as well, which the log keeps no index of.
void CheckClubLogOnRandomSequences(uint32_t seed, bool wideClubs) {
  // A fixed seed replays the same sequences on every run of the test.
  std::mt19937 rng(seed);
  for (int run = 0; run < 300; ++run) {
    const int capacity = 1 + static_cast<int>(rng() % 24);
    std::vector<ClubEventLogEntry> storage(capacity);
    ClubEventLogTable table(storage.data(), capacity);
    Model<ClubEvent> model(capacity, {0, -1, 0, 0, 0, 0}, &ClubEvent::club);
    // In half the runs the season byte starts at 250 and wraps from 255 to 0, after which the
    // newer season compares as older.
    uint8_t season = static_cast<uint8_t>(rng() % 2 ? 0 : 250);
    for (int step = 0; step < 200; ++step) {
      // Weights out of 100: 70 adds, 6 each for delete, open gap, drop oldest and remove, 5 for
      // reindex and 1 for clear.
      const int what = static_cast<int>(rng() % 100);
      std::string op;
      if (what < 70) {
        if (rng() % 12 == 0) ++season;
        // Clubs 0-4 give frequent runs; type 18 lies outside the carried-fields table.
        int16_t club = static_cast<int16_t>(rng() % 5), type = static_cast<int16_t>(rng() % 19);
        // The model logs these too, so the table's own Add is expected to keep clubs that
        // ClubEventLog_Add would refuse.
        if (wideClubs && rng() % 40 == 0) club = rng() % 2 ? int16_t{300} : int16_t{-7};
        int16_t player = static_cast<int16_t>(rng() % 1000), value2 = static_cast<int16_t>(rng()),
                value = static_cast<int16_t>(rng());
        op = "add " + std::to_string(club) + "/" + std::to_string(season);
        table.Add(player, club, season, value2, value, type);
        ClubEvent added = Carried(player, club, season, value2, value, type);
        // Club events never merge: a run is the same club and season, and update never claims the
        // event.
        model.Add(added, [&](const ClubEvent& e) { return e.club == club && e.season == season; },
                  [](ClubEvent&) { return false; });
      } else if (what < 76) {
        // n runs from -1 to capacity, so out-of-range indexes come up as no-ops.
        int n = static_cast<int>(rng() % (capacity + 2)) - 1;
        op = "delete " + std::to_string(n);
        table.Delete(n);
        model.Delete(n);
      } else if (what < 82) {
        int n = static_cast<int>(rng() % (capacity + 2)) - 1;
        op = "open gap " + std::to_string(n);
        table.OpenGap(n);
        model.OpenGap(n);
      } else if (what < 88) {
        op = "drop oldest";
        table.DropOldest();
        model.DropOldest();
      } else if (what < 94) {
        // Clubs -1 to 4; -1 must remove nothing.
        int16_t club = static_cast<int16_t>(rng() % 6) - 1;
        op = "remove " + std::to_string(club);
        table.RemoveClub(club);
        model.Remove(club);
      } else if (what < 99) {
        op = "reindex";
        // The model is left untouched: Reindex is expected to change nothing in a log built by
        // these operations.
        table.Reindex();
      } else {
        op = "clear";
        table.Clear();
        model.e.assign(capacity, model.blank);
      }
      // Every entry, blank ones included, must match byte for byte, and Used must agree.
      for (int i = 0; i < capacity; ++i)
        ASSERT_TRUE(SameEvent(storage[i], model.e[i])) << "run " << run << " step " << step << " (" << op
                                                       << ") entry " << i << ": " << Owners(storage);
      ASSERT_EQ(table.Used(), model.Used()) << "run " << run << " step " << step << " (" << op << ")";
    }
  }
}

TEST_F(HistoryTest, TheClubLogFollowsThePlainRulesOnRandomSequences) { CheckClubLogOnRandomSequences(2024, false); }

TEST_F(HistoryTest, TheClubLogFollowsThePlainRulesWithClubsOutsideTheIndex) {
  CheckClubLogOnRandomSequences(4049, true);
}

TEST_F(HistoryTest, TheCareerLogFollowsThePlainRulesOnRandomSequences) {
  std::mt19937 rng(77);
  for (int run = 0; run < 300; ++run) {
    // Capacities up to 40 stay under CAREER_ENTRIES_MAX and the count limit, so the queries below
    // are never capped.
    const int capacity = 1 + static_cast<int>(rng() % 40);
    std::vector<PlayerCareerLogEntry> storage(capacity);
    PlayerCareerLogTable table(storage.data(), capacity);
    Model<CareerEntry> model(capacity, {-1, 0, 0, 0, 0, 0, 0, 0}, &CareerEntry::player);
    // Starting at 252 in half the runs lets the season byte wrap within 300 steps.
    uint8_t season = static_cast<uint8_t>(rng() % 2 ? 0 : 252);
    const int players = 1 + static_cast<int>(rng() % 8);
    for (int step = 0; step < 300; ++step) {
      const int what = static_cast<int>(rng() % 100);
      std::string op;
      if (what < 75) {
        if (rng() % 20 == 0) ++season;
        const int16_t player = static_cast<int16_t>(rng() % players), club = static_cast<int16_t>(rng() % 4);
        // Two thirds of adds are type-0 appearances that may merge; the rest are types 1-9.
        const int16_t type = rng() % 3 ? int16_t{0} : static_cast<int16_t>(1 + rng() % 9);
        // Mostly one appearance and a few goals; a quarter of the time, large values that wrap the
        // 8-bit sums and fill the 16-bit value.
        const int16_t apps = static_cast<int16_t>(rng() % 4 ? 1 : rng() % 300),
                      goals = static_cast<int16_t>(rng() % 4 ? rng() % 3 : rng() % 40000),
                      onLoan = static_cast<int16_t>(rng() % 2), perf = static_cast<int16_t>(rng() % 101);
        op = "add " + std::to_string(player) + ":" + std::to_string(club) + "/" + std::to_string(season) + " type " +
             std::to_string(type);
        table.Add(player, club, season, apps, goals, type, onLoan, perf);
        CareerEntry added{player, club, season, 0, 0, 0, static_cast<uint8_t>(type), 0};
        // A type-0 entry keeps apps and goals cut to a byte, the loan flag in the value field, and
        // the performance.
        if (type == 0) {
          added = {player, club, season, static_cast<uint8_t>(apps), static_cast<uint8_t>(goals), onLoan, 0,
                   static_cast<uint8_t>(perf)};
        } else if (type == 1 || type == 3 || type == 5 || type == 6) {
          // Types 1, 3, 5 and 6 keep the goals argument whole as their value.
          added.value = goals;
        }
        // A career run is all of a player's entries, whatever their club or season.
        model.Add(
            added, [&](const CareerEntry& e) { return e.player == player; },
            [&](CareerEntry& e) {
              // Only a type-0 appearance merges, and only into a type-0 entry of the same club and
              // season; anything else goes in after the run.
              if (type != 0 || e.club != club || e.season != season || e.type != 0) return false;
              // Sums wrap at 8 bits, as in AppearancesAtOneClubInOneSeasonAddUp.
              e.apps = static_cast<uint8_t>(e.apps + apps);
              e.goals = static_cast<uint8_t>(e.goals + goals);
              e.perf = static_cast<uint8_t>(perf);
              return true;
            });
      } else if (what < 80) {
        int n = static_cast<int>(rng() % (capacity + 2)) - 1;
        op = "delete " + std::to_string(n);
        table.Delete(n);
        model.Delete(n);
      } else if (what < 85) {
        int n = static_cast<int>(rng() % (capacity + 2)) - 1;
        op = "open gap " + std::to_string(n);
        table.OpenGap(n);
        model.OpenGap(n);
      } else if (what < 90) {
        op = "drop oldest";
        table.DropOldest();
        model.DropOldest();
      } else if (what < 95) {
        int16_t player = static_cast<int16_t>(rng() % (players + 1)) - 1;
        op = "remove " + std::to_string(player);
        table.RemovePlayer(player);
        model.Remove(player);
      } else if (what < 99) {
        op = "reindex";
        table.Reindex();
      } else {
        op = "clear";
        table.Clear();
        model.e.assign(capacity, model.blank);
      }
      for (int i = 0; i < capacity; ++i)
        ASSERT_TRUE(SameCareer(storage[i], model.e[i])) << "run " << run << " step " << step << " (" << op
                                                        << ") entry " << i << ": " << Owners(storage);
      ASSERT_EQ(table.Used(), model.Used()) << "run " << run << " step " << step << " (" << op << ")";
      // The queries agree with the model too.
      const int16_t who = static_cast<int16_t>(rng() % (players + 1)) - 1;
      const int16_t club = static_cast<int16_t>(rng() % 4);
      PlayerCareerLogEntry out[CAREER_ENTRIES_MAX];
      std::vector<CareerEntry> mine;
      bool has = false;
      int atClub = 0;
      for (const CareerEntry& c : model.e) {
        if (c.player == -1) continue;
        if (c.player == who) {
          mine.push_back(c);
          has = has || c.club == club;
        }
        if (c.club == club) ++atClub;
      }
      // The player's entries come back in table order and must match the model's list one by one.
      const int got = table.GetEntries(who, out);
      ASSERT_EQ(got, static_cast<int>(mine.size()));
      for (int i = 0; i < got; ++i) ASSERT_TRUE(SameCareer(out[i], mine[i]));
      ASSERT_EQ(table.HasClub(who, club), has ? 1 : 0);
      // CountClub counts every used entry at the club, across all players.
      ASSERT_EQ(table.CountClub(club), atClub);
    }
  }
}

// A table made over zeroed memory writes no entry past those it has used,
// yet reads, saves and loads as a table blanked whole would: both go
// through the same steps and their saved images agree after each.
TEST_F(HistoryTest, ALogOverZeroedMemoryActsAsABlankedOne) {
  std::mt19937 rng(5);
  for (int run = 0; run < 100; ++run) {
    const int capacity = 1 + static_cast<int>(rng() % 30);
    std::vector<PlayerCareerLogEntry> zeroed(capacity), blanked(capacity);
    std::vector<ClubEventLogEntry> zeroedEvents(capacity), blankedEvents(capacity);
    // Each pair has one table built over the zeroed vector with true as the third argument, and
    // one built with the default that serves as the blanked reference.
    PlayerCareerLogTable lazy(zeroed.data(), capacity, true), whole(blanked.data(), capacity);
    ClubEventLogTable lazyEvents(zeroedEvents.data(), capacity, true), wholeEvents(blankedEvents.data(), capacity);
    // Save buffers of 11 bytes per career entry and 10 per club event, the packed entry sizes.
    std::vector<uint8_t> a(11 * static_cast<size_t>(capacity)), b(a.size());
    std::vector<uint8_t> ea(10 * static_cast<size_t>(capacity)), eb(ea.size());
    // The most entries each lazy table has held; past this mark, its bytes must still be zero.
    int32_t mostUsed = 0, mostEvents = 0;
    uint8_t season = 0;
    for (int step = 0; step < 120; ++step) {
      const int what = static_cast<int>(rng() % 100);
      // The owner, 0-4, is the player of career adds and both player and club of event adds.
      const int16_t owner = static_cast<int16_t>(rng() % 5);
      // n runs from 0 to capacity, so its top value is out of range.
      const int n = static_cast<int>(rng() % (capacity + 1));
      if (rng() % 15 == 0) ++season;
      if (what < 60) {
        const int16_t type = static_cast<int16_t>(rng() % 3);
        lazy.Add(owner, 7, season, 1, 2, type, 0, 50);
        whole.Add(owner, 7, season, 1, 2, type, 0, 50);
        lazyEvents.Add(owner, owner, season, 3, 4, 7);
        wholeEvents.Add(owner, owner, season, 3, 4, 7);
      } else if (what < 68) {
        lazy.Delete(n); whole.Delete(n); lazyEvents.Delete(n); wholeEvents.Delete(n);
      } else if (what < 76) {
        lazy.OpenGap(n); whole.OpenGap(n); lazyEvents.OpenGap(n); wholeEvents.OpenGap(n);
      } else if (what < 82) {
        lazy.DropOldest(); whole.DropOldest(); lazyEvents.DropOldest(); wholeEvents.DropOldest();
      } else if (what < 88) {
        lazy.RemovePlayer(owner); whole.RemovePlayer(owner);
        lazyEvents.RemoveClub(owner); wholeEvents.RemoveClub(owner);
      } else if (what < 92) {
        lazy.Reindex(); whole.Reindex(); lazyEvents.Reindex(); wholeEvents.Reindex();
      } else if (what < 96) {
        lazy.Clear(); whole.Clear(); lazyEvents.Clear(); wholeEvents.Clear();
      } else {
        // A save and a load of the lazy tables.
        lazy.Pack(a.data());
        lazyEvents.Pack(ea.data());
        // A load here is Unpack followed by Reindex.
        lazy.Unpack(a.data());
        lazy.Reindex();
        lazyEvents.Unpack(ea.data());
        lazyEvents.Reindex();
      }
      const std::string at = "run " + std::to_string(run) + " step " + std::to_string(step);
      mostUsed = std::max(mostUsed, lazy.Used());
      mostEvents = std::max(mostEvents, lazyEvents.Used());
      // After every step both tables of a pair must agree in Used and in their packed images,
      // blank tails included.
      ASSERT_EQ(lazy.Used(), whole.Used()) << at;
      ASSERT_EQ(lazyEvents.Used(), wholeEvents.Used()) << at;
      lazy.Pack(a.data());
      whole.Pack(b.data());
      ASSERT_EQ(a, b) << at;
      lazyEvents.Pack(ea.data());
      wholeEvents.Pack(eb.data());
      ASSERT_EQ(ea, eb) << at;
      // The whole table's image is its memory.
      ASSERT_EQ(std::memcmp(b.data(), blanked.data(), b.size()), 0) << at;
      ASSERT_EQ(std::memcmp(eb.data(), blankedEvents.data(), eb.size()), 0) << at;
      // Until a load, the lazy one wrote nothing past the most entries it held.
      if (what < 96) {
        // Entries from the high-water mark on must still hold only zero bytes.
        for (int i = mostUsed; i < capacity; ++i)
          for (uint8_t byte : zeroed[static_cast<size_t>(i)].bytes) ASSERT_EQ(byte, 0) << at << " entry " << i;
        for (int i = mostEvents; i < capacity; ++i)
          for (uint8_t byte : zeroedEvents[static_cast<size_t>(i)].bytes) ASSERT_EQ(byte, 0) << at << " event " << i;
      } else {
        mostUsed = mostEvents = capacity;  // the load wrote every entry
      }
    }
  }
}

// A saved game holds the game's logs whole, the empty entries blank, whatever
// part of the tables the career came to use.
TEST_F(HistoryTest, TheGamesLogsPackWhole) {
  // One entry in each global log, so nearly all of each table is blank.
  PlayerCareerLog_Add(tw::kKeeper, 5, 1, 0, 0);
  ClubEventLog_Add(1, tw::kHumanClub, 0, 0, 7);
  // Buffers the size of the whole arrays: 2,200,000 and 500,000 bytes.
  std::vector<uint8_t> career(sizeof PlayerCareerLog), events(sizeof ClubEventLog);
  PlayerCareerLog_Pack(career.data());
  ClubEventLog_Pack(events.data());
  // The packed image equals the memory byte for byte, blank entries included.
  EXPECT_EQ(std::memcmp(career.data(), PlayerCareerLog, career.size()), 0);
  EXPECT_EQ(std::memcmp(events.data(), ClubEventLog, events.size()), 0);
  EXPECT_EQ(PlayerCareerLogEntry_Decode(PlayerCareerLog[0]).player, tw::kKeeper);
  EXPECT_EQ(PlayerCareerLogEntry_Decode(PlayerCareerLog[PLAYER_CAREER_LOG_SIZE - 1]).player, -1);

  // A load replaces them whole.
  PlayerCareerLog_Clear();
  ClubEventLog_Clear();
  // Clearing first makes the counts below come from the loaded image alone.
  PlayerCareerLog_Unpack(career.data());
  ClubEventLog_Unpack(events.data());
  // Reindex follows Unpack before Used and HasClub are read, the same steps as the load in
  // ALogOverZeroedMemoryActsAsABlankedOne.
  PlayerCareerLog_Reindex();
  ClubEventLog_Reindex();
  EXPECT_EQ(PlayerCareerLog_Used(), 1);
  EXPECT_EQ(ClubEventLog_Used(), 1);
  EXPECT_EQ(PlayerCareerLog_HasClub(tw::kKeeper, 5), 1);
}

}  // namespace
