/*
 * Tests a 3D device object made over a platform display: the values a fresh device holds, which
 * targets it refuses, how its references and those of its surfaces are counted, and which render,
 * stage, light, viewport, texture, clear and transform settings it keeps or refuses. The fixture
 * creates and initialises one display per test. Its helpers build in a fixed order: surfaces on
 * that display, then a render target with an optional attached depth surface, then a device on
 * that target. Each test checks results by reading values back through the device's getters or by
 * peeking at its fields.
 */
#include <cstring>
#include <vector>

#include "platform/d3dstate.h"
#include "support/engine_fixture.h"
#include "support/pixel_formats.h"

namespace {

// Render states that hold floats (fog start, end and density, the LOD bias) travel as 32-bit
// words, so expected values are built from the float's bit pattern. memcpy copies the bits without
// breaking aliasing rules; Bits(1.0f), for example, gives 0x3F800000.
uint32_t Bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

class Device3DTest : public EngineTest {
 protected:
  // Created fresh in SetUp and passed to every surface and device the helpers make.
  PlatDisplay* dd = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    // ASSERT here stops the test before any helper can use a display that failed to be created or
    // initialised.
    ASSERT_EQ(PlatCreateDisplay(&dd), PLAT_OK);
    ASSERT_EQ(PlatDisplayInitialize(dd, nullptr), PLAT_OK);
  }
  // EXPECT is used instead of ASSERT because gtest's ASSERT needs a void function; a failed
  // creation is reported and later checks on the result then fail. The 8 x 8 default is the target
  // size the viewport checks count on.
  PlatSurface* Surface(uint32_t caps, const PlatPixelFormat& f, uint32_t w = 8, uint32_t h = 8) {
    PlatSurfaceDesc d{};
    d.caps = caps;
    d.width = w;
    d.height = h;
    d.hasFormat = true;
    d.format = f;
    PlatSurface* s = nullptr;
    EXPECT_EQ(PlatCreateSurface(dd, d, &s), PLAT_OK);
    return s;
  }
  PlatSurface* Target(const PlatPixelFormat& f, const PlatPixelFormat* z = nullptr) {
    // A surface can be drawn into only with the 3D-device cap; CreationRefusesWhatItCannotDrawInto
    // shows a plain offscreen surface without it being refused.
    PlatSurface* t = Surface(PLAT_SCAPS_OFFSCREENPLAIN | PLAT_SCAPS_3DDEVICE, f);
    if (z) {
      // The test keeps no handle to the depth surface after this; from then on it reaches the
      // device only through its attachment to the target.
      PlatSurface* zs = Surface(PLAT_SCAPS_ZBUFFER, *z);
      EXPECT_EQ(PlatSurfaceAddAttached(t, zs), PLAT_OK);
      PlatSurfaceRelease(zs);
    }
    return t;
  }
  PlatDevice3D* Device(const PlatPixelFormat& f, const PlatPixelFormat* z = nullptr) {
    PlatSurface* t = Target(f, z);
    PlatDevice3D* dev = nullptr;
    EXPECT_EQ(Plat3DCreateDevice(dd, PLAT_3D_DEVICE_GUID, t, &dev), PLAT_OK);
    PlatSurfaceRelease(t);  // the device holds its own reference
    return dev;
  }
};

