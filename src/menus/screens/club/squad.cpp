// The Squad screen (see squad.h).
#include "menus/screens/club/squad.h"

#include <algorithm>
#include <cstdio>

#include "clubsim/clubfacade.h"
#include "world/squadlist.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/screens/club/player_page.h"
#include "menus/screens/transfers/short_list.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_machine.h"
#include "menus/system/tactic_store.h"
#include "world/money_format.h"
#include "world/text_numbers.h"
#include "season/playfix.h"
#include "world/seasonstate.h"
#include "world/funcs.h"

namespace {

// Text numbers of the title, the labels, the value placeholders, the note codes and the two
// message boxes.
constexpr int16_t kSquadTitle = 453;      // "Squad"
constexpr int16_t kManagerLabel = 30;     // "Manager"
constexpr int16_t kDataLabel = 747;       // "Data : "
constexpr int16_t kTextDashes = 1998;     // "---"
constexpr int16_t kTextNoWage = 68;       // "R"
constexpr int16_t kTextNoFigure = 125;    // "-"
constexpr int16_t kNoteListed = 40;       // "TX"
constexpr int16_t kNoteRequest = 1171;    // "RQ"
constexpr int16_t kNoteLoanListed = 39;   // "LN"
constexpr int16_t kNoteContract = 718;    // "CT"
constexpr int16_t kOnHoliday = 1175;      // "This information is unavailable as players are on holiday."
constexpr int16_t kSquadOnLoan = 1130;    // "Sorry this player is on loan."
// A manager field equal to this value shows no manager name.
constexpr int16_t kSquadNoManagerPlayer = 1;  // a club's manager field: nobody
// The substitute count passed to GNW_CompleteMatchTeam for the shown club.
constexpr int16_t kSquadMatchSubstitutes = 5;
// Sort keys: 25 for shirt order, 6 for position groups, and 0 as the last tiebreak after a
// statistic.
constexpr int16_t kSquadSortByShirt = 25, kSquadSortByGroup = 6, kSquadSortByNumber = 0;
// The statistic shown until one is chosen from the "Order" list.
constexpr int16_t kPriceKey = 4;

// The role marks, by role.
// The captain's mark, then the takers' marks of the set-piece icons (penalty
// 1422, corner 1423, free kick 1424), as the Statistics screen shows them: one
// picture means one duty on every screen.
constexpr int16_t kSquadRoleIcons[SQUAD_ROLES] = {101, 1423, 1422, 1424};

// Row layout (menu units).
constexpr int kSquadRowsY = 107, kSquadRowStep = 20;
// Each column holds SQUAD_ROWS rows; the left one starts at x 32, the right one at x 320.
constexpr int kSquadColumnX[2] = {32, 320};
constexpr int kSquadColumnWidth = 286;

struct SquadState {
  int16_t list[SQUAD_MAX_PLAYERS];
  int16_t count = 0;
  bool reserveMode = false;
  int16_t reserveSlot = -1;
  // Set by Squad_ShowReservePool and Squad_ShowForeignClub, read by the next Squad_Open and
  // cleared there whether or not it was used.
  int16_t pendingReserveSlot = -1;  // armed for the next opening
  int16_t foreignClub = -1;         // the foreign flag: a database club outside the world
  int16_t pendingForeignClub = -1;  // armed for the next opening
  // Tells Squad_Open that the screen is coming back from the player page, so it keeps the earlier
  // mode and way back.
  bool toPlayerPage = false;        // the screen was left for the player page
  // The option to return to; Squad_Back uses it only when it is 64, 66 or 11.
  int16_t openedFrom = 3;
  // The first player picked for a shirt swap, -1 while none is picked.
  int16_t selected = -1;
  bool roleArmed[SQUAD_ROLES] = {};
  bool sortByColumn = false;
  bool groupByPosition = false;
  // Squad_Open does not reset this, so the chosen statistic persists across visits.
  int16_t chosenKey = kPriceKey;  // kept between visits
  bool controls = false;

