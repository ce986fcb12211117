/*
 * Tests the football module's match-facing calls: the mapping between team-sheet values and
 * attribute bytes, position lines, player ratings, filling and reading back the per-player match
 * record, the duty setters, substitutions, the score and formation loading. FootballTest puts both
 * sides' eleven starters in play with each squad place holding its own object, so a side's place
 * and its object number differ only by side × SIDE_OBJECTS. Stat reads one statistic back out of a
 * filled record. FootballFormationTest builds a pak holding a stock TACTICS.DAT and writes marked
 * custom formations into side 1's set-up record, so a test can tell which source a formation was
 * copied from.
 */
#include "gamecode/football.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/bytes.h"
#include "engine/mem_win.h"
#include "engine/pakfile.h"
#include "engine/pakwrite.h"
#include "gamecode/matchclock.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchviews.h"
#include "gamecode/playsteps.h"
#include "world/tactic_store.h"
#include "support/engine_fixture.h"
#include "support/scratch_dir.h"

namespace {

// Fixture for calls that look players up through SideSlots and the match objects.
class FootballTest : public EngineTest {
 protected:
  // The eleven starters of both sides in play, squad order = object order.
  void SetUp() override {
    EngineTest::SetUp();
    for (int side = 0; side < 2; ++side)
      for (int i = 0; i < SIDE_OBJECTS; ++i) {
        // The object number is side × SIDE_OBJECTS + place, which the tests below read as 16 +
        // place on side 1 (place 9 is object 25).
        SideSlots[side][i] = static_cast<int16_t>(side * SIDE_OBJECTS + i);
        MatchObject& o = MatchObjects[side * SIDE_OBJECTS + i];
        // Places 11 and up are the bench: they have rating 0 and are both on the bench and off the
        // pitch.
        o.rating = i < 11 ? 50 : 0;
        o.onBench = i < 11 ? 0 : 1;
        o.offPitch = i < 11 ? 0 : 1;
      }
  }
  // Reads a statistic through Football_GetPlayerMatchRecordText2 and expects it to return the
  // statistic's own number. v is seeded with 12345 so that a value the call never wrote stands
  // out.
  static int16_t Stat(const uint8_t* record, int16_t statistic) {
    int32_t v = 12345;
    EXPECT_EQ(Football_GetPlayerMatchRecordText2(statistic, record, &v), statistic);
    return static_cast<int16_t>(v);
  }
};

// ---- the team-sheet value to attribute byte mapping ----

TEST(SheetSkills, EveryTeamSheetValueHasItsAttributeByteAndBack) {
  struct Row {
    int value;
    int sheetOffset;
    Skill skill;
  };
  const Row rows[] = {
      {0, SETUP_PLAYER_PACE, SKILL_PACE},
      {1, SETUP_PLAYER_PHYSICAL11, SKILL_STAMINA},
      {2, SETUP_PLAYER_PHYSICAL10, SKILL_POWER},
      {3, SETUP_PLAYER_PHYSICAL9, SKILL_AGILITY},
      {4, SETUP_PLAYER_PHYSICAL12, SKILL_RESILIENCE},
      {5, SETUP_PLAYER_PHYSICAL13, SKILL_VISION},
      {6, SETUP_PLAYER_PHYSICAL14, SKILL_COMPOSURE},
      {7, SETUP_PLAYER_ABILITY0, SKILL_KEEPING},
      {8, SETUP_PLAYER_ABILITY1, SKILL_HEADING},
      {9, SETUP_PLAYER_ABILITY2, SKILL_TACKLING},
      {10, SETUP_PLAYER_ABILITY3, SKILL_PASSING},
      {11, SETUP_PLAYER_ABILITY4, SKILL_SHOOTING},
      {12, SETUP_PLAYER_ABILITY5, SKILL_DRIBBLING},
      {13, SETUP_PLAYER_ABILITY7, SKILL_DEADBALL},
      {14, SETUP_PLAYER_ABILITY6, SKILL_CONTROL},
      {15, SETUP_PLAYER_PERSONALITY15, SKILL_AGGRESSION},
      {16, SETUP_PLAYER_PERSONALITY16, SKILL_BARGAINING},
      {17, SETUP_PLAYER_PERSONALITY17, SKILL_RAPPORT},
      {18, SETUP_PLAYER_PERSONALITY18, SKILL_TEMPERAMENT},
      {19, SETUP_PLAYER_PERSONALITY19, SKILL_INTELLIGENCE},
      {20, SETUP_PLAYER_PERSONALITY20, SKILL_LEADERSHIP},
      {21, SETUP_PLAYER_PERSONALITY21, SKILL_PERSONALITY},
      {22, SETUP_PLAYER_EXPERIENCE, SKILL_COUNT},
      {23, SETUP_PLAYER_POSITION, SKILL_POSITION},
      {24, SETUP_PLAYER_SHIRT, SKILL_SHIRT},
      {25, SETUP_PLAYER_LEFT_SIDE, SKILL_LEFT_SIDE},
      {26, SETUP_PLAYER_RIGHT_SIDE, SKILL_RIGHT_SIDE},
      {27, SETUP_PLAYER_RECURRING_INJURY, SKILL_RECURRING_INJURY},
  };
  // Makes the table cover every sheet value, so adding a value without a row breaks the build.
  static_assert(sizeof rows / sizeof rows[0] == SHEET_VALUES);
  for (const Row& r : rows) {
    // Sheet values are two bytes apart: value 3 sits at SHEET_VALUE_FIRST + 6.
    EXPECT_EQ(SHEET_VALUE_FIRST + 2 * r.value, r.sheetOffset) << r.value;
    EXPECT_EQ(SkillOfSheetValue(r.value), r.skill) << r.value;
    // Value 22 maps to SKILL_COUNT, meaning it has no attribute byte, so there is nothing to map
    // back.
    if (r.skill != SKILL_COUNT) {
      EXPECT_EQ(SheetValueOfSkill(r.skill), r.value) << r.value;
    }
  }
  // Every attribute byte is reached by exactly one value.
  for (int s = 0; s < SKILL_COUNT; ++s) {
    // The reverse direction must give a real value (not negative) for every skill and come back to
    // the same skill.
    const int k = SheetValueOfSkill(static_cast<Skill>(s));
    ASSERT_GE(k, 0) << s;
    EXPECT_EQ(SkillOfSheetValue(k), s);
  }
  // Values outside 0..27 give SKILL_COUNT rather than indexing past the table.
  EXPECT_EQ(SkillOfSheetValue(-1), SKILL_COUNT);
  EXPECT_EQ(SkillOfSheetValue(28), SKILL_COUNT);
  MatchObject o{};
  // SheetSkill returns a reference into attr, so writing through value 25 lands in the left-side
  // byte.
  SheetSkill(o, 25) = 1;
  EXPECT_EQ(o.attr[SKILL_LEFT_SIDE], 1);
}

TEST_F(FootballTest, PositionLines) {
  const int16_t expected[] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 2};
  for (int16_t p = 0; p < 14; ++p) EXPECT_EQ(Football_GetPositionLine(p), expected[p]) << p;
  // Positions outside 0..13 give -1.
  EXPECT_EQ(Football_GetPositionLine(-1), -1);
  EXPECT_EQ(Football_GetPositionLine(14), -1);
}

