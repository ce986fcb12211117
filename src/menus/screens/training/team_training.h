// The training module's second pair of screens.
//
// Team Training: the club's team drills, one row for each weekday Monday to
// Friday with three slots each, every slot one of four drill kinds (0
// teamwork, 1 free kicks, 2 corners, 3 penalties); the drill plan lives in
// the training buffer (clubsim/training.h), which the day's training reads.
// A tool button chooses a kind, a click on a slot writes the chosen kind into
// it. Beside the plan the screen shows the club's proficiency in each kind
// and how the squad's weekday schedules divide between team training,
// fitness and individual training.
//
// The player development chart: for the screen's player (MenuPlayer), how
// each of his eight ability stats has grown from its base value with his
// development, one small chart per stat.
//
// The file is named for Team Training; the player development chart shares it.
#pragma once

#include <cstdint>

#include "clubsim/training.h"
#include "menus/system/menu_interpreter.h"

extern const MenuItem TeamTrainingMenu[];
extern const MenuItem DevChartMenu[];

// ---- Team Training ----

// The tool image of drill kind k is DRILL_FIRST_IMAGE + k; the chosen kind's
// tool shows its image + DRILL_CHOSEN_OFFSET. A slot holding no kind shows
// DRILL_EMPTY_IMAGE.
constexpr int16_t DRILL_FIRST_IMAGE = 1339;
constexpr int16_t DRILL_CHOSEN_OFFSET = 4;
constexpr int16_t DRILL_EMPTY_IMAGE = 2;
constexpr int TEAM_TRAINING_TOOLS = 4;
// The kinds of the tool buttons, top to bottom.
constexpr int16_t TeamTrainingToolKind[TEAM_TRAINING_TOOLS] = {0, 1, 3, 2};

// The proficiency bars: a club value 0-60 fills up to this many pixels.
constexpr int16_t PROFICIENCY_BAR_LENGTH = 358;
constexpr int16_t PROFICIENCY_TOP = 60;
// The weekday split's bars.
constexpr int16_t SPLIT_BAR_LENGTH = 240;

// How the squad's weekday schedules (days 0-4 of every player in the
// training buffer) divide: Team days, Fitness days, the rest (Skill and
// Rest) as individual training. The last bar and value take the remainder;
// with nobody in the buffer all three are 0.
enum : int { SPLIT_TEAM = 0, SPLIT_FITNESS = 1, SPLIT_INDIVIDUAL = 2, SPLIT_BARS = 3 };
struct TeamTrainingSplit {
  int32_t days;      // all weekdays counted
  int32_t team;      // of which Team days
  int32_t fitness;   // of which Fitness days
  int16_t length[SPLIT_BARS];   // bar lengths in pixels, 0-240
  int16_t percent[SPLIT_BARS];
};
TeamTrainingSplit TeamTraining_Split(const TrainingBufferRecord& buffer);

// A proficiency bar's length: (value x 100 / 60) x 358 / 100.
int16_t TeamTraining_ProficiencyLength(int16_t value);

// The proficiency rows, top to bottom: Teamwork, Freekick, Penalties,
// Corners (the kinds of the tool buttons beside them).
constexpr int TEAM_TRAINING_PROFICIENCIES = 4;

struct TeamTrainingView {
  int16_t clubName;                                  // text number, -1 none
  int16_t chosenKind;                                // 0-3
  int16_t slotImage[DRILL_DAYS][DRILLS_PER_DAY];
  int16_t toolImage[TEAM_TRAINING_TOOLS];            // in button order
  int16_t dayLabel[DRILL_DAYS];                      // "Monday" to "Friday"
  int16_t proficiencyLabel[DRILL_DAYS];              // the fifth is -1 (blank)
  int16_t proficiency[TEAM_TRAINING_PROFICIENCIES];  // MenuClub's values 0-60
  int16_t proficiencyLength[TEAM_TRAINING_PROFICIENCIES];
  TeamTrainingSplit split;
};
const TeamTrainingView& TeamTraining_View();

// The screen's handler: the header on opening, the images and figures on
// every call.
int16_t TeamTraining_Handler(const MenuItem* header);
// A tool button: the chosen kind (0-3). Answers 2 (redraw).
int16_t TeamTraining_ChooseKind(int16_t kind);
// A slot (row 0-4, column 0-2): the chosen kind into the drill plan. Answers
// 2 (redraw); nothing changes outside the plan.
int16_t TeamTraining_SetSlot(int16_t row, int16_t column);
// "Training Schedule": answers 6 with MenuOption 23. Back: 6 with 3.
int16_t TeamTraining_ToSchedule();
int16_t TeamTraining_Back();
// The owner-draw parts: the plan's cell boxes (under the background mark)
// and the summary panel (every redraw).
void TeamTraining_DrawCells(int x, int y, int w, int h);
void TeamTraining_DrawSummary(int x, int y, int w, int h);

// ---- the development chart ----

constexpr int DEV_CHART_PANELS = 8;  // ability stats 0-7
constexpr int DEV_CHART_STEPS = 13;  // curve points at 0, 8, ..., 96 hundred-and-firsts

// One stat's chart: its axis origin, the growth curve and base value the
// stat is made of, the scale (the growth now, 1 when that is 0) and the
// curve's points in menu units.
struct DevChartPanel {
  int16_t caption;  // the stat's name, 41-48
  int16_t px, py;   // the axis origin
  int16_t curve;
  int16_t base;
  int16_t scale;
  int16_t top;      // base + scale: the value at the top of the vertical axis
  int16_t pointX[DEV_CHART_STEPS];
  int32_t pointY[DEV_CHART_STEPS];
};
struct DevChartView {
  int16_t player;  // -1 when MenuPlayer is no player of the world
  int16_t title;   // his name's text number, -1 none
  int16_t age;     // years
  int32_t xNow;    // (career appearances + training / 2) / 2
  DevChartPanel panels[DEV_CHART_PANELS];
};
// Works the chart out for a player (an index outside the world gives an
// empty chart: player -1, no panels' figures).
DevChartView DevChart_Compute(int16_t player);
const DevChartView& DevChart_View();

int16_t DevChart_Handler(const MenuItem* header);
void DevChart_Draw(int x, int y, int w, int h);
// Back to the player's page: answers 6 with MenuOption 4.
int16_t DevChart_Back();

// The screens as at program start: kind 0 chosen (a registered reset).
void TeamTrainingScreens_Reset();
