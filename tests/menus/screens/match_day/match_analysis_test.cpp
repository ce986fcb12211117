// The screens around the human club's match: the view choice, Match
// Analysis, the Timeline and the pages after a match, on the small test world
// with a made-up MatchSetup and MatchResult.
#include "menus/screens/match_day/match_analysis.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "clubsim/clubfacade.h"
#include "engine/bytes.h"
#include "engine/machine.h"
#include "gamecode/matchclock.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchres.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchstates.h"
#include "gamecode/playsteps.h"
#include "menus/club_screen.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/screens/match_day/match_summary.h"
#include "menus/screens/office/managers_office.h"
#include "menus/screens/office/set_price.h"
#include "menus/screens/stats/stats_common.h"
#include "menus/system/front_end_state.h"
#include "menus/system/gn_layer.h"
#include "menus/system/menu_primitives.h"
#include "menus/system/text_layout_watch.h"
#include "menus/front_end/contgame.h"
#include "season/matchday.h"
#include "season/playfix.h"
#include "season/postmatch.h"
#include "world/seasonstate.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/funcs_records.h"

namespace {

uint8_t* StatsAt(int side, int slot) { return GetMatchResultRecord() + PlayerStatsOffset(side, slot); }
uint8_t* Rec(int side, int slot) { return StatsAt(side, slot) + PLAYER_STATS_RECORD; }
uint8_t* Team(int side) { return GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[side]; }

// The formation of custom tactic 40 on the first side's sheet: slot k at
// row (across) and column (along).
void PlaceSlot(int side, int slot, int row, int column) {
  uint8_t* formation = Team(side) + SETUP_TEAM_CUSTOM_FORMATIONS;
  StoreI16(formation + slot * TACTICS_SLOT_SIZE + TACTICS_SLOT_X, row);
  StoreI16(formation + slot * TACTICS_SLOT_SIZE + TACTICS_SLOT_Y, column);
}

class MatchAnalysisScreenTest : public ClubScreenTest {
 protected:
  void SetUp() override {
    ClubScreenTest::SetUp();
    ClearMatchRecords();
    GetMatchResultRecord()[MATCH_LOG] = MATCH_LOG_END;
    std::memset(GetMatchResultRecord() + MATCH_BALANCE, 0xFF, MATCH_BALANCE_MINUTES);
    std::strcpy(reinterpret_cast<char*>(Team(0)), "Home Town");
    std::strcpy(reinterpret_cast<char*>(Team(1)), "Away Rovers");
    Team(0)[SETUP_TEAM_HUMAN] = 1;  // the first side is the human club's
    StoreI16(Team(0) + SETUP_TEAM_TACTIC, 40);
    // A 4-4-2 on the plan: defenders column 4, midfield column 9, forwards 14.
    for (int k = 1; k <= 4; ++k) PlaceSlot(0, k, 2 + 3 * (k - 1), 4);
    for (int k = 5; k <= 8; ++k) PlaceSlot(0, k, 2 + 3 * (k - 5), 9);
    PlaceSlot(0, 9, 5, 14);
    PlaceSlot(0, 10, 9, 14);
    // The eleven: the keeper, then outfield players (the defender and the
    // forward of the human club, and others standing in).
    Player(0, tw::kKeeper);
    for (int slot = 1; slot < 11; ++slot) Player(slot, slot % 2 ? tw::kDefender : tw::kForward);
  }
  void Player(int slot, int16_t player, int side = 0) { StoreI16(Rec(side, slot) + MATCH_RECORD_PLAYER, player); }
  void CameOn(int slot, int16_t player) {
    Player(slot, player);
    Rec(0, slot)[MATCH_RECORD_OUTFIELD] = 1;
  }
  const MatchAnalysisView& Enter() {
    MatchAnalysis_Enter();
    MatchAnalysis_Refresh();
    return MatchAnalysis_View();
  }
};

// ---------------------------------------------------------------- the plan

TEST_F(MatchAnalysisScreenTest, ThePlanComesFromTheTacticWithTheKeeperInGoal) {
  PlaceSlot(0, 10, 20, -3);  // off the plan: at its nearest edge
  const MatchAnalysisView& v = Enter();
  EXPECT_EQ(v.side, 0);
  EXPECT_EQ(v.mode, ANALYSIS_PERFORMANCE);
  EXPECT_EQ(v.selected, 1);
  EXPECT_EQ(v.grid[7][1], 0);
  EXPECT_EQ(v.grid[2][4], 1);
  EXPECT_EQ(v.grid[11][9], 8);
  EXPECT_EQ(v.grid[14][0], 10) << "a slot outside the 15 x 18 plan is clamped onto it";
  int placed = 0;
  for (const auto& row : v.grid)
    for (int16_t cell : row) placed += cell >= 0;
  EXPECT_EQ(placed, 11);

  Team(0)[SETUP_TEAM_HUMAN] = 0;
  Team(1)[SETUP_TEAM_HUMAN] = 1;
  StoreI16(Team(1) + SETUP_TEAM_TACTIC, 45);  // a custom one with no slots placed: all at the corner
  const MatchAnalysisView& second = Enter();
  EXPECT_EQ(second.side, 1) << "the human club played second";
  EXPECT_EQ(second.grid[7][1], 0);
  EXPECT_EQ(second.grid[0][0], 10) << "the last of the slots stacked on one cell";
}

// ---------------------------------------------------------------- the modes

TEST_F(MatchAnalysisScreenTest, EachModeShowsItsSixFiguresAndLabelsInOrder) {
  uint8_t* r = Rec(0, 3);
  r[46] = 4, r[47] = 2, r[39] = 5, r[59] = 3, r[61] = 6, r[48] = 7;         // defence
  StoreI16(r + MATCH_RECORD_INVOLVEMENT, 80), StoreI16(r + MATCH_RECORD_WORKRATE, 70);
  r[23] = 9, r[41] = 11, r[MATCH_RECORD_ASSISTS] = 1;                      // possession
  r[MATCH_RECORD_PASSES_TO + 1] = 3, r[MATCH_RECORD_PASSES_TO + 5] = 4;    // 7 passes made
  r[MATCH_RECORD_PASSES_TO_DONE + 1] = 2, r[MATCH_RECORD_PASSES_TO_DONE + 5] = 3;
  r[40] = 2, r[42] = 1, r[17] = 3, r[44] = 2;                              // space and crosses
  r[33] = 1, r[52] = 1;                                                    // a missed penalty, a corner goal
  StoreU16(r + MATCH_RECORD_BITS, 2 << 2);                                 // two penalties scored
  r[MATCH_RECORD_SHOTS_ON] = 4, r[MATCH_RECORD_SHOTS_OFF] = 3, r[MATCH_RECORD_GOALS] = 2, r[26] = 5, r[25] = 1;
  StoreI16(r + MATCH_RECORD_PERFORMANCE, 77);
  r[MATCH_RECORD_TIME_ON_PITCH] = 90;
  StoreI16(StatsAt(0, 3) + PLAYER_STATS_CARD_STATE, 1);

  struct Case {
    int16_t mode;
    int32_t values[6];
    int16_t labels[6];
  };
  const Case cases[] = {
      {ANALYSIS_DEFENSIVE, {6, 5, 3, 4, 6, 7}, {938, 935, 939, 940, 941, 942}},
      {ANALYSIS_POSSESSION, {2, 80, 70, 9, 11, 1}, {943, 944, 958, 945, 946, 956}},
      {ANALYSIS_DISTRIBUTION, {7, 3, 5, 5, 2, 3}, {947, 948, 949, 950, 951, 952}},
      {ANALYSIS_DEADBALL, {3, 0, 0, 2, 0, 1}, {953, 954, 925, 955, 971, 972}},
      {ANALYSIS_ATTACK, {7, 2, 5, 4, 1, 7}, {1432, 973, 974, 922, 1642, 942}},
      {ANALYSIS_PERFORMANCE, {77, 2, 1, 90, 1, 0}, {243, 64, 956, 975, 976, 977}},
  };
  Enter();
  for (const Case& c : cases) {
    int32_t values[6];
    int16_t labels[6];
    EXPECT_FALSE(MatchAnalysis_Values(c.mode, 0, 3, values, labels));
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(values[i], c.values[i]) << "mode " << c.mode << " value " << i + 1;
      EXPECT_EQ(labels[i], c.labels[i]) << "mode " << c.mode << " label " << i + 1;
    }
    MatchAnalysis_SetMode(c.mode);
    MatchAnalysis_Refresh();
    const std::string label = std::to_string(c.values[0]) + "-" + std::to_string(c.values[3]) + "-" +
                              std::to_string(c.values[1]) + "-" + std::to_string(c.values[4]) + "-" +
                              std::to_string(c.values[2]) + "-" + std::to_string(c.values[5]);
    EXPECT_EQ(std::string(MatchAnalysis_View().label[3]), label) << "mode " << c.mode;
  }
  MatchAnalysis_SetMode(ANALYSIS_COVERAGE);
  MatchAnalysis_Refresh();
  for (int slot = 0; slot < 11; ++slot) EXPECT_STREQ(MatchAnalysis_View().label[slot], "") << "coverage: no labels";
}

