#include "clubsim/compbids.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "clubsim/bids.h"
#include "clubsim/clubfacade.h"
#include "clubsim/market_world.h"
#include "clubsim/squad.h"
#include "world/squadlist.h"
#include "clubsim/squadplan.h"
#include "engine/rand.h"
#include "world/seasonstate.h"
#include "world/funcs.h"
#include "world/funcs_deals.h"
#include "world/lists.h"

namespace {

using market::AddPlayer;
using market::IsNewsOfKind;
using market::MarketTest;
using market::SetStats;
using market::ShownNews;
using market::WorldMoney;

constexpr int kTarget = 20;  // stat code of the players sought
constexpr int16_t kBidder = tw::kLeagueClub;

class CompBidsTest : public MarketTest {
 protected:
  void SetUp() override {
    MarketTest::SetUp();
    SetStats(kTarget, 14, 4);  // 1,640 in midfield (position 5)
    market::WriteBalance(kBidder, 10000000);
    CurrentManager = GetClubManager(kBidder);
  }
  // A player without a club but with a wage, and one more after him (the
  // scan never looks at the last player).
  int16_t FreePlayer(int stats = kTarget) {
    const int16_t p = AddPlayer(PLAYER_CLUB_FREE_AGENT, 5, 100, 40, stats);
    AddPlayer(PLAYER_CLUB_FREE_AGENT, 5, 0, 40);
    return p;
  }
  // Gives the club 17 available players of no rating.
  void FillClub(int16_t club) {
    for (int i = 0; i < 17; ++i) AddPlayer(club, 5, 100, 40);
    BuildClubSquadList(club);
  }
  // What a walk of stride 10 over players of these kinds finds, and where it
  // leaves the generator, for 40 starting states: as a walk that takes one
  // stride after another, drawing once more for each player abroad it lands
  // on, finds and leaves it. At least `minFound` of the walks find a player.
  enum WalkKind { WALK_OUT, WALK_ABROAD, WALK_SOUGHT };
  void ExpectWalkAsStrideByStride(const std::vector<WalkKind>& kinds, const std::vector<int16_t>& humanTargets,
                                  const char* phase, int minFound) {
    const auto reference = [&](uint32_t state) {
      const int32_t last = PlayerCount - 1;
      int16_t best = -1;
      for (int32_t p = 2; p < last;) {
        int32_t next = p + GameRandomStep(&state) % 10 + 1;
        for (int16_t h : humanTargets)
          if (h > p && h < next) next = h;
        if (next >= last) break;
        p = next;
        if (kinds[static_cast<size_t>(p)] == WALK_ABROAD) GameRandomStep(&state);
        if (kinds[static_cast<size_t>(p)] == WALK_SOUGHT && best < 0) best = static_cast<int16_t>(p);
      }
      return std::pair<int16_t, uint32_t>{best, state};
    };
    int found = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      const uint32_t start = seed * 2654435761u;
      GameSetRandomState(start);
      const int16_t got = PickBidTarget(1600, kBidder, 0, 0, 1000000, 1000000);
      const auto [best, state] = reference(start);
      EXPECT_EQ(got, best) << phase << ", start " << start;
      EXPECT_EQ(GameRandomState(), state) << phase << ", start " << start;
      found += got >= 0 ? 1 : 0;
    }
    EXPECT_GE(found, minFound) << phase;
  }
  // The working set of a club short of players: any midfielder will do.
  void ShortOfPlayers(int available, int wanted) {
    TransferWork.available = static_cast<int16_t>(available);
    TransferWork.wanted = static_cast<int16_t>(wanted);
  }
};

TEST_F(CompBidsTest, AnOldPlayerCountsForLessInTheSearch) {
  // A 32-year-old (stored age 16) rated 1,640 counts (1,640 / 164) x 100 = 1,000.
  const struct {
    int age;
    int32_t wanted;
    bool found;
  } cases[] = {{16, 1000, true}, {16, 1001, false}, {8, 1640, true}, {8, 1641, false}};
  for (const auto& c : cases) {
    const int16_t p = FreePlayer();
    Player_SetAge(p, c.age);
    TransferWork.searchAll = 1;  // every player looked at
    TransferWork.bidPosition = 5;
    EXPECT_EQ(PickBidTarget(c.wanted, kBidder, 0, 0, 1000000, 1000000), c.found ? p : -1)
        << "age " << c.age << " wanted " << c.wanted;
    Player_SetWage(p, 0);  // out of the next search
  }
}

