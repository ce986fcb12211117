// The match cameras and their four view points.
#include "render256/pccamera.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/debug.h"
#include "engine/reset.h"
#include "gamecode/matchframe.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchviews.h"
#include "render256/swcamera.h"
#include "render256/vidopt.h"
#include "engine/d3dcamera.h"

// Indexed by camera number with no range check in ProcessViewPoint and ApplyCameraView, so callers
// pass 0 to CAMERA_COUNT-1. Camera_Reset zeroes every record and Camera_ResetAll gives each one
// its defaults.
CameraRecord Cameras[CAMERA_COUNT];
int16_t CurrentCamera;
int16_t BigStadiumFlag;

namespace {

// Storage behind the pointer SortPlayersByDistance returns; Camera_Reset puts it back in index
// order 0, 1, 2 and so on.
int16_t gDrawingOrder[MATCH_PLAYERS];

constexpr double kDefaultYaw = 1.5707963;
constexpr double kDefaultPitch = 3.5342917;  // 9/8 pi: looking down
constexpr double kDefaultDistance = 1000;
constexpr float kDefaultZoom = 1.1f;
constexpr double kOverviewPitch = 4.0212386;
constexpr double kOverviewDistance = 2106;
constexpr float kOverviewZoom = 1.5f;
constexpr int kOverviewAlong = 278;  // the overview looks this far beyond the centre spot
// FollowPlay makes the zoom grow with the eye's distance so the target keeps about the same size
// on screen: a distance of 1000 gives 1000 x 0.0023 = 2.3, and a close-up multiplies that by
// kCloseUp to 5.29.
constexpr double kZoomPerUnit = 0.0005 * 4.6;
constexpr double kCloseUp = 2.3;
constexpr double kYawBand = 16;   // an across offset the end views look straight past
constexpr int kGoalMouthBand = 132;
constexpr int kTargetMargin = 100;
constexpr double kMaxTargetHeight = 3200;
constexpr int kCelebrationAction = 69;

// Zeroes the whole record first, so the eye, the work flags and viewType start at 0; the target
// then sits 10 units above the centre spot.
void SetDefaults(CameraRecord& c) {
  std::memset(&c, 0, sizeof c);
  c.targetX = Pitch.centreX;
  c.targetY = Pitch.centreY;
  c.targetZ = 10;
  c.work[0] = 16;
  c.work[1] = 44;
  c.yaw = kDefaultYaw;
  c.pitch = kDefaultPitch;
  c.distance = kDefaultDistance;
  c.zoom = kDefaultZoom;
}


// focusObject is read as a signed byte, so any value above 127 turns negative and is refused like
// one beyond the ball. Only indices below 32 are checked for kCelebrationAction; otherwise the
// close-up comes from the three match states.
bool CloseUp() {
  const int focus = static_cast<int8_t>(focusObject);
  if (focus < 0 || focus > OBJECT_BALL) return false;
  if (focus < 32 && MatchObjects[focus].action == kCelebrationAction) return true;
  return MatchState == STATE_GOAL_KICK_TAKEN || MatchState == STATE_CORNER_TAKEN || MatchState == STATE_GOAL;
}

// One of the four view points of the full 3D display.
void FollowPlay(CameraRecord& c) {
  // The target is the followed object clamped kTargetMargin inside the pitch bounds. Only views 0
  // and 3 keep its height, up to kMaxTargetHeight; the end views aim at height 1.
  const RenderObject& r = RenderObjects[FollowedObject()];
  const int view = c.viewType;
  const double tx = Camera_Clamp(r.x, Pitch.minX + kTargetMargin, Pitch.maxX - kTargetMargin);
  const double ty = Camera_Clamp(r.y, Pitch.minY + kTargetMargin, Pitch.maxY - kTargetMargin);
  const double th = view == 0 || view == 3 ? Camera_Clamp(r.height, 0, kMaxTargetHeight) : 1;
  const bool big = BigStadiumFlag != 0;
  const double eyeHeight = big ? 358.4 : 350;
  // Views 0 and 3 keep the eye level with the centre spot along the pitch and set only its across
  // position, which BigStadiumFlag changes.
  double ex = 0, ey = Pitch.centreY;
  switch (view) {
    case 0:
      ex = Pitch.boundaryMaxX - (big ? 76 : 55);
      break;
    case 1:
    case 2:
      // The eye slides across behind the goal one frame behind the play.
      ex = Camera_Clamp(c.targetX, Pitch.centreX - kGoalMouthBand, Pitch.centreX + kGoalMouthBand);
      // The end views put the eye beyond minY or maxY: 100 units out in the big stadium and 60
      // otherwise.
      ey = view == 1 ? Pitch.minY - (big ? 100 : 60) : Pitch.maxY + (big ? 100 : 60);
      break;
    case 3:
      ex = big ? 55 : 76;
      break;
    default:
      // Any view type outside 0 to 3 stops the program here.
      FatalError("Error:ProcessViewPoint not a valid view %d", view);
  }
  // Offsets from target to eye; h is their horizontal length.
  const double dx = ex - tx, dy = ey - ty, dz = th - eyeHeight;
  const double h = std::sqrt(dx * dx + dy * dy);
  const bool endView = view == 1 || view == 2;
  // Inside the band an end view's yaw becomes atan2(0, dy). That is pi for view 1, whose eye lies
  // below minY so dy is negative, and 0 for view 2. The camera then looks straight along the pitch
  // instead of turning with small sideways moves.
  c.yaw = std::atan2(endView && dx >= -kYawBand && dx <= kYawBand ? 0.0 : dx, dy);
  // With dz negative and h positive the angle lies in -pi..-pi/2; for example h = 350 and dz =
  // -350 give -3pi/4.
  c.pitch = std::atan2(-h, dz);
  // Camera_EyeFromAngles inverts these values: sin(pitch) = -h/distance and cos(pitch) =
  // dz/distance bring the eye back to (ex, ey, eyeHeight). The end views whose yaw was forced to
  // the axis are the exception.
  c.distance = std::sqrt(dz * dz + h * h);
  c.targetX = static_cast<float>(tx);
  c.targetY = static_cast<float>(ty);
  c.targetZ = static_cast<float>(th);
  double zoom = c.distance * kZoomPerUnit;
  if (CloseUp()) zoom *= kCloseUp;
  c.zoom = static_cast<float>(zoom);
}

}  // namespace

