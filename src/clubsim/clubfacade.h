// The world facade's (GNW_*) services that the club simulation answers: the
// human manager's bids and offers, the valuations, his loans and transfers and
// his job offers. The screens and the day loop call these; the world facade
// keeps what is the world's own data (world/funcs*.h).
//
// Each call into the club simulation is a step (engine/stepprobe.h): while a
// test has set ClubFacadeStepProbe, the step is reported there by name (the
// club simulation's function, e.g. "MakeTransferOffer") with its arguments and
// answers the probe's answer instead of running. A patience argument is then
// left as it is.
#pragma once

#include <cstdint>

#include "engine/stepprobe.h"

// Unset in the game; reset with the club simulation.
extern StepProbe ClubFacadeStepProbe;

// ======================================================================
// Managers and captains
// ======================================================================

// The club's manager (clubsim/squad.h GetClubManager).
int16_t GNW_GetClubManager(int16_t club);
// His personality band (0-99) / 20.
int16_t GNW_GetClubManagerPersonalityBand(int16_t club);
// Builds the club's squad list and takes the captain flag from every listed player.
void GNW_ClearClubCaptains(int16_t club);

// ======================================================================
// Bids and offers
// ======================================================================

// Starts the player's answer countdown in that answer slot.
void GNW_StartBidInfo(int16_t player, int16_t slot);
void GNW_WithdrawClubBid(int16_t club, int16_t player);
// The bids for the player that clubs other than this one hold.
int16_t GNW_CountBidsForPlayer(int16_t player, int16_t club);
// The club bids for the player in the slot of the position's group: the
// player, or -1 when that slot is taken. A price of 0 is a free transfer, of
// exactly 100 for a loan-listed player a loan.
int16_t GNW_MakeTransferOffer(int16_t club, int16_t player, int32_t price, int16_t position, int16_t clause);
// The fee the bidding club settles on when the human manager sells.
int32_t GNW_EvaluateBidForPlayer(int16_t player, int32_t askingPrice, int16_t turn, int16_t club, int16_t* patience,
                                 int16_t rounds, int16_t clause);
// The owning club's asking price after the human manager's offer.
int32_t GNW_EvaluatePlayerOffer(int16_t player, int32_t offer, int32_t previousOffer, int32_t askingPrice,
                                int16_t turn, int16_t club, int16_t* patience, int16_t clause);
// A player's verdict on a contract offer (0 refused, else the contract he
// would have); Conclude applies an accepted one.
int16_t GNW_EvaluateContractOffer(int16_t player, int16_t club, int16_t months, int16_t brClause, int16_t rrClause,
                                  int32_t wage, int16_t* patience);
int16_t GNW_ConcludeContractOffer(int16_t player, int16_t club, int16_t months, int16_t brClause, int16_t rrClause,
                                  int32_t wage, int16_t* patience);
// The value clubs, bids and screens use, and what the owning club asks.
int32_t GNW_GetPlayerValue(int16_t player);
int32_t GNW_GetPlayerAskingPrice(int16_t player);

// ======================================================================
// Loans and transfers
// ======================================================================

// Starts the player's loan to the club, or ends his loan.
void GNW_LoanPlayer(int16_t player, int16_t club);
// Keeps the human squad's statistics records in step (a record for a player
// the human club buys, none for one it sells), then the club simulation
// moves the player, pays the fee and logs the transfer.
void GNW_TransferPlayer(int16_t player, int16_t club, int32_t fee, int16_t clause);
// Completes the bid of the current human manager's club that the selling side
// accepted: the loan or the transfer with its news, then the player's answer
// slot cleared and the club's bid for him withdrawn. The player must have an
// answer slot (none ends the program); without a human club nothing happens.
void GNW_CompleteHumanBid(int16_t player);

// ======================================================================
// The current human manager's job offers
// ======================================================================

int16_t GNW_GetJobOfferClub();    // -1 none
int16_t GNW_GetJobOfferExpiry();
int16_t GNW_GetJobOfferKind();    // 1 an offer, 0 a refusal
void GNW_ClearJobOffer();
// The current human manager applies to the club: 0 refused (the club that has
// just sacked him, a club far above him, or no flag), 1 when he far outranks
// the club, 2 when the application is recorded as a job offer.
int16_t GNW_ApplyForManagerJob(int16_t club, int16_t flag);
// The game country's clubs with a full record, in club order, whose division
// does not exceed the country's divisions and whose manager is missing or a
// caretaker; the rest of the 250 entries -1. Answers the count.
int16_t GNW_ListManagerVacancies(int16_t* list);
// The club's manager leaves, its post vacant.
void GNW_ReleaseClubManager(int16_t club);

