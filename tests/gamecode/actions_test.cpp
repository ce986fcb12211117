/*
 * Tests player_action, which runs each on-pitch player's handler from PlayerActionTable, along
 * with SetPlayerAction and the table's default handlers. SetUp lends code 1 to RecordingHandler.
 * That handler logs the object and CurrentSide of each call and moves the fixed-point working
 * copy, so tests can check the run order, the side and the write-back. Other tests check
 * dismissals, substitutions, holder clearing, activity counters and out-of-range codes through
 * MatchObjects fields after a call. A closing table names the codes no game path reaches and
 * checks that every other code has a handler that does something.
 */
#include "gamecode/actions.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/debug.h"
#include "gamecode/football.h"
#include "gamecode/matchclock.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchstate.h"
#include "gamecode/movement.h"
#include "gamecode/playsteps.h"
#include "support/engine_fixture.h"
#include "world/matchrec.h"
#include "support/pitch_unit.h"

namespace {

// Counts calls to PlaySteps.replanTeams, which SetUp points here, so a test can check that a
// dismissal replans exactly once.
int g_replans = 0;
std::vector<int> g_ran;         // objects whose handler ran
std::vector<int> g_sides;       // CurrentSide as each handler saw it
int32_t g_moveX = 0, g_moveY = 0;  // what the test handler adds to the working copy

// Adds g_moveX/g_moveY to the fixed working copy and zeroes ActorX. A position test therefore
// passes only if the stored position is rebuilt from the fixed copy after the handler returns.
void RecordingHandler(int object) {
  g_ran.push_back(object);
  g_sides.push_back(CurrentSide);
  ActorFixedX += g_moveX;
  ActorFixedY += g_moveY;
  ActorX = 0;  // the integer copy is not written back
}

class ActionsTest : public EngineTest {
 protected:
  // Every object starts off the pitch, so only objects placed with Put take part. The recorders
  // are reset because each test reads them after player_action.
  void SetUp() override {
    EngineTest::SetUp();
    g_replans = 0;
    g_ran.clear();
    g_sides.clear();
    g_moveX = g_moveY = 0;
    PlaySteps.replanTeams = [] { ++g_replans; };
    PlayerActionTable[1] = RecordingHandler;  // an empty code, lent to the test
    for (int i = 0; i < MATCH_PLAYERS; ++i) MatchObjects[i].offPitch = 1;
  }

  // Sets the integer and fixed positions to agree (fixed = x * U), so a handler that adds nothing
  // leaves both unchanged. The default action 1 is the recording handler.
  static MatchObject& Put(int object, int x, int y, int action = 1) {
    MatchObject& p = MatchObjects[object];
    p.offPitch = 0;
    p.x = static_cast<int16_t>(x);
    p.y = static_cast<int16_t>(y);
    p.fixedX = x * U;
    p.fixedY = y * U;
    p.action = static_cast<int16_t>(action);
    return p;
  }
};

// The handlers must run in ascending object number whatever order the objects were placed in.
// Objects 3 and 15 see side 0, and 16 and 20 see side 1.
TEST_F(ActionsTest, EveryActivePlayerRunsInOrderWithHisSide) {
  for (int i : {20, 3, 16, 15}) Put(i, 500, 500);
  player_action();
  EXPECT_EQ(g_ran, (std::vector<int>{3, 15, 16, 20}));
  EXPECT_EQ(g_sides, (std::vector<int>{0, 0, 1, 1}));
}

// Example from the third row: fixedX goes from 0 to -1.5U. Truncation towards zero gives -1, not
// the -2 that flooring would give, and -U/2 on y gives 0.
TEST_F(ActionsTest, TheWorkingCopyIsWrittenBackTruncatingTowardsZero) {
  struct Row {
    int x, y;
    int32_t moveX, moveY;
    int expectedX, expectedY;
  } rows[] = {
      {500, 500, U / 2, U - 1, 500, 500},   // less than a unit: no change
      {500, 500, U, -U / 2, 501, 499},
      {0, 0, -U - U / 2, -U / 2, -1, 0},    // negative: towards zero
  };
  for (const Row& r : rows) {
    MatchObject& p = Put(5, r.x, r.y);
    g_moveX = r.moveX;
    g_moveY = r.moveY;
    player_action();
    EXPECT_EQ(+p.x, r.expectedX) << r.moveX;
    EXPECT_EQ(+p.y, r.expectedY) << r.moveY;
    EXPECT_EQ(+p.fixedX, r.x * U + r.moveX);
  }
}

// Each code, including 174 and -1, must print the exact message at debug level 1. It must also
// leave the position, the action code and offPitch as they were.
TEST_F(ActionsTest, ACodeOutOfRangeIsLoggedAndRunsNothing) {
  SetDebugLevel(DEBUG_GENERAL, 1);
  for (int code : {174, -1, 300}) {
    MatchObject& p = Put(7, 600, 700, code);
    testing::internal::CaptureStdout();
    player_action();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "player_action(): Player action out of range " + std::to_string(code) + " - player 7\n");
    EXPECT_EQ(+p.x, 600);
    EXPECT_EQ(+p.action, code);
    EXPECT_EQ(+p.offPitch, 0);
  }
}

