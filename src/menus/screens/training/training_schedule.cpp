// The Training Schedule screen (see training_schedule.h).
#include "menus/screens/training/training_schedule.h"

#include <algorithm>
#include <cstdint>

#include "world/squadlist.h"
#include "clubsim/training.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/screens/transfers/short_list.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_machine.h"
#include "world/money_format.h"
#include "world/text_numbers.h"
#include "world/clubs.h"
#include "world/funcs.h"

// Global list index handed to the Individual Training page: Schedule_RowClick sets it to offset +
// row (the absolute squad position) before leaving for option 78, and TrainingSchedule_Reset sets
// it back to 0.
int16_t TrainingScheduleListIndex = 0;

namespace {

constexpr int16_t kScheduleTitle = 653;   // "Training Schedule"
constexpr int16_t kExtraTraining = 498;   // "Ext. Tr."
constexpr int16_t kImprovement = 840;     // "Improvement"
constexpr int16_t kRetraining = 1093;     // "Retraining"
constexpr int16_t kTeamTraining = 461;    // "Team Training"
constexpr int16_t kIndividual = 1307;     // "Individual Training"
constexpr int16_t kRefuses = 1099;        // "This player refuses to retrain in this discipline"
constexpr int16_t kRetrainQuestion = 1079;  // 1079-1082: goalkeeper, defender, midfielder, forward
constexpr int16_t kFirstDayHead = 23;     // "Mon" ... "Fri"
// Indexed by the side value 0-3 that GNW_GetSide answers; entry 0 is -1, so a player with no side
// gets no text.
constexpr int16_t kSideTexts[4] = {-1, 36, 37, 38};  // none, "L", "R", "L/R"
constexpr int16_t kPositionIcons[4] = {89, 90, 91, 92};

// Option numbers written to MenuOption (and ReturnMenuOption) just before a handler answers
// MENU_RESULT_LEAVE.
constexpr int16_t kOptionBack = 3, kScheduleOptionPlayerPage = 4, kOptionImprovement = 20,
                  kScheduleOptionTeamTraining = 22, kScheduleOptionSchedule = 23, kOptionIndividual = 78;
constexpr int16_t kScheduleSortByGroup = 6;
// A RetrainWeeks answer above this counts as the player refusing to retrain.
constexpr int16_t kMostWeeks = 52;
constexpr int kExtraDays = 5;  // days 5 and 6 are the extra-training days
// Added to a picture number for the chosen tool's button and for the extra-day cells, e.g. picture
// 1382 becomes 1386.
constexpr int16_t kChosenToolStep = 4;

// The tools in button order, their codes and pictures.
constexpr int16_t kToolCodes[SCHEDULE_TOOLS] = {TRAINING_SKILLS, TRAINING_TEAM, TRAINING_REST, TRAINING_FITNESS};
// Parallel to kToolCodes and to the TOOL buttons 0-3 left to right; SetMarker uses entry 0 as the
// skills picture.
constexpr int16_t kToolImages[SCHEDULE_TOOLS] = {1382, 1383, 1384, 1381};

// Bars.
constexpr int kTrainingPerBar = 150;
constexpr uint16_t kTrainingBarColour = 0xC800;
// Indexed by retrain target 0-3; Schedule_BarColour uses kRetrainOtherColour for any target above
// 3.
constexpr uint16_t kRetrainColours[4] = {0x3646, 0x3199, 0xCE46, 0xC986};
constexpr uint16_t kRetrainOtherColour = 0x3659;
constexpr uint16_t kBarFrameColour = 0xCE59;
constexpr int kBarShade = 50;
constexpr int kScheduleBarWidth = 150;

// Layout (menu units).
constexpr int kScheduleRowsY = 80, kScheduleRowStep = 28, kScheduleRowHeight = 28;
// A day's icon is centred at 246 + 26d and its click region starts 12 units to the left of that
// (24 wide), so the region is centred on the icon.
constexpr int kDayX = 246, kDayStep = 26, kDayRegionX = 234;
constexpr int kPlanDayX = 226, kButtonsY = 400, kButton = 24;

// The screen's whole state. list holds the squad in sorted order with -1 after its end, length is
// the number of entries before the first -1, offset is the first visible list entry, paintCode is
// the tool the day cells paint with, and retrainChoice is the pending retrain target or
// SCHEDULE_NO_CHOICE.
struct ScheduleState {
  // The menu tables bind to fields of this view through MenuVar pointers, so its fields are what
  // the screen draws.
  ScheduleView view{};
  int16_t list[SCHEDULE_LIST];
  int16_t length = 0;
  int16_t offset = 0;
  int16_t paintCode = TRAINING_REST;
  int16_t retrainChoice = SCHEDULE_NO_CHOICE;
  // Set by Schedule_PreparePlanList to the player of the row whose plan list opens, -1 for a blank
  // row.
  int16_t popupPlayer = -1;
  uint16_t lastPlanTicks[SCHEDULE_PLAN_ROWS] = {};  // what a blank row's list shows
};
// The single instance; TrainingSchedule_Reset rebuilds it.
ScheduleState gSched;

ScheduleView& ScheduleV() { return gSched.view; }

// Maps visible row 0-9 to list[offset + row], e.g. offset 10 and row 3 give list[13]; rows outside
// 0-9 or past the array give -1, as do entries past the squad's end.
int16_t ScheduleRowPlayer(int16_t row) {
  if (row < 0 || row >= SCHEDULE_ROWS) return -1;
  const int index = gSched.offset + row;
  return index >= 0 && index < SCHEDULE_LIST ? gSched.list[index] : int16_t{-1};
}

// Sets every drawn field to its blank value so the row's menu items draw nothing; ScheduleFillRow
// starts from here so a row that lost its player is cleared.
void ScheduleBlankRow(ScheduleRow& r) {
  r.player = -1;
  r.slot = -1;
  r.name = -1;
  r.positionIcon = SCHEDULE_BLANK_ICON;
  r.statusIcon = SCHEDULE_BLANK_ICON;
  r.shirt = BLANK_S16;
  r.side = -1;
  for (int16_t& image : r.dayImage) image = SCHEDULE_BLANK_ICON;
  r.markerImage = SCHEDULE_BLANK_ICON;
  r.markerNumber = BLANK_S16;
  r.barText = -1;
  r.barLength = 0;
  r.barColour = kTrainingBarColour;
}

// Only side values 0-3 have a text; any other value is logged and gives -1, which draws nothing.
int16_t ScheduleSideText(int16_t player) {
  const int16_t side = GNW_GetSide(player);
  if (side >= 0 && side <= 3) return kSideTexts[side];
  DPRINT(DEBUG_GENERAL, 10, "TrainingSchedule(): invalid case in c_mn15.c for PMW_GetSide\n");
  return -1;
}

// The marker of a week: the last plan whose sum matches it.
void SetMarker(ScheduleRow& r, int32_t sum) {
  int plan = -1;
  for (int p = 0; p < TRAINING_GROUP_PLANS; ++p)
    if (ScheduleV().planSum[p] == sum) plan = p;
  r.markerImage = SCHEDULE_BLANK_ICON;
  r.markerNumber = BLANK_S16;
  if (plan < 0) return;
  // Plans 0-3 show only their number 1-4, with no picture.
  if (plan <= 3) {
    r.markerNumber = static_cast<int16_t>(plan + 1);
    return;
  }
  // Later plans show the skills picture with a number counted within their band: plan 4 gives 1, 5
  // gives 2, 6 gives 1, 9 gives 4, 10 gives 1, 13 gives 4 and 14 gives 1.
  r.markerImage = kToolImages[0];  // the skills picture
  r.markerNumber = static_cast<int16_t>(plan <= 5 ? plan - 3 : plan <= 9 ? plan - 5 : plan <= 13 ? plan - 9 : plan - 13);
}

// Fills one row from player p, or leaves it blank when p is -1. The slot from TrainingBuffer_Find
// picks the player's schedule, retrain target and bar.
void ScheduleFillRow(ScheduleRow& r, int16_t p) {
  ScheduleBlankRow(r);
  if (p < 0) return;
  const TrainingBufferRecord& t = TrainingBuffer;
  const int16_t slot = TrainingBuffer_Find(p);
  r.player = p;
  r.slot = slot;
  r.name = GNW_GetPlayerTextNo(p);
  const int16_t type = GNW_GetPositionType(p);
  // Only position types 0-3 have a badge; other types keep the blank icon.
  if (type >= 0 && type <= 3) r.positionIcon = kPositionIcons[type];
  r.statusIcon = GNW_GetPlayerStatusIcon(p);
  const int16_t shirt = GNW_GetPlayerShirt(p);
  // A shirt number of 0 stays blank rather than drawing "0".
  if (shirt != 0) r.shirt = shirt;
  r.side = ScheduleSideText(p);
  for (int d = 0; d < TRAINING_DAYS; ++d) r.dayImage[d] = Schedule_DayImage(t.schedules[slot][d], d);
  SetMarker(r, TrainingWeekSum(t.schedules[slot]));
  // The bar is captioned "Retraining" only while a retrain target is set.
  r.barText = t.retrainTarget[slot] == RETRAIN_NONE ? int16_t{-1} : kRetraining;
  r.barLength = static_cast<int16_t>(Schedule_BarLength(slot, kScheduleBarWidth));
  r.barColour = Schedule_BarColour(slot);
}

// ---- the pop-up lists ----

int16_t PlanPicked(const PopupCall* call);
int16_t RetrainPicked(const PopupCall* call);

// The header row's prepare callback; each visible row's list gets its own instantiation so the
// callback knows which row K opened it.
template <int K>
int16_t PreparePlan(PopupRow*) {
  Schedule_PreparePlanList(K);
  return 0;
}
int16_t PrepareRetrain(PopupRow*) {
  Schedule_PrepareRetrainList();
  return 0;
}

// The plan rows: "Custom", "Pre Season Training", "Regular Training",
// "Injury Recovery Training" (plans 0-3); the retraining rows "Retrain as
// Goalkeeper", "... Defender", "... Midfielder", "... Attacker" (targets 0-3).
#define PLAN_ROW(text) {POPUP_ROW_TEXTNO, POPUP_ENABLED, -1, -1, -1, -1, MenuArg(text), PlanPicked, nullptr}
// One row's list: a header row whose prepare callback ticks the plans, the plan rows in the order
// named above, and an end marker.
#define PLAN_LIST(k)                                                               \
  {                                                                                \
    {POPUP_HEADER_EMPTY, POPUP_ENABLED, -1, -1, -1, -1, {}, nullptr, PreparePlan<k>}, \
    PLAN_ROW(1312), PLAN_ROW(1309), PLAN_ROW(1310), PLAN_ROW(1311),                \
    {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr},                          \
  }
// One list per visible row, so PlanPicked can tell which row was used by comparing list addresses.
// The lists are not const because the prepare step rewrites their flags.
PopupRow gPlanLists[SCHEDULE_ROWS][SCHEDULE_PLAN_ROWS + 2] = {
    PLAN_LIST(0), PLAN_LIST(1), PLAN_LIST(2), PLAN_LIST(3), PLAN_LIST(4),
    PLAN_LIST(5), PLAN_LIST(6), PLAN_LIST(7), PLAN_LIST(8), PLAN_LIST(9),
};
#undef PLAN_LIST
#undef PLAN_ROW

#define RETRAIN_ROW(text) {POPUP_ROW_TEXTNO, POPUP_ENABLED, -1, -1, -1, -1, MenuArg(text), RetrainPicked, nullptr}
// A single list shared by the whole screen; its rows map through TrainingBuffer.retrainChoices to
// targets.
PopupRow gRetrainList[SCHEDULE_RETRAIN_ROWS + 2] = {
    {POPUP_HEADER_EMPTY, POPUP_ENABLED, -1, -1, -1, -1, {}, nullptr, PrepareRetrain},
    RETRAIN_ROW(1072), RETRAIN_ROW(1073), RETRAIN_ROW(1074), RETRAIN_ROW(1075),
    {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr},
};
#undef RETRAIN_ROW

// Finds the row whose list was clicked by address identity; call->row counts the header as row 0,
// so subtracting 1 gives the plan. For example, "Regular Training" (popup row 3) on row 2 calls
// Schedule_ChoosePlan(2, 2).
int16_t PlanPicked(const PopupCall* call) {
  if (!call || !call->listRecord) return POPUP_RESULT_CLOSE;
  for (int16_t row = 0; row < SCHEDULE_ROWS; ++row)
    if (call->listRecord == gPlanLists[row]) return Schedule_ChoosePlan(row, static_cast<int16_t>(call->row - 1));
  return POPUP_RESULT_CLOSE;
}

// The row minus the header is the choice; Schedule_ChooseRetrain ignores choices outside the list.
int16_t RetrainPicked(const PopupCall* call) {
  if (!call) return POPUP_RESULT_CLOSE;
  return Schedule_ChooseRetrain(static_cast<int16_t>(call->row - 1));
}

// Sets or clears only the POPUP_TICKED bit and leaves the other flags as they are.
void SetTicked(PopupRow& row, bool ticked) {
  row.flags = static_cast<uint16_t>(ticked ? (row.flags | POPUP_TICKED) : (row.flags & ~POPUP_TICKED));
}

// ---- the menu's handlers ----

template <int K>
void DrawBar(int x, int y, int w, int h) {
  Schedule_DrawProgressBar(K, x, y, w, h);
}

// One instantiation per visible row and day (10 × 7) so each click region knows its cell.
template <int K, int D>
int16_t ScheduleDayClicked(MenuHotspot*) {
  return Schedule_PaintRowDay(K, D);
}
template <int D>
int16_t PlanDayClicked(MenuHotspot*) {
  return Schedule_PaintPlanDay(D);
}
// Only changes the tool; the redraw lets TrainingSchedule_Refresh show the chosen tool's picture.
template <int T>
int16_t ToolClicked(MenuHotspot*) {
  Schedule_SetTool(kToolCodes[T]);
  return MENU_RESULT_REDRAW;
}
template <int K>
int16_t ScheduleRowClicked(MenuHotspot*) {
  return Schedule_RowClick(K);
}

// Up pages back one screen and down pages forward one screen; see Schedule_Scroll.
int16_t ScheduleUpClicked(MenuHotspot*) { return Schedule_Scroll(-1); }
int16_t ScheduleDownClicked(MenuHotspot*) { return Schedule_Scroll(1); }
int16_t ImprovementClicked(MenuHotspot*) { return Schedule_Improvement(); }
int16_t TeamTrainingClicked(MenuHotspot*) { return Schedule_TeamTraining(); }
int16_t IndividualClicked(MenuHotspot*) { return Schedule_ToggleIndividual(); }
int16_t ScheduleBackClicked(MenuHotspot*) { return Schedule_Back(); }

constexpr uint16_t kScheduleLeftMiddle = ALIGN_LEFT | ALIGN_VMIDDLE;

// One visible row: its boxes, name region, name, icons, shirt and side, the
// seven days, the plan button with its list, the marker and the bar.
#define DAY_CELL(k, d)                                                                                     \
  {MI_ICON_VAR, kDayX + kDayStep * (d), kScheduleRowHeight / 2, ALIGN_CENTRED, 0,                          \
   MenuVar(&gSched.view.rows[k].dayImage[d]), {}},                                                         \
  {MI_CLICK_REGION, kDayRegionX + kDayStep * (d), 0, kButton, kScheduleRowHeight, MenuArg(-1),             \
   MenuArg(ScheduleDayClicked<k, d>)}
// Row k's table. The click region over the name box (x 26-222) opens the player, and the popup
// anchor after the small button binds row k's plan list to it. The marker picture and marker
// number share the point 428, and the bar's owner draw lies inside the right-hand dark box
// (454-616).
#define SCHEDULE_ROW(k)                                                                                                \
  const MenuItem kRow##k[] = {                                                                                         \
      {MI_OWNER_DRAW, 26, 0, 196, kScheduleRowHeight, MenuArg(DarkBox), {}},                                           \
      {MI_OWNER_DRAW, 454, 0, 162, kScheduleRowHeight, MenuArg(DarkBox), {}},                                          \
      {MI_CLICK_REGION, 26, 0, 196, kScheduleRowHeight, MenuArg(-1), MenuArg(ScheduleRowClicked<k>)},                  \
      {MI_TEXTNO_VAR, 58, kScheduleRowHeight / 2, kScheduleLeftMiddle, 0, MenuVar(&gSched.view.rows[k].name), {}},     \
      {MI_ICON_VAR, 42, kScheduleRowHeight / 2, ALIGN_CENTRED, 0, MenuVar(&gSched.view.rows[k].positionIcon), {}},     \
      {MI_ICON_VAR, 42, kScheduleRowHeight / 2, ALIGN_CENTRED, 0, MenuVar(&gSched.view.rows[k].statusIcon), {}},       \
      {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_PLAIN), {}},                                                         \
      {MI_NUMBER_S16, 42, kScheduleRowHeight / 2, ALIGN_CENTRED, 0, MenuVar(&gSched.view.rows[k].shirt), {}},          \
      {MI_TEXTNO_VAR, 214, kScheduleRowHeight / 2, ALIGN_RIGHT | ALIGN_VMIDDLE, 0, MenuVar(&gSched.view.rows[k].side), \
       {}},                                                                                                            \
      DAY_CELL(k, 0), DAY_CELL(k, 1), DAY_CELL(k, 2), DAY_CELL(k, 3), DAY_CELL(k, 4), DAY_CELL(k, 5),                  \
      DAY_CELL(k, 6),                                                                                                  \
      {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},                                                                    \
      {MI_STRING_BUTTON, 416, 2, kButton, kButton, MenuArg(""), MenuArg(OpensList)},                                   \
      {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gPlanLists[k]), {}},                                                       \
      {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},                                                                    \
      {MI_ICON_VAR, 428, kScheduleRowHeight / 2, ALIGN_CENTRED, 0, MenuVar(&gSched.view.rows[k].markerImage), {}},     \
      {MI_NUMBER_S16, 428, kScheduleRowHeight / 2, ALIGN_CENTRED, 0, MenuVar(&gSched.view.rows[k].markerNumber), {}},  \
      {MI_OWNER_DRAW, 460, 0, kScheduleBarWidth, kScheduleRowHeight, MenuArg(DrawBar<k>), {}},                         \
      {MI_END, 0, 0, 0, 0, {}, {}},                                                                                    \
  };
