// Match Facts: the table and the graphs (see match_facts.h).
#include "menus/screens/match_day/match_facts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "gamecode/matchrec.h"
#include "generic/exhibit.h"
#include "menus/screens/match_day/match_analysis.h"
#include "menus/screens/stats/stats_common.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "world/text_numbers.h"
#include "season/matchday.h"
#include "season/postmatch.h"
#include "world/seasonstate.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/players.h"

// Bit 0 is the side the Match Facts screens show (0 the fixture's home side, 1 the away side).
// MatchFacts_Enter rewrites only that bit, and only while POST_MATCH_SIDE_CHOSEN is clear in
// PostMatchFlags; MatchFacts_Reset zeroes the whole word.
uint16_t MatchFactsSide;

namespace {

// Texts.
constexpr int16_t kTextMatchFacts = 1604, kFactsTextShowGraphs = 1605, kFactsTextShowStats = 1606;
constexpr int16_t kTextPenaltiesSaved = 1607, kTextCrossesFumbled = 1608, kFactsTextFoulsCommited = 1609;
constexpr int16_t kTextOffsides = 1610, kTextCondition = 1611, kTextAssistInScoring = 1612;
constexpr int16_t kTextCrossing = 1613, kTextCommitment = 1614;
constexpr int16_t kTextLost = 1618, kTextOther = 1619, kTextKey = 1620;
constexpr int16_t kFactsTextShotsSaved = 978, kFactsTextShotsFumbled = 979, kFactsTextGoalsConceded = 980,
                  kFactsTextClearances = 941;
constexpr int16_t kFactsTextTacklesAttempted = 938, kFactsTextTacklesWon = 940, kFactsTextInterceptions = 935,
                  kFactsTextHeaders = 942;
constexpr int16_t kFactsTextPassesMade = 947, kFactsTextPassesCompleted = 950, kFactsTextPassesIntoSpace = 948;
constexpr int16_t kFactsTextSpaceCompleted = 951, kFactsTextCrossesMade = 949, kFactsTextUsefulCrosses = 952;
constexpr int16_t kFactsTextShotsAtGoal = 1432, kFactsTextShotsOnTarget = 922, kFactsTextShotsOffTarget = 1617,
                  kFactsTextGoals = 64;
constexpr int16_t kFactsTextCrossesReceived = 974, kFactsTextPerformance = 243, kFactsTextTimeOnPitch = 975;
constexpr int16_t kFactsTextInvolvement = 944, kFactsTextGotTackled = 943, kFactsTextLostPossession = 945;
constexpr int16_t kFactsTextPassesReceived = 946, kFactsTextWorkrate = 958, kFactsTextAssists = 956,
                  kFactsTextFouls = 939;
constexpr int16_t kTextHandball = 1653, kTextRuns = 606, kTextAttacking = 702, kFactsTextDefensive = 703;
constexpr int16_t kTextKeeping = 41, kTextDefence = 608, kFactsTextPossession = 970, kFactsTextDistribution = 1683;
constexpr int16_t kFactsTextAttack = 610, kFactsTextOtherData = 654, kFactsTextMatchAnalysis = 1684;
constexpr int16_t kTextTackling = 43, kTextPassing = 44, kTextDribbling = 46, kTextShooting = 45;
constexpr int16_t kCountryTextBase = 304;
constexpr int16_t kPlayerTextBase = 3000;
constexpr int16_t kFactsPlayerIndexLimit = 25000;
// The background number the two item tables pass to MI_BACKGROUND.
constexpr int16_t kFactsBackground = 15;
// MenuOption values that MatchFacts_ShowStats and MatchFacts_ShowGraphs set before leaving, paired
// with the PostMatchView values on the next line.
constexpr int16_t kFactsTableOption = 60, kFactsGraphsOption = 61;
constexpr int16_t kFactsTableView = 0, kFactsGraphsView = 1;
// DrawTable switches to this attribute for figures of 0 or below, so an empty figure stands back
// from the real ones.
constexpr int16_t kDimmed = 10;  // the text attribute of a figure below 1

// The record's figures (PlayerMatchRecord offsets).
constexpr int kRecSaves[3] = {43, 53, 54};  // caught, parried, came out and saved
constexpr int kFactsRecFumbled = 55, kRecPenaltiesSaved = 57, kRecKeeperClearances = 61, kRecCrossesFumbled = 62;
constexpr int kFactsRecTacklesWon = 46, kFactsRecTacklesLost = 56, kRecTackleFouls = 49;
constexpr int kFactsRecInterceptions = 39, kRecKeyInterceptions = 19;
constexpr int kFactsRecClearances = 61, kRecKeyClearances = 20, kRecOtherClearances = 60;
constexpr int kFactsRecFouls = 59, kRecOtherFouls = 50, kRecHandballs = 51;
constexpr int kFactsRecHeaders = 48, kRecAttackingHeaders = 27;
constexpr int kRecPassesDone = 37, kRecPassesFailed = 38, kFactsRecSpaceDone = 40, kFactsRecSpaceFailed = 42;
constexpr int kFactsRecUsefulCrosses = 17, kRecOtherCrosses = 44, kRecLateCrosses = 70;
constexpr int kFactsRecCrossesReceived = 26, kRecCrossesReceived2 = 45;
constexpr int kRecGotTackled = 47, kFactsRecLostPossession = 23, kFactsRecPassesReceived = 41;
constexpr int kRecDribbles = 16, kRecDribbles2 = 35, kRecReceptions = 110, kRecReceptions2 = 111;
constexpr int kRecCardShift = 6, kRecInjuryShift = 8;  // in the bits word: two bits each

// LongestTime rounds down to a multiple of this. A longest minute off of 94 becomes 94 / 30 * 30 =
// 90.
constexpr int kMinutesStep = 30;
// Graph widths in menu units: 90 for every graph except the time-on-pitch graph, which gets 88.
constexpr int kGraphLength = 90, kTimeGraphLength = 88;
// Fixed graphs are 0-100 across 90 units, so kFixedPixels is 90 / 100. Pixels uses the integer
// form value * 9 / 10.
constexpr int kFixedAxis = 100;
constexpr float kFixedPixels = 0.9f;

// Bar and legend colours as packed by StatsRGB; a 0 in a GraphDef marks a colour slot the graph
// leaves unused.
constexpr uint32_t kBlue = StatsRGB(41, 134, 226), kYellow = StatsRGB(240, 240, 0), kRed = StatsRGB(187, 12, 12),
                   kGreen = StatsRGB(41, 211, 0);

// The pages' columns: short code and full name.
struct FactsColumn {
  // The short heading DrawTable prints above the column. MatchFacts_ColumnCode hands it out, and
  // MatchFacts_ColumnName hands out the full name's text number.
  const char* code;
  int16_t name;
};
// Indexed by page code, then column. The FACTS_OTHER row's sixth entry is empty ("" and -1)
// because PageFigures always blanks that column.
constexpr FactsColumn kFactsColumns[FACTS_PAGES][FACTS_COLUMNS] = {
    {{"SSV", kFactsTextShotsSaved}, {"SFM", kFactsTextShotsFumbled}, {"GLC", kFactsTextGoalsConceded},
     {"CLR", kFactsTextClearances}, {"PNS", kTextPenaltiesSaved}, {"CFM", kTextCrossesFumbled}},
    {{"TKA", kFactsTextTacklesAttempted}, {"TKW", kFactsTextTacklesWon}, {"INT", kFactsTextInterceptions},
     {"CLR", kFactsTextClearances}, {"FLS", kFactsTextFoulsCommited}, {"HDR", kFactsTextHeaders}},
    {{"PMD", kFactsTextPassesMade}, {"PCM", kFactsTextPassesCompleted}, {"PSP", kFactsTextPassesIntoSpace},
     {"SPC", kFactsTextSpaceCompleted}, {"CRM", kFactsTextCrossesMade}, {"CRU", kFactsTextUsefulCrosses}},
    {{"SHT", kFactsTextShotsAtGoal}, {"ONT", kFactsTextShotsOnTarget}, {"GLS", kFactsTextGoals},
     {"OFF", kTextOffsides}, {"CRR", kFactsTextCrossesReceived}, {"HDR", kFactsTextHeaders}},
    {{"PER", kFactsTextPerformance}, {"MIN", kFactsTextTimeOnPitch}, {"GLS", kFactsTextGoals},
     {"Con.", kTextCondition}, {"INV", kFactsTextInvolvement}, {"", -1}},
    {{"GTK", kFactsTextGotTackled}, {"LPS", kFactsTextLostPossession}, {"INV", kFactsTextInvolvement},
     {"PRV", kFactsTextPassesReceived}, {"WRT", kFactsTextWorkrate}, {"AST", kTextAssistInScoring}},
};

// The graphs of pages 1-4.
enum class Bars : uint8_t { Stacked, Split, FirstFull, Time, Fixed, FixedSplit };
// One graph of a graph page. start is the smallest axis top, raised in steps of 5 until the
// longest bar fits. parts says how many of colour and legend are used. A legend of -1 is not
// drawn.
struct GraphDef {
  int16_t title;
  int16_t start;
  Bars bars;
  int16_t parts;
  uint32_t colour[FACTS_GRAPH_PARTS];
  int16_t legend[FACTS_GRAPH_PARTS];
};
// The graphs of one page, placed left to right. count is 3 or 4 for pages with graphs, and 0 for
// the first entry.
struct PageGraphs {
  int count;
  GraphDef graph[FACTS_MAX_GRAPHS];
};
// Indexed by page code, the same code GraphParts multiplies by 10. GraphParts' cases 10-42 must
// match the order of each page's graphs here.
const PageGraphs kGraphs[5] = {
    {0, {}},
    {4,
     {{kTextTackling, 20, Bars::Stacked, 3, {kYellow, kBlue, kRed}, {kFactsTextTacklesWon, kTextLost, kFactsTextFouls}},
      {kFactsTextFoulsCommited, 10, Bars::Stacked, 3, {kBlue, kRed, kYellow},
       {kFactsTextFouls, kTextOther, kTextHandball}},
      {kFactsTextInterceptions, 5, Bars::Stacked, 2, {kYellow, kBlue, 0}, {kFactsTextInterceptions, kTextKey, -1}},
      {kFactsTextClearances, 5, Bars::Stacked, 3, {kYellow, kBlue, kRed},
       {kFactsTextClearances, kTextKey, kTextOther}}}},
    {3,
     {{kTextPassing, 20, Bars::Stacked, 3, {kYellow, kBlue, kRed},
       {kFactsTextPassesIntoSpace, kFactsTextPassesCompleted, kTextLost}},
      {kTextDribbling, 20, Bars::Split, 2, {kYellow, kBlue, 0}, {kTextRuns, kTextKey, -1}},
      {kFactsTextPassesReceived, 10, Bars::FirstFull, 3, {kYellow, kBlue, kGreen},
       {kFactsTextPassesReceived, kTextAttacking, kFactsTextDefensive}},
      {}}},
    {4,
     {{kFactsTextCrossesReceived, 5, Bars::Stacked, 2, {kBlue, kGreen, 0}, {kFactsTextCrossesReceived, kTextKey, -1}},
      {kTextCrossing, 5, Bars::Stacked, 3, {kBlue, kGreen, kRed}, {kFactsTextUsefulCrosses, kTextOther, kTextKey}},
      {kTextShooting, 5, Bars::Stacked, 2, {kGreen, kRed, 0}, {kFactsTextShotsOnTarget, kFactsTextShotsOffTarget, -1}},
      {kFactsTextGoals, 5, Bars::Stacked, 2, {kBlue, kYellow, 0}, {kFactsTextGoals, kFactsTextAssists, -1}}}},
    {3,
     {{kFactsTextTimeOnPitch, 120, Bars::Time, 1, {kGreen, 0, 0}, {kFactsTextTimeOnPitch, -1, -1}},
      {kTextCommitment, 100, Bars::FixedSplit, 2, {kBlue, kYellow, 0}, {kFactsTextWorkrate, kFactsTextInvolvement, -1}},
      {kFactsTextPerformance, 100, Bars::Fixed, 1, {kGreen, 0, 0}, {kFactsTextPerformance, -1, -1}},
      {}}},
};

// The page list's rows, in its order.
constexpr int16_t kListPages[FACTS_PAGES] = {FACTS_KEEPING, FACTS_DEFENSIVE, FACTS_POSSESSION,
                                             FACTS_DISTRIBUTION, FACTS_ATTACK, FACTS_OTHER};
// Parallel to kListPages: the text each page-list row shows.
constexpr int16_t kListTexts[FACTS_PAGES] = {kTextKeeping, kFactsTextDefensive,  kFactsTextPossession,
                                             kFactsTextDistribution, kFactsTextAttack, kFactsTextOtherData};

// All the module's state. pageList has FACTS_PAGES rows plus the POPUP_END row that BuildPageList
// writes at the end.
struct FactsState {
  MatchFactsView view;
  PopupRow pageList[FACTS_PAGES + 1];
};
FactsState gFacts;

// One unsigned byte of a record at a PlayerMatchRecord offset.
int FactsByte(const uint8_t* r, int offset) { return r[offset]; }
// A signed 16-bit figure of a record, read with LoadI16 from the record's bytes.
int Word(const uint8_t* r, int offset) { return LoadI16(r + offset); }

// The record of squad place `slot` on the side the view shows. Callers check for nullptr wherever
// the place may have no record.
const uint8_t* RecordOf(int slot) {
  return GetPlayerMatchRecord(gFacts.view.side, static_cast<int16_t>(slot));
}

// The longest minute off of the side's players, rounded down to 30 minutes.
int LongestTime() {
  // Only places with a record and a player number of 0 or more count. If there are none, the
  // result is 0.
  int longest = 0;
  for (int slot = 0; slot < FACTS_ROWS; ++slot) {
    const uint8_t* r = RecordOf(slot);
    if (r != nullptr && Word(r, MATCH_RECORD_PLAYER) >= 0)
      longest = std::max(longest, FactsByte(r, PLAYER_MATCH_RECORD_MINUTE_OFF));
  }
  return longest / kMinutesStep * kMinutesStep;
}

// Copies text into out, always terminated and cut to size; a null text gives an empty string.
void FactsCopyName(char* out, size_t size, const char* text) {
  std::snprintf(out, size, "%s", text != nullptr ? text : "");
}

// The fixture the screens show: the club's last played match; the graphs
// pass over friendlies and country matches.
int16_t FindFactsFixture(int16_t club, bool graphs) {
  // The table shows the club's post-match fixture as found. The graphs walk back from it to the
  // latest fixture that is neither friendly nor special, that the club was in, that is not a club
  // against itself, and that was played. Without a post-match fixture (-1) the loop never runs and
  // the answer is -1.
  int16_t fixture = FindPostMatchFixture(club);
  if (!graphs) return fixture;
  for (int16_t n = fixture; n >= 0; --n) {
    const int16_t code = Fixture_GetCompetition(n);
    if (code == COMP_FRIENDLY || code == COMP_SPECIAL) continue;
    if (Fixture_GetHomeClub(n) != club && Fixture_GetAwayClub(n) != club) continue;
    if (Fixture_GetHomeClub(n) == Fixture_GetAwayClub(n) || !Fixture_IsPlayed(n)) continue;
    return n;
  }
  return -1;
}

// The in-goal bit makes a player a keeper. Failing that, the outfield bit makes him not one.
// Failing both, squad place 0 or a known player with position type 0 counts as a keeper.
bool IsKeeper(int slot, const uint8_t* r) {
  if ((r[MATCH_RECORD_IN_GOAL] & 1) != 0) return true;
  if ((r[MATCH_RECORD_OUTFIELD] & 1) != 0) return false;
  const int16_t player = static_cast<int16_t>(Word(r, MATCH_RECORD_PLAYER));
  return slot == 0 || (player >= 0 && player < PlayerCount && GNW_GetPositionType(player) == 0);
}

// Whether the player carries the fixture's player-of-the-match mark on the
// side's list.
bool MarkedBest(int16_t fixture, int side, int16_t player) {
  // Scans every player entry of the fixture's list for this side. The first entry with the player
  // number and the man-of-the-match bit answers true.
  if (fixture < 0 || fixture >= NUM_FIXTURES || player < 0) return false;
  const uint8_t* entries = FixtureList[fixture].bytes + FIXTURE_SIDE_OFFSET[side];
  for (int n = 0; n < FIXTURE_SIDE_ENTRIES; ++n) {
    const uint8_t* e = entries + n * FIXTURE_PLAYER_ENTRY_SIZE;
    if (LoadI16(e) == player && (e[3] & FIXTURE_ENTRY_MAN_OF_MATCH) != 0) return true;
  }
  return false;
}

// Clears every row before filling it, so rows past v.rows, places without a record and empty
// places all stay blank (player -1, no icons, 0 minutes). LongestTime is taken once and used for
// every row's minutes.
void FactsFillRows() {
  MatchFactsView& v = gFacts.view;
  const int longest = LongestTime();
  int16_t best = -1;
  // Coming from the results, the best player is the one named in the match result record's team
  // entry. Otherwise MarkedBest reads the mark from the fixture's list.
  if (v.fromResults)
    best = LoadI16(GetMatchResultRecord() + TEAM_MATCH_RECORD_OFFSET[v.side] + TEAM_MAN_OF_MATCH);
  for (int row = 0; row < FACTS_ROWS; ++row) {
    v.player[row] = -1;
    v.nameText[row] = -1;
    v.injuredIcon[row] = 0;
    v.cardIcon[row][0] = v.cardIcon[row][1] = 0;
    v.bestIcon[row] = 0;
    v.keeper[row] = false;
    v.minutes[row] = 0;
    if (row >= v.rows) continue;
    const uint8_t* r = RecordOf(row);
    if (r == nullptr) continue;
    const int16_t player = static_cast<int16_t>(Word(r, MATCH_RECORD_PLAYER));
    if (player < 0) continue;  // an empty place: an empty row
    v.player[row] = player;
    // Names come from text number kPlayerTextBase + player. Players at or above
    // kFactsPlayerIndexLimit keep nameText -1, and DrawTable prints no name for them.
    if (player < kFactsPlayerIndexLimit) v.nameText[row] = static_cast<int16_t>(kPlayerTextBase + player);
    const unsigned bits = LoadU16(r + MATCH_RECORD_BITS);
    if ((bits >> kRecInjuryShift & 3) != 0) v.injuredIcon[row] = FACTS_INJURED_ICON;
    // The two card bits: 1 booked, 2 booked then sent off (both icons), 3 sent off only.
    switch (bits >> kRecCardShift & 3) {
      case 1: v.cardIcon[row][0] = FACTS_BOOKED_ICON; break;
      case 2:
        v.cardIcon[row][0] = FACTS_BOOKED_ICON;
        v.cardIcon[row][1] = FACTS_SENT_OFF_ICON;
        break;
      case 3: v.cardIcon[row][1] = FACTS_SENT_OFF_ICON; break;
      default: break;
    }
    // best is -1 when the result record holds no player, so no row matches it.
    const bool isBest = v.fromResults ? best >= 0 && best == player : MarkedBest(v.fixture, v.side, player);
    if (isBest) v.bestIcon[row] = FACTS_PLAYER_OF_MATCH_ICON;
    v.keeper[row] = IsKeeper(row, r);
    // Minutes count from the record's minutes on and off, measured against the side's rounded
    // longest time.
    v.minutes[row] = MatchFacts_MinutesPlayed(r[PLAYER_MATCH_RECORD_MINUTE_ON], r[PLAYER_MATCH_RECORD_MINUTE_OFF],
                                              longest);
  }
}

// Keeps figures within int16_t and clear of BLANK_S16 and the other special values, as long as
// those lie outside -32000..32000.
int16_t Clip(int value) { return static_cast<int16_t>(std::clamp(value, -32000, 32000)); }

// The six figures of a page for one record.
void PageFigures(int16_t page, const uint8_t* r, int16_t minutes, int16_t out[FACTS_COLUMNS]) {
  auto b = [&](int offset) { return FactsByte(r, offset); };
  // Figures start at 0, so columns a page leaves unset show 0.
  int f[FACTS_COLUMNS] = {};
  switch (page) {
    case FACTS_KEEPING:
      // Saves add the three save figures of kRecSaves: caught, parried, and came out and saved.
      f[0] = b(kRecSaves[0]) + b(kRecSaves[1]) + b(kRecSaves[2]);
      f[1] = b(kFactsRecFumbled);
      f[2] = b(MATCH_RECORD_CONCEDED);
      f[3] = b(kRecKeeperClearances);
      f[4] = b(kRecPenaltiesSaved);
      f[5] = b(kRecCrossesFumbled);
      break;
    case FACTS_DEFENSIVE:
      // Tackles attempted add won, lost and tackle fouls. Column 1 repeats the won figure alone.
      f[0] = b(kFactsRecTacklesWon) + b(kFactsRecTacklesLost) + b(kRecTackleFouls);
      f[1] = b(kFactsRecTacklesWon);
      f[2] = b(kFactsRecInterceptions);
      f[3] = b(kFactsRecClearances) + b(kRecKeyClearances);
      // Fouls add the plain fouls, tackle fouls, other fouls and handballs, so a tackle foul
      // counts both here and in tackles attempted.
      f[4] = b(kFactsRecFouls) + b(kRecTackleFouls) + b(kRecOtherFouls) + b(kRecHandballs);
      f[5] = b(kFactsRecHeaders);
      break;
    case FACTS_DISTRIBUTION:
      f[0] = b(kRecPassesDone) + b(kRecPassesFailed);
      f[1] = b(kRecPassesDone);
      f[2] = b(kFactsRecSpaceDone) + b(kFactsRecSpaceFailed);
      f[3] = b(kFactsRecSpaceDone);
      f[4] = b(kFactsRecUsefulCrosses) + b(kRecOtherCrosses);
      f[5] = b(kFactsRecUsefulCrosses);
      break;
    case FACTS_ATTACK:
      f[0] = b(MATCH_RECORD_SHOTS_ON) + b(MATCH_RECORD_SHOTS_OFF);
      f[1] = b(MATCH_RECORD_SHOTS_ON);
      f[2] = b(MATCH_RECORD_GOALS);
      f[3] = b(MATCH_RECORD_SHOTS_OFF);
      f[4] = b(kFactsRecCrossesReceived) + b(kRecCrossesReceived2);
      f[5] = b(kRecAttackingHeaders);
      break;
    case FACTS_OTHER:
      // Performance, involvement and workrate are 16-bit figures; the other columns are single
      // bytes.
      f[0] = Word(r, MATCH_RECORD_PERFORMANCE);
      f[1] = minutes;
      f[2] = b(MATCH_RECORD_GOALS);
      // Condition is read as a signed byte, so it can go below 0. DrawTable then dims it.
      f[3] = static_cast<int8_t>(r[MATCH_RECORD_CONDITION]);
      f[4] = Word(r, MATCH_RECORD_INVOLVEMENT);
      break;
    case FACTS_POSSESSION:
      f[0] = b(kRecGotTackled);
      f[1] = b(kFactsRecLostPossession);
      f[2] = Word(r, MATCH_RECORD_INVOLVEMENT);
      f[3] = b(kFactsRecPassesReceived);
      f[4] = Word(r, MATCH_RECORD_WORKRATE);
      f[5] = b(MATCH_RECORD_ASSISTS);
      break;
    default: break;
  }
  // Each figure is clipped into int16_t range. FACTS_OTHER then blanks its sixth column, which has
  // no heading.
  for (int c = 0; c < FACTS_COLUMNS; ++c) out[c] = Clip(f[c]);
  if (page == FACTS_OTHER) out[5] = BLANK_S16;
}

// The parts of graph g of a page for one record.
void GraphParts(int16_t page, int g, const uint8_t* r, int16_t out[FACTS_GRAPH_PARTS]) {
  auto b = [&](int offset) { return FactsByte(r, offset); };
  int p[FACTS_GRAPH_PARTS] = {};
  // Graph g of page p is case p * 10 + g. Pages and graphs without a case get three zero parts.
  switch (page * 10 + g) {
    case 10: p[0] = b(kFactsRecTacklesWon), p[1] = b(kFactsRecTacklesLost), p[2] = b(kRecTackleFouls); break;
    case 11:
      p[0] = b(kFactsRecFouls) + b(kRecTackleFouls), p[1] = b(kRecOtherFouls), p[2] = b(kRecHandballs);
      break;
    case 12: p[0] = b(kFactsRecInterceptions), p[1] = b(kRecKeyInterceptions); break;
    case 13: p[0] = b(kFactsRecClearances), p[1] = b(kRecKeyClearances), p[2] = b(kRecOtherClearances); break;
    case 20:
      // Passing stacks into space, then the other completed passes (completed minus into space,
      // never below 0), then failed passes. Example: 20 completed, 6 into space and 4 failed give
      // 6, 14, 4.
      p[0] = b(kFactsRecSpaceDone), p[1] = std::max(0, b(kRecPassesDone) - b(kFactsRecSpaceDone)),
      p[2] = b(kRecPassesFailed);
      break;
    case 21: p[0] = b(kRecDribbles), p[1] = b(kRecDribbles2); break;
    case 22: p[0] = b(kFactsRecPassesReceived), p[1] = b(kRecReceptions), p[2] = b(kRecReceptions2); break;
    case 30: p[0] = b(kFactsRecCrossesReceived), p[1] = b(kRecCrossesReceived2); break;
    case 31: p[0] = b(kFactsRecUsefulCrosses), p[1] = b(kRecOtherCrosses), p[2] = b(kRecLateCrosses); break;
    case 32: p[0] = b(MATCH_RECORD_SHOTS_ON), p[1] = b(MATCH_RECORD_SHOTS_OFF); break;
    case 33: p[0] = b(MATCH_RECORD_GOALS), p[1] = b(MATCH_RECORD_ASSISTS); break;
    // Time on pitch is the plain minute off minus minute on, without the one-minute adjustment
    // MatchFacts_MinutesPlayed makes.
    case 40: p[0] = b(PLAYER_MATCH_RECORD_MINUTE_OFF) - b(PLAYER_MATCH_RECORD_MINUTE_ON); break;
    case 41: p[0] = Word(r, MATCH_RECORD_WORKRATE), p[1] = Word(r, MATCH_RECORD_INVOLVEMENT); break;
    case 42: p[0] = Word(r, MATCH_RECORD_PERFORMANCE); break;
    default: break;
  }
  // Negative parts become 0 before clipping, so no bar runs backwards.
  for (int k = 0; k < FACTS_GRAPH_PARTS; ++k) out[k] = Clip(std::max(0, p[k]));
}

// The figure the axis is scaled to: the parts end to end, or the longest of
// the bars standing one under the other.
int GraphFigure(Bars bars, const int16_t parts[FACTS_GRAPH_PARTS]) {
  // Split bars stand one under the other, so the longest one sets the axis. FirstFull puts part 0
  // alone above parts 1 and 2 laid end to end. Stacked parts lie end to end, so their sum sets it.
  // Example: parts 3, 2, 1 give 6 when stacked and 3 when split.
  switch (bars) {
    case Bars::Split:
    case Bars::FixedSplit: return std::max({parts[0], parts[1], parts[2]});
    case Bars::FirstFull: return std::max<int>(parts[0], parts[1] + parts[2]);
    default: return parts[0] + parts[1] + parts[2];
  }
}

// Rebuilt on each table refresh so the tick follows the page stored in PostMatchFlags. Every row
// is enabled.
void BuildPageList() {
  const int16_t page = MatchFacts_Page();
  for (int i = 0; i < FACTS_PAGES; ++i)
    gFacts.pageList[i] = {POPUP_ROW_TEXTNO,
                          static_cast<uint16_t>(POPUP_ENABLED | (kListPages[i] == page ? POPUP_TICKED : 0)),
                          -1,
                          -1,
                          -1,
                          -1,
                          MenuArg(static_cast<int32_t>(kListTexts[i])),
                          [](const PopupCall* call) -> int16_t {
                            // A call without a valid row only closes the list. A valid row stores
                            // its page and asks for a redraw, which refreshes the table through
                            // the handler.
                            if (call == nullptr || call->row < 0 || call->row >= FACTS_PAGES)
                              return POPUP_RESULT_CLOSE;
                            MatchFacts_SetPage(kListPages[call->row]);
                            DPRINT(DEBUG_GENERAL, 10, "MatchFacts(): page %d\n", kListPages[call->row]);
                            return MENU_RESULT_REDRAW;
                          },
                          nullptr};
  // The end row that closes the list, written after the last page row.
  gFacts.pageList[FACTS_PAGES] = {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};
}

// ---- drawing ----

void DrawHeading(int, int, int, int) {
  // The score line: home name right-aligned to x 240, the two goal counts centred at 270 and 290,
  // and the away name from 320. A goal count equal to BLANK_S16 (no fixture) is left out.
  const MatchFactsView& v = gFacts.view;
  SetFont(2);
  DoTextAddr(240, 24, ALIGN_RIGHT | ALIGN_VMIDDLE, v.name[0]);
  if (v.goals[0] != BLANK_S16) DoNumber(270, 24, ALIGN_HCENTRE | ALIGN_VMIDDLE, v.goals[0]);
  if (v.goals[1] != BLANK_S16) DoNumber(290, 24, ALIGN_HCENTRE | ALIGN_VMIDDLE, v.goals[1]);
  DoTextAddr(320, 24, ALIGN_LEFT | ALIGN_VMIDDLE, v.name[1]);
  SetFont(1);
  DoTextAddr(22, 80, ALIGN_LEFT | ALIGN_VMIDDLE, v.subtitle);
}

// Row r of the table is drawn at y 112 + 20 * r. kFigureX holds the right edges of the six
// figures, measured from kFactsRowX.
constexpr int kFactsRowX = 22, kFactsRowY = 112, kRowGap = 20;
constexpr int kFigureX[FACTS_COLUMNS] = {240, 300, 360, 420, 480, 540};

void DrawTable(int, int, int, int) {
  const MatchFactsView& v = gFacts.view;
  SetFont(0);
  // Column codes are centred at 232 + 60 * c + 15. For column 0 that is x 247, over a figure whose
  // right edge is at 22 + 240 = 262.
  for (int c = 0; c < FACTS_COLUMNS; ++c)
    DoTextAddr(232 + 60 * c + 15, 98, ALIGN_CENTRED, MatchFacts_ColumnCode(v.page, c));
  for (int row = 0; row < FACTS_ROWS; ++row) {
    // Empty places draw nothing, not even the row number, so the table can have gaps.
    if (v.player[row] < 0) continue;
    const int y = kFactsRowY + kRowGap * row;
    SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
    // The row number is squad place + 1, right-aligned just before the name.
    DoNumber(kFactsRowX + 11, y, ALIGN_RIGHT | ALIGN_VMIDDLE, row + 1);
    if (v.nameText[row] >= 0) DoTextNo(kFactsRowX + 20, y, ALIGN_LEFT | ALIGN_VMIDDLE, v.nameText[row]);
    if (v.injuredIcon[row] != 0) DoIcon(kFactsRowX + 132, y, ALIGN_CENTRED, v.injuredIcon[row]);
    if (v.cardIcon[row][0] != 0) DoIcon(kFactsRowX + 144, y, ALIGN_CENTRED, v.cardIcon[row][0]);
    if (v.cardIcon[row][1] != 0) DoIcon(kFactsRowX + 146, y, ALIGN_CENTRED, v.cardIcon[row][1]);
    if (v.bestIcon[row] != 0) DoIcon(kFactsRowX + 154, y, ALIGN_CENTRED, v.bestIcon[row]);
    for (int c = 0; c < FACTS_COLUMNS; ++c) {
      const int16_t cell = v.cell[row][c];
      if (cell == BLANK_S16) continue;
      // A dash marks a figure of the other group: outfield rows on the keeping page, or keepers on
      // the outfield pages.
      if (cell == FACTS_DASH) {
        SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
        DoTextAddr(kFactsRowX + kFigureX[c], y, ALIGN_RIGHT | ALIGN_VMIDDLE, "-");
        continue;
      }
      // The colour is set again for each figure, since a dimmed one would otherwise carry over to
      // the next.
      SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, cell < 1 ? kDimmed : 0);
      DoNumber(kFactsRowX + kFigureX[c], y, ALIGN_RIGHT | ALIGN_VMIDDLE, cell);
    }
  }
  // Puts the text colour back so that later drawing does not inherit a dimmed setting.
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
}

