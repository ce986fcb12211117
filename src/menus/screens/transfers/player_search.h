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

extern const MenuItem PlayerSearchMenu[];

constexpr int SEARCH_SKILLS = 18;
constexpr int SEARCH_POSITION_TYPES = 5;
constexpr int SEARCH_DIVISIONS = 6;
constexpr int SEARCH_ROWS = 15;              // result rows on a page
constexpr int SEARCH_STORE_SLOTS = 8;
constexpr int SEARCH_NAME_SIZE = 30;         // a stored search's name with its terminator
constexpr int SEARCH_NAME_MAX = SEARCH_NAME_SIZE - 1;
constexpr int SEARCH_CRITERIA_SIZE = 168;    // bytes of a criteria record on disk
constexpr int SEARCH_SLOT_SIZE = 4 + SEARCH_CRITERIA_SIZE + SEARCH_NAME_SIZE;
constexpr int SEARCH_SAVED_SIZE = SEARCH_STORE_SLOTS * SEARCH_SLOT_SIZE + 2;  // 1,618
constexpr int SEARCH_LIST_MAX = 1000;        // results kept
constexpr int16_t SEARCH_MIN_AGE = 16, SEARCH_MAX_AGE = 40;
constexpr int SEARCH_MONEY_DIGITS = 8;       // 10,000,000 .. 1
constexpr int SEARCH_SLIDER_X = 508;         // the sliders' left edge
constexpr int16_t SEARCH_OPTION = 19, STATS_OPTION = 21;

// The side and status choices.
enum : int8_t { SIDE_LEFT = 0, SIDE_CENTRE = 1, SIDE_RIGHT = 2, SIDE_BOTH = 3, SIDE_ANY = 4 };
enum : int8_t {
  STATUS_TRANSFER_LISTED = 0, STATUS_LOAN_LISTED = 1, STATUS_UNSETTLED = 2, STATUS_CONTRACT_EXPIRING = 3,
  STATUS_ANY = 4
};
// Nationality classes (bits).
constexpr int8_t NATION_DOMESTIC = 1, NATION_EUROPEAN = 2, NATION_WORLD = 4;

// The criteria (on disk 168 bytes in this order, little-endian).
struct SearchCriteria {
  int16_t firstColumn;    // text number of the first extra column
  int16_t secondColumn;   // text number of the second extra column
  int8_t maxAge, minAge;
  int8_t sortKey;         // short-list comparator index, 39 none
  int8_t columnPage;      // 1-3
  int32_t maxValue, maxWage;
  int16_t scroll;         // the first result row shown
  int8_t firstSkillColumn;
  int8_t sliderTarget;    // 0 minimum values, 1 priorities
  int16_t priority[SEARCH_SKILLS];
  int16_t minimum[SEARCH_SKILLS];
  int8_t positionTypes[SEARCH_POSITION_TYPES];
  int8_t side;            // SIDE_*
  int8_t status;          // STATUS_*
  int8_t nationality;     // NATION_* bits
  int32_t divisions[SEARCH_DIVISIONS];
  int32_t yourTeam, shortList, searchMode, nextOpponent, transferPool;
  int32_t moneyField;     // 1 the digits edit the maximum value, 0 the maximum wage
  int32_t sortSwitch, setPiecePage, showBars, showNumbers, sameType;
};
extern SearchCriteria Search;

struct StoredSearch {
  int32_t used;
  SearchCriteria criteria;
  char name[SEARCH_NAME_SIZE];
};
extern StoredSearch StoredSearches[SEARCH_STORE_SLOTS];
extern int16_t StoredSearchSlot;  // the slot restored last, -1 none

// The criteria a new game starts with.
SearchCriteria SearchCriteria_Defaults();
void SearchCriteria_Pack(const SearchCriteria& c, uint8_t* out);
SearchCriteria SearchCriteria_Unpack(const uint8_t* in);

// The stored searches in a saved game.
void StoredSearches_Pack(uint8_t* out);
void StoredSearches_Unpack(const uint8_t* in);
// Whether saved bytes make sound stored searches: every name ends within its
// thirty bytes, used flags are 0 or 1, the remembered slot is -1..7, and the
// criteria of a slot in use hold values the screen can show. When not, *why
// says what is wrong.
bool StoredSearches_Sound(const uint8_t* in, std::string* why);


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
  int16_t restoreOnEntry;
};
const PlayerSearchView& PlayerSearch_View();
int16_t PlayerSearch_WorkingAge(int which);
// The pop-up lists as the screen last filled them: 0 Select From, 1
// position, side and status, 2 and 3 the extra columns, 4 sort, 5 column
// page, 6 store.
PopupRow* PlayerSearch_PopupList(int which);

// Every value as at program start (a registered reset).
void PlayerSearch_Reset();
