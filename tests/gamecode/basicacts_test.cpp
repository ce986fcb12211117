#include "gamecode/basicacts.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "decision_probe.h"
#include "engine/mem_win.h"
#include "engine/rand.h"
#include "gamecode/actions.h"
#include "gamecode/decisions.h"
#include "gamecode/football.h"
#include "gamecode/matchrec.h"
#include "gamecode/activeplayers.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchviews.h"
#include "gamecode/motion.h"
#include "gamecode/movement.h"
#include "gamecode/playsteps.h"
#include "gamecode/effectqueue.h"
#include "support/built_game.h"
#include "support/engine_fixture.h"
#include "support/pitch_unit.h"

namespace {

std::vector<int> g_calls;  // 1 on-ball decisions, 2 off-ball movement, 3 challenge, 4 dribble, 5 clearance
std::vector<int> g_comments;

class BasicActsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetPitchGeometry();
    g_calls.clear();
    g_comments.clear();
    DecisionStepProbe = [](const char* step, std::initializer_list<int32_t> args) -> int32_t {
      static constexpr const char* kNoted[] = {"onBall", "offBall", "challenge", "dribble", "clear"};
      for (int n = 0; n < 5; ++n)
        if (std::strcmp(step, kNoted[n]) == 0) {
          g_calls.push_back(n + 1);
          return 0;
        }
      return RunDecision(step, args);
    };
    CurrentMatchViews.sayComment = [](int event, int, int, int, int, int) { g_comments.push_back(event); };
    MatchState = STATE_PERIOD_START;
    for (int i = 0; i < MATCH_PLAYERS; ++i) MatchObjects[i].offPitch = 1;
    SideSlots[0][0] = 0;
    SideSlots[1][0] = 16;
  }

  static MatchObject& Put(int object, int x, int y, int facing, int action, int targetX, int targetY) {
    MatchObject& p = MatchObjects[object];
    p = MatchObject{};
    p.x = static_cast<int16_t>(x);
    p.y = static_cast<int16_t>(y);
    p.fixedX = x * U;
    p.fixedY = y * U;
    p.facing = static_cast<uint8_t>(facing);
    p.action = static_cast<int16_t>(action);
    p.targetX = static_cast<int16_t>(targetX);
    p.targetY = static_cast<int16_t>(targetY);
    p.attr[SKILL_PACE] = 50;
    p.attr[SKILL_AGILITY] = 30;
    return p;
  }
};

TEST_F(BasicActsTest, AStandingPlayerRunsOnlyFromSixUnitsAway) {
  struct Row {
    int dx, dy, expected;
  } rows[] = {{5, 0, 0}, {0, -5, 0}, {3, 2, 0}, {6, 0, 3}, {3, 3, 3}, {0, 0, 0}};
  for (const Row& r : rows) {
    Put(5, 500 + r.dx, 500 + r.dy, 0, 0, 500, 500).speed = 40;
    player_action();
    EXPECT_EQ(+MatchObjects[5].action, r.expected) << r.dx << "," << r.dy;
    EXPECT_EQ(+MatchObjects[5].speed, 0);
  }
}

TEST_F(BasicActsTest, AStandingPlayerFacesHisWantedWayOneUnitAFrame) {
  struct Row {
    int facing, wanted, expected;
  } rows[] = {{0, 100, 1}, {0, 41, 1}, {0, 40, 0}, {0, 200, 255}, {0, 250, 0}, {10, 150, 9}, {10, 240, 10}};
  for (const Row& r : rows) {
    MatchObject& p = Put(5, 500, 500, r.facing, 0, 500, 500);
    p.wantedFacing = static_cast<int16_t>(r.wanted);
    player_action();
    EXPECT_EQ(+p.facing, r.expected) << r.facing << "->" << r.wanted;
    EXPECT_EQ(+p.motion, MOTION_ANF001);
  }
}

