// The match summary (see match_summary.h).
#include "menus/screens/match_day/match_summary.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/screens/match_day/match_facts.h"
#include "menus/screens/stats/stats_common.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "world/text_numbers.h"
#include "season/matchday.h"
#include "season/newgame.h"
#include "season/postmatch.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/funcs_finance.h"

namespace {

// Text numbers for the button captions and the drawn labels, passed to GetTextNoAddr or DoTextNo.
constexpr int16_t kSummaryTextShowStats = 1606, kSummaryTextShowGraphs = 1605, kTextOwnGoal = 1615, kTextSentOff = 1616;
constexpr int16_t kSummaryTextShotsOffTarget = 1617, kSummaryTextShotsOnTarget = 922, kSummaryTextCorners = 925;
constexpr int16_t kSummaryTextFoulsCommited = 1609, kSummaryTextPossession = 970, kTextManOfMatch = 917;
constexpr int16_t kSummaryTextAttendance = 1333, kTextPen = 577, kSummaryTextMissedPen = 982;
constexpr int16_t kSummaryBackground = 15;
// Option 3 is where Done goes when the screen was not reached from the results; 60 and 61 are the
// Match Facts table and graphs, opened with views 0 and 1.
constexpr int16_t kSummaryOfficeOption = 3, kSummaryTableOption = 60, kSummaryGraphsOption = 61;
constexpr int16_t kSummaryTableView = 0, kSummaryGraphsView = 1;
// Cleared on every exit to the table or the graphs.
constexpr uint8_t kSummaryListFlag = 0x40;  // bit 6 of PostMatchFlags
// Player numbers below 0 or from this value up give an empty surname and cannot be man of the
// match.
constexpr int16_t kSummaryPlayerIndexLimit = 25000;
// Competition codes 0 to 3 are leagues: their title is a division name and not a competition and
// round.
constexpr int16_t kLastLeagueCode = 3;
// A goals figure of 15 on either side means the fixture has no result, so both score cells stay
// BLANK_S16.
constexpr int kNotPlayed = 15;

// One decoded entry of MatchGoalLog: side is bit 0 of the flags byte (0 home, 1 away), kind the
// bits above it.
struct Event {
  int16_t player;
  int side;
  int kind;
  int goalType;
  int minute;
};

// The one view, rebuilt on each handler call; the drawing and MatchSummary_RowText only read it.
struct SummaryState {
  MatchSummaryView view;
};
SummaryState gSum;

// A negative player, such as an unknown scorer, gets an empty surname, so the line starts with a
// space.
const char* SummarySurname(int16_t player) {
  return player >= 0 && player < kSummaryPlayerIndexLimit ? GNW_GetPlayerSurname(player) : "";
}

// The summary's events as the list holds them, to its end mark or its size.
int ReadEvents(Event out[MATCH_GOAL_LOG_ENTRIES]) {
  int n = 0;
  for (int k = 0; k < MATCH_GOAL_LOG_ENTRIES; ++k) {
    const uint8_t* e = MatchGoalLog[k];
    // The kind is compared with MATCH_GOAL_LOG_END before the entry is kept, so nothing after the
    // first end mark is read.
    const int kind = e[LAST_EVENT_FLAGS] >> 1;
    if (kind == MATCH_GOAL_LOG_END) break;
    out[n++] = {LoadI16(e + LAST_EVENT_PLAYER), e[LAST_EVENT_FLAGS] & 1, kind, e[LAST_EVENT_GOAL_TYPE],
                e[LAST_EVENT_MINUTE]};
  }
  // By minute (an exchange sort: later entries of the same minute keep
  // their order).
  for (int i = 0; i + 1 < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (out[j].minute < out[i].minute) std::swap(out[i], out[j]);
  return n;
}

// Appends to a line, never past its end.
void SummaryAppend(char* line, const char* format, const char* text, int number) {
  // With no room left (one byte or less), nothing is added; otherwise snprintf cuts the text at
  // the line's end. The number is used only when text is null.
  const size_t used = std::strlen(line);
  if (used + 1 >= SUMMARY_LINE_SIZE) return;
  if (text != nullptr)
    std::snprintf(line + used, SUMMARY_LINE_SIZE - used, format, text);
  else
    std::snprintf(line + used, SUMMARY_LINE_SIZE - used, format, number);
}

// A new line of a side's column (-1 when the lines or the column's rows are
// used up).
int16_t NewLine(int side, int16_t kind) {
  MatchSummaryView& v = gSum.view;
  // Lines are handed out in build order and shared by both columns, so the home side's lines come
  // first. A full column or a full pool returns -1 and the caller stops adding that kind of row.
  if (v.lineCount >= SUMMARY_LINES || v.rows[side] >= SUMMARY_COLUMN_ROWS) return -1;
  const int16_t line = v.lineCount++;
  v.line[line][0] = '\0';
  v.rowKind[side][v.rows[side]] = kind;
  v.rowLine[side][v.rows[side]] = line;
  ++v.rows[side];
  v.height[side] = static_cast<int16_t>(v.height[side] + SUMMARY_ROW_HEIGHT);
  return line;
}

// The height grows even when the column has no row slot left, so the panel still leaves room for
// the gap.
void SummaryEmptyRow(int side) {
  MatchSummaryView& v = gSum.view;
  if (v.rows[side] < SUMMARY_COLUMN_ROWS) {
    v.rowKind[side][v.rows[side]] = SUMMARY_ROW_EMPTY;
    v.rowLine[side][v.rows[side]] = -1;
    ++v.rows[side];
  }
  v.height[side] = static_cast<int16_t>(v.height[side] + SUMMARY_ROW_HEIGHT);
}

void BuildColumn(int side, const Event* events, int count) {
  MatchSummaryView& v = gSum.view;
  // Marks events already printed, so a player's later goals or misses join his first line instead
  // of getting lines of their own.
  bool done[MATCH_GOAL_LOG_ENTRIES] = {};
  int goals = 0, missed = 0, sentOff = 0;
  for (int i = 0; i < count; ++i) {
    if (events[i].side != side) continue;
    goals += events[i].kind == LAST_EVENT_GOAL;
    missed += events[i].kind == LAST_EVENT_MISSED_PENALTY;
    sentOff += events[i].kind == LAST_EVENT_SENT_OFF;
  }
  // The scorers: one line each, his first goal's minute, then every later one.
  if (goals > 0) {
    // At most SUMMARY_MAX_SCORERS lines; goals by any further scorers are not shown. Example:
    // goals by one player at 10 and 55 (a penalty) make "Surname 10, 55" followed by the penalty
    // text.
    int scorers = 0;
    for (int i = 0; i < count && scorers < SUMMARY_MAX_SCORERS; ++i) {
      const Event& e = events[i];
      if (e.side != side || e.kind != LAST_EVENT_GOAL || done[i]) continue;
      const int16_t line = NewLine(side, SUMMARY_ROW_EVENT);
      if (line < 0) break;
      ++scorers;
      done[i] = true;
      char* text = v.line[line];
      std::snprintf(text, SUMMARY_LINE_SIZE, "%s %d", SummarySurname(e.player), e.minute);
      if (e.goalType == MATCH_GOAL_TYPE_PENALTY) SummaryAppend(text, " %s", GetTextNoAddr(kTextPen), 0);
      if (e.goalType == MATCH_GOAL_TYPE_OWN_GOAL) SummaryAppend(text, " %s", GetTextNoAddr(kTextOwnGoal), 0);
      if (e.player < 0) continue;  // an unknown scorer's goals stand alone
      for (int j = i + 1; j < count; ++j) {
        const Event& later = events[j];
        if (later.side != side || later.kind != LAST_EVENT_GOAL || later.player != e.player || done[j]) continue;
        done[j] = true;
        SummaryAppend(text, ", %d", nullptr, later.minute);
        if (later.goalType == MATCH_GOAL_TYPE_PENALTY) SummaryAppend(text, " %s", GetTextNoAddr(kTextPen), 0);
      }
    }
    // A blank row after the scorers sets them apart from the penalty and sending-off lines.
    SummaryEmptyRow(side);
  }
  // Missed penalties: one line per player.
  for (int i = 0; i < count; ++i) {
    const Event& e = events[i];
    if (e.side != side || e.kind != LAST_EVENT_MISSED_PENALTY || done[i]) continue;
    const int16_t line = NewLine(side, SUMMARY_ROW_EVENT);
    if (line < 0) break;
    done[i] = true;
    char* text = v.line[line];
    std::snprintf(text, SUMMARY_LINE_SIZE, "%s %s %d", SummarySurname(e.player), GetTextNoAddr(kSummaryTextMissedPen),
                  e.minute);
    if (e.player < 0) continue;
    for (int j = i + 1; j < count; ++j) {
      const Event& later = events[j];
      if (later.side != side || later.kind != LAST_EVENT_MISSED_PENALTY || later.player != e.player || done[j])
        continue;
      done[j] = true;
      SummaryAppend(text, ", %d", nullptr, later.minute);
    }
  }
  // Sendings-off: one line each.
  for (int i = 0; i < count; ++i) {
    const Event& e = events[i];
    // Sendings-off do not use the done marks: each event gets its own line, even for the same
    // player.
    if (e.side != side || e.kind != LAST_EVENT_SENT_OFF) continue;
    const int16_t line = NewLine(side, SUMMARY_ROW_SENT_OFF);
    if (line < 0) break;
    std::snprintf(v.line[line], SUMMARY_LINE_SIZE, "%s %s %d", SummarySurname(e.player), GetTextNoAddr(kTextSentOff),
                  e.minute);
  }
  // Extra space under the column, without a row, whenever it has a miss or a sending-off.
  if (sentOff > 0 || missed > 0) v.height[side] = static_cast<int16_t>(v.height[side] + SUMMARY_ROW_HEIGHT);
}

void BuildTitle(int16_t fixture) {
  MatchSummaryView& v = gSum.view;
  v.title[0] = '\0';
  if (fixture < 0) return;
  // The title is cleared first, so a missing fixture leaves it empty.
  const int16_t code = Fixture_GetCompetition(fixture);
  if (code >= 0 && code <= kLastLeagueCode) {
    // The league the match was played in: the home club's division.
    const int16_t home = Fixture_GetHomeClub(fixture);
    std::snprintf(v.title, sizeof v.title, "%s",
                  GetTextNoAddr(GNW_GetDivisionNameTextNo(GNW_GetClubDivision(home))));
    return;
  }
  int16_t round = -1, mark = -1;
  // GNW_GetCompTextNo fills in the round's and the mark's text numbers; a mark below 0 adds no
  // third part.
  const int16_t text = GNW_GetCompTextNo(code, &round, &mark);
  std::snprintf(v.title, sizeof v.title, "%s %s", GetTextNoAddr(text), GetTextNoAddr(round));
  if (mark >= 0) {
    const size_t used = std::strlen(v.title);
    std::snprintf(v.title + used, sizeof v.title - used, " %s", GetTextNoAddr(mark));
  }
}

// ---- drawing ----

void SummaryPanel(int x, int y, int w, int h) {
  // Each panel is filled with colour 0, shaded at 50 and then outlined.
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0);
  DrawShadeRectangle(x, y, w, h, 50);
  DrawRectangleOutline(x, y, w, h);
}

void DrawSummary(int, int, int, int) {
  const MatchSummaryView& v = gSum.view;
  // The top panel is 40 units taller than the longer of the two columns, so more rows stretch it
  // downward.
  SummaryPanel(12, 74, 614, std::max(v.height[0], v.height[1]) + 40);
  SummaryPanel(90, 258, 460, 82);
  SummaryPanel(150, 344, 340, 46);
  SummaryPanel(220, 394, 200, 46);
  SetFont(2);
  DoTextAddr(320, 36, ALIGN_CENTRED, v.title);
  // The home name ends at x 280 and the away name starts at 360, with the two goal figures between
  // them; a blank score draws no numbers.
  DoTextAddr(280, 80, ALIGN_RIGHT | ALIGN_VMIDDLE, v.name[0]);
  if (v.goals[0] != BLANK_S16) DoNumber(310, 80, ALIGN_HCENTRE | ALIGN_VMIDDLE, v.goals[0]);
  if (v.goals[1] != BLANK_S16) DoNumber(330, 80, ALIGN_HCENTRE | ALIGN_VMIDDLE, v.goals[1]);
  DoTextAddr(360, 80, ALIGN_LEFT | ALIGN_VMIDDLE, v.name[1]);
  SetFont(0);
  // Rows start at y 110, one SUMMARY_ROW_HEIGHT apart; empty rows draw "".
  for (int side = 0; side < 2; ++side)
    for (int row = 0; row < v.rows[side]; ++row)
      DoTextAddr(side == 0 ? 280 : 360, 110 + SUMMARY_ROW_HEIGHT * row,
                 (side == 0 ? ALIGN_RIGHT : ALIGN_LEFT) | ALIGN_VMIDDLE, MatchSummary_RowText(side, row));
  // Their order matches kFigure in MatchSummary_Build: shots on target, shots off target, corners,
  // fouls.
  static constexpr int16_t kLabels[4] = {kSummaryTextShotsOnTarget, kSummaryTextShotsOffTarget, kSummaryTextCorners,
                                         kSummaryTextFoulsCommited};
  for (int k = 0; k < 4; ++k) {
    const int y = 264 + SUMMARY_ROW_HEIGHT * k;
    DoNumber(160, y, ALIGN_HCENTRE | ALIGN_TOP, v.stat[k][0]);
    DoTextNo(320, y, ALIGN_HCENTRE | ALIGN_TOP, kLabels[k]);
    DoNumber(480, y, ALIGN_HCENTRE | ALIGN_TOP, v.stat[k][1]);
  }
  DoTextNo(320, 320, ALIGN_HCENTRE | ALIGN_TOP, kSummaryTextPossession);
  DoTextAddr(160, 320, ALIGN_HCENTRE | ALIGN_TOP, v.possession[0]);
  DoTextAddr(480, 320, ALIGN_HCENTRE | ALIGN_TOP, v.possession[1]);
  DoTextNo(320, 348, ALIGN_HCENTRE | ALIGN_TOP, kTextManOfMatch);
  DoTextAddr(320, 362, ALIGN_HCENTRE | ALIGN_TOP, v.manOfMatch);
  DoTextNo(320, 398, ALIGN_HCENTRE | ALIGN_TOP, kSummaryTextAttendance);
  DoTextAddr(320, 412, ALIGN_HCENTRE | ALIGN_TOP, v.attendance);
}

// Clears the list flag and returns MENU_RESULT_LEAVE, so the menu machine moves to the chosen
// option.
int16_t SummaryLeave(int16_t option, int16_t view) {
  MenuOption = option;
  PostMatchView = view;
  PostMatchFlags = static_cast<uint8_t>(PostMatchFlags & ~kSummaryListFlag);
  DPRINT(DEBUG_GENERAL, 10, "MatchSummary(): to option %d page %d\n", option, MatchFacts_Page());
  return MENU_RESULT_LEAVE;
}

}  // namespace