// ---- ratings ----

TEST_F(FootballTest, RatingIsLimitedAndSquadMembersWhoDidNotPlayGetTheirMarks) {
  struct Row {
    int16_t goals, keyPasses, conceded;
    int16_t expected;
  };
  // 65 + 8 x goals + key passes - 9 x goals conceded.
  const Row rows[] = {
      {4, 0, 0, 97},  // 97 stays
      {4, 1, 0, 97},  // 98
      {4, 3, 0, 97},  // 100
      {4, 4, 0, 98},  // 101
      {6, 7, 0, 98},  // 120
      {7, 0, 0, 99},  // 121
      {0, 0, 6, 11},
      {0, 0, 7, 10},  // 2: nobody gets less than 10
      {0, 0, 0, 65},
  };
  // The cases pin the top of the scale: 100 still gives 97, 101 gives 98, 120 gives 98 and 121
  // gives 99, so the result is squeezed there rather than cut at one value.
  for (const Row& r : rows) {
    MatchObject& o = MatchObjects[3];
    o.goals = r.goals, o.keyPasses = r.keyPasses, o.goalsConceded = r.conceded;
    EXPECT_EQ(Football_CalcPlayerRating(0, 3), r.expected) << r.goals << " " << r.keyPasses << " " << r.conceded;
  }
  // The second argument is an object number, here places 12 and 13 of side 0's bench. Their stored
  // ratings of 0 and -1 come back unchanged.
  MatchObjects[12].rating = 0;
  EXPECT_EQ(Football_CalcPlayerRating(1, 12), 0);
  MatchObjects[13].rating = -1;
  EXPECT_EQ(Football_CalcPlayerRating(1, 13), -1);
}

