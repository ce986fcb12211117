// The club money events: sponsorship, a board member's stake, a new
// chairman's windfall and the levy on rich clubs, interest, the bail-out and
// the levy on very rich clubs. Every event keeps the world's money.
#include "clubsim/money.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clubsim/grounds.h"
#include "clubsim/market_world.h"
#include "clubsim/simcounts.h"
#include "world/squadlist.h"
#include "clubsim/valuation.h"
#include "engine/rand.h"
#include "support/step_log.h"

namespace {

using market::IsNewsOfKind;
using market::BuildMarketWorld;
using market::MarketTest;
using market::ShownNews;
using market::WorldMoney;
using market::WriteBalance;

constexpr int16_t kMoneyClub = tw::kLeagueClub;  // computer-run, division 1
constexpr int16_t kMoneyHuman = tw::kHumanClub;  // division 0
constexpr int16_t kManager = tw::kFreeAgent;  // made the league club's manager

// The free agent becomes the league club's paid manager, so a bail-out has someone to sack. The
// pool tax is fixed at POOL_TAX_BASE and interest at 0, so only the event under test moves money.
class MoneyTest : public MarketTest {
 protected:
  void SetUp() override {
    MarketTest::SetUp();
    Player_SetClub(kManager, kMoneyClub);
    Player_SetPosition(kManager, POSITION_MANAGER);
    Player_SetWage(kManager, 300);
    MoneyRate2 = POOL_TAX_BASE;
    InterestRate = 0;
  }
};

// True if the amount is one of the entries in the division's WindfallTable row.
bool InRow(int division, int32_t amount) {
  for (int32_t w : WindfallTable[division])
    if (w == amount) return true;
  return false;
}

// ---- a board member's stake ----

TEST_F(MoneyTest, OnlyAComputerClubAboveSixtyTwoMillionLosesABoardMembersStake) {
  // At exactly 62,000,000 the club keeps the stake, and one more loses 10-24 % of its balance,
  // across ten seeds. The human club at 70,000,000 is never touched, and the world's money total
  // is unchanged.
  const struct {
    int32_t balance;
    bool loses;
  } cases[] = {{62000000, false}, {62000001, true}, {134000000, true}};
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.balance << " seed " << seed);
      GameSeedRandom(seed);
      Club_SetBalance(kMoneyClub, c.balance);
      Club_SetBalance(kMoneyHuman, 70000000);  // human-run: never
      const int64_t before = WorldMoney();
      BoardResignationEvent();
      const int64_t stake = int64_t{c.balance} - Club_GetBalance(kMoneyClub);
      if (c.loses) {
        EXPECT_GE(stake, int64_t{c.balance} * 10 / 100);
        EXPECT_LE(stake, int64_t{c.balance} * 24 / 100);
      } else {
        EXPECT_EQ(stake, 0);
      }
      EXPECT_EQ(Club_GetBalance(kMoneyHuman), 70000000);
      EXPECT_EQ(WorldMoney(), before);
    }
  }
}

// ---- a new chairman ----

TEST_F(MoneyTest, ANewChairmanBringsALeagueClubItsDivisionsWindfall) {
  // Across 20 seeds exactly one of the two league clubs gains an amount from its division's
  // WindfallTable row. A human gain is also booked as misc income and HumanWindfallTotal with one
  // news box, while a computer club's gain is silent. Both outcomes must occur within the 20
  // seeds.
  int humanWindfalls = 0;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    // Rebuilt each seed, so gains are measured from the starting balances of 1,000,000 and
    // 500,000.
    BuildMarketWorld();
    GameSeedRandom(seed);
    const int64_t before = WorldMoney();
    NewChairmanWindfallEvent();
    EXPECT_EQ(ClubSimCount.windfalls, 1);
    const int32_t humanGain = Club_GetBalance(kMoneyHuman) - 1000000;
    const int32_t clubGain = Club_GetBalance(kMoneyClub) - 500000;
    ASSERT_TRUE((humanGain == 0) != (clubGain == 0));
    if (humanGain != 0) {
      ++humanWindfalls;
      EXPECT_TRUE(InRow(0, humanGain));
      EXPECT_EQ(Club_GetMiscIn(kMoneyHuman), humanGain);
      EXPECT_EQ(HumanWindfallTotal, humanGain);
      const std::vector<std::string> shown = ShownNews();
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_TRUE(IsNewsOfKind(shown[0], 9)) << shown[0];
    } else {
      EXPECT_TRUE(InRow(1, clubGain));
      EXPECT_EQ(Club_GetMiscIn(kMoneyClub), clubGain);
      EXPECT_EQ(HumanWindfallTotal, 0);
      EXPECT_TRUE(ShownNews().empty());
    }
    EXPECT_EQ(WorldMoney(), before);
  }
  EXPECT_GT(humanWindfalls, 0);
  EXPECT_LT(humanWindfalls, 20);
}

