// The fixture sheets and the Champions League groups (see fixture_sheets.h).
#include "menus/screens/stats/fixture_sheets.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/screens/stats/stats_common.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "world/text_numbers.h"
#include "season/postmatch.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/records.h"

namespace {

// Text numbers used on both screens: the home and away venue letters, the separators of a played
// and an unplayed group match, and the message shown while the groups are not drawn.
constexpr int16_t kTextH = 102, kTextA = 103, kSheetsTextDash = 125, kSheetsTextVs = 152, kTextNoFixtures = 159;
constexpr int16_t kTextChampionsLeague = 1400;  // "Champ. League"
// Country abbreviations sit at consecutive text numbers from this base, one per country code;
// NameWithCountry only uses codes below kCountryTexts. For example, country 3 gives text 503.
constexpr int16_t kSheetsTextCountryShort = 500;  // + country: "ENG" ...
constexpr int16_t kTextPld = 137;               // "Pld", "W", "D", "L", "GF", "GA", "Pts."
constexpr int16_t kArrowsIcon = 1292;
// Menu options the screens leave to: the office, a club's squad opened from a group row, and the
// groups screen itself, which OpenClub stores as the option to come back to.
constexpr int16_t kSheetsOptionOffice = 3, kSheetsOptionClub = 2, kOptionGroups = 48;
constexpr int16_t kSheetsOptionJobCentre = 43;
constexpr int kCountryTexts = 32;

// The exits go back to the office, or to The Job Centre the screens were
// opened from.
int16_t SheetsExitOption() { return JobCentreFlag == 1 ? kSheetsOptionJobCentre : kSheetsOptionOffice; }
// Gives the text number of a club's name through its database id. Anything that is not a world
// club gives -1, which keeps blank opponent and table fields blank.
int16_t SheetsClubText(int16_t club) {
  return IsWorldClub(club) ? GNW_GetClubTextNo(GNW_GetClubDbId(club)) : int16_t{-1};
}
// A fixture counts as scored only when both goal fields are set; if one side is still
// GOALS_NOT_PLAYED, the whole score stays blank.
bool SheetsHasScore(int16_t fixture) {
  return GNW_GetFixtureHomeGoals(fixture) != GOALS_NOT_PLAYED && GNW_GetFixtureAwayGoals(fixture) != GOALS_NOT_PLAYED;
}

// ======================================================================
// The fixture sheets
// ======================================================================

struct SheetState {
  // The sheets screen's only state. FixtureSheets_Open sets the club and the window of matches,
  // FixtureSheets_Fill rebuilds the sheets on every redraw, and DrawSheets and the menu items read
  // the result.
  FixtureSheetsView view{};
};
SheetState gSheet;

// Value-initialisation first clears the three flags; then the fields whose empty value is not zero
// are set. DrawSheets skips a row when player is below 0 and hides goals and mark while they are
// BLANK_S16.
void BlankEntry(FixtureSheetEntry& e) {
  e = FixtureSheetEntry{};
  e.player = -1;
  e.number = BLANK_S16;
  e.name = -1;
  e.goals = BLANK_S16;
  e.mark = BLANK_S16;
}

// Value-initialisation also empties the four strings, so a blank sheet draws empty text. Every
// entry is then blanked as well.
void BlankSheet(FixtureSheet& s) {
  s = FixtureSheet{};
  s.fixture = -1;
  s.opponent = -1;
  s.competition = -1;
  s.ownGoals = s.otherGoals = BLANK_S16;
  s.opponentName = -1;
  s.venue = -1;
  for (FixtureSheetEntry& e : s.entries) BlankEntry(e);
}

// The club's own side of a fixture: its 16 six-byte entries {int16 player,
// mark byte, flag byte (goals, booked, sent off, man of the match)}.
void ReadEntries(FixtureSheet& s, int16_t fixture, int side) {
  const FixtureRecord* record = Fixture_GetRecord(fixture);
  // Without a record the entries keep the blank state that FillSheet's BlankSheet gave them.
  if (record == nullptr) return;
  for (int i = 0; i < FIXTURE_SHEET_ROWS; ++i) {
    // Row i of the sheet lies at the side's offset (home or away) plus i entry sizes; the shirt
    // number drawn is i + 1, not a value read from the data.
    const uint8_t* entry = record->bytes + FIXTURE_SIDE_OFFSET[side] + i * FIXTURE_PLAYER_ENTRY_SIZE;
    // The player number is stored little-endian in the first two bytes. The cast to int16_t makes
    // 0xFFFF read as -1, the empty-row marker.
    const auto player = static_cast<int16_t>(entry[0] | entry[1] << 8);
    FixtureSheetEntry& e = s.entries[i];
    BlankEntry(e);
    // An entry without a player (-1) is an empty row: no name is looked up.
    if (player < 0 || player >= MAX_PLAYERS) continue;
    e.player = player;
    e.number = static_cast<int16_t>(i + 1);
    e.name = GNW_GetPlayerTextNo(player);
    const uint8_t mark = entry[2], flags = entry[3];
    // A mark of 0 leaves the field BLANK_S16, so no mark is drawn. The same goes for a goal count
    // of 0 below.
    if (mark != 0) e.mark = mark;
    // The goal count sits in the low bits of the flag byte under FIXTURE_ENTRY_GOALS_MASK; the
    // booking, sending-off and man-of-the-match bits share the same byte.
    const int goals = flags & FIXTURE_ENTRY_GOALS_MASK;
    if (goals != 0) e.goals = static_cast<int16_t>(goals);
    e.booked = (flags & FIXTURE_ENTRY_BOOKED) != 0;
    e.sentOff = (flags & FIXTURE_ENTRY_SENT_OFF) != 0;
    e.starMan = (flags & FIXTURE_ENTRY_MAN_OF_MATCH) != 0;
  }
}

// Fills one sheet from the club's point of view. Opponent, venue letter, score and player entries
// all depend on which side the club was on.
void FillSheet(FixtureSheet& s, int16_t fixture, int16_t club) {
  BlankSheet(s);
  s.fixture = fixture;
  const int16_t home = GNW_GetFixtureHomeClub(fixture), away = GNW_GetFixtureAwayClub(fixture);
  // The club counts as away only when it is the away club and not also the home club, so a fixture
  // with the club on both sides is read from the home side.
  s.away = away == club && home != club;
  s.opponent = s.away ? home : away;
  s.opponentName = SheetsClubText(s.opponent);
  s.competition = GNW_GetFixtureCompetition(fixture);
  s.venue = s.away ? kTextA : kTextH;
  // Only the low 24 bits of the attendance are kept, and the crowd text is formatted from that
  // value.
  s.attendance = Fixture_GetAttendance(fixture) & 0xFFFFFF;
  std::snprintf(s.crowd, sizeof s.crowd, "%s", GNW_FormatThousands(s.attendance));
  if (SheetsHasScore(fixture)) {
    const int16_t homeGoals = GNW_GetFixtureHomeGoals(fixture), awayGoals = GNW_GetFixtureAwayGoals(fixture);
    // Goals are swapped into the club's order. Example: the club away, home 2 and away 1, gives
    // ownGoals 1, otherGoals 2 and score "1 - 2". Without a score both stay BLANK_S16 and the
    // score text stays empty.
    s.ownGoals = s.away ? awayGoals : homeGoals;
    s.otherGoals = s.away ? homeGoals : awayGoals;
    std::snprintf(s.score, sizeof s.score, "%d - %d", s.ownGoals, s.otherGoals);
  }
  int16_t dayOfMonth = 0, month = 0, weekday = 0;
  GNW_GetDateOfDay(GNW_GetFixtureDay(fixture), &dayOfMonth, &month, &weekday);
  // Zero-padded day and month: day 5 of month 3 gives "05/03".
  std::snprintf(s.date, sizeof s.date, "%02d/%02d", dayOfMonth, month);
  int16_t round = -1, extra = -1;
  // GNW_GetCompTextNo returns the competition name and may fill in a round text and an extra text;
  // each one that is not negative is appended after a space.
  const int16_t name = GNW_GetCompTextNo(s.competition, &round, &extra);
  std::snprintf(s.competitionName, sizeof s.competitionName, "%s", GetTextNoAddr(name));
  for (const int16_t more : {round, extra}) {
    if (more < 0) continue;
    // snprintf cannot safely read the buffer it writes into, so each append goes through this
    // buffer of equal size. The memcpy then copies back the truncated, terminated result.
    char joined[sizeof s.competitionName];
    std::snprintf(joined, sizeof joined, "%s %s", s.competitionName, GetTextNoAddr(more));
    std::memcpy(s.competitionName, joined, sizeof joined);
  }
  // The club's own players come from side 1 when it played away and from side 0 otherwise.
  ReadEntries(s, fixture, s.away ? 1 : 0);
}

// The three sheets start 200 pixels apart. Player rows start at y 145 and are 18 pixels apart, so
// row 15 starts at 145 + 270 = 415.
constexpr int kSheetX[FIXTURE_SHEETS] = {38, 238, 438};
constexpr int kSheetWidth = 190, kSheetRowY = 145, kSheetRowStep = 18;

// Ignores the region the menu passes in and draws at fixed positions. Only the first count sheets
// are drawn, each as a header box followed by sixteen shaded rows.
void DrawSheets(int, int, int, int) {
  const FixtureSheetsView& v = gSheet.view;
  for (int k = 0; k < v.count && k < FIXTURE_SHEETS; ++k) {
    const FixtureSheet& s = v.sheets[k];
    const int x = kSheetX[k];
    DrawDarkShadeBox(x - 4, 52, kSheetWidth + 4, 82, 0);
    SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
    SetFont(1);
    DoTextAddr(x, 62, ALIGN_LEFT | ALIGN_VMIDDLE, GetTextNoAddr(s.opponentName));
    DoTextAddr(x, 80, ALIGN_LEFT | ALIGN_VMIDDLE, s.score);
    SetFont(0);
    DoTextAddr(x, 96, ALIGN_LEFT | ALIGN_VMIDDLE, s.date);
    DoTextAddr(x, 110, ALIGN_LEFT | ALIGN_VMIDDLE, s.crowd);
    DoTextAddr(x + kSheetWidth - 4, 110, ALIGN_RIGHT | ALIGN_VMIDDLE, GetTextNoAddr(s.venue));
    DoTextAddr(x, 124, ALIGN_LEFT | ALIGN_VMIDDLE, s.competitionName);
    for (int r = 0; r < FIXTURE_SHEET_ROWS; ++r) {
      const int y = kSheetRowY + kSheetRowStep * r;
      SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0);
      // Every row's band is drawn, alternating shades 25 and 50, even for empty rows, so each
      // sheet keeps its full height.
      DrawShadeRectangle(x - 4, y, kSheetWidth + 4, kSheetRowStep, r % 2 ? 50 : 25);
      const FixtureSheetEntry& e = s.entries[r];
      if (e.player < 0) continue;
      const int mid = y + kSheetRowStep / 2;
      // The shirt number ends at x + 14 and the name starts at x + 20. Goals and mark are
      // right-aligned at x + 118 and x + 140, and the three icons follow them.
      DoNumber(x + 14, mid, ALIGN_RIGHT | ALIGN_VMIDDLE, e.number);
      DoTextAddr(x + 20, mid, ALIGN_LEFT | ALIGN_VMIDDLE, GetTextNoAddr(e.name));
      if (e.goals != BLANK_S16) DoNumber(x + 118, mid, ALIGN_RIGHT | ALIGN_VMIDDLE, e.goals);
      if (e.mark != BLANK_S16) DoNumber(x + 140, mid, ALIGN_RIGHT | ALIGN_VMIDDLE, e.mark);
      if (e.booked) DoIcon(x + 146, mid, ALIGN_LEFT | ALIGN_VMIDDLE, SHEET_BOOKED_ICON);
      if (e.sentOff) DoIcon(x + 152, mid, ALIGN_LEFT | ALIGN_VMIDDLE, SHEET_SENT_OFF_ICON);
      if (e.starMan) DoIcon(x + 164, mid, ALIGN_LEFT | ALIGN_VMIDDLE, SHEET_STAR_ICON);
    }
  }
}

