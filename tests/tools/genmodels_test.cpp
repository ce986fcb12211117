// The 3D match's data set as the build packs it into the CD pak: every model
// is sound XYZ0 data, lands where its loader's transforms put it, is about
// as fine as its level asks, and every texture it names is in the pak where
// the loaders look; the whole zvdata\d3d tree stays under 16 MB.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bytes.h"
#include "engine/d3dmath.h"
#include "engine/d3dobj.h"
#include "engine/mem_win.h"
#include "engine/pakfile.h"
#include "gamecode/matchrec.h"
#include "render256/kitload.h"
#include "world/kit_designs.h"
#include "support/built_game.h"
#include "support/engine_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr float kPi = 3.14159265f;
// These are the midpoints of the ranges below: (156 + 1436) / 2 = 796 and (122 + 2042) / 2 = 1082.
// Stadium and goal models are translated to this point.
constexpr float kCentreX = 796, kCentreY = 1082;
// The extent the pitch's line texture must reach in x and y once placed. The goals are put on
// kMaxY and kMinY, and the corner flag at kMinX, kMinY.
constexpr float kMinX = 156, kMaxX = 1436, kMinY = 122, kMaxY = 2042;

// Axis-aligned bounds in x, y and z. lo starts above and hi below any coordinate, so the first Add
// sets both; a box given no point keeps lo greater than hi.
struct Box {
  float lo[3] = {1e30f, 1e30f, 1e30f};
  float hi[3] = {-1e30f, -1e30f, -1e30f};
  void Add(float x, float y, float z) {
    const float v[3] = {x, y, z};
    for (int i = 0; i < 3; ++i) {
      lo[i] = std::min(lo[i], v[i]);
      hi[i] = std::max(hi[i], v[i]);
    }
  }
};

// Mounts only the built CD pak for each test, or skips the test when the build made none; open is
// set only once the pak is added.
class GenModelsTest : public EngineTest {
 protected:
  bool open = false;
  void SetUp() override {
    EngineTest::SetUp();
    const std::filesystem::path pak = BuiltGameDir() / "cd" / "pakfiles" / "cdcommon";
    if (!std::filesystem::exists(pak.string() + ".pki")) GTEST_SKIP() << "no built CD pak";
    InitMemory(9500);
    PakFileInit();
    PakFileAdd(pak.string().c_str());
    PakFileAddDone();
    open = true;
  }

  // The name is copied into a local buffer because PakNormaliseName rewrites it in place. A name
  // longer than 511 characters is cut short by snprintf.
  static bool Exists(const std::string& name) {
    char copy[512];
    std::snprintf(copy, sizeof copy, "%s", name.c_str());
    PakNormaliseName(copy);
    return SearchFile(copy) != nullptr;
  }
  static Bytes Load(const std::string& name) {
    PakFileEntry* e = PakOpenFile(name.c_str());
    Bytes b(PakFileSize(e));
    PakReadWhole(b.data(), e);
    PakCloseFile(e);
    return b;
  }
  // A model, checked as the loader checks it.
  static Bytes Model(const std::string& name) {
    Bytes b = Load("zvdata\\d3d\\" + name);
    char fault[200];
    // A fault is reported, but the bytes are returned anyway, so the test goes on and may report
    // further failures on the same model.
    EXPECT_TRUE(D3DObj_FindXYZDataFault(b.data(), b.size(), fault, sizeof fault)) << name << ": " << fault;
    return b;
  }
  static std::vector<XYZ0Point> Points(const Bytes& b) {
    const XYZ0Header h = XYZ0ReadHeader(b.data());
    std::vector<XYZ0Point> p;
    // Each record is read through the header's table, one per index up to the table's count.
    for (uint32_t i = 0; i < h.points.count; ++i) p.push_back(XYZ0ReadPoint(h.points.Record(b.data(), i)));
    return p;
  }
  static std::vector<XYZ0Polygon> Polygons(const Bytes& b) {
    const XYZ0Header h = XYZ0ReadHeader(b.data());
    std::vector<XYZ0Polygon> p;
    for (uint32_t i = 0; i < h.polygons.count; ++i) p.push_back(XYZ0ReadPolygon(h.polygons.Record(b.data(), i)));
    return p;
  }
  // Texture records: name and second name.
  static std::vector<std::pair<std::string, std::string>> Textures(const Bytes& b) {
    const XYZ0Header h = XYZ0ReadHeader(b.data());
    std::vector<std::pair<std::string, std::string>> t;
    for (uint32_t i = 0; i < h.textures.count; ++i) {
      // A texture record holds its name at its start and a second name 32 bytes in; both are read
      // as nul-terminated strings.
      const char* r = reinterpret_cast<const char*>(h.textures.Record(b.data(), i));
      t.emplace_back(std::string(r), std::string(r + 32));
    }
    return t;
  }
  static size_t Triangles(const Bytes& b) {
    size_t n = 0;
    // A polygon of n points counts as n - 2 triangles, a fan from its first point; a quad gives 2.
    for (const XYZ0Polygon& p : Polygons(b)) n += p.pointCount - 2;
    return n;
  }
  static Box Bounds(const Bytes& b) {
    Box box;
    for (const XYZ0Point& p : Points(b)) box.Add(p.x, p.y, p.z);
    return box;
  }
  // The stadium loader's transforms: about x by pi/2, by 1000, to the centre.
  static Bytes PlaceStadium(Bytes b) {
    // The order is rotation, then scale, then translation; translating first would have the centre
    // offset multiplied by 1000.
    XYZData_RotateX(b.data(), kPi / 2);
    XYZData_Scale(b.data(), 1000, 1000, 1000);
    XYZData_Translate(b.data(), kCentreX, kCentreY, 0);
    return b;
  }
};

