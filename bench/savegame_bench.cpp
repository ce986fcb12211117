// Saving and loading a game slot of a real career: a new game of the largest
// game country from the build's database, played to day 120 of its first
// season (results, transfers, both history logs in use). A save writes the
// 5.5 MB game file and the permanent file under temporary names and puts
// them in place; a load reads both into a staging copy, checks them, takes
// them and rebuilds what the save does not hold (the logs' indexes, the
// league tables, the squad lists). A refused file is read and checked only.
//
// Every benchmark that cannot do its work stops with the reason, and the
// program then ends with code 1: a run that measured nothing says so.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench_world.h"
#include "platform/platform.h"
#include "world/seasonstate.h"
#include "world/players.h"
#include "season/savegame.h"

namespace {

constexpr int16_t kSlot = 1;
constexpr int kCountry = 0;
constexpr int kDay = 120;
constexpr const char* kFolder = "gafferon_savegame_bench";

bool gFailed = false;

void Fail(benchmark::State& state, const std::string& why) {
  gFailed = true;
  state.SkipWithError(why.c_str());
}

// The career, played once, in the scratch working folder.
bool SetUpWorld(benchmark::State& state) {
  static int made = 0;  // 0 not yet, 1 made, -1 failed
  if (made == 0) {
    made = -1;
    if (!benchworld::StartPlayedWorld(state, kFolder, kCountry, kDay)) {
      gFailed = true;
      return false;
    }
    std::error_code error;
    std::filesystem::create_directories("SaveData", error);
    if (error) {
      Fail(state, "cannot make the SaveData folder");
      return false;
    }
    made = 1;
  }
  if (made < 0) Fail(state, "the career could not be started");
  return made > 0;
}

std::string Failure(const char* what, int code) {
  return std::string(what) + " failed with code " + std::to_string(code) + ": " + SaveGame_LastError();
}

void BM_SaveGameSlot(benchmark::State& state) {
  if (!SetUpWorld(state)) return;
  for (auto _ : state) {
    if (const int code = SaveGameSlot(kSlot); code != SAVE_OK) {
      Fail(state, Failure("the save", code));
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * (SAV0_DATA_SIZE + PRM0_DATA_SIZE));
}
BENCHMARK(BM_SaveGameSlot)->Unit(benchmark::kMillisecond);

void BM_LoadGameSlot(benchmark::State& state) {
  if (!SetUpWorld(state)) return;
  if (const int code = SaveGameSlot(kSlot); code != SAVE_OK) {
    Fail(state, Failure("the save", code));
    return;
  }
  const int16_t day = DayOfSeason;
  const int16_t players = PlayerCount;
  for (auto _ : state) {
    if (const int code = LoadGameSlot(kSlot); code != SAVE_OK) {
      Fail(state, Failure("the load", code));
      break;
    }
  }
  // What was loaded is the career that was saved.
  if (!gFailed && (DayOfSeason != day || PlayerCount != players))
    Fail(state, "the loaded career is not the saved one (day " + std::to_string(DayOfSeason) + ", " +
                    std::to_string(PlayerCount) + " players)");
  state.SetBytesProcessed(state.iterations() * (SAV0_DATA_SIZE + PRM0_DATA_SIZE));
}
BENCHMARK(BM_LoadGameSlot)->Unit(benchmark::kMillisecond);

// A refused file: the staging read and the checks, nothing taken.
void BM_LoadRefusedFile(benchmark::State& state) {
  if (!SetUpWorld(state)) return;
  if (const int code = SaveGameSlot(kSlot + 1); code != SAVE_OK) {
    Fail(state, Failure("the save", code));
    return;
  }
  FILE* f = PlatOpenFile("SaveData\\save2", "r+b");
  uint8_t bad = 9;  // the game country, past the countries
  const bool damaged = f && PlatFileSeek(f, 16 + 4 * 4 + 168 + 168 + 24) && std::fwrite(&bad, 1, 1, f) == 1;
  if (f) std::fclose(f);
  if (!damaged) {
    Fail(state, "cannot damage the file");
    return;
  }
  for (auto _ : state) {
    if (const int code = LoadGameSlot(kSlot + 1); code != SAVE_WRONG_FILE) {
      Fail(state, Failure("the damaged file's load", code));
      break;
    }
  }
}
BENCHMARK(BM_LoadRefusedFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const auto start = std::filesystem::current_path();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::current_path(start);
  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::temp_directory_path() / kFolder, ignored);
  if (gFailed) std::fprintf(stderr, "savegame_bench: a benchmark could not do its work\n");
  return gFailed ? 1 : 0;
}
