// The player records, the player identities and their accessors.
#include "world/players.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/debug.h"
#include "engine/rand.h"
#include "engine/reset.h"
#include "world/seasonstate.h"
#include "world/clubs.h"
#include "world/conditionlog.h"
#include "world/nationality.h"
#include "world/recordbits.h"
#include "world/recordbytes.h"
#include "world/textmess.h"

// Full records, reachable only below PlayerCount (and MAX_PLAYERS) through Record; a player at or
// above that count reads each field's beyond value and ignores writes.
PlayerRecord PlayerRecords[MAX_PLAYERS];
// Players_Reset zeroes only its identities.
MinorClubsAndIdentities MinorClubsBlock;
// Bounds the identities separately from PlayerCount, so a player past the full records can still
// hold an identity (surname, side, nationality and the rest) while his record fields read their
// beyond values.
int16_t PlayerTotalCount;
// Indexed [position][GameRandom() % 100] by Player_RandomAbilityStats, so each row is a table of
// codes drawn with equal chance per column.
int16_t AbilityStatsChoice[ABILITY_CHOICE_ROWS][ABILITY_CHOICE_COLUMNS];
// Per-player counters raised by CountStatWrite and CountGrowthWrite, and a rewrites counter raised
// by Players_RecordsRewritten and Players_Reset, so a reader can tell whether the inputs to a
// player's stats changed since it last looked.
PlayerStatWrites PlayerStatWriteCounts;
// Raised by every Player_SetPersonalityStats call, whether or not the value changed.
uint32_t PlayerPersonalityWrites = 0;
// Raised by SetRoleField only when a role field really changes for a player who holds a role
// before or after, and by every whole rewrite or reset.
uint64_t PlayerRoleWrites = 0;

