// The training week's day codes by one letter each, so that the tests' tables
// of weeks read as the schedule screen shows them.
#pragma once

#include <cstdint>

#include "clubsim/training.h"

namespace training_days {

inline constexpr int16_t S = TRAINING_SKILLS, F = TRAINING_FITNESS, T = TRAINING_TEAM, R = TRAINING_REST;

}  // namespace training_days
