// Start-up and shutdown.
#include "game/startup.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/input.h"
#include "engine/mem_win.h"
#include "engine/onexit.h"
#include "engine/pakfile.h"
#include "engine/poll.h"
#include "engine/rand.h"
#include "engine/reset.h"
#include "engine/strcase.h"
#include "engine/timerint.h"
#include "engine/winlib.h"
#include "gamecode/fixturematch.h"
#include "engine/gamesound.h"
#include "generic/watchedviews.h"
#include "menus/screens/club/fixtures.h"
#include "menus/screens/match_day/todays_fixtures.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/front_end/contgame.h"
#include "season/playfix.h"
#include "game/season_hooks.h"
#include "platform/platform.h"
#include "render256/vidopt.h"
#include "world/datablocks.h"

static_assert(std::endian::native == std::endian::little,
              "the save files are images of little-endian memory");

uint32_t WindowFlags = 0;

namespace {

constexpr uint64_t kLowMemoryLimit = 25165824;  // 24 MB
constexpr uint32_t kLowBudgetKb = 3400;
constexpr uint32_t kHighBudgetKb = 9500;
const char kAppName[] = "Gafferon 2000";
const char kOptionsFile[] = "OPTIONS.DAT";
const char kOptionsTemp[] = "OPTIONS.TMP";  // the new file until it is whole
const char kOptionsTag[] = "OPT0";

// The options file's blocks, in file order, each a little-endian field: the
// video record whole, the three volumes, the scanner and the camera view as
// 16-bit numbers, the model detail as 32 bits, the names as 16 bits. The
// settings are encoded into and decoded from this image field by field.
constexpr int32_t kOptionsBlockSizes[] = {VIDEO_CONFIG_SIZE, 2, 2, 2, 2, 2, 4, 2};
constexpr int kOptionsBlocks = static_cast<int>(sizeof kOptionsBlockSizes / sizeof kOptionsBlockSizes[0]);
constexpr int32_t kOptionsImageSize = VIDEO_CONFIG_SIZE + 6 * 2 + 4;

struct OptionsImage {
  uint8_t bytes[kOptionsImageSize] = {};
  BlockTableEntry table[kOptionsBlocks + 1] = {};
  OptionsImage() {
    int32_t at = 0;
    for (int i = 0; i < kOptionsBlocks; ++i) {
      table[i] = BlockTableEntry{bytes + at, kOptionsBlockSizes[i]};
      at += kOptionsBlockSizes[i];
    }
    table[kOptionsBlocks] = BlockTableEntry{nullptr, 0};
  }
  uint8_t* Block(int i) { return static_cast<uint8_t*>(table[i].address); }
};

void EncodeOptions(OptionsImage* image) {
  std::memcpy(image->Block(0), VideoConfig, VIDEO_CONFIG_SIZE);
  StoreI16(image->Block(1), MenuVolume);
  StoreI16(image->Block(2), EffectsVolume);
  StoreI16(image->Block(3), CrowdVolume);
  StoreI16(image->Block(4), ScannerOn);
  StoreI16(image->Block(5), CameraView);
  StoreI32(image->Block(6), ModelDetail);
  StoreI16(image->Block(7), PlayerNamesOn);
}

// The first `held` blocks into the settings; the others keep their values
// (a file from before a setting was added holds fewer blocks).
void DecodeOptions(OptionsImage* image, int held) {
  if (held > 0) std::memcpy(VideoConfig, image->Block(0), VIDEO_CONFIG_SIZE);
  if (held > 1) MenuVolume = LoadI16(image->Block(1));
  if (held > 2) EffectsVolume = LoadI16(image->Block(2));
  if (held > 3) CrowdVolume = LoadI16(image->Block(3));
  if (held > 4) ScannerOn = LoadI16(image->Block(4));
  if (held > 5) CameraView = LoadI16(image->Block(5));
  if (held > 6) ModelDetail = LoadI32(image->Block(6));
  if (held > 7) PlayerNamesOn = LoadI16(image->Block(7));
}

// A closed window ends the program without the shutdown: the options are
// kept all the same.
void SaveOptionsOnClose() {
  VideoKeepChosenDevice();
  SaveOptionsFile();
}

char* gWords[MAX_COMMAND_WORDS + 2];
std::string gWordText[MAX_COMMAND_WORDS + 1];

}  // namespace

