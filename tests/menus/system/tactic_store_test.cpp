/*
 * Tests the tactic store, the work palette and the general graphic that draws the club badge. Most
 * tests build a pak file in the scratch directory with OpenPak, register it, and then read tactics
 * or graphics back through the pak layer. The tactic tests check which record offsets are read,
 * the range rules, the shared stock buffer and the custom buffers. The graphic tests load a small
 * GFX0 image and its palette, then draw it through the two colour ramps onto the menu buffer.
 */
#include "menus/system/tactic_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/bytes.h"
#include "engine/mem_win.h"
#include "engine/pakfile.h"
#include "engine/pakwrite.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchrun.h"
#include "generic/s_mn0.h"
#include "world/kit_designs.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_graphics_files.h"
#include "world/text_numbers.h"
#include "support/built_game.h"
#include "support/engine_fixture.h"
#include "support/menu_screen.h"
#include "support/scratch_dir.h"
#include "world/tactics.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A tactics file whose every byte tells its offset apart from its neighbours'.
Bytes NumberedTactics(size_t size = TACTICS_FILE_SIZE) {
  Bytes file(size);
  // Multiplying by 7 alone would repeat every 256 bytes, and adding i / 251 shifts each later
  // block. For example, byte 0 is 0, but byte 256 is (1792 + 1) & 0xFF = 1, so a record read from
  // the wrong offset does not match.
  for (size_t i = 0; i < size; ++i) file[i] = static_cast<uint8_t>((i * 7 + i / 251) & 0xFF);
  return file;
}

// Builds a graphic file: a zeroed header with a four-character tag, 16-bit width, height and frame
// count, followed by the raw pixel indices. The tag argument lets a case build a file with the
// wrong tag.
Bytes Gfx0(int width, int height, int frames, const Bytes& pixels, const char* tag = "GFX0") {
  Bytes b(GFX0_HEADER_SIZE, 0);
  // Copies exactly four bytes, so the tag must be at least four characters long.
  std::memcpy(b.data(), tag, 4);
  StoreU16(b.data() + GFX0_WIDTH_OFFSET, static_cast<uint32_t>(width));
  StoreU16(b.data() + GFX0_HEIGHT_OFFSET, static_cast<uint32_t>(height));
  StoreU16(b.data() + GFX0_FRAMES_OFFSET, static_cast<uint32_t>(frames));
  for (uint8_t v : pixels) b.push_back(v);
  return b;
}

// Colour 0 magenta, colour 1 pure red, colour 2 pure green (6-bit).
Bytes TestPalette() {
  Bytes p(GFXGEN_PALETTE_BYTES, 0);
  // Each colour takes three bytes, R, G, B, so p[0] and p[2] are colour 0's red and blue, p[3] is
  // colour 1's red and p[7] is colour 2's green.
  p[0] = 63, p[2] = 63;
  p[3] = 63;
  p[7] = 63;
  return p;
}

class GfxGenTest : public EngineTest {
 protected:
  std::optional<ScratchDir> scratch;
  void SetUp() override {
    EngineTest::SetUp();
    scratch.emplace("gafferon_gfxgen");
    InitMemory(9500);
  }
  void TearDown() override {
    // Undoes SetUp in the reverse order: the scratch directory goes before the engine is torn
    // down.
    scratch.reset();
    EngineTest::TearDown();
  }
  // Writes the items into one pak and registers it as the only pak. PakFileInit, PakFileAdd and
  // PakFileAddDone must run in this order. The ASSERT leaves only this helper, not the calling
  // test.
  static void OpenPak(const std::vector<PakWriteItem>& items) {
    std::filesystem::create_directories("pakfiles");
    std::string error;
    ASSERT_TRUE(PakWriteFiles("pakfiles/test", items, PAK_STORE_AUTO, nullptr, &error)) << error;
    PakFileInit();
    PakFileAdd("pakfiles\\test");
    PakFileAddDone();
  }
  // General graphic 0 is found under these two names; the tests below see it as "ball".
  static void OpenBall(const Bytes& gfx, const Bytes& pal) {
    OpenPak({{"GFXGEN\\BALL.GFX", gfx}, {"GFXGEN\\BALL.PAL", pal}});
  }
};

