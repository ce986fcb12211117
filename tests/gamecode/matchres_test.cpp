/*
 * Tests how a match's events become its result. Goals and cards are recorded into per-side tables
 * as they happen (RecordGoal, RecordCard), and the live log takes entries through
 * AddMatchLogEntry. CompileMatchResult then writes team lists, totals, the man of the match and a
 * rewritten log into the record that GetMatchResultRecord returns. The fixture replaces the match
 * clock with a probe answering gMatchResSeconds, so each test sets an event's time just before
 * recording it. Heat maps and the penalty watch are driven the same way: set the shared match
 * globals, call one step, read the record back.
 */
#include "gamecode/matchres.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/bytes.h"
#include "gamecode/football.h"
#include "gamecode/matchclock.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "gamecode/playsteps.h"
#include "support/engine_fixture.h"

namespace {

// The time, in seconds, that every clock query answers; set it before a record call to choose the
// minute that call stores.
int32_t gMatchResSeconds;

// Gives each match object the player number 1000 + object, so a compiled field holding a player
// number (1009) can be told apart from one holding an object index (9).
class MatchResultTest : public EngineTest {
 protected:
  // Also called again inside the table-driven tests, so each case starts from the same objects and
  // a zero clock.
  void SetUp() override {
    EngineTest::SetUp();
    gMatchResSeconds = 0;
    // The probe ignores the step name and its arguments and answers every query with
    // gMatchResSeconds.
    MatchTimeProbe = [](const char*, std::initializer_list<int32_t>) -> int32_t { return gMatchResSeconds; };
    for (int object = 0; object < MATCH_PLAYERS; ++object) {
      MatchObject& o = MatchObjects[object];
      o.playerNumber = static_cast<int16_t>(1000 + object);
      // Slots 0-10 of each side are starters, rated 50 and marked as having played outfield; slots
      // 11 and up rate 0 and did not play.
      o.rating = object % SIDE_OBJECTS < 11 ? 50 : 0;
      o.playedOutfield = object % SIDE_OBJECTS < 11 ? 1 : 0;
      // Motion -1 is no motion: such an object adds nothing to the heat maps, as the object-6
      // check in the heat-map test relies on.
      o.motion = -1;
    }
  }
  // Team is the start of a side's team record inside the result record; TeamI16 reads a 16-bit
  // field at an offset from it.
  static uint8_t* Team(int side) { return GetMatchResultRecord() + TEAM_MATCH_RECORD_OFFSET[side]; }
  static int16_t TeamI16(int side, int offset) { return LoadI16(Team(side) + offset); }
  // The n-th fixed-size entry of the match log in the result record.
  static const uint8_t* Log(int n) { return GetMatchResultRecord() + MATCH_LOG + n * MATCH_LOG_ENTRY_SIZE; }
  // Uses the current score as the goal's index and then raises Score[side], so repeated calls fill
  // indexes 0, 1, 2 in turn. The scorer's action is set first because the goal's kind is taken
  // from it; there is no own-goal object (-1).
  static void Goal(int side, int scorerObject, int seconds, int action = 0, int distance = 5) {
    gMatchResSeconds = seconds;
    MatchObjects[scorerObject].action = static_cast<int16_t>(action);
    RecordGoal(side, Score[side]++, scorerObject, scorerObject, -1, STATE_GOAL, distance);
  }
  // RecordCard takes the card state and the sent-off flag from the object, so both must be set
  // before the call.
  static void Card(int object, int16_t cardState, int seconds, bool sentOff = false) {
    gMatchResSeconds = seconds;
    MatchObjects[object].cardState = cardState;
    MatchObjects[object].sentOff = sentOff ? 1 : 0;
    RecordCard(object);
  }
};

// Pins the code that each of the twelve goal kinds maps to.
TEST(GoalTypeCodes, EveryKind) {
  const int expected[12] = {2, 3, 8, 5, 3, 2, 3, 3, 6, 4, 4, 7};
  for (int kind = 0; kind < 12; ++kind) EXPECT_EQ(GoalTypeCode(kind), expected[kind]) << kind;
}

// Minutes are whole minutes elapsed, raised to at least 1 and capped by period at 46, 91, 106 and
// 121 (periods 0-3). For example, 93 × 60 s in period 1 is minute 93, capped to 91; 90 × 60 + 59 s
// stays 90.
TEST_F(MatchResultTest, GoalMinutesAreCappedByThePeriod) {
  struct Row {
    int8_t period;
    int seconds;
    int minute;
  };
  const Row rows[] = {
      {0, 0, 1},          {0, 59, 1},         {0, 600, 10},       {0, 47 * 60, 46}, {1, 93 * 60, 91},
      {1, 90 * 60 + 59, 90}, {2, 110 * 60, 106}, {3, 119 * 60, 119}, {3, 125 * 60, 121}, {4, 121 * 60, 121},
  };
  for (const Row& r : rows) {
    period = r.period;
    gMatchResSeconds = r.seconds;
    RecordGoal(0, 0, 3, 3, -1, STATE_GOAL, 5);
    EXPECT_EQ(GetGoalRecord(0, 0).minute, r.minute) << int(r.period) << " " << r.seconds;
    // The minute for the event just recorded agrees with the one stored in the goal record.
    EXPECT_EQ(CurrentEventMinute(), r.minute);
  }
}

// Each row pins kind, area and scorer for a scorer's action and shot distance. Action 0 turns from
// kind 1 to kind 2 between distances 22 and 23. With an own-goal object given, distance 10 stores
// kind 11 and object 9, while distance 23 keeps scorer 4 and kind 2.
TEST_F(MatchResultTest, GoalKindAndAreaFromTheScorersActionAndTheDistance) {
  struct Row {
    int16_t action;
    int distance;
    int ownGoal;
    int kind, area, scorer;
  };
  const Row rows[] = {
      {46, 5, -1, 10, 3, 4}, {87, 30, -1, 10, 1, 4}, {50, 12, -1, 5, 0, 4}, {84, 11, -1, 5, 3, 4},
      {55, 5, -1, 8, 1, 4},  {94, 15, -1, 8, 1, 4},  {60, 22, -1, 3, 1, 4}, {95, 21, -1, 3, 0, 4},
      {0, 23, -1, 2, 1, 4},  {0, 22, -1, 1, 1, 4},   {0, 11, -1, 1, 3, 4},  {7, 10, 20, 11, 3, 9},
      {7, 23, 20, 2, 1, 4},
  };
  // Every row writes the same slot (side 0, goal 2), so each result is read before the next row
  // overwrites it.
  for (const Row& r : rows) {
    MatchObjects[4].action = r.action;
    RecordGoal(0, 2, 9, 4, r.ownGoal, STATE_GOAL, r.distance);
    const GoalRecord& g = GetGoalRecord(0, 2);
    EXPECT_EQ(g.kind, r.kind) << r.action << " " << r.distance;
    EXPECT_EQ(g.area, r.area) << r.action << " " << r.distance;
    EXPECT_EQ(g.scorer, r.scorer) << r.action << " " << r.distance;
  }
  // No scorer named: the fallback, and the fallback's action.
  MatchObjects[9].action = 60;
  // No scorer (-1): the record falls back to object 9, and its kind follows object 9's action 60,
  // the same kind 3 that action 60 gave in the rows above.
  RecordGoal(1, -1, 9, -1, -1, STATE_GOAL, 5);
  EXPECT_EQ(GetGoalRecord(1, 0).scorer, 9);
  EXPECT_EQ(GetGoalRecord(1, 0).kind, 3);
}

// Cards are kept in one table per side, appended in call order.
TEST_F(MatchResultTest, CardsAppendPerSideAndStopAtTwenty) {
  // Three booked once and one sent off: the next record is the fifth.
  Card(1, 1, 600);
  Card(2, 1, 700);
  Card(3, 1, 800);
  Card(4, 0, 900, true);
  Card(17, 1, 1000);  // the other side's first
  EXPECT_EQ(GetCardRecordCount(0), 4);
  EXPECT_EQ(GetCardRecordCount(1), 1);
  // A second booking is a new record of kind 3; the first stays.
  Card(2, 2, 4000);
  ASSERT_EQ(GetCardRecordCount(0), 5);
  EXPECT_EQ(CARD_OBJECT(GetCardRecord(0, 1)), 2);
  EXPECT_EQ(CARD_KIND(GetCardRecord(0, 1)), 1);
  // 700 s is minute 11, whole minutes elapsed.
  EXPECT_EQ(CARD_MINUTE(GetCardRecord(0, 1)), 11);
  EXPECT_EQ(CARD_OBJECT(GetCardRecord(0, 4)), 2);
  EXPECT_EQ(CARD_KIND(GetCardRecord(0, 4)), 3);
  EXPECT_EQ(CARD_MINUTE(GetCardRecord(0, 4)), 46);  // capped in the first half
  // A straight sending-off (card state 0 with sentOff set) is also stored as kind 3.
  EXPECT_EQ(CARD_KIND(GetCardRecord(0, 3)), 3);
  EXPECT_EQ(CARD_OBJECT(GetCardRecord(1, 0)), 17);
  // Thirty more bookings fill side 0 to MAX_CARD_RECORDS; the extra ones are dropped, earlier
  // records are kept and side 1 is untouched.
  for (int i = 0; i < 30; ++i) Card(5, 1, 100);
  EXPECT_EQ(GetCardRecordCount(0), MAX_CARD_RECORDS);
  EXPECT_EQ(CARD_OBJECT(GetCardRecord(0, 4)), 2);
  EXPECT_EQ(GetCardRecordCount(1), 1);
  // ClearTables empties the card tables, so the count goes back to 0.
  MatchResults_ClearTables();
  EXPECT_EQ(GetCardRecordCount(0), 0);
}

// A minute alone does not tell the period: the 45th is in either half, the
// 90th in the second half or in extra time. The log keeps the period of each event.
TEST_F(MatchResultTest, TheLogKeepsThePeriodOfEachEvent) {
  // A goal at 45:30 in period 1 and a sending-off at 45:40 both show minute 45; only the period
  // stored with them places them in the second half.
  period = 1;
  Goal(0, 9, 45 * 60 + 30);
  Card(18, 2, 45 * 60 + 40, true);
  period = 2;
  Goal(1, 20, 90 * 60 + 20);
  CompileMatchResult();
  struct LogRow {
    int kind, period, minute;
  };
  const LogRow log[] = {{LOG_GOAL, 1, 45}, {LOG_GOAL, 2, 90}, {LOG_RED, 1, 45}};
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(Log(n)[MATCH_LOG_KIND], log[n].kind) << n;
    EXPECT_EQ(LoadI16(Log(n) + MATCH_LOG_PERIOD), log[n].period) << n;
    EXPECT_EQ(LoadI16(Log(n) + MATCH_LOG_MINUTE), log[n].minute) << n;
  }
  // The end marker follows the last entry.
  EXPECT_EQ(Log(3)[MATCH_LOG_KIND], MATCH_LOG_END);
}