TEST_F(Device3DTest, FreshDeviceHoldsTheInitialValues) {
  // A 16-bit depth surface is attached, so ZENABLE is expected to read PLAT_ZB_TRUE in the table
  // below; without one it reads 0, as ZEnableFollowsTheAttachedZBuffer shows.
  PlatDevice3D* dev = Device(k565, &kZ16);
  ASSERT_NE(dev, nullptr);
  const struct {
    uint32_t state, value;
  } rs[] = {
      {PLAT_RS_ANTIALIAS, 0},
      {PLAT_RS_TEXTUREPERSPECTIVE, 1},
      {PLAT_RS_ZENABLE, PLAT_ZB_TRUE},
      {PLAT_RS_FILLMODE, PLAT_FILL_SOLID},
      {PLAT_RS_SHADEMODE, PLAT_SHADE_GOURAUD},
      {PLAT_RS_ZWRITEENABLE, 1},
      {PLAT_RS_ALPHATESTENABLE, 0},
      {PLAT_RS_LASTPIXEL, 1},
      {PLAT_RS_SRCBLEND, PLAT_BLEND_ONE},
      {PLAT_RS_DESTBLEND, PLAT_BLEND_ZERO},
      {PLAT_RS_CULLMODE, PLAT_CULL_CCW},
      {PLAT_RS_ZFUNC, PLAT_CMP_LESSEQUAL},
      {PLAT_RS_ALPHAFUNC, PLAT_CMP_ALWAYS},
      {PLAT_RS_ALPHABLENDENABLE, 0},
      {PLAT_RS_FOGENABLE, 0},
      {PLAT_RS_FOGTABLEMODE, PLAT_FOG_NONE},
      {PLAT_RS_FOGSTART, Bits(0.0f)},
      {PLAT_RS_FOGEND, Bits(1.0f)},
      {PLAT_RS_FOGDENSITY, Bits(1.0f)},
      {PLAT_RS_STENCILENABLE, 0},
      {PLAT_RS_STENCILFAIL, PLAT_STENCILOP_KEEP},
      {PLAT_RS_STENCILZFAIL, PLAT_STENCILOP_KEEP},
      {PLAT_RS_STENCILPASS, PLAT_STENCILOP_KEEP},
      {PLAT_RS_STENCILFUNC, PLAT_CMP_ALWAYS},
      {PLAT_RS_STENCILREF, 0},
      {PLAT_RS_STENCILMASK, 0xFFFFFFFFu},
      {PLAT_RS_STENCILWRITEMASK, 0xFFFFFFFFu},
      {PLAT_RS_WRAP0 + 7, 0},
      {PLAT_RS_CLIPPING, 1},
      {PLAT_RS_LIGHTING, 1},
      {PLAT_RS_AMBIENT, 0},
      {PLAT_RS_FOGVERTEXMODE, PLAT_FOG_NONE},
      {PLAT_RS_COLORVERTEX, 1},
      {PLAT_RS_LOCALVIEWER, 1},
      {PLAT_RS_NORMALIZENORMALS, 0},
      {PLAT_RS_DIFFUSEMATERIALSOURCE, PLAT_MCS_COLOR1},
      {PLAT_RS_SPECULARMATERIALSOURCE, PLAT_MCS_COLOR2},
      {PLAT_RS_AMBIENTMATERIALSOURCE, PLAT_MCS_MATERIAL},
      {PLAT_RS_EMISSIVEMATERIALSOURCE, PLAT_MCS_MATERIAL},
      {PLAT_RS_VERTEXBLEND, 0},
      {PLAT_RS_CLIPPLANEENABLE, 0},
  };
  for (const auto& c : rs) {
    // Seeded with a value no entry expects, so a getter that returned OK without writing would
    // fail the comparison.
    uint32_t v = 12345;
    ASSERT_EQ(Plat3DGetRenderState(dev, c.state, &v), PLAT_OK) << c.state;
    EXPECT_EQ(v, c.value) << "render state " << c.state;
  }
  const struct {
    uint32_t type, value;
  } ts[] = {
      {PLAT_TSS_COLOROP, PLAT_TOP_MODULATE},     {PLAT_TSS_COLORARG1, PLAT_TA_TEXTURE},
      {PLAT_TSS_COLORARG2, PLAT_TA_CURRENT},     {PLAT_TSS_ALPHAOP, PLAT_TOP_SELECTARG1},
      {PLAT_TSS_ALPHAARG1, PLAT_TA_TEXTURE},     {PLAT_TSS_ALPHAARG2, PLAT_TA_CURRENT},
      {PLAT_TSS_TEXCOORDINDEX, 0},               {PLAT_TSS_ADDRESSU, PLAT_TADDRESS_WRAP},
      {PLAT_TSS_ADDRESSV, PLAT_TADDRESS_WRAP},   {PLAT_TSS_MAGFILTER, PLAT_TFG_POINT},
      {PLAT_TSS_MINFILTER, PLAT_TFN_POINT},      {PLAT_TSS_MIPFILTER, PLAT_TFP_NONE},
      {PLAT_TSS_MIPMAPLODBIAS, Bits(0.0f)},      {PLAT_TSS_MAXANISOTROPY, 1},
      {PLAT_TSS_TEXTURETRANSFORMFLAGS, 0},
  };
  for (const auto& c : ts) {
    uint32_t v = 12345;
    ASSERT_EQ(Plat3DGetTextureStageState(dev, 0, c.type, &v), PLAT_OK) << c.type;
    EXPECT_EQ(v, c.value) << "stage state " << c.type;
  }
  // Every initial value may be written back as it is (the engine restores them all).
  const uint32_t restored[] = {2,  4,  7,  8,  9,  10, 14, 15, 16, 19, 20, 22, 23, 24, 25, 26, 27,
                               28, 29, 30, 33, 34, 35, 36, 37, 38, 40, 41, 47, 48, 52, 53, 54, 55,
                               56, 57, 58, 59, 60, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137,
                               138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 151, 152};
  // Each listed state index is read and written straight back; a setter that refused any of its
  // own defaults would fail here.
  for (uint32_t s : restored) {
    uint32_t v = 0;
    ASSERT_EQ(Plat3DGetRenderState(dev, s, &v), PLAT_OK);
    EXPECT_EQ(Plat3DSetRenderState(dev, s, v), PLAT_OK) << "render state " << s;
  }
  // Starts at 1 because type 0 is refused with INVALIDPARAMS, as
  // StageStatesKeepWhatIsDrawnAndRefuseTheRest checks.
  for (uint32_t t = 1; t < PLAT_TSS_COUNT; ++t) {
    uint32_t v = 0;
    ASSERT_EQ(Plat3DGetTextureStageState(dev, 0, t, &v), PLAT_OK);
    EXPECT_EQ(Plat3DSetTextureStageState(dev, 0, t, v), PLAT_OK) << "stage state " << t;
  }
  PlatViewport3D vp{};
  ASSERT_EQ(Plat3DGetViewport(dev, &vp), PLAT_OK);
  // The default viewport covers the whole 8 x 8 target, with depth running up to 1.
  EXPECT_EQ(vp.width, 8u);
  EXPECT_EQ(vp.height, 8u);
  EXPECT_EQ(vp.maxZ, 1.0f);
  float m[16];
  ASSERT_EQ(Plat3DGetTransform(dev, PLAT_TRANSFORM_PROJECTION, m), PLAT_OK);
  // In a 4 x 4 matrix stored row by row, indices 0, 5, 10 and 15 are the diagonal, so the
  // projection starts as the identity.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m[i], i % 5 == 0 ? 1.0f : 0.0f);
  // Returning 0 shows that the test held the only reference to the device.
  EXPECT_EQ(Plat3DDeviceRelease(dev), 0u);
}

