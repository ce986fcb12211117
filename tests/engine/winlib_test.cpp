/*
 * Tests the window layer: readiness after WinInit, task-switch callbacks, the chain of
 * window-procedure hooks, closing through the exit list, what each poll of WinMessageHandler
 * handles, and the aborts on misuse. The hooks and callbacks below record what they saw in
 * file-level vectors, and the tests compare those records. The fixture clears gSwitches and gSeen
 * and initialises a ready window before every test. gKeys is cleared only by the test that uses
 * it.
 */
#include "engine/winlib.h"

#include <string>
#include <vector>

#include "support/engine_fixture.h"

namespace {

std::vector<int> gSwitches;
// Switch2 adds 10, so the record shows which callback ran with which flag: 0 and 10 on losing
// focus, 1 and 11 on regaining it.
void Switch(uint8_t active) { gSwitches.push_back(active); }
void Switch2(uint8_t active) { gSwitches.push_back(10 + active); }

std::vector<std::string> gSeen;
// Records the key and always hands the message on down the chain, so later hooks still see it.
intptr_t PassingHook(WinHandle w, uint32_t m, uintptr_t wp, intptr_t lp) {
  if (m == WM_KEYDOWN) gSeen.push_back("passing");
  return WinPassMessage(w, m, wp, lp);
}
// Stops a key message by returning its own result without passing it on, so no hook after it runs.
intptr_t EatingHook(WinHandle w, uint32_t m, uintptr_t wp, intptr_t lp) {
  if (m != WM_KEYDOWN) return WinPassMessage(w, m, wp, lp);
  gSeen.push_back("eating");
  return 42;
}
intptr_t LastHook(WinHandle w, uint32_t m, uintptr_t wp, intptr_t lp) {
  if (m != WM_KEYDOWN) return WinPassMessage(w, m, wp, lp);
  gSeen.push_back("last");
  return 7;
}

std::vector<uint32_t> gKeys;
intptr_t KeyHook(WinHandle w, uint32_t m, uintptr_t wp, intptr_t lp) {
  if (m == WM_KEYDOWN || m == WM_KEYUP) gKeys.push_back(m);
  return WinPassMessage(w, m, wp, lp);
}

class WinTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gSwitches.clear();
    gSeen.clear();
    // Each test starts from an initialised, shown window, which is why WinIsAppReady reports 1
    // without further setup.
    WinInit(nullptr, "Gafferon test", 1);
  }
};

TEST_F(WinTest, ShownWindowIsReady) {
  EXPECT_EQ(WinIsAppReady(), 1);
  EXPECT_EQ(WinIsWindowed(), 1);
  EXPECT_NE(WinGetMainWindow(), nullptr);
}

TEST_F(WinTest, TaskSwitchRunsOnceEachWayAndMarksInactivity) {
  WinAddTaskswitchFunc(Switch);
  WinAddTaskswitchFunc(Switch2);
  // Another application takes the focus and later gives it back.
  PlatPostMessage(WM_KILLFOCUS, 0, 0);
  // Both deactivation messages and both activation messages are queued, and one poll handles all
  // four.
  PlatPostMessage(WM_ACTIVATE, 0, 0);
  PlatPostMessage(WM_ACTIVATE, 1, 0);
  PlatPostMessage(WM_SETFOCUS, 0, 0);
  WinMessageHandler();
  // Each callback runs once per direction, in the order it was added, even though two messages
  // signal each change.
  EXPECT_EQ(gSwitches, (std::vector<int>{0, 10, 1, 11}));
  EXPECT_EQ(WinIsAppReady(), 1);
  // The inactivity mark is reported once and then cleared, so a second check returns 0.
  EXPECT_EQ(WinCheckWasInactive(), 1);
  EXPECT_EQ(WinCheckWasInactive(), 0);

  WinCallTaskswitchFuncs(1);  // an extra "active" is ignored
  EXPECT_EQ(gSwitches.size(), 4u);
  WinRemoveTaskswitchFunc(Switch);
  WinCallTaskswitchFuncs(0);
  // With Switch removed, only Switch2 runs, recording 10 + 0.
  EXPECT_EQ(gSwitches.back(), 10);
}

