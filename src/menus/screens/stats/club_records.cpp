// The records, honours and history screens (see club_records.h).
#include "menus/screens/stats/club_records.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/screens/stats/stats_common.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "season/seasonfacade.h"
#include "world/money_format.h"
#include "menus/system/text_layout_watch.h"
#include "world/text_numbers.h"
#include "world/funcs.h"
#include "world/funcs_deals.h"
#include "world/funcs_finance.h"
#include "world/funcs_records.h"
#include "world/players.h"
#include "world/records.h"

namespace {

// Texts.
constexpr int16_t kRecordsTextGoals = 64, kRecordsTextVs = 152, kTextPrice = 241, kTextDate = 593;
// Text numbers used as row labels, column headings and screen titles.
constexpr int16_t kRecordsTextClubRecords = 1213, kTextWinners = 1466, kTextRunnersUp = 1467, kTextLeagueRecords = 1469;
constexpr int16_t kRecordsTextClubTransfers = 1890, kRecordsTextPositionHistory = 1892;
constexpr int16_t kTextFeePaid = 1367, kTextFeeReceived = 1368, kTextGoalScorer = 1369, kTextGoalsInMatch = 1370,
                  kTextHighestGate = 1371, kTextLowestGate = 1372, kTextVictory = 1373, kTextDefeat = 1374,
                  kTextSeasonPoints = 1375, kTextSeasonGoals = 1376, kTextSeasonDispoints = 1377, kTextFrom = 1378,
                  kTextTo = 1379, kTextPlayerName = 1380, kRecordsTextBought = 1381, kRecordsTextSold = 1382,
                  kTextCupTrophies = 1383, kTextLeagueTrophies = 1384, kTextTeamPoints = 1385,
                  kTextTeamGoals = 1386, kTextCareerApps = 1387, kTextCareerGoals = 1388,
                  kTextLeagueHistory = 1389, kTextAttendanceHistory = 1390;

// The exit option of every screen here, except Club Records reached with JobCentreFlag 1.
constexpr int16_t kRecordsOptionOffice = 3;
constexpr int16_t kRecordsBackground = 0;
constexpr int16_t kExitX = 570, kExitY = 436, kExitSize = 40;
constexpr int16_t kArrowIcon = 1205;
// The European cups offered in the Winners cup list, after the domestic ones.
constexpr int16_t kRecordsEuropeanCups[] = {4, 5, 6};
// The European cups listed in the Club Records honours block.
constexpr int16_t kHonourEuropeanCups[] = {4, 6};
constexpr int kMaxDomesticCups = 4;
constexpr int kMaxDivisions = 6;
// Four domestic cups plus the three European ones of kRecordsEuropeanCups. The popup lists add one
// more slot for their POPUP_END.
constexpr int kCupChoices = kMaxDomesticCups + 3;
// A database number that makes ClubTransfers_Build skip the log scan.
constexpr int16_t kRecordsNoDatabaseClub = 255;  // a club without a database entry

constexpr uint16_t kRecordsLeftMiddle = ALIGN_LEFT | ALIGN_VMIDDLE;
constexpr uint16_t kRecordsRightMiddle = ALIGN_RIGHT | ALIGN_VMIDDLE;
constexpr uint16_t kCentreMiddle = ALIGN_HCENTRE | ALIGN_VMIDDLE;

// All five screens' views live here. The pointer arrays aim into the views' text buffers because
// MI_STRING_VAR reads a pointer per row, so the arrays must be re-aimed whenever the whole state
// is replaced.
struct RecordsState {
  ClubRecordsView records;
  const char* recordPtr[CLUB_RECORD_ROWS] = {};
  const char* honourPtr[CLUB_HONOUR_ROWS] = {};

  ClubTransfersView transfers;
  // Set on entering the screen and on a tab change, and cleared by the handler before it rebuilds.
  // This way the list is rebuilt once per change and not on every redraw.
  bool transfersRebuild = true;
  const char* datePtr[CLUB_TRANSFER_ROWS] = {};
  const char* pricePtr[CLUB_TRANSFER_ROWS] = {};

  WinnersView winners;
  const char* yearsPtr[WINNERS_ROWS] = {};
  PopupRow cupList[kCupChoices + 1];
  int16_t cupOfRow[kCupChoices] = {};
  PopupRow divisionList[kMaxDivisions + 1];

  LeagueRecordsView league;
  const char* leaguePtr[LEAGUE_RECORDS] = {};

