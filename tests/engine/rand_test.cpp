// The game's generator drawn on a caller's own copy of its state: the copy
// gives the same numbers as the generator, and a jump of n rolls lands where
// n rolls would.
#include "engine/rand.h"

#include <gtest/gtest.h>

namespace {

TEST(GameRandomCopy, StepsGiveTheGeneratorsOwnNumbers) {
  GameSeedRandom(12345);
  uint32_t copy = GameRandomState();
  for (int k = 0; k < 1000; ++k) ASSERT_EQ(GameRandomStep(&copy), GameRandom()) << k;
  EXPECT_EQ(copy, GameRandomState());
  RandReset();
}

TEST(GameRandomCopy, AJumpOfNRollsLandsWhereNRollsDo) {
  for (const int32_t n : {0, 1, 2, 3, 7, 64, 1000, 65537}) {
    SCOPED_TRACE(n);
    for (const uint32_t seed : {0u, 1u, 0xdeadbeefu}) {
      uint32_t stepped = seed;
      for (int32_t k = 0; k < n; ++k) GameRandomStep(&stepped);
      EXPECT_EQ(GameRandomAdvance(seed, n), stepped);
    }
  }
}

}  // namespace
