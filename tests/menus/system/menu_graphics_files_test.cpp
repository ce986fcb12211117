// The menu graphics table and the files the data set holds for it: every icon
// file with its frame count and exact size, the fonts with their advances and
// coverage, the backgrounds, and all of them read back through the game's
// pak reader from the built hard-disk pak.
#include "menus/system/menu_graphics_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/bytes.h"
#include "engine/mem_win.h"
#include "engine/pakfile.h"
#include "support/engine_fixture.h"
#include "support/menu_screen.h"
#include "support/scratch_dir.h"

namespace {

using menutest::BuildDir;

// Reads one generated file from the hard-disk data set's menu graphics folder under the build
// directory. A missing file or a short read gives an empty vector, which ReadHeader rejects, so
// the tests fail an assertion instead of crashing.
std::vector<uint8_t> ReadMenuGfx(const std::string& file) {
  const std::filesystem::path path = BuildDir() / "dataset" / "hd" / MENUGFX_DIR / file;
  std::error_code ec;
  // The error_code overload reports a missing file through ec instead of throwing.
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  std::ifstream in(path, std::ios::binary);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!in) return {};
  return bytes;
}

// Folds case for the uniqueness checks; the cast to unsigned char keeps std::tolower defined for
// bytes above 127.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// ok stays false unless every header check passes, so callers test it before trusting the three
// numbers.
struct GfxHeader {
  bool ok = false;
  int width = 0, height = 0, frames = 0;
};

// The header of a GFX0 file: the magic, the three numbers and the zeros after them.
GfxHeader ReadHeader(const std::vector<uint8_t>& bytes) {
  GfxHeader h;
  // A file shorter than the header, or one not starting with "GFX0", is rejected with ok false.
  if (bytes.size() < static_cast<size_t>(GFX0_HEADER_SIZE) || std::memcmp(bytes.data(), "GFX0", 4) != 0) return h;
  // Every byte from just after the two-byte frame count up to the header's end must be zero.
  for (int i = GFX0_FRAMES_OFFSET + 2; i < GFX0_HEADER_SIZE; ++i)
    if (bytes[i] != 0) return h;
  h.width = LoadU16(bytes.data() + GFX0_WIDTH_OFFSET);
  h.height = LoadU16(bytes.data() + GFX0_HEIGHT_OFFSET);
  h.frames = LoadU16(bytes.data() + GFX0_FRAMES_OFFSET);
  h.ok = true;
  return h;
}

TEST(MenuGfxTable, FirstIconNumbersOfTheFiles) {
  struct Row {
    int entry;
    const char* name;
    int first;
  };
  // Each row gives a table index, its file name and the icon number its first frame takes; kit1 at
  // 105 and kit2 at 205, for instance, are 100 apart.
  const Row rows[] = {
      {1, "bigblock", 1},   {2, "blankico", 2},  {3, "radio", 3},      {4, "menush", 5},     {5, "i_sq2", 89},
      {6, "tube2", 102},    {7, "reddisc2", 104}, {8, "kit1", 105},    {9, "kit2", 205},     {18, "kit11", 1105},
      {19, "arrotick", 1205}, {23, "isoicons", 1219}, {30, "digifont", 1237}, {32, "squares2", 1249},
      {33, "england", 1250}, {40, "spain", 1285}, {41, "shootout", 1290}, {43, "mouse", 1293},
      {44, "hourglas", 1294}, {45, "smarrow", 1314}, {54, "digibck", 1338}, {57, "PerfDisc", 1347},
      {58, "poohole", 1357}, {61, "NegClock", 1360}, {65, "PSquares", 1390}, {70, "ig_iso", 1426},
      {71, "wdisc", 1437},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_STREQ(MenuIconFiles[row.entry].name, row.name);
    EXPECT_EQ(MenuIconFirstNumber(row.entry), row.first);
  }
  // The four files named by this game take 1339-1346 and 1358-1359.
  EXPECT_EQ(MenuIconFirstNumber(55), 1339);
  EXPECT_EQ(MenuIconFirstNumber(56), 1343);
  EXPECT_EQ(MenuIconFirstNumber(59), 1358);
  EXPECT_EQ(MenuIconFirstNumber(60), 1359);
  // Entry 0 has no name and one frame, while the entry after the last file has 0 frames and marks
  // the table's end.
  EXPECT_EQ(MenuIconFiles[0].name, nullptr);
  EXPECT_EQ(MenuIconFiles[0].frames, 1);
  EXPECT_EQ(MenuIconFiles[MENU_ICON_FILE_COUNT + 1].frames, 0);
}

