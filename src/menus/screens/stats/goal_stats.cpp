// Goal, attendance and miscellaneous statistics (see goal_stats.h).
#include "menus/screens/stats/goal_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

#include "world/squadlist.h"
#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/screens/office/managers_office.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "season/postmatch.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/funcs_finance.h"

namespace {

// Texts.
constexpr int16_t kGoalStatsTextGoalStats = 1888, kGoalStatsTextAttendanceStats = 1887, kGoalStatsTextMiscStats = 1889;
// Graph titles of the three screens, placed by GRAPH_TITLE in the menu tables.
constexpr int16_t kTextGoalScorers = 1433, kTextHowScored = 1434, kTextWhenScored = 1435, kTextAverageGoals = 1436;
constexpr int16_t kTextHomeGates = 1437, kTextAverageGates = 1438;
constexpr int16_t kTextAverageShots = 1439, kTextAverageCorners = 1440, kTextAverageCards = 1441,
                  kTextWhenBooked = 1442;
constexpr int16_t kTextInsideArea = 1443, kTextCloseRange = 1444, kTextVolleys = 1445, kTextOutsideArea = 1446,
                  kTextOwnGoals = 1447, kGoalStatsTextHeaders = 942, kGoalStatsTextPenalties = 613,
                  kGoalStatsTextFreeKicks = 612;
// One consecutive text per minute band from this base; BandLabels draws band b with kTextFirstBand
// + b.
constexpr int16_t kTextFirstBand = 1448;  // "0-15" ... "76-90", "E.T."
// Four consecutive texts in the order of average[0..3] and the venue bars: home for, away for,
// home against, away against.
constexpr int16_t kTextHomeFor = 1455;    // "Home For", "Away For", "Home Agst", "Away Agst"
constexpr int16_t kGoalStatsTextLeague = 111, kTextCup = 1459, kTextScored = 1460, kTextConceded = 1461;
// The scorers count league and cup goals only; how and when the goals came
// count every match the club played, friendlies too: a note on each graph.
constexpr int16_t kTextFriendliesNotCounted = 2522, kTextAllMatches = 2523;

// Exit options: the Job Centre when JobCentreFlag is 1, the office otherwise.
constexpr int16_t kGoalStatsOfficeOption = 3, kJobCentreOption = 43;
// Text colour that picks out the screen's own club in the attendance ranking.
constexpr int16_t kShownColour = 8;  // the screen's own club in a list

// The goal log's packed byte: the kind (5 bits), the place (2 bits) and the
// side that scored (0 home, 1 away).
constexpr int kGoalMinute = 2, kGoalPacked = 3, kGoalCompetition = 7;
// Kind codes that have their own row. Any other kind adds no kind row, and the goal still counts
// in its place row.
constexpr int kKindVolley = 2, kKindCloseRange = 3, kKindHeader = 4, kKindPenalty = 5, kKindFreeKick = 6,
              kKindOwnGoal = 7;
// Only places 0 and 1 have a row; goals with other place values count in neither area row.
constexpr int kPlaceInside = 0, kPlaceOutside = 1;
// A discipline log pair whose minute byte holds this value ends the log.
constexpr uint8_t kDisciplineFree = 0xFF;

// One view per screen. Each _Enter rebuilds its view's figures and each _Refresh its bar list from
// them; the owner-draw routines read only these views.
struct GoalStatsState {
  GoalStatsView goal;
  AttendanceStatsView att;
  MiscStatsView misc;
};
GoalStatsState gGS;

// Text number of a club's name, or -1 for anything that is not a world club.
int16_t GoalStatsClubNameText(int16_t club) { return IsWorldClub(club) ? GNW_GetClubTextNo(GNW_GetClubDbId(club)) : int16_t{-1}; }
// Gives null for a non-club, and every reader of the record then treats the club as having no log
// data.
const ClubRecord* FullRecord(int16_t club) { return IsWorldClub(club) ? Club_GetFullRecord(club) : nullptr; }

// The club's league games (competition 0) played before today: [0] at home,
// [1] away.
void CountLeagueGames(int16_t club, int16_t games[2]) {
  // Scans the whole list with continue rather than break. It counts league fixtures before today
  // and skips any with the same club on both sides. A non-club gets 0 and 0, which PerGame turns
  // into averages of 0.
  games[STATS_HOME] = games[STATS_AWAY] = 0;
  if (!IsWorldClub(club)) return;
  const int16_t today = GNW_GetCurrentDay();
  for (int16_t n = 0; n < NUM_FIXTURES; ++n) {
    const int16_t day = Fixture_GetDay(n);
    if (day == FIXTURE_EMPTY_DAY || day >= today || Fixture_GetCompetition(n) != COMP_LEAGUE) continue;
    const int16_t home = Fixture_GetHomeClub(n), away = Fixture_GetAwayClub(n);
    if (home == away) continue;
    if (home == club) ++games[STATS_HOME];
    else if (away == club) ++games[STATS_AWAY];
  }
}

// A total per game; 0 before the first game (never a division by 0).
float PerGame(int32_t total, int16_t games) { return games > 0 ? static_cast<float>(total) / games : 0.0f; }

// One half (0 scored, 1 conceded) of each goal log item in turn, up to the
// 127 items or the first free half (player -1).
struct GoalEntry {
  // The player number read from the half; -1 ends the walk.
  int16_t player;
  int minute;
  int kind;
  int place;
  int scoringSide;  // 0 the home side scored, 1 the away side
  int competition;
};
// Calls f once for each used half-entry of the goal log, in log order. A null record calls
// nothing.
template <class F>
void ForEachGoal(const ClubRecord* record, int half, F f) {
  if (record == nullptr) return;
  for (int i = 0; i < CLUB_GOAL_LOG_ITEMS; ++i) {
    // Item i's half lies at the log's offset plus i item sizes plus half times the half size, so
    // half 0 and half 1 of one item sit side by side.
    const uint8_t* g = record->bytes + CLUB_GOAL_LOG + i * CLUB_GOAL_LOG_ITEM_SIZE + half * CLUB_GOAL_LOG_HALF;
    const int16_t player = LoadI16(g);
    if (player == -1) break;
    const uint8_t packed = g[kGoalPacked];
    // Unpacks the packed byte. Example: 0xA4 gives kind 0xA4 & 0x1F = 4 (a header), place (0xA4 >>
    // 5) & 3 = 1 (outside the area) and scoring side 1 (away).
    f(GoalEntry{player, g[kGoalMinute], packed & 0x1F, packed >> 5 & 3, packed >> 7, g[kGoalCompetition]});
  }
}

// The club's venue of a goal: the scoring side of a goal it scored; of a
// goal it conceded the other one (the conceded half is a copy of the
// opponent's entry, which names the opponent's side).
int ClubVenue(const GoalEntry& g, int half) { return half == STATS_FOR ? g.scoringSide : 1 - g.scoringSide; }

// Counters stop at 32767 instead of wrapping, so a long log cannot turn a count negative.
int16_t Saturate16(int32_t v) {
  return static_cast<int16_t>(std::clamp<int32_t>(v, std::numeric_limits<int16_t>::min(),
                                                  std::numeric_limits<int16_t>::max()));
}

// Once the list holds STATS_GRAPH_BARS bars, further bars are dropped. A negative length is stored
// as 0.
void AddBar(GoalStatsBarList& list, int16_t orientation, int x, int y, int length, int thickness, uint32_t colour,
            int16_t translucent = 0) {
  if (list.count >= STATS_GRAPH_BARS) return;
  list.bar[list.count++] = GoalStatsBar{orientation, static_cast<int16_t>(x), static_cast<int16_t>(y),
                                        static_cast<int16_t>(std::max(length, 0)), static_cast<int16_t>(thickness),
                                        colour, translucent};
}

// A vertical bar of two parts, the first from the base line, the second
// stacked on it (drawn translucent); together never past the graph.
void AddStackedBar(GoalStatsBarList& list, int x, int base, int width, double first, double second, int32_t axis,
                   int length, uint32_t firstColour, uint32_t secondColour, int16_t secondTranslucent) {
  // Both heights are clamped to the graph length, so the upper part fills only what is left.
  // Example: axis 10, length 125, first 4, second 2: lower 50, total 75, upper 25, drawn from base
  // - 50.
  const int16_t lower = StatsBarPixels(first, axis, length);
  const int16_t total = StatsBarPixels(first + second, axis, length);
  const int upper = std::max(total - lower, 0);
  AddBar(list, 1, x, base, lower, width, firstColour);
  AddBar(list, 1, x, base - lower, upper, width, secondColour, secondTranslucent);
}

// ---- drawing ----

void DrawBars(const GoalStatsBarList& list) {
  // Bars are drawn in the order they were added, so later bars overlap earlier ones.
  for (int i = 0; i < list.count; ++i) {
    const GoalStatsBar& b = list.bar[i];
    DrawStatsBar(b.orientation, b.x, b.y, b.length, b.thickness, b.colour, 1, 1, b.translucent);
  }
}

// Scale labels and grid lines of a graph: `count` values from the axis top
// at regular steps. Horizontal graphs grow right from x; vertical ones up
// from the base line y.
void DrawScale(bool vertical, int x, int y, int length, int span, int32_t axis, int steps) {
  SetFont(0);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  for (int k = 0; k <= steps; ++k) {
    // Uses integer steps. Example: length 160, axis 20, 10 steps gives lines every 16 pixels
    // labelled 0, 2, ... 20; axis 5 with 2 steps labels 0, 2, 5.
    const int at = length * k / steps;
    const int32_t value = axis * k / steps;
    SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, STATS_EDGE_COLOUR);
    if (vertical) {
      DrawFilledBar(x, y - at, span, 0);
      DoNumber(x - 4, y - at, ALIGN_RIGHT | ALIGN_VMIDDLE, value);
    } else {
      DrawFilledBar(x + at, y, 0, span);
      DoNumber(x + at, y - 6, ALIGN_HCENTRE | ALIGN_VMIDDLE, value);
    }
  }
}

