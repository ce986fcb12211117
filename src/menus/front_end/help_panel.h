// Help: the help table and the scrolling help panel.
//
// The panel is modal: it darkens the screen it is opened over, shows its
// title and the entry's text in a box with scroll arrows on the right and
// runs until Escape; the screen underneath is put back as it was. Without a
// menu screen it is only entered in the primitives' log (menus/system/menu_primitives.h).
#pragma once

#include <cstdint>
#include <vector>

// The index of the help table's entry for a help value, or -1 (an entry
// without text counts as absent).
int16_t FindHelpEntry(int16_t value);
// The modal help panel of a table entry (an index FindHelpEntry answered); an
// index outside the table stops the program.
void DoHelpPanel(int16_t entry);
// The panel over any title and text (DoHelpPanel runs it over its entry's).
void RunHelpPanel(const char* title, const char* text);

// The actions of the panel's input: the ids of its scroll buttons, or keys.
enum HelpAction : int16_t {
  HELP_CLOSE = 1,      // Escape
  HELP_PAGE_DOWN = 2,  // Page Down, the double down arrow
  HELP_LINE_DOWN = 3,  // Down, the single down arrow
  HELP_PAGE_UP = 4,    // Page Up, the double up arrow
  HELP_LINE_UP = 5,    // Up, the single up arrow
};
// Runs pointer frames until a scroll button is pressed or a key is pressed,
// then waits for the mouse button's release; answers the action.
int16_t HelpPanel_WaitInput();

// The help value of the background text ("Gafferon Background" on the menu
// bar).
constexpr int16_t HELP_VALUE_BACKGROUND = -1;

// What the last panel showed (kept after it closes, for tests and tools).
struct HelpPanelView {
  int lines = 0;                 // wrapped lines of the text
  int visible = 0;               // lines a page shows
  int first = 0;                 // first visible line
  int lineHeight = 0;            // pixels
  bool upDimmed = false;         // the up arrows cannot scroll
  bool downDimmed = false;       // the down arrows cannot scroll
  int thumbY = 0, thumbH = 0;    // the scroll thumb
  std::vector<int> firstShown;   // the first line of every page drawn, in order
  std::vector<int16_t> actions;  // every action taken, in order
};
const HelpPanelView& HelpPanel_View();

// ---- the Tactics Designer Help screen ----
//
// An ordinary menu screen of five tabs of help on the tactics designer:
// "General", "Forward", "Midfield", "Defence" and "Controls". The tab's text
// is wrapped to the text column and shown twenty lines at a time, with two
// scroll buttons when it is longer; Back returns to the tactics designer.

#include "menus/system/menu_interpreter.h"

extern const MenuItem TacticsHelpMenu[];

constexpr int TACTICS_HELP_TABS = 5;
constexpr int TACTICS_HELP_PAGE = 20;        // lines a page shows
constexpr int TACTICS_HELP_TEXT_WIDTH = 336;  // the wrap width, font 1
constexpr int TACTICS_HELP_AREAS = 6;         // forward, midfield and defence, two each

int16_t TacticsHelp_Handler(const MenuItem* header);
// The opening: tab 0 on its first line, its text to be prepared.
void TacticsHelp_Open();
// Every redraw: the tab's text prepared when the tab changed.
void TacticsHelp_Refresh();
// A tab button (0-4); the tab shown already does nothing.
void TacticsHelp_SelectTab(int16_t tab);
// The scroll buttons: a page of twenty lines down (+1) or up (-1).
void TacticsHelp_Scroll(int direction);
// Back to the tactics designer (MenuOption 26): answers 6.
int16_t TacticsHelp_Back();
// Leaving the screen gives its text copy back.
void TacticsHelp_Leave();

struct TacticsHelpView {
  int16_t tab;        // 0-4
  int16_t prepared;   // the tab whose text is prepared, -1 none
  int lines;          // wrapped lines of the text
  int first;          // first line shown
  bool scrollShown;   // more than a page
  char areaLabel[TACTICS_HELP_AREAS][32];
  int16_t areaColour[TACTICS_HELP_AREAS];  // 1 for the tab's two areas, else 7
  int16_t tabColour[TACTICS_HELP_TABS];    // 1 for the tab shown, else 0
};
const TacticsHelpView& TacticsHelp_View();
// Line i (0 first) of the prepared text ("" past its end).
const char* TacticsHelp_Line(int i);
// The text numbers of the tabs' texts.
int16_t TacticsHelp_TabText(int16_t tab);
