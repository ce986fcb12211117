/*
 * Tests for the 256-colour software screen: palette files loaded into fixed ranges of the flat
 * GamePalette, the seven 256-byte colour tables built from it, nearest-colour search, opening the
 * game screen and its projection, screen size classes, screen mode stepping and choice, and kit
 * palettes painted per side. Every test shares engine globals (GamePalette, GfxModeList,
 * GfxModeCount, ScreenModeIndex, MatchScreenMode, the match set-up record) and writes them
 * directly before calling the code under test. Tests that fill GfxModeList set GfxModeCount back
 * to 0 at the end so later tests see no leftover modes. Pak-backed tests open an in-memory pak of
 * palette or font files first, since SetupGamePalette, LoadKitPalettes and OpenGameScreen read
 * from it.
 */
#include "render256/swscreen.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <utility>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/mem_win.h"
#include "engine/pakfile.h"
#include "engine/pakwrite.h"
#include "gamecode/matchrec.h"
#include "render256/swground.h"
#include "gamecode/effectqueue.h"
#include "render256/playernames.h"
#include "render256/swcamera.h"
#include "render256/vidopt.h"
#include "support/engine_fixture.h"
#include "render256/font_fixture.h"
#include "support/pak_fixture.h"
#include "support/scratch_dir.h"
#include "support/built_game.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The scratch directory is created after the engine fixture is up and released before it tears
// down, the reverse of set-up order.
class SwScreenTest : public EngineTest {
 protected:
  // Held in an optional so that it is built in SetUp and destroyed at a chosen point in TearDown
  // rather than with the fixture object.
  std::optional<ScratchDir> scratch;
  void SetUp() override {
    EngineTest::SetUp();
    scratch.emplace("gafferon_swscreen");
    InitMemory(9500);
  }
  void TearDown() override {
    scratch.reset();
    EngineTest::TearDown();
  }
  static void OpenPak(const std::vector<PakWriteItem>& items) { OpenTestPak(items); }
  // GamePalette is flat, three bytes per entry in red, green, blue order, so entry i starts at
  // byte i * 3; values are cut to a byte.
  static void SetPaletteEntry(int i, int r, int g, int b) {
    GamePalette[i * 3] = static_cast<uint8_t>(r);
    GamePalette[i * 3 + 1] = static_cast<uint8_t>(g);
    GamePalette[i * 3 + 2] = static_cast<uint8_t>(b);
  }
  static void FillPalette(int r, int g, int b) {
    for (int i = 0; i < 256; ++i) SetPaletteEntry(i, r, g, b);
  }
  // The mode is stored as two bytes, low byte first, so mode 2 writes 0x02 then 0x00.
  static void SetDisplayMode(int16_t mode) {
    uint8_t* setup = GetMatchSetupRecord();
    setup[SETUP_DISPLAY_MODE] = static_cast<uint8_t>(mode & 0xFF);
    setup[SETUP_DISPLAY_MODE + 1] = static_cast<uint8_t>((mode >> 8) & 0xFF);
  }
};

// A palette file whose entry i is (i, 255 - i, i ^ 0x55), tagged by `tag` in red.
Bytes PalFile(uint8_t tag, size_t size = 768) {
  // With size 768 there are exactly 256 entries; 767, 769 and 0 produce the short, overlong and
  // empty files the size check needs.
  Bytes b(size);
  for (size_t i = 0; i < size; ++i) {
    const size_t entry = i / 3;
    // Worked example, tag 1, entry 10: bytes 30, 31, 32 are 11, 245 and 10 ^ 0x55 = 0x5F, so red
    // tells the file and green the entry.
    b[i] = static_cast<uint8_t>(i % 3 == 0 ? (entry + tag) : i % 3 == 1 ? 255 - entry : entry ^ 0x55);
  }
  return b;
}