// A legend's colour box with its text before it.
void Legend(int x, int y, uint32_t colour, int16_t text) {
  // An 8-pixel box, with its text right-aligned 4 pixels to its left.
  DrawStatsBar(0, static_cast<int16_t>(x), static_cast<int16_t>(y), 8, 8, colour, 1, 1, 0);
  SetFont(0);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  DoTextNo(x - 4, y + 4, ALIGN_RIGHT | ALIGN_VMIDDLE, text);
}

void VenueLabels(int x, int stride, int width, int y) {
  SetFont(0);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  // Four labels, each centred under its bar of the given width.
  for (int i = 0; i < 4; ++i) DoTextNo(x + stride * i + width / 2, y, ALIGN_HCENTRE | ALIGN_TOP, kTextHomeFor + i);
}

void BandLabels(int x, int stride, int width, int y) {
  SetFont(0);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  // One label per minute band, centred under its pair of bars.
  for (int b = 0; b < STATS_MINUTE_BANDS; ++b)
    DoTextNo(x + stride * b + width / 2, y, ALIGN_HCENTRE | ALIGN_TOP, kTextFirstBand + b);
}

// Goal stats' geometry.
constexpr int kScorerBarX = 148, kScorerBarY = 108, kScorerRowStep = 13, kScorerThickness = 10, kScorerLength = 160;
// The how-scored rows are two bars deep: the for bar and the against bar beneath it, each 8 pixels
// thick.
constexpr int kHowBarX = 446, kHowBarY = 108, kHowRowStep = 20, kHowThickness = 8, kHowLength = 160;
constexpr int kWhenX = 50, kWhenBase = 403, kWhenWidth = 15, kWhenGap = 8, kWhenLength = 80;
// Each minute band holds a for bar and an against bar side by side plus an 8-pixel gap: 2 × 15 + 8
// = 38.
constexpr int kWhenStride = 2 * kWhenWidth + kWhenGap;
constexpr int kAverageX = 351, kAverageStride = 67, kAverageWidth = 49, kAverageLength = 80;

