/*
 * Tests the match sound-effects module by swapping in a recording driver that appends every play,
 * stop, volume, pan, load and unload to gCalls, then comparing those calls with the expected ones.
 * SfxTest sets the bank keys, the volumes and the 3D display mode. Its tests drive SFX_Play,
 * SFX_Init, SFX_Uninit, ChUpdate and SFX_UpdateCrowd. Random picks are predicted by rewinding the
 * sound stream with ShowSetRandomState. SfxEngineTest repeats a short match sequence on the
 * engine's real driver and memory output, and is skipped when the built game's pakfiles are
 * absent.
 */
#include "gamecode/sfx.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/bytes.h"
#include "engine/mem_win.h"
#include "engine/pakfile.h"
#include "engine/poll.h"
#include "engine/sound.h"
#include "engine/rand.h"
#include "engine/timerint.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "engine/gamesound.h"
#include "support/built_game.h"
#include "support/engine_fixture.h"

namespace {

// The driver calls the module made, in order.
struct Call {
  std::string op;  // play, stop, volume, pan, load, unload
  // Arguments in the order the driver received them; for a play they are bank, sample, channel,
  // volume and pan, and any field a call does not use stays 0.
  int a = 0, b = 0, c = 0, d = 0, e = 0;
};
// Shared by every driver lambda and cleared in SetUp and before each checked action, so indexes
// into it count from that action.
std::vector<Call> gCalls;
std::set<int> gBusy;  // channels the recording driver says are playing

// Positional aggregate initialisation, so the lambdas must follow SfxDriver's member order: play,
// stop, volume, pan, free-channel query, load, unload.
const SfxDriver kRecorder = {
    [](int bank, int sample, int channel, int volume, int pan) {
      gCalls.push_back({"play", bank, sample, channel, volume, pan});
      // Returns the requested channel, so every play looks successful to the module.
      return channel;
    },
    [](int channel) { gCalls.push_back({"stop", channel}); },
    [](int channel, int volume) { gCalls.push_back({"volume", channel, volume}); },
    [](int channel, int pan) { gCalls.push_back({"pan", channel, pan}); },
    [](int channel) { return gBusy.count(channel) ? 0 : 1; },
    [](int bank, int sample) { gCalls.push_back({"load", bank, sample}); },
    [](int bank, int sample) { gCalls.push_back({"unload", bank, sample}); },
};

// The three keys differ, so a recorded play's first argument tells which bank it used.
constexpr int kEffects = 10, kAmbience = 11, kCrowd = 12;  // bank keys the test hands out

// Returns copies of only the play calls; it rescans gCalls on each call, so later calls see new
// plays.
std::vector<Call> Plays() {
  std::vector<Call> out;
  for (const Call& c : gCalls)
    if (c.op == "play") out.push_back(c);
  return out;
}

// The driver is installed before any SFX call. E = 6 and V = 8 are the volumes the expected
// numbers below are derived from. Mode 2 is the view in which crowd reactions and crowd updates
// run.
class SfxTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gCalls.clear();
    gBusy.clear();
    SFX_SetDriver(&kRecorder);
    EffectsBank = kEffects;
    CrowdAmbienceBank = kAmbience;
    CrowdBank = kCrowd;
    EffectsVolume = 6;
    CrowdVolume = 8;
    SetMode(2);
    SetPitchGeometry();
  }
  // Writes the display mode as a 16-bit value into the match setup record, which the module
  // consults on each call.
  static void SetMode(int mode) { StoreI16(GetMatchSetupRecord() + SETUP_DISPLAY_MODE, static_cast<int16_t>(mode)); }
};

// --- SFX_Play by kind ---------------------------------------------------------------

struct KindCase {
  int kind;
  std::set<int> effects;  // empty: no effect sound
  int effectVolume;       // for E = 6
  int effectChannel;      // 5 (or 6 when busy) or 4
  std::set<int> crowd;    // empty: no crowd reaction
  int crowdVolume;        // for V = 8
};