// Each expected index equals 59 - L with its fraction dropped: L 5.625 gives 53.375, so 53;
// white's L 47.625 gives 11.375, so 11.
TEST_F(SwScreenTest, TheGreyRampsComeFromTheWeightedBrightness) {
  struct Case {
    int r, g, b;
    int table3;
  };
  // L = (trunc(0.5 g) + trunc(0.3 r) + trunc(0.2 b)) x 12 / 64.
  const Case cases[] = {
      {0, 0, 0, 59},        // black: the top of the ramp
      {255, 255, 255, 11},  // white: 127 + 76 + 51 = 254, L 47.625
      {0, 64, 0, 53},       // L 6
      {100, 0, 0, 53},      // L 5.625
      {0, 0, 100, 55},      // L 3.75
      {30, 0, 0, 57},       // L 1.6875
  };
  // An all-black palette keeps every other entry out of the way; cases sit at entries 1 to 6 and
  // entry 0 stays black.
  FillPalette(0, 0, 0);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
    SetPaletteEntry(i + 1, cases[i].r, cases[i].g, cases[i].b);
  BuildColourLUTs();
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    EXPECT_EQ(GetColourLUT(3)[i + 1], cases[i].table3) << i;
    // Table 4 is table 3 moved up by 44, so black maps to 103 and white to 55.
    EXPECT_EQ(GetColourLUT(4)[i + 1], cases[i].table3 + 44) << i;
  }
  EXPECT_EQ(ShadowColour, 32);

  // Over any palette the ramps stay within 11-59 and 55-103.
  std::mt19937 rng(25);
  // A fixed seed keeps the 20 random palettes the same on each run while still covering all 768
  // bytes.
  for (int round = 0; round < 20; ++round) {
    for (uint8_t& c : GamePalette) c = static_cast<uint8_t>(rng() & 0xFF);
    BuildColourLUTs();
    for (int i = 0; i < 256; ++i) {
      EXPECT_GE(GetColourLUT(3)[i], 11);
      EXPECT_LE(GetColourLUT(3)[i], 59);
      EXPECT_GE(GetColourLUT(4)[i], 55);
      EXPECT_LE(GetColourLUT(4)[i], 103);
    }
  }
}

// From the cases, squared differences are weighted 3 for red, 5 for green and 2 for blue: red 5
// costs 3 x 25 = 75, green 4 costs 5 x 16 = 80.
TEST_F(SwScreenTest, TheNearestColourWeighsGreenMostAndTiesGoToTheLowerIndex) {
  struct Case {
    std::vector<std::pair<int, std::array<int, 3>>> entries;  // over a palette all (200, 200, 200)
    std::array<int, 3> target;
    int nearest;
  };
  const Case cases[] = {
      {{{9, {15, 0, 0}}, {3, {5, 0, 0}}}, {10, 0, 0}, 3},   // equal distance 75: the lower index
      {{{3, {15, 0, 0}}, {9, {5, 0, 0}}}, {10, 0, 0}, 3},   // the same with the entries swapped
      {{{2, {0, 4, 0}}, {5, {5, 0, 0}}}, {0, 0, 0}, 5},     // green 4 costs 80, red 5 only 75
      {{{2, {0, 0, 6}}, {5, {5, 0, 0}}}, {0, 0, 0}, 2},     // 2 x 36 = 72 < 75
      {{{0, {0, 0, 0}}, {1, {0, 0, 0}}}, {0, 0, 0}, 0},     // entry 0 takes part
      {{}, {0, 0, 0}, 0},                                   // all equal: entry 0
  };
  for (const Case& c : cases) {
    // The (200, 200, 200) background is far from every target, so only the listed entries compete,
    // except in the empty case where all tie.
    FillPalette(200, 200, 200);
    for (const auto& [i, rgb] : c.entries) SetPaletteEntry(i, rgb[0], rgb[1], rgb[2]);
    EXPECT_EQ(FindNearestColour(c.target[0], c.target[1], c.target[2], GamePalette), c.nearest);
  }
}

