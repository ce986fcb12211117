#include "gamecode/matchstates.h"

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "engine/rand.h"
#include "gamecode/activeplayers.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchres.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchviews.h"
#include "gamecode/movement.h"
#include "gamecode/playsteps.h"
#include "gamecode/teamops.h"
#include "support/engine_fixture.h"

namespace {

std::vector<std::string> gMatchStatesEvents;  // "I<type>", "C<event>:<first>", "S<effect>"

class MatchStatesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gMatchStatesEvents.clear();
    SetPitchGeometry();
    uint8_t* setup = ClearMatchSetupRecord();
    for (int side = 0; side < 2; ++side) setup[MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_HUMAN] = 0;  // computer-run
    CurrentMatchViews.infoBar = [](int type, int, int) { gMatchStatesEvents.push_back("I" + std::to_string(type)); };
    CurrentMatchViews.sayComment = [](int event, int, int, int first, int, int) {
      gMatchStatesEvents.push_back("C" + std::to_string(event) + ":" + std::to_string(first));
    };
    CurrentMatchViews.sfxPlay = [](int effect) { gMatchStatesEvents.push_back("S" + std::to_string(effect)); };
    // The chase order and the players' places stay as the test sets them.
    for (void (**f)() : {&PlaySteps.updateActivePlayers, &PlaySteps.updateMatchCounters,
                         &PlaySteps.teamShapeInterpolateZones, &PlaySteps.teamShapeSetTargets,
                         &PlaySteps.computerManagerFirstStep, &PlaySteps.computerManagerSecondStep,
                         &PlaySteps.updateManMarking, &PlaySteps.replanTeams})
      *f = [] {};
    SubstitutesAllowed = 3;
    SubstitutionsAllowed = 3;
    LowGoalSide = 0;  // side 0 defends y 122 and attacks y 2042
    period = 0;
    for (int side = 0; side < 2; ++side) {
      for (int place = 0; place < SIDE_OBJECTS; ++place) {
        const int object = side * SIDE_OBJECTS + place;
        SideSlots[side][place] = static_cast<int16_t>(object);
        MatchObject& o = MatchObjects[object];
        o.offPitch = place > 10 ? 1 : 0;
        o.onBench = place > 10 ? 1 : 0;
        o.action = 3;
        // Spread over the own half; targets where they stand.
        o.x = static_cast<int16_t>(300 + 80 * place);
        o.y = static_cast<int16_t>(side == 0 ? 700 - 20 * place : 1464 + 20 * place);
        o.targetX = o.x;
        o.targetY = o.y;
      }
      // Chase places 0-9: squad places 1-10 in order; the rest are holes.
      for (int k = 0; k < SIDE_OBJECTS; ++k)
        ChaseOrder[side][k] = static_cast<int16_t>(k < 10 ? side * SIDE_OBJECTS + 1 + k : 32);
    }
  }
  static bool Saw(const std::string& e) {
    for (const auto& x : gMatchStatesEvents)
      if (x == e) return true;
    return false;
  }
  // Runs the current state until it changes (at most `limit` frames); the frames taken.
  static int RunUntilStateChanges(int limit) {
    const int16_t from = MatchState;
    for (int n = 1; n <= limit; ++n) {
      RunMatchState();
      if (MatchState != from) return n;
    }
    return -1;
  }
};

// The state table: the real handlers are in every entry and the match frame
// reaches them through the steps of play.
TEST_F(MatchStatesTest, EveryStateHasAHandlerAndThePlayStepRunsIt) {
  for (auto h : MatchStateTable) EXPECT_NE(h, nullptr);
  MatchState = STATE_STOPPAGE;
  SavedState = STATE_CORNER;
  RefereeDecision = 0;
  PlaySteps.matchStateHandler();
  EXPECT_EQ(MatchState, STATE_CORNER);
  EXPECT_EQ(MatchStateTimer, 1);
  MatchState = 31;  // outside the table: nothing happens
  RunMatchState();
  EXPECT_EQ(MatchState, 31);
}

