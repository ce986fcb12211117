#include "clubsim/squadplan.h"

#include <cstdint>
#include <vector>

#include "clubsim/market_world.h"
#include "clubsim/squad.h"
#include "clubsim/teamsel.h"
#include "world/squadlist.h"
#include "world/playerstats.h"

namespace {

using market::AddPlayer;
using market::MarketTest;
using market::SetStats;

constexpr int kStrong = 20;  // stat code: ability 50, physical 50
constexpr int kWeak = 21;    // ability 10, physical 10
constexpr int kMiddling = 22;  // ability 30, physical 30

// Club 1 (computer-run, no manager: tactic 0, band 0, whose formation asks
// for defenders 1, 1, 2, 2, midfielders 6, 5, 6, 5 and forwards 10, 11).
class SquadPlanTest : public MarketTest {
 protected:
  void SetUp() override {
    MarketTest::SetUp();
    SetStats(kStrong, 50, 50);
    SetStats(kWeak, 10, 10);
    SetStats(kMiddling, 30, 30);
    Player_SetClub(tw::kMidfielder, tw::kOutsideClub);  // club 1 starts empty
    CurrentManager = GetClubManager(tw::kLeagueClub);
  }
  // Adds players of the club at these positions, all of one stat code.
  std::vector<int16_t> Add(std::vector<int> positions, int stats, int16_t club = tw::kLeagueClub) {
    std::vector<int16_t> added;
    for (int position : positions) added.push_back(AddPlayer(club, position, 100, 40, stats));
    return added;
  }
  void Build() { BuildClubSquadList(tw::kLeagueClub); }
};

TEST_F(SquadPlanTest, FindSquadNeedAsksForTheShortestGroupOrTheWeakestStarter) {
  Club_SetDivision(tw::kLeagueClub, 0);
  // One keeper (cover 50) and every other group at 100: a keeper of the
  // division's least worth / 10 = 5,000, searched for everywhere.
  Add({0, 1, 1, 2, 2, 6, 5, 6, 5, 10, 11}, kStrong);
  Build();
  EXPECT_EQ(FindSquadNeed(tw::kLeagueClub), 5000);
  EXPECT_EQ(TransferWork.bidPosition, 0);
  EXPECT_EQ(TransferWork.wantedSide, 0);
  EXPECT_EQ(TransferWork.searchAll, 1);
}

TEST_F(SquadPlanTest, AShortGroupAsksForItsDivisionsLeastWorth) {
  // Half the cover the formation asks for in one group, the rest covered:
  // the group's position, searched for everywhere, at the least worth of a
  // player of the club's division (the game country's table) / 10.
  const struct {
    std::vector<int> squad;
    int country, division;
    int32_t need;
    int16_t position;
  } cases[] = {
      {{0, 1, 1, 2, 2, 6, 5, 6, 5, 10, 11}, 0, 0, 5000, 0},
      {{0, 0, 1, 1, 6, 5, 6, 5, 10, 11}, 0, 1, 2500, 4},
      {{0, 0, 1, 1, 2, 2, 6, 5, 10, 11}, 0, 3, 500, 5},
      {{0, 0, 1, 1, 2, 2, 6, 5, 6, 5, 10}, 0, 4, 100, 11},
      {{0, 1, 1, 2, 2, 6, 5, 6, 5, 10, 11}, 0, 6, 10, 0},    // outside the league: the lowest division's
      {{0, 1, 1, 2, 2, 6, 5, 6, 5, 10, 11}, 3, 4, 1000, 0},  // another game country's table
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "country " << c.country << " division " << c.division);
    for (int16_t p = tw::kPlayerCount; p < PlayerCount; ++p) Player_SetClub(p, PLAYER_CLUB_NONE);
    GameCountry = static_cast<int8_t>(c.country);
    Club_SetDivision(tw::kLeagueClub, c.division);
    Add(c.squad, kStrong);
    Build();
    TransferWork.searchAll = 0;
    TransferWork.wantedSide = 2;
    EXPECT_EQ(FindSquadNeed(tw::kLeagueClub), c.need);
    EXPECT_EQ(TransferWork.bidPosition, c.position);
    EXPECT_EQ(TransferWork.wantedSide, 0);
    EXPECT_EQ(TransferWork.searchAll, 1);
  }
}

TEST_F(SquadPlanTest, TiedShortGroupsFallToTheBestEleven) {
  // Keepers and defenders both at 50: neither is strictly the shortest, so
  // the weakest of the eleven picked decides; the weak midfielder fills the
  // last midfield slot (position 5).
  Add({0, 1, 1, 6, 5, 6, 10, 11}, kStrong);
  const int16_t weak = Add({5}, kWeak)[0];
  Build();
  const int32_t need = FindSquadNeed(tw::kLeagueClub);
  EXPECT_EQ(need, RatePlayer(weak, 5));
  EXPECT_EQ(TransferWork.bidPosition, 5);
  EXPECT_EQ(TransferWork.searchAll, 0);
}

