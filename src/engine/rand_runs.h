// Long runs of the game's generator on a caller's copy of its state, faster
// than one step after another but with the very same rolls: the count of
// rolls that pass a test, the first roll that passes one, and the remainder
// of a roll by a divisor fixed for a loop without a division.
#pragma once

#include <bit>
#include <cstdint>

#include "engine/rand.h"

// The roll a state gives: the roll GameRandomStep returns as it leaves that state.
constexpr int GameRandomRoll(uint32_t state) { return static_cast<int>((state >> 16) & 32767u); }

// n steps of the generator at once: the state n rolls on is a * state + c.
struct GameRandomJump {
  uint32_t a, c;
  constexpr uint32_t From(uint32_t state) const { return a * state + c; }
};
constexpr GameRandomJump GameRandomJumpOf(uint32_t n) {
  GameRandomJump step{1103515245u, 12345u}, taken{1u, 0u};
  for (; n != 0; n >>= 1) {
    if (n & 1u) taken = {taken.a * step.a, taken.c * step.a + step.c};
    step = {step.a * step.a, step.c * step.a + step.c};
  }
  return taken;
}

// The state n rolls on from this one, without the rolls between: for a pass
// that owes the generator a short run of draws whose numbers it does not
// need. Up to GAME_RANDOM_SHORT_SKIP rolls take one multiply and add from a
// table; more, the generator's own advance.
constexpr int32_t GAME_RANDOM_SHORT_SKIP = 64;
namespace game_random_detail {
struct ShortSkips {
  GameRandomJump jump[GAME_RANDOM_SHORT_SKIP + 1];
};
constexpr ShortSkips MakeShortSkips() {
  ShortSkips t{};
  for (int32_t n = 0; n <= GAME_RANDOM_SHORT_SKIP; ++n) t.jump[n] = GameRandomJumpOf(static_cast<uint32_t>(n));
  return t;
}
inline constexpr ShortSkips kShortSkips = MakeShortSkips();
}  // namespace game_random_detail
inline uint32_t GameRandomSkip(uint32_t state, int32_t n) {
  if (n < 0 || n > GAME_RANDOM_SHORT_SKIP) [[unlikely]]
    return GameRandomAdvance(state, n);
  return game_random_detail::kShortSkips.jump[n].From(state);
}

// Long runs of rolls on a caller's copy of the state. Each roll waits on the
// multiply of the one before, so these take four rolls a turn, each straight
// from the state at the start of the turn: the four multiplies overlap. The
// rolls are the generator's own, in its order, and the state ends where as
// many single steps would leave it. `hit` must only look at the roll (it may
// be asked about up to three rolls past the last one the run takes).
namespace game_random_detail {
constexpr GameRandomJump kJump1 = GameRandomJumpOf(1), kJump2 = GameRandomJumpOf(2), kJump3 = GameRandomJumpOf(3),
                         kJump4 = GameRandomJumpOf(4);
constexpr GameRandomJump kJumps[5] = {GameRandomJumpOf(0), kJump1, kJump2, kJump3, kJump4};
}  // namespace game_random_detail

// How many of the next `count` rolls pass `hit`; the state moves past all of them.
template <typename Hit>
int32_t GameRandomCount(uint32_t* state, int32_t count, Hit hit) {
  using namespace game_random_detail;
  uint32_t s = *state;
  int32_t hits = 0, i = 0;
  for (; i + 4 <= count; i += 4) {
    const uint32_t s1 = kJump1.From(s), s2 = kJump2.From(s), s3 = kJump3.From(s);
    s = kJump4.From(s);
    hits += static_cast<int32_t>(hit(GameRandomRoll(s1))) + static_cast<int32_t>(hit(GameRandomRoll(s2))) +
            static_cast<int32_t>(hit(GameRandomRoll(s3))) + static_cast<int32_t>(hit(GameRandomRoll(s)));
  }
  for (; i < count; ++i) {
    s = kJump1.From(s);
    hits += static_cast<int32_t>(hit(GameRandomRoll(s)));
  }
  *state = s;
  return hits;
}