// Side 0 scores at minutes 1 and 91 and side 1 at minute 30. Side 0 gets one booking and one
// straight sending-off; object 18 of side 1 is booked twice and sent off.
TEST_F(MatchResultTest, CompiledResultFromTheGoalAndCardTables) {
  period = 0;
  Goal(0, 9, 0);                  // minute 1
  Goal(1, 20, 30 * 60, 50, 15);   // a volley from outside the area
  period = 1;
  Goal(0, 10, 93 * 60, 60, 25);   // minute 91
  Card(18, 1, 50 * 60);
  Card(18, 2, 80 * 60);           // his second booking
  MatchObjects[18].sentOff = 1;
  Card(5, 1, 70 * 60);
  Card(6, 0, 75 * 60, true);
  // Shot totals are summed over a side's objects. Side 0 (objects 9 and 10) has 5 shots with 3 on
  // target, giving 3 on and 2 off; side 1 (object 20) has 3 shots with 1 on, giving 1 on and 2
  // off.
  MatchObjects[9].shots = 4, MatchObjects[9].shotsOnTarget = 2;
  MatchObjects[10].shots = 1, MatchObjects[10].shotsOnTarget = 1;
  MatchObjects[20].shots = 3, MatchObjects[20].shotsOnTarget = 1;
  SideCorners[0] = 7, SideCorners[1] = 2;
  SideFouls[1] = 11;
  // Only the low 16 bits of the possession count reach TEAM_POSSESSION_LOW, so 0x12345 reads back
  // as 0x2345.
  SidePossession[0] = 0x12345;
  MatchObjects[9].goals = 1;  // his goal makes him the man of the match
  RatingFlag = 1;
  CompileMatchResult();

  // Side 0: two goals, the list ends after them.
  EXPECT_EQ(TeamI16(0, TEAM_GOAL_LIST + 0 * 8 + GOAL_ENTRY_SCORER), 1009);
  EXPECT_EQ(Team(0)[TEAM_GOAL_LIST + 0 * 8 + GOAL_ENTRY_MINUTE], 1);
  // The packed byte holds the goal type code in its low bits and the area shifted up by 5. The
  // first goal, action 0 from distance 5, is kind 1 in area 3.
  EXPECT_EQ(Team(0)[TEAM_GOAL_LIST + 0 * 8 + GOAL_ENTRY_PACKED], GoalTypeCode(1) | 3 << 5);
  EXPECT_EQ(TeamI16(0, TEAM_GOAL_LIST + 1 * 8 + GOAL_ENTRY_SCORER), 1010);
  EXPECT_EQ(Team(0)[TEAM_GOAL_LIST + 1 * 8 + GOAL_ENTRY_MINUTE], 91);
  EXPECT_EQ(Team(0)[TEAM_GOAL_LIST + 1 * 8 + GOAL_ENTRY_PACKED], GoalTypeCode(3) | 1 << 5);
  // A scorer of -1 ends a side's goal list.
  EXPECT_EQ(TeamI16(0, TEAM_GOAL_LIST + 2 * 8), -1);
  EXPECT_EQ(TeamI16(1, TEAM_GOAL_LIST + 0 * 8), 1020);
  EXPECT_EQ(Team(1)[TEAM_GOAL_LIST + GOAL_ENTRY_MINUTE], 30);
  EXPECT_EQ(Team(1)[TEAM_GOAL_LIST + GOAL_ENTRY_PACKED], GoalTypeCode(5) | 0 << 5 | 1 << 7);
  EXPECT_EQ(TeamI16(1, TEAM_GOAL_LIST + 1 * 8), -1);

  // Cards: side 0 a booking at 70 and a sending-off at 75; side 1 the two bookings of one player.
  const uint8_t cards0[6] = {70, 1, 75, 3, 0xFF, 0xFF};
  const uint8_t cards1[6] = {50, 1, 80, 3, 0xFF, 0xFF};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Team(0)[TEAM_CARD_LIST + i], cards0[i]) << i;
    EXPECT_EQ(Team(1)[TEAM_CARD_LIST + i], cards1[i]) << i;
  }
  EXPECT_EQ(Team(0)[TEAM_CARD_LIST + 39], 0xFF);

  struct Row {
    int side, offset, expected;
  };
  // A player booked twice and sent off counts only as sent off, so side 1 shows 0 booked and 1
  // sent off. Each OPP field copies the other side's total. The man of the match is stored as a
  // player number for his side and as -1 for the other.
  const Row rows[] = {
      {0, TEAM_SHOTS_ON, 3},      {0, TEAM_SHOTS_OFF, 2},     {1, TEAM_SHOTS_ON, 1},    {1, TEAM_SHOTS_OFF, 2},
      {0, TEAM_CORNERS, 7},       {1, TEAM_FOULS, 11},        {0, TEAM_POSSESSION_LOW, 0x2345},
      {0, TEAM_CORNERS_COPY, 7},  {0, TEAM_SHOTS_ON_COPY, 3}, {0, TEAM_SHOTS_OFF_COPY, 2},
      {0, TEAM_BOOKED, 1},        {0, TEAM_SENT_OFF, 1},      {1, TEAM_BOOKED, 0},      {1, TEAM_SENT_OFF, 1},
      {0, TEAM_OPP_CORNERS, 2},   {0, TEAM_OPP_SHOTS_ON, 1},  {0, TEAM_OPP_SHOTS_OFF, 2},
      {0, TEAM_OPP_BOOKED, 0},    {0, TEAM_OPP_SENT_OFF, 1},  {1, TEAM_OPP_CORNERS, 7}, {1, TEAM_OPP_BOOKED, 1},
      {0, TEAM_MAN_OF_MATCH, 1009}, {1, TEAM_MAN_OF_MATCH, -1},
  };
  for (const Row& r : rows) EXPECT_EQ(TeamI16(r.side, r.offset), r.expected) << r.side << " " << r.offset;

  // The log: side 0's goals, side 0's sending-off, side 1's goal, side 1's sending-off, the end.
  struct LogRow {
    int kind, period, minute, side, first, second;
  };
  // In the compiled log a goal names its scorer by object index and carries the goal type code,
  // while a sending-off names the player by player number.
  const LogRow log[] = {
      {LOG_GOAL, 0, 1, 0, 9, GoalTypeCode(1)}, {LOG_GOAL, 1, 91, 0, 10, GoalTypeCode(3)},
      {LOG_RED, 1, 75, 0, 1006, 0},            {LOG_GOAL, 0, 30, 1, 20, GoalTypeCode(5)},
      {LOG_RED, 1, 80, 1, 1018, 0},
  };
  for (int n = 0; n < 5; ++n) {
    const uint8_t* e = Log(n);
    EXPECT_EQ(e[MATCH_LOG_KIND], log[n].kind) << n;
    EXPECT_EQ(LoadI16(e + MATCH_LOG_PERIOD), log[n].period) << n;
    EXPECT_EQ(LoadI16(e + MATCH_LOG_MINUTE), log[n].minute) << n;
    EXPECT_EQ(LoadI16(e + MATCH_LOG_SIDE), log[n].side) << n;
    EXPECT_EQ(LoadI16(e + MATCH_LOG_FIRST), log[n].first) << n;
    EXPECT_EQ(LoadI16(e + MATCH_LOG_SECOND), log[n].second) << n;
  }
  EXPECT_EQ(Log(5)[MATCH_LOG_KIND], MATCH_LOG_END);
  EXPECT_EQ(MatchLogCount, 5);
}

