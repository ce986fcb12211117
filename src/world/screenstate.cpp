/*
 * Defines the front end's saved screen globals and their codecs. Pack and unpack copy the
 * manager's name and the team selection to and from file bytes, forcing the name's last byte to
 * zero and replacing any out-of-range selection value with its first choice. ScreenState_Reset
 * zeroes every table and restores the selection defaults; it runs at each world reset and once
 * during static initialization.
 */
#include "world/screenstate.h"

#include <cstring>

#include "engine/bytes.h"
#include "engine/reset.h"

int16_t FirstManagerScreenWord;
uint8_t MatchViewByte;
int16_t MenuOptionWord;
int16_t MenuStateWord;
int16_t InGameWords[IN_GAME_WORDS];
char ManagerNameSaved[MANAGER_NAME_SIZE];
char ManagerNameWorking[MANAGER_NAME_SIZE];
TeamSelectionState TeamSelection;

void ManagerName_Pack(uint8_t* out) {
  std::memcpy(out, ManagerNameSaved, MANAGER_NAME_SIZE);
  // The name stays zero-ended in the file even if all 21 bytes of the saved copy were written.
  out[MANAGER_NAME_SIZE - 1] = 0;
}

void ManagerName_Unpack(const uint8_t* in) {
  std::memcpy(ManagerNameSaved, in, MANAGER_NAME_SIZE);
  ManagerNameSaved[MANAGER_NAME_SIZE - 1] = '\0';
}

void TeamSelection_Reset() {
  for (int c = 0; c < TEAM_SELECTION_COLUMNS; ++c) TeamSelection.columnSkill[c] = TEAM_SELECTION_FIRST_COLUMNS[c];
  TeamSelection.figure = 0;
  TeamSelection.groupByType = 0;
}

void TeamSelection_Pack(uint8_t* out) {
  for (int c = 0; c < TEAM_SELECTION_COLUMNS; ++c) StoreI16(out + 2 * c, TeamSelection.columnSkill[c]);
  StoreI16(out + 18, TeamSelection.figure);
  StoreI16(out + 20, TeamSelection.groupByType);
}

void TeamSelection_Unpack(const uint8_t* in) {
  for (int c = 0; c < TEAM_SELECTION_COLUMNS; ++c) {
    const int16_t skill = LoadI16(in + 2 * c);
    // A skill outside 0-17, such as 18 or -1, falls back to that column's default, so column 0
    // would read 2.
    TeamSelection.columnSkill[c] =
        skill >= 0 && skill < TEAM_SELECTION_SKILLS ? skill : TEAM_SELECTION_FIRST_COLUMNS[c];
  }
  const int16_t figure = LoadI16(in + 18);
  TeamSelection.figure = figure >= 0 && figure < TEAM_SELECTION_FIGURES ? figure : int16_t{0};
  TeamSelection.groupByType = LoadI16(in + 20) == 1 ? 1 : 0;
}

void ScreenState_Reset() {
  FirstManagerScreenWord = 0;
  MatchViewByte = 0;
  MenuOptionWord = 0;
  MenuStateWord = 0;
  for (int16_t& word : InGameWords) word = 0;
  std::memset(ManagerNameSaved, 0, sizeof ManagerNameSaved);
  std::memset(ManagerNameWorking, 0, sizeof ManagerNameWorking);
  TeamSelection_Reset();
}
REGISTER_RESET(RESET_WORLD, ScreenState_Reset);
// As a new program has them.
[[maybe_unused]] static const int gScreenStateStart = (ScreenState_Reset(), 0);
