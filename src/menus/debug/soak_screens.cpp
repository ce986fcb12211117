// The soak tool's analysis screens (see soak_screens.h).
#include "menus/debug/soak_screens.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <new>

#include "clubsim/valuation.h"
#include "engine/debug.h"
#include "engine/poll.h"
#include "engine/reset.h"
#include "menus/screens/stats/stats_common.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "world/text_numbers.h"
#include "world/seasonstate.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/funcs_deals.h"

namespace {

// Club indices 0-249 are the range every scan on these screens walks.
constexpr int kSoakClubs = 250;
// A database id of 255 marks a club with no database entry; DatabaseClub rejects it, so such a
// club is left out of every list here and its name prints as "".
constexpr int16_t kSoakNoDatabaseClub = 255;
// Divisions 0-5 each get a group of their own; any other division falls into SOAK_OTHER_GROUP.
// This also caps the division pop-up at six rows, which with its end row fits the eight-row
// divisionList.
constexpr int kLeagueGroups = 6;
// The manager whose club SoakPickedClub falls back to when no club has been picked.
constexpr int kSoakHumanManager = 1;

// Menu options outside the soak screens: the club squad screen that ClubSquad opens, the office
// that Soak_Exit leads to by default, and the fixtures screen it leads back to when the screens
// were entered from there.
constexpr int16_t kSoakOptionSquad = 2, kSoakOptionOffice = 3, kOptionFixtures = 8;
// The five soak screens take options 63-67. InSoakScreens tests that range, so the options must
// stay contiguous.
constexpr int16_t kOptionMoney = 63, kOptionSquads = 64, kOptionPickTeam = 65, kSoakOptionClub = 66,
                  kOptionSoakFixtures = 67;

// Built-in texts.
constexpr int16_t kTextPositions = 32;  // "Kpr", "Def", "Mid", "Fwd"
// Printed between the two club names of a fixture.
constexpr int16_t kSoakTextVs = 152;
// The suffix SoakMoneyText appends to amounts shown in thousands.
constexpr int16_t kTextThousands = 438;  // "K"
// Label of the club screen's button that opens the club squad screen.
constexpr int16_t kSoakTextSquad = 453;
// Row name of SOAK_OTHER_GROUP in the group tables.
constexpr int16_t kSoakTextOtherData = 654;
// Printed in Pick Team's corner, where other screens have the exit.
constexpr int16_t kTextCancel = 1366;
// Label of the button that opens SoakOptionsPopup.
constexpr int16_t kTextOptions = 1532;

// The soak tool's own texts.
constexpr int16_t T(int i) { return static_cast<int16_t>(TEXTNO_SOAK_BASE + i); }
// SoakCupDayText counts on T(0)-T(3) being the four cup-day messages in order from day code -5 to
// -2, so these numbers must keep that order.
const int16_t kTextNoFixturesLeft = T(0), kTextDeficientSquads = T(4), kTextAvailable = T(5),
              kTextNoPlayersOfAType = T(6), kTextSquadSize = T(7), kTextSus = T(8), kTextInj = T(9),
              kTextInt = T(10), kTextMoney = T(11), kTextSquads = T(12), kTextPickTeam = T(13), kTextBudget = T(14),
              kTextBalance = T(15), kSoakTextBought = T(16), kSoakTextSold = T(17), kTextFeesPaid = T(18),
              kTextFeesReceived = T(19), kSoakTextWageBill = T(20), kTextIncome = T(21), kTextExpenditure = T(22),
              kTextProfit = T(23), kTextAvWage = T(24), kTextAvBudget = T(25), kTextPlayers = T(26),
              kTextSetMaximum = T(27), kTextSoakUntil = T(28), kTextSoakFor = T(29), kTextSoakToCup = T(30),
              kTextSoakOff = T(31), kTextSoakOn = T(32), kTextWeek = T(33), kTextWeeks = T(34), kTextMatch = T(35),
              kTextMatches = T(36), kTextSoakToMatchday = T(37), kTextFixingOff = T(38), kTextFixingOn = T(39),
              kSoakTextSoakPage = T(45);

// Key of the right-button watch started on the money and fixtures screens; SoakRightClicked
// receives the hotspot under the pointer.
constexpr int16_t kSoakRightButtonTimer = 0x534B;  // the key of the timer that watches the right button
// Colour of the target rows on the fixtures page while the soak run is off.
constexpr int kDimColour = 10;                  // the colour of a disabled row

// All state of the five screens in one object, so SoakScreens_Reset can put every field back to
// its initialiser in one step.
struct SoakScreensState {
  // Soak_Exit goes to the fixtures screen only when this holds 8; any other value leads to the
  // office.
  int16_t returnOption = kSoakOptionOffice;  // where the exit leads (8 or anything else)
  int16_t pickReturn = kOptionMoney;     // where Pick Team's "Cancel" leads
  // The club Pick Team chose; -1 means none, and SoakPickedClub then gives the human manager's
  // club.
  int16_t picked = -1;
  // Text number that the run button reads through MenuVar, so changing it changes the label at the
  // next redraw.
  int16_t runText = 0;  // "Soak is Off" / "Soak is On"
  SoakMoneyView money{};
  SoakSquadsView squads{};
  SoakPickView pick{};
  SoakClubView club{};
  SoakFixturesView fixtures{};
  // Pick Team's string button reads the division name through divisionNamePtr, which points into
  // this buffer. ListDivision rewrites the buffer in place, so the pointer never needs changing.
  char divisionName[64] = {};
  const char* divisionNamePtr = divisionName;
  // Rows of the division pop-up: one per division (at most six) plus a POPUP_END row.
  PopupRow divisionList[8] = {};
  // A ring of four buffers for SoakMoneyText, so up to four of its results can be in use at once;
  // the fifth call overwrites the first.
  char moneyText[4][32] = {};
  int moneySlot = 0;
};
SoakScreensState gSoak;

// A club counts when it is a world club and has a database entry; the name, group and list scans
// all use this test.
bool DatabaseClub(int16_t club) { return IsWorldClub(club) && GNW_GetClubDbId(club) != kSoakNoDatabaseClub; }

const char* SoakClubName(int16_t club) {
  if (!DatabaseClub(club)) return "";
  return GNW_GetClubName(GNW_GetClubDbId(club));
}

// True for options 63-67, the soak screens themselves.
bool InSoakScreens(int16_t option) { return option >= kOptionMoney && option <= kOptionSoakFixtures; }

// Every screen's entry: the header, the way out noted when coming from
// outside the screens, the toggle's text.
bool Entered() {
  // Each screen's handler calls this on every pass; the bookkeeping below runs only on the pass
  // that enters a screen.
  const bool entered = StatsScreen_Entered(2);
  if (entered) {
    // Moving between soak screens keeps the way out noted from the first screen entered, so the
    // exit still returns to where the tool was opened.
    if (!InSoakScreens(ReturnMenuOption)) gSoak.returnOption = ReturnMenuOption;
    // Notes the last soak screen other than Pick Team, so Pick Team's Cancel returns to it.
    if (MenuOption != kOptionPickTeam && InSoakScreens(MenuOption)) gSoak.pickReturn = MenuOption;
  }
  // Refreshed on every call, not only on entry, so the run button follows SoakRunActive even when
  // another part of the code changes it.
  gSoak.runText = SoakRunActive != 0 ? kTextSoakOn : kTextSoakOff;
  return entered;
}

void Print(int x, int y, uint16_t align, const char* text) { DoTextAddr(x, y, align, text); }
// A negative text number prints nothing; the -1 that SoakCupDayText returns relies on this.
void PrintNo(int x, int y, uint16_t align, int16_t text) {
  if (text >= 0) DoTextNo(x, y, align, text);
}
void PrintNumber(int x, int y, uint16_t align, int64_t n) {
  // 24 bytes hold any 64-bit value in decimal, sign included.
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%" PRId64, n);
  DoTextAddr(x, y, align, buffer);
}

constexpr uint16_t kLeft = ALIGN_LEFT | ALIGN_TOP, kRight = ALIGN_RIGHT | ALIGN_TOP, kCentre = ALIGN_HCENTRE | ALIGN_TOP;

// The shaded panel behind each screen's content, drawn by the owner-draw item of SOAK_SCREEN_TOP.
void SoakPanel(int x, int y, int w, int h) { DrawShadeRectangle(x, y, w, h, 50); }

// The name of a group's row.
const char* GroupName(int g) {
  if (g == SOAK_OTHER_GROUP) return GetTextNoAddr(kSoakTextOtherData);
  return GetTextNoAddr(GNW_GetDivisionNameTextNo(static_cast<int16_t>(g)));
}
// SOAK_OTHER_GROUP is always shown; a division is shown only when it has at least one club.
bool GroupShown(int g) { return g == SOAK_OTHER_GROUP || DivisionHasClubs(static_cast<int16_t>(g)); }

// ---- Money ----

uint64_t DigitWorth(int k) {
  // Digit k of the maximum value is worth 1000 times ten for every digit after it. The last digit
  // counts thousands, the one before it tens of thousands (worth 10,000), and so on.
  uint64_t worth = 1000;
  for (int i = k + 1; i < SOAK_MAX_DIGITS; ++i) worth *= 10;
  return worth;
}

uint64_t ValueOfDigits(const int16_t* digits) {
  uint64_t value = 0;
  // Adds each digit times its worth. For example, digits ending 1, 2, 5 with zeros before them
  // give 125,000.
  for (int k = 0; k < SOAK_MAX_DIGITS; ++k) value += static_cast<uint64_t>(digits[k]) * DigitWorth(k);
  return value;
}

// The reverse of ValueOfDigits. It drops the part of the threshold below 1000, then fills the
// digits from the last one: 125,500 becomes 125, giving digits ending 1, 2, 5. Any part too large
// for the digits is dropped.
void SplitMaximum() {
  uint64_t thousands = SoakSettings.moneyThreshold / 1000;
  for (int k = SOAK_MAX_DIGITS - 1; k >= 0; --k) {
    gSoak.money.digits[k] = static_cast<int16_t>(thousands % 10);
    thousands /= 10;
  }
}

// The clubs at or below the maximum value: a budget taken as an unsigned
// number, so a negative one never qualifies.
void ListClubsUnderMaximum() {
  SoakMoneyView& v = gSoak.money;
  v.count = 0;
  // The count test keeps the list within its 250 entries.
  for (int16_t club = 0; club < kSoakClubs && v.count < kSoakClubs; ++club) {
    if (!DatabaseClub(club)) continue;
    const int32_t budget = GetClubSpendingBudget(club);
    // The budget's 32-bit pattern is read as unsigned and widened to 64 bits before it is compared
    // with the threshold. A budget of 500,000 is listed for a threshold of 1,000,000.
    if (uint64_t{static_cast<uint32_t>(budget)} > SoakSettings.moneyThreshold) continue;
    v.clubs[v.count++] = {club, Club_GetBalance(club), budget};
  }
  // Keeps the scroll position valid after the list shrinks or grows. With 30 clubs, the first row
  // shown is at most 30 minus SOAK_MONEY_ROWS; when everything fits, it is 0.
  v.first = static_cast<int16_t>(std::clamp<int>(v.first, 0, std::max(0, v.count - SOAK_MONEY_ROWS)));
}

// Totals balance, wage bill and budget over each group's clubs, then turns them into averages per
// club. The club list is rebuilt from the current threshold.
void ComputeMoney() {
  SoakMoneyView& v = gSoak.money;
  // The group totals start from zero on each entry, since the loop only adds to them.
  for (SoakMoneyGroup& g : v.groups) g = SoakMoneyGroup{};
  SetBusyPointer(1);
  for (int16_t club = 0; club < kSoakClubs; ++club) {
    if (!DatabaseClub(club)) continue;
    // Poll is called per club to keep the program responsive during the scan, which can cover up
    // to 250 clubs.
    Poll();
    SoakMoneyGroup& g = v.groups[SoakClubGroup(club)];
    int32_t average = 0;
    g.balance += Club_GetBalance(club);
    g.wages += Club_GetSquadWageTotal(club, &average);
    g.budget += GetClubSpendingBudget(club);
    ++g.clubs;
  }
  SetBusyPointer(0);
  // Only groups with clubs are divided, so an empty group keeps its averages at 0 rather than
  // dividing by zero.
  for (SoakMoneyGroup& g : v.groups)
    if (g.clubs > 0) {
      // The wage total is the sum of each club's squad wages, so this is the average weekly wage
      // bill per club, not per player.
      g.averageWage = g.wages / g.clubs;
      g.averageBudget = g.budget / g.clubs;
    }
  v.first = 0;
  // The digits are taken from SoakSettings on each entry, so a threshold changed elsewhere shows
  // here.
  SplitMaximum();
  ListClubsUnderMaximum();
}

// Declared ahead because the money and fixtures handlers start the right-click watch before its
// definition.
int16_t SoakRightClicked(const MenuHotspot* spot);

// On entry it computes all money figures and starts the right-button watch so digits can be
// lowered. Other passes change nothing.
int16_t Money_Handler(const MenuItem*) {
  if (Entered()) {
    ComputeMoney();
    StartRightClickWatch(kSoakRightButtonTimer, SoakRightClicked);
    const SoakMoneyView& v = gSoak.money;
    DPRINT(DEBUG_GENERAL, 10, "SoakMoney(): max %" PRIu64 " clubs %d balance %" PRId64 "\n",
           SoakSettings.moneyThreshold, v.count, v.groups[0].balance);
  }
  return 0;
}

void Money_Draw(int, int, int, int) {
  const SoakMoneyView& v = gSoak.money;
  SetFont(1);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  PrintNo(380, 52, kRight, kTextBalance);
  PrintNo(500, 52, kRight, kTextBudget);
  // Shows SOAK_MONEY_ROWS clubs from the scroll position; it stops early at the end of the list.
  for (int r = 0; r < SOAK_MONEY_ROWS; ++r) {
    const int i = v.first + r;
    if (i >= v.count) break;
    const int y = 70 + 16 * r;
    Print(44, y, kLeft, SoakClubName(v.clubs[i].club));
    Print(380, y, kRight, SoakMoneyText(v.clubs[i].balance));
    Print(500, y, kRight, SoakMoneyText(v.clubs[i].budget));
  }
  PrintNo(44, 222, kLeft, kTextSetMaximum);
  // Digit k is centred at x = 270 + 20k, where SOAK_DIGIT puts its hotspot, so a click lands on
  // the digit shown.
  for (int k = 0; k < SOAK_MAX_DIGITS; ++k) PrintNumber(270 + 20 * k, 222, kCentre, v.digits[k]);
  // The digits count thousands, so a fixed ",000" follows them.
  Print(410, 222, kLeft, ",000");
  PrintNo(300, 262, kRight, kTextBalance);
  PrintNo(420, 262, kRight, kTextAvWage);
  PrintNo(540, 262, kRight, kTextAvBudget);
  int y = 280;
  // Groups without clubs are skipped, so the rows close up and no gap is left.
  for (int g = 0; g < SOAK_GROUPS; ++g) {
    if (!GroupShown(g)) continue;
    const SoakMoneyGroup& group = v.groups[g];
    Print(44, y, kLeft, GroupName(g));
    Print(300, y, kRight, SoakMoneyText(group.balance));
    Print(420, y, kRight, SoakMoneyText(group.averageWage));
    Print(540, y, kRight, SoakMoneyText(group.averageBudget));
    y += 20;
  }
}

// One handler per digit, with the digit fixed at compile time; a left click raises that digit.
template <int k>
int16_t SoakDigitClicked(MenuHotspot*) {
  return SoakMoney_StepDigit(k, false);
}
// Besides serving the menu table, this array lets SoakRightClicked tell which digit was
// right-clicked by comparing handler pointers.
constexpr MenuClickHandler kSoakDigitHandlers[SOAK_MAX_DIGITS] = {
    SoakDigitClicked<0>, SoakDigitClicked<1>, SoakDigitClicked<2>, SoakDigitClicked<3>,
    SoakDigitClicked<4>, SoakDigitClicked<5>, SoakDigitClicked<6>};
int16_t MoneyUp(MenuHotspot*) { return SoakMoney_Scroll(-1); }
int16_t MoneyDown(MenuHotspot*) { return SoakMoney_Scroll(1); }

// ---- Deficient squads ----

void ComputeSquads() {
  SoakSquadsView& v = gSoak.squads;
  v.deficientCount = v.emptyCount = 0;
  v.deficientFirst = v.emptyFirst = 0;
  // Group totals are cleared here; the loop below only adds to them.
  for (auto& group : v.groupPlayers) std::fill(group, group + 4, 0);
  SetBusyPointer(1);
  for (int16_t club = 0; club < kSoakClubs; ++club) {
    if (!DatabaseClub(club)) continue;
    Poll();
    SquadDeficiencyCounts c{};
    const int deficient = CheckSquadDeficiency(club, &c);
    // The row starts at zero; the type loop below adds the four types' counts into the totals.
    SoakDeficientRow row{club, 0, 0, {}, 0, 0, 0};
    for (int type = 0; type < 4; ++type) {
      v.groupPlayers[SoakClubGroup(club)][type] += c.players[type];
      row.players[type] = c.players[type];
      row.size = static_cast<int16_t>(row.size + c.players[type]);
      row.suspended = static_cast<int16_t>(row.suspended + c.suspended[type]);
      row.injured = static_cast<int16_t>(row.injured + c.injured[type]);
      row.unavailable = static_cast<int16_t>(row.unavailable + c.unavailable[type]);
      // Each empty position type adds its own entry, so one club can appear up to four times.
      // Entries past SOAK_EMPTY_MAX are dropped.
      if (c.players[type] == 0 && v.emptyCount < SOAK_EMPTY_MAX) v.empty[v.emptyCount++] = {club, static_cast<int16_t>(type)};
    }
    // For example, 20 players with 2 suspended, 3 injured and 1 unavailable leave 14 available.
    row.available = static_cast<int16_t>(row.size - row.suspended - row.injured - row.unavailable);
    // A club flagged only because a position type is empty, yet with 16 or more available, is not
    // listed here; it still appears in the empty-position list.
    if (deficient == 1 && row.available < 16 && v.deficientCount < SOAK_DEFICIENT_MAX)
      v.deficient[v.deficientCount++] = row;
  }
  SetBusyPointer(0);
}

int16_t Squads_Handler(const MenuItem*) {
  if (Entered()) {
    ComputeSquads();
    DPRINT(DEBUG_GENERAL, 10, "SoakSquads(): deficient %d empty positions %d\n", gSoak.squads.deficientCount,
           gSoak.squads.emptyCount);
  }
  return 0;
}

// Three blocks: the deficient squads with their counts, the empty position types, then the players
// of each group by position type.
void Squads_Draw(int, int, int, int) {
  const SoakSquadsView& v = gSoak.squads;
  SetFont(0);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  // Centres of the nine columns of the deficient table; headings and values share them so they
  // line up.
  static constexpr int kColumns[9] = {240, 305, 355, 385, 415, 445, 485, 515, 545};
  PrintNo(44, 56, kLeft, kTextDeficientSquads);
  // The four position columns take consecutive texts from kTextPositions, ordered as types 0-3.
  const int16_t headings[9] = {kTextSquadSize,     kTextAvailable, kTextPositions, kTextPositions + 1,
                               kTextPositions + 2, kTextPositions + 3, kTextSus, kTextInj, kTextInt};
  for (int c = 0; c < 9; ++c) PrintNo(kColumns[c], 72, kCentre, headings[c]);
  for (int r = 0; r < SOAK_SQUAD_ROWS; ++r) {
    const int i = v.deficientFirst + r;
    if (i >= v.deficientCount) break;
    const SoakDeficientRow& row = v.deficient[i];
    const int y = 88 + 16 * r;
    Print(44, y, kLeft, SoakClubName(row.club));
    const int values[9] = {row.size,       row.available, row.players[0], row.players[1],  row.players[2],
                           row.players[3], row.suspended, row.injured,    row.unavailable};
    for (int c = 0; c < 9; ++c) PrintNumber(kColumns[c], y, kCentre, values[c]);
  }
  PrintNo(44, 196, kLeft, kTextNoPlayersOfAType);
  for (int r = 0; r < SOAK_SQUAD_ROWS; ++r) {
    const int i = v.emptyFirst + r;
    if (i >= v.emptyCount) break;
    const int y = 214 + 16 * r;
    Print(44, y, kLeft, SoakClubName(v.empty[i].club));
    PrintNo(300, y, kLeft, static_cast<int16_t>(kTextPositions + v.empty[i].type));
  }
  PrintNo(44, 316, kLeft, kTextPlayers);
  for (int type = 0; type < 4; ++type) PrintNo(300 + 60 * type, 316, kCentre, static_cast<int16_t>(kTextPositions + type));
  int y = 332;
  for (int g = 0; g < SOAK_GROUPS; ++g) {
    if (!GroupShown(g)) continue;
    Print(44, y, kLeft, GroupName(g));
    for (int type = 0; type < 4; ++type) PrintNumber(300 + 60 * type, y, kCentre, v.groupPlayers[g][type]);
    y += 14;
  }
}

// List 0 is the deficient squads and list 1 the empty positions; -1 scrolls up, 1 down.
int16_t DeficientUp(MenuHotspot*) { return SoakSquads_Scroll(0, -1); }
int16_t DeficientDown(MenuHotspot*) { return SoakSquads_Scroll(0, 1); }
int16_t EmptyUp(MenuHotspot*) { return SoakSquads_Scroll(1, -1); }
int16_t EmptyDown(MenuHotspot*) { return SoakSquads_Scroll(1, 1); }

// ---- Pick Team ----

int16_t SoakDivisionPicked(const PopupCall* call) {
  if (!call) return POPUP_RESULT_CLOSE;
  SoakPick_ChooseDivision(call->row);
  return POPUP_RESULT_REDRAW;
}

// Builds one enabled row per division, showing the division's name and ticking the one now chosen,
// then the end row. At most six divisions are listed, so the end row lands within the array.
void FillDivisionList() {
  const int16_t divisions = std::clamp<int16_t>(GNW_GetNumDivisions(), 0, kLeagueGroups);
  for (int16_t i = 0; i < divisions; ++i)
    gSoak.divisionList[i] = {POPUP_ROW_TEXTNO,
                             static_cast<uint16_t>(POPUP_ENABLED | (i == gSoak.pick.division ? POPUP_TICKED : 0)),
                             -1, -1, -1, -1, MenuArg(static_cast<int32_t>(GNW_GetDivisionNameTextNo(i))),
                             SoakDivisionPicked, nullptr};
  gSoak.divisionList[divisions] = {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};
}

// Lists the database clubs of the game country in the chosen division, resets the scroll, and
// copies the division name to the buffer the string button shows. The pop-up is rebuilt so the
// tick moves to the new division.
void ListDivision() {
  SoakPickView& v = gSoak.pick;
  v.divisionCount = 0;
  v.divisionFirst = 0;
  const int16_t country = GNW_GetGameCountry();
  for (int16_t club = 0; club < kSoakClubs; ++club)
    if (DatabaseClub(club) && GNW_GetClubCountry(club) == country && GNW_GetClubDivision(club) == v.division)
      v.divisionClubs[v.divisionCount++] = club;
  std::snprintf(gSoak.divisionName, sizeof gSoak.divisionName, "%s",
                GetTextNoAddr(GNW_GetDivisionNameTextNo(v.division)));
  FillDivisionList();
}

// Collects every database club outside the game country, then builds the division list. The
// foreign clubs are split over two columns.
void ComputePick() {
  SoakPickView& v = gSoak.pick;
  v.foreignCount = 0;
  v.foreignFirst = 0;
  const int16_t country = GNW_GetGameCountry();
  for (int16_t club = 0; club < kSoakClubs; ++club)
    if (DatabaseClub(club) && GNW_GetClubCountry(club) != country) v.foreign[v.foreignCount++] = club;
  // The first column takes the larger half: with 7 foreign clubs it takes 4 and the second takes
  // 3.
  v.firstColumn = static_cast<int16_t>((v.foreignCount + 1) / 2);
  ListDivision();
}

// The club of row r of a column, -1 for an empty row.
int16_t PickClub(int column, int row) {
  const SoakPickView& v = gSoak.pick;
  if (row < 0 || row >= SOAK_PICK_ROWS) return -1;
  if (column == 0) {
    const int i = v.divisionFirst + row;
    return i < v.divisionCount ? v.divisionClubs[i] : int16_t{-1};
  }
  const int i = v.foreignFirst + row;
  if (column == 1) return i < v.firstColumn ? v.foreign[i] : int16_t{-1};
  const int j = v.firstColumn + i;
  return column == 2 && i < v.foreignCount - v.firstColumn ? v.foreign[j] : int16_t{-1};
}

// On entry it rebuilds both the foreign and the division lists, keeping the division last chosen.
int16_t Pick_Handler(const MenuItem*) {
  if (Entered()) {
    ComputePick();
    DPRINT(DEBUG_GENERAL, 10, "SoakPickTeam(): division %d clubs %d foreign %d\n", gSoak.pick.division,
           gSoak.pick.divisionCount, gSoak.pick.foreignCount);
  }
  return 0;
}

// Both Pick_Draw and kPickRow's click regions use these positions, so a click falls on the name
// drawn there.
constexpr int kPickColumns[3] = {60, 260, 460};
constexpr int kPickTop = 104, kPickStep = 18;

void Pick_Draw(int, int, int, int) {
  SetFont(0);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  for (int column = 0; column < 3; ++column)
    for (int r = 0; r < SOAK_PICK_ROWS; ++r) {
      const int16_t club = PickClub(column, r);
      // The name sits 2 pixels below the top of its row's click region.
      if (club >= 0) Print(kPickColumns[column], kPickTop + kPickStep * r + 2, kLeft, SoakClubName(club));
    }
}

// The subtable entry of SoakPickTeamMenu repeats kPickRow SOAK_PICK_ROWS times, kPickStep apart;
// the hotspot's repetition is taken as the row. With no hotspot it does nothing.
template <int column>
int16_t PickRowClicked(MenuHotspot* spot) {
  return spot ? SoakPick_Click(column, spot->repetition) : int16_t{0};
}
const MenuItem kPickRow[] = {
    {MI_CLICK_REGION, kPickColumns[0] - 4, 0, 190, kPickStep, MenuArg(-1), MenuArg(PickRowClicked<0>)},
    {MI_CLICK_REGION, kPickColumns[1] - 4, 0, 190, kPickStep, MenuArg(-1), MenuArg(PickRowClicked<1>)},
    {MI_CLICK_REGION, kPickColumns[2] - 4, 0, 176, kPickStep, MenuArg(-1), MenuArg(PickRowClicked<2>)},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
// The division list scrolls; the foreign columns move a whole page at a time.
int16_t DivisionUp(MenuHotspot*) { return SoakPick_ScrollDivision(-1); }
int16_t DivisionDown(MenuHotspot*) { return SoakPick_ScrollDivision(1); }
int16_t ForeignUp(MenuHotspot*) { return SoakPick_PageForeign(-1); }
int16_t ForeignDown(MenuHotspot*) { return SoakPick_PageForeign(1); }
// Returns to the soak screen noted last by Entered, other than Pick Team; that is the money screen
// until another is visited.
int16_t PickCancel(MenuHotspot*) {
  MenuOption = gSoak.pickReturn;
  return MENU_RESULT_LEAVE;
}

// ---- Squads ----

void ComputeClub() {
  SoakClubView& v = gSoak.club;
  const int16_t club = SoakPickedClub();
  v = SoakClubView{};
  v.club = club;
  if (!IsWorldClub(club)) return;
  CheckSquadDeficiency(club, &v.counts);
  // The transfer log names clubs by their database numbers.
  const int16_t db = GNW_GetClubDbId(club);
  if (db != kSoakNoDatabaseClub) {
    for (int16_t n = 0; n < TRANSFER_LOG_ENTRIES; ++n) {
      const TransferLogEntry* e = GNW_GetTransferLogEntry(n);
      if (!e || e->player < 0) continue;
      // The buyer is tested first, so an entry whose buyer and seller are both this club counts as
      // bought only.
      const bool bought = e->buyingClub == db, sold = !bought && e->sellingClub == db;
      if (!bought && !sold) continue;
      // An entry whose position type is outside 0-3 still adds its fee, but adds to no position
      // count.
      const int16_t type = GNW_GetPositionType(e->player);
      if (bought) {
        v.feesPaid += e->fee;
        if (type >= 0 && type < 4) ++v.bought[type];
      } else {
        v.feesReceived += e->fee;
        if (type >= 0 && type < 4) ++v.sold[type];
      }
    }
  }
  int32_t average = 0;
  // The weekly wage total of the squad; the average per player is not shown.
  v.wageBill = Club_GetSquadWageTotal(club, &average);
  v.income = Club_GetSeasonIncomeTotal(club);
  v.expenditure = Club_GetSeasonExpenditureTotal(club);
  // This can be negative: income 5,000,000 against expenditure 5,600,000 gives -600,000.
  v.profit = v.income - v.expenditure;
}

int16_t Club_Handler(const MenuItem*) {
  if (Entered()) {
    ComputeClub();
    const SoakClubView& v = gSoak.club;
    DPRINT(DEBUG_GENERAL, 10, "SoakClub(): club %d paid %" PRId64 " received %" PRId64 "\n", v.club, v.feesPaid,
           v.feesReceived);
  }
  return 0;
}

void Club_Draw(int, int, int, int) {
  const SoakClubView& v = gSoak.club;
  SetFont(1);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  Print(44, 60, kLeft, SoakClubName(v.club));
  // The division is shown only for world clubs, so an unset club prints no division.
  if (IsWorldClub(v.club)) PrintNo(596, 60, kRight, GNW_GetDivisionNameTextNo(GNW_GetClubDivision(v.club)));
  static constexpr int kColumns[6] = {240, 300, 360, 420, 480, 540};
  const int16_t headings[6] = {kTextPlayers, kTextSus, kTextInj, kTextInt, kSoakTextBought, kSoakTextSold};
  for (int c = 0; c < 6; ++c) PrintNo(kColumns[c], 90, kCentre, headings[c]);
  for (int type = 0; type < 4; ++type) {
    const int y = 110 + 20 * type;
    PrintNo(44, y, kLeft, static_cast<int16_t>(kTextPositions + type));
    const int values[6] = {v.counts.players[type], v.counts.suspended[type], v.counts.injured[type],
                           v.counts.unavailable[type], v.bought[type], v.sold[type]};
    for (int c = 0; c < 6; ++c) PrintNumber(kColumns[c], y, kCentre, values[c]);
  }
  const int16_t labels[6] = {kTextFeesPaid, kTextFeesReceived, kSoakTextWageBill, kTextIncome, kTextExpenditure,
                             kTextProfit};
  const int64_t amounts[6] = {v.feesPaid, v.feesReceived, v.wageBill, v.income, v.expenditure, v.profit};
  for (int i = 0; i < 6; ++i) {
    PrintNo(44, 220 + 22 * i, kLeft, labels[i]);
    Print(420, 220 + 22 * i, kRight, SoakMoneyText(amounts[i]));
  }
}

// Opens the club squad screen on this club. The return option is set to this screen, so leaving
// the squad screen comes back here.
int16_t ClubSquad(MenuHotspot*) {
  MenuClub = gSoak.club.club;
  MenuClubReset = 1;
  ReturnMenuOption = kSoakOptionClub;
  MenuOption = kSoakOptionSquad;
  DPRINT(DEBUG_GENERAL, 10, "SoakClub(): squad of club %d\n", MenuClub);
  return MENU_RESULT_LEAVE;
}

// ---- Fixtures/Soak ----

void ComputeFixtures() {
  SoakFixturesView& v = gSoak.fixtures;
  for (int cup = 0; cup < SOAK_CUPS; ++cup) {
    v.cupCompetition[cup] = GetFirstCompOfCup(static_cast<int16_t>(cup));
    v.cupDay[cup] = GetNextCupMatchDay(v.cupCompetition[cup]);
    v.cupText[cup] = SoakCupDayText(v.cupDay[cup]);
  }
  v.nextUnplayed = SoakTarget_NextUnplayed();
}

// The target is set up only the first time the page opens, so later visits keep the choices made.
// The right-button watch lets a right click lower the date, weeks and matches.
int16_t Fixtures_Handler(const MenuItem*) {
  if (Entered()) {
    if (!SoakTarget.set) SoakTarget_Start();
    StartRightClickWatch(kSoakRightButtonTimer, SoakRightClicked);
    const SoakTargetRecord& t = SoakTarget;
    DPRINT(DEBUG_GENERAL, 10, "SoakFixtures(): target %d date %d/%d/%d weeks %d matches %d\n", t.kind,
           SoakSettings.endDay, SoakSettings.endMonth + 1, SoakSettings.endYear, t.weeks, t.matches);
  }
  // Recomputed on every handler pass, not only on entry, so the cup days and the unplayed fixture
  // follow the current day.
  ComputeFixtures();
  return 0;
}

// The two clubs of a fixture, "A Vs B", and its score when wanted.
void PrintFixture(int x, int y, int16_t fixture) {
  // A fixture index out of range prints nothing.
  if (fixture < 0 || fixture >= NUM_FIXTURES) return;
  char line[160];
  Print(x, y, kLeft, SoakFixtureText(fixture, line, sizeof line));
}

// Prints the day and month as GNW_GetDateOfDay gives them; the weekday is not used.
void PrintDate(int x, int y, int16_t day) {
  int16_t d = 0, m = 0, weekday = 0;
  GNW_GetDateOfDay(day, &d, &m, &weekday);
  char text[16];
  std::snprintf(text, sizeof text, "%d/%d", d, m);
  Print(x, y, kLeft, text);
}

constexpr int kTargetTop = 230, kTargetStep = 24;
constexpr int kDateX[3] = {260, 300, 340};
// The fixing line sits 12 pixels below the five target rows: 230 + 5 × 24 + 12 = 362.
constexpr int kFixingY = kTargetTop + 5 * kTargetStep + 12;

// The row of a target kind on the page.
int TargetRow(int16_t kind) {
  switch (kind) {
    case SOAK_TARGET_WEEKS: return 1;
    case SOAK_TARGET_MATCHES: return 2;
    case SOAK_TARGET_MATCHDAY: return 3;
    case SOAK_TARGET_CUP: return 4;
    default: return 0;
  }
}

// Cup rows come first. Then the five target rows, dimmed while the soak run is off, with ">" on
// the chosen kind only while it is on. Last is the fixing line with the next unplayed fixture and
// its chosen score.
void Fixtures_Draw(int, int, int, int) {
  const SoakFixturesView& v = gSoak.fixtures;
  const SoakTargetRecord& t = SoakTarget;
  SetFont(1);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  for (int cup = 0; cup < SOAK_CUPS; ++cup) {
    const int y = 60 + 20 * cup;
    int16_t round = -1, mark = -1;
    PrintNo(44, y, kLeft, GNW_GetCompTextNo(v.cupCompetition[cup], &round, &mark));
    // A day of 0 or more is a date to print; a negative code shows its message, or nothing for -1.
    if (v.cupDay[cup] >= 0)
      PrintDate(340, y, v.cupDay[cup]);
    else
      PrintNo(340, y, kLeft, v.cupText[cup]);
  }
  const bool on = SoakRunActive != 0;
  const int marked = TargetRow(t.kind);
  for (int row = 0; row < 5; ++row) {
    const int y = kTargetTop + kTargetStep * row;
    SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, on ? 0 : kDimColour);
    if (on && row == marked) Print(32, y, kLeft, ">");
    switch (row) {
      case 0:
        PrintNo(44, y, kLeft, kTextSoakUntil);
        PrintNumber(kDateX[0], y, kLeft, SoakSettings.endDay);
        // The month is kept as 0-11 and shown as 1-12.
        PrintNumber(kDateX[1], y, kLeft, SoakSettings.endMonth + 1);
        PrintNumber(kDateX[2], y, kLeft, SoakSettings.endYear);
        break;
      case 1:
        PrintNo(44, y, kLeft, kTextSoakFor);
        PrintNumber(kDateX[0], y, kLeft, t.weeks);
        // Uses the singular text for exactly one, and the plural for 0 or more than one.
        PrintNo(kDateX[1], y, kLeft, t.weeks == 1 ? kTextWeek : kTextWeeks);
        break;
      case 2:
        PrintNo(44, y, kLeft, kTextSoakFor);
        PrintNumber(kDateX[0], y, kLeft, t.matches);
        PrintNo(kDateX[1], y, kLeft, t.matches == 1 ? kTextMatch : kTextMatches);
        break;
      case 3:
        PrintNo(44, y, kLeft, kTextSoakToMatchday);
        // The fixture is shown only while match day is the target, even though SoakTarget.fixture
        // also serves the cup target.
        if (t.kind == SOAK_TARGET_MATCHDAY) PrintFixture(kDateX[0], y, t.fixture);
        break;
      default:
        PrintNo(44, y, kLeft, kTextSoakToCup);
        if (t.kind == SOAK_TARGET_CUP && t.fixture >= 0) {
          int16_t round = -1, mark = -1;
          PrintNo(kDateX[0], y, kLeft, GNW_GetCompTextNo(Fixture_GetCompetition(t.fixture), &round, &mark));
        }
        break;
    }
  }
  // The fixing line is drawn in the normal colour whether the soak run is on or off.
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  PrintNo(44, kFixingY, kLeft, t.fixing ? kTextFixingOn : kTextFixingOff);
  // The score choice is shown only when the human club has an unplayed fixture.
  if (v.nextUnplayed >= 0) {
    PrintFixture(kDateX[0], kFixingY, v.nextUnplayed);
    PrintNumber(kDateX[0], kFixingY + 20, kLeft, t.fixedGoals[0]);
    Print(kDateX[0] + 20, kFixingY + 20, kLeft, "-");
    PrintNumber(kDateX[0] + 40, kFixingY + 20, kLeft, t.fixedGoals[1]);
  }
}

// Left clicks on the day, month or year raise them by one; part 0 is day, 1 month, 2 year.
template <int part>
int16_t DateClicked(MenuHotspot*) {
  return SoakFixtures_StepDate(part, 1);
}
int16_t WeeksClicked(MenuHotspot*) { return SoakFixtures_StepWeeks(1); }
int16_t MatchesClicked(MenuHotspot*) { return SoakFixtures_StepMatches(1); }
int16_t MatchDayClicked(MenuHotspot*) { return SoakFixtures_MatchDay(); }
int16_t CupClicked(MenuHotspot*) { return SoakFixtures_CupMatch(); }
int16_t FixingClicked(MenuHotspot*) { return SoakFixtures_ToggleFixing(); }
// Side 0 is the home goals and side 1 the away goals.
template <int side>
int16_t GoalsClicked(MenuHotspot*) {
  return SoakFixtures_CycleGoals(side);
}

// A right click lowers what a left click raises: the digits of the maximum
// value, the date parts, the weeks and the matches.
int16_t SoakRightClicked(const MenuHotspot* spot) {
  for (int k = 0; k < SOAK_MAX_DIGITS; ++k)
    if (spot->handler == kSoakDigitHandlers[k]) return SoakMoney_StepDigit(k, true);
  if (spot->handler == DateClicked<0>) return SoakFixtures_StepDate(0, -1);
  if (spot->handler == DateClicked<1>) return SoakFixtures_StepDate(1, -1);
  if (spot->handler == DateClicked<2>) return SoakFixtures_StepDate(2, -1);
  if (spot->handler == WeeksClicked) return SoakFixtures_StepWeeks(-1);
  if (spot->handler == MatchesClicked) return SoakFixtures_StepMatches(-1);
  return 0;
}

// ---- the button row ----

int16_t RunClicked(MenuHotspot*) { return Soak_ToggleRun(); }
int16_t SoakExitClicked(MenuHotspot*) { return Soak_Exit(); }
// One handler per soak screen, with the option fixed at compile time.
template <int16_t option>
int16_t OpenClicked(MenuHotspot*) {
  return Soak_Open(option);
}

}  // namespace

