/*
 * Checks the icon layer that draws 2D pictures and text through the 3D device. It covers where the
 * origin sits for each anchor, the colour lists, how icons, sections, rectangles, text and bars
 * are placed, loading icon files into GfxMgr pages, and the fatal errors for bad files and ids.
 * The drawing tests start the device and open a test pak, then call GfxMgr_Init,
 * GfxMgr_CreateStart, ProcessIconFile for each file and GfxMgr_CreateEnd before drawing. DrawFrame
 * renders one frame, and LitBox gives the lit pixels' bounds as inclusive left, top, right,
 * bottom, or {0, 0, -1, -1} when nothing is lit.
 */
#include "zvd3d/d3dicon.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/dxd3dtex.h"
#include "icon_fixture.h"
#include "platform/platform.h"

namespace {

// Returns opaque white for every frame and pixel. The callback's first argument is the frame, as
// the bar test's per-frame colours show.
uint32_t White(int, int, int) { return 0xFFFFFFFFu; }

// A font file of `frames` cells of 4 x 3 white, with a width table of
// `widths` bytes: code c is c % 5 + 1 wide.
std::vector<PakWriteItem> FontItems(const char* name, int frames, int widths) {
  // The width table has one byte per character code: c % 5 + 1, so 'A' (65) is 1, 'B' 2, 'C' 3,
  // code 99 is 5 and code 200 is 1.
  std::vector<uint8_t> wid(static_cast<size_t>(widths));
  for (int c = 0; c < widths; ++c) wid[static_cast<size_t>(c)] = static_cast<uint8_t>(c % 5 + 1);
  return {{IconPakName(name), IconFileBytes(4, 3, frames, White)}, {IconPakName(name, "WID"), wid}};
}

// Reads the device's running count of draw calls. The tests compare values taken before and after
// drawing.
uint32_t Draws() { return Plat3DGetStats(D3DInfo.lpD3DDevice7).draws; }

// The anchor chooses which edge of the 640 x 480 screen each offset is measured from. Right gives
// 640 + x, bottom 480 + y, centre 320 + x and middle 240 + y, so (-10, -20) anchored right-bottom
// becomes (630, 460).
TEST_F(IconTest, OriginFollowsTheScreenEdges) {
  StartDevice();
  const struct {
    int x, y;
    uint8_t anchor;
    int wantX, wantY;
  } cases[] = {
      {10, 20, ICON_LEFT | ICON_TOP, 10, 20},
      {0, 0, ICON_CENTRE | ICON_MIDDLE, 320, 240},
      {-10, -20, ICON_RIGHT | ICON_BOTTOM, 630, 460},
      {5, -5, ICON_LEFT | ICON_BOTTOM, 5, 475},
      {-8, 4, ICON_RIGHT | ICON_TOP, 632, 4},
      {1, 2, ICON_CENTRE | ICON_TOP, 321, 2},
  };
  for (const auto& c : cases) {
    D3DIcon_SetOrigin(c.x, c.y, c.anchor);
    int x = -1, y = -1;
    D3DIcon_GetOrigin(&x, &y);
    EXPECT_EQ(x, c.wantX) << std::hex << int{c.anchor};
    EXPECT_EQ(y, c.wantY) << std::hex << int{c.anchor};
  }
}

TEST_F(IconTest, ColourListsHoldTheFixedColoursAndTheSides) {
  const struct {
    int list;
    uint32_t want;
  } cases[] = {
      {ICON_COLOUR_BLACK, 0xFF000000u},      {ICON_COLOUR_WHITE, 0xFFFFFFFFu}, {ICON_COLOUR_RED, 0xFFFF0000u},
      {ICON_COLOUR_YELLOW, 0xFFFFFF00u},     {ICON_COLOUR_WHITE_HALF, 0x7FFFFFFFu},
      {ICON_COLOUR_WHITE_3Q, 0xBFFFFFFFu},
  };
  for (const auto& c : cases) EXPECT_EQ(D3DIcon_GetColourList(c.list), c.want) << c.list;
  const uint32_t fades[11] = {0, 25, 51, 76, 102, 127, 153, 178, 204, 229, 255};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(D3DIcon_GetColourList(ICON_COLOUR_FADE_FIRST + i), fades[i] << 24) << i;
  AddIcon_ColourList(ICON_COLOUR_SIDE1, 0.2f, 0.4f, 1.0f, 1.0f);
  EXPECT_EQ(D3DIcon_GetColourList(ICON_COLOUR_SIDE1), 0xFF3366FFu);
  EXPECT_FATAL(AddIcon_ColourList(30, 1, 1, 1, 1), "Error: AddIcon_ColourList, 30");
  EXPECT_FATAL(AddIcon_ColourList(-1, 1, 1, 1, 1), "Error: AddIcon_ColourList, -1");
}

// Icons, sections and rectangles are placed by their own size round the
// point the anchor names.
TEST_F(IconTest, AnchorsPlaceIconsSectionsAndRectangles) {
  // The icon is 8 x 6 with two frames, and the origin is at (100, 100). Centre-middle at x 10 puts
  // the icon's middle on (110, 100), giving 106-113 by 97-102. Right-bottom ends one pixel before
  // the point (92-99, 94-99). A 4 x 2 section uses its own size, and a 20 x 10 rectangle anchored
  // centre-bottom spans 90-109 by 90-99.
  StartDevice();
  OpenTestPak({{IconPakName("pannels\\time"), IconFileBytes(8, 6, 2, White)}});
  GfxMgr_Init();
  GfxMgr_CreateStart();
  ProcessIconFile(ICON_TIME);
  GfxMgr_CreateEnd();
  EXPECT_EQ(D3DIcon_GetWidth(IconId(ICON_TIME)), 8);
  EXPECT_EQ(D3DIcon_GetHeight(IconId(ICON_TIME, 1)), 6);
  EXPECT_EQ(D3DIcon_GetFrameCount(IconId(ICON_TIME)), 2);
  D3DIcon_SetOrigin(100, 100, ICON_LEFT | ICON_TOP);
  const struct {
    const char* name;
    std::function<void()> draw;
    std::vector<int> box;
  } cases[] = {
      {"top left", [] { D3DIcon_Draw(IconId(ICON_TIME), 0, 0, ICON_LEFT | ICON_TOP); }, {100, 100, 107, 105}},
      {"centre middle", [] { D3DIcon_Draw(IconId(ICON_TIME, 1), 10, 0, ICON_CENTRE | ICON_MIDDLE); },
       {106, 97, 113, 102}},
      {"right bottom", [] { D3DIcon_Draw(IconId(ICON_TIME), 0, 0, ICON_RIGHT | ICON_BOTTOM); }, {92, 94, 99, 99}},
      {"section by its own size",
       [] { Icon_DrawSection(IconId(ICON_TIME), 0, 0, 2, 1, 4, 2, ICON_RIGHT | ICON_TOP); }, {96, 100, 99, 101}},
      {"coloured", [] { D3DIcon_DrawInColour(IconId(ICON_TIME), -5, -5, ICON_LEFT | ICON_TOP, ICON_COLOUR_RED); },
       {95, 95, 102, 100}},
      {"rectangle", [] { D3DIcon_FillRect(0, 0, 20, 10, ICON_CENTRE | ICON_BOTTOM, ICON_COLOUR_WHITE); },
       {90, 90, 109, 99}},
  };
  for (const auto& c : cases) {
    DrawFrame(c.draw);
    EXPECT_EQ(LitBox(), c.box) << c.name;
  }
  DrawFrame([] { D3DIcon_DrawInColour(IconId(ICON_TIME), 0, 0, ICON_LEFT | ICON_TOP, ICON_COLOUR_RED); });
  // ScreenPixel returns RGB without alpha. The white texture drawn in the red list comes out pure
  // red, so the list colour multiplies the texture.
  EXPECT_EQ(ScreenPixel(100, 100), 0xFF0000u);
  // A section from column 5 that is 4 wide would run past the icon's 8 columns, so it is fatal.
  EXPECT_FATAL(Icon_DrawSection(IconId(ICON_TIME), 0, 0, 5, 0, 4, 1, ICON_LEFT | ICON_TOP),
               "Icon_DrawSection\\(\\): section out of range");
}

// The width of a text is the sum of its characters' table bytes: "ABC" is 1 + 2 + 3 = 6. Code 200
// adds 1 in fnt12 but 0 in fnt16, which has only 100 frames. 'c' (99) is 5, and 'd' (100) is past
// fnt16 and adds nothing. The font height is the cell's height, 3.
TEST_F(IconTest, TextIsAsWideAsItsCharactersAndPlacedByTheAnchor) {
  StartDevice();
  // fnt12: 256 frames; fnt16: only 100 frames (and widths).
  std::vector<PakWriteItem> items = FontItems("fonts\\fnt12", 256, 256);
  for (const PakWriteItem& i : FontItems("fonts\\fnt16", 100, 100)) items.push_back(i);
  OpenTestPak(items);
  GfxMgr_Init();
  GfxMgr_CreateStart();
  ProcessIconFile(ICON_FNT12);
  ProcessIconFile(ICON_FNT16);
  GfxMgr_CreateEnd();
  // 'A' (65) is 1 wide, 'B' 2, 'C' 3; code 200 is 1 in fnt12 and past fnt16.
  const std::string high = "A\xC8";
  const struct {
    int font;
    std::string text;
    int width;
  } widths[] = {
      {ICON_FNT12, "ABC", 6}, {ICON_FNT12, "", 0}, {ICON_FNT12, high, 2}, {ICON_FNT16, high, 1}, {ICON_FNT16, "c", 5}, {ICON_FNT16, "d", 0},
  };
  for (const auto& w : widths) EXPECT_EQ(D3DIcon_GetTextWidth(w.font, w.text.c_str()), w.width) << w.text;
  EXPECT_EQ(D3DIcon_GetFontHeight(ICON_FNT16), 3);

  // Each character is its frame, whole, at the pen; the pen moves by the
  // width: "CC" right-aligned at 200 spans 194-197 (the second cell's 4
  // pixels from 197).
  D3DIcon_SetOrigin(0, 0, ICON_LEFT | ICON_TOP);
  DrawFrame([] { D3DIcon_DrawText(ICON_FNT12, 200, 50, ICON_RIGHT | ICON_TOP, ICON_COLOUR_WHITE, "%s", "CC"); });
  EXPECT_EQ(LitBox(), (std::vector<int>{194, 50, 200, 52}));
  DrawFrame([] { D3DIcon_DrawText(ICON_FNT12, 100, 100, ICON_CENTRE | ICON_MIDDLE, ICON_COLOUR_YELLOW, "%d", 1); });
  // '1' (49) is 5 wide: 98-101 from the left, the cell 4 wide; 3 high round 100.
  EXPECT_EQ(LitBox(), (std::vector<int>{98, 99, 101, 101}));
  EXPECT_EQ(ScreenPixel(98, 99), 0xFFFF00u);  // in the colour list

  // A code past the font's frames: no quad and no width.
  const uint32_t before = Draws();
  // Both characters are past fnt16's frames, so no draw call is made and no pixel is lit.
  DrawFrame([] { D3DIcon_DrawText(ICON_FNT16, 10, 10, ICON_LEFT | ICON_TOP, ICON_COLOUR_WHITE, "\xC8\xC8"); });
  EXPECT_EQ(Draws(), before);
  EXPECT_EQ(LitBox(), (std::vector<int>{0, 0, -1, -1}));
  // The skipped character adds no width, so 'A' starts at the pen, x 10. Its 4 x 3 cell covers
  // 10-13 by 10-12.
  DrawFrame([] { D3DIcon_DrawText(ICON_FNT16, 10, 10, ICON_LEFT | ICON_TOP, ICON_COLOUR_WHITE, "\xC8" "A"); });
  EXPECT_EQ(LitBox(), (std::vector<int>{10, 10, 13, 12}));

  // The text is cut at 511 characters.
  const std::string longText(600, 'A');
  // Each 'A' costs one draw call, so 511 draws for 600 characters shows both one quad per
  // character and the cut at 511.
  const uint32_t start = Draws();
  DrawFrame([&] { D3DIcon_DrawText(ICON_FNT12, 0, 0, ICON_LEFT | ICON_TOP, ICON_COLOUR_WHITE, "%s", longText.c_str()); });
  EXPECT_EQ(Draws() - start, 511u);
}

// Frame 0 is the left end, frame 1 the middle piece and frame 2 the right end, each 4 pixels wide.
// A length of 18 comes out as four pieces, 16 pixels from x 10 to 25. The red pixel is at 10, the
// two green middles cover 14-21, and blue starts at 22.
TEST_F(IconTest, BarsAreEndsWithMiddlesBetween) {
  StartDevice();
  // Three 4 x 2 frames: red, green, blue.
  const uint32_t colours[3] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu};
  OpenTestPak({{IconPakName("pannels\\panel1"),
                IconFileBytes(4, 2, 3, [&](int f, int, int) { return colours[f]; })}});
  GfxMgr_Init();
  GfxMgr_CreateStart();
  ProcessIconFile(ICON_PANEL1);
  GfxMgr_CreateEnd();
  D3DIcon_SetOrigin(10, 10, ICON_LEFT | ICON_TOP);
  DrawFrame([] { Icon_DrawBar(ICON_PANEL1, 0, 0, 18); });  // four pieces
  EXPECT_EQ(LitBox(), (std::vector<int>{10, 10, 25, 11}));
  EXPECT_EQ(ScreenPixel(10, 10), 0xFF0000u);
  EXPECT_EQ(ScreenPixel(14, 10), 0x00FF00u);
  EXPECT_EQ(ScreenPixel(21, 11), 0x00FF00u);
  EXPECT_EQ(ScreenPixel(22, 10), 0x0000FFu);
}

