#include "generic/analysis.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/bytes.h"
#include "engine/mem_win.h"
#include "engine/rand.h"
#include "engine/timerint.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/headlessmatch.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchviews.h"
#include "gamecode/playmatch.h"
#include "gamecode/playsteps.h"
#include "generic/watchedviews.h"
#include "world/kit_designs.h"
#include "world/text_numbers.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "menus/system/text_layout_watch.h"
#include "platform/platform.h"
#include "support/engine_fixture.h"
#include "support/menu_screen.h"
#include "support/scratch_dir.h"

namespace {

class AnalysisTest : public EngineTest {};

// Frames skipped in a row once the clock has run far ahead of the target:
// a twentieth of the speed, then one is drawn.
TEST_F(AnalysisTest, LateFramesAreSkippedUpToATwentiethOfTheSpeed) {
  struct Row {
    int16_t speedIndex;
    int skips;
  };
  for (const Row& r : {Row{6, 62}, Row{0, 2}, Row{2, 12}}) {
    SCOPED_TRACE(r.speedIndex);
    SetUp();
    StartWindowAndTimer();
    PlatSetVirtualAutoAdvance(true);
    Analysis_SetGameSpeed(r.speedIndex);
    PlatVirtualAdvance(20000);
    int skipped = 0;
    while (!Analysis_PaceFrame()) ++skipped;
    EXPECT_EQ(skipped, r.skips);
    EXPECT_EQ(Analysis_SkippedFrames(), 0);
    // Back in step: the next frame waits for its time and is drawn.
    const uint32_t before = TimerTicks.load();
    EXPECT_TRUE(Analysis_PaceFrame());
    EXPECT_EQ(TimerTicks.load(), before + (r.speedIndex == 0 ? 2u : 1u));
  }
}

// Each setting runs the match at its rate, the speed line's "x N" times 50
// frames a second: a speed above a frame a tick skips drawing the frames
// between ticks rather than waiting a tick for each (x 25 ran at a hundred
// frames a second, a half taking minutes).
TEST_F(AnalysisTest, EverySpeedKeepsItsRate) {
  StartWindowAndTimer();
  PlatSetVirtualAutoAdvance(true);
  for (int16_t index = 0; index < GAME_SPEED_COUNT; ++index) {
    SCOPED_TRACE(index);
    Analysis_SetGameSpeed(index);
    while (!Analysis_PaceFrame()) {
    }  // in step with the clock
    const uint32_t start = TimerTicks.load();
    int drawn = 0;
    for (int frame = 0; frame < GAME_SPEEDS[index]; ++frame) drawn += Analysis_PaceFrame();
    EXPECT_NEAR(static_cast<double>(TimerTicks.load() - start), 100.0, 1.0) << "a setting's frames take a second";
    EXPECT_GE(drawn, std::min<int>(GAME_SPEEDS[index], 100) - 1);  // every frame, or about one a tick
  }
}

TEST_F(AnalysisTest, TheGameSpeedIsClampedToTheTable) {
  EXPECT_EQ(Analysis_GetGameSpeed(), 2);
  Analysis_SetGameSpeed(9);
  EXPECT_EQ(Analysis_GetGameSpeed(), 6);
  Analysis_SetGameSpeed(-3);
  EXPECT_EQ(Analysis_GetGameSpeed(), 0);
}

// Each minute moves a fifth of the way from the last value towards its
// byte, truncated towards zero; a missing byte reads as 50.
TEST_F(AnalysisTest, TheBalanceGraphIsSmoothed) {
  constexpr uint8_t M = 0xFF;
  struct Row {
    const char* name;
    std::vector<uint8_t> bytes;
    int current;
    std::vector<int16_t> values;  // empty: the graph is not drawn
  };
  const std::vector<Row> rows = {
      {"minute 1 not recorded", {50, M, 80}, 2, {}},
      {"towards 100 and back", {50, 100, 100, 0, 0}, 4, {50, 60, 68, 55, 44}},
      {"a fall truncates towards zero", {50, 47, 0}, 2, {50, 50, 40}},
      {"missing minutes read as 50", {M, 70, M, 100}, 3, {50, 54, 50, 60}},
      {"only up to the current minute", {50, 100, 100, 100}, 1, {50, 60}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    int16_t out[8] = {};
    const int n = Analysis_GraphValues(r.bytes.data(), static_cast<int>(r.bytes.size()), r.current, out);
    ASSERT_EQ(n, static_cast<int>(r.values.size()));
    for (int m = 0; m < n; ++m) EXPECT_EQ(out[m], r.values[static_cast<size_t>(m)]) << m;
  }
}

// Minute 120 (the shoot-out) reads the last of the 120 samples, never past
// them.
TEST_F(AnalysisTest, TheShootOutMinuteIsTheLastSample) {
  std::vector<uint8_t> bytes(120, 60);
  std::vector<int16_t> out(121, -7);
  EXPECT_EQ(Analysis_GraphValues(bytes.data(), 120, 120, out.data()), 120);
  EXPECT_EQ(out[120], -7);
  period = 4;
  EXPECT_EQ(Analysis_CurrentMinute(), 119);
  EXPECT_EQ(Analysis_GraphLength(), 120);
}

// From extra time on the same width holds 120 minutes instead of 90.
TEST_F(AnalysisTest, ExtraTimeChangesTheGraphScale) {
  struct Row {
    int period;
    int length;
    int minute;
    int x;
  };
  for (const Row& r : {Row{0, 90, 0, 232}, Row{1, 90, 88, 320}, Row{1, 90, 89, 320}, Row{2, 120, 88, 298},
                       Row{3, 120, 118, 320}}) {
    period = static_cast<int8_t>(r.period);
    EXPECT_EQ(Analysis_GraphLength(), r.length) << r.period;
    EXPECT_EQ(Analysis_GraphColumnX(r.minute, Analysis_GraphLength()), r.x) << r.period << " " << r.minute;
  }
}

TEST_F(AnalysisTest, TheSmallPitchShowsOnlyWhatIsInItsBox) {
  SetPitchGeometry();
  struct Row {
    int x, y;
    bool inside;
    int sx, sy;
  };
  const int length = Pitch.length, width = Pitch.width;
  const std::vector<Row> rows = {
      {Pitch.maxX, Pitch.minY, true, 242, 91},
      {Pitch.minX, Pitch.maxY, true, 242 + 157, 91 + 107},
      {Pitch.centreX, Pitch.centreY, true, 242 + (Pitch.centreY - Pitch.minY) * 157 / length,
       91 + (Pitch.maxX - Pitch.centreX) * 107 / width},
      {Pitch.minX - 200, Pitch.centreY, false, 0, 0},  // far off the touch line
      {Pitch.centreX, Pitch.maxY + 300, false, 0, 0},  // behind the goal
  };
  for (const Row& r : rows) {
    int sx = 0, sy = 0;
    EXPECT_EQ(Analysis_MiniPitchPoint(r.x, r.y, &sx, &sy), r.inside) << r.x << "," << r.y;
    if (r.inside) {
      EXPECT_EQ(sx, r.sx);
      EXPECT_EQ(sy, r.sy);
    }
  }
}

TEST_F(AnalysisTest, ATimedPauseHoldsTheMatchForItsSeconds) {
  StartWindowAndTimer();
  Analysis_RequestTimedPause(2);
  Analysis_UpdateTimedPause();
  EXPECT_EQ(PauseFlag, 1);
  PlatVirtualAdvance(199);
  Analysis_UpdateTimedPause();
  EXPECT_EQ(PauseFlag, 1);
  PlatVirtualAdvance(1);
  Analysis_UpdateTimedPause();
  EXPECT_EQ(PauseFlag, 0);
  PauseFlag = 1;  // someone else's pause is left alone
  Analysis_UpdateTimedPause();
  EXPECT_EQ(PauseFlag, 1);
}

// A headless run (no screen mode) keeps no panel: nothing is drawn or paced.
TEST_F(AnalysisTest, WithoutAScreenTheViewOnlyCountsFrames) {
  WinInit(nullptr, "Gafferon test", 1);
  InitKeyboardInterrupt();
  Analysis_Create();
  EXPECT_TRUE(Analysis_IsHeadless());
  EXPECT_FALSE(IsMenuSystemOpen());
  const PlatKeyCode f1{59, false};
  PlatSendMessage(WM_KEYDOWN, 0, PlatKeyLParam(f1, false));
  PlatSendMessage(WM_KEYUP, 0, PlatKeyLParam(f1, true));
  for (int i = 0; i < 5; ++i) Analysis_DrawFrame();
  EXPECT_EQ(Analysis_FrameCounter(), 5);
  // The match keys are not read: F1 is still waiting.
  EXPECT_EQ(MenuRequest, 0);
  EXPECT_EQ(KeyWasPressed(59), 1);
  Analysis_Destroy();
}

// ---- on the headless 640 x 480 screen ----

class AnalysisScreenTest : public AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    scratch_ = std::make_unique<ScratchDir>("analysis");
    InitMemory(16000);
    menutest::OpenDisplayForMenus();
    menutest::MountGeneratedHdPak(true);
    uint8_t* setup = ClearMatchSetupRecord();
    StoreI16(setup + SETUP_MATCH_LENGTH, 1);
    StoreI16(setup + SETUP_SUBSTITUTES, 3);
    for (int side = 0; side < 2; ++side) {
      FillInventedSide(setup + MATCH_SETUP_TEAM_OFFSET[side], side);
      // Shirts: colour 7 in slot 1 for the first side, colour 12 in slot 2
      // for the second.
      uint8_t* kit = setup + MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_KIT;
      StoreI16(kit + KIT_COLOUR_OFFSET + 2 * side, side == 0 ? 7 : 12);
      StoreI16(kit + KIT_PART_SLOT_OFFSET, side + 1);
    }
  }
  void TearDown() override {
    Analysis_Destroy();
    if (IsMenuSystemOpen()) UninitSetOfMenus();
    AnalysisTest::TearDown();
    scratch_.reset();
  }
  std::unique_ptr<ScratchDir> scratch_;
};

