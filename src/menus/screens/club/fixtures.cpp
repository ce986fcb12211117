// The club's fixtures and the league table (see fixtures.h).
#include "menus/screens/club/fixtures.h"

#include <algorithm>
#include <cstdio>

#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "menus/system/text_layout_watch.h"
#include "world/text_numbers.h"
#include "season/endseason.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/static_country.h"

// Set to 1, this marks a match-day visit. Open then uses header 6 instead of 3, row clicks do
// nothing, and Done clears it and goes back to option 6.
int16_t MatchDayFlag = 0;
// Becomes 1 once the name-click pattern has been completed. From then on every name click opens
// option 67 at once. Only the reset sets it back to 0.
uint8_t ClubFixturesViewState = 0;

namespace {

constexpr int kFixRows = CLUB_FIXTURES_ROWS;
constexpr int kTableRows = LEAGUE_TABLE_ROWS;
constexpr int16_t kTitleFixtures = 294;  // "Fixtures"
constexpr int16_t kTextShortWeekday = 21;  // "Sat" ... "Fri"
constexpr int16_t kTextNeutral = 1498, kFixturesTextHome = 102, kFixturesTextAway = 103;  // "N", "H", "A"
constexpr int16_t kFixturesTextDash = 125, kFixturesTextVs = 152;         // "-", "Vs"
constexpr int16_t kFixturesTextGroupA = 1550;
constexpr int16_t kFixturesChampionsLeagueGroups = 101;  // the competition code of the group stage
// A row's icon is this base plus its movement clamped to 0..2. Empty rows hold 0 instead, and
// DrawMovementIcons skips them.
constexpr int16_t kMovementIcon = 1316;          // + 0 same, 1 up, 2 down
constexpr int16_t kFixturesColourHuman = 8;
constexpr uint16_t kZoneColour = 0xB260;
// These are the page geometry: the y of the first table row, the row height, and the left x and
// width. Both the click regions and the zone lines are placed with them.
constexpr int kTableTop = 100, kTableStep = 20, kTableX = 30, kTableW = 596;
constexpr int16_t kOptionShortcut = 67;
// The hidden shortcut: left, left, right, left, right (0 left, 1 right).
constexpr int kPatternLength = 5;
constexpr int kPattern[kPatternLength] = {0, 0, 1, 0, 1};
constexpr int16_t kFixturesRightButtonTimer = 0x46;  // the key of the timer that watches the right button

// list holds the indexes of the screen club's fixtures in slot order, the first length entries
// used and the rest -1. first is the list index shown on the top row, and rows is the page that
// Refresh fills from list[first] on.
struct FixturesState {
  int16_t list[NUM_FIXTURES];
  int16_t length = 0;
  int16_t first = 0;
  int16_t club = -1;
  int16_t clubName = -1;
  ClubFixtureRow rows[kFixRows];
  // The MI_STRING_VAR items step through these arrays with a stride of sizeof(const char*), so
  // each entry must point at the matching row's text buffer. Refresh and Reset keep them aimed.
  const char* datePtr[kFixRows] = {};
  const char* compPtr[kFixRows] = {};
  int16_t step = 0;        // clicks of the shortcut's pattern so far
};

// size is the division's club count clamped to DIVISION_PLACES. shown is the number of page rows
// drawn, which is at most kTableRows. divisions has one slot beyond NUM_DIVISIONS for the
// POPUP_END row.
struct TableState {
  int16_t division = 0;
  int16_t first = 0;
  int16_t size = 0;
  int16_t shown = 0;
  int16_t heading = -1;
  LeagueTableScreenRow rows[kTableRows];
  PopupRow divisions[NUM_DIVISIONS + 1];
};

FixturesState gFix;
TableState gTable;
// These are returned by the row getters for an out-of-range row. They are re-blanked on each such
// call, so a caller cannot keep a change made to them.
ClubFixtureRow gBlankFixtureRow;
LeagueTableScreenRow gBlankTableRow;

// Builds the empty fixture row: -1 for the fixture and every text number and BLANK_S16 for both
// goal counts. The value-initialisation leaves the date and competition buffers as empty strings.
ClubFixtureRow BlankFixtureRow() {
  ClubFixtureRow r{};
  r.fixture = -1;
  r.opponent = -1;
  r.venue = -1;
  r.ownGoals = BLANK_S16;
  r.separator = -1;
  r.otherGoals = BLANK_S16;
  return r;
}

// Builds the empty table row: BLANK_S16 in the position and every count, and colour 0. Its
// movementIcon of 0 makes DrawMovementIcons skip the row.
LeagueTableScreenRow BlankTableRow() {
  LeagueTableScreenRow r{};
  r.club = -1;
  r.name = -1;
  r.movementIcon = 0;
  for (int16_t* n : {&r.position, &r.played, &r.homeWon, &r.homeDrawn, &r.homeLost, &r.awayWon, &r.awayDrawn,
                     &r.awayLost, &r.goalsFor, &r.goalsAgainst, &r.difference, &r.points})
    *n = BLANK_S16;
  r.colour = 0;
  return r;
}

// Gives the club's name text through its database id, or -1 for any club IsWorldClub rejects.
int16_t FixturesClubText(int16_t club) {
  return IsWorldClub(club) ? GNW_GetClubTextNo(GNW_GetClubDbId(club)) : int16_t{-1};
}

// The Champions League group the club plays in, -1 none.
int16_t FixturesGroupOf(int16_t club) {
  // Looks through every slot of every group and returns the first group holding the club.
  for (int16_t group = 0; group < NUM_EURO_GROUPS; ++group)
    for (int16_t slot = 0; slot < EURO_GROUP_CLUBS; ++slot)
      if (GNW_GetChampionsLeagueGroupClub(slot, group) == club) return group;
  return -1;
}

// A fixture with a score, played before today.
bool FixturesPlayed(int16_t fixture) {
  // A fixture counts as played only when it is dated before today and both goals are set. A scored
  // match dated today still shows "Vs" and no score.
  return GNW_GetFixtureDay(fixture) < GNW_GetCurrentDay() && GNW_GetFixtureHomeGoals(fixture) != GOALS_NOT_PLAYED &&
         GNW_GetFixtureAwayGoals(fixture) != GOALS_NOT_PLAYED;
}

// The row clicks, the scrolls and Done all call this, so any other click in between breaks an
// attempt at the name pattern.
void ForgetShortcutAttempt() { gFix.step = 0; }

// The venue of a fixture as the club sees it: "N" on neutral ground (the leg
// flag), else "H" when the club is the fixture's home club, "A" away.
int16_t VenueFor(int16_t fixture, int16_t club) {
  if (GNW_GetFixtureLegFlag(fixture)) return kTextNeutral;
  return GNW_GetFixtureHomeClub(fixture) == club ? kFixturesTextHome : kFixturesTextAway;
}

void FillFixtureRow(ClubFixtureRow& r, int16_t fixture) {
  // Blanking first means a negative fixture leaves an empty row. The row is built from gFix.club's
  // side, so Open must have set the club before this runs.
  r = BlankFixtureRow();
  if (fixture < 0) return;
  r.fixture = fixture;
  const int16_t club = gFix.club;
  const int16_t home = GNW_GetFixtureHomeClub(fixture);
  const int16_t away = GNW_GetFixtureAwayClub(fixture);
  const bool atHome = home == club;
  int16_t dayOfMonth = 0, month = 0, weekday = 0;
  GNW_GetDateOfDay(GNW_GetFixtureDay(fixture), &dayOfMonth, &month, &weekday);
  // The date comes out as the weekday text plus day/month. For example, weekday 2, day 7 and month
  // 3 give text 23 followed by "07/03".
  std::snprintf(r.date, sizeof r.date, "%s %02d/%02d", GetTextNoAddr(kTextShortWeekday + weekday), dayOfMonth, month);
  // The opponent is the club that isn't the screen club: the away club when the screen club is at
  // home, otherwise the home club.
  r.opponent = FixturesClubText(atHome ? away : home);
  r.venue = VenueFor(fixture, club);
  // The score is turned round to the screen club's side. For example, away at a 2-1 home win shows
  // ownGoals 1, "-", then otherGoals 2.
  if (FixturesPlayed(fixture)) {
    const int16_t homeGoals = GNW_GetFixtureHomeGoals(fixture), awayGoals = GNW_GetFixtureAwayGoals(fixture);
    r.ownGoals = atHome ? homeGoals : awayGoals;
    r.separator = kFixturesTextDash;
    r.otherGoals = atHome ? awayGoals : homeGoals;
  } else {
    r.separator = kFixturesTextVs;
  }
  const int16_t competition = GNW_GetFixtureCompetition(fixture);
  int16_t round = -1, mark = -1;
  // Returns the competition name text and fills round and mark with two further text numbers for
  // the line.
  const int16_t name = GNW_GetCompTextNo(competition, &round, &mark);
  // In the Champions League group stage, a round reading as group A is replaced by the screen
  // club's own group. If the club is in no group, the round stays as it is.
  if (competition == kFixturesChampionsLeagueGroups && round == kFixturesTextGroupA) {
    const int16_t group = FixturesGroupOf(club);
    if (group >= 0) round = GNW_GetGroupTextNo(group);
  }
  // Joins name, round and mark with spaces. snprintf cuts the result to fit the row's buffer.
  std::snprintf(r.competition, sizeof r.competition, "%s %s %s", GetTextNoAddr(name), GetTextNoAddr(round),
                GetTextNoAddr(mark));
}

// Opens option 67, remembering where it was opened from.
int16_t OpenShortcut() {
  // The current option is kept in ReturnMenuOption so that option 67 can come back to it.
  // MENU_RESULT_LEAVE makes the menu system switch options.
  gFix.step = 0;
  ReturnMenuOption = MenuOption;
  MenuOption = kOptionShortcut;
  return MENU_RESULT_LEAVE;
}

// ---- drawing and the table's callbacks ----

int16_t FixtureRowClicked(MenuHotspot* spot) { return ClubFixtures_ClickRow(spot ? spot->repetition : -1); }
// A left click on the club name counts as button 0 of the pattern.
int16_t FixturesNameClicked(MenuHotspot*) { return ClubFixtures_NameClick(0); }

// A right click on the club name is a step of the shortcut.
int16_t FixturesRightClicked(const MenuHotspot* spot) {
  // The handler is compared to tell the club-name hotspot apart, so right clicks elsewhere do
  // nothing. Only a completed shortcut passes MENU_RESULT_LEAVE on; every other result becomes 0.
  if (spot->handler != FixturesNameClicked) return 0;
  return ClubFixtures_NameClick(1) == MENU_RESULT_LEAVE ? int16_t{MENU_RESULT_LEAVE} : int16_t{0};
}

// This watch is started on each INIT of the fixtures screen under its own timer key.
void FixturesStartRightButtonWatch() { StartRightClickWatch(kFixturesRightButtonTimer, FixturesRightClicked); }

// Each subtable repetition reads its field at the rows[0] address plus repetition times this
// stride.
constexpr int16_t kFixStride = sizeof(ClubFixtureRow);

const MenuItem kFixtureRowTemplate[] = {
    {MI_OWNER_DRAW, 0, 0, 576, 20, MenuArg(DarkBox), {}},
    {MI_CLICK_REGION, 0, 0, 576, 20, MenuArg(-1), MenuArg(FixtureRowClicked)},
    {MI_STRING_VAR, 6, 3, ALIGN_LEFT | ALIGN_TOP, sizeof(const char*), MenuVar(gFix.datePtr), {}},
    {MI_TEXTNO_VAR, 78, 3, ALIGN_LEFT | ALIGN_TOP, kFixStride, MenuVar(&gFix.rows[0].venue), {}},
    {MI_TEXTNO_VAR, 96, 3, ALIGN_LEFT | ALIGN_TOP, kFixStride, MenuVar(&gFix.rows[0].opponent), {}},
    {MI_NUMBER_S16, 296, 3, ALIGN_RIGHT | ALIGN_TOP, kFixStride, MenuVar(&gFix.rows[0].ownGoals), {}},
    {MI_TEXTNO_VAR, 306, 3, ALIGN_HCENTRE | ALIGN_TOP, kFixStride, MenuVar(&gFix.rows[0].separator), {}},
    {MI_NUMBER_S16, 316, 3, ALIGN_LEFT | ALIGN_TOP, kFixStride, MenuVar(&gFix.rows[0].otherGoals), {}},
    {MI_STRING_VAR, 346, 3, ALIGN_LEFT | ALIGN_TOP, sizeof(const char*), MenuVar(gFix.compPtr), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

int16_t FixturesDivisionPicked(const PopupCall* call) {
  // A null call closes the popup. Otherwise the popup row is the division, because Refresh builds
  // the rows in division order.
  if (!call) return POPUP_RESULT_CLOSE;
  LeagueTable_SelectDivision(call->row);
  return MENU_RESULT_REDRAW;
}
int16_t TableRowClicked(MenuHotspot* spot) { return LeagueTable_ClickRow(spot ? spot->repetition : -1); }

// The rows' background in alternating shades.
void DrawTableBackground(int x, int y, int w, int) {
  // Only the shown rows get a background, alternating between two shades by i % 2. A short
  // division leaves the rest of the page bare.
  for (int i = 0; i < gTable.shown; ++i) DrawDarkShadeBox(x, y + 2 + i * kTableStep, w, kTableStep, i % 2);
}

// A zone line at the top of place `place` when it lies inside the page.
void ZoneLine(int place, bool dashed) {
  // The line is drawn along the top of page row place - first. Row 0 and rows at or past shown are
  // skipped. For example, with first 0 and place 2, row 2 gets a line at y 140, between the 2nd
  // and 3rd clubs.
  const int row = place - gTable.first;
  if (row <= 0 || row >= gTable.shown) return;
  const int y = kTableTop + row * kTableStep;
  if (!dashed) {
    DrawFilledRectangle(kTableX, y, kTableW, 2);
    return;
  }
  // The dashed form is 6-pixel dashes every 12 pixels across the table width.
  for (int x = kTableX; x < kTableX + kTableW; x += 12) DrawFilledRectangle(x, y, 6, 2);
}

// Under the last promotion place, above the first relegation place, and a
// dashed line under the last play-off place.
void DrawZoneLines(int, int, int, int) {
  const int16_t country = GNW_GetGameCountry();
  const int16_t d = gTable.division;
  // Only a game country and a division inside the country tables get lines.
  if (!IsGameCountry(country) || d < 0 || d >= NUM_DIVISIONS) return;
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, kZoneColour);
  const int promoted = PromotionPlaces[country][d];
  if (promoted > 0) ZoneLine(promoted, false);
  const int relegated = RelegationPlaces[country][d];
  // The relegation line sits at size minus the relegation places. For example, size 20 with 3
  // relegated puts the line above the 18th club.
  if (relegated > 0) ZoneLine(gTable.size - relegated, false);
  // The play-off line counts on from the promotion places, even when there are none. For example,
  // 2 promoted and 4 play-off places give a dashed line under the 6th club.
  if (GNW_DivisionHasPlayOffs(d)) ZoneLine(promoted + CountryDivisionInfo.playoffs[country][d].value, true);
}

// The movement icons of the page.
void DrawMovementIcons(int, int, int, int) {
  // Icons are drawn at x 231, one per page row, and only where movementIcon is positive, which
  // blank rows are not.
  for (int i = 0; i < gTable.shown; ++i)
    if (gTable.rows[i].movementIcon > 0)
      DoIcon(231, kTableTop + i * kTableStep, ALIGN_LEFT | ALIGN_TOP, gTable.rows[i].movementIcon);
}

constexpr int16_t kTableStride = sizeof(LeagueTableScreenRow);

// Each use of this macro makes a centred number column at x, reading the named field of every row
// through kTableStride.
#define TABLE_NUMBER(x, field) \
  {MI_NUMBER_S16, x, 3, ALIGN_HCENTRE | ALIGN_TOP, kTableStride, MenuVar(&gTable.rows[0].field), {}}

// The first colour item tints each row from its colour field. The closing MI_TEXT_COLOUR item sets
// colour 0 again so later items are drawn untinted.
const MenuItem kTableRowTemplate[] = {
    {MI_CLICK_REGION, kTableX, 0, kTableW, 20, MenuArg(-1), MenuArg(TableRowClicked)},
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, kTableStride, MenuVar(&gTable.rows[0].colour), {}},
    {MI_NUMBER_S16, 48, 3, ALIGN_RIGHT | ALIGN_TOP, kTableStride, MenuVar(&gTable.rows[0].position), {}},
    {MI_TEXTNO_VAR, 60, 3, ALIGN_LEFT | ALIGN_TOP, kTableStride, MenuVar(&gTable.rows[0].name), {}},
    TABLE_NUMBER(260, played),
    TABLE_NUMBER(295, homeWon),
    TABLE_NUMBER(330, homeDrawn),
    TABLE_NUMBER(365, homeLost),
    TABLE_NUMBER(400, awayWon),
    TABLE_NUMBER(435, awayDrawn),
    TABLE_NUMBER(470, awayLost),
    TABLE_NUMBER(505, goalsFor),
    TABLE_NUMBER(540, goalsAgainst),
    TABLE_NUMBER(575, difference),
    TABLE_NUMBER(610, points),
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
#undef TABLE_NUMBER

}  // namespace

// ---- Fixtures ----

void ClubFixtures_Open() {
  if (MatchDayFlag == 1)
    SetScreenHeader(6);
  else
    SetScreenHeader(3);
  gFix.club = MenuClub;
  gFix.clubName = FixturesClubText(gFix.club);
  gFix.length = 0;
  gFix.step = 0;
  const int16_t today = GNW_GetCurrentDay();
  int16_t played = 0, firstUnplayed = -1;
  // The break relies on used fixture slots coming before the first FIXTURE_EMPTY_DAY slot.
  for (int16_t n = 0; n < NUM_FIXTURES; ++n) {
    const int16_t day = GNW_GetFixtureDay(n);
    if (day == FIXTURE_EMPTY_DAY) break;  // the used slots come first
    const int16_t home = GNW_GetFixtureHomeClub(n), away = GNW_GetFixtureAwayClub(n);
    // This skips fixtures with the same club on both sides, fixtures the screen club is not in,
    // and COMP_SPECIAL fixtures.
    if (home == away || (home != gFix.club && away != gFix.club)) continue;
    if (GNW_GetFixtureCompetition(n) == COMP_SPECIAL) continue;
    // played counts the listed fixtures dated before today. firstUnplayed is the list index of the
    // first one dated today or later.
    if (day < today)
      ++played;
    else if (firstUnplayed < 0)
      firstUnplayed = gFix.length;
    gFix.list[gFix.length++] = n;
  }
  std::fill(gFix.list + gFix.length, gFix.list + NUM_FIXTURES, int16_t{-1});
  gFix.first = 0;
  // With at least 9 played, the first unplayed fixture becomes the 9th row down. For example,
  // firstUnplayed 12 gives first 4. Otherwise, or when nothing is still to play, the list starts
  // at the top.
  if (played >= 9 && firstUnplayed >= 0) gFix.first = static_cast<int16_t>(firstUnplayed - 8);
  DPRINT(DEBUG_GENERAL, 10, "ClubFixtures(): club %d day %d, %d fixtures, first row %d\n", gFix.club, today,
         gFix.length, gFix.first);
  // This is debug output only: every listed fixture with its day, code, venue and opponent.
  for (int16_t i = 0; i < gFix.length; ++i) {
    const int16_t n = gFix.list[i];
    const int16_t home = GNW_GetFixtureHomeClub(n);
    DPRINT(DEBUG_GENERAL, 20, "ClubFixtures(): fixture %d day %d code %d %s v club %d\n", n, GNW_GetFixtureDay(n),
           GNW_GetFixtureCompetition(n), GetTextNoAddr(VenueFor(n, gFix.club)),
           home == gFix.club ? GNW_GetFixtureAwayClub(n) : home);
  }
}

void ClubFixtures_Refresh() {
  // Every page row is rebuilt from list[first + i]. Rows past the list's length come out blank,
  // and the string pointers are re-aimed each time.
  for (int i = 0; i < kFixRows; ++i) {
    const int index = gFix.first + i;
    FillFixtureRow(gFix.rows[i], index < gFix.length ? gFix.list[index] : int16_t{-1});
    gFix.datePtr[i] = gFix.rows[i].date;
    gFix.compPtr[i] = gFix.rows[i].competition;
  }
}

int16_t ClubFixtures_Handler(const MenuItem*) {
  // The list is built and the right-button watch started only on INIT. Every other call just
  // refills the page from the current list and scroll position.
  if (GetMenuEvent() == MENU_EVENT_INIT) {
    ClubFixtures_Open();
    FixturesStartRightButtonWatch();
  }
  ClubFixtures_Refresh();
  return 0;
}

int16_t ClubFixtures_ClickRow(int row) {
  ForgetShortcutAttempt();
  // Nothing happens on a match-day visit, for a row outside the page, or for a blank row.
  if (MatchDayFlag == 1 || row < 0 || row >= kFixRows) return 0;
  const int16_t fixture = gFix.rows[row].fixture;
  if (fixture < 0) return 0;
  const int16_t home = GNW_GetFixtureHomeClub(fixture);
  const int16_t opponent = home == gFix.club ? GNW_GetFixtureAwayClub(fixture) : home;
  if (!IsWorldClub(opponent)) return 0;
  // Option 2 is opened for the opponent by making it the MenuClub.
  MenuClub = opponent;
  MenuOption = 2;
  return MENU_RESULT_LEAVE;
}

int16_t ClubFixtures_ScrollUp(MenuHotspot*) {
  ForgetShortcutAttempt();
  // Scrolling moves 16 rows at a time, stopping at the top of the list.
  gFix.first = static_cast<int16_t>(std::max(0, gFix.first - 16));
  return MENU_RESULT_REDRAW;
}

int16_t ClubFixtures_ScrollDown(MenuHotspot*) {
  ForgetShortcutAttempt();
  // last is the top row that puts the final fixture on the page's bottom row. A list shorter than
  // the page gives a negative last, which is clamped to 0.
  const int last = gFix.length - kFixRows;
  gFix.first = static_cast<int16_t>(std::max(0, std::min(gFix.first + 16, last)));
  return MENU_RESULT_REDRAW;
}

int16_t ClubFixtures_Done(MenuHotspot*) {
  ForgetShortcutAttempt();
  if (MatchDayFlag == 1) {
    MatchDayFlag = 0;  // back to the page that opened the list
    MenuOption = 6;
  } else {
    MenuOption = 3;
  }
  return MENU_RESULT_LEAVE;
}

int16_t ClubFixtures_NameClick(int button) {
  if (ClubFixturesViewState == 1) return OpenShortcut();
  // A step past the pattern or a wrong button ends the attempt. For example, left, left, left
  // fails on the third click because pattern[2] is right. That third click does not begin a fresh
  // attempt.
  if (gFix.step < 0 || gFix.step >= kPatternLength || button != kPattern[gFix.step]) {
    gFix.step = 0;  // the attempt ends; the next click starts a new one
    return 0;
  }
  // Each matching click advances the step. The fifth one unlocks the shortcut for good and opens
  // it.
  if (++gFix.step < kPatternLength) return 0;
  ClubFixturesViewState = 1;
  return OpenShortcut();
}

const ClubFixtureRow& ClubFixtures_Row(int row) {
  if (row < 0 || row >= kFixRows) {
    gBlankFixtureRow = BlankFixtureRow();
    return gBlankFixtureRow;
  }
  return gFix.rows[row];
}
int16_t ClubFixtures_Length() { return gFix.length; }
// Any index outside the used part of the list gives -1.
int16_t ClubFixtures_ListAt(int index) { return index >= 0 && index < gFix.length ? gFix.list[index] : int16_t{-1}; }
int16_t ClubFixtures_FirstRow() { return gFix.first; }
int16_t ClubFixtures_ShortcutStep() { return gFix.step; }

// The club name carries FixturesNameClicked as its left-click handler. The subtable repeats
// kFixRows rows of the template, 20 pixels apart, from (32, 80).
const MenuItem ClubFixturesMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(ClubFixtures_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXTNO, 340, 36, ALIGN_LEFT | ALIGN_VMIDDLE, 0, MenuArg(kTitleFixtures), {}},
    {MI_ICON, 24, 430, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(1205), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_TEXTNO_VAR, 80, 36, ALIGN_LEFT | ALIGN_VMIDDLE, 0, MenuVar(&gFix.clubName), MenuArg(FixturesNameClicked)},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE, 32, 80, kFixRows, 20, MenuArg(static_cast<const void*>(kFixtureRowTemplate)), {}},
    {MI_FILL_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_OWNER_DRAW, 31, 79, 578, 342, MenuArg(DrawBlackFrame), {}},
    {MI_CLICK_REGION, 30, 436, 24, 18, MenuArg(-1), MenuArg(ClubFixtures_ScrollUp)},
    {MI_CLICK_REGION, 30, 456, 24, 18, MenuArg(-1), MenuArg(ClubFixtures_ScrollDown)},
    {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(ClubFixtures_Done)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// ---- the league table ----

void LeagueTable_Open() {
  SetScreenHeader(2);
  // The manager's club's division is used, falling back to 0 when there is no club or the division
  // is out of range.
  const int16_t human = GNW_GetHumanClub(MenuManager);
  const int16_t division = human >= 0 ? GNW_GetClubDivision(human) : int16_t{0};
  gTable.division = division >= 0 && division < NUM_DIVISIONS ? division : int16_t{0};
  gTable.first = 0;
}

void LeagueTable_Refresh() {
  const int16_t d = gTable.division;
  // Movement is brought up to date before Refresh reads LeagueMovement for the icons.
  LeagueTable_UpdateMovement(d);
  // The list: one row per division of the game country, the shown one ticked.
  const int16_t divisions = std::min<int16_t>(GNW_GetNumDivisions(), NUM_DIVISIONS);
  for (int16_t i = 0; i < divisions; ++i)
    gTable.divisions[i] = {POPUP_ROW_TEXTNO, static_cast<uint16_t>(POPUP_ENABLED | (i == d ? POPUP_TICKED : 0)),
                           -1, -1, -1, -1, MenuArg(static_cast<int32_t>(GNW_GetDivisionShortTextNo(i))),
                           FixturesDivisionPicked, nullptr};
  // The terminator goes right after the last division row. max keeps a negative count from
  // indexing below the array.
  gTable.divisions[std::max<int16_t>(divisions, 0)] = {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};
  gTable.heading = GNW_GetDivisionNameTextNo(d);
  gTable.size = std::clamp<int16_t>(GNW_GetDivisionSize(d), 0, DIVISION_PLACES);
  gTable.shown = std::min<int16_t>(gTable.size, kTableRows);
  for (int i = 0; i < kTableRows; ++i) {
    LeagueTableScreenRow& r = gTable.rows[i];
    r = BlankTableRow();
    const int place = gTable.first + i;
    // Rows past the page or past the division stay blank.
    if (i >= gTable.shown || place >= gTable.size) continue;
    const int16_t club = GNW_GetDivisionClub(d, static_cast<int16_t>(place));
    if (!IsWorldClub(club)) continue;
    r.club = club;
    r.name = FixturesClubText(club);
    int16_t played = 0, points = 0, position = 0;
    GNW_GetClubTablePosition(club, &played, &points, &position);
    int16_t hw = 0, hd = 0, hl = 0, hf = 0, ha = 0, aw = 0, ad = 0, al = 0, af = 0, aa = 0;
    GNW_GetClubHomeRecord(club, &hw, &hd, &hl, &hf, &ha);
    GNW_GetClubAwayRecord(club, &aw, &ad, &al, &af, &aa);
    r.position = position;
    r.played = played;
    r.homeWon = hw;
    r.homeDrawn = hd;
    r.homeLost = hl;
    r.awayWon = aw;
    r.awayDrawn = ad;
    r.awayLost = al;
    // The goal totals add the home and away records, and the difference is worked out from those
    // totals.
    r.goalsFor = static_cast<int16_t>(hf + af);
    r.goalsAgainst = static_cast<int16_t>(ha + aa);
    r.difference = static_cast<int16_t>(r.goalsFor - r.goalsAgainst);
    r.points = points;
    // Out-of-range movement values are clamped into the three icons.
    r.movementIcon = static_cast<int16_t>(kMovementIcon + std::clamp<int16_t>(LeagueMovement[club], 0, 2));
    // Clubs with a nonzero control value get colour 8.
    r.colour = GNW_GetClubControl(club) != 0 ? kFixturesColourHuman : int16_t{0};
  }
}

int16_t LeagueTable_Handler(const MenuItem*) {
  if (GetMenuEvent() == MENU_EVENT_INIT) LeagueTable_Open();
  LeagueTable_Refresh();
  return 0;
}

int16_t LeagueTable_SelectDivision(int16_t division) {
  // A division that is out of range, or beyond the game's count, is ignored, though the screen
  // still redraws.
  if (division < 0 || division >= NUM_DIVISIONS || division >= GNW_GetNumDivisions()) return MENU_RESULT_REDRAW;
  gTable.division = division;
  gTable.first = 0;
  return MENU_RESULT_REDRAW;
}

int16_t LeagueTable_ClickRow(int row) {
  if (row < 0 || row >= kTableRows) return 0;
  const int16_t club = gTable.rows[row].club;
  if (club < 0) return 0;
  MenuClub = club;
  // ReturnMenuOption is set to 9 before option 2 opens for the clicked club.
  ReturnMenuOption = 9;
  MenuOption = 2;
  return MENU_RESULT_LEAVE;
}

int16_t LeagueTable_ScrollDown(MenuHotspot*) {
  const int size = gTable.size;
  // The view steps a whole page while a full page still follows it. Otherwise it jumps to the last
  // page, size minus kTableRows, or to 0 when the division doesn't fill a page.
  if (gTable.first + kTableRows < size - kTableRows)
    gTable.first = static_cast<int16_t>(gTable.first + kTableRows);
  else
    gTable.first = static_cast<int16_t>(size > kTableRows - 1 ? size - kTableRows : 0);
  if (gTable.first < 0) gTable.first = 0;
  return MENU_RESULT_REDRAW;
}

int16_t LeagueTable_ScrollUp(MenuHotspot*) {
  // Up always goes back to the first place, not back by one page.
  gTable.first = 0;
  return MENU_RESULT_REDRAW;
}

int16_t LeagueTable_Done(MenuHotspot*) {
  MenuOption = 3;
  return MENU_RESULT_LEAVE;
}

const LeagueTableScreenRow& LeagueTable_Row(int row) {
  if (row < 0 || row >= kTableRows) {
    gBlankTableRow = BlankTableRow();
    return gBlankTableRow;
  }
  return gTable.rows[row];
}
int16_t LeagueTable_Division() { return gTable.division; }
int16_t LeagueTable_FirstRow() { return gTable.first; }
int16_t LeagueTable_Size() { return gTable.size; }
int16_t LeagueTable_Heading() { return gTable.heading; }

// The away columns reuse the W, D and L texts. The "Division" button opens the popup anchored on
// gTable.divisions, which Refresh rebuilds.
const MenuItem LeagueTableMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(LeagueTable_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO, 330, 64, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(150), {}},  // "Home"
    {MI_TEXTNO, 435, 64, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(151), {}},  // "Away"
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO, 260, 80, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(137), {}},  // "Pld"
    {MI_TEXTNO, 295, 80, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(138), {}},  // "W"
    {MI_TEXTNO, 330, 80, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(139), {}},  // "D"
    {MI_TEXTNO, 365, 80, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(140), {}},  // "L"
    {MI_TEXTNO, 400, 80, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(138), {}},
    {MI_TEXTNO, 435, 80, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(139), {}},
    {MI_TEXTNO, 470, 80, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(140), {}},
    {MI_TEXTNO, 505, 80, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(141), {}},  // "GF"
    {MI_TEXTNO, 540, 80, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(142), {}},  // "GA"
    {MI_TEXTNO, 575, 80, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(144), {}},  // "Diff."
    {MI_TEXTNO, 610, 80, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(143), {}},  // "Pts."
    {MI_ICON, 18, 429, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(1205), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(kTitleFitWidth), {}},  // clear of the badge and the date
    {MI_TEXTNO_VAR, 320, 36, ALIGN_CENTRED, 0, MenuVar(&gTable.heading), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_OWNER_DRAW, kTableX, 98, kTableW, 300, MenuArg(DrawTableBackground), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE, 0, kTableTop, kTableRows, kTableStep, MenuArg(static_cast<const void*>(kTableRowTemplate)), {}},
    {MI_OWNER_DRAW, kTableX, kTableTop, kTableW, 300, MenuArg(DrawMovementIcons), {}},
    {MI_OWNER_DRAW, kTableX, kTableTop, kTableW, 300, MenuArg(DrawZoneLines), {}},
    {MI_CLICK_REGION, 24, 435, 24, 18, MenuArg(-1), MenuArg(LeagueTable_ScrollUp)},
    {MI_CLICK_REGION, 24, 457, 24, 18, MenuArg(-1), MenuArg(LeagueTable_ScrollDown)},
    {MI_CLICK_REGION, 570, 435, 40, 40, MenuArg(-1), MenuArg(LeagueTable_Done)},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_STRING_BUTTON, 240, 440, 160, 30, MenuArg("Division"), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gTable.divisions), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// ---- the reset ----

void ClubFixturesView_Reset() {
  // Both flags and both screens' state are cleared. gFix = {} leaves the pointers null, so they
  // are aimed at the blank rows again. The lone POPUP_END row makes an empty division list until
  // Refresh fills it.
  ClubFixturesViewState = 0;
  MatchDayFlag = 0;
  gFix = FixturesState{};
  std::fill(gFix.list, gFix.list + NUM_FIXTURES, int16_t{-1});
  for (int i = 0; i < kFixRows; ++i) {
    gFix.rows[i] = BlankFixtureRow();
    gFix.datePtr[i] = gFix.rows[i].date;
    gFix.compPtr[i] = gFix.rows[i].competition;
  }
  gTable = TableState{};
  for (auto& r : gTable.rows) r = BlankTableRow();
  gTable.divisions[0] = {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};
}
// This registers the reset to run with the RESET_MENUS group.
REGISTER_RESET(RESET_MENUS, ClubFixturesView_Reset);