TEST_F(FootballTest, WinBonusAfterTheMatchOnlyAndTheBackgroundBase) {
  // Side 0 wins 2-1, so its object 2 gets 70 only when the first argument is 1. Before that it
  // gets 65, and so do the loser's object 18 and either side after a draw.
  Score[0] = 2, Score[1] = 1;
  EXPECT_EQ(Football_CalcPlayerRating(0, 2), 65);
  EXPECT_EQ(Football_CalcPlayerRating(1, 2), 70);
  EXPECT_EQ(Football_CalcPlayerRating(1, 18), 65);
  Score[1] = 2;
  EXPECT_EQ(Football_CalcPlayerRating(1, 2), 65);
  // In a background match the base is 45, and the corner counter set here adds 8.
  SimulationFlag = 1;
  MatchObjects[2].cornersScored = 1;
  EXPECT_EQ(Football_CalcPlayerRating(0, 2), 45 + 8);
}

// ---- the player's match record ----

TEST_F(FootballTest, ActivityFiguresScaleToTheBusiestPlayer) {
  uint8_t record[PLAYER_MATCH_RECORD_SIZE];
  // With no activity anywhere the three scaled figures come out 0.
  Football_FillPlayerMatchRecord(record, 0, 1);
  EXPECT_EQ(Stat(record, 2), 0);
  EXPECT_EQ(Stat(record, 3), 0);
  EXPECT_EQ(Stat(record, 4), 0);
  MatchObjects[20].activity1 = 4000000;  // large enough to overflow value x 95 in 32 bits
  MatchObjects[1].activity1 = 1000000;
  MatchObjects[1].activity2 = 10;
  MatchObjects[5].activity2 = 30;
  MatchObjects[1].involvement = 7;
  // The busiest player is taken over both sides: object 20, on side 1, sets the scale for side 0's
  // player 1.
  Football_FillPlayerMatchRecord(record, 0, 1);
  EXPECT_EQ(Stat(record, 2), 23);  // 1,000,000 x 95 / 4,000,000
  EXPECT_EQ(Stat(record, 3), 31);  // 10 x 95 / 30
  EXPECT_EQ(Stat(record, 4), 95);  // he is the most involved
  // Side 1's place 4 is object 20 itself, so it gets the full 95.
  Football_FillPlayerMatchRecord(record, 1, 4);
  EXPECT_EQ(Stat(record, 2), 95);
}

