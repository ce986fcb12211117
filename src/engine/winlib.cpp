// The main window and its message loop.
#include "engine/winlib.h"

#include <atomic>
#include <cstring>

#include "engine/debug.h"
#include "engine/onexit.h"
#include "engine/reset.h"

#define ABORT_FILE "winlib"

namespace {

// The one module-wide window record. ClearState puts every field back to empty, and WinInit, the
// window procedure and the message loop read and write it.
struct WinState {
  // Set by WinInit and cleared by WinUninit and ClearState; WinIsInitialised returns it as it
  // stands.
  int32_t initialised;
  WinHandle instance;
  // Holds 64 characters plus the terminator; WinInit aborts on a longer name before copying.
  char appName[65];
  // Bit 0 set means windowed: CreateMainWindow passes it into the window description, and
  // WinIsWindowed and WinSetClientSize test it.
  uint32_t flags;
  WinHandle mainWindow;
  // The last message WinIdleMessageHandler fetched; on quit its wParam becomes the process exit
  // code.
  PlatMsg msg;
  // Written by the window procedure, read by the timer thread.
  std::atomic<int32_t> activated, appActive, focused, messageBox;
  // The four above as WinIsAppReady answers them, set with each of them:
  // the message loop reads it on every poll.
  std::atomic<int32_t> ready;
  // Set on each pass of the idle loop and consumed by WinCheckWasInactive.
  int32_t wasInactive;
  // A null slot is free. WinMainWindowProc calls the filled slots in index order, and the index of
  // a slot is the key WinRemoveWindowProc takes.
  WinProc hooks[MAX_WINDOW_PROCS];
  // Cleared before each hook call; WinPassMessage sets it to let the message go on to the next
  // hook and then to the built-in handling.
  int32_t passOn;
  // Kept packed from index 0, because removal shifts later entries down, so the first null ends
  // the filled run that WinAddTaskswitchFunc searches.
  TaskSwitchFunc taskSwitch[MAX_TASKSWITCH_LIST];
  // The state last passed on. Its value of 255 after ClearState equals neither 0 nor 1, so the
  // first call with either state is always delivered.
  uint8_t lastTaskSwitch;
  void (*closeFunc)();
};

WinState gWin;
// Only its address is used, as the WinHandle stored in mainWindow; its value is never read.
int gMainWindowToken;  // the main window's handle points here

// WinIsAppReady, in line for the message loop, which asks it on every poll.
inline bool WinlibAppReady() { return gWin.ready.load() != 0; }

// Sets one of the four flags readiness is made of, and readiness with it.
void WinlibSetFlag(std::atomic<int32_t>& flag, int32_t value) {
  // The flag is stored before readiness is recomputed, so readiness includes the new value.
  // Example: activated, appActive and focused at 1 with messageBox at 0 give ready 1; opening a
  // message box sets messageBox to 1 and ready to 0.
  flag = value;
  gWin.ready = gWin.activated && gWin.appActive && gWin.focused && !gWin.messageBox ? 1 : 0;
}

// The callback handed to PlatCreateWindow, which carries no window; it supplies the stored main
// window handle.
intptr_t PlatformProc(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  return WinMainWindowProc(gWin.mainWindow, message, wParam, lParam);
}

void ClearState() {
  gWin.initialised = 0;
  gWin.instance = nullptr;
  gWin.appName[0] = 0;
  gWin.flags = 0;
  gWin.mainWindow = nullptr;
  gWin.msg = {};
  gWin.activated = gWin.appActive = gWin.focused = gWin.messageBox = gWin.ready = 0;
  gWin.wasInactive = 0;
  for (auto& h : gWin.hooks) h = nullptr;
  gWin.passOn = 0;
  for (auto& t : gWin.taskSwitch) t = nullptr;
  gWin.lastTaskSwitch = 255;
  gWin.closeFunc = nullptr;
}

}  // namespace

void WinInit(WinHandle instance, const char* appName, uint32_t flags) {
  // Clearing first drops the hooks, task-switch entries and flags of any earlier run before the
  // new window is made.
  ClearState();
  gWin.instance = instance;
  gWin.initialised = 1;
  // A name of exactly 64 characters still fits, with its terminator, in the 65-byte buffer.
  if (std::strlen(appName) > 64) ABORT("WinInit(): AppName too long");
  std::strcpy(gWin.appName, appName);
  gWin.flags = flags;
  CreateMainWindow();
}

void WinUninit() {
  gWin.initialised = 0;
  DestroyMainWindow();
}

void CreateMainWindow() {
  PlatWindowDesc desc{gWin.appName, (gWin.flags & 1) != 0, PLAT_LAYOUT_WIDTH, PLAT_LAYOUT_HEIGHT};
  if (!PlatCreateWindow(desc, PlatformProc)) ABORT("CreateMainWindow(): CreateWindowEx() failed");
  // The handle is stored only after creation succeeds, so any message delivered before this line
  // reaches WinMainWindowProc with a null window.
  gWin.mainWindow = &gMainWindowToken;
  // The window starts out not activated, so the app is not ready until a WM_ACTIVATE arrives.
  WinlibSetFlag(gWin.activated, 0);
  PlatShowWindow();
}

