// The formation record's codec: every field at its place in the 330 bytes,
// little-endian, and any 330 bytes back as they were.
#include "world/tactics.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/bytes.h"

namespace {

TEST(TacticsRecordCodec, EachFieldHasItsPlaceInItsSlot) {
  TacticsRecord r{};
  TacticSlot& s = r.slots[3];
  s.role = 5;
  s.spare[2] = 0x77;
  s.column = 14;
  s.row = -1;
  s.attackColumn = 0x0102;
  s.attackRow = 0x0304;
  s.flags = 0xA1B2C3D4u;
  s.instructions[0] = 1;
  s.instructions[2] = 2;
  s.runColumn = 0x0506;
  s.runRow = 0x0708;
  s.marking[0] = 0x090A;
  s.marking[1] = 0x0B0C;
  s.marking[2] = 0x0D0E;
  std::vector<uint8_t> bytes(TACTICS_RECORD_BYTES, 0xEE);
  TacticsRecord_Pack(r, bytes.data());
  const uint8_t* slot = bytes.data() + 3 * TACTIC_SLOT_BYTES;
  const struct {
    int at;
    int32_t value;
    int size;
  } fields[] = {
      {0, 5, 1},       {3, 0x77, 1},    {5, 14, 2},      {7, -1, 2},      {9, 0x0102, 2},  {11, 0x0304, 2},
      {17, 1, 1},      {18, 0, 1},      {19, 2, 1},      {20, 0x0506, 2}, {22, 0x0708, 2}, {24, 0x090A, 2},
      {26, 0x0B0C, 2}, {28, 0x0D0E, 2},
  };
  for (const auto& f : fields) {
    const int32_t got = f.size == 1 ? slot[f.at] : LoadI16(slot + f.at);
    EXPECT_EQ(got, f.value) << "byte " << f.at;
  }
  EXPECT_EQ(LoadU32(slot + 13), 0xA1B2C3D4u);
  // The other slots are all zero: nothing of slot 3 strays out of its 30 bytes.
  for (int i = 0; i < TACTICS_RECORD_BYTES; ++i) {
    if (i >= 3 * TACTIC_SLOT_BYTES && i < 4 * TACTIC_SLOT_BYTES) continue;
    ASSERT_EQ(bytes[static_cast<size_t>(i)], 0) << i;
  }
}

TEST(TacticsRecordCodec, AnyBytesComeBackAsTheyWere) {
  std::vector<uint8_t> bytes(CUSTOM_TACTICS_SIZE);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 31 + 7);
  CustomTactics_Unpack(bytes.data());
  std::vector<uint8_t> again(CUSTOM_TACTICS_SIZE);
  CustomTactics_Pack(again.data());
  EXPECT_TRUE(again == bytes);
  // Record k starts at 330 k: its keeper's column is the word at 330 k + 5.
  EXPECT_EQ(CustomTactics[4].slots[0].column, LoadI16(bytes.data() + 4 * TACTICS_RECORD_BYTES + 5));
  Tactics_Reset();
}

TEST(TacticsRecordCodec, ARecordIsFreeWhenItsKeepersColumnIsMinusOne) {
  TacticsRecord r{};
  EXPECT_FALSE(TacticsRecord_IsFree(r));
  r.slots[0].column = TACTIC_FREE_COLUMN;
  EXPECT_TRUE(TacticsRecord_IsFree(r));
  r.slots[0].column = 0;
  r.slots[1].column = TACTIC_FREE_COLUMN;
  EXPECT_FALSE(TacticsRecord_IsFree(r));
}

}  // namespace
