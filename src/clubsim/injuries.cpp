/*
 * Runs the club simulation's day-to-day countdowns over shared world tables: the injury list's
 * patient slots, the loan slots, and each player's contract and ban fields. InjurePlayer is the
 * only way onto the injury list here. The training, match and contagion checks roll a type and a
 * time from the packed type table and hand them to it. InjuryCountdown ticks slots down and
 * empties them through InjuryList_FreeSlot, which clears the player's in-flag as well, so the flag
 * and the slot stay together. Contract and loan endings may move players between clubs, post news
 * and start bids, and ContractStepProbe lets a test watch or answer the calls they make.
 */
#include "clubsim/injuries.h"
#include "clubsim/shared_codes.h"

#include <algorithm>

#include "clubsim/bids.h"
#include "clubsim/clubsvc.h"
#include "clubsim/compbids.h"
#include "clubsim/contracts.h"
#include "clubsim/simcounts.h"
#include "clubsim/squad.h"
#include "world/squadlist.h"
#include "clubsim/staffhire.h"
#include "clubsim/transfers.h"
#include "clubsim/valuation.h"
#include "engine/rand.h"
#include "engine/reset.h"
#include "world/seasonstate.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs_deals.h"
#include "world/history.h"
#include "world/lists.h"
#include "world/players.h"
#include "world/playerstats.h"
#include "world/textmess.h"

// Null in the game, so AskStep and RunStep make their real calls; the club simulation's reset puts
// it back to null.
StepProbe ContractStepProbe = nullptr;
namespace {
void ContractStepProbe_Reset() { ContractStepProbe = nullptr; }
}  // namespace
REGISTER_RESET(RESET_CLUBSIM, ContractStepProbe_Reset);

