// The Skill improvement page of the Player Stats module (see player_stats.h): the
// human club's squad against the squad's progress snapshot, one skill at a
// time.
#include <algorithm>

#include "world/squadlist.h"
#include "clubsim/training.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/screens/club/player_page.h"
#include "menus/screens/club/player_stats.h"
#include "menus/screens/transfers/short_list.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "world/funcs.h"
#include "world/players.h"

namespace {

// Text numbers the page shows: the two headings, the mode button's label, and the "None" skill
// that GiveMeValuefor answers with 0.
constexpr int16_t kImproveHeading = 840;  // "Improvement"
constexpr int16_t kSkillHeading = 860;  // "Improvement", beside the skill's name
constexpr int16_t kTypeOn = 439;        // "Type On"
constexpr int16_t kSkillNone = 402;     // "None"
// A skill text maps to ability stat text minus 41, so 44 reads stat 3 and 48 reads stat 7; numbers
// outside 41-48 other than 402 are logged as invalid.
constexpr int16_t kImproveFirstSkill = 41, kLastSkill = 48;  // "Keeping" .. "Deadball": ability stats 0-7
// Menu options the three tabs and the back region leave for; kPlayerPageReturn is the option the
// player page returns to.
constexpr int16_t kImproveTrainingOption = 23, kStaffOption = 13, kTeamTrainingOption = 22;
constexpr int16_t kPlayerPageReturn = 28;
constexpr int16_t kManagerType = 13;
// Position types 0-3 get badges 89-92, so type 2 shows 91; any other type, such as the manager's
// 13, keeps the blank icon 2.
constexpr int16_t kFirstBadge = 89;     // position types 0-3: 89-92
constexpr int16_t kImproveNoIcon = 2;   // the blank icon

// The skill buttons, top to bottom.
constexpr int16_t kImproveSkillTexts[IMPROVEMENT_SKILLS] = {44, 45, 43, 42, 46, 41, 47};

// Layout (menu units).
constexpr int kImproveRowsTop = 108, kImproveRowStep = 22, kImproveRowHeight = 20;
// The axis sits at 396, leaving 36 pixels (9 points) for falls on its left and 104 pixels (26
// points) for rises on its right; longer bars are cut at these ends.
constexpr int kImproveBarX = 360, kImproveBarW = 140;  // the bars' box in a row
constexpr int kBarAxis = kImproveBarX + 36;  // changes below 0 go left of it, above 0 right
constexpr int kBarHeight = 11;
constexpr int kBarScale = 4;              // pixels per point of change
constexpr uint16_t kFallColour = 0xF800;
constexpr uint16_t kRiseColourOdd = 0x07FF, kRiseColourEven = 0xFFE0;

// Everything the page keeps lives in this one value, so ImprovementScreen_Reset can clear it all
// with a single assignment.
struct ImprovementState {
  ImprovementView view{};
};
ImprovementState gImprove;

ImprovementView& ImproveV() { return gImprove.view; }

// A blank row uses BLANK_S16 for its numbers and -1 for its name, so the row table draws nothing
// on it.
ImprovementRow ImproveBlankRow() {
  ImprovementRow r{};
  r.player = -1;
  r.name = -1;
  r.shirt = BLANK_S16;
  r.icon = kImproveNoIcon;
  r.change = BLANK_S16;
  r.current = BLANK_S16;
  r.old = BLANK_S16;
  return r;
}

// An empty slot carries change -1; SortEntries keeps it after every player, so that -1 never ranks
// among the real changes.
ImprovementEntry EmptyEntry() { return {-1, BLANK_S16, BLANK_S16, IMPROVEMENT_EMPTY_CHANGE}; }

// The snapshot's entry of a player, or null.
const SquadProgressEntry* SnapshotOf(int16_t player) {
  // Returns the first snapshot entry with this player; entries holding a negative player never
  // match.
  for (const SquadProgressEntry& e : SquadProgress)
    if (e.player >= 0 && e.player == player) return &e;
  return nullptr;
}

// The club of human manager 1, or -1 when that is not a world club. Open keeps it for the whole
// visit.
int16_t ImproveHumanClub() {
  const int16_t club = GNW_GetHumanClub(1);
  return IsWorldClub(club) ? club : int16_t{-1};
}

// SquadList is shared with other screens, so it is refilled on every build; with no club it is
// cleared and BuildEntries finds no players.
void FillSquad() {
  if (ImproveV().club >= 0) {
    GNW_FillSquadList(ImproveV().club);
  } else {
    for (auto& p : SquadList) p = -1;
  }
}

// Step 1: the 32 rows from the squad list and the snapshot.
void BuildEntries() {
  // An out-of-range choice gives -1 here, which GiveMeValuefor logs and answers with 0.
  const int16_t skill = Improvement_SkillText(ImproveV().skill);
  ImproveV().length = 0;
  // All 32 slots are rebuilt; slots past SQUAD_LIST_SIZE or holding a non-world player stay empty
  // and are not counted in length.
  for (int i = 0; i < IMPROVEMENT_MAX; ++i) {
    ImprovementEntry& e = ImproveV().entries[i];
    e = EmptyEntry();
    const int16_t p = i < SQUAD_LIST_SIZE ? SquadList[i] : int16_t{-1};
    if (!IsWorldPlayer(p)) continue;
    ++ImproveV().length;
    e.player = p;
    // A player with no snapshot entry, or a manager, stays listed with change 0 and blank values.
    e.change = 0;
    const SquadProgressEntry* snap = SnapshotOf(p);
    if (!snap || GNW_GetPositionType(p) == kManagerType) continue;
    e.current = GiveMeValuefor(p, skill, -1, 0);
    // The value at the snapshot's appearances and training; for example current 54 and old 50 give
    // change 4.
    e.old = GiveMeValuefor(p, skill, snap->careerApps, snap->training);
    e.change = static_cast<int16_t>(e.current - e.old);
  }
}

// Step 2: largest change first, a pair exchanged only when the first is
// strictly smaller, so equal changes keep their order. Empty slots go
// after every player whatever his change: their -1 would otherwise sit
// above the players who went back by more than a point, and push them past
// the end of the list the page scrolls through.
void SortEntries() {
  // Players come before empty slots; among players, the larger change comes first.
  auto before = [](const ImprovementEntry& a, const ImprovementEntry& b) {
    if ((a.player < 0) != (b.player < 0)) return a.player >= 0;
    return a.change > b.change;
  };
  // A bubble sort over all 32 slots in 31 passes. It swaps only when the later entry strictly goes
  // first, which keeps the sort stable.
  for (int pass = 0; pass < IMPROVEMENT_MAX - 1; ++pass)
    for (int i = 0; i < IMPROVEMENT_MAX - 1 - pass; ++i)
      if (before(ImproveV().entries[i + 1], ImproveV().entries[i]))
        std::swap(ImproveV().entries[i], ImproveV().entries[i + 1]);
}

// Copies the entries from offset to offset+11 into the 12 visible rows; indices outside the array
// and empty slots leave a blank row.
void ImproveFillRows() {
  for (int r = 0; r < IMPROVEMENT_ROWS; ++r) {
    ImprovementRow& row = ImproveV().rows[r];
    row = ImproveBlankRow();
    const int index = ImproveV().offset + r;
    if (index < 0 || index >= IMPROVEMENT_MAX) continue;
    const ImprovementEntry& e = ImproveV().entries[index];
    if (e.player < 0) continue;
    row.player = e.player;
    row.name = GNW_GetPlayerTextNo(e.player);
    const int16_t shirt = GNW_GetPlayerShirt(e.player);
    // Shirt 0 means no number, so the shirt cell stays blank.
    if (shirt != 0) row.shirt = shirt;
    const int16_t type = GNW_GetPositionType(e.player);
    if (type >= 0 && type <= 3) row.icon = static_cast<int16_t>(kFirstBadge + type);
    row.change = e.change;
    row.current = e.current;
    row.old = e.old;
  }
}

void FillColours() {
  // The chosen skill's button gets colour 1 and the others 0; the mode button is coloured 1 while
  // mode is on.
  for (int k = 0; k < IMPROVEMENT_SKILLS; ++k) ImproveV().skillColour[k] = k == ImproveV().skill ? 1 : 0;
  ImproveV().modeColour = ImproveV().mode ? 1 : 0;
}

void LogRows() {
  // Counts the listed players whose change is not 0, for the debug log only.
  int changed = 0;
  for (const ImprovementEntry& e : ImproveV().entries)
    if (e.player >= 0 && e.change != 0) ++changed;
  DPRINT(DEBUG_GENERAL, 10, "Improvement(): skill %d, %d players changed\n", Improvement_SkillText(ImproveV().skill),
         changed);
}

// ---- drawing and handlers ----

// The bar of the row drawn at y: the change from the axis at kBarScale
// pixels a point, cut at the box's ends.
void ChangeBar(int, int y, int, int) {
  // Rows are found from the drawing y; for example y 174 gives (174-108)/22 = row 3.
  const int r = (y - kImproveRowsTop) / kImproveRowStep;
  if (r < 0 || r >= IMPROVEMENT_ROWS) return;
  const ImprovementRow& row = ImproveV().rows[r];
  // No bar is drawn for an empty row, a blank change or no change.
  if (row.player < 0 || row.change == BLANK_S16 || row.change == 0) return;
  // Centres the 11-pixel bar in the 20-pixel row, 4 pixels down.
  const int barY = y + (kImproveRowHeight - kBarHeight) / 2;
  // The fill colour is saved here and restored at the end, so the items drawn after the bar keep
  // their own colour.
  const int32_t fill = GetDrawAttribute(DRAW_ATTR_FILL_COLOUR);
  if (row.change < 0) {
    // A fall of 3 draws 12 pixels left of the axis; a fall of 20 would need 80 pixels and is cut
    // to 36.
    const int length = std::min(-row.change * kBarScale, kBarAxis - kImproveBarX);
    SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, kFallColour);
    DrawShadeRectangle(kBarAxis - length, barY, length, kBarHeight, 50);
  } else {
    // A rise of 5 draws 20 pixels; a rise of 30 would need 120 pixels and is cut to 104.
    const int length = std::min(row.change * kBarScale, kImproveBarX + kImproveBarW - kBarAxis);
    // Rises alternate between two colours by visible row parity; falls are always kFallColour.
    SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, (r % 2) ? kRiseColourOdd : kRiseColourEven);
    DrawShadeRectangle(kBarAxis, barY, length, kBarHeight, 50);
  }
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, fill);
}