// ---- the tactic store ----

TEST_F(GfxGenTest, StockTacticsAreReadFromTheirPlaceInTheFile) {
  const Bytes file = NumberedTactics();
  OpenPak({{"TACTICS\\TACTICS.DAT", file}});
  uint8_t record[TACTICS_RECORD_SIZE];
  for (int16_t n : {0, 1, 17, 39}) {
    GetComputerTactics(record, n);
    EXPECT_EQ(0, std::memcmp(record, file.data() + n * TACTICS_RECORD_SIZE, TACTICS_RECORD_SIZE)) << n;
  }
  // Tactic 39 is the file's last 330 bytes, 12,870-13,199.
  GetComputerTactics(record, 39);
  // 39 * 330 = 12870, and 12870 + 330 = 13200, so the last record ends exactly at the file's end.
  EXPECT_EQ(0, std::memcmp(record, file.data() + 12870, 330));
  EXPECT_EQ(record[329], file[13199]);
}

// The data set's stock tactics give no orders: where the watched match and
// Subs/Tactics read a player's three instructions (shooting, long ball,
// crossing) there are zeros, and the rest of the flags word beside the
// partner is clear; no player shows the long ball.
TEST_F(GfxGenTest, TheStockTacticsOfTheDataSetGiveNoInstructions) {
  // Returns false when no built data set is present, and the test is then skipped below.
  const bool ran = WithBuiltHardDiskPak([] {
    uint8_t record[TACTICS_RECORD_SIZE];
    // Any mark other than 0 coming back would mean an instruction was shown for that cell.
    static constexpr int16_t kMarks[7] = {1, 2, 3, 4, 5, 6, 7};
    for (int16_t n = 0; n < 40; ++n) {
      GetComputerTactics(record, n);
      for (int slot = 0; slot < TACTICS_SLOTS; ++slot) {
        const uint8_t* fields = record + FormationSlotOffset(slot);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(fields[SLOT_INSTRUCTIONS + i], 0) << "tactic " << n << " slot " << slot;
        // Masking with ~31u keeps the bits from 5 upward, so the partner bits may hold anything.
        EXPECT_EQ(LoadU32(fields + SLOT_FLAGS) & ~31u, 0u) << "tactic " << n << " slot " << slot;
        for (int cell = 0; cell < 3; ++cell)
          EXPECT_EQ(Formation_InstructionGraphic(record, slot, cell, kMarks), 0)
              << "tactic " << n << " slot " << slot << " cell " << cell;
      }
    }
  });
  if (!ran) GTEST_SKIP() << "no built game data";
}

TEST_F(GfxGenTest, ATacticNumberOutsideTheFileStopsTheProgram) {
  OpenPak({{"TACTICS\\TACTICS.DAT", NumberedTactics()}});
  uint8_t record[TACTICS_RECORD_SIZE];
  // Only 0-39 name stock tactics here; the regex escapes the parentheses.
  EXPECT_FATAL(GetComputerTactics(record, 40), "Invalid formation requested in GetComputerTactics\\(\\)");
  EXPECT_FATAL(GetComputerTactics(record, -1), "Invalid formation requested in GetComputerTactics\\(\\)");
}

TEST_F(GfxGenTest, AShortTacticsFileStopsTheProgramForTheRecordsItLacks) {
  // One byte short: tactic 38 ends at 12870, inside the file, but tactic 39 needs bytes up to
  // 13199 and the file ends at 13198.
  OpenPak({{"TACTICS\\TACTICS.DAT", NumberedTactics(TACTICS_FILE_SIZE - 1)}});
  uint8_t record[TACTICS_RECORD_SIZE];
  GetComputerTactics(record, 38);
  EXPECT_FATAL(GetComputerTactics(record, 39), "holds 13199 bytes, too few for tactic 39");
}