// Graph row r's bar starts at y 106 + 16 * r and is 12 units thick. Split rows use two 6-unit
// halves.
constexpr int kFactsBarY = 106, kBarGap = 16, kBarThickness = 12, kHalfBar = 6;
// Top of the graph panels, the y of the axis labels under them, and the y of the first legend
// line. Each further legend line sits 10 units lower.
constexpr int kGraphTop = 100, kLabelY = 364, kLegendY = 373;

// The graph's width in menu units: its axis scaled.
int GraphLength(const FactsGraph& graph) { return graph.fixedAxis ? kGraphLength : graph.length; }
// A figure in menu units, truncated.
int Pixels(const FactsGraph& graph, int value) {
  // Fixed axes map 0-100 onto 90 units, so 100 gives 90 and 55 gives 49, truncated. Scaled axes
  // map 0..axisTop onto the graph's length: 7 on a top of 20 over 90 units gives 630 / 20 = 31. An
  // axis top of 0 draws nothing.
  if (graph.fixedAxis) return value * 9 / 10;
  return graph.axisTop > 0 ? value * graph.length / graph.axisTop : 0;
}

// Names run down the left. Each graph then draws its panel, its title, its axis marks, each row's
// bars from MatchFacts_PlanBars, and its legend.
void DrawGraphs(int, int, int, int) {
  const MatchFactsView& v = gFacts.view;
  SetFont(0);
  for (int row = 0; row < v.rows; ++row)
    if (v.nameText[row] >= 0) DoTextNo(22, kFactsBarY + kBarGap * row + kHalfBar, ALIGN_LEFT | ALIGN_VMIDDLE, v.nameText[row]);
  for (int g = 0; g < v.graphCount; ++g) {
    const FactsGraph& graph = v.graph[g];
    const int length = GraphLength(graph);
    // The panel reaches 2 units past the graph on each side and is tall enough for all FACTS_ROWS
    // rows, even when fewer are shown.
    DrawStatsPanel(static_cast<int16_t>(graph.x - 2), kGraphTop - 2, static_cast<int16_t>(length + 4),
                   static_cast<int16_t>(kBarGap * FACTS_ROWS + 4), 50);
    DoTextNo(graph.x + length / 2, kGraphTop - 8, ALIGN_CENTRED, graph.title);
    SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, STATS_EDGE_COLOUR);
    for (int k = 0; k < FACTS_GRAPH_LABELS; ++k) {
      if (graph.label[k] == BLANK_S16) continue;
      // Axis labels are figures in axis units, converted with Pixels. For the time graph (labels
      // 0, 45, 90, 120 on a top of 120 over 88 units), 90 lands at 66.
      const int x = graph.x + Pixels(graph, graph.label[k]);
      // A label past the graph's end would run into the next graph's first.
      if (x > graph.x + length) continue;
      DrawFilledBar(x, kGraphTop, 1, kBarGap * FACTS_ROWS);
      DoNumber(x, kLabelY, ALIGN_HCENTRE | ALIGN_VMIDDLE, graph.label[k]);
    }
    // Bars are planned per row by the exported MatchFacts_PlanBars, so that the layout can be
    // checked without drawing.
    for (int row = 0; row < v.rows; ++row) {
      FactsBar bars[FACTS_GRAPH_PARTS];
      const int n = MatchFacts_PlanBars(g, row, bars);
      for (int k = 0; k < n; ++k)
        DrawStatsBar(0, bars[k].x, bars[k].y, bars[k].length, bars[k].thickness, bars[k].colour, 1, 1, 0);
    }
    // Legend lines stack downward from kLegendY, one per part. Each is a 7 by 7 swatch ending at
    // the graph's right edge, with its text right-aligned just left of the swatch.
    for (int k = 0; k < graph.parts; ++k) {
      if (graph.legend[k] < 0) continue;
      const int y = kLegendY + 10 * k;
      DrawStatsBar(0, static_cast<int16_t>(graph.x + length - 7), static_cast<int16_t>(y), 7, 7, graph.colour[k], 0,
                   0, 0);
      DoTextNo(graph.x + length - 10, y + 3, ALIGN_RIGHT | ALIGN_VMIDDLE, graph.legend[k]);
    }
  }
}

}  // namespace