// Expands to kRow0 … kRow9, which ROW_TABLE places one below another.
SCHEDULE_ROW(0)
SCHEDULE_ROW(1)
SCHEDULE_ROW(2)
SCHEDULE_ROW(3)
SCHEDULE_ROW(4)
SCHEDULE_ROW(5)
SCHEDULE_ROW(6)
SCHEDULE_ROW(7)
SCHEDULE_ROW(8)
SCHEDULE_ROW(9)
#undef SCHEDULE_ROW
#undef DAY_CELL

#define ROW_TABLE(k) \
  {MI_SUBTABLE, 0, kScheduleRowsY + (k) * kScheduleRowStep, 1, 0, MenuArg(static_cast<const void*>(kRow##k)), {}}
#define TOOL(t, x)                                                                                   \
  {MI_ICON_VAR, x, kButtonsY, ALIGN_LEFT | ALIGN_TOP, 0, MenuVar(&gSched.view.toolImage[t]), {}},       \
  {MI_CLICK_REGION, x, kButtonsY, kButton, kButton, MenuArg(-1), MenuArg(ToolClicked<t>)}
#define PLAN_DAY(d)                                                                                       \
  {MI_ICON_VAR, kPlanDayX + kDayStep * (d), kButtonsY, ALIGN_LEFT | ALIGN_TOP, 0,                        \
   MenuVar(&gSched.view.planDayImage[d]), {}},                                                                 \
  {MI_CLICK_REGION, kPlanDayX + kDayStep * (d), kButtonsY, kButton, kButton, MenuArg(-1), MenuArg(PlanDayClicked<d>)}
#define DAY_HEAD(d) {MI_TEXTNO, kDayX + kDayStep * (d), 70, ALIGN_CENTRED, 0, MenuArg(kFirstDayHead + (d)), {}}

}  // namespace

// The screen's table. The header's handler runs on every redraw. Only Mon-Fri get day headings,
// and the "Ext. Tr." caption at 364 covers the two extra days at 376 and 402. The end entry names
// Schedule_Leave as the leave step.
const MenuItem TrainingScheduleMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(TrainingSchedule_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO_VAR, 80, 36, kScheduleLeftMiddle, 0, MenuVar(&gSched.view.clubName), {}},
    {MI_TEXTNO, 480, 36, ALIGN_RIGHT | ALIGN_VMIDDLE, 0, MenuArg(kScheduleTitle), {}},  // clear of the date
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    DAY_HEAD(0), DAY_HEAD(1), DAY_HEAD(2), DAY_HEAD(3), DAY_HEAD(4),
    {MI_TEXTNO, 364, 70, kScheduleLeftMiddle, 0, MenuArg(kExtraTraining), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_TEXTNO, 536, 70, ALIGN_CENTRED, 0, MenuArg(kImprovement), MenuArg(ImprovementClicked)},
    // Scrolling.
    {MI_ICON, 32, 434, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(1205), {}},
    {MI_CLICK_REGION, 32, 434, 40, 20, MenuArg(-1), MenuArg(ScheduleUpClicked)},
    {MI_CLICK_REGION, 32, 456, 40, 20, MenuArg(-1), MenuArg(ScheduleDownClicked)},
    // The painting tools and the "Custom" plan's days.
    TOOL(0, 70), TOOL(1, 96), TOOL(2, 122), TOOL(3, 148),
    PLAN_DAY(0), PLAN_DAY(1), PLAN_DAY(2), PLAN_DAY(3), PLAN_DAY(4), PLAN_DAY(5), PLAN_DAY(6),
    // The players.
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    ROW_TABLE(0), ROW_TABLE(1), ROW_TABLE(2), ROW_TABLE(3), ROW_TABLE(4),
    ROW_TABLE(5), ROW_TABLE(6), ROW_TABLE(7), ROW_TABLE(8), ROW_TABLE(9),
    // The tabs.
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, 0, MenuVar(&gSched.view.retrainLabelColour), {}},
    {MI_TEXT_BUTTON, 78, 440, 161, 30, MenuArg(kRetraining), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gRetrainList), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXT_BUTTON, 239, 440, 161, 30, MenuArg(kTeamTraining), MenuArg(TeamTrainingClicked)},
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, 0, MenuVar(&gSched.view.individualLabelColour), {}},
    {MI_TEXT_BUTTON, 400, 440, 161, 30, MenuArg(kIndividual), MenuArg(IndividualClicked)},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, 570, 438, 40, 40, MenuArg(-1), MenuArg(ScheduleBackClicked)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, MenuArg(Schedule_Leave), MenuArg(DefaultBackHandler)},
};