TEST_F(FootballTest, RecordFieldsComeFromTheCounters) {
  // Side 1, place 7.
  MatchObject& o = MatchObjects[16 + 7];
  o.playerNumber = 1234;
  o.fatigue = 20;
  o.assists = 2;
  o.keyRuns = 3;
  o.keptPossession = 0x104;
  o.shots = 5, o.shotsOnTarget = 3;
  o.passes = 30, o.passesCompleted = 22;
  o.goals = 1;
  o.handballs = 1;
  o.mistakes = 4;
  o.stat55 = 5;
  o.stat56 = -300;
  o.distance1 = 3330;
  o.playedOutfield = 1;
  o.cardState = 1;
  o.injury = 1;
  o.attr[0] = 60, o.attr[1] = 90;
  uint8_t record[PLAYER_MATCH_RECORD_SIZE];
  // The 0xAA fill shows any byte the fill did not write.
  std::memset(record, 0xAA, sizeof record);
  Football_FillPlayerMatchRecord(record, 1, 7);
  struct Row {
    int16_t statistic;
    int16_t expected;
  };
  // Condition (57) is 100 less the fatigue of 20, less 10.
  const Row rows[] = {
      {0, 1234},  {1, 20},   {5, 65 + 2 * 3 - 2 + 8 + 4 + 22 - 16 + 3 * 3 - 1 - 3 * 4},
      {7, 2},     {9, 3},    {14, 0x104}, {16, 4},  {20, 4 /* 260, its low byte */}, {21, 65},
      {22, 3},    {23, 2},   {26, 1},     {29, 22}, {30, 8},  {42, 1},  {54, 4},
      {55, 5},    {56, -300}, {57, 100 - 20 - 10}, {58, 10}, {63, 0}, {64, -1}, {67, 1}, {68, 1},
  };
  for (const Row& r : rows) EXPECT_EQ(Stat(record, r.statistic), r.expected) << r.statistic;
  // The places after the match fills stay 0.
  EXPECT_EQ(record[MATCH_RECORD_AFTER_MATCH], 0);
  EXPECT_EQ(record[MATCH_RECORD_TIME_ON_PITCH], 0);

  // Worn out: the condition stops at 0.
  o.fatigue = 95;
  Football_FillPlayerMatchRecord(record, 1, 7);
  EXPECT_EQ(Stat(record, 57), 0);

  // Being sent off turns statistic 67 from 1 to 3, and 68 follows the injury value.
  o.sentOff = 1;
  o.injury = 2;
  Football_FillPlayerMatchRecord(record, 1, 7);
  EXPECT_EQ(Stat(record, 67), 3);
  EXPECT_EQ(Stat(record, 68), 2);
  EXPECT_EQ(Stat(record, 57), 0);
}

TEST_F(FootballTest, ABackgroundMatchLeavesTheRecordAlone) {
  // In a background match the fill writes nothing, so every byte keeps its 0x5A.
  SimulationFlag = 1;
  MatchObjects[0].goals = 3;
  uint8_t record[PLAYER_MATCH_RECORD_SIZE];
  std::memset(record, 0x5A, sizeof record);
  Football_FillPlayerMatchRecord(record, 0, 0);
  for (uint8_t b : record) EXPECT_EQ(b, 0x5A);
}

TEST_F(FootballTest, StatisticsOutsideTheListAreNotFound) {
  uint8_t record[PLAYER_MATCH_RECORD_SIZE] = {};
  int32_t v = 7;
  testing::internal::CaptureStdout();
  // 69 is one past the last statistic and -1 one before the first. Both return -1, print the
  // message and leave v untouched.
  EXPECT_EQ(Football_GetPlayerMatchRecordText2(69, record, &v), -1);
  EXPECT_EQ(Football_GetPlayerMatchRecordText2(-1, record, &v), -1);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Football_GetPlayerMatchRecordText2() record not found"),
            std::string::npos);
  EXPECT_EQ(v, 7);
  // A byte statistic is signed.
  record[MATCH_RECORD_CONDITION] = 0xF6;
  EXPECT_EQ(Stat(record, 57), -10);
  EXPECT_STREQ(Football_GetStatisticLabel(57), "Condition");
  EXPECT_STREQ(Football_GetStatisticLabel(14), "Kept Possession");
  // An unknown statistic has an empty label rather than a null one.
  EXPECT_STREQ(Football_GetStatisticLabel(69), "");
  MatchObjects[4].goals = 2;
  // This reads the live match object (side 0, place 4) rather than a record, and returns the label
  // while writing the value into v.
  EXPECT_STREQ(Football_GetStatisticText(26, &v, 0, 4), "Goals");
  EXPECT_EQ(v, 2);
}

// ---- duties, squad order, substitutions ----

TEST_F(FootballTest, DutiesHoldTheObjectAndBothFreeKickSettersShareOne) {
  // Both free-kick setters write the single FreeKickTakerObject[side] slot, which holds the object
  // number: place 4 of side 1 is 20.
  Football_SetFreeKickTaker(1, 9);
  EXPECT_EQ(Football_IsFreeKickTaker(1, 9), 1);
  EXPECT_EQ(Football_IsFreeKickTakerB(1, 9), 1);
  Football_SetFreeKickTakerB(1, 4);
  EXPECT_EQ(Football_IsFreeKickTaker(1, 9), 0);
  EXPECT_EQ(Football_IsFreeKickTaker(1, 4), 1);
  EXPECT_EQ(FreeKickTakerObject[1], 20);
  Football_SetCornerTaker(0, 7);
  Football_SetPenaltyTaker(0, 8);
  Football_SetCaptain(1, 3);
  EXPECT_EQ(CornerTakerObject[0], 7);
  EXPECT_EQ(PenaltyTakerObject[0], 8);
  // Captain of side 1, place 3, is stored as object 19.
  EXPECT_EQ(CaptainObject[1], 19);
  EXPECT_EQ(Football_IsCornerTaker(0, 7), 1);
  EXPECT_EQ(Football_IsPenaltyTaker(0, 7), 0);
  EXPECT_EQ(Football_IsCaptain(1, 3), 1);
  EXPECT_EQ(Football_IsCaptain(0, 3), 0);
}

