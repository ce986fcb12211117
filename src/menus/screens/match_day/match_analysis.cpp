// The screens around the human club's match (see match_analysis.h).
#include "menus/screens/match_day/match_analysis.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "clubsim/clubfacade.h"
#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "gamecode/matchrec.h"
#include "menus/screens/office/managers_office.h"
#include "menus/screens/office/set_price.h"
#include "menus/screens/stats/stats_common.h"
#include "menus/front_end/front_end_controller.h"
#include "world/kit_designs.h"
#include "menus/system/gn_layer.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "menus/system/page_buttons.h"
#include "menus/system/tactic_store.h"
#include "menus/system/text_layout_watch.h"
#include "world/text_numbers.h"
#include "menus/front_end/contgame.h"
#include "season/matchday.h"
#include "world/seasonstate.h"
#include "world/funcs.h"
#include "world/funcs_records.h"

// The pointer source ChooseMatchViewMode polls each frame. Any other function may be assigned to
// it, and the chooser then runs even with no menu screen open. MatchAnalysis_Reset puts
// WaitPointerFrame back.
void (*ViewChoicePointerFrame)(int* x, int* y, int* buttons) = WaitPointerFrame;

namespace {

// Texts.
constexpr int16_t kAnalysisTextCommentary = 1702, kAnalysisTextScanner = 1703, kAnalysisTextWatch = 1704;
// Text numbers for DoTextNo, GetTextNoAddr, the page buttons and the mode list's rows; each is
// used only through its name here.
constexpr int16_t kAnalysisTextMatchAnalysis = 1684, kTextTimeline = 1835, kTextPitchAction = 936;
constexpr int16_t kAnalysisTextDefensive = 703, kAnalysisTextPossession = 970, kTextDeadball = 48,
                  kAnalysisTextDistribution = 1683;
constexpr int16_t kAnalysisTextAttack = 610, kAnalysisTextPerformance = 243, kTextCoverage = 937;
constexpr int16_t kAnalysisTextTacklesAttempted = 938, kAnalysisTextInterceptions = 935, kAnalysisTextFouls = 939,
                  kAnalysisTextTacklesWon = 940;
constexpr int16_t kAnalysisTextClearances = 941, kAnalysisTextHeaders = 942;
constexpr int16_t kAnalysisTextGotTackled = 943, kAnalysisTextInvolvement = 944, kAnalysisTextWorkrate = 958,
                  kAnalysisTextLostPossession = 945;
constexpr int16_t kAnalysisTextPassesReceived = 946, kAnalysisTextAssists = 956;
constexpr int16_t kAnalysisTextPassesMade = 947, kAnalysisTextPassesIntoSpace = 948, kAnalysisTextCrossesMade = 949;
constexpr int16_t kAnalysisTextPassesCompleted = 950, kAnalysisTextSpaceCompleted = 951,
                  kAnalysisTextUsefulCrosses = 952;
constexpr int16_t kTextPenaltiesTaken = 953, kTextFreeKicksTaken = 954, kAnalysisTextCorners = 925;
constexpr int16_t kTextPenaltiesScored = 955, kTextFreeKicksScored = 971, kTextCornersScored = 972;
constexpr int16_t kAnalysisTextShotsAtGoal = 1432, kTextGoalsScored = 973, kAnalysisTextCrossesReceived = 974;
constexpr int16_t kAnalysisTextShotsOnTarget = 922, kTextOffside = 1642;
constexpr int16_t kAnalysisTextGoals = 64, kAnalysisTextTimeOnPitch = 975, kTextYellowCards = 976, kTextRedCards = 977;
constexpr int16_t kAnalysisTextShotsSaved = 978, kAnalysisTextShotsFumbled = 979, kAnalysisTextGoalsConceded = 980;
constexpr int16_t kTextGoal = 981, kTextSub = 1839, kTextRedCardFor = 1647, kAnalysisTextMissedPen = 982,
                  kTextMin = 983;
constexpr int16_t kTextOwnGoalMark = 1615;  // "o.g."
// The goal type code the match writes for an own goal.
constexpr int kOwnGoalCode = 7;

// The background number that all three post-match pages give their MI_BACKGROUND item.
constexpr int16_t kAnalysisBackground = 15;
// The menu option PostMatch_Exit returns to when the pages were not reached from the match-day
// results.
constexpr int16_t kAnalysisOfficeOption = 3;
// The advice option is set in MenuOption while the advice page shows; kAnalysisOption goes into
// AdviceRequest as the option that asked for the advice.
constexpr int16_t kAnalysisAdviceOption = 74, kAnalysisOption = 77;
constexpr const char* kAnalysisAdviceLabel = "Advice";
// The pitch rectangle is both the owner-draw area and the click region of the markers, and
// MatchAnalysis_Coverage scales its heat cells into it: 540 units along, 285 across.
constexpr int kAnalysisPitchX = 47, kAnalysisPitchY = 41, kPitchW = 540, kPitchH = 285;
// The spacing of the markers. A marker's centre is (62 + 30 * column, 50 + 19 * row), so column 2,
// row 3 stands at (122, 107).
constexpr int kAnalysisCellW = 30, kAnalysisCellH = 19;
// AnalysisBuildGrid puts slot 0 in this cell whatever the tactic's slot 0 holds.
constexpr int kKeeperRow = 7, kKeeperColumn = 1;
// The row of substitute buttons; LayOutSubButtons and the owner-draw item both use this top and
// height.
constexpr int kSubButtonY = 344, kSubButtonH = 20;
// Slots below this count start the match; slots from here on are substitutes, and they show only
// when CameOn says they played.
constexpr int kOutfieldSlots = 11;  // the eleven who start
// Player numbers at or above this limit get no name text (-1).
constexpr int16_t kAnalysisPlayerIndexLimit = 25000;

// The record's figures (PlayerMatchRecord offsets, MatchPlayerStats for the
// first six words).
constexpr int kRecKeeperCaught = 43, kRecKeeperParried = 53, kAnalysisRecFumbled = 55, kAnalysisRecClearances = 61;
constexpr int kAnalysisRecTacklesWon = 46, kAnalysisRecTacklesLost = 47, kAnalysisRecHeaders = 48,
              kAnalysisRecInterceptions = 39, kAnalysisRecFouls = 59;
constexpr int kAnalysisRecLostPossession = 23, kAnalysisRecPassesReceived = 41;
constexpr int kAnalysisRecSpaceDone = 40, kAnalysisRecSpaceFailed = 42, kAnalysisRecUsefulCrosses = 17,
              kRecPoorCrosses = 44;
constexpr int kRecCornersScored = 52, kRecMissedPenalties = 33, kRecOffsides = 25, kAnalysisRecCrossesReceived = 26;
// Penalties scored are bits 2-5 of the record's 16-bit bits word. For example, a word of 0x0014
// gives (0x14 >> 2) & 0xF = 5.
constexpr int kRecPenaltyShift = 2, kRecPenaltyBits = 0xF;  // in the bits word: penalties scored

// Module state.
struct AnalysisState {
  // The Match Analysis page's state, read by the draw callbacks and by tests through
  // MatchAnalysis_View.
  MatchAnalysisView view;
  // The mode pop-up: seven rows and a POPUP_END row, rebuilt by BuildModeList on every refresh so
  // the tick follows the mode.
  PopupRow modeList[8];
  MatchTimelineView timeline;
  PitchActionView pitchAction;
  // The human club's last match, as the match records held it, and the
  // figures of it only the match engine holds.
  bool kept;
  // A byte copy of the whole setup record, written back over the live one by
  // PostMatch_RestoreKeptMatch.
  uint8_t keptSetup[MATCH_SETUP_SIZE];
  uint8_t keptResult[MATCH_RESULT_SIZE];
  // The per-side counters and the pitch shares come from InfoPages at the moment of the match,
  // because the match records do not hold them.
  InfoTeamCounters keptCounters[2];
  InfoPitchShares keptShares;
};
// The module's only state; MatchAnalysis_Reset returns it to its program-start values.
AnalysisState gAn;

// The accessors read the live match result record, so after PostMatch_RestoreKeptMatch they see
// the kept match and not a later one.
const uint8_t* Stats(int side, int slot) { return GetMatchResultRecord() + PlayerStatsOffset(side, slot); }
// The player's match record lies PLAYER_STATS_RECORD bytes into his stats block.
const uint8_t* Record(int side, int slot) { return Stats(side, slot) + PLAYER_STATS_RECORD; }
int AnalysisByte(const uint8_t* r, int offset) { return r[offset]; }

// Only the low two bits count. FillDetail and the Performance values read 1 as booked, 2 as booked
// and sent off, and 3 as sent off.
int16_t CardState(int side, int slot) { return static_cast<int16_t>(LoadI16(Stats(side, slot) + PLAYER_STATS_CARD_STATE) & 3); }
// A negative number marks an empty slot; the callers test for >= 0 before they use the player.
int16_t PlayerOf(int side, int slot) { return LoadI16(Record(side, slot) + MATCH_RECORD_PLAYER); }
int16_t Performance(int side, int slot) { return LoadI16(Record(side, slot) + MATCH_RECORD_PERFORMANCE); }
int16_t Goals(int side, int slot) { return static_cast<int16_t>(AnalysisByte(Record(side, slot), MATCH_RECORD_GOALS)); }

// A substitute came on when his record says he played (in goal or outfield).
bool CameOn(int side, int slot) {
  const uint8_t* r = Record(side, slot);
  return PlayerOf(side, slot) >= 0 && ((r[MATCH_RECORD_IN_GOAL] & 1) != 0 || (r[MATCH_RECORD_OUTFIELD] & 1) != 0);
}

bool IsGoalkeeper(int side, int slot) {
  // Slot 0 counts as the goalkeeper whoever stands in it.
  if (slot == 0) return true;
  const int16_t player = PlayerOf(side, slot);
  // Other slots count as goalkeeper only for a player number inside PlayerCount whose position
  // type is 0.
  return player >= 0 && player < PlayerCount && GNW_GetPositionType(player) == 0;
}

// The rating group a mode shows on the markers: coverage shows the overall
// rating (group 5).
int16_t RatingGroup(int16_t mode) {
  // Modes outside DEFENSIVE..PERFORMANCE fall back to the performance group; this holds for
  // coverage and for any other number.
  return mode >= ANALYSIS_DEFENSIVE && mode <= ANALYSIS_PERFORMANCE ? mode : int16_t{ANALYSIS_PERFORMANCE};
}

int16_t Rating(int side, int slot, int16_t mode) {
  const int16_t r = GNW_GetMatchPlayerRating(static_cast<int16_t>(slot), static_cast<int16_t>(side), RatingGroup(mode), 0);
  // The rating is clamped to 0-9 because it is added to ANALYSIS_RATING_ICON to pick a marker
  // icon, and a value outside that range would select some other icon.
  return static_cast<int16_t>(std::clamp<int>(r, 0, 9));
}

// Copies up to `limit` bytes, stopping at a zero byte or when only the terminator's room is left,
// then terminates. A full name field needs no zero byte, and `size` must be at least 1.
void AnalysisCopyName(char* out, size_t size, const uint8_t* text, size_t limit) {
  size_t n = 0;
  while (n < limit && n + 1 < size && text[n] != 0) {
    out[n] = static_cast<char>(text[n]);
    ++n;
  }
  out[n] = '\0';
}

// The team's name as the match's setup sheet holds it, cut to SETUP_TEAM_NAME_SIZE bytes.
void TeamName(int side, char* out, size_t size) {
  AnalysisCopyName(out, size, GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_NAME,
           SETUP_TEAM_NAME_SIZE);
}

// The name on the side's team sheet of match object `object` (0-31), "" for
// anything else.
void ObjectName(int object, char* out, size_t size) {
  // The output is cleared first, so an object out of range leaves an empty name.
  out[0] = '\0';
  // The object splits into side (object / ANALYSIS_SLOTS) and slot (the remainder).
  if (object < 0 || object >= 2 * ANALYSIS_SLOTS) return;
  AnalysisCopyName(out, size,
                   GetMatchSetupRecord() + SetupPlayerOffset(object / ANALYSIS_SLOTS, object % ANALYSIS_SLOTS),
                   SETUP_PLAYER_SURNAME_SIZE);
}

// The title "%s %d - %d %s": the sheet's team names and the fixture's score
// (blank when no fixture was found).
void FormatTitle(char* out, size_t size, int16_t fixture) {
  // Each name fits a 48-byte buffer, and snprintf cuts the title at `size`.
  char first[48], second[48];
  TeamName(0, first, sizeof first);
  TeamName(1, second, sizeof second);
  // The score comes from the fixture, not from the match records; with no fixture the title holds
  // only the two names.
  if (fixture >= 0)
    std::snprintf(out, size, "%s %d - %d %s", first, GNW_GetFixtureHomeGoals(fixture),
                  GNW_GetFixtureAwayGoals(fixture), second);
  else
    std::snprintf(out, size, "%s - %s", first, second);
}

// The tactic the side played: its number on the sheet, a custom one from the
// sheet's own formations; null for none.
const uint8_t* SideTactic(int side) {
  const uint8_t* team = GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[side];
  const int16_t tactic = LoadI16(team + SETUP_TEAM_TACTIC);
  // Tactic numbers 40 up to 40 + SETUP_TEAM_CUSTOM_COUNT - 1 are custom tactics stored inside the
  // team's sheet, one TACTICS_RECORD_SIZE record each.
  if (tactic >= 40 && tactic < 40 + SETUP_TEAM_CUSTOM_COUNT)
    return team + SETUP_TEAM_CUSTOM_FORMATIONS + (tactic - 40) * TACTICS_RECORD_SIZE;
  // Numbers 0-39 are stock tactics from the tactic store; any other number gives null, and the
  // grid then shows only the goalkeeper.
  if (tactic >= 0 && tactic < 40) return GetTacticRecord(tactic);
  return nullptr;
}

// Rebuilds the marker grid of one side: every cell is cleared to -1, and each slot from 1 up is
// placed at its tactic position. A later slot overwrites an earlier one on the same cell, so that
// earlier marker is lost.
void AnalysisBuildGrid(int side) {
  MatchAnalysisView& v = gAn.view;
  for (auto& row : v.grid) std::fill(std::begin(row), std::end(row), int16_t{-1});
  const uint8_t* tactic = SideTactic(side);
  if (tactic != nullptr) {
    // Slot 0 is skipped here because it always takes the fixed keeper cell.
    for (int slot = 1; slot < TACTICS_SLOTS; ++slot) {
      // A slot off the plan stands at its nearest edge.
      const int row = std::clamp<int>(LoadI16(tactic + slot * TACTICS_SLOT_SIZE + TACTICS_SLOT_X), 0,
                                      ANALYSIS_GRID_ROWS - 1);
      const int column = std::clamp<int>(LoadI16(tactic + slot * TACTICS_SLOT_SIZE + TACTICS_SLOT_Y), 0,
                                         ANALYSIS_GRID_COLUMNS - 1);
      v.grid[row][column] = static_cast<int16_t>(slot);
    }
  }
  // The keeper cell is written last, so it holds slot 0 even when a tactic slot was clamped onto
  // it.
  v.grid[kKeeperRow][kKeeperColumn] = 0;
}

// Adds `count` consecutive bytes of a record, for the per-team-mate pass arrays.
int Sum(const uint8_t* r, int first, int count) {
  int s = 0;
  for (int i = 0; i < count; ++i) s += r[first + i];
  return s;
}

// The substitute buttons share the 570 units of the row.
void LayOutSubButtons() {
  MatchAnalysisView& v = gAn.view;
  static constexpr int16_t kX[3][3] = {{20, 0, 0}, {20, 295, 0}, {20, 200, 390}};
  static constexpr int16_t kW[3] = {570, 285, 190};
  // Every box is zeroed first, so the click regions of unused buttons have no area and take no
  // clicks.
  for (int i = 0; i < ANALYSIS_MAX_SUBS; ++i) v.subBox[i] = MenuRect{0, 0, 0, 0};
  const int n = v.subCount;
  for (int i = 0; i < n; ++i) {
    if (n <= 3) {
      v.subBox[i] = MenuRect{kX[n - 1][i], kSubButtonY, kW[n - 1], kSubButtonH};
    } else {
      const int16_t w = static_cast<int16_t>(570 / n);
      v.subBox[i] = MenuRect{static_cast<int16_t>(20 + i * w), kSubButtonY, w, kSubButtonH};
    }
  }
}

// Builds a marker's label. In coverage mode it is empty. For a goalkeeper (Values answers true) it
// is his performance, then saved, fumbled, conceded and clearances. For anyone else it is the six
// values in the order 0, 3, 1, 4, 2, 5.
void FormatLabel(char* out, int16_t mode, int16_t side, int16_t slot) {
  out[0] = '\0';
  if (mode == ANALYSIS_COVERAGE) return;
  int32_t values[ANALYSIS_VALUES];
  int16_t labels[ANALYSIS_VALUES];
  // For an empty or invalid slot Values answers false with all values 0, so the label becomes
  // "0-0-0-0-0-0".
  if (MatchAnalysis_Values(mode, side, slot, values, labels)) {
    std::snprintf(out, ANALYSIS_LABEL_SIZE, "%d-%d-%d-%d-%d", Performance(side, slot), values[0], values[1],
                  values[3], values[4]);
    return;
  }
  std::snprintf(out, ANALYSIS_LABEL_SIZE, "%d-%d-%d-%d-%d-%d", values[0], values[3], values[1], values[4], values[2],
                values[5]);
}

// Fills the panel under the pitch for the selected player. `selected` is one more than the slot,
// so 1 is slot 0. Every field is blanked first, so an empty pick shows a bare panel.
void FillDetail() {
  MatchAnalysisView& v = gAn.view;
  const int16_t slot = static_cast<int16_t>(v.selected - 1);
  v.detailName = -1;
  v.detailPerformance = BLANK_S16;
  v.detailGoals[0] = '\0';
  v.detailCard[0] = v.detailCard[1] = 0;
  v.detailInjury = 0;
  std::fill(std::begin(v.detailLabel), std::end(v.detailLabel), int16_t{-1});
  std::fill(std::begin(v.detailValue), std::end(v.detailValue), BLANK_S16);
  // The blanks stay for a slot out of range or without a player.
  if (slot < 0 || slot >= ANALYSIS_SLOTS || v.player[slot] < 0) return;
  v.detailName = v.name[slot];
  v.detailPerformance = Performance(v.side, slot);
  const int16_t goals = Goals(v.side, slot);
  // Goals appear only when there are any, e.g. "(2)"; with none the text stays empty.
  if (goals > 0) std::snprintf(v.detailGoals, sizeof v.detailGoals, "(%d)", goals);
  // Card state 2 shows both icons, the booking and the sending-off; states 1 and 3 show one each.
  switch (CardState(v.side, slot)) {
    case 1: v.detailCard[0] = ANALYSIS_BOOKED_ICON; break;
    case 2: v.detailCard[0] = ANALYSIS_BOOKED_ICON, v.detailCard[1] = ANALYSIS_SENT_OFF_ICON; break;
    case 3: v.detailCard[1] = ANALYSIS_SENT_OFF_ICON; break;
    default: break;
  }
  // Any injury value of 1 or more shows the injury icon.
  if (LoadI16(Stats(v.side, slot) + PLAYER_STATS_INJURY) >= 1) v.detailInjury = ANALYSIS_INJURED_ICON;
  int32_t values[ANALYSIS_VALUES];
  int16_t labels[ANALYSIS_VALUES];
  // The detail uses the same figures as the marker labels for the current mode. A value whose
  // label is -1 is shown blank, not as 0.
  MatchAnalysis_Values(v.mode, v.side, slot, values, labels);
  for (int i = 0; i < ANALYSIS_VALUES; ++i) {
    v.detailLabel[i] = labels[i];
    // The 32-bit value is clamped into the int16 range before it is stored.
    v.detailValue[i] = labels[i] < 0 ? BLANK_S16 : static_cast<int16_t>(std::clamp<int32_t>(values[i], -32767, 32767));
  }
}

// ---- drawing ----

void AnalysisDrawLine(int x1, int y1, int x2, int y2) {
  // The line steps once per unit along its longer axis. From (0,0) to (4,2) there are 4 steps,
  // plotting (0,0), (1,0), (2,1), (3,1) and (4,2) with integer division.
  const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  // Equal end points would divide by zero in the loop, so a single pixel is drawn instead.
  if (steps == 0) {
    DrawPixel(x1, y1);
    return;
  }
  for (int i = 0; i <= steps; ++i) DrawPixel(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
}

// Finds the screen centre of the first cell holding the slot, scanning row by row. It gives (-1,
// -1) when the slot is not on the grid, and the caller then draws no line.
void MarkerAt(int16_t slot, int* x, int* y) {
  *x = *y = -1;
  for (int row = 0; row < ANALYSIS_GRID_ROWS; ++row)
    for (int column = 0; column < ANALYSIS_GRID_COLUMNS; ++column)
      if (gAn.view.grid[row][column] == slot) {
        *x = 62 + kAnalysisCellW * column;
        *y = 50 + kAnalysisCellH * row;
        return;
      }
}

void AnalysisDrawPitch(int, int, int, int) {
  const MatchAnalysisView& v = gAn.view;
  // The pass lines are drawn before the markers, so the markers cover the line ends.
  if (v.mode == ANALYSIS_DISTRIBUTION) {
    // Room for every from-to pair, more than MatchAnalysis_PassLines can produce.
    int16_t pairs[ANALYSIS_SLOTS * ANALYSIS_SLOTS];
    const int n = MatchAnalysis_PassLines(pairs);
    SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, ANALYSIS_PASS_LINE_COLOUR);
    for (int i = 0; i < n; ++i) {
      int x1, y1, x2, y2;
      // Each pair is encoded as from * ANALYSIS_SLOTS + to, so division and remainder recover the
      // two slots.
      MarkerAt(static_cast<int16_t>(pairs[i] / ANALYSIS_SLOTS), &x1, &y1);
      MarkerAt(static_cast<int16_t>(pairs[i] % ANALYSIS_SLOTS), &x2, &y2);
      if (x1 >= 0 && x2 >= 0) AnalysisDrawLine(x1, y1, x2, y2);
    }
  }
  for (int row = 0; row < ANALYSIS_GRID_ROWS; ++row)
    for (int column = 0; column < ANALYSIS_GRID_COLUMNS; ++column) {
      const int16_t slot = v.grid[row][column];
      if (slot < 0) continue;
      const int x = 62 + kAnalysisCellW * column, y = 50 + kAnalysisCellH * row;
      // The rating (0-9) selects the marker's icon; the shirt number (slot + 1) goes on top of it.
      DoIcon(x, y, ALIGN_CENTRED, ANALYSIS_RATING_ICON + v.rating[slot]);
      SetFont(0);
      SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 2);
      DoNumber(x, y, ALIGN_CENTRED, slot + 1);
      SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
      // The name stands 26 units above the marker centre and the figures label 16 above it, in a
      // different text colour.
      if (v.name[slot] >= 0) DoTextNo(x, y - 26, ALIGN_CENTRED, v.name[slot]);
      SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 8);
      DoTextAddr(x, y - 16, ALIGN_CENTRED, v.label[slot]);
      SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
    }
}

