// The Finances screen of a new career as the game's own day loop plays it: a
// player bought, one sold and the gates of home matches, then weeks go by
// (each week starts the clubs' running money totals from 0). The screen's
// figures still add up: the balance brought forward, plus the income total,
// less the expenditure total, is the current balance; but for what a club
// paid beyond a balance held at 0, which its rows count and its balance
// never held.
#include "menus/screens/office/finances.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "clubsim/clubfacade.h"
#include "menus/menu_harness.h"
#include "menus/system/front_end_state.h"
#include "season/matchday.h"
#include "season/seasonfacade.h"
#include "support/career_world.h"
#include "world/clubs.h"
#include "world/language_table.h"
#include "world/funcs.h"
#include "world/players.h"
#include "world/seasonstate.h"
#include "world/squadlist.h"
#include "world/text_numbers.h"

namespace {

constexpr int32_t kPurchaseFee = 2300000;
constexpr int32_t kSaleFee = 530000;
constexpr int kWeekTurnWeekday = 2;  // the day the running money totals start again

class FinancesCareerTest : public CareerWorldTest {
 protected:
  static const FinancesView& Open(int16_t club) {
    MenuManager = 1;
    MenuClub = club;
    SetMenuEvent(MENU_EVENT_INIT);
    Finances_Handler(nullptr);
    SetMenuEvent(MENU_EVENT_DRAW);
    return Finances_View();
  }
  // The screen's own sum: brought forward, plus income, less expenditure.
  static int64_t Reckoned(const FinancesView& v) {
    return int64_t{v.broughtForward} + v.incomeTotal - v.expenditureTotal;
  }
  // A player of another league club of the game country with a squad to spare.
  static int16_t PlayerToBuy(int16_t human) {
    for (int16_t club = 0; club < NUM_CLUBS; ++club) {
      if (club == human || Club_GetFullRecord(club) == nullptr || Club_GetCountry(club) != GameCountry ||
          Club_GetDivision(club) >= 6)
        continue;
      BuildClubSquadList(club);
      if (SquadListLength >= 20) return SquadList[SquadListLength - 1];
    }
    return -1;
  }
  static int16_t BuyingClub(int16_t human, int16_t other) {
    for (int16_t club = 0; club < NUM_CLUBS; ++club)
      if (club != human && club != other && Club_GetFullRecord(club) != nullptr &&
          Club_GetCountry(club) == GameCountry && Club_GetDivision(club) < 6 && Club_GetBalance(club) > kSaleFee)
        return club;
    return -1;
  }
  // Plays today's fixtures and moves on a day; answers the human club's gate
  // receipts of the day.
  static int32_t PlayDay(int16_t human) {
    const int32_t gate = Club_GetGateReceipts(human);
    while (GNW_PlayNextFixture() != NO_FIXTURE_LEFT) {
    }
    const int32_t today = Club_GetGateReceipts(human) - gate;
    GNW_AdvanceDay();
    return today;
  }
};

}  // namespace

