// The competition fixtures screen and the Domestic Roll Of Honour (see
// competition_fixtures.h).
#include "menus/screens/stats/competition_fixtures.h"

#include <algorithm>
#include <cstdio>

#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "menus/system/text_layout_watch.h"
#include "season/seasonfacade.h"
#include "world/text_numbers.h"
#include "season/euroentrants.h"
#include "world/fixtures.h"
#include "world/funcs.h"

namespace {

// Each k-name mirrors a header constant or names a text number, so the code below reads in one set
// of names.
constexpr int kCompFixturesRows = COMP_FIXTURES_ROWS;
constexpr int kDays = COMP_FIXTURES_DAYS;
constexpr int kDayMax = COMP_FIXTURES_DAY_MAX;
constexpr int16_t kLastDay = COMP_FIXTURES_LAST_DAY;
constexpr int16_t kFirstDay = 1;
// The screen lists either a cup's fixtures (kModeCup, over the code range low to high) or a
// division's league fixtures (kModeLeague).
constexpr int16_t kModeCup = 0, kModeLeague = 1;
// League mode takes every fixture whose competition code is 0 to 3, so play-off fixtures of a
// division show with its league fixtures.
constexpr int16_t kLeagueCodeLast = 3;        // 0 league, 1-3 the play-offs
constexpr int16_t kDomesticCupCodeEnd = 69;   // codes below are the domestic cups
constexpr int16_t kCompFixturesChampionsLeagueGroups = 101;
constexpr int16_t kCompFixturesTextDash = 125, kCompFixturesTextVs = 152, kTextLeg2 = 135,
                  kCompFixturesTextGroupA = 1550;
constexpr int16_t kTextPlayoff = 111;         // + code 1-3: "Playoff Leg 1", "Playoff Leg 2", "Playoff Final"
constexpr int16_t kTextPlaceBase = 335;       // + place + 1: "1st" ...
constexpr int16_t kCompFixturesTextCountryShort = 500;  // + country: "ENG" ...
constexpr int16_t kTextWeekday = 2;           // "Saturday" ...
constexpr int16_t kTextLeagueTables = 136;
// Text colour given to a row in which the human manager's club plays.
constexpr int16_t kCompFixturesColourHuman = 8;
constexpr int kCompFixturesEuropeanCups = 3;  // cups 4, 5 and 6

struct CompState {
  int16_t mode = kModeLeague;
  int16_t division = 0;
  int16_t low = 0, high = kLeagueCodeLast;  // the cup mode's code range
  int16_t cup = 0;                           // the cup mode's cup 0-6
  // Set by open and by a change of division or cup; the next refresh rebuilds list and dayFlags
  // and clears it.
  bool rebuild = true;
  int16_t list[NUM_FIXTURES];
  int16_t length = 0;
  int16_t dayFlags[kDays] = {};
  int16_t day = 0;
  int16_t dayList[kDayMax];
  int16_t count = 0;
  // Index in dayList of the fixture drawn on the first row; refresh keeps it no further than the
  // last full page.
  int16_t first = 0;
  bool noFixtures = true;
  CompFixtureRow rows[kCompFixturesRows];
  const char* aggregatePtr[kCompFixturesRows] = {};
  const char* homeExtraPtr[kCompFixturesRows] = {};
  const char* awayExtraPtr[kCompFixturesRows] = {};
  char competition[160] = {};
  char date[48] = {};
  const char* competitionPtr = competition;
  const char* datePtr = date;
  const char* noFixturesPtr = "";
  // The country's divisions, the league tables row and the end marker.
  PopupRow divisionList[NUM_DIVISIONS + 2];
  // Up to NUM_CUP_COMPETITIONS cups plus the end marker.
  PopupRow cupList[NUM_CUP_COMPETITIONS + 1];
  // The cup behind each cup pop-up row. The European cups keep their own numbers while the
  // domestic cups before them may be fewer, so a row index alone does not give the cup.
  int16_t cupOfRow[NUM_CUP_COMPETITIONS] = {};
};

// State of the Domestic Roll Of Honour: a label and a text per row, with pointer arrays for the
// menu's string items, and the division pop-up rebuilt on each refresh.
struct RollState {
  int16_t division = 0;
  char label[ROLL_OF_HONOUR_ROWS][100] = {};
  char text[ROLL_OF_HONOUR_ROWS][100] = {};
  const char* labelPtr[ROLL_OF_HONOUR_ROWS] = {};
  const char* textPtr[ROLL_OF_HONOUR_ROWS] = {};
  char divisionLine[100] = {};
  const char* divisionLinePtr = divisionLine;
  PopupRow divisionList[NUM_DIVISIONS + 1];
};

CompState gComp;
RollState gRoll;
// Returned by CompFixtures_Row for a row outside the table, so callers always get a blank row to
// read.
CompFixtureRow gBlankRow;

// A row with no fixture: -1 for the fixture, the clubs and every text number, BLANK_S16 for the
// goals and the aggregate, colour 0.
CompFixtureRow CompFixturesBlankRow() {
  CompFixtureRow r{};
  r.fixture = -1;
  r.home = r.away = -1;
  r.homeName = r.awayName = -1;
  r.homeGoals = r.awayGoals = BLANK_S16;
  r.separator = -1;
  r.aggregateHome = r.aggregateAway = BLANK_S16;
  r.group = -1;
  r.colour = 0;
  return r;
}

// -1 for anything that is not a world club, so the row shows no name for it.
int16_t CompFixturesClubText(int16_t club) {
  return IsWorldClub(club) ? GNW_GetClubTextNo(GNW_GetClubDbId(club)) : int16_t{-1};
}
const char* CompFixturesClubName(int16_t club) { return GetTextNoAddr(CompFixturesClubText(club)); }

// Both goals must be set; one set goal is not a score.
bool CompFixturesHasScore(int16_t fixture) {
  return GNW_GetFixtureHomeGoals(fixture) != GOALS_NOT_PLAYED && GNW_GetFixtureAwayGoals(fixture) != GOALS_NOT_PLAYED;
}
// CompFixturesPlayed: a day before today, with its score.
bool CompFixturesPlayed(int16_t fixture) {
  // A fixture of today or later shows "vs" even when it already holds a score.
  return GNW_GetFixtureDay(fixture) < GNW_GetCurrentDay() && CompFixturesHasScore(fixture);
}

// Searches every slot of every Champions League group; the first group holding the club wins, and
// -1 means it is in none.
int16_t CompFixturesGroupOf(int16_t club) {
  for (int16_t group = 0; group < NUM_EURO_GROUPS; ++group)
    for (int16_t slot = 0; slot < EURO_GROUP_CLUBS; ++slot)
      if (GNW_GetChampionsLeagueGroupClub(slot, group) == club) return group;
  return -1;
}

int16_t CompFixturesUserClub() { return GNW_GetHumanClub(MenuManager); }

// ---- the rebuild and the rows ----

void CompFixturesRebuild() {
  gComp.rebuild = false;
  gComp.day = GNW_GetCurrentDay();
  gComp.length = 0;
  std::fill(gComp.dayFlags, gComp.dayFlags + kDays, int16_t{0});
  for (int16_t n = 0; n < NUM_FIXTURES; ++n) {
    const int16_t day = GNW_GetFixtureDay(n);
    if (day == FIXTURE_EMPTY_DAY) break;  // the used slots come first
    const int16_t code = GNW_GetFixtureCompetition(n);
    bool joins = false;
    if (gComp.mode == kModeLeague) {
      const int16_t home = GNW_GetFixtureHomeClub(n);
      // A league fixture belongs to the division of its home club; the away club's division is not
      // checked.
      joins = code >= 0 && code <= kLeagueCodeLast && IsWorldClub(home) && GNW_GetClubDivision(home) == gComp.division;
    } else {
      joins = code >= gComp.low && code <= gComp.high;
    }
    if (!joins) continue;
    gComp.list[gComp.length++] = n;
    // A fixture on a day outside 0 to kDays-1 stays in list but flags no day, so it is never
    // reached by day.
    if (day >= 0 && day < kDays) gComp.dayFlags[day] = 1;
  }
}

// The day shown moves to the first day with fixtures from it on, else to the
// last one before it; false when the competition has no fixture day.
bool SettleDay() {
  const int16_t from = std::clamp<int16_t>(gComp.day, 0, kLastDay);
  for (int16_t d = from; d <= kLastDay; ++d)
    if (gComp.dayFlags[d]) {
      gComp.day = d;
      return true;
    }
  for (int16_t d = from; d >= kFirstDay; --d)
    if (gComp.dayFlags[d]) {
      gComp.day = d;
      return true;
    }
  return false;
}

// The first leg of a second leg: the clubs reversed, in the competition's
// codes; -1 when there is none.
int16_t CompFixturesFirstLegOf(int16_t fixture) {
  const int16_t home = GNW_GetFixtureHomeClub(fixture), away = GNW_GetFixtureAwayClub(fixture);
  const int16_t low = gComp.mode == kModeLeague ? int16_t{0} : gComp.low;
  const int16_t high = gComp.mode == kModeLeague ? kLeagueCodeLast : gComp.high;
  for (int16_t n = 0; n < NUM_FIXTURES && n < fixture; ++n) {
    if (GNW_GetFixtureDay(n) == FIXTURE_EMPTY_DAY) break;
    const int16_t code = GNW_GetFixtureCompetition(n);
    if (code < low || code > high) continue;
    if (GNW_GetFixtureHomeClub(n) == away && GNW_GetFixtureAwayClub(n) == home) return n;
  }
  return -1;
}

// Writes the bracketed note beside a club. League mode shows "(1st)" style places only before the
// match, for places 0 to 23. Domestic cups, codes below 69, show the club's division short name.
// Every other code shows its country's short name. The note is left empty for a non-world club or
// a negative text number.
void ExtraText(char* out, size_t size, int16_t club, int16_t code, bool played) {
  out[0] = 0;
  if (!IsWorldClub(club)) return;
  int16_t text = -1;
  if (gComp.mode == kModeLeague) {
    if (played) return;
    const int16_t place = GNW_GetClubLeaguePosition(club);
    if (place < 0 || place >= 24) return;
    text = static_cast<int16_t>(kTextPlaceBase + place + 1);
  } else if (code < kDomesticCupCodeEnd) {
    text = GNW_GetDivisionShortTextNo(GNW_GetClubDivision(club));
  } else {
    text = static_cast<int16_t>(kCompFixturesTextCountryShort + GNW_GetClubCountry(club));
  }
  if (text < 0) return;
  std::snprintf(out, size, "(%s)", GetTextNoAddr(text));
}

// Starts from a blank row, so a negative fixture leaves the row blank. Goals and the dash appear
// only once CompFixturesPlayed holds; otherwise the separator is "vs".
void CompFixturesFillRow(CompFixtureRow& r, int16_t fixture) {
  r = CompFixturesBlankRow();
  if (fixture < 0) return;
  r.fixture = fixture;
  r.home = GNW_GetFixtureHomeClub(fixture);
  r.away = GNW_GetFixtureAwayClub(fixture);
  r.homeName = CompFixturesClubText(r.home);
  r.awayName = CompFixturesClubText(r.away);
  const int16_t user = CompFixturesUserClub();
  if (user >= 0 && (r.home == user || r.away == user)) r.colour = kCompFixturesColourHuman;
  const bool played = CompFixturesPlayed(fixture);
  if (played) {
    r.homeGoals = GNW_GetFixtureHomeGoals(fixture);
    r.separator = kCompFixturesTextDash;
    r.awayGoals = GNW_GetFixtureAwayGoals(fixture);
  } else {
    r.separator = kCompFixturesTextVs;
  }
  const int16_t code = GNW_GetFixtureCompetition(fixture);
  ExtraText(r.homeExtra, sizeof r.homeExtra, r.home, code, played);
  ExtraText(r.awayExtra, sizeof r.awayExtra, r.away, code, played);
  int16_t round = -1, mark = -1;
  GNW_GetCompTextNo(code, &round, &mark);
  // Only Champions League group fixtures whose round text is the first group's get a group label,
  // taken from the home club's group.
  if (code == kCompFixturesChampionsLeagueGroups && round == kCompFixturesTextGroupA) {
    const int16_t group = CompFixturesGroupOf(r.home);
    if (group >= 0) r.group = GNW_GetGroupTextNo(group);
  }
  // Example: first leg A 2-1 B, second leg B (home) 1-0 A. Then aggregateHome = 1 + 1 (B's away
  // goals in leg one) = 2 and aggregateAway = 0 + 2 = 2, giving "(2 - 2)". Before the second leg
  // is played it counts as 0-0, so the line shows the first leg alone.
  if (mark == kTextLeg2) {
    const int16_t firstLeg = CompFixturesFirstLegOf(fixture);
    if (firstLeg >= 0 && CompFixturesHasScore(firstLeg)) {
      // This leg counts once it is played.
      const int16_t homeNow = played ? r.homeGoals : int16_t{0}, awayNow = played ? r.awayGoals : int16_t{0};
      r.aggregateHome = static_cast<int16_t>(homeNow + GNW_GetFixtureAwayGoals(firstLeg));
      r.aggregateAway = static_cast<int16_t>(awayNow + GNW_GetFixtureHomeGoals(firstLeg));
      std::snprintf(r.aggregate, sizeof r.aggregate, "(%d - %d)", r.aggregateHome, r.aggregateAway);
    }
  }
}

// The competition's name for the heading.
void CompetitionLine(int16_t code) {
  char* out = gComp.competition;
  const size_t size = sizeof gComp.competition;
  if (gComp.mode == kModeLeague) {
    const char* name = GetTextNoAddr(GNW_GetDivisionNameTextNo(gComp.division));
    if (code >= 1 && code <= kLeagueCodeLast)
      std::snprintf(out, size, "%s %s", name, GetTextNoAddr(kTextPlayoff + code));
    else
      std::snprintf(out, size, "%s", name);
    return;
  }
  if (code < 0) {  // no fixture day: the competition's name alone
    std::snprintf(out, size, "%s", GetTextNoAddr(GNW_GetCountryCompNameTextNo(gComp.cup)));
    return;
  }
  int16_t round = -1, mark = -1;
  const int16_t name = GNW_GetCompTextNo(code, &round, &mark);
  // For Champions League group fixtures the heading is the group of the day's first home club,
  // instead of the competition, round and leg.
  if (gComp.count > 0 && code == kCompFixturesChampionsLeagueGroups && round == kCompFixturesTextGroupA) {
    const int16_t group = CompFixturesGroupOf(GNW_GetFixtureHomeClub(gComp.dayList[0]));
    if (group >= 0) {
      std::snprintf(out, size, "%s", GetTextNoAddr(GNW_GetGroupTextNo(group)));
      return;
    }
  }
  std::snprintf(out, size, "%s %s %s", GetTextNoAddr(name), GetTextNoAddr(round), GetTextNoAddr(mark));
}

// Both pop-ups are rebuilt from the game country's current counts on every open. Their callbacks
// are left null here and set by WireLists.
void CompFixturesBuildLists() {
  // The division list: the country's divisions, then the league tables.
  const int16_t divisions = std::clamp<int16_t>(GNW_GetNumDivisions(), 0, NUM_DIVISIONS);
  int i = 0;
  for (int16_t d = 0; d < divisions; ++d)
    gComp.divisionList[i++] = {POPUP_ROW_TEXTNO, POPUP_ENABLED, -1, -1, -1, -1,
                               MenuArg(static_cast<int32_t>(GNW_GetDivisionNameTextNo(d))), nullptr, nullptr};
  gComp.divisionList[i++] = {POPUP_ROW_TEXTNO, POPUP_ENABLED, -1, -1, -1, -1, MenuArg(kTextLeagueTables), nullptr,
                             nullptr};
  gComp.divisionList[i] = {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};
  // The cup list: the country's domestic cups, then the three European ones.
  const int16_t domestic =
      std::clamp<int16_t>(GNW_GetNumDomesticCups(), 0, NUM_CUP_COMPETITIONS - kCompFixturesEuropeanCups);
  i = 0;
  auto addCup = [&i](int16_t cup) {
    gComp.cupOfRow[i] = cup;
    gComp.cupList[i++] = {POPUP_ROW_TEXTNO, POPUP_ENABLED, -1, -1, -1, -1,
                          MenuArg(static_cast<int32_t>(GNW_GetCountryCompNameTextNo(cup))), nullptr, nullptr};
  };
  for (int16_t cup = 0; cup < domestic; ++cup) addCup(cup);
  // The European cups are always the last three cup numbers. With two domestic cups, rows 2 to 4
  // map to cups NUM_CUP_COMPETITIONS-3 and on.
  for (int16_t cup = NUM_CUP_COMPETITIONS - kCompFixturesEuropeanCups; cup < NUM_CUP_COMPETITIONS; ++cup) addCup(cup);
  gComp.cupList[i] = {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};
}

// ---- callbacks ----

int16_t CompFixturesDivisionPicked(const PopupCall* call);
int16_t CompFixturesCupPicked(const PopupCall* call);

// Must run after CompFixturesBuildLists, which leaves every callback null. It walks each list up
// to its end marker.
void WireLists() {
  for (PopupRow* row = gComp.divisionList; row->kind != POPUP_END; ++row) row->callback = CompFixturesDivisionPicked;
  for (PopupRow* row = gComp.cupList; row->kind != POPUP_END; ++row) row->callback = CompFixturesCupPicked;
}

int16_t CompFixturesDivisionPicked(const PopupCall* call) {
  if (!call) return POPUP_RESULT_CLOSE;
  // The league tables row is found by its text number, since its index follows the number of
  // divisions. Every other row's index is its division.
  if (call->rowRecord && call->rowRecord->text.number == kTextLeagueTables) return CompFixtures_Tables();
  CompFixtures_ChooseDivision(call->row);
  return MENU_RESULT_REDRAW;
}

int16_t CompFixturesCupPicked(const PopupCall* call) {
  if (!call || call->row < 0 || call->row >= NUM_CUP_COMPETITIONS) return POPUP_RESULT_CLOSE;
  // The row goes through cupOfRow to get the cup number; rows outside the table just close the
  // pop-up.
  CompFixtures_ChooseCup(gComp.cupOfRow[call->row]);
  return MENU_RESULT_REDRAW;
}

// The hotspot's repetition is its row within the fixtures subtable; a null hotspot gives -1, which
// ClickClub ignores.
int16_t CompFixturesHomeClicked(MenuHotspot* spot) { return CompFixtures_ClickClub(spot ? spot->repetition : -1, 0); }
int16_t CompFixturesAwayClicked(MenuHotspot* spot) { return CompFixtures_ClickClub(spot ? spot->repetition : -1, 1); }

// Items over rows step by the size of a CompFixtureRow; string items step by the size of a pointer
// over the ...Ptr arrays.
constexpr int16_t kCompFixturesStride = sizeof(CompFixtureRow);
constexpr int16_t kPtr = sizeof(const char*);

// One table row: its colour first, then group label, home note, home name with its click region,
// score or "vs", away name with its click region, away note and aggregate. The colour is reset to
// 0 at the end so the next row starts plain.
const MenuItem kCompFixturesRowTemplate[] = {
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, kCompFixturesStride, MenuVar(&gComp.rows[0].colour), {}},
    {MI_TEXTNO_VAR, 4, 3, ALIGN_LEFT | ALIGN_TOP, kCompFixturesStride, MenuVar(&gComp.rows[0].group), {}},
    {MI_STRING_VAR, 54, 3, ALIGN_LEFT | ALIGN_TOP, kPtr, MenuVar(gComp.homeExtraPtr), {}},
    {MI_TEXTNO_VAR, 240, 3, ALIGN_RIGHT | ALIGN_TOP, kCompFixturesStride, MenuVar(&gComp.rows[0].homeName), {}},
    {MI_CLICK_REGION, 100, 0, 142, 20, MenuArg(-1), MenuArg(CompFixturesHomeClicked)},
    {MI_NUMBER_S16, 268, 3, ALIGN_RIGHT | ALIGN_TOP, kCompFixturesStride, MenuVar(&gComp.rows[0].homeGoals), {}},
    {MI_TEXTNO_VAR, 278, 3, ALIGN_HCENTRE | ALIGN_TOP, kCompFixturesStride, MenuVar(&gComp.rows[0].separator), {}},
    {MI_NUMBER_S16, 288, 3, ALIGN_LEFT | ALIGN_TOP, kCompFixturesStride, MenuVar(&gComp.rows[0].awayGoals), {}},
    {MI_TEXTNO_VAR, 318, 3, ALIGN_LEFT | ALIGN_TOP, kCompFixturesStride, MenuVar(&gComp.rows[0].awayName), {}},
    {MI_CLICK_REGION, 316, 0, 142, 20, MenuArg(-1), MenuArg(CompFixturesAwayClicked)},
    {MI_STRING_VAR, 462, 3, ALIGN_LEFT | ALIGN_TOP, kPtr, MenuVar(gComp.awayExtraPtr), {}},
    {MI_STRING_VAR, 572, 3, ALIGN_RIGHT | ALIGN_TOP, kPtr, MenuVar(gComp.aggregatePtr), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// Returning 0 does nothing itself; the division list anchored after the Tables button supplies the
// choice.
int16_t TablesClicked(MenuHotspot*) { return 0; }  // its list opens instead

// ---- the Roll Of Honour ----

void RollPut(int row, const char* label, const char* text) {
  if (row < 0 || row >= ROLL_OF_HONOUR_ROWS) return;
  std::snprintf(gRoll.label[row], sizeof gRoll.label[row], "%s", label ? label : "");
  std::snprintf(gRoll.text[row], sizeof gRoll.text[row], "%s", text ? text : "");
}

// A European qualifier: "%s (%s %s)" of its name, label and competition, or
// its name alone.
void QualifierText(char* out, size_t size, int16_t club, bool championsLeague) {
  const int16_t label = GNW_GetHonourLabelTextNo(club);
  if (label < 0) {
    std::snprintf(out, size, "%s", CompFixturesClubName(club));
    return;
  }
  int16_t competition = -1;
  if (championsLeague)
    competition = label == 1470 ? GNW_GetDivisionShortTextNo(0) : GNW_GetCountryCompNameTextNo(6);
  else
    competition = GNW_GetCountryCompNameTextNo(club == EuroHonourWords[EURO_HONOUR_HOLDER_C] ? 4 : 0);
  std::snprintf(out, size, "%s (%s %s)", CompFixturesClubName(club), GetTextNoAddr(label), GetTextNoAddr(competition));
}

// A row's index is the division passed on, checked by RollOfHonour_SelectDivision.
int16_t RollDivisionPicked(const PopupCall* call) {
  if (!call) return POPUP_RESULT_CLOSE;
  return RollOfHonour_SelectDivision(call->row);
}

}  // namespace

// ---- Fixtures/Results ----

void CompFixtures_Open() {
  SetScreenHeader(2);
  CompFixturesBuildLists();
  WireLists();
  gComp.mode = kModeLeague;
  const int16_t user = CompFixturesUserClub();
  const int16_t division = user >= 0 ? GNW_GetClubDivision(user) : int16_t{0};
  gComp.division = division >= 0 && division < NUM_DIVISIONS ? division : int16_t{0};
  gComp.first = 0;
  gComp.rebuild = true;
}

// Rebuilds only when asked, then settles the day and collects that day's fixtures in slot order.
// More than kDayMax of them on one day is a fatal error.
void CompFixtures_Refresh() {
  if (gComp.rebuild) CompFixturesRebuild();
  gComp.count = 0;
  gComp.noFixtures = !SettleDay();
  if (!gComp.noFixtures) {
    for (int i = 0; i < gComp.length; ++i) {
      const int16_t n = gComp.list[i];
      if (GNW_GetFixtureDay(n) != gComp.day) continue;
      if (gComp.count >= kDayMax) FatalError("CompFixtures_Refresh(): more than %d fixtures on day %d\n", kDayMax, gComp.day);
      gComp.dayList[gComp.count++] = n;
    }
  }
  // Keeps the last page full. With 20 fixtures and 14 rows, first can be at most 6; with fewer
  // fixtures than rows it is 0.
  if (gComp.first > std::max(0, gComp.count - kCompFixturesRows)) gComp.first = static_cast<int16_t>(std::max(0, gComp.count - kCompFixturesRows));
  for (int i = 0; i < kCompFixturesRows; ++i) {
    const int index = gComp.first + i;
    CompFixturesFillRow(gComp.rows[i], index < gComp.count ? gComp.dayList[index] : int16_t{-1});
    // The pointers are aimed at each row's buffers again on every refresh, because rows are
    // overwritten by value.
    gComp.aggregatePtr[i] = gComp.rows[i].aggregate;
    gComp.homeExtraPtr[i] = gComp.rows[i].homeExtra;
    gComp.awayExtraPtr[i] = gComp.rows[i].awayExtra;
  }
  gComp.date[0] = 0;
  if (gComp.count > 0) {
    int16_t dayOfMonth = 0, month = 0, weekday = 0;
    // The date line comes from the day's first fixture: weekday text, then day and month as two
    // digits each.
    GNW_GetDateOfDay(GNW_GetFixtureDay(gComp.dayList[0]), &dayOfMonth, &month, &weekday);
    std::snprintf(gComp.date, sizeof gComp.date, "%s %02d/%02d", GetTextNoAddr(kTextWeekday + weekday), dayOfMonth,
                  month);
  }
  CompetitionLine(gComp.count > 0 ? GNW_GetFixtureCompetition(gComp.dayList[0]) : int16_t{-1});
  gComp.noFixturesPtr = gComp.noFixtures ? GetTextNoAddr(159) : "";  // "No Fixtures"
}

// The open runs only on the init event; every other call just refreshes.
int16_t CompFixtures_Handler(const MenuItem*) {
  if (GetMenuEvent() == MENU_EVENT_INIT) CompFixtures_Open();
  CompFixtures_Refresh();
  return 0;
}

// An out-of-range division changes nothing but still asks for a redraw.
int16_t CompFixtures_ChooseDivision(int16_t division) {
  if (division < 0 || division >= NUM_DIVISIONS || division >= GNW_GetNumDivisions()) return MENU_RESULT_REDRAW;
  gComp.mode = kModeLeague;
  gComp.division = division;
  gComp.first = 0;
  gComp.rebuild = true;
  return MENU_RESULT_REDRAW;
}

int16_t CompFixtures_ChooseCup(int16_t cup) {
  if (cup < 0 || cup >= NUM_CUP_COMPETITIONS) return MENU_RESULT_REDRAW;
  gComp.mode = kModeCup;
  gComp.cup = cup;
  // Each cup owns COMP_CUP_CODES consecutive codes from COMP_CUP_FIRST. Cup 2, for example, takes
  // COMP_CUP_FIRST + 2 * COMP_CUP_CODES through the COMP_CUP_CODES - 1 codes after it.
  gComp.low = static_cast<int16_t>(COMP_CUP_FIRST + COMP_CUP_CODES * cup);
  gComp.high = static_cast<int16_t>(gComp.low + COMP_CUP_CODES - 1);
  gComp.first = 0;
  gComp.rebuild = true;
  return MENU_RESULT_REDRAW;
}

// Moves to the next flagged day after the shown one; the d >= 0 test covers a shown day below -1.
// With no later day it returns 0 and nothing is redrawn.
int16_t CompFixtures_DayForward(MenuHotspot*) {
  for (int16_t d = static_cast<int16_t>(gComp.day + 1); d <= kLastDay; ++d)
    if (d >= 0 && gComp.dayFlags[d]) {
      gComp.day = d;
      gComp.first = 0;
      return MENU_RESULT_REDRAW;
    }
  return 0;
}

int16_t CompFixtures_DayBack(MenuHotspot*) {
  // The start is capped at kLastDay so a shown day past the flags still steps back, and the search
  // stops at kFirstDay.
  for (int16_t d = static_cast<int16_t>(std::min<int>(gComp.day - 1, kLastDay)); d >= kFirstDay; --d)
    if (gComp.dayFlags[d]) {
      gComp.day = d;
      gComp.first = 0;
      return MENU_RESULT_REDRAW;
    }
  return 0;
}

// Never scrolls past the last full page, and never below 0 when there are fewer fixtures than
// rows.
int16_t CompFixtures_ScrollDown(MenuHotspot*) {
  int first = gComp.first + 1;
  if (first + kCompFixturesRows > gComp.count) first = gComp.count - kCompFixturesRows;
  gComp.first = static_cast<int16_t>(std::max(0, first));
  return MENU_RESULT_REDRAW;
}

int16_t CompFixtures_ScrollUp(MenuHotspot*) {
  gComp.first = static_cast<int16_t>(std::max(0, gComp.first - 1));
  return MENU_RESULT_REDRAW;
}

// A click on a blank row or a non-world club does nothing. Otherwise the club becomes MenuClub and
// the screen is left with the return option set.
int16_t CompFixtures_ClickClub(int row, int side) {
  if (row < 0 || row >= kCompFixturesRows) return 0;
  const CompFixtureRow& r = gComp.rows[row];
  if (r.fixture < 0) return 0;
  const int16_t club = side == 0 ? r.home : r.away;
  if (!IsWorldClub(club)) return 0;
  MenuClub = club;
  ReturnMenuOption = 11;
  MenuOption = 2;
  return MENU_RESULT_LEAVE;
}

int16_t CompFixtures_Done(MenuHotspot*) {
  MenuOption = 3;
  return MENU_RESULT_LEAVE;
}

int16_t CompFixtures_LeagueFixtures(MenuHotspot*) {
  MenuOption = 48;
  return MENU_RESULT_LEAVE;
}

int16_t CompFixtures_Tables() {
  MenuOption = 9;
  return MENU_RESULT_LEAVE;
}

// Any index outside the table gets a freshly blanked row.
const CompFixtureRow& CompFixtures_Row(int row) {
  if (row < 0 || row >= kCompFixturesRows) {
    gBlankRow = CompFixturesBlankRow();
    return gBlankRow;
  }
  return gComp.rows[row];
}
int16_t CompFixtures_Mode() { return gComp.mode; }
int16_t CompFixtures_Day() { return gComp.day; }
int16_t CompFixtures_DayCount() { return gComp.count; }
int16_t CompFixtures_FirstRow() { return gComp.first; }
int16_t CompFixtures_ListLength() { return gComp.length; }
bool CompFixtures_NoFixtures() { return gComp.noFixtures; }
const char* CompFixtures_CompetitionLine() { return gComp.competition; }
const char* CompFixtures_DateLine() { return gComp.date; }

// The division and cup pop-ups are anchored right after the Tables and Cup Fixtures buttons; the
// scroll arrows, day arrows and done region are plain click regions.
const MenuItem CompFixturesMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(CompFixtures_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_ICON, 24, 430, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(1205), {}},
    {MI_ICON, 320, 390, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(1292), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(kTitleFitWidth), {}},  // clear of the badge and the date
    {MI_STRING_VAR, 320, 36, ALIGN_CENTRED, 0, MenuVar(&gComp.competitionPtr), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_STRING_VAR, 320, 64, ALIGN_CENTRED, 0, MenuVar(&gComp.datePtr), {}},
    {MI_OWNER_DRAW, 32, 90, 576, 300, MenuArg(DarkBox), {}},
    {MI_FILL_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_OWNER_DRAW, 31, 89, 578, 302, MenuArg(DrawBlackFrame), {}},
    {MI_STRING_VAR, 320, 240, ALIGN_CENTRED, 0, MenuVar(&gComp.noFixturesPtr), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE, 32, 90, kCompFixturesRows, 20, MenuArg(static_cast<const void*>(kCompFixturesRowTemplate)), {}},
    {MI_CLICK_REGION, 30, 436, 24, 18, MenuArg(-1), MenuArg(CompFixtures_ScrollUp)},
    {MI_CLICK_REGION, 30, 456, 24, 18, MenuArg(-1), MenuArg(CompFixtures_ScrollDown)},
    {MI_CLICK_REGION, 296, 390, 24, 30, MenuArg(-1), MenuArg(CompFixtures_DayBack)},
    {MI_CLICK_REGION, 320, 390, 24, 30, MenuArg(-1), MenuArg(CompFixtures_DayForward)},
    {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(CompFixtures_Done)},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_BUTTON, 74, 440, 160, 30, MenuArg(161), MenuArg(CompFixtures_LeagueFixtures)},  // "League Fixtures"
    {MI_TEXT_BUTTON, 236, 440, 160, 30, MenuArg(539), MenuArg(TablesClicked)},               // "Tables"
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gComp.divisionList), {}},
    {MI_TEXT_BUTTON, 398, 440, 160, 30, MenuArg(1496), MenuArg(OpensList)},                  // "Cup Fixtures"
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gComp.cupList), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// ---- the Domestic Roll Of Honour ----