TEST_F(BasicActsTest, TheGoalkeeperStandsInHisOwnCode) {
  Put(16, 500, 150, 0, 0, 900, 900);
  player_action();
  EXPECT_EQ(+MatchObjects[16].action, 122);
  MatchState = 22;
  Put(16, 500, 150, 0, 0, 900, 900);
  player_action();
  EXPECT_EQ(+MatchObjects[16].action, 3);
}

TEST_F(BasicActsTest, ARunnerArrivesWithinFiveAndCountsAsAMoverUntilThen) {
  MatchObject& p = Put(5, 500, 520, 0, 3, 500, 500);
  int frames = 0;
  while (p.action == 3 && frames < 200) {
    player_action();
    if (p.action == 3) {
      EXPECT_EQ(MoversCount, 1);
    }
    ++frames;
  }
  EXPECT_EQ(+p.action, 0);
  EXPECT_EQ(MoversCount, 0);
  EXPECT_LE(std::abs(p.y - 500), 5);
}

TEST_F(BasicActsTest, BackingOffUnder125FacingAway) {
  struct Row {
    int dy;
    bool backs;
  } rows[] = {{50, true}, {123, true}, {124, false}, {200, false}};
  for (const Row& r : rows) {
    // Facing larger y (128) with the target behind him at smaller y.
    MatchObject& p = Put(5, 500, 500 + r.dy, 128, 3, 500, 500);
    player_action();
    if (r.backs) {
      EXPECT_EQ(+p.facing, 128) << r.dy;
      EXPECT_EQ(+p.motion, MOTION_ANF025);
      EXPECT_LT(+p.fixedY, (500 + r.dy) * U);  // still moving towards the target
    } else {
      EXPECT_NE(+p.motion, MOTION_ANF025) << r.dy;
      EXPECT_EQ(+p.facing, 127);  // a first unit of the turn
    }
  }
}

// The way a man makes for is his heading: his facing follows it a unit a
// frame on the run to his target; backing off he runs one way facing the
// other; a man who neither turns nor steps aside runs the way he faces.
TEST_F(BasicActsTest, TheHeadingIsTheWayHeMakesFor) {
  struct Row {
    int facing, targetX, targetY, heading, facingAfter;
  } rows[] = {
      {128, 500, 300, 0, 127},   // target 200 behind: he turns, facing one unit on
      {0, 700, 500, 64, 1},      // target across (larger x): a quarter turn to make
      {128, 500, 400, 0, 128},   // 100 behind: he backs off facing away, running at it
      {0, 500, 200, 0, 0},       // straight ahead: heading and facing agree
      {64, 500, 500, 64, 64},    // at his target: he stands, no turn to make
  };
  for (const Row& r : rows) {
    MatchObject& p = Put(5, 500, 500, r.facing, 3, r.targetX, r.targetY);
    player_action();
    EXPECT_EQ(+p.heading, r.heading) << r.facing << " to " << r.targetX << "," << r.targetY;
    EXPECT_EQ(+p.facing, r.facingAfter) << r.facing << " to " << r.targetX << "," << r.targetY;
  }
}

TEST_F(BasicActsTest, SlowingOverTheLastThirtyUnits) {
  // From rest outside open play the speed takes the top speed at once when
  // that is below 65: (d x 100 / 30) x 64 / 100, d the distance + 1.
  struct Row {
    int dy, speed;
  } rows[] = {{29, 64}, {20, 44}, {14, 32}, {6, 14}, {60, 64}, {200, 65}};
  for (const Row& r : rows) {
    MatchObject& p = Put(5, 500, 500 + r.dy, 0, 3, 500, 500);
    player_action();
    EXPECT_EQ(+p.speed, r.speed) << r.dy;
    EXPECT_EQ(+p.motion, r.dy + 1 > 100 ? MOTION_ANF021 : MOTION_ANF019);
  }
  // Coming in fast it loses a unit of speed a frame.
  MatchObject& p = Put(5, 500, 510, 0, 3, 500, 500);
  p.speed = 90;
  player_action();
  EXPECT_EQ(+p.speed, 89);
}

