// The Individual Training screen (see individual_training.h).
#include "menus/screens/training/individual_training.h"

#include <algorithm>
#include <cstdio>

#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/screens/club/player_stats.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "world/money_format.h"
#include "world/text_numbers.h"
#include "world/funcs.h"
#include "world/players.h"

namespace {

constexpr int16_t kIndividualTitle = 1307;  // "Individual Training"
constexpr int16_t kIndividualTrainingOption = 23;
// PlayerStats_GetStat takes these ids less 34, so the range 41-58 maps to statistic types 7-24.
constexpr int16_t kIndividualFirstSkill = 41;  // "Keeping"; 41-58 the eighteen skills
constexpr int16_t kFirstPositionText = 300; // "Keeper", "Defender", "Midfielder", "Forward"
constexpr int16_t kFirstSideText = 36;      // "L", "R", "L/R" for sides 1-3
constexpr int16_t kPitchIcon = 1389;
constexpr int16_t kFirstSpotIcon = 1390;
constexpr int16_t kIndividualNoIcon = 2;    // the blank icon
// The id of the drag-watching menu timer; StartDragWatch and LeaveScreen kill it by this id.
constexpr int16_t kDragTimer = 7801;
// Totals 100; used for a group whose stored record does not add up to 100, and by the reset.
constexpr uint8_t kDefaultShares[INDIV_AREAS] = {40, 30, 30};

// The areas of each position group.
constexpr int16_t kAreaNames[INDIV_GROUPS][INDIV_AREAS] = {
    {1826, 1823, 1635},  // "Handling", "Aerial", "Reactions"
    {1636, 84, 935},     // "Timing", "Marking", "Interceptions"
    {958, 1683, 1637},   // "Workrate", "Distribution", "Awareness"
    {1638, 1639, 1675},  // "Finishing", "Movement", "Creativity"
};

// Layout (menu units).
constexpr int kMapX = 40, kMapY = 110;
// The clickable span runs from x 196 to 508, while the bar itself starts at 200, so 100 % at 3
// pixels each ends at 500 (kValueRight).
constexpr int kSliderX = 196, kSliderW = 312, kIndividualSliderH = 30;
constexpr int kSliderY[INDIV_AREAS] = {308, 344, 380};
constexpr int kIndividualBarX = 200, kBarPixels = 3;  // pixels per percent
constexpr int kIndividualBarY[INDIV_AREAS] = {310, 346, 382};
// SliderAt includes both ends, so each band has 27 rows: 310-336, 346-372 and 382-408.
constexpr int kBandHeight = 26;             // y bands 310-336, 346-372, 382-408
constexpr int kValueLeft = 200, kValueRight = 500;
// RGB565 values, set as the fill colour directly.
constexpr uint16_t kBarColours[INDIV_AREAS] = {0xC986, 0x3646, 0x3199};

// Where each spot is drawn: (40 + x, 110 + 2 y).
constexpr int kSpotOffsets[INDIV_SPOTS][2] = {
    {70, 48},  {54, 42},  {39, 36},  {24, 31},  {9, 26},   {95, 42},  {80, 36},  {65, 31},  {49, 26},  {34, 21},
    {120, 36}, {105, 31}, {89, 26},  {73, 21},  {59, 16},  {144, 30}, {128, 25}, {112, 20}, {97, 15},  {83, 11},
    {167, 25}, {151, 20}, {135, 15}, {120, 10}, {105, 6},  {188, 20}, {172, 15}, {156, 10}, {141, 6},  {127, 2},
};

// The spots of a position code: always, and added by a left or right side.
struct SpotRule {
  // The count of spots marked for every side, then the spots added for side 1 (left) and side 2
  // (right); side 3 adds both lists.
  int count;
  int spots[12];
  int leftCount;
  int left[3];
  int rightCount;
  int right[3];
};
constexpr SpotRule kKeeperRule = {1, {2}, 0, {}, 0, {}};
constexpr SpotRule kFullBackRule = {5, {1, 3, 6, 7, 8}, 2, {4, 9}, 2, {0, 5}};
constexpr SpotRule kCentreBackRule = {5, {1, 3, 6, 7, 8}, 3, {4, 9, 14}, 3, {0, 5, 10}};
constexpr SpotRule kMidfieldRule = {6, {11, 12, 13, 16, 17, 18}, 2, {14, 19}, 2, {10, 15}};
constexpr SpotRule kWideMidfieldRule = {6, {11, 12, 13, 16, 17, 18}, 3, {9, 14, 19}, 3, {5, 10, 15}};
constexpr SpotRule kAttackingMidfieldRule = {9, {11, 12, 13, 16, 17, 18, 21, 22, 23}, 3, {14, 19, 24}, 3,
                                             {10, 15, 20}};
constexpr SpotRule kDeepForwardRule = {12, {6, 7, 8, 11, 12, 13, 21, 22, 23, 26, 27, 28}, 2, {24, 29}, 2, {20, 25}};
constexpr SpotRule kForwardRule = {6, {21, 22, 23, 26, 27, 28}, 2, {24, 29}, 2, {20, 25}};
// Indexed by the position code 0-12; several codes share one rule.
constexpr const SpotRule* kSpotRules[13] = {
    &kKeeperRule,           &kFullBackRule,     &kFullBackRule,     &kCentreBackRule, &kFullBackRule,
    &kMidfieldRule,         &kWideMidfieldRule, &kMidfieldRule,     &kAttackingMidfieldRule,
    &kAttackingMidfieldRule, &kDeepForwardRule, &kForwardRule,      &kForwardRule,
};

// The view is what the menu items read through MenuVar pointers; records holds one stored share
// set per position group, shared by every player of that group; dragging and lastButtons belong to
// the drag timer.
struct IndividualTrainingState {
  IndividualTrainingView view{};
  uint8_t records[INDIV_GROUPS][INDIV_AREAS];
  bool dragging = false;
  int32_t lastButtons = 0;
};
IndividualTrainingState gIndiv;

IndividualTrainingView& IndividualV() { return gIndiv.view; }

void Mark(uint8_t marks[INDIV_SPOTS], int spot) {
  if (spot < 0 || spot >= INDIV_SPOTS) return;
  // Spots are stored transposed: spot s goes to 6 × (s % 5) + s / 5, so spot 7 lands at 13 and
  // spot 29 at 29; Marked reads with the same mapping and takes only spots 0 to INDIV_SPOTS - 1.
  marks[6 * (spot % 5) + spot / 5] = 1;
}

bool Marked(const uint8_t marks[INDIV_SPOTS], int spot) { return marks[6 * (spot % 5) + spot / 5] != 0; }

void ClearView() {
  IndividualTrainingView& v = IndividualV();
  // Value-initialising nulls the string pointers, so linePtr and sharePtr are aimed back at their
  // own buffers below; the menu items read through them.
  v = IndividualTrainingView{};
  v.player = -1;
  v.type = -1;
  v.line[0] = 0;
  v.linePtr = v.line;
  v.age = v.fitness = v.morale = BLANK_S16;
  for (int a = 0; a < INDIV_AREAS; ++a) {
    v.areaName[a] = -1;
    v.share[a] = BLANK_S16;
    v.shareText[a][0] = 0;
    v.sharePtr[a] = v.shareText[a];
  }
  v.strengths = 0;
  for (int i = 0; i < INDIV_STRENGTHS; ++i) {
    v.strengthSkill[i] = -1;
    v.strengthValue[i] = BLANK_S16;
    v.strengthGrade[i] = -1;
  }
  for (int s = 0; s < INDIV_SPOTS; ++s) v.spotIcon[s] = kIndividualNoIcon;
}

void BuildLine(int16_t p) {
  const int16_t side = GNW_GetSide(p);
  // A side outside 1-3 or a type outside 0-3 gives an empty word, leaving a double space in the
  // line.
  const char* sideText = side >= 1 && side <= 3 ? GetTextNoAddr(kFirstSideText + side - 1) : "";
  const int16_t type = GNW_GetPositionType(p);
  const char* typeText = type >= 0 && type <= 3 ? GetTextNoAddr(kFirstPositionText + type) : "";
  // snprintf cuts the line to its buffer.
  std::snprintf(IndividualV().line, sizeof IndividualV().line, "%s %s %s", GNW_GetPlayerName(p), sideText, typeText);
}

// Up to five of the eighteen skills above 80, highest first (equal values
// in skill order).
void BuildStrengths(int16_t p) {
  struct Strength {
    int16_t skill, value;
  } found[INDIV_SKILLS];
  int n = 0;
  for (int16_t k = 0; k < INDIV_SKILLS; ++k) {
    const int16_t skill = static_cast<int16_t>(kIndividualFirstSkill + k);
    // The statistic types of the Player Stats columns are the skill ids
    // less 34 (41 "Keeping" is type 7, 58 "Leadership" type 24).
    const int16_t value = PlayerStats_GetStat(static_cast<int16_t>(skill - 34), p);
    if (value > INDIV_STRENGTH_ABOVE) found[n++] = {skill, value};
  }
  // Sorting highest first while keeping ties in order: 85 on skill 41, 92 on skill 45 and 85 on
  // skill 50 list as 45, 41, 50.
  std::stable_sort(found, found + n, [](const Strength& a, const Strength& b) { return a.value > b.value; });
  // Only the first five are kept; rows past the count keep ClearView's blanks.
  IndividualV().strengths = static_cast<int16_t>(std::min(n, INDIV_STRENGTHS));
  for (int i = 0; i < IndividualV().strengths; ++i) {
    IndividualV().strengthSkill[i] = found[i].skill;
    IndividualV().strengthValue[i] = found[i].value;
    IndividualV().strengthGrade[i] = IndividualTraining_Grade(found[i].value);
  }
}

void BuildMap(int16_t p) {
  // Takes the position-or-manager code, so the spots come from that code even where
  // GNW_GetPositionType has no group.
  IndividualTraining_SpotsFor(GNW_GetPlayerPositionOrManager(p), GNW_GetSide(p), IndividualV().marks);
  for (int s = 0; s < INDIV_SPOTS; ++s)
    IndividualV().spotIcon[s] =
        Marked(IndividualV().marks, s) ? static_cast<int16_t>(kFirstSpotIcon + s) : kIndividualNoIcon;
}

void ShareTexts() {
  for (int a = 0; a < INDIV_AREAS; ++a) {
    // No group means empty percent texts, matching the empty sliders.
    if (IndividualV().type < 0)
      IndividualV().shareText[a][0] = 0;
    else
      std::snprintf(IndividualV().shareText[a], sizeof IndividualV().shareText[a], "%d%%", IndividualV().share[a]);
  }
}

void LogShares(const char* when) {
  DPRINT(DEBUG_GENERAL, 10, "IndividualTraining(): player %d type %d shares %d %d %d (%s)\n", IndividualV().player,
         IndividualV().type, IndividualV().share[0], IndividualV().share[1], IndividualV().share[2], when);
}

// ---- drawing and handlers ----

void IndividualPanel(int x, int y, int w, int h) { DrawDarkShadeBox(x, y, w, h, 0); }

// One slider: its frame, and the share as a bar 3 pixels a percent.
void IndividualSliderBar(int x, int y, int w, int h) {
  // The frame is always drawn; the slider is found by matching the item's y against kSliderY.
  DrawDarkShadeBox(x, y, w, h, 0);
  int a = 0;
  while (a < INDIV_AREAS && kSliderY[a] != y) ++a;
  // An owner-draw item at any other y, or a screen with no group, gets the frame only.
  if (a == INDIV_AREAS || IndividualV().type < 0) return;
  const int share = std::clamp<int>(IndividualV().share[a], 0, 100);
  if (share == 0) return;
  // The fill colour is saved and put back so later items draw in theirs.
  const int32_t fill = GetDrawAttribute(DRAW_ATTR_FILL_COLOUR);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, kBarColours[a]);
  // Drawn at the fixed bar origin, not the item's x: a share of 40 fills 120 pixels, from 200 to
  // 320.
  DrawFilledRectangle(kIndividualBarX, kIndividualBarY[a], share * kBarPixels, kBandHeight);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, fill);
}