// ---- the page and the figures ----

int MatchFacts_PlanBars(int g, int row, FactsBar out[FACTS_GRAPH_PARTS]) {
  // Answers how many bars it wrote, from 0 to graph.parts. Parts that come to 0 pixels write no
  // bar, so the count can be less than the number of parts.
  const MatchFactsView& v = gFacts.view;
  // Bad graph or row numbers and empty places answer 0 and leave out untouched.
  if (g < 0 || g >= v.graphCount || row < 0 || row >= v.rows || v.player[row] < 0) return 0;
  const FactsGraph& graph = v.graph[g];
  const int length = GraphLength(graph);
  const int y = kFactsBarY + kBarGap * row;
  int n = 0;
  // Stacked parts lie end to end: with values 3, 2 and 1 on a top of 10 over 90 units, the bars
  // are 27, 18 and 9 long, at x, x + 27 and x + 45. Each bar is cut to the room the earlier ones
  // leave.
  int x = graph.x, room = length;  // every bar ends inside the graph
  for (int k = 0; k < graph.parts; ++k) {
    int top = y, thickness = kBarThickness;
    // Split parts each start again at the graph's left edge in their own 6-unit strip, one under
    // the other.
    if (graph.splitBars) {
      x = graph.x, room = length, top = y + kHalfBar * k, thickness = kHalfBar;
    } else if (graph.firstFull) {
      thickness = kHalfBar;
      if (k <= 1) x = graph.x, room = length;
      if (k >= 1) top = y + kHalfBar;
    }
    // Negative pixel counts become 0, and nothing runs past the room left.
    const int px = std::clamp(Pixels(graph, graph.value[row][k]), 0, room);
    if (px > 0)
      out[n++] = {static_cast<int16_t>(x), static_cast<int16_t>(top), static_cast<int16_t>(px),
                  static_cast<int16_t>(thickness), graph.colour[k]};
    // x and room move on after every part, even a 0-pixel one, which changes nothing.
    x += px;
    room -= px;
  }
  return n;
}