  SquadRow rows[2][SQUAD_ROWS];
  int16_t clubName = -1;
  int16_t managerLabel = -1;
  int16_t managerName = -1;
  int16_t valueHeaderText = 241;
  char valueHeader[64] = {};
  // Points into this object's own valueHeader. A copy keeps the source's address, so Squad_Reset
  // re-points it after assigning a fresh SquadState.
  const char* valueHeaderPtr = valueHeader;
  int16_t numberType = NUMBER_PLAIN;
  const MenuItem* controlTable = nullptr;
  // Null except for a foreign club; a null string draws nothing.
  const char* foreignNote = nullptr;  // what a club outside the world shows in place of its players
};
SquadState gSquad;

// A club outside the world has no players of ours to list.
constexpr char kSquadForeignNote[] = "No squad details are kept for this club.";

void ClearList() {
  std::fill(gSquad.list, gSquad.list + SQUAD_MAX_PLAYERS, int16_t{-1});
  gSquad.count = 0;
}

SquadRow SquadBlankRow() {
  SquadRow r{};
  r.player = -1;
  r.shirt = BLANK_S16;
  r.name = -1;
  r.side = -1;
  r.note = -1;
  r.state = SQUAD_STATE_NONE;
  r.saleStatus = -1;
  r.positionIcon = 0;
  r.statusIcon = 0;
  r.value16 = BLANK_S16;
  r.value32 = MENU_BLANK_VALUE;
  r.valueText = -1;
  r.valueWord = nullptr;
  return r;
}

// Indices 0 to SQUAD_ROWS-1 fill the left column and the rest fill the right; index SQUAD_ROWS+2
// is rows[1][2].
SquadRow& SquadRowOf(int index) { return gSquad.rows[index / SQUAD_ROWS][index % SQUAD_ROWS]; }

// Only indices below PlayerCount have the full record that the loan, captain and suspension reads
// use.
bool SquadHasFullRecord(int16_t player) { return player >= 0 && player < PlayerCount; }

// Away on loan at a club other than the screen's.
bool LoanedOut(int16_t player) {
  // Without a full record, a player never counts as lent out.
  if (!SquadHasFullRecord(player) || !GNW_GetPlayerOnLoan(player)) return false;
  return GNW_GetPlayerLoanClub(player) != MenuClub;
}

// Playing for the screen's club now: his own club's player not lent out,
// or a player it has borrowed.
bool AtClub(int16_t player) {
  // In reserve mode nobody counts as at the club, so no shirt numbers show.
  if (gSquad.reserveMode) return false;
  // A borrowed player counts only for the club that borrowed him; otherwise his own club decides.
  if (SquadHasFullRecord(player) && GNW_GetPlayerOnLoan(player)) return GNW_GetPlayerLoanClub(player) == MenuClub;
  return GNW_GetPlayerClub(player) == MenuClub;
}

// Injured, suspended or unavailable; any one of them makes the row unfit.
bool Unfit(int16_t player) {
  return GNW_GetPlayerInFlag(player) != 0 || GNW_IsPlayerUnderSuspension(player) != 0 ||
         GNW_IsPlayerUnavailable(player) != 0;
}

// Only the first matching note is shown: transfer-listed, then requested, then loan-listed, then a
// contract below 12.
int16_t NoteText(int16_t player) {
  if (GNW_GetPlayerTxList(player)) return kNoteListed;
  if (GNW_GetPlayerTxReq(player)) return kNoteRequest;
  if (GNW_GetPlayerLoanList(player)) return kNoteLoanListed;
  if (GNW_GetPlayerContract(player) < 12) return kNoteContract;
  return -1;
}

// The role variables the match day reads: the captain, the two takers it
// picks by the same skills (the first for corners, the second for
// penalties) and the free-kick taker.
int16_t* RoleVariable(int16_t role) {
  // Any other role has no variable, so holders read as -1 and setting it does nothing.
  switch (role) {
    case SQUAD_ROLE_CAPTAIN: return &HumanChoices.captain;
    case SQUAD_ROLE_CORNER: return &HumanChoices.cornerTaker;
    case SQUAD_ROLE_PENALTY: return &HumanChoices.penaltyTaker;
    case SQUAD_ROLE_FREE_KICK: return &HumanChoices.freeKick;
    default: return nullptr;
  }
}

// Whether the player holds the role; the club's captain counts while the
// manager has chosen none.
bool HoldsRole(int16_t player, int16_t role) {
  // An explicit choice always wins. With none, only the captain role falls back to the club's
  // captain flag, and only for a player at the club outside reserve mode.
  const int16_t holder = Squad_RoleHolder(role);
  if (holder >= 0) return holder == player;
  return role == SQUAD_ROLE_CAPTAIN && !gSquad.reserveMode && SquadHasFullRecord(player) &&
         GNW_GetPlayerCaptain(player) && AtClub(player);
}

// The shirt number shows only for a fit player who is at the club and has shirt number 1 or
// higher.
void SquadFillRow(SquadRow& r, int16_t p) {
  r = SquadBlankRow();
  if (p < 0) return;
  r.player = p;
  const int16_t shirt = GNW_GetPlayerShirt(p);
  const bool unfit = Unfit(p);
  if (shirt != 0 && AtClub(p) && !unfit) r.shirt = shirt;
  r.name = GNW_GetPlayerTextNo(p);
  r.side = GNW_GetSideTextNo(p);
  r.note = NoteText(p);
  // Only one state applies, checked in order: unfit, then loaned out, then no record, then the
  // swap pick.
  if (unfit)
    r.state = SQUAD_STATE_UNFIT;
  else if (LoanedOut(p))
    r.state = SQUAD_STATE_LOANED_OUT;
  else if (!SquadHasFullRecord(p))
    r.state = SQUAD_STATE_NO_RECORD;
  else if (p == gSquad.selected)
    r.state = SQUAD_STATE_SELECTED;
  r.saleStatus = GNW_GetPlayerSaleStatus(p);
  r.positionIcon = GNW_GetPositionTypeGraphic(p);
  r.statusIcon = GNW_GetPlayerStatusIcon(p);
  // Role marks take the places of the icons, in role order.
  int marks = 0;
  // At most two role marks, in role order: the first replaces the position icon and the second the
  // status icon. A captain and penalty taker shows 101 then 1422; a third role is not shown.
  for (int16_t role = 0; role < SQUAD_ROLES && marks < 2; ++role) {
    if (!HoldsRole(p, role)) continue;
    (marks == 0 ? r.positionIcon : r.statusIcon) = kSquadRoleIcons[role];
    ++marks;
  }
  // With one mark the status icon is cleared, so the mark stands alone.
  if (marks == 1) r.statusIcon = 0;
}

// A foreign club shows only its name and the note. Reserve mode or a club outside 0 to NUM_CLUBS-1
// leaves the whole header blank.
void FillHeaderTexts() {
  gSquad.clubName = -1;
  gSquad.managerLabel = -1;
  gSquad.managerName = -1;
  gSquad.foreignNote = nullptr;
  if (gSquad.foreignClub >= 0) {
    gSquad.clubName = GNW_GetClubTextNo(gSquad.foreignClub);
    gSquad.foreignNote = kSquadForeignNote;
    return;
  }
  if (gSquad.reserveMode || MenuClub < 0 || MenuClub >= NUM_CLUBS) return;
  gSquad.clubName = GNW_GetClubTextNo(GNW_GetClubDbId(MenuClub));
  gSquad.managerLabel = kManagerLabel;
  const int16_t manager = GNW_GetClubManager(MenuClub);
  // No manager name for a negative manager or the "nobody" value.
  if (manager >= 0 && manager != kSquadNoManagerPlayer) gSquad.managerName = GNW_GetPlayerTextNo(manager);
}

// ---- drawing ----

// The badge of a club outside the world, in the header's badge box: the
// header draws only the world's clubs' own.
void SquadForeignBadge(int x, int y, int w, int h) {
  // Draws only for a foreign club, and only while HeaderClubBadgeOn is set.
  if (gSquad.foreignClub >= 0 && HeaderClubBadgeOn) GfxGenDrawClubBadge(gSquad.foreignClub, x, y, w, h);
}

// A dark shade under each player's row, as the other player lists have: the
// names in the colours of their states (red for a player who cannot play)
// read on it, which they do not on the background's light top.
void DrawRowShades(int, int, int, int) {
  // Only filled rows get a shade; rows with player -1 stay on the background.
  for (int c = 0; c < 2; ++c)
    for (int r = 0; r < SQUAD_ROWS; ++r)
      if (gSquad.rows[c][r].player >= 0)
        DarkBox(kSquadColumnX[c], kSquadRowsY + r * kSquadRowStep, kSquadColumnWidth, kSquadRowStep - 1);
}

// The icons of every row: position and status, or the role marks.
void DrawRowIcons(int, int, int, int) {
  for (int c = 0; c < 2; ++c) {
    for (int r = 0; r < SQUAD_ROWS; ++r) {
      const SquadRow& row = gSquad.rows[c][r];
      if (row.player < 0) continue;
      const int y = kSquadRowsY + r * kSquadRowStep;
      // An icon value of 0 draws nothing, so cleared icons leave a gap.
      if (row.positionIcon > 0) DoIcon(kSquadColumnX[c] + 22, y, ALIGN_LEFT | ALIGN_TOP, row.positionIcon);
      if (row.statusIcon > 0) DoIcon(kSquadColumnX[c] + 40, y, ALIGN_LEFT | ALIGN_TOP, row.statusIcon);
    }
  }
}

// ---- handlers ----

int16_t SquadHandler(const MenuItem*) {
  // Unlike the improvement page, Open does not refresh; this handler refreshes on every event, the
  // first included.
  if (GetMenuEvent() == MENU_EVENT_INIT) Squad_Open();
  Squad_Refresh();
  return 0;
}

// Row clicks act only on the human manager's own squad, and only on a filled row.
int16_t ClickAt(int index) {
  if (!gSquad.controls || index < 0 || index >= SQUAD_MAX_PLAYERS) return 0;
  const int16_t player = SquadRowOf(index).player;
  if (player < 0) return 0;
  return Squad_ClickPlayer(player);
}
int16_t ClickLeft(MenuHotspot* spot) { return ClickAt(spot ? spot->repetition : -1); }
// The right column's hotspots add SQUAD_ROWS to reach the second half of the list.
int16_t ClickRight(MenuHotspot* spot) { return ClickAt(spot ? SQUAD_ROWS + spot->repetition : -1); }

// Name clicks work on any club's squad, controls or not.
int16_t NameAt(int index) {
  if (index < 0 || index >= SQUAD_MAX_PLAYERS) return 0;
  const int16_t player = SquadRowOf(index).player;
  if (player < 0) return 0;
  return Squad_NameClick(player);
}
int16_t NameLeft(MenuHotspot* spot) { return NameAt(spot ? spot->repetition : -1); }
int16_t NameRight(MenuHotspot* spot) { return NameAt(spot ? SQUAD_ROWS + spot->repetition : -1); }

int16_t StatisticsClicked(MenuHotspot*) {
  MenuOption = 80;
  return MENU_RESULT_LEAVE;
}
int16_t StatsAnalysisClicked(MenuHotspot*) {
  MenuOption = 21;
  return MENU_RESULT_LEAVE;
}
int16_t SquadBackClicked(MenuHotspot*) { return Squad_Back(); }

// The row index picks the key, so gOrderList must keep the order of SquadStatisticKeys.
int16_t OrderPicked(const PopupCall* call) {
  if (!call || call->row < 0 || call->row >= SQUAD_STATISTICS) return POPUP_RESULT_CLOSE;
  return Squad_ChooseStatistic(SquadStatisticKeys[call->row]);
}
// The row index is taken as the role, so gDutiesList follows role order.
int16_t SquadDutyPicked(const PopupCall* call) {
  if (!call || call->row < 0 || call->row >= SQUAD_ROLES) return POPUP_RESULT_CLOSE;
  Squad_ArmRole(call->row);
  return MENU_RESULT_REDRAW;
}

#define ORDER_ROW(label) {POPUP_ROW_STRING, POPUP_ENABLED, -1, -1, -1, -1, MenuArg(label), OrderPicked, nullptr}
// Labels in the same order as SquadStatisticKeys: 30, 31, 28, 27, 4, 29, 32, 33, 34, 35, 2, 36,
// 37, 38.
PopupRow gOrderList[] = {
    ORDER_ROW("Appearances"), ORDER_ROW("Goals"),       ORDER_ROW("Contract"), ORDER_ROW("Wage / Wk"),
    ORDER_ROW("Price"),       ORDER_ROW("Performance"), ORDER_ROW("Morale"),   ORDER_ROW("Fitness"),
    ORDER_ROW("Fatigue"),     ORDER_ROW("Dis. Points"), ORDER_ROW("Age"),      ORDER_ROW("Experience"),
    ORDER_ROW("Assists"),     ORDER_ROW("Last Perf."),
    {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr},
};
#undef ORDER_ROW

PopupRow gDutiesList[] = {
    {POPUP_ROW_TEXTNO, POPUP_ENABLED, -1, -1, -1, -1, MenuArg(579), SquadDutyPicked, nullptr},  // "Select Captain"
    {POPUP_ROW_TEXTNO, POPUP_ENABLED, -1, -1, -1, -1, MenuArg(580), SquadDutyPicked, nullptr},  // "Select Corner Taker"
    {POPUP_ROW_TEXTNO, POPUP_ENABLED, -1, -1, -1, -1, MenuArg(581), SquadDutyPicked,
     nullptr},  // "Select Penalty Taker"
    {POPUP_ROW_TEXTNO, POPUP_ENABLED, -1, -1, -1, -1, MenuArg(582), SquadDutyPicked,
     nullptr},  // "Select Free Kick Taker"
    {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr},
};

// The subtable advances each variable item by this stride to reach the same field of the next row.
constexpr int16_t kSquadRowStride = sizeof(SquadRow);

// One column of a row: shirt, name (in the colour of its state), side,
// note and the statistic; the click regions of the row and of the name.
#define SQUAD_COLUMN(c, click, nameClick)                                                                                \
  {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},                                                                          \
  {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_PLAIN), {}},                                                               \
  {MI_NUMBER_S16, kSquadColumnX[c] + 18, 2, ALIGN_RIGHT | ALIGN_TOP, kSquadRowStride,                                    \
   MenuVar(&gSquad.rows[c][0].shirt), {}},                                                                               \
  {MI_CLICK_REGION, kSquadColumnX[c], 0, 58, 20, MenuArg(-1), MenuArg(click)},                                           \
  {MI_TEXT_COLOUR_VAR, 0, 0, 0, kSquadRowStride, MenuVar(&gSquad.rows[c][0].state), {}},                                 \
  {MI_TEXTNO_VAR, kSquadColumnX[c] + 60, 2, ALIGN_LEFT | ALIGN_TOP, kSquadRowStride, MenuVar(&gSquad.rows[c][0].name),   \
   {}},                                                                                                                  \
  {MI_CLICK_REGION, kSquadColumnX[c] + 58, 0, 112, 20, MenuArg(-1), MenuArg(nameClick)},                                 \
  {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},                                                                          \
  {MI_TEXTNO_VAR, kSquadColumnX[c] + 174, 2, ALIGN_LEFT | ALIGN_TOP, kSquadRowStride,                                    \
   MenuVar(&gSquad.rows[c][0].side), {}},                                                                                \
  {MI_TEXTNO_VAR, kSquadColumnX[c] + 204, 2, ALIGN_LEFT | ALIGN_TOP, kSquadRowStride,                                    \
   MenuVar(&gSquad.rows[c][0].note), {}},                                                                                \
  {MI_NUMBER_TYPE_VAR, 0, 0, 0, 0, MenuVar(&gSquad.numberType), {}},                                                     \
  {MI_NUMBER_S16, kSquadColumnX[c] + 282, 2, ALIGN_RIGHT | ALIGN_TOP, kSquadRowStride,                                   \
   MenuVar(&gSquad.rows[c][0].value16), {}},                                                                             \
  {MI_NUMBER_S32, kSquadColumnX[c] + 282, 2, ALIGN_RIGHT | ALIGN_TOP, kSquadRowStride,                                   \
   MenuVar(&gSquad.rows[c][0].value32), {}},                                                                             \
  {MI_TEXTNO_VAR, kSquadColumnX[c] + 282, 2, ALIGN_RIGHT | ALIGN_TOP, kSquadRowStride,                                   \
   MenuVar(&gSquad.rows[c][0].valueText), {}},                                                                           \
  {MI_STRING_VAR, kSquadColumnX[c] + 282, 2, ALIGN_RIGHT | ALIGN_TOP, kSquadRowStride,                                   \
   MenuVar(&gSquad.rows[c][0].valueWord), {}}

