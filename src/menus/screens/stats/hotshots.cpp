// The player rankings of the league (see hotshots.h).
#include "menus/screens/stats/hotshots.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "world/squadlist.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/screens/club/player_page.h"
#include "menus/screens/stats/stats_common.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "menus/system/text_layout_watch.h"
#include "world/text_numbers.h"
#include "world/funcs.h"
#include "world/records.h"

namespace {

// Ranks the league's players, lists a club's top scorers by season, and picks the teams of the
// season, each for its own menu screen. Three file-scope states hold one view each, and handlers
// rebuild them only when their stats screen is entered (and, for the teams, when a new kind or
// division is chosen). On every other call the handlers refill derived rows and popup lists from
// that state, so a division change shows without re-ranking. The owner-draw callbacks and
// `MenuItem` tables only read the views. `Hotshots_Reset` puts all three back to their blank
// defaults.
constexpr int16_t kTextHotshots = 1476, kTextPerformanceList = 1682, kTextNotAvailable = 1808;
constexpr int16_t kTextFirstKind = 888;  // "All Stars" ... "Dad's Army"
constexpr int16_t kHotshotsOptionOffice = 3;
constexpr int16_t kHotshotsNoIcon = SCREEN_NO_ICON;
constexpr int16_t kFirstCrestIcon = 105;
constexpr int16_t kCrestClubs = 1100;  // crests 105-1204, one a database club
constexpr int16_t kNonLeague = 6;       // GNW_FindClubDivisionIndex of a club no division lists
constexpr int16_t kHotshotsOptionJobCentre = 43;
constexpr int kTeamKinds = 5;

// The exits go back to the office, or to The Job Centre the screens were
// opened from.
int16_t HotshotsExitOption() { return JobCentreFlag == 1 ? kHotshotsOptionJobCentre : kHotshotsOptionOffice; }
// Any index the player table has room for passes, as the rankings stored
// it: this turns away the empty (negative) entries only, and does not ask the
// world's player count as IsWorldPlayer does.
bool HotshotsValidPlayer(int16_t player) { return player >= 0 && player < MAX_PLAYERS; }
// Gives the text number of a club's name through its database id, or -1 for anything that
// `IsWorldClub` refuses.
int16_t HotshotsClubText(int16_t club) {
  return IsWorldClub(club) ? GNW_GetClubTextNo(GNW_GetClubDbId(club)) : int16_t{-1};
}
// Clamping keeps every loop over divisions, and the popup terminator written at this index, inside
// arrays sized `HOTSHOT_DIVISIONS + 1`.
int16_t Divisions() { return std::clamp<int16_t>(GNW_GetNumDivisions(), 0, HOTSHOT_DIVISIONS); }

// The division a list opens on: the human club's, 0 without one.
int16_t HumanDivision() {
  const int16_t human = GNW_GetHumanClub(MenuManager);
  const int16_t division = IsWorldClub(human) ? GNW_GetClubDivisionIndex(human) : int16_t{0};
  // A division index outside the ranking table falls back to 0, so indexing `table[division]`
  // stays in bounds.
  return division >= 0 && division < HOTSHOT_DIVISIONS ? division : int16_t{0};
}

// ======================================================================
// Hotshots / Average Performance List
// ======================================================================

struct HotshotsState {
  // `view.table` holds the ranked player indices per division; `values` holds the ranking value
  // each was inserted with, in the same places.
  HotshotsView view{};
  int16_t values[HOTSHOT_DIVISIONS][HOTSHOT_PLACES] = {};
  // One pointer per row into that row's `detail` buffer, set by `BlankHotshotRow`, because the
  // string item steps through an array of pointers.
  const char* detailPtr[HOTSHOT_PLACES] = {};
  // Division rows plus one `POPUP_END` terminator.
  PopupRow divisionList[HOTSHOT_DIVISIONS + 1];
};
HotshotsState gHot;

// Goals for the goal ranking, performance for any other kind.
int16_t HotshotsRankValue(int16_t kind, int16_t player) {
  return kind == HOTSHOT_BY_GOALS ? GNW_GetPlayerGoals(player) : GNW_GetPlayerPerf(player);
}

// Into the division's list: from the 15th place up, every place whose holder
// is empty or has a strictly smaller value; equal values stay in the order
// they came (ascending player index).
void Insert(int16_t division, int16_t player, int16_t value) {
  // Example: places 0 to 2 hold values 9, 7 and 5 with the rest empty, and 7 is inserted. The walk
  // skips the empty places down to 3, passes 5 (smaller) down to 2, and stops at the existing 7.
  // The newcomer takes place 2 and 5 moves to 3.
  int16_t* list = gHot.view.table[division];
  int16_t* values = gHot.values[division];
  int place = HOTSHOT_PLACES;
  while (place > 0 && (list[place - 1] < 0 || values[place - 1] < value)) --place;
  // The list is full and nothing in it is smaller, so the player stays out.
  if (place >= HOTSHOT_PLACES) return;
  // Shifting from the end down drops the last holder, keeping the list at its fixed size.
  for (int i = HOTSHOT_PLACES - 1; i > place; --i) {
    list[i] = list[i - 1];
    values[i] = values[i - 1];
  }
  list[place] = player;
  values[place] = value;
}

// Resets a row to empty: no player, no icon, no name. It also re-points the row's detail pointer,
// which must be in place before the string item draws.
void BlankHotshotRow(int r) {
  HotshotRow& row = gHot.view.rows[r];
  row = HotshotRow{};
  row.player = -1;
  row.icon = kHotshotsNoIcon;
  row.name = -1;
  gHot.detailPtr[r] = row.detail;
}

// Rows come from the ranking stored on screen entry, but each value is read again now, so the
// number shown is the current one.
void FillHotshotRows() {
  HotshotsView& v = gHot.view;
  for (int r = 0; r < HOTSHOT_PLACES; ++r) {
    BlankHotshotRow(r);
    const int16_t player = v.table[v.division][r];
    if (!HotshotsValidPlayer(player)) continue;
    const int16_t value = HotshotsRankValue(v.kind, player);
    if (value < 1) continue;  // dropped out since the ranking
    const int16_t club = GNW_GetPlayerClub(player);
    HotshotRow& row = v.rows[r];
    row.player = player;
    row.icon = GNW_GetPositionTypeGraphic(player);
    row.name = GNW_GetPlayerTextNo(player);
    std::snprintf(row.detail, sizeof row.detail, "(%s)  %d", GetTextNoAddr(HotshotsClubText(club)), value);
    // Rows of clubs with a non-zero control value are drawn in the highlight text colour.
    row.highlight = IsWorldClub(club) && GNW_GetClubControl(club) != 0 ? 1 : 0;
  }
  v.divisionName = GNW_GetDivisionNameTextNo(v.division);
}

// A null call closes the popup. Otherwise the popup row index is the division index, since rows
// were built in division order from 0.
int16_t HotshotDivisionPicked(const PopupCall* call) {
  if (call == nullptr) return POPUP_RESULT_CLOSE;
  return Hotshots_ChooseDivision(call->row);
}

// Rebuilt on every handler call, so the tick follows the division currently shown.
void BuildHotshotDivisionList() {
  const int16_t divisions = Divisions();
  for (int16_t d = 0; d < divisions; ++d)
    gHot.divisionList[d] = {POPUP_ROW_TEXTNO,
                            static_cast<uint16_t>(POPUP_ENABLED | (d == gHot.view.division ? POPUP_TICKED : 0)),
                            -1, -1, -1, -1, MenuArg(static_cast<int32_t>(GNW_GetDivisionShortTextNo(d))),
                            HotshotDivisionPicked, nullptr};
  // The terminator sits right after the last real division; with zero divisions the list is the
  // terminator alone.
  gHot.divisionList[divisions] = {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};
}

// ---- drawing ----

void HotshotPanel(int x, int y, int w, int h) {
  // A dark filled box with a black frame one unit outside it on each side.
  DrawDarkShadeBox(x, y, w, h, 0);
  DrawBlackFrame(x - 1, y - 1, w + 2, h + 2);
}

// Icons sit at the centre of the 24-wide column starting at x 32, one per 20-unit row from y 100,
// matching the row subtable's origin and pitch.
void HotshotIcons(int, int, int, int) {
  for (int r = 0; r < HOTSHOT_PLACES; ++r)
    if (gHot.view.rows[r].player >= 0) DoIcon(32 + 12, 100 + 20 * r + 10, ALIGN_CENTRED, gHot.view.rows[r].icon);
}

// The region's repetition count is the subtable row index.
int16_t HotshotRowClicked(MenuHotspot* spot) { return spot ? Hotshots_ClickRow(spot->repetition) : 0; }

// The row subtable steps each variable item by this stride, so an item pointing at `rows[0]` reads
// `rows[r]` on repetition r.
constexpr int16_t kHotStride = sizeof(HotshotRow);

// Colour and name step through `rows` by `kHotStride`; the detail string steps through `detailPtr`
// by pointer size. The click region covers the whole 576-wide row.
const MenuItem kHotshotRow[] = {
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, kHotStride, MenuVar(&gHot.view.rows[0].highlight), {}},
    {MI_TEXTNO_VAR, 50, 10, ALIGN_LEFT | ALIGN_VMIDDLE, kHotStride, MenuVar(&gHot.view.rows[0].name), {}},
    {MI_STRING_VAR, 540, 10, ALIGN_RIGHT | ALIGN_VMIDDLE, sizeof(const char*), MenuVar(gHot.detailPtr), {}},
    {MI_CLICK_REGION, 0, 0, 576, 20, MenuArg(-1), MenuArg(HotshotRowClicked)},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// ======================================================================
// Club Hotshots
// ======================================================================

struct ClubHotState {
  ClubHotshotsView view{};
};
ClubHotState gClubHot;

// Player -1 hides the cell; `BLANK_S16` goals hide the number.
void BlankCell(ClubHotshotCell& cell) { cell = {-1, -1, BLANK_S16}; }

// The cell is blanked first, so an invalid player leaves no stale name or goals from a previous
// build.
void PutCell(ClubHotshotCell& cell, int16_t player, int16_t goals) {
  BlankCell(cell);
  if (!HotshotsValidPlayer(player)) return;  // an empty entry never reaches a name
  cell.player = player;
  cell.name = GNW_GetPlayerTextNo(player);
  cell.goals = goals;
}

// Four column x positions repeat in two blocks of rows. Column c uses block c / 4 and x position c
// % 4.
constexpr int kClubHotColumnX[4] = {130, 260, 390, 520};
constexpr int kClubHotLabelY[2] = {80, 220};
constexpr int kClubHotRowY[2] = {100, 240};

// Names are right-aligned ending at the column x, with goals left-aligned 10 units to its right,
// so each column centres on x.
void DrawClubHotshots(int, int, int, int) {
  const ClubHotshotsView& v = gClubHot.view;
  SetFont(0);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  for (int c = 0; c < CLUB_HOTSHOT_COLUMNS; ++c) {
    const int block = c / 4, x = kClubHotColumnX[c % 4];
    if (!v.shown[c]) continue;
    DoTextAddr(x, kClubHotLabelY[block], ALIGN_CENTRED, v.label[c]);
    for (int r = 0; r < CLUB_HOTSHOT_ROWS; ++r) {
      const ClubHotshotCell& cell = v.cells[c][r];
      // Columns are filled from the top but may stop early; empty cells are skipped and later rows
      // keep their place.
      if (cell.player < 0) continue;
      const int y = kClubHotRowY[block] + 18 * r;
      DoTextAddr(x, y, ALIGN_RIGHT | ALIGN_TOP, GetTextNoAddr(cell.name));
      if (cell.goals != BLANK_S16) DoNumber(x + 10, y, ALIGN_LEFT | ALIGN_TOP, cell.goals);
    }
  }
}

// ======================================================================
// The teams of the season
// ======================================================================

struct TeamState {
  // `rebuild` makes the handler recompute the team on its next call. It is set on screen entry and
  // by `TeamOfSeason_Choose`.
  TeamOfSeasonView view{};
  bool rebuild = true;
  // One division list for All Stars (0) and one for Pants People (1), each with a terminator slot.
  PopupRow divisionList[2][HOTSHOT_DIVISIONS + 1];
};
TeamState gHotshotsTeam;

void BlankTeam() {
  TeamOfSeasonView& v = gHotshotsTeam.view;
  for (int i = 0; i < TEAM_OF_SEASON_PLACES; ++i) {
    v.player[i] = -1;
    v.badge[i] = kHotshotsNoIcon;
    v.name[i] = -1;
    v.clubName[i] = -1;
  }
}

// The team is blanked before the availability check, so outside the window the screen shows only
// the not-available text and the title.
void BuildTeam() {
  TeamOfSeasonView& v = gHotshotsTeam.view;
  BlankTeam();
  v.available = TeamOfSeason_Available(GNW_GetCurrentDay());
  v.notAvailable = v.available ? int16_t{-1} : kTextNotAvailable;
  // Only these two kinds name a division in the title; the other three show the kind alone.
  const bool perDivision = v.kind == TEAM_KIND_ALL_STARS || v.kind == TEAM_KIND_PANTS_PEOPLE;
  v.titleDivision = perDivision ? GNW_GetDivisionShortTextNo(v.division) : int16_t{-1};
  v.titleKind = static_cast<int16_t>(kTextFirstKind + v.kind);
  if (!v.available) return;
  // The shared top-player table is cleared and then filled for this kind and division; the team
  // reads its first `TEAM_OF_SEASON_PLACES` entries.
  GNW_ClearTopPlayerTable();
  GNW_BuildTopPlayerTables(v.kind, v.division);
  for (int i = 0; i < TEAM_OF_SEASON_PLACES; ++i) {
    const int16_t player = TopPlayers.players[i];
    if (!HotshotsValidPlayer(player)) continue;
    const int16_t club = GNW_GetPlayerClub(player);
    v.player[i] = player;
    v.name[i] = GNW_GetPlayerTextNo(player);
    v.clubName[i] = HotshotsClubText(club);
    const int16_t db = IsWorldClub(club) ? GNW_GetClubDbId(club) : int16_t{-1};
    // Database ids 0 to 1099 map to crest icons 105 to 1204. Other clubs keep no badge and draw
    // only names.
    if (db >= 0 && db < kCrestClubs) v.badge[i] = static_cast<int16_t>(kFirstCrestIcon + db);
  }
}

// The 1-4-4-2 plan: x of each place and the badge line of its row.
constexpr int kTeamX[TEAM_OF_SEASON_PLACES] = {320, 150, 260, 370, 480, 150, 260, 370, 480, 260, 370};
// Rows run keeper, four defenders, four midfielders, two forwards, 80 units apart down the screen.
constexpr int kTeamBadgeY[TEAM_OF_SEASON_PLACES] = {114, 194, 194, 194, 194, 274, 274, 274, 274, 354, 354};
// The places of a row stand 110 units apart: a name or club name keeps to
// its place's width; a club name too wide for it takes a second line below.
constexpr int kTeamPlaceWidth = 104, kTeamClubLineStep = 12;

// Example: if "North Town Rovers" is too wide, both blanks are tried. "North" / "Town Rovers" and
// "North Town" / "Rovers" are measured, and the split whose wider line is narrower wins. A tie
// keeps the earlier blank, since only a strictly smaller width replaces it.
void DrawTeamClubName(int x, int y, const char* name) {
  const std::string text = name ? name : "";
  if (GetStringSize(text.c_str(), nullptr, nullptr) <= kTeamPlaceWidth) {
    DoTextAddr(x, y, ALIGN_CENTRED, text.c_str());
    return;
  }
  // Broken at the blank that leaves the wider line narrowest.
  size_t best = std::string::npos;
  int bestWidth = 0;
  for (size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) {
    const int width = std::max(GetStringSize(text.substr(0, at).c_str(), nullptr, nullptr),
                               GetStringSize(text.substr(at + 1).c_str(), nullptr, nullptr));
    if (best == std::string::npos || width < bestWidth) {
      best = at;
      bestWidth = width;
    }
  }
  // A name with no blank cannot break, so it is drawn on one line fitted to the place width.
  if (best == std::string::npos) {
    DoTextAddrFitted(x, y, ALIGN_CENTRED, text.c_str(), kTeamPlaceWidth);
    return;
  }
  DoTextAddrFitted(x, y, ALIGN_CENTRED, text.substr(0, best).c_str(), kTeamPlaceWidth);
  DoTextAddrFitted(x, y + kTeamClubLineStep, ALIGN_CENTRED, text.substr(best + 1).c_str(), kTeamPlaceWidth);
}

// Each place stacks the badge, the player's name 20 units below it in font 1, and the club name 34
// below in font 0.
void DrawTeam(int, int, int, int) {
  const TeamOfSeasonView& v = gHotshotsTeam.view;
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  for (int i = 0; i < TEAM_OF_SEASON_PLACES; ++i) {
    if (v.player[i] < 0) continue;
    const int x = kTeamX[i], y = kTeamBadgeY[i];
    if (v.badge[i] != kHotshotsNoIcon) DoIcon(x, y, ALIGN_CENTRED, v.badge[i]);
    SetFont(1);
    DoTextAddrFitted(x, y + 20, ALIGN_CENTRED, GetTextNoAddr(v.name[i]), kTeamPlaceWidth);
    SetFont(0);
    DrawTeamClubName(x, y + 34, GetTextNoAddr(v.clubName[i]));
  }
}

void DrawTeamTitle(int, int, int, int) {
  const TeamOfSeasonView& v = gHotshotsTeam.view;
  SetFont(2);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  // With a division, the division name and kind sit either side of a 20-unit gap at the centre.
  // Without one, the kind is centred alone.
  if (v.titleDivision >= 0) {
    DoTextAddr(310, 36, ALIGN_RIGHT | ALIGN_VMIDDLE, GetTextNoAddr(v.titleDivision));
    DoTextAddr(330, 36, ALIGN_LEFT | ALIGN_VMIDDLE, GetTextNoAddr(v.titleKind));
  } else {
    DoTextAddr(320, 36, ALIGN_CENTRED, GetTextNoAddr(v.titleKind));
  }
}

// The list is identified by comparing the record pointer with the All Stars list; any other record
// counts as Pants People. The popup row is the division index.
int16_t TeamDivisionPicked(const PopupCall* call) {
  if (call == nullptr || call->listRecord == nullptr) return POPUP_RESULT_CLOSE;
  const int16_t kind = call->listRecord == gHotshotsTeam.divisionList[0] ? TEAM_KIND_ALL_STARS : TEAM_KIND_PANTS_PEOPLE;
  return TeamOfSeason_Choose(kind, call->row);
}

void BuildTeamDivisionLists() {
  const int16_t divisions = Divisions();
  for (int k = 0; k < 2; ++k) {
    const int16_t kind = k == 0 ? TEAM_KIND_ALL_STARS : TEAM_KIND_PANTS_PEOPLE;
    for (int16_t d = 0; d < divisions; ++d) {
      // Only the list of the kind being shown ticks its current division; the other list has no
      // tick.
      const bool current = gHotshotsTeam.view.kind == kind && gHotshotsTeam.view.division == d;
      gHotshotsTeam.divisionList[k][d] = {POPUP_ROW_TEXTNO,
                                          static_cast<uint16_t>(POPUP_ENABLED | (current ? POPUP_TICKED : 0)),
                                          -1,
                                          -1,
                                          -1,
                                          -1,
                                          MenuArg(static_cast<int32_t>(GNW_GetDivisionNameTextNo(d))),
                                          TeamDivisionPicked,
                                          nullptr};
    }
    gHotshotsTeam.divisionList[k][divisions] = {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};
  }
}

// These three kinds keep the division currently shown and only change the kind.
int16_t BadBoysClicked(MenuHotspot*) { return TeamOfSeason_Choose(TEAM_KIND_BAD_BOYS, gHotshotsTeam.view.division); }
int16_t YoungOnesClicked(MenuHotspot*) {
  return TeamOfSeason_Choose(TEAM_KIND_YOUNG_ONES, gHotshotsTeam.view.division);
}
int16_t DadsArmyClicked(MenuHotspot*) { return TeamOfSeason_Choose(TEAM_KIND_DADS_ARMY, gHotshotsTeam.view.division); }

}  // namespace