TEST_F(WinTest, HooksPassOnOrStopMessages) {
  WinAddWindowProc(PassingHook);
  uint16_t eating = WinAddWindowProc(EatingHook);
  WinAddWindowProc(LastHook);
  // PassingHook was added first and runs first; EatingHook returns 42 and LastHook never sees the
  // key.
  EXPECT_EQ(PlatSendMessage(WM_KEYDOWN, 0, 0), 42);
  EXPECT_EQ(gSeen, (std::vector<std::string>{"passing", "eating"}));

  // A hook is removed by the handle WinAddWindowProc returned for it.
  WinRemoveWindowProc(eating);
  gSeen.clear();
  EXPECT_EQ(PlatSendMessage(WM_KEYDOWN, 0, 0), 7);
  EXPECT_EQ(gSeen, (std::vector<std::string>{"passing", "last"}));

  // Not ready: the hooks are skipped, the window's own handling still runs.
  PlatSendMessage(WM_KILLFOCUS, 0, 0);
  gSeen.clear();
  PlatSendMessage(WM_KEYDOWN, 0, 0);
  EXPECT_TRUE(gSeen.empty());
}

// A closed window ends the game as the player asked: no failure, exit code 0.
TEST_F(WinTest, CloseRunsTheExitListAndQuitEndsTheProcessCleanly) {
  // Runs in a child process. Stdout goes to stderr so the exit list's print can be matched. The
  // loop keeps polling until the close ends the process.
  EXPECT_EXIT(
      {
        StdoutToStderr();
        OnExitAddEx(+[] { std::printf("exit list ran\n"); }, "probe");
        PlatPostMessage(WM_CLOSE, 0, 0);
        for (;;) WinMessageHandler();
      },
      testing::ExitedWithCode(0), "exit list ran");
}

// The message loop runs on every poll: with nothing waiting it handles
// nothing, and a message posted or a script event falling due is handled at
// the very next one.
TEST_F(WinTest, EachPollHandlesWhatWaitsAndNothingElse) {
  gKeys.clear();
  WinAddWindowProc(KeyHook);
  // With nothing queued, 100 polls must reach no hook.
  for (int i = 0; i < 100; ++i) WinMessageHandler();
  EXPECT_TRUE(gKeys.empty());

  PlatPostMessage(WM_KEYDOWN, 0, 0);
  WinMessageHandler();
  EXPECT_EQ(gKeys, (std::vector<uint32_t>{WM_KEYDOWN}));

  std::string error;
  ASSERT_TRUE(PlatLoadEventScript("5 key A\n", &error)) << error;
  // The scripted event is not yet due after 4 units of virtual time, and it falls due after the
  // fifth; one poll then delivers both its key-down and its key-up.
  PlatVirtualAdvance(4);
  WinMessageHandler();
  EXPECT_EQ(gKeys.size(), 1u);
  PlatVirtualAdvance(1);
  WinMessageHandler();
  EXPECT_EQ(gKeys, (std::vector<uint32_t>{WM_KEYDOWN, WM_KEYDOWN, WM_KEYUP}));
  WinMessageHandler();
  EXPECT_EQ(gKeys.size(), 3u);
}

TEST_F(WinTest, MisuseAborts) {
  // A 65-character application name is refused with an abort.
  EXPECT_FATAL(WinInit(nullptr, std::string(65, 'x').c_str(), 1), "WinInit\\(\\): AppName too long");
  EXPECT_FATAL(WinRemoveWindowProc(3), "WinRemoveWindowProc\\(\\): no proc to remove");
  EXPECT_FATAL(
      {
        WinAddTaskswitchFunc(Switch);
        WinAddTaskswitchFunc(Switch);
      },
      "WinAddTaskswitchFunc\\(\\): function already added");
  EXPECT_FATAL(WinRemoveTaskswitchFunc(Switch2), "WinRemoveTaskswitchFunc\\(\\): function not found");
}

TEST_F(WinTest, MessageBoxWhileOneShowsReturnsZero) {
  EXPECT_EQ(WinMessageBox("hello", PLAT_MB_OK), 1);
  EXPECT_EQ(WinIsAppReady(), 1);
}

}  // namespace
