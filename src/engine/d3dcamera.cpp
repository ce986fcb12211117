/*
 * Keeps the camera's view and projection matrices and their product even without a 3D device, and
 * hands each new matrix to the device when there is one. D3DCamera_SetView builds both matrices
 * from an eye point, yaw, pitch and zoom. The screen projection functions read the stored product,
 * so points can be placed without a device. The world matrix goes only to the device and plays no
 * part in that projection.
 */
#include "engine/d3dcamera.h"

#include <cmath>

#include "engine/debug.h"
#include "engine/dxd3d.h"
#include "engine/gfx.h"
#include "engine/reset.h"
#include "platform/plat3d.h"

namespace {

// Used with zoom in the view scale; with the projection's factor of 2, this scales x by 1.5 * zoom
// and y by 2 * zoom.
constexpr float kAspectX = 1.5f * 0.5f, kAspectY = 2.0f * 0.5f;

struct CameraState {
  D3DMATRIX view, projection;  // the last ones handed to the device
  D3DMATRIX viewProjection;
  D3DVECTOR eye;
  // Counts D3DCamera_SetView calls since the last reset.
  int setViewCalls;
};
CameraState gCamera;

void Camera_ResetState() {
  gCamera = {};
  D3DMatrixIdentity(&gCamera.view);
  D3DMatrixIdentity(&gCamera.projection);
  D3DMatrixIdentity(&gCamera.viewProjection);
}

// Without a device (the match's camera run headless) the matrices are still
// kept, so the overlay projects as the device would.
void HandToDevice(uint32_t type, const D3DMATRIX& matrix) {
  if (D3DInfo.lpD3DDevice7 != nullptr) D3DSetTransformType(type, &matrix);
}

// Recomputed on every view or projection change, so the product always matches the matrix just
// set.
void UpdateViewProjection() { D3DMatrixMultiply(&gCamera.viewProjection, &gCamera.view, &gCamera.projection); }

}  // namespace

D3DMATRIX D3DMatrix_Projection(float nearPlane, float farPlane) {
  D3DMATRIX m;
  D3DMatrixIdentity(&m);
  m._11 = 2.0f;
  m._22 = 2.0f;
  // Points are row vectors here, so _34 = 1 and _44 = 0 make the projected w equal the view-space
  // z, which the screen mapping divides by.
  m._33 = farPlane / (farPlane - nearPlane);
  m._34 = 1.0f;
  m._43 = -nearPlane;
  m._44 = 0.0f;
  return m;
}

D3DMATRIX D3DCamera_ViewMatrix(float eyeX, float eyeY, float eyeZ, float yaw, float pitch, float zoom) {
  D3DMATRIX view, step;
  // The translation comes first, so the eye sits at the origin before the yaw about Z and the
  // pitch about X; the aspect scale comes last.
  D3DMatrixTranslation(&view, -eyeX, -eyeY, -eyeZ);
  D3DMatrixMultiply(&view, &view, D3DMatrixRotateZ(&step, -yaw));
  D3DMatrixMultiply(&view, &view, D3DMatrixRotateX(&step, -pitch));
  D3DMatrixMultiply(&view, &view, D3DMatrixScale(&step, zoom * kAspectX, zoom * kAspectY, 1.0f));
  return view;
}

void D3DCamera_SetWorld(const D3DMATRIX* matrix) {
  D3DMATRIX world;
  if (matrix) {
    world = *matrix;
  } else {
    D3DMatrixIdentity(&world);
  }
  HandToDevice(PLAT_TRANSFORM_WORLD, world);
}

void D3DCamera_SetViewMatrix(const D3DMATRIX* matrix) {
  // A null matrix leaves the stored view, the product and the device untouched.
  if (!matrix) return;
  gCamera.view = *matrix;
  UpdateViewProjection();
  HandToDevice(PLAT_TRANSFORM_VIEW, gCamera.view);
}

void D3DCamera_SetProjectionMatrix(const D3DMATRIX* matrix) {
  if (!matrix) return;
  gCamera.projection = *matrix;
  UpdateViewProjection();
  HandToDevice(PLAT_TRANSFORM_PROJECTION, gCamera.projection);
}

void D3DCamera_SetView(float eyeX, float eyeY, float eyeZ, float yaw, float pitch, float zoom) {
  ++gCamera.setViewCalls;
  D3DCamera_SetWorld(nullptr);
  const D3DMATRIX view = D3DCamera_ViewMatrix(eyeX, eyeY, eyeZ, yaw, pitch, zoom);
  const D3DMATRIX projection = D3DMatrix_Projection(D3DCAMERA_NEAR, D3DCAMERA_FAR);
  // Between these two calls the product pairs the new view with the old projection; it is current
  // only after the second call.
  D3DCamera_SetViewMatrix(&view);
  D3DCamera_SetProjectionMatrix(&projection);
  // The eye is stored only here, so a view set directly through D3DCamera_SetViewMatrix leaves
  // D3DCamera_DistanceFromEye measuring from the old eye.
  gCamera.eye = {eyeX, eyeY, eyeZ};
  if (D3DInfo.lpD3DDevice7 == nullptr)
    DPRINT(DEBUG_GRAPHICS, 2, "D3DCamera_SetView(): no 3D device; the view is only kept\n");
}

int D3DCamera_WorldToScreenSize(float x, float y, float z, int width, int height, float* screenX, float* screenY) {
  const D3DMATRIX& m = gCamera.viewProjection;
  const float cx = x * m._11 + y * m._21 + z * m._31 + m._41;
  const float cy = x * m._12 + y * m._22 + z * m._32 + m._42;
  const float cz = x * m._13 + y * m._23 + z * m._33 + m._43;
  const float cw = x * m._14 + y * m._24 + z * m._34 + m._44;
  // Behind the camera; a point whose w is not positive has no place on the
  // screen either (no division by zero).
  if (cz < 0.0f || !(cw > 0.0f)) return -1;
  *screenX = cx / cw * static_cast<float>(width) * 0.5f + static_cast<float>(width / 2);
  *screenY = -(cy / cw) * static_cast<float>(height) * 0.5f + static_cast<float>(height / 2);
  return 0;
}

int D3DCamera_WorldToScreen(float x, float y, float z, float* screenX, float* screenY) {
  return D3DCamera_WorldToScreenSize(x, y, z, static_cast<int>(GfxScreen.width), static_cast<int>(GfxScreen.height),
                                     screenX, screenY);
}

float D3DCamera_DistanceFromEye(float x, float y, float z) {
  const float dx = x - gCamera.eye.x, dy = y - gCamera.eye.y, dz = z - gCamera.eye.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

const D3DMATRIX& D3DCamera_ViewProjection() { return gCamera.viewProjection; }
D3DVECTOR D3DCamera_Eye() { return gCamera.eye; }
int D3DCamera_SetViewCalls() { return gCamera.setViewCalls; }

void D3DCamera_Reset() { Camera_ResetState(); }
REGISTER_RESET(RESET_RENDER, D3DCamera_Reset);
