// The two stadiums: "bigstad" (two tiers of stands, tall roofs with the
// floodlights along their front edges, about 5,000 triangles) and "stad2"
// (one tier under lower roofs, a floodlight tower in each open corner, trees,
// about 3,000), each with its texture list beside it and its textures by day
// and by night, in the stadium's axes (see StadiumPlace).
//
// Texture names: "clouds" (the sky all round), "ground", "wall", "concrete",
// "roof", "girder", "pole", "flood", "dugout", "trees"; "crowd1" (lower
// tier) and "crowd2" (upper tier) read a file per crowd level from their
// folder (1_4, 1_2, 3_4, full: more seats filled as the level grows);
// "main1".."main5" (advertising) come from the folder's ENG. A texture
// record's second name is the part of the stadium it belongs to ("sky",
// "stand", "roof", "boards", ...).
//
// The list (<name>.lst): one "part texture flag" a line, every entry naming
// both (no '#', no comment lines, so it reads the same whichever way a
// reader takes a leading '#'); flag 1 draws the thin parts (walls, roofs,
// girders, dug-outs, trees) from both sides. Its order is the drawing order:
// the sky first, the see-through parts last.
#include <algorithm>
#include <cmath>
#include <string>

#include "gamecode/matchobj.h"
#include "genmodels.h"

namespace genmodels {
namespace {

// One row of the texture list.
struct ListRow {
  const char* part;
  const char* texture;
  int flag;
};
constexpr ListRow kList[] = {
    {"sky", "clouds", 0},    {"ground", "ground", 0}, {"stand", "concrete", 0}, {"stand", "wall", 1},
    {"roof", "roof", 1},     {"girder", "girder", 1}, {"tower", "pole", 0},     {"dugout", "dugout", 1},
    {"crowd", "crowd1", 0},  {"crowd", "crowd2", 0},  {"boards", "main1", 0},   {"boards", "main2", 0},
    {"boards", "main3", 0},  {"boards", "main4", 0},  {"boards", "main5", 0},   {"flood", "flood", 0},
    {"trees", "trees", 1},
};

// A stand along one side of the ground: s runs along it, d outwards from
// its front line, z up; (along, out, up) is right-handed, so faces wound
// counter-clockwise here are counter-clockwise in the world.
struct Frame {
  V3 origin, along, out;
  float length;
  V3 At(float s, float d, float z) const { return origin + along * s + out * d + V3{0, 0, z}; }
};

struct Tier {
  float d0, d1, z0, z1;
  const char* crowd;
  int rows;
};

struct Stand {
  Tier tiers[2];
  int tierCount;
  float depth;     // the back wall's distance from the front
  float roofZ;     // the roof's height
  float overhang;  // how far the roof reaches towards the pitch
  float boardD;    // the advertising boards' line (negative: in front)
  float boardFrom, boardTo;  // the boards' stretch along the stand
  bool trussRoof;            // girders on the roof (else posts under it)
  float lampD, lampZ;        // a bank of floodlights under the roof's edge (lampZ 0: none)
};

class StadiumBuilder {
 public:
  Builder b;
  float segment = 60;  // about this long, one cell of crowd along a stand

  explicit StadiumBuilder() { b.place = StadiumPlace; }

  uint32_t Tex(const char* name, const char* part) { return b.Texture(name, part); }

  void Sky(int sides, float radius, float height) {
    const uint32_t t = Tex("clouds", "sky");
    const V3 c{static_cast<float>(Pitch.centreX), static_cast<float>(Pitch.centreY), 0};
    for (int i = 0; i < sides; ++i) {
      const float a0 = 2 * kPi * static_cast<float>(i) / sides, a1 = 2 * kPi * static_cast<float>(i + 1) / sides;
      const V3 p0 = c + V3{radius * std::cos(a0), radius * std::sin(a0), 0};
      const V3 p1 = c + V3{radius * std::cos(a1), radius * std::sin(a1), 0};
      // Seen from inside: counter-clockwise from the centre.
      b.Quad(t, p1, p0, p0 + V3{0, 0, height}, p1 + V3{0, 0, height}, 0, 1, 1, 0);
    }
  }

