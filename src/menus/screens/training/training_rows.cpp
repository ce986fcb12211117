// The player training rows and the training sliders (see training_rows.h).
#include "menus/screens/training/training_rows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "world/squadlist.h"
#include "clubsim/training.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/screens/club/player_page.h"
#include "menus/screens/transfers/short_list.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "world/money_format.h"
#include "menus/system/tactic_store.h"
#include "world/text_numbers.h"
#include "world/funcs.h"
#include "world/funcs_finance.h"
#include "world/records.h"

// Two training screens that share one global state. The first edits one player's training
// percentages and rest level, and the second edits the team's grouped training sliders and a
// balance slider that snaps to the seven positions listed here. Each screen's header handler calls
// its Open function on init and its Refresh function on every pass, and a per-frame timer reads
// the left button, picks a drag target when the button goes down and feeds the pointer's x to a
// drag function while it is held. Drags move single units between the unlocked sliders of a group,
// so the group's total stays the same. Page 1 keeps its values in its view until
// TrainingRows_StoreEdited copies them into a player row, and TrainingPages_Reset clears all of
// it.
const int16_t TrainingBalancePositions[TRAINING_BALANCE_POSITIONS] = {0, 17, 34, 50, 67, 84, 100};

namespace {

// Options the tabs lead to.
constexpr int16_t kTrainingRowsOptionOffice = 3;
// Values written to MenuOption by the tab handlers, and by the corner click region for the office
// option.
constexpr int16_t kTrainingRowsOptionPlayerPage = 4;
constexpr int16_t kOptionStaff = 13;
constexpr int16_t kTrainingRowsOptionTeamTraining = 22;
constexpr int16_t kTrainingRowsOptionSchedule = 23;
constexpr int16_t kOptionDevChart = 28;
constexpr int16_t kOptionRows = 70;
constexpr int16_t kOptionSliders = 71;

// Texts.
constexpr int16_t kTitleRows = 600;      // "Individual Training"
constexpr int16_t kTitleSliders = 445;   // "Training"
constexpr int16_t kTextRest = 855;       // "Rest"
constexpr int16_t kTrainingRowsTextReset = 401;  // "Reset"
constexpr int16_t kTrainingRowsTextContract = 239;  // "Contract"
constexpr int16_t kTextStaff = 79;       // "Staff Appointments"
constexpr int16_t kTextTeamTraining = 461;
constexpr int16_t kTextSchedule = 653;
constexpr int16_t kFirstCoachLabel = 411;
// Text numbers of the percentage bars' labels. kPercentRow steps through them with a stride of
// sizeof(int16_t), so repetition k reads entry k.
constexpr int16_t kPercentLabels[TRAINING_PERCENTS] = {41, 608, 609, 567, 245};
constexpr int16_t kRestLabels[5] = {848, 850, 851, 852, 853};
constexpr int16_t kFirstMainLabel = 601;    // "Teamwork", "Skills", "Dead Ball", "Fitness"
constexpr int16_t kFirstGroupLabel = 605;   // "Tactics" ... "Penalties", three to a group
constexpr int16_t kCaptionTexts[3] = {621, 622, 623};
constexpr int16_t kTextTeamwork = 601, kTrainingRowsTextCorners = 611, kTrainingRowsTextFreeKicks = 612,
                  kTrainingRowsTextPenalties = 613;

// Icons.
constexpr int16_t kIconLocked = 4, kIconFree = 3;
constexpr int16_t kIconBlank = 2;
constexpr int16_t kFirstPositionIcon = 89;
constexpr int16_t kIconStepper = 1205;

// Colours.
constexpr uint16_t kPercentColour[TRAINING_PERCENTS] = {0x07E0, 0x001F, 0xFFE0, 0xF800, 0x07E0};
constexpr uint16_t kOutlineColour = 0xCE59;
constexpr uint16_t kRestColour = 0xCE46;
// Colour of each main slider. A group slider uses the colour of the main slider with the same
// index as its group.
constexpr uint16_t kMainColour[TRAINING_MAIN_SLIDERS] = {0xC986, 0x3199, 0xCE46, 0x3646};
constexpr uint16_t kBalanceColour = 0xE0D4;
constexpr uint16_t kButtonFill = 210;  // as the text buttons
constexpr int16_t kTextLocked = 4, kTextFree = 3;
// The names of the player list, on the rows' dark shade: the player being
// edited pale yellow, one with training values of his own cyan (the deep
// blue of the text colours does not read on the shade), the rest white.
constexpr int16_t kNameEdited = 1, kNameWithRow = 7, kNamePlain = 0;
constexpr uint16_t kLabelWell = 0xDEFB;  // pale grey, as the Player Stats name cells

// Page 1 layout (menu units).
constexpr int kTrainingRowsRowsTop = 72, kTrainingRowsRowStep = 20, kTrainingRowsRowHeight = 20;
constexpr int kRowBoxX = 26, kRowBoxW = 260;
constexpr int kInfoX = 244, kInfoW = 38, kInfoH = 18;  // the player-page button of a row
constexpr int kTrainingRowsBarX = 400, kTrainingRowsBarW = 200, kBarH = 20;
constexpr int kBarTop = 260, kTrainingRowsBarStep = 24;
// The rest bar lies at x 400 and is 200 wide. TrainingRest_FromPointer has these two numbers
// written into its formula.
constexpr int kRestY = 380, kRestLabelsY = 408;
constexpr int kCoachX = 400, kCoachY = 72, kCoachW = 216;
constexpr int kCoachRowsTop = 96, kCoachRowStep = 28;

// Page 2 layout.
constexpr int kMainW = 200, kGroupW = 66, kTrainingRowsSliderH = 16;
constexpr int kBalanceX = 295, kBalanceW = 200, kBalanceH = 20;
constexpr int kBalanceY[2] = {362, 402};
constexpr int kCaptionX = 505;

// The tabs along the bottom.
constexpr int kTrainingRowsTabY = 440, kTrainingRowsTabW = 103, kTrainingRowsTabH = 30, kTabStep = 107, kTabX = 32;

// Timer keys of the two pages' frame watch.
constexpr int16_t kRowsTimer = 0x70, kSlidersTimer = 0x71;

constexpr uint16_t kTrainingRowsLeftMiddle = ALIGN_LEFT | ALIGN_VMIDDLE;
constexpr uint16_t kTrainingRowsRightMiddle = ALIGN_RIGHT | ALIGN_VMIDDLE;

// The single state of both pages. The menu tables hold the addresses of its view fields, so it
// lives at one fixed place, and TrainingPages_Reset overwrites it whole.
struct TrainState {
  TeamTrainingRow rows[TEAM_TRAINING_ROWS];
  TrainingRowsView rowsView;
  TrainingSlidersView slidersView;
  // The frame watch: the buttons of the last frame and what a held press
  // drags (page 1: bars 0-4, 5 the rest; page 2: sliders 0-12, 13 and 14 the
  // balance's bars; -1 nothing).
  int32_t lastButtons;
  // Checked together with the current popup state, so that the press which closes a drop-down
  // starts no drag.
  bool popupOpen;  // a drop-down was open at the last frame
  int16_t dragging;
};
TrainState gTrain;

// Shorthands for the two views inside gTrain.
TrainingRowsView& RV() { return gTrain.rowsView; }
TrainingSlidersView& SV() { return gTrain.slidersView; }

// Returns -1 when the human club is not a world club. Callers treat a negative club as "no club"
// and then skip squad, coach and club lookups.
int16_t TrainingRowsHumanClub() {
  const int16_t club = GNW_GetHumanClub(MenuManager);
  return IsWorldClub(club) ? club : int16_t{-1};
}

int16_t TrainingRowsClubName(int16_t club) {
  return IsWorldClub(club) ? GNW_GetClubTextNo(GNW_GetClubDbId(club)) : int16_t{-1};
}

// A player of -1 marks a free row. TeamTrainingRow_Find and TrainingRows_StoreEdited rely on this
// when they look for a player's row or an empty one.
void TrainingRowsEmptyRow(TeamTrainingRow& r) { r = TeamTrainingRow{-1, {0, 0, 0, 0, 0}, 0}; }

// A player without a row does fitness work only.
void DefaultValues(int16_t* values, int16_t* rest) {
  std::fill(values, values + TRAINING_PERCENTS, int16_t{0});
  // The last percentage gets the full 100 and all the others 0, so the values still add up to 100.
  values[TRAINING_PERCENTS - 1] = 100;
  *rest = 0;
}

// Moves a shown value one unit toward its target on each call. TrainingRows_Step calls it once per
// frame, so a bar going from 20 to 50 takes 30 frames.
int16_t StepToward(int16_t shown, int16_t value) {
  if (shown < value) return static_cast<int16_t>(shown + 1);
  if (shown > value) return static_cast<int16_t>(shown - 1);
  return shown;
}

// The next slider of the rotation: advanced first, wrapping after the last.
int NextInRotation(int16_t* cursor, int count) {
  // The cursor moves on before it is used, so calls that follow each other try different sliders.
  // A cursor that is negative or out of range starts again at 0, and with count 4 a cursor of 3
  // wraps to 0.
  int c = *cursor + 1;
  if (c < 0 || c >= count) c = 0;
  *cursor = static_cast<int16_t>(c);
  return c;
}

// ---- page 2's groups ----

struct SliderGroupSpan {
  int first, count;
};

// The group a slider belongs to: the four main sliders, a group of three, or
// the balance alone.
SliderGroupSpan TrainingRowsGroupOf(int slider) {
  // With four main sliders and groups of three, slider 8 gives g = (8-4)/3 = 1 and the span {7,
  // 3}. Any slider from TRAINING_BALANCE_SLIDER upward is treated as the balance, alone.
  if (slider < TRAINING_MAIN_SLIDERS) return {0, TRAINING_MAIN_SLIDERS};
  if (slider < TRAINING_BALANCE_SLIDER) {
    const int g = (slider - TRAINING_MAIN_SLIDERS) / TRAINING_GROUP_SLIDERS;
    return {TRAINING_MAIN_SLIDERS + g * TRAINING_GROUP_SLIDERS, TRAINING_GROUP_SLIDERS};
  }
  return {TRAINING_BALANCE_SLIDER, 1};
}

// Main sliders are 200 units wide and group sliders 66. The same width is used for drawing, for
// hit tests and for turning the pointer into a value.
int SliderWidth(int slider) { return slider < TRAINING_MAIN_SLIDERS ? kMainW : kGroupW; }

// Bit 0 of the slider's flags is its lock, and TrainingSliders_ToggleLock flips this same bit.
bool Locked(int slider) { return (TrainingSliders.sliders[slider].flags & 1) != 0; }

// ---- the frame watch ----

bool Inside(int x, int y, int rx, int ry, int rw, int rh) { return x >= rx && x < rx + rw && y >= ry && y < ry + rh; }

// What a press at x, y takes hold of on page 1.
int16_t RowsDragTarget(int x, int y) {
  // Returns the bar's index for a percentage bar and TRAINING_PERCENTS for the rest bar. RowsFrame
  // reads that last value as "drag the rest".
  for (int16_t k = 0; k < TRAINING_PERCENTS; ++k)
    if (Inside(x, y, kTrainingRowsBarX, kBarTop + kTrainingRowsBarStep * k, kTrainingRowsBarW, kBarH)) return k;
  if (Inside(x, y, kTrainingRowsBarX, kRestY, kTrainingRowsBarW, kBarH)) return TRAINING_PERCENTS;
  return -1;
}

int16_t SlidersDragTarget(int x, int y) {
  // The hit box reaches 2 units above and below the 16-unit slider, which makes thin bars easier
  // to grab. The two balance bars come back as TRAINING_BALANCE_SLIDER plus the bar's index.
  const TrainingSlider* s = TrainingSliders.sliders;
  for (int16_t k = 0; k < TRAINING_BALANCE_SLIDER; ++k)
    if (Inside(x, y, s[k].x, s[k].y - 2, SliderWidth(k), kTrainingRowsSliderH + 4)) return k;
  for (int16_t bar = 0; bar < 2; ++bar)
    if (Inside(x, y, kBalanceX, kBalanceY[bar], kBalanceW, kBalanceH))
      return static_cast<int16_t>(TRAINING_BALANCE_SLIDER + bar);
  return -1;
}

// Whether the left button went down this frame (and it is noted), and
// whether it is held. A press that served an open drop-down of the menu bar
// (closed by now, maybe) takes hold of no bar.
void ReadButtons(bool* press, bool* held) {
  // A press counts only on the frame bit 0 changes from 0 to 1 and only when no popup is open now
  // or was open last frame. The buttons are saved every frame for the next frame's edge test.
  const int32_t buttons = GetMenuButtons();
  const bool popup = IsPopupOpen();
  *press = (buttons & 1) && !(gTrain.lastButtons & 1) && !popup && !gTrain.popupOpen;
  *held = (buttons & 1) != 0;
  gTrain.lastButtons = buttons;
  gTrain.popupOpen = popup;
}

void RowsFrame(MenuTimer*, int) {
  bool press = false, held = false;
  ReadButtons(&press, &held);
  const int x = MenuPointerX(), y = MenuPointerY();
  // The target is chosen only on the press frame. After that the same bar follows the pointer's x
  // even when the pointer leaves the bar, until the button is let go.
  if (press) gTrain.dragging = RowsDragTarget(x, y);
  if (!held) gTrain.dragging = -1;
  bool changed = false;
  if (gTrain.dragging >= 0 && gTrain.dragging < TRAINING_PERCENTS)
    changed = TrainingRows_Drag(gTrain.dragging, x);
  else if (gTrain.dragging == TRAINING_PERCENTS)
    changed = TrainingRows_SetRest(x);
  // Runs every frame, not only while dragging, so the shown bars also catch up after row clicks,
  // resets and player changes.
  if (TrainingRows_Step()) changed = true;
  // A redraw is requested only when a value or a shown bar moved.
  if (changed) SetMenuResult(MENU_RESULT_REDRAW_DYNAMIC);
}

void SlidersFrame(MenuTimer*, int) {
  bool press = false, held = false;
  ReadButtons(&press, &held);
  const int x = MenuPointerX(), y = MenuPointerY();
  if (press) gTrain.dragging = SlidersDragTarget(x, y);
  if (!held) gTrain.dragging = -1;
  bool changed = false;
  // Targets below TRAINING_BALANCE_SLIDER are group or main sliders. Higher ones are the balance
  // bars, whose index comes back by subtracting TRAINING_BALANCE_SLIDER.
  if (gTrain.dragging >= 0 && gTrain.dragging < TRAINING_BALANCE_SLIDER)
    changed = TrainingSliders_Drag(gTrain.dragging, x);
  else if (gTrain.dragging >= TRAINING_BALANCE_SLIDER)
    changed = TrainingSliders_DragBalance(static_cast<int16_t>(gTrain.dragging - TRAINING_BALANCE_SLIDER), x);
  if (changed) SetMenuResult(MENU_RESULT_REDRAW_DYNAMIC);
}

void StartFrameWatch(int16_t key, MenuTimerCallback callback) {
  // The buttons are read here, before the watch starts, so a button already held when the page
  // opens, such as the click that opened it, does not count as a new press.
  KillMenuTimer(key);
  gTrain.lastButtons = GetMenuButtons();
  gTrain.popupOpen = IsPopupOpen();
  gTrain.dragging = -1;
  const MenuItem timer = {0, key, 0, 0, -1, MenuArg(callback), {}};
  AddMenuTimer(&timer);
}

// ---- drawing ----

void TrainingRowsOutline(int x, int y, int w, int h) {
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, kOutlineColour);
  DrawRectangleOutline(x, y, w, h);
}

