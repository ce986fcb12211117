/*
 * Checks the menu's off-screen buffer, a 640 x 480 copy of the screen into which fills,
 * transparent copies, shading and restores draw while listing each rectangle they touch.
 * FlushDirtyRects then copies the listed rectangles to the display, or the whole buffer once the
 * count stands at MAX_DIRTY_RECTS. Shading in 16-bit modes goes through a cache of
 * colour-and-opacity tables, and RevealMenuScreen shows the buffer along an interlaced sweep of
 * rows. Drawing tests call Start first, and loops over modes call ResetEngine before each Start.
 * The last tests cover item drawing by type and the menu's event, hover, result and button state.
 */
#include "menus/system/menu_buffer.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/dxenum.h"
#include "menus/system/menu_primitives.h"
#include "support/engine_fixture.h"
#include "support/menu_screen.h"

namespace {

// The menu buffer over a 640 x 480 screen of the headless display, in the
// 256-colour mode (type 0) or a 16-bit mode (type 1).
class MenuBufferTest : public EngineTest {
 protected:
  // Memory is set up before the menu screen opens. Type 0 gives one byte per pixel and type 1
  // gives two, so every helper below scales its offsets by MenuBytesPerPixel rather than a fixed
  // size.
  void Start(int type) {
    InitMemory(9500);
    menutest::OpenMenuScreen(type);
  }
  int bpp() const { return MenuBytesPerPixel(); }
  // Reads the pixel little-endian with a row stride of 640 pixels. At two bytes per pixel, (3, 2)
  // starts at byte (2 × 640 + 3) × 2 = 2566 and yields p[0] | p[1] << 8.
  uint32_t BufferPixel(int x, int y) const {
    const uint8_t* p = MenuBufferPixels() + (y * 640 + x) * MenuBytesPerPixel();
    uint32_t v = 0;
    for (int i = 0; i < MenuBytesPerPixel(); ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
    return v;
  }
  // Writes straight into the buffer, leaving the dirty list alone.
  void PokeBuffer(int x, int y, uint32_t v) {
    // Stores the low MenuBytesPerPixel bytes of v in the same order BufferPixel reads them, so a
    // poke reads back unchanged; any higher bytes are dropped in narrower modes.
    uint8_t* p = MenuBufferPixels() + (y * 640 + x) * MenuBytesPerPixel();
    for (int i = 0; i < MenuBytesPerPixel(); ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
  }
  // Reads the display itself, so tests can tell what a flush or reveal delivered from what only
  // sits in the buffer.
  uint32_t ScreenPixel(int x, int y) { return GfxGetPixel(x, y); }
};

// ---- dirty rectangles ----

TEST_F(MenuBufferTest, ARectangleInsideAListedOneWithTheSameCornerIsNotAdded) {
  Start(1);
  // A new rectangle is skipped only when a listed one has the same top-left corner and is at least
  // as wide and as tall. So 30 x 5 at (10, 10) is appended because it is wider, and 1 x 1 at (11,
  // 10) is appended despite lying inside. 30 x 20 is appended too, rather than replacing the two
  // it covers. 25 x 15 then fits inside that last one, and the count stays at 4.
  const struct {
    int x, y, w, h;
    int countAfter;
  } steps[] = {
      {10, 10, 20, 20, 1},  // the first
      {10, 10, 5, 5, 1},    // same corner, smaller: contained
      {10, 10, 20, 20, 1},  // the same again
      {10, 10, 30, 5, 2},   // wider: appended
      {11, 10, 1, 1, 3},    // another corner, though inside: appended
      {10, 10, 30, 20, 4},  // larger than both listed at that corner
      {10, 10, 25, 15, 4},  // inside the last
  };
  for (const auto& s : steps) {
    AddDirtyRect(s.x, s.y, s.w, s.h);
    EXPECT_EQ(DirtyRectCount(), s.countAfter) << s.x << "," << s.y << " " << s.w << "x" << s.h;
  }
}

TEST_F(MenuBufferTest, RectanglesNotWhollyOnTheScreenAreNeitherDrawnNorListed) {
  Start(1);
  // On the screen means x and y at least 0, w and h above 0, x + w at most 640 and y + h at most
  // 480. Failing any one of these leaves both the list and the buffer untouched.
  const struct {
    int x, y, w, h;
    bool drawn;
  } cases[] = {
      {639, 0, 1, 1, true},
      {638, 479, 2, 1, true},
      {0, 0, 640, 480, true},
      {639, 0, 2, 1, false},  // one pixel past the right edge
      {0, 479, 1, 2, false},  // one past the bottom
      {-1, 0, 2, 2, false},
      {0, -1, 2, 2, false},
      {5, 5, 0, 3, false},
      {5, 5, 3, 0, false},
      {5, 5, -3, 3, false},
      {5, 5, 3, -3, false},
      {2147483000, 0, 1000, 1, false},  // no overflow of x + w either
  };
  // The colour is converted to the buffer's own pixel format so it can be compared with
  // BufferPixel's reads.
  uint32_t red = MenuPixelFromRGB565(0xF800);
  for (const auto& c : cases) {
    BufferAllocate();  // a fresh buffer and list
    BufferFillRect(c.x, c.y, c.w, c.h, 0xF800);
    // The only whole-screen case lists as MAX_DIRTY_RECTS, the full-copy mark, rather than as one
    // entry; every other accepted rectangle makes exactly one entry.
    EXPECT_EQ(DirtyRectCount(), c.drawn ? (c.w == 640 ? MAX_DIRTY_RECTS : 1) : 0) << c.x << "," << c.y;
    // Nothing at all of a refused rectangle reaches the buffer.
    int inside = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) inside += BufferPixel(x, y) == red;
    // An accepted rectangle must fill exactly w × h pixels, so (638, 479) at 2 x 1 gives 2 and the
    // whole screen 307200.
    EXPECT_EQ(inside, c.drawn ? c.w * c.h : 0) << c.x << "," << c.y;
  }
}

TEST_F(MenuBufferTest, TheListOverflowsOrCoversTheScreenIntoAFullFlush) {
  Start(1);
  const uint32_t marker = MenuPixelFromRGB565(0x07E0);
  FlushDirtyRects();  // forgets the window's start
  const struct {
    const char* what;
    int rects;         // distinct 1 x 1 rectangles along row 0
    bool wholeScreen;  // then one covering the screen
    bool fullCopy;
  } cases[] = {
      {"a few", 5, false, false},
      {"128", 128, false, true},
      {"129", 129, false, true},
      {"the screen", 0, true, true},
  };
  for (const auto& c : cases) {
    GfxClearScreen();
    // Each rectangle has its own corner along row 0, so none absorbs another and each adds an
    // entry until the list is full.
    for (int i = 0; i < c.rects; ++i) AddDirtyRect(i, 0, 1, 1);
    if (c.wholeScreen) AddDirtyRect(0, 0, 640, 480);
    // Five rectangles count 5, while 128 already bring the count to MAX_DIRTY_RECTS and a 129th
    // leaves it there. A screen-covering rectangle jumps straight to that mark.
    EXPECT_EQ(DirtyRectCount(), c.fullCopy ? MAX_DIRTY_RECTS : c.rects) << c.what;
    // Pixels under a listed rectangle and far from every one.
    PokeBuffer(0, 0, marker);
    PokeBuffer(400, 300, marker);
    FlushDirtyRects();
    // The flush empties the list whether or not it copied the whole buffer.
    EXPECT_EQ(DirtyRectCount(), 0) << c.what;
    // The screen was cleared at the start of each case, so a pixel the flush skipped reads 0.
    EXPECT_EQ(ScreenPixel(0, 0), c.rects > 0 || c.fullCopy ? marker : 0u) << c.what;
    EXPECT_EQ(ScreenPixel(400, 300), c.fullCopy ? marker : 0u) << c.what;
    // Zeroing the markers in the buffer keeps them from reaching the display in the next case's
    // copy.
    PokeBuffer(0, 0, 0);
    PokeBuffer(400, 300, 0);
  }
}

TEST_F(MenuBufferTest, AFlushCopiesTheListedRectanglesWithTheBufferStride) {
  Start(1);
  // Two rows make the result depend on stepping 640 pixels between buffer rows: the second row
  // starts 640 × 2 bytes after the first.
  BufferFillRect(100, 50, 3, 2, 0x001F);
  PokeBuffer(103, 50, MenuPixelFromRGB565(0xFFFF));  // beside it, not listed
  FlushDirtyRects();
  uint32_t blue = MenuPixelFromRGB565(0x001F);
  for (int y = 50; y < 52; ++y)
    for (int x = 100; x < 103; ++x) EXPECT_EQ(ScreenPixel(x, y), blue) << x << "," << y;
  // (103, 50) sits just right of the listed 3 x 2, so its white never leaves the buffer and the
  // display still reads 0 there.
  EXPECT_EQ(ScreenPixel(103, 50), 0u);
}

// ---- fills and copies ----

TEST_F(MenuBufferTest, AFillBoxTakesItsCornersInAnyOrderInclusively) {
  Start(0);
  // Corners are put in order and both are included, so (12, 21)-(10, 20) fills x 10..12 by y
  // 20..21, which is 3 × 2 = 6 pixels. A corner off the screen, such as x 640, x -1 or y 480,
  // refuses the whole box rather than clipping it.
  const struct {
    int x1, y1, x2, y2;
    int pixels;
  } cases[] = {
      {10, 20, 12, 21, 6},         {12, 21, 10, 20, 6}, {12, 20, 10, 21, 6}, {5, 5, 5, 5, 1},
      {0, 0, 639, 479, 640 * 480}, {0, 0, 640, 10, 0},  {-1, 0, 3, 3, 0},    {3, 3, 3, 480, 0},
  };
  // In mode 0 the converted colour is a one-byte value, so counting buffer bytes equal to it
  // counts filled pixels.
  uint32_t index = MenuPixelFromRGB565(0xFFE0);
  for (const auto& c : cases) {
    // At one byte per pixel, 640 × 480 bytes is the whole buffer; clearing it lets each case count
    // only its own box.
    std::memset(MenuBufferPixels(), 0, 640 * 480);
    BufferFillBox(c.x1, c.y1, c.x2, c.y2, 0xFFE0);
    int count = 0;
    for (int i = 0; i < 640 * 480; ++i) count += MenuBufferPixels()[i] == index;
    EXPECT_EQ(count, c.pixels) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST_F(MenuBufferTest, TransparentCopiesLeaveTheKeyOut) {
  for (int type : {0, 1}) {
    ResetEngine();
    Start(type);
    // The transparent key is 0 in mode 0 and the converted MENU_COLOUR_KEY in mode 1.
    uint32_t key = type == 0 ? 0 : MenuPixelFromRGB565(MENU_COLOUR_KEY);
    uint32_t a = MenuPixelFromRGB565(0x1234), b = MenuPixelFromRGB565(0xF800);
    // If a converted to the key, it would be skipped like the key and the expectations below could
    // not tell the two apart.
    ASSERT_NE(a, key);
    BufferFillRect(0, 0, 4, 2, 0xFFFF);
    // White is read back from the buffer so it is compared in the mode's own format.
    uint32_t white = BufferPixel(0, 0);
    // A 3 x 2 part of a 5-wide source: two pixels skipped after each row.
    uint32_t source[2][5] = {{a, key, b, 9, 9}, {key, b, a, 9, 9}};
    // The source is packed in the same little-endian pixel size the buffer uses for the mode.
    std::vector<uint8_t> bytes;
    for (auto& row : source)
      for (uint32_t v : row)
        for (int i = 0; i < bpp(); ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    // This draws from x 1 over the white 4 x 2 block. Key pixels let white through, column 0 is
    // never touched, and the two 9s after each row are skipped rather than drawn. So row 0 gets a,
    // white, b and row 1 gets white, b, a.
    BufferPutRectTrans(1, 0, 3, 2, bytes.data(), 2);
    const uint32_t expected[2][4] = {{white, a, white, b}, {white, white, b, a}};
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) EXPECT_EQ(BufferPixel(x, y), expected[y][x]) << type << " " << x << "," << y;
  }
}

TEST_F(MenuBufferTest, TheBackgroundIsSavedWholeAndRestoredByRectangle) {
  Start(1);
  BufferFillRect(0, 0, 640, 480, 0x001F);
  // The whole-screen blue is what gets saved as the background.
  BufferSaveBackground();
  // The fill filled the list; flushing empties it so the count below only sees later drawing.
  FlushDirtyRects();
  BufferFillRect(10, 10, 20, 20, 0xF800);
  std::vector<uint8_t> got(4 * 4 * 2);
  // The read at (10, 10), 4 x 4, shares the 20 x 20 fill's corner and lies inside it, so by the
  // corner rule it can add no entry. The two counted are the fill and the restore at (12, 12).
  BufferGetRect(10, 10, 4, 4, got.data());
  // At two bytes per pixel, the first pixel read is got[0] | got[1] << 8.
  EXPECT_EQ(got[0] | got[1] << 8, static_cast<int>(MenuPixelFromRGB565(0xF800)));
  // The restore covers x and y 12..16, so (16, 16) turns blue again while (17, 17) and (11, 11),
  // just outside it, stay red.
  BufferRestoreRect(12, 12, 5, 5);
  uint32_t blue = MenuPixelFromRGB565(0x001F), red = MenuPixelFromRGB565(0xF800);
  EXPECT_EQ(BufferPixel(12, 12), blue);
  EXPECT_EQ(BufferPixel(16, 16), blue);
  EXPECT_EQ(BufferPixel(17, 17), red);
  EXPECT_EQ(BufferPixel(11, 11), red);
  // The restore is listed like any drawing; the read too.
  EXPECT_EQ(DirtyRectCount(), 2);
  // With a menu screen the primitives' log keeps nothing.
  EXPECT_TRUE(MenuPrims_Calls().empty());
}

// ---- shading ----

TEST_F(MenuBufferTest, TheDitherSetsPixelsWhereTheMatrixIsReached) {
  Start(0);
  // Each value 0..7 appears twice in the matrix, so level L = opacity >> 5 sets 2(L + 1) of every
  // 16 pixels. Opacity 64 gives level 2 and 24 pixels of an 8 x 8 box, 160 gives 48, and 224 and
  // 255 both reach level 7 and fill all 64.
  const uint8_t kMatrix[4][4] = {{0, 4, 1, 5}, {6, 3, 7, 2}, {1, 5, 0, 4}, {7, 2, 6, 3}};
  uint32_t shade = MenuPixelFromRGB565(0xFFFF), ground = MenuPixelFromRGB565(0x0010);
  const struct {
    int opacity;
    int x, y;  // the corner of the 8 x 8 box
    int set;   // pixels of the box that take the colour
  } cases[] = {
      {0, 0, 0, 8},    {0, 1, 3, 8},    {31, 0, 0, 8},   {32, 0, 0, 16},  {64, 2, 2, 24},
      {160, 0, 0, 48}, {192, 5, 1, 56}, {224, 0, 0, 64}, {255, 3, 7, 64},
  };
  for (const auto& c : cases) {
    // Refilling 16 x 16 clears the previous case; the farthest box, at (3, 7), ends at column 10
    // and row 14.
    BufferFillRect(0, 0, 16, 16, 0x0010);
    BufferShadeRect(c.x, c.y, 8, 8, 0xFFFF, static_cast<uint8_t>(c.opacity));
    int set = 0;
    for (int y = c.y; y < c.y + 8; ++y)
      for (int x = c.x; x < c.x + 8; ++x) {
        // The matrix is indexed by screen coordinates, not by offsets within the box. Any 8 x 8
        // box still covers each residue of x % 4 and y % 4 four times, so boxes at (1, 3) or (5,
        // 1) set the same counts as one at (0, 0).
        bool expectSet = (c.opacity >> 5) >= kMatrix[y % 4][x % 4];
        EXPECT_EQ(BufferPixel(x, y), expectSet ? shade : ground) << c.opacity << " " << x << "," << y;
        set += BufferPixel(x, y) == shade;
      }
    EXPECT_EQ(set, c.set) << c.opacity;
  }
  // Opacity 0 still sets the two pixels of each 4 x 4 block where the matrix holds 0.
  BufferFillRect(0, 0, 4, 4, 0x0010);
  BufferShadeRect(0, 0, 4, 4, 0xFFFF, 0);
  // (0, 0) and (2, 2) hold 0 in the matrix, while (1, 0) holds 4.
  EXPECT_EQ(BufferPixel(0, 0), shade);
  EXPECT_EQ(BufferPixel(2, 2), shade);
  EXPECT_EQ(BufferPixel(1, 0), ground);
}

TEST_F(MenuBufferTest, ShadingMovesEachChannelTowardTheColour) {
  // 16-bit through the cached table, 32-bit pixel by pixel.
  for (int type : {1, 3}) {
    ResetEngine();
    Start(type);
    const ColFmt& fmt = GfxScreen.colourFormat;
    // The expected channels fit ground + ((colour − ground) × opacity >> 8). At opacity 255 this
    // gives 255 × 255 >> 8 = 254, at 128 it gives 255 × 128 >> 8 = 127, and opacity 0 leaves the
    // ground's 255, 0, 0.
    const struct {
      uint16_t ground, colour;
      int opacity;
      uint32_t r, g, b;  // the 24-bit result before packing
    } cases[] = {
        {0x0000, 0xFFFF, 255, 254, 254, 254},
        {0x0000, 0xFFFF, 128, 127, 127, 127},
        {0xFFFF, 0x0000, 128, 127, 127, 127},  // the arithmetic shift rounds down: 255 - 127.5
        {0xF800, 0x001F, 0, 255, 0, 0},
    };
    for (const auto& c : cases) {
      BufferFillRect(20, 20, 3, 3, c.ground);
      BufferShadeRect(21, 21, 2, 2, c.colour, static_cast<uint8_t>(c.opacity));
      // The expected pixel is packed through the screen's colour format, so each mode is compared
      // at its own precision.
      uint32_t want = ColConvRGBA2Pixel(fmt, c.r, c.g, c.b, 0);
      EXPECT_EQ(BufferPixel(21, 21), want) << c.opacity;
      EXPECT_EQ(BufferPixel(22, 22), want) << c.opacity;
      // (20, 20) is in the ring outside the shaded 2 x 2 and keeps the ground colour.
      EXPECT_EQ(BufferPixel(20, 20), MenuPixelFromRGB565(c.ground)) << c.opacity;
    }
    // Only mode 1 leaves a cached table for 0xFFFF at 255; mode 3 shades pixel by pixel.
    EXPECT_EQ(FindShadeTable(0xFFFF, 255) >= 0, type == 1) << type;
  }
}

TEST_F(MenuBufferTest, ShadeTablesAreCachedAndTheSeventeenthPairReplacesTheOldest) {
  Start(1);
  // Sixteen pairs differing only in colour, 0x1000 to 0x100F, all at opacity 100.
  auto pair = [](int n) { return std::pair<uint16_t, uint8_t>(static_cast<uint16_t>(0x1000 + n), 100); };
  // Each table is made one tick after the last, so creation ticks run in slot order and slot n
  // holds pair n.
  for (int n = 0; n < 16; ++n) {
    GetShadeTable(pair(n).first, pair(n).second);
    EXPECT_EQ(FindShadeTable(pair(n).first, pair(n).second), n);
    PlatVirtualAdvance(1);
  }
  // Asking again reuses the table and keeps its tick.
  uint8_t* again = GetShadeTable(pair(3).first, pair(3).second);
  EXPECT_EQ(again, GetShadeTable(pair(3).first, pair(3).second));
  EXPECT_EQ(FindShadeTable(pair(3).first, pair(3).second), 3);
  // Same colour, other opacity: another table.
  GetShadeTable(pair(5).first, 101);
  EXPECT_EQ(FindShadeTable(pair(0).first, pair(0).second), -1);
  EXPECT_EQ(FindShadeTable(pair(5).first, 101), 0);
  PlatVirtualAdvance(1);
  // The next new pair evicts pair 1, now the oldest, and takes slot 1.
  GetShadeTable(0x7777, 9);
  EXPECT_EQ(FindShadeTable(pair(1).first, pair(1).second), -1);
  EXPECT_EQ(FindShadeTable(0x7777, 9), 1);
  // The header: opacity, colour, creation tick.
  uint8_t* t = GetShadeTable(0x7777, 9);
  // Byte 0 holds the opacity, bytes 1-2 the colour little-endian and bytes 5-8 the tick
  // little-endian; bytes 3 and 4 are not checked.
  EXPECT_EQ(t[0], 9);
  EXPECT_EQ(t[1] | t[2] << 8, 0x7777);
  EXPECT_EQ(static_cast<uint32_t>(t[5] | t[6] << 8 | t[7] << 16 | t[8] << 24), static_cast<uint32_t>(TimerTicks));
  // Freeing the buffers drops the cached tables too, so the lookup reports -1.
  BufferFree();
  EXPECT_EQ(FindShadeTable(0x7777, 9), -1);
}

TEST_F(MenuBufferTest, AnOpacityZeroTableLeavesEveryPixelOfTheFormat) {
  Start(1);
  const ColFmt& fmt = GfxScreen.colourFormat;
  // Past the header, the table holds a two-byte little-endian output for each of the 65536 input
  // pixels, at offset 2p.
  const uint8_t* t = GetShadeTable(0xFFFF, 0) + SHADE_TABLE_HEADER;
  for (uint32_t p = 0; p < 65536; ++p) {
    if (p & ~fmt.allBits) continue;  // no pixel of the format
    // At opacity 0, each pixel the format can hold maps to itself.
    ASSERT_EQ(static_cast<uint32_t>(t[2 * p] | t[2 * p + 1] << 8), p) << p;
  }
}

TEST_F(MenuBufferTest, TablesAreOnlyMadeForSixteenBitFormats) {
  Start(0);
  // Mode 0 has one byte per pixel, so building a table there stops with the fatal message even
  // with SHADE_TABLE_SIZE bytes of room.
  std::vector<uint8_t> table(SHADE_TABLE_SIZE);
  EXPECT_FATAL(CreateMenuShadeRectangleCache(table.data(), 10, 0xFFFF),
               "CreateMenuShadeRectangleCache\\(\\): cannot cache in non-16 bit mode");
}

// ---- sweeps ----

TEST_F(MenuBufferTest, TheSweepCoversEveryRowOnce) {
  for (int height : {480, 200, 240, 384, 2, 1, 5, 7, 479, 0}) {
    std::vector<int32_t> rows = MenuSweepRows(height);
    // seen gets at least one slot, so height 0 still builds a vector; the empty row list then
    // never touches it.
    std::vector<int> seen(height > 0 ? height : 1, 0);
    for (int32_t r : rows) {
      ASSERT_GE(r, 0);
      ASSERT_LT(r, height);
      ++seen[r];
    }
    // A length equal to height, together with each count being 1 below, means every row appears
    // exactly once.
    EXPECT_EQ(static_cast<int>(rows.size()), height) << height;
    for (int r = 0; r < height; ++r) EXPECT_EQ(seen[r], 1) << height << " row " << r;
  }
  // Even rows come down from the top while odd rows go up from the bottom.
  EXPECT_EQ(MenuSweepRows(8), (std::vector<int32_t>{0, 7, 2, 5, 4, 3, 6, 1}));
  EXPECT_EQ(MenuSweepRows(5), (std::vector<int32_t>{0, 3, 2, 1, 4}));
}

TEST_F(MenuBufferTest, TheRevealShowsTheWholeBufferAndTheClearWipesIt) {
  for (int type : {0, 1}) {
    ResetEngine();
    Start(type);
    // Each row gets its own colour, y × 0x0841 + 1, so a row shown in the wrong place would break
    // the byte comparison.
    for (int y = 0; y < 480; ++y) BufferFillRect(0, y, 640, 1, static_cast<uint16_t>(y * 0x0841 + 1));
    EXPECT_GT(DirtyRectCount(), 0);
    uint32_t before = TimerTicks;
    RevealMenuScreen();
    EXPECT_EQ(DirtyRectCount(), 0);
    // A frame after every 16 rows of the downward sweep: 30 on 480 rows.
    EXPECT_EQ(TimerTicks - before, 30u) << type;
    std::vector<uint8_t> shown(640 * 480 * bpp());
    GfxGetRect(0, 0, 640, 480, shown.data());
    // After the reveal, the display matches the buffer byte for byte in both pixel sizes.
    EXPECT_EQ(0, std::memcmp(shown.data(), MenuBufferPixels(), shown.size())) << type;
    ClearMenuScreen();
    GfxGetRect(0, 0, 640, 480, shown.data());
    // Clearing leaves every displayed byte at zero.
    EXPECT_EQ(std::vector<uint8_t>(shown.size(), 0), shown) << type;
  }
}

// ---- the menu item loop ----

int gDrawnValue, gDrawnStyle;
// Records its arguments and returns 7, which DrawItemByType passes back, so a result of 7 shows
// the drawer ran and -1 shows it did not.
int Drawer(int32_t value, int style) {
  gDrawnValue = value;
  gDrawnStyle = style;
  return 7;
}

TEST_F(MenuBufferTest, ItemsAreDrawnWithTheStyleOfTheirType) {
  // Before any drawer is set, even a known type returns -1.
  EXPECT_EQ(DrawItemByType(5, 1, 2), -1);  // no routine yet
  SetMenuItemDrawer(Drawer);
  // Types come in pairs that share a style: 5/6 style 0, 9/10 style 1, 74/75 style 2, 37/38 style
  // 3, 1/2 style 4 and 7/8 style 5. The first type of each pair draws the first value (100) and
  // the second type draws the second (200). Types 3, 0, 11, 76 and -5 return -1 without calling
  // the drawer.
  const struct {
    int16_t type;
    int result, value, style;
  } cases[] = {
      {5, 7, 100, 0},  {6, 7, 200, 0},  {9, 7, 100, 1},   {10, 7, 200, 1},  {74, 7, 100, 2},  {75, 7, 200, 2},
      {37, 7, 100, 3}, {38, 7, 200, 3}, {1, 7, 100, 4},   {2, 7, 200, 4},   {7, 7, 100, 5},   {8, 7, 200, 5},
      {3, -1, -1, -1}, {0, -1, -1, -1}, {11, -1, -1, -1}, {76, -1, -1, -1}, {-5, -1, -1, -1},
  };
  for (const auto& c : cases) {
    // Setting both to -1 first shows the cases where the drawer was not called.
    gDrawnValue = gDrawnStyle = -1;
    EXPECT_EQ(DrawItemByType(c.type, 100, 200), c.result) << c.type;
    EXPECT_EQ(gDrawnValue, c.value) << c.type;
    EXPECT_EQ(gDrawnStyle, c.style) << c.type;
  }
}

TEST_F(MenuBufferTest, SettingTheInitEventClearsTheHover) {
  SetMenuHoverItem(4);
  // Event 0 leaves the hover item alone, while event 1 resets it to -1.
  SetMenuEvent(0);
  EXPECT_EQ(GetMenuHoverItem(), 4);
  SetMenuEvent(1);
  EXPECT_EQ(GetMenuEvent(), 1);
  EXPECT_EQ(GetMenuHoverItem(), -1);
  SetMenuResult(6);
  // The result is handed back once, and 0 is left behind.
  EXPECT_EQ(TakeMenuResult(), 6);
  EXPECT_EQ(TakeMenuResult(), 0);
  SetMenuButtons(7);
  // A button value of 7 reads back as 3.
  EXPECT_EQ(GetMenuButtons(), 3);
}

TEST_F(MenuBufferTest, WithoutBuffersNothingIsDrawn) {
  // Without Start no buffers exist, so these calls draw and list nothing, the buffer pointer stays
  // null and the count stays 0.
  BufferFillRect(0, 0, 1, 1, 0xFFFF);
  BufferPutPixel(0, 0, 0xFFFF);
  BufferSaveBackground();
  RevealMenuScreen();
  FlushDirtyRects();
  EXPECT_EQ(MenuBufferPixels(), nullptr);
  EXPECT_EQ(DirtyRectCount(), 0);
}

}  // namespace