TEST_F(Device3DTest, ZEnableFollowsTheAttachedZBuffer) {
  const struct {
    const PlatPixelFormat* target;
    const PlatPixelFormat* z;
    uint32_t zenable;
  } cases[] = {{&k565, nullptr, 0}, {&k555, &kZ15S1, 1}, {&k888, &kZ24S8, 1}, {&k888, nullptr, 0}};
  for (const auto& c : cases) {
    PlatDevice3D* dev = Device(*c.target, c.z);
    ASSERT_NE(dev, nullptr);
    // A sentinel that is neither expected value, so a read that did not write would be caught.
    uint32_t v = 9;
    ASSERT_EQ(Plat3DGetRenderState(dev, PLAT_RS_ZENABLE, &v), PLAT_OK);
    EXPECT_EQ(v, c.zenable);
    EXPECT_EQ(dev->zbuffer != nullptr, c.z != nullptr);
    Plat3DDeviceRelease(dev);
  }
}

TEST_F(Device3DTest, CreationRefusesWhatItCannotDrawInto) {
  // A 16-byte id the test expects the device to refuse in place of PLAT_3D_DEVICE_GUID.
  const uint8_t otherGuid[16] = {1};
  PlatSurface* good = Target(k565);
  PlatSurface* plain = Surface(PLAT_SCAPS_OFFSCREENPLAIN, k565);
  // An 8-bit palette-indexed target, refused even though it has the 3D cap.
  PlatSurface* eight = Surface(PLAT_SCAPS_OFFSCREENPLAIN | PLAT_SCAPS_3DDEVICE,
                               {PLAT_PF_RGB | PLAT_PF_PALETTEINDEXED8, 8, 0, 0, 0, 0, 0});
  // 32 bits with red in the low byte and blue in the third, the reverse of the 32-bit layout the
  // format list offers (red mask 0xFF0000); it is refused.
  PlatSurface* bgr = Surface(PLAT_SCAPS_OFFSCREENPLAIN | PLAT_SCAPS_3DDEVICE,
                             {PLAT_PF_RGB, 32, 0xFF, 0xFF00, 0xFF0000, 0, 0});
  // Seeded with a non-null value so the next check proves that a refused creation writes nullptr
  // back.
  PlatDevice3D* dev = reinterpret_cast<PlatDevice3D*>(1);
  EXPECT_NE(Plat3DCreateDevice(dd, otherGuid, good, &dev), PLAT_OK);
  EXPECT_EQ(dev, nullptr);
  EXPECT_NE(Plat3DCreateDevice(nullptr, PLAT_3D_DEVICE_GUID, good, &dev), PLAT_OK);
  EXPECT_NE(Plat3DCreateDevice(dd, PLAT_3D_DEVICE_GUID, plain, &dev), PLAT_OK);
  EXPECT_NE(Plat3DCreateDevice(dd, PLAT_3D_DEVICE_GUID, eight, &dev), PLAT_OK);
  EXPECT_NE(Plat3DCreateDevice(dd, PLAT_3D_DEVICE_GUID, bgr, &dev), PLAT_OK);
  EXPECT_NE(Plat3DCreateDevice(dd, PLAT_3D_DEVICE_GUID, nullptr, &dev), PLAT_OK);
  // None of the six refused calls leaves a device counted as live.
  EXPECT_EQ(Plat3DLiveDevices(), 0);
  for (PlatSurface* s : {good, plain, eight, bgr}) PlatSurfaceRelease(s);
}

TEST_F(Device3DTest, ReleaseCountsReferencesAndFreesTheSurfacesLast) {
  PlatSurface* t = Target(k565, &kZ16);
  PlatDevice3D* dev = nullptr;
  ASSERT_EQ(Plat3DCreateDevice(dd, PLAT_3D_DEVICE_GUID, t, &dev), PLAT_OK);
  EXPECT_EQ(Plat3DLiveDevices(), 1);
  // Adding a reference and then releasing it returns the count without changing it: 2 means the
  // device took its own reference at creation.
  PlatSurfaceAddRef(t);
  EXPECT_EQ(PlatSurfaceRelease(t), 2u);  // ours and the device's
  // Raises the device's count by hand to stand for a second holder, so the first release only
  // lowers it.
  ++dev->refs;
  EXPECT_EQ(Plat3DDeviceRelease(dev), 1u);
  EXPECT_EQ(Plat3DLiveDevices(), 1);
  // The second release frees it; the live count goes back to 0.
  EXPECT_EQ(Plat3DDeviceRelease(dev), 0u);
  EXPECT_EQ(Plat3DLiveDevices(), 0);
  EXPECT_EQ(Plat3DDeviceRelease(dev), 0u);  // a released device is not touched again
  // The target's last reference goes only after the device that held one is gone.
  EXPECT_EQ(PlatSurfaceRelease(t), 0u);
}