// Drawn over the whole screen but only in coverage mode. The menu table lists it before the pitch,
// so the markers are painted over the shading.
void DrawCoverage(int, int, int, int) {
  if (gAn.view.mode != ANALYSIS_COVERAGE) return;
  CoverageCell cells[COVERAGE_CELLS];
  const int count = MatchAnalysis_Coverage(cells);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, ANALYSIS_COVERAGE_COLOUR);
  for (int i = 0; i < count; ++i)
    DrawShadeRectangle(cells[i].x, cells[i].y, cells[i].width, cells[i].height, cells[i].opacity);
}

void DrawDetail(int, int, int, int) {
  const MatchAnalysisView& v = gAn.view;
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0);
  // Two shaded boxes: the header line of name, performance, goals and icons, and under it the six
  // figures.
  DrawShadeRectangle(30, 370, 580, 20, 50);
  DrawShadeRectangle(30, 390, 580, 40, 25);
  DrawBlackFrame(30, 370, 580, 20);
  DrawBlackFrame(30, 390, 580, 40);
  SetFont(1);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  if (v.detailName >= 0) DoTextNo(40, 380, ALIGN_LEFT | ALIGN_VMIDDLE, v.detailName);
  DoTextNo(233, 380, ALIGN_LEFT | ALIGN_VMIDDLE, kAnalysisTextPerformance);
  if (v.detailPerformance != BLANK_S16) DoNumber(406, 380, ALIGN_RIGHT | ALIGN_VMIDDLE, v.detailPerformance);
  DoTextAddr(426, 380, ALIGN_LEFT | ALIGN_VMIDDLE, v.detailGoals);
  if (v.detailCard[0] != 0) DoIcon(466, 380, ALIGN_LEFT | ALIGN_VMIDDLE, v.detailCard[0]);
  if (v.detailCard[1] != 0) DoIcon(469, 380, ALIGN_LEFT | ALIGN_VMIDDLE, v.detailCard[1]);
  if (v.detailInjury != 0) DoIcon(481, 380, ALIGN_LEFT | ALIGN_VMIDDLE, v.detailInjury);
  // The six figures sit in two rows of three. Index i goes to column i % 3, with figures 0-2 at y
  // 400 and 3-5 at y 420, each label left-aligned and its value right-aligned at the column's end.
  static constexpr int kLabelX[3] = {40, 233, 426}, kValueX[3] = {213, 406, 599};
  for (int i = 0; i < ANALYSIS_VALUES; ++i) {
    const int y = i < 3 ? 400 : 420;
    if (v.detailLabel[i] >= 0) DoTextNo(kLabelX[i % 3], y, ALIGN_LEFT | ALIGN_VMIDDLE, v.detailLabel[i]);
    if (v.detailValue[i] != BLANK_S16) DoNumber(kValueX[i % 3], y, ALIGN_RIGHT | ALIGN_VMIDDLE, v.detailValue[i]);
  }
}

