// The entry points: stubs until Seam_ConnectGame points them at the parts that exist.
#include "season/seam.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

#include "clubsim/bids.h"
#include "clubsim/boards.h"
#include "clubsim/clubsvc.h"
#include "clubsim/compbids.h"
#include "clubsim/contracts.h"
#include "clubsim/dailytick.h"
#include "clubsim/grounds.h"
#include "clubsim/haggle.h"
#include "clubsim/injuries.h"
#include "clubsim/money.h"
#include "clubsim/ratings.h"
#include "clubsim/reserves.h"
#include "clubsim/squad.h"
#include "clubsim/staffhire.h"
#include "clubsim/teamsel.h"
#include "clubsim/training.h"
#include "clubsim/transferday.h"
#include "clubsim/transfers.h"
#include "clubsim/unrest.h"
#include "clubsim/upkeep.h"
#include "clubsim/valuation.h"
#include "clubsim/yearend.h"
#include "clubsim/youth.h"
#include "engine/bytes.h"
#include "engine/reset.h"
#include "gamecode/fixturematch.h"
#include "gamecode/football.h"
#include "gamecode/matchrec.h"
#include "menus/screens/match_day/match_analysis.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/kit_designs.h"
#include "menus/system/menu_interpreter.h"
#include "menus/system/menu_machine.h"
#include "menus/system/tactic_store.h"
#include "season/contgame.h"
#include "season/calendar.h"
#include "season/cupdraw.h"
#include "season/cupties.h"
#include "season/endseason.h"
#include "season/euroentrants.h"
#include "season/fixgen.h"
#include "season/matchday.h"
#include "season/playfix.h"
#include "season/postmatch.h"
#include "season/seasonstate.h"
#include "season/teamsel_standin.h"
#include "world/funcs.h"
#include "world/players.h"
#include "world/savegame.h"
#include "world/funcs_deals.h"
#include "world/funcs_finance.h"
#include "world/honours.h"

