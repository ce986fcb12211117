// The injury, loan, bid and reserve lists.
#include "world/lists.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/debug.h"
#include "engine/reset.h"
#include "world/recordbytes.h"
#include "world/records.h"
#include "world/recordbits.h"

PatientEntry PatientList[NUM_PATIENTS];
LoanEntry LoanList[NUM_LOANS];
// Each club's 32 bytes hold the four bid players at offset 0, the four clauses at 8 and the four
// 32-bit prices at 16, so slot s sits at 2s, 8 + 2s and 16 + 4s.
ClubBids ClubBidTable[NUM_CLUBS];
BidInfo BidInfoList[NUM_BID_INFOS];
ReserveSlot ReservePool[NUM_RESERVE_SLOTS];

namespace {

// The message is a printf format that takes the one value; FatalExit does not return, so callers
// need no return after it.
[[noreturn]] void ListFatal1(const char* message, int32_t a) {
  std::printf(message, a);
  FatalExit();
}

[[noreturn]] void ListFatal2(const char* message, int32_t value, int32_t slot) {
  std::printf(message, value, slot);
  FatalExit();
}

// Clamps to one byte rather than wrapping: 300 becomes 255 and -4 becomes 0.
uint8_t Byte(int32_t value) { return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value); }

// A slot for a getter, or for both getters and setters of the lists that end
// the program on any bad slot: outside the list it ends the program.
int CheckGet(int16_t slot, int count, const char* message) {
  // Any slot outside 0 to count - 1 prints the message with the slot and ends the program;
  // otherwise the slot comes back as an index.
  if (slot < 0 || slot >= count) ListFatal1(message, slot);
  return slot;
}

// The injury and loan lists name only a negative slot; a slot past the end
// ends the program without a word.
int CheckListGet(int16_t slot, int count, const char* negative) {
  if (slot < 0) ListFatal1(negative, slot);
  // A slot at or past the end ends the program without printing the message.
  if (slot >= count) FatalExit();
  return slot;
}

// Byte offsets within a ReserveSlot: the int16 player at 4 and the flag byte at 6.
constexpr int RESERVE_PLAYER = 4;
constexpr int RESERVE_FLAGS = 6;

}  // namespace

void Lists_Reset() {
  for (auto& p : PatientList) {
    StoreI16(p.bytes, -1);
    p.bytes[2] = p.bytes[3] = 0;
  }
  for (auto& l : LoanList) {
    StoreI16(l.bytes, -1);
    l.bytes[2] = 255;
    l.bytes[3] = 0;
  }
  // Zeroing first leaves every clause and price at 0; only the four player slots of each club are
  // then set to -1.
  std::memset(ClubBidTable, 0, sizeof ClubBidTable);
  for (auto& c : ClubBidTable)
    for (int s = 0; s < NUM_CLUB_BIDS; ++s) StoreI16(c.bytes + 2 * s, -1);
  // Goes through the checked setters, so each answer gets player -1 and 0 days.
  BidInfo_ClearAll();
  std::memset(ReservePool, 0, sizeof ReservePool);
  for (auto& r : ReservePool) StoreI16(r.bytes + RESERVE_PLAYER, -1);
}
REGISTER_RESET(RESET_WORLD, Lists_Reset);

ListEntryFields LoanEntry_Fields(const uint8_t* e) { return {LoadI16(e), e[2], e[3]}; }
// The patient fields give the time left (byte 3) before the injury type (byte 2), the reverse of
// the loan fields, which follow storage order.
ListEntryFields PatientEntry_Fields(const uint8_t* e) { return {LoadI16(e), e[3], e[2]}; }
ListEntryFields BidInfo_Fields(const uint8_t* e) { return {LoadI16(e), e[2], 0}; }
int16_t ClubBids_Player(const uint8_t* bids, int slot) { return LoadI16(bids + 2 * slot); }

// ---- injury list ----

int16_t Patient_GetPlayerNo(int16_t slot) {
  return LoadI16(PatientList[CheckListGet(slot, NUM_PATIENTS, "Trying to get negative patient player no: '%d'\n")].bytes);
}
int16_t Patient_GetInjuryType(int16_t slot) {
  return PatientList[CheckListGet(slot, NUM_PATIENTS, "Trying to get negative patient injurytype : '%d'\n")].bytes[2];
}
int16_t Patient_GetInjuryTime(int16_t slot) {
  return PatientList[CheckListGet(slot, NUM_PATIENTS, "Trying to get negative patient injurytime : '%d'\n")].bytes[3];
}

