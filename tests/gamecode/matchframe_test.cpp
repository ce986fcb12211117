#include "gamecode/matchframe.h"

#include <algorithm>
#include <string>

#include "engine/bytes.h"
#include "engine/mem_win.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchviews.h"
#include "gamecode/playsteps.h"
#include "gamecode/replay.h"
#include "support/engine_fixture.h"

namespace {

std::string gCalls;  // every step the frame called, in order
int gPolls;
int gStopAfterPolls;              // the period ends (through the poll) after this many frames
void (*gOnPoll)(int poll);        // a script run at each poll
int gReplaySteps;
void (*gOnReplayStep)(int step);  // a script run at each replay frame

void Add(const char* name) {
  gCalls += name;
  gCalls += ' ';
}

// The instant-replay test runs the real ring behind the probe.
bool gRealRing;
void (*gOnRealReplayStep)();

// The frame loop's own steps, noted (and scripted) by name.
int32_t FrameStep(const char* step, std::initializer_list<int32_t> args) {
  const std::string name = step;
  if (name == "poll") {
    ++gPolls;
    Add("poll");
    if (gOnPoll) gOnPoll(gPolls);
    if (gPolls >= gStopAfterPolls) PeriodOver = 1;
  } else if (name == "replay") {
    ++gReplaySteps;
    Add("replay");
    if (gRealRing) gOnRealReplayStep();
    if (gOnReplayStep) gOnReplayStep(gReplaySteps);
  } else if (name == "hands") {
    const int ball = args.begin()[0], holder = args.begin()[1];
    gCalls += "hands" + std::to_string(ball) + "," + std::to_string(holder) + " ";
    RenderObjects[ball].height = 20 * 2.8f;
  } else {
    Add(step);
    if (gRealRing && name == "capture") ReplayStart();
    if (gRealRing && name == "restore") ReplayRestoreLive();
  }
  return 0;
}

class MatchFrameTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gCalls.clear();
    gPolls = 0;
    gStopAfterPolls = 1000;
    gOnPoll = nullptr;
    gReplaySteps = 0;
    gOnReplayStep = nullptr;
    SetPitchGeometry();
    ballX = Pitch.centreX;
    ballY = Pitch.centreY;
    ballFixedX = ballX * 65536;
    ballFixedY = ballY * 65536;
    MatchObjects[OBJECT_BALL].x = ballX;
    MatchObjects[OBJECT_BALL].y = ballY;
    MatchObjects[OBJECT_BALL].fixedX = ballFixedX;
    MatchObjects[OBJECT_BALL].fixedY = ballFixedY;
    ballDirection = 256;
    for (MatchObject& o : MatchObjects) o.motion = -1;
    StoreI16(GetMatchSetupRecord() + SETUP_DISPLAY_MODE, 0);
    MatchFrameStepProbe = FrameStep;
    gRealRing = false;
    PlayStepTable& t = PlaySteps;
    t.replanTeams = [] { Add("replan"); };
    t.teamShapeInterpolateZones = [] { Add("zones"); };
    t.teamShapeSetTargets = [] { Add("targets"); };
    t.computerManagerFirstStep = [] { Add("cm1"); };
    t.computerManagerSecondStep = [] { Add("cm2"); };
    t.updateManMarking = [] { Add("marking"); };
    t.updateActivePlayers = [] { Add("active"); };
    t.updateMatchCounters = [] { Add("counters"); };
    t.teamShapeUpdate = [] { Add("shape"); };
    t.playerAction = [] { Add("players"); };
    t.matchStateHandler = [] { Add("state"); };
    t.matchClockTick = [] { Add("clock"); };
    t.replayRecordFrame = [] { Add("record"); };
    CurrentMatchViews.openMenus = [](int screen) { gCalls += "menus" + std::to_string(screen) + " "; };
    CurrentMatchViews.commentary.beginFrame = [] { Add("aUpdate"); };
    CurrentMatchViews.commentary.present = [] { Add("aPresent"); };
  }

  // The calls of frames that did not step the match.
  static int Count(const std::string& name) {
    int n = 0;
    for (size_t at = gCalls.find(name + " "); at != std::string::npos; at = gCalls.find(name + " ", at + 1))
      if (at == 0 || gCalls[at - 1] == ' ') ++n;
    return n;
  }
};