TEST_F(MoneyTest, WithoutALeagueClubNoChairmanIsSought) {
  // With both clubs moved to division 6, outside the league, the event returns before touching the
  // pool or the count.
  Club_SetDivision(kMoneyHuman, 6);
  Club_SetDivision(kMoneyClub, 6);
  const int32_t pool = MoneyPool;
  NewChairmanWindfallEvent();  // returns
  EXPECT_EQ(MoneyPool, pool);
  EXPECT_EQ(ClubSimCount.windfalls, 0);
}

TEST_F(MoneyTest, TheWindfallLevyThresholdFallsWithThePoolTax) {
  // The threshold is 62,000,000 - (pool tax - 15) x 500,000, so 59,500,000 at 20 and 61,500,000 at
  // 16. Each case sits at a threshold or one above it. A levy taken is a row-1 windfall amount
  // booked as misc out.
  const struct {
    int poolTax;
    int32_t balance;
  } cases[] = {{15, 62000000}, {15, 62000001}, {20, 59500000}, {20, 59500001}, {16, 61500000}, {16, 61500001}};
  for (uint32_t seed = 1; seed <= 5; ++seed) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "pool tax " << c.poolTax << ", " << c.balance << ", seed " << seed);
      BuildMarketWorld();
      MoneyRate2 = static_cast<uint8_t>(c.poolTax);
      Club_SetBalance(kMoneyClub, c.balance);
      Club_SetBalance(kMoneyHuman, 100000000);  // human-run: never levied
      GameSeedRandom(seed);
      const int64_t before = WorldMoney();
      NewChairmanWindfallEvent();
      // The club may have had the windfall first.
      const int64_t threshold = 62000000 - (c.poolTax - 15) * int64_t{500000};
      const bool levied = c.balance + int64_t{Club_GetMiscIn(kMoneyClub)} > threshold;
      if (levied) {
        EXPECT_TRUE(InRow(1, Club_GetMiscOut(kMoneyClub))) << Club_GetMiscOut(kMoneyClub);
      } else {
        EXPECT_EQ(Club_GetMiscOut(kMoneyClub), 0);
      }
      EXPECT_EQ(Club_GetBalance(kMoneyClub), c.balance + Club_GetMiscIn(kMoneyClub) - Club_GetMiscOut(kMoneyClub));
      EXPECT_EQ(Club_GetMiscOut(kMoneyHuman), 0);
      EXPECT_EQ(WorldMoney(), before);
    }
  }
}

// ---- interest, debt and the very rich ----

TEST_F(MoneyTest, AnOverdrawnClubPaysInterest) {
  // At a rate of 10, the 3,000,000 overdraft pays 300,000 into the pool, and no bail-out is
  // counted.
  InterestRate = 10;
  WriteBalance(kMoneyClub, -3000000);
  const int32_t pool = MoneyPool;
  const int64_t before = WorldMoney();
  ApplyClubInterestAndDebt();
  EXPECT_EQ(MoneyPool, pool + 300000);
  // The balance floor leaves the club at nothing, the rest booked as come into the world.
  EXPECT_EQ(Club_GetBalance(kMoneyClub), 0);
  EXPECT_EQ(WorldMoney(), before);
  EXPECT_EQ(ClubSimCount.bailouts, 0);
}

TEST_F(MoneyTest, AHumanClubStillOverdrawnHearsOfItsFinances) {
  WriteBalance(kMoneyHuman, -1000);  // no interest at a rate of 0: the club stays overdrawn
  // The human club gets exactly one news box of kind 137 while its balance stays negative.
  ApplyClubInterestAndDebt();
  EXPECT_EQ(Club_GetBalance(kMoneyHuman), -1000);
  const std::vector<std::string> shown = ShownNews();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(IsNewsOfKind(shown[0], 137)) << shown[0];
}

class BailOutTest : public MoneyTest {
 protected:
  void SetUp() override {
    MoneyTest::SetUp();
    Club_SetDivision(kMoneyClub, 4);  // debt limit 50,000
    market::SetStats(3, 90, 90);
    for (int i = 0; i < 4; ++i) market::AddPlayer(kMoneyClub, 5 + i, 100, 60, 3);
    market::AddPlayer(kMoneyClub, 9, 0, 60, 3);  // unpaid: his value does not count
  }

