/*
 * Turns each frame's keyboard, mouse and joystick state into match requests, camera choices, view
 * toggles and pointer moves. ReadMatchInput drives a Watch frame in a fixed order.
 * UpdateMatchMouse moves the pointer, then UpdateMatchControls samples both controllers and
 * UpdateMatchKeys acts on the pressed keys, and last CheckReplayButtons reads the replay bar under
 * the pointer. All mutable state lives in gCtrl, which the registered reset rebuilds from
 * StartState. Calls that change the screen or show captions go through RunStep, so a test probe
 * can take them over.
 */
#include "generic/matchctrl.h"
#include "generic/replayfile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/reset.h"
#include "gamecode/matchframe.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchstates.h"
#include "gamecode/matchviews.h"
#include "gamecode/replay.h"
#include "generic/hud.h"
#include "render256/pccamera.h"
#include "menus/system/menu_machine.h"
#include "platform/layout.h"
#include "render256/swscreen.h"
#include "render256/vidopt.h"

namespace {

// The display mode value of the full "Watch" view. The F-key toggles, the camera keys and the
// screen-size scaling act only in this mode.
constexpr int kWatchMode = 2;
// Pointer positions stop this many pixels short of the right and bottom edges, so a 640-wide
// screen allows x up to 628.
constexpr int kPointerMargin = 12;
// Keys 1 to 4 each own one camera group, and every group cycles through up to three cameras.
constexpr int kCameraGroups = 4;
constexpr int kGroupCameras = 3;

// A key that selects a camera: up to three cameras it cycles through.
struct CameraKey {
  int16_t cameras[kGroupCameras];  // -1 none
  int16_t key;
  int16_t text;  // no caption
  // The index in cameras of the camera the next press selects. SelectCamera wraps it back to 0.
  int16_t cycle;
};

// Everything the module changes at run time, kept together so that the reset can restore it with
// one assignment.
struct ControlState {
  // Frames left before the replay falls back to pause; 0 when no countdown runs.
  int16_t replayCountdown;
  int16_t grabbing;  // Caps Lock held after a grab: every frame is grabbed
  CameraKey cameraKeys[kCameraGroups];
  MatchController controllers[MATCH_CONTROLLERS];
};

// Group g starts with only camera g, on key MATCH_KEY_1 + g. Both controllers start with no
// direction and no buttons, so the first frame's "last" values are neutral too.
ControlState StartState() {
  ControlState s{};
  for (int g = 0; g < kCameraGroups; ++g)
    s.cameraKeys[g] = CameraKey{{static_cast<int16_t>(g), -1, -1}, static_cast<int16_t>(MATCH_KEY_1 + g), -1, 0};
  for (MatchController& c : s.controllers) {
    c.direction = c.lastDirection = CONTROLLER_NO_DIRECTION;
    c.buttons = c.lastButtons = 0;
  }
  return s;
}
// Built at static initialisation and built again by MatchCtrl_Reset.
ControlState gCtrl = StartState();

// The keyboard layouts of the controllers: up, down, left, right, then two buttons.
constexpr int kLayouts[MATCH_CONTROLLERS][6] = {
    {MATCH_KEY_UP, MATCH_KEY_DOWN, MATCH_KEY_LEFT, MATCH_KEY_RIGHT, 128 + 29, 54},
    {17, 31, 30, 32, 29, 42},
};

// The match's keys toggle, so a key held down (its auto-repeat) acts once;
// the replay bar's arrows step on while held.
bool Pressed(int key) { return KeyWasNewlyPressed(key) != 0; }
bool PressedOrRepeated(int key) { return KeyWasPressed(key) != 0; }

// Reads the side's human flag from the match setup record. side & 1 keeps any index within the two
// teams.
bool SideHuman(int side) {
  return GetMatchSetupRecord()[MATCH_SETUP_TEAM_OFFSET[side & 1] + SETUP_TEAM_HUMAN] != 0;
}

// The side whose request F11 (first 0) or F12 (first 1) toggles: the first
// when it is human-managed, else the other when that is.
void ToggleSubstitution(int first) {
  // Tries the preferred side first and then the other. With only the second side human, F11
  // toggles the second side's request. With neither side human, nothing changes.
  for (int side : {first, 1 - first})
    if (SideHuman(side)) {
      SubstitutionRequest[side] = SubstitutionRequest[side] ? 0 : 1;
      return;
    }
}

// Outside Watch the layout size stands. In Watch the 3D screen's size or the software screen's
// size replaces it, and each is used only when both of its dimensions are positive.
void ScreenSize(int* width, int* height) {
  *width = PLAT_LAYOUT_WIDTH;
  *height = PLAT_LAYOUT_HEIGHT;
  if (MatchDisplayMode() != kWatchMode) return;
  if (CurrentMatchViews.watchIn3D()) {
    if (GfxScreen.width > 0 && GfxScreen.height > 0) {
      *width = static_cast<int>(GfxScreen.width);
      *height = static_cast<int>(GfxScreen.height);
    }
  } else if (ScreenWidth > 0 && ScreenHeight > 0) {
    *width = ScreenWidth;
    *height = ScreenHeight;
  }
}

// Puts the pointer at the centre of the replay bar's focused hot spot with no button held, so the
// keyboard focus and the pointer agree.
void PointAtFocus() {
  const HotSpotRect r = HotSpot_Get(GetReplayBarFocus());
  SetMatchPointer(r.x + r.width / 2, r.y + r.height / 2, 0);
}

// An empty slot at cycle restarts the group at its first camera. An out-of-range camera is not
// applied and leaves cycle unchanged. After a camera is applied, cycle advances and wraps to 0 at
// the end or at the next empty slot. For example, cameras {2, 5, -1} give 2, 5, 2, 5 on successive
// presses.
void SelectCamera(CameraKey& group) {
  int16_t camera = group.cameras[group.cycle];
  if (camera < 0) {
    group.cycle = 0;
    camera = group.cameras[0];
  }
  if (camera < 0 || camera >= CAMERA_COUNT) return;
  CurrentCamera = camera;
  ProcessViewPoint(camera);
  ++group.cycle;
  if (group.cycle >= kGroupCameras || group.cameras[group.cycle] < 0) group.cycle = 0;
}

// Passes type, a and b to the probe, so a test sees the caption's values as well as its name.
void Caption(int type, int a = 0, int b = 0) {
  RunStep(MatchCtrlStepProbe, "caption", [=] { InfoBar(type, a, b); }, {type, a, b});
}

// The previous frame's values are kept first so that readers can compare the two frames. A
// connected joystick with a non-negative button word takes priority, and its axes are reduced to
// their signs, so any deflection counts as a full step.
void ReadController(int n) {
  MatchController& c = gCtrl.controllers[n];
  c.lastDirection = c.direction;
  c.lastButtons = c.buttons;
  // The unsigned compare rejects a negative n as well as any index past the connected joysticks.
  const JoystickState* joysticks = static_cast<uint32_t>(n) < JoystickCount() ? ReadJoysticks() : nullptr;
  if (joysticks != nullptr && joysticks[n].buttons >= 0) {
    const JoystickState& j = joysticks[n];
    c.direction = ControllerDirection((j.x > 0) - (j.x < 0), (j.y > 0) - (j.y < 0));
    c.buttons = static_cast<uint8_t>(j.buttons & 0xFF);
    return;
  }
  // Without a joystick, dx is right minus left and dy is down minus up, so opposite keys held
  // together cancel.
  const int* keys = kLayouts[n];
  const int dx = (KeyIsDown(keys[3]) != 0) - (KeyIsDown(keys[2]) != 0);
  const int dy = (KeyIsDown(keys[1]) != 0) - (KeyIsDown(keys[0]) != 0);
  c.direction = ControllerDirection(dx, dy);
  c.buttons = static_cast<uint8_t>((KeyIsDown(keys[4]) ? 1 : 0) | (KeyIsDown(keys[5]) ? 2 : 0));
}

// F4 / F3 in the software "Watch": the next or previous usable 8-bit mode,
// entered at once; the game screen is opened again at the new size.
void ChangeScreenMode(int step) {
  // The mode is stepped before the game screen closes, so InitScreenResolution reopens it at the
  // new size.
  StepScreenMode(step);
  CloseGameScreen();
  InitScreenResolution();
}

}  // namespace

