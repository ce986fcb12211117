/*
 * Tests of completed transfers, loans and the daily bid decision, each run against a small market
 * world built by BuildMarketWorld and filled with AddPlayer. A test calls CompleteTransfer,
 * LoanPlayer, MakeTransferOffer or BidDecisionStep, then reads the shared global tables back: club
 * balances, MoneyPool, the transfer log, the loan and answer slots, club bid tables, career logs
 * and the news shown. Tests that loop over cases call BuildMarketWorld again, and often the
 * fixture's SetUp, so that no case sees another's bids, money or news. The last test loads a
 * career world a season on and answers a round of computer bids over sixteen days.
 */
#include "clubsim/transfers.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "clubsim/bids.h"
#include "clubsim/market_world.h"
#include "world/squadlist.h"
#include "clubsim/training.h"
#include "clubsim/valuation.h"
#include "engine/rand.h"
#include "support/career_world.h"
#include "world/funcs_deals.h"
#include "world/history.h"

namespace {

using market::AddPlayer;
using market::BuildMarketWorld;
using market::IsNewsOfKind;
using market::MarketTest;
using market::SetPersonality;
using market::ShownNews;
using market::WorldMoney;

// The transfer log's newest entry (selling club, buying club, player, fee),
// taken off the log so that the next look finds only a later one.
std::vector<int32_t> LoggedTransfer() {
  // Slot 0 is read as the newest entry. An empty log gives an empty vector, so a comparison with a
  // four-value vector fails instead of reading through a null pointer.
  const TransferLogEntry* e = TransferLog_GetRecent(0);
  if (e == nullptr) return {};
  std::vector<int32_t> logged = {e->sellingClub, e->buyingClub, e->player, e->fee};
  // Without this, a second call would find the same entry again and pass for a transfer that never
  // happened.
  GNW_ClearTransferLog();
  return logged;
}

// The helper counts a result of -1 from ClubBid_HasPlayer as a bid still held, so one such club is
// enough to fail. Otherwise no answer slot may name the player either.
bool NoBidFor(int16_t player) {
  for (int16_t club = 0; club < NUM_CLUBS; ++club)
    if (ClubBid_HasPlayer(club, player) == -1) return false;
  return BidInfo_FindPlayer(player) == -1;
}

// ---- completed transfers ----

using TransferMoneyTest = MarketTest;

// Each case also expects WorldMoney to be unchanged. Every fee must therefore land somewhere: with
// the seller, in the pool, with a sell-on club, or in MoneyFlow_Total where a balance would have
// gone below zero.
TEST_F(TransferMoneyTest, EveryPaymentHasItsOtherSide) {
  struct Case {
    const char* what;
    int16_t seller, buyer;
    int32_t fee;
    int16_t sellOnClub;
    std::function<void()> prepare;
    // Balances afterwards of clubs 0, 1 and 2; the pool's change; the
    // money the floor let into the world.
    int32_t balance0, balance1, balance2;
    int64_t poolChange, floored;
  };
  // Balances start at 1,000,000 for club 0 and 500,000 for club 1. In the first case club 0 pays
  // 1,000,000, the pool takes 17% (170,000), the sell-on club 200,000, and the seller the
  // remaining 630,000. In the debt case the buyer's -500,000 and the 100,000 fee give 600,000
  // floored, while the seller keeps 83,000.
  const std::vector<Case> cases = {
      {"a league sale with a sell-on clause", tw::kLeagueClub, tw::kHumanClub, 1000000, tw::kOutsideClub, [] {},
       0, 1130000, 200000, 170000, 0},
      {"a foreign seller, a buyer who cannot pay it all", tw::kForeignClub, tw::kLeagueClub, 2000000, -1, [] {},
       1000000, 0, 0, 2000000, 1500000},
      {"a reserve-pool seller", PLAYER_CLUB_RESERVE_POOL, tw::kLeagueClub, 100000, -1, [] {}, 1000000, 400000, 0,
       100000, 0},
      {"a buyer in debt", tw::kHumanClub, tw::kLeagueClub, 100000, -1,
       [] { market::WriteBalance(tw::kLeagueClub, -500000); }, 1083000, 0, 0, 17000, 600000},
      {"a fee of 999 moves nothing", tw::kLeagueClub, tw::kHumanClub, 999, -1, [] {}, 1000000, 500000, 0, 0, 0},
      {"the sell-on bonus divides the fee by 100 first", tw::kLeagueClub, tw::kHumanClub, 1550, tw::kOutsideClub,
       [] {}, 998450, 500987, 300, 263, 0},
  };
  // SCOPED_TRACE names the failing case, because one loop body checks all six.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The world is rebuilt for every case so that balances, the pool and the log start from the
    // same values each time.
    BuildMarketWorld();
    Club_SetDivision(tw::kOutsideClub, 2);  // a league club too, so that its bonus shows in its balance
    // prepare runs after the rebuild, so a balance it writes is not lost.
    c.prepare();
    const int16_t player = AddPlayer(c.seller, 7, 40, 30);
    Player_SetSellOnClause(player, c.sellOnClub);
    // These are snapshots taken before the sale. The pool and the flow are checked as changes, and
    // the world's total is checked for staying equal.
    const int64_t worldBefore = WorldMoney();
    const int32_t poolBefore = MoneyPool;
    const int64_t flowBefore = MoneyFlow_Total();

    CompleteTransfer(player, c.buyer, c.fee, 0);

    EXPECT_EQ(Club_GetBalance(tw::kHumanClub), c.balance0);
    EXPECT_EQ(Club_GetBalance(tw::kLeagueClub), c.balance1);
    EXPECT_EQ(Club_GetBalance(tw::kOutsideClub), c.balance2);
    EXPECT_EQ(MoneyPool - poolBefore, c.poolChange);
    // Only the case where the foreign club sells to club 1 lets money in: club 1 holds 500,000
    // against a 2,000,000 fee, so its balance stops at 0 and the 1,500,000 it lacked shows here.
    // The pool takes the whole fee, since a foreign seller is paid nothing.
    EXPECT_EQ(MoneyFlow_Total() - flowBefore, c.floored);
    EXPECT_EQ(WorldMoney(), worldBefore);
    EXPECT_EQ(Player_GetClub(player), c.buyer);
    // A fee under 1,000 is logged and counted as 0. This matches the 999 case, where no balance
    // moves.
    const int32_t fee = c.fee < 1000 ? 0 : c.fee;
    EXPECT_EQ(LoggedTransfer(),
              (std::vector<int32_t>{c.seller == PLAYER_CLUB_RESERVE_POOL ? -1 : Club_GetDbId(c.seller),
                                    Club_GetDbId(c.buyer), player, fee}));
    // The human totals are compared as values, not as changes, so each case relies on the rebuild
    // to start them at zero.
    EXPECT_EQ(HumanTransferSpent, c.buyer == tw::kHumanClub ? fee : 0);
    EXPECT_EQ(HumanTransferReceived, c.seller == tw::kHumanClub ? fee : 0);
  }
}