TEST_F(GfxGenTest, StockRecordsShareOneBufferAndCustomOnesAreTheWorldsSlots) {
  const Bytes file = NumberedTactics();
  OpenPak({{"TACTICS\\TACTICS.DAT", file}});
  const uint8_t* first = GetTacticRecord(3);
  EXPECT_EQ(0, std::memcmp(first, file.data() + 3 * TACTICS_RECORD_SIZE, TACTICS_RECORD_SIZE));
  const uint8_t* second = GetTacticRecord(7);
  // The second call reuses the buffer, so the first pointer now holds tactic 7.
  EXPECT_EQ(first, second);
  EXPECT_EQ(0, std::memcmp(first, file.data() + 7 * TACTICS_RECORD_SIZE, TACTICS_RECORD_SIZE));
  // 40 asks nothing of the file: it is custom slot 0, packed from the
  // world's table into its own buffer; an edit of the buffer goes back into
  // the table when it is stored, and only then.
  CustomTactics[0].slots[1].column = 9;
  CustomTactics[11].slots[0].role = 6;
  uint8_t* custom0 = GetTacticRecord(40);
  uint8_t* custom11 = GetTacticRecord(51);
  EXPECT_NE(custom0, first);
  EXPECT_NE(custom0, custom11);
  EXPECT_EQ(Tactic_GetColumn(custom0, 2), 9);
  // The packed record begins with slot 0's role byte.
  EXPECT_EQ(custom11[0], 6);
  // Writes 4 into the buffer at shirt 2's column; the table keeps 9 until the record is stored.
  StoreI16(custom0 + TACTICS_HEADER_SIZE + 30, 4);
  EXPECT_EQ(CustomTactics[0].slots[1].column, 9);
  StoreTacticRecord(first);  // not a custom buffer: nothing happens
  EXPECT_EQ(CustomTactics[0].slots[1].column, 9);
  StoreTacticRecord(custom0);
  EXPECT_EQ(CustomTactics[0].slots[1].column, 4);
  // Custom tactic 40 keeps the same buffer across calls.
  EXPECT_EQ(GetTacticRecord(40), custom0);
  // Stock and custom together run from 0 to 51.
  EXPECT_FATAL(GetTacticRecord(52), "GetTacticRecord\\(\\): tactic 52 is not 0-51");
  EXPECT_FATAL(GetTacticRecord(-1), "GetTacticRecord\\(\\): tactic -1 is not 0-51");
}

// The selections travel in the saved game's tactic words; a word that names
// no tactic reads as the first.
TEST_F(GfxGenTest, TheSelectionsAreTheSavedTacticWords) {
  SetTacticsDesignerSelection(0, 40);
  SetTacticsDesignerSelection(1, 7);
  EXPECT_EQ(TacticSelections[0], 40);
  EXPECT_EQ(TacticSelections[1], 7);
  // -1, 52 and 32767 all lie outside 0-51, so each reads as 0, while 51, the last valid word,
  // reads as itself.
  for (int16_t bad : {-1, 52, 32767}) {
    TacticSelections[0] = bad;
    EXPECT_EQ(GetTacticsDesignerSelection(0), 0) << bad;
  }
  TacticSelections[0] = 51;
  EXPECT_EQ(GetTacticsDesignerSelection(0), 51);
}