// After 23 goals, Score counts all of them, but the goal table stops at 20: record 19 is the 20th
// goal, at minute 20.
TEST_F(MatchResultTest, PastTwentyGoalsTheTablesHoldAndTheScoreCountsOn) {
  for (int i = 0; i < 23; ++i) Goal(0, 9 + i % 2, 60 * (i + 1));
  Card(17, 1, 100);
  CompileMatchResult();
  EXPECT_EQ(Score[0], 23);
  EXPECT_EQ(GetGoalRecord(0, 19).minute, 20);
  for (int n = 0; n < GOAL_LIST_GOALS; ++n)
    EXPECT_EQ(TeamI16(0, TEAM_GOAL_LIST + n * 8), 1009 + n % 2) << n;
  // The compiled goal list alternates 1009 and 1010 up to GOAL_LIST_GOALS entries; entry 19 holds
  // the -1 end marker.
  EXPECT_EQ(TeamI16(0, TEAM_GOAL_LIST + 19 * 8), -1);
  // The card list behind the goal list is whole.
  EXPECT_EQ(Team(0)[TEAM_CARD_LIST], 0xFF);
  // Side 1's single booking, at 100 s, opens its card list with minute 1, showing that the full
  // goal list did not spill into the card list.
  EXPECT_EQ(Team(1)[TEAM_CARD_LIST], 1);
  // The log: 20 goals of side 0, then side 1 has no sending-off.
  EXPECT_EQ(MatchLogCount, 20);
  EXPECT_EQ(Log(19)[MATCH_LOG_KIND], LOG_GOAL);
  EXPECT_EQ(Log(20)[MATCH_LOG_KIND], MATCH_LOG_END);
}