// A player is taken only when he is rated within the search's bounds and
// passes its other tests too (here the wage it can pay), whichever of them
// the search asks first, also in a search for no rating in particular (0).
TEST_F(CompBidsTest, ASearchTakesOnlyAPlayerWithinItsBoundsWhoPassesItsOtherTests) {
  const struct {
    bool sought;      // rated 1,640 rather than not at all
    int32_t wanted;
    int32_t maxWage;  // his wage of 100 costs 2,500: under twice the top wage or not
    bool found;
  } cases[] = {{true, 1600, 1300, true},   {true, 1600, 1250, false}, {false, 1600, 1300, false},
               {false, 1600, 1250, false}, {true, 0, 1300, true},     {true, 0, 1250, false},
               {true, 1641, 1300, false}};
  for (const auto& c : cases) {
    const int16_t p = c.sought ? FreePlayer() : FreePlayer(0);
    TransferWork.searchAll = 1;  // every player looked at
    TransferWork.bidPosition = 5;
    EXPECT_EQ(PickBidTarget(c.wanted, kBidder, 0, 0, 1000000, c.maxWage), c.found ? p : -1)
        << "sought " << c.sought << " wanted " << c.wanted << " top wage " << c.maxWage;
    Player_SetWage(p, 0);  // out of the next search
  }
}

TEST_F(CompBidsTest, APlayerFiveOtherClubsBidForIsPassedOver) {
  // Bids of other clubs count, each slot naming him once; the bidder's own
  // slots do not (a slot of his own rules the player out by itself).
  const struct {
    int otherSlots;  // slots of other clubs naming him, two to a club
    bool found;
  } cases[] = {{0, true}, {4, true}, {5, false}, {7, false}};
  const int16_t others[] = {2, 3, 4, 5};  // kBidder is club 1
  for (const auto& c : cases) {
    const int16_t p = FreePlayer();
    for (int16_t club : others) ClubBid_ClearAll(club);
    for (int k = 0; k < c.otherSlots; ++k) Club_SetBid(others[k / 2], k % 2, p, 1000, 0);
    TransferWork.searchAll = 1;
    TransferWork.bidPosition = 5;
    EXPECT_EQ(PickBidTarget(1640, kBidder, 0, 0, 1000000, 1000000), c.found ? p : -1) << c.otherSlots;
    Player_SetWage(p, 0);  // out of the next search
  }
  for (int16_t club : others) ClubBid_ClearAll(club);
}

TEST_F(CompBidsTest, OpenBidsCountAgainstTheWantedSize) {
  // 14 available, wanted 15: the club bids while bids out + 14 < 17.
  const struct {
    int bidsOut;
    bool bids;
  } cases[] = {{0, true}, {2, true}, {3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bidsOut);
    ClubBid_ClearAll(kBidder);
    BidInfo_ClearAll();
    const int16_t others[3] = {tw::kKeeper, tw::kDefender, tw::kForward};
    const int slots[3] = {0, 1, 3};
    for (int i = 0; i < c.bidsOut; ++i) Club_SetBid(kBidder, slots[i], others[i], 1000, 0);
    const int16_t p = FreePlayer();
    ShortOfPlayers(14, 15);
    const int64_t money = WorldMoney();
    ComputerClubBids(kBidder);
    EXPECT_EQ(Club_GetBidPlayer(kBidder, 2), c.bids ? p : -1);
    EXPECT_EQ(BidInfo_FindPlayer(p) >= 0, c.bids);
    EXPECT_EQ(TransferWork.bidPosition, 5);
    EXPECT_EQ(WorldMoney(), money);  // a bid moves no money
    Player_SetWage(p, 0);
  }
}

TEST_F(CompBidsTest, ALoanListedPlayerGetsALoanBid) {
  // A club with nothing to spend still borrows when it is short of players.
  const struct {
    int32_t balance;
    int available;
    bool bids;
  } cases[] = {{10000000, 14, true}, {0, 14, true}, {-300000, 15, true}, {0, 16, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.balance);
    SCOPED_TRACE(c.available);
    market::BuildMarketWorld();
    SetUp();
    market::WriteBalance(kBidder, c.balance);
    FillClub(tw::kOutsideClub);
    const int16_t p = AddPlayer(tw::kOutsideClub, 5, 100, 40, kTarget);
    AddPlayer(PLAYER_CLUB_FREE_AGENT, 5, 0, 40);
    Player_SetLoanList(p, 1);
    BuildClubSquadList(tw::kOutsideClub);
    ShortOfPlayers(c.available, 18);
    ComputerClubBids(kBidder);
    EXPECT_EQ(Club_GetBidPlayer(kBidder, 2), c.bids ? p : -1);
    if (c.bids) {
      EXPECT_EQ(Club_GetBidPrice(kBidder, 2), LOAN_BID_PRICE / 100);  // the slot keeps hundreds
    }
  }
}

TEST_F(CompBidsTest, AHumanClubsPlayerGoesOnItsManagersSaleTable) {
  FillClub(tw::kHumanClub);
  const int16_t p = AddPlayer(tw::kHumanClub, 5, 100, 40, kTarget);
  AddPlayer(PLAYER_CLUB_FREE_AGENT, 5, 0, 40);
  BuildClubSquadList(tw::kHumanClub);
  ShortOfPlayers(14, 18);
  ComputerClubBids(kBidder);
  EXPECT_EQ(Club_GetBidPlayer(kBidder, 2), -1);
  bool onTable = false;
  for (int s = 0; s < HUMAN_SALE_SLOTS; ++s)
    if (HumanDealTables.salePlayers[s] == p && HumanDealTables.saleClubs[s] == kBidder) onTable = true;
  EXPECT_TRUE(onTable);
}