namespace {

// The seam log: each stub call appends one entry, and it grows until Seam_ClearCalls or Seam_Reset
// empties it.
std::vector<SeamCall> gCalls;

// The int16 arguments widen to int32 in the list; calls without arguments, such as ClearJobOffer,
// leave it empty.
void Note(const char* name, std::initializer_list<int32_t> args = {}) { gCalls.push_back(SeamCall{name, args}); }

// The player number that stands for no manager, so the stubbed getClubManager reports every club
// as having none.
constexpr int16_t NO_MANAGER_PLAYER = 1;

// Each stub is a captureless lambda, which converts to the plain function pointer the table holds;
// that is what lets the whole table be constexpr and copied back by Seam_Reset. Each one notes its
// call and answers a value that makes the caller do nothing: 0, -1 for "none", or no bid and no
// deal.
constexpr ClubSimSeam kClubSimStubs = {
    [](int16_t club) -> int16_t { Note("GetClubManager", {club}); return NO_MANAGER_PLAYER; },
    [](int16_t club) { Note("ClearClubCaptainFlags", {club}); },
    [](int16_t club, int16_t competition, int16_t mode, int16_t substitutes) {
      Note("SelectMatchTeam", {club, competition, mode, substitutes});
      StandInSelectMatchTeam(club, substitutes, competition);
    },
    [](int16_t club, int16_t competition, int16_t mode, int16_t substitutes) {
      Note("CompleteMatchTeam", {club, competition, mode, substitutes});
      StandInCompleteMatchTeam(club, substitutes);
    },
    [](int16_t value) { Note("HumanClubsAppointCoach", {value}); },
    [](int16_t first, int16_t second) { Note("ComputerClubsHireStaff", {first, second}); },
    [](int16_t first, int16_t second) { Note("UpdateTransferWindows", {first, second}); },
    [](int16_t player) -> int16_t { Note("GetPlayerTacticType", {player}); return 0; },
    [](int16_t player) { Note("EstimatePlayerStats", {player}); },
    [](int16_t club) -> int16_t { Note("CalcClubFormScore", {club}); return 0; },
    [](int16_t club) -> int16_t { Note("CalcRepRankScore", {club}); return 0; },
    [] { Note("ClearJobOffer"); },
    [](int16_t club) -> int32_t { Note("CalcClubMaxWage", {club}); return 0; },
    [](int16_t club) -> int32_t { Note("GetClubSpendingBudget", {club}); return 0; },
    [](int16_t club) { Note("HumanGroundRedevelopment", {club}); },
    [](int16_t club) -> int16_t { Note("CalcFinanceScore", {club}); return 0; },
    [](int16_t club) -> int16_t { Note("BoardWouldSackManager", {club}); return 0; },
    [](int16_t slot, int16_t side, int16_t group) -> int16_t {
      Note("MatchPlayerRating", {slot, side, group});
      return 0;
    },
    [](int16_t manager, int16_t entry, int16_t kind, int16_t a, int16_t b) {
      Note("ManagerList_Set", {manager, entry, kind, a, b});
    },
    [](int16_t manager) -> int16_t { Note("ManagerList_FindFree", {manager}); return -1; },
    [](int16_t manager) { Note("ManagerList_DropKinds", {manager}); },
    [](int16_t manager, int16_t entry) -> int16_t { Note("ManagerList_GetKind", {manager, entry}); return 0; },
    [](int16_t manager, int16_t entry) -> int16_t { Note("ManagerList_GetA", {manager, entry}); return 0; },
    [](int16_t manager, int16_t entry) -> int16_t { Note("ManagerList_GetB", {manager, entry}); return 0; },
    [](int16_t player) -> int32_t { Note("GetPlayerValue", {player}); return 0; },
    [](int16_t player) -> int32_t { Note("GetPlayerAskingPrice", {player}); return 0; },
    [](int16_t player, int16_t slot) { Note("BidInfo_Start", {player, slot}); },
    [](int16_t club, int16_t player) { Note("ClubBid_WithdrawPlayer", {club, player}); },
    [](int16_t club, int16_t player) -> int16_t { Note("ClubBid_CountForPlayer", {club, player}); return 0; },
    [](int16_t club, int16_t player, int32_t price, int16_t position, int16_t clause) -> int16_t {
      Note("MakeTransferOffer", {club, player, price, position, clause});
      // -1 tells the caller that no offer was made, so no bid is recorded.
      return -1;  // no bid placed
    },
    [](int16_t player, int32_t askingPrice, int16_t turn, int16_t club, int16_t* patience, int16_t rounds,
       int16_t clause) -> int32_t {
      // The patience pointer itself is not logged. The stub only zeroes what it points to, and a
      // null pointer is allowed.
      Note("EvaluateBidForPlayer", {player, askingPrice, turn, club, rounds, clause});
      if (patience != nullptr) *patience = 0;
      return 0;  // no fee offered
    },
    [](int16_t player, int32_t offer, int32_t previousOffer, int32_t askingPrice, int16_t turn, int16_t club,
       int16_t* patience, int16_t clause) -> int32_t {
      Note("EvaluatePlayerOffer", {player, offer, previousOffer, askingPrice, turn, club, clause});
      if (patience != nullptr) *patience = 0;
      // Answering the asking price back means the seller's demand never moves, so a haggle against
      // the stub cannot settle lower.
      return askingPrice;  // the demand stands
    },
    [](int16_t player, int16_t club, int16_t months, int16_t brClause, int16_t rrClause, int32_t wage,
       int16_t* patience) -> int16_t {
      Note("EvaluateContractOffer", {player, club, months, brClause, rrClause, wage});
      if (patience != nullptr) *patience = 0;
      // A 0 answer means the player turns the contract down, so no contract is made.
      return 0;  // refused
    },
    [](int16_t player, int16_t club, int16_t months, int16_t brClause, int16_t rrClause, int32_t wage,
       int16_t* patience) -> int16_t {
      Note("ConcludeContractOffer", {player, club, months, brClause, rrClause, wage});
      if (patience != nullptr) *patience = 0;
      // As with the evaluation, 0 leaves both player and club unchanged.
      return 0;  // refused, nothing applied
    },
    [](int16_t player, int16_t club) { Note("LoanPlayer", {player, club}); },
    [](int16_t player, int16_t buyer, int32_t fee, int16_t clause) {
      Note("CompleteTransfer", {player, buyer, fee, clause});
    },
    [](int16_t club) { Note("ApplyForManagerJob", {club}); },
    []() -> int16_t { Note("GetJobOfferClub"); return -1; },
    []() -> int16_t { Note("GetJobOfferExpiry"); return -1; },
    []() -> int16_t { Note("GetJobOfferKind"); return -1; },
    [](int16_t club) { Note("ReleaseClubManager", {club}); },
};



}  // namespace