  LeagueHistoryView history;
};
RecordsState gRec;

// -1 for anything IsWorldClub rejects. Otherwise the club's name text is looked up through its
// database number.
int16_t RecordsClubText(int16_t club) {
  return IsWorldClub(club) ? GNW_GetClubTextNo(GNW_GetClubDbId(club)) : int16_t{-1};
}
// A text held apart: club and player names come from one shared buffer, and
// a line names two clubs.
struct HeldText {
  // 64 bytes, so a longer text is cut to 63 characters.
  char s[64];
};
// Returned by value, so several Held calls in one printf each keep their own copy.
HeldText Held(int16_t text) {
  HeldText h;
  std::snprintf(h.s, sizeof h.s, "%s", GetTextNoAddr(text));
  return h;
}

// A surname of the names table ("" for none); its entry need not be
// zero-ended.
const char* RecordsSurname(int16_t index, char (&out)[20]) {
  // The precision of 17 stops the read at 17 characters even without a terminator. A negative
  // index gives "".
  out[0] = '\0';
  if (index >= 0) std::snprintf(out, sizeof out, "%.17s", GNW_GetSurnameAddr(index));
  return out;
}

// A player's surname, "" for no player.
const char* PlayerSurname(int16_t player) {
  // Indices outside 0 to PlayerTotalCount - 1 give "" and are not read.
  return player >= 0 && player < PlayerTotalCount ? GNW_GetPlayerSurname(player) : "";
}

// A negative year gives 0. Otherwise only the last two digits go to GNW_GetFullYear.
int FullYear(int16_t twoDigits) { return twoDigits < 0 ? 0 : GNW_GetFullYear(static_cast<int16_t>(twoDigits % 100)); }

// The two calendar years of the season whose second half fell in a
// two-digit year.
void SeasonYears(int16_t twoDigits, int* first, int* second) {
  // The full year, less 2000, is the season index that GNW_GetSeasonYears expects.
  int16_t secondYear = 0;
  const int16_t season = static_cast<int16_t>(FullYear(twoDigits) - 2000);
  *first = GNW_GetSeasonYears(season, &secondYear);
  *second = secondYear;
}

// ---------------------------------------------------------------- Club Records

void RecordsLine(char* out, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Writes at most RECORD_TEXT_SIZE bytes, so every out must be a buffer of at least that size. The
// format attribute lets the compiler check the arguments against the format.
void RecordsLine(char* out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(out, RECORD_TEXT_SIZE, format, args);
  va_end(args);
}

// A fee of 0 or less leaves the row empty. The text is surname, fee, "From" or "To", the other
// club, and the date, with the stored 0-based month moved up by one.
void TransferRecord(char* out, int32_t fee, int16_t surname, int16_t direction, int16_t otherClub,
                    const RecordDate& date) {
  out[0] = '\0';
  if (fee <= 0) return;
  char name[20];
  char money[MONEY_TEXT_SIZE];
  // The price text is copied into a local buffer before the other calls that build the line are
  // made.
  std::snprintf(money, sizeof money, "%s", PriceToShortStr(fee));
  RecordsLine(out, "%s %s %s %s %d/%d/%d", RecordsSurname(surname, name), money, Held(direction).s, Held(otherClub).s,
              date.day, date.month + 1, FullYear(date.year));
}

// A gate of 0 or less leaves the row empty. The text is the gate, "vs", the opponent and the date.
void GateRecord(char* out, int32_t gate, int16_t opponent, const RecordDate& date) {
  out[0] = '\0';
  if (gate <= 0) return;
  RecordsLine(out, "%d %s %s %d/%d/%d", static_cast<int>(gate), Held(kRecordsTextVs).s, Held(opponent).s, date.day,
              date.month + 1, FullYear(date.year));
}

// shown decides on its own whether the row is filled, so the caller chooses what counts as a
// record.
void ResultRecord(char* out, bool shown, int16_t goalsFor, int16_t goalsAgainst, int16_t opponent,
                  const RecordDate& date) {
  out[0] = '\0';
  if (!shown) return;
  RecordsLine(out, "%d-%d %s %s %d/%d/%d", goalsFor, goalsAgainst, Held(kRecordsTextVs).s, Held(opponent).s, date.day,
              date.month + 1, FullYear(date.year));
}

// A value of 0 or less leaves the row empty. The text is the value and the season's two years,
// "value first/second".
void SeasonRecord(char* out, int16_t value, int16_t year) {
  out[0] = '\0';
  if (value <= 0) return;
  int first = 0, second = 0;
  SeasonYears(year, &first, &second);
  RecordsLine(out, "%d %d/%d", value, first, second);
}

// The competitions of the honours block: the domestic cups, then the first
// and third European cups.
int HonourKinds(int16_t* kinds) {
  // The domestic count is clamped to 0 to 4, so the result is at most 6 kinds. For example, 3
  // domestic cups give {0,1,2,4,6} and n = 5.
  const int cups = std::clamp<int>(GNW_GetNumDomesticCups(), 0, kMaxDomesticCups);
  int n = 0;
  for (int16_t c = 0; c < cups; ++c) kinds[n++] = c;
  for (int16_t c : kHonourEuropeanCups) kinds[n++] = c;
  return n;
}

// Rows beyond honourRows get kind and label -1. For each listed competition, seasons are scanned
// from the latest back, and the scan stops after CLUB_HONOUR_YEARS wins.
void BuildHonours(ClubRecordsView& v) {
  int16_t kinds[CLUB_HONOUR_ROWS] = {};
  v.honourRows = static_cast<int16_t>(HonourKinds(kinds));
  const int16_t year = GNW_GetYear();
  for (int row = 0; row < CLUB_HONOUR_ROWS; ++row) {
    v.honourYearCount[row] = 0;
    v.honourText[row][0] = '\0';
    v.honourKind[row] = row < v.honourRows ? kinds[row] : int16_t{-1};
    v.honourLabel[row] = row < v.honourRows ? GNW_GetCountryCompNameTextNo(kinds[row]) : int16_t{-1};
    // A club outside the world keeps the competition labels but gets no years.
    if (row >= v.honourRows || !IsWorldClub(v.club)) continue;
    // The latest season first; the row holds the eleven latest wins.
    for (int16_t s = 0; s < WINNERS_SEASONS && v.honourYearCount[row] < CLUB_HONOUR_YEARS; ++s) {
      if (GNW_IsClubInRollOfHonour(v.club, kinds[row], s) != 1) continue;
      // The double modulo keeps the two-digit year in 0 to 99 when the scan goes back past a
      // century. For example, year 1 with s = 3 gives 98.
      const int16_t won = GNW_GetFullYear(static_cast<int16_t>(((year - s) % 100 + 100) % 100));
      v.honourYear[row][v.honourYearCount[row]++] = won;
      const size_t used = std::strlen(v.honourText[row]);
      // The years are appended as "a,b,c", each write limited to the room left in the
      // RECORD_TEXT_SIZE buffer.
      std::snprintf(v.honourText[row] + used, RECORD_TEXT_SIZE - used, used == 0 ? "%d" : ",%d", won);
    }
  }
}

// Called again by the handler on every redraw, and after the reset's assignment, which empties the
// pointer arrays.
void PointClubRecords() {
  for (int r = 0; r < CLUB_RECORD_ROWS; ++r) gRec.recordPtr[r] = gRec.records.text[r];
  for (int r = 0; r < CLUB_HONOUR_ROWS; ++r) gRec.honourPtr[r] = gRec.records.honourText[r];
}

// Stripes behind the honours, 25 % and 50 % in turn, inside a black frame.
constexpr int kHonourX = 32, kHonourY = 305, kHonourW = 576, kHonourStep = 20;
// Only honourRows stripes are drawn, starting at 25 %. The frame is sized to those rows, even
// though the owner-draw item spans all CLUB_HONOUR_ROWS. With no rows, nothing is drawn.
void DrawHonourStripes(int, int, int, int) {
  const int rows = gRec.records.honourRows;
  if (rows <= 0) return;
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0);
  for (int r = 0; r < rows; ++r)
    DrawShadeRectangle(kHonourX, kHonourY + r * kHonourStep, kHonourW, kHonourStep, r % 2 == 0 ? 25 : 50);
  DrawBlackFrame(kHonourX, kHonourY, kHonourW, rows * kHonourStep);
}

int16_t ClubRecordsExitClicked(MenuHotspot*) { return ClubRecords_Exit(); }

// ---------------------------------------------------------------- Club Transfers

void BlankTransferRow(ClubTransferRow& r) { r = ClubTransferRow{}; }

// Aims the date and price pointers at each row's own buffers, for kTransferRow's string items.
void PointTransfers() {
  for (int r = 0; r < CLUB_TRANSFER_ROWS; ++r) {
    gRec.datePtr[r] = gRec.transfers.rows[r].date;
    gRec.pricePtr[r] = gRec.transfers.rows[r].priceText;
  }
}

int16_t BoughtClicked(MenuHotspot*) { return ClubTransfers_ChooseTab(CLUB_TRANSFERS_BOUGHT); }
int16_t SoldClicked(MenuHotspot*) { return ClubTransfers_ChooseTab(CLUB_TRANSFERS_SOLD); }
int16_t TransfersExitClicked(MenuHotspot*) { return ClubTransfers_Exit(); }

// The two tabs sit side by side. Sold starts where Bought ends (32 + 266 = 298).
constexpr int kBoughtX = 32, kSoldX = 298, kRecordsTabY = 440, kRecordsTabW = 266, kRecordsTabH = 30;
// The chosen tab is outlined.
void DrawChosenTab(int, int, int, int) {
  // Any tab value other than sold outlines Bought. The outline sits one unit outside the button.
  const int x = gRec.transfers.tab == CLUB_TRANSFERS_SOLD ? kSoldX : kBoughtX;
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0xFFE0);
  DrawRectangleOutline(x - 1, kRecordsTabY - 1, kRecordsTabW + 2, kRecordsTabH + 2);
}

// ---------------------------------------------------------------- Winners