// Drawn SQUAD_ROWS times, 20 units apart; each pass draws one row of both columns.
const MenuItem kSquadRowTable[] = {
    SQUAD_COLUMN(0, ClickLeft, NameLeft),
    SQUAD_COLUMN(1, ClickRight, NameRight),
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_PLAIN), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
#undef SQUAD_COLUMN

// The buttons of the human manager's own squad.
const MenuItem kControlTable[] = {
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_BUTTON, 32, 440, 0, 0, MenuArg(167), MenuArg(StatisticsClicked)},      // "Statistics"
    {MI_TEXT_BUTTON, 166, 440, 0, 0, MenuArg(497), MenuArg(StatsAnalysisClicked)},  // "Stats. Analysis"
    {MI_TEXT_BUTTON, 434, 440, 0, 0, MenuArg(1815), MenuArg(OpensList)},            // "Duties"
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gDutiesList), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

}  // namespace

// Every key here has a case in DisplaySort.
const int16_t SquadStatisticKeys[SQUAD_STATISTICS] = {30, 31, 28, 27, 4, 29, 32, 33, 34, 35, 2, 36, 37, 38};

const MenuItem SquadMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(SquadHandler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXTNO_VAR, 80, 36, ALIGN_LEFT | ALIGN_VMIDDLE, 0, MenuVar(&gSquad.clubName), {}},
    {MI_TEXTNO, 480, 36, ALIGN_RIGHT | ALIGN_VMIDDLE, 0, MenuArg(kSquadTitle), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_OWNER_DRAW, 32, 70, 576, 28, MenuArg(DarkBox), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXTNO_VAR, 316, 50, ALIGN_RIGHT | ALIGN_TOP, 0, MenuVar(&gSquad.managerLabel), {}},
    {MI_TEXTNO_VAR, 324, 50, ALIGN_LEFT | ALIGN_TOP, 0, MenuVar(&gSquad.managerName), {}},
    // The sort buttons: the position groups and the statistic's column.
    {MI_ICON, 54, 80, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(91), MenuArg(Squad_ToggleGroupByPosition)},
    {MI_ICON, 342, 80, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(91), MenuArg(Squad_ToggleGroupByPosition)},
    {MI_TEXTNO_VAR, 314, 80, ALIGN_RIGHT | ALIGN_TOP, 0, MenuVar(&gSquad.valueHeaderText), MenuArg(Squad_ToggleSortByColumn)},
    {MI_TEXTNO_VAR, 602, 80, ALIGN_RIGHT | ALIGN_TOP, 0, MenuVar(&gSquad.valueHeaderText), MenuArg(Squad_ToggleSortByColumn)},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_OWNER_DRAW, 32, kSquadRowsY, 576, SQUAD_ROWS * kSquadRowStep, MenuArg(DrawRowShades), {}},
    {MI_SUBTABLE, 0, kSquadRowsY, SQUAD_ROWS, kSquadRowStep, MenuArg(static_cast<const void*>(kSquadRowTable)), {}},
    {MI_OWNER_DRAW, 32, kSquadRowsY, 576, SQUAD_ROWS * kSquadRowStep, MenuArg(DrawRowIcons), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE_VAR, 0, 0, 1, 0, MenuVar(&gSquad.controlTable), {}},
    // The statistic's button and its "Order" list.
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_STRING_BUTTON_VAR, 300, 440, 126, 22, MenuVar(&gSquad.valueHeaderPtr), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gOrderList), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(SquadBackClicked)},
    {MI_STRING_VAR, 320, 250, ALIGN_CENTRED, 0, MenuVar(&gSquad.foreignNote), {}},
    {MI_OWNER_DRAW, 24, 12, 52, 52, MenuArg(SquadForeignBadge), {}},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// ---- the screen's steps ----

