// The Pause menu, the in-match Options menu and the shoot-out taker order
// screen.
#include "generic/pausemenu.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "gamecode/football.h"
#include "gamecode/highlight.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "gamecode/teamops.h"
#include "engine/gamesound.h"
#include "generic/ingmenu.h"
#include "generic/ingnav.h"
#include "generic/justify.h"
#include "render256/pccamera.h"
#include "menus/system/front_end_state.h"
#include "menus/system/gn_display_maps.h"
#include "menus/system/gn_layer.h"
#include "render256/vidopt.h"
#include "season/playfix.h"

// The words the Pause map's items read on each pass: a hover word and a mark word per button and a
// disable word per group. PauseMenu_Refresh rewrites the marks and disables, and
// PauseMenu_Callback sets the hover words.
PauseMenuWords PauseMenuShown;
// The Options map's words: the text of each cycler, the percent strings of the sliders, and a
// hover word per control.
OptionsMenuWords OptionsMenuShown;
// The taker list, the taking order and the selected row. It also holds the per-row words that the
// shoot-out map's items point at. ShootOutScreen_Open fills the list and order, and
// ShootOutScreen_Refresh rebuilds the row words from them.
ShootOutScreenState ShootOutScreen;

namespace {

constexpr int16_t kCommentary = 0, kWatch = 2;  // display modes (1 is Scanner)

// ---- map helpers ----

constexpr uint8_t kCentreTop = GN_JUSTIFY_CENTRE | GN_JUSTIFY_TOP;
// The button type that Box hands to the map for a control's face. The shoot-out screen's Done text
// also uses it as its auto button.
constexpr int kRaisedButton = 1;
// A darker button type, drawn over a greyed-out group and used as a slider's track.
constexpr int kShade50 = 3;
constexpr int kShade25 = 4;
constexpr int kSliderFillColour = 3;  // blue: the white "%d%%" stays readable over it

using gnitem::Background;
using gnitem::Custom;
using gnitem::End;
using gnitem::Hot;
using gnitem::Set;
using gnitem::SetVar;
using gnitem::Text;
using gnitem::TextVar;
using gnitem::Unit;

// A static title item whose data is the given string.
constexpr GNDisplayItem Title(const char* text) {
  return {GN_ITEM_STATIC_TITLE, GN_DATA_STRING, GN_PASS_STATIC, 0, 0, 0, 0, GNData(text), nullptr};
}
// A button item whose data value is the button type to draw, such as kRaisedButton or a shade.
constexpr GNDisplayItem Box(int x, int y, int w, int h, int type) {
  return {GN_ITEM_BUTTON, GN_DATA_VALUE, GN_PASS_DYNAMIC, Unit(x), Unit(y), Unit(w), Unit(h), GNData(type), nullptr};
}
// A number item that reads the pointed-to int16_t anew on each dynamic pass, so a refresh changes
// what it shows.
constexpr GNDisplayItem NumberVar(int x, int y, int w, int h, const int16_t* value) {
  return {GN_ITEM_NUMBER, GN_DATA_VALUE_VAR, GN_PASS_DYNAMIC, Unit(x), Unit(y), Unit(w), Unit(h), GNData(value), nullptr};
}
// A graphic item whose graphic number is read through the pointer on each pass.
constexpr GNDisplayItem GraphicVar(int x, int y, int w, int h, const int16_t* graphic) {
  return {GN_ITEM_GRAPHIC, GN_DATA_VALUE_VAR, GN_PASS_DYNAMIC, Unit(x), Unit(y), Unit(w), Unit(h), GNData(graphic), nullptr};
}

// A control: a raised button with its text over it; the flat button of the
// hover word shows while the pointer is over it, the mark word colours the
// text.
#define MENU_CONTROL(region, x, y, w, h, textItem, hoverWord, markWord)                 \
  Set(GN_ITEM_REGION_ID, region, GN_PASS_BOTH), Box(x, y, w, h, kRaisedButton),         \
      SetVar(GN_ITEM_AUTO_BUTTON, hoverWord), SetVar(GN_ITEM_FONT_COLOUR, markWord), textItem, \
      Set(GN_ITEM_AUTO_BUTTON, 0)

// The hover word's answer to the pointer entering or leaving a control.
int16_t Hover(int16_t* word, int16_t code) {
  // Only entering and leaving change the hover word and ask for a redraw. Other codes, such as a
  // press, are answered as handled with no redraw.
  if (code == GN_MSG_ENTER) *word = MENU_HOVER_ON;
  else if (code == GN_MSG_LEAVE) *word = MENU_HOVER_OFF;
  else return GN_RESULT_HANDLED;
  return GN_RESULT_REDRAW;
}

// Any non-zero value, not just 1, becomes 0, and 0 becomes 1.
int16_t Toggle(int16_t v) { return v != 0 ? 0 : 1; }

// ---- the Pause menu ----

// The group a button belongs to.
PauseGroup GroupOf(int button) {
  // This relies on the button order: the highlight buttons up to PAUSE_ATTEMPTS, then the play
  // modes up to PAUSE_WATCH, then the options buttons up to PAUSE_OPTIONS. For example,
  // PAUSE_SCANNER falls in the play-mode group. Anything later counts as play mode, the group
  // Refresh always enables.
  if (button <= PAUSE_ATTEMPTS) return PAUSE_GROUP_HIGHLIGHTS;
  if (button <= PAUSE_WATCH) return PAUSE_GROUP_PLAY_MODE;
  if (button <= PAUSE_OPTIONS) return PAUSE_GROUP_OPTIONS;
  return PAUSE_GROUP_PLAY_MODE;  // "Resume game": always there
}

// A greyed-out group: a dark shade over its frame and buttons.
template <int Group>
void GreyGroup(int x, int y, int w, int h) {
  // A template so that each Custom item gets a plain function with its group fixed. Nothing is
  // drawn while the group is enabled.
  if (PauseMenuShown.disable[Group] == MENU_GROUP_DISABLED) GN_DrawButton(x, y, w, h, kShade50);
}

// Each group frame spans 620 of the 640 pixels from x 10, and is 92 high.
constexpr int kGroupX = 10, kGroupW = 620, kGroupH = 92;
// The three frames start 120 apart, which leaves 28 pixels between each frame and the next.
constexpr int kHighlightsY = 72, kPlayModeY = 192, kOptionsY = 312;

// A group's shaded frame, with its title 8 pixels below the frame's top edge.
#define PAUSE_GROUP(y, title) Box(kGroupX, y, kGroupW, kGroupH, kShade25), Text(kGroupX, (y) + 8, kGroupW, 24, title)

// The region id is PAUSE_FIRST_REGION plus the button index, which PauseMenu_Callback subtracts
// back out.
#define PAUSE_BUTTON(button, x, y, w, h, text)                                                          \
  MENU_CONTROL(PAUSE_FIRST_REGION + (button), x, y, w, h, Text(x, y, w, h, text, PauseMenu_Callback), \
               &PauseMenuShown.hover[button], &PauseMenuShown.mark[button])

// Only the highlights and options groups get a grey overlay; the play-mode group is never greyed.
// The overlays come after the buttons in the map.
const GNDisplayItem kPauseMap[] = {
    Background(),
    Title("Pause menu"),
    Set(GN_ITEM_FONT_COLOUR, 0),
    Set(GN_ITEM_JUSTIFY, kCentreTop, GN_PASS_BOTH),
    PAUSE_GROUP(kHighlightsY, "Show highlights"),
    PAUSE_GROUP(kPlayModeY, "Play Mode"),
    PAUSE_GROUP(kOptionsY, "Options"),
    Set(GN_ITEM_JUSTIFY, kCentred, GN_PASS_BOTH),
    PAUSE_BUTTON(PAUSE_GOALS, 196, 120, 120, 24, "Goals"),
    PAUSE_BUTTON(PAUSE_ATTEMPTS, 324, 120, 120, 24, "Goal attempts"),
    PAUSE_BUTTON(PAUSE_COMMENTARY, 136, 240, 120, 24, "Commentary"),
    PAUSE_BUTTON(PAUSE_SCANNER, 260, 240, 120, 24, "Scanner"),
    PAUSE_BUTTON(PAUSE_WATCH, 384, 240, 120, 24, "Watch"),
    PAUSE_BUTTON(PAUSE_VIDEO_OPTIONS, 76, 360, 240, 24, "3D Card"),
    PAUSE_BUTTON(PAUSE_OPTIONS, 324, 360, 240, 24, "Watch"),
    PAUSE_BUTTON(PAUSE_RESUME, 170, 440, 300, 30, "Resume game"),
    Custom(kGroupX, kHighlightsY, kGroupW, kGroupH, GreyGroup<PAUSE_GROUP_HIGHLIGHTS>),
    Custom(kGroupX, kOptionsY, kGroupW, kGroupH, GreyGroup<PAUSE_GROUP_OPTIONS>),
    End(),
};

#undef PAUSE_GROUP
#undef PAUSE_BUTTON

// ---- the Options menu ----

const char* const kCameraViewText[CAMERA_VIEW_TYPES] = {"East camera view", "North camera view",
                                                        "South camera view", "West camera view"};
// Indexed by ModelDetail. OptionsMenu_Refresh falls back to MODEL_DETAIL_DEFAULT for a value
// outside 0 to MODEL_DETAIL_MAX.
const char* const kModelDetailText[MODEL_DETAIL_MAX + 1] = {"Low", "Medium", "High"};

// The label column starts at x 120 and the controls start at x 260, right where the 140-wide
// labels end.
constexpr int kLabelX = 120, kLabelW = 140, kControlX = 260;
// The rows are 46 apart, so row 0 is at y 100 and row 6 at y 376.
constexpr int RowY(int row) { return 100 + 46 * row; }

// A slider: the dark track and the part filled to its volume.
template <int Slider>
void DrawSlider(int x, int y, int w, int h) {
  // The track fills the whole box. The filled part runs from x + 2 to x + 2 + (w - 4) * value /
  // VOLUME_MAX, so a volume of VOLUME_MAX fills the whole inner width and half of it fills half.
  GN_DrawButton(x, y, w, h, kShade50);
  const int16_t* volume = OptionsSliderVolume(Slider);
  // A null volume or an out-of-range stored value is clamped into 0 to VOLUME_MAX before it sets
  // the width.
  const int value = std::clamp<int>(volume != nullptr ? *volume : 0, 0, VOLUME_MAX);
  if (value > 0) GN_DrawColourBox(x + 2, y + 2, x + 2 + (w - 4) * value / VOLUME_MAX, y + h - 2, kSliderFillColour);
}

// The cycler's text is its current value string. Its mark word is the constant kUnmarked, so a
// cycler's text is never coloured as marked.
#define OPTIONS_CYCLER(control)                                                                      \
  MENU_CONTROL(OPTIONS_FIRST_REGION + (control), kControlX, RowY(control), OPTIONS_SLIDER_WIDTH,  \
               OPTIONS_SLIDER_HEIGHT,                                                             \
               TextVar(kControlX, RowY(control), OPTIONS_SLIDER_WIDTH, OPTIONS_SLIDER_HEIGHT,     \
                       &OptionsMenuShown.value[control], OptionsMenu_Callback),                   \
               &OptionsMenuShown.hover[control], &kUnmarked)

// A slider has no auto button, so it shows no hover face. Its region id still routes a release,
// with the pointer's x, to OptionsMenu_Callback.
#define OPTIONS_SLIDER(control, slider)                                                                      \
  Set(GN_ITEM_REGION_ID, OPTIONS_FIRST_REGION + (control), GN_PASS_BOTH),                                     \
      Custom(kControlX, RowY(control), OPTIONS_SLIDER_WIDTH, OPTIONS_SLIDER_HEIGHT, DrawSlider<slider>),     \
      TextVar(kControlX, RowY(control), OPTIONS_SLIDER_WIDTH, OPTIONS_SLIDER_HEIGHT,                          \
              &OptionsMenuShown.volumeText[slider], OptionsMenu_Callback)

// The mark word shared by the controls that are never marked.
const int16_t kUnmarked = MENU_MARK_OFF;

// The labels use rows 0 to 6, while each control uses RowY of its own index. Labels and controls
// line up only while OPTIONS_CAMERA to OPTIONS_MUSIC_VOLUME are 0 to 6 in this order.
const GNDisplayItem kOptionsMap[] = {
    Background(),
    Title("Options"),
    Box(45, 80, 550, 360, kShade25),
    Set(GN_ITEM_FONT_COLOUR, 0),
    Set(GN_ITEM_JUSTIFY, kLeftMiddle, GN_PASS_BOTH),
    Text(kLabelX, RowY(0), kLabelW, OPTIONS_SLIDER_HEIGHT, "Camera Views"),
    Text(kLabelX, RowY(1), kLabelW, OPTIONS_SLIDER_HEIGHT, "Model Detail"),
    Text(kLabelX, RowY(2), kLabelW, OPTIONS_SLIDER_HEIGHT, "Mini Scanner"),
    Text(kLabelX, RowY(3), kLabelW, OPTIONS_SLIDER_HEIGHT, "Player Names"),
    Text(kLabelX, RowY(4), kLabelW, OPTIONS_SLIDER_HEIGHT, "Crowd Volume"),
    Text(kLabelX, RowY(5), kLabelW, OPTIONS_SLIDER_HEIGHT, "SFX Volume"),
    Text(kLabelX, RowY(6), kLabelW, OPTIONS_SLIDER_HEIGHT, "Music Volume"),
    Set(GN_ITEM_JUSTIFY, kCentred, GN_PASS_BOTH),
    OPTIONS_CYCLER(OPTIONS_CAMERA),
    OPTIONS_CYCLER(OPTIONS_MODEL_DETAIL),
    OPTIONS_CYCLER(OPTIONS_SCANNER),
    OPTIONS_CYCLER(OPTIONS_PLAYER_NAMES),
    Set(GN_ITEM_FONT_COLOUR, 0),
    OPTIONS_SLIDER(OPTIONS_CROWD_VOLUME, 0),
    OPTIONS_SLIDER(OPTIONS_SFX_VOLUME, 1),
    OPTIONS_SLIDER(OPTIONS_MUSIC_VOLUME, 2),
    MENU_CONTROL(OPTIONS_FIRST_REGION + OPTIONS_DONE, 415, 444, 180, 32,
                 Text(415, 444, 180, 32, "Done", OptionsMenu_Callback), &OptionsMenuShown.hover[OPTIONS_DONE],
                 &kUnmarked),
    End(),
};

#undef OPTIONS_CYCLER
#undef OPTIONS_SLIDER

// ---- the shoot-out taker order screen ----

const char* const kColumnHead[SHOOTOUT_COLUMNS] = {"Sht", "Cmp", "Dbl", "Order"};
// The full name shown in the head box while the pointer is over a column head; the Order column
// has none.
const char* const kColumnName[SHOOTOUT_COLUMNS] = {"Shooting", "Composure", "Deadball", ""};
// The columns are 60 apart and 50 wide, leaving a 10-pixel gap between them.
constexpr int kColumnX[SHOOTOUT_COLUMNS] = {380, 440, 500, 560};
constexpr int kColumnW = 50;
// The row height, 22, is used both as the head's height and as the step between rows.
constexpr int kHeadY = 96, kRowH = 22;
// Row 0 sits at y 120, just under the heads at 96 to 118; row 9 sits at y 318.
constexpr int ShootOutRowY(int row) { return 120 + kRowH * row; }

// The head regions use their own ids from SHOOTOUT_HEAD_REGION, so the callback can tell them
// apart from the rows.
#define SHOOTOUT_HEAD(column)                                                        \
  Set(GN_ITEM_REGION_ID, SHOOTOUT_HEAD_REGION + (column), GN_PASS_BOTH),            \
      Text(kColumnX[column], kHeadY, kColumnW, kRowH, kColumnHead[column], ShootOutScreen_Callback)

// The region id is the row index itself, which ShootOutScreen_Callback reads as a row. The row's
// flags word governs the row's items, and the flags are set back to 0 at the end so that later
// items are not hidden.
#define SHOOTOUT_ROW(row)                                                                                      \
  Set(GN_ITEM_REGION_ID, row, GN_PASS_BOTH), SetVar(GN_ITEM_FLAGS, &ShootOutScreen.rowFlags[row]),             \
      SetVar(GN_ITEM_FONT_COLOUR, &ShootOutScreen.rowColour[row]),                                             \
      Hot(20, ShootOutRowY(row), 600, kRowH, ShootOutScreen_Callback),                                         \
      Set(GN_ITEM_JUSTIFY, kCentred, GN_PASS_BOTH),                                                            \
      GraphicVar(30, ShootOutRowY(row), 30, kRowH, &ShootOutScreen.icon[row]),                                 \
      Set(GN_ITEM_JUSTIFY, kLeftMiddle, GN_PASS_BOTH),                                                         \
      TextVar(70, ShootOutRowY(row), 290, kRowH, &ShootOutScreen.name[row]),                                   \
      Set(GN_ITEM_JUSTIFY, kCentred, GN_PASS_BOTH),                                                            \
      NumberVar(kColumnX[0], ShootOutRowY(row), kColumnW, kRowH, &ShootOutScreen.skill[row][SHOOTOUT_SHOOTING]), \
      NumberVar(kColumnX[1], ShootOutRowY(row), kColumnW, kRowH, &ShootOutScreen.skill[row][SHOOTOUT_COMPOSURE]), \
      NumberVar(kColumnX[2], ShootOutRowY(row), kColumnW, kRowH, &ShootOutScreen.skill[row][SHOOTOUT_DEADBALL]), \
      NumberVar(kColumnX[3], ShootOutRowY(row), kColumnW, kRowH, &ShootOutScreen.place[row]),                  \
      Set(GN_ITEM_FLAGS, 0, GN_PASS_BOTH)

// Rows 0 to 9 are written out one by one; each reads its words from ShootOutScreen.
const GNDisplayItem kShootOutMap[] = {
    Background(),
    Title("Penalty Shoot Out"),
    Set(GN_ITEM_FONT_COLOUR, 0),
    Set(GN_ITEM_JUSTIFY, kCentred, GN_PASS_BOTH),
    TextVar(220, 48, 200, 24, &ShootOutScreen.headBox),
    SHOOTOUT_HEAD(0),
    SHOOTOUT_HEAD(1),
    SHOOTOUT_HEAD(2),
    SHOOTOUT_HEAD(3),
    SHOOTOUT_ROW(0),
    SHOOTOUT_ROW(1),
    SHOOTOUT_ROW(2),
    SHOOTOUT_ROW(3),
    SHOOTOUT_ROW(4),
    SHOOTOUT_ROW(5),
    SHOOTOUT_ROW(6),
    SHOOTOUT_ROW(7),
    SHOOTOUT_ROW(8),
    SHOOTOUT_ROW(9),
    Set(GN_ITEM_FONT_COLOUR, 0),
    Set(GN_ITEM_JUSTIFY, kCentred, GN_PASS_BOTH),
    Set(GN_ITEM_REGION_ID, SHOOTOUT_DONE_REGION, GN_PASS_BOTH),
    Set(GN_ITEM_AUTO_BUTTON, kRaisedButton),
    Text(20, 440, 600, 20, "Done", ShootOutScreen_Callback),
    Set(GN_ITEM_AUTO_BUTTON, 0),
    End(),
};

#undef SHOOTOUT_HEAD
#undef SHOOTOUT_ROW

}  // namespace

