// For a test that watches some of the players' decisions through
// DecisionStepProbe: the decision it does not watch, run as the game runs it.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "gamecode/attackdir.h"
#include "gamecode/closedown.h"
#include "gamecode/decide.h"
#include "gamecode/kickexec.h"
#include "gamecode/meet.h"

inline int32_t RunDecision(const char* step, std::initializer_list<int32_t> args) {
  const int32_t* a = args.begin();
  if (std::strcmp(step, "onBall") == 0) DecideWithBall(a[0]);
  else if (std::strcmp(step, "offBall") == 0) MeetOffBall(a[0]);
  else if (std::strcmp(step, "challenge") == 0) CloseDownCarrier(a[0]);
  else if (std::strcmp(step, "dribble") == 0) TakeBallOn(a[0]);
  else if (std::strcmp(step, "clear") == 0) KickInDirection(a[0], a[1]);
  else if (std::strcmp(step, "target") == 0) return TargetPoint(a[0], a[1], a[2]);
  return 0;
}
