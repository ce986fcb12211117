// Two screens read straight from the fixture list.
//
// - The fixture sheets (option 32): three of the screen's club's (MenuClub)
//   matches played so far side by side, the latest three on entry: for each
//   the opponent, the score from the club's side, the date, the crowd, home
//   or away and the competition, and the club's sixteen players of that
//   match with their goals, match marks and cards. Two arrows step one match
//   back and forward.
// - The Champions League groups (option 48): one group's table, worked out
//   from its played matches, and its twelve matches; two arrows step through
//   the eight groups, a club's name opens its squad.
//
// The file is named for the fixture sheets; the Champions League groups share
// it.
#pragma once

#include <cstdint>

#include "menus/system/menu_interpreter.h"

extern const MenuItem FixtureSheetsMenu[];
extern const MenuItem ChampionsGroupsMenu[];

// ---- the fixture sheets ----

constexpr int FIXTURE_SHEETS = 3;
constexpr int FIXTURE_SHEET_ROWS = 16;
constexpr int16_t SHEET_BOOKED_ICON = 1209, SHEET_SENT_OFF_ICON = 1208, SHEET_STAR_ICON = 1248;

// One player of a sheet; empty: player -1, name -1, numbers BLANK_S16,
// flags off.
struct FixtureSheetEntry {
  int16_t player;
  int16_t number;  // 1-16
  int16_t name;    // text number
  int16_t goals;   // BLANK_S16 unless he scored
  int16_t mark;    // BLANK_S16 unless marked
  bool booked, sentOff, starMan;
};

struct FixtureSheet {
  int16_t fixture;  // -1: no sheet
  int16_t opponent;
  int16_t competition;
  bool away;
  int32_t attendance;
  int16_t ownGoals, otherGoals;  // BLANK_S16 when the score is missing
  int16_t opponentName;          // text number
  int16_t venue;                 // "H" or "A"
  char score[16];                // "2 - 1"
  char date[16];                 // "dd/mm"
  char crowd[24];                // the attendance in thousands groups
  char competitionName[128];     // the name, and its round texts "%s %s"
  FixtureSheetEntry entries[FIXTURE_SHEET_ROWS];
};

struct FixtureSheetsView {
  int16_t club;
  int16_t clubName;  // text number
  int16_t played;    // the club's matches before today
  int16_t first;     // the first match shown (0-based among them)
  int16_t count;     // sheets filled, 0-3
  FixtureSheet sheets[FIXTURE_SHEETS];
};
const FixtureSheetsView& FixtureSheets_View();

int16_t FixtureSheets_Handler(const MenuItem* header);
// The entry for a club: the matches it has played, the latest three shown.
void FixtureSheets_Open(int16_t club);
// Every redraw: the sheets from the first shown match on.
void FixtureSheets_Fill();
// One match back (while the first shown is above 0) or forward (while it is
// below played - 3): 2 when it moved, else 1.
int16_t FixtureSheets_Back(MenuHotspot* spot);
int16_t FixtureSheets_Forward(MenuHotspot* spot);
int16_t FixtureSheets_Exit(MenuHotspot* spot);

// ---- the Champions League groups ----

constexpr int CHAMPIONS_GROUPS = 8;
constexpr int CHAMPIONS_GROUP_CLUBS = 4;
constexpr int CHAMPIONS_GROUP_MATCHES = 12;
constexpr int16_t CHAMPIONS_GROUP_COMP = 101;  // the competition code of the group round

// A table row; empty: club -1, name -1, numbers BLANK_S16.
struct GroupStanding {
  int16_t club;
  int16_t name;
  int16_t played, won, drawn, lost, goalsFor, goalsAgainst, points;
};

// A match row; empty: fixture -1, clubs and names -1, goals BLANK_S16,
// separator -1, texts "".
struct GroupMatchRow {
  int16_t fixture;
  int16_t home, away;
  int16_t homeGoals, awayGoals;
  int16_t separator;  // "-" when played, "Vs" before
  char homeName[64];  // "Name (ENG)"
  char awayName[64];
};

struct ChampionsGroupsView {
  int16_t group;  // 0-7
  bool noFixtures;
  int16_t groupName;      // text number, -1 while there are no groups
  int16_t noFixturesText; // "No Fixtures", -1 when the groups are drawn
  GroupStanding table[CHAMPIONS_GROUP_CLUBS];
  int16_t matchCount;
  GroupMatchRow matches[CHAMPIONS_GROUP_MATCHES];
};
const ChampionsGroupsView& ChampionsGroups_View();

int16_t ChampionsGroups_Handler(const MenuItem* header);
// Every redraw: the group's table and matches as of today.
void ChampionsGroups_Fill();
// The group before (not below 0) or after (not above 7): 2 when it moved,
// else 1.
int16_t ChampionsGroups_Previous(MenuHotspot* spot);
int16_t ChampionsGroups_Next(MenuHotspot* spot);
// A click on table row 0-3: that club's squad (option 2); a blank row
// answers 1.
int16_t ChampionsGroups_ClickStanding(int row);
// A click on match row 0-11, its home (side 0) or away (side 1) half.
int16_t ChampionsGroups_ClickMatch(int row, int side);
int16_t ChampionsGroups_Exit(MenuHotspot* spot);

// Both screens as at start.
void FixtureSheets_Reset();
