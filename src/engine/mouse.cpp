// The mouse, read as relative motion by putting the cursor back to a fixed
// spot after every read, and the joysticks, read with a dead zone around
// their calibrated centre.
#include "engine/debug.h"
#include "engine/input.h"
#include "engine/reset.h"
#include "engine/winlib.h"
#include "platform/platform.h"

#define ABORT_FILE "mouse"

namespace {

struct MouseState {
  int16_t state;  // 0 not initialised, 1 not ready, 2 ready
  uint16_t hookSlot;
  int lastX, lastY;
  int dx, dy, buttons;
  uint32_t windowMovesSeen;  // the window's pointer moves ReadMouseWindowMove has answered
} gMouse;

struct JoystickCalibration {
  uint32_t centreX, centreY, deadX, deadY;
};

struct JoystickStates {
  uint32_t count;
  JoystickCalibration calibration[MAX_JOYSTICKS];
  JoystickState state[MAX_JOYSTICKS];
} gJoy;

// Hides the cursor whenever the window asks which cursor to show, and answers 1 so that message
// counts as handled; every other message goes on to the next window procedure.
intptr_t MouseHook(WinHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  if (message == WM_SETCURSOR) {
    PlatShowCursor(false);
    return 1;
  }
  return WinPassMessage(window, message, wParam, lParam);
}

// The result is measured from the dead zone's edge, not from the centre: with centre 100 and dead
// 12, positions 88 to 112 give 0, 80 gives -8 and 120 gives 8. The sums are in 64 bits so that
// centre minus dead cannot wrap below zero.
int16_t Relative(uint32_t position, uint32_t centre, uint32_t dead) {
  int64_t p = position, c = centre, d = dead;
  if (p < c - d) return static_cast<int16_t>(p + d - c);
  if (p > c + d) return static_cast<int16_t>(p - d - c);
  return 0;
}

}  // namespace

void InitMouseDriver() {
  if (gMouse.state != 0) ABORT("InitMouseDriver(): already initialised");
  gMouse.state = 1;
  gMouse.hookSlot = WinAddWindowProc(MouseHook);
  // Moving to ready and taking one read here means the first read the caller makes measures motion
  // from the fixed spot, not from wherever the cursor happened to be.
  ResetMouseDriver();
}

void ResetMouseDriver() {
  if (gMouse.state == 0) ABORT("ResetMouseDriver(): not initialised");
  gMouse.state = 2;
  PlatClearMouseButtons();
  int dx, dy, buttons;
  // This read only re-centres the cursor and records lastX and lastY; its motion and buttons are
  // thrown away.
  ReadMouseDriver(&dx, &dy, &buttons);
  PlatShowCursor(false);
}

void ReadMouseDriver(int* dx, int* dy, int* buttons) {
  int x, y;
  PlatGetCursorPos(&x, &y);
  gMouse.dx = x - gMouse.lastX;
  gMouse.dy = y - gMouse.lastY;
  // Only the low three button bits are kept.
  gMouse.buttons = static_cast<int>(PlatMouseButtons() & 7);
  int ox, oy;
  WinClientOrigin(&ox, &oy);
  // The cursor goes back 100 pixels right of and below the client origin. lastX and lastY are read
  // back from the platform rather than assumed, so the next delta is measured from where the
  // cursor actually is.
  PlatSetCursorPos(ox + 100, oy + 100);
  PlatGetCursorPos(&gMouse.lastX, &gMouse.lastY);
  if (dx) *dx = gMouse.dx;
  if (dy) *dy = gMouse.dy;
  if (buttons) *buttons = gMouse.buttons;
  // The read, the re-centring and the outputs all happen before this check, so a read while not
  // ready still moves the cursor before it aborts.
  if (gMouse.state != 2) ABORT("ReadMouseDriver(): mouse driver not ready");
}

bool ReadMouseWindowPosition(int* x, int* y) {
  if (gMouse.state != 2) return false;
  return PlatWindowPointer(x, y);
}