void RollOfHonour_Open() {
  SetScreenHeader(2);
  gRoll.division = 0;
}

// Every row is blanked first, so rows that the chosen division does not fill stay empty. The
// division pop-up is rebuilt each time so its tick follows the shown division.
void RollOfHonour_Refresh() {
  for (int r = 0; r < ROLL_OF_HONOUR_ROWS; ++r) {
    RollPut(r, "", "");
    gRoll.labelPtr[r] = gRoll.label[r];
    gRoll.textPtr[r] = gRoll.text[r];
  }
  const int16_t d = gRoll.division;
  // The list: the country's divisions, the shown one ticked.
  const int16_t divisions = std::clamp<int16_t>(GNW_GetNumDivisions(), 0, NUM_DIVISIONS);
  for (int16_t i = 0; i < divisions; ++i)
    gRoll.divisionList[i] = {POPUP_ROW_TEXTNO, static_cast<uint16_t>(POPUP_ENABLED | (i == d ? POPUP_TICKED : 0)),
                             -1, -1, -1, -1, MenuArg(static_cast<int32_t>(GNW_GetDivisionNameTextNo(i))),
                             RollDivisionPicked, nullptr};
  gRoll.divisionList[divisions] = {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};
  std::snprintf(gRoll.divisionLine, sizeof gRoll.divisionLine, "%s", GetTextNoAddr(GNW_GetDivisionNameTextNo(d)));

  int16_t runnerUp = -1;
  const int16_t champion = GNW_GetRollOfHonourEntry(1, static_cast<int16_t>(ROLL_KIND_DIVISIONS + d), &runnerUp);
  RollPut(0, GetTextNoAddr(1470), champion >= 0 ? CompFixturesClubName(champion) : "");   // "Champions"
  RollPut(1, GetTextNoAddr(1467), runnerUp >= 0 ? CompFixturesClubName(runnerUp) : "");    // "Runners Up"
  char line[100];
  // Lower divisions show only the play-off qualifiers, header at row 3 and clubs from row 4. A
  // division without play-offs shows just its champions and runners-up.
  if (d > 0) {
    if (!GNW_DivisionHasPlayOffs(d)) return;
    RollPut(3, GetTextNoAddr(1819), "");  // "Play-Off Qualifiers"
    // Limited so that rows 4 onward stay within the table; a place whose club is negative leaves
    // its row blank.
    const int16_t clubs = std::clamp<int16_t>(GNW_GetHonourListLength(), 0, ROLL_OF_HONOUR_ROWS - 4);
    for (int16_t place = 0; place < clubs; ++place) {
      int16_t mark = -1;
      const int16_t club = GNW_GetPromotedMark(d, &mark, place);
      if (club < 0) continue;
      if (mark >= 0)
        std::snprintf(line, sizeof line, "%s (%s)", CompFixturesClubName(club), GetTextNoAddr(mark));
      else
        std::snprintf(line, sizeof line, "%s", CompFixturesClubName(club));
      RollPut(4 + place, "", line);
    }
    return;
  }
  // The top division: the first cup's winner and the European qualifiers.
  int16_t cupRunnerUp = -1;
  // Row 2 of the top division: the first domestic cup's winner, labelled with that cup's name.
  const int16_t cupWinner = GNW_GetRollOfHonourEntry(1, ROLL_KIND_CUPS, &cupRunnerUp);
  std::snprintf(line, sizeof line, "%s %s", GetTextNoAddr(1466), GetTextNoAddr(GNW_GetCountryCompNameTextNo(0)));
  RollPut(2, line, cupWinner >= 0 ? CompFixturesClubName(cupWinner) : "");
  int16_t championsLeague = 0, uefaCup = 0;
  GetEuroQualifiers(&championsLeague, &uefaCup);
  // The UEFA count is limited to what EURO_QUALIFIERS_MAX leaves after the Champions League ones.
  // EuroQualifierList holds the Champions League qualifiers first and the UEFA Cup ones after
  // them.
  championsLeague = std::clamp<int16_t>(championsLeague, 0, EURO_QUALIFIERS_MAX);
  uefaCup = std::clamp<int16_t>(uefaCup, 0, static_cast<int16_t>(EURO_QUALIFIERS_MAX - championsLeague));
  int row = 4;
  RollPut(row, GetTextNoAddr(1821), "");  // "Champions League Qualifiers"
  for (int i = 0; i < championsLeague; ++i) {
    QualifierText(line, sizeof line, EuroQualifierList[i], true);
    RollPut(row + 1 + i, "", line);
  }
  // The UEFA header sits at least four rows below the Champions League header. With 2 Champions
  // League qualifiers it is at row 8, with 5 at row 10; rows past the table are dropped by
  // RollPut.
  row += std::max(4, championsLeague + 1);
  RollPut(row, GetTextNoAddr(1822), "");  // "UEFA Cup Qualifiers"
  for (int i = 0; i < uefaCup; ++i) {
    QualifierText(line, sizeof line, EuroQualifierList[championsLeague + i], false);
    RollPut(row + 1 + i, "", line);
  }
}

