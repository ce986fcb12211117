// What the parts of genmodels share: the seeded generator, RGBA and kit
// images in the GFX0 layout, a model builder over XYZ0Model, and writing a
// file under the output folder by its game name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/d3dobj.h"

namespace genmodels {

using Bytes = std::vector<uint8_t>;
constexpr float kPi = 3.14159265f;
constexpr uint16_t kNoParent = 0xFFFF;

// The one generator of the tool: a linear congruential sequence from the seed.
void Seed(long seed);
uint32_t Next();
int Roll(int n);  // 0 .. n-1

// A game path ("stadium\\textures\\x.gfx") as the file under the output
// folder: "zvdata/d3d/" + the path with "/" for "\\", in lower case (the paks
// find names in any case).
std::filesystem::path D3DPath(const std::string& gamePath);
bool WriteGameFile(const std::filesystem::path& dir, const std::string& gamePath, const Bytes& bytes);
// Checks a model as the loader will and writes it.
bool WriteModel(const std::filesystem::path& dir, const std::string& gamePath, const XYZ0Model& model);

struct Rgb {
  int r, g, b;
};
Rgb Mix(Rgb a, Rgb b, float t);
Rgb Scale(Rgb a, float f);

// An RGBA texture: 16-byte GFX0 header, then R G B A a texel.
struct Image {
  int w, h;
  Bytes pixels;
  Image(int width, int height);
  void Set(int x, int y, Rgb c, int a = 255);
  void Fill(Rgb c, int noise = 0);
  Rgb Get(int x, int y) const;
  int Alpha(int x, int y) const;
  void Rect(int x0, int y0, int x1, int y1, Rgb c, int a = 255);  // x1, y1 excluded
  Bytes File() const;
};

// A kit texture: the header, then one ramp index a texel.
struct KitImage {
  int w, h;
  Bytes texels;
  KitImage(int width, int height);
  void Set(int x, int y, int slot, int shade);
  Bytes File() const;
};

struct V3 {
  float x, y, z;
};
V3 operator+(V3 a, V3 b);
V3 operator-(V3 a, V3 b);
V3 operator*(V3 a, float f);
V3 Cross(V3 a, V3 b);
V3 Unit(V3 a);

// Builds one XYZ0 model. Points are given in the caller's frame and turned
// into the file's by `place` (identity when unset). Faces are wound
// counter-clockwise seen from their front in the caller's frame.
struct Builder {
  XYZ0Model model;
  std::function<V3(V3)> place;
  // A texture record: name (empty for a plain colour), second name (the
  // model part the group belongs to), colour.
  uint32_t Texture(const std::string& name, const std::string& part = "", Rgb colour = {255, 255, 255});
  uint32_t Point(V3 p, uint16_t bone = 0, uint16_t parent = kNoParent);
  void Tri(uint32_t texture, uint32_t a, uint32_t b, uint32_t c, float ua = 0, float va = 0, float ub = 1,
           float vb = 0, float uc = 1, float vc = 1);
  void Poly(uint32_t texture, std::initializer_list<uint32_t> points, std::initializer_list<float> u,
            std::initializer_list<float> v);
  // A quad a b c d (counter-clockwise seen from the front) with its texture
  // across u0..u1 (a to b) and v0..v1 (a to d); two-sided adds the back face.
  void Quad(uint32_t texture, V3 a, V3 b, V3 c, V3 d, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1,
            bool twoSided = false);
  // The quad cut into nu x nv cells, each with the whole texture.
  void Grid(uint32_t texture, V3 a, V3 b, V3 c, V3 d, int nu, int nv, bool twoSided = false);
  // A box from lo to hi (axis-aligned), its outside faces; no bottom.
  void Box(uint32_t texture, V3 lo, V3 hi, bool bottom = false);
  size_t Triangles() const;
};

// The parts of the data set.
bool WriteKits(const std::filesystem::path& dir);      // kit, skin, face, shared and number textures
bool WritePeople(const std::filesystem::path& dir);    // players, keepers, referees, the shadow
bool WriteSmall(const std::filesystem::path& dir);     // flag, ball, ball shadow, ground mark, goals
bool WritePitches(const std::filesystem::path& dir);   // newgrass, lowgrass and their textures
bool WriteStadiums(const std::filesystem::path& dir);  // bigstad, stad2, their lists and textures

}  // namespace genmodels

namespace genmodels {

// The stadium's ground: the pitch model's grass runs to the fronts of the
// stands at these lines (world units: x across, y along).
constexpr float kGroundMinX = -40, kGroundMaxX = 1632, kGroundMinY = -100, kGroundMaxY = 2264;

// The stadium and pitch models' axes: the loader turns them about x by pi/2,
// scales them by 1000 and moves them to the pitch centre, so a world point
// (x across, y along, z up) is the file point ((x - cx) / 1000, z / 1000,
// -(y - cy) / 1000).
V3 StadiumPlace(V3 world);

}  // namespace genmodels