TEST(MenuGfxTable, NamesAreUniqueShortAndPresent) {
  std::set<std::string> names;
  // Names must be 8 characters at most and unique ignoring case. Fonts share one set with the
  // icons, while backgrounds are checked in a set of their own.
  for (int entry = 1; entry <= MENU_ICON_FILE_COUNT; ++entry) {
    ASSERT_NE(MenuIconFiles[entry].name, nullptr) << entry;
    ASSERT_GT(MenuIconFiles[entry].frames, 0) << entry;
    EXPECT_LE(std::strlen(MenuIconFiles[entry].name), 8u) << MenuIconFiles[entry].name;
    EXPECT_TRUE(names.insert(Lower(MenuIconFiles[entry].name)).second) << MenuIconFiles[entry].name;
  }
  for (const char* font : MenuFontNames) EXPECT_TRUE(names.insert(Lower(font)).second) << font;
  std::set<std::string> backgrounds;
  for (int n = 0; n < MENU_BACKGROUND_COUNT; ++n) {
    ASSERT_NE(MenuBackgroundNames[n], nullptr) << n;
    EXPECT_LE(std::strlen(MenuBackgroundNames[n]), 8u);
    EXPECT_TRUE(backgrounds.insert(Lower(MenuBackgroundNames[n])).second) << MenuBackgroundNames[n];
  }
  // A null follows the last background name.
  EXPECT_EQ(MenuBackgroundNames[MENU_BACKGROUND_COUNT], nullptr);
}

TEST(MenuGfxData, EveryIconFileHasItsFramesAndExactSize) {
  for (int entry = 1; entry <= MENU_ICON_FILE_COUNT; ++entry) {
    const MenuIconFile& file = MenuIconFiles[entry];
    SCOPED_TRACE(file.name);
    const std::vector<uint8_t> bytes = ReadMenuGfx(std::string(file.name) + ".gfx");
    const GfxHeader h = ReadHeader(bytes);
    ASSERT_TRUE(h.ok);
    EXPECT_EQ(h.frames, file.frames);
    ASSERT_GT(h.width, 0);
    ASSERT_GT(h.height, 0);
    // Two bytes per pixel, so a 24 x 24 frame takes 1152 bytes.
    const size_t frameBytes = 2u * h.width * h.height;
    // The file must be exactly the header plus its frames, with nothing missing and nothing after
    // them.
    ASSERT_EQ(bytes.size(), GFX0_HEADER_SIZE + frameBytes * h.frames);
    // Each frame is its own picture: no two neighbouring frames are alike,
    // and each has drawn pixels as well as the colour key's. The blank icon
    // is the exception, and the two marks that leave the exit mark of the
    // screen's picture to show (the day's results' 15, the match statistics'
    // 1206): they are all colour key.
    for (int f = 0; f < h.frames; ++f) {
      const uint8_t* frame = bytes.data() + GFX0_HEADER_SIZE + f * frameBytes;
      int keyed = 0;
      // Counts the frame's pixels that equal the colour key.
      for (size_t i = 0; i < frameBytes; i += 2) keyed += LoadU16(frame + i) == MENU_COLOUR_KEY;
      const int icon = MenuIconFirstNumber(entry) + f;
      if (std::strcmp(file.name, "blankico") == 0 || icon == 15 || icon == 1206) {
        EXPECT_EQ(keyed, h.width * h.height) << "frame " << f;
        continue;
      }
      // Any other frame needs at least one pixel that is not the key.
      EXPECT_LT(keyed, h.width * h.height) << "frame " << f;
      // Each frame is compared only with the one just before it, so equal frames further apart
      // would pass.
      if (f > 0) {
        EXPECT_NE(std::memcmp(frame, frame - frameBytes, frameBytes), 0) << "frame " << f;
      }
    }
  }
}

