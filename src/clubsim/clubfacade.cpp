// The world facade's services that the club simulation answers.
#include "clubsim/clubfacade.h"

#include <algorithm>
#include <iterator>

#include "clubsim/bids.h"
#include "clubsim/boards.h"
#include "clubsim/clubsvc.h"
#include "clubsim/contracts.h"
#include "clubsim/grounds.h"
#include "clubsim/haggle.h"
#include "clubsim/ratings.h"
#include "clubsim/squad.h"
#include "world/squadlist.h"
#include "clubsim/staffhire.h"
#include "clubsim/staffpool.h"
#include "clubsim/teamsel.h"
#include "clubsim/training.h"
#include "clubsim/transferday.h"
#include "clubsim/transfers.h"
#include "clubsim/upkeep.h"
#include "clubsim/valuation.h"
#include "engine/reset.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/funcs_deals.h"
#include "world/funcs_finance.h"
#include "world/honours.h"
#include "world/lists.h"
#include "world/players.h"
#include "world/playerstats.h"
#include "world/seasonstate.h"
#include "world/static_clubs.h"
#include "world/textmess.h"

// Each AskStep and RunStep below is handed this probe. While it is null, every step runs the club
// simulation's function itself.
StepProbe ClubFacadeStepProbe = nullptr;

namespace {

// Registered with the club simulation's reset, so a probe that one test set does not carry over
// and answer the steps of the next run.
void ClubFacadeStepProbe_Reset() { ClubFacadeStepProbe = nullptr; }
REGISTER_RESET(RESET_CLUBSIM, ClubFacadeStepProbe_Reset);

// The band stat is read as 0-99 and divided by 20 in GNW_GetClubManagerPersonalityBand, giving
// 0-4: 73 gives 3, 99 gives 4.
constexpr int STAT_PERSONALITY_BAND = 21;  // the personality stat that holds the band
// Compared with the fee after HundredsToMoney, so the stored bid price is in hundreds. A loan also
// needs the player to be loan-listed; the same fee for a player who is not listed is an ordinary
// signing.
constexpr int32_t LOAN_BID_FEE = 100;  // a bid of one hundred for a loan-listed player is a loan
// A position type plus this base is the text number of the position's name: type 2 gives text 302.
constexpr int16_t POSITION_TEXT_BASE = 300;

// News kinds of a completed bid.
constexpr int NEWS_SIGNING = 0;          // "$0t have clinched the $0m signing of $1t $0g $0p."
constexpr int NEWS_LOAN_SIGNING = 4;     // "$1t have clinched the loan signing of $0t $0g $0p."
constexpr int NEWS_FREE_TRANSFER = 5;    // "$0t have signed $0n year old $0g $0p from $1t on a free transfer."
// Chosen only when the player's present club number is NUM_CLUBS or above, so this wording names
// no selling club.
constexpr int NEWS_UNATTACHED_MOVE = 151;  // "$0n year old $0g $0p has successfully completed his move to $0t."

// The product is formed in 64 bits, so a large count cannot overflow before ClampMoney sees it.
// For example, 30,000,000 hundreds times 100 is 3,000,000,000, which is more than int32 holds.
int32_t HundredsToMoney(int32_t hundreds) { return ClampMoney(static_cast<int64_t>(hundreds) * 100); }

// The human squad's statistics record of the player (-1 the first free one).
int SquadStatRecordOf(int16_t player) {
  // A linear scan. Asking for -1 finds the first record with no player, which is how a free record
  // is found.
  for (int n = 0; n < SQUAD_STAT_RECORDS; ++n)
    if (SquadStatRecord_GetPlayer(n) == player) return n;
  // This -1 means two things: the player has no record, or, for a -1 query, every record is taken.
  return -1;
}

// Made a step so a probe also sees, and can answer, every manager lookup. The public manager and
// band getters, the vacancy list and GNW_SelectClubTeam use it.
int16_t ClubManager(int16_t club) {
  return AskStep<int16_t>(ClubFacadeStepProbe, "GetClubManager", [club] { return GetClubManager(club); }, {club});
}

void LoanStep(int16_t player, int16_t club) {
  RunStep(ClubFacadeStepProbe, "LoanPlayer", [&] { LoanPlayer(player, club); }, {player, club});
}

// Takes the club first, as ClubBid_WithdrawPlayer does. GNW_WithdrawClubBid and
// GNW_CompleteHumanBid both end a bid through it.
void WithdrawStep(int16_t club, int16_t player) {
  RunStep(ClubFacadeStepProbe, "ClubBid_WithdrawPlayer", [&] { ClubBid_WithdrawPlayer(club, player); }, {club, player});
}

}  // namespace

