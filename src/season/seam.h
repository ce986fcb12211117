// The call tables left between the season, the world facade and the parts
// they call: the club simulation and the menu system. Parts called directly
// elsewhere are not in them.
//
// Each entry point is a function pointer in one table per part. At start every
// entry points at a stub that notes the call (its name and arguments) in the
// seam log and answers a neutral value, so a test of one part sees what it
// asked of the others. Seam_ConnectGame points the entries at the real
// functions: the game does so as it starts, and so do the tools and tests that
// run whole days. Seam_Reset puts every stub back and empties the log.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ClubSimSeam {
  int16_t (*getClubManager)(int16_t club);  // 1 (the player that stands for no manager) when it has none
  void (*clearClubCaptainFlags)(int16_t club);
  // Shirts for a match of the competition code of the squad list's players;
  // the current-manager word (below) names the club's manager first. Mode 0 a
  // look at the side, 1 the match day's pick (bans served).
  void (*selectMatchTeam)(int16_t club, int16_t competition, int16_t mode, int16_t substitutes);
  // The same, keeping the shirts already given.
  void (*completeMatchTeam)(int16_t club, int16_t competition, int16_t mode, int16_t substitutes);
  void (*humanClubsAppointCoach)(int16_t value);
  void (*computerClubsHireStaff)(int16_t first, int16_t second);
  void (*updateTransferWindows)(int16_t first, int16_t second);
  int16_t (*getPlayerTacticType)(int16_t player);
  void (*estimatePlayerStats)(int16_t player);
  int16_t (*calcClubFormScore)(int16_t club);  // 0-60 from the last 30 days' results
  int16_t (*calcRepRankScore)(int16_t club);   // 0-24: league rank against reputation rank
  // The new game's steps of the club simulation:
  void (*clearJobOffer)();             // the current human manager's job offer -1
  // The money limits of a club whose squad list the caller has just built:
  int32_t (*calcClubMaxWage)(int16_t club);        // the highest weekly wage it pays, at most 50,000
  int32_t (*getClubSpendingBudget)(int16_t club);  // what it may spend on players
  void (*humanGroundRedevelopment)(int16_t club);  // carries out the ground plans of the club's human manager
  // The board's scores and the records pages:
  int16_t (*calcFinanceScore)(int16_t club);       // 0-16: the balance against the division's money
  int16_t (*boardWouldSackManager)(int16_t club);  // 1 when form + finance + rank score < 35
  // The rating 0-9 of skill group 0-5 of squad place `slot` of a side in the match just played.
  int16_t (*matchPlayerRating)(int16_t slot, int16_t side, int16_t group);
  // The human managers' event lists: 500 entries (kind 0 free, a, b) per manager.
  void (*managerListSet)(int16_t manager, int16_t entry, int16_t kind, int16_t a, int16_t b);
  int16_t (*managerListFindFree)(int16_t manager);  // first entry of kind 0, else -1
  void (*managerListDropKinds)(int16_t manager);    // entries of kind 9-13 become kind 0
  int16_t (*managerListGetKind)(int16_t manager, int16_t entry);
  int16_t (*managerListGetA)(int16_t manager, int16_t entry);
  int16_t (*managerListGetB)(int16_t manager, int16_t entry);
  // The transfer market as the human manager's deals use it (the world facade):
  int32_t (*getPlayerValue)(int16_t player);        // the value clubs, bids and screens use
  int32_t (*getPlayerAskingPrice)(int16_t player);  // what the owning club asks
  void (*bidInfoStart)(int16_t player, int16_t slot);  // the player's answer countdown in that answer slot
  void (*clubBidWithdrawPlayer)(int16_t club, int16_t player);     // the club's bid slots naming him emptied
  int16_t (*clubBidCountForPlayer)(int16_t club, int16_t player);  // bids for him held by the other clubs
  // The club's bid in the slot of the position's group: the player, -1 when it is taken.
  int16_t (*makeTransferOffer)(int16_t club, int16_t player, int32_t price, int16_t position, int16_t clause);
  // The fee a bidding club settles on when the human manager sells.
  int32_t (*evaluateBidForPlayer)(int16_t player, int32_t askingPrice, int16_t turn, int16_t club,
                                  int16_t* patience, int16_t rounds, int16_t clause);
  // The owning club's asking price after the human manager's offer.
  int32_t (*evaluatePlayerOffer)(int16_t player, int32_t offer, int32_t previousOffer, int32_t askingPrice,
                                 int16_t turn, int16_t club, int16_t* patience, int16_t clause);
  // A player's verdict on a contract offer: 0 refused, else his contract then (conclude applies it).
  int16_t (*evaluateContractOffer)(int16_t player, int16_t club, int16_t months, int16_t brClause,
                                   int16_t rrClause, int32_t wage, int16_t* patience);
  int16_t (*concludeContractOffer)(int16_t player, int16_t club, int16_t months, int16_t brClause,
                                   int16_t rrClause, int32_t wage, int16_t* patience);
  void (*loanPlayer)(int16_t player, int16_t club);  // starts his loan to the club, or ends his loan
  // Moves the player to the buyer for the fee, pays it and logs the transfer.
  void (*completeTransfer)(int16_t player, int16_t buyer, int32_t fee, int16_t clause);
  // The current human manager's job offers:
  void (*applyForManagerJob)(int16_t club);  // his application recorded as a job offer
  int16_t (*getJobOfferClub)();              // -1 none
  int16_t (*getJobOfferExpiry)();
  int16_t (*getJobOfferKind)();              // 1 an offer, 0 a refusal
  void (*releaseClubManager)(int16_t club);  // the club's manager leaves, its post vacant
};


extern ClubSimSeam ClubSim;

// The club simulation's current-manager word: the manager whose choices a
// team selection follows.
extern int16_t CurrentManager;
// The menu system's club being viewed (-1 none).
extern int16_t ViewedClub;

// One call that reached a stub.
struct SeamCall {
  std::string name;  // the entry point's name, e.g. "AdvanceDay"
  std::vector<int32_t> args;
};
const std::vector<SeamCall>& Seam_Calls();
// Calls of one entry point in the log.
int Seam_CountCalls(const char* name);
void Seam_ClearCalls();

// Every pointer at its stub, the log empty, no current manager, no club viewed.
// A few stubs do more than note their call, so that a match day can be played
// before their parts exist: team selection picks a stand-in team
// (season/teamsel_standin.h), the match report is left at once and the day's
// results are the plain results page.
void Seam_Reset();

// Points every entry whose part exists at its real function.
void Seam_ConnectGame();

// Points the match engine hooks (season/playfix.h) at the engine for the
// watched matches of human-managed clubs (the game does so as it starts; a
// tool may keep the background simulation for speed).
// The computer sides' tactic: the manager's tactic type x 5 + his style, his
// personality band / 2 (0-4).
void Seam_ConnectMatchEngine();
// The tactic number a computer side's manager picks, as above (0 for no
// manager).
int16_t ComputerSideTactic(int16_t manager);
