// The Player Stats screen (see player_stats.h).
#include "menus/screens/club/player_stats.h"

#include <algorithm>
#include <cstdio>

#include "engine/debug.h"
#include "world/squadlist.h"
#include "engine/reset.h"
#include "menus/screens/club/player_page.h"
#include "menus/screens/club/squad.h"
#include "menus/screens/transfers/short_list.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "world/text_numbers.h"
#include "world/funcs.h"

namespace {

// Text numbers for the screen's fixed labels, written into the menu table and message boxes below.
constexpr int16_t kPlayerStatsTitle = 1205;  // "Player Stats."
constexpr int16_t kPlayerStatsHeading = 497;  // "Stats. Analysis"
constexpr int16_t kDataButton = 536;   // "Data"
constexpr int16_t kMatchStats = 573;   // "Match Stats."
constexpr int16_t kPlayerStatsOnLoan = 1130;  // "Sorry this player is on loan."
// MenuOption values: this screen's own option, given to the player page so its done hot spot comes
// back here; the squad screen for Back; the match facts screen for Match Stats.
constexpr int16_t kPlayerStatsThisOption = 18;
constexpr int16_t kSquadOption = 7;
constexpr int16_t kMatchFactsOption = 60;
// Sort key codes passed to SetSortKeys as tie breakers behind the chosen statistic; SORT_KEY_NONE
// ends the key list.
constexpr int16_t kPlayerStatsSortByShirt = 25, kPlayerStatsSortByGroup = 6, kPlayerStatsSortByNumber = 0;
// The names in black, the one picked for a shirt swap in blue, on a light
// cell of their own: the statistics beside them stay light on the dark row.
constexpr int16_t kNameColour = 2, kPlayerStatsPickColour = 3;
constexpr uint16_t kPlayerStatsNameCellFill = 0xDEFB;
constexpr int kPlayerStatsRowShade = 70;  // per cent black
// The name cell spans x 80 to 240 within a row, under the name text at 84 and its click region
// from 82 to 242.
constexpr int kPlayerStatsNameCellX = 80, kPlayerStatsNameCellW = 160;

// The column heads and their statistic types, by statistics group.
struct PlayerStatsColumn {
  // Text number of the column's full heading, kept in heads for tests; the button itself shows
  // shortHead.
  int16_t head;
  const char* shortHead;
  // Statistic type given to PlayerStats_GetStat and used as a sort key.
  int16_t type;
};
// Between them the two groups use each statistic type from 7 to 24 exactly once, nine per group,
// so a type belongs to one group only.
constexpr PlayerStatsColumn kPlayerStatsColumns[2][PLAYER_STATS_COLUMNS] = {
    {{58, "Ldr", 24}, {48, "Dbl", 14}, {46, "Drb", 12}, {41, "Kpg", 7}, {52, "Stm", 18},
     {51, "Pwr", 17}, {53, "Res", 19}, {54, "Vsn", 20}, {57, "Int", 23}},
    {{44, "Pas", 10}, {45, "Sht", 11}, {43, "Tkl", 9}, {42, "Hdg", 8}, {47, "Ctrl", 13},
     {49, "Pce", 15}, {56, "Agr", 22}, {55, "Cmp", 21}, {50, "Agl", 16}},
};
// The "Data" button's sort type, by group.
constexpr int16_t kDataType[2] = {7, 24};
// The statistics group button's label, by group.
constexpr const char* kGroupLabel[2] = {"Statistics: Set 1", "Statistics: Set 2"};

// Layout (menu units).
constexpr int kPlayerStatsRowX = 50, kPlayerStatsRowY = 108, kPlayerStatsRowStep = 24, kPlayerStatsRowHeight = 22;
// Column c starts at 244 + 36c, so column 2 starts at 316, and its 34-wide head button and figures
// line up.
constexpr int kPlayerStatsColumnX = 244, kPlayerStatsColumnStep = 36;

// All of the screen's state, shared by the menu tables, which point straight into it, and by the
// handlers below.
struct PlayerStatsState {
  // Player indices in sorted order, with -1 for an empty place; only the first PLAYER_STATS_ROWS
  // from offset are drawn.
  int16_t list[PLAYER_STATS_MAX];
  // Count of non-negative entries in list, recounted on every refresh; scrolling and the offset
  // clamp use it.
  int16_t length = 0;
  int16_t offset = 0;
  // The player picked for a shirt swap, or -1; the next shirt click on the own view swaps with him
  // and clears it.
  int16_t pick = -1;
  // Roles waiting for a name click; a row click gives each waiting role to that player.
  bool choosing[SQUAD_ROLES] = {};
  int16_t view = PLAYER_STATS_OTHER_VIEW;
  bool grouping = false;
  int16_t group = 0;
  // A statistic type from kPlayerStatsColumns or kDataType, or SORT_KEY_NONE for no statistic.
  int16_t sortColumn = SORT_KEY_NONE;
  // Per list index, not per visible row, so the marking follows the player while the list scrolls.
  int16_t rowColour[PLAYER_STATS_MAX];
  int16_t rowMark[PLAYER_STATS_MAX];
  int16_t heads[PLAYER_STATS_COLUMNS];
  const char* shortHeads[PLAYER_STATS_COLUMNS];

