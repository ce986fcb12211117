// The pitch: the mown grass out to the stands and the white markings laid
// on it at height 0, in the stadium's axes (see StadiumPlace). The markings
// are those of the 256-colour match (lines 4 units wide, spots, corner arcs,
// the centre circle and the penalty arcs), from the pitch constants.
//   newgrass.xyz  tiles of the stripes' two textures ("grass1" light,
//                 "grass2" dark) and the ground beyond the lines ("grass3")
//   lowgrass.xyz  the same pitch for cards without mip maps: one larger
//                 texture ("grassl", a light and a dark stripe) over pairs of
//                 stripes
// The markings are the group "lines", which sorts after the grass groups by
// name, so it is drawn over them. Textures in stadium\textures\pitchd (day)
// and pitchn (night).
#include <algorithm>
#include <cmath>

#include "gamecode/matchobj.h"
#include "genmodels.h"
#include "render256/swmarkings.h"

namespace genmodels {

V3 StadiumPlace(V3 w) {
  return {(w.x - static_cast<float>(Pitch.centreX)) / 1000.0f, w.z / 1000.0f,
          -(w.y - static_cast<float>(Pitch.centreY)) / 1000.0f};
}

namespace {

// A flat polygon on the ground, turned to face up.
void Flat(Builder& b, uint32_t tex, std::vector<V3> p, std::vector<float> u, std::vector<float> v) {
  float area = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const V3& a = p[i];
    const V3& c = p[(i + 1) % p.size()];
    area += a.x * c.y - c.x * a.y;
  }
  if (area < 0) {
    std::reverse(p.begin(), p.end());
    std::reverse(u.begin(), u.end());
    std::reverse(v.begin(), v.end());
  }
  XYZ0Polygon poly{};
  poly.texture = tex;
  poly.pointCount = static_cast<uint32_t>(p.size());
  for (size_t i = 0; i < p.size(); ++i) {
    poly.point[i] = b.Point(p[i]);
    poly.u[i] = u[i];
    poly.v[i] = v[i];
  }
  b.model.polygons.push_back(poly);
}

void FlatQuad(Builder& b, uint32_t tex, V3 a, V3 c, V3 d, V3 e, float u1 = 1, float v1 = 1) {
  Flat(b, tex, {a, c, d, e}, {0, u1, u1, 0}, {0, 0, v1, v1});
}

void Rectangle(Builder& b, uint32_t tex, float x0, float x1, float y0, float y1) {
  FlatQuad(b, tex, {x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0});
}

void Markings(Builder& b) {
  const uint32_t tex = b.Texture("lines", "lines");
  const PitchGeometry& p = Pitch;
  const float w = MARKING_WIDTH;
  const float minX = p.minX, maxX = p.maxX, minY = p.minY, maxY = p.maxY;
  Rectangle(b, tex, minX, maxX, minY, minY + w);
  Rectangle(b, tex, maxX - w, maxX, minY, maxY);
  Rectangle(b, tex, minX, maxX, maxY - w, maxY);
  Rectangle(b, tex, minX, minX + w, minY, maxY);
  Rectangle(b, tex, minX, maxX, p.centreY - w / 2, p.centreY + w / 2);
  // The penalty and goal areas: two sides and a front at each end.
  const float areaMinX[2] = {static_cast<float>(p.penaltyAreaMinX), static_cast<float>(p.goalAreaMinX)};
  const float areaMaxX[2] = {static_cast<float>(p.penaltyAreaMaxX), static_cast<float>(p.goalAreaMaxX)};
  const float areaMinY[2] = {static_cast<float>(p.penaltyAreaMinY), static_cast<float>(p.goalAreaMinY)};
  const float areaMaxY[2] = {static_cast<float>(p.penaltyAreaMaxY), static_cast<float>(p.goalAreaMaxY)};
  for (int area = 0; area < 2; ++area) {
    Rectangle(b, tex, areaMinX[area], areaMinX[area] + w, minY, areaMinY[area]);
    Rectangle(b, tex, areaMaxX[area] - w, areaMaxX[area], minY, areaMinY[area]);
    Rectangle(b, tex, areaMinX[area], areaMaxX[area], areaMinY[area] - w, areaMinY[area]);
    Rectangle(b, tex, areaMinX[area], areaMinX[area] + w, areaMaxY[area], maxY);
    Rectangle(b, tex, areaMaxX[area] - w, areaMaxX[area], areaMaxY[area], maxY);
    Rectangle(b, tex, areaMinX[area], areaMaxX[area], areaMaxY[area], areaMaxY[area] + w);
  }
  // The spots: hexagons.
  const float spotY[3] = {static_cast<float>(p.centreY), static_cast<float>(p.penaltySpotMinY),
                          static_cast<float>(p.penaltySpotMaxY)};
  for (float sy : spotY) {
    std::vector<V3> hex;
    std::vector<float> u, v;
    for (int i = 0; i < 6; ++i) {
      const float a = kPi / 2 + static_cast<float>(i) * kPi / 3;
      hex.push_back({p.centreX + 6.0f * std::cos(a), sy + 6.0f * std::sin(a), 0});
      u.push_back(0.5f + 0.5f * std::cos(a));
      v.push_back(0.5f + 0.5f * std::sin(a));
    }
    Flat(b, tex, {hex[0], hex[1], hex[2], hex[3]}, {u[0], u[1], u[2], u[3]}, {v[0], v[1], v[2], v[3]});
    Flat(b, tex, {hex[0], hex[3], hex[4], hex[5]}, {u[0], u[3], u[4], u[5]}, {v[0], v[3], v[4], v[5]});
  }
  // A band between two radii round a centre, from angle a0 to a1.
  auto band = [&](float cx, float cy, float inner, float outer, double a0, double a1, int steps) {
    for (int i = 0; i < steps; ++i) {
      const double s0 = a0 + (a1 - a0) * i / steps, s1 = a0 + (a1 - a0) * (i + 1) / steps;
      const float c0 = static_cast<float>(std::cos(s0)), n0 = static_cast<float>(std::sin(s0));
      const float c1 = static_cast<float>(std::cos(s1)), n1 = static_cast<float>(std::sin(s1));
      FlatQuad(b, tex, {cx + inner * c0, cy + inner * n0, 0}, {cx + outer * c0, cy + outer * n0, 0},
               {cx + outer * c1, cy + outer * n1, 0}, {cx + inner * c1, cy + inner * n1, 0});
    }
  };
  const float outer = CENTRE_CIRCLE_RADIUS, inner = CENTRE_CIRCLE_RADIUS - w;
  band(p.centreX, p.centreY, inner, outer, 0, 2 * kPi, CENTRE_CIRCLE_POINTS);
  // The penalty arcs: the part of the circle round each spot outside its area.
  const double ratio = std::clamp(1.02 * (p.penaltyAreaMinY - p.penaltySpotMinY) / CENTRE_CIRCLE_RADIUS, -1.0, 1.0);
  const double a0 = std::asin(ratio);
  band(p.centreX, p.penaltySpotMinY, inner, outer, a0, kPi - a0, PENALTY_ARC_POINTS - 1);
  band(p.centreX, p.penaltySpotMaxY, inner, outer, kPi + a0, 2 * kPi - a0, PENALTY_ARC_POINTS - 1);
  // The corner arcs: a quarter ring of radii 24-28 at each corner.
  const float cornerX[4] = {minX, maxX, minX, maxX}, cornerY[4] = {minY, minY, maxY, maxY};
  for (int c = 0; c < 4; ++c) {
    const double start = c == 0 ? 0 : c == 1 ? kPi / 2 : c == 2 ? -kPi / 2 : kPi;
    band(cornerX[c], cornerY[c], 24, 28, start, start + kPi / 2, 3);
  }
}

// The grass: tiles across the ground in stripes of 160 units along the
// pitch, lined up with the goal lines.
XYZ0Model Pitch3D(bool low) {
  Builder b;
  b.place = StadiumPlace;
  const uint32_t light = b.Texture(low ? "grassl" : "grass1", "grass");
  const uint32_t dark = low ? light : b.Texture("grass2", "grass");
  const uint32_t beyond = low ? light : b.Texture("grass3", "grass");
  const float stripe = (Pitch.maxY - Pitch.minY) / 12.0f;  // 160
  const float step = low ? 2 * stripe : stripe;
  std::vector<float> ys{kGroundMinY};
  for (float y = Pitch.minY - step * std::floor((Pitch.minY - kGroundMinY) / step); y < kGroundMaxY; y += step)
    if (y > kGroundMinY) ys.push_back(y);
  ys.push_back(kGroundMaxY);
  const int columns = low ? 5 : 10;
  std::vector<float> xs;
  // Columns: the ground beyond each touch line, then the pitch in equal parts.
  xs.push_back(kGroundMinX);
  for (int i = 0; i <= columns; ++i) xs.push_back(Pitch.minX + (Pitch.maxX - Pitch.minX) * i / static_cast<float>(columns));
  xs.push_back(kGroundMaxX);
  for (size_t j = 0; j + 1 < ys.size(); ++j)
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      const float x0 = xs[i], x1 = xs[i + 1], y0 = ys[j], y1 = ys[j + 1];
      // Which stripe (counted from the first goal line) the tile lies in.
      const int n = static_cast<int>(std::floor((0.5f * (y0 + y1) - Pitch.minY) / step));
      const bool outside = i == 0 || i + 2 == xs.size() || y1 <= Pitch.minY || y0 >= Pitch.maxY;
      // The texture's v runs along a whole step; a part tile takes its part.
      const float v0 = (y0 - (Pitch.minY + n * step)) / step, v1 = (y1 - (Pitch.minY + n * step)) / step;
      const uint32_t tex = outside ? beyond : ((n & 1) ? dark : light);
      Flat(b, tex, {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}}, {0, 1, 1, 0}, {v0, v0, v1, v1});
    }
  Markings(b);
  return b.model;
}

