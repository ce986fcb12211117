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
#include "engine/bytes.h"
#include "engine/pakfile.h"
#include "engine/rand.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchseams.h"
#include "gamecode/matchstate.h"
#include "gamecode/playerstandin.h"
#include "gamecode/playmatch.h"
#include "generic/pccamera.h"
#include "menus/menucont.h"
#include "season/careerrun.h"
#include "season/matchday.h"
#include "season/playfix.h"
#include "world/clubs.h"
#include "zvd3d/d3dware.h"

namespace {

constexpr int kFrames = 3000;

struct RecordedFrame {
  RenderObject objects[MATCH_OBJECTS];
  int8_t period;
  int16_t score[2];
};
std::vector<RecordedFrame> gRecorded;
int16_t gHome = -1, gAway = -1;
bool gScreen = false;

void Record() {
  if (static_cast<int>(gRecorded.size()) >= kFrames) {
    PeriodOver = 1;
    return;
  }
  RecordedFrame f;
  std::memcpy(f.objects, RenderObjects, sizeof f.objects);
  f.period = period;
  f.score[0] = Score[0];
  f.score[1] = Score[1];
  gRecorded.push_back(f);
}

void PrepareMatch(int mode, bool night) {
  PrepareClubMatch(gHome, gAway, false);
  uint8_t* setup = GetMatchSetupRecord();
  for (int side = 0; side < 2; ++side) setup[MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_HUMAN] = 0;
  SetUpEngineSides(gHome, gAway);
  StoreI16(setup + SETUP_MATCH_LENGTH, 45);
  StoreI16(setup + SETUP_DISPLAY_MODE, mode);
  setup[SETUP_NIGHT] = night ? 1 : 0;
  for (int i = 0; i < 4; ++i) StoreI16(setup + SETUP_STAND_KINDS + 2 * i, 7);  // the big stadium
}

// The world and the match's frames, once; the 3D device, once.
bool StartOnce(benchmark::State& state) {
  if (gRecorded.empty()) {
    if (!benchworld::StartHeadlessCareer(state, "d3dmatch_bench")) return false;
    SoakRunActive = 1;
    std::vector<int16_t> clubs;
    for (int16_t club = 0; club < NUM_CLUBS; ++club)
      if (Career_IsLeagueClub(club) && Club_GetCountry(club) == 0) clubs.push_back(club);
    if (clubs.size() < 2) {
      state.SkipWithError("no two clubs to play");
      return false;
    }
    gHome = clubs[0];
    gAway = clubs[1];
    PlayerStandIns_Install(MatchSeams);
    MatchSeams.analysisDrawFrame = Record;  // the engine's frames, headless
    GameSeedRandom(1);
    PrepareMatch(0, false);
    PlayMatchGetResult();
    if (gRecorded.empty()) {
      state.SkipWithError("the match gave no frames");
      return false;
    }
    // The CD's pak too: the 3D match's models, textures and icons.
    PakFileUninit();
    PakFileInit();
    PakFileAdd("pakfiles\\hdcommon");
    PakFileAdd("cd\\pakfiles\\cdcommon");
    PakFileAddDone();
  }
  if (!gScreen) {
    DXEnumDisplay();
    VideoOptionsDefaults();
    VideoChooseDevice(0);
    DXSelectDevice(VideoConfig_GetCard(), VideoConfig_GetDevice());
    GfxInit(1);
    InitPoll();
    InitMouseDriver();
    InitKeyboardInterrupt();
    gScreen = true;
  }
  return true;
}

void Replay(const RecordedFrame& f) {
  std::memcpy(RenderObjects, f.objects, sizeof f.objects);
  period = f.period;
  Score[0] = f.score[0];
  Score[1] = f.score[1];
}

void BM_WatchedFrame(benchmark::State& state) {
  if (!StartOnce(state)) return;
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const int bits = static_cast<int>(state.range(2));
  const bool night = state.range(3) != 0;
  const int16_t mode = GfxFindModeFlags(width, height, bits == 16 ? 1 : 3, 1, 1);
  if (mode < 0) {
    state.SkipWithError("the 3D device has no such mode");
    return;
  }
  VideoConfig_SetMode(mode);
  PrepareMatch(2, night);
  D3DGame_Init();
  int64_t frames = 0;
  for (auto _ : state) {
    for (const RecordedFrame& f : gRecorded) {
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
