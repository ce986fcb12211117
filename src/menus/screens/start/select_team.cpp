// Select Team To Manage and Input Manager Name.
#include "menus/screens/start/select_team.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/reset.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "menus/system/text_input.h"
#include "world/text_numbers.h"
#include "world/funcs.h"
#include "season/savegame.h"
#include "world/screenstate.h"

namespace {

// This icon marks an empty cell. A club's crest is kSelectTeamCrestBase plus its database id, so
// id 7 gives icon 112.
constexpr int16_t kSelectTeamNoCrest = 2;
constexpr int16_t kSelectTeamCrestBase = 105;
constexpr int16_t kTextManagerName = 861;  // "P.Manager"
constexpr int16_t kSelectTeamOptionClubPage = 73;
constexpr int16_t kSelectTeamOptionOffice = 3;

// The tables hold the addresses of the view's arrays and of tabBar, so this state lives in one
// static object and is reset by assignment.
struct SelectTeamState {
  SelectTeamView view{};
  const MenuItem* tabBar = nullptr;
};
SelectTeamState gSelectTeamTeam;

// The extra byte after MANAGER_NAME_LENGTH holds the ending zero. clubText is -1 when no human
// club is found.
struct ManagerNameState {
  char name[MANAGER_NAME_LENGTH + 1] = {};
  int16_t clubText = -1;
};
ManagerNameState gName;

// Byte-wise comparison of the two clubs' names.
bool NameBefore(int16_t a, int16_t b) {
  // A club's name is handed out in a buffer the next lookup overwrites.
  const std::string nameA = GetTextNoAddr(GNW_GetClubTextNo(GNW_GetClubDbId(a)));
  const char* nameB = GetTextNoAddr(GNW_GetClubTextNo(GNW_GetClubDbId(b)));
  const int order = std::strcmp(nameA.c_str(), nameB);
  // Equal names fall back to the club index, so the order is strict; two clubs of the same name,
  // 12 and 40, sort 12 first.
  return order != 0 ? order < 0 : a < b;
}

void SelectTeamFillRows() {
  SelectTeamView& v = gSelectTeamTeam.view;
  for (int r = 0; r < SELECT_TEAM_ROWS; ++r) {
    // Every cell is reset first, so a smaller division leaves no clubs from the previous one in
    // the unused cells.
    v.leftIcon[r] = v.rightIcon[r] = kSelectTeamNoCrest;
    v.leftName[r] = v.rightName[r] = -1;
  }
  // The left column takes the first half (rounded up), the right one the rest,
  // so an odd division shows every club.
  v.rows = static_cast<int16_t>((v.count + 1) / 2);
  for (int i = 0; i < v.count; ++i) {
    const int16_t db = GNW_GetClubDbId(v.clubs[i]);
    const bool right = i >= v.rows;
    const int row = right ? i - v.rows : i;
    (right ? v.rightIcon : v.leftIcon)[row] = static_cast<int16_t>(kSelectTeamCrestBase + db);
    (right ? v.rightName : v.leftName)[row] = GNW_GetClubTextNo(db);
  }
}

void CollectClubs() {
  SelectTeamView& v = gSelectTeamTeam.view;
  const int16_t country = GNW_GetGameCountry();
  v.count = 0;
  // The loop scans club indices 0-249 and keeps those of the chosen division in the game's
  // country. It stops once SELECT_TEAM_MAX_CLUBS have been found.
  for (int16_t club = 0; club < 250 && v.count < SELECT_TEAM_MAX_CLUBS; ++club)
    if (GNW_GetClubDivision(club) == v.division && GNW_GetClubCountry(club) == country) v.clubs[v.count++] = club;
  std::stable_sort(v.clubs, v.clubs + v.count, NameBefore);
}

void TrimName(char* text) {
  for (int i = static_cast<int>(std::strlen(text)) - 1; i >= 0 && text[i] == ' '; --i) text[i] = '\0';
}

// ---- the tables ----

void DrawRowFrame(int x, int y, int w, int h) {
  if (x < 0) return;
  DrawShadeRectangle(x, y, w, h, 30);
}

// Each row is split into two click regions of 288 pixels, one per column; the column clicked
// decides which half of the club list the row maps to.
const MenuItem kRow[] = {
    {MI_OWNER_DRAW, 32, 0, 576, 28, MenuArg(DrawRowFrame), {}},
    {MI_CLICK_REGION, 32, 0, 288, 28, MenuArg(-1), MenuArg(SelectTeam_PickLeft)},
    {MI_ICON_VAR, 60, 14, ALIGN_CENTRED, sizeof(int16_t), MenuArg(static_cast<void*>(gSelectTeamTeam.view.leftIcon)),
     {}},
    {MI_TEXTNO_VAR, 84, 8, ALIGN_LEFT | ALIGN_TOP, sizeof(int16_t),
     MenuArg(static_cast<void*>(gSelectTeamTeam.view.leftName)),
     {}},
    {MI_CLICK_REGION, 320, 0, 288, 28, MenuArg(-1), MenuArg(SelectTeam_PickRight)},
    {MI_ICON_VAR, 348, 14, ALIGN_CENTRED, sizeof(int16_t), MenuArg(static_cast<void*>(gSelectTeamTeam.view.rightIcon)),
     {}},
    {MI_TEXTNO_VAR, 372, 8, ALIGN_LEFT | ALIGN_TOP, sizeof(int16_t),
     MenuArg(static_cast<void*>(gSelectTeamTeam.view.rightName)), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// There is one instance per tab, because a click callback receives only the hotspot; K is the
// division the tab selects.
template <int K>
int16_t SelectTeamTabClick(MenuHotspot*) {
  return SelectTeam_SelectDivision(K);
}

// Each tab is two items. The first sets its text colour from tabState[k]. The second is a button
// whose text number is divisionNames[k] and whose click selects division k.
#define TAB(k, x, y, w)                                                                                      \
  {MI_TEXT_COLOUR_VAR, 0, 0, 0, 0, MenuArg(static_cast<void*>(&gSelectTeamTeam.view.tabState[k])), {}},              \
  {                                                                                                          \
    MI_TEXT_BUTTON_VAR, x, y, w, 30, MenuArg(static_cast<void*>(&gSelectTeamTeam.view.divisionNames[k])), \
        MenuArg(SelectTeamTabClick<k>)                                                                                 \
  }
#define TAB_END \
  { MI_END, 0, 0, 0, 0, {}, {} }

const MenuItem kSelectTeamTabs2[] = {TAB(0, 172, 440, 244), TAB(1, 368, 440, 244), TAB_END};
const MenuItem kSelectTeamTabs3[] = {TAB(0, 70, 440, 164), TAB(1, 236, 440, 164), TAB(2, 402, 440, 164), TAB_END};
const MenuItem kSelectTeamTabs4[] = {TAB(0, 74, 440, 120), TAB(1, 196, 440, 120), TAB(2, 318, 440, 120),
                           TAB(3, 440, 440, 120), TAB_END};
const MenuItem kSelectTeamTabs5[] = {TAB(0, 74, 440, 96),  TAB(1, 172, 440, 96), TAB(2, 270, 440, 96),
                           TAB(3, 368, 440, 96), TAB(4, 466, 440, 96), TAB_END};
// Six divisions take two lines of three tabs, at y 407 and y 440.
const MenuItem kSelectTeamTabs6[] = {TAB(0, 70, 407, 164),  TAB(1, 236, 407, 164), TAB(2, 402, 407, 164),
                           TAB(3, 70, 440, 164),  TAB(4, 236, 440, 164), TAB(5, 402, 440, 164), TAB_END};
const MenuItem kSelectTeamNoTabs[] = {TAB_END};
#undef TAB
#undef TAB_END

// Any count other than 2 to 6 gets the bar with no tabs, so a single division shows none.
const MenuItem* SelectTeamTabBarFor(int divisions) {
  switch (divisions) {
    case 2: return kSelectTeamTabs2;
    case 3: return kSelectTeamTabs3;
    case 4: return kSelectTeamTabs4;
    case 5: return kSelectTeamTabs5;
    case 6: return kSelectTeamTabs6;
    default: return kSelectTeamNoTabs;
  }
}

// Only a redraw is needed, because the input writes straight into gName.name, which the table
// draws.
int16_t NameFinished(int16_t) { return MENU_RESULT_REDRAW; }

}  // namespace

// ---- Select Team To Manage ----

int16_t SelectTeam_Handler(const MenuItem*) {
  SelectTeamView& v = gSelectTeamTeam.view;
  // Only the init event resets the chosen division to 0 and reads the division names; names past
  // the number of divisions are -1.
  if (GetMenuEvent() == MENU_EVENT_INIT) {
    v.division = 0;
    v.divisions = static_cast<int16_t>(std::clamp<int>(GNW_GetNumDivisions(), 0, SELECT_TEAM_MAX_DIVISIONS));
    for (int d = 0; d < SELECT_TEAM_MAX_DIVISIONS; ++d)
      v.divisionNames[d] = d < v.divisions ? GNW_GetDivisionNameTextNo(static_cast<int16_t>(d)) : -1;
  }
  // The rest runs on every call, not just init. A call after a tab changes the division therefore
  // marks that tab, collects and sorts the clubs again and refills the rows.
  for (int d = 0; d < SELECT_TEAM_MAX_DIVISIONS; ++d) v.tabState[d] = 0;
  if (v.division >= 0 && v.division < SELECT_TEAM_MAX_DIVISIONS) v.tabState[v.division] = 1;
  CollectClubs();
  SelectTeamFillRows();
  SetScreenHeader(6);
  gSelectTeamTeam.tabBar = SelectTeamTabBarFor(v.divisions);
  return 0;
}

int16_t SelectTeam_PickRow(int row, bool right) {
  const SelectTeamView& v = gSelectTeamTeam.view;
  // Rows outside the filled range do nothing, and an empty right cell is caught by the count test.
  // With 9 clubs, right row 4 maps to index 9 and is ignored.
  if (row < 0 || row >= v.rows) return 0;
  const int index = right ? row + v.rows : row;
  if (index >= v.count) return 0;
  // The picked club goes to MenuClub and the menu moves on to the club page.
  MenuClub = v.clubs[index];
  JobChangeMode = 0;
  MenuOption = kSelectTeamOptionClubPage;
  return MENU_RESULT_LEAVE;
}

int16_t SelectTeam_PickLeft(MenuHotspot* hotspot) {
  return hotspot ? SelectTeam_PickRow(hotspot->repetition, false) : 0;
}
int16_t SelectTeam_PickRight(MenuHotspot* hotspot) {
  return hotspot ? SelectTeam_PickRow(hotspot->repetition, true) : 0;
}

int16_t SelectTeam_SelectDivision(int division) {
  // Only divisions that have a tab are accepted; others change nothing and give no redraw.
  if (division < 0 || division >= gSelectTeamTeam.view.divisions) return 0;
  gSelectTeamTeam.view.division = static_cast<int16_t>(division);
  return MENU_RESULT_REDRAW;
}

const SelectTeamView& SelectTeam_View() { return gSelectTeamTeam.view; }

const MenuItem SelectTeamMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(SelectTeam_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXTNO, 320, 36, ALIGN_CENTRED, 0, MenuArg(728), {}},  // "Select Team To Manage"
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_SUBTABLE_VAR, 0, 0, 1, 0, MenuArg(static_cast<void*>(&gSelectTeamTeam.tabBar)), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE, 0, 80, SELECT_TEAM_ROWS, 28, MenuArg(static_cast<const void*>(kRow)), {}},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// ---- Input Manager Name ----

int16_t ManagerName_Handler(const MenuItem*) {
  if (GetMenuEvent() != MENU_EVENT_INIT) return 0;
  // The field is filled with blanks to its full width, then the offered default name is copied
  // over its start, cut at MANAGER_NAME_LENGTH.
  std::memset(gName.name, ' ', MANAGER_NAME_LENGTH);
  gName.name[MANAGER_NAME_LENGTH] = '\0';
  const char* offered = GetTextNoAddr(kTextManagerName);
  std::memcpy(gName.name, offered, std::min<size_t>(std::strlen(offered), MANAGER_NAME_LENGTH));
  const int16_t club = GNW_GetHumanClub(1);
  gName.clubText = club >= 0 ? GNW_GetClubTextNo(GNW_GetClubDbId(club)) : -1;
  SetScreenHeader(7);
  return 0;
}

int16_t ManagerName_Edit(MenuHotspot*) {
  // A click is ignored while an edit is already running. The input starts from, and writes into,
  // the same buffer.
  if (IsTextInputActive()) return 0;
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 1);
  SetMenuFont(2);
  InitTextInput(220, ALIGN_LEFT | ALIGN_TOP, 240, 200, gName.name, gName.name, nullptr, NameFinished);
  return 0;
}

