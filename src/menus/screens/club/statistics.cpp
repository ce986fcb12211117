// The Statistics screen (see statistics.h).
#include "menus/screens/club/statistics.h"

#include <algorithm>
#include <cstdio>

#include "world/squadlist.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/screens/club/player_page.h"
#include "menus/screens/club/player_stats.h"
#include "menus/screens/club/squad.h"
#include "menus/screens/transfers/short_list.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "menus/system/text_layout_watch.h"
#include "world/text_numbers.h"
#include "world/seasonstate.h"
#include "world/funcs.h"
#include "world/screenstate.h"

namespace {

constexpr int16_t kStatisticsTitle = 167;  // "Statistics"
constexpr int16_t kSideBoth = 38;        // "L/R"
constexpr int16_t kSideBothShort = 95;   // "LR"
constexpr int16_t kShortListIcon = 1358, kOwnClubIcon = 1359;
constexpr int16_t kCaptainIcon = 101, kPenaltyIcon = 1422, kCornerIcon = 1423, kFreeKickIcon = 1424;
constexpr int16_t kKeeperShirt = 1;
constexpr int16_t kStatisticsSortByShirt = 25, kStatisticsSortByGroup = 6, kStatisticsSortByNumber = 0;
constexpr int16_t kStatisticsPickColour = 1;
constexpr int kSquadMax = 32;

// One choosable skill column: head is the text number listed in the column pop-up and the one
// Statistics_ColumnValue switches on, shortHead labels the column button, and key is the sort key
// that the pop-up's "Sort" row sets.
struct Skill {
  int16_t head;
  const char* shortHead;
  int16_t key;
};
// Indexed by the skill number that TeamSelection.columnSkill stores, not in head order: skill 0 is
// head 44 "Pas" with sort key 10, and skill 5 is head 41 "Kpg" with key 7.
constexpr Skill kStatisticsSkills[STATISTICS_SKILLS] = {
    {44, "Pas", 10}, {45, "Sht", 11}, {43, "Tkl", 9},  {42, "Hdg", 8},  {46, "Drb", 12}, {41, "Kpg", 7},
    {47, "Ctrl", 13}, {58, "Ldr", 24}, {48, "Dbl", 14}, {49, "Pce", 15}, {52, "Stm", 18}, {50, "Agl", 16},
    {51, "Pwr", 17}, {53, "Res", 19}, {54, "Vsn", 20}, {55, "Cmp", 21}, {56, "Agr", 22}, {57, "Int", 23},
};
// columnSkill and figure live in TeamSelection and index the tables here, so the two sets of sizes
// must agree.
static_assert(STATISTICS_COLUMNS == TEAM_SELECTION_COLUMNS && STATISTICS_SKILLS == TEAM_SELECTION_SKILLS &&
              STATISTICS_FIGURES == TEAM_SELECTION_FIGURES);

// One figure of the figure column: chooser is the text number listed in the pop-up and switched on
// by Statistics_DisplaySort, and button is the label shown on the figure button.
struct Figure {
  int16_t chooser;
  const char* button;
};
constexpr Figure kFigures[STATISTICS_FIGURES] = {
    {62, "APP"}, {64, "GLS"}, {239, "Con."}, {61, "Age"}, {243, "PER"},
    {244, "MOR"}, {245, "Fit"}, {246, "FTG"}, {1092, "Exp"}, {1870, "LPF"},
};

// The role each duty fills (the Squad screen's roles).
constexpr int16_t kDutyRole[STATISTICS_DUTIES] = {SQUAD_ROLE_CAPTAIN, SQUAD_ROLE_FREE_KICK, SQUAD_ROLE_CORNER,
                                                  SQUAD_ROLE_PENALTY};

// Layout (menu units).
constexpr int kStatisticsRowX = 32, kStatisticsRowY = 96, kStatisticsRowStep = 20;
// Heads start at x 266 and step 38, which is also their width, so the buttons abut.
constexpr int kHeadX = 266, kHeadStep = 38;

// The single instance gSt is what the menu tables point into, so every row item and button reads
// its fields directly.
struct StatisticsState {
  // Kept between visits (the columns, the figure and the grouping go with
  // the saved game: TeamSelection).
  int16_t offset = 0;
  // The player picked first for a shirt swap, or -1. Statistics_Open clears it on each opening.
  int16_t pick = -1;
  // Reset on every opening.
  int16_t sortKey = SORT_KEY_NONE;
  // One flag per list source, indexed by STATISTICS_OWN_CLUB, STATISTICS_OPPONENT and
  // STATISTICS_SHORT_LIST.
  bool source[3] = {true, false, false};
  // Duties armed from the "Duties" list. Each waits for a click on a row and is disarmed once it
  // is served.
  bool duty[STATISTICS_DUTIES] = {};
  // Per call.
  int16_t list[STATISTICS_MAX];
  // Entries in list that are in use; Statistics_Refresh sets every entry past this to -1.
  int16_t length = 0;
  StatisticsRow rows[STATISTICS_ROWS];
  // Stays -1 when MenuClub is not a world club.
  int16_t clubName = -1;
  // These point into the constant tables and are re-pointed on each refresh from TeamSelection.
  const char* figureButton = "APP";
  const char* heads[STATISTICS_COLUMNS] = {};
};
StatisticsState gSt;

// Numbers are BLANK_S16 and text numbers -1. Icons, marks and colours stay 0 from the
// value-initialisation, so the row table and DrawRows show nothing for the row.
StatisticsRow StatisticsBlankRow() {
  StatisticsRow r{};
  r.player = -1;
  r.shirt = BLANK_S16;
  r.name = -1;
  r.side = -1;
  r.figure = BLANK_S16;
  for (int c = 0; c < STATISTICS_COLUMNS; ++c) r.skill[c] = BLANK_S16;
  return r;
}

// A negative player is rejected before any world call.
bool OfClub(int16_t player) { return player >= 0 && GNW_GetPlayerClub(player) == MenuClub; }

// The holder of a role; the club's captain counts while the manager has
// chosen none.
int16_t RoleHolder(int16_t role) {
  const int16_t holder = Squad_RoleHolder(role);
  // The manager's choice wins whenever it is set. Only for the captain of a world club does the
  // code fall back to the first player in the current list who belongs to MenuClub and carries the
  // captain flag. Because it reads gSt.list, it must run after the list is filled.
  if (holder >= 0 || role != SQUAD_ROLE_CAPTAIN || !IsWorldClub(MenuClub)) return holder;
  for (int i = 0; i < gSt.length; ++i) {
    const int16_t p = gSt.list[i];
    if (OfClub(p) && GNW_GetPlayerCaptain(p)) return p;
  }
  return -1;
}

void StatisticsAppend(int16_t player) {
  // Negative players and anything past STATISTICS_MAX are dropped without notice.
  if (player < 0 || gSt.length >= STATISTICS_MAX) return;
  gSt.list[gSt.length++] = player;
}

void AppendSquad(int16_t club) {
  // GNW_FillSquadList fills the global SquadList. The loop reads it until the first negative entry
  // or until 32 entries.
  GNW_FillSquadList(club);
  for (int i = 0; i < kSquadMax && SquadList[i] >= 0; ++i) StatisticsAppend(SquadList[i]);
}

// holders is worked out once per refresh and passed in, so RoleHolder's scan is not repeated for
// every row.
void StatisticsFillRow(StatisticsRow& r, int16_t p, int16_t holders[SQUAD_ROLES]) {
  r = StatisticsBlankRow();
  if (p < 0) return;
  r.player = p;
  const bool own = OfClub(p);
  const int16_t shirt = GNW_GetPlayerShirt(p);
  // Only own-club players with a positive shirt get a number. Opponent and short-list rows keep
  // BLANK_S16, and DrawRows then shows their icons instead.
  if (own && shirt > 0) r.shirt = shirt;
  r.name = GNW_GetPlayerTextNo(p);
  // The swap pick's colour overrides the availability colour.
  r.nameColour = p == gSt.pick ? kStatisticsPickColour : GNW_GetPlayerAvailability(p);
  r.side = GNW_GetSideTextNo(p);
  // "L/R" is replaced by the short "LR" text so it fits the side column.
  if (r.side == kSideBoth) r.side = kSideBothShort;
  r.positionIcon = GNW_GetPositionTypeGraphic(p);
  r.statusIcon = GNW_GetPlayerStatusIcon(p);
  r.shortListMark = ShortList_Contains(p) ? kShortListIcon : int16_t{0};
  r.ownClubMark = own ? kOwnClubIcon : int16_t{0};
  // Role marks are set for own players only. The slots run captain, penalty, corner, free kick,
  // and DrawRows draws them at x 18, 28, 38, 48.
  if (own) {
    if (holders[SQUAD_ROLE_CAPTAIN] == p) r.roleMark[0] = kCaptainIcon;
    if (holders[SQUAD_ROLE_PENALTY] == p) r.roleMark[1] = kPenaltyIcon;
    if (holders[SQUAD_ROLE_CORNER] == p) r.roleMark[2] = kCornerIcon;
    if (holders[SQUAD_ROLE_FREE_KICK] == p) r.roleMark[3] = kFreeKickIcon;
  }
  // The figure depends on TeamSelection.figure, and each skill cell on that column's chosen skill.
  r.figure = Statistics_DisplaySort(p);
  for (int c = 0; c < STATISTICS_COLUMNS; ++c) {
    r.skill[c] = Statistics_ColumnValue(TeamSelection.columnSkill[c], p);
    r.skillColour[c] = StatValueColour(r.skill[c]);
  }
}

// ---- the pop-ups ----

int16_t ColumnPicked(const PopupCall* call);
int16_t FigurePicked(const PopupCall* call);
int16_t DisplayPicked(const PopupCall* call);
int16_t StatisticsDutyPicked(const PopupCall* call);

// Each column list holds a "Sort" row followed by one row per skill. Its array has one more slot,
// for the end row.
constexpr int kColumnRows = 1 + STATISTICS_SKILLS;
PopupRow gColumnLists[STATISTICS_COLUMNS][kColumnRows + 1];
PopupRow gFigureList[STATISTICS_FIGURES + 1];
PopupRow gDisplayList[4];
PopupRow gDutyList[STATISTICS_DUTIES + 1];

PopupRow StatisticsTextRow(int16_t text, PopupRowCallback callback) {
  return {POPUP_ROW_TEXTNO, POPUP_ENABLED, -1, -1, -1, -1, MenuArg(text), callback, nullptr};
}
PopupRow StatisticsEndRow() { return {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr}; }

// Each row is rebuilt enabled and unticked, so UpdateTicks must run afterwards. Every column list
// shares ColumnPicked, which works out the column from the row's address.
void BuildPopups() {
  for (int c = 0; c < STATISTICS_COLUMNS; ++c) {
    gColumnLists[c][0] = StatisticsTextRow(535, ColumnPicked);  // "Sort"
    for (int s = 0; s < STATISTICS_SKILLS; ++s)
      gColumnLists[c][1 + s] = StatisticsTextRow(kStatisticsSkills[s].head, ColumnPicked);
    gColumnLists[c][kColumnRows] = StatisticsEndRow();
  }
  for (int f = 0; f < STATISTICS_FIGURES; ++f) gFigureList[f] = StatisticsTextRow(kFigures[f].chooser, FigurePicked);
  gFigureList[STATISTICS_FIGURES] = StatisticsEndRow();
  gDisplayList[0] = StatisticsTextRow(439, DisplayPicked);  // "Type On"
  gDisplayList[1] = StatisticsTextRow(1069, DisplayPicked);  // "Show Opposition"
  gDisplayList[2] = StatisticsTextRow(423, DisplayPicked);  // "Short List"
  gDisplayList[3] = StatisticsEndRow();
  gDutyList[0] = StatisticsTextRow(579, StatisticsDutyPicked);  // "Select Captain"
  gDutyList[1] = StatisticsTextRow(582, StatisticsDutyPicked);  // "Select Free Kick Taker"
  gDutyList[2] = StatisticsTextRow(580, StatisticsDutyPicked);  // "Select Corner Taker"
  gDutyList[3] = StatisticsTextRow(581, StatisticsDutyPicked);  // "Select Penalty Taker"
  gDutyList[4] = StatisticsEndRow();
}

// Keeps the enabled bit and adds the tick when on.
uint16_t Ticked(bool on) { return static_cast<uint16_t>(POPUP_ENABLED | (on ? POPUP_TICKED : 0)); }

// Row 0 is ticked while the current sort key is this column's skill key. A skill row is ticked
// when that skill is shown in any column, so with columnSkill[3] = 0, skill row 1 is ticked in
// every column's list.
bool ColumnTick(int column, int row) {
  if (row == 0)
    return gSt.sortKey != SORT_KEY_NONE && gSt.sortKey == kStatisticsSkills[TeamSelection.columnSkill[column]].key;
  const int16_t skill = static_cast<int16_t>(row - 1);
  const int16_t* columns = TeamSelection.columnSkill;
  return std::find(columns, columns + STATISTICS_COLUMNS, skill) != columns + STATISTICS_COLUMNS;
}

void UpdateTicks() {
  for (int c = 0; c < STATISTICS_COLUMNS; ++c)
    for (int r = 0; r < kColumnRows; ++r) gColumnLists[c][r].flags = Ticked(ColumnTick(c, r));
  for (int f = 0; f < STATISTICS_FIGURES; ++f) gFigureList[f].flags = Ticked(f == TeamSelection.figure);
  gDisplayList[0].flags = Ticked(TeamSelection.groupByType != 0);
  gDisplayList[1].flags = Ticked(gSt.source[STATISTICS_OPPONENT]);
  gDisplayList[2].flags = Ticked(gSt.source[STATISTICS_SHORT_LIST]);
  for (int d = 0; d < STATISTICS_DUTIES; ++d) gDutyList[d].flags = Ticked(gSt.duty[d]);
}

int16_t ColumnPicked(const PopupCall* call) {
  // Every failure closes the pop-up without changing anything.
  if (!call || !call->rowRecord) return POPUP_RESULT_CLOSE;
  const PopupRow* first = &gColumnLists[0][0];
  // gColumnLists is one contiguous two-dimensional array. The distance from its first row, divided
  // by the stride kColumnRows + 1, gives the column, and the remainder gives the row. With stride
  // s, flat index 2s + 5 is column 2, row 5, which is skill 4.
  const long at = call->rowRecord - first;
  if (at < 0 || at >= STATISTICS_COLUMNS * (kColumnRows + 1)) return POPUP_RESULT_CLOSE;
  const int16_t column = static_cast<int16_t>(at / (kColumnRows + 1));
  const int row = static_cast<int>(at % (kColumnRows + 1));
  if (row == 0) return Statistics_SortColumn(column);
  // Refuses the end-row slot.
  if (row > kColumnRows - 1) return POPUP_RESULT_CLOSE;
  return Statistics_SetColumnSkill(column, static_cast<int16_t>(row - 1));
}
// The figure list is a single list, so call->row is the figure index itself.
int16_t FigurePicked(const PopupCall* call) {
  if (!call || call->row < 0 || call->row >= STATISTICS_FIGURES) return POPUP_RESULT_CLOSE;
  return Statistics_ChooseFigure(call->row);
}
int16_t DisplayPicked(const PopupCall* call) {
  if (!call) return POPUP_RESULT_CLOSE;
  switch (call->row) {
    case 0: return Statistics_ToggleTypeOn();
    case 1: return Statistics_ToggleSource(STATISTICS_OPPONENT);
    case 2: return Statistics_ToggleSource(STATISTICS_SHORT_LIST);
    default: return POPUP_RESULT_CLOSE;
  }
}
// The duty rows are built in kDutyRole's order (captain, free kick, corner, penalty), so row d is
// duty d.
int16_t StatisticsDutyPicked(const PopupCall* call) {
  if (!call || call->row < 0 || call->row >= STATISTICS_DUTIES) return POPUP_RESULT_CLOSE;
  return Statistics_ToggleDuty(call->row);
}

// ---- drawing and handlers ----

void DrawRows(int, int, int, int) {
  // Every row slot gets its shaded box, one unit shorter than the step to leave a gap. Blank rows
  // stop after the box.
  for (int r = 0; r < STATISTICS_ROWS; ++r) {
    const int y = kStatisticsRowY + r * kStatisticsRowStep;
    DrawDarkShadeBox(16, y, 592, kStatisticsRowStep - 1, 0);
    const StatisticsRow& row = gSt.rows[r];
    if (row.player < 0) continue;
    // A shirt number takes the place of the position and status icons.
    if (row.shirt == BLANK_S16) {
      if (row.positionIcon > 0) DoIcon(64, y + 2, ALIGN_LEFT | ALIGN_TOP, row.positionIcon);
      if (row.statusIcon > 0) DoIcon(72, y + 2, ALIGN_LEFT | ALIGN_TOP, row.statusIcon);
    }
    // The short-list and own-club marks share x 56, stacked at y + 2 and y + 11.
    if (row.shortListMark > 0) DoIcon(56, y + 2, ALIGN_LEFT | ALIGN_TOP, row.shortListMark);
    if (row.ownClubMark > 0) DoIcon(56, y + 11, ALIGN_LEFT | ALIGN_TOP, row.ownClubMark);  // under the first, in the row
    // The role marks over the others.
    constexpr int kMarkX[4] = {18, 28, 38, 48};
    // Role marks are drawn last, so they sit over anything already drawn at those x positions.
    for (int m = 0; m < 4; ++m)
      if (row.roleMark[m] > 0) DoIcon(kMarkX[m], y + 2, ALIGN_LEFT | ALIGN_TOP, row.roleMark[m]);
  }
}

// On the init event the screen opens and then refreshes. Every other call only refreshes, so
// Statistics_Open has already set MenuClub and the flags before any fill.
int16_t StatisticsHandler(const MenuItem*) {
  if (GetMenuEvent() == MENU_EVENT_INIT) Statistics_Open();
  Statistics_Refresh();
  return 0;
}

int16_t StatisticsUpClicked(MenuHotspot*) { return Statistics_Scroll(-1); }
int16_t StatisticsDownClicked(MenuHotspot*) { return Statistics_Scroll(1); }
int16_t StatisticsBackClicked(MenuHotspot*) { return Statistics_Back(); }
int16_t SquadTab(MenuHotspot*) { return Statistics_Tab(7); }
int16_t AnalysisTab(MenuHotspot*) { return Statistics_Tab(21); }
// repetition is the row's index within the subtable, 0 to STATISTICS_ROWS - 1. The step functions
// add offset to it.
int16_t StatisticsRowClicked(MenuHotspot* spot) { return spot ? Statistics_RowClick(spot->repetition) : int16_t{0}; }
int16_t StatisticsNameClicked(MenuHotspot* spot) { return spot ? Statistics_NameClick(spot->repetition) : int16_t{0}; }

// For each repetition the subtable advances every variable item by this stride from rows[0]'s
// field, so repetition r reads rows[r].
constexpr int16_t kStatisticsStride = sizeof(StatisticsRow);

// The cell x of 285 + 38c is the middle of head c, which starts at 266 + 38c and is 38 wide.
#define SKILL_CELL(c)                                                                                  \
  {MI_TEXT_COLOUR_VAR, 0, 0, 0, kStatisticsStride, MenuVar(&gSt.rows[0].skillColour[c]), {}},          \
  {MI_NUMBER_S16, 285 + kHeadStep * (c), 3, ALIGN_HCENTRE | ALIGN_TOP, kStatisticsStride,              \
   MenuVar(&gSt.rows[0].skill[c]), {}}

// The row's items run in order: a colour item affects every item after it until the next one, and
// the name is limited to a width of 120 by the fit-width pair around it.
const MenuItem kStatisticsRowTable[] = {
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_NUMBER_S16, 80, 3, ALIGN_RIGHT | ALIGN_TOP, kStatisticsStride, MenuVar(&gSt.rows[0].shirt), {}},
    {MI_CLICK_REGION, 42, 0, 40, kStatisticsRowStep, MenuArg(-1), MenuArg(StatisticsRowClicked)},
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, kStatisticsStride, MenuVar(&gSt.rows[0].nameColour), {}},
    // The name a space clear of the shirt number, and clear of the side.
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(120), {}},
    {MI_TEXTNO_VAR, 88, 3, ALIGN_LEFT | ALIGN_TOP, kStatisticsStride, MenuVar(&gSt.rows[0].name), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, 82, 0, 130, kStatisticsRowStep, MenuArg(-1), MenuArg(StatisticsNameClicked)},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO_VAR, 212, 3, ALIGN_LEFT | ALIGN_TOP, kStatisticsStride, MenuVar(&gSt.rows[0].side), {}},
    {MI_NUMBER_S16, 247, 3, ALIGN_HCENTRE | ALIGN_TOP, kStatisticsStride, MenuVar(&gSt.rows[0].figure), {}},
    SKILL_CELL(0), SKILL_CELL(1), SKILL_CELL(2), SKILL_CELL(3), SKILL_CELL(4),
    SKILL_CELL(5), SKILL_CELL(6), SKILL_CELL(7), SKILL_CELL(8),
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
#undef SKILL_CELL