TEST_F(MatchAnalysisScreenTest, GoalkeepersAlwaysShowTheirOwnFigures) {
  for (int slot : {0, 6}) {
    uint8_t* r = Rec(0, slot);
    r[43] = 3, r[53] = 2, r[55] = 1, r[MATCH_RECORD_CONCEDED] = 2, r[61] = 4;
    StoreI16(r + MATCH_RECORD_PERFORMANCE, 65);
  }
  Player(6, tw::kKeeper);  // a keeper playing outfield still counts as one
  const MatchAnalysisView& v = Enter();
  for (int16_t mode : {ANALYSIS_DEFENSIVE, ANALYSIS_ATTACK, ANALYSIS_PERFORMANCE}) {
    MatchAnalysis_SetMode(mode);
    MatchAnalysis_Refresh();
    EXPECT_STREQ(v.label[0], "65-5-1-2-4") << "performance, saved, fumbled, conceded, clearances";
    EXPECT_STREQ(v.label[6], "65-5-1-2-4");
    const int16_t labels[6] = {978, 979, -1, 980, 941, -1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(v.detailLabel[i], labels[i]) << i;
    EXPECT_EQ(v.detailValue[2], BLANK_S16);
    EXPECT_EQ(v.detailValue[0], 5);
  }
}

TEST_F(MatchAnalysisScreenTest, DistributionShowsThePickedPlayersPassesToEachTeamMate) {
  uint8_t* r = Rec(0, 3);
  r[MATCH_RECORD_PASSES_TO + 1] = 3, r[MATCH_RECORD_PASSES_TO_DONE + 1] = 2;
  r[MATCH_RECORD_PASSES_TO + 9] = 1;
  Rec(0, 5)[MATCH_RECORD_PASSES_TO + 10] = 2;
  Enter();
  MatchAnalysis_SetMode(ANALYSIS_DISTRIBUTION);
  MatchAnalysis_PickAt(30 * 4 + 40, 19 * 8 + 40);  // slot 3's cell: row 8, column 4
  ASSERT_EQ(MatchAnalysis_View().selected, 4);
  MatchAnalysis_Refresh();
  const MatchAnalysisView& v = MatchAnalysis_View();
  EXPECT_STREQ(v.label[1], "3-2");
  EXPECT_STREQ(v.label[9], "1-0");
  EXPECT_STREQ(v.label[5], "0-0");
  EXPECT_STREQ(v.label[0], "0-0-0-0-0") << "the keeper keeps his figures";
  EXPECT_STREQ(v.label[3], "4-2-0-0-0-0") << "the picked player his own";
  int16_t pairs[256];
  ASSERT_EQ(MatchAnalysis_PassLines(pairs), 2) << "lines to the team-mates he passed to";
  EXPECT_EQ(pairs[0], 3 * 16 + 1);
  EXPECT_EQ(pairs[1], 3 * 16 + 9);

  // With the goalkeeper picked everyone shows his own figures and lines.
  MatchAnalysis_PickAt(30 * 1 + 40, 19 * 7 + 40);
  ASSERT_EQ(MatchAnalysis_View().selected, 1);
  MatchAnalysis_Refresh();
  EXPECT_STREQ(v.label[1], "0-0-0-0-0-0");
  EXPECT_EQ(MatchAnalysis_PassLines(pairs), 3);
}

TEST_F(MatchAnalysisScreenTest, CardsAndInjuryInTheDetailRow) {
  struct Case {
    int16_t cardState;
    int16_t first, second;
    int16_t yellow, red;
  };
  const Case cases[] = {{0, 0, 0, 0, 0}, {1, 1209, 0, 1, 0}, {2, 1209, 1208, 2, 1}, {3, 0, 1208, 0, 1}};
  for (const Case& c : cases) {
    StoreI16(StatsAt(0, 0) + PLAYER_STATS_CARD_STATE, c.cardState);
    StoreI16(StatsAt(0, 0) + PLAYER_STATS_INJURY, c.cardState == 3 ? 1 : 0);
    Rec(0, 0)[MATCH_RECORD_GOALS] = static_cast<uint8_t>(c.cardState);
    Player(0, tw::kDefender);  // an outfield player in the first place, for the card figures
    const MatchAnalysisView& v = Enter();
    EXPECT_EQ(v.detailCard[0], c.first) << c.cardState;
    EXPECT_EQ(v.detailCard[1], c.second) << c.cardState;
    EXPECT_EQ(v.detailInjury, c.cardState == 3 ? 1210 : 0);
    EXPECT_STREQ(v.detailGoals, c.cardState == 0 ? "" : ("(" + std::to_string(c.cardState) + ")").c_str());
    EXPECT_EQ(v.detailName, 3000 + tw::kDefender);
  }
  // The card figures of the performance mode, for an outfield player.
  for (const Case& c : cases) {
    StoreI16(StatsAt(0, 4) + PLAYER_STATS_CARD_STATE, c.cardState);
    int32_t values[6];
    int16_t labels[6];
    MatchAnalysis_Values(ANALYSIS_PERFORMANCE, 0, 4, values, labels);
    EXPECT_EQ(values[4], c.yellow) << c.cardState;
    EXPECT_EQ(values[5], c.red) << c.cardState;
  }
}

TEST_F(MatchAnalysisScreenTest, SubstitutesWhoCameOnShareTheButtonRow) {
  struct Case {
    int count;
    std::vector<int16_t> x;
    int16_t w;
  };
  const Case cases[] = {{0, {}, 0},
                        {1, {20}, 570},
                        {2, {20, 295}, 285},
                        {3, {20, 200, 390}, 190},
                        {4, {20, 162, 304, 446}, 142},
                        {5, {20, 134, 248, 362, 476}, 114}};
  for (const Case& c : cases) {
    for (int slot = 11; slot < 16; ++slot) {
      Player(slot, -1);
      Rec(0, slot)[MATCH_RECORD_OUTFIELD] = 0;
    }
    Player(15, tw::kForward);  // on the bench, never came on
    for (int k = 0; k < c.count; ++k) CameOn(11 + k, tw::kDefender);
    const MatchAnalysisView& v = Enter();
    ASSERT_EQ(v.subCount, c.count);
    for (int k = 0; k < c.count; ++k) {
      EXPECT_EQ(v.subSlot[k], 11 + k);
      EXPECT_EQ(v.subBox[k].x, c.x[k]) << c.count << " buttons, button " << k;
      EXPECT_EQ(v.subBox[k].w, c.w);
      EXPECT_EQ(v.subBox[k].y, 344);
      EXPECT_EQ(v.subIcon[k], 1347) << "the rating icon";
    }
    for (int k = c.count; k < ANALYSIS_MAX_SUBS; ++k) EXPECT_EQ(v.subBox[k].w, 0);
    if (c.count > 0) {
      EXPECT_EQ(MatchAnalysis_PickSubstitute(c.count - 1), MENU_RESULT_REDRAW);
      EXPECT_EQ(MatchAnalysis_View().selected, 11 + c.count);
    }
    EXPECT_EQ(MatchAnalysis_PickSubstitute(c.count), MENU_RESULT_DONE) << "no button there";
  }
}

TEST_F(MatchAnalysisScreenTest, APlayerIsPickedStrictlyInsideHisBox) {
  Enter();
  // Slot 1 stands at row 2, column 4: his box is x 137-197, y 60-98 (exclusive).
  struct Case {
    int x, y;
    int16_t selected;
  };
  const Case cases[] = {{138, 61, 2}, {196, 97, 2}, {137, 61, 1}, {138, 60, 1}, {197, 80, 1}, {150, 98, 1}};
  for (const Case& c : cases) {
    MatchAnalysis_PickAt(30 * 1 + 40, 19 * 7 + 40);  // back to the keeper
    EXPECT_EQ(MatchAnalysis_PickAt(c.x, c.y), MENU_RESULT_REDRAW);
    EXPECT_EQ(MatchAnalysis_View().selected, c.selected) << c.x << "," << c.y;
  }
}

// The shaded rectangle that covers the point, or nullptr.
const CoverageCell* CellAt(const CoverageCell* cells, int count, int x, int y) {
  for (int i = 0; i < count; ++i)
    if (cells[i].x <= x && x < cells[i].x + cells[i].width && cells[i].y <= y && y < cells[i].y + cells[i].height)
      return &cells[i];
  return nullptr;
}

TEST_F(MatchAnalysisScreenTest, CoverageShadesEveryVisitedCellEvenTheFaintest) {
  const int map = 3;  // side 0, slot 3
  StoreI32(GetMatchResultRecord() + HeatCellOffset(map, 2, 5), 1000);
  StoreI32(GetMatchResultRecord() + HeatCellOffset(map, 4, 6), 5);    // far below the top: level 0
  StoreI32(GetMatchResultRecord() + HeatCellOffset(map, 6, 7), 500);  // level 7
  Enter();
  MatchAnalysis_PickAt(30 * 4 + 40, 19 * 8 + 40);
  MatchAnalysis_SetMode(ANALYSIS_COVERAGE);
  MatchAnalysis_Refresh();
  CoverageCell cells[COVERAGE_CELLS];
  ASSERT_EQ(MatchAnalysis_Coverage(cells), 3);
  // Zones along the pitch run across the plan (540 / 15 = 36 units each),
  // zones across it down the plan (285 / 18 units each).
  EXPECT_EQ(cells[0].x, 47 + 2 * 36);
  EXPECT_EQ(cells[0].y, 41 + 5 * 285 / 18);
  EXPECT_EQ(cells[0].width, 36);
  EXPECT_EQ(cells[0].height, 41 + 6 * 285 / 18 - (41 + 5 * 285 / 18));
  EXPECT_EQ(cells[0].opacity, 100) << "the busiest cell";
  EXPECT_EQ(cells[1].opacity, 53) << "a faint cell: level 0 becomes 6 %";
  EXPECT_EQ(cells[2].opacity, 7 * 100 / 15 / 2 + 50);
  // The markers show the overall rating group (5) in coverage.
  EXPECT_EQ(MatchAnalysis_View().rating[3], GNW_GetMatchPlayerRating(3, 0, 5, 0));

  // No counts: nothing shaded.
  MatchAnalysis_PickAt(30 * 1 + 40, 19 * 7 + 40);
  EXPECT_EQ(MatchAnalysis_Coverage(cells), 0);
}

// A goalkeeper who never left his area: his coverage lies on his goal, under
// his marker on the plan (row 7, column 1), for either side, the second
// side's map being turned round.
TEST_F(MatchAnalysisScreenTest, TheKeepersCoverageLiesOnHisGoal) {
  struct Case {
    int side;
    int goalLine, box, edge;  // zones along the pitch: his goal line, his area, its edge
  };
  for (const Case c : {Case{0, 0, 1, 2}, Case{1, 14, 13, 12}}) {
    std::memset(GetMatchResultRecord() + MATCH_HEAT_MAPS, 0, HEAT_MAP_COUNT * HEAT_MAP_SIZE);
    const int map = c.side * ANALYSIS_SLOTS;
    // Zones across are counted from the first side's right-hand touchline as
    // it attacks; the middle of the goal is between zones 8 and 9.
    StoreI32(GetMatchResultRecord() + HeatCellOffset(map, c.goalLine, 8), 400);
    StoreI32(GetMatchResultRecord() + HeatCellOffset(map, c.box, c.side == 0 ? 9 : 8), 600);
    StoreI32(GetMatchResultRecord() + HeatCellOffset(map, c.edge, 9), 50);
    Team(0)[SETUP_TEAM_HUMAN] = c.side == 0;
    Team(1)[SETUP_TEAM_HUMAN] = c.side == 1;
    StoreI16(Team(1) + SETUP_TEAM_TACTIC, 45);  // a custom one: the keeper stands in goal all the same
    Enter();
    ASSERT_EQ(MatchAnalysis_View().side, c.side);
    MatchAnalysis_PickAt(30 * 1 + 40, 19 * 7 + 40);  // the keeper
    ASSERT_EQ(MatchAnalysis_View().selected, 1);
    MatchAnalysis_SetMode(ANALYSIS_COVERAGE);
    MatchAnalysis_Refresh();
    CoverageCell cells[COVERAGE_CELLS];
    ASSERT_EQ(MatchAnalysis_Coverage(cells), 3) << c.side;
    const CoverageCell* at = CellAt(cells, 3, 62 + 30 * 1, 50 + 19 * 7);
    ASSERT_NE(at, nullptr) << "nothing shaded under the keeper's marker, side " << c.side;
    EXPECT_EQ(at->opacity, 100) << c.side;
    for (int i = 0; i < 3; ++i) {
      EXPECT_LE(cells[i].x + cells[i].width, 47 + 540 / 5) << "side " << c.side << " cell " << i;
      EXPECT_GT(cells[i].y, 41 + 285 / 3) << "side " << c.side << " cell " << i;
      EXPECT_LT(cells[i].y + cells[i].height, 41 + 2 * 285 / 3) << "side " << c.side << " cell " << i;
    }
  }
}

TEST_F(MatchAnalysisScreenTest, TheTitleHasTheScoreOfTheClubsMatchOrNone) {
  DayOfSeason = 40;
  PostMatchFlags = POST_MATCH_FROM_RESULTS;
  EXPECT_STREQ(Enter().title, "Home Town - Away Rovers") << "no match found: the score blank";
  const int16_t f = Fixture_Add(40, 0, tw::kHumanClub, tw::kLeagueClub, 0);
  ASSERT_GE(f, 0);
  Fixture_SetResult(f, 3, 1);
  EXPECT_STREQ(Enter().title, "Home Town 3 - 1 Away Rovers");
  EXPECT_EQ(MatchAnalysis_View().fixture, f);
  PostMatchFixture = -1;  // a visit that starts on the Timeline finds the match itself
  MatchTimeline_Enter();
  EXPECT_STREQ(MatchTimeline_View().title, "Home Town 3 - 1 Away Rovers");
}

// A -1 in the records is an empty cell, never a player.
TEST_F(MatchAnalysisScreenTest, AnEmptyPlaceShowsNothing) {
  Player(4, -1);
  const MatchAnalysisView& v = Enter();
  EXPECT_FALSE(v.takesPart[4]);
  EXPECT_EQ(v.name[4], -1);
  EXPECT_STREQ(v.label[4], "");
  MatchAnalysis_PickAt(30 * 4 + 40, 19 * 11 + 40);  // slot 4's cell
  MatchAnalysis_Refresh();
  EXPECT_EQ(v.detailName, -1);
  EXPECT_EQ(v.detailPerformance, BLANK_S16);
}

// ---------------------------------------------------------------- the timeline

TEST_F(MatchAnalysisScreenTest, TheRunOfPlayIsSmoothedAndGapsGiveFifty) {
  uint8_t* samples = GetMatchResultRecord() + MATCH_BALANCE;
  const int input[] = {80, 30, 0xFF, 100, 61};
  for (int i = 0; i < 5; ++i) samples[i] = static_cast<uint8_t>(input[i]);
  for (int i = 5; i < 90; ++i) samples[i] = 50;
  MatchTimeline_Enter();
  MatchTimeline_Refresh();
  const MatchTimelineView& t = MatchTimeline_View();
  // 80; 80 - 50 x 20 / 100 = 70; a gap 50; 50 - (-50) x 20 / 100 = 60;
  // 60 - (-1) x 20 / 100 = 60 (truncated towards zero).
  const int16_t expected[] = {80, 70, 50, 60, 60};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(t.smoothed[i], expected[i]) << "minute " << i;
  EXPECT_EQ(t.smoothed[119], 50) << "minutes without a sample";
  EXPECT_EQ(MatchTimeline_ValueAt(TIMELINE_LEFT), 70) << "minute 0 is drawn at minute 1's value";
}

TEST_F(MatchAnalysisScreenTest, TheAxisReachesOneHundredAndTwentyOnlyAfterExtraTime) {
  struct Case {
    int minutes;  // with a sample
    uint8_t timeOnPitch;
    int16_t length;
    int16_t labels;
  };
  const Case cases[] = {{90, 0, 90, 6}, {120, 0, 120, 8}, {0, 0, 1, 6}, {10, 95, 95, 8}, {120, 200, 120, 8}};
  for (const Case& c : cases) {
    uint8_t* samples = GetMatchResultRecord() + MATCH_BALANCE;
    std::memset(samples, 0xFF, MATCH_BALANCE_MINUTES);
    for (int i = 0; i < c.minutes; ++i) samples[i] = 40;
    samples[120] = 7;  // the 121st minute is never read
    Rec(0, 2)[MATCH_RECORD_TIME_ON_PITCH] = c.timeOnPitch;
    MatchTimeline_Enter();
    MatchTimeline_Refresh();
    const MatchTimelineView& t = MatchTimeline_View();
    EXPECT_EQ(t.length, c.length) << c.minutes << " " << int(c.timeOnPitch);
    EXPECT_EQ(t.xLabelCount, c.labels);
    EXPECT_FLOAT_EQ(t.scale, static_cast<float>(530 / c.length));
    // The last pixel column reads no sample past minute 119.
    const int last = TIMELINE_LEFT + static_cast<int>(t.length * t.scale) - 1;
    const int value = MatchTimeline_ValueAt(last);
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 100);
  }
}