constexpr uint32_t Bit(AnalysisPart p) { return 1u << p; }
constexpr uint32_t kEveryFrame =
    Bit(ANALYSIS_CLOCK) | Bit(ANALYSIS_SCORE) | Bit(ANALYSIS_GRAPH) | Bit(ANALYSIS_MINI_PITCH) | Bit(ANALYSIS_SPEED);
constexpr uint32_t kAll = (1u << ANALYSIS_PART_COUNT) - 1;

TEST_F(AnalysisScreenTest, EachPartIsRedrawnOnItsCadenceAndAllAfterTheMenus) {
  constexpr size_t colour = 12;
  Analysis_Create();
  ASSERT_FALSE(Analysis_IsHeadless());
  EXPECT_TRUE(IsMenuSystemOpen());
  EXPECT_EQ(Analysis_LastDrawnParts(), kAll);
  int rgb[3];
  Analysis_KitColour(1, rgb);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(rgb[k], KitRGB[colour][static_cast<size_t>(k)] * 100 / 255);

  struct Row {
    int32_t frame;
    uint32_t parts;
  };
  const std::vector<Row> rows = {
      {1, kEveryFrame},
      {11, kEveryFrame | Bit(ANALYSIS_FIGURES)},
      {18, kEveryFrame | Bit(ANALYSIS_EVENT_BOX)},
      {19, kEveryFrame | Bit(ANALYSIS_GOALS)},
      {20, kEveryFrame | Bit(ANALYSIS_PLAYERS)},
      {21, kEveryFrame | Bit(ANALYSIS_COMMENTARY)},
      {22, kEveryFrame | Bit(ANALYSIS_FIGURES)},
  };
  size_t next = 0;
  while (next < rows.size()) {
    Analysis_DrawFrame();
    if (Analysis_FrameCounter() != rows[next].frame) continue;
    EXPECT_EQ(Analysis_LastDrawnParts(), rows[next].parts) << rows[next].frame;
    ++next;
  }
  // The next frame drawn (the pacing skips drawing the frames between ticks).
  auto drawOne = [] {
    const int32_t before = Analysis_FrameCounter();
    for (int frame = 0; frame < 100 && Analysis_FrameCounter() == before; ++frame) Analysis_DrawFrame();
  };
  // The in-match menus closed: everything in the first frame after them.
  Analysis_RequestFullRedraw();
  drawOne();
  EXPECT_EQ(Analysis_LastDrawnParts(), kAll);
  drawOne();
  EXPECT_EQ(Analysis_LastDrawnParts() & Bit(ANALYSIS_STATIC), 0u);
  // A new period redraws the static panel too.
  period = 1;
  drawOne();
  EXPECT_EQ(Analysis_LastDrawnParts(), kAll);

  std::vector<uint8_t> picture;
  ASSERT_TRUE(Analysis_GrabPanel(picture));
  EXPECT_EQ(picture.size(), 640u * 480u * static_cast<size_t>(MenuBytesPerPixel()));
  Analysis_Destroy();
  EXPECT_FALSE(IsMenuSystemOpen());
  EXPECT_FALSE(Analysis_GrabPanel(picture));
}