// A drag follows the pointer while the left button is held after a press
// on one of the sliders; a menu timer watches it every frame.
void WatchDrag(MenuTimer*, int) {
  const int32_t buttons = GetMenuButtons();
  // A press is bit 0 set now but not on the previous frame; lastButtons is updated every frame so
  // the test only sees the change.
  const bool press = (buttons & 1) && !(gIndiv.lastButtons & 1);
  gIndiv.lastButtons = buttons;
  const int x = MenuPointerX(), y = MenuPointerY();
  if (press)
    gIndiv.dragging = x >= kSliderX && x < kSliderX + kSliderW && IndividualTraining_SliderAt(y) >= 0;
  // Letting go of the button always ends the drag.
  if (!(buttons & 1)) {
    gIndiv.dragging = false;
    return;
  }
  // Asks for a redraw only when the shares actually changed.
  if (gIndiv.dragging && IndividualTraining_Drag(x, y)) SetMenuResult(MENU_RESULT_REDRAW);
}

void StartDragWatch() {
  // Killing first means reopening the screen never leaves two timers running.
  KillMenuTimer(kDragTimer);
  gIndiv.dragging = false;
  // Seeded with the buttons already held, so a button still down on entry is not taken as a new
  // press.
  gIndiv.lastButtons = GetMenuButtons();
  const MenuItem timer = {0, kDragTimer, 0, 0, -1, MenuArg(WatchDrag), {}};
  AddMenuTimer(&timer);
}