  // The visible rows, rebuilt from list and offset by PlayerStatsFillRows.
  PlayerStatsRow rows[PLAYER_STATS_ROWS];
  int16_t clubName = -1;
  // Text numbers of the role holders' names, -1 for none or on another club's view.
  int16_t holderName[SQUAD_ROLES] = {-1, -1, -1, -1};
  const char* groupLabel = kGroupLabel[0];
};
PlayerStatsState gPlayerStatsStats;

// A row with no player: blank shirt and figures, no name, and the default name colour.
PlayerStatsRow PlayerStatsBlankRow() {
  PlayerStatsRow r{};
  r.player = -1;
  r.shirt = BLANK_S16;
  r.name = -1;
  r.colour = kNameColour;
  r.mark = 0;
  for (int c = 0; c < PLAYER_STATS_COLUMNS; ++c) {
    r.value[c] = BLANK_S16;
    r.cellColour[c] = 0;
  }
  return r;
}

// Maps a visible row to its list entry through offset, giving -1 for a row or index outside the
// arrays.
int16_t PlayerAt(int16_t row) {
  if (row < 0 || row >= PLAYER_STATS_ROWS) return -1;
  const int index = gPlayerStatsStats.offset + row;
  if (index < 0 || index >= PLAYER_STATS_MAX) return -1;
  return gPlayerStatsStats.list[index];
}

// On loan either way: lent to another club, or borrowed from one.
bool OnLoan(int16_t player) {
  // A player listed under MenuClub whose club is elsewhere, or who has an on-loan mark, both
  // count.
  return GNW_GetPlayerClub(player) != MenuClub || GNW_GetPlayerOnLoan(player) != 0;
}

// The captain the screen names: the manager's choice, else the club's.
int16_t Holder(int16_t role) {
  const int16_t holder = Squad_RoleHolder(role);
  // Only the captain has a fallback; the other roles answer Squad_RoleHolder's result as it
  // stands.
  if (holder >= 0 || role != SQUAD_ROLE_CAPTAIN) return holder;
  // Scans list, so it needs the list PlayerStats_Refresh has just built; the first player the
  // world flags as captain wins.
  for (int i = 0; i < gPlayerStatsStats.length; ++i)
    if (gPlayerStatsStats.list[i] >= 0 && GNW_GetPlayerCaptain(gPlayerStatsStats.list[i]))
      return gPlayerStatsStats.list[i];
  return -1;
}

// Every row is blanked first, so rows past the end of the list or on an empty place show nothing.
void PlayerStatsFillRows() {
  for (int r = 0; r < PLAYER_STATS_ROWS; ++r) {
    PlayerStatsRow& row = gPlayerStatsStats.rows[r];
    row = PlayerStatsBlankRow();
    const int index = gPlayerStatsStats.offset + r;
    if (index >= PLAYER_STATS_MAX) continue;
    const int16_t p = gPlayerStatsStats.list[index];
    if (p < 0) continue;
    row.player = p;
    const int16_t shirt = GNW_GetPlayerShirt(p);
    if (shirt > 0) row.shirt = shirt;
    row.name = GNW_GetPlayerTextNo(p);
    row.colour = gPlayerStatsStats.rowColour[index];
    row.mark = gPlayerStatsStats.rowMark[index];
    for (int c = 0; c < PLAYER_STATS_COLUMNS; ++c) {
      // The value must be stored before ColourStats runs just below, because ColourStats reads the
      // colour from this same row's value.
      row.value[c] = PlayerStats_GetStat(kPlayerStatsColumns[gPlayerStatsStats.group][c].type, p);
      // The column number is offset by PLAYER_STATS_FIRST_COLUMN because ColourStats stops the
      // program for any column outside its range.
      row.cellColour[c] = ColourStats(static_cast<int16_t>(PLAYER_STATS_FIRST_COLUMN + c), static_cast<int16_t>(r));
    }
  }
}

// On another club's view every holder name is cleared, so the choose buttons show no names.
void FillHolders() {
  const bool own = gPlayerStatsStats.view == PLAYER_STATS_OWN_VIEW;
  for (int16_t role = 0; role < SQUAD_ROLES; ++role) {
    const int16_t holder = own ? Holder(role) : int16_t{-1};
    gPlayerStatsStats.holderName[role] = holder >= 0 ? GNW_GetPlayerTextNo(holder) : int16_t{-1};
  }
}

// Gives a role to a player (the captain also in the world's records).
void GiveRole(int16_t role, int16_t player) { Squad_SetRoleHolder(role, player); }

// ---- drawing and handlers ----

int16_t PlayerStatsHandler(const MenuItem*) {
  // Open runs only on the init event; Refresh runs on every call, so any change stored by a
  // handler shows when the screen is handled again.
  if (GetMenuEvent() == MENU_EVENT_INIT) PlayerStats_Open();
  PlayerStats_Refresh();
  return 0;
}

// One instance per column button; the column number is fixed at compile time because a hot spot
// passes no column.
template <int C>
int16_t ColumnClicked(MenuHotspot*) {
  return PlayerStats_SortByColumn(C);
}
int16_t DataClicked(MenuHotspot*) { return PlayerStats_SortByData(); }
int16_t GroupClicked(MenuHotspot*) { return PlayerStats_ToggleGroup(); }
int16_t PlayerStatsUpClicked(MenuHotspot*) { return PlayerStats_Scroll(-1); }
int16_t PlayerStatsDownClicked(MenuHotspot*) { return PlayerStats_Scroll(1); }
int16_t PlayerStatsBackClicked(MenuHotspot*) { return PlayerStats_Back(); }
int16_t MatchStatsClicked(MenuHotspot*) { return PlayerStats_MatchStats(); }
// repetition is the subtable row the click fell in; a null spot does nothing.
int16_t PlayerStatsRowClicked(MenuHotspot* spot) { return spot ? PlayerStats_RowClick(spot->repetition) : int16_t{0}; }
int16_t PlayerStatsShirtClicked(MenuHotspot* spot) {
  return spot ? PlayerStats_ShirtClick(spot->repetition) : int16_t{0};
}
template <int R>
int16_t ChooseClicked(MenuHotspot*) {
  return PlayerStats_ChooseButton(R);
}

// Each row item points at the field in rows[0] and carries this size as its step, the distance
// from one row's field to the next row's.
constexpr int16_t kPlayerStatsStride = sizeof(PlayerStatsRow);

// A row's ground: black over the screen's picture, deep enough that the
// lowest band's red figures read on it where the picture is lightest (the
// 256-colour screen dithers the shade, so its eye-blended ground is lighter
// than the 16-bit screen's).
void PlayerStatsRowGround(int x, int y, int w, int h) {
  // The fill colour is saved and restored around the shaded rectangle, so later items draw with
  // the fill they had before.
  const int32_t fill = GetDrawAttribute(DRAW_ATTR_FILL_COLOUR);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0);
  DrawShadeRectangle(x, y, w, h, kPlayerStatsRowShade);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, fill);
}