void LogEntry(int n, uint8_t kind, int16_t minute, int16_t side, int16_t first, int16_t second = 0) {
  uint8_t* e = GetMatchResultRecord() + MATCH_LOG + n * MATCH_LOG_ENTRY_SIZE;
  e[MATCH_LOG_KIND] = kind;
  StoreI16(e + MATCH_LOG_PERIOD, minute < 45 ? 0 : 1);
  StoreI16(e + MATCH_LOG_MINUTE, minute);
  StoreI16(e + MATCH_LOG_SIDE, side);
  StoreI16(e + MATCH_LOG_FIRST, first);
  StoreI16(e + MATCH_LOG_SECOND, second);
}

TEST_F(MatchAnalysisScreenTest, EventsStandAtTheirMinuteOnLevelsPerSide) {
  auto name = [](int side, int entry, const char* text) {
    std::strcpy(reinterpret_cast<char*>(GetMatchSetupRecord() + SetupPlayerOffset(side, entry)), text);
  };
  name(0, 9, "Smith");
  name(1, 3, "Jones");
  name(0, 12, "Brown");
  for (int i = 0; i < 90; ++i) GetMatchResultRecord()[MATCH_BALANCE + i] = 50;
  LogEntry(0, 0, 10, 0, 9);        // goal, first side
  LogEntry(1, 2, 20, 0, 9);        // a booking: not shown
  LogEntry(2, 3, 30, 1, 16 + 3);   // sent off, second side
  LogEntry(3, 1, 60, 0, 9, 12);    // substitution: the one who came on
  LogEntry(4, 4, 70, 0, -1);       // a missed penalty by no one known
  LogEntry(5, 0, 89, 0, 9);
  LogEntry(6, 0, 89, 0, 9);
  LogEntry(7, 0, 89, 0, 9);
  GetMatchResultRecord()[MATCH_LOG + 8 * MATCH_LOG_ENTRY_SIZE] = MATCH_LOG_END;
  MatchTimeline_Enter();
  const MatchTimelineView& t = MatchTimeline_View();
  ASSERT_EQ(t.eventCount, 7);
  const float scale = 530 / 90;
  struct Want {
    int16_t kind, minute, level, labelY;
    const char* label;
  };
  const Want want[] = {
      {0, 10, 4, 350 + 80, " 10Min Goal Smith"},        {3, 30, 4, 150 - 80, " 30Min Red Card for Jones"},
      {1, 60, 3, 350 + 60, " 60Min Sub Brown"},          {4, 70, 2, 350 + 40, " 70Min Missed Pen "},
      {0, 89, 1, 350 + 20, " 89Min Goal Smith"},         {0, 89, 4, 350 + 80, " 89Min Goal Smith"},
      {0, 89, 3, 350 + 60, " 89Min Goal Smith"},
  };
  for (int i = 0; i < 7; ++i) {
    const TimelineEvent& e = t.events[i];
    EXPECT_EQ(e.kind, want[i].kind) << i;
    EXPECT_EQ(e.level, want[i].level) << i;
    EXPECT_EQ(e.labelY, want[i].labelY) << i;
    EXPECT_STREQ(e.label, want[i].label) << i;
    EXPECT_EQ(e.x, TIMELINE_LEFT + static_cast<int>(want[i].minute * scale)) << i;
    EXPECT_LE(e.labelX, e.x);
  }
}

