// Today's Fixtures and Classified Results (see todays_fixtures.h).
#include "menus/screens/match_day/todays_fixtures.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/screens/office/managers_office.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "world/text_numbers.h"
#include "menus/front_end/contgame.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/static_cups.h"

namespace {

constexpr int16_t kTextTodaysFixtures = 2494, kTextClassifiedResults = 2495, kTextFriendlies = 2496,
                  kTextWonOnPenalties = 2497, kTextStar = 2498;
constexpr int16_t kTodaysTextDash = 125, kTodaysTextVs = 152;
constexpr int16_t kTodaysColourHuman = 8;
constexpr int16_t kTodaysPageIcon = 1205;
constexpr int16_t kTodaysOptionOffice = 3;
constexpr int16_t kShootoutEnd = 0x7FFF;  // the end mark of the day's shoot-out list
constexpr int kRowTop = 100, kTodaysRowStep = 20, kPanelX = 24, kTodaysPanelW = 400, kPanelWideW = 430;
constexpr int16_t kNoGroup = -1;

// ---- the layouts ----

struct GroupKey {
  int8_t division, cup;
};
constexpr GroupKey D(int d) { return {static_cast<int8_t>(d), -1}; }
constexpr GroupKey C(int c) { return {-1, static_cast<int8_t>(c)}; }
constexpr GroupKey kTodaysEnd{-1, -1};

// The groups of each layout in order; the rest of the fifteen entries hold none.
constexpr GroupKey kLayouts[RESULT_LAYOUTS][RESULT_GROUPS] = {
    {D(0), D(1), D(2), D(3), D(4), C(0), C(1), C(2), C(3), C(7), C(4), C(6), D(7), kTodaysEnd, kTodaysEnd},
    {D(0), D(1), D(2), D(3), C(0), C(1), C(2), C(4), C(6), D(7), kTodaysEnd, kTodaysEnd, kTodaysEnd, kTodaysEnd,
     kTodaysEnd},
    {D(0), D(1), D(2), D(3), D(4), C(0), C(1), C(4), C(6), D(7), kTodaysEnd, kTodaysEnd, kTodaysEnd, kTodaysEnd,
     kTodaysEnd},
    {D(0), D(1), D(2), D(3), C(0), C(7), C(4), C(6), D(7), kTodaysEnd, kTodaysEnd, kTodaysEnd, kTodaysEnd, kTodaysEnd,
     kTodaysEnd},
    {D(0), D(1), D(2), D(3), D(4), D(5), C(0), C(7), C(4), C(6), D(7), kTodaysEnd, kTodaysEnd, kTodaysEnd, kTodaysEnd},
    {D(0), D(1), C(0), C(4), C(6), D(7), kTodaysEnd, kTodaysEnd, kTodaysEnd, kTodaysEnd, kTodaysEnd, kTodaysEnd,
     kTodaysEnd, kTodaysEnd, kTodaysEnd},
    {D(0), D(1), C(0), C(4), C(6), D(7), kTodaysEnd, kTodaysEnd, kTodaysEnd, kTodaysEnd, kTodaysEnd, kTodaysEnd,
     kTodaysEnd, kTodaysEnd, kTodaysEnd},
    {D(0), D(1), C(0), C(4), C(6), D(7), kTodaysEnd, kTodaysEnd, kTodaysEnd, kTodaysEnd, kTodaysEnd, kTodaysEnd,
     kTodaysEnd, kTodaysEnd, kTodaysEnd},
};

struct ResultsState {
  ResultGroupEntry table[RESULT_LAYOUTS][RESULT_GROUPS];
  ResultsView view;
  const char* headingPtr = nullptr;
  int16_t starText = -1;      // the footnote's "*" and "Won on penalties", -1 while hidden
  int16_t footnoteText = -1;
  PopupRow list[RESULT_GROUPS + 1];
  int16_t listGroup[RESULT_GROUPS];  // the group of each list row
};
ResultsState gRes;
ResultGroupEntry gBlankEntry;

ResultRow TodaysBlankRow() {
  ResultRow r{};
  r.fixture = -1;
  r.homeName = r.awayName = -1;
  r.homeColour = r.awayColour = 0;
  r.homeGoals = r.awayGoals = BLANK_S16;
  r.separator = -1;
  r.homeMark = r.awayMark = -1;
  r.legFor = r.legAgainst = BLANK_S16;
  r.legSeparator = -1;
  r.groupName = -1;
  return r;
}

int16_t TodaysClubText(int16_t club) {
  return IsWorldClub(club) ? GNW_GetClubTextNo(GNW_GetClubDbId(club)) : int16_t{-1};
}
bool TodaysHumanRun(int16_t club) { return IsWorldClub(club) && GNW_GetClubControl(club) != 0; }

// The fixture list is used from slot 0 up to the first empty slot.
bool Used(int n) { return GNW_GetFixtureDay(static_cast<int16_t>(n)) != FIXTURE_EMPTY_DAY; }
bool TodaysPlayed(int16_t n) {
  return GNW_GetFixtureHomeGoals(n) != GOALS_NOT_PLAYED && GNW_GetFixtureAwayGoals(n) != GOALS_NOT_PLAYED;
}

const char* ScreenName() { return gRes.view.page == 1 ? "TodaysFixtures" : "ClassifiedResults"; }

ResultGroupEntry* Entry(int group) {
  const int layout = gRes.view.layout;
  if (layout < 0 || layout >= RESULT_LAYOUTS || group < 0 || group >= RESULT_GROUPS) return nullptr;
  return &gRes.table[layout][group];
}

int16_t CountOf(int group) {
  const ResultGroupEntry* e = Entry(group);
  return e && group < gRes.view.groups ? e->count : int16_t{0};
}

// The group of the layout holding the division or the cup, -1 none.
int16_t FindGroup(int16_t layout, int16_t division, int16_t cup) {
  const int16_t used = Results_UsedGroups(layout);
  for (int16_t g = 0; g < used; ++g) {
    const ResultGroupEntry& e = gRes.table[layout][g];
    if ((division >= 0 && e.division == division) || (cup >= 0 && e.cup == cup)) return g;
  }
  return kNoGroup;
}

// The Champions League group of a club, -1 when no group holds it (the cup
// group of the Champions League also takes the other European cup's ties,
// whose clubs need not be in a group).
int16_t EuroGroupOf(int16_t club) {
  if (!IsWorldClub(club)) return -1;
  for (int16_t group = 0; group < NUM_EURO_GROUPS; ++group)
    for (int16_t slot = 0; slot < EURO_GROUP_CLUBS; ++slot)
      if (GNW_GetChampionsLeagueGroupClub(slot, group) == club) return group;
  return -1;
}

// The winner of a shoot-out in the day's list: 1 home, 2 away, 0 not listed.
// The list ends at the mark or after its 32 slots.
int ShootoutWinner(int16_t fixture) {
  for (int i = 0; i < DAY_RESULT_SLOTS; ++i) {
    const int16_t entry = DayResultSlots[i];
    if ((entry & kShootoutEnd) == kShootoutEnd) break;
    if ((entry & kShootoutEnd) == fixture) return entry < 0 ? 2 : 1;
  }
  return 0;
}

// The first leg of a second leg: the last fixture before today of the same
// cup with the two clubs the other way round, -1 none.
int16_t TodaysFirstLegOf(int16_t fixture, int16_t today) {
  const int16_t cup = GNW_GetCupOfComp(GNW_GetFixtureCompetition(fixture));
  if (cup < 0) return -1;
  const int16_t home = GNW_GetFixtureHomeClub(fixture), away = GNW_GetFixtureAwayClub(fixture);
  int16_t found = -1;
  for (int n = 0; n < NUM_FIXTURES && Used(n); ++n) {
    const auto m = static_cast<int16_t>(n);
    if (GNW_GetFixtureDay(m) >= today) continue;
    if (GNW_GetCupOfComp(GNW_GetFixtureCompetition(m)) == cup && GNW_GetFixtureHomeClub(m) == away &&
        GNW_GetFixtureAwayClub(m) == home)
      found = m;
  }
  return found;
}

// ---- the steps of a redraw ----

void CountGroups(int16_t today) {
  ResultsView& v = gRes.view;
  // Zeroes only the current layout's counts; each of today's fixtures that falls in a group then
  // adds one, capped at 255 so the count cannot wrap.
  for (int g = 0; g < RESULT_GROUPS; ++g) gRes.table[v.layout][g].count = 0;
  for (int n = 0; n < NUM_FIXTURES && Used(n); ++n) {
    const auto fixture = static_cast<int16_t>(n);
    if (GNW_GetFixtureDay(fixture) != today) continue;
    const int16_t g = Results_GroupOfFixture(v.layout, fixture);
    if (g >= 0 && gRes.table[v.layout][g].count < 255) ++gRes.table[v.layout][g].count;
  }
  // When the human club's group has nothing today, the first group with fixtures takes its place.
  // If no group has any, humanGroup is left as it was and the page shows an empty list.
  if (CountOf(v.humanGroup) == 0) {
    for (int16_t g = 0; g < v.groups; ++g)
      if (CountOf(g) > 0) {
        v.humanGroup = g;
        break;
      }
  }
  // The current group falls back to the human club's group, so a group the user picked earlier but
  // which is empty today is never shown.
  if (CountOf(v.current) == 0) v.current = v.humanGroup;
}

void Collect(int16_t today) {
  ResultsView& v = gRes.view;
  v.count = 0;
  // Takes the current group's fixtures of today in fixture-list order, stopping at
  // RESULT_MAX_FIXTURES. Heading reads the first of them, and Order sorts them afterwards.
  for (int n = 0; n < NUM_FIXTURES && Used(n) && v.count < RESULT_MAX_FIXTURES; ++n) {
    const auto fixture = static_cast<int16_t>(n);
    if (GNW_GetFixtureDay(fixture) == today && Results_GroupOfFixture(v.layout, fixture) == v.current)
      v.fixtures[v.count++] = fixture;
  }
  // Clears the unused tail to -1, so no slot past v.count holds a fixture left from an earlier
  // redraw.
  std::fill(v.fixtures + v.count, v.fixtures + RESULT_MAX_FIXTURES, int16_t{-1});
}

// The heading, and whether the list is a Champions League group round.
void Heading() {
  ResultsView& v = gRes.view;
  v.groupMode = false;
  v.heading[0] = 0;
  const ResultGroupEntry* e = Entry(v.current);
  if (!e) return;
  // The friendlies case is tested before the general division case, so the friendlies group gets
  // its own title rather than a division name.
  if (e->division == RESULT_FRIENDLIES) {
    std::snprintf(v.heading, sizeof v.heading, "%s", GetTextNoAddr(kTextFriendlies));
    return;
  }
  if (e->division >= 0) {
    std::snprintf(v.heading, sizeof v.heading, "%s", GetTextNoAddr(GNW_GetDivisionNameTextNo(e->division)));
    return;
  }
  // A cup heading is built from the competition of the first collected fixture, so an empty cup
  // group keeps an empty heading.
  if (v.count == 0) return;
  const int16_t code = GNW_GetFixtureCompetition(v.fixtures[0]);
  int16_t round = -1, extra = -1;
  const int16_t name = GNW_GetCompTextNo(code, &round, &extra);
  const int16_t cup = GNW_GetCupOfComp(code);
  const int16_t roundNo = GNW_GetCupRoundNo(code);
  const int16_t country = GNW_GetGameCountry();
  // A single-legged Champions League round no later than the country's last group round counts as
  // the group stage. Those rows are then ordered and labelled by group, so the round name is
  // dropped from the heading.
  if (cup == CHAMPIONS_LEAGUE_CUP && !CupRound_IsTwoLegged(country, cup, roundNo) &&
      roundNo <= ChampionsLeagueLastGroupRound(country)) {
    v.groupMode = true;
    round = -1;  // each row names its group instead
  }
  std::snprintf(v.heading, sizeof v.heading, "%s", GetTextNoAddr(name));
  // Appends the round and extra texts that exist, each after a space. snprintf cuts the joined
  // text to the heading's buffer.
  for (int16_t part : {round, extra}) {
    if (part < 0) continue;
    // Cut to the heading's room if the parts are long.
    const std::string joined = std::string(v.heading) + " " + GetTextNoAddr(part);
    std::snprintf(v.heading, sizeof v.heading, "%s", joined.c_str());
  }
}

void Order() {
  ResultsView& v = gRes.view;
  const int n = v.count;
  if (n < 2) return;
  // Group stage: an exchange sort on each home club's Champions League group. It is not stable, so
  // fixtures within the same group may change order.
  if (v.groupMode) {
    int16_t group[RESULT_MAX_FIXTURES];
    for (int i = 0; i < n; ++i) {
      const int16_t g = EuroGroupOf(GNW_GetFixtureHomeClub(v.fixtures[i]));
      group[i] = g >= 0 ? g : int16_t{NUM_EURO_GROUPS};  // a club in no group goes last
    }
    for (int i = 0; i < n - 1; ++i)
      for (int j = i + 1; j < n; ++j)
        if (group[j] < group[i]) {
          std::swap(group[i], group[j]);
          std::swap(v.fixtures[i], v.fixtures[j]);
        }
    return;
  }
  // By the home clubs' names: each fixture goes to the place its home club
  // takes in the sorted list of home clubs.
  int16_t homes[RESULT_MAX_FIXTURES], placed[RESULT_MAX_FIXTURES];
  bool used[RESULT_MAX_FIXTURES] = {};
  for (int i = 0; i < n; ++i) homes[i] = GNW_GetFixtureHomeClub(v.fixtures[i]);
  // Only the list of home clubs is sorted by name. The fixtures are then matched back to it one by
  // one.
  GNW_SortClubsByName(homes, static_cast<int16_t>(n), 1);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      // used[] stops a fixture from being placed twice. If two fixtures share a home club, the
      // first unmatched one takes the first place and the second takes the next.
      if (used[j] || GNW_GetFixtureHomeClub(v.fixtures[j]) != homes[i]) continue;
      used[j] = true;
      placed[i] = v.fixtures[j];
      break;
    }
  }
  // Only the first n slots are copied back; the -1 tail from Collect stays.
  std::copy(placed, placed + n, v.fixtures);
}