  // Half the value of the club's listed paid players.
  static int64_t HalfValue() {
    // Rebuilds the list first so it holds this club, then sums only the paid players' values.
    BuildClubSquadList(kMoneyClub);
    int64_t total = 0;
    for (int i = 0; i < SquadListLength; ++i)
      if (Player_GetWage(SquadList[i]) != 0) total += GetPlayerValue(SquadList[i]);
    return total / 2;
  }
};

TEST_F(BailOutTest, AClubWhoseSquadCannotCoverItsDebtIsBailedOutAndItsManagerSacked) {
  const int64_t half = HalfValue();
  ASSERT_GT(half, 50000);
  // A debt equal to half the squad value, or the division limit of 50,000, is not bailed out; one
  // more than half is. The rescue is twice the debt, less 5 % per pool-tax point above 15, booked
  // as misc income: at tax 20 a debt D brings 2 x D x 75 / 100. A bail-out also sacks the manager
  // and clears the club's control flag.
  const struct {
    int poolTax;
    int64_t debt;
    bool bailed;
  } cases[] = {{15, half, false}, {15, half + 1, true}, {20, half + 1, true}, {15, 50000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "debt " << c.debt << ", pool tax " << c.poolTax);
    // The manager, misc income and counts are restored each case, so an earlier bail-out does not
    // carry over.
    Player_SetClub(kManager, kMoneyClub);
    Player_SetWage(kManager, 300);
    Club_SetControl(kMoneyClub, 1);  // even a human-run club
    Club_SetMiscIn(kMoneyClub, 0);
    ClubSimCounts_Clear();
    MoneyRate2 = static_cast<uint8_t>(c.poolTax);
    WriteBalance(kMoneyClub, static_cast<int32_t>(-c.debt));
    const int64_t before = WorldMoney();
    ApplyClubInterestAndDebt();
    const int64_t rescue = c.bailed ? c.debt * 2 * (100 - 5 * (c.poolTax - 15)) / 100 : 0;
    EXPECT_EQ(Club_GetBalance(kMoneyClub), -c.debt + rescue);
    EXPECT_EQ(Club_GetMiscIn(kMoneyClub), rescue);
    EXPECT_EQ(ClubSimCount.bailouts, c.bailed ? 1 : 0);
    EXPECT_EQ(Player_GetClub(kManager), c.bailed ? PLAYER_CLUB_NONE : kMoneyClub);
    // The sacked manager's wage field names the club he left.
    EXPECT_EQ(Player_GetWage(kManager), c.bailed ? kMoneyClub : 300);
    EXPECT_EQ(Club_GetControl(kMoneyClub), c.bailed ? 0 : 1);
    EXPECT_EQ(WorldMoney(), before);
  }
}

TEST_F(BailOutTest, TheBailOutOfAClubOfOneHundredAndThirtyFourMillionsDebtIsWorkedOutIn64Bits) {
  Club_SetDivision(kMoneyClub, 0);
  WriteBalance(kMoneyClub, -134000000);
  const int64_t before = WorldMoney();
  ApplyClubInterestAndDebt();
  // 134,000,000 x 2 x 100 is past what 32 bits hold: the club is rescued
  // to 134,000,000, and so rich it pays the levy of 10-24 % at once.
  EXPECT_EQ(ClubSimCount.bailouts, 1);
  // 13,400,000 and 32,160,000 are 10 % and 24 % of 134,000,000.
  EXPECT_LE(Club_GetBalance(kMoneyClub), 134000000 - 13400000);
  EXPECT_GE(Club_GetBalance(kMoneyClub), 134000000 - 32160000);
  EXPECT_EQ(WorldMoney(), before);
}

TEST_F(BailOutTest, APlayingManagerLeavesWithHisWageAndHisFlags) {
  // A playing manager (position 7, bossvane and caretaker set) sacked in a bail-out keeps his wage
  // of 300, unlike the plain manager whose wage field takes the club number. He loses both flags.
  Player_SetManager(kManager, 0);
  Player_SetPosition(kManager, 7);
  Player_SetBossvane(kManager, 1);
  Player_SetCaretaker(kManager, 1);
  // One unit past half the value is enough for the bail-out.
  WriteBalance(kMoneyClub, static_cast<int32_t>(-HalfValue() - 1));
  ApplyClubInterestAndDebt();
  EXPECT_EQ(Player_GetClub(kManager), PLAYER_CLUB_NONE);
  EXPECT_EQ(Player_GetWage(kManager), 300);
  EXPECT_EQ(Player_GetBossvane(kManager), 0);
  EXPECT_EQ(Player_GetCaretaker(kManager), 0);
}