TEST_F(SquadPlanTest, APlayerListedTwiceFillsOneSlotOfTheEleven) {
  // Every group covered, the weakest defender at position 2. The best
  // defender listed again at the end still starts once, so the weak one
  // fills the last defensive slot (position 2, right) and is the need.
  const std::vector<int16_t> squad = Add({0, 0, 1, 1, 2, 6, 5, 6, 5, 10, 11}, kStrong);
  const int16_t weak = Add({2}, kWeak)[0];
  Build();
  SquadList[SquadListLength++] = squad[2];
  const int32_t need = FindSquadNeed(tw::kLeagueClub);
  EXPECT_EQ(need, RatePlayer(weak, 2));
  EXPECT_LT(need, RatePlayer(squad[2], 1));
  EXPECT_EQ(TransferWork.bidPosition, 2);
  EXPECT_EQ(TransferWork.wantedSide, SIDE_RIGHT);
  EXPECT_EQ(TransferWork.searchAll, 0);
}

TEST_F(SquadPlanTest, AClubWithNobodyNeedsNobody) {
  Build();
  EXPECT_EQ(FindSquadNeed(tw::kLeagueClub), NO_SQUAD_NEED);
}

TEST_F(SquadPlanTest, RatingsWeighTheStatsOfThePosition) {
  // Midfield (5): abilities weigh 100 in all, physical stats 40, and 20 x
  // physical stat 11 is always added: 100 x 14 + 60 x 4 = 1,640.
  SetStats(23, 14, 4);
  const int16_t p = AddPlayer(tw::kLeagueClub, 5, 100, 40, 23);
  EXPECT_EQ(RatePlayer(p, 5), 1640);
  // In goal an outfield player's handling counts a quarter: 60 x 14 / 4 +
  // physical 60 x 4 + 10 x 4 + 10 x 4 + 10 x 14 (ability 6) + 20 x 4.
  EXPECT_EQ(RatePlayer(p, 0), 60 * 14 / 4 + 60 * 4 + 10 * 4 + 10 * 4 + 10 * 14 + 20 * 4);
  EXPECT_EQ(RatePlayer(p, 13), 0);
}

TEST_F(SquadPlanTest, TheWantedSizeFollowsTheBudget) {
  const struct {
    int32_t balance;
    int wanted;
  } cases[] = {{500000, 16}, {100000000, 26}};
  Add({0, 0, 1, 1, 2, 2, 6, 5, 6, 5, 10, 11}, kStrong);
  for (const auto& c : cases) {
    market::WriteBalance(tw::kLeagueClub, c.balance);
    Build();
    AnalyseSquad(tw::kLeagueClub);
    EXPECT_EQ(TransferWork.wanted, c.wanted) << c.balance;
    EXPECT_EQ(TransferWork.available, 12);
  }
}

TEST_F(SquadPlanTest, TheOnlyKeeperCoverIsNeverSurplus) {
  // Every outfield group exactly covered (100 %), so only a keeper could be
  // surplus; two keepers are the club's cover, a third makes the weakest spare.
  Add({1, 1, 2, 2, 6, 5, 6, 5, 10, 11}, kStrong);
  Add({0}, kStrong);
  const int16_t weakKeeper = Add({0}, kWeak)[0];
  Build();
  AnalyseSquad(tw::kLeagueClub);
  EXPECT_EQ(TransferWork.surplus, -1);
  const int16_t third = Add({0}, kMiddling)[0];
  Build();
  AnalyseSquad(tw::kLeagueClub);
  EXPECT_EQ(TransferWork.surplus, weakKeeper);
  EXPECT_NE(TransferWork.surplus, third);
}

TEST_F(SquadPlanTest, OneSurplusPlayerIsListedPerDay) {
  // 20 available players against a wanted size of 16.
  Add({0, 0, 0, 1, 1, 2, 2, 3, 6, 5, 6, 5, 7, 8, 10, 11, 12, 10, 11}, kStrong);
  const int16_t weakest = Add({7}, kWeak)[0];
  auto listed = [] {
    int n = 0;
    for (int16_t p = 0; p < PlayerCount; ++p)
      if (Player_GetClub(p) == tw::kLeagueClub && Player_GetTxList(p) != 0) ++n;
    return n;
  };
  for (int day = 1; day <= 3; ++day) {
    Build();
    AnalyseSquad(tw::kLeagueClub);
    const int16_t available = TransferWork.available;
    DecideTransferListings(tw::kLeagueClub);
    EXPECT_EQ(listed(), day);
    EXPECT_EQ(TransferWork.available, available - 1);
    if (day == 1) {
      EXPECT_NE(Player_GetTxList(weakest), 0);
    }
  }
}