// On entry: the page that shows the human club's fixture.
void ShowHumanFixture() {
  ResultsView& v = gRes.view;
  ResultGroupEntry* e = Entry(v.current);
  // Nothing is done unless the human club plays today and the current group has an entry. If the
  // human fixture is in another group, the loop finds nothing and firstRow stays as it was.
  if (!e || v.humanFixture < 0) return;
  for (int j = 0; j < v.count; ++j) {
    if (v.fixtures[j] != v.humanFixture) continue;
    int first = 0;
    // An index below RESULT_ROWS stays on the first page. Otherwise the page starts at the fixture
    // itself, pulled back to v.count - RESULT_ROWS when that would run past the end, so the last
    // page is always full. For example, with 10-row pages and 23 fixtures, index 17 gives a first
    // row of 13.
    if (j >= RESULT_ROWS) first = j + RESULT_ROWS <= v.count ? j : v.count - RESULT_ROWS;
    e->firstRow = static_cast<uint8_t>(first);
    return;
  }
}

void TodaysFillRow(ResultRow& r, int16_t fixture, int16_t today) {
  const ResultsView& v = gRes.view;
  // Starts from the blank row so that no field of an earlier fixture survives into a shorter list.
  r = TodaysBlankRow();
  if (fixture < 0) return;
  r.fixture = fixture;
  const int16_t home = GNW_GetFixtureHomeClub(fixture), away = GNW_GetFixtureAwayClub(fixture);
  r.homeName = TodaysClubText(home);
  r.awayName = TodaysClubText(away);
  r.homeColour = TodaysHumanRun(home) ? kTodaysColourHuman : int16_t{0};
  r.awayColour = TodaysHumanRun(away) ? kTodaysColourHuman : int16_t{0};
  // Scores are shown only on page 0 (Classified Results) and only for played fixtures. Today's
  // Fixtures and unplayed results show "vs" instead.
  const bool result = v.page == 0 && TodaysPlayed(fixture);
  if (result) {
    r.homeGoals = GNW_GetFixtureHomeGoals(fixture);
    r.awayGoals = GNW_GetFixtureAwayGoals(fixture);
    r.separator = kTodaysTextDash;
    // A star marks the shoot-out winner. A flagged fixture missing from the day's list gets no
    // star.
    if (Fixture_GetShootoutFlag(fixture) != 0) {
      const int winner = ShootoutWinner(fixture);
      if (winner == 1) r.homeMark = kTextStar;
      if (winner == 2) r.awayMark = kTextStar;
    }
  } else {
    r.separator = kTodaysTextVs;
  }
  if (v.groupMode) r.groupName = GNW_GetGroupTextNo(EuroGroupOf(home));
  if (!v.twoLegColumn) return;
  const int16_t firstLeg = TodaysFirstLegOf(fixture, today);
  // The aggregate needs a two-legged view and a played first leg. Rows without one keep blank leg
  // fields.
  if (firstLeg < 0 || !TodaysPlayed(firstLeg)) return;
  // The first leg was played the other way round: this home club was away.
  int16_t own = GNW_GetFixtureAwayGoals(firstLeg), other = GNW_GetFixtureHomeGoals(firstLeg);
  if (v.page == 0) {
    // On the results page, an unplayed second leg shows no aggregate rather than the first-leg
    // score alone.
    if (!result) return;
    own = static_cast<int16_t>(own + r.homeGoals);
    other = static_cast<int16_t>(other + r.awayGoals);
  }
  r.legFor = own;
  r.legAgainst = other;
  r.legSeparator = kTodaysTextDash;
}