namespace {

// The rule Limited applies to a value before SetBits stores it.
enum Limit : uint8_t {
  LIMIT_CLAMP,          // to lo..hi
  // For example, kAge (0-63) given 64 stores 0 rather than 63.
  LIMIT_OUTSIDE_ZERO,   // a value outside lo..hi is stored as 0
  LIMIT_MASK,           // the field's low bits
  LIMIT_FLAG,           // above 1 as 1
  LIMIT_FLAG_MESSAGE,   // above 1: the excessive message, then 1
};

// One field of a full record: where its bits lie, the messages for a negative player, and how a
// value is limited and read past the records.
struct PlayerField {
  // Within one first number, the fields run end to end; at 10, for example, physical stats,
  // ability high and ability curve take 8, 5 and 8 bits from bits 0, 8 and 13.
  BitField bits;
  const char* getMessage;  // (player)
  const char* setMessage;  // (value, player)
  Limit limit;
  int32_t lo, hi;
  // For example, kContract reads 24 and kFitness and kMorale read 60 for a player who has no full
  // record, while most fields read 0.
  int16_t beyond;  // the answer for an index at or above the full-record count
  const char* excessive = nullptr;
};

// String-literal joining builds the getter's message, for example "Trying to get goals of neg
// player : '%d'\n".
#define NEG_PLAYER(word) "Trying to get " word " of neg player : '%d'\n"

// With LIMIT_MASK, a value above 1 prints the excessive message and then goes to SetBits
// unchanged.
constexpr PlayerField kSaleStatus{{4, 0, 1}, NEG_PLAYER("sale status"),
                                  "Trying to give negative player Sale status: '%d,%d'\n", LIMIT_MASK, 0, 1, 0,
                                  "Trying excessive Sale Status with player: '%d,%d'\n"};
// For example, a code of 300 is stored as 249.
constexpr PlayerField kPhysicalStats{{10, 0, 8}, NEG_PLAYER("PhysicalStats"),
                                     "Trying to give negative player physical stats: '%d,%d'\n", LIMIT_CLAMP, 0, 249, 0};
// This holds only the high part of the ability code (limited code / 8, so 249 gives 31, which fits
// 5 bits); the low 3 bits live in the identity as kAbilityLow.
constexpr PlayerField kAbilityHigh{{10, 8, 5}, NEG_PLAYER("AbilityStats"),
                                   "Trying to give negative player ability stats: '%d,%d'\n", LIMIT_CLAMP, 0, 249, 0};
constexpr PlayerField kAbilityCurve{{10, 13, 8}, NEG_PLAYER("Ability Curve"),
                                    "Trying to give negative player ability curve: '%d,%d'\n", LIMIT_CLAMP, 0, 249, 0};
constexpr PlayerField kCareerGoals{{16, 0, 10}, NEG_PLAYER("career goals"),
                                   "Trying to give negative player career goals: '%d,%d'\n", LIMIT_CLAMP, 0, 1023, 0};
constexpr PlayerField kAge{{16, 10, 6}, "Trying to get negative player age : '%d'\n",
                           "Trying to give negative player an age at club: '%d,%d'\n", LIMIT_OUTSIDE_ZERO, 0, 63, 0};
constexpr PlayerField kCareerApps{{16, 16, 11}, NEG_PLAYER("career apps"),
                                  "Trying to give negative player career apps: '%d,%d'\n", LIMIT_CLAMP, 0, 2047, 0};
constexpr PlayerField kDispoints{{16, 27, 5}, NEG_PLAYER("Dispoints"), "Trying to give negative player disp: '%d,%d'\n",
                                 LIMIT_CLAMP, 0, 31, 0};
constexpr PlayerField kInitial{{20, 0, 5}, NEG_PLAYER("Initial"),
                               "Trying to give negative player an initial at club: '%d,%d'\n", LIMIT_OUTSIDE_ZERO, 0,
                               26, 0};
constexpr PlayerField kBRClause{{20, 5, 1}, NEG_PLAYER("BRClause"), "Trying to give negative player brc: '%d,%d'\n",
                                LIMIT_FLAG_MESSAGE, 0, 1, 0, "Trying excessive brclause with player: '%d,%d'\n"};
constexpr PlayerField kRRClause{{20, 6, 1}, NEG_PLAYER("RRclause"), "Trying to give negative player rrc: '%d,%d'\n",
                                LIMIT_FLAG_MESSAGE, 0, 1, 0, "Trying excessive rrclause with player: '%d,%d'\n"};
constexpr PlayerField kCaptain{{20, 7, 1}, NEG_PLAYER("captain"),
                               "Trying to make negative player a captain club: '%d,%d'\n", LIMIT_FLAG, 0, 1, 0};
// It has no set message because Player_SetPerf skips a negative player itself; it stores half the
// performance, clamped to 0-50.
constexpr PlayerField kPerf{{20, 8, 6}, NEG_PLAYER("perf"), nullptr, LIMIT_CLAMP, 0, 50, 0};
constexpr PlayerField kTxList{{20, 14, 1}, NEG_PLAYER("TxList"),
                              "Trying to put negative player on txlist at club: '%d,%d'\n", LIMIT_FLAG, 0, 1, 0};
constexpr PlayerField kTxReq{{20, 15, 1}, NEG_PLAYER("txreq"), "Trying to give negative player Txreq: '%d,%d'\n",
                             LIMIT_FLAG_MESSAGE, 0, 1, 0, "Trying excessive txreq with player: '%d,%d'\n"};
constexpr PlayerField kGoals{{20, 16, 7}, NEG_PLAYER("goals"), "Trying to give negative player goals: '%d,%d'\n",
                             LIMIT_CLAMP, 0, 127, 0};
constexpr PlayerField kBossvane{{20, 23, 1}, NEG_PLAYER("bossvane"),
                                "Trying to set negative player to Bossvane at club: '%d,%d'\n", LIMIT_FLAG, 0, 1, 0};
constexpr PlayerField kApps{{20, 24, 7}, NEG_PLAYER("apps"), "Trying to give negative player apps: '%d,%d'\n",
                            LIMIT_CLAMP, 0, 127, 0};
constexpr PlayerField kManager{{20, 31, 1}, NEG_PLAYER("bossvane"),
                               "Trying to set negative player to Manager at club: '%d,%d'\n", LIMIT_FLAG, 0, 1, 0};
constexpr PlayerField kContract{{24, 0, 6}, NEG_PLAYER("Contract"), "Trying to give negative player contract: '%d,%d'\n",
                                LIMIT_CLAMP, 0, 60, 24};
constexpr PlayerField kFatigue{{24, 6, 6}, NEG_PLAYER("Fatigue"), "Trying to give negative player fatigue: '%d,%d'\n",
                               LIMIT_CLAMP, 0, 60, 0};
constexpr PlayerField kFitness{{24, 12, 6}, NEG_PLAYER("Fitness"), "Trying to give negative player fitness: '%d,%d'\n",
                               LIMIT_CLAMP, 0, 60, 60};
constexpr PlayerField kPosition{{24, 18, 4}, NEG_PLAYER("Position"),
                                "Trying to give negative player an position at club: '%d,%d'\n", LIMIT_OUTSIDE_ZERO, 0,
                                13, 0};
constexpr PlayerField kEuroDispoints{{24, 22, 2}, NEG_PLAYER("EuroDispoints"),
                                     "Trying to give negative player eurodisp: '%d,%d'\n", LIMIT_CLAMP, 0, 2, 0};
constexpr PlayerField kEuroBan{{24, 24, 1}, NEG_PLAYER("euro ban"), "Trying to give negative player euro ban: '%d,%d'\n",
                               LIMIT_CLAMP, 0, 1, 0};
constexpr PlayerField kWage{{28, 0, 11}, NEG_PLAYER("Wage"), "Trying to give negative player wage: '%d,%d'\n",
                            LIMIT_CLAMP, 0, 2000, 0};
// It has no set message because Player_SetShirt stops on a negative player before SetField runs.
constexpr PlayerField kShirt{{28, 11, 5}, NEG_PLAYER("Shirt"), nullptr, LIMIT_CLAMP, 0, 16, 0};
constexpr PlayerField kExperience{{28, 16, 6}, NEG_PLAYER("Experience"), "Trying to give negative player exp: '%d,%d'\n",
                                  LIMIT_CLAMP, 0, 63, 0};
constexpr PlayerField kMorale{{28, 22, 6}, NEG_PLAYER("Morale"), "Trying to give negative player morale: '%d,%d'\n",
                              LIMIT_CLAMP, 0, 60, 60};
constexpr PlayerField kLoanList{{28, 28, 1}, NEG_PLAYER("loan list"),
                                "Trying to give negative player loanlist: '%d,%d'\n", LIMIT_FLAG_MESSAGE, 0, 1, 0,
                                "Trying excessive loanlist with player: '%d,%d'\n"};
constexpr PlayerField kSuspension{{28, 29, 3}, NEG_PLAYER("Susp"), "Trying to give negative player suspension: '%d,%d'\n",
                                  LIMIT_CLAMP, 0, 7, 0};
constexpr PlayerField kReputation{{34, 0, 6}, NEG_PLAYER("Reputation"), "Trying to give negative player rep: '%d,%d'\n",
                                  LIMIT_CLAMP, 0, 63, 0};
constexpr PlayerField kRecurringInjury{{34, 6, 1}, NEG_PLAYER("recuring injury"),
                                       "Trying to set recuring injury to player: '%d,%d'\n", LIMIT_FLAG, 0, 1, 0};
constexpr PlayerField kCaretaker{{34, 7, 1}, NEG_PLAYER("caretaker"),
                                 "Trying to set negative player to caretaker at club: '%d,%d'\n", LIMIT_FLAG, 0, 1, 0};
constexpr PlayerField kTraining{{34, 8, 12}, NEG_PLAYER("Training"), "Trying to give negative player training: '%d,%d'\n",
                                LIMIT_CLAMP, 0, 4095, 0};
constexpr PlayerField kOnLoan{{34, 20, 1}, NEG_PLAYER("OnLoan"), "Trying to give negative player loan: '%d,%d'\n",
                              LIMIT_FLAG_MESSAGE, 0, 1, 0, "Trying excessive loanflag with player: '%d,%d'\n"};
constexpr PlayerField kBanwait{{34, 21, 2}, NEG_PLAYER("banwait"), "Trying to give negative player banwait: '%d,%d'\n",
                               LIMIT_CLAMP, 0, 2, 0};
constexpr PlayerField kInFlag{{34, 23, 1}, NEG_PLAYER("InFlag"), "Trying to give negative player injury: '%d,%d'\n",
                              LIMIT_FLAG_MESSAGE, 0, 1, 0, "Trying excessive injflag with player: '%d,%d'\n"};
constexpr PlayerField kAssists{{52, 0, 8}, NEG_PLAYER("assists"), "Trying to give negative player assists: '%d,%d'\n",
                               LIMIT_CLAMP, 0, 127, 0};

// Identity fields.
constexpr BitField kSurname{0, 0, 14}, kSide{0, 14, 2}, kAbilityLow{0, 16, 3}, kBidCount{0, 23, 9},
    kNationality{4, 0, 8}, kPersonality{5, 0, 8}, kTactic{6, 9, 3};
constexpr BitField kLook[3] = {{6, 0, 3}, {6, 3, 3}, {6, 6, 3}};

// Byte offsets of whole values read with LoadI16/LoadI32: the price is 32 bits, the others 16, and
// the cup-tied clubs are NUM_PLAYER_CUPS 16-bit values from byte 38 on.
constexpr int MANPRICE = 0;
constexpr int RESERVE_SLOT = 8;
constexpr int SELL_ON_CLAUSE = 14;
constexpr int CLUB = 32;
constexpr int CUP_TIED = 38;

// Prints with one argument and ends the program, so a caller never goes past a negative player.
[[noreturn]] void Fatal1(const char* message, int32_t a) {
  std::printf(message, a);
  FatalExit();
}

[[noreturn]] void Fatal2(const char* message, int32_t value, int32_t player) {
  std::printf(message, value, player);
  FatalExit();
}

// The accessors below are built into each getter and setter, so that each
// works on its own field's constant bits and limits: the getters and setters
// are called tens of millions of times a season.
#define PLAYER_ACCESS [[gnu::always_inline]] inline

// A null answer means no full record; the getters turn it into the field's beyond value and the
// setters into a skipped write.
PLAYER_ACCESS uint8_t* Record(int16_t player) {
  return player >= 0 && player < PlayerCount && player < MAX_PLAYERS ? PlayerRecords[player].bytes : nullptr;
}

// Bounded by PlayerTotalCount rather than PlayerCount.
PLAYER_ACCESS uint8_t* Identity(int16_t player) {
  return player >= 0 && player < PlayerTotalCount && player < MAX_PLAYERS ? PlayerIdentities()[player].bytes
                                                                          : nullptr;
}

PLAYER_ACCESS int16_t GetField(int16_t player, const PlayerField& f) {
  if (player < 0) Fatal1(f.getMessage, player);
  const uint8_t* r = Record(player);
  return r ? static_cast<int16_t>(GetBits(r, f.bits)) : f.beyond;
}

// The final return 0 is reached only by a limit value outside the enum.
PLAYER_ACCESS uint32_t Limited(int16_t player, const PlayerField& f, int32_t value) {
  switch (f.limit) {
    case LIMIT_CLAMP:
      return static_cast<uint32_t>(value < f.lo ? f.lo : value > f.hi ? f.hi : value);
    case LIMIT_OUTSIDE_ZERO:
      return static_cast<uint32_t>(value < f.lo || value > f.hi ? 0 : value);
    case LIMIT_MASK:
      // For example, 3 prints the message and is then passed on as 3.
      if (value > 1 && f.excessive) std::printf(f.excessive, value, player);
      return static_cast<uint32_t>(value);
    case LIMIT_FLAG:
      return static_cast<uint32_t>(value > 1 ? 1 : value);
    case LIMIT_FLAG_MESSAGE:
      if (value > 1) {
        std::printf(f.excessive, value, player);
        value = 1;
      }
      return static_cast<uint32_t>(value);
  }
  return 0;
}

// The value is limited only once a record exists; a player past the records is skipped without a
// message.
PLAYER_ACCESS void SetField(int16_t player, const PlayerField& f, int32_t value) {
  if (player < 0) Fatal2(f.setMessage, value, player);
  if (uint8_t* r = Record(player)) SetBits(r, f.bits, Limited(player, f, value));
}

PLAYER_ACCESS int16_t GetIdentity(int16_t player, BitField bits, const char* negMessage) {
  if (player < 0) Fatal1(negMessage, player);
  const uint8_t* id = Identity(player);
  return id ? static_cast<int16_t>(GetBits(id, bits)) : 0;
}

// The value is written as given: each identity setter limits it itself, or not at all.
PLAYER_ACCESS void SetIdentity(int16_t player, BitField bits, uint32_t value, const char* negMessage) {
  if (player < 0) Fatal2(negMessage, static_cast<int32_t>(value), player);
  if (uint8_t* id = Identity(player)) SetBits(id, bits, value);
}

// After a setter wrote one of the fields Player_ReadStatFields reads.
void CountStatWrite(int16_t player) {
  if (player >= 0 && player < MAX_PLAYERS) {
    ++PlayerStatWriteCounts.counts[player];
    ++PlayerStatWriteCounts.beyondGrowth[player];
  }
}

// After a setter wrote his training or career appearances: the fields only
// the growth of his ability stats reads.
void CountGrowthWrite(int16_t player) {
  // Only the plain counter goes up, so readers watching beyondGrowth do not see training or
  // career-appearance writes.
  if (player >= 0 && player < MAX_PLAYERS) ++PlayerStatWriteCounts.counts[player];
}

}  // namespace