// Every flag, list and bid count on the fixture's player is set to something other than the reset
// value, so a test can see which ones a transfer clears.
class TransferTest : public MarketTest {
 protected:
  int16_t player = -1;  // a midfielder of club 1, shirt 4, captain, listed, on every list
  void SetUp() override {
    MarketTest::SetUp();
    player = AddPlayer(tw::kLeagueClub, 7, 40, 20);
    Player_SetShirt(player, 4);
    Player_SetCaptain(player, 1);
    Player_SetTxList(player, 1);
    Player_SetTxReq(player, 1);
    Player_SetLoanList(player, 1);
    // These are non-zero on purpose: the next test expects the bid count and the boss flag back at
    // 0, and the man price at -1.
    Player_SetBidCount(player, 9);
    Player_SetManPrice(player, 750000);
    Player_SetBossvane(player, 1);
  }
};

TEST_F(TransferTest, ThePlayerStartsAfreshAtTheBuyer) {
  // Two club bids and two answer slots all name the player. NoBidFor later needs all four gone.
  Club_SetBid(tw::kHumanClub, 2, player, 5000, 0);
  Club_SetBid(tw::kForeignClub, 2, player, 6000, 1);
  BidInfo_SetPlayer(3, player);
  BidInfo_SetPlayer(9, player);
  const int32_t eventsBefore = ClubEventLog_Used();

  CompleteTransfer(player, tw::kHumanClub, 500000, 1);

  EXPECT_EQ(Player_GetClub(player), tw::kHumanClub);
  // After the sale his sell-on clause names the club that sold him, the club that later money
  // tests pay a bonus to.
  EXPECT_EQ(Player_GetSellOnClause(player), tw::kLeagueClub);
  EXPECT_EQ(Player_GetMorale(player), 60);
  for (auto flag : {Player_GetShirt(player), Player_GetCaptain(player), Player_GetTxList(player),
                    Player_GetTxReq(player), Player_GetLoanList(player), Player_GetOnLoan(player),
                    Player_GetBidCount(player), Player_GetBossvane(player), Player_GetCaretaker(player)})
    EXPECT_EQ(flag, 0);
  EXPECT_EQ(Player_GetSaleStatus(player), 1);
  EXPECT_EQ(Player_GetManPrice(player), -1);
  EXPECT_TRUE(NoBidFor(player));

  // The books: both clubs' event logs, his career, the records and totals.
  EXPECT_EQ(ClubEventLog_Used(), eventsBefore + 2);
  PlayerCareerLogEntry career[CAREER_ENTRIES_MAX];
  ASSERT_EQ(PlayerCareerLog_GetEntries(player, career), 1);
  // In the career entry type 1 is the sale and club is the seller's database id. The fee of
  // 500,000 is kept as 500, in thousands.
  const CareerEntry entry = PlayerCareerLogEntry_Decode(career[0]);
  EXPECT_EQ(entry.type, 1);
  EXPECT_EQ(entry.club, Club_GetDbId(tw::kLeagueClub));
  EXPECT_EQ(entry.value, 500);
  EXPECT_EQ(Club_GetRecordSale(tw::kLeagueClub), 500000);
  EXPECT_EQ(Club_GetRecordBuy(tw::kHumanClub), 500000);
  EXPECT_EQ(Club_GetTotalSales(tw::kLeagueClub), 500000);
  EXPECT_EQ(Club_GetTotalSignings(tw::kHumanClub), 500000);
  // 85,000 is 17% of the 500,000 fee, the same share the money test shows going into the pool.
  EXPECT_EQ(Club_GetMiscOut(tw::kLeagueClub), 85000);

  // The human club's list and training plan take him in.
  EXPECT_GE(TrainingBuffer_SlotOf(player), 0);  // the human club's training takes him in
  bool listed = false;
  for (int i = 0; i < SquadListLength; ++i) listed = listed || SquadList[i] == player;
  EXPECT_TRUE(listed);
}