// The page lives in a bit field of PostMatchFlags, so it survives moving between the table and the
// graphs. A stored value of FACTS_PAGES or more reads as FACTS_KEEPING.
int16_t MatchFacts_Page() {
  const int page = (PostMatchFlags & FACTS_PAGE_MASK) >> FACTS_PAGE_SHIFT;
  return static_cast<int16_t>(page < FACTS_PAGES ? page : FACTS_KEEPING);
}

// Any page outside 0..FACTS_PAGES-1 is stored as FACTS_KEEPING. The other bits of PostMatchFlags
// are kept.
void MatchFacts_SetPage(int16_t page) {
  if (page < 0 || page >= FACTS_PAGES) page = FACTS_KEEPING;
  PostMatchFlags = static_cast<uint8_t>((PostMatchFlags & ~FACTS_PAGE_MASK) | page << FACTS_PAGE_SHIFT);
}

// Out-of-range pages or columns answer "" (the code) or -1 (the name).
const char* MatchFacts_ColumnCode(int16_t page, int column) {
  if (page < 0 || page >= FACTS_PAGES || column < 0 || column >= FACTS_COLUMNS) return "";
  return kFactsColumns[page][column].code;
}

int16_t MatchFacts_ColumnName(int16_t page, int column) {
  if (page < 0 || page >= FACTS_PAGES || column < 0 || column >= FACTS_COLUMNS) return -1;
  return kFactsColumns[page][column].name;
}