// ======================================================================
// Hotshots / Average Performance List
// ======================================================================

const HotshotsView& Hotshots_View() { return gHot.view; }

// Any kind other than performance ranks by goals. Both tables are reset first, so the ranking is
// built from scratch: table places to -1 (empty) and values to 0.
void Hotshots_Rank(int16_t kind) {
  HotshotsView& v = gHot.view;
  v.kind = kind == HOTSHOT_BY_PERFORMANCE ? HOTSHOT_BY_PERFORMANCE : HOTSHOT_BY_GOALS;
  v.title = v.kind == HOTSHOT_BY_GOALS ? kTextHotshots : kTextPerformanceList;
  for (auto& list : v.table) std::fill(std::begin(list), std::end(list), int16_t{-1});
  for (auto& list : gHot.values) std::fill(std::begin(list), std::end(list), int16_t{0});
  const int16_t country = GNW_GetGameCountry();
  int listed = 0;
  // Players are visited in ascending index order. With `Insert` keeping ties in arrival order,
  // equal values list the lower index first.
  for (int p = 0; p < MAX_PLAYERS; ++p) {
    const auto player = static_cast<int16_t>(p);
    const int16_t value = HotshotsRankValue(v.kind, player);
    if (value < 1) continue;
    // Only a club of the world can be ranked under (255 is none; the reserve
    // pool and the free agents are no club either).
    const int16_t club = GNW_GetPlayerClub(player);
    if (!IsWorldClub(club)) continue;
    // The goal ranking leaves out position type 0, the type the club list's comment calls
    // goalkeepers.
    if (v.kind == HOTSHOT_BY_GOALS && GNW_GetPositionType(player) == 0) continue;
    // Only clubs of the game's own country are ranked.
    if (GNW_GetClubCountry(club) != country) continue;
    // The performance list takes only players the club counts as regular.
    if (v.kind == HOTSHOT_BY_PERFORMANCE && GNW_IsRegularPlayer(player, club) == 0) continue;
    // A club no division lists plays outside the league.
    const int16_t division = GNW_FindClubDivisionIndex(club);
    // Indices below `kNonLeague` are the divisions the ranking keeps; anything else is skipped.
    if (division < 0 || division >= kNonLeague) continue;
    Insert(division, player, value);
    ++listed;
  }
  DPRINT(DEBUG_GENERAL, 10, "Hotshots(): kind %d, %d players ranked\n", v.kind, listed);
}

