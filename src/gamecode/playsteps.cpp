// The full match's own steps of play.
#include "gamecode/playsteps.h"

#include "engine/reset.h"
#include "gamecode/actions.h"
#include "gamecode/activeplayers.h"
#include "gamecode/compman.h"
#include "gamecode/matchclock.h"
#include "gamecode/matchstates.h"
#include "gamecode/motion.h"
#include "gamecode/replay.h"
#include "gamecode/teamshape.h"

PlayStepTable PlaySteps;

namespace {

// Starts from a value-initialised table and sets each of its 15 entries, so no step is left null
// in a full match.
PlayStepTable FullMatchSteps() {
  PlayStepTable t{};
  t.replanTeams = ReplanTeams;
  t.teamShapeInterpolateZones = UpdateBallZones;
  t.teamShapeSetTargets = UpdateShapeTargetsIfChanged;
  t.teamShapeUpdate = UpdateObjectGroup;
  t.computerManagerFirstStep = AssignMarkers;
  t.computerManagerSecondStep = StepUp;
  t.updateManMarking = UpdateManMarking;
  t.updateActivePlayers = UpdateActivePlayers;
  t.updateMatchCounters = UpdateMatchCounters;
  t.playerAction = player_action;
  t.initTeamShape = InitTeamShape;
  t.matchStateHandler = RunMatchState;
  t.matchClockTick = MatchClockTick;
  // The motions are read only once. A later match run finds them loaded and skips the read.
  t.loadMotions = [] {
    if (!MotionsLoaded()) LoadMotions();
  };
  t.replayRecordFrame = ReplayRecordFrame;
  return t;
}

}  // namespace

// Assigning a whole fresh table drops any steps a tool or test put in before this reset.
void PlaySteps_Reset() { PlaySteps = FullMatchSteps(); }

REGISTER_RESET(RESET_MATCH, PlaySteps_Reset);