// A row of the group list: its group becomes current (when it has fixtures).
int16_t GroupPicked(const PopupCall* call) {
  // A row outside the list only redraws. A valid row is mapped through listGroup to its group, and
  // Results_ChooseGroup refuses empty groups.
  if (!call || call->row < 0 || call->row >= RESULT_GROUPS) return MENU_RESULT_REDRAW;
  return Results_ChooseGroup(gRes.listGroup[call->row]);
}

void BuildGroupList() {
  const ResultsView& v = gRes.view;
  int row = 0;
  // There is one popup row per used group of the layout, in layout order. listGroup records each
  // row's group for GroupPicked.
  for (int16_t g = 0; g < v.groups && row < RESULT_GROUPS; ++g) {
    const ResultGroupEntry& e = gRes.table[v.layout][g];
    int16_t text = -1;
    // Friendlies, divisions, the super cup and the other cups each take their name from a
    // different text source.
    if (e.division == RESULT_FRIENDLIES)
      text = kTextFriendlies;
    else if (e.division >= 0)
      text = GNW_GetDivisionNameTextNo(e.division);
    else if (e.cup == RESULT_SUPER_CUP)
      text = GNW_GetCompTextNo(COMP_SUPER_CUP, nullptr, nullptr);
    else
      text = GNW_GetCountryCompNameTextNo(e.cup);
    // Groups with no fixture today stay in the list but are left disabled. The current group is
    // ticked.
    uint16_t flags = 0;
    if (e.count > 0) flags = POPUP_ENABLED;
    if (g == v.current) flags = static_cast<uint16_t>(flags | POPUP_TICKED);
    gRes.list[row] = {POPUP_ROW_TEXTNO, flags, -1, -1, -1, -1, MenuArg(static_cast<int32_t>(text)), GroupPicked,
                      nullptr};
    gRes.listGroup[row] = g;
    ++row;
  }
  // list has RESULT_GROUPS + 1 rows, so the end row always fits after a full layout.
  gRes.list[row] = {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};
}

