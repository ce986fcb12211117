/*
 * Checks the render-state setters by reading the device's render states and texture stage 0 back
 * after each call. D3DGame_SetDefaultStates is then shown to return every state the setters touch
 * to fixed values. Fog and texture filtering follow the video config, and the night flag follows
 * the match setup record. The device must be started before any state is set or read.
 */
#include "zvd3d/d3dstates.h"

#include "d3d_fixture.h"
#include "gamecode/matchrec.h"
#include "render256/vidopt.h"

namespace {

// Rs reads a render state; Tss reads a texture-stage state, of stage 0 only.
class D3DStatesTest : public D3DDeviceTest {
 protected:
  uint32_t Rs(uint32_t state) { return D3DGetRenderState(state); }
  uint32_t Tss(uint32_t type) { return D3DGetTextureStageState(0, type); }
};

TEST_F(D3DStatesTest, SettersGiveTheirStates) {
  StartDevice();
  D3DGame_SetTwoSided(true);
  EXPECT_EQ(Rs(PLAT_RS_CULLMODE), uint32_t{PLAT_CULL_NONE});
  D3DGame_SetTwoSided(false);
  EXPECT_EQ(Rs(PLAT_RS_CULLMODE), uint32_t{PLAT_CULL_CCW});
  // Turning blending on also sets the source-alpha and inverse-source-alpha factors. Turning it
  // off resets the factors to ONE and ZERO, not just the enable flag.
  D3DGame_SetAlphaBlend(true);
  EXPECT_EQ(Rs(PLAT_RS_ALPHABLENDENABLE), 1u);
  EXPECT_EQ(Rs(PLAT_RS_SRCBLEND), uint32_t{PLAT_BLEND_SRCALPHA});
  EXPECT_EQ(Rs(PLAT_RS_DESTBLEND), uint32_t{PLAT_BLEND_INVSRCALPHA});
  D3DGame_SetAlphaBlend(false);
  EXPECT_EQ(Rs(PLAT_RS_ALPHABLENDENABLE), 0u);
  EXPECT_EQ(Rs(PLAT_RS_SRCBLEND), uint32_t{PLAT_BLEND_ONE});
  EXPECT_EQ(Rs(PLAT_RS_DESTBLEND), uint32_t{PLAT_BLEND_ZERO});
  // A single call governs both the depth test and depth writes; enabling it also sets the
  // comparison to less-or-equal.
  D3DGame_SetZBuffer(false);
  EXPECT_EQ(Rs(PLAT_RS_ZENABLE), 0u);
  EXPECT_EQ(Rs(PLAT_RS_ZWRITEENABLE), 0u);
  D3DGame_SetZBuffer(true);
  EXPECT_EQ(Rs(PLAT_RS_ZENABLE), 1u);
  EXPECT_EQ(Rs(PLAT_RS_ZWRITEENABLE), 1u);
  EXPECT_EQ(Rs(PLAT_RS_ZFUNC), uint32_t{PLAT_CMP_LESSEQUAL});
  D3DGame_SetLighting(true);
  EXPECT_EQ(Rs(PLAT_RS_LIGHTING), 1u);
  D3DGame_SetPerspective(false);
  EXPECT_EQ(Rs(PLAT_RS_TEXTUREPERSPECTIVE), 0u);

  // Smoothing 0 gives point filtering everywhere. Smoothing 1 gives linear minify and magnify with
  // point mip filtering, and smoothing 2 makes the mip filter linear as well.
  const struct {
    int smoothing;
    uint32_t mip, min, mag;
  } filters[] = {
      {0, PLAT_TFP_POINT, PLAT_TFN_POINT, PLAT_TFG_POINT},
      {1, PLAT_TFP_POINT, PLAT_TFN_LINEAR, PLAT_TFG_LINEAR},
      {2, PLAT_TFP_LINEAR, PLAT_TFN_LINEAR, PLAT_TFG_LINEAR},
  };
  for (const auto& f : filters) {
    SCOPED_TRACE(f.smoothing);
    D3DGame_SetTextureFilter(f.smoothing);
    EXPECT_EQ(Tss(PLAT_TSS_MIPFILTER), f.mip);
    EXPECT_EQ(Tss(PLAT_TSS_MINFILTER), f.min);
    EXPECT_EQ(Tss(PLAT_TSS_MAGFILTER), f.mag);
  }
}

TEST_F(D3DStatesTest, SceneDefaultsFollowTheVideoOptionsAndTheNightFlag) {
  // Fog colour is white only when fogging is on by day; it is black at night and whenever fog is
  // off.
  const struct {
    int fogging, night, smoothing;
    uint32_t fogEnable, fogColour, fogMode;
  } cases[] = {
      {0, 0, 0, 0, 0xff000000u, PLAT_FOG_NONE},
      {0, 1, 1, 0, 0xff000000u, PLAT_FOG_NONE},
      {1, 0, 2, 1, 0xffffffffu, PLAT_FOG_LINEAR},
      {1, 1, 1, 1, 0xff000000u, PLAT_FOG_LINEAR},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "fog " << c.fogging << " night " << c.night);
    // Each case starts from a fresh engine and device, so a state left behind by the previous case
    // cannot pass for a default.
    ResetEngine();
    StartDevice();
    VideoConfigSetWord(VideoConfig, VIDEO_CONFIG_FOGGING, c.fogging);
    VideoConfigSetWord(VideoConfig, VIDEO_CONFIG_TEXTURE_SMOOTHING, c.smoothing);
    // The SETUP_WEEKDAY byte carries the night flag: any nonzero value makes D3DGame_IsNightMatch
    // true, which is checked at the end.
    GetMatchSetupRecord()[SETUP_WEEKDAY] = static_cast<uint8_t>(c.night);
    // Everything the defaults cover away from them first.
    D3DGame_SetZBuffer(false);
    D3DGame_SetLighting(true);
    D3DGame_SetAlphaBlend(true);
    D3DGame_SetPerspective(false);
    D3DGame_SetTwoSided(true);
    D3DSetRenderState(PLAT_RS_SHADEMODE, PLAT_SHADE_GOURAUD);
    D3DSetRenderState(PLAT_RS_STENCILENABLE, 1);
    D3DSetRenderState(PLAT_RS_COLORVERTEX, 0);
    D3DSetRenderState(PLAT_RS_DIFFUSEMATERIALSOURCE, PLAT_MCS_MATERIAL);
    D3DSetRenderState(PLAT_RS_EMISSIVEMATERIALSOURCE, PLAT_MCS_MATERIAL);
    D3DSetTextureStageState(0, PLAT_TSS_ADDRESS, PLAT_TADDRESS_CLAMP);
    D3DSetTextureStageStateFloat(0, PLAT_TSS_MIPMAPLODBIAS, -1.0f);

    // The defaults must restore every state moved above, including the stencil, shading, texture
    // address mode and LOD bias that no setter here touches.
    D3DGame_SetDefaultStates();
    EXPECT_EQ(Rs(PLAT_RS_ZENABLE), 1u);
    EXPECT_EQ(Rs(PLAT_RS_ZWRITEENABLE), 1u);
    EXPECT_EQ(Rs(PLAT_RS_ZFUNC), uint32_t{PLAT_CMP_LESSEQUAL});
    EXPECT_EQ(Rs(PLAT_RS_LIGHTING), 0u);
    EXPECT_EQ(Rs(PLAT_RS_ALPHABLENDENABLE), 0u);
    EXPECT_EQ(Rs(PLAT_RS_SRCBLEND), uint32_t{PLAT_BLEND_ONE});
    EXPECT_EQ(Rs(PLAT_RS_DESTBLEND), uint32_t{PLAT_BLEND_ZERO});
    EXPECT_EQ(Rs(PLAT_RS_TEXTUREPERSPECTIVE), 1u);
    // The smoothing word still decides the filters after the defaults, with the same mapping as in
    // the setter test.
    EXPECT_EQ(Tss(PLAT_TSS_MINFILTER), c.smoothing ? uint32_t{PLAT_TFN_LINEAR} : uint32_t{PLAT_TFN_POINT});
    EXPECT_EQ(Tss(PLAT_TSS_MIPFILTER), c.smoothing == 2 ? uint32_t{PLAT_TFP_LINEAR} : uint32_t{PLAT_TFP_POINT});
    EXPECT_EQ(Rs(PLAT_RS_SHADEMODE), uint32_t{PLAT_SHADE_FLAT});
    EXPECT_EQ(Rs(PLAT_RS_CULLMODE), uint32_t{PLAT_CULL_CCW});
    EXPECT_EQ(Rs(PLAT_RS_STENCILENABLE), 0u);
    EXPECT_EQ(Rs(PLAT_RS_COLORVERTEX), 1u);
    // Each of the four material sources takes its colour from the vertex's first colour.
    for (uint32_t source : {PLAT_RS_DIFFUSEMATERIALSOURCE, PLAT_RS_SPECULARMATERIALSOURCE,
                            PLAT_RS_AMBIENTMATERIALSOURCE, PLAT_RS_EMISSIVEMATERIALSOURCE})
      EXPECT_EQ(Rs(source), uint32_t{PLAT_MCS_COLOR1}) << source;
    EXPECT_EQ(Tss(PLAT_TSS_ADDRESS), uint32_t{PLAT_TADDRESS_WRAP});
    EXPECT_EQ(D3DGetTextureStageStateFloat(0, PLAT_TSS_MIPMAPLODBIAS), 0.0f);
    EXPECT_EQ(Rs(PLAT_RS_FOGENABLE), c.fogEnable);
    EXPECT_EQ(Rs(PLAT_RS_FOGCOLOR), c.fogColour);
    EXPECT_EQ(Rs(PLAT_RS_FOGTABLEMODE), c.fogMode);
    // The fog range of 50 to 8000 is checked only when fogging is on.
    if (c.fogging) {
      EXPECT_EQ(D3DGetRenderStateFloat(PLAT_RS_FOGSTART), 50.0f);
      EXPECT_EQ(D3DGetRenderStateFloat(PLAT_RS_FOGEND), 8000.0f);
    }
    EXPECT_EQ(D3DGame_IsNightMatch(), c.night != 0);
  }
}

}  // namespace