// Draws one button per entry of subBox, with the substitute's rating icon at its left and his name
// centred.
void DrawSubButtons(int, int, int, int) {
  const MatchAnalysisView& v = gAn.view;
  SetFont(0);
  for (int i = 0; i < v.subCount; ++i) {
    const MenuRect& b = v.subBox[i];
    SetDrawAttribute(DRAW_ATTR_BUTTON_TYPE, 1);
    SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 210);
    DoButton(b.x, b.y, b.w, b.h);
    const int16_t slot = v.subSlot[i];
    DoIcon(b.x + 12, b.y + b.h / 2, ALIGN_CENTRED, v.subIcon[i]);
    if (v.name[slot] >= 0) DoTextNo(b.x + b.w / 2, b.y + b.h / 2, ALIGN_CENTRED, v.name[slot]);
  }
  SetDrawAttribute(DRAW_ATTR_BUTTON_TYPE, 0);
}

// The pitch's click handler passes the pointer position on to MatchAnalysis_PickAt.
int16_t PickClicked(MenuHotspot*) { return MatchAnalysis_PickAt(MenuPointerX(), MenuPointerY()); }
// One instance per substitute click region; N is the button index passed to
// MatchAnalysis_PickSubstitute.
template <int N>
int16_t SubClicked(MenuHotspot*) {
  return MatchAnalysis_PickSubstitute(N);
}

// Maps the pop-up row to its mode, in the same row order as the texts of BuildModeList.
int16_t ModePicked(const PopupCall* call) {
  static constexpr int16_t kModes[] = {ANALYSIS_DEFENSIVE, ANALYSIS_POSSESSION, ANALYSIS_DEADBALL,
                                       ANALYSIS_DISTRIBUTION, ANALYSIS_ATTACK, ANALYSIS_PERFORMANCE,
                                       ANALYSIS_COVERAGE};
  // A missing call or a row outside the seven closes the pop-up without changing the mode.
  if (call == nullptr || call->row < 0 || call->row >= static_cast<int>(std::size(kModes))) return POPUP_RESULT_CLOSE;
  return MatchAnalysis_SetMode(kModes[call->row]);
}

// The tick compares these literal numbers with the current mode, so each must equal the ANALYSIS_*
// value that ModePicked gives for the same row; otherwise the tick lands on the wrong row.
void BuildModeList() {
  static constexpr int16_t kRows[] = {
      kAnalysisTextDefensive, kAnalysisTextPossession,  kTextDeadball, kAnalysisTextDistribution,
      kAnalysisTextAttack,    kAnalysisTextPerformance, kTextCoverage};
  static constexpr int16_t kModes[] = {0, 1, 3, 2, 4, 5, 7};
  for (int i = 0; i < 7; ++i)
    gAn.modeList[i] = {POPUP_ROW_TEXTNO,
                       static_cast<uint16_t>(POPUP_ENABLED | (kModes[i] == gAn.view.mode ? POPUP_TICKED : 0)),
                       -1, -1, -1, -1, MenuArg(static_cast<int32_t>(kRows[i])), ModePicked, nullptr};
  // Row 7 ends the list; modeList has exactly eight entries for the seven rows and this end row.
  gAn.modeList[7] = {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};
}

// ---- Timeline ----

int16_t MatchLength() {
  // The match length is the longest time on the pitch among the first side's players. Without any
  // minutes it is the last minute that has a play sample, so a last sample at index 92 gives 93.
  // The result is clamped to 1..TIMELINE_SAMPLES.
  const uint8_t* result = GetMatchResultRecord();
  int longest = 0;
  for (int slot = 0; slot < ANALYSIS_SLOTS; ++slot)
    if (LoadI16(Record(0, slot) + MATCH_RECORD_PLAYER) >= 0)
      longest = std::max<int>(longest, Record(0, slot)[MATCH_RECORD_TIME_ON_PITCH]);
  if (longest == 0) {
    // No minutes in the records: the minutes with a play sample.
    for (int m = 0; m < TIMELINE_SAMPLES; ++m)
      if (result[MATCH_BALANCE + m] != 0xFF) longest = m + 1;
  }
  return static_cast<int16_t>(std::clamp(longest, 1, TIMELINE_SAMPLES));
}

// The first side's or second side's shirt colour from its kit on the setup sheet, turned into
// RGB565. A colour index outside KitRGB gives a fixed fallback colour.
uint16_t ShirtColour(int side) {
  const uint8_t* design = GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_KIT;
  const int colour = design[KIT_COLOUR_OFFSET];
  if (colour >= KIT_COLOURS) return 0x7BEF;
  const auto& rgb = KitRGB[colour];
  return StatsColourToRGB565(StatsRGB(rgb[0], rgb[1], rgb[2]));
}

// The object (0-31) whose player record in the result holds the player
// number, -1 none.
int ObjectOfPlayerNumber(const uint8_t* result, int player) {
  if (player < 0) return -1;
  for (int side = 0; side < 2; ++side)
    for (int slot = 0; slot < ANALYSIS_SLOTS; ++slot)
      if (LoadI16(result + PlayerStatsOffset(side, slot) + PLAYER_STATS_RECORD + MATCH_RECORD_PLAYER) == player)
        return side * ANALYSIS_SLOTS + slot;
  return -1;
}

