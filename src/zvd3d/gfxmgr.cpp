// The icon pages: small images packed on shelves into 256 x 256 pages, each
// page one texture of the 3D device, and the screen-aligned quads that draw
// them. Before anything is drawn, GfxMgr_Init finds out how the device maps
// texels to pixels (the "fudge") so that an icon lands on the screen 1:1.
#include "zvd3d/gfxmgr.h"

#include <cstdlib>
#include <iterator>
#include <cstring>
#include <vector>

#include "engine/colconv.h"
#include "engine/debug.h"
#include "engine/dxd3d.h"
#include "engine/dxd3dtex.h"
#include "engine/gfx.h"
#include "engine/reset.h"
#include "platform/platform.h"

// Packs small RGBA images into 256 x 256 pages held in memory, turns each page into one texture of
// the 3D device at GfxMgr_CreateEnd, and then draws icons from those textures as screen-space
// quads. Icons are placed left to right along shelves; an icon whose pixels match one already
// placed gets a new number that points at the same place. GfxMgr_Init draws a test pattern with
// each of three texel/pixel offset methods, reads it back, and keeps the one with the least error.
// Every quad adds that method's offsets. All state lives in gGfx, and textures must exist before
// anything can be drawn.
#define ABORT_FILE "gfxmgr"

namespace {

constexpr int kPage = GFXMGR_PAGE_SIZE;
constexpr int kRgbaPixel = 4;  // bytes of an RGBA32 pixel
constexpr int kFudgeSize = 32;
// Both the test quad and the rectangle read back start at this screen position, so the two line up
// pixel for pixel.
constexpr int kFudgeAt = 16;  // where the test pattern is drawn on the screen

// Shelf packing: (x, y) is the next free spot on the current shelf. That shelf starts at row y and
// is `shelf` rows tall, the height of the tallest icon on it so far.
struct Page {
  int format = GFXMGR_FORMAT_RGBA32;
  int x = 0, y = 0, shelf = 0;   // the current shelf
  std::vector<uint8_t> pixels;   // R, G, B, A rows until the page becomes a texture
  // Stays -1 until GfxMgr_CreateEnd runs with a device up.
  int texture = -1;
};

struct State {
  Page pages[GFXMGR_MAX_TEXTURES];
  int pageCount = 0;
  std::vector<GfxMgrIcon> icons;
  bool started = false;  // CreateStart has run since Init
  bool ended = false;    // CreateEnd has turned the pages into textures
  int fudgeMethod = 0;
  // Method 0 values; ResetState brings these back along with everything else.
  float screenX = -0.5f, screenY = -0.5f;  // added to every corner
  float texelU = 0, texelV = 0;            // added to every texel position
};

State gGfx;

void ResetState() { gGfx = State{}; }

bool DeviceUp() { return D3DInfo.lpD3DDevice7 != nullptr; }

void DestroyPageTextures() {
  for (int i = 0; i < gGfx.pageCount; ++i) {
    // Without a device only the handle is forgotten, since there is nothing to destroy.
    if (gGfx.pages[i].texture >= 0 && DeviceUp()) D3DTexDestroyTexture(gGfx.pages[i].texture);
    gGfx.pages[i].texture = -1;
  }
}

// Whether the icon's rows equal the pixels already at a place of a page.
bool SamePixels(const GfxMgrIcon& at, const uint8_t* pixels) {
  const Page& page = gGfx.pages[at.page];
  // After GfxMgr_CreateEnd the rows are freed, so nothing can match any more.
  if (page.pixels.empty()) return false;
  const size_t row = static_cast<size_t>(at.width) * kRgbaPixel;
  for (int y = 0; y < at.height; ++y) {
    const uint8_t* placed = page.pixels.data() + (static_cast<size_t>(at.y + y) * kPage + at.x) * kRgbaPixel;
    if (std::memcmp(placed, pixels + y * row, row) != 0) return false;
  }
  return true;
}

// The render states a 2D quad needs: the texture's colour and alpha times
// the vertex colour, blended over the scene, never depth-tested or culled.
// The previous values are kept and put back afterwards.
struct QuadStates {
  // Scoped guard: the constructor saves each listed state and sets the quad's value, and the
  // destructor puts the saved values back in reverse order.
  static constexpr uint32_t kRender[][2] = {
      {PLAT_RS_ZENABLE, 0},
      {PLAT_RS_ZWRITEENABLE, 0},
      {PLAT_RS_CULLMODE, PLAT_CULL_NONE},
      {PLAT_RS_ALPHABLENDENABLE, 1},
      {PLAT_RS_SRCBLEND, PLAT_BLEND_SRCALPHA},
      {PLAT_RS_DESTBLEND, PLAT_BLEND_INVSRCALPHA},
  };
  static constexpr uint32_t kStage[][2] = {
      {PLAT_TSS_COLOROP, PLAT_TOP_MODULATE},   {PLAT_TSS_COLORARG1, PLAT_TA_TEXTURE},
      {PLAT_TSS_COLORARG2, PLAT_TA_DIFFUSE},   {PLAT_TSS_ALPHAOP, PLAT_TOP_MODULATE},
      {PLAT_TSS_ALPHAARG1, PLAT_TA_TEXTURE},   {PLAT_TSS_ALPHAARG2, PLAT_TA_DIFFUSE},
  };
  uint32_t render[std::size(kRender)];
  uint32_t stage[std::size(kStage)];
  QuadStates() {
    for (size_t i = 0; i < std::size(kRender); ++i) {
      render[i] = D3DGetRenderState(kRender[i][0]);
      D3DSetRenderState(kRender[i][0], kRender[i][1]);
    }
    for (size_t i = 0; i < std::size(kStage); ++i) {
      stage[i] = D3DGetTextureStageState(0, kStage[i][0]);
      D3DSetTextureStageState(0, kStage[i][0], kStage[i][1]);
    }
  }
  ~QuadStates() {
    for (size_t i = std::size(kRender); i-- > 0;) D3DSetRenderState(kRender[i][0], render[i]);
    for (size_t i = std::size(kStage); i-- > 0;) D3DSetTextureStageState(0, kStage[i][0], stage[i]);
  }
};

// One textured quad: the source rectangle (sx, sy, w, h) of a texture
// `size` texels square, with its top-left corner at screen (x, y).
void DrawTexturedQuad(int texture, float size, float sx, float sy, float w, float h, float x, float y,
                      uint32_t colour) {
  // Example with method 0: an 8 x 8 part at screen (10, 20) has corners x 9.5 to 17.5 and y 19.5
  // to 27.5. From texel (0, 0) of a 256 page, u runs from 0 to 8/256.
  const float x0 = x + gGfx.screenX, y0 = y + gGfx.screenY, x1 = x0 + w, y1 = y0 + h;
  const float u0 = (sx + gGfx.texelU) / size, v0 = (sy + gGfx.texelV) / size;
  const float u1 = (sx + w + gGfx.texelU) / size, v1 = (sy + h + gGfx.texelV) / size;
  const PlatVertexScreenTextured v[4] = {
      {x0, y0, 0, 1, colour, u0, v0},
      {x1, y0, 0, 1, colour, u1, v0},
      {x1, y1, 0, 1, colour, u1, v1},
      {x0, y1, 0, 1, colour, u0, v1},
  };
  // Declared just before the draw, so the states hold for the draw and are restored when the
  // function returns.
  QuadStates states;
  D3DTexSetCurrentHandle(texture);
  D3DDrawPrimitive(PLAT_PT_TRIANGLEFAN, PLAT_FVF_XYZRHW | PLAT_FVF_DIFFUSE | PLAT_FVF_TEX1, v, 4);
}

const GfxMgrIcon& CheckedIcon(int icon, const char* message) {
  if (icon < 0 || icon >= static_cast<int>(gGfx.icons.size())) ABORT(message);
  return gGfx.icons[static_cast<size_t>(icon)];
}

// The 32 x 32 test pattern, bytes R, G, B, A: red at the top left, green
// at the top right, blue at the bottom left, grey at the bottom right.
uint32_t PatternTexel(int x, int y) {
  // Each quadrant is a different colour. If the quad is off by half a pixel, edge pixels mix with
  // their neighbours and the measured error rises.
  const bool right = x >= kFudgeSize / 2, bottom = y >= kFudgeSize / 2;
  if (!bottom) return right ? 0xFF00FF00u : 0xFF0000FFu;  // A B G R from the top byte
  return right ? 0xFF808080u : 0xFFFF0000u;
}

}  // namespace

