// Two small screens beside the Manager's Office.
//
// Set Price (option 72): the asking price of one of the manager's players
// (MenuPlayer, the player page's player), set digit by digit against the
// board's valuation. The five leftmost digits of the price are buttons: a
// left click adds the digit's step (10,000,000 down to 1,000), a right click
// takes it away; the price stays within 0 .. 50,000,000. "Reset" puts the
// valuation back; the exit stores the price (kept only for a player with a
// wage) and goes back to the player page.
//
// The assistant's advice (option 74): up to 20 lines of the assistant
// manager, either his advice after a match about one side's players or his
// report on the squad. AdviceRequest says which, for which side, and where
// the squad report goes back to; Match Analysis's "Advice" asks for the match
// advice, which goes back to Match Analysis. Among the match day's pages the
// menu bar keeps to its sound, display and help rows. A line about a player follows his name; the
// name is shown once for a run of lines about the same player, and keeps
// inside the page's panel: one too wide for the room before the line shows
// as the surname alone, or the head of that.
//
// The file is named for Set Price; the assistant's advice shares it.
#pragma once

#include <cstdint>

#include "menus/system/menu_interpreter.h"

extern const MenuItem SetPriceMenu[];
extern const MenuItem AdviceMenu[];

// ---- Set Price ----

constexpr int32_t SET_PRICE_MAX = 50000000;
constexpr int SET_PRICE_DIGITS = 8;  // ten-millions down to units
constexpr int SET_PRICE_STEPS = 5;   // the clickable digits, ten-millions down to thousands
extern const int32_t SetPriceSteps[SET_PRICE_STEPS];
// The currency sign beside both rows: one for game countries 0 and 1, the
// other for the rest.
constexpr int16_t SET_PRICE_ICON_POUND = 1235;
constexpr int16_t SET_PRICE_ICON_EURO = 1315;
int16_t SetPrice_CurrencyIcon(int16_t country);

// The screen's handler: the opening (event 1) and every redraw.
int16_t SetPrice_Handler(const MenuItem* header);
// The opening: the player, the currency sign and the price (the one set
// before, else the valuation), held within 0 .. SET_PRICE_MAX.
void SetPrice_Open();
// The digits of the price and of the valuation (every redraw).
void SetPrice_Refresh();
// A digit button 0-4: adds its step (never past SET_PRICE_MAX) or, with
// subtract, takes it away (a step not smaller than the price leaves 0).
// Answers a redraw, or 0 with no player.
int16_t SetPrice_Step(int digit, bool subtract);
// "Reset": the price becomes the valuation. Answers a redraw.
int16_t SetPrice_Reset();
// The exit: the price is stored for the player, MenuOption 4. Answers 6.
int16_t SetPrice_Exit();

struct SetPriceView {
  int16_t player;        // -1 none
  int16_t playerName;    // his name's text number, -1 none
  int32_t price;         // 0 .. SET_PRICE_MAX
  int32_t valuation;     // the board's, as of the last redraw
  int16_t priceDigits[SET_PRICE_DIGITS];
  int16_t valueDigits[SET_PRICE_DIGITS];
  int16_t currencyIcon;
};
const SetPriceView& SetPrice_View();

// ---- the assistant's advice ----

// Set by the screen that opens the advice: kind 0 the match advice for side
// 0-1 (back to the match analysis, option 77), any other kind the squad
// report (back to returnOption).
struct AdviceRequestRecord {
  int16_t kind;
  int16_t side;
  int16_t returnOption;
};
extern AdviceRequestRecord AdviceRequest;

constexpr int ADVICE_ROWS = 20;
// Lines from this text on are about a player; those below it are general.
constexpr int16_t ADVICE_FIRST_PLAYER_LINE = 1232;
constexpr int ADVICE_NAME_SIZE = 300;

enum AdviceRowKind : int16_t { ADVICE_ROW_EMPTY = 0, ADVICE_ROW_GENERAL = 1, ADVICE_ROW_PLAYER = 2 };

struct AdviceRow {
  int16_t kind;
  int16_t code;    // the line's text number, 0 none
  int16_t player;  // the player the line is about, -1 none
  char name[ADVICE_NAME_SIZE];  // "<name>:" (as it fits) on the first of his lines, else empty
  const char* text;             // the line, "" for an empty row
};

// The club whose squad the report is about: the office's club.
int16_t Advice_ReportClub();

int16_t Advice_Handler(const MenuItem* header);
// The opening: builds the list the request asks for.
void Advice_Open();
// Lays the rows out from the advice list (every redraw).
void Advice_Refresh();
// The exit: MenuOption by the request. Answers 6.
int16_t Advice_Exit();

struct AdviceView {
  int16_t kind;   // the request's, as opened
  int16_t side;
  int16_t club;   // the squad report's club, -1 for the match advice
  int16_t lines;  // lines built (the list may hold more than the rows)
  AdviceRow rows[ADVICE_ROWS];
};
const AdviceView& Advice_View();

// Both screens as at program start (a registered reset).
void PriceAdvice_Reset();