// With SeasonCounter at 0 a record fee shows no news. At 1, the same fee shows two items, kinds 26
// and 27, each checked against the arguments set just before it.
TEST_F(TransferTest, RecordsMakeTheNewsOnceTheFirstYearIsOver) {
  const struct {
    int16_t seasons;
    bool news;
  } cases[] = {{0, false}, {1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seasons);
    BuildMarketWorld();
    // The counter is set after the rebuild; otherwise BuildMarketWorld would overwrite it.
    SeasonCounter = c.seasons;
    const int16_t p = AddPlayer(tw::kLeagueClub, 7, 40, 20);
    CompleteTransfer(p, tw::kHumanClub, 2000000, 0);
    const auto shown = ShownNews();
    ASSERT_EQ(shown.size(), c.news ? 2u : 0u);
    if (!c.news) continue;
    SetNewsArgs(tw::kLeagueClub, tw::kHumanClub, p, -1, 2000000, -1, -1, -1, -1);
    EXPECT_TRUE(IsNewsOfKind(shown[0], 26)) << shown[0];
    SetNewsArgs(tw::kHumanClub, -1, p, -1, 2000000, -1, -1, -1, -1);
    EXPECT_TRUE(IsNewsOfKind(shown[1], 27)) << shown[1];
  }
  // A smaller fee beats no record.
  SeasonCounter = 1;
  // This clears the calls left by the loop's last case, so ShownNews holds only this transfer's
  // output.
  MenuPrims_ClearCalls();
  CompleteTransfer(AddPlayer(tw::kLeagueClub, 7, 40, 20), tw::kHumanClub, 1500000, 0);
  EXPECT_TRUE(ShownNews().empty());
  EXPECT_EQ(Club_GetRecordBuy(tw::kHumanClub), 2000000);
}

// LoanPlayer puts him at club 0, yet the 1,000,000 sale pays club 1, the lender. It gets its
// 830,000 (83%), while club 0's balance and its human sales total stay as they were.
TEST_F(TransferTest, ALoanEndsWithTheSaleAndTheLenderIsPaid) {
  // Club 0 has him on loan from club 1; club 3 buys him.
  LoanPlayer(player, tw::kHumanClub);
  ASSERT_EQ(Player_GetOnLoan(player), 1);
  ASSERT_EQ(Player_GetClub(player), tw::kHumanClub);
  CompleteTransfer(player, tw::kForeignClub, 1000000, 0);
  EXPECT_EQ(Player_GetClub(player), tw::kForeignClub);
  EXPECT_EQ(Player_GetOnLoan(player), 0);
  for (int16_t slot = 0; slot < NUM_LOANS; ++slot) EXPECT_NE(Loan_GetPlayerNo(slot), player);
  EXPECT_EQ(Club_GetBalance(tw::kLeagueClub), 500000 + 830000);
  EXPECT_EQ(Club_GetBalance(tw::kHumanClub), 1000000);
  EXPECT_EQ(HumanTransferReceived, 0);
}

// A club never buys a player it owns: the lender taking back the player it
// lent out only ends the loan, and a club "buying" its own player moves
// nothing. Neither is paid or logged as a sale; the borrower buying him is.
TEST_F(TransferTest, AClubBuysNoPlayerItOwns) {
  // Unlike the loops above, these cases share one world. Each adds a fresh player and snapshots
  // balances, the pool, events and career entries first, and every check is then made against
  // those snapshots.
  const struct {
    const char* what;
    int16_t lentTo;  // -1: not lent out
    int16_t buyer;
    bool sold;
    int16_t shirtAfter;
  } cases[] = {
      {"the lender takes back the player it lent out", tw::kHumanClub, tw::kLeagueClub, false, 0},
      {"a club buys the player it has", -1, tw::kLeagueClub, false, 5},
      {"the borrower keeps him", tw::kHumanClub, tw::kHumanClub, true, 0},
  };
  for (const auto& c : cases) {
    const int16_t p = AddPlayer(tw::kLeagueClub, 7, 40, 20);
    if (c.lentTo >= 0) {
      ASSERT_TRUE(LoanPlayer(p, c.lentTo)) << c.what;
    }
    Player_SetShirt(p, 5);
    Club_SetBid(c.buyer, 2, p, 5000, 0);
    // The log is cleared first, so a count of 0 afterwards means this case logged nothing.
    GNW_ClearTransferLog();
    const int32_t events = ClubEventLog_Used();
    PlayerCareerLogEntry career[CAREER_ENTRIES_MAX];
    const int careerEntries = PlayerCareerLog_GetEntries(p, career);
    const int32_t lender = Club_GetBalance(tw::kLeagueClub);
    const int32_t borrower = Club_GetBalance(tw::kHumanClub);
    const int32_t pool = MoneyPool;
    const int32_t sales = Club_GetTotalSales(tw::kLeagueClub);

    // Each case has a bid of the buyer's in bid slot 2. In all three cases it must be gone
    // afterwards, whether or not a sale took place.
    CompleteTransfer(p, c.buyer, 500000, 1);

    EXPECT_EQ(Player_GetClub(p), c.buyer) << c.what;
    EXPECT_EQ(Player_GetOnLoan(p), 0) << c.what;
    for (int16_t slot = 0; slot < NUM_LOANS; ++slot) EXPECT_NE(Loan_GetPlayerNo(slot), p) << c.what;
    EXPECT_EQ(Player_GetShirt(p), c.shirtAfter) << c.what;
    // The bid is cleared even when nothing is sold, so a club's bid for its own player cannot stay
    // waiting.
    EXPECT_EQ(Club_GetBidPlayer(c.buyer, 2), -1) << c.what;
    if (c.sold) {
      EXPECT_EQ(LoggedTransfer(),
                (std::vector<int32_t>{Club_GetDbId(tw::kLeagueClub), Club_GetDbId(c.buyer), p, 500000}))
          << c.what;
      // 415,000 is 83% of 500,000. The lender is paid as for any sale, and the borrower pays the
      // full fee.
      EXPECT_EQ(Club_GetBalance(tw::kLeagueClub), lender + 415000) << c.what;
      EXPECT_EQ(Club_GetBalance(tw::kHumanClub), borrower - 500000) << c.what;
      EXPECT_EQ(ClubEventLog_Used(), events + 2) << c.what;
      EXPECT_EQ(Player_GetSellOnClause(p), tw::kLeagueClub) << c.what;
    } else {
      // For the lender taking him back, the shirt drops to 0 as at any loan's end. For the club's
      // own player the shirt stays 5, since nothing moves at all.
      EXPECT_EQ(TransferLog_Count(), 0) << c.what;
      EXPECT_EQ(Club_GetBalance(tw::kLeagueClub), lender) << c.what;
      EXPECT_EQ(Club_GetBalance(tw::kHumanClub), borrower) << c.what;
      EXPECT_EQ(MoneyPool, pool) << c.what;
      EXPECT_EQ(Club_GetTotalSales(tw::kLeagueClub), sales) << c.what;
      EXPECT_EQ(ClubEventLog_Used(), events) << c.what;
      EXPECT_EQ(PlayerCareerLog_GetEntries(p, career), careerEntries) << c.what;
      EXPECT_EQ(Player_GetSellOnClause(p), -1) << c.what;
    }
  }
}