// The stubs from program start, before any reset.
ClubSimSeam ClubSim = kClubSimStubs;
// -1 means no human manager is current; Seam_Reset sets it back to this.
int16_t CurrentManager = -1;
// -1 means no club is being viewed.
int16_t ViewedClub = -1;

// The reference stays valid, but later calls add to its contents and Seam_ClearCalls empties it.
const std::vector<SeamCall>& Seam_Calls() { return gCalls; }

// The names are compared by content, as std::string against a C string. An entry point never
// called, or a misspelt name, gives 0.
int Seam_CountCalls(const char* name) {
  int n = 0;
  for (const SeamCall& call : gCalls)
    if (call.name == name) ++n;
  return n;
}

void Seam_ClearCalls() { gCalls.clear(); }

// Copying the stub table back undoes every assignment Seam_ConnectGame made at once, so after a
// reset every call goes to a stub again.
void Seam_Reset() {
  ClubSim = kClubSimStubs;
  CurrentManager = -1;
  ViewedClub = -1;
  RedrawMenuBackgroundHook = nullptr;
  BusyPointerHook = nullptr;
  ChooseMatchViewHook = nullptr;
  HumanTacticRecordHook = nullptr;
  LoadNamesFileHook = nullptr;
  gCalls.clear();
}
// Seam_Reset runs with the other resets of the RESET_SEASON group.
REGISTER_RESET(RESET_SEASON, Seam_Reset);

// Entries are set one by one; any entry not assigned here keeps its stub. The assignments do not
// depend on each other, and a later Seam_Reset undoes them all.
void Seam_ConnectGame() {
  // The club simulation: squads, managers and captains, the money limits.
  ClubSim.getClubManager = GetClubManager;
  ClubSim.clearClubCaptainFlags = ClearClubCaptainFlags;
  ClubSim.getPlayerTacticType = GetPlayerTacticType;
  ClubSim.calcClubMaxWage = CalcClubMaxWage;
  ClubSim.getClubSpendingBudget = GetClubSpendingBudget;
  ClubSim.getPlayerValue = GetPlayerValue;
  ClubSim.getPlayerAskingPrice = GetPlayerAskingPrice;
  ClubSim.bidInfoStart = BidInfo_Start;
  ClubSim.clubBidWithdrawPlayer = ClubBid_WithdrawPlayer;
  ClubSim.clubBidCountForPlayer = ClubBid_CountForPlayer;
  ClubSim.makeTransferOffer = MakeTransferOffer;
  ClubSim.evaluateContractOffer = EvaluateContractOffer;
  ClubSim.concludeContractOffer = ConcludeContractOffer;
  // The lambda adapts the call to the table's void(player, club) slot rather than storing
  // LoanPlayer directly.
  ClubSim.loanPlayer = [](int16_t player, int16_t club) { LoanPlayer(player, club); };
  ClubSim.completeTransfer = CompleteTransfer;
  // The computer clubs' answers when the human manager haggles.
  ClubSim.evaluateBidForPlayer = EvaluateBidForPlayer;
  ClubSim.evaluatePlayerOffer = EvaluatePlayerOffer;
  // The hourglass while a day or a new season is worked out.
  BusyPointerHook = [](int16_t enter) { SetBusyPointer(enter); };
  // The facade's redraw of the plain menu background.
  RedrawMenuBackgroundHook = [] {
    DoBackground(0);
    SaveScreenBackground();
    UpdateMenuScreen();
  };
  // Team selection and the match ratings.
  ClubSim.selectMatchTeam = SelectMatchTeam;
  ClubSim.completeMatchTeam = CompleteMatchTeam;
  ClubSim.matchPlayerRating = MatchPlayerRating;
  ClubSim.estimatePlayerStats = EstimatePlayerStats;
  // The transfer day and the human manager's event list.
  ClubSim.updateTransferWindows = UpdateTransferWindows;
  ClubSim.managerListSet = ManagerList_Set;
  ClubSim.managerListFindFree = ManagerList_FindFree;
  ClubSim.managerListDropKinds = ManagerList_DropKinds;
  ClubSim.managerListGetKind = ManagerList_GetKind;
  ClubSim.managerListGetA = ManagerList_GetA;
  ClubSim.managerListGetB = ManagerList_GetB;
  LoadNamesFileHook = LoadNamesFile;
  // Staff hiring and the human club's ground plans.
  ClubSim.computerClubsHireStaff = [](int16_t, int16_t) { ComputerClubsHireStaff(); };
  ClubSim.humanClubsAppointCoach = [](int16_t) { HumanClubsAppointCoach(); };
  ClubSim.humanGroundRedevelopment = HumanGroundRedevelopment;
  // Boards, job offers and manager changes.
  ClubSim.boardWouldSackManager = BoardWouldSackManager;
  ClubSim.calcClubFormScore = CalcClubFormScore;
  ClubSim.calcFinanceScore = CalcFinanceScore;
  ClubSim.calcRepRankScore = CalcRepRankScore;
  ClubSim.applyForManagerJob = ApplyForManagerJob;
  ClubSim.clearJobOffer = ClearJobOffer;
  ClubSim.getJobOfferClub = GetJobOfferClub;
  ClubSim.getJobOfferExpiry = GetJobOfferExpiry;
  ClubSim.getJobOfferKind = GetJobOfferKind;
  ClubSim.releaseClubManager = ReleaseClubManager;
  // The kits a match's sides wear, the tactic records and the header badge.
  TeamKitDesignHook = [](int16_t homeClub, int16_t otherClub, int16_t contrast) {
    // The match's club numbers are turned into database ids before the kit lookup; contrast is
    // passed on as it is.
    return GetTeamDesign(GNW_GetClubDbId(homeClub), GNW_GetClubDbId(otherClub), contrast);
  };
  // The human club's tactic is the one the tactics designer chose.
  HumanTacticRecordHook = []() -> const uint8_t* { return GetTacticRecord(GetTacticsDesignerSelection(0)); };
  HeaderClubBadgeOn = true;
  // The keep-alive of the day's fixtures (which keeps the pre-match pages
  // live while they are on show).
  KeepAliveHook = PollWhileProcessing;
  // Around the human club's match: the choice of how to follow it, the pages
  // after it, and the office's note that the new manager has played.
  ChooseMatchViewHook = [](int16_t) { ChooseMatchViewMode(); };
  PostMatchPageHook = RunPostMatchPage;
  HumanClubPlayedMatchHook = PostMatch_HumanClubPlayed;
}