TEST_F(AnalysisScreenTest, AClickOnSubsTacticsAsksForTheLineUpsPage) {
  Analysis_Create();
  MenuRequest = 0;
  SetPointerPosition(540, 448);
  PlatSetMouseButton(0, true);
  Analysis_DrawFrame();
  EXPECT_EQ(MenuRequest, 1);
  MenuRequest = 0;
  Analysis_DrawFrame();  // held, not a new click
  EXPECT_EQ(MenuRequest, 0);
  PlatSetMouseButton(0, false);
}

// The two buttons left of the speed line step the game speed through the
// whole table, one step a click, and stop at its ends; a click beside them
// does nothing.
TEST_F(AnalysisScreenTest, TheSpeedButtonsStepTheGameSpeed) {
  Analysis_Create();
  struct Click {
    int x, y;
    int16_t speed;  // the setting after the click
  };
  const Click clicks[] = {
      {19, 450, 3}, {19, 450, 4}, {34, 459, 5}, {19, 450, 6}, {19, 450, 6},  // faster, up to x 25
      {19, 470, 5}, {3, 479, 4},  {60, 450, 4}, {19, 440, 4},               // slower; beside: nothing
      {19, 470, 3}, {19, 470, 2}, {19, 470, 1}, {19, 470, 0}, {19, 470, 0},
  };
  // Frames until one is drawn (the pacing skips some): it reads the pointer.
  auto drawOne = [] {
    const int32_t before = Analysis_FrameCounter();
    for (int frame = 0; frame < 100 && Analysis_FrameCounter() == before; ++frame) Analysis_DrawFrame();
  };
  for (const Click& c : clicks) {
    SetPointerPosition(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y));
    PlatSetMouseButton(0, true);
    drawOne();
    PlatSetMouseButton(0, false);
    drawOne();
    EXPECT_EQ(Analysis_GetGameSpeed(), c.speed) << c.x << "," << c.y;
  }
  EXPECT_EQ(GameSpeed_ButtonAt(19, 450), 1);
  EXPECT_EQ(GameSpeed_ButtonAt(19, 460), -1);
  EXPECT_EQ(GameSpeed_ButtonAt(35, 450), 0);
}