TEST_F(CompBidsTest, OnlyABigClubBidReleaseClauseTakesABidPastTheHumanManager) {
  // The human manager's player, with or without the clause, and a bidder
  // bigger or smaller than the human club. Past the manager the bid is
  // placed, and its box says that the answer is the player's.
  const struct {
    const char* name;
    bool clause, biggerBidder;
    bool asked;  // on the manager's sale table rather than bid for
  } cases[] = {
      {"no clause", false, true, true},
      {"a clause, a smaller bidder", true, false, true},
      {"a clause, a bigger bidder", true, true, false},
  };
  FillClub(tw::kHumanClub);
  const int16_t p = AddPlayer(tw::kHumanClub, 5, 100, 40, kTarget);
  AddPlayer(PLAYER_CLUB_FREE_AGENT, 5, 0, 40);
  Player_SetManPrice(p, 750000);  // the bid's price
  BuildClubSquadList(tw::kHumanClub);
  DayOfSeason = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DayOfSeason = static_cast<int16_t>(DayOfSeason + 100);  // long after the last approach
    GNW_ClearHumanSales();
    ClubBid_ClearAll(kBidder);
    BidInfo_ClearAll();
    MenuPrims_ClearCalls();
    Player_SetBRClause(p, c.clause ? 1 : 0);
    Club_SetRep(kBidder, c.biggerBidder ? 50 : 0);
    Club_SetRep(tw::kHumanClub, c.biggerBidder ? 10 : 63);
    ShortOfPlayers(14, 18);
    ComputerClubBids(kBidder);

    bool onTable = false;
    for (int s = 0; s < HUMAN_SALE_SLOTS; ++s)
      if (HumanDealTables.salePlayers[s] == p && HumanDealTables.saleClubs[s] == kBidder) onTable = true;
    EXPECT_EQ(onTable, c.asked);
    EXPECT_EQ(Club_GetBidPlayer(kBidder, 2), c.asked ? -1 : p);
    const std::vector<std::string> shown = ShownNews();
    if (c.asked) {
      EXPECT_TRUE(shown.empty());
      continue;
    }
    EXPECT_GE(BidInfo_FindPlayer(p), 0);
    ASSERT_EQ(shown.size(), 1u);
    SetNewsArgs(kBidder, tw::kHumanClub, p, -1, -1, -1, -1, -1, -1);
    const std::string note = ExpandMessageString(GetTextNoAddr(2493));
    EXPECT_EQ(note, GNW_GetPlayerName(p) + std::string("'s contract has a big club bid release clause: the answer to ") +
                        GNW_GetClubName(GNW_GetClubDbId(kBidder)) +
                        " is his, not yours, and unless he turns them down he will join them.");
    const std::string& box = shown[0];
    ASSERT_GT(box.size(), note.size() + 1);
    EXPECT_EQ(box.substr(box.size() - note.size()), note) << box;
    EXPECT_EQ(Club_GetBidPrice(kBidder, 2), 7500);
    SetNewsArgs(kBidder, tw::kHumanClub, p, -1, 750000, 302, -1, -1, -1);
    EXPECT_TRUE(IsNewsOfKind(box.substr(0, box.size() - note.size() - 1), 1)) << box;
  }
}

TEST_F(CompBidsTest, AClubDoesNotPutTheSamePlayerToTheHumanManagerWeekAfterWeek) {
  // The human manager has the only player the bidder wants. Each case is a
  // later transfer day: whether the earlier approach was answered (turned
  // down) and whether the bidder puts the player to him again that day.
  FillClub(tw::kHumanClub);
  const int16_t p = AddPlayer(tw::kHumanClub, 5, 100, 40, kTarget);
  AddPlayer(PLAYER_CLUB_FREE_AGENT, 5, 0, 40);
  BuildClubSquadList(tw::kHumanClub);
  auto entries = [&] {
    int n = 0;
    for (int s = 0; s < HUMAN_SALE_SLOTS; ++s)
      if (HumanDealTables.salePlayers[s] == p && HumanDealTables.saleClubs[s] == kBidder) ++n;
    return n;
  };
  DayOfSeason = 100;
  ShortOfPlayers(14, 18);
  ComputerClubBids(kBidder);
  ASSERT_EQ(entries(), 1);
  const struct {
    int day;
    bool turnedDown;  // the manager answered the approach before this day
    int onTable;      // entries for the player afterwards
  } cases[] = {
      {107, false, 1},  // still to answer: no second entry
      {114, true, 0},   // turned down a week later: not asked again
      {121, false, 0},
      {150, false, 0},
      {156, false, 1},  // eight weeks on he may be asked again
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    if (c.turnedDown) GNW_RemoveHumanSale(p);
    DayOfSeason = static_cast<int16_t>(c.day);
    ShortOfPlayers(14, 18);
    ComputerClubBids(kBidder);
    EXPECT_EQ(entries(), c.onTable);
  }
}

TEST_F(CompBidsTest, APlayerOfNoClubCostsNothing) {
  const int16_t p = FreePlayer();
  EXPECT_EQ(CalcComputerOfferPrice(p, kBidder), 0);
  EXPECT_EQ(Player_GetBidCount(p), 0);
}