  // The ground from the pitch's edge out to the sky, in four pieces.
  void Ground(float reach) {
    const uint32_t t = Tex("ground", "ground");
    const float cx = Pitch.centreX, cy = Pitch.centreY;
    const V3 in[4] = {{kGroundMinX, kGroundMinY, 0}, {kGroundMaxX, kGroundMinY, 0}, {kGroundMaxX, kGroundMaxY, 0},
                      {kGroundMinX, kGroundMaxY, 0}};
    const V3 outer[4] = {{cx - reach, cy - reach, 0}, {cx + reach, cy - reach, 0}, {cx + reach, cy + reach, 0},
                         {cx - reach, cy + reach, 0}};
    for (int i = 0; i < 4; ++i) {
      const int j = (i + 1) % 4;
      b.Quad(t, outer[i], outer[j], in[j], in[i], 0, 0, 8, 2);
    }
  }

  void Stand(const Frame& f, const Stand& st) {
    const int nu = std::max(4, static_cast<int>(f.length / segment));
    const uint32_t wall = Tex("wall", "stand"), roof = Tex("roof", "roof");
    // Front wall of the lower tier, facing the pitch.
    const Tier& low = st.tiers[0];
    b.Grid(wall, f.At(0, 0, 0), f.At(f.length, 0, 0), f.At(f.length, 0, low.z0), f.At(0, 0, low.z0), nu / 4, 1);
    for (int k = 0; k < st.tierCount; ++k) {
      const Tier& t = st.tiers[k];
      const uint32_t crowd = Tex(t.crowd, "crowd");
      b.Grid(crowd, f.At(0, t.d0, t.z0), f.At(f.length, t.d0, t.z0), f.At(f.length, t.d1, t.z1),
             f.At(0, t.d1, t.z1), nu, t.rows);
      if (k > 0) {
        // The upper tier's front: a wall up from the lower tier, the
        // advertising strip along its top.
        const float below = low.z0 + (low.z1 - low.z0) * (t.d0 - low.d0) / (low.d1 - low.d0);
        const float strip = std::min(36.0f, (t.z0 - below) / 2);
        b.Grid(wall, f.At(0, t.d0, below), f.At(f.length, t.d0, below), f.At(f.length, t.d0, t.z0 - strip),
               f.At(0, t.d0, t.z0 - strip), nu / 4, 1);
        const uint32_t advert = Tex("main5", "boards");
        b.Grid(advert, f.At(0, t.d0, t.z0 - strip), f.At(f.length, t.d0, t.z0 - strip), f.At(f.length, t.d0, t.z0),
               f.At(0, t.d0, t.z0), nu / 4, 1);
      }
      // Behind the top tier's last row, up to the roof: the stand's back,
      // inside (a lower tier runs on under the one above it).
      if (k == st.tierCount - 1)
        b.Grid(wall, f.At(0, t.d1, t.z1), f.At(f.length, t.d1, t.z1), f.At(f.length, t.d1, st.roofZ),
             f.At(0, t.d1, st.roofZ), nu / 4, 1);
    }
    // The back wall, seen from outside.
    b.Grid(wall, f.At(f.length, st.depth, 0), f.At(0, st.depth, 0), f.At(0, st.depth, st.roofZ),
           f.At(f.length, st.depth, st.roofZ), nu / 4, 2);
    // The two ends: the stand's profile, closed.
    const Tier& top = st.tiers[st.tierCount - 1];
    for (int end = 0; end < 2; ++end) {
      const float s = end == 0 ? 0 : f.length;
      const uint32_t concrete = Tex("concrete", "stand");
      // Counter-clockwise in (d, z) faces +along: the far end; the near end
      // is the other way round.
      V3 q[4] = {f.At(s, 0, 0), f.At(s, st.depth, 0), f.At(s, st.depth, st.roofZ), f.At(s, 0, low.z0)};
      V3 r[4] = {f.At(s, 0, low.z0), f.At(s, st.depth, st.roofZ), f.At(s, top.d0, st.roofZ), f.At(s, top.d0, top.z0)};
      if (end == 0) {
        std::reverse(q, q + 4);
        std::reverse(r, r + 4);
      }
      b.Quad(concrete, q[0], q[1], q[2], q[3]);
      b.Quad(concrete, r[0], r[1], r[2], r[3]);
    }
    // The roof, from over the front to the back wall.
    b.Grid(roof, f.At(0, -st.overhang, st.roofZ), f.At(f.length, -st.overhang, st.roofZ),
           f.At(f.length, st.depth, st.roofZ), f.At(0, st.depth, st.roofZ), nu / 2, 2);
    // The roof's edge, facing the pitch.
    b.Quad(roof, f.At(0, -st.overhang, st.roofZ - 14), f.At(f.length, -st.overhang, st.roofZ - 14),
           f.At(f.length, -st.overhang, st.roofZ), f.At(0, -st.overhang, st.roofZ));
    // Girders: trusses standing on the roof, or posts holding it up.
    const uint32_t girder = Tex("girder", "girder");
    const int posts = std::max(2, static_cast<int>(f.length / 300));
    for (int i = 0; i <= posts; ++i) {
      const float s = f.length * static_cast<float>(i) / posts;
      if (st.trussRoof) {
        b.Quad(girder, f.At(s, -st.overhang, st.roofZ), f.At(s, st.depth, st.roofZ),
               f.At(s, st.depth, st.roofZ + 160), f.At(s, st.depth - 120, st.roofZ + 160));
      } else {
        const float z0 = low.z0 + (low.z1 - low.z0) * 0.05f;
        b.Quad(girder, f.At(s - 6, 10, z0), f.At(s + 6, 10, z0), f.At(s + 6, 10, st.roofZ), f.At(s - 6, 10, st.roofZ));
        b.Quad(girder, f.At(s, 4, z0), f.At(s, 16, z0), f.At(s, 16, st.roofZ), f.At(s, 4, st.roofZ));
      }
    }
    // Advertising boards in front of the stand.
    int n = 0;
    for (float s = st.boardFrom; s + 128 <= st.boardTo + 0.5f; s += 128, ++n) Board(f, s, st.boardD, 1 + (n + Roll(2)) % 4);
    if (st.lampZ > 0) Lamps(f, f.length / 2, st.lampD, st.lampZ, 240);
  }

