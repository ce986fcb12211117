/*
 * Tests the camera module on a device fixture: the fixed projection matrix, world-to-screen
 * mapping against hand-worked points, the near-plane edge, what zoom does to screen offsets, and
 * whether the kept view-projection matches the matrices handed to the device. Most tests go
 * through D3DCamera_SetView, which takes eye, yaw, pitch and zoom; WorldToScreenSize,
 * ViewProjection and DistanceFromEye then read the state it leaves. Tests that read device
 * transforms call StartDevice first. D3DCamera_Reset puts the SetView call count back to zero.
 */
#include "engine/d3dcamera.h"

#include <cmath>
#include <numbers>

#include "zvd3d/d3d_fixture.h"

namespace {

class D3DCameraTest : public D3DDeviceTest {
 protected:
  // Reads one of the device's transforms as 16 floats in row order and repacks them into a
  // D3DMATRIX, so it can be compared with the module's own matrices.
  D3DMATRIX DeviceTransform(uint32_t type) {
    float m[16];
    EXPECT_EQ(Plat3DGetTransform(D3DInfo.lpD3DDevice7, type, m), PLAT_OK);
    return D3DMATRIX{m[0], m[1], m[2],  m[3],  m[4],  m[5],  m[6],  m[7],
                     m[8], m[9], m[10], m[11], m[12], m[13], m[14], m[15]};
  }
};

void ExpectMatrixNear(const D3DMATRIX& a, const D3DMATRIX& b) {
  // Treats each matrix as 16 consecutive floats from _11 on, compares them pairwise within 1e-5,
  // and names the index of any mismatch.
  const float* pa = &a._11;
  const float* pb = &b._11;
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(pa[i], pb[i], 1e-5f) << "element " << i;
}

TEST_F(D3DCameraTest, ProjectionMatrixHasItsFixedShape) {
  // _34 of 1 and _44 of 0 make w the camera-space z, which the screen tests below divide by.
  const D3DMATRIX p = D3DMatrix_Projection(D3DCAMERA_NEAR, D3DCAMERA_FAR);
  EXPECT_EQ(p._11, 2.0f);
  EXPECT_EQ(p._22, 2.0f);
  EXPECT_NEAR(p._33, 1.0029498f, 1e-6f);
  EXPECT_EQ(p._34, 1.0f);
  EXPECT_EQ(p._43, -10.0f);
  EXPECT_EQ(p._44, 0.0f);
  // The ten remaining off-diagonal entries are checked through their sum, expected to be exactly
  // zero.
  EXPECT_EQ(p._12 + p._13 + p._14 + p._21 + p._23 + p._24 + p._31 + p._32 + p._41 + p._42, 0.0f);
}

TEST_F(D3DCameraTest, WorldToScreenMatchesHandWorkedPoints) {
  const float half = std::numbers::pi_v<float> / 2;
  const struct {
    float eye[3], yaw, pitch, zoom;
    float point[3];
    float sx, sy;
  } cases[] = {
      // Straight ahead along the camera's axis: the screen's centre.
      {{0, 0, 0}, 0, 0, 1, {0, 0, 500}, 320, 240},
      // x 100 -> 75 after the 4:3 scale, x 2 by the projection, / w 500.
      {{0, 0, 0}, 0, 0, 1, {100, 0, 500}, 416, 240},
      // y 100 at w 200: the top edge.
      {{0, 0, 0}, 0, 0, 1, {0, 100, 200}, 320, 0},
      // The eye moved: the same picture as above.
      {{50, 60, 70}, 0, 0, 1, {150, 60, 570}, 416, 240},
      // A quarter turn of yaw sends the world's y onto the camera's -x.
      {{0, 0, 0}, half, 0, 1, {0, 100, 500}, 224, 240},
  };
  // On a 640 x 480 screen the centre is (320, 240), and projected x and y scale by the half sizes,
  // with screen y running down. Second case: 100 x 0.75 x 2 / 500 = 0.3, and 320 + 0.3 x 320 =
  // 416. Third case: 100 x 2 / 200 = 1, and 240 - 240 = 0. Last case: camera x -100 gives -0.3,
  // and 320 - 96 = 224.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point[0] << "," << c.point[1] << "," << c.point[2]);
    D3DCamera_SetView(c.eye[0], c.eye[1], c.eye[2], c.yaw, c.pitch, c.zoom);
    // Starts the outputs at -1 so that outputs which were never written cannot pass as the
    // expected values.
    float sx = -1, sy = -1;
    // A return of 0 means the point was projected and both outputs were written.
    ASSERT_EQ(D3DCamera_WorldToScreenSize(c.point[0], c.point[1], c.point[2], 640, 480, &sx, &sy), 0);
    EXPECT_NEAR(sx, c.sx, 1e-3f);
    EXPECT_NEAR(sy, c.sy, 1e-3f);
  }
  // Behind the eye.
  float sx, sy;
  D3DCamera_SetView(0, 0, 0, 0, 0, 1);
  // A point behind the eye (negative camera z) returns -1.
  EXPECT_EQ(D3DCamera_WorldToScreenSize(0, 0, -100, 640, 480, &sx, &sy), -1);
  // Odd sizes use the integer half.
  ASSERT_EQ(D3DCamera_WorldToScreenSize(0, 0, 500, 641, 481, &sx, &sy), 0);
  // 641 / 2 and 481 / 2 in integers are 320 and 240, so the centre does not move by half a pixel.
  EXPECT_EQ(sx, 320.0f);
  EXPECT_EQ(sy, 240.0f);
}