// Clearing entry 1 undoes the fixture's loan, so Actions_InstallDefaults must fill it again. Each
// empty code must leave the action, frame and fixed position unchanged.
TEST_F(ActionsTest, TheEmptyCodesDoNothing) {
  PlayerActionTable[1] = nullptr;
  Actions_InstallDefaults();
  for (int code : {1, 2, 38, 39, 40, 62, 64, 65, 74, 92, 101, 104, 117, 118, 119, 121, 144, 164}) {
    MatchObject& p = Put(6, 600, 700, code);
    p.frame = 9;
    p.speed = 80;
    player_action();
    EXPECT_EQ(+p.action, code);
    EXPECT_EQ(+p.frame, 9);
    EXPECT_EQ(+p.fixedX, 600 * U);
    EXPECT_EQ(+p.fixedY, 700 * U);
  }
  for (ActionHandler h : PlayerActionTable) EXPECT_NE(h, nullptr);
}

// The rows are three ways of being dismissed: two yellows, a red, or both. While RefereeDecision
// is nonzero the player stays and his handler does not run. Once it is cleared he is taken off
// within three frames, with position and action zeroed and motion -1, and replanTeams runs once,
// not once a frame.
TEST_F(ActionsTest, ADismissedPlayerLeavesAfterTheDecisionWithOneReplan) {
  struct Row {
    int yellow, red;
  } rows[] = {{2, 0}, {0, 1}, {1, 1}};
  for (const Row& r : rows) {
    g_replans = 0;
    g_ran.clear();
    MatchObject& p = Put(9, 640, 900, 1);
    p.cardState = static_cast<int16_t>(r.yellow);
    p.sentOff = static_cast<int16_t>(r.red);
    p.motion = 12;
    RefereeDecision = 8;
    for (int frame = 0; frame < 3; ++frame) player_action();
    EXPECT_TRUE(g_ran.empty());  // he stands while the referee deals with him
    EXPECT_EQ(+p.x, 640);
    EXPECT_EQ(+p.offPitch, 0);
    EXPECT_EQ(g_replans, 0);
    RefereeDecision = 0;
    for (int frame = 0; frame < 3; ++frame) player_action();
    EXPECT_EQ(g_replans, 1);
    EXPECT_EQ(+p.offPitch, 1);
    EXPECT_EQ(+p.x, 0);
    EXPECT_EQ(+p.y, 0);
    EXPECT_EQ(+p.fixedX, 0);
    EXPECT_EQ(+p.action, 0);
    EXPECT_EQ(+p.motion, -1);
    EXPECT_TRUE(g_ran.empty());
    p.cardState = 0;
    p.sentOff = 0;
  }
}

// An offPitch of 2 is cleared in a single call to 1, with the position zeroed, and no replan.
TEST_F(ActionsTest, ASubstitutedPlayerIsClearedWithoutAReplan) {
  MatchObject& p = Put(10, 640, 900, 1);
  p.offPitch = 2;
  player_action();
  EXPECT_EQ(+p.x, 0);
  EXPECT_EQ(+p.offPitch, 1);
  EXPECT_EQ(g_replans, 0);
}

