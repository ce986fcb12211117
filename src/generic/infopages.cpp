// The in-match information pages.
#include "generic/infopages.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "engine/bytes.h"
#include "engine/reset.h"
#include "gamecode/football.h"
#include "gamecode/matchclock.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchstates.h"
#include "generic/ingmenu.h"
#include "generic/ingnav.h"
#include "generic/justify.h"
#include "menus/system/gn_display_maps.h"
#include "menus/system/gn_layer.h"
#include "world/text_numbers.h"

// State the pages share: the Performance sub-page shown and the hint under the headers;
// InfoPages_Reset sets them to PERF_ATTACK and null.
InfoPagesState InfoPages;

namespace {

constexpr int kMaxBench = 6;
// InfoPages_SquadRows is these 11 starters plus a bench of 0 to 6, so a page has 11 to 17 rows.
constexpr int kStarters = 11;

// A zero-ended copy of a text field that files may leave unended.
void CopyField(char* out, size_t size, const uint8_t* field, size_t fieldSize) {
  // n stops at the first zero, at the field's end or one short of the buffer, so the copy is
  // always ended: a 20-byte surname with no zero, copied into a 21-byte buffer, keeps all 20 bytes
  // and gets its zero at byte 20.
  size_t n = 0;
  while (n < fieldSize && n + 1 < size && field[n] != 0) ++n;
  std::memcpy(out, field, n);
  out[n] = 0;
}

// The team-sheet entry of the side's player in MatchSetup, found by SetupPlayerOffset.
const uint8_t* SheetEntry(int side, int entry) { return GetMatchSetupRecord() + SetupPlayerOffset(side, entry); }

void InfoTeamName(int side, char* out, size_t size) {
  CopyField(out, size, GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_NAME, SETUP_TEAM_NAME_SIZE);
}

// The texts the maps show, refreshed before each drawing.
char gTitle[128];
// The title item holds the address of this pointer (a string variable), so each drawing reads
// whatever gTitle holds at that time.
const char* const gTitleText = gTitle;
// The texts and colours the Performance map's variable items point at; RefreshPerformance fills
// them for the chosen sub-page.
struct Shown {
  const char* performanceHead[PERF_COLUMNS] = {};
  int16_t subPageColour[PERF_PAGES] = {};
};
Shown gInfoShown;


constexpr int kColourNormal = 0;
// Font colour of the chosen sub-page button; the others use kColourNormal.
constexpr int kColourChosen = 8;

// ---- the skill columns ----

struct SkillColumn {
  const char* head;
  const char* hint;
  Skill skill;
};
// The order here is the column order on Stats: column c is drawn at x 185 + 40c and its header
// gets region id 100 + c.
constexpr SkillColumn kSkillColumns[INFO_SKILL_COLUMNS] = {
    {"Kpg", "Keeping", SKILL_KEEPING},     {"Hdg", "Heading", SKILL_HEADING},
    {"Tkl", "Tackling", SKILL_TACKLING},   {"Pas", "Passing", SKILL_PASSING},
    {"Sht", "Shooting", SKILL_SHOOTING},   {"Drb", "Dribbling", SKILL_DRIBBLING},
    {"Dbl", "Deadball", SKILL_DEADBALL},   {"Cmp", "Composure", SKILL_COMPOSURE},
    {"Ldr", "Leadership", SKILL_LEADERSHIP}, {"Pce", "Pace", SKILL_PACE},
};

// ---- layout ----

constexpr int kLineUpsTop = 70, kLineUpsStep = 20;
constexpr int kStatsHeadY = 90, kStatsTop = 110, kStatsRowStep = 16;
constexpr int kSkillLeft = 185, kSkillWidth = 40;
constexpr int kPerfHeadY = 70, kPerfTop = 90;
constexpr int kPerfLeft = 185, kPerfWidth = 68;
constexpr int kSubPageY = 370, kSubPageW = 100, kSubPageH = 20;
constexpr int kHintY = 392;
// A line under the rows of Stats and of Pitch Action that says what their
// figures are: the skills as the match day set them up (his page's skills
// with this match's form, fitness and morale, and his line's leadership,
// which can take one past 100); goals that came from no shot.
constexpr int kInfoNoteY = 380;
// Numbers of texts looked up with GetTextNoAddr for the notes under Stats and Pitch Action.
constexpr int16_t kInfoTextMatchSkills = 2521, kInfoTextNoShotGoals = 2520;
constexpr const char* kNotPlayedMark = "-";

// Region id bases: HintCallback turns ids 100 + c into skill column c and 200 + c into performance
// column c; SubPageCallback turns 300 + p into sub-page p.
constexpr int16_t kSkillHeadRegion = 100;
constexpr int16_t kPerfHeadRegion = 200;
constexpr int16_t kSubPageRegion = 300;

constexpr const char* kSubPageNames[PERF_PAGES] = {"Keeping", "Defence",  "Possession",
                                                   "Distribution", "Attack", "Other Data"};

// ---- drawing ----

// The position icon with the shirt number on it, centred on (cx, cy).
void DrawShirt(int cx, int cy, int16_t icon, int16_t shirt) {
  // An icon or shirt of zero or below is left out, so a row without a position or shirt number
  // draws neither.
  if (icon > 0) GN_DrawGraphic(cx, cy, kCentred, icon);
  if (shirt > 0) GN_DrawNumber(cx, cy, kCentred, shirt);
}

void DrawMark(int x, int cy, int16_t graphic) {
  if (graphic > 0) GN_DrawGraphic(x, cy, kLeftMiddle, graphic);
}

// The card and injury marks: the home side's at x 80 (a second card half over
// the first, at 85) and 90, the away side's mirrored at 545 (540) and 550.
// Each is a frame of the cards file, 24 wide, whose picture does not start
// at its left edge (the injury's square fills columns 3-20): the figure after
// the marks starts where the last mark's frame ends, so that no mark's
// picture reaches it.
constexpr int kMarkFrameWidth = 24;
constexpr int kHomeCardX = 80, kHomeInjuryX = 90, kAwayCardX = 545, kAwayInjuryX = 550, kSecondCardStep = 5;
// 90 + 24 = 114 for the home rating and 550 + 24 = 574 for the away goals.
constexpr int kHomeRatingX = kHomeInjuryX + kMarkFrameWidth, kAwayGoalsX = kAwayInjuryX + kMarkFrameWidth;

// Row centres are 70 + 20 row + 10: row 0 at 80, row 16 (the last of a full bench) at 400; both
// sides share each row, the home side on the left and the away side mirrored about x 320.
void DrawLineUps(int, int, int, int) {
  GN_SetFontColour(kColourNormal);
  const int rows = InfoPages_SquadRows();
  for (int row = 0; row < rows; ++row) {
    const int cy = kLineUpsTop + row * kLineUpsStep + kLineUpsStep / 2;
    InfoLineUpRow r{};
    if (InfoPages_LineUpRow(0, row, &r)) {
      if (r.goals != 0) GN_DrawNumber(55, cy, kLeftMiddle, r.goals);
      DrawMark(kHomeCardX, cy, r.card1);
      DrawMark(kHomeCardX + kSecondCardStep, cy, r.card2);  // a second card half over the first
      DrawMark(kHomeInjuryX, cy, r.injury);
      if (r.rating > 0) GN_DrawNumber(kHomeRatingX, cy, kLeftMiddle, r.rating);
      GN_DrawTextFitted(150, cy, 140, kLeftMiddle, r.name);  // one line: a long name is cut
      DrawShirt(305, cy, r.icon, r.shirt);
    }
    if (InfoPages_LineUpRow(1, row, &r)) {
      DrawShirt(335, cy, r.icon, r.shirt);
      GN_DrawTextFitted(350, cy, 140, kLeftMiddle, r.name);
      if (r.rating > 0) GN_DrawNumber(520, cy, kLeftMiddle, r.rating);
      // Mirrored: a second card lies towards the middle.
      DrawMark(kAwayCardX - kSecondCardStep, cy, r.card2);
      DrawMark(kAwayCardX, cy, r.card1);
      DrawMark(kAwayInjuryX, cy, r.injury);
      if (r.goals != 0) GN_DrawNumber(kAwayGoalsX, cy, kLeftMiddle, r.goals);
    }
  }
}

// The left part of a Stats or Performance row: icon, shirt number and name.
void DrawRowStart(int side, int row, int cy) {
  InfoLineUpRow r{};
  // A row with no sheet entry (out of range) draws nothing.
  if (!InfoPages_LineUpRow(side, row, &r)) return;
  if (r.icon > 0) GN_DrawGraphic(30, cy, kCentred, r.icon);
  if (r.shirt > 0) GN_DrawNumber(60, cy, kRightMiddle, r.shirt);
  GN_DrawTextFitted(68, cy, 115, kLeftMiddle, r.name);  // one line: a long name is cut
}

void DrawStats(int, int, int, int) {
  GN_SetFontColour(kColourNormal);
  // Stats and Performance show one side, the side the in-game menu is on.
  const int side = InGameMenuSide;
  const int rows = InfoPages_SquadRows();
  for (int row = 0; row < rows; ++row) {
    // Rows start at 118 and step by 16, so 17 rows end at 374, above the note at 380.
    const int cy = kStatsTop + row * kStatsRowStep + kStatsRowStep / 2;
    DrawRowStart(side, row, cy);
    for (int c = 0; c < INFO_SKILL_COLUMNS; ++c)
      GN_DrawNumber(kSkillLeft + c * kSkillWidth + kSkillWidth / 2, cy, kCentred, InfoPages_SkillValue(side, row, c));
  }
  GN_DrawTextAddr(320, kInfoNoteY, kCentred, GetTextNoAddr(kInfoTextMatchSkills));
}

void DrawPerformance(int, int, int, int) {
  GN_SetFontColour(kColourNormal);
  const int side = InGameMenuSide;
  const int rows = InfoPages_SquadRows();
  for (int row = 0; row < rows; ++row) {
    const int cy = kPerfTop + row * kStatsRowStep + kStatsRowStep / 2;
    DrawRowStart(side, row, cy);
    for (int c = 0; c < PERF_COLUMNS; ++c) {
      // A column with no header on this sub-page is skipped and leaves its place empty.
      if (InGame_PerformanceColumn(InfoPages.performancePage, c)->head == nullptr) continue;
      const int cx = kPerfLeft + c * kPerfWidth + kPerfWidth / 2;
      // A player not in the match, or whose row the sub-page does not show, gets the not-played
      // mark instead of a figure.
      const InfoFigureCell cell = InfoPages_PerformanceCell(side, row, InfoPages.performancePage, c);
      // The not-played mark: the layer draws only its own graphics, so a dash.
      if (cell.shown)
        GN_DrawNumber(cx, cy, kCentred, cell.value);
      else
        GN_DrawTextAddr(cx, cy, kCentred, kNotPlayedMark);
    }
  }
}

void DrawPitchAction(int, int, int, int) {
  GN_SetFontColour(kColourNormal);
  const InfoPitchShares shares = InfoPages_MatchShares();
  // The bar: the first side's defensive third, the middle, the first side's attacking third.
  constexpr int kBarX = 120, kBarY = 60, kBarW = 400, kBarH = 16;
  int x = kBarX;
  for (int part = 0; part < 3; ++part) {
    // When the three shares add up to 100 the last part runs to the bar's right edge at 519;
    // otherwise each part is 4 units a percent and the bar can stop short, as shares 28, 28, 42
    // give parts 112, 112 and 168 and end at x 511.
    const int w = part == 2 && shares.bar[0] + shares.bar[1] + shares.bar[2] == 100 ? kBarX + kBarW - x
                                                                                 : kBarW * shares.bar[part] / 100;
    // A share of zero draws no box.
    if (w > 0) GN_DrawColourBox(x, kBarY, x + w - 1, kBarY + kBarH - 1, INFO_PITCH_BAR_COLOUR[part]);
    x += w;
  }
  const InfoTeamCounters counters[2] = {InfoPages_TeamCounters(0), InfoPages_TeamCounters(1)};
  InfoPitchRow lines[INFO_PITCH_ROWS];
  InfoPages_PitchRows(counters, shares, lines);
  int cy = 110;
  for (const InfoPitchRow& line : lines) {
    GN_DrawTextAddr(320, cy, kCentred, line.label);
    for (int side = 0; side < 2; ++side) {
      const int cx = side == 0 ? 170 : 470;
      if (line.percent) {
        char text[16];
        std::snprintf(text, sizeof text, "%d%%", static_cast<int>(line.value[side]));
        GN_DrawTextAddr(cx, cy, kCentred, text);
      } else {
        GN_DrawNumber(cx, cy, kCentred, line.value[side]);
      }
    }
    // Rows step by 28, with 44 after the last counter row so the percentage rows stand apart.
    cy += &line == &lines[INFO_PITCH_COUNTER_ROWS - 1] ? 44 : 28;  // a gap between the counters and the shares
  }
  GN_DrawTextAddr(320, kInfoNoteY, kCentred, GetTextNoAddr(kInfoTextNoShotGoals));
}

// ---- callbacks ----

int16_t HintCallback(const GNMessage* message) {
  const int16_t id = message->regionId;
  const char* hint = nullptr;
  // An id outside both header ranges leaves hint null, so entering such a region clears the hint.
  if (id >= kSkillHeadRegion && id < kSkillHeadRegion + INFO_SKILL_COLUMNS)
    hint = InfoPages_SkillHint(id - kSkillHeadRegion);
  else if (id >= kPerfHeadRegion && id < kPerfHeadRegion + PERF_COLUMNS)
    hint = InGame_PerformanceColumn(InfoPages.performancePage, id - kPerfHeadRegion)->hint;
  // Entering a header shows its hint and leaving clears it; each asks for a redraw so the hint
  // line changes at once.
  if (message->code == GN_MSG_ENTER) {
    InfoPages.hint = hint;
    return GN_RESULT_REDRAW;
  }
  if (message->code == GN_MSG_LEAVE) {
    InfoPages.hint = nullptr;
    return GN_RESULT_REDRAW;
  }
  return GN_RESULT_HANDLED;
}

int16_t SubPageCallback(const GNMessage* message) {
  // Only the button's release changes the sub-page; other messages are taken without effect.
  if (message->code != GN_MSG_RELEASE) return GN_RESULT_HANDLED;
  const int page = message->regionId - kSubPageRegion;
  // An id outside 300-305 is ignored.
  if (page < 0 || page >= PERF_PAGES) return GN_RESULT_HANDLED;
  InfoPages.performancePage = static_cast<int8_t>(page);
  return GN_RESULT_REDRAW;
}

// ---- the maps ----

using gnitem::Background;
using gnitem::End;
using gnitem::Set;
using gnitem::SetVar;
using gnitem::Text;
using gnitem::TextVar;
constexpr GNDisplayItem Title() {
  // The static title, reading gTitle through gTitleText's address.
  return {GN_ITEM_STATIC_TITLE, GN_DATA_STRING_VAR, GN_PASS_STATIC, 0, 0, 0, 0, GNData(&gTitleText), nullptr};
}
// A page's own drawing fills the box between the title and the bar.
constexpr GNDisplayItem Custom(GNDrawFunc draw) { return gnitem::Custom(0, 40, 640, 360, draw); }
// The hint line under the rows shows InfoPages.hint; while it is null the line shows nothing.
constexpr GNDisplayItem Hint() { return TextVar(20, kHintY, 600, 16, &InfoPages.hint); }
constexpr GNDisplayItem SkillHead(int c) {
  // The header box sits on the column, its centre at y 90 with its 16-unit height from 82.
  return Text(kSkillLeft + c * kSkillWidth, kStatsHeadY - kStatsRowStep / 2, kSkillWidth, kStatsRowStep, kSkillColumns[c].head,
              HintCallback);
}
constexpr GNDisplayItem PerfHead(int c) {
  return TextVar(kPerfLeft + c * kPerfWidth, kPerfHeadY - kStatsRowStep / 2, kPerfWidth, kStatsRowStep,
                 &gInfoShown.performanceHead[c], HintCallback);
}
constexpr GNDisplayItem SubPageButton(int page) {
  // Six buttons 100 wide, from x 20 to 620, under the rows at y 370.
  return Text(20 + 100 * page, kSubPageY, kSubPageW, kSubPageH, kSubPageNames[page], SubPageCallback);
}
constexpr GNDisplayItem SubPageColour(int page) { return SetVar(GN_ITEM_FONT_COLOUR, &gInfoShown.subPageColour[page]); }

// Each macro first sets the region id the next items carry, so the callback can tell which header
// or button sent a message; the maps set it back to -1 afterwards so later items carry none.
#define SKILL_HEAD(c) Set(GN_ITEM_REGION_ID, kSkillHeadRegion + (c)), SkillHead(c)
#define PERF_HEAD(c) Set(GN_ITEM_REGION_ID, kPerfHeadRegion + (c)), PerfHead(c)
#define SUB_PAGE(p) Set(GN_ITEM_REGION_ID, kSubPageRegion + (p)), SubPageColour(p), SubPageButton(p)

const GNDisplayItem kLineUpsMap[] = {
    Background(), Title(), Custom(DrawLineUps), INGAME_NAV_ITEMS(InGameNav_Callback), End(),
};

const GNDisplayItem kStatsMap[] = {
    Background(),
    Title(),
    Set(GN_ITEM_FONT_COLOUR, kColourNormal),
    Set(GN_ITEM_JUSTIFY, kCentred),
    SKILL_HEAD(0),
    SKILL_HEAD(1),
    SKILL_HEAD(2),
    SKILL_HEAD(3),
    SKILL_HEAD(4),
    SKILL_HEAD(5),
    SKILL_HEAD(6),
    SKILL_HEAD(7),
    SKILL_HEAD(8),
    SKILL_HEAD(9),
    Set(GN_ITEM_REGION_ID, -1),
    Hint(),
    Set(GN_ITEM_JUSTIFY, kTopLeft),
    Custom(DrawStats),
    INGAME_NAV_ITEMS(InGameNav_Callback),
    End(),
};

const GNDisplayItem kPerformanceMap[] = {
    Background(),
    Title(),
    Set(GN_ITEM_FONT_COLOUR, kColourNormal),
    Set(GN_ITEM_JUSTIFY, kCentred),
    PERF_HEAD(0),
    PERF_HEAD(1),
    PERF_HEAD(2),
    PERF_HEAD(3),
    PERF_HEAD(4),
    PERF_HEAD(5),
    Set(GN_ITEM_AUTO_BUTTON, 1),
    SUB_PAGE(0),
    SUB_PAGE(1),
    SUB_PAGE(2),
    SUB_PAGE(3),
    SUB_PAGE(4),
    SUB_PAGE(5),
    Set(GN_ITEM_AUTO_BUTTON, 0),
    Set(GN_ITEM_REGION_ID, -1),
    Set(GN_ITEM_FONT_COLOUR, kColourNormal),
    Hint(),
    Set(GN_ITEM_JUSTIFY, kTopLeft),
    Custom(DrawPerformance),
    INGAME_NAV_ITEMS(InGameNav_Callback),
    End(),
};

const GNDisplayItem kPitchActionMap[] = {
    Background(), Title(), Custom(DrawPitchAction), INGAME_NAV_ITEMS(InGameNav_Callback), End(),
};

#undef SKILL_HEAD
#undef PERF_HEAD
#undef SUB_PAGE

// The page's title: the name of the side shown, copied and ended by InfoTeamName.
void SideTitle(int side) { InfoTeamName(side, gTitle, sizeof gTitle); }

void RefreshNav() { InGameNav_Refresh(false); }
// Line-ups passes true to InGameNav_Refresh, the other pages false.
void RefreshLineUps() { InGameNav_Refresh(true); }
// Passed to InGame_RunGNMenu as its refresh and also run once before the page opens, so the
// headers and button colours follow InfoPages.performancePage after SubPageCallback changes it.
void RefreshPerformance() {
  InGameNav_Refresh(false);
  for (int c = 0; c < PERF_COLUMNS; ++c)
    gInfoShown.performanceHead[c] = InGame_PerformanceColumn(InfoPages.performancePage, c)->head;
  for (int p = 0; p < PERF_PAGES; ++p)
    gInfoShown.subPageColour[p] = static_cast<int16_t>(p == InfoPages.performancePage ? kColourChosen : kColourNormal);
}

// One opening of a page: the title before the static items are drawn.
void RunPage(const GNDisplayItem* map, void (*refresh)()) {
  // A hint left from an earlier page must not show on this one; the refresh runs before the menu
  // so the first drawing already has its texts.
  InfoPages.hint = nullptr;
  refresh();
  InGame_RunGNMenu(map, refresh);
}

}  // namespace