void GfxMgr_Reset() { ResetState(); }
REGISTER_RESET(RESET_RENDER, GfxMgr_Reset);

void GfxMgr_Init() {
  // Textures go first, because ResetState drops the handles without freeing them.
  DestroyPageTextures();
  ResetState();
  InitTextureFudge(0);
  // With no device, or a screen under 2 bytes per pixel, method 0 from the line above stays.
  if (!DeviceUp() || GfxScreen.colourFormat.bytesPerPixel < 2) return;
  int best = 0, bestError = 0;
  for (int m = 0; m < 3; ++m) {
    const int error = GfxMgr_MeasureFudge(m);
    DPRINT(DEBUG_GRAPHICS, 80, "GfxMgr_Init(): texture fudge method %d: err %d\n", m, error);
    // Strict less-than means ties keep the lower method. Example: errors 40, 0, 0 pick method 1.
    if (m == 0 || error < bestError) {
      best = m;
      bestError = error;
    }
  }
  DPRINT(DEBUG_GRAPHICS, 70, "GfxMgr_Init(): best fudge method was %d\n", best);
  InitTextureFudge(best);
}

void InitTextureFudge(int method) {
  switch (method) {
    case 0:
      gGfx.screenX = gGfx.screenY = -0.5f;
      gGfx.texelU = gGfx.texelV = 0;
      break;
    case 1:
      gGfx.screenX = gGfx.screenY = 0;
      gGfx.texelU = gGfx.texelV = 0.5f;
      break;
    case 2:
      gGfx.screenX = gGfx.screenY = 0;
      gGfx.texelU = gGfx.texelV = 0;
      break;
    default:
      ABORT("InitTextureFudge(): invalid fudge type");
  }
  gGfx.fudgeMethod = method;
}

