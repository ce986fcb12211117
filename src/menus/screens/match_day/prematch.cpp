#include "menus/screens/match_day/prematch.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "clubsim/clubfacade.h"
#include "clubsim/squad.h"
#include "world/squadlist.h"
#include "engine/bytes.h"
#include "engine/reset.h"
#include "world/matchrec.h"
#include "world/soak_flag.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "menus/system/text_layout_watch.h"
#include "world/tactic_store.h"
#include "menus/front_end/contgame.h"
#include "season/playfix.h"
#include "season/postmatch.h"
#include "world/seasonstate.h"
#include "season/simmatch.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/players.h"
#include "world/playerstats.h"
#include "world/static_country.h"
#include "world/static_cups.h"

PreMatchInfo PreMatch;
char PreMatchCompLines[2][30];
char PreMatchClubNames[2][41];
char PreMatchPlayerNames[2][PREMATCH_ROWS][21];
int16_t MatchEventCursor = 0;

namespace {

constexpr int SIDES = 2;
constexpr int STARTERS = 11;
constexpr int MAX_SUBSTITUTES = PREMATCH_ROWS - STARTERS;  // 5
constexpr int LAST_FIVE = 5;
constexpr int RECORD_FIELDS = 5;

// Text colours of the pages.
constexpr int WHITE = 0, PALE_YELLOW = 1, BLACK = 2;
// Fonts.
constexpr int FONT_SMALL = 0, FONT_MEDIUM = 1, FONT_LARGE = 2;
// Alignments.
constexpr uint16_t LEFT_TOP = 5, CENTRE_TOP = 6, RIGHT_TOP = 7, CENTRED = 10;

constexpr int32_t PANEL_COLOUR = 0x2124;
constexpr int PANEL_SHADE = 68;

// The fixture's side blocks (season/postmatch.h): 16 entries of an int16
// player and 4 bytes of match figures (the rating first).

// The line-ups page: display line p at y = 105 + 18p; line 11 the caption.
constexpr int LINEUP_TOP = 105, LINEUP_LINE = 18, CAPTION_LINE = 11;

// Backgrounds.
constexpr int BACKGROUND_PAGES = 2, BACKGROUND_FORMATION = 11;

// Texts.
constexpr int TEXT_VS = 152, TEXT_HOME = 150, TEXT_AWAY = 151, TEXT_RECORD_COLUMN = 138;
constexpr int TEXT_APP = 1876, TEXT_PER = 692, TEXT_GLS = 683, TEXT_EXP = 1509, TEXT_SUBSTITUTES = 1886;
constexpr int TEXT_LAST_FIVE = 1850, TEXT_RATING_HEADING = 2011, TEXT_VENUE_HOME = 102, TEXT_VENUE_AWAY = 103;
constexpr int TEXT_DASH = 125, TEXT_TOP_PLAYERS = 1851, TEXT_TOP_SCORERS = 1852;

constexpr const int16_t* LABEL = &PageLabelColour;

constexpr PageButton Bar(int16_t x, int16_t y, int16_t w, int16_t h, int32_t text, int16_t id) {
  return PageButton{PAGE_BUTTON_TEXTNO, x, y, w, h, CENTRED, PageLabel(text), FONT_MEDIUM, LABEL, id};
}
constexpr PageButton BarEnd() { return PageButton{PAGE_END, 0, 0, 0, 0, 0, PageLabel(), 0, nullptr, 0}; }

void PreMatch_Reset() {
  PreMatch = PreMatchInfo{};
  for (auto& line : PreMatchCompLines) line[0] = 0;
  for (auto& name : PreMatchClubNames) name[0] = 0;
  for (auto& side : PreMatchPlayerNames)
    for (auto& name : side) name[0] = 0;
  MatchEventCursor = 0;
}
REGISTER_RESET(RESET_SEASON, PreMatch_Reset);

bool IsPlayer(int16_t player) { return player >= 0 && player < PlayerTotalCount; }

// The goals a list or a row shows: none for a goalkeeper.
int16_t OutfieldGoals(int16_t player) { return GNW_GetPositionType(player) == 0 ? 0 : GNW_GetPlayerGoals(player); }

// The side of the fixture the human manager runs (the home side when
// neither or both are his).
int HumanSide() {
  if (Club_GetControl(PreMatch.homeClub) == 0 && Club_GetControl(PreMatch.awayClub) != 0) return 1;
  return 0;
}
int16_t OpponentClub() { return HumanSide() == 0 ? PreMatch.awayClub : PreMatch.homeClub; }
int OpponentSide() { return 1 - HumanSide(); }

int16_t RowCount() { return static_cast<int16_t>(std::clamp<int>(PreMatch.substitutes, 0, MAX_SUBSTITUTES) + STARTERS); }

// The display line of a line-up row: the starters on lines 0-10, the
// substitutes under the caption.
int LineOfRow(int row) { return row < STARTERS ? row : row + 1; }
int LineY(int line) { return LINEUP_TOP + LINEUP_LINE * line; }

void SetTextColour(int colour) { SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, colour); }
void SetFillColour(int32_t colour) { SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, colour); }

