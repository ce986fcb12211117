// Scripted input: the script's events reach the message queue when due, in
// order; a bad line is refused with its line number.
#include <string>
#include <vector>

#include "platform/headless.h"
#include "support/engine_fixture.h"

namespace {

std::vector<PlatMsg> Drain() {
  std::vector<PlatMsg> out;
  PlatMsg m;
  while (PlatPeekMessage(&m, true)) out.push_back(m);
  return out;
}

TEST_F(EngineTest, ScriptEventsArriveWhenDue) {
  std::string error;
  ASSERT_TRUE(PlatLoadEventScript("# a comment\n"
                                  "20 click 100 200\n"
                                  "\n"
                                  "10 key Left Shift   # a name with a blank\n"
                                  "30 close\n",
                                  &error))
      << error;
  EXPECT_EQ(PlatPendingScriptEvents(), 3u);
  PlatVirtualAdvance(9);
  EXPECT_TRUE(Drain().empty());

  PlatVirtualAdvance(1);
  std::vector<PlatMsg> keys = Drain();
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].message, WM_KEYDOWN);
  EXPECT_EQ((static_cast<uintptr_t>(keys[0].lParam) >> 16) & 0xFF, 0x2Au);  // left shift's scan code
  EXPECT_EQ(keys[1].message, WM_KEYUP);

  PlatVirtualAdvance(10);
  std::vector<PlatMsg> click = Drain();
  ASSERT_EQ(click.size(), 3u);
  EXPECT_EQ(click[1].message, WM_LBUTTONDOWN);
  EXPECT_EQ(click[1].lParam, (200 << 16) | 100);

  PlatVirtualAdvance(10);
  std::vector<PlatMsg> close = Drain();
  ASSERT_EQ(close.size(), 1u);
  EXPECT_EQ(close[0].message, WM_CLOSE);
  EXPECT_EQ(PlatPendingScriptEvents(), 0u);
}

// A scripted move is mouse motion from the script's last position (at first
// the middle), and a click's press is seen by the next read of the buttons
// though it was let go at once.
TEST_F(EngineTest, ScriptedMovesAreMotionAndClicksAreSeenOnce) {
  std::string error;
  ASSERT_TRUE(PlatLoadEventScript("10 move 330 200\n20 click 100 210\n", &error)) << error;
  PlatSetCursorPos(500, 500);
  PlatVirtualAdvance(10);
  Drain();
  int x = 0, y = 0;
  PlatGetCursorPos(&x, &y);
  EXPECT_EQ(x, 500 + 330 - PLAT_LAYOUT_WIDTH / 2);
  EXPECT_EQ(y, 500 + 200 - PLAT_LAYOUT_HEIGHT / 2);
  EXPECT_EQ(PlatMouseButtons(), 0u);

  PlatSetCursorPos(100, 100);  // as the mouse driver puts it back after a read
  PlatVirtualAdvance(10);
  Drain();
  PlatGetCursorPos(&x, &y);
  EXPECT_EQ(x, 100 + 100 - 330);
  EXPECT_EQ(y, 100 + 210 - 200);
  EXPECT_EQ(PlatMouseButtons(), 1u);  // pressed and let go: seen once
  EXPECT_EQ(PlatMouseButtons(), 0u);

  // A held button stays seen; a cleared one is gone at once.
  PlatSetMouseButton(1, true);
  EXPECT_EQ(PlatMouseButtons(), 2u);
  EXPECT_EQ(PlatMouseButtons(), 2u);
  PlatClearMouseButtons();
  EXPECT_EQ(PlatMouseButtons(), 0u);
}

// In a real window the game follows the system's pointer once it stands over
// the window: a scripted click puts that pointer where it clicks. Before the
// pointer is over the window the script moves the motion cursor alone.
TEST_F(EngineTest, ScriptedClicksMoveTheWindowPointerTheGameFollows) {
  std::string error;
  ASSERT_TRUE(PlatLoadEventScript("10 click 100 210\n20 move 330 200\n", &error)) << error;
  PlatForgetWindowPointer();
  PlatVirtualAdvance(10);
  Drain();
  EXPECT_FALSE(PlatWindowPointer(nullptr, nullptr));

  PlatSetWindowPointer(640 / 2, 480 / 2);  // the system's pointer comes over the window
  PlatVirtualAdvance(10);
  Drain();
  int x = 0, y = 0;
  ASSERT_TRUE(PlatWindowPointer(&x, &y));
  EXPECT_EQ(x, 330);
  EXPECT_EQ(y, 200);
}