namespace {

// Packs one type's fields in the layout the accessors below read back, e.g. Entry(2, 1, 3) = 2 +
// 256 + 3 * 512 = 1794.
constexpr uint32_t Entry(uint32_t base, uint32_t contagious, uint32_t rarity) {
  return base | contagious << 8 | rarity << 9;
}

// The base time must fit in 8 bits and the rarity in 15 bits, or Entry's fields would overlap.
constexpr int BASE_TIME_MASK = 0xFF;
constexpr int CONTAGIOUS_BIT = 8;
constexpr int RARITY_SHIFT = 9;
constexpr uint32_t RARITY_MASK = 0x7FFF;

// News kinds.
constexpr int NEWS_INJURED = 31;
constexpr int NEWS_CALLED_IN_SICK = 32;
constexpr int NEWS_CAUGHT_ILLNESS = 33;
constexpr int NEWS_BACK_FROM_AWOL = 56;
constexpr int NEWS_RECOVERED_INJURY = 57;
constexpr int NEWS_RECOVERED_ILLNESS = 58;
constexpr int NEWS_BAN_BEGINS = 77;
constexpr int NEWS_BAN_SERVED = 78;
constexpr int NEWS_LOAN_OVER = 97;
constexpr int NEWS_LEFT_ON_FREE_TRANSFER = 143;
constexpr int NEWS_INJURED_IN_TRAINING = 148;
constexpr int NEWS_BOSMAN_MOVE = 157;

// PositionTypeText adds 0-3 to this to pick the text of the player's position group.
constexpr int16_t TEXT_POSITION_TYPE = 300;  // + position type 0-3

// Injury-list logging thresholds (time units).
constexpr int CLUB_EVENT_MIN_TIME = 9;
constexpr int CAREER_LOG_MIN_TIME = 4;
constexpr int16_t CLUB_EVENT_INJURY = 4;
constexpr int16_t CAREER_INJURY = 3;

// The injury countdown.
constexpr int HEAL_DICE = 7;
constexpr int FAITH_HEALER_CHANCE = 3;
constexpr int PHYSIO_DICE = 40;
constexpr int ILLNESS_HEAL_BONUS = 2;
constexpr int FITNESS_LOSS_PERCENT = 30;

// Squad sizes below which a club is spared an injury or an illness.
constexpr int CONTAGION_MIN_SQUAD = 16;
constexpr int TRAINING_INJURY_SQUAD = 20;  // above it any injury; else a short one
constexpr int MATCH_INJURY_SQUAD = 18;     // likewise
constexpr int SHORT_INJURY_TIME = 5;
constexpr int RECURRING_MIN_TIME = 20;
constexpr int STAT_RESILIENCE = 12;  // physical stat 12

// Contracts.
constexpr int RESERVE_CONTRACT = 24;
constexpr int MANAGER_CONTRACT = 12;
constexpr int CONTRACT_HOLD_SQUAD = 18;
constexpr int OLDEST_FREE_MOVER = 18;  // stored age

// A free loan slot holds this club, a player of -1 and 0 weeks.
constexpr int NO_LOAN_CLUB = 255;

// Only indexes 0 to PlayerCount - 1 have a record; a -1 from an empty slot fails this check.
bool FullRecord(int16_t p) { return p >= 0 && p < PlayerCount; }

// The club's stored squad size; none for a number outside the world's clubs.
int16_t SquadSizeOf(int16_t club) { return IsWorldClub(club) ? getsquadsize(club) : int16_t{0}; }

// Read through the kept stats' column (the same value as Player_GetPhysicalStat):
// the training's injury check asks it of every player who trains skills.
int16_t Resilience(int16_t p) { return KeptPresentStatColumn(p, STAT_RESILIENCE); }

// B + rand() % 2B: the time of a new injury or illness of the type.
int16_t RollTime(int16_t type) {
  // A base of 3 gives 3 + 0..5, so 3-8. Type 0 (AWOL) has base 0, and InjurePlayer later raises
  // that to 1.
  const int base = InjuryType_BaseTime(type);
  return static_cast<int16_t>(base > 0 ? base + GameRandom() % (2 * base) : base);
}

// rand() % n for an n that a rarity may make 0.
int Roll(int n) { return GameRandom() % std::max(n, 1); }

int16_t PositionTypeText(int16_t p) {
  const int16_t position = Player_GetStoredPosition(p);
  // Stored position 0 gives text 300, 1-4 give 301, 5-9 give 302, and anything higher gives 303.
  const int type = position == 0 ? 0 : position <= 4 ? 1 : position <= 9 ? 2 : 3;
  return static_cast<int16_t>(TEXT_POSITION_TYPE + type);
}

// The news of a kind about one or two clubs, shown when one is the human's.
void Post(int kind, int16_t team0, int16_t team1, int16_t player0, int16_t player1, int16_t text0, int16_t text1,
          int32_t number0) {
  // Sets the news arguments first, because ShowNewsMessage reads them.
  SetNewsArgs(team0, team1, player0, player1, -1, text0, text1, number0, -1);
  ShowNewsMessage(GetRandomNewsText(kind), 0, NEWS_SHOW_HUMAN_CLUB, team0, team1);
}

void MaybeRecurring(int16_t p, int16_t time) {
  // Only an injury of 20 or more units can become recurring. The chance is higher for a less
  // resilient player: resilience 12 leaves 87 of the 100 rolls (12-99) above it.
  if (time >= RECURRING_MIN_TIME && GameRandom() % 100 > Resilience(p)) Player_SetRecurringInjury(p, 1);
}

// Ordered the same way as any slot LoanExpiryStep finds empty: no weeks, no club, and player -1.
void ClearLoanSlot(int16_t slot) {
  Loan_SetLoanWeeks(slot, 0);
  Loan_SetLoanClub(slot, NO_LOAN_CLUB);
  Loan_SetPlayerNo(slot, -1);
}

// The club the player was lent to may want to keep him: a bid, or, when the
// club that lent him is human-run, an offer in that manager's pending sales.
void ConsiderBuyingLoanee(int16_t p, int16_t owner, int16_t borrower) {
  // The budget is read before the human-owner branch, although only the computer bid uses it.
  const int32_t budget = GetClubSpendingBudget(borrower);
  // When the lender is human-run, that manager decides: the sale is queued for him, and no
  // computer bid follows.
  if (IsWorldClub(owner) && Club_GetControl(owner) != 0) {
    GNW_AddHumanSale(Club_GetControl(owner), p, borrower);
    return;
  }
  int32_t price = Player_GetManPrice(p);
  // A manual price of -1 means none. A listed player is offered at his value; otherwise the
  // computer's offer price is asked through the probe.
  if (price == -1) price = Player_GetTxList(p) ? GetPlayerValue(p) : AskStep<int32_t>(ContractStepProbe, "CalcComputerOfferPrice", [&] { return CalcComputerOfferPrice(p, borrower); }, {p, borrower});
  if (price < 0 || price > budget) return;
  // A free bid slot is found before the offer is made, so no offer goes out that could not be
  // tracked.
  const int16_t answer = BidInfo_FindFreeSlot();
  if (answer < 0) return;
  if (MakeTransferOffer(borrower, p, price, Player_GetStoredPosition(p), 0) < 0) return;
  // A second offer for a player already in the bid table reuses its existing entry.
  if (BidInfo_FindPlayer(p) < 0) BidInfo_Start(p, answer);
}

void EndLoan(int16_t slot, int16_t p) {
  const int16_t owner = Loan_GetLoanClub(slot);
  const int16_t borrower = Player_GetClub(p);
  // Posted while the player is still at the borrower, so the news names both clubs before the move
  // back.
  Post(NEWS_LOAN_OVER, borrower, owner, p, -1, PositionTypeText(p), -1, -1);
  if (IsWorldClub(borrower) && Club_GetControl(borrower) == 0 && Player_GetSaleStatus(p) == 0) {
    // The wage limit reads the borrower's list.
    BuildClubSquadList(borrower);
    // Only a player whose wage is under the borrower's limit is considered for a bid.
    if (Player_GetWage(p) * WAGE_UNIT < CalcClubMaxWage(borrower)) ConsiderBuyingLoanee(p, owner, borrower);
  }
  // The loan flags are cleared and the club set back before the slot is emptied. The owner is read
  // first, while the slot still names him.
  Player_SetOnLoan(p, 0);
  Player_SetLoanList(p, 0);
  Player_SetClub(p, owner);
  Player_SetShirt(p, 0);  // the borrower's shirt stays with the borrower
  ClearLoanSlot(slot);
}

// A contract in its last month at a club.
void ContractRunsOut(int16_t p, int16_t club) {
  // The list is built so its length counts the club's listed players.
  BuildClubSquadList(club);
  // The contract is left at 1, so ContractCountdown sends the player back here next month until
  // the squad reaches 18.
  if (SquadListLength < CONTRACT_HOLD_SQUAD) return;  // held until the club has the players
  // A club outside the game country or its league divisions, or a stored age above 18, means plain
  // release with no move.
  if (Club_GetCountry(club) != GameCountry || Club_GetDivision(club) >= NUM_DIVISIONS ||
      Player_GetAge(p) > OLDEST_FREE_MOVER) {
    Player_SetContract(p, 0);
    return;
  }
  // Managers and bossvane holders are kept on for 12 more months instead of moving.
  if (Player_GetPosition(p) == POSITION_MANAGER || Player_GetBossvane(p)) {
    Player_SetContract(p, MANAGER_CONTRACT);
    return;
  }
  const int16_t newClub =
      AskStep<int16_t>(ContractStepProbe, "FindClubForPlayer", [p] { return FindClubForPlayer(p); }, {p});
  // With no club that wants him, he is released, and only a human-run club hears of it.
  if (newClub < 0) {
    Player_SetContract(p, 0);
    if (Club_GetControl(club) != 0) Post(NEWS_LEFT_ON_FREE_TRANSFER, club, -1, p, -1, -1, -1, -1);
    return;
  }
  Post(NEWS_BOSMAN_MOVE, club, newClub, p, -1, PositionTypeText(p), -1, -1);
  // A free transfer. The new club's clauses, wage and length are set after the move, so they are
  // worked out for the player at his new club.
  CompleteTransfer(p, newClub, 0, 0);
  ++ClubSimCount.contractMoves;
  Player_SetBRClause(p, DecideBRClause(p, newClub));
  Player_SetRRClause(p, DecideRRClause(p, newClub));
  Player_SetWage(p, OfferedWage(p, newClub) / WAGE_UNIT);
  Player_SetContract(p, ContractLength(p, newClub));
  // Every club's pending bid for him and every bid-table entry are dropped, since he has just
  // signed. The loop rereads FindPlayer until none is left.
  for (int16_t c = 0; c < NUM_CLUBS; ++c) ClubBid_WithdrawPlayer(c, p);
  for (int16_t entry = BidInfo_FindPlayer(p); entry >= 0; entry = BidInfo_FindPlayer(p)) BidInfo_Clear(entry);
}

// One match of a ban for every player at the club whose ban runs. The wait
// before a ban begins is the domestic ban's: a European ban keeps a player
// out of every European tie, so each of them serves it. Listed or not: a full
// squad list may have given a banned player's place to a reserve taken for
// the match, and he misses it all the same. The club's list is built.
void ServeBan(int16_t club, int16_t (*get)(int16_t), void (*set)(int16_t, int32_t), bool waits) {
  // The list is rebuilt only when it belongs to another club, which is why callers find it built
  // afterwards.
  if (SquadListClub != club) BuildClubSquadList(club);
  for (int16_t p = Player_NextAtClub(0, club); p >= 0; p = Player_NextAtClub(p + 1, club)) {
    if (!FullRecord(p)) continue;
    // Players with no ban left are skipped, so the count never goes below 0. With waits set, so is
    // anyone whose domestic ban has not yet begun.
    if ((waits && Player_GetBanwait(p) != 0) || get(p) <= 0) continue;
    const int16_t left = static_cast<int16_t>(get(p) - 1);
    set(p, left);
    // News only on the match that finishes the ban, e.g. a ban of 2 gives news on its second call.
    if (left == 0) Post(NEWS_BAN_SERVED, club, -1, p, -1, -1, -1, -1);
  }
}

}  // namespace

