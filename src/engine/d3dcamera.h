// The 3D device's camera: the match camera's eye, angles and zoom turned into
// the device's world, view and projection transforms, with the combined
// view-projection kept for projecting overlay points and the eye kept for
// distance tests. Matrices are row-vector ones (engine/d3dmath.h).
#pragma once

#include "engine/d3dmath.h"

// Near and far planes of the match view.
constexpr float D3DCAMERA_NEAR = 10.0f, D3DCAMERA_FAR = 3400.0f;

// World = identity, view from (eye, yaw, pitch, zoom), projection (near 10,
// far 3400); stores view x projection and the eye.
void D3DCamera_SetView(float eyeX, float eyeY, float eyeZ, float yaw, float pitch, float zoom);
// The view matrix alone: translate by -eye, rotate about z by -yaw, about x
// by -pitch, scale (zoom x 0.75, zoom, 1).
D3DMATRIX D3DCamera_ViewMatrix(float eyeX, float eyeY, float eyeZ, float yaw, float pitch, float zoom);
// Identity with m00 = m11 = 2, m22 = far / (far - near), m23 = 1,
// m32 = -near, m33 = 0.
D3DMATRIX D3DMatrix_Projection(float nearPlane, float farPlane);
// 0 and the pixel position on the current screen, or -1 when the point lies
// behind the camera (Z below 0; Z exactly 0 still projects).
int D3DCamera_WorldToScreen(float x, float y, float z, float* screenX, float* screenY);
// The same against an explicit screen size (tests).
int D3DCamera_WorldToScreenSize(float x, float y, float z, int width, int height, float* screenX, float* screenY);
float D3DCamera_DistanceFromEye(float x, float y, float z);
// The device's transforms (null world = identity).
void D3DCamera_SetWorld(const D3DMATRIX* matrix);
void D3DCamera_SetViewMatrix(const D3DMATRIX* matrix);
void D3DCamera_SetProjectionMatrix(const D3DMATRIX* matrix);
// The stored view x projection and eye.
const D3DMATRIX& D3DCamera_ViewProjection();
D3DVECTOR D3DCamera_Eye();
// Number of D3DCamera_SetView calls since the reset (tests).
int D3DCamera_SetViewCalls();

void D3DCamera_Reset();