// Damaged files stop the program naming what is wrong.
TEST_F(IconTest, BadFilesAndIdsAreFatal) {
  // Files one byte too long, one byte too short, 10 zero bytes, or 0 pixels wide each fail the
  // size check. A font whose width table is one byte short of its frames fails with its own
  // message. A failed file does not stop ICON_TIME from loading in the same create pass.
  std::vector<uint8_t> longer = IconFileBytes(3, 2, 2, White);
  longer.push_back(0);
  std::vector<uint8_t> shorter = IconFileBytes(3, 2, 2, White);
  shorter.pop_back();
  std::vector<PakWriteItem> items = {{IconPakName("pannels\\time"), IconFileBytes(8, 6, 1, White)},
                                     {IconPakName("pannels\\gn2000"), longer},
                                     {IconPakName("pannels\\igscan"), shorter},
                                     {IconPakName("pannels\\redc"), std::vector<uint8_t>(10, 0)},
                                     {IconPakName("pannels\\yellowc"), IconFileBytes(0, 2, 1, White)}};
  for (const PakWriteItem& i : FontItems("fonts\\fnt24", 256, 255)) items.push_back(i);
  OpenTestPak(items);
  GfxMgr_Init();
  GfxMgr_CreateStart();
  for (int file : {ICON_GN2000, ICON_IGSCAN, ICON_REDC, ICON_YELLOWC})
    EXPECT_FATAL(ProcessIconFile(file), "Error: ProcessIconFile\\(\\): file format wrong - incorrect file size");
  EXPECT_FATAL(ProcessIconFile(ICON_FNT24),
               "zvdata\\\\d3d\\\\icons\\\\fonts\\\\fnt24\\.wid' has 255 widths for the 256 frames");
  ProcessIconFile(ICON_TIME);
  GfxMgr_CreateEnd();
  // The id carries the file in its upper 16 bits and the frame in the lower 16, so 0x30001 is
  // frame 1 of file 3. ICON_MOUSE was never loaded and has 0 frames, and file 15 names no icon
  // file.
  EXPECT_FATAL(D3DIcon_Draw(IconId(ICON_TIME, 1), 0, 0, ICON_LEFT | ICON_TOP),
               "icon id 0x30001: frame 1 is past the 1 frames of 'zvdata\\\\d3d\\\\icons\\\\pannels\\\\time\\.gfx'");
  EXPECT_FATAL(D3DIcon_Draw(IconId(ICON_MOUSE), 0, 0, ICON_LEFT | ICON_TOP), "icon id 0x0: frame 0 is past the 0");
  EXPECT_FATAL(D3DIcon_Draw(IconId(15), 0, 0, ICON_LEFT | ICON_TOP), "icon id 0xF0000 names no icon file");
}

