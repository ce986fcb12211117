// The match summary (option 62): the one-page report of the human club's last
// match: the score, who scored and when, missed penalties and sendings-off,
// shots, corners and fouls, possession, the man of the match and the crowd.
// "Show Stats" and "Show Graphs" lead on to the Match Facts screens; "Done"
// ends it (to the office, unless it was opened from a match day).
//
// It reads the last match's event summary (MatchGoalLog) and figures
// (MatchStatsSummary) and the fixture kept after the match (LastMatchFixture);
// without one (after a load) the club's last played fixture and the clubs'
// names.
#pragma once

#include <cstdint>

#include "menus/system/menu_interpreter.h"

extern const MenuItem MatchSummaryMenu[];

constexpr int SUMMARY_LINES = 32;         // the formatted lines both columns share
constexpr int SUMMARY_COLUMN_ROWS = 27;   // rows a column shows
constexpr int SUMMARY_ROW_HEIGHT = 14;
constexpr int SUMMARY_MAX_SCORERS = 16;   // per side
// A line holds a 16-character surname and every minute of a side's events.
constexpr int SUMMARY_LINE_SIZE = 320;
constexpr int16_t SUMMARY_ROW_EMPTY = 0, SUMMARY_ROW_EVENT = 1, SUMMARY_ROW_SENT_OFF = 4;

struct MatchSummaryView {
  int16_t fixture;  // -1 none
  char name[2][41];
  int16_t goals[2];  // BLANK_S16 when not played
  char title[128];
  char attendance[24];
  // The scorer columns: per side the rows (kind and line, -1 none) and the
  // column's height in menu units.
  int16_t rows[2];
  int16_t rowKind[2][SUMMARY_COLUMN_ROWS];
  int16_t rowLine[2][SUMMARY_COLUMN_ROWS];
  int16_t height[2];
  int16_t lineCount;
  char line[SUMMARY_LINES][SUMMARY_LINE_SIZE];
  // Shots on target, shots off target, corners, fouls: home and away.
  int16_t stat[4][2];
  char possession[2][8];
  char manOfMatch[96];  // "" when there is none
};
const MatchSummaryView& MatchSummary_View();
// The text of a row of a column ("" for an empty row).
const char* MatchSummary_RowText(int side, int row);

// Every call of the screen: everything from the last match's records.
void MatchSummary_Build();
int16_t MatchSummary_Handler(const MenuItem* header);
// "Show Stats": option 60 with view 0; "Show Graphs": option 61 with view 1
// and, when no graph page is chosen, the attack page. Both leave.
int16_t MatchSummary_ShowStats(MenuHotspot* spot);
int16_t MatchSummary_ShowGraphs(MenuHotspot* spot);
// "Done": the pages are over; from the menus the office is next.
int16_t MatchSummary_Done(MenuHotspot* spot);
