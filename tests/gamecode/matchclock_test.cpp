#include "gamecode/matchclock.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/rand.h"
#include "gamecode/activeplayers.h"
#include "gamecode/football.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchrun.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchstates.h"
#include "gamecode/matchviews.h"
#include "gamecode/movement.h"
#include "gamecode/playsteps.h"
#include "support/engine_fixture.h"

namespace {

std::vector<std::string> gEvents;  // "C<event>", "S<effect>"

// A period under way: both sides' starters on the pitch, the bench off, the
// ball on the centre spot in open play and the clock running.
class MatchClockTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gEvents.clear();
    SetPitchGeometry();
    CurrentMatchViews.sayComment = [](int event, int, int, int, int, int) { gEvents.push_back("C" + std::to_string(event)); };
    CurrentMatchViews.sfxPlay = [](int effect) { gEvents.push_back("S" + std::to_string(effect)); };
    for (int side = 0; side < 2; ++side)
      for (int place = 0; place < SIDE_OBJECTS; ++place) {
        const int object = side * SIDE_OBJECTS + place;
        SideSlots[side][place] = static_cast<int16_t>(object);
        MatchObjects[object].offPitch = place > 10 ? 1 : 0;
        MatchObjects[object].action = 3;
      }
    std::memset(GetMatchResultRecord() + MATCH_BALANCE, 0xFF, MATCH_BALANCE_MINUTES);
    period = 0;
    LowGoalSide = 0;
    StartPeriod(0, 3000);
  }
  static void StartPeriod(int p, int frames) {
    period = static_cast<int8_t>(p);
    StartPeriodClock(frames / 50);
    ClockRunning = 1;
    MatchState = STATE_OPEN_PLAY;
    ballX = 796;
    ballY = 1082;
  }
  // Ticks until the whistle or the limit; the number of ticks it took.
  static int TickToWhistle(int limit) {
    for (int n = 1; n <= limit; ++n) {
      MatchClockTick();
      if (MatchState == STATE_PERIOD_END) return n;
    }
    return -1;
  }
  static int Count(const std::string& event) {
    int n = 0;
    for (const std::string& e : gEvents) n += e == event;
    return n;
  }
};

// A half of length L lasts L x 3000 frames and a period of extra time L x
// 1000; the whistle comes once the added time is used up too.
TEST_F(MatchClockTest, PeriodsLastTheirLengthAndTheAddedTime) {
  struct Row {
    int period, length, added;
    int32_t frames;
  };
  const Row rows[] = {
      {0, 1, 0, 3000},  {1, 2, 0, 6000},  {2, 1, 0, 1000}, {3, 5, 0, 5000},
      {0, 1, 50, 3000}, {2, 3, 120, 3000},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.period * 100 + r.length);
    StartPeriod(r.period, r.period <= 1 ? r.length * 60 * 50 : r.length * 20 * 50);
    EXPECT_EQ(PeriodLengthFrames, r.frames);
    AddedTimeFrames = r.added;
    // Regular time, then the added time runs out (at least one frame of
    // it), then the whistle the next frame with the ball at halfway.
    const int expected = r.frames + (r.added > 0 ? r.added : 1) + 1;
    EXPECT_EQ(TickToWhistle(r.frames * 2), expected);
    EXPECT_EQ(PeriodFrames, r.frames);
    EXPECT_EQ(TimeUp, 1);
    EXPECT_EQ(ClockRunning, 0);
  }
}

TEST_F(MatchClockTest, AStoppedClockOrAShootOutCountsNothing) {
  for (int p : {0, 4}) {
    StartPeriod(p, 3000);
    if (p == 0) ClockRunning = 0;
    const int16_t before = ClockFrame;
    for (int n = 0; n < 10; ++n) MatchClockTick();
    EXPECT_EQ(PeriodFrames, 0);
    EXPECT_EQ(OpenPlayFrames, 0);
    EXPECT_EQ(ClockFrame, before + 10);
  }
}