// ---- the pitch ------------------------------------------------------------------

TEST_F(GenModelsTest, PitchMarkingsLieOnTheLinesAtGroundLevel) {
  // Both grass models must hold the lines in the same place. Below, lowgrass is also compared with
  // newgrass.
  for (const char* name : {"newgrass", "lowgrass"}) {
    SCOPED_TRACE(name);
    const Bytes b = PlaceStadium(Model(std::string("stadium\\models\\") + name + ".xyz"));
    const auto textures = Textures(b);
    const auto points = Points(b);
    Box lines, grass;
    // Each polygon's points go into one box chosen by its texture: the texture named lines feeds
    // the markings box, and any other texture feeds the grass box.
    for (const XYZ0Polygon& p : Polygons(b))
      for (uint32_t k = 0; k < p.pointCount; ++k) {
        const XYZ0Point& q = points[p.point[k]];
        (textures[p.texture].first == "lines" ? lines : grass).Add(q.x, q.y, q.z);
      }
    // The markings must reach kMinX to kMaxX and kMinY to kMaxY within a tenth, and must lie flat
    // at height 0.
    EXPECT_NEAR(lines.lo[0], kMinX, 0.1f);
    EXPECT_NEAR(lines.hi[0], kMaxX, 0.1f);
    EXPECT_NEAR(lines.lo[1], kMinY, 0.1f);
    EXPECT_NEAR(lines.hi[1], kMaxY, 0.1f);
    EXPECT_NEAR(lines.lo[2], 0, 0.01f);
    EXPECT_NEAR(lines.hi[2], 0, 0.01f);
    // The grass runs beyond the lines all round.
    EXPECT_LT(grass.lo[0], kMinX - 50);
    EXPECT_GT(grass.hi[0], kMaxX + 50);
    EXPECT_LT(grass.lo[1], kMinY - 50);
    EXPECT_GT(grass.hi[1], kMaxY + 50);
    // Only the grass's top is held to 0; its bottom is not checked.
    EXPECT_NEAR(grass.hi[2], 0, 0.01f);
    // Each pitch texture must have a file in both the pitchd and the pitchn folder.
    for (const auto& t : textures)
      for (const char* light : {"pitchd", "pitchn"})
        EXPECT_TRUE(Exists(std::string("zvdata\\d3d\\stadium\\textures\\") + light + "\\" + t.first + ".gfx"))
            << t.first;
  }
  // Cards without mip maps get fewer textures.
  EXPECT_LT(Textures(Model("stadium\\models\\lowgrass.xyz")).size(),
            Textures(Model("stadium\\models\\newgrass.xyz")).size());
}

// ---- goals, flag, ball, ground mark -------------------------------------------------------