// ---- the shared pieces ----

int16_t SoakClubGroup(int16_t club) {
  if (!DatabaseClub(club)) return SOAK_OTHER_GROUP;
  const int16_t division = GNW_GetClubDivision(club);
  if (division < 0 || division >= kLeagueGroups || GNW_GetClubCountry(club) != GNW_GetGameCountry() ||
      !DivisionHasClubs(division))
    return SOAK_OTHER_GROUP;
  return division;
}

// Returns one of four ring buffers. Amounts of 1000 or more are cut to whole thousands with the
// suffix: 1,234,567 shows as "1234K". Smaller amounts, negatives included, print in full.
const char* SoakMoneyText(int64_t amount) {
  char* text = gSoak.moneyText[gSoak.moneySlot];
  gSoak.moneySlot = (gSoak.moneySlot + 1) % 4;
  if (amount >= 1000)
    std::snprintf(text, sizeof gSoak.moneyText[0], "%" PRId64 "%s", amount / 1000, GetTextNoAddr(kTextThousands));
  else
    std::snprintf(text, sizeof gSoak.moneyText[0], "%" PRId64, amount);
  return text;
}

int16_t SoakCupDayText(int16_t day) {
  // Only the codes -5 to -2 have a message. -1 and day numbers give -1, which PrintNo skips.
  if (day < -5 || day > -2) return -1;
  // -5 "No fixtures left ...", -4 "No fixtures found ...", -3 "Not a valid
  // competition", -2 "Not a cup competition"; -1 shows nothing.
  return static_cast<int16_t>(kTextNoFixturesLeft + (day + 5));
}