// With time up the whistle waits for open play (or a goal) with the ball
// strictly within 200 of the halfway line.
TEST_F(MatchClockTest, TimeUpWaitsForTheBallNearHalfway) {
  struct Row {
    int16_t state;
    int ballY;
    bool whistle;
  };
  const Row rows[] = {
      {STATE_OPEN_PLAY, 300, false},  {STATE_OPEN_PLAY, 1900, false}, {STATE_OPEN_PLAY, 882, false},
      {STATE_OPEN_PLAY, 883, true},   {STATE_OPEN_PLAY, 1281, true},  {STATE_OPEN_PLAY, 1282, false},
      {STATE_GOAL, 1082, true},       {STATE_THROW_IN, 1082, false},  {STATE_STOPPAGE, 1000, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.ballY);
    StartPeriod(0, 100);
    ballY = 1700;  // in a penalty area when time runs out
    EXPECT_EQ(TickToWhistle(1000), -1);
    EXPECT_EQ(TimeUp, 1);
    MatchState = r.state;
    ballY = static_cast<int16_t>(r.ballY);
    MatchClockTick();
    EXPECT_EQ(MatchState == STATE_PERIOD_END, r.whistle);
  }
}

// Play stuck far from halfway (a ball nobody reaches, a restart nobody
// takes) once time is up: the referee's patience ends the period, soundly,
// with his whistle, and the end is counted; each period has its own.
TEST_F(MatchClockTest, TimeUpWithTheBallNeverNearHalfwayEndsWhenThePatienceRunsOut) {
  for (const int16_t state : {STATE_OPEN_PLAY, STATE_THROW_IN}) {
    SCOPED_TRACE(state);
    ForcedPeriodEnds = 0;
    for (int p : {0, 1}) {
      StartPeriod(p, 100);
      MatchState = state;
      ballY = 300;
      gEvents.clear();
      // 100 frames of the period, the frame that finds no added time left,
      // then the patience.
      EXPECT_EQ(TickToWhistle(20000), 100 + 1 + WHISTLE_PATIENCE_FRAMES);
      EXPECT_EQ(ForcedPeriodEnds, p + 1);
      EXPECT_EQ(ClockRunning, 0);
      EXPECT_EQ(Count("S8"), 1);  // the whistle
      EXPECT_EQ(Count("C" + std::to_string(115 + p)), 1);
    }
  }
  // The ball back near halfway a frame before the patience ends: the
  // ordinary whistle, not counted.
  ForcedPeriodEnds = 0;
  StartPeriod(0, 100);
  ballY = 300;
  EXPECT_EQ(TickToWhistle(100 + WHISTLE_PATIENCE_FRAMES), -1);
  ballY = 1082;
  MatchClockTick();
  EXPECT_EQ(MatchState, STATE_PERIOD_END);
  EXPECT_EQ(ForcedPeriodEnds, 0);
}

// The patience counts the frames play has stood in one match state since
// time was up: each change (a foul given, a penalty placed, the kick taken)
// starts it again, and it runs out only after a whole patience in one state.
TEST_F(MatchClockTest, EveryChangeOfStateStartsThePatienceAgain) {
  StartPeriod(0, 100);
  ballY = 300;
  EXPECT_EQ(TickToWhistle(100 + 1 + WHISTLE_PATIENCE_FRAMES - 5), -1);  // five frames of it left
  for (const int16_t state : {STATE_FOUL, STATE_PENALTY_PLACED, STATE_OPEN_PLAY}) {
    SCOPED_TRACE(state);
    MatchState = state;
    EXPECT_EQ(TickToWhistle(WHISTLE_PATIENCE_FRAMES - 1), -1);
  }
  EXPECT_EQ(TickToWhistle(1), 1);
  EXPECT_EQ(ForcedPeriodEnds, 1);
  EXPECT_EQ(WhistleWaitFrames, 4 * WHISTLE_PATIENCE_FRAMES - 7);  // the whole wait since time up
}