// The manager is checked against PlayerCount before the table is asked, so an out-of-range number,
// including -1, gives 0. The type goes through ClubSim, so with the stubs connected it is 0 and
// only the style varies.
int16_t ComputerSideTactic(int16_t manager) {
  if (manager < 0 || manager >= PlayerCount) return 0;
  // Clamping keeps the result between 0 and NUM_TACTIC_CODES*5-1 whatever the tactic-type lookup
  // returns.
  const int type = std::clamp<int>(ClubSim.getPlayerTacticType(manager), 0, NUM_TACTIC_CODES - 1);
  const int style = std::clamp<int>(GNW_GetPlayerPersonalityBand(manager) / 2, 0, 4);
  // For example, type 3 and personality band 7 give style 3 and tactic 3*5+3 = 18. A band of 10 or
  // more is clamped to style 4.
  return static_cast<int16_t>(type * 5 + style);
}

// Unlike Seam_ConnectGame, this is separate, so a tool can keep the background simulation.
// Seam_Reset does not clear these three hooks.
void Seam_ConnectMatchEngine() {
  PlayWatchedMatchHook = PlayFixtureMatch;
  SetUpSideFormationHook = Football_SetupTeamFormation;
  SetMatchTacticsHook = [] {
    // Entry 16 of each team block is the side's manager.
    const uint8_t* setup = GetMatchSetupRecord();
    int16_t tactic[2];
    for (int side = 0; side < 2; ++side)
      tactic[side] = ComputerSideTactic(LoadI16(setup + SetupPlayerOffset(side, SETUP_TEAM_PLAYER_COUNT - 1) +
                                                SETUP_PLAYER_NUMBER));
    // Both sides are set in one call, side 0 first, and a tactic is worked out for each side even
    // when a human manages it.
    SetMatchSetupTactics(tactic);
  };
}