namespace {

// Who plays for each club, kept beside the records so the scans of a club's
// players need not read every record: for each club number 0-255 the
// players (full records) whose club field holds it, and the players with the
// on-loan flag, each in player order. Built from the records when first
// asked for, kept up to date by Player_SetClub and Player_SetOnLoan, and
// built afresh when the full-record count changes or the records are
// rewritten whole (Players_RecordsRewritten).
constexpr int INDEXED_CLUBS = 256;
// Each list is ascending: the rebuild pushes in player order, and IndexInsert places by
// lower_bound.
struct ClubIndex {
  bool built = false;
  int16_t playerCount = 0;  // the full-record count it was built for
  // A club number outside 0-255 is never listed, so Player_NextAtClub and
  // Player_NextAtClubOrOnLoan scan the records for such a club.
  std::vector<int16_t> members[INDEXED_CLUBS];
  std::vector<int16_t> onLoan;
  // Where each list's last answer of NextListed stood: the walks ask for the
  // player after it next.
  uint32_t memberHints[INDEXED_CLUBS] = {};
  uint32_t onLoanHint = 0;
};
ClubIndex gIndex;

bool Indexed(int32_t club) { return club >= 0 && club < INDEXED_CLUBS; }

// The index is rebuilt whenever it was marked stale or PlayerCount changed since the build; the
// hints are kept, because NextListed checks them against the lists before trusting them.
ClubIndex& CurrentIndex() {
  ClubIndex& x = gIndex;
  if (x.built && x.playerCount == PlayerCount) return x;
  for (auto& list : x.members) list.clear();
  x.onLoan.clear();
  const int32_t end = std::min<int32_t>(PlayerCount, MAX_PLAYERS);
  for (int32_t p = 0; p < end; ++p) {
    const uint8_t* r = PlayerRecords[p].bytes;
    const int16_t club = LoadI16(r + CLUB);
    if (Indexed(club)) x.members[club].push_back(static_cast<int16_t>(p));
    // The on-loan list takes loaned players of every club, not only those of one club.
    if (GetBits(r, kOnLoan.bits) != 0) x.onLoan.push_back(static_cast<int16_t>(p));
  }
  x.built = true;
  x.playerCount = PlayerCount;
  return x;
}

// The index of a built, current list: the player added or taken out.
void IndexInsert(std::vector<int16_t>& list, int16_t player) {
  // A player already listed is not added again, so a repeated insert changes nothing.
  const auto at = std::lower_bound(list.begin(), list.end(), player);
  if (at == list.end() || *at != player) list.insert(at, player);
}
void IndexErase(std::vector<int16_t>& list, int16_t player) {
  const auto at = std::lower_bound(list.begin(), list.end(), player);
  // A player who is not listed leaves the list as it was.
  if (at != list.end() && *at == player) list.erase(at);
}
bool IndexCurrent() { return gIndex.built && gIndex.playerCount == PlayerCount; }

// Whether `at` is the first place of the (ascending) list holding `from` or
// more.
bool FirstPlaceFrom(const std::vector<int16_t>& list, size_t at, int32_t from) {
  // For example, with list {3, 7, 9} and from 8, only at = 2 holds: 7 lies below 8 and 9 is 8 or
  // more; at = 3 holds for from 10, meaning past the end.
  return at <= list.size() && (at == 0 || list[at - 1] < from) && (at == list.size() || list[at] >= from);
}

// The first listed player from `from` on, -1 after the last. A walk over a
// list asks for the player after the last answer, or again from before it
// (the other list of Player_NextAtClubOrOnLoan answered first): `hint`, the
// place of the last answer, and the place after it are tried before a
// search. Each is taken only when the list as it stands says it is the
// place, so a list changed since answers as well.
int16_t NextListed(const std::vector<int16_t>& list, int32_t from, uint32_t& hint) {
  // For example, list {3, 7, 9} answered 7 with hint 1; asked from 8, place 1 fails (7 < 8) and
  // place 2 passes, giving 9 and hint 2 without a search. Asked from 10 next, place 3 (the end)
  // passes and gives -1.
  size_t at = hint;
  if (!FirstPlaceFrom(list, at, from)) {
    ++at;
    if (!FirstPlaceFrom(list, at, from))
      at = static_cast<size_t>(
          std::lower_bound(list.begin(), list.end(), from, [](int16_t p, int32_t f) { return p < f; }) -
          list.begin());
  }
  hint = static_cast<uint32_t>(at);
  return at == list.size() ? int16_t{-1} : list[at];
}

// The scans over the records themselves.
int16_t ScanAtClubOrOnLoan(int16_t from, int16_t club) {
  const int32_t end = std::min<int32_t>(PlayerCount, MAX_PLAYERS);
  for (int32_t p = std::max<int32_t>(from, 0); p < end; ++p) {
    const uint8_t* r = PlayerRecords[p].bytes;
    if (LoadI16(r + CLUB) == club || GetBits(r, kOnLoan.bits) != 0) return static_cast<int16_t>(p);
  }
  return -1;
}
int16_t ScanAtClub(int16_t from, int16_t club) {
  const int32_t end = std::min<int32_t>(PlayerCount, MAX_PLAYERS);
  for (int32_t p = std::max<int32_t>(from, 0); p < end; ++p)
    if (LoadI16(PlayerRecords[p].bytes + CLUB) == club) return static_cast<int16_t>(p);
  return -1;
}

#ifndef NDEBUG
// Debug builds check every answer of the index against the records.
int16_t Checked(int16_t indexed, int16_t scanned, const char* what, int16_t from, int16_t club) {
  if (indexed != scanned) {
    std::printf("%s(%d, %d): the club index says %d, the records %d\n", what, from, club, indexed, scanned);
    FatalExit();
  }
  return indexed;
}
#endif

}  // namespace

