// The screens around the human club's match.
//
// Before it, ChooseMatchViewMode: three buttons, "Commentary", "Scanner" and
// "Watch", for how to follow it. After it, the pages the match day shows
// until the user leaves them (PostMatchView names the page, PostMatchFlags in
// season/matchday.h):
//
// - Match Analysis (option 77): the human side's eleven on a plan of the
//   pitch with their ratings and six figures each in one of seven modes
//   (picked from the "Match Analysis" tab's list), the substitutes who came
//   on, and the picked player's figures in the rows below; in "Distribution"
//   his passes to each team-mate, in "Coverage" where he was on the pitch.
// - Timeline: the run of play minute by minute as the first side's share,
//   with the match's goals, substitutions, dismissals and missed penalties.
// - Pitch Action (any other view): team against team, the five team
//   counters and the shares of play in the three thirds of the pitch.
//
// Each page's tabs name the next page and leave; its exit icon ends the
// pages (and, from the menus, goes back to the office). Match Analysis also
// has "Advice", at the right end of the picked player's first row: the
// assistant manager's advice on the side's match (option 74), which goes back
// to Match Analysis.
//
// The file is named for Match Analysis; the view choice before the match and
// the other pages after it share it.
#pragma once

#include <cstdint>

#include "gamecode/matchrec.h"
#include "generic/infopages.h"
#include "menus/system/menu_interpreter.h"

extern const MenuItem MatchAnalysisMenu[];
extern const MenuItem MatchTimelineMenu[];
extern const MenuItem MatchPitchActionMenu[];

// ---- the view choice ----

// The three buttons and the loop until a choice is taken (see
// ApplyMatchViewChoice, menus/front_end/contgame.h): MatchViewMode and bit 3 of
// MatchDayFlags; "Commentary" also sets option 25. Nothing without a menu
// screen to show them on.
void ChooseMatchViewMode();
// The pointer frame the choice's loop takes (WaitPointerFrame; a test puts a
// scripted one in its place).
extern void (*ViewChoicePointerFrame)(int* x, int* y, int* buttons);
constexpr int16_t VIEW_CHOICE_COMMENTARY = 10, VIEW_CHOICE_SCANNER = 11, VIEW_CHOICE_WATCH = 12;

// ---- the pages after a match ----

// The view of the assistant's advice while the match day shows the pages: the
// match day's option stays as it is, so the advice is one of its pages.
constexpr int16_t POST_MATCH_ADVICE = 4;

// One page: the view's (0 Match Analysis, 2 Timeline, POST_MATCH_ADVICE the
// assistant's advice, another Pitch Action). Without a running menu system
// there is nothing to show: the pages are over at once (bit 0 of *flags is
// set).
void RunPostMatchPage(int16_t view, uint8_t* flags);

// The human club has played a match: his appointment is no longer new, and
// the match's MatchSetup and MatchResult are kept, with the team counters and
// shares of play the match engine still holds. The day's other matches reuse
// those records, so a later visit from the menus (bit 5 of PostMatchFlags
// clear) puts the kept ones back before its page shows.
void PostMatch_HumanClubPlayed();
// Whether a match is kept; puts it back into the match records (false, and
// nothing changed, when none is).
bool PostMatch_RestoreKeptMatch();

// ---- Match Analysis ----

enum AnalysisModeCode : int16_t {
  ANALYSIS_DEFENSIVE = 0,
  ANALYSIS_POSSESSION = 1,
  ANALYSIS_DISTRIBUTION = 2,
  ANALYSIS_DEADBALL = 3,
  ANALYSIS_ATTACK = 4,
  ANALYSIS_PERFORMANCE = 5,
  ANALYSIS_COVERAGE = 7,
};
constexpr int ANALYSIS_SLOTS = 16;
constexpr int ANALYSIS_GRID_ROWS = 15, ANALYSIS_GRID_COLUMNS = 18;
constexpr int ANALYSIS_MAX_SUBS = 5;  // the list holds every substitute who came on
constexpr int ANALYSIS_VALUES = 6;
constexpr int ANALYSIS_LABEL_SIZE = 100;
constexpr int16_t ANALYSIS_RATING_ICON = 1347;  // + the rating 0-9
constexpr int16_t ANALYSIS_BOOKED_ICON = 1209, ANALYSIS_SENT_OFF_ICON = 1208, ANALYSIS_INJURED_ICON = 1210;
constexpr uint16_t ANALYSIS_PASS_LINE_COLOUR = 0x0659;
constexpr uint16_t ANALYSIS_COVERAGE_COLOUR = 0xF800;

