// The built data set's 3D scenery and people against the loaders: every
// model passes its checks, every texture a group names is in the paks, and
// the people load and draw.
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "d3d_fixture.h"
#include "engine/bytes.h"
#include "engine/d3dobj.h"
#include "engine/mem_win.h"
#include "engine/pakfile.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "gamecode/motion.h"
#include "render256/pccamera.h"
#include "render256/vidopt.h"
#include "support/built_game.h"
#include "engine/d3dcamera.h"
#include "zvd3d/d3dplayers.h"
#include "zvd3d/d3dstadium.h"

namespace {

// Returns an upper-cased copy, one byte at a time, so Has() matches pak names whatever their case:
// "Zvdata\\D3d" and "ZVDATA\\d3d" both become "ZVDATA\\D3D". The cast to unsigned char keeps bytes
// above 127 inside the range toupper accepts.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Adds pak access to the device fixture: OpenBuiltPaks fills files_, which Has and
// ExpectTexturesPresent then search, so it must run before either of them.
class D3DSceneDataTest : public D3DDeviceTest {
 protected:
  // Both built paks open; false when the build has no 3D scenery.
  bool OpenBuiltPaks() {
    // Both index files must exist before any pak is added; a build without them makes the tests
    // skip rather than fail.
    const std::filesystem::path game = BuiltGameDir();
    if (!std::filesystem::exists(game / "pakfiles" / "hdcommon.pki") ||
        !std::filesystem::exists(game / "cd" / "pakfiles" / "cdcommon.pki"))
      return false;
    // The pak set is built in a fixed order: Init, one Add per pak, then AddDone. The paks are
    // named without the .pki extension that was checked above.
    PakFileInit();
    PakFileAdd((game / "pakfiles" / "hdcommon").string().c_str());
    PakFileAdd((game / "cd" / "pakfiles" / "cdcommon").string().c_str());
    PakFileAddDone();
    // Each file name in the opened paks reaches files_ upper-cased, through the user pointer; the
    // set keeps a name only once even if both paks hold it.
    PakForEachFile(
        [](const PakFileEntry*, const char* name, void* user) {
          static_cast<std::set<std::string>*>(user)->insert(Upper(name));
        },
        &files_);
    // Having the index files is not enough: the stadium list and a shadow model must also be
    // inside them, or the tests skip.
    return Has("zvdata\\d3d\\stadium\\models\\bigstad.lst") && Has("zvdata\\d3d\\sskin\\models\\shadow\\60shad.xyz");
  }
  // Both the stored names and the query pass through Upper, so the lookup ignores case.
  bool Has(const std::string& name) const { return files_.count(Upper(name)) != 0; }

  // Loads and checks a model; answers its texture records' names and parts.
  std::vector<std::pair<std::string, std::string>> ModelTextures(const std::string& file) {
    // Each texture record holds a zero-ended name, with the part's zero-ended name XYZ0_NAME_SIZE
    // bytes further on.
    std::vector<std::pair<std::string, std::string>> names;
    void* data = nullptr;
    const uint32_t size = PakLoadFile(file.c_str(), &data, ManualFree);
    // D3DObj_CheckXYZData checks the loaded bytes before the header and records are read.
    D3DObj_CheckXYZData(data, size);
    const uint8_t* d = static_cast<const uint8_t*>(data);
    const XYZ0Table t = XYZ0ReadHeader(d).textures;
    for (uint32_t i = 0; i < t.count; ++i) {
      const char* record = reinterpret_cast<const char*>(t.Record(d, i));
      names.emplace_back(std::string(record), std::string(record + XYZ0_NAME_SIZE));
    }
    // The file was loaded with ManualFree, so it is released here, after the names have been
    // copied into strings.
    FreeMemory(&data);
    return names;
  }

  // Every textured group of the model finds its file in the folder at every
  // crowd level.
  void ExpectTexturesPresent(const std::string& model, const std::string& folder) {
    SCOPED_TRACE(model);
    for (const auto& [name, part] : ModelTextures(model)) {
      // A record with an empty name belongs to an untextured group and is not looked up.
      if (name.empty()) continue;
      // Every crowd level, 0 to 3, is written to the setup record in turn, because crowd textures
      // resolve to a different file at each level.
      for (uint8_t crowd = 0; crowd < 4; ++crowd) {
        GetMatchSetupRecord()[SETUP_CROWD_LEVEL] = crowd;
        char file[160];
        // The built name is relative to zvdata\\d3d, so that prefix is added before the lookup. A
        // name that does not fit the 160 bytes stops this model's checks.
        ASSERT_TRUE(D3DStadium_TextureFileName(folder.c_str(), name.c_str(), file, sizeof file));
        EXPECT_TRUE(Has(std::string("zvdata\\d3d\\") + file)) << file;
      }
    }
  }