TEST_F(GenModelsTest, GoalPartsStandBetweenThePostsOnTheGoalLines) {
  // The four parts of a goal. Part 1, the top, is the only one not required to reach the ground.
  const char* parts[4] = {"gback", "gtop", "gleft", "gright"};
  for (int part = 0; part < 4; ++part)
    for (int goal = 0; goal < 2; ++goal) {
      SCOPED_TRACE(std::string(parts[part]) + (goal ? " goal 2" : " goal 1"));
      Bytes b = Model(std::string("stadium\\models\\misc\\goal\\") + parts[part] + ".xyz");
      // The transforms applied here are two quarter turns and a scale of 66 across, 28 deep and
      // 44.8 high. Goal 1 then gets a half turn so it faces the other way. Last comes the move
      // onto its line.
      XYZData_RotateX(b.data(), kPi / 2);
      XYZData_RotateZ(b.data(), kPi / 2);
      XYZData_Scale(b.data(), 66, 28, 44.8f);
      if (goal == 1) XYZData_RotateZ(b.data(), kPi);
      // Goal 0 stands on kMaxY and goal 1 on kMinY, matching the half turn.
      XYZData_Translate(b.data(), kCentreX, goal ? kMinY : kMaxY, 0);
      const Box box = Bounds(b);
      // The posts span the centre plus or minus the x scale: 796 - 66 = 730 and 796 + 66 = 862,
      // with 2.5 to spare on each side.
      EXPECT_GE(box.lo[0], 730 - 2.5f);
      EXPECT_LE(box.hi[0], 862 + 2.5f);
      EXPECT_GE(box.lo[2], -0.01f);
      if (part != 1) {
        EXPECT_NEAR(box.lo[2], 0, 0.01f);  // all but the top stand on the ground
      }
      // The height may be at most the z scale, 44.8, plus 2.
      EXPECT_LE(box.hi[2], 44.8f + 2);
      // The net lies behind its goal line, at most 28 deep.
      if (goal == 0) {
        // Goal 0's net runs outward from kMaxY by at most 28, and goal 1's runs downward from
        // kMinY by the same limit.
        EXPECT_GE(box.lo[1], kMaxY - 2);
        EXPECT_LE(box.hi[1], kMaxY + 28 + 0.1f);
      } else {
        EXPECT_LE(box.hi[1], kMinY + 2);
        EXPECT_GE(box.lo[1], kMinY - 28 - 0.1f);
      }
      for (const auto& t : Textures(b))
        EXPECT_TRUE(Exists("zvdata\\d3d\\stadium\\textures\\goal\\" + t.first + ".gfx")) << t.first;
    }
}

TEST_F(GenModelsTest, CornerFlagStandsAtTheCorner) {
  Bytes b = Model("stadium\\models\\misc\\flag\\flag.xyz");
  XYZData_RotateX(b.data(), kPi / 2);
  XYZData_RotateZ(b.data(), kPi / 2);
  // The flag is scaled evenly and placed at the kMinX, kMinY corner.
  XYZData_Scale(b.data(), 44.8f, 44.8f, 44.8f);
  XYZData_Translate(b.data(), kMinX, kMinY, 0);
  const Box box = Bounds(b);
  EXPECT_NEAR(box.lo[2], 0, 0.01f);
  // The flag must stand between 20 and 40 high and stay within 12 of the corner on both ground
  // axes.
  EXPECT_GT(box.hi[2], 20);
  EXPECT_LT(box.hi[2], 40);
  for (int axis = 0; axis < 2; ++axis) {
    const float corner = axis == 0 ? kMinX : kMinY;
    EXPECT_LT(std::fabs(box.lo[axis] - corner), 12);
    EXPECT_LT(std::fabs(box.hi[axis] - corner), 12);
  }
  for (const auto& t : Textures(b)) EXPECT_TRUE(Exists("zvdata\\d3d\\stadium\\textures\\" + t.first + ".gfx"));
}

