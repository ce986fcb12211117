// The rasteriser on tiny targets: exact pixels for coverage, z, stencil,
// blending, fog, shading, filtering, mip choice and clipping.
#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "platform/d3draster.h"
#include "platform/d3dstate.h"
#include "support/engine_fixture.h"
#include "support/pixel_formats.h"

namespace {

// A 32-bit texel layout with alpha in the top byte, then red, green and blue. Texture() and Fill()
// write each texel as a raw 32-bit word, so an ARGB constant such as 0xFF808080 lands directly on
// these masks.
const PlatPixelFormat kTex8888{PLAT_PF_RGB | PLAT_PF_ALPHAPIXELS, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000, 0};
// With four bits per channel, each nibble is widened by repeating it. TextureFormatsDecode expects
// texel 0xF84C (alpha F, red 8, green 4, blue C) to draw as 0x8844CC.
const PlatPixelFormat kTex4444{PLAT_PF_RGB | PLAT_PF_ALPHAPIXELS, 16, 0x0F00, 0x00F0, 0x000F, 0xF000, 0};

using TL = PlatVertexScreen;
using TLT = PlatVertexScreenTextured;
using LV = PlatVertexColoured;
using NT = PlatVertexTextured;
// Pre-transformed vertices carry a screen position, a reciprocal w and a diffuse colour, which
// matches the TL layout. DrawsRefuseWhatCannotBeDrawn shows that adding the specular flag to these
// vertices is refused as an invalid vertex type.
constexpr uint32_t kTL = PLAT_FVF_XYZRHW | PLAT_FVF_DIFFUSE;
constexpr uint32_t kTLT = PLAT_FVF_XYZRHW | PLAT_FVF_DIFFUSE | PLAT_FVF_TEX1;
// Untransformed vertices with a normal go through the device's projection and, unless
// PLAT_RS_LIGHTING is cleared, through lighting. kNT carries no colour of its own.
constexpr uint32_t kLV = PLAT_FVF_XYZ | PLAT_FVF_NORMAL | PLAT_FVF_DIFFUSE;
constexpr uint32_t kNT = PLAT_FVF_XYZ | PLAT_FVF_NORMAL | PLAT_FVF_TEX1;

// Left-handed perspective: 90 degrees, near 1, far 100.
void Perspective(float* m) {
  // Clears all 16 floats (64 bytes), so the caller must pass a 16-float array. Only the entries
  // set below are non-zero.
  std::memset(m, 0, 64);
  // q is far/(far-near). With m[14] = -q, a point at depth 1 gives z' = q - q = 0, and one at
  // depth 100 gives z' = 100q - q = 100 = w, which is 1 after the divide.
  float q = 100.0f / 99.0f;
  m[0] = 1;
  m[5] = 1;
  m[10] = q;
  // Copies eye depth into w, so the divide by w gives the perspective shrink and the depth mapping
  // above.
  m[11] = 1;
  m[14] = -q;
}

// Builds a device by hand on small off-screen targets and reads back raw pixels, so each test
// checks exact bytes rather than looks. SetUp creates the display that every Surface() call needs.
// Make() must run before any draw.
class RasterTest : public EngineTest {
 protected:
  PlatDisplay* dd = nullptr;
  // Value-initialised here and again by each Make(). RasterFree in TearDown releases whatever the
  // rasteriser attached to it.
  PlatDevice3D dev;
  PlatSurface* target = nullptr;
  PlatSurface* zbuf = nullptr;
  // Size of the current target, set by Make() and used by the tests' pixel loops.
  uint32_t w = 0, h = 0;

  void SetUp() override {
    EngineTest::SetUp();
    // The display must exist and be initialised before Surface() calls PlatCreateSurface on it.
    ASSERT_EQ(PlatCreateDisplay(&dd), PLAT_OK);
    ASSERT_EQ(PlatDisplayInitialize(dd, nullptr), PLAT_OK);
  }
  void TearDown() override {
    // Frees the rasteriser's hold on dev before the base fixture's teardown runs.
    RasterFree(dev);
    EngineTest::TearDown();
  }

  // mips is passed straight through as the descriptor's mip count, so 0 leaves it unset. On
  // failure the EXPECT records it and the null pointer is returned.
  PlatSurface* Surface(uint32_t caps, uint32_t sw, uint32_t sh, const PlatPixelFormat& f, uint32_t mips = 0) {
    PlatSurfaceDesc d{};
    d.caps = caps;
    d.width = sw;
    d.height = sh;
    d.hasFormat = true;
    d.format = f;
    d.mipMapCount = mips;
    PlatSurface* s = nullptr;
    EXPECT_EQ(PlatCreateSurface(dd, d, &s), PLAT_OK);
    return s;
  }

  // A device by hand on the test's surfaces, holding a new device's states.
  void Make(uint32_t tw, uint32_t th, const PlatPixelFormat& f, const PlatPixelFormat* zf = nullptr) {
    // Frees the previous device first, so calling Make() several times in one test does not leave
    // the earlier device's raster state behind.
    RasterFree(dev);
    dev = PlatDevice3D{};
    zbuf = nullptr;
    w = tw;
    h = th;
    target = Surface(PLAT_SCAPS_3DDEVICE | PLAT_SCAPS_OFFSCREENPLAIN, tw, th, f);
    if (zf) {
      zbuf = Surface(PLAT_SCAPS_ZBUFFER, tw, th, *zf);
      // The z-buffer is attached to the target as well as stored in dev.zbuffer.
      ASSERT_EQ(PlatSurfaceAddAttached(target, zbuf), PLAT_OK);
    }
    dev.target = target;
    dev.zbuffer = zbuf;
    // Loads the initial render and stage states, telling the state code whether a z-buffer exists.
    // Tests then change single entries on top of these defaults.
    Plat3DInitialStates(dev, zf != nullptr);
    dev.viewport = {0, 0, tw, th, 0.0f, 1.0f};
    // Starts the target at black, which the tests rely on when they expect 0 for undrawn pixels.
    ASSERT_EQ(RasterClear(dev, 0, nullptr, PLAT_CLEAR_TARGET, 0, 1.0f, 0), PLAT_OK);
    if (zf) {
      // Stencil is cleared only when the depth format has stencil bits. On kZ16 a stencil clear is
      // rejected with PLATERR_INVALIDPARAMS, as DrawsRefuseWhatCannotBeDrawn checks.
      uint32_t flags = PLAT_CLEAR_ZBUFFER | ((zf->flags & PLAT_PF_STENCILBUFFER) ? uint32_t{PLAT_CLEAR_STENCIL} : 0u);
      ASSERT_EQ(RasterClear(dev, 0, nullptr, flags, 0, 1.0f, 0), PLAT_OK);
    }
  }

  static uint32_t Read(PlatSurface* s, uint32_t x, uint32_t y) {
    PlatSurfaceView v;
    EXPECT_TRUE(PlatSurfaceGetView(s, &v));
    // Formats of 16 bits or fewer read two bytes and all others four. The bytes are copied into a
    // zeroed word, so a 16-bit pixel comes back with its upper half clear.
    uint32_t bytes = v.format.bitCount <= 16 ? 2 : 4;
    uint32_t p = 0;
    std::memcpy(&p, v.pixels + y * static_cast<uint32_t>(v.pitch) + x * bytes, bytes);
    return p;
  }
  uint32_t Px(uint32_t x, uint32_t y) const { return Read(target, x, y); }
  // The top byte of a 32-bit depth word. Callers use it only with kZ24S8, whose low 24 bits hold
  // depth (StencilOperationsAndMasks checks them separately).
  uint32_t Stencil(uint32_t x, uint32_t y) const { return Read(zbuf, x, y) >> 24; }

  // Copies pitch times height bytes, row padding included, so two targets can be compared byte for
  // byte.
  std::vector<uint8_t> Bytes() const {
    PlatSurfaceView v;
    EXPECT_TRUE(PlatSurfaceGetView(target, &v));
    return std::vector<uint8_t>(v.pixels, v.pixels + static_cast<size_t>(v.pitch) * v.height);
  }

  // A pre-transformed rectangle of one colour (two triangles, clockwise).
  PlatResult Rect(float x0, float y0, float x1, float y1, float z, uint32_t c) {
    // In strip order the corners form triangles (x0,y0)(x1,y0)(x0,y1) and (x1,y0)(x0,y1)(x1,y1),
    // sharing the diagonal. An rhw of 1 leaves the colour and depth unweighted.
    TL v[4] = {{x0, y0, z, 1, c}, {x1, y0, z, 1, c}, {x0, y1, z, 1, c}, {x1, y1, z, 1, c}};
    return RasterDraw(dev, PLAT_PT_TRIANGLESTRIP, kTL, v, 4, nullptr, 0);
  }