// The first event opens the page, and Open already refreshes. Every later event calls Refresh,
// which is what makes a mode toggle show in the rows.
int16_t ImproveHandler(const MenuItem*) {
  if (GetMenuEvent() == MENU_EVENT_INIT)
    Improvement_Open();  // builds the rows too
  else
    Improvement_Refresh();
  return 0;
}

// One handler per skill button, fixed at compile time by its index K.
template <int K>
int16_t SkillClicked(MenuHotspot*) {
  return Improvement_ChooseSkill(K);
}
int16_t ModeClicked(MenuHotspot*) { return Improvement_ToggleMode(); }
int16_t ImproveUpClicked(MenuHotspot*) { return Improvement_Scroll(-1); }
int16_t ImproveDownClicked(MenuHotspot*) { return Improvement_Scroll(1); }
// repetition is the row's index within the subtable, 0-11.
int16_t ImproveRowClicked(MenuHotspot* spot) { return spot ? Improvement_RowClick(spot->repetition) : int16_t{0}; }
template <int O>
int16_t LeaveFor(MenuHotspot*) {
  return Improvement_Leave(O);
}

// The subtable advances each variable item by this stride, so a pointer into rows[0] reaches
// rows[r].
constexpr int16_t kImproveStride = sizeof(ImprovementRow);
constexpr uint16_t kImproveLeftMiddle = ALIGN_LEFT | ALIGN_VMIDDLE;