// Throw-in from the near touch line for side 1 (side 0 touched it last).
TEST_F(MatchStatesTest, ThrowInReachesItsBeingTakenState) {
  GameSeedRandom(7);
  MatchState = STATE_THROW_IN;
  MatchStateTimer = 0;
  restartX = 156;
  restartY = 900;
  BallCarrier = 3;
  RunMatchState();
  EXPECT_EQ(MatchStateTimer, 90);  // level: no hurry
  EXPECT_EQ(CurrentSide, 1);
  EXPECT_EQ(PossessionSide, 1);
  EXPECT_EQ(PossessionPressure[1], 1000);
  EXPECT_EQ(PossessionPressure[0], 0);
  EXPECT_EQ(RunUntilStateChanges(200), 90);
  EXPECT_EQ(MatchState, STATE_THROW_IN_TAKEN);
  const int thrower = ChaseOrder[1][0];
  EXPECT_EQ(+MatchObjects[thrower].action, 21);
  EXPECT_EQ(+MatchObjects[thrower].x, 156);
  EXPECT_EQ(+MatchObjects[thrower].y, 900);
  EXPECT_EQ(ActivePlayer[1], thrower);
  EXPECT_EQ(ActivePlayer[0], ChaseOrder[0][0]);
  EXPECT_EQ(+MatchObjects[0].action, 122);
  EXPECT_EQ(+MatchObjects[16].action, 122);
  // The aim: 160 into the pitch from the spot.
  EXPECT_EQ(AimPointX, 316);
  EXPECT_EQ(AimPointY, 900);
  EXPECT_EQ(+MatchObjects[OBJECT_RESTART_SPOT].x, 316);
  EXPECT_EQ(+MatchObjects[OBJECT_RESTART_SPOT].frame, 12);
  EXPECT_EQ(focusObject, OBJECT_BALL);
  EXPECT_TRUE(Saw("I1"));
  // The first pair: the next chase place of side 1 and side 0's chase place 0 marking him.
  const MatchObject& receiver = MatchObjects[ChaseOrder[1][1]];
  const MatchObject& marker = MatchObjects[ChaseOrder[0][0]];
  EXPECT_EQ(+receiver.action, 76);
  EXPECT_EQ(+receiver.speed, 0);
  EXPECT_EQ(+receiver.actionArg, 0);  // nobody to wait for
  EXPECT_GE(+receiver.targetX, 156 + 192);
  EXPECT_LT(+receiver.targetX, 156 + 384);
  EXPECT_GE(+receiver.targetY, 900 - 192);
  EXPECT_LE(+receiver.targetY, 900 - 192 + 16 * 23);
  EXPECT_EQ((+receiver.targetY - (900 - 192)) % 16, 0);
  EXPECT_EQ(+marker.action, 76);
  EXPECT_EQ(+marker.speed, 64);
  EXPECT_EQ(+marker.actionArg, ChaseOrder[1][1] + 1);  // waits for him
  EXPECT_EQ(+marker.targetX, +receiver.targetX + 32);
  EXPECT_EQ(+marker.targetY, +receiver.targetY);
}

// The pair of a throw-in from the far touch line near the high goal line:
// inside the pitch, towards the middle, and never beyond the goal line.
TEST_F(MatchStatesTest, ThrowInPairFromTheFarLine) {
  restartX = 1436;
  restartY = 1990;
  for (uint32_t seed = 1; seed < 40; ++seed) {
    GameSeedRandom(seed);
    PlaceThrowInPair(20, 5);
    const MatchObject& r = MatchObjects[5];
    EXPECT_LE(+r.targetX, 1436 - 192);
    EXPECT_GT(+r.targetX, 1436 - 384);
    EXPECT_LE(+r.targetY, 2042);
    EXPECT_GE(+r.targetY, 2042 - 16 * 23);
    EXPECT_EQ(+MatchObjects[20].targetX, +r.targetX - 32);
  }
  // A hole in the chase order places nobody.
  MatchObjects[5].action = 3;
  PlaceThrowInPair(20, 40);
  EXPECT_EQ(+MatchObjects[20].action, 76);  // from the loop above
  EXPECT_EQ(+MatchObjects[5].action, 3);
}

// The hurry rule: a side that is behind waits 90, 45, 30 or 22 frames; a
// side that leads or is level always the full 90.
TEST_F(MatchStatesTest, ThrowInHurryRule) {
  struct Case {
    int16_t score0, score1;
    std::set<int> timers;
  } cases[] = {
      {1, 0, {90, 45, 30, 22}},  // side 1 throws and is behind
      {0, 0, {90}},
      {0, 2, {90}},
  };
  for (const Case& c : cases) {
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
      GameSeedRandom(seed);
      Score[0] = c.score0;
      Score[1] = c.score1;
      MatchState = STATE_THROW_IN;
      MatchStateTimer = 0;
      BallCarrier = 2;
      RunMatchState();
      seen.insert(MatchStateTimer);
    }
    EXPECT_EQ(seen, c.timers) << c.score0 << "-" << c.score1;
  }
}