// The holders hold an object number plus one. 1 names object 0 (sent off) and 18 names object 17
// (two yellows), so both are cleared. 19 names object 18, who is still playing, so a second call
// keeps it.
TEST_F(ActionsTest, TheHoldersOfADismissedPlayerAreCleared) {
  Put(0, 500, 300).sentOff = 1;
  Put(17, 500, 300).cardState = 2;
  Put(18, 500, 300);  // still playing: keeps his hold
  keeperHolder = 1;
  throwHolder = 18;
  player_action();
  EXPECT_EQ(keeperHolder, 0);
  EXPECT_EQ(throwHolder, 0);
  keeperHolder = 19;
  throwHolder = 19;
  player_action();
  EXPECT_EQ(keeperHolder, 19);
  EXPECT_EQ(throwHolder, 19);
}

// Only calls in open play with TotalFrames nonzero record anything. The first such call sets
// firstActiveFrame and each later one moves lastActiveFrame, so the throw-in at 14 leaves 13.
TEST_F(ActionsTest, OpenPlayTurnsAreRecorded) {
  MatchObject& p = Put(4, 500, 500);
  MatchState = STATE_OPEN_PLAY;
  TotalFrames = 0;
  player_action();
  EXPECT_EQ(+p.firstActiveFrame, 0);  // before the clock runs nothing is recorded
  TotalFrames = 12;
  player_action();
  TotalFrames = 13;
  player_action();
  EXPECT_EQ(+p.firstActiveFrame, 12);
  EXPECT_EQ(+p.lastActiveFrame, 13);
  MatchState = STATE_THROW_IN;
  TotalFrames = 14;
  player_action();
  EXPECT_EQ(+p.lastActiveFrame, 13);
}

// A frame of open play on the move is work: the frames and the ground
// covered go to the activity counters, which the match record scales
// against the busiest player's (the "Workrate" of the Scanner's pop-up and
// the match figures). A restart's frames are no work.
TEST_F(ActionsTest, OpenPlayRunningIsTheWorkrate) {
  g_moveY = 3 * U;  // three pitch units a frame
  MatchObject& runner = Put(9, 500, 500);
  MatchState = STATE_OPEN_PLAY;
  TotalFrames = 1;
  for (int frame = 0; frame < 10; ++frame) player_action();
  MatchObject& late = Put(5, 400, 500);  // on the move for half as long
  for (int frame = 0; frame < 5; ++frame) player_action();
  MatchState = STATE_THROW_IN;
  MatchObject& restart = Put(20, 600, 500);
  for (int frame = 0; frame < 5; ++frame) player_action();
  // The runner moves for 10 frames alone, then 5 more alongside late, so 15 frames. The 5 throw-in
  // frames add nothing, so activity2 is 15 × 3 units × 16 = 720.
  EXPECT_EQ(+runner.activity1, 15);
  EXPECT_EQ(+runner.activity2, 15 * 3 * 16);  // in 1/16 pitch units
  EXPECT_EQ(+late.activity1, 5);
  EXPECT_EQ(+restart.activity1, 0);
  // Expected workrates: the runner, the busiest, gets 95. Late, on the move for a third as long,
  // gets 31. The player reported for side 1 slot 4 gets 0.
  struct Row {
    int side, slot, workrate;
  } const rows[] = {{0, 9, 95}, {0, 5, 31}, {1, 4, 0}};
  for (const Row& row : rows) {
    uint8_t record[PLAYER_MATCH_RECORD_SIZE];
    Football_FillPlayerMatchRecord(record, static_cast<int16_t>(row.side), static_cast<int16_t>(row.slot));
    int32_t workrate = -1;
    // Item 3 of the record's text hands back the workrate through the out parameter. The -1 set
    // beforehand shows whether it was written.
    Football_GetPlayerMatchRecordText2(3, record, &workrate);
    EXPECT_EQ(workrate, row.workrate) << row.slot;
  }
}

