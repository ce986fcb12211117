// The software rasteriser behind the 3D device: transform and lighting,
// clipping, triangle set-up on a fixed sub-pixel grid and the per-pixel work
// (texture, fog, z, stencil, blending) into the device's target and z-buffer.
// The triangles' pixel loops are in d3draster_loops.h, built per target kind
// in d3draster_<kind>.cpp and d3draster_<kind>_avx2.cpp.
//
// Everything runs in a fixed order of float and integer operations, so one
// scene drawn twice gives the same bytes.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/d3draster.h"
#include "platform/d3draster_loops.h"
#include "platform/d3dstate.h"

using namespace raster;

namespace {

// Is the software rasteriser behind the device calls. RasterDraw validates the primitive, vertex
// format and indices, Prepare turns the stored states into a Ctx, TransformVertices lights each
// vertex into clip space, and each vertex is outcoded and projected once into the per-device
// cache. Triangles wholly inside use those projections, those crossing a plane go through
// DrawClipTriangle, and points and lines are shaded pixel by pixel through ShadePixel. The
// RasterCache behind d.raster holds decoded texture copies and scratch vectors reused across
// draws; Cache creates it and RasterFree deletes it. RasterClear writes colour, depth and stencil
// directly, and RasterSphereVisibility tests spheres against the frustum.
constexpr float kGuard = 8.0f;       // guard band: clip space |x|, |y| <= kGuard * w
constexpr float kRhwLimit = 16384.0f;  // pre-transformed vertices further out are not drawn

// The decoded copies of the textures the device drew with last, so a scene
// that moves between a few textures decodes each once.
struct TexCache {
  // The surface this slot decodes; reset to null when the slot is taken for another texture or a
  // level fails.
  PlatSurface* texture = nullptr;
  // One entry per mip level, in the chain's order from the largest.
  std::vector<TexLevel> levels;
  uint64_t used = 0;  // when it was last drawn with
};
// Decoded copies kept: a watched match draws over a hundred textures a frame
// (kits, skins, stadium), and each one evicted would be decoded again.
constexpr size_t kTexCaches = 512;

}  // namespace

// Per-device state reached through d.raster. The scratch vectors are resized for each draw and
// keep their storage between draws, so a steady scene stops allocating.
struct RasterCache {
  // Searched linearly by surface pointer; grows up to kTexCaches entries, then reuses the least
  // recently used one.
  std::vector<TexCache> textures;
  // A counter stamped into TexCache::used at each refresh; the smallest stamp is evicted first.
  uint64_t uses = 0;
  // Prepare refills these for each textured draw and points Ctx::levels at them, so they are only
  // valid for the draw being prepared.
  LevelView views[16];  // the levels of the texture being drawn with
  // Clip-space vertices indexed like the caller's vertex array.
  std::vector<ClipVertex> vertices;
  // One bit per clip plane the vertex is outside; always 0 for pre-transformed vertices.
  std::vector<uint8_t> outcode;
  std::vector<ScreenVertex> screen;  // vertices inside every clip plane, projected once
  // 1 only when the outcode is 0 and Project succeeded, so screen[i] may be used.
  std::vector<uint8_t> projected;
};