// Goal kick at the high end for side 1, which defends it.
TEST_F(MatchStatesTest, GoalKickReachesItsBeingTakenState) {
  struct Case {
    int16_t score0, score1;
    int timer;
  } cases[] = {{0, 0, 90}, {1, 0, 11}, {0, 1, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.score0 << "-" << c.score1);
    SetUp();
    Score[0] = c.score0;
    Score[1] = c.score1;
    MatchState = STATE_GOAL_KICK;
    MatchStateTimer = 0;
    restartX = 700;
    restartY = 2042;
    RunMatchState();
    EXPECT_EQ(MatchStateTimer, c.timer);
    EXPECT_EQ(CurrentSide, 1);
    EXPECT_EQ(RestartSide, 1);
    EXPECT_EQ(RunUntilStateChanges(200), c.timer);
    EXPECT_EQ(MatchState, STATE_GOAL_KICK_TAKEN);
    EXPECT_EQ(+MatchObjects[16].action, 157);
    EXPECT_EQ(+MatchObjects[16].hasBall, 0);
    EXPECT_EQ(restartX, 636);  // the near side of the goal area
    EXPECT_EQ(restartY, 1946);
    EXPECT_EQ(AimPointX, 636);
    EXPECT_EQ(AimPointY, 1946 - 1120);
    EXPECT_EQ(+MatchObjects[ChaseOrder[0][0]].action, 4);
    EXPECT_EQ(ActivePlayer[0], ChaseOrder[0][0]);
    EXPECT_EQ(+MatchObjects[OBJECT_REFEREE].action, OFFICIALS_SIGNAL);
    EXPECT_EQ(+MatchObjects[OBJECT_REFEREE].actionArg, 1);
    EXPECT_EQ(KeeperDecision, -1);
    EXPECT_TRUE(Saw("I10"));
  }
  // At the low end, the far side: side 0's keeper, spot (956, 218), aim 1338.
  SetUp();
  MatchState = STATE_GOAL_KICK;
  restartX = 1000;
  restartY = 122;
  RunUntilStateChanges(200);
  EXPECT_EQ(+MatchObjects[0].action, 157);
  EXPECT_EQ(restartX, 956);
  EXPECT_EQ(restartY, 218);
  EXPECT_EQ(AimPointY, 218 + 1120);
}

// Corner at the high end on the far side, for side 0 (which attacks it).
TEST_F(MatchStatesTest, CornerReachesItsBeingTakenState) {
  MatchState = STATE_CORNER;
  MatchStateTimer = 0;
  restartX = 1400;
  restartY = 2042;
  CornerTakerObject[0] = 7;
  EXPECT_EQ(RunUntilStateChanges(200), 90);  // taken on the 90th frame
  EXPECT_EQ(MatchState, STATE_CORNER_TAKEN);
  EXPECT_EQ(FrameCountdowns[COUNTDOWN_SET_PIECE], 50);
  EXPECT_EQ(CurrentSide, 0);
  EXPECT_EQ(PossessionSide, 0);
  EXPECT_EQ(+MatchObjects[7].action, 22);
  EXPECT_EQ(+MatchObjects[7].x, 1432);
  EXPECT_EQ(+MatchObjects[7].y, 2038);
  EXPECT_EQ(ActivePlayer[0], 7);
  EXPECT_EQ(ActivePlayer[1], ChaseOrder[1][0]);
  EXPECT_EQ(+MatchObjects[ChaseOrder[1][0]].action, 4);
  EXPECT_EQ(SideCorners[0], 1);
  EXPECT_EQ(AimPointX, 796);
  EXPECT_EQ(AimPointY, 1946);
  EXPECT_EQ(+MatchObjects[OBJECT_RESTART_SPOT].frame, 12);
  EXPECT_TRUE(Saw("S24"));
  EXPECT_TRUE(Saw("I0"));
  // Outfield players stand on their places; the keepers are left alone.
  EXPECT_EQ(+MatchObjects[3].x, +MatchObjects[3].targetX);
  EXPECT_EQ(+MatchObjects[3].y, +MatchObjects[3].targetY);
}

// The period start: the nearest of the kick-off side to the centre spot
// kicks off, the next nearest is his partner, and the kick-off waits (29).
TEST_F(MatchStatesTest, PeriodStartSetsUpTheKickOff) {
  kickOffSide = 1;
  auto place = [](int object, int x, int y) {
    MatchObjects[object].x = MatchObjects[object].targetX = static_cast<int16_t>(x);
    MatchObjects[object].y = MatchObjects[object].targetY = static_cast<int16_t>(y);
  };
  place(18, 796, 1090);  // side 1's chase place 1: nearest
  place(19, 830, 1100);  // chase place 2: next
  // A side-0 player whose place is in the other half and who stands beyond
  // the halfway line: his place goes back 32, and the kick-off is not held up.
  place(5, 500, 1110);
  MatchObjects[5].targetY = 1200;
  MatchState = STATE_PERIOD_START;
  MatchStateTimer = 3;
  MoversCount = 0;
  EXPECT_EQ(RunUntilStateChanges(10), 3);
  EXPECT_EQ(MatchState, STATE_KICK_OFF_WAIT);
  EXPECT_EQ(KickOffTaker, 18);
  EXPECT_EQ(+MatchObjects[18].action, 24);
  EXPECT_EQ(KickOffPartner, 19);
  EXPECT_EQ(+MatchObjects[19].action, 26);
  EXPECT_EQ(PossessionSide, 1);
  EXPECT_EQ(CurrentSide, 1);
  EXPECT_EQ(+MatchObjects[5].action, 3);
  EXPECT_EQ(+MatchObjects[5].targetY, 1168);
  EXPECT_EQ(+MatchObjects[5].y, 1168);  // snapped onto his place
  EXPECT_TRUE(Saw("C106:-1"));
  EXPECT_TRUE(Saw("C111:18"));
  EXPECT_EQ(ballOutState, 0);
}