// The panel's texts each keep to their place: none overlaps another or
// leaves its box, with long names and every figure in double digits.
TEST_F(AnalysisScreenTest, ThePanelsTextsKeepApart) {
  uint8_t* setup = GetMatchSetupRecord();
  for (int side = 0; side < 2; ++side) {
    char* name = reinterpret_cast<char*>(setup + MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_NAME);
    std::memset(name, 0, SETUP_TEAM_NAME_SIZE);
    std::memcpy(name, side == 0 ? "Kestledale Harriers" : "Renhartford Athletic", side == 0 ? 19 : 20);
    for (int place = 0; place < SIDE_OBJECTS; ++place) {
      SideSlots[side][place] = static_cast<int16_t>(side * SIDE_OBJECTS + place);
      MatchObject& o = MatchObjects[side * SIDE_OBJECTS + place];
      std::memset(o.name, 0, sizeof o.name);
      std::memcpy(o.name, "Wentworthingham", 15);
      o.shots = 12;
      o.shotsOnTarget = 11;
      o.goals = 10;
      o.passesCompleted = 99;
    }
    SideFouls[side] = 23;
    SideCorners[side] = 14;
  }
  Score[0] = 10;
  Score[1] = 11;
  TextFit_Enable(true);
  Analysis_Create();
  std::vector<uint8_t> picture;
  ASSERT_TRUE(Analysis_GrabPanel(picture));
  for (int frame = 0; frame < 25; ++frame) Analysis_DrawFrame();
  EXPECT_TRUE(TextFit_Faults().empty()) << TextFit_Faults().front();
  TextFit_Enable(false);
}