#undef DAY_HEAD
#undef PLAN_DAY
#undef TOOL
#undef ROW_TABLE

// ---- the screen's steps ----

int16_t TrainingSchedule_Handler(const MenuItem*) {
  // Loads state only on the opening event; every call, including the first, refreshes the view.
  if (GetMenuEvent() == MENU_EVENT_INIT) TrainingSchedule_Open();
  TrainingSchedule_Refresh();
  return 0;
}

// Builds the screen's state from the human club's squad and the training buffer.
void TrainingSchedule_Open() {
  gSched.retrainChoice = SCHEDULE_NO_CHOICE;
  // This test must come before TrainingBuffer_FirstUse, since it uses the not-yet-initialised
  // buffer to spot the first opening and start at the top.
  if (TrainingBuffer.initialised == 0) gSched.offset = 0;  // the first opening
  TrainingBuffer_FirstUse();
  TrainingBuffer.columnMode = 0;
  SetScreenHeader(3);
  const int16_t club = GNW_GetHumanClub(MenuManager);
  ScheduleV().clubName = club >= 0 ? GNW_GetClubTextNo(GNW_GetClubDbId(club)) : int16_t{-1};

  // With no human club, the squad list is filled with -1, so every row stays blank.
  const int16_t human = GNW_GetHumanClub(1);
  if (human >= 0)
    GNW_FillSquadList(human);
  else
    std::fill(std::begin(SquadList), std::end(SquadList), int16_t{-1});
  TrainingBuffer_Sync();
  // length becomes the index of the first -1, or the full SCHEDULE_LIST when there is none; it is
  // counted before the sort below.
  gSched.length = SCHEDULE_LIST;
  for (int i = 0; i < SCHEDULE_LIST; ++i) {
    gSched.list[i] = SquadList[i] >= 0 ? SquadList[i] : int16_t{-1};
    if (gSched.list[i] < 0 && gSched.length == SCHEDULE_LIST) gSched.length = static_cast<int16_t>(i);
  }
  // Keeps the page inside the squad: for example, with length 12, an offset of 10 would need rows
  // up to 20, so it falls back to 0.
  if (gSched.offset + SCHEDULE_ROWS > gSched.length) gSched.offset = 0;
  gSched.paintCode = TRAINING_REST;
  SetSortKeys(kScheduleSortByGroup, SORT_KEY_NONE, SORT_KEY_NONE, SORT_KEY_NONE, SORT_KEY_NONE);
  SortPlayerList(gSched.list, SCHEDULE_LIST);
  TrainingBuffer_SortDays();
  // What the week's work has done since each player came in.
  for (int slot = 0; slot < TRAINING_SLOTS; ++slot) {
    const int16_t p = TrainingBuffer.players[slot];
    if (p < 0) continue;
    const int gain = GNW_GetPlayerTraining(p) - TrainingBuffer.trainingValues[slot];
    const bool retraining = TrainingBuffer.retrainTarget[slot] != RETRAIN_NONE;
    if (gain == 0 && !retraining) continue;
    DPRINT(DEBUG_GENERAL, 10, "TrainingSchedule(): player %d training %+d, retraining %d of %d weeks left\n", p, gain,
           TrainingBuffer.weeksLeft[slot], TrainingBuffer.weeksTotal[slot]);
  }
}