// Reads the match log until its end marker, the log's room or TIMELINE_MAX_EVENTS events. Only
// goals, substitutions, sendings-off and missed penalties become events.
void BuildTimelineEvents() {
  MatchTimelineView& t = gAn.timeline;
  t.eventCount = 0;
  const uint8_t* result = GetMatchResultRecord();
  for (int k = 0; k < MATCH_LOG_ROOM && t.eventCount < TIMELINE_MAX_EVENTS; ++k) {
    const uint8_t* entry = result + MATCH_LOG + k * MATCH_LOG_ENTRY_SIZE;
    const int kind = entry[MATCH_LOG_KIND];
    if (kind == MATCH_LOG_END) break;
    int16_t text = -1;
    switch (kind) {
      case 0: text = kTextGoal; break;
      case 1: text = kTextSub; break;
      case 3: text = kTextRedCardFor; break;
      case 4: text = kAnalysisTextMissedPen; break;
      default: continue;  // bookings and anything else are not shown
    }
    TimelineEvent& e = t.events[t.eventCount++];
    e.kind = static_cast<int16_t>(kind);
    e.minute = LoadI16(entry + MATCH_LOG_MINUTE);
    e.side = LoadI16(entry + MATCH_LOG_SIDE);
    // The event's line stands at minute * scale from the left of the graph; minute 30 at scale 5
    // gives TIMELINE_LEFT + 150.
    e.x = static_cast<int16_t>(TIMELINE_LEFT + static_cast<int>(e.minute * t.scale));
    // The one who came on for a substitution, else the first player. The
    // match names players by their object (0-31); a sending-off and a missed
    // penalty hold the player number once the match is over, and a number
    // of one of the match's players is his, however small; -1 is no one.
    const int who = LoadI16(entry + (kind == 1 ? MATCH_LOG_SECOND : MATCH_LOG_FIRST));
    // Only sendings-off and missed penalties hold player numbers, so only they are translated back
    // to an object.
    const int numbered = kind == 3 || kind == 4 ? ObjectOfPlayerNumber(result, who) : -1;
    char name[48] = "";
    // Name precedence: a translated object first, then a raw object number 0-31, then a player
    // number past the objects looked up in the player database; anything else leaves the name
    // empty.
    if (numbered >= 0)
      ObjectName(numbered, name, sizeof name);
    else if (who >= 0 && who < 2 * ANALYSIS_SLOTS)
      ObjectName(who, name, sizeof name);
    else if (who >= 2 * ANALYSIS_SLOTS && who < PlayerCount)
      std::snprintf(name, sizeof name, "%s", GNW_GetPlayerName(static_cast<int16_t>(who)));
    // A goal stands with the side that gained it; when the man who put it in
    // plays for the other side it is his own goal, and the label says so.
    const bool otherSidesMan = who >= 0 && who < 2 * ANALYSIS_SLOTS && who / ANALYSIS_SLOTS != e.side;
    // Either sign marks the goal as an own goal; the mark is appended after the name within the
    // 48-byte buffer.
    if (kind == 0 && (otherSidesMan || LoadI16(entry + MATCH_LOG_SECOND) == kOwnGoalCode)) {
      const size_t used = std::strlen(name);
      std::snprintf(name + used, sizeof name - used, " (%s)", GetTextNoAddr(kTextOwnGoalMark));
    }
    // The label starts with a blank. The layout treats that blank's width as the lead that a line
    // may cross, and the minute ends at the first blank after it.
    std::snprintf(e.label, sizeof e.label, " %d%s %s %s", e.minute, GetTextNoAddr(kTextMin), GetTextNoAddr(text),
                  name);
    SetFont(0);
    // The width is measured in font 0, the font DrawTimeline draws the labels in.
    e.labelW = static_cast<int16_t>(GetStringSize(e.label, nullptr, nullptr));
  }
  SetFont(0);
  // The layout needs every event's width first, so it runs once all events are built.
  MatchTimeline_LayOut(t.events, t.eventCount, GetStringSize(" ", nullptr, nullptr));
}

// The second side's labels rise above the graph's top, and each level is one step further up; the
// first side's labels drop below its base.
int TimelineLabelY(int side, int level) {
  return side == 1 ? TIMELINE_TOP - TIMELINE_LEVEL_STEP * level : TIMELINE_BASE + TIMELINE_LEVEL_STEP * level;
}

// Where a label of width w starting at its line x stands: moved left to end
// before the right limit.
int LabelStartAtLine(int x, int w) { return x + w >= TIMELINE_RIGHT_LIMIT ? TIMELINE_RIGHT_LIMIT - 1 - w : x; }

// The labels of the second side form one group above the graph; all other sides share the group
// below it.
bool TimelineGroup(const TimelineEvent& e) { return e.side == 1; }

// The label (or a part of it: start, width) runs into a label laid out in
// the same row.
bool RunsIntoLabel(const TimelineEvent* placed, int count, bool group, int level, int start, int w) {
  for (int i = 0; i < count; ++i) {
    const TimelineEvent& o = placed[i];
    if (TimelineGroup(o) != group || o.level != level || o.labelW <= 0 || o.label[0] == '\0') continue;
    if (start < o.labelX + o.labelW + TIMELINE_LABEL_GAP && o.labelX < start + w + TIMELINE_LABEL_GAP) return true;
  }
  return false;
}

// A line at x crosses the ink of a label (beside its leading blank).
bool LineCrossesLabel(int x, int start, int w, int leadWidth) { return x > start + leadWidth && x < start + w; }

// The line of an event laid out at the level crosses a label of a nearer
// row, or its label covers a line that runs on to a farther row.
bool CrossesLines(const TimelineEvent* placed, int count, bool group, int level, int x, int start, int w,
                  int leadWidth) {
  for (int i = 0; i < count; ++i) {
    const TimelineEvent& o = placed[i];
    if (TimelineGroup(o) != group) continue;
    if (o.level < level && o.label[0] != '\0' && LineCrossesLabel(x, o.labelX, o.labelW, leadWidth)) return true;
    if (o.level > level && LineCrossesLabel(o.x, start, w, leadWidth)) return true;
  }
  return false;
}

}  // namespace

// Places each event's label in turn, and only events before it count as placed. Each group keeps
// its own turn, which starts at the farthest level and counts down, wrapping from 1 back to
// TIMELINE_LEVELS, so successive events of one side stagger.
void MatchTimeline_LayOut(TimelineEvent* events, int count, int leadWidth) {
  int16_t turn[2] = {TIMELINE_LEVELS, TIMELINE_LEVELS};
  for (int i = 0; i < count; ++i) {
    TimelineEvent& e = events[i];
    const bool group = TimelineGroup(e);
    const int own = turn[group];
    turn[group] = static_cast<int16_t>(own == 1 ? TIMELINE_LEVELS : own - 1);
    const int w = e.labelW;
    // The levels, nearest to the turn's first.
    int levels[TIMELINE_LEVELS];
    int n = 0;
    // The levels are tried nearest the turn first. With three levels and a turn of 2 the order is
    // 2, 1, 3; with a turn of 3 it is 3, 2, 1.
    for (int d = 0; d < TIMELINE_LEVELS && n < TIMELINE_LEVELS; ++d)
      for (int level : {own - d, own + d})
        if (level >= 1 && level <= TIMELINE_LEVELS && std::find(levels, levels + n, level) == levels + n)
          levels[n++] = level;
    // The two candidate starts: the label begins at the line (moved left at the right limit), or
    // the label ends at the line.
    const int starts[2] = {LabelStartAtLine(e.x, w), e.x - w};
    auto fits = [&](int level, int start) {
      return start >= TIMELINE_LABEL_LEFT && start + w < TIMELINE_RIGHT_LIMIT &&
             !RunsIntoLabel(events, i, group, level, start, w);
    };
    int level = -1, start = 0;
    // The turn's own place, as long as its label runs into none.
    if (fits(own, starts[0])) {
      level = own;
      start = starts[0];
    }
    // Then two passes over every level and both starts: the first pass also refuses line
    // crossings, and the second accepts them.
    for (int clean = 1; clean >= 0 && level < 0; --clean)
      for (int k = 0; k < n && level < 0; ++k)
        for (int anchor = 0; anchor < 2 && level < 0; ++anchor)
          if (fits(levels[k], starts[anchor]) &&
              (!clean || !CrossesLines(events, i, group, levels[k], e.x, starts[anchor], w, leadWidth))) {
            level = levels[k];
            start = starts[anchor];
          }
    // Every candidate failed, so each row's free gaps are searched for the place whose label lies
    // nearest the line.
    if (level < 0) {
      // Every row is taken at the line: the free room of a row nearest to
      // it (a short stroke along the row joins label and line).
      int bestDistance = -1;
      for (int k = 0; k < n; ++k) {
        // The spans already taken on this row, widened by the gap, are sorted; a span at the right
        // limit closes the last gap.
        std::vector<std::pair<int, int>> taken;
        for (int j = 0; j < i; ++j) {
          const TimelineEvent& o = events[j];
          if (TimelineGroup(o) == group && o.level == levels[k] && o.label[0] != '\0')
            taken.emplace_back(o.labelX - TIMELINE_LABEL_GAP, o.labelX + o.labelW + TIMELINE_LABEL_GAP);
        }
        std::sort(taken.begin(), taken.end());
        int from = TIMELINE_LABEL_LEFT;
        taken.emplace_back(TIMELINE_RIGHT_LIMIT, TIMELINE_RIGHT_LIMIT);
        for (const auto& [a, b] : taken) {
          const int to = std::min(a, static_cast<int>(TIMELINE_RIGHT_LIMIT)) - 1;  // the room is from .. to
          if (to - from >= w) {
            // The label is placed as near the line as the gap allows; its distance is the space
            // between the line and the label's nearer end.
            const int at = std::clamp(static_cast<int>(e.x), from, to - w);
            const int distance = at > e.x ? at - e.x : std::max(0, e.x - (at + w));
            // A place with the line passing through the middle of its own label is refused.
            if (at < e.x && at + w > e.x) continue;  // the line would run into its own label
            if (bestDistance < 0 || distance < bestDistance) {
              bestDistance = distance;
              level = levels[k];
              start = at;
            }
          }
          // The next gap begins after this span's end, and never moves back when spans overlap.
          from = std::max(from, b);
        }
      }
    }
    // No gap holds the whole label, so the row with the widest room beginning at the line is taken
    // and the label is cut to fit that room.
    if (level < 0) {
      // No row has room for it: the widest room that starts at the line.
      int best = 0;
      for (int k = 0; k < n; ++k) {
        int room = std::max(0, TIMELINE_RIGHT_LIMIT - 1 - e.x);
        for (int j = 0; j < i; ++j) {
          const TimelineEvent& o = events[j];
          if (TimelineGroup(o) != group || o.level != levels[k] || o.label[0] == '\0') continue;
          // A label already covering the line's position leaves this row no room at all.
          if (o.labelX + o.labelW + TIMELINE_LABEL_GAP > e.x && o.labelX <= e.x) room = 0;
          // A label further right limits the room to the space before it, less the gap.
          if (o.labelX > e.x) room = std::min(room, o.labelX - TIMELINE_LABEL_GAP - e.x);
        }
        if (room > best) {
          best = room;
          level = levels[k];
        }
      }
      size_t keep = level < 0 ? 0 : FittingTextLength(e.label, best);
      // Not even the minute: no label, the line alone.
      const char* minuteEnd = std::strchr(e.label + 1, ' ');
      // When the cut would fall before the end of the minute, the label is dropped and only the
      // line is drawn; the search starts at label + 1 to step over the leading blank.
      if (minuteEnd != nullptr && keep < static_cast<size_t>(minuteEnd - e.label)) keep = 0;
      e.label[keep] = '\0';
      // With no row having any room, the turn's own level takes the line, with an empty label.
      if (level < 0) level = own;
      start = e.x;
      // The width is measured again after the cut; it is 0 when no text is left.
      e.labelW = static_cast<int16_t>(keep == 0 ? 0 : GetStringSize(e.label, nullptr, nullptr));
    }
    e.level = static_cast<int16_t>(level);
    e.labelX = static_cast<int16_t>(start);
    e.labelY = static_cast<int16_t>(TimelineLabelY(e.side, level));
  }
}

