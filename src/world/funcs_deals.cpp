// The world facade: the human manager's deals, his job words, the bid records
// and the transfer log.
#include "world/funcs_deals.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/debug.h"
#include "engine/reset.h"
#include "world/seasonstate.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/funcs_finance.h"
#include "world/honours.h"
#include "world/lists.h"
#include "world/players.h"
#include "world/static_clubs.h"
#include "world/textmess.h"

// The deal tables of the one human manager the facade tracks. Every slot of every list is -1 when
// free, and the reset and the Clear functions restore that.
HumanDealTablesRecord HumanDealTables;
// Starts at manager 1 and goes back to 1 on a reset; nothing in this file reads it.
int16_t CurrentHumanManager = 1;
// After a reset the four job words hold their "none" values: -1 for a club, 0 for a manager or a
// pending offer. Apart from GNW_SetJobOfferPending, this file only reads them.
int16_t JobOfferingClub = -1;
int16_t JobOfferPending = 0;
int16_t SackedHumanManager = 0;
int16_t SackingClub = -1;
// A fixed ring of logged transfers. TransferLogIndex is the slot the next TransferLog_Add writes.
TransferLogEntry TransferLog[TRANSFER_LOG_ENTRIES];
int16_t TransferLogIndex = 0;

// Registers the reset under RESET_WORLD, so a world reset empties the deal tables, the job words
// and the log together.
REGISTER_RESET(RESET_WORLD, FuncsDeals_Reset);

namespace {
// The program starts with the tables as a reset leaves them: no deal pending
// (a zero would be a sale of player 0) and the log never written.
[[maybe_unused]] const int kStartState = (FuncsDeals_Reset(), 0);
}  // namespace

namespace {

// The aborts of the deal lookups name this module and the line the game has
// always reported for them.
constexpr const char* kAbortFile = "funcs";
constexpr int kLineGetHumanContracts = 1866;
constexpr int kLineGetHumanSalePlayer = 1882;
constexpr int kLineGetHumanSales = 1898;
constexpr int kLineFindBidSlot = 2055;
constexpr int kLineFindHumanSales = 2097;
constexpr int kLineFindHumanSalesTeam = 2113;

// Manager numbers start at 1. Only this manager owns the deal tables, so every function that takes
// a manager number tests against it.
constexpr int16_t FIRST_MANAGER = 1;

// All seven fields are -1, the same as a slot never written. GNW_ClearTransferLog fills the ring
// with it, and GNW_GetTransferLogEntry hands it out for a number outside the ring.
constexpr TransferLogEntry kEmptyLogEntry = {-1, -1, -1, -1, -1, -1, -1};

bool IsFirstManager(int16_t manager) { return manager == FIRST_MANAGER; }

// The first used sale slot, -1 none.
int FirstSale() {
  // A slot counts as used by its player entry alone; the club entry is not looked at. The scan
  // walks the 128 slots from the front.
  for (int s = 0; s < HUMAN_SALE_SLOTS; ++s)
    if (HumanDealTables.salePlayers[s] != -1) return s;
  return -1;
}

// Both entries go to -1, which keeps the rule that a free slot's club is -1 too.
void FreeSale(int s) {
  HumanDealTables.salePlayers[s] = -1;
  HumanDealTables.saleClubs[s] = -1;
}

// Declared [[noreturn]], so a lookup can index with its slot straight after the check without an
// else branch.
[[noreturn]] void AbortDeals(int line, const char* message) { AbortError(kAbortFile, line, message); }

// The number a log entry keeps for a club: a world club's database number,
// the player's reserve slot for the reserve pool, other codes as they stand.
int16_t LogClubNumber(int16_t club, int16_t player) {
  // Checked first, so the reserve pool is logged by the player's reserve slot rather than by its
  // own code.
  if (club == PLAYER_CLUB_RESERVE_POOL) return Player_GetReserveSlot(player);
  // A world club index from 0 to NUM_CLUBS-1 becomes its database number; any other code,
  // negatives included, is logged as given.
  if (club >= 0 && club < NUM_CLUBS) return Club_GetDbId(club);
  return club;
}

}  // namespace

