// The rating marks of the clubs' season marks: per full record a rating and
// the one before it, cleared with the rest of the marks; a slot outside the
// full records reads none and takes nothing.
#include <gtest/gtest.h>

#include <vector>

#include "support/test_world.h"
#include "world/clubs.h"
#include "world/funcs_records.h"

namespace {

class ClubSeasonMarksTest : public WorldTest {};

TEST_F(ClubSeasonMarksTest, RatingsAreKeptPerSlotAndCleared) {
  const int16_t slot = GetClubRecordSlot(tw::kHumanClub);
  ASSERT_GE(slot, 0);
  Club_SetAvgAtt(tw::kHumanClub, 30000);
  Club_SetAvgAtt(tw::kHumanClub, 31000);
  ClubSeasonMarks_SetRatings(slot, 56, 49);
  EXPECT_EQ(ClubSeasonMarks_GetRatingNow(slot), 56);
  EXPECT_EQ(ClubSeasonMarks_GetRatingBefore(slot), 49);
  EXPECT_EQ(ClubSeasonMarks_GetPreviousAvgAtt(slot), 30000) << "the ratings leave the attendance alone";

  GNW_ClearClubSeasonMarks();
  EXPECT_EQ(ClubSeasonMarks_GetRatingNow(slot), -1);
  EXPECT_EQ(ClubSeasonMarks_GetRatingBefore(slot), -1);
  EXPECT_EQ(ClubSeasonMarks_GetPreviousAvgAtt(slot), 0);
}

TEST_F(ClubSeasonMarksTest, ASlotOutsideTheRecordsReadsNoneAndTakesNothing) {
  GNW_ClearClubSeasonMarks();
  const std::vector<uint8_t> before(ClubSeasonMarks_Bytes(), ClubSeasonMarks_Bytes() + CLUB_SEASON_MARKS_SIZE);
  for (int16_t slot : {int16_t{-1}, int16_t{NUM_FULL_CLUBS}, int16_t{300}}) {
    ClubSeasonMarks_SetRatings(slot, 10, 20);
    EXPECT_EQ(ClubSeasonMarks_GetRatingNow(slot), -1) << slot;
    EXPECT_EQ(ClubSeasonMarks_GetRatingBefore(slot), -1) << slot;
  }
  EXPECT_EQ(std::vector<uint8_t>(ClubSeasonMarks_Bytes(), ClubSeasonMarks_Bytes() + CLUB_SEASON_MARKS_SIZE), before);
  EXPECT_LT(GetClubRecordSlot(tw::kMinorClub), 0) << "a minor club has no slot to mark";
}

}  // namespace