  PlatSurface* Texture(uint32_t tw, uint32_t th, const std::vector<uint32_t>& argb, uint32_t mips = 0) {
    // The mipmap and complex caps are added only when levels are requested. Fill() writes only the
    // top level, so callers fill the smaller levels themselves.
    PlatSurface* t = Surface(PLAT_SCAPS_TEXTURE | (mips ? uint32_t{PLAT_SCAPS_MIPMAP} | uint32_t{PLAT_SCAPS_COMPLEX} : 0u), tw, th,
                             kTex8888, mips);
    Fill(t, argb);
    return t;
  }
  static void Fill(PlatSurface* t, const std::vector<uint32_t>& argb) {
    void* p;
    int32_t pitch;
    ASSERT_EQ(PlatSurfaceLock(t, &p, &pitch), PLAT_OK);
    uint32_t tw, th;
    PlatSurfaceSize(t, &tw, &th);
    for (uint32_t y = 0; y < th; ++y)
      for (uint32_t x = 0; x < tw; ++x) {
        // A one-element vector fills every texel with that colour. Otherwise the vector must hold
        // tw*th colours in row order.
        uint32_t c = argb.size() == 1 ? argb[0] : argb[y * tw + x];
        // Writes four bytes per texel, so Fill() suits only 32-bit texel formats such as kTex8888.
        std::memcpy(static_cast<uint8_t*>(p) + y * static_cast<uint32_t>(pitch) + x * 4, &c, 4);
      }
    ASSERT_EQ(PlatSurfaceUnlock(t), PLAT_OK);
  }
};

// Additive ONE/ONE blending adds 0x10 to blue each time a pixel is drawn. A pixel covered by two
// triangles of the fan would read 0x20, so only 0 and 0x10 are allowed.
TEST_F(RasterTest, SharedEdgesAreDrawnExactlyOnce) {
  Make(16, 16, k888);
  dev.renderState[PLAT_RS_ALPHABLENDENABLE] = 1;
  dev.renderState[PLAT_RS_SRCBLEND] = PLAT_BLEND_ONE;
  dev.renderState[PLAT_RS_DESTBLEND] = PLAT_BLEND_ONE;
  dev.renderState[PLAT_RS_CULLMODE] = PLAT_CULL_NONE;
  const uint32_t c = 0xFF000010;
  // A fan round an off-grid centre, with rim points on and off the grid.
  std::vector<TL> fan = {{7.3f, 8.6f, 0, 1, c}};
  // The last rim point repeats the first and closes the fan. Points such as (8, 0.5) and (0.25,
  // 15.75) put edges off the pixel grid.
  const float rim[][2] = {{1, 1}, {8, 0.5f}, {15, 1}, {15.5f, 8}, {15, 15}, {8, 15}, {0.25f, 15.75f}, {1, 8.5f}, {1, 1}};
  for (auto& r : rim) fan.push_back({r[0], r[1], 0, 1, c});
  ASSERT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLEFAN, kTL, fan.data(), static_cast<uint32_t>(fan.size()), nullptr, 0),
            PLAT_OK);
  int covered = 0;
  for (uint32_t y = 0; y < h; ++y)
    for (uint32_t x = 0; x < w; ++x) {
      uint32_t p = Px(x, y);
      EXPECT_TRUE(p == 0 || p == 0x10) << x << "," << y << " " << std::hex << p;
      covered += p == 0x10;
    }
  // Guards against a fan that draws nothing, which would pass the 0-or-0x10 check trivially.
  EXPECT_GT(covered, 150);

  // An axis-aligned quad of two triangles covers exactly its pixels.
  Make(8, 8, k888);
  dev.renderState[PLAT_RS_ALPHABLENDENABLE] = 1;
  dev.renderState[PLAT_RS_DESTBLEND] = PLAT_BLEND_ONE;
  ASSERT_EQ(Rect(1, 2, 5, 6, 0, c), PLAT_OK);
  for (uint32_t y = 0; y < h; ++y)
    for (uint32_t x = 0; x < w; ++x)
      EXPECT_EQ(Px(x, y), (x >= 1 && x < 5 && y >= 2 && y < 6) ? 0x10u : 0u) << x << "," << y;
}

TEST_F(RasterTest, CullingDropsTheChosenWinding) {
  const struct {
    uint32_t cull;
    bool clockwiseDrawn, anticlockwiseDrawn;
  } cases[] = {{PLAT_CULL_NONE, true, true}, {PLAT_CULL_CW, false, true}, {PLAT_CULL_CCW, true, false}};
  for (const auto& k : cases) {
    Make(8, 8, k888);
    dev.renderState[PLAT_RS_CULLMODE] = k.cull;
    // Pixel (1,1) lies only in this top-left triangle, and (6,6) only in the bottom-right one
    // drawn next, so each pixel reports one winding.
    TL cw[3] = {{0, 0, 0, 1, 0xFFFF0000}, {8, 0, 0, 1, 0xFFFF0000}, {0, 8, 0, 1, 0xFFFF0000}};
    TL ccw[3] = {{8, 8, 0, 1, 0xFF00FF00}, {8, 0, 0, 1, 0xFF00FF00}, {0, 8, 0, 1, 0xFF00FF00}};
    ASSERT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLELIST, kTL, cw, 3, nullptr, 0), PLAT_OK);
    ASSERT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLELIST, kTL, ccw, 3, nullptr, 0), PLAT_OK);
    EXPECT_EQ(Px(1, 1), k.clockwiseDrawn ? 0xFF0000u : 0u) << k.cull;
    EXPECT_EQ(Px(6, 6), k.anticlockwiseDrawn ? 0x00FF00u : 0u) << k.cull;
  }
}

TEST_F(RasterTest, DepthFunctionsAndWrites) {
  const struct {
    uint32_t func;
    bool less, equal, greater;  // does the second quad (nearer, same, further) win
  } cases[] = {
      {PLAT_CMP_NEVER, false, false, false},       {PLAT_CMP_LESS, true, false, false},
      {PLAT_CMP_EQUAL, false, true, false},        {PLAT_CMP_LESSEQUAL, true, true, false},
      {PLAT_CMP_GREATER, false, false, true},      {PLAT_CMP_NOTEQUAL, true, false, true},
      {PLAT_CMP_GREATEREQUAL, false, true, true},  {PLAT_CMP_ALWAYS, true, true, true},
  };
  for (const auto& k : cases) {
    const float zs[3] = {0.25f, 0.5f, 0.75f};
    const bool want[3] = {k.less, k.equal, k.greater};
    for (int i = 0; i < 3; ++i) {
      // A fresh 565 target with 16-bit depth each time, so the first quad always writes 0.5 over
      // the cleared 1.0.
      Make(4, 4, k565, &kZ16);
      ASSERT_EQ(Rect(0, 0, 4, 4, 0.5f, 0xFFFF0000), PLAT_OK);
      dev.renderState[PLAT_RS_ZFUNC] = k.func;
      ASSERT_EQ(Rect(0, 0, 4, 4, zs[i], 0xFF00FF00), PLAT_OK);
      // In 565, pure green is 0x07E0 and pure red is 0xF800.
      EXPECT_EQ(Px(2, 2), want[i] ? 0x07E0u : 0xF800u) << k.func << " z " << zs[i];
      uint32_t z = Read(zbuf, 2, 2);
      // A depth of 0.5 is stored as 0.5*65535+0.5 = 32768. A winning quad stores its own z rounded
      // the same way, so 0.25 gives 16384.
      EXPECT_EQ(z, want[i] ? static_cast<uint32_t>(zs[i] * 65535 + 0.5f) : 32768u);
    }
  }
  // Without z writes the buffer keeps its values; without z the test is off.
  Make(4, 4, k565, &kZ16);
  dev.renderState[PLAT_RS_ZWRITEENABLE] = 0;
  ASSERT_EQ(Rect(0, 0, 4, 4, 0.5f, 0xFFFF0000), PLAT_OK);
  // With writes off, the depth buffer keeps its cleared 1.0 (0xFFFF) even though the red quad is
  // drawn.
  EXPECT_EQ(Read(zbuf, 1, 1), 0xFFFFu);
  dev.renderState[PLAT_RS_ZENABLE] = 0;
  ASSERT_EQ(Rect(0, 0, 4, 4, 0.9f, 0xFF0000FF), PLAT_OK);
  EXPECT_EQ(Px(1, 1), 0x001Fu);
}

TEST_F(RasterTest, BlendingIn565And8888) {
  const struct {
    uint32_t src, dst;
    uint32_t want888, want565;
  } cases[] = {
      // half-transparent red over blue
      {PLAT_BLEND_SRCALPHA, PLAT_BLEND_INVSRCALPHA, 0x80007F, (16u << 11) | 15u},
      {PLAT_BLEND_ONE, PLAT_BLEND_ONE, 0xFF00FF, 0xF81F},
      {PLAT_BLEND_ZERO, PLAT_BLEND_ONE, 0x0000FF, 0x001F},
      {PLAT_BLEND_ONE, PLAT_BLEND_ZERO, 0xFF0000, 0xF800},
      {PLAT_BLEND_ZERO, PLAT_BLEND_SRCCOLOR, 0x000000, 0x0000},
      {PLAT_BLEND_DESTCOLOR, PLAT_BLEND_ZERO, 0x000000, 0x0000},
      {PLAT_BLEND_INVDESTCOLOR, PLAT_BLEND_ONE, 0xFF00FF, 0xF81F},
      {PLAT_BLEND_SRCALPHASAT, PLAT_BLEND_ONE, 0x0000FF, 0x001F},  // targets are opaque: no source
  };
  for (const auto& k : cases) {
    for (int fmt = 0; fmt < 2; ++fmt) {
      Make(4, 4, fmt ? k565 : k888);
      ASSERT_EQ(RasterClear(dev, 0, nullptr, PLAT_CLEAR_TARGET, 0xFF0000FF, 1, 0), PLAT_OK);
      dev.renderState[PLAT_RS_ALPHABLENDENABLE] = 1;
      dev.renderState[PLAT_RS_SRCBLEND] = k.src;
      dev.renderState[PLAT_RS_DESTBLEND] = k.dst;
      // With no texture bound, taking the second argument passes the vertex's 0x80 alpha on to the
      // blend.
      dev.stageState[PLAT_TSS_ALPHAOP] = PLAT_TOP_SELECTARG2;  // no texture: the vertex alpha
      ASSERT_EQ(Rect(0, 0, 4, 4, 0, 0x80FF0000), PLAT_OK);
      EXPECT_EQ(Px(3, 3), fmt ? k.want565 : k.want888) << k.src << "/" << k.dst << (fmt ? " 565" : " 888");
    }
  }
  // 555 targets read their masks.
  Make(4, 4, k555);
  ASSERT_EQ(Rect(0, 0, 4, 4, 0, 0xFF00FF00), PLAT_OK);
  // Pure green in 555 occupies bits 5 to 9, which is 0x03E0.
  EXPECT_EQ(Px(0, 0), 0x03E0u);
}