// On entering the screen, the list opens on the human club's division and ranks by the kind held
// in `MenuOption`. Later calls only refill rows and the popup from the stored ranking.
int16_t Hotshots_Handler(const MenuItem*) {
  if (StatsScreen_Entered(2)) {
    gHot.view.division = HumanDivision();
    Hotshots_Rank(MenuOption);
    DPRINT(DEBUG_GENERAL, 10, "Hotshots(): option %d division %d first %d\n", MenuOption, gHot.view.division,
           gHot.view.table[gHot.view.division][0]);
  }
  FillHotshotRows();
  BuildHotshotDivisionList();
  return 0;
}

int16_t Hotshots_ChooseDivision(int16_t division) {
  // An out-of-range pick leaves the division unchanged but still asks for a redraw. The next
  // handler call refills rows for the division set here.
  if (division < 0 || division >= Divisions()) return MENU_RESULT_REDRAW;
  gHot.view.division = division;
  DPRINT(DEBUG_GENERAL, 10, "Hotshots(): division %d\n", division);
  return MENU_RESULT_REDRAW;
}

// Empty or out-of-range rows do nothing and return `MENU_RESULT_DONE` instead of leaving.
int16_t Hotshots_ClickRow(int row) {
  if (row < 0 || row >= HOTSHOT_PLACES) return MENU_RESULT_DONE;
  const int16_t player = gHot.view.rows[row].player;
  if (player < 0) return MENU_RESULT_DONE;
  // The player's page comes back to this list.
  const int16_t back = gHot.view.kind;
  // The ranking kind is stored as the option to return with and is passed to the player page as
  // its way back.
  ReturnMenuOption = back;
  OpenPlayerPage(player, back);
  DPRINT(DEBUG_GENERAL, 10, "Hotshots(): row %d player %d\n", row, player);
  return MENU_RESULT_LEAVE;
}