// Refills the view from TrainingBuffer and gSched on every redraw.
void TrainingSchedule_Refresh() {
  ScheduleView& v = ScheduleV();
  const TrainingBufferRecord& t = TrainingBuffer;
  // Plan sums are filled first because ScheduleFillRow's markers compare against them.
  for (int p = 0; p < TRAINING_GROUP_PLANS; ++p) v.planSum[p] = TrainingWeekSum(t.groupPlans[p]);
  for (int i = 0; i < SCHEDULE_TOOLS; ++i)
    v.toolImage[i] = static_cast<int16_t>(kToolImages[i] + (kToolCodes[i] == gSched.paintCode ? kChosenToolStep : 0));
  for (int d = 0; d < TRAINING_DAYS; ++d)
    v.planDayImage[d] = Schedule_DayImage(t.groupPlans[TRAINING_PLAN_CUSTOM][d], d);
  for (int16_t r = 0; r < SCHEDULE_ROWS; ++r) ScheduleFillRow(v.rows[r], ScheduleRowPlayer(r));
  // Label colour 1 marks a pending retrain choice or active individual training, and 0 marks
  // neither.
  v.retrainLabelColour = gSched.retrainChoice != SCHEDULE_NO_CHOICE ? 1 : 0;
  v.individualLabelColour = t.individualTraining != 0 ? 1 : 0;
}