// Injury type 0 is the absence case; the transfer clears it, resetting the in flag and freeing
// patient slot 5. Type 12 is an injury that goes with him to club 3.
TEST_F(TransferTest, AnAbsentPlayerIsFoundByHisNewClub) {
  const struct {
    int16_t type;
    bool stillInjured;
  } cases[] = {{0, false}, {12, true}};
  for (const auto& c : cases) {
    const int16_t p = AddPlayer(tw::kLeagueClub, 7, 40, 20);
    Patient_SetPlayerNo(5, p);
    Patient_SetInjuryType(5, c.type);
    Patient_SetInjuryTime(5, 20);
    Player_SetInFlag(p, 1);
    CompleteTransfer(p, tw::kForeignClub, 0, 0);
    EXPECT_EQ(Player_GetInFlag(p), c.stillInjured ? 1 : 0) << c.type;
    EXPECT_EQ(Patient_GetPlayerNo(5), c.stillInjured ? p : -1) << c.type;
  }
}

// A buyer of -1, 250 or the free-agent marker is refused. Club 1's balance is still 500,000 after
// all three attempts, so none of them paid anything.
TEST_F(TransferTest, NoBuyerOutsideTheWorld) {
  for (int16_t buyer : {int16_t{-1}, int16_t{250}, int16_t{PLAYER_CLUB_FREE_AGENT}}) {
    CompleteTransfer(player, buyer, 100000, 0);
    EXPECT_EQ(Player_GetClub(player), tw::kLeagueClub);
  }
  EXPECT_EQ(Club_GetBalance(tw::kLeagueClub), 500000);
}

// ---- loans ----

TEST_F(TransferTest, ALoanMovesThePlayerForThirteenWeeksAndBack) {
  // A loan fills loan slot 0 with the player, the lending club and 13 weeks. It adds one event for
  // each club and a career entry of type 2 naming the borrower.
  const int32_t eventsBefore = ClubEventLog_Used();
  LoanPlayer(player, tw::kHumanClub);
  EXPECT_EQ(Player_GetClub(player), tw::kHumanClub);
  EXPECT_EQ(Player_GetOnLoan(player), 1);
  EXPECT_EQ(Player_GetLoanList(player), 0);
  EXPECT_EQ(Player_GetShirt(player), 0);
  EXPECT_EQ(Loan_GetPlayerNo(0), player);
  EXPECT_EQ(Loan_GetLoanClub(0), tw::kLeagueClub);
  EXPECT_EQ(Loan_GetLoanWeeks(0), 13);
  EXPECT_EQ(ClubEventLog_Used(), eventsBefore + 2);
  PlayerCareerLogEntry career[CAREER_ENTRIES_MAX];
  ASSERT_EQ(PlayerCareerLog_GetEntries(player, career), 1);
  EXPECT_EQ(PlayerCareerLogEntry_Decode(career[0]).type, 2);
  EXPECT_EQ(PlayerCareerLogEntry_Decode(career[0]).club, Club_GetDbId(tw::kHumanClub));

  // The shirt is set first, so the loan's end can be seen clearing it. A second LoanPlayer call on
  // a player on loan ends the loan instead of starting one.
  Player_SetShirt(player, 7);
  LoanPlayer(player, tw::kHumanClub);  // on loan: the loan ends
  EXPECT_EQ(Player_GetClub(player), tw::kLeagueClub);
  EXPECT_EQ(Player_GetOnLoan(player), 0);
  EXPECT_EQ(Player_GetShirt(player), 0);
  EXPECT_EQ(Loan_GetPlayerNo(0), -1);
}