// ---------------------------------------------------------------------------
// Managers and captains
// ---------------------------------------------------------------------------

int16_t GNW_GetClubManager(int16_t club) { return ClubManager(club); }

int16_t GNW_GetClubManagerPersonalityBand(int16_t club) {
  // The band lookup runs on whatever manager the step answers, even a probe's.
  return static_cast<int16_t>(Player_GetPersonalityStat(ClubManager(club), STAT_PERSONALITY_BAND) / 20);
}

void GNW_ClearClubCaptains(int16_t club) {
  RunStep(ClubFacadeStepProbe, "ClearClubCaptainFlags", [club] { ClearClubCaptainFlags(club); }, {club});
}

// ---------------------------------------------------------------------------
// Bids and offers
// ---------------------------------------------------------------------------

void GNW_StartBidInfo(int16_t player, int16_t slot) {
  RunStep(ClubFacadeStepProbe, "BidInfo_Start", [&] { BidInfo_Start(player, slot); }, {player, slot});
}

void GNW_WithdrawClubBid(int16_t club, int16_t player) { WithdrawStep(club, player); }

int16_t GNW_CountBidsForPlayer(int16_t player, int16_t club) {
  // The public order is (player, club) and the callee's is (club, player). The lambda swaps them,
  // and the probe is told them in the callee's order.
  return AskStep<int16_t>(ClubFacadeStepProbe, "ClubBid_CountForPlayer",
                          [&] { return ClubBid_CountForPlayer(club, player); }, {club, player});
}

int16_t GNW_MakeTransferOffer(int16_t club, int16_t player, int32_t price, int16_t position, int16_t clause) {
  return AskStep<int16_t>(ClubFacadeStepProbe, "MakeTransferOffer",
                          [&] { return MakeTransferOffer(club, player, price, position, clause); },
                          {club, player, price, position, clause});
}

int32_t GNW_EvaluateBidForPlayer(int16_t player, int32_t askingPrice, int16_t turn, int16_t club, int16_t* patience,
                                 int16_t rounds, int16_t clause) {
  // The patience pointer is not among the reported arguments. The same holds for the other
  // evaluators below.
  return AskStep<int32_t>(ClubFacadeStepProbe, "EvaluateBidForPlayer",
                          [&] { return EvaluateBidForPlayer(player, askingPrice, turn, club, patience, rounds, clause); },
                          {player, askingPrice, turn, club, rounds, clause});
}

int32_t GNW_EvaluatePlayerOffer(int16_t player, int32_t offer, int32_t previousOffer, int32_t askingPrice,
                                int16_t turn, int16_t club, int16_t* patience, int16_t clause) {
  return AskStep<int32_t>(
      ClubFacadeStepProbe, "EvaluatePlayerOffer",
      [&] { return EvaluatePlayerOffer(player, offer, previousOffer, askingPrice, turn, club, patience, clause); },
      {player, offer, previousOffer, askingPrice, turn, club, clause});
}

int16_t GNW_EvaluateContractOffer(int16_t player, int16_t club, int16_t months, int16_t brClause, int16_t rrClause,
                                  int32_t wage, int16_t* patience) {
  return AskStep<int16_t>(
      ClubFacadeStepProbe, "EvaluateContractOffer",
      [&] { return EvaluateContractOffer(player, club, months, brClause, rrClause, wage, patience); },
      {player, club, months, brClause, rrClause, wage});
}

int16_t GNW_ConcludeContractOffer(int16_t player, int16_t club, int16_t months, int16_t brClause, int16_t rrClause,
                                  int32_t wage, int16_t* patience) {
  return AskStep<int16_t>(
      ClubFacadeStepProbe, "ConcludeContractOffer",
      [&] { return ConcludeContractOffer(player, club, months, brClause, rrClause, wage, patience); },
      {player, club, months, brClause, rrClause, wage});
}