TEST_F(SwScreenTest, TheShadeTablesScaleEachComponentAndTruncate) {
  // A background of 250 keeps unlisted entries from matching any shade.
  FillPalette(250, 250, 250);
  SetPaletteEntry(0, 0, 0, 0);
  SetPaletteEntry(10, 200, 100, 40);  // the colour the tables shade
  SetPaletteEntry(11, 50, 25, 10);    // x 0.25
  SetPaletteEntry(12, 100, 50, 20);   // x 0.5
  SetPaletteEntry(13, 150, 75, 30);   // x 0.75
  SetPaletteEntry(14, 200, 0, 0);     // (max, 0, 0)
  SetPaletteEntry(15, 200, 200, 0);   // (max, max, 0)
  SetPaletteEntry(20, 1, 0, 0);       // 3 x 0.25 truncates to 0: entry 0 is exact
  // A near-black entry that loses to entry 0, whose distance to the truncated shade is exactly
  // zero.
  SetPaletteEntry(21, 1, 1, 1);
  BuildColourLUTs();
  // Tables 0 to 2 scale entry 10 by 0.25, 0.5 and 0.75; table 5 gives its (max, 0, 0) form and
  // table 6 its (max, max, 0) form.
  const std::pair<int, int> expected[] = {{0, 11}, {1, 12}, {2, 13}, {5, 14}, {6, 15}};
  for (const auto& [t, entry] : expected) EXPECT_EQ(GetColourLUT(t)[10], entry) << "table " << t;
  // Entry 20's red of 1 truncates to 0 under every scale, so its shade is black and entry 0 wins.
  for (int t = 0; t < 3; ++t) EXPECT_EQ(GetColourLUT(t)[20], 0) << t;
  // Each table on its own 256-byte boundary, one after the other.
  for (int t = 0; t < 7; ++t) {
    EXPECT_EQ(reinterpret_cast<uintptr_t>(GetColourLUT(t)) % 256, 0u);
    EXPECT_EQ(GetColourLUT(t), GetColourLUT(0) + 256 * t);
  }
  // Only tables 0 to 6 exist; asking for 7 is fatal rather than reading past the block.
  EXPECT_FATAL(GetColourLUT(7), "GetColourLUT\\(\\): no table 7");
}

TEST_F(SwScreenTest, ThePaletteRangesOverwriteTheirEntriesOnly) {
  // From the cases, MASTER.PAL fills 1-9, 16-47, 59 and 103, SKINHAIR.PAL fills 10-15 and 156-221,
  // and STAD.PAL fills 222-254.
  OpenPak({{"PALETTES\\INGAME\\MASTER.PAL", PalFile(0)},
           {"PALETTES\\INGAME\\SKINHAIR.PAL", PalFile(1)},
           {"PALETTES\\INGAME\\STAD.PAL", PalFile(2)},
           {"PALETTES\\KITS\\KIT00.PAL", PalFile(3)},
           {"PALETTES\\KITS\\KIT19.PAL", PalFile(4)}});
  // Filling with 7 first shows which entries no file overwrote.
  FillPalette(7, 7, 7);
  SetupGamePalette();
  struct Case {
    int entry, tag;
  };
  // (The kit colours, 48-155 but 59 and 103, have a test of their own.)
  const Case cases[] = {{1, 0},  {9, 0},   {10, 1},  {15, 1},  {16, 0},  {47, 0},
                        {59, 0}, {103, 0}, {156, 1}, {221, 1}, {222, 2}, {254, 2}};
  for (const Case& c : cases) {
    // Red is entry + tag, so it names the file the entry came from.
    EXPECT_EQ(GamePalette[c.entry * 3], static_cast<uint8_t>(c.entry + c.tag)) << c.entry;
    // Green 255 - entry shows the value was read from the same index in the file, not shifted.
    EXPECT_EQ(GamePalette[c.entry * 3 + 1], 255 - c.entry) << c.entry;
  }
  // Entries 0 and 255 are not loaded.
  for (int entry : {0, 255}) EXPECT_EQ(GamePalette[entry * 3], 7) << entry;
  // The colour tables are allocated once; a second set-up is fatal.
  EXPECT_FATAL(SetupGamePalette(), "SetupGamePalette\\(\\): tried to re-allocate LUTs");
}

TEST_F(SwScreenTest, APaletteFileOfTheWrongSizeStopsWithItsName) {
  for (size_t size : {767u, 769u, 0u}) {
    OpenPak({{"PALETTES\\INGAME\\MASTER.PAL", PalFile(0)},
             {"PALETTES\\INGAME\\SKINHAIR.PAL", PalFile(1, size)},
             {"PALETTES\\INGAME\\STAD.PAL", PalFile(2)}});
    // The message names the lower-case file and its actual size.
    EXPECT_FATAL(SetupGamePalette(), "skinhair.pal' holds " + std::to_string(size) + " bytes, not 768");
    // The pak is closed each round so the next OpenPak starts empty.
    PakFileUninit();
  }
}

TEST_F(SwScreenTest, PreparingTakesTheMatchModeAndEmptiesTheEffectQueue) {
  OpenPak({{"PALETTES\\INGAME\\MASTER.PAL", PalFile(0)},
           {"PALETTES\\INGAME\\SKINHAIR.PAL", PalFile(1)},
           {"PALETTES\\INGAME\\STAD.PAL", PalFile(2)},
           {"PALETTES\\KITS\\KIT00.PAL", PalFile(3)},
           {"PALETTES\\KITS\\KIT19.PAL", PalFile(4)}});
  MatchScreenMode = 5;
  EffectQueue_Add(100, 200, 1.0f, 0, GROUND_EFFECT_BODY);
  ASSERT_TRUE(EffectQueue_Get(0)->active);
  // Takes MatchScreenMode into ScreenModeIndex and leaves the effect queue's first entry inactive.
  PrepareGamePalette();
  EXPECT_EQ(ScreenModeIndex, 5);
  EXPECT_FALSE(EffectQueue_Get(0)->active);
}

