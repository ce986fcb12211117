// The player rankings of the league.
//
// - Hotshots (option 34) and the Average Performance List (option 76): one
//   screen, the ranking kind taken from the option it was opened with. The
//   best fifteen of each division of the game country by season goals
//   (goalkeepers left out) or by average performance (regular players only),
//   one division shown at a time, picked from a list of the divisions. A
//   player's row opens his page and comes back here.
// - Club Hotshots (option 37): the top scorers of the screen's club
//   (MenuClub) this season and in the seven seasons before it, from the
//   club's season history.
// - The teams of the season (option 58): the eleven best (or worst, or
//   youngest, ...) players of the season on a 1-4-4-2 plan; "All Stars" and
//   "Pants People" are picked per division.
//
// The file is named for Hotshots; the Average Performance List, Club Hotshots
// and the teams of the season share it.
#pragma once

#include <cstdint>

#include "menus/system/menu_interpreter.h"

extern const MenuItem HotshotsMenu[];
extern const MenuItem ClubHotshotsMenu[];
extern const MenuItem TeamOfSeasonMenu[];

// ---- Hotshots / Average Performance List ----

constexpr int HOTSHOT_DIVISIONS = 6;
constexpr int HOTSHOT_PLACES = 15;
constexpr int16_t HOTSHOT_BY_GOALS = 34, HOTSHOT_BY_PERFORMANCE = 76;

// One row; a blank row: player -1, icon 2, name -1, detail "".
struct HotshotRow {
  int16_t player;
  int16_t icon;       // 89-92 by the position type
  int16_t name;       // text number
  char detail[96];    // "(club)  value"
  int16_t highlight;  // 1 when the player's club has a human manager
};

struct HotshotsView {
  int16_t kind;      // HOTSHOT_BY_GOALS or HOTSHOT_BY_PERFORMANCE
  int16_t title;     // "Hotshots" or "Average Performance List"
  int16_t division;  // the division shown, 0-5
  int16_t divisionName;
  // Per division the ranked players, best first, -1 empty.
  int16_t table[HOTSHOT_DIVISIONS][HOTSHOT_PLACES];
  HotshotRow rows[HOTSHOT_PLACES];
};
const HotshotsView& Hotshots_View();

int16_t Hotshots_Handler(const MenuItem* header);
// The ranking of a kind into the table (the entry's step; tests call it).
void Hotshots_Rank(int16_t kind);
// A row of the division list: the division shown (0 up to the country's
// last division). Answers 2.
int16_t Hotshots_ChooseDivision(int16_t division);
// A click on row 0-14: a filled row opens the player's page (option 4),
// which comes back to this option; a blank row answers 1.
int16_t Hotshots_ClickRow(int row);
int16_t Hotshots_Exit(MenuHotspot* spot);
// The division list (rebuilt every redraw, the shown division ticked).
PopupRow* Hotshots_DivisionList();

// ---- Club Hotshots ----

constexpr int CLUB_HOTSHOT_COLUMNS = 8;  // this season and the seven before it
constexpr int CLUB_HOTSHOT_ROWS = 5;

// A cell; blank: player -1, name -1, goals BLANK_S16.
struct ClubHotshotCell {
  int16_t player;
  int16_t name;
  int16_t goals;
};

struct ClubHotshotsView {
  int16_t club;
  int16_t season;       // the career's season count
  int16_t scorerCount;  // this season's scorers of the squad
  int16_t scorers[32];  // most goals first, -1 past the count
  bool shown[CLUB_HOTSHOT_COLUMNS];
  char label[CLUB_HOTSHOT_COLUMNS][16];  // "1999/00", "" when not shown
  ClubHotshotCell cells[CLUB_HOTSHOT_COLUMNS][CLUB_HOTSHOT_ROWS];
};
const ClubHotshotsView& ClubHotshots_View();

int16_t ClubHotshots_Handler(const MenuItem* header);
// The screen's contents for a club (the entry's steps; tests call it).
void ClubHotshots_Build(int16_t club);
// The label of the season `back` seasons before the current season `season`:
// "%d/%02d" of its first year and the last two digits of its second.
void ClubHotshots_SeasonLabel(int16_t season, int back, char* out, int size);
int16_t ClubHotshots_Exit(MenuHotspot* spot);

// ---- the teams of the season ----

constexpr int16_t TEAM_KIND_ALL_STARS = 0, TEAM_KIND_BAD_BOYS = 1, TEAM_KIND_PANTS_PEOPLE = 2,
                  TEAM_KIND_YOUNG_ONES = 3, TEAM_KIND_DADS_ARMY = 4;
constexpr int TEAM_OF_SEASON_PLACES = 11;
// A team is shown from the 15th day after the season's start day up to the
// 6th day after its end.
constexpr int TEAM_OF_SEASON_START_DAYS = 14, TEAM_OF_SEASON_END_DAYS = 7;

struct TeamOfSeasonView {
  int16_t kind;       // 0-4
  int16_t division;   // for "All Stars" and "Pants People"
  bool available;
  int16_t titleDivision;  // the division's short name, -1 for the other kinds
  int16_t titleKind;      // 888-892
  int16_t notAvailable;   // "Not Available", -1 when a team is shown
  // Place 0 the goalkeeper, 1-4 defenders, 5-8 midfielders, 9-10 forwards;
  // -1 (name -1, club -1, badge 2) in an empty place.
  int16_t player[TEAM_OF_SEASON_PLACES];
  int16_t badge[TEAM_OF_SEASON_PLACES];     // the club's crest icon (database club + 105)
  int16_t name[TEAM_OF_SEASON_PLACES];      // text numbers
  int16_t clubName[TEAM_OF_SEASON_PLACES];
};
const TeamOfSeasonView& TeamOfSeason_View();

int16_t TeamOfSeason_Handler(const MenuItem* header);
// Whether a team is shown on this day (the season's start and end days).
bool TeamOfSeason_Available(int16_t today);
// A kind (and for "All Stars" and "Pants People" a division) chosen.
// Answers 2.
int16_t TeamOfSeason_Choose(int16_t kind, int16_t division);
int16_t TeamOfSeason_Exit(MenuHotspot* spot);
PopupRow* TeamOfSeason_DivisionList(int16_t kind);  // kind 0 or 2

// All three screens as at start.
void Hotshots_Reset();