TEST_F(BasicActsTest, OpenPlayRunsAsCode3WhileTheBallIsHeldOrPlayIsStopped) {
  struct Row {
    int16_t keeper, thrower, state;
    bool asCode3;
  } rows[] = {
      {17, 0, STATE_OPEN_PLAY, true}, {0, 18, STATE_OPEN_PLAY, true}, {0, 0, STATE_FOUL, true},
      {0, 0, STATE_THROW_IN, true},  {0, 0, STATE_OFFSIDE, false},  {0, 0, STATE_OPEN_PLAY, false},
  };
  for (const Row& r : rows) {
    g_calls.clear();
    keeperHolder = r.keeper;
    throwHolder = r.thrower;
    MatchState = r.state;
    MatchObject& p = Put(5, 500, 800, 0, 4, 500, 500);
    player_action();
    EXPECT_EQ(g_calls.empty(), r.asCode3) << r.keeper << r.thrower << r.state;
    if (r.asCode3) {
      EXPECT_EQ(MoversCount, 1);
      EXPECT_LT(+p.fixedY, 800 * U);
      EXPECT_EQ(+p.openPlayFrames, 0);
    } else {
      EXPECT_EQ(+p.openPlayFrames, 1);
    }
  }
}

TEST_F(BasicActsTest, OpenPlayDecidesOnAndOffTheBall) {
  MatchState = STATE_OPEN_PLAY;
  ballDirection = 100;
  ballPredict[0][0] = 800;
  ballPredict[0][1] = 600;
  ActivePlayer[1] = 20;
  struct Row {
    int hasBall, touchLock, possession, rivalDistance;
    std::vector<int> calls;
    int pressing;
  } rows[] = {
      {1, 0, 1, 100, {1}, 0},
      {0, 5, 0, 100, {1}, 0},     // just played it, his side keeps it
      {0, 5, 1, 100, {2}, 0},
      {0, 0, 0, 100, {2}, 0},     // his side has it: runs to the ball's look-ahead
      {0, 0, 1, 33, {2}, 0},      // the rival is far from the ball
      {0, 0, 1, 32, {2, 3}, 1},   // close: the challenge decision, pressing
  };
  for (const Row& r : rows) {
    g_calls.clear();
    PossessionSide = static_cast<uint8_t>(r.possession);
    MatchObjects[20].ballDistance = static_cast<int16_t>(r.rivalDistance);
    MatchObject& p = Put(5, 500, 500, 0, 4, 500, 500);
    p.hasBall = static_cast<uint8_t>(r.hasBall);
    p.touchLock = static_cast<int16_t>(r.touchLock);
    player_action();
    EXPECT_EQ(g_calls, r.calls) << r.hasBall << r.touchLock << r.possession << r.rivalDistance;
    EXPECT_EQ(+p.pressingFrames, r.pressing);
    if (r.calls == std::vector<int>{2}) {
      EXPECT_GT(+p.fixedX, 500 * U);  // towards (800, 600)
    }
  }
}

TEST_F(BasicActsTest, AStillBallIsClosedDownOnlyWithinNine) {
  MatchState = STATE_OPEN_PLAY;
  ballDirection = 256;
  PossessionSide = 1;
  ActivePlayer[1] = 20;
  for (int distance : {10, 9}) {
    g_calls.clear();
    MatchObjects[20].ballDistance = static_cast<int16_t>(distance);
    Put(5, 500, 500, 0, 4, 500, 500);
    player_action();
    const std::vector<int> expected = distance > 9 ? std::vector<int>{2} : std::vector<int>{2, 3};
    EXPECT_EQ(g_calls, expected) << distance;
  }
}