// Leaves with the office option, or The Job Centre's when `JobCentreFlag` is 1.
int16_t Hotshots_Exit(MenuHotspot*) {
  MenuOption = HotshotsExitOption();
  return MENU_RESULT_LEAVE;
}

// The popup row array, filled by the handler and ended by a `POPUP_END` row.
PopupRow* Hotshots_DivisionList() { return gHot.divisionList; }

// The header handler runs first and fills the view the later items read. The division button shows
// the current division's name and opens the list anchored after it.
const MenuItem HotshotsMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(Hotshots_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FILL_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_OWNER_DRAW, 32, 100, 576, 300, MenuArg(HotshotPanel), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(kTitleFitWidth), {}},  // clear of the badge and the date
    {MI_TEXTNO_VAR, 320, 36, ALIGN_CENTRED, 0, MenuVar(&gHot.view.title), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXTNO_VAR, 320, 80, ALIGN_CENTRED, 0, MenuVar(&gHot.view.divisionName), {}},
    {MI_OWNER_DRAW, 32, 100, 24, 300, MenuArg(HotshotIcons), {}},
    {MI_SUBTABLE, 32, 100, HOTSHOT_PLACES, 20, MenuArg(static_cast<const void*>(kHotshotRow)), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_BUTTON_VAR, 240, 440, 160, 30, MenuVar(&gHot.view.divisionName), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gHot.divisionList), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, 570, 440, 30, 30, MenuArg(-1), MenuArg(Hotshots_Exit)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// ======================================================================
