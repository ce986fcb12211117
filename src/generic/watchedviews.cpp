// The game's views of a watched match, put together.
#include "generic/watchedviews.h"

#include "gamecode/comments.h"
#include "gamecode/goalcomment.h"
#include "gamecode/highlight.h"
#include "generic/analysis.h"
#include "generic/hud.h"
#include "generic/ingmenu.h"
#include "generic/matchctrl.h"
#include "generic/overlay.h"
#include "generic/replayfile.h"
#include "menus/system/gn_layer.h"
#include "gamecode/sfx.h"
#include "render256/swframe.h"
#include "render256/vidopt.h"
#include "zvd3d/d3dware.h"

namespace {

void Nothing() {}

MatchViews MakeWatchedViews() {
  MatchViews v = EmptyMatchViews();
  // The commentator's line, which the Commentary display shows.
  v.sayComment = [](int event, int priority, int side, int first, int second, int number) {
    SayComment(event, priority, side, first, second, number);
  };
  v.goalScoredComment = GoalScoredComment;
  v.scoreSituationComment = ScoreSituationComment;
  v.sfxPlay = SFX_Play;
  v.infoBar = InfoBar;
  v.activateHighlight = ActivateHighLight;
  // "Commentary": what it does each frame is its timed pause, called with
  // the drawing; it has nothing to do after a step.
  v.commentary = {Analysis_Create, Nothing,
                  [] {
                    Analysis_UpdateTimedPause();
                    Analysis_DrawFrame();
                  },
                  Analysis_Destroy};
  // "Scanner", with the match's sound. What it does each frame is its
  // camera, called with the drawing. It starts and stops no sound channels
  // of its own (the "Watch" displays start and stop their eight themselves).
  v.scanner = {[] {
                 SFX_Init();
                 Overlay_Create();
               },
               Nothing,
               [] {
                 Overlay_UpdateCamera();
                 Overlay_DrawFrame();
               },
               [] {
                 Overlay_Destroy();
                 SFX_Uninit();
               }};
  // "Watch" through the 3D device when the video options chose it and the
  // graphics are up; else by the 256-colour renderer. After a step each
  // counts the highlights down; the update (strip, camera) comes with the
  // drawing, and each frame drawn is followed by the match's input (the
  // mouse, the controllers and keys, the replay bar).
  v.watch3D = {D3DGame_Init, D3DGame_UpdateHighlight,
               [] {
                 D3DGame_Update();
                 if (D3DGame_RenderFrame()) ReadMatchInput();
               },
               D3DGame_Release};
  // The software environment is made and freed whole: the palette and the
  // environment; both halves of the tear-down. The menu layer's in-game
  // environment (the in-match menus over the game screen) is open while it
  // stands: taken first, given back first.
  v.watchSoftware = {[] {
                       GN_Init(GN_ENV_IN_GAME);
                       SwFrame_CreateWhole();
                     },
                     UpdateGameHighlights,
                     [] {
                       UpdateGameEnvironment();
                       if (RenderGameEnvironment()) ReadMatchInput();
                     },
                     [] {
                       GN_Uninit();
                       SwFrame_DestroyWhole();
                     }};
  v.watchIn3D = [] { return static_cast<int>(VideoMatchIsDirect3D()); };
  v.openMenus = InGameMenu_OpenAt;
  v.openSubsTactics = InGameMenu_OpenSubsTactics;
  v.shootOutMenus = PenaltyShootOutMenus;
  v.clearPendingSubstitution = ClearPendingSubstitution;
  v.loadReplaySlot = LoadChosenReplaySlot;
  return v;
}

}  // namespace

const MatchViews& WatchedMatchViews() {
  static const MatchViews views = MakeWatchedViews();
  return views;
}