// An own goal stands with the side that gained it and is marked as the
// scorer's own goal: the man who put it in plays for the other side.
TEST_F(MatchAnalysisScreenTest, AnOwnGoalStandsWithTheSideThatGainedIt) {
  std::strcpy(reinterpret_cast<char*>(GetMatchSetupRecord() + SetupPlayerOffset(1, 5)), "Claybarson");
  std::strcpy(reinterpret_cast<char*>(GetMatchSetupRecord() + SetupPlayerOffset(0, 9)), "Smith");
  for (int i = 0; i < 90; ++i) GetMatchResultRecord()[MATCH_BALANCE + i] = 50;
  LogEntry(0, 0, 60, 0, 16 + 5);    // during the match: for the first side, by the second side's man
  LogEntry(1, 0, 70, 1, 9, 7);      // as compiled (type code 7): for the second side, by the first side's man
  LogEntry(2, 0, 80, 0, 9, 2);      // an ordinary goal
  GetMatchResultRecord()[MATCH_LOG + 3 * MATCH_LOG_ENTRY_SIZE] = MATCH_LOG_END;
  MatchTimeline_Enter();
  const MatchTimelineView& t = MatchTimeline_View();
  ASSERT_EQ(t.eventCount, 3);
  struct Want {
    int16_t side, labelY;
    const char* label;
  };
  const Want want[] = {
      {0, 350 + 80, " 60Min Goal Claybarson (o.g.)"},
      {1, 150 - 80, " 70Min Goal Smith (o.g.)"},
      {0, 350 + 60, " 80Min Goal Smith"},
  };
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(t.events[i].side, want[i].side) << i;
    EXPECT_EQ(t.events[i].labelY, want[i].labelY) << i;
    EXPECT_STREQ(t.events[i].label, want[i].label) << i;
  }
}