// Kinds with empty sets must play nothing. The effect volumes 60 and 48 are 10 and 8 times E = 6.
// The crowd volumes 56, 80, 48 and 64 are 7, 10, 6 and 8 times V = 8.
const KindCase kKindCases[] = {
    {4, {24, 25, 26}, 60, 5, {}, 0},
    {5, {4}, 60, 5, {}, 0},
    {6, {7, 8, 9, 10, 11}, 60, 5, {}, 0},
    {8, {27, 28}, 48, 4, {}, 0},
    {10, {30}, 48, 4, {}, 0},
    {11, {}, 0, 0, {}, 0},
    {12, {}, 0, 0, {}, 0},
    {14, {}, 0, 0, {32}, 56},
    {15, {}, 0, 0, {29}, 80},
    {22, {}, 0, 0, {16, 17, 18}, 80},
    {23, {}, 0, 0, {35, 36}, 48},
    {24, {}, 0, 0, {2, 3, 4, 8, 9}, 64},
    {25, {}, 0, 0, {55, 56, 57, 58, 59}, 80},
    {28, {}, 0, 0, {72}, 80},
    {1, {}, 0, 0, {}, 0},
    {32, {}, 0, 0, {}, 0},
    {33, {}, 0, 0, {}, 0},
    {-1, {}, 0, 0, {}, 0},
};

TEST_F(SfxTest, EachKindPlaysItsEffectAndCrowdReaction) {
  for (const KindCase& k : kKindCases) {
    std::set<int> effectsSeen, crowdSeen;
    // Sixty rounds per kind give each random choice many chances to appear, so the sets compared
    // after the loop can fill.
    for (int round = 0; round < 60; ++round) {
      gCalls.clear();
      SFX_Play(k.kind);
      for (const Call& c : Plays()) {
        EXPECT_EQ(c.e, 0) << k.kind;  // centre pan
        // A play on any other bank must be the crowd bank, on fixed channel 7.
        if (c.a == kEffects) {
          EXPECT_TRUE(k.effects.count(c.b)) << k.kind << " sample " << c.b;
          EXPECT_EQ(c.c, k.effectChannel) << k.kind;
          EXPECT_EQ(c.d, k.effectVolume) << k.kind;
          effectsSeen.insert(c.b);
        } else {
          EXPECT_EQ(c.a, kCrowd) << k.kind;
          EXPECT_TRUE(k.crowd.count(c.b)) << k.kind << " sample " << c.b;
          EXPECT_EQ(c.c, 7) << k.kind;
          EXPECT_EQ(c.d, k.crowdVolume) << k.kind;
          crowdSeen.insert(c.b);
        }
      }
      // At most one effect and one crowd reaction per call, and only for the non-empty sets.
      EXPECT_EQ(Plays().size(), (k.effects.empty() ? 0u : 1u) + (k.crowd.empty() ? 0u : 1u)) << k.kind;
    }
    // Every choice comes up.
    EXPECT_EQ(effectsSeen, k.effects) << k.kind;
    EXPECT_EQ(crowdSeen, k.crowd) << k.kind;
  }
}

// Kind 5 moves to channel 6 when 5 is busy, while kind 10 keeps its fixed channel 4 regardless.
TEST_F(SfxTest, ABusyChannelFiveSendsTheEffectToSixButNotAFixedOne) {
  gBusy = {5};
  SFX_Play(5);
  SFX_Play(10);
  ASSERT_EQ(Plays().size(), 2u);
  EXPECT_EQ(Plays()[0].c, 6);
  EXPECT_EQ(Plays()[1].c, 4);
  // A crowd reaction always takes channel 7, busy or not.
  gBusy = {5, 6, 7};
  gCalls.clear();
  SFX_Play(15);
  ASSERT_EQ(Plays().size(), 1u);
  EXPECT_EQ(Plays()[0].c, 7);
}

// Kind 0 plays sample 6 and kind 2 plays sample 5. The table fits volume = speed × E capped at 36
// or 60: speed 3 gives 18, and speed 10 gives 60 for kind 2. From 128 up, kind 0 is silent and
// kind 2 plays at volume 0.
TEST_F(SfxTest, TheWoodworkAndTheBoardsSoundByTheBallsSpeed) {
  struct Case {
    int kind, speed;
    bool plays;
    int volume;
  };
  const Case cases[] = {
      {0, 3, true, 18},  {0, 6, true, 36},  {0, 40, true, 36},  {0, 127, true, 36}, {0, 128, false, 0},
      {0, 255, false, 0}, {2, 3, true, 18},  {2, 10, true, 60}, {2, 127, true, 60}, {2, 128, true, 0},
      {2, 200, true, 0},  {0, 0, true, 0},
  };
  for (const Case& c : cases) {
    gCalls.clear();
    // ballSpeed is eight bits, so 128 to 255 are the values treated differently.
    ballSpeed = static_cast<uint8_t>(c.speed);
    SFX_Play(c.kind);
    ASSERT_EQ(Plays().size(), c.plays ? 1u : 0u) << c.kind << " at " << c.speed;
    if (c.plays) {
      EXPECT_EQ(Plays()[0].b, c.kind == 0 ? 6 : 5);
      EXPECT_EQ(Plays()[0].d, c.volume) << c.kind << " at " << c.speed;
    }
  }
}

