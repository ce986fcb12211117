/*
 * Tests the platform display layer. It converts each pixel format to 32-bit XRGB, then uses a
 * fixture holding an initialized display to exercise surface locks, fills, copies, palettes, lost
 * surfaces, flip chains, clipping on the windowed primary, the last presented frame, desktop
 * copies with and without a presenting back end, and display modes. Surfaces and palettes report
 * the references left on Release, and the tests check these reach 0. Shown frames are observed
 * through PlatPresentCount and PlatLastPresented: a test reads the count before an action and
 * compares it afterwards.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/d3dstate.h"
#include "support/engine_fixture.h"

namespace {

TEST(PlatformFrames, ConvertEveryPixelFormatToXRGB) {
  // Only index 3 is set. The fields run red, green, blue, then a fourth byte, as the first case's
  // expected 0x123456 shows.
  PlatPaletteEntry palette[256] = {};
  palette[3] = {0x12, 0x34, 0x56, 0};
  // Each case gives a format, the bytes of one pixel in memory order, an optional palette and the
  // XRGB value expected.
  const struct {
    PlatPixelFormat format;
    std::vector<uint8_t> pixel;
    const PlatPaletteEntry* palette;
    // Worked cases: 565 bytes {0x00, 0xF8} read little-endian are 0xF800, all red bits, so
    // 0xFF0000. The 555 bytes {0x10, 0x00} hold blue 16 of 31, expected as 0x84. Index 0x80 with
    // no palette is expected as grey 0x808080. The last case swaps the red and blue masks, so the
    // same bytes give 0x563412.
    uint32_t want;
  } cases[] = {
      {{PLAT_PF_RGB | PLAT_PF_PALETTEINDEXED8, 8, 0, 0, 0, 0, 0}, {3}, palette, 0x123456},
      {{PLAT_PF_RGB | PLAT_PF_PALETTEINDEXED8, 8, 0, 0, 0, 0, 0}, {0x80}, nullptr, 0x808080},
      {{PLAT_PF_RGB, 16, 0xF800, 0x07E0, 0x001F, 0, 0}, {0xFF, 0xFF}, nullptr, 0xFFFFFF},
      {{PLAT_PF_RGB, 16, 0xF800, 0x07E0, 0x001F, 0, 0}, {0x00, 0xF8}, nullptr, 0xFF0000},
      {{PLAT_PF_RGB, 16, 0x7C00, 0x03E0, 0x001F, 0, 0}, {0xE0, 0x03}, nullptr, 0x00FF00},
      {{PLAT_PF_RGB, 16, 0x7C00, 0x03E0, 0x001F, 0, 0}, {0x10, 0x00}, nullptr, 0x000084},
      {{PLAT_PF_RGB, 24, 0xFF0000, 0xFF00, 0xFF, 0, 0}, {0x56, 0x34, 0x12}, nullptr, 0x123456},
      {{PLAT_PF_RGB, 32, 0xFF0000, 0xFF00, 0xFF, 0, 0}, {0x56, 0x34, 0x12, 0x99}, nullptr, 0x123456},
      {{PLAT_PF_RGB, 32, 0xFF, 0xFF00, 0xFF0000, 0, 0}, {0x56, 0x34, 0x12, 0x99}, nullptr, 0x563412},
  };
  for (const auto& c : cases) {
    // Two rows of one pixel with a padded pitch: only the pixels are read.
    std::vector<uint8_t> image(16, 0xAB);
    // The pixel goes at offset 0 and at offset 8, the pitch, so rows 0 and 1 match. The bytes
    // between keep 0xAB, so a read that strayed past the pixel would not give want.
    std::memcpy(image.data(), c.pixel.data(), c.pixel.size());
    std::memcpy(image.data() + 8, c.pixel.data(), c.pixel.size());
    uint32_t out[2] = {};
    // The frame is data, width 1, height 2, pitch 8, format and palette. out receives one value
    // per pixel.
    PlatFrameToXRGB({image.data(), 1, 2, 8, c.format, c.palette}, out);
    // The message names the bit count and red mask, since the cases carry no other label.
    EXPECT_EQ(out[0], c.want) << c.format.bitCount << " bit, mask " << std::hex << c.format.rMask;
    EXPECT_EQ(out[1], c.want);
  }
}

class PlatformDisplayTest : public EngineTest {
 protected:
  // A fresh display is created and initialized in SetUp for each test.
  PlatDisplay* dd = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_EQ(PlatCreateDisplay(&dd), PLAT_OK);
    ASSERT_EQ(PlatDisplayInitialize(dd, nullptr), PLAT_OK);
  }
  // Builds an offscreen surface with an explicit format. 8 bits gives a palettized format, and any
  // other count gives RGB masks 0xFF0000/0xFF00/0xFF. Creation is checked with EXPECT, so a
  // failure is recorded and null is returned.
  PlatSurface* Plain(uint32_t w, uint32_t h, uint32_t bits, uint32_t caps = PLAT_SCAPS_OFFSCREENPLAIN,
                     uint32_t backBuffers = 0) {
    PlatSurfaceDesc d{};
    d.caps = caps;
    d.width = w;
    d.height = h;
    d.hasFormat = true;
    d.format = bits == 8 ? PlatPixelFormat{PLAT_PF_RGB | PLAT_PF_PALETTEINDEXED8, 8, 0, 0, 0, 0, 0}
                         : PlatPixelFormat{PLAT_PF_RGB, bits, 0xFF0000, 0xFF00, 0xFF, 0, 0};
    d.backBufferCount = backBuffers;
    PlatSurface* s = nullptr;
    EXPECT_EQ(PlatCreateSurface(dd, d, &s), PLAT_OK);
    return s;
  }
};

TEST_F(PlatformDisplayTest, SurfacesLockFillCopyAndRefuseMisuse) {
  // A display that is already initialized refuses a second Initialize.
  EXPECT_EQ(PlatDisplayInitialize(dd, nullptr), PLATERR_ALREADYINITIALIZED);
  PlatSurface* a = Plain(5, 3, 8);
  PlatSurface* b = Plain(5, 3, 8);
  PlatSurface* wide = Plain(5, 3, 32);
  void* pixels;
  int32_t pitch;
  ASSERT_EQ(PlatSurfaceLock(a, &pixels, &pitch), PLAT_OK);
  // Five one-byte pixels come back with a pitch of 8.
  EXPECT_EQ(pitch, 8);  // rows padded
  // A lock is exclusive: a second lock or a fill is refused while it is held, and only one unlock
  // is accepted.
  EXPECT_EQ(PlatSurfaceLock(a, &pixels, &pitch), PLATERR_SURFACEBUSY);
  EXPECT_EQ(PlatSurfaceFill(a, nullptr, 1), PLATERR_SURFACEBUSY);
  EXPECT_EQ(PlatSurfaceUnlock(a), PLAT_OK);
  EXPECT_EQ(PlatSurfaceUnlock(a), PLATERR_NOTLOCKED);

  // The rect is left, top, right, bottom. The reads of b below show column 1 of row 1 filled and
  // column 3 not, so right is excluded.
  PlatRect r{1, 1, 3, 2};
  EXPECT_EQ(PlatSurfaceFill(a, &r, 7), PLAT_OK);
  PlatRect outside{3, 0, 6, 1};
  // right 6 exceeds width 5. The fill is refused, not clipped.
  EXPECT_EQ(PlatSurfaceFill(a, &outside, 7), PLATERR_INVALIDRECT);
  EXPECT_EQ(PlatSurfaceBlt(b, nullptr, a, nullptr), PLAT_OK);
  // A copy between 8-bit and 32-bit surfaces is refused rather than converted.
  EXPECT_EQ(PlatSurfaceBlt(wide, nullptr, a, nullptr), PLATERR_INVALIDPIXELFORMAT);
  ASSERT_EQ(PlatSurfaceLock(b, &pixels, &pitch), PLAT_OK);
  const uint8_t* p = static_cast<const uint8_t*>(pixels);
  // b holds a copy of a. Offset pitch + 1 is row 1, column 1, inside the fill; pitch + 3 is column
  // 3, outside it.
  EXPECT_EQ(p[pitch + 1], 7);
  EXPECT_EQ(p[pitch + 3], 0);
  EXPECT_EQ(PlatSurfaceUnlock(b), PLAT_OK);

  PlatPalette* pal = nullptr;
  PlatPaletteEntry entries[256] = {};
  ASSERT_EQ(PlatCreatePalette(dd, entries, &pal), PLAT_OK);
  // A palette attaches only to a palettized surface.
  EXPECT_EQ(PlatSurfaceSetPalette(wide, pal), PLATERR_NOTPALETTIZED);
  EXPECT_EQ(PlatSurfaceSetPalette(a, pal), PLAT_OK);
  EXPECT_EQ(PlatPaletteRelease(pal), 1u);  // the surface still holds it
  EXPECT_EQ(PlatSurfaceRelease(a), 0u);
  EXPECT_EQ(PlatSurfaceRelease(b), 0u);
  EXPECT_EQ(PlatSurfaceRelease(wide), 0u);

  // Losing surfaces when none exist must not fail.
  PlatDisplayLoseSurfaces();  // nothing left to lose
  PlatSurface* c = Plain(2, 2, 8);
  // Marks c lost. Locking is refused until Restore.
  PlatDisplayLoseSurfaces();
  EXPECT_EQ(PlatSurfaceLock(c, &pixels, &pitch), PLATERR_SURFACELOST);
  EXPECT_EQ(PlatSurfaceRestore(c), PLAT_OK);
  EXPECT_EQ(PlatSurfaceLock(c, &pixels, &pitch), PLAT_OK);
}

TEST_F(PlatformDisplayTest, FlipChainsSwapAndTheClipperKeepsCopiesInTheWindow) {
  PlatSurface* single = Plain(4, 4, 8);
  // A plain surface without the FLIP caps and back buffers cannot flip.
  EXPECT_EQ(PlatSurfaceFlip(single), PLATERR_NOTFLIPPABLE);
  // FLIP and COMPLEX caps with one back buffer build a two-surface chain.
  PlatSurface* front = Plain(4, 4, 8, PLAT_SCAPS_OFFSCREENPLAIN | PLAT_SCAPS_FLIP | PLAT_SCAPS_COMPLEX, 1);
  PlatSurface* back = nullptr;
  // The back buffer comes out as its own reference, which the test releases before the front.
  ASSERT_EQ(PlatSurfaceGetBackBuffer(front, &back), PLAT_OK);
  EXPECT_EQ(PlatSurfaceFill(back, nullptr, 9), PLAT_OK);
  // After the flip, the front shows what was filled into the back, so pixel 0 reads 9.
  EXPECT_EQ(PlatSurfaceFlip(front), PLAT_OK);
  void* pixels;
  int32_t pitch;
  ASSERT_EQ(PlatSurfaceLock(front, &pixels, &pitch), PLAT_OK);
  EXPECT_EQ(static_cast<uint8_t*>(pixels)[0], 9);
  PlatSurfaceUnlock(front);
  PlatSurfaceRelease(back);
  EXPECT_EQ(PlatSurfaceRelease(front), 0u);

  // The windowed primary is the client area of the screen layout; a copy running past it is clipped.
  constexpr int W = PLAT_LAYOUT_WIDTH, H = PLAT_LAYOUT_HEIGHT;
  // A primary without size or format takes the screen layout's size, as the checks below confirm.
  PlatSurfaceDesc pd{};
  pd.caps = PLAT_SCAPS_PRIMARYSURFACE;
  PlatSurface* primary = nullptr;
  ASSERT_EQ(PlatCreateSurface(dd, pd, &primary), PLAT_OK);
  uint32_t w, h;
  PlatSurfaceSize(primary, &w, &h);
  EXPECT_EQ(w, static_cast<uint32_t>(W));
  EXPECT_EQ(h, static_cast<uint32_t>(H));
  PlatSurface* tile = Plain(4, 4, 32);
  PlatSurfaceFill(tile, nullptr, 0x00FF00);
  // The rect starts 2 pixels inside the bottom-right corner and ends 2 beyond it. Without a
  // clipper the copy is refused.
  PlatRect to{W - 2, H - 2, W + 2, H + 2};
  EXPECT_EQ(PlatSurfaceBlt(primary, &to, tile, nullptr), PLATERR_INVALIDRECT);
  PlatClipper* clipper = nullptr;
  ASSERT_EQ(PlatCreateClipper(dd, &clipper), PLAT_OK);
  // The clipper is released right after it is attached. The copy below still succeeds clipped, and
  // it shows exactly one frame.
  PlatSurfaceSetClipper(primary, clipper);
  PlatClipperRelease(clipper);
  uint32_t shown = PlatPresentCount();
  EXPECT_EQ(PlatSurfaceBlt(primary, &to, tile, nullptr), PLAT_OK);
  EXPECT_EQ(PlatPresentCount(), shown + 1);
  const uint32_t* frame;
  ASSERT_TRUE(PlatLastPresented(&w, &h, &frame));
  // (W-1, H-1) lies inside the destination, which starts at W-2, so it is green. (W-3, H-3) lies
  // before that start and stays 0.
  EXPECT_EQ(frame[(H - 1) * W + W - 1], 0x00FF00u);
  EXPECT_EQ(frame[(H - 3) * W + W - 3], 0u);
}

// The last frame shown stays what it was while the primary is written to
// without a new frame being shown: through a lock, through the 3D device's
// view, by a new palette not yet shown, and when the primary goes.
TEST_F(PlatformDisplayTest, LastFrameShownOutlivesWritesThatShowNothing) {
  // primary is passed by reference so the release case can set it to null and skip the re-show
  // step.
  struct Write {
    const char* name;
    void (*apply)(PlatSurface*& primary, PlatPalette* palette);
  };
  const Write writes[] = {
      {"locked and written",
       [](PlatSurface*& primary, PlatPalette*) {
         void* pixels;
         int32_t pitch;
         ASSERT_EQ(PlatSurfaceLock(primary, &pixels, &pitch), PLAT_OK);
         // Index 6 (blue) goes to pixel 1 and to row 1, column 0, both inside the filled 4×4 area.
         static_cast<uint8_t*>(pixels)[1] = 6;
         static_cast<uint8_t*>(pixels)[pitch] = 6;
       }},
      {"drawn through its view",
       [](PlatSurface*& primary, PlatPalette*) {
         // The view exposes the primary's pixels and pitch directly, bypassing Lock.
         PlatSurfaceView view{};
         ASSERT_TRUE(PlatSurfaceGetView(primary, &view));
         view.pixels[1] = 6;
         view.pixels[view.pitch] = 6;
       }},
      {"a palette entry changed",
       [](PlatSurface*&, PlatPalette* palette) {
         // Changes entry 5, the fill colour, to green.
         PlatPaletteEntry green{0, 0xFF, 0, 0};
         ASSERT_EQ(PlatPaletteSetEntries(palette, 5, 1, &green), PLAT_OK);
       }},
      {"released",
       [](PlatSurface*& primary, PlatPalette*) {
         EXPECT_EQ(PlatSurfaceRelease(primary), 0u);
         primary = nullptr;
       }},
  };
  // An exclusive 8-bit mode at layout size makes the primary palettized, so its frames go through
  // the palette.
  PlatDisplaySetCooperativeLevel(dd, PLAT_COOP_FULLSCREEN | PLAT_COOP_EXCLUSIVE);
  ASSERT_EQ(PlatDisplaySetMode(dd, PLAT_LAYOUT_WIDTH, PLAT_LAYOUT_HEIGHT, 8, 0, 0), PLAT_OK);
  for (const Write& write : writes) {
    SCOPED_TRACE(write.name);
    PlatPaletteEntry entries[256] = {};
    entries[5] = {0xFF, 0, 0, 0};
    entries[6] = {0, 0, 0xFF, 0};
    PlatPalette* palette = nullptr;
    ASSERT_EQ(PlatCreatePalette(dd, entries, &palette), PLAT_OK);
    PlatSurfaceDesc pd{};
    pd.caps = PLAT_SCAPS_PRIMARYSURFACE;
    PlatSurface* primary = nullptr;
    ASSERT_EQ(PlatCreateSurface(dd, pd, &primary), PLAT_OK);
    ASSERT_EQ(PlatSurfaceSetPalette(primary, palette), PLAT_OK);
    PlatRect r{0, 0, 4, 4};
    // The fill itself shows a frame: the checks below expect red at pixel 1 after each write.
    ASSERT_EQ(PlatSurfaceFill(primary, &r, 5), PLAT_OK);
    const uint32_t shown = PlatPresentCount();
    write.apply(primary, palette);
    // None of the writes shows a new frame.
    EXPECT_EQ(PlatPresentCount(), shown);
    uint32_t w, h;
    const uint32_t* frame;
    ASSERT_TRUE(PlatLastPresented(&w, &h, &frame));
    EXPECT_EQ(w, static_cast<uint32_t>(PLAT_LAYOUT_WIDTH));
    // Pixel 1 and pixel w (row 1, column 0) keep the red from before the write. Pixel 4 lies
    // outside the fill and is 0.
    EXPECT_EQ(frame[1], 0xFF0000u);
    EXPECT_EQ(frame[w], 0xFF0000u);
    EXPECT_EQ(frame[4], 0u);
    if (primary) {
      // Shown again, the frame has the writes.
      PlatSurfaceUnlock(primary);
      // Touched, then PresentPending, shows exactly one new frame. Pixel 1 then carries the write:
      // blue, or green for the palette change.
      PlatSurfaceTouched(primary);
      PlatPresentPending();
      EXPECT_EQ(PlatPresentCount(), shown + 1);
      ASSERT_TRUE(PlatLastPresented(&w, &h, &frame));
      EXPECT_NE(frame[1], 0xFF0000u);
      EXPECT_EQ(PlatSurfaceRelease(primary), 0u);
    }
    PlatPaletteRelease(palette);
  }
}

// Copies of a 256-colour screen to the windowed (desktop) primary: with a
// back end that shows no frames they are made only when the primary is next
// read or written, so each sequence of copies and other writes is run both
// ways and must leave the same pixels and the same last frame.
TEST_F(PlatformDisplayTest, DesktopCopiesGiveTheSameWhetherFramesAreShownOrNot) {
  constexpr int W = PLAT_LAYOUT_WIDTH, H = PLAT_LAYOUT_HEIGHT;
  struct World {
    PlatSurface* primary;
    PlatSurface* screen;  // 8-bit, with a palette
    PlatPalette* palette;
  };
  // Paints the screen with colour index c and gives that index the colour rgb.
  auto paint = [](World& w, uint8_t c, uint8_t red) {
    // The entry is red, then c * 3 green, then 0x40 blue. For example, c = 2 and red 0x20 give
    // 0x200640.
    PlatPaletteEntry e{red, static_cast<uint8_t>(c * 3), 0x40, 0};
    PlatPaletteSetEntries(w.palette, c, 1, &e);
    PlatSurfaceFill(w.screen, nullptr, c);
  };
  auto copy = [](World& w, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // Copies the rect to the same position on the primary.
    PlatDesktopBlt(w.primary, left, top, w.screen, PlatRect{left, top, right, bottom});
  };
  struct Sequence {
    const char* name;
    // The sequences are captureless lambdas with auto parameters, so they convert to this function
    // pointer.
    void (*run)(World& w, decltype(paint)&, decltype(copy)&);
  };
  const Sequence sequences[] = {
      {"whole, then the screen and its palette change",
       [](World& w, auto& paint, auto& copy) {
         paint(w, 1, 0x10);
         copy(w, 0, 0, W, H);
         paint(w, 1, 0x90);
       }},
      {"two overlapping parts",
       [](World& w, auto& paint, auto& copy) {
         paint(w, 2, 0x20);
         copy(w, 10, 10, 200, 100);
         paint(w, 3, 0x30);
         copy(w, 100, 50, 300, 300);
       }},
      {"a fill between copies",
       [](World& w, auto& paint, auto& copy) {
         paint(w, 4, 0x40);
         copy(w, 0, 0, W, H);
         PlatRect r{5, 5, 50, 50};
         PlatSurfaceFill(w.primary, &r, 0x123456);
         paint(w, 5, 0x50);
         copy(w, 40, 40, 80, 80);
       }},
      {"the primary copied out between copies",
       [](World& w, auto& paint, auto& copy) {
         paint(w, 6, 0x60);
         copy(w, 0, 0, 100, 100);
         PlatRect from{0, 0, 100, 100}, to{200, 200, 300, 300};
         PlatSurfaceBlt(w.primary, &to, w.primary, &from);
         paint(w, 7, 0x70);
         copy(w, 50, 50, 150, 150);
       }},
      {"many small copies, a lock between them",
       [](World& w, auto& paint, auto& copy) {
         for (int k = 0; k < 40; ++k) {
           paint(w, static_cast<uint8_t>(10 + k), static_cast<uint8_t>(k * 5));
           copy(w, k * 7, k * 3, k * 7 + 30, k * 3 + 20);
           if (k == 25) {
             void* pixels;
             int32_t pitch;
             ASSERT_EQ(PlatSurfaceLock(w.primary, &pixels, &pitch), PLAT_OK);
             static_cast<uint32_t*>(pixels)[3] = 0xABCDEF;
             PlatSurfaceUnlock(w.primary);
           }
         }
       }},
  };
  // This is static because present must be a captureless lambda, which cannot capture a local.
  static bool shown;  // frames handed to the back end's present
  // A copy of the current back end with only present replaced.
  PlatBackend showing = *PlatGetBackend();
  showing.present = [](const PlatFrame&) { shown = true; };
  for (const Sequence& sequence : sequences) {
    SCOPED_TRACE(sequence.name);
    std::vector<uint32_t> pixels[2], frames[2];
    for (int way = 0; way < 2; ++way) {
      // Way 0 sets no back end and expects nothing shown. Way 1 sets showing, which records that
      // present was called.
      PlatSetBackend(way ? &showing : nullptr);
      shown = false;
      World w{};
      PlatSurfaceDesc pd{};
      pd.caps = PLAT_SCAPS_PRIMARYSURFACE;
      ASSERT_EQ(PlatCreateSurface(dd, pd, &w.primary), PLAT_OK);
      w.screen = Plain(W, H, 8);
      PlatPaletteEntry entries[256] = {};
      ASSERT_EQ(PlatCreatePalette(dd, entries, &w.palette), PLAT_OK);
      ASSERT_EQ(PlatSurfaceSetPalette(w.screen, w.palette), PLAT_OK);
      sequence.run(w, paint, copy);
      EXPECT_EQ(shown, way == 1);
      uint32_t fw, fh;
      const uint32_t* frame;
      ASSERT_TRUE(PlatLastPresented(&fw, &fh, &frame));
      // The last frame is copied out before any surface is released.
      frames[way].assign(frame, frame + static_cast<size_t>(fw) * fh);
      void* p;
      int32_t pitch;
      // Reading the primary through a lock brings in any copies still pending, so both ways
      // compare finished pixels.
      ASSERT_EQ(PlatSurfaceLock(w.primary, &p, &pitch), PLAT_OK);
      for (int y = 0; y < H; ++y) {
        // Each row starts at y * pitch bytes, and only W 32-bit pixels of it are kept.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(p) + y * pitch);
        pixels[way].insert(pixels[way].end(), row, row + W);
      }
      PlatSurfaceUnlock(w.primary);
      PlatSurfaceRelease(w.screen);
      PlatPaletteRelease(w.palette);
      PlatSurfaceRelease(w.primary);
    }
    PlatSetBackend(nullptr);
    EXPECT_TRUE(pixels[0] == pixels[1]);
    EXPECT_TRUE(frames[0] == frames[1]);
    // At least one pixel must be non-zero, so two all-black results cannot pass the comparison
    // trivially.
    EXPECT_NE(std::count(pixels[1].begin(), pixels[1].end(), 0u), static_cast<long>(pixels[1].size()));
  }
}

TEST_F(PlatformDisplayTest, ModesAndTheCard) {
  int counts[2] = {0, 0};  // all modes, the screen layout's size at 8 bits
  // The callback returns true for every mode. The test expects at least ten, so every mode is
  // counted.
  PlatDisplayEnumModes(
      dd, PLAT_ENUMMODES_STANDARDVGA,
      [](const PlatDisplayMode& m, void* user) {
        int* n = static_cast<int*>(user);
        ++n[0];
        if (m.format.bitCount == 8 && m.width == PLAT_LAYOUT_WIDTH && m.height == PLAT_LAYOUT_HEIGHT) ++n[1];
        return true;
      },
      counts);
  EXPECT_GE(counts[0], 10);
  // Exactly one 8-bit mode has the layout's size.
  EXPECT_EQ(counts[1], 1);
  // A mode change is refused before an exclusive fullscreen level is set.
  EXPECT_EQ(PlatDisplaySetMode(dd, PLAT_LAYOUT_WIDTH, PLAT_LAYOUT_HEIGHT, 16, 0, 0), PLATERR_NOEXCLUSIVEMODE);
  PlatDisplaySetCooperativeLevel(dd, PLAT_COOP_FULLSCREEN | PLAT_COOP_EXCLUSIVE);
  EXPECT_EQ(PlatDisplaySetMode(dd, PLAT_LAYOUT_WIDTH, PLAT_LAYOUT_HEIGHT, 16, 0, 0), PLAT_OK);
  // A width one past the layout's is not a supported mode.
  EXPECT_EQ(PlatDisplaySetMode(dd, PLAT_LAYOUT_WIDTH + 1, PLAT_LAYOUT_HEIGHT, 16, 0, 0), PLATERR_UNSUPPORTEDMODE);
  // A null display is rejected as an invalid parameter.
  EXPECT_EQ(PlatDisplayInitialize(nullptr, nullptr), PLATERR_INVALIDPARAMS);
}

}  // namespace
