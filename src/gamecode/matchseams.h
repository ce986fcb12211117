// What the match frame, the match flow and the ball call in the parts of the
// match that come later (the players' actions, the match states, the
// officials, the clock, the replay and the goal commentary); what shows or
// sounds the match is its views (gamecode/matchviews.h). Each call goes through one named entry here, which
// holds the real routine (an entry the match has no work for is empty, with
// the reason beside it); tests put in recording fakes and the headless tools
// their own clock and states. MatchSeams_Reset puts the defaults back.
#pragma once

#include <cstdint>

struct MatchSeamTable {
  // Team shape, computer managers and the players.
  void (*replanTeams)();
  void (*teamShapeInterpolateZones)();
  void (*teamShapeSetTargets)();
  void (*teamShapeUpdate)();
  void (*computerManagerFirstStep)();
  void (*computerManagerSecondStep)();
  void (*updateManMarking)();
  void (*updateActivePlayers)();
  void (*updateMatchCounters)();
  void (*playerAction)();           // the 32 players' action handlers
  void (*matchStateHandler)();      // the current match state's handler
  void (*matchClockTick)();
  // Ball helpers of the players' code.
  // The replay ring.
  void (*replayBufferAlloc)();
  void (*replayBufferFree)();
  void (*replayBufferReset)();
  void (*replayRecordFrame)();
  // The match control: preparing and finishing a match and the period runner.
  int (*prepareMatch)();  // 0 when the match cannot be played (a stored replay that does not load)
  void (*playPeriod)();
  void (*finishMatch)();
  // --- records ---
  // Seconds of the game clock, read for the minute of a goal, card or log
  // entry (GetMatchTimeSeconds).
  int32_t (*matchTimeSeconds)();
  // helper "kickoff": the team shape's set-up of a side from its working
  // formation, and the motion clips read at the start of a match run.
  void (*initTeamShape)(int side);
  void (*loadMotions)();
  // helper "moves": the decisions and ball strikes the basic action codes call.
  void (*onBallDecisions)(int object);    // a player on the ball decides what to do
  void (*offBallMovement)(int object);    // a player without the ball: run point and reaction to the ball
  void (*challengeDecision)(int object);  // close the ball carrier down: may start a challenge
  void (*dribbleDecision)(int object);    // take the ball on
  void (*clearBall)(int object, int direction);  // strike the ball away in the direction
  int (*targetPoint)(int object, int mode, int side);  // direction to the aiming point on the goal line the side attacks
  // The goal commentary: the line at the moment the ball crosses the goal
  // line (before the score changes), and the summing-up after it changed.
  void (*goalScoredComment)();
  void (*scoreSituationComment)(int side, int scorer);
  // A side whose goalkeeper is off the pitch puts another player in goal.
  void (*replaceGoalkeeper)(int side);
};
extern MatchSeamTable MatchSeams;

// The game clock of the presentation: seconds of play, for the minutes of
// goals, cards and the log (period 4 reads as the end of period 3).
int32_t GetMatchTimeSeconds();

void MatchSeams_Reset();