// Time up with the ball held far from halfway. Play standing in one state
// (a throw-in nobody takes) ends when the patience runs out; play going
// round a cycle of states never runs the patience out, each change starting
// it again, and ends when the whole wait since time up reaches its ceiling,
// within four patiences. Either end is the whistle, counted as forced.
TEST_F(MatchClockTest, EveryPeriodEndsHoweverPlayGoesRoundAfterTimeUp) {
  struct Stint {
    int16_t state;
    int frames;
  };
  struct Row {
    const char* name;
    std::vector<Stint> cycle;
    int32_t wait;  // the frames from time up to the whistle
  };
  const Row rows[] = {
      {"a throw-in nobody takes", {{STATE_THROW_IN, 300}}, WHISTLE_PATIENCE_FRAMES},
      {"a throw-in and its taking", {{STATE_THROW_IN, 300}, {STATE_THROW_IN_TAKEN, 300}}, WHISTLE_WAIT_CEILING_FRAMES},
      {"a goal kick, its taking and the keeper holding",
       {{STATE_GOAL_KICK, 300}, {STATE_GOAL_KICK_TAKEN, 100}, {STATE_KEEPER_HOLDS, 400}},
       WHISTLE_WAIT_CEILING_FRAMES},
      {"a foul, a free kick, a corner and its taking",
       {{STATE_FOUL, 100}, {STATE_FREE_KICK_PLACED, 300}, {STATE_CORNER, 300}, {STATE_CORNER_TAKEN, 200}},
       WHISTLE_WAIT_CEILING_FRAMES},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ForcedPeriodEnds = 0;
    StartPeriod(1, 100);
    ballY = 300;
    gEvents.clear();
    int cycleFrames = 0;
    for (const Stint& s : r.cycle) cycleFrames += s.frames;
    // Far past any wait a period may have: a period that never ends shows -1.
    constexpr int kLimit = 2000000;
    int whistle = -1;
    for (int n = 0; n < kLimit && whistle < 0; ++n) {
      int into = n % cycleFrames;
      for (const Stint& s : r.cycle) {
        if (into < s.frames) {
          MatchState = s.state;
          break;
        }
        into -= s.frames;
      }
      MatchClockTick();
      if (MatchState == STATE_PERIOD_END) whistle = n + 1;
    }
    // 100 frames of the period, the frame that finds no added time left,
    // then the wait.
    EXPECT_EQ(whistle, 100 + 1 + r.wait);
    EXPECT_EQ(WhistleWaitFrames, r.wait);
    EXPECT_LE(WhistleWaitFrames, 4 * WHISTLE_PATIENCE_FRAMES);
    EXPECT_EQ(ForcedPeriodEnds, 1);
    EXPECT_EQ(ClockRunning, 0);
    EXPECT_EQ(Count("S8"), 1);    // the whistle
    EXPECT_EQ(Count("C116"), 1);  // full time
  }
}

