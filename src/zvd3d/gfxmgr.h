// Small 2D images ("icons") packed into at most eight 256 x 256 textures of
// the 3D device and drawn as screen-aligned quads. Icons are placed on
// shelves; an icon identical to one already placed shares its place.
#pragma once

#include <cstdint>

constexpr int GFXMGR_MAX_TEXTURES = 8;
constexpr int GFXMGR_PAGE_SIZE = 256;

// Source pixel formats of icons.
enum GfxMgrFormat : int {
  GFXMGR_FORMAT_RGBA32 = 0,  // bytes R, G, B, A
};

struct GfxMgrIcon {
  int page, x, y, width, height;
};

// Clears pages and icons and measures the texel fudge on the current device
// (when a device is up; else method 0 is kept). The measurement draws a
// scene of its own and clears the screen: call it outside a scene.
void GfxMgr_Init();
void GfxMgr_CreateStart();
// Turns every page into a texture and frees the page memory.
void GfxMgr_CreateEnd();
// Places one icon; answers its number.
int GfxMgr_Create(const void* pixels, int width, int height, int format);
// Adds a page; the ninth aborts.
int CreateNewTexture(int format);
// Screen offsets and texel offsets of fudge method 0, 1 or 2.
void InitTextureFudge(int method);
int GfxMgr_FudgeMethod();
// The error of drawing a 32 x 32 four-quadrant test pattern with a method:
// the sum of absolute channel differences over the drawn rectangle.
int GfxMgr_MeasureFudge(int method);
// Draws icon `icon` with its top-left corner at (x, y), in packed colour
// 0xAARRGGBB (0xFFFFFFFF: as it is), blended over the scene by its alpha.
// The quads set the states they need (no depth test, no culling, texture
// times vertex colour and alpha, alpha blending) and put them back.
void GfxMgr_DrawIcon(int icon, float x, float y, uint32_t colour);
// Draws part of an icon.
void GfxMgr_DrawIconPart(int icon, float x, float y, int partX, int partY, int partWidth, int partHeight,
                         uint32_t colour);
void GfxMgr_DrawTiled(int icon, float x, float y, int width, int height);
// An untextured quad.
void GfxMgr_FillRect(float x, float y, float width, float height, uint32_t colour);
const GfxMgrIcon* GfxMgr_GetIcon(int icon);
int GfxMgr_IconCount();
int GfxMgr_PageCount();
// The texture handle of a page (-1 before CreateEnd).
int GfxMgr_PageTexture(int page);
// Destroys the page textures and forgets every icon.
void GfxMgr_FreeAll();

void GfxMgr_Reset();