TEST_F(RasterTest, DoubledModulationWithTheTextureFactor) {
  Make(4, 4, k888);
  dev.renderState[PLAT_RS_TEXTUREFACTOR] = 0xFF40C0FF;
  dev.stageState[PLAT_TSS_COLOROP] = PLAT_TOP_MODULATE2X;
  dev.stageState[PLAT_TSS_COLORARG1] = PLAT_TA_TFACTOR;
  dev.stageState[PLAT_TSS_COLORARG2] = PLAT_TA_DIFFUSE;
  ASSERT_EQ(Rect(0, 0, 4, 4, 0, 0xFF808080), PLAT_OK);
  // Each factor channel is multiplied by 0x80/255 and doubled, which leaves 0x40 and 0xC0 as they
  // were. Blue gives 0xFF*2*0x80/255, about 256, and clamps to 0xFF.
  EXPECT_EQ(Px(1, 1), 0x40C0FFu);  // twice the product, saturated in blue
}

TEST_F(RasterTest, StencilShadowDarkensOnce) {
  // A one-bit stencil is enough here, because the pass operation only ever takes a value from 0 to
  // 1.
  for (const PlatPixelFormat* zf : {&kZ24S8, &kZ15S1}) {
    Make(8, 8, k888, zf);
    ASSERT_EQ(RasterClear(dev, 0, nullptr, PLAT_CLEAR_TARGET, 0xFFFFFFFF, 1, 0), PLAT_OK);
    uint32_t* rs = dev.renderState;
    rs[PLAT_RS_ZWRITEENABLE] = 0;
    rs[PLAT_RS_STENCILENABLE] = 1;
    rs[PLAT_RS_STENCILFUNC] = PLAT_CMP_EQUAL;
    rs[PLAT_RS_STENCILREF] = 0;
    // Stencil starts at 0 and the test passes only on 0. The first triangle to touch a pixel
    // therefore raises it to 1, and a later triangle over the same pixel fails.
    rs[PLAT_RS_STENCILPASS] = PLAT_STENCILOP_INCR;
    rs[PLAT_RS_ALPHABLENDENABLE] = 1;
    rs[PLAT_RS_SRCBLEND] = PLAT_BLEND_SRCALPHA;
    rs[PLAT_RS_DESTBLEND] = PLAT_BLEND_INVSRCALPHA;
    dev.stageState[PLAT_TSS_ALPHAOP] = PLAT_TOP_SELECTARG2;
    // Two overlapping shadow triangles.
    TL tris[6] = {{0, 0, 0.5f, 1, 0x80000000}, {8, 0, 0.5f, 1, 0x80000000}, {0, 8, 0.5f, 1, 0x80000000},
                  {8, 0, 0.5f, 1, 0x80000000}, {8, 8, 0.5f, 1, 0x80000000}, {0, 3, 0.5f, 1, 0x80000000}};
    ASSERT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLELIST, kTL, tris, 6, nullptr, 0), PLAT_OK);
    int dark = 0;
    for (uint32_t y = 0; y < 8; ++y)
      for (uint32_t x = 0; x < 8; ++x) {
        uint32_t p = Px(x, y);
        // Black at alpha 0x80 over white keeps 127/255 of each channel, which is 0x7F7F7F.
        EXPECT_TRUE(p == 0xFFFFFF || p == 0x7F7F7F) << x << "," << y << " " << std::hex << p;
        dark += p == 0x7F7F7F;
        if (zf == &kZ24S8) {
          // Only kZ24S8 has a stencil byte that Stencil() can read, so the one-bit format is
          // checked through colours alone.
          EXPECT_EQ(Stencil(x, y), p == 0x7F7F7F ? 1u : 0u);
        }
      }
    EXPECT_GT(dark, 40);
    // The overlap kept its once-darkened value; stencil func ALWAYS draws again.
    EXPECT_EQ(Px(6, 3), 0x7F7F7Fu);
    rs[PLAT_RS_STENCILFUNC] = PLAT_CMP_ALWAYS;
    ASSERT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLELIST, kTL, tris, 3, nullptr, 0), PLAT_OK);
    // With the test set to ALWAYS, pixel (1,1) of the first triangle is darkened a second time:
    // 0x7F*127/255 gives 0x3F.
    EXPECT_EQ(Px(1, 1), 0x3F3F3Fu);
  }
}

TEST_F(RasterTest, StencilOperationsAndMasks) {
  const struct {
    uint32_t op;
    uint32_t start, want;
  } cases[] = {
      {PLAT_STENCILOP_KEEP, 5, 5},       {PLAT_STENCILOP_ZERO, 5, 0},      {PLAT_STENCILOP_REPLACE, 5, 0x42},
      {PLAT_STENCILOP_INCRSAT, 255, 255}, {PLAT_STENCILOP_DECRSAT, 0, 0},   {PLAT_STENCILOP_INVERT, 0x0F, 0xF0},
      {PLAT_STENCILOP_INCR, 255, 0},     {PLAT_STENCILOP_DECR, 0, 255},
  };
  for (const auto& k : cases) {
    Make(4, 4, k888, &kZ24S8);
    ASSERT_EQ(RasterClear(dev, 0, nullptr, PLAT_CLEAR_STENCIL, 0, 1, k.start), PLAT_OK);
    dev.renderState[PLAT_RS_STENCILENABLE] = 1;
    dev.renderState[PLAT_RS_STENCILREF] = 0x42;
    dev.renderState[PLAT_RS_STENCILPASS] = k.op;
    ASSERT_EQ(Rect(0, 0, 4, 4, 0.5f, 0xFFFFFFFF), PLAT_OK);
    EXPECT_EQ(Stencil(1, 1), k.want) << k.op;
    // Depth is still written beside the stencil: 0.5*0xFFFFFF+0.5 rounds to 0x800000 in the low 24
    // bits.
    EXPECT_EQ(Read(zbuf, 1, 1) & 0xFFFFFF, static_cast<uint32_t>(0.5f * 0xFFFFFF + 0.5f)) << k.op;
  }
  // Failing the z test runs the z-fail operation; the write mask keeps bits.
  Make(4, 4, k888, &kZ24S8);
  // Depth is cleared to 0.25, so the quad at 0.5 fails the depth test and runs the z-fail
  // operation.
  ASSERT_EQ(RasterClear(dev, 0, nullptr, PLAT_CLEAR_ZBUFFER | PLAT_CLEAR_STENCIL, 0, 0.25f, 0xF0), PLAT_OK);
  dev.renderState[PLAT_RS_STENCILENABLE] = 1;
  dev.renderState[PLAT_RS_STENCILZFAIL] = PLAT_STENCILOP_INVERT;
  dev.renderState[PLAT_RS_STENCILWRITEMASK] = 0x0C;
  ASSERT_EQ(Rect(0, 0, 4, 4, 0.5f, 0xFFFFFFFF), PLAT_OK);
  // Inverting 0xF0 gives 0x0F. Only bits 0x0C are written, so the result is (0xF0 & ~0x0C) | (0x0F
  // & 0x0C) = 0xFC.
  EXPECT_EQ(Stencil(2, 2), 0xFCu);
  // A failed depth test leaves the pixel at black.
  EXPECT_EQ(Px(2, 2), 0u);
  // Stencil func with mask: (ref & mask) against (stencil & mask).
  dev.renderState[PLAT_RS_STENCILFUNC] = PLAT_CMP_EQUAL;
  dev.renderState[PLAT_RS_STENCILREF] = 0x0C;
  dev.renderState[PLAT_RS_STENCILMASK] = 0x0F;
  dev.renderState[PLAT_RS_STENCILZFAIL] = PLAT_STENCILOP_KEEP;
  dev.renderState[PLAT_RS_ZFUNC] = PLAT_CMP_ALWAYS;
  // 0xFC & 0x0F = 0x0C, which equals 0x0C & 0x0F, and depth now always passes, so the white quad
  // is drawn.
  ASSERT_EQ(Rect(0, 0, 4, 4, 0.5f, 0xFFFFFFFF), PLAT_OK);
  EXPECT_EQ(Px(2, 2), 0xFFFFFFu);
}

TEST_F(RasterTest, LinearTableFogOverEyeDepth) {
  const struct {
    float z;
    uint32_t want;
  } cases[] = {{5, 0xFF0000}, {10, 0xFF0000}, {30, 0x7F007F}, {50, 0x0000FF}, {70, 0x0000FF}};
  for (const auto& k : cases) {
    Make(4, 4, k888);
    // Eye depth becomes projected z = z/100 while w stays 1, so the table fog reads back the depth
    // as given.
    dev.projection[10] = 0.01f;  // depth 0..100 maps to 0..1, w stays 1
    dev.renderState[PLAT_RS_LIGHTING] = 0;
    dev.renderState[PLAT_RS_FOGENABLE] = 1;
    dev.renderState[PLAT_RS_FOGTABLEMODE] = PLAT_FOG_LINEAR;
    dev.renderState[PLAT_RS_FOGCOLOR] = 0xFF0000FF;
    // Float states are stored as their bit pattern in the 32-bit state word.
    dev.renderState[PLAT_RS_FOGSTART] = Plat3DFloatBits(10);
    dev.renderState[PLAT_RS_FOGEND] = Plat3DFloatBits(50);
    const uint32_t c = 0xFFFF0000;
    LV v[4] = {{-1, 1, k.z, 0, 0, -1, c}, {1, 1, k.z, 0, 0, -1, c}, {-1, -1, k.z, 0, 0, -1, c},
               {1, -1, k.z, 0, 0, -1, c}};
    ASSERT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLESTRIP, kLV, v, 4, nullptr, 0), PLAT_OK);
    EXPECT_EQ(Px(2, 2), k.want) << k.z;
  }
}

