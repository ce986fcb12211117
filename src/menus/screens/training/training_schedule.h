// The Training Schedule screen: the human club's weekly training. Every squad
// player has a row with his seven days (Monday to Friday and the two extra
// training days), a pop-up of the four named group plans to copy from, a
// marker of the plan his week matches and a bar of his progress (or of his
// retraining). Four painting tools and the seven buttons of the "Custom"
// plan edit the days; the "Retraining" list arms a retraining that a click
// on a player's name then orders (after a question). The tabs lead to Team
// Training and switch the name click over to Individual Training; the
// "Improvement" head leads to the skill improvement screen.
//
// The schedules live in the training buffer (clubsim/training.h), which the
// daily training step reads.
#pragma once

#include <cstdint>

#include "clubsim/training.h"
#include "menus/system/menu_interpreter.h"

extern const MenuItem TrainingScheduleMenu[];

constexpr int SCHEDULE_ROWS = 10;      // visible player rows
constexpr int SCHEDULE_LIST = TRAINING_SLOTS;
constexpr int SCHEDULE_TOOLS = 4;      // Skill, Team, Rest, Fitness
constexpr int SCHEDULE_PLAN_ROWS = 4;  // the named plans of the plan pop-up
constexpr int SCHEDULE_RETRAIN_ROWS = 4;
constexpr int16_t SCHEDULE_NO_CHOICE = -1;
constexpr int16_t SCHEDULE_BLANK_ICON = 2;  // the empty picture

// The index in the screen's list of the player whose name was clicked with
// individual training on: the Individual Training screen reads it.
extern int16_t TrainingScheduleListIndex;

// One visible row. A blank row: player -1, name and side -1, icons
// SCHEDULE_BLANK_ICON, shirt and marker number BLANK_S16, no bar.
struct ScheduleRow {
  int16_t player;
  int16_t slot;          // his training-buffer slot, -1 for a blank row
  int16_t name;          // text number
  int16_t positionIcon;  // 89-92
  int16_t statusIcon;
  int16_t shirt;
  int16_t side;          // 36 "L", 37 "R", 38 "L/R", -1
  int16_t dayImage[TRAINING_DAYS];
  int16_t markerImage;   // 1382 for plans 4-17
  int16_t markerNumber;
  int16_t barText;       // 1093 "Retraining" while he retrains, else -1
  int16_t barLength;     // for the 150-unit bar; 0 draws none
  uint16_t barColour;
};

struct ScheduleView {
  int16_t clubName;
  int16_t toolImage[SCHEDULE_TOOLS];  // the current code's tool shows its image + 4
  int16_t planDayImage[TRAINING_DAYS];  // group plan 0 ("Custom")
  int32_t planSum[TRAINING_GROUP_PLANS];
  int16_t retrainLabelColour;      // 1 while a retraining is armed
  int16_t individualLabelColour;   // 1 while individual training is on
  ScheduleRow rows[SCHEDULE_ROWS];
};

// ---- the screen's steps (the handlers call these; tests too) ----

int16_t TrainingSchedule_Handler(const MenuItem* header);
void TrainingSchedule_Open();
void TrainingSchedule_Refresh();

// The picture of a day code (other codes: the empty picture); days 5 and 6
// show the extra-training pictures (+ 4).
int16_t Schedule_DayImage(int16_t code, int day);
// A day painted with the current code: Rest when it holds it already.
void Schedule_PaintDay(int16_t* day);
void Schedule_SetTool(int16_t code);
// A day button of the "Custom" plan, or a day cell of a visible row (blank
// rows take no paint). Answer 2.
int16_t Schedule_PaintPlanDay(int16_t day);
int16_t Schedule_PaintRowDay(int16_t row, int16_t day);

// The plan pop-up of a visible row: its rows ticked by the sums; a choice
// (0-3) copies that plan into the row's player's schedule. A blank row's
// list keeps the ticks last prepared and its choice changes nothing.
void Schedule_PreparePlanList(int16_t row);
int16_t Schedule_ChoosePlan(int16_t row, int16_t plan);
PopupRow* Schedule_PlanList(int16_t row);

// The "Retraining" pop-up: the armed target ticked; choosing the armed one
// disarms it.
void Schedule_PrepareRetrainList();
int16_t Schedule_ChooseRetrain(int16_t choice);
PopupRow* Schedule_RetrainList();

// A click on a visible row's name (see the Part's steps: Individual
// Training, the player page, or the retraining order).
int16_t Schedule_RowClick(int16_t row);
int16_t Schedule_ToggleIndividual();
int16_t Schedule_TeamTraining();
int16_t Schedule_Improvement();
int16_t Schedule_Back();
// Scrolls by ten rows (delta > 0 down).
int16_t Schedule_Scroll(int16_t delta);
// The exit function: every schedule and group plan sorted.
void Schedule_Leave();

// The bar's length for a box w wide: the training change since the player
// came into the buffer (w per 150, at most w, none when it fell), or the
// part of his retraining done.
int Schedule_BarLength(int16_t slot, int w);
uint16_t Schedule_BarColour(int16_t slot);
// Draws a visible row's bar in the box.
void Schedule_DrawProgressBar(int16_t row, int x, int y, int w, int h);

// ---- what tests look at ----

const ScheduleView& Schedule_View();
int16_t Schedule_ListAt(int index);
int16_t Schedule_Length();
int16_t Schedule_Offset();
int16_t Schedule_PaintCode();
int16_t Schedule_RetrainChoice();

void TrainingSchedule_Reset();