// A match in which the second side made a change and the first side's
// forward missed a penalty (held by the keeper): once the match is over, the
// Timeline shows both, and the match summary the missed penalty.
TEST_F(MatchAnalysisScreenTest, ASubstitutionAndAMissedPenaltyReachThePagesAfterTheMatch) {
  auto name = [](int side, int entry, const char* text) {
    std::strcpy(reinterpret_cast<char*>(GetMatchSetupRecord() + SetupPlayerOffset(side, entry)), text);
  };
  name(0, 9, "Smith");
  name(1, 5, "Green");
  name(1, 12, "Brown");
  // Only the taker's place holds the forward's player number.
  for (int slot = 1; slot < 11; ++slot) Player(slot, -1);
  Player(9, tw::kForward);
  for (int i = 0; i < 90; ++i) GetMatchResultRecord()[MATCH_BALANCE + i] = 50;

  // The match: the sides' squads, a change at 60 and a penalty at 30.
  static int32_t clock = 0;
  MatchTimeProbe = [](const char*, std::initializer_list<int32_t>) -> int32_t { return clock; };
  for (int object = 0; object < MATCH_PLAYERS; ++object) {
    SideSlots[object / SIDE_OBJECTS][object % SIDE_OBJECTS] = static_cast<int16_t>(object);
    MatchObjects[object].playerNumber = -1;
  }
  MatchObjects[9].playerNumber = tw::kForward;
  GetMatchResultRecord()[MATCH_LOG] = MATCH_LOG_END;
  MatchLogCount = 0;
  period = 0;
  clock = 30 * 60 + 10;
  MatchState = STATE_OPEN_PLAY;
  BallCarrier = 9;
  NotePenaltyStruck(9);
  WatchPenalty();
  BallCarrier = 16;
  keeperHolder = 17;  // the keeper holds it
  WatchPenalty();
  keeperHolder = 0;
  period = 1;
  AddMatchLogEntry(LOG_SUBSTITUTION, 1, 60, 1, 16 + 5, 16 + 12);  // as a change logs itself
  RatingFlag = 1;
  CompileMatchResult();
  MatchTimeProbe = nullptr;

  MatchTimeline_Enter();
  const MatchTimelineView& t = MatchTimeline_View();
  ASSERT_EQ(t.eventCount, 2);
  EXPECT_EQ(t.events[0].kind, 4);
  EXPECT_STREQ(t.events[0].label, " 30Min Missed Pen Smith");
  EXPECT_EQ(t.events[0].side, 0);
  EXPECT_EQ(t.events[1].kind, 1);
  EXPECT_STREQ(t.events[1].label, " 60Min Sub Brown");
  EXPECT_EQ(t.events[1].side, 1);

  FillPlayerMatchRecords(0);
  Fixture_ClearAll();
  LastMatchFixture = Fixture_Add(DayOfSeason, COMP_LEAGUE, tw::kHumanClub, tw::kLeagueClub, 0);
  Fixture_SetResult(LastMatchFixture, 0, 0);
  MatchSummary_Build();
  ASSERT_EQ(MatchSummary_View().rows[0], 1);
  EXPECT_EQ(std::string(MatchSummary_RowText(0, 0)),
            std::string(GNW_GetPlayerSurname(tw::kForward)) + " Missed Pen 30");
  EXPECT_EQ(MatchSummary_View().rows[1], 0);
}

TEST_F(MatchAnalysisScreenTest, TheLogStopsAtItsRoomWithoutAnEndMark) {
  for (int n = 0; n < MATCH_LOG_ROOM; ++n) LogEntry(n, n % 2 ? 2 : 0, 5, 0, 9);  // no end mark
  MatchTimeline_Enter();
  EXPECT_EQ(MatchTimeline_View().eventCount, TIMELINE_MAX_EVENTS) << "at most 30 drawn";
  for (int n = 0; n < MATCH_LOG_ROOM; ++n) LogEntry(n, 2, 5, 0, 9);  // bookings only, still no end
  MatchTimeline_Enter();
  EXPECT_EQ(MatchTimeline_View().eventCount, 0);
}

// ---------------------------------------------------------------- the view choice

std::vector<std::pair<int, int>> gClicks;
size_t gClick = 0;
void ScriptedFrame(int* x, int* y, int* buttons) {
  if (gClick >= gClicks.size()) {
    *x = 128, *y = 450, *buttons = 1;  // an endless script ends on Commentary
    return;
  }
  *x = gClicks[gClick].first, *y = gClicks[gClick].second;
  *buttons = 1;
  ++gClick;
}

TEST_F(MatchAnalysisScreenTest, ALowMemoryMachineFollowsItsMatchByCommentary) {
  ViewChoicePointerFrame = ScriptedFrame;
  struct Case {
    int16_t lowMemory;
    std::vector<std::pair<int, int>> clicks;
    int16_t mode;
    int boxes;
    int taken;  // clicks used
  };
  const Case cases[] = {
      {0, {{320, 450}}, 1, 0, 1},                        // Scanner
      {0, {{5, 5}, {512, 450}}, 2, 0, 2},                // a miss, then Watch
      {1, {{320, 450}, {512, 450}, {128, 450}}, 0, 2, 3},  // refused twice, then Commentary
      {1, {{128, 450}}, 0, 0, 1},
  };
  for (const Case& c : cases) {
    LowMemoryPC = c.lowMemory;
    gClicks = c.clicks;
    gClick = 0;
    MenuOption = 46;
    MatchViewMode = -1;
    MatchDayFlags = c.mode == 0 ? 0 : MATCH_DAY_COMMENTARY_ONLY;
    MenuPrims_ClearCalls();
    ChooseMatchViewMode();
    EXPECT_EQ(MatchViewMode, c.mode);
    EXPECT_EQ(MatchDayFlags & MATCH_DAY_COMMENTARY_ONLY, c.mode == 0 ? MATCH_DAY_COMMENTARY_ONLY : 0);
    EXPECT_EQ(MenuOption, c.mode == 0 ? 25 : 46);
    EXPECT_EQ(gClick, static_cast<size_t>(c.taken));
    int boxes = 0;
    for (const MenuPrimCall& call : MenuPrims_Calls())
      if (call.name == "DoMessageBox" && call.text == "Not on a 16 Mb machine.") ++boxes;
    EXPECT_EQ(boxes, c.boxes);
  }
  LowMemoryPC = 0;
}

// The facade's view choice is the real one once the game is connected.
TEST_F(MatchAnalysisScreenTest, TheFacadeAsksTheViewChoice) {
  ViewChoicePointerFrame = ScriptedFrame;
  gClicks = {{512, 450}};
  gClick = 0;
  GNW_ChooseMatchView(0);
  EXPECT_EQ(MatchViewMode, 2);
}

// ---------------------------------------------------------------- the pages after a match

TEST_F(MatchAnalysisScreenTest, TabsNameTheNextPageAndTheExitEndsThePages) {
  struct Case {
    int16_t (*callback)(MenuHotspot*);
    int16_t view;
  };
  const Case cases[] = {{MatchAnalysis_TimelineTab, POST_MATCH_TIMELINE},
                        {MatchAnalysis_PitchActionTab, POST_MATCH_PITCH_ACTION},
                        {MatchTimeline_AnalysisTab, POST_MATCH_ANALYSIS},
                        {MatchTimeline_PitchActionTab, POST_MATCH_PITCH_ACTION},
                        {MatchPitchAction_AnalysisTab, POST_MATCH_ANALYSIS},
                        {MatchPitchAction_TimelineTab, POST_MATCH_TIMELINE}};
  for (const Case& c : cases) {
    PostMatchFlags = POST_MATCH_LEFT | POST_MATCH_FROM_RESULTS;
    PostMatchView = -5;
    EXPECT_EQ(c.callback(nullptr), MENU_RESULT_LEAVE);
    EXPECT_EQ(PostMatchView, c.view);
    EXPECT_EQ(PostMatchFlags, POST_MATCH_FROM_RESULTS);
  }
  // From the match day: the exit leaves the option alone.
  MenuOption = 46;
  PostMatchFlags = POST_MATCH_FROM_RESULTS | POST_MATCH_SIDE_CHOSEN;
  EXPECT_EQ(PostMatch_Exit(nullptr), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 46);
  EXPECT_EQ(PostMatchFlags, POST_MATCH_FROM_RESULTS | POST_MATCH_SIDE_CHOSEN | POST_MATCH_LEFT);
  // From the menus: back to the office.
  MenuOption = 77;
  PostMatchFlags = POST_MATCH_SIDE_CHOSEN;
  EXPECT_EQ(PostMatch_Exit(nullptr), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 3);
  EXPECT_EQ(PostMatchFlags, POST_MATCH_LEFT);
}