// entry is true only on the screen's first redraw. Only then does the view jump to the human
// club's fixture, and only then is the debug line printed.
void TodaysRefresh(bool entry) {
  ResultsView& v = gRes.view;
  const int16_t today = GNW_GetCurrentDay();
  // The order matters. Counting may change the current group; Collect needs it. Heading sets
  // groupMode, which Order reads. ShowHumanFixture needs the sorted positions.
  CountGroups(today);
  Collect(today);
  Heading();
  Order();
  if (entry) ShowHumanFixture();
  ResultGroupEntry* e = Entry(v.current);
  // A first row saved for the group but past today's list is reset to the top.
  if (e && e->firstRow >= v.count) e->firstRow = 0;
  v.first = e ? e->firstRow : int16_t{0};

  v.twoLegColumn = false;
  // The aggregate column is decided from the first fixture shown on the page: a second leg of a
  // two-legged cup round turns it on for every row.
  if (e && e->cup >= 0 && v.first < v.count) {
    const int16_t shown = v.fixtures[v.first];
    const int16_t code = GNW_GetFixtureCompetition(shown);
    const int16_t cup = GNW_GetCupOfComp(code);
    if (cup >= 0 && CupRound_IsTwoLegged(GNW_GetGameCountry(), cup, GNW_GetCupRoundNo(code)) &&
        GNW_IsSecondLegFixture(shown) != 0)
      v.twoLegColumn = true;
  }

  v.penaltyNote = false;
  // Fills every row of the page, using -1 for rows past the list. The footnote is shown only when
  // some visible row carries a shoot-out star.
  for (int i = 0; i < RESULT_ROWS; ++i) {
    const int index = v.first + i;
    TodaysFillRow(v.rows[i], index < v.count ? v.fixtures[index] : int16_t{-1}, today);
    if (v.rows[i].homeMark >= 0 || v.rows[i].awayMark >= 0) v.penaltyNote = true;
  }
  gRes.starText = v.penaltyNote ? kTextStar : int16_t{-1};
  gRes.footnoteText = v.penaltyNote ? kTextWonOnPenalties : int16_t{-1};
  // The page icon appears only when the group has more fixtures than one page holds.
  v.pageIcon = v.count > RESULT_ROWS;
  BuildGroupList();
  if (entry)
    DPRINT(DEBUG_GENERAL, 10, "%s(): group %d of %d, %d fixtures, first row %d, human group %d\n", ScreenName(),
           v.current, v.groups, v.count, v.first, v.humanGroup);
}