int16_t SoakReturnOption() { return gSoak.returnOption; }

// Flips the run and its button text together, so the label is right at the redraw this returns.
int16_t Soak_ToggleRun() {
  SoakRunActive = SoakRunActive != 0 ? 0 : 1;
  gSoak.runText = SoakRunActive != 0 ? kTextSoakOn : kTextSoakOff;
  DPRINT(DEBUG_GENERAL, 10, "SoakScreens(): soak %d\n", SoakRunActive);
  return MENU_RESULT_REDRAW;
}

int16_t Soak_Exit() {
  // Any return option other than the fixtures screen leads to the office.
  MenuOption = gSoak.returnOption == kOptionFixtures ? kOptionFixtures : kSoakOptionOffice;
  DPRINT(DEBUG_GENERAL, 10, "SoakScreens(): exit to %d\n", MenuOption);
  return MENU_RESULT_LEAVE;
}

int16_t Soak_Open(int16_t option) {
  MenuOption = option;
  return MENU_RESULT_LEAVE;
}

// ---- Money ----

const SoakMoneyView& SoakMoney_View() { return gSoak.money; }

// Steps digit k by one in either direction, wrapping 9 to 0 and 0 to 9, and takes the new digits
// as the threshold when the value moved as one digit step should.
int16_t SoakMoney_StepDigit(int k, bool down) {
  if (k < 0 || k >= SOAK_MAX_DIGITS) return 0;
  SoakMoneyView& v = gSoak.money;
  const uint64_t before = SoakSettings.moneyThreshold;
  const int16_t old = v.digits[k];
  const bool wraps = down ? old == 0 : old == 9;
  v.digits[k] = static_cast<int16_t>(down ? (old + 9) % 10 : (old + 1) % 10);
  const uint64_t after = ValueOfDigits(v.digits);
  // The value must have moved by the digit's worth, or nine of them the other
  // way round on a wrap; anything else puts the digit back.
  const int64_t worth = static_cast<int64_t>(DigitWorth(k));
  // Without a wrap, the value moves by plus or minus the digit's worth; a wrap moves it nine
  // worths the other way. Raising a 9 worth 10,000 gives 0, a change of -90,000.
  const int64_t expected = (down ? -worth : worth) * (wraps ? -9 : 1);
  // The check compares against the stored threshold. With a threshold of 125,500, the digits show
  // 125,000; raising the last digit gives 126,000, a change of 500 rather than 1000, so the step
  // is undone.
  if (static_cast<int64_t>(after - before) != expected) {
    v.digits[k] = old;
    DPRINT(DEBUG_GENERAL, 10, "SoakMoney(): digit %d refused\n", k);
    return MENU_RESULT_REDRAW;
  }
  SoakSettings.moneyThreshold = after;
  // The club list follows the new threshold at once, without leaving the screen.
  ListClubsUnderMaximum();
  DPRINT(DEBUG_GENERAL, 10, "SoakMoney(): max %" PRIu64 " clubs %d\n", after, v.count);
  return MENU_RESULT_REDRAW;
}

