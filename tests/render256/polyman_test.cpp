/*
 * Tests of the software player renderer. They cover the level of detail chosen from projected size
 * and the detail setting, the model kind of each object, the far-first order of body parts, and
 * fatal checks on bad headings and clips. Other tests check that bodies, shadows, the ball and
 * name labels draw where they should without writing outside the screen buffer. GuardedScreen
 * surrounds the game screen with 32 rows and columns of background, so any stray write shows. The
 * fixture hides every render object, sets each side's first slot and puts the software camera
 * behind the first goal. Tests needing models, kits and motions call OpenDataSet and skip when the
 * built data is absent.
 */
#include "render256/polyman.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/bytes.h"
#include "engine/mem_win.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "gamecode/motion.h"
#include "render256/kitload.h"
#include "render256/pccamera.h"
#include "world/kit_designs.h"
#include "render256/playernames.h"
#include "render256/swcamera.h"
#include "render256/swground.h"
#include "render256/swscreen.h"
#include "render256/teamcolours.h"
#include "render256/vidopt.h"
#include "support/built_game.h"
#include "support/engine_fixture.h"

namespace {

constexpr int kViewW = 640, kViewH = 480, kBorder = GAME_SCREEN_BORDER;
constexpr int kGuardRows = 32;  // beyond the buffer: must stay untouched
// The whole block is filled with this value; any other value, inside or outside the screen, means
// something was written there.
constexpr uint8_t kBackground = 0xEE;

// A game screen (view plus its border) inside a larger block whose outer
// rows and columns tell whether anything was written outside the buffer.
struct GuardedScreen {
  // The buffer is the 640 x 480 view plus GAME_SCREEN_BORDER on every side, and the stride adds
  // the guard columns on both sides.
  int width = kViewW + 2 * kBorder, height = kViewH + 2 * kBorder;
  int stride = width + 2 * kGuardRows;
  std::vector<uint8_t> block =
      std::vector<uint8_t>(static_cast<size_t>(stride) * (height + 2 * kGuardRows), kBackground);
  GfxBuffer buffer{};
  GuardedScreen() {
    buffer.w = static_cast<int16_t>(width);
    buffer.h = static_cast<int16_t>(height);
    buffer.width = width;
    buffer.height = height;
    buffer.stride = stride;
    // pixels points at the first in-screen byte, past kGuardRows guard rows and columns, so
    // negative coordinates reach into the guard.
    buffer.pixels = block.data() + static_cast<size_t>(kGuardRows) * stride + kGuardRows;
  }
  // Accepts coordinates from -kGuardRows up to the size plus kGuardRows, so the guard can be read
  // too.
  uint8_t At(int x, int y) const { return buffer.pixels[static_cast<ptrdiff_t>(y) * stride + x]; }
  bool GuardIntact() const {
    for (int y = -kGuardRows; y < height + kGuardRows; ++y)
      for (int x = -kGuardRows; x < width + kGuardRows; ++x) {
        const bool inside = x >= 0 && x < width && y >= 0 && y < height;
        if (!inside && At(x, y) != kBackground) return false;
      }
    return true;
  }
  // Counts only in-screen pixels that no longer hold the background.
  int Changed() const {
    int n = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) n += At(x, y) != kBackground;
    return n;
  }
  int CountColour(uint8_t colour) const {
    int n = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) n += At(x, y) == colour;
    return n;
  }
  void Clear() { std::fill(block.begin(), block.end(), kBackground); }
};

void PutBody(int object, float x, float y, int16_t motion, int16_t frame, int16_t facing) {
  // Across, height 0, along, then motion, frame and facing, with the last field zero.
  RenderObjects[object] = RenderObject{x, 0.0f, y, motion, frame, facing, 0};
}