TEST_F(D3DCameraTest, PointExactlyOnTheNearPlaneIsProjected) {
  D3DCamera_SetView(0, 0, 0, 0, 0, 1);
  // near 10, far 20: Z = 2 z - 10, exactly 0 at z = 5.
  const D3DMATRIX p = D3DMatrix_Projection(10, 20);
  // Replaces the projection that WorldToScreenSize uses, so the near value of 10 set here decides
  // the cut-off.
  D3DCamera_SetProjectionMatrix(&p);
  float sx = -1, sy = -1;
  // The boundary is inclusive: Z of exactly 0 still projects to the centre.
  EXPECT_EQ(D3DCamera_WorldToScreenSize(0, 0, 5, 640, 480, &sx, &sy), 0);
  EXPECT_EQ(sx, 320.0f);
  EXPECT_EQ(sy, 240.0f);
  // 2 x 4.99 - 10 = -0.02, just in front of the near plane, so the point is refused.
  EXPECT_EQ(D3DCamera_WorldToScreenSize(0, 0, 4.99f, 640, 480, &sx, &sy), -1);
}

TEST_F(D3DCameraTest, ZoomTwoDoublesOffsetsFromTheCentre) {
  const float points[][3] = {{100, 50, 900}, {-300, 120, 1500}, {7, -80, 400}};
  for (const auto& p : points) {
    float x1, y1, x2, y2;
    D3DCamera_SetView(20, 30, -40, 0.3f, 0.2f, 1);
    ASSERT_EQ(D3DCamera_WorldToScreenSize(p[0], p[1], p[2], 640, 480, &x1, &y1), 0);
    D3DCamera_SetView(20, 30, -40, 0.3f, 0.2f, 2);
    ASSERT_EQ(D3DCamera_WorldToScreenSize(p[0], p[1], p[2], 640, 480, &x2, &y2), 0);
    // The tolerance is in pixels; the camera is tilted and turned, so this holds off-axis too and
    // not just for the centre line.
    EXPECT_NEAR(x2 - 320, 2 * (x1 - 320), 1e-2f);
    EXPECT_NEAR(y2 - 240, 2 * (y1 - 240), 1e-2f);
  }
  // The projection is the same whatever the zoom.
  const D3DMATRIX p = D3DMatrix_Projection(D3DCAMERA_NEAR, D3DCAMERA_FAR);
  StartDevice();
  D3DCamera_SetView(0, 0, 0, 0, 0, 3);
  // Zoom is the last argument of D3DCamera_ViewMatrix, so it goes into the view, and the device
  // projection stays the standard one.
  ExpectMatrixNear(DeviceTransform(PLAT_TRANSFORM_PROJECTION), p);
}

TEST_F(D3DCameraTest, KeptViewProjectionIsWhatTheDeviceWasGiven) {
  StartDevice();
  D3DCamera_SetView(800, -200, 450, 1.1f, 2.0f, 1.7f);
  D3DMATRIX product;
  D3DMATRIX view = DeviceTransform(PLAT_TRANSFORM_VIEW), projection = DeviceTransform(PLAT_TRANSFORM_PROJECTION);
  // The product is view times projection in that order; D3DCamera_ViewProjection must match it
  // within 1e-5.
  ExpectMatrixNear(*D3DMatrixMultiply(&product, &view, &projection), D3DCamera_ViewProjection());
  D3DMATRIX identity;
  // SetView also leaves the device's world transform at identity.
  ExpectMatrixNear(DeviceTransform(PLAT_TRANSFORM_WORLD), *D3DMatrixIdentity(&identity));
  // The device view is exactly what D3DCamera_ViewMatrix builds from the same six arguments.
  ExpectMatrixNear(view, D3DCamera_ViewMatrix(800, -200, 450, 1.1f, 2.0f, 1.7f));
  // A view handed over on its own keeps the product in step too.
  D3DMATRIX other = D3DCamera_ViewMatrix(0, 0, 0, 0, 0, 1);
  D3DCamera_SetViewMatrix(&other);
  view = DeviceTransform(PLAT_TRANSFORM_VIEW);
  ExpectMatrixNear(*D3DMatrixMultiply(&product, &view, &projection), D3DCamera_ViewProjection());
  // A placed object's world does not move the overlay's projection.
  D3DMATRIX world;
  D3DMatrixTranslation(&world, 5, 6, 7);
  D3DCamera_SetWorld(&world);
  ExpectMatrixNear(DeviceTransform(PLAT_TRANSFORM_WORLD), world);
  ExpectMatrixNear(*D3DMatrixMultiply(&product, &view, &projection), D3DCamera_ViewProjection());
  // Only SetView is counted: SetViewMatrix and SetWorld leave the count at the single SetView
  // call.
  EXPECT_EQ(D3DCamera_SetViewCalls(), 1);
}

TEST_F(D3DCameraTest, EyeAndDistance) {
  D3DCamera_SetView(3, 4, 12, 0, 0, 1);
  EXPECT_EQ(D3DCamera_Eye().z, 12.0f);
  // From (3, 4, 12) to the origin: sqrt(9 + 16 + 144) = sqrt(169) = 13.
  EXPECT_FLOAT_EQ(D3DCamera_DistanceFromEye(0, 0, 0), 13.0f);
  EXPECT_FLOAT_EQ(D3DCamera_DistanceFromEye(3, 4, 12), 0.0f);
  D3DCamera_Reset();
  EXPECT_EQ(D3DCamera_SetViewCalls(), 0);
  // After Reset, 5 = sqrt(9 + 16) matches an eye back at the origin.
  EXPECT_FLOAT_EQ(D3DCamera_DistanceFromEye(3, 4, 0), 5.0f);
}

}  // namespace