// Each head button shows gSt.heads[c]. OpensList opens the pop-up anchored right after it, which
// is that column's list.
#define COLUMN_HEAD(c)                                                                                      \
  {MI_STRING_BUTTON_VAR, kHeadX + kHeadStep * (c), 74, 38, 20, MenuVar(&gSt.heads[c]), MenuArg(OpensList)},     \
  {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gColumnLists[c]), {}}

}  // namespace

// Fonts, colours and button types apply to the items that follow them. The owner-drawn row boxes
// come before the row subtable so that its text is drawn over them.
const MenuItem StatisticsMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(StatisticsHandler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXTNO_VAR, 80, 36, ALIGN_LEFT | ALIGN_VMIDDLE, 0, MenuVar(&gSt.clubName), {}},
    {MI_TEXTNO, 480, 36, ALIGN_RIGHT | ALIGN_VMIDDLE, 0, MenuArg(kStatisticsTitle), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_OWNER_DRAW, 16, kStatisticsRowY, 592, STATISTICS_ROWS * kStatisticsRowStep, MenuArg(DrawRows), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_STRING_BUTTON_VAR, 228, 74, 38, 20, MenuVar(&gSt.figureButton), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gFigureList), {}},
    COLUMN_HEAD(0), COLUMN_HEAD(1), COLUMN_HEAD(2), COLUMN_HEAD(3), COLUMN_HEAD(4),
    COLUMN_HEAD(5), COLUMN_HEAD(6), COLUMN_HEAD(7), COLUMN_HEAD(8),
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE, kStatisticsRowX - 32, kStatisticsRowY, STATISTICS_ROWS, kStatisticsRowStep,
     MenuArg(static_cast<const void*>(kStatisticsRowTable)), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_ICON, 24, 440, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(1205), {}},
    {MI_CLICK_REGION, 24, 440, 40, 20, MenuArg(-1), MenuArg(StatisticsUpClicked)},
    {MI_CLICK_REGION, 24, 462, 40, 20, MenuArg(-1), MenuArg(StatisticsDownClicked)},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_BUTTON, 74, 440, 120, 30, MenuArg(453), MenuArg(SquadTab)},         // "Squad"
    {MI_TEXT_BUTTON, 196, 440, 120, 30, MenuArg(497), MenuArg(AnalysisTab)},     // "Stats. Analysis"
    {MI_TEXT_BUTTON, 318, 440, 120, 30, MenuArg(898), MenuArg(OpensList)},       // "Display"
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gDisplayList), {}},
    {MI_TEXT_BUTTON, 440, 440, 120, 30, MenuArg(1815), MenuArg(OpensList)},      // "Duties"
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gDutyList), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, 570, 440, 40, 40, MenuArg(-1), MenuArg(StatisticsBackClicked)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};
#undef COLUMN_HEAD