// Minutes played, where longest is the side's longest minute off rounded down to 30. A full match
// (on 0, off 90, longest 90) gives 90. Coming on at 60 and going off at 90 gives 29, since a
// player who came on loses a minute. Playing on to 95 is capped at 90. A difference of 1 or less
// is returned as it stands.
int16_t MatchFacts_MinutesPlayed(int minuteOn, int minuteOff, int longest) {
  const int d = minuteOff - minuteOn;
  if (d == longest || d <= 1) return static_cast<int16_t>(d);
  if (d > longest) return static_cast<int16_t>(longest);
  return static_cast<int16_t>(minuteOn > 0 ? d - 1 : d);
}

const MatchFactsView& MatchFacts_View() { return gFacts.view; }

// Run once on entry. It finds the fixture and publishes it in PostMatchFixture, picks the side
// once per run of the pages, and fills the names, score, subtitle, row count and rows that the
// refresh functions and drawing then use.
void MatchFacts_Enter(bool graphs) {
  MatchFactsView& v = gFacts.view;
  v.fromResults = (PostMatchFlags & POST_MATCH_FROM_RESULTS) != 0;
  const int16_t club = GNW_GetHumanClub(1);
  v.fixture = club >= 0 ? FindFactsFixture(club, graphs) : int16_t{-1};
  PostMatchFixture = v.fixture;
  const int16_t home = v.fixture >= 0 ? Fixture_GetHomeClub(v.fixture) : int16_t{-1};
  const int16_t away = v.fixture >= 0 ? Fixture_GetAwayClub(v.fixture) : int16_t{-1};

  // On the first entry of a run, the side is 0 if the human club is the home side and 1 otherwise.
  // The first entry into the graphs also starts on the attack page. Later entries keep both.
  if ((PostMatchFlags & POST_MATCH_SIDE_CHOSEN) == 0) {
    MatchFactsSide = static_cast<uint16_t>((MatchFactsSide & ~1) | (home >= 0 && home == club ? 0 : 1));
    PostMatchFlags = static_cast<uint8_t>(PostMatchFlags | POST_MATCH_SIDE_CHOSEN);
    if (graphs) MatchFacts_SetPage(FACTS_ATTACK);
  }
  v.side = static_cast<int16_t>(MatchFactsSide & 1);

  // The names.
  const int16_t clubs[2] = {home, away};
  const uint8_t* setup = GetMatchSetupRecord();
  for (int side = 0; side < 2; ++side) {
    v.name[side][0] = '\0';
    // From the results, the name is copied byte by byte from the match setup record. It stops at a
    // zero byte, at SETUP_TEAM_NAME_SIZE, or one short of the buffer, and is always terminated.
    if (v.fromResults) {
      const uint8_t* name = setup + MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_NAME;
      int k = 0;
      for (; k < SETUP_TEAM_NAME_SIZE && k + 1 < static_cast<int>(sizeof v.name[side]) && name[k] != 0; ++k)
        v.name[side][k] = static_cast<char>(name[k]);
      v.name[side][k] = '\0';
    } else if (clubs[side] >= 0 && Fixture_GetCompetition(v.fixture) == COMP_SPECIAL) {
      FactsCopyName(v.name[side], sizeof v.name[side],
               GetTextNoAddr(kCountryTextBase + GNW_GetClubCountry(clubs[side])));
    } else if (clubs[side] >= 0) {
      FactsCopyName(v.name[side], sizeof v.name[side], GNW_GetClubName(GNW_GetClubDbId(clubs[side])));
    }
  }
  v.goals[0] = v.fixture >= 0 ? Fixture_GetHomeGoals(v.fixture) : BLANK_S16;
  v.goals[1] = v.fixture >= 0 ? Fixture_GetAwayGoals(v.fixture) : BLANK_S16;
  // From the results, the subtitle names the shown side. Otherwise it is the "Match Facts" text.
  if (v.fromResults)
    FactsCopyName(v.subtitle, sizeof v.subtitle, v.name[v.side]);
  else
    FactsCopyName(v.subtitle, sizeof v.subtitle, GetTextNoAddr(kTextMatchFacts));

  // The players shown.
  int count = 0;
  // From the results, the shown rows are the eleven plus the setup's substitute count. Otherwise
  // they are the match records holding a player. In both cases the count is clamped to
  // 0..FACTS_ROWS.
  if (v.fromResults) {
    count = LoadI16(setup + SETUP_SUBSTITUTES) + 11;
  } else {
    for (int slot = 0; slot < PLAYER_MATCH_RECORDS; ++slot)
      if (LoadI16(PlayerMatchRecords[slot] + MATCH_RECORD_PLAYER) >= 0) ++count;
  }
  v.rows = static_cast<int16_t>(std::clamp(count, 0, FACTS_ROWS));
  FactsFillRows();
  DPRINT(DEBUG_GENERAL, 10, "MatchFacts(): %s fixture %d side %d players %d page %d\n", graphs ? "graphs" : "table",
         v.fixture, v.side, v.rows, MatchFacts_Page());
}