TEST_F(TransferTest, NoLoanWithoutARoomOrAnotherClub) {
  // With every loan slot taken there is no room for a loan. The free agent is refused as well, and
  // no event is logged for either attempt.
  for (int16_t slot = 0; slot < NUM_LOANS; ++slot) Loan_SetPlayerNo(slot, tw::kItalian);
  const int32_t eventsBefore = ClubEventLog_Used();
  LoanPlayer(player, tw::kHumanClub);
  LoanPlayer(tw::kFreeAgent, tw::kHumanClub);
  EXPECT_EQ(Player_GetClub(player), tw::kLeagueClub);
  EXPECT_EQ(Player_GetOnLoan(player), 0);
  EXPECT_EQ(ClubEventLog_Used(), eventsBefore);
  // Only slot 7 is free now. A loan to his own club or to club 250 must leave it empty, and the
  // loan to club 3 must take it.
  Loan_SetPlayerNo(7, -1);
  LoanPlayer(player, tw::kLeagueClub);  // his own club
  LoanPlayer(player, 250);
  EXPECT_EQ(Loan_GetPlayerNo(7), -1);
  LoanPlayer(player, tw::kForeignClub);
  EXPECT_EQ(Loan_GetPlayerNo(7), player);
}

// ---- the bid decision ----

// A midfielder of club 1 (rank 2), reputation 0, morale 59 (no second
// thoughts), asking 50 a week; clubs 3 (Italy) and 200 (Germany) bid for him,
// both of reputation 40 with budgets of 30,100,000.
class DecisionTest : public MarketTest {
 protected:
  // kTraits is the personality index handed both to AddPlayer and to SetPersonality. The refusal
  // test rewrites that personality's values per case.
  static constexpr int kTraits = 4;
  int16_t player = -1;
  void SetUp() override {
    MarketTest::SetUp();
    player = AddPlayer(tw::kLeagueClub, 7, 2, 59, 0, kTraits);
    SetPersonality(kTraits, 0, 0, 0, 0);
    Club_SetRep(tw::kForeignClub, 40);
    Club_SetRep(tw::kMinorClub, 40);
  }
  // The assert makes a refused offer stop the test at once: MakeTransferOffer gives back the
  // player only when it accepts the bid.
  void Bid(int16_t club, int32_t price) { ASSERT_EQ(MakeTransferOffer(club, player, price, 7, 0), player); }
  // An answer slot with one day left is decided by the next BidDecisionStep.
  void DueToday(int16_t slot = 0) {
    BidInfo_SetPlayer(slot, player);
    BidInfo_SetDays(slot, 1);
  }
};

// Each step counts an answer slot's days down by one, 5 to 4. A slot at 0 days is left as it is.
TEST_F(DecisionTest, AnswersCountDownAndAFreeAgentsBidsLapse) {
  Bid(tw::kForeignClub, 1000000);
  BidInfo_SetPlayer(0, player);
  BidInfo_SetDays(0, 5);
  BidInfo_SetPlayer(1, tw::kMidfielder);  // an answer slot of 0 days waits for nothing
  BidDecisionStep();
  EXPECT_EQ(BidInfo_GetDays(0), 4);
  EXPECT_EQ(BidInfo_GetPlayer(1), tw::kMidfielder);
  EXPECT_EQ(BidInfo_GetDays(1), 0);
  EXPECT_EQ(Club_GetBidPlayer(tw::kForeignClub, 2), player);

  // Once the player is a free agent, one step removes every bid and answer slot for him.
  Player_SetClub(player, PLAYER_CLUB_FREE_AGENT);
  BidDecisionStep();
  EXPECT_TRUE(NoBidFor(player));
}

// Club 200 offers more, but club 3 takes him at its own 1,000,000, as the logged fee shows. Both
// clubs have reputation 40, so the tie goes to the lower club number, and the price does not rank
// them here.
TEST_F(DecisionTest, TheBestBidderWinsAndTheLowerClubNumberBreaksATie) {
  const int64_t worldBefore = WorldMoney();
  Bid(tw::kMinorClub, 1200000);
  Bid(tw::kForeignClub, 1000000);
  DueToday();
  BidDecisionStep();
  EXPECT_EQ(Player_GetClub(player), tw::kForeignClub);
  EXPECT_EQ(Player_GetContract(player), 12);  // a squad of one is short: a year
  EXPECT_TRUE(NoBidFor(player));
  EXPECT_EQ(LoggedTransfer()[3], 1000000);
  // The seller gets 83% of 1,000,000 on top of its 500,000, and the world's money is unchanged.
  EXPECT_EQ(Club_GetBalance(tw::kLeagueClub), 500000 + 830000);
  EXPECT_EQ(WorldMoney(), worldBefore);
}