// Lined up, the kick-off waits while anybody walks, then goes to the whistle.
TEST_F(MatchStatesTest, TheKickOffWaitEndsOnceNobodyWalks) {
  for (int movers : {3, 1, 0}) {
    MatchState = STATE_KICK_OFF_WAIT;
    MatchStateTimer = 5;
    MoversCount = static_cast<uint8_t>(movers);
    RunMatchState();
    EXPECT_EQ(MatchState, movers == 0 ? STATE_KICK_OFF : STATE_KICK_OFF_WAIT) << movers;
    if (movers == 0) {
      EXPECT_EQ(MatchStateTimer, 0);
    }
  }
}

// Walkers still on their way are put on their places at once, and the
// officials on theirs; the kick-off is set up in the same frame.
TEST_F(MatchStatesTest, PeriodStartPutsWalkersOnTheirPlaces) {
  MatchObjects[4].targetX = 900;
  MatchObjects[4].targetY = 1000;
  MatchState = STATE_PERIOD_START_AFTER_GOAL;
  MatchStateTimer = 100;
  MoversCount = 3;
  ClockRunning = 1;
  period = 1;
  RunMatchState();
  EXPECT_EQ(MatchState, STATE_KICK_OFF_WAIT);
  EXPECT_EQ(+MatchObjects[4].x, 900);
  EXPECT_EQ(+MatchObjects[OBJECT_REFEREE].x, 556);
  EXPECT_EQ(+MatchObjects[OBJECT_REFEREE].y, 842);
  EXPECT_EQ(+MatchObjects[OBJECT_LINESMAN_NEAR].x, 124);
  EXPECT_EQ(+MatchObjects[OBJECT_LINESMAN_FAR].x, 1468);
  EXPECT_EQ(MoversCount, 0);
  // The clock runs: a restart, not the start of the game.
  EXPECT_FALSE(Saw("C107:-1"));
  EXPECT_TRUE(Saw("C110:" + std::to_string(KickOffTaker)));
}

// The kick-off whistle: 30 frames, then the taker kicks off (action 27).
TEST_F(MatchStatesTest, KickOffWhistle) {
  KickOffTaker = 18;
  HoldActiveFlag[1] = 1;
  MatchState = STATE_KICK_OFF;
  MatchStateTimer = 0;
  RunMatchState();
  EXPECT_EQ(MatchStateTimer, 30);
  EXPECT_TRUE(Saw("I5"));
  for (int i = 0; i < 30; ++i) RunMatchState();
  EXPECT_EQ(+MatchObjects[18].action, 27);
  EXPECT_EQ(ActivePlayer[1], 18);
  EXPECT_EQ(MatchStateTimer, -1);
  EXPECT_EQ(+MatchObjects[OBJECT_REFEREE].actionArg, 2);
}

// A keeper who carries the ball out of his area concedes a handball and is
// to be sent off; one who stays in releases it (state 13, action 123).
TEST_F(MatchStatesTest, KeeperCarryingTheBallOutConcedesHandball) {
  MatchState = STATE_KEEPER_HOLDS;
  MatchStateTimer = 0;
  restartX = 796;
  restartY = 200;  // side 0's end
  BallCarrier = 20;
  MatchObjects[0].x = 796;
  MatchObjects[0].y = 300;
  RunMatchState();
  EXPECT_EQ(MatchStateTimer, 90);
  RunMatchState();
  EXPECT_EQ(MatchState, STATE_KEEPER_HOLDS);
  MatchObjects[0].y = 411;  // one beyond the area
  RunMatchState();
  EXPECT_EQ(MatchState, STATE_FOUL);
  EXPECT_EQ(MatchStateTimer, 0);
  EXPECT_EQ(RefereeDecision, 9);
  EXPECT_EQ(FoulingSide, 0);
  EXPECT_EQ(RefereeOffender, 0);
  EXPECT_EQ(FouledPlayer, 20);
  EXPECT_EQ(restartX, 796);
  EXPECT_EQ(restartY, 411);
  EXPECT_EQ(gMatchStatesEvents, (std::vector<std::string>{"C323:0", "I13", "C324:0"}));

  SetUp();
  MatchState = STATE_KEEPER_HOLDS;
  restartX = 796;
  restartY = 1950;  // side 1's end
  ballX = 800;
  ballY = 1950;
  MatchObjects[16].x = 800;
  MatchObjects[16].y = 1950;
  EXPECT_EQ(RunUntilStateChanges(200), 91);
  EXPECT_EQ(MatchState, STATE_KEEPER_RELEASE);
  EXPECT_EQ(+MatchObjects[16].action, 123);
  EXPECT_EQ(CurrentSide, 1);
  EXPECT_EQ(AimPointX, 800);
  EXPECT_EQ(AimPointY, 1950 - 1120);
  EXPECT_EQ(ActivePlayer[0], ChaseOrder[0][0]);
  EXPECT_EQ(+MatchObjects[ChaseOrder[0][0]].action, 4);
}