int16_t IndividualHandler(const MenuItem*) {
  // Only the first event opens the screen and starts the watch; every other event returns 0.
  if (GetMenuEvent() == MENU_EVENT_INIT) {
    IndividualTraining_Open();
    StartDragWatch();
  }
  return 0;
}

// A click on a slider (the press and the let-go in one place).
int16_t IndividualSliderClicked(MenuHotspot*) {
  // The value under the pointer is applied even without a drag; no redraw when it leaves the
  // shares as they were.
  return IndividualTraining_Drag(MenuPointerX(), MenuPointerY()) ? int16_t{MENU_RESULT_REDRAW} : int16_t{0};
}
int16_t IndividualDoneClicked(MenuHotspot*) { return IndividualTraining_Done(); }

void LeaveScreen() {
  // The timer stops before the shares are stored, so no drag can change them afterwards.
  KillMenuTimer(kDragTimer);
  gIndiv.dragging = false;
  IndividualTraining_Leave();
}

constexpr uint16_t kIndividualLeftMiddle = ALIGN_LEFT | ALIGN_VMIDDLE;
constexpr uint16_t kIndividualRightMiddle = ALIGN_RIGHT | ALIGN_VMIDDLE;

// One icon item per spot, placed at map x + offset and map y + twice the offset; the blank icon 2
// hides an unmarked spot.
#define SPOT(s)                                                                                         \
  {MI_ICON_VAR, kMapX + kSpotOffsets[s][0], kMapY + 2 * kSpotOffsets[s][1], ALIGN_LEFT | ALIGN_TOP, 0, \
   MenuVar(&gIndiv.view.spotIcon[s]), {}}