int16_t RecordsCupPicked(const PopupCall* call) {
  // A row outside the cup list closes the popup. cupOfRow maps the row back to the cup kind it was
  // built from.
  if (call == nullptr || call->row < 0 || call->row >= kCupChoices) return POPUP_RESULT_CLOSE;
  const int16_t cup = gRec.cupOfRow[call->row];
  // Picking the cup already shown keeps the popup open, without a rebuild.
  if (gRec.winners.league == 0 && gRec.winners.kind == cup) return POPUP_RESULT_KEEP_OPEN;
  Winners_ChooseCup(cup);
  return POPUP_RESULT_REDRAW;
}

// A division popup row is the division number itself, so no mapping table is needed.
int16_t RecordsDivisionPicked(const PopupCall* call) {
  if (call == nullptr || call->row < 0 || call->row >= kMaxDivisions) return POPUP_RESULT_CLOSE;
  if (gRec.winners.league != 0 && gRec.winners.kind == ROLL_KIND_DIVISIONS + call->row)
    return POPUP_RESULT_KEEP_OPEN;
  Winners_ChooseDivision(call->row);
  return POPUP_RESULT_REDRAW;
}

// Rebuilt on every Winners_Build, so the tick follows the current kind. Each list is ended by
// POPUP_END at index n, which needs the extra slot of each array.
void BuildWinnerLists() {
  const WinnersView& v = gRec.winners;
  int16_t cups[kCupChoices];
  const int n = Winners_CupChoices(cups);
  for (int r = 0; r < n; ++r) {
    gRec.cupOfRow[r] = cups[r];
    // A cup is ticked only while a cup is shown (league 0). A division is ticked only while a
    // division is shown.
    const bool ticked = v.league == 0 && v.kind == cups[r];
    gRec.cupList[r] = {POPUP_ROW_TEXTNO, static_cast<uint16_t>(POPUP_ENABLED | (ticked ? POPUP_TICKED : 0)), -1, -1,
                       -1, -1, MenuArg(static_cast<int32_t>(GNW_GetCountryCompNameTextNo(cups[r]))), RecordsCupPicked,
                       nullptr};
  }
  gRec.cupList[n] = {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};
  const int divisions = std::clamp<int>(GNW_GetNumDivisions(), 0, kMaxDivisions);
  for (int d = 0; d < divisions; ++d) {
    const bool ticked = v.league != 0 && v.kind == ROLL_KIND_DIVISIONS + d;
    gRec.divisionList[d] = {POPUP_ROW_TEXTNO, static_cast<uint16_t>(POPUP_ENABLED | (ticked ? POPUP_TICKED : 0)),
                            -1, -1, -1, -1,
                            MenuArg(static_cast<int32_t>(GNW_GetDivisionNameTextNo(static_cast<int16_t>(d)))),
                            RecordsDivisionPicked, nullptr};
  }
  gRec.divisionList[divisions] = {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};
}

// Aims the years pointers at each WinnersRow's text, for kWinnersRow.
void PointWinners() {
  for (int r = 0; r < WINNERS_ROWS; ++r) gRec.yearsPtr[r] = gRec.winners.rows[r].years;
}

int16_t RecordsBackClicked(MenuHotspot*) { return Winners_Back(); }
int16_t RecordsForwardClicked(MenuHotspot*) { return Winners_Forward(); }
int16_t WinnersExitClicked(MenuHotspot*) { return Winners_Exit(); }
// One arrows icon. WinnersMenu's click regions split it into a back half (y 430) and a forward
// half (y 455).
void DrawArrows(int, int, int, int) { DoIcon(30, 430, ALIGN_LEFT | ALIGN_TOP, kArrowIcon); }

// ---------------------------------------------------------------- League Records

void PointLeague() {
  for (int r = 0; r < LEAGUE_RECORDS; ++r) gRec.leaguePtr[r] = gRec.league.text[r];
}
int16_t LeagueExitClicked(MenuHotspot*) { return LeagueRecords_Exit(); }

// ---------------------------------------------------------------- League History

int16_t HistoryExitClicked(MenuHotspot*) { return LeagueHistory_Exit(); }

// The coordinates are clamped into the plot rectangle. int64_t parameters keep the callers'
// products from overflowing before the clamp.
int16_t ClampY(int64_t y) { return static_cast<int16_t>(std::clamp<int64_t>(y, HISTORY_TOP, HISTORY_BOTTOM)); }
int16_t ClampX(int64_t x) { return static_cast<int16_t>(std::clamp<int64_t>(x, HISTORY_LEFT, HISTORY_RIGHT)); }
// An overall place 0.. (0 the top) on the left axis.
int16_t PlaceY(int64_t place, int total) {
  // Linear: place 0 falls on HISTORY_TOP and place total on HISTORY_BOTTOM. For example, place 46
  // of 92 lands halfway. A total of 0 divides by 1 instead.
  return ClampY(HISTORY_TOP + place * (HISTORY_BOTTOM - HISTORY_TOP) / std::max(total, 1));
}
// A gate in thousands on the right axis: 3.2 units a thousand.
int16_t GateY(int64_t thousands) { return ClampY(HISTORY_BOTTOM - thousands * 32 / 10); }

void RecordsDrawLine(int x1, int y1, int x2, int y2) {
  // One pixel per unit along the longer axis, with integer division truncating. For example, (0,0)
  // to (4,2) plots y = 0,0,1,1,2.
  const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  // When both ends coincide, steps would be 0 and divide by zero, so one pixel is drawn instead.
  if (steps == 0) {
    DrawPixel(x1, y1);
    return;
  }
  for (int i = 0; i <= steps; ++i) DrawPixel(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
}

// Draws the shaded plot area, the left axis in the position colour, the bottom axis and the right
// axis in the attendance colour. It then draws the division bands, both axes' ticks, the season
// labels and the legend. The series are drawn over it by the later owner-draw items.
void DrawHistoryFrame(int, int, int, int) {
  const LeagueHistoryView& v = gRec.history;
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0);
  DrawShadeRectangle(HISTORY_LEFT, HISTORY_TOP, HISTORY_RIGHT - HISTORY_LEFT, HISTORY_BOTTOM - HISTORY_TOP, 50);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, HISTORY_POSITION_COLOUR);
  DrawFilledBar(HISTORY_LEFT - 1, HISTORY_TOP, 0, HISTORY_BOTTOM - HISTORY_TOP);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0xFFFF);
  DrawFilledBar(HISTORY_LEFT, HISTORY_BOTTOM, HISTORY_RIGHT - HISTORY_LEFT, 0);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, HISTORY_ATTENDANCE_COLOUR);
  DrawFilledBar(HISTORY_RIGHT, HISTORY_TOP, 0, HISTORY_BOTTOM - HISTORY_TOP);

  // The divisions' bands: dotted boundaries and their letters.
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0x7BEF);
  // A boundary is drawn only between two divisions, so none is drawn below the last. It is dotted
  // on every other pixel.
  for (int d = 0; d + 1 < v.divisions; ++d)
    for (int x = HISTORY_LEFT; x < HISTORY_RIGHT; x += 2) DrawPixel(x, v.boundaryY[d]);
  SetFont(0);
  for (int d = 0; d < v.divisions; ++d) DoTextNo(30, v.letterY[d], kCentreMiddle, v.letter[d]);

  SetDrawAttribute(DRAW_ATTR_NUMBER_TYPE, NUMBER_PLAIN);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, HISTORY_POSITION_COLOUR);
  for (int t = 0; t < v.leftTicks; ++t) {
    DrawFilledBar(HISTORY_LEFT - 5, v.leftTick[t].y, 4, 0);
    // The left tick numbers are right-aligned 7 units left of the axis. They show the place within
    // the division, not the overall place.
    DoNumber(HISTORY_LEFT - 7, v.leftTick[t].y, kRecordsRightMiddle, v.leftTick[t].value);
  }
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, HISTORY_ATTENDANCE_COLOUR);
  for (const HistoryTick& t : v.rightTick) {
    DrawFilledBar(HISTORY_RIGHT, t.y, 4, 0);
    DoNumber(HISTORY_RIGHT + 5, t.y, kRecordsLeftMiddle, t.value);
  }
  // Each season's label is centred under its position point's x, 10 units below the axis.
  for (int i = 0; i < v.seasons; ++i)
    DoTextAddr(v.position[i].x, HISTORY_BOTTOM + 10, kCentreMiddle, v.seasonLabel[i]);

  // The legend.
  SetFont(1);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, HISTORY_POSITION_COLOUR);
  DrawFilledRectangle(200, 420, 10, 10);
  DoTextNo(220, 425, kRecordsLeftMiddle, kRecordsTextPositionHistory);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, HISTORY_ATTENDANCE_COLOUR);
  DrawFilledRectangle(200, 435, 10, 10);
  DoTextNo(220, 440, kRecordsLeftMiddle, kTextAttendanceHistory);
}

