// Team Training and the player development chart (see team_training.h).
#include "menus/screens/training/team_training.h"

#include <cstdint>
#include <cstdio>

#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_machine.h"
#include "world/money_format.h"
#include "menus/system/text_layout_watch.h"
#include "world/text_numbers.h"
#include "world/funcs.h"
#include "world/funcs_finance.h"
#include "world/players.h"
#include "world/playerstats.h"
#include "world/records.h"

namespace {

// Text numbers used by the menu tables and the drawing code below; the weekday, stat-name and
// proficiency labels are counted from the bases given here.
constexpr int16_t kTeamTrainingTitle = 809;  // "Team Training"
constexpr int16_t kScheduleButton = 653; // "Training Schedule"
constexpr int16_t kProficiency = 1568;   // "Proficiency"
constexpr int16_t kFirstWeekday = 4;     // "Monday"; row r is 4 + r
constexpr int16_t kTextTeam = 461;       // "Team Training"
constexpr int16_t kTextFitness = 245;    // "Fitness"
constexpr int16_t kTextIndividual = 600; // "Individual Training"
constexpr int16_t kTeamTrainingTextAge = 61;  // "Age"
constexpr int16_t kFirstStatName = 41;   // "Keeping"; stat k is 41 + k

// The proficiency labels beside the tools, top to bottom; the fifth row has
// none.
constexpr int16_t kProficiencyLabels[DRILL_DAYS] = {601, 1644, 613, 925, -1};

// Colours (RGB565).
constexpr int32_t kBlack = 0;
constexpr int32_t kFrame = 0xCE59;
constexpr int32_t kProficiencyBar = 0xE0D4;
constexpr int32_t kSplitColour[SPLIT_BARS] = {0xC986, 0x3646, 0x3199};
constexpr int32_t kCurve = 0x06BA;

// Layout (menu units).
constexpr int kTeamTrainingRowsTop = 80, kTeamTrainingRowStep = 38;
// Tool buttons stack every 38 units, which equals kToolH, so the four click regions touch without
// overlapping; the plan's three cells per day sit 50 units apart.
constexpr int kToolX = 200, kToolW = 48, kToolH = 38;
constexpr int kToolTop[TEAM_TRAINING_TOOLS] = {280, 318, 356, 394};
constexpr int kCellX[DRILLS_PER_DAY] = {208, 258, 308};
constexpr int kTeamTrainingBarX = 250;
constexpr int kSplitX = 368, kSplitH = 32;
// Split bars are 60 units apart, and each bar's label and percentage are drawn 10 units above its
// top.
constexpr int kSplitTop[SPLIT_BARS] = {100, 160, 220};
constexpr int16_t kSplitLabel[SPLIT_BARS] = {kTextTeam, kTextFitness, kTextIndividual};

// The chart's panels.
constexpr int kTeamTrainingPanelW = 142, kPanelH = 180;
constexpr int kPanelX0 = 32, kPanelStep = 144;
constexpr int kPanelTop[2] = {72, 254};
constexpr int kAxisY[2] = {242, 424};
constexpr int kAxisX0 = 52;
constexpr int kCaptionX0 = 114;
constexpr int kAxisHeight = 160, kAxisWidth = 120;
// kCurveSteps is the divisor for both the x position and the fraction of xNow, so 13 points spaced
// 8 apart run from 0 to 96 hundred-and-firsts and never reach the full width or the present value.
constexpr int kCurveHeight = 162, kCurveWidth = 122, kCurveSteps = 101, kCurveStep = 8;

// The only copy of the screens' state: the Team Training view, the kind chosen by the tools, and
// the development chart; the menu tables point straight into its fields.
struct TeamTrainingState {
  TeamTrainingView view{};
  int16_t chosenKind = 0;  // survives leaving the screen
  DevChartView chart{};
};
TeamTrainingState gTeamTrainingTeam;

// The mutable accessor for this file; outside code gets only the const view from
// TeamTraining_View.
TeamTrainingView& TeamTrainingV() { return gTeamTrainingTeam.view; }

// Kinds 0-3 map to consecutive images (kind 2 gives 1341); any other stored value, such as a slot
// holding no kind, shows the empty image 2.
int16_t DrillImage(int16_t kind) {
  return kind >= 0 && kind < DRILL_KINDS ? static_cast<int16_t>(DRILL_FIRST_IMAGE + kind) : DRILL_EMPTY_IMAGE;
}

// A translucent box in a colour; the fill colour is kept.
void Shade(int x, int y, int w, int h, int32_t colour, int percent) {
  // The fill colour is a shared draw attribute, so it is saved and restored; otherwise every later
  // fill would use this box's colour.
  const int32_t fill = GetDrawAttribute(DRAW_ATTR_FILL_COLOUR);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, colour);
  DrawShadeRectangle(x, y, w, h, percent);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, fill);
}

