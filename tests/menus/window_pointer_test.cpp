// The menu pointer over a real window stands where the window's back end last
// saw the mouse. Read as motion alone it stayed where it was when the mouse
// left the window, so once the mouse came back in elsewhere (or went on past
// an edge where the pointer stopped) every click landed away from where the
// player clicked: a click on the office's "Done" went to another spot or to
// none.
#include <vector>

#include "engine/poll.h"
#include "menus/menu_harness.h"
#include "menus/system/menu_interpreter.h"
#include "menus/system/menu_machine.h"
#include "platform/platform.h"

namespace {

using menutest::MoveTo;
using menutest::Step;

class WindowPointerTest : public menutest::MenuHarness {
 protected:
  void TearDown() override {
    PlatForgetWindowPointer();
    menutest::MenuHarness::TearDown();
  }
};

// The office's bottom row: "Info Box" beside "Done".
int gDoneClicks = 0, gInfoClicks = 0;
int16_t DoneClicked(MenuHotspot*) {
  ++gDoneClicks;
  return MENU_RESULT_LEAVE;
}
int16_t InfoClicked(MenuHotspot*) {
  ++gInfoClicks;
  return 0;
}
const MenuItem kBottomRow[] = {
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_STRING_BUTTON, 240, 440, 160, 30, MenuArg("Info Box"), MenuArg(InfoClicked)},
    {MI_STRING_BUTTON, 402, 440, 160, 30, MenuArg("Done"), MenuArg(DoneClicked)},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// What the window's back end does from tick `at` of the run: the mouse seen
// at (x, y), then its left button pressed and let go there.
struct WindowClick {
  uint32_t at;
  int x, y;
};
std::vector<WindowClick> gWindowClicks;
size_t gNextStep = 0;  // twice the click's index, and one more once it is seen
uint32_t gFeedStart = 0;  // the tick the screen's hot spots were first seen, 0 before
void FeedWindowMouse() {
  // The ticks count from the screen's first frame with its hot spots.
  if (gFeedStart == 0) {
    if (MenuHotspotCount() == 0) return;
    gFeedStart = PlatRawTicks();
  }
  const uint32_t t = PlatRawTicks() - gFeedStart;
  while (gNextStep < 2 * gWindowClicks.size()) {
    const WindowClick& c = gWindowClicks[gNextStep / 2];
    const bool press = gNextStep % 2 == 1;
    if (t < c.at + (press ? 10 : 0)) break;
    if (press) {
      PlatSetMouseButton(0, true);
      PlatSetMouseButton(0, false);
    } else {
      PlatSetWindowPointer(c.x, c.y);
    }
    ++gNextStep;
  }
}

TEST_F(WindowPointerTest, AClickLandsWhereTheMouseIsOverTheWindow) {
  const struct {
    const char* name;
    std::vector<Step> motion;  // scripted motion before the window's clicks
    std::vector<WindowClick> clicks;
    int infoClicks;
  } cases[] = {
      // The menus put the pointer in the middle when they open; the mouse
      // is elsewhere.
      {"the mouse on Done, the pointer put in the middle", {}, {{20, 482, 455}}, 0},
      // The pointer stopped at the top-left corner while the mouse went on
      // out of the window; it came back in on Done.
      {"the mouse back in the window on Done", {MoveTo(5, 0, 0)}, {{20, 482, 455}}, 0},
      // Past the right edge the pointer keeps off the last pixels; the mouse
      // then moves onto Info Box and onto Done.
      {"past the edge, then Info Box, then Done", {}, {{20, 639, 479}, {40, 320, 455}, {60, 482, 455}}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gDoneClicks = gInfoClicks = 0;
    gWindowClicks = c.clicks;
    gNextStep = 0;
    gFeedStart = 0;
    const int16_t poll = AddPollFunction(FeedWindowMouse, 1, 0);
    const bool ended = Run(kBottomRow, c.motion, 400);
    RemovePollFunction(poll);
    PlatForgetWindowPointer();
    EXPECT_TRUE(ended) << "Done was never clicked";
    EXPECT_EQ(gDoneClicks, 1);
    EXPECT_EQ(gInfoClicks, c.infoClicks);
    EXPECT_EQ(GetPointerX(), 482);
    EXPECT_EQ(GetPointerY(), 455);
  }
}

// Without the window's position (a scripted run, or the mouse gone from the
// window) the pointer moves by the mouse's motion as before, and an edge
// still stops it.
TEST_F(WindowPointerTest, WithoutTheWindowsPositionThePointerFollowsTheMotion) {
  const struct {
    const char* name;
    bool seenFirst;  // the window's position seen, then forgotten (the mouse left)
    int dx, dy;
    int wantX, wantY;
  } cases[] = {
      {"scripted motion only", false, 30, -20, 230, 130},
      {"the mouse left the window", true, 30, -20, 130, 80},
      {"motion past the edge", false, 900, 900, 634, 474},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetPointerPosition(200, 150);
    if (c.seenFirst) {
      PlatSetWindowPointer(100, 100);
      ReadMousePointer(nullptr, nullptr, nullptr);
      EXPECT_EQ(GetPointerX(), 100);
      PlatForgetWindowPointer();
    }
    PlatMoveCursor(c.dx, c.dy);
    ReadMousePointer(nullptr, nullptr, nullptr);
    EXPECT_EQ(GetPointerX(), c.wantX);
    EXPECT_EQ(GetPointerY(), c.wantY);
  }
}

}  // namespace