// A shaded panel with a black one-pixel outline; the fill colour in force
// before is set back.
void DrawPanels(const int (*boxes)[4], int count) {
  const int32_t before = GetDrawAttribute(DRAW_ATTR_FILL_COLOUR);
  SetFillColour(PANEL_COLOUR);
  for (int i = 0; i < count; ++i) DrawShadeRectangle(boxes[i][0], boxes[i][1], boxes[i][2], boxes[i][3], PANEL_SHADE);
  SetFillColour(0);
  for (int i = 0; i < count; ++i) DrawRectangleOutline(boxes[i][0], boxes[i][1], boxes[i][2], boxes[i][3]);
  SetFillColour(before);
}

// A line-up name stands between its side's figure columns and the shirt
// icons: the home name right-aligned at 270 with the Exp column ending at
// 152, the away name from 370 with the APP column, 34 wide like each figure
// column, ending at 508. A name too wide for that room goes into the small
// font (kept on the row's middle), then as the surname alone, then cut, so it
// never runs into the figures whatever its length.
constexpr int LINEUP_FIGURE_COLUMN = 34, LINEUP_NAME_GAP = 4;
constexpr int LINEUP_HOME_NAME_ROOM = 270 - 152 - LINEUP_NAME_GAP;
constexpr int LINEUP_AWAY_NAME_ROOM = 508 - LINEUP_FIGURE_COLUMN - 370 - LINEUP_NAME_GAP;

void DrawLineupName(int x, int y, uint16_t alignment, const char* name, int room) {
  const int font = GetFont();
  SetFont(FONT_MEDIUM);
  DoNameFitted(x, y, alignment, name, room);
  SetFont(font);
}

// Both sides' figures of one line-ups row.
void DrawLineupRowFigures(int16_t player, int x0, int y) {
  if (!IsPlayer(player)) return;
  DoNumber(x0, y, RIGHT_TOP, GNW_GetPlayerApps(player));
  DoNumber(x0 + LINEUP_FIGURE_COLUMN, y, RIGHT_TOP, GNW_GetPlayerPerf(player));
  DoNumber(x0 + 2 * LINEUP_FIGURE_COLUMN, y, RIGHT_TOP, OutfieldGoals(player));
  DoNumber(x0 + 3 * LINEUP_FIGURE_COLUMN, y, RIGHT_TOP, GNW_GetPlayerExperiencePercent(player));
}

// The common frame around a page's content.
void BeginPage(int background) {
  DoBackground(background);
  CoverExitMark();  // the bars reach the corner; the pages are left by them
  SaveScreenBackground();
}

void EndPage(const PageButton* ownBar) {
  PageLabelColour = 0;
  if (SoakRunActive == 0) {
    const bool viewModes = (DayFlags & DAY_RELATED_DONE) != 0 && (DayFlags & DAY_LEFT_PAGES) != 0;
    const PageButton* bar = viewModes ? ViewModeBar : ownBar;
    SetPageButtons(bar);
    DrawPageButtons(bar);
  }
  UpdateMenuScreen();
  int x = 0, y = 0, buttons = 0;
  WaitPointerFrame(&x, &y, &buttons);
}

// The lists' lines stand 16 apart, and our shirts and cards are taller than
// that: an icon taller than its line shows only its middle 16 rows, so that
// it neither runs into the next line's icon nor under its shirt number.
constexpr int kPlayerListLine = 16;

// One list of the opposition page: name, status icon (and shirt), value.
void DrawPlayerList(const PreMatchListEntry* list, int textNo, int x0, bool needValue) {
  SetFont(FONT_MEDIUM);
  DoTextNo(x0, 245, LEFT_TOP, textNo);
  int y = 265;
  for (int i = 0; i < PREMATCH_LIST; ++i) {
    const PreMatchListEntry& entry = list[i];
    if (!IsPlayer(entry.player) || (needValue && entry.value <= 0)) continue;
    DoTextAddr(x0, y, LEFT_TOP, GNW_GetPlayerName(entry.player));
    int16_t shirt = -1;
    DoIconWithin(x0 + 140, y, CENTRE_TOP, SquadStatusIcon(entry, &shirt), kPlayerListLine);
    if (shirt >= 0) {
      SetFont(FONT_SMALL);
      DoNumber(x0 + 140, y + 5, CENTRE_TOP, shirt);
      SetFont(FONT_MEDIUM);
    }
    DoNumber(x0 + 190, y, RIGHT_TOP, entry.value);
    y += kPlayerListLine;
  }
}

struct SquadFigures {
  int16_t player, status, perf, goals;
};