  // One advertising board from s to s + 128 at distance d: the message
  // towards the pitch, the plain back towards the stand.
  void Board(const Frame& f, float s, float d, int advert) {
    const float length = 128, height = 16;
    const uint32_t front = Tex(("main" + std::to_string(advert)).c_str(), "boards"), wall = Tex("wall", "stand");
    b.Quad(front, f.At(s, d, 0), f.At(s + length, d, 0), f.At(s + length, d, height), f.At(s, d, height));
    b.Quad(wall, f.At(s + length, d + 1, 0), f.At(s, d + 1, 0), f.At(s, d + 1, height), f.At(s + length, d + 1, height));
  }

  // A bank of floodlights centred at (s, d, z) of a frame, facing the pitch
  // and tipped down towards it.
  void Lamps(const Frame& f, float s, float d, float z, float width) {
    const uint32_t flood = Tex("flood", "flood"), back = Tex("roof", "flood");
    const float h = 50, tilt = 20;
    const V3 a = f.At(s - width / 2, d - tilt / 2, z - h / 2), c = f.At(s + width / 2, d - tilt / 2, z - h / 2);
    const V3 e = f.At(s + width / 2, d + tilt / 2, z + h / 2), g = f.At(s - width / 2, d + tilt / 2, z + h / 2);
    b.Quad(flood, a, c, e, g);
    b.Quad(back, c, a, g, e);
  }