// The five strengths, a line of font 1 (16 units) each, fill the panel.
constexpr int kStrengthTop = 198, kStrengthStep = 16;
// Each strength line shows the skill name on the left at x 300 and its grade right-aligned at 520.
#define STRENGTH(i)                                                                                     \
  {MI_TEXTNO_VAR, 300, kStrengthTop + kStrengthStep * (i), kIndividualLeftMiddle, 0,                    \
   MenuVar(&gIndiv.view.strengthSkill[i]), {}},                                                         \
  {MI_TEXTNO_VAR, 520, kStrengthTop + kStrengthStep * (i), kIndividualRightMiddle, 0,                   \
   MenuVar(&gIndiv.view.strengthGrade[i]), {}}
// Each slider is an owner-drawn bar plus a click region over the same rectangle, the area name
// right-aligned at x 180, and the percent centred at 350; 323 + 36a is the middle of the band
// (310-336 for the first).
#define SLIDER(a)                                                                                             \
  {MI_OWNER_DRAW, kSliderX, kSliderY[a], kSliderW, kIndividualSliderH, MenuArg(IndividualSliderBar), {}},     \
  {MI_CLICK_REGION, kSliderX, kSliderY[a], kSliderW, kIndividualSliderH, MenuArg(-1),                         \
   MenuArg(IndividualSliderClicked)},                                                                         \
  {MI_TEXTNO_VAR, 180, 323 + 36 * (a), kIndividualRightMiddle, 0, MenuVar(&gIndiv.view.areaName[a]), {}},     \
  {MI_STRING_VAR, 350, 323 + 36 * (a), ALIGN_CENTRED, 0, MenuVar(&gIndiv.view.sharePtr[a]), {}}

}  // namespace