// ---- what the pages show ----

void InfoPages_Title(char* out, size_t size) {
  // One byte more than the name field, so a name filling all its bytes still gets its zero.
  char first[SETUP_TEAM_NAME_SIZE + 1], second[SETUP_TEAM_NAME_SIZE + 1];
  InfoTeamName(0, first, sizeof first);
  InfoTeamName(1, second, sizeof second);
  int16_t home = 0, away = 0, away2 = 0, home2 = 0;
  // Of the four figures Football_GetScore gives, only the first two go into the title.
  Football_GetScore(&home, &away, &away2, &home2);
  std::snprintf(out, size, "%s %d - %d %s", first, home, away, second);
}

int InfoPages_BenchSize() {
  // The substitutes setting bounds the bench: 5 gives 5, 9 gives 6, a negative value gives 0.
  return std::clamp<int>(LoadI16(GetMatchSetupRecord() + SETUP_SUBSTITUTES), 0, kMaxBench);
}

int InfoPages_SquadRows() { return kStarters + InfoPages_BenchSize(); }

int InfoPages_RowEntry(int side, int row, bool* inMatch) {
  if (inMatch != nullptr) *inMatch = false;
  // -1 for a side other than 0 or 1 or a row outside the squad rows; every caller treats -1 as no
  // player.
  if (side < 0 || side > 1 || row < 0 || row >= InfoPages_SquadRows()) return -1;
  if (row >= SIDE_OBJECTS) return row;  // the last team-sheet entry has no player in the match
  // Below SIDE_OBJECTS the row goes through the side's positions, so the page lists players in
  // their match positions; inMatch is set only when that gives a player.
  const int player = Football_GetPositionsPlayer(static_cast<int16_t>(side), static_cast<int16_t>(row));
  if (player < 0 || player >= SIDE_OBJECTS) return row;  // squad order not set up: the sheet's order
  if (inMatch != nullptr) *inMatch = true;
  return player;
}