void Squad_ShowReservePool(int16_t slot) { gSquad.pendingReserveSlot = slot < 0 ? int16_t{-1} : slot; }
void Squad_ShowForeignClub(int16_t dbClub) { gSquad.pendingForeignClub = dbClub < 0 ? int16_t{-1} : dbClub; }

// Decides what to list, fills gSquad.list from SquadList, and resets the sort and the pending
// picks.
void Squad_Open() {
  // Back from the player page, the earlier reserve slot, foreign club and openedFrom stay as they
  // were.
  if (gSquad.toPlayerPage) {
    // Back from the player page: the same list, and the same way back.
    gSquad.toPlayerPage = false;
  } else {
    gSquad.openedFrom = ReturnMenuOption;
    gSquad.reserveMode = gSquad.pendingReserveSlot >= 0;
    gSquad.reserveSlot = gSquad.pendingReserveSlot;
    // A reserve slot wins over a foreign club that was armed at the same time.
    gSquad.foreignClub = gSquad.reserveMode ? int16_t{-1} : gSquad.pendingForeignClub;
  }
  // Both pending values are cleared on every opening, so each applies to one visit only.
  gSquad.pendingReserveSlot = -1;
  gSquad.pendingForeignClub = -1;

  ClearList();
  if (gSquad.foreignClub >= 0) {
    for (auto& p : SquadList) p = -1;  // no players of it in the world
  } else if (gSquad.reserveMode) {
    GNW_FillReserveList(gSquad.reserveSlot);
  } else if (MenuClub >= 0 && MenuClub < NUM_CLUBS) {
    GNW_FillSquadList(MenuClub);
    // The match team is completed only for a club that has a record.
    if (GNW_GetClubRecord(MenuClub) != nullptr) GNW_CompleteMatchTeam(MenuClub, kSquadMatchSubstitutes);
  } else {
    for (auto& p : SquadList) p = -1;
  }
  // The suspended and injured counts feed only the debug log.
  int suspended = 0, injured = 0;
  for (int i = 0; i < SQUAD_MAX_PLAYERS; ++i) {
    gSquad.list[i] = SquadList[i];
    if (SquadList[i] < 0) continue;
    ++gSquad.count;
    if (!SquadHasFullRecord(SquadList[i])) continue;
    if (GNW_IsPlayerUnderSuspension(SquadList[i]) != 0) ++suspended;
    if (GNW_GetPlayerInFlag(SquadList[i]) != 0) ++injured;
  }
  DPRINT(DEBUG_GENERAL, 10, "Squad(): club %d lists %d players, %d suspended, %d injured\n", MenuClub, gSquad.count,
         suspended, injured);

  // The sort flags, armed roles and swap pick start fresh on every opening; the chosen statistic
  // does not.
  gSquad.sortByColumn = false;
  gSquad.groupByPosition = false;
  std::fill(gSquad.roleArmed, gSquad.roleArmed + SQUAD_ROLES, false);
  gSquad.selected = -1;
  // Header 2 for the reserve pool or a foreign club; 3 otherwise.
  SetScreenHeader(gSquad.reserveMode || gSquad.foreignClub >= 0 ? 2 : 3);
  const int16_t human = GNW_GetHumanClub(MenuManager);
  // The buttons and row clicks show only for the human manager's own club, outside reserve and
  // foreign views.
  gSquad.controls = !gSquad.reserveMode && gSquad.foreignClub < 0 && human >= 0 && human == MenuClub;
  gSquad.controlTable = gSquad.controls ? kControlTable : nullptr;
  FillHeaderTexts();
}