void Ticks(int x, int y, int w, int h, int every) {
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, kOutlineColour);
  // Draws a tick every `every` units, leaving out both ends. A 200-wide bar with a step of 50 gets
  // ticks at 50, 100 and 150.
  for (int t = every; t < w; t += every) DrawFilledRectangle(x + t, y + h - 5, 1, 5);
}

// A bar of `length` units in the colour at 50 per cent over a dark box.
void ShadedBar(int x, int y, int w, int h, int length, uint16_t colour) {
  // The dark box is always drawn. The coloured part is cut to the bar's width, and a length of
  // zero or less draws none.
  DrawDarkShadeBox(x, y, w, h, 0);
  if (length > 0) {
    SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, colour);
    DrawShadeRectangle(x, y, std::min(length, w), h, 50);
  }
}

// The player-page button of a row that shows a player (the row from its y).
void DrawInfoButton(int x, int y, int w, int h) {
  // The subtable places row r at 72 + 20r and the button at offset 1, so for y = 113 this gives
  // (113-1-72)/20 = 2. Rows with no player draw no button.
  const int row = (y - 1 - kTrainingRowsRowsTop) / kTrainingRowsRowStep;
  if (row < 0 || row >= TRAINING_ROWS_VISIBLE || RV().lines[row].player < 0) return;
  // Saves the three draw attributes and puts them back at the end, so the items drawn after this
  // button keep their colours.
  const int32_t fill = GetDrawAttribute(DRAW_ATTR_FILL_COLOUR);
  const int32_t type = GetDrawAttribute(DRAW_ATTR_BUTTON_TYPE);
  const int32_t text = GetDrawAttribute(DRAW_ATTR_TEXT_COLOUR);
  SetDrawAttribute(DRAW_ATTR_BUTTON_TYPE, 1);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, kButtonFill);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  DoButton(x, y, w, h);
  DoTextAddr(x + w / 2, y + h / 2, ALIGN_CENTRED, "Info");
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, fill);
  SetDrawAttribute(DRAW_ATTR_BUTTON_TYPE, type);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, text);
}