#undef MENU_CONTROL

// ---- the Pause menu ----

int16_t PauseMenu_DisplayMode() { return LoadI16(GetMatchSetupRecord() + SETUP_DISPLAY_MODE); }

// The mode is stored both in the match setup record, which PauseMenu_DisplayMode reads, and in
// MatchViewMode.
void PauseMenu_SetDisplayMode(int16_t mode) {
  StoreI16(GetMatchSetupRecord() + SETUP_DISPLAY_MODE, mode);
  MatchViewMode = mode;
}

// All marks are cleared first, so only the highlight toggles and the current mode end up marked.
void PauseMenu_Refresh() {
  PauseMenuWords& w = PauseMenuShown;
  const int16_t mode = PauseMenu_DisplayMode();
  for (int16_t& m : w.mark) m = MENU_MARK_OFF;
  w.mark[PAUSE_GOALS] = ShowGoalHighlights != 0 ? MENU_MARK_ON : MENU_MARK_OFF;
  w.mark[PAUSE_ATTEMPTS] = ShowAttemptHighlights != 0 ? MENU_MARK_ON : MENU_MARK_OFF;
  // This relies on the three mode buttons following one another from PAUSE_COMMENTARY. For
  // example, mode 1 marks the Scanner button. A mode outside 0 to 2 marks no mode button.
  if (mode >= kCommentary && mode <= kWatch) w.mark[PAUSE_COMMENTARY + mode] = MENU_MARK_ON;
  // The highlights and options groups work only in Watch mode; under Commentary or Scanner they
  // are greyed out.
  const int16_t watchOnly = mode == kWatch ? MENU_GROUP_ENABLED : MENU_GROUP_DISABLED;
  w.disable[PAUSE_GROUP_HIGHLIGHTS] = watchOnly;
  w.disable[PAUSE_GROUP_PLAY_MODE] = MENU_GROUP_ENABLED;
  w.disable[PAUSE_GROUP_OPTIONS] = watchOnly;
}