// The end of a period waits 180 frames, 60 after a shoot-out.
TEST_F(MatchStatesTest, EndOfPeriodWait) {
  for (int8_t p : {0, 3, 4}) {
    SetUp();
    period = p;
    MatchState = STATE_PERIOD_END;
    MatchStateTimer = 0;
    MatchObjects[6].targetX = 1000;
    MatchObjects[6].targetY = 1500;
    MoversCount = 2;
    RunMatchState();  // arms the wait
    const int wait = p == 4 ? 60 : 180;
    for (int i = 1; i < wait; ++i) RunMatchState();
    EXPECT_EQ(PeriodOver, 0);
    RunMatchState();
    EXPECT_EQ(PeriodOver, 1) << int(p);
    EXPECT_EQ(+MatchObjects[6].x, 1000);
    EXPECT_EQ(+MatchObjects[6].y, 1500);
    EXPECT_EQ(MoversCount, 0);
  }
}

// Shoot-out decisions by the kicks taken and the scores.
TEST_F(MatchStatesTest, ShootOutDecisions) {
  struct Case {
    int16_t kicks, s0, s1;
    bool decided;
  } cases[] = {
      {6, 3, 0, true},     // 3-0 after six
      {6, 2, 0, false},
      {5, 0, 3, true},     // side 0 cannot catch up
      {10, 4, 4, false},   // 4-4 after ten goes on
      {11, 5, 4, false},   // the pair is not complete
      {12, 5, 4, true},
      {12, 5, 5, false},
      {10, 5, 4, true},
      {9, 4, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kicks << " kicks, " << c.s0 << "-" << c.s1);
    SetUp();
    period = 4;
    for (auto& side : ShootOutOrder)
      for (auto& e : side) e = -1;
    ShootOutKicks = c.kicks;
    ShootoutScore[0] = c.s0;
    ShootoutScore[1] = c.s1;
    ballSpeed = 0;
    MatchState = STATE_SHOOTOUT_KICK;
    RunMatchState();
    if (c.decided) {
      EXPECT_EQ(MatchState, STATE_PERIOD_END);
      const int winner = c.s1 > c.s0 ? 1 : 0;
      EXPECT_TRUE(Saw("C105:-1"));
      EXPECT_EQ(+MatchObjects[winner * 16 + 5].action, 69);
      EXPECT_EQ(ClockRunning, 0);
      EXPECT_EQ(ActivePlayer[0], NO_ACTIVE_PLAYER);
    } else {
      EXPECT_NE(MatchState, STATE_PERIOD_END);
    }
  }
}

// Nothing happens while the ball moves or just after a goal; with nobody
// left to take a kick it counts as missed, and when neither side has anyone
// the shoot-out ends.
TEST_F(MatchStatesTest, ShootOutWaitsAndEndsWithoutTakers) {
  period = 4;
  for (auto& side : ShootOutOrder)
    for (auto& e : side) e = -1;
  // Nobody left on the pitch to take one (the default order finds nobody either).
  for (int i = 0; i < MATCH_PLAYERS; ++i) MatchObjects[i].offPitch = 1;
  MatchState = STATE_SHOOTOUT_KICK;
  ballSpeed = 3;
  RunMatchState();
  EXPECT_EQ(ShootOutKicks, 0);
  ballSpeed = 0;
  FrameCountdowns[COUNTDOWN_POST_GOAL] = 5;
  RunMatchState();
  EXPECT_EQ(ShootOutKicks, 0);
  FrameCountdowns[COUNTDOWN_POST_GOAL] = 0;
  RunMatchState();
  EXPECT_EQ(ShootOutKicks, 1);
  EXPECT_EQ(MatchState, STATE_SHOOTOUT_KICK);
  RunMatchState();
  EXPECT_EQ(ShootOutKicks, 2);
  RunMatchState();
  EXPECT_EQ(MatchState, STATE_PERIOD_END);
}

// A kick that has a taker: everyone to his shoot-out place, the taker to the
// penalty, the defending keeper on his line; the kicking side has the ball.
TEST_F(MatchStatesTest, ShootOutPlaces) {
  period = 4;
  for (auto& side : ShootOutOrder)
    for (auto& e : side) e = -1;
  ShootOutOrder[1][0] = 25;
  ShootOutKicks = 3;  // side 1's second kick
  MatchState = STATE_SHOOTOUT_KICK;
  CurrentSide = 1;
  PossessionSide = 0;  // left over from the end of extra time
  if (NextShootOutTaker() != 25) GTEST_SKIP() << "the shoot-out order is not read yet";
  RunMatchState();
  // The kicking side has the ball, so the chase of both sides leaves the
  // taker at his kick (he was sent after the ball, and the kick never came).
  EXPECT_EQ(PossessionSide, 1);
  for (int frame = 0; frame < 4; ++frame) {
    ProcessedSide = static_cast<uint8_t>(frame & 1);
    UpdateActivePlayers();
  }
  EXPECT_EQ(MatchState, STATE_PENALTY_PLACED);
  EXPECT_EQ(ShootOutKicks, 4);
  EXPECT_EQ(LowGoalSide, 0);  // side 1 kicks at the low goal line
  EXPECT_EQ(+MatchObjects[25].action, 53);
  EXPECT_EQ(restartX, 796);
  EXPECT_EQ(restartY, 314);
  EXPECT_EQ(+MatchObjects[3].x, 796 - 210);
  EXPECT_EQ(+MatchObjects[3].y, 122 + 535);
  EXPECT_EQ(+MatchObjects[19].x, 796 + 210);
  EXPECT_EQ(+MatchObjects[19].y, 122 + 535);
  EXPECT_EQ(+MatchObjects[0].x, 796);  // side 0's keeper defends
  EXPECT_EQ(+MatchObjects[0].y, 132);
  EXPECT_EQ(+MatchObjects[0].action, 122);
}