// Rolls on until one passes `hit`, `limit` rolls at most. Returns how many
// rolls it took (the last one the hit, whose roll is GameRandomRoll(*state)),
// or 0 when none of the `limit` rolls passed; the state moves past exactly
// the rolls taken.
template <typename Hit>
int32_t GameRandomFind(uint32_t* state, int32_t limit, Hit hit) {
  using namespace game_random_detail;
  uint32_t s = *state;
  int32_t i = 0;
  for (; i + 4 <= limit; i += 4) {
    const uint32_t s1 = kJump1.From(s), s2 = kJump2.From(s), s3 = kJump3.From(s), s4 = kJump4.From(s);
    // The hits of the turn's four rolls, one bit each, the first roll lowest.
    const uint32_t hits =
        static_cast<uint32_t>(hit(GameRandomRoll(s1))) | static_cast<uint32_t>(hit(GameRandomRoll(s2))) << 1 |
        static_cast<uint32_t>(hit(GameRandomRoll(s3))) << 2 | static_cast<uint32_t>(hit(GameRandomRoll(s4))) << 3;
    if (hits != 0) {
      const int taken = std::countr_zero(hits) + 1;
      *state = kJumps[taken].From(s);
      return i + taken;
    }
    s = s4;
  }
  for (; i < limit;) {
    s = kJump1.From(s);
    ++i;
    if (hit(GameRandomRoll(s))) {
      *state = s;
      return i;
    }
  }
  *state = s;
  return 0;
}

// The remainder of a roll (or any value below 65536) by a divisor from 1 to
// 65535 fixed for a loop, with two multiplies in place of a division.
class RollRemainder {
 public:
  constexpr explicit RollRemainder(uint32_t divisor) : divisor_(divisor), scale_(0xFFFFFFFFu / divisor + 1u) {}
  constexpr uint32_t Of(uint32_t value) const {
    return static_cast<uint32_t>((static_cast<uint64_t>(scale_ * value) * divisor_) >> 32);
  }
  constexpr uint32_t Divisor() const { return divisor_; }

 private:
  uint32_t divisor_, scale_;
};