StepProbe MatchCtrlStepProbe = nullptr;

// ---- the controls ----

void MatchCtrl_Reset() {
  // Also clears any test probe, so later runs call the real functions.
  gCtrl = StartState();
  MatchCtrlStepProbe = nullptr;
}
REGISTER_RESET(RESET_PRESENTATION, MatchCtrl_Reset);

// For example, dx 1 and dy -1 read kTable[0][2] = 1, which is up and to the right. dx 0 and dy 0
// give no direction, and so does any step outside -1..1.
uint8_t ControllerDirection(int dx, int dy) {
  // Rows dy -1, 0, 1; columns dx -1, 0, 1.
  static constexpr uint8_t kTable[3][3] = {{7, 0, 1}, {6, CONTROLLER_NO_DIRECTION, 2}, {5, 4, 3}};
  if (dx < -1 || dx > 1 || dy < -1 || dy > 1) return CONTROLLER_NO_DIRECTION;
  return kTable[dy + 1][dx + 1];
}

// n & 1 keeps any index within the two controllers.
const MatchController& GetMatchController(int n) { return gCtrl.controllers[n & 1]; }

void UpdateMatchControls(int) {
  for (int n = 0; n < MATCH_CONTROLLERS; ++n) ReadController(n);
  UpdateMatchKeys();
}