TEST_F(MatchResultTest, ManOfTheMatchTieBreak) {
  // Everyone rates 65: the score decides. Three goals or more count 100 each,
  // an assist 50; on equal scores the first in side and slot order.
  struct Row {
    int16_t goals20, assists7;
    int side, player;
  };
  const Row rows[] = {{0, 0, 0, 0}, {0, 1, 0, 7}, {3, 1, 1, 4}, {2, 0, 0, 0}};
  for (const Row& r : rows) {
    // Clears every module and refills the fixture, so one row's goals and ratings do not carry
    // into the next.
    ResetAllModules();
    SetUp();
    // Goals and assists count in the rating too: balance them with own goals
    // (-4 each) and statistic 38 (-2 each) so the ratings stay level.
    MatchObjects[20].goals = r.goals20;
    MatchObjects[20].ownGoals = static_cast<int16_t>(2 * r.goals20);
    MatchObjects[7].assists = r.assists7;
    MatchObjects[7].stat38 = r.assists7;
    ASSERT_EQ(Football_CalcPlayerRating(1, 20), 65);
    ASSERT_EQ(Football_CalcPlayerRating(1, 7), 65);
    // Both outputs start at -2, so the checks show that the call wrote each of them.
    int side = -2, player = -2;
    ChooseManOfTheMatch(&side, &player);
    EXPECT_EQ(side, r.side) << r.goals20 << " " << r.assists7;
    EXPECT_EQ(player, r.player) << r.goals20 << " " << r.assists7;
    // Being chosen adds 1 to the rating (65 to 66), while the next object in order stays at 65.
    // Rows: level scores pick side 0 player 0; one assist (50) picks player 7; three goals (300)
    // beat it; two goals count nothing.
    EXPECT_EQ(MatchObjects[side * 16 + player].rating, 66);
    EXPECT_EQ(MatchObjects[(side * 16 + player + 1) % 32].rating, 65);
  }
}