// Each switch silences only its own part: zero effects volume drops the effect of kind 6 but keeps
// kind 15's crowd reaction, and the reverse holds for zero crowd volume or CrowdEnabled = 0.
TEST_F(SfxTest, VolumesAtZeroAndTheCrowdSwitchedOffSilenceTheirPart) {
  EffectsVolume = 0;
  SFX_Play(6);
  SFX_Play(15);
  ASSERT_EQ(Plays().size(), 1u);
  EXPECT_EQ(Plays()[0].a, kCrowd);
  gCalls.clear();
  EffectsVolume = 6;
  CrowdVolume = 0;
  SFX_Play(15);
  EXPECT_TRUE(Plays().empty());
  CrowdVolume = 8;
  CrowdEnabled = 0;
  SFX_Play(15);
  SFX_Play(6);
  ASSERT_EQ(Plays().size(), 1u);
  EXPECT_EQ(Plays()[0].a, kEffects);
}

TEST_F(SfxTest, EachChoiceIsLoggedOnTheSfxChannelBeforeItPlays) {
  // At level 10 each SFX_Play logs one line on the sfx channel. A line shows the chosen bank,
  // sample, channel and volume plus the inputs, or "none" with the inputs that silenced it.
  SetDebugLevel(DEBUG_SFX, 10);
  ballSpeed = 200;
  testing::internal::CaptureStdout();
  SFX_Play(6);
  SFX_Play(22);
  SFX_Play(0);
  SFX_Play(11);
  SetMode(1);
  SFX_Play(15);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_THAT(out, testing::MatchesRegex("sfx: SFX_Play kind 6 bank 10 sample (7|8|9|10|11) channel 5 volume 60 effects 6 "
                                         "speed 200\n"
                                         "sfx: SFX_Play kind 22 crowd bank 12 sample 1[678] channel 7 volume 80 crowd 8\n"
                                         "sfx: SFX_Play kind 0 none effects 6 speed 200\n"
                                         "sfx: SFX_Play kind 11 none\n"
                                         "sfx: SFX_Play kind 15 crowd none mode 1 crowd 8 on 1\n"));
}

// In mode 0, Init, every kind from 0 to 32 and a crowd update reach the driver not once.
TEST_F(SfxTest, TheAnalysisViewIsSilent) {
  SetMode(0);
  SFX_Init();
  for (int kind = 0; kind <= 32; ++kind) SFX_Play(kind);
  SFX_UpdateCrowd();
  EXPECT_TRUE(gCalls.empty());
}

TEST_F(SfxTest, TheOverlayViewHasEffectsAndQuietAmbienceButNoCrowdReactions) {
  SetMode(1);
  SFX_Init();
  std::vector<Call> volumes;
  for (const Call& c : gCalls)
    if (c.op == "volume") volumes.push_back(c);
  // Init in mode 1 sets volume 12 on both ambience channels, 0 and 1, and afterwards only effects
  // play.
  ASSERT_EQ(volumes.size(), 2u);
  EXPECT_EQ(volumes[0].a, 0);
  EXPECT_EQ(volumes[0].b, 12);
  EXPECT_EQ(volumes[1].a, 1);
  EXPECT_EQ(volumes[1].b, 12);
  gCalls.clear();
  SFX_Play(6);
  SFX_Play(15);
  SFX_Play(22);
  ASSERT_EQ(Plays().size(), 1u);
  EXPECT_EQ(Plays()[0].a, kEffects);
  // No crowd update outside the 3D view.
  gCalls.clear();
  SFX_UpdateCrowd();
  EXPECT_TRUE(gCalls.empty());
}

// --- SFX_Init and SFX_Uninit ------------------------------------------------------