// ---- drawing and the table's callbacks ----

// A translucent panel behind each fixture row, 50 % and 75 % in turn.
void DrawRowPanels(int, int, int, int) {
  const ResultsView& v = gRes.view;
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0);
  // Panels widen to cover the aggregate column when it is shown. Only rows holding a fixture get a
  // panel.
  const int width = v.twoLegColumn ? kPanelWideW : kTodaysPanelW;
  for (int i = 0; i < RESULT_ROWS; ++i)
    if (v.rows[i].fixture >= 0)
      DrawShadeRectangle(kPanelX, kRowTop + kTodaysRowStep * i, width, kTodaysRowStep, i % 2 ? 75 : 50);
}

void DrawPageIcon(int, int, int, int) {
  if (gRes.view.pageIcon) DoIcon(24, 430, ALIGN_LEFT | ALIGN_TOP, kTodaysPageIcon);
}

// The three click handlers hand on to the exported page and exit functions, which also serve
// callers outside the menu table.
int16_t PageUpClicked(MenuHotspot*) { return Results_PageUp(); }
int16_t PageDownClicked(MenuHotspot*) { return Results_PageDown(); }
int16_t TodaysExitClicked(MenuHotspot*) { return Results_Exit(); }

// The subtable advances each variable item by one ResultRow per row, so every item names a field
// of rows[0] and rows 1 onward follow at this stride.
constexpr int16_t kTodaysStride = sizeof(ResultRow);
#define ROW_TEXT(x, align, field)                                                      \
  {MI_TEXTNO_VAR, x, 10, static_cast<int16_t>((align) | ALIGN_VMIDDLE), kTodaysStride, \
   MenuVar(&gRes.view.rows[0].field), {}}
