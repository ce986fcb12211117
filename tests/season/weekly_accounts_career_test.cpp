// The human club's account of the week as the game's own day loop fills it:
// the gate money of its matches (after the levy) and its other income (prize
// money), from the first day of the week on.
#include <gtest/gtest.h>

#include <cstdint>

#include "season/matchday.h"
#include "season/seasonfacade.h"
#include "world/seasonstate.h"
#include "support/career_world.h"
#include "world/calendar.h"
#include "world/clubs.h"
#include "world/funcs.h"
#include "world/weeklyaccounts.h"

namespace {

class WeeklyAccountsCareerTest : public CareerWorldTest {};

TEST_F(WeeklyAccountsCareerTest, MatchDaysFillTheWeeksGateAndOtherIncome) {
  const int16_t human = LoadCareerWorld({.country = 0, .seed = 1, .club = -1, .seasons = 0});
  ASSERT_GE(human, 0);

  // What the week's matches brought the club, counted from its records.
  int64_t weekGate = 0, weekOther = 0;
  int homeGates = 0, days = 0;
  for (; days < 120 && homeGates < 3; ++days) {
    const int32_t receipts = Club_GetGateReceipts(human);
    const int32_t other = Club_GetMiscIn(human);
    const int levy = GateLevyPercent();
    while (GNW_PlayNextFixture() != NO_FIXTURE_LEFT) {
    }
    const int32_t gate = Club_GetGateReceipts(human) - receipts;
    if (gate > 0) ++homeGates;
    weekGate += gate - levy * gate / 100;
    weekOther += Club_GetMiscIn(human) - other;
    EXPECT_EQ(WeeklyAccounts.figures[WEEKLY_MATCH_INCOME], weekGate) << "day " << DayOfSeason;
    EXPECT_EQ(WeeklyAccounts.figures[WEEKLY_MISC_INCOME], weekOther) << "day " << DayOfSeason;

    GNW_AdvanceDay();
    if (Weekday == 0) weekGate = weekOther = 0;  // a new week's account
  }
  EXPECT_EQ(homeGates, 3) << "the human club played too few home matches in " << days << " days";
}

}  // namespace
