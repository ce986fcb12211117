// The rasteriser's pixel loops, shared by the files that build them: the draw
// context, the screen vertices, the decoded texture levels and the per-pixel
// work, all inline. Each target kind's triangle loops are built in a file of
// their own, and once more for AVX2 in another, so the pieces compile side by
// side; d3draster.cpp picks among them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/d3dstate.h"

// The pixel loops colour four pixels at a time with SSE2 where the machine has
// it (every x86-64 does); elsewhere, and when switched off, one at a time.
// Both ways do the same float and integer operations in the same order, so
// they give the same bytes.
#if defined(__SSE2__)
#define RASTER_VECTORS 1
#include <emmintrin.h>
#else
#define RASTER_VECTORS 0
#endif
// Where the compiler can build for AVX2 as well, the pixel loops come twice,
// and machines that have it run that build.
#if RASTER_VECTORS && defined(__x86_64__) && defined(__GNUC__)
#define RASTER_WIDE 1
#include <immintrin.h>
#else
#define RASTER_WIDE 0
#endif

// The sanitised build checks the same code at the build's own level: forcing
// O3 and inlining on it there only makes the compile very long.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define RASTER_SANITISED 1
#else
#define RASTER_SANITISED 0
#endif

// The pixel loops want the optimiser's full effort (loop unswitching lifts the
// per-draw state tests out of them). Float results are unchanged: no fast
// maths, no contraction.
#if defined(__GNUC__) && !defined(__clang__) && !RASTER_SANITISED
#pragma GCC optimize("O3")
#endif

// The pixel path's small helpers go inline into the pixel loops.
#if RASTER_SANITISED
#define RASTER_INLINE inline
#else
#define RASTER_INLINE inline __attribute__((always_inline))
#endif