// ======================================================================
// The Champions League groups
// ======================================================================

struct GroupState {
  // The groups screen state. view.group is kept between redraws and is changed by
  // ChampionsGroups_Previous and ChampionsGroups_Next; ChampionsGroups_Fill rebuilds everything
  // else from the fixture list.
  ChampionsGroupsView view{};
};
GroupState gGroups;

void BlankStanding(GroupStanding& s) {
  // Aggregate order follows GroupStanding: club, name, then the seven counters, all blank.
  s = {-1, -1, BLANK_S16, BLANK_S16, BLANK_S16, BLANK_S16, BLANK_S16, BLANK_S16, BLANK_S16};
}

// Value-initialisation empties both name strings, so an empty match row has no text to draw.
void BlankMatch(GroupMatchRow& m) {
  m = GroupMatchRow{};
  m.fixture = -1;
  m.home = m.away = -1;
  m.homeGoals = m.awayGoals = BLANK_S16;
  m.separator = -1;
}

// "Name (ENG)": the club's name and its country's three letters.
void NameWithCountry(char* out, size_t size, int16_t club) {
  // A non-club gets an empty string, so its row prints no name.
  out[0] = 0;
  if (!IsWorldClub(club)) return;
  const int16_t country = GNW_GetClubCountry(club);
  // Country codes outside 0 to kCountryTexts - 1 get text -1 instead of an abbreviation.
  const int16_t abbreviation = country >= 0 && country < kCountryTexts ? static_cast<int16_t>(kSheetsTextCountryShort + country)
                                                                        : int16_t{-1};
  std::snprintf(out, size, "%s (%s)", GetTextNoAddr(SheetsClubText(club)), GetTextNoAddr(abbreviation));
}