namespace {

// ---------------------------------------------------------------------------
// Pixel formats
// ---------------------------------------------------------------------------

struct Channel {
  // shift is the position of the lowest set bit and bits the length of the run of ones; bits 0
  // means no usable channel.
  uint32_t shift = 0, bits = 0;
};
// For 0x07E0 this gives shift 5 and bits 6. A zero mask and a mask with a gap, such as 0x0505,
// both return bits 0, which callers treat as a missing channel.
Channel MaskChannel(uint32_t mask) {
  Channel c;
  if (!mask) return c;
  while (!(mask & 1u)) {
    mask >>= 1;
    ++c.shift;
  }
  while (mask & 1u) {
    mask >>= 1;
    ++c.bits;
  }
  if (mask) c.bits = 0;  // not contiguous
  return c;
}
// Widens a channel to 8 bits by repeating its bits. For a 5-bit 0x1F: 0x1F << 3 = 0xF8, then 0x1F
// >> 2 = 0x07, giving 0xFF. For a 6-bit 0x20: 0x80 | 0x02 = 0x82. A channel of 8 or more bits
// keeps its top 8.
RASTER_INLINE uint32_t Expand(uint32_t v, uint32_t bits) {
  if (bits >= 8) return (v >> (bits - 8)) & 0xFF;
  uint32_t out = 0;
  int shift = 8 - static_cast<int>(bits);
  while (shift > -static_cast<int>(bits)) {
    out |= shift >= 0 ? v << shift : v >> -shift;
    shift -= static_cast<int>(bits);
  }
  return out & 0xFF;
}

// Recognises the 565, 555 and 888 layouts and refuses palette formats; any alpha mask is ignored,
// so 32-bit targets are written as 888.
bool TargetKindOf(const PlatPixelFormat& f, TargetKind* kind) {
  if (!(f.flags & PLAT_PF_RGB) || (f.flags & PLAT_PF_PALETTEINDEXED8)) return false;
  if (f.bitCount == 16 && f.rMask == 0xF800 && f.gMask == 0x07E0 && f.bMask == 0x001F) {
    *kind = kTarget565;
    return true;
  }
  if (f.bitCount == 16 && f.rMask == 0x7C00 && f.gMask == 0x03E0 && f.bMask == 0x001F) {
    *kind = kTarget555;
    return true;
  }
  if (f.bitCount == 32 && f.rMask == 0xFF0000 && f.gMask == 0xFF00 && f.bMask == 0xFF) {
    *kind = kTarget888;
    return true;
  }
  return false;
}

// Texture formats the rasteriser reads: 16 or 32-bit RGB with contiguous masks.
bool DecodeLevel(const PlatSurfaceView& v, std::vector<uint32_t>* out) {
  const PlatPixelFormat& f = v.format;
  // Both palette flags are refused.
  if (!(f.flags & PLAT_PF_RGB) || (f.flags & (PLAT_PF_PALETTEINDEXED8 | PLAT_PF_PALETTEINDEXED4))) return false;
  if (f.bitCount != 16 && f.bitCount != 32) return false;
  Channel r = MaskChannel(f.rMask), g = MaskChannel(f.gMask), b = MaskChannel(f.bMask);
  // Alpha is read only when the format both flags alpha pixels and gives a mask.
  bool hasAlpha = (f.flags & PLAT_PF_ALPHAPIXELS) && f.aMask;
  Channel a = hasAlpha ? MaskChannel(f.aMask) : Channel{};
  // Any missing or non-contiguous colour channel, or a present but broken alpha mask, refuses the
  // whole level.
  if (!r.bits || !g.bits || !b.bits || (hasAlpha && !a.bits)) return false;
  if (v.width == 0 || v.height == 0 || !v.pixels) return false;
  uint32_t bpp = f.bitCount / 8;
  // A negative pitch, or one shorter than a row of pixels, is refused before any pixel is read.
  if (v.pitch < 0 || static_cast<uint64_t>(v.pitch) < static_cast<uint64_t>(v.width) * bpp) return false;
  out->resize(static_cast<size_t>(v.width) * v.height);
  for (uint32_t y = 0; y < v.height; ++y) {
    // The pitch is known to be non-negative here, so the cast keeps its value.
    const uint8_t* row = v.pixels + static_cast<size_t>(y) * static_cast<uint32_t>(v.pitch);
    uint32_t* dst = out->data() + static_cast<size_t>(y) * v.width;
    for (uint32_t x = 0; x < v.width; ++x) {
      uint32_t p;
      if (bpp == 2) {
        uint16_t s;
        // Copied through memcpy, so the source rows need no alignment; the pixel is read in the
        // machine's byte order.
        std::memcpy(&s, row + x * 2, 2);
        p = s;
      } else {
        std::memcpy(&p, row + x * 4, 4);
      }
      uint32_t rr = Expand((p >> r.shift) & ((1u << r.bits) - 1), r.bits);
      uint32_t gg = Expand((p >> g.shift) & ((1u << g.bits) - 1), g.bits);
      uint32_t bb = Expand((p >> b.shift) & ((1u << b.bits) - 1), b.bits);
      // A 32-bit mask would make the shift undefined, so the full mask is spelled out.
      uint32_t aa = hasAlpha ? Expand((p >> a.shift) & (a.bits >= 32 ? 0xFFFFFFFFu : (1u << a.bits) - 1), a.bits)
                             : 0xFF;
      // Every decoded texel is 0xAARRGGBB whatever the source layout.
      dst[x] = (aa << 24) | (rr << 16) | (gg << 8) | bb;
    }
  }
  return true;
}

// Brings the decoded copy of the device's texture up to date; null when a
// level cannot be read.
const std::vector<TexLevel>* RefreshTexture(RasterCache& rc, PlatSurface* texture) {
  TexCache* found = nullptr;
  // The last matching slot is the one used.
  for (TexCache& t : rc.textures)
    if (t.texture == texture) found = &t;
  if (!found) {
    // The vector grows until kTexCaches, then the slot with the smallest stamp is reused; on a tie
    // the earliest one wins.
    if (rc.textures.size() < kTexCaches) {
      found = &rc.textures.emplace_back();
    } else {
      found = &rc.textures[0];
      for (TexCache& t : rc.textures)
        if (t.used < found->used) found = &t;
    }
    // A reused slot is emptied so none of the previous texture's levels can match the new one.
    found->texture = nullptr;
    found->levels.clear();
  }
  found->used = ++rc.uses;
  TexCache& cache = *found;
  size_t index = 0;
  // Walks the mip chain through PlatSurfaceMipLevel, keeping at most 16 levels.
  for (PlatSurface* s = texture; s && index < 16; s = PlatSurfaceMipLevel(s), ++index) {
    PlatSurfaceView v;
    if (!PlatSurfaceGetView(s, &v)) {
      // Only an unreadable base level drops the slot; an unreadable deeper level just ends the
      // chain there.
      if (index == 0) {
        cache.texture = nullptr;
        cache.levels.clear();
        return nullptr;
      }
      break;
    }
    // Each level must be half the previous one, floored at 1. A 64x16 base expects 32x8, 16x4,
    // 8x2, 4x1, 2x1 and then 1x1.
    if (index > 0 && (v.width != std::max(1u, cache.levels[index - 1].w / 2) ||
                      v.height != std::max(1u, cache.levels[index - 1].h / 2)))
      break;  // not a chain of halves: stop at the last good level
    if (index >= cache.levels.size()) cache.levels.emplace_back();
    TexLevel& l = cache.levels[index];
    // A level is decoded again only when its surface, generation, pixel pointer or size has
    // changed; otherwise its texels are reused.
    if (l.surface != s || l.generation != v.generation || l.pixels != v.pixels || l.w != v.width ||
        l.h != v.height) {
      // A level the decoder cannot read drops the whole slot, and Prepare then refuses the draw.
      if (!DecodeLevel(v, &l.texels)) {
        cache.texture = nullptr;
        cache.levels.clear();
        return nullptr;
      }
      l.surface = s;
      l.generation = v.generation;
      l.pixels = v.pixels;
      l.w = v.width;
      l.h = v.height;
    }
  }
  // Trims levels left over from a longer chain decoded earlier.
  cache.levels.resize(index);
  cache.texture = texture;
  if (cache.levels.empty()) return nullptr;
  return &cache.levels;
}

// Chooses the textured or untextured instantiation at run time from whether the context has
// texture levels.
template <TargetKind K>
void ColourPixelAny(const Ctx& c, uint8_t* p, uint32_t diffuse, float u, float v, float fz, float lod) {
  if (c.tex)
    ColourPixel<K, true>(c, p, diffuse, u, v, fz, lod);
  else
    ColourPixel<K, false>(c, p, diffuse, u, v, fz, lod);
}

// The per-pixel work for points and lines. zn is depth 0..1 (between the
// viewport's near and far), attributes are final (not divided by w).
RASTER_INLINE void ShadePixel(const Ctx& c, int32_t x, int32_t y, float zn, uint32_t diffuse, float u, float v, float fz,
                       float lod) {
  // zp stays null when there is no z-buffer; a false result from DepthStencil skips the colour
  // write.
  uint8_t* zp = c.zpixels ? c.zpixels + static_cast<ptrdiff_t>(y) * c.zpitch + static_cast<ptrdiff_t>(x) * c.zbytes
                          : nullptr;
  if (!DepthStencil(c, zp, zn)) return;
  // 4 bytes per pixel for 888 and 2 for both 16-bit kinds.
  uint8_t* p = c.pixels + static_cast<ptrdiff_t>(y) * c.pitch + static_cast<ptrdiff_t>(x) * (c.kind == kTarget888 ? 4 : 2);
  switch (c.kind) {
    case kTarget565: ColourPixelAny<kTarget565>(c, p, diffuse, u, v, fz, lod); break;
    case kTarget555: ColourPixelAny<kTarget555>(c, p, diffuse, u, v, fz, lod); break;
    default: ColourPixelAny<kTarget888>(c, p, diffuse, u, v, fz, lod);
  }
}

// Set through RasterUseVectors and copied into Ctx::vectors by each Prepare.
bool g_rasterVectors = true;
bool g_rasterWide = true;  // the AVX2 build of the pixel loops where the machine has it

#if RASTER_WIDE
// The static is initialised once; the wide loops need both AVX2 and BMI2.
bool WideUnits() {
  static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2");
  return has;
}
#endif

// The triangle loop for the draw's states and the shading of this triangle.
TriangleFn PickTriangle(const Ctx& c, bool gouraud) {
  const bool tex = c.tex != nullptr, persp = c.perspective;
#if RASTER_WIDE
  // The wide loops are used only when built in, switched on and supported by the processor;
  // otherwise the plain loops are used.
  if (g_rasterWide && WideUnits()) {
    switch (c.kind) {
      case kTarget565: return PickTriangle565Wide(tex, persp, gouraud);
      case kTarget555: return PickTriangle555Wide(tex, persp, gouraud);
      default: return PickTriangle888Wide(tex, persp, gouraud);
    }
  }
#endif
  switch (c.kind) {
    case kTarget565: return PickTriangle565(tex, persp, gouraud);
    case kTarget555: return PickTriangle555(tex, persp, gouraud);
    default: return PickTriangle888(tex, persp, gouraud);
  }
}

// The chosen loop is stored in the context, slot 0 for flat and slot 1 for Gouraud, so
// PickTriangle runs at most once per shading kind for a context.
RASTER_INLINE void DrawTriangle(Ctx& c, const ScreenVertex* v0, const ScreenVertex* v1, const ScreenVertex* v2,
                         const float* flatColour) {
  const bool gouraud = flatColour == nullptr;
  TriangleFn& fn = c.triangleFn[gouraud ? 1 : 0];
  if (!fn) fn = PickTriangle(c, gouraud);
  fn(c, v0, v1, v2, flatColour);
}

// ---------------------------------------------------------------------------
// Vertices
// ---------------------------------------------------------------------------

struct Format {
  // rhw marks pre-transformed screen vertices; stride is the byte size of one vertex.
  bool rhw, normal, diffuse, tex;
  uint32_t stride;
};
// Only these four exact combinations are drawn. Strides add up from position (12 bytes, or 16 with
// rhw), normal 12, diffuse 4 and one texture pair 8: for example 12 + 12 + 8 = 32.
bool FormatOf(uint32_t fvf, Format* f) {
  switch (fvf) {
    case PLAT_FVF_XYZ | PLAT_FVF_NORMAL | PLAT_FVF_TEX1: *f = {false, true, false, true, 32}; return true;
    case PLAT_FVF_XYZ | PLAT_FVF_NORMAL | PLAT_FVF_DIFFUSE: *f = {false, true, true, false, 28}; return true;
    case PLAT_FVF_XYZRHW | PLAT_FVF_DIFFUSE: *f = {true, false, true, false, 20}; return true;
    case PLAT_FVF_XYZRHW | PLAT_FVF_DIFFUSE | PLAT_FVF_TEX1: *f = {true, false, true, true, 28}; return true;
    default: return false;
  }
}

// out = a x b for row-major 4x4 matrices; with row vectors, MatMul(world, view) applies world
// first.
void MatMul(const float* a, const float* b, float* out) {
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < 4; ++k)
      out[r * 4 + k] = a[r * 4] * b[k] + a[r * 4 + 1] * b[4 + k] + a[r * 4 + 2] * b[8 + k] + a[r * 4 + 3] * b[12 + k];
}