// A bid made before the player came to the bidder (taken from the free
// agents for a match, say) lapses on the answer day: the club has him, and
// the next best bidder buys him from it.
TEST_F(DecisionTest, ABidForAPlayerTheBidderNowHasLapses) {
  Bid(tw::kMinorClub, 1200000);
  Bid(tw::kForeignClub, 1000000);
  // On the answer day club 3 already holds him, so its bid lapses. Club 200 buys him from club 3
  // at 1,200,000, and the log names club 3 as the seller.
  Player_SetClub(player, tw::kForeignClub);
  DueToday();
  BidDecisionStep();
  EXPECT_EQ(Player_GetClub(player), tw::kMinorClub);
  EXPECT_TRUE(NoBidFor(player));
  const std::vector<int32_t> logged = LoggedTransfer();
  ASSERT_EQ(logged.size(), 4u);
  EXPECT_EQ(logged[0], Club_GetDbId(tw::kForeignClub));
  EXPECT_EQ(logged[1], Club_GetDbId(tw::kMinorClub));
  EXPECT_EQ(logged[3], 1200000);
}

TEST_F(DecisionTest, AClubWithAFullSquadOrWithoutTheMoneyNeverWins) {
  const struct {
    const char* what;
    int fullSquad, minorPrice;
    int16_t winner;
  } cases[] = {
      {"club 3 has 32 players", 1, 1000000, tw::kMinorClub},
      {"club 200 bids beyond its 24,850,000", 0, 30000000, tw::kForeignClub},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BuildMarketWorld();
    // SetUp is run again after the rebuild to add a fresh player and set the reputations, since
    // the rebuild undoes what the fixture's SetUp did.
    SetUp();
    if (c.fullSquad)
      for (int i = 0; i < 31; ++i) AddPlayer(tw::kForeignClub, 5, 10, 40);
    // Equal reputations of 33 put the two clubs level. Only the full squad or the missing money
    // then decides which of them loses.
    Club_SetRep(tw::kMinorClub, 33);
    Club_SetRep(tw::kForeignClub, 33);
    Bid(tw::kForeignClub, 1000000);
    Bid(tw::kMinorClub, c.minorPrice);
    DueToday();
    BidDecisionStep();
    EXPECT_EQ(Player_GetClub(player), c.winner);
  }
}

// The only bid is one club 200 cannot afford. Nobody buys him, and the answer slot is cleared to
// -1 instead of waiting again.
TEST_F(DecisionTest, AnAnswerNobodyWaitsForIsDropped) {
  Club_SetRep(tw::kMinorClub, 33);
  Bid(tw::kMinorClub, 30000000);  // beyond its budget of 24,850,000
  DueToday();
  BidDecisionStep();
  EXPECT_EQ(Player_GetClub(player), tw::kLeagueClub);
  EXPECT_TRUE(NoBidFor(player));
  EXPECT_EQ(BidInfo_GetPlayer(0), -1);
}

// Refusals, told to the human manager: the player belongs to club 0.
TEST_F(DecisionTest, APlayerMayTurnTheMoveDownOnceOrTwice) {
  const struct {
    const char* what;
    int rep, morale, stat16, stat17, bidderRep, loanListed;
    int32_t price;
    int kind, bids;
  } cases[] = {
      // Reputation 63 against 40: threshold 100 - 23 x 100 / 63 = 64; stat 16 / 2 = 100.
      {"a fee: loyal", 63, 59, 200, 0, 40, 0, 1000000, 21, 1},
      {"a free transfer: loyal", 63, 59, 200, 0, 40, 0, 0, 22, 0},
      {"a loan: loyal", 63, 59, 200, 0, 40, 1, LOAN_BID_PRICE, 35, 0},
      // Against 3: threshold 5; at morale 60 a roll under 255 - 15 always refuses.
      {"a fee: content where he is", 63, 60, 0, 255, 3, 0, 1000000, 23, 1},
      {"a free transfer: content where he is", 63, 60, 0, 255, 3, 0, 0, 24, 0},
      {"a loan: content where he is", 63, 60, 0, 255, 3, 1, LOAN_BID_PRICE, 34, 0},
  };
  // Each case puts the player at club 0 so that the refusal is told as news. A second bid from
  // club 200 is answered first, with a rejection.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BuildMarketWorld();
    SetUp();
    Player_SetClub(player, tw::kHumanClub);
    Player_SetReputation(player, c.rep);
    Player_SetMorale(player, c.morale);
    Player_SetLoanList(player, c.loanListed);
    SetPersonality(kTraits, c.stat16, c.stat17, 0, 0);
    Club_SetRep(tw::kForeignClub, c.bidderRep);
    Bid(tw::kForeignClub, c.price);
    Bid(tw::kMinorClub, 0);  // a weaker rival
    // The rival's reputation is lowered only after its bid is made.
    Club_SetRep(tw::kMinorClub, 3);
    DueToday();
    MenuPrims_ClearCalls();
    BidDecisionStep();
    EXPECT_EQ(Player_GetClub(player), tw::kHumanClub);
    // A refused fee bid still counts as one bid on the player. Refused free and loan bids leave
    // the count at 0.
    EXPECT_EQ(Player_GetBidCount(player), c.bids);
    EXPECT_TRUE(NoBidFor(player));
    // The rival's rejection, then the player's answer.
    const auto shown = ShownNews();
    ASSERT_EQ(shown.size(), 2u);
    SetNewsArgs(tw::kHumanClub, tw::kMinorClub, player, -1, -1, 300 + 2, -1, -1, -1);
    EXPECT_TRUE(IsNewsOfKind(shown[0], 60)) << shown[0];
    SetNewsArgs(tw::kHumanClub, tw::kForeignClub, player, -1, c.price, -1, -1, -1, -1);
    EXPECT_TRUE(IsNewsOfKind(shown[1], c.kind)) << shown[1];
    // Either test's refusal is his first: the news tells of no earlier one.
    for (const char* repeat : {"again", "once more", "second time"})
      EXPECT_EQ(shown[1].find(repeat), std::string::npos) << shown[1];
  }
}

