// The frames of a seeded match between the first two league clubs of game
// country 0, played once headless for the benchmarks that draw a watched
// match: only each frame's render records, period and score are kept, then
// the paks of both the hard disk and the CD (the match's pictures) are
// mounted for the drawing.
#pragma once

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench_world.h"
#include "engine/bytes.h"
#include "engine/pakfile.h"
#include "engine/rand.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchviews.h"
#include "gamecode/playmatch.h"
#include "menus/front_end/front_end_controller.h"
#include "season/careerrun.h"
#include "season/matchday.h"
#include "season/playfix.h"
#include "world/clubs.h"

namespace matchframes {

constexpr int kFrames = 3000;

struct RecordedFrame {
  RenderObject objects[MATCH_OBJECTS];
  int8_t period;
  int16_t score[2];
};

struct Recording {
  std::vector<RecordedFrame> frames;
  int16_t home = -1, away = -1;
};
inline Recording& Recorded() {
  static Recording r;
  return r;
}

inline void Record() {
  Recording& r = Recorded();
  if (static_cast<int>(r.frames.size()) >= kFrames) {
    PeriodOver = 1;
    return;
  }
  RecordedFrame f;
  std::memcpy(f.objects, RenderObjects, sizeof f.objects);
  f.period = period;
  f.score[0] = Score[0];
  f.score[1] = Score[1];
  r.frames.push_back(f);
}

// The two clubs' match set up as the match day does, computer-run, 45
// minutes a half, shown in display mode `mode`.
inline void PrepareMatch(int mode) {
  const Recording& r = Recorded();
  PrepareClubMatch(r.home, r.away, false);
  uint8_t* setup = GetMatchSetupRecord();
  for (int side = 0; side < 2; ++side) setup[MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_HUMAN] = 0;
  SetUpEngineSides(r.home, r.away);
  StoreI16(setup + SETUP_MATCH_LENGTH, 45);
  StoreI16(setup + SETUP_DISPLAY_MODE, mode);
}

// The world and the match's frames, once; false (the benchmark skipped with
// the reason) when they cannot be had.
inline bool RecordOnce(benchmark::State& state, const char* tool) {
  Recording& r = Recorded();
  if (!r.frames.empty()) return true;
  if (!benchworld::StartHeadlessCareer(state, tool)) return false;
  SoakRunActive = 1;
  std::vector<int16_t> clubs;
  for (int16_t club = 0; club < NUM_CLUBS; ++club)
    if (Career_IsLeagueClub(club) && Club_GetCountry(club) == 0) clubs.push_back(club);
  if (clubs.size() < 2) {
    state.SkipWithError("no two clubs to play");
    return false;
  }
  r.home = clubs[0];
  r.away = clubs[1];
  // The engine's frames, headless: the Commentary display's place keeps them.
  CurrentMatchViews.commentary.present = Record;
  GameSeedRandom(1);
  PrepareMatch(0);
  PlayMatchGetResult();
  if (r.frames.empty()) {
    state.SkipWithError("the match gave no frames");
    return false;
  }
  PakFileUninit();
  PakFileInit();
  PakFileAdd("pakfiles\\hdcommon");
  PakFileAdd("cd\\pakfiles\\cdcommon");
  PakFileAddDone();
  return true;
}

inline void Replay(const RecordedFrame& f) {
  std::memcpy(RenderObjects, f.objects, sizeof f.objects);
  period = f.period;
  Score[0] = f.score[0];
  Score[1] = f.score[1];
}

}  // namespace matchframes