// Region ids outside the Pause buttons are ignored.
int16_t PauseMenu_Callback(const GNMessage* message) {
  const int button = message->regionId - PAUSE_FIRST_REGION;
  if (button < 0 || button >= PAUSE_BUTTONS) return GN_RESULT_HANDLED;
  // A greyed-out group's buttons do nothing at all.
  if (PauseMenuShown.disable[GroupOf(button)] == MENU_GROUP_DISABLED) return GN_RESULT_HANDLED;
  // Anything but a release only updates the button's hover word.
  if (message->code != GN_MSG_RELEASE) return Hover(&PauseMenuShown.hover[button], message->code);
  switch (button) {
    case PAUSE_GOALS:
      ShowGoalHighlights = Toggle(ShowGoalHighlights);
      return GN_RESULT_REDRAW;
    case PAUSE_ATTEMPTS:
      ShowAttemptHighlights = Toggle(ShowAttemptHighlights);
      return GN_RESULT_REDRAW;
    case PAUSE_COMMENTARY:
    case PAUSE_SCANNER:
    case PAUSE_WATCH:
      // Even the mode already on leaves: the display is built afresh.
      PauseMenu_SetDisplayMode(static_cast<int16_t>(button - PAUSE_COMMENTARY));
      // Closing the Pause menu makes the match rebuild its display in the new mode.
      InGameMenuCode = INGAME_MENU_LEAVE;
      return GN_RESULT_LEAVE;
    case PAUSE_VIDEO_OPTIONS:
      // Each of these leaves the Pause menu with a code that tells the in-game menu machine what
      // to open next.
      InGameMenuCode = INGAME_MENU_VIDEO_OPTIONS;
      return GN_RESULT_LEAVE;
    case PAUSE_OPTIONS:
      InGameMenuCode = INGAME_MENU_OPTIONS;
      return GN_RESULT_LEAVE;
    case PAUSE_RESUME:
      InGameMenuCode = INGAME_MENU_LEAVE;
      return GN_RESULT_LEAVE;
    default:
      return GN_RESULT_HANDLED;
  }
}