// Sorts highest first by the field: at each place every later entry that is
// strictly greater than the one now there is swapped in.
void SortDescending(SquadFigures* list, int count, int16_t SquadFigures::*field) {
  for (int i = 0; i + 1 < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (list[j].*field > list[i].*field) std::swap(list[i], list[j]);
}

void FillTopList(PreMatchListEntry* out, const SquadFigures* sorted, int counted, int16_t SquadFigures::*field) {
  for (int i = 0; i < PREMATCH_LIST; ++i) out[i] = PreMatchListEntry{-1, 0, 0};
  for (int i = 0; i < std::min(counted, PREMATCH_LIST); ++i)
    out[i] = PreMatchListEntry{sorted[i].player, sorted[i].status, sorted[i].*field};
}

// The formation of a side: the human club's current tactic, or the one a
// computer manager builds for the side.
void BuildFormation(int side, int16_t club, bool human) {
  uint8_t* out = PreMatch.formations[side];
  std::memset(out, 0, TACTICS_RECORD_SIZE);
  if (human) {
    const uint8_t* record = HumanTacticRecord();
    if (record != nullptr) std::memcpy(out, record, TACTICS_RECORD_SIZE);
    return;
  }
  const int16_t manager = GNW_GetClubManager(club);
  int16_t tactic = 0, p15 = 0, p19 = 0, ph14 = 0;
  if (IsPlayer(manager)) {
    tactic = GNW_GetPlayerTacticType(manager);
    p15 = static_cast<int16_t>(Player_GetPersonalityStat(manager, 15) / 2);
    p19 = static_cast<int16_t>(Player_GetPersonalityStat(manager, 19) / 2);
    ph14 = static_cast<int16_t>(Player_GetPhysicalStat(manager, 14) / 2);
  }
  BuildSideFormation(side, tactic, p15, p19, ph14, 1, -1);
  std::memcpy(out, GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_FORMATION, TACTICS_RECORD_SIZE);
}

void DrawNameCentred(int x, int y, const char* text, int colour) {
  SetTextColour(colour);
  DoTextAddr(x, y, CENTRED, text);
}

}  // namespace

// ---- the bars ----

const PageButton LineupsPageBar[4] = {Bar(32, 440, 190, 30, 1018, PAGE_LEAVE), Bar(224, 440, 190, 30, 805, PAGE_FORMATION),
                                      Bar(416, 440, 190, 30, 1596, PAGE_OPPOSITION), BarEnd()};
const PageButton FormationPageBar[4] = {Bar(32, 440, 190, 30, 1018, PAGE_LEAVE), Bar(224, 440, 190, 30, 1595, PAGE_LINEUPS),
                                        Bar(416, 440, 190, 30, 1596, PAGE_OPPOSITION), BarEnd()};
const PageButton OppositionPageBar[4] = {Bar(32, 440, 190, 30, 1018, PAGE_LEAVE), Bar(224, 440, 190, 30, 1595, PAGE_LINEUPS),
                                         Bar(416, 440, 190, 30, 805, PAGE_FORMATION), BarEnd()};
const PageButton SummaryPageBar[5] = {Bar(40, 440, 140, 30, 1018, PAGE_LEAVE), Bar(184, 440, 140, 30, 1595, PAGE_LINEUPS),
                                      Bar(328, 440, 140, 30, 805, PAGE_FORMATION),
                                      Bar(472, 440, 140, 30, 1596, PAGE_OPPOSITION), BarEnd()};
const PageButton ViewModeBar[4] = {Bar(32, 430, 190, 40, 1702, PAGE_COMMENTARY), Bar(224, 430, 190, 40, 1703, PAGE_SCANNER),
                                   Bar(416, 430, 190, 40, 1704, PAGE_WATCH), BarEnd()};

// ---- the information ----

int16_t PreMatchSubstitutes(int16_t competition, int16_t homeClub) {
  constexpr int16_t FRIENDLY_SUBSTITUTES = 5;
  constexpr int16_t OUTSIDE_DIVISIONS = 5;  // divisions 6 and 7 have no rules of their own
  if (competition == COMP_FRIENDLY) return FRIENDLY_SUBSTITUTES;
  if (GameCountry < 0 || GameCountry >= NUM_GAME_COUNTRIES) return FRIENDLY_SUBSTITUTES;
  int value = OUTSIDE_DIVISIONS;
  if (competition >= COMP_CUP_FIRST && competition <= COMP_CUP_LAST) {
    const int cup = (competition - COMP_CUP_FIRST) / COMP_CUP_CODES;
    const int round = (competition - COMP_CUP_FIRST) % COMP_CUP_CODES % CUP_ROUNDS;
    value = CupRoundData[GameCountry][cup][round].substitutes;
  } else {
    const int16_t division = Club_GetDivision(homeClub);
    if (division >= 0 && division < NUM_DIVISIONS) value = DivisionRules[GameCountry][division].substitutes;
  }
  // A round the country does not play holds no number: the most a side names.
  if (value < 0 || value > MAX_SUBSTITUTES) value = MAX_SUBSTITUTES;
  return static_cast<int16_t>(value);
}

int16_t PreMatchSquadStatus(int16_t player, int16_t substitutes) {
  const int16_t shirt = GNW_GetPlayerShirt(player);
  if (shirt >= 1 && shirt <= STARTERS) return SQUAD_STARTING;
  if (shirt >= STARTERS + 1 && shirt <= substitutes + STARTERS) return SQUAD_SUBSTITUTE;
  if (Player_GetSuspension(player) != 0) return SQUAD_SUSPENDED;
  if (GNW_GetPlayerInFlag(player) != 0) return SQUAD_INJURED;
  if (GNW_IsPlayerUnavailable(player) != 0) return SQUAD_UNAVAILABLE;
  return SQUAD_NOT_PICKED;
}