// Maps a day code to its picture; unknown codes give the blank icon. Extra days 5 and 6 use the
// picture kChosenToolStep further on, e.g. rest on day 6 gives 1388.
int16_t Schedule_DayImage(int16_t code, int day) {
  int16_t image = SCHEDULE_BLANK_ICON;
  switch (code) {
    case TRAINING_SKILLS: image = 1382; break;
    case TRAINING_FITNESS: image = 1381; break;
    case TRAINING_TEAM: image = 1383; break;
    case TRAINING_REST: image = 1384; break;
    default: return SCHEDULE_BLANK_ICON;
  }
  return static_cast<int16_t>(day >= kExtraDays ? image + kChosenToolStep : image);
}

// Painting a day with the code it already holds turns it back to rest, so a second click undoes
// the first; painting with rest always leaves rest. A null pointer is ignored.
void Schedule_PaintDay(int16_t* day) {
  if (!day) return;
  *day = *day == gSched.paintCode ? TRAINING_REST : gSched.paintCode;
}

void Schedule_SetTool(int16_t code) { gSched.paintCode = code; }

// Paints day `day` of the Custom plan shown beneath the rows; a day outside the week is ignored,
// but the screen still redraws.
int16_t Schedule_PaintPlanDay(int16_t day) {
  if (day < 0 || day >= TRAINING_DAYS) return MENU_RESULT_REDRAW;
  int16_t& code = TrainingBuffer.groupPlans[TRAINING_PLAN_CUSTOM][day];
  Schedule_PaintDay(&code);
  DPRINT(DEBUG_GENERAL, 10, "TrainingSchedule(): plan 0 day %d -> %d\n", day, code);
  return MENU_RESULT_REDRAW;
}