void DestroyMainWindow() {
  if (!PlatDestroyWindow()) ABORT("DestroyMainWindow(): failed to destroy window");
  gWin.mainWindow = nullptr;
}

intptr_t WinMainWindowProc(WinHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  // Hooks are consulted only while the app is ready. While it is inactive or a message box is up,
  // every message goes straight to the switch below.
  if (WinIsAppReady()) {
    for (int i = 0; i < MAX_WINDOW_PROCS; ++i) {
      if (!gWin.hooks[i]) continue;
      gWin.passOn = 0;
      intptr_t result = gWin.hooks[i](window, message, wParam, lParam);
      // A hook that returns without calling WinPassMessage ends dispatch with its own result. One
      // that calls it lets the next hook, and finally the switch, see the message, and its return
      // value is dropped.
      if (!gWin.passOn) return result;
    }
  }

  switch (message) {
    case WM_ACTIVATE:
      // Only the low 16 bits of wParam hold the activation state, and any nonzero value counts as
      // active.
      WinlibSetFlag(gWin.activated, (wParam & 0xFFFF) != 0);
      DPRINT(DEBUG_WIN, 50, "WinMainWindowProc(): WM_ACTIVATE %s\n", gWin.activated ? "active" : "inactive");
      PlatInvalidateWindow();
      return 0;
    case WM_ACTIVATEAPP:
      WinlibSetFlag(gWin.appActive, wParam != 0);
      DPRINT(DEBUG_WIN, 50, "WinMainWindowProc(): WM_ACTIVATEAPP %s\n", gWin.appActive ? "active" : "inactive");
      PlatInvalidateWindow();
      return 0;
    case WM_SETFOCUS:
      WinlibSetFlag(gWin.focused, 1);
      DPRINT(DEBUG_WIN, 50, "WinMainWinfowProc(): WM_SETFOCUS active\n");
      return 0;
    case WM_KILLFOCUS:
      WinlibSetFlag(gWin.focused, 0);
      DPRINT(DEBUG_WIN, 50, "WinMainWinfowProc(): WM_KILLFOCUS inactive\n");
      return 0;
    case WM_CLOSE:
      // The close function runs before the exit list.
      if (void (*close)() = gWin.closeFunc) {
        gWin.closeFunc = nullptr;  // once, however many closes arrive
        close();
      }
      OnExitRun();
      DPRINT(DEBUG_WIN, 50, "WinMainWindowProc(): WM_CLOSE: calling DestroyWindow()\n");
      // From here on, WinGetMainWindow returns null.
      PlatDestroyWindow();
      gWin.mainWindow = nullptr;
      return 0;
    case WM_DESTROY:
      // Destruction also runs the exit list. It then posts quit with code 0, which makes
      // PlatGetMessage return false in WinIdleMessageHandler.
      OnExitRun();
      DPRINT(DEBUG_WIN, 50, "WinMainWindowProc(): WM_DESTROY: calling PostQuitMessage()\n");
      PlatPostQuitMessage(0);
      return 0;
    case WM_SETCURSOR:
      return 0;
    case WM_PAINT: {
      // Nobody drew it (no screen, or the game is inactive): the window is
      // valid again, so the next change paints anew.
      PlatRect rect;
      PlatBeginPaint(&rect);
      return 0;
    }
    default:
      return 0;
  }
}

void WinSetCloseFunc(void (*function)()) { gWin.closeFunc = function; }

// Hooks call this as their tail to pass a message on; its arguments are ignored, and
// WinMainWindowProc discards the 0 it returns.
intptr_t WinPassMessage(WinHandle, uint32_t, uintptr_t, intptr_t) {
  gWin.passOn = 1;
  return 0;
}

// Takes the lowest free slot; for example, with slots 0 and 1 filled it returns 2. Removal never
// shifts slots, so indices already handed out stay valid. When all 16 slots are full, it aborts.
uint16_t WinAddWindowProc(WinProc function) {
  for (int i = 0; i < MAX_WINDOW_PROCS; ++i) {
    if (gWin.hooks[i]) continue;
    gWin.hooks[i] = function;
    return static_cast<uint16_t>(i);
  }
  ABORT("WinAddWindowProc(): too many window procs registered");
}

void WinRemoveWindowProc(uint16_t index) {
  // Removing a slot twice aborts, as does an index of 16 or more.
  if (index >= MAX_WINDOW_PROCS || !gWin.hooks[index]) ABORT("WinRemoveWindowProc(): no proc to remove");
  gWin.hooks[index] = nullptr;
}

void WinAddTaskswitchFunc(TaskSwitchFunc function) {
  for (int i = 0; i < MAX_TASKSWITCH_LIST; ++i) {
    // Passing null also aborts here, at the first free slot, because a free slot compares equal to
    // it.
    if (gWin.taskSwitch[i] == function) ABORT("WinAddTaskswitchFunc(): function already added");
    if (!gWin.taskSwitch[i]) {
      DPRINT(DEBUG_WIN, 10, "WinAddTaskswitchFunc(): adding func at index %d\n", i);
      gWin.taskSwitch[i] = function;
      return;
    }
  }
  ABORT("WinAddTaskswitchFunc(): too many functions added - increase MAX_TASKSWITCH_LIST");
}