RASTER_INLINE float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Transforms and lights every vertex of the draw into clip space.
void TransformVertices(const PlatDevice3D& d, const Format& f, const uint8_t* src, uint32_t count,
                       std::vector<ClipVertex>* out) {
  // Resizing reuses the cache's storage from earlier draws.
  out->resize(count);
  const uint32_t* rs = d.renderState;
  float wv[16], wvp[16];
  MatMul(d.world, d.view, wv);
  // One combined matrix takes each position straight to clip space; wv is kept for the fog depth.
  MatMul(wv, d.projection, wvp);
  // Lighting runs only when it is switched on and the vertices carry normals.
  const bool lighting = rs[PLAT_RS_LIGHTING] != 0 && f.normal;
  const bool colourVertex = rs[PLAT_RS_COLORVERTEX] != 0 && f.diffuse;
  // The vertex colour replaces a material colour only when that colour's source state is COLOR1; a
  // source of COLOR2 falls back to the material, since no vertex format here carries a second
  // colour.
  auto source = [&](uint32_t state, const PlatColourValue& material, const PlatColourValue& vertex) {
    return (colourVertex && rs[state] == PLAT_MCS_COLOR1) ? vertex : material;
  };
  // The ambient state is read as 0xRRGGBB; its top byte is ignored.
  uint32_t amb = rs[PLAT_RS_AMBIENT];
  PlatColourValue ambientRS{static_cast<float>((amb >> 16) & 0xFF) / 255.0f, static_cast<float>((amb >> 8) & 0xFF) / 255.0f,
                            static_cast<float>(amb & 0xFF) / 255.0f, 0.0f};
  // Lights: directional, direction normalised; lit by max(0, N . -dir).
  struct Lit {
    float dx, dy, dz;
    PlatColourValue diffuse, ambient;
  } lit[8];
  int lights = 0;
  if (lighting) {
    for (int i = 0; i < 8; ++i) {
      // Lights that are off, never set or not directional add nothing.
      if (!d.lightOn[i] || !d.lightSet[i] || d.lights[i].type != PLAT_LIGHT_DIRECTIONAL) continue;
      const PlatVector3& dir = d.lights[i].direction;
      float len = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
      // Zero or NaN lengths are skipped rather than divided by.
      if (!(len > 0.0f)) continue;
      // The direction is negated and normalised, so N . L is the cosine toward the light: a
      // direction of (0, 0, 2) is stored as (0, 0, -1).
      lit[lights++] = {-dir.x / len, -dir.y / len, -dir.z / len, d.lights[i].diffuse, d.lights[i].ambient};
    }
  }
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* p = src + static_cast<size_t>(i) * f.stride;
    float pos[4] = {0, 0, 0, 1};
    // Pre-transformed vertices carry four floats (x, y, z, rhw); the others carry three, and w
    // stays 1.
    std::memcpy(pos, p, f.rhw ? 16 : 12);
    size_t off = f.rhw ? 16 : 12;
    float n[3] = {0, 0, 0};
    if (f.normal) {
      std::memcpy(n, p + off, 12);
      off += 12;
    }
    // Vertices without a colour count as opaque white.
    uint32_t colour = 0xFFFFFFFF;
    if (f.diffuse) {
      std::memcpy(&colour, p + off, 4);
      off += 4;
    }
    float uv[2] = {0, 0};
    if (f.tex) std::memcpy(uv, p + off, 8);
    ClipVertex& o = (*out)[i];
    o.a[AU] = uv[0];
    o.a[AV] = uv[1];
    if (f.rhw) {
      // Screen position already; w is kept as 1/rhw for the fog's depth.
      o.x = pos[0];
      o.y = pos[1];
      o.z = pos[2];
      o.w = pos[3];
      // A zero rhw gives a fog depth of 0 instead of an infinity; rhw 0.5 gives 2.
      o.a[AF] = pos[3] != 0.0f ? 1.0f / pos[3] : 0.0f;
    } else {
      // Row vector times wvp, so elements 12 to 15 add the translation.
      o.x = pos[0] * wvp[0] + pos[1] * wvp[4] + pos[2] * wvp[8] + wvp[12];
      o.y = pos[0] * wvp[1] + pos[1] * wvp[5] + pos[2] * wvp[9] + wvp[13];
      o.z = pos[0] * wvp[2] + pos[1] * wvp[6] + pos[2] * wvp[10] + wvp[14];
      o.w = pos[0] * wvp[3] + pos[1] * wvp[7] + pos[2] * wvp[11] + wvp[15];
      // The fog depth is the view-space z, the third column of world x view.
      o.a[AF] = pos[0] * wv[2] + pos[1] * wv[6] + pos[2] * wv[10] + wv[14];
    }
    // The packed 0xAARRGGBB colour is split into floats from 0 to 1.
    PlatColourValue vc{static_cast<float>((colour >> 16) & 0xFF) / 255.0f, static_cast<float>((colour >> 8) & 0xFF) / 255.0f,
                       static_cast<float>(colour & 0xFF) / 255.0f, static_cast<float>(colour >> 24) / 255.0f};
    if (lighting) {
      const PlatColourValue dif = source(PLAT_RS_DIFFUSEMATERIALSOURCE, d.material.diffuse, vc);
      const PlatColourValue am = source(PLAT_RS_AMBIENTMATERIALSOURCE, d.material.ambient, vc);
      const PlatColourValue em = source(PLAT_RS_EMISSIVEMATERIALSOURCE, d.material.emissive, vc);
      // The normal goes through the upper 3x3 of the world matrix only, so translation does not
      // move it.
      float wn[3] = {n[0] * d.world[0] + n[1] * d.world[4] + n[2] * d.world[8],
                     n[0] * d.world[1] + n[1] * d.world[5] + n[2] * d.world[9],
                     n[0] * d.world[2] + n[1] * d.world[6] + n[2] * d.world[10]};
      // Starts from emissive plus the global ambient times the ambient source; each light then
      // adds its own ambient and diffuse terms.
      float r = em.r + ambientRS.r * am.r, g = em.g + ambientRS.g * am.g, b = em.b + ambientRS.b * am.b;
      for (int l = 0; l < lights; ++l) {
        float dot = wn[0] * lit[l].dx + wn[1] * lit[l].dy + wn[2] * lit[l].dz;
        // Faces turned away from a light get no diffuse term from it.
        if (dot < 0.0f) dot = 0.0f;
        r += lit[l].ambient.r * am.r + lit[l].diffuse.r * dif.r * dot;
        g += lit[l].ambient.g * am.g + lit[l].diffuse.g * dif.g * dot;
        b += lit[l].ambient.b * am.b + lit[l].diffuse.b * dif.b * dot;
      }
      // Colour attributes are kept in 0 to 255; a sum of 1.3 clamps to 1 and becomes 255.
      o.a[AR] = Clamp01(r) * 255.0f;
      o.a[AG] = Clamp01(g) * 255.0f;
      o.a[AB] = Clamp01(b) * 255.0f;
      // Alpha comes from the diffuse source unchanged by lighting.
      o.a[AA] = Clamp01(dif.a) * 255.0f;
    } else {
      // Unlit vertices keep their own colour, or the white default.
      o.a[AR] = vc.r * 255.0f;
      o.a[AG] = vc.g * 255.0f;
      o.a[AB] = vc.b * 255.0f;
      o.a[AA] = vc.a * 255.0f;
    }
  }
}