// Each side's three figure columns carry their headings, in the panel's
// heading colour in the band between the score line and the first player.
TEST_F(AnalysisScreenTest, TheFigureColumnsHaveHeadings) {
  Analysis_Create();
  std::vector<uint8_t> picture;
  ASSERT_TRUE(Analysis_GrabPanel(picture));
  const size_t bpp = static_cast<size_t>(MenuBytesPerPixel());
  const uint32_t yellow = MenuPixelFromRGB565(MenuTextColours[8]);
  auto headingPixels = [&](int left, int right) {
    int count = 0;
    for (int y = 76; y < 89; ++y)
      for (int x = left; x < right; ++x) {
        uint32_t v = 0;
        for (size_t i = 0; i < bpp; ++i) v |= static_cast<uint32_t>(picture[(static_cast<size_t>(y) * 640 + x) * bpp + i]) << (8 * i);
        count += v == yellow;
      }
    return count;
  };
  // Over each side's three columns (its right part), not over the names.
  for (int left : {8, 412}) {
    SCOPED_TRACE(left);
    EXPECT_GT(headingPixels(left + 100, left + 220), 60);
    EXPECT_EQ(headingPixels(left, left + 90), 0);
  }
  EXPECT_STREQ(GetTextNoAddr(2540), "Shots");
  EXPECT_STREQ(GetTextNoAddr(2541), "Goals");
  EXPECT_STREQ(GetTextNoAddr(2542), "Passes");
}

TEST_F(AnalysisScreenTest, APlayerWithoutAPositionLineStopsTheProgram) {
  StoreI16(GetMatchSetupRecord() + SetupPlayerOffset(0, 3) + SETUP_PLAYER_POSITION, 40);
  for (int side = 0; side < 2; ++side)
    for (int place = 0; place < SIDE_OBJECTS; ++place) SideSlots[side][place] = static_cast<int16_t>(side * 16 + place);
  EXPECT_FATAL(Analysis_Create(), "ERROR:analysis.c default case,0 3 40");
}

// A whole match watched in the "Commentary" mode: the panel is made, drawn
// once a tick at the top speed (the match's frames between ticks are not
// drawn, and it runs at x 25, 1250 frames a second) and taken down, without
// fault.
TEST_F(AnalysisScreenTest, AWholeMatchDrawsItsPanel) {
  PlatSetVirtualAutoAdvance(true);
  uint8_t* setup = GetMatchSetupRecord();
  StoreI16(setup + SETUP_DISPLAY_MODE, 0);
  PlaySteps_Reset();
  PlaySteps.loadMotions = [] {};
  // Each period is cut short after a few hundred frames.
  static int periodFrames = 0;
  static void (*clock)() = PlaySteps.matchClockTick;
  clock = PlaySteps.matchClockTick;
  periodFrames = 0;
  PlaySteps.matchClockTick = [] {
    clock();
    if (++periodFrames % 400 == 0) PeriodOver = 1;
  };
  Analysis_SetGameSpeed(6);
  GameSeedRandom(5);
  bool sawPanel = false;
  static bool* seen = &sawPanel;
  static int frames = 0;
  frames = 0;
  CurrentMatchViews = WatchedMatchViews();
  CurrentMatchViews.commentary.present = [] {
    if (IsMenuSystemOpen() && !Analysis_IsHeadless()) *seen = true;
    ++frames;
    Analysis_DrawFrame();
  };
  const uint32_t start = TimerTicks.load();
  PlayMatchGetResult();
  const double ticks = TimerTicks.load() - start;
  EXPECT_TRUE(sawPanel);
  EXPECT_GT(frames, 700);
  // 1250 frames a second: far fewer ticks than frames (a frame a tick before,
  // whatever the speed), though the kick-offs' set-ups take their time.
  EXPECT_LT(ticks, frames / 5.0) << frames << " frames";
  EXPECT_GT(Analysis_FrameCounter(), ticks / 2) << "about a frame drawn a tick";
  EXPECT_FALSE(IsMenuSystemOpen());
}

}  // namespace