int16_t SquadStatusIcon(const PreMatchListEntry& entry, int16_t* shirt) {
  if (shirt != nullptr) *shirt = -1;
  if (!IsPlayer(entry.player)) return ICON_BLANK;
  switch (entry.status) {
    case SQUAD_STARTING:
    case SQUAD_SUBSTITUTE:
      if (shirt != nullptr) *shirt = GNW_GetPlayerShirt(entry.player);
      return GNW_GetPositionTypeGraphic(entry.player);
    case SQUAD_SUSPENDED: return ICON_SUSPENDED_CARD;
    case SQUAD_INJURED: return ICON_INJURED_CARD;
    case SQUAD_UNAVAILABLE: return ICON_BLANK;
    case SQUAD_NOT_PICKED: return ICON_NOT_PICKED;
    default: return ICON_BLANK;
  }
}

void BuildPreMatchInfo(int16_t fixture) {
  const int16_t code = Fixture_GetCompetition(fixture);
  PreMatch.homeClub = Fixture_GetHomeClub(fixture);
  PreMatch.awayClub = Fixture_GetAwayClub(fixture);
  PreMatch.legFlag = Fixture_GetLegFlag(fixture);
  PreMatch.substitutes = PreMatchSubstitutes(code, PreMatch.homeClub);
  const int rows = RowCount();
  const int human = HumanSide();
  const int16_t clubs[SIDES] = {PreMatch.homeClub, PreMatch.awayClub};

  // The line-ups: per side the first listed player wearing each shirt.
  for (auto& side : PreMatch.lineups)
    for (auto& row : side) row = -1;
  for (int side = 0; side < SIDES; ++side) {
    CurrentManager = GNW_GetClubManager(clubs[side]);
    GNW_FillSquadList(clubs[side]);
    if (side != human) GNW_SelectSideForMatch(clubs[side], code, 0, PreMatch.substitutes);
    for (int row = 0; row < rows; ++row) {
      for (int i = 0; i < SquadListLength && i < SQUAD_LIST_SIZE; ++i) {
        const int16_t player = SquadList[i];
        if (IsPlayer(player) && GNW_GetPlayerShirt(player) == row + 1) {
          PreMatch.lineups[side][row] = player;
          break;
        }
      }
    }
  }

  // The opponent's league record.
  const int16_t opponent = OpponentClub();
  int16_t* record = PreMatch.opponentRecord;
  GNW_GetClubHomeRecord(opponent, &record[0], &record[1], &record[2], &record[3], &record[4]);
  GNW_GetClubAwayRecord(opponent, &record[5], &record[6], &record[7], &record[8], &record[9]);

  // Its last five league fixtures before today, newest first.
  for (auto& n : PreMatch.lastFive) n = -1;
  int found = 0;
  for (int n = NUM_FIXTURES - 1; n >= 0 && found < LAST_FIVE; --n) {
    const auto slot = static_cast<int16_t>(n);
    if (Fixture_GetDay(slot) >= DayOfSeason) continue;
    if (Fixture_GetHomeClub(slot) != opponent && Fixture_GetAwayClub(slot) != opponent) continue;
    if (Fixture_GetCompetition(slot) > 3) continue;
    PreMatch.lastFive[found++] = slot;
  }

  // Its best performers and scorers.
  GNW_FillSquadList(opponent);
  SquadFigures figures[SQUAD_LIST_SIZE];
  int count = 0, withPerf = 0, withGoals = 0;
  for (int i = 0; i < SquadListLength && i < SQUAD_LIST_SIZE; ++i) {
    const int16_t player = SquadList[i];
    if (!IsPlayer(player)) continue;
    SquadFigures& f = figures[count++];
    f.player = player;
    f.perf = GNW_GetPlayerPerf(player);
    f.goals = OutfieldGoals(player);
    f.status = PreMatchSquadStatus(player, PreMatch.substitutes);
    if (f.perf > 0) ++withPerf;
    if (f.goals > 0) ++withGoals;
  }
  SquadFigures sorted[SQUAD_LIST_SIZE];
  std::copy(figures, figures + count, sorted);
  SortDescending(sorted, count, &SquadFigures::perf);
  FillTopList(PreMatch.topPlayers, sorted, withPerf, &SquadFigures::perf);
  std::copy(figures, figures + count, sorted);
  SortDescending(sorted, count, &SquadFigures::goals);
  FillTopList(PreMatch.topScorers, sorted, withGoals, &SquadFigures::goals);

  for (int side = 0; side < SIDES; ++side) BuildFormation(side, clubs[side], side == human);
}

int16_t PastFixtureRating(int16_t fixture, int16_t club) {
  const FixtureRecord* record = Fixture_GetRecord(fixture);
  if (record == nullptr) return 0;
  const int side = Fixture_GetHomeClub(fixture) == club ? 0 : 1;
  const uint8_t* block = record->bytes + FIXTURE_SIDE_OFFSET[side];
  int total = 0, rated = 0;
  for (int e = 0; e < FIXTURE_SIDE_ENTRIES; ++e) {
    const uint8_t* entry = block + e * FIXTURE_PLAYER_ENTRY_SIZE;
    if (LoadI16(entry) == -1) continue;
    const int rating = entry[2];
    if (rating <= 0) continue;
    total += rating;
    ++rated;
  }
  return static_cast<int16_t>(rated == 0 ? 0 : total / rated);
}