  void Dugout(float yc) {
    // Open towards the pitch (+x), set in front of the stand on the x- side.
    const uint32_t t = Tex("dugout", "dugout");
    const float x0 = -20, x1 = 40, y0 = yc - 60, y1 = yc + 60, h = 24, front = 18;
    b.Quad(t, {x0, y0, 0}, {x0, y1, 0}, {x0, y1, h}, {x0, y0, h});                  // back, facing +x
    b.Quad(t, {x0, y0, h}, {x0, y1, h}, {x1, y1, front}, {x1, y0, front});          // roof, facing up
    b.Quad(t, {x1, y0, 0}, {x0, y0, 0}, {x0, y0, h}, {x1, y0, front});              // the two ends
    b.Quad(t, {x0, y1, 0}, {x1, y1, 0}, {x1, y1, front}, {x0, y1, h});
  }

  // A floodlight tower: a tapering pylon and its lamps at the top, turned
  // to the pitch centre.
  void Tower(V3 base, float height) {
    const uint32_t pole = Tex("pole", "tower");
    const V3 c{static_cast<float>(Pitch.centreX), static_cast<float>(Pitch.centreY), 0};
    const int levels = 4;
    for (int k = 0; k < levels; ++k) {
      const float z0 = height * k / levels, z1 = height * (k + 1) / levels;
      const float r0 = 14 - 8.0f * k / levels, r1 = 14 - 8.0f * (k + 1) / levels;
      const V3 lo[4] = {{-r0, -r0, z0}, {r0, -r0, z0}, {r0, r0, z0}, {-r0, r0, z0}};
      const V3 hi[4] = {{-r1, -r1, z1}, {r1, -r1, z1}, {r1, r1, z1}, {-r1, r1, z1}};
      for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        b.Quad(pole, base + lo[i], base + lo[j], base + hi[j], base + hi[i]);
      }
    }
    const V3 toCentre = Unit(V3{c.x - base.x, c.y - base.y, 0});
    Frame f{base, V3{-toCentre.y, toCentre.x, 0} * -1.0f, toCentre * -1.0f, 0};
    // f.out points away from the pitch, so the lamps face it.
    Lamps(f, 0, 0, height, 110);
    Lamps(f, 0, 0, height + 56, 110);
  }

  void Tree(V3 at, float height) {
    const uint32_t t = Tex("trees", "trees");
    const float w = height * 0.7f;
    b.Quad(t, at + V3{-w / 2, 0, 0}, at + V3{w / 2, 0, 0}, at + V3{w / 2, 0, height}, at + V3{-w / 2, 0, height});
    b.Quad(t, at + V3{0, -w / 2, 0}, at + V3{0, w / 2, 0}, at + V3{0, w / 2, height}, at + V3{0, -w / 2, height});
  }