TEST_F(SwScreenTest, AScreen1024HighOpensAnd1025HighIsFatal) {
  OpenPak(FontFiles("fnt12w", 3, 2, 256, 4));
  SetDisplayMode(2);
  OpenGameScreen(1280, 1024);
  GfxBuffer* screen = GetGameScreen();
  ASSERT_NE(screen, nullptr);
  // The buffer carries 128 pixels more than the view in each direction; the view uses the
  // requested size.
  EXPECT_EQ(screen->width, 1280 + 128);
  EXPECT_EQ(screen->height, 1024 + 128);
  ASSERT_NE(GetPlayerNameStrip().buffer, nullptr);
  EXPECT_EQ(GetPlayerNameStrip().buffer->height, 2);
  // The 3D view is the buffer at the screen's size.
  EXPECT_EQ(ViewScreen.screen, screen);
  EXPECT_EQ(ViewScreen.width, 1280);
  EXPECT_EQ(ViewScreen.height, 1024);
  EXPECT_EQ(ViewScreen.stride, screen->stride);
  // The projection: centred on the buffer, scales from the view size.
  EXPECT_DOUBLE_EQ(SoftwareProjection.centreX16, 8.0 * 1408);
  EXPECT_DOUBLE_EQ(SoftwareProjection.centreY16, 8.0 * 1152);
  // 1280 x 0.667 x 3 x 0.25 = 640.32; scaleY16 is 1024 x 8 = 8192.
  EXPECT_DOUBLE_EQ(SoftwareProjection.scaleX, 1280 * 0.667 * 3 * 0.25);
  EXPECT_DOUBLE_EQ(SoftwareProjection.scaleY16, 1024 * 8.0);
  // 1024 is the tallest screen accepted; one more line is fatal.
  EXPECT_FATAL(OpenGameScreen(1280, 1025), "InitScreenResolution\\(\\): CurrentScreenHeight > LARGESTSCREENHEIGHT!");
}

TEST_F(SwScreenTest, OtherDisplayModesKeepOrTakeTheirCentre) {
  OpenPak(FontFiles("fnt12w", 3, 2, 256, 4));
  SetDisplayMode(0);
  // In display mode 0 the centre set here survives opening the screen.
  SetCameraProjection(10, 10, 123.0, 456.0);
  OpenGameScreen(640, 480);
  EXPECT_DOUBLE_EQ(SoftwareProjection.centreX16, 123.0);
  EXPECT_DOUBLE_EQ(SoftwareProjection.centreY16, 456.0);
  EXPECT_EQ(SoftwareProjection.screenWidth, 640);
  SetDisplayMode(1);
  GfxScreen.width = 800;
  GfxScreen.height = 600;
  // In mode 1 the centre is recomputed from GfxScreen: 8 x 800 = 6400 and 8 x 600 = 4800, half the
  // screen in sixteenths.
  UpdateScreenProjection();
  EXPECT_DOUBLE_EQ(SoftwareProjection.centreX16, 6400.0);
  EXPECT_DOUBLE_EQ(SoftwareProjection.centreY16, 4800.0);
}

TEST_F(SwScreenTest, ScreenSizeClasses) {
  struct Case {
    int32_t width, height;
    int sizeClass;
  };
  // In these cases the class changes on width alone: above 640 is class 2, 500 to 640 is class 1,
  // below 500 is class 0.
  const Case cases[] = {{1024, 768, 2}, {641, 384, 2}, {640, 480, 1}, {500, 384, 1}, {499, 384, 0}, {320, 200, 0}};
  for (const Case& c : cases) {
    ScreenWidth = c.width;
    ScreenHeight = c.height;
    EXPECT_EQ(GetScreenSizeClass(), c.sizeClass) << c.width << " x " << c.height;
  }
}