TEST_F(Device3DTest, ResetFreesEveryDevice) {
  // Neither device is released by the test; ResetAllModules has to free both.
  Device(k565);
  Device(k888, &kZ24S8);
  EXPECT_EQ(Plat3DLiveDevices(), 2);
  ResetAllModules();
  EXPECT_EQ(Plat3DLiveDevices(), 0);
}

TEST_F(Device3DTest, RenderStatesKeepWhatIsDrawnAndRefuseTheRest) {
  PlatDevice3D* dev = Device(k565, &kZ15S1);
  const struct {
    uint32_t state, value;
    PlatResult want;
  } cases[] = {
      {PLAT_RS_ZENABLE, PLAT_ZB_FALSE, PLAT_OK},
      {PLAT_RS_ZENABLE, PLAT_ZB_USEW, PLAT3DERR_INVALIDSTATEVALUE},
      {PLAT_RS_FILLMODE, PLAT_FILL_WIREFRAME, PLAT3DERR_INVALIDSTATEVALUE},
      {PLAT_RS_SHADEMODE, PLAT_SHADE_FLAT, PLAT_OK},
      {PLAT_RS_SHADEMODE, PLAT_SHADE_PHONG, PLAT3DERR_INVALIDSTATEVALUE},
      {PLAT_RS_CULLMODE, PLAT_CULL_NONE, PLAT_OK},
      {PLAT_RS_CULLMODE, PLAT_CULL_CW, PLAT_OK},
      {PLAT_RS_CULLMODE, 4, PLAT3DERR_INVALIDSTATEVALUE},
      {PLAT_RS_ZFUNC, PLAT_CMP_NEVER, PLAT_OK},
      {PLAT_RS_ZFUNC, 0, PLAT3DERR_INVALIDSTATEVALUE},
      {PLAT_RS_ZFUNC, 9, PLAT3DERR_INVALIDSTATEVALUE},
      {PLAT_RS_STENCILFUNC, PLAT_CMP_EQUAL, PLAT_OK},
      {PLAT_RS_STENCILPASS, PLAT_STENCILOP_INCR, PLAT_OK},
      {PLAT_RS_STENCILFAIL, PLAT_STENCILOP_DECR, PLAT_OK},
      {PLAT_RS_STENCILZFAIL, 9, PLAT3DERR_INVALIDSTATEVALUE},
      {PLAT_RS_SRCBLEND, PLAT_BLEND_SRCALPHA, PLAT_OK},
      {PLAT_RS_DESTBLEND, PLAT_BLEND_INVDESTCOLOR, PLAT_OK},
      {PLAT_RS_DESTBLEND, PLAT_BLEND_SRCALPHASAT, PLAT3DERR_INVALIDSTATEVALUE},
      {PLAT_RS_SRCBLEND, PLAT_BLEND_SRCALPHASAT, PLAT_OK},
      {PLAT_RS_SRCBLEND, PLAT_BLEND_BOTHSRCALPHA, PLAT3DERR_INVALIDSTATEVALUE},
      {PLAT_RS_FOGTABLEMODE, PLAT_FOG_LINEAR, PLAT_OK},
      {PLAT_RS_FOGTABLEMODE, PLAT_FOG_EXP, PLAT_OK},
      {PLAT_RS_FOGTABLEMODE, PLAT_FOG_EXP2, PLAT_OK},
      {PLAT_RS_FOGTABLEMODE, 4, PLAT3DERR_INVALIDSTATEVALUE},
      {PLAT_RS_FOGVERTEXMODE, PLAT_FOG_LINEAR, PLAT3DERR_INVALIDSTATEVALUE},
      {PLAT_RS_FOGSTART, Bits(50.0f), PLAT_OK},
      {PLAT_RS_FOGEND, Bits(8000.0f), PLAT_OK},
      {PLAT_RS_FOGEND, 0x7FC00000u, PLAT3DERR_INVALIDSTATEVALUE},  // not a number
      {PLAT_RS_DIFFUSEMATERIALSOURCE, PLAT_MCS_MATERIAL, PLAT_OK},
      {PLAT_RS_AMBIENTMATERIALSOURCE, 3, PLAT3DERR_INVALIDSTATEVALUE},
      {PLAT_RS_VERTEXBLEND, 1, PLAT3DERR_INVALIDSTATEVALUE},
      {PLAT_RS_CLIPPLANEENABLE, 1, PLAT3DERR_INVALIDSTATEVALUE},
      {PLAT_RS_SPECULARENABLE, 1, PLAT3DERR_INVALIDSTATEVALUE},
      {PLAT_RS_ANTIALIAS, 1, PLAT3DERR_INVALIDSTATEVALUE},
      {PLAT_RS_EDGEANTIALIAS, 1, PLAT3DERR_INVALIDSTATEVALUE},
      {PLAT_RS_RANGEFOGENABLE, 1, PLAT3DERR_INVALIDSTATEVALUE},
      {PLAT_RS_STIPPLEDALPHA, 1, PLAT3DERR_INVALIDSTATEVALUE},
      {PLAT_RS_LINEPATTERN, 0x10001, PLAT3DERR_INVALIDSTATEVALUE},
      {PLAT_RS_WRAP0 + 3, 1, PLAT3DERR_INVALIDSTATEVALUE},
      {PLAT_RS_DITHERENABLE, 1, PLAT_OK},
      {PLAT_RS_LASTPIXEL, 0, PLAT_OK},
      {PLAT_RS_ZBIAS, 16, PLAT_OK},
      {PLAT_RS_ZBIAS, 17, PLAT3DERR_INVALIDSTATEVALUE},
      {PLAT_RS_TEXTUREFACTOR, 0x12345678, PLAT_OK},
      {PLAT_RS_ALPHATESTENABLE, 1, PLAT_OK},  // kept; the rasteriser refuses drawing with it
      {PLAT_RS_ALPHAREF, 0x80, PLAT_OK},
      {PLAT_RS_COLORKEYENABLE, 1, PLAT_OK},
      {PLAT_RS_LIGHTING, 2, PLAT3DERR_INVALIDSTATEVALUE},
      {3, PLAT_TADDRESS_WRAP, PLAT3DERR_INVALIDSTATEVALUE},  // an old state this device does not offer
      {PLAT_RS_COUNT, 0, PLATERR_INVALIDPARAMS},
  };
  for (const auto& c : cases) {
    uint32_t before = 0;
    // PLAT_RS_COUNT is past the table, so no value is read before trying to set it.
    if (c.state < PLAT_RS_COUNT) {
      ASSERT_EQ(Plat3DGetRenderState(dev, c.state, &before), PLAT_OK);
    }
    EXPECT_EQ(Plat3DSetRenderState(dev, c.state, c.value), c.want) << "state " << c.state << " value " << c.value;
    if (c.state >= PLAT_RS_COUNT) continue;
    uint32_t after = 0;
    ASSERT_EQ(Plat3DGetRenderState(dev, c.state, &after), PLAT_OK);
    // A refused set must leave the earlier value; for example, ZENABLE set to USEW after FALSE
    // still reads FALSE.
    EXPECT_EQ(after, c.want == PLAT_OK ? c.value : before) << "state " << c.state;
  }
  uint32_t v = 0;
  EXPECT_EQ(Plat3DGetRenderState(dev, PLAT_RS_COUNT, &v), PLATERR_INVALIDPARAMS);
  Plat3DDeviceRelease(dev);
}

