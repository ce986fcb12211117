// Rest of the World and the match statistics screen (see rest_of_the_world.h).
#include "menus/screens/stats/rest_of_the_world.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "clubsim/clubsvc.h"
#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "gamecode/matchrec.h"
#include "menus/screens/club/squad.h"
#include "menus/front_end/front_end_controller.h"
#include "world/kit_designs.h"
#include "menus/system/menu_machine.h"
#include "world/money_format.h"
#include "menus/system/text_layout_watch.h"
#include "world/text_numbers.h"
#include "world/seasonstate.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/static_clubs.h"

namespace {

constexpr int16_t kRotwTitle = 857;      // "Rest of the World"
constexpr int16_t kSelectFrom = 1064;    // "Select From"
constexpr int16_t kAdjectiveBase = 2310; // "English", ...
constexpr int16_t kShortNameBase = 500;  // "ENG", ...
constexpr int16_t kShortNameHigh = 2388; // the short names of countries 32 and up
// A crest icon is this base plus the database club number.
constexpr int16_t kRotwCrestBase = 105;
constexpr int16_t kRotwNoCrest = 2;      // the blank icon
constexpr int16_t kRotwPageIcon = 1292;
constexpr int16_t kDoneIcon = 1206;
// A club row opens the squad screen (2), Done goes to option 3, and the two buttons open the
// analysis option 77.
constexpr int16_t kRotwOptionSquad = 2;
constexpr int16_t kRotwOptionOffice = 3;
constexpr int16_t kOptionAnalysis = 77;

// text[c][r] points at view.rowText[c][r] for the MI_STRING_VAR items. BlankRows sets the pointers
// again after any reset.
struct RowState {
  RestOfWorldView view{};
  const char* text[2][ROW_PAGE_ROWS] = {};
};
RowState gRow;

// bars holds per statistic a home rectangle and an away rectangle. analysisPage and
// analysisFirstEntry are read by the analysis screen through MatchAnalysisPage() and
// MatchAnalysisFirstEntry().
struct StatsState {
  MatchStatsView view{};
  const char* heading = nullptr;
  const char* thirds[3] = {};
  const char* possession[2] = {};
  const char* manOfMatch = nullptr;
  MenuRect bars[4][2] = {};
  int16_t analysisPage = 0;
  int16_t analysisFirstEntry = 1;
};
StatsState gRotwStats;

// ---- Rest of the World ----

void BlankRows() {
  // Every cell gets club -1, the blank icon and empty text. RotwFillRow then fills only the cells
  // that have a list entry.
  RestOfWorldView& v = gRow.view;
  for (int c = 0; c < 2; ++c)
    for (int r = 0; r < ROW_PAGE_ROWS; ++r) {
      v.rowClub[c][r] = -1;
      v.rowCrest[c][r] = kRotwNoCrest;
      v.rowText[c][r][0] = 0;
      gRow.text[c][r] = v.rowText[c][r];
    }
}

// Gives the filter row holding a code, or -1 when no row holds it.
int FilterRowOf(int16_t code) {
  for (int i = 0; i < ROW_FILTERS; ++i)
    if (gRow.view.filterCodes[i] == code) return i;
  return -1;
}

// The eight rows: countries 1-7 (the game country's own row shows country 0
// instead), then every other country.
void FillFilterRows() {
  RestOfWorldView& v = gRow.view;
  // For example, with game country 3 the codes are 1, 2, 0, 4, 5, 6, 7 and then the others code,
  // and the texts are 2311, 2312, 2310 and so on.
  const int16_t game = GNW_GetGameCountry();
  for (int i = 0; i < ROW_FILTERS - 1; ++i) {
    const int16_t country = static_cast<int16_t>(i + 1);
    v.filterCodes[i] = country == game ? int16_t{0} : country;
    v.filterTexts[i] = static_cast<int16_t>(kAdjectiveBase + v.filterCodes[i]);
  }
  v.filterCodes[ROW_FILTERS - 1] = ROW_FILTER_OTHERS;
  v.filterTexts[ROW_FILTERS - 1] = kRotwTitle;
}

// Only the first ROW_FILTERS - 1 codes are countries with their own row. A country found here is
// left out of the "others" row.
bool RotwListed(int16_t country) {
  for (int i = 0; i < ROW_FILTERS - 1; ++i)
    if (gRow.view.filterCodes[i] == country) return true;
  return false;
}

// The game country's clubs are never listed. The others row takes every country without its own
// row, and any other filter takes one country.
bool Included(int db) {
  if (DbClub_GetReputation(db) == 0) return false;  // the entry is not in use
  const int16_t country = DbClub_GetCountry(db);
  if (country == GNW_GetGameCountry()) return false;
  if (gRow.view.filter == ROW_FILTER_OTHERS) return !RotwListed(country);
  return country == gRow.view.filter;
}

// For example, country 5 gives text 505 and country 40 gives 2428.
int16_t ShortNameText(int16_t country) {
  return static_cast<int16_t>(country >= 32 ? kShortNameHigh + country : kShortNameBase + country);
}

// An index past the list leaves the blank cell. The text reads "name (short name)".
void RotwFillRow(int column, int row, int index) {
  RestOfWorldView& v = gRow.view;
  if (index < 0 || index >= v.count) return;
  const int16_t db = v.clubs[index];
  v.rowClub[column][row] = db;
  v.rowCrest[column][row] = static_cast<int16_t>(kRotwCrestBase + db);
  std::snprintf(v.rowText[column][row], sizeof v.rowText[column][row], "%s (%s)", GNW_GetClubName(db),
                GetTextNoAddr(ShortNameText(DbClub_GetCountry(db))));
}

// call->row is the popup row 0-7; a null call just closes the popup.
int16_t FilterPicked(const PopupCall* call) {
  if (!call) return POPUP_RESULT_CLOSE;
  return RestOfWorld_ChooseFilter(call->row);
}
int16_t RotwForwardClicked(MenuHotspot*) { return RestOfWorld_PageForward(); }
int16_t RotwBackClicked(MenuHotspot*) { return RestOfWorld_PageBack(); }
// repetition is the subtable row; column 0 is the left and column 1 the right.
int16_t LeftClicked(MenuHotspot* spot) { return spot ? RestOfWorld_ClickRow(0, spot->repetition) : 0; }
int16_t RotwRightClicked(MenuHotspot* spot) { return spot ? RestOfWorld_ClickRow(1, spot->repetition) : 0; }
int16_t RowDone(MenuHotspot*) {
  MenuOption = kRotwOptionOffice;
  return MENU_RESULT_LEAVE;
}

// The init event sets the filter rows and the header. Every call rebuilds the club list, so a
// filter or page change shows at the next redraw.
int16_t RowHandler(const MenuItem*) {
  if (GetMenuEvent() == MENU_EVENT_INIT) RestOfWorld_Open();
  RestOfWorld_Refresh();
  return 0;
}

// Each popup row shows the text number held in filterTexts[k], so the rows follow FillFilterRows
// without being rebuilt.
#define FILTER_ROW(k) \
  {POPUP_ROW_TEXTNO_VAR, POPUP_ENABLED, -1, -1, -1, -1, MenuVar(&gRow.view.filterTexts[k]), FilterPicked, nullptr}
PopupRow gFilterList[] = {
    FILTER_ROW(0), FILTER_ROW(1), FILTER_ROW(2), FILTER_ROW(3), FILTER_ROW(4), FILTER_ROW(5), FILTER_ROW(6),
    FILTER_ROW(7), {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr},
};
#undef FILTER_ROW

// rowCrest[c] and text[c] are contiguous per column, so these strides walk down the rows of one
// column.
constexpr int16_t kIconStride = sizeof(int16_t);
constexpr int16_t kTextStride = sizeof(const char*);

// Two columns of one row: the left clickable from x 0 and the right from x 306, each 274 wide.
const MenuItem kRotwClubRow[] = {
    {MI_OWNER_DRAW, 0, 0, 576, 26, MenuArg(DarkBox), {}},
    {MI_ICON_VAR, 4, 1, ALIGN_LEFT | ALIGN_TOP, kIconStride, MenuVar(&gRow.view.rowCrest[0][0]), {}},
    {MI_STRING_VAR, 44, 5, ALIGN_LEFT | ALIGN_TOP, kTextStride, MenuVar(&gRow.text[0][0]), {}},
    {MI_CLICK_REGION, 0, 0, 274, 26, MenuArg(-1), MenuArg(LeftClicked)},
    {MI_ICON_VAR, 310, 1, ALIGN_LEFT | ALIGN_TOP, kIconStride, MenuVar(&gRow.view.rowCrest[1][0]), {}},
    {MI_STRING_VAR, 350, 5, ALIGN_LEFT | ALIGN_TOP, kTextStride, MenuVar(&gRow.text[1][0]), {}},
    {MI_CLICK_REGION, 306, 0, 274, 26, MenuArg(-1), MenuArg(RotwRightClicked)},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// ---- match statistics ----

void BlankStats() {
  // The fixture is kept across the wipe so that MatchStats_Refresh can read it after blanking. The
  // bars get zero size, so nothing is drawn until SetBars runs.
  MatchStatsView& v = gRotwStats.view;
  const int16_t fixture = v.fixture;
  v = MatchStatsView{};
  v.fixture = fixture;
  for (int i = 0; i < 2; ++i) {
    v.possession[i] = v.shots[i] = v.shotsOn[i] = v.corners[i] = BLANK_S16;
    v.colour[i] = 0;
  }
  for (int i = 0; i < 3; ++i) v.third[i] = BLANK_S16;
  for (int i = 0; i < 4; ++i) v.barShare[i] = 50;
  v.attendance = MENU_BLANK_VALUE;
  gRotwStats.heading = v.heading;
  for (int i = 0; i < 3; ++i) gRotwStats.thirds[i] = v.thirds[i];
  for (int i = 0; i < 2; ++i) gRotwStats.possession[i] = v.possessionText[i];
  gRotwStats.manOfMatch = v.manOfMatch;
  for (auto& bar : gRotwStats.bars)
    for (auto& r : bar) r = MenuRect{0, 0, 0, 0};
}

// The side's kit colour (its design's first colour) in 5-6-5.
uint16_t KitColourOf(const uint8_t* design) {
  // Colour slot 1 of the design is used. An index outside KitRGB gives 0.
  const int16_t colour = KitDesign_GetColour(design, 1);
  if (colour < 0 || colour >= KIT_COLOURS) return 0;
  const auto& rgb = KitRGB[colour];
  return MatchStats_Colour565(rgb[0], rgb[1], rgb[2]);
}

// A club has a kit colour only when it is a world club whose database id is below
// KIT_AWAY_DESIGNS.
bool HasKit(int16_t club) {
  if (club < 0 || club >= NUM_CLUBS) return false;
  const int16_t db = GNW_GetClubDbId(club);
  return db >= 0 && db < KIT_AWAY_DESIGNS;
}

void SetBars(int which, int16_t share) {
  constexpr int kBarY[4] = {190, 234, 278, 322};
  constexpr int kBarX = 200, kBarW = 240, kBarH = 20;
  // Shares 0-100 become pixels of the 240-wide bar. For example, share 60 gives split 144: the
  // home part is at x 200 and 144 wide, the away part at x 344 and 96 wide.
  const int split = share * 24 / 10;
  gRotwStats.bars[which][0] = MenuRect{kBarX, static_cast<int16_t>(kBarY[which]), static_cast<int16_t>(split), kBarH};
  gRotwStats.bars[which][1] = MenuRect{static_cast<int16_t>(kBarX + split), static_cast<int16_t>(kBarY[which]),
                                   static_cast<int16_t>(kBarW - split), kBarH};
}

// The dates, and the screen club's badge when it is a club of the world.
int32_t NonNegative(int32_t value) { return value < 0 ? 0 : value; }

int16_t StatsHandler(const MenuItem*) {
  if (GetMenuEvent() == MENU_EVENT_INIT) MatchStats_Open();
  MatchStats_Refresh();
  return 0;
}
// Page 2 is the timeline and page 0 the analysis.
int16_t TimelineClicked(MenuHotspot*) { return MatchStats_OpenAnalysis(2); }
int16_t AnalysisClicked(MenuHotspot*) { return MatchStats_OpenAnalysis(0); }
int16_t StatsDone(MenuHotspot*) { return MatchStats_Done(); }

}  // namespace

// ---- Rest of the World ----

const RestOfWorldView& RestOfWorld_View() { return gRow.view; }

void RestOfWorld_Open() {
  FillFilterRows();
  // A filter still found among the rows is kept. Otherwise, as after a reset (-1) or a change of
  // game country, the first row's code is taken.
  if (FilterRowOf(gRow.view.filter) < 0) gRow.view.filter = gRow.view.filterCodes[0];
  SetScreenHeader(3);
}

void RestOfWorld_Refresh() {
  RestOfWorldView& v = gRow.view;
  const int row = FilterRowOf(v.filter);
  v.filterName = row >= 0 ? v.filterTexts[row] : int16_t{-1};
  // The list in database order, never more than it holds.
  std::fill(v.clubs, v.clubs + ROW_MAX_CLUBS, int16_t{-1});
  v.count = 0;
  // This is in database order, and it stops at ROW_MAX_CLUBS even if more clubs qualify.
  for (int db = 0; db < NUM_NAMED_CLUBS && v.count < ROW_MAX_CLUBS; ++db)
    if (Included(db)) v.clubs[v.count++] = static_cast<int16_t>(db);
  v.pages = static_cast<int16_t>((v.count + ROW_PAGE_ROWS - 1) / ROW_PAGE_ROWS);
  // Column c shows page firstPage + c. The page restarts at 0 when fewer than two pages remain
  // from it; for example, 3 pages with firstPage 2 go back to 0. No clubs give 0 pages and page 0.
  if (v.firstPage < 0 || v.pages - v.firstPage < 2) v.firstPage = 0;
  BlankRows();
  for (int c = 0; c < 2; ++c)
    for (int r = 0; r < ROW_PAGE_ROWS; ++r) RotwFillRow(c, r, (v.firstPage + c) * ROW_PAGE_ROWS + r);
}

int16_t RestOfWorld_ChooseFilter(int row) {
  // A row outside 0-7 just closes the popup. A new filter always starts at page 0.
  if (row < 0 || row >= ROW_FILTERS) return POPUP_RESULT_CLOSE;
  gRow.view.filter = gRow.view.filterCodes[row];
  gRow.view.firstPage = 0;
  return MENU_RESULT_REDRAW;
}

int16_t RestOfWorld_PageForward() {
  RestOfWorldView& v = gRow.view;
  // This moves one page, not two. For example, with 5 pages firstPage stops at 3, showing pages 3
  // and 4.
  if (v.firstPage + 2 < v.pages) ++v.firstPage;
  return MENU_RESULT_REDRAW;
}

int16_t RestOfWorld_PageBack() {
  RestOfWorldView& v = gRow.view;
  if (v.firstPage > 0) --v.firstPage;
  return MENU_RESULT_REDRAW;
}

int16_t RestOfWorld_ClickRow(int column, int row) {
  if (column < 0 || column > 1 || row < 0 || row >= ROW_PAGE_ROWS) return 0;
  const int16_t db = gRow.view.rowClub[column][row];
  if (db < 0) return 0;
  // Database numbers 252, 254 and 255 come back from the lookup as
  // themselves (the special club codes): no club of the world.
  const int16_t club = GNW_FindClubByDbId(db);
  // The lookup counts as a world club only when it lands in range and maps back to the same
  // database id.
  if (club >= 0 && club < NUM_CLUBS && GNW_GetClubDbId(club) == db) {
    DPRINT(DEBUG_GENERAL, 10, "RestOfWorld(): row opens database club %d, world club %d\n", db, club);
    MenuClub = club;
  } else {
    DPRINT(DEBUG_GENERAL, 10, "RestOfWorld(): row opens database club %d outside the world\n", db);
    // A club outside the world: its squad screen shows its name alone.
    MenuClub = db;
    // MenuClub holds the database number here, not a world club number.
    Squad_ShowForeignClub(db);
  }
  MenuClubReset = 1;  // the squad screen puts the human club back
  MenuOption = kRotwOptionSquad;
  return MENU_RESULT_LEAVE;
}

// The "Select From" button opens gFilterList. The click regions left and right of the page icon
// step back and forward.
const MenuItem RestOfWorldMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(RowHandler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXTNO, 320, 36, ALIGN_CENTRED, 0, MenuArg(kRotwTitle), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXTNO_VAR, 320, 76, ALIGN_CENTRED, 0, MenuVar(&gRow.view.filterName), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE, 32, 100, ROW_PAGE_ROWS, 26, MenuArg(static_cast<const void*>(kRotwClubRow)), {}},
    {MI_ICON, 320, 400, ALIGN_CENTRED | ALIGN_TOP, 0, MenuArg(kRotwPageIcon), {}},
    {MI_CLICK_REGION, 305, 405, 15, 30, MenuArg(-1), MenuArg(RotwBackClicked)},
    {MI_CLICK_REGION, 320, 405, 15, 30, MenuArg(-1), MenuArg(RotwForwardClicked)},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_BUTTON, 120, 440, 400, 30, MenuArg(kSelectFrom), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gFilterList), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, 570, 440, 40, 40, MenuArg(-1), MenuArg(RowDone)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// ---- match statistics ----

