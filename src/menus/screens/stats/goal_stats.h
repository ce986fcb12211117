// The club's season in graphs: three linked screens, each of four bar graphs
// about one club (MenuClub, which the office sets to its shown club).
//
// - Goal stats (option 29): the squad's scorers (league and cup goals, 12
//   rows that scroll), how the goals were scored and conceded, when (in
//   fifteen-minute bands and extra time), and the goals per home and away
//   league game.
// - Attendance stats (30): the gates of the club's home league games in order
//   of play (each under the visiting club's name), and the division's
//   average attendances, highest first.
// - Misc. stats (31): shots, corners and cards per home and away league game,
//   for the club and against it, and when its players were booked or sent
//   off.
//
// All three read the club's full record (its goal log, discipline log and
// season match totals) and the fixture list. Two tab buttons switch to the
// other two screens; the exit icon goes back to the office.
//
// The file is named for Goal stats, the first of the three.
#pragma once

#include <cstdint>

#include "menus/screens/stats/stats_common.h"
#include "menus/system/menu_interpreter.h"

extern const MenuItem GoalStatsMenu[];
extern const MenuItem AttendanceStatsMenu[];
extern const MenuItem MiscStatsMenu[];

constexpr int16_t GOAL_STATS_OPTION = 29, ATTENDANCE_STATS_OPTION = 30, MISC_STATS_OPTION = 31;

// ---- the graphs' common parts ----

// A graph's axis: its top starts at `start` and rises by `step` while the
// largest value is greater than or equal to it, so the top always exceeds
// the largest value.
int32_t StatsAxisTop(int32_t start, int32_t step, double largest);
// A value as bar pixels on an axis of `top` over `length` pixels: truncated,
// and never past the graph's end (nor below 0).
int16_t StatsBarPixels(double value, int32_t top, int length);

// One bar as the graph draws it (DrawStatsBar's arguments).
struct GoalStatsBar {
  int16_t orientation;  // 0 horizontal, 1 vertical
  int16_t x, y, length, thickness;
  uint32_t colour;  // StatsRGB
  int16_t translucent;
};
constexpr int STATS_GRAPH_BARS = 80;
struct GoalStatsBarList {
  int16_t count;
  GoalStatsBar bar[STATS_GRAPH_BARS];
};

constexpr uint32_t GOAL_STATS_GREEN = StatsRGB(41, 211, 0);
constexpr uint32_t GOAL_STATS_YELLOW = StatsRGB(240, 240, 0);
constexpr uint32_t GOAL_STATS_BLUE = StatsRGB(41, 134, 226);  // for the club
constexpr uint32_t GOAL_STATS_RED = StatsRGB(187, 12, 12);    // against it

// The minute bands of the "when" graphs: 0-15, 16-30, ... 76-90, then extra
// time above 90.
constexpr int STATS_MINUTE_BANDS = 7;
int StatsMinuteBand(int minute);

// ---- Goal stats ----

constexpr int GOAL_SCORER_ENTRIES = 32;
constexpr int GOAL_SCORER_ROWS = 12;
constexpr int16_t GOAL_SCORER_ARROWS = 1314;
constexpr int16_t GOAL_STATS_NO_ICON = 2;

struct GoalScorerEntry {
  int16_t player;  // -1 empty
  uint8_t league;  // goals in competitions 0-3
  uint8_t cup;     // goals in the other counted competitions
};
struct GoalScorerTable {
  GoalScorerEntry entry[GOAL_SCORER_ENTRIES];
  int16_t scorers;  // entries with a goal (they come first)
  int16_t first;    // the first shown entry
};

// The rows of "How goals were scored", in their order.
enum GoalHowRow : int {
  GOAL_HOW_INSIDE_AREA = 0,
  GOAL_HOW_HEADERS,
  GOAL_HOW_CLOSE_RANGE,
  GOAL_HOW_VOLLEYS,
  GOAL_HOW_OUTSIDE_AREA,
  GOAL_HOW_PENALTIES,
  GOAL_HOW_FREE_KICKS,
  GOAL_HOW_OWN_GOALS,
  GOAL_HOW_ROWS
};
// The graphs' two sides: goals (shots, corners, cards) for the club and
// against it; and the venues.
constexpr int STATS_FOR = 0, STATS_AGAINST = 1;
constexpr int STATS_HOME = 0, STATS_AWAY = 1;