// ---- the line-ups page ----

void DrawLineupRowShading() {
  const int lines = RowCount() + 1;  // the rows and the caption
  for (int p = 0; p < lines; ++p) {
    if (p == CAPTION_LINE) {
      const int32_t before = GetDrawAttribute(DRAW_ATTR_FILL_COLOUR);
      SetFillColour(0);
      DrawShadeRectangle(260, 305, 120, 14, 70);
      SetFillColour(before);
      continue;
    }
    DrawDarkShadeBox(20, LineY(p), 600, LINEUP_LINE, (p & 1) != 0 ? 1 : 0);
  }
}

void DrawCompetitionLine() {
  char line[sizeof PreMatchCompLines[0] * 2 + 2];
  std::snprintf(line, sizeof line, "%s %s", PreMatchCompLines[0], PreMatchCompLines[1]);
  SetFont(FONT_LARGE);
  DoTextAddr(320, 36, CENTRED, line);
}

void DrawLineupClubNames() {
  SetFont(FONT_LARGE);
  DoTextAddr(270, 66, RIGHT_TOP, PreMatchClubNames[0]);
  DoTextNo(320, 66, CENTRE_TOP, TEXT_VS);
  DoTextAddr(370, 66, LEFT_TOP, PreMatchClubNames[1]);
}

void DrawLineupTable() {
  SetFont(FONT_MEDIUM);
  static constexpr int kHeadings[4] = {TEXT_APP, TEXT_PER, TEXT_GLS, TEXT_EXP};
  for (int k = 0; k < 4; ++k) {
    DoTextNo(50 + LINEUP_FIGURE_COLUMN * k, 91, RIGHT_TOP, kHeadings[k]);
    DoTextNo(508 + LINEUP_FIGURE_COLUMN * k, 91, RIGHT_TOP, kHeadings[k]);
  }
  DoTextNo(320, LineY(CAPTION_LINE), CENTRE_TOP, TEXT_SUBSTITUTES);
  const int rows = RowCount();
  for (int row = 0; row < rows; ++row) {
    const int y = LineY(LineOfRow(row));
    const int16_t home = PreMatch.lineups[0][row], away = PreMatch.lineups[1][row];
    DrawLineupRowFigures(home, 50, y);
    DrawLineupName(270, y, RIGHT_TOP, PreMatchPlayerNames[0][row], LINEUP_HOME_NAME_ROOM);
    if (IsPlayer(home)) DoIcon(290, y, CENTRE_TOP, GNW_GetPositionTypeGraphic(home));
    DoNumber(320, y, CENTRE_TOP, row + 1);
    if (IsPlayer(away)) DoIcon(350, y, CENTRE_TOP, GNW_GetPositionTypeGraphic(away));
    DrawLineupName(370, y, LEFT_TOP, PreMatchPlayerNames[1][row], LINEUP_AWAY_NAME_ROOM);
    DrawLineupRowFigures(away, 508, y);
  }
}

void DrawLineupsPageContent() {
  DrawLineupRowShading();
  DrawCompetitionLine();
  DrawLineupClubNames();
  DrawLineupTable();
}

void ShowLineupsPage() {
  BeginPage(BACKGROUND_PAGES);
  DrawLineupsPageContent();
  EndPage(LineupsPageBar);
}

// ---- the formation page ----

void DrawFormationCompLines() {
  SetFont(FONT_LARGE);
  DoTextAddr(320, 36, CENTRED, PreMatchCompLines[0]);
  DoTextAddr(320, 54, CENTRED, PreMatchCompLines[1]);
}

void DrawFormationClubNames() {
  SetFont(FONT_LARGE);
  {
    const TextOutline shadow;
    DrawNameCentred(318, 75, PreMatchClubNames[0], BLACK);
  }
  DrawNameCentred(320, 73, PreMatchClubNames[0], WHITE);
  {
    const TextOutline shadow;
    DrawNameCentred(318, 418, PreMatchClubNames[1], BLACK);
  }
  DrawNameCentred(320, 420, PreMatchClubNames[1], WHITE);
}

void FormationFigurePoints(int side, const uint8_t* formation, FigurePoint points[11]) {
  constexpr int ROWS = 18;
  const int d = side == 0 ? 1 : -1;
  const int base = side == 0 ? 102 : 397;
  int16_t column[STARTERS], row[STARTERS];
  for (int k = 0; k < STARTERS; ++k) {
    column[k] = Tactic_GetColumn(formation, k + 1);
    row[k] = Tactic_GetRow(formation, k + 1);
  }
  column[0] = 7;  // the keeper stands in the middle of his line
  row[0] = 0;
  int used[ROWS] = {};
  for (int k = 0; k < STARTERS; ++k)
    if (row[k] >= 0 && row[k] < ROWS) ++used[row[k]];
  int rank[ROWS] = {}, n = 0;
  for (int r = 0; r < ROWS; ++r)
    if (used[r] != 0) rank[r] = n++;
  n = std::max(n, 1);
  const int step = 144 / n;
  for (int k = 0; k < STARTERS; ++k) {
    const int offset = row[k] >= 0 && row[k] < ROWS ? rank[row[k]] * step : row[k];
    points[k].x = 320 + d * 38 * (7 - column[k]);
    points[k].y = base + d * (k == 0 ? offset : offset + 6);
  }
}