TEST_F(GenModelsTest, BallShadowAndGroundMarkAreSmallAndFlat) {
  Bytes ball = Model("simple\\model\\116ball.xyz");
  // After scaling by 38, the ball must reach 1.9 each way on every axis, so in the file it spans
  // about -0.05 to 0.05.
  XYZData_Scale(ball.data(), 38, 38, 38);
  const Box b = Bounds(ball);
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(b.hi[axis], 1.9f, 0.05f);
    EXPECT_NEAR(b.lo[axis], -1.9f, 0.05f);
  }
  Bytes shadow = Model("simple\\model\\ballsha0.xyz");
  XYZData_Scale(shadow.data(), 38, 38, 38);
  const Box s = Bounds(shadow);
  // The shadow must lie exactly at height 0.
  EXPECT_EQ(s.lo[2], 0);
  EXPECT_EQ(s.hi[2], 0);
  EXPECT_NEAR(s.hi[0], 1.9f, 0.05f);
  for (const auto& t : Textures(shadow)) EXPECT_EQ(t.first, "");  // the loader paints it
  Bytes mark = Model("simple\\model\\bollocks.xyz");
  // The negative x scale mirrors the mark, which reverses its winding; the loop below checks the
  // result.
  XYZData_Scale(mark.data(), -20, 20, 20);
  const Box m = Bounds(mark);
  EXPECT_EQ(m.hi[2], 0);
  // After scaling the mark must be 20 wide, so it is 1 wide in the file.
  EXPECT_NEAR(m.hi[0] - m.lo[0], 20, 0.01f);
  // After the mirror the mark faces up: counter-clockwise seen from above.
  const auto points = Points(mark);
  for (const XYZ0Polygon& p : Polygons(mark)) {
    const XYZ0Point &a = points[p.point[0]], &c = points[p.point[1]], &d = points[p.point[2]];
    // This is the z of the cross product (c - a) x (d - a) of the first two edges, which is
    // positive when a, c, d turn counter-clockwise in x and y.
    EXPECT_GT((c.x - a.x) * (d.y - a.y) - (c.y - a.y) * (d.x - a.x), 0);
  }
  for (const Bytes* model : {&ball, &mark})
    for (const auto& t : Textures(*model)) EXPECT_TRUE(Exists("zvdata\\d3d\\simple\\textures\\" + t.first + ".gfx"));
}

// ---- the stadiums ------------------------------------------------------------------

// A texture list: "part texture flag" a line.
struct ListEntry {
  std::string part, texture;
  int flag;
};
// Blank lines, which have no first word, are skipped. A line with a part but no readable texture
// or flag is reported as a failure and left out of the list.
std::vector<ListEntry> ParseList(const Bytes& b) {
  std::vector<ListEntry> list;
  std::istringstream in(std::string(b.begin(), b.end()));
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    ListEntry e;
    if (!(words >> e.part)) continue;
    if (!(words >> e.texture >> e.flag)) {
      ADD_FAILURE() << "bad list line '" << line << "'";
      continue;
    }
    list.push_back(e);
  }
  return list;
}