void UpdateMatchKeys() {
  // F1 and Escape act in every display mode. Escape ends a running replay instead of asking for
  // the Line-ups.
  if (Pressed(MATCH_KEY_F1)) MenuRequest = MENU_REQUEST_PAUSE;
  if (Pressed(MATCH_KEY_ESCAPE)) {
    if (ReplayPlaying)
      ReplayEndRequest = 1;
    else
      MenuRequest = MENU_REQUEST_LINE_UPS;
  }
  // The rest belongs to the full 3D view.
  if (MatchDisplayMode() != kWatchMode) return;

  if (Pressed(MATCH_KEY_F11)) ToggleSubstitution(0);
  if (Pressed(MATCH_KEY_F12)) ToggleSubstitution(1);

  // The arrows and Enter steer the replay bar only in a replay that is not automatic.
  const bool barKeys = ReplayPlaying && replayMode != REPLAY_MODE_AUTOMATIC;
  if (PressedOrRepeated(MATCH_KEY_LEFT) && barKeys) {
    // The focus step is clamped to the bar's range, and the pointer then jumps to the new focus.
    SetReplayBarFocus(std::max(REPLAY_FOCUS_MIN, GetReplayBarFocus() - 1));
    PointAtFocus();
  }
  if (PressedOrRepeated(MATCH_KEY_RIGHT) && barKeys) {
    SetReplayBarFocus(std::min(REPLAY_FOCUS_MAX, GetReplayBarFocus() + 1));
    PointAtFocus();
  }
  // Enter sets button 1 at the pointer's place. In ReadMatchInput this runs after the mouse
  // update, so CheckReplayButtons reads it as a click.
  if (Pressed(MATCH_KEY_ENTER) && barKeys) {
    int x, y;
    GetMatchPointer(&x, &y, nullptr);
    SetMatchPointer(x, y, 1);
  }

  for (CameraKey& group : gCtrl.cameraKeys)
    if (Pressed(group.key)) SelectCamera(group);

  const bool software = !CurrentMatchViews.watchIn3D();
  // F4 wins when both keys are pressed. The caption reads ScreenWidth and ScreenHeight after the
  // change has run.
  const bool nextMode = Pressed(MATCH_KEY_F4), previousMode = Pressed(MATCH_KEY_F3);
  if (software && (nextMode || previousMode)) {
    if (nextMode)
      RunStep(MatchCtrlStepProbe, "next mode", [] { ChangeScreenMode(1); });
    else
      RunStep(MatchCtrlStepProbe, "previous mode", [] { ChangeScreenMode(-1); });
    Caption(INFOBAR_SCREEN_MODE, ScreenWidth, ScreenHeight);
  }
  if (Pressed(MATCH_KEY_F7)) {
    ScannerOn = ScannerOn ? 0 : 1;
    Caption(INFOBAR_SCANNER);
  }
  if (Pressed(MATCH_KEY_F8)) {
    // Detail cycles 0, 1, 2 and then back to 0.
    ModelDetail = (ModelDetail + 1) % 3;
    Caption(INFOBAR_DETAIL);
  }
  if (Pressed(MATCH_KEY_F6)) {
    PlayerNamesOn = PlayerNamesOn ? 0 : 1;
    Caption(INFOBAR_NAMES);
  }
  // Quick watch cannot be toggled while a replay plays.
  if (Pressed(MATCH_KEY_F5) && !ReplayPlaying) {
    QuickWatch = QuickWatch ? 0 : 1;
    Caption(INFOBAR_QUICK_WATCH);
  }
  // F2 ends a running replay. Otherwise it asks for an instant replay that starts paused, with
  // quick watch switched off.
  if (Pressed(MATCH_KEY_F2)) {
    if (ReplayPlaying) {
      ReplayEndRequest = 1;
    } else {
      ReplayStartRequest = 1;
      ReplayType = REPLAY_TYPE_PAUSE;
      replayMode = REPLAY_MODE_INSTANT;
      QuickWatch = 0;
    }
  }
  // Scroll Lock grabs one screen. If Caps Lock is held at that moment, every later frame is
  // grabbed as well until Caps Lock is released.
  if (Pressed(MATCH_KEY_SCROLL_LOCK)) {
    RunStep(MatchCtrlStepProbe, "grab", GfxScreenGrab);
    gCtrl.grabbing = KeyIsDown(MATCH_KEY_CAPS_LOCK) ? 1 : 0;
  } else if (gCtrl.grabbing) {
    if (KeyIsDown(MATCH_KEY_CAPS_LOCK))
      RunStep(MatchCtrlStepProbe, "grab", GfxScreenGrab);
    else
      gCtrl.grabbing = 0;
  }
}