int GfxMgr_FudgeMethod() { return gGfx.fudgeMethod; }

int GfxMgr_MeasureFudge(int method) {
  const ColFmt& screen = GfxScreen.colourFormat;
  if (!DeviceUp() || screen.bytesPerPixel < 2) ABORT("GfxMgr_MeasureFudge(): no 3D device in a direct-colour mode");
  // The current method is restored at the end, so measuring never changes how later quads draw.
  const int kept = gGfx.fudgeMethod;
  InitTextureFudge(method);

  std::vector<uint32_t> pattern(kFudgeSize * kFudgeSize);
  for (int y = 0; y < kFudgeSize; ++y)
    for (int x = 0; x < kFudgeSize; ++x) pattern[static_cast<size_t>(y) * kFudgeSize + x] = PatternTexel(x, y);
  const int format = D3DTexFindTextureFormat(D3DTEX_FORMAT_SOLID | D3DTEX_FORMAT_32BIT);
  if (format == D3DTEX_NULL_FORMAT) ABORT("GfxMgr_MeasureFudge(): no texture format for the test pattern");
  std::vector<uint8_t> texels(pattern.size() * D3DTexGetTextureFormat(format)->bytesPerPixel);
  ColConvBlock(pattern.data(), texels.data(), static_cast<uint32_t>(pattern.size()), ColFmtABGR8888,
               *D3DTexGetTextureFormat(format));
  const int texture = D3DTexCreateTexture(kFudgeSize, kFudgeSize, texels.data(), format);

  D3DBeginScene();
  D3DClearScene(PLAT_CLEAR_TARGET);
  // A white vertex colour makes the modulate pass the texture through unchanged.
  DrawTexturedQuad(texture, kFudgeSize, 0, 0, kFudgeSize, kFudgeSize, kFudgeAt, kFudgeAt, 0xFFFFFFFFu);
  D3DEndScene();
  // The texture is unbound before it is destroyed.
  D3DTexSetCurrentHandle(-1);
  D3DTexDestroyTexture(texture);

  std::vector<uint8_t> drawn(static_cast<size_t>(kFudgeSize) * kFudgeSize * screen.bytesPerPixel);
  GfxGetRect(kFudgeAt, kFudgeAt, kFudgeSize, kFudgeSize, drawn.data());
  // Both sides pass through the screen's format, so a pixel-exact copy
  // scores 0 at any depth.
  int error = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // `want` is also squeezed through the screen format, so losing precision at a low depth costs
    // nothing. Only the three low bytes (R, G, B in ABGR8888) are summed and alpha is ignored, so
    // one pixel adds at most 765.
    const uint32_t want = ColConvPixel(ColConvPixel(pattern[i], ColFmtABGR8888, screen), screen, ColFmtABGR8888);
    const uint32_t got = ColConvPixel(ColConvertRead(drawn.data() + i * screen.bytesPerPixel, screen), screen,
                                      ColFmtABGR8888);
    for (int shift = 0; shift < 24; shift += 8)
      error += std::abs(static_cast<int>((want >> shift) & 0xFF) - static_cast<int>((got >> shift) & 0xFF));
  }
  InitTextureFudge(kept);
  return error;
}

