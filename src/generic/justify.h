#pragma once
// The placements the in-match menus give their texts most (a display item's
// justify flags), shared by the screens of this folder.

#include <cstdint>

#include "menus/system/gn_layer.h"

inline constexpr uint8_t kTopLeft = GN_JUSTIFY_LEFT | GN_JUSTIFY_TOP;
inline constexpr uint8_t kLeftMiddle = GN_JUSTIFY_LEFT | GN_JUSTIFY_MIDDLE;
inline constexpr uint8_t kCentred = GN_JUSTIFY_CENTRE | GN_JUSTIFY_MIDDLE;
inline constexpr uint8_t kRightMiddle = GN_JUSTIFY_RIGHT | GN_JUSTIFY_MIDDLE;
