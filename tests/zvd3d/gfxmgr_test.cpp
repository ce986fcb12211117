#include "zvd3d/gfxmgr.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/debug.h"
#include "engine/dxd3dtex.h"
#include "icon_fixture.h"

namespace {

// An icon's pixels, all of one value.
std::vector<uint8_t> Solid(int width, int height, uint8_t value) {
  return std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, value);
}

int Create(int width, int height, uint8_t value) {
  const std::vector<uint8_t> pixels = Solid(width, height, value);
  return GfxMgr_Create(pixels.data(), width, height, GFXMGR_FORMAT_RGBA32);
}

struct Placed {
  int page, x, y;
  bool operator==(const Placed&) const = default;
};

Placed Where(int icon) {
  const GfxMgrIcon* i = GfxMgr_GetIcon(icon);
  return i ? Placed{i->page, i->x, i->y} : Placed{-1, -1, -1};
}

std::ostream& operator<<(std::ostream& out, const Placed& p) {
  return out << "page " << p.page << " at " << p.x << ", " << p.y;
}

TEST_F(IconTest, IconsGoOnShelvesOfTheBestPage) {
  struct Icon {
    int width, height;
    Placed want;
  };
  const struct {
    const char* name;
    std::vector<Icon> icons;
    int pages;
  } cases[] = {
      {"a 256 x 256 icon fills a page alone", {{256, 256, {0, 0, 0}}, {1, 1, {1, 0, 0}}}, 2},
      {"a 60-wide icon past 200 used across starts a new shelf", {{200, 20, {0, 0, 0}}, {60, 10, {0, 0, 20}}}, 1},
      {"side by side while the shelf has room", {{100, 20, {0, 0, 0}}, {156, 30, {0, 100, 0}}, {1, 5, {0, 0, 30}}}, 1},
      // Page 0 is full across with a 100 shelf, page 1 with a 200 one: a
      // 100-high icon only fits below page 0's shelf; then a 20-high one fits
      // on page 0's new shelf (current shelf beats a new one on page 1).
      {"current shelf beats new shelf; only pages it fits on",
       {{256, 100, {0, 0, 0}}, {256, 200, {1, 0, 0}}, {10, 100, {0, 0, 100}}, {10, 20, {0, 10, 100}}},
       2},
      // Two pages where the icon fits on the current shelf: the closer
      // shelf height wins.
      {"the closer shelf height wins",
       {{250, 220, {0, 0, 0}}, {250, 40, {1, 0, 0}}, {6, 40, {1, 250, 0}}, {6, 190, {0, 250, 0}}},
       2},
      {"a page too full below is passed over", {{256, 250, {0, 0, 0}}, {10, 10, {1, 0, 0}}}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GfxMgr_Init();
    GfxMgr_CreateStart();
    uint8_t value = 1;
    for (const Icon& icon : c.icons) EXPECT_EQ(Where(Create(icon.width, icon.height, value++)), icon.want);
    EXPECT_EQ(GfxMgr_PageCount(), c.pages);
  }
}

TEST_F(IconTest, IdenticalIconsShareOnePlace) {
  GfxMgr_Init();
  GfxMgr_CreateStart();
  const int a = Create(10, 10, 7);
  const int b = Create(10, 10, 7);
  const int c = Create(10, 10, 8);  // other pixels
  const int d = Create(10, 5, 7);   // other size
  EXPECT_NE(a, b);
  EXPECT_EQ(Where(a), Where(b));
  EXPECT_EQ(Where(c), (Placed{0, 10, 0}));
  EXPECT_EQ(Where(d), (Placed{0, 20, 0}));
  EXPECT_EQ(GfxMgr_IconCount(), 4);
}

TEST_F(IconTest, LimitsOfThePagesStopTheProgram) {
  GfxMgr_Init();
  GfxMgr_CreateStart();
  EXPECT_FATAL(Create(257, 1, 1), "GfxMgr_Create\\(\\): icon too large for texture size");
  EXPECT_FATAL(Create(1, 257, 1), "GfxMgr_Create\\(\\): icon too large for texture size");
  for (int i = 0; i < GFXMGR_MAX_TEXTURES; ++i) Create(256, 256, static_cast<uint8_t>(i + 1));
  EXPECT_EQ(GfxMgr_PageCount(), 8);
  EXPECT_EQ(Where(Create(256, 256, 3)).page, 2);  // the same as an earlier one: no new page
  EXPECT_FATAL(Create(1, 1, 99), "CreateNewTexture\\(\\): too many textures - increase MAX_TEXTURES");
  EXPECT_FATAL(GfxMgr_CreateStart(), "GfxMgr_CreateStart\\(\\): icons already created - can't do it again");
  EXPECT_FATAL(GfxMgr_DrawTiled(0, 0, 0, 10, 10), "GfxMgr_DrawTiled\\(\\): not done yet...");
  EXPECT_FATAL(InitTextureFudge(3), "InitTextureFudge\\(\\): invalid fudge type");
  GfxMgr_CreateEnd();
  // The pages are textures now; nothing more can be placed on them.
  EXPECT_FATAL(Create(1, 1, 1), "GfxMgr_Create\\(\\): the icon textures are already made");
}

TEST_F(IconTest, PagesBecomeTexturesAtTheEnd) {
  StartDevice();
  GfxMgr_Init();
  GfxMgr_CreateStart();
  Create(256, 256, 1);
  Create(8, 8, 2);
  EXPECT_EQ(GfxMgr_PageTexture(0), -1);
  GfxMgr_CreateEnd();
  ASSERT_EQ(GfxMgr_PageCount(), 2);
  for (int page = 0; page < 2; ++page) {
    const int texture = GfxMgr_PageTexture(page);
    ASSERT_GE(texture, 0);
    EXPECT_EQ(D3DTexGetTextureFormat(D3DTexReadTextureFormat(texture))->alpha.bits, 8u) << page;
  }
  GfxMgr_FreeAll();
  EXPECT_EQ(GfxMgr_PageCount(), 0);
  EXPECT_EQ(GfxMgr_IconCount(), 0);
}

// The texel fudge: drawing the four-quadrant pattern 1:1 reproduces it
// exactly with at least one method, and Init picks the first such.
TEST_F(IconTest, FudgeMeasurementFindsAnExactMethod) {
  for (int type : {1, 3}) {
    SCOPED_TRACE(type == 1 ? "16-bit screen" : "32-bit screen");
    ResetEngine();
    InitMemory(9500);
    StartDevice(type);
    // Point sampling may forgive a half-texel slip; bilinear filtering,
    // as the match's scene sets it, does not.
    D3DSetTextureStageState(0, PLAT_TSS_MAGFILTER, PLAT_TFG_LINEAR);
    D3DSetTextureStageState(0, PLAT_TSS_MINFILTER, PLAT_TFN_LINEAR);
    int errors[3];
    for (int m = 0; m < 3; ++m) errors[m] = GfxMgr_MeasureFudge(m);
    int best = 0;
    for (int m = 1; m < 3; ++m)
      if (errors[m] < errors[best]) best = m;
    EXPECT_EQ(errors[best], 0) << errors[0] << " " << errors[1] << " " << errors[2];
    EXPECT_GT(std::max({errors[0], errors[1], errors[2]}), 0);  // a misplaced pattern is seen
    SetDebugLevel(DEBUG_GRAPHICS, 80);
    testing::internal::CaptureStdout();
    GfxMgr_Init();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(GfxMgr_FudgeMethod(), best);
    for (int m = 0; m < 3; ++m)
      EXPECT_NE(log.find("GfxMgr_Init(): texture fudge method " + std::to_string(m) + ": err " +
                         std::to_string(errors[m]) + "\n"),
                std::string::npos)
          << log;
    EXPECT_NE(log.find("GfxMgr_Init(): best fudge method was " + std::to_string(best) + "\n"), std::string::npos);
  }
}

TEST_F(IconTest, WithoutADeviceInitKeepsMethodZero) {
  InitTextureFudge(2);
  GfxMgr_Init();
  EXPECT_EQ(GfxMgr_FudgeMethod(), 0);
}

// An icon lands on the screen texel for pixel, modulated by the colour.
TEST_F(IconTest, IconsDrawOneToOneInTheirColour) {
  StartDevice();
  GfxMgr_Init();
  GfxMgr_CreateStart();
  Create(40, 40, 0xFF);  // something else on the page first
  std::vector<uint8_t> pixels;
  const uint32_t colours[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0x00FFFFFFu};  // the last clear
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) {
      const uint32_t c = colours[y * 2 + x];
      pixels.insert(pixels.end(), {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                                   static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 24)});
    }
  const int icon = GfxMgr_Create(pixels.data(), 2, 2, GFXMGR_FORMAT_RGBA32);
  GfxMgr_CreateEnd();
  DrawFrame([&] { GfxMgr_DrawIcon(icon, 100, 50, 0xFFFFFFFFu); });
  EXPECT_EQ(ScreenPixel(100, 50), 0xFF0000u);
  EXPECT_EQ(ScreenPixel(101, 50), 0x00FF00u);
  EXPECT_EQ(ScreenPixel(100, 51), 0x0000FFu);
  EXPECT_EQ(ScreenPixel(101, 51), 0u);  // clear: the black background shows
  EXPECT_EQ(LitBox(), (std::vector<int>{100, 50, 101, 51}));
  // Modulated: red at half alpha over black.
  DrawFrame([&] { GfxMgr_DrawIcon(icon, 10, 10, 0x80FF0000u); });
  EXPECT_EQ(ScreenPixel(10, 10) & 0xFFFF, 0u);
  EXPECT_NEAR(static_cast<int>(ScreenPixel(10, 10) >> 16), 128, 2);
  EXPECT_EQ(ScreenPixel(11, 10), 0u);  // green times red
  // A part and a filled rectangle.
  DrawFrame([&] {
    GfxMgr_DrawIconPart(icon, 200, 200, 1, 0, 1, 2, 0xFFFFFFFFu);
    GfxMgr_FillRect(300, 100, 5, 3, 0xFF102030u);
  });
  EXPECT_EQ(ScreenPixel(200, 200), 0x00FF00u);
  EXPECT_EQ(ScreenPixel(300, 100), 0x102030u);
  EXPECT_EQ(ScreenPixel(304, 102), 0x102030u);
  EXPECT_EQ(ScreenPixel(305, 102), 0u);
  EXPECT_EQ(ScreenPixel(304, 103), 0u);
  EXPECT_FATAL(GfxMgr_DrawIconPart(icon, 0, 0, 1, 1, 2, 1, 0xFFFFFFFFu), "part out of range");
  EXPECT_FATAL(GfxMgr_DrawIcon(99, 0, 0, 0xFFFFFFFFu), "icon out of range");
}

