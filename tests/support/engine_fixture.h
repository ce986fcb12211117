// A clean engine for each test: every module's state reset, the virtual clock,
// the headless window back end.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "clubsim/clubsvc.h"
#include "engine/compress.h"
#include "engine/debug.h"
#include "engine/dxdraw.h"
#include "engine/dxenum.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/mem_win.h"
#include "engine/onexit.h"
#include "engine/pakfile.h"
#include "engine/poll.h"
#include "engine/reset.h"
#include "engine/timerint.h"
#include "engine/winlib.h"
#include "menus/system/menu_primitives.h"
#include "platform/platform.h"
#include "support/built_game.h"
#include "world/textmess.h"

// Every module back to its start state, layer by layer, then the virtual
// clock (test set-up, not a reset). The news's message boxes go to the menus'
// box as in the game, which without a menu screen enters them in the call log
// of the menu primitives: that log is how the tests read what the world told
// the user. (A test of the unset hook empties it.)
inline void ResetEngine() {
  ResetAllModules();
  // Until pakfile.cpp and clubsvc.cpp register their own resets.
  PakFileReset();
  ClubServices_Reset();
  MessageBoxHook = DoMessageBox;
  PlatUseVirtualClock(true);
}

// Death tests match what the dying process wrote on standard error; the
// engine reports on standard output, so send that there too.
inline void StdoutToStderr() {
  std::fflush(stdout);
  dup2(2, 1);
}

#define EXPECT_FATAL(statement, regex) \
  EXPECT_EXIT({ StdoutToStderr(); statement; }, ::testing::ExitedWithCode(1), regex)

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A death test forks the test where its statement runs, and the child
    // goes on from the test's own state. (The "threadsafe" style starts the
    // program afresh and runs the test again up to the statement: a set-up
    // of a menu screen or a world for every stop checked, which in the
    // sanitised build took most of these tests' time.) The engine runs on the
    // virtual clock here, with no thread of its own; a fixture that starts
    // threads (NetTest) asks for the fresh start.
    ::testing::FLAGS_gtest_death_test_style = "fast";
    ResetEngine();
  }
  void TearDown() override { ResetEngine(); }

  // A shown main window (so the application is ready) and a running timer.
  void StartWindowAndTimer() {
    WinInit(nullptr, "Gafferon test", 1);
    InitTimerInterrupt();
  }

  // The window, timer, poll list, display and mouse of a module that opens
  // its own screen (a dialog, a video), with the virtual clock moving by
  // itself while the module waits.
  void StartHeadlessScreen() {
    StartWindowAndTimer();
    InitPoll();
    PlatSetVirtualAutoAdvance(true);
    DXEnumDisplay();
    GfxInit(0);
    InitMouseDriver();
  }

  // The caller's own screen that a dialog or a video must put aside and
  // bring back: a 320 x 240 256-colour mode, colour 7 set in the palette and
  // a small square of it at 10,10.
  static void SetCallersScreen() {
    const int16_t mode = GfxFindMode(320, 240, 0);
    ASSERT_GE(mode, 0);
    SetGraphicMode(mode, 0);
    uint8_t palette[768] = {};
    palette[3 * 7] = 40;
    SetPalette(palette);
    GfxFillRect(10, 10, 5, 5, 7);
  }

  static void ExpectCallersScreenBack() {
    EXPECT_EQ(GfxScreen.width, 320u);
    EXPECT_EQ(GfxScreen.height, 240u);
    EXPECT_EQ(GfxScreen.palette[3 * 7], 40);
    EXPECT_EQ(GfxGetPixel(12, 12), 7u);
    EXPECT_EQ(GfxGetPixel(20, 12), 0u);
  }

  // Loads an event script whose ticks count from now.
  static void ScriptFromNow(const std::string& events) {
    std::string text;
    const uint32_t now = PlatRawTicks();
    std::istringstream in(events);
    std::string line;
    while (std::getline(in, line)) {
      const size_t space = line.find(' ');
      text += std::to_string(now + std::stoul(line.substr(0, space))) + line.substr(space) + "\n";
    }
    std::string error;
    ASSERT_TRUE(PlatLoadEventScript(text, &error)) << error;
  }

  // The built game's two paks (the hard disk's and the CD's, which holds the
  // loading bar's pictures) by their full paths, then the window, timer,
  // display, poll list, mouse and keyboard, as the game opens them for a
  // match; false (nothing opened) when the build has no game data.
  bool StartBuiltGameDisplay() {
    if (!std::filesystem::exists(BuiltGameDir() / "pakfiles" / "hdcommon.pki")) return false;
    PakFileInit();
    PakFileAdd((BuiltGameDir() / "pakfiles" / "hdcommon").string().c_str());
    PakFileAdd((BuiltGameDir() / "cd" / "pakfiles" / "cdcommon").string().c_str());
    PakFileAddDone();
    StartWindowAndTimer();
    DXEnumDisplay();
    GfxInit(0);
    InitPoll();
    InitMouseDriver();
    InitKeyboardInterrupt();
    return true;
  }
};