// ---- values ----

int16_t Statistics_SkillHead(int16_t skill) {
  // An out-of-range skill gives -1, and Statistics_ColumnValue turns that into BLANK_S16.
  return skill >= 0 && skill < STATISTICS_SKILLS ? kStatisticsSkills[skill].head : int16_t{-1};
}
int16_t Statistics_SkillKey(int16_t skill) {
  return skill >= 0 && skill < STATISTICS_SKILLS ? kStatisticsSkills[skill].key : SORT_KEY_NONE;
}

int16_t Statistics_ColumnValue(int16_t skill, int16_t player) {
  const int16_t head = Statistics_SkillHead(skill);
  if (player < 0) return BLANK_S16;
  // Heads 41 to 48 map to ability stats head - 41, so 43 "Tkl" is ability 2. Heads 49 to 55 keep
  // the same offset into the physical stats, so 49 "Pce" is physical 8.
  if (head >= 41 && head <= 48) return GNW_GetPlayerAbilityStat(player, static_cast<int16_t>(head - 41));
  if (head >= 49 && head <= 55) return GNW_GetPlayerPhysicalStat(player, static_cast<int16_t>(head - 41));
  switch (head) {
    case 56: return GNW_GetPlayerPersonalityStat(player, 15);
    case 57: return GNW_GetPlayerPersonalityStat(player, 19);
    case 58: return GNW_GetPlayerPersonalityStat(player, 20);
    default: return BLANK_S16;
  }
}