bool InfoPages_LineUpRow(int side, int row, InfoLineUpRow* out) {
  *out = InfoLineUpRow{};
  bool inMatch = false;
  const int entry = InfoPages_RowEntry(side, row, &inMatch);
  if (entry < 0) return false;
  const uint8_t* sheet = SheetEntry(side, entry);
  char surname[SETUP_PLAYER_SURNAME_SIZE + 1];
  CopyField(surname, sizeof surname, sheet + SETUP_PLAYER_SURNAME, SETUP_PLAYER_SURNAME_SIZE);
  out->icon = InGame_PositionIcon(InGame_PlayerPositionClass(side, entry));
  out->shirt = LoadI16(sheet + SETUP_PLAYER_SHIRT);
  bool captain = false;
  if (inMatch) {
    const int16_t s = static_cast<int16_t>(side), p = static_cast<int16_t>(entry);
    uint8_t record[PLAYER_MATCH_RECORD_SIZE];
    InGame_FillRecord(side, entry, record);
    // Goals, rating, marks and captaincy come only for a player in the match; the others show
    // name, icon and shirt alone.
    out->goals = record[MATCH_RECORD_GOALS];
    // A player who has not been on the pitch shows no rating.
    out->rating = MatchObjects[side * SIDE_OBJECTS + entry].rating > 0 ? LoadI16(record + MATCH_RECORD_PERFORMANCE)
                                                                       : int16_t{0};
    InGame_PlayerMarks(side, entry, &out->card1, &out->card2, &out->injury);
    captain = Football_IsCaptain(s, p) != 0;
  }
  // The captain's mark faces the middle of the page: the home side's name reads "(C) " before the
  // surname, the away side's " (C)" after it.
  if (captain)
    std::snprintf(out->name, sizeof out->name, side == 0 ? "(%s) %s" : "%s (%s)", side == 0 ? "C" : surname,
                  side == 0 ? surname : "C");
  else
    std::snprintf(out->name, sizeof out->name, "%s", surname);
  return true;
}