int32_t GNW_GetPlayerValue(int16_t player) {
  return AskStep<int32_t>(ClubFacadeStepProbe, "GetPlayerValue", [player] { return GetPlayerValue(player); }, {player});
}

int32_t GNW_GetPlayerAskingPrice(int16_t player) {
  return AskStep<int32_t>(ClubFacadeStepProbe, "GetPlayerAskingPrice",
                          [player] { return GetPlayerAskingPrice(player); }, {player});
}

// ---------------------------------------------------------------------------
// Loans and transfers
// ---------------------------------------------------------------------------

void GNW_LoanPlayer(int16_t player, int16_t club) { LoanStep(player, club); }

void GNW_TransferPlayer(int16_t player, int16_t club, int32_t fee, int16_t clause) {
  // With no human club (-1), the record keeping is skipped and only the transfer runs.
  const int16_t human = GNW_GetHumanClub(CurrentHumanManager);
  // The records are settled before CompleteTransfer moves the player. Until then Player_GetClub
  // still names the selling club, which the second branch relies on.
  if (human >= 0 && club == human) {
    // A player bought gets the first free statistics record (one is enough).
    if (SquadStatRecordOf(player) < 0) {
      const int n = SquadStatRecordOf(-1);
      // When all records are taken, the bought player simply gets none.
      if (n >= 0) SquadStatRecord_Reset(n, player);
    }
  } else if (human >= 0 && Player_GetClub(player) == human) {
    const int n = SquadStatRecordOf(player);
    // Putting -1 back frees the seller's record, so a later SquadStatRecordOf(-1) can hand it to a
    // new signing.
    if (n >= 0) SquadStatRecord_Reset(n, -1);
  }
  RunStep(ClubFacadeStepProbe, "CompleteTransfer", [&] { CompleteTransfer(player, club, fee, clause); },
          {player, club, fee, clause});
}

void GNW_CompleteHumanBid(int16_t player) {
  const int16_t slot = GNW_FindBidSlot(player);
  const int16_t club = GNW_GetHumanClub(CurrentHumanManager);
  if (club < 0) return;
  // The club the player is at now, his loan club when he is on loan. The news names this club as
  // the other side of the deal.
  const int16_t present = Player_GetOnLoan(player) != 0 ? Player_GetLoanClub(player) : Player_GetClub(player);

  int32_t fee = 0;
  int16_t clause = 0;
  // The first of the club's bid slots that holds the player gives the fee and the clause. When
  // none holds him, both stay 0, and the zero fee takes the free-transfer path below.
  for (int s = 0; s < NUM_CLUB_BIDS; ++s) {
    if (Club_GetBidPlayer(club, s) != player) continue;
    fee = HundredsToMoney(Club_GetBidPrice(club, s));
    clause = Club_GetBidClause(club, s);
    break;
  }
  const int16_t positionText = static_cast<int16_t>(GNW_GetPositionType(player) + POSITION_TEXT_BASE);
  const int32_t age = GNW_GetPlayerAge(player);

  if (fee == LOAN_BID_FEE && Player_GetLoanList(player) != 0) {
    // Both wordings of the loan news name the lending club first and the
    // borrowing club second.
    SetNewsArgs(present, club, player, -1, -1, positionText, -1, age, -1);
    ShowNewsMessage(GetRandomNewsText(NEWS_LOAN_SIGNING), 0, NEWS_SHOW_HUMAN_CLUB, club, -1);
    // Loans go straight to LoanStep, not GNW_TransferPlayer, so the squad statistics records are
    // left as they are.
    LoanStep(player, club);
  } else {
    // A player in the reserve pool is always a signing, with his reserve slot named as seller,
    // even at fee 0. A present club number of NUM_CLUBS or above makes the news an unattached
    // move.
    int kind = fee != 0 ? NEWS_SIGNING : NEWS_FREE_TRANSFER;
    int16_t seller = present;
    if (present == PLAYER_CLUB_RESERVE_POOL) {
      kind = NEWS_SIGNING;
      seller = Player_GetReserveSlot(player);
    } else if (present >= NUM_CLUBS) {
      kind = NEWS_UNATTACHED_MOVE;
    }
    // The buying club comes first and the seller second, with the fee in the fifth place, for the
    // signing wordings.
    SetNewsArgs(club, seller, player, -1, fee, positionText, -1, age, -1);
    ShowNewsMessage(GetRandomNewsText(kind), 0, NEWS_SHOW_HUMAN_CLUB, club, -1);
    // Sent through GNW_TransferPlayer so the bought player also gets a statistics record.
    GNW_TransferPlayer(player, club, fee, clause);
  }
  // Both paths end the same way: the answer slot is cleared, then the human club's bid is
  // withdrawn.
  BidInfo_Clear(slot);
  WithdrawStep(club, player);
}

