// However a manager follows his match (the 3D view with its sound, an
// instant replay, the goal highlights, quick watch, the in-match menus, the
// "Commentary" view), the same seeded match is played: its result record
// comes out byte for byte the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/bytes.h"
#include "engine/mem_win.h"
#include "engine/rand.h"
#include "gamecode/highlight.h"
#include "gamecode/matchframe.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/headlessmatch.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchviews.h"
#include "gamecode/playmatch.h"
#include "engine/gamesound.h"
#include "gamecode/playsteps.h"
#include "generic/hud.h"
#include "generic/ingmenu.h"
#include "generic/matchctrl.h"
#include "gamecode/sfx.h"
#include "generic/watchedviews.h"
#include "support/engine_fixture.h"
#include "support/menu_screen.h"
#include "support/scratch_dir.h"

namespace {

constexpr int kSeed = 1234;
constexpr int kDisplayCommentary = 0, kDisplayWatch = 2;

// How the match is followed.
struct Following {
  const char* name;
  int displayMode;
  bool sound = false;        // crowd and effects on (the 3D view's sound)
  int chantEvery = 1;        // the chant channel is free one frame in this many (the sound device's own time)
  bool highlights = false;   // the goal and goal-attempt highlights replayed
  bool quickWatch = false;
  int replayAt = -1;         // shown frame at which an instant replay starts (-1 none)
  int replayFor = 0;         // frames it is shown for
  int menuAt = -1;           // shown frame at which an in-match menu is opened (-1 none)
  int menuRequest = 0;       // which (1 Line-ups, 3 Subs/Tactics, 5 Pause)
  int highlightAt = -1;      // shown frame at which play asks for a goal's highlight (-1 none)
};

struct FollowRun {
  int shown = 0;          // frames shown (the display's frames, replays and all)
  int replayShownTo = 0;  // the shown frame at which the running replay is stopped
  int replays = 0;        // replay frames shown
  int menus = 0;          // menus opened
  int chantChecks = 0;
  Following how{};
};
FollowRun gRun;

// The sound device: channel 2 (the chants) comes free only now and then, as
// a sample playing in real time would; everything else is free.
const SfxDriver kDevice = {
    [](int, int, int channel, int, int) { return channel; },
    [](int) {},
    [](int, int) {},
    [](int, int) {},
    [](int channel) { return channel != 2 || ++gRun.chantChecks % gRun.how.chantEvery == 0 ? 1 : 0; },
    [](int, int) {},
    [](int, int) {},
};

// One frame of the display: the viewer's requests at their frames.
void ShowFrame() {
  ++gRun.shown;
  if (ReplayPlaying) ++gRun.replays;
  const Following& how = gRun.how;
  // The viewer's highlight settings, as the Pause menu leaves them once the match is on.
  if (gRun.shown == 1) ShowGoalHighlights = ShowAttemptHighlights = how.highlights ? 1 : 0;
  if (gRun.shown == how.replayAt) {
    ReplayStartRequest = 1;
    gRun.replayShownTo = gRun.shown + how.replayFor;
  }
  if (ReplayPlaying && gRun.shown == gRun.replayShownTo) ReplayEndRequest = 1;
  if (gRun.shown == how.menuAt) MenuRequest = static_cast<int16_t>(how.menuRequest);
  if (gRun.shown == how.highlightAt) ActivateHighLight(0, 100);  // as a goal does
}

class FollowMatchTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scratch_ = std::make_unique<ScratchDir>("followmatch");
    InitMemory(9500);
    menutest::MountGeneratedHdPak();
  }
  void TearDown() override {
    SFX_SetDriver(nullptr);
    EngineTest::TearDown();
    scratch_.reset();
  }

  // Plays the seeded match followed so; answers its result record.
  std::vector<uint8_t> Play(const Following& how) {
    ResetModulesOf(RESET_PRESENTATION);  // the views; the match resets its own as it starts
    gRun = FollowRun{};
    gRun.how = how;
    uint8_t* setup = ClearMatchSetupRecord();
    StoreI16(setup + SETUP_MATCH_LENGTH, 1);
    StoreI16(setup + SETUP_SUBSTITUTES, 3);
    StoreI16(setup + SETUP_DISPLAY_MODE, static_cast<int16_t>(how.displayMode));
    for (int side = 0; side < 2; ++side) FillInventedSide(setup + MATCH_SETUP_TEAM_OFFSET[side], side);
    setup[MATCH_SETUP_TEAM_OFFSET[0] + SETUP_TEAM_HUMAN] = 1;  // the manager's side

    // The real match, watched; its views reduced to what they do besides
    // drawing, the in-match menus the game's own.
    PlaySteps_Reset();
    CurrentMatchViews = WatchedMatchViews();
    CurrentMatchViews.watchIn3D = [] { return 0; };
    CurrentMatchViews.commentary = {[] {}, [] {}, ShowFrame, [] {}};
    CurrentMatchViews.watchSoftware.create = SFX_Init;
    CurrentMatchViews.watchSoftware.destroy = SFX_Uninit;
    CurrentMatchViews.watchSoftware.present = [] {
      EventTicker_Update();
      InfoBar_Update();
      SFX_UpdateCrowd();
      ShowFrame();
    };
    CurrentMatchViews.openSubsTactics = [](int) {};  // the half-time screens are the same for every run
    // The menu machine stays shut; the display is torn down and rebuilt.
    InGameMenuStepProbe = [](const char* step, std::initializer_list<int32_t> args) -> int32_t {
      const std::string name = step;
      if (name == "destroy") {
        DestroyMatchEnvironment();
      } else if (name == "create") {
        CreateMatchEnvironment();
      } else if (name == "replan") {
        InGameMenu_ReplanSide(*args.begin());
      } else if (name == "pause" || name == "subs tactics" || name == "line-ups") {
        ++gRun.menus;
        InGameMenuCode = INGAME_MENU_LEAVE;
      } else if (name != "menus on" && name != "menus off") {
        ADD_FAILURE() << "an in-match step this run does not reach: " << name;
      }
      return 0;
    };

    SFX_SetDriver(&kDevice);
    CrowdEnabled = how.sound ? 1 : 0;
    CrowdVolume = how.sound ? 8 : 0;
    EffectsVolume = how.sound ? 6 : 0;
    QuickWatch = how.quickWatch ? 1 : 0;

    GameSeedRandom(kSeed);
    const uint8_t* result = PlayMatchGetResult();
    return std::vector<uint8_t>(result, result + MATCH_RESULT_SIZE);
  }

  std::unique_ptr<ScratchDir> scratch_;
};