int16_t SoakMoney_Scroll(int step) {
  return StatsScreen_Page(&gSoak.money.first, gSoak.money.count, SOAK_MONEY_ROWS, step);
}

// ---- Deficient squads ----

const SoakSquadsView& SoakSquads_View() { return gSoak.squads; }

// List 0 pages the deficient squads; any other value pages the empty positions.
int16_t SoakSquads_Scroll(int list, int step) {
  SoakSquadsView& v = gSoak.squads;
  if (list == 0) return StatsScreen_Page(&v.deficientFirst, v.deficientCount, SOAK_SQUAD_ROWS, step);
  return StatsScreen_Page(&v.emptyFirst, v.emptyCount, SOAK_SQUAD_ROWS, step);
}

// ---- Pick Team ----

const SoakPickView& SoakPick_View() { return gSoak.pick; }

int16_t SoakPick_ScrollDivision(int step) {
  SoakPickView& v = gSoak.pick;
  return StatsScreen_Page(&v.divisionFirst, v.divisionCount, SOAK_PICK_ROWS, step);
}

// Moves both foreign columns a page at a time, measured on the first column, which is the longer.
// Say the rows were 10 and the column held 25: last is 20, so the scroll steps over 0, 10 and 20.
// When the column fits on one page, nothing moves.
int16_t SoakPick_PageForeign(int step) {
  SoakPickView& v = gSoak.pick;
  const int longest = v.firstColumn;
  if (longest <= SOAK_PICK_ROWS) return MENU_RESULT_DONE;
  const int last = (longest - 1) / SOAK_PICK_ROWS * SOAK_PICK_ROWS;
  v.foreignFirst = static_cast<int16_t>(std::clamp(v.foreignFirst + step * SOAK_PICK_ROWS, 0, last));
  return MENU_RESULT_REDRAW;
}

