#include "zvd3d/d3dware.h"

#include <cstring>
#include <string>

#include "d3d_fixture.h"
#include "engine/debug.h"
#include "engine/poll.h"
#include "gamecode/goalcomment.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "gamecode/replay.h"
#include "generic/hud.h"
#include "platform/plat3d.h"

namespace {

uint32_t gNow;
int gWaits;
uint32_t FakeNow() { return gNow; }
void FakeWait(uint32_t tick) {
  ++gWaits;
  if (gNow < tick) gNow = tick;
}

class D3DGameTest : public D3DDeviceTest {
 protected:
  void SetUp() override {
    D3DDeviceTest::SetUp();
    gNow = 1000;
    gWaits = 0;
    const D3DGameClock clock{FakeNow, FakeWait};
    D3DGame_SetClock(&clock);
  }
  void TearDown() override {
    D3DGame_SetClock(nullptr);
    D3DDeviceTest::TearDown();
  }
};

TEST_F(D3DGameTest, FramesAreDueEveryTwoTicksAndEveryHalfTickInQuickWatch) {
  double deadline = 100;
  EXPECT_TRUE(D3DGame_PaceFrame(&deadline, 100, false));
  EXPECT_EQ(deadline, 102.0);
  EXPECT_TRUE(D3DGame_PaceFrame(&deadline, 104, false));  // exactly due
  EXPECT_FALSE(D3DGame_PaceFrame(&deadline, 107, false));  // late: skipped
  EXPECT_EQ(deadline, 106.0);
  deadline = 100;
  for (int i = 1; i <= 4; ++i) {
    EXPECT_TRUE(D3DGame_PaceFrame(&deadline, 100, true));
    EXPECT_EQ(deadline, 100 + 0.5 * i);
  }
  // However late, the deadline only moves on by the frame's share: frames
  // are skipped until it catches up, with no cap.
  deadline = 0;
  int skipped = 0;
  while (!D3DGame_PaceFrame(&deadline, 40, false)) ++skipped;
  EXPECT_EQ(skipped, 19);
}

TEST_F(D3DGameTest, ALateFrameDrawsAndPollsNothing) {
  // Straight after the reset the deadline is tick 0: the frame at tick 1000
  // is late.
  const uint64_t polls = PollCallCount();
  EXPECT_EQ(D3DGame_RenderFrame(), 0);
  EXPECT_EQ(PollCallCount(), polls);
  EXPECT_EQ(gWaits, 0);
  EXPECT_EQ(D3DGame_FramesSkipped(), 1);
  EXPECT_EQ(D3DGame_FramesDrawn(), 0);
}

TEST_F(D3DGameTest, TheLogCountsTheFramesOfEachSecondOfTheClock) {
  SetDebugLevel(DEBUG_GRAPHICS, 10);
  testing::internal::CaptureStdout();
  // Every frame is late (the deadline starts at tick 0): each is skipped.
  // A line as soon as a second has gone by since the count began, then at
  // the first frame a whole second after that one.
  for (uint32_t tick : {1000u, 1050u, 1099u, 1100u, 1150u}) {
    gNow = tick;
    EXPECT_EQ(D3DGame_RenderFrame(), 0);
  }
  const std::string out = testing::internal::GetCapturedStdout();
  SetDebugLevel(DEBUG_GRAPHICS, 0);
  EXPECT_EQ(out,
            "d3dware: 0.0 frames a second shown (0 in 1000 ticks, 1 skipped)\n"
            "d3dware: 0.0 frames a second shown (0 in 100 ticks, 3 skipped)\n");
}

// Two overlapping shadow quads of black at alpha 128 on a white screen.
uint32_t ShadowedPixel(bool stencil) {
  D3DClearScene(PLAT_CLEAR_TARGET | PLAT_CLEAR_ZBUFFER | PLAT_CLEAR_STENCIL);
  D3DBeginScene();
  D3DSetRenderState(PLAT_RS_ZENABLE, 0);
  D3DSetRenderState(PLAT_RS_CULLMODE, PLAT_CULL_NONE);
  D3DSetTextureStageState(0, PLAT_TSS_ALPHAARG1, PLAT_TA_DIFFUSE);
  D3DSetTextureStageState(0, PLAT_TSS_COLORARG1, PLAT_TA_DIFFUSE);
  // A white ground.
  const uint32_t white = 0xFFFFFFFFu;
  const PlatVertexScreen ground[4] = {
      {0, 0, 0, 1, white}, {640, 0, 0, 1, white}, {640, 480, 0, 1, white}, {0, 480, 0, 1, white}};
  D3DDrawPrimitive(PLAT_PT_TRIANGLEFAN, PLAT_FVF_XYZRHW | PLAT_FVF_DIFFUSE, ground, 4);
  D3DSetRenderState(PLAT_RS_ALPHABLENDENABLE, 1);
  D3DSetRenderState(PLAT_RS_SRCBLEND, PLAT_BLEND_SRCALPHA);
  D3DSetRenderState(PLAT_RS_DESTBLEND, PLAT_BLEND_INVSRCALPHA);
  if (stencil) D3DGame_SetShadowStencil();
  const uint32_t shade = 0x80000000u;
  for (float left : {100.0f, 140.0f}) {
    const PlatVertexScreen v[4] = {{left, 100, 0, 1, shade},
                                   {left + 100, 100, 0, 1, shade},
                                   {left + 100, 200, 0, 1, shade},
                                   {left, 200, 0, 1, shade}};
    D3DDrawPrimitive(PLAT_PT_TRIANGLEFAN, PLAT_FVF_XYZRHW | PLAT_FVF_DIFFUSE, v, 4);
  }
  D3DSetRenderState(PLAT_RS_STENCILENABLE, 0);
  D3DEndScene();
  return GfxGetPixel(170, 150);  // under both quads
}

TEST_F(D3DGameTest, OverlappingShadowsDarkenOnceWithTheStencilAndTwiceWithout) {
  StartDevice(GFX_MODE_STENCIL);
  const uint32_t once = ShadowedPixel(true);
  const uint32_t twice = ShadowedPixel(false);
  EXPECT_NE(once, twice);
  // In 5-6-5 the green channel shows it best: darker without the stencil.
  const int greenOnce = (once >> 5) & 63, greenTwice = (twice >> 5) & 63;
  EXPECT_GT(greenOnce, greenTwice);
}

TEST_F(D3DGameTest, TheScoreRowsCarryTheFirstLegInTheSecondLeg) {
  uint8_t* setup = ClearMatchSetupRecord();
  std::memcpy(setup + MATCH_SETUP_TEAM_OFFSET[0] + SETUP_TEAM_NAME, "Rovers", 7);
  std::memcpy(setup + MATCH_SETUP_TEAM_OFFSET[1] + SETUP_TEAM_NAME, "United", 7);
  Score[0] = 2;
  Score[1] = 11;
  period = 1;
  char row[128];
  D3DGame_ScoreText(0, row, sizeof row);
  EXPECT_STREQ(row, "Rovers -  2");
  D3DGame_ScoreText(1, row, sizeof row);
  EXPECT_STREQ(row, "United - 11");
  TwoLegFlag = 1;
  MatchFirstLegGoals[0] = 3;
  D3DGame_ScoreText(0, row, sizeof row);
  EXPECT_STREQ(row, "Rovers -  2 (5)");
  TwoLegFlag = 0;
  period = 4;  // the shoot-out's score stands in the goals' place
  ShootoutScore[0] = 4;
  D3DGame_ScoreText(0, row, sizeof row);
  EXPECT_STREQ(row, "Rovers -  4");
}

// A replay the user runs (his instant replay, a saved one) blinks its clock:
// while bit 6 of the tick count is set the panel says "Replay" instead of
// the time, rather than standing blank. An automatic highlight, and the
// match itself, keep the time.
TEST_F(D3DGameTest, AReplaysClockPanelIsNeverBlank) {
  ClearMatchSetupRecord();
  period = 1;  // the second half's kick-off
  PeriodFrames = 0;
  const struct {
    int32_t playing, mode;
    uint32_t now;
    const char* text;
  } cases[] = {
      {0, 0, 0x1040, " 45:00"},                        // the match
      {1, REPLAY_MODE_INSTANT, 0x1000, " 45:00"},      // the replay's clock, lit
      {1, REPLAY_MODE_INSTANT, 0x1040, "Replay"},     // and blinked off
      {1, REPLAY_MODE_SAVED, 0x107F, "Replay"},
      {1, REPLAY_MODE_AUTOMATIC, 0x1040, " 45:00"},    // a highlight does not blink
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ReplayPlaying = c.playing;
    replayMode = c.mode;
    gNow = c.now;
    char text[32];
    D3DGame_ClockText(text, sizeof text);
    EXPECT_STREQ(text, c.text) << c.mode << " at " << c.now;
  }
  ReplayPlaying = 0;
  replayMode = 0;
}

}  // namespace