// Club Hotshots
// ======================================================================

const ClubHotshotsView& ClubHotshots_View() { return gClubHot.view; }

// Example: season 1 with back 1 gives first = 1999 and second = 2000 % 100 = 0, so "1999/00". A
// negative remainder is lifted by 100 to stay two digits. Null output or a non-positive size
// writes nothing.
void ClubHotshots_SeasonLabel(int16_t season, int back, char* out, int size) {
  if (out == nullptr || size <= 0) return;
  const int first = season + 1999 - back;
  int second = (season + 2000 - back) % 100;
  if (second < 0) second += 100;
  std::snprintf(out, static_cast<size_t>(size), "%d/%02d", first, second);
}

// The whole view is cleared first, so a club that is not a world club leaves every column hidden
// and every cell blank. A negative season number counts as 0.
void ClubHotshots_Build(int16_t club) {
  ClubHotshotsView& v = gClubHot.view;
  v = ClubHotshotsView{};
  v.club = club;
  v.season = std::max<int16_t>(GNW_GetSeasonNumber(), 0);
  std::fill(std::begin(v.scorers), std::end(v.scorers), int16_t{-1});
  for (auto& column : v.cells)
    for (ClubHotshotCell& cell : column) BlankCell(cell);
  if (!IsWorldClub(club)) return;

  // This season's scorers of the squad, goalkeepers left out, in squad order;
  // then most goals first, a player moving ahead only with strictly more.
  const int length = std::clamp<int>(GNW_FillSquadList(club), 0, SQUAD_LIST_SIZE);
  // `SquadList` is filled by `GNW_FillSquadList`, and the length it returns is clamped to the
  // array size before reading.
  for (int i = 0; i < length; ++i) {
    const int16_t player = SquadList[i];
    if (!HotshotsValidPlayer(player)) continue;
    if (GNW_GetPlayerGoals(player) < 1 || GNW_GetPositionType(player) == 0) continue;
    v.scorers[v.scorerCount++] = player;
  }
  // A bubble sort that swaps only on strictly fewer goals, so equal scorers keep squad order.
  // `scorerCount` passes are always enough.
  for (int pass = 0; pass < v.scorerCount; ++pass)
    for (int i = 0; i + 1 < v.scorerCount; ++i)
      if (GNW_GetPlayerGoals(v.scorers[i]) < GNW_GetPlayerGoals(v.scorers[i + 1]))
        std::swap(v.scorers[i], v.scorers[i + 1]);

  // Column 0 is this season: its scorers from the second row on.
  v.shown[0] = true;
  // Row 0 of column 0 stays blank; the scorers fill the rows below it.
  ClubHotshots_SeasonLabel(v.season, 0, v.label[0], sizeof v.label[0]);
  // Only `CLUB_HOTSHOT_ROWS - 1` scorers fit; the rest are counted but not shown.
  for (int r = 1; r < CLUB_HOTSHOT_ROWS && r - 1 < v.scorerCount; ++r)
    PutCell(v.cells[0][r], v.scorers[r - 1], GNW_GetPlayerGoals(v.scorers[r - 1]));
  // Column k is k seasons back: the season end makes history block 0 the
  // season just ended, so it shows block k - 1, once the career has got there.
  const bool history = GNW_GetClubRecord(club) != nullptr;
  for (int c = 1; c < CLUB_HOTSHOT_COLUMNS; ++c) {
    // In season s only columns 1 to s have a past season to show, so later columns stay hidden.
    if (v.season < c) break;
    v.shown[c] = true;
    ClubHotshots_SeasonLabel(v.season, c, v.label[c], sizeof v.label[c]);
    // Without a club record the column still shows its season label, but its cells stay blank.
    if (!history) continue;
    const auto block = static_cast<int16_t>(c - 1);
    // History entries carry their own value for the goals number; invalid players blank the cell
    // through `PutCell`.
    for (int16_t e = 0; e < CLUB_HOTSHOT_ROWS; ++e)
      PutCell(v.cells[c][e], GNW_GetClubHistoryPlayer(club, block, e), GNW_GetClubHistoryPlayerValue(club, block, e));
  }
}