// Paints one day of a visible row's player; blank rows and invalid days change nothing.
int16_t Schedule_PaintRowDay(int16_t row, int16_t day) {
  const int16_t p = ScheduleRowPlayer(row);
  if (p < 0 || day < 0 || day >= TRAINING_DAYS) return MENU_RESULT_REDRAW;  // a blank row
  int16_t& code = TrainingBuffer.schedules[TrainingBuffer_Find(p)][day];
  Schedule_PaintDay(&code);
  DPRINT(DEBUG_GENERAL, 10, "TrainingSchedule(): player %d day %d -> %d\n", p, day, code);
  return MENU_RESULT_REDRAW;
}

// Runs as the list's prepare callback when it opens. It ticks every plan whose week sum equals the
// player's, so several plans can be ticked, and it keeps the flags so a blank row's list shows the
// last prepared ticks.
void Schedule_PreparePlanList(int16_t row) {
  if (row < 0 || row >= SCHEDULE_ROWS) return;
  PopupRow* list = gPlanLists[row];
  const int16_t p = ScheduleRowPlayer(row);
  gSched.popupPlayer = p;
  if (p < 0) {
    // A blank row: the rows as last prepared.
    for (int k = 0; k < SCHEDULE_PLAN_ROWS; ++k) list[1 + k].flags = gSched.lastPlanTicks[k];
    return;
  }
  const int32_t sum = TrainingWeekSum(TrainingBuffer.schedules[TrainingBuffer_Find(p)]);
  for (int k = 0; k < SCHEDULE_PLAN_ROWS; ++k) {
    PopupRow& item = list[1 + k];
    item.flags = POPUP_ENABLED;
    SetTicked(item, TrainingWeekSum(TrainingBuffer.groupPlans[k]) == sum);
    gSched.lastPlanTicks[k] = item.flags;
  }
}

// Copies the whole plan week into the player's schedule; later edits to the plan do not change
// him.
int16_t Schedule_ChoosePlan(int16_t row, int16_t plan) {
  const int16_t p = ScheduleRowPlayer(row);
  if (p < 0 || plan < 0 || plan >= SCHEDULE_PLAN_ROWS) return POPUP_RESULT_REDRAW;
  TrainingBufferRecord& t = TrainingBuffer;
  std::copy(std::begin(t.groupPlans[plan]), std::end(t.groupPlans[plan]), t.schedules[TrainingBuffer_Find(p)]);
  DPRINT(DEBUG_GENERAL, 10, "TrainingSchedule(): player %d plan %d\n", p, plan);
  return POPUP_RESULT_REDRAW;
}

