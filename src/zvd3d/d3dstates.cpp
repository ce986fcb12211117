/*
 * Wraps each drawing switch of the 3D match as a few device render-state or texture-stage calls,
 * so a caller flips one boolean or level instead of setting blend, depth or filter states one by
 * one. D3DGame_SetDefaultStates builds on these setters and then writes the remaining scene states
 * directly. Fog is always written off first and switched on again only when the video options ask
 * for it, with its colour chosen from the match set-up's night flag.
 */
#include "zvd3d/d3dstates.h"

#include "engine/dxd3d.h"
#include "gamecode/matchrec.h"
#include "platform/plat3d.h"
#include "render256/vidopt.h"

namespace {

// Opaque ARGB fog colours; black also serves as the fog colour written while fog is off.
constexpr uint32_t FOG_BLACK = 0xff000000u, FOG_WHITE = 0xffffffffu;
// The linear fog range in world units, written only when fogging is on.
constexpr float FOG_START = 50.0f, FOG_END = 8000.0f;

}  // namespace

void D3DGame_SetTwoSided(bool on) { D3DSetRenderState(PLAT_RS_CULLMODE, on ? PLAT_CULL_NONE : PLAT_CULL_CCW); }

void D3DGame_SetTextureFilter(int smoothing) {
  // Only level 2 blends between mip levels; levels 1 and 2 share linear minification and
  // magnification, so level 1 differs from 2 only in the mip filter.
  const uint32_t mip = smoothing == 2 ? PLAT_TFP_LINEAR : PLAT_TFP_POINT;
  const bool linear = smoothing == 1 || smoothing == 2;
  D3DSetTextureStageState(0, PLAT_TSS_MIPFILTER, mip);
  D3DSetTextureStageState(0, PLAT_TSS_MINFILTER, linear ? PLAT_TFN_LINEAR : PLAT_TFN_POINT);
  D3DSetTextureStageState(0, PLAT_TSS_MAGFILTER, linear ? PLAT_TFG_LINEAR : PLAT_TFG_POINT);
}

void D3DGame_SetPerspective(bool on) { D3DSetRenderState(PLAT_RS_TEXTUREPERSPECTIVE, on ? 1 : 0); }

void D3DGame_SetLighting(bool on) { D3DSetRenderState(PLAT_RS_LIGHTING, on ? 1 : 0); }

void D3DGame_SetAlphaBlend(bool on) {
  D3DSetRenderState(PLAT_RS_ALPHABLENDENABLE, on ? 1 : 0);
  D3DSetRenderState(PLAT_RS_SRCBLEND, on ? PLAT_BLEND_SRCALPHA : PLAT_BLEND_ONE);
  D3DSetRenderState(PLAT_RS_DESTBLEND, on ? PLAT_BLEND_INVSRCALPHA : PLAT_BLEND_ZERO);
}

void D3DGame_SetZBuffer(bool on) {
  D3DSetRenderState(PLAT_RS_ZENABLE, on ? 1 : 0);
  D3DSetRenderState(PLAT_RS_ZWRITEENABLE, on ? 1 : 0);
  // The compare function is written only when the test is turned on; turning it off leaves the
  // last one set, which has no effect while the test is off.
  if (on) D3DSetRenderState(PLAT_RS_ZFUNC, PLAT_CMP_LESSEQUAL);
}

// Any non-zero weekday byte of the set-up counts as a night match.
bool D3DGame_IsNightMatch() { return GetMatchSetupRecord()[SETUP_WEEKDAY] != 0; }

void D3DGame_SetDefaultStates() {
  D3DGame_SetZBuffer(true);
  D3DGame_SetLighting(false);
  D3DGame_SetAlphaBlend(false);
  D3DGame_SetPerspective(true);
  D3DGame_SetTextureFilter(VideoConfigWord(VideoConfig, VIDEO_CONFIG_TEXTURE_SMOOTHING));
  D3DSetRenderState(PLAT_RS_SHADEMODE, PLAT_SHADE_FLAT);
  D3DGame_SetTwoSided(false);
  // Fog is reset to off, black and no table mode on every call, so a scene has no fog unless the
  // option below turns it on again.
  D3DSetRenderState(PLAT_RS_FOGENABLE, 0);
  D3DSetRenderState(PLAT_RS_FOGCOLOR, FOG_BLACK);
  D3DSetRenderState(PLAT_RS_FOGTABLEMODE, PLAT_FOG_NONE);
  D3DSetRenderState(PLAT_RS_STENCILENABLE, 0);
  D3DSetRenderState(PLAT_RS_COLORVERTEX, 1);
  D3DSetRenderState(PLAT_RS_DIFFUSEMATERIALSOURCE, PLAT_MCS_COLOR1);
  D3DSetRenderState(PLAT_RS_SPECULARMATERIALSOURCE, PLAT_MCS_COLOR1);
  D3DSetRenderState(PLAT_RS_AMBIENTMATERIALSOURCE, PLAT_MCS_COLOR1);
  D3DSetRenderState(PLAT_RS_EMISSIVEMATERIALSOURCE, PLAT_MCS_COLOR1);
  D3DSetTextureStageState(0, PLAT_TSS_ADDRESS, PLAT_TADDRESS_WRAP);
  if (VideoConfigWord(VideoConfig, VIDEO_CONFIG_FOGGING) != 0) {
    D3DSetRenderState(PLAT_RS_FOGENABLE, 1);
    D3DSetRenderState(PLAT_RS_FOGCOLOR, D3DGame_IsNightMatch() ? FOG_BLACK : FOG_WHITE);
    D3DSetRenderState(PLAT_RS_FOGTABLEMODE, PLAT_FOG_LINEAR);
    D3DSetRenderStateFloat(PLAT_RS_FOGSTART, FOG_START);
    D3DSetRenderStateFloat(PLAT_RS_FOGEND, FOG_END);
  }
  // Written last on every call, so each call of the defaults undoes the -1 bias DrawScene gives
  // the players and ball.
  D3DSetTextureStageStateFloat(0, PLAT_TSS_MIPMAPLODBIAS, 0.0f);
}