// Built once on entering screen 3, and every later call returns at once.
int16_t ClubHotshots_Handler(const MenuItem*) {
  if (StatsScreen_Entered(3)) {
    // Uses the club the menus point at, or the human club when that is not a world club.
    const int16_t club = IsWorldClub(MenuClub) ? MenuClub : GNW_GetHumanClub(MenuManager);
    ClubHotshots_Build(club);
    DPRINT(DEBUG_GENERAL, 10, "ClubHotshots(): club %d season %d scorers %d\n", club, gClubHot.view.season,
           gClubHot.view.scorerCount);
  }
  return 0;
}

int16_t ClubHotshots_Exit(MenuHotspot*) {
  MenuOption = HotshotsExitOption();
  return MENU_RESULT_LEAVE;
}

// Two framed panels back the two blocks of four columns drawn by `DrawClubHotshots`.
const MenuItem ClubHotshotsMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(ClubHotshots_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO, 320, 36, ALIGN_CENTRED, 0, MenuArg(kTextHotshots), {}},
    {MI_FILL_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_OWNER_DRAW, 24, 66, 592, 130, MenuArg(HotshotPanel), {}},
    {MI_OWNER_DRAW, 24, 206, 592, 130, MenuArg(HotshotPanel), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_OWNER_DRAW, 0, 60, 640, 300, MenuArg(DrawClubHotshots), {}},
    {MI_CLICK_REGION, 570, 440, 30, 30, MenuArg(-1), MenuArg(ClubHotshots_Exit)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// ======================================================================
// The teams of the season
// ======================================================================

const TeamOfSeasonView& TeamOfSeason_View() { return gHotshotsTeam.view; }

// Both bounds are strict. The team shows from the day after `TEAM_OF_SEASON_START_DAYS` past the
// season start until the day before `TEAM_OF_SEASON_END_DAYS` past the post date.
bool TeamOfSeason_Available(int16_t today) {
  return today > GNW_GetSeasonStartDay() + TEAM_OF_SEASON_START_DAYS &&
         today < GNW_GetPostDate() + TEAM_OF_SEASON_END_DAYS;
}

// Entering the screen resets to All Stars in the human club's division. The team is rebuilt only
// when flagged, while the division lists are refreshed on every call so their ticks follow the
// kind.
int16_t TeamOfSeason_Handler(const MenuItem*) {
  if (StatsScreen_Entered(2)) {
    gHotshotsTeam.view.kind = TEAM_KIND_ALL_STARS;
    gHotshotsTeam.view.division = HumanDivision();
    gHotshotsTeam.rebuild = true;
  }
  if (gHotshotsTeam.rebuild) {
    gHotshotsTeam.rebuild = false;
    BuildTeam();
    DPRINT(DEBUG_GENERAL, 10, "TeamOfSeason(): kind %d division %d available %d keeper %d\n", gHotshotsTeam.view.kind,
           gHotshotsTeam.view.division, gHotshotsTeam.view.available ? 1 : 0, gHotshotsTeam.view.player[0]);
  }
  BuildTeamDivisionLists();
  return 0;
}

// An out-of-range kind changes nothing. A valid kind is always taken, while an out-of-range
// division keeps the one shown, which is how the three direct buttons pass the current division
// through.
int16_t TeamOfSeason_Choose(int16_t kind, int16_t division) {
  if (kind < 0 || kind >= kTeamKinds) return MENU_RESULT_REDRAW;
  TeamOfSeasonView& v = gHotshotsTeam.view;
  v.kind = kind;
  if (division >= 0 && division < Divisions()) v.division = division;
  gHotshotsTeam.rebuild = true;
  return MENU_RESULT_REDRAW;
}

int16_t TeamOfSeason_Exit(MenuHotspot*) {
  MenuOption = HotshotsExitOption();
  return MENU_RESULT_LEAVE;
}

// Kinds other than Pants People get the All Stars list.
PopupRow* TeamOfSeason_DivisionList(int16_t kind) {
  return gHotshotsTeam.divisionList[kind == TEAM_KIND_PANTS_PEOPLE ? 1 : 0];
}

// The five kinds along the foot: three chosen at once, "All Stars" and
// "Pants People" through their lists of the divisions.
const MenuItem TeamOfSeasonMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(TeamOfSeason_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_OWNER_DRAW, 0, 16, 640, 40, MenuArg(DrawTeamTitle), {}},
    {MI_OWNER_DRAW, 0, 90, 640, 320, MenuArg(DrawTeam), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO_VAR, 320, 240, ALIGN_CENTRED, 0, MenuVar(&gHotshotsTeam.view.notAvailable), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_BUTTON, 20, 440, 104, 30, MenuArg(kTextFirstKind + TEAM_KIND_ALL_STARS), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gHotshotsTeam.divisionList[0]), {}},
    {MI_TEXT_BUTTON, 126, 440, 104, 30, MenuArg(kTextFirstKind + TEAM_KIND_BAD_BOYS), MenuArg(BadBoysClicked)},
    {MI_TEXT_BUTTON, 232, 440, 104, 30, MenuArg(kTextFirstKind + TEAM_KIND_PANTS_PEOPLE), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gHotshotsTeam.divisionList[1]), {}},
    {MI_TEXT_BUTTON, 338, 440, 104, 30, MenuArg(kTextFirstKind + TEAM_KIND_YOUNG_ONES), MenuArg(YoungOnesClicked)},
    {MI_TEXT_BUTTON, 444, 440, 104, 30, MenuArg(kTextFirstKind + TEAM_KIND_DADS_ARMY), MenuArg(DadsArmyClicked)},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, 570, 440, 30, 30, MenuArg(-1), MenuArg(TeamOfSeason_Exit)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// ---- the reset ----