TEST_F(FootballTest, BadSideOrPlayerStopsNamingTheCall) {
  // Each bad side or place stops the run with a message naming the call. Place 16 is one past the
  // last, and object 32 is one past both sides.
  EXPECT_FATAL(Football_SetCaptain(2, 0), "Football_SetCaptain: bad side 2");
  EXPECT_FATAL(Football_IsCornerTaker(0, 16), "Football_IsCornerTaker: bad side 0 or player 16");
  EXPECT_FATAL(Football_MakeSubstitution(0, -1, 3), "Football_MakeSubstitution");
  EXPECT_FATAL(Football_GetMatchObject(-1, 0), "Football_GetMatchObject");
  EXPECT_FATAL(Football_GetTeamFormation(3), "Football_GetTeamFormation");
  EXPECT_FATAL(Football_CalcPlayerRating(0, 32), "Football_CalcPlayerRating: bad object 32");
}

TEST_F(FootballTest, SubstitutionPutsTheNewcomerExactlyWhereTheOtherLeftOff) {
  std::vector<std::string> calls;
  // The view hooks take capture-less lambdas, so a static pointer is how they reach the local list
  // of calls.
  static std::vector<std::string>* seen;
  seen = &calls;
  CurrentMatchViews.sayComment = [](int event, int, int side, int first, int second, int) {
    seen->push_back("say " + std::to_string(event) + " " + std::to_string(side) + " " + std::to_string(first) + " " +
                   std::to_string(second));
  };
  CurrentMatchViews.infoBar = [](int type, int first, int second) {
    seen->push_back("info " + std::to_string(type) + " " + std::to_string(first) + " " + std::to_string(second));
  };
  CurrentMatchViews.clearPendingSubstitution = [](int side) { seen->push_back("clear " + std::to_string(side)); };
  // The probe reports 61:05 in seconds, which the log entry records as minute 61.
  MatchTimeProbe = [](const char*, std::initializer_list<int32_t>) -> int32_t { return int32_t{61 * 60 + 5}; };
  period = 1;
  MatchObject& off = MatchObjects[16 + 9];
  // The fixed-point coordinates keep the whole part in the high 16 bits and a fraction below, and
  // the newcomer must get both.
  off.action = 4, off.x = 700, off.y = 900, off.fixedX = 700 << 16 | 0x8000, off.fixedY = 900 << 16 | 0x4000;
  off.targetX = 710, off.targetY = 950, off.speed = 3, off.facing = 40;
  // Side 1's bench place 12 (object 28) replaces place 9 (object 25).
  Football_MakeSubstitution(1, 12, 9);
  const MatchObject& on = MatchObjects[16 + 12];
  EXPECT_EQ(+on.x, 700);
  EXPECT_EQ(+on.y, 900);
  EXPECT_EQ(+on.fixedX, 700 << 16 | 0x8000);
  EXPECT_EQ(+on.fixedY, 900 << 16 | 0x4000);
  EXPECT_EQ(+on.action, 4);
  EXPECT_EQ(+on.targetX, 710);
  EXPECT_EQ(+on.targetY, 950);
  EXPECT_EQ(+on.speed, 3);
  EXPECT_EQ(+on.facing, 40);
  EXPECT_EQ(+on.rating, 50);
  EXPECT_EQ(+on.onBench, 0);
  EXPECT_EQ(+on.offPitch, 0);
  EXPECT_EQ(+off.offPitch, 1);
  EXPECT_EQ(+off.takenOff, 1);
  EXPECT_EQ(Football_GetSubstitutionsUsed(1), 1);
  // The two squad slots swap, so place 9 now holds 12 and place 12 holds 9.
  EXPECT_EQ(Football_GetPlayersPosition(1, 12), 9);
  EXPECT_EQ(Football_GetPlayersPosition(1, 9), 12);
  EXPECT_EQ(Football_GetPositionsPlayer(1, 9), 12);
  EXPECT_EQ(Football_IsPlayerOnPitch(1, 12), 1);
  EXPECT_EQ(Football_IsPlayerOnPitch(1, 9), 0);
  EXPECT_EQ(Football_HasPlayerPlayed(1, 12), 1);
  EXPECT_EQ(Football_IsAvailableSubstitute(1, 12), 0);
  EXPECT_EQ(Football_IsAvailableSubstitute(1, 13), 1);
  // The hooks are called in this order: the commentary event 112 with the side and the off and on
  // objects, the info bar with on before off, then the side's pending substitution is cleared.
  const std::vector<std::string> expected = {"say 112 1 25 28", "info 11 28 25", "clear 1"};
  EXPECT_EQ(calls, expected);
  // The first log entry gives the kind, period, minute, side and outgoing object, and the entry
  // after it is the end marker.
  const uint8_t* e = GetMatchResultRecord() + MATCH_LOG;
  EXPECT_EQ(e[MATCH_LOG_KIND], LOG_SUBSTITUTION);
  EXPECT_EQ(LoadI16(e + MATCH_LOG_PERIOD), 1);
  EXPECT_EQ(LoadI16(e + MATCH_LOG_MINUTE), 61);
  EXPECT_EQ(LoadI16(e + MATCH_LOG_SIDE), 1);
  EXPECT_EQ(LoadI16(e + MATCH_LOG_FIRST), 25);
  EXPECT_EQ(e[MATCH_LOG_ENTRY_SIZE + MATCH_LOG_KIND], MATCH_LOG_END);
  // Taken off injured.
  EXPECT_EQ(Football_WasTakenOffInjured(1, 9), 0);
  // Being taken off is not enough; the injury must also be set.
  off.injury = 1;
  EXPECT_EQ(Football_WasTakenOffInjured(1, 9), 1);
  EXPECT_EQ(Football_IsPlayerInjured(1, 9), 1);
}