// Draws the four panels, their scales and all bars, then the labels over them. The bar list comes
// from GoalStats_Refresh, so it must have run since the figures last changed.
void DrawGoalStats(int, int, int, int) {
  const GoalStatsView& v = gGS.goal;
  DrawStatsPanel(20, 60, 312, 230, 60);
  DrawStatsPanel(340, 60, 280, 230, 60);
  DrawStatsPanel(20, 290, 312, 140, 60);
  DrawStatsPanel(340, 290, 280, 140, 60);
  // Each scale's lines run across the whole graph: the scorer rows, the how rows, the minute bands
  // or the four averages.
  DrawScale(false, kScorerBarX, 96, kScorerLength, GOAL_SCORER_ROWS * kScorerRowStep + 8, v.scorerAxis, 10);
  DrawScale(false, kHowBarX, 96, kHowLength, GOAL_HOW_ROWS * kHowRowStep + 4, v.howAxis, 5);
  DrawScale(true, kWhenX, kWhenBase, kWhenLength, STATS_MINUTE_BANDS * kWhenStride, v.whenAxis, 5);
  DrawScale(true, kAverageX, kWhenBase, kAverageLength, 4 * kAverageStride, v.averageAxis, 4);
  DrawBars(v.bars);
  // The scorers: name, league goals, cup goals.
  SetFont(0);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  for (int r = 0; r < GOAL_SCORER_ROWS; ++r) {
    const int y = kScorerBarY + kScorerRowStep * r + kScorerThickness / 2;
    // Rows past the last scorer have name -1 and blank numbers, so they draw nothing.
    if (v.rowName[r] >= 0) DoTextNo(kScorerBarX - 10, y, ALIGN_RIGHT | ALIGN_VMIDDLE, v.rowName[r]);
    const int numbers = kScorerBarX + kScorerLength + 8;
    if (v.rowLeague[r] != BLANK_S16) DoNumber(numbers, y, ALIGN_LEFT | ALIGN_VMIDDLE, v.rowLeague[r]);
    if (v.rowCup[r] != BLANK_S16) DoNumber(numbers + 16, y, ALIGN_LEFT | ALIGN_VMIDDLE, v.rowCup[r]);
  }
  Legend(293, 271, GOAL_STATS_GREEN, kGoalStatsTextLeague);
  Legend(293, 281, GOAL_STATS_YELLOW, kTextCup);
  SetFont(0);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  DoTextNo(30, 276, ALIGN_LEFT | ALIGN_VMIDDLE, kTextFriendliesNotCounted);
  DoTextNo(350, 276, ALIGN_LEFT | ALIGN_VMIDDLE, kTextAllMatches);
  DoTextNo(326, 316, ALIGN_RIGHT | ALIGN_VMIDDLE, kTextAllMatches);
  // Labels are drawn by row index, the same index GoalStats_Refresh uses for how[][r], so this
  // order must follow the GOAL_HOW_* row values.
  static constexpr int16_t kHowTexts[GOAL_HOW_ROWS] = {kTextInsideArea, kGoalStatsTextHeaders,   kTextCloseRange,
                                                       kTextVolleys,    kTextOutsideArea, kGoalStatsTextPenalties,
                                                       kGoalStatsTextFreeKicks,  kTextOwnGoals};
  SetFont(0);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  for (int r = 0; r < GOAL_HOW_ROWS; ++r)
    DoTextNo(kHowBarX - 6, kHowBarY + kHowRowStep * r + kHowThickness, ALIGN_RIGHT | ALIGN_VMIDDLE, kHowTexts[r]);
  Legend(591, 271, GOAL_STATS_BLUE, kTextScored);
  Legend(591, 281, GOAL_STATS_RED, kTextConceded);
  // The minute-band and venue labels start just below the shared base line of the lower graphs.
  BandLabels(kWhenX, kWhenStride, 2 * kWhenWidth, kWhenBase + 4);
  VenueLabels(kAverageX, kAverageStride, kAverageWidth, kWhenBase + 4);
}

// Attendance stats' geometry.
constexpr int kGateX = 170, kRankX = 471, kGateY = 120, kGateRowStep = 12, kGateThickness = 8, kGateLength = 120;

// Two horizontal graphs side by side: the club's home gates on the left and the division's average
// attendances on the right.
void DrawAttendanceStats(int, int, int, int) {
  const AttendanceStatsView& v = gGS.att;
  DrawStatsPanel(20, 66, 300, 364, 60);
  DrawStatsPanel(320, 66, 300, 364, 60);
  const int span = ATTENDANCE_ROWS * kGateRowStep;
  for (int pass = 0; pass < 2; ++pass) {
    const int x = pass == 0 ? kGateX : kRankX;
    const int32_t axis = pass == 0 ? v.gateAxis : v.averageAxis;
    SetFont(0);
    SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
    for (int k = 0; k <= 2; ++k) {
      const int at = x + kGateLength * k / 2;
      SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, STATS_EDGE_COLOUR);
      DrawFilledBar(at, kGateY - 4, 0, span);
      // Three lines at 0, half and the full axis. Example: axis 24000 labels 0, 12000 and 24000.
      DoTextAddr(at, kGateY - 10, ALIGN_HCENTRE | ALIGN_VMIDDLE, GNW_FormatThousands(axis / 2 * k));
    }
  }
  DrawBars(v.bars);
  SetFont(0);
  // The gate rows are named by visitor, in the order the gates were read.
  for (int i = 0; i < v.gateCount && i < ATTENDANCE_ROWS; ++i) {
    SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
    const int16_t name = GoalStatsClubNameText(v.gateClub[i]);
    if (name >= 0)
      DoTextNo(kGateX - 4, kGateY + kGateRowStep * i + kGateThickness / 2, ALIGN_RIGHT | ALIGN_VMIDDLE, name);
  }
  for (int i = 0; i < v.clubCount && i < ATTENDANCE_ROWS; ++i) {
    // The screen's own club is picked out in the ranking; all other names use colour 0.
    SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, v.rankClub[i] == v.club ? kShownColour : 0);
    const int16_t name = GoalStatsClubNameText(v.rankClub[i]);
    if (name >= 0)
      DoTextNo(kRankX - 4, kGateY + kGateRowStep * i + kGateThickness / 2, ALIGN_RIGHT | ALIGN_VMIDDLE, name);
  }
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
}

// Misc. stats' geometry.
constexpr int kMiscLeftX = 56, kMiscRightX = 355, kMiscStride = 65, kMiscWidth = 47;
// The card graph is shorter than the shots and corners graphs above it.
constexpr int kMiscUpperBase = 215, kMiscLowerBase = 396, kMiscUpperLength = 125, kCardLength = 112;
constexpr int kBookX = 350, kBookStride = 37, kBookWidth = 29, kBookLength = 110;

// Four graphs: shots and corners per game above, cards per game and the discipline bands below.
void DrawMiscStats(int, int, int, int) {
  const MiscStatsView& v = gGS.misc;
  DrawStatsPanel(20, 60, 300, 190, 60);
  DrawStatsPanel(320, 60, 300, 190, 60);
  DrawStatsPanel(20, 250, 300, 186, 60);
  DrawStatsPanel(320, 250, 300, 186, 60);
  DrawScale(true, kMiscLeftX, kMiscUpperBase, kMiscUpperLength, 4 * kMiscStride, v.shotAxis, 5);
  DrawScale(true, kMiscRightX, kMiscUpperBase, kMiscUpperLength, 4 * kMiscStride, v.cornerAxis, 5);
  DrawScale(true, kMiscLeftX, kMiscLowerBase, kCardLength, 4 * kMiscStride, v.cardAxis, 2);
  DrawScale(true, kBookX, kMiscLowerBase, kBookLength, STATS_MINUTE_BANDS * kBookStride, v.disciplineAxis, 10);
  DrawBars(v.bars);
  VenueLabels(kMiscLeftX, kMiscStride, kMiscWidth, kMiscUpperBase + 4);
  VenueLabels(kMiscRightX, kMiscStride, kMiscWidth, kMiscUpperBase + 4);
  VenueLabels(kMiscLeftX, kMiscStride, kMiscWidth, kMiscLowerBase + 4);
  BandLabels(kBookX, kBookStride, kBookWidth, kMiscLowerBase + 4);
  // Each band's bookings and sendings-off under its label; nothing for 0.
  SetFont(0);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  for (int b = 0; b < STATS_MINUTE_BANDS; ++b) {
    const int x = kBookX + kBookStride * b + kBookWidth / 2;
    // Each band's counts go under its label: bookings on the first line and sendings-off on the
    // second.
    if (v.booked[b] != 0) DoNumber(x, kMiscLowerBase + 18, ALIGN_HCENTRE | ALIGN_TOP, v.booked[b]);
    if (v.sentOff[b] != 0) DoNumber(x, kMiscLowerBase + 30, ALIGN_HCENTRE | ALIGN_TOP, v.sentOff[b]);
  }
}

