// Today's Fixtures and Classified Results: the day's fixtures of the game
// country, one group at a time (a division, a cup or the friendlies), before
// the matches (Today's Fixtures, opened by "Go To Game" on the way into the
// day) and after them (Classified Results, opened by the day loop when the
// day had results). One module serves both tables; the shared page flag
// TodaysFixturesFromMenu (menus/system/front_end_controller.h) tells the handler which one runs:
// 1 Today's Fixtures, 0 Classified Results.
//
// A fixture's group comes from its competition code: codes 0-3 the division
// of its home club, 117 the friendlies (division group 7), 4 the super cup
// (cup group 7), a cup code the cup group of GNW_GetCupIndex; code 118 and
// codes outside the cups belong to no group and are not shown. The groups a
// country's screen offers, and their order, are one of eight layouts.
//
// The screen shows sixteen rows at a time, in the order of the home clubs'
// names (a Champions League group round: in group order, each row with its
// group's name), the human club's fixture on the first page shown. Classified
// Results marks a shoot-out winner with "*" (and a footnote); a second leg of
// a two-legged round shows a fourth column: the first leg's score on Today's
// Fixtures, the aggregate on Classified Results.
//
// The file is named for Today's Fixtures; Classified Results shares it.
#pragma once

#include <cstdint>

#include "menus/system/menu_interpreter.h"

extern const MenuItem TodaysFixturesMenu[];
extern const MenuItem ClassifiedResultsMenu[];

constexpr int RESULT_LAYOUTS = 8;
constexpr int RESULT_GROUPS = 15;           // entries per layout
constexpr int RESULT_ROWS = 16;             // rows on one page
constexpr int RESULT_MAX_FIXTURES = 125;    // the most one group lists
constexpr int8_t RESULT_FRIENDLIES = 7;     // the division index of the friendlies group
constexpr int8_t RESULT_SUPER_CUP = 7;      // the cup index of competition code 4
constexpr int8_t RESULT_SPECIAL = 6;        // the division index of code 118 (no layout holds it)

// The exit region, bottom right (menu units).
constexpr int RESULTS_EXIT_X = 570, RESULTS_EXIT_Y = 436, RESULTS_EXIT_W = 40, RESULTS_EXIT_H = 40;
// The page regions, bottom left: up at y 436, down at y 456.
constexpr int RESULTS_PAGE_X = 30, RESULTS_PAGE_UP_Y = 436, RESULTS_PAGE_DOWN_Y = 456, RESULTS_PAGE_W = 24,
              RESULTS_PAGE_H = 18;
// The group heading that opens the group list.
constexpr int RESULTS_HEADING_X = 24, RESULTS_HEADING_Y = 68, RESULTS_HEADING_W = 400, RESULTS_HEADING_H = 24;

// One entry of a layout: the division index (-1 none) and the cup index (-1
// none) are fixed; the number of today's fixtures and the group's first
// shown row are rewritten on every visit. Both indices -1 end the used part.
struct ResultGroupEntry {
  int8_t division;
  int8_t cup;
  uint8_t count;
  uint8_t firstRow;
};

// The layouts as the screen has them now (the counts of the last visit).
const ResultGroupEntry& Results_GroupEntry(int layout, int group);
// The layout of a game country: 1 -> 1, 6 -> 2, 2 -> 3, 3 -> 4, 5 -> 5,
// 7 -> 6, 0 and 4 -> 0, above 7 -> 7.
int16_t Results_LayoutOfCountry(int16_t country);
// The used groups of a layout (up to the first entry with both indices -1).
int16_t Results_UsedGroups(int16_t layout);
// The division and cup key of a fixture: (division, -1), (-1, cup) or (-1, -1)
// for a fixture of no group.
void Results_FixtureKey(int16_t fixture, int16_t* division, int16_t* cup);
// The group of the layout that takes the fixture (the first whose division
// or cup index matches), -1 none.
int16_t Results_GroupOfFixture(int16_t layout, int16_t fixture);

// The club whose division a league-stage fixture of the human club is
// looked for under (the office's shown club; for now the human manager's
// club: repoint this one function to the office's variable).
int16_t Results_ShownClub();

// ---- the screen ----

// One row; a blank row: fixture -1, texts -1, numbers BLANK_S16.
struct ResultRow {
  int16_t fixture;
  int16_t homeName, awayName;       // text numbers
  int16_t homeColour, awayColour;   // text colours: 8 for a human-run club, else 0
  int16_t homeGoals, awayGoals;     // Classified Results only
  int16_t separator;                // 125 "-" (a result), 152 "Vs" (Today's Fixtures)
  int16_t homeMark, awayMark;       // "*" for the shoot-out winner, -1 none
  int16_t legFor, legAgainst;       // the two-leg column from the home club's side
  int16_t legSeparator;             // 125 "-" when the column has a score
  int16_t groupName;                // the Champions League group (group mode), -1 none
};

struct ResultsView {
  int16_t page;           // 1 Today's Fixtures, 0 Classified Results
  int16_t layout;
  int16_t groups;         // used groups of the layout
  int16_t current;        // the group shown
  int16_t humanGroup;     // the group of the human club's fixture
  int16_t humanFixture;   // the human club's fixture today, -1 none
  int16_t first;          // first shown row of the current group
  int16_t count;          // fixtures listed (at most 125)
  int16_t fixtures[RESULT_MAX_FIXTURES];  // in display order
  bool groupMode;         // a Champions League group round: rows by group
  bool twoLegColumn;
  bool penaltyNote;       // "*" "Won on penalties" at the foot
  bool pageIcon;          // 17 or more fixtures
  char heading[128];
  int16_t title;          // "Today's Fixtures" or "Classified Results"
  ResultRow rows[RESULT_ROWS];
};
const ResultsView& Results_View();

// The handler of both tables (the header's dates; the menu bar restricted to
// volume, display and help, as both pages are shown within the day's run).
int16_t Results_Handler(const MenuItem* header);
// The entry: layout, the human club's group, its fixture's page.
void Results_Open();
// Every redraw: counts, the current group's list, heading and rows.
void Results_Refresh();
// Group `group` of the layout becomes current when it has fixtures today
// (from its kept first row). Answers a redraw.
int16_t Results_ChooseGroup(int16_t group);
// Sixteen rows on or back: 2 when the page moved, 1 when nothing moved.
int16_t Results_PageDown();
int16_t Results_PageUp();
// The exit: Today's Fixtures leaves with MenuOption as it is (the day goes
// on), Classified Results sets MenuOption 3. Answers 6.
int16_t Results_Exit();
// The group list: one row per used group, the current one ticked, groups
// without a fixture today disabled, ended by POPUP_END. Built every redraw.
PopupRow* Results_GroupList();

// What the front end and the day loop call: the screen pushed and run with
// the page flag set (FrontEnd_RunScreen), nothing while a soak runs.
void RunTodaysFixtures();
void RunClassifiedResults();

// The screen as at program start (a registered reset).
void Results_Reset();