// Under the golden goal extra time ends in the frame a goal puts one side
// ahead on aggregate; a second leg level only on aggregate plays on.
TEST_F(MatchClockTest, GoldenGoalComparesTheAggregate) {
  struct Row {
    const char* name;
    int period, rule;
    int16_t score[2], firstLeg[2];
    int16_t state;
    bool ends;
  };
  const Row rows[] = {
      {"ahead in extra time", 2, 1, {2, 1}, {0, 0}, STATE_OPEN_PLAY, true},
      {"in the goal state", 3, 1, {0, 1}, {0, 0}, STATE_GOAL, true},
      {"level", 2, 1, {1, 1}, {0, 0}, STATE_OPEN_PLAY, false},
      {"level on aggregate only", 2, 1, {0, 2}, {2, 0}, STATE_OPEN_PLAY, false},
      {"ahead on aggregate only", 3, 1, {1, 1}, {0, 1}, STATE_OPEN_PLAY, true},
      {"no golden goal", 2, 0, {2, 1}, {0, 0}, STATE_OPEN_PLAY, false},
      {"not in extra time", 1, 1, {2, 1}, {0, 0}, STATE_OPEN_PLAY, false},
      {"a restart", 2, 1, {2, 1}, {0, 0}, STATE_CORNER, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    StartPeriod(r.period, 1000);
    ballY = 300;  // far from halfway
    MatchSilverGoalRule = static_cast<uint8_t>(r.rule);
    for (int s = 0; s < 2; ++s) {
      Score[s] = r.score[s];
      MatchFirstLegGoals[s] = r.firstLeg[s];
    }
    MatchState = r.state;
    MatchClockTick();
    EXPECT_EQ(MatchState == STATE_PERIOD_END, r.ends);
    EXPECT_EQ(PeriodFrames, r.ends ? 0 : 1);
  }
}

// A minute's balance of play is written when the next minute begins; in
// added time there is none to write.
TEST_F(MatchClockTest, TerritoryIsWrittenAtTheNextMinute) {
  for (int lowGoalSide : {0, 1}) {
    SCOPED_TRACE(lowGoalSide);
    std::memset(GetMatchResultRecord() + MATCH_BALANCE, 0xFF, MATCH_BALANCE_MINUTES);
    StartPeriod(1, 2700);  // 45 minutes in 2,700 frames: a minute is 60 frames
    LowGoalSide = static_cast<uint8_t>(lowGoalSide);
    const uint8_t* balance = GetMatchResultRecord() + MATCH_BALANCE;
    // 30 frames deep in the high half, 20 in midfield, 10 deep in the low half.
    for (int n = 0; n < 60; ++n) {
      ballY = static_cast<int16_t>(n < 30 ? 1555 : n < 50 ? 1554 : 609);
      MatchClockTick();
    }
    EXPECT_EQ(TerritoryMinute, 45);
    EXPECT_EQ(balance[45], 0xFF);
    const int expected = lowGoalSide == 0 ? 50 + 30 - 10 : 50 - 30 + 10;
    EXPECT_EQ(Territory, expected);
    ballY = 1082;
    MatchClockTick();
    EXPECT_EQ(balance[45], expected);
    EXPECT_EQ(TerritoryMinute, 46);
    EXPECT_EQ(Territory, 50);
  }
  // The value stays within 0-100.
  ballY = 1800;
  for (int n = 0; n < 59; ++n) MatchClockTick();
  EXPECT_EQ(Territory, 0);
  // The period's last minute is not written once the added time starts.
  std::memset(GetMatchResultRecord() + MATCH_BALANCE, 0xFF, MATCH_BALANCE_MINUTES);
  ballY = 1082;
  AddedTimeFrames = 100;
  while (PeriodFrames < PeriodLengthFrames) MatchClockTick();
  MatchClockTick();
  EXPECT_EQ(TerritoryMinute, -1);
  EXPECT_EQ(GetMatchResultRecord()[MATCH_BALANCE + 89], 0xFF);
  EXPECT_EQ(GetMatchResultRecord()[MATCH_BALANCE + 88], 50);
}

// Every frame of open play counts for the side in possession in the third of
// the pitch the ball was in at the start of the frame, named from the side's
// own direction of play, and on the flank third across.
TEST_F(MatchClockTest, PossessionIsCountedByThirds) {
  struct Row {
    uint8_t side;
    int16_t along;
    int third;
  };
  const Row rows[] = {
      {0, 762, THIRD_DEFENSIVE}, {0, 763, THIRD_MIDDLE}, {0, 1401, THIRD_MIDDLE}, {0, 1402, THIRD_ATTACKING},
      {1, 762, THIRD_ATTACKING}, {1, 1402, THIRD_DEFENSIVE}, {1, 1082, THIRD_MIDDLE},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.side * 10000 + r.along);
    StartPeriod(0, 3000);  // side 0 attacks y 2042
    PossessionSide = r.side;
    BallFramePos[0] = 200;  // near the low touch line
    BallFramePos[1] = r.along;
    ballY = 300;
    MatchClockTick();
    for (int t = 0; t < 3; ++t) EXPECT_EQ(ThirdFrames[r.side][t], t == r.third ? 1 : 0);
    EXPECT_EQ(ThirdFrames[1 - r.side][r.third], 0);
    EXPECT_EQ(SidePossession[r.side], 1);
    EXPECT_EQ(FlankFrames[r.side][r.side == 0 ? 2 : 0], 1);
    EXPECT_EQ(OpenPlayFrames, 1);
    // A stoppage counts no possession.
    MatchState = STATE_THROW_IN;
    MatchClockTick();
    EXPECT_EQ(OpenPlayFrames, 1);
    EXPECT_EQ(SidePossession[r.side], 1);
  }
}

