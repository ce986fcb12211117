// The information strip, the hot spots, the match pointer and "Quick watch".
#include "render256/infobar.h"

#include <cstdio>

#include "engine/debug.h"
#include "engine/reset.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchstate.h"
#include "render256/vidopt.h"
#include "world/text_numbers.h"

int16_t QuickWatch = 0;

namespace {

// All of the module's mutable state lives here, so InfoBarModule_Reset restores it with a single
// assignment of a default-built value.
struct InfoBarState {
  // The information strip.
  char text[INFOBAR_TEXT_SIZE] = {};
  int32_t type = 0;
  // Frames the current caption still stays in; InfoBar sets it and InfoBar_Update counts it down.
  int32_t hold = 0;
  // How far the strip has slid in, from 0 up to INFOBAR_SLIDE_MAX in steps of INFOBAR_SLIDE_STEP;
  // always even, since it starts at 0 and the cap is even.
  int32_t slide = 0;
  // The hot spots.
  HotSpotRect hotSpots[HOTSPOT_COUNT] = {};
  // The match pointer and the replay bar's focus.
  int16_t pointerX = 0, pointerY = 0, pointerButtons = 0;
  int16_t focus = REPLAY_FOCUS_MIN;
};
InfoBarState gStrip;

const char* OnOff(int value) { return GetTextNoAddr(value ? TEXT_INFOBAR_ON : TEXT_INFOBAR_OFF); }

// The name of a match object; nobody's for a number outside the match.
const char* ObjectName(int object, char* out, size_t size) {
  // A number outside the match's objects gives an empty string, so the caption just ends where the
  // name would be.
  if (object < 0 || object >= MATCH_OBJECTS) {
    out[0] = 0;
  } else {
    const char* name = MatchObjects[object].name;
    // The precision caps the read at the name field's length, so a name that fills the field with
    // no terminator is still read only within the field.
    std::snprintf(out, size, "%.*s", static_cast<int>(sizeof MatchObjects[object].name), name);
  }
  return out;
}

}  // namespace

void InfoBarModule_Reset() {
  QuickWatch = 0;
  gStrip = InfoBarState{};
}
REGISTER_RESET(RESET_PRESENTATION, InfoBarModule_Reset);

// ---- the information strip ----

void InfoBar(int type, int a, int b) {
  // The switch below relies on this range; its default covers every type from 0 up that the named
  // cases leave out.
  if (type < INFOBAR_FIRST_TYPE || type > INFOBAR_LAST_TYPE) FatalError("Error: InfoBar(): unknown type (%d)\n", type);
  char first[32], second[32];
  char* text = gStrip.text;
  const size_t size = sizeof gStrip.text;
  switch (type) {
    case -6:
      std::snprintf(text, size, "%s", GetTextNoAddr(TEXT_INFOBAR_SUBSTITUTE));
      break;
    case -5:
      std::snprintf(text, size, "%s %s", GetTextNoAddr(TEXT_INFOBAR_SCANNER), OnOff(ScannerOn));
      break;
    case -4:
      std::snprintf(text, size, "%s %s", GetTextNoAddr(TEXT_INFOBAR_PLAYER_NAMES), OnOff(PlayerNamesOn));
      break;
    case -3:
      std::snprintf(text, size, "%s %s", GetTextNoAddr(TEXT_INFOBAR_QUICK_WATCH), OnOff(QuickWatch));
      break;
    case -2: {
      static constexpr int kDetail[3] = {TEXT_INFOBAR_LOW, TEXT_INFOBAR_MEDIUM, TEXT_INFOBAR_HIGH};
      // Another value leaves the caption as it was.
      if (ModelDetail >= 0 && ModelDetail <= 2)
        std::snprintf(text, size, "%s %s", GetTextNoAddr(TEXT_INFOBAR_MODEL_DETAIL),
                      GetTextNoAddr(kDetail[ModelDetail]));
      break;
    }
    case -1:
      std::snprintf(text, size, "%d x %d", a, b);
      break;
    case 6:
    case 7:
    case 8:
    case 9:
      std::snprintf(text, size, "%s %s", GetTextNoAddr(TEXT_INFOBAR_EVENT_BASE + type),
                    ObjectName(a, first, sizeof first));
      break;
    case 11:
    case 12:
      // Two captions with a name after each: type 11 reads caption 11, object b, caption 12,
      // object a.
      std::snprintf(text, size, "%s : %s %s : %s", GetTextNoAddr(TEXT_INFOBAR_EVENT_BASE + type),
                    ObjectName(b, second, sizeof second), GetTextNoAddr(TEXT_INFOBAR_EVENT_BASE + 1 + type),
                    ObjectName(a, first, sizeof first));
      break;
    default:  // 0-5, 10, 13-15: the caption alone
      std::snprintf(text, size, "%s", GetTextNoAddr(TEXT_INFOBAR_EVENT_BASE + type));
      break;
  }
  // Settings captions (negative types) stay 100 frames and match captions 150; quick watch
  // overrides both with 50.
  gStrip.hold = type < 0 ? INFOBAR_HOLD_SETTING : INFOBAR_HOLD_EVENT;
  if (QuickWatch) gStrip.hold = INFOBAR_HOLD_QUICK;
  gStrip.type = type;
  DPRINT(DEBUG_GENERAL, 10, "InfoBar(): type %d \"%s\"\n", type, gStrip.text);
}

