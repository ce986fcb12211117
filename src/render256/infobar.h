// The information strip of a watched match (captions that slide in when
// something happens or a view setting changes), the screen hot spots the
// match controls hit-test, the match pointer with the replay bar's keyboard
// focus, and the "Quick watch" view setting. The renderers draw the strip,
// the replay bar and the pointer and set the hot spots; the match controls
// raise captions, move the pointer and the focus and test the pointer
// against the hot spots.
#pragma once

#include <cstdint>

// "Quick watch": frames twice as fast, captions held 50 frames. The other
// view settings (scanner, player names, model detail) are the video options'
// (render256/vidopt.h), the two highlight options the highlights'
// (gamecode/highlight.h).
extern int16_t QuickWatch;

// ---- the information strip ----

constexpr int INFOBAR_TEXT_SIZE = 128;   // the caption, terminator included
constexpr int INFOBAR_FIRST_TYPE = -6;
constexpr int INFOBAR_LAST_TYPE = 15;
constexpr int INFOBAR_HOLD_SETTING = 100;  // frames a settings caption stays in (types -6..-1)
constexpr int INFOBAR_HOLD_EVENT = 150;    // frames a match caption stays in (types 0..15)
constexpr int INFOBAR_HOLD_QUICK = 50;     // every caption with quick watch on
constexpr int INFOBAR_SLIDE_STEP = 2;
constexpr int INFOBAR_SLIDE_MAX = 98;

// Caption texts of the language table.
constexpr int TEXT_INFOBAR_EVENT_BASE = 1640;  // + type 0-15: "Corner Kick" ... "Foul"
constexpr int TEXT_INFOBAR_SUBSTITUTE = 1332;  // "Substitute"
constexpr int TEXT_INFOBAR_SCANNER = 1703;     // "Scanner"
constexpr int TEXT_INFOBAR_PLAYER_NAMES = 1234;  // "Player Names"
constexpr int TEXT_INFOBAR_QUICK_WATCH = 828;  // "Quick watch"
constexpr int TEXT_INFOBAR_MODEL_DETAIL = 1235;  // "Model Detail"
constexpr int TEXT_INFOBAR_ON = 1240, TEXT_INFOBAR_OFF = 1241;
constexpr int TEXT_INFOBAR_HIGH = 1242, TEXT_INFOBAR_MEDIUM = 1243, TEXT_INFOBAR_LOW = 1244;

// The caption of a type (-6..15; anything else is fatal) with match objects
// a and b named where the caption has a player; a number outside the match's
// objects names nobody. Sets the hold count and records the type.
void InfoBar(int type, int a, int b);
// The caption type of "Kick Off".
constexpr int INFOBAR_KICK_OFF = 5;
// Once a frame: the strip slides in (2 a frame up to 98) while the hold count
// runs down, then slides out again. A "Kick Off" caption is let go as soon as
// the ball is in play (open play).
void InfoBar_Update();
// The strip out and not held (a 3D environment is being built).
void InfoBar_Reset();
int InfoBar_GetSlidePos();  // 0 when the strip is out of sight
const char* InfoBar_GetText();
int InfoBar_GetType();  // the last type shown
int InfoBar_GetHold();  // frames the strip stays in

// ---- the screen hot spots ----

constexpr int HOTSPOT_COUNT = 22;  // 11-20 are the replay bar's ten buttons

struct HotSpotRect {
  int16_t x, y, width, height;
};

// A number outside 0-21 is ignored.
void HotSpot_Set(int x, int y, int width, int height, int n);
// The hot spot's rectangle (all 0 for a number outside 0-21 or one never set).
HotSpotRect HotSpot_Get(int n);
// Whether (px, py) lies in hot spot n: x <= px < x + width, y <= py < y + height.
// False for a number outside 0-21.
bool HotSpot_HitTest(int px, int py, int n);
// Called by the Commentary view every frame; the hot spots are read by the
// match controls themselves, so there is nothing to do here.
void HotSpot_Check();

// ---- the match pointer and the replay bar ----

// The replay bar: hot spots 11-20 are replay types 0-9; the keyboard's focus
// moves over 12-19.
constexpr int REPLAY_BAR_FIRST_HOTSPOT = 11;
constexpr int REPLAY_BAR_TYPES = 10;
constexpr int REPLAY_FOCUS_MIN = 12;
constexpr int REPLAY_FOCUS_MAX = 19;

// The pointer of the "Watch" view in its screen's pixels and the mouse
// buttons (the match controls move it: generic/matchctrl.h). At the start
// 0, 0 with no button.
void GetMatchPointer(int* x, int* y, int* buttons);
void SetMatchPointer(int x, int y, int buttons);
// The keyboard's replay-bar focus (12-19; 12 at the start).
int GetReplayBarFocus();
void SetReplayBarFocus(int focus);

// The strip, the hot spots, the pointer and "Quick watch" as at program
// start (a registered reset).
void InfoBarModule_Reset();