TEST_F(SquadPlanTest, AShortSquadTakesListedPlayersBack) {
  const auto squad = Add({0, 0, 1, 1, 2, 2, 6, 5, 6, 5, 10, 11}, kStrong);
  Player_SetTxList(squad[3], 1);
  Build();
  AnalyseSquad(tw::kLeagueClub);
  EXPECT_EQ(TransferWork.available, 11);
  DecideTransferListings(tw::kLeagueClub);
  EXPECT_EQ(Player_GetTxList(squad[3]), 0);
  EXPECT_EQ(TransferWork.available, 12);
}

// While the stats are kept (a stat cache scope), a rating worked out once is
// given again only while the player's fields and the stat tables read as
// they did: each rating, in goal with the quarter and without it too, is the
// one worked out afresh outside a scope.
// Changes made to a rated player through the ordinary setters, one after
// another: what a kept rating must follow.
struct PlayerChange {
  const char* change;
  void (*apply)(int16_t p);
};
const PlayerChange kPlayerChanges[] = {
    {"nothing", [](int16_t) {}},
    {"weaker stats", [](int16_t q) { Player_SetAbilityStats(q, kWeak); }},
    {"a keeper", [](int16_t q) { Player_SetPosition(q, 0); }},
    {"an outfielder again", [](int16_t q) { Player_SetPosition(q, 5); }},
    {"older", [](int16_t q) { Player_SetAge(q, 14); }},
};

TEST_F(SquadPlanTest, KeptRatingsFollowThePlayersFieldsAndTheTables) {
  const int16_t p = AddPlayer(tw::kLeagueClub, 5, 100, 40, kStrong);
  struct Ratings {
    int32_t midfield, goal, goalWhole, potential;
    bool operator==(const Ratings&) const = default;
  };
  const auto rate = [p] {
    return Ratings{RatePlayer(p, 5), RatePlayer(p, 0), RatePlayerForSlot(p, 0), RatePlayerPotential(p, 5)};
  };
  for (const auto& step : kPlayerChanges) {
    step.apply(p);
    const Ratings fresh = rate();
    Ratings kept{}, again{};
    {
      const PlayerStatCacheScope scope;
      kept = rate();
      again = rate();
    }
    EXPECT_TRUE(kept == fresh) << step.change;
    EXPECT_TRUE(again == fresh) << step.change;
  }
  // Within one scope, a field changed between two ratings.
  {
    const PlayerStatCacheScope scope;
    const int32_t before = RatePlayer(p, 5);
    const int32_t potentialBefore = RatePlayerPotential(p, 5);
    Player_SetAbilityStats(p, kStrong);
    EXPECT_NE(RatePlayer(p, 5), before);
    EXPECT_NE(RatePlayerPotential(p, 5), potentialBefore);
    Player_SetAbilityStats(p, kWeak);
    EXPECT_EQ(RatePlayer(p, 5), before);
    EXPECT_EQ(RatePlayerPotential(p, 5), potentialBefore);
  }
  // The tables changed between two scopes.
  int32_t keptBefore = 0;
  {
    const PlayerStatCacheScope scope;
    keptBefore = RatePlayer(p, 5);
  }
  SetStats(kWeak, 12, 12);
  const int32_t fresh = RatePlayer(p, 5);
  ASSERT_NE(fresh, keptBefore);
  const PlayerStatCacheScope scope;
  EXPECT_EQ(RatePlayer(p, 5), fresh);
}