const MatchStatsView& MatchStats_View() { return gRotwStats.view; }

// The home and away thirds are scaled by p = 1000000 / total, and the middle third takes the
// remainder, so the three always sum to 100. For example, 1, 1, 1 gives p = 333333, so 33 and 33,
// and the middle is 34. All zero gives 0, 0, 0.
void MatchStats_Thirds(int32_t a, int32_t b, int32_t c, int16_t out[3]) {
  const int64_t total = int64_t{NonNegative(a)} + NonNegative(b) + NonNegative(c);
  if (total == 0) {
    out[0] = out[1] = out[2] = 0;
    return;
  }
  const int64_t p = 1000000 / total;
  out[0] = static_cast<int16_t>(NonNegative(a) * p / 10000);
  out[2] = static_cast<int16_t>(NonNegative(c) * p / 10000);
  out[1] = static_cast<int16_t>(100 - out[0] - out[2]);
}

// For example, home 2 and away 1 give 333333 * 2 / 10000 = 66, and the caller gives away 34. A
// total of 0 gives 50.
int16_t MatchStats_HomeShare(int32_t home, int32_t away) {
  const int64_t total = int64_t{NonNegative(home)} + NonNegative(away);
  if (total == 0) return 50;
  return static_cast<int16_t>(1000000 / total * NonNegative(home) / 10000);
}