int BuildCommandWords(const char* programPath, const char* commandLine, char** words) {
  int count = 0;
  gWordText[count] = programPath ? programPath : "";
  if (gWordText[count].size() > 256) gWordText[count].resize(256);
  words[count] = gWordText[count].data();
  ++count;
  std::string line = commandLine ? commandLine : "";
  size_t pos = 0;
  while (count <= MAX_COMMAND_WORDS) {
    pos = line.find_first_not_of(" \t\n", pos);
    if (pos == std::string::npos) break;
    size_t end = line.find_first_of(" \t\n", pos);
    if (end == std::string::npos) end = line.size();
    gWordText[count] = line.substr(pos, end - pos);
    words[count] = gWordText[count].data();
    ++count;
    pos = end;
  }
  words[count] = nullptr;
  return count;
}

int WinMain(WinHandle instance, WinHandle, const char* commandLine, int) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  std::setvbuf(stderr, nullptr, _IONBF, 0);
  ResetModulesFrom(RESET_ENGINE);
  SetDebugLevel(DEBUG_ALL, 0);

  int wordCount = BuildCommandWords(PlatModulePath().c_str(), commandLine, gWords);

  bool logging = false;
  for (int i = 1; i < wordCount; ++i) {
    const char* w = gWords[i];
    if (StrICmp(w, "-window") == 0) {
      WindowFlags |= 1;
    } else if (StrICmp(w, "-fullscreen") == 0) {
      WindowFlags &= ~1u;
    } else if (StrICmp(w, "-debug") == 0) {
      if (i + 1 < wordCount) DebugProcessDebugString(gWords[i + 1]);
    } else if (StrICmp(w, "-log") == 0) {
      std::freopen("stdout.log", "w", stdout);
      std::freopen("stderr.log", "w", stderr);
      std::setvbuf(stdout, nullptr, _IONBF, 0);
      std::setvbuf(stderr, nullptr, _IONBF, 0);
      logging = true;
    }
  }

  if (DebugLevel(DEBUG_GENERAL) != 0 && (WindowFlags & 1) && !logging) {
    if (PlatOpenConsole())
      std::printf("WinMain(): logging to a console window\n");
    else
      std::printf("Warning: WinMain(): failed to open a console window\n");
  }

  WinInit(instance, kAppName, WindowFlags);
  int result = GameMain(wordCount, gWords);
  WinUninit();
  return result;
}

int GameMain(int wordCount, char** words) {
  LoadOptionsFile();
  WinSetCloseFunc(SaveOptionsOnClose);
  for (int i = 1; i < wordCount; ++i) {
    if (std::strcmp(words[i], "-menu256") == 0) Menu256Mode = 1;
    if (std::strcmp(words[i], "-nosound") == 0) NoSoundMode = 1;
  }
  InitialisePC(wordCount, words);
  SoakRunActive = 0;
  ClubFixturesViewState = 0;

  SeasonHooks_ConnectGame();  // the season engine's parts find each other
  SeasonHooks_ConnectMatchEngine();  // the human clubs' matches are played, not simulated
  // A watched match takes the display from the front end and gives it back,
  // and is shown with the game's views: the displays, the sound and the
  // in-match menus over it.
  CloseMenusForMatchHook = CloseMenusForMatch;
  ReopenMenusAfterMatchHook = ReopenMenusAfterMatch;
  // The day's results are the menus' Classified Results.
  DayResultsScreenHook = RunClassifiedResults;
  FixtureMatch_ShowWith(&WatchedMatchViews());
  RunFrontEnd();

  UninitialisePC();
  WinSetCloseFunc(nullptr);
  SaveOptionsFile();
  return 0;
}