TEST_F(FinancesCareerTest, ReconcilesAfterAPurchaseASaleAndAHomeGateWeeksLater) {
  const int16_t human = LoadCareerWorld({.country = 0, .seed = 1, .club = -1, .seasons = 0});
  ASSERT_GE(human, 0);
  const FinancesView& start = Open(human);
  ASSERT_EQ(Reckoned(start), start.balance) << "a new career's figures";

  const int16_t bought = PlayerToBuy(human);
  ASSERT_GE(bought, 0);
  const int16_t seller = Player_GetClub(bought);
  ASSERT_GT(Club_GetBalance(human), kPurchaseFee);
  GNW_TransferPlayer(bought, human, kPurchaseFee, 0);
  ASSERT_EQ(Player_GetClub(bought), human);

  BuildClubSquadList(human);
  const int16_t sold = SquadList[SquadListLength - 1];
  const int16_t buyer = BuyingClub(human, seller);
  ASSERT_GE(buyer, 0);
  GNW_TransferPlayer(sold, buyer, kSaleFee, 0);
  ASSERT_EQ(Player_GetClub(sold), buyer);

  const FinancesView& dealt = Open(human);
  EXPECT_EQ(Reckoned(dealt), dealt.balance) << "the day of the deals";

  // On to a home gate, then past two turns of the week.
  int32_t gates = 0;
  int weekTurns = 0;
  for (int day = 0; day < 120 && (gates == 0 || weekTurns < 2); ++day) {
    gates += PlayDay(human);
    if (gates > 0 && Weekday == kWeekTurnWeekday) ++weekTurns;
    const FinancesView& v = Open(human);
    ASSERT_EQ(Reckoned(v), v.balance) << "day " << DayOfSeason << ", " << DayOfMonth << "/" << Month + 1;
  }
  ASSERT_GT(gates, 0) << "no home gate in 120 days";
  ASSERT_EQ(weekTurns, 2);

  // Each of the three is still in its row.
  const FinancesView& v = Open(human);
  EXPECT_GE(v.income[0], gates) << "gate receipts";
  EXPECT_GE(v.income[1], kSaleFee) << "sales";
  EXPECT_GE(v.expenditure[1], kPurchaseFee) << "signings";
  EXPECT_EQ(Reckoned(v), v.balance);
}

// A balance never falls below 0, and wages are paid while it is above the
// overdraft limit, which a balance of 0 always is: a club that spends all but
// a little on a signing pays the week's wages in full all the same. Its
// balance stays at 0, its wages row counts the whole bill, and the pool is
// paid the whole bill: what the balance could not cover comes into the world,
// and the rows fall short of the balance by just that. The screen says so.
TEST_F(FinancesCareerTest, WagesBeyondABalanceHeldAtZeroStandInTheRows) {
  const int16_t human = LoadCareerWorld({.country = 0, .seed = 1, .club = -1, .seasons = 0});
  ASSERT_GE(human, 0);
  constexpr int32_t kLeft = 1000;  // less than a week's wages
  const int16_t bought = PlayerToBuy(human);
  ASSERT_GE(bought, 0);
  GNW_TransferPlayer(bought, human, Club_GetBalance(human) - kLeft, 0);
  ASSERT_EQ(Player_GetClub(bought), human);
  const FinancesView& before = Open(human);
  ASSERT_EQ(before.balance, kLeft);
  ASSERT_EQ(Reckoned(before), before.balance) << "the signing is in its row";
  const int32_t wagesBefore = before.expenditure[0];
  const int64_t spentBefore = before.expenditureTotal;
  const int64_t madeBefore = MoneyFlow_Total();

  int wageDays = 0;
  for (int day = 0; day < 14 && wageDays == 0; ++day) {
    PlayDay(human);
    if (Weekday == kWeekTurnWeekday) ++wageDays;
  }
  ASSERT_EQ(wageDays, 1);
  const FinancesView& v = Open(human);
  const int64_t spent = v.expenditureTotal - spentBefore;
  EXPECT_EQ(v.balance, 0) << "held at 0";
  EXPECT_GT(v.expenditure[0] - wagesBefore, kLeft) << "the week's wages, in full";
  const int64_t made = MoneyFlow_Total() - madeBefore;
  EXPECT_EQ(made, spent - kLeft) << "paid beyond the balance: into the world";
  EXPECT_EQ(Reckoned(v), int64_t{v.balance} - made) << "the rows count it, the balance never held it";

  bool told = false;
  for (const MenuItem* item = FinancesMenu; item->type != MI_END; ++item)
    told |= item->type == MI_TEXTNO && item->a.number == FINANCES_HELD_AT_ZERO_TEXT;
  EXPECT_TRUE(told);
  EXPECT_STREQ(GetTextNoAddr(FINANCES_HELD_AT_ZERO_TEXT),
               "A balance never falls below 0: wages and bills it cannot cover still count in full in the rows.");
}