TEST_F(CompBidsTest, AClubShortOfPlayersWillNotSell) {
  const int16_t p = AddPlayer(tw::kOutsideClub, 5, 100, 40, kTarget);
  BuildClubSquadList(tw::kOutsideClub);
  EXPECT_EQ(CalcComputerOfferPrice(p, kBidder), -1);
}

TEST_F(CompBidsTest, TheSearchStopsAtTheHumanManagersTargetsAndMovesOn) {
  // A hundred players no search takes, the one sought, and a hundred more.
  for (int i = 0; i < 100; ++i) AddPlayer(PLAYER_CLUB_FREE_AGENT, 5, 0, 40);
  const int16_t sought = AddPlayer(PLAYER_CLUB_FREE_AGENT, 5, 100, 40, kTarget);
  for (int i = 0; i < 100; ++i) AddPlayer(PLAYER_CLUB_FREE_AGENT, 5, 0, 40);
  TransferWork.searchAll = 0;  // strides of one to ten players
  TransferWork.bidPosition = 5;
  TransferWork.wantedSide = 0;
  auto search = [] { return PickBidTarget(1600, kBidder, 0, 0, 1000000, 1000000); };
  // Alone he is stridden over now and then.
  int found = 0;
  for (int i = 0; i < 30; ++i) found += search() == sought ? 1 : 0;
  EXPECT_GT(found, 0);
  EXPECT_LT(found, 30);
  // Once the human club bids for him every stride stops at him, and the
  // search still moves on past him to its end.
  Club_SetBid(tw::kHumanClub, 2, sought, 1000, 0);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(search(), sought) << i;
  // No longer worth a look (no wage), but still the human's target: the
  // search passes him and finds the next one.
  Player_SetWage(sought, 0);
  const int16_t next = AddPlayer(PLAYER_CLUB_FREE_AGENT, 5, 100, 40, kTarget);
  AddPlayer(PLAYER_CLUB_FREE_AGENT, 5, 0, 40);
  for (int i = 0; i < 30; ++i) EXPECT_NE(search(), sought) << i;
  TransferWork.searchAll = 1;  // one player at a time
  EXPECT_EQ(search(), next);
}

// Each search screens the players as they are when it begins: what changed
// since the last search (the injury list, a wage, a nationality, a club)
// counts at once, and what counted for one search only is gone by the next.
TEST_F(CompBidsTest, EachSearchScreensThePlayersAsTheyAreNow) {
  const int16_t p = FreePlayer();
  TransferWork.searchAll = 1;  // every player looked at
  TransferWork.bidPosition = 5;
  TransferWork.foreign = 0;
  TransferWork.wantedSide = 0;
  const auto search = [] { return PickBidTarget(1600, kBidder, 0, 0, 1000000, 1000000); };
  ASSERT_EQ(search(), p);
  int16_t foreignNationality = -1;
  for (int16_t n = 0; n < 256 && foreignNationality < 0; ++n)
    if (NationalityCountsForeign(n)) foreignNationality = n;
  ASSERT_GE(foreignNationality, 0);
  const auto patient = [p](int16_t slot, int time, int type) {
    Patient_SetPlayerNo(slot, p);
    Patient_SetInjuryTime(slot, time);
    Patient_SetInjuryType(slot, type);
  };
  const struct {
    const char* change;
    void (*apply)(int16_t p);
    bool found;
  } cases[] = {
      {"nothing", [](int16_t) {}, true},
      {"out injured for ten days", [](int16_t) {}, false},
      {"three days", [](int16_t) {}, true},
      {"first entry not an injury", [](int16_t) {}, true},
      {"off the list", [](int16_t) {}, true},
      {"no wage", [](int16_t q) { Player_SetWage(q, 0); }, false},
      {"a wage again", [](int16_t q) { Player_SetWage(q, 100); }, true},
      {"foreign, with enough foreigners",
       [](int16_t) { TransferWork.foreign = 3; }, false},
      {"fewer foreigners", [](int16_t) { TransferWork.foreign = 0; }, true},
      {"in the reserve pool (a division 1 bidder)",
       [](int16_t q) { Player_SetClub(q, PLAYER_CLUB_RESERVE_POOL); }, false},
      {"free again", [](int16_t q) { Player_SetClub(q, PLAYER_CLUB_FREE_AGENT); }, true},
      // The search asks for players off the transfer list (or on the loan list).
      {"on the transfer list", [](int16_t q) { Player_SetTxList(q, 1); }, false},
      {"on the loan list as well (his wage counts as listed)", [](int16_t q) { Player_SetLoanList(q, 1); }, false},
      {"on the loan list only", [](int16_t q) { Player_SetTxList(q, 0); }, true},
      {"on neither list", [](int16_t q) { Player_SetLoanList(q, 0); }, true},
      {"on the other wing", [](int16_t q) { Player_SetSide(q, 1); }, false},
      {"on any side", [](int16_t q) { Player_SetSide(q, 3); }, true},
      {"on the wanted side", [](int16_t q) { Player_SetSide(q, 0); }, true},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    if (i == 1) patient(0, 10, 1);
    if (i == 2) patient(0, 3, 1);
    if (i == 3) {
      patient(0, 10, 0);
      patient(1, 10, 1);
    }
    if (i == 4) {
      Patient_SetPlayerNo(0, -1);
      Patient_SetPlayerNo(1, -1);
    }
    if (i == 7) Player_SetNationality(p, foreignNationality);
    if (i == 9) Player_SetNationality(p, 0);
    c.apply(p);
    EXPECT_EQ(search(), c.found ? p : -1) << c.change;
  }
}

