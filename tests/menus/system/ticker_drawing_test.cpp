#include "menus/system/ticker_drawing.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/bytes.h"
#include "engine/poll.h"
#include "engine/timerint.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "support/engine_fixture.h"
#include "world/matchrec.h"

namespace {

// The drawings without a menu screen, read from the primitives' call log, on
// a virtual clock that moves whenever they wait.
class TickerDrawingTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StartWindowAndTimer();
    InitPoll();
    PlatSetVirtualAutoAdvance(true);
    PlatVirtualAdvance(1000);
  }
  void TearDown() override {
    UninitPoll();
    EngineTest::TearDown();
  }
};

// A wrapped ticker whose oldest line is in slot 3.
NewsTickerState WrappedTicker() {
  NewsTickerState ticker{};
  const char* lines[NEWS_TICKER_LINES] = {"L6", "L7", "L8", "L4", "L5"};
  for (int slot = 0; slot < NEWS_TICKER_LINES; ++slot) std::strcpy(ticker.lines[slot], lines[slot]);
  ticker.writePos = 3;
  ticker.firstLine = 3;
  ticker.flags = NEWS_TICKER_WRAPPED;
  return ticker;
}

TEST_F(TickerDrawingTest, TheBoxLayout) {
  MenuPrims_SetIconSize(400, 200);
  MenuPrims_SetCharSize(12, 16);  // the menus' usual font
  const uint32_t before = TimerTicks;
  DrawNewsTickerBox(WrappedTicker());
  EXPECT_EQ(TimerTicks, before + 1);  // one pointer frame
  const auto& calls = MenuPrims_Calls();
  std::vector<std::string> names;
  for (const MenuPrimCall& call : calls) names.push_back(call.name);
  EXPECT_EQ(names, (std::vector<std::string>{"HideBusyPointer", "GetIconSizeScaled", "BufferRestoreRect", "DoIcon",
                                             "GetCharSize", "DoTextBoxAddr", "DoTextBoxAddr", "DoTextBoxAddr",
                                             "DoTextBoxAddr", "DoTextBoxAddr", "WaitPointerFrame", "HideBusyPointer"}));
  EXPECT_EQ(calls[0].value, 1);
  EXPECT_EQ(calls[1].value, NEWS_TICKER_BOX_ICON);
  EXPECT_EQ(calls[2].x, 120);
  EXPECT_EQ(calls[2].y, 140);
  EXPECT_EQ(calls[2].width, 400);
  EXPECT_EQ(calls[2].height, 200);
  EXPECT_EQ(calls[3].x, 320);
  EXPECT_EQ(calls[3].y, 240);
  EXPECT_EQ(calls[3].alignment, ALIGN_CENTRED);
  // The lines go from the oldest, wrapping round the ring. A one-line item
  // sits on the line 25 pixels below the box's top (y 140), the next items
  // two lines and five pixels further down; each item's row holds two lines,
  // centred on its line, so a wrapped item keeps its second line to itself.
  const char* shown[NEWS_TICKER_LINES] = {"L4", "L5", "L6", "L7", "L8"};
  for (int line = 0; line < NEWS_TICKER_LINES; ++line) {
    const MenuPrimCall& box = calls[5 + line];
    EXPECT_EQ(box.text, shown[line]);
    EXPECT_EQ(box.x, 150);
    EXPECT_EQ(box.y, 165 - 8 + line * 37);
    EXPECT_EQ(box.width, 340);
    EXPECT_EQ(box.height, 2 * 16);
    EXPECT_EQ(box.alignment, ALIGN_CENTRED);
    EXPECT_LE(box.y + box.height, 340);  // inside the box
    if (line > 0) {
      EXPECT_GE(box.y, calls[4 + line].y + calls[4 + line].height + 5);
    }
  }
  EXPECT_EQ(calls.back().value, 0);
  EXPECT_EQ(MenuPrims_PointerHideCount(), 0);
}

TEST_F(TickerDrawingTest, TheFontIsTheUsualOneAndPutBack) {
  SetFont(2);
  NewsTickerState ticker = WrappedTicker();
  std::strcpy(ticker.lines[3], std::string(140, 'x').c_str());  // past two rows of any font: the small one
  DrawNewsTickerBox(ticker);
  EXPECT_EQ(GetFont(), 2);
}

void SetTeam(int side, const char* name, int16_t goals) {
  uint8_t* team = GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[side];
  std::memset(team + SETUP_TEAM_NAME, 0, SETUP_TEAM_NAME_SIZE);
  std::memcpy(team + SETUP_TEAM_NAME, name, std::strlen(name));
  StoreI16(GetMatchResultRecord() + TEAM_MATCH_RECORD_OFFSET[side] + TEAM_GOALS, goals);
}

// The panel's row is put back from the background before the names and
// goals go on it, so a shorter name leaves nothing of the last one.
TEST_F(TickerDrawingTest, TheScorePanel) {
  MenuPrims_SetCharSize(10, 12);
  ClearMatchSetupRecord();
  SetTeam(0, "Rovers", 3);
  SetTeam(1, "United", 1);
  uint32_t before = TimerTicks;
  DrawMatchScorePanel();
  EXPECT_EQ(TimerTicks, before + 1);
  const auto& calls = MenuPrims_Calls();
  ASSERT_EQ(calls.size(), 9u);
  EXPECT_EQ(calls[0].name, "HideBusyPointer");
  EXPECT_EQ(calls[1].name, "GetCharSize");
  EXPECT_EQ(calls[2].name, "BufferRestoreRect");
  EXPECT_EQ(calls[2].x, 0);
  EXPECT_EQ(calls[2].y, 240 - 12);
  EXPECT_EQ(calls[2].width, 640);
  EXPECT_EQ(calls[2].height, 24);
  EXPECT_EQ(calls[3].text, "Rovers");
  EXPECT_EQ(calls[4].value, 3);
  EXPECT_EQ(calls[5].value, 1);
  EXPECT_EQ(calls[6].text, "United");
  EXPECT_EQ(calls[7].name, "HideBusyPointer");
  EXPECT_EQ(calls[7].value, 0);
  EXPECT_EQ(calls[8].name, "WaitPointerFrame");
  for (int i = 3; i <= 6; ++i) EXPECT_EQ(calls[i].y, 240);
}

TEST_F(TickerDrawingTest, AScorePanelNameIsReadWithinItsField) {
  // A name that fills its 40 bytes, or one never written (0xFF after the
  // clear), is cut at 39 characters.
  ClearMatchSetupRecord();
  uint8_t* team0 = GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[0];
  std::memset(team0, 'R', SETUP_TEAM_NAME_SIZE);
  DrawMatchScorePanel();
  const auto& calls = MenuPrims_Calls();
  ASSERT_EQ(calls.size(), 9u);
  EXPECT_EQ(calls[3].text, std::string(SETUP_TEAM_NAME_SIZE - 1, 'R'));
  EXPECT_EQ(calls[6].text, std::string(SETUP_TEAM_NAME_SIZE - 1, '\xFF'));
  EXPECT_EQ(calls[4].value, 0);  // goals of a zeroed result record
}

}  // namespace