TEST_F(GfxGenTest, ClearCustomTacticsFreesEverySlotAndBothSelections) {
  // Filling every byte with 0x55 marks every slot as taken, as the loop below confirms.
  std::vector<uint8_t> filled(CUSTOM_TACTICS_SIZE, 0x55);
  CustomTactics_Unpack(filled.data());
  SetTacticsDesignerSelection(0, 44);
  SetTacticsDesignerSelection(1, 12);
  for (int k = 0; k < NUM_CUSTOM_TACTICS; ++k) EXPECT_EQ(IsCustomTacticFree(k), 0);
  ClearCustomTactics();
  for (int k = 0; k < NUM_CUSTOM_TACTICS; ++k) {
    EXPECT_EQ(IsCustomTacticFree(k), 1) << k;
    const uint8_t* record = GetTacticRecord(static_cast<int16_t>(40 + k));
    // A cleared slot shows -1 as shirt 1's column.
    EXPECT_EQ(Tactic_GetColumn(record, 1), -1);
    EXPECT_EQ(record[4], 0x55);  // only shirt 1's column is touched
    EXPECT_EQ(record[7], 0x55);
  }
  EXPECT_EQ(GetTacticsDesignerSelection(0), 0);
  EXPECT_EQ(GetTacticsDesignerSelection(1), 0);
}

TEST_F(GfxGenTest, TacticNamesComeFromFormationAndStyle) {
  // The stock cases fit five styles per formation: tactics 0 and 4 share a formation and tactic 5
  // moves to the next. Each custom tactic has its own formation text and style -1, which reads as
  // an empty text.
  const struct { int16_t n, formation, style; } cases[] = {
      {0, 267, 702},  {4, 267, 706},  {5, 268, 702},  {12, 269, 704}, {30, 583, 702},
      {39, 584, 706}, {40, 1302, -1}, {45, 1322, -1}, {49, 1326, -1}, {51, 1329, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetTacticFormationTextNo(c.n), c.formation) << c.n;
    EXPECT_EQ(GetTacticStyleTextNo(c.n), c.style) << c.n;
  }
  EXPECT_STREQ(GetTextNoAddr(GetTacticFormationTextNo(45)), "Custom 6");
  EXPECT_STREQ(GetTextNoAddr(GetTacticStyleTextNo(45)), "");
  EXPECT_STREQ(GetTextNoAddr(GetTacticFormationTextNo(39)), "4-2-4");
  EXPECT_STREQ(GetTextNoAddr(GetTacticStyleTextNo(39)), "Anchor Man");
  EXPECT_FATAL(GetTacticFormationTextNo(52), "tactic 52 is not 0-51");
  EXPECT_FATAL(GetTacticStyleTextNo(-3), "tactic -3 is not 0-51");
}

TEST_F(GfxGenTest, TheShippedTacticsKeepEveryPlayerOnTheGrid) {
  // This test needs the generated data and is not skipped without it.
  menutest::MountGeneratedHdPak();
  for (int16_t n = 0; n < NUM_STOCK_TACTICS; ++n) {
    SCOPED_TRACE(n);
    const uint8_t* r = GetTacticRecord(n);
    int keepers = 0;
    for (int k = 0; k < 11; ++k) {
      // Each player's slot is 30 bytes, counted from the record's start; 11 slots fill the
      // 330-byte record.
      const uint8_t* slot = r + 30 * k;
      const int16_t column = Tactic_GetColumn(r, k + 1), row = Tactic_GetRow(r, k + 1);
      // Shirt 1 is the only keeper, with role 6, in column 7 on row 0 or 1. Outfield roles are 5
      // or less, on a grid with columns 0-14 and rows 0-17.
      if (k == 0) {
        EXPECT_EQ(slot[0], 6);
        EXPECT_EQ(column, 7);
        EXPECT_TRUE(row == 0 || row == 1);
      } else {
        EXPECT_LE(slot[0], 5);
        EXPECT_TRUE(column >= 0 && column <= 14 && row >= 0 && row <= 17) << column << "," << row;
      }
      keepers += slot[0] == 6;
      const int16_t runX = LoadI16(slot + 9), runY = LoadI16(slot + 11);
      // A run point is either unset, with both words -1, or lies on the grid.
      EXPECT_TRUE((runX == -1 && runY == -1) || (runX >= 0 && runX <= 14 && runY >= 0 && runY <= 17));
      EXPECT_EQ(slot[13], 31);
      // The run, hold and wing bytes and the three instruction bytes are 0;
      // the back run, target point and marking words -1.
      for (int b = 14; b < 20; ++b) EXPECT_EQ(slot[b], 0);
      for (int b = 20; b < 30 && 30 * k + b < TACTICS_RECORD_SIZE; ++b) EXPECT_EQ(slot[b], 0xFF);
    }
    // Exactly one slot per tactic carries the keeper role.
    EXPECT_EQ(keepers, 1);
  }
}