TEST_F(MatchResultTest, ManOfTheMatchIsTheBestRatedAndNobodyWhenNoOnePlayed) {
  // Object 22's goal lifts its rating above the other starters' 50, so side 1, slot 6 is chosen
  // and its rating ends at 74.
  MatchObjects[22].goals = 1;
  int side, player;
  ChooseManOfTheMatch(&side, &player);
  EXPECT_EQ(side, 1);
  EXPECT_EQ(player, 6);
  EXPECT_EQ(MatchObjects[22].rating, 74);
  // A substitute (object 11-15) is not considered.
  MatchObjects[13].rating = 50, MatchObjects[13].playedOutfield = 1, MatchObjects[13].goals = 9;
  ChooseManOfTheMatch(&side, &player);
  EXPECT_EQ(player, 6);
  // With nobody marked as having played, both outputs are -1 and the compiled records store -1 for
  // both sides.
  for (auto& o : MatchObjects) o.playedOutfield = 0, o.playedInGoal = 0;
  ChooseManOfTheMatch(&side, &player);
  EXPECT_EQ(side, -1);
  EXPECT_EQ(player, -1);
  CompileMatchResult();
  EXPECT_EQ(TeamI16(0, TEAM_MAN_OF_MATCH), -1);
  EXPECT_EQ(TeamI16(1, TEAM_MAN_OF_MATCH), -1);
}