void UpdateMatchMouse() {
  int dx = 0, dy = 0, buttons = 0;
  // Mouse movement is read only when the driver state is 2. Otherwise the pointer stays put unless
  // the window reports a move.
  if (MouseDriverState() == 2) ReadMouseDriver(&dx, &dy, &buttons);
  int width, height;
  ScreenSize(&width, &height);
  int pointerX, pointerY;
  GetMatchPointer(&pointerX, &pointerY, nullptr);
  pointerX += dx;
  pointerY += dy;
  // Over a real window the pointer goes where the mouse was seen last; the
  // keys move it along the replay bar until the mouse moves again.
  int windowX = 0, windowY = 0;
  if (ReadMouseWindowMove(&windowX, &windowY)) {
    pointerX = windowX;
    pointerY = windowY;
  }
  // std::max(0, ...) keeps the upper bound non-negative on screens smaller than the margin, so
  // std::clamp always gets a valid range.
  const int x = std::clamp(pointerX, 0, std::max(0, width - kPointerMargin));
  const int y = std::clamp(pointerY, 0, std::max(0, height - kPointerMargin));
  // The mouse's buttons replace whatever button state the pointer had before.
  SetMatchPointer(x, y, buttons);
}

// In Watch the match pointer is scaled from the screen to the layout; on a 320 x 200 screen, 160,
// 100 becomes 320, 240. Otherwise the menu pointer is divided by the screen scale. Both divisors
// are kept at 1 or more.
void GetViewPointer(int* x, int* y) {
  int px = 0, py = 0;
  if (MatchDisplayMode() == kWatchMode) {
    int width, height;
    ScreenSize(&width, &height);
    int pointerX, pointerY;
    GetMatchPointer(&pointerX, &pointerY, nullptr);
    px = pointerX * PLAT_LAYOUT_WIDTH / std::max(1, width);
    py = pointerY * PLAT_LAYOUT_HEIGHT / std::max(1, height);
  } else {
    const int scale = std::max<int>(1, GetScreenScale());
    px = GetPointerX() / scale;
    py = GetPointerY() / scale;
  }
  // Either output pointer may be null.
  if (x) *x = std::clamp(px, 0, PLAT_LAYOUT_WIDTH - 1);
  if (y) *y = std::clamp(py, 0, PLAT_LAYOUT_HEIGHT - 1);
}

