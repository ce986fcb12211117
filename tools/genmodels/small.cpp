// The small scenery: corner flag, ball, ball shadow, ground mark and the four
// parts of a goal, each in the axes its loader turns and scales back:
//   flag    rotated about x and z by pi/2, scaled by 44.8: file (X, Y, Z) is
//           world (44.8 Z, 44.8 X, 44.8 Y), so a file holds (along, up, across)
//   ball, ball shadow  scaled by 38 (z up)
//   ground mark        scaled by (-20, 20, 20): mirrored across
//   goal parts rotated about x and z by pi/2, scaled by (66, 28, 44.8): file
//           (X, Y, Z) is goal (66 Z, 28 X, 44.8 Y) with x across the mouth
//           (posts at -66 and 66), y back from the goal line into the net,
//           z up (the bar at 44.8)
// Faces are wound counter-clockwise seen from outside in the world.
#include <cmath>

#include "genmodels.h"

namespace genmodels {
namespace {

constexpr float kFlagScale = 44.8f;
constexpr float kBallScale = 38.0f;
constexpr float kHalfMouth = 66.0f, kNetDepth = 28.0f, kBarHeight = 44.8f;

// ---- the corner flag ----------------------------------------------------------

XYZ0Model FlagModel() {
  Builder b;
  b.place = [](V3 w) { return V3{w.y / kFlagScale, w.z / kFlagScale, w.x / kFlagScale}; };
  const uint32_t pole = b.Texture("flagpole");
  const uint32_t cloth = b.Texture("flag");
  const float r = 0.5f, height = 27.0f;
  // The pole: a square column, four sides and a top.
  const V3 c[4] = {{-r, -r, 0}, {r, -r, 0}, {r, r, 0}, {-r, r, 0}};
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    const float u0 = static_cast<float>(i) / 4, u1 = static_cast<float>(i + 1) / 4;
    b.Quad(pole, c[i], c[j], c[j] + V3{0, 0, height}, c[i] + V3{0, 0, height}, u0, 1, u1, 0);
  }
  b.Quad(pole, c[0] + V3{0, 0, height}, c[1] + V3{0, 0, height}, c[2] + V3{0, 0, height}, c[3] + V3{0, 0, height});
  // The cloth: a grid that waves along its length, seen from both sides.
  const int cols = 6, rows = 3;
  const float length = 8.0f, depth = 6.0f;
  const float phase = static_cast<float>(Roll(628)) / 100.0f;
  std::vector<uint32_t> grid;
  for (int y = 0; y <= rows; ++y)
    for (int x = 0; x <= cols; ++x) {
      const float s = static_cast<float>(x) / cols;
      const float wave = 0.8f * s * std::sin(phase + s * 5.0f);
      grid.push_back(b.Point({r + s * length, wave, height - depth * static_cast<float>(y) / rows}));
    }
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < cols; ++x) {
      const uint32_t p00 = grid[y * (cols + 1) + x], p10 = grid[y * (cols + 1) + x + 1];
      const uint32_t p01 = grid[(y + 1) * (cols + 1) + x], p11 = grid[(y + 1) * (cols + 1) + x + 1];
      const float u0 = static_cast<float>(x) / cols, u1 = static_cast<float>(x + 1) / cols;
      const float v0 = static_cast<float>(y) / rows, v1 = static_cast<float>(y + 1) / rows;
      b.Poly(cloth, {p00, p01, p11, p10}, {u0, u0, u1, u1}, {v0, v1, v1, v0});
      b.Poly(cloth, {p00, p10, p11, p01}, {u0, u1, u1, u0}, {v0, v0, v1, v1});
    }
  return b.model;
}

Image FlagPoleImage() {
  Image img(8, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 8; ++x) {
      const int shade = 200 + x * 6;
      img.Set(x, y, (y / 8) % 2 == 0 ? Rgb{shade, 20, 20} : Rgb{shade, shade, shade});
    }
  return img;
}

