// The Negotiate Contract screen: the human manager agrees personal terms with
// one player (MenuPlayer) for the screen's club (MenuClub): a weekly wage, a
// length in years and the two release clauses. It serves a player of the
// manager's own club and a player whose transfer the manager has agreed (the
// pending contract of a bid his club won). The player says what he wants; an
// offer at or above the wage he wants is signed.
//
// The wage is set with five digit buttons (left click adds the step, right
// click takes it away), the years with one button (the same), the clauses
// with Yes / No. The player line opens the player page and comes back here
// (NegotiationRequest 2); "Quit Negotiations" drops the deal.
#pragma once

#include <cstdint>

#include "menus/system/menu_interpreter.h"

extern const MenuItem ContractMenu[];

constexpr int CONTRACT_WAGE_DIGITS = 5;  // ten-thousands down to units
constexpr int16_t CONTRACT_MAX_YEARS = 5;
constexpr int16_t CONTRACT_OPENING_YEARS = 2;
constexpr int32_t CONTRACT_LEAST_DEMAND = 50;
// The steps of the digit buttons, left to right.
extern const int32_t ContractDigitSteps[CONTRACT_WAGE_DIGITS];
// The wage demand's share (percent) by contract years 0-5.
extern const int16_t ContractDurationFactor[CONTRACT_MAX_YEARS + 1];

// The nearest multiple of 25, looking below before above at each distance:
// 1,012 gives 1,000 and 1,013 gives 1,025.
int32_t ContractNearestWage(int32_t wage);

// The weekly wage the player asks of the club for a contract of that many
// years (his remaining years added at his own club, cut to 5): from his
// ability curve and reputation when his nation group is not the game
// country's, else from his curve, training and the club's division wages;
// less for a player above 29; scaled by the length; at least 50.
int32_t ContractWageDemand(int16_t player, int16_t club, int16_t years);

// The screen's handler: the opening (event 1) and every redraw.
int16_t ContractScreen_Handler(const MenuItem* header);
// What the player wants for the offer as it stands (the once-per-evaluation
// step of a redraw): the wanted years and clauses are the offered ones; the
// wanted wage his demand, raised in hundreds while he would refuse it and it
// is not above the club's highest wage. At six or more years (his remaining
// ones added) nothing is computed, except on the screen's first evaluation,
// which cuts the years to 5.
void ContractWants();

// A digit button (0-4): direction 1 a left click (adds the step, never past
// the club's highest wage, reaching it tells so), -1 a right click (takes it
// away, not below 0).
int16_t ContractScreen_DigitStep(int digit, int direction);
// The years button: 1 adds a year (at the screen club taken back when his
// remaining years and the offer reach 5; at most 5), -1 takes one away (not
// below 1).
int16_t ContractScreen_YearsStep(int direction);

// The items' handlers.
int16_t Contract_Years(MenuHotspot* spot);
int16_t Contract_ToggleRelegationRelease(MenuHotspot* spot);
int16_t Contract_ToggleBigClubRelease(MenuHotspot* spot);
int16_t Contract_Offer(MenuHotspot* spot);
int16_t Contract_Quit(MenuHotspot* spot);
int16_t Contract_PlayerPage(MenuHotspot* spot);

// ---- what tests look at ----

struct ContractScreenView {
  int16_t player;    // -1 none
  int16_t club;      // the screen's club, -1 none
  int16_t clubName;  // its name's text number
  char playerLine[128];
  // The current contract: heading 1903 "Current Contract", or 789 "Free
  // Agent" with three empty lines.
  int16_t currentHeading;
  char currentLines[3][64];

  int32_t wageOffer;  // a multiple of 25
  int16_t digits[CONTRACT_WAGE_DIGITS];
  int16_t years;                 // 1-5
  int16_t relegationRelease;     // 0/1
  int16_t bigClubRelease;        // 0/1
  int16_t rrYesColour, rrNoColour, brYesColour, brNoColour;  // 1 marks the choice

  int32_t wantedWage;
  int16_t wantedYears, wantedRelegationRelease, wantedBigClubRelease;
  char wantsLines[2][64];
  int16_t wantedClauseTexts[2];  // the wanted clauses' texts, -1 empty
  // Under the wants: the step of the last two digit buttons, which is not
  // their digit's ("Tens and units digits step by £25").
  char stepNote[64];

  int16_t patience;
  bool recompute;  // set on opening, cleared by the first evaluation
  bool evaluated;  // the wants are computed for the offer as it stands
  bool rejected;   // an offer was turned down and not yet answered on screen
  int16_t answer;  // 873 "Rejected" on the draw after a rejection, else -1
};
const ContractScreenView& ContractScreen_View();

// The screen as at program start (a registered reset).
void ContractScreen_Reset();