// SetPlayerAction must zero frame, height, actionCounter and the two arguments, but keep speed.
// The calls for objects 37 and -1 are only required to return without crashing.
TEST_F(ActionsTest, SetPlayerActionClearsTheActionsFields) {
  MatchObject& p = MatchObjects[36];
  p.frame = 3;
  p.height = 4;
  p.actionCounter = 5;
  p.actionArg = 6;
  p.actionArg2 = 7;
  p.speed = 8;
  SetPlayerAction(36, 70);
  EXPECT_EQ(+p.action, 70);
  EXPECT_EQ(+p.frame + p.height + p.actionCounter + p.actionArg + p.actionArg2, 0);
  EXPECT_EQ(+p.speed, 8);
  SetPlayerAction(37, 1);  // ignored
  SetPlayerAction(-1, 1);
}

// The codes nothing in the game ever puts a player into, each with why; a
// player can only reach the others, so each of those must do something.
struct UnsetCode {
  // The action code that nothing in the game sets.
  int code;
  // Why nothing sets it; the test requires more than five characters.
  const char* reason;
};
const UnsetCode kUnsetCodes[] = {
    {1, "empty: no behaviour"},
    {2, "empty: no behaviour"},
    {25, "a restart walk no restart sends anyone on (24 and 26 are used)"},
    {28, "the standing challenge; the decisions use its twin 89"},
    {38, "empty: no behaviour"},
    {39, "empty: no behaviour"},
    {40, "empty: no behaviour"},
    {54, "wait at a spot: no restart names it"},
    {62, "empty: no behaviour"},
    {64, "empty: no behaviour"},
    {65, "empty: no behaviour"},
    {74, "empty: no behaviour"},
    {85, "wait for a pass: the penalty taker now goes to 60, nobody else waits here"},
    {92, "empty: no behaviour"},
    {101, "empty: no behaviour"},
    {104, "empty: no behaviour"},
    {112, "a side-step: no decision chooses it"},
    {113, "a side-step: no decision chooses it"},
    {117, "empty: no behaviour"},
    {118, "empty: no behaviour"},
    {119, "empty: no behaviour"},
    {121, "a keeper code without action"},
    {128, "the keeper's ball back: no keeper decision chooses it"},
    {138, "a keeper code without action"},
    {139, "a keeper code without action"},
    {142, "a keeper code without action"},
    {144, "a keeper code without action"},
    {146, "a keeper code without action"},
    {147, "a keeper code without action"},
    {148, "a keeper code without action"},
    {149, "the keeper's low catch: no dive table chooses it"},
    {150, "the keeper's low take: no dive table chooses it"},
    {160, "a keeper motion no keeper action plays into"},
    {161, "a keeper motion no keeper action plays into"},
    {162, "a keeper code without action"},
    {163, "a keeper code without action"},
    {164, "a keeper code without action"},
    {171, "a dive no dive table chooses"},
    {172, "a dive no dive table chooses"},
    {173, "a dive no dive table chooses"},
};
// Linear search of kUnsetCodes, which is short enough that the cost does not matter.
bool Listed(int code) {
  for (const UnsetCode& u : kUnsetCodes)
    if (u.code == code) return true;
  return false;
}

// ResetAllModules at the start and the end makes the table start from its defaults and leaves
// nothing changed for later tests. Every unlisted code must have a handler that is not null and
// not the shared do-nothing handler of code 1 or code 138. The count above 100 stops the list from
// excusing almost every code.
TEST(ActionCodes, EveryCodeAPlayerCanReachHasAHandlerThatActs) {
  ResetAllModules();
  Actions_InstallDefaults();
  const ActionHandler nothing = PlayerActionTable[1];         // the empty code's
  const ActionHandler keeperNothing = PlayerActionTable[138];  // a keeper code without action
  int checked = 0;
  for (int code = 0; code < ACTION_CODES; ++code) {
    if (Listed(code)) continue;
    ++checked;
    EXPECT_NE(PlayerActionTable[code], nullptr) << code;
    EXPECT_NE(PlayerActionTable[code], nothing) << code;
    EXPECT_NE(PlayerActionTable[code], keeperNothing) << code;
  }
  EXPECT_GT(checked, 100);
  for (const UnsetCode& u : kUnsetCodes) {
    EXPECT_GE(u.code, 0);
    EXPECT_LT(u.code, ACTION_CODES);
    EXPECT_GT(std::string(u.reason).size(), 5u) << u.code;
  }
  ResetAllModules();
}

}  // namespace