TEST_F(MoneyTest, AClubAboveEightyMillionPaysALevy) {
  // At exactly 80,000,000 the club pays nothing, and one more pays 10-24 %. A human club is levied
  // too, and its levy is added to HumanOutgoingsTotal. Both balances are reset to 1,000,000 each
  // case, so only the tested club can be levied.
  const struct {
    int16_t club;
    int32_t balance;
    bool levied;
  } cases[] = {{kMoneyClub, 80000000, false}, {kMoneyClub, 80000001, true}, {kMoneyHuman, 134000000, true}};
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.balance << " seed " << seed);
      GameSeedRandom(seed);
      HumanOutgoingsTotal = 0;
      Club_SetBalance(kMoneyClub, 1000000);
      Club_SetBalance(kMoneyHuman, 1000000);
      Club_SetBalance(c.club, c.balance);
      const int64_t before = WorldMoney();
      ApplyClubInterestAndDebt();
      const int64_t levy = int64_t{c.balance} - Club_GetBalance(c.club);
      if (c.levied) {
        EXPECT_GE(levy, int64_t{c.balance} * 10 / 100);
        EXPECT_LE(levy, int64_t{c.balance} * 24 / 100);
      } else {
        EXPECT_EQ(levy, 0);
      }
      EXPECT_EQ(HumanOutgoingsTotal, c.club == kMoneyHuman ? levy : 0);
      EXPECT_EQ(WorldMoney(), before);
    }
  }
}

// ---- sponsorship ----

class SponsorshipTest : public MoneyTest {
 protected:
  void SetUp() override {
    MoneyTest::SetUp();
    // The board's scores: rank 12, finance 16; a season without games has form 30.
    SponsorshipStepProbe = RecordStep;
    StepLog_Answer("CalcRepRankScore", [](const std::vector<int32_t>&) -> int32_t { return 12; });
    StepLog_Answer("CalcFinanceScore", [](const std::vector<int32_t>&) -> int32_t { return 16; });
    Player_SetReputation(tw::kHumanManager, 40);
  }
};

TEST_F(SponsorshipTest, ATopDivisionClubWithScoresTwelveThirtyAndSixteenGetsTwoMillionNineHundredThousand) {
  // The points are 12 + 30 + 16 = 58. The human club in division 0 gets 58 x 50,000 = 2,900,000
  // and the computer club 58 x 20,000, both out of the pool. Finishing first against an expected
  // first costs no reputation and shows one news box.
  LeagueTable[kMoneyHuman].position = 0;  // first
  Club_SetRepPlace(kMoneyHuman, 1);
  const int64_t before = WorldMoney();
  const int32_t pool = MoneyPool;
  PayClubSponsorship();
  EXPECT_EQ(Club_GetWeeksSponsorship(kMoneyHuman), 2900000);
  EXPECT_EQ(Club_GetBalance(kMoneyHuman), 1000000 + 2900000);
  EXPECT_EQ(HumanSponsorshipTotal, 2900000);
  // Division 1: 4,000,000 / 200 a point.
  EXPECT_EQ(Club_GetWeeksSponsorship(kMoneyClub), 58 * 20000);
  EXPECT_EQ(Club_GetBalance(kMoneyClub), 500000 + 58 * 20000);
  EXPECT_EQ(MoneyPool, pool - 2900000 - 58 * 20000);
  EXPECT_EQ(WorldMoney(), before);
  const std::vector<std::string> shown = ShownNews();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(IsNewsOfKind(shown[0], 100)) << shown[0];
  EXPECT_EQ(Player_GetReputation(tw::kHumanManager), 40);
}

TEST_F(SponsorshipTest, AHumanClubBelowItsExpectedPlaceCostsItsManagerAPointAPlace) {
  // Fifth against an expected second costs 3 points, 40 down to 37. The payment still lands, but
  // HumanSponsorshipTotal stays 0 and no news is shown.
  LeagueTable[kMoneyHuman].position = 4;  // fifth
  Club_SetRepPlace(kMoneyHuman, 2);
  PayClubSponsorship();
  EXPECT_EQ(Club_GetBalance(kMoneyHuman), 1000000 + 2900000);  // paid all the same
  EXPECT_EQ(HumanSponsorshipTotal, 0);
  EXPECT_TRUE(ShownNews().empty());
  EXPECT_EQ(Player_GetReputation(tw::kHumanManager), 37);
}

}  // namespace