// A drag: a button pressed stays down through the moves until the script
// lets it go, for either button; a held key is a press now and a release
// later (Shift held over a letter makes a capital).
TEST_F(EngineTest, ScriptedDragsAndHeldKeys) {
  std::string error;
  ASSERT_TRUE(PlatLoadEventScript("10 rpress 100 200\n20 move 150 220\n30 rrelease 160 230\n"
                                  "40 press 10 20\n50 release 30 40\n60 rclick 5 6\n"
                                  "70 keydown Left Shift\n80 keyup Left Shift\n",
                                  &error))
      << error;
  PlatVirtualAdvance(10);
  std::vector<PlatMsg> m = Drain();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[1].message, WM_RBUTTONDOWN);
  EXPECT_EQ(m[1].lParam, (200 << 16) | 100);
  EXPECT_EQ(PlatMouseButtons(), 2u);
  PlatVirtualAdvance(10);
  Drain();
  EXPECT_EQ(PlatMouseButtons(), 2u);  // still held while the pointer moves
  PlatVirtualAdvance(10);
  m = Drain();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[1].message, WM_RBUTTONUP);
  EXPECT_EQ(m[1].lParam, (230 << 16) | 160);
  EXPECT_EQ(PlatMouseButtons(), 0u);

  PlatVirtualAdvance(10);
  m = Drain();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[1].message, WM_LBUTTONDOWN);
  EXPECT_EQ(PlatMouseButtons(), 1u);
  PlatVirtualAdvance(10);
  m = Drain();
  EXPECT_EQ(m.back().message, WM_LBUTTONUP);
  EXPECT_EQ(PlatMouseButtons(), 0u);

  PlatVirtualAdvance(10);
  m = Drain();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[1].message, WM_RBUTTONDOWN);
  EXPECT_EQ(m[2].message, WM_RBUTTONUP);
  EXPECT_EQ(PlatMouseButtons(), 2u);  // pressed and let go: seen once
  EXPECT_EQ(PlatMouseButtons(), 0u);

  PlatVirtualAdvance(10);
  m = Drain();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].message, WM_KEYDOWN);
  PlatVirtualAdvance(10);
  m = Drain();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].message, WM_KEYUP);
}

std::vector<uint32_t> Kinds() {
  std::vector<uint32_t> out;
  for (const PlatMsg& m : Drain()) out.push_back(m.message);
  return out;
}

// Blocks timed from trace lines: the "when" blocks fire once each, in order
// (a later block's text seen first does nothing); an "each" block fires at
// every line once the chain has passed it, but not while its last firing has
// events to come; the trace line that prints is what the script sees.
TEST_F(EngineTest, ScriptBlocksWaitOnTraceLines) {
  std::string error;
  ASSERT_TRUE(PlatLoadEventScript("5 key Escape\n"
                                  "when half-time\n"
                                  "10 key F1\n"
                                  "20 close\n"
                                  "each menu opens\n"
                                  "3 click 10 10\n"
                                  "when full time\n"
                                  "1 key F2\n",
                                  &error))
      << error;
  EXPECT_EQ(PlatPendingScriptEvents(), 4u);  // the "each" block is not counted
  PlatVirtualAdvance(5);
  EXPECT_EQ(Kinds(), (std::vector<uint32_t>{WM_KEYDOWN, WM_KEYUP}));

  PlatScriptSeeLine("full time: 1-0\n");   // not yet looked for
  PlatScriptSeeLine("menu opens early\n");  // not yet armed
  PlatVirtualAdvance(100);
  EXPECT_TRUE(Kinds().empty());

  SetDebugLevel(DEBUG_GENERAL, 10);
  DPRINT(DEBUG_GENERAL, 10, "Match(): %s at tick %d\n", "half-time", 4500);  // fires at tick 105
  SetDebugLevel(DEBUG_GENERAL, 0);
  PlatVirtualAdvance(9);
  EXPECT_TRUE(Kinds().empty());
  PlatVirtualAdvance(1);
  EXPECT_EQ(Kinds(), (std::vector<uint32_t>{WM_KEYDOWN, WM_KEYUP}));

  PlatScriptSeeLine("the menu opens\n");  // tick 115: a click at 118, before the close at 125
  PlatScriptSeeLine("menu opens again\n");  // its last firing still to come: not again
  PlatVirtualAdvance(2);
  PlatScriptSeeLine("menu opens again\n");
  PlatVirtualAdvance(1);
  EXPECT_EQ(Kinds(), (std::vector<uint32_t>{WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}));
  PlatVirtualAdvance(1);
  PlatScriptSeeLine("menu opens a fourth time\n");  // tick 119: a click at 122
  PlatVirtualAdvance(3);
  EXPECT_EQ(Kinds(), (std::vector<uint32_t>{WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}));
  PlatVirtualAdvance(3);
  EXPECT_EQ(Kinds(), (std::vector<uint32_t>{WM_CLOSE}));
  EXPECT_EQ(PlatPendingScriptEvents(), 1u);

  PlatScriptSeeLine("full time: 2-1\n");
  PlatVirtualAdvance(1);
  EXPECT_EQ(Kinds(), (std::vector<uint32_t>{WM_KEYDOWN, WM_KEYUP}));
  EXPECT_EQ(PlatPendingScriptEvents(), 0u);
  PlatScriptSeeLine("menu opens once more\n");  // still armed
  PlatVirtualAdvance(3);
  EXPECT_EQ(Kinds().size(), 3u);
  PlatClearEventScript();
}