namespace {

// For each full record, the digest the transfer searches screen on (see
// players.h), built when first asked for and refreshed by the setters of
// the fields it holds; built afresh like the club index.
// The changes of a kept per-player array: a count that goes up whenever an
// entry may read otherwise, and the last changes' players, so that a reader
// that has seen change n can visit only the players changed since (while
// they are still in the log).
struct PlayerChangeLog {
  // Only the last 4096 changes can be named; PlayerOf answers -1 for anything older.
  static constexpr int32_t SIZE = 4096;
  uint64_t count = 0;
  // At change % SIZE, the change's number and its player (-1 for a rebuild).
  uint64_t loggedChange[SIZE] = {};
  int16_t loggedPlayer[SIZE] = {};

  // The count is raised first, so the first change is 1 and lands in slot 1; change 4097 then
  // overwrites slot 1, and PlayerOf(1) finds 4097 there and answers -1.
  void Note(int16_t player) {
    ++count;
    const auto at = static_cast<size_t>(count % SIZE);
    loggedChange[at] = count;
    loggedPlayer[at] = player;
  }
  // The player of change n, or -1 when it is no longer in the log (or was a rebuild).
  int16_t PlayerOf(uint64_t change) const {
    const auto at = static_cast<size_t>(change % SIZE);
    // Change 0 is never noted; testing for it keeps the zeroed arrays from answering player 0 for
    // it.
    return loggedChange[at] == change && change != 0 ? loggedPlayer[at] : int16_t{-1};
  }
};

struct DigestState {
  bool built = false;
  int16_t playerCount = 0;
  PlayerDigest digests[MAX_PLAYERS];
  PlayerChangeLog changes;
  int32_t nextChecked = 0;  // debug builds: where the next slice of the check starts
};
DigestState gDigests;

// Without an identity, nationality and side read 0. The manager flag joins the manager flag, a
// stored manager's position and bossvane, which is why the setters of all three refresh the
// digest.
PlayerDigest DigestOf(int16_t player) {
  const uint8_t* r = PlayerRecords[player].bytes;
  const uint8_t* id = Identity(player);
  PlayerDigest d;
  d.club = LoadI16(r + CLUB);
  d.nationality = static_cast<uint8_t>(id ? GetBits(id, kNationality) : 0);
  const bool manager = GetBits(r, kManager.bits) != 0 || GetBits(r, kPosition.bits) == POSITION_MANAGER ||
                       GetBits(r, kBossvane.bits) != 0;
  const uint32_t side = id ? GetBits(id, kSide) : 0;
  d.flags = static_cast<uint8_t>((GetBits(r, kWage.bits) == 0 ? PLAYER_DIGEST_NO_WAGE : 0) |
                                 (manager ? PLAYER_DIGEST_MANAGER : 0) |
                                 (GetBits(r, kCareerApps.bits) == 0 ? PLAYER_DIGEST_NO_CAREER_APPS : 0) |
                                 (GetBits(r, kTxList.bits) != 0 ? PLAYER_DIGEST_TX_LIST : 0) |
                                 (GetBits(r, kLoanList.bits) != 0 ? PLAYER_DIGEST_LOAN_LIST : 0) |
                                 side * PLAYER_DIGEST_SIDE_UNIT);
  return d;
}

void LogDigestChange(int16_t player) { gDigests.changes.Note(player); }

bool DigestsCurrent() { return gDigests.built && gDigests.playerCount == PlayerCount; }

// After a setter wrote one of the digested fields.
void DigestRefresh(int16_t player) {
  // While the digests are stale this does nothing, since the next Player_Digests rebuilds them; a
  // change is logged only when the digest really differs, so a rewrite of the same value adds no
  // entry.
  if (player >= 0 && player < PlayerCount && player < MAX_PLAYERS && DigestsCurrent()) {
    const PlayerDigest now = DigestOf(player);
    PlayerDigest& kept = gDigests.digests[player];
    if (now.club != kept.club || now.nationality != kept.nationality || now.flags != kept.flags) {
      kept = now;
      LogDigestChange(player);
    }
  }
}

}  // namespace

namespace {

// The players' conditions (see players.h), built and kept like the digests.
struct ConditionState {
  bool built = false;
  int16_t playerCount = 0;
  PlayerCondition conditions[MAX_PLAYERS];
  PlayerChangeLog changes;
  int32_t nextChecked = 0;  // debug builds: where the next slice of the check starts
};
ConditionState gConditions;

void LogConditionChange(int16_t player) { gConditions.changes.Note(player); }

PlayerCondition ConditionOf(int16_t player) {
  const uint8_t* r = PlayerRecords[player].bytes;
  PlayerCondition c;
  c.fatigue = static_cast<uint8_t>(GetBits(r, kFatigue.bits));
  c.inFlag = static_cast<uint8_t>(GetBits(r, kInFlag.bits));
  // A player with banwait set counts as not suspended, the same rule as Player_IsUnderSuspension
  // and the read of the screen fields.
  c.suspension = static_cast<uint8_t>(GetBits(r, kBanwait.bits) == 0 ? GetBits(r, kSuspension.bits) : 0);
  return c;
}

bool ConditionsCurrent() { return gConditions.built && gConditions.playerCount == PlayerCount; }

// After a setter wrote one of the fields a condition is made of.
bool SameCondition(const PlayerCondition& a, const PlayerCondition& b) {
  return a.fatigue == b.fatigue && a.inFlag == b.inFlag && a.suspension == b.suspension;
}

void ConditionRefresh(int16_t player) {
  // Like DigestRefresh, only while current; otherwise the next Player_Conditions builds all of
  // them.
  if (player >= 0 && player < PlayerCount && player < MAX_PLAYERS && ConditionsCurrent()) {
    const PlayerCondition now = ConditionOf(player);
    PlayerCondition& kept = gConditions.conditions[player];
    if (!SameCondition(now, kept)) {
      kept = now;
      LogConditionChange(player);
    }
  }
}

}  // namespace

const PlayerCondition* Player_Conditions() {
  ConditionState& c = gConditions;
  const int32_t end = std::min<int32_t>(PlayerCount, MAX_PLAYERS);
  if (!ConditionsCurrent()) {
    // A rebuild is logged as player -1, which PlayerOf answers in the same way as a change that
    // has dropped out of the log.
    for (int32_t p = 0; p < end; ++p) c.conditions[p] = ConditionOf(static_cast<int16_t>(p));
    c.built = true;
    c.playerCount = PlayerCount;
    LogConditionChange(-1);
  }
#ifndef NDEBUG
  // Debug builds check a rolling slice of them against the records.
  for (int32_t n = 0; n < std::min<int32_t>(64, end); ++n) {
    if (c.nextChecked >= end) c.nextChecked = 0;
    const int32_t p = c.nextChecked++;
    if (!SameCondition(ConditionOf(static_cast<int16_t>(p)), c.conditions[p])) {
      std::printf("Player_Conditions(): the condition of player %d is out of step with his record\n", p);
      FatalExit();
    }
  }
#endif
  return c.conditions;
}

const PlayerDigest* Player_Digests() {
  DigestState& d = gDigests;
  const int32_t end = std::min<int32_t>(PlayerCount, MAX_PLAYERS);
  if (!DigestsCurrent()) {
    for (int32_t p = 0; p < end; ++p) d.digests[p] = DigestOf(static_cast<int16_t>(p));
    d.built = true;
    d.playerCount = PlayerCount;
    LogDigestChange(-1);
  }
#ifndef NDEBUG
  // Debug builds check the digests against the records: a rolling slice of
  // 64 players each time, as the searches ask thousands of times a day and a
  // whole pass each time made the sanitised seasons crawl.
  for (int32_t n = 0; n < std::min<int32_t>(64, end); ++n) {
    if (d.nextChecked >= end) d.nextChecked = 0;
    const int32_t p = d.nextChecked++;
    const PlayerDigest now = DigestOf(static_cast<int16_t>(p));
    const PlayerDigest& kept = d.digests[p];
    if (now.club != kept.club || now.nationality != kept.nationality || now.flags != kept.flags) {
      std::printf("Player_Digests(): the digest of player %d is out of step with his record\n", p);
      FatalExit();
    }
  }
#endif
  return d.digests;
}

