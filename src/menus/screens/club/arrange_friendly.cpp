// The Arrange Friendly screen (see arrange_friendly.h).
#include "menus/screens/club/arrange_friendly.h"

#include <algorithm>
#include <cstdio>

#include "engine/debug.h"
#include "engine/rand.h"
#include "engine/reset.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_machine.h"
#include "world/text_numbers.h"
#include "world/funcs.h"

namespace {

// Text numbers, looked up through GetTextNoAddr or drawn by the table's TEXTNO items; kWeekdayBase
// has the weekday added to it and kHomeMark the club's home/away draw.
constexpr int16_t kFriendlyTitle = 701;   // "Arrange Friendly"
constexpr int16_t kNoFixture = 168;       // "-- No Fixture --"
constexpr int16_t kTeamsAvailable = 553;  // "Teams Available"
constexpr int16_t kFriendlyTour = 771;    // "Friendly Tour"
constexpr int16_t kNoRoom = 1126;         // "Sorry there is not enough room in your fixture list."
constexpr int16_t kWeekdayBase = 21;      // "Sat", ...
constexpr int16_t kSlash = 101;           // "/"
constexpr int16_t kHomeMark = 102;        // "H"; 103 "A"
constexpr int16_t kStepper = 1205;
// The MenuOption that ArrangeFriendly_Done sets before it leaves the screen.
constexpr int16_t kFriendlyOptionOffice = 3;
// With day 40 chosen, a club must have no match or friendly on any of days 38 to 42, which is five
// days in all.
constexpr int kDaysAround = 2;            // a club must be free this many days either side
// What an empty list of clubs says.
constexpr const char* kListNoteNoDay[2] = {"Choose a day on the left: the clubs",
                                           "free for a friendly then are listed here."};
constexpr const char* kListNoteMatchDay[2] = {"That day has a match: choose a free", "day, or one with a friendly."};
constexpr const char* kListNoteNobodyFree[2] = {"No club of this division is free", "within two days of that day."};

// The screen's state: the view, plus one pointer per day row to the view's own date buffer,
// because the MI_STRING_VAR row item reads a const char* variable; tabBar is the variable that the
// MI_SUBTABLE_VAR item draws.
struct ArrangeState {
  ArrangeFriendlyView view{};
  const char* dayText[ARRANGE_DAYS] = {};
  const MenuItem* tabBar = nullptr;
};
// The single instance; ArrangeFriendly_Reset rebuilds it, and every function below works through
// it.
ArrangeState gArrange;

// True when the club has a match or a friendly on the day. ClickDay uses it for the free window
// around the chosen day, and ClickClub uses it to refuse a second fixture for MenuClub.
bool Plays(int16_t club, int day) {
  return GNW_FindClubMatchOnDay(club, static_cast<int16_t>(day)) >= 0 ||
         GNW_FindClubFriendlyOnDay(club, static_cast<int16_t>(day)) >= 0;
}

// The fixture of the club on the day: a match first, else a friendly; -1 none.
int16_t FixtureOn(int16_t club, int16_t day) {
  const int16_t match = GNW_FindClubMatchOnDay(club, day);
  return match >= 0 ? match : GNW_FindClubFriendlyOnDay(club, day);
}

// Empties both club lists and scrolls back to the top. It runs on opening and on every day click,
// so a refused day is left with an empty list.
void ClearClubList() {
  ArrangeFriendlyView& v = gArrange.view;
  std::fill(v.available, v.available + ARRANGE_CLUBS, int16_t{-1});
  std::fill(v.filtered, v.filtered + ARRANGE_CLUBS, int16_t{-1});
  v.availableCount = 0;
  v.count = 0;
  v.offset = 0;
}

// Builds one row per visible day, starting at firstDay. With weekday 0, day 12 and month 8, the
// text is "Sat 12/8". Each row shows the club's match, or else its friendly, and the busy flag and
// competition that ClickDay checks.
void FillDayRows() {
  ArrangeFriendlyView& v = gArrange.view;
  const int16_t club = MenuClub;
  for (int i = 0; i < ARRANGE_DAYS; ++i) {
    const int16_t day = static_cast<int16_t>(v.firstDay + i);
    int16_t dayOfMonth = 0, month = 0, weekday = 0;
    GNW_GetDateOfDay(day, &dayOfMonth, &month, &weekday);
    std::snprintf(v.dayText[i], sizeof v.dayText[i], "%s %d%s%d", GetTextNoAddr(kWeekdayBase + weekday), dayOfMonth,
                  GetTextNoAddr(kSlash), month);
    // The row's string item reads through this pointer, so it must point at the view's buffer for
    // the day's text to show.
    gArrange.dayText[i] = v.dayText[i];
    v.day[i] = day;
    v.dayBusy[i] = 0;
    v.dayCompetition[i] = -1;
    v.dayOpponent[i] = kNoFixture;
    // An out-of-range MenuClub leaves every day as "-- No Fixture --" and not busy.
    const int16_t fixture = club >= 0 && club < NUM_CLUBS ? FixtureOn(club, day) : int16_t{-1};
    if (fixture >= 0) {
      const int16_t home = GNW_GetFixtureHomeClub(fixture), away = GNW_GetFixtureAwayClub(fixture);
      // The opponent is whichever side of the fixture is not the club.
      const int16_t opponent = home == club ? away : home;
      v.dayOpponent[i] = GNW_GetClubTextNo(GNW_GetClubDbId(opponent));
      v.dayBusy[i] = 1;
      v.dayCompetition[i] = GNW_GetFixtureCompetition(fixture);
    }
    // The chosen day is drawn in colour 1 and every other day in colour 0.
    v.dayColour[i] = day == v.selectedDay ? 1 : 0;
  }
}

// Filters the free clubs down to the chosen division of the game's country, clamps the scroll
// offset, then fills the visible rows and the note.
void FillClubRows() {
  ArrangeFriendlyView& v = gArrange.view;
  const int16_t country = GNW_GetGameCountry();
  v.count = 0;
  std::fill(v.filtered, v.filtered + ARRANGE_CLUBS, int16_t{-1});
  for (int i = 0; i < v.availableCount; ++i) {
    const int16_t club = v.available[i];
    if (GNW_GetClubDivision(club) == v.division && GNW_GetClubCountry(club) == country) v.filtered[v.count++] = club;
  }
  // Keeps the last page full. If the list is shorter than a page, count minus ARRANGE_ROWS is
  // negative, and the next line raises the offset to 0.
  if (v.offset > v.count - ARRANGE_ROWS) v.offset = static_cast<int16_t>(v.count - ARRANGE_ROWS);
  if (v.offset < 0) v.offset = 0;
  for (int r = 0; r < ARRANGE_ROWS; ++r) {
    v.rowClub[r] = -1;
    v.rowName[r] = -1;
    v.rowMark[r] = -1;
    const int index = v.offset + r;
    // Rows stay empty until a day is chosen and past the end of the list.
    if (v.selectedDay < 0 || index >= v.count) continue;
    const int16_t club = v.filtered[index];
    // MenuClub is left as an empty row, never offered as its own opponent.
    if (club == MenuClub) continue;
    v.rowClub[r] = club;
    v.rowName[r] = GNW_GetClubTextNo(GNW_GetClubDbId(club));
    // homeAway 0 gives text 102 ("H") and 1 gives 103 ("A"). In ClickClub, 1 means the other club
    // hosts, so "A" marks MenuClub playing away.
    v.rowMark[r] = static_cast<int16_t>(kHomeMark + v.homeAway[club]);
  }
  // An empty list says why.
  const char* const* note = nullptr;
  // A refused day's note takes precedence over the others; when no case applies, both note lines
  // are null.
  if (v.refusedDay >= 0) note = kListNoteMatchDay;
  else if (v.selectedDay < 0) note = kListNoteNoDay;
  else if (v.count == 0) note = kListNoteNobodyFree;
  v.listNote[0] = note ? note[0] : nullptr;
  v.listNote[1] = note ? note[1] : nullptr;
}

// ---- the tab bar: our own places, clear of the other buttons ----

template <int K>
int16_t FriendlyTabClick(MenuHotspot*) {
  // One instantiation per tab, so each button's click carries its division index without reading
  // the hotspot.
  return ArrangeFriendly_SelectDivision(K);
}

// Each tab is a colour taken from tabState, then a button labelled with the division's name text.
// Three tabs fit per row, 78 px apart, and rows are 28 px apart; tab 4 sits at x 408, y 424.
#define TAB(k)                                                                                    \
  {MI_TEXT_COLOUR_VAR, 0, 0, 0, 0, MenuVar(&gArrange.view.tabState[k]), {}},                          \
  {MI_TEXT_BUTTON_VAR, 330 + (k % 3) * 78, 396 + (k / 3) * 28, 76, 24, MenuVar(&gArrange.view.divisionNames[k]), \
   MenuArg(FriendlyTabClick<k>)}
#define TAB_END \
  { MI_END, 0, 0, 0, 0, {}, {} }
// One table per division count, since the subtable draws every entry up to its end marker.
const MenuItem kFriendlyTabs2[] = {TAB(0), TAB(1), TAB_END};
const MenuItem kFriendlyTabs3[] = {TAB(0), TAB(1), TAB(2), TAB_END};
const MenuItem kFriendlyTabs4[] = {TAB(0), TAB(1), TAB(2), TAB(3), TAB_END};
const MenuItem kFriendlyTabs5[] = {TAB(0), TAB(1), TAB(2), TAB(3), TAB(4), TAB_END};
const MenuItem kFriendlyTabs6[] = {TAB(0), TAB(1), TAB(2), TAB(3), TAB(4), TAB(5), TAB_END};
const MenuItem kFriendlyNoTabs[] = {TAB_END};
#undef TAB
#undef TAB_END

// Counts outside 2 to 6, including a single division, get the empty table and so show no tabs.
const MenuItem* FriendlyTabBarFor(int divisions) {
  switch (divisions) {
    case 2: return kFriendlyTabs2;
    case 3: return kFriendlyTabs3;
    case 4: return kFriendlyTabs4;
    case 5: return kFriendlyTabs5;
    case 6: return kFriendlyTabs6;
    default: return kFriendlyNoTabs;
  }
}

// ---- handlers ----

int16_t FriendlyHandler(const MenuItem*) {
  // Initialisation happens only on the screen's first event; every event, that one included,
  // rebuilds the rows from the game.
  if (GetMenuEvent() == MENU_EVENT_INIT) ArrangeFriendly_Open();
  ArrangeFriendly_Refresh();
  return 0;
}

// The hotspot's repetition is the subtable row that was clicked; a null hotspot does nothing.
int16_t FriendlyDayClicked(MenuHotspot* spot) { return spot ? ArrangeFriendly_ClickDay(spot->repetition) : 0; }
int16_t ClubClicked(MenuHotspot* spot) { return spot ? ArrangeFriendly_ClickClub(spot->repetition) : 0; }
int16_t DaysUp(MenuHotspot*) { return ArrangeFriendly_DaysUp(); }
int16_t DaysDown(MenuHotspot*) { return ArrangeFriendly_DaysDown(); }
int16_t ClubsUp(MenuHotspot*) { return ArrangeFriendly_ClubsUp(); }
int16_t ClubsDown(MenuHotspot*) { return ArrangeFriendly_ClubsDown(); }
int16_t FriendlyDoneClicked(MenuHotspot*) { return ArrangeFriendly_Done(); }

// A null call just closes the pop-up; otherwise the picked row selects the tour.
int16_t TourPicked(const PopupCall* call) {
  if (!call) return POPUP_RESULT_CLOSE;
  return ArrangeFriendly_Tour(call->row);
}

// Sixteen text rows, 772 to 787, all routed to TourPicked. Row i matches ArrangeTourCountries[i].
#define TOUR_ROW(text) {POPUP_ROW_TEXTNO, POPUP_ENABLED, -1, -1, -1, -1, MenuArg(text), TourPicked, nullptr}
PopupRow gTourList[] = {
    TOUR_ROW(772), TOUR_ROW(773), TOUR_ROW(774), TOUR_ROW(775), TOUR_ROW(776), TOUR_ROW(777),
    TOUR_ROW(778), TOUR_ROW(779), TOUR_ROW(780), TOUR_ROW(781), TOUR_ROW(782), TOUR_ROW(783),
    TOUR_ROW(784), TOUR_ROW(785), TOUR_ROW(786), TOUR_ROW(787),
    {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr},
};
#undef TOUR_ROW

void DayBox(int x, int y, int w, int h) { DrawDarkShadeBox(x, y, w, h, 0); }

// The size given with the row tables' int16_t variables, the element size of the arrays whose
// element 0 they name; the date pointer item gives sizeof(const char*) instead.
constexpr int16_t kI16 = sizeof(int16_t);

// A day row: its shaded box, the day's colour, the date, the opponent or "No Fixture", the colour
// set back to 0, and a click region over the row.
const MenuItem kFriendlyDayRow[] = {
    {MI_OWNER_DRAW, 0, 0, 280, 18, MenuArg(DayBox), {}},
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, kI16, MenuVar(&gArrange.view.dayColour[0]), {}},
    {MI_STRING_VAR, 4, 2, ALIGN_LEFT | ALIGN_TOP, sizeof(const char*), MenuVar(&gArrange.dayText[0]), {}},
    {MI_TEXTNO_VAR, 100, 2, ALIGN_LEFT | ALIGN_TOP, kI16, MenuVar(&gArrange.view.dayOpponent[0]), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, 0, 0, 280, 20, MenuArg(-1), MenuArg(FriendlyDayClicked)},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

const MenuItem kFriendlyClubRow[] = {
    {MI_TEXTNO_VAR, 4, 2, ALIGN_LEFT | ALIGN_TOP, kI16, MenuVar(&gArrange.view.rowName[0]), {}},
    {MI_TEXTNO_VAR, 250, 2, ALIGN_RIGHT | ALIGN_TOP, kI16, MenuVar(&gArrange.view.rowMark[0]), {}},
    {MI_CLICK_REGION, 0, 0, 260, 20, MenuArg(-1), MenuArg(ClubClicked)},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

void ClubBox(int x, int y, int w, int h) { DrawDarkShadeBox(x, y, w, h, 0); }

}  // namespace

// The country of each tour, indexed by the pop-up row that ArrangeFriendly_Tour receives.
const int16_t ArrangeTourCountries[ARRANGE_TOURS] = {0, 6, 3, 4, 2, 5, 7, 1, 9, 11, 18, 10, 14, 8, 15, 12};

const ArrangeFriendlyView& ArrangeFriendly_View() { return gArrange.view; }

// Starts the list of days at today, with no day chosen, none refused, the first division, and an
// empty club list.
void ArrangeFriendly_Open() {
  ArrangeFriendlyView& v = gArrange.view;
  SetScreenHeader(3);
  v.firstDay = GNW_GetCurrentDay();
  v.selectedDay = -1;
  v.refusedDay = -1;
  ClearClubList();
  v.division = 0;
  v.clubName = MenuClub >= 0 && MenuClub < NUM_CLUBS ? GNW_GetClubTextNo(GNW_GetClubDbId(MenuClub)) : int16_t{-1};
  // Draws each club's home/away side once per opening, so a club's mark stays the same while the
  // screen is open.
  for (int c = 0; c < ARRANGE_CLUBS; ++c) v.homeAway[c] = static_cast<int16_t>(GameRandom() % 2);
}

void ArrangeFriendly_Refresh() {
  ArrangeFriendlyView& v = gArrange.view;
  // The division count is kept within 0 to ARRANGE_MAX_DIVISIONS so that the name and tab arrays
  // cannot overrun.
  v.divisions = static_cast<int16_t>(std::clamp<int>(GNW_GetNumDivisions(), 0, ARRANGE_MAX_DIVISIONS));
  for (int d = 0; d < ARRANGE_MAX_DIVISIONS; ++d) {
    v.divisionNames[d] = d < v.divisions ? GNW_GetDivisionNameTextNo(static_cast<int16_t>(d)) : int16_t{-1};
    v.tabState[d] = d == v.division ? 1 : 0;
  }
  // The heading is left blank (-1) if the chosen division is past the count.
  v.divisionName = v.division < v.divisions ? v.divisionNames[v.division] : int16_t{-1};
  FillDayRows();
  FillClubRows();
  // The tab bar is chosen last, after the count it depends on is known.
  gArrange.tabBar = FriendlyTabBarFor(v.divisions);
}

// A day whose fixture is not a friendly is refused: the list is emptied and selectedDay keeps its
// old value. A free day, or one that holds a friendly, collects every other club with a record
// that is free throughout the window around it.
int16_t ArrangeFriendly_ClickDay(int row) {
  ArrangeFriendlyView& v = gArrange.view;
  if (row < 0 || row >= ARRANGE_DAYS) return 0;
  ClearClubList();
  if (v.dayBusy[row] && v.dayCompetition[row] != ARRANGE_FRIENDLY) {
    v.refusedDay = v.day[row];
    return MENU_RESULT_REDRAW;
  }
  v.refusedDay = -1;
  v.selectedDay = v.day[row];
  for (int16_t club = 0; club < ARRANGE_CLUBS; ++club) {
    if (club == MenuClub || GNW_GetClubRecord(club) == nullptr) continue;
    bool free = true;
    for (int day = v.selectedDay - kDaysAround; day <= v.selectedDay + kDaysAround && free; ++day)
      if (Plays(club, day)) free = false;
    // At most ARRANGE_CLUBS entries, because the loop visits each club index once.
    if (free) v.available[v.availableCount++] = club;
  }
  DPRINT(DEBUG_GENERAL, 10, "ArrangeFriendly(): day %d chosen, %d clubs free\n", v.selectedDay, v.availableCount);
  return MENU_RESULT_REDRAW;
}

// Adds a friendly against the clicked row's club on the chosen day. If MenuClub already plays that
// day, for instance through an earlier friendly, nothing is added and the screen only redraws.
int16_t ArrangeFriendly_ClickClub(int row) {
  ArrangeFriendlyView& v = gArrange.view;
  if (row < 0 || row >= ARRANGE_ROWS || v.selectedDay < 0) return 0;
  const int16_t club = v.rowClub[row];
  if (club < 0 || MenuClub < 0 || MenuClub >= NUM_CLUBS) return 0;
  if (Plays(MenuClub, v.selectedDay)) return MENU_RESULT_REDRAW;
  const bool away = v.homeAway[club] == 1;
  const int16_t home = away ? club : MenuClub, visitor = away ? MenuClub : club;
  // A negative answer from GNW_AddFixture means no fixture was made, and the player is told there
  // is no room.
  if (GNW_AddFixture(v.selectedDay, ARRANGE_FRIENDLY, home, visitor, 0) < 0)
    DoMessageBox(GetTextNoAddr(kNoRoom), 0);
  else
    DPRINT(DEBUG_GENERAL, 10, "ArrangeFriendly(): friendly on day %d, club %d at home to club %d\n", v.selectedDay, home,
           visitor);
  return MENU_RESULT_REDRAW;
}

// Moves forward a page of days, but never past the post date; the next line keeps the first day no
// earlier than today, even if the post date is.
int16_t ArrangeFriendly_DaysDown() {
  ArrangeFriendlyView& v = gArrange.view;
  v.firstDay = static_cast<int16_t>(std::min<int>(v.firstDay + ARRANGE_DAYS, GNW_GetPostDate()));
  v.firstDay = std::max(v.firstDay, GNW_GetCurrentDay());
  return MENU_RESULT_REDRAW;
}

// Moves back a page of days, stopping at today.
int16_t ArrangeFriendly_DaysUp() {
  ArrangeFriendlyView& v = gArrange.view;
  v.firstDay = static_cast<int16_t>(std::max<int>(v.firstDay - ARRANGE_DAYS, GNW_GetCurrentDay()));
  return MENU_RESULT_REDRAW;
}

// Scrolls one row at a time, and only while a row remains beyond the last one shown.
int16_t ArrangeFriendly_ClubsDown() {
  ArrangeFriendlyView& v = gArrange.view;
  if (v.offset + 1 <= v.count - ARRANGE_ROWS) ++v.offset;
  return MENU_RESULT_REDRAW;
}

int16_t ArrangeFriendly_ClubsUp() {
  ArrangeFriendlyView& v = gArrange.view;
  if (v.offset > 0) --v.offset;
  return MENU_RESULT_REDRAW;
}

// Ignores tabs past the division count. The new division's clubs are filtered in at the next
// refresh, starting from the top of the list.
int16_t ArrangeFriendly_SelectDivision(int division) {
  ArrangeFriendlyView& v = gArrange.view;
  if (division < 0 || division >= v.divisions) return 0;
  v.division = static_cast<int16_t>(division);
  v.offset = 0;
  return MENU_RESULT_REDRAW;
}

// Arranges the tour's friendlies only if the game allows MenuClub another friendly, otherwise it
// shows the no-room message. An invalid row or club only closes the pop-up.
int16_t ArrangeFriendly_Tour(int row) {
  if (row < 0 || row >= ARRANGE_TOURS || MenuClub < 0 || MenuClub >= NUM_CLUBS) return POPUP_RESULT_CLOSE;
  if (GNW_CanArrangeFriendly(MenuClub))
    GNW_ArrangeFriendlies(MenuClub, ArrangeTourCountries[row]);
  else
    DoMessageBox(GetTextNoAddr(kNoRoom), 0);
  return MENU_RESULT_REDRAW;
}

// Sets the next option to the office and leaves the screen.
int16_t ArrangeFriendly_Done() {
  MenuOption = kFriendlyOptionOffice;
  return MENU_RESULT_LEAVE;
}

// Font, colour and button-type items apply to the items that follow them, so their order sets how
// each group is drawn. Each stepper icon is split into an upper (up) and a lower (down) click
// region.
const MenuItem ArrangeFriendlyMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(FriendlyHandler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXTNO_VAR, 80, 36, ALIGN_LEFT | ALIGN_VMIDDLE, 0, MenuVar(&gArrange.view.clubName), {}},
    {MI_TEXTNO, 480, 36, ALIGN_RIGHT | ALIGN_VMIDDLE, 0, MenuArg(kFriendlyTitle), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO, 340, 70, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(kTeamsAvailable), {}},
    {MI_TEXTNO_VAR, 590, 70, ALIGN_RIGHT | ALIGN_TOP, 0, MenuVar(&gArrange.view.divisionName), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE, 30, 90, ARRANGE_DAYS, 20, MenuArg(static_cast<const void*>(kFriendlyDayRow)), {}},
    {MI_OWNER_DRAW, 330, 90, 260, ARRANGE_ROWS * 20, MenuArg(ClubBox), {}},
    {MI_SUBTABLE, 330, 90, ARRANGE_ROWS, 20, MenuArg(static_cast<const void*>(kFriendlyClubRow)), {}},
    {MI_STRING_VAR, 460, 232, ALIGN_CENTRED, 0, MenuVar(&gArrange.view.listNote[0]), {}},
    {MI_STRING_VAR, 460, 248, ALIGN_CENTRED, 0, MenuVar(&gArrange.view.listNote[1]), {}},
    {MI_ICON, 10, 396, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(kStepper), {}},
    {MI_CLICK_REGION, 10, 396, 30, 15, MenuArg(-1), MenuArg(DaysUp)},
    {MI_CLICK_REGION, 10, 416, 30, 15, MenuArg(-1), MenuArg(DaysDown)},
    {MI_ICON, 594, 396, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(kStepper), {}},
    {MI_CLICK_REGION, 594, 396, 30, 15, MenuArg(-1), MenuArg(ClubsUp)},
    {MI_CLICK_REGION, 594, 416, 30, 15, MenuArg(-1), MenuArg(ClubsDown)},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_SUBTABLE_VAR, 0, 0, 1, 0, MenuVar(&gArrange.tabBar), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXT_BUTTON, 168, 440, 150, 30, MenuArg(kFriendlyTour), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gTourList), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(FriendlyDoneClicked)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// The value-initialised state zeroes everything; the fields that mean "none" are then set to -1,