// Divisions outside those listed in the pop-up are refused without change.
int16_t SoakPick_ChooseDivision(int16_t division) {
  const int16_t divisions = std::clamp<int16_t>(GNW_GetNumDivisions(), 0, kLeagueGroups);
  if (division < 0 || division >= divisions) return MENU_RESULT_DONE;
  gSoak.pick.division = division;
  ListDivision();
  DPRINT(DEBUG_GENERAL, 10, "SoakPickTeam(): division %d clubs %d\n", division, gSoak.pick.divisionCount);
  return MENU_RESULT_REDRAW;
}

// A click on an empty row does nothing. Otherwise it opens the club screen on the chosen club,
// with Pick Team noted as the return option.
int16_t SoakPick_Click(int column, int row) {
  const int16_t club = PickClub(column, row);
  if (club < 0) return 0;
  gSoak.picked = club;
  ReturnMenuOption = kOptionPickTeam;
  MenuOption = kSoakOptionClub;
  DPRINT(DEBUG_GENERAL, 10, "SoakPickTeam(): picked club %d\n", club);
  return MENU_RESULT_LEAVE;
}

// Until a club is picked, the club screen shows the human manager's club.
int16_t SoakPickedClub() {
  return gSoak.picked >= 0 ? gSoak.picked : GNW_GetHumanClub(kSoakHumanManager);
}