uint64_t Player_DigestChanges() {
  // The call first brings the digests up to date, so a pending rebuild is counted before the count
  // is read.
  Player_Digests();
  return gDigests.changes.count;
}

int16_t Player_DigestChangeOf(uint64_t change) { return gDigests.changes.PlayerOf(change); }

uint64_t Player_ConditionChanges() {
  Player_Conditions();
  return gConditions.changes.count;
}

int16_t Player_ConditionChangeOf(uint64_t change) { return gConditions.changes.PlayerOf(change); }

// This only marks the index, the digests and the conditions stale; each is rebuilt when it is next
// asked for. The per-player write counts are left alone and only rewrites goes up.
void Players_RecordsRewritten() {
  ++PlayerRoleWrites;
  gIndex.built = false;
  gDigests.built = false;
  gConditions.built = false;
  ++PlayerStatWriteCounts.rewrites;
}

// PlayerCount is zeroed here, so every index and digest is also rebuilt for the empty world.
void Players_Reset() {
  std::memset(PlayerRecords, 0, sizeof PlayerRecords);
  std::memset(MinorClubsBlock.identities, 0, sizeof MinorClubsBlock.identities);
  std::memset(AbilityStatsChoice, 0, sizeof AbilityStatsChoice);
  PlayerCount = 0;
  PlayerTotalCount = 0;
  ++PlayerRoleWrites;
  gIndex.built = false;
  gDigests.built = false;
  gConditions.built = false;
  std::memset(PlayerStatWriteCounts.counts, 0, sizeof PlayerStatWriteCounts.counts);
  std::memset(PlayerStatWriteCounts.beyondGrowth, 0, sizeof PlayerStatWriteCounts.beyondGrowth);
  ++PlayerStatWriteCounts.rewrites;
}
REGISTER_RESET(RESET_WORLD, Players_Reset);

// A plain field: the setter tells no kept copy, because no digest, condition or stat counter reads
// the field.
#define PLAYER_FIELD(Name, field)                                                      \
  int16_t Player_Get##Name(int16_t player) { return GetField(player, field); }         \
  void Player_Set##Name(int16_t player, int32_t value) { SetField(player, field, value); }

#define PLAYER_FIELD_DIGESTED(Name, field)                                             \
  int16_t Player_Get##Name(int16_t player) { return GetField(player, field); }         \
  void Player_Set##Name(int16_t player, int32_t value) {                               \
    SetField(player, field, value);                                                    \
    DigestRefresh(player);                                                             \
  }

// A field the player's condition is made of.
#define PLAYER_CONDITION_FIELD(Name, field)                                            \
  int16_t Player_Get##Name(int16_t player) { return GetField(player, field); }         \
  void Player_Set##Name(int16_t player, int32_t value) {                               \
    SetField(player, field, value);                                                    \
    ConditionRefresh(player);                                                          \
  }

// A field the player's stats are worked out from.
#define PLAYER_STAT_FIELD(Name, field)                                                 \
  int16_t Player_Get##Name(int16_t player) { return GetField(player, field); }         \
  void Player_Set##Name(int16_t player, int32_t value) {                               \
    SetField(player, field, value);                                                    \
    CountStatWrite(player);                                                            \
  }

// Wage feeds the digest's no-wage flag, so its setter refreshes the digest.
PLAYER_FIELD_DIGESTED(Wage, kWage)
PLAYER_FIELD(Morale, kMorale)
PLAYER_FIELD(Reputation, kReputation)
PLAYER_FIELD(Experience, kExperience)
PLAYER_STAT_FIELD(AbilityCurve, kAbilityCurve)
PLAYER_STAT_FIELD(PhysicalStats, kPhysicalStats)
PLAYER_CONDITION_FIELD(Banwait, kBanwait)
PLAYER_FIELD(EuroBan, kEuroBan)
PLAYER_CONDITION_FIELD(Suspension, kSuspension)
PLAYER_FIELD(Dispoints, kDispoints)
PLAYER_FIELD(Fitness, kFitness)
int16_t Player_GetFatigue(int16_t player) { return GetField(player, kFatigue); }
// The daily recovery writes fatigue hundreds of thousands of times a season:
// the kept condition (which reads as the record does while the conditions
// are current) can change in that one field only, so just it is compared.
void Player_SetFatigue(int16_t player, int32_t value) {
  // The caller's value goes through SetField's clamp first, and the kept fatigue is then read back
  // from the record, so both hold the same stored number.
  SetField(player, kFatigue, value);
  if (player >= 0 && player < PlayerCount && player < MAX_PLAYERS && ConditionsCurrent()) {
    const auto fatigue = static_cast<uint8_t>(GetBits(PlayerRecords[player].bytes, kFatigue.bits));
    PlayerCondition& kept = gConditions.conditions[player];
    if (kept.fatigue != fatigue) {
      kept.fatigue = fatigue;
      LogConditionChange(player);
    }
  }
}
PLAYER_FIELD(Apps, kApps)
PLAYER_FIELD(Assists, kAssists)
PLAYER_FIELD(CareerGoals, kCareerGoals)
PLAYER_FIELD(Contract, kContract)
int16_t Player_GetTraining(int16_t player) { return GetField(player, kTraining); }
// Training feeds only the growth of ability stats, so only the plain counter goes up.
void Player_SetTraining(int16_t player, int32_t value) {
  SetField(player, kTraining, value);
  CountGrowthWrite(player);
}
PLAYER_STAT_FIELD(Age, kAge)
PLAYER_STAT_FIELD(Initial, kInitial)
PLAYER_FIELD(Captain, kCaptain)
PLAYER_FIELD(RecurringInjury, kRecurringInjury)
PLAYER_FIELD(Caretaker, kCaretaker)
namespace {
// Whether the player's record holds a manager's role: the manager or the
// bossvane flag, or the stored position of a manager.
bool HoldsRole(const uint8_t* r) {
  return GetBits(r, kManager.bits) != 0 || GetBits(r, kBossvane.bits) != 0 ||
         GetBits(r, kPosition.bits) == POSITION_MANAGER;
}
// Writes a field a player's role is read from; PlayerRoleWrites goes up when
// the field changes and the player held a role before or after.
void SetRoleField(int16_t player, const PlayerField& f, int32_t value) {
  const uint8_t* r = player >= 0 ? Record(player) : nullptr;
  const uint32_t before = r != nullptr ? GetBits(r, f.bits) : 0;
  const bool held = r != nullptr && HoldsRole(r);
  SetField(player, f, value);
  if (r != nullptr && GetBits(r, f.bits) != before && (held || HoldsRole(r))) ++PlayerRoleWrites;
}
}  // namespace

int16_t Player_GetManager(int16_t player) { return GetField(player, kManager); }
// The manager flag is one of the digest's manager sources.
void Player_SetManager(int16_t player, int32_t value) {
  SetRoleField(player, kManager, value);
  DigestRefresh(player);
}
int16_t Player_GetBossvane(int16_t player) { return GetField(player, kBossvane); }
void Player_SetBossvane(int16_t player, int32_t value) {
  SetRoleField(player, kBossvane, value);
  DigestRefresh(player);
}
PLAYER_FIELD(RRClause, kRRClause)
PLAYER_FIELD(BRClause, kBRClause)
PLAYER_FIELD_DIGESTED(LoanList, kLoanList)
PLAYER_FIELD(TxReq, kTxReq)
int16_t Player_GetCareerApps(int16_t player) { return GetField(player, kCareerApps); }
// Career appearances feed both the digest's no-career-apps flag and the growth of ability stats.
void Player_SetCareerApps(int16_t player, int32_t value) {
  SetField(player, kCareerApps, value);
  DigestRefresh(player);
  CountGrowthWrite(player);
}
int16_t Player_GetOnLoan(int16_t player) { return GetField(player, kOnLoan); }
// The flag is read as stored on both sides of the write, so setting 5 when already 1 changes
// nothing; the index moves only while it is current, and otherwise the rebuild finds the flag.
void Player_SetOnLoan(int16_t player, int32_t value) {
  const bool before = Record(player) != nullptr && GetField(player, kOnLoan) != 0;
  SetField(player, kOnLoan, value);
  const bool after = Record(player) != nullptr && GetField(player, kOnLoan) != 0;
  if (before == after || !IndexCurrent()) return;
  if (after)
    IndexInsert(gIndex.onLoan, player);
  else
    IndexErase(gIndex.onLoan, player);
}
PLAYER_CONDITION_FIELD(InFlag, kInFlag)
PLAYER_FIELD(SaleStatus, kSaleStatus)

