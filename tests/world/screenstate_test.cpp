// The screens' saved tables: the team selection state and the manager's
// name as the game file keeps them, values a screen cannot show read as its
// first choice.
#include "world/screenstate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/bytes.h"

namespace {

// Each case puts one word out of range and checks that unpacking replaces only that word, and that
// packing writes back the replaced value rather than the file's.
TEST(TeamSelectionCodec, ElevenWordsInTheirOrderAndBadOnesReadAsTheFirstChoice) {
  struct Case {
    const char* what;
    int16_t column0, figure, grouping;
    int16_t expectColumn0, expectFigure, expectGrouping;
  };
  const Case cases[] = {
      {"all sound", 17, 9, 1, 17, 9, 1},
      {"the lowest", 0, 0, 0, 0, 0, 0},
      {"a skill past the list", TEAM_SELECTION_SKILLS, 9, 1, TEAM_SELECTION_FIRST_COLUMNS[0], 9, 1},
      {"a negative skill", -1, 9, 1, TEAM_SELECTION_FIRST_COLUMNS[0], 9, 1},
      {"a figure past the list", 5, TEAM_SELECTION_FIGURES, 1, 5, 0, 1},
      {"a grouping other than 0 or 1", 5, 2, 2, 5, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Zero-filled so any byte the loop below does not set reads as zero.
    std::vector<uint8_t> bytes(TEAM_SELECTION_SIZE, 0);
    StoreI16(&bytes[0], c.column0);
    // Columns after the first hold their own index, so a shift in the word order shows as a
    // mismatch below.
    for (int k = 1; k < TEAM_SELECTION_COLUMNS; ++k) StoreI16(&bytes[static_cast<size_t>(2 * k)], k);
    StoreI16(&bytes[18], c.figure);
    StoreI16(&bytes[20], c.grouping);
    TeamSelection_Unpack(bytes.data());
    EXPECT_EQ(TeamSelection.columnSkill[0], c.expectColumn0);
    for (int k = 1; k < TEAM_SELECTION_COLUMNS; ++k) EXPECT_EQ(TeamSelection.columnSkill[k], k);
    EXPECT_EQ(TeamSelection.figure, c.expectFigure);
    EXPECT_EQ(TeamSelection.groupByType, c.expectGrouping);
    // The corrected values, not the bad ones written above, must be what a save stores.
    std::vector<uint8_t> again(TEAM_SELECTION_SIZE);
    TeamSelection_Pack(again.data());
    EXPECT_EQ(LoadI16(&again[0]), c.expectColumn0);
    EXPECT_EQ(LoadI16(&again[18]), c.expectFigure);
    EXPECT_EQ(LoadI16(&again[20]), c.expectGrouping);
  }
  // Puts the shared screen tables back so later tests start from their defaults.
  ScreenState_Reset();
}

TEST(ManagerNameCodec, TheNameEndsInsideItsBytesWhateverTheFileHolds) {
  // No zero byte anywhere: unpacking must still end the name inside its bytes.
  std::vector<uint8_t> bytes(MANAGER_NAME_SIZE, 'x');
  ManagerName_Unpack(bytes.data());
  EXPECT_EQ(std::strlen(ManagerNameSaved), static_cast<size_t>(MANAGER_NAME_SIZE - 1));
  // Filled with 0xFF so the final zero checked below can only come from packing.
  std::vector<uint8_t> again(MANAGER_NAME_SIZE, 0xFF);
  ManagerName_Pack(again.data());
  EXPECT_EQ(again[MANAGER_NAME_SIZE - 1], 0);
  EXPECT_EQ(again[0], 'x');
  ScreenState_Reset();
}

}  // namespace