// A search for no rating in particular takes a player on the transfer list
// as its flag says, or one on the loan list whatever the flag.
TEST_F(CompBidsTest, TheSearchTakesTheListingItsFlagAsksFor) {
  const int16_t p = FreePlayer();
  TransferWork.searchAll = 1;
  TransferWork.bidPosition = 5;
  TransferWork.foreign = 0;
  const struct {
    int txList, loanList, flag;
    bool found;
  } cases[] = {{0, 0, 0, true},  {1, 0, 0, false}, {0, 1, 0, true}, {1, 1, 0, true},
               {0, 0, 1, false}, {1, 0, 1, true},  {0, 1, 1, true}, {1, 1, 1, true}};
  for (const auto& c : cases) {
    Player_SetTxList(p, c.txList);
    Player_SetLoanList(p, c.loanList);
    EXPECT_EQ(PickBidTarget(0, kBidder, 0, static_cast<int16_t>(c.flag), 1000000, 1000000), c.found ? p : -1)
        << "transfer list " << c.txList << ", loan list " << c.loanList << ", flag " << c.flag;
  }
}

// Searches made one after another in a series (as a club's turn makes them)
// find what each would find alone and leave the generator where it would be,
// also when the bidder or the clubs' flag changes within the series.
TEST_F(CompBidsTest, ASeriesOfSearchesFindsWhatEachWouldFindAlone) {
  FillClub(tw::kOutsideClub);
  std::vector<int16_t> players;
  for (int i = 0; i < 60; ++i) {
    const int16_t club = i % 3 == 0 ? tw::kForeignClub : i % 3 == 1 ? tw::kOutsideClub : PLAYER_CLUB_FREE_AGENT;
    const int16_t p = AddPlayer(club, 5, 100, 40, kTarget);
    if (i % 5 == 0) Player_SetTxList(p, 1);
    if (i % 7 == 0) Player_SetLoanList(p, 1);
    Player_SetSide(p, i % 4);
    players.push_back(p);
  }
  AddPlayer(PLAYER_CLUB_FREE_AGENT, 5, 0, 40);
  BuildClubSquadList(tw::kOutsideClub);
  Patient_SetPlayerNo(0, players[4]);
  Patient_SetInjuryTime(0, 10);
  Patient_SetInjuryType(0, 1);
  TransferWork.bidPosition = 5;
  TransferWork.wantedSide = 0;
  TransferWork.foreign = 0;
  const struct {
    int32_t r;
    int16_t club, flagA, flagB;
    int searchAll;
  } searches[] = {{1600, kBidder, 0, 1, 0}, {1600, kBidder, 0, 0, 0}, {0, kBidder, 0, 0, 1},
                  {1600, kBidder, 1, 0, 1}, {1600, kBidder, 0, 1, 1}, {1600, tw::kHumanClub, 0, 0, 0},
                  {1700, tw::kHumanClub, 0, 0, 1}, {1600, kBidder, 0, 0, 0}};
  const auto run = [&](bool inSeries) {
    std::vector<int64_t> out;
    GameSetRandomState(777);
    {
      std::optional<BidSearchSeries> series;
      if (inSeries) series.emplace();
      for (const auto& q : searches) {
        TransferWork.searchAll = static_cast<int16_t>(q.searchAll);
        out.push_back(PickBidTarget(q.r, q.club, q.flagA, q.flagB, 1000000, 1000000));
      }
    }
    out.push_back(GameRandomState());
    // After the series every mark it left is gone: an open search alone.
    TransferWork.searchAll = 1;
    out.push_back(PickBidTarget(0, kBidder, 0, 0, 1000000, 1000000));
    return out;
  };
  const std::vector<int64_t> alone = run(false);
  EXPECT_EQ(run(true), alone);
  EXPECT_GE(std::count_if(alone.begin(), alone.end() - 2, [](int64_t p) { return p >= 0; }), 4);
  EXPECT_NE(alone.back(), players[4]);
}