// Clip space to screen; false when the vertex cannot be placed on the grid.
bool Project(const Ctx& c, const ClipVertex& in, bool rhw, ScreenVertex* out) {
  float sx, sy, sz, q;
  if (rhw) {
    sx = in.x;
    sy = in.y;
    sz = in.z;
    q = in.w;
    // Written with negated comparisons so NaN positions fail too.
    if (!(std::fabs(sx) <= kRhwLimit) || !(std::fabs(sy) <= kRhwLimit) || !std::isfinite(sz) || !std::isfinite(q))
      return false;
  } else {
    // Zero, negative or NaN w cannot be divided by and is refused; the near plane keeps this from
    // happening on clipped vertices.
    if (!(in.w > 0.0f)) return false;
    q = 1.0f / in.w;
    float nx = in.x * q, ny = in.y * q;
    // Maps x from -1..1 to the viewport: with vx 0 and vw 640, nx 0 gives 320. y is flipped, so ny
    // 1 lands on vy, the top row.
    sx = c.vx + (nx + 1.0f) * 0.5f * c.vw;
    sy = c.vy + (1.0f - ny) * 0.5f * c.vh;
    sz = in.z * q;
    if (!(std::fabs(sx) <= 1.0e6f) || !(std::fabs(sy) <= 1.0e6f) || !std::isfinite(sz) || !std::isfinite(q))
      return false;
  }
  // Snaps to the sub-pixel grid, rounding halves up; x and y then hold the snapped positions, so
  // float set-up agrees with the integer edges.
  out->X = static_cast<int32_t>(std::floor(sx * kSub + 0.5f));
  out->Y = static_cast<int32_t>(std::floor(sy * kSub + 0.5f));
  out->x = static_cast<float>(out->X) / kSub;
  out->y = static_cast<float>(out->Y) / kSub;
  out->z = sz;
  out->q = q;
  // With perspective on, attributes are multiplied by q = 1/w (or by rhw) so they interpolate
  // linearly on screen; each use divides by the interpolated q again.
  float m = c.perspective ? q : 1.0f;
  for (int k = 0; k < ACOUNT; ++k) out->a[k] = in.a[k] * m;
  // Only texture coordinates and fog depth are checked here; colours were clamped or unpacked
  // earlier.
  if (!std::isfinite(out->a[AU]) || !std::isfinite(out->a[AV]) || !std::isfinite(out->a[AF])) return false;
  return true;
}

// Clip planes in homogeneous space: near (z >= 0) and the guard band.
RASTER_INLINE float PlaneDistance(int plane, const ClipVertex& v) {
  switch (plane) {
    case 0: return v.z;
    case 1: return kGuard * v.w + v.x;
    case 2: return kGuard * v.w - v.x;
    case 3: return kGuard * v.w + v.y;
    default: return kGuard * v.w - v.y;
  }
}
RASTER_INLINE uint8_t Outcode(const ClipVertex& v) {
  uint8_t code = 0;
  for (int p = 0; p < 5; ++p)
    if (!(PlaneDistance(p, v) >= 0.0f)) code |= static_cast<uint8_t>(1u << p);
  return code;
}
RASTER_INLINE ClipVertex Intersect(const ClipVertex& a, const ClipVertex& b, float da, float db) {
  // a is inside (da >= 0) and b outside, so t lies in 0..1: da 2 and db -2 give t 0.5. Attributes
  // are mixed in clip space, before any division by w.
  float t = da / (da - db);
  ClipVertex o;
  o.x = a.x + (b.x - a.x) * t;
  o.y = a.y + (b.y - a.y) * t;
  o.z = a.z + (b.z - a.z) * t;
  o.w = a.w + (b.w - a.w) * t;
  for (int k = 0; k < ACOUNT; ++k) o.a[k] = a.a[k] + (b.a[k] - a.a[k]) * t;
  return o;
}

void DrawClipTriangle(Ctx& c, const ClipVertex& a, const ClipVertex& b, const ClipVertex& d, uint8_t codes,
                      bool rhw, const float* flatColour) {
  ScreenVertex s[3];
  // Pre-transformed triangles are never clipped; they go straight to projection.
  if (rhw || codes == 0) {
    if (!Project(c, a, rhw, &s[0]) || !Project(c, b, rhw, &s[1]) || !Project(c, d, rhw, &s[2])) return;
    DrawTriangle(c, &s[0], &s[1], &s[2], flatColour);
    return;
  }
  // Sutherland-Hodgman against the planes the triangle crosses.
  ClipVertex bufA[12], bufB[12];
  ClipVertex* in = bufA;
  ClipVertex* out = bufB;
  int n = 3;
  in[0] = a;
  in[1] = b;
  in[2] = d;
  // Only planes that some vertex lies outside are tested, and clipping stops once fewer than three
  // vertices remain.
  for (int p = 0; p < 5 && n >= 3; ++p) {
    if (!(codes & (1u << p))) continue;
    int m = 0;
    for (int i = 0; i < n; ++i) {
      const ClipVertex& u = in[i];
      const ClipVertex& v = in[(i + 1) % n];
      float du = PlaneDistance(p, u), dv = PlaneDistance(p, v);
      if (du >= 0.0f) out[m++] = u;
      // An edge whose ends lie on opposite sides adds its crossing point.
      if ((du >= 0.0f) != (dv >= 0.0f)) out[m++] = Intersect(u, v, du, dv);
    }
    // The buffers swap roles, so the next plane reads what this one wrote.
    std::swap(in, out);
    n = m;
  }
  if (n < 3) return;
  ScreenVertex sv[12];
  for (int i = 0; i < n; ++i)
    if (!Project(c, in[i], false, &sv[i])) return;
  // Fans the polygon from its first vertex: n vertices make n - 2 triangles, all sharing the same
  // flat colour.
  for (int i = 1; i + 1 < n; ++i) DrawTriangle(c, &sv[0], &sv[i], &sv[i + 1], flatColour);
}