TEST_F(BasicActsTest, WithoutTheBallTheOnBallStatesRunToTheTarget) {
  for (int code : {5, 6}) {
    MatchObject& p = Put(5, 500, 500, 0, code, 700, 700);
    p.hasBall = 0;
    player_action();
    EXPECT_EQ(+p.action, 3) << code;
  }
}

TEST_F(BasicActsTest, TheShortStatesEndInTheirNextCode) {
  // No clips are loaded in the tests, so each motion ends at once.
  struct Row {
    int code, next;
  } rows[] = {{33, 4}, {93, 4}, {73, 4}, {37, 4}, {15, 4}, {16, 15}, {111, 4}, {7, 4}, {112, 5}};
  for (const Row& r : rows) {
    MatchObject& p = Put(5, 500, 500, 0, r.code, 500, 500);
    p.turnFacing = 0;
    player_action();
    EXPECT_EQ(+p.action, r.next) << r.code;
  }
  MatchObject& p = Put(5, 500, 500, 0, 8, 500, 500);
  p.turnFacing = 77;
  player_action();
  EXPECT_EQ(+p.frame, 22);  // the member's resume frame
  EXPECT_EQ(+p.facing, 77);
}

TEST_F(BasicActsTest, AFallLeavesOneMarkWhereHeLands) {
  MatchObject& p = Put(5, 640, 910, 64, 73, 640, 910);
  player_action();
  const EffectQueueEntry* mark = EffectQueue_Get(0);
  ASSERT_TRUE(mark->active);
  EXPECT_EQ(mark->kind, GROUND_EFFECT_BODY);
  EXPECT_EQ(mark->x, 640);
  EXPECT_EQ(mark->y, 910);
  EXPECT_FLOAT_EQ(mark->scale, 1.0f);
  EXPECT_NEAR(mark->angle, 3.14159265 / 2, 1e-6);
  // Still down a frame later: no second mark.
  p = Put(5, 650, 900, 0, 73, 650, 900);
  p.actionArg = 1;
  player_action();
  EXPECT_FALSE(EffectQueue_Get(1)->active);
}

// A skill roll takes one draw of 0 to the skill off its start: the skill
// bounds the draw, the start the result, whichever way round they stand in
// the call; a skill or a start below 1 takes no draw at all.
TEST_F(BasicActsTest, SkillRollTakesOneDrawOfTheSkillOffItsStart) {
  struct Row {
    SkillRollArgs roll;
    int low, high;  // the range of the result
    int draws;
  };
  const Row rows[] = {
      {{.skill = 10, .from = 50}, 40, 50, 1},   // the start is the top, the skill the most it loses
      {{.skill = 50, .from = 10}, -40, 10, 1},  // and not the other way round
      {{.skill = 80}, 20, 100, 1},              // the usual roll starts from 100
      {{.skill = 30, .from = 200}, 170, 200, 1},
      {{.skill = 0, .from = 50}, 0, 0, 0},
      {{.skill = -3, .from = 50}, 0, 0, 0},
      {{.skill = 10, .from = 0}, 0, 0, 0},
      // A roll whose skill of 0 still draws: the draw is 0, the roll its start.
      {{.skill = 0, .from = 100, .zero = ZeroSkill::Draws}, 100, 100, 1},
      {{.skill = 20, .from = 200, .zero = ZeroSkill::Draws}, 180, 200, 1},
      {{.skill = -1, .from = 100, .zero = ZeroSkill::Draws}, 0, 0, 0},
  };
  for (const Row& row : rows) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      GameSeedRandom(seed * 7919);
      const uint32_t before = GameRandomState();
      const int result = RollSkill(row.roll);
      EXPECT_GE(result, row.low) << row.roll.skill << " from " << row.roll.from;
      EXPECT_LE(result, row.high) << row.roll.skill << " from " << row.roll.from;
      EXPECT_EQ(GameRandomState(), GameRandomAdvance(before, row.draws)) << row.roll.skill << " from " << row.roll.from;
      if (row.draws == 1) {
        uint32_t state = before;
        EXPECT_EQ(result, row.roll.from - GameRandomStep(&state) % (row.roll.skill + 1));
      }
    }
  }
}

