// Every club and world screen of a loaded career, dispatched as the front
// end's loop does, in both menu depths, under the text layout watch: no text
// may overlap another, cross the edge of a box or picture, leave the screen
// or fail to read against its background. Each screen is grabbed and left by
// the watchdog; with GAFFERON_GRAB_OUT set (a folder) the grabs are copied
// there to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "menus/menu_harness.h"
#include "menus/screens/stats/rest_of_the_world.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/text_layout_watch.h"
#include "season/careerrun.h"
#include "world/seasonstate.h"
#include "support/career_world.h"
#include "support/grab_out.h"
#include "support/scratch_dir.h"
#include "world/funcs.h"

namespace {

using menutest::KeyAt;

// The options that open a screen of their own in a running career.
constexpr int16_t kOptions[] = {3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 17, 18, 19, 21, 22, 26, 27,
                                28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 43, 44, 45, 47, 48, 49, 50,
                                53, 57, 58, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 75,
                                76, 78, 79, 80, 81, 84, 24};

class ScreenTextFitTest : public CareerWorldTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    CareerWorldTest::SetUp();
    human_ = LoadCareerWorld({.country = 0, .seed = 1, .club = -1, .seasons = 0});
    if (human_ < 0) return;
    // Days played until the club has a match behind it.
    for (int days = 0; days < 80 && MatchStats_FindFixture(human_) < 0; ++days) Career_PlayDay();
    scratch_ = std::make_unique<ScratchDir>("screentextfit");
    Menu256Mode = GetParam() ? 1 : 0;
    menutest::OpenMenusOverCareer();
    TextFit_Enable(true);
  }
  void TearDown() override {
    TextFit_Enable(false);
    SetMenuSystemRunning(false);
    if (IsMenuSystemOpen()) UninitSetOfMenus();
    Menu256Mode = 0;
    scratch_.reset();
    CareerWorldTest::TearDown();
  }

  int16_t human_ = -1;
  std::unique_ptr<ScratchDir> scratch_;
};

TEST_P(ScreenTextFitTest, NoTextOverlapsOrLeavesItsPlace) {
  ASSERT_GE(human_, 0);
  int16_t player = -1;
  for (int16_t p = 0; p < PlayerCount && player < 0; ++p)
    if (GNW_GetPlayerClub(p) == human_) player = p;
  ASSERT_GE(player, 0);
  std::ostringstream faults;
  for (const int16_t option : kOptions) {
    MenuManager = 1;
    MenuClub = human_;
    MenuPlayer = player;
    MenuClubReset = 0;
    ReturnMenuOption = 3;
    MenuOption = option;
    TextFit_Clear();
    // The watchdog leaves the screen (and anything it opened) after the grab.
    menutest::RunDriven({KeyAt(30, "ScrollLock")}, 60, [] { DoMainMenuOption(); });
    for (const std::string& fault : TextFit_Faults()) faults << "option " << option << ": " << fault << "\n";
    // Every text reads against its background too.
    for (const std::string& fault : TextFit_ContrastFaults()) faults << "option " << option << ": " << fault << "\n";
    if (std::filesystem::exists("grab0001.tga")) {
      const std::string name = std::string(GetParam() ? "menu256" : "menu16") + "_option" + std::to_string(option) + ".tga";
      std::filesystem::rename("grab0001.tga", name);
      CopyGrabOut(name, name);
    }
  }
  EXPECT_EQ(faults.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Depths, ScreenTextFitTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Menu256" : "Menu16"; });

}  // namespace
