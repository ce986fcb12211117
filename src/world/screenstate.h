// What the front end's screens keep with the saved game, and the words a
// load sets for them. Each table has its own codec, field by field and
// little-endian, that the saved game (savegame.h) calls:
//   48  FirstManagerScreenWord, int16
//   66  the manager's name string, 21 bytes zero-ended (ManagerNameSaved)
//   87  the team selection screens' state, 11 int16 (TeamSelection)
//   88  MatchViewByte, one byte
//   89  MenuOptionWord, int16
// and not saved: MenuStateWord (a load sets it to 1), the two in-game words
// of the season state (a load clears them) and the working copy of the name
// the screens show (a load fills it from the saved one).
#pragma once

#include <cstdint>

// Block 48: a word of the first manager screen.
extern int16_t FirstManagerScreenWord;
// Block 88: the match-view byte of the result screens.
extern uint8_t MatchViewByte;
// Block 89: a menu option word.
extern int16_t MenuOptionWord;
// Set to 1 by a load.
extern int16_t MenuStateWord;
// Two in-game words of the season state; a load clears them.
constexpr int IN_GAME_WORDS = 2;
extern int16_t InGameWords[IN_GAME_WORDS];

// Block 66: the manager's name as the club screens keep it (zero-ended), and
// the working copy the screens show, which a load fills from it.
constexpr int MANAGER_NAME_SIZE = 21;
extern char ManagerNameSaved[MANAGER_NAME_SIZE];
extern char ManagerNameWorking[MANAGER_NAME_SIZE];
// The saved name as the file keeps it: its 21 bytes, the last always 0.
void ManagerName_Pack(uint8_t* out);
void ManagerName_Unpack(const uint8_t* in);

// Block 87: what the team selection screens (the Statistics screen) keep
// between visits: the skill shown in each of the nine columns, the figure
// column chosen and whether the list is grouped by position type.
constexpr int TEAM_SELECTION_COLUMNS = 9;
constexpr int TEAM_SELECTION_SKILLS = 18;   // a column's skill, 0-17
constexpr int TEAM_SELECTION_FIGURES = 10;  // the figure, 0-9
constexpr int32_t TEAM_SELECTION_SIZE = 22;
constexpr int16_t TEAM_SELECTION_FIRST_COLUMNS[TEAM_SELECTION_COLUMNS] = {2, 3, 0, 1, 9, 10, 6, 4, 17};
struct TeamSelectionState {
  int16_t columnSkill[TEAM_SELECTION_COLUMNS];
  int16_t figure;
  int16_t groupByType;  // 0 or 1
};
extern TeamSelectionState TeamSelection;
// The screens' first choice: the first columns, figure 0, not grouped.
void TeamSelection_Reset();
// Nine column skills, the figure, the grouping, int16 each. A value read
// that the screen cannot show is taken as its first choice.
void TeamSelection_Pack(uint8_t* out);
void TeamSelection_Unpack(const uint8_t* in);

// Every table as at program start.
void ScreenState_Reset();
