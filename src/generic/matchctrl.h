// The in-match controls (keys, pointer, replay bar, the two match
// controllers) and the services the renderers share with the match engine:
// the game clock in seconds and the ground-effect queue
// (gamecode/effectqueue.h). The players' drawing order is the cameras'
// (render256/pccamera.h).
#pragma once

#include <cstdint>

#include "engine/stepprobe.h"
#include "gamecode/effectqueue.h"
#include "gamecode/replay.h"
#include "render256/infobar.h"

// ---- keys ----

// Key indices (extended bit x 128 + scan code) the match answers.
enum MatchKey {
  MATCH_KEY_ESCAPE = 1,
  MATCH_KEY_1 = 2,  // "1"-"4": 2-5
  MATCH_KEY_ENTER = 28,
  MATCH_KEY_CAPS_LOCK = 58,
  MATCH_KEY_F1 = 59,
  MATCH_KEY_F2 = 60,
  MATCH_KEY_F3 = 61,
  MATCH_KEY_F4 = 62,
  MATCH_KEY_F5 = 63,
  MATCH_KEY_F6 = 64,
  MATCH_KEY_F7 = 65,
  MATCH_KEY_F8 = 66,
  MATCH_KEY_SCROLL_LOCK = 70,
  MATCH_KEY_F11 = 87,
  MATCH_KEY_F12 = 88,
  MATCH_KEY_UP = 128 + 72,
  MATCH_KEY_LEFT = 128 + 75,
  MATCH_KEY_RIGHT = 128 + 77,
  MATCH_KEY_DOWN = 128 + 80,
};

// Menu requests the keys raise (the match frame serves them).
constexpr int16_t MENU_REQUEST_LINE_UPS = 1;
constexpr int16_t MENU_REQUEST_SUBS_TACTICS = 3;  // the human side's, unforced
constexpr int16_t MENU_REQUEST_PAUSE = 5;

// Caption types of the view-setting toggles.
constexpr int INFOBAR_SCREEN_MODE = -1;  // with the new width and height
constexpr int INFOBAR_DETAIL = -2;
constexpr int INFOBAR_QUICK_WATCH = -3;
constexpr int INFOBAR_NAMES = -4;
constexpr int INFOBAR_SCANNER = -5;

// The replay bar's hot spots and keyboard focus are the information strip's
// (render256/infobar.h).
constexpr int32_t REPLAY_TYPE_PAUSE = 3;
constexpr int32_t REPLAY_TYPE_SLOTS = 8;  // the replay-slot screen
// The replay modes are the replay's (gamecode/replay.h).

// Per frame: both match controllers, then the keys. The argument is the
// renderer's and is not read.
void UpdateMatchControls(int mode);
void UpdateMatchKeys();

// The two match controllers: a joystick when one is connected, else a
// keyboard layout (first: the cursor keys with right Ctrl and right Shift;
// second: W A S D with left Ctrl and left Shift). No match code reads them.
constexpr int MATCH_CONTROLLERS = 2;
constexpr uint8_t CONTROLLER_NO_DIRECTION = 255;
struct MatchController {
  uint8_t direction;      // 0-7 clockwise from up, 255 none
  uint8_t buttons;        // bit per button
  uint8_t lastDirection;  // the previous frame's
  uint8_t lastButtons;
};
const MatchController& GetMatchController(int n);
// Direction 0-7 of a step (-1, 0, 1 on each axis; y grows downwards), 255
// for none.
uint8_t ControllerDirection(int dx, int dy);

// ---- the pointer and the replay bar ----

// Pointer += mouse movement, kept within 0 .. screen size - 12; buttons the
// mouse's. The screen is the software match screen in the software "Watch",
// else 640 x 480. The pointer itself (GetMatchPointer, SetMatchPointer) and
// the keyboard's replay-bar focus (GetReplayBarFocus) are the information
// strip's, where the renderers read them.
void UpdateMatchMouse();
// The pointer of the view on show, in 640 x 480 layout units: the menu
// machine's in Commentary and Scanner (and in the menus), the match pointer
// scaled from its screen in "Watch". The in-match menus take it over and
// hand it back, so the pointer stays where the player left it.
void GetViewPointer(int* x, int* y);
void SetViewPointer(int x, int y);
// On a click: the first of hot spots 11-20 holding the point selects replay
// type 0-9 (type 8 opens the replay-slot screen, then the replay pauses).
// Then a running replay countdown falls by one; at its last step the replay
// pauses.
void CheckReplayButtons(int x, int y, int clicked);
// A Watch frame's input: the mouse, the controllers and keys, then the
// replay bar at the pointer. The Watch displays read it after each frame
// they draw (generic/watchedviews.cpp).
void ReadMatchInput();
// Frames of single-stepping left before the replay pauses (0: none running).
void SetReplayCountdown(int16_t frames);
int16_t GetReplayCountdown();
// The replay-slot screen between the match display's tear-down and rebuild;
// not while a saved replay plays.
void OpenReplaySlots();

// ---- the substitution requests ----

// F11/F12 and the Subs/Tactics screen raise a side's request; the match flow
// clears it once the change is made.
void ClearPendingSubstitution(int side);

// ---- the controls' window for tests ----

// Unset in the game (engine/stepprobe.h). While a test sets it, the controls'
// calls out are reported to it by name and not run: "next mode" and
// "previous mode" (F4 / F3, the software renderer's screen mode; the caption
// then names ScreenWidth x ScreenHeight), "grab" (one screen grab), "caption"
// (the information strip's caption: type, a, b), and around the replay-slot
// screen "destroy", "menus on", "replay slots", "menus off", "create".
extern StepProbe MatchCtrlStepProbe;

// The module as at program start (a registered reset).
void MatchCtrl_Reset();