// ---------------------------------------------------------------------------
// Job offers
// ---------------------------------------------------------------------------

int16_t GNW_GetJobOfferClub() {
  return AskStep<int16_t>(ClubFacadeStepProbe, "GetJobOfferClub", [] { return GetJobOfferClub(); });
}
int16_t GNW_GetJobOfferExpiry() {
  return AskStep<int16_t>(ClubFacadeStepProbe, "GetJobOfferExpiry", [] { return GetJobOfferExpiry(); });
}
int16_t GNW_GetJobOfferKind() {
  return AskStep<int16_t>(ClubFacadeStepProbe, "GetJobOfferKind", [] { return GetJobOfferKind(); });
}
void GNW_ClearJobOffer() { RunStep(ClubFacadeStepProbe, "ClearJobOffer", [] { ClearJobOffer(); }); }

int16_t GNW_ApplyForManagerJob(int16_t club, int16_t flag) {
  // Human manager 1 is player 0. With CurrentHumanManager 0 this gives -1, and the call answers 0.
  const int16_t managerPlayer = static_cast<int16_t>(CurrentHumanManager - 1);
  if (club < 0 || club >= NUM_CLUBS || managerPlayer < 0) return 0;
  if (club == SackingClub) return 0;
  const int32_t r = Player_GetReputation(managerPlayer), c = Club_GetRep(club);
  // This check comes before the flag test, so a manager who far outranks the club answers 1 even
  // with flag 0. Example: reputation 90 against club 40 gives 1. Reputation 15 gives 0, since 30 <
  // 40. Reputation 50 with a nonzero flag is recorded and gives 2.
  if (r > 2 * c) return 1;
  if (2 * r < c || flag == 0) return 0;
  RunStep(ClubFacadeStepProbe, "ApplyForManagerJob", [club] { ApplyForManagerJob(club); }, {club});
  return 2;
}

int16_t GNW_ListManagerVacancies(int16_t* list) {
  int16_t count = 0;
  const int16_t divisions = GNW_CountCountryDivisions();
  for (int16_t club = 0; club < NUM_CLUBS; ++club) {
    // A division number above the country's count of divisions is left out.
    if (Club_GetFullRecord(club) == nullptr || Club_GetCountry(club) != GameCountry ||
        Club_GetDivision(club) > divisions)
      continue;
    const int16_t manager = ClubManager(club);
    // A caretaker counts as a vacancy, the same as a missing manager.
    if (manager != NO_MANAGER_PLAYER && Player_GetCaretaker(manager) == 0) continue;
    list[count++] = club;
  }
  // The tail is filled up to NUM_CLUBS, so the caller's array must hold NUM_CLUBS entries,
  // whatever the count.
  std::fill(list + count, list + NUM_CLUBS, int16_t{-1});
  return count;
}

void GNW_ReleaseClubManager(int16_t club) {
  RunStep(ClubFacadeStepProbe, "ReleaseClubManager", [club] { ReleaseClubManager(club); }, {club});
}

// ---------------------------------------------------------------------------
// Money limits, ground plans and the board's scores
// ---------------------------------------------------------------------------

int32_t GNW_GetClubMaxWage(int16_t club) {
  if (!IsWorldClub(club)) return 0;
  // The squad list is built outside the step, so it is rebuilt even when a probe answers the wage.
  BuildClubSquadList(club);
  return AskStep<int32_t>(ClubFacadeStepProbe, "CalcClubMaxWage", [club] { return CalcClubMaxWage(club); }, {club});
}

int32_t GNW_GetClubSpendingBudget(int16_t club) {
  if (!IsWorldClub(club)) return 0;
  BuildClubSquadList(club);
  return AskStep<int32_t>(ClubFacadeStepProbe, "GetClubSpendingBudget",
                          [club] { return GetClubSpendingBudget(club); }, {club});
}