// The inverse of GetViewPointer. The layout position is clamped, then either scaled to the Watch
// screen inside the pointer margin or multiplied by the screen scale. The Watch button state is
// set to up.
void SetViewPointer(int x, int y) {
  x = std::clamp(x, 0, PLAT_LAYOUT_WIDTH - 1);
  y = std::clamp(y, 0, PLAT_LAYOUT_HEIGHT - 1);
  if (MatchDisplayMode() == kWatchMode) {
    int width, height;
    ScreenSize(&width, &height);
    const int px = std::clamp(x * width / PLAT_LAYOUT_WIDTH, 0, std::max(0, width - kPointerMargin));
    const int py = std::clamp(y * height / PLAT_LAYOUT_HEIGHT, 0, std::max(0, height - kPointerMargin));
    SetMatchPointer(px, py, 0);
  } else {
    const int scale = std::max<int>(1, GetScreenScale());
    SetPointerPosition(static_cast<int16_t>(x * scale), static_cast<int16_t>(y * scale));
  }
}

// Only the first hot spot hit on a click counts. The slot type opens its screen at once and leaves
// the replay type at pause.
void CheckReplayButtons(int x, int y, int clicked) {
  if (clicked) {
    for (int type = 0; type < REPLAY_BAR_TYPES; ++type) {
      if (!HotSpot_HitTest(x, y, REPLAY_BAR_FIRST_HOTSPOT + type)) continue;
      ReplayType = type;
      if (type == REPLAY_TYPE_SLOTS) {
        OpenReplaySlots();
        ReplayType = REPLAY_TYPE_PAUSE;
      }
      break;
    }
  }
  // The countdown runs on every call, clicked or not. Pause is set only on the step that takes it
  // from 1 to 0.
  if (gCtrl.replayCountdown > 0 && --gCtrl.replayCountdown == 0) ReplayType = REPLAY_TYPE_PAUSE;
}

// A negative frame count is stored as 0, which means no countdown runs.
void SetReplayCountdown(int16_t frames) { gCtrl.replayCountdown = std::max<int16_t>(0, frames); }
int16_t GetReplayCountdown() { return gCtrl.replayCountdown; }

void OpenReplaySlots() {
  // A saved replay never reaches the slot screen.
  if (replayMode == REPLAY_MODE_SAVED) return;
  // The replay stands still behind the screen and stays paused after it.
  MenuRequest = 0;
  ReplayType = REPLAY_TYPE_PAUSE;
  // The cleared MenuRequest and the pause type are set before the display is torn down, so the
  // match comes back paused with no menu pending.
  RunStep(MatchCtrlStepProbe, "destroy", DestroyMatchEnvironment);
  RunStep(MatchCtrlStepProbe, "menus on", InitSetOfMenus);
  RunStep(MatchCtrlStepProbe, "replay slots", ReplaySaveScreen);
  RunStep(MatchCtrlStepProbe, "menus off", UninitSetOfMenus);
  RunStep(MatchCtrlStepProbe, "create", CreateMatchEnvironment);
}

void ClearPendingSubstitution(int side) {
  // Any side other than 0 or 1 is ignored.
  if (side < 0 || side > 1) return;
  SubstitutionRequest[side] = 0;
}

// The mouse sets position and buttons first. The keys may then move the pointer or press Enter,
// and the replay bar is tested at the final position and buttons.
void ReadMatchInput() {
  UpdateMatchMouse();
  UpdateMatchControls(0);
  int x, y, buttons;
  GetMatchPointer(&x, &y, &buttons);
  CheckReplayButtons(x, y, buttons);
}
