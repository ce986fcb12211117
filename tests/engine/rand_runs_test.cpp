// Runs of the generator's rolls on several chains side by side give what the
// plain loop of single steps gives, down to the state they end in; the
// remainder without a division is the remainder.
#include "engine/rand_runs.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Start states spread over the whole range, the edges included.
std::vector<uint32_t> StartStates() {
  std::vector<uint32_t> states = {0u, 1u, 12345u, 0x7fffffffu, 0x80000000u, 0xffffffffu};
  uint32_t s = 0x2468ace1u;
  for (int k = 0; k < 60; ++k) states.push_back(s = s * 2654435761u + 97u);
  return states;
}

// Counts of rolls: none, each remainder by the chain width, and long runs.
const int32_t kRunLengths[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 64, 99, 1000, 1003};

TEST(GameRandomJumpTest, AJumpOfNStepsIsTheAdvanceByN) {
  for (const uint32_t n : {0u, 1u, 2u, 3u, 4u, 5u, 8u, 1000u, 65537u})
    for (const uint32_t state : StartStates())
      EXPECT_EQ(GameRandomJumpOf(n).From(state), GameRandomAdvance(state, static_cast<int32_t>(n))) << n;
}

// A skip lands where as many single steps would, from its table up to the
// short limit and by the generator's advance past it.
TEST(GameRandomJumpTest, ASkipIsThatManySingleSteps) {
  for (const int32_t n : {0, 1, 2, 17, 63, GAME_RANDOM_SHORT_SKIP, GAME_RANDOM_SHORT_SKIP + 1, 1000})
    for (const uint32_t state : StartStates()) {
      uint32_t stepped = state;
      for (int32_t k = 0; k < n; ++k) GameRandomStep(&stepped);
      EXPECT_EQ(GameRandomSkip(state, n), stepped) << n;
    }
}

TEST(GameRandomRunTest, ACountOfHitsIsThePlainLoopsCountAndEndsInItsState) {
  struct Case {
    const char* name;
    bool (*hit)(int);
  };
  const Case cases[] = {
      {"% 20 == 1", [](int roll) { return roll % 20 == 1; }},
      {"% 5 == 0", [](int roll) { return roll % 5 == 0; }},
      {"% 17 == 1", [](int roll) { return roll % 17 == 1; }},
      {"every roll", [](int) { return true; }},
      {"no roll", [](int) { return false; }},
  };
  for (const Case& c : cases)
    for (const int32_t count : kRunLengths)
      for (const uint32_t start : StartStates()) {
        uint32_t plain = start;
        int32_t expected = 0;
        for (int32_t k = 0; k < count; ++k) expected += c.hit(GameRandomStep(&plain)) ? 1 : 0;
        uint32_t state = start;
        ASSERT_EQ(GameRandomCount(&state, count, c.hit), expected) << c.name << ", " << count << " from " << start;
        ASSERT_EQ(state, plain) << c.name << ", " << count << " from " << start;
      }
}

TEST(GameRandomRunTest, AFindStopsAtThePlainLoopsFirstHitOrTakesTheWholeRun) {
  struct Case {
    const char* name;
    bool (*hit)(int);
  };
  const Case cases[] = {
      {"% 24 == 5", [](int roll) { return roll % 24 == 5; }},    // about one in 24
      {"% 3 != 0", [](int roll) { return roll % 3 != 0; }},      // most rolls, often the first of a turn
      {"% 997 == 2", [](int roll) { return roll % 997 == 2; }},  // rare: long runs find none
      {"every roll", [](int) { return true; }},
      {"no roll", [](int) { return false; }},
  };
  for (const Case& c : cases)
    for (const int32_t limit : kRunLengths)
      for (const uint32_t start : StartStates()) {
        uint32_t plain = start;
        int32_t expected = 0;
        for (int32_t k = 1; k <= limit; ++k)
          if (c.hit(GameRandomStep(&plain))) {
            expected = k;
            break;
          }
        uint32_t state = start;
        ASSERT_EQ(GameRandomFind(&state, limit, c.hit), expected) << c.name << ", " << limit << " from " << start;
        ASSERT_EQ(state, plain) << c.name << ", " << limit << " from " << start;
        if (expected > 0) {
          EXPECT_TRUE(c.hit(GameRandomRoll(state)));
        }
      }
}