#define ROW_NUMBER(x, field) \
  {MI_NUMBER_S16, x, 10, ALIGN_HCENTRE | ALIGN_VMIDDLE, kTodaysStride, MenuVar(&gRes.view.rows[0].field), {}}

// Each name is drawn in its own row colour, and the colour is set back to 0 for the marks, scores
// and aggregate. The template lists the group name after the aggregate items.
const MenuItem kTodaysRowTemplate[] = {
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, kTodaysStride, MenuVar(&gRes.view.rows[0].homeColour), {}},
    ROW_TEXT(156, ALIGN_RIGHT, homeName),
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, kTodaysStride, MenuVar(&gRes.view.rows[0].awayColour), {}},
    ROW_TEXT(224, ALIGN_LEFT, awayName),
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    ROW_TEXT(162, ALIGN_HCENTRE, homeMark),
    ROW_NUMBER(182, homeGoals),
    ROW_TEXT(190, ALIGN_HCENTRE, separator),
    ROW_NUMBER(198, awayGoals),
    ROW_TEXT(218, ALIGN_HCENTRE, awayMark),
    ROW_NUMBER(388, legFor),
    ROW_TEXT(396, ALIGN_HCENTRE, legSeparator),
    ROW_NUMBER(404, legAgainst),
    ROW_TEXT(340, ALIGN_LEFT, groupName),
    {MI_END, 0, 0, 0, 0, {}, {}},
};
#undef ROW_TEXT
#undef ROW_NUMBER

// What both tables show below their titles.
#define RESULTS_BODY                                                                                                 \
  {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},                                                                          \
  {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},                                                                             \
  {MI_STRING_VAR, 222, 80, ALIGN_CENTRED, 0, MenuVar(&gRes.headingPtr), {}},                                         \
  {MI_CLICK_REGION, RESULTS_HEADING_X, RESULTS_HEADING_Y, RESULTS_HEADING_W, RESULTS_HEADING_H, MenuArg(-1),         \
   MenuArg(OpensList)},                                                                                              \
  {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gRes.list), {}},                                                             \
  {MI_OWNER_DRAW, kPanelX, kRowTop, kPanelWideW, kTodaysRowStep * RESULT_ROWS, MenuArg(DrawRowPanels), {}},          \
  {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},                                                                             \
  {MI_SUBTABLE, 0, kRowTop, RESULT_ROWS, kTodaysRowStep, MenuArg(static_cast<const void*>(kTodaysRowTemplate)), {}}, \
  {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},                                                                      \
  {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},                                                                             \
  {MI_TEXTNO_VAR, 100, 450, ALIGN_RIGHT | ALIGN_VMIDDLE, 0, MenuVar(&gRes.starText), {}},                            \
  {MI_TEXTNO_VAR, 104, 450, ALIGN_LEFT | ALIGN_VMIDDLE, 0, MenuVar(&gRes.footnoteText), {}},                         \
  {MI_OWNER_DRAW, 24, 430, 24, 44, MenuArg(DrawPageIcon), {}},                                                       \
  {MI_CLICK_REGION, RESULTS_PAGE_X, RESULTS_PAGE_UP_Y, RESULTS_PAGE_W, RESULTS_PAGE_H, MenuArg(-1),                  \
   MenuArg(PageUpClicked)},                                                                                          \
  {MI_CLICK_REGION, RESULTS_PAGE_X, RESULTS_PAGE_DOWN_Y, RESULTS_PAGE_W, RESULTS_PAGE_H, MenuArg(-1),                \
   MenuArg(PageDownClicked)},                                                                                        \
  {MI_CLICK_REGION, RESULTS_EXIT_X, RESULTS_EXIT_Y, RESULTS_EXIT_W, RESULTS_EXIT_H, MenuArg(-1),                     \
   MenuArg(TodaysExitClicked)},                                                                                      \
  {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},                               \
  {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)}

}  // namespace

// ---- the layouts ----

const ResultGroupEntry& Results_GroupEntry(int layout, int group) {
  // An out-of-range request gets a blank entry, refilled on every such call, so a caller never
  // reads outside the table.
  if (layout < 0 || layout >= RESULT_LAYOUTS || group < 0 || group >= RESULT_GROUPS) {
    gBlankEntry = {-1, -1, 0, 0};
    return gBlankEntry;
  }
  return gRes.table[layout][group];
}

int16_t Results_LayoutOfCountry(int16_t country) {
  // Maps the game country to one of the eight layouts. Codes above 7 share layout 7; every other
  // unlisted code, including 0, 4 and negatives, uses layout 0.
  switch (country) {
    case 1: return 1;
    case 6: return 2;
    case 2: return 3;
    case 3: return 4;
    case 5: return 5;
    case 7: return 6;
    default: return country > 7 ? int16_t{7} : int16_t{0};
  }
}

