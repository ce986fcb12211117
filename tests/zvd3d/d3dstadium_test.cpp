#include "zvd3d/d3dstadium.h"

#include <cstring>
#include <string>

#include "engine/dxd3d.h"
#include "gamecode/matchstate.h"
#include "render256/pccamera.h"
#include "render256/vidopt.h"
#include "scene_fixture.h"
#include "engine/d3dcamera.h"
#include "zvd3d/d3dstates.h"

namespace {

using D3DStadiumTest = SceneTest;

D3DVECTOR Apply(const D3DMATRIX& m, D3DVECTOR p) {
  D3DVECTOR out;
  D3DVectorTransform(&out, &p, 1.0f, &m);
  return out;
}

TEST(D3DStadiumList, ParsesEntriesSkippingRemarksAndBadLines) {
  const char text[] =
      "; remarks, blank lines and '//' lines are skipped\n"
      "\n"
      "// another remark\n"
      "#list of the big ground\n"
      "dugout   wall1   1\r\n"
      "  #\t#  0 ; anything after a semicolon is a remark\n"
      "roof girder 2\n"                                           // flag outside 0-1
      "roof girder\n"                                             // two fields
      "a b 1 extra\n"                                             // four fields
      "abcdefghijklmnopqrstuvwxyz0123456 tex 0\n"                 // part of 33 characters
      "part abcdefghijklmnopqrstuvwxyz012345 1\n"                 // texture of 32 characters
      "abcdefghijklmnopqrstuvwxyz01234 tex 1\n"                   // part of 31 characters: kept
      "crowd1 # 0";                                               // the last line without its end
  StadiumTextureEntry list[STADIUM_LIST_MAX];
  const int n = D3DStadium_ParseTextureList(text, sizeof text - 1, list, STADIUM_LIST_MAX);
  ASSERT_EQ(n, 4);
  EXPECT_STREQ(list[0].part, "dugout");
  EXPECT_STREQ(list[0].texture, "wall1");
  EXPECT_EQ(list[0].flag, 1);
  EXPECT_STREQ(list[1].part, "#");
  EXPECT_STREQ(list[1].texture, "#");
  EXPECT_EQ(list[1].flag, 0);
  EXPECT_STREQ(list[2].part, "abcdefghijklmnopqrstuvwxyz01234");
  EXPECT_STREQ(list[3].part, "crowd1");
  EXPECT_STREQ(list[3].texture, "#");
}

TEST(D3DStadiumList, StopsAtTheTableSize) {
  std::string text;
  for (int i = 0; i < 10; ++i) text += "p" + std::to_string(i) + " t 0\n";
  StadiumTextureEntry list[4];
  EXPECT_EQ(D3DStadium_ParseTextureList(text.data(), text.size(), list, 4), 4);
  EXPECT_STREQ(list[3].part, "p3");
  // A zero byte ends the text.
  const char zero[] = "a b 1\0c d 0\n";
  EXPECT_EQ(D3DStadium_ParseTextureList(zero, sizeof zero - 1, list, 4), 1);
}

TEST(D3DStadiumList, BestEntryScoresTextureThenPart) {
  const StadiumTextureEntry list[] = {
      {"#", "#", 0},          // 0: 2 + 1 = 3
      {"stand", "#", 1},      // 1: 2 + 4 = 6
      {"#", "wall", 0},       // 2: 8 + 1 = 9
      {"stand", "wall", 1},   // 3: 8 + 4 = 12
      {"#", "wall", 1},       // 4: 9 again, after 2
      {"other", "brick", 0},  // 5: nothing
  };
  const struct {
    const char* texture;
    const char* part;
    int count;
    int best;
  } cases[] = {
      {"wall", "stand", 6, 3},   // texture and part
      {"wall", "roof", 6, 2},    // texture with any part; the first of equals
      {"roof", "stand", 6, 1},   // any texture, the part
      {"roof", "roof", 6, 0},    // any and any
      {"roof", "roof", 0, -1},   // an empty list
      {"brick", "x", 1, 0},      // only the wildcards
      {"roof", "other", 6, 5},   // the part alone (4) beats the wildcards (3)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.texture) + "/" + c.part);
    EXPECT_EQ(D3DStadium_BestEntry(list, c.count, c.texture, c.part), c.best);
  }
  // No wildcard and no name in common: no entry.
  const StadiumTextureEntry only[] = {{"stand", "wall", 1}};
  EXPECT_EQ(D3DStadium_BestEntry(only, 1, "roof", "girder"), -1);
}

TEST_F(D3DStadiumTest, TheStandWordsChooseTheGroundAndTheLightItsFolders) {
  const struct {
    int16_t stands[4];
    bool night;
    int mipMap;
    const char* stadium;
    const char* folder;
    const char* pitch;
    int16_t bigFlag;
  } cases[] = {
      {{4, 4, 4, 4}, false, 1, "bigstad", "stadium\\textures\\bigstadd", "zvdata\\d3d\\stadium\\models\\newgrass.xyz", 1},
      {{7, 7, 1, 1}, true, 1, "bigstad", "stadium\\textures\\bigstadn", "zvdata\\d3d\\stadium\\models\\newgrass.xyz", 1},
      {{7, 7, 1, 0}, false, 0, "stad2", "stadium\\textures\\stad2d", "zvdata\\d3d\\stadium\\models\\lowgrass.xyz", 0},
      {{1, 1, 1, 1}, true, 0, "stad2", "stadium\\textures\\stad2n", "zvdata\\d3d\\stadium\\models\\lowgrass.xyz", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    scene_test::SetGround(c.stands[0], c.stands[1], c.stands[2], c.stands[3], c.night, 3);
    VideoConfigSetWord(VideoConfig, VIDEO_CONFIG_MIP_MAP, c.mipMap);
    BigStadiumFlag = 7;
    D3DStadium_Load();
    EXPECT_STREQ(D3DStadium_StadiumName(), c.stadium);
    EXPECT_STREQ(D3DStadium_TextureFolder(), c.folder);
    EXPECT_STREQ(D3DStadium_PitchModelName(), c.pitch);
    EXPECT_EQ(BigStadiumFlag, c.bigFlag);
    for (int n = 0; n < 10; ++n) EXPECT_NE(D3DStadium_Object(n), nullptr) << n;
    EXPECT_EQ(D3DStadium_Floodlights()[0].z, c.bigFlag ? 832.0f : 584.0f);
  }
  D3DStadium_Free();
  for (int n = 0; n < 10; ++n) EXPECT_EQ(D3DStadium_Object(n), nullptr) << n;
}

TEST_F(D3DStadiumTest, CrowdTexturesFollowTheCrowdLevelAndMainOnesTheEnglishFolder) {
  const struct {
    uint8_t crowd;
    const char* texture;
    const char* file;
  } cases[] = {
      {0, "crowd1", "stadium\\textures\\stad2d\\crowd1\\1_4.gfx"},
      {1, "crowdB", "stadium\\textures\\stad2d\\crowdB\\1_2.gfx"},
      {2, "Crowd2", "stadium\\textures\\stad2d\\Crowd2\\3_4.gfx"},
      {3, "crowd1", "stadium\\textures\\stad2d\\crowd1\\full.gfx"},
      {9, "crowd1", "stadium\\textures\\stad2d\\crowd1\\full.gfx"},  // outside 0-3: a full ground
      {0, "mainstand", "stadium\\textures\\stad2d\\ENG\\mainstand.gfx"},
      {0, "roof", "stadium\\textures\\stad2d\\roof.gfx"},
  };
  for (const auto& c : cases) {
    scene_test::SetGround(1, 1, 1, 1, false, c.crowd);
    char file[80];
    ASSERT_TRUE(D3DStadium_TextureFileName("stadium\\textures\\stad2d", c.texture, file, sizeof file));
    EXPECT_STREQ(file, c.file);
  }
  EXPECT_EQ(D3DStadium_CrowdLevel(), 0);
  scene_test::SetGround(1, 1, 1, 1, false, 200);
  EXPECT_EQ(D3DStadium_CrowdLevel(), 3);
  char small[16];
  EXPECT_FALSE(D3DStadium_TextureFileName("stadium\\textures\\stad2d", "roof", small, sizeof small));
}

TEST_F(D3DStadiumTest, ShadowMatricesFlattenAlongTheLight) {
  // By day (x, y, z) goes to (x + z, y + z, 0).
  const D3DVECTOR day = Apply(D3DStadium_DayShadowMatrix(), {10, 20, 30});
  EXPECT_FLOAT_EQ(day.x, 40);
  EXPECT_FLOAT_EQ(day.y, 50);
  EXPECT_FLOAT_EQ(day.z, 0);
  // A lamp 713 across, 1000 along and 584 up from the centre spot, an object
  // on the centre spot: a point 100 up falls away from the lamp.
  const D3DVECTOR centre{static_cast<float>(Pitch.centreX), static_cast<float>(Pitch.centreY), 0};
  const D3DMATRIX night = D3DStadium_NightShadowMatrix(centre, {713, 1000, 584});
  const D3DVECTOR p = Apply(night, {0, 0, 100});
  EXPECT_NEAR(p.x, -100.0f * 713 / 584, 1e-3f);
  EXPECT_NEAR(p.y, -100.0f * 1000 / 584, 1e-3f);
  EXPECT_FLOAT_EQ(p.z, 0);
}

TEST_F(D3DStadiumTest, OneShadowByDayAtAlpha32FourAtNightAt16) {
  const struct {
    bool night;
    uint32_t shadows;
    uint8_t alpha;
  } cases[] = {{false, 1, 32}, {true, 4, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.night ? "night" : "day");
    scene_test::SetGround(4, 4, 4, 4, c.night, 3);
    D3DStadium_Load();
    const D3DObj* shadow = D3DStadium_Object(3);
    ASSERT_EQ(shadow->groupCount, 1u);
    uint32_t colour;
    std::memcpy(&colour, shadow->groups[0].vertices + 24, 4);
    EXPECT_EQ(colour, static_cast<uint32_t>(c.alpha) << 24);
    RenderObjects[OBJECT_BALL] = {900, 5, 1000, 0, 0, 0, 0};
    D3DBeginScene();
    const uint32_t before = Draws();
    D3DStadium_DrawBallShadow();
    EXPECT_EQ(Draws() - before, c.shadows);
    D3DEndScene();
    // The last shadow's world: the ball's place, sheared.
    const D3DVECTOR ground = Apply(World(), {0, 0, 0});
    if (!c.night) {
      EXPECT_FLOAT_EQ(ground.x, 905);
      EXPECT_FLOAT_EQ(ground.y, 1005);
    }
    EXPECT_FLOAT_EQ(ground.z, 0);
  }
}

TEST_F(D3DStadiumTest, TheSceneryDrawsEachPieceWhereItBelongs) {
  D3DStadium_Load();
  D3DCamera_SetView(Pitch.centreX, Pitch.centreY - 1500, 300, 0, -1.8f, 1);
  D3DBeginScene();
  uint32_t before = Draws();
  D3DStadium_DrawPitch();
  D3DStadium_DrawStadium();
  EXPECT_EQ(Draws() - before, 3u);  // the small ground's two groups
  before = Draws();
  D3DStadium_DrawCornerFlags();
  EXPECT_EQ(Draws() - before, 4u);
  before = Draws();
  D3DStadium_DrawGoals();
  EXPECT_EQ(Draws() - before, 8u);
  EXPECT_EQ(D3DGetRenderState(PLAT_RS_ZWRITEENABLE), 1u);
  before = Draws();
  D3DStadium_DrawGroundMark(500, 600, 0.5f);
  const D3DVECTOR mark = Apply(World(), {0, 0, 0});
  EXPECT_FLOAT_EQ(mark.x, 500);
  EXPECT_FLOAT_EQ(mark.y, 600);
  RenderObjects[OBJECT_BALL] = {700, 12, 800, 0, 0, 0, 0};
  BallDrawAngles[0] = BallDrawAngles[1] = 0;
  D3DStadium_DrawBall();
  const D3DVECTOR ball = Apply(World(), {0, 0, 0});
  EXPECT_FLOAT_EQ(ball.x, 700);
  EXPECT_FLOAT_EQ(ball.y, 800);
  EXPECT_FLOAT_EQ(ball.z, 12);
  EXPECT_EQ(Draws() - before, 2u);
  D3DEndScene();
}

TEST_F(D3DStadiumTest, GoalPartsAreDrawnNearestFirst) {
  D3DStadium_Load();
  // The eye behind the goal on the near goal line (goal 1, turned round), 20
  // units towards the smaller x: its parts come first, the far goal's last.
  D3DCamera_SetView(Pitch.centreX - 20, Pitch.minY - 200, 60, 0, -1.8f, 1);
  D3DBeginScene();
  D3DStadium_DrawGoals();
  D3DEndScene();
  // Near goal: back (behind the line), top, then its "right" part, turned
  // onto x 730 near the eye, then its "left" at x 862. Far goal: top, left
  // (x 730), right (x 862), back (beyond the line).
  const int expected[8] = {0 * 2 + 1, 1 * 2 + 1, 3 * 2 + 1, 2 * 2 + 1, 1 * 2 + 0, 2 * 2 + 0, 3 * 2 + 0, 0 * 2 + 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(D3DStadium_GoalDrawOrder(i), expected[i]) << i;
}

TEST_F(D3DStadiumTest, GroupsComeInListOrderAndSetTheirOwnStates) {
  D3DStadium_Load();
  const D3DObj* ground = D3DStadium_Object(0);
  ASSERT_EQ(ground->groupCount, 2u);
  // The roof's entry comes first in the list, so its group is drawn first.
  uint32_t first, second;
  std::memcpy(&first, ground->groups[0].vertices + 24, 4);
  std::memcpy(&second, ground->groups[1].vertices + 24, 4);
  EXPECT_EQ(first, 0xffff0000u);
  EXPECT_EQ(second, 0xff0000ffu);

  // A textured group's flags: 1 blended, 2 two-sided; an untextured group
  // has none; destroying frees nothing (the texture tables own them).
  D3DObjRequest request{};
  request.userData = ground->userData;
  D3DObjAnswer answer{};
  const struct {
    uint8_t reason;
    int32_t flags;
    uint32_t blend, cull;
  } cases[] = {{D3DOBJ_TEXTURESET, 3, 1, PLAT_CULL_NONE},
               {D3DOBJ_TEXTURESET, 0, 0, PLAT_CULL_CCW},
               {D3DOBJ_TEXTURESET, 1, 1, PLAT_CULL_CCW},
               {D3DOBJ_TEXTURESET, 2, 0, PLAT_CULL_NONE},
               {D3DOBJ_TEXTURENONE, 3, 0, PLAT_CULL_CCW}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    D3DGame_SetAlphaBlend(c.blend == 0);
    D3DGame_SetTwoSided(c.cull != PLAT_CULL_NONE);
    request.reason = c.reason;
    request.value1 = -1;
    request.value2 = c.flags;
    EXPECT_EQ(D3DStadium_TextureCallback(&request, &answer), 1);
    EXPECT_EQ(D3DGetRenderState(PLAT_RS_ALPHABLENDENABLE), c.blend);
    EXPECT_EQ(D3DGetRenderState(PLAT_RS_CULLMODE), c.cull);
  }
  request.reason = D3DOBJ_TEXTUREDESTROY;
  request.value1 = 5;
  EXPECT_EQ(D3DStadium_TextureCallback(&request, &answer), 1);
  D3DStadium_Free();
  D3DStadium_Free();  // twice is harmless
}

}  // namespace
