/*
 * Tests Calendar_DayOfYear, which turns a day and month into a season day number counted from the
 * global date and DayOfSeason. The count wraps after 365 to 0, and a date that can never come
 * gives -1. Also covered: the window-end deadline getter, the progress bar reset,
 * DailySlot_TakeRandom's draw of officials from the game's random stream, and freeing every daily
 * slot by hand or through the module reset. The fixture resets the season state before and after
 * each test, so the global date a test sets does not reach the next one.
 */
#include "world/calendar.h"

#include <vector>

#include "engine/rand.h"
#include "engine/reset.h"
#include "world/progress.h"
#include "world/seasonstate.h"
#include "support/engine_fixture.h"

namespace {

class CalendarTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SeasonState_Reset();  // 10 July 1999, day 0 of the season
  }
  void TearDown() override {
    SeasonState_Reset();
    EngineTest::TearDown();
  }
  // Sets the four global date counters directly, narrowed to int16_t, without stepping the
  // calendar.
  static void Today(int dayOfSeason, int dayOfMonth, int month, int year) {
    DayOfSeason = static_cast<int16_t>(dayOfSeason);
    DayOfMonth = static_cast<int16_t>(dayOfMonth);
    Month = static_cast<int16_t>(month);
    Year = static_cast<int16_t>(year);
  }
};

struct DateCase {
  const char* what;
  int dayOfMonth, month;
  int expected;
};

TEST_F(CalendarTest, DaysOfTheFirstSeasonFromTenthJuly1999) {
  // Each expected value is a count of days after 10 July 1999. 31 July is 21 on and 31 August is
  // 21 + 31 = 52. Because 2000 is a leap year, 29 February is 234 and 9 July 2000 is 365, the last
  // day of a season numbered 0-365.
  const DateCase cases[] = {
      {"today", 10, 6, 0},
      {"tomorrow, Sunday 11 July", 11, 6, 1},
      {"the end of July", 31, 6, 21},
      {"over the month end", 1, 7, 22},
      {"31 August", 31, 7, 52},
      {"1 September", 1, 8, 53},
      {"30 September", 30, 8, 82},
      {"1 October", 1, 9, 83},
      {"31 December", 31, 11, 174},
      {"over the year end", 1, 0, 175},
      {"31 January 2000", 31, 0, 205},
      {"29 February 2000, a leap year", 29, 1, 234},
      {"1 March 2000", 1, 2, 235},
      {"30 June 2000", 30, 5, 356},
      {"9 July 2000, the last day of a leap season", 9, 6, 365},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Calendar_DayOfYear(static_cast<int16_t>(c.dayOfMonth), static_cast<int16_t>(c.month)), c.expected);
  }
  // The calendar itself is not moved.
  EXPECT_EQ(DayOfMonth, 10);
  EXPECT_EQ(Month, 6);
  EXPECT_EQ(Year, 1999);
  EXPECT_EQ(DayOfSeason, 0);
}

TEST_F(CalendarTest, TwentyNinthFebruaryOnlyInYearsDivisibleByFour) {
  // The season that starts 10 July 2000 contains February 2001, which has no 29th. So 1 March
  // takes 234, where a leap season gives it 235.
  Today(0, 10, 6, 2000);  // the season of February 2001
  EXPECT_EQ(Calendar_DayOfYear(28, 1), 233);
  EXPECT_EQ(Calendar_DayOfYear(1, 2), 234);  // 28 February 2001 is followed by 1 March
  // 29 February next comes in 2004: 1,329 days on, counted round the season's days 0-365.
  EXPECT_EQ(Calendar_DayOfYear(29, 1), 1329 % 366);
  Today(0, 10, 6, 2003);
  // The season from 10 July 2003 holds February 2004, so 29 February exists and comes 234 days on.
  EXPECT_EQ(Calendar_DayOfYear(29, 1), 234);
  Today(0, 10, 6, 2099);  // the rule is the year divisible by four, 2100 included
  // 1 March 2100 answers 235, one more than in a 28-day February, so 2100 is counted as a leap
  // year.
  EXPECT_EQ(Calendar_DayOfYear(1, 2), 235);
}

TEST_F(CalendarTest, ADatePassedThisYearWrapsThroughDay365ToZero) {
  // A date that has passed this year is counted into next year. From 26 January 2000 to 1 January
  // 2001 is 366 - 25 = 341 days, and 200 + 341 = 541 wraps to 175.
  Today(200, 26, 0, 2000);  // 26 January 2000
  // 1 January 2001 is 341 days on: day 200 counts to 365, then 0 and on.
  EXPECT_EQ(Calendar_DayOfYear(1, 0), (200 + 341) - 366);
  EXPECT_EQ(Calendar_DayOfYear(25, 0), (200 + 365) - 366);
  EXPECT_EQ(Calendar_DayOfYear(26, 0), 200);
  EXPECT_EQ(Calendar_DayOfYear(27, 0), 201);
  // The day count wraps after 365 even where a season skips it.
  Today(364, 9, 6, 2001);
  EXPECT_EQ(Calendar_DayOfYear(10, 6), 365);
  EXPECT_EQ(Calendar_DayOfYear(11, 6), 0);
}

TEST_F(CalendarTest, ADateThatNeverComesAnswersMinusOne) {
  // The impossible dates are 30 February, 31 April, 32 January, day 0, and months 12 and -1.
  for (auto [day, month] : {std::pair{30, 1}, {31, 3}, {32, 0}, {0, 5}, {1, 12}, {1, -1}}) {
    SCOPED_TRACE(testing::Message() << day << "/" << month);
    EXPECT_EQ(Calendar_DayOfYear(static_cast<int16_t>(day), static_cast<int16_t>(month)), -1);
  }
}