// One player on the pitch who tires at every chance (the seed's rolls are
// all above his stamina of 0). He tires when the match's frame count reaches
// a multiple of 400 in open play: the count runs through stoppages, so a
// multiple reached in a throw-in passes without; in added time the count
// stands still, so a multiple it stands on tires him once, not every frame.
TEST_F(MatchClockTest, FatigueAtEvery400thFrameOfTheMatchInOpenPlay) {
  for (int i = 0; i < MATCH_PLAYERS; ++i) MatchObjects[i].offPitch = 1;
  MatchObject& p = MatchObjects[5];
  p.offPitch = 0;
  SheetSkill(p, 0) = 100;  // pace
  SheetSkill(p, 1) = 0;    // stamina
  GameSeedRandom(11);
  StartPeriod(0, 1200);
  ballY = 300;
  auto run = [](int frames, int16_t state) {
    MatchState = state;
    for (int n = 0; n < frames; ++n) MatchClockTick();
  };
  run(250, STATE_OPEN_PLAY);
  run(300, STATE_THROW_IN);  // frame 400 of the match
  EXPECT_EQ(SheetSkill(p, 0), 100);
  EXPECT_EQ(p.fatigue, 0);
  run(249, STATE_OPEN_PLAY);
  EXPECT_EQ(SheetSkill(p, 0), 100);
  run(1, STATE_OPEN_PLAY);  // frame 800
  EXPECT_EQ(SheetSkill(p, 0), 99);
  EXPECT_EQ(p.fatigue, 1);
  run(400, STATE_OPEN_PLAY);  // frame 1200: the end of the period's time
  EXPECT_EQ(SheetSkill(p, 0), 98);
  // Added time: the count stays at 1200.
  AddedTimeFrames = 5000;
  run(1000, STATE_OPEN_PLAY);
  EXPECT_EQ(TotalFrames, 1200);
  EXPECT_EQ(TimeUp, 0);
  EXPECT_EQ(SheetSkill(p, 0), 98);
  EXPECT_EQ(p.fatigue, 2);
}

// Who tires: a roll of 0-199 above the player's stamina takes one point off
// each of the nine tiring skills that is 11 or more and adds one to his
// fatigue; nothing else changes.
TEST_F(MatchClockTest, FatigueTakesAPointFromTheTiringSkills) {
  const int tiring[] = {0, 1, 2, 3, 8, 9, 10, 11, 12};
  const int stamina[] = {0, 60, 120, 199};
  for (int i = 0; i < MATCH_PLAYERS; ++i) {
    MatchObject& o = MatchObjects[i];
    for (int k = 0; k < 22; ++k) SheetSkill(o, k) = static_cast<uint8_t>(k == 1 ? stamina[i % 4] : 10 + (i + k) % 3);
    SheetSkill(o, 13) = 50;  // not a tiring skill
  }
  MatchObject before[MATCH_PLAYERS];
  std::memcpy(before, MatchObjects, sizeof before);
  GameSeedRandom(5);
  std::vector<int> rolls;
  for (int i = 0; i < MATCH_PLAYERS; ++i)
    if (MatchObjects[i].offPitch == 0) rolls.push_back(GameRandom() % 200);
  GameSeedRandom(5);
  UpdateFatigue();
  int next = 0, tired = 0, rested = 0;
  for (int i = 0; i < MATCH_PLAYERS; ++i) {
    SCOPED_TRACE(i);
    MatchObject& now = MatchObjects[i];
    MatchObject& was = before[i];
    const bool tires = now.offPitch == 0 && rolls[next++] > SheetSkill(was, 1);
    tired += tires;
    rested += now.offPitch == 0 && !tires;
    for (int k = 0; k < 22; ++k) {
      bool isTiring = false;
      for (int t : tiring) isTiring |= t == k;
      const int expected = SheetSkill(was, k) - (tires && isTiring && SheetSkill(was, k) >= 11 ? 1 : 0);
      EXPECT_EQ(SheetSkill(now, k), expected) << k;
    }
    EXPECT_EQ(now.fatigue, was.fatigue + (tires ? 1 : 0)) << "his fatigue counts the times he tired";
  }
  EXPECT_GT(tired, 0);
  EXPECT_GT(rested, 0);
}