// ---- the work palette ----

TEST_F(GfxGenTest, PaletteRampBlendsEachChannelTruncatingTowardZero) {
  uint8_t palette[256 * 3] = {};
  // Colours are packed with red in the low byte, then green, then blue.
  const uint32_t from = 63 | 10u << 8 | 0u << 16, to = 0 | 20u << 8 | 63u << 16;
  // Entries 4 to 7 inclusive give four steps. Red goes 63, 42, 21, 0. Green goes 10 + 10/3 =
  // 13.33, which truncates to 13, then 16.67, which truncates to 16, then 20.
  PaletteRamp(palette, 4, 7, from, to);
  const uint8_t expected[4][3] = {{63, 10, 0}, {42, 13, 21}, {21, 16, 42}, {0, 20, 63}};
  for (int i = 0; i < 4; ++i)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(palette[3 * (4 + i) + c], expected[i][c]) << i << "," << c;
  // The entries on either side of the ramp stay zero.
  EXPECT_EQ(palette[3 * 3], 0);
  EXPECT_EQ(palette[3 * 8], 0);
  // The end entry 256 lies past the 256-entry palette.
  EXPECT_FATAL(PaletteRamp(palette, 250, 256, from, to), "PaletteRamp\\(\\): entries 250 to 256");
}

TEST_F(GfxGenTest, RampOneLeavesTheFirst128ColoursAlone) {
  // Inputs are 8-bit and stored as 6-bit, so 40, 80, 120 become 10, 20, 30. Ramp 0 fills 64-127
  // and ramp 1 fills 128-191.
  GfxGenSetColourRamp(0, 40, 80, 120);
  std::vector<uint8_t> before(GfxGenWorkPalette(), GfxGenWorkPalette() + 128 * 3);
  GfxGenSetColourRamp(1, 200, 100, 252);
  EXPECT_EQ(0, std::memcmp(before.data(), GfxGenWorkPalette(), before.size()));
  const uint8_t* p = GfxGenWorkPalette();
  // Each ramp runs from black at its first entry to a light end at its last, with the given colour
  // at offsets 31 and 32. For ramp 1 that is 159 and 160, where 200, 100, 252 become 50, 25, 63.
  const uint8_t black[3] = {0, 0, 0}, colour[3] = {50, 25, 63}, light[3] = {47, 63, 58};
  EXPECT_EQ(0, std::memcmp(p + 3 * 128, black, 3));
  EXPECT_EQ(0, std::memcmp(p + 3 * 159, colour, 3));
  EXPECT_EQ(0, std::memcmp(p + 3 * 160, colour, 3));
  EXPECT_EQ(0, std::memcmp(p + 3 * 191, light, 3));
  // Ramp 0 took 64-127 and nothing else.
  const uint8_t colour0[3] = {10, 20, 30};
  EXPECT_EQ(0, std::memcmp(p + 3 * 95, colour0, 3));
  EXPECT_EQ(p[3 * 63], 0);
  EXPECT_FATAL(GfxGenSetColourRamp(2, 1, 2, 3), "GfxGenSetColourRamp\\(\\): no colour ramp 2");
}

// ---- the graphic ----