void Squad_Refresh() {
  // Sort order: neither flag sorts by shirt; column alone sorts by the statistic, then player
  // number; grouping alone sorts by group, then shirt; both sort by group, then statistic, then
  // player number.
  const int16_t key = gSquad.chosenKey;
  if (!gSquad.sortByColumn && !gSquad.groupByPosition)
    SetSortKeys(kSquadSortByShirt, SORT_KEY_NONE, SORT_KEY_NONE, SORT_KEY_NONE, SORT_KEY_NONE);
  else if (gSquad.sortByColumn && !gSquad.groupByPosition)
    SetSortKeys(key, kSquadSortByNumber, SORT_KEY_NONE, SORT_KEY_NONE, SORT_KEY_NONE);
  else if (!gSquad.sortByColumn)
    SetSortKeys(kSquadSortByGroup, kSquadSortByShirt, SORT_KEY_NONE, SORT_KEY_NONE, SORT_KEY_NONE);
  else
    SetSortKeys(kSquadSortByGroup, key, kSquadSortByNumber, SORT_KEY_NONE, SORT_KEY_NONE);
  // Sorts gSquad.list in place; every row is then rebuilt from it.
  SortPlayerList(gSquad.list, SQUAD_MAX_PLAYERS);
  for (int i = 0; i < SQUAD_MAX_PLAYERS; ++i) SquadFillRow(SquadRowOf(i), gSquad.list[i]);
  DisplaySort(key);
}