void GNW_RunGroundRedevelopment(int16_t manager) {
  // Manager 0 is the computer, whose clubs have no plans.
  if (manager < 1) return;
  const int16_t club = GNW_GetHumanClub(manager);
  if (club >= 0)
    RunStep(ClubFacadeStepProbe, "HumanGroundRedevelopment", [club] { HumanGroundRedevelopment(club); }, {club});
}

int16_t GNW_ListJobsInJeopardy(int16_t* list, int16_t n) {
  if (list == nullptr || n <= 0) return 0;
  // All n entries are set to -1 first, so the unused tail is already filled when the scan stops.
  for (int i = 0; i < n; ++i) list[i] = -1;
  int16_t count = 0;
  // The scan stops once n clubs are found. Each club's verdict is its own step.
  for (int16_t c = 0; c < NUM_CLUBS && count < n; ++c)
    if (AskStep<int16_t>(ClubFacadeStepProbe, "BoardWouldSackManager", [c] { return BoardWouldSackManager(c); },
                         {c}) != 0)
      list[count++] = c;
  return count;
}

int16_t GNW_GetClubForm(int16_t club) {
  return AskStep<int16_t>(ClubFacadeStepProbe, "CalcClubFormScore", [club] { return CalcClubFormScore(club); },
                          {club});
}
int16_t GNW_GetClubRepRankScore(int16_t club) {
  return AskStep<int16_t>(ClubFacadeStepProbe, "CalcRepRankScore", [club] { return CalcRepRankScore(club); }, {club});
}
int16_t GNW_GetClubFinanceScore(int16_t club) {
  return AskStep<int16_t>(ClubFacadeStepProbe, "CalcFinanceScore", [club] { return CalcFinanceScore(club); }, {club});
}
int16_t GNW_GetClubStrengthScore(int16_t club) {
  // Built from the three public getters, so with a probe set each score is reported separately and
  // the sum is of the probe's answers. Example: form 30 + finance 8 + rank 12 = 50, which is not
  // below 35.
  return static_cast<int16_t>(GNW_GetClubForm(club) + GNW_GetClubFinanceScore(club) + GNW_GetClubRepRankScore(club));
}

// The fourth argument is neither passed on nor reported.
int16_t GNW_GetMatchPlayerRating(int16_t slot, int16_t side, int16_t group, int16_t) {
  return AskStep<int16_t>(ClubFacadeStepProbe, "MatchPlayerRating",
                          [&] { return MatchPlayerRating(slot, side, group); }, {slot, side, group});
}

// ---------------------------------------------------------------------------
// The human managers' event lists
// ---------------------------------------------------------------------------

void GNW_SetManagerEvent(int16_t manager, int16_t value, int16_t entry, int16_t kind, int16_t value2) {
  // The public order is (manager, value, entry, kind, value2). The lambda reorders the arguments
  // to ManagerList_Set's order, and that is the order the probe is told.
  RunStep(ClubFacadeStepProbe, "ManagerList_Set", [&] { ManagerList_Set(manager, entry, kind, value, value2); },
          {manager, entry, kind, value, value2});
}
int16_t GNW_FindFreeManagerEvent(int16_t manager) {
  return AskStep<int16_t>(ClubFacadeStepProbe, "ManagerList_FindFree", [manager] { return ManagerList_FindFree(manager); },
                          {manager});
}
void GNW_ClearManagerEventKinds(int16_t manager) {
  RunStep(ClubFacadeStepProbe, "ManagerList_DropKinds", [manager] { ManagerList_DropKinds(manager); }, {manager});
}
int16_t GNW_GetManagerEventKind(int16_t manager, int16_t entry) {
  return AskStep<int16_t>(ClubFacadeStepProbe, "ManagerList_GetKind", [&] { return ManagerList_GetKind(manager, entry); },
                          {manager, entry});
}
int16_t GNW_GetManagerEventValue(int16_t manager, int16_t entry) {
  return AskStep<int16_t>(ClubFacadeStepProbe, "ManagerList_GetA", [&] { return ManagerList_GetA(manager, entry); },
                          {manager, entry});
}
int16_t GNW_GetManagerEventValue2(int16_t manager, int16_t entry) {
  return AskStep<int16_t>(ClubFacadeStepProbe, "ManagerList_GetB", [&] { return ManagerList_GetB(manager, entry); },
                          {manager, entry});
}