const MatchSummaryView& MatchSummary_View() { return gSum.view; }

const char* MatchSummary_RowText(int side, int row) {
  const MatchSummaryView& v = gSum.view;
  // A side other than 0 or 1, a row past the column's end, or an empty row (line -1) gives "".
  if (side < 0 || side > 1 || row < 0 || row >= v.rows[side]) return "";
  const int16_t line = v.rowLine[side][row];
  return line >= 0 && line < v.lineCount ? v.line[line] : "";
}

void MatchSummary_Build() {
  MatchSummaryView& v = gSum.view;
  // After zeroing, every row slot is set to line -1, because 0 would point at the first real line.
  v = MatchSummaryView{};
  for (auto& side : v.rowLine) std::fill(std::begin(side), std::end(side), int16_t{-1});

  // The match: the one kept after it, else the club's last played one.
  int16_t fixture = LastMatchFixture;
  const bool kept = fixture >= 0 && fixture < NUM_FIXTURES;
  if (!kept) {
    const int16_t club = GNW_GetHumanClub(1);
    fixture = club >= 0 ? FindPostMatchFixture(club) : int16_t{-1};
  }
  v.fixture = fixture;
  v.goals[0] = v.goals[1] = BLANK_S16;
  if (fixture >= 0) {
    const int16_t home = Fixture_GetHomeGoals(fixture), away = Fixture_GetAwayGoals(fixture);
    // Example: home 2, away 15 leaves both goals blank, because the match counts as unplayed.
    if (home != kNotPlayed && away != kNotPlayed) v.goals[0] = home, v.goals[1] = away;
    std::snprintf(v.attendance, sizeof v.attendance, "%s", GNW_FormatThousands(Fixture_GetAttendance(fixture)));
    const int16_t clubs[2] = {Fixture_GetHomeClub(fixture), Fixture_GetAwayClub(fixture)};
    // Names come from LastMatchTeamNames when the kept fixture is used, otherwise from the club
    // database; %.40s fits the 41-byte buffers.
    for (int side = 0; side < 2; ++side)
      std::snprintf(v.name[side], sizeof v.name[side], "%.40s",
                    kept ? LastMatchTeamNames[side] : GNW_GetClubName(GNW_GetClubDbId(clubs[side])));
  }

  Event events[MATCH_GOAL_LOG_ENTRIES];
  const int count = ReadEvents(events);
  for (int side = 0; side < 2; ++side) BuildColumn(side, events, count);

  // Figure 3 is skipped; the four chosen figures fill the four labelled rows.
  static constexpr int kFigure[4] = {0, 1, 2, 4};  // shots on, shots off, corners, fouls
  for (int k = 0; k < 4; ++k)
    for (int side = 0; side < 2; ++side) v.stat[k][side] = MatchStatsSummary[side].figures[kFigure[k]];
  for (int side = 0; side < 2; ++side)
    std::snprintf(v.possession[side], sizeof v.possession[side], "%d%%", MatchStatsSummary[side].possessionShare);
  // The home side is checked first: the first side with a valid player number names the man of the
  // match, followed by that side's name. Without one, the text stays empty from the reset.
  for (int side = 0; side < 2; ++side) {
    const int16_t best = MatchStatsSummary[side].extra;
    if (best < 0 || best >= kSummaryPlayerIndexLimit) continue;
    std::snprintf(v.manOfMatch, sizeof v.manOfMatch, "%s (%s)", GNW_GetPlayerName(best), v.name[side]);
    break;
  }
  // The title is built last, from whichever fixture was found, and is empty when there is none.
  BuildTitle(fixture);
}