namespace {

// For each x the smoothed value v (0-100) marks y = TIMELINE_BASE - 2v. The second side's colour
// fills above that mark and the first side's colour below it, so v = 50 splits the graph at BASE -
// 100.
void DrawTimeline(int, int, int, int) {
  const MatchTimelineView& t = gAn.timeline;
  const int right = TIMELINE_LEFT + static_cast<int>(t.length * t.scale);
  for (int x = TIMELINE_LEFT; x < right; ++x) {
    const int curve = TIMELINE_BASE - 2 * MatchTimeline_ValueAt(x);
    if (curve > TIMELINE_TOP) DrawGradientBar(x, TIMELINE_TOP, 1, curve - TIMELINE_TOP, t.colour[1], 2);
    if (curve < TIMELINE_BASE) DrawGradientBar(x, curve, 1, TIMELINE_BASE - curve, t.colour[0], 3);
  }
  SetFont(0);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  // The value axis is labelled 100, 75, 50, 25 and 0 at the heights the curve uses.
  for (int v = 100; v >= 0; v -= 25) DoNumber(68, TIMELINE_BASE - 2 * v, ALIGN_RIGHT | ALIGN_VMIDDLE, v);
  for (int k = 0; k < t.xLabelCount; ++k) {
    // Minute labels every 15 minutes: six reach 90, and eight reach 120 for a longer match.
    const int minute = 15 * (k + 1);
    DoNumber(TIMELINE_LEFT + static_cast<int>(minute * t.scale), 352, ALIGN_HCENTRE | ALIGN_TOP, minute);
  }
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0xFFFF);
  int lineHeight = 0;
  // The lead blank's width and the line height are measured in the layout's font, so the gaps cut
  // here match where the layout placed the labels.
  const int lead = GetStringSize(" ", nullptr, &lineHeight);
  for (int i = 0; i < t.eventCount; ++i) {
    const TimelineEvent& e = t.events[i];
    // The line from the graph to its row, broken where it passes a label of
    // a nearer row, so that no line runs through a text.
    const int from = e.side == 1 ? e.labelY : TIMELINE_BASE, to = e.side == 1 ? TIMELINE_TOP : e.labelY;
    int y = from;
    // The line is drawn in segments, each stopping at the first nearer-row label of its group that
    // it crosses and resuming below that label's text height.
    while (y < to) {
      int stop = to;
      int resume = to;
      for (int j = 0; j < t.eventCount; ++j) {
        const TimelineEvent& o = t.events[j];
        if (j == i || (o.side == 1) != (e.side == 1) || o.label[0] == '\0' || o.level >= e.level) continue;
        if (e.x <= o.labelX + lead || e.x >= o.labelX + o.labelW) continue;
        const int top = o.labelY - lineHeight / 2 - 1, bottom = o.labelY + lineHeight / 2 + 1;
        if (bottom > y && top < stop) {
          stop = std::max(y, top);
          resume = bottom;
        }
      }
      if (stop > y) DrawFilledBar(e.x, y, 0, stop - y);
      // The position always moves forward by at least one unit, so the loop ends even when a
      // label's box starts at y.
      y = std::max(resume, stop + 1);
    }
    // A label moved along its row away from its line: a stroke joins them.
    if (e.label[0] != '\0' && e.labelX > e.x) DrawFilledBar(e.x, e.labelY, e.labelX - e.x, 0);
    if (e.label[0] != '\0' && e.labelX + e.labelW < e.x) DrawFilledBar(e.labelX + e.labelW, e.labelY, e.x - e.labelX - e.labelW, 0);
    if (e.label[0] != '\0') DoTextAddr(e.labelX, e.labelY, ALIGN_LEFT | ALIGN_VMIDDLE, e.label);
  }
}

// Pitch Action: the team names over their columns, each with its shirt
// colour; the bar of where the ball was (the first side's third, the middle,
// the second side's third) in the in-match page's colours; then the rows.
constexpr int kActionLeft = 170, kActionRight = 470, kActionNamesY = 80;
// The ball-share bar is split into the three parts in order, from left to right.
constexpr int kActionBarX = 120, kActionBarY = 108, kActionBarW = 400, kActionBarH = 16;
constexpr int kActionRowsY = 150, kActionRowStep = 26, kActionGap = 18;
// Under the rows: goals that came from no shot are no shot on target.
constexpr int kActionNoteY = 410;
// The note under the rows is a text number drawn in font 0.
constexpr int16_t kAnalysisTextNoShotGoals = 2520;

// Team names in their shirt colours, the three-part bar, the InfoPages rows for both sides, then
// the note. The page reads only the counters and shares MatchPitchAction_Enter stored.
void DrawPitchActionPage(int, int, int, int) {
  const PitchActionView& v = gAn.pitchAction;
  SetFont(1);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  for (int side = 0; side < 2; ++side) {
    const int cx = side == 0 ? kActionLeft : kActionRight;
    char name[48];
    TeamName(side, name, sizeof name);
    DoTextAddr(cx, kActionNamesY, ALIGN_HCENTRE | ALIGN_VMIDDLE, name);
    DrawGradientBar(cx - 30, kActionNamesY + 12, 60, 6, v.colour[side], 2);
  }
  int x = kActionBarX;
  for (int part = 0; part < 3; ++part) {
    const uint16_t partColour = MatchPitchAction_PartColour(part);
    const int sum = v.shares.bar[0] + v.shares.bar[1] + v.shares.bar[2];
    // The last part fills what rounding left of a full bar.
    const int w = part == 2 && sum > 0 ? kActionBarX + kActionBarW - x : kActionBarW * v.shares.bar[part] / 100;
    if (w > 0) DrawGradientBar(x, kActionBarY, w, kActionBarH, partColour, 2);
    x += w;
  }
  DrawBlackFrame(kActionBarX - 1, kActionBarY - 1, kActionBarW + 2, kActionBarH + 2);
  InfoPitchRow rows[INFO_PITCH_ROWS];
  // Percent rows print their value with a "%" sign; counter rows print a plain number.
  InfoPages_PitchRows(v.counters, v.shares, rows);
  int cy = kActionRowsY;
  for (int r = 0; r < INFO_PITCH_ROWS; ++r) {
    DoTextAddr(320, cy, ALIGN_HCENTRE | ALIGN_VMIDDLE, rows[r].label);
    for (int side = 0; side < 2; ++side) {
      const int cx = side == 0 ? kActionLeft : kActionRight;
      if (rows[r].percent) {
        char text[16];
        std::snprintf(text, sizeof text, "%d%%", static_cast<int>(rows[r].value[side]));
        DoTextAddr(cx, cy, ALIGN_HCENTRE | ALIGN_VMIDDLE, text);
      } else {
        DoNumber(cx, cy, ALIGN_HCENTRE | ALIGN_VMIDDLE, rows[r].value[side]);
      }
    }
    // An extra gap after the last counter row separates the counters from the percentage rows.
    cy += kActionRowStep + (r == INFO_PITCH_COUNTER_ROWS - 1 ? kActionGap : 0);
  }
  SetFont(0);
  DoTextNo(320, kActionNoteY, ALIGN_HCENTRE | ALIGN_VMIDDLE, kAnalysisTextNoShotGoals);
  SetFont(1);
}

// MI_STRING_VAR reads through these pointers, which point at the title arrays in gAn, so each page
// shows whatever title its Enter formatted last.
const char* gAnalysisTitle = gAn.view.title;
const char* gTimelineTitle = gAn.timeline.title;
const char* gPitchActionTitle = gAn.pitchAction.title;

}  // namespace

// ---- the view choice ----

void ChooseMatchViewMode() {
  // The three choice buttons share the bottom row, 192 units each, and carry the VIEW_CHOICE ids
  // that FindButtonAtPos returns.
  static const PageButton kButtons[] = {
      {PAGE_BUTTON_TEXTNO, 32, 430, 192, 40, ALIGN_CENTRED, PageLabel(kAnalysisTextCommentary), 2, &PageLabelColour,
       VIEW_CHOICE_COMMENTARY},
      {PAGE_BUTTON_TEXTNO, 224, 430, 192, 40, ALIGN_CENTRED, PageLabel(kAnalysisTextScanner), 2, &PageLabelColour,
       VIEW_CHOICE_SCANNER},
      {PAGE_BUTTON_TEXTNO, 416, 430, 192, 40, ALIGN_CENTRED, PageLabel(kAnalysisTextWatch), 2, &PageLabelColour,
       VIEW_CHOICE_WATCH},
      {PAGE_END, 0, 0, 0, 0, 0, PageLabel(), 0, nullptr, 0},
  };
  // With no menu screen and the default pointer source nothing could be clicked, so the chooser
  // returns without making a choice.
  if (!IsMenuSystemOpen() && ViewChoicePointerFrame == WaitPointerFrame) {
    DPRINT(DEBUG_GENERAL, 10, "ChooseMatchViewMode(): no menu screen\n");
    return;
  }
  // The buttons are drawn only when a menu screen is open; with a replaced pointer source the loop
  // runs without drawing.
  if (IsMenuSystemOpen()) {
    SetDrawAttribute(DRAW_ATTR_BUTTON_TYPE, 1);
    SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 210);
    for (int16_t id : {VIEW_CHOICE_COMMENTARY, VIEW_CHOICE_SCANNER, VIEW_CHOICE_WATCH}) ShowButtonById(kButtons, id);
    SetDrawAttribute(DRAW_ATTR_BUTTON_TYPE, 0);
    UpdateMenuScreen();
  }
  // The loop keeps polling until a button is hit and ApplyMatchViewChoice accepts it. The choice
  // passed on is the button's offset from VIEW_CHOICE_COMMENTARY: 0, 1 or 2.
  for (;;) {
    int x = 0, y = 0, buttons = 0;
    ViewChoicePointerFrame(&x, &y, &buttons);
    const int16_t id = FindButtonAtPos(kButtons, buttons, x, y);
    if (id < VIEW_CHOICE_COMMENTARY || id > VIEW_CHOICE_WATCH) continue;
    DPRINT(DEBUG_GENERAL, 10, "ChooseMatchViewMode(): button %d\n", id);
    if (ApplyMatchViewChoice(static_cast<int16_t>(id - VIEW_CHOICE_COMMENTARY))) return;
  }
}