TEST_F(MatchFrameTest, OneFrameStepsTheMatchInOrder) {
  gStopAfterPolls = 1;
  MatchFrame();
  EXPECT_EQ(gCalls,
            "replan poll zones targets cm1 cm2 marking active counters shape officials players state clock record "
            "aUpdate aPresent ");
}

TEST_F(MatchFrameTest, SuppressedRecordingSkipsTheReplayRing) {
  const int16_t flags[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const int recorded[4] = {1, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    SetUp();
    gStopAfterPolls = 1;
    RecordSuppress[0] = flags[i][0];
    RecordSuppress[1] = flags[i][1];
    MatchFrame();
    EXPECT_EQ(Count("record"), recorded[i]) << i;
  }
}

// Paused: no step, but the frame still polls, presents and serves menus.
TEST_F(MatchFrameTest, PauseKeepsPollingPresentingAndAnsweringMenus) {
  PauseFlag = 1;
  gStopAfterPolls = 3;
  gOnPoll = [](int poll) {
    if (poll == 2) MenuRequest = 2;
  };
  MatchFrame();
  EXPECT_EQ(Count("poll"), 3);
  EXPECT_EQ(Count("aPresent"), 3);
  EXPECT_EQ(Count("zones"), 0);
  EXPECT_EQ(Count("clock"), 0);
  EXPECT_EQ(Count("menus5"), 1);
  EXPECT_EQ(MenuRequest, 0);
}

TEST_F(MatchFrameTest, MenuRequestsOpenTheirEntryScreens) {
  const int request[6] = {1, 2, 3, 4, 5, 9};
  const char* expected[6] = {"menus6 keyFlush", "menus5 keyFlush", "menus4 keyFlush",
                             "menus1 keyFlush", "menus0 keyFlush", "keyFlush"};
  const int notesSide1[6] = {1, 0, 0, 1, 1, 0};
  for (int i = 0; i < 6; ++i) {
    SetUp();
    PauseFlag = 1;
    gStopAfterPolls = 1;
    GetMatchSetupRecord()[MATCH_SETUP_TEAM_OFFSET[1] + SETUP_TEAM_HUMAN] = 1;
    MenuRequest = static_cast<int16_t>(request[i]);
    ReplayEndRequest = 1;  // cleared by the menus: no replay is ending
    MatchFrame();
    EXPECT_EQ(gCalls, std::string("replan poll ") + expected[i] + " aPresent ") << request[i];
    EXPECT_EQ(MenuSide1Human, notesSide1[i]) << request[i];
    EXPECT_EQ(MenuRequest, 0);
  }
}

// A replay that ends with follow-up 3 ends the period; the live match does
// not step while it plays.
TEST_F(MatchFrameTest, ReplayFollowUpThreeEndsThePeriod) {
  ReplayStartRequest = 1;
  gOnReplayStep = [](int step) {
    EXPECT_EQ(ReplaySpeed[0], 5);
    EXPECT_EQ(ReplaySpeed[1], 5);
    if (step == 3) {
      ReplayEndRequest = 1;
      ReplayFollowUp = 3;
    }
  };
  ReplaySpeed[0] = ReplaySpeed[1] = 1;
  ReplayPosition = 99;
  MatchFrame();
  EXPECT_EQ(gReplaySteps, 3);
  EXPECT_EQ(ReplayPosition, 0);
  EXPECT_EQ(Count("capture"), 1);
  EXPECT_EQ(Count("restore"), 1);
  EXPECT_EQ(Count("zones"), 0);
  EXPECT_EQ(Count("record"), 0);
  EXPECT_EQ(PeriodOver, 1);
  EXPECT_EQ(ReplayPlaying, 0);
  EXPECT_EQ(ReplayFollowUp, 0);
}

// With follow-up 2 the in-match menus open on the next frame.
TEST_F(MatchFrameTest, ReplayFollowUpTwoOpensTheMenusNextFrame) {
  ReplayStartRequest = 1;
  gStopAfterPolls = 2;
  gOnReplayStep = [](int) {
    ReplayEndRequest = 1;
    ReplayFollowUp = 2;
  };
  MatchFrame();
  EXPECT_EQ(gCalls,
            "replan poll capture replay restore aPresent poll menus6 keyFlush zones targets cm1 cm2 marking active "
            "counters shape officials players state clock record aUpdate aPresent ");
}

// A period that ends while a replay plays goes on until the replay is over.
TEST_F(MatchFrameTest, MenuRequestsWaitWhileAReplayPlays) {
  ReplayPlaying = 1;
  MenuRequest = 3;
  PeriodOver = 1;
  gOnReplayStep = [](int step) {
    if (step == 2) {
      ReplayEndRequest = 1;
      ReplayFollowUp = 1;
      PeriodOver = 0;
    }
  };
  gStopAfterPolls = 3;
  MatchFrame();
  EXPECT_EQ(gReplaySteps, 2);
  // The request is served on the first frame after the replay.
  const size_t restore = gCalls.find("restore");
  const size_t menus = gCalls.find("menus4");
  ASSERT_NE(menus, std::string::npos);
  EXPECT_LT(restore, menus);
  EXPECT_EQ(Count("menus4"), 1);
}

// F2's instant replay over the real ring: while it plays the match stands
// still (no step, no clock, no recording: the frames shown are never newer
// than the moment it started), and when it ends the match goes on from
// exactly where it stood.
struct Moment {
  int32_t periodFrames;
  int16_t x, y;
  int16_t score;
};
Moment gStart, gLive;
int gNewest;
Moment Now() { return Moment{PeriodFrames, MatchObjects[5].x, MatchObjects[5].y, Score[0]}; }

TEST_F(MatchFrameTest, AnInstantReplayStandsTheMatchStill) {
  InitMemory(9500);
  ReplayBuffer_Alloc();
  PlayStepTable& t = PlaySteps;
  t.replayRecordFrame = ReplayRecordFrame;
  gRealRing = true;
  gOnRealReplayStep = [] {
    ReplayPlayStep();
    // What is shown is a recorded moment, never one after the start.
    EXPECT_LE(PeriodFrames, gStart.periodFrames) << "replay frame " << gReplaySteps;
    gNewest = std::max<int>(gNewest, PeriodFrames);
  };
  // The live match: the clock and one player move every step.
  t.matchClockTick = [] {
    ++PeriodFrames;
    ClockRunning = 1;
  };
  t.playerAction = [] {
    MatchObjects[5].x = static_cast<int16_t>(MatchObjects[5].x + 1);
    MatchObjects[5].y = static_cast<int16_t>(MatchObjects[5].y + 2);
    if (PeriodFrames == 150) ++Score[0];
  };
  PeriodLengthFrames = 15000;
  MatchObjects[5].x = 400;
  MatchObjects[5].y = 600;
  gNewest = -1;
  gOnPoll = [](int poll) {
    if (poll == 301) {  // F2 after 300 frames of play
      gStart = Now();
      ReplayStartRequest = 1;
      ReplayType = 3;
      replayMode = 1;
    }
    if (poll > 301 && poll <= 1500) {
      // Nothing of the live match moves while the replay plays, however long.
      EXPECT_EQ(ReplayPlaying, 1) << poll;
      EXPECT_EQ(replayCount, 300) << "no frame recorded during the replay";
    }
    if (poll == 1500) ReplayEndRequest = 1;  // F2 again
    if (poll == 1501) gLive = Now();
  };
  gStopAfterPolls = 1501;
  MatchFrame();
  EXPECT_EQ(gReplaySteps, 1200);
  EXPECT_EQ(gNewest, 300) << "the replay reached the moment it started from";
  EXPECT_EQ(gLive.periodFrames, gStart.periodFrames) << "the clock stood still";
  EXPECT_EQ(gLive.x, gStart.x);
  EXPECT_EQ(gLive.y, gStart.y);
  EXPECT_EQ(gLive.score, gStart.score);
  EXPECT_EQ(PeriodFrames, gStart.periodFrames + 1) << "one step of play after the replay";
  ReplayBuffer_Free();
}

TEST_F(MatchFrameTest, ReplayFollowUpFiveSwitchesToTheScanner) {
  ReplayStartRequest = 1;
  gStopAfterPolls = 1;
  gOnReplayStep = [](int) {
    ReplayEndRequest = 1;
    ReplayFollowUp = 5;
  };
  MatchFrame();
  EXPECT_EQ(LoadI16(GetMatchSetupRecord() + SETUP_DISPLAY_MODE), 1);
}

TEST_F(MatchFrameTest, RenderRecordsAndTheBallMarker) {
  gStopAfterPolls = 1;
  PauseFlag = 1;  // the ball stays where it is put
  MatchObject& p = MatchObjects[7];
  p.x = 300;
  p.y = 900;
  p.height = 10;
  p.motion = 4;
  p.motionFrame = 6;
  p.drawFacing = 70;
  p.headTurn = -3;
  BallHeight = 10;
  MatchFrame();
  const RenderObject& r = RenderObjects[7];
  EXPECT_FLOAT_EQ(float{r.x}, 300);
  EXPECT_FLOAT_EQ(float{r.y}, 900);
  EXPECT_FLOAT_EQ(float{r.height}, 28);
  EXPECT_EQ(int{r.motion}, 4);
  EXPECT_EQ(int{r.motionFrame}, 6);
  EXPECT_EQ(int{r.drawFacing}, 70);
  EXPECT_EQ(int{r.headTurn}, -3);
  // Nobody holds the ball: the marker 2.5 above it.
  EXPECT_FLOAT_EQ(float{RenderObjects[OBJECT_BALL].height}, 28.0f + 2.5f);
  EXPECT_FLOAT_EQ(float{RenderObjects[OBJECT_BALL].x}, Pitch.centreX);
  EXPECT_EQ(Count("hands35,7"), 0);
}

TEST_F(MatchFrameTest, AHeldBallIsPlacedByTheHoldersMotion) {
  struct Case {
    int16_t primary, second;
    int motionPrimary, motionSecond;
    const char* placed;  // the holder the ball is placed by, or none
  };
  const Case cases[] = {
      {8, 0, 3, -1, "hands35,7 "},      // the primary holder (object 7)
      {8, 21, -1, 2, "hands35,20 "},    // the primary plays no motion: the second
      {8, 21, -1, -1, ""},              // neither plays one
      {0, 0, 3, 3, ""},                 // no holder
  };
  for (const Case& c : cases) {
    SetUp();
    gStopAfterPolls = 1;
    PauseFlag = 1;
    BallHeight = 4;
    keeperHolder = c.primary;
    throwHolder = c.second;
    MatchObjects[7].motion = static_cast<int16_t>(c.motionPrimary);
    MatchObjects[20].motion = static_cast<int16_t>(c.motionSecond);
    MatchFrame();
    const bool placed = *c.placed != '\0';
    if (placed) {
      EXPECT_NE(gCalls.find(c.placed), std::string::npos) << c.placed;
    }
    EXPECT_EQ(gCalls.find("hands") != std::string::npos, placed);
    EXPECT_FLOAT_EQ(float{RenderObjects[OBJECT_BALL].height}, placed ? 20 * 2.8f : 4 * 2.8f + 2.5f);
  }
}

TEST_F(MatchFrameTest, PeriodEndWritesScoresAndPlayersToTheResult) {
  gStopAfterPolls = 1;
  PauseFlag = 1;
  Score[0] = 2;
  Score[1] = 1;
  ShootoutScore[1] = 4;
  MatchObject& scorer = MatchObjects[16 + 3];
  scorer.goals = 2;
  scorer.assists = 1;
  scorer.cardState = 1;
  scorer.sentOff = 1;
  scorer.fatigue = 12;
  scorer.injury = 2;
  MatchFrame();
  const uint8_t* result = GetMatchResultRecord();
  EXPECT_EQ(LoadI16(result + TEAM_GOALS), 2);
  EXPECT_EQ(LoadI16(result + TEAM_MATCH_RECORD_OFFSET[1] + TEAM_GOALS), 1);
  EXPECT_EQ(LoadI16(result + TEAM_MATCH_RECORD_OFFSET[1] + TEAM_SHOOTOUT_GOALS), 4);
  const uint8_t* stats = result + PlayerStatsOffset(1, 3);
  EXPECT_EQ(LoadI16(stats + PLAYER_STATS_GOALS), 2);
  EXPECT_EQ(LoadI16(stats + PLAYER_STATS_ASSISTS), 1);
  EXPECT_EQ(LoadI16(stats + PLAYER_STATS_CARD_STATE), 3);
  EXPECT_EQ(LoadI16(stats + PLAYER_STATS_WORKLOAD), 12);
  EXPECT_EQ(LoadI16(stats + PLAYER_STATS_INJURY), 2);
}

// The dispatch of the three display modes (2 by Direct3D or by software).
std::string gDisplay;
int gDirect3D;

TEST_F(MatchFrameTest, DisplayDispatchByMode) {
  struct Case {
    int mode, direct3d;
    const char* create;
    const char* update;
    const char* present;
    const char* destroy;
  };
  const Case cases[] = {
      {0, 0, "aCreate keyFlush ", "aBegin ", "aPresent ", "aDestroy "},
      {1, 0, "oCreate keyFlush ", "oBegin ", "oPresent ", "oDestroy "},
      {2, 1, "d3dCreate keyFlush ", "d3dBegin ", "d3dPresent ", "d3dDestroy "},
      {2, 0, "swCreate keyFlush ", "swBegin ", "swPresent ", "swDestroy "},
      {3, 0, "keyFlush ", "", "", ""},
  };
#define RECORDING_DISPLAY(name) \
  MatchDisplay { \
    [] { gDisplay += name "Create "; }, [] { gDisplay += name "Begin "; }, [] { gDisplay += name "Present "; }, \
        [] { gDisplay += name "Destroy "; } \
  }
  for (const Case& c : cases) {
    SetUp();
    gDisplay.clear();
    gDirect3D = c.direct3d;
    MatchFrameStepProbe = [](const char* step, std::initializer_list<int32_t>) {
      gDisplay += std::string(step) + " ";
      return 0;
    };
    MatchViews& v = CurrentMatchViews;
    v.watchIn3D = [] { return gDirect3D; };
    v.commentary = RECORDING_DISPLAY("a");
    v.scanner = RECORDING_DISPLAY("o");
    v.watch3D = RECORDING_DISPLAY("d3d");
    v.watchSoftware = RECORDING_DISPLAY("sw");
    StoreI16(GetMatchSetupRecord() + SETUP_DISPLAY_MODE, c.mode);
    EnvironmentDestroyed = 1;
    DisplayFlag = 1;
    CreateMatchEnvironment();
    EXPECT_EQ(gDisplay, c.create) << c.mode << c.direct3d;
    EXPECT_EQ(EnvironmentDestroyed + DisplayFlag, 0);
    gDisplay.clear();
    UpdateMatchDisplay();
    EXPECT_EQ(gDisplay, c.update);
    gDisplay.clear();
    PresentMatchFrame();
    EXPECT_EQ(gDisplay, c.present);
    gDisplay.clear();
    DestroyMatchEnvironment();
    EXPECT_EQ(gDisplay, c.destroy);
    EXPECT_EQ(EnvironmentDestroyed, 1);
  }
#undef RECORDING_DISPLAY
}

}  // namespace

namespace {

int16_t gStateAfterStep;

int64_t BallHeatCount() {
  const uint8_t* maps = GetMatchResultRecord() + MATCH_HEAT_MAPS + HEAT_BALL_MAP * HEAT_MAP_SIZE;
  int64_t sum = 0;
  for (int i = 0; i < 2 * HEAT_MAP_SIZE; i += 4) sum += LoadI32(maps + i);
  return sum;
}

// The heat maps count the frames of open play only.
TEST_F(MatchFrameTest, HeatMapsCountOpenPlayOnly) {
  const int16_t states[3] = {STATE_OPEN_PLAY, STATE_THROW_IN, STATE_GOAL};
  const int64_t counted[3] = {3, 0, 0};
  for (int i = 0; i < 3; ++i) {
    SetUp();
    gStopAfterPolls = 3;
    gStateAfterStep = states[i];
    PlaySteps.matchStateHandler = [] { MatchState = gStateAfterStep; };
    MatchFrame();
    EXPECT_EQ(BallHeatCount(), counted[i]) << states[i];
  }
}

}  // namespace