TEST_F(GenModelsTest, StadiumsSurroundThePitchAndNameTheirTextures) {
  struct Case {
    const char* name;
    size_t minTriangles, maxTriangles;
    float minHeight;
  };
  // Each stadium has its own triangle range and a height its top must exceed once placed.
  const Case cases[] = {{"bigstad", 4000, 6000, 700}, {"stad2", 2400, 3600, 350}};
  const char* variants[4] = {"1_4", "1_2", "3_4", "full"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ends the whole test as soon as one stadium model is absent.
    ASSERT_TRUE(Exists(std::string("zvdata\\d3d\\stadium\\models\\") + c.name + ".xyz"));
    const Bytes file = Model(std::string("stadium\\models\\") + c.name + ".xyz");
    const size_t triangles = Triangles(file);
    EXPECT_GE(triangles, c.minTriangles);
    EXPECT_LE(triangles, c.maxTriangles);
    const Bytes b = PlaceStadium(file);
    const Box box = Bounds(b);
    // The stadium must reach at least 150 beyond every edge of the markings.
    EXPECT_LT(box.lo[0], kMinX - 150);
    EXPECT_GT(box.hi[0], kMaxX + 150);
    EXPECT_LT(box.lo[1], kMinY - 150);
    EXPECT_GT(box.hi[1], kMaxY + 150);
    EXPECT_GE(box.lo[2], -0.01f);
    EXPECT_GT(box.hi[2], c.minHeight);
    // Nothing stands on the field of play.
    for (const XYZ0Point& p : Points(b))
      if (p.z > 0.5f) {
        // Only points higher than 0.5 count; ground-level points may lie inside the lines.
        EXPECT_FALSE(p.x > kMinX && p.x < kMaxX && p.y > kMinY && p.y < kMaxY) << p.x << " " << p.y;
      }
    // Every texture, day and night, where the scenery loader looks.
    bool crowd = false, adverts = false;
    for (const auto& t : Textures(b)) {
      ASSERT_FALSE(t.first.empty());
      for (const char* light : {"d", "n"}) {
        const std::string folder = std::string("zvdata\\d3d\\stadium\\textures\\") + c.name + light + "\\";
        // rfind at position 0 is a prefix test. A crowd texture needs one file per fill variant, a
        // texture starting with main needs one file under ENG, and any other texture needs one
        // file. Each goes in both folders, named after the stadium plus d or n.
        if (t.first.rfind("crowd", 0) == 0) {
          crowd = true;
          for (const char* v : variants) EXPECT_TRUE(Exists(folder + t.first + "\\" + v + ".gfx")) << t.first << v;
        } else if (t.first.rfind("main", 0) == 0) {
          adverts = true;
          EXPECT_TRUE(Exists(folder + "ENG\\" + t.first + ".gfx")) << t.first;
        } else {
          EXPECT_TRUE(Exists(folder + t.first + ".gfx")) << t.first;
        }
      }
    }
    EXPECT_TRUE(crowd);
    EXPECT_TRUE(adverts);
    // The list beside the model: flag 1 for the thin parts, every named
    // texture one the model uses.
    const std::vector<ListEntry> list = ParseList(Load(std::string("zvdata\\d3d\\stadium\\models\\") + c.name + ".lst"));
    // The list must hold between 10 and 64 entries.
    ASSERT_GE(list.size(), 10u);
    ASSERT_LE(list.size(), 64u);
    std::set<std::string> used;
    for (const auto& t : Textures(b)) used.insert(t.first);
    std::map<std::string, int> flags;
    for (const ListEntry& e : list) {
      // No line starts with '#': a comment and an entry for any part read
      // alike there.
      EXPECT_NE(e.part, "#") << e.texture;
      EXPECT_TRUE(e.flag == 0 || e.flag == 1) << e.texture;
      // An entry whose texture is # does not have to be used by the model.
      if (e.texture != "#") {
        EXPECT_TRUE(used.count(e.texture)) << e.texture;
      }
      // A texture named twice keeps its last flag.
      flags[e.texture] = e.flag;
    }
    // operator[] gives 0 for a thin part the list never names, so a missing one fails here as
    // well.
    for (const char* thin : {"wall", "roof", "girder", "dugout"}) EXPECT_EQ(flags[thin], 1) << thin;
  }
}

TEST_F(GenModelsTest, FullerCrowdsShowMoreOfThemselves) {
  // A seat with somebody on it is not the seat colour: count the texels that
  // change from one variant to the next.
  const char* variants[4] = {"1_4", "1_2", "3_4", "full"};
  for (const char* stad : {"bigstadd", "stad2d"}) {
    ASSERT_TRUE(Exists(std::string("zvdata\\d3d\\stadium\\textures\\") + stad + "\\crowd1\\full.gfx"));
    std::vector<Bytes> crowd;
    for (const char* v : variants)
      crowd.push_back(Load(std::string("zvdata\\d3d\\stadium\\textures\\") + stad + "\\crowd1\\" + v + ".gfx"));
    for (int k = 1; k < 4; ++k) {
      ASSERT_EQ(crowd[k].size(), crowd[0].size());
      size_t changed = 0;
      // Bytes past the 16-byte header are compared with the variant before: 1_2 with 1_4, 3_4 with
      // 1_2, and full with 3_4.
      for (size_t i = 16; i < crowd[k].size(); ++i) changed += crowd[k][i] != crowd[k - 1][i];
      EXPECT_GT(changed, 0u) << stad << " " << variants[k];
    }
  }
}

// ---- the people --------------------------------------------------------------------

