// The front end's screens in the real menu loop: quitting through the menu
// bar, the start page, Past Transfers, and the
// options that need the menu screen (a new game from the data set, a match
// that closes the menu system around itself).
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/poll.h"
#include "gamecode/replay.h"
#include "menus/menu_harness.h"
#include "menus/screens/start/start_page.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_interpreter.h"
#include "menus/system/menu_keyboard.h"
#include "menus/system/menu_machine.h"
#include "world/text_numbers.h"
#include "world/seasonstate.h"
#include "world/funcs.h"
#include "world/funcs_deals.h"

namespace {

using menutest::ClickAt;
using menutest::KeyAt;
using menutest::KeyDownAt;
using menutest::KeyUpAt;
using menutest::gDriver;

class FrontEndScreenTest : public menutest::MenuHarness {};

// Where the menu bar's "File" title and its "Quit" row are, and the question
// box's "Yes" and "No".
constexpr int kFileX = 110, kFileY = 8, kQuitY = 48;
constexpr int kYesX = 248, kNoX = 392, kAnswerY = 296;

// The question boxes seen on the screen: a box keeps the screen under it in
// the message box's section while it is open.
int gBoxes = 0;
bool gBoxOpen = false;
void WatchForBoxes() {
  const bool open = IsSavedScreenSection(SCREEN_SECTION_MESSAGE_BOX) != 0;
  if (open && !gBoxOpen) ++gBoxes;
  gBoxOpen = open;
}

class BoxWatch {
 public:
  BoxWatch() : handle_(AddPollFunction(WatchForBoxes, 1, 0)) {
    gBoxes = 0;
    gBoxOpen = false;
  }
  ~BoxWatch() { RemovePollFunction(handle_); }

 private:
  int16_t handle_;
};

TEST_F(FrontEndScreenTest, QuitThroughTheMenuBarOnlyOnYes) {
  const BoxWatch watch;
  // "No": the screen stays until the watchdog.
  MenuOption = 35;
  EXPECT_FALSE(Run(PastTransfersMenu,
                   {ClickAt(10, kFileX, kFileY), ClickAt(30, kFileX, kQuitY), ClickAt(60, kNoX, kAnswerY)}, 200));
  EXPECT_EQ(gBoxes, 1);
  EXPECT_EQ(MenuOption, 35);
  // "Yes": the screen is left with MenuOption -1.
  ASSERT_TRUE(Run(PastTransfersMenu,
                  {ClickAt(10, kFileX, kFileY), ClickAt(30, kFileX, kQuitY), ClickAt(60, kYesX, kAnswerY)}));
  EXPECT_EQ(gBoxes, 2);
  EXPECT_EQ(MenuOption, -1);
}

// The bar's titles carry their shortcut letters: Alt+F opens "File" with its
// first row lit, Down lights "Quit" and Return asks the quit question; Alt+G
// and Alt+C would open the other two. Without Alt the letter does nothing.
TEST_F(FrontEndScreenTest, TheMenuBarOpensFromTheKeyboardByItsMarkedLetters) {
  EXPECT_EQ(FindShortcutRow(MainMenuBar, 'f'), 0);
  int dropDown = -1;
  const int global = FindShortcutRow(MainMenuBar, 'G', &dropDown);
  ASSERT_GT(global, 0);
  EXPECT_EQ(MainMenuBar[global].kind, POPUP_HEADER_STRING);
  EXPECT_EQ(dropDown, 2);
  EXPECT_EQ(FindShortcutRow(MainMenuBar, 'c', &dropDown), global - 14);
  EXPECT_EQ(dropDown, 1);

  const BoxWatch watch;
  MenuOption = 35;
  EXPECT_FALSE(Run(PastTransfersMenu,
                   {KeyDownAt(10, "Left Alt"), KeyAt(20, "F"), KeyUpAt(30, "Left Alt"), KeyAt(50, "Down"),
                    KeyAt(70, "Return"), ClickAt(100, kNoX, kAnswerY)},
                   200));
  EXPECT_EQ(gBoxes, 1);
  EXPECT_EQ(MenuOption, 35);
  // A plain F (no list open) is no shortcut: no list opens.
  EXPECT_FALSE(Run(PastTransfersMenu, {KeyAt(20, "F")}, 100));
  EXPECT_FALSE(IsPopupOpen());
  EXPECT_EQ(MenuOption, 35);
}

TEST_F(FrontEndScreenTest, TheStartPageOffersItsChoicesUnderARestrictedBar) {
  MenuOption = 24;
  ASSERT_TRUE(Run(StartPageMenu, {ClickAt(10, START_PAGE_CHOICE_X, START_PAGE_NEW_GAME_Y)}));
  EXPECT_EQ(MenuOption, 1);
  EXPECT_EQ(MenuBarRestricted, 1);
  EXPECT_EQ(HotspotsOfKind(MI_CLICK_REGION).size(), 4u);
  EXPECT_EQ(HotspotsOfKind(MI_POPUP_LIST).size(), 3u);
  // The restricted bar's "Quit" is disabled: picking it does nothing.
  const BoxWatch watch;
  MenuOption = 24;
  EXPECT_FALSE(Run(StartPageMenu, {ClickAt(10, kFileX, kFileY), ClickAt(30, kFileX, kQuitY)}, 200));
  EXPECT_EQ(gBoxes, 0);
  EXPECT_EQ(MenuOption, 24);
}

TEST_F(FrontEndScreenTest, PastTransfersScrollsAndLeavesForTheOffice) {
  GNW_ClearTransferLog();
  for (int n = 0; n < 40; ++n) TransferLog[n] = {10, 11, static_cast<int16_t>(n), 1000, 1, 0, 2000};
  MenuOption = 35;
  ASSERT_TRUE(Run(PastTransfersMenu, {ClickAt(10, 50, 467), ClickAt(60, 50, 467), ClickAt(110, 590, 456)}));
  EXPECT_EQ(PastTransfers_Length(), 40);
  EXPECT_EQ(PastTransfers_Row(0).player, TEXTNO_PLAYER_BASE + 15);  // the last page: entries 15 to 0
  EXPECT_EQ(MenuOption, 3);
}

TEST_F(FrontEndScreenTest, ANewGameComesFromTheDataSet) {
  MenuOption = 0;
  DoMainMenuOption();
  EXPECT_EQ(MenuOption, 5);
  EXPECT_EQ(BusyPointerCount(), 0);
  EXPECT_GT(PlayerCount, 0);
}

TEST_F(FrontEndScreenTest, AMatchClosesTheMenuSystemAndOpensItAgain) {
  static int matches = 0;
  matches = 0;
  FrontEndStepProbe = [](const char* step, std::initializer_list<int32_t>) -> int32_t {
    EXPECT_STREQ(step, "PlayMatchGetResult");
    EXPECT_FALSE(IsMenuSystemRunning());
    EXPECT_FALSE(IsMenuSystemOpen());
    ++matches;
    return 0;
  };
  MenuOption = 56;
  replayMode = 3;  // a saved replay chosen on the load list
  DoMainMenuOption();
  EXPECT_EQ(MenuOption, 24);
  EXPECT_TRUE(IsMenuSystemRunning());
  EXPECT_TRUE(IsMenuSystemOpen());
  EXPECT_EQ(MenuStackTop(), -1);
  EXPECT_EQ(matches, 1);
  EXPECT_EQ(replayMode, 0);  // the next match is a live one
}

}  // namespace