// Besides the registered reset, kStartState runs this once during static initialisation, so the
// tables already hold -1 before any world reset happens.
void FuncsDeals_Reset() {
  std::fill(std::begin(HumanDealTables.saleClubs), std::end(HumanDealTables.saleClubs), int16_t{-1});
  std::fill(std::begin(HumanDealTables.salePlayers), std::end(HumanDealTables.salePlayers), int16_t{-1});
  std::fill(std::begin(HumanDealTables.contracts), std::end(HumanDealTables.contracts), int16_t{-1});
  std::fill(std::begin(HumanDealTables.approached), std::end(HumanDealTables.approached), int16_t{-1});
  CurrentHumanManager = FIRST_MANAGER;
  JobOfferingClub = -1;
  JobOfferPending = 0;
  SackedHumanManager = 0;
  SackingClub = -1;
  // Clearing the log also puts TransferLogIndex back to 0.
  GNW_ClearTransferLog();
}

// ---------------------------------------------------------------------------
// Sales
// ---------------------------------------------------------------------------

void GNW_AddHumanSale(int16_t manager, int16_t player, int16_t club) {
  // Only manager 1 and a non-negative player are stored; anything else, or a full table, returns
  // without a trace. Nothing checks whether the player is already listed, so he can occupy two
  // slots.
  if (!IsFirstManager(manager) || player < 0) return;
  for (int s = 0; s < HUMAN_SALE_SLOTS; ++s) {
    if (HumanDealTables.salePlayers[s] != -1) continue;
    // The club is written before the player: a slot only counts as used once its player is set,
    // and that is what FirstSale tests.
    HumanDealTables.saleClubs[s] = club;
    HumanDealTables.salePlayers[s] = player;
    return;
  }
}

void GNW_RemoveHumanSale(int16_t player) {
  // -1 would only match free slots, so negative numbers are ignored.
  if (player < 0) return;
  for (int s = 0; s < HUMAN_SALE_SLOTS; ++s) {
    // Only the first matching slot is emptied, so a player stored twice stays listed once.
    if (HumanDealTables.salePlayers[s] != player) continue;
    FreeSale(s);
    return;
  }
}

// 1 when any slot holds a player, otherwise 0. Unlike the lookups below, it ignores the manager.
int16_t GNW_HasHumanSales() { return FirstSale() >= 0 ? 1 : 0; }

void GNW_ClearHumanSales() {
  for (int s = 0; s < HUMAN_SALE_SLOTS; ++s) FreeSale(s);
}

// The four lookups share FirstSale. For manager 1 they read the first used slot; for another
// manager or an empty table they abort. FindHumanSales and GetHumanSalePlayer give the slot's
// player, FindHumanSalesTeam and GetHumanSales its buying club.
int16_t GNW_FindHumanSales(int16_t manager) {
  const int s = IsFirstManager(manager) ? FirstSale() : -1;
  // The abort never returns, so s is a valid slot below.
  if (s < 0) AbortDeals(kLineFindHumanSales, "GNW_FindHumanSales() Can't find player for that manager");
  return HumanDealTables.salePlayers[s];
}

int16_t GNW_FindHumanSalesTeam(int16_t manager) {
  const int s = IsFirstManager(manager) ? FirstSale() : -1;
  if (s < 0) AbortDeals(kLineFindHumanSalesTeam, "GNW_FindHumanSalesTeam() Can't find player for that manager");
  return HumanDealTables.saleClubs[s];
}

int16_t GNW_GetHumanSales(int16_t manager) {
  const int s = IsFirstManager(manager) ? FirstSale() : -1;
  if (s < 0) AbortDeals(kLineGetHumanSales, "GNW_GetHumanSales() Can't find player for that manager");
  return HumanDealTables.saleClubs[s];
}