// The kit part whose "%s.GFX" name a model uses, or -1.
int PartOf(const std::string& name) {
  // The match is with the table name plus .GFX, exact in case.
  for (int p = 0; p < KIT_PART_COUNT; ++p)
    if (name == std::string(KitPartTable[p].name) + ".GFX") return p;
  return -1;
}

TEST_F(GenModelsTest, PeopleShareTheirBonesAtEveryLevel) {
  struct Level {
    const char* name;
    size_t target;
  };
  // Each level's triangle count must lie within 60% to 140% of its target; for 500man that is 300
  // to 700.
  const Level levels[5] = {{"500man", 500}, {"300man", 300}, {"200man", 200}, {"100man", 100}, {"60man", 60}};
  // Set from the first model read, the player's 500man. Every later kind and level is compared
  // with it.
  std::vector<XYZ0Point> joints0;
  for (const char* kind : {"player", "keeper", "referee"})
    for (const Level& level : levels) {
      SCOPED_TRACE(std::string(kind) + " " + level.name);
      const Bytes b = Model(std::string("sskin\\models\\") + kind + "\\" + level.name + ".xyz");
      const size_t triangles = Triangles(b);
      EXPECT_GE(triangles, level.target * 6 / 10);
      EXPECT_LE(triangles, level.target * 14 / 10);
      const Box box = Bounds(b);
      EXPECT_NEAR(box.lo[2], 0, 0.5f);
      // The feet must be at height 0 within 0.5, and the top at 33 within 2.
      EXPECT_NEAR(box.hi[2], 33, 2);  // about two yards
      // The skeleton (the leading points up to the last one anything hangs
      // from) is the same at every level, parents before their points, and
      // every bone 0-20 has points.
      const auto points = Points(b);
      size_t skeleton = 0;
      std::set<uint16_t> bones;
      for (uint32_t i = 0; i < points.size(); ++i) {
        // A point whose parent is 0xFFFF is skipped. The skeleton ends one past the highest parent
        // index, so if point 14 is the highest parent, the skeleton is the first 15 points.
        if (points[i].parent != 0xFFFF) {
          EXPECT_LT(points[i].parent, i);
          skeleton = std::max<size_t>(skeleton, points[i].parent + 1u);
        }
        bones.insert(points[i].bone);
      }
      // Being 21 distinct unsigned values whose largest is 20, the bones are exactly 0 to 20.
      EXPECT_EQ(bones.size(), 21u);
      EXPECT_EQ(*bones.rbegin(), 20);
      const std::vector<XYZ0Point> joints(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(skeleton));
      if (joints0.empty()) joints0 = joints;
      // Stops the test on a skeleton of another length, so the loop below never reads past
      // joints0.
      ASSERT_EQ(joints.size(), joints0.size());
      for (size_t j = 0; j < joints.size(); ++j) {
        EXPECT_EQ(joints[j].bone, joints0[j].bone);
        EXPECT_EQ(joints[j].parent, joints0[j].parent);
        EXPECT_EQ(joints[j].x, joints0[j].x);
        EXPECT_EQ(joints[j].y, joints0[j].y);
        EXPECT_EQ(joints[j].z, joints0[j].z);
      }
      // Every textured group is a kit part; the referee's card is the one
      // plain group.
      int plain = 0;
      std::set<int> kinds;
      for (const auto& t : Textures(b)) {
        // A texture with no name is the plain group, and its second name must be card.
        if (t.first.empty()) {
          ++plain;
          EXPECT_EQ(t.second, "card");
          continue;
        }
        const int part = PartOf(t.first);
        // A name no kit part has stops the test.
        ASSERT_GE(part, 0) << t.first;
        kinds.insert(KitPartTable[part].kind);
      }
      // Only the referee has a plain group, and exactly one.
      EXPECT_EQ(plain, std::string(kind) == "referee" ? 1 : 0);
      // Goalkeepers wear the goalkeeper kit's shirt, the others the side's.
      const bool keeper = std::string(kind) == "keeper";
      // Every kind must also wear exactly one shorts part.
      EXPECT_EQ(kinds.count(KIT_KIND_KEEPER), keeper ? 1u : 0u);
      EXPECT_EQ(kinds.count(KIT_KIND_SHIRT), keeper ? 0u : 1u);
      EXPECT_EQ(kinds.count(KIT_KIND_SHORTS), 1u);
    }
  // The shadow model must have one texture, with no name, the same 21 bones, and its bottom on the
  // ground.
  const Bytes shadow = Model("sskin\\models\\shadow\\60shad.xyz");
  const auto textures = Textures(shadow);
  ASSERT_EQ(textures.size(), 1u);
  EXPECT_EQ(textures[0].first, "");
  std::set<uint16_t> bones;
  for (const XYZ0Point& p : Points(shadow)) bones.insert(p.bone);
  EXPECT_EQ(bones.size(), 21u);
  EXPECT_NEAR(Bounds(shadow).lo[2], 0, 0.5f);
}

