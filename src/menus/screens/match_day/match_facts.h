// Match Facts: every player's figures of the club's last match.
//
// - The table (option 60): six pages of six figures per player ("Keeping",
//   "Defensive", "Possession", "Distribution", "Attack", "Other Data",
//   picked from the "Match Analysis" button's list); a player outside the
//   page's group shows "-" in every cell. "Show Graphs" opens the graphs
//   (not from the keeping page).
// - The graphs (option 61): one bar per player in three or four graphs per
//   page, picked by the page buttons; "Show Stats" goes back to the table.
//
// The page lives in bits 1-3 of PostMatchFlags (season/matchday.h), the side
// shown in bit 0 of MatchFactsSide; bit 4 of PostMatchFlags marks that the
// side was chosen for this visit. With bit 5 set the screens belong to the
// pages after the match just played and read the MatchResult; otherwise
// the saved player match records. The exit is the one of the pages after a
// match (PostMatch_Exit, menus/screens/match_day/match_analysis.h).
#pragma once

#include <cstdint>

#include "menus/system/menu_interpreter.h"

extern const MenuItem MatchFactsTableMenu[];
extern const MenuItem MatchFactsGraphsMenu[];

extern uint16_t MatchFactsSide;  // bit 0: the side shown (0 home, 1 away)

// The pages (bits 1-3 of PostMatchFlags).
enum MatchFactsPage : int16_t {
  FACTS_KEEPING = 0,
  FACTS_DEFENSIVE = 1,
  FACTS_DISTRIBUTION = 2,
  FACTS_ATTACK = 3,
  FACTS_OTHER = 4,
  FACTS_POSSESSION = 5,
};
constexpr int FACTS_PAGES = 6;
constexpr int FACTS_ROWS = 16;
constexpr int FACTS_COLUMNS = 6;
constexpr int FACTS_PAGE_SHIFT = 1;
constexpr uint8_t FACTS_PAGE_MASK = 0x0E;
// A cell: a figure, FACTS_DASH ("-": the player is outside the page's group)
// or BLANK_S16 (nothing: an empty row, or the page's unused column).
constexpr int16_t FACTS_DASH = -32767;
constexpr int16_t FACTS_PLAYER_OF_MATCH_ICON = 1248;
constexpr int16_t FACTS_INJURED_ICON = 1210, FACTS_BOOKED_ICON = 1209, FACTS_SENT_OFF_ICON = 1208;

// The page in PostMatchFlags (a value above 5 reads as the keeping page).
int16_t MatchFacts_Page();
void MatchFacts_SetPage(int16_t page);

// The short code and the full name's text number of a page's column (the
// page's sixth column may have none: "" and -1).
const char* MatchFacts_ColumnCode(int16_t page, int column);
int16_t MatchFacts_ColumnName(int16_t page, int column);

// Minutes played from the minute on and off and the side's longest time
// rounded down to 30 minutes (L): d = off - on; d when d is L or 1 or less,
// L when d is more, else d - 1 for a substitute (on above 0), d for a starter.
int16_t MatchFacts_MinutesPlayed(int minuteOn, int minuteOff, int longest);

// One graph of a page.
constexpr int FACTS_GRAPH_PARTS = 3;
constexpr int FACTS_MAX_GRAPHS = 4;
constexpr int FACTS_GRAPH_LABELS = 7;
struct FactsGraph {
  int16_t title;   // text number
  int16_t x;       // the left edge of the bars
  int16_t start;   // the axis's start value
  int16_t axisTop;
  int16_t length;        // menu units of the axis top (90; 88 for the time graph)
  float pixelsPerUnit;
  bool fixedAxis;  // 100 at 0.9 pixels per point, whatever the figures
  bool splitBars;  // the parts stand one under the other (6 units each), each from the left edge
  bool firstFull;  // "Passes Received": the first part is a 6-unit bar, the others share the row under it
  int16_t parts;
  uint32_t colour[FACTS_GRAPH_PARTS];
  int16_t legend[FACTS_GRAPH_PARTS];   // text numbers
  int16_t label[FACTS_GRAPH_LABELS];   // the scale labels (BLANK_S16 none)
  int16_t value[FACTS_ROWS][FACTS_GRAPH_PARTS];
};

// What both screens show, computed apart from the drawing.
struct MatchFactsView {
  int16_t fixture;  // -1 none
  int16_t side;     // the side shown
  bool fromResults;
  char name[2][41];
  int16_t goals[2];  // BLANK_S16 when no fixture
  char subtitle[41];
  int16_t rows;  // players shown, at most 16
  // Per row.
  int16_t player[FACTS_ROWS];  // player number, -1 an empty row
  int16_t nameText[FACTS_ROWS];  // -1 empty
  int16_t injuredIcon[FACTS_ROWS];  // 0 none
  int16_t cardIcon[FACTS_ROWS][2];  // 0 none
  int16_t bestIcon[FACTS_ROWS];     // 0 none
  bool keeper[FACTS_ROWS];
  int16_t minutes[FACTS_ROWS];
  // The table's page.
  int16_t page;
  int16_t cell[FACTS_ROWS][FACTS_COLUMNS];
  // The graphs' page.
  int16_t graphCount;
  FactsGraph graph[FACTS_MAX_GRAPHS];
};
const MatchFactsView& MatchFacts_View();

// The bars of a row of graph g as drawn (horizontal, from the graph's left
// edge; a part of 0 is not drawn; no bar reaches past the graph's width).
struct FactsBar {
  int16_t x, y, length, thickness;
  uint32_t colour;
};
int MatchFacts_PlanBars(int graph, int row, FactsBar out[FACTS_GRAPH_PARTS]);

// The entry of a screen: fixture, side, names and rows (graphs: true skips
// competitions 117 and 118 and starts on the attack page).
void MatchFacts_Enter(bool graphs);
// Every call: the table's cells or the graphs of the current page.
void MatchFacts_RefreshTable();
void MatchFacts_RefreshGraphs();

int16_t MatchFactsTable_Handler(const MenuItem* header);
int16_t MatchFactsGraphs_Handler(const MenuItem* header);
// "Show Graphs": 1 on the keeping page, else option 61 with view 1, leaves.
int16_t MatchFacts_ShowGraphs(MenuHotspot* spot);
// "Show Stats": option 60 with view 0, leaves.
int16_t MatchFacts_ShowStats(MenuHotspot* spot);
// A page button of the graphs (1-4; 0 the inactive "Keeping": answers 1).
int16_t MatchFacts_GraphPage(int16_t page);
// The page list of the table (rows in their order, then its end).
PopupRow* MatchFacts_PageList();