namespace raster {

constexpr int kSub = 16;  // sub-pixel steps per pixel (4 bits of fraction)

enum TargetKind { kTarget565, kTarget555, kTarget888 };

// One decoded mip level: A8R8G8B8 texels.
struct TexLevel {
  PlatSurface* surface = nullptr;
  const uint8_t* pixels = nullptr;
  uint32_t generation = 0;
  uint32_t w = 0, h = 0;
  std::vector<uint32_t> texels;
};

// A transformed vertex: clip-space position and attributes (r, g, b, a in
// 0..255, u, v, eye depth for fog).
enum { AR, AG, AB, AA, AU, AV, AF, ACOUNT };
struct ClipVertex {
  float x, y, z, w;
  float a[ACOUNT];
};

// A vertex on screen: snapped position, depth (0..1 between the viewport's
// near and far), 1/w, and attributes (divided by w when perspective-correct).
struct ScreenVertex {
  int32_t X, Y;  // sub-pixel units
  float x, y;    // the snapped position in pixels
  float z, q;
  float a[ACOUNT];
};

// A decoded level as the sampler reads it.
struct LevelView {
  const uint32_t* texels = nullptr;
  uint32_t w = 0, h = 0;
  float fw = 0, fh = 0;  // the sizes as floats
  int32_t wmask = 0, hmask = 0;  // size - 1
  int32_t wshift = 0;             // log2 of the width, when a power of two
};

struct Ctx {
  // target
  uint8_t* pixels;
  int32_t pitch;
  TargetKind kind;
  int32_t sx0, sy0, sx1, sy1;  // scissor, exclusive ends
  float vx, vy, vw, vh, minZ, maxZ;
  // z-buffer
  uint8_t* zpixels = nullptr;
  int32_t zpitch = 0;
  uint32_t zbytes = 0, zmask = 0, smask = 0, sshift = 0, smax = 0;
  float zscale = 0;
  bool zTest = false, zWrite = false;
  uint32_t zFunc = PLAT_CMP_ALWAYS;
  bool stencil = false;
  uint32_t sFunc = 0, sRef = 0, sMask = 0, sWriteMask = 0, sFail = 0, sZFail = 0, sPass = 0;
  // blending
  bool blend = false;
  uint32_t srcBlend = 0, dstBlend = 0;
  // fog
  uint32_t fogMode = PLAT_FOG_NONE;
  float fogStart = 0, fogEnd = 0, fogDensity = 0, fogInvRange = 0;
  uint32_t fogR = 0, fogG = 0, fogB = 0;
  // texture stage 0
  const std::vector<TexLevel>* tex = nullptr;
  uint32_t magFilter = PLAT_TFG_POINT, minFilter = PLAT_TFN_POINT, mipFilter = PLAT_TFP_NONE;
  bool wrapU = true, wrapV = true;
  float lodBias = 0;
  uint32_t maxLevel = 0;  // most detailed level used
  uint32_t colorOp = PLAT_TOP_MODULATE, colorArg1 = PLAT_TA_TEXTURE, colorArg2 = PLAT_TA_CURRENT;
  uint32_t alphaOp = PLAT_TOP_SELECTARG1, alphaArg1 = PLAT_TA_TEXTURE, alphaArg2 = PLAT_TA_CURRENT;
  uint32_t tfactor = 0xFFFFFFFF;
  bool needLod = false;
  bool vectors = false;  // four pixels at a time
  const LevelView* levels = nullptr;
  uint32_t baseLevel = 0, lastLevel = 0;  // most detailed level used, least detailed level
  bool fastWrap = false;  // both coordinates wrap and every level's sizes are powers of two
  // shading
  bool gouraud = true, perspective = true;
  uint32_t cull = PLAT_CULL_CCW;
  uint32_t triangles = 0;
  // The triangle loops picked for these states: flat, Gouraud.
  void (*triangleFn[2])(Ctx&, const ScreenVertex*, const ScreenVertex*, const ScreenVertex*, const float*) = {};
};

using TriangleFn = void (*)(Ctx&, const ScreenVertex*, const ScreenVertex*, const ScreenVertex*, const float*);

// The triangle loops of each target kind for texturing, perspective and
// shading, each in its own file; the Wide ones built for AVX2.
TriangleFn PickTriangle565(bool tex, bool persp, bool gouraud);
TriangleFn PickTriangle555(bool tex, bool persp, bool gouraud);
TriangleFn PickTriangle888(bool tex, bool persp, bool gouraud);
#if RASTER_WIDE
TriangleFn PickTriangle565Wide(bool tex, bool persp, bool gouraud);
TriangleFn PickTriangle555Wide(bool tex, bool persp, bool gouraud);
TriangleFn PickTriangle888Wide(bool tex, bool persp, bool gouraud);
#endif

// The per-pixel work: local to each file that builds loops from it.
namespace {

RASTER_INLINE uint32_t PackTarget(TargetKind k, uint32_t r, uint32_t g, uint32_t b) {
  switch (k) {
    case kTarget565: return ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
    case kTarget555: return ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
    default: return (r << 16) | (g << 8) | b;
  }
}
RASTER_INLINE void UnpackTarget(TargetKind k, uint32_t p, uint32_t* r, uint32_t* g, uint32_t* b) {
  switch (k) {
    case kTarget565: {
      uint32_t r5 = (p >> 11) & 31, g6 = (p >> 5) & 63, b5 = p & 31;
      *r = (r5 << 3) | (r5 >> 2);
      *g = (g6 << 2) | (g6 >> 4);
      *b = (b5 << 3) | (b5 >> 2);
      break;
    }
    case kTarget555: {
      uint32_t r5 = (p >> 10) & 31, g5 = (p >> 5) & 31, b5 = p & 31;
      *r = (r5 << 3) | (r5 >> 2);
      *g = (g5 << 3) | (g5 >> 2);
      *b = (b5 << 3) | (b5 >> 2);
      break;
    }
    default:
      *r = (p >> 16) & 0xFF;
      *g = (p >> 8) & 0xFF;
      *b = p & 0xFF;
  }
}

RASTER_INLINE uint32_t Mul255(uint32_t a, uint32_t b) {
  uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

RASTER_INLINE bool Compare(uint32_t func, uint32_t value, uint32_t stored) {
  switch (func) {
    case PLAT_CMP_NEVER: return false;
    case PLAT_CMP_LESS: return value < stored;
    case PLAT_CMP_EQUAL: return value == stored;
    case PLAT_CMP_LESSEQUAL: return value <= stored;
    case PLAT_CMP_GREATER: return value > stored;
    case PLAT_CMP_NOTEQUAL: return value != stored;
    case PLAT_CMP_GREATEREQUAL: return value >= stored;
    default: return true;
  }
}

RASTER_INLINE uint32_t StencilOp(uint32_t op, uint32_t s, uint32_t ref, uint32_t smax) {
  switch (op) {
    case PLAT_STENCILOP_ZERO: return 0;
    case PLAT_STENCILOP_REPLACE: return ref & smax;
    case PLAT_STENCILOP_INCRSAT: return s < smax ? s + 1 : smax;
    case PLAT_STENCILOP_DECRSAT: return s > 0 ? s - 1 : 0;
    case PLAT_STENCILOP_INVERT: return ~s & smax;
    case PLAT_STENCILOP_INCR: return (s + 1) & smax;
    case PLAT_STENCILOP_DECR: return (s - 1) & smax;
    default: return s;
  }
}

// Fast base-2 logarithm from the float's bits (exponent plus a linear
// mantissa): exact at powers of two, monotonic between.
RASTER_INLINE float Log2Approx(float x) {
  if (!(x > 0)) return -64.0f;
  uint32_t bits;
  std::memcpy(&bits, &x, 4);
  int e = static_cast<int>((bits >> 23) & 0xFF) - 127;
  float m = static_cast<float>(bits & 0x7FFFFF) * (1.0f / 8388608.0f);
  return static_cast<float>(e) + m;
}

RASTER_INLINE int32_t FloorToInt(float f) {
  if (!(f < 1.0e8f)) f = 1.0e8f;  // NaN too
  if (!(f > -1.0e8f)) f = -1.0e8f;
  int32_t i = static_cast<int32_t>(f);
  return f < static_cast<float>(i) ? i - 1 : i;
}

RASTER_INLINE int32_t Address(int32_t i, uint32_t size, bool wrap) {
  if (wrap) {
    if ((size & (size - 1)) == 0) return i & static_cast<int32_t>(size - 1);
    int32_t m = i % static_cast<int32_t>(size);
    return m < 0 ? m + static_cast<int32_t>(size) : m;
  }
  return i < 0 ? 0 : (i >= static_cast<int32_t>(size) ? static_cast<int32_t>(size) - 1 : i);
}

RASTER_INLINE uint32_t Lerp8888(uint32_t a, uint32_t b, uint32_t t) {  // t in 0..256
  uint32_t rb = (((a & 0x00FF00FF) * (256 - t) + (b & 0x00FF00FF) * t) >> 8) & 0x00FF00FF;
  uint32_t ag = ((((a >> 8) & 0x00FF00FF) * (256 - t) + ((b >> 8) & 0x00FF00FF) * t)) & 0xFF00FF00;
  return rb | ag;
}

// A blend weight 0..256 from a float that may be out of range.
RASTER_INLINE uint32_t Weight(float t) {
  if (!(t > 0.0f)) return 0;
  return t >= 256.0f ? 256u : static_cast<uint32_t>(t);
}

template <bool FastWrap>
RASTER_INLINE int32_t AddressT(int32_t i, const LevelView& l, bool horizontal, bool wrap) {
  if (FastWrap) return i & (horizontal ? l.wmask : l.hmask);
  return Address(i, horizontal ? l.w : l.h, wrap);
}

template <bool FastWrap>
RASTER_INLINE uint32_t SampleLevel(const Ctx& c, const LevelView& l, float u, float v, bool linear) {
  if (!linear) {
    int32_t iu = AddressT<FastWrap>(FloorToInt(u * l.fw), l, true, c.wrapU);
    int32_t iv = AddressT<FastWrap>(FloorToInt(v * l.fh), l, false, c.wrapV);
    return l.texels[static_cast<size_t>(iv) * l.w + static_cast<size_t>(iu)];
  }
  float fu = u * l.fw - 0.5f, fv = v * l.fh - 0.5f;
  int32_t iu = FloorToInt(fu), iv = FloorToInt(fv);
  uint32_t tu = Weight((fu - static_cast<float>(iu)) * 256.0f);
  uint32_t tv = Weight((fv - static_cast<float>(iv)) * 256.0f);
  int32_t u0 = AddressT<FastWrap>(iu, l, true, c.wrapU), u1 = AddressT<FastWrap>(iu + 1, l, true, c.wrapU);
  int32_t v0 = AddressT<FastWrap>(iv, l, false, c.wrapV), v1 = AddressT<FastWrap>(iv + 1, l, false, c.wrapV);
  const uint32_t* r0 = l.texels + static_cast<size_t>(v0) * l.w;
  const uint32_t* r1 = l.texels + static_cast<size_t>(v1) * l.w;
  return Lerp8888(Lerp8888(r0[u0], r0[u1], tu), Lerp8888(r1[u0], r1[u1], tu), tv);
}

template <bool FastWrap>
RASTER_INLINE uint32_t SampleT(const Ctx& c, float u, float v, float lod) {
  const LevelView* levels = c.levels;
  const uint32_t last = c.lastLevel, base = c.baseLevel;
  if (!(lod > 0.0f)) return SampleLevel<FastWrap>(c, levels[base], u, v, c.magFilter == PLAT_TFG_LINEAR);
  bool linear = c.minFilter == PLAT_TFN_LINEAR;
  if (c.mipFilter == PLAT_TFP_NONE || last == base) return SampleLevel<FastWrap>(c, levels[base], u, v, linear);
  if (c.mipFilter == PLAT_TFP_POINT) {
    uint32_t l = static_cast<uint32_t>(std::min(lod + 0.5f, 30.0f)) + base;
    return SampleLevel<FastWrap>(c, levels[std::min(l, last)], u, v, linear);
  }
  float lc = std::min(lod, 30.0f);
  uint32_t l0 = static_cast<uint32_t>(lc);
  uint32_t t = Weight((lc - static_cast<float>(l0)) * 256.0f);
  l0 += base;
  if (l0 >= last) return SampleLevel<FastWrap>(c, levels[last], u, v, linear);
  return Lerp8888(SampleLevel<FastWrap>(c, levels[l0], u, v, linear),
                  SampleLevel<FastWrap>(c, levels[l0 + 1], u, v, linear), t);
}

RASTER_INLINE uint32_t Sample(const Ctx& c, float u, float v, float lod) {
  return c.fastWrap ? SampleT<true>(c, u, v, lod) : SampleT<false>(c, u, v, lod);
}

RASTER_INLINE uint32_t Arg(uint32_t arg, uint32_t diffuse, uint32_t texel, uint32_t tfactor) {
  switch (arg & 0x0F) {
    case PLAT_TA_TEXTURE: return texel;
    case PLAT_TA_TFACTOR: return tfactor;
    default: return diffuse;  // diffuse, and the current colour of stage 0
  }
}

RASTER_INLINE uint32_t Channel8(uint32_t c, int shift) { return (c >> shift) & 0xFF; }

// A colour by the stage operation, on one channel at `shift`.
RASTER_INLINE uint32_t StageOp(uint32_t op, uint32_t a1, uint32_t a2, uint32_t diffuse, int shift) {
  switch (op) {
    case PLAT_TOP_SELECTARG1: return Channel8(a1, shift);
    case PLAT_TOP_SELECTARG2: return Channel8(a2, shift);
    case PLAT_TOP_MODULATE: return Mul255(Channel8(a1, shift), Channel8(a2, shift));
    case PLAT_TOP_MODULATE2X: return std::min(2u * Mul255(Channel8(a1, shift), Channel8(a2, shift)), 255u);
    default: return Channel8(diffuse, shift);
  }
}

RASTER_INLINE uint32_t BlendFactor(uint32_t f, uint32_t src, uint32_t sa, uint32_t dst, uint32_t da, bool forSource) {
  switch (f) {
    case PLAT_BLEND_ZERO: return 0;
    case PLAT_BLEND_ONE: return 255;
    case PLAT_BLEND_SRCCOLOR: return src;
    case PLAT_BLEND_INVSRCCOLOR: return 255 - src;
    case PLAT_BLEND_SRCALPHA: return sa;
    case PLAT_BLEND_INVSRCALPHA: return 255 - sa;
    case PLAT_BLEND_DESTALPHA: return da;
    case PLAT_BLEND_INVDESTALPHA: return 255 - da;
    case PLAT_BLEND_DESTCOLOR: return dst;
    case PLAT_BLEND_INVDESTCOLOR: return 255 - dst;
    case PLAT_BLEND_SRCALPHASAT: return std::min(sa, 255 - da);
    case PLAT_BLEND_BOTHSRCALPHA: return forSource ? sa : 255 - sa;
    case PLAT_BLEND_BOTHINVSRCALPHA: return forSource ? 255 - sa : sa;
    default: return forSource ? 255 : 0;
  }
}

// The depth and stencil stage of one pixel: zn is depth 0..1 (between the
// viewport's near and far), zp the pixel's place in the z-buffer. Writes the
// z-buffer as the states say; true when the pixel goes on to be coloured.
RASTER_INLINE bool DepthStencil(const Ctx& c, uint8_t* zp, float zn) {
  if (!(zn <= 1.0f)) return false;  // beyond the far plane
  if (zn < 0.0f) zn = 0.0f;
  if (c.zpixels && (c.zTest || c.stencil)) {
    uint32_t zold = 0, znew = 0;
    if (c.zbytes == 2) {
      uint16_t s;
      std::memcpy(&s, zp, 2);
      zold = s;
    } else {
      std::memcpy(&zold, zp, 4);
    }
    znew = zold;
    bool zpass = true;
    uint32_t zi = 0;
    if (c.zTest) {
      float zf = (c.minZ + zn * (c.maxZ - c.minZ)) * c.zscale + 0.5f;
      zi = zf >= c.zscale ? c.zmask : (zf > 0.0f ? static_cast<uint32_t>(zf) : 0u);
      zpass = Compare(c.zFunc, zi, zold & c.zmask);
    }
    bool spass = true;
    if (c.stencil) {
      uint32_t s = (zold & c.smask) >> c.sshift;
      spass = Compare(c.sFunc, c.sRef & c.sMask, s & c.sMask);
      uint32_t op = !spass ? c.sFail : (!zpass ? c.sZFail : c.sPass);
      uint32_t ns = StencilOp(op, s, c.sRef, c.smax);
      ns = (s & ~c.sWriteMask) | (ns & c.sWriteMask);
      znew = (znew & ~c.smask) | ((ns << c.sshift) & c.smask);
    }
    if (spass && zpass && c.zWrite) znew = (znew & ~c.zmask) | zi;
    zpass = zpass && spass;
    if (znew != zold) {
      if (c.zbytes == 2) {
        uint16_t s = static_cast<uint16_t>(znew);
        std::memcpy(zp, &s, 2);
      } else {
        std::memcpy(zp, &znew, 4);
      }
    }
    if (!zpass) return false;
  }
  return true;
}

// The colour stage of one pixel at p in the target: texture, stage
// operations, fog and blending. Attributes are final (not divided by w).
template <TargetKind K, bool Tex>
RASTER_INLINE void ColourPixel(const Ctx& c, uint8_t* p, uint32_t diffuse, float u, float v, float fz, float lod) {
  uint32_t texel = 0xFFFFFFFF;
  if (Tex) texel = Sample(c, u, v, lod);
  uint32_t a1 = Arg(c.colorArg1, diffuse, texel, c.tfactor), a2 = Arg(c.colorArg2, diffuse, texel, c.tfactor);
  uint32_t r = StageOp(c.colorOp, a1, a2, diffuse, 16);
  uint32_t g = StageOp(c.colorOp, a1, a2, diffuse, 8);
  uint32_t b = StageOp(c.colorOp, a1, a2, diffuse, 0);
  uint32_t aa1 = Arg(c.alphaArg1, diffuse, texel, c.tfactor), aa2 = Arg(c.alphaArg2, diffuse, texel, c.tfactor);
  uint32_t a = StageOp(c.alphaOp, aa1, aa2, diffuse, 24);
  if (c.fogMode != PLAT_FOG_NONE) {
    float f;
    if (c.fogMode == PLAT_FOG_LINEAR) {
      f = (c.fogEnd - fz) * c.fogInvRange;
    } else {
      float d = c.fogDensity * fz;
      f = std::exp(c.fogMode == PLAT_FOG_EXP ? -d : -d * d);
    }
    uint32_t fi = Weight(f * 256.0f);
    r = (r * fi + c.fogR * (256 - fi)) >> 8;
    g = (g * fi + c.fogG * (256 - fi)) >> 8;
    b = (b * fi + c.fogB * (256 - fi)) >> 8;
  }
  if (c.blend) {
    uint32_t old;
    if (K == kTarget888) {
      std::memcpy(&old, p, 4);
    } else {
      uint16_t s;
      std::memcpy(&s, p, 2);
      old = s;
    }
    uint32_t dr, dg, db;
    UnpackTarget(K, old, &dr, &dg, &db);
    const uint32_t da = 255;  // targets carry no alpha
    auto mix = [&](uint32_t s, uint32_t d) {
      uint32_t v2 = Mul255(s, BlendFactor(c.srcBlend, s, a, d, da, true)) +
                    Mul255(d, BlendFactor(c.dstBlend, s, a, d, da, false));
      return v2 > 255 ? 255u : v2;
    };
    r = mix(r, dr);
    g = mix(g, dg);
    b = mix(b, db);
  }
  uint32_t packed = PackTarget(K, r, g, b);
  if (K == kTarget888) {
    std::memcpy(p, &packed, 4);
  } else {
    uint16_t s = static_cast<uint16_t>(packed);
    std::memcpy(p, &s, 2);
  }
}

RASTER_INLINE uint32_t ClampColour(float v) {
  if (!(v > 0.0f)) return 0;
  if (v >= 255.0f) return 255;
  return static_cast<uint32_t>(v + 0.5f);
}
RASTER_INLINE uint32_t PackDiffuse(float r, float g, float b, float a) {
  return (ClampColour(a) << 24) | (ClampColour(r) << 16) | (ClampColour(g) << 8) | ClampColour(b);
}

// ---------------------------------------------------------------------------
// Four pixels at a time
// ---------------------------------------------------------------------------

#if RASTER_VECTORS

// The attributes of up to four neighbouring pixels of a span as the
// one-at-a-time loop has them (divided by w when perspective-correct).
struct Quad {
  alignas(16) float z[4];
  alignas(16) float q[4];
  alignas(16) float r[4];
  alignas(16) float g[4];
  alignas(16) float b[4];
  alignas(16) float a[4];
  alignas(16) float u[4];
  alignas(16) float v[4];
  alignas(16) float f[4];
};

// Four colours with a 16-bit lane per channel: pixels 0 and 1 in lo, 2 and 3
// in hi, each as b, g, r, a.
struct Wide {
  __m128i lo, hi;
};

RASTER_INLINE Wide Widen(__m128i packed) {
  const __m128i zero = _mm_setzero_si128();
  return {_mm_unpacklo_epi8(packed, zero), _mm_unpackhi_epi8(packed, zero)};
}
// Four 32-bit values (each 0..256) spread over the four channels of each pixel.
RASTER_INLINE Wide Spread(__m128i t) {
  __m128i p = _mm_packs_epi32(t, t);  // t0 t1 t2 t3 t0 t1 t2 t3
  p = _mm_unpacklo_epi16(p, p);       // t0 t0 t1 t1 t2 t2 t3 t3
  return {_mm_unpacklo_epi32(p, p), _mm_unpackhi_epi32(p, p)};
}
// Lerp8888 per channel: (a * (256 - t) + b * t) >> 8, worked out as
// (a * 256 + (b - a) * t) >> 8: the same whole number, which lies in
// 0..65280, so sums taken modulo 65536 give it exactly.
RASTER_INLINE __m128i Lerp16(__m128i a, __m128i b, __m128i t) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_slli_epi16(a, 8), _mm_mullo_epi16(_mm_sub_epi16(b, a), t)), 8);
}
RASTER_INLINE Wide LerpW(const Wide& a, const Wide& b, const Wide& t) {
  return {Lerp16(a.lo, b.lo, t.lo), Lerp16(a.hi, b.hi, t.hi)};
}
// Mul255 per channel.
RASTER_INLINE __m128i Mul255Q(__m128i a, __m128i b) {
  __m128i t = _mm_add_epi16(_mm_mullo_epi16(a, b), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// FloorToInt on four floats.
RASTER_INLINE __m128i FloorQ(__m128 f) {
  f = _mm_min_ps(f, _mm_set1_ps(1.0e8f));  // NaN goes to the top as well
  f = _mm_max_ps(f, _mm_set1_ps(-1.0e8f));
  __m128i i = _mm_cvttps_epi32(f);
  __m128i below = _mm_castps_si128(_mm_cmplt_ps(f, _mm_cvtepi32_ps(i)));
  return _mm_add_epi32(i, below);  // one less where below
}
// FloorQ on floats known to lie well inside the int range.
RASTER_INLINE __m128i FloorSmallQ(__m128 f) {
  __m128i i = _mm_cvttps_epi32(f);
  return _mm_add_epi32(i, _mm_castps_si128(_mm_cmplt_ps(f, _mm_cvtepi32_ps(i))));
}
RASTER_INLINE __m128i SelectI(__m128i mask, __m128i yes, __m128i no) {
  return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}
RASTER_INLINE __m128 SelectF(__m128 mask, __m128 yes, __m128 no) {
  return _mm_or_ps(_mm_and_ps(mask, yes), _mm_andnot_ps(mask, no));
}
// Weight on four floats: 0..256.
RASTER_INLINE __m128i WeightQ(__m128 t) {
  __m128i pos = _mm_castps_si128(_mm_cmpgt_ps(t, _mm_setzero_ps()));
  __m128i top = _mm_castps_si128(_mm_cmpge_ps(t, _mm_set1_ps(256.0f)));
  __m128i i = _mm_and_si128(_mm_cvttps_epi32(t), pos);
  return SelectI(top, _mm_set1_epi32(256), i);
}
// ClampColour on four floats: 0..255.
RASTER_INLINE __m128i ClampColourQ(__m128 v) {
  __m128i pos = _mm_castps_si128(_mm_cmpgt_ps(v, _mm_setzero_ps()));
  __m128i top = _mm_castps_si128(_mm_cmpge_ps(v, _mm_set1_ps(255.0f)));
  __m128i i = _mm_and_si128(_mm_cvttps_epi32(_mm_add_ps(v, _mm_set1_ps(0.5f))), pos);
  return SelectI(top, _mm_set1_epi32(255), i);
}
// Log2Approx on four floats.
RASTER_INLINE __m128 Log2Q(__m128 x) {
  __m128 pos = _mm_cmpgt_ps(x, _mm_setzero_ps());
  __m128i bits = _mm_castps_si128(x);
  __m128i e = _mm_sub_epi32(_mm_and_si128(_mm_srli_epi32(bits, 23), _mm_set1_epi32(0xFF)), _mm_set1_epi32(127));
  __m128 m = _mm_mul_ps(_mm_cvtepi32_ps(_mm_and_si128(bits, _mm_set1_epi32(0x7FFFFF))),
                        _mm_set1_ps(1.0f / 8388608.0f));
  return SelectF(pos, _mm_add_ps(_mm_cvtepi32_ps(e), m), _mm_set1_ps(-64.0f));
}

// Four texels, one per lane, without going through memory lane by lane (a
// vector load of four separate stores would wait for them).
RASTER_INLINE __m128i Gather4(const uint32_t* t0, const uint32_t* t1, const uint32_t* t2, const uint32_t* t3) {
  return _mm_setr_epi32(static_cast<int32_t>(*t0), static_cast<int32_t>(*t1), static_cast<int32_t>(*t2),
                        static_cast<int32_t>(*t3));
}

// The texels at r[0..3] and their right-hand neighbours, one 64-bit load a
// lane, sorted into left and right.
RASTER_INLINE void NeighbourPairs(const uint32_t* const* r, __m128i* left, __m128i* right) {
  __m128 p01 = _mm_castsi128_ps(_mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r[0])),
                                                    _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r[1]))));
  __m128 p23 = _mm_castsi128_ps(_mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r[2])),
                                                    _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r[3]))));
  *left = _mm_castps_si128(_mm_shuffle_ps(p01, p23, _MM_SHUFFLE(2, 0, 2, 0)));
  *right = _mm_castps_si128(_mm_shuffle_ps(p01, p23, _MM_SHUFFLE(3, 1, 3, 1)));
}