int16_t Player_GetEuroDispoints(int16_t player) { return GetField(player, kEuroDispoints); }
// The value is clamped to 0-2 first. Every call that leaves it at 2 sets the ban and posts the
// news again, even when it was already 2.
void Player_SetEuroDispoints(int16_t player, int32_t value) {
  SetField(player, kEuroDispoints, value);
  // Two European bookings make a ban, and news of it about his club.
  if (Record(player) && Player_GetEuroDispoints(player) == 2) {
    Player_SetEuroBan(player, 1);
    int16_t club = Player_GetClub(player);
    SetNewsArgs(club, -1, player, -1, -1, -1, -1, -1, -1);
    ShowNewsMessage(GetRandomNewsText(NEWS_EURO_BAN), 0, NEWS_SHOW_HUMAN_CLUB, club, -1);
  }
}

int16_t Player_GetGoals(int16_t player) { return GetField(player, kGoals); }
// Zero goals also zeroes assists; other values leave assists as they are.
void Player_SetGoals(int16_t player, int32_t value) {
  SetField(player, kGoals, value);
  if (value == 0) Player_SetAssists(player, 0);
}

int16_t Player_GetTxList(int16_t player) { return GetField(player, kTxList); }
// This bypasses SetField so that a reserve (wage 0) can be refused: the write is skipped, with a
// message only when the flag is being set, and clearing is skipped silently.
void Player_SetTxList(int16_t player, int32_t flag) {
  if (player < 0) Fatal2(kTxList.setMessage, flag, player);
  if (flag > 1) flag = 1;
  uint8_t* r = Record(player);
  if (!r) {
    std::printf("Trying to put fixed player on tx list: '%d,%d'\n", flag, player);
    return;
  }
  if (Player_GetWage(player) == 0) {
    if (flag) std::printf("Trying to put reserve player on tx list: '%d,%d'\n", flag, player);
    return;
  }
  SetBits(r, kTxList.bits, static_cast<uint32_t>(flag));
  DigestRefresh(player);
}

int16_t Player_GetShirt(int16_t player) { return GetField(player, kShirt); }
// Out-of-range shirts stop the program here, before the clamp in SetField could apply.
void Player_SetShirt(int16_t player, int32_t shirt) {
  if (player < 0) Fatal1("Trying to give negative player a shirt '%d'\n", player);
  if (shirt < 0 || shirt > 16) Fatal1("Trying excessive shirt '%d'\n", shirt);
  SetField(player, kShirt, shirt);
}

// The stored half is doubled on reading, so an odd performance comes back one less: 37 is stored
// as 18 and read as 36.
int16_t Player_GetPerf(int16_t player) { return static_cast<int16_t>(GetField(player, kPerf) * 2); }
void Player_SetPerf(int16_t player, int32_t perf) {
  if (player >= 0) SetField(player, kPerf, perf / 2);
}

// For example, high part 18 and low part 5 give 18 * 8 + 5 = 149.
int16_t Player_GetAbilityStats(int16_t player) {
  if (player < 0) Fatal1(kAbilityHigh.getMessage, player);
  const uint8_t* r = Record(player);
  if (!r) return 0;
  return static_cast<int16_t>(GetBits(r, kAbilityHigh.bits) * 8 + GetBits(PlayerIdentities()[player].bytes, kAbilityLow));
}

void Player_SetAbilityStats(int16_t player, int32_t code) {
  if (player < 0) Fatal2(kAbilityHigh.setMessage, code, player);
  uint8_t* r = Record(player);
  if (!r) return;
  // The full code is clamped to 0-249 before it is split into the high and low parts.
  uint32_t limited = Limited(player, kAbilityHigh, code);
  SetBits(r, kAbilityHigh.bits, limited / 8);
  // The low part lives in the identity, which only the making of a new world writes.
  if (SeasonCounter == 0 && DayOfSeason == 0) SetBits(PlayerIdentities()[player].bytes, kAbilityLow, limited % 8);
  CountStatWrite(player);
}

// The manager flag wins over the stored position.
int16_t Player_GetPosition(int16_t player) {
  if (player < 0) Fatal1(kPosition.getMessage, player);
  return Player_GetManager(player) ? POSITION_MANAGER : Player_GetStoredPosition(player);
}
int16_t Player_GetStoredPosition(int16_t player) { return GetField(player, kPosition); }

PlayerRecordFields PlayerRecord_Fields(const uint8_t* r) {
  PlayerRecordFields f;
  f.club = LoadI16(r + CLUB);
  f.shirt = static_cast<int16_t>(GetBits(r, kShirt.bits));
  f.storedPosition = static_cast<int16_t>(GetBits(r, kPosition.bits));
  f.manager = GetBits(r, kManager.bits) != 0;
  f.onLoan = GetBits(r, kOnLoan.bits) != 0;
  f.injured = GetBits(r, kInFlag.bits) != 0;
  return f;
}

void Player_SetPosition(int16_t player, int32_t position) {
  if (player < 0) Fatal2(kPosition.setMessage, position, player);
  // A position outside 0 to POSITION_MANAGER is taken as 0.
  if (position < 0 || position > POSITION_MANAGER) position = 0;
  // The manager's position only sets the manager flag and leaves the stored position as it was.
  // Another position is stored without clearing that flag, so while the flag is set
  // Player_GetPosition keeps answering POSITION_MANAGER.
  if (position == POSITION_MANAGER) {
    Player_SetManager(player, 1);
  } else {
    SetRoleField(player, kPosition, position);
    DigestRefresh(player);
    CountStatWrite(player);
  }
}

// A player with no full record reads club 0.
int16_t Player_GetClub(int16_t player) {
  if (player < 0) Fatal1(NEG_PLAYER("Club"), player);
  const uint8_t* r = Record(player);
  return r ? LoadI16(r + CLUB) : 0;
}

// Loaned players of every club are merged in, so the answer is the lower of the club's next member
// and the next loaned player. For example, members {4, 10} and on loan {6}, asked from 5, give 6.
int16_t Player_NextAtClubOrOnLoan(int16_t from, int16_t club) {
  if (!Indexed(club)) return ScanAtClubOrOnLoan(from, club);
  ClubIndex& x = CurrentIndex();
  const int32_t start = std::max<int32_t>(from, 0);
  const int16_t member = NextListed(x.members[club], start, x.memberHints[club]);
  const int16_t lent = NextListed(x.onLoan, start, x.onLoanHint);
  // -1 means that list is used up, so the other list's answer is taken.
  const int16_t next = member < 0 ? lent : lent < 0 ? member : std::min(member, lent);
#ifdef NDEBUG
  return next;
#else
  return Checked(next, ScanAtClubOrOnLoan(from, club), "Player_NextAtClubOrOnLoan", from, club);
#endif
}

int16_t Player_NextAtClub(int16_t from, int16_t club) {
  if (!Indexed(club)) return ScanAtClub(from, club);
  ClubIndex& x = CurrentIndex();
  const int16_t next = NextListed(x.members[club], std::max<int32_t>(from, 0), x.memberHints[club]);
#ifdef NDEBUG
  return next;
#else
  return Checked(next, ScanAtClub(from, club), "Player_NextAtClub", from, club);
#endif
}