// Index = injury type; the text tables use the same index after their base (TEXT_INJURY_PHRASE +
// type).
const uint32_t InjuryTypeTable[NUM_INJURY_TYPES] = {
    0,                                                                           // absence without leave
    Entry(1, 1, 500),   Entry(1, 1, 100),   Entry(1, 0, 1000), Entry(25, 0, 10000),  // illnesses 1-7
    Entry(3, 0, 5000),  Entry(2, 0, 5000),  Entry(2, 0, 5000),
    Entry(1, 0, 100),   Entry(1, 0, 100),   Entry(1, 0, 100),  Entry(1, 0, 200),   // injuries 8-36
    Entry(1, 0, 100),   Entry(2, 0, 200),   Entry(52, 0, 5200), Entry(5, 0, 500),
    Entry(3, 0, 300),   Entry(1, 0, 500),   Entry(4, 0, 400),  Entry(2, 0, 200),
    Entry(4, 0, 400),   Entry(4, 0, 400),   Entry(8, 0, 800),  Entry(6, 0, 600),
    Entry(4, 0, 400),   Entry(20, 0, 2000), Entry(1, 0, 100),  Entry(1, 0, 100),
    Entry(1, 0, 100),   Entry(7, 0, 700),   Entry(8, 0, 800),  Entry(2, 0, 200),
    Entry(36, 0, 3600), Entry(2, 0, 200),   Entry(4, 0, 400),  Entry(2, 0, 200),
    Entry(12, 0, 1200),
};