// SampleLevel with wrapping power-of-two levels, each lane from its own level.
RASTER_INLINE Wide SampleLevelsQ(const Ctx& c, const int32_t* level, __m128 u, __m128 v, bool linear) {
  const LevelView& l0 = c.levels[level[0]];
  const LevelView& l1 = c.levels[level[1]];
  const LevelView& l2 = c.levels[level[2]];
  const LevelView& l3 = c.levels[level[3]];
  const LevelView* ls[4] = {&l0, &l1, &l2, &l3};
  __m128 fw, fh;
  __m128i wm, hm;
  const bool uniform = level[0] == level[1] && level[0] == level[2] && level[0] == level[3];  // the usual case
  if (uniform) {
    fw = _mm_set1_ps(l0.fw);
    fh = _mm_set1_ps(l0.fh);
    wm = _mm_set1_epi32(l0.wmask);
    hm = _mm_set1_epi32(l0.hmask);
  } else {
    fw = _mm_setr_ps(l0.fw, l1.fw, l2.fw, l3.fw);
    fh = _mm_setr_ps(l0.fh, l1.fh, l2.fh, l3.fh);
    wm = _mm_setr_epi32(l0.wmask, l1.wmask, l2.wmask, l3.wmask);
    hm = _mm_setr_epi32(l0.hmask, l1.hmask, l2.hmask, l3.hmask);
  }
  alignas(16) int32_t u0[4], v0[4];
  if (!linear) {
    const __m128i uq = _mm_and_si128(FloorQ(_mm_mul_ps(u, fw)), wm), vq = _mm_and_si128(FloorQ(_mm_mul_ps(v, fh)), hm);
    if (uniform) {
      alignas(16) int32_t i0[4];
      _mm_store_si128(reinterpret_cast<__m128i*>(i0), _mm_add_epi32(_mm_sll_epi32(vq, _mm_cvtsi32_si128(l0.wshift)), uq));
      return Widen(Gather4(l0.texels + i0[0], l0.texels + i0[1], l0.texels + i0[2], l0.texels + i0[3]));
    }
    _mm_store_si128(reinterpret_cast<__m128i*>(u0), uq);
    _mm_store_si128(reinterpret_cast<__m128i*>(v0), vq);
    const uint32_t* t[4];
    for (int i = 0; i < 4; ++i) t[i] = ls[i]->texels + static_cast<size_t>(v0[i]) * ls[i]->w + u0[i];
    return Widen(Gather4(t[0], t[1], t[2], t[3]));
  }
  const __m128 half = _mm_set1_ps(0.5f), k256 = _mm_set1_ps(256.0f);
  __m128 fu = _mm_sub_ps(_mm_mul_ps(u, fw), half), fv = _mm_sub_ps(_mm_mul_ps(v, fh), half);
  __m128i iu, iv, tu, tv;
  const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF)), small = _mm_set1_ps(4194304.0f);
  if (_mm_movemask_ps(_mm_and_ps(_mm_cmplt_ps(_mm_and_ps(fu, magnitude), small),
                                 _mm_cmplt_ps(_mm_and_ps(fv, magnitude), small))) == 0xF) {
    // Every coordinate is well inside 2^22 (and none NaN): the floors need no
    // clamping, and each fraction, exact in [0, 1), gives a weight in 0..255
    // by truncation alone.
    iu = FloorSmallQ(fu);
    iv = FloorSmallQ(fv);
    tu = _mm_cvttps_epi32(_mm_mul_ps(_mm_sub_ps(fu, _mm_cvtepi32_ps(iu)), k256));
    tv = _mm_cvttps_epi32(_mm_mul_ps(_mm_sub_ps(fv, _mm_cvtepi32_ps(iv)), k256));
  } else {
    iu = FloorQ(fu);
    iv = FloorQ(fv);
    tu = WeightQ(_mm_mul_ps(_mm_sub_ps(fu, _mm_cvtepi32_ps(iu)), k256));
    tv = WeightQ(_mm_mul_ps(_mm_sub_ps(fv, _mm_cvtepi32_ps(iv)), k256));
  }
  const __m128i one = _mm_set1_epi32(1);
  const __m128i u0q = _mm_and_si128(iu, wm), u1q = _mm_and_si128(_mm_add_epi32(iu, one), wm);
  const __m128i v0q = _mm_and_si128(iv, hm), v1q = _mm_and_si128(_mm_add_epi32(iv, one), hm);
  const uint32_t* r0[4];
  const uint32_t* r1[4];
  if (uniform) {  // one level: the texel indices row * width + column in the vector unit
    const __m128i shift = _mm_cvtsi32_si128(l0.wshift);
    alignas(16) int32_t i0[4], i1[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(i0), _mm_add_epi32(_mm_sll_epi32(v0q, shift), u0q));
    _mm_store_si128(reinterpret_cast<__m128i*>(i1), _mm_add_epi32(_mm_sll_epi32(v1q, shift), u0q));
    for (int i = 0; i < 4; ++i) {
      r0[i] = l0.texels + i0[i];
      r1[i] = l0.texels + i1[i];
    }
  } else {
    alignas(16) int32_t v1[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(u0), u0q);
    _mm_store_si128(reinterpret_cast<__m128i*>(v0), v0q);
    _mm_store_si128(reinterpret_cast<__m128i*>(v1), v1q);
    for (int i = 0; i < 4; ++i) {
      r0[i] = ls[i]->texels + static_cast<size_t>(v0[i]) * ls[i]->w + u0[i];
      r1[i] = ls[i]->texels + static_cast<size_t>(v1[i]) * ls[i]->w + u0[i];
    }
  }
  __m128i t00, t01, t10, t11;
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(u1q, _mm_add_epi32(u0q, one))) == 0xFFFF) {
    // No lane wraps across the row's end: each row's two texels are
    // neighbours, one 64-bit load each, sorted into left and right.
    NeighbourPairs(r0, &t00, &t01);
    NeighbourPairs(r1, &t10, &t11);
  } else {
    alignas(16) int32_t du[4];  // from the left texel to the right one: +1, or back to the row's start
    _mm_store_si128(reinterpret_cast<__m128i*>(du), _mm_sub_epi32(u1q, u0q));
    t00 = Gather4(r0[0], r0[1], r0[2], r0[3]);
    t01 = Gather4(r0[0] + du[0], r0[1] + du[1], r0[2] + du[2], r0[3] + du[3]);
    t10 = Gather4(r1[0], r1[1], r1[2], r1[3]);
    t11 = Gather4(r1[0] + du[0], r1[1] + du[1], r1[2] + du[2], r1[3] + du[3]);
  }
  Wide wu = Spread(tu), wv = Spread(tv);
  Wide top = LerpW(Widen(t00), Widen(t01), wu);
  Wide bottom = LerpW(Widen(t10), Widen(t11), wu);
  return LerpW(top, bottom, wv);
}

// SampleT on four lanes. Wrapping power-of-two levels with one filter for
// magnifying and minifying are sampled four at a time; anything else lane by
// lane.
RASTER_INLINE Wide SampleQ(const Ctx& c, __m128 u, __m128 v, __m128 lod) {
  const bool magLinear = c.magFilter == PLAT_TFG_LINEAR, minLinear = c.minFilter == PLAT_TFN_LINEAR;
  if (!c.fastWrap || magLinear != minLinear) {
    alignas(16) float uu[4], vv[4], ll[4];
    _mm_store_ps(uu, u);
    _mm_store_ps(vv, v);
    _mm_store_ps(ll, lod);
    uint32_t t[4];
    for (int i = 0; i < 4; ++i) t[i] = Sample(c, uu[i], vv[i], ll[i]);
    return Widen(Gather4(&t[0], &t[1], &t[2], &t[3]));
  }
  const __m128i base = _mm_set1_epi32(static_cast<int32_t>(c.baseLevel));
  const __m128i last = _mm_set1_epi32(static_cast<int32_t>(c.lastLevel));
  alignas(16) int32_t la[4];
  if (c.mipFilter == PLAT_TFP_NONE || c.lastLevel == c.baseLevel) {
    _mm_store_si128(reinterpret_cast<__m128i*>(la), base);
    return SampleLevelsQ(c, la, u, v, magLinear);
  }
  __m128i minify = _mm_castps_si128(_mm_cmpgt_ps(lod, _mm_setzero_ps()));
  if (c.mipFilter == PLAT_TFP_POINT) {
    __m128i l = _mm_add_epi32(_mm_cvttps_epi32(_mm_min_ps(_mm_add_ps(lod, _mm_set1_ps(0.5f)), _mm_set1_ps(30.0f))), base);
    l = SelectI(_mm_cmpgt_epi32(l, last), last, l);
    _mm_store_si128(reinterpret_cast<__m128i*>(la), SelectI(minify, l, base));
    return SampleLevelsQ(c, la, u, v, magLinear);
  }
  __m128 lc = _mm_min_ps(lod, _mm_set1_ps(30.0f));
  __m128i l0 = _mm_cvttps_epi32(lc);
  // Lanes that minify have lc in (0, 30]: the fraction is exact in [0, 1) and
  // truncating it gives the weight; the other lanes' weights are dropped below.
  __m128i t = _mm_cvttps_epi32(_mm_mul_ps(_mm_sub_ps(lc, _mm_cvtepi32_ps(l0)), _mm_set1_ps(256.0f)));
  l0 = _mm_add_epi32(l0, base);
  __m128i single = _mm_or_si128(_mm_xor_si128(minify, _mm_set1_epi32(-1)),
                                _mm_xor_si128(_mm_cmplt_epi32(l0, last), _mm_set1_epi32(-1)));
  __m128i a = SelectI(minify, SelectI(_mm_cmplt_epi32(l0, last), l0, last), base);
  t = _mm_andnot_si128(single, t);
  _mm_store_si128(reinterpret_cast<__m128i*>(la), a);
  Wide first = SampleLevelsQ(c, la, u, v, magLinear);
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(t, _mm_setzero_si128())) == 0xFFFF) return first;  // a zero weight keeps it
  alignas(16) int32_t lb[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(lb), SelectI(single, a, _mm_add_epi32(a, _mm_set1_epi32(1))));
  return LerpW(first, SampleLevelsQ(c, lb, u, v, magLinear), Spread(t));
}

