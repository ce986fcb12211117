// The team records of the front end: the three team slots (the two friendly
// teams, slot 0 Team A at home and slot 1 Team B away, and slot 2 the
// exported team, the record the team file "a:\SaveTeam" holds), each a typed
// TeamRecord with its codec.
//
// A TeamRecord is 5,859 bytes on disk:
//   0      17 player entries of 109 bytes (shirts 1-16 in order, the last
//          entry unused), laid out as the match's set-up player entry
//   1853   12 TacticsRecords (world/tactics.h): the club's custom formations
//   5813   int16 tactic, int16 tactic value
//   5817   int16 the club's database number
//   5819   the team's name, 40 bytes, zero-ended
// A player entry: the surname (20 bytes, zero-ended), the position code as a
// byte, then 44 int16: five look words (the third and fifth spare, -1), the
// seven physical values (pace, 11, 10, 9, 12, 13, 14), the eight abilities
// (0, 1, 2, 3, 4, 5, 7, 6), the seven personality values (15-21), the
// experience, the position code, the shirt, the left and right side flags, the
// recurring injury flag, the world's player number, and ten unadjusted values
// the match keeps.
#pragma once

#include <cstdint>

#include "world/tactics.h"

constexpr int32_t TEAM_RECORD_BYTES = 5859;
constexpr int TEAM_PLAYER_ENTRIES = 17;
constexpr int32_t TEAM_PLAYER_BYTES = 109;
constexpr int TEAM_SURNAME_BYTES = 20;
constexpr int TEAM_NAME_BYTES = 40;
constexpr int TEAM_SLOTS = 3;
constexpr int TEAM_EXPORTED = 2;  // the slot the team file holds

struct TeamPlayerEntry {
  char surname[TEAM_SURNAME_BYTES];
  uint8_t positionByte;
  int16_t looks[5];
  int16_t physical[7];
  int16_t ability[8];
  int16_t personality[7];
  int16_t experience;
  int16_t position;
  int16_t shirt;  // 0 for an entry nobody wore
  int16_t leftSide;
  int16_t rightSide;
  int16_t recurringInjury;
  int16_t player;
  int16_t unadjusted[10];
};

struct TeamRecord {
  TeamPlayerEntry players[TEAM_PLAYER_ENTRIES];
  TacticsRecord tactics[CUSTOM_TACTIC_RECORDS];
  int16_t tactic;
  int16_t tacticValue;
  int16_t dbClub;
  char name[TEAM_NAME_BYTES];
};

// One player entry's 109 bytes, field by field, and back.
void TeamPlayerEntry_Pack(const TeamPlayerEntry& entry, uint8_t* out);
void TeamPlayerEntry_Unpack(const uint8_t* in, TeamPlayerEntry* entry);
// A record's 5,859 bytes, and back.
void TeamRecord_Pack(const TeamRecord& record, uint8_t* out);
void TeamRecord_Unpack(const uint8_t* in, TeamRecord* record);

extern TeamRecord TeamSlots[TEAM_SLOTS];

// Every slot empty (all zero), as at program start.
void TeamSlots_Reset();