int16_t InjuryType_BaseTime(int16_t type) {
  // Out-of-range types read as 0 in all three accessors, which callers treat as no time, no
  // contagion, and a Roll of rand() % 1.
  if (type < 0 || type >= NUM_INJURY_TYPES) return 0;
  return static_cast<int16_t>(InjuryTypeTable[type] & BASE_TIME_MASK);
}

int16_t InjuryType_IsContagious(int16_t type) {
  if (type < 0 || type >= NUM_INJURY_TYPES) return 0;
  return static_cast<int16_t>(InjuryTypeTable[type] >> CONTAGIOUS_BIT & 1);
}

int16_t InjuryType_Rarity(int16_t type) {
  if (type < 0 || type >= NUM_INJURY_TYPES) return 0;
  return static_cast<int16_t>(InjuryTypeTable[type] >> RARITY_SHIFT & RARITY_MASK);
}

void InjurePlayer(int16_t player, int16_t time, int16_t type, int16_t inTraining) {
  // Unpaid players and invalid types are turned away before any slot or counter is touched.
  if (!FullRecord(player) || type < 0 || type >= NUM_INJURY_TYPES || Player_GetWage(player) == 0) return;
  // One slot a player: a player already out is not hurt twice.
  if (Player_GetInFlag(player) || InjuryList_FindPlayer(player) >= 0) return;
  int16_t slot = -1;
  // Takes the lowest free slot. With none free, the injury is dropped without news.
  for (int16_t s = 0; s < NUM_PATIENTS && slot < 0; ++s)
    if (Patient_GetPlayerNo(s) == -1) slot = s;
  if (slot < 0) return;

  // A time of 0 would never run out.
  time = std::clamp<int16_t>(time, 1, MAX_INJURY_TIME);
  const int16_t club = Player_GetClub(player);
  // Only longer absences are logged: 9 units or more in the club's event log, and 4 or more in the
  // career log.
  if (time >= CLUB_EVENT_MIN_TIME) ClubEventLog_Add(player, club, 0, type, CLUB_EVENT_INJURY);
  if (time >= CAREER_LOG_MIN_TIME) PlayerCareerLog_Add(player, Club_GetDbId(club), 0, type, CAREER_INJURY);

  Player_SetInFlag(player, 1);
  Patient_SetPlayerNo(slot, player);
  Patient_SetInjuryTime(slot, time);
  Patient_SetInjuryType(slot, type);
  // Each admission counts once, as AWOL, illness (types 1-7) or injury (8-36).
  int32_t& count = type == INJURY_TYPE_AWOL       ? ClubSimCount.awol
                   : type < FIRST_INJURY_TYPE ? ClubSimCount.illnesses
                                              : ClubSimCount.injuries;
  ++count;

  // An absence without leave is counted but gets no news.
  if (type == INJURY_TYPE_AWOL) return;
  const int kind = type < FIRST_INJURY_TYPE ? NEWS_CALLED_IN_SICK : inTraining ? NEWS_INJURED_IN_TRAINING : NEWS_INJURED;
  Post(kind, club, -1, player, -1, -1, static_cast<int16_t>(TEXT_INJURY_PHRASE + type), -1);
}

