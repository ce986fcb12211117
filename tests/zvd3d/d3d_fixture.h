// The 3D device on the headless display, as the video options choose it: a
// windowed 640 x 480 16-bit mode with a z-buffer.
#pragma once

#include "engine/dxd3d.h"
#include "engine/dxdraw.h"
#include "engine/gfx.h"
#include "platform/plat3d.h"
#include "support/engine_fixture.h"

class D3DDeviceTest : public EngineTest {
 protected:
  // extraFlags: GFX_MODE_STENCIL for a stencil buffer too.
  void StartDevice(uint16_t extraFlags = 0) {
    InitMemory(9500);
    WinInit(nullptr, "Gafferon test", 1);
    DXEnumDisplay();
    DXSelectDevice(0, 0);
    GfxInit(1);
    const int16_t mode = GfxFindMode(640, 480, 1);
    ASSERT_GE(mode, 0);
    SetGraphicMode(mode, GFX_MODE_D3D | GFX_MODE_ZBUFFER | extraFlags);
    ASSERT_NE(D3DInfo.lpD3DDevice7, nullptr);
  }
};