void DrawRowsBars(int, int, int, int) {
  const TrainingRowsView& v = RV();
  const int32_t fill = GetDrawAttribute(DRAW_ATTR_FILL_COLOUR);
  const int32_t text = GetDrawAttribute(DRAW_ATTR_TEXT_COLOUR);
  SetFont(1);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  for (int k = 0; k < TRAINING_PERCENTS; ++k) {
    const int y = kBarTop + kTrainingRowsBarStep * k;
    // Draws the animated shown value, not the stored one. A value of 35 gives 35 × 200 / 100 = 70
    // units of bar.
    ShadedBar(kTrainingRowsBarX, y, kTrainingRowsBarW, kBarH, v.shown[k] * kTrainingRowsBarW / 100, kPercentColour[k]);
    Ticks(kTrainingRowsBarX, y, kTrainingRowsBarW, kBarH, 50);
    TrainingRowsOutline(kTrainingRowsBarX, y, kTrainingRowsBarW, kBarH);
    char number[8];
    std::snprintf(number, sizeof number, "%d%%", v.shown[k]);
    DoTextAddr(kTrainingRowsBarX + kTrainingRowsBarW + 4, y + kBarH / 2, kTrainingRowsLeftMiddle, number);
  }
  // Rest is drawn straight from its value, with no animation, and its ticks fall every 40 units.
  ShadedBar(kTrainingRowsBarX, kRestY, kTrainingRowsBarW, kBarH, v.rest * kTrainingRowsBarW / 100, kRestColour);
  Ticks(kTrainingRowsBarX, kRestY, kTrainingRowsBarW, kBarH, 40);
  TrainingRowsOutline(kTrainingRowsBarX, kRestY, kTrainingRowsBarW, kBarH);
  SetFont(0);
  // The rest labels are 40 units apart, the same spacing as the rest bar's ticks.
  for (int i = 0; i < 5; ++i) DoTextNo(420 + 40 * i, kRestLabelsY, kTrainingRowsLeftMiddle, kRestLabels[i]);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, fill);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, text);
}

void DrawSliders(int, int, int, int) {
  const TrainingSlidersView& v = SV();
  const TrainingSlider* s = TrainingSliders.sliders;
  const int32_t fill = GetDrawAttribute(DRAW_ATTR_FILL_COLOUR);
  const int32_t text = GetDrawAttribute(DRAW_ATTR_TEXT_COLOUR);
  SetFont(0);
  for (int k = 0; k < TRAINING_BALANCE_SLIDER; ++k) {
    const int w = SliderWidth(k);
    // Picks the colour index: a main slider uses its own, and group slider 8 uses (8-4)/3 = 1.
    const int main = k < TRAINING_MAIN_SLIDERS ? k : (k - TRAINING_MAIN_SLIDERS) / TRAINING_GROUP_SLIDERS;
    // The bar shows 100 minus the stored value, held to 0–100. A value of 30 fills 70% of the bar,
    // which is 140 units of a main slider.
    const int share = std::clamp(100 - s[k].value, 0, 100);
    ShadedBar(s[k].x, s[k].y, w, kTrainingRowsSliderH, share * w / 100, kMainColour[main]);
    TrainingRowsOutline(s[k].x, s[k].y, w, kTrainingRowsSliderH);
    // The label on a pale well: its blue (free) and red (locked) would not
    // read on the screen's picture.
    int labelW = 0, labelH = 0;
    GetStringSize(v.label[k], &labelW, &labelH);
    SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, kLabelWell);
    DrawFilledRectangle(s[k].x - 2, s[k].y - 10 - labelH / 2 - 1, labelW + 4, labelH + 2);
    SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, v.labelColour[k]);
    DoTextAddr(s[k].x, s[k].y - 10, kTrainingRowsLeftMiddle, v.label[k]);
  }
  int first = 0, second = 0;
  // A balance above 50 fills the first bar and one below 50 fills the second. A value of 84 gives
  // (84-50) × 4 = 136 units on the first bar and 0 on the second.
  BalanceFills(s[TRAINING_BALANCE_SLIDER].value, &first, &second);
  const int fills[2] = {first, second};
  for (int bar = 0; bar < 2; ++bar) {
    ShadedBar(kBalanceX, kBalanceY[bar], kBalanceW, kBalanceH, fills[bar], kBalanceColour);
    Ticks(kBalanceX, kBalanceY[bar], kBalanceW, kBalanceH, 40);
    TrainingRowsOutline(kBalanceX, kBalanceY[bar], kBalanceW, kBalanceH);
  }
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  // Three caption lines at y 372, 392 and 412, filled in by BalanceCaptions.
  for (int line = 0; line < 3; ++line) DoTextAddr(kCaptionX, 372 + 20 * line, kTrainingRowsLeftMiddle, v.caption[line]);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, fill);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, text);
}

// ---- the tables' handlers ----