// The pointer is into the index's vector: a later Player_SetClub, Player_SetOnLoan or rebuild can
// insert into it and move it, so the list has to be used before any such call.
PlayerIndexList Player_ListAtClub(int16_t club) {
  if (!Indexed(club)) return PlayerIndexList{nullptr, 0};
  const std::vector<int16_t>& list = CurrentIndex().members[club];
  return PlayerIndexList{list.data(), static_cast<int32_t>(list.size())};
}

PlayerIndexList Player_ListOnLoan() {
  const std::vector<int16_t>& list = CurrentIndex().onLoan;
  return PlayerIndexList{list.data(), static_cast<int32_t>(list.size())};
}

// One Record check covers every field, which are then read as raw bits; on false, out is left
// untouched.
bool Player_ReadScreenFields(int16_t player, PlayerScreenFields* out) {
  const uint8_t* r = Record(player);
  if (!r) return false;
  const auto bits = [r](const PlayerField& f) { return static_cast<int16_t>(GetBits(r, f.bits)); };
  PlayerScreenFields& f = *out;
  f.manPrice = LoadI32(r + MANPRICE);
  f.club = LoadI16(r + CLUB);
  f.wage = bits(kWage);
  f.position = bits(kManager) ? int16_t{POSITION_MANAGER} : bits(kPosition);
  f.careerApps = bits(kCareerApps);
  f.shirt = bits(kShirt);
  // Suspension reads 0 while banwait is set.
  f.suspension = bits(kBanwait) == 0 ? bits(kSuspension) : int16_t{0};
  f.age = bits(kAge);
  f.bossvane = bits(kBossvane) != 0;
  f.saleStatus = bits(kSaleStatus) != 0;
  f.brClause = bits(kBRClause) != 0;
  f.onLoan = bits(kOnLoan) != 0;
  f.inFlag = bits(kInFlag) != 0;
  f.loanList = bits(kLoanList) != 0;
  f.txList = bits(kTxList) != 0;
  return true;
}

bool Player_ReadSelectionFields(int16_t player, PlayerSelectionFields* out) {
  const uint8_t* r = Record(player);
  if (!r) return false;
  const auto bits = [r](const PlayerField& f) { return static_cast<int16_t>(GetBits(r, f.bits)); };
  PlayerSelectionFields& f = *out;
  f.club = LoadI16(r + CLUB);
  f.shirt = bits(kShirt);
  f.storedPosition = bits(kPosition);
  f.position = bits(kManager) ? int16_t{POSITION_MANAGER} : f.storedPosition;
  f.morale = bits(kMorale);
  f.fatigue = bits(kFatigue);
  f.fitness = bits(kFitness);
  f.suspension = bits(kBanwait) == 0 ? bits(kSuspension) : int16_t{0};
  // The identity is read without the PlayerTotalCount bound, by the player number alone.
  f.side = static_cast<int16_t>(GetBits(PlayerIdentities()[player].bytes, kSide));
  f.euroBan = bits(kEuroBan) != 0;
  f.inFlag = bits(kInFlag) != 0;
  return true;
}

bool Player_ReadMatchSetupFields(int16_t player, PlayerMatchSetupFields* out) {
  const uint8_t* r = Record(player);
  if (!r) return false;
  const uint8_t* id = PlayerIdentities()[player].bytes;
  const auto bits = [r](const PlayerField& f) { return static_cast<int16_t>(GetBits(r, f.bits)); };
  PlayerMatchSetupFields& f = *out;
  f.fatigue = bits(kFatigue);
  f.fitness = bits(kFitness);
  f.morale = bits(kMorale);
  f.experience = bits(kExperience);
  f.shirt = bits(kShirt);
  f.recurringInjury = bits(kRecurringInjury);
  f.side = static_cast<int16_t>(GetBits(id, kSide));
  for (int k = 0; k < 3; ++k) f.looks[k] = static_cast<int16_t>(GetBits(id, kLook[k]));
  return true;
}

// Every field is always filled: with no record the record fields take their beyond values and
// ability stats 0, and with no identity surname and personality read 0.
void Player_ReadStatFields(int16_t player, PlayerStatFields* out) {
  const uint8_t* r = Record(player);
  const uint8_t* id = Identity(player);
  const auto field = [r](const PlayerField& f) { return r ? static_cast<int16_t>(GetBits(r, f.bits)) : f.beyond; };
  PlayerStatFields& f = *out;
  f.storedPosition = field(kPosition);
  f.initial = field(kInitial);
  f.physicalStats = field(kPhysicalStats);
  f.abilityCurve = field(kAbilityCurve);
  f.age = field(kAge);
  f.careerApps = field(kCareerApps);
  f.training = field(kTraining);
  // Like Player_GetAbilityStats, this is the high part times 8 plus the identity's low part.
  f.abilityStats = r ? static_cast<int16_t>(GetBits(r, kAbilityHigh.bits) * 8 +
                                            GetBits(PlayerIdentities()[player].bytes, kAbilityLow))
                     : int16_t{0};
  f.surname = id ? static_cast<int16_t>(GetBits(id, kSurname)) : int16_t{0};
  f.personalityStats = id ? static_cast<int16_t>(GetBits(id, kPersonality)) : int16_t{0};
}

void Player_SetClub(int16_t player, int32_t club) {
  uint8_t* r = Record(player);
  if (!r) return;
  const int16_t before = LoadI16(r + CLUB);
  // The clamp keeps every stored club inside 0-255, so after the write the player is always
  // indexable.
  const int16_t after = static_cast<int16_t>(club < 0 ? 0 : club > 255 ? 255 : club);
  StoreI16(r + CLUB, after);
  // The digest is refreshed before the early return, because it keeps the club even when the index
  // is stale.
  DigestRefresh(player);
  if (before == after || !IndexCurrent()) return;
  // The old club may lie outside 0-255 if the record was written otherwise, in which case there is
  // no list to leave.
  if (Indexed(before)) IndexErase(gIndex.members[before], player);
  IndexInsert(gIndex.members[after], player);
}

// A player with no full record reads -1 rather than 0.
int16_t Player_GetSellOnClause(int16_t player) {
  if (player < 0) Fatal1(NEG_PLAYER("SellOnClause"), player);
  const uint8_t* r = Record(player);
  return r ? LoadI16(r + SELL_ON_CLAUSE) : -1;
}
void Player_SetSellOnClause(int16_t player, int32_t clause) {
  if (player < 0) Fatal2("Trying to give negative player soc: '%d,%d'\n", clause, player);
  // A clause above 250 is stored as -1; values below that, negatives included, are stored as
  // given.
  if (clause > 250) {
    std::printf("Trying excessive sell clause with player: '%d,%d'\n", clause, player);
    clause = -1;
  }
  if (uint8_t* r = Record(player)) StoreI16(r + SELL_ON_CLAUSE, clause);
}

int32_t Player_GetManPrice(int16_t player) {
  if (player < 0) Fatal1(NEG_PLAYER("man price"), player);
  const uint8_t* r = Record(player);
  return r ? LoadI32(r + MANPRICE) : -1;
}
void Player_SetManPrice(int16_t player, int32_t price) {
  uint8_t* r = Record(player);
  // A player with wage 0 keeps his price unchanged.
  if (r && Player_GetWage(player) != 0) StoreI32(r + MANPRICE, price);
}

int16_t Player_GetReserveSlot(int16_t player) {
  const uint8_t* r = Record(player);
  return r ? LoadI16(r + RESERVE_SLOT) : -1;
}
void Player_SetReserveSlot(int16_t player, int32_t slot) {
  if (uint8_t* r = Record(player)) StoreI16(r + RESERVE_SLOT, slot);
}