struct GoalStatsView {
  int16_t club;      // -1 none
  int16_t clubName;  // text number, -1 none
  GoalScorerTable scorers;
  int32_t scorerAxis;
  int16_t arrowIcon;  // GOAL_SCORER_ARROWS with more than 12 scorers, else none
  // The shown rows: name (-1 empty), league and cup goals (BLANK_S16 empty).
  int16_t rowName[GOAL_SCORER_ROWS];
  int16_t rowLeague[GOAL_SCORER_ROWS];
  int16_t rowCup[GOAL_SCORER_ROWS];
  int16_t how[2][GOAL_HOW_ROWS];            // [for/against][row]
  int32_t howAxis;
  int16_t when[2][STATS_MINUTE_BANDS];      // [for/against][band]
  int32_t whenAxis;
  int16_t goals[2][2];                      // [for/against][home/away], every competition
  int16_t games[2];                         // league games played before today, home and away
  float average[4];                         // Home For, Away For, Home Agst, Away Agst
  int32_t averageAxis;
  GoalStatsBarList bars;
};
const GoalStatsView& GoalStats_View();

int16_t GoalStats_Handler(const MenuItem* header);
// The entry: everything counted afresh for the club, the list at its top.
void GoalStats_Enter(int16_t club);
// The shown scorer rows and the bars (every redraw).
void GoalStats_Refresh();
// The scorer list's arrows: one entry back or forward within 0 .. scorers -
// 12. Answer 1 (nothing moves) with 12 scorers or fewer, else 2.
int16_t GoalStats_ScrollUp(MenuHotspot* spot);
int16_t GoalStats_ScrollDown(MenuHotspot* spot);

// ---- Attendance stats ----

constexpr int ATTENDANCE_ENTRIES = 48;  // 24 clubs, two entries each in the country with double meetings
constexpr int ATTENDANCE_CLUBS = 24;
constexpr int ATTENDANCE_ROWS = 25;     // the rows a graph has room for
constexpr int16_t ATTENDANCE_DOUBLE_COUNTRY = 1;  // its clubs meet twice at each ground

struct AttendanceEntry {
  int16_t club;
  int32_t average;  // the club's average attendance
  int32_t gate;     // the gate of its visit, -1 free
  int16_t order;    // the visit's place in order of play, -1 free
};

struct AttendanceStatsView {
  int16_t club;
  int16_t clubName;
  int16_t entryCount;
  AttendanceEntry entry[ATTENDANCE_ENTRIES];
  // The home gates in order of play.
  int16_t gateCount;
  int16_t gateClub[ATTENDANCE_ENTRIES];
  int32_t gate[ATTENDANCE_ENTRIES];
  int16_t droppedGates;  // home games whose visitor had no free entry
  int32_t gateAxis;
  // The division's clubs by average attendance, highest first.
  int16_t clubCount;
  int16_t rankClub[ATTENDANCE_CLUBS];
  int32_t rankAverage[ATTENDANCE_CLUBS];
  int32_t averageAxis;
  GoalStatsBarList bars;
};
const AttendanceStatsView& AttendanceStats_View();

int16_t AttendanceStats_Handler(const MenuItem* header);
void AttendanceStats_Enter(int16_t club);
void AttendanceStats_Refresh();

// ---- Misc. stats ----

// The club record's season totals, per venue, in their order.
enum MatchTotal : int {
  TOTAL_CORNERS = 0,
  TOTAL_SHOTS_ON,
  TOTAL_SHOTS_OFF,
  TOTAL_BOOKED,
  TOTAL_SENT_OFF,
  TOTAL_OPPONENT = 5,  // + one of the above: the opponents' figure
};
// The discipline log's kinds.
constexpr uint8_t DISCIPLINE_BOOKED = 1, DISCIPLINE_SENT_OFF = 3;

struct MiscStatsView {
  int16_t club;
  int16_t clubName;
  int16_t games[2];  // league games played before today, home and away
  // Per bar (Home For, Away For, Home Agst, Away Agst) the two stacked parts.
  float shots[4][2];    // on target, off target
  float corners[4];
  float cards[4][2];    // sent off, booked
  int32_t shotAxis, cornerAxis, cardAxis;
  int16_t booked[STATS_MINUTE_BANDS];
  int16_t sentOff[STATS_MINUTE_BANDS];
  int32_t disciplineAxis;
  GoalStatsBarList bars;
};
const MiscStatsView& MiscStats_View();

int16_t MiscStats_Handler(const MenuItem* header);
void MiscStats_Enter(int16_t club);
void MiscStats_Refresh();

// ---- shared ----

// The club the screens are about: MenuClub, else the office's shown club,
// else the manager's own; -1 for none.
int16_t GoalStats_ScreenClub();
// The tabs: MenuOption to that screen, leave. The exit: the office (The
// Job Centre while the screens were opened from it).
int16_t GoalStats_Tab(int16_t option);
int16_t GoalStats_Exit(MenuHotspot* spot);

void GoalStats_Reset();