// ---------------------------------------------------------------------------
// Staff, the transfer windows and team selection
// ---------------------------------------------------------------------------

void GNW_HumanClubsAppointCoach(int16_t value) {
  // The value is only reported to a probe; the callee takes no arguments.
  RunStep(ClubFacadeStepProbe, "HumanClubsAppointCoach", [] { HumanClubsAppointCoach(); }, {value});
}
void GNW_ComputerClubsHireStaff(int16_t first, int16_t second) {
  RunStep(ClubFacadeStepProbe, "ComputerClubsHireStaff", [] { ComputerClubsHireStaff(); }, {first, second});
}
void GNW_UpdateTransferWindows(int16_t /*club*/) {
  // Always UpdateTransferWindows(0, 0), and a probe is told 0 and 0 whatever club was passed.
  RunStep(ClubFacadeStepProbe, "UpdateTransferWindows", [] { UpdateTransferWindows(0, 0); }, {0, 0});
}

void GNW_SelectClubTeam(int16_t club, int16_t substitutes) {
  // CurrentManager and the squad list are set outside the step. They change even when a probe
  // answers, unlike in GNW_CompleteMatchTeam.
  CurrentManager = ClubManager(club);
  BuildClubSquadList(club);
  RunStep(ClubFacadeStepProbe, "SelectMatchTeam", [&] { SelectMatchTeam(club, COMP_LEAGUE, 0, substitutes); },
          {club, COMP_LEAGUE, 0, substitutes});
}

void GNW_CompleteMatchTeam(int16_t club, int16_t substitutes) {
  // The screens call it whenever they show a squad: an empty shirt is given
  // by the club's own manager's formation, not by that of whichever club the
  // day's work looked at last (a word no save keeps, so the same saved game
  // gave a loaded program another side).
  RunStep(ClubFacadeStepProbe, "CompleteMatchTeam",
          [&] {
            // Set inside the step, so with a probe set neither CurrentManager nor the shirts
            // change.
            CurrentManager = GetClubManager(club);
            CompleteMatchTeam(club, COMP_LEAGUE, 0, substitutes);
          },
          {club, COMP_LEAGUE, 0, substitutes});
}

void GNW_SelectSideForMatch(int16_t club, int16_t competition, int16_t mode, int16_t substitutes) {
  // CurrentManager is not touched here, so the caller must name the club's manager before calling.
  RunStep(ClubFacadeStepProbe, "SelectMatchTeam", [&] { SelectMatchTeam(club, competition, mode, substitutes); },
          {club, competition, mode, substitutes});
}

void GNW_CompleteSideForMatch(int16_t club, int16_t competition, int16_t mode, int16_t substitutes) {
  RunStep(ClubFacadeStepProbe, "CompleteMatchTeam", [&] { CompleteMatchTeam(club, competition, mode, substitutes); },
          {club, competition, mode, substitutes});
}

int16_t GNW_GetPlayerTacticType(int16_t player) {
  return AskStep<int16_t>(ClubFacadeStepProbe, "GetPlayerTacticType", [player] { return GetPlayerTacticType(player); },
                          {player});
}

void GNW_GeneratePlayerStats(int16_t player) {
  RunStep(ClubFacadeStepProbe, "EstimatePlayerStats", [player] { EstimatePlayerStats(player); }, {player});
}

// ---- training and the staff pool ----

void GNW_InitTrainingBuffer() { TrainingBuffer_Init(); }
void GNW_SyncTrainingBuffer() { TrainingBuffer_Sync(); }
void GNW_SaveTrainingSliders(int16_t value) { SaveTrainingSliders(value); }
void GNW_ResetTrainingSliders(int16_t value) { ResetTrainingSliders(value); }
void GNW_SnapshotSquadProgress(int16_t club) { SnapshotSquadProgress(club); }

// Plain reads of the hiring pool, so a test's probe can never stand in for these answers.
int16_t GNW_GetStaffCandidateKind(int16_t candidate) { return StaffCandidate_GetKind(candidate); }
int16_t GNW_GetStaffCandidateLevel(int16_t candidate) { return StaffCandidate_GetLevel(candidate); }
int16_t GNW_IsStaffCandidateAvailable(int16_t candidate) { return StaffCandidate_IsAvailable(candidate); }
