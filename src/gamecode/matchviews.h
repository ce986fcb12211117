// The match's views: everything that shows or sounds a match while it is
// played, and asks the watcher between periods -- the commentator, the sound
// effects, the information strip, the displays of the three modes and the
// in-match menus.
//
// Which views a match has is a choice made at run time. A watched match (a
// friendly, or a human club's fixture in the game) is shown with the game's
// own views, which the presentation sets as the match starts
// (WatchedMatchViews, generic/watchedviews.h). A match nobody watches (the
// career and match tools, a match played straight by the engine) has the
// empty views below: nothing is shown, heard or asked. The tools put in
// views of their own (a printed commentary, a counted frame).
#pragma once

#include <cstdint>

// One display of the match, as the frame loop drives it.
struct MatchDisplay {
  void (*create)();      // built as a period starts; the key latches are cleared after it
  void (*beginFrame)();  // each frame the match steps, after the step
  void (*present)();     // each frame, stepped or not (paused, replaying): update and draw
  void (*destroy)();     // taken down as the period ends
};

struct MatchViews {
  // The commentator: the line for an event (its priority, side, the two
  // objects it names and a number).
  void (*sayComment)(int event, int priority, int side, int first, int second, int number);
  // The goal commentary: the line as the ball crosses the goal line (before
  // the score changes), and the summing-up after it changed (the scoring
  // side and the scorer).
  void (*goalScoredComment)();
  void (*scoreSituationComment)(int side, int scorer);
  // A sound effect of the match.
  void (*sfxPlay)(int effect);
  // The information strip: the caption of the given type naming two things.
  void (*infoBar)(int type, int first, int second);
  // A moment worth a replay (a goal or a chance, type 0-1, shown after the
  // countdown by the Watch displays) or the end of one (types 2-4).
  void (*activateHighlight)(int type, int countdown);
  // The displays of the three modes (0 Commentary, 1 Scanner, 2 Watch); the
  // Watch mode is drawn through the 3D device when watchIn3D answers 1, by
  // the software renderer otherwise.
  MatchDisplay commentary;
  MatchDisplay scanner;
  MatchDisplay watch3D;
  MatchDisplay watchSoftware;
  int (*watchIn3D)();
  // The in-match menus: the menu chain opened at an entry screen, the
  // substitutions and tactics of a side, the shoot-out's order of takers,
  // and the clearing of a side's pending substitution from the match keys.
  void (*openMenus)(int entryScreen);
  void (*openSubsTactics)(int side);
  void (*shootOutMenus)();
  void (*clearPendingSubstitution)(int side);
  // The stored replay the watcher chose to see: 0 when it cannot be loaded.
  int (*loadReplaySlot)();
};

// The views of the match being played.
extern MatchViews CurrentMatchViews;

// The empty views: no commentary, sound, strip, display or menu, and no
// stored replay.
MatchViews EmptyMatchViews();

// The display the frame loop shows in the set-up's display mode (an empty
// one for a mode out of range).
const MatchDisplay& ShownMatchDisplay();

// Puts the empty views back (the match layer's reset).
void MatchViews_Reset();
