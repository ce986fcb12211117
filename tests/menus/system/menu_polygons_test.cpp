#include "menus/system/menu_polygons.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/mem_win.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "support/engine_fixture.h"
#include "support/menu_screen.h"

namespace {

std::vector<ScreenVertex> Poly(std::initializer_list<std::pair<int, int>> points) {
  std::vector<ScreenVertex> p;
  for (auto [x, y] : points) p.push_back({x, y, 0.0f, 0.0f});
  return p;
}

class MenuPolygonsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    InitMemory(9500);
    menutest::OpenMenuScreen(1);
  }
  static uint32_t Pixel(int x, int y) {
    const int bpp = MenuBytesPerPixel();
    const uint8_t* p = MenuBufferPixels() + (y * 640 + x) * bpp;
    uint32_t v = 0;
    for (int i = 0; i < bpp; ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
    return v;
  }
  // The pixels of the area around the square 100..115 that are not the
  // ground's, inside the square and outside it.
  static void CountChanged(uint32_t ground, int* inside, int* outside) {
    *inside = *outside = 0;
    for (int y = 90; y < 126; ++y)
      for (int x = 90; x < 126; ++x) {
        if (Pixel(x, y) == ground) continue;
        if (x >= 100 && x < 116 && y >= 100 && y < 116)
          ++*inside;
        else
          ++*outside;
      }
  }
};

// A square at 100..115 given with stray sixteenths, in both windings.
std::vector<ScreenVertex> Square(int winding) {
  return winding == 0 ? Poly({{1605, 1603}, {1861, 1600}, {1870, 1856}, {1600, 1859}})
                      : Poly({{1605, 1603}, {1600, 1859}, {1870, 1856}, {1861, 1600}});
}

// The solid filler draws through the menu layer's boxes in the fill colour,
// with the corners taken to whole pixels in the caller's array.
TEST_F(MenuPolygonsTest, SolidFillDrawsTheWalkedRowsInTheFillColour) {
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0xFFFF);
  const uint32_t white = MenuPixelFromRGB565(0xFFFF);
  const uint32_t ground = Pixel(0, 0);
  ASSERT_NE(ground, white);
  // The other winding drawn first, where the first will be.
  for (int winding = 1; winding >= 0; --winding) {
    std::vector<ScreenVertex> quad = Square(winding);
    FillPolygonSolid(quad.data(), 4);
    for (const ScreenVertex& v : quad) EXPECT_EQ((v.x | v.y) & 15, 0);
    int white_inside = 0, white_outside = 0;
    for (int y = 90; y < 126; ++y)
      for (int x = 90; x < 126; ++x) {
        if (Pixel(x, y) != white) continue;
        if (x >= 100 && x < 116 && y >= 100 && y < 116) ++white_inside;
        else ++white_outside;
      }
    EXPECT_EQ(white_inside, winding == 0 ? 256 : 0) << winding;
    EXPECT_EQ(white_outside, 0) << winding;
  }
}

// The shaded filler lays the fill colour over the same rows at the opacity:
// neither the ground nor the colour, and nothing at opacity 0.
TEST_F(MenuPolygonsTest, ShadedFillShadesTheWalkedRowsAtTheOpacity) {
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0xFFFF);
  const uint32_t white = MenuPixelFromRGB565(0xFFFF);
  const uint32_t ground = Pixel(0, 0);
  struct Case {
    int winding, percent;
    int inside;  // pixels of the square shaded
  };
  const Case cases[] = {{1, 50, 0}, {0, 0, 0}, {0, 50, 256}};
  for (const Case& c : cases) {
    std::vector<ScreenVertex> quad = Square(c.winding);
    FillPolygonShaded(quad.data(), 4, c.percent);
    for (const ScreenVertex& v : quad) EXPECT_EQ((v.x | v.y) & 15, 0);
    int inside = 0, outside = 0;
    CountChanged(ground, &inside, &outside);
    EXPECT_EQ(inside, c.inside) << c.winding << " at " << c.percent;
    EXPECT_EQ(outside, 0) << c.winding << " at " << c.percent;
  }
  EXPECT_NE(Pixel(100, 100), white);
  EXPECT_EQ(Pixel(115, 115), Pixel(100, 100));
}

}  // namespace