// "Advice" asks for the assistant's advice on the side the page shows, to
// come back to Match Analysis: from the menus it is option 74; among the
// match day's pages it is a page of its own and the day's option stays. The
// advice's exit names Match Analysis again.
TEST_F(MatchAnalysisScreenTest, AdviceAsksForTheShownSidesMatchAdvice) {
  StoreI16(Team(1) + SETUP_TEAM_TACTIC, 45);
  HumanTacticRecordHook = []() -> const uint8_t* { return nullptr; };  // no tactic files here
  struct Case {
    int16_t humanSide;
    uint8_t flags;
    int16_t option;  // MenuOption before and after
    int16_t optionAfter;
    int16_t view;  // PostMatchView after
  };
  const Case cases[] = {
      {0, 0, 77, 74, POST_MATCH_ANALYSIS},
      {1, POST_MATCH_SIDE_CHOSEN, 77, 74, POST_MATCH_ANALYSIS},
      {0, POST_MATCH_FROM_RESULTS, 46, 46, POST_MATCH_ADVICE},
      {1, POST_MATCH_FROM_RESULTS | POST_MATCH_SIDE_CHOSEN, 46, 46, POST_MATCH_ADVICE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.humanSide << " flags " << int{c.flags});
    Team(0)[SETUP_TEAM_HUMAN] = c.humanSide == 0 ? 1 : 0;
    Team(1)[SETUP_TEAM_HUMAN] = c.humanSide == 1 ? 1 : 0;
    ASSERT_EQ(Enter().side, c.humanSide);
    AdviceRequest = {1, 7, 3};  // an earlier squad report's
    MenuOption = c.option;
    PostMatchView = POST_MATCH_ANALYSIS;
    PostMatchFlags = c.flags;
    EXPECT_EQ(MatchAnalysis_AdviceButton(nullptr), MENU_RESULT_LEAVE);
    EXPECT_EQ(AdviceRequest.kind, 0);
    EXPECT_EQ(AdviceRequest.side, c.humanSide);
    EXPECT_EQ(AdviceRequest.returnOption, 77);
    EXPECT_EQ(MenuOption, c.optionAfter);
    EXPECT_EQ(PostMatchView, c.view);
    EXPECT_EQ(PostMatchFlags, c.flags) << "the pages go on";
    Advice_Open();
    EXPECT_EQ(Advice_View().kind, 0);
    EXPECT_EQ(Advice_View().side, c.humanSide);
    EXPECT_EQ(Advice_Exit(), MENU_RESULT_LEAVE);
    EXPECT_EQ(MenuOption, 77) << "back to Match Analysis";
  }
}

TEST_F(MatchAnalysisScreenTest, WithoutAMenuScreenThePagesAreOverAtOnce) {
  for (bool running : {true, false}) {
    SetMenuSystemRunning(running);
    for (int16_t view : {POST_MATCH_ANALYSIS, POST_MATCH_TIMELINE, POST_MATCH_PITCH_ACTION}) {
      SCOPED_TRACE(view);
      uint8_t flags = POST_MATCH_FROM_RESULTS;
      RunPostMatchPage(view, &flags);
      EXPECT_EQ(flags, POST_MATCH_FROM_RESULTS | POST_MATCH_LEFT);
    }
  }
}

// ---------------------------------------------------------------- in the real menu loop

class MatchAnalysisScreenRunTest : public ClubScreenRunTest {
 protected:
  const std::vector<menutest::Step> kExitClick = {menutest::ClickAt(20, 590, 456)};

  // One post-match page as the match day or the front end shows it, under
  // the steps; it must end by itself.
  void Visit(int16_t view, const std::vector<menutest::Step>& steps) {
    EXPECT_TRUE(menutest::RunDriven(steps, 2000, [&] { RunPostMatchPage(view, &PostMatchFlags); }));
  }

  void SetUp() override {
    ClubScreenRunTest::SetUp();
    ClearMatchRecords();
    GetMatchResultRecord()[MATCH_LOG] = MATCH_LOG_END;
    std::memset(GetMatchResultRecord() + MATCH_BALANCE, 50, 90);
    std::memset(GetMatchResultRecord() + MATCH_BALANCE + 90, 0xFF, MATCH_BALANCE_MINUTES - 90);
    std::strcpy(reinterpret_cast<char*>(Team(0)), "Home Town");
    std::strcpy(reinterpret_cast<char*>(Team(1)), "Away Rovers");
    Team(0)[SETUP_TEAM_HUMAN] = 1;
    StoreI16(Team(0) + SETUP_TEAM_TACTIC, 40);
    for (int k = 1; k <= 10; ++k) PlaceSlot(0, k, k, 3 + k);
    StoreI16(Rec(0, 0) + MATCH_RECORD_PLAYER, tw::kKeeper);
    for (int slot = 1; slot < 11; ++slot) StoreI16(Rec(0, slot) + MATCH_RECORD_PLAYER, tw::kDefender);
    Rec(0, 12)[MATCH_RECORD_OUTFIELD] = 1;
    StoreI16(Rec(0, 12) + MATCH_RECORD_PLAYER, tw::kForward);
  }
};

// The match day's pages: the analysis, a substitute picked, the Timeline tab,
// then the Timeline's exit.
TEST_F(MatchAnalysisScreenRunTest, ThePagesAfterAMatchRunUntilTheExit) {
  PostMatchView = POST_MATCH_ANALYSIS;
  PostMatchFlags = POST_MATCH_FROM_RESULTS;
  MenuOption = 46;
  ASSERT_TRUE(Run(MatchAnalysisMenu, {menutest::ClickAt(20, 300, 354), menutest::ClickAt(60, 472, 455)}));
  EXPECT_EQ(MatchAnalysis_View().selected, 13) << "the substitute's button picked him";
  EXPECT_EQ(MatchAnalysis_View().subCount, 1);
  EXPECT_EQ(PostMatchView, POST_MATCH_TIMELINE);
  EXPECT_EQ(PostMatchFlags & POST_MATCH_LEFT, 0);
  ASSERT_TRUE(Run(MatchTimelineMenu, {menutest::ClickAt(20, 590, 456)}));
  EXPECT_EQ(MatchTimeline_View().length, 90);
  EXPECT_NE(PostMatchFlags & POST_MATCH_LEFT, 0);
  EXPECT_EQ(MenuOption, 46) << "the match day goes on";
}

// The Timeline of a match with a change and a missed penalty, as the match
// day shows it: both stand on the graph with their minute and man (the page
// is grabbed to look at).
TEST_F(MatchAnalysisScreenRunTest, TheTimelineShowsAChangeAndAMissedPenalty) {
  auto name = [](int side, int entry, const char* text) {
    std::strcpy(reinterpret_cast<char*>(GetMatchSetupRecord() + SetupPlayerOffset(side, entry)), text);
  };
  std::strcpy(reinterpret_cast<char*>(Team(0)), "Home Town");
  std::strcpy(reinterpret_cast<char*>(Team(1)), "Away Rovers");
  name(0, 9, "Smith");
  name(1, 12, "Brown");
  StoreI16(Rec(0, 9) + MATCH_RECORD_PLAYER, tw::kForward);
  LogEntry(0, 4, 30, 0, tw::kForward);     // as compiled: the taker's player number
  LogEntry(1, 1, 60, 1, 16 + 5, 16 + 12);  // the man who came on is named
  GetMatchResultRecord()[MATCH_LOG + 2 * MATCH_LOG_ENTRY_SIZE] = MATCH_LOG_END;
  PostMatchView = POST_MATCH_TIMELINE;
  PostMatchFlags = POST_MATCH_FROM_RESULTS;
  MenuOption = 46;
  ASSERT_TRUE(Run(MatchTimelineMenu, {menutest::KeyAt(20, "ScrollLock"), menutest::ClickAt(60, 590, 456)}));
  menutest::KeepGrab("timeline_sub_missed_pen.tga");
  const MatchTimelineView& t = MatchTimeline_View();
  ASSERT_EQ(t.eventCount, 2);
  EXPECT_STREQ(t.events[0].label, " 30Min Missed Pen Smith");
  EXPECT_STREQ(t.events[1].label, " 60Min Sub Brown");
}