// A box of the screen (menu units); w = 0 for none.
struct AnalysisBox {
  int16_t x, y, w, h;
};

struct MatchAnalysisView {
  int16_t mode;      // AnalysisModeCode
  int16_t selected;  // 1-16: the picked squad place + 1 (1 the goalkeeper)
  int16_t side;      // the human side: 0 first, 1 second
  int16_t fixture;   // the fixture the title's score is of, -1 none
  char title[128];
  // The plan: the squad place (0-15) standing in each cell, -1 none.
  int16_t grid[ANALYSIS_GRID_ROWS][ANALYSIS_GRID_COLUMNS];
  // Per squad place.
  bool takesPart[ANALYSIS_SLOTS];
  int16_t player[ANALYSIS_SLOTS];  // the record's player number, -1 none
  int16_t name[ANALYSIS_SLOTS];    // text number, -1 empty
  int16_t rating[ANALYSIS_SLOTS];  // 0-9 in the mode's rating group
  char label[ANALYSIS_SLOTS][ANALYSIS_LABEL_SIZE];
  // The substitutes who came on, in squad order, and their buttons.
  int16_t subCount;
  int16_t subSlot[ANALYSIS_MAX_SUBS];
  int16_t subIcon[ANALYSIS_MAX_SUBS];
  MenuRect subBox[ANALYSIS_MAX_SUBS];
  // The picked player's rows: name, performance, goals "(%d)" ("" for none),
  // the card icons (0 none) and the injury icon (0 none), then the six
  // labels (-1 empty) and values (BLANK_S16 empty): 1-3 the second row, 4-6
  // the third.
  int16_t detailName;
  int16_t detailPerformance;
  char detailGoals[12];
  int16_t detailCard[2];
  int16_t detailInjury;
  int16_t detailLabel[ANALYSIS_VALUES];
  int16_t detailValue[ANALYSIS_VALUES];
};
const MatchAnalysisView& MatchAnalysis_View();

int16_t MatchAnalysis_Handler(const MenuItem* header);
// The entry: the plan from the side's tactic, the first player, mode 5, the
// side, the fixture and the title.
void MatchAnalysis_Enter();
// Every call: who took part, the substitutes, the labels and the rows.
void MatchAnalysis_Refresh();
// The six values of a mode for squad place `slot` of the side, with their
// label text numbers (-1 and 0 for an empty place). A goalkeeper's are the
// goalkeeper figures. Answers whether the player counts as a goalkeeper.
bool MatchAnalysis_Values(int16_t mode, int16_t side, int16_t slot, int32_t values[ANALYSIS_VALUES],
                          int16_t labels[ANALYSIS_VALUES]);
// A mode's row of the list (its rows in the list's order): sets the mode.
int16_t MatchAnalysis_SetMode(int16_t mode);
// A click on the plan at x, y: the first cell (columns outer, rows inner)
// holding a player whose pick box contains the point strictly. Answers 2.
int16_t MatchAnalysis_PickAt(int x, int y);
// The button of substitute 0-4.
int16_t MatchAnalysis_PickSubstitute(int index);
int16_t MatchAnalysis_PitchActionTab(MenuHotspot* spot);
int16_t MatchAnalysis_TimelineTab(MenuHotspot* spot);
// "Advice": asks for the assistant's advice on the shown side's match
// (AdviceRequest: kind 0, the side, option 77 to come back to) and leaves.
// From the menus the advice is option 74; from the match day it is the page
// POST_MATCH_ADVICE, and the match day's option is left alone.
int16_t MatchAnalysis_AdviceButton(MenuHotspot* spot);
// Where "Advice" stands: the right end of the detail panel's first row, after
// the picked player's cards and injury.
constexpr int16_t ANALYSIS_ADVICE_X = 514, ANALYSIS_ADVICE_Y = 372, ANALYSIS_ADVICE_W = 92, ANALYSIS_ADVICE_H = 16;
// The exit icon of the pages after a match: the pages are over; from the
// menus it goes back to the office.
int16_t PostMatch_Exit(MenuHotspot* spot);
// The mode list (rows in their order, then its end).
PopupRow* MatchAnalysis_ModeList();
// The passes the plan draws lines for in "Distribution": from squad place
// `from` to `to` (1-10), pairs packed from x 16 + to; the count.
int MatchAnalysis_PassLines(int16_t out[ANALYSIS_SLOTS * ANALYSIS_SLOTS]);
// One shaded rectangle of the coverage map, in screen units.
struct CoverageCell {
  int16_t x, y, width, height;
  int16_t opacity;  // per cent
};
constexpr int COVERAGE_CELLS = HEAT_LENGTH_ZONES * HEAT_WIDTH_ZONES;
// The coverage of the picked player: one rectangle for each cell of his heat
// map that he visited, laid on the pitch plan as the formation stands on it:
// the map's 15 zones along the pitch run across the plan from his own goal on
// the left, its 18 zones across the pitch down the plan (the second side's
// map turned round, so that every side plays left to right). Answers the
// count.
int MatchAnalysis_Coverage(CoverageCell out[COVERAGE_CELLS]);

