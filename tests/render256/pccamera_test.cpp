/*
 * Tests of the match camera: resetting the camera records, choosing view types, clamping the zoom
 * when a camera is applied, where each view puts its target and eye as the ball and holders move,
 * which renderer receives the view, and the far-to-near order of players. The fixture sets the
 * pitch geometry, display mode 2, the ball as focus and a 320 x 240 projection, then resets all
 * cameras, so each test starts from the reset records. UpdateCamera is the usual entry point;
 * ProcessViewPoint and ApplyCameraView are called directly where a test checks only one stage.
 * Current() reads the record that CurrentCamera selects.
 */
#include "render256/pccamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/bytes.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchviews.h"
#include "gamecode/playsteps.h"
#include "render256/swcamera.h"
#include "render256/vidopt.h"
#include "engine/d3dcamera.h"
#include "support/engine_fixture.h"

namespace {

class CameraTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetPitchGeometry();
    // Mode 2 is the display the following views run in; tests switch to 0 or 1 to reach the fixed
    // displays, and 3 is rejected as fatal.
    SetDisplayMode(2);
    focusObject = OBJECT_BALL;
    // A 320 x 240 view, so a followed point drawn mid-view lands at (160, 120), as the
    // random-target test checks.
    SetCameraProjection(320, 240, 8.0 * 448, 8.0 * 368);
    Camera_ResetAll();
  }
  // The display mode is a 16-bit field of the match setup record, and the camera code reads it
  // from there on each update.
  static void SetDisplayMode(int mode) { StoreU16(GetMatchSetupRecord() + SETUP_DISPLAY_MODE, static_cast<uint32_t>(mode)); }
  // Writes only the render position of the object; height defaults to 0.
  static void PutAt(int object, float x, float y, float height = 0) {
    RenderObjects[object].x = x;
    RenderObjects[object].y = y;
    RenderObjects[object].height = height;
  }
  static const CameraRecord& Current() { return Cameras[CurrentCamera]; }
};

TEST_F(CameraTest, DefaultsAndTheStoredViewOfCameraZero) {
  // Set before the reset to show that camera 0 takes its view type from CameraView while every
  // other camera resets to 0.
  CameraView = 2;
  Camera_ResetAll();
  for (int i = 0; i < CAMERA_COUNT; ++i) {
    const CameraRecord& c = Cameras[i];
    EXPECT_EQ(c.targetX, Pitch.centreX);
    EXPECT_EQ(c.targetY, Pitch.centreY);
    EXPECT_EQ(c.targetZ, 10);
    EXPECT_DOUBLE_EQ(c.yaw, 1.5707963);
    EXPECT_DOUBLE_EQ(c.pitch, 3.5342917);
    EXPECT_EQ(c.distance, 1000);
    EXPECT_FLOAT_EQ(c.zoom, 1.1f);
    EXPECT_EQ(c.work[0], 16);
    EXPECT_EQ(c.work[1], 44);
    EXPECT_EQ(c.viewType, i == 0 ? 2 : 0);
  }
  EXPECT_EQ(CurrentCamera, 0);
  // Camera_SetViewType writes the current camera's type and, for camera 0 only, CameraView as
  // well; 4 is out of range and is ignored, leaving type 3.
  Camera_SetViewType(3);
  EXPECT_EQ(CameraView, 3);
  Camera_SetViewType(4);
  EXPECT_EQ(Current().viewType, 3);
  CurrentCamera = 1;
  Camera_SetViewType(1);
  EXPECT_EQ(Cameras[1].viewType, 1);
  EXPECT_EQ(CameraView, 3);  // only camera 0's view is stored
}

TEST_F(CameraTest, TheZoomIsClampedWhenTheCameraIsApplied) {
  // ApplyCameraView holds the zoom to 1..20 and writes the held value back into the record; 7 is
  // inside the range and passes through unchanged.
  for (const auto& [zoom, drawn] : {std::pair{0.5f, 1.0f}, {25.0f, 20.0f}, {7.0f, 7.0f}}) {
    Cameras[0].zoom = zoom;
    ApplyCameraView(0);
    EXPECT_EQ(Cameras[0].zoom, drawn);
    // The software camera is scaled by the drawn zoom (1.5 across, 2 down).
    EXPECT_NEAR(SoftwareCamera.yFromDy, 2.0 * drawn * std::cos(Cameras[0].pitch - M_PI / 2), 1e-4);
  }
}