// ---- the pages after a match ----

void PostMatch_HumanClubPlayed() {
  // Must run while the records still hold the human club's match. It copies both records and the
  // engine's counters and shares, so later matches of the day cannot change the pages.
  OfficeAppointmentFlag = 0;
  std::memcpy(gAn.keptSetup, GetMatchSetupRecord(), MATCH_SETUP_SIZE);
  std::memcpy(gAn.keptResult, GetMatchResultRecord(), MATCH_RESULT_SIZE);
  gAn.keptCounters[0] = InfoPages_TeamCounters(0);
  gAn.keptCounters[1] = InfoPages_TeamCounters(1);
  gAn.keptShares = InfoPages_MatchShares();
  gAn.kept = true;
}

// Answers false, changing nothing, when no match was kept.
bool PostMatch_RestoreKeptMatch() {
  if (!gAn.kept) return false;
  std::memcpy(GetMatchSetupRecord(), gAn.keptSetup, MATCH_SETUP_SIZE);
  std::memcpy(GetMatchResultRecord(), gAn.keptResult, MATCH_RESULT_SIZE);
  return true;
}

// Shows one post-match page. The caller keeps calling it with PostMatchView, which the tabs
// change, until POST_MATCH_LEFT is set in the flags.
void RunPostMatchPage(int16_t view, uint8_t* flags) {
  if (flags == nullptr) return;
  DPRINT(DEBUG_GENERAL, 10, "PostMatch(): view %d flags %d\n", view, *flags);
  // With no menu system running or open there is no screen, so the page is marked left straight
  // away.
  if (!IsMenuSystemRunning() || !IsMenuSystemOpen()) {
    *flags = static_cast<uint8_t>(*flags | POST_MATCH_LEFT);  // nothing to show them on
    return;
  }
  // From the menus the records may hold a later match of the day.
  if ((*flags & POST_MATCH_FROM_RESULTS) == 0) PostMatch_RestoreKeptMatch();
  // Any view other than analysis, timeline or advice shows Pitch Action.
  switch (view) {
    case POST_MATCH_ANALYSIS: PushAndRunMenu(MatchAnalysisMenu); break;
    case POST_MATCH_TIMELINE: PushAndRunMenu(MatchTimelineMenu); break;
    case POST_MATCH_ADVICE: {
      // The advice under its own option while it shows (for its help), then
      // back to the option the pages were shown under and to Match Analysis.
      const int16_t option = MenuOption;
      MenuOption = kAnalysisAdviceOption;
      PushAndRunMenu(AdviceMenu);
      DPRINT(DEBUG_GENERAL, 10, "PostMatch(): advice left to option %d, back to option %d\n", MenuOption, option);
      MenuOption = option;
      // After the advice the next page shown is Match Analysis.
      PostMatchView = POST_MATCH_ANALYSIS;
      break;
    }
    default: PushAndRunMenu(MatchPitchActionMenu); break;
  }
}

// ---- Match Analysis ----

const MatchAnalysisView& MatchAnalysis_View() { return gAn.view; }

// Fills six figures and their labels for one player and mode, then answers whether the goalkeeper
// layout was used. All figures are 0 and all labels -1 for an invalid side or slot or an empty
// slot; coverage only answers whether the player is a goalkeeper.
bool MatchAnalysis_Values(int16_t mode, int16_t side, int16_t slot, int32_t values[ANALYSIS_VALUES],
                          int16_t labels[ANALYSIS_VALUES]) {
  std::fill(values, values + ANALYSIS_VALUES, 0);
  std::fill(labels, labels + ANALYSIS_VALUES, int16_t{-1});
  if (side < 0 || side > 1 || slot < 0 || slot >= ANALYSIS_SLOTS || PlayerOf(side, slot) < 0) return false;
  if (mode == ANALYSIS_COVERAGE) return IsGoalkeeper(side, slot);
  const uint8_t* r = Record(side, slot);
  auto set = [&](int i, int16_t label, int32_t value) {
    labels[i] = label;
    values[i] = value;
  };
  // A goalkeeper gets the same four figures in every mode other than coverage, in positions 0, 1,
  // 3 and 4; positions 2 and 5 keep label -1 and show blank.
  if (IsGoalkeeper(side, slot)) {
    set(0, kAnalysisTextShotsSaved, r[kRecKeeperCaught] + r[kRecKeeperParried]);
    set(1, kAnalysisTextShotsFumbled, r[kAnalysisRecFumbled]);
    set(3, kAnalysisTextGoalsConceded, r[MATCH_RECORD_CONCEDED]);
    set(4, kAnalysisTextClearances, r[kAnalysisRecClearances]);
    return true;
  }
  const int16_t cards = CardState(side, slot);
  // Penalties scored come from the bits word; penalties taken add the missed ones to them.
  const int penaltiesScored = LoadU16(r + MATCH_RECORD_BITS) >> kRecPenaltyShift & kRecPenaltyBits;
  switch (mode) {
    case ANALYSIS_DEFENSIVE:
      set(0, kAnalysisTextTacklesAttempted, r[kAnalysisRecTacklesWon] + r[kAnalysisRecTacklesLost]);
      set(1, kAnalysisTextInterceptions, r[kAnalysisRecInterceptions]);
      set(2, kAnalysisTextFouls, r[kAnalysisRecFouls]);
      set(3, kAnalysisTextTacklesWon, r[kAnalysisRecTacklesWon]);
      set(4, kAnalysisTextClearances, r[kAnalysisRecClearances]);
      set(5, kAnalysisTextHeaders, r[kAnalysisRecHeaders]);
      break;
    case ANALYSIS_POSSESSION:
      set(0, kAnalysisTextGotTackled, r[kAnalysisRecTacklesLost]);
      set(1, kAnalysisTextInvolvement, LoadI16(r + MATCH_RECORD_INVOLVEMENT));
      set(2, kAnalysisTextWorkrate, LoadI16(r + MATCH_RECORD_WORKRATE));
      set(3, kAnalysisTextLostPossession, r[kAnalysisRecLostPossession]);
      set(4, kAnalysisTextPassesReceived, r[kAnalysisRecPassesReceived]);
      set(5, kAnalysisTextAssists, r[MATCH_RECORD_ASSISTS]);
      break;
    case ANALYSIS_DISTRIBUTION:
      set(0, kAnalysisTextPassesMade, Sum(r, MATCH_RECORD_PASSES_TO, ANALYSIS_SLOTS));
      set(1, kAnalysisTextPassesIntoSpace, r[kAnalysisRecSpaceDone] + r[kAnalysisRecSpaceFailed]);
      set(2, kAnalysisTextCrossesMade, r[kAnalysisRecUsefulCrosses] + r[kRecPoorCrosses]);
      set(3, kAnalysisTextPassesCompleted, Sum(r, MATCH_RECORD_PASSES_TO_DONE, ANALYSIS_SLOTS));
      set(4, kAnalysisTextSpaceCompleted, r[kAnalysisRecSpaceDone]);
      set(5, kAnalysisTextUsefulCrosses, r[kAnalysisRecUsefulCrosses]);
      break;
    case ANALYSIS_DEADBALL:
      // The match keeps no count of free kicks and corners taken, nor of
      // free kicks scored: those show 0.
      set(0, kTextPenaltiesTaken, penaltiesScored + r[kRecMissedPenalties]);
      set(1, kTextFreeKicksTaken, 0);
      set(2, kAnalysisTextCorners, 0);
      set(3, kTextPenaltiesScored, penaltiesScored);
      set(4, kTextFreeKicksScored, 0);
      set(5, kTextCornersScored, r[kRecCornersScored]);
      break;
    case ANALYSIS_ATTACK:
      set(0, kAnalysisTextShotsAtGoal, r[MATCH_RECORD_SHOTS_ON] + r[MATCH_RECORD_SHOTS_OFF]);
      set(1, kTextGoalsScored, r[MATCH_RECORD_GOALS]);
      set(2, kAnalysisTextCrossesReceived, r[kAnalysisRecCrossesReceived]);
      set(3, kAnalysisTextShotsOnTarget, r[MATCH_RECORD_SHOTS_ON]);
      set(4, kTextOffside, r[kRecOffsides]);
      set(5, kAnalysisTextHeaders, r[kAnalysisRecHeaders]);
      break;
    default:  // Performance
      set(0, kAnalysisTextPerformance, LoadI16(r + MATCH_RECORD_PERFORMANCE));
      set(1, kAnalysisTextGoals, r[MATCH_RECORD_GOALS]);
      set(2, kAnalysisTextAssists, r[MATCH_RECORD_ASSISTS]);
      set(3, kAnalysisTextTimeOnPitch, r[MATCH_RECORD_TIME_ON_PITCH]);
      set(4, kTextYellowCards, cards == 1 ? 1 : cards == 2 ? 2 : 0);
      set(5, kTextRedCards, cards >= 2 ? 1 : 0);
      break;
  }
  return false;
}

// Runs once on entering the page. It picks the human club's side from the sheet (side 0 when its
// human flag is set, otherwise 1), builds the grid, selects slot 0 in performance mode and finds
// the fixture for the title.
void MatchAnalysis_Enter() {
  MatchAnalysisView& v = gAn.view;
  const int16_t club = GNW_GetHumanClub(1);
  if (club >= 0) GNW_FillSquadList(club);
  v.side = GetMatchSetupRecord()[MATCH_SETUP_TEAM_OFFSET[0] + SETUP_TEAM_HUMAN] != 0 ? 0 : 1;
  AnalysisBuildGrid(v.side);
  v.selected = 1;
  v.mode = ANALYSIS_PERFORMANCE;
  v.fixture = club >= 0 ? FindPostMatchFixture(club) : int16_t{-1};
  FormatTitle(v.title, sizeof v.title, v.fixture);
  DPRINT(DEBUG_GENERAL, 10, "MatchAnalysis(): side %d fixture %d\n", v.side, v.fixture);
}

