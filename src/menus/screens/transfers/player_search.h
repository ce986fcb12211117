// Player Search and Stats Analysis: one screen for two front-end options.
// Option 19 ("Player Search") looks through the whole world for players who
// meet the manager's criteria; option 21 ("Stats. Analysis") ranks the
// players of his own club and offers the set-piece page, where the captain
// and the penalty, free-kick and corner takers are chosen.
//
// Both keep their criteria in one SearchCriteria record. Eighteen sliders
// set a priority (the weight of the skill in a player's score) or a least
// value for each search skill; the list is scored by the weighted sum of the
// skills and sorted with the short-list comparator. The criteria can be
// stored under a name in eight slots and restored later; the slots and the
// slot restored last go into the saved game.
//
// The file is named for Player Search; Stats Analysis shares it.
#pragma once

#include <cstdint>
#include <string>

#include "menus/system/menu_interpreter.h"
#include "world/stored_searches.h"

extern const MenuItem PlayerSearchMenu[];

constexpr int SEARCH_ROWS = 15;              // result rows on a page
constexpr int SEARCH_LIST_MAX = 1000;        // results kept
constexpr int SEARCH_MONEY_DIGITS = 8;       // 10,000,000 .. 1
constexpr int SEARCH_SLIDER_X = 508;         // the sliders' left edge
constexpr int SEARCH_CLUB_COLUMN_WIDTH = 148;  // page 1's club names: the longest fits in the small font
constexpr int16_t SEARCH_OPTION = 19, STATS_OPTION = 21;
// Under the slider panel: what a slider's end arrows do. They set the value
// at once (the left one to 0, the right one to 100) rather than stepping it,
// which arrows would otherwise suggest.
constexpr int16_t SEARCH_ARROWS_NOTE_TEXT = 2512;

extern SearchCriteria Search;


// ---- the rules ----

// A player's value of one search skill, by the skill's text number (41-58);
// any other number is logged and gives 0.
int16_t SearchSkillValue(int16_t player, int16_t skillText);
// The text number of search skill n (slider order).
int16_t SearchSkillText(int n);
// The sum over the skills of priority x value.
int32_t SearchScore(int16_t player);
// 1 domestic, 2 European, 4 the rest of the world.
int8_t SearchNationalityClass(int16_t country);
// Whether a player of another club meets the criteria (the search predicate).
bool PlayerSearch_Matches(int16_t player);

// ---- the screen's steps ----

int16_t PlayerSearch_Handler(const MenuItem* header);
// The opening for an option (19 or 21), then the list.
void PlayerSearch_Open(int16_t option);
// Every call of the handler: ages, sort keys and the list when due.
void PlayerSearch_Refresh();

void PlayerSearch_Plus(int row);
void PlayerSearch_Minus(int row);
void PlayerSearch_Slider(int row, int pointerX);
void PlayerSearch_ClearSliders();
void PlayerSearch_SwitchSliderTarget();
// which 0 the maximum age, 1 the minimum; step +1, -1, +10 or -10.
void PlayerSearch_StepAge(int which, int step);
// digit 0 (10,000,000) .. 7 (1) of the edited money limit.
void PlayerSearch_MoneyDigit(int digit, bool raise);
void PlayerSearch_SwitchMoney();
void PlayerSearch_MoneyDefault();
void PlayerSearch_ScrollDown();
void PlayerSearch_ScrollUp();
void PlayerSearch_SkillColumnScroll(int direction);
void PlayerSearch_SwitchBars();
void PlayerSearch_SwitchNumbers();
// Clicks on a result row (0-14).
void PlayerSearch_RowStart(int row);
// Answers MENU_RESULT_LEAVE when the row's player opens the player page.
int16_t PlayerSearch_NameClick(int row);
// role 0 captain, 1 penalty, 2 free kick, 3 corner, for the row's player.
void PlayerSearch_SetPiece(int role, int row);

// The pop-up lists' choices by row (a row outside the list stops the game).
void PlayerSearch_SelectFrom(int row);
void PlayerSearch_PositionPick(int row);
void PlayerSearch_FirstColumnPick(int row);
void PlayerSearch_SecondColumnPick(int row);
void PlayerSearch_SortPick(int row);
void PlayerSearch_PagePick(int row);
// The store list: on Player Search rows 0 and 1 flip mark mode and
// marked-only; then eight restore rows and eight rows that open the name
// input of a slot.
void PlayerSearch_StorePick(int row);
// Stores the criteria in slot n under the name (cut to 29 characters).
void PlayerSearch_Store(int slot, const char* name);
// Restores slot n (a slot not in use changes nothing).
void PlayerSearch_Restore(int slot);

// ---- what tests look at ----

struct PlayerSearchRow {
  int16_t player;       // -1 blank
  int16_t name;         // text number
  int16_t clubText;     // text number (789 "Free Agent" for the transfer pool)
  int16_t division;     // letter text, -1 none
  int16_t sideText;
  int32_t extra[2];     // the two extra columns (MENU_BLANK_VALUE blank)
  const char* extraWord[2];  // PLAYER_NOMINAL_VALUE for a value of nothing, else null
  int16_t shirt;
  int16_t marked;       // on the marked list, or the selection
  int16_t roles[4];     // icons of the set-piece roles held (-1 none)
  int16_t typeIcon;     // the position type's icon, -1 none
  int16_t statusIcon;   // fit, injured, banned ..., -1 none
};

// A substitute (shirts 12-16) beside the set-piece page's pitch.
struct PlayerSearchSub {
  int16_t player;       // -1 none
  int16_t name;         // text number
  int16_t typeIcon;     // 89-92 by position type, 2 otherwise
  int16_t shirt;
  int16_t sideText;     // 36 "L", 37 "R", 95 "LR", -1 centre
  int16_t marked;       // the selected player
};

struct PlayerSearchView {
  int16_t option;       // 19 or 21
  int16_t title;
  int16_t club;         // the viewed club
  int16_t clubText;
  int16_t nextOpponent; // -1 none
  int16_t slider[SEARCH_SKILLS];
  int16_t sliderLabel;  // 858 or 859
  int16_t arrowsNote;   // SEARCH_ARROWS_NOTE_TEXT while the sliders are shown, else -1
  int16_t moneyLabel;   // 259 or 733
  int16_t page;         // scroll / 15 + 1
  int16_t roleHeads[4]; // 408, 577, 578, 576 on the set-piece page, else -1
  int16_t skillHeads[5];  // page 2's skill columns (text numbers, -1 none)
  int16_t count;        // players listed
  int16_t list[SEARCH_LIST_MAX];
  int32_t score[SEARCH_LIST_MAX];
  PlayerSearchRow rows[SEARCH_ROWS];
  PlayerSearchSub subs[5];
  int16_t grid[15][18]; // the set-piece page's pitch: shirts 2-11 by grid column and row, -1 none
  int16_t selected;     // the selected player, -1 none
  int16_t markMode, markedOnly;
  int16_t rebuild;
};
const PlayerSearchView& PlayerSearch_View();
int16_t PlayerSearch_WorkingAge(int which);
// The pop-up lists as the screen last filled them: 0 Select From, 1
// position, side and status, 2 and 3 the extra columns, 4 sort, 5 column
// page, 6 store.
PopupRow* PlayerSearch_PopupList(int which);

// Every value as at program start (a registered reset).
void PlayerSearch_Reset();