// Displays 0 and 1 keep a fixed framing: moving the ball or changing the focus leaves the eye
// where the first update put it, and the target stays at the centre across and 278 along from the
// centre.
TEST_F(CameraTest, TheAnalysisAndOverviewDisplaysNeverMove) {
  for (int mode : {0, 1}) {
    SetDisplayMode(mode);
    PutAt(OBJECT_BALL, 300, 400);
    UpdateCamera();
    const CameraRecord first = Current();
    PutAt(OBJECT_BALL, 1200, 1900, 50);
    focusObject = 3;
    UpdateCamera();
    const CameraRecord& c = Current();
    EXPECT_EQ(c.yaw, 0);
    EXPECT_DOUBLE_EQ(c.pitch, 4.0212386);
    EXPECT_EQ(c.distance, 2106);
    EXPECT_FLOAT_EQ(c.zoom, 1.5f);
    EXPECT_EQ(c.targetX, Pitch.centreX);
    EXPECT_EQ(c.targetY, Pitch.centreY + 278);
    EXPECT_EQ(c.targetZ, 1);
    EXPECT_EQ(c.eyeX, first.eyeX);
    EXPECT_EQ(c.eyeY, first.eyeY);
    EXPECT_EQ(c.eyeZ, first.eyeZ);
  }
}

// With watchIn3D returning 1 the view goes to the Direct3D camera instead of the software one,
// while the camera record is computed exactly as before.
TEST_F(CameraTest, TheDirect3DChoiceChangesOnlyWhereTheCameraGoes) {
  PutAt(OBJECT_BALL, 500, 700);
  UpdateCamera();
  const CameraRecord before = Current();
  EXPECT_EQ(D3DCamera_SetViewCalls(), 0);
  EXPECT_EQ(SoftwareCamera.eyeAcross, before.eyeX);
  CurrentMatchViews.watchIn3D = [] { return 1; };
  // Cleared so the following check can tell whether the software camera was written at all.
  SoftwareCamera = {};
  UpdateCamera();
  EXPECT_EQ(D3DCamera_SetViewCalls(), 1);
  EXPECT_EQ(SoftwareCamera.eyeAcross, 0);  // not handed to the software renderer
  EXPECT_EQ(Current().eyeX, before.eyeX);
  EXPECT_EQ(Current().yaw, before.yaw);
  // The other displays always use the software camera.
  SetDisplayMode(1);
  // Display 1 ignores watchIn3D: there is no further Direct3D call, and the software camera
  // receives the eye again.
  UpdateCamera();
  EXPECT_EQ(D3DCamera_SetViewCalls(), 1);
  EXPECT_EQ(SoftwareCamera.eyeAcross, Current().eyeX);
  EXPECT_EQ(SoftwareCamera.eyeAlong, Current().eyeY);
}

// The target follows the throw-in holder first, then the keeper holding the ball, then the focus
// object. Holder values count from 1: thrower 5 targets object 4, keeper 17 targets object 16, and
// 0 means nobody.
TEST_F(CameraTest, ThrowersAndKeepersHoldingTheBallAreFollowedBeforeTheFocus) {
  Camera_SetViewType(0);
  PutAt(OBJECT_BALL, 800, 1000);
  PutAt(4, 300, 500);
  PutAt(16, 796, 300);
  focusObject = 7;
  PutAt(7, 1000, 1500);
  struct Case {
    int16_t thrower, keeper;
    float x, y;
  };
  for (const Case& c : {Case{5, 17, 300, 500}, Case{0, 17, 796, 300}, Case{0, 0, 1000, 1500}}) {
    throwHolder = c.thrower;
    keeperHolder = c.keeper;
    UpdateCamera();
    EXPECT_EQ(Current().targetX, c.x);
    EXPECT_EQ(Current().targetY, c.y);
  }
}

TEST_F(CameraTest, TargetsStayInsideThePitchAndTheHeightFollowsTheView) {
  struct Case {
    int view;
    float x, y, height;
    float tx, ty, tz;
  };
  // Views 0 and 3 clamp the target to the pitch box (256..1336 across, 222..1942 along here) and
  // keep the ball's height, capped at 3200; views 1 and 2 fix the height at 1; a negative height
  // in view 0 gives 0.
  const Case cases[] = {
      {0, -50, 5000, 40, 256, 1942, 40},  {3, 3000, -10, 5000, 1336, 222, 3200},
      {1, 700, 900, 80, 700, 900, 1},     {2, 700, 900, -30, 700, 900, 1},
      {0, 700, 900, -30, 700, 900, 0},
  };
  for (const Case& c : cases) {
    Camera_SetViewType(c.view);
    PutAt(OBJECT_BALL, c.x, c.y, c.height);
    UpdateCamera();
    EXPECT_EQ(Current().targetX, c.tx) << c.view;
    EXPECT_EQ(Current().targetY, c.ty) << c.view;
    EXPECT_EQ(Current().targetZ, c.tz) << c.view;
  }
}