// The quad leaves the device's states as it found them.
TEST_F(IconTest, DrawingPutsTheStatesBack) {
  StartDevice();
  GfxMgr_Init();
  GfxMgr_CreateStart();
  const int icon = Create(4, 4, 0xFF);
  GfxMgr_CreateEnd();
  D3DSetRenderState(PLAT_RS_ZENABLE, 1);
  D3DSetRenderState(PLAT_RS_CULLMODE, PLAT_CULL_CW);
  D3DSetRenderState(PLAT_RS_ALPHABLENDENABLE, 0);
  const uint32_t alphaOp = D3DGetTextureStageState(0, PLAT_TSS_ALPHAOP);
  DrawFrame([&] {
    GfxMgr_DrawIcon(icon, 0, 0, 0xFFFFFFFFu);
    GfxMgr_FillRect(10, 10, 4, 4, 0xFFFFFFFFu);
  });
  EXPECT_EQ(D3DGetRenderState(PLAT_RS_ZENABLE), 1u);
  EXPECT_EQ(D3DGetRenderState(PLAT_RS_CULLMODE), PLAT_CULL_CW);
  EXPECT_EQ(D3DGetRenderState(PLAT_RS_ALPHABLENDENABLE), 0u);
  EXPECT_EQ(D3DGetTextureStageState(0, PLAT_TSS_ALPHAOP), alphaOp);
}

}  // namespace
