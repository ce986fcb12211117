// The match's calls to its parts and to the presentation, as the game starts them.
#include "gamecode/matchseams.h"

#include <cstdlib>
#include <utility>

#include "engine/input.h"
#include "engine/reset.h"
#include "gamecode/activeplayers.h"
#include "gamecode/attackdir.h"
#include "gamecode/comments.h"
#include "gamecode/compman.h"
#include "gamecode/decide.h"
#include "gamecode/kickexec.h"
#include "gamecode/goalcomment.h"
#include "gamecode/matchclock.h"
#include "gamecode/highlight.h"
#include "gamecode/matchrun.h"
#include "gamecode/matchstates.h"
#include "gamecode/motion.h"
#include "gamecode/actions.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchstate.h"
#include "gamecode/meet.h"
#include "gamecode/movement.h"
#include "gamecode/officials.h"
#include "gamecode/replay.h"
#include "gamecode/teamshape.h"
#include "gamecode/closedown.h"

MatchSeamTable MatchSeams;

namespace {

// The table the match starts with: every entry the match's own routine.
MatchSeamTable DefaultSeams() {
  MatchSeamTable t{};
  // helper "clock": the period clock and the final whistle (the ball-only
  // match puts its own clock in, headlessmatch.h).
  t.matchClockTick = MatchClockTick;
  // helper "states": the match states.
  t.matchStateHandler = RunMatchState;
  // records
  t.matchTimeSeconds = GetMatchTimeSeconds;
  // helper "moves": the players' actions and the ball-placing step.
  t.playerAction = player_action;
  t.targetPoint = TargetPoint;
  // helper "active": who goes for the ball and the AI's frame counters.
  t.updateActivePlayers = UpdateActivePlayers;
  t.updateMatchCounters = UpdateMatchCounters;
  // helper "kickoff": the match run control and the kick-off.
  t.prepareMatch = MatchRunStart;
  t.playPeriod = PlayPeriod;
  t.finishMatch = MatchRunEnd;
  t.loadMotions = [] {
    if (!MotionsLoaded()) LoadMotions();
  };
  // helper "motion": the replay ring and the ball in a holder's hands. The
  // frame loop copies the ball object into its render record after the
  // call, so the hand point is kept there too (height in pitch units).
  t.replayBufferAlloc = ReplayBuffer_Alloc;
  t.replayBufferFree = ReplayBuffer_Free;
  t.replayBufferReset = ReplayBuffer_Reset;
  t.replayRecordFrame = ReplayRecordFrame;
  // helper "shape": the team shape's set-up, zones, targets and object groups.
  t.initTeamShape = InitTeamShape;
  t.teamShapeInterpolateZones = UpdateBallZones;
  t.teamShapeSetTargets = UpdateShapeTargetsIfChanged;
  t.teamShapeUpdate = UpdateObjectGroup;
  // helper "manager": the computer managers' re-plan and the marking.
  t.replanTeams = ReplanTeams;
  t.computerManagerFirstStep = AssignMarkers;
  t.computerManagerSecondStep = StepUp;
  t.updateManMarking = UpdateManMarking;
  // helper "commentary": the goal commentary.
  t.goalScoredComment = GoalScoredComment;
  t.scoreSituationComment = ScoreSituationComment;
  // helper "fouls": a side without its goalkeeper puts a keeper who came on
  // from the bench in his place, else the outfield player on the pitch
  // nearest its goal (squad place 0, action 122).
  t.replaceGoalkeeper = [](int side) {
    side &= 1;
    const int goalY = side == LowGoalSide ? Pitch.minY : Pitch.maxY;
    int best = -1, bestDistance = 1 << 30;
    for (int place = 1; place < SIDE_OBJECTS; ++place) {
      const int object = SideSlots[side][place];
      if (object < 0 || object >= MATCH_PLAYERS || MatchObjects[object].offPitch != 0) continue;
      if (MatchObjects[object].rating < 0 || MatchObjects[object].onBench != 0) continue;
      if (IsSentOff(MatchObjects[object])) continue;
      const bool keeper = MatchObjects[object].attr[SKILL_POSITION] == 0;
      const int distance = (keeper ? 0 : 1 << 20) + std::abs(MatchObjects[object].y - goalY) +
                           std::abs(MatchObjects[object].x - Pitch.centreX);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = place;
      }
    }
    if (best < 0) return;
    std::swap(SideSlots[side][0], SideSlots[side][best]);
    const int keeper = SideSlots[side][0];
    MatchObjects[keeper].action = 122;
    MatchObjects[keeper].playedInGoal = 1;
  };
  // helper "onball": the decisions of the player on the ball and the kicks
  // they choose, and the point they aim at on the goal line.
  t.onBallDecisions = DecideWithBall;
  t.dribbleDecision = TakeBallOn;
  t.clearBall = KickInDirection;
  // helper "challenge": a defender closes the man on the ball down.
  t.challengeDecision = CloseDownCarrier;
  // helper "meet": a player without the ball takes a still ball at his feet
  // and meets a ball in the air.
  t.offBallMovement = MeetOffBall;
  return t;
}

}  // namespace

void MatchSeams_Reset() { MatchSeams = DefaultSeams(); }

REGISTER_RESET(RESET_MATCH, MatchSeams_Reset);
