/*
 * Tests for the fixed-size world lists: injured patients, loans, per-club bid slots, bid infos and
 * the reserve pool, each reached only through index-based getters and setters over raw byte
 * entries. Every test starts from a fresh WorldTest world. It then sets entries through the
 * setters and checks them through the getters, the byte layout, the linear searches or a forced
 * program exit. Getters, setters and searches share the same global arrays, so whatever one writes
 * is what the others read.
 */
#include "world/lists.h"

#include <cstring>
#include <functional>
#include <vector>

#include "support/test_world.h"
#include "world/players.h"
#include "world/recordbits.h"

namespace {

class ListsTest : public WorldTest {};

// Each index is the last one its list accepts, as the out-of-range cases below show: 400 patients,
// 200 loans, 250 clubs, 400 bid infos and 150 reserves. In a new world a player reads -1 and a
// loan club 255, so the first free bid info is slot 0.
TEST_F(ListsTest, ANewWorldHasEmptyLists) {
  EXPECT_EQ(Patient_GetPlayerNo(399), -1);
  EXPECT_EQ(Patient_GetInjuryTime(0), 0);
  EXPECT_EQ(Loan_GetPlayerNo(0), -1);
  EXPECT_EQ(Loan_GetLoanClub(199), 255);
  EXPECT_EQ(Club_GetBidPlayer(249, 3), -1);
  EXPECT_EQ(BidInfo_GetPlayer(399), -1);
  EXPECT_EQ(BidInfo_FindFreeSlot(), 0);
  EXPECT_EQ(Reserve_GetPlayer(149), -1);
  EXPECT_EQ(InjuryList_FindPlayer(tw::kKeeper), -1);
}

TEST_F(ListsTest, EntriesAreLaidOutByteForByte) {
  // Numbers are stored low byte first, so 0x1234 becomes 0x34, 0x12, and the injury time of 300 is
  // clamped to the one-byte maximum 255.
  Patient_SetPlayerNo(5, 0x1234);
  Patient_SetInjuryType(5, 7);
  Patient_SetInjuryTime(5, 300);
  const uint8_t patient[] = {0x34, 0x12, 7, 255};
  EXPECT_EQ(std::memcmp(PatientList[5].bytes, patient, 4), 0);

  Loan_SetPlayerNo(9, 1000);
  Loan_SetLoanClub(9, 42);
  // The player 1000 (0x03E8) is stored as 0xE8, 0x03, and the negative loan weeks are stored as 0.
  Loan_SetLoanWeeks(9, -4);
  const uint8_t loan[] = {0xE8, 0x03, 42, 0};
  EXPECT_EQ(std::memcmp(LoanList[9].bytes, loan, 4), 0);

  // For slot 2 the player lies at byte 4, the clause at byte 12 and the price at byte 24, so the
  // fields of one slot are not next to each other in the club's entry.
  Club_SetBid(7, 2, 321, 45000, -2);
  const uint8_t* bids = ClubBidTable[7].bytes;
  EXPECT_EQ(LoadI16(bids + 4), 321);
  EXPECT_EQ(LoadI16(bids + 12), -2);
  EXPECT_EQ(LoadI32(bids + 24), 45000);
  EXPECT_EQ(Club_GetBidPrice(7, 2), 45000);
  EXPECT_EQ(Club_GetBidClause(7, 2), -2);

  BidInfo_SetPlayer(1, 0x0102);
  // The days are clamped to 15, and 400 three-byte entries make the 1200 bytes of the list.
  BidInfo_SetDays(1, 20);
  const uint8_t info[] = {0x02, 0x01, 15};
  EXPECT_EQ(std::memcmp(BidInfoList[1].bytes, info, 3), 0);
  EXPECT_EQ(sizeof BidInfoList, 1200u);

  // The 0xAA fill marks every byte the setters leave alone. The club takes one byte (0x1FE keeps
  // only 0xFE), the player 777 takes bytes 4 and 5, and the two flags change only the two lowest
  // bits of byte 6.
  std::memset(ReservePool[3].bytes, 0xAA, sizeof(ReserveSlot));
  Reserve_SetClub(3, 0x1FE);
  Reserve_SetPlayer(3, 777);
  Reserve_SetInUse(3, 1);
  Reserve_SetPicked(3, 0);
  const uint8_t reserve[] = {0xFE, 0xAA, 0xAA, 0xAA, 0x09, 0x03, 0xA9, 0xAA, 0xAA, 0xAA};
  EXPECT_EQ(std::memcmp(ReservePool[3].bytes, reserve, 10), 0);
}

// Each case writes one value and reads it back. Out-of-range values are clamped to the field's
// limits (300 and -4 give 255 and 0 for an injury time). The reserve club is the exception: it
// keeps only its low byte, as the 0x1FE case in the layout test shows.
TEST_F(ListsTest, ValuesAreLimitedToTheirFields) {
  struct {
    std::function<void(int32_t)> set;
    std::function<int32_t()> get;
    int32_t input;
    int32_t stored;
  } cases[] = {
      {[](int32_t v) { Patient_SetInjuryTime(0, v); }, [] { return Patient_GetInjuryTime(0); }, 300, 255},
      {[](int32_t v) { Patient_SetInjuryTime(0, v); }, [] { return Patient_GetInjuryTime(0); }, -4, 0},
      {[](int32_t v) { Patient_SetInjuryType(0, v); }, [] { return Patient_GetInjuryType(0); }, 256, 255},
      {[](int32_t v) { Loan_SetLoanClub(0, v); }, [] { return Loan_GetLoanClub(0); }, 400, 255},
      {[](int32_t v) { Loan_SetLoanWeeks(0, v); }, [] { return Loan_GetLoanWeeks(0); }, 13, 13},
      {[](int32_t v) { BidInfo_SetDays(0, v); }, [] { return BidInfo_GetDays(0); }, 20, 15},
      {[](int32_t v) { BidInfo_SetDays(0, v); }, [] { return BidInfo_GetDays(0); }, -1, 0},
      {[](int32_t v) { Reserve_SetClub(0, v); }, [] { return Reserve_GetClub(0); }, 0x1FF, 0xFF},
  };
  for (const auto& c : cases) {
    c.set(c.input);
    EXPECT_EQ(c.get(), c.stored) << c.input;
  }
}

// A flag setter given more than 1 prints a warning and stores 1, and setting one flag never
// changes the other.
TEST_F(ListsTest, TheReserveFlagsAreTwoIndependentBits) {
  testing::internal::CaptureStdout();
  Reserve_SetPicked(8, 2);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Trying excessive Picked : '2'\n");
  EXPECT_EQ(Reserve_GetPicked(8), 1);
  EXPECT_EQ(Reserve_GetInUse(8), 0);
  testing::internal::CaptureStdout();
  Reserve_SetInUse(8, 5);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Trying excessive rinuse : '5'\n");
  Reserve_SetPicked(8, 0);
  EXPECT_EQ(Reserve_GetInUse(8), 1);
  EXPECT_EQ(Reserve_GetPicked(8), 0);
}

// Setters past the end of a list, and a bid for club -1, return without writing and without ending
// the program, unlike the getters and negative-index setters tested further down. Copies of the
// whole lists taken before are compared byte for byte afterwards.
TEST_F(ListsTest, SettersPastTheListChangeNothing) {
  const auto patients = std::vector<PatientEntry>(PatientList, PatientList + NUM_PATIENTS);
  const auto loans = std::vector<LoanEntry>(LoanList, LoanList + NUM_LOANS);
  const auto bids = std::vector<ClubBids>(ClubBidTable, ClubBidTable + 250);
  Patient_SetPlayerNo(400, 3);
  Patient_SetInjuryTime(1000, 3);
  Loan_SetPlayerNo(200, 3);
  Loan_SetLoanClub(201, 3);
  Club_SetBid(250, 0, 3, 100, 0);
  Club_SetBid(-1, 0, 3, 100, 0);
  EXPECT_EQ(std::memcmp(patients.data(), PatientList, sizeof PatientList), 0);
  EXPECT_EQ(std::memcmp(loans.data(), LoanList, sizeof LoanList), 0);
  EXPECT_EQ(std::memcmp(bids.data(), ClubBidTable, sizeof ClubBidTable), 0);
}

// Each search walks its list from slot 0 and stops at the first match, so slot 17 wins over 40 for
// the loan club and 33 over 34 for the injury.
TEST_F(ListsTest, SearchesFindTheFirstSlot) {
  Loan_SetPlayerNo(40, tw::kMidfielder);
  Loan_SetLoanClub(40, 12);
  Loan_SetPlayerNo(17, tw::kMidfielder);
  Loan_SetLoanClub(17, 9);
  EXPECT_EQ(Player_GetLoanClub(tw::kMidfielder), 9);

  Patient_SetPlayerNo(33, tw::kKeeper);
  Patient_SetPlayerNo(34, tw::kKeeper);
  EXPECT_EQ(InjuryList_FindPlayer(tw::kKeeper), 33);

  BidInfo_SetPlayer(0, tw::kItalian);
  BidInfo_SetPlayer(2, tw::kItalian);
  EXPECT_EQ(BidInfo_FindPlayer(tw::kItalian), 0);
  EXPECT_EQ(BidInfo_FindFreeSlot(), 1);
  BidInfo_SetDays(0, 9);
  // Clearing sets the player to -1 and the days to 0, so the search then finds the later duplicate
  // in slot 2.
  BidInfo_Clear(0);
  EXPECT_EQ(BidInfo_GetPlayer(0), -1);
  EXPECT_EQ(BidInfo_GetDays(0), 0);
  EXPECT_EQ(BidInfo_FindPlayer(tw::kItalian), 2);
  // Any player number, 5 here, marks a slot as used, so with all 400 filled there is no free slot.
  for (int16_t e = 0; e < NUM_BID_INFOS; ++e) BidInfo_SetPlayer(e, 5);
  EXPECT_EQ(BidInfo_FindFreeSlot(), -1);
}

// The bid scans answer what a walk over every club's slots through
// Club_GetBidPlayer answers, as the bids are set and cleared.
TEST_F(ListsTest, BidScansFollowTheSlotsAsTheyAreSet) {
  // slowSlot is the reference answer: a plain walk over the club's slots with Club_GetBidPlayer.
  const int16_t player = tw::kItalian;
  const auto slowSlot = [](int16_t club, int16_t p) {
    for (int slot = 0; slot < NUM_CLUB_BIDS; ++slot)
      if (Club_GetBidPlayer(club, slot) == p) return slot;
    return -1;
  };
  // Collects every club bidding for p by asking Club_NextBidder again from one past each answer
  // until it returns -1.
  const auto bidders = [](int16_t p) {
    std::vector<int16_t> found;
    for (int16_t c = Club_NextBidder(p, 0); c >= 0; c = Club_NextBidder(p, static_cast<int16_t>(c + 1)))
      found.push_back(c);
    return found;
  };
  const auto expectScansAgree = [&] {
    std::vector<int16_t> expected;
    for (int16_t club = 0; club < 250; ++club) {
      EXPECT_EQ(Club_FindBidSlot(club, player), slowSlot(club, player)) << "club " << club;
      if (slowSlot(club, player) >= 0) expected.push_back(club);
    }
    EXPECT_EQ(bidders(player), expected);
  };
  expectScansAgree();
  EXPECT_EQ(Club_NextBidder(player, 0), -1);
  struct Step {
    int16_t club;
    int slot;
    int32_t player;
  };
  // After the ten steps only club 7, slot 0, still holds the player. Clubs 0, 120 and 249 were
  // cleared, and club 121 bids for player + 1, which must not count as a bid for player.
  const Step steps[] = {
      {0, 3, player}, {249, 0, player}, {120, 1, player}, {120, 2, player}, {121, 0, player + 1},
      {0, 3, -1},     {120, 1, -1},     {7, 0, player},   {249, 0, -1},     {120, 2, -1},
  };
  for (const Step& step : steps) {
    Club_SetBid(step.club, step.slot, step.player, 100, 0);
    expectScansAgree();
  }
  EXPECT_EQ(Club_FindBidSlot(-1, player), -1);
  EXPECT_EQ(Club_FindBidSlot(250, player), -1);
  EXPECT_EQ(Club_NextBidder(player, 8), -1);
  // A negative start still finds club 7, the only bidder left, while starts of 8 and 250 lie past
  // it.
  EXPECT_EQ(Club_NextBidder(player, -5), 7);
  EXPECT_EQ(Club_NextBidder(player, 250), -1);
  // An empty slot names nobody (-1): every club has one in a new world.
  EXPECT_EQ(Club_NextBidder(-1, 0), 0);
}

// Each call must end the program with exactly this message printed, so a negative or past-the-end
// index is fatal here, not ignored.
TEST_F(ListsTest, BadSlotsEndTheProgram) {
  struct {
    std::function<void()> call;
    const char* message;
  } cases[] = {
      {[] { Patient_SetInjuryType(-1, 4); }, "Trying to give negative patient an injury type: '4,-1'\n"},
      {[] { Patient_GetInjuryTime(-2); }, "Trying to get negative patient injurytime : '-2'\n"},
      {[] { Patient_GetPlayerNo(-3); }, "Trying to get negative patient player no: '-3'\n"},
      {[] { Loan_SetLoanWeeks(-1, 4); }, "Trying to give negative Loan a Loan week: '4,-1'\n"},
      {[] { Loan_GetLoanClub(-1); }, "Trying to get negative Loan club : '-1'\n"},
      {[] { Club_GetBidPrice(-1, 0); }, "Trying to get Bid price of neg club : '-1'\n"},
      {[] { BidInfo_SetDays(400, 1); }, "Trying to set Invalid BidInfo Days: '400'\n"},
      {[] { BidInfo_GetPlayer(-1); }, "Trying to get Invalid BidInfo Player : '-1'\n"},
      {[] { Reserve_GetPlayer(150); }, "Trying to set Invalid Reserve Player: '150'\n"},
      {[] { Reserve_GetPicked(-1); }, "Trying to get Invalid Reserve Picked : '-1'\n"},
      {[] { Player_GetLoanClub(tw::kKeeper); }, "Player has loan flag set but no loan club: '2'\n"},
  };
  for (const auto& c : cases) EXPECT_FATAL_EXIT(c.call(), c.message);
}

// Getters past the end of these two lists end the program with nothing printed, since the pattern
// matches only empty output.
TEST_F(ListsTest, InjuryAndLoanGettersPastTheListEndTheProgramWithoutAWord) {
  EXPECT_FATAL_EXIT(Patient_GetPlayerNo(400), "^$");
  EXPECT_FATAL_EXIT(Patient_GetInjuryType(400), "^$");
  EXPECT_FATAL_EXIT(Loan_GetLoanWeeks(200), "^$");
}

}  // namespace