RASTER_INLINE Wide ArgQ(uint32_t arg, const Wide& diffuse, const Wide& texel, const Wide& tfactor) {
  switch (arg & 0x0F) {
    case PLAT_TA_TEXTURE: return texel;
    case PLAT_TA_TFACTOR: return tfactor;
    default: return diffuse;
  }
}
RASTER_INLINE __m128i StageOpQ(uint32_t op, __m128i a1, __m128i a2, __m128i diffuse) {
  switch (op) {
    case PLAT_TOP_SELECTARG1: return a1;
    case PLAT_TOP_SELECTARG2: return a2;
    case PLAT_TOP_MODULATE: return Mul255Q(a1, a2);
    case PLAT_TOP_MODULATE2X: {
      __m128i m = _mm_slli_epi16(Mul255Q(a1, a2), 1);
      return _mm_min_epi16(m, _mm_set1_epi16(255));
    }
    default: return diffuse;
  }
}

// DepthStencil on up to four pixels of a span (n of them, at zp and after)
// when the depth test is on and the stencil off, and the z mask leaves the
// top bit clear; the bits of the pixels that go on to be coloured.
template <uint32_t ZBytes>
RASTER_INLINE uint32_t DepthQuad(const Ctx& c, uint8_t* zp, int n, const float* z) {
  const __m128 zero = _mm_setzero_ps();
  __m128 zn = _mm_load_ps(z);
  __m128 inRange = _mm_cmple_ps(zn, _mm_set1_ps(1.0f));  // not beyond the far plane
  zn = SelectF(_mm_cmplt_ps(zn, zero), zero, zn);
  __m128 zf = _mm_add_ps(_mm_mul_ps(_mm_add_ps(_mm_set1_ps(c.minZ), _mm_mul_ps(zn, _mm_set1_ps(c.maxZ - c.minZ))),
                                    _mm_set1_ps(c.zscale)),
                         _mm_set1_ps(0.5f));
  const __m128i zmask = _mm_set1_epi32(static_cast<int32_t>(c.zmask));
  __m128i zi = _mm_and_si128(_mm_cvttps_epi32(zf), _mm_castps_si128(_mm_cmpgt_ps(zf, zero)));
  zi = SelectI(_mm_castps_si128(_mm_cmpge_ps(zf, _mm_set1_ps(c.zscale))), zmask, zi);
  __m128i zold;
  if (n == 4) {
    zold = ZBytes == 2 ? _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(zp)), _mm_setzero_si128())
                       : _mm_loadu_si128(reinterpret_cast<const __m128i*>(zp));
  } else {  // put together in registers: a vector load of separate stores would wait for them
    uint32_t old[4] = {0, 0, 0, 0};
    for (int i = 0; i < n; ++i) {
      if (ZBytes == 2) {
        uint16_t s;
        std::memcpy(&s, zp + i * 2, 2);
        old[i] = s;
      } else {
        std::memcpy(&old[i], zp + i * 4, 4);
      }
    }
    zold = Gather4(&old[0], &old[1], &old[2], &old[3]);
  }
  __m128i stored = _mm_and_si128(zold, zmask);
  const __m128i all = _mm_set1_epi32(-1);
  __m128i pass;
  switch (c.zFunc) {
    case PLAT_CMP_NEVER: pass = _mm_setzero_si128(); break;
    case PLAT_CMP_LESS: pass = _mm_cmplt_epi32(zi, stored); break;
    case PLAT_CMP_EQUAL: pass = _mm_cmpeq_epi32(zi, stored); break;
    case PLAT_CMP_LESSEQUAL: pass = _mm_xor_si128(_mm_cmpgt_epi32(zi, stored), all); break;
    case PLAT_CMP_GREATER: pass = _mm_cmpgt_epi32(zi, stored); break;
    case PLAT_CMP_NOTEQUAL: pass = _mm_xor_si128(_mm_cmpeq_epi32(zi, stored), all); break;
    case PLAT_CMP_GREATEREQUAL: pass = _mm_xor_si128(_mm_cmplt_epi32(zi, stored), all); break;
    default: pass = all;
  }
  const __m128i lanes = _mm_cmpgt_epi32(_mm_set1_epi32(n), _mm_setr_epi32(0, 1, 2, 3));
  pass = _mm_and_si128(_mm_and_si128(pass, _mm_castps_si128(inRange)), lanes);
  uint32_t mask = static_cast<uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(pass)));
  if (c.zWrite && mask) {
    __m128i znew = SelectI(pass, _mm_or_si128(_mm_andnot_si128(zmask, zold), zi), zold);
    if (n == 4) {  // unchanged lanes are written back as they were
      if (ZBytes == 2) {
        // The values fit 16 bits: shift them into the signed range to pack.
        const __m128i bias = _mm_set1_epi32(0x8000);
        __m128i p16 = _mm_packs_epi32(_mm_sub_epi32(znew, bias), _mm_sub_epi32(znew, bias));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(zp), _mm_xor_si128(p16, _mm_set1_epi16(-0x8000)));
      } else {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(zp), znew);
      }
      return mask;
    }
    alignas(16) uint32_t put[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(put), znew);
    for (int i = 0; i < n; ++i) {
      if (!(mask & (1u << i))) continue;
      if (ZBytes == 2) {
        uint16_t s = static_cast<uint16_t>(put[i]);
        std::memcpy(zp + i * 2, &s, 2);
      } else {
        std::memcpy(zp + i * 4, &put[i], 4);
      }
    }
  }
  return mask;
}

// ColourPixel on the pixels of a quad whose bits are set in `mask`, at p
// and after in the target.
template <TargetKind K, bool Tex, bool Persp, bool Gouraud>
RASTER_INLINE void ColourQuad(const Ctx& c, uint8_t* p, uint32_t mask, const Quad& qd, const float* ddx,
                              const float* ddy, float texW, float texH, float affineLod, uint32_t flat, bool fog) {
  __m128 w = Persp ? _mm_div_ps(_mm_set1_ps(1.0f), _mm_load_ps(qd.q)) : _mm_set1_ps(1.0f);
  __m128i diffuse32;
  if (Gouraud) {
    __m128i r = ClampColourQ(_mm_mul_ps(_mm_load_ps(qd.r), w));
    __m128i g = ClampColourQ(_mm_mul_ps(_mm_load_ps(qd.g), w));
    __m128i b = ClampColourQ(_mm_mul_ps(_mm_load_ps(qd.b), w));
    __m128i a = ClampColourQ(_mm_mul_ps(_mm_load_ps(qd.a), w));
    diffuse32 = _mm_or_si128(_mm_or_si128(_mm_slli_epi32(a, 24), _mm_slli_epi32(r, 16)),
                             _mm_or_si128(_mm_slli_epi32(g, 8), b));
  } else {
    diffuse32 = _mm_set1_epi32(static_cast<int32_t>(flat));
  }
  Wide diffuse = Widen(diffuse32);
  Wide texel;
  if (Tex) {
    __m128 u = _mm_mul_ps(_mm_load_ps(qd.u), w), v = _mm_mul_ps(_mm_load_ps(qd.v), w);
    __m128 lod = _mm_set1_ps(affineLod);
    if (c.needLod && Persp) {
      const __m128 tw = _mm_set1_ps(texW), th = _mm_set1_ps(texH), dq = _mm_set1_ps(ddx[1]), eq = _mm_set1_ps(ddy[1]);
      __m128 ux = _mm_mul_ps(_mm_mul_ps(_mm_sub_ps(_mm_set1_ps(ddx[2 + AU]), _mm_mul_ps(u, dq)), w), tw);
      __m128 vx = _mm_mul_ps(_mm_mul_ps(_mm_sub_ps(_mm_set1_ps(ddx[2 + AV]), _mm_mul_ps(v, dq)), w), th);
      __m128 uy = _mm_mul_ps(_mm_mul_ps(_mm_sub_ps(_mm_set1_ps(ddy[2 + AU]), _mm_mul_ps(u, eq)), w), tw);
      __m128 vy = _mm_mul_ps(_mm_mul_ps(_mm_sub_ps(_mm_set1_ps(ddy[2 + AV]), _mm_mul_ps(v, eq)), w), th);
      __m128 sx = _mm_add_ps(_mm_mul_ps(ux, ux), _mm_mul_ps(vx, vx));
      __m128 sy = _mm_add_ps(_mm_mul_ps(uy, uy), _mm_mul_ps(vy, vy));
      // std::max(sx, sy) keeps sx unless sx < sy.
      lod = _mm_add_ps(_mm_mul_ps(_mm_set1_ps(0.5f), Log2Q(_mm_max_ps(sy, sx))), _mm_set1_ps(c.lodBias));
    }
    texel = SampleQ(c, u, v, lod);
  } else {
    texel = Widen(_mm_set1_epi32(-1));
  }
  Wide tfactor = Widen(_mm_set1_epi32(static_cast<int32_t>(c.tfactor)));
  Wide a1 = ArgQ(c.colorArg1, diffuse, texel, tfactor), a2 = ArgQ(c.colorArg2, diffuse, texel, tfactor);
  Wide aa1 = ArgQ(c.alphaArg1, diffuse, texel, tfactor), aa2 = ArgQ(c.alphaArg2, diffuse, texel, tfactor);
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  Wide out;
  out.lo = SelectI(alphaLanes, StageOpQ(c.alphaOp, aa1.lo, aa2.lo, diffuse.lo),
                   StageOpQ(c.colorOp, a1.lo, a2.lo, diffuse.lo));
  out.hi = SelectI(alphaLanes, StageOpQ(c.alphaOp, aa1.hi, aa2.hi, diffuse.hi),
                   StageOpQ(c.colorOp, a1.hi, a2.hi, diffuse.hi));
  if (fog) {
    __m128i fi;
    __m128 fz = _mm_mul_ps(_mm_load_ps(qd.f), w);
    if (c.fogMode == PLAT_FOG_LINEAR) {
      __m128 f = _mm_mul_ps(_mm_sub_ps(_mm_set1_ps(c.fogEnd), fz), _mm_set1_ps(c.fogInvRange));
      fi = WeightQ(_mm_mul_ps(f, _mm_set1_ps(256.0f)));
    } else {
      alignas(16) float z[4];
      _mm_store_ps(z, fz);
      float f[4];
      for (int i = 0; i < 4; ++i) {
        float d = c.fogDensity * z[i];
        f[i] = std::exp(c.fogMode == PLAT_FOG_EXP ? -d : -d * d);
      }
      fi = WeightQ(_mm_mul_ps(_mm_setr_ps(f[0], f[1], f[2], f[3]), _mm_set1_ps(256.0f)));
    }
    Wide t = Spread(fi);
    // The alpha channel keeps its value: weight 256 against no fog.
    t.lo = SelectI(alphaLanes, _mm_set1_epi16(256), t.lo);
    t.hi = SelectI(alphaLanes, _mm_set1_epi16(256), t.hi);
    const __m128i fogColour = _mm_set_epi16(0, static_cast<int16_t>(c.fogR), static_cast<int16_t>(c.fogG),
                                            static_cast<int16_t>(c.fogB), 0, static_cast<int16_t>(c.fogR),
                                            static_cast<int16_t>(c.fogG), static_cast<int16_t>(c.fogB));
    out.lo = Lerp16(fogColour, out.lo, t.lo);
    out.hi = Lerp16(fogColour, out.hi, t.hi);
  }
  constexpr ptrdiff_t bpp = K == kTarget888 ? 4 : 2;
  if (c.blend && c.srcBlend == PLAT_BLEND_SRCALPHA && c.dstBlend == PLAT_BLEND_INVSRCALPHA) {
    // The usual see-through blend, four at a time: each channel
    // min(Mul255(s, a) + Mul255(d, 255 - a), 255).
    __m128i old;
    if (mask == 0xF) {
      old = K == kTarget888 ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(p))
                            : _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                                 _mm_setzero_si128());
    } else {  // only the pixels coloured: the span may end before the quad
      uint32_t o[4] = {0, 0, 0, 0};
      for (int i = 0; i < 4; ++i) {
        if (!(mask & (1u << i))) continue;
        if (K == kTarget888) {
          std::memcpy(&o[i], p + i * bpp, 4);
        } else {
          uint16_t s;
          std::memcpy(&s, p + i * bpp, 2);
          o[i] = s;
        }
      }
      old = Gather4(&o[0], &o[1], &o[2], &o[3]);
    }
    __m128i dst;  // 0x00RRGGBB per pixel, as UnpackTarget gives the channels
    if (K == kTarget888) {
      dst = _mm_and_si128(old, _mm_set1_epi32(0x00FFFFFF));
    } else {
      const __m128i five = _mm_set1_epi32(31);
      __m128i r5 = _mm_and_si128(_mm_srli_epi32(old, K == kTarget565 ? 11 : 10), five);
      __m128i b5 = _mm_and_si128(old, five);
      __m128i g;
      if (K == kTarget565) {
        __m128i g6 = _mm_and_si128(_mm_srli_epi32(old, 5), _mm_set1_epi32(63));
        g = _mm_or_si128(_mm_slli_epi32(g6, 2), _mm_srli_epi32(g6, 4));
      } else {
        __m128i g5 = _mm_and_si128(_mm_srli_epi32(old, 5), five);
        g = _mm_or_si128(_mm_slli_epi32(g5, 3), _mm_srli_epi32(g5, 2));
      }
      __m128i r = _mm_or_si128(_mm_slli_epi32(r5, 3), _mm_srli_epi32(r5, 2));
      __m128i b = _mm_or_si128(_mm_slli_epi32(b5, 3), _mm_srli_epi32(b5, 2));
      dst = _mm_or_si128(_mm_or_si128(_mm_slli_epi32(r, 16), _mm_slli_epi32(g, 8)), b);
    }
    Wide d = Widen(dst);
    // Each pixel's alpha over its four channels.
    const __m128i a255 = _mm_set1_epi16(255);
    __m128i alo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(out.lo, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    __m128i ahi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(out.hi, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    out.lo = _mm_min_epi16(_mm_add_epi16(Mul255Q(out.lo, alo), Mul255Q(d.lo, _mm_sub_epi16(a255, alo))), a255);
    out.hi = _mm_min_epi16(_mm_add_epi16(Mul255Q(out.hi, ahi), Mul255Q(d.hi, _mm_sub_epi16(a255, ahi))), a255);
    // On to the packing and the stores below.
  } else if (c.blend) {
    alignas(16) uint16_t ch[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(ch), out.lo);
    _mm_store_si128(reinterpret_cast<__m128i*>(ch + 8), out.hi);
    for (int i = 0; i < 4; ++i) {
      if (!(mask & (1u << i))) continue;
      uint8_t* q = p + i * bpp;
      uint32_t b = ch[i * 4], g = ch[i * 4 + 1], r = ch[i * 4 + 2], a = ch[i * 4 + 3];
      uint32_t old;
      if (K == kTarget888) {
        std::memcpy(&old, q, 4);
      } else {
        uint16_t s;
        std::memcpy(&s, q, 2);
        old = s;
      }
      uint32_t dr, dg, db;
      UnpackTarget(K, old, &dr, &dg, &db);
      const uint32_t da = 255;
      auto mix = [&](uint32_t s, uint32_t d) {
        uint32_t v2 = Mul255(s, BlendFactor(c.srcBlend, s, a, d, da, true)) +
                      Mul255(d, BlendFactor(c.dstBlend, s, a, d, da, false));
        return v2 > 255 ? 255u : v2;
      };
      uint32_t packed = PackTarget(K, mix(r, dr), mix(g, dg), mix(b, db));
      if (K == kTarget888) {
        std::memcpy(q, &packed, 4);
      } else {
        uint16_t s = static_cast<uint16_t>(packed);
        std::memcpy(q, &s, 2);
      }
    }
    return;
  }
  __m128i x = _mm_packus_epi16(out.lo, out.hi);  // a r g b per pixel
  __m128i packed;
  if (K == kTarget888) {
    packed = _mm_and_si128(x, _mm_set1_epi32(0x00FFFFFF));
  } else if (K == kTarget565) {
    packed = _mm_or_si128(_mm_or_si128(_mm_and_si128(_mm_srli_epi32(x, 8), _mm_set1_epi32(0xF800)),
                                       _mm_and_si128(_mm_srli_epi32(x, 5), _mm_set1_epi32(0x07E0))),
                          _mm_and_si128(_mm_srli_epi32(x, 3), _mm_set1_epi32(0x001F)));
  } else {
    packed = _mm_or_si128(_mm_or_si128(_mm_and_si128(_mm_srli_epi32(x, 9), _mm_set1_epi32(0x7C00)),
                                       _mm_and_si128(_mm_srli_epi32(x, 6), _mm_set1_epi32(0x03E0))),
                          _mm_and_si128(_mm_srli_epi32(x, 3), _mm_set1_epi32(0x001F)));
  }
  if (mask == 0xF) {
    if (K == kTarget888) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(p), packed);
    } else {  // 16-bit values: pack them as signed after a shift
      const __m128i bias = _mm_set1_epi32(0x8000);
      __m128i p16 = _mm_packs_epi32(_mm_sub_epi32(packed, bias), _mm_sub_epi32(packed, bias));
      _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_xor_si128(p16, _mm_set1_epi16(-0x8000)));
    }
    return;
  }
  alignas(16) uint32_t px[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(px), packed);
  for (int i = 0; i < 4; ++i) {
    if (!(mask & (1u << i))) continue;
    if (K == kTarget888) {
      std::memcpy(p + i * bpp, &px[i], 4);
    } else {
      uint16_t s = static_cast<uint16_t>(px[i]);
      std::memcpy(p + i * bpp, &s, 2);
    }
  }
}

