// The match set-up and match result records.
#include "world/matchrec.h"

#include <cstring>

#include "engine/bytes.h"
#include "engine/reset.h"
#include "world/tactic_store.h"

// A side's tactic in the set-up is one record of the tactic store.
static_assert(TACTICS_RECORD_SIZE == TACTICS_RECORD_BYTES);

matchrec_detail::MatchRecords matchrec_detail::Records;

using matchrec_detail::Records;

void MatchRecords_Reset() { std::memset(&Records, 0, sizeof Records); }
REGISTER_RESET(RESET_MATCH, MatchRecords_Reset);

uint8_t* ClearMatchSetupRecord() {
  std::memset(Records.setup, 0xFF, sizeof Records.setup);
  return Records.setup;
}

void ClearHeatMaps() {
  // Only the heat-map span is cleared: 34 maps of 15 x 18 int32 cells, 1,080 bytes each, so 36,720
  // bytes from offset 7476; the match log, balance of play and flank totals keep their contents.
  std::memset(Records.result + MATCH_HEAT_MAPS, 0, static_cast<size_t>(HEAT_MAP_COUNT) * HEAT_MAP_SIZE);
}

void SetMatchSetupTactics(const int16_t computerTactic[2]) {
  for (int side = 0; side < 2; ++side) {
    uint8_t* team = Records.setup + MATCH_SETUP_TEAM_OFFSET[side];
    // Any non-zero control byte counts as a human side.
    if (team[SETUP_TEAM_HUMAN] != 0) {
      StoreI16(team + SETUP_TEAM_TACTIC, GetTacticsDesignerSelection(0));
      StoreI16(team + SETUP_TEAM_TACTIC_VALUE, GetTacticsDesignerSelection(1));
      // Custom formations follow the stock tactics in the tactic store, so store record
      // NUM_STOCK_TACTICS + k goes to slot k, and record NUM_STOCK_TACTICS lands on
      // SETUP_TEAM_FORMATION.
      for (int k = 0; k < SETUP_TEAM_CUSTOM_COUNT; ++k)
        std::memcpy(team + SETUP_TEAM_CUSTOM_FORMATIONS + k * TACTICS_RECORD_SIZE,
                    GetTacticRecord(static_cast<int16_t>(NUM_STOCK_TACTICS + k)), TACTICS_RECORD_SIZE);
    } else {
      StoreI16(team + SETUP_TEAM_TACTIC, computerTactic[side]);
      StoreI16(team + SETUP_TEAM_TACTIC_VALUE, 0);
    }
  }
}