// The first byte at which two records differ, -1 none.
int FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i]) return static_cast<int>(i);
  return a.size() == b.size() ? -1 : static_cast<int>(std::min(a.size(), b.size()));
}

TEST_F(FollowMatchTest, TheSameSeededMatchHoweverItIsFollowed) {
  const Following plain{"the 3D view, no sound", kDisplayWatch};
  const std::vector<uint8_t> expected = Play(plain);
  ASSERT_GT(gRun.shown, 6000);  // two halves were played

  std::vector<Following> ways;
  ways.push_back({"the Commentary view", kDisplayCommentary});
  ways.push_back({"the 3D view with its sound", kDisplayWatch, true});
  ways.push_back({"the sound device slower", kDisplayWatch, true, 3});
  ways.push_back({"quick watch", kDisplayWatch, true, 1, false, true});
  {
    Following f{"an instant replay in the first half", kDisplayWatch, true};
    f.replayAt = 1200;
    f.replayFor = 300;
    ways.push_back(f);
  }
  {
    Following f{"an instant replay in the second half", kDisplayWatch, true};
    f.replayAt = 4100;
    f.replayFor = 90;
    ways.push_back(f);
  }
  {
    Following f{"the goal highlights", kDisplayWatch, true, 1, true};
    f.highlightAt = 2500;
    ways.push_back(f);
  }
  {
    Following f{"the Pause menu", kDisplayWatch, true};
    f.menuAt = 2000;
    f.menuRequest = MENU_REQUEST_PAUSE;
    ways.push_back(f);
  }
  {
    Following f{"the Line-ups page", kDisplayWatch, true};
    f.menuAt = 3500;
    f.menuRequest = MENU_REQUEST_LINE_UPS;
    ways.push_back(f);
  }
  for (int at : {600, 2700, 4500}) {
    Following f{"the Subs/Tactics screen, nothing changed", kDisplayWatch, true};
    f.menuAt = at;
    f.menuRequest = MENU_REQUEST_SUBS_TACTICS;
    ways.push_back(f);
  }
  for (const Following& how : ways) {
    const std::vector<uint8_t> record = Play(how);
    EXPECT_EQ(FirstDifference(record, expected), -1) << how.name;
    if (how.replayAt >= 0 || how.highlightAt >= 0) {
      EXPECT_GT(gRun.replays, how.replayFor / 2) << how.name;  // it was shown
    }
    if (how.menuAt >= 0) {
      EXPECT_EQ(gRun.menus, 1) << how.name;
    }
  }
}

}  // namespace