// The map, exposed for code outside this file.
const GNDisplayItem* PauseMenuMap() { return kPauseMap; }

// The hover words are cleared before the menu runs, so no button comes up highlighted from the
// last visit.
void PauseMenu() {
  for (int16_t& h : PauseMenuShown.hover) h = MENU_HOVER_OFF;
  InGame_RunGNMenu(kPauseMap, PauseMenu_Refresh);
}

// ---- the Options menu ----

int OptionsSliderValue(int pointerX, int width) {
  // The width is split into VOLUME_MAX + 1 equal bands, so a pointer anywhere in the last band
  // already gives VOLUME_MAX. A pointer at the very right edge works out to VOLUME_MAX + 1 and is
  // clamped to VOLUME_MAX. A width of zero or less gives 0 rather than dividing by zero.
  if (width <= 0) return 0;
  return std::clamp(pointerX * (VOLUME_MAX + 1) / width, 0, static_cast<int>(VOLUME_MAX));
}

// Slider 0 is the crowd, 1 the effects and 2 the music. OptionsMenu_Refresh and
// OptionsMenu_Callback dereference the result unchecked, so they must pass only these three.
int16_t* OptionsSliderVolume(int slider) {
  switch (slider) {
    case 0: return &CrowdVolume;
    case 1: return &EffectsVolume;
    // The music plays on the menus' channel, which takes a new volume on
    // its next frame.
    case 2: return &MenuVolume;
    default: return nullptr;
  }
}