TEST_F(SfxTest, InitPlaysTwoDifferentAmbienceLoopsLeftAndRightAndLoadsTheEffects) {
  // For each seed the order is fixed: load loop one, load loop two, play them hard left and right,
  // then load the whole effects bank.
  for (uint32_t seed = 1; seed < 40; ++seed) {
    gCalls.clear();
    ShowSeedRandom(seed);
    SFX_Init();
    ASSERT_EQ(gCalls.size(), 5u) << seed;
    const Call& l1 = gCalls[0];
    const Call& l2 = gCalls[1];
    const Call& left = gCalls[2];
    const Call& right = gCalls[3];
    EXPECT_EQ(l1.op, "load");
    EXPECT_EQ(l1.a, kAmbience);
    EXPECT_EQ(l2.op, "load");
    EXPECT_EQ(left.op, "play");
    EXPECT_EQ(left.a, kAmbience);
    EXPECT_EQ(left.b, l1.b);
    EXPECT_EQ(left.c, 0);
    EXPECT_EQ(left.d, 16);  // twice the crowd volume
    EXPECT_EQ(left.e, -100);
    EXPECT_EQ(right.b, l2.b);
    EXPECT_EQ(right.c, 1);
    EXPECT_EQ(right.d, 16);
    EXPECT_EQ(right.e, 100);
    EXPECT_GE(left.b, 0);
    EXPECT_LE(left.b, 3);  // the first list: samples 0-3
    EXPECT_GE(right.b, 0);
    EXPECT_LE(right.b, 3);
    EXPECT_NE(left.b, right.b) << seed;
    EXPECT_EQ(gCalls[4].op, "load");
    EXPECT_EQ(gCalls[4].a, kEffects);
    // Sample -1 is passed as the whole-bank form, the same value SFX_Uninit gives to unload.
    EXPECT_EQ(gCalls[4].b, -1);
    // The countdown is 300 plus a roll mod 1000; later tests check that formula exactly.
    EXPECT_GE(SFX_State().chantCountdown, 300);
    EXPECT_LT(SFX_State().chantCountdown, 1300);
    for (const ChannelEnvelope& e : SFX_State().envelopes) EXPECT_EQ(e.state, SFX_ENV_IDLE);
  }
}

// The state (below 2^18: the two low bits of a roll depend on no more) whose
// first pick of list 0 comes up again on the most rolls that follow.
uint32_t StateWithLongestRepeat(int* repeats) {
  // Tries every state below 2^18, counts how many of the following rolls repeat the first pick mod
  // 4 (at most 12), and keeps the earliest state with the highest count.
  uint32_t best = 0;
  *repeats = -1;
  for (uint32_t state = 0; state < (1u << 18); ++state) {
    ShowSetRandomState(SHOW_SOUND, state);
    const int first = ShowRandom(SHOW_SOUND) % 4;
    int same = 0;
    while (same < 12 && ShowRandom(SHOW_SOUND) % 4 == first) ++same;
    // The strict comparison keeps the first state that reaches the maximum.
    if (same > *repeats) *repeats = same, best = state;
  }
  return best;
}

TEST_F(SfxTest, TheSecondLoopIsRolledAgainUntilItDiffers) {
  // The generator never repeats a pick more than eight times running, so the
  // ten retries always find another loop: after eight repeats the ninth
  // retry (the tenth roll) gives it, and the chant countdown takes the next.
  int repeats = 0;
  const uint32_t state = StateWithLongestRepeat(&repeats);
  // Eight repeats is the worst case the retry limit must cover.
  ASSERT_EQ(repeats, 8);
  ShowSetRandomState(SHOW_SOUND, state);
  std::vector<int> rolls;
  // From this state, roll 0 picks loop one and rolls 1 to 8 repeat it. Roll 9 picks the differing
  // second loop, and roll 10 sets the countdown.
  for (int i = 0; i < 12; ++i) rolls.push_back(ShowRandom(SHOW_SOUND));
  ShowSetRandomState(SHOW_SOUND, state);
  // A known match seed that is unchanged after Init shows no sound roll came from the match's
  // generator.
  GameSeedRandom(99);
  SFX_Init();
  EXPECT_EQ(GameRandomState(), 99u) << "the sound rolls on its own stream, never the match's";
  const std::vector<Call> plays = Plays();
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].b, rolls[0] % 4);
  EXPECT_EQ(plays[1].b, rolls[9] % 4);
  EXPECT_NE(plays[0].b, plays[1].b);
  EXPECT_EQ(SFX_State().chantCountdown, rolls[10] % 1000 + 300);
}