// A potential rating does not read a player's growth (his training and
// career appearances), so a kept one outlives a change of it; any other
// field it comes from, written through the ordinary setters, is followed
// at once. Each kept rating, within one scope and from scope to scope, is
// the one worked out afresh outside a scope.
TEST_F(SquadPlanTest, KeptPotentialsOutliveGrowthButFollowEveryOtherField) {
  // Curves under which the present ability stats grow with training and
  // appearances, and the ability curve and position choose how.
  StatCurve_Set(1, 10, 20);
  StatCurve_Set(2, 3, 100);
  for (int row = 0; row < NUM_CURVE_ROWS; ++row)
    for (int column = 0; column < NUM_CURVE_COLUMNS; ++column)
      for (int position = 0; position < NUM_CURVE_POSITIONS; ++position)
        CurveSelection_Set(row, column, position, static_cast<int16_t>(1 + (row + column + position) % 2));
  const int16_t p = AddPlayer(tw::kLeagueClub, 5, 100, 40, kMiddling);
  Player_SetTraining(p, 100);
  Player_SetAbilityCurve(p, 2);
  struct Ratings {
    int32_t present, potential, goalPotential;
    bool operator==(const Ratings&) const = default;
  };
  const auto rate = [p] { return Ratings{RatePlayer(p, 5), RatePlayerPotential(p, 5), RatePlayerPotential(p, 0)}; };
  enum Potentials { KEPT, MOVED, EITHER };  // what the change does to the potentials
  struct Change {
    const char* what;
    void (*apply)(int16_t q);
    Potentials potentials;
  };
  const Change changes[] = {
      {"more training", [](int16_t q) { Player_SetTraining(q, 900); }, KEPT},
      {"more appearances", [](int16_t q) { Player_SetCareerApps(q, 400); }, KEPT},
      {"another ability curve", [](int16_t q) { Player_SetAbilityCurve(q, 3); }, MOVED},
      {"another position", [](int16_t q) { Player_SetPosition(q, 2); }, EITHER},
      {"younger", [](int16_t q) { Player_SetAge(q, 1); }, MOVED},
      {"other physical stats", [](int16_t q) { Player_SetPhysicalStats(q, kWeak); }, EITHER},
      {"other ability stats", [](int16_t q) { Player_SetAbilityStats(q, kStrong); }, MOVED},
      {"fewer appearances", [](int16_t q) { Player_SetCareerApps(q, 10); }, KEPT},
  };
  for (const Change& change : changes) {
    const Ratings before = rate();
    {
      const PlayerStatCacheScope scope;
      EXPECT_TRUE(rate() == before) << change.what;
    }
    change.apply(p);
    const Ratings fresh = rate();
    const bool kept = fresh.potential == before.potential && fresh.goalPotential == before.goalPotential;
    if (change.potentials != EITHER) {
      EXPECT_EQ(kept, change.potentials == KEPT) << change.what;
    }
    EXPECT_NE(fresh.present, before.present) << change.what;  // the case shows something
    {
      const PlayerStatCacheScope scope;  // kept from the scope before
      EXPECT_TRUE(rate() == fresh) << change.what;
      EXPECT_TRUE(rate() == fresh) << change.what << ", again";
    }
  }
  // Within one scope: a growth change keeps the potentials, and a change of
  // another field moves them.
  Player_SetTraining(p, 2000);
  const Ratings grown = rate();
  Player_SetAge(p, 6);
  const Ratings older = rate();
  Player_SetAge(p, 1);
  Player_SetTraining(p, 100);
  const Ratings start = rate();
  const PlayerStatCacheScope scope;
  EXPECT_TRUE(rate() == start);
  Player_SetTraining(p, 2000);
  EXPECT_TRUE(rate() == grown);
  Player_SetAge(p, 6);
  EXPECT_TRUE(rate() == older);
}

// The team selection's row of ratings is RatePlayerForSlot at each position,
// worked out afresh or kept, whatever was asked before, and follows the
// player's fields when a setter writes them between two rows of one scope.
TEST_F(SquadPlanTest, SlotRatingsRowIsEachSlotRating) {
  const int16_t p = AddPlayer(tw::kLeagueClub, 5, 100, 40, kStrong);
  const auto fresh = [p] {
    std::vector<int32_t> row;
    for (int16_t position = 0; position < NUM_STORED_POSITIONS; ++position)
      row.push_back(RatePlayerForSlot(p, position));
    return row;
  };
  const auto slots = [p] {
    int32_t row[NUM_STORED_POSITIONS];
    RatePlayerForSlots(p, row);
    return std::vector<int32_t>(row, row + NUM_STORED_POSITIONS);
  };
  for (const auto& step : kPlayerChanges) {
    step.apply(p);
    const std::vector<int32_t> expected = fresh();
    EXPECT_EQ(slots(), expected) << step.change << ", no scope";
    const PlayerStatCacheScope scope;
    // Some ratings kept one by one first, by both rules in goal.
    (void)RatePlayer(p, 0);
    (void)RatePlayerForSlot(p, 7);
    EXPECT_EQ(slots(), expected) << step.change;
    EXPECT_EQ(slots(), expected) << step.change << ", again";
    EXPECT_EQ(RatePlayerForSlot(p, 0), expected[0]) << step.change;
  }
  const PlayerStatCacheScope scope;
  const std::vector<int32_t> before = slots();
  Player_SetAbilityStats(p, kStrong);
  const std::vector<int32_t> after = slots();
  EXPECT_NE(after, before);
  EXPECT_EQ(after, fresh());
}

}  // namespace