// Run on every handler call. It fills each row's six cells for the current page and rebuilds the
// page list.
void MatchFacts_RefreshTable() {
  MatchFactsView& v = gFacts.view;
  v.page = MatchFacts_Page();
  for (int row = 0; row < FACTS_ROWS; ++row) {
    std::fill(std::begin(v.cell[row]), std::end(v.cell[row]), BLANK_S16);
    if (v.player[row] < 0) continue;
    // FACTS_OTHER shows every player. The keeping page shows only keepers, and the other pages
    // only outfield players; the remaining rows get dashes.
    const bool inGroup = v.page == FACTS_OTHER || v.keeper[row] == (v.page == FACTS_KEEPING);
    if (!inGroup) {
      std::fill(std::begin(v.cell[row]), std::end(v.cell[row]), FACTS_DASH);
      continue;
    }
    PageFigures(v.page, RecordOf(row), v.minutes[row], v.cell[row]);
  }
  BuildPageList();
}

// Run on every handler call. It forces a page that has graphs, then builds each graph's parts,
// axis top, length and labels from the rows' records.
void MatchFacts_RefreshGraphs() {
  MatchFactsView& v = gFacts.view;
  v.page = MatchFacts_Page();
  if (v.page < FACTS_DEFENSIVE || v.page > FACTS_OTHER) {
    v.page = FACTS_ATTACK;  // the keeping and possession pages have no graphs
    MatchFacts_SetPage(v.page);
  }
  const PageGraphs& page = kGraphs[v.page];
  v.graphCount = static_cast<int16_t>(page.count);
  // Four graphs stand 112 units apart and three stand 150 apart, all from x 193. Four graphs start
  // at 193, 305, 417 and 529, the last ending at 619.
  const int gap = page.count == 4 ? 112 : 150;
  for (int g = 0; g < page.count; ++g) {
    const GraphDef& def = page.graph[g];
    FactsGraph& graph = v.graph[g];
    graph = FactsGraph{};
    graph.title = def.title;
    graph.x = static_cast<int16_t>(193 + gap * g);
    graph.start = def.start;
    graph.parts = def.parts;
    graph.fixedAxis = def.bars == Bars::Fixed || def.bars == Bars::FixedSplit;
    graph.splitBars = def.bars == Bars::Split || def.bars == Bars::FixedSplit;
    graph.firstFull = def.bars == Bars::FirstFull;
    std::copy(std::begin(def.colour), std::end(def.colour), graph.colour);
    std::copy(std::begin(def.legend), std::end(def.legend), graph.legend);
    // most is the longest row figure for this graph. It sets the axis top, except for the time
    // graph, where it is the latest minute off.
    int most = 0;
    for (int row = 0; row < FACTS_ROWS; ++row) {
      std::fill(std::begin(graph.value[row]), std::end(graph.value[row]), int16_t{0});
      if (row >= v.rows || v.player[row] < 0) continue;
      GraphParts(v.page, g, RecordOf(row), graph.value[row]);
      // The time graph's axis is the minute off.
      most = std::max(most, def.bars == Bars::Time ? static_cast<int>(RecordOf(row)[PLAYER_MATCH_RECORD_MINUTE_OFF])
                                                   : GraphFigure(def.bars, graph.value[row]));
    }
    std::fill(std::begin(graph.label), std::end(graph.label), BLANK_S16);
    if (graph.fixedAxis) {
      graph.axisTop = kFixedAxis;
      graph.length = kGraphLength;
      graph.pixelsPerUnit = kFixedPixels;
    } else {
      // The axis top rises from start in steps of 5 until it reaches most. With start 5 and a
      // longest figure of 12, the top is 15.
      int top = def.start;
      while (top < most) top += 5;
      graph.axisTop = Clip(top);
      graph.length = static_cast<int16_t>(def.bars == Bars::Time ? kTimeGraphLength : kGraphLength);
      graph.pixelsPerUnit = static_cast<float>(graph.length) / static_cast<float>(top);
    }
    if (def.bars == Bars::Time) {
      const int16_t labels[4] = {0, 45, 90, 120};
      std::copy(std::begin(labels), std::end(labels), graph.label);
    } else {
      // Scaled labels divide the top into fifths: a top of 15 gives 0, 3, 6, 9 and so on. Labels
      // beyond the top are skipped when drawn.
      for (int k = 0; k < FACTS_GRAPH_LABELS; ++k) graph.label[k] = Clip(graph.axisTop * k / 5);
    }
  }
}