TEST_F(SfxTest, WithTheCrowdOffInitOnlyLoadsTheEffects) {
  CrowdEnabled = 0;
  SFX_Init();
  ASSERT_EQ(gCalls.size(), 1u);
  EXPECT_EQ(gCalls[0].op, "load");
  EXPECT_EQ(gCalls[0].a, kEffects);
}

// Non-idle envelopes are stopped in index order before the banks go, then a stop on -1 ends every
// channel, and every envelope is reset to idle.
TEST_F(SfxTest, UninitStopsTheEnvelopedChannelsUnloadsAndStopsAll) {
  SFX_Init();
  SFX_MutableState().envelopes[2].state = SFX_ENV_HOLD;
  SFX_MutableState().envelopes[3].state = SFX_ENV_FADE_OUT;
  gCalls.clear();
  SFX_Uninit();
  ASSERT_EQ(gCalls.size(), 5u);
  EXPECT_EQ(gCalls[0].op, "stop");
  EXPECT_EQ(gCalls[0].a, 2);
  EXPECT_EQ(gCalls[1].op, "stop");
  EXPECT_EQ(gCalls[1].a, 3);
  EXPECT_EQ(gCalls[2].op, "unload");
  EXPECT_EQ(gCalls[2].a, kEffects);
  EXPECT_EQ(gCalls[2].b, -1);
  EXPECT_EQ(gCalls[3].op, "unload");
  EXPECT_EQ(gCalls[3].a, kAmbience);
  EXPECT_EQ(gCalls[4].op, "stop");
  EXPECT_EQ(gCalls[4].a, -1);
  for (const ChannelEnvelope& e : SFX_State().envelopes) EXPECT_EQ(e.state, SFX_ENV_IDLE);
}

// --- the envelopes ------------------------------------------------------------------

TEST_F(SfxTest, AnEnvelopeFadesInHoldsAndFadesOut) {
  SFX_Init();
  // Channel 2 must read as playing, or ChUpdate treats the sound as ended and drops the envelope.
  gBusy = {2};
  SfxState& s = SFX_MutableState();
  // A 200-tick fade-in, 900-tick hold and 500-tick fade-out at level 80 produce the volumes in the
  // table below.
  s.envelopes[2] = ChannelEnvelope{SFX_ENV_FADE_IN, 0, 200, 900, 500, 80, 10};
  // Elapsed time is measured from lastUpdate, so it starts at the current tick.
  s.lastUpdate = static_cast<int32_t>(TimerTicks.load());
  struct Step {
    int ticks;
    int state;
    int volume;  // -1: no volume set
  };
  // The level is scaled by the fade's progress and then by 5/4, capped at 100. At 50 ticks, 80 ×
  // 50 / 200 = 20 and 20 × 5 / 4 = 25. At 199 ticks, the integer steps give 79 and then 98.
  // Switching phase at exactly 200 and 900 ticks sends no volume. The fade-out ends after 500
  // ticks, and the channel then goes idle with a stop.
  const Step steps[] = {
      {50, SFX_ENV_FADE_IN, 80 * 50 / 200 * 5 / 4},     // 25
      {100, SFX_ENV_FADE_IN, 80 * 150 / 200 * 5 / 4},   // 75
      {49, SFX_ENV_FADE_IN, std::min(80 * 199 / 200 * 5 / 4, 100)},
      {1, SFX_ENV_HOLD, -1},
      {899, SFX_ENV_HOLD, -1},
      {1, SFX_ENV_FADE_OUT, -1},
      {100, SFX_ENV_FADE_OUT, 80 * 400 / 500 * 5 / 4},  // 80
      {300, SFX_ENV_FADE_OUT, 80 * 100 / 500 * 5 / 4},  // 20
      {100, SFX_ENV_IDLE, -1},
  };
  for (const Step& step : steps) {
    gCalls.clear();
    // The test advances the timer by hand, so each step's elapsed ticks are exact.
    TimerTicks += static_cast<uint32_t>(step.ticks);
    ChUpdate();
    EXPECT_EQ(s.envelopes[2].state, step.state) << step.ticks;
    std::vector<Call> volumes;
    for (const Call& c : gCalls)
      if (c.op == "volume") volumes.push_back(c);
    if (step.volume < 0) {
      EXPECT_TRUE(volumes.empty()) << step.ticks;
    } else {
      ASSERT_EQ(volumes.size(), 1u) << step.ticks;
      EXPECT_EQ(volumes[0].a, 2);
      EXPECT_EQ(volumes[0].b, step.volume);
    }
  }
  // The end of the fade-out stops the channel.
  ASSERT_FALSE(gCalls.empty());
  EXPECT_EQ(gCalls.back().op, "stop");
  EXPECT_EQ(gCalls.back().a, 2);
}