TEST_F(MatchResultTest, HeatMapsCountZonesAlongFromYAndAcrossFromX) {
  SetPitchGeometry();
  uint8_t* result = GetMatchResultRecord();
  auto cell = [&](int map, int along, int across) { return LoadI32(result + HeatCellOffset(map, along, across)); };
  struct Row {
    int8_t period;
    int16_t x, y;
    int along, across;
  };
  // Along: (y - 122) x 15 / 1920; across: (x - 156) x 18 / 1280.
  const Row rows[] = {
      {0, 156, 122, 0, 0},    {0, 1436, 2042, 14, 17}, {0, 100, 50, 0, 0},  {0, 796, 1082, 7, 9},
      {0, 1500, 2100, 14, 17}, {1, 156, 122, 14, 17},  {3, 796, 1082, 7, 8}, {2, 300, 500, 2, 2},
  };
  for (const Row& r : rows) {
    // Both clears come first, so every checked cell holds exactly this row's single count.
    MatchResults_ClearTables();
    ClearHeatMaps();
    period = r.period;
    MatchObjects[5].motion = 0;
    MatchObjects[5].x = r.x, MatchObjects[5].y = r.y;
    ballX = r.x, ballY = r.y;
    PossessionSide = 1;
    // The ball counts in HEAT_BALL_MAP + PossessionSide; with side 1 in possession, the base ball
    // map stays 0.
    UpdateHeatMaps(result);
    EXPECT_EQ(cell(5, r.along, r.across), 1) << int(r.period) << " " << r.x << "," << r.y;
    // The ball's map is never mirrored.
    const bool mirrored = r.period == 1 || r.period == 3;
    const int ballAlong = mirrored ? 14 - r.along : r.along, ballAcross = mirrored ? 17 - r.across : r.across;
    EXPECT_EQ(cell(HEAT_BALL_MAP + 1, ballAlong, ballAcross), 1) << int(r.period);
    EXPECT_EQ(cell(HEAT_BALL_MAP, ballAlong, ballAcross), 0);
    EXPECT_EQ(cell(6, r.along, r.across), 0);  // no motion, no count
  }
  // Only open play counts.
  ClearHeatMaps();
  // Outside open play (here a corner), nothing is counted.
  MatchState = STATE_CORNER;
  UpdateHeatMaps(result);
  EXPECT_EQ(cell(HEAT_BALL_MAP + 1, 2, 2), 0);
}

TEST_F(MatchResultTest, TheLiveLogStopsAt199Entries) {
  uint8_t* result = GetMatchResultRecord();
  // A byte planted at MATCH_BALANCE, just past the log, shows that the capped log never writes
  // over it.
  result[MATCH_BALANCE] = 0x77;
  for (int i = 0; i < 250; ++i) AddMatchLogEntry(LOG_YELLOW, 0, i, i % 2, i, -i);
  // Entries beyond MATCH_LOG_LIVE_LIMIT are dropped: entry 198 is the last one written, and the
  // end marker sits at 199.
  EXPECT_EQ(MatchLogCount, MATCH_LOG_LIVE_LIMIT);
  EXPECT_EQ(LoadI16(Log(198) + MATCH_LOG_MINUTE), 198);
  EXPECT_EQ(LoadI16(Log(198) + MATCH_LOG_SECOND), -198);
  EXPECT_EQ(Log(199)[MATCH_LOG_KIND], MATCH_LOG_END);
  EXPECT_EQ(result[MATCH_BALANCE], 0x77);
}

