// The shared pieces of genmodels.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "genmodels.h"
#include "../toolfiles.h"

namespace genmodels {

namespace {
// Shared generator state, starting at 1 so that Next works before any call to Seed; every Roll in
// the tool advances this one value.
uint32_t gSeed = 1;
}

// The seed is narrowed to 32 bits and mixed, so equal seeds give equal sequences, and the
// generator state after seeding is always odd.
void Seed(long seed) { gSeed = static_cast<uint32_t>(seed) * 2654435761u + 1; }

uint32_t Next() {
  // Unsigned arithmetic wraps modulo 2^32; dropping the low 8 bits leaves a result in 0 .. 2^24 -
  // 1.
  gSeed = gSeed * 1664525u + 1013904223u;
  return gSeed >> 8;
}

// A count of zero or less yields 0 rather than dividing by zero; Roll(3) yields 0, 1 or 2.
int Roll(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(n)); }

std::filesystem::path D3DPath(const std::string& gamePath) {
  std::string s = "zvdata/d3d/" + gamePath;
  // The prefix is lowercased too; "Stadium\\X.GFX" becomes "zvdata/d3d/stadium/x.gfx".
  for (char& c : s) c = c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::filesystem::path(s);
}

bool WriteGameFile(const std::filesystem::path& dir, const std::string& gamePath, const Bytes& bytes) {
  return WriteToolFile("genmodels", dir / D3DPath(gamePath), bytes);
}

bool WriteModel(const std::filesystem::path& dir, const std::string& gamePath, const XYZ0Model& model) {
  const Bytes data = XYZ0Encode(model);
  char fault[200];
  // The encoded bytes are checked as the loader checks them; on a fault the message goes to stderr
  // and nothing is written.
  if (!D3DObj_FindXYZDataFault(data.data(), data.size(), fault, sizeof fault)) {
    std::fprintf(stderr, "genmodels: made a bad model %s: %s\n", gamePath.c_str(), fault);
    return false;
  }
  return WriteGameFile(dir, gamePath, data);
}

Rgb Mix(Rgb a, Rgb b, float t) {
  // Linear blend, unclamped: a.r 0, b.r 100, t 0.25 gives 25; out-of-range channels are left for
  // Set to clamp.
  return {static_cast<int>(std::lround(a.r + (b.r - a.r) * t)), static_cast<int>(std::lround(a.g + (b.g - a.g) * t)),
          static_cast<int>(std::lround(a.b + (b.b - a.b) * t))};
}

Rgb Scale(Rgb a, float f) {
  return {static_cast<int>(std::lround(a.r * f)), static_cast<int>(std::lround(a.g * f)),
          static_cast<int>(std::lround(a.b * f))};
}

// ---- images ---------------------------------------------------------------------

Image::Image(int width, int height) : w(width), h(height), pixels(static_cast<size_t>(width) * height * 4, 255) {}

// Writes outside the image are dropped silently, so drawing may overrun the edges; every channel
// and alpha is clamped to 0..255.
void Image::Set(int x, int y, Rgb c, int a) {
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  uint8_t* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
  p[0] = static_cast<uint8_t>(std::clamp(c.r, 0, 255));
  p[1] = static_cast<uint8_t>(std::clamp(c.g, 0, 255));
  p[2] = static_cast<uint8_t>(std::clamp(c.b, 0, 255));
  p[3] = static_cast<uint8_t>(std::clamp(a, 0, 255));
}

// Unlike Set, Get and Alpha do no bounds check; callers must pass in-range coordinates.
Rgb Image::Get(int x, int y) const {
  const uint8_t* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
  return {p[0], p[1], p[2]};
}

int Image::Alpha(int x, int y) const { return pixels[(static_cast<size_t>(y) * w + x) * 4 + 3]; }

void Image::Fill(Rgb c, int noise) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // One offset per texel, shared by all three channels; noise 4 gives Roll(9) - 4, that is -4
      // .. 4.
      const int n = noise > 0 ? Roll(2 * noise + 1) - noise : 0;
      Set(x, y, {c.r + n, c.g + n, c.b + n});
    }
}

// Half-open ranges, clipped by Set.
void Image::Rect(int x0, int y0, int x1, int y1, Rgb c, int a) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) Set(x, y, c, a);
}

