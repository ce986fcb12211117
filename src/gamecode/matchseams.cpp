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
#include "generic/analysis.h"
#include "generic/hud.h"
#include "generic/ingmenu.h"
#include "generic/matchctrl.h"
#include "generic/replayfile.h"
#include "generic/sfx.h"
#include "generic/overlay.h"
#include "zvd3d/d3dware.h"
#include "render256/swframe.h"
#include "render256/vidopt.h"

MatchSeamTable MatchSeams;

void InstallInGameMenus(MatchSeamTable& t) {
  t.inGameMenusLoop = InGameMenu_OpenAt;
  t.inGameMenuOpenSubsTactics = InGameMenu_OpenSubsTactics;
  t.penaltyShootOutMenus = PenaltyShootOutMenus;
}

namespace {

// The table the match starts with: every entry the match's own routine.
MatchSeamTable DefaultSeams() {
  MatchSeamTable t{};
  // Engine services. The frame loop's own window poll is left empty: every
  // display polls the window as it paces or shows its frame. The key
  // latches are cleared after the in-match menus and once the display is
  // built.
  t.poll = [] {};
  t.keyFlush = KeyFlush;
  // helper "clock": the period clock and the final whistle (the ball-only
  // match puts its own clock in, headlessmatch.h).
  t.matchClockTick = MatchClockTick;
  // helper "states": the match states.
  t.matchStateHandler = RunMatchState;
  // records
  t.matchTimeSeconds = GetMatchTimeSeconds;
  // helper "moves": the players' actions and the ball-placing step.
  t.playerAction = player_action;
  t.stepTowardsPoint = StepTowardsPoint;
  t.targetPoint = TargetPoint;
  // helper "active": who goes for the ball, the AI's frame counters and the
  // crowd's swing of momentum.
  t.updateActivePlayers = UpdateActivePlayers;
  t.updateMatchCounters = UpdateMatchCounters;
  t.crowdReaction = AdjustMomentum;
  // helper "kickoff": the match run control and the kick-off.
  t.prepareMatch = MatchRunStart;
  t.playPeriod = PlayPeriod;
  t.finishMatch = MatchRunEnd;
  t.kickOffSetup = KickOffSetup;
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
  t.replayCaptureFrame = ReplayStart;
  t.replayRestoreFrame = ReplayRestoreLive;
  t.replayPlayStep = ReplayPlayStep;
  t.loadReplaySlot = LoadChosenReplaySlot;
  t.placeBallInHands = PlaceBallInHands;
  // The ball's drawing angles are not turned yet: the ball is drawn unspun
  // (a replay keeps the angles it recorded).
  t.updateBallSpin = [] {};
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
  // helper "commentary": the commentator and the goal commentary.
  t.sayComment = [](int event, int priority, int side, int first, int second, int number) {
    SayComment(event, priority, side, first, second, number);
  };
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
  // helper "officials": the referee and the linesmen, and the highlights.
  t.updateOfficials = UpdateOfficials;
  t.activateHighLight = ActivateHighLight;
  // helper "onball": the decisions of the player on the ball and the kicks
  // they choose, and the point they aim at on the goal line.
  t.onBallDecisions = DecideWithBall;
  t.passOption = PlayPassOption;
  t.dribbleDecision = TakeBallOn;
  t.clearBall = KickInDirection;
  // helper "challenge": a defender closes the man on the ball down.
  t.challengeDecision = CloseDownCarrier;
  // helper "meet": a player without the ball takes a still ball at his feet
  // and meets a ball in the air.
  t.offBallMovement = MeetOffBall;
  // The "Commentary" view (display mode 0). What it does each frame is its
  // timed pause, called with the drawing; it has no separate update.
  t.analysisCreate = Analysis_Create;
  t.analysisUpdate = [] {};
  t.analysisUpdateTimedPause = Analysis_UpdateTimedPause;
  t.analysisDrawFrame = Analysis_DrawFrame;
  t.analysisDestroy = Analysis_Destroy;
  // The "Scanner" view (display mode 1) with the match's sound. What it does
  // each frame is its camera, called with the drawing; it has no separate
  // update. The match starts and stops no sound channels of its own for this
  // view (the "Watch" displays start and stop their eight themselves).
  t.sndStartChannels = [](int) {};
  t.sfxInit = SFX_Init;
  t.overlayCreate = Overlay_Create;
  t.overlayUpdate = [] {};
  t.overlayUpdateCamera = Overlay_UpdateCamera;
  t.overlayDrawFrame = Overlay_DrawFrame;
  t.overlayDestroy = Overlay_Destroy;
  t.sfxUninit = SFX_Uninit;
  t.sndClearActiveChannels = [] {};
  // "Watch" (display mode 2): the 3D device draws it when the video options
  // chose it and the graphics are up; else the 256-colour renderer does.
  t.videoIsDirect3D = [] { return static_cast<int>(VideoMatchIsDirect3D()); };
  t.d3dGameInit = D3DGame_Init;
  t.d3dGameUpdate = D3DGame_Update;
  t.d3dGameRenderFrame = [] { D3DGame_RenderFrame(); };
  t.d3dGameRelease = D3DGame_Release;
  t.d3dGameUpdateHighlight = D3DGame_UpdateHighlight;
  // The software "Watch" environment, made and freed whole: the palette and
  // the environment; both halves of the tear-down.
  t.createGameEnvironment = SwFrame_CreateWhole;
  t.updateGameEnvironment = UpdateGameEnvironment;
  t.renderGameEnvironment = [] { RenderGameEnvironment(); };
  t.updateGameHighlights = UpdateGameHighlights;
  t.firstDestroyGameEnvironment = SwFrame_DestroyWhole;
  // The information strip and the match's sound effects.
  t.infoBar = InfoBar;
  t.sfxPlay = SFX_Play;
  // The substitution requests of the match keys.
  t.clearPendingSubstitution = ClearPendingSubstitution;
  // The in-match menus are the caller's choice: the friendly and a watched
  // fixture open the real ones (InstallInGameMenus), the tools' fixtures
  // answer them at once (PlayFixtureMatch); a match played straight from
  // this table opens none and the shoot-out keeps the order it has.
  t.inGameMenusLoop = [](int) {};
  t.inGameMenuOpenSubsTactics = [](int) {};
  t.penaltyShootOutMenus = [] {};
  return t;
}

}  // namespace

void MatchSeams_Reset() { MatchSeams = DefaultSeams(); }

REGISTER_RESET(RESET_MATCH, MatchSeams_Reset);