int16_t Player_GetCupTied(int16_t player, int cup) {
  if (player < 0) Fatal1(NEG_PLAYER("cup"), player);
  if (cup < 0 || cup >= NUM_PLAYER_CUPS) Fatal1(NEG_PLAYER("cup"), cup);
  const uint8_t* r = Record(player);
  // Without a full record this falls back to Player_GetClub, which then answers 0.
  return r ? LoadI16(r + CUP_TIED + 2 * cup) : Player_GetClub(player);
}
void Player_SetCupTied(int16_t player, int32_t club, int cup) {
  // This check comes before the negative-player check, so an illegal cup stops the program even
  // for a valid player, with cup and player printed.
  if (cup < 0 || cup >= NUM_PLAYER_CUPS || club < 0) Fatal2("Trying to give illegal cup: '%d,%d'\n", cup, player);
  if (player < 0) Fatal2("Trying to give negative player cup tied: '%d,%d'\n", club, player);
  if (uint8_t* r = Record(player)) StoreI16(r + CUP_TIED + 2 * cup, club);
}

// ---- identity fields ----

int16_t Player_GetBidCount(int16_t player) {
  return GetIdentity(player, kBidCount, "Trying to get negative player bidcount : '%d'\n");
}
void Player_SetBidCount(int16_t player, int32_t count) {
  SetIdentity(player, kBidCount, static_cast<uint32_t>(count),
              "Trying to give negative player a bid count at club: '%d,%d'\n");
}

int16_t Player_GetSide(int16_t player) { return GetIdentity(player, kSide, NEG_PLAYER("Side")); }
void Player_SetSide(int16_t player, int32_t side) {
  // A side outside 0-3 is stored as 0, and the digest holds the side, so it is refreshed.
  SetIdentity(player, kSide, side < 0 || side > 3 ? 0 : side, "Trying to give negative player nation: '%d,%d'\n");
  DigestRefresh(player);
}

int16_t Player_GetNationality(int16_t player) { return GetIdentity(player, kNationality, NEG_PLAYER("Nationality")); }
void Player_SetNationality(int16_t player, int32_t nation) {
  // A nationality outside 0 to NUM_NATIONALITIES - 1 is stored as 0.
  SetIdentity(player, kNationality, nation < 0 || nation >= NUM_NATIONALITIES ? 0 : nation,
              "Trying to give negative player nation: '%d,%d'\n");
  DigestRefresh(player);
}

int16_t Player_GetSurname(int16_t player) { return GetIdentity(player, kSurname, NEG_PLAYER("Surname")); }
void Player_SetSurname(int16_t player, int32_t surname) {
  SetIdentity(player, kSurname, static_cast<uint32_t>(surname), "Trying to give negative player surname: '%d,%d'\n");
  // The surname is one of the stat fields, so all readers of stat writes see the change.
  CountStatWrite(player);
}

int16_t Player_GetPersonalityStats(int16_t player) {
  return GetIdentity(player, kPersonality, NEG_PLAYER("PersonalityStats"));
}
void Player_SetPersonalityStats(int16_t player, int32_t row) {
  SetIdentity(player, kPersonality, static_cast<uint32_t>(row),
              "Trying to give negative player personality stats: '%d,%d'\n");
  CountStatWrite(player);
  ++PlayerPersonalityWrites;
}

int16_t Player_GetTactic(int16_t player) {
  int16_t tactic = GetIdentity(player, kTactic, NEG_PLAYER("tactic"));
  // The 3-bit field can hold 6 or 7, which read as 0.
  return tactic > 5 ? 0 : tactic;
}
void Player_SetTactic(int16_t player, int32_t tactic) {
  SetIdentity(player, kTactic, static_cast<uint32_t>(tactic), "Trying to give negative player tactic: '%d,%d'\n");
}

int16_t Player_GetLook(int16_t player, int look) {
  // An out-of-range look number reads 0 and is ignored on writing.
  if (look < 0 || look > 2) return 0;
  return GetIdentity(player, kLook[look], NEG_PLAYER("look"));
}
void Player_SetLook(int16_t player, int look, int32_t code) {
  if (look >= 0 && look <= 2)
    SetIdentity(player, kLook[look], static_cast<uint32_t>(code), "Trying to give negative player look: '%d,%d'\n");
}

// ---- the rest ----

void Player_SetReservedA(int16_t, int32_t) {}
void Player_SetReservedB(int16_t, int32_t) {}
void Player_SetReservedC(int16_t, int32_t) {}
void Player_SetReservedD(int16_t, int32_t) {}
int16_t Player_GetReservedE(int16_t) { return 0; }
int16_t Player_GetReservedF(int16_t) { return 0; }
int16_t Player_GetReservedG(int16_t) { return 0; }
int16_t Player_IsUnavailable(int16_t) { return 0; }

// The getters stop the program on a negative player in any case; this stops it first with its own
// message.
int16_t Player_IsUnderSuspension(int16_t player) {
  if (player < 0) Fatal1("Trying to find if neg player is under susp : '%d'\n", player);
  return Player_GetBanwait(player) == 0 ? Player_GetSuspension(player) : 0;
}

void Player_ChangeMorale(int16_t player, int32_t percent) {
  if (player < 0) Fatal2("Trying to change negative player morale: '%d,%d'\n", percent, player);
  if (!Record(player)) return;
  // 64-bit arithmetic, and the +1, move morale by at least one step. For example, morale 40 and
  // -10 for a player outside his club's nationality group doubles the share to -20, giving 40 -
  // (800 / 100 + 1) = 31; +10 gives 40 + 4 + 1 = 45, and 0 with +10 gives 1.
  int64_t m = Player_GetMorale(player);
  int64_t share = percent;
  if (share < 0) {
    int16_t club = Player_GetClub(player);
    // A club outside the club table counts as country 0 when the groups are compared.
    int country = club >= 0 && club < NUM_CLUBS ? Club_GetCountry(club) : 0;
    if (NationalityGroup(country) != NationalityGroup(Player_GetNationality(player))) share *= 2;
    m -= (-share * m) / 100 + 1;
  } else if (share > 0) {
    m += share * m / 100 + 1;
  }
  if (m < 0) m = 0;
  if (m > 60) m = 60;
  Player_SetMorale(player, static_cast<int32_t>(m));
}

int16_t Player_RandomAbilityStats(int16_t player) {
  int16_t position = Player_GetPosition(player);
  int32_t code;
  // A stored position past 12 comes only from a damaged record; like the
  // position setter, take it as 0 rather than read past the table.
  if (position < 0 || position > POSITION_MANAGER) position = 0;
  if (position == POSITION_MANAGER)
    code = 150 + GameRandom() % 100;
  else
    code = AbilityStatsChoice[position][GameRandom() % 100];
  Player_SetAbilityStats(player, code);
  // The drawn code is returned, not the stored one; Player_SetAbilityStats clamps it, and later in
  // the game it keeps the old low part.
  return static_cast<int16_t>(code);
}

int16_t GetClubManager(int16_t club) {
  if (club < 0 || club >= NUM_CLUBS) return NO_MANAGER_PLAYER;
  // One walk over the club's players: only those whose digest flags a
  // manager (position 13 or the bossvane flag) are read, the first in the
  // manager's position answering at once and the first playing manager kept
  // for when there is none.
  const PlayerIndexList members = Player_ListAtClub(club);
  const PlayerDigest* const digests = Player_Digests();
  int16_t boss = -1;
  // The club's list is in player order, so the first in the manager's position wins even if a
  // bossvane player comes before him.
  for (int32_t k = 0; k < members.count; ++k) {
    const int16_t p = members.players[k];
    if ((digests[p].flags & PLAYER_DIGEST_MANAGER) == 0) continue;
    // The flag reaches the digest through any of three sources, so the position is read again to
    // find a true manager; the NO_MANAGER_PLAYER entry itself is never taken at this step.
    if (p != NO_MANAGER_PLAYER && Player_GetPosition(p) == POSITION_MANAGER) return p;
    if (boss < 0 && Player_GetBossvane(p)) boss = p;
  }
  return boss >= 0 ? boss : NO_MANAGER_PLAYER;
}