// LeaveScreen in MI_END runs on the way out and stores the shares for the group.
const MenuItem IndividualTrainingMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(IndividualHandler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO, 320, 36, ALIGN_CENTRED, 0, MenuArg(kIndividualTitle), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_STRING_VAR, 320, 76, ALIGN_CENTRED, 0, MenuVar(&gIndiv.view.linePtr), {}},
    // Age, fitness and morale.
    {MI_TEXTNO, 300, 120, kIndividualLeftMiddle, 0, MenuArg(61), {}},
    {MI_TEXTNO, 300, 140, kIndividualLeftMiddle, 0, MenuArg(245), {}},
    {MI_TEXTNO, 300, 160, kIndividualLeftMiddle, 0, MenuArg(244), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_PLAIN), {}},
    {MI_NUMBER_S16, 440, 120, kIndividualLeftMiddle, 0, MenuVar(&gIndiv.view.age), {}},
    {MI_NUMBER_S16, 440, 140, kIndividualLeftMiddle, 0, MenuVar(&gIndiv.view.fitness), {}},
    {MI_NUMBER_S16, 440, 160, kIndividualLeftMiddle, 0, MenuVar(&gIndiv.view.morale), {}},
    // The strengths.
    {MI_OWNER_DRAW, 290, 190, 240, 80, MenuArg(IndividualPanel), {}},
    STRENGTH(0), STRENGTH(1), STRENGTH(2), STRENGTH(3), STRENGTH(4),
    // Where he can play.
    {MI_ICON, kMapX, kMapY, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(kPitchIcon), {}},
    SPOT(0), SPOT(1), SPOT(2), SPOT(3), SPOT(4), SPOT(5), SPOT(6), SPOT(7), SPOT(8), SPOT(9),
    SPOT(10), SPOT(11), SPOT(12), SPOT(13), SPOT(14), SPOT(15), SPOT(16), SPOT(17), SPOT(18), SPOT(19),
    SPOT(20), SPOT(21), SPOT(22), SPOT(23), SPOT(24), SPOT(25), SPOT(26), SPOT(27), SPOT(28), SPOT(29),
    // The three sliders.
    {MI_OWNER_DRAW, 50, 280, 560, 150, MenuArg(IndividualPanel), {}},
    SLIDER(0), SLIDER(1), SLIDER(2),
    {MI_CLICK_REGION, 570, 440, 40, 40, MenuArg(-1), MenuArg(IndividualDoneClicked)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, MenuArg(LeaveScreen), MenuArg(DefaultBackHandler)},
};
#undef SPOT
#undef STRENGTH
#undef SLIDER

// ---- values ----

int16_t IndividualTraining_Grade(int16_t value) {
  // Example: 96 and up is excellent, 91-95 great, and 85 (above INDIV_STRENGTH_ABOVE) good;
  // anything else gets -1.
  if (value >= 96) return INDIV_GRADE_EXCELLENT;
  if (value >= 91) return INDIV_GRADE_GREAT;
  if (value > INDIV_STRENGTH_ABOVE) return INDIV_GRADE_GOOD;
  return -1;
}

int16_t IndividualTraining_SliderValue(int x) {
  if (x < kValueLeft) return 0;
  if (x > kValueRight) return 100;
  // The first i with 200 + 3 i <= x <= 203 + 3 i.
  return static_cast<int16_t>(std::clamp((x - kValueLeft - 1) / kBarPixels, 0, 99));
}

int16_t IndividualTraining_SliderAt(int y) {
  for (int16_t a = 0; a < INDIV_AREAS; ++a)
    if (y >= kIndividualBarY[a] && y <= kIndividualBarY[a] + kBandHeight) return a;
  return -1;
}

void IndividualTraining_SpotsFor(int16_t position, int16_t side, uint8_t marks[INDIV_SPOTS]) {
  // Cleared first, so a position outside 0-12 leaves no spot marked.
  std::fill(marks, marks + INDIV_SPOTS, uint8_t{0});
  if (position < 0 || position > 12) return;
  const SpotRule& rule = *kSpotRules[position];
  for (int i = 0; i < rule.count; ++i) Mark(marks, rule.spots[i]);
  // Side 1 adds the left spots, 2 the right, 3 both, any other side neither: a centre back (code
  // 3) on side 3 gets 5 + 3 + 3 = 11 spots.
  if (side == 1 || side == 3)
    for (int i = 0; i < rule.leftCount; ++i) Mark(marks, rule.left[i]);
  if (side == 2 || side == 3)
    for (int i = 0; i < rule.rightCount; ++i) Mark(marks, rule.right[i]);
}

void IndividualTraining_SpotPosition(int spot, int* x, int* y) {
  // A spot out of range gives 0, 0.
  if (spot < 0 || spot >= INDIV_SPOTS) {
    *x = *y = 0;
    return;
  }
  *x = kMapX + kSpotOffsets[spot][0];
  *y = kMapY + 2 * kSpotOffsets[spot][1];
}

// ---- the screen's steps ----