// Twenty goals per side and twenty second bookings per side give 80 compiled entries, each one a
// recorded goal or sending-off.
TEST_F(MatchResultTest, TheRewrittenLogHoldsEveryRecordedGoalAndSendingOff) {
  Score[0] = 20, Score[1] = 20;
  for (int i = 0; i < 20; ++i) {
    RecordGoal(0, i, 3, 3, -1, STATE_GOAL, 5);
    RecordGoal(1, i, 19, 19, -1, STATE_GOAL, 5);
  }
  for (int i = 0; i < 20; ++i) Card(i % 11, 2, 60);
  for (int i = 0; i < 20; ++i) Card(16 + i % 11, 2, 60);
  CompileMatchResult();
  EXPECT_EQ(MatchLogCount, 80);
  EXPECT_EQ(Log(80)[MATCH_LOG_KIND], MATCH_LOG_END);
}

// A penalty of the match is watched from its strike: how the ball goes on
// decides whether it was missed. Side 0's taker is object 9; side 1's keeper
// object 16.
TEST_F(MatchResultTest, APenaltyIsMissedUnlessItGoesInFromTheTakerOrTheKeeper) {
  constexpr int kTaker = 9, kKeeper = 16, kDefender = 20, kTeamMate = 10;
  struct Step {
    int16_t carrier, state, holder;  // holder: keeperHolder (object + 1, 0 none)
  };
  struct Case {
    const char* name;
    int8_t period;
    std::vector<Step> steps;
    bool missed;
  } cases[] = {
      {"straight in", 0, {{kTaker, STATE_OPEN_PLAY, 0}, {kTaker, STATE_GOAL, 0}}, false},
      {"in off the keeper's hands", 1, {{kTaker, STATE_OPEN_PLAY, 0}, {kKeeper, STATE_OPEN_PLAY, 0},
                                       {kKeeper, STATE_GOAL, 0}}, false},
      {"held by the keeper", 0, {{kTaker, STATE_OPEN_PLAY, 0}, {kKeeper, STATE_OPEN_PLAY, kKeeper + 1}}, true},
      {"cleared by a defender", 1, {{kTaker, STATE_OPEN_PLAY, 0}, {kDefender, STATE_OPEN_PLAY, 0}}, true},
      {"the rebound to a team-mate", 0, {{kTaker, STATE_OPEN_PLAY, 0}, {kKeeper, STATE_OPEN_PLAY, 0},
                                        {kTeamMate, STATE_OPEN_PLAY, 0}, {kTeamMate, STATE_GOAL, 0}}, true},
      {"the taker's own rebound", 0, {{kTaker, STATE_OPEN_PLAY, 0}, {kKeeper, STATE_OPEN_PLAY, 0},
                                     {kTaker, STATE_OPEN_PLAY, 0}, {kTaker, STATE_GOAL, 0}}, true},
      {"wide for a goal kick", 1, {{kTaker, STATE_OPEN_PLAY, 0}, {kTaker, STATE_GOAL_KICK, 0}}, true},
      {"in the shoot-out", 4, {{kTaker, STATE_OPEN_PLAY, 0}, {kKeeper, STATE_OPEN_PLAY, kKeeper + 1}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (int side = 0; side < 2; ++side)
      for (int place = 0; place < SIDE_OBJECTS; ++place)
        SideSlots[side][place] = static_cast<int16_t>(side * SIDE_OBJECTS + place);
    period = c.period;
    // 30:59 into the match, plus 45 minutes in period 1, so the logged minute is 30 or 75, as
    // checked below.
    gMatchResSeconds = 30 * 60 + 59 + (c.period == 1 ? 45 * 60 : 0);
    // Puts the end marker first, so the log starts empty.
    GetMatchResultRecord()[MATCH_LOG] = MATCH_LOG_END;
    MatchState = STATE_OPEN_PLAY;
    keeperHolder = 0;
    BallCarrier = kTaker;
    // Starts watching side 0's penalty. Each WatchPenalty call reads the carrier, the state and
    // keeperHolder to decide whether the ball went in from the taker or the keeper. A goal from
    // anyone else, a hold, a clearance or a goal kick is logged as a miss, except in period 4.
    NotePenaltyStruck(kTaker);
    for (const Step& step : c.steps) {
      BallCarrier = step.carrier;
      MatchState = step.state;
      keeperHolder = step.holder;
      WatchPenalty();
    }
    // Every case ends the watch, whether it ends in a goal or a miss.
    EXPECT_EQ(PenaltyUnderWatch(), -1) << "the watch is over";
    EXPECT_EQ(+MatchObjects[kTaker].missedPenalties, c.missed ? 1 : 0);
    ASSERT_EQ(MatchLogCount, c.missed ? 1 : 0);
    if (!c.missed) continue;
    const uint8_t* e = Log(0);
    EXPECT_EQ(e[MATCH_LOG_KIND], LOG_MISSED_PENALTY);
    EXPECT_EQ(LoadI16(e + MATCH_LOG_PERIOD), c.period);
    EXPECT_EQ(LoadI16(e + MATCH_LOG_MINUTE), c.period == 1 ? 75 : 30);
    EXPECT_EQ(LoadI16(e + MATCH_LOG_SIDE), 0);
    EXPECT_EQ(LoadI16(e + MATCH_LOG_FIRST), kTaker);
    EXPECT_EQ(Log(1)[MATCH_LOG_KIND], MATCH_LOG_END);
    // A later frame finds nothing more to watch.
    BallCarrier = kDefender;
    WatchPenalty();
    EXPECT_EQ(+MatchObjects[kTaker].missedPenalties, 1);
  }
}

// The log compiled after the match keeps the substitutions and missed
// penalties of the live log beside the goals and sendings-off: each side's
// after its goals and sendings-off, in the order they happened; a missed
// penalty names its taker by his player number.
TEST_F(MatchResultTest, TheCompiledLogKeepsSubstitutionsAndMissedPenalties) {
  period = 0;
  Goal(0, 9, 10 * 60);
  // These live-log goal, yellow and red entries do not appear again in the compiled log; goals and
  // sendings-off are rebuilt from their tables.
  AddMatchLogEntry(LOG_GOAL, 0, 10, 0, 9, 0);
  AddMatchLogEntry(LOG_YELLOW, 0, 20, 1, 18, 0);
  AddMatchLogEntry(LOG_MISSED_PENALTY, 0, 30, 1, 19, 0);
  period = 1;
  AddMatchLogEntry(LOG_SUBSTITUTION, 1, 60, 1, 20, 27);
  AddMatchLogEntry(LOG_SUBSTITUTION, 1, 70, 0, 5, 12);
  Card(6, 0, 75 * 60, true);
  AddMatchLogEntry(LOG_RED, 1, 75, 0, 6, 0);
  CompileMatchResult();
  struct LogRow {
    int kind, period, minute, side, first, second;
  };
  // Side 0 comes first, then side 1. Within a side, goals come from the goal table and
  // sendings-off from the card table, followed by the live log's substitutions and missed
  // penalties in order. The missed penalty's taker 19 becomes player number 1019, while the
  // substitution fields stay as given.
  const LogRow log[] = {
      {LOG_GOAL, 0, 10, 0, 9, GoalTypeCode(1)}, {LOG_RED, 1, 75, 0, 1006, 0}, {LOG_SUBSTITUTION, 1, 70, 0, 5, 12},
      {LOG_MISSED_PENALTY, 0, 30, 1, 1019, 0},  {LOG_SUBSTITUTION, 1, 60, 1, 20, 27},
  };
  for (int n = 0; n < 5; ++n) {
    const uint8_t* e = Log(n);
    EXPECT_EQ(e[MATCH_LOG_KIND], log[n].kind) << n;
    EXPECT_EQ(LoadI16(e + MATCH_LOG_PERIOD), log[n].period) << n;
    EXPECT_EQ(LoadI16(e + MATCH_LOG_MINUTE), log[n].minute) << n;
    EXPECT_EQ(LoadI16(e + MATCH_LOG_SIDE), log[n].side) << n;
    EXPECT_EQ(LoadI16(e + MATCH_LOG_FIRST), log[n].first) << n;
    EXPECT_EQ(LoadI16(e + MATCH_LOG_SECOND), log[n].second) << n;
  }
  EXPECT_EQ(Log(5)[MATCH_LOG_KIND], MATCH_LOG_END);
  EXPECT_EQ(MatchLogCount, 5);
}

}  // namespace