// The walk of a search for a rating lands where a walk of one stride at a
// time, drawing for every stride and for the roll of every player abroad it
// lands on, would land; it takes the first of the players sought it lands on
// and leaves the generator where that walk would. Also with the human
// manager's targets, where every stride stops, and after players change.
TEST_F(CompBidsTest, TheWalkDrawsAsAStrideByStrideWalkDraws) {
  for (int16_t p = 0; p < PlayerCount; ++p) Player_SetWage(p, 0);  // the world's own players: out
  std::vector<WalkKind> kinds(static_cast<size_t>(PlayerCount), WALK_OUT);
  const auto add = [&](int i) {
    WalkKind kind = WALK_OUT;
    int16_t p = -1;
    if (i % 7 == 0) {
      p = AddPlayer(tw::kForeignClub, 5, 100, 40);  // abroad: a roll, then out (the clubs' flag is 0)
      kind = WALK_ABROAD;
    } else if (i % 11 == 0) {
      p = AddPlayer(PLAYER_CLUB_FREE_AGENT, 5, 100, 40, kTarget);
      kind = WALK_SOUGHT;
    } else if (i % 5 == 0) {
      p = AddPlayer(PLAYER_CLUB_FREE_AGENT, 5, 100, 40, kTarget);
      Player_SetSide(p, 1);  // the other wing
    } else if (i % 13 == 0) {
      p = AddPlayer(PLAYER_CLUB_RESERVE_POOL, 5, 100, 40, kTarget);  // passed over by a division 1 bidder
    } else {
      p = AddPlayer(PLAYER_CLUB_FREE_AGENT, 5, i % 2 == 0 ? 0 : 100, 40);  // no wage, or no rating
    }
    kinds.push_back(kind);
    return p;
  };
  for (int i = 0; i < 600; ++i) add(i);
  TransferWork.searchAll = 0;
  TransferWork.bidPosition = 5;
  TransferWork.wantedSide = 0;
  TransferWork.foreign = 0;
  ASSERT_EQ(Club_GetDivision(kBidder), 1);
  std::vector<int16_t> humanTargets;
  const auto compare = [&](const char* phase) { ExpectWalkAsStrideByStride(kinds, humanTargets, phase, 31); };
  compare("as built");
  // Players changed through the setters after the walks above.
  for (int16_t p = static_cast<int16_t>(kinds.size() - 600); p < static_cast<int16_t>(kinds.size()); ++p) {
    WalkKind& kind = kinds[static_cast<size_t>(p)];
    if (p % 3 != 0) continue;
    if (kind == WALK_SOUGHT) {
      Player_SetWage(p, 0);
      kind = WALK_OUT;
    } else if (kind == WALK_ABROAD) {
      Player_SetClub(p, PLAYER_CLUB_FREE_AGENT);
      Player_SetAbilityStats(p, kTarget);
      Player_SetPhysicalStats(p, kTarget);
      kind = WALK_SOUGHT;
    } else if (Player_GetSide(p) == 1) {
      Player_SetSide(p, 0);
      kind = WALK_SOUGHT;
    }
  }
  compare("after changes");
  // Players abroad out injured for long: no roll drawn for them while they
  // are on the injury list, one again once they are off it.
  std::vector<int16_t> injured;
  for (int16_t p = static_cast<int16_t>(kinds.size() - 600); p < static_cast<int16_t>(kinds.size()); ++p)
    if (kinds[static_cast<size_t>(p)] == WALK_ABROAD && injured.size() < 40) injured.push_back(p);
  for (size_t slot = 0; slot < injured.size(); ++slot) {
    Patient_SetPlayerNo(static_cast<int16_t>(slot), injured[slot]);
    Patient_SetInjuryTime(static_cast<int16_t>(slot), 10);
    Patient_SetInjuryType(static_cast<int16_t>(slot), 1);
    kinds[static_cast<size_t>(injured[slot])] = WALK_OUT;
  }
  compare("abroad and injured");
  for (size_t slot = 0; slot < injured.size(); ++slot) {
    Patient_SetPlayerNo(static_cast<int16_t>(slot), -1);
    kinds[static_cast<size_t>(injured[slot])] = WALK_ABROAD;
  }
  compare("off the injury list");
  // The human manager's targets: strides stop at them.
  for (int s = 0; s < 3; ++s) {
    const int16_t target = static_cast<int16_t>(kinds.size() - 500 + 150 * s + s);
    Club_SetBid(tw::kHumanClub, s, target, 1000, 0);
    humanTargets.push_back(target);
  }
  compare("with the human manager's targets");
}