TEST(MenuGfxData, IconsWithFixedSizes) {
  struct Row {
    const char* file;
    int width, height;
  };
  const Row rows[] = {{"bigblock", 440, 200}, {"hourglas", 24, 24}};
  for (const Row& row : rows) {
    const GfxHeader h = ReadHeader(ReadMenuGfx(std::string(row.file) + ".gfx"));
    ASSERT_TRUE(h.ok) << row.file;
    EXPECT_EQ(h.width, row.width) << row.file;
    EXPECT_EQ(h.height, row.height) << row.file;
  }
  // The hourglass's hot spot is the middle of its glass: drawn in every frame.
  const std::vector<uint8_t> glass = ReadMenuGfx("hourglas.gfx");
  for (int f = 0; f < HOURGLASS_FRAMES; ++f) {
    // Frame f starts f × 24 × 24 pixels in, and the hot spot lies at row and column
    // HOURGLASS_HOT_SPOT, two bytes per pixel.
    const uint8_t* pixel =
        glass.data() + GFX0_HEADER_SIZE + 2 * (f * 24 * 24 + HOURGLASS_HOT_SPOT * 24 + HOURGLASS_HOT_SPOT);
    EXPECT_NE(LoadU16(pixel), MENU_COLOUR_KEY) << "frame " << f;
  }
}

TEST(MenuGfxData, FontsHaveTheirCellsAdvancesAndGlyphs) {
  for (const char* name : MenuFontNames) {
    SCOPED_TRACE(name);
    const std::vector<uint8_t> sheet = ReadMenuGfx(std::string(name) + ".gfx");
    const std::vector<uint8_t> widths = ReadMenuGfx(std::string(name) + ".wid");
    const GfxHeader h = ReadHeader(sheet);
    ASSERT_TRUE(h.ok);
    EXPECT_EQ(h.frames, MENU_FONT_GLYPHS);
    // Font cells use MENU_FONT_BYTES_PER_PIXEL rather than the icons' two bytes per pixel.
    const size_t cellBytes = static_cast<size_t>(MENU_FONT_BYTES_PER_PIXEL) * h.width * h.height;
    ASSERT_EQ(sheet.size(), GFX0_HEADER_SIZE + MENU_FONT_GLYPHS * cellBytes);
    // The .wid file holds one byte of advance per glyph.
    ASSERT_EQ(widths.size(), static_cast<size_t>(MENU_FONT_GLYPHS));
    for (int c = 0; c < MENU_FONT_GLYPHS; ++c) {
      // Printable means 0x20 to 0x7E or 0xA0 upward; exactly these glyphs must have a non-zero
      // advance.
      const bool printable = (c >= 0x20 && c < 0x7F) || c >= 0xA0;
      EXPECT_LE(widths[c], h.width) << "glyph " << c;
      EXPECT_EQ(widths[c] > 0, printable) << "glyph " << c;
      const uint8_t* cell = sheet.data() + GFX0_HEADER_SIZE + c * cellBytes;
      int covered = 0, partial = 0, outside = 0;
      for (int y = 0; y < h.height; ++y) {
        for (int x = 0; x < h.width; ++x) {
          // Only each pixel's first byte is read: above 0 counts as drawn, and strictly between 0
          // and 255 counts as partial.
          const uint8_t a = cell[MENU_FONT_BYTES_PER_PIXEL * (y * h.width + x)];
          covered += a > 0;
          partial += a > 0 && a < 255;
          // A drawn pixel at or right of the advance column would overlap the next character.
          outside += a > 0 && x >= widths[c];
        }
      }
      EXPECT_EQ(outside, 0) << "glyph " << c << " draws past its advance";
      // Space and 0xA0 are printable yet must stay empty.
      const bool blank = c == ' ' || c == 0xA0;
      if (printable && !blank) {
        EXPECT_GT(covered, 0) << "glyph " << c;
      } else {
        EXPECT_EQ(covered, 0) << "glyph " << c;
      }
      if (c == 0xA3) {
        EXPECT_GT(partial, 0) << "the pound sign is anti-aliased";
      }
    }
  }
  // The larger fonts are larger.
  EXPECT_LT(ReadHeader(ReadMenuGfx("fnt12.gfx")).height, ReadHeader(ReadMenuGfx("fnt16.gfx")).height);
  EXPECT_LT(ReadHeader(ReadMenuGfx("fnt16.gfx")).height, ReadHeader(ReadMenuGfx("fnt24.gfx")).height);
}

TEST(MenuGfxData, BackgroundsAreWholeScreens) {
  // Each background must be exactly MENU_BACKGROUND_BYTES, one whole screen.
  for (int n = 0; n < MENU_BACKGROUND_COUNT; ++n)
    EXPECT_EQ(ReadMenuGfx(std::string(MenuBackgroundNames[n]) + ".bck").size(),
              static_cast<size_t>(MENU_BACKGROUND_BYTES))
        << MenuBackgroundNames[n];
}