// The share is home * (1000 / total) / 10. For example, 2 and 1 give 1000 / 3 = 333, then 666,
// then 66. A total of 0 gives 50.
int16_t MatchStats_BarShare(int32_t home, int32_t away) {
  const int64_t total = int64_t{NonNegative(home)} + NonNegative(away);
  if (total == 0) return 50;
  return static_cast<int16_t>(NonNegative(home) * (1000 / total) / 10);
}

// Each channel is scaled to 0-100 and then to 5 or 6 bits. For example, white (255, 255, 255)
// gives 31, 63, 31, which is 0xFFFF.
uint16_t MatchStats_Colour565(int r, int g, int b) {
  const int r5 = r * 100 / 255 * 32 / 101, g6 = g * 100 / 255 * 64 / 101, b5 = b * 100 / 255 * 32 / 101;
  return static_cast<uint16_t>(r5 << 11 | g6 << 5 | b5);
}

int16_t MatchStats_FindFixture(int16_t club) {
  if (club < 0 || club >= NUM_CLUBS) return -1;
  const int16_t today = GNW_GetCurrentDay();
  // Today counts once the club's match of today has been played.
  const int16_t todays = GNW_FindClubFixtureOnDay(club, today);
  // Today's date counts only once the club's match of today has been played; otherwise the search
  // ends at yesterday.
  const int16_t last = todays >= 0 && Fixture_IsPlayed(todays) ? today : static_cast<int16_t>(today - 1);
  int16_t after = 0;  // the first fixture after that day
  while (after < NUM_FIXTURES && Fixture_GetDay(after) != FIXTURE_EMPTY_DAY && Fixture_GetDay(after) <= last) ++after;
  // Walking back from there gives the club's latest played fixture. Special competition fixtures
  // and fixtures with the same club on both sides are skipped. The result is -1 if none is found.
  for (int16_t n = static_cast<int16_t>(after - 1); n >= 0; --n) {
    if (Fixture_GetCompetition(n) == COMP_SPECIAL) continue;
    if (Fixture_GetHomeClub(n) != club && Fixture_GetAwayClub(n) != club) continue;
    if (Fixture_GetHomeClub(n) == Fixture_GetAwayClub(n)) continue;
    if (Fixture_IsPlayed(n)) return n;
  }
  return -1;
}