void Patient_SetPlayerNo(int16_t slot, int32_t player) {
  if (slot < 0) ListFatal2("Trying to give negative patient a player no: '%d,%d'\n", player, slot);
  // A negative slot ends the program, but a slot past the end is ignored and nothing is written;
  // the loan setters behave the same way.
  if (slot < NUM_PATIENTS) StoreI16(PatientList[slot].bytes, player);
}
void Patient_SetInjuryType(int16_t slot, int32_t type) {
  if (slot < 0) ListFatal2("Trying to give negative patient an injury type: '%d,%d'\n", type, slot);
  if (slot < NUM_PATIENTS) PatientList[slot].bytes[2] = Byte(type);
}
void Patient_SetInjuryTime(int16_t slot, int32_t time) {
  if (slot < 0) ListFatal2("Trying to give negative patient an injury time: '%d,%d'\n", time, slot);
  if (slot < NUM_PATIENTS) PatientList[slot].bytes[3] = Byte(time);
}

int16_t InjuryList_FindPlayer(int16_t player) {
  for (int16_t s = 0; s < NUM_PATIENTS; ++s)
    if (LoadI16(PatientList[s].bytes) == player) return s;
  return -1;
}

// ---- loan list ----

int16_t Loan_GetPlayerNo(int16_t slot) {
  return LoadI16(LoanList[CheckListGet(slot, NUM_LOANS, "Trying to get negative Loan player no: '%d'\n")].bytes);
}
int16_t Loan_GetLoanClub(int16_t slot) {
  return LoanList[CheckListGet(slot, NUM_LOANS, "Trying to get negative Loan club : '%d'\n")].bytes[2];
}
int16_t Loan_GetLoanWeeks(int16_t slot) {
  return LoanList[CheckListGet(slot, NUM_LOANS, "Trying to get negative Loan weeks : '%d'\n")].bytes[3];
}

void Loan_SetPlayerNo(int16_t slot, int32_t player) {
  if (slot < 0) ListFatal2("Trying to give negative Loan a player no: '%d,%d'\n", player, slot);
  if (slot < NUM_LOANS) StoreI16(LoanList[slot].bytes, player);
}
void Loan_SetLoanClub(int16_t slot, int32_t club) {
  if (slot < 0) ListFatal2("Trying to give negative Loan a Loan club: '%d,%d'\n", club, slot);
  if (slot < NUM_LOANS) LoanList[slot].bytes[2] = Byte(club);
}
void Loan_SetLoanWeeks(int16_t slot, int32_t weeks) {
  if (slot < 0) ListFatal2("Trying to give negative Loan a Loan week: '%d,%d'\n", weeks, slot);
  if (slot < NUM_LOANS) LoanList[slot].bytes[3] = Byte(weeks);
}

int16_t Player_GetLoanClub(int16_t player) {
  for (const auto& l : LoanList)
    if (LoadI16(l.bytes) == player) return l.bytes[2];
  // Reached only when no loan slot holds the player; ListFatal1 does not return.
  ListFatal1("Player has loan flag set but no loan club: '%d'\n", player);
}

// ---- club bids ----

void Club_SetBid(int16_t club, int slot, int32_t player, int32_t price, int32_t clause) {
  // A club or slot outside the table is ignored without a word, unlike the getters, which end the
  // program.
  if (club < 0 || club >= NUM_CLUBS || slot < 0 || slot >= NUM_CLUB_BIDS) return;
  uint8_t* b = ClubBidTable[club].bytes;
  StoreI16(b + 2 * slot, player);
  StoreI16(b + 8 + 2 * slot, clause);
  StoreI32(b + 16 + 4 * slot, price);
}

// The bid getters are handed clubs 0-249 and slots 0-3; anything else past
// the table ends the program like a negative club.
static const uint8_t* BidBytes(int16_t club, int slot, const char* message) {
  // The message prints the club even when it is the slot that is out of range.
  if (club < 0 || club >= NUM_CLUBS || slot < 0 || slot >= NUM_CLUB_BIDS) ListFatal1(message, club);
  return ClubBidTable[club].bytes;
}