int16_t RowsHandler(const MenuItem*) {
  // The frame watch starts after Open on init. Refresh runs on every call, init included, so the
  // list and lines always come from the current squad.
  if (GetMenuEvent() == MENU_EVENT_INIT) {
    TrainingRows_Open();
    StartFrameWatch(kRowsTimer, RowsFrame);
  }
  TrainingRows_Refresh();
  return 0;
}

int16_t SlidersHandler(const MenuItem*) {
  if (GetMenuEvent() == MENU_EVENT_INIT) {
    TrainingSliders_Open();
    StartFrameWatch(kSlidersTimer, SlidersFrame);
  }
  TrainingSliders_Refresh();
  return 0;
}

int16_t TrainingRowsRowClicked(MenuHotspot* spot) {
  // The hotspot's repetition is the index of the visible row. Without a hotspot the handler
  // returns 0 and does nothing.
  return spot ? TrainingRows_RowClick(spot->repetition) : int16_t{0};
}
int16_t InfoClicked(MenuHotspot* spot) { return spot ? TrainingRows_PlayerPage(spot->repetition) : int16_t{0}; }
int16_t RowLockClicked(MenuHotspot* spot) { return spot ? TrainingRows_ToggleLock(spot->repetition) : int16_t{0}; }
int16_t TrainingRowsResetClicked(MenuHotspot*) { return TrainingRows_Clear(); }
int16_t TrainingRowsUpClicked(MenuHotspot*) { return TrainingRows_Scroll(-1); }
int16_t TrainingRowsDownClicked(MenuHotspot*) { return TrainingRows_Scroll(1); }
// Hotspot handlers get no argument of their own, so each tab option and each slider lock gets its
// own handler, fixed when it is compiled.
template <int16_t Option>
int16_t RowsTab(MenuHotspot*) {
  return TrainingRows_Tab(Option);
}
template <int16_t Option>
int16_t SlidersTab(MenuHotspot*) {
  return TrainingSliders_Tab(Option);
}
template <int16_t Slider>
int16_t SliderLockClicked(MenuHotspot*) {
  return TrainingSliders_ToggleLock(Slider);
}

// Leaving page 1 stores the player being edited, so his values are not lost.
void RowsLeave() { TrainingRows_StoreEdited(); }
void SlidersLeave() { TrainingSliders_Leave(); }

MenuArg Table(const MenuItem* table) { return MenuArg(static_cast<const void*>(table)); }

// Subtable items move their variable's address on by this stride for each repetition, so row r
// reads lines[r] and coach row k reads coaches[k].
constexpr int16_t kLineStride = sizeof(TrainingRowsLine);
constexpr int16_t kCoachStride = sizeof(TrainingCoachPost);

// One player row: his badge, name, the click that edits him and the button
// of his page.
const MenuItem kPlayerRow[] = {
    {MI_OWNER_DRAW, kRowBoxX, 0, kRowBoxW, kTrainingRowsRowHeight, MenuArg(DarkBox), {}},
    {MI_ICON_VAR, 42, 10, ALIGN_CENTRED, kLineStride, MenuVar(&gTrain.rowsView.lines[0].icon), {}},
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, kLineStride, MenuVar(&gTrain.rowsView.lines[0].colour), {}},
    {MI_TEXTNO_VAR, 58, 10, kTrainingRowsLeftMiddle, kLineStride, MenuVar(&gTrain.rowsView.lines[0].name), {}},
    {MI_CLICK_REGION, kRowBoxX, 0, kInfoX - kRowBoxX - 2, kTrainingRowsRowHeight, MenuArg(-1),
     MenuArg(TrainingRowsRowClicked)},
    {MI_OWNER_DRAW, kInfoX, 1, kInfoW, kInfoH, MenuArg(DrawInfoButton), {}},
    {MI_CLICK_REGION, kInfoX, 1, kInfoW, kInfoH, MenuArg(-1), MenuArg(InfoClicked)},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// One percentage row's label and lock.
const MenuItem kPercentRow[] = {
    {MI_TEXTNO_VAR, 362, 10, kTrainingRowsRightMiddle, sizeof(int16_t),
     MenuArg(static_cast<const void*>(kPercentLabels)), {}},
    {MI_ICON_VAR, 378, 10, ALIGN_CENTRED, sizeof(int16_t), MenuVar(&gTrain.rowsView.lockIcon[0]), {}},
    {MI_CLICK_REGION, 368, 0, 20, 20, MenuArg(-1), MenuArg(RowLockClicked)},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// One coaching post: its name, level and contract.
const MenuItem kCoachRow[] = {
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO_VAR, kCoachX + 8, 0, kTrainingRowsLeftMiddle, kCoachStride, MenuVar(&gTrain.rowsView.coaches[0].label),
     {}},
    {MI_NUMBER_S16, 540, 0, ALIGN_CENTRED, kCoachStride, MenuVar(&gTrain.rowsView.coaches[0].level), {}},
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, kCoachStride, MenuVar(&gTrain.rowsView.coaches[0].colour), {}},
    {MI_NUMBER_S16, 590, 0, ALIGN_CENTRED, kCoachStride, MenuVar(&gTrain.rowsView.coaches[0].contract), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// Tab k sits at x = 32 + 107k, so tab 4 starts at 460.
#define TAB(k, text, handler) {MI_TEXT_BUTTON, kTabX + kTabStep * (k), kTrainingRowsTabY, kTrainingRowsTabW, kTrainingRowsTabH, MenuArg(text), \
                               MenuArg(handler)}
#define STRING_TAB(k, text, handler) {MI_STRING_BUTTON, kTabX + kTabStep * (k), kTrainingRowsTabY, kTrainingRowsTabW, kTrainingRowsTabH, \
                                      MenuArg(text), MenuArg(handler)}

}  // namespace

// Page 1's item table. RowsHandler sits in the header, the up and down regions cover the halves of
// the stepper icon at 32,396, and the final item carries RowsLeave and the back handler.
const MenuItem TrainingRowsMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(RowsHandler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXTNO_VAR, 80, 36, kTrainingRowsLeftMiddle, 0, MenuVar(&gTrain.rowsView.clubName), {}},
    {MI_TEXTNO, 480, 36, kTrainingRowsRightMiddle, 0, MenuArg(kTitleRows), {}},
    {MI_OWNER_DRAW, kCoachX, kCoachY, kCoachW, 164, MenuArg(DarkBox), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_STRING, 540, 82, ALIGN_CENTRED, 0, MenuArg("Rating"), {}},
    {MI_TEXTNO, 590, 82, ALIGN_CENTRED, 0, MenuArg(kTrainingRowsTextContract), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXTNO, 362, kRestY + 10, kTrainingRowsRightMiddle, 0, MenuArg(kTextRest), {}},
    {MI_ICON, 32, 396, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(kIconStepper), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_SUBTABLE, 0, kTrainingRowsRowsTop, TRAINING_ROWS_VISIBLE, kTrainingRowsRowStep, Table(kPlayerRow), {}},
    {MI_SUBTABLE, 0, kCoachRowsTop + 10, TRAINING_COACH_POSTS, kCoachRowStep, Table(kCoachRow), {}},
    {MI_SUBTABLE, 0, kBarTop, TRAINING_PERCENTS, kTrainingRowsBarStep, Table(kPercentRow), {}},
    {MI_OWNER_DRAW, 0, 0, 640, 480, MenuArg(DrawRowsBars), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, 32, 396, 40, 20, MenuArg(-1), MenuArg(TrainingRowsUpClicked)},
    {MI_CLICK_REGION, 32, 416, 40, 20, MenuArg(-1), MenuArg(TrainingRowsDownClicked)},
    {MI_TEXT_BUTTON, 230, 400, 96, 30, MenuArg(kTrainingRowsTextReset), MenuArg(TrainingRowsResetClicked)},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    STRING_TAB(0, "Development", RowsTab<kOptionDevChart>),
    TAB(1, kTextStaff, RowsTab<kOptionStaff>),
    TAB(2, kTextTeamTraining, RowsTab<kTrainingRowsOptionTeamTraining>),
    TAB(3, kTextSchedule, RowsTab<kTrainingRowsOptionSchedule>),
    TAB(4, kTitleSliders, RowsTab<kOptionSliders>),
    {MI_CLICK_REGION, 570, 438, 40, 40, MenuArg(-1), MenuArg(RowsTab<kTrainingRowsOptionOffice>)},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_SUBTABLE, 0, 0, 1, 0, Table(ScreenHeaderTable), {}},
    {MI_END, 320, 452, 0, 0, MenuArg(RowsLeave), MenuArg(DefaultBackHandler)},
};