// Where each view's eye sits for a target at the centre spot.
TEST_F(CameraTest, EachViewLooksFromItsGantryOrGoal) {
  struct Case {
    int view;
    int16_t big;
    float eyeX, eyeY, eyeZ;
  };
  // The pitch centre is at (796, 1082). View 0 looks from x 1445, view 3 from x 76, and views 1
  // and 2 from y 62 and 2102. The big stadium moves each eye 21 or 40 farther out and raises it
  // from 350 to 358.4.
  const Case cases[] = {
      {0, 0, 1445, 1082, 350}, {0, 1, 1424, 1082, 358.4f}, {1, 0, 796, 62, 350}, {1, 1, 796, 22, 358.4f},
      {2, 0, 796, 2102, 350},  {2, 1, 796, 2142, 358.4f},  {3, 0, 76, 1082, 350}, {3, 1, 55, 1082, 358.4f},
  };
  for (const Case& c : cases) {
    Camera_ResetAll();
    BigStadiumFlag = c.big;
    Camera_SetViewType(c.view);
    PutAt(OBJECT_BALL, Pitch.centreX, Pitch.centreY, 0);
    UpdateCamera();
    const CameraRecord& r = Current();
    EXPECT_NEAR(r.eyeX, c.eyeX, 0.01) << c.view << " " << c.big;
    EXPECT_NEAR(r.eyeY, c.eyeY, 0.01) << c.view << " " << c.big;
    EXPECT_NEAR(r.eyeZ, c.eyeZ, 0.01) << c.view << " " << c.big;
    EXPECT_LT(r.pitch, -M_PI / 2);
    EXPECT_GT(r.pitch, -M_PI);
    // In every view the zoom is the distance times 0.0023.
    EXPECT_NEAR(r.zoom, r.distance * 0.0023, 1e-4);
  }
}

TEST_F(CameraTest, TheEndViewsSlideOneFrameBehindThePlay) {
  Camera_SetViewType(1);
  PutAt(OBJECT_BALL, 800, 600);
  UpdateCamera();  // the eye starts from the centre: 4 across, inside the band
  // Looking from behind the first goal towards the second: straight is pi.
  EXPECT_EQ(Current().yaw, M_PI);
  // Steps of up to 16 across keep the view straight along the pitch.
  for (float x : {812.f, 828.f, 844.f, 830.f}) {
    PutAt(OBJECT_BALL, x, 600);
    UpdateCamera();
    EXPECT_EQ(Current().yaw, M_PI) << x;
    EXPECT_EQ(Current().eyeX, x);
  }
  // A jump turns the view for one frame; at rest the eye has caught up.
  PutAt(OBJECT_BALL, 700, 600);
  UpdateCamera();
  // The yaw is atan2 of the offset from eye to target: 830 - 700 = 130 across and 62 - 600 = -538
  // along.
  EXPECT_NEAR(Current().yaw, std::atan2(130.0, 62.0 - 600.0), 1e-9);  // the eye is still at 830
  UpdateCamera();
  EXPECT_EQ(Current().yaw, M_PI);
  EXPECT_EQ(Current().eyeX, 700);
  // Near a touch line the eye stops at the edge of the goal-mouth band.
  for (const auto& [x, edge] : {std::pair{200.f, 664.f}, {1390.f, 928.f}}) {
    PutAt(OBJECT_BALL, x, 600);
    UpdateCamera();
    UpdateCamera();
    const double dx = edge - Current().targetX;
    EXPECT_NEAR(Current().yaw, std::atan2(dx, 62.0 - Current().targetY), 1e-9) << x;
  }
}

// ProcessViewPoint multiplies the distance rule by 2.3 for a close-up. It does so for focus 9
// doing action 69 in open play, for any listed state other than open play and the corner, and for
// focus 33 or 35. Focus 36 and 200 never get it, even after a goal.
TEST_F(CameraTest, TheCloseUpDoublesAndMoreOnlyForAFocusOnThePitch) {
  Camera_SetViewType(0);
  PutAt(OBJECT_BALL, 700, 900);
  PutAt(9, 700, 900);
  struct Case {
    uint8_t focus;
    int16_t action, state;
    bool close;
  };
  const Case cases[] = {
      {9, 69, STATE_OPEN_PLAY, true},    {9, 0, STATE_OPEN_PLAY, false},  {9, 0, STATE_GOAL, true},
      {35, 0, STATE_CORNER_TAKEN, true}, {33, 0, STATE_GOAL_KICK_TAKEN, true}, {35, 0, STATE_CORNER, false},
      {36, 0, STATE_GOAL, false},        {200, 0, STATE_GOAL, false},
  };
  for (const Case& c : cases) {
    focusObject = c.focus;
    MatchObjects[9].action = c.action;
    MatchState = c.state;
    // Indexes from MATCH_OBJECTS up are left unplaced.
    if (c.focus < MATCH_OBJECTS) PutAt(c.focus, 700, 900);
    ProcessViewPoint(0);
    const double rule = Current().distance * 0.0023;
    EXPECT_NEAR(Current().zoom, c.close ? rule * 2.3 : rule, 1e-4) << +c.focus << " " << c.state;
  }
}