TEST_F(BasicActsTest, RollsAndTheTurnKick) {
  EXPECT_EQ(RollSkill({.skill = 100, .from = 0}), 0);
  EXPECT_EQ(RollSkill({.skill = 0, .from = 50}), 0);
  EXPECT_EQ(RollSkill({.skill = 10, .from = -3}), 0);
  for (int i = 0; i < 50; ++i) {
    const int roll = RollSkill({.skill = 100, .from = 50});
    EXPECT_LE(roll, 50);
    EXPECT_GE(roll, -50);
  }
  MatchObject& p = Put(5, 500, 500, 0, 7, 500, 500);
  TurnKick(64, 40, 5);
  EXPECT_EQ(ballVelX, 70 * 4096);
  EXPECT_EQ(ballVelY, 0);
  EXPECT_EQ(ballVelHeight, 20480);
  EXPECT_EQ(+p.touchLock, 16);
  EXPECT_EQ(+p.actionArg, 1);
}

TEST_F(BasicActsTest, TeamMatesJoinTheScorer) {
  GoalScorer = 9;
  Put(9, 800, 300, 0, 69, 800, 300).actionArg2 = 4;  // standing by: variant 4, the spot not reached
  struct Row {
    int object, x, y, action, motion, facing;
  } rows[] = {
      {5, 800, 310, 69, -1, -1},               // within 48 - 2 x 5: joins the celebration
      {6, 800, 600, 70, MOTION_ANF021, 0},     // far: runs to him
      {7, 800, 400, 70, MOTION_ANF141C, 0},    // near: the joining run
  };
  for (const Row& r : rows) {
    MatchObject& p = Put(r.object, r.x, r.y, 128, 70, 0, 0);
    p.motion = -1;
    player_action();
    EXPECT_EQ(+p.action, r.action) << r.object;
    if (r.action == 69) {
      EXPECT_TRUE(p.actionArg2 == 0 || p.actionArg2 == 1);
    } else {
      EXPECT_EQ(+p.motion, r.motion) << r.object;
      EXPECT_EQ(+p.facing, r.facing) << r.object;
    }
  }
  // Behind the goal line: who stands in the goal mouth steps out sideways first.
  MatchObjects[9].y = 100;
  MatchObject& p = Put(8, 800, 200, 0, 70, 0, 0);
  player_action();
  EXPECT_EQ(+p.facing, 64);  // towards the far post + 16
  EXPECT_EQ(+p.motion, MOTION_ANF023);
}

TEST_F(BasicActsTest, TheScorerRunsToHisSpotAndCelebrates) {
  GoalScorer = 5;
  MatchObject& p = Put(5, 600, 500, 0, 69, 0, 0);
  p.actionArg2 = 2;  // in front of the fans, 160 short of the centre on his side
  int frames = 0;
  while (p.actionArg == 0 && frames < 2000) {
    player_action();
    ++frames;
  }
  EXPECT_EQ(+p.actionArg, 1);
  EXPECT_LE(std::abs(p.x - 636) + std::abs(p.y - 142), 5);
  EXPECT_EQ(+p.speed, 0);
  EXPECT_EQ(g_comments, std::vector<int>{267});
  EXPECT_EQ(focusObject, 5);
}

