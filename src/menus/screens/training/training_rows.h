// Two tab pages of the training area built on one technique: groups of
// percentage sliders that keep their sum, with lock toggles, drawn as bars.
//
// The first page, "Individual Training", lists the human club's squad and
// gives each player a row of five training percentages (keeping, defence,
// midfield, forward, fitness; summing to 100) and a rest value. Picking a
// player stores the one edited before into his row and loads the new one's.
// The page also shows the club's five coaching posts.
//
// The second page sets the club's individual-training distribution: four main
// sliders (their shares add up to 100 per cent), a group of three under each
// of the first three, and the balance slider between extra training and
// managing the players. Its values are the TrainingSliders record
// (clubsim/training.h): loaded when the page opens, stored when it is left.
//
// Neither page changes the day's training; the rows live for the run only.
//
// The file is named for the first page, the player training rows; the training
// sliders page shares it.
#pragma once

#include <cstdint>

#include "menus/system/menu_interpreter.h"

extern const MenuItem TrainingRowsMenu[];     // option 70
extern const MenuItem TrainingSlidersMenu[];  // option 71

// ---- the player training rows ----

constexpr int TEAM_TRAINING_ROWS = 32;
constexpr int TRAINING_PERCENTS = 5;          // keeping, defence, midfield, forward, fitness
constexpr int TRAINING_ROWS_VISIBLE = 16;
constexpr int TRAINING_COACH_POSTS = 5;       // coach, keeping, defence, midfield, forward coach
constexpr int TRAINING_COACH_SLOTS = 5;

struct TeamTrainingRow {
  int16_t player;                      // -1 an empty row
  int16_t percent[TRAINING_PERCENTS];  // sum 100
  int16_t rest;                        // 0-100
};

// Empties the 32 rows (the front end does it when it starts).
void ClearTeamTrainingRows();
const TeamTrainingRow& TeamTrainingRowAt(int index);
// The player's row, or -1.
int TeamTrainingRow_Find(int16_t player);

// ---- the sum-keeping drag ----
//
// A group of `count` sliders (values 0-100, each locked when its lock byte is
// nonzero). Raising the dragged slider by one point takes the point from the
// next slider in rotation that is neither locked, nor the dragged one, nor
// empty; lowering gives it to the next one that is neither locked, nor the
// dragged one, nor full. The rotation cursor is advanced before each test and
// wraps after the group's last slider; it is kept between moves. Each step
// answers whether a point moved, so the group's sum never changes.
bool TrainingRow_Raise(int16_t* values, const uint8_t* locked, int count, int dragged, int16_t* cursor);
bool TrainingRow_Lower(int16_t* values, const uint8_t* locked, int count, int dragged, int16_t* cursor);
// Moves the dragged slider point by point toward the target (0-100) and
// stops at the target or at the first step that moves nothing. Answers the
// points moved.
int TrainingRow_DragSlider(int16_t* values, const uint8_t* locked, int count, int dragged, int target,
                           int16_t* cursor);
// The value 0-100 a pointer at x gives a bar starting at barX, width long.
int16_t SliderValueAt(int x, int barX, int width);

// ---- page 1: the rows ----

// The rest value a click at pointer x sets on the rest bar (x 400-600).
int16_t TrainingRest_FromPointer(int x);

// One visible player row; a blank row has player -1.
struct TrainingRowsLine {
  int16_t player;
  int16_t name;      // text number, -1 none
  int16_t icon;      // his position badge (89-92), 2 blank
  int16_t colour;    // text colour: 1 the player edited, 7 one with a row, else 0
};

struct TrainingCoachPost {
  int16_t label;      // text number 411-415
  int16_t level;      // 0-10
  int16_t contract;   // months
  int16_t colour;     // the contract's text colour: 4 for 1, 16 for 2, else 8
  int16_t slot[TRAINING_COACH_SLOTS];  // -1 when the post is empty
};