// ---- kits, skins, faces, numbers ---------------------------------------------------------

class GenModelsKitTest : public GenModelsTest {
 protected:
  // Side 0 wears kit number `kit` in every part.
  static void WearKit(int kit) {
    // Side 0's kit design in the match set-up record. Each of its KIT_PARTS style slots takes the
    // kit number less one, so kit 1 is stored as 0.
    uint8_t* design = GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[0] + SETUP_TEAM_KIT;
    for (int style = 0; style < KIT_PARTS; ++style)
      StoreI16(design + KIT_STYLE_OFFSET + 2 * style, static_cast<uint16_t>(kit - 1));
  }
  static std::string D3D(const char* name) { return std::string("zvdata\\d3d\\") + name; }
  // Width and height are 16-bit values at bytes 4 and 6 of the 16-byte header; for a file too
  // short to hold the header the answer is -1.
  static int Width(const Bytes& b) { return b.size() >= 16 ? LoadU16(b.data() + 4) : -1; }
  static int Height(const Bytes& b) { return b.size() >= 16 ? LoadU16(b.data() + 6) : -1; }
};

TEST_F(GenModelsKitTest, EveryKitPartOfEveryKitIsThere) {
  char name[KIT_NAME_SIZE];
  for (int p = 0; p < KIT_PART_COUNT; ++p) {
    const KitPart& part = KitPartTable[p];
    SCOPED_TRACE(part.name);
    std::vector<std::string> files;
    // The files each part must have are: one for a shared part, one per skin for a skin part, one
    // per look code for a face part, and for any other kind one per kit plus the officials' file.
    switch (part.kind) {
      case KIT_KIND_SHARED:
        KIT_BuildFilename(name, sizeof name, 0, part, 0);
        files.push_back(name);
        break;
      case KIT_KIND_SKIN:
        for (int skin = 0; skin < KIT_SKINS; ++skin) {
          KIT_BuildFilename(name, sizeof name, skin, part, 0);
          files.push_back(name);
        }
        break;
      case KIT_KIND_FACE:
        // Every look code the sheets may hold, through the dark-skin rule.
        for (int skin = 0; skin < KIT_SKINS; ++skin)
          for (int colour = 0; colour < KIT_HAIR_COLOURS; ++colour)
            for (int length = 0; length < KIT_HAIR_LENGTHS; ++length) {
              // Dark skins are built with black, normal hair whatever the loop's colour and length
              // are, so their names repeat across the loop. The look code puts the skin in the low
              // bits, the colour from bit 2 and the length from bit 4.
              const bool dark = skin == KIT_SKIN_DAFRICAN || skin == KIT_SKIN_WESTIND;
              const int variant = dark ? skin | (KIT_HAIR_BLACK << 2) | (KIT_HAIR_NORMAL << 4)
                                       : skin | (colour << 2) | (length << 4);
              KIT_BuildFilename(name, sizeof name, variant, part, 0);
              files.push_back(name);
            }
        break;
      default:
        // Each kit from 1 to KIT_STYLE_COUNT is worn before the name is built, since the name is
        // built after the design is written into the set-up record.
        for (int kit = 1; kit <= KIT_STYLE_COUNT; ++kit) {
          WearKit(kit);
          KIT_BuildFilename(name, sizeof name, 0, part, 0);
          files.push_back(name);
        }
        KIT_BuildFilename(name, sizeof name, 0, part, 2);  // the officials' 999
        files.push_back(name);
    }
    const bool team = (part.flags & KIT_FLAG_TEAM_COLOURED) != 0;
    for (const std::string& f : files) {
      ASSERT_TRUE(Exists(D3D(f.c_str()))) << f;
      const Bytes b = Load(D3D(f.c_str()));
      ASSERT_GE(b.size(), 16u);
      EXPECT_EQ(std::memcmp(b.data(), "GFX0", 4), 0);
      // After the GFX0 magic, the 16-bit value at byte 8 must be 1.
      EXPECT_EQ(LoadU16(b.data() + 8), 1);
      // A 64 x 32 team-coloured part must therefore be 16 + 2048 bytes, and an RGBA one 16 + 8192
      // bytes.
      const size_t texels = static_cast<size_t>(Width(b)) * Height(b);
      EXPECT_GE(Width(b), 16);
      EXPECT_LE(Width(b), 128);
      // Team-coloured parts: one ramp index a texel, slots 1-4 only; the
      // rest RGBA.
      ASSERT_EQ(b.size(), 16 + texels * (team ? 1 : 4)) << f;
      if (team) {
        std::set<int> slots;
        // A byte's slot is the byte divided by 32, so 40 falls in slot 1 and 159 in slot 4. The
        // smallest slot must be exactly 1 and the largest at most 4.
        for (size_t i = 16; i < b.size(); ++i) slots.insert(b[i] / 32);
        EXPECT_EQ(*slots.begin(), 1) << f;
        EXPECT_LE(*slots.rbegin(), 4) << f;
      }
    }
  }
}