  void CornerBlock(V3 lo, V3 hi) {
    b.Box(Tex("concrete", "stand"), lo, hi);
  }
};

// The four sides' frames: x- side, x+ side, the first goal end (y-), the
// second (y+).
Frame SideFrame(int side) {
  const float lx = kGroundMaxX - kGroundMinX, ly = kGroundMaxY - kGroundMinY;
  switch (side) {
    case 0: return {{kGroundMinX, kGroundMinY, 0}, {0, 1, 0}, {-1, 0, 0}, ly};
    case 1: return {{kGroundMaxX, kGroundMaxY, 0}, {0, -1, 0}, {1, 0, 0}, ly};
    case 2: return {{kGroundMaxX, kGroundMinY, 0}, {-1, 0, 0}, {0, -1, 0}, lx};
    default: return {{kGroundMinX, kGroundMaxY, 0}, {1, 0, 0}, {0, 1, 0}, lx};
  }
}

// Where along a side's frame the pitch's own stretch lies (the boards).
void BoardStretch(int side, float* from, float* to) {
  if (side < 2) {
    *from = Pitch.minY - 40 - kGroundMinY;
    *to = Pitch.maxY + 40 - kGroundMinY;
  } else {
    *from = Pitch.minX - kGroundMinX;
    *to = Pitch.maxX - kGroundMinX;
  }
}

XYZ0Model BigStadium() {
  StadiumBuilder sb;
  sb.segment = 46;
  sb.Sky(20, 5000, 2600);
  sb.Ground(5000);
  // The floodlights along the roofs' edges, from the pitch centre: x+ side,
  // x- side, first end, second end.
  const float cx = Pitch.centreX, cy = Pitch.centreY;
  const V3 lights[4] = {{-738.1f, 0, 1030}, {715.9f, 0, 832}, {0, -1000, 758}, {0, 1000, 776}};
  for (int side = 0; side < 4; ++side) {
    const Frame f = SideFrame(side);
    const V3 light{cx + lights[side].x, cy + lights[side].y, lights[side].z};
    // The light's distance in front of the stand (negative d).
    const V3 rel = light - f.origin;
    const float lampD = rel.x * f.out.x + rel.y * f.out.y;
    Stand st{};
    st.tierCount = 2;
    st.roofZ = light.z + 30;
    st.tiers[0] = {0, 300, 22, 190, "crowd1", 5};
    // The upper tier starts a short wall above the lower one and climbs at
    // about 35 degrees; above it, the back of the stand up to the roof.
    const float upperFrom = 250, upperTo = 760;
    const float upperZ0 = 22 + (190 - 22) * upperFrom / 300 + 44;
    st.tiers[1] = {upperFrom, upperTo, upperZ0, std::min(st.roofZ - 150, upperZ0 + 0.7f * (upperTo - upperFrom)),
                   "crowd2", 6};
    st.depth = 780;
    st.overhang = -lampD + 12;
    st.boardD = side < 2 ? -124.0f : -140.0f;
    BoardStretch(side, &st.boardFrom, &st.boardTo);
    st.trussRoof = true;
    st.lampD = lampD;
    st.lampZ = light.z;
    if (side == 0) {
      // No boards where the dug-outs stand.
      Stand left = st, right = st;
      left.boardTo = cy - 200 - kGroundMinY;
      right.boardFrom = cy + 200 - kGroundMinY;
      Stand plain = st;
      plain.boardFrom = plain.boardTo = 0;
      sb.Stand(f, plain);
      // The boards either side of the dug-outs.
      for (const Stand* part : {&left, &right})
        for (float s = part->boardFrom; s + 128 <= part->boardTo + 0.5f; s += 128) sb.Board(f, s, st.boardD, 1 + Roll(4));
    } else {
      sb.Stand(f, st);
    }
  }
  sb.Dugout(cy - 110);
  sb.Dugout(cy + 110);
  // The corners between the stands: solid blocks as high as the lower roof.
  const float d = 780;
  sb.CornerBlock({kGroundMinX - d, kGroundMinY - d, 0}, {kGroundMinX, kGroundMinY, 700});
  sb.CornerBlock({kGroundMaxX, kGroundMinY - d, 0}, {kGroundMaxX + d, kGroundMinY, 700});
  sb.CornerBlock({kGroundMinX - d, kGroundMaxY, 0}, {kGroundMinX, kGroundMaxY + d, 700});
  sb.CornerBlock({kGroundMaxX, kGroundMaxY, 0}, {kGroundMaxX + d, kGroundMaxY + d, 700});
  return sb.b.model;
}

XYZ0Model SmallStadium() {
  StadiumBuilder sb;
  sb.segment = 56;
  sb.Sky(16, 5000, 2400);
  sb.Ground(5000);
  const float cy = Pitch.centreY;
  for (int side = 0; side < 4; ++side) {
    const Frame f = SideFrame(side);
    Stand st{};
    st.tierCount = 1;
    st.roofZ = side < 2 ? 260.0f : 230.0f;
    st.tiers[0] = {0, 340, 18, st.roofZ - 60, "crowd1", 6};
    st.depth = 360;
    st.overhang = 60;
    st.boardD = side < 2 ? -124.0f : -140.0f;
    BoardStretch(side, &st.boardFrom, &st.boardTo);
    if (side == 0) st.boardFrom = st.boardTo = 0;  // the dug-out side's boards come below
    st.trussRoof = false;
    sb.Stand(f, st);
    if (side == 0) {
      const float from = Pitch.minY - 40 - kGroundMinY, to = Pitch.maxY + 40 - kGroundMinY;
      for (float s = from; s + 128 <= to + 0.5f; s += 128) {
        const float mid = s + 64 + kGroundMinY;
        if (std::fabs(mid - cy) < 200) continue;
        sb.Board(f, s, st.boardD, 1 + Roll(4));
      }
    }
  }
  sb.Dugout(cy - 110);
  sb.Dugout(cy + 110);
  // The four corner towers and a few trees in the open corners.
  const float cx = Pitch.centreX;
  for (int i = 0; i < 4; ++i) {
    const float sx = (i & 1) ? 1.0f : -1.0f, sy = (i & 2) ? 1.0f : -1.0f;
    sb.Tower({cx + sx * 900, cy + sy * 1300, 0}, 620);
    for (int t = 0; t < 3; ++t)
      sb.Tree({cx + sx * (980 + 90.0f * t + static_cast<float>(Roll(40))), cy + sy * (1240 + 70.0f * t), 0},
              110 + static_cast<float>(Roll(40)));
  }
  return sb.b.model;
}

// ---- textures ----------------------------------------------------------------------

struct Look {
  Rgb seat, wall, accent;
};

Image Clouds(bool night) {
  Image img(128, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 128; ++x) {
      const float t = static_cast<float>(y) / 63;
      Rgb c = night ? Mix({6, 8, 22}, {18, 20, 36}, t) : Mix({70, 120, 200}, {170, 200, 230}, t);
      img.Set(x, y, c);
    }
  for (int k = 0; k < (night ? 40 : 14); ++k) {
    const int x = Roll(128), y = Roll(night ? 40 : 44);
    if (night) {
      img.Set(x, y, {220, 220, 200});
      continue;
    }
    const int rw = 6 + Roll(12), rh = 2 + Roll(4);
    for (int dy = -rh; dy <= rh; ++dy)
      for (int dx = -rw; dx <= rw; ++dx) {
        const float e = static_cast<float>(dx * dx) / (rw * rw) + static_cast<float>(dy * dy) / (rh * rh);
        if (e > 1) continue;
        const int xx = (x + dx + 128) % 128, yy = std::clamp(y + dy, 0, 63);
        img.Set(xx, yy, Mix(img.Get(xx, yy), {245, 245, 248}, 1 - e * 0.6f));
      }
  }
  return img;
}

Image Plain(int w, int h, Rgb c, int noise, float light) {
  Image img(w, h);
  img.Fill(Scale(c, light), noise);
  return img;
}

Image Seams(Rgb c, float light, bool vertical) {
  Image img(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const int n = Roll(11) - 5;
      const bool seam = vertical ? (x % 16 == 0) : (y % 16 == 0);
      Rgb p = Scale(seam ? Scale(c, 0.6f) : c, light);
      img.Set(x, y, {p.r + n, p.g + n, p.b + n});
    }
  return img;
}

// A lattice of steel: beams along the edges and the diagonals, clear between.
Image Lattice(int w, int h, Rgb c, float light) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int cx = x % 16, cy = y % 16;
      const bool beam = x < 2 || x >= w - 2 || y < 2 || y >= h - 2 || cx == cy || cx == 15 - cy;
      img.Set(x, y, Scale(c, light), beam ? 255 : 0);
    }
  return img;
}