int16_t RollOfHonour_Handler(const MenuItem*) {
  if (GetMenuEvent() == MENU_EVENT_INIT) RollOfHonour_Open();
  RollOfHonour_Refresh();
  return 0;
}

// An out-of-range division keeps the shown one; the redraw then refreshes from it.
int16_t RollOfHonour_SelectDivision(int16_t division) {
  if (division < 0 || division >= NUM_DIVISIONS || division >= GNW_GetNumDivisions()) return MENU_RESULT_REDRAW;
  gRoll.division = division;
  return MENU_RESULT_REDRAW;
}

int16_t RollOfHonour_Done(MenuHotspot*) {
  MenuOption = 3;
  return MENU_RESULT_LEAVE;
}

int16_t RollOfHonour_Division() { return gRoll.division; }
// Out-of-range rows read as empty strings.
const char* RollOfHonour_Label(int row) { return row >= 0 && row < ROLL_OF_HONOUR_ROWS ? gRoll.label[row] : ""; }
const char* RollOfHonour_Text(int row) { return row >= 0 && row < ROLL_OF_HONOUR_ROWS ? gRoll.text[row] : ""; }
const char* RollOfHonour_DivisionLine() { return gRoll.divisionLine; }

namespace {
// One roll row: its label at the left and its text from x 270, both read through the pointer
// arrays.
const MenuItem kRollRowTemplate[] = {
    {MI_STRING_VAR, 10, 3, ALIGN_LEFT | ALIGN_TOP, kPtr, MenuVar(gRoll.labelPtr), {}},
    {MI_STRING_VAR, 270, 3, ALIGN_LEFT | ALIGN_TOP, kPtr, MenuVar(gRoll.textPtr), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
}  // namespace

// Only ROLL_OF_HONOUR_SHOWN rows are drawn from the roll's ROLL_OF_HONOUR_ROWS.
const MenuItem RollOfHonourMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(RollOfHonour_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO, 320, 36, ALIGN_CENTRED, 0, MenuArg(1817), {}},  // "Domestic Roll Of Honour"
    {MI_OWNER_DRAW, 32, 106, 576, 300, MenuArg(DarkBox), {}},
    {MI_FILL_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_OWNER_DRAW, 31, 105, 578, 302, MenuArg(DrawBlackFrame), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_STRING_VAR, 320, 86, ALIGN_CENTRED, 0, MenuVar(&gRoll.divisionLinePtr), {}},
    {MI_SUBTABLE, 32, 106, ROLL_OF_HONOUR_SHOWN, 20, MenuArg(static_cast<const void*>(kRollRowTemplate)), {}},
    {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(RollOfHonour_Done)},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_STRING_BUTTON, 240, 440, 160, 30, MenuArg("Division"), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gRoll.divisionList), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// ---- the reset ----

void CompFixtures_Reset() {
  gComp = CompState{};
  std::fill(gComp.list, gComp.list + NUM_FIXTURES, int16_t{-1});
  std::fill(gComp.dayList, gComp.dayList + kDayMax, int16_t{-1});
  for (int i = 0; i < kCompFixturesRows; ++i) {
    gComp.rows[i] = CompFixturesBlankRow();
    gComp.aggregatePtr[i] = gComp.rows[i].aggregate;
    gComp.homeExtraPtr[i] = gComp.rows[i].homeExtra;
    gComp.awayExtraPtr[i] = gComp.rows[i].awayExtra;
  }
  gComp.competitionPtr = gComp.competition;
  gComp.datePtr = gComp.date;
  gComp.divisionList[0] = {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};
  gComp.cupList[0] = {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};
  gRoll = RollState{};
  for (int r = 0; r < ROLL_OF_HONOUR_ROWS; ++r) {
    gRoll.labelPtr[r] = gRoll.label[r];
    gRoll.textPtr[r] = gRoll.text[r];
  }
  gRoll.divisionLinePtr = gRoll.divisionLine;
  gRoll.divisionList[0] = {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};
}
REGISTER_RESET(RESET_MENUS, CompFixtures_Reset);