PopupRow* Schedule_PlanList(int16_t row) { return row >= 0 && row < SCHEDULE_ROWS ? gPlanLists[row] : nullptr; }

// Ticks the row whose target equals the pending choice; with no pending choice, no row is ticked.
void Schedule_PrepareRetrainList() {
  for (int k = 0; k < SCHEDULE_RETRAIN_ROWS; ++k) {
    PopupRow& item = gRetrainList[1 + k];
    item.flags = POPUP_ENABLED;
    SetTicked(item, gSched.retrainChoice != SCHEDULE_NO_CHOICE && TrainingBuffer.retrainChoices[k] == gSched.retrainChoice);
  }
}

// Picking the pending target again cancels it, so the list acts as a toggle.
int16_t Schedule_ChooseRetrain(int16_t choice) {
  if (choice < 0 || choice >= SCHEDULE_RETRAIN_ROWS) return MENU_RESULT_REDRAW;
  const int16_t target = TrainingBuffer.retrainChoices[choice];
  gSched.retrainChoice = target == gSched.retrainChoice ? SCHEDULE_NO_CHOICE : target;
  return MENU_RESULT_REDRAW;
}

PopupRow* Schedule_RetrainList() { return gRetrainList; }

// Three modes. With individual training on, the click opens the Individual Training page at this
// player. With no pending retrain, it opens his player page, which returns here. Otherwise it
// tries to retrain him as the pending target. MenuPlayer is set for every non-blank row before the
// mode is chosen.
int16_t Schedule_RowClick(int16_t row) {
  const int16_t p = ScheduleRowPlayer(row);
  if (p < 0) return 0;  // a blank row
  MenuPlayer = p;
  TrainingBufferRecord& t = TrainingBuffer;
  if (t.individualTraining != 0) {
    TrainingScheduleListIndex = static_cast<int16_t>(gSched.offset + row);
    MenuOption = kOptionIndividual;
    return MENU_RESULT_LEAVE;
  }
  const int16_t target = gSched.retrainChoice;
  if (target == SCHEDULE_NO_CHOICE) {
    ReturnMenuOption = kScheduleOptionSchedule;
    MenuOption = kScheduleOptionPlayerPage;
    return MENU_RESULT_LEAVE;
  }
  // A player who already has the target position cancels the choice without asking.
  if (GNW_GetPositionType(p) == target) {
    gSched.retrainChoice = SCHEDULE_NO_CHOICE;
    return MENU_RESULT_REDRAW;
  }
  const int16_t weeks = RetrainWeeks(p, target);
  if (weeks > kMostWeeks) {
    DPRINT(DEBUG_GENERAL, 10, "TrainingSchedule(): player %d refuses type %d (%d weeks)\n", p, target, weeks);
    DoMessageBox(GetTextNoAddr(kRefuses), 0);
    gSched.retrainChoice = SCHEDULE_NO_CHOICE;
    return MENU_RESULT_REDRAW;
  }
  if (target < 0 || target > 3) return MENU_RESULT_REDRAW;  // no question for it
  // Declining (any answer but 1) keeps the pending choice, so another player can be clicked.
  if (DoQuestionBox(GetTextNoAddr(kRetrainQuestion + target), YesNoButtons, 0) != 1) return MENU_RESULT_REDRAW;
  const int16_t slot = TrainingBuffer_Find(p);
  t.retrainTarget[slot] = static_cast<uint8_t>(target);
  // A negative week count is stored as 0; weeksTotal then equals 0, and Schedule_BarLength draws
  // no bar for it.
  t.weeksLeft[slot] = static_cast<uint8_t>(std::max<int16_t>(weeks, 0));
  t.weeksTotal[slot] = t.weeksLeft[slot];
  gSched.retrainChoice = SCHEDULE_NO_CHOICE;
  DPRINT(DEBUG_GENERAL, 10, "TrainingSchedule(): player %d retrains as type %d over %d weeks\n", p, target, weeks);
  return MENU_RESULT_REDRAW;
}

// Flips the flag between 0 and 1; Refresh shows it through the label colour.
int16_t Schedule_ToggleIndividual() {
  TrainingBuffer.individualTraining = TrainingBuffer.individualTraining != 0 ? 0 : 1;
  DPRINT(DEBUG_GENERAL, 10, "TrainingSchedule(): individual training %d\n", TrainingBuffer.individualTraining);
  return MENU_RESULT_REDRAW;
}

int16_t Schedule_TeamTraining() {
  MenuOption = kScheduleOptionTeamTraining;
  return MENU_RESULT_LEAVE;
}

int16_t Schedule_Improvement() {
  MenuOption = kOptionImprovement;
  return MENU_RESULT_LEAVE;
}

int16_t Schedule_Back() {
  MenuOption = kOptionBack;
  return MENU_RESULT_LEAVE;
}