// ---- handlers of the tables ----

int16_t ToGoals(MenuHotspot*) { return GoalStats_Tab(GOAL_STATS_OPTION); }
// Each tab handler leaves to the screen option given and passes through GoalStats_Tab.
int16_t ToAttendance(MenuHotspot*) { return GoalStats_Tab(ATTENDANCE_STATS_OPTION); }
int16_t ToMisc(MenuHotspot*) { return GoalStats_Tab(MISC_STATS_OPTION); }

}  // namespace

// ---- the graphs' common parts ----

int32_t StatsAxisTop(int32_t start, int32_t step, double largest) {
  // Returns the first value of start + k × step strictly above largest. Example: start 10, step 10
  // gives 30 for 23 and also 30 for 20. A value below start, or a NaN, gives start; the result is
  // capped at the int32_t maximum.
  if (step <= 0) step = 1;
  if (!(largest >= start)) return start;  // also a NaN
  constexpr double kMost = std::numeric_limits<int32_t>::max();
  const double steps = std::floor((largest - start) / step) + 1;
  double top = start + steps * step;
  while (top <= largest) top += step;
  return static_cast<int32_t>(std::min(top, kMost));
}

// Scales linearly to the graph length, clamped to 0..length. Example: value 7, top 20, length 160
// gives 56. A top of 0 or less, or a value of 0 or less, gives 0.
int16_t StatsBarPixels(double value, int32_t top, int length) {
  if (top <= 0 || !(value > 0)) return 0;
  const double pixels = value * (static_cast<double>(length) / top);
  return static_cast<int16_t>(std::clamp(static_cast<int>(std::min(pixels, 32767.0)), 0, length));
}

// 15-minute bands: minutes 0 to 15 give band 0, 16 to 30 band 1, 31 band 2, and 90 gives (89) / 15
// = 5. Anything past 90 goes to the last band.
int StatsMinuteBand(int minute) {
  if (minute > 90) return STATS_MINUTE_BANDS - 1;
  if (minute <= 15) return 0;
  return (minute - 1) / 15;
}

// ---- Goal stats ----

const GoalStatsView& GoalStats_View() { return gGS.goal; }

// Rebuilds the goal view: scorers from the squad list, how and when from both halves of the log,
// then the averages, and finally the bars. A non-club leaves every figure at 0.
void GoalStats_Enter(int16_t club) {
  GoalStatsView& v = gGS.goal;
  v = GoalStatsView{};
  v.club = IsWorldClub(club) ? club : int16_t{-1};
  v.clubName = GoalStatsClubNameText(v.club);
  GoalScorerTable& t = v.scorers;
  // Every scorer slot starts empty with no goals; the first slots then take the squad list in
  // order.
  for (GoalScorerEntry& e : t.entry) e = GoalScorerEntry{-1, 0, 0};
  const ClubRecord* record = FullRecord(v.club);
  if (v.club >= 0) {
    const int16_t length = GNW_FillSquadList(v.club);
    for (int i = 0; i < GOAL_SCORER_ENTRIES && i < length && i < SQUAD_LIST_SIZE; ++i)
      t.entry[i].player = SquadList[i];
  }

  // 1. Scorers of the squad: league (competitions 0-3) and cup goals; the
  // super cup, friendlies and special matches do not count.
  ForEachGoal(record, STATS_FOR, [&](const GoalEntry& g) {
    // Goals by players outside the squad list find no entry and are not counted.
    if (g.player < 0 || g.competition == COMP_SUPER_CUP || g.competition == COMP_FRIENDLY ||
        g.competition == COMP_SPECIAL)
      return;
    for (GoalScorerEntry& e : t.entry) {
      if (e.player != g.player) continue;
      // League and cup counts stop at 255 so the byte never wraps.
      uint8_t& count = g.competition <= 3 ? e.league : e.cup;
      if (count < 255) ++count;
      break;
    }
  });
  // Most goals first; of equal totals the more league goals first.
  auto total = [](const GoalScorerEntry& e) { return e.league + e.cup; };
  // A swap sort over every pair, largest total first. Empty slots have total 0 and sink below
  // every scorer.
  for (int j = 0; j < GOAL_SCORER_ENTRIES; ++j)
    for (int k = j + 1; k < GOAL_SCORER_ENTRIES; ++k) {
      const GoalScorerEntry &a = t.entry[j], &b = t.entry[k];
      if (total(b) > total(a) || (total(b) == total(a) && b.league > a.league)) std::swap(t.entry[j], t.entry[k]);
    }
  t.scorers = 0;
  // Because the list is sorted, the first entry without a player or goals ends the scorers.
  while (t.scorers < GOAL_SCORER_ENTRIES && t.entry[t.scorers].player >= 0 && total(t.entry[t.scorers]) > 0)
    ++t.scorers;
  t.first = 0;
  // Example: a top scorer with 12 goals gives axis 20; no scorers give 10.
  v.scorerAxis = StatsAxisTop(10, 10, t.scorers > 0 ? total(t.entry[0]) : 0);

  // 2-4. How and when, both halves, every competition.
  for (int half = STATS_FOR; half <= STATS_AGAINST; ++half) {
    ForEachGoal(record, half, [&](const GoalEntry& g) {
      int kindRow = -1;
      switch (g.kind) {
        case kKindHeader: kindRow = GOAL_HOW_HEADERS; break;
        case kKindCloseRange: kindRow = GOAL_HOW_CLOSE_RANGE; break;
        case kKindVolley: kindRow = GOAL_HOW_VOLLEYS; break;
        case kKindPenalty: kindRow = GOAL_HOW_PENALTIES; break;
        case kKindFreeKick: kindRow = GOAL_HOW_FREE_KICKS; break;
        case kKindOwnGoal: kindRow = GOAL_HOW_OWN_GOALS; break;
        default: break;
      }
      // Each goal counts once by kind (if it has a kind row) and once by place, so the how rows do
      // not add up to the number of goals.
      if (kindRow >= 0) v.how[half][kindRow] = Saturate16(v.how[half][kindRow] + 1);
      const int placeRow = g.place == kPlaceInside    ? GOAL_HOW_INSIDE_AREA
                           : g.place == kPlaceOutside ? GOAL_HOW_OUTSIDE_AREA
                                                      : -1;
      if (placeRow >= 0) v.how[half][placeRow] = Saturate16(v.how[half][placeRow] + 1);
      const int band = StatsMinuteBand(g.minute);
      v.when[half][band] = Saturate16(v.when[half][band] + 1);
      // goals[half][venue] feeds the four averages below.
      const int venue = ClubVenue(g, half);
      v.goals[half][venue] = Saturate16(v.goals[half][venue] + 1);
    });
  }
  int largest = 0, latest = 0;
  for (int half = 0; half < 2; ++half) {
    for (int16_t n : v.how[half]) largest = std::max<int>(largest, n);
    for (int16_t n : v.when[half]) latest = std::max<int>(latest, n);
  }
  // Both axes leave room above the largest row or band of either half.
  v.howAxis = StatsAxisTop(10, 10, largest);
  v.whenAxis = StatsAxisTop(5, 5, latest);

  // 5. Goals per home and away league game.
  CountLeagueGames(v.club, v.games);
  // Index order: 0 scored at home, 1 scored away, 2 conceded at home, 3 conceded away, the order
  // VenueLabels draws.
  v.average[0] = PerGame(v.goals[STATS_FOR][STATS_HOME], v.games[STATS_HOME]);
  v.average[1] = PerGame(v.goals[STATS_FOR][STATS_AWAY], v.games[STATS_AWAY]);
  v.average[2] = PerGame(v.goals[STATS_AGAINST][STATS_HOME], v.games[STATS_HOME]);
  v.average[3] = PerGame(v.goals[STATS_AGAINST][STATS_AWAY], v.games[STATS_AWAY]);
  const float most = *std::max_element(std::begin(v.average), std::end(v.average));
  // The floor is taken before the axis. Example: a top average of 2.6 gives 2, below start, so the
  // axis is 4; 4.5 gives 4 and an axis of 8.
  v.averageAxis = StatsAxisTop(4, 4, std::floor(most));

  GoalStats_Refresh();
  DPRINT(DEBUG_GENERAL, 10, "GoalStats(): club %d scorers %d scored %d conceded %d home games %d away games %d\n",
         v.club, t.scorers, v.goals[0][0] + v.goals[0][1], v.goals[1][0] + v.goals[1][1], v.games[0], v.games[1]);
}