void MatchStats_Open() {
  // The fixture is chosen once when the screen opens; each refresh reads the same one.
  gRotwStats.view.fixture = MatchStats_FindFixture(MenuClub);
  SetScreenHeader(3);
}

void MatchStats_Refresh() {
  BlankStats();
  MatchStatsView& v = gRotwStats.view;
  const int16_t n = v.fixture;
  if (n < 0) return;  // no played fixture: blanks
  const int16_t home = Fixture_GetHomeClub(n), away = Fixture_GetAwayClub(n);
  const int16_t clubs[2] = {home, away};
  char homeName[48], awayName[48];
  std::snprintf(homeName, sizeof homeName, "%s", GNW_GetClubName(GNW_GetClubDbId(home)));
  std::snprintf(awayName, sizeof awayName, "%s", GNW_GetClubName(GNW_GetClubDbId(away)));
  std::snprintf(v.heading, sizeof v.heading, "%s %d - %d %s", homeName, Fixture_GetHomeGoals(n),
                Fixture_GetAwayGoals(n), awayName);

  // The thirds, shots, corners and man of the match come from the match result record; the score
  // and the attendance come from the fixture.
  const uint8_t* result = GetMatchResultRecord();
  const uint8_t* flanks = result + MATCH_FLANK_TOTALS;
  MatchStats_Thirds(LoadI32(flanks), LoadI32(flanks + 4), LoadI32(flanks + 8), v.third);
  for (int i = 0; i < 3; ++i) std::snprintf(v.thirds[i], sizeof v.thirds[i], "%d%%", v.third[i]);

  int32_t possession[2], shots[2], shotsOn[2], corners[2];
  int16_t manOfMatch = -1, manSide = -1;
  for (int side = 0; side < 2; ++side) {
    const uint8_t* team = result + TEAM_MATCH_RECORD_OFFSET[side];
    // Only the low 15 bits of the possession value are used.
    possession[side] = LoadU16(team + TEAM_POSSESSION_LOW) & 0x7FFF;
    shotsOn[side] = NonNegative(LoadI16(team + TEAM_SHOTS_ON));
    // Shots at the goal are the shots on target plus those off target.
    shots[side] = shotsOn[side] + NonNegative(LoadI16(team + TEAM_SHOTS_OFF));
    corners[side] = NonNegative(LoadI16(team + TEAM_CORNERS));
    const int16_t mom = LoadI16(team + TEAM_MAN_OF_MATCH);
    // The home side is looked at first, so its man of the match wins when both sides give one.
    if (mom >= 0 && manOfMatch < 0) manOfMatch = mom, manSide = static_cast<int16_t>(side);
    v.shots[side] = static_cast<int16_t>(shots[side]);
    v.shotsOn[side] = static_cast<int16_t>(shotsOn[side]);
    v.corners[side] = static_cast<int16_t>(corners[side]);
  }
  v.possession[0] = MatchStats_HomeShare(possession[0], possession[1]);
  // The away possession is the remainder, so the two texts sum to 100.
  v.possession[1] = static_cast<int16_t>(100 - v.possession[0]);
  for (int side = 0; side < 2; ++side)
    std::snprintf(v.possessionText[side], sizeof v.possessionText[side], "%d%%", v.possession[side]);

  v.barShare[0] = MatchStats_BarShare(possession[0], possession[1]);
  v.barShare[1] = MatchStats_BarShare(shots[0], shots[1]);
  v.barShare[2] = MatchStats_BarShare(shotsOn[0], shotsOn[1]);
  v.barShare[3] = MatchStats_BarShare(corners[0], corners[1]);
  for (int i = 0; i < 4; ++i) SetBars(i, v.barShare[i]);

  // Without kit designs for both clubs, the colours stay 0 from BlankStats.
  if (HasKit(home) && HasKit(away)) {
    const int16_t homeDb = GNW_GetClubDbId(home), awayDb = GNW_GetClubDbId(away);
    v.colour[0] = KitColourOf(GetTeamDesign(homeDb, awayDb, 0));
    v.colour[1] = KitColourOf(GetTeamDesign(homeDb, awayDb, 1));
  }

  // An index outside PlayerCount leaves the man of the match text empty.
  if (manOfMatch >= 0 && manOfMatch < PlayerCount) {
    char player[48];
    std::snprintf(player, sizeof player, "%s", GNW_GetPlayerName(manOfMatch));
    std::snprintf(v.manOfMatch, sizeof v.manOfMatch, "%s (%s)", player,
                  GNW_GetClubName(GNW_GetClubDbId(clubs[manSide])));
  }
  v.attendance = Fixture_GetAttendance(n);
}