const char* InfoPages_SkillHead(int column) {
  // Out of range gives an empty header here but a null hint below, which leaves the hint line
  // empty.
  return column >= 0 && column < INFO_SKILL_COLUMNS ? kSkillColumns[column].head : "";
}

const char* InfoPages_SkillHint(int column) {
  return column >= 0 && column < INFO_SKILL_COLUMNS ? kSkillColumns[column].hint : nullptr;
}

int32_t InfoPages_SkillValue(int side, int row, int column) {
  if (column < 0 || column >= INFO_SKILL_COLUMNS) return 0;
  const int entry = InfoPages_RowEntry(side, row, nullptr);
  // SheetValueOfSkill gives the skill's slot among the sheet's int16 values, read at
  // SHEET_VALUE_FIRST + 2 slot; a bad column, a row with no player or a skill with no slot gives
  // 0.
  const int value = SheetValueOfSkill(kSkillColumns[column].skill);
  if (entry < 0 || value < 0) return 0;
  return LoadI16(SheetEntry(side, entry) + SHEET_VALUE_FIRST + 2 * value);
}

InfoFigureCell InfoPages_PerformanceCell(int side, int row, int page, int column) {
  bool inMatch = false;
  const int entry = InfoPages_RowEntry(side, row, &inMatch);
  // Not shown when the player is not in the match or the sub-page does not show his row;
  // DrawPerformance then draws the dash.
  if (!inMatch || !InGame_PerformanceRowShown(side, entry, page)) return {false, 0};
  return {true, InGame_PerformanceFigure(side, entry, page, column)};
}