// Rebuilds only the bar list and the visible scorer rows from the view. It runs on every redraw,
// so scrolling needs no new Enter.
void GoalStats_Refresh() {
  GoalStatsView& v = gGS.goal;
  const GoalScorerTable& t = v.scorers;
  // The scroll arrows appear only when there are more scorers than rows.
  v.arrowIcon = t.scorers > GOAL_SCORER_ROWS ? GOAL_SCORER_ARROWS : GOAL_STATS_NO_ICON;
  GoalStatsBarList& bars = v.bars;
  bars.count = 0;
  for (int r = 0; r < GOAL_SCORER_ROWS; ++r) {
    // Row r shows scorer first + r; rows past the scorers are blanked.
    const int i = t.first + r;
    v.rowName[r] = -1;
    v.rowLeague[r] = v.rowCup[r] = BLANK_S16;
    if (i < 0 || i >= t.scorers) continue;
    const GoalScorerEntry& e = t.entry[i];
    v.rowName[r] = GNW_GetPlayerTextNo(e.player);
    v.rowLeague[r] = e.league;
    v.rowCup[r] = e.cup;
    // Each part one pixel shorter than its length, the two within the graph.
    const int y = kScorerBarY + kScorerRowStep * r;
    const int league = StatsBarPixels(e.league, v.scorerAxis, kScorerLength);
    // The cup part follows the league part and is capped to what is left of the length. Example:
    // axis 20, league 5, cup 2 gives 40 and 16 pixels, drawn 39 and 15 long from x 148 and x 188.
    // A part of 0 gets -1, which AddBar stores as 0.
    const int cup = std::min<int>(StatsBarPixels(e.cup, v.scorerAxis, kScorerLength), kScorerLength - league);
    AddBar(bars, 0, kScorerBarX, y, league - 1, kScorerThickness, GOAL_STATS_GREEN);
    AddBar(bars, 0, kScorerBarX + league, y, cup - 1, kScorerThickness, GOAL_STATS_YELLOW);
  }
  for (int r = 0; r < GOAL_HOW_ROWS; ++r) {
    const int y = kHowBarY + kHowRowStep * r;
    // The for bar sits on the row and the against bar directly beneath it.
    AddBar(bars, 0, kHowBarX, y, StatsBarPixels(v.how[STATS_FOR][r], v.howAxis, kHowLength), kHowThickness,
           GOAL_STATS_BLUE);
    AddBar(bars, 0, kHowBarX, y + kHowThickness, StatsBarPixels(v.how[STATS_AGAINST][r], v.howAxis, kHowLength),
           kHowThickness, GOAL_STATS_RED);
  }
  for (int b = 0; b < STATS_MINUTE_BANDS; ++b) {
    const int x = kWhenX + kWhenStride * b;
    // Within a band, the for bar comes first and the against bar sits just to its right.
    AddBar(bars, 1, x, kWhenBase, StatsBarPixels(v.when[STATS_FOR][b], v.whenAxis, kWhenLength), kWhenWidth,
           GOAL_STATS_BLUE);
    AddBar(bars, 1, x + kWhenWidth, kWhenBase, StatsBarPixels(v.when[STATS_AGAINST][b], v.whenAxis, kWhenLength),
           kWhenWidth, GOAL_STATS_RED);
  }
  // The first two averages are goals scored (blue) and the last two goals conceded (red).
  for (int i = 0; i < 4; ++i)
    AddBar(bars, 1, kAverageX + kAverageStride * i, kWhenBase,
           StatsBarPixels(v.average[i], v.averageAxis, kAverageLength), kAverageWidth,
           i < 2 ? GOAL_STATS_BLUE : GOAL_STATS_RED);
}

int16_t GoalStats_Handler(const MenuItem*) {
  // On a fresh entry the view is rebuilt for the club GoalStats_ScreenClub picks; every redraw
  // then rebuilds the bars.
  if (StatsScreen_Entered(3)) GoalStats_Enter(GoalStats_ScreenClub());
  GoalStats_Refresh();
  return 0;
}

int16_t GoalStats_ScrollUp(MenuHotspot*) {
  GoalScorerTable& t = gGS.goal.scorers;
  // StatsScreen_Page moves the window by one page of rows; the position is logged only when it
  // changed.
  const int16_t result = StatsScreen_Page(&t.first, t.scorers, GOAL_SCORER_ROWS, -1);
  if (result == MENU_RESULT_REDRAW) DPRINT(DEBUG_GENERAL, 10, "GoalStats(): scorers from %d\n", t.first);
  return result;
}

int16_t GoalStats_ScrollDown(MenuHotspot*) {
  GoalScorerTable& t = gGS.goal.scorers;
  const int16_t result = StatsScreen_Page(&t.first, t.scorers, GOAL_SCORER_ROWS, 1);
  if (result == MENU_RESULT_REDRAW) DPRINT(DEBUG_GENERAL, 10, "GoalStats(): scorers from %d\n", t.first);
  return result;
}

// ---- Attendance stats ----

const AttendanceStatsView& AttendanceStats_View() { return gGS.att; }