#endif  // RASTER_VECTORS

#if RASTER_WIDE
// ---------------------------------------------------------------------------
// Eight pixels at a time (the AVX2 build only)
// ---------------------------------------------------------------------------
// The commonest textured draws (perspective-correct, flat-shaded, both
// filters linear on wrapping power-of-two levels, no blending, linear fog or
// none) colour eight pixels of a span at a time in the AVX2 build: each lane
// does the same float and integer operations as four at a time, so the same
// bytes. The rest of a span (fewer than eight pixels) goes four at a time.

#define RASTER_AVX2 __attribute__((target("avx2,bmi2")))
#if RASTER_SANITISED
#define RASTER_INLINE8 inline RASTER_AVX2
#else
#define RASTER_INLINE8 inline __attribute__((always_inline)) RASTER_AVX2
#endif

// Eight colours with a 16-bit lane per channel: pixels 0, 1, 4, 5 in lo and
// 2, 3, 6, 7 in hi (the 128-bit halves each hold a four-pixel Wide's half).
struct Wide8 {
  __m256i lo, hi;
};

RASTER_INLINE8 Wide8 Widen8(__m256i packed) {
  const __m256i zero = _mm256_setzero_si256();
  return {_mm256_unpacklo_epi8(packed, zero), _mm256_unpackhi_epi8(packed, zero)};
}
// Two four-pixel colours (pixels 0-3 and 4-7) as one of eight.
RASTER_INLINE8 Wide8 Join8(const Wide& first, const Wide& second) {
  return {_mm256_set_m128i(second.lo, first.lo), _mm256_set_m128i(second.hi, first.hi)};
}
RASTER_INLINE8 Wide8 Spread8(__m256i t) {
  __m256i p = _mm256_packs_epi32(t, t);
  p = _mm256_unpacklo_epi16(p, p);
  return {_mm256_unpacklo_epi32(p, p), _mm256_unpackhi_epi32(p, p)};
}
RASTER_INLINE8 __m256i Lerp16x(__m256i a, __m256i b, __m256i t) {
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_slli_epi16(a, 8), _mm256_mullo_epi16(_mm256_sub_epi16(b, a), t)),
                           8);
}
RASTER_INLINE8 Wide8 Lerp8(const Wide8& a, const Wide8& b, const Wide8& t) {
  return {Lerp16x(a.lo, b.lo, t.lo), Lerp16x(a.hi, b.hi, t.hi)};
}
RASTER_INLINE8 __m256i Mul255x(__m256i a, __m256i b) {
  __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(a, b), _mm256_set1_epi16(128));
  return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}
RASTER_INLINE8 __m256i SelectI8(__m256i mask, __m256i yes, __m256i no) {
  return _mm256_or_si256(_mm256_and_si256(mask, yes), _mm256_andnot_si256(mask, no));
}
RASTER_INLINE8 __m256 SelectF8(__m256 mask, __m256 yes, __m256 no) {
  return _mm256_or_ps(_mm256_and_ps(mask, yes), _mm256_andnot_ps(mask, no));
}
RASTER_INLINE8 bool AllSet8(__m256i m) { return _mm256_movemask_epi8(m) == -1; }
// FloorQ, FloorSmallQ, WeightQ and Log2Q on eight floats.
RASTER_INLINE8 __m256i Floor8(__m256 f) {
  f = _mm256_min_ps(f, _mm256_set1_ps(1.0e8f));
  f = _mm256_max_ps(f, _mm256_set1_ps(-1.0e8f));
  __m256i i = _mm256_cvttps_epi32(f);
  return _mm256_add_epi32(i, _mm256_castps_si256(_mm256_cmp_ps(f, _mm256_cvtepi32_ps(i), _CMP_LT_OQ)));
}
RASTER_INLINE8 __m256i FloorSmall8(__m256 f) {
  __m256i i = _mm256_cvttps_epi32(f);
  return _mm256_add_epi32(i, _mm256_castps_si256(_mm256_cmp_ps(f, _mm256_cvtepi32_ps(i), _CMP_LT_OQ)));
}
RASTER_INLINE8 __m256i Weight8(__m256 t) {
  __m256i pos = _mm256_castps_si256(_mm256_cmp_ps(t, _mm256_setzero_ps(), _CMP_GT_OQ));
  __m256i top = _mm256_castps_si256(_mm256_cmp_ps(t, _mm256_set1_ps(256.0f), _CMP_GE_OQ));
  __m256i i = _mm256_and_si256(_mm256_cvttps_epi32(t), pos);
  return SelectI8(top, _mm256_set1_epi32(256), i);
}
RASTER_INLINE8 __m256 Log2x(__m256 x) {
  __m256 pos = _mm256_cmp_ps(x, _mm256_setzero_ps(), _CMP_GT_OQ);
  __m256i bits = _mm256_castps_si256(x);
  __m256i e = _mm256_sub_epi32(_mm256_and_si256(_mm256_srli_epi32(bits, 23), _mm256_set1_epi32(0xFF)),
                               _mm256_set1_epi32(127));
  __m256 m = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_and_si256(bits, _mm256_set1_epi32(0x7FFFFF))),
                           _mm256_set1_ps(1.0f / 8388608.0f));
  return SelectF8(pos, _mm256_add_ps(_mm256_cvtepi32_ps(e), m), _mm256_set1_ps(-64.0f));
}

// The texels at base + index[k] and their right-hand neighbours for eight
// lanes, sorted into left and right.
// The index may reach another level's texels, counted from base.
RASTER_INLINE8 void NeighbourPairs8(const uint32_t* base, __m256i index, __m256i* left, __m256i* right) {
  alignas(32) int32_t i[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(i), index);
  const uintptr_t from = reinterpret_cast<uintptr_t>(base);
  auto at = [&](int k) {
    return reinterpret_cast<const __m128i*>(from + static_cast<uintptr_t>(static_cast<intptr_t>(i[k]) * 4));
  };
  auto pair = [&](int a, int b) { return _mm_unpacklo_epi64(_mm_loadl_epi64(at(a)), _mm_loadl_epi64(at(b))); };
  __m256 pa = _mm256_castsi256_ps(_mm256_set_m128i(pair(4, 5), pair(0, 1)));
  __m256 pb = _mm256_castsi256_ps(_mm256_set_m128i(pair(6, 7), pair(2, 3)));
  *left = _mm256_castps_si256(_mm256_shuffle_ps(pa, pb, _MM_SHUFFLE(2, 0, 2, 0)));
  *right = _mm256_castps_si256(_mm256_shuffle_ps(pa, pb, _MM_SHUFFLE(3, 1, 3, 1)));
}