namespace {

// ---- where a figure's name goes ----
// The shirt picture stands over the figure's point and the shirt number on
// it; the name goes under the shirt (or, when a figure of the next line
// stands there, over it), wholly clear of every shirt, of the names placed
// before it, of the page's titles and of its bar. A name too wide for the
// room it has there is shown in the small font, then as the surname alone,
// then cut, so that it never runs into a neighbour whatever its length.

// A rectangle of the layout, right and bottom exclusive.
struct Area {
  int left, top, right, bottom;
};

// The figures keep this much room between a name and what is beside it; a
// name's shadow stands one pixel out on each side.
constexpr int NAME_GAP = 2, NAME_SHADOW = 1;
// The view-mode bar, the higher of the page's two bars.
constexpr int BAR_TOP = 430;

// The rows a line of text shows ink on: its cell keeps the top sixth for
// accents and the last twelfth blank.
int InkTop(int cellHeight) { return cellHeight / 6; }
int InkHeight(int cellHeight) { return cellHeight * 3 / 4; }

Area TextArea(int x, int y, uint16_t alignment, const char* text) {
  int w = 0, h = 0;
  GetStringSize(text, &w, &h);
  const int left = (alignment & 3) == 2 ? x - w / 2 : ((alignment & 3) == 3 ? x - w : x);
  const int top = (alignment & 12) == 8 ? y - h / 2 : ((alignment & 12) == 12 ? y - h : y);
  return {left, top + InkTop(h), left + w, top + InkTop(h) + InkHeight(h)};
}

// Where a name goes beside its shirt: under it, over it, or (between two
// figures of the lines before and after it) to its right or its left.
enum class NameSide { Below, Above, Right, Left };

// The widest a name may be at its place, its ink from top to bottom, clear of
// every area: centred on x (under or over the shirt), or starting at x (to
// the right) or ending at x (to the left); 0 when an area stands across x.
int RoomAt(NameSide side, int x, int top, int bottom, const std::vector<Area>& taken) {
  int left = 0, right = 640;
  for (const Area& a : taken) {
    if (a.bottom <= top || a.top >= bottom) continue;
    if (a.right <= x) left = std::max(left, a.right + NAME_GAP);
    else if (a.left >= x) right = std::min(right, a.left - NAME_GAP);
    else return 0;
  }
  switch (side) {
    case NameSide::Right: return std::max(0, right - x);
    case NameSide::Left: return std::max(0, x - left);
    default: return std::max(0, 2 * std::min(x - left, right - x));
  }
}

struct NamePlace {
  int font = FONT_MEDIUM;
  int x = 0, cellTop = 0;
  uint16_t alignment = CENTRE_TOP;
  std::string text;
};

NamePlace PlaceName(int x, const Area& shirt, const std::string& name, std::vector<Area>* taken) {
  struct Try {
    int font;
    std::string text;
  };
  const Try tries[] = {
      {FONT_MEDIUM, name}, {FONT_SMALL, name}, {FONT_MEDIUM, NameSurname(name)}, {FONT_SMALL, NameSurname(name)}};
  const int font = GetFont();
  NamePlace best;
  int bestRoom = -1;
  bool found = false;
  for (NameSide side : {NameSide::Below, NameSide::Above, NameSide::Right, NameSide::Left}) {
    for (const Try& t : tries) {
      SetFont(t.font);
      int w = 0, h = 0;
      GetStringSize(t.text.c_str(), &w, &h);
      // The ink (and its shadow) a pixel clear of the shirt.
      NamePlace place{t.font, x, 0, CENTRE_TOP, t.text};
      int inkTop = shirt.bottom + 1 + NAME_SHADOW, from = x;
      if (side == NameSide::Above) {
        inkTop = shirt.top - 1 - NAME_SHADOW - InkHeight(h);
      } else if (side == NameSide::Right || side == NameSide::Left) {
        inkTop = (shirt.top + shirt.bottom) / 2 - InkHeight(h) / 2;
        from = side == NameSide::Right ? shirt.right + 1 : shirt.left - 1;
        place.x = side == NameSide::Right ? from + NAME_SHADOW : from - NAME_SHADOW;
        place.alignment = side == NameSide::Right ? LEFT_TOP : RIGHT_TOP;
      }
      place.cellTop = inkTop - InkTop(h);
      const int room = RoomAt(side, from, inkTop - NAME_SHADOW, inkTop + InkHeight(h) + NAME_SHADOW, *taken);
      if (w + 2 * NAME_SHADOW <= room) {
        best = place;
        found = true;
        break;
      }
      if (t.font == FONT_SMALL && room > bestRoom) {
        best = place;
        bestRoom = room;
      }
    }
    if (found) break;
  }
  SetFont(best.font);
  if (!found) best.text.resize(FittingTextLength(best.text.c_str(), bestRoom - 2 * NAME_SHADOW));
  if (!best.text.empty()) {
    int w = 0, h = 0;
    GetStringSize(best.text.c_str(), &w, &h);
    const int left = best.alignment == CENTRE_TOP ? best.x - w / 2 : (best.alignment == LEFT_TOP ? best.x : best.x - w);
    const int inkTop = best.cellTop + InkTop(h);
    taken->push_back({left - NAME_SHADOW, inkTop - NAME_SHADOW, left + w + NAME_SHADOW, inkTop + InkHeight(h) + NAME_SHADOW});
  }
  SetFont(font);
  return best;
}

}  // namespace

