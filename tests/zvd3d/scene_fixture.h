// Small stand-in models and clips for the 3D match's scenery and people: a
// pak in a scratch folder holding every model the loaders read (one or two
// triangles each), the stadiums' texture lists and the 159 clips, and the
// 3D device up with a z-buffer.
#pragma once

#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "d3d_fixture.h"
#include "engine/bytes.h"
#include "engine/d3dobj.h"
#include "engine/pakwrite.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/motion.h"
#include "support/pak_fixture.h"
#include "support/scratch_dir.h"

namespace scene_test {

// One untextured triangle in the given colour (0xAARRGGBB).
inline std::vector<uint8_t> Triangle(uint32_t colour) {
  XYZ0Model m;
  m.points = {{0, 0, 0, 0, 0xFFFF}, {1, 0, 0, 0, 0xFFFF}, {0, 1, 0, 0, 0xFFFF}};
  m.textures = {{"", "", static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                 static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 24)}};
  m.polygons = {{0, 3, {0, 1, 2, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
  return XYZ0Encode(m);
}

// The small ground: a stand (blue, listed second) and a roof (red, listed
// first and two-sided), in that order in the file.
inline std::vector<uint8_t> SmallGround() {
  XYZ0Model m;
  m.points = {{0, 0, 0, 0, 0xFFFF}, {1, 0, 0, 0, 0xFFFF}, {0, 1, 0, 0, 0xFFFF}, {0, 0, 1, 0, 0xFFFF}};
  m.textures = {{"", "stand", 0, 0, 255, 255}, {"", "roof", 255, 0, 0, 255}};
  m.polygons = {{0, 3, {0, 1, 2, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {1, 3, {1, 2, 3, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
  return XYZ0Encode(m);
}

// A person: two triangles on bones 0-2, an untextured one (the card) and one
// textured as the shirt's front.
inline std::vector<uint8_t> Person(bool textured = true) {
  XYZ0Model m;
  m.points = {{0, 0, 0, 0, 0xFFFF}, {1, 0, 0, 1, 0xFFFF}, {0, 1, 0, 2, 0xFFFF}, {0, 0, 1, 0, 0xFFFF}};
  m.textures = {{"", "card", 255, 255, 255, 255}, {"shirtfr", "body", 255, 255, 255, 255}};
  m.polygons = {{0, 3, {0, 1, 2, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {1, 3, {1, 2, 3, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
  if (!textured) {  // one plain group, as the shadow is
    m.textures.resize(1);
    m.polygons[1].texture = 0;
  }
  return XYZ0Encode(m);
}

// A clip of `frames` frames: frame f's height offset is f, its angle bytes f.
inline std::vector<uint8_t> Clip(int frames) {
  std::vector<uint8_t> b(8 + static_cast<size_t>(frames) * MOTION_FRAME_SIZE, 0);
  StoreI32(&b[0], frames * MOTION_FRAME_SIZE);
  StoreI32(&b[4], frames);
  for (int f = 0; f < frames; ++f) {
    uint8_t* frame = &b[8 + static_cast<size_t>(f) * MOTION_FRAME_SIZE];
    StoreF32(frame + 8, static_cast<float>(f));
    for (int i = 27; i < MOTION_FRAME_SIZE; ++i) frame[i] = static_cast<uint8_t>(f);
  }
  return b;
}

inline std::vector<uint8_t> Text(const char* text) { return std::vector<uint8_t>(text, text + std::strlen(text)); }

// Every file the scenery and the people load.
inline std::vector<PakWriteItem> SceneFiles() {
  std::vector<PakWriteItem> items;
  const std::string models = "zvdata\\d3d\\stadium\\models\\";
  for (const char* name : {"bigstad", "newgrass", "lowgrass"})
    items.push_back({models + name + ".xyz", Triangle(0xff336633u)});
  items.push_back({models + "stad2.xyz", SmallGround()});
  items.push_back({models + "bigstad.lst", Text("; the big ground\n# # 0\n")});
  items.push_back({models + "stad2.lst", Text("; the small ground\nroof # 1\nstand # 0\n# # 0\n")});
  for (const char* name : {"gback", "gtop", "gleft", "gright"})
    items.push_back({models + "misc\\goal\\" + name + ".xyz", Triangle(0xffffffffu)});
  items.push_back({models + "misc\\flag\\flag.xyz", Triangle(0xffffff00u)});
  items.push_back({"zvdata\\d3d\\simple\\model\\116ball.xyz", Triangle(0xffffffffu)});
  items.push_back({"zvdata\\d3d\\simple\\model\\ballsha0.xyz", Triangle(0xff808080u)});
  items.push_back({"zvdata\\d3d\\simple\\model\\bollocks.xyz", Triangle(0xff8b4513u)});
  for (const char* kind : {"player", "keeper", "referee"})
    for (const char* level : {"500man", "300man", "200man", "100man", "60man"})
      items.push_back({std::string("zvdata\\d3d\\sskin\\models\\") + kind + "\\" + level + ".xyz", Person()});
  items.push_back({"zvdata\\d3d\\sskin\\models\\shadow\\60shad.xyz", Person(false)});
  for (int clip = 0; clip < MOTION_COUNT; ++clip)
    items.push_back({std::string("ZVDATA\\COMMON\\SSKIN\\MOTIONS\\") + MotionNames[clip] + ".RAW", Clip(3)});
  for (PakWriteItem& item : items)  // the pak's table holds upper-case names
    for (char& c : item.name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return items;
}

// The match set-up's ground: four stand words, night (a midweek match) and
// the crowd level.
inline void SetGround(int16_t s0, int16_t s1, int16_t s2, int16_t s3, bool night, uint8_t crowd) {
  uint8_t* setup = GetMatchSetupRecord();
  const int16_t stands[4] = {s0, s1, s2, s3};
  for (int k = 0; k < 4; ++k) StoreI16(setup + SETUP_STAND_KINDS + 2 * k, stands[k]);
  setup[SETUP_WEEKDAY] = night ? 1 : 0;
  setup[SETUP_CROWD_LEVEL] = crowd;
  StoreI16(setup + SETUP_DISPLAY_MODE, 2);
}

}  // namespace scene_test

// The device up, the stand-in pak open, the pitch laid out and a day match
// at a small ground.
class SceneTest : public D3DDeviceTest {
 protected:
  void SetUp() override {
    D3DDeviceTest::SetUp();
    dir_ = std::make_unique<ScratchDir>("scene");
    StartDevice();
    OpenTestPak(scene_test::SceneFiles());
    SetPitchGeometry();
    scene_test::SetGround(1, 1, 1, 1, false, 3);
  }
  void TearDown() override {
    D3DDeviceTest::TearDown();
    dir_.reset();
  }
  uint32_t Draws() { return Plat3DGetStats(D3DInfo.lpD3DDevice7).draws; }
  D3DMATRIX World() {
    float m[16];
    EXPECT_EQ(Plat3DGetTransform(D3DInfo.lpD3DDevice7, PLAT_TRANSFORM_WORLD, m), PLAT_OK);
    D3DMATRIX r;
    std::memcpy(&r, m, sizeof r);
    return r;
  }

 private:
  std::unique_ptr<ScratchDir> dir_;
};