// Puts the lock icon 12 units left of a slider's x and the click area 22 to 2 units left of it.
// The x and y given here must match where the sliders are placed.
#define SLIDER_LOCK(s, x, y)                                                                              \
  {MI_ICON_VAR, (x) - 12, (y) + 8, ALIGN_CENTRED, 0, MenuVar(&gTrain.slidersView.lockIcon[s]), {}},       \
  {MI_CLICK_REGION, (x) - 22, (y) - 2, 20, 20, MenuArg(-1), MenuArg(SliderLockClicked<s>)}

// Page 2's item table. The corner region at 570,438 leads to the office option, as it does on page
// 1.
const MenuItem TrainingSlidersMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(SlidersHandler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXTNO_VAR, 80, 36, kTrainingRowsLeftMiddle, 0, MenuVar(&gTrain.slidersView.clubName), {}},
    {MI_TEXTNO, 480, 36, kTrainingRowsRightMiddle, 0, MenuArg(kTitleSliders), {}},
    {MI_OWNER_DRAW, 400, 72, 216, 144, MenuArg(DarkBox), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO, 408, 140, kTrainingRowsLeftMiddle, 0, MenuArg(kTextTeamwork), {}},
    {MI_TEXTNO, 408, 160, kTrainingRowsLeftMiddle, 0, MenuArg(kTrainingRowsTextCorners), {}},
    {MI_TEXTNO, 408, 180, kTrainingRowsLeftMiddle, 0, MenuArg(kTrainingRowsTextFreeKicks), {}},
    {MI_TEXTNO, 408, 200, kTrainingRowsLeftMiddle, 0, MenuArg(kTrainingRowsTextPenalties), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO_VAR, 408, 88, kTrainingRowsLeftMiddle, 0, MenuVar(&gTrain.slidersView.formation), {}},
    {MI_TEXTNO_VAR, 408, 108, kTrainingRowsLeftMiddle, 0, MenuVar(&gTrain.slidersView.style), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_PLAIN), {}},
    {MI_NUMBER_S16, 604, 140, kTrainingRowsRightMiddle, 0, MenuVar(&gTrain.slidersView.teamwork), {}},
    {MI_NUMBER_S16, 604, 160, kTrainingRowsRightMiddle, 0, MenuVar(&gTrain.slidersView.corners), {}},
    {MI_NUMBER_S16, 604, 180, kTrainingRowsRightMiddle, 0, MenuVar(&gTrain.slidersView.freeKicks), {}},
    {MI_NUMBER_S16, 604, 200, kTrainingRowsRightMiddle, 0, MenuVar(&gTrain.slidersView.penalties), {}},
    {MI_OWNER_DRAW, 0, 0, 640, 480, MenuArg(DrawSliders), {}},
    // The locks left of the bars (where ResetTrainingSliders puts them).
    SLIDER_LOCK(0, 80, 100), SLIDER_LOCK(1, 80, 194), SLIDER_LOCK(2, 80, 288), SLIDER_LOCK(3, 80, 382),
    SLIDER_LOCK(4, 80, 147), SLIDER_LOCK(5, 174, 147), SLIDER_LOCK(6, 268, 147),
    SLIDER_LOCK(7, 80, 241), SLIDER_LOCK(8, 174, 241), SLIDER_LOCK(9, 268, 241),
    SLIDER_LOCK(10, 80, 335), SLIDER_LOCK(11, 174, 335), SLIDER_LOCK(12, 268, 335),
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    STRING_TAB(0, "Development", SlidersTab<kOptionDevChart>),
    TAB(1, kTextStaff, SlidersTab<kOptionStaff>),
    TAB(2, kTextTeamTraining, SlidersTab<kTrainingRowsOptionTeamTraining>),
    TAB(3, kTextSchedule, SlidersTab<kTrainingRowsOptionSchedule>),
    TAB(4, kTitleRows, SlidersTab<kOptionRows>),
    {MI_CLICK_REGION, 570, 438, 40, 40, MenuArg(-1), MenuArg(SlidersTab<kTrainingRowsOptionOffice>)},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_SUBTABLE, 0, 0, 1, 0, Table(ScreenHeaderTable), {}},
    {MI_END, 320, 452, 0, 0, MenuArg(SlidersLeave), MenuArg(DefaultBackHandler)},
};

#undef SLIDER_LOCK
#undef TAB
#undef STRING_TAB

// ---- the rows ----

void ClearTeamTrainingRows() {
  // Frees every stored row, leaving each with player -1 and zero values.
  for (TeamTrainingRow& r : gTrain.rows) TrainingRowsEmptyRow(r);
}

const TeamTrainingRow& TeamTrainingRowAt(int index) {
  // An index out of range gets a static row that is emptied again on each such call, so the caller
  // always sees player -1 rather than whatever an earlier caller left there.
  static TeamTrainingRow blank;
  if (index < 0 || index >= TEAM_TRAINING_ROWS) {
    TrainingRowsEmptyRow(blank);
    return blank;
  }
  return gTrain.rows[index];
}

// A negative player never matches. Without this check, -1 would match the first free row.
int TeamTrainingRow_Find(int16_t player) {
  if (player < 0) return -1;
  for (int i = 0; i < TEAM_TRAINING_ROWS; ++i)
    if (gTrain.rows[i].player == player) return i;
  return -1;
}

// ---- the drag ----

bool TrainingRow_Raise(int16_t* values, const uint8_t* locked, int count, int dragged, int16_t* cursor) {
  // Takes one unit from the next slider in rotation that is unlocked, above 0 and not the dragged
  // one, so the total stays fixed. From {50,30,20,0} with cursor 0 and slider 0 dragged, it takes
  // from slider 1 and gives {51,29,20,0}. It gives up after count tries.
  if (!values || !locked || !cursor || dragged < 0 || dragged >= count || values[dragged] >= 100) return false;
  for (int tries = 0; tries < count; ++tries) {
    const int j = NextInRotation(cursor, count);
    if (locked[j] || j == dragged || values[j] <= 0) continue;
    --values[j];
    ++values[dragged];
    return true;
  }
  return false;
}

// The mirror of TrainingRow_Raise: it gives one unit to the next unlocked slider below 100 that is
// not the dragged one. Dragging below 0 or finding no receiver moves nothing.
bool TrainingRow_Lower(int16_t* values, const uint8_t* locked, int count, int dragged, int16_t* cursor) {
  if (!values || !locked || !cursor || dragged < 0 || dragged >= count || values[dragged] <= 0) return false;
  for (int tries = 0; tries < count; ++tries) {
    const int j = NextInRotation(cursor, count);
    if (locked[j] || j == dragged || values[j] >= 100) continue;
    ++values[j];
    --values[dragged];
    return true;
  }
  return false;
}