// One row's counters start at 0; a slot without a club stays blank.
struct Tally {
  // Counters are int here and only narrowed to int16_t when copied into the table. club -1 marks a
  // slot without a club.
  int16_t club;
  int won, drawn, lost, goalsFor, goalsAgainst, points;
};

// Example: own 2, other 1 adds 2 to goalsFor, 1 to goalsAgainst, one win and 3 points. A 1-1 adds
// one draw and 1 point; a loss adds no points.
void Count(Tally& t, int own, int other) {
  t.goalsFor += own;
  t.goalsAgainst += other;
  if (own > other) {
    ++t.won;
    t.points += 3;
  } else if (own == other) {
    ++t.drawn;
    t.points += 1;
  } else {
    ++t.lost;
  }
}

// Whether row a goes below row b: fewer points; on equal points a smaller
// sum of goals for and against; then fewer goals for.
bool GoesBelow(const Tally& a, const Tally& b) {
  // Only strict comparisons decide, so two rows equal on all three keys return false and the swap
  // sort leaves them in slot order. Example: both on 4 points, a with 3 for and 3 against (sum 6)
  // and b with 2 for and 1 against (sum 3); b goes below a.
  if (a.points != b.points) return a.points < b.points;
  const int sumA = a.goalsFor + a.goalsAgainst, sumB = b.goalsFor + b.goalsAgainst;
  if (sumA != sumB) return sumA < sumB;
  return a.goalsFor < b.goalsFor;
}