void InfoBar_Update() {
  // "Kick Off" announces the kick-off: once the ball is in play it goes,
  // rather than stand over the first half minute of the match.
  if (gStrip.type == INFOBAR_KICK_OFF && gStrip.hold > 0 && MatchState == STATE_OPEN_PLAY) gStrip.hold = 0;
  if (gStrip.hold > 0) {
    gStrip.slide += INFOBAR_SLIDE_STEP;
    if (gStrip.slide > INFOBAR_SLIDE_MAX) gStrip.slide = INFOBAR_SLIDE_MAX;
    --gStrip.hold;
  } else if (gStrip.slide > 1) {
    // Slides back out by the same step; once at 0 the condition fails, so the strip rests at 0.
    gStrip.slide -= INFOBAR_SLIDE_STEP;
  }
}

// Leaves the text and type as they were; only the motion stops.
void InfoBar_Reset() {
  gStrip.slide = 0;
  gStrip.hold = 0;
}

int InfoBar_GetSlidePos() { return gStrip.slide; }
const char* InfoBar_GetText() { return gStrip.text; }
int InfoBar_GetType() { return gStrip.type; }
int InfoBar_GetHold() { return gStrip.hold; }

// ---- the hot spots ----

void HotSpot_Set(int x, int y, int width, int height, int n) {
  if (n < 0 || n >= HOTSPOT_COUNT) return;
  // Values are narrowed to 16 bits with no range check.
  gStrip.hotSpots[n] = HotSpotRect{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(width),
                                 static_cast<int16_t>(height)};
}

HotSpotRect HotSpot_Get(int n) {
  if (n < 0 || n >= HOTSPOT_COUNT) return HotSpotRect{};
  return gStrip.hotSpots[n];
}

bool HotSpot_HitTest(int px, int py, int n) {
  if (n < 0 || n >= HOTSPOT_COUNT) return false;
  const HotSpotRect& r = gStrip.hotSpots[n];
  // Half-open bounds: a hot spot of width 10 at x 20 hits 20 to 29. An unset hot spot is all zero,
  // so it hits nothing.
  return r.x <= px && px < r.x + r.width && r.y <= py && py < r.y + r.height;
}

void HotSpot_Check() {}

// ---- the match pointer and the replay bar ----

void GetMatchPointer(int* x, int* y, int* buttons) {
  // Each pointer may be null to skip that value.
  if (x) *x = gStrip.pointerX;
  if (y) *y = gStrip.pointerY;
  if (buttons) *buttons = gStrip.pointerButtons;
}

void SetMatchPointer(int x, int y, int buttons) {
  gStrip.pointerX = static_cast<int16_t>(x);
  gStrip.pointerY = static_cast<int16_t>(y);
  gStrip.pointerButtons = static_cast<int16_t>(buttons);
}

int GetReplayBarFocus() { return gStrip.focus; }
// Stored as given, narrowed to 16 bits, without holding it to 12-19.
void SetReplayBarFocus(int focus) { gStrip.focus = static_cast<int16_t>(focus); }