// SampleLevelsQ, linear, on eight lanes with their levels in `level`.
// Lanes on up to two levels go eight at a time, each lane with its level's
// sizes, the second level's texels counted from the first's.
RASTER_INLINE8 Wide8 SampleLevels8(const Ctx& c, __m256i level, __m256 u, __m256 v) {
  alignas(32) int32_t la[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(la), level);
  const __m256i onFirst = _mm256_cmpeq_epi32(level, _mm256_set1_epi32(la[0]));
  const uint32_t others = ~static_cast<uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(onFirst))) & 0xFF;
  const LevelView& l = c.levels[la[0]];
  const LevelView& m = c.levels[others ? la[__builtin_ctz(others)] : la[0]];
  const __m256i onSecond = _mm256_cmpeq_epi32(level, _mm256_set1_epi32(others ? la[__builtin_ctz(others)] : la[0]));
  // How far the second level's texels lie from the first's, in texels.
  const intptr_t apart = (reinterpret_cast<intptr_t>(m.texels) - reinterpret_cast<intptr_t>(l.texels)) / 4;
  if (AllSet8(_mm256_or_si256(onFirst, onSecond)) && apart > -0x20000000 && apart < 0x20000000) {
    const __m256i second = others ? _mm256_andnot_si256(onFirst, onSecond) : _mm256_setzero_si256();
    const __m256 secondF = _mm256_castsi256_ps(second);
    const __m256 fw = _mm256_blendv_ps(_mm256_set1_ps(l.fw), _mm256_set1_ps(m.fw), secondF);
    const __m256 fh = _mm256_blendv_ps(_mm256_set1_ps(l.fh), _mm256_set1_ps(m.fh), secondF);
    const __m256i wm = _mm256_blendv_epi8(_mm256_set1_epi32(l.wmask), _mm256_set1_epi32(m.wmask), second);
    const __m256i hm = _mm256_blendv_epi8(_mm256_set1_epi32(l.hmask), _mm256_set1_epi32(m.hmask), second);
    const __m256i shift = _mm256_blendv_epi8(_mm256_set1_epi32(l.wshift), _mm256_set1_epi32(m.wshift), second);
    const __m256i offset = _mm256_and_si256(second, _mm256_set1_epi32(static_cast<int32_t>(apart)));
    const __m256 half = _mm256_set1_ps(0.5f), k256 = _mm256_set1_ps(256.0f);
    __m256 fu = _mm256_sub_ps(_mm256_mul_ps(u, fw), half), fv = _mm256_sub_ps(_mm256_mul_ps(v, fh), half);
    const __m256 magnitude = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF)), small = _mm256_set1_ps(4194304.0f);
    __m256i iu, iv, tu, tv;
    if (_mm256_movemask_ps(_mm256_and_ps(_mm256_cmp_ps(_mm256_and_ps(fu, magnitude), small, _CMP_LT_OQ),
                                         _mm256_cmp_ps(_mm256_and_ps(fv, magnitude), small, _CMP_LT_OQ))) == 0xFF) {
      iu = FloorSmall8(fu);
      iv = FloorSmall8(fv);
      tu = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(fu, _mm256_cvtepi32_ps(iu)), k256));
      tv = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(fv, _mm256_cvtepi32_ps(iv)), k256));
    } else {
      iu = Floor8(fu);
      iv = Floor8(fv);
      tu = Weight8(_mm256_mul_ps(_mm256_sub_ps(fu, _mm256_cvtepi32_ps(iu)), k256));
      tv = Weight8(_mm256_mul_ps(_mm256_sub_ps(fv, _mm256_cvtepi32_ps(iv)), k256));
    }
    const __m256i one = _mm256_set1_epi32(1);
    const __m256i u0q = _mm256_and_si256(iu, wm), u1q = _mm256_and_si256(_mm256_add_epi32(iu, one), wm);
    const __m256i v0q = _mm256_and_si256(iv, hm), v1q = _mm256_and_si256(_mm256_add_epi32(iv, one), hm);
    const __m256i row0 = _mm256_add_epi32(_mm256_sllv_epi32(v0q, shift), offset);
    const __m256i row1 = _mm256_add_epi32(_mm256_sllv_epi32(v1q, shift), offset);
    __m256i t00, t01, t10, t11;
    if (AllSet8(_mm256_cmpeq_epi32(u1q, _mm256_add_epi32(u0q, one)))) {
      // No lane wraps across the row's end: each row's two texels are
      // neighbours, one 64-bit load a lane.
      NeighbourPairs8(l.texels, _mm256_add_epi32(row0, u0q), &t00, &t01);
      NeighbourPairs8(l.texels, _mm256_add_epi32(row1, u0q), &t10, &t11);
    } else {
      const int* t = reinterpret_cast<const int*>(l.texels);
      t00 = _mm256_i32gather_epi32(t, _mm256_add_epi32(row0, u0q), 4);
      t01 = _mm256_i32gather_epi32(t, _mm256_add_epi32(row0, u1q), 4);
      t10 = _mm256_i32gather_epi32(t, _mm256_add_epi32(row1, u0q), 4);
      t11 = _mm256_i32gather_epi32(t, _mm256_add_epi32(row1, u1q), 4);
    }
    Wide8 wu = Spread8(tu), wv = Spread8(tv);
    Wide8 top = Lerp8(Widen8(t00), Widen8(t01), wu);
    Wide8 bottom = Lerp8(Widen8(t10), Widen8(t11), wu);
    return Lerp8(top, bottom, wv);
  }
  // Lanes on more levels, or far apart: four at a time.
  return Join8(SampleLevelsQ(c, la, _mm256_castps256_ps128(u), _mm256_castps256_ps128(v), true),
               SampleLevelsQ(c, la + 4, _mm256_extractf128_ps(u, 1), _mm256_extractf128_ps(v, 1), true));
}

// SampleQ on eight lanes, both filters linear on wrapping power-of-two levels.
RASTER_INLINE8 Wide8 Sample8(const Ctx& c, __m256 u, __m256 v, __m256 lod) {
  const __m256i base = _mm256_set1_epi32(static_cast<int32_t>(c.baseLevel));
  const __m256i last = _mm256_set1_epi32(static_cast<int32_t>(c.lastLevel));
  if (c.mipFilter == PLAT_TFP_NONE || c.lastLevel == c.baseLevel) return SampleLevels8(c, base, u, v);
  __m256i minify = _mm256_castps_si256(_mm256_cmp_ps(lod, _mm256_setzero_ps(), _CMP_GT_OQ));
  if (c.mipFilter == PLAT_TFP_POINT) {
    __m256i l = _mm256_add_epi32(
        _mm256_cvttps_epi32(_mm256_min_ps(_mm256_add_ps(lod, _mm256_set1_ps(0.5f)), _mm256_set1_ps(30.0f))), base);
    l = SelectI8(_mm256_cmpgt_epi32(l, last), last, l);
    return SampleLevels8(c, SelectI8(minify, l, base), u, v);
  }
  __m256 lc = _mm256_min_ps(lod, _mm256_set1_ps(30.0f));
  __m256i l0 = _mm256_cvttps_epi32(lc);
  __m256i t = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(lc, _mm256_cvtepi32_ps(l0)), _mm256_set1_ps(256.0f)));
  l0 = _mm256_add_epi32(l0, base);
  const __m256i below = _mm256_cmpgt_epi32(last, l0), all = _mm256_set1_epi32(-1);
  __m256i single = _mm256_or_si256(_mm256_xor_si256(minify, all), _mm256_xor_si256(below, all));
  __m256i a = SelectI8(minify, SelectI8(below, l0, last), base);
  t = _mm256_andnot_si256(single, t);
  Wide8 first = SampleLevels8(c, a, u, v);
  if (AllSet8(_mm256_cmpeq_epi32(t, _mm256_setzero_si256()))) return first;
  __m256i b = SelectI8(single, a, _mm256_add_epi32(a, _mm256_set1_epi32(1)));
  return Lerp8(first, SampleLevels8(c, b, u, v), Spread8(t));
}

// ArgQ on one half of eight colours (a vector, not a pair of them: a choice
// between pairs would be copied through memory).
RASTER_INLINE8 __m256i Arg8(uint32_t arg, __m256i diffuse, __m256i texel, __m256i tfactor) {
  switch (arg & 0x0F) {
    case PLAT_TA_TEXTURE: return texel;
    case PLAT_TA_TFACTOR: return tfactor;
    default: return diffuse;
  }
}
RASTER_INLINE8 __m256i StageOp8(uint32_t op, __m256i a1, __m256i a2, __m256i diffuse) {
  switch (op) {
    case PLAT_TOP_SELECTARG1: return a1;
    case PLAT_TOP_SELECTARG2: return a2;
    case PLAT_TOP_MODULATE: return Mul255x(a1, a2);
    case PLAT_TOP_MODULATE2X: return _mm256_min_epi16(_mm256_slli_epi16(Mul255x(a1, a2), 1), _mm256_set1_epi16(255));
    default: return diffuse;
  }
}

// The colour and alpha stages of eight pixels' 16-bit lanes: the alpha lanes
// take the alpha stage, the others the colour stage. A function rather than a
// lambda, so that it is built for AVX2 as its callers are.
RASTER_INLINE8 __m256i StageLanes8(const Ctx& c, __m256i alphaLanes, __m256i d, __m256i t, __m256i f) {
  return SelectI8(alphaLanes, StageOp8(c.alphaOp, Arg8(c.alphaArg1, d, t, f), Arg8(c.alphaArg2, d, t, f), d),
                  StageOp8(c.colorOp, Arg8(c.colorArg1, d, t, f), Arg8(c.colorArg2, d, t, f), d));
}

// DepthQuad on the first n (1..8) of eight pixels of a span; `lanes` has
// those lanes set.
template <uint32_t ZBytes>
RASTER_INLINE8 uint32_t DepthOct(const Ctx& c, uint8_t* zp, __m256 zn, int n, __m256i lanes) {
  const __m256 zero = _mm256_setzero_ps();
  __m256 inRange = _mm256_cmp_ps(zn, _mm256_set1_ps(1.0f), _CMP_LE_OQ);
  zn = SelectF8(_mm256_cmp_ps(zn, zero, _CMP_LT_OQ), zero, zn);
  __m256 zf = _mm256_add_ps(
      _mm256_mul_ps(_mm256_add_ps(_mm256_set1_ps(c.minZ), _mm256_mul_ps(zn, _mm256_set1_ps(c.maxZ - c.minZ))),
                    _mm256_set1_ps(c.zscale)),
      _mm256_set1_ps(0.5f));
  const __m256i zmask = _mm256_set1_epi32(static_cast<int32_t>(c.zmask));
  __m256i zi = _mm256_and_si256(_mm256_cvttps_epi32(zf), _mm256_castps_si256(_mm256_cmp_ps(zf, zero, _CMP_GT_OQ)));
  zi = SelectI8(_mm256_castps_si256(_mm256_cmp_ps(zf, _mm256_set1_ps(c.zscale), _CMP_GE_OQ)), zmask, zi);
  __m256i zold;
  if (ZBytes == 4) {
    zold = n == 8 ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(zp))
                  : _mm256_maskload_epi32(reinterpret_cast<const int*>(zp), lanes);
  } else if (n == 8) {
    zold = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(zp)));
  } else {
    alignas(16) uint16_t old[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    std::memcpy(old, zp, static_cast<size_t>(n) * 2);
    zold = _mm256_cvtepu16_epi32(_mm_load_si128(reinterpret_cast<const __m128i*>(old)));
  }
  const __m256i stored = _mm256_and_si256(zold, zmask), all = _mm256_set1_epi32(-1);
  __m256i pass;
  switch (c.zFunc) {
    case PLAT_CMP_NEVER: pass = _mm256_setzero_si256(); break;
    case PLAT_CMP_LESS: pass = _mm256_cmpgt_epi32(stored, zi); break;
    case PLAT_CMP_EQUAL: pass = _mm256_cmpeq_epi32(zi, stored); break;
    case PLAT_CMP_LESSEQUAL: pass = _mm256_xor_si256(_mm256_cmpgt_epi32(zi, stored), all); break;
    case PLAT_CMP_GREATER: pass = _mm256_cmpgt_epi32(zi, stored); break;
    case PLAT_CMP_NOTEQUAL: pass = _mm256_xor_si256(_mm256_cmpeq_epi32(zi, stored), all); break;
    case PLAT_CMP_GREATEREQUAL: pass = _mm256_xor_si256(_mm256_cmpgt_epi32(stored, zi), all); break;
    default: pass = all;
  }
  pass = _mm256_and_si256(_mm256_and_si256(pass, _mm256_castps_si256(inRange)), lanes);
  const uint32_t mask = static_cast<uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(pass)));
  if (c.zWrite && mask) {  // the span's lanes that fail go back as they were
    __m256i znew = SelectI8(pass, _mm256_or_si256(_mm256_andnot_si256(zmask, zold), zi), zold);
    if (ZBytes == 2) {  // the values fit 16 bits
      const __m128i z16 = _mm_packus_epi32(_mm256_castsi256_si128(znew), _mm256_extracti128_si256(znew, 1));
      if (n == 8) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(zp), z16);
      } else {
        alignas(16) uint16_t put[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(put), z16);
        std::memcpy(zp, put, static_cast<size_t>(n) * 2);
      }
    } else if (n == 8) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(zp), znew);
    } else {
      _mm256_maskstore_epi32(reinterpret_cast<int*>(zp), lanes, znew);
    }
  }
  return mask;
}