// Runs on every redraw. It rebuilds each slot's player, name, rating and label, collects the
// substitutes who played for the buttons, then fills the detail panel and the mode list.
void MatchAnalysis_Refresh() {
  MatchAnalysisView& v = gAn.view;
  v.subCount = 0;
  for (int16_t slot = 0; slot < ANALYSIS_SLOTS; ++slot) {
    const int16_t player = PlayerOf(v.side, slot);
    v.player[slot] = player;
    v.name[slot] = player >= 0 && player < kAnalysisPlayerIndexLimit ? GNW_GetPlayerTextNo(player) : int16_t{-1};
    // Starters take part whenever a player is present; substitutes only when CameOn says so.
    // Players who did not take part get rating 0 and no label.
    v.takesPart[slot] = player >= 0 && (slot < kOutfieldSlots || CameOn(v.side, slot));
    v.rating[slot] = v.takesPart[slot] ? Rating(v.side, slot, v.mode) : int16_t{0};
    v.label[slot][0] = '\0';
    // Substitutes beyond ANALYSIS_MAX_SUBS get no button.
    if (slot >= kOutfieldSlots && v.takesPart[slot] && v.subCount < ANALYSIS_MAX_SUBS) {
      v.subSlot[v.subCount] = slot;
      v.subIcon[v.subCount] = static_cast<int16_t>(ANALYSIS_RATING_ICON + v.rating[slot]);
      ++v.subCount;
    }
  }
  LayOutSubButtons();
  const int16_t picked = static_cast<int16_t>(v.selected - 1);
  for (int16_t slot = 0; slot < ANALYSIS_SLOTS; ++slot) {
    if (!v.takesPart[slot]) continue;
    // In distribution mode, with an outfield player picked, every other outfield player's label
    // shows the picked player's passes to him and how many were completed, e.g. "4-3".
    if (v.mode == ANALYSIS_DISTRIBUTION && picked > 0 && slot != picked && !IsGoalkeeper(v.side, slot) &&
        picked < ANALYSIS_SLOTS) {
      // The passes the picked player made to him, and those completed.
      const uint8_t* r = Record(v.side, picked);
      std::snprintf(v.label[slot], ANALYSIS_LABEL_SIZE, "%d-%d", r[MATCH_RECORD_PASSES_TO + slot],
                    r[MATCH_RECORD_PASSES_TO_DONE + slot]);
      continue;
    }
    FormatLabel(v.label[slot], v.mode, v.side, slot);
  }
  FillDetail();
  BuildModeList();
}

// StatsScreen_Entered decides whether this call is the page's opening; the refresh runs on every
// call, so mode and selection changes show at once.
int16_t MatchAnalysis_Handler(const MenuItem*) {
  if (StatsScreen_Entered(2)) MatchAnalysis_Enter();
  MatchAnalysis_Refresh();
  return 0;
}

// Only the mode is stored; the redraw's refresh recomputes ratings, labels and the detail for it.
int16_t MatchAnalysis_SetMode(int16_t mode) {
  gAn.view.mode = mode;
  DPRINT(DEBUG_GENERAL, 10, "MatchAnalysis(): mode %d\n", mode);
  return MENU_RESULT_REDRAW;
}

// Each marker takes clicks in a box 60 units wide and 38 high around its centre. Boxes of
// neighbouring cells overlap, and the first marker found, scanning by column, wins. A click that
// hits none still redraws, with the selection unchanged.
int16_t MatchAnalysis_PickAt(int x, int y) {
  const MatchAnalysisView& v = gAn.view;
  for (int column = 0; column < ANALYSIS_GRID_COLUMNS; ++column)
    for (int row = 0; row < ANALYSIS_GRID_ROWS; ++row) {
      const int16_t slot = v.grid[row][column];
      if (slot < 0) continue;
      if (x > kAnalysisCellW * column + 17 && x < kAnalysisCellW * column + 77 && y > kAnalysisCellH * row + 22 &&
          y < kAnalysisCellH * row + 60) {
        gAn.view.selected = static_cast<int16_t>(slot + 1);
        DPRINT(DEBUG_GENERAL, 10, "MatchAnalysis(): player %d\n", gAn.view.selected);
        return MENU_RESULT_REDRAW;
      }
    }
  return MENU_RESULT_REDRAW;
}

int16_t MatchAnalysis_PickSubstitute(int index) {
  // An index past the buttons in use changes nothing.
  if (index < 0 || index >= gAn.view.subCount) return MENU_RESULT_DONE;
  gAn.view.selected = static_cast<int16_t>(gAn.view.subSlot[index] + 1);
  DPRINT(DEBUG_GENERAL, 10, "MatchAnalysis(): player %d\n", gAn.view.selected);
  return MENU_RESULT_REDRAW;
}

namespace {
// Clearing POST_MATCH_LEFT and leaving the menu makes the post-match loop show the new view next.
int16_t ShowPage(int16_t view) {
  PostMatchView = view;
  PostMatchFlags = static_cast<uint8_t>(PostMatchFlags & ~POST_MATCH_LEFT);
  DPRINT(DEBUG_GENERAL, 10, "PostMatch(): tab to view %d\n", view);
  return MENU_RESULT_LEAVE;
}
}  // namespace

int16_t MatchAnalysis_PitchActionTab(MenuHotspot*) { return ShowPage(POST_MATCH_PITCH_ACTION); }
int16_t MatchAnalysis_TimelineTab(MenuHotspot*) { return ShowPage(POST_MATCH_TIMELINE); }
int16_t MatchTimeline_AnalysisTab(MenuHotspot*) { return ShowPage(POST_MATCH_ANALYSIS); }
int16_t MatchTimeline_PitchActionTab(MenuHotspot*) { return ShowPage(POST_MATCH_PITCH_ACTION); }
int16_t MatchPitchAction_AnalysisTab(MenuHotspot*) { return ShowPage(POST_MATCH_ANALYSIS); }
int16_t MatchPitchAction_TimelineTab(MenuHotspot*) { return ShowPage(POST_MATCH_TIMELINE); }

int16_t MatchAnalysis_AdviceButton(MenuHotspot*) {
  // The advice asks about the human club's side and names kAnalysisOption as its source.
  AdviceRequest = {0, gAn.view.side, kAnalysisOption};
  if ((PostMatchFlags & POST_MATCH_FROM_RESULTS) != 0) {
    // The match day goes on under its own option: the advice is its page.
    PostMatchView = POST_MATCH_ADVICE;
  } else {
    MenuOption = kAnalysisAdviceOption;
  }
  DPRINT(DEBUG_GENERAL, 10, "MatchAnalysis(): advice on side %d\n", gAn.view.side);
  return MENU_RESULT_LEAVE;
}

// Marks the pages left. Outside the match day it also sends the menus back to the office option
// and clears the side choice.
int16_t PostMatch_Exit(MenuHotspot*) {
  PostMatchFlags = static_cast<uint8_t>(PostMatchFlags | POST_MATCH_LEFT);
  if ((PostMatchFlags & POST_MATCH_FROM_RESULTS) == 0) {
    MenuOption = kAnalysisOfficeOption;
    PostMatchFlags = static_cast<uint8_t>(PostMatchFlags & ~POST_MATCH_SIDE_CHOSEN);
  }
  DPRINT(DEBUG_GENERAL, 10, "PostMatch(): exit\n");
  return MENU_RESULT_LEAVE;
}

PopupRow* MatchAnalysis_ModeList() { return gAn.modeList; }

// Lists the pass lines to draw. With the goalkeeper picked, every starter's passes are listed;
// otherwise only the picked player's. Targets are slots 1-10 with at least one pass, so a picked
// substitute (slot 11 or above) gives no lines.
int MatchAnalysis_PassLines(int16_t out[ANALYSIS_SLOTS * ANALYSIS_SLOTS]) {
  const MatchAnalysisView& v = gAn.view;
  int n = 0;
  const int16_t picked = static_cast<int16_t>(v.selected - 1);
  for (int16_t from = 0; from < kOutfieldSlots; ++from) {
    // The picked player's passes; with the goalkeeper picked, everyone's.
    if (picked != 0 && from != picked) continue;
    if (!v.takesPart[from]) continue;
    const uint8_t* r = Record(v.side, from);
    for (int to = 1; to < kOutfieldSlots; ++to)
      if (to != from && r[MATCH_RECORD_PASSES_TO + to] >= 1) out[n++] = static_cast<int16_t>(from * ANALYSIS_SLOTS + to);
  }
  return n;
}

// Shades the selected player's heat map. Each cell's count is scaled against the busiest cell into
// a level of 0-15 and then into an opacity of 53-100. Count 30 against 120 gives level 3, percent
// 20 and opacity 60; the busiest cell gives 100.
int MatchAnalysis_Coverage(CoverageCell out[COVERAGE_CELLS]) {
  const MatchAnalysisView& v = gAn.view;
  const int slot = v.selected - 1;
  if (slot < 0 || slot >= ANALYSIS_SLOTS) return 0;
  const int map = v.side * ANALYSIS_SLOTS + slot;
  const uint8_t* result = GetMatchResultRecord();
  int64_t most = 0;
  for (int along = 0; along < HEAT_LENGTH_ZONES; ++along)
    for (int across = 0; across < HEAT_WIDTH_ZONES; ++across)
      most = std::max<int64_t>(most, LoadI32(result + HeatCellOffset(map, along, across)));
  // A map with no positive count shows nothing.
  if (most <= 0) return 0;
  int n = 0;
  for (int along = 0; along < HEAT_LENGTH_ZONES; ++along)
    for (int across = 0; across < HEAT_WIDTH_ZONES; ++across) {
      const int64_t count = LoadI32(result + HeatCellOffset(map, along, across));
      if (count <= 0) continue;
      const int level = static_cast<int>(count * 100 / most * 15 / 100);
      // A cell with any count but level 0 still gets 6 percent, so the player's visits there stay
      // visible.
      const int percent = level == 0 ? 6 : level * 100 / 15;
      // The maps keep the first half's ends: the first side defends the low
      // zones along the pitch, the second side the high ones, each with the
      // pitch turned round.
      const int a = v.side == 1 ? HEAT_LENGTH_ZONES - 1 - along : along;
      const int c = v.side == 1 ? HEAT_WIDTH_ZONES - 1 - across : across;
      // Each zone covers its share of the pitch rectangle: along zone a spans from 47 + 540 * a /
      // HEAT_LENGTH_ZONES to the next zone's start.
      const int x0 = kAnalysisPitchX + kPitchW * a / HEAT_LENGTH_ZONES,
                x1 = kAnalysisPitchX + kPitchW * (a + 1) / HEAT_LENGTH_ZONES;
      const int y0 = kAnalysisPitchY + kPitchH * c / HEAT_WIDTH_ZONES,
                y1 = kAnalysisPitchY + kPitchH * (c + 1) / HEAT_WIDTH_ZONES;
      out[n++] = CoverageCell{static_cast<int16_t>(x0), static_cast<int16_t>(y0), static_cast<int16_t>(x1 - x0),
                              static_cast<int16_t>(y1 - y0), static_cast<int16_t>(percent / 2 + 50)};
    }
  return n;
}