void FormationNamePlaces(FigurePoint points[2][11], FormationName names[2][11]) {
  struct Figure {
    int x;
    Area shirt;
  };
  Figure figures[SIDES][STARTERS];
  std::vector<Area> taken;
  for (int side = 0; side < SIDES; ++side) {
    const int kit = FormationKitIcon(side);
    for (int k = 0; k < STARTERS; ++k) {
      int w = 0, h = 0;
      GetIconSizeScaled(k == 0 ? ICON_KEEPER_KIT : kit, &w, &h);
      const int x = points[side][k].x, top = points[side][k].y - 18;
      figures[side][k] = {x, {x - w / 2, top, x - w / 2 + w, top + h}};
      taken.push_back(figures[side][k].shirt);
    }
  }
  // The titles over and under the pitch, and the bar.
  const int font = GetFont();
  SetFont(FONT_LARGE);
  taken.push_back(TextArea(320, 36, CENTRED, PreMatchCompLines[0]));
  taken.push_back(TextArea(320, 54, CENTRED, PreMatchCompLines[1]));
  taken.push_back(TextArea(319, 74, CENTRED, PreMatchClubNames[0]));
  taken.push_back(TextArea(319, 419, CENTRED, PreMatchClubNames[1]));
  for (Area* a : {&taken[taken.size() - 2], &taken.back()}) {
    a->top -= 1;
    a->bottom += 1;
    a->left -= 1;
    a->right += 1;
  }
  SetFont(font);
  taken.push_back({0, BAR_TOP, 640, 480});
  for (int side = 0; side < SIDES; ++side)
    for (int k = 0; k < STARTERS; ++k) {
      const NamePlace place = PlaceName(figures[side][k].x, figures[side][k].shirt, PreMatchPlayerNames[side][k], &taken);
      FormationName& out = names[side][k];
      out.font = place.font;
      out.x = place.x;
      out.y = place.cellTop;
      out.alignment = place.alignment;
      std::snprintf(out.text, sizeof out.text, "%s", place.text.c_str());
    }
}

int FormationKitIcon(int side) {
  const int16_t club = side == 0 ? PreMatch.homeClub : PreMatch.awayClub;
  const int16_t dbClub = GNW_GetClubDbId(club);
  return dbClub >= 0 && dbClub < KIT_ICONS ? ICON_FIRST_KIT + dbClub : ICON_BLANK;
}

void DrawFormationFigures() {
  FigurePoint points[SIDES][STARTERS];
  for (int side = 0; side < SIDES; ++side) FormationFigurePoints(side, PreMatch.formations[side], points[side]);
  FormationName names[SIDES][STARTERS];
  FormationNamePlaces(points, names);
  for (int side = 0; side < SIDES; ++side) {
    const int kit = FormationKitIcon(side);
    for (int k = 0; k < STARTERS; ++k) {
      const int x = points[side][k].x, y = points[side][k].y;
      DoIcon(x, y - 18, CENTRE_TOP, k == 0 ? ICON_KEEPER_KIT : kit);
      SetFont(FONT_SMALL);
      SetTextColour(BLACK);
      {
        const TextOutline outline;
        DoNumber(x - 4, y - 9, CENTRED, k + 1);
        DoNumber(x - 2, y - 9, CENTRED, k + 1);
        DoNumber(x - 4, y - 7, CENTRED, k + 1);
        DoNumber(x - 2, y - 7, CENTRED, k + 1);
      }
      SetTextColour(WHITE);
      DoNumber(x - 3, y - 8, CENTRED, k + 1);
      const FormationName& name = names[side][k];
      SetFont(name.font);
      SetTextColour(BLACK);
      {
        const TextOutline outline;
        DoTextAddr(name.x + 1, name.y - 1, name.alignment, name.text);
        DoTextAddr(name.x - 1, name.y + 1, name.alignment, name.text);
      }
      SetTextColour(PALE_YELLOW);
      DoTextAddr(name.x, name.y, name.alignment, name.text);
    }
  }
  SetTextColour(WHITE);
}

void DrawFormationPageContent() {
  DrawFormationCompLines();
  DrawFormationClubNames();
  DrawFormationFigures();
}

void ShowFormationPage() {
  SetTextColour(WHITE);
  BeginPage(BACKGROUND_FORMATION);
  DrawFormationPageContent();
  EndPage(FormationPageBar);
}

// ---- the opposition page ----

void DrawOppositionPanels() {
  static constexpr int kPanels[5][4] = {
      {25, 68, 260, 55}, {345, 68, 260, 55}, {25, 130, 335, 105}, {25, 240, 260, 190}, {345, 240, 260, 190}};
  DrawPanels(kPanels, 5);
}

void DrawOpponentName() {
  SetFont(FONT_LARGE);
  DoTextAddr(320, 20, CENTRE_TOP, PreMatchClubNames[OpponentSide()]);
}