int16_t Club_GetBidPlayer(int16_t club, int slot) {
  return LoadI16(BidBytes(club, slot, "Trying to get Bid player of neg club : '%d'\n") + 2 * slot);
}
int32_t Club_GetBidPrice(int16_t club, int slot) {
  return LoadI32(BidBytes(club, slot, "Trying to get Bid price of neg club : '%d'\n") + 16 + 4 * slot);
}
int16_t Club_GetBidClause(int16_t club, int slot) {
  return LoadI16(BidBytes(club, slot, "Trying to get Bid Clause of neg club : '%d'\n") + 8 + 2 * slot);
}
void Club_ReadBidPlayers(int16_t players[250][NUM_CLUB_BIDS]) {
  // Reads all 250 clubs directly, without the getters' checks.
  for (int club = 0; club < 250; ++club)
    for (int slot = 0; slot < NUM_CLUB_BIDS; ++slot) players[club][slot] = LoadI16(ClubBidTable[club].bytes + 2 * slot);
}
int Club_FindBidSlot(int16_t club, int16_t player) {
  if (club < 0 || club >= NUM_CLUBS) return -1;
  const uint8_t* b = ClubBidTable[club].bytes;
  for (int slot = 0; slot < NUM_CLUB_BIDS; ++slot)
    if (LoadI16(b + 2 * slot) == player) return slot;
  return -1;
}
int16_t Club_NextBidder(int16_t player, int16_t from) {
  static_assert(NUM_CLUB_BIDS == 4, "the four player slots are read as one 64-bit word");
  // kLaneOnes has a 1 in each 16-bit lane and kLaneTops the top bit of each lane.
  constexpr uint64_t kLaneOnes = 0x0001000100010001u, kLaneTops = 0x8000800080008000u;
  // The player as the four slots would hold him, read the same way as the
  // slots (so the host's byte order does not matter).
  uint8_t pattern[8];
  // Writing the player with StoreI16 into all four lanes gives the same bytes a bid slot holding
  // him has, so the word compare below matches lane for lane.
  for (int slot = 0; slot < NUM_CLUB_BIDS; ++slot) StoreI16(pattern + 2 * slot, player);
  uint64_t wanted;
  std::memcpy(&wanted, pattern, sizeof wanted);
  // A negative from starts the scan at club 0.
  for (int club = std::max<int>(from, 0); club < NUM_CLUBS; ++club) {
    // The four 16-bit slots are read as one word and compared at once: a
    // slot naming the player leaves a zero lane after the xor, and the
    // borrow test finds whether any lane is zero (most clubs have none).
    uint64_t slots;
    std::memcpy(&slots, ClubBidTable[club].bytes, sizeof slots);
    const uint64_t v = slots ^ wanted;
    // Subtracting 1 from a zero lane borrows and sets its top bit, which ~v keeps because that
    // lane's top bit was clear; a nonzero lane passes both tests only above a zero lane, so the
    // result is nonzero exactly when some slot equals the player. Example: player 7 in slot 2
    // leaves lane 2 at 0, which becomes 0xFFFF after the subtraction. Asked for player -1, it
    // finds clubs with an empty slot.
    if (((v - kLaneOnes) & ~v & kLaneTops) != 0) return static_cast<int16_t>(club);
  }
  return -1;
}

// ---- bid answers ----

int16_t BidInfo_GetPlayer(int16_t entry) {
  // Unlike the injury and loan lists, any bad entry, in getters and setters alike, prints its
  // message and ends the program.
  return LoadI16(BidInfoList[CheckGet(entry, NUM_BID_INFOS, "Trying to get Invalid BidInfo Player : '%d'\n")].bytes);
}
int16_t BidInfo_GetDays(int16_t entry) {
  return BidInfoList[CheckGet(entry, NUM_BID_INFOS, "Trying to get Invalid BidInfo Days: '%d'\n")].bytes[2];
}
void BidInfo_SetPlayer(int16_t entry, int32_t player) {
  StoreI16(BidInfoList[CheckGet(entry, NUM_BID_INFOS, "Trying to set Invalid BidInfo Player : '%d'\n")].bytes, player);
}
void BidInfo_SetDays(int16_t entry, int32_t days) {
  // Days are clamped to 0-15, so 20 is stored as 15.
  BidInfoList[CheckGet(entry, NUM_BID_INFOS, "Trying to set Invalid BidInfo Days: '%d'\n")].bytes[2] =
      static_cast<uint8_t>(days < 0 ? 0 : days > 15 ? 15 : days);
}