void DrawPoint(Ctx& c, const ClipVertex& v, bool rhw) {
  // A point outside any plane is dropped whole rather than clipped.
  if (!rhw && Outcode(v) != 0) return;
  ScreenVertex s;
  if (!Project(c, v, rhw, &s)) return;
  // Adding half a pixel before the floor division rounds the sub-pixel position to the nearest
  // pixel.
  int64_t x = FloorDiv(s.X + kSub / 2, kSub), y = FloorDiv(s.Y + kSub / 2, kSub);
  // Pixels outside the viewport, as clipped to the target, are skipped.
  if (x < c.sx0 || x >= c.sx1 || y < c.sy0 || y >= c.sy1) return;
  // Undoes Project's multiplication by q, so the attributes come back to their vertex values.
  float w = c.perspective ? 1.0f / s.q : 1.0f;
  ShadePixel(c, static_cast<int32_t>(x), static_cast<int32_t>(y), s.z,
             PackDiffuse(s.a[AR] * w, s.a[AG] * w, s.a[AB] * w, s.a[AA] * w), s.a[AU] * w, s.a[AV] * w,
             s.a[AF] * w, 0.0f);
}

// Endpoints are taken by value so clipping can move them without touching the cached vertices.
void DrawLine(Ctx& c, ClipVertex a, ClipVertex b, bool rhw, const float* flatColour) {
  if (!rhw) {
    for (int p = 0; p < 5; ++p) {
      float da = PlaneDistance(p, a), db = PlaneDistance(p, b);
      // Both ends outside one plane drops the line; otherwise the outside end is moved onto that
      // plane.
      if (da < 0.0f && db < 0.0f) return;
      if (da < 0.0f) a = Intersect(a, b, da, db);
      else if (db < 0.0f) b = Intersect(a, b, da, db);
    }
  }
  ScreenVertex s0, s1;
  if (!Project(c, a, rhw, &s0) || !Project(c, b, rhw, &s1)) return;
  int64_t x0 = FloorDiv(s0.X + kSub / 2, kSub), y0 = FloorDiv(s0.Y + kSub / 2, kSub);
  int64_t x1 = FloorDiv(s1.X + kSub / 2, kSub), y1 = FloorDiv(s1.Y + kSub / 2, kSub);
  // Steps along the major axis, one pixel per step, endpoints included.
  int64_t steps = std::max(std::llabs(x1 - x0), std::llabs(y1 - y0));
  for (int64_t i = 0; i <= steps; ++i) {
    float t = steps ? static_cast<float>(i) / static_cast<float>(steps) : 0.0f;
    // Rounds the minor coordinate to the nearest pixel, halves away from zero. From 0 to 3 in 3
    // steps: i = 1 gives 9/6 = 1 and i = 2 gives 15/6 = 2; toward -3, i = 1 gives -9/6 = -1.
    int64_t x = x0 + (steps ? ((x1 - x0) * i * 2 + (x1 > x0 ? steps : -steps)) / (2 * steps) : 0);
    int64_t y = y0 + (steps ? ((y1 - y0) * i * 2 + (y1 > y0 ? steps : -steps)) / (2 * steps) : 0);
    // An off-screen pixel is skipped, but the walk continues, since later pixels may come back
    // into view.
    if (x < c.sx0 || x >= c.sx1 || y < c.sy0 || y >= c.sy1) continue;
    float q = s0.q + (s1.q - s0.q) * t;
    // q is interpolated linearly on screen and inverted per pixel, which makes the attributes
    // perspective-correct.
    float w = c.perspective ? 1.0f / q : 1.0f;
    float at[ACOUNT];
    for (int k = 0; k < ACOUNT; ++k) at[k] = (s0.a[k] + (s1.a[k] - s0.a[k]) * t) * w;
    // Flat shading uses the provoking vertex's colour as passed in, not interpolated.
    uint32_t diffuse = flatColour ? PackDiffuse(flatColour[0], flatColour[1], flatColour[2], flatColour[3])
                                  : PackDiffuse(at[AR], at[AG], at[AB], at[AA]);
    ShadePixel(c, static_cast<int32_t>(x), static_cast<int32_t>(y), s0.z + (s1.z - s0.z) * t, diffuse, at[AU],
               at[AV], at[AF], 0.0f);
  }
}

// Allocates the per-device cache on first use; RasterFree deletes it.
RasterCache& Cache(PlatDevice3D& d) {
  if (!d.raster) d.raster = new RasterCache;
  return *d.raster;
}