int16_t GNW_GetHumanSalePlayer(int16_t manager) {
  const int s = IsFirstManager(manager) ? FirstSale() : -1;
  if (s < 0) AbortDeals(kLineGetHumanSalePlayer, "GNW_GetHumanSales() Can't find player for that manager");
  return HumanDealTables.salePlayers[s];
}

// ---------------------------------------------------------------------------
// Pending contracts and approaches
// ---------------------------------------------------------------------------

int16_t HumanDeals_AddPendingContract(int16_t manager, int16_t player) {
  // Same manager and negative-player guard as the sales, but a refusal answers 0.
  if (!IsFirstManager(manager) || player < 0) return 0;
  // The duplicate scan covers every slot before any free slot is taken. A player already pending
  // in slot 3 therefore answers 1 rather than being stored again in a free slot 0.
  for (int16_t pending : HumanDealTables.contracts)
    if (pending == player) return 1;
  for (int16_t& slot : HumanDealTables.contracts) {
    if (slot != -1) continue;
    slot = player;
    return 1;
  }
  // All four slots hold other players, so nothing is stored. Example: with contracts {5, 8, 9,
  // 12}, adding 7 answers 0 and adding 8 answers 1.
  return 0;
}

int16_t GNW_GetHumanContracts(int16_t manager) {
  // For any manager but 1 the loop is skipped and the call aborts, just as it does for an empty
  // table.
  if (IsFirstManager(manager))
    for (int16_t player : HumanDealTables.contracts)
      if (player != -1) return player;
  AbortDeals(kLineGetHumanContracts, "GNW_GetHumanContracts() Can't find player for that manager");
}

void GNW_RemovePendingContract(int16_t player) {
  // Negative numbers would only match free slots and are ignored. Only the first match is freed,
  // which is enough because the add never stores a player twice.
  if (player < 0) return;
  for (int16_t& slot : HumanDealTables.contracts) {
    if (slot != player) continue;
    slot = -1;
    return;
  }
}

// Ignores the manager, like GNW_HasHumanSales.
int16_t GNW_HasPendingContracts() {
  for (int16_t player : HumanDealTables.contracts)
    if (player != -1) return 1;
  return 0;
}

void GNW_ClearPendingContracts() {
  std::fill(std::begin(HumanDealTables.contracts), std::end(HumanDealTables.contracts), int16_t{-1});
}

int16_t GNW_AddApproachedPlayer(int16_t manager, int16_t player) {
  int16_t* list = HumanDealTables.approached;
  // Fullness is judged by the last entry alone. Since every add shifts the list back one place,
  // the last entry fills on the twentieth add after a clear. There is no duplicate check, so the
  // same player can be added twice.
  if (!IsFirstManager(manager) || list[HUMAN_APPROACHED_SLOTS - 1] != -1) return 0;
  // Moves entries 0 to 18 into 1 to 19, overwriting the free last entry. copy_backward works from
  // the end, so no entry is overwritten before it is copied. Example: {7, 3, -1, ...} plus 9
  // becomes {9, 7, 3, -1, ...}.
  std::copy_backward(list, list + HUMAN_APPROACHED_SLOTS - 1, list + HUMAN_APPROACHED_SLOTS);
  list[0] = player;
  return 1;
}

int16_t GNW_IsPlayerNotApproached(int16_t manager, int16_t player) {
  // Another manager has no list, so for him every player counts as not approached and the answer
  // is 1.
  if (IsFirstManager(manager))
    for (int16_t approached : HumanDealTables.approached)
      if (approached == player) return 0;
  return 1;
}

void GNW_ClearApproachedPlayers() {
  std::fill(std::begin(HumanDealTables.approached), std::end(HumanDealTables.approached), int16_t{-1});
}

// Empties the three lists; the transfer log and the job words stay as they are.
void GNW_ClearHumanDealLists() {
  GNW_ClearApproachedPlayers();
  GNW_ClearPendingContracts();
  GNW_ClearHumanSales();
}