// Returns how many single units moved. Only one of the two loops can run, and a drag whose other
// sliders are all locked or all at a limit stops where it is and returns 0.
int TrainingRow_DragSlider(int16_t* values, const uint8_t* locked, int count, int dragged, int target,
                           int16_t* cursor) {
  if (!values || dragged < 0 || dragged >= count) return 0;
  target = std::clamp(target, 0, 100);
  int moved = 0;
  // A step that finds no donor (or no receiver) ends the drag where it is.
  while (values[dragged] < target && TrainingRow_Raise(values, locked, count, dragged, cursor)) ++moved;
  while (values[dragged] > target && TrainingRow_Lower(values, locked, count, dragged, cursor)) ++moved;
  return moved;
}

// Maps the pointer's x onto 0–100 across the bar. With the bar at 400, a width of 200 and x = 450,
// it gives 25. A width of zero or less gives 0.
int16_t SliderValueAt(int x, int barX, int width) {
  if (width <= 0) return 0;
  return static_cast<int16_t>(std::clamp((x - barX) * 100 / width, 0, 100));
}

// Works out (x - 400) / 2 for the rest bar at 400 with width 200, so x = 460 gives 30. Anything
// outside the bar is held to 0 or 100.
int16_t TrainingRest_FromPointer(int x) { return static_cast<int16_t>(std::clamp((x * 100 - 40000) / 200, 0, 100)); }

// ---- page 1 ----

const TrainingRowsView& TrainingRows_View() { return gTrain.rowsView; }

namespace {

// A player with no stored row gets the default values.
void LoadValues(int16_t player) {
  TrainingRowsView& v = RV();
  const int row = TeamTrainingRow_Find(player);
  if (row < 0) {
    DefaultValues(v.values, &v.rest);
    return;
  }
  std::copy(std::begin(gTrain.rows[row].percent), std::end(gTrain.rows[row].percent), v.values);
  v.rest = gTrain.rows[row].rest;
}

// The development chart is about the player edited, else the first of the
// squad.
void SetChartPlayer() {
  // Sets the global MenuPlayer. With no player being edited and no club, MenuPlayer is left as it
  // was.
  if (RV().edited >= 0) {
    MenuPlayer = RV().edited;
    return;
  }
  const int16_t club = TrainingRowsHumanClub();
  if (club < 0) return;
  GNW_FillSquadList(club);
  // Takes the first valid entry of the squad list.
  for (int16_t p : SquadList)
    if (p >= 0) {
      MenuPlayer = p;
      return;
    }
}

bool InList(int16_t player) {
  if (player < 0) return false;
  const TrainingRowsView& v = RV();
  return std::find(v.list, v.list + v.length, player) != v.list + v.length;
}

// Copies only the valid entries among the first TEAM_TRAINING_ROWS squad slots, then sorts the
// whole list with its -1 filler. With no club the list stays empty.
void TrainingRowsBuildList() {
  TrainingRowsView& v = RV();
  std::fill(std::begin(v.list), std::end(v.list), int16_t{-1});
  v.length = 0;
  if (v.club < 0) return;
  GNW_FillSquadList(v.club);
  for (int i = 0; i < SQUAD_LIST_SIZE && i < TEAM_TRAINING_ROWS; ++i)
    if (SquadList[i] >= 0) v.list[v.length++] = SquadList[i];
  SetSortKeys(6, SORT_KEY_NONE, 0, SORT_KEY_NONE, SORT_KEY_NONE);
  SortPlayerList(v.list, TEAM_TRAINING_ROWS);
}

void FillCoaches() {
  TrainingRowsView& v = RV();
  typedef int16_t (*Getter)(int16_t);
  static const Getter kLevel[TRAINING_COACH_POSTS] = {GNW_GetClubCoach, GNW_GetClubCoachGK, GNW_GetClubCoachDF,
                                                      GNW_GetClubCoachMD, GNW_GetClubCoachFW};
  static const Getter kContract[TRAINING_COACH_POSTS] = {GNW_GetClubCoachContract, GNW_GetClubCoachGKContract,
                                                         GNW_GetClubCoachDFContract, GNW_GetClubCoachMDContract,
                                                         GNW_GetClubCoachFWContract};
  for (int k = 0; k < TRAINING_COACH_POSTS; ++k) {
    TrainingCoachPost& post = v.coaches[k];
    post.label = static_cast<int16_t>(kFirstCoachLabel + k);
    // Keeps only the low four bits of the coach getter's result. A post with no club reads as
    // level 0 with contract 0.
    post.level = v.club >= 0 ? static_cast<int16_t>(kLevel[k](v.club) & 0x0F) : int16_t{0};
    post.contract = v.club >= 0 ? kContract[k](v.club) : int16_t{0};
    // Contract 1 gives colour 4, contract 2 gives 16, and any other value gives 8, the same value
    // TrainingPages_Reset uses.
    post.colour = post.contract == 1 ? int16_t{4} : post.contract == 2 ? int16_t{16} : int16_t{8};
    if (post.level == 0) std::fill(std::begin(post.slot), std::end(post.slot), int16_t{-1});
  }
}

}  // namespace

void TrainingRows_Open() {
  TrainingRowsView& v = RV();
  SetScreenHeader(3);
  v.club = TrainingRowsHumanClub();
  v.clubName = TrainingRowsClubName(v.club);
  TrainingRowsBuildList();
  // Keeps the scroll offset valid if the squad shrank. With 15 players and 8 visible rows, an
  // offset of 12 is pulled back to 7.
  v.offset = static_cast<int16_t>(std::clamp<int>(v.offset, 0, std::max(0, v.length - TRAINING_ROWS_VISIBLE)));
  // The player edited last time, if he is still in the squad; his values
  // were stored when the page was left.
  if (!InList(v.edited)) v.edited = -1;
  if (v.edited >= 0) LoadValues(v.edited);
  else DefaultValues(v.values, &v.rest);
  // Shown starts equal to the values, so the bars open at their values and do not slide in from
  // the last page's.
  std::copy(std::begin(v.values), std::end(v.values), v.shown);
}

// Rebuilds the list and the visible lines on each pass. Lines past the end of the list get no
// player, no name and a blank icon.
void TrainingRows_Refresh() {
  TrainingRowsView& v = RV();
  TrainingRowsBuildList();
  v.offset = static_cast<int16_t>(std::clamp<int>(v.offset, 0, std::max(0, v.length - TRAINING_ROWS_VISIBLE)));
  for (int r = 0; r < TRAINING_ROWS_VISIBLE; ++r) {
    TrainingRowsLine& line = v.lines[r];
    const int index = v.offset + r;
    const int16_t p = index < v.length ? v.list[index] : int16_t{-1};
    line.player = p;
    if (p < 0) {
      line.name = -1;
      line.icon = kIconBlank;
      line.colour = kNamePlain;
      continue;
    }
    line.name = GNW_GetPlayerTextNo(p);
    const int16_t type = GNW_GetPositionType(p);
    // Position types 0 to 3 map to icons 89 to 92. Any other type gets the blank icon.
    line.icon = type >= 0 && type <= 3 ? static_cast<int16_t>(kFirstPositionIcon + type) : kIconBlank;
    // Being edited takes priority over having a stored row when the name colour is chosen.
    line.colour = p == v.edited ? kNameEdited : TeamTrainingRow_Find(p) >= 0 ? kNameWithRow : kNamePlain;
  }
  for (int k = 0; k < TRAINING_PERCENTS; ++k) v.lockIcon[k] = v.locked[k] ? kIconLocked : kIconFree;
  FillCoaches();
}