  // Upper-cased names of every file in both paks, filled by OpenBuiltPaks.
  std::set<std::string> files_;
};

TEST_F(D3DSceneDataTest, EveryModelChecksAndFindsItsTextures) {
  StartDevice();
  if (!OpenBuiltPaks()) GTEST_SKIP() << "the build has no 3D scenery";
  SetPitchGeometry();
  const std::string models = "zvdata\\d3d\\stadium\\models\\";
  for (const char* stadium : {"bigstad", "stad2"}) {
    SCOPED_TRACE(stadium);
    void* data = nullptr;
    const uint32_t size = PakLoadFile((models + stadium + ".lst").c_str(), &data, ManualFree);
    StadiumTextureEntry list[STADIUM_LIST_MAX];
    // The parser reports refused lines on stdout, so capturing it and expecting nothing shows that
    // every line of the list was accepted.
    testing::internal::CaptureStdout();
    const int count = D3DStadium_ParseTextureList(static_cast<const char*>(data), size, list, STADIUM_LIST_MAX);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // no line refused
    EXPECT_GT(count, 0);
    FreeMemory(&data);
    // Each ground has a day folder and a night folder, its name followed by 'd' or 'n'; the
    // model's textures must be present in both.
    for (char light : {'d', 'n'})
      ExpectTexturesPresent(models + stadium + ".xyz", std::string("stadium\\textures\\") + stadium + light);
  }
  for (const char* pitch : {"newgrass", "lowgrass"})
    for (const char* folder : {"stadium\\textures\\pitchd", "stadium\\textures\\pitchn"})
      ExpectTexturesPresent(models + pitch + ".xyz", folder);
  for (const char* part : {"gback", "gtop", "gleft", "gright"})
    ExpectTexturesPresent(models + "misc\\goal\\" + part + ".xyz", "stadium\\textures\\goal");
  ExpectTexturesPresent(models + "misc\\flag\\flag.xyz", "stadium\\textures");
  ExpectTexturesPresent("zvdata\\d3d\\simple\\model\\116ball.xyz", "simple\\textures");
  ExpectTexturesPresent("zvdata\\d3d\\simple\\model\\bollocks.xyz", "simple\\textures");
  // The ball shadow model is only loaded and checked; its textures are not looked up.
  ModelTextures("zvdata\\d3d\\simple\\model\\ballsha0.xyz");
}

TEST_F(D3DSceneDataTest, ThePeopleLoadPoseAndDraw) {
  StartDevice();
  if (!OpenBuiltPaks()) GTEST_SKIP() << "the build has no 3D people";
  SetPitchGeometry();
  LoadMotions();
  D3DPlayers_LoadModels();
  for (int kind = 0; kind < D3DPLAYER_KINDS; ++kind)
    for (int level = 0; level < D3DPLAYER_LEVELS; ++level)
      EXPECT_NE(D3DPlayers_Model(kind, level), nullptr) << kind << " " << level;
  // Every object is reset first, so that only the three set below can be drawn; the counts of 3
  // depend on it.
  for (RenderObject& r : RenderObjects) r = {0, 0, 0, -1, 0, 0, 0};
  // Two players and the referee showing a red card in front of the eye.
  RenderObjects[3] = {0, 60, 0, MOTION_ANF001, 0, 0, 0};
  RenderObjects[7] = {20, 300, 0, MOTION_ANF010, 1, 64, 0};
  RenderObjects[OBJECT_REFEREE] = {-20, 120, 0, 60, 0, 0, 0};
  MatchObjects[OBJECT_REFEREE].action = 9;
  SideSlots[0][0] = 0;
  SideSlots[1][0] = 16;
  ModelDetail = 0;
  CurrentCamera = 0;
  Cameras[0].zoom = 1.0f;
  // The eye is set before the scene begins, so the people are drawn against this view.
  D3DCamera_SetView(0, 0, 0, 0, 0, 1);
  D3DBeginScene();
  D3DPlayers_Draw();
  D3DPlayers_DrawShadows();
  D3DEndScene();
  EXPECT_EQ(D3DPlayers_DrawnCount(), 3);
  // Each drawn figure also casts one shadow, and no pose was refused.
  EXPECT_EQ(D3DPlayers_ShadowCount(), 3);
  EXPECT_EQ(D3DPlayers_BadPoseCount(), 0);
  D3DPlayers_Free();
  FreeMotions();
}

}  // namespace