TEST_F(RasterTest, ExponentialTableFog) {
  const struct {
    uint32_t mode;
    float z;
    uint32_t want;
  } cases[] = {{PLAT_FOG_EXP, 20, 0x5D00A1}, {PLAT_FOG_EXP, 40, 0x2100DD}, {PLAT_FOG_EXP2, 40, 0x0300FB}};
  for (const auto& k : cases) {
    Make(4, 4, k888);
    dev.projection[10] = 0.01f;
    dev.renderState[PLAT_RS_LIGHTING] = 0;
    dev.renderState[PLAT_RS_FOGENABLE] = 1;
    dev.renderState[PLAT_RS_FOGTABLEMODE] = k.mode;
    dev.renderState[PLAT_RS_FOGCOLOR] = 0xFF0000FF;
    dev.renderState[PLAT_RS_FOGDENSITY] = Plat3DFloatBits(0.05f);
    const uint32_t c = 0xFFFF0000;
    LV v[4] = {{-1, 1, k.z, 0, 0, -1, c}, {1, 1, k.z, 0, 0, -1, c}, {-1, -1, k.z, 0, 0, -1, c},
               {1, -1, k.z, 0, 0, -1, c}};
    ASSERT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLESTRIP, kLV, v, 4, nullptr, 0), PLAT_OK);
    EXPECT_EQ(Px(2, 2), k.want) << k.mode << " " << k.z;
  }
}

TEST_F(RasterTest, FlatUsesTheFirstVertexGouraudBlends) {
  // As a strip, the first triangle is vertices 0,1,2 and the second is vertices 1,2,3.
  TL tri[4] = {{0, 0, 0, 1, 0xFFFF0000}, {16, 0, 0, 1, 0xFF00FF00}, {0, 16, 0, 1, 0xFF0000FF},
               {16, 16, 0, 1, 0xFFFFFFFF}};
  Make(16, 16, k888);
  dev.renderState[PLAT_RS_SHADEMODE] = PLAT_SHADE_FLAT;
  ASSERT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLESTRIP, kTL, tri, 4, nullptr, 0), PLAT_OK);
  EXPECT_EQ(Px(1, 1), 0xFF0000u);
  EXPECT_EQ(Px(10, 1), 0xFF0000u);
  EXPECT_EQ(Px(14, 14), 0x00FF00u);  // the strip's second triangle starts at vertex 1
  Make(16, 16, k888);
  ASSERT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLESTRIP, kTL, tri, 4, nullptr, 0), PLAT_OK);
  EXPECT_EQ(Px(0, 0), 0xFF0000u);
  // Along the top row, (8,0) is halfway from red to green, 0x80 of each. Down the left column,
  // (0,8) is halfway from red to blue.
  EXPECT_EQ(Px(8, 0), 0x808000u);
  EXPECT_EQ(Px(0, 8), 0x800080u);
  EXPECT_EQ(Px(15, 15), 0xDFEFEFu);
}

TEST_F(RasterTest, PointAndLinearFilters) {
  const struct {
    uint32_t filter;
    uint32_t want[4];
  } cases[] = {{PLAT_TFG_POINT, {0, 0, 255, 255}}, {PLAT_TFG_LINEAR, {127, 0, 127, 255}}};
  for (const auto& k : cases) {
    Make(4, 4, k888);
    // Two black texels on the left and two white on the right. Stretched over four pixels, the
    // texture is magnified, so only the mag filter applies.
    PlatSurface* t = Texture(2, 2, {0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF});
    dev.texture = t;
    dev.stageState[PLAT_TSS_MAGFILTER] = k.filter;
    TLT v[4] = {{0, 0, 0, 1, 0xFFFFFFFF, 0, 0}, {4, 0, 0, 1, 0xFFFFFFFF, 1, 0}, {0, 4, 0, 1, 0xFFFFFFFF, 0, 1},
                {4, 4, 0, 1, 0xFFFFFFFF, 1, 1}};
    ASSERT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLESTRIP, kTLT, v, 4, nullptr, 0), PLAT_OK);
    // Point sampling gives hard black then white. Linear gives 127 where a sample falls midway
    // between a black and a white texel.
    for (uint32_t x = 0; x < 4; ++x) EXPECT_EQ(Px(x, 1) & 0xFF, k.want[x]) << k.filter << " x " << x;
    // Modulated by the vertex colour; a changed texture is read again.
    Fill(t, {0xFF808080});
    TLT m[3] = {{0, 0, 0, 1, 0xFFFF0000, 0, 0}, {4, 0, 0, 1, 0xFFFF0000, 1, 0}, {0, 4, 0, 1, 0xFFFF0000, 0, 1}};
    ASSERT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLELIST, kTLT, m, 3, nullptr, 0), PLAT_OK);
    // Texel 0x80 grey times the red vertex leaves 0x800000.
    EXPECT_EQ(Px(0, 0), 0x800000u);
    dev.texture = nullptr;
  }
}

TEST_F(RasterTest, MipLevelChoice) {
  const uint32_t colours[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
  const struct {
    float size;
    uint32_t mip;
    float bias;
    int level;
  } cases[] = {
      {8, PLAT_TFP_POINT, 0, 0},  {4, PLAT_TFP_POINT, 0, 1},   {2, PLAT_TFP_POINT, 0, 2},
      {1, PLAT_TFP_POINT, 0, 3},  {4, PLAT_TFP_NONE, 0, 0},    {4, PLAT_TFP_POINT, -1, 0},
      {4, PLAT_TFP_LINEAR, 0, 1}, {2, PLAT_TFP_LINEAR, 0, 2},  {16, PLAT_TFP_POINT, 0, 0},
  };
  for (const auto& k : cases) {
    Make(16, 16, k888);
    PlatSurface* t = Texture(8, 8, {colours[0]}, 4);
    PlatSurface* level = t;
    for (int i = 1; i < 4; ++i) {
      // Steps to the next smaller level. The loop fills levels 1 to 3 with green, blue and white.
      level = PlatSurfaceMipLevel(level);
      ASSERT_NE(level, nullptr);
      Fill(level, {colours[i]});
    }
    dev.texture = t;
    dev.stageState[PLAT_TSS_MIPFILTER] = k.mip;
    dev.stageState[PLAT_TSS_MIPMAPLODBIAS] = Plat3DFloatBits(k.bias);
    // The first argument's colour alone decides the pixel, so it shows the chosen level's colour.
    dev.stageState[PLAT_TSS_COLOROP] = PLAT_TOP_SELECTARG1;
    float s = k.size;
    TLT v[4] = {{0, 0, 0, 1, 0xFFFFFFFF, 0, 0}, {s, 0, 0, 1, 0xFFFFFFFF, 1, 0}, {0, s, 0, 1, 0xFFFFFFFF, 0, 1},
                {s, s, 0, 1, 0xFFFFFFFF, 1, 1}};
    ASSERT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLESTRIP, kTLT, v, 4, nullptr, 0), PLAT_OK);
    EXPECT_EQ(Px(0, 0), colours[k.level] & 0xFFFFFF) << k.size << " mip " << k.mip << " bias " << k.bias;
    dev.texture = nullptr;
  }
}

TEST_F(RasterTest, NearClippingKeepsOnlyWhatIsInFront) {
  Make(16, 16, k888, &kZ16);
  Perspective(dev.projection);
  dev.renderState[PLAT_RS_LIGHTING] = 0;
  dev.renderState[PLAT_RS_CULLMODE] = PLAT_CULL_NONE;
  const uint32_t c = 0xFF00FF00;
  // A floor from behind the eye to far ahead.
  LV floor[4] = {{-20, -1, -5, 0, 1, 0, c}, {20, -1, -5, 0, 1, 0, c}, {-20, -1, 50, 0, 1, 0, c},
                 {20, -1, 50, 0, 1, 0, c}};
  ASSERT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLESTRIP, kLV, floor, 4, nullptr, 0), PLAT_OK);
  for (uint32_t x = 0; x < 16; ++x) {
    // The near part fills the bottom row across its width, while the upper half stays black above
    // the horizon.
    EXPECT_EQ(Px(x, 15), 0x00FF00u) << x;
    for (uint32_t y = 0; y < 8; ++y) EXPECT_EQ(Px(x, y), 0u) << x << "," << y;
  }
  // Wholly behind: nothing.
  Make(16, 16, k888, &kZ16);
  Perspective(dev.projection);
  dev.renderState[PLAT_RS_LIGHTING] = 0;
  dev.renderState[PLAT_RS_CULLMODE] = PLAT_CULL_NONE;
  // All three vertices have negative depth, so the near clip leaves nothing.
  LV behind[3] = {{-5, -5, -2, 0, 0, 1, c}, {5, -5, -2, 0, 0, 1, c}, {0, 5, -3, 0, 0, 1, c}};
  ASSERT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLELIST, kLV, behind, 3, nullptr, 0), PLAT_OK);
  for (uint32_t y = 0; y < 16; ++y)
    for (uint32_t x = 0; x < 16; ++x) EXPECT_EQ(Px(x, y), 0u);
}