// ======================================================================
// Money limits, ground plans and the board's scores
// ======================================================================

// The club's squad list is built first; 0 for a club outside the world.
int32_t GNW_GetClubMaxWage(int16_t club);         // the highest weekly wage it pays
int32_t GNW_GetClubSpendingBudget(int16_t club);  // what it may spend on players
// Carries out the ground plans of the human manager's club (manager 1 the
// first; nothing for the computer, 0, or a manager without a club).
void GNW_RunGroundRedevelopment(int16_t manager);
// The clubs (0-114) whose board would sack the manager now, in club order,
// at most n of them; the rest of the n entries -1. Answers the count.
int16_t GNW_ListJobsInJeopardy(int16_t* list, int16_t n);
int16_t GNW_GetClubForm(int16_t club);          // 0-60 from the last 30 days' results
int16_t GNW_GetClubRepRankScore(int16_t club);  // 0-24: league rank against reputation rank
int16_t GNW_GetClubFinanceScore(int16_t club);  // 0-16: the balance against the division's money
// The sum of the three: below 35 the board would sack the manager.
int16_t GNW_GetClubStrengthScore(int16_t club);
// The rating 0-9 of skill group 0-5 of squad place `slot` of a side in the
// match just played (the last argument is not used).
int16_t GNW_GetMatchPlayerRating(int16_t slot, int16_t side, int16_t group, int16_t unused);

// ======================================================================
// The human managers' event lists: 500 entries (kind 0 free, a, b)
// ======================================================================

void GNW_SetManagerEvent(int16_t manager, int16_t value, int16_t entry, int16_t kind, int16_t value2);
int16_t GNW_FindFreeManagerEvent(int16_t manager);  // first entry of kind 0, else -1
void GNW_ClearManagerEventKinds(int16_t manager);   // entries of kind 9-13 become kind 0
int16_t GNW_GetManagerEventKind(int16_t manager, int16_t entry);
int16_t GNW_GetManagerEventValue(int16_t manager, int16_t entry);
int16_t GNW_GetManagerEventValue2(int16_t manager, int16_t entry);

// ======================================================================
// Staff, the transfer windows and team selection
// ======================================================================

void GNW_HumanClubsAppointCoach(int16_t value);  // the value is not used
void GNW_ComputerClubsHireStaff(int16_t first, int16_t second);  // nor these
// Every club's squad steps without deals, whichever club asks.
void GNW_UpdateTransferWindows(int16_t club);
// A league team for the club: its manager named the current manager, its
// squad list built, then the selection (a look at the side).
void GNW_SelectClubTeam(int16_t club, int16_t substitutes);
// The same keeping the shirts already given, on the squad list as it stands;
// the club's manager named the current manager, so that the empty shirts go
// by his formation.
void GNW_CompleteMatchTeam(int16_t club, int16_t substitutes);
// A match day's team selection on the squad list the caller has built, the
// current-manager word naming the club's manager first: the shirts for a
// match of the competition code, mode 0 a look at the side, 1 the match day's
// pick (bans served). Complete keeps the shirts already given.
void GNW_SelectSideForMatch(int16_t club, int16_t competition, int16_t mode, int16_t substitutes);
void GNW_CompleteSideForMatch(int16_t club, int16_t competition, int16_t mode, int16_t substitutes);
// The tactic type a manager favours.
int16_t GNW_GetPlayerTacticType(int16_t player);
// Fills in the estimated skills of a player the human club does not know.
void GNW_GeneratePlayerStats(int16_t player);

// ======================================================================
// Training and the staff pool: plain forwards, not steps
// ======================================================================
// These run whether or not a test has set ClubFacadeStepProbe.

void GNW_InitTrainingBuffer();
void GNW_SyncTrainingBuffer();
void GNW_SaveTrainingSliders(int16_t value);
void GNW_ResetTrainingSliders(int16_t value);
void GNW_SnapshotSquadProgress(int16_t club);
// A candidate of the hiring pool: kind and level (-1 outside the pool), and
// 1 when he is on the market now (0 outside the pool).
int16_t GNW_GetStaffCandidateKind(int16_t candidate);
int16_t GNW_GetStaffCandidateLevel(int16_t candidate);
int16_t GNW_IsStaffCandidateAvailable(int16_t candidate);