// The getter is chosen by the chooser text number of TeamSelection.figure. An out-of-range figure
// gives chooser -1 and reaches AbortError, which stops the program.
int16_t Statistics_DisplaySort(int16_t player) {
  const int16_t figure = TeamSelection.figure;
  const int16_t chooser = figure >= 0 && figure < STATISTICS_FIGURES ? kFigures[figure].chooser
                                                                             : int16_t{-1};
  switch (chooser) {
    case 1870: {
      const int16_t rating = GNW_GetPlayerLastMatchRating(player);
      // A rating of 0 is shown blank.
      return rating == 0 ? BLANK_S16 : rating;
    }
    case 1092: return GNW_GetPlayerExperiencePercent(player);
    case 247: return GNW_GetPlayerDispoints(player);
    case 246: return GNW_GetPlayerFatiguePercent(player);
    case 245: return GNW_GetPlayerFitnessPercent(player);
    case 244: return GNW_GetPlayerMoralePercent(player);
    case 243: return GNW_GetPlayerPerf(player);
    case 239: return GNW_GetPlayerContract(player);
    // Goals are blank for players whose position type is 0.
    case 64: return GNW_GetPositionType(player) == 0 ? BLANK_S16 : GNW_GetPlayerGoals(player);
    case 62: return GNW_GetPlayerApps(player);
    case 61: return GNW_GetPlayerAge(player);
    default:
      AbortError("menus\\c_mn22", __LINE__, "DisplaySort() SortByType Invaild Value");
  }
}