class PolyManTest : public EngineTest {
 protected:
  GuardedScreen screen;
  void SetUp() override {
    EngineTest::SetUp();
    InitMemory(9500);
    // Motion -1 hides a body, so only the objects a test places are drawn.
    for (auto& r : RenderObjects) r = RenderObject{0.0f, 0.0f, 0.0f, -1, 0, 0, 0};
    // Slot 0 of each side names that side's keeper object, here 0 and 16; the kind test changes
    // it.
    SideSlots[0][0] = 0;
    SideSlots[1][0] = 16;
    ScreenWidth = kViewW;
    ScreenHeight = kViewH;
    CurrentCamera = 0;
    // A zoom of 1 leaves projected sizes unscaled.
    Cameras[0].zoom = 1.0f;
    SetViewScreen(&screen.buffer, kViewW, kViewH);
    SetCameraProjection(kViewW, kViewH, 8.0 * screen.width, 8.0 * screen.height);
    // From behind the first goal line, looking along the pitch and a little down.
    LookFrom(796.0f, 880.0f, 90.0f);
  }
  static void LookFrom(float across, float along, float height) {
    SetSoftwareCamera(across, along, height, 3.1415927f, 4.45f, 1.0f);
  }
  // The built data set: its pak, both sides' kits and the motions.
  static bool OpenDataSet() {
    // Returns false when the built data set is missing. Otherwise it opens that data, sets display
    // mode 2, gives the first side a home kit design and the second an away design, then loads the
    // motions.
    if (!std::filesystem::exists(BuiltGameDir() / "pakfiles" / "hdcommon.pki")) return false;
    OpenBuiltHardDiskPak();
    StoreI16(GetMatchSetupRecord() + SETUP_DISPLAY_MODE, 2);
    std::memcpy(GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[0] + SETUP_TEAM_KIT, KitHomeDesigns[3].bytes,
                sizeof KitHomeDesigns[3].bytes);
    std::memcpy(GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[1] + SETUP_TEAM_KIT, KitAwayDesigns[17].bytes,
                sizeof KitAwayDesigns[17].bytes);
    LoadMotions();
    return true;
  }
};

