// The software match frame on one core: 3,000 frames of a seeded match
// between clubs of the generated world, played first headless (the engine's
// time is kept apart: only the render records of each frame are kept), then
// drawn at 640 x 480 and 1024 x 768 into the game screen. The time per
// iteration is the whole frame (DrawGameEnvironment); a second pass over the
// same frames times each stage alone and reports its share of their sum:
// ground, markings, stadium (the world less ground and markings), shadows,
// bodies (the display list without its shadows) and the 2D display.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <vector>

#include "../tools/toolstart.h"
#include "bench_world.h"
#include "gamecode/playsteps.h"
#include "match_frames.h"
#include "engine/bytes.h"
#include "engine/dxenum.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/pakfile.h"
#include "engine/poll.h"
#include "engine/rand.h"
#include "engine/reset.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "gamecode/playmatch.h"
#include "render256/pccamera.h"
#include "menus/front_end/front_end_controller.h"
#include "render256/objects.h"
#include "render256/polyman.h"
#include "render256/swcamera.h"
#include "render256/swframe.h"
#include "render256/swground.h"
#include "render256/swmarkings.h"
#include "render256/swscreen.h"
#include "render256/swworld.h"
#include "season/careerrun.h"
#include "season/matchday.h"
#include "season/playfix.h"
#include "world/clubs.h"

namespace {

using matchframes::PrepareMatch;
using matchframes::RecordedFrame;
using matchframes::Replay;

// The world, the match's frames and the display, once.
bool StartOnce(benchmark::State& state) {
  static bool display = false;
  if (!matchframes::RecordOnce(state, "swframe_bench")) return false;
  if (display) return true;
  DXEnumDisplay();
  GfxInit(0);
  InitPoll();
  InitMouseDriver();
  InitKeyboardInterrupt();
  display = true;
  return true;
}

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// The display list's types without their shadows, and the shadows alone.
int ShadowCount() { return OBJECT_BALL + 1; }
void ShadowOf(int object) {
  if (object == OBJECT_BALL)
    DrawBallShadow(object);
  else
    DrawPlayerShadow(object);
}
const ObjectType kShadowsOnly[] = {{ShadowCount, nullptr, nullptr, ShadowOf}, {nullptr, nullptr, nullptr, nullptr}};

void BM_SoftwareFrame(benchmark::State& state) {
  if (!StartOnce(state)) return;
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  PrepareMatch(2);
  MatchScreenMode = GfxFindMode(width, height, 0);
  if (MatchScreenMode < 0) {
    state.SkipWithError("no such 8-bit mode");
    return;
  }
  SwFrame_CreateWhole();
  ObjectType bodies[4];
  std::memcpy(bodies, MatchObjectTypes, sizeof bodies);
  for (ObjectType& t : bodies) t.prePass = nullptr;

  int64_t frames = 0;
  for (auto _ : state) {
    for (const RecordedFrame& f : matchframes::Recorded().frames) {
      state.PauseTiming();
      Replay(f);
      UpdateCamera();
      state.ResumeTiming();
      DrawGameEnvironment();
      ++frames;
    }
  }
  // The stages alone over the same frames.
  double ground = 0, markings = 0, world = 0, shadows = 0, body = 0, twoD = 0;
  for (const RecordedFrame& f : matchframes::Recorded().frames) {
    Replay(f);
    UpdateCamera();
    const Clock::time_point t0 = Clock::now();
    DrawGround();
    const Clock::time_point t1 = Clock::now();
    DrawPitchLines();
    DrawPitchCurves();
    const Clock::time_point t2 = Clock::now();
    DrawWorld();
    const Clock::time_point t3 = Clock::now();
    ObjectDisplay(kShadowsOnly);
    const Clock::time_point t4 = Clock::now();
    ObjectDisplay(bodies);
    const Clock::time_point t5 = Clock::now();
    DrawGameDisplay2D();
    const Clock::time_point t6 = Clock::now();
    ground += Seconds(t0, t1);
    markings += Seconds(t1, t2);
    world += Seconds(t2, t3);
    shadows += Seconds(t3, t4);
    body += Seconds(t4, t5);
    twoD += Seconds(t5, t6);
  }
  // The world draws the ground and the markings itself.
  const double stadium = world > ground + markings ? world - ground - markings : 0.0;
  const double sum = ground + markings + stadium + shadows + body + twoD;
  auto share = [&](double t) { return sum > 0 ? 100.0 * t / sum : 0.0; };
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["ground%"] = share(ground);
  state.counters["markings%"] = share(markings);
  state.counters["stadium%"] = share(stadium);
  state.counters["shadows%"] = share(shadows);
  state.counters["bodies%"] = share(body);
  state.counters["2d%"] = share(twoD);
  SwFrame_DestroyWhole();
}
BENCHMARK(BM_SoftwareFrame)->Args({640, 480})->Args({1024, 768})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
