// Long runs of the game's generator on a caller's copy of its state, faster
// than one step after another but with the very same rolls: the count of
// rolls that pass a test, the first roll that passes one, and the remainder
// of a roll by a divisor fixed for a loop without a division.
#pragma once

#include <bit>
#include <cstdint>

#include "engine/rand.h"

// The count of rolls by their remainder takes eight rolls at a time in SSE2
// registers where the machine has them (every x86-64 does).
#if defined(__SSE2__)
#define GAME_RANDOM_VECTORS 1
#include <emmintrin.h>
#else
#define GAME_RANDOM_VECTORS 0
#endif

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

// How many of the next `count` rolls leave `remainder` when divided by
// `divisor` (1 to 65535): roll % divisor == remainder, a remainder outside 0
// .. divisor - 1 passing no roll. The state moves past all of them. This is
// the plain way, on the four chains of GameRandomCount.
inline int32_t GameRandomCountRemainderPlain(uint32_t* state, int32_t count, int32_t divisor, int32_t remainder) {
  const RollRemainder by(static_cast<uint32_t>(divisor));
  return GameRandomCount(state, count, [by, remainder](int roll) {
    return static_cast<int32_t>(by.Of(static_cast<uint32_t>(roll))) == remainder;
  });
}

#if GAME_RANDOM_VECTORS
namespace game_random_detail {
// The chains of a turn of eight rolls: the jumps from the state before the
// turn to the states of its rolls 1 and 3, 2 and 4, 5 and 7, 6 and 8, each
// pair in the even 32-bit lanes of a register (multiplier, then increment).
struct alignas(16) TurnChain {
  uint32_t a[4], c[4];
};
constexpr TurnChain MakeTurnChain(uint32_t first, uint32_t second) {
  const GameRandomJump j = GameRandomJumpOf(first), k = GameRandomJumpOf(second);
  return TurnChain{{j.a, 0u, k.a, 0u}, {j.c, 0u, k.c, 0u}};
}
inline constexpr TurnChain kTurnChains[4] = {MakeTurnChain(1, 3), MakeTurnChain(2, 4), MakeTurnChain(5, 7),
                                             MakeTurnChain(6, 8)};
// The state n - 1 steps on from another, for n from 0 to 7 (the generator
// comes round after 2^32 steps, so 0 takes one step back).
struct TurnEnds {
  GameRandomJump jump[8];
};
constexpr TurnEnds MakeTurnEnds() {
  TurnEnds t{};
  for (uint32_t n = 0; n < 8; ++n) t.jump[n] = GameRandomJumpOf(n - 1u);
  return t;
}
inline constexpr TurnEnds kTurnEnds = MakeTurnEnds();
static_assert(kTurnEnds.jump[0].From(kJump1.From(12345u)) == 12345u);
// The 16-bit lanes of a turn's rolls hold rolls 1, 3, 2, 4, 5, 7, 6, 8: the
// lanes of the first n rolls, for a last turn of n rolls.
struct alignas(16) TurnMasks {
  uint16_t lanes[8][8];
};
constexpr TurnMasks MakeTurnMasks() {
  constexpr int kRollOfLane[8] = {1, 3, 2, 4, 5, 7, 6, 8};
  TurnMasks t{};
  for (int n = 0; n < 8; ++n)
    for (int lane = 0; lane < 8; ++lane) t.lanes[n][lane] = kRollOfLane[lane] <= n ? 0xFFFFu : 0u;
  return t;
}
inline constexpr TurnMasks kTurnMasks = MakeTurnMasks();

// GameRandomCountRemainder's count for a divisor from 2 to 32768 and a
// remainder below it, eight rolls a turn. Four chains of 32-bit states in
// the even lanes of four registers each move eight steps a turn with one
// multiply of two lanes; the turn's eight rolls meet in 16-bit lanes, where
// the quotient of each by the divisor is a multiply-high and a shift: for any
// roll below 2^15 and a divisor d of l bits (2^(l-1) < d <= 2^l),
// floor(roll * M / 2^(15+l)) with M = 2^(15+l) / d rounded up is roll / d,
// as M * d - 2^(15+l) < d <= 2^l. A last turn of fewer rolls counts only
// their lanes.
inline int32_t CountRemainderTurns(uint32_t* state, int32_t count, uint32_t divisor, uint32_t remainder) {
  const int bits = std::bit_width(divisor - 1u);
  const __m128i magic = _mm_set1_epi16(static_cast<int16_t>(((1u << (15 + bits)) + divisor - 1u) / divisor));
  const __m128i shift = _mm_cvtsi32_si128(bits - 1);
  const __m128i divisors = _mm_set1_epi16(static_cast<int16_t>(divisor));
  const __m128i wanted = _mm_set1_epi16(static_cast<int16_t>(remainder));
  const __m128i rollBits = _mm_set1_epi16(0x7FFF);
  constexpr GameRandomJump kTurn = GameRandomJumpOf(8);
  const __m128i a8 = _mm_set1_epi32(static_cast<int32_t>(kTurn.a));
  const __m128i c8 = _mm_set1_epi32(static_cast<int32_t>(kTurn.c));
  const __m128i start = _mm_set1_epi32(static_cast<int32_t>(*state));
  const auto chain = [start](const TurnChain& t) {
    return _mm_add_epi32(_mm_mul_epu32(start, _mm_load_si128(reinterpret_cast<const __m128i*>(t.a))),
                         _mm_load_si128(reinterpret_cast<const __m128i*>(t.c)));
  };
  __m128i p13 = chain(kTurnChains[0]), p24 = chain(kTurnChains[1]), p57 = chain(kTurnChains[2]),
          p68 = chain(kTurnChains[3]);
  // Whether each lane's roll of the turn leaves the remainder (all bits set).
  const auto turnHits = [&]() {
    const __m128i s1324 =
        _mm_castps_si128(_mm_shuffle_ps(_mm_castsi128_ps(p13), _mm_castsi128_ps(p24), _MM_SHUFFLE(2, 0, 2, 0)));
    const __m128i s5768 =
        _mm_castps_si128(_mm_shuffle_ps(_mm_castsi128_ps(p57), _mm_castsi128_ps(p68), _MM_SHUFFLE(2, 0, 2, 0)));
    // The states' high halves, sign-extended so that the pack keeps them
    // whole, less the top bit: the rolls.
    const __m128i rolls =
        _mm_and_si128(_mm_packs_epi32(_mm_srai_epi32(s1324, 16), _mm_srai_epi32(s5768, 16)), rollBits);
    const __m128i quotients = _mm_srl_epi16(_mm_mulhi_epu16(rolls, magic), shift);
    return _mm_cmpeq_epi16(_mm_sub_epi16(rolls, _mm_mullo_epi16(quotients, divisors)), wanted);
  };
  const auto sumLanes = [](__m128i laneHits) {
    __m128i sums = _mm_madd_epi16(laneHits, _mm_set1_epi16(1));
    sums = _mm_add_epi32(sums, _mm_shuffle_epi32(sums, _MM_SHUFFLE(1, 0, 3, 2)));
    sums = _mm_add_epi32(sums, _mm_shuffle_epi32(sums, _MM_SHUFFLE(2, 3, 0, 1)));
    return _mm_cvtsi128_si32(sums);
  };
  int32_t hits = 0;
  int32_t turns = count / 8;
  const int32_t last = count % 8;
  do {
    // Each 16-bit lane counts one roll a turn: at most 32767 turns before
    // the lanes are summed as signed words (and the last turn's).
    const int32_t run = turns < 32766 ? turns : 32766;
    turns -= run;
    __m128i laneHits = _mm_setzero_si128();
    for (int32_t t = 0; t < run; ++t) {
      laneHits = _mm_sub_epi16(laneHits, turnHits());
      p13 = _mm_add_epi32(_mm_mul_epu32(p13, a8), c8);
      p24 = _mm_add_epi32(_mm_mul_epu32(p24, a8), c8);
      p57 = _mm_add_epi32(_mm_mul_epu32(p57, a8), c8);
      p68 = _mm_add_epi32(_mm_mul_epu32(p68, a8), c8);
    }
    if (turns == 0 && last != 0) {
      const __m128i mask = _mm_load_si128(reinterpret_cast<const __m128i*>(kTurnMasks.lanes[last]));
      laneHits = _mm_sub_epi16(laneHits, _mm_and_si128(turnHits(), mask));
    }
    hits += sumLanes(laneHits);
  } while (turns > 0);
  // The first chain holds the first roll after the whole turns: the state
  // of the last roll taken is last - 1 steps on from it.
  *state = kTurnEnds.jump[last].From(static_cast<uint32_t>(_mm_cvtsi128_si32(p13)));
  return hits;
}
}  // namespace game_random_detail
#endif

// GameRandomCountRemainderPlain's count, the same rolls and the same end
// state, eight rolls at a time in vector registers where the machine has
// them and the divisor is at most GAME_RAND_MAX + 1 (a larger one leaves
// every roll whole).
inline int32_t GameRandomCountRemainder(uint32_t* state, int32_t count, int32_t divisor, int32_t remainder) {
#if GAME_RANDOM_VECTORS
  if (count >= 8 && divisor >= 2 && divisor <= GAME_RAND_MAX + 1 && remainder >= 0 && remainder < divisor)
    return game_random_detail::CountRemainderTurns(state, count, static_cast<uint32_t>(divisor),
                                                   static_cast<uint32_t>(remainder));
#endif
  return GameRandomCountRemainderPlain(state, count, divisor, remainder);
}