TEST_F(PolyManTest, LevelOfDetailFollowsTheThresholdsOfTheDetailSetting) {
  struct Case {
    int32_t size;
    int detail, level;
  };
  // At detail 0 the level steps up at sizes 23, 56 and 150 across levels 0..4, and a huge size
  // reaches 5. Detail 1 doubles the thresholds (46, 300). Detail 2 roughly quadruples them (93,
  // 600), and its largest case stays at 4.
  const Case cases[] = {
      {0, 0, 0},   {22, 0, 0},   {23, 0, 1},      {55, 0, 1},  {56, 0, 2},      {149, 0, 3},
      {150, 0, 4}, {5000, 0, 4}, {9999999, 0, 5}, {45, 1, 0},  {46, 1, 1},      {300, 1, 4},
      {92, 2, 0},  {93, 2, 1},   {599, 2, 3},     {600, 2, 4}, {9999998, 2, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayerModelLevel(c.size, c.detail), c.level) << c.size << " " << c.detail;
}

TEST_F(PolyManTest, ProjectedSizeIsScaledToA640WideScreenAndDividedByZoom) {
  struct Case {
    int32_t width;
    float zoom, depth;
    int32_t size;
  };
  // The size is the depth argument times 640 / width, divided by the zoom and truncated. For
  // example, 150 * 640 / 1024 = 93.75 gives 93, and 100 / 3 gives 33.
  const Case cases[] = {{640, 1.0f, 22.9f, 22},
                        {1280, 1.0f, 100.0f, 50},
                        {1280, 2.0f, 100.0f, 25},
                        {1024, 1.0f, 150.0f, 93},
                        {640, 3.0f, 100.0f, 33}};
  for (const Case& c : cases) {
    ScreenWidth = c.width;
    Cameras[0].zoom = c.zoom;
    EXPECT_EQ(PlayerModelSize(c.depth), c.size) << c.width << " " << c.zoom << " " << c.depth;
  }
}

TEST_F(PolyManTest, OfficialsWearTheRefereesModelAndKeepersTheKeepers) {
  SideSlots[0][0] = 3;  // the first side's keeper stands at another object
  struct Case {
    int object, kind;
  };
  // Objects 32..34 are the officials. The keeper is whatever object each side's slot 0 holds, so 3
  // and 16 are keepers here while 0 is an outfield player.
  const Case cases[] = {{0, MODEL_KIND_PLAYER},   {3, MODEL_KIND_KEEPER},  {15, MODEL_KIND_PLAYER},
                        {16, MODEL_KIND_KEEPER},  {31, MODEL_KIND_PLAYER}, {32, MODEL_KIND_REFEREE},
                        {33, MODEL_KIND_REFEREE}, {34, MODEL_KIND_REFEREE}};
  for (const Case& c : cases) EXPECT_EQ(PlayerModelKindOf(c.object), c.kind) << c.object;
}

TEST_F(PolyManTest, BodyPartsAreDrawnFarthestFirst) {
  struct Case {
    std::vector<std::array<float, 2>> depths;
    std::vector<int> order;
  };
  const std::vector<Case> cases = {
      {{{10, 20}, {30, 40}, {20, 30}}, {1, 2, 0}},               // apart: by depth
      {{{40, 30}, {10, 20}}, {0, 1}},                            // ends in either order
      {{{10, 50}, {20, 30}}, {0, 1}},                            // one inside the other: the one reaching farther
      {{{10, 30}, {20, 40}, {25, 26}, {0, 100}}, {3, 1, 2, 0}},  // a chain of overlaps
      {{}, {}},
  };
  for (const Case& c : cases) {
    float depths[NOD_MAX_PARTS][2];
    for (size_t k = 0; k < c.depths.size(); ++k) depths[k][0] = c.depths[k][0], depths[k][1] = c.depths[k][1];
    int order[NOD_MAX_PARTS] = {};
    OrderBodyParts(depths, static_cast<int>(c.depths.size()), order);
    EXPECT_EQ(std::vector<int>(order, order + c.depths.size()), c.order);
  }
  // Many overlapping parts (no strict weak order among them) still come out
  // as a permutation of all parts.
  float depths[NOD_MAX_PARTS][2];
  for (int k = 0; k < NOD_MAX_PARTS; ++k)
    depths[k][0] = static_cast<float>((k * 37) % 23), depths[k][1] = depths[k][0] + 10 + k % 7;
  int order[NOD_MAX_PARTS];
  OrderBodyParts(depths, NOD_MAX_PARTS, order);
  std::vector<int> seen(order, order + NOD_MAX_PARTS);
  std::sort(seen.begin(), seen.end());
  for (int k = 0; k < NOD_MAX_PARTS; ++k) EXPECT_EQ(seen[k], k);
}

TEST_F(PolyManTest, AFacingOutsideTheTurnAborts) {
  // Headings run 0..255, so 256 and -1 are each one step outside.
  for (int16_t facing : {int16_t{256}, int16_t{-1}}) {
    PutBody(5, 796.0f, 1082.0f, 0, 0, facing);
    EXPECT_FATAL(DrawPlayerObject(5), "Heading error");
    EXPECT_FATAL(PosePlayerFill(5, [](ScreenVertex*, int, int32_t) {}), "Heading error");
    ModelDetail = 2;
    EXPECT_FATAL(DrawPlayerShadow(5), "Heading error");
  }
}

TEST_F(PolyManTest, AMotionOrFrameNoClipHoldsAbortsNamingThem) {
  if (!OpenDataSet()) GTEST_SKIP() << "no built game data";
  struct Case {
    int16_t motion, frame;
    const char* message;
  };
  // The message names the object and the values as given, so a bad clip or frame is reported
  // rather than clamped.
  const Case cases[] = {{MOTION_COUNT, 0, "object 7 has motion 159 frame 0"},
                        {0, 48, "object 7 has motion 0 frame 48"},
                        {0, -1, "object 7 has motion 0 frame -1"},
                        {-3, 0, "object 7 has motion -3 frame 0"}};
  for (const Case& c : cases) {
    PutBody(7, 796.0f, 1082.0f, c.motion, c.frame, 64);
    EXPECT_FATAL(DrawPlayerObject(7), c.message);
  }
}

TEST_F(PolyManTest, ModelMinusTwoHasOnlyTheBlobShadowOfTheLowestDetail) {
  if (!OpenDataSet()) GTEST_SKIP() << "no built game data";
  LoadPlayerModels();
  ShadowColour = SHADOW_COLOUR;
  // Motion -2 leaves the body undrawn: only detail 0 draws its blob shadow, and no detail setting
  // draws any other pixel.
  PutBody(9, 796.0f, 1082.0f, -2, 0, 64);
  for (int detail = 0; detail <= 2; ++detail) {
    ModelDetail = detail;
    screen.Clear();
    DrawPlayerShadow(9);
    DrawPlayerObject(9);
    EXPECT_EQ(screen.CountColour(SHADOW_COLOUR) > 0, detail == 0) << detail;
    EXPECT_EQ(screen.Changed(), screen.CountColour(SHADOW_COLOUR)) << detail;
  }
  FreePlayerModels();
}

TEST_F(PolyManTest, PosedBodiesAndShadowsStayInsideTheBuffer) {
  if (!OpenDataSet()) GTEST_SKIP() << "no built game data";
  LoadPlayerModels();
  ShadowColour = SHADOW_COLOUR;
  // Bodies in mid-view, at the edges, straddling the near plane and under
  // the eye, in several clips, frames and facings; every detail setting.
  const float places[][2] = {{796, 1082},  {796, 960},  {796, 905},  {796, 885}, {500, 1000},
                             {1100, 1000}, {796, 1600}, {796, 2042}, {760, 890}, {640, 1200}};
  const int16_t clips[] = {MOTION_ANF001, MOTION_ANF011, MOTION_ANF141, MOTION_ANF003R};
  for (int detail = 0; detail <= 2; ++detail) {
    ModelDetail = detail;
    screen.Clear();
    int object = 0;
    for (const auto& p : places)
      for (int16_t clip : clips) {
        const int16_t frames = static_cast<int16_t>(GetMotionFrames(clip));
        // Frame and facing are spread by object number so each body gets a different valid pose.
        // The object index wraps at 35, so later places reuse earlier objects.
        PutBody(object, p[0], p[1], clip, static_cast<int16_t>((object * 7) % frames),
                static_cast<int16_t>((object * 37) & 255));
        RenderObjects[object].headTurn = static_cast<int16_t>(object % 81 - 40);
        object = (object + 1) % 35;
      }
    for (int o = 0; o < 35; ++o) DrawPlayerShadow(o);
    for (int o = 0; o < 35; ++o) DrawPlayerObject(o);
    // Object 35 is the ball, here 20 above the pitch.
    RenderObjects[35] = RenderObject{796.0f, 20.0f, 1000.0f, 0, 0, 0, 0};
    DrawBallShadow(35);
    DrawBallObject(35);
    EXPECT_TRUE(screen.GuardIntact()) << detail;
    EXPECT_GT(screen.Changed(), 2000) << detail;
  }
  FreePlayerModels();
}

TEST_F(PolyManTest, ABodyInViewDrawsItsKitWithTheLevelItsSizeAsks) {
  if (!OpenDataSet()) GTEST_SKIP() << "no built game data";
  LoadPlayerModels();
  ModelDetail = 2;
  PutBody(33, 796.0f, 1000.0f, MOTION_ANF001, 0, 64);
  DrawPlayerObject(33);
  const PlayerDrawInfo& info = LastPlayerDraw();
  EXPECT_EQ(info.kind, MODEL_KIND_REFEREE);
  // The drawn level must match PlayerModelLevel for the projected size of the body's depth, the
  // same chain the earlier tests pin down.
  EXPECT_EQ(info.level, PlayerModelLevel(PlayerModelSize(PlayerDepth(33)), 2));
  EXPECT_GT(info.surfacesDrawn, 20);
  EXPECT_GT(screen.Changed(), 100);
  // A body that is hidden draws nothing.
  screen.Clear();
  RenderObjects[33].motion = -1;
  DrawPlayerObject(33);
  DrawPlayerShadow(33);
  EXPECT_EQ(screen.Changed(), 0);
  FreePlayerModels();
}

TEST_F(PolyManTest, ABlobAcrossTheNearPlaneIsClippedNotThrownAcrossTheScreen) {
  if (!OpenDataSet()) GTEST_SKIP() << "no built game data";
  ShadowColour = SHADOW_COLOUR;
  // A low eye looking down ahead: the near plane cuts the ball's shadow.
  SetSoftwareCamera(796.0f, 1082.0f, 12.0f, 3.1415927f, 3.93f, 1.0f);
  // The ball lies on the ground 16 along ahead of the eye at 1082.
  RenderObjects[35] = RenderObject{796.0f, 0.0f, 1098.0f, 0, 0, 0, 0};
  DrawBallShadow(35);
  EXPECT_TRUE(screen.GuardIntact());
  const int drawn = screen.CountColour(SHADOW_COLOUR);
  EXPECT_GT(drawn, 0);
  EXPECT_EQ(screen.Changed(), drawn);
}

TEST_F(PolyManTest, OverlayModelsAreTheFillBodiesAndTheBallOnly) {
  if (!OpenDataSet()) GTEST_SKIP() << "no built game data";
  // The overlay set holds only the fill level of each model kind plus the ball; the lower levels
  // and the cone stay empty.
  LoadOverlayModels();
  for (int kind = 0; kind < PLAYER_MODEL_KINDS; ++kind) {
    EXPECT_NE(GetPlayerModel(kind, PLAYER_MODEL_FILL), nullptr);
    for (int level = 0; level < PLAYER_MODEL_FILL; ++level) EXPECT_EQ(GetPlayerModel(kind, level), nullptr);
  }
  EXPECT_NE(GetSimpleModel(SIMPLE_MODEL_BALL), nullptr);
  EXPECT_EQ(GetSimpleModel(SIMPLE_MODEL_CONE), nullptr);
  // The ball is drawn from them, turned by its spin.
  BallDrawAngles[0] = 0.5f;
  RenderObjects[35] = RenderObject{796.0f, 20.0f, 1000.0f, 0, 0, 0, 0};
  DrawBallObject(35);
  EXPECT_GT(screen.Changed(), 10);
  EXPECT_TRUE(screen.GuardIntact());
  FreeOverlayModels();
  EXPECT_EQ(GetPlayerModel(0, PLAYER_MODEL_FILL), nullptr);
  EXPECT_EQ(GetSimpleModel(SIMPLE_MODEL_BALL), nullptr);
}

// The overlay's bodies: the flat surfaces of the fill model facing the eye,
// each a polygon the solid filler draws, in colours where the model's kit
// entries have become the side's kit colours.
TEST_F(PolyManTest, AFillBodyHandsOnItsSurfacesInItsSidesKitColours) {
  if (!OpenDataSet()) GTEST_SKIP() << "no built game data";
  LoadOverlayModels();
  Overlay_TakeTeamColours();
  ASSERT_NE(Overlay_GetTeamColour1(0), Overlay_GetTeamColour1(1));
  // Static so the captureless lambdas can reach them.
  static std::vector<int32_t> colours;
  static int rows;
  // Records each polygon's colour and counts rows of positive width, to show the handed-on
  // polygons really cover pixels.
  auto fill = [](ScreenVertex* v, int count, int32_t colour) {
    colours.push_back(colour);
    ScanPolygonRows(v, count, [](void*, int, int, int width) { rows += width > 0; }, nullptr);
  };
  struct Case {
    int object, side;
    int16_t motion;
    bool drawn;
  };
  const Case cases[] = {{5, 0, 0, true}, {20, 1, 0, true}, {5, 0, -1, false}, {20, 1, -2, false}};
  for (const Case& c : cases) {
    PutBody(c.object, 796.0f, 1082.0f, c.motion, 0, 0);
    colours.clear();
    rows = 0;
    PosePlayerFill(c.object, fill);
    EXPECT_EQ(!colours.empty(), c.drawn) << c.object << " " << c.motion;
    EXPECT_EQ(rows > 0, c.drawn) << c.object << " " << c.motion;
    const int32_t kit[3] = {Overlay_GetTeamColour1(c.side), Overlay_GetTeamColour2(c.side),
                            Overlay_GetTeamColour3(c.side)};
    const int32_t other = Overlay_GetTeamColour1(1 - c.side);
    bool wearsKit = false;
    // Kit entries must never pass through unchanged. The other side's first colour must not appear
    // unless it equals one of this side's own colours.
    for (int32_t colour : colours) {
      EXPECT_TRUE(colour != NOD_KIT_COLOUR_1 && colour != NOD_KIT_COLOUR_2 && colour != NOD_KIT_COLOUR_3)
          << c.object << ": a kit entry handed on as it stands";
      if (other != kit[0] && other != kit[1] && other != kit[2]) {
        EXPECT_NE(colour, other) << c.object;
      }
      wearsKit = wearsKit || colour == kit[0] || colour == kit[1] || colour == kit[2];
    }
    EXPECT_EQ(wearsKit, c.drawn) << c.object;
    // Hidden again so the next case draws only its own object.
    PutBody(c.object, 0.0f, 0.0f, -1, 0, 0);
  }
  FreeOverlayModels();
}

TEST_F(PolyManTest, ANameLabelStandsOnTheHeadPointOnlyWhenItIsInView) {
  if (!OpenDataSet()) GTEST_SKIP() << "no built game data";
  // The surname of the first side's player 4, which becomes slot 4 of the strip.
  std::strcpy(reinterpret_cast<char*>(GetMatchSetupRecord() + SetupPlayerOffset(0, 4) + SETUP_PLAYER_SURNAME),
              "Wright");
  InitPlayerNames();
  const int width = GetPlayerNameStrip().width[4], height = GetPlayerNameStrip().buffer->height;
  struct Case {
    float across, along;
    int16_t motion;
    bool drawn;
  };
  const Case cases[] = {
      {796.0f, 1082.0f, 0, true},    // ahead
      {796.0f, 700.0f, 0, false},    // behind the eye
      {400.0f, 1000.0f, 0, false},   // beside the view
      {796.0f, 1082.0f, -1, false},  // hidden
      {796.0f, 1082.0f, -2, true},   // shadow only: still named
  };
  for (const Case& c : cases) {
    screen.Clear();
    PutBody(4, c.across, c.along, c.motion, 0, 64);
    DrawPlayerLabel(4);
    EXPECT_EQ(screen.Changed() > 0, c.drawn) << c.across << " " << c.along << " " << c.motion;
    EXPECT_LE(screen.Changed(), width * height);
  }
  // The label's bottom row is the head point's row.
  screen.Clear();
  PutBody(4, 796.0f, 1082.0f, 0, 0, 64);
  DrawPlayerLabel(4);
  int32_t x = 0, y = 0;
  // The head point is LABEL_HEIGHT above the body. The projected y is in view coordinates, so
  // kBorder is added to reach buffer rows.
  ASSERT_EQ(ProjectPointToScreen(796.0f, LABEL_HEIGHT, 1082.0f, &x, &y), 1);
  int lowest = -1;
  for (int row = 0; row < screen.height; ++row)
    for (int col = 0; col < screen.width; ++col)
      if (screen.At(col, row) != kBackground) lowest = row;
  // The lowest changed row must lie no lower than the head point and at most one label height
  // above it.
  EXPECT_LE(lowest, y + kBorder);
  EXPECT_GE(lowest, y + kBorder - height);
  FreePlayerNames();
}

}  // namespace