int16_t MatchStats_OpenAnalysis(int16_t page) {
  gRotwStats.analysisPage = page;
  // The analysis screen starts at entry 0 of the page chosen.
  gRotwStats.analysisFirstEntry = 0;
  MenuOption = kOptionAnalysis;
  return MENU_RESULT_LEAVE;
}

int16_t MatchStats_Done() {
  MenuOption = kRotwOptionOffice;
  return MENU_RESULT_LEAVE;
}

int16_t MatchAnalysisPage() { return gRotwStats.analysisPage; }
int16_t MatchAnalysisFirstEntry() { return gRotwStats.analysisFirstEntry; }

// The label is centred, with the home value at x 190 and the away value at x 450.
#define STAT_ROW(label, y, var)                                                                     \
  {MI_TEXTNO, 320, y, ALIGN_CENTRED, 0, MenuArg(label), {}},                                         \
  {MI_NUMBER_S16, 190, y, ALIGN_CENTRED, 0, MenuVar(&gRotwStats.view.var[0]), {}},                           \
  {MI_NUMBER_S16, 450, y, ALIGN_CENTRED, 0, MenuVar(&gRotwStats.view.var[1]), {}}
// A bar is two filled rectangles: the home part in the home kit colour, then the away part in the
// away colour.
#define BAR(k)                                                                     \
  {MI_FILL_COLOUR_VAR, 0, 0, 0, 0, MenuVar(&gRotwStats.view.colour[0]), {}},              \
  {MI_FILLED_RECT_VAR, 0, 0, 0, 0, MenuVar(&gRotwStats.bars[k][0]), {}},                    \
  {MI_FILL_COLOUR_VAR, 0, 0, 0, 0, MenuVar(&gRotwStats.view.colour[1]), {}},              \
  {MI_FILLED_RECT_VAR, 0, 0, 0, 0, MenuVar(&gRotwStats.bars[k][1]), {}}