// Writes into the player's own row or, failing that, the first free row. It returns false when
// nobody is being edited or every row belongs to another player.
bool TrainingRows_StoreEdited() {
  const TrainingRowsView& v = RV();
  if (v.edited < 0) return false;
  int row = TeamTrainingRow_Find(v.edited);
  if (row < 0) {
    for (int i = 0; i < TEAM_TRAINING_ROWS; ++i)
      if (gTrain.rows[i].player < 0) {
        row = i;
        break;
      }
  }
  if (row < 0) return false;  // every row is another player's
  TeamTrainingRow& r = gTrain.rows[row];
  // Stored already (a tab stores before the page's leave does): nothing new.
  if (r.player == v.edited && r.rest == v.rest && std::equal(std::begin(v.values), std::end(v.values), r.percent))
    return true;
  r.player = v.edited;
  std::copy(std::begin(v.values), std::end(v.values), r.percent);
  r.rest = v.rest;
  DPRINT(DEBUG_GENERAL, 10, "TrainingRows(): player %d %d %d %d %d %d rest %d\n", r.player, r.percent[0],
         r.percent[1], r.percent[2], r.percent[3], r.percent[4], r.rest);
  return true;
}

// Choosing the player already being edited changes nothing. Otherwise the current player is stored
// first, or his unsaved values would be overwritten by LoadValues.
int16_t TrainingRows_SelectPlayer(int16_t player) {
  TrainingRowsView& v = RV();
  if (player < 0) return MENU_RESULT_DONE;
  if (player == v.edited) return MENU_RESULT_DONE;
  TrainingRows_StoreEdited();
  v.edited = player;
  LoadValues(player);
  return MENU_RESULT_REDRAW_DYNAMIC;
}

int16_t TrainingRows_RowClick(int16_t row) {
  if (row < 0 || row >= TRAINING_ROWS_VISIBLE) return MENU_RESULT_DONE;
  return TrainingRows_SelectPlayer(RV().lines[row].player);
}

int16_t TrainingRows_PlayerPage(int16_t row) {
  if (row < 0 || row >= TRAINING_ROWS_VISIBLE) return MENU_RESULT_DONE;
  const int16_t p = RV().lines[row].player;
  if (p < 0) return MENU_RESULT_DONE;
  TrainingRows_StoreEdited();
  // ReturnMenuOption gets the same option that is passed to OpenPlayerPage, and this is set before
  // the page is left.
  ReturnMenuOption = kTrainingRowsOptionSchedule;
  OpenPlayerPage(p, kTrainingRowsOptionSchedule);
  return MENU_RESULT_LEAVE;
}

// Empties the edited player's stored row and sets the values to zero, not to the defaults. The
// shown bars then slide down to zero through TrainingRows_Step.
int16_t TrainingRows_Clear() {
  TrainingRowsView& v = RV();
  const int row = TeamTrainingRow_Find(v.edited);
  if (row >= 0) TrainingRowsEmptyRow(gTrain.rows[row]);
  std::fill(std::begin(v.values), std::end(v.values), int16_t{0});
  v.rest = 0;
  // Nobody is edited now: zero values are no row to store.
  v.edited = -1;
  return MENU_RESULT_REDRAW_DYNAMIC;
}

// A lock only changes here; its icon is updated in the next Refresh.
int16_t TrainingRows_ToggleLock(int16_t k) {
  if (k < 0 || k >= TRAINING_PERCENTS) return MENU_RESULT_DONE;
  RV().locked[k] = RV().locked[k] ? 0 : 1;
  return MENU_RESULT_REDRAW_DYNAMIC;
}

// The cursor is kept in the view, so the donors keep rotating from frame to frame during one drag.
// It returns true if any unit moved.
bool TrainingRows_Drag(int16_t k, int x) {
  TrainingRowsView& v = RV();
  if (k < 0 || k >= TRAINING_PERCENTS) return false;
  return TrainingRow_DragSlider(v.values, v.locked, TRAINING_PERCENTS, k,
                                SliderValueAt(x, kTrainingRowsBarX, kTrainingRowsBarW), &v.cursor) > 0;
}

// Returns true only when the value changes, so a held press that stays still asks for no redraw.
bool TrainingRows_SetRest(int x) {
  const int16_t rest = TrainingRest_FromPointer(x);
  if (rest == RV().rest) return false;
  RV().rest = rest;
  return true;
}

// Moves one row in the sign of delta, whatever its size, held to 0 through the last offset. It
// returns DONE when already at an end.
int16_t TrainingRows_Scroll(int16_t delta) {
  TrainingRowsView& v = RV();
  const int last = std::max(0, v.length - TRAINING_ROWS_VISIBLE);
  const int offset = std::clamp(v.offset + (delta < 0 ? -1 : delta > 0 ? 1 : 0), 0, last);
  if (offset == v.offset) return MENU_RESULT_DONE;
  v.offset = static_cast<int16_t>(offset);
  return MENU_RESULT_REDRAW_DYNAMIC;
}

// Stores before leaving. Page 1's leave callback then finds the row unchanged and does not rewrite
// it.
int16_t TrainingRows_Tab(int16_t option) {
  TrainingRows_StoreEdited();
  if (option == kOptionDevChart) SetChartPlayer();
  MenuOption = option;
  return MENU_RESULT_LEAVE;
}

// Returns true while any shown bar still differs from its value.
bool TrainingRows_Step() {
  TrainingRowsView& v = RV();
  bool moved = false;
  for (int k = 0; k < TRAINING_PERCENTS; ++k) {
    const int16_t next = StepToward(v.shown[k], v.values[k]);
    if (next != v.shown[k]) moved = true;
    v.shown[k] = next;
  }
  return moved;
}

// ---- page 2 ----

const TrainingSlidersView& TrainingSliders_View() { return gTrain.slidersView; }

// Each share is (100 - value) times the main slider's share (100 - mainValue), divided by 100. The
// remainders are carried along so rounding losses are not simply dropped. With a main share of 55
// and values 67, 67, 66, the shares come out as 18, 18 and 19.
void GroupSliderShares(int16_t mainValue, const int16_t* values, int count, int16_t* shares) {
  const int whole = 100 - mainValue;
  int carry = 0;
  for (int j = 0; j < count; ++j) {
    const int part = (100 - values[j]) * whole;
    shares[j] = static_cast<int16_t>((part + carry) / 100);
    carry += part % 100;
    if (carry >= 100) carry -= 100;
  }
}

// Picks the nearest position. On a tie the lower one stays, because the test is strict: 42 snaps
// to 34, not 50, and 58 snaps to 50.
int16_t BalanceSnap(int v) {
  int16_t best = TrainingBalancePositions[0];
  for (int16_t p : TrainingBalancePositions)
    if (std::abs(p - v) < std::abs(best - v)) best = p;
  return best;
}

// Each unit away from 50 fills 4 units of bar, so 0 or 100 fills the full 200.
void BalanceFills(int16_t value, int* first, int* second) {
  *first = std::max(0, (value - 50) * 400 / 100);
  *second = std::max(0, (50 - value) * 400 / 100);
}

void BalanceCaptions(int16_t value, char lines[3][48]) {
  static const struct {
    int line, days;
  } kCaption[TRAINING_BALANCE_POSITIONS] = {{0, 6}, {0, 4}, {0, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}};
  const int16_t at = BalanceSnap(value);
  int position = 0;
  while (TrainingBalancePositions[position] != at) ++position;
  const char* unit = "";  // the day count's unit: no text of its own
  for (int line = 0; line < 3; ++line) {
    const char* label = GetTextNoAddr(kCaptionTexts[line]);
    if (line == kCaption[position].line)
      std::snprintf(lines[line], 48, "%s (%d %s)", label, kCaption[position].days, unit);
    else
      std::snprintf(lines[line], 48, "%s", label);
  }
}