// The count of rolls by their remainder, the vector way and the plain one,
// against single steps: every small divisor with each of its remainders and
// some large ones, over the start states and run lengths (the vector turns
// of eight rolls, the rolls left after them, and runs too short for a turn).
TEST(GameRandomRunTest, ACountByRemainderIsTheSingleStepsCountBothWays) {
  std::vector<int32_t> divisors;
  for (int32_t d = 1; d <= 40; ++d) divisors.push_back(d);
  for (const int32_t d : {64, 100, 997, 4096, 32767, 32768, 40000, 65535}) divisors.push_back(d);
  const int32_t lengths[] = {0, 1, 7, 8, 9, 15, 16, 17, 99, 100, 1003};
  for (const int32_t divisor : divisors) {
    std::vector<int32_t> remainders = {-1, 0, 1, divisor - 1, divisor};
    if (divisor <= 20)
      for (int32_t r = 2; r < divisor - 1; ++r) remainders.push_back(r);
    for (const int32_t remainder : remainders)
      for (const int32_t count : lengths)
        for (const uint32_t start : StartStates()) {
          uint32_t stepped = start;
          int32_t expected = 0;
          for (int32_t k = 0; k < count; ++k) expected += GameRandomStep(&stepped) % divisor == remainder ? 1 : 0;
          uint32_t plain = start, vector = start;
          ASSERT_EQ(GameRandomCountRemainderPlain(&plain, count, divisor, remainder), expected)
              << remainder << " by " << divisor << ", " << count << " from " << start;
          ASSERT_EQ(GameRandomCountRemainder(&vector, count, divisor, remainder), expected)
              << remainder << " by " << divisor << ", " << count << " from " << start;
          ASSERT_EQ(plain, stepped);
          ASSERT_EQ(vector, stepped);
        }
  }
}

// Long runs: every roll value comes up many times, so a quotient wrong for
// any roll would show in the count of some remainder; the lanes' counts
// are summed before they could overflow.
TEST(GameRandomRunTest, ALongCountByRemainderIsThePlainCount) {
  struct Case {
    int32_t divisor, remainder, count;
  };
  const Case cases[] = {{20, 1, 300001}, {20, 0, 300000}, {5, 0, 262151},          {3, 2, 299999},
                        {7, 6, 300000},  {19, 1, 300000}, {32768, 12345, 2000000}, {2, 1, 600003}};
  for (const Case& c : cases)
    for (const uint32_t start : {0u, 0x2468ace1u, 0xfffffff0u}) {
      uint32_t stepped = start;
      int32_t expected = 0;
      for (int32_t k = 0; k < c.count; ++k) expected += GameRandomStep(&stepped) % c.divisor == c.remainder ? 1 : 0;
      uint32_t plain = start, vector = start;
      EXPECT_EQ(GameRandomCountRemainderPlain(&plain, c.count, c.divisor, c.remainder), expected) << c.divisor;
      EXPECT_EQ(GameRandomCountRemainder(&vector, c.count, c.divisor, c.remainder), expected) << c.divisor;
      EXPECT_EQ(plain, stepped);
      EXPECT_EQ(vector, stepped);
    }
}

TEST(RollRemainderTest, EveryRollByEverySmallDivisorAndSomeLargeOnes) {
  std::vector<uint32_t> divisors;
  for (uint32_t d = 1; d <= 64; ++d) divisors.push_back(d);
  for (const uint32_t d : {100u, 997u, 1000u, 4096u, 32767u, 32768u, 40000u, 65535u}) divisors.push_back(d);
  for (const uint32_t d : divisors) {
    const RollRemainder remainder(d);
    EXPECT_EQ(remainder.Divisor(), d);
    for (uint32_t value = 0; value < 65536; ++value) ASSERT_EQ(remainder.Of(value), value % d) << value << " % " << d;
  }
}

}  // namespace

namespace {

// The plain loop a sum of steps stands for.
int32_t PlainStepSum(uint32_t* state, int32_t count, uint32_t divisor) {
  int32_t sum = 0;
  for (int32_t k = 0; k < count; ++k) sum += static_cast<int32_t>(GameRandomStep(state) % divisor + 1);
  return sum;
}

template <uint32_t DIVISOR>
void ExpectStepSumsAsPlain() {
  // The lengths around the width of the side-by-side turns and the length
  // from which they are used, and long runs.
  const int32_t lengths[] = {0, 1, 7, 8, 9, 15, 16, 31, 32, 33, 39, 40, 41, 64, 99, 1000, 4099};
  for (const int32_t n : lengths)
    for (const uint32_t start : StartStates()) {
      uint32_t plain = start, summed = start;
      const int32_t expected = PlainStepSum(&plain, n, DIVISOR);
      EXPECT_EQ(GameRandomStepSum<DIVISOR>(&summed, n), expected) << DIVISOR << " " << n << " " << start;
      EXPECT_EQ(summed, plain) << DIVISOR << " " << n << " " << start;
    }
}

TEST(GameRandomRunTest, ASumOfStepsIsThePlainLoopsSumAndEndsInItsState) {
  ExpectStepSumsAsPlain<1>();
  ExpectStepSumsAsPlain<5>();
  ExpectStepSumsAsPlain<10>();
  ExpectStepSumsAsPlain<7>();
  ExpectStepSumsAsPlain<256>();
}

}  // namespace