// ---- the screen's steps ----

void Statistics_Open() {
  // The pop-ups are rebuilt on every opening. MenuClub is always the club of human manager 1. Sort
  // key, sources, duties and pick are reset, while offset, columns, figure and grouping carry
  // over.
  SetScreenHeader(3);
  BuildPopups();
  MenuClub = GNW_GetHumanClub(1);
  gSt.sortKey = SORT_KEY_NONE;
  gSt.source[STATISTICS_OWN_CLUB] = true;
  gSt.source[STATISTICS_OPPONENT] = false;
  gSt.source[STATISTICS_SHORT_LIST] = false;
  std::fill(gSt.duty, gSt.duty + STATISTICS_DUTIES, false);
  gSt.pick = -1;
  gSt.clubName = IsWorldClub(MenuClub) ? GNW_GetClubTextNo(GNW_GetClubDbId(MenuClub)) : int16_t{-1};
}

void Statistics_Refresh() {
  // The list is rebuilt from nothing on every redraw: own squad, then the opponent, then the short
  // list.
  std::fill(gSt.list, gSt.list + STATISTICS_MAX, int16_t{-1});
  gSt.length = 0;
  const bool club = IsWorldClub(MenuClub);
  if (gSt.source[STATISTICS_OWN_CLUB] && club) AppendSquad(MenuClub);
  if (gSt.source[STATISTICS_OPPONENT]) {
    const int16_t opponent = club ? GNW_GetNextOpponent(MenuClub) : int16_t{-1};
    // With no world opponent the flag is switched off, so the list's tick matches what is shown.
    if (IsWorldClub(opponent))
      AppendSquad(opponent);
    else
      gSt.source[STATISTICS_OPPONENT] = false;
  }
  // The whole player range is scanned, and only a ShortList_Contains result of exactly 1 adds a
  // player.
  if (gSt.source[STATISTICS_SHORT_LIST])
    for (int16_t p = 0; p < PlayerCount; ++p)
      if (ShortList_Contains(p) == 1) StatisticsAppend(p);

  const int16_t key = gSt.sortKey;
  // Five key slots, with unused ones set to SORT_KEY_NONE. Grouping comes first when on, then the
  // chosen key, then shirt and number as tie-breaks. Grouping on with key 10 gives (6, 10, 25, 0,
  // NONE).
  if (TeamSelection.groupByType != 0) {
    if (key != SORT_KEY_NONE)
      SetSortKeys(kStatisticsSortByGroup, key, kStatisticsSortByShirt, kStatisticsSortByNumber, SORT_KEY_NONE);
    else
      SetSortKeys(kStatisticsSortByGroup, kStatisticsSortByShirt, kStatisticsSortByNumber, SORT_KEY_NONE,
                  SORT_KEY_NONE);
  } else if (key != SORT_KEY_NONE) {
    SetSortKeys(key, kStatisticsSortByShirt, kStatisticsSortByNumber, SORT_KEY_NONE, SORT_KEY_NONE);
  } else {
    SetSortKeys(kStatisticsSortByShirt, kStatisticsSortByNumber, SORT_KEY_NONE, SORT_KEY_NONE, SORT_KEY_NONE);
  }
  SortPlayerList(gSt.list, gSt.length);

  // Holders are found after sorting, since the captain fallback scans the finished list.
  int16_t holders[SQUAD_ROLES];
  for (int16_t role = 0; role < SQUAD_ROLES; ++role) holders[role] = RoleHolder(role);
  for (int r = 0; r < STATISTICS_ROWS; ++r) {
    // Rows take entries from offset onward, and rows past length get blank fills.
    const int index = gSt.offset + r;
    StatisticsFillRow(gSt.rows[r], index >= 0 && index < gSt.length ? gSt.list[index] : int16_t{-1}, holders);
  }
  gSt.figureButton = kFigures[TeamSelection.figure].button;
  for (int c = 0; c < STATISTICS_COLUMNS; ++c) gSt.heads[c] = kStatisticsSkills[TeamSelection.columnSkill[c]].shortHead;
  UpdateTicks();
}