// All the connecting lines are drawn before any marker, so the point icons and their values sit
// over the lines. Each value is placed 8 units right of and 8 units above its point.
void DrawSeries(const HistoryPoint* points, int count, uint16_t colour) {
  SetFont(0);
  SetDrawAttribute(DRAW_ATTR_NUMBER_TYPE, NUMBER_PLAIN);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, colour);
  for (int i = 1; i < count; ++i) RecordsDrawLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
  for (int i = 0; i < count; ++i) {
    DoIcon(points[i].x, points[i].y, ALIGN_CENTRED, HISTORY_POINT_ICON);
    DoNumber(points[i].x + 8, points[i].y - 8, kRecordsLeftMiddle, points[i].value);
  }
}
void DrawPositions(int, int, int, int) {
  DrawSeries(gRec.history.position, gRec.history.seasons, HISTORY_POSITION_COLOUR);
}
void DrawAttendances(int, int, int, int) {
  DrawSeries(gRec.history.attendance, gRec.history.seasons, HISTORY_ATTENDANCE_COLOUR);
}

}  // namespace

// ====================================================================== Club Records

const ClubRecordsView& ClubRecords_View() { return gRec.records; }

// The view is replaced first, so the rows a record does not fill stay empty. Text row k is written
// in the same order as kLabels.
void ClubRecords_Build(int16_t club) {
  ClubRecordsView& v = gRec.records;
  v = ClubRecordsView{};
  v.club = IsWorldClub(club) ? club : int16_t{-1};
  v.clubName = RecordsClubText(v.club);
  static constexpr int16_t kLabels[CLUB_RECORD_ROWS] = {
      kTextFeePaid,   kTextFeeReceived, kTextGoalScorer,   kTextGoalsInMatch,  kTextHighestGate,    kTextLowestGate,
      kTextVictory,   kTextDefeat,      kTextSeasonPoints, kTextSeasonGoals,   kTextSeasonDispoints};
  std::copy(std::begin(kLabels), std::end(kLabels), v.label);

  const ClubRecordSheet s = GNW_GetClubRecordSheet(v.club);
  TransferRecord(v.text[0], s.buyFee, s.buySurname, kTextFrom, s.buySellerText, s.buyDate);
  TransferRecord(v.text[1], s.saleFee, s.saleSurname, kTextTo, s.saleBuyerText, s.saleDate);
  char name[20];
  // Rows 2 and 3 stay empty unless the record holds at least one goal. Each names the season by
  // its two years.
  if (s.seasonGoals > 0) {
    int first = 0, second = 0;
    SeasonYears(s.seasonGoalsYear, &first, &second);
    RecordsLine(v.text[2], "%s %d %s %d/%d", RecordsSurname(s.seasonGoalsSurname, name), s.seasonGoals,
                Held(kRecordsTextGoals).s, first, second);
  }
  if (s.matchGoals > 0) {
    int first = 0, second = 0;
    SeasonYears(s.matchGoalsYear, &first, &second);
    RecordsLine(v.text[3], "%s %d %s %s %s %d/%d", RecordsSurname(s.matchGoalsSurname, name), s.matchGoals,
                Held(kRecordsTextGoals).s, Held(kRecordsTextVs).s, Held(s.matchGoalsOpponentText).s, first, second);
  }
  GateRecord(v.text[4], s.highGate, s.highGateOpponentText, s.highGateDate);
  GateRecord(v.text[5], s.lowGate, s.lowGateOpponentText, s.lowGateDate);
  // The win row is shown only when the club scored more. The defeat row is shown only when it
  // scored fewer, so a drawn result leaves either row empty.
  ResultRecord(v.text[6], s.winFor > s.winAgainst, s.winFor, s.winAgainst, s.winOpponentText, s.winDate);
  ResultRecord(v.text[7], s.defeatFor < s.defeatAgainst, s.defeatFor, s.defeatAgainst, s.defeatOpponentText,
               s.defeatDate);
  SeasonRecord(v.text[8], s.points, s.pointsYear);
  SeasonRecord(v.text[9], s.goalsTotal, s.goalsTotalYear);
  SeasonRecord(v.text[10], s.dispoints, s.dispointsYear);

  BuildHonours(v);
  PointClubRecords();
  int wins = 0;
  // The wins are counted only for the debug line.
  for (int r = 0; r < v.honourRows; ++r) wins += v.honourYearCount[r];
  DPRINT(DEBUG_GENERAL, 10, "ClubRecords(): club %d honours %d\n", v.club, wins);
}

int16_t ClubRecords_Handler(const MenuItem*) {
  // The view is rebuilt only when StatsScreen_Entered(3) holds. The pointers are re-aimed on every
  // call.
  if (StatsScreen_Entered(3)) ClubRecords_Build(MenuClub);
  PointClubRecords();
  return 0;
}

int16_t ClubRecords_Exit() {
  // With JobCentreFlag 1 the exit goes to CLUB_RECORDS_JOB_CENTRE_OPTION. Otherwise it goes to
  // option 3.
  MenuOption = JobCentreFlag == 1 ? CLUB_RECORDS_JOB_CENTRE_OPTION : kRecordsOptionOffice;
  DPRINT(DEBUG_GENERAL, 10, "ClubRecords(): exit, option %d\n", MenuOption);
  return MENU_RESULT_LEAVE;
}

// ====================================================================== Club Transfers

const ClubTransfersView& ClubTransfers_View() { return gRec.transfers; }

