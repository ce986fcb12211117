/*
 * Tests for the match setup and match result records, two separate byte blocks reached through
 * pointers, and for the offset constants that place team blocks, player stats, heat maps and other
 * fields inside them. ClearMatchSetupRecord fills only the setup block with 0xFF, ResetAllModules
 * zeroes both blocks and ClearHeatMaps zeroes one range of the result. SetMatchSetupTactics writes
 * each team's tactic into the setup according to that team's human flag.
 */
#include "world/matchrec.h"

#include <algorithm>
#include <cstring>

#include "engine/bytes.h"
#include "world/tactic_store.h"
#include "support/engine_fixture.h"

namespace {

class MatchRecordsTest : public EngineTest {};

TEST_F(MatchRecordsTest, ClearFillsTheWholeSetupWith0xFF) {
  uint8_t* setup = GetMatchSetupRecord();
  EXPECT_EQ(ClearMatchSetupRecord(), setup);
  EXPECT_TRUE(std::all_of(setup, setup + MATCH_SETUP_SIZE, [](uint8_t b) { return b == 0xFF; }));
  // The result record is another block and keeps its bytes.
  const uint8_t* result = GetMatchResultRecord();
  EXPECT_TRUE(std::all_of(result, result + MATCH_RESULT_SIZE, [](uint8_t b) { return b == 0; }));
}

TEST_F(MatchRecordsTest, ResetZeroesBoth) {
  ClearMatchSetupRecord();
  // A byte in the last position of the result block checks that the reset reaches the end of it.
  GetMatchResultRecord()[MATCH_RESULT_SIZE - 1] = 7;
  ResetAllModules();
  const uint8_t* setup = GetMatchSetupRecord();
  EXPECT_TRUE(std::all_of(setup, setup + MATCH_SETUP_SIZE, [](uint8_t b) { return b == 0; }));
  EXPECT_EQ(GetMatchResultRecord()[MATCH_RESULT_SIZE - 1], 0);
}

TEST(MatchRecordLayout, TeamBlocksAndRecords) {
  // The two team blocks of the setup lie 5924 bytes apart.
  EXPECT_EQ(MATCH_SETUP_TEAM_OFFSET[0], 49);
  EXPECT_EQ(MATCH_SETUP_TEAM_OFFSET[1], 5973);
  EXPECT_EQ(TEAM_MATCH_RECORD_OFFSET[1], 2569);
}

TEST(MatchRecordLayout, KeyOffsets) {
  struct Row {
    int offset, expected;
  };
  // Team 1's stats for player 16 end at 2569 + 2345, the offset where team 1's man-of-match field
  // starts. The heat cell (33, 14, 17) starts 4 bytes before the flank totals.
  const Row rows[] = {
      {SETUP_MATCH_LENGTH, 3},      {SETUP_AWAY_GOALS, 5},        {SETUP_REFEREE_FAVOUR, 11},
      {SETUP_DISPLAY_MODE, 14},     {SETUP_SUBSTITUTES, 16},      {SETUP_TEAM_TACTIC, 89},
      {SETUP_TEAM_TACTIC_VALUE, 91}, {SETUP_TEAM_CUSTOM_FORMATIONS, 93}, {SETUP_TEAM_FIRST_LEG_GOALS, 4053},
      {SETUP_TEAM_PLAYERS, 4071},   {SETUP_PLAYER_LEFT_SIDE, 81}, {SETUP_PLAYER_RIGHT_SIDE, 83},
      {SETUP_PLAYER_NUMBER, 87},    {TEAM_FOULS, 12},             {TEAM_MAN_OF_MATCH, 2345},
      {TEAM_GOAL_LIST, 2347},       {TEAM_CARD_LIST, 2507},       {TEAM_CORNERS_COPY, 2549},
      {TEAM_OPP_SENT_OFF, 2567},    {MATCH_LOG, 5155},            {MATCH_BALANCE, 7355},
      {MATCH_HEAT_MAPS, 7476},      {MATCH_FLANK_TOTALS, 44196},  {HeatCellOffset(33, 14, 17), 44192},
      {PlayerStatsOffset(1, 16) + MATCH_PLAYER_STATS_SIZE, 2569 + 2345},
      {MATCH_RECORD_CONDITION, 112}, {MATCH_RECORD_BITS, 121},
  };
  for (const Row& r : rows) EXPECT_EQ(r.offset, r.expected);
}

TEST_F(MatchRecordsTest, ClearHeatMapsTouchesOnlyTheHeatMaps) {
  uint8_t* result = GetMatchResultRecord();
  std::memset(result, 0x11, MATCH_RESULT_SIZE);
  ClearHeatMaps();
  for (int i = 0; i < MATCH_RESULT_SIZE; ++i) {
    // Only bytes from MATCH_HEAT_MAPS up to but not including MATCH_FLANK_TOTALS (7476 to 44195)
    // may be zeroed. Every other byte keeps the 0x11 fill.
    const bool heat = i >= MATCH_HEAT_MAPS && i < MATCH_FLANK_TOTALS;
    ASSERT_EQ(result[i], heat ? 0 : 0x11) << i;
  }
}

TEST_F(MatchRecordsTest, TacticsForHumanAndComputerSides) {
  uint8_t* setup = ClearMatchSetupRecord();
  // Home is a computer side (flag 0) and away a human side (flag 1).
  setup[MATCH_SETUP_TEAM_OFFSET[0] + SETUP_TEAM_HUMAN] = 0;
  setup[MATCH_SETUP_TEAM_OFFSET[1] + SETUP_TEAM_HUMAN] = 1;
  ClearCustomTactics();
  // Tactic records 40 to 51 each get the marker k + 1 at offset 100, so their copies can be told
  // apart.
  for (int k = 0; k < 12; ++k) {
    uint8_t* record = GetTacticRecord(static_cast<int16_t>(40 + k));
    record[100] = static_cast<uint8_t>(k + 1);
    StoreTacticRecord(record);
  }
  SetTacticsDesignerSelection(0, 44);
  SetTacticsDesignerSelection(1, 2);
  const int16_t computer[2] = {23, 31};
  SetMatchSetupTactics(computer);
  const uint8_t* home = setup + MATCH_SETUP_TEAM_OFFSET[0];
  const uint8_t* away = setup + MATCH_SETUP_TEAM_OFFSET[1];
  // The computer side takes its entry of the array passed in, 23, with value 0. The human side
  // takes the designer selections 44 and 2, so computer[1] goes unused.
  EXPECT_EQ(LoadI16(home + SETUP_TEAM_TACTIC), 23);
  EXPECT_EQ(LoadI16(home + SETUP_TEAM_TACTIC_VALUE), 0);
  EXPECT_EQ(home[SETUP_TEAM_CUSTOM_FORMATIONS + 100], 0xFF);  // a computer side keeps its block
  EXPECT_EQ(LoadI16(away + SETUP_TEAM_TACTIC), 44);
  EXPECT_EQ(LoadI16(away + SETUP_TEAM_TACTIC_VALUE), 2);
  for (int k = 0; k < 12; ++k)
    EXPECT_EQ(0, std::memcmp(away + SETUP_TEAM_CUSTOM_FORMATIONS + k * TACTICS_RECORD_SIZE,
                             GetTacticRecord(static_cast<int16_t>(40 + k)), TACTICS_RECORD_SIZE))
        << k;
  // Record 45 (k = 5) lands sixth in the block and carries its marker 6.
  EXPECT_EQ(away[SETUP_TEAM_CUSTOM_FORMATIONS + 5 * TACTICS_RECORD_SIZE + 100], 6);
}

}  // namespace