// throwHolder and keeperHolder hold an object index plus one, with 0 meaning nobody; a thrower
// wins over a goalkeeper.
int FollowedObject() {
  int object = focusObject;
  if (throwHolder != 0)
    object = throwHolder - 1;
  else if (keeperHolder != 0)
    object = keeperHolder - 1;
  return object >= 0 && object < MATCH_OBJECTS ? object : OBJECT_BALL;
}

// Squared distances compare like the distances themselves, so no square root is taken. The int64
// keeps the squares of large rounded offsets from overflowing. The followed object, when it is a
// player, has distance 0 and comes last.
const int16_t* SortPlayersByDistance() {
  const RenderObject& reference = RenderObjects[FollowedObject()];
  int64_t distance[MATCH_PLAYERS];
  for (int i = 0; i < MATCH_PLAYERS; ++i) {
    const int64_t dx = std::lround(RenderObjects[i].x - reference.x);
    const int64_t dy = std::lround(RenderObjects[i].y - reference.y);
    distance[i] = dx * dx + dy * dy;
    gDrawingOrder[i] = static_cast<int16_t>(i);
  }
  std::stable_sort(gDrawingOrder, gDrawingOrder + MATCH_PLAYERS,
                   [&](int16_t a, int16_t b) { return distance[a] > distance[b]; });
  return gDrawingOrder;
}

// Unlike Camera_ResetAll, this leaves zoom, distance and angles at 0; ApplyCameraView lifts a zero
// zoom to 1.
void Camera_Reset() {
  for (CameraRecord& c : Cameras) std::memset(&c, 0, sizeof c);
  CurrentCamera = 0;
  BigStadiumFlag = 0;
  for (int i = 0; i < MATCH_PLAYERS; ++i) gDrawingOrder[i] = static_cast<int16_t>(i);
}
REGISTER_RESET(RESET_PRESENTATION, Camera_Reset);