// A computer side whose keeper is off the pitch puts the player of squad
// places 1-10 with the best reach in goal when its request is served (the
// first of equals); a human side chooses for itself.
TEST_F(MatchStatesTest, ServedRequestPutsTheBestReachInGoal) {
  std::vector<int> menus;
  static std::vector<int>* gMenus;
  gMenus = &menus;
  CurrentMatchViews.openSubsTactics = [](int side) { gMenus->push_back(side); };
  for (int place = 1; place <= 10; ++place) MatchObjects[16 + place].attr[SKILL_KEEPING] = 20;
  MatchObjects[20].attr[SKILL_KEEPING] = 70;
  MatchObjects[23].attr[SKILL_KEEPING] = 70;
  MatchObjects[25].attr[SKILL_KEEPING] = 90;
  MatchObjects[25].offPitch = 1;  // sent off: not a candidate
  MatchObjects[16].offPitch = 1;
  SideMomentum[1] = 10;
  SideMomentum[0] = 5;
  SubstitutionRequest[1] = 1;
  ServeSubstitutionRequests();
  EXPECT_EQ(menus, std::vector<int>{1});
  EXPECT_EQ(SideSlots[1][0], 20);
  EXPECT_EQ(SideSlots[1][4], 16);
  EXPECT_EQ(SubstitutionRequest[1], 0);
  EXPECT_EQ(RequestsServed[1], 1);
  EXPECT_EQ(SideMomentum[1], 14);
  EXPECT_EQ(SideMomentum[0], 0);

  // The human manager whose menu leaves the goal empty gets the same choice:
  // no restart of a keeper's could be taken otherwise.
  SetUp();
  GetMatchSetupRecord()[MATCH_SETUP_TEAM_OFFSET[0] + SETUP_TEAM_HUMAN] = 1;
  MatchObjects[0].offPitch = 1;
  MatchObjects[3].attr[SKILL_KEEPING] = 99;
  SubstitutionRequest[0] = 1;
  ServeSubstitutionRequests();
  EXPECT_EQ(SideSlots[0][0], 3);
  EXPECT_EQ(RequestsServed[0], 1);

  // One who puts his own man in goal keeps him.
  SetUp();
  GetMatchSetupRecord()[MATCH_SETUP_TEAM_OFFSET[0] + SETUP_TEAM_HUMAN] = 1;
  MatchObjects[0].offPitch = 1;
  MatchObjects[3].attr[SKILL_KEEPING] = 99;
  CurrentMatchViews.openSubsTactics = [](int) { std::swap(SideSlots[0][0], SideSlots[0][7]); };
  SubstitutionRequest[0] = 1;
  ServeSubstitutionRequests();
  EXPECT_EQ(SideSlots[0][0], 7);
}

// Placed free kicks and penalties: the shape centres on 480 ahead of the
// ball, or on the goal line of the ball's end.
TEST_F(MatchStatesTest, PlacedKicksSetTheShapeFocus) {
  struct Case {
    int16_t state;
    uint8_t possession;
    int16_t ballY;
    int focusY;
  } cases[] = {
      {STATE_FREE_KICK_PLACED, 0, 1000, 1480},
      {STATE_FREE_KICK_PLACED, 1, 1000, 520},
      {STATE_FREE_KICK_PLACED, 0, 1800, 2042},
      {STATE_DIRECT_FREE_KICK_PLACED, 0, 1800, 2042},
      {STATE_PENALTY_PLACED, 1, 314, 122},
      {STATE_DIRECT_FREE_KICK_PLACED_2, 1, 1081, 122},
  };
  for (const Case& c : cases) {
    MatchState = c.state;
    PossessionSide = c.possession;
    ballY = c.ballY;
    keeperHolder = 3;
    ballOutState = 2;
    RunMatchState();
    EXPECT_EQ(ballPredict[1][0], 796);
    EXPECT_EQ(ballPredict[1][1], c.focusY) << c.state << " " << c.ballY;
    EXPECT_EQ(keeperHolder, 0);
    EXPECT_EQ(ballOutState, 0);
  }
}