TEST_F(EngineTest, BadScriptLinesAreRefused) {
  const std::string outside = "position outside " + std::to_string(PLAT_LAYOUT_WIDTH) + " x " +
                              std::to_string(PLAT_LAYOUT_HEIGHT);
  const struct Case {
    std::string text;
    std::string error;
  } cases[] = {
      {"key Escape\n", "line 1: expected a tick count"},
      {"10\n", "line 1: expected an event"},
      {"\n10 key Nokey\n", "line 2: unknown key"},
      {"10 move " + std::to_string(PLAT_LAYOUT_WIDTH) + " 10\n", "line 1: " + outside},
      {"10 click 10 " + std::to_string(PLAT_LAYOUT_HEIGHT) + "\n", "line 1: " + outside},
      {"10 click -1 10\n", "line 1: " + outside},
      {"10 click 5\n", "line 1: expected X Y"},
      {"10 rpress 5\n", "line 1: expected X Y"},
      {"10 keydown\n", "line 1: unknown key"},
      {"10 jump\n", "line 1: unknown event"},
      {"-1 close\n", "line 1: tick out of range"},
      {"when\n", "line 1: expected the text of a trace line"},
      {"10 close\neach   \n", "line 2: expected the text of a trace line"},
      {"whence x\n", "line 1: expected a tick count"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(PlatLoadEventScript(c.text, &error)) << c.text;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  std::string error;
  EXPECT_FALSE(PlatLoadEventScriptFile("/nonexistent/script", &error));
  EXPECT_NE(error.find("cannot open"), std::string::npos);
}

}  // namespace

namespace {

// The input count moves for what the player does and for nothing else: a
// headless match draws a frame only when it may have been looked at.
TEST(InputTrafficTest, MovesForInputOnly) {
  struct Case {
    uint32_t message;
    bool input;
  };
  const Case cases[] = {
      {WM_KEYDOWN, true},     {WM_KEYUP, true},     {WM_SYSKEYDOWN, true}, {WM_MOUSEMOVE, true},
      {WM_LBUTTONDOWN, true}, {WM_RBUTTONUP, true}, {WM_MBUTTONUP, true},  {WM_CLOSE, true},
      {WM_KILLFOCUS, true},   {WM_ACTIVATEAPP, true}, {WM_PAINT, false},   {WM_NULL, false},
      {WM_DESTROY, false},    {WM_SETCURSOR, false},
  };
  PlatMsg m;
  while (PlatPeekMessage(&m, true)) {
  }
  for (const Case& c : cases) {
    const uint64_t before = PlatInputTraffic();
    PlatPostMessage(c.message, 0, 0);
    const uint64_t queued = PlatInputTraffic();
    ASSERT_TRUE(PlatPeekMessage(&m, false));
    EXPECT_EQ(PlatInputTraffic(), queued) << "a look that leaves the message, message " << c.message;
    ASSERT_TRUE(PlatPeekMessage(&m, true));
    EXPECT_EQ(queued - before, c.input ? 1u : 0u) << "queued, message " << c.message;
    EXPECT_EQ(PlatInputTraffic() - queued, c.input ? 1u : 0u) << "taken, message " << c.message;
  }
}

}  // namespace