void GfxMgr_CreateStart() {
  // Only GfxMgr_Init, GfxMgr_Reset and GfxMgr_FreeAll clear `started`.
  if (gGfx.started) ABORT("GfxMgr_CreateStart(): icons already created - can't do it again");
  gGfx.started = true;
}

void GfxMgr_CreateEnd() {
  // A format is looked up only when there are pages and a device. Without a device the pixels are
  // still freed and every texture stays -1.
  const int format = gGfx.pageCount && DeviceUp()
                         ? D3DTexFindTextureFormat(D3DTEX_FORMAT_SEMITRANSPARENT | D3DTEX_FORMAT_32BIT)
                         : D3DTEX_NULL_FORMAT;
  if (gGfx.pageCount && DeviceUp() && format == D3DTEX_NULL_FORMAT)
    ABORT("GfxMgr_CreateEnd(): no texture format with alpha");
  for (int i = 0; i < gGfx.pageCount; ++i) {
    Page& page = gGfx.pages[i];
    if (DeviceUp()) {
      const ColFmt& to = *D3DTexGetTextureFormat(format);
      std::vector<uint8_t> texels(static_cast<size_t>(kPage) * kPage * to.bytesPerPixel);
      ColConvBlock(page.pixels.data(), texels.data(), kPage * kPage, ColFmtABGR8888, to);
      page.texture = D3DTexCreateTexture(kPage, kPage, texels.data(), format);
    }
    // Swapping with an empty vector releases the memory itself, which clear() would keep.
    std::vector<uint8_t>().swap(page.pixels);
  }
  gGfx.ended = true;
}

int CreateNewTexture(int format) {
  if (gGfx.pageCount >= GFXMGR_MAX_TEXTURES) ABORT("CreateNewTexture(): too many textures - increase MAX_TEXTURES");
  Page& page = gGfx.pages[gGfx.pageCount];
  // A fresh page is all zero bytes, so unused texels are transparent black.
  page = Page{};
  page.format = format;
  page.pixels.assign(static_cast<size_t>(kPage) * kPage * kRgbaPixel, 0);
  // Answers the new page's index, then counts it.
  return gGfx.pageCount++;
}

int GfxMgr_Create(const void* pixels, int width, int height, int format) {
  if (width > kPage || height > kPage) ABORT("GfxMgr_Create(): icon too large for texture size");
  if (width <= 0 || height <= 0 || !pixels) ABORT("GfxMgr_Create(): empty icon");
  if (format != GFXMGR_FORMAT_RGBA32) ABORT("GfxMgr_Create(): unknown icon format");
  if (gGfx.ended) ABORT("GfxMgr_Create(): the icon textures are already made");
  const uint8_t* source = static_cast<const uint8_t*>(pixels);

  // Linear search over every icon. A duplicate gets a new icon number with the same page, x and y,
  // and takes no page space.
  for (const GfxMgrIcon& icon : gGfx.icons) {
    if (icon.width == width && icon.height == height && gGfx.pages[icon.page].format == format &&
        SamePixels(icon, source)) {
      gGfx.icons.push_back(icon);
      return static_cast<int>(gGfx.icons.size()) - 1;
    }
  }

  // The page where the icon fits best: on the current shelf first, then on
  // a new shelf below, the closer the shelf's height the better.
  int chosen = -1, bestScore = -1;
  for (int i = 0; i < gGfx.pageCount; ++i) {
    const Page& page = gGfx.pages[i];
    if (page.format != format) continue;
    const int fit = std::abs(page.shelf - height);
    int score = -1;
    // This branch tests y + height, not the shelf's height: a tall icon can fit on the current
    // shelf and make it taller.
    if (page.x + width <= kPage && page.y + height <= kPage) {
      // 65792 is 256 x 257. A current-shelf fit (at least 65536) therefore always beats a
      // new-shelf fit (at most 256). Example, height 16: a page whose current shelf fits scores
      // 65792, while a page with a 32-row shelf that needs a new shelf scores 240.
      score = 65792 - fit;
    } else if (page.y + page.shelf + height <= kPage) {
      score = 256 - fit;
    }
    // Strict greater-than keeps the earlier page on equal scores.
    if (score > bestScore) {
      bestScore = score;
      chosen = i;
    }
  }
  if (chosen < 0) chosen = CreateNewTexture(format);

  Page& page = gGfx.pages[chosen];
  // The chosen page's shelf is too narrow, so a new shelf opens below it. A fresh page has x 0 and
  // never moves.
  if (page.x + width > kPage) {
    page.x = 0;
    page.y += page.shelf;
    page.shelf = 0;
  }
  if (page.y + height > kPage) ABORT("GfxMgr_Create(): failed to fit texture - something wrong with choosing code");
  const size_t row = static_cast<size_t>(width) * kRgbaPixel;
  for (int y = 0; y < height; ++y)
    std::memcpy(page.pixels.data() + (static_cast<size_t>(page.y + y) * kPage + page.x) * kRgbaPixel, source + y * row,
                row);
  gGfx.icons.push_back(GfxMgrIcon{chosen, page.x, page.y, width, height});
  page.x += width;
  // The shelf grows to its tallest icon, which sets where the next shelf starts.
  if (height > page.shelf) page.shelf = height;
  return static_cast<int>(gGfx.icons.size()) - 1;
}