// The data set's fifteen files load into the eight pages.
TEST_F(IconTest, TheBuiltDataSetLoads) {
  // Runs only with a built CD pak. The data must fill between 1 and GFXMGR_MAX_TEXTURES pages,
  // each with a texture. Every file must have frames, characters 33 to 126 must have widths, and
  // each font must be taller than the last. D3DIcon_FreeAll must leave no pages behind.
  if (!HaveBuiltCdPak()) GTEST_SKIP() << "no built data set";
  LoadBuiltIcons();
  EXPECT_GE(GfxMgr_PageCount(), 1);
  EXPECT_LE(GfxMgr_PageCount(), GFXMGR_MAX_TEXTURES);
  for (int page = 0; page < GfxMgr_PageCount(); ++page) EXPECT_GE(GfxMgr_PageTexture(page), 0) << page;
  const struct {
    int file, frames;
  } frames[] = {{ICON_REPBAR, 20}, {ICON_PN256X44, 3}, {ICON_PANEL1, 3}, {ICON_FNT12, 256},
                {ICON_FNT16, 256}, {ICON_FNT24, 256}};
  for (const auto& f : frames) EXPECT_EQ(D3DIcon_GetFrameCount(IconId(f.file)), f.frames) << f.file;
  for (int file = 0; file < ICON_FILES; ++file) EXPECT_GT(D3DIcon_GetFrameCount(IconId(file)), 0) << file;
  EXPECT_EQ(D3DIcon_GetWidth(IconId(ICON_REPBAR)), 42);
  EXPECT_EQ(D3DIcon_GetHeight(IconId(ICON_REPBAR)), 52);
  // Printable characters have widths; the fonts grow.
  for (int font : {ICON_FNT12, ICON_FNT16, ICON_FNT24}) {
    for (int c = 33; c < 127; ++c) {
      const char text[2] = {static_cast<char>(c), 0};
      EXPECT_GT(D3DIcon_GetTextWidth(font, text), 0) << font << " " << c;
    }
  }
  EXPECT_LT(D3DIcon_GetFontHeight(ICON_FNT12), D3DIcon_GetFontHeight(ICON_FNT16));
  EXPECT_LT(D3DIcon_GetFontHeight(ICON_FNT16), D3DIcon_GetFontHeight(ICON_FNT24));
  // Something visible when drawn.
  D3DIcon_SetOrigin(0, 0, ICON_LEFT | ICON_TOP);
  DrawFrame([] {
    D3DIcon_Draw(IconId(ICON_GN2000), 10, 10, ICON_LEFT | ICON_TOP);
    D3DIcon_DrawText(ICON_FNT16, 10, 100, ICON_LEFT | ICON_TOP, ICON_COLOUR_WHITE, "Gafferon %d", 2000);
  });
  EXPECT_NE(LitBox()[2], -1);
  D3DIcon_FreeAll();
  EXPECT_EQ(GfxMgr_PageCount(), 0);
}

}  // namespace