TEST_F(BasicActsTest, APlayerOffHisFlankHasAThirdOfHisSkill) {
  struct Row {
    int across, left, right, expected;
  } rows[] = {{2, 0, 0, 21}, {2, 1, 0, 60}, {3, 0, 1, 21}, {4, 0, 0, 60}, {11, 0, 0, 60},
              {12, 0, 0, 21}, {12, 0, 1, 60}, {14, 1, 0, 21}};
  uint8_t* slot = Football_GetTeamFormation(0) + 3 * TACTICS_SLOT_SIZE;
  for (const Row& r : rows) {
    MatchObject& p = Put(5, 500, 500, 0, 4, 500, 500);
    p.attr[SKILL_LEFT_SIDE] = static_cast<uint8_t>(r.left);
    p.attr[SKILL_RIGHT_SIDE] = static_cast<uint8_t>(r.right);
    SideSlots[0][3] = 5;
    slot[TACTICS_SLOT_X] = static_cast<uint8_t>(r.across);
    slot[TACTICS_SLOT_X + 1] = 0;
    EXPECT_EQ(GetEffectiveSkill(5, 60), r.expected) << r.across << r.left << r.right;
  }
  SideSlots[0][3] = 6;  // in no formation slot
  EXPECT_EQ(GetEffectiveSkill(5, 60), 60);
}


// A player's roll on a skill is 100 less a roll of up to the skill: it comes
// in below the skill only for a skill above 50, and nearly always at 99.
// The dribbler's burst of pace (two more units of speed) rolls on his
// agility; a skill of 0 never rolls, which gives the speed without it.
TEST_F(BasicActsTest, TheDribblersBurstRollsOnHisAgility) {
  auto speedAfter = [](int agility, uint32_t seed) {
    GameSeedRandom(seed);
    MatchObject& p = Put(5, 500, 500, 0, 15, 500, 500);
    p.hasBall = 1;
    p.speed = 100;
    p.attr[SKILL_AGILITY] = static_cast<uint8_t>(agility);
    player_action();
    return +p.speed;
  };
  const int plain = speedAfter(0, 1);
  struct Row {
    int agility, fewest, most;  // bursts in 40 frames
  } rows[] = {{30, 0, 0}, {50, 0, 0}, {60, 6, 22}, {99, 36, 40}};
  for (const Row& r : rows) {
    int bursts = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      const int speed = speedAfter(r.agility, seed);
      ASSERT_TRUE(speed == plain || speed == plain + 2) << r.agility << " " << seed << ": " << speed;
      bursts += speed == plain + 2;
    }
    EXPECT_GE(bursts, r.fewest) << r.agility;
    EXPECT_LE(bursts, r.most) << r.agility;
  }
}

// On the ball with no pass on and nobody to lash it away, he takes the ball
// on when a roll on his intelligence comes in and clears it otherwise.
TEST_F(BasicActsTest, WithNoWayOutHeTakesTheBallOnByAnIntelligenceRoll) {
  InitMemory(16000);
  ASSERT_TRUE(WithBuiltHardDiskPak(LoadMotions));
  ASSERT_GT(GetMotionFrames(MOTION_ANF029), 60);
  MatchState = STATE_OPEN_PLAY;
  PossessionSide = 0;
  struct Row {
    int intelligence, fewest, most;  // times of 40 he takes it on
  } rows[] = {{30, 0, 0}, {50, 0, 0}, {99, 36, 40}};
  for (const Row& r : rows) {
    int takenOn = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      g_calls.clear();
      GameSeedRandom(seed);
      MatchObject& p = Put(5, 800, 1000, 0, 5, 800, 1000);
      p.hasBall = 1;
      p.frame = 55;
      p.actionArg2 = 60;  // he has waited long enough
      p.attr[SKILL_POSITION] = 6;
      p.attr[SKILL_INTELLIGENCE] = static_cast<uint8_t>(r.intelligence);
      player_action();
      ASSERT_TRUE(g_calls == std::vector<int>{4} || g_calls == std::vector<int>{5}) << r.intelligence << " " << seed;
      takenOn += g_calls == std::vector<int>{4};
    }
    EXPECT_GE(takenOn, r.fewest) << r.intelligence;
    EXPECT_LE(takenOn, r.most) << r.intelligence;
  }
  FreeMotions();
}

}  // namespace