void PlayerStatsNameCell(int x, int y, int w, int h) {
  const int32_t fill = GetDrawAttribute(DRAW_ATTR_FILL_COLOUR);
  // The same save, set and restore pattern as the row ground, with the name cell's own fill.
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, kPlayerStatsNameCellFill);
  DrawFilledRectangle(x, y, w, h);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, fill);
}

// Two items per column: the cell's text colour from cellColour, then its figure centred 17 units
// in; column 2's figure is centred at 244 + 72 + 17 = 333, the middle of its 34-wide head button.
#define STATS_CELL(c)                                                                                       \
  {MI_TEXT_COLOUR_VAR, 0, 0, 0, kPlayerStatsStride, MenuVar(&gPlayerStatsStats.rows[0].cellColour[c]), {}}, \
  {MI_NUMBER_S16, kPlayerStatsColumnX + kPlayerStatsColumnStep * (c) + 17, 3, ALIGN_HCENTRE | ALIGN_TOP,    \
   kPlayerStatsStride,                                                                                      \
   MenuVar(&gPlayerStatsStats.rows[0].value[c]), {}}

// Drawn in order: ground, name cell, shirt in colour 0, then the name in the row's colour, then
// the nine cells, and colour 0 again, so items after the table are not left in the last cell's
// colour.
const MenuItem kPlayerStatsRowTable[] = {
    {MI_OWNER_DRAW, 32, 0, 576, kPlayerStatsRowHeight, MenuArg(PlayerStatsRowGround), {}},
    {MI_OWNER_DRAW, kPlayerStatsNameCellX, 2, kPlayerStatsNameCellW, kPlayerStatsRowHeight - 4,
     MenuArg(PlayerStatsNameCell), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_NUMBER_S16, kPlayerStatsRowX + 24, 3, ALIGN_RIGHT | ALIGN_TOP, kPlayerStatsStride,
     MenuVar(&gPlayerStatsStats.rows[0].shirt), {}},
    {MI_CLICK_REGION, kPlayerStatsRowX - 10, 0, 40, kPlayerStatsRowHeight, MenuArg(-1),
     MenuArg(PlayerStatsShirtClicked)},
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, kPlayerStatsStride, MenuVar(&gPlayerStatsStats.rows[0].colour), {}},
    {MI_TEXTNO_VAR, kPlayerStatsRowX + 34, 3, ALIGN_LEFT | ALIGN_TOP, kPlayerStatsStride,
     MenuVar(&gPlayerStatsStats.rows[0].name), {}},
    {MI_CLICK_REGION, kPlayerStatsRowX + 32, 0, 160, kPlayerStatsRowHeight, MenuArg(-1),
     MenuArg(PlayerStatsRowClicked)},
    STATS_CELL(0), STATS_CELL(1), STATS_CELL(2), STATS_CELL(3), STATS_CELL(4),
    STATS_CELL(5), STATS_CELL(6), STATS_CELL(7), STATS_CELL(8),
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
#undef STATS_CELL