// Same save and restore as Shade, because the outline also takes its colour from the fill
// attribute.
void TeamTrainingOutline(int x, int y, int w, int h, int32_t colour) {
  const int32_t fill = GetDrawAttribute(DRAW_ATTR_FILL_COLOUR);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, colour);
  DrawRectangleOutline(x, y, w, h);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, fill);
}

// ---- the menu's handlers ----

// Three handlers serve a tool button and a column of slots each; a fourth
// only the kind-3 button. From a tool (no repetition) they choose the kind,
// from a slot they write the chosen kind into it.
int16_t ToolOrSlot(const MenuHotspot* spot, int16_t kind, int16_t column) {
  if (!spot) return 0;
  // Tool regions are top-level items, so their repetition is negative and the click selects the
  // kind; Kind3 passes column -1 so it always selects. Slot regions repeat inside the day
  // subtable, so their repetition is the weekday row.
  if (spot->repetition < 0 || column < 0) return TeamTraining_ChooseKind(kind);
  return TeamTraining_SetSlot(spot->repetition, column);
}
int16_t Column0Clicked(MenuHotspot* spot) { return ToolOrSlot(spot, 0, 0); }
int16_t Column1Clicked(MenuHotspot* spot) { return ToolOrSlot(spot, 1, 1); }
int16_t Column2Clicked(MenuHotspot* spot) { return ToolOrSlot(spot, 2, 2); }
int16_t Kind3Clicked(MenuHotspot* spot) { return ToolOrSlot(spot, 3, -1); }
int16_t ScheduleClicked(MenuHotspot*) { return TeamTraining_ToSchedule(); }
int16_t TeamTrainingBackClicked(MenuHotspot*) { return TeamTraining_Back(); }
int16_t ChartBackClicked(MenuHotspot*) { return DevChart_Back(); }

// One slotImage row holds DRILLS_PER_DAY int16 values, so this byte stride moves each subtable
// repetition r onto slotImage[r][c]; each label uses one int16 per row.
constexpr int16_t kSlotStride = sizeof(int16_t) * DRILLS_PER_DAY;
constexpr int16_t kLabelStride = sizeof(int16_t);
constexpr uint16_t kTeamTrainingLeftMiddle = ALIGN_LEFT | ALIGN_VMIDDLE;

