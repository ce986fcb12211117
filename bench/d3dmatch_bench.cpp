// The watched match through the 3D device on one core: 3,000 frames of a
// seeded match between clubs of the generated world, played first headless
// (only the render records of each frame are kept), then drawn whole (scene
// and overlay, as "Watch" draws them, without pacing or showing) in the big
// stadium by day and by night at 640 x 480 x 16, and by day at
// 1024 x 768 x 32. Reports frames per second.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "../tools/d3dshot.h"
#include "bench_world.h"
#include "gamecode/playsteps.h"
#include "match_frames.h"
#include "engine/bytes.h"
#include "engine/pakfile.h"
#include "engine/rand.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "gamecode/playmatch.h"
#include "render256/pccamera.h"
#include "menus/front_end/front_end_controller.h"
#include "season/careerrun.h"
#include "season/matchday.h"
#include "season/playfix.h"
#include "world/clubs.h"
#include "zvd3d/d3dware.h"

namespace {

using matchframes::RecordedFrame;
using matchframes::Replay;

// The watched match in the big stadium, by day or at night.
void PrepareMatch(bool night) {
  matchframes::PrepareMatch(2);
  uint8_t* setup = GetMatchSetupRecord();
  setup[SETUP_NIGHT] = night ? 1 : 0;
  for (int i = 0; i < 4; ++i) StoreI16(setup + SETUP_STAND_KINDS + 2 * i, 7);
}

// The world and the match's frames, once; the 3D device, once.
bool StartOnce(benchmark::State& state) {
  static bool screen = false;
  if (!matchframes::RecordOnce(state, "d3dmatch_bench")) return false;
  if (screen) return true;
  if (!StartD3DGraphics("d3dmatch_bench")) {
    state.SkipWithError("no 3D device");
    return false;
  }
  screen = true;
  return true;
}

void BM_WatchedFrame(benchmark::State& state) {
  if (!StartOnce(state)) return;
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const int bits = static_cast<int>(state.range(2));
  const bool night = state.range(3) != 0;
  if (!ChooseD3DMode(width, height, bits, "d3dmatch_bench")) {
    state.SkipWithError("the 3D device has no such mode");
    return;
  }
  PrepareMatch(night);
  D3DGame_Init();
  int64_t frames = 0;
  for (auto _ : state) {
    for (const RecordedFrame& f : matchframes::Recorded().frames) {
      state.PauseTiming();
      Replay(f);
      UpdateCamera();
      state.ResumeTiming();
      D3DGame_DrawFrame();
      ++frames;
    }
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  D3DGame_Release();
}
BENCHMARK(BM_WatchedFrame)
    ->ArgNames({"w", "h", "bits", "night"})
    ->Args({640, 480, 16, 0})
    ->Args({640, 480, 16, 1})
    ->Args({1024, 768, 32, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