TEST_F(SfxTest, AChannelThatEndedByItselfGoesIdle) {
  SFX_Init();
  SfxState& s = SFX_MutableState();
  // Channel 2 is free here, since SFX_Init left gBusy empty.
  s.envelopes[2] = ChannelEnvelope{SFX_ENV_HOLD, 0, 200, 900, 500, 80, 0};
  gCalls.clear();
  TimerTicks += 5;
  ChUpdate();  // channel 2 is free
  EXPECT_EQ(s.envelopes[2].state, SFX_ENV_IDLE);
  // The envelope is dropped without a stop or a volume call.
  EXPECT_TRUE(gCalls.empty());
}

TEST_F(SfxTest, AnUnknownEnvelopeStateIsFatal) {
  SFX_Init();
  // States outside the known set, above and below it, end in a fatal error that names ChUpdate.
  SFX_MutableState().envelopes[6].state = 4;
  EXPECT_FATAL(ChUpdate(), "ChUpdate\\(\\): unknown status");
  SFX_MutableState().envelopes[6].state = -1;
  EXPECT_FATAL(ChUpdate(), "ChUpdate\\(\\): unknown status");
}

// --- the crowd in the 3D view -------------------------------------------------------

class SfxCrowdTest : public SfxTest {
 protected:
  void SetUp() override {
    SfxTest::SetUp();
    SFX_Init();
    // Busy channel 2 holds the chant countdown, so crowd-level tests see no chant.
    gBusy = {2};  // no chant unless a test wants one
    MatchState = 0;
    // 255 stands for no side on the ball.
    PossessionSide = 255;
    LowGoalSide = 0;
  }
  // The volumes last set on the two ambience channels after `frames` updates.
  static std::pair<int, int> Run(int frames) {
    for (int i = 0; i < frames; ++i) SFX_UpdateCrowd();
    int left = -1, right = -1;
    for (const Call& c : gCalls)
      if (c.op == "volume") (c.a == 0 ? left : right) = c.b;
    return {left, right};
  }
};

TEST_F(SfxCrowdTest, TheLevelStepsEveryOtherFrameTowardsTheBallsTarget) {
  // The ball on the centre spot: d = length / 4 = 480, target |480 x 100 / 960 / 5| = 10.
  ballX = Pitch.centreX;
  ballY = Pitch.centreY;
  Run(1);
  EXPECT_EQ(SFX_State().crowdLevel, 8);  // raised to the floor at once
  // The level rises one step every other frame, so 8 reaches 10 after four frames.
  Run(4);
  EXPECT_EQ(SFX_State().crowdLevel, 10);
  Run(10);
  EXPECT_EQ(SFX_State().crowdLevel, 10);
  // Near a goal with the attacking side on the ball: d = 1082 - 200 + 480 = 1362,
  // target |1362 x 100 / 960 / 2| = 70.
  ballY = 200;
  PossessionSide = 1;  // attacks the low goal (side 0 defends the low goal line)
  Run(200);
  EXPECT_EQ(SFX_State().crowdLevel, 70);
  // The defending side on the ball there: divisor 5, target 28; it falls by one every other frame.
  PossessionSide = 0;
  // Falling moves at the same pace: one step in two frames.
  Run(2);
  EXPECT_EQ(SFX_State().crowdLevel, 69);
  Run(200);
  EXPECT_EQ(SFX_State().crowdLevel, 28);
  // A penalty hushes the crowd.
  MatchState = STATE_PENALTY_PLACED;
  // The penalty state drops the level straight to the floor of 8 within one frame.
  Run(1);
  EXPECT_EQ(SFX_State().crowdLevel, 8);
}