// The row table, drawn 12 times, 22 units apart from y 108: a dark box, a click region over the
// shirt and name, the numbers, then the bar.
const MenuItem kImproveRowTable[] = {
    {MI_OWNER_DRAW, 32, 0, 470, kImproveRowHeight, MenuArg(DarkBox), {}},
    {MI_CLICK_REGION, 32, 0, 220, kImproveRowHeight, MenuArg(-1), MenuArg(ImproveRowClicked)},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_NUMBER_S16, 58, 10, ALIGN_RIGHT | ALIGN_VMIDDLE, kImproveStride, MenuVar(&gImprove.view.rows[0].shirt), {}},
    {MI_ICON_VAR, 62, 10, kImproveLeftMiddle, kImproveStride, MenuVar(&gImprove.view.rows[0].icon), {}},
    {MI_TEXTNO_VAR, 86, 10, kImproveLeftMiddle, kImproveStride, MenuVar(&gImprove.view.rows[0].name), {}},
    {MI_NUMBER_S16, 266, 10, ALIGN_CENTRED, kImproveStride, MenuVar(&gImprove.view.rows[0].current), {}},
    {MI_NUMBER_S16, 302, 10, ALIGN_CENTRED, kImproveStride, MenuVar(&gImprove.view.rows[0].old), {}},
    {MI_NUMBER_S16, 340, 10, ALIGN_CENTRED, kImproveStride, MenuVar(&gImprove.view.rows[0].change), {}},
    {MI_OWNER_DRAW, kImproveBarX, 0, kImproveBarW, kImproveRowHeight, MenuArg(ChangeBar), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// Each skill button sets its own text colour, then draws at y 132 + 32k, just under the mode
// button at 100.
#define SKILL_BUTTON(k)                                                                                          \
  {MI_TEXT_COLOUR_VAR, 0, 0, 0, 0, MenuVar(&gImprove.view.skillColour[k]), {}},                                     \
  {MI_TEXT_BUTTON, 508, 132 + 32 * (k), 100, 30, MenuArg(kImproveSkillTexts[k]), MenuArg(SkillClicked<k>)}

}  // namespace