// Any tab other than sold is taken as bought. The club column's heading is "From" for bought and
// "To" for sold.
void ClubTransfers_Build(int16_t club, int16_t tab) {
  ClubTransfersView& v = gRec.transfers;
  v.club = IsWorldClub(club) ? club : int16_t{-1};
  v.tab = tab == CLUB_TRANSFERS_SOLD ? CLUB_TRANSFERS_SOLD : CLUB_TRANSFERS_BOUGHT;
  v.clubHeading = v.tab == CLUB_TRANSFERS_SOLD ? kTextTo : kTextFrom;
  v.count = 0;
  for (ClubTransferRow& r : v.rows) BlankTransferRow(r);
  // The log names clubs by their database numbers.
  const int16_t number = v.club >= 0 ? GNW_GetClubDbId(v.club) : int16_t{-1};
  // The log is scanned from entry 0 upward. The first CLUB_TRANSFER_ROWS matches on the chosen
  // side fill the rows in log order.
  if (number >= 0 && number != kRecordsNoDatabaseClub) {
    for (int n = 0; n < TRANSFER_LOG_ENTRIES && v.count < CLUB_TRANSFER_ROWS; ++n) {
      const TransferLogEntry* e = GNW_GetTransferLogEntry(static_cast<int16_t>(n));
      if (e == nullptr) continue;
      const bool bought = e->buyingClub == number, sold = e->sellingClub == number;
      if (v.tab == CLUB_TRANSFERS_BOUGHT ? !bought : !sold) continue;
      ClubTransferRow& r = v.rows[v.count++];
      r.entry = static_cast<int16_t>(n);
      std::snprintf(r.date, sizeof r.date, "%02d/%02d/%d", e->day, e->month + 1, e->year);
      r.playerName = GNW_GetPlayerTextNo(e->player);
      // The club column names the other side of the deal. It takes the log's database number
      // directly.
      r.clubName = GNW_GetClubTextNo(v.tab == CLUB_TRANSFERS_BOUGHT ? e->sellingClub : e->buyingClub);
      r.price = e->fee;
      // The rows also keep the raw fee in price and the entry's log index in entry.
      std::snprintf(r.priceText, sizeof r.priceText, "%s", PriceToShortStr(e->fee));
    }
  }
  PointTransfers();
  DPRINT(DEBUG_GENERAL, 10, "ClubTransfers(): club %d tab %d rows %d\n", v.club, v.tab, v.count);
}

int16_t ClubTransfers_Handler(const MenuItem*) {
  // Entering the screen always starts on Bought and forces a build.
  if (StatsScreen_Entered(3)) {
    gRec.transfers.tab = CLUB_TRANSFERS_BOUGHT;
    gRec.transfersRebuild = true;
  }
  // The flag is cleared before the build. A tab change sets it again, so only the redraw after a
  // change or entry rebuilds.
  if (gRec.transfersRebuild) {
    gRec.transfersRebuild = false;
    ClubTransfers_Build(MenuClub, gRec.transfers.tab);
  }
  PointTransfers();
  return 0;
}

// The tab is only recorded here. The build happens in the handler on the redraw this returns.
int16_t ClubTransfers_ChooseTab(int16_t tab) {
  gRec.transfers.tab = tab == CLUB_TRANSFERS_SOLD ? CLUB_TRANSFERS_SOLD : CLUB_TRANSFERS_BOUGHT;
  gRec.transfersRebuild = true;
  DPRINT(DEBUG_GENERAL, 10, "ClubTransfers(): tab %d\n", gRec.transfers.tab);
  return MENU_RESULT_REDRAW;
}

int16_t ClubTransfers_Exit() {
  MenuOption = kRecordsOptionOffice;
  DPRINT(DEBUG_GENERAL, 10, "ClubTransfers(): exit, option %d\n", MenuOption);
  return MENU_RESULT_LEAVE;
}

// ====================================================================== Winners

const WinnersView& Winners_View() { return gRec.winners; }

int Winners_CupChoices(int16_t* cups) {
  // The domestic count is clamped to at least 1, unlike HonourKinds. The output array must hold
  // kCupChoices. For example, 2 domestic cups give {0,1,4,5,6}.
  const int domestic = std::clamp<int>(GNW_GetNumDomesticCups(), 1, kMaxDomesticCups);
  int n = 0;
  for (int16_t c = 0; c < domestic; ++c) cups[n++] = c;
  for (int16_t c : kRecordsEuropeanCups) cups[n++] = c;
  return n;
}

void Winners_Build() {
  WinnersView& v = gRec.winners;
  // The title is a division name while league is set, and a competition name otherwise.
  v.title = v.league != 0 ? GNW_GetDivisionNameTextNo(static_cast<int16_t>(v.kind - ROLL_KIND_DIVISIONS))
                          : GNW_GetCountryCompNameTextNo(v.kind);
  const int seasons = GNW_GetSeasonNumber();
  for (int r = 0; r < WINNERS_ROWS; ++r) {
    WinnersRow& row = v.rows[r];
    row = WinnersRow{};
    if (r == 0) continue;  // under the headings
    // Row r shows roll season offset + r. Seasons at or past WINNERS_SEASONS, and seasons with no
    // winner, stay empty rows.
    const int s = v.offset + r;
    if (s >= WINNERS_SEASONS) continue;
    int16_t second = -1;
    const int16_t winner = GNW_GetRollOfHonourEntry(static_cast<int16_t>(s), v.kind, &second);
    if (winner < 0) continue;  // an empty season
    row.season = static_cast<int16_t>(s);
    row.winner = winner;
    row.runnerUp = second;
    row.winnerName = RecordsClubText(winner);
    row.runnerUpName = RecordsClubText(second);
    // For example, season number 5 with s = 1 gives first 2003 and a second year of 4, printed
    // "2003-04". The modulo keeps the second part at two digits.
    const int first = seasons + 1999 - s;
    const int secondYear = ((seasons + 2000 - s) % 100 + 100) % 100;
    std::snprintf(row.years, sizeof row.years, "%d-%02d", first, secondYear);
  }
  PointWinners();
  BuildWinnerLists();
}

PopupRow* Winners_CupList() { return gRec.cupList; }
PopupRow* Winners_DivisionList() { return gRec.divisionList; }

int16_t Winners_Handler(const MenuItem*) {
  if (StatsScreen_Entered(2)) {
    // Each entry starts on kind 0 as a cup, with the latest seasons shown.
    gRec.winners.kind = 0;
    gRec.winners.league = 0;
    gRec.winners.offset = 0;
    DPRINT(DEBUG_GENERAL, 10, "Winners(): kind %d offset %d\n", gRec.winners.kind, gRec.winners.offset);
  }
  Winners_Build();
  return 0;
}

int16_t Winners_ChooseCup(int16_t cup) {
  // A kind outside the cup range is ignored without a redraw. The offset is kept across a change
  // of cup or division.
  if (cup < 0 || cup >= ROLL_KIND_DIVISIONS) return MENU_RESULT_DONE;
  gRec.winners.kind = cup;
  gRec.winners.league = 0;
  DPRINT(DEBUG_GENERAL, 10, "Winners(): kind %d offset %d\n", gRec.winners.kind, gRec.winners.offset);
  return MENU_RESULT_REDRAW;
}

int16_t Winners_ChooseDivision(int16_t division) {
  // Only divisions below both the game's count and kMaxDivisions are accepted.
  if (division < 0 || division >= std::min<int>(GNW_GetNumDivisions(), kMaxDivisions)) return MENU_RESULT_DONE;
  gRec.winners.kind = static_cast<int16_t>(ROLL_KIND_DIVISIONS + division);
  gRec.winners.league = 1;
  DPRINT(DEBUG_GENERAL, 10, "Winners(): kind %d offset %d\n", gRec.winners.kind, gRec.winners.offset);
  return MENU_RESULT_REDRAW;
}

