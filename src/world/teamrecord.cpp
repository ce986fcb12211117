/*
 * Turns a TeamRecord, as held in the three TeamSlots, into its 5,859 saved bytes and back. The
 * offsets of the tactics, the three int16 words and the name are worked out from the size
 * constants and fixed by a static_assert, so a size change that moves the layout fails to compile.
 * Player entries go through EachWord, which pack and unpack both use, so the 44 words keep the
 * same order in both directions.
 */
#include "world/teamrecord.h"

#include <cstring>

#include "engine/bytes.h"
#include "engine/reset.h"

TeamRecord TeamSlots[TEAM_SLOTS];

namespace {

// 17 entries of 109 bytes put the tactics at 1,853. Twelve 330-byte records then end at 5,813, and
// the three int16 words put the name at 5,819, whose 40 bytes end at 5,859.
constexpr int32_t TACTICS_AT = TEAM_PLAYER_ENTRIES * TEAM_PLAYER_BYTES;
constexpr int32_t TACTIC_AT = TACTICS_AT + CUSTOM_TACTIC_RECORDS * TACTICS_RECORD_BYTES;
constexpr int32_t NAME_AT = TACTIC_AT + 6;
static_assert(TACTICS_AT == 1853 && TACTIC_AT == 5813 && NAME_AT + TEAM_NAME_BYTES == TEAM_RECORD_BYTES);

// The entry's int16 fields in their order from byte 21.
template <typename Entry, typename Visit>
void EachWord(Entry& e, Visit visit) {
  for (auto& w : e.looks) visit(w);
  for (auto& w : e.physical) visit(w);
  for (auto& w : e.ability) visit(w);
  for (auto& w : e.personality) visit(w);
  visit(e.experience);
  visit(e.position);
  visit(e.shirt);
  visit(e.leftSide);
  visit(e.rightSide);
  visit(e.recurringInjury);
  visit(e.player);
  for (auto& w : e.unadjusted) visit(w);
}

}  // namespace

void TeamPlayerEntry_Pack(const TeamPlayerEntry& entry, uint8_t* out) {
  std::memcpy(out, entry.surname, TEAM_SURNAME_BYTES);
  out[TEAM_SURNAME_BYTES] = entry.positionByte;
  int at = TEAM_SURNAME_BYTES + 1;
  // The visited words start after the 20-byte surname and the position byte, at 21; 44 words of 2
  // bytes end the entry at byte 109.
  EachWord(entry, [&](int16_t w) {
    StoreI16(out + at, w);
    at += 2;
  });
}

void TeamPlayerEntry_Unpack(const uint8_t* in, TeamPlayerEntry* entry) {
  std::memcpy(entry->surname, in, TEAM_SURNAME_BYTES);
  entry->positionByte = in[TEAM_SURNAME_BYTES];
  int at = TEAM_SURNAME_BYTES + 1;
  EachWord(*entry, [&](int16_t& w) {
    w = LoadI16(in + at);
    at += 2;
  });
}

void TeamRecord_Pack(const TeamRecord& record, uint8_t* out) {
  for (int n = 0; n < TEAM_PLAYER_ENTRIES; ++n) TeamPlayerEntry_Pack(record.players[n], out + n * TEAM_PLAYER_BYTES);
  for (int k = 0; k < CUSTOM_TACTIC_RECORDS; ++k)
    TacticsRecord_Pack(record.tactics[k], out + TACTICS_AT + k * TACTICS_RECORD_BYTES);
  StoreI16(out + TACTIC_AT, record.tactic);
  StoreI16(out + TACTIC_AT + 2, record.tacticValue);
  StoreI16(out + TACTIC_AT + 4, record.dbClub);
  // The name is copied as 40 raw bytes; no terminator is added.
  std::memcpy(out + NAME_AT, record.name, TEAM_NAME_BYTES);
}

void TeamRecord_Unpack(const uint8_t* in, TeamRecord* record) {
  for (int n = 0; n < TEAM_PLAYER_ENTRIES; ++n)
    TeamPlayerEntry_Unpack(in + n * TEAM_PLAYER_BYTES, &record->players[n]);
  for (int k = 0; k < CUSTOM_TACTIC_RECORDS; ++k)
    TacticsRecord_Unpack(in + TACTICS_AT + k * TACTICS_RECORD_BYTES, &record->tactics[k]);
  record->tactic = LoadI16(in + TACTIC_AT);
  record->tacticValue = LoadI16(in + TACTIC_AT + 2);
  record->dbClub = LoadI16(in + TACTIC_AT + 4);
  std::memcpy(record->name, in + NAME_AT, TEAM_NAME_BYTES);
}

void TeamSlots_Reset() {
  for (TeamRecord& r : TeamSlots) r = TeamRecord{};
}
REGISTER_RESET(RESET_WORLD, TeamSlots_Reset);
