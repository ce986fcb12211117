// The team record's codec: the team file's 5,859 bytes field by field, any
// bytes back as they were.
#include "world/teamrecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/bytes.h"

namespace {

// Byte i holds i * 13 + 5 cut to 8 bits (byte 0 is 5, byte 20 is 9), so neighbouring bytes always
// differ. Unpacking then packing must give back every byte in place, which catches any field that
// is dropped, moved or normalised.
TEST(TeamRecordCodec, AnyBytesComeBackAsTheyWere) {
  std::vector<uint8_t> bytes(TEAM_RECORD_BYTES);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 13 + 5);
  TeamRecord r{};
  TeamRecord_Unpack(bytes.data(), &r);
  std::vector<uint8_t> again(TEAM_RECORD_BYTES);
  TeamRecord_Pack(r, again.data());
  EXPECT_TRUE(again == bytes);
}

TEST(TeamRecordCodec, TheFieldsTheScreensReadHaveTheirPlaces) {
  TeamRecord r{};
  std::strcpy(r.name, "Gaffer Athletic");
  r.tactic = 44;
  r.tacticValue = 3;
  r.dbClub = 321;
  r.tactics[11].slots[10].marking[2] = 0x1234;
  TeamPlayerEntry& e = r.players[2];
  std::strcpy(e.surname, "Halcroft");
  e.positionByte = 9;
  e.looks[2] = -1;
  e.physical[0] = 61;
  e.ability[6] = 72;  // ability 7
  e.personality[6] = 45;
  e.experience = 33;
  e.position = 9;
  e.shirt = 3;
  e.rightSide = 1;
  e.player = 4321;
  e.unadjusted[9] = 88;
  std::vector<uint8_t> b(TEAM_RECORD_BYTES);
  TeamRecord_Pack(r, b.data());
  // The team fields sit after the players at the end of the record: formation word at 5811, tactic
  // at 5813, tactic value at 5815, database club at 5817, and the name from 5819.
  EXPECT_STREQ(reinterpret_cast<const char*>(&b[5819]), "Gaffer Athletic");
  EXPECT_EQ(LoadI16(&b[5813]), 44);
  EXPECT_EQ(LoadI16(&b[5815]), 3);
  EXPECT_EQ(LoadI16(&b[5817]), 321);
  EXPECT_EQ(LoadI16(&b[5811]), 0x1234) << "the last word of the last formation";
  // Player entries are TEAM_PLAYER_BYTES apart from byte 0, so players[2] starts at 2 *
  // TEAM_PLAYER_BYTES, and the offsets below count from that start.
  const uint8_t* p = &b[2 * TEAM_PLAYER_BYTES];
  const struct {
    int at;
    int16_t value;
  } words[] = {{25, -1}, {31, 61}, {57, 72}, {73, 45}, {75, 33}, {77, 9}, {79, 3}, {83, 1}, {87, 4321}, {107, 88}};
  EXPECT_STREQ(reinterpret_cast<const char*>(p), "Halcroft");
  EXPECT_EQ(p[20], 9);
  for (const auto& w : words) EXPECT_EQ(LoadI16(p + w.at), w.value) << "byte " << w.at;
}

}  // namespace