void InitialisePC(int wordCount, char** words) {
  GameSeedRandom(PlatRandomSeed());

  LowMemoryPC = PlatPhysicalMemory() < kLowMemoryLimit ? 1 : 0;
  DPRINT(DEBUG_MEMORY, 1, "InitialisePC(): using %s memory settings\n", LowMemoryPC ? "low" : "high");
  InitMemory(LowMemoryPC ? kLowBudgetKb : kHighBudgetKb);

  InitMouseDriver();

  int no3d = 0;
  for (int i = 1; i < wordCount; ++i)
    if (StrICmp(words[i], "-no3d") == 0) no3d = 1;
  VideoInit(no3d);

  SetCDRootPath(GetCDDrive());

  // The hard-disk pak goes in first, so a file on both is read from the disk.
  char cdPak[64];
  std::snprintf(cdPak, sizeof cdPak, "%spakfiles\\cdcommon", GetCDRootPath());
  PakFileInit();
  PakFileAdd("pakfiles\\hdcommon");
  PakFileAdd(cdPak);
  PakFileAddDone();

  InitTimerInterrupt();
  InitPoll();
  InitKeyboardInterrupt();
  SetKeyboardLanguage(0);

  SlowCPU = static_cast<int16_t>(CPUSpeedTest()) < 120 ? 1 : 0;
  DPRINT(DEBUG_GENERAL, 1, "InitialisePC(): CPU is %s\n", SlowCPU ? "slow" : "fast");

  InitJoysticks();
  GameSound_Init();
  MenuSoundActive = 1;
}

// The shutdown order: sound, keyboard, poll list, timer, pak files, display,
// mouse, and last the memory manager, which insists every block is free.
void UninitialisePC() {
  GameSound_Uninit();
  ClearKeyboardInterrupt();
  UninitPoll();
  ClearTimerInterrupt();
  PakFileUninit();
  VideoUninit();
  UninitMouseDriver();
  UninitMemory();
}

void OptionsDefaults() {
  VideoOptionsDefaults();
  SoundOptionsDefaults();
}

// The file stays where it is: it is replaced only by a new one written whole.
// The container checks the whole file (tag, count, every block's length,
// trailer) before a byte is taken: a bad file changes no setting.
const char* LoadOptionsFile() {
  FILE* f = PlatOpenFile(kOptionsFile, "rb");
  if (!f) return nullptr;
  OptionsImage image;
  const int result = ReadDataBlocks(image.table, f, kOptionsTag);
  std::fclose(f);
  const char* error = nullptr;
  if (result < 0) {
    error = DataBlocks_ReadErrorText(result);
    DPRINT(DEBUG_GENERAL, 1, "LoadOptionsFile(): options file not read: %s (%d)\n", error, result);
  } else {
    DecodeOptions(&image, kOptionsBlocks - result);
  }
  // A file that held a setting out of its range gets that setting's default.
  VideoOptionsValidate();
  SoundOptionsValidate();
  return error;
}

// Written under a temporary name and put in place of the old file only once
// whole and closed: a failed write leaves the old file as it was.
void SaveOptionsFile() {
  FILE* f = PlatOpenFile(kOptionsTemp, "wb");
  int result = -1;
  if (f) {
    OptionsImage image;
    EncodeOptions(&image);
    result = WriteDataBlocks(image.table, f, kOptionsTag);
    if (std::fclose(f) != 0) result = -1;
  }
  if (f && result >= 0 && PlatRenameFile(kOptionsTemp, kOptionsFile) == 0) return;
  DPRINT(DEBUG_GENERAL, 1, "SaveOptionsFile(): options file not written (%d)\n", result);
  PlatRemoveFile(kOptionsTemp);
}

// Start-up's own state as at program start; the settings of the options list
// belong to their modules, which reset them, and the machine's facts to
// engine/machine.h.
void StartupReset() {
  WindowFlags = 0;
  for (char*& word : gWords) word = nullptr;
  for (std::string& text : gWordText) std::string().swap(text);
}
REGISTER_RESET(RESET_ENGINE, StartupReset);
