// The steps of play that change with the kind of match played, a choice made
// at run time. A full match runs the game's own steps (PlaySteps_Reset): the
// players and their computer managers (team shape, marking, the active
// players, the players' actions), the match states, the clock, the motions
// read for the match, and the recording of every frame into the replay
// ring. The tools' ball-only match (BallOnlyMatch_Install, headlessmatch.h)
// puts in a clock and states of its own and leaves the players out; a
// fixture's match guards its clock against a period that never ends
// (fixturematch.cpp); the match tool wraps the states and the recording to
// watch and digest every frame. Tests put their own steps in here too.
#pragma once

struct PlayStepTable {
  // The players and their computer managers.
  void (*replanTeams)();
  void (*teamShapeInterpolateZones)();
  void (*teamShapeSetTargets)();
  void (*teamShapeUpdate)();
  void (*computerManagerFirstStep)();
  void (*computerManagerSecondStep)();
  void (*updateManMarking)();
  void (*updateActivePlayers)();
  void (*updateMatchCounters)();  // the players' frame counters
  void (*playerAction)();  // the 32 players' action handlers
  // A side's team shape set up from its working formation.
  void (*initTeamShape)(int side);
  // The rules: the current match state's handler and the period clock.
  void (*matchStateHandler)();
  void (*matchClockTick)();
  // The motion clips, read as a match run starts.
  void (*loadMotions)();
  // The frame into the replay ring.
  void (*replayRecordFrame)();
};
extern PlayStepTable PlaySteps;

// Puts the full match's own steps back.
void PlaySteps_Reset();