int16_t Winners_Back() {
  WinnersView& v = gRec.winners;
  // The roll ends at season 49: the offset is checked before the season
  // after the last shown one is read.
  int16_t second = -1;
  // Season offset + WINNERS_ROWS is the one the last row would show after the step, so the step is
  // refused when that season has no winner.
  if (v.offset >= WINNERS_MAX_OFFSET ||
      GNW_GetRollOfHonourEntry(static_cast<int16_t>(v.offset + WINNERS_ROWS), v.kind, &second) < 0) {
    DPRINT(DEBUG_GENERAL, 10, "Winners(): back refused at offset %d\n", v.offset);
    return MENU_RESULT_DONE;
  }
  ++v.offset;
  DPRINT(DEBUG_GENERAL, 10, "Winners(): kind %d offset %d\n", v.kind, v.offset);
  return MENU_RESULT_REDRAW;
}

int16_t Winners_Forward() {
  WinnersView& v = gRec.winners;
  // Offset 0 already shows the latest seasons.
  if (v.offset <= 0) {
    DPRINT(DEBUG_GENERAL, 10, "Winners(): forward refused at offset %d\n", v.offset);
    return MENU_RESULT_DONE;
  }
  --v.offset;
  DPRINT(DEBUG_GENERAL, 10, "Winners(): kind %d offset %d\n", v.kind, v.offset);
  return MENU_RESULT_REDRAW;
}

int16_t Winners_Exit() {
  MenuOption = kRecordsOptionOffice;
  DPRINT(DEBUG_GENERAL, 10, "Winners(): exit, option %d\n", MenuOption);
  return MENU_RESULT_LEAVE;
}

// ====================================================================== League Records

const LeagueRecordsView& LeagueRecords_View() { return gRec.league; }

void LeagueRecords_Build() {
  LeagueRecordsView& v = gRec.league;
  v = LeagueRecordsView{};
  // The row order here fixes which holder and text index each block below writes.
  static constexpr int16_t kLabels[LEAGUE_RECORDS] = {kTextFeePaid,   kTextVictory,    kTextHighestGate,
                                                      kTextTeamPoints, kTextTeamGoals, kTextSeasonDispoints,
                                                      kTextGoalScorer, kTextCareerApps, kTextCareerGoals};
  std::copy(std::begin(kLabels), std::end(kLabels), v.label);
  char name[20];
  // These output variables are shared by the finders below, and each finder's call overwrites the
  // ones it is given.
  int16_t year = -1, text = -1, surname = -1, buyer = -1;

  // A holder of -1 (no club of the game country) leaves its row empty.
  const int32_t fee = GNW_FindRecordBuyClub(&surname, &text, &year, &buyer);
  // The fee row is kept only for a fee above 0. Its holder is the buying club.
  v.holder[0] = fee > 0 ? buyer : int16_t{-1};
  if (v.holder[0] >= 0) {
    char money[MONEY_TEXT_SIZE];
    std::snprintf(money, sizeof money, "%s", PriceToShortStr(fee));
    RecordsLine(v.text[0], "%s   %s %s %s   %s   %d", RecordsSurname(surname, name), Held(text).s, Held(kTextTo).s,
         Held(RecordsClubText(buyer)).s, money, FullYear(year));
  }

  v.holder[1] = GNW_FindRecordWinClub(&text, &year);
  if (v.holder[1] >= 0) {
    const int16_t goalsFor = GNW_GetClubRecordWinGoalsFor(v.holder[1]);
    const int16_t goalsAgainst = GNW_GetClubRecordWinGoalsAgainst(v.holder[1]);
    // The win row is written only when the stored score is a win.
    if (goalsFor > goalsAgainst)
      RecordsLine(v.text[1], "%d-%d %s %s %s %d", goalsFor, goalsAgainst, Held(RecordsClubText(v.holder[1])).s,
                  Held(kRecordsTextVs).s, Held(text).s, FullYear(year));
  }

  v.holder[2] = GNW_FindRecordCrowdClub(&year, &text);
  if (v.holder[2] >= 0) {
    const int32_t gate = GNW_GetClubRecordCrowd(v.holder[2]);
    if (gate >= 1)
      RecordsLine(v.text[2], "%d %s %s %s %d", static_cast<int>(gate), Held(RecordsClubText(v.holder[2])).s,
                  Held(kRecordsTextVs).s, Held(text).s, FullYear(year));
  }

  // Rows 3 to 5 share one shape, a finder for the holding club and a getter for its value, so they
  // are filled from this table in row order.
  struct SeasonHolder {
    int16_t (*find)(int16_t*, int16_t*);
    int16_t (*value)(int16_t);
  };
  static constexpr SeasonHolder kSeason[] = {
      {GNW_FindRecordPointsTotalClub, GNW_GetClubRecordPointsTotal},
      {GNW_FindRecordGoalsTotalClub, GNW_GetClubRecordGoalsTotal},
      {GNW_FindRecordDispointsClub, GNW_GetClubRecordDispoints},
  };
  for (int i = 0; i < 3; ++i) {
    const int row = 3 + i;
    v.holder[row] = kSeason[i].find(&year, &text);
    if (v.holder[row] < 0) continue;
    const int16_t value = kSeason[i].value(v.holder[row]);
    // A value below 1 leaves the row empty, though the holder stays set.
    if (value >= 1) RecordsLine(v.text[row], "%d %s %d", value, Held(RecordsClubText(v.holder[row])).s, FullYear(year));
  }

  v.holder[6] = GNW_FindRecordGoalsClub(&year, &surname);
  if (v.holder[6] >= 0) {
    const int16_t goals = GNW_GetClubRecordGoals(v.holder[6]);
    if (goals >= 1)
      RecordsLine(v.text[6], "%d %s %s %d", goals, Held(RecordsClubText(v.holder[6])).s, RecordsSurname(surname, name),
                  FullYear(year));
  }

  int16_t player = -1;
  const int16_t apps = GNW_GetRecordCareerApps(&player);
  // Rows 7 and 8 hold a player index as holder, not a club.
  v.holder[7] = player;
  if (apps > 0 && player >= 0) RecordsLine(v.text[7], "%d %s", apps, PlayerSurname(player));
  player = -1;
  const int16_t goals = GNW_GetRecordCareerGoals(&player);
  v.holder[8] = player;
  if (goals > 0 && player >= 0) RecordsLine(v.text[8], "%d %s", goals, PlayerSurname(player));

  PointLeague();
  DPRINT(DEBUG_GENERAL, 10, "LeagueRecords(): fee club %d win club %d gate club %d\n", v.holder[0], v.holder[1],
         v.holder[2]);
}

int16_t LeagueRecords_Handler(const MenuItem*) {
  // The view is built only when StatsScreen_Entered(2) holds. The pointers are re-aimed on every
  // call.
  if (StatsScreen_Entered(2)) LeagueRecords_Build();
  PointLeague();
  return 0;
}

int16_t LeagueRecords_Exit() {
  MenuOption = kRecordsOptionOffice;
  DPRINT(DEBUG_GENERAL, 10, "LeagueRecords(): exit, option %d\n", MenuOption);
  return MENU_RESULT_LEAVE;
}

// ====================================================================== League History

const LeagueHistoryView& LeagueHistory_View() { return gRec.history; }