TEST_F(SfxCrowdTest, TheAmbienceFollowsTheBallAcross) {
  struct Case {
    int x;
    int left, right;
  };
  // level 10 at the centre spot: v = 8 x 10 / 10 = 8; pan = dx x 70 / 640.
  const Case cases[] = {
      {796, 8, 8},                       // centre
      {796 + 640, 8 * 30 / 100, 8},      // the far touch line: pan 70
      {796 + 2000, 8 * 30 / 100, 8},     // beyond it: still 70
      {796 - 640, 8, 8 * 30 / 100},      // the near touch line: pan -70
      {796 + 320, 8 * 65 / 100, 8},      // pan 35
      {796 - 320, 8, 8 * 65 / 100},      // pan -35
  };
  ballY = Pitch.centreY;
  ballX = Pitch.centreX;
  Run(10);
  ASSERT_EQ(SFX_State().crowdLevel, 10);
  for (const Case& c : cases) {
    gCalls.clear();
    ballX = static_cast<int16_t>(c.x);
    // Clearing the remembered volumes to -1 means neither equals the new value, so each frame
    // reports both channels.
    SFX_MutableState().ambienceVolume[0] = SFX_MutableState().ambienceVolume[1] = -1;  // report both
    auto [left, right] = Run(1);
    EXPECT_EQ(left, c.left) << c.x;
    EXPECT_EQ(right, c.right) << c.x;
  }
}

TEST_F(SfxCrowdTest, TheCrowdChantsWhenTheCountdownRunsOut) {
  ballX = Pitch.centreX;
  ballY = Pitch.centreY;
  Run(20);
  ASSERT_EQ(SFX_State().crowdLevel, 10);
  gBusy.clear();
  // Starting at 3, two frames bring the countdown to 1, and the third frame plays the chant.
  SFX_MutableState().chantCountdown = 3;
  gCalls.clear();
  const uint32_t state = ShowRandomState(SHOW_SOUND);
  ShowSetRandomState(SHOW_SOUND, state);
  Run(2);
  EXPECT_TRUE(Plays().empty());
  EXPECT_EQ(SFX_State().chantCountdown, 1);
  // Rolls the three values the chant will draw (entry mod 22, pan, new countdown) and rewinds, so
  // the expected play is known in advance.
  const uint32_t before = ShowRandomState(SHOW_SOUND);
  const int entry = ShowRandom(SHOW_SOUND) % 22, panRoll = ShowRandom(SHOW_SOUND);
  const int countdownRoll = ShowRandom(SHOW_SOUND);
  ShowSetRandomState(SHOW_SOUND, before);
  GameSeedRandom(99);
  Run(1);
  EXPECT_EQ(GameRandomState(), 99u) << "a chant draws nothing from the match's generator";
  const std::vector<Call> plays = Plays();
  ASSERT_EQ(plays.size(), 1u);
  // One-shot entries play at once at min(10 × 1.25, 100) = 12 with no envelope. The others start
  // at 0 on channel 2 under a fade-in envelope aiming for 12.
  const int samples[22] = {20, 21, 40, 41, 42, 73, 81, 82, 77, 78, 79, 22, 23, 24, 25, 51, 52, 53, 83, 84, 10, 11};
  const bool oneShot[22] = {false, true, false, false, false, true, true, true, false, false, false,
                            false, false, false, false, true, true, true, true,  true,  false, true};
  EXPECT_EQ(plays[0].a, kCrowd);
  EXPECT_EQ(plays[0].b, samples[entry]);
  EXPECT_EQ(plays[0].c, 2);
  // The pan lies in -40 to 39.
  EXPECT_EQ(plays[0].e, panRoll % 80 - 40);
  EXPECT_EQ(SFX_State().chantCountdown, countdownRoll % 1000 + 300);
  const ChannelEnvelope& e = SFX_State().envelopes[2];
  if (oneShot[entry]) {
    EXPECT_EQ(plays[0].d, 12);  // min(10 x 1.25, 100)
    EXPECT_EQ(e.state, SFX_ENV_IDLE);
  } else {
    EXPECT_EQ(plays[0].d, 0);  // the envelope brings it up to 12
    EXPECT_EQ(e.state, SFX_ENV_FADE_IN);
    EXPECT_EQ(e.volume, 12);
    EXPECT_EQ(e.fadeIn, 200);
    EXPECT_EQ(e.hold, 900);
    EXPECT_EQ(e.fadeOut, 500);
  }
  // The countdown only runs while channel 2 is free.
  gBusy = {2};
  const int countdown = SFX_State().chantCountdown;
  Run(5);
  EXPECT_EQ(SFX_State().chantCountdown, countdown);
}