// The subtables pass each row's repetition index as the row number; a null hotspot answers 0.
int16_t StandingClicked(MenuHotspot* spot) { return spot ? ChampionsGroups_ClickStanding(spot->repetition) : 0; }
int16_t SheetsHomeClicked(MenuHotspot* spot) { return spot ? ChampionsGroups_ClickMatch(spot->repetition, 0) : 0; }
int16_t SheetsAwayClicked(MenuHotspot* spot) { return spot ? ChampionsGroups_ClickMatch(spot->repetition, 1) : 0; }

// Standings rows start at y 90 and match rows at y 180, 20 pixels apart. ChampionsGroupsMenu's
// subtables use the same values, so the click bands line up with the drawn rows.
constexpr int kStandingsY = 90, kMatchesY = 180, kGroupRowStep = 20;

void DrawGroups(int, int, int, int) {
  const ChampionsGroupsView& v = gGroups.view;
  // The shaded boxes appear only once the groups are drawn. Before that, the screen shows just the
  // no-fixtures text set by ChampionsGroups_Fill.
  if (!v.noFixtures) {
    DrawDarkShadeBox(32, kStandingsY - 2, 576, kGroupRowStep * CHAMPIONS_GROUP_CLUBS + 4, 0);
    DrawDarkShadeBox(32, kMatchesY - 2, 576, kGroupRowStep * CHAMPIONS_GROUP_MATCHES + 4, 0);
  }
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  SetFont(0);
  for (int r = 0; r < CHAMPIONS_GROUP_CLUBS; ++r) {
    const GroupStanding& s = v.table[r];
    if (s.club < 0) continue;
    const int y = kStandingsY + kGroupRowStep * r + kGroupRowStep / 2;
    char name[64];
    NameWithCountry(name, sizeof name, s.club);
    DoTextAddr(240, y, ALIGN_RIGHT | ALIGN_VMIDDLE, name);
    // Seven figures in heading order, 30 pixels apart from x 300, at the same x positions
    // GROUP_HEADING gives the column headings.
    const int16_t figures[7] = {s.played, s.won, s.drawn, s.lost, s.goalsFor, s.goalsAgainst, s.points};
    for (int c = 0; c < 7; ++c) DoNumber(300 + 30 * c, y, ALIGN_HCENTRE | ALIGN_VMIDDLE, figures[c]);
  }
  for (int r = 0; r < v.matchCount && r < CHAMPIONS_GROUP_MATCHES; ++r) {
    const GroupMatchRow& m = v.matches[r];
    if (m.fixture < 0) continue;
    const int y = kMatchesY + kGroupRowStep * r + kGroupRowStep / 2;
    DoTextAddr(240, y, ALIGN_RIGHT | ALIGN_VMIDDLE, m.homeName);
    // Goals are drawn only for a played match. The separator text between them is the dash for a
    // played match or the versus text otherwise.
    if (m.homeGoals != BLANK_S16) DoNumber(256, y, ALIGN_HCENTRE | ALIGN_VMIDDLE, m.homeGoals);
    DoTextAddr(276, y, ALIGN_HCENTRE | ALIGN_VMIDDLE, GetTextNoAddr(m.separator));
    if (m.awayGoals != BLANK_S16) DoNumber(296, y, ALIGN_HCENTRE | ALIGN_VMIDDLE, m.awayGoals);
    DoTextAddr(312, y, ALIGN_LEFT | ALIGN_VMIDDLE, m.awayName);
  }
}