void LeagueHistory_Build(int16_t club) {
  LeagueHistoryView& v = gRec.history;
  v = LeagueHistoryView{};
  v.club = IsWorldClub(club) ? club : int16_t{-1};

  // The divisions' bands and the left axis's places.
  v.divisions = static_cast<int16_t>(std::clamp<int>(GNW_GetNumDivisions(), 0, kMaxDivisions));
  int sizes[kMaxDivisions] = {};
  int total = 0;
  for (int d = 0; d < v.divisions; ++d) {
    sizes[d] = std::max<int>(GNW_GetDivisionSize(static_cast<int16_t>(d)), 0);
    total += sizes[d];
  }
  v.totalClubs = static_cast<int16_t>(total);
  // start is the number of places above division d. previous is the overall place of the last tick
  // drawn.
  int start = 0, previous = 0;  // overall places, 1 the top; the top counts as the first mark
  for (int d = 0; d < v.divisions; ++d) {
    const int size = sizes[d];
    v.letter[d] = GNW_GetDivisionLetterTextNo(static_cast<int16_t>(d));
    v.letterY[d] = static_cast<int16_t>((PlaceY(start, total) + PlaceY(start + size, total)) / 2);
    v.boundaryY[d] = PlaceY(start + size, total);
    int marks[5];
    int n = 0;
    // Marks fall at 5, 10, 15 and 20 within the division when below its size, and always at its
    // last place. That makes at most five marks.
    for (int place = 5; place <= 20; place += 5)
      if (place < size) marks[n++] = place;
    if (size > 0) marks[n++] = size;
    for (int i = 0; i < n && v.leftTicks < HISTORY_MAX_TICKS; ++i) {
      const int overall = start + marks[i];
      // A mark fewer than 3 places below the previous tick is dropped. For example, after a
      // 20-club division, a 22-club division's marks fall at overall places 25, 30, 35, 40 and 42,
      // and 42 is skipped.
      if (overall - previous < 3) continue;
      // PlaceY counts from 0, so the tick for place n goes at n - 1. The total is capped at
      // HISTORY_MAX_TICKS.
      v.leftTick[v.leftTicks++] = {PlaceY(overall - 1, total), static_cast<int16_t>(marks[i])};
      previous = overall;
    }
    start += size;
  }
  for (int t = 0; t < HISTORY_ATTENDANCE_TICKS; ++t) {
    // The right axis is marked every 10 thousand, from 10 up.
    const int thousands = 10 * (t + 1);
    v.rightTick[t] = {GateY(thousands), static_cast<int16_t>(thousands)};
  }

  // The series: the oldest season first, the last completed one last.
  const int seasons = GNW_GetSeasonNumber();
  // With no valid club there are no points. Otherwise there are at most HISTORY_SEASONS of them.
  v.seasons = static_cast<int16_t>(v.club < 0 ? 0 : std::clamp(seasons, 0, HISTORY_SEASONS));
  for (int i = 0; i < v.seasons; ++i) {
    // Point i reads history block seasons - 1 - i, so the last point, i = seasons - 1, is block 0.
    const int16_t block = static_cast<int16_t>(v.seasons - 1 - i);
    const int16_t x = ClampX(HISTORY_FIRST_X + HISTORY_STEP_X * i);
    const int place = GNW_GetClubHistoryLeaguePos(block, v.club) - 1;  // -1 for a season never placed
    // A place of -1 is clamped onto the top edge and labelled 0.
    v.position[i] = {x, PlaceY(place, total), static_cast<int16_t>(place + 1)};
    const int32_t thousands = GNW_GetClubHistoryMoney(v.club, block) / 1000;
    // The label value is clamped into the int16_t range. The y position comes from the unclamped
    // thousands.
    v.attendance[i] = {x, GateY(thousands), static_cast<int16_t>(std::clamp<int32_t>(thousands, -32768, 32767))};
    int16_t second = 0;
    // Each season's two-digit years are printed as "yy/yy".
    const int first = GNW_GetSeasonYears(static_cast<int16_t>(seasons - v.seasons + i), &second);
    std::snprintf(v.seasonLabel[i], sizeof v.seasonLabel[i], "%02d/%02d", first % 100, second % 100);
  }
  DPRINT(DEBUG_GENERAL, 10, "LeagueHistory(): club %d seasons %d clubs %d\n", v.club, v.seasons, v.totalClubs);
}

int16_t LeagueHistory_Handler(const MenuItem*) {
  // Nothing needs re-aiming on redraw, because the drawing functions read gRec.history directly.
  if (StatsScreen_Entered(3)) LeagueHistory_Build(MenuClub);
  return 0;
}

int16_t LeagueHistory_Exit() {
  MenuOption = kRecordsOptionOffice;
  DPRINT(DEBUG_GENERAL, 10, "LeagueHistory(): exit, option %d\n", MenuOption);
  return MENU_RESULT_LEAVE;
}

// ====================================================================== tables