int16_t Statistics_SortColumn(int16_t column) {
  // Choosing "Sort" again on the same column's skill clears the sort. Two columns showing the same
  // skill share one key.
  if (column < 0 || column >= STATISTICS_COLUMNS) return POPUP_RESULT_CLOSE;
  const int16_t key = kStatisticsSkills[TeamSelection.columnSkill[column]].key;
  gSt.sortKey = gSt.sortKey == key ? SORT_KEY_NONE : key;
  return MENU_RESULT_REDRAW;
}

int16_t Statistics_SetColumnSkill(int16_t column, int16_t skill) {
  if (column < 0 || column >= STATISTICS_COLUMNS || skill < 0 || skill >= STATISTICS_SKILLS)
    return POPUP_RESULT_CLOSE;
  TeamSelection.columnSkill[column] = skill;
  // Changing any column's skill clears the sort key.
  gSt.sortKey = SORT_KEY_NONE;
  return MENU_RESULT_REDRAW;
}

int16_t Statistics_ChooseFigure(int16_t figure) {
  if (figure < 0 || figure >= STATISTICS_FIGURES) return POPUP_RESULT_CLOSE;
  TeamSelection.figure = figure;
  return MENU_RESULT_REDRAW;
}

int16_t Statistics_ToggleTypeOn() {
  // Any non-zero value counts as on and flips to 0.
  TeamSelection.groupByType = TeamSelection.groupByType != 0 ? 0 : 1;
  return MENU_RESULT_REDRAW;
}

