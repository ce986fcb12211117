// The icon layer's tests: the 3D device up on the headless display in a
// 640 x 480 mode, a scratch folder for test paks, and icon files made to
// measure.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/bytes.h"
#include "engine/colconv.h"
#include "engine/dxd3d.h"
#include "engine/dxenum.h"
#include "engine/gfx.h"
#include "engine/mem_win.h"
#include "engine/pakfile.h"
#include "engine/winlib.h"
#include "support/built_game.h"
#include "support/engine_fixture.h"
#include "support/pak_fixture.h"
#include "support/scratch_dir.h"
#include "zvd3d/d3dicon.h"
#include "zvd3d/gfxmgr.h"

class IconTest : public EngineTest {
 protected:
  std::optional<ScratchDir> scratch;
  void SetUp() override {
    EngineTest::SetUp();
    scratch.emplace("gafferon_icons");
    InitMemory(9500);
  }
  void TearDown() override {
    scratch.reset();
    EngineTest::TearDown();
  }

  // type 1 a 16-bit mode, 3 a 32-bit one.
  void StartDevice(int type = 3) {
    WinInit(nullptr, "Gafferon test", 1);
    DXEnumDisplay();
    DXSelectDevice(0, 0);
    GfxInit(1);
    const int16_t mode = GfxFindMode(640, 480, type);
    ASSERT_GE(mode, 0);
    SetGraphicMode(mode, GFX_MODE_D3D | GFX_MODE_ZBUFFER);
    ASSERT_NE(D3DInfo.lpD3DDevice7, nullptr);
  }

  // The built data set's CD pak, which holds the match's icon files.
  static std::string BuiltCdPak();
  static bool HaveBuiltCdPak() { return std::filesystem::exists(BuiltCdPak() + ".pki"); }

  // The device up and every icon file of the built data set loaded.
  void LoadBuiltIcons() {
    StartDevice();
    PakFileInit();
    PakFileAdd(BuiltCdPak().c_str());
    PakFileAddDone();
    D3DIcon_LoadAll();
  }

  // A pixel of the screen as 0xAARRGGBB (alpha dropped).
  static uint32_t ScreenPixel(int x, int y) {
    uint8_t raw[4] = {};
    GfxGetRect(x, y, 1, 1, raw);
    const uint32_t abgr = ColConvPixel(ColConvertRead(raw, GfxScreen.colourFormat), GfxScreen.colourFormat,
                                       ColFmtABGR8888);
    return (abgr & 0xFF) << 16 | (abgr & 0xFF00) | (abgr >> 16 & 0xFF);
  }

  // The box of screen pixels that are not black: {left, top, right, bottom},
  // or {0, 0, -1, -1} when all are.
  static std::vector<int> LitBox() {
    const int w = static_cast<int>(GfxScreen.width), h = static_cast<int>(GfxScreen.height);
    std::vector<int> box = {w, h, -1, -1};
    const uint32_t bpp = GfxScreen.colourFormat.bytesPerPixel;
    std::vector<uint8_t> screen(static_cast<size_t>(w) * h * bpp);
    GfxGetRect(0, 0, w, h, screen.data());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint32_t v = ColConvertRead(screen.data() + (static_cast<size_t>(y) * w + x) * bpp, GfxScreen.colourFormat);
        if ((ColConvPixel(v, GfxScreen.colourFormat, ColFmtABGR8888) & 0xFFFFFF) == 0) continue;
        box[0] = std::min(box[0], x);
        box[1] = std::min(box[1], y);
        box[2] = std::max(box[2], x);
        box[3] = std::max(box[3], y);
      }
    if (box[2] < 0) box = {0, 0, -1, -1};
    return box;
  }

  // Draws inside a scene on a cleared (black) screen.
  static void DrawFrame(const std::function<void()>& draw) {
    D3DBeginScene();
    D3DClearScene(PLAT_CLEAR_TARGET | PLAT_CLEAR_ZBUFFER);
    draw();
    D3DEndScene();
  }
};

// An icon file: the header, then each frame's pixels (R, G, B, A) from
// pixel(frame, x, y) as 0xAARRGGBB.
inline std::vector<uint8_t> IconFileBytes(int width, int height, int frames,
                                          const std::function<uint32_t(int, int, int)>& pixel) {
  std::vector<uint8_t> b(16, 0);
  b[0] = 'G';
  b[1] = 'F';
  b[2] = 'X';
  b[3] = '0';
  StoreU16(b.data() + 4, static_cast<uint32_t>(width));
  StoreU16(b.data() + 6, static_cast<uint32_t>(height));
  StoreU16(b.data() + 8, static_cast<uint32_t>(frames));
  for (int f = 0; f < frames; ++f)
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const uint32_t c = pixel(f, x, y);
        b.push_back(static_cast<uint8_t>(c >> 16));
        b.push_back(static_cast<uint8_t>(c >> 8));
        b.push_back(static_cast<uint8_t>(c));
        b.push_back(static_cast<uint8_t>(c >> 24));
      }
  return b;
}

// The name of an icon file in the pak's table.
inline std::string IconPakName(const std::string& name, const char* extension = "GFX") {
  std::string n = "ZVDATA\\D3D\\ICONS\\" + name + "." + extension;
  for (char& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return n;
}

inline std::string IconTest::BuiltCdPak() { return (BuiltGameDir() / "cd" / "pakfiles" / "cdcommon").string(); }