namespace {

// One record row, repeated CLUB_RECORD_ROWS times. Labels are read from the label array and texts
// through recordPtr.
const MenuItem kRecordRow[] = {
    {MI_TEXTNO_VAR, 20, 10, kRecordsLeftMiddle, sizeof(int16_t), MenuVar(gRec.records.label), {}},
    {MI_STRING_VAR, 260, 10, kRecordsLeftMiddle, sizeof(const char*), MenuVar(gRec.recordPtr), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
const MenuItem kHonourRow[] = {
    {MI_TEXTNO_VAR, 20, 10, kRecordsLeftMiddle, sizeof(int16_t), MenuVar(gRec.records.honourLabel), {}},
    {MI_STRING_VAR, 260, 10, kRecordsLeftMiddle, sizeof(const char*), MenuVar(gRec.honourPtr), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// Text numbers are read straight out of the rows array, stepping by a whole row from the first
// row's field. Strings go through the pointer arrays.
constexpr int16_t kTransferStride = sizeof(ClubTransferRow);
const MenuItem kTransferRow[] = {
    {MI_STRING_VAR, 70, 10, kRecordsLeftMiddle, sizeof(const char*), MenuVar(gRec.datePtr), {}},
    {MI_TEXTNO_VAR, 140, 10, kRecordsLeftMiddle, kTransferStride, MenuVar(&gRec.transfers.rows[0].playerName), {}},
    {MI_TEXTNO_VAR, 290, 10, kRecordsLeftMiddle, kTransferStride, MenuVar(&gRec.transfers.rows[0].clubName), {}},
    {MI_STRING_VAR, 456, 10, kRecordsLeftMiddle, sizeof(const char*), MenuVar(gRec.pricePtr), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// Same scheme as kTransferRow: a row-sized step from the first row's name fields.
constexpr int16_t kWinnersStride = sizeof(WinnersRow);
const MenuItem kWinnersRow[] = {
    {MI_STRING_VAR, 30, 10, kRecordsLeftMiddle, sizeof(const char*), MenuVar(gRec.yearsPtr), {}},
    {MI_TEXTNO_VAR, 160, 10, kRecordsLeftMiddle, kWinnersStride, MenuVar(&gRec.winners.rows[0].winnerName), {}},
    {MI_TEXTNO_VAR, 400, 10, kRecordsLeftMiddle, kWinnersStride, MenuVar(&gRec.winners.rows[0].runnerUpName), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// A league record: its label, and its text on the next row.
const MenuItem kLeagueRow[] = {
    {MI_TEXTNO_VAR, 20, 10, kRecordsLeftMiddle, sizeof(int16_t), MenuVar(gRec.league.label), {}},
    {MI_STRING_VAR, 40, 30, kRecordsLeftMiddle, sizeof(const char*), MenuVar(gRec.leaguePtr), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

}  // namespace

// The honours stripes come before the honours subtable, so the text is drawn over them.
const MenuItem ClubRecordsMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(ClubRecords_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(kRecordsBackground), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO, 350, 36, ALIGN_CENTRED, 0, MenuArg(kRecordsTextClubRecords), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_TEXTNO_VAR, 80, 36, kRecordsLeftMiddle, 0, MenuVar(&gRec.records.clubName), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE, 32, 80, CLUB_RECORD_ROWS, 20, MenuArg(static_cast<const void*>(kRecordRow)), {}},
    {MI_OWNER_DRAW, kHonourX, kHonourY, kHonourW, kHonourStep * CLUB_HONOUR_ROWS, MenuArg(DrawHonourStripes), {}},
    {MI_SUBTABLE, 32, 305, CLUB_HONOUR_ROWS, 20, MenuArg(static_cast<const void*>(kHonourRow)), {}},
    {MI_CLICK_REGION, kExitX, kExitY, kExitSize, kExitSize, MenuArg(-1), MenuArg(ClubRecordsExitClicked)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// The tab buttons use button type 1, which is set back to 0 after them. The outline is listed
// after the buttons so it is drawn over them.
const MenuItem ClubTransfersMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(ClubTransfers_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(kRecordsBackground), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO, 320, 36, ALIGN_CENTRED, 0, MenuArg(kRecordsTextClubTransfers), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXTNO, 70, 90, kRecordsLeftMiddle, 0, MenuArg(kTextDate), {}},
    {MI_TEXTNO, 140, 90, kRecordsLeftMiddle, 0, MenuArg(kTextPlayerName), {}},
    {MI_TEXTNO_VAR, 290, 90, kRecordsLeftMiddle, 0, MenuVar(&gRec.transfers.clubHeading), {}},
    {MI_TEXTNO, 456, 90, kRecordsLeftMiddle, 0, MenuArg(kTextPrice), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE, 0, 107, CLUB_TRANSFER_ROWS, 20, MenuArg(static_cast<const void*>(kTransferRow)), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_BUTTON, kBoughtX, kRecordsTabY, kRecordsTabW, kRecordsTabH, MenuArg(kRecordsTextBought),
     MenuArg(BoughtClicked)},
    {MI_TEXT_BUTTON, kSoldX, kRecordsTabY, kRecordsTabW, kRecordsTabH, MenuArg(kRecordsTextSold), MenuArg(SoldClicked)},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_OWNER_DRAW, kBoughtX - 1, kRecordsTabY - 1, kSoldX + kRecordsTabW - kBoughtX + 2, kRecordsTabH + 2,
     MenuArg(DrawChosenTab), {}},
    {MI_CLICK_REGION, kExitX, kExitY, kExitSize, kExitSize, MenuArg(-1), MenuArg(TransfersExitClicked)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// Each cup or league button's MI_POPUP_ANCHOR names the list it opens. Those lists are rebuilt on
// every handler call. The fit width is set back to 0 after the title.
const MenuItem WinnersMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(Winners_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(kRecordsBackground), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(kTitleFitWidth), {}},  // clear of the badge and the date
    {MI_TEXTNO_VAR, 320, 36, ALIGN_CENTRED, 0, MenuVar(&gRec.winners.title), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXTNO, 160, 78, kRecordsLeftMiddle, 0, MenuArg(kTextWinners), {}},
    {MI_TEXTNO, 400, 78, kRecordsLeftMiddle, 0, MenuArg(kTextRunnersUp), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE, 0, 80, WINNERS_ROWS, 20, MenuArg(static_cast<const void*>(kWinnersRow)), {}},
    {MI_OWNER_DRAW, 30, 430, 30, 45, MenuArg(DrawArrows), {}},
    {MI_CLICK_REGION, 30, 430, 30, 20, MenuArg(-1), MenuArg(RecordsBackClicked)},
    {MI_CLICK_REGION, 30, 455, 30, 20, MenuArg(-1), MenuArg(RecordsForwardClicked)},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_BUTTON, 74, 440, 244, 30, MenuArg(kTextCupTrophies), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gRec.cupList), {}},
    {MI_TEXT_BUTTON, 322, 440, 240, 30, MenuArg(kTextLeagueTrophies), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gRec.divisionList), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, kExitX, kExitY, kExitSize, kExitSize, MenuArg(-1), MenuArg(WinnersExitClicked)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// Rows are 40 units apart, so each record's text fits under its label.
const MenuItem LeagueRecordsMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(LeagueRecords_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(kRecordsBackground), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO, 320, 36, ALIGN_CENTRED, 0, MenuArg(kTextLeagueRecords), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE, 32, 80, LEAGUE_RECORDS, 40, MenuArg(static_cast<const void*>(kLeagueRow)), {}},
    {MI_CLICK_REGION, kExitX, kExitY, kExitSize, kExitSize, MenuArg(-1), MenuArg(LeagueExitClicked)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// The frame is drawn first, then the positions, then the attendances, each owner-draw over the
// last.
const MenuItem LeagueHistoryMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(LeagueHistory_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(kRecordsBackground), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO, 320, 36, ALIGN_CENTRED, 0, MenuArg(kTextLeagueHistory), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_OWNER_DRAW, 0, 60, 640, 390, MenuArg(DrawHistoryFrame), {}},
    {MI_OWNER_DRAW, HISTORY_LEFT, HISTORY_TOP, HISTORY_RIGHT - HISTORY_LEFT, HISTORY_BOTTOM - HISTORY_TOP,
     MenuArg(DrawPositions), {}},
    {MI_OWNER_DRAW, HISTORY_LEFT, HISTORY_TOP, HISTORY_RIGHT - HISTORY_LEFT, HISTORY_BOTTOM - HISTORY_TOP,
     MenuArg(DrawAttendances), {}},
    {MI_CLICK_REGION, kExitX, kExitY, kExitSize, kExitSize, MenuArg(-1), MenuArg(HistoryExitClicked)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// ====================================================================== reset

void ClubRecordScreens_Reset() {
  // The assignment leaves the pointer arrays null, so they are re-aimed at once. The popup lists
  // then begin with POPUP_END and the labels with -1, until a screen builds them.
  gRec = RecordsState{};
  PointClubRecords();
  PointTransfers();
  PointWinners();
  PointLeague();
  gRec.cupList[0] = {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};
  gRec.divisionList[0] = {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};
  for (int r = 0; r < CLUB_HONOUR_ROWS; ++r) gRec.records.honourLabel[r] = -1;
  for (int r = 0; r < CLUB_RECORD_ROWS; ++r) gRec.records.label[r] = -1;
  for (int r = 0; r < LEAGUE_RECORDS; ++r) gRec.league.label[r] = -1;
}
REGISTER_RESET(RESET_MENUS, ClubRecordScreens_Reset);
// Runs the reset once during static initialisation, so the pointers and popup lists are set
// whenever the registered reset runs.
[[maybe_unused]] static const int gRecordsStart = (ClubRecordScreens_Reset(), 0);