// Clears every value first so the previous statistic does not linger, sets the header text, then
// fills each listed player's value.
void DisplaySort(int16_t sortByType) {
  for (int i = 0; i < SQUAD_MAX_PLAYERS; ++i) {
    SquadRow& r = SquadRowOf(i);
    r.value16 = BLANK_S16;
    r.value32 = MENU_BLANK_VALUE;
    r.valueText = -1;
    r.valueWord = nullptr;
  }
  int16_t header = -1;
  switch (sortByType) {
    case 30: header = 62; break;    // "Appearances"
    case 31: header = 64; break;    // "Goals"
    case 28: header = 63; break;    // "Contract"
    case 27: header = 240; break;   // "Wage"
    case 2: header = 61; break;     // "Age"
    case 4: header = 241; break;    // "Price"
    case 25: header = 242; break;   // "Shirt No."
    case 29: header = 243; break;   // "Performance"
    case 32: header = 244; break;   // "Morale"
    case 33: header = 245; break;   // "Fitness"
    case 34: header = 246; break;   // "Fatigue"
    case 35: header = 247; break;   // "Dis. Points"
    case 36: header = 1092; break;  // "Experience"
    case 37: header = 956; break;   // "Assists"
    case 38: header = 1575; break;  // "Last Perf."
    // Any key not listed above stops the program.
    default:
      std::printf("M_MN7 - what am I sorting by - Cos I dont know\n");
      std::fflush(stdout);
      AbortError("m_mn7", 220, "DisplaySort() SortByType Invaild Value");
  }
  gSquad.valueHeaderText = header;
  std::snprintf(gSquad.valueHeader, sizeof gSquad.valueHeader, "%s %s", GetTextNoAddr(kDataLabel),
                GetTextNoAddr(header));
  // Wage and price are shown as money; everything else is plain.
  gSquad.numberType = (sortByType == 27 || sortByType == 4) ? NUMBER_MONEY : NUMBER_PLAIN;

  for (int i = 0; i < SQUAD_MAX_PLAYERS; ++i) {
    SquadRow& r = SquadRowOf(i);
    const int16_t p = r.player;
    if (p < 0) continue;
    switch (sortByType) {
      case 30: r.value16 = GNW_GetPlayerApps(p); break;
      case 31:
        // Position type 0 gets no goals figure.
        if (GNW_GetPositionType(p) != 0) r.value16 = GNW_GetPlayerGoals(p);
        break;
      case 28:
        if (GNW_GetPlayerBossvane(p)) r.valueText = kTextDashes;
        else r.value16 = GNW_GetPlayerContract(p);
        break;
      case 27:
        if (GNW_GetPlayerBossvane(p)) r.valueText = kTextDashes;
        else r.value32 = GNW_GetPlayerWage(p);
        break;
      case 2: r.value16 = GNW_GetPlayerAge(p); break;
      case 4:
        if (GNW_GetPlayerBossvane(p)) {
          r.valueText = kTextDashes;
        } else if (GNW_GetPlayerWage(p) == 0) {
          r.valueText = kTextNoWage;
        } else {
          r.value32 = PlayerShownPrice(p);
          // When PlayerNominalWord gives a word for the price, the word replaces the figure.
          if (const char* nominal = PlayerNominalWord(r.value32)) {
            r.value32 = MENU_BLANK_VALUE;
            r.valueWord = nominal;
          }
        }
        break;
      // The shirt key shows the player's note as its value.
      case 25: r.valueText = r.note; break;
      case 29: {
        const int16_t perf = GNW_GetPlayerPerf(p);
        if (perf == 0) r.valueText = kTextNoFigure;
        else r.value16 = perf;
        break;
      }
      case 32: r.value16 = GNW_GetPlayerMoralePercent(p); break;
      case 33: r.value16 = GNW_GetPlayerFitnessPercent(p); break;
      case 34: r.value16 = GNW_GetPlayerFatiguePercent(p); break;
      case 35: r.value16 = GNW_GetPlayerDispoints(p); break;
      case 36: r.value16 = GNW_GetPlayerExperiencePercent(p); break;
      case 37: r.value16 = GNW_GetPlayerAssists(p); break;
      case 38: {
        const int16_t rating = GNW_GetPlayerLastMatchRating(p);
        // A rating of 0 leaves the cell blank.
        if (rating != 0) r.value16 = rating;
        break;
      }
      default: break;
    }
  }
}