void WinRemoveTaskswitchFunc(TaskSwitchFunc function) {
  for (int i = 0; i < MAX_TASKSWITCH_LIST; ++i) {
    // A null function never matches, so removing null ends in the abort below.
    if (gWin.taskSwitch[i] != function || !function) continue;
    DPRINT(DEBUG_WIN, 10, "WinRemoveTaskswitchList(): removing from index %d (all higher indexes reduced)\n", i);
    // Shifting keeps the call order and the packing; removing index 1 from [A, B, C] leaves [A, C,
    // null].
    for (int j = i; j < MAX_TASKSWITCH_LIST - 1; ++j) gWin.taskSwitch[j] = gWin.taskSwitch[j + 1];
    gWin.taskSwitch[MAX_TASKSWITCH_LIST - 1] = nullptr;
    return;
  }
  ABORT("WinRemoveTaskswitchFunc(): function not found");
}

void WinCallTaskswitchFuncs(uint8_t state) {
  const char* word = state ? "active" : "idle";
  // A repeat of the state last sent is dropped, so a second idle notice without an active one in
  // between reaches nobody.
  if (state == gWin.lastTaskSwitch) {
    DPRINT(DEBUG_WIN, 80, "WinCallTaskswitchFuncs(): ignoring extra %s\n", word);
    return;
  }
  gWin.lastTaskSwitch = state;
  DPRINT(DEBUG_WIN, 80, "WinCallTaskswitchFuncs(): calling for %s\n", word);
  for (int i = 0; i < MAX_TASKSWITCH_LIST; ++i)
    if (gWin.taskSwitch[i]) gWin.taskSwitch[i](state);
}

void WinIdleMessageHandler() {
  // Blocks until a message arrives, and returns false only for the quit message.
  if (!PlatGetMessage(&gWin.msg)) {
    DPRINT(DEBUG_WIN, 20, "WinIdleMessageHandler(): quit message received - terminating\n");
    // The quit message follows a closed window, whose close has run the exit
    // list and kept the options: the game ended as the player asked, which is
    // no failure, so the process ends with the quit message's code (0).
    PlatExit(static_cast<int>(gWin.msg.wParam));
  }
  PlatTranslateMessage(gWin.msg);
  PlatDispatchMessage(gWin.msg);
}

void WinMessageHandler() {
  PlatMsg peek;
  while (WinlibAppReady() && PlatPeekMessage(&peek, false)) WinIdleMessageHandler();
  // If the app is still ready once the queue is empty, control goes straight back to the caller.
  if (WinlibAppReady()) return;

  DPRINT(DEBUG_WIN, 50, "WinMessageHandler(): entering idle loop\n");
  // Idle (0) is sent before blocking and active (1) after readiness returns, and repeats are
  // filtered by WinCallTaskswitchFuncs.
  WinCallTaskswitchFuncs(0);
  while (!WinlibAppReady()) {
    // Each call blocks until a message arrives, so the wait does not spin.
    WinIdleMessageHandler();
    // Set only after at least one message was handled while the app was not ready.
    gWin.wasInactive = 1;
  }
  DPRINT(DEBUG_WIN, 50, "WinMessageHandler(): leaving idle loop\n");
  WinCallTaskswitchFuncs(1);
}

int WinCheckWasInactive() {
  // Reports once and clears, so a second call returns 0 until the idle loop runs again.
  if (!gWin.wasInactive) return 0;
  gWin.wasInactive = 0;
  return 1;
}

int WinIsAppReady() { return WinlibAppReady() ? 1 : 0; }

int WinIsWindowed() { return (gWin.flags & 1) ? 1 : 0; }
WinHandle WinGetMainWindow() { return gWin.mainWindow; }
WinHandle WinGetInstance() { return gWin.instance; }
// An empty stored name falls back to the built-in default.
const char* WinGetAppName() { return gWin.appName[0] ? gWin.appName : "Gafferon 2000"; }

void WinClientOrigin(int* x, int* y) { PlatClientOrigin(x, y); }

void WinSetClientSize(int width, int height) {
  // In fullscreen the request is ignored.
  if (!WinIsWindowed()) return;
  PlatSetClientSize(width, height);
}

int WinMessageBox(const char* text, unsigned type) {
  // Only one box is shown at a time; a nested call returns 0 without showing anything. While the
  // box is up, readiness is 0.
  if (gWin.messageBox) return 0;
  WinlibSetFlag(gWin.messageBox, 1);
  int result = PlatMessageBox(WinGetAppName(), text, type);
  WinlibSetFlag(gWin.messageBox, 0);
  return result;
}

int WinIsInitialised() { return gWin.initialised; }

void WinReset() { ClearState(); }
REGISTER_RESET(RESET_ENGINE, WinReset);