TEST_F(CalendarTest, WindowEndDayAndProgressWords) {
  // Season_GetWindowEndDay answers whatever DeadlineDay3 holds, and ProgressBar_Reset sets both
  // progress words to -1.
  DeadlineDay3 = 247;
  EXPECT_EQ(Season_GetWindowEndDay(), 247);
  ProgressWords = {19, 5};
  ProgressBar_Reset();
  EXPECT_EQ(ProgressWords.total, -1);
  EXPECT_EQ(ProgressWords.step, -1);
}

// The draws TakeRandom will make from a seed.
std::vector<int> Draws(uint32_t seed, int count) {
  // Draws each value as TakeRandom would, by taking GameRandom() modulo NUM_OFFICIALS. It then
  // reseeds with the same seed so that the next TakeRandom call sees exactly these draws.
  GameSeedRandom(seed);
  std::vector<int> draws;
  for (int i = 0; i < count; ++i) draws.push_back(GameRandom() % NUM_OFFICIALS);
  GameSeedRandom(seed);
  return draws;
}

TEST_F(CalendarTest, TakeRandomTakesTheFirstFreeDrawnOfficial) {
  const std::vector<int> draws = Draws(1234, 3);
  // Every slot starts free, so the first draw is taken. Taking copies the official's foul and card
  // values from OfficialTable into the slot.
  EXPECT_EQ(DailySlot_TakeRandom(), draws[0]);
  EXPECT_EQ(DailySlots[draws[0]].taken, 1);
  EXPECT_EQ(DailySlots[draws[0]].foulValue, OfficialTable[draws[0]].foulValue);
  EXPECT_EQ(DailySlots[draws[0]].cardValue, OfficialTable[draws[0]].cardValue);

  // A taken official is drawn past.
  const std::vector<int> next = Draws(99, 3);
  for (DailySlotRecord& slot : DailySlots) slot.taken = 0;
  DailySlots[next[0]].taken = 1;
  // If the second draw hits the same taken official, the third draw is the first free one.
  int expected = next[1] == next[0] ? next[2] : next[1];
  EXPECT_EQ(DailySlot_TakeRandom(), expected);
}

TEST_F(CalendarTest, AHundredTakenDrawsAnswerZero) {
  // Every official taken: exactly 100 draws, then 0, although official 0 is taken too.
  for (DailySlotRecord& slot : DailySlots) slot.taken = 1;
  // Records the 101st value of seed 7. Finding it as the next value after TakeRandom proves that
  // the call drew exactly 100 times.
  GameSeedRandom(7);
  for (int i = 0; i < 100; ++i) GameRandom();
  const int afterHundred = GameRandom();
  GameSeedRandom(7);
  EXPECT_EQ(DailySlot_TakeRandom(), 0);
  EXPECT_EQ(GameRandom(), afterHundred);

  // Only one official free: found when one of the 100 draws meets him ...
  const std::vector<int> draws = Draws(42, 100);
  // Only draws[60] is free. The call returns it on the first draw that meets it and marks it
  // taken.
  const int drawn60th = draws[60];
  DailySlots[drawn60th].taken = 0;
  EXPECT_EQ(DailySlot_TakeRandom(), drawn60th);
  EXPECT_EQ(DailySlots[drawn60th].taken, 1);

  // ... else 0, and he stays free.
  std::vector<bool> met(NUM_OFFICIALS, false);
  // Looks for the highest-numbered official that none of the 100 draws meets. Freeing that
  // official shows a free slot is not found unless it is drawn: the call answers 0, takes nobody,
  // and official 0 stays taken.
  for (int d : Draws(42, 100)) met[d] = true;
  int never = NUM_OFFICIALS - 1;
  while (never > 0 && met[never]) --never;
  // Needed because with every official met there would be no unreachable free slot to test.
  ASSERT_GT(never, 0) << "100 draws met every official but 0";
  DailySlots[never].taken = 0;
  EXPECT_EQ(DailySlot_TakeRandom(), 0);
  EXPECT_EQ(DailySlots[never].taken, 0);
  EXPECT_EQ(DailySlots[0].taken, 1);
}

TEST_F(CalendarTest, ClearAllAndResetFreeEveryOfficial) {
  for (DailySlotRecord& slot : DailySlots) slot.taken = 1;
  // Frees every slot and restores its values from OfficialTable. ResetAllModules below does the
  // same and also sets both progress words to -1.
  DailySlot_ClearAll();
  for (int i = 0; i < NUM_OFFICIALS; ++i) {
    EXPECT_EQ(DailySlots[i].taken, 0);
    EXPECT_EQ(DailySlots[i].foulValue, OfficialTable[i].foulValue);
    EXPECT_EQ(DailySlots[i].favouredSide, OfficialTable[i].favouredSide);
  }
  DailySlots[3].taken = 1;
  DailySlots[4].foulValue = 0;
  ProgressWords = {19, 3};
  ResetAllModules();
  EXPECT_EQ(DailySlots[3].taken, 0);
  EXPECT_EQ(DailySlots[4].foulValue, OfficialTable[4].foulValue);
  EXPECT_EQ(ProgressWords.total, -1);
  EXPECT_EQ(ProgressWords.step, -1);
}

}  // namespace