// A match's late goals and changes, as a seed-5 career's first match day
// has them: goals at 62, 71 and 74, changes after them, and, on the screen
// under the text layout watch, no label runs into another.
TEST_F(MatchAnalysisScreenRunTest, TheTimelinesLateEventsDoNotRunIntoEachOther) {
  auto name = [](int side, int entry, const char* text) {
    std::strcpy(reinterpret_cast<char*>(GetMatchSetupRecord() + SetupPlayerOffset(side, entry)), text);
  };
  name(0, 9, "Yarddalden");
  name(0, 7, "Bromtringley");
  name(0, 12, "Whitfield");
  name(0, 13, "Bronpenworth");
  name(0, 14, "Whitcombe");
  name(1, 9, "Okodiawkari");
  name(1, 12, "Duncraner");
  const struct {
    uint8_t kind;
    int16_t minute, side, first, second;
  } log[] = {{0, 12, 0, 9, 0},  {0, 62, 0, 7, 0},       {0, 71, 0, 9, 0},       {0, 74, 0, 7, 0},
             {1, 75, 1, 16 + 4, 16 + 12}, {1, 80, 0, 6, 13}, {0, 84, 1, 16 + 9, 0}, {1, 86, 0, 5, 14},
             {1, 88, 0, 4, 12}, {0, 89, 0, 9, 0}};
  int n = 0;
  for (const auto& e : log) LogEntry(n++, e.kind, e.minute, e.side, e.first, e.second);
  GetMatchResultRecord()[MATCH_LOG + n * MATCH_LOG_ENTRY_SIZE] = MATCH_LOG_END;
  PostMatchView = POST_MATCH_TIMELINE;
  PostMatchFlags = POST_MATCH_FROM_RESULTS;
  MenuOption = 46;
  TextFit_Enable(true);
  ASSERT_TRUE(Run(MatchTimelineMenu, {menutest::KeyAt(20, "ScrollLock"), menutest::ClickAt(60, 590, 456)}));
  menutest::KeepGrab("timeline_late_events.tga");
  const std::vector<std::string> faults = TextFit_Faults();
  TextFit_Enable(false);
  EXPECT_EQ(faults, std::vector<std::string>{});
  const MatchTimelineView& t = MatchTimeline_View();
  ASSERT_EQ(t.eventCount, n);
  EXPECT_STREQ(t.events[2].label, " 71Min Goal Yarddalden");
  EXPECT_STREQ(t.events[8].label, " 88Min Sub Whitfield");
  EXPECT_EQ(t.events[0].level, 4) << "the first label of a side keeps its turn's level";
  EXPECT_EQ(t.events[0].labelX, t.events[0].x);
}