// Players in runs, as a world lays them out: long runs of players passed
// over, the players of clubs abroad (a roll each) with a player passed over
// among them, and players sought here and there, next to those runs and at
// their ends.
TEST_F(CompBidsTest, TheWalkDrawsAsAStrideByStrideWalkDrawsOverRunsOfPlayers) {
  for (int16_t p = 0; p < PlayerCount; ++p) Player_SetWage(p, 0);  // the world's own players: out
  std::vector<WalkKind> kinds(static_cast<size_t>(PlayerCount), WALK_OUT);
  const auto add = [&](WalkKind kind) {
    if (kind == WALK_ABROAD) AddPlayer(tw::kForeignClub, 5, 100, 40);
    else if (kind == WALK_SOUGHT) AddPlayer(PLAYER_CLUB_FREE_AGENT, 5, 100, 40, kTarget);
    else AddPlayer(PLAYER_CLUB_FREE_AGENT, 5, 0, 40, kTarget);  // no wage
    kinds.push_back(kind);
  };
  for (int block = 0; block < 12; ++block) {
    for (int i = 0; i < 90 + 37 * (block % 4); ++i) add(i % 61 == 60 ? WALK_SOUGHT : WALK_OUT);
    for (int club = 0; club < 1 + block % 3; ++club) {
      for (int i = 0; i < 26; ++i) add(i == 9 + block % 7 ? WALK_OUT : WALK_ABROAD);
      add(block % 2 == 0 ? WALK_SOUGHT : WALK_OUT);
    }
    for (int i = 0; i < 5 + block; ++i) add(i % 2 == 0 ? WALK_ABROAD : WALK_OUT);
  }
  add(WALK_OUT);
  TransferWork.searchAll = 0;
  TransferWork.bidPosition = 5;
  TransferWork.wantedSide = 0;
  TransferWork.foreign = 0;
  ASSERT_EQ(Club_GetDivision(kBidder), 1);
  std::vector<int16_t> humanTargets;
  ExpectWalkAsStrideByStride(kinds, humanTargets, "runs", 35);
  // The human manager's targets in runs of each kind: strides stop at them.
  const WalkKind targetKinds[] = {WALK_ABROAD, WALK_OUT, WALK_ABROAD};
  size_t at = kinds.size() - 2000;
  for (WalkKind kind : targetKinds) {
    while (at < kinds.size() && kinds[at] != kind) ++at;
    ASSERT_LT(at, kinds.size());
    humanTargets.push_back(static_cast<int16_t>(at));
    at += 400;
  }
  for (size_t s = 0; s < humanTargets.size(); ++s)
    Club_SetBid(tw::kHumanClub, static_cast<int>(s), humanTargets[s], 1000, 0);
  ExpectWalkAsStrideByStride(kinds, humanTargets, "runs, with the human manager's targets", 35);
}

// A player at a club abroad is looked at only when a roll comes up: the roll
// is one more draw, drawn only for a player the first tests let through.
TEST_F(CompBidsTest, APlayerAbroadCostsTheSearchOneMoreDraw) {
  const int16_t p = FreePlayer();
  TransferWork.searchAll = 1;
  TransferWork.bidPosition = 5;
  TransferWork.foreign = 0;
  const auto drawsAfterSearch = [] {
    GameSetRandomState(12345);
    PickBidTarget(1600, kBidder, 0, 0, 1000000, 1000000);
    return GameRandomState();
  };
  const uint32_t home = drawsAfterSearch();
  Player_SetClub(p, tw::kForeignClub);
  EXPECT_EQ(drawsAfterSearch(), home * 1103515245u + 12345u);
  Player_SetWage(p, 0);  // out before his club is looked at: no roll
  EXPECT_EQ(drawsAfterSearch(), home);
}

TEST_F(CompBidsTest, APlayerWithoutAClubFindsTheClubThatWantsHisRating) {
  // Club 1 (division 1) has one keeper and every other line covered: it
  // asks for 25,000 / 10 = 2,500, 2,575 with the margin, and takes a player
  // rated 2,575 to 2,652 whatever his position. Midfield ratings: 100 x
  // ability + 60 x physical.
  Player_SetClub(tw::kMidfielder, tw::kOutsideClub);
  for (int position : {0, 1, 1, 2, 2, 6, 5, 6, 5, 10, 11}) AddPlayer(kBidder, position, 100, 40);
  market::WriteBalance(kBidder, 500000);
  BuildClubSquadList(kBidder);
  const int32_t maxWage = CalcClubMaxWage(kBidder);
  ASSERT_EQ(maxWage, 25000);  // ten times the squad's average wage of 2,500
  const struct {
    int ability, physical;
    int32_t wage;
    int control;
    bool lentOut;  // at club 3 on loan from the club that wants his rating
    int16_t club;
  } cases[] = {
      {20, 10, 100, 0, false, kBidder},          // 2,600
      {20, 9, 100, 0, false, -1},                // 2,540: too weak
      {20, 11, 100, 0, false, -1},               // 2,660: more than it looks for
      {20, 10, maxWage / 25 + 1, 0, false, -1},  // a wage above the club's top wage
      {20, 10, maxWage / 25, 0, false, kBidder}, // at the top wage
      {20, 10, 100, 2, false, -1},               // a human-run club is not offered him
      {20, 10, 100, 0, true, -1},                // the club that lent him out has him already
  };
  int code = 30;
  for (const auto& c : cases) {
    SetStats(code, c.ability, c.physical);
    const int16_t p = AddPlayer(c.lentOut ? kBidder : PLAYER_CLUB_FREE_AGENT, 5, 0, 40, code++);
    if (c.lentOut) {
      ASSERT_EQ(Loan_Start(p, kBidder, tw::kForeignClub), 1);
    }
    Player_SetWage(p, c.wage);
    Club_SetControl(kBidder, c.control);
    EXPECT_EQ(FindClubForPlayer(p), c.club) << RatePlayer(p, 5) << " wage " << c.wage << " control " << c.control
                                            << " lent out " << c.lentOut;
    if (c.lentOut) Loan_EndForPlayer(p);
    Player_SetClub(p, PLAYER_CLUB_NONE);
  }
}