void InjuryList_FreeSlot(int16_t slot) {
  if (slot < 0 || slot >= NUM_PATIENTS) return;
  const int16_t player = Patient_GetPlayerNo(slot);
  // Time 0 is what makes InjuryCountdown skip the slot; player -1 is what InjurePlayer looks for.
  Patient_SetPlayerNo(slot, -1);
  Patient_SetInjuryType(slot, 0);
  Patient_SetInjuryTime(slot, 0);
  if (FullRecord(player)) Player_SetInFlag(player, 0);
}

void InjuryCountdown() {
  for (int16_t slot = 0; slot < NUM_PATIENTS; ++slot) {
    int16_t time = Patient_GetInjuryTime(slot);
    // Empty slots have time 0 and are passed over.
    if (time <= 0) continue;
    const int16_t p = Patient_GetPlayerNo(slot);
    if (!FullRecord(p)) {
      InjuryList_FreeSlot(slot);
      continue;
    }
    const int16_t type = Patient_GetInjuryType(slot);
    const int16_t club = Player_GetClub(p);

    // Healing is 1 in dice per day. A faith healer (on 1 roll in 3), a physio whose rating beats a
    // roll of 0-39, and being ill each lower it, down to 7 - 1 - 1 - 2 = 3 at best.
    int dice = HEAL_DICE;
    if (Club_GetFaithContract(club) > 0 && GameRandom() % FAITH_HEALER_CHANCE == 0) --dice;
    const int physio = Club_GetPhysioContract(club) > 0 ? Club_GetPhysio(club) : 0;
    if (GameRandom() % PHYSIO_DICE < physio) --dice;
    if (type < FIRST_INJURY_TYPE) dice -= ILLNESS_HEAL_BONUS;
    if (GameRandom() % dice == 1) {
      --time;
      // Spreading is tried only on a day the illness heals a step.
      if (InjuryType_IsContagious(type)) Contagion(p, type);
    } else if (GameRandom() % 100 < FITNESS_LOSS_PERCENT) {
      // A day without healing costs a fitness point 30 % of the time, never going below 0.
      Player_SetFitness(p, std::max(0, Player_GetFitness(p) - 1));
    }

    Patient_SetInjuryTime(slot, time);
    if (time > 0) continue;
    // Players at no world club come back without news, but their slot is still freed below.
    if (IsWorldClub(club)) {
      const auto phrase = static_cast<int16_t>(TEXT_INJURY_PHRASE + type);
      if (type == INJURY_TYPE_AWOL)
        Post(NEWS_BACK_FROM_AWOL, club, -1, p, -1, PositionTypeText(p), -1, -1);
      else
        Post(type < FIRST_INJURY_TYPE ? NEWS_RECOVERED_ILLNESS : NEWS_RECOVERED_INJURY, club, -1, p, -1, -1, phrase,
             -1);
    }
    InjuryList_FreeSlot(slot);
  }
}