void DrawOpponentRecord() {
  SetFont(FONT_MEDIUM);
  for (int block = 0; block < 2; ++block) {
    const int x0 = block == 0 ? 60 : 380;
    DoTextNo(x0 + 100, 70, CENTRE_TOP, block == 0 ? TEXT_HOME : TEXT_AWAY);
    for (int k = 0; k < RECORD_FIELDS; ++k) {
      const int x = x0 + 50 * k;
      DoTextNo(x, 85, RIGHT_TOP, TEXT_RECORD_COLUMN + k);
      DoNumber(x, 105, RIGHT_TOP, PreMatch.opponentRecord[block * RECORD_FIELDS + k]);
    }
  }
}

void DrawLastFiveMatches() {
  SetFont(FONT_MEDIUM);
  DoTextNo(50, 135, LEFT_TOP, TEXT_LAST_FIVE);
  DoTextNo(320, 140, CENTRE_TOP, TEXT_RATING_HEADING);
  const int16_t opponent = OpponentClub();
  int y = 155;
  for (const int16_t fixture : PreMatch.lastFive) {
    if (fixture == -1) continue;
    const bool atHome = Fixture_GetHomeClub(fixture) == opponent;
    const int16_t other = atHome ? Fixture_GetAwayClub(fixture) : Fixture_GetHomeClub(fixture);
    const int16_t homeGoals = Fixture_GetHomeGoals(fixture), awayGoals = Fixture_GetAwayGoals(fixture);
    const int16_t textNo = GNW_GetClubTextNo(GNW_GetClubDbId(other));
    if (textNo >= 0) DoTextNo(50, y, LEFT_TOP, textNo);
    DoTextNo(220, y, CENTRE_TOP, atHome ? TEXT_VENUE_HOME : TEXT_VENUE_AWAY);
    DoNumber(245, y, CENTRE_TOP, atHome ? homeGoals : awayGoals);
    DoTextNo(260, y, CENTRE_TOP, TEXT_DASH);
    DoNumber(275, y, CENTRE_TOP, atHome ? awayGoals : homeGoals);
    DoNumber(320, y, CENTRE_TOP, PastFixtureRating(fixture, opponent));
    y += 16;
  }
}

void DrawTopPlayers() { DrawPlayerList(PreMatch.topPlayers, TEXT_TOP_PLAYERS, 50, true); }
void DrawTopScorers() { DrawPlayerList(PreMatch.topScorers, TEXT_TOP_SCORERS, 370, false); }

void DrawOppositionPageContent() {
  DrawOppositionPanels();
  DrawOpponentName();
  DrawOpponentRecord();
  DrawLastFiveMatches();
  DrawTopPlayers();
  DrawTopScorers();
}

void ShowOppositionPage() {
  BeginPage(BACKGROUND_PAGES);
  DrawOppositionPageContent();
  EndPage(OppositionPageBar);
}

// ---- the summary page ----

void DrawSummaryPanel() {
  static constexpr int kPanel[1][4] = {{36, 100, 568, 300}};
  DrawPanels(kPanel, 1);
}

void DrawSummaryCompLines() {
  SetFont(FONT_LARGE);
  DoTextAddr(320, 12, CENTRE_TOP, PreMatchCompLines[0]);
  DoTextAddr(320, 30, CENTRE_TOP, PreMatchCompLines[1]);
}

void DrawSummaryClubNames() {
  SetFont(FONT_LARGE);
  DoTextAddr(290, 66, RIGHT_TOP, PreMatchClubNames[0]);
  DoTextNo(320, 66, CENTRE_TOP, TEXT_VS);
  DoTextAddr(330, 66, LEFT_TOP, PreMatchClubNames[1]);
}

void DrawSummaryPageContent() {
  DrawSummaryPanel();
  DrawSummaryCompLines();
  DrawSummaryClubNames();
}

void ShowSummaryPage() {
  BeginPage(BACKGROUND_PAGES);
  DrawSummaryPageContent();
  EndPage(SummaryPageBar);
}

// ---- the event cursor and the text helper ----

int16_t NextDueMatchEvent(int16_t minute) {
  const int count = std::clamp<int>(MatchEvents.count, 0, MAX_MATCH_EVENTS);
  if (MatchEventCursor < 0 || MatchEventCursor >= count) return 0;
  const uint8_t* event = MatchEvents.events[MatchEventCursor];
  const int storedMinute = static_cast<int>((LoadU32(event) >> 15) & 0xFF);
  if (storedMinute > minute || (event[13] & 0x04) != 0) return 0;
  ++MatchEventCursor;
  return 1;
}

void ReplaceFirstSubstring(char* text, const char* replacement, const char* pattern) {
  constexpr size_t LIMIT = REPLACE_TEXT_SIZE - 1;
  std::string work(text, strnlen(text, LIMIT));
  const size_t at = work.find(pattern);
  if (at != std::string::npos) {
    const std::string tail = work.substr(at + std::strlen(pattern));
    work.resize(at);
    work.append(replacement, strnlen(replacement, LIMIT));
    work += tail;
  }
  work.resize(std::min(work.size(), LIMIT));
  std::memcpy(text, work.c_str(), work.size() + 1);
}