// ---- Squads ----

const SoakClubView& SoakClub_View() { return gSoak.club; }

// ---- Fixtures/Soak ----

const SoakFixturesView& SoakFixtures_View() { return gSoak.fixtures; }

// The date itself is changed by SoakTarget_StepDate; this only logs it and asks for a redraw.
int16_t SoakFixtures_StepDate(int part, int step) {
  SoakTarget_StepDate(part, step);
  DPRINT(DEBUG_GENERAL, 10, "SoakFixtures(): until %d/%d/%d\n", SoakSettings.endDay, SoakSettings.endMonth + 1,
         SoakSettings.endYear);
  return MENU_RESULT_REDRAW;
}

// When SoakTarget_SetWeeks refuses the new count, nothing changed and no redraw is asked for.
int16_t SoakFixtures_StepWeeks(int step) {
  if (!SoakTarget_SetWeeks(static_cast<int16_t>(SoakTarget.weeks + step))) return MENU_RESULT_DONE;
  DPRINT(DEBUG_GENERAL, 10, "SoakFixtures(): weeks %d matches %d\n", SoakTarget.weeks,
         SoakTarget.matches);
  return MENU_RESULT_REDRAW;
}

// A count SoakTarget_SetMatches refuses, such as one below 1 or past the last fixture, leaves the
// target as it was.
int16_t SoakFixtures_StepMatches(int step) {
  if (!SoakTarget_SetMatches(static_cast<int16_t>(SoakTarget.matches + step))) return MENU_RESULT_DONE;
  DPRINT(DEBUG_GENERAL, 10, "SoakFixtures(): matches %d weeks %d\n", SoakTarget.matches,
         SoakTarget.weeks);
  return MENU_RESULT_REDRAW;
}