// Enters only when StatsScreen_Entered(2) reports a new entry, then refreshes every call. Answers
// 0.
int16_t MatchFactsTable_Handler(const MenuItem*) {
  if (StatsScreen_Entered(2)) MatchFacts_Enter(false);
  MatchFacts_RefreshTable();
  return 0;
}

// The graphs' header: it enters as the table does, but looks for the graphs' fixture.
int16_t MatchFactsGraphs_Handler(const MenuItem*) {
  if (StatsScreen_Entered(2)) MatchFacts_Enter(true);
  MatchFacts_RefreshGraphs();
  return 0;
}

// The keeping page has no graphs, so the button does nothing there. Otherwise it sets the graphs'
// option and view and leaves, so the next page shown is the graphs.
int16_t MatchFacts_ShowGraphs(MenuHotspot*) {
  if (MatchFacts_Page() == FACTS_KEEPING) {
    DPRINT(DEBUG_GENERAL, 10, "MatchFacts(): no graphs of the keeping page\n");
    return MENU_RESULT_DONE;
  }
  MenuOption = kFactsGraphsOption;
  PostMatchView = kFactsGraphsView;
  DPRINT(DEBUG_GENERAL, 10, "MatchFacts(): show graphs\n");
  return MENU_RESULT_LEAVE;
}

