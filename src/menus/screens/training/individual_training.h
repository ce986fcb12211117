// The Individual Training screen: one player of the human club (MenuPlayer)
// with his age, fitness, morale and best skills, a small pitch marking where
// he can play, and three sliders that split his position group's individual
// training between three areas (always 100 % together). Each position group
// (0-3) keeps one three-byte share record, read when the screen opens and
// written back when it is left; a record that does not add up to 100 shows
// 40/30/30. The records live for the program's run and are not saved.
#pragma once

#include <cstdint>

#include "menus/system/menu_interpreter.h"

extern const MenuItem IndividualTrainingMenu[];

constexpr int INDIV_AREAS = 3;
constexpr int INDIV_GROUPS = 4;        // position types 0-3
constexpr int INDIV_STRENGTHS = 5;
constexpr int INDIV_SKILLS = 18;       // skill text numbers 41-58
constexpr int INDIV_SPOTS = 30;        // six lines of five places
constexpr int16_t INDIV_STRENGTH_ABOVE = 80;

// The strengths' grades.
constexpr int16_t INDIV_GRADE_EXCELLENT = 1589;  // 96 and up
constexpr int16_t INDIV_GRADE_GREAT = 1587;      // 91-95
constexpr int16_t INDIV_GRADE_GOOD = 1588;       // 81-90

struct IndividualTrainingView {
  int16_t player;                // -1 none
  int16_t type;                  // position type 0-3, -1 when the player has no training group
  char line[96];                 // "name side position"
  const char* linePtr;
  int16_t age, fitness, morale;  // BLANK_S16 without a player
  int16_t areaName[INDIV_AREAS]; // text numbers, -1 without a group
  int16_t share[INDIV_AREAS];    // percent, BLANK_S16 without a group
  char shareText[INDIV_AREAS][8];  // "%d%%", empty without a group
  const char* sharePtr[INDIV_AREAS];
  int16_t strengths;             // how many of the five are shown
  int16_t strengthSkill[INDIV_STRENGTHS];  // skill text number, -1 none
  int16_t strengthValue[INDIV_STRENGTHS];
  int16_t strengthGrade[INDIV_STRENGTHS];  // text number, -1 none
  uint8_t marks[INDIV_SPOTS];    // place-major: flag 6 x place + line is spot 5 x line + place
  int16_t spotIcon[INDIV_SPOTS]; // by spot: its icon when marked, the blank icon 2 when not
};

// The grade of a strength's value (-1 for 80 and below).
int16_t IndividualTraining_Grade(int16_t value);
// The value a pointer x gives a slider: 0 left of the bar, 100 right of it.
int16_t IndividualTraining_SliderValue(int x);
// The slider (0-2) a pointer y chooses, -1 outside the three bands.
int16_t IndividualTraining_SliderAt(int y);
// The marks of a position code and side (place-major flags, as in the view).
void IndividualTraining_SpotsFor(int16_t position, int16_t side, uint8_t marks[INDIV_SPOTS]);
// Where spot s (0-29) is drawn, in menu units.
void IndividualTraining_SpotPosition(int spot, int* x, int* y);

// ---- the screen's steps (the handlers call these; tests too) ----

// The opening: the player, his group's shares, the strengths and the map.
void IndividualTraining_Open();
// The pointer at x, y during a drag: answers whether a share changed.
bool IndividualTraining_Drag(int x, int y);
// Leaving (the end item's leave function): the shares back into the record.
void IndividualTraining_Leave();
// The done spot: back to the Training Schedule.
int16_t IndividualTraining_Done();

const IndividualTrainingView& IndividualTraining_View();
// The stored share record of a position group (null outside 0-3).
uint8_t* IndividualTraining_Record(int16_t type);

void IndividualTraining_Reset();