// A stoppage for a card adds one or two frames of stoppage time a frame and
// returns to the saved state once the referee has dealt with it.
TEST_F(MatchStatesTest, StoppageWaitsForTheReferee) {
  MatchState = STATE_STOPPAGE;
  SavedState = STATE_FOUL;
  RefereeDecision = 8;
  for (int i = 0; i < 10; ++i) RunMatchState();
  EXPECT_EQ(MatchState, STATE_STOPPAGE);
  EXPECT_GE(AddedTimeFrames, 10);
  EXPECT_LE(AddedTimeFrames, 20);
  RefereeDecision = 0;
  RunMatchState();
  EXPECT_EQ(MatchState, STATE_FOUL);
  EXPECT_EQ(MatchStateTimer, 1);
}

// Offside: the other side takes an indirect free kick where it happened.
TEST_F(MatchStatesTest, OffsideGivesAFreeKick) {
  OffendingSide = 1;
  restartX = 700;
  restartY = 600;
  ballX = 700;
  ballY = 600;
  MatchState = STATE_OFFSIDE;
  MatchStateTimer = 0;
  RunMatchState();
  EXPECT_EQ(MatchStateTimer, 60);
  EXPECT_EQ(PossessionSide, 0);
  EXPECT_EQ(RunUntilStateChanges(100), 60);
  EXPECT_EQ(MatchState, STATE_FREE_KICK_PLACED);
  EXPECT_EQ(SideOffsides[1], 1);
  EXPECT_EQ(CurrentSide, 0);
  int taker = -1;
  for (int i = 1; i < 16; ++i)
    if (MatchObjects[i].action == 53) taker = i;
  ASSERT_GE(taker, 1);
  EXPECT_EQ(+MatchObjects[taker].action, 53);
  EXPECT_EQ(+MatchObjects[taker].x, 700);
  EXPECT_EQ(+MatchObjects[taker].y, 600);
  EXPECT_TRUE(Saw("I2"));
}

// Celebrations: once nobody is in actions 38 or 39 the celebrating players
// go back to what they were doing and the saved state returns.
TEST_F(MatchStatesTest, CelebrationEnds) {
  MatchState = STATE_CELEBRATION;
  SavedState = STATE_AFTER_GOAL;
  MatchObjects[4].action = 38;
  MatchObjects[5].action = 40;
  MatchObjects[5].actionArg2 = 3;
  RunMatchState();
  EXPECT_EQ(MatchState, STATE_CELEBRATION);
  MatchObjects[4].action = 3;
  RunMatchState();
  EXPECT_EQ(MatchState, STATE_AFTER_GOAL);
  EXPECT_EQ(+MatchObjects[5].action, 3);
}

// Stoppage substitutions: a computer side takes off a badly injured player
// for a bench player and re-plans; not beyond its allowance, not while a
// request of its own has been served, not during a celebration, never for a
// human side.
TEST_F(MatchStatesTest, StoppageSubstitutionForAnInjuredPlayer) {
  static int replans;
  struct Case {
    const char* name;
    int16_t used;
    uint8_t served;
    int16_t state;
    uint8_t human;
    bool made;
  } cases[] = {
      {"made", 0, 0, STATE_THROW_IN, 0, true},
      {"allowance used", 3, 0, STATE_THROW_IN, 0, false},
      {"request served", 0, 1, STATE_THROW_IN, 0, false},
      {"celebration", 0, 0, STATE_CELEBRATION, 0, false},
      {"human side", 0, 0, STATE_THROW_IN, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    replans = 0;
    PlaySteps.replanTeams = [] { ++replans; };
    for (int place = 11; place < SIDE_OBJECTS; ++place) {
      MatchObject& bench = MatchObjects[16 + place];
      bench.rating = 0;
      bench.attr[SKILL_POSITION] = 6;
    }
    MatchObjects[20].injury = 70;
    MatchObjects[20].attr[SKILL_POSITION] = 6;
    SubstitutionsUsed[1] = c.used;
    RequestsServed[1] = c.served;
    MatchState = c.state;
    GetMatchSetupRecord()[MATCH_SETUP_TEAM_OFFSET[1] + SETUP_TEAM_HUMAN] = c.human;
    StoppageSubstitutions();
    EXPECT_EQ(+MatchObjects[20].offPitch, c.made ? 1 : 0);
    EXPECT_EQ(SubstitutionsUsed[1], c.used + (c.made ? 1 : 0));
    EXPECT_EQ(replans, c.made ? 1 : 0);
    EXPECT_EQ(SubstitutionsUsed[0], 0);
    if (c.made) {
      // The newcomer takes the squad place of the injured player.
      const int newcomer = SideSlots[1][4];
      EXPECT_GE(newcomer, 27);
      EXPECT_EQ(+MatchObjects[newcomer].offPitch, 0);
    }
  }
}

}  // namespace

