/*
 * Checks how players and officials are drawn. The tests cover choosing a model detail level from
 * distance, zoom and ModelDetail; choosing the referee, keeper or player model; skipping objects
 * that have no motion, stand behind the eye or have a bad motion or frame; shadows by day and
 * night; the world transform built from facing and frame; and whether poses converted at load
 * match poses converted when drawn. The fixture loads motions and models, sets every
 * RenderObject's motion to -1 so only placed objects draw, and puts the eye at the origin looking
 * up z.
 */
#include "zvd3d/d3dplayers.h"

#include <cmath>
#include <cstring>

#include "engine/d3danim.h"
#include "engine/dxd3d.h"
#include "gamecode/matchstate.h"
#include "gamecode/officials.h"
#include "render256/pccamera.h"
#include "render256/vidopt.h"
#include "scene_fixture.h"
#include "engine/d3dcamera.h"
#include "zvd3d/d3dstadium.h"

namespace {

constexpr float kPi = 3.14159265358979f;

class D3DPlayersTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    LoadMotions();
    D3DPlayers_LoadModels();
    // Motion -1 marks an object with nothing to draw, so only the objects a test places are drawn.
    for (RenderObject& r : RenderObjects) r = {0, 0, 0, -1, 0, 0, 0};
    // Slots 0 and 16 hold the two keepers, which are drawn with model kind 1.
    SideSlots[0][0] = 0;
    SideSlots[1][0] = 16;
    ModelDetail = 0;
    CurrentCamera = 0;
    Cameras[0].zoom = 1.0f;
    // The eye at the origin looking up the z axis.
    D3DCamera_SetView(0, 0, 0, 0, 0, 1);
  }
  void TearDown() override {
    D3DPlayers_Free();
    FreeMotions();
    SceneTest::TearDown();
  }
  // Object `object` standing `distance` in front of the eye.
  void Place(int object, float distance, int16_t motion = 0, int16_t frame = 0, int16_t facing = 0) {
    // The second field is the one that sets how far the object stands in front of the eye.
    RenderObjects[object] = {0, distance, 0, motion, frame, facing, 0};
  }
  // Returns the four bytes at byte 24 of the first untextured group's vertex data, where the
  // referee's card colour is checked, or 0 when the model has no untextured group.
  uint32_t UntexturedColour(const D3DObj* model) {
    for (uint32_t g = 0; g < model->groupCount; ++g)
      if (model->groups[g].flags & D3DOBJ_GROUP_UNTEXTURED) {
        uint32_t colour;
        std::memcpy(&colour, model->groups[g].vertices + 24, 4);
        return colour;
      }
    return 0;
  }
  // Counts only the device draw calls made by D3DPlayers_Draw, with the scene begun before and
  // ended after.
  uint32_t DrawPeople() {
    D3DBeginScene();
    const uint32_t before = Draws();
    D3DPlayers_Draw();
    const uint32_t draws = Draws() - before;
    D3DEndScene();
    return draws;
  }
};