// The layout on its own, whatever the minutes: in every row the labels keep
// apart, each stays between the left end and x 609, and a label whose turn's
// place is free stands there.
TEST(MatchTimelineLayOutTest, LabelsKeepApartWhateverTheMinutes) {
  struct Case {
    const char* what;
    std::vector<int> minutes;  // side 0 below 100, side 1 from 100
    int width;
  };
  const Case cases[] = {
      {"apart: every label at its turn's place", {10, 30, 50, 70, 110, 150}, 80},
      {"four at one minute", {60, 60, 60, 60}, 110},
      {"late ones crowd the right end", {62, 71, 74, 80, 86, 88, 89, 90}, 120},
      {"thirty at one minute", std::vector<int>(30, 45), 120},
      {"thirty at the end", std::vector<int>(30, 90), 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<TimelineEvent> events(c.minutes.size());
    for (size_t i = 0; i < events.size(); ++i) {
      TimelineEvent& e = events[i];
      e = TimelineEvent{};
      e.side = static_cast<int16_t>(c.minutes[i] >= 100 ? 1 : 0);
      e.minute = static_cast<int16_t>(c.minutes[i] % 100);
      e.x = static_cast<int16_t>(TIMELINE_LEFT + e.minute * 5);
      std::snprintf(e.label, sizeof e.label, " %dMin Goal Name", e.minute);
      e.labelW = static_cast<int16_t>(c.width);
    }
    MatchTimeline_LayOut(events.data(), static_cast<int>(events.size()), 4);
    int16_t turn[2] = {4, 4};
    for (size_t i = 0; i < events.size(); ++i) {
      const TimelineEvent& e = events[i];
      const int own = turn[e.side];
      turn[e.side] = static_cast<int16_t>(own == 1 ? 4 : own - 1);
      EXPECT_GE(e.level, 1) << i;
      EXPECT_LE(e.level, TIMELINE_LEVELS) << i;
      EXPECT_EQ(e.labelY, e.side == 1 ? TIMELINE_TOP - 20 * e.level : TIMELINE_BASE + 20 * e.level) << i;
      if (e.label[0] == '\0') continue;
      EXPECT_GE(e.labelX, TIMELINE_LABEL_LEFT) << i;
      EXPECT_LT(e.labelX + e.labelW, TIMELINE_RIGHT_LIMIT) << i;
      if (std::string(c.what).rfind("apart", 0) == 0) {
        EXPECT_EQ(e.level, own) << i;
        EXPECT_EQ(e.labelX, e.x) << i;
      }
      for (size_t j = 0; j < i; ++j) {
        const TimelineEvent& o = events[j];
        if (o.side != e.side || o.level != e.level || o.label[0] == '\0') continue;
        EXPECT_TRUE(e.labelX >= o.labelX + o.labelW || o.labelX >= e.labelX + e.labelW)
            << i << " runs into " << j << " at level " << e.level;
      }
    }
  }
}

// The day's later matches reuse the match records: a visit from the menus
// shows the human club's match that was kept.
TEST_F(MatchAnalysisScreenRunTest, AVisitFromTheMenusShowsTheKeptMatch) {
  EXPECT_FALSE(PostMatch_RestoreKeptMatch()) << "nothing kept yet";
  OfficeAppointmentFlag = 1;
  PostMatch_HumanClubPlayed();
  EXPECT_EQ(OfficeAppointmentFlag, 0);
  std::strcpy(reinterpret_cast<char*>(Team(0)), "Later Match");
  StoreI16(Rec(0, 3) + MATCH_RECORD_PLAYER, -1);
  // From the match day the records are the match just played: left alone.
  PostMatchFlags = POST_MATCH_FROM_RESULTS;
  Visit(POST_MATCH_PITCH_ACTION, kExitClick);
  EXPECT_STREQ(reinterpret_cast<char*>(Team(0)), "Later Match");
  // From the menus the kept match comes back.
  PostMatchFlags = 0;
  Visit(POST_MATCH_PITCH_ACTION, kExitClick);
  EXPECT_STREQ(reinterpret_cast<char*>(Team(0)), "Home Town");
  EXPECT_EQ(LoadI16(Rec(0, 3) + MATCH_RECORD_PLAYER), tw::kDefender);
}

// Pitch Action shows the human club's match as it was kept when it ended,
// though later matches of the day have changed the engine's counters; its
// tabs lead on, its exit ends the pages.
TEST_F(MatchAnalysisScreenRunTest, ThePitchActionPageShowsTheKeptMatchAndLeadsOn) {
  auto setCounters = [](int16_t shots) {
    for (MatchObject& o : MatchObjects) o.shots = o.shotsOnTarget = 0;
    MatchObjects[3].shots = shots;
    MatchObjects[3].shotsOnTarget = 2;
    MatchObjects[5].shots = 1;
    MatchObjects[SIDE_OBJECTS + 9].shots = 4;
    SideCorners[0] = 7;
    SideCorners[1] = 3;
    SideFouls[0] = 11;
    SideFouls[1] = 9;
    SideOffsides[0] = 2;
    SideOffsides[1] = 5;
    // Frames in possession: the first side in its defensive, attacking and
    // middle thirds 30, 20, 10; the second side 10, 0, 10.
    ThirdFrames[0][THIRD_DEFENSIVE] = 30;
    ThirdFrames[0][THIRD_ATTACKING] = 20;
    ThirdFrames[0][THIRD_MIDDLE] = 10;
    ThirdFrames[1][THIRD_DEFENSIVE] = 10;
    ThirdFrames[1][THIRD_ATTACKING] = 0;
    ThirdFrames[1][THIRD_MIDDLE] = 10;
  };
  setCounters(5);
  PostMatch_HumanClubPlayed();
  setCounters(99);  // a later match of the day
  std::strcpy(reinterpret_cast<char*>(Team(0)), "Later Match");

  // From the menus: the kept match, then the Timeline tab.
  MenuOption = 77;
  PostMatchFlags = 0;
  Visit(POST_MATCH_PITCH_ACTION, {menutest::KeyAt(20, "ScrollLock"), menutest::ClickAt(60, 426, 455)});
  menutest::KeepGrab("pitch_action.tga");
  const PitchActionView& v = MatchPitchAction_View();
  EXPECT_STREQ(v.title, "Home Town - Away Rovers");
  EXPECT_EQ(v.counters[0].shots, 6);
  EXPECT_EQ(v.counters[0].onTarget, 2);
  EXPECT_EQ(v.counters[1].shots, 4);
  EXPECT_EQ(v.counters[0].corners, 7);
  EXPECT_EQ(v.counters[1].fouls, 9);
  EXPECT_EQ(v.counters[1].offsides, 5);
  const int32_t first[4] = {v.shares.defence[0], v.shares.midfield[0], v.shares.attack[0], v.shares.overall[0]};
  const int32_t second[4] = {v.shares.defence[1], v.shares.midfield[1], v.shares.attack[1], v.shares.overall[1]};
  EXPECT_THAT(first, ::testing::ElementsAre(100, 50, 66, 72));
  EXPECT_THAT(second, ::testing::ElementsAre(34, 50, 0, 28));
  EXPECT_THAT(v.shares.bar, ::testing::ElementsAre(37, 25, 37));
  EXPECT_EQ(PostMatchView, POST_MATCH_TIMELINE);
  EXPECT_EQ(PostMatchFlags & POST_MATCH_LEFT, 0);
  EXPECT_EQ(MenuOption, 77);

  // The Match Analysis tab, then the exit back to the office.
  Visit(POST_MATCH_PITCH_ACTION, {menutest::ClickAt(20, 182, 455)});
  EXPECT_EQ(PostMatchView, POST_MATCH_ANALYSIS);
  Visit(POST_MATCH_PITCH_ACTION, kExitClick);
  EXPECT_NE(PostMatchFlags & POST_MATCH_LEFT, 0);
  EXPECT_EQ(MenuOption, 3) << "from the menus the office is next";
}

// A click on "Advice".
menutest::Step AdviceClick(uint32_t tick) {
  return menutest::ClickAt(tick, ANALYSIS_ADVICE_X + ANALYSIS_ADVICE_W / 2, ANALYSIS_ADVICE_Y + ANALYSIS_ADVICE_H / 2);
}

// The faults of the text layout watch about "Advice" or its box.
std::vector<std::string> AdviceButtonFaults() {
  const std::string box = std::to_string(ANALYSIS_ADVICE_X) + "," + std::to_string(ANALYSIS_ADVICE_Y);
  std::vector<std::string> out;
  for (const std::string& f : TextFit_Faults())
    if (f.find("Advice") != std::string::npos || f.find(box) != std::string::npos) out.push_back(f);
  return out;
}

// Among the match day's pages: "Advice" (where nothing overlaps it) shows the
// assistant's lines on the human side, with a menu bar that cannot lead away
// from the day; its exit shows Match Analysis again, whose Timeline tab leads
// on. The match day's option stays throughout.
TEST_F(MatchAnalysisScreenRunTest, TheMatchDaysAdviceLeadsBackToTheAnalysis) {
  PostMatchView = POST_MATCH_ANALYSIS;
  PostMatchFlags = POST_MATCH_FROM_RESULTS;
  MenuOption = 46;
  TextFit_Enable(true);
  Visit(PostMatchView, {menutest::KeyAt(20, "ScrollLock"), AdviceClick(60)});
  menutest::KeepGrab("analysis_advice_button.tga");
  EXPECT_THAT(AdviceButtonFaults(), ::testing::IsEmpty());
  TextFit_Enable(false);
  EXPECT_EQ(PostMatchView, POST_MATCH_ADVICE);
  EXPECT_EQ(AdviceRequest.kind, 0);
  EXPECT_EQ(AdviceRequest.side, 0);
  EXPECT_EQ(AdviceRequest.returnOption, 77);

  Visit(PostMatchView, {menutest::KeyAt(20, "ScrollLock"), menutest::ClickAt(60, 590, 456)});
  menutest::KeepGrab("match_advice.tga");
  EXPECT_EQ(Advice_View().kind, 0);
  EXPECT_EQ(Advice_View().side, 0);
  EXPECT_EQ(MenuBarRestricted, 1);
  EXPECT_EQ(PostMatchView, POST_MATCH_ANALYSIS);
  EXPECT_EQ(MenuOption, 46) << "the match day goes on";
  EXPECT_EQ(PostMatchFlags, POST_MATCH_FROM_RESULTS);

  Visit(PostMatchView, {menutest::ClickAt(20, 472, 455)});
  EXPECT_EQ(PostMatchView, POST_MATCH_TIMELINE) << "Match Analysis was shown again";
  EXPECT_EQ(MenuOption, 46);
}

// From the menus the advice is option 74, whose exit is option 77: Match
// Analysis again, whose Timeline tab leads on.
TEST_F(MatchAnalysisScreenRunTest, FromTheMenusTheAdviceIsItsOwnOptionAndComesBack) {
  PostMatch_HumanClubPlayed();
  PostMatchView = POST_MATCH_ANALYSIS;
  PostMatchFlags = 0;
  MenuOption = 77;
  auto dispatch = [](const std::vector<menutest::Step>& steps) {
    EXPECT_TRUE(menutest::RunDriven(steps, 2000, [] { DoMainMenuOption(); }));
  };
  dispatch({AdviceClick(20)});
  EXPECT_EQ(MenuOption, 74);
  EXPECT_EQ(AdviceRequest.kind, 0);
  EXPECT_EQ(AdviceRequest.side, 0);
  EXPECT_EQ(AdviceRequest.returnOption, 77);
  PostMatchView = POST_MATCH_PITCH_ACTION;  // whatever page was last
  dispatch({menutest::ClickAt(20, 590, 456)});
  EXPECT_EQ(Advice_View().kind, 0);
  EXPECT_EQ(MenuBarRestricted, 0) << "the menus' own menu bar";
  EXPECT_EQ(MenuOption, 77);
  EXPECT_EQ(PostMatchView, POST_MATCH_ANALYSIS);
  dispatch({menutest::ClickAt(20, 472, 455)});
  EXPECT_EQ(PostMatchView, POST_MATCH_TIMELINE) << "Match Analysis was shown again";
  EXPECT_EQ(MenuOption, 77);
}

// Before any match is kept there is nothing to count: even shares.
TEST_F(MatchAnalysisScreenRunTest, PitchActionBeforeAnyMatchShowsEvenShares) {
  MatchObjects[3].shots = 8;
  PostMatchFlags = POST_MATCH_FROM_RESULTS;
  Visit(POST_MATCH_PITCH_ACTION, kExitClick);
  const PitchActionView& v = MatchPitchAction_View();
  EXPECT_EQ(v.counters[0].shots, 0);
  EXPECT_EQ(v.shares.overall[0], 50);
  EXPECT_EQ(v.shares.overall[1], 50);
  EXPECT_THAT(v.shares.bar, ::testing::ElementsAre(0, 0, 0));
}

// Under its rows Pitch Action says that a goal from no shot (an own goal, a
// cross that went in) counts no shot on target, clear of the page's texts.
TEST_F(MatchAnalysisScreenRunTest, ThePitchActionPageSaysWhichGoalsAreNoShots) {
  MatchObjects[3].shots = 1;
  MatchObjects[3].shotsOnTarget = 1;
  PostMatch_HumanClubPlayed();
  MenuOption = 77;
  PostMatchFlags = 0;
  TextFit_Enable(true);
  Visit(POST_MATCH_PITCH_ACTION, {menutest::KeyAt(20, "ScrollLock"), menutest::ClickAt(60, 426, 455)});
  menutest::KeepGrab("pitch_action_note.tga");
  EXPECT_THAT(TextFit_Texts(),
              ::testing::Contains(std::string("Goals not from a shot (own goals, crosses that go in) add no shot on target")));
  EXPECT_THAT(TextFit_Faults(), ::testing::IsEmpty());
  TextFit_Enable(false);
}

// The bar after the match keeps the colours of the in-match page: the first
// side's third blue, the middle grey, the first side's attacking third red,
// whatever the kits.
TEST(MatchPitchActionColours, TheBarReadsAsTheInMatchPage) {
  EXPECT_EQ(MatchPitchAction_PartColour(0), 0x001F);
  EXPECT_EQ(MatchPitchAction_PartColour(1), 0x4A69);
  EXPECT_EQ(MatchPitchAction_PartColour(2), 0xF800);
  for (int part = 0; part < 3; ++part)
    EXPECT_EQ(MatchPitchAction_PartColour(part), GNColourRGB565[INFO_PITCH_BAR_COLOUR[part]]);
}

}  // namespace