// Reads the states into the context; an error result when they cannot be drawn.
PlatResult Prepare(PlatDevice3D& d, Ctx* out) {
  Ctx& c = *out;
  PlatSurfaceView tv;
  if (!PlatSurfaceGetView(d.target, &tv)) return PLATERR_SURFACELOST;
  if (!TargetKindOf(tv.format, &c.kind)) return PLATERR_INVALIDPIXELFORMAT;
  c.pixels = tv.pixels;
  c.pitch = tv.pitch;
  const PlatViewport3D& vp = d.viewport;
  c.vx = static_cast<float>(vp.x);
  c.vy = static_cast<float>(vp.y);
  c.vw = static_cast<float>(vp.width);
  c.vh = static_cast<float>(vp.height);
  c.minZ = vp.minZ;
  c.maxZ = vp.maxZ;
  // The scissor is the viewport cut to the target. The sums are taken in 64 bits, so a large x +
  // width cannot wrap past the target edge.
  c.sx0 = static_cast<int32_t>(std::min<uint32_t>(vp.x, tv.width));
  c.sy0 = static_cast<int32_t>(std::min<uint32_t>(vp.y, tv.height));
  c.sx1 = static_cast<int32_t>(std::min<uint64_t>(static_cast<uint64_t>(vp.x) + vp.width, tv.width));
  c.sy1 = static_cast<int32_t>(std::min<uint64_t>(static_cast<uint64_t>(vp.y) + vp.height, tv.height));
  const uint32_t* rs = d.renderState;
  // Both states can be set and read back, but a draw with either one on is refused as a whole.
  if (rs[PLAT_RS_ALPHATESTENABLE] || rs[PLAT_RS_COLORKEYENABLE]) return PLAT3DERR_CONFLICTINGRENDERSTATE;
  PlatSurfaceView zv;
  // The z-buffer is used only when its view can be read, it is flagged as a z-buffer and it covers
  // the target; otherwise the draw runs with no depth or stencil at all.
  if (d.zbuffer && PlatSurfaceGetView(d.zbuffer, &zv) && (zv.format.flags & PLAT_PF_ZBUFFER) && zv.width >= tv.width &&
      zv.height >= tv.height) {
    c.zpixels = zv.pixels;
    c.zpitch = zv.pitch;
    // Depth words are 2 bytes for formats of 16 bits or fewer and 4 otherwise.
    c.zbytes = zv.format.bitCount <= 16 ? 2 : 4;
    // Depth is read from the red mask and stencil from the green mask of the z-buffer's format.
    c.zmask = zv.format.rMask;
    c.smask = (zv.format.flags & PLAT_PF_STENCILBUFFER) ? zv.format.gMask : 0;
    Channel s = MaskChannel(c.smask);
    c.sshift = s.shift;
    // smax is the largest stencil value: 8 stencil bits give 255.
    c.smax = s.bits ? (s.bits >= 32 ? 0xFFFFFFFFu : (1u << s.bits) - 1) : 0;
    if (!s.bits) c.smask = 0;
    c.zscale = static_cast<float>(c.zmask);
    c.zTest = rs[PLAT_RS_ZENABLE] != PLAT_ZB_FALSE;
    // Without a depth test nothing is written to depth either.
    c.zWrite = c.zTest && rs[PLAT_RS_ZWRITEENABLE] != 0;
    c.zFunc = rs[PLAT_RS_ZFUNC];
    // Stencil runs only when enabled and the buffer really has stencil bits.
    if (rs[PLAT_RS_STENCILENABLE] && c.smask) {
      c.stencil = true;
      c.sFunc = rs[PLAT_RS_STENCILFUNC];
      c.sRef = rs[PLAT_RS_STENCILREF];
      // Mask and write mask are trimmed to the stencil's width.
      c.sMask = rs[PLAT_RS_STENCILMASK] & c.smax;
      c.sWriteMask = rs[PLAT_RS_STENCILWRITEMASK] & c.smax;
      c.sFail = rs[PLAT_RS_STENCILFAIL];
      c.sZFail = rs[PLAT_RS_STENCILZFAIL];
      c.sPass = rs[PLAT_RS_STENCILPASS];
    }
  }
  c.blend = rs[PLAT_RS_ALPHABLENDENABLE] != 0;
  c.srcBlend = rs[PLAT_RS_SRCBLEND];
  c.dstBlend = rs[PLAT_RS_DESTBLEND];
  // Fog needs both the enable and a table mode; vertex fog mode can only be 0 after validation.
  if (rs[PLAT_RS_FOGENABLE] && rs[PLAT_RS_FOGTABLEMODE] != PLAT_FOG_NONE) {
    c.fogMode = rs[PLAT_RS_FOGTABLEMODE];
    c.fogStart = Plat3DBitsFloat(rs[PLAT_RS_FOGSTART]);
    c.fogEnd = Plat3DBitsFloat(rs[PLAT_RS_FOGEND]);
    c.fogDensity = Plat3DBitsFloat(rs[PLAT_RS_FOGDENSITY]);
    float range = c.fogEnd - c.fogStart;
    // Equal start and end would divide by zero, so the inverse range becomes 0.
    c.fogInvRange = range != 0.0f ? 1.0f / range : 0.0f;
    uint32_t fc = rs[PLAT_RS_FOGCOLOR];
    c.fogR = (fc >> 16) & 0xFF;
    c.fogG = (fc >> 8) & 0xFF;
    c.fogB = fc & 0xFF;
  }
  const uint32_t* ts = d.stageState;
  c.colorOp = ts[PLAT_TSS_COLOROP];
  c.colorArg1 = ts[PLAT_TSS_COLORARG1];
  c.colorArg2 = ts[PLAT_TSS_COLORARG2];
  c.alphaOp = ts[PLAT_TSS_ALPHAOP];
  c.alphaArg1 = ts[PLAT_TSS_ALPHAARG1];
  c.alphaArg2 = ts[PLAT_TSS_ALPHAARG2];
  c.tfactor = rs[PLAT_RS_TEXTUREFACTOR];
  // Arguments are compared on their low 4 bits only. A disabled colour op uses no texture at all,
  // and the alpha arguments count only while the alpha op is enabled, so a bound but unused
  // texture is never decoded.
  bool usesTexture = c.colorOp != PLAT_TOP_DISABLE &&
                     ((c.colorArg1 & 0x0F) == PLAT_TA_TEXTURE || (c.colorArg2 & 0x0F) == PLAT_TA_TEXTURE ||
                      (c.alphaOp != PLAT_TOP_DISABLE &&
                       ((c.alphaArg1 & 0x0F) == PLAT_TA_TEXTURE || (c.alphaArg2 & 0x0F) == PLAT_TA_TEXTURE)));
  if (d.texture && usesTexture) {
    RasterCache& cache = Cache(d);
    const std::vector<TexLevel>* levels = RefreshTexture(cache, d.texture);
    // A texture that cannot be decoded refuses the draw with this error.
    if (!levels) return PLATERR_INVALIDPIXELFORMAT;
    c.tex = levels;
    c.magFilter = ts[PLAT_TSS_MAGFILTER];
    c.minFilter = ts[PLAT_TSS_MINFILTER];
    c.mipFilter = ts[PLAT_TSS_MIPFILTER];
    c.wrapU = ts[PLAT_TSS_ADDRESSU] != PLAT_TADDRESS_CLAMP;
    c.wrapV = ts[PLAT_TSS_ADDRESSV] != PLAT_TADDRESS_CLAMP;
    c.lodBias = Plat3DBitsFloat(ts[PLAT_TSS_MIPMAPLODBIAS]);
    c.maxLevel = ts[PLAT_TSS_MAXMIPLEVEL];
    // A level of detail is worked out only when it can change the result: the filters differ, or
    // there are mip levels to choose between.
    c.needLod = c.magFilter != c.minFilter || (c.mipFilter != PLAT_TFP_NONE && levels->size() > 1);
    size_t count = std::min<size_t>(levels->size(), 16);
    c.lastLevel = static_cast<uint32_t>(count) - 1;
    // baseLevel is MAXMIPLEVEL capped at the last decoded level.
    c.baseLevel = std::min(c.maxLevel, c.lastLevel);
    // The fast path needs wrap on both axes and power-of-two sizes at every level, so masks can
    // replace modulo: a width of 64 gives wmask 63 and wshift 6.
    c.fastWrap = c.wrapU && c.wrapV;
    c.levels = cache.views;
    for (size_t i = 0; i < count; ++i) {
      const TexLevel& l = (*levels)[i];
      LevelView& lv = cache.views[i];
      lv.texels = l.texels.data();
      lv.w = l.w;
      lv.h = l.h;
      lv.fw = static_cast<float>(l.w);
      lv.fh = static_cast<float>(l.h);
      lv.wmask = static_cast<int32_t>(l.w - 1);
      lv.hmask = static_cast<int32_t>(l.h - 1);
      lv.wshift = 0;
      while ((1u << lv.wshift) < l.w && lv.wshift < 31) ++lv.wshift;
      if ((l.w & (l.w - 1)) != 0 || (l.h & (l.h - 1)) != 0) c.fastWrap = false;
    }
  }
  c.vectors = RASTER_VECTORS && g_rasterVectors;
  c.gouraud = rs[PLAT_RS_SHADEMODE] != PLAT_SHADE_FLAT;
  c.perspective = rs[PLAT_RS_TEXTUREPERSPECTIVE] != 0;
  c.cull = rs[PLAT_RS_CULLMODE];
  return PLAT_OK;
}

}  // namespace