void Camera_ResetAll() {
  for (CameraRecord& c : Cameras) SetDefaults(c);
  // A stored CameraView outside 0 to 3 falls back to 0; the other cameras keep the viewType 0 that
  // SetDefaults left.
  Cameras[0].viewType = CameraView >= 0 && CameraView < CAMERA_VIEW_TYPES ? CameraView : 0;
  CurrentCamera = 0;
}

void UpdateCamera() {
  // The view point must come first, because ApplyCameraView builds the eye from the yaw, pitch and
  // distance it writes.
  ProcessViewPoint(CurrentCamera);
  ApplyCameraView(CurrentCamera);
}

void ProcessViewPoint(int camera) {
  CameraRecord& c = Cameras[camera];
  if (MatchDisplayMode() == MATCH_DISPLAY_WATCH)
    FollowPlay(c);
  else
    Camera_SetOverview(camera);
}

void ApplyCameraView(int camera) {
  CameraRecord& c = Cameras[camera];
  // The overview zoom of 1.5 passes unchanged; a followed view at distance 10000 would ask for 23
  // and gets 20.
  c.zoom = static_cast<float>(Camera_Clamp(c.zoom, 1, 20));
  const float target[3] = {c.targetX, c.targetY, c.targetZ};
  float eye[3];
  Camera_EyeFromAngles(target, c.yaw, c.pitch, c.distance, eye);
  c.eyeX = eye[0];
  c.eyeY = eye[1];
  c.eyeZ = eye[2];
  const int mode = MatchDisplayMode();
  // The eye is already stored when an unknown mode aborts.
  if (mode > MATCH_DISPLAY_WATCH) AbortError("pccamera", __LINE__, "ApplyCameraView(): unknown game type");
  const float yaw = static_cast<float>(c.yaw), pitch = static_cast<float>(c.pitch);
  // The 3D camera is used only in Watch mode with 3D watching on; every other case goes to the
  // software camera.
  if (mode == MATCH_DISPLAY_WATCH && CurrentMatchViews.watchIn3D())
    D3DCamera_SetView(c.eyeX, c.eyeY, c.eyeZ, yaw, pitch, c.zoom);
  else
    SetSoftwareCamera(c.eyeX, c.eyeY, c.eyeZ, yaw, pitch, c.zoom);
}

void Camera_SetViewType(int viewType) {
  if (viewType < 0 || viewType >= CAMERA_VIEW_TYPES) return;
  Cameras[CurrentCamera].viewType = static_cast<int16_t>(viewType);
  // Only camera 0's choice is written back to the option that Camera_ResetAll reads.
  if (CurrentCamera == 0) CameraView = static_cast<int16_t>(viewType);
}

void Camera_SetOverview(int camera) {
  CameraRecord& c = Cameras[camera];
  c.yaw = 0;
  c.pitch = kOverviewPitch;
  c.distance = kOverviewDistance;
  c.zoom = kOverviewZoom;
  c.targetX = Pitch.centreX;
  // The overview always looks along the pitch with yaw 0, at a point kOverviewAlong beyond the
  // centre spot and just above the ground.
  c.targetY = static_cast<float>(Pitch.centreY + kOverviewAlong);
  c.targetZ = 1;
}

// When low exceeds high the result is high.
double Camera_Clamp(double v, double low, double high) {
  if (v < low) v = low;
  if (v > high) v = high;
  return v;
}

void Camera_EyeFromAngles(const float target[3], double yaw, double pitch, double distance, float eye[3]) {
  const double sp = std::sin(pitch);
  // For yaw 0 and pitch -pi/2, sin(pitch) is -1, so the eye lies distance units along +y from the
  // target at the same height.
  eye[0] = static_cast<float>(target[0] - std::sin(yaw) * sp * distance);
  eye[1] = static_cast<float>(target[1] - std::cos(yaw) * sp * distance);
  eye[2] = static_cast<float>(target[2] - std::cos(pitch) * distance);
}