// One weekday: its box, its three slots and its labels (the proficiency
// labels stand beside the tools below the plan).
const MenuItem kTeamTrainingDayRow[] = {
    {MI_OWNER_DRAW, 32, 0, 174, kTeamTrainingRowStep, MenuArg(DarkBox), {}},
    {MI_ICON_VAR, 232, 19, ALIGN_CENTRED, kSlotStride, MenuVar(&gTeamTrainingTeam.view.slotImage[0][0]), {}},
    {MI_ICON_VAR, 282, 19, ALIGN_CENTRED, kSlotStride, MenuVar(&gTeamTrainingTeam.view.slotImage[0][1]), {}},
    {MI_ICON_VAR, 332, 19, ALIGN_CENTRED, kSlotStride, MenuVar(&gTeamTrainingTeam.view.slotImage[0][2]), {}},
    {MI_CLICK_REGION, kCellX[0], 0, kToolW, kToolH, MenuArg(-1), MenuArg(Column0Clicked)},
    {MI_CLICK_REGION, kCellX[1], 0, kToolW, kToolH, MenuArg(-1), MenuArg(Column1Clicked)},
    {MI_CLICK_REGION, kCellX[2], 0, kToolW, kToolH, MenuArg(-1), MenuArg(Column2Clicked)},
    {MI_TEXTNO_VAR, 40, 19, kTeamTrainingLeftMiddle, kLabelStride, MenuVar(&gTeamTrainingTeam.view.dayLabel[0]), {}},
    {MI_TEXTNO_VAR, 38, 219, kTeamTrainingLeftMiddle, kLabelStride,
     MenuVar(&gTeamTrainingTeam.view.proficiencyLabel[0]), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// The chart's screen.
int16_t gChartTitle = -1;

}  // namespace

// The plan's cell boxes are drawn before the background mark and the summary after it; the day
// rows come from kTeamTrainingDayRow repeated DRILL_DAYS times, 38 units apart, starting at y 80.
const MenuItem TeamTrainingMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(TeamTraining_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_OWNER_DRAW, 0, 0, 640, 480, MenuArg(TeamTraining_DrawCells), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO, 480, 36, ALIGN_RIGHT | ALIGN_VMIDDLE, 0, MenuArg(kTeamTrainingTitle), {}},
    {MI_TEXTNO_VAR, 80, 36, kTeamTrainingLeftMiddle, 0, MenuVar(&gTeamTrainingTeam.view.clubName), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXTNO, 500, 270, ALIGN_RIGHT | ALIGN_VMIDDLE, 0, MenuArg(kProficiency), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_TEXT_BUTTON, 32, 440, 534, 30, MenuArg(kScheduleButton), MenuArg(ScheduleClicked)},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_OWNER_DRAW, 0, 0, 640, 480, MenuArg(TeamTraining_DrawSummary), {}},
    // The tools, top to bottom: kinds 0, 1, 3, 2.
    {MI_ICON_VAR, 224, 299, ALIGN_CENTRED, 0, MenuVar(&gTeamTrainingTeam.view.toolImage[0]), {}},
    {MI_ICON_VAR, 224, 337, ALIGN_CENTRED, 0, MenuVar(&gTeamTrainingTeam.view.toolImage[1]), {}},
    {MI_ICON_VAR, 224, 375, ALIGN_CENTRED, 0, MenuVar(&gTeamTrainingTeam.view.toolImage[2]), {}},
    {MI_ICON_VAR, 224, 413, ALIGN_CENTRED, 0, MenuVar(&gTeamTrainingTeam.view.toolImage[3]), {}},
    {MI_CLICK_REGION, kToolX, kToolTop[0], kToolW, kToolH, MenuArg(-1), MenuArg(Column0Clicked)},
    {MI_CLICK_REGION, kToolX, kToolTop[1], kToolW, kToolH, MenuArg(-1), MenuArg(Column1Clicked)},
    {MI_CLICK_REGION, kToolX, kToolTop[2], kToolW, kToolH, MenuArg(-1), MenuArg(Kind3Clicked)},
    {MI_CLICK_REGION, kToolX, kToolTop[3], kToolW, kToolH, MenuArg(-1), MenuArg(Column2Clicked)},
    {MI_SUBTABLE, 0, kTeamTrainingRowsTop, DRILL_DAYS, kTeamTrainingRowStep,
     MenuArg(static_cast<const void*>(kTeamTrainingDayRow)), {}},
    {MI_CLICK_REGION, 570, 438, 40, 40, MenuArg(-1), MenuArg(TeamTrainingBackClicked)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 0, 0, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// The fit width is set to kTitleFitWidth only around the centred title and reset to 0 straight
// after, so no other text is limited by it.
const MenuItem DevChartMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(DevChart_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_OWNER_DRAW, 0, 0, 640, 480, MenuArg(DevChart_Draw), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(kTitleFitWidth), {}},  // clear of the badge and the date
    {MI_TEXTNO_VAR, 320, 36, ALIGN_CENTRED, 0, MenuVar(&gChartTitle), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(ChartBackClicked)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 0, 0, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// ---- Team Training ----

int16_t TeamTraining_ProficiencyLength(int16_t value) {
  // The percentage is truncated before scaling, so value 30 gives 50 % and 179 pixels, while value
  // 59 gives 98 % and 350 pixels instead of 352.
  return static_cast<int16_t>((value * 100 / PROFICIENCY_TOP) * PROFICIENCY_BAR_LENGTH / 100);
}

TeamTrainingSplit TeamTraining_Split(const TrainingBufferRecord& buffer) {
  TeamTrainingSplit s{};
  for (int slot = 0; slot < TRAINING_SLOTS; ++slot) {
    // A negative player number marks an empty buffer slot; that slot's five weekdays are not
    // counted.
    if (buffer.players[slot] <= -1) continue;
    for (int day = 0; day < DRILL_DAYS; ++day) {
      ++s.days;
      if (buffer.schedules[slot][day] == TRAINING_FITNESS) ++s.fitness;
      if (buffer.schedules[slot][day] == TRAINING_TEAM) ++s.team;
    }
  }
  // Nobody in the buffer: three empty bars at 0 %.
  if (s.days == 0) return s;
  // Individual training takes the remainder, so the three lengths add up to exactly 240: with 15
  // days, 4 Team and 4 Fitness, the lengths are 64, 64 and 240 - 128 = 112, and the percentages
  // are 26, 26 and 48.
  s.length[SPLIT_TEAM] = static_cast<int16_t>(s.team * SPLIT_BAR_LENGTH / s.days);
  s.length[SPLIT_FITNESS] = static_cast<int16_t>(s.fitness * SPLIT_BAR_LENGTH / s.days);
  s.length[SPLIT_INDIVIDUAL] =
      static_cast<int16_t>(SPLIT_BAR_LENGTH - (s.team + s.fitness) * SPLIT_BAR_LENGTH / s.days);
  s.percent[SPLIT_TEAM] = static_cast<int16_t>(s.team * 100 / s.days);
  s.percent[SPLIT_FITNESS] = static_cast<int16_t>(s.fitness * 100 / s.days);
  s.percent[SPLIT_INDIVIDUAL] = static_cast<int16_t>(100 - s.percent[SPLIT_TEAM] - s.percent[SPLIT_FITNESS]);
  return s;
}

const TeamTrainingView& TeamTraining_View() { return gTeamTrainingTeam.view; }

int16_t TeamTraining_Handler(const MenuItem*) {
  TeamTrainingView& v = TeamTrainingV();
  // The header and club name are set only on opening; everything below is rebuilt on every call,
  // so tool and slot clicks appear after the redraw they return.
  if (GetMenuEvent() == MENU_EVENT_INIT) {
    SetScreenHeader(3);
    const int16_t human = GNW_GetHumanClub(MenuManager);
    v.clubName = IsWorldClub(human) ? GNW_GetClubTextNo(GNW_GetClubDbId(human)) : int16_t{-1};
  }
  // chosenKind is copied from the state, which outlives the view, so the marked tool matches the
  // last choice even after leaving and returning.
  v.chosenKind = gTeamTrainingTeam.chosenKind;
  for (int r = 0; r < DRILL_DAYS; ++r)
    for (int c = 0; c < DRILLS_PER_DAY; ++c) v.slotImage[r][c] = DrillImage(TrainingBuffer.drillPlan[r][c]);
  for (int t = 0; t < TEAM_TRAINING_TOOLS; ++t) {
    const int16_t kind = TeamTrainingToolKind[t];
    // Only the chosen kind's tool adds the offset: with kind 3 chosen, the third button shows 1339
    // + 3 + 4 = 1346 and the others show their plain images.
    v.toolImage[t] = static_cast<int16_t>(DRILL_FIRST_IMAGE + kind + (kind == v.chosenKind ? DRILL_CHOSEN_OFFSET : 0));
  }
  for (int r = 0; r < DRILL_DAYS; ++r) {
    v.dayLabel[r] = static_cast<int16_t>(kFirstWeekday + r);
    v.proficiencyLabel[r] = kProficiencyLabels[r];
  }

  // The summary's figures, for the screen's club.
  const int16_t club = MenuClub;
  // Figures are read for MenuClub, while the title uses the human club; when MenuClub is not a
  // world club, all four bars are empty.
  if (IsWorldClub(club)) {
    v.proficiency[0] = GNW_GetClubTeamwork(club);
    v.proficiency[1] = GNW_GetClubSetPieceProficiency2(club);  // free kicks
    v.proficiency[2] = GNW_GetClubSetPieceProficiency3(club);  // penalties
    v.proficiency[3] = GNW_GetClubSetPieceProficiency1(club);  // corners
  } else {
    for (int16_t& value : v.proficiency) value = 0;
  }
  for (int i = 0; i < TEAM_TRAINING_PROFICIENCIES; ++i)
    v.proficiencyLength[i] = TeamTraining_ProficiencyLength(v.proficiency[i]);
  v.split = TeamTraining_Split(TrainingBuffer);
  return 0;
}

int16_t TeamTraining_ChooseKind(int16_t kind) {
  // An out-of-range kind leaves the choice as it was, but the screen still redraws.
  if (kind >= 0 && kind < DRILL_KINDS) gTeamTrainingTeam.chosenKind = kind;
  return MENU_RESULT_REDRAW;
}

int16_t TeamTraining_SetSlot(int16_t row, int16_t column) {
  // Coordinates outside 5 x 3 are ignored, so a stray repetition cannot write past the drill plan.
  if (row < 0 || row >= DRILL_DAYS || column < 0 || column >= DRILLS_PER_DAY) return MENU_RESULT_REDRAW;
  TrainingBuffer.drillPlan[row][column] = gTeamTrainingTeam.chosenKind;
  DPRINT(DEBUG_GENERAL, 10, "TeamTraining(): day %d slot %d -> kind %d\n", row, column, gTeamTrainingTeam.chosenKind);
  return MENU_RESULT_REDRAW;
}

int16_t TeamTraining_ToSchedule() {
  MenuOption = 23;
  return MENU_RESULT_LEAVE;
}

int16_t TeamTraining_Back() {
  MenuOption = 3;
  return MENU_RESULT_LEAVE;
}

void TeamTraining_DrawCells(int, int, int, int) {
  for (int i = 0; i < DRILL_DAYS; ++i) {
    // Each cell begins one unit below its row (row 2 starts at 80 + 1 + 76 = 157), and even rows
    // are shaded darker than odd ones.
    const int y = kTeamTrainingRowsTop + 1 + kTeamTrainingRowStep * i;
    for (const int x : kCellX) {
      Shade(x, y, kToolW, 36, kBlack, i % 2 == 0 ? 50 : 25);
      DrawBlackFrame(x, y, kToolW, 36);
    }
  }
}

void TeamTraining_DrawSummary(int, int, int, int) {
  const TeamTrainingView& v = TeamTrainingV();
  // The tool buttons' frames and the proficiency rows' boxes.
  for (int i = 0; i < TEAM_TRAINING_TOOLS; ++i) {
    const int y = kToolTop[i];
    const int percent = i % 2 == 0 ? 50 : 75;
    DrawBlackFrame(kToolX, y, kToolW, 36);
    Shade(32, y, 166, kToolH, kBlack, percent);
    Shade(kTeamTrainingBarX, y, PROFICIENCY_BAR_LENGTH, 36, kBlack, percent);
  }
  // The proficiency bars with their frames and tick marks.
  for (int i = 0; i < TEAM_TRAINING_PROFICIENCIES; ++i) {
    const int y = kToolTop[i];
    Shade(kTeamTrainingBarX, y, v.proficiencyLength[i], 36, kProficiencyBar, 50);
    TeamTrainingOutline(kTeamTrainingBarX, y, PROFICIENCY_BAR_LENGTH, 36, kFrame);
    const int32_t fill = GetDrawAttribute(DRAW_ATTR_FILL_COLOUR);
    SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, kFrame);
    // The ticks sit 90, 180 and 270 units into the 358-unit bar, close to its quarters, along the
    // bar's bottom 6 units.
    for (const int x : {340, 430, 520}) DrawFilledRectangle(x, y + 30, 1, 6);
    SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, fill);
  }
  // The weekday split.
  for (int b = 0; b < SPLIT_BARS; ++b) {
    const int y = kSplitTop[b];
    Shade(kSplitX, y, v.split.length[b], kSplitH, kSplitColour[b], 75);
    char value[16];
    std::snprintf(value, sizeof value, "%d%%", v.split.percent[b]);
    DoTextAddr(604, y - 10, ALIGN_RIGHT | ALIGN_VMIDDLE, value);
    DoTextNo(372, y - 10, kTeamTrainingLeftMiddle, kSplitLabel[b]);
  }
  // The outlines come after every fill, so each frame is drawn over its bar.
  for (const int y : kSplitTop) TeamTrainingOutline(kSplitX, y, SPLIT_BAR_LENGTH, kSplitH, kFrame);
}