TEST_F(RasterTest, LightingFromMaterialAndVertexColours) {
  const struct {
    uint32_t diffuseSource, colourVertex;
    uint32_t lighting;
    uint32_t want;
  } cases[] = {
      {PLAT_MCS_COLOR1, 1, 1, 0x408000},    // vertex colour lit by the light at full strength, plus ambient
      {PLAT_MCS_MATERIAL, 1, 1, 0x404000},  // the material's diffuse
      {PLAT_MCS_COLOR1, 0, 1, 0x404000},
      {PLAT_MCS_COLOR1, 1, 0, 0x00FF00},  // unlit: the vertex colour
  };
  for (const auto& k : cases) {
    Make(4, 4, k888);
    dev.renderState[PLAT_RS_DIFFUSEMATERIALSOURCE] = k.diffuseSource;
    dev.renderState[PLAT_RS_COLORVERTEX] = k.colourVertex;
    dev.renderState[PLAT_RS_LIGHTING] = k.lighting;
    dev.renderState[PLAT_RS_AMBIENT] = 0x00404040;
    dev.material.diffuse = {0, 0, 0, 1};
    dev.material.ambient = {1, 0, 0, 1};
    dev.lights[0] = {};
    dev.lights[0].type = PLAT_LIGHT_DIRECTIONAL;
    dev.lights[0].diffuse = {0.5f, 0.5f, 0.5f, 1};
    // The direction has length 2. A green of 0x80 rather than a saturated 0xFF shows it is
    // normalised before the dot product with the normal (0,0,-1).
    dev.lights[0].direction = {0, 0, 2};  // into the screen, towards the normal's back
    dev.lightSet[0] = dev.lightOn[0] = true;
    dev.lights[1] = dev.lights[0];
    // Light 1 copies light 0 but is not switched on. If it counted, green would double.
    dev.lightSet[1] = true;  // set but off
    if (k.diffuseSource == PLAT_MCS_MATERIAL || !k.colourVertex) dev.material.diffuse = {0, 0.5f, 0, 1};
    const uint32_t c = 0xFF00FF00;
    LV v[4] = {{-1, 1, 0.5f, 0, 0, -1, c}, {1, 1, 0.5f, 0, 0, -1, c}, {-1, -1, 0.5f, 0, 0, -1, c},
               {1, -1, 0.5f, 0, 0, -1, c}};
    ASSERT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLESTRIP, kLV, v, 4, nullptr, 0), PLAT_OK);
    EXPECT_EQ(Px(2, 2), k.want) << k.diffuseSource << k.colourVertex << k.lighting;
  }
}

TEST_F(RasterTest, PreTransformedQuadsPointsAndLines) {
  Make(8, 8, k565);
  ASSERT_EQ(Rect(1, 1, 5, 3, 0, 0xFFFFFFFF), PLAT_OK);
  for (uint32_t y = 0; y < 8; ++y)
    for (uint32_t x = 0; x < 8; ++x)
      EXPECT_EQ(Px(x, y), (x >= 1 && x < 5 && y >= 1 && y < 3) ? 0xFFFFu : 0u) << x << "," << y;
  // The second point at (7.4, 0.4) lands in pixel (7,0).
  TL pts[2] = {{6, 6, 0, 1, 0xFFFF0000}, {7.4f, 0.4f, 0, 1, 0xFF0000FF}};
  ASSERT_EQ(RasterDraw(dev, PLAT_PT_POINTLIST, kTL, pts, 2, nullptr, 0), PLAT_OK);
  EXPECT_EQ(Px(6, 6), 0xF800u);
  EXPECT_EQ(Px(7, 0), 0x001Fu);
  TL line[2] = {{0, 7, 0, 1, 0xFF00FF00}, {4, 7, 0, 1, 0xFF00FF00}};
  uint16_t idx[2] = {1, 0};
  // Indices {1,0} draw the line from (4,7) back to (0,7). Both end pixels are drawn, so x 0 to 4
  // are green.
  ASSERT_EQ(RasterDraw(dev, PLAT_PT_LINELIST, kTL, line, 2, idx, 2), PLAT_OK);
  for (uint32_t x = 0; x < 8; ++x) EXPECT_EQ(Px(x, 7), x <= 4 ? 0x07E0u : 0u) << x;
}

TEST_F(RasterTest, SphereVisibilityBits) {
  Make(8, 8, k888);
  Perspective(dev.projection);
  const struct {
    float x, y, z, r;
    uint32_t want;
  } cases[] = {
      {0, 0, 10, 1, 0},
      {0, 0, -10, 1, 0x1F01F},  // behind the eye: beyond the sides too
      {100, 0, 10, 1, PLAT_CLIP_RIGHT | PLAT_CLIPINTERSECTION_RIGHT},
      {-100, 0, 10, 1, PLAT_CLIP_LEFT | PLAT_CLIPINTERSECTION_LEFT},
      {0, 100, 10, 1, PLAT_CLIP_TOP | PLAT_CLIPINTERSECTION_TOP},
      {0, 0, 500, 1, PLAT_CLIP_BACK | PLAT_CLIPINTERSECTION_BACK},
      {0, 0, 1, 2, 0x1F},  // round the eye: crosses all but the back
      {10, 0, 10, 1, PLAT_CLIP_RIGHT},
  };
  for (const auto& k : cases) {
    float centre[3] = {k.x, k.y, k.z};
    // Starts as a non-zero sentinel, so a zero result proves the call wrote it.
    uint32_t out = 0xDEAD;
    ASSERT_EQ(RasterSphereVisibility(dev, centre, &k.r, 1, &out), PLAT_OK);
    EXPECT_EQ(out, k.want) << k.x << "," << k.y << "," << k.z;
    // The intersection bits must be present or absent together with the expected value.
    EXPECT_EQ((out & PLAT_CLIPINTERSECTION_ALL) != 0, (k.want & PLAT_CLIPINTERSECTION_ALL) != 0);
  }
  // Null centre, radius and output pointers are rejected with PLATERR_INVALIDPARAMS.
  EXPECT_EQ(RasterSphereVisibility(dev, nullptr, nullptr, 1, nullptr), PLATERR_INVALIDPARAMS);
}

TEST_F(RasterTest, DrawsRefuseWhatCannotBeDrawn) {
  Make(4, 4, k888);
  TL v[3] = {{0, 0, 0, 1, 0}, {4, 0, 0, 1, 0}, {0, 4, 0, 1, 0}};
  uint16_t bad[3] = {0, 1, 3};
  // Primitive types 0 and 7 are both rejected as invalid primitive types.
  EXPECT_EQ(RasterDraw(dev, 0, kTL, v, 3, nullptr, 0), PLAT3DERR_INVALIDPRIMITIVETYPE);
  EXPECT_EQ(RasterDraw(dev, 7, kTL, v, 3, nullptr, 0), PLAT3DERR_INVALIDPRIMITIVETYPE);
  // A bare position with no diffuse or texture, and pre-transformed vertices with an added
  // specular, are both rejected as vertex types.
  EXPECT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLELIST, PLAT_FVF_XYZ, v, 3, nullptr, 0), PLAT3DERR_INVALIDVERTEXTYPE);
  EXPECT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLELIST, kTL | PLAT_FVF_SPECULAR, v, 3, nullptr, 0),
            PLAT3DERR_INVALIDVERTEXTYPE);
  EXPECT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLELIST, kTL, v, 0, nullptr, 0), PLATERR_INVALIDPARAMS);
  // Two vertices cannot make a triangle, and three cannot make whole lines. Index 3 in bad points
  // past the three vertices given.
  EXPECT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLELIST, kTL, v, 2, nullptr, 0), PLATERR_INVALIDPARAMS);
  EXPECT_EQ(RasterDraw(dev, PLAT_PT_LINELIST, kTL, v, 3, nullptr, 0), PLATERR_INVALIDPARAMS);
  EXPECT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLELIST, kTL, v, 3, bad, 3), PLATERR_INVALIDPARAMS);
  EXPECT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLELIST, kTL, nullptr, 3, nullptr, 0), PLATERR_INVALIDPARAMS);
  dev.renderState[PLAT_RS_ALPHATESTENABLE] = 1;
  // Alpha testing and colour keying are each refused as conflicting render states.
  EXPECT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLELIST, kTL, v, 3, nullptr, 0), PLAT3DERR_CONFLICTINGRENDERSTATE);
  dev.renderState[PLAT_RS_ALPHATESTENABLE] = 0;
  dev.renderState[PLAT_RS_COLORKEYENABLE] = 1;
  EXPECT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLELIST, kTL, v, 3, nullptr, 0), PLAT3DERR_CONFLICTINGRENDERSTATE);
  dev.renderState[PLAT_RS_COLORKEYENABLE] = 0;
  PlatSurface* pal = Surface(PLAT_SCAPS_TEXTURE, 4, 4, {PLAT_PF_RGB | PLAT_PF_PALETTEINDEXED8, 8, 0, 0, 0, 0, 0});
  dev.texture = pal;
  // An 8-bit palette-indexed texture is refused at draw time with PLATERR_INVALIDPIXELFORMAT.
  EXPECT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLELIST, kTL, v, 3, nullptr, 0), PLATERR_INVALIDPIXELFORMAT);
  dev.texture = nullptr;
  // Once the states and texture are restored, the same draw succeeds, so none of the refusals left
  // state behind.
  EXPECT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLELIST, kTL, v, 3, nullptr, 0), PLAT_OK);
  // Clears: z or stencil without a z-buffer, no flags.
  EXPECT_EQ(RasterClear(dev, 0, nullptr, PLAT_CLEAR_ZBUFFER, 0, 1, 0), PLATERR_INVALIDPARAMS);
  EXPECT_EQ(RasterClear(dev, 0, nullptr, 0, 0, 1, 0), PLATERR_INVALIDPARAMS);
  Make(4, 4, k888, &kZ16);
  // kZ16 has no stencil bits, so a stencil clear is refused even though a z-buffer exists.
  EXPECT_EQ(RasterClear(dev, 0, nullptr, PLAT_CLEAR_STENCIL, 0, 1, 0), PLATERR_INVALIDPARAMS);
}