// Each click moves to the next competition fixture, starting from the first again after the last.
int16_t SoakFixtures_MatchDay() {
  if (!SoakTarget_NextMatchDay()) return MENU_RESULT_DONE;
  DPRINT(DEBUG_GENERAL, 10, "SoakFixtures(): matchday fixture %d\n", SoakTarget.fixture);
  return MENU_RESULT_REDRAW;
}

int16_t SoakFixtures_CupMatch() {
  if (!SoakTarget_NextCupMatch()) return MENU_RESULT_DONE;
  DPRINT(DEBUG_GENERAL, 10, "SoakFixtures(): cup fixture %d\n", SoakTarget.fixture);
  return MENU_RESULT_REDRAW;
}

const char* SoakFixtureText(int16_t fixture, char* out, size_t size) {
  // With no room at all the buffer is left untouched. Otherwise it starts empty, so an
  // out-of-range fixture gives "".
  if (size == 0) return out;
  out[0] = 0;
  if (fixture < 0 || fixture >= NUM_FIXTURES) return out;
  // A club's name lives in a buffer the next name overwrites: copy the first.
  char home[64];
  // The home name is cut to 63 characters; the whole line is cut to `size`.
  std::snprintf(home, sizeof home, "%s", SoakClubName(Fixture_GetHomeClub(fixture)));
  std::snprintf(out, size, "%s %s %s", home, GetTextNoAddr(kSoakTextVs), SoakClubName(Fixture_GetAwayClub(fixture)));
  return out;
}

int16_t SoakFixtures_ToggleFixing() {
  // Only the choice is kept here; the target record holds it for the day loop.
  SoakTarget.fixing = !SoakTarget.fixing;
  DPRINT(DEBUG_GENERAL, 10, "SoakFixtures(): fixing %d\n", SoakTarget.fixing ? 1 : 0);
  return MENU_RESULT_REDRAW;
}

// Each click cycles the side's goals 0, 1, 2, 0. A side other than 0 or 1 does nothing.
int16_t SoakFixtures_CycleGoals(int side) {
  if (side < 0 || side > 1) return 0;
  int16_t& goals = SoakTarget.fixedGoals[side];
  goals = static_cast<int16_t>((goals + 1) % 3);
  return MENU_RESULT_REDRAW;
}

// ---- the tables ----

// The button row, the exit and the header every screen shares.
#define SOAK_EXIT {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(SoakExitClicked)}

// Shared by every screen, each button 96 pixels wide at the foot. The run button reads its label
// through gSoak.runText, and Options opens SoakOptionsPopup from the anchor that follows it. The
// button type is set back to 0 before the header subtable, and the end item carries
// DefaultBackHandler.
#define SOAK_BUTTON_ROW                                                                                          \
  {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}}, {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},                          \
      {MI_TEXT_BUTTON, 0, 440, 96, 30, MenuArg(kTextMoney), MenuArg(OpenClicked<kOptionMoney>)},                 \
      {MI_TEXT_BUTTON, 96, 440, 96, 30, MenuArg(kTextSquads), MenuArg(OpenClicked<kOptionSquads>)},              \
      {MI_TEXT_BUTTON, 192, 440, 96, 30, MenuArg(kSoakTextSoakPage), MenuArg(OpenClicked<kOptionSoakFixtures>)},     \
      {MI_TEXT_BUTTON, 288, 440, 96, 30, MenuArg(kTextPickTeam), MenuArg(OpenClicked<kOptionPickTeam>)},         \
      {MI_TEXT_BUTTON_VAR, 384, 440, 96, 30, MenuVar(&gSoak.runText), MenuArg(RunClicked)},                      \
      {MI_TEXT_BUTTON, 480, 440, 84, 30, MenuArg(kTextOptions), MenuArg(OpensList)},                             \
      {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(SoakOptionsPopup), {}}, {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}}, \
      {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},                      \
      {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)}