void IndividualTraining_Open() {
  // Header bits 3: both the crest and the dates.
  SetScreenHeader(3);
  ClearView();
  const int16_t p = MenuPlayer;
  // Not a world player: the view stays cleared with type -1, so the sliders ignore input and Leave
  // stores nothing.
  if (!IsWorldPlayer(p)) {
    LogShares("opened");
    return;
  }
  IndividualTrainingView& v = IndividualV();
  v.player = p;
  BuildLine(p);
  v.age = GNW_GetPlayerAge(p);
  v.fitness = GNW_GetPlayerFitnessPercent(p);
  v.morale = GNW_GetPlayerMoralePercent(p);
  BuildStrengths(p);
  BuildMap(p);
  // A player outside the four position groups (a manager) has no training
  // group: no areas, no shares, and nothing is stored for him.
  const int16_t type = GNW_GetPositionType(p);
  if (type >= 0 && type < INDIV_GROUPS) {
    v.type = type;
    const uint8_t* record = gIndiv.records[type];
    // The uint8 values are promoted to int, so this sum cannot wrap; a record that does not add up
    // to exactly 100 falls back to 40/30/30.
    const bool whole = record[0] + record[1] + record[2] == 100;
    for (int a = 0; a < INDIV_AREAS; ++a) {
      v.areaName[a] = kAreaNames[type][a];
      v.share[a] = whole ? record[a] : kDefaultShares[a];
    }
  }
  ShareTexts();
  LogShares("opened");
}

bool IndividualTraining_Drag(int x, int y) {
  IndividualTrainingView& v = IndividualV();
  if (v.type < 0) return false;
  const int16_t chosen = IndividualTraining_SliderAt(y);
  if (chosen < 0) return false;
  const int16_t value = IndividualTraining_SliderValue(x);
  // An unchanged value is not a change: no redraw is asked for.
  if (value == v.share[chosen]) return false;
  // The change goes to the other two, half each, with the odd unit going to the second, so the
  // total stays 100: from 40 30 30, setting slider 0 to 55 gives diff -15, then 23 and 22.
  const int diff = v.share[chosen] - value;
  v.share[chosen] = value;
  // The other two, in slider order.
  int16_t& first = v.share[chosen == 0 ? 1 : 0];
  int16_t& second = v.share[chosen == 2 ? 1 : 2];
  first = static_cast<int16_t>(first + diff / 2);
  second = static_cast<int16_t>(second + (diff - diff / 2));
  // Each keeps to 0-100 by passing its excess or deficit to the other,
  // the first before the second.
  if (first > 100) {
    second = static_cast<int16_t>(second + first - 100);
    first = 100;
  } else if (first < 0) {
    second = static_cast<int16_t>(second + first);
    first = 0;
  }
  if (second > 100) {
    first = static_cast<int16_t>(first + second - 100);
    second = 100;
  } else if (second < 0) {
    first = static_cast<int16_t>(first + second);
    second = 0;
  }
  ShareTexts();
  DPRINT(DEBUG_GENERAL, 10, "IndividualTraining(): slider %d -> %d, shares %d %d %d\n", chosen, value, v.share[0],
         v.share[1], v.share[2]);
  return true;
}

void IndividualTraining_Leave() {
  const IndividualTrainingView& v = IndividualV();
  // Stores only after a player with a group was shown; every player of that group then opens with
  // these shares.
  if (v.player < 0 || v.type < 0 || v.type >= INDIV_GROUPS) return;
  uint8_t* record = gIndiv.records[v.type];
  // Clamped to 0-100 so each value fits a uint8.
  for (int a = 0; a < INDIV_AREAS; ++a) record[a] = static_cast<uint8_t>(std::clamp<int>(v.share[a], 0, 100));
  LogShares("left");
}

int16_t IndividualTraining_Done() {
  // Leaving goes to option 23.
  MenuOption = kIndividualTrainingOption;
  return MENU_RESULT_LEAVE;
}

const IndividualTrainingView& IndividualTraining_View() { return gIndiv.view; }

uint8_t* IndividualTraining_Record(int16_t type) {
  // nullptr for a type outside the groups.
  return type >= 0 && type < INDIV_GROUPS ? gIndiv.records[type] : nullptr;
}

void IndividualTraining_Reset() {
  gIndiv.dragging = false;
  gIndiv.lastButtons = 0;
  // Every group's record goes back to 40/30/30, and the view is cleared.
  for (auto& record : gIndiv.records) std::copy(kDefaultShares, kDefaultShares + INDIV_AREAS, record);
  ClearView();
}
REGISTER_RESET(RESET_MENUS, IndividualTraining_Reset);