TEST_F(Device3DTest, StageStatesKeepWhatIsDrawnAndRefuseTheRest) {
  PlatDevice3D* dev = Device(k888);
  const struct {
    uint32_t stage, type, value;
    PlatResult want;
  } cases[] = {
      {0, PLAT_TSS_COLOROP, PLAT_TOP_SELECTARG2, PLAT_OK},
      {0, PLAT_TSS_COLOROP, PLAT_TOP_DISABLE, PLAT_OK},
      {0, PLAT_TSS_COLOROP, PLAT_TOP_MODULATE2X, PLAT_OK},
      {0, PLAT_TSS_COLOROP, PLAT_TOP_MODULATE2X + 1, PLAT3DERR_UNSUPPORTEDCOLOROPERATION},
      {0, PLAT_TSS_ALPHAOP, PLAT_TOP_MODULATE, PLAT_OK},
      {0, PLAT_TSS_ALPHAOP, 0, PLAT3DERR_UNSUPPORTEDALPHAOPERATION},
      {0, PLAT_TSS_COLORARG1, PLAT_TA_DIFFUSE, PLAT_OK},
      {0, PLAT_TSS_COLORARG2, PLAT_TA_TFACTOR, PLAT_OK},
      {0, PLAT_TSS_COLORARG1, 4, PLAT3DERR_UNSUPPORTEDCOLORARG},                     // specular
      {0, PLAT_TSS_COLORARG1, PLAT_TA_TEXTURE | 0x10, PLAT3DERR_UNSUPPORTEDCOLORARG},  // complement
      {0, PLAT_TSS_ALPHAARG2, PLAT_TA_DIFFUSE, PLAT_OK},
      {0, PLAT_TSS_ALPHAARG1, 0x20, PLAT3DERR_UNSUPPORTEDALPHAARG},
      {0, PLAT_TSS_MAGFILTER, PLAT_TFG_LINEAR, PLAT_OK},
      {0, PLAT_TSS_MAGFILTER, 3, PLAT3DERR_UNSUPPORTEDTEXTUREFILTER},  // flat cubic
      {0, PLAT_TSS_MINFILTER, PLAT_TFN_LINEAR, PLAT_OK},
      {0, PLAT_TSS_MINFILTER, 3, PLAT3DERR_UNSUPPORTEDTEXTUREFILTER},  // anisotropic
      {0, PLAT_TSS_MIPFILTER, PLAT_TFP_LINEAR, PLAT_OK},
      {0, PLAT_TSS_MIPFILTER, 0, PLAT3DERR_UNSUPPORTEDTEXTUREFILTER},
      {0, PLAT_TSS_ADDRESSU, PLAT_TADDRESS_CLAMP, PLAT_OK},
      {0, PLAT_TSS_ADDRESSV, PLAT_TADDRESS_MIRROR, PLAT3DERR_INVALIDSTATEVALUE},
      {0, PLAT_TSS_ADDRESS, 4, PLAT3DERR_INVALIDSTATEVALUE},  // border
      {0, PLAT_TSS_MIPMAPLODBIAS, Bits(-1.0f), PLAT_OK},
      {0, PLAT_TSS_TEXCOORDINDEX, 1, PLAT3DERR_INVALIDSTATEVALUE},
      {0, PLAT_TSS_TEXTURETRANSFORMFLAGS, 2, PLAT3DERR_INVALIDSTATEVALUE},
      {0, PLAT_TSS_BUMPENVMAT00, Bits(0.5f), PLAT_OK},
      {0, 0, 0, PLATERR_INVALIDPARAMS},
      {0, PLAT_TSS_COUNT, 0, PLATERR_INVALIDPARAMS},
      {1, PLAT_TSS_COLOROP, PLAT_TOP_DISABLE, PLATERR_INVALIDPARAMS},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Plat3DSetTextureStageState(dev, c.stage, c.type, c.value), c.want)
        << "stage " << c.stage << " type " << c.type << " value " << c.value;
    // Only accepted values are read back; refusals on stage 1 or bad types could not be read at
    // all.
    if (c.want == PLAT_OK) {
      uint32_t v = 0;
      ASSERT_EQ(Plat3DGetTextureStageState(dev, c.stage, c.type, &v), PLAT_OK);
      EXPECT_EQ(v, c.value);
    }
  }
  Plat3DDeviceRelease(dev);
}