// The record keeps the minutes a player came on and went off: a starter
// plays from 0 to the end of the period written, a substitute from the
// minute he came on, the man he replaced until then, a player sent off until
// his dismissal; one who never left the bench has neither.
TEST_F(FootballTest, RecordsKeepTheMinutesOnAndOff) {
  // No-op hooks, so the substitution has views to call.
  CurrentMatchViews.sayComment = [](int, int, int, int, int, int) {};
  CurrentMatchViews.infoBar = [](int, int, int) {};
  CurrentMatchViews.clearPendingSubstitution = [](int) {};
  // 60:30 in seconds, so the substitute comes on, and place 4 goes off, at minute 60.
  MatchTimeProbe = [](const char*, std::initializer_list<int32_t>) -> int32_t { return int32_t{60 * 60 + 30}; };
  Football_MakeSubstitution(0, 12, 4);
  // PlayerMinuteOff is indexed by object; 7 is side 0's place 7.
  PlayerMinuteOff[7] = 75;  // sent off
  // The clock at 90:00 is the end of the period written for anyone still on.
  MatchTimeProbe = [](const char*, std::initializer_list<int32_t>) -> int32_t { return int32_t{90 * 60}; };
  const struct {
    int16_t player;
    int on, off;
  } cases[] = {{2, 0, 90}, {4, 0, 60}, {12, 60, 90}, {7, 0, 75}, {13, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.player);
    uint8_t record[PLAYER_MATCH_RECORD_SIZE];
    Football_FillPlayerMatchRecord(record, 0, c.player);
    // Byte 115 holds the minute on and byte 116 the minute off.
    EXPECT_EQ(record[115], c.on);
    EXPECT_EQ(record[116], c.off);
  }
}

