/*
 * Tests the highlight and replay trigger and the ball-steering update with table-driven cases on
 * shared engine globals. ActivateHighLight stores a type and a countdown. UpdateHighLight counts
 * that down and, on reaching zero, may request a replay, depending on the setup record's display
 * mode and the two highlight options. UpdateBallSteering points a still ball along its dribbler's
 * facing and turns raw steering input into float totals; BallUpdate does the same steering each
 * frame.
 */
#include "gamecode/highlight.h"
#include "gamecode/replay.h"

#include "engine/bytes.h"
#include "gamecode/ball.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "gamecode/playsteps.h"
#include "support/engine_fixture.h"

namespace {

class HighlightTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetPitchGeometry();
    ClearMatchSetupRecord();
  }
  // Writes the mode as a 16-bit value into the setup record, which is where the replay test sets
  // modes 0, 1 and 2.
  static void DisplayMode(int mode) { StoreI16(GetMatchSetupRecord() + SETUP_DISPLAY_MODE, mode); }
};

TEST_F(HighlightTest, OnlyGoalsAndNearMissesArmAReplayAndCount) {
  struct Row {
    int type, countdown, storedType, storedCountdown, count;
  } rows[] = {
      {0, 150, 0, 150, 1}, {1, 200, 1, 200, 2}, {2, 200, 4, 0, 2}, {3, 200, 4, 0, 2}, {4, 50, 4, 0, 2}, {1, 10, 1, 10, 3},
  };
  // Rows run in order and the highlight count carries over between them. Types 0 and 1 keep their
  // type and countdown and add one to the count. Types 2, 3 and 4 are stored as type 4 with
  // countdown 0 and leave the count alone, so the last row reaches 3.
  for (const Row& r : rows) {
    ActivateHighLight(r.type, r.countdown);
    EXPECT_EQ(HighlightType, r.storedType) << r.type;
    EXPECT_EQ(HighlightCountdown, r.storedCountdown);
    EXPECT_EQ(GetHighlightCount(), r.count);
  }
  ClearHighlightCount();
  EXPECT_EQ(GetHighlightCount(), 0);
}

TEST_F(HighlightTest, ABadTypeIsFatal) {
  for (int type : {5, -1}) EXPECT_FATAL(ActivateHighLight(type, 200), "ActivateHighLight\\(\\): Error bad ActionType");
}

TEST_F(HighlightTest, TheReplayComesWhenTheCountdownEndsInWatchWithAReplayOptionOn) {
  struct Row {
    int mode, goals, attempts;
    bool replay;
  } rows[] = {
      {2, 1, 0, true}, {2, 0, 1, true}, {2, 0, 0, false}, {0, 1, 1, false}, {1, 1, 1, false},
  };
  // Only mode 2 with at least one option set requests the replay; ReplayPosition starts at 77 so a
  // replay shows up as its reset to 0.
  for (const Row& r : rows) {
    DisplayMode(r.mode);
    ShowGoalHighlights = static_cast<int16_t>(r.goals);
    ShowAttemptHighlights = static_cast<int16_t>(r.attempts);
    ReplayStartRequest = 0;
    ReplayFollowUp = 0;
    ReplayPosition = 77;
    replayMode = 0;
    ActivateHighLight(1, 200);
    // 199 updates leave the countdown at 1, so the 200th call is the one that reaches zero.
    for (int frame = 1; frame < 200; ++frame) UpdateHighLight();
    EXPECT_EQ(ReplayStartRequest, 0) << r.mode;  // not a frame early
    UpdateHighLight();
    EXPECT_EQ(HighlightCountdown, 0);
    EXPECT_EQ(ReplayStartRequest, r.replay ? 1 : 0) << r.mode << r.goals << r.attempts;
    EXPECT_EQ(ReplayFollowUp, r.replay ? 4 : 0);
    EXPECT_EQ(ReplayPosition, r.replay ? 0 : 77);
    EXPECT_EQ(replayMode, r.replay ? 4 : 0) << "an automatic replay, which ends by itself";
    // A spent countdown asks for nothing more.
    ReplayStartRequest = 0;
    UpdateHighLight();
    EXPECT_EQ(ReplayStartRequest, 0);
  }
}

TEST_F(HighlightTest, AStillBallTakesTheFacingOfThePlayerDribblingIt) {
  struct Row {
    int carrier, action, offPitch, cardState, sentOff;
    int16_t direction;
    int16_t expected;
  } rows[] = {
      {6, 15, 0, 0, 0, 256, 77},   // dribbling it
      {6, 16, 0, 0, 0, 256, 256},  // another action
      {6, 15, 1, 0, 0, 256, 256},  // off the pitch
      {6, 15, 0, 2, 0, 256, 256},  // sent off
      {6, 15, 0, 0, 1, 256, 256},
      {-1, 15, 0, 0, 0, 256, 256},  // nobody touched it
      {40, 15, 0, 0, 0, 256, 256},
      {6, 15, 0, 0, 0, 30, 30},     // a moving ball keeps its direction
  };
  // Only object 6 is set up, so carriers -1 and 40 never match it; a direction other than 256, as
  // in the last row, is kept whatever the carrier does.
  for (const Row& r : rows) {
    MatchObject& p = MatchObjects[6];
    p.action = static_cast<int16_t>(r.action);
    p.offPitch = static_cast<uint8_t>(r.offPitch);
    p.cardState = static_cast<int16_t>(r.cardState);
    p.sentOff = static_cast<int16_t>(r.sentOff);
    p.facing = 77;
    BallCarrier = static_cast<int16_t>(r.carrier);
    ballDirection = r.direction;
    UpdateBallSteering();
    EXPECT_EQ(ballDirection, r.expected) << r.carrier << " " << r.action;
  }
}

TEST_F(HighlightTest, TheBallUpdateSteersAStillBallEveryFrame) {
  MatchState = STATE_OPEN_PLAY;
  for (int i = 0; i < MATCH_PLAYERS; ++i) MatchObjects[i].offPitch = 1;
  MatchObject& p = MatchObjects[3];
  p.offPitch = 0;
  p.action = 15;
  p.facing = 200;
  PlaceObjectAt(3, 300, 300);  // away from the ball
  PlaceObjectAt(OBJECT_BALL, 796, 1082);
  BallCarrier = 3;
  BallUpdate();
  EXPECT_EQ(ballDirection, 200);
  // With action 3 nobody is dribbling, so the update puts the direction back to 256 instead of
  // keeping the old facing.
  p.action = 3;
  BallUpdate();
  EXPECT_EQ(ballDirection, 256);
}

TEST_F(HighlightTest, TheSteeringInputIsGatheredIntoTheTotals) {
  // Input is scaled by 1/65536, so 65536 gives 1.0 and adding 32768 later gives 1.5; an unchanged
  // input leaves the total as it was.
  SteeringInput[0] = 65536;
  SteeringInput[1] = -2 * 65536;
  UpdateBallSteering();
  EXPECT_FLOAT_EQ(SteeringTotal[0], 1.0f);
  EXPECT_FLOAT_EQ(SteeringTotal[1], -2.0f);
  UpdateBallSteering();  // no change since the last frame
  EXPECT_FLOAT_EQ(SteeringTotal[0], 1.0f);
  SteeringInput[0] += 32768;
  UpdateBallSteering();
  EXPECT_FLOAT_EQ(SteeringTotal[0], 1.5f);
  EXPECT_FLOAT_EQ(SteeringTotal[1], -2.0f);
}

}  // namespace
