/*
 * Keeps the human club's twelve custom formation records and its two tactic selections as globals,
 * and turns them into their saved bytes and back. TacticsRecord_Pack and TacticsRecord_Unpack
 * share one slot layout and must change together. The CustomTactics pair only runs them over the
 * twelve records back to back. Tactics_Reset is registered under RESET_WORLD.
 */
#include "world/tactics.h"

#include <cstring>

#include "engine/bytes.h"
#include "engine/reset.h"

TacticsRecord CustomTactics[CUSTOM_TACTIC_RECORDS];
int16_t TacticSelections[TACTIC_SELECTIONS];

// Writes the eleven slots in order, 30 bytes each, so out needs 330 bytes; the spare and
// instruction bytes are copied raw and the rest go through the engine's byte helpers.
void TacticsRecord_Pack(const TacticsRecord& record, uint8_t* out) {
  for (const TacticSlot& s : record.slots) {
    out[0] = s.role;
    std::memcpy(out + 1, s.spare, sizeof s.spare);
    StoreI16(out + 5, s.column);
    StoreI16(out + 7, s.row);
    StoreI16(out + 9, s.attackColumn);
    StoreI16(out + 11, s.attackRow);
    StoreU32(out + 13, s.flags);
    std::memcpy(out + 17, s.instructions, sizeof s.instructions);
    StoreI16(out + 20, s.runColumn);
    StoreI16(out + 22, s.runRow);
    for (int m = 0; m < 3; ++m) StoreI16(out + 24 + 2 * m, s.marking[m]);
    out += TACTIC_SLOT_BYTES;
  }
}

void TacticsRecord_Unpack(const uint8_t* in, TacticsRecord* record) {
  for (TacticSlot& s : record->slots) {
    s.role = in[0];
    std::memcpy(s.spare, in + 1, sizeof s.spare);
    s.column = LoadI16(in + 5);
    s.row = LoadI16(in + 7);
    s.attackColumn = LoadI16(in + 9);
    s.attackRow = LoadI16(in + 11);
    s.flags = LoadU32(in + 13);
    std::memcpy(s.instructions, in + 17, sizeof s.instructions);
    s.runColumn = LoadI16(in + 20);
    s.runRow = LoadI16(in + 22);
    for (int m = 0; m < 3; ++m) s.marking[m] = LoadI16(in + 24 + 2 * m);
    in += TACTIC_SLOT_BYTES;
  }
}

// Only slot 0's column is checked, so a record zeroed by Tactics_Reset has column 0 and does not
// count as free.
bool TacticsRecord_IsFree(const TacticsRecord& record) { return record.slots[0].column == TACTIC_FREE_COLUMN; }

// Record k goes to out + 330k, so out needs CUSTOM_TACTICS_SIZE (3,960) bytes.
void CustomTactics_Pack(uint8_t* out) {
  for (const TacticsRecord& r : CustomTactics) {
    TacticsRecord_Pack(r, out);
    out += TACTICS_RECORD_BYTES;
  }
}

void CustomTactics_Unpack(const uint8_t* in) {
  for (TacticsRecord& r : CustomTactics) {
    TacticsRecord_Unpack(in, &r);
    in += TACTICS_RECORD_BYTES;
  }
}

void Tactics_Reset() {
  for (TacticsRecord& r : CustomTactics) r = TacticsRecord{};
  for (int16_t& s : TacticSelections) s = 0;
}
REGISTER_RESET(RESET_WORLD, Tactics_Reset);