Image Flood(bool night) {
  Image img(64, 32);
  img.Fill(night ? Rgb{40, 40, 44} : Rgb{120, 122, 126}, 3);
  for (int ly = 0; ly < 2; ++ly)
    for (int lx = 0; lx < 6; ++lx) {
      const int cx = 5 + lx * 11, cy = 8 + ly * 16;
      for (int y = -5; y <= 5; ++y)
        for (int x = -5; x <= 5; ++x) {
          const float r = std::sqrt(static_cast<float>(x * x + y * y)) / 5;
          if (r > 1) continue;
          img.Set(cx + x, cy + y, night ? Mix({255, 255, 250}, {255, 236, 170}, r) : Mix({215, 220, 224}, {160, 164, 170}, r));
        }
    }
  return img;
}

Image Dugout(float light) {
  Image img(64, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) {
      const Rgb c = y < 4 ? Rgb{200, 200, 205} : Mix({120, 150, 170}, {60, 80, 95}, static_cast<float>(y) / 31);
      img.Set(x, y, Scale(c, light));
    }
  return img;
}

Image Trees(float light) {
  Image img(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const float dx = (static_cast<float>(x) - 31.5f) / 28, dy = (static_cast<float>(y) - 24) / 24;
      const bool crown = dx * dx + dy * dy < 1 && Roll(10) > 0;
      const bool trunk = std::abs(x - 32) < 3 && y >= 40;
      const int n = Roll(30) - 15;
      if (crown)
        img.Set(x, y, Scale(Rgb{40 + n, 92 + n, 36 + n / 2}, light));
      else if (trunk)
        img.Set(x, y, Scale(Rgb{84, 60, 36}, light));
      else
        img.Set(x, y, {0, 0, 0}, 0);
    }
  return img;
}

