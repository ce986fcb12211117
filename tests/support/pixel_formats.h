// The pixel formats of the platform's 3D device the tests ask for: the three
// colour formats of a screen and the three depth buffers.
#pragma once

#include "platform/platform.h"

inline const PlatPixelFormat k565{PLAT_PF_RGB, 16, 0xF800, 0x07E0, 0x001F, 0, 0};
inline const PlatPixelFormat k555{PLAT_PF_RGB, 16, 0x7C00, 0x03E0, 0x001F, 0, 0};
inline const PlatPixelFormat k888{PLAT_PF_RGB, 32, 0xFF0000, 0xFF00, 0xFF, 0, 0};
inline const PlatPixelFormat kZ16{PLAT_PF_ZBUFFER, 16, 0xFFFF, 0, 0, 0, 0};
inline const PlatPixelFormat kZ15S1{PLAT_PF_ZBUFFER | PLAT_PF_STENCILBUFFER, 16, 0x7FFF, 0x8000, 0, 0, 1};
inline const PlatPixelFormat kZ24S8{PLAT_PF_ZBUFFER | PLAT_PF_STENCILBUFFER, 32, 0xFFFFFF, 0xFF000000u, 0, 0, 8};