// ---- the development chart ----

DevChartView DevChart_Compute(int16_t player) {
  DevChartView chart{};
  chart.player = -1;
  chart.title = -1;
  for (int k = 0; k < DEV_CHART_PANELS; ++k) {
    DevChartPanel& p = chart.panels[k];
    // Panels run four per row over two rows: k = 5 gives column 1, row 1, origin (196, 424) and
    // caption 46.
    const int c = k % 4, row = k / 4;
    p.caption = static_cast<int16_t>(kFirstStatName + k);
    p.px = static_cast<int16_t>(kAxisX0 + kPanelStep * c);
    p.py = static_cast<int16_t>(kAxisY[row]);
    // Scale 1 in the empty chart keeps every panel's figures defined when no curve is computed.
    p.scale = 1;
  }
  if (!IsWorldPlayer(player)) return chart;

  chart.player = player;
  chart.title = GNW_GetPlayerTextNo(player);
  chart.age = GNW_GetPlayerAge(player);
  chart.xNow = (GNW_GetPlayerCareerApps(player) + GNW_GetPlayerTraining(player) / 2) / 2;
  for (int k = 0; k < DEV_CHART_PANELS; ++k) {
    DevChartPanel& p = chart.panels[k];
    const AbilityStatParts parts = Player_GetAbilityStatParts(player, k);
    p.curve = parts.curve;
    p.base = parts.base;
    const int16_t growth = StatCurve_Growth(p.curve, chart.xNow);
    // The growth at xNow becomes the vertical scale, so the curve reaches full height at the
    // present; 0 becomes 1 so the division below cannot be by zero.
    p.scale = growth != 0 ? growth : int16_t{1};
    p.top = static_cast<int16_t>(p.base + p.scale);
    for (int i = 0; i < DEV_CHART_STEPS; ++i) {
      const int32_t s = kCurveStep * i;
      // With xNow 50, step 6 gives s = 48 and x = 2400 / 101 = 23, plotted at px + 5856 / 101 = px
      // + 57.
      const int32_t x = chart.xNow * s / kCurveSteps;
      // Growth is never negative, so the division is the same unsigned.
      const int32_t height = StatCurve_Growth(p.curve, x) * kCurveHeight / p.scale;
      p.pointX[i] = static_cast<int16_t>(p.px + s * kCurveWidth / kCurveSteps);
      // Screen y decreases upward, so the height is subtracted from the axis line.
      p.pointY[i] = p.py - height;
    }
  }
  return chart;
}