// ColourQuad on eight pixels (those whose bits are set in `mask`), flat,
// textured and perspective-correct; z, q, u, v, f are the stepped planes.
template <TargetKind K>
RASTER_INLINE8 void ColourOct(const Ctx& c, uint8_t* p, uint32_t mask, __m256 q, __m256 u, __m256 v, __m256 f,
                              const float* ddx, const float* ddy, float texW, float texH, float affineLod,
                              uint32_t flat, bool fog) {
  const __m256 w = _mm256_div_ps(_mm256_set1_ps(1.0f), q);
  const Wide8 diffuse = Widen8(_mm256_set1_epi32(static_cast<int32_t>(flat)));
  u = _mm256_mul_ps(u, w);
  v = _mm256_mul_ps(v, w);
  __m256 lod = _mm256_set1_ps(affineLod);
  if (c.needLod) {
    const __m256 tw = _mm256_set1_ps(texW), th = _mm256_set1_ps(texH), dq = _mm256_set1_ps(ddx[1]),
                 eq = _mm256_set1_ps(ddy[1]);
    __m256 ux = _mm256_mul_ps(_mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(ddx[2 + AU]), _mm256_mul_ps(u, dq)), w), tw);
    __m256 vx = _mm256_mul_ps(_mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(ddx[2 + AV]), _mm256_mul_ps(v, dq)), w), th);
    __m256 uy = _mm256_mul_ps(_mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(ddy[2 + AU]), _mm256_mul_ps(u, eq)), w), tw);
    __m256 vy = _mm256_mul_ps(_mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(ddy[2 + AV]), _mm256_mul_ps(v, eq)), w), th);
    __m256 sx = _mm256_add_ps(_mm256_mul_ps(ux, ux), _mm256_mul_ps(vx, vx));
    __m256 sy = _mm256_add_ps(_mm256_mul_ps(uy, uy), _mm256_mul_ps(vy, vy));
    lod = _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(0.5f), Log2x(_mm256_max_ps(sy, sx))), _mm256_set1_ps(c.lodBias));
  }
  const Wide8 texel = Sample8(c, u, v, lod);
  const Wide8 tfactor = Widen8(_mm256_set1_epi32(static_cast<int32_t>(c.tfactor)));
  const __m256i alphaLanes = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
  Wide8 out;
  out.lo = StageLanes8(c, alphaLanes, diffuse.lo, texel.lo, tfactor.lo);
  out.hi = StageLanes8(c, alphaLanes, diffuse.hi, texel.hi, tfactor.hi);
  if (fog) {  // linear
    const __m256 fz = _mm256_mul_ps(f, w);
    const __m256 ff = _mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(c.fogEnd), fz), _mm256_set1_ps(c.fogInvRange));
    Wide8 t = Spread8(Weight8(_mm256_mul_ps(ff, _mm256_set1_ps(256.0f))));
    t.lo = SelectI8(alphaLanes, _mm256_set1_epi16(256), t.lo);
    t.hi = SelectI8(alphaLanes, _mm256_set1_epi16(256), t.hi);
    const __m256i fogColour = _mm256_set_epi16(
        0, static_cast<int16_t>(c.fogR), static_cast<int16_t>(c.fogG), static_cast<int16_t>(c.fogB), 0,
        static_cast<int16_t>(c.fogR), static_cast<int16_t>(c.fogG), static_cast<int16_t>(c.fogB), 0,
        static_cast<int16_t>(c.fogR), static_cast<int16_t>(c.fogG), static_cast<int16_t>(c.fogB), 0,
        static_cast<int16_t>(c.fogR), static_cast<int16_t>(c.fogG), static_cast<int16_t>(c.fogB));
    out.lo = Lerp16x(fogColour, out.lo, t.lo);
    out.hi = Lerp16x(fogColour, out.hi, t.hi);
  }
  const __m256i x = _mm256_packus_epi16(out.lo, out.hi);  // a r g b per pixel, in order
  if (K == kTarget888) {
    const __m256i packed = _mm256_and_si256(x, _mm256_set1_epi32(0x00FFFFFF));
    if (mask == 0xFF) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), packed);
      return;
    }
    alignas(32) uint32_t px[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(px), packed);
    for (int i = 0; i < 8; ++i)
      if (mask & (1u << i)) std::memcpy(p + i * 4, &px[i], 4);
    return;
  }
  __m256i packed;
  if (K == kTarget565) {
    packed = _mm256_or_si256(
        _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi32(x, 8), _mm256_set1_epi32(0xF800)),
                        _mm256_and_si256(_mm256_srli_epi32(x, 5), _mm256_set1_epi32(0x07E0))),
        _mm256_and_si256(_mm256_srli_epi32(x, 3), _mm256_set1_epi32(0x001F)));
  } else {
    packed = _mm256_or_si256(
        _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi32(x, 9), _mm256_set1_epi32(0x7C00)),
                        _mm256_and_si256(_mm256_srli_epi32(x, 6), _mm256_set1_epi32(0x03E0))),
        _mm256_and_si256(_mm256_srli_epi32(x, 3), _mm256_set1_epi32(0x001F)));
  }
  const __m128i p16 = _mm_packus_epi32(_mm256_castsi256_si128(packed), _mm256_extracti128_si256(packed, 1));
  if (mask == 0xFF) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), p16);
    return;
  }
  alignas(16) uint16_t px[8];
  _mm_store_si128(reinterpret_cast<__m128i*>(px), p16);
  for (int i = 0; i < 8; ++i)
    if (mask & (1u << i)) std::memcpy(p + i * 2, &px[i], 2);
}

// Whether a draw's states suit the eight-pixel loop (with a flat,
// perspective-correct, textured triangle).
RASTER_INLINE bool OctetStates(const Ctx& c, bool noDepth, bool depthQuad) {
  return c.vectors && c.fastWrap && c.magFilter == PLAT_TFG_LINEAR && c.minFilter == PLAT_TFN_LINEAR && !c.blend &&
         (c.fogMode == PLAT_FOG_NONE || c.fogMode == PLAT_FOG_LINEAR) && (noDepth || depthQuad);
}

// The span from x to xr, eight pixels at a time: the planes (z, q, u, v in
// stepA; f, r, g, b in stepB) step one pixel at a time as four at a time does
// them. Past the span's end the last pixel's planes
// stand in for the lanes left over: the same level of detail, nothing drawn.
template <TargetKind K>
RASTER_AVX2 void SpanOctets(const Ctx& c, uint8_t* prow, uint8_t* zrow, int64_t x, int64_t xr, __m128 stepA,
                            __m128 stepB, const float* ddx, const float* ddy, float texW, float texH, float affineLod,
                            uint32_t flat, bool fog, bool noDepth) {
  constexpr ptrdiff_t bpp = K == kTarget888 ? 4 : 2;
  const __m256 d = _mm256_setr_ps(ddx[0], ddx[1], ddx[2 + AU], ddx[2 + AV], ddx[2 + AF], ddx[2 + AR], ddx[2 + AG],
                                  ddx[2 + AB]);
  __m256 step = _mm256_set_m128(stepB, stepA);
  const __m256i iota = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  for (; x <= xr; x += 8) {
    const int n = static_cast<int>(std::min<int64_t>(8, xr - x + 1));
    __m256 s[8];
    for (int i = 0; i < 8; ++i) {
      s[i] = step;
      step = _mm256_add_ps(step, d);
    }
    // Each half's 4 x 4 transposed: the low halves give z, q, u, v rows, the
    // high ones f, r, g, b.
    __m256 t0 = _mm256_unpacklo_ps(s[0], s[1]), t1 = _mm256_unpackhi_ps(s[0], s[1]);
    __m256 t2 = _mm256_unpacklo_ps(s[2], s[3]), t3 = _mm256_unpackhi_ps(s[2], s[3]);
    __m256 zf0 = _mm256_shuffle_ps(t0, t2, _MM_SHUFFLE(1, 0, 1, 0)), q0 = _mm256_shuffle_ps(t0, t2, _MM_SHUFFLE(3, 2, 3, 2));
    __m256 u0 = _mm256_shuffle_ps(t1, t3, _MM_SHUFFLE(1, 0, 1, 0)), v0 = _mm256_shuffle_ps(t1, t3, _MM_SHUFFLE(3, 2, 3, 2));
    t0 = _mm256_unpacklo_ps(s[4], s[5]);
    t1 = _mm256_unpackhi_ps(s[4], s[5]);
    t2 = _mm256_unpacklo_ps(s[6], s[7]);
    t3 = _mm256_unpackhi_ps(s[6], s[7]);
    __m256 zf1 = _mm256_shuffle_ps(t0, t2, _MM_SHUFFLE(1, 0, 1, 0)), q1 = _mm256_shuffle_ps(t0, t2, _MM_SHUFFLE(3, 2, 3, 2));
    __m256 u1 = _mm256_shuffle_ps(t1, t3, _MM_SHUFFLE(1, 0, 1, 0)), v1 = _mm256_shuffle_ps(t1, t3, _MM_SHUFFLE(3, 2, 3, 2));
    __m256 z = _mm256_permute2f128_ps(zf0, zf1, 0x20), f = _mm256_permute2f128_ps(zf0, zf1, 0x31);
    __m256 q = _mm256_permute2f128_ps(q0, q1, 0x20);
    __m256 u = _mm256_permute2f128_ps(u0, u1, 0x20), v = _mm256_permute2f128_ps(v0, v1, 0x20);
    const __m256i lanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(n), iota);
    if (n < 8) {
      const __m256i from = _mm256_min_epi32(iota, _mm256_set1_epi32(n - 1));
      z = _mm256_permutevar8x32_ps(z, from);
      q = _mm256_permutevar8x32_ps(q, from);
      u = _mm256_permutevar8x32_ps(u, from);
      v = _mm256_permutevar8x32_ps(v, from);
      f = _mm256_permutevar8x32_ps(f, from);
    }
    uint32_t mask;
    if (noDepth) {
      mask = static_cast<uint32_t>(_mm256_movemask_ps(
          _mm256_and_ps(_mm256_cmp_ps(z, _mm256_set1_ps(1.0f), _CMP_LE_OQ), _mm256_castsi256_ps(lanes))));
    } else {
      uint8_t* zp = zrow + static_cast<ptrdiff_t>(x) * c.zbytes;
      mask = c.zbytes == 2 ? DepthOct<2>(c, zp, z, n, lanes) : DepthOct<4>(c, zp, z, n, lanes);
    }
    if (mask)
      ColourOct<K>(c, prow + static_cast<ptrdiff_t>(x) * bpp, mask, q, u, v, f, ddx, ddy, texW, texH, affineLod, flat,
                   fog);
  }
}

#endif  // RASTER_WIDE

// ---------------------------------------------------------------------------
// Triangles
// ---------------------------------------------------------------------------

RASTER_INLINE int64_t FloorDiv(int64_t n, int64_t d) {  // d > 0
  int64_t q = n / d;
  return (n % d != 0 && n < 0) ? q - 1 : q;
}
RASTER_INLINE int64_t CeilDiv(int64_t n, int64_t d) { return -FloorDiv(-n, d); }

