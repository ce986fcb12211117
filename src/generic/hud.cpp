// The match's heads-up display.
#include "generic/hud.h"

#include <cstdio>

#include "engine/bytes.h"
#include "gamecode/matchrec.h"
#include "menus/system/menu_machine.h"

namespace {

// The panel of the menu-screen views (menu units).
constexpr int PANEL_X = 136, PANEL_Y = 430, PANEL_W = 368, PANEL_H = 48, PANEL_OPACITY = 50;
constexpr uint16_t PANEL_FILL = 0x0000;  // black
constexpr int PANEL_FONT = 1;            // fnt16
constexpr int PANEL_CLUB_COLOUR = 0;     // white
constexpr int PANEL_PLAYER_COLOUR = 8;   // yellow
constexpr int PANEL_FIRST_X = 300, PANEL_SECOND_X = 340, PANEL_CLUBS_Y = 434;
constexpr int PANEL_AGGREGATE_X = 320, PANEL_AGGREGATE_Y = 456;
constexpr int PANEL_PLAYER_X = 280, PANEL_PLAYER_X_SWAPPED = 360;
constexpr int PANEL_PLAYER_Y_AGGREGATE = 448, PANEL_PLAYER_Y = 452;
// The display mode read from MatchSetup; only this mode gets the shaded panel behind the texts.
constexpr int SCANNER_DISPLAY_MODE = 1;

}  // namespace

// Both the information strip's module and the event ticker's module go back to their start state.
void Hud_Reset() {
  InfoBarModule_Reset();
  EventTickerModule_Reset();
}

void DisplayEvent2_Panel() {
  EventLineParts parts;
  // Nothing is drawn when the ticker has no current event to show.
  if (!EventBox_Begin(EventTicker_Current(), &parts)) return;
  const int mode = LoadI16(GetMatchSetupRecord() + SETUP_DISPLAY_MODE);
  if (mode == SCANNER_DISPLAY_MODE) {
    SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, PANEL_FILL);
    // Black at 50 opacity over the 368 x 48 box from (136, 430), so the texts stay readable over
    // the Scanner's picture.
    DrawShadeRectangle(PANEL_X, PANEL_Y, PANEL_W, PANEL_H, PANEL_OPACITY);
  }
  SetFont(PANEL_FONT);
  // snprintf cuts a text that would not fit in 96 bytes.
  char text[96];
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, PANEL_CLUB_COLOUR);
  std::snprintf(text, sizeof text, "%s   %d", parts.firstName, parts.firstGoals);
  // The first side's name and score end at x 300 and the second side's score and name start at x
  // 340, so the two scores sit either side of the centre line at 320.
  DoTextAddr(PANEL_FIRST_X, PANEL_CLUBS_Y, ALIGN_RIGHT | ALIGN_TOP, text);
  std::snprintf(text, sizeof text, "%d   %s", parts.secondGoals, parts.secondName);
  DoTextAddr(PANEL_SECOND_X, PANEL_CLUBS_Y, ALIGN_LEFT | ALIGN_TOP, text);
  if (parts.aggregate) {
    std::snprintf(text, sizeof text, "(%d-%d)", parts.firstAggregate, parts.secondAggregate);
    DoTextAddr(PANEL_AGGREGATE_X, PANEL_AGGREGATE_Y, ALIGN_HCENTRE | ALIGN_TOP, text);
  }
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, PANEL_PLAYER_COLOUR);
  // With an aggregate line at y 456 the player line moves up from 452 to 448.
  const int y = parts.aggregate ? PANEL_PLAYER_Y_AGGREGATE : PANEL_PLAYER_Y;
  // A swapped event puts the player on the right, left-aligned from x 360; otherwise his name ends
  // at x 280.
  if (parts.swapped)
    DoTextAddr(PANEL_PLAYER_X_SWAPPED, y, ALIGN_LEFT | ALIGN_TOP, parts.player);
  else
    DoTextAddr(PANEL_PLAYER_X, y, ALIGN_RIGHT | ALIGN_TOP, parts.player);
}