Image FlagImage() {
  Image img(32, 32);
  const Rgb colours[4] = {{230, 200, 20}, {200, 20, 30}, {20, 60, 200}, {240, 240, 240}};
  const int first = Roll(4), second = (first + 1 + Roll(3)) % 4;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const Rgb c = ((x / 16 + y / 16) % 2) ? colours[first] : colours[second];
      const int n = Roll(17) - 8;
      img.Set(x, y, {c.r + n, c.g + n, c.b + n});
    }
  return img;
}

// ---- the ball, its shadow and the ground mark ------------------------------------------

constexpr float kBallRadius = 0.05f;  // 1.9 units once scaled

XYZ0Model BallModel() {
  Builder b;
  const uint32_t tex = b.Texture("ball");
  const int slices = 12, stacks = 8;
  std::vector<uint32_t> p;
  for (int j = 0; j <= stacks; ++j)
    for (int i = 0; i <= slices; ++i) {
      const float th = kPi * static_cast<float>(j) / stacks, ph = 2 * kPi * static_cast<float>(i) / slices;
      p.push_back(b.Point({kBallRadius * std::sin(th) * std::cos(ph), kBallRadius * std::sin(th) * std::sin(ph),
                           kBallRadius * std::cos(th)}));
    }
  auto at = [&](int i, int j) { return p[static_cast<size_t>(j) * (slices + 1) + i]; };
  for (int j = 0; j < stacks; ++j)
    for (int i = 0; i < slices; ++i) {
      const float u0 = static_cast<float>(i) / slices, u1 = static_cast<float>(i + 1) / slices;
      const float v0 = static_cast<float>(j) / stacks, v1 = static_cast<float>(j + 1) / stacks;
      // From the top down: (i, j) (i, j+1) (i+1, j+1) (i+1, j) runs
      // counter-clockwise seen from outside.
      if (j == 0)
        b.Tri(tex, at(i, j), at(i, j + 1), at(i + 1, j + 1), u0, v0, u0, v1, u1, v1);
      else if (j == stacks - 1)
        b.Tri(tex, at(i, j), at(i, j + 1), at(i + 1, j), u0, v0, u0, v1, u1, v0);
      else
        b.Poly(tex, {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j)}, {u0, u0, u1, u1}, {v0, v1, v1, v0});
    }
  return b.model;
}

Image BallImage() {
  Image img(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Dark patches on white: a pentagon-ish dot every 8 texels, offset by row.
      const int cx = (x + (y / 8 % 2) * 4) % 8, cy = y % 8;
      const bool patch = (cx - 4) * (cx - 4) + (cy - 4) * (cy - 4) <= 5;
      const int n = Roll(9) - 4;
      img.Set(x, y, patch ? Rgb{24 + n, 24 + n, 30 + n} : Rgb{242 + n, 242 + n, 238 + n});
    }
  return img;
}

XYZ0Model BallShadowModel() {
  Builder b;
  const uint32_t tex = b.Texture("", "shadow", {0, 0, 0});
  const int n = 10;
  const uint32_t centre = b.Point({0, 0, 0});
  std::vector<uint32_t> rim;
  for (int i = 0; i < n; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / n;
    rim.push_back(b.Point({kBallRadius * std::cos(a), kBallRadius * std::sin(a), 0}));
  }
  for (int i = 0; i < n; ++i) b.Tri(tex, centre, rim[i], rim[(i + 1) % n]);
  return b.model;
}

// A scuff of torn turf: 1 x 1 in the file (20 units once scaled), facing up
// after the loader's mirror, so wound clockwise seen from above here.
XYZ0Model GroundMarkModel() {
  Builder b;
  const uint32_t tex = b.Texture("divot");
  const float h = 0.5f;
  const uint32_t p0 = b.Point({-h, -h, 0}), p1 = b.Point({h, -h, 0}), p2 = b.Point({h, h, 0}), p3 = b.Point({-h, h, 0});
  b.Poly(tex, {p0, p3, p2, p1}, {0, 0, 1, 1}, {1, 0, 0, 1});
  return b.model;
}