void Contagion(int16_t player, int16_t type) {
  if (!FullRecord(player)) return;
  const int16_t club = Player_GetClub(player);
  if (!IsWorldClub(club)) return;
  for (int16_t q = Player_NextAtClub(0, club); q >= 0; q = Player_NextAtClub(static_cast<int16_t>(q + 1), club)) {
    if (q == player || Player_GetPosition(q) == POSITION_MANAGER) continue;
    if (Player_GetWage(q) == 0 || Player_GetInFlag(q) || Player_IsUnavailable(q)) continue;
    // Chance 1 in (resilience / 2 + 1) to be exposed, e.g. resilience 10 gives 1 in 6.
    if (GameRandom() % (Resilience(q) / 2 + 1) != 0) continue;
    // The time is rolled before the rarity roll, so each exposed player uses up two random numbers
    // even when he is spared.
    const int16_t time = RollTime(type);
    // A quarter of the rarity is the odds against catching it, e.g. rarity 500 gives 1 in 125.
    // Clubs under 16 players are spared.
    if (Roll(InjuryType_Rarity(type) / 4) != 0 || getsquadsize(club) < CONTAGION_MIN_SQUAD) continue;
    Post(NEWS_CAUGHT_ILLNESS, club, -1, q, player, -1, static_cast<int16_t>(TEXT_INJURY_PHRASE + type), -1);
    InjurePlayer(q, time, type, 0);
  }
}