// No club bids for a player it owns, nor for one it has lent out, by any
// path: the computer's search passes them over, and the one offer every bid
// goes through (the computer clubs', the loan countdown's and the human
// manager's) refuses them. The club that borrowed a player may bid to keep
// him, and another club may bid for either.
TEST_F(CompBidsTest, NoClubBidsForAPlayerItOwns) {
  FillClub(kBidder);
  FillClub(tw::kOutsideClub);
  const int16_t own = AddPlayer(kBidder, 5, 100, 40, kTarget);
  const int16_t lent = AddPlayer(kBidder, 5, 100, 40, kTarget);
  ASSERT_EQ(Loan_Start(lent, kBidder, tw::kOutsideClub), 1);
  const int16_t borrowed = AddPlayer(tw::kOutsideClub, 5, 100, 40, kTarget);
  ASSERT_EQ(Loan_Start(borrowed, tw::kOutsideClub, kBidder), 1);
  const int16_t humans = AddPlayer(tw::kHumanClub, 5, 100, 40);  // of no rating: no search takes him
  ASSERT_EQ(Loan_Start(humans, tw::kHumanClub, tw::kOutsideClub), 1);
  AddPlayer(PLAYER_CLUB_FREE_AGENT, 5, 0, 40);  // the search never looks at the last player

  // The search finds the player the club borrowed, and nobody once he is out.
  TransferWork.searchAll = 1;
  TransferWork.bidPosition = 5;
  EXPECT_EQ(PickBidTarget(1640, kBidder, 0, 0, 1000000, 1000000), borrowed);
  Player_SetWage(borrowed, 0);
  EXPECT_EQ(PickBidTarget(1640, kBidder, 0, 0, 1000000, 1000000), -1);
  Player_SetWage(borrowed, 100);

  const struct {
    const char* what;
    int16_t club, player;
    int32_t price;
    bool human;  // through the human manager's offer
    bool placed;
  } cases[] = {
      {"its own player", kBidder, own, 1000000, false, false},
      {"the player it lent out", kBidder, lent, 1000000, false, false},
      {"a loan of the player it lent out", kBidder, lent, 100, false, false},
      {"the human club's player it lent out", tw::kHumanClub, humans, 500000, true, false},
      {"the player it borrowed", kBidder, borrowed, 1000000, false, true},
      {"the lent player, by the borrower", tw::kOutsideClub, lent, 1000000, false, true},
      {"another club's player", tw::kForeignClub, own, 1000000, false, true},
      {"another club's player, by the human club", tw::kHumanClub, lent, 500000, true, true},
  };
  for (const auto& c : cases) {
    ClubBid_ClearAll(c.club);
    const int16_t got = c.human ? GNW_MakeTransferOffer(c.club, c.player, c.price, 5, 0)
                                : MakeTransferOffer(c.club, c.player, c.price, 5, 0);
    EXPECT_EQ(got, c.placed ? c.player : -1) << c.what;
    EXPECT_EQ(Club_GetBidPlayer(c.club, 2), c.placed ? c.player : -1) << c.what;
    ClubBid_ClearAll(c.club);
  }
}

TEST_F(CompBidsTest, FeesOfManyMillionsArePricedWithoutOverflow) {
  // His asking price is 20,000,000 and his reputation 63 (100 %): 158 % more,
  // 51,600,000; a starter's owner whose manager's stat 16 is 100 asks half
  // again. The bidder (budget about 7,500,000) haggles when the price is too
  // far above the asking price for its manager's stat 16.
  constexpr int kBidderBoss = 10, kOwnerBoss = 11;
  AddPlayer(kBidder, 13, 100, 40, 0, kBidderBoss);
  AddPlayer(tw::kOutsideClub, 13, 100, 40, 0, kOwnerBoss);
  FillClub(tw::kOutsideClub);
  const int16_t p = AddPlayer(tw::kOutsideClub, 5, 100, 40);
  Player_SetManPrice(p, 20000000);
  Player_SetReputation(p, 63);
  BuildClubSquadList(tw::kOutsideClub);
  const struct {
    int bidderStat16, ownerStat16;
    int16_t shirt;
    int32_t price;
  } cases[] = {
      {200, 0, 0, 51000000},    // 51,600,000 rounded to millions
      {200, 100, 5, 77000000},  // 51,600,000 x 1.5 = 77,400,000
      {50, 0, 0, 25500000},     // haggled: x 127 -> 100, z 50, 510,000 x 50
      {49, 0, 0, -1},           // z 50 is too much for him
  };
  for (const auto& c : cases) {
    market::SetPersonality(kBidderBoss, c.bidderStat16, 0, 0, 0);
    market::SetPersonality(kOwnerBoss, c.ownerStat16, 0, 0, 0);
    Player_SetShirt(p, c.shirt);
    Player_SetBidCount(p, 0);
    EXPECT_EQ(CalcComputerOfferPrice(p, kBidder), c.price) << c.bidderStat16 << "/" << c.ownerStat16;
    EXPECT_EQ(Player_GetBidCount(p), c.price > 0 ? 1 : 0);
  }
}

}  // namespace