// the date pointers are aimed back at their buffers, and the tab bar is set to the empty table.
void ArrangeFriendly_Reset() {
  gArrange = ArrangeState{};
  ArrangeFriendlyView& v = gArrange.view;
  v.selectedDay = -1;
  v.refusedDay = -1;
  v.divisionName = -1;
  v.clubName = -1;
  std::fill(v.rowClub, v.rowClub + ARRANGE_ROWS, int16_t{-1});
  std::fill(v.rowName, v.rowName + ARRANGE_ROWS, int16_t{-1});
  std::fill(v.rowMark, v.rowMark + ARRANGE_ROWS, int16_t{-1});
  std::fill(v.dayOpponent, v.dayOpponent + ARRANGE_DAYS, int16_t{-1});
  for (int i = 0; i < ARRANGE_DAYS; ++i) gArrange.dayText[i] = v.dayText[i];
  std::fill(v.available, v.available + ARRANGE_CLUBS, int16_t{-1});
  std::fill(v.filtered, v.filtered + ARRANGE_CLUBS, int16_t{-1});
  gArrange.tabBar = kFriendlyNoTabs;
}
// Registered with the menu resets, so the state is rebuilt whenever the menus are reset.
REGISTER_RESET(RESET_MENUS, ArrangeFriendly_Reset);
