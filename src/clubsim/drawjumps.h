// The game generator's state a short way on, in one multiply and add: a
// pass that owes the generator a run of draws whose numbers it does not
// need takes them all at once, in the order and number it would have rolled
// them.
#pragma once

#include <cstdint>

#include "engine/rand.h"

struct ShortDrawJumps {
  static constexpr int32_t MAX_DRAWS = 64;
  // n draws on from a state s: multiplier[n] * s + increment[n].
  uint32_t multiplier[MAX_DRAWS + 1], increment[MAX_DRAWS + 1];
};

// Worked out once from the generator's own step, from states 0 and 1.
inline const ShortDrawJumps kShortDrawJumps = [] {
  ShortDrawJumps j{};
  uint32_t fromZero = 0, fromOne = 1;
  for (int32_t n = 0; n <= ShortDrawJumps::MAX_DRAWS; ++n) {
    j.increment[n] = fromZero;
    j.multiplier[n] = fromOne - fromZero;
    GameRandomStep(&fromZero);
    GameRandomStep(&fromOne);
  }
  return j;
}();

// The state n draws on from this one (n of 0-64 in one step, more by the
// generator's own advance).
inline uint32_t JumpDraws(uint32_t state, int32_t n) {
  if (n < 0 || n > ShortDrawJumps::MAX_DRAWS) [[unlikely]]
    return GameRandomAdvance(state, n);
  return kShortDrawJumps.multiplier[n] * state + kShortDrawJumps.increment[n];
}
