// A full day of league fixtures of the largest country (England: five
// divisions, 57 matches when they all play), each prepared from the world's
// records, played in the background simulation and booked, one fixture per
// PlayNextFixture, in a world made from the generated database as a new game
// makes it. The club simulation's steps answer at once (its probe does
// nothing and logs nothing); the stand-in team selection picks the teams.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "clubsim/clubfacade.h"
#include "engine/mem_win.h"
#include "engine/pakfile.h"
#include "engine/pakwrite.h"
#include "engine/rand.h"
#include "engine/reset.h"
#include "engine/timerint.h"
#include "engine/winlib.h"
#include "platform/platform.h"
#include "world/calendar_step.h"
#include "season/fixgen.h"
#include "season/matchday.h"
#include "season/newgame.h"
#include "season/playfix.h"
#include "world/seasonstate.h"
#include "season/teamsel_standin.h"
#include "world/calendar.h"
#include "world/fixtures.h"
#include "season/worldgen.h"

namespace {

constexpr int kCountry = 0;
constexpr uint32_t kSeed = 2024;

std::vector<uint8_t> ReadTotStat() {
  const char* bin = std::getenv("GAFFERON_BINARY_DIR");
  const std::filesystem::path dir =
      bin != nullptr ? std::filesystem::path(bin)
                     : std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  std::ifstream in(dir / "dataset" / "hd" / "stats" / "totstat.dat", std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The match day alone: the club simulation answers quietly (no manager,
// tactic 0, the stand-in's teams), and the menus and engine hooks are quiet.
int32_t QuietClubStep(const char* step, std::initializer_list<int32_t> args) {
  const std::string name = step;
  const int32_t* a = args.begin();
  if (name == "GetClubManager") return 1;
  if (name == "SelectMatchTeam" && args.size() == 4)
    StandInSelectMatchTeam(static_cast<int16_t>(a[0]), static_cast<int16_t>(a[3]), static_cast<int16_t>(a[1]));
  if (name == "CompleteMatchTeam" && args.size() == 4)
    StandInCompleteMatchTeam(static_cast<int16_t>(a[0]), static_cast<int16_t>(a[3]));
  return 0;
}

void QuietClubSim() {
  ClubFacadeStepProbe = QuietClubStep;
  TeamKitDesignHook = nullptr;
  KeepAliveHook = nullptr;
  SetUpSideFormationHook = [](int16_t) {};
  SetMatchTacticsHook = [] {};
  MatchDayStepProbe = [](const char*, std::initializer_list<int32_t>) -> int32_t { return 0; };
}

// The new game's world of England with its season's fixtures; answers false
// without the data set.
const std::filesystem::path kScratch = std::filesystem::temp_directory_path() / "gafferon_matchday_bench";

bool MakeWorld() {
  const std::vector<uint8_t> totstat = ReadTotStat();
  if (totstat.size() != static_cast<size_t>(TOTSTAT_SIZE)) return false;
  ResetAllModules();
  PakFileReset();
  PlatUseVirtualClock(true);
  WinInit(nullptr, "Gafferon bench", 1);  // the making of the world polls the window
  InitTimerInterrupt();
  if (!MemoryIsInitialised()) InitMemory(9500);
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::create_directories(kScratch / "pakfiles");
  std::filesystem::current_path(kScratch);
  std::string error;
  if (!PakWriteFiles("pakfiles/hdcommon", {{"STATS\\TOTSTAT.DAT", totstat}}, PAK_STORE_PLAIN, nullptr, &error))
    return false;
  PakFileInit();
  PakFileAdd("pakfiles\\hdcommon");
  PakFileAddDone();

  GameCountry = kCountry;
  GameSeedRandom(kSeed);
  LoadWorldSourceData();
  Club_InitCountryClubs();
  BuildCupSeedingList();
  DivisionClubs_Build();
  CreateWorldPlayers();
  if (GenerateFixtures() != 0) return false;
  DivisionClubOrder_Build();
  SortLeagueTables();
  QuietClubSim();
  std::filesystem::current_path(previous);
  std::error_code ignored;
  std::filesystem::remove_all(kScratch, ignored);
  return true;
}

// Today's fixtures unplayed again.
int ResetToday() {
  int n = 0;
  for (int16_t f = 0; f < NUM_FIXTURES && Fixture_GetDay(f) != FIXTURE_EMPTY_DAY; ++f) {
    if (Fixture_GetDay(f) != DayOfSeason) continue;
    FixtureList[f].bytes[4] = 0xFF;  // both goal fields 15: not played
    ++n;
  }
  DailySlot_ClearAll();
  return n;
}

// The day of the season with the most fixtures.
int16_t BusiestDay() {
  int counts[FIXTURE_EMPTY_DAY] = {};
  for (int16_t f = 0; f < NUM_FIXTURES && Fixture_GetDay(f) != FIXTURE_EMPTY_DAY; ++f) ++counts[Fixture_GetDay(f)];
  int16_t best = 0;
  for (int16_t d = 0; d < FIXTURE_EMPTY_DAY; ++d)
    if (counts[d] > counts[best]) best = d;
  return best;
}

void BM_FullLeagueDay(benchmark::State& state) {
  if (!MakeWorld()) {
    state.SkipWithError("no generated database (build/dataset/hd/stats/totstat.dat)");
    return;
  }
  const int16_t day = BusiestDay();
  while (DayOfSeason < day) {
    AdvanceDayCounters();
    ++DayOfSeason;
  }
  int fixtures = 0;
  int64_t goals = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fixtures = ResetToday();
    state.ResumeTiming();
    int16_t fixture = -1;
    while (PlayNextFixture(&fixture) != NO_FIXTURE_LEFT) goals += CurrentMatchScores[0] + CurrentMatchScores[1];
  }
  state.SetItemsProcessed(state.iterations() * fixtures);
  state.counters["fixtures/day"] = fixtures;
  state.counters["goals/match"] =
      static_cast<double>(goals) / static_cast<double>(state.iterations() * static_cast<int64_t>(fixtures));
}
BENCHMARK(BM_FullLeagueDay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