TEST_F(GfxGenTest, AGoodGraphicLoadsWithItsHeaderStrippedAndIsKeptUntilEvicted) {
  // 3 wide by 2 high by 2 frames gives 12 pixels.
  const Bytes pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  OpenBall(Gfx0(3, 2, 2, pixels), TestPalette());
  GfxGenEntry* e = GfxGenLoadGraphic(0);
  EXPECT_STREQ(e->name, "ball");
  EXPECT_EQ(e->width, 3);
  EXPECT_EQ(e->height, 2);
  EXPECT_EQ(e->frames, 2);
  ASSERT_NE(e->pixels, nullptr);
  ASSERT_NE(e->palette, nullptr);
  EXPECT_EQ(0, std::memcmp(e->pixels, pixels.data(), pixels.size()));
  EXPECT_EQ(e->palette[0], 63);
  uint8_t* kept = e->pixels;
  // A second load returns the cached pixels without reading the pak again.
  EXPECT_EQ(GfxGenLoadGraphic(0)->pixels, kept);
  // Evicted, it is loaded again on the next use.
  FreeAutoFreeMemory();
  EXPECT_EQ(e->pixels, nullptr);
  EXPECT_EQ(e->palette, nullptr);
  EXPECT_EQ(0, std::memcmp(GfxGenLoadGraphic(0)->pixels, pixels.data(), pixels.size()));
  // Only graphic 0 exists.
  EXPECT_FATAL(GfxGenLoadGraphic(1), "GfxGenLoadGraphic\\(\\): no general graphic 1");
}

TEST_F(GfxGenTest, ABadGraphicOrPaletteIsRefused) {
  // The cases are: a truncated header; the wrong tag; pixels for one frame when the header says
  // two (16 + 16 = 32 bytes against 16 + 32); one pixel too many; a zero width; and palettes that
  // are not exactly 192 bytes.
  const Bytes pixels(4 * 4, 1);
  const struct {
    Bytes gfx, pal;
    const char* message;
  } cases[] = {
      {Bytes{'G', 'F', 'X', '0', 4, 0}, TestPalette(), "GfxGenLoadGraphic\\(\\): invalid graphic"},
      {Gfx0(4, 4, 1, pixels, "GFX1"), TestPalette(), "GfxGenLoadGraphic\\(\\): invalid graphic"},
      {Gfx0(4, 4, 2, pixels), TestPalette(), "holds 32 bytes, not the 16 \\+ 4 x 4 x 2 of its header"},
      {Gfx0(4, 4, 1, Bytes(17, 1)), TestPalette(), "holds 33 bytes, not the 16 \\+ 4 x 4 x 1"},
      {Gfx0(0, 4, 1, Bytes()), TestPalette(), "holds 16 bytes, not the 16 \\+ 0 x 4 x 1"},
      {Gfx0(4, 4, 1, pixels), Bytes(191, 0), "'ball.pal' holds 191 bytes, not 192"},
      {Gfx0(4, 4, 1, pixels), Bytes(768, 0), "'ball.pal' holds 768 bytes, not 192"},
  };
  for (const auto& c : cases) {
    // Death tests match on standard error, so the child first sends standard output there.
    EXPECT_DEATH(
        {
          StdoutToStderr();
          OpenBall(c.gfx, c.pal);
          GfxGenLoadGraphic(0);
        },
        c.message);
  }
}

class GfxGenDrawTest : public GfxGenTest {
 protected:
  // A 2 x 2 frame: transparent, the palette's red, ramp 0's colour, ramp 1's light end.
  void DrawTestBall(int screenType) {
    menutest::OpenMenuScreen(screenType);
    // Frame 1 holds indices 0 (magenta), 1 (red), 95 (ramp 0's colour) and 191 (ramp 1's light
    // end).
    OpenBall(Gfx0(2, 2, 2, {9, 9, 9, 9, 0, 1, 95, 191}), TestPalette());
    BufferFillRect(0, 0, 8, 8, 0x001F);  // blue underneath
    // 252 becomes 63, full 6-bit green.
    GfxGenSetColourRamp(0, 0, 252, 0);   // green
    GfxGenSetColourRamp(1, 0, 0, 0);
    // Draws graphic 0, frame 1, with its top-left corner at x 2, y 3.
    GfxGenDrawGraphic(0, 1, 2, 3);
  }
  // Reads one pixel of the menu buffer, row by row, assembling its bytes low byte first.
  static uint32_t PixelAt(int x, int y) {
    const int bpp = MenuBytesPerPixel();
    const uint8_t* p = MenuBufferPixels() + (static_cast<size_t>(y) * MenuScreenWidth() + x) * bpp;
    uint32_t v = 0;
    for (int b = 0; b < bpp; ++b) v |= static_cast<uint32_t>(p[b]) << (8 * b);
    return v;
  }
};