// This answers 0 when there is no valid current camera or its view type is out of range, so the
// answer can always index kCameraViewText.
int InGame_GetCameraViewType() {
  if (CurrentCamera < 0 || CurrentCamera >= CAMERA_COUNT) return 0;
  const int type = Cameras[CurrentCamera].viewType;
  return type >= 0 && type < CAMERA_VIEW_TYPES ? type : 0;
}

// An invalid current camera or view type leaves both the camera and CameraView unchanged.
void InGame_SetCameraViewType(int viewType) {
  if (CurrentCamera < 0 || CurrentCamera >= CAMERA_COUNT) return;
  if (viewType < 0 || viewType >= CAMERA_VIEW_TYPES) return;
  Camera_SetViewType(viewType);
  // The match display is built again when the menus close, and its cameras
  // start over from camera 0 with the stored view: store the choice too, so
  // that the view chosen here is the one the match comes back to.
  CameraView = static_cast<int16_t>(viewType);
}

// Rebuilds each cycler's text from the live settings.
void OptionsMenu_Refresh() {
  OptionsMenuWords& w = OptionsMenuShown;
  w.value[OPTIONS_CAMERA] = kCameraViewText[InGame_GetCameraViewType()];
  w.value[OPTIONS_MODEL_DETAIL] =
      kModelDetailText[ModelDetail >= 0 && ModelDetail <= MODEL_DETAIL_MAX ? ModelDetail : MODEL_DETAIL_DEFAULT];
  w.value[OPTIONS_SCANNER] = ScannerOn != 0 ? "On" : "Off";
  w.value[OPTIONS_PLAYER_NAMES] = PlayerNamesOn != 0 ? "On" : "Off";
  for (int s = 0; s < OPTIONS_SLIDERS; ++s) {
    const int value = std::clamp<int>(*OptionsSliderVolume(s), 0, VOLUME_MAX);
    // The percent shown is ten times the stored volume, so a volume of 7 reads "70%". The text
    // stays in OptionsMenuShown, and volumeText points at it.
    std::snprintf(w.volume[s], sizeof w.volume[s], "%d%%", value * 10);
    w.volumeText[s] = w.volume[s];
  }
}

