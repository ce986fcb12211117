// Long runs of the generator's rolls, one step after another and on four
// chains side by side (engine/rand_runs.h): counting the rolls with
// rand() % 20 == 1 over a week's work of 20 to 99 rolls, and drawing
// rand() % 22 until a roll lands on one of a few allowed slots.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/rand.h"
#include "engine/rand_runs.h"

namespace {

constexpr int kRuns = 4096;

int32_t RunLength(int k) { return 20 + k % 80; }

void BM_CountOneStepAtATime(benchmark::State& state) {
  for (auto _ : state) {
    uint32_t s = 1;
    int64_t hits = 0;
    for (int k = 0; k < kRuns; ++k)
      for (int32_t i = 0; i < RunLength(k); ++i) hits += GameRandomStep(&s) % 20 == 1;
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_CountOneStepAtATime)->Unit(benchmark::kMicrosecond);

void BM_CountOnFourChains(benchmark::State& state) {
  for (auto _ : state) {
    uint32_t s = 1;
    int64_t hits = 0;
    for (int k = 0; k < kRuns; ++k) hits += GameRandomCount(&s, RunLength(k), [](int roll) { return roll % 20 == 1; });
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_CountOnFourChains)->Unit(benchmark::kMicrosecond);

// Three slots of 22 allowed: about seven draws a search.
constexpr uint32_t kAllowed = 1u << 3 | 1u << 11 | 1u << 20;

void BM_FindOneStepAtATime(benchmark::State& state) {
  const int range = static_cast<int>(state.range(0));
  for (auto _ : state) {
    uint32_t s = 1;
    int64_t sum = 0;
    for (int k = 0; k < kRuns; ++k)
      for (int draw = 0; draw < 1000; ++draw) {
        const int value = GameRandomStep(&s) % range;
        if (kAllowed >> value & 1u) {
          sum += value;
          break;
        }
      }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_FindOneStepAtATime)->Arg(22)->Unit(benchmark::kMicrosecond);

void BM_FindOnFourChains(benchmark::State& state) {
  const RollRemainder remainder(static_cast<uint32_t>(state.range(0)));
  const auto hit = [&remainder](int roll) { return (kAllowed >> remainder.Of(static_cast<uint32_t>(roll)) & 1u) != 0; };
  for (auto _ : state) {
    uint32_t s = 1;
    int64_t sum = 0;
    for (int k = 0; k < kRuns; ++k)
      if (GameRandomFind(&s, 1000, hit) > 0) sum += remainder.Of(static_cast<uint32_t>(GameRandomRoll(s)));
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_FindOnFourChains)->Arg(22)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