TEST_F(Device3DTest, StatsCountEverySetCall) {
  PlatDevice3D* dev = Device(k565);
  // The same value set twice counts twice, and the refused FILLMODE 99 still counts, giving 3
  // render-state calls.
  Plat3DSetRenderState(dev, PLAT_RS_FOGENABLE, 1);
  Plat3DSetRenderState(dev, PLAT_RS_FOGENABLE, 1);
  Plat3DSetRenderState(dev, PLAT_RS_FILLMODE, 99);
  Plat3DSetTextureStageState(dev, 0, PLAT_TSS_MAGFILTER, PLAT_TFG_LINEAR);
  // Clearing the texture with nullptr counts as a set as well.
  Plat3DSetTexture(dev, 0, nullptr);
  const Plat3DStats s = Plat3DGetStats(dev);
  EXPECT_EQ(s.setRenderState, 3u);
  EXPECT_EQ(s.setTextureStageState, 1u);
  EXPECT_EQ(s.setTexture, 1u);
  EXPECT_EQ(s.draws, 0u);
  Plat3DDeviceRelease(dev);
}

TEST_F(Device3DTest, ScenesDoNotNestAndDrawsNeedOne) {
  PlatDevice3D* dev = Device(k565);
  // Eight floats, room for one vertex of three position, three normal and two texture values.
  const float v[8] = {};
  // Outside a scene a draw is refused with the scene error, before its arguments matter.
  EXPECT_EQ(Plat3DDrawPrimitive(dev, PLAT_PT_POINTLIST, PLAT_FVF_XYZ | PLAT_FVF_NORMAL | PLAT_FVF_TEX1, v, 1, 0),
            PLAT3DERR_SCENE_NOT_IN_SCENE);
  EXPECT_EQ(Plat3DEndScene(dev), PLAT3DERR_SCENE_NOT_IN_SCENE);
  EXPECT_EQ(Plat3DBeginScene(dev), PLAT_OK);
  EXPECT_EQ(Plat3DBeginScene(dev), PLAT3DERR_SCENE_IN_SCENE);
  // Inside a scene the arguments are checked: null vertices are refused.
  EXPECT_EQ(Plat3DDrawPrimitive(dev, PLAT_PT_POINTLIST, PLAT_FVF_XYZ, nullptr, 3, 0), PLATERR_INVALIDPARAMS);
  EXPECT_EQ(Plat3DDrawPrimitive(dev, PLAT_PT_POINTLIST, PLAT_FVF_XYZ, v, 1, 1), PLATERR_INVALIDPARAMS);
  // An indexed draw with null indices is refused too.
  EXPECT_EQ(Plat3DDrawIndexedPrimitive(dev, PLAT_PT_TRIANGLELIST, PLAT_FVF_XYZ, v, 1, nullptr, 3, 0),
            PLATERR_INVALIDPARAMS);
  EXPECT_EQ(Plat3DEndScene(dev), PLAT_OK);
  // Ending is refused once the scene is closed, just as before one began.
  EXPECT_EQ(Plat3DEndScene(dev), PLAT3DERR_SCENE_NOT_IN_SCENE);
  Plat3DDeviceRelease(dev);
}