// The header item names the screen's handler. A 576 × 384 panel is drawn through SoakPanel, and
// the title is centred above it.
#define SOAK_SCREEN_TOP(handler, title)                                                                \
  {MI_HEADER, 0, 0, 0, 0, MenuArg(handler), {}}, {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},          \
      {MI_FILL_COLOUR, 0, 0, 0, 0, MenuArg(0), {}}, {MI_OWNER_DRAW, 32, 48, 576, 384, MenuArg(SoakPanel), {}}, \
      {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}}, {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},             \
      {MI_TEXTNO, 320, 36, ALIGN_CENTRED, 0, MenuArg(title), {}}, {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}}

// One scroll icon carries two 30 × 15 click regions: up at 6 pixels down and down at 26.
#define SOAK_SCROLL(x, y, up, down)                                                  \
  {MI_ICON, x, y, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(1205), {}},                    \
      {MI_CLICK_REGION, (x) + 6, (y) + 6, 30, 15, MenuArg(-1), MenuArg(up)},        \
      {MI_CLICK_REGION, (x) + 6, (y) + 26, 30, 15, MenuArg(-1), MenuArg(down)}

// An unlabelled button centred where Money_Draw prints digit k, wired to that digit's handler from
// kSoakDigitHandlers.
#define SOAK_DIGIT(k) \
  {MI_STRING_BUTTON, 270 + 20 * (k) - 9, 218, 18, 24, MenuArg(""), MenuArg(kSoakDigitHandlers[k])}

// Scroll arrows beside the club list, the seven digit buttons of the maximum value, then the
// drawing, the exit and the button row.
const MenuItem SoakMoneyMenu[] = {
    SOAK_SCREEN_TOP(Money_Handler, kTextMoney),
    SOAK_SCROLL(584, 70, MoneyUp, MoneyDown),
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    SOAK_DIGIT(0), SOAK_DIGIT(1), SOAK_DIGIT(2), SOAK_DIGIT(3), SOAK_DIGIT(4), SOAK_DIGIT(5), SOAK_DIGIT(6),
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_OWNER_DRAW, 0, 0, 0, 0, MenuArg(Money_Draw), {}},
    SOAK_EXIT,
    SOAK_BUTTON_ROW,
};

// Separate scroll arrows for the deficient squads and the empty positions.
const MenuItem SoakSquadsMenu[] = {
    SOAK_SCREEN_TOP(Squads_Handler, kTextSquads),
    SOAK_SCROLL(584, 84, DeficientUp, DeficientDown),
    SOAK_SCROLL(584, 210, EmptyUp, EmptyDown),
    {MI_OWNER_DRAW, 0, 0, 0, 0, MenuArg(Squads_Draw), {}},
    SOAK_EXIT,
    SOAK_BUTTON_ROW,
};

// The division list scrolls on the left and the foreign columns on the right. The division name
// opens the division pop-up, and the corner holds Cancel instead of the exit.
const MenuItem SoakPickTeamMenu[] = {
    SOAK_SCREEN_TOP(Pick_Handler, kTextPickTeam),
    SOAK_SCROLL(24, 104, DivisionUp, DivisionDown),
    SOAK_SCROLL(584, 104, ForeignUp, ForeignDown),
    {MI_SUBTABLE, 0, kPickTop, SOAK_PICK_ROWS, kPickStep, MenuArg(static_cast<const void*>(kPickRow)), {}},
    {MI_OWNER_DRAW, 0, 0, 0, 0, MenuArg(Pick_Draw), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_STRING_BUTTON_VAR, 70, 76, 200, 24, MenuVar(&gSoak.divisionNamePtr), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gSoak.divisionList), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    // Here the corner is "Cancel": back to the screen Pick Team came from.
    {MI_TEXTNO, 590, 424, ALIGN_CENTRED, 0, MenuArg(kTextCancel), {}},
    {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(PickCancel)},
    SOAK_BUTTON_ROW,
};

// The only extra button opens the club's squad screen.
const MenuItem SoakClubMenu[] = {
    SOAK_SCREEN_TOP(Club_Handler, kTextSquads),
    {MI_OWNER_DRAW, 0, 0, 0, 0, MenuArg(Club_Draw), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_BUTTON, 470, 380, 120, 30, MenuArg(kSoakTextSquad), MenuArg(ClubSquad)},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    SOAK_EXIT,
    SOAK_BUTTON_ROW,
};

// Click regions on the date parts, weeks, matches, match day, cup, the fixing line and the two
// goal values. Their positions must match Fixtures_Draw's.
const MenuItem SoakFixturesMenu[] = {
    SOAK_SCREEN_TOP(Fixtures_Handler, kSoakTextSoakPage),
    {MI_CLICK_REGION, kDateX[0], kTargetTop, 36, 20, MenuArg(-1), MenuArg(DateClicked<0>)},
    {MI_CLICK_REGION, kDateX[1], kTargetTop, 36, 20, MenuArg(-1), MenuArg(DateClicked<1>)},
    {MI_CLICK_REGION, kDateX[2], kTargetTop, 60, 20, MenuArg(-1), MenuArg(DateClicked<2>)},
    {MI_CLICK_REGION, kDateX[0], kTargetTop + kTargetStep, 36, 20, MenuArg(-1), MenuArg(WeeksClicked)},
    {MI_CLICK_REGION, kDateX[0], kTargetTop + 2 * kTargetStep, 36, 20, MenuArg(-1), MenuArg(MatchesClicked)},
    {MI_CLICK_REGION, 44, kTargetTop + 3 * kTargetStep, 540, 20, MenuArg(-1), MenuArg(MatchDayClicked)},
    {MI_CLICK_REGION, 44, kTargetTop + 4 * kTargetStep, 540, 20, MenuArg(-1), MenuArg(CupClicked)},
    {MI_CLICK_REGION, 44, kFixingY, 200, 20, MenuArg(-1), MenuArg(FixingClicked)},
    {MI_CLICK_REGION, kDateX[0] - 4, kFixingY + 20, 18, 20, MenuArg(-1), MenuArg(GoalsClicked<0>)},
    {MI_CLICK_REGION, kDateX[0] + 36, kFixingY + 20, 18, 20, MenuArg(-1), MenuArg(GoalsClicked<1>)},
    {MI_OWNER_DRAW, 0, 0, 0, 0, MenuArg(Fixtures_Draw), {}},
    SOAK_EXIT,
    SOAK_BUTTON_ROW,
};

#undef SOAK_EXIT
#undef SOAK_BUTTON_ROW
#undef SOAK_SCREEN_TOP
#undef SOAK_SCROLL
#undef SOAK_DIGIT

// ---- the reset ----

void SoakScreens_Reset() {
  // Destroys and rebuilds the state, so every field returns to its initialiser and divisionNamePtr
  // points at the rebuilt buffer.
  gSoak.~SoakScreensState();
  new (&gSoak) SoakScreensState();
  // Puts an end row first, so the division pop-up is empty until Pick Team fills it.
  gSoak.divisionList[0] = {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};
}
// Runs the reset together with the other menu resets.
REGISTER_RESET(RESET_MENUS, SoakScreens_Reset);