// He asks far more than club 1 will pay, so he stays at club 0 with his wage of 2. The answer
// shown last is news kind 144.
TEST_F(DecisionTest, APlayerWhoCannotAgreeTermsStays) {
  // He asks 17,712 a week; club 1, with 17 shirted players paid 1,000 or
  // 5,000 a week and no manager, is not keen and offers at most 3 averages.
  Player_SetClub(player, tw::kHumanClub);
  Player_SetAbilityCurve(player, 249);
  // i runs 0 to 15, so the new players wear shirts 1 to 16. Player tw::kMidfielder then makes the
  // seventeen shirted players.
  for (int i = 0; i < 16; ++i) Player_SetShirt(AddPlayer(tw::kLeagueClub, 5, 40, 40), 1 + i % 16);
  Player_SetShirt(tw::kMidfielder, 1);
  Bid(tw::kLeagueClub, 100000);
  DueToday();
  BidDecisionStep();
  EXPECT_EQ(Player_GetClub(player), tw::kHumanClub);
  EXPECT_EQ(Player_GetWage(player), 2);
  EXPECT_TRUE(NoBidFor(player));
  const auto shown = ShownNews();
  ASSERT_FALSE(shown.empty());
  SetNewsArgs(tw::kHumanClub, tw::kLeagueClub, player, -1, -1, -1, -1, -1, -1);
  EXPECT_TRUE(IsNewsOfKind(shown.back(), 144)) << shown.back();
}

// The loan bid is made while he is on the loan list. Whether it is taken depends on the list on
// the answer day: listed, he goes to club 3 on loan with news kind 4; unlisted, he stays with news
// kind 76, which carries no second club.
TEST_F(DecisionTest, ALoanBidTakesThePlayerOnLoanWhileHeIsOnTheList) {
  const struct {
    int loanListed;
    int16_t club, onLoan;
    int kind;
  } cases[] = {{1, tw::kForeignClub, 1, 4}, {0, tw::kHumanClub, 0, 76}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loanListed);
    BuildMarketWorld();
    SetUp();
    Player_SetClub(player, tw::kHumanClub);
    Player_SetLoanList(player, 1);
    Bid(tw::kForeignClub, LOAN_BID_PRICE);
    Player_SetLoanList(player, c.loanListed);
    DueToday();
    BidDecisionStep();
    EXPECT_EQ(Player_GetClub(player), c.club);
    EXPECT_EQ(Player_GetOnLoan(player), c.onLoan);
    EXPECT_TRUE(NoBidFor(player));
    const auto shown = ShownNews();
    ASSERT_EQ(shown.size(), 2u);  // the bid's own news, then the answer
    SetNewsArgs(tw::kHumanClub, c.kind == 4 ? tw::kForeignClub : -1, player, -1, -1, 300 + 2, -1, -1, -1);
    EXPECT_TRUE(IsNewsOfKind(shown[1], c.kind)) << shown[1];
  }
}

// Club 1's balance is set to 0 before it bids. The loan bid still takes him; the 100,000 bid
// cannot.
TEST_F(DecisionTest, ABorrowerNeedsNoMoneyForALoan) {
  // A loan bid's price only marks it: a club with nothing to spend still
  // takes the player on loan, but it cannot buy him.
  const struct {
    int32_t price;
    int16_t club, onLoan;
  } cases[] = {{LOAN_BID_PRICE, tw::kLeagueClub, 1}, {100000, tw::kHumanClub, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.price);
    BuildMarketWorld();
    SetUp();
    Player_SetClub(player, tw::kHumanClub);
    Player_SetLoanList(player, 1);
    market::WriteBalance(tw::kLeagueClub, 0);
    Bid(tw::kLeagueClub, c.price);
    DueToday();
    BidDecisionStep();
    EXPECT_EQ(Player_GetClub(player), c.club);
    EXPECT_EQ(Player_GetOnLoan(player), c.onLoan);
    EXPECT_TRUE(NoBidFor(player));
  }
}

// A human club's winning bid does not move the player. Two steps put him in the manager's pending
// contracts only once, while the answer slot stays at one day and the bid stays in slot 2.
TEST_F(DecisionTest, AHumanClubsWonBidWaitsForItsManager) {
  Bid(tw::kHumanClub, 100000);
  DueToday();
  BidDecisionStep();
  BidDecisionStep();
  EXPECT_EQ(Player_GetClub(player), tw::kLeagueClub);
  // In the manager's contract slots once, though both days put it there.
  EXPECT_EQ(GNW_GetHumanContracts(1), player);
  GNW_RemovePendingContract(player);
  EXPECT_EQ(GNW_HasPendingContracts(), 0);
  EXPECT_EQ(BidInfo_GetPlayer(0), player);
  EXPECT_EQ(BidInfo_GetDays(0), 1);
  EXPECT_EQ(Club_GetBidPlayer(tw::kHumanClub, 2), player);
}

