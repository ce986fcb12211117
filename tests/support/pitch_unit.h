// One unit of the match engine's pitch positions and speeds, which are 16.16
// fixed point: the match tests write their positions as multiples of it.
#pragma once

#include <cstdint>

inline constexpr int32_t U = 0x10000;