TEST(MenuGfxData, StartPageBands) {
  const std::vector<uint8_t> page = ReadMenuGfx(std::string(MenuBackgroundNames[BACKGROUND_START_PAGE]) + ".bck");
  ASSERT_EQ(page.size(), static_cast<size_t>(MENU_BACKGROUND_BYTES));
  // Pixels are two bytes each, in rows MENU_BACKGROUND_WIDTH pixels wide.
  auto at = [&](int x, int y) { return LoadU16(page.data() + 2 * (y * MENU_BACKGROUND_WIDTH + x)); };
  const int x = 170;  // left of the band's label
  // The face colour is sampled 20 rows into the first band and then required of every band.
  const uint16_t face = at(x, StartPageBandTops[0] + 20);
  for (int top : StartPageBandTops) {
    SCOPED_TRACE(top);
    const uint16_t edge = at(x, top);
    // The first and last rows share an edge colour that the rows just outside do not, which fixes
    // each band's height at START_PAGE_BAND_HEIGHT.
    EXPECT_EQ(at(x, top + START_PAGE_BAND_HEIGHT - 1), edge);  // the band's first and last rows
    EXPECT_NE(at(x, top - 1), edge);                           // and nothing of it outside them
    EXPECT_NE(at(x, top + START_PAGE_BAND_HEIGHT), edge);
    // Rows top + 1 to top + 4 are not checked; from top + 5 up to the row before the last, column
    // 170 must show the face colour.
    for (int y = top + 5; y < top + START_PAGE_BAND_HEIGHT - 1; ++y) EXPECT_EQ(at(x, y), face) << y;
    // Its label, white on the band's face, across the middle.
    int white = 0;
    for (int lx = 200; lx < 440; ++lx)
      for (int y = top + 5; y < top + START_PAGE_BAND_HEIGHT - 5; ++y) white += at(lx, y) == 0xFFFF;
    EXPECT_GT(white, 100);
  }
}

// The game finds every file through its pak reader, bytes as generated.
class MenuGfxPakTest : public EngineTest {};

TEST_F(MenuGfxPakTest, TheHardDiskPakHoldsEveryFile) {
  const std::filesystem::path pak = BuildDir() / "game" / "pakfiles";
  // The built index and data pair are linked into a relative pakfiles folder, the one PakFileAdd
  // names below.
  ScratchDir dir("menugfx_pak");
  std::filesystem::create_directories("pakfiles");
  std::filesystem::create_symlink(pak / "hdcommon.pki", "pakfiles/hdcommon.pki");
  std::filesystem::create_symlink(pak / "hdcommon.pkd", "pakfiles/hdcommon.pkd");
  std::vector<std::string> files;
  for (int entry = 1; entry <= MENU_ICON_FILE_COUNT; ++entry)
    files.push_back(std::string(MenuIconFiles[entry].name) + ".gfx");
  for (const char* font : MenuFontNames) {
    files.push_back(std::string(font) + ".gfx");
    files.push_back(std::string(font) + ".wid");
  }
  for (int n = 0; n < MENU_BACKGROUND_COUNT; ++n) files.push_back(std::string(MenuBackgroundNames[n]) + ".bck");
  // The total covers every icon file, two files per font and every background.
  ASSERT_EQ(files.size(), 112u);
  size_t generated = 0;
  // Only regular files are counted, so the folder must hold exactly the listed files.
  for (const auto& e : std::filesystem::directory_iterator(BuildDir() / "dataset" / "hd" / MENUGFX_DIR))
    generated += e.is_regular_file();
  EXPECT_EQ(generated, files.size()) << "the menu graphics folder holds these files and no others";

  // Memory is set up before the pak reader and torn down only after PakFileUninit.
  InitMemory(9500);
  PakFileInit();
  // The pak is named with a backslash and without an extension.
  PakFileAdd("pakfiles\\hdcommon");
  PakFileAddDone();
  for (const std::string& file : files) {
    const std::string name = std::string(MENUGFX_DIR) + "\\" + file;
    uint8_t* bytes = nullptr;
    // Asking for ManualFree means the bytes stay until FreeMemory is given the pointer's address.
    const uint32_t size = PakLoadFile(name.c_str(), &bytes, ManualFree);
    ASSERT_NE(bytes, nullptr) << name;
    const std::vector<uint8_t> expected = ReadMenuGfx(file);
    EXPECT_EQ(size, expected.size()) << name;
    // memcmp runs only once the sizes agree, so a short load is never read past its end.
    EXPECT_TRUE(size == expected.size() && std::memcmp(bytes, expected.data(), size) == 0) << name;
    FreeMemory(&bytes);
  }
  PakFileUninit();
  UninitMemory();
}

}  // namespace
