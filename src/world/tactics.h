// The human club's tactics as the game keeps them: the twelve custom
// formations the tactics designer made and the two tactic selections, all
// saved with the game (blocks 54, 55 and 56 of the game file), and the
// formation record itself with its codec.
//
// A TacticsRecord is 330 bytes on disk: eleven player slots of 30 bytes,
// slot k (shirt k + 1, slot 0 the keeper) from byte 30k:
//   0      role byte (0-5 from the back to the front, 6 the keeper)
//   1-4    four bytes the match engine does not read (kept as they are)
//   5, 7   int16 grid column (0-14) and row (0-17); the column of slot 0 is
//          -1 in a free custom record
//   9, 11  int16 second column and row (where he goes in attack)
//   13     int32 flags: low five bits the partner slot (31 none)
//   17-19  three instruction bytes (long ball, shooting, crossing)
//   20, 22 int16 third column and row (his run into space)
//   24, 26, 28  int16 marking fields; the low byte of the last the
//          man-marking target
#pragma once

#include <cstdint>

constexpr int TACTIC_SLOTS = 11;
constexpr int TACTIC_SLOT_BYTES = 30;
constexpr int32_t TACTICS_RECORD_BYTES = TACTIC_SLOTS * TACTIC_SLOT_BYTES;  // 330
constexpr int CUSTOM_TACTIC_RECORDS = 12;
constexpr int16_t TACTIC_FREE_COLUMN = -1;

struct TacticSlot {
  uint8_t role;
  uint8_t spare[4];
  int16_t column, row;
  int16_t attackColumn, attackRow;
  uint32_t flags;
  uint8_t instructions[3];
  int16_t runColumn, runRow;
  int16_t marking[3];
};

struct TacticsRecord {
  TacticSlot slots[TACTIC_SLOTS];
};

// The 330 bytes of a record, field by field, and back.
void TacticsRecord_Pack(const TacticsRecord& record, uint8_t* out);
void TacticsRecord_Unpack(const uint8_t* in, TacticsRecord* record);
// Whether a custom record is free (slot 0's column -1).
bool TacticsRecord_IsFree(const TacticsRecord& record);

// The twelve custom formations (tactics 40-51).
extern TacticsRecord CustomTactics[CUSTOM_TACTIC_RECORDS];
// The human club's two selections: the tactic (0-51) and the tactic value.
constexpr int TACTIC_SELECTIONS = 2;
extern int16_t TacticSelections[TACTIC_SELECTIONS];

// Block 54: the twelve records one after the other (3,960 bytes).
constexpr int32_t CUSTOM_TACTICS_SIZE = CUSTOM_TACTIC_RECORDS * TACTICS_RECORD_BYTES;
void CustomTactics_Pack(uint8_t* out);
void CustomTactics_Unpack(const uint8_t* in);

// Every record zero and both selections 0, as at program start.
void Tactics_Reset();