TEST_F(GfxGenDrawTest, AFrameIsDrawnThroughTheWorkPaletteWithMagentaLeftOut) {
  DrawTestBall(1);
  EXPECT_EQ(PixelAt(2, 3), MenuPixelFromRGB565(0x001F));  // magenta: the blue stays
  EXPECT_EQ(PixelAt(3, 3), MenuPixelFromRGB565(0xF800));  // red
  EXPECT_EQ(PixelAt(2, 4), MenuPixelFromRGB565(0x07E0));  // the ramp's colour, green
  // Red and blue drop from 6 to 5 bits and green keeps 6, so 47 becomes 23 and 58 becomes 29.
  EXPECT_EQ(PixelAt(3, 4), MenuPixelFromRGB565(static_cast<uint16_t>((47 >> 1) << 11 | 63 << 5 | (58 >> 1))));
  EXPECT_EQ(PixelAt(4, 3), MenuPixelFromRGB565(0x001F));  // nothing past the image
  // The graphic has only frames 0 and 1.
  EXPECT_FATAL(GfxGenDrawGraphic(0, 2, 0, 0), "GfxGenDrawGraphic\\(\\): graphic 'ball' has no frame 2");
}

TEST_F(GfxGenDrawTest, InTheColourCubeMagentaIsLeftOutToo) {
  DrawTestBall(0);
  EXPECT_EQ(PixelAt(2, 3), MenuPixelFromRGB565(0x001F));
  EXPECT_EQ(PixelAt(3, 3), MenuPixelFromRGB565(0xF800));
  EXPECT_EQ(PixelAt(2, 4), MenuPixelFromRGB565(0x07E0));
}

TEST_F(GfxGenDrawTest, TheBadgeIsTheShippedBallInTheClubsHomeColours) {
  menutest::OpenMenuScreen(1);
  menutest::MountGeneratedHdPak();
  const int16_t club = 7;
  // Draws the badge into a 52 by 52 box at x 24, y 12.
  GfxGenDrawClubBadge(club, 24, 12, 52, 52);
  const uint8_t* design = GetHomeDesign(club);
  const uint8_t* p = GfxGenWorkPalette();
  for (int k = 0; k < 2; ++k) {
    const int colour = KitDesign_GetColour(design, k + 1);
    // Kit colours 1 and 2 land at offset 31 of ramps 0 and 1 (entries 95 and 159), with each 8-bit
    // channel shifted down to 6 bits.
    for (int c = 0; c < 3; ++c) EXPECT_EQ(p[3 * (95 + 64 * k) + c], KitRGB[colour][c] >> 2) << k << "," << c;
  }
  const GfxGenEntry* e = GfxGenLoadGraphic(0);
  ASSERT_GT(e->width, 0);
  ASSERT_LE(e->width, 52);
  // The middle of the box is the ball; its corner stays as it was.
  EXPECT_NE(PixelAt(24 + 26, 12 + 26), 0u);
  EXPECT_EQ(PixelAt(24, 12), 0u);
  // Every pixel of the ball is transparent, its outline or a ramp colour.
  for (int i = 0; i < e->width * e->height; ++i) {
    const uint8_t index = e->pixels[i];
    // Index 0 is transparent, 1 is the outline, and 64-191 are the two ramps.
    EXPECT_TRUE(index <= 1 || (index >= 64 && index < 192)) << i << ": " << int{index};
  }
}

}  // namespace