TEST_F(Device3DTest, LightsAreDirectionalAndEightAtMost) {
  PlatDevice3D* dev = Device(k565);
  PlatLight3D light{};
  light.type = PLAT_LIGHT_DIRECTIONAL;
  light.direction = {0, 0, 1};
  // Turning on a light that was never set is refused, but turning it off is accepted.
  EXPECT_EQ(Plat3DLightEnable(dev, 2, true), PLAT3DERR_LIGHTNOTSET);
  EXPECT_EQ(Plat3DLightEnable(dev, 2, false), PLAT_OK);
  // Index 7 is the last of the eight slots; 8 is refused for both setting and enabling.
  EXPECT_EQ(Plat3DSetLight(dev, 7, light), PLAT_OK);
  EXPECT_EQ(Plat3DLightEnable(dev, 7, true), PLAT_OK);
  EXPECT_TRUE(dev->lightOn[7]);
  EXPECT_EQ(Plat3DSetLight(dev, 8, light), PLATERR_INVALIDPARAMS);
  EXPECT_EQ(Plat3DLightEnable(dev, 8, true), PLATERR_INVALIDPARAMS);
  PlatLight3D point = light;
  point.type = PLAT_LIGHT_POINT;
  // Only directional lights are accepted; a point light is refused.
  EXPECT_EQ(Plat3DSetLight(dev, 0, point), PLATERR_INVALIDPARAMS);
  PlatLight3D nowhere = light;
  nowhere.direction = {0, 0, 0};
  // A zero direction has no way to point, so it is refused.
  EXPECT_EQ(Plat3DSetLight(dev, 0, nowhere), PLATERR_INVALIDPARAMS);
  // Neither refused set marks slot 0 as set.
  EXPECT_FALSE(dev->lightSet[0]);
  Plat3DDeviceRelease(dev);
}

TEST_F(Device3DTest, ViewportStaysInsideTheTarget) {
  PlatDevice3D* dev = Device(k565);  // 8 x 8
  const struct {
    PlatViewport3D vp;
    PlatResult want;
  } cases[] = {
      {{0, 0, 8, 8, 0.0f, 1.0f}, PLAT_OK},
      {{2, 3, 6, 5, 0.25f, 0.5f}, PLAT_OK},
      {{1, 0, 8, 8, 0.0f, 1.0f}, PLATERR_INVALIDPARAMS},
      {{0, 0, 0, 8, 0.0f, 1.0f}, PLATERR_INVALIDPARAMS},
      {{0xFFFFFFF0u, 0, 0x20, 8, 0.0f, 1.0f}, PLATERR_INVALIDPARAMS},  // wraps past 2^32
      {{0, 0, 8, 8, 0.0f, 1.5f}, PLATERR_INVALIDPARAMS},
      {{0, 0, 8, 8, 0.6f, 0.5f}, PLATERR_INVALIDPARAMS},
  };
  // Refused viewports are: one starting at x 1 with width 8 (it ends at 9 on an 8-wide target),
  // zero width, a maxZ above 1 and a minZ above maxZ. In the wrapping case 0xFFFFFFF0 + 0x20
  // overflows to 0x10, which a plain sum would wrongly pass as inside the target.
  for (const auto& c : cases) EXPECT_EQ(Plat3DSetViewport(dev, c.vp), c.want) << c.vp.x << "," << c.vp.width;
  PlatViewport3D got{};
  ASSERT_EQ(Plat3DGetViewport(dev, &got), PLAT_OK);
  // The last accepted viewport is the second case, so every later refusal left x 2 and maxZ 0.5 in
  // place.
  EXPECT_EQ(got.x, 2u);
  EXPECT_EQ(got.maxZ, 0.5f);
  Plat3DDeviceRelease(dev);
}

TEST_F(Device3DTest, TexturesAreTextureSurfacesOnStageZero) {
  PlatDevice3D* dev = Device(k565);
  PlatSurface* tex = Surface(PLAT_SCAPS_TEXTURE, k565, 4, 4);
  PlatSurface* plain = Surface(PLAT_SCAPS_OFFSCREENPLAIN, k565, 4, 4);
  // Only surfaces with the texture cap are accepted.
  EXPECT_EQ(Plat3DSetTexture(dev, 0, plain), PLATERR_INVALIDPARAMS);
  EXPECT_EQ(Plat3DSetTexture(dev, 1, tex), PLATERR_INVALIDPARAMS);
  // Stage 1 accepts nullptr yet refuses a real texture, so stage 0 is the only one that holds a
  // texture.
  EXPECT_EQ(Plat3DSetTexture(dev, 1, nullptr), PLAT_OK);
  EXPECT_EQ(Plat3DSetTexture(dev, 0, tex), PLAT_OK);
  // The add-and-release pair reads the count without changing it: 2 is the test's reference plus
  // the device's.
  PlatSurfaceAddRef(tex);
  EXPECT_EQ(PlatSurfaceRelease(tex), 2u);  // the device holds one
  EXPECT_EQ(Plat3DSetTexture(dev, 0, nullptr), PLAT_OK);
  EXPECT_EQ(dev->texture, nullptr);
  PlatSurfaceAddRef(tex);
  // After clearing, only the test's reference is left, so clearing gave the device's reference
  // back.
  EXPECT_EQ(PlatSurfaceRelease(tex), 1u);
  EXPECT_EQ(Plat3DSetTexture(dev, 0, tex), PLAT_OK);
  Plat3DDeviceRelease(dev);  // gives its reference back
  PlatSurfaceAddRef(tex);
  EXPECT_EQ(PlatSurfaceRelease(tex), 1u);
  PlatSurfaceRelease(tex);
  PlatSurfaceRelease(plain);
}