// A terrace of seats in rows; a seat holds a supporter when its own fixed
// roll lies under the level's fill, so every level keeps the people of the
// levels below it.
Image Crowd(Rgb seat, float fill, uint32_t seed, float light) {
  Image img(64, 64);
  uint32_t s = seed;
  auto next = [&s]() {
    s = s * 1664525u + 1013904223u;
    return s >> 8;
  };
  img.Fill(Scale({90, 90, 92}, light), 4);  // the steps
  for (int cy = 0; cy < 8; ++cy)
    for (int cx = 0; cx < 8; ++cx) {
      const float roll = static_cast<float>(next() % 1000) / 1000.0f;
      const Rgb shirt{static_cast<int>(next() % 220) + 20, static_cast<int>(next() % 220) + 20,
                      static_cast<int>(next() % 220) + 20};
      const Rgb skin = next() % 4 == 0 ? Rgb{110, 76, 50} : Rgb{222, 180, 150};
      const int x0 = cx * 8, y0 = cy * 8;
      img.Rect(x0 + 1, y0 + 4, x0 + 7, y0 + 8, Scale(seat, light));  // the seat
      if (roll < fill) {
        img.Rect(x0 + 2, y0 + 3, x0 + 6, y0 + 7, Scale(shirt, light));  // a body
        img.Rect(x0 + 3, y0 + 1, x0 + 5, y0 + 3, Scale(skin, light));   // a head
      }
    }
  return img;
}

// An advertising board: a coloured field with a blocky word on it.
Image Advert(int n, float light) {
  const Rgb fields[5] = {{200, 30, 30}, {20, 60, 170}, {240, 200, 20}, {20, 130, 60}, {30, 30, 30}};
  const Rgb inks[5] = {{250, 250, 250}, {250, 220, 40}, {30, 30, 120}, {250, 250, 250}, {250, 120, 20}};
  Image img(128, 32);
  img.Fill(Scale(fields[n % 5], light), 2);
  int x = 10 + Roll(8);
  while (x < 112) {
    const int w = 4 + Roll(8);
    for (int y = 8; y < 24; ++y)
      for (int xx = x; xx < x + w; ++xx)
        if (Roll(7) > 0) img.Set(xx, y, Scale(inks[n % 5], light));
    x += w + 3 + Roll(4);
    if (Roll(5) == 0) x += 6;
  }
  return img;
}