TEST_F(CameraTest, AnInvalidViewTypeOrDisplayModeIsFatal) {
  Cameras[0].viewType = 4;
  EXPECT_FATAL(ProcessViewPoint(0), "ProcessViewPoint not a valid view 4");
  Cameras[0].viewType = 0;
  SetDisplayMode(3);
  // EXPECT_FATAL matches a regular expression, so the parentheses in the message are escaped.
  EXPECT_FATAL(ApplyCameraView(0), "ApplyCameraView\\(\\): unknown game type");
}

// Whatever the play, the followed point is drawn in the middle of the view.
TEST_F(CameraTest, RandomTargetsLandMidViewInEveryViewAndTheOverview) {
  // A fixed seed makes every failure repeat. Targets stay 100 units inside the pitch edges, so
  // clamping never moves them off the ball.
  std::mt19937 rng(2000);
  std::uniform_real_distribution<float> across(Pitch.minX + 100, Pitch.maxX - 100);
  std::uniform_real_distribution<float> along(Pitch.minY + 100, Pitch.maxY - 100);
  std::uniform_real_distribution<float> height(0, 300);
  for (int16_t big : {0, 1})
    for (int view = 0; view < 5; ++view)
      for (int i = 0; i < 50; ++i) {
        BigStadiumFlag = big;
        // Index 4 stands for the overview display (mode 1), while 0..3 are the following views in
        // mode 2.
        SetDisplayMode(view == 4 ? 1 : 2);
        if (view < 4) Camera_SetViewType(view);
        PutAt(OBJECT_BALL, across(rng), along(rng), height(rng));
        UpdateCamera();
        UpdateCamera();  // the end views' eye catches up
        const CameraRecord& c = Current();
        int32_t sx = -1, sy = -1;
        // The arguments are across, height, along. Projection must succeed and land within a pixel
        // of the centre of the 320 x 240 view.
        ASSERT_EQ(ProjectPointToScreen(c.targetX, c.targetZ, c.targetY, &sx, &sy), 1) << view;
        EXPECT_NEAR(sx, 160, 1) << view << " " << c.targetX << "," << c.targetY;
        EXPECT_NEAR(sy, 120, 1) << view << " " << c.targetX << "," << c.targetY;
      }
}

// The renderers draw the name labels of the players nearest the followed
// object last.
TEST_F(CameraTest, PlayersAreSortedFarthestFirstFromTheFollowedObject) {
  // Every object sits on one line along y, 10 apart, so player k is 10 * |k - 5| from object 5,
  // and player 31, at 260, is farthest; the order covers players 0..31 only.
  for (int i = 0; i < MATCH_OBJECTS; ++i) {
    RenderObjects[i].x = 800.0f;
    RenderObjects[i].y = 1000.0f + 10.0f * i;
  }
  focusObject = 5;
  const int16_t* order = SortPlayersByDistance();
  EXPECT_EQ(order[0], 31);   // 260 units along
  EXPECT_EQ(order[31], 5);   // the reference itself
  EXPECT_EQ(order[30] == 4 || order[30] == 6, true);
  // A goalkeeper with the ball in his hands is the reference.
  keeperHolder = 30 + 1;
  order = SortPlayersByDistance();
  EXPECT_EQ(order[0], 0);
  EXPECT_EQ(order[31], 30);
  // Fractions round to whole units: 0.4 away is as near as the reference.
  keeperHolder = 0;
  focusObject = 0;
  // 0.4 rounds to 0, tying object 1 with the reference object 0; ties keep index order, so 0 comes
  // before 1 at the near end.
  RenderObjects[1].y = RenderObjects[0].y + 0.4f;
  order = SortPlayersByDistance();
  EXPECT_EQ(order[30], 0);  // equal distances keep their index order
  EXPECT_EQ(order[31], 1);
}

}  // namespace