InfoTeamCounters InfoPages_TeamCounters(int side) {
  InfoTeamCounters c{};
  if (side < 0 || side > 1) return c;
  // Shots and shots on target are summed over the side's SIDE_OBJECTS match objects; corners,
  // fouls and offsides come from per-side counts. A bad side gives all zeros.
  for (int i = 0; i < SIDE_OBJECTS; ++i) {
    const MatchObject& o = MatchObjects[side * SIDE_OBJECTS + i];
    c.shots += o.shots;
    c.onTarget += o.shotsOnTarget;
  }
  c.corners = SideCorners[side];
  c.fouls = SideFouls[side];
  c.offsides = SideOffsides[side];
  return c;
}

InfoPitchShares InfoPages_PitchShares(const int32_t x[2], const int32_t y[2], const int32_t z[2]) {
  // A share with no frames on either side of it is 50, an even split, not a division by zero.
  auto share = [](int64_t part, int64_t sum) { return sum == 0 ? 50 : static_cast<int32_t>(part * 100 / sum); };
  InfoPitchShares s{};
  // Each share puts the two sides in the same third: side 0 defending in its own third against
  // side 1 attacking there. Example: x 30/45, y 15/10, z 20/20 give defence 30 of 40 = 75,
  // midfield 50, attack 15 of 60 = 25, overall (75 + 50 + 25) * 100 / 300 = 50.
  s.defence[0] = share(x[0], int64_t{x[0]} + y[1]);
  s.midfield[0] = share(z[0], int64_t{z[0]} + z[1]);
  s.attack[0] = share(y[0], int64_t{x[1]} + y[0]);
  s.overall[0] = (s.defence[0] + s.midfield[0] + s.attack[0]) * 100 / 300;
  // Side 1's shares are the complements of the matching thirds, so in the example it gets defence
  // 100 - 25 = 75, midfield 50, attack 25, overall 50.
  s.defence[1] = 100 - s.attack[0];
  s.midfield[1] = 100 - s.midfield[0];
  s.attack[1] = 100 - s.defence[0];
  s.overall[1] = 100 - s.overall[0];
  const int64_t parts[3] = {int64_t{x[0]} + y[1], int64_t{z[0]} + z[1], int64_t{x[1]} + y[0]};
  const int64_t total = parts[0] + parts[1] + parts[2];
  // Each bar part truncates: in the example the parts 40, 40, 60 of 140 give 28, 28 and 42, which
  // add to 98; with no frames at all every part is 0.
  for (int i = 0; i < 3; ++i) s.bar[i] = total == 0 ? 0 : static_cast<int32_t>(parts[i] * 100 / total);
  return s;
}