// Rebuilds the attendance view: the division's clubs and their entries, the club's home league
// gates matched to those entries, a ranking by average, and then the axes and bars.
void AttendanceStats_Enter(int16_t club) {
  AttendanceStatsView& v = gGS.att;
  v = AttendanceStatsView{};
  v.club = IsWorldClub(club) ? club : int16_t{-1};
  v.clubName = GoalStatsClubNameText(v.club);
  for (AttendanceEntry& e : v.entry) e = AttendanceEntry{-1, 0, -1, -1};
  for (int16_t& c : v.rankClub) c = -1;
  for (int16_t& c : v.gateClub) c = -1;

  // 1. The division's clubs of the game country with a full record; where
  // clubs meet twice at each ground, two entries each.
  if (v.club >= 0) {
    const int16_t division = GNW_GetClubDivision(v.club);
    const int16_t country = GNW_GetGameCountry();
    // In ATTENDANCE_DOUBLE_COUNTRY each club gets two entries, so two home gates against the same
    // visitor can both be kept.
    const int perClub = country == ATTENDANCE_DOUBLE_COUNTRY ? 2 : 1;
    for (int16_t c = 0; c < NUM_CLUBS && v.clubCount < ATTENDANCE_CLUBS; ++c) {
      // Clubs without a full record, or in another division or country, are left out of both the
      // ranking and the entries.
      if (Club_GetFullRecord(c) == nullptr || GNW_GetClubDivision(c) != division || GNW_GetClubCountry(c) != country)
        continue;
      const int32_t average = Club_GetAvgAtt(c);
      v.rankClub[v.clubCount] = c;
      v.rankAverage[v.clubCount] = average;
      ++v.clubCount;
      for (int k = 0; k < perClub && v.entryCount < ATTENDANCE_ENTRIES; ++k)
        v.entry[v.entryCount++] = AttendanceEntry{c, average, -1, -1};
    }
  }

  // 2. The home league gates in table order, each in its visitor's first
  // free entry; a visitor with none left (or none at all) keeps no gate.
  const int16_t today = GNW_GetCurrentDay();
  // Gates are read in fixture-list order. Only the club's own home league matches before today
  // count, and a fixture against itself is skipped.
  for (int16_t n = 0; n < NUM_FIXTURES && v.club >= 0; ++n) {
    const int16_t day = Fixture_GetDay(n);
    if (day == FIXTURE_EMPTY_DAY || day >= today || Fixture_GetCompetition(n) != COMP_LEAGUE) continue;
    if (Fixture_GetHomeClub(n) != v.club) continue;
    const int16_t visitor = Fixture_GetAwayClub(n);
    if (visitor == v.club) continue;
    AttendanceEntry* free = nullptr;
    // Takes the visitor's first entry that has no gate yet; order < 0 marks an entry as free.
    for (int i = 0; i < v.entryCount && free == nullptr; ++i)
      if (v.entry[i].club == visitor && v.entry[i].order < 0) free = &v.entry[i];
    // A gate with no free entry left is counted in droppedGates and not shown.
    if (free == nullptr) {
      ++v.droppedGates;
      DPRINT(DEBUG_GENERAL, 10, "AttendanceStats(): gate of fixture %d dropped, no entry for club %d\n", n, visitor);
      continue;
    }
    // The entry records its gate and the gate's position in gate order; the parallel lists hold
    // what the draw routine shows.
    free->gate = Fixture_GetAttendance(n);
    free->order = v.gateCount;
    v.gateClub[v.gateCount] = visitor;
    v.gate[v.gateCount] = free->gate;
    ++v.gateCount;
  }

  // 4. The division by average attendance, highest first (equal ones keep
  // their order).
  for (int j = 0; j < v.clubCount; ++j)
    for (int k = j + 1; k < v.clubCount; ++k)
      if (v.rankAverage[k] > v.rankAverage[j]) {
        // Move k up to j so that the ones between keep their order.
        const int16_t c = v.rankClub[k];
        // Example: averages 5, 7, 9. At j = 0, the 7 moves up to give 7, 5, 9, then the 9 moves up
        // to give 9, 7, 5. Only a strictly higher average moves, so equal averages keep their
        // division order.
        const int32_t a = v.rankAverage[k];
        for (int m = k; m > j; --m) {
          v.rankClub[m] = v.rankClub[m - 1];
          v.rankAverage[m] = v.rankAverage[m - 1];
        }
        v.rankClub[j] = c;
        v.rankAverage[j] = a;
      }

  int32_t mostGate = 0, mostAverage = 0;
  for (int i = 0; i < v.gateCount; ++i) mostGate = std::max(mostGate, v.gate[i]);
  for (int i = 0; i < v.clubCount; ++i) mostAverage = std::max(mostAverage, v.rankAverage[i]);
  // Example: a largest gate of 23500 gives floor(19500 / 2000) + 1 = 10 steps, so an axis of
  // 24000. With no gates the axis is 4000.
  v.gateAxis = StatsAxisTop(4000, 2000, mostGate);
  v.averageAxis = StatsAxisTop(4000, 2000, mostAverage);
  AttendanceStats_Refresh();
  DPRINT(DEBUG_GENERAL, 10, "AttendanceStats(): club %d gates %d dropped %d clubs %d\n", v.club, v.gateCount,
         v.droppedGates, v.clubCount);
}

// Rebuilds the two bar columns from the view, at most ATTENDANCE_ROWS each.
void AttendanceStats_Refresh() {
  AttendanceStatsView& v = gGS.att;
  GoalStatsBarList& bars = v.bars;
  bars.count = 0;
  // The gates' colour steps before each bar (8-bit components, wrapping).
  uint8_t red = 180, green = 80, blue = 50;
  for (int i = 0; i < v.gateCount && i < ATTENDANCE_ROWS; ++i) {
    // The colour steps before each bar, so the first gate bar is (182, 79, 53).
    red = static_cast<uint8_t>(red + 2);
    green = static_cast<uint8_t>(green - 1);
    blue = static_cast<uint8_t>(blue + 3);
    AddBar(bars, 0, kGateX, kGateY + kGateRowStep * i, StatsBarPixels(v.gate[i], v.gateAxis, kGateLength),
           kGateThickness, StatsRGB(red, green, blue));
  }
  red = 240, green = 240, blue = 0;
  for (int i = 0; i < v.clubCount && i < ATTENDANCE_ROWS; ++i) {
    // Same scheme for the ranking: its first bar is (232, 238, 8).
    red = static_cast<uint8_t>(red - 8);
    green = static_cast<uint8_t>(green - 2);
    blue = static_cast<uint8_t>(blue + 8);
    AddBar(bars, 0, kRankX, kGateY + kGateRowStep * i, StatsBarPixels(v.rankAverage[i], v.averageAxis, kGateLength),
           kGateThickness, StatsRGB(red, green, blue));
  }
}