// ---------------------------------------------------------------------------
// Bids and offers
// ---------------------------------------------------------------------------

int16_t GNW_FindBidSlot(int16_t player) {
  // Unlike GNW_FindBidInfoSlot, which passes -1 back, this lookup treats a missing player as
  // fatal.
  const int16_t slot = BidInfo_FindPlayer(player);
  if (slot < 0) AbortDeals(kLineFindBidSlot, "GNW_FindBidSlot() Can't find player for that manager");
  return slot;
}

int16_t GNW_GetBidInfoPlayer(int16_t slot) { return BidInfo_GetPlayer(slot); }
int16_t GNW_FindBidInfoSlot(int16_t player) { return BidInfo_FindPlayer(player); }
int16_t GNW_FindFreeBidInfoSlot() { return BidInfo_FindFreeSlot(); }
void GNW_ClearBidInfo(int16_t slot) { BidInfo_Clear(slot); }

int16_t GNW_GetClubBidPlayer(int16_t club, int16_t slot) { return Club_GetBidPlayer(club, slot); }
int32_t GNW_GetClubBidPrice(int16_t club, int16_t slot) { return Club_GetBidPrice(club, slot); }
int16_t GNW_GetClubBidClause(int16_t club, int16_t slot) { return Club_GetBidClause(club, slot); }
void GNW_SetClubBid(int16_t club, int16_t slot, int16_t player, int32_t price, int16_t clause) {
  Club_SetBid(club, slot, player, price, clause);
}
int32_t GNW_GetPlayerManPrice(int16_t player) { return Player_GetManPrice(player); }
void GNW_SetPlayerManPrice(int16_t player, int32_t price) { Player_SetManPrice(player, price); }
int16_t GNW_GetPlayerSaleStatus(int16_t player) { return Player_GetSaleStatus(player); }
void GNW_SetPlayerSaleStatus(int16_t player, int16_t status) { Player_SetSaleStatus(player, status); }
int16_t GNW_GetPlayerBRClause(int16_t player) { return Player_GetBRClause(player); }
int16_t GNW_GetPlayerRRClause(int16_t player) { return Player_GetRRClause(player); }
void GNW_EndPlayerLoanSlots(int16_t player) {
  if (player < 0) return;  // no slot holds a negative player
  // Every loan slot is scanned, not only the first, so a player held by several slots is released
  // from all of them.
  for (int16_t s = 0; s < NUM_LOANS; ++s) {
    if (Loan_GetPlayerNo(s) != player) continue;
    Player_SetOnLoan(player, 0);
    Player_SetLoanList(player, 0);
    // The player's club is taken from the slot before the slot's club is reset to
    // PLAYER_CLUB_NONE; the other order would send him to no club.
    Player_SetClub(player, Loan_GetLoanClub(s));
    Loan_SetLoanWeeks(s, 0);
    Loan_SetLoanClub(s, PLAYER_CLUB_NONE);
    Loan_SetPlayerNo(s, -1);
  }
}

// ---------------------------------------------------------------------------
// Job offers
// ---------------------------------------------------------------------------

int16_t GNW_GetJobOfferingClub() { return JobOfferingClub; }
int16_t GNW_GetJobOfferPending() { return JobOfferPending; }
// The only job word this file writes outside a reset.
void GNW_SetJobOfferPending(int16_t value) { JobOfferPending = value; }
int16_t GNW_GetSackedHumanManager() { return SackedHumanManager; }

// ---------------------------------------------------------------------------
// The transfer log
// ---------------------------------------------------------------------------

void GNW_ClearTransferLog() {
  // Every field of every entry becomes -1, which TransferLog_Count reads as never written.
  std::fill(std::begin(TransferLog), std::end(TransferLog), kEmptyLogEntry);
  // Written again from the ring's start, so entry 0 is the new game's first.
  TransferLogIndex = 0;
}