void InfoPages_PitchRows(const InfoTeamCounters counters[2], const InfoPitchShares& shares,
                         InfoPitchRow rows[INFO_PITCH_ROWS]) {
  // Fixed order: the counters first, then the percentage rows, which DrawPitchAction draws with a
  // % sign.
  const InfoPitchRow all[INFO_PITCH_ROWS] = {
      {"Shots at goal", {counters[0].shots, counters[1].shots}, false},
      {"Shots on target", {counters[0].onTarget, counters[1].onTarget}, false},
      {"Corners", {counters[0].corners, counters[1].corners}, false},
      {"Fouls", {counters[0].fouls, counters[1].fouls}, false},
      {"Offside", {counters[0].offsides, counters[1].offsides}, false},
      {"Defence", {shares.defence[0], shares.defence[1]}, true},
      {"Midfield", {shares.midfield[0], shares.midfield[1]}, true},
      {"Attack", {shares.attack[0], shares.attack[1]}, true},
      {"Overall", {shares.overall[0], shares.overall[1]}, true},
  };
  std::copy(std::begin(all), std::end(all), rows);
}

InfoPitchShares InfoPages_MatchShares() {
  // Per side, x is the frames in the defensive third, y in the attacking third and z in the
  // middle.
  const int32_t x[2] = {ThirdFrames[0][THIRD_DEFENSIVE], ThirdFrames[1][THIRD_DEFENSIVE]};
  const int32_t y[2] = {ThirdFrames[0][THIRD_ATTACKING], ThirdFrames[1][THIRD_ATTACKING]};
  const int32_t z[2] = {ThirdFrames[0][THIRD_MIDDLE], ThirdFrames[1][THIRD_MIDDLE]};
  return InfoPages_PitchShares(x, y, z);
}

// ---- the pages ----

void LineUpsPage() {
  // Line-ups and Pitch Action show both sides, so their title is both names with the score.
  InfoPages_Title(gTitle, sizeof gTitle);
  RunPage(kLineUpsMap, RefreshLineUps);
}

void StatsPage() {
  // Any side other than 1 shows side 0.
  SideTitle(InGameMenuSide == 1 ? 1 : 0);
  RunPage(kStatsMap, RefreshNav);
}

void PerformancePage() {
  SideTitle(InGameMenuSide == 1 ? 1 : 0);
  // Each opening of Performance starts on the Attack sub-page, whatever was chosen before.
  InfoPages.performancePage = PERF_ATTACK;
  RunPage(kPerformanceMap, RefreshPerformance);
}

void PitchActionPage() {
  InfoPages_Title(gTitle, sizeof gTitle);
  RunPage(kPitchActionMap, RefreshNav);
}

void InfoPages_Reset() {
  // Hint null, Attack the sub-page, no headers or colours and an empty title, as at program start.
  InfoPages = InfoPagesState{PERF_ATTACK, nullptr};
  gInfoShown = Shown{};
  gTitle[0] = 0;
}
REGISTER_RESET(RESET_PRESENTATION, InfoPages_Reset);