int16_t AttendanceStats_Handler(const MenuItem*) {
  // Same pattern as the goal screen: Enter on a fresh entry, bars on every redraw.
  if (StatsScreen_Entered(3)) AttendanceStats_Enter(GoalStats_ScreenClub());
  AttendanceStats_Refresh();
  return 0;
}

// ---- Misc. stats ----

const MiscStatsView& MiscStats_View() { return gGS.misc; }

// Rebuilds the misc view: per-game shots, corners and cards at each venue from the club's season
// totals, then the discipline log by minute band, then axes and bars.
void MiscStats_Enter(int16_t club) {
  MiscStatsView& v = gGS.misc;
  v = MiscStatsView{};
  v.club = IsWorldClub(club) ? club : int16_t{-1};
  v.clubName = GoalStatsClubNameText(v.club);
  const ClubRecord* record = FullRecord(v.club);
  CountLeagueGames(v.club, v.games);

  // 1. The season totals per venue, per league game of that venue. Of the
  // two shot counters the first is the shots on target, the second those
  // off it; of the two card counters the first the players booked, the
  // second those sent off (the order the match's totals are added in).
  auto total = [&](int venue, int figure) -> int32_t {
    if (record == nullptr) return 0;
    // The totals are venue-major: figure f at venue v is the int16 at CLUB_MATCH_TOTALS + (v ×
    // CLUB_MATCH_TOTAL_COUNT + f) × 2. Opponent figures start TOTAL_OPPONENT further on.
    return LoadI16(record->bytes + CLUB_MATCH_TOTALS + (venue * CLUB_MATCH_TOTAL_COUNT + figure) * 2);
  };
  for (int i = 0; i < 4; ++i) {
    // i runs home for, away for, home against, away against: venue is i % 2 and side is i / 2.
    // Each value is divided by the league games at that venue.
    const int venue = i % 2, side = i / 2;
    const int base = side == STATS_FOR ? 0 : TOTAL_OPPONENT;
    const int16_t games = v.games[venue];
    v.shots[i][0] = PerGame(total(venue, base + TOTAL_SHOTS_ON), games);
    v.shots[i][1] = PerGame(total(venue, base + TOTAL_SHOTS_OFF), games);
    v.corners[i] = PerGame(total(venue, base + TOTAL_CORNERS), games);
    v.cards[i][0] = PerGame(total(venue, base + TOTAL_SENT_OFF), games);
    v.cards[i][1] = PerGame(total(venue, base + TOTAL_BOOKED), games);
  }

  // 5. The discipline log by minute band, up to its 200 pairs or the first
  // free one.
  if (record != nullptr) {
    for (int i = 0; i < CLUB_DISCIPLINE_PAIRS; ++i) {
      const uint8_t* pair = record->bytes + CLUB_DISCIPLINE_LOG + 2 * i;
      // The first free pair ends the log. Pairs whose second byte is neither kind count nowhere.
      if (pair[0] == kDisciplineFree) break;
      const int band = StatsMinuteBand(pair[0]);
      if (pair[1] == DISCIPLINE_BOOKED)
        v.booked[band] = Saturate16(v.booked[band] + 1);
      else if (pair[1] == DISCIPLINE_SENT_OFF)
        v.sentOff[band] = Saturate16(v.sentOff[band] + 1);
    }
  }

  double shots = 0, corners = 0, cards = 0;
  int32_t band = 0;
  for (int i = 0; i < 4; ++i) {
    // Axes are sized from the whole stacked bars, both parts together, since AddStackedBar draws
    // them up to that height.
    shots = std::max<double>(shots, v.shots[i][0] + v.shots[i][1]);
    corners = std::max<double>(corners, v.corners[i]);
    cards = std::max<double>(cards, v.cards[i][0] + v.cards[i][1]);
  }
  for (int b = 0; b < STATS_MINUTE_BANDS; ++b) band = std::max<int32_t>(band, v.booked[b] + v.sentOff[b]);
  // The shot and card axes get 25 percent headroom. Example: 8 shots per game gives 10, which
  // gives an axis of 20.
  v.shotAxis = StatsAxisTop(10, 10, 1.25 * shots);
  v.cornerAxis = StatsAxisTop(5, 5, corners);
  v.cardAxis = StatsAxisTop(2, 2, 1.25 * cards);
  v.disciplineAxis = StatsAxisTop(10, 10, band);
  MiscStats_Refresh();
  int32_t bookings = 0, dismissals = 0;
  // Totals used only for the log line below.
  for (int b = 0; b < STATS_MINUTE_BANDS; ++b) bookings += v.booked[b], dismissals += v.sentOff[b];
  DPRINT(DEBUG_GENERAL, 10, "MiscStats(): club %d home games %d away games %d booked %d sent off %d\n", v.club,
         v.games[0], v.games[1], bookings, dismissals);
}

// Shots and cards are stacked in one colour, the second part translucent. Each discipline band
// stacks red sendings-off under yellow bookings, both opaque.
void MiscStats_Refresh() {
  MiscStatsView& v = gGS.misc;
  GoalStatsBarList& bars = v.bars;
  bars.count = 0;
  for (int i = 0; i < 4; ++i) {
    const uint32_t colour = i < 2 ? GOAL_STATS_BLUE : GOAL_STATS_RED;
    const int x = kMiscLeftX + kMiscStride * i;
    AddStackedBar(bars, x, kMiscUpperBase, kMiscWidth, v.shots[i][0], v.shots[i][1], v.shotAxis, kMiscUpperLength,
                  colour, colour, 1);
    AddBar(bars, 1, kMiscRightX + kMiscStride * i, kMiscUpperBase,
           StatsBarPixels(v.corners[i], v.cornerAxis, kMiscUpperLength), kMiscWidth, colour);
    AddStackedBar(bars, x, kMiscLowerBase, kMiscWidth, v.cards[i][0], v.cards[i][1], v.cardAxis, kCardLength, colour,
                  colour, 1);
  }
  for (int b = 0; b < STATS_MINUTE_BANDS; ++b)
    AddStackedBar(bars, kBookX + kBookStride * b, kMiscLowerBase, kBookWidth, v.sentOff[b], v.booked[b],
                  v.disciplineAxis, kBookLength, GOAL_STATS_RED, GOAL_STATS_YELLOW, 0);
}

int16_t MiscStats_Handler(const MenuItem*) {
  // Same pattern as the other two screens: Enter on a fresh entry, bars on every redraw.
  if (StatsScreen_Entered(3)) MiscStats_Enter(GoalStats_ScreenClub());
  MiscStats_Refresh();
  return 0;
}

// ---- shared ----

int16_t GoalStats_ScreenClub() {
  // Club choice in order: MenuClub, then the club the office shows, then the human club of manager
  // 1, else -1.
  if (IsWorldClub(MenuClub)) return MenuClub;
  if (IsWorldClub(OfficeShownClub)) return OfficeShownClub;
  const int16_t human = GNW_GetHumanClub(1);
  return IsWorldClub(human) ? human : int16_t{-1};
}