int16_t Results_UsedGroups(int16_t layout) {
  if (layout < 0 || layout >= RESULT_LAYOUTS) return 0;
  int16_t n = 0;
  while (n < RESULT_GROUPS && (gRes.table[layout][n].division >= 0 || gRes.table[layout][n].cup >= 0)) ++n;
  return n;
}

void Results_FixtureKey(int16_t fixture, int16_t* division, int16_t* cup) {
  int16_t d = -1, c = -1;
  // A fixture naming no club of the world (a damaged record) is shown nowhere:
  // its names could not be looked up.
  const bool valid = fixture >= 0 && fixture < NUM_FIXTURES && Used(fixture) &&
                     IsWorldClub(GNW_GetFixtureHomeClub(fixture)) && IsWorldClub(GNW_GetFixtureAwayClub(fixture));
  if (valid) {
    const int16_t code = GNW_GetFixtureCompetition(fixture);
    // League codes up to the super cup are grouped by the home club's division. Competitions
    // matching none of the cases get no key and are left out of every group.
    if (code >= COMP_LEAGUE && code < COMP_SUPER_CUP) {
      d = GNW_GetClubDivisionIndex(GNW_GetFixtureHomeClub(fixture));
    } else if (code == COMP_FRIENDLY) {
      d = RESULT_FRIENDLIES;
    } else if (code == COMP_SPECIAL) {
      d = RESULT_SPECIAL;
    } else if (code == COMP_SUPER_CUP) {
      c = RESULT_SUPER_CUP;
    } else if (GNW_GetCupOfComp(code) >= 0) {
      c = GNW_GetCupIndex(code);
    }
  }
  if (division) *division = d;
  if (cup) *cup = c;
}

int16_t Results_GroupOfFixture(int16_t layout, int16_t fixture) {
  int16_t division = -1, cup = -1;
  Results_FixtureKey(fixture, &division, &cup);
  if (division < 0 && cup < 0) return kNoGroup;
  return FindGroup(layout, division, cup);
}

// The club the office shows (the manager's own before the office is opened).
int16_t Results_ShownClub() {
  // An office club number outside 0 to NUM_CLUBS - 1 falls back to human club 1.
  return OfficeShownClub >= 0 && OfficeShownClub < NUM_CLUBS ? OfficeShownClub : GNW_GetHumanClub(1);
}

// ---- the screen ----

const ResultsView& Results_View() { return gRes.view; }

void Results_Open() {
  ResultsView& v = gRes.view;
  // TodaysFixturesFromMenu is set by the two Run functions below just before the screen runs, and
  // it picks page 1 or page 0.
  v.page = TodaysFixturesFromMenu == 1 ? 1 : 0;
  v.title = v.page == 1 ? kTextTodaysFixtures : kTextClassifiedResults;
  v.layout = Results_LayoutOfCountry(GNW_GetGameCountry());
  v.groups = Results_UsedGroups(v.layout);
  // Every group of the layout starts again at its top row each time the screen is opened.
  for (ResultGroupEntry& e : gRes.table[v.layout]) e.firstRow = 0;

  const int16_t today = GNW_GetCurrentDay();
  const int16_t human = GNW_GetHumanClub(1);
  v.humanFixture = human >= 0 ? GNW_FindClubFixtureOnDay(human, today) : int16_t{-1};
  int16_t group = kNoGroup;
  // The human club's group is found by the kind of its fixture today. For a league match, the
  // office's shown club supplies the division, not the human club itself.
  if (v.humanFixture >= 0) {
    const int16_t code = GNW_GetFixtureCompetition(v.humanFixture);
    if (code == COMP_SUPER_CUP) {
      group = FindGroup(v.layout, -1, RESULT_SUPER_CUP);
    } else if (code == COMP_FRIENDLY) {
      group = FindGroup(v.layout, RESULT_FRIENDLIES, -1);
    } else if (GNW_GetCupOfComp(code) >= 0) {
      group = FindGroup(v.layout, -1, GNW_GetCupIndex(code));
    } else {
      const int16_t shown = Results_ShownClub();
      if (IsWorldClub(shown)) group = FindGroup(v.layout, GNW_GetClubDivisionIndex(shown), -1);
    }
  }
  // With no fixture today, or no group for it, the view opens on the layout's first group.
  v.humanGroup = group >= 0 ? group : int16_t{0};
  v.current = v.humanGroup;
  v.first = 0;
  DPRINT(DEBUG_GENERAL, 10, "%s(): day %d layout %d groups %d human fixture %d\n", ScreenName(), today, v.layout,
         v.groups, v.humanFixture);
}

void Results_Refresh() { TodaysRefresh(false); }