void Squad_SetSortFlags(bool byColumn, bool byPosition) {
  gSquad.sortByColumn = byColumn;
  gSquad.groupByPosition = byPosition;
}
int16_t Squad_ToggleSortByColumn(MenuHotspot*) {
  gSquad.sortByColumn = !gSquad.sortByColumn;
  return MENU_RESULT_REDRAW;
}
int16_t Squad_ToggleGroupByPosition(MenuHotspot*) {
  gSquad.groupByPosition = !gSquad.groupByPosition;
  return MENU_RESULT_REDRAW;
}

int16_t Squad_ChooseStatistic(int16_t key) {
  // Between the window's end day and day 366, morale, fitness and fatigue are refused with the
  // holiday message, and the key stays as it was.
  if (key == 32 || key == 33 || key == 34) {
    const int16_t day = GNW_GetCurrentDay();
    if (day >= GNW_GetWindowEndDay() && day <= 366) {
      DoMessageBox(GetTextNoAddr(kOnHoliday), 0);
      return MENU_RESULT_REDRAW;
    }
  }
  // A key outside the list is ignored, with a redraw.
  if (std::find(SquadStatisticKeys, SquadStatisticKeys + SQUAD_STATISTICS, key) == SquadStatisticKeys + SQUAD_STATISTICS)
    return MENU_RESULT_REDRAW;  // not a choice of the list
  gSquad.chosenKey = key;
  return MENU_RESULT_REDRAW;
}

// Arming one role disarms the others, so only one choice is open at a time.
void Squad_ArmRole(int16_t role) {
  if (role < 0 || role >= SQUAD_ROLES) return;
  std::fill(gSquad.roleArmed, gSquad.roleArmed + SQUAD_ROLES, false);
  gSquad.roleArmed[role] = true;
}

int16_t Squad_RoleHolder(int16_t role) {
  const int16_t* variable = RoleVariable(role);
  return variable ? *variable : int16_t{-1};
}