TEST_F(SwScreenTest, StepScreenModeWrapsAndSkipsUnusableModes) {
  // Of these modes, ok8, low8 and edge8 are the ones the cases accept; hicolour, small8, tall8 and
  // wide8 are skipped.
  const GfxMode ok8{640, 480, 1, 0, 0, 0};
  const GfxMode hicolour{800, 600, 2, 1, 0, 0};
  const GfxMode small8{320, 200, 1, 0, 0, 0};
  const GfxMode tall8{1280, 1200, 1, 0, 0, 0};
  const GfxMode wide8{2560, 1024, 1, 0, 0, 0};
  const GfxMode edge8{2048, 1024, 1, 0, 0, 0};
  const GfxMode low8{512, 384, 1, 0, 0, 0};
  struct Case {
    std::vector<GfxMode> modes;
    int16_t start;
    int step;
    int16_t expected;
  };
  const Case cases[] = {
      {{ok8, hicolour, small8, low8, tall8, wide8}, 3, +1, 0},  // past the end: wraps to 0
      {{small8, hicolour, ok8, low8, edge8}, 4, +1, 2},         // wraps, then skips 0 and 1
      {{ok8, hicolour, low8, edge8}, 0, -1, 3},                 // from 0 backwards: the last
      {{ok8, hicolour, low8, tall8, wide8}, 0, -1, 2},          // ... skipping unusable ones
      {{ok8, small8, hicolour, low8}, 0, +1, 3},
      {{ok8}, 0, +1, 0},                                        // the only mode
      {{small8, hicolour, tall8, wide8}, 2, +1, 2},             // none usable: kept
      {{small8, hicolour, tall8, wide8}, 1, -1, 1},
  };
  for (const Case& c : cases) {
    GfxModeCount = static_cast<uint16_t>(c.modes.size());
    for (size_t i = 0; i < c.modes.size(); ++i) GfxModeList[i] = c.modes[i];
    ScreenModeIndex = c.start;
    StepScreenMode(c.step);
    EXPECT_EQ(ScreenModeIndex, c.expected) << "from " << c.start << " step " << c.step;
  }
  // Leaves no modes behind for later tests.
  GfxModeCount = 0;
}

// The first match takes the software renderer's stored mode, or the
// smallest 8-bit mode of 640 x 480 or more when a 3D device is chosen or the
// stored mode does not suit the match.
TEST_F(SwScreenTest, TheFirstMatchModeComesFromTheVideoOptions) {
  const GfxMode hicolour{640, 480, 2, 1, 0, 0};
  const GfxMode big8{1024, 768, 1, 0, 0, 0};
  const GfxMode vga8{640, 480, 1, 0, 0, 0};
  const GfxMode small8{320, 200, 1, 0, 0, 0};
  // Index 0 hicolour, 1 big8, 2 small8, 3 vga8; vga8 is the fallback as the smallest 8-bit mode of
  // at least 640 x 480.
  const std::vector<GfxMode> modes = {hicolour, big8, small8, vga8};
  GfxModeCount = static_cast<uint16_t>(modes.size());
  for (size_t i = 0; i < modes.size(); ++i) GfxModeList[i] = modes[i];
  struct Case {
    int32_t device, mode;
    int16_t expected;
  };
  // Only device -1 with stored mode 1 or 3 keeps the stored mode; device 0, the unsuitable modes 0
  // and 2, and out-of-range -1 and 9 all give 3.
  const Case cases[] = {{-1, 1, 1}, {-1, 3, 3}, {0, 1, 3}, {-1, 0, 3}, {-1, 2, 3}, {-1, -1, 3}, {-1, 9, 3}};
  for (const Case& c : cases) {
    VideoConfig_SetDevice(c.device);
    VideoConfig_SetMode(c.mode);
    EXPECT_EQ(FirstMatchScreenMode(), c.expected) << c.device << " " << c.mode;
  }
  // Asking for the first match mode does not store it into MatchScreenMode.
  EXPECT_EQ(MatchScreenMode, -1);  // asking chooses nothing before the first match
  GfxModeCount = 0;
}