void GfxMgr_DrawIcon(int icon, float x, float y, uint32_t colour) {
  const GfxMgrIcon& i = CheckedIcon(icon, "GfxMgr_DrawIcon(): icon out of range");
  // The whole icon is drawn as a part covering all of it.
  GfxMgr_DrawIconPart(icon, x, y, 0, 0, i.width, i.height, colour);
}

void GfxMgr_DrawIconPart(int icon, float x, float y, int partX, int partY, int partWidth, int partHeight,
                         uint32_t colour) {
  const GfxMgrIcon& i = CheckedIcon(icon, "GfxMgr_DrawIconPart(): icon out of range");
  // Zero-width or zero-height parts pass this check and draw nothing.
  if (partX < 0 || partY < 0 || partWidth < 0 || partHeight < 0 || partX + partWidth > i.width ||
      partY + partHeight > i.height)
    ABORT("GfxMgr_DrawIconPart(): part out of range");
  // Without a device this returns before the texture check, so drawing never aborts just because
  // GfxMgr_CreateEnd made no textures.
  if (!DeviceUp() || partWidth == 0 || partHeight == 0) return;
  const int texture = gGfx.pages[i.page].texture;
  if (texture < 0) ABORT("GfxMgr_DrawIconPart(): the icon textures are not made yet");
  // The icon's place on its page plus the part offset gives the source rectangle in page texels.
  DrawTexturedQuad(texture, kPage, static_cast<float>(i.x + partX), static_cast<float>(i.y + partY),
                   static_cast<float>(partWidth), static_cast<float>(partHeight), x, y, colour);
}

void GfxMgr_DrawTiled(int, float, float, int, int) { ABORT("GfxMgr_DrawTiled(): not done yet..."); }

void GfxMgr_FillRect(float x, float y, float width, float height, uint32_t colour) {
  // Uses the same screen offsets as icons but no texel offsets, since no texture is bound.
  if (!DeviceUp() || width <= 0 || height <= 0) return;
  const float x0 = x + gGfx.screenX, y0 = y + gGfx.screenY, x1 = x0 + width, y1 = y0 + height;
  const PlatVertexScreen v[4] = {
      {x0, y0, 0, 1, colour}, {x1, y0, 0, 1, colour}, {x1, y1, 0, 1, colour}, {x0, y1, 0, 1, colour}};
  QuadStates states;
  D3DTexSetCurrentHandle(-1);
  D3DDrawPrimitive(PLAT_PT_TRIANGLEFAN, PLAT_FVF_XYZRHW | PLAT_FVF_DIFFUSE, v, 4);
}

const GfxMgrIcon* GfxMgr_GetIcon(int icon) {
  // Answers nullptr out of range, where the drawing calls abort instead.
  if (icon < 0 || icon >= static_cast<int>(gGfx.icons.size())) return nullptr;
  return &gGfx.icons[static_cast<size_t>(icon)];
}

int GfxMgr_IconCount() { return static_cast<int>(gGfx.icons.size()); }
int GfxMgr_PageCount() { return gGfx.pageCount; }

int GfxMgr_PageTexture(int page) {
  // Answers -1 for any page out of range as well.
  if (page < 0 || page >= gGfx.pageCount) return -1;
  return gGfx.pages[page].texture;
}

// Drops pages, icons and the started/ended marks, so GfxMgr_CreateStart can run again. The
// measured fudge is carried over, so GfxMgr_Init need not run again.
void GfxMgr_FreeAll() {
  DestroyPageTextures();
  const int method = gGfx.fudgeMethod;
  const float sx = gGfx.screenX, sy = gGfx.screenY, tu = gGfx.texelU, tv = gGfx.texelV;
  ResetState();
  gGfx.fudgeMethod = method;
  gGfx.screenX = sx;
  gGfx.screenY = sy;
  gGfx.texelU = tu;
  gGfx.texelV = tv;
}