int16_t Statistics_ToggleSource(int16_t source) {
  // STATISTICS_SHORT_LIST is the highest source index.
  if (source < 0 || source > STATISTICS_SHORT_LIST) return POPUP_RESULT_CLOSE;
  gSt.source[source] = !gSt.source[source];
  return MENU_RESULT_REDRAW;
}

int16_t Statistics_ToggleDuty(int16_t duty) {
  if (duty < 0 || duty >= STATISTICS_DUTIES) return POPUP_RESULT_CLOSE;
  gSt.duty[duty] = !gSt.duty[duty];
  return MENU_RESULT_REDRAW;
}

int16_t Statistics_RowClick(int16_t row) {
  const int index = gSt.offset + row;
  // Rows past the list, and players who are not MenuClub's, end the click with no change.
  if (row < 0 || row >= STATISTICS_ROWS || index >= gSt.length) return MENU_RESULT_DONE;
  const int16_t p = gSt.list[index];
  if (!OfClub(p)) return MENU_RESULT_DONE;

  // Pending duties first; the keeper's shirt takes no penalties.
  constexpr int16_t kServeOrder[] = {STATISTICS_DUTY_FREE_KICK, STATISTICS_DUTY_CORNER, STATISTICS_DUTY_PENALTY,
                                     STATISTICS_DUTY_CAPTAIN};
  bool served = false;
  // Every armed duty is served in kServeOrder, so one click can give a player several roles. A
  // skipped penalty stays armed. If nothing was served, for example when only the penalty is armed
  // and shirt 1 is clicked, the click falls through to the shirt-swap pick.
  for (const int16_t duty : kServeOrder) {
    if (!gSt.duty[duty]) continue;
    if (duty == STATISTICS_DUTY_PENALTY && GNW_GetPlayerShirt(p) == kKeeperShirt) continue;
    Squad_SetRoleHolder(kDutyRole[duty], p);
    gSt.duty[duty] = false;
    served = true;
  }
  if (served) return MENU_RESULT_REDRAW;

  // The first click stores the pick, which is drawn in the pick colour. The second click swaps
  // shirts with it. Clicking the same player twice just clears the pick.
  if (gSt.pick < 0) {
    gSt.pick = p;
    return MENU_RESULT_REDRAW;
  }
  const int16_t q = gSt.pick;
  gSt.pick = -1;
  const int16_t shirtP = GNW_GetPlayerShirt(p);
  const int16_t shirtQ = GNW_GetPlayerShirt(q);
  // When shirt 1 is part of the swap, the outfield player's set-piece roles move to the current
  // keeper, who takes the outfield shirt. If q wears 7 and holds the penalty and p wears 1, the
  // penalty goes to p with shirt 7. The captaincy does not move.
  if (p != q && (shirtP == kKeeperShirt || shirtQ == kKeeperShirt)) {
    // The set-piece roles of the outfield shirt go to the player leaving
    // shirt 1.
    const int16_t keeper = shirtP == kKeeperShirt ? p : q;
    const int16_t other = keeper == p ? q : p;
    for (const int16_t role : {SQUAD_ROLE_PENALTY, SQUAD_ROLE_FREE_KICK, SQUAD_ROLE_CORNER})
      if (Squad_RoleHolder(role) == other) Squad_SetRoleHolder(role, keeper);
  }
  // Both shirts are read before either is written.
  GNW_SetPlayerShirt(q, shirtP);
  GNW_SetPlayerShirt(p, shirtQ);
  return MENU_RESULT_REDRAW;
}