// Neither CrowdEnabled = 0 nor mode 1 lets a crowd update reach the driver.
TEST_F(SfxCrowdTest, NothingWithTheCrowdOffOrOutsideTheThreeDView) {
  gCalls.clear();
  CrowdEnabled = 0;
  SFX_UpdateCrowd();
  CrowdEnabled = 1;
  SetMode(1);
  SFX_UpdateCrowd();
  EXPECT_TRUE(gCalls.empty());
}

}  // namespace

namespace {

// The engine's own driver over the built game's banks, on the memory output.
class SfxEngineTest : public EngineTest {
 protected:
  // Returns false when the built game's pakfile index is missing. Otherwise it starts memory, the
  // pak files, the window, timer, poll and memory sound output, then the game sound in mode 2. It
  // returns true only when sound initialised.
  bool Start() {
    if (!std::filesystem::exists(BuiltGameDir() / "pakfiles" / "hdcommon.pki")) return false;
    InitMemory(9500);
    PakFileInit();
    PakFileAdd((BuiltGameDir() / "pakfiles" / "hdcommon").string().c_str());
    PakFileAddDone();
    StartWindowAndTimer();
    InitPoll();
    PlatSoundUseMemoryOutput(true);
    GameSound_Init();
    StoreI16(GetMatchSetupRecord() + SETUP_DISPLAY_MODE, 2);
    return SndIsInitialised() != 0;
  }
  // Uninitialises only what Start brought up, clearing the active channels first.
  void TearDown() override {
    if (SndIsInitialised()) {
      if (SndActiveChannels()) SndClearActiveChannels();
      GameSound_Uninit();
    }
    EngineTest::TearDown();
  }
  // Dereferences SndGetChannel's result directly, so the channel number must exist.
  static const SndChannel& Ch(int channel) { return *SndGetChannel(channel); }
};

TEST_F(SfxEngineTest, TheMatchPlaysOnTheDriversChannels) {
  if (!Start()) GTEST_SKIP() << "no built game data";
  // Before the view opens its channels nothing plays, and nothing fails.
  SFX_Play(5);
  SFX_Play(15);
  SndSetActiveChannels(8);
  SFX_Init();
  ASSERT_NE(Ch(0).bank, nullptr);
  ASSERT_NE(Ch(1).bank, nullptr);
  EXPECT_EQ(Ch(0).bank, SndGetBank(CrowdAmbienceBank));
  EXPECT_LE(Ch(0).sample, 3u);
  EXPECT_NE(Ch(0).sample, Ch(1).sample);
  // Init loads all 32 effect samples.
  for (uint32_t n = 0; n < 32; ++n) EXPECT_NE(SndGetBank(EffectsBank)->table[n].data, nullptr) << n;
  // A header: channel 5; another while it plays: channel 6.
  SFX_Play(5);
  EXPECT_EQ(Ch(5).bank, SndGetBank(EffectsBank));
  EXPECT_EQ(Ch(5).sample, 4u);
  EXPECT_EQ(Ch(6).bank, nullptr);
  // Advancing virtual time by one leaves channel 5 still playing, so the second header goes to
  // channel 6.
  PlatVirtualAdvance(1);
  SFX_Play(5);
  EXPECT_EQ(Ch(6).bank, SndGetBank(EffectsBank));
  SFX_Play(15);
  EXPECT_EQ(Ch(7).bank, SndGetBank(CrowdBank));
  EXPECT_EQ(Ch(7).sample, 29u);
  SFX_Uninit();
  // After Uninit every one of the eight channels is empty and both banks' sample data is released.
  for (int c = 0; c < 8; ++c) EXPECT_EQ(Ch(c).bank, nullptr) << c;
  for (uint32_t n = 0; n < 32; ++n) EXPECT_EQ(SndGetBank(EffectsBank)->table[n].data, nullptr) << n;
  for (uint32_t n = 0; n < 15; ++n) EXPECT_EQ(SndGetBank(CrowdAmbienceBank)->table[n].data, nullptr) << n;
}

}  // namespace