PlatResult RasterClear(PlatDevice3D& d, uint32_t count, const PlatRect* rects, uint32_t flags, uint32_t colour, float z,
                       uint32_t stencil) {
  // Repeats the device layer's checks, since the checks here do not depend on having been called
  // through Plat3DClear.
  if (!flags || (flags & ~(PLAT_CLEAR_TARGET | PLAT_CLEAR_ZBUFFER | PLAT_CLEAR_STENCIL))) return PLATERR_INVALIDPARAMS;
  if (count && !rects) return PLATERR_INVALIDPARAMS;
  PlatSurfaceView tv;
  if (!PlatSurfaceGetView(d.target, &tv)) return PLATERR_SURFACELOST;
  TargetKind kind;
  if (!TargetKindOf(tv.format, &kind)) return PLATERR_INVALIDPIXELFORMAT;
  PlatSurfaceView zv{};
  // Requires the same z-buffer flag as Prepare, but not that the z-buffer covers the whole target;
  // rows and columns beyond it are skipped below.
  bool hasZ = d.zbuffer && PlatSurfaceGetView(d.zbuffer, &zv) && (zv.format.flags & PLAT_PF_ZBUFFER);
  if ((flags & (PLAT_CLEAR_ZBUFFER | PLAT_CLEAR_STENCIL)) && !hasZ) return PLATERR_INVALIDPARAMS;
  uint32_t smask = hasZ && (zv.format.flags & PLAT_PF_STENCILBUFFER) ? zv.format.gMask : 0;
  if ((flags & PLAT_CLEAR_STENCIL) && !smask) return PLATERR_INVALIDPARAMS;
  if ((flags & PLAT_CLEAR_ZBUFFER) && !(z >= 0.0f && z <= 1.0f)) return PLATERR_INVALIDPARAMS;
  const PlatViewport3D& vp = d.viewport;
  // Clears never reach outside the viewport cut to the target, with or without rectangles.
  PlatRect view{static_cast<int32_t>(std::min<uint32_t>(vp.x, tv.width)),
                static_cast<int32_t>(std::min<uint32_t>(vp.y, tv.height)),
                static_cast<int32_t>(std::min<uint64_t>(static_cast<uint64_t>(vp.x) + vp.width, tv.width)),
                static_cast<int32_t>(std::min<uint64_t>(static_cast<uint64_t>(vp.y) + vp.height, tv.height))};
  // The colour is read as 0xRRGGBB and packed for the target's layout; its alpha byte is dropped.
  uint32_t pixel = PackTarget(kind, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
  uint32_t zmask = hasZ ? zv.format.rMask : 0, zbytes = hasZ && zv.format.bitCount > 16 ? 4 : 2;
  Channel sc = MaskChannel(smask);
  // Scales z to the depth mask and rounds, in double so a 32-bit mask keeps precision. With mask
  // 0xFFFF, z 0.5 gives 32768 and z 1 gives 65535, capped at the mask.
  uint32_t zvalue = std::min(static_cast<uint32_t>(static_cast<double>(z) * zmask + 0.5), zmask);
  // The stencil value is shifted into its field; bits beyond the field's width are lost.
  uint32_t svalue = (stencil << sc.shift) & smask;
  uint32_t keep = 0xFFFFFFFFu;
  if (flags & PLAT_CLEAR_ZBUFFER) keep &= ~zmask;
  // keep holds the bits left untouched, so clearing only depth in a combined depth and stencil
  // buffer preserves the stencil, and the reverse.
  if (flags & PLAT_CLEAR_STENCIL) keep &= ~smask;
  uint32_t put = ((flags & PLAT_CLEAR_ZBUFFER) ? zvalue : 0) | ((flags & PLAT_CLEAR_STENCIL) ? svalue : 0);
  // With no rectangles, one pass covers the whole viewport rectangle.
  uint32_t n = count ? count : 1;
  for (uint32_t i = 0; i < n; ++i) {
    PlatRect r = count ? rects[i] : view;
    r.left = std::max(r.left, view.left);
    r.top = std::max(r.top, view.top);
    r.right = std::min(r.right, view.right);
    r.bottom = std::min(r.bottom, view.bottom);
    // Rectangles that miss the viewport, or become empty when cut to it, are skipped.
    if (r.left >= r.right || r.top >= r.bottom) continue;
    for (int32_t y = r.top; y < r.bottom; ++y) {
      if (flags & PLAT_CLEAR_TARGET) {
        uint8_t* row = tv.pixels + static_cast<ptrdiff_t>(y) * tv.pitch;
        if (kind == kTarget888) {
          for (int32_t x = r.left; x < r.right; ++x) std::memcpy(row + x * 4, &pixel, 4);
        } else {
          uint16_t p16 = static_cast<uint16_t>(pixel);
          for (int32_t x = r.left; x < r.right; ++x) std::memcpy(row + x * 2, &p16, 2);
        }
      }
      // Rows the z-buffer does not have are skipped, and the columns are cut to its width.
      if ((flags & (PLAT_CLEAR_ZBUFFER | PLAT_CLEAR_STENCIL)) && static_cast<uint32_t>(y) < zv.height) {
        uint8_t* row = zv.pixels + static_cast<ptrdiff_t>(y) * zv.pitch;
        int32_t right = std::min<int32_t>(r.right, static_cast<int32_t>(zv.width));
        // Every 16-bit bit is replaced, so no existing word needs to be read.
        if (zbytes == 2 && (keep & 0xFFFFu) == 0) {  // every bit replaced: a plain fill
          uint16_t p16 = static_cast<uint16_t>(put);
          for (int32_t x = r.left; x < right; ++x) std::memcpy(row + x * 2, &p16, 2);
          continue;
        }
        if (zbytes == 4 && keep == 0) {
          for (int32_t x = r.left; x < right; ++x) std::memcpy(row + x * 4, &put, 4);
          continue;
        }
        // Otherwise each word is read, masked and merged, keeping the bits not being cleared.
        for (int32_t x = r.left; x < right; ++x) {
          if (zbytes == 2) {
            uint16_t s;
            std::memcpy(&s, row + x * 2, 2);
            s = static_cast<uint16_t>((s & keep) | put);
            std::memcpy(row + x * 2, &s, 2);
          } else {
            uint32_t s;
            std::memcpy(&s, row + x * 4, 4);
            s = (s & keep) | put;
            std::memcpy(row + x * 4, &s, 4);
          }
        }
      }
    }
  }
  // Only the surfaces actually written are reported as touched.
  if (flags & PLAT_CLEAR_TARGET) PlatSurfaceTouched(d.target);
  if (flags & (PLAT_CLEAR_ZBUFFER | PLAT_CLEAR_STENCIL)) PlatSurfaceTouched(d.zbuffer);
  return PLAT_OK;
}

PlatResult RasterDraw(PlatDevice3D& d, uint32_t type, uint32_t fvf, const void* vertices, uint32_t vertexCount,
                      const uint16_t* indices, uint32_t indexCount) {
  // Accepts the range from POINTLIST to TRIANGLEFAN.
  if (type < PLAT_PT_POINTLIST || type > PLAT_PT_TRIANGLEFAN) return PLAT3DERR_INVALIDPRIMITIVETYPE;
  Format f;
  if (!FormatOf(fvf, &f)) return PLAT3DERR_INVALIDVERTEXTYPE;
  // Zero vertices are refused here even though Plat3DDrawPrimitive lets them through.
  if (!vertices || vertexCount == 0) return PLATERR_INVALIDPARAMS;
  if (indices) {
    // Every index is checked against vertexCount before anything is drawn, so no primitive can
    // read past the vertex array.
    for (uint32_t i = 0; i < indexCount; ++i)
      if (indices[i] >= vertexCount) return PLATERR_INVALIDPARAMS;
  } else if (indexCount) {
    return PLATERR_INVALIDPARAMS;
  }
  uint32_t n = indices ? indexCount : vertexCount;
  uint32_t prims = 0;
  switch (type) {
    case PLAT_PT_POINTLIST: prims = n; break;
    // Counts must fit the type: 6 vertices make 2 lines but 7 make none, 9 make 3 list triangles,
    // and 5 make 3 strip or fan triangles; a count giving no primitive is refused.
    case PLAT_PT_LINELIST: prims = n % 2 ? 0 : n / 2; break;
    case PLAT_PT_LINESTRIP: prims = n >= 2 ? n - 1 : 0; break;
    case PLAT_PT_TRIANGLELIST: prims = n % 3 ? 0 : n / 3; break;
    default: prims = n >= 3 ? n - 2 : 0;
  }
  if (prims == 0) return PLATERR_INVALIDPARAMS;
  Ctx c;
  // States are turned into the context before any vertex work, so a draw refused for its states
  // transforms nothing.
  PlatResult r = Prepare(d, &c);
  if (r != PLAT_OK) return r;
  RasterCache& cache = Cache(d);
  // Every vertex in the array is transformed, including ones no index refers to.
  TransformVertices(d, f, static_cast<const uint8_t*>(vertices), vertexCount, &cache.vertices);
  const std::vector<ClipVertex>& v = cache.vertices;
  cache.outcode.resize(vertexCount);
  cache.screen.resize(vertexCount);
  cache.projected.resize(vertexCount);
  for (uint32_t i = 0; i < vertexCount; ++i) {
    cache.outcode[i] = f.rhw ? 0 : Outcode(v[i]);
    // Each vertex is projected once and reused by every triangle that shares it.
    cache.projected[i] = cache.outcode[i] == 0 && Project(c, v[i], f.rhw, &cache.screen[i]);
  }
  auto at = [&](uint32_t i) -> uint32_t { return indices ? indices[i] : i; };
  // Flat shading passes the provoking vertex's clip-space colour; null selects Gouraud shading.
  auto flatOf = [&](uint32_t vi) -> const float* { return c.gouraud ? nullptr : v[vi].a; };
  auto tri = [&](uint32_t i0, uint32_t i1, uint32_t i2, uint32_t provoking) {
    uint8_t all = cache.outcode[i0] & cache.outcode[i1] & cache.outcode[i2];
    // All three vertices sharing an outside bit means the triangle is wholly beyond that plane.
    if (all) return;  // wholly beyond one plane
    uint8_t any = cache.outcode[i0] | cache.outcode[i1] | cache.outcode[i2];
    if (!any) {
      // A triangle inside every plane is drawn from the cached projections; if any of them failed,
      // the triangle is dropped.
      if (cache.projected[i0] && cache.projected[i1] && cache.projected[i2])
        DrawTriangle(c, &cache.screen[i0], &cache.screen[i1], &cache.screen[i2], flatOf(provoking));
      return;
    }
    // The union of the outcodes names the planes the clipper must test.
    DrawClipTriangle(c, v[i0], v[i1], v[i2], any, f.rhw, flatOf(provoking));
  };
  switch (type) {
    case PLAT_PT_POINTLIST:
      for (uint32_t i = 0; i < n; ++i) DrawPoint(c, v[at(i)], f.rhw);
      break;
    case PLAT_PT_LINELIST:
      for (uint32_t i = 0; i + 1 < n; i += 2) DrawLine(c, v[at(i)], v[at(i + 1)], f.rhw, flatOf(at(i)));
      break;
    case PLAT_PT_LINESTRIP:
      for (uint32_t i = 0; i + 1 < n; ++i) DrawLine(c, v[at(i)], v[at(i + 1)], f.rhw, flatOf(at(i)));
      break;
    case PLAT_PT_TRIANGLELIST:
      // The first vertex of each list triangle is its provoking vertex.
      for (uint32_t i = 0; i + 2 < n; i += 3) tri(at(i), at(i + 1), at(i + 2), at(i));
      break;
    case PLAT_PT_TRIANGLESTRIP:
      for (uint32_t i = 0; i + 2 < n; ++i) {
        // Odd strip triangles swap their last two vertices so every triangle keeps the same
        // winding; i = 1 gives (1, 3, 2).
        if (i % 2 == 0)
          tri(at(i), at(i + 1), at(i + 2), at(i));
        else
          tri(at(i), at(i + 2), at(i + 1), at(i));
      }
      break;
    default:
      // In a fan the provoking vertex is the second one, at(i), not the shared centre.
      for (uint32_t i = 1; i + 1 < n; ++i) tri(at(0), at(i), at(i + 1), at(i));
  }
  // The count is whatever the triangle loops accumulated in the context.
  d.stats.triangles += c.triangles;
  PlatSurfaceTouched(d.target);
  // The z-buffer is reported as touched only when this draw could write depth or stencil.
  if (c.zpixels && (c.zWrite || c.stencil)) PlatSurfaceTouched(d.zbuffer);
  return PLAT_OK;
}

// The world matrix is not applied, so centres and radii are taken in world space.
PlatResult RasterSphereVisibility(PlatDevice3D& d, const float* centres, const float* radii, uint32_t count,
                                  uint32_t* results) {
  if (count && (!centres || !radii || !results)) return PLATERR_INVALIDPARAMS;
  // The view frustum's planes in world space from View x Projection.
  float m[16];
  MatMul(d.view, d.projection, m);
  // Copies column k of view x projection; with row vectors, clip x is the dot product of (x, y, z,
  // 1) with column 0.
  auto col = [&](int k, float out[4]) {
    out[0] = m[k];
    out[1] = m[4 + k];
    out[2] = m[8 + k];
    out[3] = m[12 + k];
  };
  float c0[4], c1[4], c2[4], c3[4];
  col(0, c0);
  col(1, c1);
  col(2, c2);
  col(3, c3);
  float planes[6][4];
  for (int i = 0; i < 4; ++i) {
    planes[0][i] = c3[i] + c0[i];  // left: x >= -w
    planes[1][i] = c3[i] - c0[i];  // right: x <= w
    planes[2][i] = c3[i] - c1[i];  // top: y <= w
    planes[3][i] = c3[i] + c1[i];  // bottom: y >= -w
    planes[4][i] = c2[i];          // front: z >= 0
    planes[5][i] = c3[i] - c2[i];  // back: z <= w
  }
  // Normalising the plane's xyz makes dist a true distance, which is what the radius is compared
  // with; a degenerate plane keeps its raw values.
  for (auto& p : planes) {
    float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    if (len > 0.0f)
      for (float& x : p) x /= len;
  }
  for (uint32_t i = 0; i < count; ++i) {
    const float* c = centres + static_cast<size_t>(i) * 3;
    float r = radii[i];
    uint32_t bits = 0;
    for (int p = 0; p < 6; ++p) {
      float dist = planes[p][0] * c[0] + planes[p][1] * c[1] + planes[p][2] * c[2] + planes[p][3];
      // Bit p means the sphere is not wholly inside plane p, and bit 12 + p that it is wholly
      // outside. With r = 2: dist -3 sets both bits, dist 1 sets only bit p, dist 5 sets neither.
      // A result of 0 means wholly inside the frustum.
      if (dist < r) bits |= 1u << p;              // crosses or lies beyond
      if (dist < -r) bits |= 0x1000u << p;        // wholly beyond
    }
    results[i] = bits;
  }
  return PLAT_OK;
}

// Read by the next Prepare.
void RasterUseVectors(bool on) { g_rasterVectors = on; }
// Read when a triangle loop is chosen for a context.
void RasterUseWideUnits(bool on) { g_rasterWide = on; }

// The pointer is cleared, so a later Cache call allocates afresh instead of reaching freed memory.
void RasterFree(PlatDevice3D& d) {
  delete d.raster;
  d.raster = nullptr;
}