// The region id is taken back to a control index; ids outside the controls are ignored.
int16_t OptionsMenu_Callback(const GNMessage* message) {
  const int control = message->regionId - OPTIONS_FIRST_REGION;
  if (control < 0 || control >= OPTIONS_CONTROLS) return GN_RESULT_HANDLED;
  if (message->code != GN_MSG_RELEASE) return Hover(&OptionsMenuShown.hover[control], message->code);
  switch (control) {
    case OPTIONS_CAMERA:
      // Steps to the next view type and wraps to 0 after the last.
      InGame_SetCameraViewType((InGame_GetCameraViewType() + 1) % CAMERA_VIEW_TYPES);
      return GN_RESULT_REDRAW;
    case OPTIONS_MODEL_DETAIL:
      // At MODEL_DETAIL_MAX, or at any out-of-range value, the detail wraps to 0.
      ModelDetail = ModelDetail >= 0 && ModelDetail < MODEL_DETAIL_MAX ? ModelDetail + 1 : 0;
      return GN_RESULT_REDRAW;
    case OPTIONS_SCANNER:
      ScannerOn = Toggle(ScannerOn);
      return GN_RESULT_REDRAW;
    case OPTIONS_PLAYER_NAMES:
      PlayerNamesOn = Toggle(PlayerNamesOn);
      return GN_RESULT_REDRAW;
    case OPTIONS_CROWD_VOLUME:
    case OPTIONS_SFX_VOLUME:
    case OPTIONS_MUSIC_VOLUME:
      *OptionsSliderVolume(control - OPTIONS_CROWD_VOLUME) =
          static_cast<int16_t>(OptionsSliderValue(message->pointerX, message->w));
      return GN_RESULT_REDRAW;
    case OPTIONS_DONE:
      // Done goes back to the Pause menu rather than to the match.
      InGameMenuCode = INGAME_MENU_PAUSE;
      return GN_RESULT_LEAVE;
    default:
      return GN_RESULT_HANDLED;
  }
}

const GNDisplayItem* OptionsMenuMap() { return kOptionsMap; }

// As with the Pause menu, the hover words are cleared before the menu runs.
void InGameOptionsMenu() {
  for (int16_t& h : OptionsMenuShown.hover) h = MENU_HOVER_OFF;
  InGame_RunGNMenu(kOptionsMap, OptionsMenu_Refresh);
}

// ---- the shoot-out taker order screen ----