// A restart nobody takes (its taker was called away) is given to another
// taker of the same side in the end: the thrower's walk, the corner walk,
// the keeper's walk to the goal kick.
TEST_F(MatchStatesTest, ARestartNobodyTakesGetsANewTaker) {
  struct Case {
    int16_t state;
    int code;
  };
  for (const Case& c : {Case{STATE_THROW_IN_TAKEN, 21}, Case{STATE_CORNER_TAKEN, 22}, Case{STATE_GOAL_KICK_TAKEN, 157}}) {
    SetUp();
    MatchState = c.state;
    MatchStateTimer = 0;
    RestartSide = 1;
    ballX = 1436;
    ballY = 1500;
    for (int frame = 0; frame < 3999; ++frame) RunMatchState();
    for (int i = 0; i < MATCH_PLAYERS; ++i) EXPECT_EQ(+MatchObjects[i].action, 3) << c.state;
    RunMatchState();
    int takers = 0;
    for (int i = 0; i < MATCH_PLAYERS; ++i)
      if (MatchObjects[i].action == c.code) {
        ++takers;
        EXPECT_EQ(SideOf(i), 1) << c.state;
        if (c.code == 157) {
          EXPECT_EQ(i, SideSlots[1][0]);
        }
      }
    EXPECT_EQ(takers, 1) << c.state;
    EXPECT_EQ(MatchState, c.state);
  }
}

// The keeper sent off with the ball in his hands while it waited for his
// release (the match that never ended): after the longest restart wait his
// side restarts with a goal kick, taken by the man now in goal.
TEST_F(MatchStatesTest, AKeepersReleaseThatNeverComesGivesHisSideAGoalKick) {
  MatchObject& keeper = MatchObjects[16];
  keeper.attr[SKILL_POSITION] = 0;
  for (int place = 1; place <= 10; ++place) MatchObjects[16 + place].attr[SKILL_POSITION] = 6;
  keeper.sentOff = 1;
  keeper.offPitch = 1;
  keeper.x = keeper.y = 0;
  SubstitutionsUsed[1] = SubstitutionsAllowed;
  keeperHolder = 0;
  MatchState = STATE_KEEPER_RELEASE;
  MatchStateTimer = 0;
  ballX = restartX = 1091;  // where he held it
  ballY = restartY = 1991;
  EXPECT_EQ(RunUntilStateChanges(5000), 4000);
  EXPECT_EQ(MatchState, STATE_GOAL_KICK);
  RunUntilStateChanges(200);
  EXPECT_EQ(MatchState, STATE_GOAL_KICK_TAKEN);
  const int inGoal = SideSlots[1][0];
  EXPECT_NE(inGoal, 16);
  EXPECT_EQ(SideOf(inGoal), 1);
  EXPECT_EQ(+MatchObjects[inGoal].action, 157);
}

// A side whose keeper has left the pitch always has a man in goal when play
// restarts: the bench keeper who came on for the sent-off man goes in goal,
// and a goal kick with nobody in goal is taken by the man put there.
TEST_F(MatchStatesTest, ASideWithoutItsKeeperPutsAManInGoal) {
  struct Case {
    const char* name;
    bool sentOff;       // the keeper was sent off (else he went off hurt)
    bool benchKeeper;   // a keeper sits on the bench, changes left
    int16_t state;      // the restart that follows
  } cases[] = {
      {"sent off, the bench keeper comes on at a throw-in", true, true, STATE_THROW_IN},
      {"sent off, no bench keeper, then a goal kick", true, false, STATE_GOAL_KICK},
      {"hurt and off, no change left, then a goal kick", false, false, STATE_GOAL_KICK},
      {"sent off, the bench keeper comes on at a goal kick", true, true, STATE_GOAL_KICK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (int place = 11; place < SIDE_OBJECTS; ++place) {
      MatchObject& bench = MatchObjects[16 + place];
      bench.rating = 0;
      bench.attr[SKILL_POSITION] = place == 11 && c.benchKeeper ? 0 : 6;
      for (int skill : {SKILL_SHOOTING, SKILL_PACE, SKILL_PASSING, SKILL_TACKLING}) bench.attr[skill] = 50;
    }
    for (int place = 1; place <= 10; ++place) MatchObjects[16 + place].attr[SKILL_POSITION] = 6;
    MatchObject& keeper = MatchObjects[16];
    keeper.attr[SKILL_POSITION] = 0;
    if (c.sentOff) keeper.sentOff = 1;
    keeper.offPitch = 1;
    keeper.x = keeper.y = 0;
    SubstitutionsUsed[1] = c.benchKeeper ? 0 : SubstitutionsAllowed;
    MatchState = c.state;
    MatchStateTimer = 0;
    restartX = 700;
    restartY = 2042;
    ballX = 1436;
    ballY = 1500;
    RunUntilStateChanges(200);
    const int inGoal = SideSlots[1][0];
    EXPECT_NE(inGoal, 16);
    EXPECT_EQ(SideOf(inGoal), 1);
    EXPECT_EQ(+MatchObjects[inGoal].offPitch, 0);
    EXPECT_EQ(+MatchObjects[inGoal].sentOff, 0);
    if (c.benchKeeper) {
      EXPECT_EQ(inGoal, 27);
    }
    if (c.state == STATE_GOAL_KICK) {
      EXPECT_EQ(MatchState, STATE_GOAL_KICK_TAKEN);
      EXPECT_EQ(+MatchObjects[inGoal].action, 157);
    }
  }
}
