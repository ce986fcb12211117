// The Negotiations screen: the manager haggles over one player's transfer
// fee with a computer-run club, one answer a turn.
//
// Buying (the player, MenuPlayer, belongs to another club): the manager's
// club bids, the manager raises his offer with the digit buttons and the
// selling club (MenuOtherClub) answers with an asking price. Selling (the
// player is one of the manager's own): the other club (MenuOtherClub) bids,
// the manager sets his asking price and the bidding club answers with an
// offer. A deal concluded becomes a bid of the bidding club with its answer
// countdown started; the daily bid decisions settle it.
//
// The screen never ends a talk by itself: the computer side's patience is
// kept from answer to answer (and traced) but not drawn, and the manager
// walks out with "Quit Negotiations".
#pragma once

#include <cstdint>

#include "menus/system/menu_interpreter.h"

extern const MenuItem NegotiationsMenu[];

// 1 when the manager's in-tray (the events routed after a day) opened the
// screen for a club's bid; leaving then goes back to the in-tray (option 59)
// and clears it.
extern int16_t NegotiationInTray;

enum NegotiationMode : int16_t {
  NEGOTIATION_SELLING = 0,
  NEGOTIATION_BUYING = 1,
};

constexpr int NEGOTIATION_DIGITS = 8;         // tens of millions down to units
constexpr int NEGOTIATION_STEPS = 5;          // buttons on the first five digits
constexpr int NEGOTIATION_INTEREST_LINES = 3;
constexpr int32_t NEGOTIATION_ASK_LIMIT = 50000000;  // the highest asking price
constexpr int16_t NEGOTIATION_PATIENCE_MAX = 100;
// The step of digit button k: 10,000,000 down to 1,000.
constexpr int32_t NegotiationStep(int k) {
  int32_t step = 10000000;
  for (int i = 0; i < k; ++i) step /= 10;
  return step;
}
// Our own refusal when no bid can be given an answer countdown.
constexpr int16_t NEGOTIATION_NO_ANSWER_SLOT_TEXT = 1148;
// Selling, the bidding club's offer of nothing explained: the asking price on
// the table is nothing (a player of a nominal value and no price set opens
// so); the club will pay no fee at any price (it can spend nothing, or puts
// no worth on him); or the price is too far above what it will pay, and its
// haggling takes its offer down to nothing.
constexpr int16_t NEGOTIATION_NO_ASKING_PRICE_TEXT = 2510;
constexpr int16_t NEGOTIATION_NO_FEE_TEXT = 2511;
constexpr int16_t NEGOTIATION_ASK_LESS_TEXT = 2513;

// What the screen shows and works on (rebuilt on every redraw; tests read it).
struct NegotiationsView {
  int16_t player;
  int16_t otherClub;    // the club haggled with
  int16_t mode;         // NegotiationMode
  int16_t bidder;       // the bidding club
  int16_t seller;       // the selling club, or the reserve slot of a player in the reserve pool
  bool sellerIsReserveSlot;
  int32_t offer;
  int32_t asking;
  int32_t previousOffer;
  int16_t turn;
  int16_t patience;     // the computer side's, at most 100
  int16_t clause;       // the sell-on clause chosen (0/1)
  int16_t clauseShown;  // the clause the last answer was given with
  bool evaluated;       // the computer side has answered this turn
  bool answerShown;     // "Rejected" is shown
  bool keepState;       // back from the player page: the talk goes on
  int16_t offerDigits[NEGOTIATION_DIGITS];
  int16_t askDigits[NEGOTIATION_DIGITS];
  char playerLine[128];
  char interest[NEGOTIATION_INTEREST_LINES][96];
  int16_t bidderCrest, sellerCrest;  // icons, 0 for none
  char bidderName[48], sellerName[48];
  char otherAmount[24];     // the other side's amount
  char otherClause[48];     // "+25% Sell On Clause" with the last answer, else ""
  int16_t clauseColour;     // the clause line under the controls: 1 when chosen
  int16_t yesColour, noColour;
  int16_t answerText;       // 873 "Rejected", -1 none
  int16_t noteText;         // selling, an offer of nothing: why (NEGOTIATION_*_TEXT), -1 none
  // The answer box's lines as drawn: each text alone in the middle, or both,
  // the answer above the note (-1 where nothing is drawn).
  int16_t answerAlone, answerAbove, noteAlone, noteBelow;
};
const NegotiationsView& Negotiations_View();

// The screen handler: the opening (event 1) and every redraw.
int16_t Negotiations_Handler(const MenuItem* header);
// A digit button: step k (0-4) added, or taken away for a right click.
// Answers a menu result.
int16_t Negotiations_Digit(int k, bool subtract);
// "Yes" (1) or "No" (0) for the sell-on clause.
int16_t Negotiations_SetClause(int16_t clause);
int16_t Negotiations_Offer();
int16_t Negotiations_Accept();
int16_t Negotiations_Quit();
// The player line: the player page, the talk kept for the return.
int16_t Negotiations_PlayerPage();

// The screen as at program start (a registered reset).
void Negotiations_Reset();