// ---- Timeline ----

constexpr int TIMELINE_SAMPLES = 120;
constexpr int TIMELINE_MAX_EVENTS = 30;
constexpr int TIMELINE_LEFT = 70, TIMELINE_BASE = 350, TIMELINE_TOP = 150, TIMELINE_RIGHT_LIMIT = 609;

// The rows of labels on each side of the graph: level 1 nearest to it.
constexpr int TIMELINE_LEVELS = 4, TIMELINE_LEVEL_STEP = 20;
// The labels of a row keep this many units apart; none starts left of
// TIMELINE_LABEL_LEFT.
constexpr int TIMELINE_LABEL_GAP = 4, TIMELINE_LABEL_LEFT = 4;

struct TimelineEvent {
  int16_t kind;    // the log's type: 0 goal, 1 substitution, 3 sending-off, 4 missed penalty
  int16_t minute;
  int16_t side;
  int16_t level;   // 1-4: the level of its turn, or the row it was moved to
  int16_t x;       // the line's x
  int16_t labelX;  // where the label starts (moved left to end before 609)
  int16_t labelY;
  int16_t labelW;  // the label's width in font 0
  char label[96];
};

// Lays the labels out in their rows so that none runs into another: each
// event takes the level of its turn (the turns run 4, 3, 2, 1, 4, ... on
// each side) with its label starting at its line, moved left to end before
// x 609. A label that would run into one laid out before it goes, in this
// order, to the other side of its line, then to the other levels (nearest
// to its turn first, a place whose line crosses no label and whose label
// covers no line first); when every row is taken at its line, it moves
// along a row to the free room nearest its line (drawn with a stroke along
// the row to the line); only when no row has room for it is it cut to the
// widest room at its line (and left out when not even its minute fits). leadWidth is the width of the label's leading blank, beside
// the line.
void MatchTimeline_LayOut(TimelineEvent* events, int count, int leadWidth);

struct MatchTimelineView {
  char title[128];
  uint16_t colour[2];  // the two sides' shirt colours (RGB565)
  int16_t length;      // M: the match's length in minutes, 1-120
  float scale;         // pixels per minute: 530 / M
  int16_t smoothed[TIMELINE_SAMPLES];
  int16_t xLabelCount;  // 6 for a match of 90 minutes, 8 beyond
  int16_t eventCount;
  TimelineEvent events[TIMELINE_MAX_EVENTS];
};
const MatchTimelineView& MatchTimeline_View();

int16_t MatchTimeline_Handler(const MenuItem* header);
void MatchTimeline_Enter();
void MatchTimeline_Refresh();
// The curve's value 0-100 at pixel column x of the graph (minute 0 drawn
// flat at minute 1's value).
int MatchTimeline_ValueAt(int x);
int16_t MatchTimeline_AnalysisTab(MenuHotspot* spot);
int16_t MatchTimeline_PitchActionTab(MenuHotspot* spot);

// ---- Pitch Action ----

struct PitchActionView {
  char title[128];
  uint16_t colour[2];  // the two sides' shirt colours (RGB565)
  // The kept match's figures; before any match is kept, no counts and even
  // shares.
  InfoTeamCounters counters[2];
  InfoPitchShares shares;
};
const PitchActionView& MatchPitchAction_View();
// The colour (RGB565) of part 0-2 of the page's bar: those of the in-match
// Pitch Action page.
uint16_t MatchPitchAction_PartColour(int part);

int16_t MatchPitchAction_Handler(const MenuItem* header);
void MatchPitchAction_Enter();
int16_t MatchPitchAction_AnalysisTab(MenuHotspot* spot);
int16_t MatchPitchAction_TimelineTab(MenuHotspot* spot);

void MatchAnalysis_Reset();