TEST_F(RasterTest, WildVerticesDrawNothingAndDoNotCrash) {
  Make(8, 8, k888, &kZ16);
  Perspective(dev.projection);
  dev.renderState[PLAT_RS_CULLMODE] = PLAT_CULL_NONE;
  const float nan = std::nanf(""), inf = INFINITY;
  const float wild[][3] = {{nan, 0, 5}, {inf, 0, 5}, {0, -inf, 5}, {1e30f, 1e30f, 5}, {0, 0, nan}};
  for (const auto& p : wild) {
    // The first vertex also carries NaN and infinite texture coordinates. Each draw must still
    // return PLAT_OK.
    NT v[3] = {{p[0], p[1], p[2], 0, 0, -1, nan, inf}, {1, 0, 5, 0, 0, -1, 0, 0}, {0, 1, 5, 0, 0, -1, 0, 0}};
    EXPECT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLELIST, kNT, v, 3, nullptr, 0), PLAT_OK);
    EXPECT_EQ(RasterDraw(dev, PLAT_PT_LINESTRIP, kNT, v, 3, nullptr, 0), PLAT_OK);
    EXPECT_EQ(RasterDraw(dev, PLAT_PT_POINTLIST, kNT, v, 3, nullptr, 0), PLAT_OK);
    // The same bad values, passed as pre-transformed screen positions, skip the projection.
    TL t[3] = {{p[0], p[1], 0.5f, 1, 0xFFFFFFFF}, {8, 0, 0.5f, 1, 0xFFFFFFFF}, {0, 8, 0.5f, 1, 0xFFFFFFFF}};
    EXPECT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLELIST, kTL, t, 3, nullptr, 0), PLAT_OK);
  }
  // A huge but finite triangle through the screen still covers it, clipped.
  NT big[3] = {{-1e6f, -1e6f, 5, 0, 0, -1, 0, 0}, {1e6f, -1e6f, 5, 0, 0, -1, 0, 0}, {0, 1e6f, 5, 0, 0, -1, 0, 0}};
  dev.renderState[PLAT_RS_LIGHTING] = 0;
  ASSERT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLELIST, kNT, big, 3, nullptr, 0), PLAT_OK);
  for (uint32_t y = 0; y < 8; ++y)
    for (uint32_t x = 0; x < 8; ++x) EXPECT_EQ(Px(x, y), 0xFFFFFFu) << x << "," << y;
}

TEST_F(RasterTest, ClearRectanglesStayInTheViewport) {
  Make(8, 8, k565, &kZ16);
  // Rectangles exclude their right and bottom edges. The second rectangle reaches past the 8x8
  // viewport and is cut to its last pixel, (7,7).
  PlatRect rects[2] = {{1, 1, 3, 3}, {6, 6, 20, 20}};
  ASSERT_EQ(RasterClear(dev, 2, rects, PLAT_CLEAR_TARGET | PLAT_CLEAR_ZBUFFER, 0xFF00FF00, 0.5f, 0), PLAT_OK);
  EXPECT_EQ(Px(1, 1), 0x07E0u);
  EXPECT_EQ(Px(2, 2), 0x07E0u);
  EXPECT_EQ(Px(3, 3), 0u);
  EXPECT_EQ(Px(7, 7), 0x07E0u);
  // A depth of 0.5 clears to 32768. Pixels outside both rectangles keep the 1.0 (0xFFFF) set by
  // Make().
  EXPECT_EQ(Read(zbuf, 7, 7), 32768u);
  EXPECT_EQ(Read(zbuf, 0, 0), 0xFFFFu);
}

TEST_F(RasterTest, TextureFormatsDecode) {
  const struct {
    PlatPixelFormat format;
    uint32_t texel;
    uint32_t want;        // the colour drawn
    uint32_t wantBlend;   // its red, times a red vertex, by its alpha over black
  } cases[] = {
      {{PLAT_PF_RGB, 16, 0xF800, 0x07E0, 0x001F, 0, 0}, 0xF81F, 0xFF00FF, 0xFF0000},
      {{PLAT_PF_RGB | PLAT_PF_ALPHAPIXELS, 16, 0x7C00, 0x03E0, 0x001F, 0x8000, 0}, 0xFC00, 0xFF0000, 0xFF0000},
      {{PLAT_PF_RGB | PLAT_PF_ALPHAPIXELS, 16, 0x7C00, 0x03E0, 0x001F, 0x8000, 0}, 0x7C00, 0xFF0000, 0x000000},
      {kTex4444, 0xF84C, 0x8844CC, 0x880000},
      {kTex4444, 0x8F00, 0xFF0000, 0x880000},
      {{PLAT_PF_RGB, 32, 0xFF0000, 0xFF00, 0xFF, 0, 0}, 0x00123456, 0x123456, 0x120000},
      {kTex8888, 0x40ABCDEF, 0xABCDEF, 0x2B0000},
  };
  for (const auto& k : cases) {
    Make(4, 4, k888);
    PlatSurface* t = Surface(PLAT_SCAPS_TEXTURE, 1, 1, k.format);
    void* p;
    int32_t pitch;
    ASSERT_EQ(PlatSurfaceLock(t, &p, &pitch), PLAT_OK);
    // Copies the first bitCount/8 bytes of the texel word into the one-texel surface.
    std::memcpy(p, &k.texel, k.format.bitCount / 8);
    ASSERT_EQ(PlatSurfaceUnlock(t), PLAT_OK);
    dev.texture = t;
    dev.stageState[PLAT_TSS_COLOROP] = PLAT_TOP_SELECTARG1;
    ASSERT_EQ(Rect(0, 0, 4, 4, 0, 0xFFFFFFFF), PLAT_OK);
    EXPECT_EQ(Px(0, 0), k.want) << std::hex << k.texel;
    // The texel's alpha blends: only the red channel is drawn.
    ASSERT_EQ(RasterClear(dev, 0, nullptr, PLAT_CLEAR_TARGET, 0, 1, 0), PLAT_OK);
    dev.stageState[PLAT_TSS_COLOROP] = PLAT_TOP_MODULATE;
    dev.renderState[PLAT_RS_ALPHABLENDENABLE] = 1;
    dev.renderState[PLAT_RS_SRCBLEND] = PLAT_BLEND_SRCALPHA;
    dev.renderState[PLAT_RS_DESTBLEND] = PLAT_BLEND_INVSRCALPHA;
    ASSERT_EQ(Rect(0, 0, 4, 4, 0, 0xFFFF0000), PLAT_OK);
    EXPECT_EQ(Px(1, 1) & 0xFF0000, k.wantBlend & 0xFF0000) << std::hex << k.texel;
    dev.texture = nullptr;
  }
}

// The same textured, fogged, lit scene drawn twice on fresh surfaces must give byte-identical
// targets.
TEST_F(RasterTest, OneSceneTwiceSameBytes) {
  std::vector<uint8_t> first;
  for (int run = 0; run < 2; ++run) {
    Make(16, 16, k565, &kZ16);
    Perspective(dev.projection);
    std::vector<uint32_t> texels(64);
    // Texel i is i times 0x030507 with opaque alpha, so every texel differs from its neighbours.
    for (uint32_t i = 0; i < 64; ++i) texels[i] = 0xFF000000u | (i * 0x030507u);
    PlatSurface* t = Texture(8, 8, texels, 4);
    dev.texture = t;
    dev.stageState[PLAT_TSS_MAGFILTER] = PLAT_TFG_LINEAR;
    dev.stageState[PLAT_TSS_MINFILTER] = PLAT_TFN_LINEAR;
    dev.stageState[PLAT_TSS_MIPFILTER] = PLAT_TFP_LINEAR;
    dev.renderState[PLAT_RS_FOGENABLE] = 1;
    dev.renderState[PLAT_RS_FOGTABLEMODE] = PLAT_FOG_LINEAR;
    dev.renderState[PLAT_RS_FOGSTART] = Plat3DFloatBits(2);
    dev.renderState[PLAT_RS_FOGEND] = Plat3DFloatBits(30);
    dev.renderState[PLAT_RS_FOGCOLOR] = 0xFFC0C0C0;
    dev.renderState[PLAT_RS_AMBIENT] = 0x00202020;
    dev.material.diffuse = {0.8f, 0.7f, 0.6f, 1};
    dev.lights[0].type = PLAT_LIGHT_DIRECTIONAL;
    dev.lights[0].diffuse = {1, 1, 1, 1};
    dev.lights[0].direction = {0.3f, -1, 0.5f};
    dev.lightSet[0] = dev.lightOn[0] = true;
    dev.renderState[PLAT_RS_CULLMODE] = PLAT_CULL_NONE;
    NT v[4] = {{-10, -1, 0, 0, 1, 0, 0, 0}, {10, -1, 0, 0, 1, 0, 4, 0}, {-10, -1, 30, 0, 1, 0, 0, 6},
               {10, -1, 30, 0, 1, 0, 4, 6}};
    ASSERT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLESTRIP, kNT, v, 4, nullptr, 0), PLAT_OK);
    NT box[3] = {{-1, -1, 4, 0, 0, -1, 0, 0}, {1, 2, 5, 0, 0, -1, 1, 0}, {2, -1, 3, 0, 0, -1, 1, 1}};
    uint16_t idx[3] = {0, 1, 2};
    ASSERT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLELIST, kNT, box, 3, idx, 3), PLAT_OK);
    if (run == 0) first = Bytes();
    else EXPECT_EQ(Bytes(), first);
    dev.texture = nullptr;
    // Frees the device before the next run builds a new one. Make() also frees it first.
    RasterFree(dev);
  }
  bool any = false;
  for (uint8_t b : first) any = any || b;
  // Guards against two identical blank targets passing the comparison.
  EXPECT_TRUE(any);
}