void Squad_SetRoleHolder(int16_t role, int16_t player, int16_t club) {
  int16_t* variable = RoleVariable(role);
  if (!variable) return;
  *variable = player;
  // A captain choice also moves the club's captain flag: every captain of the club is cleared and
  // this player is set. A negative player only clears the variable.
  if (role == SQUAD_ROLE_CAPTAIN && player >= 0 && club >= 0 && club < NUM_CLUBS) {
    GNW_ClearClubCaptains(club);
    GNW_SetPlayerCaptain(player, 1);
  }
}

// Uses the screen's club for the captain flag.
void Squad_SetRoleHolder(int16_t role, int16_t player) { Squad_SetRoleHolder(role, player, MenuClub); }

// Each role held by a or b moves to the other. For example, a captain and b penalty taker become b
// captain and a penalty taker. The else keeps a role from moving twice.
void Squad_SwapRoles(int16_t a, int16_t b, int16_t club) {
  for (int16_t role = 0; role < SQUAD_ROLES; ++role) {
    const int16_t holder = Squad_RoleHolder(role);
    if (holder == a) Squad_SetRoleHolder(role, b, club);
    else if (holder == b) Squad_SetRoleHolder(role, a, club);
  }
}

// Order of actions: a lent-out player is refused, then an armed role takes the player, then the
// first click picks him and the second swaps shirts and roles.
int16_t Squad_ClickPlayer(int16_t player) {
  if (player < 0) return 0;
  if (LoanedOut(player)) {
    DoMessageBox(GetTextNoAddr(kSquadOnLoan), 0);
    return MENU_RESULT_REDRAW;
  }
  for (int16_t role = 0; role < SQUAD_ROLES; ++role) {
    if (!gSquad.roleArmed[role]) continue;
    // The keeper's shirt does not take free kicks: the choice stays open.
    if (role == SQUAD_ROLE_FREE_KICK && GNW_GetPlayerShirt(player) == 1) return MENU_RESULT_REDRAW;
    Squad_SetRoleHolder(role, player);
    gSquad.roleArmed[role] = false;
    return MENU_RESULT_REDRAW;
  }
  if (gSquad.selected < 0) {
    gSquad.selected = player;
    return MENU_RESULT_REDRAW;
  }
  const int16_t other = gSquad.selected;
  gSquad.selected = -1;
  // Clicking the picked player again cancels the pick.
  if (other == player) return MENU_RESULT_REDRAW;
  const int16_t shirt = GNW_GetPlayerShirt(player);
  GNW_SetPlayerShirt(player, GNW_GetPlayerShirt(other));
  GNW_SetPlayerShirt(other, shirt);
  // Roles follow the swap, so each duty stays with the same person.
  Squad_SwapRoles(player, other, MenuClub);
  return MENU_RESULT_REDRAW;
}

int16_t Squad_NameClick(int16_t player) {
  if (player < 0) return 0;
  // Marks the visit so Squad_Open keeps its state on return; 7 is the option the player page goes
  // back to.
  gSquad.toPlayerPage = true;
  OpenPlayerPage(player, 7);
  return MENU_RESULT_LEAVE;
}

int16_t Squad_Back() {
  gSquad.toPlayerPage = false;
  // The job centre flag wins over openedFrom. Only 64, 66 and 11 are returned to; anything else
  // goes to 3.
  if (JobCentreFlag == 1)
    MenuOption = 43;
  else if (gSquad.openedFrom == 64 || gSquad.openedFrom == 66 || gSquad.openedFrom == 11)
    MenuOption = gSquad.openedFrom;
  else
    MenuOption = 3;
  return MENU_RESULT_LEAVE;
}

// ---- what tests look at ----

const SquadRow& Squad_Row(int column, int row) {
  // Out-of-range requests get a freshly blanked static row.
  static SquadRow blank;
  if (column < 0 || column > 1 || row < 0 || row >= SQUAD_ROWS) {
    blank = SquadBlankRow();
    return blank;
  }
  return gSquad.rows[column][row];
}
int16_t Squad_ListCount() { return gSquad.count; }
int16_t Squad_ListAt(int index) {
  return index >= 0 && index < SQUAD_MAX_PLAYERS ? gSquad.list[index] : int16_t{-1};
}
const char* Squad_ValueHeader() { return gSquad.valueHeader; }
int16_t Squad_ValueHeaderText() { return gSquad.valueHeaderText; }
int16_t Squad_ChosenKey() { return gSquad.chosenKey; }
int16_t Squad_Selected() { return gSquad.selected; }
bool Squad_RoleArmed(int16_t role) { return role >= 0 && role < SQUAD_ROLES && gSquad.roleArmed[role]; }
bool Squad_ReserveMode() { return gSquad.reserveMode; }
int16_t Squad_ForeignClub() { return gSquad.foreignClub; }
const char* Squad_ForeignNote() { return gSquad.foreignNote; }
bool Squad_ShowsControls() { return gSquad.controls; }

void Squad_Reset() {
  gSquad = SquadState{};
  // Re-points the header pointer at this object's buffer after the copy.
  gSquad.valueHeaderPtr = gSquad.valueHeader;
  ClearList();
  for (int i = 0; i < SQUAD_MAX_PLAYERS; ++i) SquadRowOf(i) = SquadBlankRow();
}
REGISTER_RESET(RESET_MENUS, Squad_Reset);