void ShootOut_CollectTakers(int side, ShootOutTakerList* list) {
  // Every row is first cleared to player -1 with zero skills and a zeroed name. Rows past the last
  // taker therefore stay empty, and so does every row when the side is not 0 or 1.
  for (ShootOutTaker& t : list->row) t = ShootOutTaker{-1, 0, {}, {0, 0, 0}};
  if (side < 0 || side > 1) return;
  int n = 0;
  // Slot 0 is never considered. Filling stops once SHOOTOUT_ROWS takers are listed.
  for (int slot = 1; slot <= 10 && n < SHOOTOUT_ROWS; ++slot) {
    // SideSlots holds object indices across both sides, so the second side's base of SIDE_OBJECTS
    // is taken off to get the player within the side.
    const int player = SideSlots[side][slot] - side * SIDE_OBJECTS;
    if (player < 0 || player >= SIDE_OBJECTS) continue;  // nobody at the position
    if (Football_IsPlayerOnPitch(static_cast<int16_t>(side), static_cast<int16_t>(player)) == 0) continue;
    const MatchObject& o = MatchObjects[side * SIDE_OBJECTS + player];
    ShootOutTaker& t = list->row[n++];
    t.player = static_cast<int16_t>(player + side * SIDE_OBJECTS);
    t.icon = InGame_PositionIcon(InGame_PlayerPositionClass(side, player));
    // The name field may fill its array with no NUL. Its length is then the whole array.
    const char* end = static_cast<const char*>(std::memchr(o.name, 0, sizeof o.name));
    const size_t length = end != nullptr ? static_cast<size_t>(end - o.name) : sizeof o.name;
    // At most sizeof t.name - 1 bytes are copied. The last byte keeps the zero from the clearing
    // above, so the copied name always ends with a NUL.
    std::memcpy(t.name, o.name, std::min(length, sizeof t.name - 1));
    t.skill[SHOOTOUT_SHOOTING] = o.attr[SKILL_SHOOTING];
    t.skill[SHOOTOUT_COMPOSURE] = o.attr[SKILL_COMPOSURE];
    t.skill[SHOOTOUT_DEADBALL] = o.attr[SKILL_DEADBALL];
  }
}

// The order starts as the list's row order, with -1 for each empty row.
void ShootOut_DefaultOrder(const ShootOutTakerList& list, int16_t order[SHOOTOUT_ROWS]) {
  for (int i = 0; i < SHOOTOUT_ROWS; ++i) order[i] = list.row[i].player;
}

namespace {

// The row of an order entry, -1 when the list has none.
int RowOf(const ShootOutTakerList& list, int16_t player) {
  // Searching for -1 finds the first empty row, which is how SortOrder gives empty entries their
  // own tier.
  for (int i = 0; i < SHOOTOUT_ROWS; ++i)
    if (list.row[i].player == player) return i;
  return -1;
}

}  // namespace

void ShootOut_SortOrder(const ShootOutTakerList& list, int16_t order[SHOOTOUT_ROWS]) {
  // Each entry's rank is worked out once: listed players first (by their
  // skill sum), then the empty rows, then entries the list does not know.
  struct Entry {
    int16_t player;
    int tier;
    int sum;
  };
  // Ranks are copied alongside the players so the comparison never searches the list.
  Entry entries[SHOOTOUT_ROWS];
  for (int k = 0; k < SHOOTOUT_ROWS; ++k) {
    Entry& e = entries[k];
    e.player = order[k];
    e.sum = 0;
    const int row = RowOf(list, order[k]);
    if (row < 0) {
      std::printf("Uh oh!\n");
      // An entry no row holds is ranked last.
      e.tier = 2;
    } else if (list.row[row].player < 0) {
      e.tier = 1;
    } else {
      e.tier = 0;
      for (int16_t s : list.row[row].skill) e.sum += s;
    }
  }
  // The sort is stable, so equal skill sums keep their earlier order. For example, sums of 40, 55
  // and 55 sort to the first 55, then the second 55, then 40.
  std::stable_sort(entries, entries + SHOOTOUT_ROWS, [](const Entry& a, const Entry& b) {
    if (a.tier != b.tier) return a.tier < b.tier;
    return a.sum > b.sum;
  });
  for (int k = 0; k < SHOOTOUT_ROWS; ++k) order[k] = entries[k].player;
}

// The 1-based place of the row's player in the order. It is 0 for a row out of range, an empty
// row, or a player missing from the order.
int ShootOut_PlaceOf(const ShootOutTakerList& list, const int16_t order[SHOOTOUT_ROWS], int row) {
  if (row < 0 || row >= SHOOTOUT_ROWS || list.row[row].player < 0) return 0;
  for (int k = 0; k < SHOOTOUT_ROWS; ++k)
    if (order[k] == list.row[row].player) return k + 1;
  return 0;
}

// This swaps the order places of the two rows' players, not the rows themselves. For example, if
// row 2 is first and row 5 is fourth, order[0] and order[3] trade places and row 2 now shows place
// 4. It answers false, leaving the order untouched, when either row has no place.
bool ShootOut_SwapRows(const ShootOutTakerList& list, int16_t order[SHOOTOUT_ROWS], int rowA, int rowB) {
  const int a = ShootOut_PlaceOf(list, order, rowA) - 1, b = ShootOut_PlaceOf(list, order, rowB) - 1;
  if (a < 0 || b < 0) return false;
  std::swap(order[a], order[b]);
  return true;
}