// The pixel loops colour four pixels at a time where the machine can, or one
// at a time; both must leave the same bytes in the target and the z-buffer.
struct LoopCase {
  const char* name;
  const PlatPixelFormat* target;
  const PlatPixelFormat* z;  // or none
  uint32_t texSize;          // 0: no texture; not a power of two: wrapped the slow way
  uint32_t mag, min, mip;
  uint32_t address;
  uint32_t fog;
  // blend selects SRCALPHA/INVSRCALPHA blending. gouraud picks Gouraud over flat shading.
  // perspective sets texture perspective. stencil sets the equal-to-0, increment-on-pass stencil
  // used for shadows.
  bool blend, gouraud, perspective, stencil;
  // These are the stage's colour operation, its two arguments and its alpha operation, as stored
  // in dev.stageState.
  uint32_t colorOp, colorArg1, colorArg2, alphaOp;
  uint32_t zFunc;
  float lodBias;
  float uvScale = 1;  // texture coordinates spread this much wider
  bool depthOff = false;  // a z-buffer, but neither tested nor written
};

// Lets the parameterised tests print each case by its name.
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

// Draws the same random scene under different pixel-loop switches and returns the bytes for
// comparison. Both switches are set back to on before Scene returns.
class PixelLoopTest : public RasterTest, public ::testing::WithParamInterface<LoopCase> {
 protected:
  // Random triangles (in perspective, and pre-transformed at random depths
  // and 1/w), some off the edges; the target's and z-buffer's bytes after.
  std::vector<uint8_t> Scene(bool vectors, bool wide = true) {
    const LoopCase& lc = GetParam();
    // RasterUseVectors and RasterUseWideUnits are switches outside the device, which is why Scene
    // puts both back at the end.
    RasterUseVectors(vectors);
    RasterUseWideUnits(wide);
    // A width of 61 is odd, so a loop colouring pixels four or eight at a time across a full row
    // must end with leftover pixels.
    Make(61, 47, *lc.target, lc.z);
    Perspective(dev.projection);
    PlatSurface* tex = nullptr;
    if (lc.texSize) {
      uint32_t n = lc.texSize, levels = 0;
      // Counts halvings down to 1. Size 64 gives 7 levels (64 down to 1), while a size that is not
      // a power of two, such as 24, gets one level.
      for (uint32_t s = n; s; s /= 2) ++levels;
      tex = Surface(PLAT_SCAPS_TEXTURE | uint32_t{PLAT_SCAPS_MIPMAP} | uint32_t{PLAT_SCAPS_COMPLEX}, n, n, kTex8888,
                    (n & (n - 1)) ? 1 : levels);
      uint32_t seed = 99;
      // The walk below releases every level it visits, the top one included, so this extra
      // reference keeps tex alive for dev.texture.
      PlatSurfaceAddRef(tex);
      for (PlatSurface* l = tex; l;) {
        uint32_t lw, lh;
        PlatSurfaceSize(l, &lw, &lh);
        std::vector<uint32_t> texels(static_cast<size_t>(lw) * lh);
        for (uint32_t& t : texels) {
          // A fixed seed and a fixed linear-congruential step give identical texels in both calls
          // to Scene.
          seed = seed * 1103515245u + 12345u;
          t = seed ^ (seed >> 13);
        }
        Fill(l, texels);
        PlatSurface* next = nullptr;
        // A failed lookup ends the walk at the smallest level.
        if (PlatSurfaceGetNextMipLevel(l, &next) != PLAT_OK) next = nullptr;
        PlatSurfaceRelease(l);
        l = next;
      }
      dev.texture = tex;
      dev.stageState[PLAT_TSS_MAGFILTER] = lc.mag;
      dev.stageState[PLAT_TSS_MINFILTER] = lc.min;
      dev.stageState[PLAT_TSS_MIPFILTER] = lc.mip;
      dev.stageState[PLAT_TSS_ADDRESSU] = dev.stageState[PLAT_TSS_ADDRESSV] = lc.address;
      dev.stageState[PLAT_TSS_MIPMAPLODBIAS] = Plat3DFloatBits(lc.lodBias);
    }
    dev.stageState[PLAT_TSS_COLOROP] = lc.colorOp;
    dev.stageState[PLAT_TSS_COLORARG1] = lc.colorArg1;
    dev.stageState[PLAT_TSS_COLORARG2] = lc.colorArg2;
    dev.stageState[PLAT_TSS_ALPHAOP] = lc.alphaOp;
    // Used by the cases whose colour arguments name the texture factor.
    dev.renderState[PLAT_RS_TEXTUREFACTOR] = 0x80C06030;
    if (lc.fog != PLAT_FOG_NONE) {
      dev.renderState[PLAT_RS_FOGENABLE] = 1;
      dev.renderState[PLAT_RS_FOGTABLEMODE] = lc.fog;
      dev.renderState[PLAT_RS_FOGSTART] = Plat3DFloatBits(2);
      dev.renderState[PLAT_RS_FOGEND] = Plat3DFloatBits(40);
      dev.renderState[PLAT_RS_FOGDENSITY] = Plat3DFloatBits(0.05f);
      dev.renderState[PLAT_RS_FOGCOLOR] = 0xFF3080E0;
    }
    if (lc.blend) {
      dev.renderState[PLAT_RS_ALPHABLENDENABLE] = 1;
      dev.renderState[PLAT_RS_SRCBLEND] = PLAT_BLEND_SRCALPHA;
      dev.renderState[PLAT_RS_DESTBLEND] = PLAT_BLEND_INVSRCALPHA;
    }
    if (lc.stencil) {
      dev.renderState[PLAT_RS_STENCILENABLE] = 1;
      dev.renderState[PLAT_RS_STENCILFUNC] = PLAT_CMP_EQUAL;
      dev.renderState[PLAT_RS_STENCILREF] = 0;
      dev.renderState[PLAT_RS_STENCILPASS] = PLAT_STENCILOP_INCR;
    }
    dev.renderState[PLAT_RS_ZFUNC] = lc.zFunc;
    if (lc.depthOff) dev.renderState[PLAT_RS_ZENABLE] = 0;
    dev.renderState[PLAT_RS_SHADEMODE] = lc.gouraud ? PLAT_SHADE_GOURAUD : PLAT_SHADE_FLAT;
    dev.renderState[PLAT_RS_TEXTUREPERSPECTIVE] = lc.perspective ? 1 : 0;
    dev.renderState[PLAT_RS_CULLMODE] = PLAT_CULL_NONE;
    dev.renderState[PLAT_RS_LIGHTING] = 0;
    // The fixed seed makes every call to Scene draw the same triangles, which the byte comparisons
    // need.
    uint32_t r = 12345;
    auto next = [&](float lo, float hi) {
      r = r * 1103515245u + 12345u;
      // Takes 16 bits of the state as a fraction of 65535 and scales it to the range lo to hi.
      return lo + (hi - lo) * static_cast<float>((r >> 8) & 0xFFFF) / 65535.0f;
    };
    for (int i = 0; i < 40; ++i) {
      TLT v[3];
      for (TLT& p : v) {
        r = r * 1103515245u + 12345u;
        // Positions reach 10 pixels past every edge of the 61x47 target, and z reaches up to 1.05,
        // past the far plane. Setting bit 30 of the colour keeps alpha at 0x40 or more.
        p = {next(-10, 70), next(-10, 57), next(0, 1.05f), next(0.02f, 2), r | 0x40000000u,
             next(-3, 3) * lc.uvScale, next(-3, 3) * lc.uvScale};
      }
      EXPECT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLELIST, kTLT, v, 3, nullptr, 0), PLAT_OK);
    }
    // The second batch goes through projection and lighting. Depths from about 1.5 to 75 can cross
    // the near and far planes.
    dev.renderState[PLAT_RS_LIGHTING] = 1;
    dev.renderState[PLAT_RS_AMBIENT] = 0x00A0A0A0;
    dev.material.diffuse = {0.9f, 0.6f, 0.3f, 0.5f};
    for (int i = 0; i < 20; ++i) {
      NT v[3];
      // Each triangle is clustered around a random centre, so it stays small enough to land partly
      // on screen.
      float cx = next(-8, 8), cy = next(-6, 6), cz = next(1.5f, 45);
      for (NT& p : v)
        p = {cx + next(-6, 6), cy + next(-6, 6), cz + next(-4, 30), 0, 0, -1, next(-4, 4) * lc.uvScale,
             next(-4, 4) * lc.uvScale};
      EXPECT_EQ(RasterDraw(dev, PLAT_PT_TRIANGLELIST, kNT, v, 3, nullptr, 0), PLAT_OK);
    }
    std::vector<uint8_t> out = Bytes();
    if (zbuf) {
      PlatSurfaceView zv;
      EXPECT_TRUE(PlatSurfaceGetView(zbuf, &zv));
      // The z-buffer's bytes are appended after the target's, so depth and stencil differences
      // also count.
      out.insert(out.end(), zv.pixels, zv.pixels + static_cast<size_t>(zv.pitch) * zv.height);
    }
    dev.texture = nullptr;
    RasterUseVectors(true);
    RasterUseWideUnits(true);
    return out;
  }
};

