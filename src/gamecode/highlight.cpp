// Highlights and the ball's steering step.
#include "gamecode/highlight.h"

#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "gamecode/replay.h"

// The last type passed to ActivateHighLight: 0 or 1 while a highlight is pending, or kNoReplayType
// once a type from 2 to 4 has cancelled it.
int32_t HighlightType = 0;
// The number of frames left before UpdateHighLight may request the replay; zero means no highlight
// is pending.
int32_t HighlightCountdown = 0;
int16_t ShowGoalHighlights = 0, ShowAttemptHighlights = 0;
int32_t SteeringInput[2] = {};
float SteeringTotal[2] = {};

namespace {

int16_t gHighlightCount = 0;
int32_t gSteeringSeen[2] = {};  // the accumulators as the last frame left them

constexpr int kNoReplayType = 4;
constexpr int kWatchMode = 2;
constexpr int kReplayFollowUp = 4;
constexpr int32_t kAutomaticReplay = 4;  // replayMode of a highlight: it ends by itself at the newest frame
constexpr int16_t kStillBall = 256;
constexpr int kDribbleAction = 15;
constexpr float kSteeringScale = 1.0f / 65536.0f;

}  // namespace

// Types 0 and 1 arm a replay after countdown frames and add one to the highlight count. Types 2 to
// 4 cancel any pending replay. Any other type is fatal.
void ActivateHighLight(int type, int countdown) {
  switch (type) {
    case 0:
    case 1:
      HighlightType = type;
      HighlightCountdown = countdown;
      ++gHighlightCount;
      break;
    case 2:
    case 3:
    case 4:
      HighlightType = kNoReplayType;
      HighlightCountdown = 0;
      break;
    default:
      FatalError("ActivateHighLight(): Error bad ActionType\n");
  }
}

// The replay is requested only on the call where the countdown reaches zero (a countdown of 200
// fires on the 200th call), and only with highlights switched on and the watch display mode;
// otherwise the highlight is dropped.
void UpdateHighLight() {
  if (HighlightCountdown <= 0) return;
  if (--HighlightCountdown != 0) return;
  if (ShowGoalHighlights == 0 && ShowAttemptHighlights == 0) return;
  if (LoadI16(GetMatchSetupRecord() + SETUP_DISPLAY_MODE) != kWatchMode) return;
  ReplayStartRequest = 1;
  replayMode = kAutomaticReplay;
  ReplayFollowUp = kReplayFollowUp;
  ReplayPosition = 0;
}

int16_t GetHighlightCount() { return gHighlightCount; }
void ClearHighlightCount() { gHighlightCount = 0; }

// A still ball held by a dribbling carrier who is on the pitch and not sent off takes his facing
// as its direction. Each steering total then adds the input's change since the last frame, taken
// in 64 bits and scaled from 16.16: an input that goes from 65536 to 196608 adds 2.0.
void UpdateBallSteering() {
  if (ballDirection == kStillBall && BallCarrier >= 0 && BallCarrier < MATCH_PLAYERS) {
    const MatchObject& p = MatchObjects[BallCarrier];
    if (p.offPitch == 0 && p.cardState < 2 && p.sentOff == 0 && p.action == kDribbleAction) ballDirection = p.facing;
  }
  for (int i = 0; i < 2; ++i) {
    SteeringTotal[i] += static_cast<float>(int64_t{SteeringInput[i]} - gSteeringSeen[i]) * kSteeringScale;
    gSteeringSeen[i] = SteeringInput[i];
  }
}

void Highlight_Reset() {
  HighlightType = 0;
  HighlightCountdown = 0;
  ShowGoalHighlights = ShowAttemptHighlights = 0;
  gHighlightCount = 0;
  for (int i = 0; i < 2; ++i) {
    SteeringInput[i] = 0;
    gSteeringSeen[i] = 0;
    SteeringTotal[i] = 0.0f;
  }
}

REGISTER_RESET(RESET_MATCH_PLAY, Highlight_Reset);