// Pages by a whole screen. Forward moves only when rows exist past the page, then clamps so the
// last page is full: with length 25 and offset 10, the offset goes to 20, then is clamped to 15,
// showing entries 15-24. Back at the top answers MENU_RESULT_DONE without a redraw; otherwise it
// steps back 10, floored at 0.
int16_t Schedule_Scroll(int16_t delta) {
  int16_t& offset = gSched.offset;
  if (delta > 0) {
    if (offset + SCHEDULE_ROWS < gSched.length) offset = static_cast<int16_t>(offset + SCHEDULE_ROWS);
    if (offset + SCHEDULE_ROWS > gSched.length) offset = static_cast<int16_t>(std::max(0, gSched.length - SCHEDULE_ROWS));
    return MENU_RESULT_REDRAW;
  }
  if (offset == 0) return MENU_RESULT_DONE;
  offset = static_cast<int16_t>(std::max(0, offset - SCHEDULE_ROWS));
  return MENU_RESULT_REDRAW;
}

// The leave step sorts the days, as the opening does.
void Schedule_Leave() { TrainingBuffer_SortDays(); }

// Two modes. Without retraining, the bar is the training gain scaled so that 150 fills w: a gain
// of 60 gives 60 of 150, 300 is clamped to 150 and a fall gives 0. With retraining, it is the
// share of weeks done: 8 total and 2 left give 150 × 6 / 8 = 112. An invalid or empty slot gives
// 0.
int Schedule_BarLength(int16_t slot, int w) {
  if (slot < 0 || slot >= TRAINING_SLOTS || TrainingBuffer.players[slot] < 0) return 0;
  const TrainingBufferRecord& t = TrainingBuffer;
  if (t.retrainTarget[slot] == RETRAIN_NONE) {
    const int change = GNW_GetPlayerTraining(t.players[slot]) - t.trainingValues[slot];
    const int length = w * change / kTrainingPerBar;
    return std::clamp(length, 0, w);  // a value that fell draws no bar
  }
  const int total = t.weeksTotal[slot];
  if (total <= 0) return 0;
  const int done = std::clamp(total - t.weeksLeft[slot], 0, total);
  return w * done / total;
}

// Non-retraining and invalid slots use the training colour; targets 0-3 use their own colour, and
// higher targets the other colour.
uint16_t Schedule_BarColour(int16_t slot) {
  if (slot < 0 || slot >= TRAINING_SLOTS) return kTrainingBarColour;
  const uint8_t target = TrainingBuffer.retrainTarget[slot];
  if (target == RETRAIN_NONE) return kTrainingBarColour;
  return target <= 3 ? kRetrainColours[target] : kRetrainOtherColour;
}

// The fill colour is shared drawing state, so it is saved first and restored at the end. The bar
// and frame are inset 2 units top and bottom, and the frame is drawn after the fill so it stays
// visible. Blank rows draw nothing, not even the frame.
void Schedule_DrawProgressBar(int16_t row, int x, int y, int w, int h) {
  if (row < 0 || row >= SCHEDULE_ROWS) return;
  const ScheduleRow& r = ScheduleV().rows[row];
  if (r.player < 0) return;
  const int32_t fill = GetDrawAttribute(DRAW_ATTR_FILL_COLOUR);
  const int length = Schedule_BarLength(r.slot, w);
  if (length > 0) {
    SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, Schedule_BarColour(r.slot));
    DrawShadeRectangle(x, y + 2, length, h - 4, kBarShade);
  }
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, kBarFrameColour);
  DrawRectangleOutline(x, y + 2, w, h - 4);
  if (r.barText >= 0) DoTextNo(x + w / 2, y + h / 2, ALIGN_CENTRED, r.barText);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, fill);
}

const ScheduleView& Schedule_View() { return gSched.view; }
// Entries outside the list give -1, like entries past the squad's end.
int16_t Schedule_ListAt(int index) {
  return index >= 0 && index < SCHEDULE_LIST ? gSched.list[index] : int16_t{-1};
}
int16_t Schedule_Length() { return gSched.length; }
int16_t Schedule_Offset() { return gSched.offset; }
int16_t Schedule_PaintCode() { return gSched.paintCode; }
int16_t Schedule_RetrainChoice() { return gSched.retrainChoice; }

// Returns the screen to its starting state: an empty list, blank rows and plan days, unchosen tool
// pictures, every popup row enabled with no tick, and list index 0.
void TrainingSchedule_Reset() {
  gSched = ScheduleState{};
  std::fill(std::begin(gSched.list), std::end(gSched.list), int16_t{-1});
  ScheduleV().clubName = -1;
  for (ScheduleRow& r : ScheduleV().rows) ScheduleBlankRow(r);
  for (int d = 0; d < TRAINING_DAYS; ++d) ScheduleV().planDayImage[d] = SCHEDULE_BLANK_ICON;
  for (int i = 0; i < SCHEDULE_TOOLS; ++i) ScheduleV().toolImage[i] = kToolImages[i];
  for (auto& list : gPlanLists)
    for (int k = 0; k < SCHEDULE_PLAN_ROWS; ++k) list[1 + k].flags = POPUP_ENABLED;
  for (int k = 0; k < SCHEDULE_RETRAIN_ROWS; ++k) gRetrainList[1 + k].flags = POPUP_ENABLED;
  TrainingScheduleListIndex = 0;
}
// Runs TrainingSchedule_Reset with the other menu resets.
REGISTER_RESET(RESET_MENUS, TrainingSchedule_Reset);