Image Grass(int w, int h, Rgb base, bool night) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int n = Roll(25) - 12;
      Rgb c{base.r + n / 2, base.g + n, base.b + n / 3};
      if (night) c = Scale(c, 0.62f);
      img.Set(x, y, c);
    }
  return img;
}

}  // namespace

bool WritePitches(const std::filesystem::path& dir) {
  SetPitchGeometry();
  if (!WriteModel(dir, "stadium\\models\\newgrass.xyz", Pitch3D(false)) ||
      !WriteModel(dir, "stadium\\models\\lowgrass.xyz", Pitch3D(true)))
    return false;
  const Rgb lightGreen{70, 150, 50}, darkGreen{56, 128, 40}, outside{62, 136, 48};
  for (bool night : {false, true}) {
    const std::string folder = night ? "stadium\\textures\\pitchn\\" : "stadium\\textures\\pitchd\\";
    Image low(64, 128);
    const Image top = Grass(64, 64, lightGreen, night), bottom = Grass(64, 64, darkGreen, night);
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 64; ++x) low.Set(x, y, y < 64 ? top.Get(x, y) : bottom.Get(x, y - 64));
    Image lines(16, 16);
    lines.Fill(night ? Rgb{200, 205, 200} : Rgb{242, 246, 240}, 6);
    if (!WriteGameFile(dir, folder + "grass1.gfx", top.File()) ||
        !WriteGameFile(dir, folder + "grass2.gfx", bottom.File()) ||
        !WriteGameFile(dir, folder + "grass3.gfx", Grass(64, 64, outside, night).File()) ||
        !WriteGameFile(dir, folder + "grassl.gfx", low.File()) || !WriteGameFile(dir, folder + "lines.gfx", lines.File()))
      return false;
  }
  return true;
}

}  // namespace genmodels