// A column head button shows the short label that PlayerStats_Refresh points shortHeads at for the
// current group.
#define COLUMN_BUTTON(c)                                                                                     \
  {MI_STRING_BUTTON_VAR, kPlayerStatsColumnX + kPlayerStatsColumnStep * (c), 70, 34, 30,                     \
   MenuVar(&gPlayerStatsStats.shortHeads[c]),                                                                \
   MenuArg(ColumnClicked<c>)}

}  // namespace

// The row subtable repeats kPlayerStatsRowTable PLAYER_STATS_ROWS times, 24 units apart from y
// 108, so row 3 sits at 180.
const MenuItem PlayerStatsMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(PlayerStatsHandler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXTNO_VAR, 80, 36, ALIGN_LEFT | ALIGN_VMIDDLE, 0, MenuVar(&gPlayerStatsStats.clubName), {}},
    {MI_TEXTNO, 480, 36, ALIGN_RIGHT | ALIGN_VMIDDLE, 0, MenuArg(kPlayerStatsHeading), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXTNO, 30, 432, ALIGN_LEFT | ALIGN_BOTTOM, 0, MenuArg(kPlayerStatsTitle), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_STRING_BUTTON_VAR, 32, 70, 210, 30, MenuVar(&gPlayerStatsStats.groupLabel), MenuArg(GroupClicked)},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    COLUMN_BUTTON(0), COLUMN_BUTTON(1), COLUMN_BUTTON(2), COLUMN_BUTTON(3), COLUMN_BUTTON(4),
    COLUMN_BUTTON(5), COLUMN_BUTTON(6), COLUMN_BUTTON(7), COLUMN_BUTTON(8),
    {MI_TEXT_BUTTON, 568, 70, 0, 30, MenuArg(kDataButton), MenuArg(DataClicked)},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE, 0, kPlayerStatsRowY, PLAYER_STATS_ROWS, kPlayerStatsRowStep,
     MenuArg(static_cast<const void*>(kPlayerStatsRowTable)), {}},
    // The choose buttons, each with its holder's name.
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_BUTTON, 74, 400, 0, 0, MenuArg(579), MenuArg(ChooseClicked<SQUAD_ROLE_CAPTAIN>)},
    {MI_TEXT_BUTTON, 74, 440, 0, 0, MenuArg(580), MenuArg(ChooseClicked<SQUAD_ROLE_CORNER>)},
    {MI_TEXT_BUTTON, 270, 400, 0, 0, MenuArg(581), MenuArg(ChooseClicked<SQUAD_ROLE_PENALTY>)},
    {MI_TEXT_BUTTON, 270, 440, 0, 0, MenuArg(582), MenuArg(ChooseClicked<SQUAD_ROLE_FREE_KICK>)},
    {MI_TEXT_BUTTON, 466, 400, 142, 30, MenuArg(kMatchStats), MenuArg(MatchStatsClicked)},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXTNO_VAR, 140, 415, ALIGN_LEFT | ALIGN_TOP, 0, MenuVar(&gPlayerStatsStats.holderName[SQUAD_ROLE_CAPTAIN]),
     {}},
    {MI_TEXTNO_VAR, 140, 455, ALIGN_LEFT | ALIGN_TOP, 0, MenuVar(&gPlayerStatsStats.holderName[SQUAD_ROLE_CORNER]), {}},
    {MI_TEXTNO_VAR, 336, 415, ALIGN_LEFT | ALIGN_TOP, 0, MenuVar(&gPlayerStatsStats.holderName[SQUAD_ROLE_PENALTY]),
     {}},
    {MI_TEXTNO_VAR, 336, 455, ALIGN_LEFT | ALIGN_TOP, 0, MenuVar(&gPlayerStatsStats.holderName[SQUAD_ROLE_FREE_KICK]),
     {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    // Scrolling and the way back.
    {MI_ICON, 36, 440, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(1205), {}},
    {MI_CLICK_REGION, 36, 440, 30, 15, MenuArg(-1), MenuArg(PlayerStatsUpClicked)},
    {MI_CLICK_REGION, 36, 455, 30, 15, MenuArg(-1), MenuArg(PlayerStatsDownClicked)},
    {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(PlayerStatsBackClicked)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};
#undef COLUMN_BUTTON

// ---- values and colours ----

int16_t StatValueColour(int16_t value) {
  // Bands by value: below 16 gives 4, 16 to 30 gives 16, 31 to 75 gives 0, 76 to 90 gives 12, and
  // 91 or more gives 6; a value of 80 gives 12.
  if (value < 16) return 4;
  if (value < 31) return 16;
  if (value < 76) return 0;
  if (value < 91) return 12;
  return 6;
}

// An empty place (player below 0) and any type outside 7 to 24 both give 0.
int16_t PlayerStats_GetStat(int16_t type, int16_t player) {
  if (player < 0) return 0;
  // Both ranges subtract 7 from the type to get the index they pass; type 10 asks for ability stat
  // 3.
  if (type >= 7 && type <= 14) return GNW_GetPlayerAbilityStat(player, static_cast<int16_t>(type - 7));
  if (type >= 15 && type <= 21) return GNW_GetPlayerPhysicalStat(player, static_cast<int16_t>(type - 7));
  switch (type) {
    // The three remaining types read fixed personality stat indices 15, 19 and 20.
    case 22: return GNW_GetPlayerPersonalityStat(player, 15);
    case 23: return GNW_GetPlayerPersonalityStat(player, 19);
    case 24: return GNW_GetPlayerPersonalityStat(player, 20);
    default: return 0;
  }
}

// Sets the draw attribute's text colour as well as returning it; a row out of range returns 0 and
// leaves the attribute as it was.
int16_t ColourStats(int16_t column, int16_t row) {
  if (column < PLAYER_STATS_FIRST_COLUMN || column > PLAYER_STATS_LAST_COLUMN) {
    std::printf("In c_mn8.c invaild switch() type in ColourStats() \n");
    std::fflush(stdout);
    AbortError("c_mn8", 0, "In c_mn8.c invaild switch() type in ColourStats() ");
  }
  if (row < 0 || row >= PLAYER_STATS_ROWS) return 0;
  const int16_t colour = StatValueColour(gPlayerStatsStats.rows[row].value[column - PLAYER_STATS_FIRST_COLUMN]);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, colour);
  return colour;
}

// ---- the screen's steps ----

void PlayerStats_Open() {
  // Only pick, the waiting roles and the scroll position are reset on opening; group and
  // sortColumn carry over from the last visit.
  SetScreenHeader(3);
  gPlayerStatsStats.offset = 0;
  gPlayerStatsStats.pick = -1;
  std::fill(gPlayerStatsStats.choosing, gPlayerStatsStats.choosing + SQUAD_ROLES, false);
  // Only the human manager's own club is his to change.
  const int16_t human = GNW_GetHumanClub(1);
  // Own view needs MenuClub to be a world club and the human club 1 to be that club; every other
  // case is the read-only view.
  gPlayerStatsStats.view =
      (IsWorldClub(MenuClub) && human == MenuClub) ? PLAYER_STATS_OWN_VIEW : PLAYER_STATS_OTHER_VIEW;
  gPlayerStatsStats.clubName = IsWorldClub(MenuClub) ? GNW_GetClubTextNo(GNW_GetClubDbId(MenuClub)) : int16_t{-1};
}

// Rebuilds everything shown, in order: squad, list, sort, offset clamp, pick marking, rows,
// holders; FillHolders must follow the list because Holder scans it.
void PlayerStats_Refresh() {
  if (IsWorldClub(MenuClub)) {
    GNW_FillSquadList(MenuClub);
  } else {
    // For a club outside the world the shared SquadList is cleared, so the screen shows no
    // players.
    for (auto& p : SquadList) p = -1;
  }
  std::fill(gPlayerStatsStats.rowColour, gPlayerStatsStats.rowColour + PLAYER_STATS_MAX, kNameColour);
  std::fill(gPlayerStatsStats.rowMark, gPlayerStatsStats.rowMark + PLAYER_STATS_MAX, int16_t{0});
  for (int c = 0; c < PLAYER_STATS_COLUMNS; ++c) {
    gPlayerStatsStats.heads[c] = kPlayerStatsColumns[gPlayerStatsStats.group][c].head;
    gPlayerStatsStats.shortHeads[c] = kPlayerStatsColumns[gPlayerStatsStats.group][c].shortHead;
  }
  gPlayerStatsStats.groupLabel = kGroupLabel[gPlayerStatsStats.group];
  gPlayerStatsStats.length = 0;
  for (int i = 0; i < PLAYER_STATS_MAX; ++i) {
    gPlayerStatsStats.list[i] = SquadList[i] >= 0 ? SquadList[i] : int16_t{-1};
    if (gPlayerStatsStats.list[i] >= 0) ++gPlayerStatsStats.length;
  }
  // The chosen statistic is the first key and shirt then number break ties; with grouping on, the
  // group key comes before the statistic.
  if (gPlayerStatsStats.grouping)
    SetSortKeys(kPlayerStatsSortByGroup, gPlayerStatsStats.sortColumn, kPlayerStatsSortByShirt,
                kPlayerStatsSortByNumber, SORT_KEY_NONE);
  else
    SetSortKeys(gPlayerStatsStats.sortColumn, kPlayerStatsSortByShirt, kPlayerStatsSortByNumber, SORT_KEY_NONE,
                SORT_KEY_NONE);
  SortPlayerList(gPlayerStatsStats.list, PLAYER_STATS_MAX);
  // A list that shrank since the last scroll keeps a full last page.
  gPlayerStatsStats.offset =
      std::max<int16_t>(0, std::min<int16_t>(gPlayerStatsStats.offset, gPlayerStatsStats.length - PLAYER_STATS_ROWS));
  // Colours and marks were reset above, so only the pick's current list place is marked after the
  // sort moved him.
  for (int i = 0; i < PLAYER_STATS_MAX; ++i) {
    if (gPlayerStatsStats.list[i] >= 0 && gPlayerStatsStats.list[i] == gPlayerStatsStats.pick) {
      gPlayerStatsStats.rowColour[i] = kPlayerStatsPickColour;
      gPlayerStatsStats.rowMark[i] = 1;
    }
  }
  PlayerStatsFillRows();
  FillHolders();
}

int16_t PlayerStats_SortByColumn(int16_t column) {
  // A column outside 0 to 8 changes nothing and asks for no redraw.
  if (column < 0 || column >= PLAYER_STATS_COLUMNS) return MENU_RESULT_DONE;
  gPlayerStatsStats.sortColumn = kPlayerStatsColumns[gPlayerStatsStats.group][column].type;
  return MENU_RESULT_REDRAW;
}

int16_t PlayerStats_SortByData() {
  gPlayerStatsStats.sortColumn = kDataType[gPlayerStatsStats.group];
  return MENU_RESULT_REDRAW;
}

int16_t PlayerStats_ToggleGroup() {
  // The sort is cleared because a column's type is shown by only one group, so it would sort by a
  // column no longer on screen.
  gPlayerStatsStats.group = gPlayerStatsStats.group == 0 ? int16_t{1} : int16_t{0};
  gPlayerStatsStats.sortColumn = SORT_KEY_NONE;
  return MENU_RESULT_REDRAW;
}

int16_t PlayerStats_Scroll(int16_t delta) {
  // Moves one row per click; down only while some player lies below the last visible row, so
  // offset + rows never passes length.
  if (delta < 0 && gPlayerStatsStats.offset > 0) {
    --gPlayerStatsStats.offset;
    return MENU_RESULT_REDRAW;
  }
  if (delta > 0 && gPlayerStatsStats.offset + PLAYER_STATS_ROWS < gPlayerStatsStats.length) {
    ++gPlayerStatsStats.offset;
    return MENU_RESULT_REDRAW;
  }
  return MENU_RESULT_DONE;
}

int16_t PlayerStats_RowClick(int16_t row) {
  const int16_t p = PlayerAt(row);
  if (p < 0) return MENU_RESULT_DONE;
  bool served = false;
  // Every waiting role goes to the same clicked player, and each is cleared once served.
  for (int16_t role = 0; role < SQUAD_ROLES; ++role) {
    if (!gPlayerStatsStats.choosing[role]) continue;
    GiveRole(role, p);
    gPlayerStatsStats.choosing[role] = false;
    served = true;
  }
  if (served) return MENU_RESULT_REDRAW;
  // With no role waiting, the click opens the player page, which returns here through option 18.
  OpenPlayerPage(p, kPlayerStatsThisOption);
  return MENU_RESULT_LEAVE;
}

int16_t PlayerStats_ShirtClick(int16_t row) {
  if (gPlayerStatsStats.view != PLAYER_STATS_OWN_VIEW) return MENU_RESULT_DONE;
  const int16_t p = PlayerAt(row);
  if (p < 0) return MENU_RESULT_DONE;
  if (OnLoan(p)) {
    DoMessageBox(GetTextNoAddr(kPlayerStatsOnLoan), 0);
    return MENU_RESULT_REDRAW;
  }
  // The first click only picks; the second click swaps the two players' shirts, and clicking the
  // picked player again swaps his shirt with itself.
  if (gPlayerStatsStats.pick < 0) {
    gPlayerStatsStats.pick = p;
    return MENU_RESULT_REDRAW;
  }
  const int16_t q = gPlayerStatsStats.pick;
  gPlayerStatsStats.pick = -1;
  const int16_t shirt = GNW_GetPlayerShirt(p);
  GNW_SetPlayerShirt(p, GNW_GetPlayerShirt(q));
  GNW_SetPlayerShirt(q, shirt);
  return MENU_RESULT_REDRAW;
}

int16_t PlayerStats_ChooseButton(int16_t role) {
  if (role < 0 || role >= SQUAD_ROLES || gPlayerStatsStats.view != PLAYER_STATS_OWN_VIEW) return MENU_RESULT_DONE;
  // With a player picked, the role goes to him at once and the pick stays set; otherwise the
  // button toggles waiting for a name click.
  if (gPlayerStatsStats.pick >= 0) {
    GiveRole(role, gPlayerStatsStats.pick);
    return MENU_RESULT_REDRAW;
  }
  gPlayerStatsStats.choosing[role] = !gPlayerStatsStats.choosing[role];
  return MENU_RESULT_REDRAW;
}

int16_t PlayerStats_MatchStats() {
  if (gPlayerStatsStats.view != PLAYER_STATS_OWN_VIEW) return MENU_RESULT_DONE;
  MenuOption = kMatchFactsOption;
  return MENU_RESULT_LEAVE;
}

int16_t PlayerStats_Back() {
  MenuOption = kSquadOption;
  return MENU_RESULT_LEAVE;
}

// ---- what tests look at ----

const PlayerStatsRow& PlayerStats_Row(int row) {
  // Refilled with a blank row on each out-of-range call, so changes a caller made to it earlier do
  // not last.
  static PlayerStatsRow blank;
  if (row < 0 || row >= PLAYER_STATS_ROWS) {
    blank = PlayerStatsBlankRow();
    return blank;
  }
  return gPlayerStatsStats.rows[row];
}
int16_t PlayerStats_ListAt(int index) {
  return index >= 0 && index < PLAYER_STATS_MAX ? gPlayerStatsStats.list[index] : int16_t{-1};
}
int16_t PlayerStats_Length() { return gPlayerStatsStats.length; }
int16_t PlayerStats_Offset() { return gPlayerStatsStats.offset; }
int16_t PlayerStats_View() { return gPlayerStatsStats.view; }
int16_t PlayerStats_Group() { return gPlayerStatsStats.group; }
int16_t PlayerStats_SortColumn() { return gPlayerStatsStats.sortColumn; }
int16_t PlayerStats_Pick() { return gPlayerStatsStats.pick; }
bool PlayerStats_Choosing(int16_t role) { return role >= 0 && role < SQUAD_ROLES && gPlayerStatsStats.choosing[role]; }
int16_t PlayerStats_Head(int column) {
  return column >= 0 && column < PLAYER_STATS_COLUMNS ? gPlayerStatsStats.heads[column] : int16_t{-1};
}
int16_t PlayerStats_HolderName(int16_t role) {
  return role >= 0 && role < SQUAD_ROLES ? gPlayerStatsStats.holderName[role] : int16_t{-1};
}

// Restores the defaults as on a fresh start: empty list, group 0's heads, and blank rows;
// registered to run with the menus' reset.
void PlayerStatsScreen_Reset() {
  gPlayerStatsStats = PlayerStatsState{};
  std::fill(gPlayerStatsStats.list, gPlayerStatsStats.list + PLAYER_STATS_MAX, int16_t{-1});
  std::fill(gPlayerStatsStats.rowColour, gPlayerStatsStats.rowColour + PLAYER_STATS_MAX, kNameColour);
  std::fill(gPlayerStatsStats.rowMark, gPlayerStatsStats.rowMark + PLAYER_STATS_MAX, int16_t{0});
  for (int c = 0; c < PLAYER_STATS_COLUMNS; ++c) {
    gPlayerStatsStats.heads[c] = kPlayerStatsColumns[0][c].head;
    gPlayerStatsStats.shortHeads[c] = kPlayerStatsColumns[0][c].shortHead;
  }
  for (auto& r : gPlayerStatsStats.rows) r = PlayerStatsBlankRow();
}
REGISTER_RESET(RESET_MENUS, PlayerStatsScreen_Reset);