TEST_F(FootballTest, APlayerWithoutASquadPositionIsReported) {
  // Place 5's slot now holds 7, so object 5 appears in no slot and the lookup prints and returns
  // -1.
  SideSlots[0][5] = 7;  // 5 is nowhere now
  testing::internal::CaptureStdout();
  EXPECT_EQ(Football_GetPlayersPosition(0, 5), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Football_GetPlayersPosition: invalid watch game no 5\n");
}

TEST_F(FootballTest, ScoreIsGivenTwice) {
  Score[0] = 3, Score[1] = 1;
  int16_t a, b, c, d;
  // The second pair is the first pair swapped: c is Score[1] and d is Score[0].
  Football_GetScore(&a, &b, &c, &d);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 1);
  EXPECT_EQ(d, 3);
}

// ---- formations ----

class FootballFormationTest : public FootballTest {
 protected:
  // Optional, so the scratch directory exists only between SetUp and TearDown.
  std::optional<ScratchDir> scratch;
  std::vector<uint8_t> stock;
  void SetUp() override {
    FootballTest::SetUp();
    scratch.emplace("gafferon_football");
    InitMemory(9500);
    stock.resize(TACTICS_FILE_SIZE);
    // A pattern that changes with the index, so each stock tactic record differs from the others.
    for (size_t i = 0; i < stock.size(); ++i) stock[i] = static_cast<uint8_t>(i * 13 + i / 330);
    std::filesystem::create_directories("pakfiles");
    std::string error;
    // Writes a pak whose only file is TACTICS\TACTICS.DAT holding the stock bytes.
    ASSERT_TRUE(PakWriteFiles("pakfiles/test", {{"TACTICS\\TACTICS.DAT", stock}}, PAK_STORE_AUTO, nullptr, &error))
        << error;
    // Registers the pak so that formation loads find the file.
    PakFileInit();
    PakFileAdd("pakfiles\\test");
    PakFileAddDone();
    uint8_t* team = GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[1];
    // Custom formation k is filled with the byte 100 + k, so the first byte of a copy names which
    // one was taken.
    for (int k = 0; k < SETUP_TEAM_CUSTOM_COUNT; ++k)
      std::memset(team + SETUP_TEAM_CUSTOM_FORMATIONS + k * TACTICS_RECORD_SIZE, 100 + k, TACTICS_RECORD_SIZE);
  }
  void TearDown() override {
    // The scratch directory is removed before the base fixture tears down.
    scratch.reset();
    FootballTest::TearDown();
  }
  void SetTactic(int16_t tactic) {
    StoreI16(GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[1] + SETUP_TEAM_TACTIC, tactic);
  }
};

TEST_F(FootballFormationTest, TacticNumbersChooseStockOrCustomFormations) {
  struct Row {
    int16_t tactic;
    int stock;   // stock tactic loaded, or -1
    int custom;  // custom formation copied, or -1
  };
  // Tactics 0 to 39 load stock record tactic × TACTICS_RECORD_SIZE, and 40 to 51 copy custom
  // formation tactic - 40. Anything else loads stock 0 and prints that it did so.
  const Row rows[] = {{0, 0, -1}, {17, 17, -1}, {39, 39, -1}, {40, -1, 0}, {45, -1, 5},
                      {51, -1, 11}, {52, 0, -1}, {-1, 0, -1}, {300, 0, -1}};
  for (const Row& r : rows) {
    SetTactic(r.tactic);
    testing::internal::CaptureStdout();
    Football_SetupTeamFormation(1);
    const std::string out = testing::internal::GetCapturedStdout();
    const uint8_t* slots = Football_GetTeamFormation(1);
    if (r.stock >= 0) {
      EXPECT_EQ(0, std::memcmp(slots, stock.data() + r.stock * TACTICS_RECORD_SIZE, TACTICS_RECORD_SIZE)) << r.tactic;
    } else {
      EXPECT_EQ(slots[0], 100 + r.custom) << r.tactic;
    }
    // Only tactics below 0 or above 51 print the fallback message.
    const bool outside = r.tactic < 0 || r.tactic > 51;
    EXPECT_EQ(out.find("stock tactic 0 used") != std::string::npos, outside) << r.tactic;
  }
  // After the loop, loading the match formation leaves byte 100 at the end of side 1's formation,
  // the fill of custom formation 0.
  Football_LoadMatchFormation(1);
  EXPECT_EQ(Football_GetTeamFormation(1)[TACTICS_RECORD_SIZE - 1], 100);
  // The two sides have separate formation buffers.
  EXPECT_NE(Football_GetTeamFormation(0), Football_GetTeamFormation(1));
}

}  // namespace