void Hotshots_Reset() {
  // Each state is rebuilt from its defaults, then the fields that use -1 or no-icon as "empty" are
  // set explicitly.
  gHot = HotshotsState{};
  gHot.view.kind = HOTSHOT_BY_GOALS;
  gHot.view.title = kTextHotshots;
  gHot.view.divisionName = -1;
  for (auto& list : gHot.view.table) std::fill(std::begin(list), std::end(list), int16_t{-1});
  for (int r = 0; r < HOTSHOT_PLACES; ++r) BlankHotshotRow(r);
  // A lone terminator keeps the popup empty until the handler first builds it.
  gHot.divisionList[0] = {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};

  gClubHot = ClubHotState{};
  gClubHot.view.club = -1;
  std::fill(std::begin(gClubHot.view.scorers), std::end(gClubHot.view.scorers), int16_t{-1});
  for (auto& column : gClubHot.view.cells)
    for (ClubHotshotCell& cell : column) BlankCell(cell);

  // The title kind starts at the first kind's text and `rebuild` starts true from `TeamState{}`.
  gHotshotsTeam = TeamState{};
  gHotshotsTeam.view.titleDivision = -1;
  gHotshotsTeam.view.titleKind = kTextFirstKind;
  gHotshotsTeam.view.notAvailable = -1;
  BlankTeam();
  gHotshotsTeam.divisionList[0][0] = {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};
  gHotshotsTeam.divisionList[1][0] = {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};
}
// Registers the reset with the menus reset group, which calls it.
REGISTER_RESET(RESET_MENUS, Hotshots_Reset);