// The sum of roll % DIVISOR + 1 over the next `count` rolls; the state moves
// past all of them. For a walk whose steps are rolls: a stretch of steps
// that cannot reach its mark is taken whole. On a processor with 256-bit
// integer vectors sixteen rolls are worked out side by side (each lane
// sixteen rolls on from the one before it); the sum and the state are the
// same as one roll after another.
namespace game_random_detail {
// The quotient of a roll (below 32768) by DIVISOR as (roll * m) >> shift,
// exact for every roll and without overflowing 32 bits.
template <uint32_t DIVISOR>
struct RollQuotient {
  static constexpr uint32_t kShift = 15 + std::bit_width(DIVISOR) - 1 + 1;
  static constexpr uint32_t kScale = static_cast<uint32_t>(((uint64_t{1} << kShift) + DIVISOR - 1) / DIVISOR);
  static constexpr bool Exact() {
    if (uint64_t{32767} * kScale > UINT32_MAX) return false;
    for (uint32_t roll = 0; roll < 32768; ++roll)
      if ((roll * kScale) >> kShift != roll / DIVISOR) return false;
    return true;
  }
};

template <uint32_t DIVISOR>
int32_t GameRandomStepSumScalar(uint32_t* state, int32_t count) {
  uint32_t s = *state;
  int32_t sum = 0, i = 0;
  for (; i + 4 <= count; i += 4) {
    const uint32_t s1 = kJump1.From(s), s2 = kJump2.From(s), s3 = kJump3.From(s);
    s = kJump4.From(s);
    sum += static_cast<int32_t>(GameRandomRoll(s1) % DIVISOR + GameRandomRoll(s2) % DIVISOR +
                                GameRandomRoll(s3) % DIVISOR + GameRandomRoll(s) % DIVISOR);
  }
  for (; i < count; ++i) {
    s = kJump1.From(s);
    sum += static_cast<int32_t>(GameRandomRoll(s) % DIVISOR);
  }
  *state = s;
  return sum + count;
}

#if defined(__x86_64__) && defined(__GNUC__)
#define GAME_RANDOM_WIDE_SUMS 1
// The jumps of 1 to 16 rolls: the states of sixteen rolls in a row, from one.
inline constexpr GameRandomJump kLaneJumps[16] = {
    GameRandomJumpOf(1),  GameRandomJumpOf(2),  GameRandomJumpOf(3),  GameRandomJumpOf(4),
    GameRandomJumpOf(5),  GameRandomJumpOf(6),  GameRandomJumpOf(7),  GameRandomJumpOf(8),
    GameRandomJumpOf(9),  GameRandomJumpOf(10), GameRandomJumpOf(11), GameRandomJumpOf(12),
    GameRandomJumpOf(13), GameRandomJumpOf(14), GameRandomJumpOf(15), GameRandomJumpOf(16)};
// Whole turns of eight rolls only (one at least): returns the sum over
// 8 * turns rolls. Two sets of eight lanes take sixteen rolls a round, so
// that the two multiplies of a round do not wait on each other.
template <uint32_t DIVISOR>
[[gnu::target("avx2")]] int32_t GameRandomStepSumWide(uint32_t* state, int32_t turns) {
  typedef uint32_t Lanes __attribute__((vector_size(32)));
  using Q = RollQuotient<DIVISOR>;
  static_assert(Q::Exact());
  if (turns <= 0) return 0;
  const uint32_t s0 = *state;
  Lanes first, second, lastSecond = {};
  for (int lane = 0; lane < 8; ++lane) {
    first[lane] = kLaneJumps[lane].From(s0);
    second[lane] = kLaneJumps[8 + lane].From(s0);
  }
  constexpr GameRandomJump round = kLaneJumps[15];
  Lanes sumFirst = {}, sumSecond = {};
  int32_t t = 0;
  for (; t + 2 <= turns; t += 2) {
    const Lanes rollFirst = (first >> 16) & 32767u, rollSecond = (second >> 16) & 32767u;
    sumFirst += rollFirst - ((rollFirst * Q::kScale) >> Q::kShift) * DIVISOR;
    sumSecond += rollSecond - ((rollSecond * Q::kScale) >> Q::kShift) * DIVISOR;
    lastSecond = second;
    first = first * round.a + round.c;
    second = second * round.a + round.c;
  }
  uint32_t end = lastSecond[7];
  if (t < turns) {
    const Lanes roll = (first >> 16) & 32767u;
    sumFirst += roll - ((roll * Q::kScale) >> Q::kShift) * DIVISOR;
    end = first[7];
  }
  *state = end;
  const Lanes sum = sumFirst + sumSecond;
  uint32_t total = 0;
  for (int lane = 0; lane < 8; ++lane) total += sum[lane];
  return static_cast<int32_t>(total);
}
#endif
}  // namespace game_random_detail

template <uint32_t DIVISOR>
int32_t GameRandomStepSum(uint32_t* state, int32_t count) {
  static_assert(DIVISOR >= 1 && DIVISOR <= 256);
  using namespace game_random_detail;
#if GAME_RANDOM_WIDE_SUMS
  // Worth it from a few turns on; a short run is cheaper one roll after another.
  constexpr int32_t WIDE_FROM = 32;
  static const bool wide = __builtin_cpu_supports("avx2");
  if (count >= WIDE_FROM && wide) {
    const int32_t turns = count / 8;
    const int32_t sum = GameRandomStepSumWide<DIVISOR>(state, turns) + turns * 8;
    return sum + GameRandomStepSumScalar<DIVISOR>(state, count - turns * 8);
  }
#endif
  return GameRandomStepSumScalar<DIVISOR>(state, count);
}
