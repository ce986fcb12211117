// The measures, action codes, sound numbers and small helpers the files of
// the match's play code share (one copy each rather than one a file).
#pragma once

#include <cmath>
#include <cstdint>

#include "gamecode/football.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchviews.h"

inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr int32_t kOne = 65536;  // 1.0 in 16.16

// The pitch: x across it, y along it from the low goal line to the high one.
inline constexpr int kCentreX = 796;
inline constexpr int kHalfway = 1082;
inline constexpr int kLowGoal = 122;
inline constexpr int kHighGoal = 2042;
inline constexpr int kLowGoalLine = 122;
inline constexpr int kYard = 16;
inline constexpr int kNear = 6;  // "at the point"

// Action codes.
inline constexpr int kGiveUp = 3;
inline constexpr int kOpenPlay = 4;
inline constexpr int kReceiver = 17;
inline constexpr int kKeeperActions = 120;
inline constexpr int kKeeperAction = 122;
inline constexpr int kKeeperStand = 122;
inline constexpr int kOpenPlayKeeper = 122;

// Timers and motion frames.
inline constexpr int kPassTimer = 300;
inline constexpr int kPlayingFrames = 16;
inline constexpr int kSpinHoldFrames = 16;
inline constexpr int kStrikeFrame = 38;
inline constexpr int kWalkSpeed = 64;

// Sound effects.
inline constexpr int kSfxKick = 6;
inline constexpr int kSfxPass = 4;
inline constexpr int kRedCardSound = 12;

// The priority of a commentary line a play event asks for.
inline constexpr int kCommentPriority = 1;

// A commentary line on an object's deed, at the play events' priority and at none.
inline void Say(int event, int object) {
  CurrentMatchViews.sayComment(event, kCommentPriority, SideOf(object), object, -1, 0);
}
inline void SayLowPriority(int event, int object) {
  CurrentMatchViews.sayComment(event, 0, SideOf(object), object, -1, 0);
}

// A team-sheet value of a match object.
inline int Sheet(int object, int k) { return SheetSkill(MatchObjects[object], k); }

// A side that attacks the high goal (its opponents defend the low one).
inline bool AttacksHigh(int side) { return side == LowGoalSide; }
inline bool AttacksUp(int side) { return side == LowGoalSide; }

inline bool OutsidePitch(int x, int y) { return x < 156 || x > 1436 || y < 122 || y > 2042; }

// The across and along parts of a step of a length in a direction (0-255 a turn).
inline int Across(int direction, int length) {
  return static_cast<int>(std::trunc(std::sin((direction & 255) * kTwoPi / 256.0) * length));
}
inline int Along(int direction, int length) {
  return -static_cast<int>(std::trunc(std::cos((direction & 255) * kTwoPi / 256.0) * length));
}