// A single 540-pixel-wide click band; the groups menu repeats it once per table row, and the
// repetition becomes the row number.
const MenuItem kStandingRow[] = {
    {MI_CLICK_REGION, 0, 0, 540, kGroupRowStep, MenuArg(-1), MenuArg(StandingClicked)},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
// A match row split at x 276, where the separator is centred: the left half opens the home club
// and the right half the away club.
const MenuItem kMatchRow[] = {
    {MI_CLICK_REGION, 0, 0, 276, kGroupRowStep, MenuArg(-1), MenuArg(SheetsHomeClicked)},
    {MI_CLICK_REGION, 276, 0, 264, kGroupRowStep, MenuArg(-1), MenuArg(SheetsAwayClicked)},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

}  // namespace

// ======================================================================
// The fixture sheets
// ======================================================================

const FixtureSheetsView& FixtureSheets_View() { return gSheet.view; }

// played is clamped to 0 and is 0 for a non-club. first shows the latest three matches: played 7
// gives first 4 (matches 4, 5, 6), and played 2 gives first 0.
void FixtureSheets_Open(int16_t club) {
  FixtureSheetsView& v = gSheet.view;
  v.club = club;
  v.clubName = SheetsClubText(club);
  v.played = IsWorldClub(club) ? std::max<int16_t>(GNW_CountClubGamesPlayed(club), 0) : int16_t{0};
  v.first = static_cast<int16_t>(std::max(v.played - FIXTURE_SHEETS, 0));
  DPRINT(DEBUG_GENERAL, 10, "FixtureSheets(): club %d played %d first %d\n", club, v.played, v.first);
}

// Walks the fixture list from its start and counts only the club's matches that are neither
// friendlies nor special. The walk stops at the first empty slot or the first fixture dated today
// or later, after played matches, or once three sheets are filled.
void FixtureSheets_Fill() {
  FixtureSheetsView& v = gSheet.view;
  v.count = 0;
  for (FixtureSheet& s : v.sheets) BlankSheet(s);
  if (!IsWorldClub(v.club)) return;
  const int16_t today = GNW_GetCurrentDay();
  int counted = 0;
  for (int n = 0; n < NUM_FIXTURES && counted < v.played && v.count < FIXTURE_SHEETS; ++n) {
    const auto fixture = static_cast<int16_t>(n);
    const int16_t day = GNW_GetFixtureDay(fixture);
    if (day == FIXTURE_EMPTY_DAY || day >= today) break;
    if (GNW_GetFixtureHomeClub(fixture) != v.club && GNW_GetFixtureAwayClub(fixture) != v.club) continue;
    const int16_t code = GNW_GetFixtureCompetition(fixture);
    if (code == COMP_FRIENDLY || code == COMP_SPECIAL) continue;
    // Only matches counted from index first on fill sheets. With first 4 and played 7, counted
    // matches 4, 5 and 6 fill sheets 0 to 2.
    if (counted >= v.first) FillSheet(v.sheets[v.count++], fixture, v.club);
    ++counted;
  }
}

int16_t FixtureSheets_Handler(const MenuItem*) {
  // When StatsScreen_Entered(2) is true, the view is opened for MenuClub if that is a world club,
  // and otherwise for the human manager's club. Every call then refills, so a change to first
  // shows up on the next redraw.
  if (StatsScreen_Entered(2)) FixtureSheets_Open(IsWorldClub(MenuClub) ? MenuClub : GNW_GetHumanClub(MenuManager));
  FixtureSheets_Fill();
  return 0;
}

int16_t FixtureSheets_Back(MenuHotspot*) {
  FixtureSheetsView& v = gSheet.view;
  // first never goes below 0; at 0 the click does nothing.
  if (v.first <= 0) {
    DPRINT(DEBUG_GENERAL, 10, "FixtureSheets(): no earlier match\n");
    return MENU_RESULT_DONE;
  }
  --v.first;
  DPRINT(DEBUG_GENERAL, 10, "FixtureSheets(): first %d\n", v.first);
  return MENU_RESULT_REDRAW;
}

int16_t FixtureSheets_Forward(MenuHotspot*) {
  FixtureSheetsView& v = gSheet.view;
  // The upper limit is played - 3. With played 7, first stops at 4. With played 2 the limit is -1,
  // so first 0 already meets it and Forward never moves.
  if (v.first >= v.played - FIXTURE_SHEETS) {
    DPRINT(DEBUG_GENERAL, 10, "FixtureSheets(): no later match\n");
    return MENU_RESULT_DONE;
  }
  ++v.first;
  DPRINT(DEBUG_GENERAL, 10, "FixtureSheets(): first %d\n", v.first);
  return MENU_RESULT_REDRAW;
}

int16_t FixtureSheets_Exit(MenuHotspot*) {
  // The exit goes to the option SheetsExitOption picks from JobCentreFlag.
  MenuOption = SheetsExitOption();
  return MENU_RESULT_LEAVE;
}

// The header handler refills the sheets. The two 13-pixel click regions either side of the arrows
// icon at x 49 step back and forward.
const MenuItem FixtureSheetsMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(FixtureSheets_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_ICON, 49, 442, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(kArrowsIcon), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_TEXTNO_VAR, 80, 36, ALIGN_LEFT | ALIGN_VMIDDLE, 0, MenuVar(&gSheet.view.clubName), {}},
    {MI_OWNER_DRAW, 0, 50, 640, 380, MenuArg(DrawSheets), {}},
    {MI_CLICK_REGION, 32, 442, 13, 30, MenuArg(-1), MenuArg(FixtureSheets_Back)},
    {MI_CLICK_REGION, 53, 442, 13, 30, MenuArg(-1), MenuArg(FixtureSheets_Forward)},
    {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(FixtureSheets_Exit)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// ======================================================================
// The Champions League groups
// ======================================================================

const ChampionsGroupsView& ChampionsGroups_View() { return gGroups.view; }

void ChampionsGroups_Fill() {
  ChampionsGroupsView& v = gGroups.view;
  // Every row is blanked first, so a group with fewer matches or clubs leaves no rows from the
  // group shown before.
  for (GroupStanding& s : v.table) BlankStanding(s);
  for (GroupMatchRow& m : v.matches) BlankMatch(m);
  v.matchCount = 0;
  // The group is clamped to 0 to 7 before it is used as an index.
  v.group = std::clamp<int16_t>(v.group, 0, CHAMPIONS_GROUPS - 1);
  // The first slot of the first group empty: the groups are not drawn yet.
  v.noFixtures = GNW_GetChampionsLeagueGroupClub(0, 0) == -1;
  v.noFixturesText = v.noFixtures ? kTextNoFixtures : int16_t{-1};
  v.groupName = v.noFixtures ? int16_t{-1} : GNW_GetGroupTextNo(v.group);
  if (v.noFixtures) return;

  // Zero-initialised, so every counter starts at 0 before the matches are added.
  Tally tally[CHAMPIONS_GROUP_CLUBS] = {};
  for (int slot = 0; slot < CHAMPIONS_GROUP_CLUBS; ++slot) {
    const int16_t club = GNW_GetChampionsLeagueGroupClub(static_cast<int16_t>(slot), v.group);
    tally[slot].club = IsWorldClub(club) ? club : int16_t{-1};  // a slot without a club is an empty row
  }
  // Returns the tally slot holding a club, or -1. The club >= 0 check stops a -1 club from
  // matching an empty slot. Slots are taken before the sort, which is why the sort waits until
  // every match is counted.
  auto slotOf = [&tally](int16_t club) {
    for (int slot = 0; slot < CHAMPIONS_GROUP_CLUBS; ++slot)
      if (tally[slot].club >= 0 && tally[slot].club == club) return slot;
    return -1;
  };
  const int16_t today = GNW_GetCurrentDay();
  // The group's matches in list order, as many as the page has rows.
  for (int n = 0; n < NUM_FIXTURES && v.matchCount < CHAMPIONS_GROUP_MATCHES; ++n) {
    const auto fixture = static_cast<int16_t>(n);
    const int16_t day = GNW_GetFixtureDay(fixture);
    // The walk ends at the first empty slot of the fixture list. Unlike the sheets, it carries on
    // past today to list the group's future matches.
    if (day == FIXTURE_EMPTY_DAY) break;
    if (GNW_GetFixtureCompetition(fixture) != CHAMPIONS_GROUP_COMP) continue;
    const int16_t home = GNW_GetFixtureHomeClub(fixture), away = GNW_GetFixtureAwayClub(fixture);
    const int homeSlot = slotOf(home), awaySlot = slotOf(away);
    // A match is listed if either club belongs to this group.
    if (homeSlot < 0 && awaySlot < 0) continue;
    GroupMatchRow& m = v.matches[v.matchCount++];
    m.fixture = fixture;
    m.home = home;
    m.away = away;
    NameWithCountry(m.homeName, sizeof m.homeName, home);
    NameWithCountry(m.awayName, sizeof m.awayName, away);
    // Played: a day before today, with its score (a match without one counts
    // for nobody).
    if (day >= today || !SheetsHasScore(fixture)) {
      m.separator = kSheetsTextVs;
      continue;
    }
    m.homeGoals = GNW_GetFixtureHomeGoals(fixture);
    m.awayGoals = GNW_GetFixtureAwayGoals(fixture);
    m.separator = kSheetsTextDash;
    // Only a side that has a slot in this group is tallied.
    if (homeSlot >= 0) Count(tally[homeSlot], m.homeGoals, m.awayGoals);
    if (awaySlot >= 0) Count(tally[awaySlot], m.awayGoals, m.homeGoals);
  }
  // Three passes over the three neighbouring pairs.
  for (int pass = 0; pass < CHAMPIONS_GROUP_CLUBS - 1; ++pass)
    for (int i = 0; i + 1 < CHAMPIONS_GROUP_CLUBS; ++i)
      if (GoesBelow(tally[i], tally[i + 1])) std::swap(tally[i], tally[i + 1]);
  // Row r of the table is the r-th tally after the sort. An empty slot's table row stays blank.
  for (int r = 0; r < CHAMPIONS_GROUP_CLUBS; ++r) {
    const Tally& t = tally[r];
    if (t.club < 0) continue;
    GroupStanding& s = v.table[r];
    s.club = t.club;
    s.name = SheetsClubText(t.club);
    s.won = static_cast<int16_t>(t.won);
    s.drawn = static_cast<int16_t>(t.drawn);
    s.lost = static_cast<int16_t>(t.lost);
    // played is the sum of won, drawn and lost, so it counts only the matches tallied above.
    s.played = static_cast<int16_t>(t.won + t.drawn + t.lost);
    s.goalsFor = static_cast<int16_t>(t.goalsFor);
    s.goalsAgainst = static_cast<int16_t>(t.goalsAgainst);
    s.points = static_cast<int16_t>(t.points);
  }
}

int16_t ChampionsGroups_Handler(const MenuItem*) {
  const bool entry = StatsScreen_Entered(2);
  // Every fresh entry starts at the first group; later redraws keep the group the arrows chose.
  if (entry) gGroups.view.group = 0;
  ChampionsGroups_Fill();
  if (entry)
    DPRINT(DEBUG_GENERAL, 10, "ChampionsGroups(): group %d matches %d%s\n", gGroups.view.group,
           gGroups.view.matchCount, gGroups.view.noFixtures ? " no fixtures" : "");
  return 0;
}

int16_t ChampionsGroups_Previous(MenuHotspot*) {
  ChampionsGroupsView& v = gGroups.view;
  // The group never goes below 0; ChampionsGroups_Next stops at CHAMPIONS_GROUPS - 1 in the same
  // way.
  if (v.group <= 0) {
    DPRINT(DEBUG_GENERAL, 10, "ChampionsGroups(): no earlier group\n");
    return MENU_RESULT_DONE;
  }
  --v.group;
  DPRINT(DEBUG_GENERAL, 10, "ChampionsGroups(): group %d\n", v.group);
  return MENU_RESULT_REDRAW;
}

int16_t ChampionsGroups_Next(MenuHotspot*) {
  ChampionsGroupsView& v = gGroups.view;
  if (v.group >= CHAMPIONS_GROUPS - 1) {
    DPRINT(DEBUG_GENERAL, 10, "ChampionsGroups(): no later group\n");
    return MENU_RESULT_DONE;
  }
  ++v.group;
  DPRINT(DEBUG_GENERAL, 10, "ChampionsGroups(): group %d\n", v.group);
  return MENU_RESULT_REDRAW;
}

namespace {
int16_t OpenClub(int16_t club) {
  // A non-club, such as the -1 of an empty row, answers MENU_RESULT_DONE and the screen stays.
  if (!IsWorldClub(club)) return MENU_RESULT_DONE;
  MenuClub = club;
  // The squad screen leaves MenuClub on this club; the front end puts the
  // manager's own club back afterwards.
  MenuClubReset = 1;
  // Sets the groups screen as the option to come back to, then leaves to the club's squad option.
  ReturnMenuOption = kOptionGroups;
  MenuOption = kSheetsOptionClub;
  DPRINT(DEBUG_GENERAL, 10, "ChampionsGroups(): club %d\n", club);
  return MENU_RESULT_LEAVE;
}
}  // namespace

int16_t ChampionsGroups_ClickStanding(int row) {
  // Out-of-range rows do nothing; a blank table row holds club -1 and is turned away by OpenClub.
  if (row < 0 || row >= CHAMPIONS_GROUP_CLUBS) return MENU_RESULT_DONE;
  return OpenClub(gGroups.view.table[row].club);
}

int16_t ChampionsGroups_ClickMatch(int row, int side) {
  if (row < 0 || row >= CHAMPIONS_GROUP_MATCHES) return MENU_RESULT_DONE;
  const GroupMatchRow& m = gGroups.view.matches[row];
  // A blank match row (fixture -1) does nothing. side 0 opens the home club and any other value
  // the away club.
  if (m.fixture < 0) return MENU_RESULT_DONE;
  return OpenClub(side == 0 ? m.home : m.away);
}

int16_t ChampionsGroups_Exit(MenuHotspot*) {
  // Leaves the same way as the sheets, through SheetsExitOption.
  MenuOption = SheetsExitOption();
  return MENU_RESULT_LEAVE;
}

// Heading c sits at the x of figure column c in DrawGroups and uses text kTextPld + c, so the
// seven headings must be consecutive texts.
#define GROUP_HEADING(c) \
  {MI_TEXTNO, 300 + 30 * (c), 70, ALIGN_CENTRED, 0, MenuArg(kTextPld + (c)), {}}

// The two subtables repeat the row click bands 4 and 12 times at the drawn row positions. Previous
// and Next are 15-pixel regions either side of the arrows icon's centre at x 320.
const MenuItem ChampionsGroupsMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(ChampionsGroups_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO, 320, 36, ALIGN_CENTRED, 0, MenuArg(kTextChampionsLeague), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    GROUP_HEADING(0), GROUP_HEADING(1), GROUP_HEADING(2), GROUP_HEADING(3),
    GROUP_HEADING(4), GROUP_HEADING(5), GROUP_HEADING(6),
    {MI_ICON, 320, 425, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(kArrowsIcon), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXTNO_VAR, 240, 65, ALIGN_RIGHT | ALIGN_VMIDDLE, 0, MenuVar(&gGroups.view.groupName), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXTNO_VAR, 320, 240, ALIGN_CENTRED, 0, MenuVar(&gGroups.view.noFixturesText), {}},
    {MI_OWNER_DRAW, 0, 80, 640, 340, MenuArg(DrawGroups), {}},
    {MI_SUBTABLE, 0, kStandingsY, CHAMPIONS_GROUP_CLUBS, kGroupRowStep, MenuArg(static_cast<const void*>(kStandingRow)),
     {}},
    {MI_SUBTABLE, 0, kMatchesY, CHAMPIONS_GROUP_MATCHES, kGroupRowStep, MenuArg(static_cast<const void*>(kMatchRow)),
     {}},
    {MI_CLICK_REGION, 305, 425, 15, 30, MenuArg(-1), MenuArg(ChampionsGroups_Previous)},
    {MI_CLICK_REGION, 320, 425, 15, 30, MenuArg(-1), MenuArg(ChampionsGroups_Next)},
    {MI_CLICK_REGION, 580, 440, 30, 30, MenuArg(-1), MenuArg(ChampionsGroups_Exit)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};
#undef GROUP_HEADING

// ---- the reset ----

void FixtureSheets_Reset() {
  // Both states go back to the empty form: no club, blank sheets, and a groups view that shows the
  // no-fixtures state until ChampionsGroups_Fill runs.
  gSheet = SheetState{};
  FixtureSheetsView& v = gSheet.view;
  v.club = -1;
  v.clubName = -1;
  for (FixtureSheet& s : v.sheets) BlankSheet(s);
  gGroups = GroupState{};
  ChampionsGroupsView& g = gGroups.view;
  g.noFixtures = true;
  g.groupName = -1;
  g.noFixturesText = -1;
  for (GroupStanding& s : g.table) BlankStanding(s);
  for (GroupMatchRow& m : g.matches) BlankMatch(m);
}
// Registered in the RESET_MENUS group, so both screens are cleared together with the other menus.
REGISTER_RESET(RESET_MENUS, FixtureSheets_Reset);