int16_t Results_Handler(const MenuItem*) {
  // The dates, and the menu bar restricted to volume, display and help: both
  // pages are shown within the day's run, where a save or another screen from the
  // bar would cut the day in two.
  SetScreenHeader(6);
  // A nonzero menu event is taken as the screen's entry and sets the view up again before the
  // refresh.
  const bool entry = GetMenuEvent() != 0;
  if (entry) Results_Open();
  TodaysRefresh(entry);
  // The heading item reads through this pointer, so it is aimed again at the view's heading buffer
  // after every refresh.
  gRes.headingPtr = gRes.view.heading;
  return 0;
}

int16_t Results_ChooseGroup(int16_t group) {
  ResultsView& v = gRes.view;
  // Out-of-range and empty groups are refused without change. Every outcome returns a redraw.
  if (group < 0 || group >= v.groups || CountOf(group) == 0) return MENU_RESULT_REDRAW;
  v.current = group;
  DPRINT(DEBUG_GENERAL, 10, "%s(): group %d chosen, %d fixtures\n", ScreenName(), group, CountOf(group));
  return MENU_RESULT_REDRAW;
}

int16_t Results_PageDown() {
  ResultsView& v = gRes.view;
  ResultGroupEntry* e = Entry(v.current);
  // The next page must start before v.count, otherwise there is no change and no redraw. For
  // example, with 10-row pages, a first row of 10 and 18 fixtures stays put.
  if (!e || e->firstRow + RESULT_ROWS >= v.count) return MENU_RESULT_DONE;
  e->firstRow = static_cast<uint8_t>(e->firstRow + RESULT_ROWS);
  DPRINT(DEBUG_GENERAL, 10, "%s(): first row %d\n", ScreenName(), e->firstRow);
  return MENU_RESULT_REDRAW;
}

int16_t Results_PageUp() {
  ResultsView& v = gRes.view;
  ResultGroupEntry* e = Entry(v.current);
  // Refused on the first page, so firstRow never goes below zero.
  if (!e || e->firstRow < RESULT_ROWS) return MENU_RESULT_DONE;
  e->firstRow = static_cast<uint8_t>(e->firstRow - RESULT_ROWS);
  DPRINT(DEBUG_GENERAL, 10, "%s(): first row %d\n", ScreenName(), e->firstRow);
  return MENU_RESULT_REDRAW;
}

int16_t Results_Exit() {
  // Only leaving Classified Results sets the office option. Leaving Today's Fixtures keeps
  // MenuOption as it was.
  if (gRes.view.page != 1) MenuOption = kTodaysOptionOffice;
  DPRINT(DEBUG_GENERAL, 10, "%s(): exit, option %d\n", ScreenName(), MenuOption);
  return MENU_RESULT_LEAVE;
}

PopupRow* Results_GroupList() { return gRes.list; }

void RunTodaysFixtures() {
  // Neither screen opens during a soak run.
  if (SoakRunActive != 0) return;
  TodaysFixturesFromMenu = 1;
  FrontEnd_RunScreen(TodaysFixturesMenu);
}

void RunClassifiedResults() {
  if (SoakRunActive != 0) return;
  TodaysFixturesFromMenu = 0;
  FrontEnd_RunScreen(ClassifiedResultsMenu);
}

// The two menus differ only in their title. Both share the handler, which reads the page from the
// view.
const MenuItem TodaysFixturesMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(Results_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO, 320, 36, ALIGN_CENTRED, 0, MenuArg(kTextTodaysFixtures), {}},
    RESULTS_BODY,
};

const MenuItem ClassifiedResultsMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(Results_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO, 320, 36, ALIGN_CENTRED, 0, MenuArg(kTextClassifiedResults), {}},
    RESULTS_BODY,
};
#undef RESULTS_BODY

// ---- the reset ----

void Results_Reset() {
  // Restores every field's default, then rebuilds all eight layouts' groups from kLayouts with
  // zero counts and top rows.
  gRes = ResultsState{};
  for (int l = 0; l < RESULT_LAYOUTS; ++l)
    for (int g = 0; g < RESULT_GROUPS; ++g)
      gRes.table[l][g] = {kLayouts[l][g].division, kLayouts[l][g].cup, 0, 0};
  ResultsView& v = gRes.view;
  v.page = 0;
  v.layout = 0;
  v.groups = Results_UsedGroups(0);
  v.humanFixture = -1;
  // The view starts on layout 0 with no fixtures, blank rows and an empty group list, so drawing
  // before the first open finds valid data.
  std::fill(v.fixtures, v.fixtures + RESULT_MAX_FIXTURES, int16_t{-1});
  v.title = kTextClassifiedResults;
  for (ResultRow& r : v.rows) r = TodaysBlankRow();
  gRes.headingPtr = v.heading;
  gRes.list[0] = {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};
}
// Runs this reset with the menus' reset; the static below also runs it once at program start.
REGISTER_RESET(RESET_MENUS, Results_Reset);
// The layouts as a new program has them.
[[maybe_unused]] static const int gResultsStart = (Results_Reset(), 0);