int16_t Statistics_NameClick(int16_t row) {
  const int index = gSt.offset + row;
  if (row < 0 || row >= STATISTICS_ROWS || index >= gSt.length || gSt.list[index] < 0) return MENU_RESULT_DONE;
  // MenuOption is passed along, so leaving the player page comes back to this screen.
  OpenPlayerPage(gSt.list[index], MenuOption);
  return MENU_RESULT_LEAVE;
}

int16_t Statistics_Scroll(int16_t delta) {
  // Scrolls one row at a time. Down stops once offset + STATISTICS_ROWS reaches length, and up
  // stops at 0.
  if (delta > 0 && gSt.offset + STATISTICS_ROWS < gSt.length) {
    ++gSt.offset;
    return MENU_RESULT_REDRAW;
  }
  if (delta < 0 && gSt.offset > 0) {
    --gSt.offset;
    return MENU_RESULT_REDRAW;
  }
  return MENU_RESULT_DONE;
}

int16_t Statistics_Tab(int16_t option) {
  // Remembers the current option in ReturnMenuOption before switching to the tab's option.
  ReturnMenuOption = MenuOption;
  MenuOption = option;
  return MENU_RESULT_LEAVE;
}

int16_t Statistics_Back() {
  MenuOption = 3;
  return MENU_RESULT_LEAVE;
}

// ---- what tests look at ----

const StatisticsRow& Statistics_Row(int row) {
  // Out-of-range requests get a shared static row that is reset to blank on every such call.
  static StatisticsRow blank;
  if (row < 0 || row >= STATISTICS_ROWS) {
    blank = StatisticsBlankRow();
    return blank;
  }
  return gSt.rows[row];
}
int16_t Statistics_ListAt(int index) { return index >= 0 && index < gSt.length ? gSt.list[index] : int16_t{-1}; }
int16_t Statistics_Length() { return gSt.length; }
int16_t Statistics_Offset() { return gSt.offset; }
// Negative offsets become 0. There is no upper bound here.
void Statistics_SetOffset(int16_t offset) { gSt.offset = std::max<int16_t>(0, offset); }
int16_t Statistics_SortKey() { return gSt.sortKey; }
int16_t Statistics_Figure() { return TeamSelection.figure; }
int16_t Statistics_ColumnSkill(int column) {
  return column >= 0 && column < STATISTICS_COLUMNS ? TeamSelection.columnSkill[column] : int16_t{-1};
}
bool Statistics_SourceOn(int16_t source) { return source >= 0 && source <= STATISTICS_SHORT_LIST && gSt.source[source]; }
bool Statistics_TypeOn() { return TeamSelection.groupByType != 0; }
bool Statistics_DutyPending(int16_t duty) { return duty >= 0 && duty < STATISTICS_DUTIES && gSt.duty[duty]; }
int16_t Statistics_Pick() { return gSt.pick; }
bool Statistics_ColumnRowTicked(int column, int row) {
  if (column < 0 || column >= STATISTICS_COLUMNS || row < 0 || row >= kColumnRows) return false;
  return (gColumnLists[column][row].flags & POPUP_TICKED) != 0;
}
bool Statistics_FigureRowTicked(int row) {
  return row >= 0 && row < STATISTICS_FIGURES && (gFigureList[row].flags & POPUP_TICKED) != 0;
}

// Rebuilds state, TeamSelection defaults, blank list and rows, heads, pop-ups and ticks, so the
// tests' accessors give consistent answers before any opening.
void Statistics_Reset() {
  gSt = StatisticsState{};
  TeamSelection_Reset();
  std::fill(gSt.list, gSt.list + STATISTICS_MAX, int16_t{-1});
  for (auto& r : gSt.rows) r = StatisticsBlankRow();
  for (int c = 0; c < STATISTICS_COLUMNS; ++c) gSt.heads[c] = kStatisticsSkills[TeamSelection.columnSkill[c]].shortHead;
  BuildPopups();
  UpdateTicks();
}
REGISTER_RESET(RESET_MENUS, Statistics_Reset);
