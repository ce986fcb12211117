// The 3D device brought up without a display for the tools and benchmarks
// that draw the watched match: the video options choose the first card's 3D
// device and a mode of the wanted size and depth, the graphics start, and
// the input the match frame polls is ready. The game's own start-up does the
// same through VideoInit.
#pragma once

#include <cstdio>

#include "engine/dxenum.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/poll.h"
#include "render256/vidopt.h"

// The graphics started with the first card's 3D device, and the input the
// match frame polls; false (with a line on stderr) when there is no device.
inline bool StartD3DGraphics(const char* tool) {
  DXEnumDisplay();
  VideoOptionsDefaults();
  if (!VideoChooseDevice(0) && VideoConfig_GetDevice() == -1) {
    std::fprintf(stderr, "%s: no 3D device\n", tool);
    return false;
  }
  DXSelectDevice(VideoConfig_GetCard(), VideoConfig_GetDevice());
  GfxInit(1);
  InitPoll();
  InitMouseDriver();
  InitKeyboardInterrupt();
  return true;
}

// The video options take the device's mode of that size and depth (bits 16,
// 24 or 32); false (with a line on stderr) when it has none.
inline bool ChooseD3DMode(int width, int height, int bits, const char* tool) {
  const int type = bits == 16 ? 1 : (bits == 24 ? 2 : 3);
  const int16_t mode = GfxFindModeFlags(width, height, type, 1, 1);
  if (mode < 0) {
    std::fprintf(stderr, "%s: the 3D device has no %dx%dx%d mode\n", tool, width, height, bits);
    return false;
  }
  VideoConfig_SetMode(mode);
  return true;
}

// Both of the above.
inline bool StartD3DScreen(int width, int height, int bits, const char* tool) {
  return StartD3DGraphics(tool) && ChooseD3DMode(width, height, bits, tool);
}