// A computer bidder drops a player injured for 10 but waits out an injury of 4. An absence of type
// 0 is waited out whatever its time. The answer slot goes only when no human club's bid holds it.
TEST_F(DecisionTest, ComputerClubsGiveUpAPlayerOutForLong) {
  const struct {
    const char* what;
    int16_t type, time;
    bool humanBid;
    bool computerBidStays, slotStays;
  } cases[] = {
      {"an injury of 10: the computer withdraws, the slot goes", 12, 10, false, false, false},
      {"the human club's bid keeps the slot", 12, 10, true, false, true},
      {"an injury of 4 is waited for", 12, 4, false, true, true},
      {"absent without leave is waited for", 0, 10, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BuildMarketWorld();
    SetUp();
    Bid(tw::kForeignClub, 1000000);
    if (c.humanBid) Bid(tw::kHumanClub, 100000);
    BidInfo_SetPlayer(0, player);
    BidInfo_SetDays(0, 5);
    Patient_SetPlayerNo(0, player);
    Patient_SetInjuryType(0, c.type);
    Patient_SetInjuryTime(0, c.time);
    Player_SetInFlag(player, 1);
    BidDecisionStep();
    EXPECT_EQ(Club_GetBidPlayer(tw::kForeignClub, 2) == player, c.computerBidStays);
    EXPECT_EQ(BidInfo_GetPlayer(0) == player, c.slotStays);
    if (c.humanBid) {
      EXPECT_EQ(Club_GetBidPlayer(tw::kHumanClub, 2), player);
    }
  }
}

// ---- a played world ----

class MarketCareerTest : public CareerWorldTest {};

// A season on, the figures of the market stay in their ranges, and a round
// of computer bids, answered day by day, keeps every club's money and leaves
// no bid waiting for an answer that will never come.
TEST_F(MarketCareerTest, BidsOnAPlayedWorldKeepTheMoneyAndEveryBidIsAnswered) {
  // The career world is one season on, so values, budgets and wages come from a played world, not
  // from the fixture's set figures.
  const int16_t human = LoadCareerWorld({.country = 0, .seed = 1, .club = -1, .seasons = 1});
  ASSERT_GE(human, 0);
  PlatSetVirtualAutoAdvance(true);  // the ticker waits for pointer frames

  // Every club's spending budget must be non-negative, and its maximum wage must lie within 0 to
  // 50,000.
  for (int16_t club = 0; club < NUM_CLUBS; ++club) {
    ASSERT_GE(GetClubSpendingBudget(club), 0) << club;
    const int32_t top = CalcClubMaxWage(club);
    ASSERT_GE(top, 0) << club;
    ASSERT_LE(top, 50000) << club;
  }
  // Only every 97th player is checked, enough to sample the table without walking all of it.
  for (int16_t p = 0; p < PlayerCount; p = static_cast<int16_t>(p + 97)) {
    ASSERT_GE(GetPlayerValue(p), 0) << p;
    ASSERT_GE(GetPlayerAskingPrice(p), 0) << p;
    ASSERT_GE(GetPlayerWageDemand(p, human), 50) << p;
  }

  // A fixed seed makes the choice of targets and prices the same on every run.
  GameSeedRandom(11);
  const int64_t moneyBefore = WorldMoney();
  std::vector<int16_t> targets, owners;
  for (int16_t club = 0; club < NUM_CLUBS && targets.size() < 60; ++club) {
    // Only clubs with control 0, in the game's country and in divisions up to 5 make offers.
    if (Club_GetControl(club) != 0 || Club_GetCountry(club) != GameCountry || Club_GetDivision(club) > 5) continue;
    for (int attempt = 0; attempt < 20; ++attempt) {
      const int16_t p = static_cast<int16_t>(GameRandom() % PlayerCount);
      const int16_t owner = Player_GetClub(p);
      if (owner == club || owner >= NUM_CLUBS || Player_GetWage(p) == 0 || Player_GetPosition(p) == POSITION_MANAGER)
        continue;
      const int16_t slot = BidInfo_FindFreeSlot();
      // Odd attempts offer the player's value; even ones offer half his asking price and, by the
      // last argument, a different bid kind.
      const int32_t price = attempt % 2 ? GetPlayerValue(p) : GetPlayerAskingPrice(p) / 2;
      if (MakeTransferOffer(club, p, price, Player_GetStoredPosition(p), static_cast<int16_t>(attempt % 2)) != p)
        continue;
      // An answer slot is started only when the offer did not already make one, so no player gets
      // two slots.
      if (BidInfo_FindPlayer(p) == -1) BidInfo_Start(p, slot);
      targets.push_back(p);
      owners.push_back(owner);
      break;
    }
  }
  // At least 30 offers must have been accepted for the round to say anything.
  ASSERT_GE(targets.size(), 30u);

  // Sixteen steps are expected to answer every slot the round started, as the checks below
  // require.
  for (int day = 0; day < 16; ++day) BidDecisionStep();

  // All sales together must keep the world's money unchanged, with every answer slot and every
  // club bid slot left empty.
  EXPECT_EQ(WorldMoney(), moneyBefore);
  for (int16_t slot = 0; slot < NUM_BID_INFOS; ++slot) EXPECT_EQ(BidInfo_GetPlayer(slot), -1) << slot;
  for (int16_t club = 0; club < NUM_CLUBS; ++club)
    for (int slot = 0; slot < NUM_CLUB_BIDS; ++slot) EXPECT_EQ(Club_GetBidPlayer(club, slot), -1) << club;
  int moved = 0;
  // At least one target must have changed clubs, so the round did more than turn every bid down.
  for (size_t i = 0; i < targets.size(); ++i) moved += Player_GetClub(targets[i]) != owners[i];
  EXPECT_GT(moved, 0);
}

}  // namespace
