/*
 * Checks how 256-colour graphics are drawn, loaded and refused. Each test opens a test pak that
 * holds a font and MISCGFX\MOUSE.GFX (graphic 2: three 4 x 3 frames) and then a 64 x 48 game
 * screen. Drawing tests fill the whole buffer with kMgraphicBackground, draw, and read the result
 * back in view coordinates through GAME_SCREEN_BORDER, so draws into the border show up as
 * negative positions. The remaining tests cover clipping a raw cell to a canvas, reloading after
 * the auto-free pool is emptied, and the fatal messages for bad numbers, alignments and files.
 */
#include "render256/mgraphic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/mem_win.h"
#include "render256/canvas.h"
#include "render256/swscreen.h"
#include "support/engine_fixture.h"
#include "render256/font_fixture.h"
#include "support/pak_fixture.h"
#include "support/scratch_dir.h"

namespace {

// ChangedBounds counts every pixel that differs from this value as drawn.
constexpr uint8_t kMgraphicBackground = 200;

class MGraphicTest : public EngineTest {
 protected:
  std::optional<ScratchDir> scratch;
  void SetUp() override {
    EngineTest::SetUp();
    // Made after the base SetUp and dropped before the base TearDown, so the scratch directory's
    // life sits inside the engine's.
    scratch.emplace("gafferon_mgraphic");
    InitMemory(9500);
  }
  void TearDown() override {
    scratch.reset();
    EngineTest::TearDown();
  }
  // The pointer (graphic 2): three marked frames of 4 x 3; a 64 x 48 view.
  void OpenScreenWithPointer() {
    // The pak holds a font as well as the pointer graphic, and it has to be open before the screen
    // is opened.
    std::vector<PakWriteItem> items = FontFiles("fnt12w", 3, 2, 256, 4);
    items.push_back({"MISCGFX\\MOUSE.GFX", Gfx0File(4, 3, 3, MarkedFrames(4, 3, 3))});
    OpenTestPak(items);
    OpenGameScreen(64, 48);
  }
  static void ClearScreen() {
    GfxBuffer* s = GetGameScreen();
    // Covers stride x height, border included, so nothing left over from an earlier case can count
    // as a change.
    std::fill(s->pixels, s->pixels + static_cast<size_t>(s->stride) * s->height, kMgraphicBackground);
  }
  // A pixel of the view.
  static uint8_t ViewPixel(int x, int y) {
    const GfxBuffer* s = GetGameScreen();
    // The view's origin lies GAME_SCREEN_BORDER pixels inside the buffer on both axes, so x and y
    // may be negative as far as minus the border.
    return s->pixels[(y + GAME_SCREEN_BORDER) * s->stride + x + GAME_SCREEN_BORDER];
  }
  // The changed pixels' bounds in the view: left, top, right, bottom.
  static std::vector<int> ChangedBounds() {
    const GfxBuffer* s = GetGameScreen();
    // Starts with inverted extremes so that the first changed pixel sets all four; if nothing
    // changed, the sentinels are returned unchanged.
    std::vector<int> b = {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    // Scans the whole buffer, the guard border included, so a graphic drawn partly or wholly
    // outside the view is still measured.
    for (int y = 0; y < s->height; ++y)
      for (int x = 0; x < s->width; ++x)
        if (s->pixels[y * s->stride + x] != kMgraphicBackground) {
          b[0] = std::min(b[0], x - GAME_SCREEN_BORDER);
          b[1] = std::min(b[1], y - GAME_SCREEN_BORDER);
          b[2] = std::max(b[2], x - GAME_SCREEN_BORDER);
          b[3] = std::max(b[3], y - GAME_SCREEN_BORDER);
        }
    return b;
  }
};

TEST_F(MGraphicTest, FramesDrawAtTheirAlignedPlaceAndUnusableSizesAndFramesMeanTheWhole) {
  OpenScreenWithPointer();
  struct Case {
    int x, y, width, height, align, frame;
    std::vector<int> bounds;
    uint8_t corner;  // the frame's top-left pixel: 1 + the frame drawn
  };
  // Centred: left 30 = (64 - 4) / 2, top 23. Align 15 measures from the far edges: left 56 = 64 -
  // 4 - 4, top 42 = 48 - 3 - 3. A width of -1 with a height of 2 keeps the full width but only two
  // rows.
  const Case cases[] = {
      {4, 3, 0, 0, 5, 0, {4, 3, 7, 5}, 1},       // width and height 0: whole
      {0, 0, 0, 0, 10, 0, {30, 23, 33, 25}, 1},  // centred
      {4, 3, 0, 0, 15, 0, {56, 42, 59, 44}, 1},  // from the right and bottom edges
      {4, 3, 2, 1, 5, 0, {4, 3, 5, 3}, 1},       // the top-left 2 x 1
      {4, 3, 9, 4, 5, 0, {4, 3, 7, 5}, 1},       // larger than the graphic: whole
      {4, 3, -1, 2, 5, 2, {4, 3, 7, 4}, 3},
      {4, 3, 0, 0, 5, 3, {4, 3, 7, 5}, 1},       // frame past the last: frame 0
      {4, 3, 0, 0, 5, -1, {4, 3, 7, 5}, 1},
      {-6, -5, 0, 0, 5, 1, {-6, -5, -3, -3}, 2}, // in the guard
  };
  for (const Case& c : cases) {
    ClearScreen();
    MGraphDisplay2DGraphic(c.x, c.y, c.width, c.height, c.align, 2, c.frame);
    EXPECT_EQ(ChangedBounds(), c.bounds) << c.x << "," << c.y << " align " << c.align << " frame " << c.frame;
    // The top-left pixel of the bounds shows which frame was drawn, even when that frame was
    // swapped for frame 0.
    EXPECT_EQ(ViewPixel(c.bounds[0], c.bounds[1]), c.corner);
  }
  // Colour 0 is transparent: the hole of frame 0 keeps the screen.
  ClearScreen();
  // View pixel (4, 4) is row 1, column 0 of frame 0, where the frame holds colour 0.
  MGraphDisplay2DGraphic(4, 3, 0, 0, 5, 2, 0);
  EXPECT_EQ(ViewPixel(4, 4), kMgraphicBackground);
  EXPECT_EQ(ViewPixel(5, 4), 1);
}

TEST_F(MGraphicTest, TheColourTableVersionMapsEveryDrawnPixelAndChecksTheFrame) {
  OpenScreenWithPointer();
  uint8_t lut[256];
  // A reversing table, so that each drawn pixel shows up as 255 minus its source value.
  for (int i = 0; i < 256; ++i) lut[i] = static_cast<uint8_t>(255 - i);
  ClearScreen();
  MGraphDisplay2DGraphicLUT(10, 10, 2, 1, lut);
  EXPECT_EQ(ChangedBounds(), (std::vector<int>{10, 10, 13, 12}));
  // Frame 1's corner is 2, which maps to 255 - 2 = 253.
  EXPECT_EQ(ViewPixel(10, 10), 253);
  // The table would map colour 0 to 255, so a pixel still at the background shows that transparent
  // pixels are skipped before the mapping.
  EXPECT_EQ(ViewPixel(10, 11), kMgraphicBackground);
  // Unlike the plain version, which falls back to frame 0, this one stops on any frame outside
  // 0-2.
  EXPECT_FATAL(MGraphDisplay2DGraphicLUT(0, 0, 2, 3, lut), "MGraphDisplay2DGraphicLUT\\(\\):Bad frame 3");
  EXPECT_FATAL(MGraphDisplay2DGraphicLUT(0, 0, 2, -1, lut), "MGraphDisplay2DGraphicLUT\\(\\):Bad frame -1");
}

TEST_F(MGraphicTest, CellsAreClippedToTheBuffer) {
  const std::vector<uint8_t> cell(12, 5);  // 4 x 3, all drawn
  struct Case {
    int x, y, changed;
  };
  // On the 10 x 6 canvas: at (8, 0) two columns survive (6 pixels), at (-3, 0) one column (3), at
  // (0, 5) one row (4), at (9, 5) one pixel. Coordinates near the int limits change nothing.
  const Case cases[] = {{0, 0, 12},  {8, 0, 6},   {-3, 0, 3},  {0, 5, 4},          {0, -2, 4},
                        {9, 5, 1},   {-4, 0, 0},  {10, 0, 0},  {0, 6, 0},          {2000000000, 2000000000, 0},
                        {-2000000000, 0, 0},      {0, -2000000000, 0}};
  for (const Case& k : cases) {
    Canvas c(10, 6, kMgraphicBackground);
    DrawCellClipped(&c.buffer, k.x, k.y, cell.data(), 4, 4, 3, nullptr);
    EXPECT_EQ(std::count(c.pixels.begin(), c.pixels.end(), 5), k.changed) << k.x << "," << k.y;
  }
  // Through a table.
  uint8_t lut[256] = {};
  // Only colour 5 is mapped, so the pixels counted as 9 are exactly the cell pixels that land
  // inside the canvas.
  lut[5] = 9;
  Canvas c(10, 6, kMgraphicBackground);
  // At (8, 4) a 2 x 2 corner of the cell fits, which gives 4 pixels.
  DrawCellClipped(&c.buffer, 8, 4, cell.data(), 4, 4, 3, lut);
  EXPECT_EQ(std::count(c.pixels.begin(), c.pixels.end(), 9), 4);
}

TEST_F(MGraphicTest, EvictedGraphicsLoadAgainOnTheirNextUse) {
  OpenScreenWithPointer();
  GraphicSlot* slot = MGraphGetItem(2);
  // After the screen opens, graphic 2's slot already holds its pixels and its header sizes.
  ASSERT_NE(slot->pixels, nullptr);
  EXPECT_EQ(slot->frames, 3);
  EXPECT_EQ(slot->width, 4);
  EXPECT_EQ(slot->height, 3);
  FreeAutoFreeMemory();
  // Freeing the auto-free pool clears the slot's pixel pointer.
  EXPECT_EQ(slot->pixels, nullptr);
  ClearScreen();
  // Drawing frame 1 has to load the file again; its corner value 2 = 1 + 1 proves the reloaded
  // frame data.
  MGraphDisplay2DGraphic(0, 0, 0, 0, 5, 2, 1);
  EXPECT_EQ(ViewPixel(0, 0), 2);
}

TEST_F(MGraphicTest, BadNumbersAlignmentsAndFilesStopWithAClearMessage) {
  OpenScreenWithPointer();
  EXPECT_FATAL(MGraphGetItem(35), "MGraphGetItem\\(\\):- Invalid graphic number - 35");
  EXPECT_FATAL(MGraphGetItem(-1), "MGraphGetItem\\(\\):- Invalid graphic number - -1");
  // MGraphic_Load reports the number without the "- " that MGraphGetItem puts before it.
  EXPECT_FATAL(MGraphic_Load(35), "MGraphGetItem\\(\\):- Invalid graphic number 35");
  // Only 5, 10 and 15 are accepted in the cases above; each of these values stops the program.
  for (int align : {0, 4, 1, 8, 2})
    EXPECT_FATAL(MGraphDisplay2DGraphic(0, 0, 0, 0, align, 2, 0), "MGraphDisplay2DGraphic\\(\\): invalid align type")
        << align;
  // Each case opens a pak of its own with one file, so the pointer pak is closed first and each
  // case closes its own.
  PakFileUninit();
  const std::vector<uint8_t> pointer = Gfx0File(4, 3, 3, MarkedFrames(4, 3, 3));
  std::vector<uint8_t> untagged = pointer;
  // Changing byte 3 breaks the file's tag while every size stays valid.
  untagged[3] = '1';
  struct Case {
    const char* file;
    std::vector<uint8_t> bytes;
    int graphic;
    const char* message;
  };
  // In order: a bad tag, a two-byte file, a file one byte short of 16 + frames x width x height, a
  // width of 0, graphic 0 whose width must be 64, and graphic 1 whose frame count must be 20.
  const Case cases[] = {
      {"MISCGFX\\MOUSE.GFX", untagged, 2, "MGraphic_Load\\(\\):- Invalid header - MISCGFX.mouse.gfx"},
      {"MISCGFX\\MOUSE.GFX", {'G', 'F'}, 2, "MGraphic_Load\\(\\):- Invalid header - MISCGFX.mouse.gfx"},
      {"MISCGFX\\MOUSE.GFX", std::vector<uint8_t>(pointer.begin(), pointer.end() - 1), 2,
       "'MISCGFX.mouse.gfx': its size is not 16 \\+ frames x width x height bytes"},
      {"MISCGFX\\MOUSE.GFX", Gfx0File(0, 3, 3, std::vector<uint8_t>(9, 1)), 2, "mouse.gfx': a width, height or frame count of 0"},
      {"MISCGFX\\SHADOW.GFX", Gfx0File(32, 32, 1, std::vector<uint8_t>(32 * 32, 1)), 0,
       "'MISCGFX.SHADOW.gfx' has width 32, not 64"},
      {"MISCGFX\\REPBAR.GFX", Gfx0File(42, 52, 19, std::vector<uint8_t>(42 * 52 * 19, 1)), 1,
       "'MISCGFX.REPBAR.gfx' has frames 19, not 20"},
  };
  for (const Case& c : cases) {
    OpenTestPak({{c.file, c.bytes}});
    EXPECT_FATAL(MGraphic_Load(c.graphic), c.message) << c.file;
    PakFileUninit();
  }
}

}  // namespace