// Sets the table's option and view and leaves, whatever the current page.
int16_t MatchFacts_ShowStats(MenuHotspot*) {
  MenuOption = kFactsTableOption;
  PostMatchView = kFactsTableView;
  DPRINT(DEBUG_GENERAL, 10, "MatchFacts(): show stats\n");
  return MENU_RESULT_LEAVE;
}

// Page codes outside FACTS_DEFENSIVE..FACTS_OTHER change nothing and answer MENU_RESULT_DONE.
// Valid codes are stored and the screen is redrawn.
int16_t MatchFacts_GraphPage(int16_t page) {
  if (page < FACTS_DEFENSIVE || page > FACTS_OTHER) return MENU_RESULT_DONE;
  MatchFacts_SetPage(page);
  DPRINT(DEBUG_GENERAL, 10, "MatchFacts(): graphs page %d\n", page);
  return MENU_RESULT_REDRAW;
}

// The list rows that the table's MI_POPUP_ANCHOR points at; its text button opens them.
PopupRow* MatchFacts_PageList() { return gFacts.pageList; }

// Clears the view, marks it as having no fixture and no players, zeroes MatchFactsSide and builds
// a page list so that the anchor never points at unset rows.
void MatchFacts_Reset() {
  gFacts.view = MatchFactsView{};
  gFacts.view.fixture = -1;
  for (auto& row : gFacts.view.player) row = -1;
  MatchFactsSide = 0;
  BuildPageList();
}
// Registers MatchFacts_Reset with the RESET_MENUS group.
REGISTER_RESET(RESET_MENUS, MatchFacts_Reset);

// ---- the item tables ----

namespace {
// The graphs' page buttons.
int16_t KeepingClicked(MenuHotspot*) { return MatchFacts_GraphPage(FACTS_KEEPING); }
// Each button asks MatchFacts_GraphPage for its page. The "Possession" button passes
// FACTS_DISTRIBUTION, whose graphs are passing, dribbling and passes received.
int16_t DefenceClicked(MenuHotspot*) { return MatchFacts_GraphPage(FACTS_DEFENSIVE); }
int16_t PossessionClicked(MenuHotspot*) { return MatchFacts_GraphPage(FACTS_DISTRIBUTION); }
int16_t AttackClicked(MenuHotspot*) { return MatchFacts_GraphPage(FACTS_ATTACK); }
int16_t OtherClicked(MenuHotspot*) { return MatchFacts_GraphPage(FACTS_OTHER); }
}  // namespace

// The table screen: heading, table, a page-list button, a "show graphs" button, the exit icon
// (PostMatch_Exit) and DefaultBackHandler for the back action.
const MenuItem MatchFactsTableMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(MatchFactsTable_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(kFactsBackground), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_OWNER_DRAW, 0, 0, 640, 100, MenuArg(DrawHeading), {}},
    {MI_OWNER_DRAW, 0, 88, 640, 340, MenuArg(DrawTable), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_BUTTON, 32, 440, 244, 30, MenuArg(kFactsTextMatchAnalysis), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gFacts.pageList), {}},
    {MI_TEXT_BUTTON, 322, 440, 240, 30, MenuArg(kFactsTextShowGraphs), MenuArg(MatchFacts_ShowGraphs)},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(PostMatch_Exit)},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// The graphs screen: heading, graphs, five page buttons, a "show stats" button, and the same exit
// icon and back handler as the table.
const MenuItem MatchFactsGraphsMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(MatchFactsGraphs_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(kFactsBackground), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_OWNER_DRAW, 0, 0, 640, 100, MenuArg(DrawHeading), {}},
    {MI_OWNER_DRAW, 0, 88, 640, 330, MenuArg(DrawGraphs), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_BUTTON, 20, 420, 100, 22, MenuArg(kTextKeeping), MenuArg(KeepingClicked)},
    {MI_TEXT_BUTTON, 130, 420, 100, 22, MenuArg(kTextDefence), MenuArg(DefenceClicked)},
    {MI_TEXT_BUTTON, 240, 420, 100, 22, MenuArg(kFactsTextPossession), MenuArg(PossessionClicked)},
    {MI_TEXT_BUTTON, 350, 420, 100, 22, MenuArg(kFactsTextAttack), MenuArg(AttackClicked)},
    {MI_TEXT_BUTTON, 460, 420, 100, 22, MenuArg(kFactsTextOtherData), MenuArg(OtherClicked)},
    {MI_TEXT_BUTTON, 145, 450, 320, 22, MenuArg(kFactsTextShowStats), MenuArg(MatchFacts_ShowStats)},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(PostMatch_Exit)},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};