// Both the back region and the first tab leave for the training option.
const MenuItem ImprovementMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(ImproveHandler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO_VAR, 80, 36, kImproveLeftMiddle, 0, MenuVar(&gImprove.view.clubName), {}},
    {MI_TEXTNO, 480, 36, ALIGN_RIGHT | ALIGN_VMIDDLE, 0, MenuArg(kImproveHeading), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXTNO_VAR, 316, 86, ALIGN_RIGHT | ALIGN_VMIDDLE, 0, MenuVar(&gImprove.view.skillText), {}},
    {MI_TEXTNO, 322, 86, kImproveLeftMiddle, 0, MenuArg(kSkillHeading), {}},
    // The mode toggle and the skill buttons, the chosen ones in colour 1.
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, 0, MenuVar(&gImprove.view.modeColour), {}},
    {MI_TEXT_BUTTON, 508, 100, 100, 30, MenuArg(kTypeOn), MenuArg(ModeClicked)},
    SKILL_BUTTON(0), SKILL_BUTTON(1), SKILL_BUTTON(2), SKILL_BUTTON(3), SKILL_BUTTON(4), SKILL_BUTTON(5),
    SKILL_BUTTON(6),
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    // The tabs.
    {MI_TEXT_BUTTON, 74, 440, 164, 30, MenuArg(600), MenuArg(LeaveFor<kImproveTrainingOption>)},
    {MI_TEXT_BUTTON, 238, 440, 164, 30, MenuArg(79), MenuArg(LeaveFor<kStaffOption>)},
    {MI_TEXT_BUTTON, 402, 440, 164, 30, MenuArg(809), MenuArg(LeaveFor<kTeamTrainingOption>)},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE, 0, kImproveRowsTop, IMPROVEMENT_ROWS, kImproveRowStep,
     MenuArg(static_cast<const void*>(kImproveRowTable)), {}},
    // Scrolling and the way back.
    {MI_ICON, 40, 440, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(1205), {}},
    {MI_CLICK_REGION, 40, 440, 30, 15, MenuArg(-1), MenuArg(ImproveUpClicked)},
    {MI_CLICK_REGION, 40, 455, 30, 15, MenuArg(-1), MenuArg(ImproveDownClicked)},
    {MI_CLICK_REGION, 576, 440, 40, 40, MenuArg(-1), MenuArg(LeaveFor<kImproveTrainingOption>)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};
#undef SKILL_BUTTON

// ---- the skill lookup ----

int16_t GiveMeValuefor(int16_t player, int16_t skillText, int16_t snapApps, int16_t snapTraining) {
  // Checks run in order: "None" gives 0 silently, an unknown skill text is logged and gives 0, and
  // an unknown player gives 0.
  if (skillText == kSkillNone) return 0;
  if (skillText < kImproveFirstSkill || skillText > kLastSkill) {
    DPRINT(DEBUG_GENERAL, 1, "GiveMeValuefor(): Passing an invalid skill\n");
    return 0;
  }
  if (!IsWorldPlayer(player)) return 0;
  const int16_t stat = static_cast<int16_t>(skillText - kImproveFirstSkill);
  // A negative snapApps reads the value now; for example text 44 reads ability stat 3.
  if (snapApps < 0) return GNW_GetPlayerAbilityStat(player, stat);
  // The value at the snapshot is read as the value now is: never below 10,
  // so a skill that has not moved shows no change.
  return std::max<int16_t>(10, GNW_GetPlayerAbilityStatEx(player, stat, snapApps, snapTraining));
}