bool ReadMouseWindowMove(int* x, int* y) {
  const uint32_t moves = PlatWindowPointerMoves();
  // When the position cannot be read, the move count is not taken as seen, so the same move is
  // answered by a later call once the position can be read.
  if (moves == gMouse.windowMovesSeen || !ReadMouseWindowPosition(x, y)) return false;
  gMouse.windowMovesSeen = moves;
  return true;
}

void MarkMouseDriverNotReady() {
  // Only ready drops to not ready; an uninitialised driver stays at 0, and ResetMouseDriver is the
  // way back to ready.
  if (gMouse.state == 2) gMouse.state = 1;
}

void UninitMouseDriver() {
  if (gMouse.state == 0) ABORT("UninitMouseDriver(): not initialised");
  gMouse.state = 0;
  WinRemoveWindowProc(gMouse.hookSlot);
}

int16_t MouseDriverState() { return gMouse.state; }

void MouseReset() {
  gMouse = {};
  gJoy = {};
}
REGISTER_RESET(RESET_ENGINE, MouseReset);

void InitJoysticks() {
  DPRINT(DEBUG_INPUT, 1, "InitJoysticks(): initialising joysticks...\n");
  gJoy = {};
  int n = PlatJoystickCount();
  // A negative count from the platform is taken as no joysticks.
  if (n < 0) n = 0;
  DPRINT(DEBUG_INPUT, 50, "InitJoysticks(): %d joystick devices connected\n", n);
  if (n > MAX_JOYSTICKS) {
    n = MAX_JOYSTICKS;
    DPRINT(DEBUG_INPUT, 50, "InitJoysticks(): too many joysticks - reducing to %d\n", n);
  }
  gJoy.count = static_cast<uint32_t>(n);
  for (int i = 0; i < n; ++i) {
    PlatJoyCaps caps{};
    if (!PlatJoystickCaps(i, &caps)) {
      DPRINT(DEBUG_INPUT, 20, "InitJoysticks(): joystick %d failed\n", i);
      // A joystick whose capabilities cannot be read is marked with buttons and marker -1 and
      // keeps an all-zero calibration.
      gJoy.state[i].buttons = -1;
      gJoy.state[i].marker = -1;
      continue;
    }
    DPRINT(DEBUG_INPUT, 80, "InitJoysticks(): joystick %d\n", i);
    DPRINT(DEBUG_INPUT, 80, "  .szPname = '%s'\n", caps.name);
    DPRINT(DEBUG_INPUT, 80, "  .wXmin,wXmax = %d,%d\n", caps.xMin, caps.xMax);
    DPRINT(DEBUG_INPUT, 80, "  .wYmin,wYmax = %d,%d\n", caps.yMin, caps.yMax);
    DPRINT(DEBUG_INPUT, 80, "  .wNumButtons = %d\n", caps.buttons);
    // The centre is halfway between minimum and maximum and the dead zone is one eighth of the
    // range on each side: xMin 0 and xMax 65535 give centre 32767 and dead 8191.
    gJoy.calibration[i] = {(caps.xMin + caps.xMax) >> 1, (caps.yMin + caps.yMax) >> 1, (caps.xMax - caps.xMin) >> 3,
                           (caps.yMax - caps.yMin) >> 3};
  }
  DPRINT(DEBUG_INPUT, 50, "InitJoysticks(): done.\n");
}

const JoystickState* ReadJoysticks() {
  for (uint32_t i = 0; i < gJoy.count; ++i) {
    JoystickState& s = gJoy.state[i];
    PlatJoyPos pos{};
    if (!PlatJoystickRead(static_cast<int>(i), &pos)) {
      // A failed read marks buttons -1 and leaves x and y as the last good read left them.
      s.buttons = -1;
      continue;
    }
    const JoystickCalibration& c = gJoy.calibration[i];
    s.x = Relative(pos.x, c.centreX, c.deadX);
    s.y = Relative(pos.y, c.centreY, c.deadY);
    s.buttons = static_cast<int16_t>(pos.buttons);
  }
  return gJoy.state;
}

uint32_t JoystickCount() { return gJoy.count; }