// Calls LoadTrainingSliders before anything reads the sliders. Slider values live in
// TrainingSliders, not in the view.
void TrainingSliders_Open() {
  TrainingSlidersView& v = SV();
  SetScreenHeader(3);
  LoadTrainingSliders();
  v.club = TrainingRowsHumanClub();
  v.clubName = TrainingRowsClubName(v.club);
}

void TrainingSliders_Refresh() {
  TrainingSlidersView& v = SV();
  const TrainingSlider* s = TrainingSliders.sliders;
  for (int k = 0; k < TRAINING_MAIN_SLIDERS; ++k) {
    // A main slider's share is 100 minus its value, the same inversion the drawing and the drag
    // use.
    v.share[k] = static_cast<int16_t>(100 - s[k].value);
    std::snprintf(v.label[k], sizeof v.label[k], "%s %d%%", GetTextNoAddr(kFirstMainLabel + k), v.share[k]);
  }
  for (int g = 0; g < TRAINING_SLIDER_GROUPS; ++g) {
    const int first = TRAINING_MAIN_SLIDERS + g * TRAINING_GROUP_SLIDERS;
    int16_t values[TRAINING_GROUP_SLIDERS];
    for (int j = 0; j < TRAINING_GROUP_SLIDERS; ++j) values[j] = s[first + j].value;
    // Group g is scaled by main slider g's value, so the shares of a group's sliders depend on
    // that main slider's share.
    GroupSliderShares(s[g].value, values, TRAINING_GROUP_SLIDERS, v.share + first);
    for (int j = 0; j < TRAINING_GROUP_SLIDERS; ++j)
      std::snprintf(v.label[first + j], sizeof v.label[first + j], "%s %d%%",
                    GetTextNoAddr(kFirstGroupLabel + g * TRAINING_GROUP_SLIDERS + j), v.share[first + j]);
  }
  for (int k = 0; k < TRAINING_BALANCE_SLIDER; ++k) {
    v.labelColour[k] = Locked(k) ? kTextLocked : kTextFree;
    v.lockIcon[k] = Locked(k) ? kIconLocked : kIconFree;
  }
  BalanceCaptions(s[TRAINING_BALANCE_SLIDER].value, v.caption);
  const int16_t tactic = GetTacticsDesignerSelection(0);
  // A tactic index outside the stock and custom range shows no formation or style, which is text
  // -1.
  const bool known = tactic >= 0 && tactic < NUM_STOCK_TACTICS + NUM_CUSTOM_TACTICS;
  v.formation = known ? GetTacticFormationTextNo(tactic) : int16_t{-1};
  v.style = known ? GetTacticStyleTextNo(tactic) : int16_t{-1};
  const bool club = v.club >= 0;
  v.teamwork = club ? GNW_GetClubTeamwork(v.club) : BLANK_S16;
  v.corners = club ? GNW_GetClubSetPieceProficiency1(v.club) : BLANK_S16;
  v.freeKicks = club ? GNW_GetClubSetPieceProficiency2(v.club) : BLANK_S16;
  v.penalties = club ? GNW_GetClubSetPieceProficiency3(v.club) : BLANK_S16;
}

bool TrainingSliders_Drag(int16_t slider, int x) {
  if (slider < 0 || slider >= TRAINING_BALANCE_SLIDER) return false;
  TrainingSlider* s = TrainingSliders.sliders;
  const SliderGroupSpan group = TrainingRowsGroupOf(slider);
  // The bar shows the slider's share; its value is 100 minus that.
  const int target = 100 - SliderValueAt(x, s[slider].x, SliderWidth(slider));
  // Copies the group into local arrays sized for the main sliders, the largest group, drags them
  // there, then writes them back. The one view cursor is shared by every group.
  int16_t values[TRAINING_MAIN_SLIDERS];
  uint8_t locked[TRAINING_MAIN_SLIDERS];
  for (int j = 0; j < group.count; ++j) {
    values[j] = s[group.first + j].value;
    locked[j] = Locked(group.first + j) ? 1 : 0;
  }
  const int moved =
      TrainingRow_DragSlider(values, locked, group.count, slider - group.first, target, &SV().cursor);
  for (int j = 0; j < group.count; ++j) s[group.first + j].value = values[j];
  return moved > 0;
}

bool TrainingSliders_DragBalance(int16_t bar, int x) {
  // Bar 0 covers values 50 to 100 and bar 1 covers 50 down to 0. At x = 395, the middle of the
  // bar, along is 25, giving 75 on bar 0, which snaps to 67, and 25 on bar 1, which snaps to 17.
  const int along = SliderValueAt(x, kBalanceX, kBalanceW) / 2;  // 0-50 away from the middle
  const int16_t value = BalanceSnap(bar == 0 ? 50 + along : 50 - along);
  TrainingSlider& s = TrainingSliders.sliders[TRAINING_BALANCE_SLIDER];
  if (s.value == value) return false;
  s.value = value;
  return true;
}

// Only non-balance sliders can be locked. The same flag bit is read by Locked.
int16_t TrainingSliders_ToggleLock(int16_t slider) {
  if (slider < 0 || slider >= TRAINING_BALANCE_SLIDER) return MENU_RESULT_DONE;
  TrainingSliders.sliders[slider].flags ^= 1;
  return MENU_RESULT_REDRAW_DYNAMIC;
}

// Nothing is stored here. The page's leave callback saves the sliders after the page is left.
int16_t TrainingSliders_Tab(int16_t option) {
  if (option == kOptionDevChart) SetChartPlayer();
  MenuOption = option;
  return MENU_RESULT_LEAVE;
}

void TrainingSliders_Leave() { SaveTrainingSliders(0); }

// Zeroes all of gTrain, then sets the markers that are not zero: no club, an empty list, nobody
// edited, default values with matching shown bars, blank lines and free locks.
void TrainingPages_Reset() {
  gTrain = TrainState{};
  ClearTeamTrainingRows();
  TrainingRowsView& r = RV();
  r.club = r.clubName = -1;
  std::fill(std::begin(r.list), std::end(r.list), int16_t{-1});
  r.edited = -1;
  DefaultValues(r.values, &r.rest);
  std::copy(std::begin(r.values), std::end(r.values), r.shown);
  for (TrainingRowsLine& line : r.lines) line = {-1, -1, kIconBlank, 0};
  for (int k = 0; k < TRAINING_PERCENTS; ++k) r.lockIcon[k] = kIconFree;
  for (int k = 0; k < TRAINING_COACH_POSTS; ++k) {
    r.coaches[k] = TrainingCoachPost{static_cast<int16_t>(kFirstCoachLabel + k), 0, 0, 8, {-1, -1, -1, -1, -1}};
  }
  TrainingSlidersView& s = SV();
  s.club = s.clubName = -1;
  s.formation = s.style = -1;
  s.teamwork = s.corners = s.freeKicks = s.penalties = BLANK_S16;
  for (int k = 0; k < TRAINING_BALANCE_SLIDER; ++k) {
    s.labelColour[k] = kTextFree;
    s.lockIcon[k] = kIconFree;
  }
  gTrain.dragging = -1;
}
// Hooks the reset into the RESET_MENUS group, so it runs whenever the menus are reset.
REGISTER_RESET(RESET_MENUS, TrainingPages_Reset);
