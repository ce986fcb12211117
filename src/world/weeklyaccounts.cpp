/*
 * Holds one global week record: Reset snapshots the human club's balance and zeroes the figures,
 * the two Add functions accumulate into fixed income slots, and Clear zeroes everything on a world
 * reset.
 */
#include "world/weeklyaccounts.h"

#include "engine/reset.h"
#include "world/clubs.h"

WeeklyAccountsRecord WeeklyAccounts;

void WeeklyAccounts_Reset() {
  const int16_t club = FindHumanClub(1);
  WeeklyAccounts = WeeklyAccountsRecord{};
  // A negative club index means no club, so the opening balance becomes 0.
  WeeklyAccounts.weekStartBalance = club >= 0 ? Club_GetBalance(club) : 0;
}

void WeeklyAccounts_AddMatchIncome(int32_t amount) { WeeklyAccounts.figures[WEEKLY_MATCH_INCOME] += amount; }
void WeeklyAccounts_AddMiscIncome(int32_t amount) { WeeklyAccounts.figures[WEEKLY_MISC_INCOME] += amount; }

void WeeklyAccounts_Clear() { WeeklyAccounts = WeeklyAccountsRecord{}; }
// Clear runs with the world reset group, not at each week's start.
REGISTER_RESET(RESET_WORLD, WeeklyAccounts_Clear);