// One triangle, its pixel loop made for the target kind, texturing,
// perspective and shading of the draw; the depth and stencil stage runs
// first, so hidden pixels cost no colour work.
template <TargetKind K, bool Tex, bool Persp, bool Gouraud, bool Octets = false>
RASTER_INLINE void DrawTriangleBody(Ctx& c, const ScreenVertex* v0, const ScreenVertex* v1, const ScreenVertex* v2,
                                    const float* flatColour) {
  int64_t area = static_cast<int64_t>(v1->X - v0->X) * (v2->Y - v0->Y) -
                 static_cast<int64_t>(v2->X - v0->X) * (v1->Y - v0->Y);
  if (area == 0) return;
  // y runs down: a positive area is clockwise on screen.
  if (c.cull == PLAT_CULL_CCW && area < 0) return;
  if (c.cull == PLAT_CULL_CW && area > 0) return;
  if (area < 0) {
    std::swap(v1, v2);
    area = -area;
  }
  ++c.triangles;
  const ScreenVertex* v[3] = {v0, v1, v2};
  int64_t A[3], B[3], C[3], bias[3];
  for (int i = 0; i < 3; ++i) {
    const ScreenVertex* p = v[i];
    const ScreenVertex* q = v[(i + 1) % 3];
    int64_t dx = q->X - p->X, dy = q->Y - p->Y;
    A[i] = -dy;
    B[i] = dx;
    C[i] = -dx * p->Y + dy * p->X;
    bool topLeft = dy < 0 || (dy == 0 && dx > 0);
    bias[i] = topLeft ? 0 : 1;
  }
  int32_t minY = std::min({v0->Y, v1->Y, v2->Y}), maxY = std::max({v0->Y, v1->Y, v2->Y});
  int32_t minX = std::min({v0->X, v1->X, v2->X}), maxX = std::max({v0->X, v1->X, v2->X});
  int64_t y0 = std::max<int64_t>(CeilDiv(minY, kSub), c.sy0);
  int64_t y1 = std::min<int64_t>(FloorDiv(maxY, kSub), c.sy1 - 1);
  int64_t bx0 = std::max<int64_t>(CeilDiv(minX, kSub), c.sx0);
  int64_t bx1 = std::min<int64_t>(FloorDiv(maxX, kSub), c.sx1 - 1);
  if (y0 > y1 || bx0 > bx1) return;

  // Attribute planes over the snapped positions.
  float x10 = v1->x - v0->x, y10 = v1->y - v0->y, x20 = v2->x - v0->x, y20 = v2->y - v0->y;
  float det = x10 * y20 - x20 * y10;
  float inv = 1.0f / det;
  if (!std::isfinite(inv)) return;
  constexpr int kPlanes = 2 + ACOUNT;  // z, q, attributes
  float base[kPlanes], ddx[kPlanes], ddy[kPlanes];
  auto plane = [&](int k, float a0, float a1, float a2) {
    float d1 = a1 - a0, d2 = a2 - a0;
    base[k] = a0;
    ddx[k] = (d1 * y20 - d2 * y10) * inv;
    ddy[k] = (d2 * x10 - d1 * x20) * inv;
  };
  plane(0, v0->z, v1->z, v2->z);
  plane(1, v0->q, v1->q, v2->q);
  for (int k = 0; k < ACOUNT; ++k) plane(2 + k, v0->a[k], v1->a[k], v2->a[k]);
  constexpr bool persp = Persp;
  constexpr bool gouraud = Gouraud;
  uint32_t flat = gouraud ? 0 : PackDiffuse(flatColour[0], flatColour[1], flatColour[2], flatColour[3]);
  constexpr bool texturing = Tex;
  const bool fog = c.fogMode != PLAT_FOG_NONE;
  constexpr ptrdiff_t bpp = K == kTarget888 ? 4 : 2;
  float texW = 0, texH = 0;
  if (texturing) {
    const TexLevel& l = (*c.tex)[std::min<size_t>(c.maxLevel, c.tex->size() - 1)];
    texW = static_cast<float>(l.w);
    texH = static_cast<float>(l.h);
  }
  // Without perspective the texture's rate of change is the same everywhere.
  float affineLod = 0;
  if (texturing && c.needLod && !persp) {
    float ux = ddx[2 + AU] * texW, vx = ddx[2 + AV] * texH, uy = ddy[2 + AU] * texW, vy = ddy[2 + AV] * texH;
    affineLod = 0.5f * Log2Approx(std::max(ux * ux + vx * vx, uy * uy + vy * vy)) + c.lodBias;
  }

  // A private copy of the states for the pixel loop: the pixel stores cannot
  // touch it, so the compiler keeps the states in registers.
  const Ctx pc = c;
#if RASTER_VECTORS
  const bool depthQuad = pc.zpixels && pc.zTest && !pc.stencil && pc.zmask < 0x80000000u;
  // Neither depth test nor stencil: a pixel goes on unless beyond the far plane.
  const bool noDepth = !pc.zpixels || (!pc.zTest && !pc.stencil);
#endif
#if RASTER_WIDE
  const bool octets = Octets && Tex && Persp && !Gouraud && OctetStates(pc, noDepth, depthQuad);
#endif
  float vals[kPlanes];
  for (int64_t y = y0; y <= y1; ++y) {
    int64_t py = y * kSub;
    int64_t xl = bx0, xr = bx1;
    for (int i = 0; i < 3 && xl <= xr; ++i) {
      int64_t k = B[i] * py + C[i] - bias[i];
      int64_t a = A[i];
      if (a > 0) {
        xl = std::max(xl, CeilDiv(-k, a * kSub));
      } else if (a < 0) {
        xr = std::min(xr, FloorDiv(k, -a * kSub));
      } else if (k < 0) {
        xr = xl - 1;
      }
    }
    if (xl > xr) continue;
    float fx = static_cast<float>(xl) - v0->x, fy = static_cast<float>(y) - v0->y;
    for (int k = 0; k < kPlanes; ++k) vals[k] = base[k] + ddx[k] * fx + ddy[k] * fy;
    uint8_t* prow = pc.pixels + static_cast<ptrdiff_t>(y) * pc.pitch;
    uint8_t* zrow = pc.zpixels ? pc.zpixels + static_cast<ptrdiff_t>(y) * pc.zpitch : nullptr;
#if RASTER_VECTORS
    if (pc.vectors) {
      // Four pixels at a time: their attributes stepped along the span as
      // one at a time does, their depth and stencil, then the colour of those
      // that pass.
      // The planes step in two groups of four lanes, each lane the same
      // float addition as one at a time; unused planes step harmlessly.
      __m128 stepA = _mm_setr_ps(vals[0], vals[1], vals[2 + AU], vals[2 + AV]);
      const __m128 dA = _mm_setr_ps(ddx[0], ddx[1], ddx[2 + AU], ddx[2 + AV]);
      __m128 stepB = _mm_setr_ps(vals[2 + AF], vals[2 + AR], vals[2 + AG], vals[2 + AB]);
      const __m128 dB = _mm_setr_ps(ddx[2 + AF], ddx[2 + AR], ddx[2 + AG], ddx[2 + AB]);
      float alpha = vals[2 + AA];
      const float dAlpha = ddx[2 + AA];
#if RASTER_WIDE
      if constexpr (Octets && Tex && Persp && !Gouraud) {
        if (octets) {
          SpanOctets<K>(pc, prow, zrow, xl, xr, stepA, stepB, ddx, ddy, texW, texH, affineLod, flat, fog, noDepth);
          continue;
        }
      }
#endif
      for (int64_t x = xl; x <= xr; x += 4) {
        const int n = static_cast<int>(std::min<int64_t>(4, xr - x + 1));
        Quad qd;
        // Lanes past the span keep harmless values.
        __m128 a0 = _mm_setr_ps(0, 1, 0, 0), a1 = a0, a2 = a0, a3 = a0;
        __m128 b0 = _mm_setzero_ps(), b1 = b0, b2 = b0, b3 = b0;
        float al[4] = {0, 0, 0, 0};  // alpha, stepped one lane at a time
        a0 = stepA;
        stepA = _mm_add_ps(stepA, dA);
        if (gouraud || fog) {
          b0 = stepB;
          stepB = _mm_add_ps(stepB, dB);
        }
        if (gouraud) {
          al[0] = alpha;
          alpha += dAlpha;
        }
        if (n > 1) {
          a1 = stepA;
          stepA = _mm_add_ps(stepA, dA);
          if (gouraud || fog) {
            b1 = stepB;
            stepB = _mm_add_ps(stepB, dB);
          }
          if (gouraud) {
            al[1] = alpha;
            alpha += dAlpha;
          }
        }
        if (n > 2) {
          a2 = stepA;
          stepA = _mm_add_ps(stepA, dA);
          if (gouraud || fog) {
            b2 = stepB;
            stepB = _mm_add_ps(stepB, dB);
          }
          if (gouraud) {
            al[2] = alpha;
            alpha += dAlpha;
          }
        }
        if (n > 3) {
          a3 = stepA;
          stepA = _mm_add_ps(stepA, dA);
          if (gouraud || fog) {
            b3 = stepB;
            stepB = _mm_add_ps(stepB, dB);
          }
          if (gouraud) {
            al[3] = alpha;
            alpha += dAlpha;
          }
        }
        _mm_store_ps(qd.a, _mm_setr_ps(al[0], al[1], al[2], al[3]));
        _MM_TRANSPOSE4_PS(a0, a1, a2, a3);
        _mm_store_ps(qd.z, a0);
        _mm_store_ps(qd.q, a1);
        _mm_store_ps(qd.u, a2);
        _mm_store_ps(qd.v, a3);
        if (gouraud || fog) {
          _MM_TRANSPOSE4_PS(b0, b1, b2, b3);
          _mm_store_ps(qd.f, b0);
          _mm_store_ps(qd.r, b1);
          _mm_store_ps(qd.g, b2);
          _mm_store_ps(qd.b, b3);
        } else {
          _mm_store_ps(qd.f, b0);
          _mm_store_ps(qd.r, b0);
          _mm_store_ps(qd.g, b0);
          _mm_store_ps(qd.b, b0);
        }
        uint32_t mask = 0;
        if (noDepth) {
          const __m128i lanes = _mm_cmpgt_epi32(_mm_set1_epi32(n), _mm_setr_epi32(0, 1, 2, 3));
          const __m128 inRange = _mm_cmple_ps(_mm_load_ps(qd.z), _mm_set1_ps(1.0f));
          mask = static_cast<uint32_t>(_mm_movemask_ps(_mm_and_ps(inRange, _mm_castsi128_ps(lanes))));
        } else if (depthQuad) {
          uint8_t* zp = zrow + static_cast<ptrdiff_t>(x) * pc.zbytes;
          mask = pc.zbytes == 2 ? DepthQuad<2>(pc, zp, n, qd.z) : DepthQuad<4>(pc, zp, n, qd.z);
        } else {
          for (int i = 0; i < n; ++i) {
            uint8_t* zp = zrow ? zrow + static_cast<ptrdiff_t>(x + i) * pc.zbytes : nullptr;
            if (DepthStencil(pc, zp, qd.z[i])) mask |= 1u << i;
          }
        }
        if (mask)
          ColourQuad<K, Tex, Persp, Gouraud>(pc, prow + static_cast<ptrdiff_t>(x) * bpp, mask, qd, ddx, ddy, texW,
                                             texH, affineLod, flat, fog);
      }
      continue;
    }
#endif
    for (int64_t x = xl; x <= xr; ++x) {
      uint8_t* zp = zrow ? zrow + static_cast<ptrdiff_t>(x) * pc.zbytes : nullptr;
      if (DepthStencil(pc, zp, vals[0])) {
        float w = persp ? 1.0f / vals[1] : 1.0f;
        uint32_t diffuse = flat;
        if (gouraud)
          diffuse = PackDiffuse(vals[2 + AR] * w, vals[2 + AG] * w, vals[2 + AB] * w, vals[2 + AA] * w);
        float u = 0, tv = 0, lod = 0;
        if (texturing) {
          u = vals[2 + AU] * w;
          tv = vals[2 + AV] * w;
          lod = affineLod;
          if (pc.needLod && persp) {
            float ux = (ddx[2 + AU] - u * ddx[1]) * w * texW, vx = (ddx[2 + AV] - tv * ddx[1]) * w * texH;
            float uy = (ddy[2 + AU] - u * ddy[1]) * w * texW, vy = (ddy[2 + AV] - tv * ddy[1]) * w * texH;
            lod = 0.5f * Log2Approx(std::max(ux * ux + vx * vx, uy * uy + vy * vy)) + pc.lodBias;
          }
        }
        float fz = fog ? vals[2 + AF] * w : 0.0f;
        ColourPixel<K, Tex>(pc, prow + static_cast<ptrdiff_t>(x) * bpp, diffuse, u, tv, fz, lod);
      }
      vals[0] += ddx[0];
      vals[1] += ddx[1];
      if (gouraud)
        for (int k = 2 + AR; k <= 2 + AA; ++k) vals[k] += ddx[k];
      if (texturing) {
        vals[2 + AU] += ddx[2 + AU];
        vals[2 + AV] += ddx[2 + AV];
      }
      if (fog) vals[2 + AF] += ddx[2 + AF];
    }
  }
}

template <TargetKind K, bool Tex, bool Persp, bool Gouraud>
void DrawTriangleT(Ctx& c, const ScreenVertex* v0, const ScreenVertex* v1, const ScreenVertex* v2,
                   const float* flatColour) {
  DrawTriangleBody<K, Tex, Persp, Gouraud>(c, v0, v1, v2, flatColour);
}

#if RASTER_WIDE
// The same loops built for machines with AVX2: the compiler's own choice of
// instructions (three-operand forms, wider shuffles) for the same operations,
// so the same bytes; no fused multiply-adds (contraction is off).
template <TargetKind K, bool Tex, bool Persp, bool Gouraud>
__attribute__((target("avx2,bmi2"))) void DrawTriangleWide(Ctx& c, const ScreenVertex* v0, const ScreenVertex* v1,
                                                          const ScreenVertex* v2, const float* flatColour) {
  DrawTriangleBody<K, Tex, Persp, Gouraud, true>(c, v0, v1, v2, flatColour);
}
#endif

template <TargetKind K, bool Wide, bool Tex, bool Persp>
TriangleFn PickShading(bool gouraud) {
  if constexpr (Wide) {
#if RASTER_WIDE
    return gouraud ? &DrawTriangleWide<K, Tex, Persp, true> : &DrawTriangleWide<K, Tex, Persp, false>;
#else
    return nullptr;
#endif
  } else {
    return gouraud ? &DrawTriangleT<K, Tex, Persp, true> : &DrawTriangleT<K, Tex, Persp, false>;
  }
}
template <TargetKind K, bool Wide, bool Tex>
TriangleFn PickPerspective(bool persp, bool gouraud) {
  return persp ? PickShading<K, Wide, Tex, true>(gouraud) : PickShading<K, Wide, Tex, false>(gouraud);
}
template <TargetKind K, bool Wide>
TriangleFn PickTexture(bool tex, bool persp, bool gouraud) {
  return tex ? PickPerspective<K, Wide, true>(persp, gouraud) : PickPerspective<K, Wide, false>(persp, gouraud);
}

}  // namespace
}  // namespace raster