// ---- the page's steps ----

int16_t Improvement_SkillText(int16_t choice) {
  // Maps a button index to its skill text; indices outside 0-6 give -1.
  return choice >= 0 && choice < IMPROVEMENT_SKILLS ? kImproveSkillTexts[choice] : int16_t{-1};
}

// Every opening starts from the first skill, the top of the list and mode off.
void Improvement_Open() {
  SetScreenHeader(3);
  ImproveV().skill = 0;
  ImproveV().offset = 0;
  ImproveV().mode = 0;
  ImproveV().club = ImproveHumanClub();
  // With no club the name stays -1.
  ImproveV().clubName = ImproveV().club >= 0 ? GNW_GetClubTextNo(GNW_GetClubDbId(ImproveV().club)) : int16_t{-1};
  FillSquad();
  ClearSortKeys();
  Improvement_Refresh();
  LogRows();
}

void Improvement_Refresh() {
  FillSquad();
  BuildEntries();
  SortEntries();
  // With mode on, each non-zero change is reduced modulo 100, after sorting. C++ truncates toward
  // zero, so 123 becomes 23 and -105 becomes -5.
  if (ImproveV().mode) {
    for (ImprovementEntry& e : ImproveV().entries)
      if (e.player >= 0 && e.change != 0) e.change = static_cast<int16_t>(e.change % 100);
  }
  // A squad that shrank since the last scroll keeps a full last page.
  ImproveV().offset = std::max<int16_t>(0, std::min<int16_t>(ImproveV().offset, ImproveV().length - IMPROVEMENT_ROWS));
  ImproveV().skillText = Improvement_SkillText(ImproveV().skill);
  ImproveFillRows();
  FillColours();
}

// An index outside 0-6 changes nothing. A valid one rebuilds at once, so the log reports the new
// skill.
int16_t Improvement_ChooseSkill(int16_t choice) {
  if (choice < 0 || choice >= IMPROVEMENT_SKILLS) return MENU_RESULT_DONE;
  ImproveV().skill = choice;
  Improvement_Refresh();
  LogRows();
  return MENU_RESULT_REDRAW;
}

// Only flips the flag; the rows change on the next Improvement_Refresh.
int16_t Improvement_ToggleMode() {
  ImproveV().mode = ImproveV().mode ? int16_t{0} : int16_t{1};
  return MENU_RESULT_REDRAW;
}

// Scrolls one row at a time. Down stops when the last player is visible, so a length of 20 allows
// offsets 0 to 8.
int16_t Improvement_Scroll(int16_t delta) {
  if (delta < 0 && ImproveV().offset > 0) {
    --ImproveV().offset;
    return MENU_RESULT_REDRAW;
  }
  if (delta > 0 && ImproveV().offset + IMPROVEMENT_ROWS < ImproveV().length) {
    ++ImproveV().offset;
    return MENU_RESULT_REDRAW;
  }
  return MENU_RESULT_DONE;
}

// Clicks outside 0-11 or on a blank row do nothing.
int16_t Improvement_RowClick(int16_t row) {
  if (row < 0 || row >= IMPROVEMENT_ROWS) return MENU_RESULT_DONE;
  const int16_t p = ImproveV().rows[row].player;
  if (p < 0) return MENU_RESULT_DONE;
  // ReturnMenuOption is set before opening, so the player page comes back to this page.
  ReturnMenuOption = kPlayerPageReturn;
  OpenPlayerPage(p, kPlayerPageReturn);
  return MENU_RESULT_LEAVE;
}

// The option is only stored; MENU_RESULT_LEAVE has the menu system act on it.
int16_t Improvement_Leave(int16_t option) {
  MenuOption = option;
  return MENU_RESULT_LEAVE;
}

const ImprovementView& Improvement_View() { return gImprove.view; }

// Before the first opening, the header already names the first button's skill and every row and
// entry is empty.
void ImprovementScreen_Reset() {
  gImprove = ImprovementState{};
  ImproveV().club = -1;
  ImproveV().clubName = -1;
  ImproveV().skillText = kImproveSkillTexts[0];
  for (ImprovementEntry& e : ImproveV().entries) e = EmptyEntry();
  for (ImprovementRow& r : ImproveV().rows) r = ImproveBlankRow();
  FillColours();
}
// Runs with the other menu resets under RESET_MENUS.
REGISTER_RESET(RESET_MENUS, ImprovementScreen_Reset);