// The whistle: the referee signals the end, the linesmen stand, everyone
// leaves, the clock stops; after the second half (and extra time) about half
// of the side ahead on aggregate celebrates.
TEST_F(MatchClockTest, EndOfPeriodAndTheLeadersCelebration) {
  struct Row {
    const char* name;
    int period;
    int16_t score[2], firstLeg[2];
    int leader;  // -1 none celebrates
  };
  const Row rows[] = {
      {"half time, a side ahead", 0, {2, 0}, {0, 0}, -1},
      {"full time, ahead", 1, {2, 1}, {0, 0}, 0},
      {"full time, ahead on the first leg's goals", 1, {1, 1}, {0, 1}, 1},
      {"full time, level on aggregate", 1, {1, 0}, {0, 1}, -1},
      {"after extra time", 3, {0, 1}, {0, 0}, 1},
      {"first period of extra time", 2, {0, 1}, {0, 0}, -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SetUp();
    GameSeedRandom(3);
    StartPeriod(r.period, 3000);
    for (int s = 0; s < 2; ++s) {
      Score[s] = r.score[s];
      MatchFirstLegGoals[s] = r.firstLeg[s];
      ActivePlayer[s] = static_cast<int16_t>(s * 16 + 4);
    }
    GoalScorer = -1;
    MatchStateTimer = 33;
    ballOutState = 2;
    MoversCount = 2;
    EndOfPeriod();
    EXPECT_EQ(MatchState, STATE_PERIOD_END);
    EXPECT_EQ(MatchStateTimer, 0);
    EXPECT_EQ(ballOutState, 0);
    const MatchObject& referee = MatchObjects[OBJECT_REFEREE];
    EXPECT_EQ(referee.action, OFFICIALS_SIGNAL);
    EXPECT_EQ(referee.actionArg, 3);   // the end-of-period signal
    EXPECT_EQ(+referee.actionArg2, 4);  // then his period-end action
    EXPECT_EQ(+MatchObjects[OBJECT_LINESMAN_NEAR].action, 5);
    EXPECT_EQ(MatchObjects[OBJECT_LINESMAN_FAR].action, 5);
    EXPECT_EQ(ClockRunning, 0);
    EXPECT_EQ(MoversCount, 3);
    EXPECT_EQ(ActivePlayer[0], NO_ACTIVE_PLAYER);
    EXPECT_EQ(ActivePlayer[1], NO_ACTIVE_PLAYER);
    ASSERT_FALSE(gEvents.empty());
    EXPECT_EQ(gEvents[0], "S8");
    EXPECT_EQ(Count("C" + std::to_string(115 + r.period)), 1);
    int celebrating = 0;
    for (int i = 0; i < MATCH_PLAYERS; ++i) {
      const MatchObject& o = MatchObjects[i];
      if (o.action == 69) {
        ++celebrating;
        EXPECT_EQ(i / SIDE_OBJECTS, r.leader) << i;
        EXPECT_TRUE(o.actionArg2 == 0 || o.actionArg2 == 1) << i;
      } else {
        EXPECT_EQ(+o.action, 30) << i;
      }
    }
    EXPECT_EQ(Count("S28"), celebrating);
    if (r.leader < 0) {
      EXPECT_EQ(celebrating, 0);
      EXPECT_EQ(GoalScorer, -1);
    } else {
      EXPECT_GT(celebrating, 0);
      EXPECT_LT(celebrating, SIDE_OBJECTS);
      // The camera follows the last celebrating player on the pitch.
      int last = -1;
      for (int i = r.leader * SIDE_OBJECTS; i < (r.leader + 1) * SIDE_OBJECTS; ++i)
        if (MatchObjects[i].action == 69 && MatchObjects[i].offPitch == 0) last = i;
      EXPECT_EQ(GoalScorer, last);
    }
  }
}

// A period's start stops the clock and clears time up and the added time;
// the match's running counters start again only at the first kick-off.
TEST_F(MatchClockTest, StartPeriodClockStopsTheClock) {
  for (int p : {0, 1}) {
    SCOPED_TRACE(p);
    TotalFrames = 5000;
    OpenPlayFrames = 4000;
    ThirdFrames[1][2] = 9;
    TimeUp = 1;
    AddedTimeFrames = 40;
    ClockRunning = 1;
    PeriodOver = 1;
    period = static_cast<int8_t>(p);
    StartPeriodClock(60);
    EXPECT_EQ(PeriodLengthFrames, 3000);
    EXPECT_EQ(PeriodFrames, 0);
    EXPECT_EQ(PeriodOver, 0);
    EXPECT_EQ(TimeUp, 0);
    EXPECT_EQ(AddedTimeFrames, 0);
    EXPECT_EQ(ClockRunning, 0);
    EXPECT_EQ(TotalFrames, p == 0 ? 0 : 5000);
    EXPECT_EQ(OpenPlayFrames, p == 0 ? 0 : 4000);
    EXPECT_EQ(ThirdFrames[1][2], p == 0 ? 0 : 9);
  }
}

}  // namespace