void TrainingInjuryCheck(int16_t player) {
  if (!FullRecord(player)) return;
  if (GameRandom() % (Resilience(player) / 2 + 1) != 0) return;
  // Any of types 8-36, each equally likely.
  const auto type = static_cast<int16_t>(GameRandom() % (LAST_INJURY_TYPE - FIRST_INJURY_TYPE + 1) + FIRST_INJURY_TYPE);
  int rarity = InjuryType_Rarity(type) / 2;
  // Rarity is halved, then divided by 10 for a recurring injury, then quartered if still above 1.
  // E.g. 400 becomes 200 and then 50 (1 in 50), or 200, 20 and then 5 when recurring.
  if (Player_GetRecurringInjury(player)) rarity /= 10;
  const int16_t time = RollTime(type);
  if (rarity > 1) rarity /= 4;
  if (Roll(rarity) != 0) return;
  // A club of 20 or fewer players is spared injuries longer than 5 units.
  if (SquadSizeOf(Player_GetClub(player)) <= TRAINING_INJURY_SQUAD && time > SHORT_INJURY_TIME) return;
  InjurePlayer(player, time, type, 1);
  MaybeRecurring(player, time);
}

void MatchInjury(int16_t player, int16_t club) {
  if (!FullRecord(player)) return;
  // Types are tried in order, and the first whose roll (1 in rarity / 10, e.g. 100 gives 1 in 10)
  // hits decides.
  for (int16_t type = FIRST_INJURY_TYPE; type <= LAST_INJURY_TYPE; ++type) {
    if (Roll(InjuryType_Rarity(type) / 10) != 0) continue;
    const int16_t time = RollTime(type);
    if (SquadSizeOf(club) > MATCH_INJURY_SQUAD || time <= SHORT_INJURY_TIME) {
      InjurePlayer(player, time, type, 0);
      MaybeRecurring(player, time);
    }
    // The first hit ends the search even when the squad rule spares him, so at most one type is
    // rolled for a time.
    return;
  }
}

void LoanExpiryStep() {
  for (int16_t slot = 0; slot < NUM_LOANS; ++slot) {
    const int16_t p = Loan_GetPlayerNo(slot);
    if (p == -1) continue;
    if (!FullRecord(p)) {
      ClearLoanSlot(slot);
      continue;
    }
    // A loan of 1 week ends on its first step, and so does one left at 0 weeks.
    const int weeks = Loan_GetLoanWeeks(slot) - 1;
    if (weeks > 0) {
      Loan_SetLoanWeeks(slot, weeks);
      continue;
    }
    EndLoan(slot, p);
  }
}

void ContractCountdown() {
  // Player 0 is left out of the countdown.
  for (int16_t p = 1; p < PlayerCount; ++p) {
    const int16_t contract = Player_GetContract(p);
    const int16_t left = static_cast<int16_t>(contract > 0 ? contract - 1 : 0);
    // A player in a reserve slot has his contract reset to 24 each month instead of counting down.
    if (Player_GetReserveSlot(p) != -1) {
      Player_SetContract(p, RESERVE_CONTRACT);
      continue;
    }
    // A contract at 0, or reaching 0, takes him off the sale list.
    if (left == 0) Player_SetSaleStatus(p, 0);
    const int16_t club = Player_GetClub(p);
    // A contract in its last month at a world club goes to ContractRunsOut, which sets the new
    // value itself or leaves it at 1.
    if (IsWorldClub(club) && contract == 1) {
      ContractRunsOut(p, club);
      continue;
    }
    Player_SetContract(p, left);
  }
  RunStep(ContractStepProbe, "StaffContractCountdown", StaffContractCountdown);
}

void BanWaitCountdown() {
  for (int16_t p = 0; p < PlayerCount; ++p) {
    const int16_t wait = Player_GetBanwait(p);
    if (wait <= 0) continue;
    Player_SetBanwait(p, wait - 1);
    const int16_t matches = Player_GetSuspension(p);
    // The ban's news comes on the day the wait goes from 1 to 0, naming the matches to serve.
    if (wait == 1 && matches > 0) Post(NEWS_BAN_BEGINS, Player_GetClub(p), -1, p, -1, -1, -1, matches);
  }
}

// A domestic suspension is served only once its wait is over; the European ban ignores that wait.
void ServeSuspension(int16_t club) { ServeBan(club, Player_GetSuspension, Player_SetSuspension, true); }
void ServeEuroBan(int16_t club) { ServeBan(club, Player_GetEuroBan, Player_SetEuroBan, false); }