Bytes Image::File() const {
  Bytes out = Gfx0Header(w, h, 1);
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

// Every texel starts as 32: slot 1, shade 0.
KitImage::KitImage(int width, int height) : w(width), h(height), texels(static_cast<size_t>(width) * height, 32) {}

void KitImage::Set(int x, int y, int slot, int shade) {
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  // Index is slot * 32 + shade, slot clamped to 1..4 and shade to 0..31; slot 2, shade 5 gives 69.
  texels[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(std::clamp(slot, 1, 4) * 32 + std::clamp(shade, 0, 31));
}

Bytes KitImage::File() const {
  Bytes out = Gfx0Header(w, h, 1);
  out.insert(out.end(), texels.begin(), texels.end());
  return out;
}

// ---- vectors and the builder --------------------------------------------------------

V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, float f) { return {a.x * f, a.y * f, a.z * f}; }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V3 Unit(V3 a) {
  const float l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
  // A zero-length vector comes back unchanged instead of dividing by zero.
  return l > 0 ? V3{a.x / l, a.y / l, a.z / l} : a;
}

uint32_t Builder::Texture(const std::string& name, const std::string& part, Rgb colour) {
  const auto r = static_cast<uint8_t>(colour.r), g = static_cast<uint8_t>(colour.g), b = static_cast<uint8_t>(colour.b);
  // Linear search: a record with the same name, part and colour (after narrowing to bytes) is
  // reused rather than duplicated.
  for (uint32_t i = 0; i < model.textures.size(); ++i) {
    const XYZ0Texture& t = model.textures[i];
    if (t.name == name && t.second == part && t.r == r && t.g == g && t.b == b) return i;
  }
  model.textures.push_back({name, part, r, g, b, 255});
  return static_cast<uint32_t>(model.textures.size() - 1);
}

uint32_t Builder::Point(V3 p, uint16_t bone, uint16_t parent) {
  // `place` is applied when the point is added, so it must be set before any geometry is built.
  const V3 q = place ? place(p) : p;
  model.points.push_back({q.x, q.y, q.z, bone, parent});
  return static_cast<uint32_t>(model.points.size() - 1);
}

void Builder::Tri(uint32_t texture, uint32_t a, uint32_t b, uint32_t c, float ua, float va, float ub, float vb,
                  float uc, float vc) {
  Poly(texture, {a, b, c}, {ua, ub, uc}, {va, vb, vc});
}

void Builder::Poly(uint32_t texture, std::initializer_list<uint32_t> points, std::initializer_list<float> u,
                   std::initializer_list<float> v) {
  XYZ0Polygon p{};
  p.texture = texture;
  p.pointCount = static_cast<uint32_t>(points.size());
  int k = 0;
  for (uint32_t i : points) p.point[k++] = i;
  k = 0;
  for (float f : u) p.u[k++] = f;
  k = 0;
  for (float f : v) p.v[k++] = f;
  model.polygons.push_back(p);
}

void Builder::Quad(uint32_t texture, V3 a, V3 b, V3 c, V3 d, float u0, float v0, float u1, float v1, bool twoSided) {
  const uint32_t pa = Point(a), pb = Point(b), pc = Point(c), pd = Point(d);
  // a gets (u0,v0), b (u1,v0), c (u1,v1), d (u0,v1); the back face reuses the same four points in
  // reverse order a d c b.
  Poly(texture, {pa, pb, pc, pd}, {u0, u1, u1, u0}, {v0, v0, v1, v1});
  if (twoSided) Poly(texture, {pa, pd, pc, pb}, {u0, u0, u1, u1}, {v0, v1, v1, v0});
}

void Builder::Grid(uint32_t texture, V3 a, V3 b, V3 c, V3 d, int nu, int nv, bool twoSided) {
  // Bilinear: s runs along a→b and d→c, t from the bottom edge to the top; nu 2, i 1 gives the
  // edge midpoints.
  auto at = [&](int i, int j) {
    const float s = static_cast<float>(i) / nu, t = static_cast<float>(j) / nv;
    const V3 bottom = a + (b - a) * s, top = d + (c - d) * s;
    return bottom + (top - bottom) * t;
  };
  std::vector<uint32_t> pts;
  // Points are shared between neighbouring cells, stored row by row with nu + 1 per row.
  for (int j = 0; j <= nv; ++j)
    for (int i = 0; i <= nu; ++i) pts.push_back(Point(at(i, j)));
  auto p = [&](int i, int j) { return pts[static_cast<size_t>(j) * (nu + 1) + i]; };
  for (int j = 0; j < nv; ++j)
    for (int i = 0; i < nu; ++i) {
      // Each cell spans the whole texture, v being 1 on row j and 0 on row j + 1.
      Poly(texture, {p(i, j), p(i + 1, j), p(i + 1, j + 1), p(i, j + 1)}, {0, 1, 1, 0}, {1, 1, 0, 0});
      if (twoSided) Poly(texture, {p(i, j), p(i, j + 1), p(i + 1, j + 1), p(i + 1, j)}, {0, 0, 1, 1}, {1, 0, 0, 1});
    }
}

void Builder::Box(uint32_t texture, V3 lo, V3 hi, bool bottom) {
  // Corners 0-3 lie at lo.z and 4-7 at hi.z, both counter-clockwise seen from +z.
  const V3 c[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                   {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
  Quad(texture, c[0], c[1], c[5], c[4]);  // -y
  Quad(texture, c[1], c[2], c[6], c[5]);  // +x
  Quad(texture, c[2], c[3], c[7], c[6]);  // +y
  Quad(texture, c[3], c[0], c[4], c[7]);  // -x
  Quad(texture, c[4], c[5], c[6], c[7]);  // top
  // Reversed order so the bottom faces -z.
  if (bottom) Quad(texture, c[0], c[3], c[2], c[1]);
}

size_t Builder::Triangles() const {
  size_t n = 0;
  // Counts as a fan: an n-point polygon gives n - 2 triangles, a quad 2.
  for (const XYZ0Polygon& p : model.polygons) n += p.pointCount >= 3 ? p.pointCount - 2 : 0;
  return n;
}

}  // namespace genmodels