// ---- Timeline ----

const MatchTimelineView& MatchTimeline_View() { return gAn.timeline; }

// Runs on entering the timeline: shirt colours, match length and scale, the fixture title and the
// events with their layout.
void MatchTimeline_Enter() {
  MatchTimelineView& t = gAn.timeline;
  t.colour[0] = ShirtColour(0);
  t.colour[1] = ShirtColour(1);
  t.length = MatchLength();
  // 530 / length is integer division, so 90 minutes gives 5 units a minute and 120 minutes gives
  // 4.
  t.scale = static_cast<float>(530 / t.length);
  t.xLabelCount = static_cast<int16_t>(t.length > 90 ? 8 : 6);
  // The match the analysis found (found afresh: a visit may start here).
  const int16_t club = GNW_GetHumanClub(1);
  // The fixture search runs again here because the pages can be entered at the timeline; the title
  // then reads PostMatchFixture.
  if (club >= 0)
    FindPostMatchFixture(club);
  else
    PostMatchFixture = -1;
  FormatTitle(t.title, sizeof t.title, PostMatchFixture);
  BuildTimelineEvents();
  DPRINT(DEBUG_GENERAL, 10, "MatchTimeline(): length %d events %d\n", t.length, t.eventCount);
}

// Smooths the play samples. Each minute moves 20 percent of the way from the previous smoothed
// value towards its sample: 50 then 80 gives 50 - (50 - 80) * 20 / 100 = 56. A minute without a
// sample resets to 50, and the first minute takes its sample as it is.
void MatchTimeline_Refresh() {
  MatchTimelineView& t = gAn.timeline;
  const uint8_t* samples = GetMatchResultRecord() + MATCH_BALANCE;
  for (int i = 0; i < TIMELINE_SAMPLES; ++i) {
    const int sample = samples[i];
    if (sample == 0xFF) {
      t.smoothed[i] = 50;  // no sample this minute
    } else if (i == 0) {
      t.smoothed[i] = static_cast<int16_t>(sample);
    } else {
      const int previous = t.smoothed[i - 1];
      t.smoothed[i] = static_cast<int16_t>(previous - (previous - sample) * 20 / 100);
    }
  }
}

// Turns a screen x into a graph value by linear interpolation between the smoothed values of
// neighbouring minutes, clamping the minute into the sample range.
int MatchTimeline_ValueAt(int x) {
  const MatchTimelineView& t = gAn.timeline;
  // A scale of zero or less has no minutes to map onto, so the middle value is returned.
  if (t.scale <= 0) return 50;
  const float at = static_cast<float>(x - TIMELINE_LEFT) / t.scale;
  int minute = std::clamp(static_cast<int>(at), 0, TIMELINE_SAMPLES - 1);
  if (minute == 0) return t.smoothed[std::min(1, TIMELINE_SAMPLES - 1)];
  const int next = std::min(minute + 1, TIMELINE_SAMPLES - 1);
  const float part = at - static_cast<float>(minute);
  return static_cast<int>(t.smoothed[minute] + (t.smoothed[next] - t.smoothed[minute]) * part);
}

int16_t MatchTimeline_Handler(const MenuItem*) {
  if (StatsScreen_Entered(2)) MatchTimeline_Enter();
  MatchTimeline_Refresh();
  return 0;
}

// ---- Pitch Action ----

uint16_t MatchPitchAction_PartColour(int part) {
  return GNColourRGB565[INFO_PITCH_BAR_COLOUR[std::clamp(part, 0, 2)]];
}

const PitchActionView& MatchPitchAction_View() { return gAn.pitchAction; }

// Uses the counters and shares kept with the match; without a kept match it shows zero counters
// and the shares of no play.
void MatchPitchAction_Enter() {
  PitchActionView& v = gAn.pitchAction;
  v.colour[0] = ShirtColour(0);
  v.colour[1] = ShirtColour(1);
  const int16_t club = GNW_GetHumanClub(1);
  if (club >= 0)
    FindPostMatchFixture(club);
  else
    PostMatchFixture = -1;
  FormatTitle(v.title, sizeof v.title, PostMatchFixture);
  if (gAn.kept) {
    v.counters[0] = gAn.keptCounters[0];
    v.counters[1] = gAn.keptCounters[1];
    v.shares = gAn.keptShares;
  } else {
    const int32_t none[2] = {0, 0};
    v.counters[0] = v.counters[1] = InfoTeamCounters{};
    v.shares = InfoPages_PitchShares(none, none, none);
  }
  DPRINT(DEBUG_GENERAL, 10, "MatchPitchAction(): shots %d - %d\n", static_cast<int>(v.counters[0].shots),
         static_cast<int>(v.counters[1].shots));
}

// Everything on this page is set on entering it; a redraw recomputes nothing.
int16_t MatchPitchAction_Handler(const MenuItem*) {
  if (StatsScreen_Entered(2)) MatchPitchAction_Enter();
  return 0;
}

// Returns the module to its program-start state: an empty grid, slot 0 selected in performance
// mode, a 90-minute timeline, the default pointer source and no kept match.
void MatchAnalysis_Reset() {
  gAn.view = MatchAnalysisView{};
  for (auto& row : gAn.view.grid) std::fill(std::begin(row), std::end(row), int16_t{-1});
  gAn.view.selected = 1;
  gAn.view.mode = ANALYSIS_PERFORMANCE;
  gAn.view.fixture = -1;
  gAn.timeline = MatchTimelineView{};
  gAn.timeline.length = 90;
  // The scale matches what MatchTimeline_Enter gives for 90 minutes: 5 units a minute.
  gAn.timeline.scale = static_cast<float>(530 / 90);
  BuildModeList();
  ViewChoicePointerFrame = WaitPointerFrame;
  gAn.pitchAction = PitchActionView{};
  gAn.kept = false;
  std::memset(gAn.keptSetup, 0, sizeof gAn.keptSetup);
  std::memset(gAn.keptResult, 0, sizeof gAn.keptResult);
  gAn.keptCounters[0] = gAn.keptCounters[1] = InfoTeamCounters{};
  gAn.keptShares = InfoPitchShares{};
}
// Registered with the menus' reset group, so the module's state is cleared together with the other
// menu screens.
REGISTER_RESET(RESET_MENUS, MatchAnalysis_Reset);

// ---- the item tables ----

const MenuItem MatchAnalysisMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(MatchAnalysis_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(kAnalysisBackground), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_OWNER_DRAW, 0, 0, 640, 480, MenuArg(DrawCoverage), {}},
    {MI_OWNER_DRAW, kAnalysisPitchX, kAnalysisPitchY, kPitchW, kPitchH, MenuArg(AnalysisDrawPitch), {}},
    {MI_CLICK_REGION, kAnalysisPitchX, kAnalysisPitchY, kPitchW, kPitchH, MenuArg(-1), MenuArg(PickClicked)},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_STRING_VAR, 320, 10, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuVar(&gAnalysisTitle), {}},
    {MI_OWNER_DRAW, 30, 370, 580, 60, MenuArg(DrawDetail), {}},
    {MI_OWNER_DRAW, 20, kSubButtonY, 570, kSubButtonH, MenuArg(DrawSubButtons), {}},
    {MI_CLICK_REGION_VAR, 0, 0, 0, 0, MenuVar(&gAn.view.subBox[0]), MenuArg(SubClicked<0>)},
    {MI_CLICK_REGION_VAR, 0, 0, 0, 0, MenuVar(&gAn.view.subBox[1]), MenuArg(SubClicked<1>)},
    {MI_CLICK_REGION_VAR, 0, 0, 0, 0, MenuVar(&gAn.view.subBox[2]), MenuArg(SubClicked<2>)},
    {MI_CLICK_REGION_VAR, 0, 0, 0, 0, MenuVar(&gAn.view.subBox[3]), MenuArg(SubClicked<3>)},
    {MI_CLICK_REGION_VAR, 0, 0, 0, 0, MenuVar(&gAn.view.subBox[4]), MenuArg(SubClicked<4>)},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_BUTTON, 30, 440, 173, 30, MenuArg(kAnalysisTextMatchAnalysis), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gAn.modeList), {}},
    {MI_TEXT_BUTTON, 208, 440, 173, 30, MenuArg(kTextPitchAction), MenuArg(MatchAnalysis_PitchActionTab)},
    {MI_TEXT_BUTTON, 386, 440, 173, 30, MenuArg(kTextTimeline), MenuArg(MatchAnalysis_TimelineTab)},
    {MI_STRING_BUTTON, ANALYSIS_ADVICE_X, ANALYSIS_ADVICE_Y, ANALYSIS_ADVICE_W, ANALYSIS_ADVICE_H,
     MenuArg(kAnalysisAdviceLabel), MenuArg(MatchAnalysis_AdviceButton)},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(PostMatch_Exit)},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// The Timeline page: title, graph and labels drawn by DrawTimeline, and tabs to the other two
// pages.
const MenuItem MatchTimelineMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(MatchTimeline_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(kAnalysisBackground), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_STRING_VAR, 320, 36, ALIGN_HCENTRE | ALIGN_VMIDDLE, 0, MenuVar(&gTimelineTitle), {}},
    {MI_OWNER_DRAW, 0, 0, 640, 480, MenuArg(DrawTimeline), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_BUTTON, 60, 440, 244, 30, MenuArg(kAnalysisTextMatchAnalysis), MenuArg(MatchTimeline_AnalysisTab)},
    {MI_TEXT_BUTTON, 304, 440, 244, 30, MenuArg(kTextPitchAction), MenuArg(MatchTimeline_PitchActionTab)},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(PostMatch_Exit)},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// The Pitch Action page: title, the page's drawing, and tabs to Match Analysis and Timeline.
const MenuItem MatchPitchActionMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(MatchPitchAction_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(kAnalysisBackground), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_STRING_VAR, 320, 36, ALIGN_HCENTRE | ALIGN_VMIDDLE, 0, MenuVar(&gPitchActionTitle), {}},
    {MI_OWNER_DRAW, 0, 0, 640, 480, MenuArg(DrawPitchActionPage), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_BUTTON, 60, 440, 244, 30, MenuArg(kAnalysisTextMatchAnalysis), MenuArg(MatchPitchAction_AnalysisTab)},
    {MI_TEXT_BUTTON, 304, 440, 244, 30, MenuArg(kTextTimeline), MenuArg(MatchPitchAction_TimelineTab)},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(PostMatch_Exit)},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};
