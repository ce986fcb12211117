// The news ticker's box and the score panel of the day's matches, drawn with
// the menu primitives.
#include "menus/system/ticker_drawing.h"

#include <cstring>
#include <vector>

#include "engine/bytes.h"
#include "engine/debug.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "world/matchrec.h"

namespace {

// How many lines the text takes in a row of the width, in the current font.
int TickerLineCount(const char* text, int width) {
  std::vector<char> copy(text, text + std::strlen(text) + 1);
  char* lines[NEWS_TICKER_ROW_LINES + 1];
  return XDoTextAddr(copy.data(), width, lines, NEWS_TICKER_ROW_LINES + 1);
}

}  // namespace

void DrawNewsTickerBox(const NewsTickerState& ticker) {
  HideBusyPointer(1);
  int boxWidth = 0, boxHeight = 0;
  GetIconSizeScaled(NEWS_TICKER_BOX_ICON, &boxWidth, &boxHeight);
  BufferRestoreRect(320 - boxWidth / 2, 240 - boxHeight / 2, boxWidth, boxHeight);
  DoIcon(320, 240, ALIGN_CENTRED, NEWS_TICKER_BOX_ICON);

  // The lines are in the menus' usual font, whatever the screen under the
  // box was drawing in. Each news item has a row of two lines: a long one
  // wraps onto its second line inside its own row, and the rows stand a
  // line's gap apart, so no item runs into the next. An item centred in its
  // row sits one line high on the line the row is built round.
  const int font = GetFont();
  SetFont(NEWS_TICKER_FONT);
  int charWidth = 0, charHeight = 0;
  GetCharSize('A', &charWidth, &charHeight);
  const int step = NEWS_TICKER_ROW_LINES * charHeight + NEWS_TICKER_ROW_GAP;
  const int x = 350 - boxWidth / 2, width = boxWidth - 60;
  const int firstLine = 265 - boxHeight / 2;
  for (int line = 0; line < NEWS_TICKER_LINES; ++line) {
    const char* text = ticker.lines[(ticker.firstLine + line) % NEWS_TICKER_LINES];
    // An item too long for two lines of the usual font takes the small one.
    if (charHeight > 0 && TickerLineCount(text, width) > NEWS_TICKER_ROW_LINES) SetFont(NEWS_TICKER_SMALL_FONT);
    DoTextBoxAddr(x, firstLine - charHeight / 2 + line * step, width, NEWS_TICKER_ROW_LINES * charHeight,
                  ALIGN_CENTRED, text);
    SetFont(NEWS_TICKER_FONT);
  }
  SetFont(font);
  const int newest = (ticker.writePos + NEWS_TICKER_LINES - 1) % NEWS_TICKER_LINES;
  DPRINT(DEBUG_GENERAL, 10, "NewsTickerBox(): drawn, newest line \"%s\"\n", ticker.lines[newest]);
  int px, py, buttons;
  WaitPointerFrame(&px, &py, &buttons);
  HideBusyPointer(0);
}

void DrawMatchScorePanel() {
  const uint8_t* setup = GetMatchSetupRecord();
  const uint8_t* result = GetMatchResultRecord();
  // A name fills at most its 40 bytes; one never written (0xFF) has no end.
  char names[2][SETUP_TEAM_NAME_SIZE];
  int16_t goals[2];
  for (int side = 0; side < 2; ++side) {
    const uint8_t* name = setup + MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_NAME;
    int length = 0;
    while (length < SETUP_TEAM_NAME_SIZE - 1 && name[length] != 0) {
      names[side][length] = static_cast<char>(name[length]);
      ++length;
    }
    names[side][length] = 0;
    goals[side] = LoadI16(result + TEAM_MATCH_RECORD_OFFSET[side] + TEAM_GOALS);
  }

  HideBusyPointer(1);
  // The row is put back from the screen's background first, so the last
  // fixture's names do not show through longer or shorter new ones.
  int charWidth = 0, charHeight = 0;
  GetCharSize('A', &charWidth, &charHeight);
  BufferRestoreRect(0, 240 - charHeight, 640, 2 * charHeight);
  DoTextAddr(290, 240, ALIGN_RIGHT | ALIGN_VMIDDLE, names[0]);
  DoNumber(305, 240, ALIGN_CENTRED, goals[0]);
  DoNumber(335, 240, ALIGN_CENTRED, goals[1]);
  DoTextAddr(350, 240, ALIGN_LEFT | ALIGN_VMIDDLE, names[1]);
  HideBusyPointer(0);
  int x, y, buttons;
  WaitPointerFrame(&x, &y, &buttons);
}