int16_t ManagerName_Done(MenuHotspot*) {
  if (IsTextInputActive()) return 0;
  char name[MANAGER_NAME_LENGTH + 1];
  // The name is copied so the edit buffer keeps its padding. The copy's last byte is forced to
  // zero before trailing blanks are removed.
  std::memcpy(name, gName.name, sizeof name);
  name[MANAGER_NAME_LENGTH] = '\0';
  TrimName(name);
  // The manager's name is the club screens' saved name string; the manager's
  // own player (player 0) shows it through his surname entry.
  SetManagerName(name);
  GNW_SetPlayerInitial(0, 0);
  MenuOption = kSelectTeamOptionOffice;
  return MENU_RESULT_LEAVE;
}

char* ManagerName_Buffer() { return gName.name; }
int16_t ManagerName_ClubText() { return gName.clubText; }
const char* ManagerName_Stored() { return ManagerNameWorking; }

// The name is drawn straight from gName.name, so each redraw shows the input's current text.
const MenuItem ManagerNameMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(ManagerName_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(21), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_CLICK_REGION, 150, 230, 340, 40, MenuArg(-1), MenuArg(ManagerName_Edit)},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO, 480, 36, ALIGN_RIGHT | ALIGN_VMIDDLE, 0, MenuArg(761), {}},  // "Input Manager Name"
    {MI_TEXTNO, 320, 292, ALIGN_CENTRED, 0, MenuArg(1812), {}},             // "Left Click on name to edit"
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_TEXTNO_VAR, 80, 36, ALIGN_LEFT | ALIGN_VMIDDLE, 0, MenuArg(static_cast<void*>(&gName.clubText)), {}},
    {MI_STRING, 220, 240, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(static_cast<const void*>(gName.name)), {}},
    {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(ManagerName_Done)},  // OK
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 0, 0, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

void SelectTeam_Reset() {
  gSelectTeamTeam = SelectTeamState{};
  gSelectTeamTeam.tabBar = kSelectTeamNoTabs;
  for (int d = 0; d < SELECT_TEAM_MAX_DIVISIONS; ++d) gSelectTeamTeam.view.divisionNames[d] = -1;
  // With the count of 0 from the fresh state, filling the rows leaves every cell empty and rows at
  // 0.
  SelectTeamFillRows();
  gName = ManagerNameState{};
}
REGISTER_RESET(RESET_MENUS, SelectTeam_Reset);