TEST_P(PixelLoopTest, FourAtATimeGivesTheSameBytes) {
  // The same scene is drawn with the vector loops off and then on. Every byte of target and
  // z-buffer must match.
  std::vector<uint8_t> one = Scene(false), four = Scene(true);
  ASSERT_EQ(one.size(), four.size());
  size_t differ = 0;
  for (size_t i = 0; i < one.size(); ++i) differ += one[i] != four[i];
  EXPECT_EQ(differ, 0u);
  bool any = false;
  for (uint8_t b : one) any = any || b;
  // At least one non-zero byte shows the scene drew something.
  EXPECT_TRUE(any);
}

// The loops built for wider vector units, where the machine has them, and
// the plain ones must leave the same bytes too.
TEST_P(PixelLoopTest, WideUnitsGiveTheSameBytes) {
  // Both scenes use the vector loops and differ only in whether the wide units are allowed.
  std::vector<uint8_t> plain = Scene(true, false), wide = Scene(true, true);
  ASSERT_EQ(plain.size(), wide.size());
  size_t differ = 0;
  for (size_t i = 0; i < plain.size(); ++i) differ += plain[i] != wide[i];
  EXPECT_EQ(differ, 0u);
}

constexpr uint32_t kLin = PLAT_TFG_LINEAR, kPt = PLAT_TFG_POINT;
constexpr uint32_t kMinLin = PLAT_TFN_LINEAR, kMinPt = PLAT_TFN_POINT;
constexpr uint32_t kWrap = PLAT_TADDRESS_WRAP, kClamp = PLAT_TADDRESS_CLAMP;
constexpr uint32_t kMod = PLAT_TOP_MODULATE, kTex = PLAT_TA_TEXTURE, kDif = PLAT_TA_DIFFUSE;

// Entries fill LoopCase fields in declaration order. uvScale and depthOff keep 1 and false unless
// a case gives them.
const LoopCase kLoopCases[] = {
    {"pitch555", &k555, &kZ15S1, 64, kLin, kMinLin, PLAT_TFP_POINT, kWrap, PLAT_FOG_LINEAR, false, false, true, false,
     kMod, kTex, kDif, PLAT_TOP_SELECTARG1, PLAT_CMP_LESSEQUAL, 0},
    {"trilinear565", &k565, &kZ16, 32, kLin, kMinLin, PLAT_TFP_LINEAR, kWrap, PLAT_FOG_LINEAR, false, true, true,
     false, kMod, kTex, kDif, kMod, PLAT_CMP_LESSEQUAL, 0},
    {"trilinear888z32", &k888, &kZ24S8, 64, kLin, kMinLin, PLAT_TFP_LINEAR, kWrap, PLAT_FOG_NONE, false, true, true,
     false, kMod, kTex, kDif, kMod, PLAT_CMP_LESS, 0.5f},
    {"pointMips888", &k888, &kZ16, 16, kPt, kMinPt, PLAT_TFP_POINT, kWrap, PLAT_FOG_EXP, false, false, true, false,
     PLAT_TOP_MODULATE2X, kTex, PLAT_TA_TFACTOR, PLAT_TOP_SELECTARG2, PLAT_CMP_GREATER, 0},
    {"mixedFilters", &k565, &kZ16, 32, kLin, kMinPt, PLAT_TFP_LINEAR, kWrap, PLAT_FOG_EXP2, false, true, true, false,
     kMod, kTex, kDif, kMod, PLAT_CMP_NOTEQUAL, -1},
    {"clamped", &k565, &kZ16, 32, kLin, kMinLin, PLAT_TFP_POINT, kClamp, PLAT_FOG_LINEAR, false, true, true, false,
     kMod, kTex, kDif, kMod, PLAT_CMP_GREATEREQUAL, 0},
    {"notPowerOfTwo", &k555, &kZ16, 24, kLin, kMinLin, PLAT_TFP_NONE, kWrap, PLAT_FOG_LINEAR, false, true, true, false,
     kMod, kTex, kDif, kMod, PLAT_CMP_LESSEQUAL, 0},
    {"affineKit", &k565, &kZ15S1, 64, kLin, kMinLin, PLAT_TFP_POINT, kWrap, PLAT_FOG_LINEAR, false, true, false,
     false, kMod, kTex, kDif, kMod, PLAT_CMP_LESSEQUAL, -1},
    {"blended", &k565, &kZ16, 32, kLin, kMinLin, PLAT_TFP_POINT, kWrap, PLAT_FOG_LINEAR, true, true, true, false,
     kMod, kTex, kDif, kMod, PLAT_CMP_LESSEQUAL, 0},
    {"blended888", &k888, nullptr, 16, kPt, kMinPt, PLAT_TFP_NONE, kWrap, PLAT_FOG_NONE, true, false, false, false,
     PLAT_TOP_SELECTARG2, kTex, kDif, PLAT_TOP_SELECTARG1, PLAT_CMP_LESSEQUAL, 0},
    {"shadows", &k565, &kZ15S1, 0, 0, 0, 0, kWrap, PLAT_FOG_LINEAR, true, false, true, true, kMod, kTex, kDif,
     PLAT_TOP_SELECTARG2, PLAT_CMP_LESSEQUAL, 0},
    {"untextured", &k555, &kZ16, 0, 0, 0, 0, kWrap, PLAT_FOG_NONE, false, true, true, false, kMod, kTex, kDif,
     PLAT_TOP_SELECTARG1, PLAT_CMP_LESSEQUAL, 0},
    {"disabledStage", &k888, &kZ24S8, 16, kLin, kMinLin, PLAT_TFP_LINEAR, kWrap, PLAT_FOG_LINEAR, false, true, true,
     false, PLAT_TOP_DISABLE, kTex, kDif, PLAT_TOP_SELECTARG1, PLAT_CMP_ALWAYS, 0},
    // Texture coordinates in the millions: texel positions past 2^22, and
    // (one level only) past the int range, where floors and weights need
    // their clamps.
    {"farTrilinear", &k565, &kZ16, 64, kLin, kMinLin, PLAT_TFP_LINEAR, kWrap, PLAT_FOG_LINEAR, false, false, true,
     false, kMod, kTex, kDif, kMod, PLAT_CMP_LESSEQUAL, 0, 1.0e6f},
    {"farOneLevel", &k555, &kZ16, 64, kLin, kMinLin, PLAT_TFP_NONE, kWrap, PLAT_FOG_NONE, false, true, true, false,
     kMod, kTex, kDif, kMod, PLAT_CMP_LESSEQUAL, 0, 1.0e7f},
    {"farAffine", &k555, &kZ16, 32, kLin, kMinLin, PLAT_TFP_NONE, kWrap, PLAT_FOG_NONE, false, true, false, false,
     kMod, kTex, kDif, kMod, PLAT_CMP_LESSEQUAL, 0, 2.0e6f},
    // The pitch as the match draws it: a z-buffer there but switched off,
    // triangles reaching past the far plane.
    {"pitchNoDepth", &k555, &kZ15S1, 64, kLin, kMinLin, PLAT_TFP_LINEAR, kWrap, PLAT_FOG_LINEAR, false, false, true,
     false, kMod, kTex, kDif, PLAT_TOP_SELECTARG1, PLAT_CMP_LESSEQUAL, 0, 1, true},
    // Flat, perspective-correct and filtered, as the stands and pitch are
    // drawn: eight pixels at a time where the machine can, on each depth
    // size, mip filter and fog.
    {"flatTrilinear888", &k888, &kZ24S8, 64, kLin, kMinLin, PLAT_TFP_LINEAR, kWrap, PLAT_FOG_LINEAR, false, false, true,
     false, kMod, kTex, kDif, kMod, PLAT_CMP_LESS, 0},
    {"flatPointMips565", &k565, &kZ16, 32, kLin, kMinLin, PLAT_TFP_POINT, kWrap, PLAT_FOG_NONE, false, false, true,
     false, PLAT_TOP_MODULATE2X, kTex, PLAT_TA_TFACTOR, PLAT_TOP_SELECTARG2, PLAT_CMP_GREATEREQUAL, -1, 4},
    {"flatOneLevel555", &k555, &kZ15S1, 16, kLin, kMinLin, PLAT_TFP_NONE, kWrap, PLAT_FOG_LINEAR, false, false, true,
     false, kMod, kTex, kDif, PLAT_TOP_SELECTARG1, PLAT_CMP_NOTEQUAL, 0},
    {"flatTrilinearNoDepth888", &k888, &kZ24S8, 32, kLin, kMinLin, PLAT_TFP_LINEAR, kWrap, PLAT_FOG_NONE, false,
     false, true, false, kMod, kTex, kDif, kMod, PLAT_CMP_LESSEQUAL, 0.5f, 1, true},
    // See-through icons over the scene: point-sampled, blended, no depth test.
    {"overlay555", &k555, &kZ16, 32, kPt, kMinPt, PLAT_TFP_POINT, kWrap, PLAT_FOG_NONE, true, false, true, false, kMod,
     kTex, kDif, PLAT_TOP_SELECTARG1, PLAT_CMP_LESSEQUAL, 0, 1, true},
};

// Each instance is named by its case's name, so a failure shows which combination of state broke.
INSTANTIATE_TEST_SUITE_P(Cases, PixelLoopTest, ::testing::ValuesIn(kLoopCases),
                         [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

}  // namespace