const TransferLogEntry* GNW_GetTransferLogEntry(int16_t n) {
  // A number outside the ring gets the shared empty entry rather than null, so callers can read
  // its fields without a check. The pointer is to a constant and must not be written through.
  if (n < 0 || n >= TRANSFER_LOG_ENTRIES) return &kEmptyLogEntry;
  return &TransferLog[n];
}

void GNW_GetClubTransferTotals(int16_t club, int32_t* soldSum, int32_t* boughtSum, int16_t* soldCount,
                               int16_t* boughtCount) {
  *soldSum = *boughtSum = 0;
  *soldCount = *boughtCount = 0;
  // For an id outside the world clubs, or a club without a database number, all four outputs stay
  // at the zeros set above.
  if (club < 0 || club >= NUM_CLUBS) return;
  // The log stores database numbers, so the club index is translated once before the scan.
  const int16_t db = Club_GetDbId(club);
  if (db == NO_DB_CLUB) return;
  int64_t sold = 0, bought = 0;
  int16_t soldN = 0, boughtN = 0;
  for (const TransferLogEntry& e : TransferLog) {
    // Because of the else, an entry naming the club as both buyer and seller counts only as a
    // purchase.
    if (e.buyingClub == db) {
      // Fees from up to 10,000 entries add up in 64 bits and are clamped only at the end. The
      // counts fit an int16 because the ring has 10,000 entries.
      bought += e.fee;
      ++boughtN;
    } else if (e.sellingClub == db) {
      sold += e.fee;
      ++soldN;
    }
  }
  *soldSum = ClampMoney(sold);
  *boughtSum = ClampMoney(bought);
  *soldCount = soldN;
  *boughtCount = boughtN;
}

void TransferLog_Add(int16_t sellingClub, int16_t buyingClub, int16_t player, int32_t fee) {
  // Wraps before writing. After the 10,000th entry the index rests at 10,000, and the next call
  // writes slot 0 over the oldest entry. An index outside the ring for any other reason also
  // restarts at 0.
  if (TransferLogIndex < 0 || TransferLogIndex >= TRANSFER_LOG_ENTRIES) TransferLogIndex = 0;
  TransferLogEntry& e = TransferLog[TransferLogIndex];
  e.sellingClub = sellingClub;
  e.buyingClub = buyingClub;
  e.player = player;
  e.fee = fee;
  // The date is the current day, month and year at the moment of logging.
  e.day = DayOfMonth;
  e.month = Month;
  e.year = Year;
  ++TransferLogIndex;
}

void TransferLog_Append(int16_t sellingClub, int16_t buyingClub, int16_t player, int32_t fee) {
  // Both clubs are translated with the same player, so a reserve-pool seller is logged as that
  // player's reserve slot.
  TransferLog_Add(LogClubNumber(sellingClub, player), LogClubNumber(buyingClub, player), player, fee);
}

int16_t TransferLog_Count() {
  // Counts by the buying club only: a slot counts as written when that field is not -1. Each call
  // scans the whole ring.
  int16_t count = 0;
  for (const TransferLogEntry& e : TransferLog)
    if (e.buyingClub != -1) ++count;
  return count;
}

const TransferLogEntry* TransferLog_GetRecent(int16_t k) {
  // k must be below the count. Before the ring fills, the written entries are exactly those before
  // the index, so every valid k lands on one of them.
  if (k < 0 || k >= TransferLog_Count()) return nullptr;
  const int newest = TransferLogIndex - 1;
  // The double modulo keeps the index non-negative when newest - k drops below zero. Example with
  // a full ring and index 3: for k 5, (2 - 5) % 10000 is -3, plus 10000 gives 9997, and 9997 %
  // 10000 is 9997. With index 0 and a full ring, newest is -1 and maps to 9999.
  return &TransferLog[((newest - k) % TRANSFER_LOG_ENTRIES + TRANSFER_LOG_ENTRIES) % TRANSFER_LOG_ENTRIES];
}
