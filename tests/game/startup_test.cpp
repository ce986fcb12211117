#include "game/startup.h"

#include <optional>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/gamesound.h"
#include "render256/vidopt.h"
#include "engine/onexit.h"
#include "engine/winlib.h"
#include "support/engine_fixture.h"
#include "support/scratch_dir.h"
#include "world/datablocks.h"

namespace {

namespace fs = std::filesystem;

TEST(CommandLine, SplitsAtBlanksAndKeeps255Words) {
  char* words[MAX_COMMAND_WORDS + 2];
  EXPECT_EQ(BuildCommandWords("/games/gafferon", "  -window\t-debug  general=1\n-log ", words), 5);
  EXPECT_STREQ(words[0], "/games/gafferon");
  EXPECT_STREQ(words[2], "-debug");
  EXPECT_STREQ(words[4], "-log");
  EXPECT_EQ(words[5], nullptr);

  std::string line;
  for (int i = 0; i < 300; ++i) line += "w" + std::to_string(i) + " ";
  EXPECT_EQ(BuildCommandWords("p", line.c_str(), words), 256);
  EXPECT_STREQ(words[255], "w254");
  EXPECT_EQ(words[256], nullptr);

  EXPECT_EQ(BuildCommandWords("p", "", words), 1);
}

// Runs in a scratch working folder so OPTIONS.DAT is ours alone.
class OptionsFileTest : public EngineTest {
 protected:
  std::optional<ScratchDir> scratch;
  void SetUp() override {
    EngineTest::SetUp();
    scratch.emplace("gafferon_options");
    OptionsDefaults();
    WinInit(nullptr, "Gafferon test", 1);  // the container's Poll needs a ready window
  }
  void TearDown() override {
    scratch.reset();
    OptionsDefaults();
    EngineTest::TearDown();
  }
  void WriteFile(const std::string& bytes) {
    std::ofstream("OPTIONS.DAT", std::ios::binary) << bytes;
  }
  std::string ReadFile() {
    std::ifstream in("OPTIONS.DAT", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// The file read at start stays until a new one replaces it: a game that
// ends without its shutdown starts again with the same options.
TEST_F(OptionsFileTest, SavedOptionsComeBackAndTheFileIsKeptOnRead) {
  MenuVolume = 3;
  CameraView = 2;
  ModelDetail = 0;
  VideoConfig_SetMode(4);
  SaveOptionsFile();
  std::string bytes = ReadFile();
  // 16 header + 8 size words + the video record + 5 x 2 + 4 + 2 (the settings) + 8 trailer
  ASSERT_EQ(bytes.size(), 16u + 32u + VIDEO_CONFIG_SIZE + 2u * 6u + 4u + 8u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("DAT0OPT0"));
  EXPECT_EQ(static_cast<uint8_t>(bytes[12]), 8);

  OptionsDefaults();
  LoadOptionsFile();
  EXPECT_EQ(MenuVolume, 3);
  EXPECT_EQ(CameraView, 2);
  EXPECT_EQ(ModelDetail, 0);
  EXPECT_EQ(VideoConfig_GetMode(), 4);
  EXPECT_EQ(ReadFile(), bytes);
  OptionsDefaults();
  LoadOptionsFile();
  EXPECT_EQ(MenuVolume, 3) << "read twice";
  EXPECT_FALSE(fs::exists("OPTIONS.TMP"));
}

TEST_F(OptionsFileTest, BadFilesLeaveTheDefaults) {
  MenuVolume = 1;
  SaveOptionsFile();
  std::string good = ReadFile();
  const std::string bad[] = {
      "",
      good.substr(0, 10),
      good.substr(0, good.size() - 3),
      std::string("DAT0SAV0") + good.substr(8),
      std::string(good.size(), '\xFF'),
      good.substr(0, 16) + std::string("\x41\0\0\0", 4) + good.substr(20),
  };
  for (const std::string& b : bad) {
    OptionsDefaults();
    WriteFile(b);
    LoadOptionsFile();
    EXPECT_EQ(MenuVolume, MENU_VOLUME_DEFAULT) << "file of " << b.size() << " bytes";
    // Left for the next write to replace.
    EXPECT_EQ(ReadFile(), b);
    SaveOptionsFile();
    EXPECT_EQ(ReadFile().substr(0, 8), "DAT0OPT0");
  }
}

// A new file that cannot be written whole leaves the old one as it was, and
// no half-written file behind.
TEST_F(OptionsFileTest, AFailedWriteKeepsTheOldFile) {
  MenuVolume = 3;
  SaveOptionsFile();
  const std::string old = ReadFile();
  MenuVolume = 5;
  fs::create_directory("OPTIONS.TMP");  // the new file cannot be created
  SaveOptionsFile();
  EXPECT_EQ(ReadFile(), old);
  fs::remove("OPTIONS.TMP");

  // A file system that cannot take the new file: the write fails part-way.
  struct rlimit was {};
  getrlimit(RLIMIT_FSIZE, &was);
  struct rlimit small = was;
  small.rlim_cur = 20;
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  SaveOptionsFile();
  setrlimit(RLIMIT_FSIZE, &was);
  std::signal(SIGXFSZ, SIG_DFL);
  EXPECT_EQ(ReadFile(), old);
  EXPECT_FALSE(fs::exists("OPTIONS.TMP"));

  SaveOptionsFile();
  OptionsDefaults();
  LoadOptionsFile();
  EXPECT_EQ(MenuVolume, 5);
}

// An options file built byte by byte: a DAT0 container tagged OPT0 of the
// given blocks, every number little-endian.
std::string Le(uint32_t v, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}

std::string OptionsContainer(const std::vector<std::string>& blocks) {
  uint32_t total = 0;
  for (const std::string& b : blocks) total += static_cast<uint32_t>(b.size()) + 4;
  std::string out = "DAT0OPT0" + Le(total, 4) + Le(static_cast<uint32_t>(blocks.size()), 2) + Le(0, 2);
  for (const std::string& b : blocks) out += Le(static_cast<uint32_t>(b.size()), 4) + b;
  return out + "END0" + Le(0, 4);
}

// The video record with its mode set, the rest zero.
std::string VideoBlock(int32_t mode) {
  std::string v(VIDEO_CONFIG_SIZE, '\0');
  v.replace(VIDEO_CONFIG_MODE, 4, Le(static_cast<uint32_t>(mode), 4));
  return v;
}

// The eight blocks of a whole file: mode 3; volumes 7, 2 and 9; scanner on,
// camera view 3, model detail 1, names on.
std::vector<std::string> WholeBlocks() {
  return {VideoBlock(3), Le(7, 2), Le(2, 2), Le(9, 2), Le(1, 2), Le(3, 2), Le(1, 4), Le(1, 2)};
}

// Every field is read from its own bytes in file order, and written back to
// the very same bytes.
TEST_F(OptionsFileTest, EachFieldIsReadFromItsLittleEndianBytesAndWrittenBack) {
  const std::string file = OptionsContainer(WholeBlocks());
  WriteFile(file);
  EXPECT_EQ(LoadOptionsFile(), nullptr);
  EXPECT_EQ(VideoConfig_GetMode(), 3);
  struct Field {
    const char* name;
    int32_t value, wanted;
  } const fields[] = {
      {"menu volume", MenuVolume, 7}, {"effects volume", EffectsVolume, 2}, {"crowd volume", CrowdVolume, 9},
      {"scanner", ScannerOn, 1},      {"camera view", CameraView, 3},       {"model detail", ModelDetail, 1},
      {"player names", PlayerNamesOn, 1},
  };
  for (const Field& f : fields) EXPECT_EQ(f.value, f.wanted) << f.name;

  std::filesystem::remove("OPTIONS.DAT");
  SaveOptionsFile();
  EXPECT_EQ(ReadFile(), file);
}

// A file of fewer blocks (written before the later settings were kept) sets
// the settings it holds and leaves the others as they are.
TEST_F(OptionsFileTest, AFileOfFewerBlocksSetsOnlyWhatItHolds) {
  PlayerNamesOn = 1;
  ModelDetail = 0;
  WriteFile(OptionsContainer({VideoBlock(2), Le(4, 2), Le(5, 2), Le(6, 2), Le(1, 2), Le(1, 2)}));
  EXPECT_EQ(LoadOptionsFile(), nullptr);
  EXPECT_EQ(VideoConfig_GetMode(), 2);
  EXPECT_EQ(MenuVolume, 4);
  EXPECT_EQ(CameraView, 1);
  EXPECT_EQ(ModelDetail, 0);
  EXPECT_EQ(PlayerNamesOn, 1);
}

// A short or damaged file is answered with what is wrong with it, and no
// setting changes: the ones held before the read are all kept.
TEST_F(OptionsFileTest, AShortOrBadFileSaysWhyAndChangesNothing) {
  const std::vector<std::string> good = WholeBlocks();
  const std::string whole = OptionsContainer(good);
  std::vector<std::string> wideVolume = good;
  wideVolume[1] = Le(7, 4);  // a 32-bit volume: the block's length is wrong
  std::vector<std::string> narrowDetail = good;
  narrowDetail[6] = Le(1, 2);
  std::vector<std::string> nine = good;
  nine.push_back(Le(0, 2));
  const struct {
    const char* what;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"empty", "", "shorter than its 16-byte header"},
      {"header only", whole.substr(0, 16), "ends before a block's size word"},
      {"ends inside the video record", whole.substr(0, 40), "ends inside a block"},
      {"ends inside the last block", whole.substr(0, whole.size() - 9), "ends inside a block"},
      {"no trailer", whole.substr(0, whole.size() - 8), "ends before its trailer"},
      {"a volume of 4 bytes", OptionsContainer(wideVolume), "total length"},
      {"a model detail of 2 bytes", OptionsContainer(narrowDetail), "total length"},
      {"nine blocks", OptionsContainer(nine), "more blocks than the table"},
      {"another tag", "DAT0SAV0" + whole.substr(8), "tag differs"},
  };
  for (const auto& c : cases) {
    MenuVolume = 1;
    CameraView = 2;
    ModelDetail = 2;
    PlayerNamesOn = 0;
    VideoConfig_SetMode(5);
    WriteFile(c.bytes);
    const char* error = LoadOptionsFile();
    ASSERT_NE(error, nullptr) << c.what;
    EXPECT_NE(std::string(error).find(c.error), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(MenuVolume, 1) << c.what;
    EXPECT_EQ(CameraView, 2) << c.what;
    EXPECT_EQ(ModelDetail, 2) << c.what;
    EXPECT_EQ(PlayerNamesOn, 0) << c.what;
    EXPECT_EQ(VideoConfig_GetMode(), 5) << c.what;
    EXPECT_EQ(ReadFile(), c.bytes) << c.what;
  }
}

// A close of the window runs the close function once, before the exit list.
int gClosed = 0, gExitRun = 0, gClosedBeforeExit = 0;
void CountClose() { ++gClosed; }
void CountExit() {
  ++gExitRun;
  gClosedBeforeExit = gClosed;
}

TEST_F(OptionsFileTest, ACloseOfTheWindowRunsTheCloseFunctionFirst) {
  gClosed = gExitRun = gClosedBeforeExit = 0;
  OnExitAddEx(CountExit, "CountExit()");
  WinSetCloseFunc(CountClose);
  WinMainWindowProc(WinGetMainWindow(), WM_CLOSE, 0, 0);
  WinMainWindowProc(WinGetMainWindow(), WM_CLOSE, 0, 0);
  EXPECT_EQ(gClosed, 1);
  EXPECT_EQ(gExitRun, 1);
  EXPECT_EQ(gClosedBeforeExit, 1);
}

TEST_F(OptionsFileTest, OutOfRangeSettingGetsItsDefault) {
  MenuVolume = 99;  // as a file written by something else might hold
  CrowdVolume = 4;
  SaveOptionsFile();
  OptionsDefaults();
  LoadOptionsFile();
  EXPECT_EQ(MenuVolume, MENU_VOLUME_DEFAULT);
  EXPECT_EQ(CrowdVolume, 4);
}

TEST_F(OptionsFileTest, MissingFileLeavesDefaults) {
  LoadOptionsFile();
  EXPECT_EQ(CrowdVolume, CROWD_VOLUME_DEFAULT);
  EXPECT_EQ(PlayerNamesOn, PLAYER_NAMES_ON_DEFAULT);
  EXPECT_EQ(ModelDetail, MODEL_DETAIL_DEFAULT);
}

}  // namespace
