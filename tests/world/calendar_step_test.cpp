/*
 * Tests the one-day step of a CalendarDate, the flags it returns for crossing into a new week or
 * month, month lengths with the leap-year rule, stepping the shared season date counters through a
 * whole season, and finding the date a number of season days ahead. Calendar_StepDate changes the
 * date it is given and returns a bit mask. AdvanceDayCounters steps the global DayOfMonth, Month,
 * Year and Weekday. Calendar_DateOfDay counts forward from the global date and DayOfSeason.
 */
#include "world/calendar_step.h"

#include "world/seasonstate.h"
#include "support/engine_fixture.h"

namespace {

class CalendarStepTest : public EngineTest {};

TEST_F(CalendarStepTest, ADayStepMovesTheDateAndSaysWhatItCrossed) {
  // A date is written {weekday, dayOfMonth, month, year}; months count from 0, so 6 is July and 8
  // is the 30-day September. Weekday 0 is Saturday.
  struct Case {
    const char* what;
    CalendarDate from, to;
    int crossed;
  };
  // A year end sets only CALENDAR_NEW_MONTH, since no separate year flag is expected. An
  // out-of-range weekday such as 9 steps to 0 as a new week. Month 14 is read as a 31-day month
  // and steps to January of the next year.
  const Case cases[] = {
      {"a day within a month", {0, 10, 6, 1999}, {1, 11, 6, 1999}, 0},
      {"a new week", {6, 16, 6, 1999}, {0, 17, 6, 1999}, CALENDAR_NEW_WEEK},
      {"a month end", {2, 31, 6, 1999}, {3, 1, 7, 1999}, CALENDAR_NEW_MONTH},
      {"a 30-day month", {2, 30, 8, 1999}, {3, 1, 9, 1999}, CALENDAR_NEW_MONTH},
      {"week and month together", {6, 31, 9, 1999}, {0, 1, 10, 1999}, CALENDAR_NEW_WEEK | CALENDAR_NEW_MONTH},
      {"the year end", {5, 31, 11, 1999}, {6, 1, 0, 2000}, CALENDAR_NEW_MONTH},
      {"28 February of a leap year", {1, 28, 1, 2000}, {2, 29, 1, 2000}, 0},
      {"29 February", {2, 29, 1, 2000}, {3, 1, 2, 2000}, CALENDAR_NEW_MONTH},
      {"28 February of another year", {1, 28, 1, 1999}, {2, 1, 2, 1999}, CALENDAR_NEW_MONTH},
      {"a weekday out of range wraps", {9, 3, 3, 2001}, {0, 4, 3, 2001}, CALENDAR_NEW_WEEK},
      {"a month out of range ends on the 31st", {1, 31, 14, 2001}, {2, 1, 0, 2002}, CALENDAR_NEW_MONTH},
  };
  for (const Case& c : cases) {
    // The case is copied because the step changes the date in place.
    CalendarDate date = c.from;
    EXPECT_EQ(Calendar_StepDate(date), c.crossed) << c.what;
    EXPECT_EQ(date.weekday, c.to.weekday) << c.what;
    EXPECT_EQ(date.dayOfMonth, c.to.dayOfMonth) << c.what;
    EXPECT_EQ(date.month, c.to.month) << c.what;
    EXPECT_EQ(date.year, c.to.year) << c.what;
  }
  // Month 1 is February; any month outside 0-11, such as -1 or 12, gives 31 days.
  EXPECT_EQ(Calendar_MonthLength(1, 2004), 29);
  EXPECT_EQ(Calendar_MonthLength(1, 2003), 28);
  EXPECT_EQ(Calendar_MonthLength(-1, 2003), 31);
  EXPECT_EQ(Calendar_MonthLength(12, 2003), 31);
}

TEST_F(CalendarStepTest, TheCountersStepTheSeasonStateDateButNotTheDayOfTheSeason) {
  SeasonState_Reset();  // Saturday 10 July 1999, weekday 0
  int weeks = 0, months = 0;
  // 366 steps from 10 July 1999 land on 10 July 2000, because 29 February 2000 falls in between.
  // The weekday wraps from 6 to 0 at steps 7, 14 and so on up to 364, which is 52 new weeks. The
  // month starts from 1 August through 1 July give 12 new months.
  for (int day = 0; day < 366; ++day) {
    const int crossed = AdvanceDayCounters();
    weeks += (crossed & CALENDAR_NEW_WEEK) != 0;
    months += (crossed & CALENDAR_NEW_MONTH) != 0;
  }
  // A leap season: Monday 10 July 2000.
  EXPECT_EQ(DayOfSeason, 0);
  EXPECT_EQ(DayOfMonth, 10);
  EXPECT_EQ(Month, 6);
  EXPECT_EQ(Year, 2000);
  // 366 = 52 × 7 + 2, so weekday 0 (Saturday) moves on to 2 (Monday).
  EXPECT_EQ(Weekday, 2);
  EXPECT_EQ(weeks, 52);
  EXPECT_EQ(months, 12);
}

TEST_F(CalendarStepTest, TheDateOfALaterDay) {
  SeasonState_Reset();
  // Day 168 is 21 days to 31 July, then +31 +30 +31 +30 = 143 to 30 November, then +25 to 25
  // December. Because 168 % 7 = 0, it is a Saturday again.
  CalendarDate christmas = Calendar_DateOfDay(168);
  EXPECT_EQ(christmas.dayOfMonth, 25);
  EXPECT_EQ(christmas.month, 11);
  EXPECT_EQ(christmas.weekday, 0);
  DayOfSeason = 100;  // an earlier day than today answers today's date
  CalendarDate today = Calendar_DateOfDay(40);
  EXPECT_EQ(today.dayOfMonth, 10);
  EXPECT_EQ(today.month, 6);
  // Far ahead stops a season on.
  DayOfSeason = 0;
  // Any day past the end of the season gives the date one season on from today.
  CalendarDate far = Calendar_DateOfDay(30000);
  EXPECT_EQ(far.year, 2000);
  EXPECT_EQ(far.month, 6);
  EXPECT_EQ(far.dayOfMonth, 10);
}

}  // namespace