int16_t GoalStats_Tab(int16_t option) {
  // Only sets the option and leaves; the new screen's handler sees a fresh entry and rebuilds its
  // view.
  MenuOption = option;
  DPRINT(DEBUG_GENERAL, 10, "GoalStats(): tab to option %d\n", option);
  return MENU_RESULT_LEAVE;
}

int16_t GoalStats_Exit(MenuHotspot*) {
  // Opened from The Job Centre, the screens go back there.
  MenuOption = JobCentreFlag == 1 ? kJobCentreOption : kGoalStatsOfficeOption;
  DPRINT(DEBUG_GENERAL, 10, "GoalStats(): exit\n");
  return MENU_RESULT_LEAVE;
}

void GoalStats_Reset() {
  // The three screens about no club: empty lists, no bars, the first axes.
  gGS = GoalStatsState{};
  GoalStatsView& g = gGS.goal;
  g.club = g.clubName = -1;
  for (GoalScorerEntry& e : g.scorers.entry) e = GoalScorerEntry{-1, 0, 0};
  // These are the start values Enter passes to StatsAxisTop, so an empty screen draws the same
  // scales as a club with no data.
  g.scorerAxis = g.howAxis = 10;
  g.whenAxis = 5;
  g.averageAxis = 4;
  // Builds the bar lists from the empty views so the draw routines have consistent data before any
  // Enter.
  GoalStats_Refresh();
  AttendanceStatsView& a = gGS.att;
  a.club = a.clubName = -1;
  for (AttendanceEntry& e : a.entry) e = AttendanceEntry{-1, 0, -1, -1};
  for (int16_t& c : a.rankClub) c = -1;
  for (int16_t& c : a.gateClub) c = -1;
  // Both attendance axes start at 4000, the start value used in AttendanceStats_Enter.
  a.gateAxis = a.averageAxis = 4000;
  MiscStatsView& m = gGS.misc;
  m.club = m.clubName = -1;
  m.shotAxis = m.disciplineAxis = 10;
  m.cornerAxis = 5;
  m.cardAxis = 2;
  MiscStats_Refresh();
}
// Registered in the RESET_MENUS group, so the three screens are cleared together with the other
// menus.
REGISTER_RESET(RESET_MENUS, GoalStats_Reset);

// ---- the item tables ----

namespace {
// Alignments shared by the top rows of the three menus.
constexpr uint16_t kGoalStatsLeftMiddle = ALIGN_LEFT | ALIGN_VMIDDLE;
constexpr uint16_t kGoalStatsRightMiddle = ALIGN_RIGHT | ALIGN_VMIDDLE;
}  // namespace

// view names the member of gGS, so each screen shows the club name from its own view; the title is
// right-aligned at x 480.
#define STATS_SCREEN_TOP(handler, view, title)                                            \
  {MI_HEADER, 0, 0, 0, 0, MenuArg(handler), {}},                                         \
  {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},                                           \
  {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},                                                 \
  {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},                                          \
  {MI_TEXTNO_VAR, 80, 36, kGoalStatsLeftMiddle, 0, MenuVar(&gGS.view.clubName), {}},              \
  {MI_TEXTNO, 480, 36, kGoalStatsRightMiddle, 0, MenuArg(title), {}},                             \
  {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}}

// The two tab buttons lead to the other two screens; the exit region, screen header and back
// handler are the same on all three.
#define STATS_SCREEN_END(firstTab, firstHandler, secondTab, secondHandler)                      \
  {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},                                                        \
  {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},                                                 \
  {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},                                                 \
  {MI_TEXT_BUTTON, 150, 440, 160, 30, MenuArg(firstTab), MenuArg(firstHandler)},               \
  {MI_TEXT_BUTTON, 330, 440, 160, 30, MenuArg(secondTab), MenuArg(secondHandler)},             \
  {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},                                                 \
  {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(GoalStats_Exit)},                    \
  {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},          \
  {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)}

// A centred title at the given spot, drawn in the font set before it.
#define GRAPH_TITLE(x, y, text) {MI_TEXTNO, x, y, ALIGN_CENTRED, 0, MenuArg(text), {}}

// Goal stats: the owner draw first, then the titles over it, and the scorer arrows whose icon
// comes from arrowIcon and whose two click regions page the scorer list.
const MenuItem GoalStatsMenu[] = {
    STATS_SCREEN_TOP(GoalStats_Handler, goal, kGoalStatsTextGoalStats),
    {MI_OWNER_DRAW, 0, 0, 640, 480, MenuArg(DrawGoalStats), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    GRAPH_TITLE(176, 72, kTextGoalScorers),
    GRAPH_TITLE(472, 72, kTextHowScored),
    GRAPH_TITLE(176, 302, kTextWhenScored),
    GRAPH_TITLE(472, 302, kTextAverageGoals),
    {MI_ICON_VAR, 27, 269, ALIGN_LEFT | ALIGN_TOP, 0, MenuVar(&gGS.goal.arrowIcon), {}},
    {MI_CLICK_REGION, 29, 269, 22, 12, MenuArg(-1), MenuArg(GoalStats_ScrollUp)},
    {MI_CLICK_REGION, 29, 284, 22, 12, MenuArg(-1), MenuArg(GoalStats_ScrollDown)},
    STATS_SCREEN_END(kGoalStatsTextAttendanceStats, ToAttendance, kGoalStatsTextMiscStats, ToMisc),
};

// Attendance stats: two graphs, with no scrolling of their rows.
const MenuItem AttendanceStatsMenu[] = {
    STATS_SCREEN_TOP(AttendanceStats_Handler, att, kGoalStatsTextAttendanceStats),
    {MI_OWNER_DRAW, 0, 0, 640, 480, MenuArg(DrawAttendanceStats), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    GRAPH_TITLE(176, 78, kTextHomeGates),
    GRAPH_TITLE(472, 78, kTextAverageGates),
    STATS_SCREEN_END(kGoalStatsTextGoalStats, ToGoals, kGoalStatsTextMiscStats, ToMisc),
};

// Misc stats: four graphs titled in the order DrawMiscStats lays them out.
const MenuItem MiscStatsMenu[] = {
    STATS_SCREEN_TOP(MiscStats_Handler, misc, kGoalStatsTextMiscStats),
    {MI_OWNER_DRAW, 0, 0, 640, 480, MenuArg(DrawMiscStats), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    GRAPH_TITLE(176, 72, kTextAverageShots),
    GRAPH_TITLE(472, 72, kTextAverageCorners),
    GRAPH_TITLE(176, 260, kTextAverageCards),
    GRAPH_TITLE(472, 260, kTextWhenBooked),
    STATS_SCREEN_END(kGoalStatsTextGoalStats, ToGoals, kGoalStatsTextAttendanceStats, ToAttendance),
};

#undef STATS_SCREEN_TOP
#undef STATS_SCREEN_END
#undef GRAPH_TITLE