// At detail 0 the levels change at 23, 60, 100 and 150. A distance equal to a threshold takes the
// next level, so 22.9 is level 0 and 23 is level 1. Detail 1 changes at 46, 112 and 300, and
// detail 2 at 93, 225 and 600. The out-of-range details -3 and 9 give the same results as rows 0
// and 2 at a distance of 60.
TEST(D3DPlayersDetail, LevelsFollowTheModelDetailRow) {
  const struct {
    int detail;
    float distance;
    int level;
  } cases[] = {
      {0, 0, 0},     {0, 22.9f, 0}, {0, 23, 1},   {0, 60, 2},   {0, 100, 3},   {0, 150, 4},  {0, 5000, 4},
      {1, 45.9f, 0}, {1, 46, 1},    {1, 112, 2},  {1, 299, 3},  {1, 300, 4},   {2, 92, 0},   {2, 93, 1},
      {2, 225, 2},   {2, 400, 3},   {2, 599, 3},  {2, 600, 4},  {-3, 60, 2},   {9, 60, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(D3DPlayers_DetailLevel(c.detail, c.distance), c.level) << c.detail << " " << c.distance;
}

// The referee (object 32) in motion 60 during a booking or a sending-off is kind 2 and shows a
// card colour. Every other case is kind 0 or 1 with card 0. The card starts at 1, so the test also
// shows that it is cleared when no card is shown.
TEST_F(D3DPlayersTest, TheRefereeShowsHisCardWithHisOwnModel) {
  const struct {
    int object;
    int16_t motion;
    int16_t refereeAction;
    int kind;
    uint32_t card;
  } cases[] = {
      {32, 60, OFFICIALS_SENDING_OFF, 2, 0xffcc0000u},  // red
      {32, 60, OFFICIALS_BOOKING, 2, 0xffcccc00u},      // yellow
      {32, 0, OFFICIALS_SENDING_OFF, 0, 0},             // after the card: the player model
      {32, 60, OFFICIALS_TALKING_TO, 0, 0},             // a talking-to shows no card
      {33, 0, OFFICIALS_BOOKING, 0, 0},                 // a linesman
      {0, 0, 0, 1, 0},                                  // the first side's keeper
      {16, 0, 0, 1, 0},                                 // the second side's
      {5, 60, OFFICIALS_BOOKING, 0, 0},                 // a player
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.object);
    RenderObjects[c.object].motion = c.motion;
    MatchObjects[OBJECT_REFEREE].action = c.refereeAction;
    uint32_t card = 1;
    EXPECT_EQ(D3DPlayers_ModelKind(c.object, &card), c.kind);
    EXPECT_EQ(card, c.card);
  }
  // Drawn: the referee model of his level, its card red.
  for (RenderObject& r : RenderObjects) r.motion = -1;
  MatchObjects[OBJECT_REFEREE].action = OFFICIALS_SENDING_OFF;
  Place(32, 60, 60);
  // At 60 with detail 0 the referee is level 2, and his model's two groups make two draw calls.
  EXPECT_EQ(DrawPeople(), 2u);
  EXPECT_EQ(UntexturedColour(D3DPlayers_Model(2, 2)), 0xffcc0000u);
  EXPECT_EQ(D3DPlayers_DrawnCount(), 1);
}

// The distance is divided by the zoom before the level is chosen. At zoom 2, 60 counts as 30,
// which is level 1 since 23 <= 30 < 60.
TEST_F(D3DPlayersTest, ModelDetailZeroAtZoomOneDrawsSixtyUnitsAwayAt200man) {
  Place(5, 60);
  EXPECT_EQ(DrawPeople(), 2u);  // the model's two groups
  EXPECT_EQ(D3DPlayers_DrawnCount(), 1);
  EXPECT_EQ(D3DPlayers_LevelCount(2), 1);
  // Zoomed in twice: the same man counts 30 away, level 1.
  Cameras[0].zoom = 2.0f;
  DrawPeople();
  EXPECT_EQ(D3DPlayers_LevelCount(1), 1);
  // A zoom below 1 is taken as 1.
  Cameras[0].zoom = 0.25f;
  DrawPeople();
  EXPECT_EQ(D3DPlayers_LevelCount(2), 1);
}

// Skipped objects are not counted as bad poses either; BadPoseCount stays 0.
TEST_F(D3DPlayersTest, NoMotionOrBehindTheEyeIsNeitherDrawnNorShadowed) {
  Place(3, 60, -1);   // no motion
  Place(4, -200, 0);  // behind the eye
  EXPECT_EQ(DrawPeople(), 0u);
  EXPECT_EQ(D3DPlayers_DrawnCount(), 0);
  D3DBeginScene();
  const uint32_t before = Draws();
  D3DPlayers_DrawShadows();
  EXPECT_EQ(Draws() - before, 0u);
  D3DEndScene();
  EXPECT_EQ(D3DPlayers_ShadowCount(), 0);
  EXPECT_EQ(D3DPlayers_BadPoseCount(), 0);
}

// Each of the three bad objects counts once when drawn and once when shadowed, making 6. Only
// object 10 is drawn and shadowed, and the message is logged a single time. SetPose refuses frame
// 3 of clip 0 without touching any animation data.
TEST_F(D3DPlayersTest, AMotionOrFrameOutsideItsClipIsNeitherPosedNorDrawn) {
  Place(7, 60, 159);    // past the clips
  Place(8, 60, 0, 3);   // the clip has frames 0-2
  Place(9, 60, 0, -1);  // a frame before the first
  Place(10, 60, 0, 2);  // the last frame: drawn
  testing::internal::CaptureStdout();
  EXPECT_EQ(DrawPeople(), 2u);
  D3DBeginScene();
  D3DPlayers_DrawShadows();
  D3DEndScene();
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(D3DPlayers_DrawnCount(), 1);
  EXPECT_EQ(D3DPlayers_ShadowCount(), 1);
  EXPECT_EQ(D3DPlayers_BadPoseCount(), 6);
  // Logged once.
  size_t lines = 0;
  for (size_t at = log.find("outside"); at != std::string::npos; at = log.find("outside", at + 1)) ++lines;
  EXPECT_EQ(lines, 1u);
  EXPECT_FALSE(D3DPlayers_SetPose(0, 3, nullptr));
}

// The stadium and models are reloaded for each case so the new ground setting takes effect. Each
// person gets one shadow draw by day and four at night, while ShadowCount counts people, not
// draws.
TEST_F(D3DPlayersTest, ShadowsOneByDayFourAtNight) {
  const struct {
    bool night;
    uint32_t draws;
    uint8_t alpha;
  } cases[] = {{false, 1, 32}, {true, 4, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.night ? "night" : "day");
    scene_test::SetGround(1, 1, 1, 1, c.night, 3);
    D3DStadium_Load();
    D3DPlayers_LoadModels();
    Place(5, 60);
    D3DBeginScene();
    const uint32_t before = Draws();
    D3DPlayers_DrawShadows();
    EXPECT_EQ(Draws() - before, c.draws);
    D3DEndScene();
    EXPECT_EQ(D3DPlayers_ShadowCount(), 1);
  }
}

TEST_F(D3DPlayersTest, APersonIsTurnedToHisFacingAndLiftedByHisFrame) {
  // Facing 64 (towards larger x) is drawFacing 128: the model's front (+y)
  // turns onto +x; frame 2 lifts him by 2.
  RenderObjects[5] = {0, 60, 0, 0, 2, 128, 0};
  DrawPeople();
  float m[16];
  ASSERT_EQ(Plat3DGetTransform(D3DInfo.lpD3DDevice7, PLAT_TRANSFORM_WORLD, m), PLAT_OK);
  D3DMATRIX world;
  std::memcpy(&world, m, sizeof world);
  D3DVECTOR front{0, 1, 0}, out;
  // The world matrix turns the model's front onto +x. On z, the 60 from the placement and the 2 of
  // the frame's lift add up to 62.
  D3DVectorTransform(&out, &front, 1.0f, &world);
  EXPECT_NEAR(out.x, 1.0f, 1e-5f);
  EXPECT_NEAR(out.y, 0.0f, 1e-5f);
  EXPECT_NEAR(out.z, 62.0f, 1e-5f);
}

TEST_F(D3DPlayersTest, PreConvertedAndFreshPosesAgree) {
  // Clips 0 (converted at load) and 1 (converted when drawn) hold the same
  // frames; bone b of frame f turns by minus its angle bytes (all f here).
  D3DObj* object = nullptr;
  D3DAnim* a = nullptr;
  D3DAnim* b = nullptr;
  const std::vector<uint8_t> data = scene_test::Person();
  D3DObj_CreateObjectFromXYZData(&object, data.data(), data.size(), D3DPlayers_TextureCallback, nullptr,
                                 D3DOBJ_INDEXED | D3DOBJ_KEEP_POINTS);
  D3DAnim_CreateAnimData(&a, object, data.data(), data.size());
  D3DAnim_CreateAnimData(&b, object, data.data(), data.size());
  ASSERT_TRUE(D3DPlayers_SetPose(0, 2, a));
  ASSERT_TRUE(D3DPlayers_SetPose(1, 2, b));
  D3DMATRIX bone;
  // Each axis turns by -2 / 128 of a turn, matching angle bytes of 2. Point 1 starts at (1, 0, 0).
  D3DMatrixRotateXYZ(&bone, -2 * kPi / 128, -2 * kPi / 128, -2 * kPi / 128);
  D3DVECTOR expected, base{1, 0, 0};
  D3DVectorTransform(&expected, &base, 1.0f, &bone);
  for (uint32_t i = 0; i < a->pointCount; ++i) {
    EXPECT_FLOAT_EQ(a->convPositions[i].x, b->convPositions[i].x);
    EXPECT_FLOAT_EQ(a->convPositions[i].y, b->convPositions[i].y);
    EXPECT_FLOAT_EQ(a->convPositions[i].z, b->convPositions[i].z);
  }
  EXPECT_NEAR(a->convPositions[1].x, expected.x, 1e-6f);
  EXPECT_NEAR(a->convPositions[1].y, expected.y, 1e-6f);
  EXPECT_NEAR(a->convPositions[1].z, expected.z, 1e-6f);
  // Bone 0 stays put.
  EXPECT_FLOAT_EQ(a->convPositions[3].z, 1.0f);
  D3DAnim_FreeAnimData(&a);
  D3DAnim_FreeAnimData(&b);
  D3DObj_DestroyObject(&object);
}

}  // namespace