TEST_F(Device3DTest, TextureFormatsComeInOrderAndStopWhenAsked) {
  PlatDevice3D* dev = Device(k565);
  std::vector<PlatPixelFormat> seen;
  auto collect = [](const PlatPixelFormat& f, void* user) {
    static_cast<std::vector<PlatPixelFormat>*>(user)->push_back(f);
    return true;
  };
  ASSERT_EQ(Plat3DEnumTextureFormats(dev, collect, &seen), PLAT_OK);
  // Five formats in this order: 565, 1555, 4444, 32-bit without alpha, then 32-bit with 8 alpha
  // bits, as the masks below show.
  ASSERT_EQ(seen.size(), 5u);
  const uint32_t wantBits[] = {16, 16, 16, 32, 32};
  const uint32_t wantR[] = {0xF800, 0x7C00, 0x0F00, 0xFF0000, 0xFF0000};
  const uint32_t wantA[] = {0, 0x8000, 0xF000, 0, 0xFF000000u};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(seen[i].bitCount, wantBits[i]);
    EXPECT_EQ(seen[i].rMask, wantR[i]);
    EXPECT_EQ(seen[i].aMask, wantA[i]);
    // The alpha flag is set exactly when the format has alpha bits.
    EXPECT_EQ((seen[i].flags & PLAT_PF_ALPHAPIXELS) != 0, wantA[i] != 0);
  }
  int calls = 0;
  auto stop = [](const PlatPixelFormat&, void* user) {
    ++*static_cast<int*>(user);
    return false;
  };
  // Returning false from the callback stops the listing after the first format, while the call
  // still returns OK.
  ASSERT_EQ(Plat3DEnumTextureFormats(dev, stop, &calls), PLAT_OK);
  EXPECT_EQ(calls, 1);
  Plat3DDeviceRelease(dev);
}

TEST_F(Device3DTest, ClearRefusesBuffersTheTargetLacks) {
  PlatDevice3D* plain = Device(k565);
  PlatDevice3D* zOnly = Device(k565, &kZ16);
  // Refused clears include: depth on a target without a depth surface, stencil where the 16-bit
  // depth has no stencil bits, a depth value of 2.0, no flags, flag 8, and a rect count of 1 with
  // no rects.
  EXPECT_EQ(Plat3DClear(plain, 0, nullptr, PLAT_CLEAR_ZBUFFER, 0, 1.0f, 0), PLATERR_INVALIDPARAMS);
  EXPECT_EQ(Plat3DClear(zOnly, 0, nullptr, PLAT_CLEAR_STENCIL, 0, 1.0f, 0), PLATERR_INVALIDPARAMS);
  EXPECT_EQ(Plat3DClear(zOnly, 0, nullptr, PLAT_CLEAR_ZBUFFER, 0, 2.0f, 0), PLATERR_INVALIDPARAMS);
  EXPECT_EQ(Plat3DClear(plain, 0, nullptr, 0, 0, 1.0f, 0), PLATERR_INVALIDPARAMS);
  EXPECT_EQ(Plat3DClear(plain, 0, nullptr, 8, 0, 1.0f, 0), PLATERR_INVALIDPARAMS);
  EXPECT_EQ(Plat3DClear(plain, 1, nullptr, PLAT_CLEAR_TARGET, 0, 1.0f, 0), PLATERR_INVALIDPARAMS);
  const PlatRect backwards{4, 0, 2, 2};
  // A rect the test treats as backwards gets its own error, not INVALIDPARAMS.
  EXPECT_EQ(Plat3DClear(plain, 1, &backwards, PLAT_CLEAR_TARGET, 0, 1.0f, 0), PLATERR_INVALIDRECT);
  Plat3DDeviceRelease(plain);
  Plat3DDeviceRelease(zOnly);
}

TEST_F(Device3DTest, TransformsAreKeptByType) {
  PlatDevice3D* dev = Device(k565);
  float m[16];
  for (int i = 0; i < 16; ++i) m[i] = static_cast<float>(i);
  EXPECT_EQ(Plat3DSetTransform(dev, PLAT_TRANSFORM_VIEW, m), PLAT_OK);
  // Transform types 0 and 4 lie outside the kept types and are refused.
  EXPECT_EQ(Plat3DSetTransform(dev, 0, m), PLATERR_INVALIDPARAMS);
  EXPECT_EQ(Plat3DSetTransform(dev, 4, m), PLATERR_INVALIDPARAMS);
  float got[16] = {};
  ASSERT_EQ(Plat3DGetTransform(dev, PLAT_TRANSFORM_VIEW, got), PLAT_OK);
  EXPECT_EQ(std::memcmp(got, m, sizeof m), 0);
  // Setting the view transform leaves the world transform at its identity start, with 1 on the
  // diagonal and 0 beside it.
  ASSERT_EQ(Plat3DGetTransform(dev, PLAT_TRANSFORM_WORLD, got), PLAT_OK);
  EXPECT_EQ(got[0], 1.0f);
  EXPECT_EQ(got[1], 0.0f);
  Plat3DDeviceRelease(dev);
}

}  // namespace
