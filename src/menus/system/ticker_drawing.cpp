// The news ticker's box and the score panel of the day's matches, drawn with
// the menu primitives.
#include "menus/system/ticker_drawing.h"

#include "engine/bytes.h"
#include "menus/system/menu_primitives.h"
#include "world/matchrec.h"

void DrawNewsTickerBox(const NewsTickerState& ticker) {
  HideBusyPointer(1);
  int boxWidth = 0, boxHeight = 0;
  GetIconSizeScaled(NEWS_TICKER_BOX_ICON, &boxWidth, &boxHeight);
  BufferRestoreRect(320 - boxWidth / 2, 240 - boxHeight / 2, boxWidth, boxHeight);
  DoIcon(320, 240, ALIGN_CENTRED, NEWS_TICKER_BOX_ICON);

  // The box graphic has a title strip along its top and a button well at its
  // foot: the five lines share the band between them, each centred in its
  // own row of it.
  const int bandTop = 240 - boxHeight / 2 + NEWS_TICKER_BOX_TOP_STRIP;
  const int band = boxHeight - NEWS_TICKER_BOX_TOP_STRIP - NEWS_TICKER_BOX_FOOT_WELL;
  const int rowHeight = band / NEWS_TICKER_LINES;
  for (int line = 0; line < NEWS_TICKER_LINES; ++line) {
    int slot = (ticker.firstLine + line) % NEWS_TICKER_LINES;
    DoTextBoxAddr(350 - boxWidth / 2, bandTop + line * rowHeight, boxWidth - 60, rowHeight, ALIGN_CENTRED,
                  ticker.lines[slot]);
  }
  int x, y, buttons;
  WaitPointerFrame(&x, &y, &buttons);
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