bool WriteTextures(const std::filesystem::path& dir, const std::string& stad, const XYZ0Model& model,
                   const Look& look) {
  for (bool night : {false, true}) {
    const std::string folder = "stadium\\textures\\" + stad + (night ? "n" : "d") + "\\";
    const float light = night ? 0.45f : 1.0f;
    for (const XYZ0Texture& t : model.textures) {
      const std::string& n = t.name;
      bool ok = true;
      if (n.rfind("crowd", 0) == 0) {
        const char* variants[4] = {"1_4", "1_2", "3_4", "full"};
        const float fills[4] = {0.25f, 0.5f, 0.75f, 1.0f};
        const uint32_t seed = Next();
        for (int v = 0; v < 4 && ok; ++v)
          ok = WriteGameFile(dir, folder + n + "\\" + variants[v] + ".gfx",
                             Crowd(n == "crowd2" ? look.accent : look.seat, fills[v], seed, night ? 0.5f : 1.0f).File());
      } else if (n.rfind("main", 0) == 0) {
        ok = WriteGameFile(dir, folder + "ENG\\" + n + ".gfx", Advert(n.back() - '1', night ? 0.6f : 1.0f).File());
      } else {
        Image img = n == "clouds"     ? Clouds(night)
                    : n == "ground"   ? Plain(64, 64, {74, 112, 52}, 8, light)
                    : n == "concrete" ? Plain(64, 64, {150, 148, 142}, 10, light)
                    : n == "wall"     ? Seams(look.wall, light, false)
                    : n == "roof"     ? Seams({196, 198, 202}, light, true)
                    : n == "girder"   ? Lattice(64, 64, {70, 72, 78}, light)
                    : n == "pole"     ? Lattice(32, 64, {150, 152, 158}, light)
                    : n == "flood"    ? Flood(night)
                    : n == "dugout"   ? Dugout(light)
                    : n == "trees"    ? Trees(light)
                                      : Plain(32, 32, {128, 128, 128}, 4, light);
        ok = WriteGameFile(dir, folder + n + ".gfx", img.File());
      }
      if (!ok) return false;
    }
  }
  return true;
}

// The list rows whose texture the model uses.
std::string TextureList(const XYZ0Model& model) {
  std::string text;
  for (const ListRow& row : kList) {
    bool used = false;
    for (const XYZ0Texture& t : model.textures) used = used || t.name == row.texture;
    if (!used) continue;
    text += std::string(row.part) + " " + row.texture + " " + std::to_string(row.flag) + "\n";
  }
  return text;
}

}  // namespace

bool WriteStadiums(const std::filesystem::path& dir) {
  SetPitchGeometry();
  struct Made {
    const char* name;
    XYZ0Model model;
    Look look;
  } made[2] = {{"bigstad", BigStadium(), {{180, 30, 36}, {200, 196, 188}, {36, 60, 160}}},
               {"stad2", SmallStadium(), {{30, 70, 170}, {170, 160, 140}, {30, 70, 170}}}};
  for (const Made& m : made) {
    const std::string list = TextureList(m.model);
    if (!WriteModel(dir, std::string("stadium\\models\\") + m.name + ".xyz", m.model) ||
        !WriteGameFile(dir, std::string("stadium\\models\\") + m.name + ".lst", Bytes(list.begin(), list.end())) ||
        !WriteTextures(dir, m.name, m.model, m.look))
      return false;
  }
  return true;
}

}  // namespace genmodels