struct TrainingRowsView {
  int16_t club;       // the human club (-1 none)
  int16_t clubName;
  int16_t list[TEAM_TRAINING_ROWS];  // the squad in the screen's order, -1 past its end
  int16_t length;
  int16_t offset;     // the first visible row
  TrainingRowsLine lines[TRAINING_ROWS_VISIBLE];
  int16_t edited;     // the player whose values the bars show, -1 none
  int16_t values[TRAINING_PERCENTS];
  int16_t shown[TRAINING_PERCENTS];  // where the bars stand now (one point a frame toward the values)
  int16_t rest;
  uint8_t locked[TRAINING_PERCENTS];
  int16_t lockIcon[TRAINING_PERCENTS];  // 4 locked, 3 free
  int16_t cursor;     // the drag's rotation cursor
  TrainingCoachPost coaches[TRAINING_COACH_POSTS];
};
const TrainingRowsView& TrainingRows_View();

// The opening (event 1) and the refresh of every redraw.
void TrainingRows_Open();
void TrainingRows_Refresh();
// Edits a player: the values edited so far go into their player's row, the
// new player's are loaded (from his row, else 0, 0, 0, 0, 100 and rest 0).
int16_t TrainingRows_SelectPlayer(int16_t player);
int16_t TrainingRows_RowClick(int16_t row);
// The visible row's player page (returning to the Training Schedule).
int16_t TrainingRows_PlayerPage(int16_t row);
// The edited values into the edited player's row (his own, else the first
// empty one); answers whether they were stored.
bool TrainingRows_StoreEdited();
// Empties the edited player's row and zeroes the bars; nobody is edited
// afterwards.
int16_t TrainingRows_Clear();
int16_t TrainingRows_ToggleLock(int16_t k);
// The drag of bar k (0-4) to pointer x; answers whether a value changed.
bool TrainingRows_Drag(int16_t k, int x);
bool TrainingRows_SetRest(int x);
int16_t TrainingRows_Scroll(int16_t delta);
// A tab: the edited row is stored, then the screen is left for the option.
int16_t TrainingRows_Tab(int16_t option);
// One frame of the bars' motion; answers whether a bar moved.
bool TrainingRows_Step();

// ---- page 2: the sliders ----

constexpr int TRAINING_MAIN_SLIDERS = 4;
constexpr int TRAINING_SLIDER_GROUPS = 3;
constexpr int TRAINING_GROUP_SLIDERS = 3;
constexpr int TRAINING_BALANCE_SLIDER = 13;
constexpr int TRAINING_BALANCE_POSITIONS = 7;
extern const int16_t TrainingBalancePositions[TRAINING_BALANCE_POSITIONS];  // 0, 17, 34, 50, 67, 84, 100

// What each slider of a group shows of the whole: the group's shares (100 -
// value) of its main slider's share (100 - mainValue), the remainders
// carried so that the parts add up to the main share.
void GroupSliderShares(int16_t mainValue, const int16_t* values, int count, int16_t* shares);
// The balance value nearest to v of the seven positions.
int16_t BalanceSnap(int v);
// The lengths of the balance slider's two bars (one of them 0).
void BalanceFills(int16_t value, int* first, int* second);
// The three caption lines of a balance value; the one its position names
// carries the day count.
void BalanceCaptions(int16_t value, char lines[3][48]);

struct TrainingSlidersView {
  int16_t club;
  int16_t clubName;
  char label[TRAINING_BALANCE_SLIDER][40];   // "%s %d%%" of every slider but the balance
  int16_t labelColour[TRAINING_BALANCE_SLIDER];  // 4 locked, 3 free
  int16_t lockIcon[TRAINING_BALANCE_SLIDER];     // 4 locked, 3 free
  int16_t share[TRAINING_BALANCE_SLIDER];        // the per cent each label shows
  char caption[3][48];
  int16_t formation, style;  // text numbers of the current tactic, -1 none
  int16_t teamwork, corners, freeKicks, penalties;
  int16_t cursor;  // the page's own rotation cursor
};
const TrainingSlidersView& TrainingSliders_View();

// The opening: the stored values are loaded.
void TrainingSliders_Open();
void TrainingSliders_Refresh();
// The drag of slider 0-12 to pointer x; answers whether a value changed.
bool TrainingSliders_Drag(int16_t slider, int x);
// The balance from pointer x over its upper (bar 0) or lower bar (bar 1).
bool TrainingSliders_DragBalance(int16_t bar, int x);
int16_t TrainingSliders_ToggleLock(int16_t slider);
int16_t TrainingSliders_Tab(int16_t option);
// The page's leave: the values are stored.
void TrainingSliders_Leave();

// Both pages as at program start (a registered reset).
void TrainingPages_Reset();