// The data set's palettes: the grey ramps land on themselves, black at the
// dark end of each ramp and white at the light end.
TEST_F(SwScreenTest, TheDataSetPalettesGiveGreyRampsTheTablesPointInto) {
  OpenBuiltHardDiskPak();
  // The in-game ranges alone: the match paints the kit colours over 48-155.
  for (int i = 0; GamePaletteRanges[i].name[0] != 0; ++i) LoadPaletteRange(GamePaletteRanges[i]);
  BuildColourLUTs();
  // Each grey of the two ramps is shaded onto itself.
  for (int entry = 16; entry <= 103; ++entry) {
    if (entry == 28 || entry == 29 || entry == 32) continue;  // world colour, radar ball, shadow
    // Entries 16-54 are checked against table 3 and 55-103 against table 4.
    const int table = entry <= 54 ? 3 : 4;
    const int v = GamePalette[entry * 3];
    // Equal red and green mark the entry as grey.
    EXPECT_EQ(GamePalette[entry * 3 + 1], v) << entry;
    EXPECT_EQ(GetColourLUT(table)[entry], entry) << "grey " << v;
  }
  EXPECT_EQ(GetColourLUT(3)[54], 54);
  EXPECT_EQ(GamePalette[103 * 3], 0);  // black at the dark end
  PakFileUninit();
}

TEST_F(SwScreenTest, TheKitPalettesPaintBothSidesAndTheOfficials) {
  std::vector<PakWriteItem> items = {{"PALETTES\\INGAME\\MASTER.PAL", PalFile(0)},
                                     {"PALETTES\\INGAME\\SKINHAIR.PAL", PalFile(1)},
                                     {"PALETTES\\INGAME\\STAD.PAL", PalFile(2)}};
  // Forty kit files, colours 0 to 39; only KIT30 is short, at 700 bytes, for the last check.
  for (int colour = 0; colour < 40; ++colour) {
    char name[40];
    std::snprintf(name, sizeof name, "PALETTES\\KITS\\KIT%02d.PAL", colour);
    items.push_back({name, PalFile(static_cast<uint8_t>(colour), colour == 30 ? 700 : 768)});
  }
  OpenPak(items);
  // Colour slots 1, 2, 3 and 5 (the keeper's) of each side's kit.
  const int colours[2][4] = {{4, 7, 9, 11}, {20, 21, 22, 23}};
  // Byte offsets within the kit record of slots 1, 2, 3 and 5; each colour is two bytes, low
  // first.
  const int offsets[4] = {16, 18, 20, 34};
  auto setColours = [&](int side, const int (&c)[4]) {
    uint8_t* kit = GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_KIT;
    for (int k = 0; k < 4; ++k) {
      kit[offsets[k]] = static_cast<uint8_t>(c[k] & 0xFF);
      kit[offsets[k] + 1] = static_cast<uint8_t>((c[k] >> 8) & 0xFF);
    }
  };
  setColours(0, colours[0]);
  setColours(1, colours[1]);
  LoadKitPalettes();
  struct Case {
    int entry, fileEntry, colour;
  };
  // Side 0 takes file entries 48-91 into 48-91 and side 1 the same file entries 44 higher;
  // keepers' 152-153 go to 152-153 and 154-155; entries 136-151 come from KIT19 entries 48-55,
  // twice.
  const Case cases[] = {{48, 48, 4},    {58, 58, 4},    {92, 48, 20},   {102, 58, 20},  {60, 60, 7},   {71, 71, 7},
                        {104, 60, 21},  {115, 71, 21},  {72, 72, 9},    {80, 80, 9},    {116, 72, 22}, {124, 80, 22},
                        {81, 81, 11},   {91, 91, 11},   {125, 81, 23},  {135, 91, 23},  {152, 152, 11}, {153, 153, 11},
                        {154, 152, 23}, {155, 153, 23}, {136, 48, 19},  {143, 55, 19},  {144, 48, 19}, {151, 55, 19}};
  for (const Case& c : cases) {
    EXPECT_EQ(GamePalette[c.entry * 3], static_cast<uint8_t>(c.fileEntry + c.colour)) << c.entry;
    EXPECT_EQ(GamePalette[c.entry * 3 + 1], 255 - c.fileEntry) << c.entry;
  }
  // 40 is one past the last file and -1 is below the first; both are rejected.
  const int outside[2][4] = {{4, 7, 40, 11}, {4, 7, 9, -1}};
  setColours(0, outside[0]);
  // Sides and slots are counted from 1 in the message.
  EXPECT_FATAL(LoadKitPalettes(), "LoadKitPalettes\\(\\): side 1 kit colour 3 is 40, not one of the 40");
  setColours(0, outside[1]);
  EXPECT_FATAL(LoadKitPalettes(), "side 1 kit colour 5 is -1");
  const int shortFile[4] = {30, 7, 9, 11};
  setColours(0, shortFile);
  // The short file is caught only once a kit slot refers to it.
  EXPECT_FATAL(LoadKitPalettes(), "kit30.pal' holds 700 bytes, not 768");
}

}  // namespace