TEST_F(GenModelsKitTest, ShirtNumbersFitBothShirtBacks) {
  char name[KIT_NAME_SIZE];
  // Kit 3 stands for all kits. Table parts 24 and 31 are the two backs whose size every number
  // overlay must match.
  WearKit(3);
  KIT_BuildFilename(name, sizeof name, 0, KitPartTable[24], 0);
  const Bytes back = Load(D3D(name));
  KIT_BuildFilename(name, sizeof name, 0, KitPartTable[31], 0);
  const Bytes keeperBack = Load(D3D(name));
  for (int number = 1; number <= KIT_SHIRT_NUMBERS; ++number) {
    KIT_BuildOverlayFilename(name, sizeof name, number, KitPartTable[24]);
    const Bytes b = Load(D3D(name));
    EXPECT_EQ(Width(b), Width(back));
    EXPECT_EQ(Height(b), Height(back));
    EXPECT_EQ(Width(b), Width(keeperBack));
    EXPECT_EQ(Height(b), Height(keeperBack));
    ASSERT_EQ(b.size(), 16u + 4u * Width(b) * Height(b));
    // The digits are solid, clear around them.
    size_t solid = 0, clear = 0;
    // Alpha is every fourth byte, starting at byte 19. A texel with alpha 255 adds one to solid,
    // one with alpha 0 adds one to clear, and any other alpha adds nothing.
    for (size_t i = 16 + 3; i < b.size(); i += 4) (b[i] == 255 ? solid : clear) += b[i] == 255 || b[i] == 0;
    EXPECT_GT(solid, 10u);
    EXPECT_GT(clear, solid);
  }
}

TEST_F(GenModelsTest, TheWholeTreeStaysUnderSixteenMegabytes) {
  struct Sum {
    uint64_t bytes = 0;
    int files = 0;
  } sum;
  // The lambda captures nothing because the callback gets the totals only through the user
  // pointer.
  PakForEachFile(
      [](const PakFileEntry* e, const char* name, void* user) {
        // The pak's names are compared in upper case, and only the 11 characters of the prefix
        // decide.
        if (std::strncmp(name, "ZVDATA\\D3D\\", 11) != 0) return;
        auto* s = static_cast<Sum*>(user);
        // Unpacked sizes are summed, so the pak's packing does not count toward the limit.
        s->bytes += e->unpackedSize;
        ++s->files;
      },
      &sum);
  EXPECT_GT(sum.files, 300);
  // The limit is 16 x 1024 x 1024 = 16,777,216 bytes. Requiring more than 300 files keeps a nearly
  // empty tree from passing.
  EXPECT_LT(sum.bytes, 16u * 1024 * 1024);
  std::printf("zvdata\\d3d: %d files, %llu bytes\n", sum.files, static_cast<unsigned long long>(sum.bytes));
}

}  // namespace