// Background 13; the heading is fitted clear of the badge and the date.
const MenuItem MatchStatsMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(StatsHandler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(13), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(kTitleFitWidth), {}},  // clear of the badge and the date
    {MI_STRING_VAR, 320, 36, ALIGN_CENTRED, 0, MenuVar(&gRotwStats.heading), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_STRING_VAR, 220, 120, ALIGN_CENTRED, 0, MenuVar(&gRotwStats.thirds[0]), {}},
    {MI_STRING_VAR, 320, 120, ALIGN_CENTRED, 0, MenuVar(&gRotwStats.thirds[1]), {}},
    {MI_STRING_VAR, 420, 120, ALIGN_CENTRED, 0, MenuVar(&gRotwStats.thirds[2]), {}},
    BAR(0), BAR(1), BAR(2), BAR(3),
    {MI_TEXTNO, 320, 178, ALIGN_CENTRED, 0, MenuArg(970), {}},  // "Possession"
    {MI_STRING_VAR, 190, 178, ALIGN_CENTRED, 0, MenuVar(&gRotwStats.possession[0]), {}},
    {MI_STRING_VAR, 450, 178, ALIGN_CENTRED, 0, MenuVar(&gRotwStats.possession[1]), {}},
    STAT_ROW(1432, 222, shots),    // "Shots at the goal"
    STAT_ROW(922, 266, shotsOn),   // "Shots on target"
    STAT_ROW(444, 310, corners),   // "Corners"
    {MI_TEXTNO, 320, 354, ALIGN_CENTRED, 0, MenuArg(917), {}},  // "Man of the Match"
    {MI_STRING_VAR, 320, 376, ALIGN_CENTRED, 0, MenuVar(&gRotwStats.manOfMatch), {}},
    {MI_TEXTNO, 320, 398, ALIGN_CENTRED, 0, MenuArg(1333), {}},  // "Match Attendance"
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_PLAIN), {}},
    {MI_NUMBER_S32, 320, 420, ALIGN_CENTRED, 0, MenuVar(&gRotwStats.view.attendance), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_BUTTON, 60, 440, 244, 30, MenuArg(1835), MenuArg(TimelineClicked)},   // "Timeline"
    {MI_TEXT_BUTTON, 304, 440, 244, 30, MenuArg(1684), MenuArg(AnalysisClicked)},  // "Match Analysis"
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_ICON, 570, 430, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(kDoneIcon), {}},
    {MI_CLICK_REGION, 570, 430, 40, 40, MenuArg(-1), MenuArg(StatsDone)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};
#undef STAT_ROW
#undef BAR

// The filter is set to -1 so that the next open takes the first row. The fixture is set to -1
// before BlankStats, which keeps it.
void RestOfWorld_Reset() {
  gRow = RowState{};
  gRow.view.filter = -1;
  gRow.view.filterName = -1;
  std::fill(gRow.view.clubs, gRow.view.clubs + ROW_MAX_CLUBS, int16_t{-1});
  BlankRows();
  gRotwStats = StatsState{};
  gRotwStats.view.fixture = -1;
  BlankStats();
}
// The menu reset group runs this to put both screens back to their starting state.
REGISTER_RESET(RESET_MENUS, RestOfWorld_Reset);