const DevChartView& DevChart_View() { return gTeamTrainingTeam.chart; }

int16_t DevChart_Handler(const MenuItem*) {
  SetScreenHeader(3);
  // The chart is recomputed on every handler call, so it follows MenuPlayer; the title is copied
  // into gChartTitle because the menu's title item reads that variable.
  gTeamTrainingTeam.chart = DevChart_Compute(MenuPlayer);
  gChartTitle = gTeamTrainingTeam.chart.title;
  if (GetMenuEvent() == MENU_EVENT_INIT)
    DPRINT(DEBUG_GENERAL, 10, "DevChart(): player %d at %d\n", MenuPlayer, gTeamTrainingTeam.chart.xNow);
  return 0;
}

void DevChart_Draw(int, int, int, int) {
  const DevChartView& chart = gTeamTrainingTeam.chart;
  // Fill colour and number type are saved here and restored on both exits: the early return for an
  // empty chart and the normal end.
  const int32_t fill = GetDrawAttribute(DRAW_ATTR_FILL_COLOUR);
  const int32_t numberType = GetDrawAttribute(DRAW_ATTR_NUMBER_TYPE);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, kBlack);
  SetDrawAttribute(DRAW_ATTR_NUMBER_TYPE, NUMBER_PLAIN);
  SetFont(0);

  // The panels and their captions.
  for (int k = 0; k < DEV_CHART_PANELS; ++k) {
    const int c = k % 4, row = k / 4;
    const int x = kPanelX0 + kPanelStep * c, y = kPanelTop[row];
    DrawShadeRectangle(x, y, kTeamTrainingPanelW, kPanelH, 50);
    DrawRectangleOutline(x, y, kTeamTrainingPanelW, kPanelH);
    const int cx = kCaptionX0 + kPanelStep * c;
    DoTextNo(cx, y + 4, ALIGN_HCENTRE | ALIGN_TOP, chart.panels[k].caption);
    DoTextNo(cx, kAxisY[row], ALIGN_HCENTRE | ALIGN_TOP, kTeamTrainingTextAge);
  }
  // Without a player, only the panels, captions and age labels are drawn; no axes, numbers or
  // curves.
  if (chart.player < 0) {
    SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, fill);
    SetDrawAttribute(DRAW_ATTR_NUMBER_TYPE, numberType);
    return;
  }

  // The axes, running from the base value to the value now and from age 16
  // to the player's age.
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, kFrame);
  for (const DevChartPanel& p : chart.panels) {
    DrawFilledBar(p.px, p.py - kAxisHeight, 0, kAxisHeight);
    DrawFilledBar(p.px, p.py, kAxisWidth, 0);
    // The top value is placed 162 units up, which matches kCurveHeight, the height a curve point
    // reaches when its growth equals the scale.
    DoNumber(p.px - 18, p.py - 162, ALIGN_LEFT | ALIGN_TOP, p.top);
    DoNumber(p.px - 18, p.py, ALIGN_LEFT | ALIGN_BOTTOM, p.base);
    // The horizontal axis is labelled from a fixed 16 up to the player's current age.
    DoNumber(p.px, p.py, ALIGN_LEFT | ALIGN_TOP, 16);
    DoNumber(p.px + kAxisWidth, p.py, ALIGN_RIGHT | ALIGN_TOP, chart.age);
  }

  // The curves: each step fills the box between the previous point (the
  // origin first) and its own.
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, kCurve);
  // Steps form the outer loop and panels the inner one. Each box spans from the previous point, or
  // the origin for step 0, to the current point, so a rising curve gives a negative height.
  for (int i = 0; i < DEV_CHART_STEPS; ++i) {
    for (const DevChartPanel& p : chart.panels) {
      const int32_t x0 = i == 0 ? p.px : p.pointX[i - 1];
      const int32_t y0 = i == 0 ? p.py : p.pointY[i - 1];
      DrawFilledBar(x0, y0, p.pointX[i] - x0, p.pointY[i] - y0);
    }
  }
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, fill);
  SetDrawAttribute(DRAW_ATTR_NUMBER_TYPE, numberType);
}

int16_t DevChart_Back() {
  MenuOption = 4;
  return MENU_RESULT_LEAVE;
}

void TeamTrainingScreens_Reset() {
  // Value-initialising the state makes kind 0 the chosen kind; the club name and the chart's title
  // and player are then set to -1 explicitly.
  gTeamTrainingTeam = TeamTrainingState{};
  gTeamTrainingTeam.view.clubName = -1;
  // Computing the chart for -1 produces the empty chart, with its captions, origins and scale 1
  // already in place.
  gTeamTrainingTeam.chart = DevChart_Compute(-1);
  gChartTitle = -1;
}
// Registers the reset in the menus group, so the chosen kind returns to 0 whenever that group is
// reset.
REGISTER_RESET(RESET_MENUS, TeamTrainingScreens_Reset);