int16_t MatchSummary_Handler(const MenuItem*) {
  // The view is rebuilt on every call; the trace is written only when StatsScreen_Entered reports
  // true.
  const bool entered = StatsScreen_Entered(2);
  MatchSummary_Build();
  if (entered) {
    const MatchSummaryView& v = gSum.view;
    DPRINT(DEBUG_GENERAL, 10, "MatchSummary(): fixture %d score %d-%d lines %d/%d\n", v.fixture, v.goals[0],
           v.goals[1], v.rows[0], v.rows[1]);
  }
  return 0;
}

int16_t MatchSummary_ShowStats(MenuHotspot*) { return SummaryLeave(kSummaryTableOption, kSummaryTableView); }

int16_t MatchSummary_ShowGraphs(MenuHotspot*) {
  // A page of 0 (the keeping page, which has no graphs) is switched to the attack page before the
  // graphs open.
  if ((PostMatchFlags & FACTS_PAGE_MASK) == 0) MatchFacts_SetPage(FACTS_ATTACK);
  return SummaryLeave(kSummaryGraphsOption, kSummaryGraphsView);
}

int16_t MatchSummary_Done(MenuHotspot*) {
  // Marks the post-match pages as left and clears the side choice, so the next visit picks its
  // side again; the office option is set only when not reached from the results.
  PostMatchFlags = static_cast<uint8_t>((PostMatchFlags | POST_MATCH_LEFT) & ~POST_MATCH_SIDE_CHOSEN);
  if ((PostMatchFlags & POST_MATCH_FROM_RESULTS) == 0) MenuOption = kSummaryOfficeOption;
  DPRINT(DEBUG_GENERAL, 10, "MatchSummary(): done\n");
  return MENU_RESULT_LEAVE;
}

// The reset leaves no fixture (-1) and empty text, zero rows and zero heights.
void MatchSummary_Reset() {
  gSum.view = MatchSummaryView{};
  gSum.view.fixture = -1;
}
REGISTER_RESET(RESET_MENUS, MatchSummary_Reset);

// The header handler rebuilds the view, the owner-draw item paints it over the full 640 by 440
// area, the two buttons lead to the table and the graphs, and the click region at the bottom right
// calls Done.
const MenuItem MatchSummaryMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(MatchSummary_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(kSummaryBackground), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_OWNER_DRAW, 0, 0, 640, 440, MenuArg(DrawSummary), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_BUTTON, 145, 450, 170, 22, MenuArg(kSummaryTextShowStats), MenuArg(MatchSummary_ShowStats)},
    {MI_TEXT_BUTTON, 325, 450, 170, 22, MenuArg(kSummaryTextShowGraphs), MenuArg(MatchSummary_ShowGraphs)},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(MatchSummary_Done)},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};