Image DivotImage() {
  Image img(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // An elongated patch of earth, fading out at its rim.
      const float dx = (static_cast<float>(x) - 15.5f) / 14.0f, dy = (static_cast<float>(y) - 15.5f) / 7.0f;
      const float d = dx * dx + dy * dy;
      const int n = Roll(21) - 10;
      const int alpha = d >= 1.0f ? 0 : static_cast<int>(255 * std::min(1.0f, (1.0f - d) * 3));
      img.Set(x, y, {96 + n, 70 + n, 40 + n}, alpha);
    }
  return img;
}

// ---- the goal ---------------------------------------------------------------------

V3 GoalPlace(V3 g) { return {g.y / kNetDepth, g.z / kBarHeight, g.x / kHalfMouth}; }

constexpr float kBackHeight = 36.0f;  // the net's back top, lower than the bar
constexpr float kPost = 1.6f;         // half the thickness of posts and bar

XYZ0Model GoalPart(int part) {
  Builder b;
  b.place = GoalPlace;
  const uint32_t net = b.Texture("net");
  const uint32_t post = b.Texture("post");
  const float m = kHalfMouth, d = kNetDepth, hb = kBarHeight, hk = kBackHeight;
  switch (part) {
    case 0:  // back: the net across the back
      b.Grid(net, {m, d, 0}, {-m, d, 0}, {-m, d, hk}, {m, d, hk}, 8, 3, true);
      break;
    case 1:  // top: the net from the bar back, and the bar
      b.Grid(net, {-m, 0, hb}, {m, 0, hb}, {m, d, hk}, {-m, d, hk}, 8, 2, true);
      b.Box(post, {-m - kPost, -kPost, hb - kPost}, {m + kPost, kPost, hb + kPost}, true);
      break;
    default: {  // sides: the net from the post back, and the post
      const float x = part == 2 ? -m : m;
      b.Grid(net, {x, 0, 0}, {x, d, 0}, {x, d, hk}, {x, 0, hb}, 2, 3, true);
      b.Box(post, {x - kPost, -kPost, 0}, {x + kPost, kPost, hb});
      break;
    }
  }
  return b.model;
}

// The net: white cords on clear, a mesh of 8 x 8 texels.
Image NetImage() {
  Image img(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const bool cord = x % 8 == 0 || y % 8 == 0;
      img.Set(x, y, {236, 236, 236}, cord ? 220 : 0);
    }
  return img;
}

Image PostImage() {
  Image img(16, 16);
  img.Fill({246, 246, 246}, 4);
  return img;
}

}  // namespace

bool WriteSmall(const std::filesystem::path& dir) {
  const char* goalParts[4] = {"gback", "gtop", "gleft", "gright"};
  for (int part = 0; part < 4; ++part)
    if (!WriteModel(dir, std::string("stadium\\models\\misc\\goal\\") + goalParts[part] + ".xyz", GoalPart(part)))
      return false;
  return WriteModel(dir, "stadium\\models\\misc\\flag\\flag.xyz", FlagModel()) &&
         WriteGameFile(dir, "stadium\\textures\\flagpole.gfx", FlagPoleImage().File()) &&
         WriteGameFile(dir, "stadium\\textures\\flag.gfx", FlagImage().File()) &&
         WriteGameFile(dir, "stadium\\textures\\goal\\net.gfx", NetImage().File()) &&
         WriteGameFile(dir, "stadium\\textures\\goal\\post.gfx", PostImage().File()) &&
         WriteModel(dir, "simple\\model\\116ball.xyz", BallModel()) &&
         WriteGameFile(dir, "simple\\textures\\ball.gfx", BallImage().File()) &&
         WriteModel(dir, "simple\\model\\ballsha0.xyz", BallShadowModel()) &&
         WriteModel(dir, "simple\\model\\bollocks.xyz", GroundMarkModel()) &&
         WriteGameFile(dir, "simple\\textures\\divot.gfx", DivotImage().File());
}

}  // namespace genmodels