// The screen opens with the skill-sorted order, no row selected and an empty head box.
void ShootOutScreen_Open(int side) {
  ShootOutScreenState& s = ShootOutScreen;
  s.side = static_cast<int16_t>(side);
  ShootOut_CollectTakers(side, &s.list);
  ShootOut_DefaultOrder(s.list, s.order);
  ShootOut_SortOrder(s.list, s.order);
  s.selected = -1;
  s.headBox = "";
}

// Run on each pass of the menu: mirrors the list and the order into the words the map's items
// read.
void ShootOutScreen_Refresh() {
  ShootOutScreenState& s = ShootOutScreen;
  for (int r = 0; r < SHOOTOUT_ROWS; ++r) {
    const ShootOutTaker& t = s.list.row[r];
    const bool empty = t.player < 0;
    s.name[r] = t.name;
    s.icon[r] = t.icon;
    // An empty row shows no skills (a number item skips -32768).
    for (int k = 0; k < SHOOTOUT_SKILLS; ++k) s.skill[r][k] = empty ? INT16_MIN : t.skill[k];
    const int place = ShootOut_PlaceOf(s.list, s.order, r);
    // INT16_MIN hides the number of a row that has no place.
    s.place[r] = place > 0 ? static_cast<int16_t>(place) : INT16_MIN;
    // An empty row is neither hot nor drawn, so it can be neither seen nor clicked.
    s.rowFlags[r] = empty ? static_cast<int16_t>(GN_FLAG_NOT_HOT | GN_FLAG_DRAW_NOTHING) : 0;
    // Only the selected row is coloured as marked.
    s.rowColour[r] = r == s.selected ? MENU_MARK_ON : MENU_MARK_OFF;
  }
  // The head box is never left null for its text item to read.
  if (s.headBox == nullptr) s.headBox = "";
}

// The column heads answer only to entering and leaving, by showing or clearing the column's full
// name.
int16_t ShootOutScreen_Callback(const GNMessage* message) {
  ShootOutScreenState& s = ShootOutScreen;
  const int16_t id = message->regionId;
  if (id >= SHOOTOUT_HEAD_REGION && id < SHOOTOUT_HEAD_REGION + SHOOTOUT_COLUMNS) {
    if (message->code == GN_MSG_ENTER) s.headBox = kColumnName[id - SHOOTOUT_HEAD_REGION];
    else if (message->code == GN_MSG_LEAVE) s.headBox = "";
    else return GN_RESULT_HANDLED;
    return GN_RESULT_REDRAW;
  }
  if (message->code != GN_MSG_RELEASE) return GN_RESULT_HANDLED;
  if (id == SHOOTOUT_DONE_REGION) return GN_RESULT_LEAVE;
  // Ids outside the rows, and the rows with no taker, do nothing.
  if (id < 0 || id >= SHOOTOUT_ROWS || s.list.row[id].player < 0) return GN_RESULT_HANDLED;
  // The first click selects a row and a second click on that row deselects it. A click on another
  // row swaps the two rows' places and clears the selection.
  if (s.selected < 0) {
    s.selected = id;
  } else if (s.selected == id) {
    s.selected = -1;
  } else {
    ShootOut_SwapRows(s.list, s.order, s.selected, id);
    s.selected = -1;
  }
  return GN_RESULT_REDRAW;
}

const GNDisplayItem* ShootOutScreenMap() { return kShootOutMap; }

void ShootOutOrderMenu() {
  // InGameMenuSide picks the side; any value but 0 or 1 leaves the stored order as it was.
  const int side = InGameMenuSide;
  if (side < 0 || side > 1) return;
  ShootOutScreen_Open(side);
  // The sorted order is stored before the checks below, so a side that skips the screen still gets
  // it.
  std::memcpy(ShootOutOrder[side], ShootOutScreen.order, sizeof ShootOutOrder[side]);
  // The computer's sides, and every side of a soak run, keep the sorted order.
  if (SoakRunActive != 0) return;
  // A side whose setup record marks it as not human keeps the sorted order.
  if (GetMatchSetupRecord()[MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_HUMAN] == 0) return;
  DPRINT(DEBUG_GENERAL, 10, "ShootOutOrderMenu(): side %d chooses its takers\n", side);
  InGame_RunGNMenu(kShootOutMap, ShootOutScreen_Refresh);
  // The order as edited on the screen replaces the sorted one.
  std::memcpy(ShootOutOrder[side], ShootOutScreen.order, sizeof ShootOutOrder[side]);
}

// Clears all three menus' words. The shoot-out selection goes back to -1 and the head box to an
// empty string rather than zero, matching ShootOutScreen_Open.
void PauseMenus_Reset() {
  PauseMenuShown = {};
  OptionsMenuShown = {};
  ShootOutScreen = {};
  ShootOutScreen.selected = -1;
  ShootOutScreen.headBox = "";
}
// Registered to run with the presentation reset.
REGISTER_RESET(RESET_PRESENTATION, PauseMenus_Reset);