void BidInfo_Clear(int16_t entry) {
  BidInfo_SetPlayer(entry, -1);
  BidInfo_SetDays(entry, 0);
}

void BidInfo_ClearAll() {
  for (int16_t e = 0; e < NUM_BID_INFOS; ++e) BidInfo_Clear(e);
}

int16_t BidInfo_FindPlayer(int16_t player) {
  for (int16_t e = 0; e < NUM_BID_INFOS; ++e)
    if (LoadI16(BidInfoList[e].bytes) == player) return e;
  return -1;
}

// A free entry is one whose player is -1, as BidInfo_Clear leaves it.
int16_t BidInfo_FindFreeSlot() { return BidInfo_FindPlayer(-1); }

// ---- reserve pool ----

int16_t Reserve_GetClub(int16_t slot) {
  return ReservePool[CheckGet(slot, NUM_RESERVE_SLOTS, "Trying to get Invalid Reserve Club: '%d'\n")].bytes[0];
}
int16_t Reserve_GetPlayer(int16_t slot) {
  return LoadI16(
      ReservePool[CheckGet(slot, NUM_RESERVE_SLOTS, "Trying to set Invalid Reserve Player: '%d'\n")].bytes +
      RESERVE_PLAYER);
}
int16_t Reserve_GetInUse(int16_t slot) {
  // In use is bit 0 of the flag byte; picked is bit 1.
  return ReservePool[CheckGet(slot, NUM_RESERVE_SLOTS, "Trying to get Invalid Reserve InUse: '%d'\n")]
             .bytes[RESERVE_FLAGS] & 1;
}
int16_t Reserve_GetPicked(int16_t slot) {
  return ReservePool[CheckGet(slot, NUM_RESERVE_SLOTS, "Trying to get Invalid Reserve Picked : '%d'\n")]
                 .bytes[RESERVE_FLAGS] >> 1 & 1;
}

void Reserve_SetClub(int16_t slot, int32_t club) {
  // The club is cut to its low 8 bits rather than clamped as Byte does: 300 is stored as 44.
  ReservePool[CheckGet(slot, NUM_RESERVE_SLOTS, "Trying to set Invalid Reserve Club: '%d'\n")].bytes[0] =
      static_cast<uint8_t>(club);
}
void Reserve_SetPlayer(int16_t slot, int32_t player) {
  StoreI16(ReservePool[CheckGet(slot, NUM_RESERVE_SLOTS, "Trying to set Invalid Reserve Player: '%d'\n")].bytes +
               RESERVE_PLAYER,
           player);
}

static void SetReserveFlag(int16_t slot, int32_t flag, int bit, const char* badSlot, const char* excessive) {
  uint8_t& flags = ReservePool[CheckGet(slot, NUM_RESERVE_SLOTS, badSlot)].bytes[RESERVE_FLAGS];
  // A flag above 1 is reported and stored as 1; a negative flag keeps only its lowest bit, so -1
  // sets the bit and -2 clears it.
  if (flag > 1) {
    std::printf(excessive, flag);
    flag = 1;
  }
  // Clears the chosen bit and ORs in the new one, leaving the other flag bit unchanged: flags 0b10
  // with bit 0 set to 1 become 0b11.
  flags = static_cast<uint8_t>((flags & ~(1 << bit)) | ((flag & 1) << bit));
}

void Reserve_SetInUse(int16_t slot, int32_t flag) {
  SetReserveFlag(slot, flag, 0, "Trying to set Invalid Reserve InUse: '%d'\n", "Trying excessive rinuse : '%d'\n");
}
void Reserve_SetPicked(int16_t slot, int32_t flag) {
  SetReserveFlag(slot, flag, 1, "Trying to set Invalid Reserve Picked: '%d'\n", "Trying excessive Picked : '%d'\n");
}
