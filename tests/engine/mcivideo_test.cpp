/*
 * Tests film playback through the video device. FilmBytes and PlainFilm build films in memory with
 * a known palette and a known colour per frame. They are written to the scratch directory and
 * played either in one MCIVideoPlay call or step by step through open, window, put, play, status
 * and close. Modes swaps in a test mode list so that the mode choice can be checked, and the
 * virtual clock lets frame pacing and scripted key and mouse events be checked by ticks. Damaged,
 * fuzzed and packed films must leave no device open and no memory block behind, and each misused
 * call must abort with its own text.
 */
#include "engine/mcivideo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bytes.h"
#include "engine/pakwrite.h"
#include "engine/film_reader.h"
#include "support/engine_fixture.h"
#include "support/scratch_dir.h"

namespace {

// One frame of a film made by hand: its header words and its bytes.
struct FrameSpec {
  // The frame type word written to the frame's header, such as FILM_RAW or FILM_RAW_PALETTE.
  uint32_t type;
  std::vector<uint8_t> data;
  int32_t size = -1;  // the header's size word, -1: the data's length
};

// Writes the film header with the version and size truncated to 16 bits, then each frame. A
// frame's size word may differ from its data length, which builds frames whose header misstates
// their size.
std::vector<uint8_t> FilmBytes(int width, int height, const std::vector<FrameSpec>& frames, uint32_t version = 2) {
  std::vector<uint8_t> bytes;
  AppendFilmHeader(&bytes, version, static_cast<uint16_t>(width), static_cast<uint16_t>(height));
  for (const FrameSpec& f : frames) {
    const uint32_t length = static_cast<uint32_t>(f.data.size());
    AppendFilmFrame(&bytes, f.type, f.data.data(), length, f.size >= 0 ? static_cast<uint32_t>(f.size) : length);
  }
  return bytes;
}

// A palette whose entries 1, 2 and 3 are full red, green and blue (6-bit).
std::vector<uint8_t> PrimaryPalette() {
  // Three bytes per entry, in red, green, blue order, so entry n's red sits at 3n. All other
  // entries stay zero.
  std::vector<uint8_t> palette(FILM_PALETTE_SIZE, 0);
  palette[3 * 1 + 0] = 63;
  palette[3 * 2 + 1] = 63;
  palette[3 * 3 + 2] = 63;
  return palette;
}

// A film of `count` frames: the first with the primary palette, frame k
// filled with colour 1 + k % 3.
std::vector<uint8_t> PlainFilm(int width, int height, int count) {
  std::vector<FrameSpec> frames;
  const size_t area = static_cast<size_t>(width) * height;
  for (int k = 0; k < count; ++k) {
    // One byte per pixel holds the palette index: frames 0, 1, 2, 3 get 1, 2, 3, 1, which is red,
    // green, blue, red.
    std::vector<uint8_t> data(area, static_cast<uint8_t>(1 + k % 3));
    if (k == 0) {
      const std::vector<uint8_t> palette = PrimaryPalette();
      // Only the first frame carries the palette, after its pixels; the later FILM_RAW frames have
      // pixels only.
      data.insert(data.end(), palette.begin(), palette.end());
    }
    frames.push_back({k == 0 ? uint32_t{FILM_RAW_PALETTE} : uint32_t{FILM_RAW}, data});
  }
  return FilmBytes(width, height, frames);
}

void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream out(name, std::ios::binary);
  // Binary mode, so the bytes reach the file unchanged.
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class MCIVideoTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scratch_ = std::make_unique<ScratchDir>("mcivideo");
    InitMemory(9500);
    StartHeadlessScreen();
  }
  void TearDown() override {
    PlatClearEventScript();
    scratch_.reset();
    EngineTest::TearDown();
  }
  // Replaces the mode list (a windowed display takes any size).
  void Modes(const std::vector<GfxMode>& modes) {
    // The count is reset before copying, so the list holds exactly the given modes; it is then
    // sorted.
    GfxModeCount = 0;
    for (const GfxMode& m : modes) GfxModeList[GfxModeCount++] = m;
    GfxSortModes();
  }
  // Loads the script with its ticks counted from now.
  void Script(const std::string& events) { ScriptFromNow(events); }
  std::unique_ptr<ScratchDir> scratch_;
};

GfxMode Mode(uint16_t width, uint16_t height, uint8_t type) {
  // The third field is 1 for type 0 and type + 1 otherwise, for example 2 for type 1 and 4 for
  // type 3. The last three fields are zero.
  return {width, height, static_cast<uint16_t>(type == 0 ? 1 : type + 1), type, 0, 0};
}

// The film is 320x240. Type 1 is preferred over 2 over 3 even when a later type fits exactly, and
// type 0 is never chosen. The offsets centre the video, for example (640 - 320) / 2 = 160 and (300
// - 240) / 2 = 30.
TEST_F(MCIVideoTest, ChoosesTheSmallestDirectColourModeAndCentresTheVideo) {
  struct Case {
    const char* name;
    std::vector<GfxMode> modes;
    int width, height, type, left, top;
  };
  const Case cases[] = {
      {"exact fit", {Mode(640, 480, 1), Mode(320, 240, 1), Mode(320, 240, 0)}, 320, 240, 1, 0, 0},
      {"smallest larger", {Mode(800, 600, 1), Mode(640, 480, 1), Mode(320, 240, 0)}, 640, 480, 1, 160, 120},
      {"16 bit before 24", {Mode(320, 240, 2), Mode(640, 480, 1)}, 640, 480, 1, 160, 120},
      {"24 bit when no 16 bit holds it", {Mode(320, 200, 1), Mode(400, 300, 2), Mode(320, 240, 3)}, 400, 300, 2,
       40, 30},
      {"32 bit last", {Mode(320, 200, 1), Mode(320, 200, 2), Mode(640, 480, 3)}, 640, 480, 3, 160, 120},
  };
  WriteFile("v.flm", PlainFilm(320, 240, 3));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Modes(c.modes);
    EXPECT_EQ(MCIVideoPlay("v.flm", MCIVIDEO_USEBESTMODE), 0);
    const MCIVideoStatus& s = MCIVideoLastStatus();
    ASSERT_GE(s.mode, 0);
    EXPECT_EQ(GfxModeList[s.mode].width, c.width);
    EXPECT_EQ(GfxModeList[s.mode].height, c.height);
    EXPECT_EQ(GfxModeList[s.mode].type, c.type);
    EXPECT_EQ(s.left, c.left);
    EXPECT_EQ(s.top, c.top);
    // After one call the film has played to its end, the device is closed and the graphic mode has
    // been left.
    EXPECT_EQ(s.stop, MCIVIDEO_STOP_ENDED);
    EXPECT_EQ(s.framesShown, 3u);
    EXPECT_EQ(MCIVideoDeviceId(), 0u);
    EXPECT_FALSE(GfxInGraphicMode());
  }
}

// Each film is one pixel too wide or too tall for 800x600, or wider than every mode. The 1024x1024
// mode holds some of them but has type 0, so it is not used. The unchanged block count shows that
// the refusal frees what it took.
TEST_F(MCIVideoTest, AVideoNoModeHoldsIsNotPlayedAndLeavesNothingOpen) {
  struct Case {
    int width, height;
  };
  for (const Case c : {Case{801, 600}, Case{800, 601}, Case{2000, 10}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Modes({Mode(800, 600, 1), Mode(800, 600, 3), Mode(1024, 1024, 0)});
    WriteFile("big.flm", PlainFilm(c.width, c.height, 1));
    const MemoryStats before = GetMemoryStats();
    EXPECT_EQ(MCIVideoPlay("big.flm", MCIVIDEO_USEBESTMODE), MCIVIDEO_NO_MODE);
    EXPECT_EQ(MCIVideoDeviceId(), 0u);
    EXPECT_EQ(MCIVideoLastStatus().mode, -1);
    EXPECT_FALSE(GfxInGraphicMode());
    EXPECT_EQ(GetMemoryStats().count, before.count);
  }
}

TEST_F(MCIVideoTest, TheCallersModePaletteAndPictureComeBack) {
  WriteFile("v.flm", PlainFilm(320, 240, 4));
  SetCallersScreen();
  ResetMouseDriver();
  EXPECT_EQ(MCIVideoPlay("v.flm", MCIVIDEO_USEBESTMODE), 0);
  // Afterwards the caller's palette state, picture and mouse driver state 2 must be back.
  EXPECT_NE(GfxModeList[MCIVideoLastStatus().mode].type, 0);  // the video had a mode of its own
  EXPECT_EQ(GfxState, GFX_STATE_PALETTE);
  ExpectCallersScreenBack();
  EXPECT_EQ(MouseDriverState(), 2);
  RestoreGraphicMode();
}

// The device step by step in a mode of each direct-colour type: a frame every
// eight ticks, each through the film's palette into the screen's format.
TEST_F(MCIVideoTest, OneFrameEveryEightTicksThroughThePaletteInEachDirectColourType) {
  // A 64x48 film put at (100, 50) covers x 100 to 163 and y 50 to 97, so (99, 50) and (164, 97)
  // lie just outside.
  WriteFile("v.flm", PlainFilm(64, 48, 3));
  for (int type = 1; type <= 3; ++type) {
    SCOPED_TRACE(type);
    const int16_t mode = GfxFindMode(320, 240, type);
    ASSERT_GE(mode, 0);
    SetGraphicMode(mode, 0);
    const ColFmt& f = GfxScreen.colourFormat;
    MCIVideoOpen("v.flm");
    MCIVideoSetWindow(WinGetMainWindow());
    MCIVideoPut(100, 50, 64, 48);
    MCIVideoStartPlay();
    // Palette entries 1 to 3 are full red, green and blue, so each frame's pixel equals one
    // channel's full mask in the screen's format.
    const uint32_t wanted[3] = {f.red.mask, f.green.mask, f.blue.mask};
    for (int frame = 0; frame < 3; ++frame) {
      EXPECT_EQ(MCIVideoLastStatus().framesShown, static_cast<uint32_t>(frame + 1));
      EXPECT_EQ(GfxGetPixel(100, 50), wanted[frame]);
      EXPECT_EQ(GfxGetPixel(163, 97), wanted[frame]);
      EXPECT_EQ(GfxGetPixel(99, 50), 0u);   // outside the rectangle
      EXPECT_EQ(GfxGetPixel(164, 97), 0u);
      // Seven ticks keep the same frame. The eighth makes the next one due, and it is drawn when
      // MCIVideoIsPlaying is called.
      PlatVirtualAdvance(MCIVIDEO_TICKS_PER_FRAME - 1);
      EXPECT_EQ(MCIVideoIsPlaying(), 1);
      EXPECT_EQ(MCIVideoLastStatus().framesShown, static_cast<uint32_t>(frame + 1));
      PlatVirtualAdvance(1);
      // The next frame shows as the device is asked; the fourth frame's turn
      // finds the end.
      EXPECT_EQ(MCIVideoIsPlaying(), frame < 2 ? 1 : 0);
    }
    EXPECT_EQ(MCIVideoLastStatus().stop, MCIVIDEO_STOP_ENDED);
    MCIVideoClose();
    RestoreGraphicMode();
  }
}

TEST_F(MCIVideoTest, APaletteWithEightBitComponentsAndAScaledDestination) {
  // Sixteen pixels of colour 5, then the palette.
  std::vector<uint8_t> data(16 + FILM_PALETTE_SIZE, 0);
  std::fill(data.begin(), data.begin() + 16, 5);
  data[16 + 3 * 5 + 0] = 255;
  data[16 + 3 * 5 + 2] = 128;
  WriteFile("v.flm", FilmBytes(4, 4, {{FILM_RAW_PALETTE, data}}));
  SetGraphicMode(GfxFindMode(320, 240, 3), 0);
  MCIVideoOpen("v.flm");
  MCIVideoSetWindow(WinGetMainWindow());
  MCIVideoPut(10, 10, 16, 8);
  MCIVideoStartPlay();
  const uint32_t colour = ColConvRGBA2Pixel(GfxScreen.colourFormat, 255, 0, 128, 0);
  EXPECT_EQ(GfxGetPixel(10, 10), colour);
  EXPECT_EQ(GfxGetPixel(25, 17), colour);
  EXPECT_EQ(GfxGetPixel(26, 17), 0u);
  EXPECT_EQ(GfxGetPixel(25, 18), 0u);
  MCIVideoClose();
  RestoreGraphicMode();
}

// Broken films: the playback stops at the refused frame with the reader's
// error, the device is closed and the screen given back.
TEST_F(MCIVideoTest, DamagedFilmsStopWithTheReadersError) {
  const std::vector<uint8_t> good = PlainFilm(32, 24, 3);
  // The header, then frame 0's 8-byte frame header, its 32*24 pixels and its palette. Within a
  // frame header the type word is at offset 4.
  const size_t frame1 = FILM_HEADER_SIZE + 8 + 32 * 24 + FILM_PALETTE_SIZE;  // offset of frame 1
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int error;
    uint32_t shown;
  };
  std::vector<uint8_t> cut = good;
  // Frame 1 keeps its header but only 100 of its 768 data bytes, so frame 0 shows and frame 1 is
  // refused.
  cut.resize(frame1 + 8 + 100);
  std::vector<uint8_t> cutHeader = good;
  // Only 5 of frame 1's 8 header bytes remain.
  cutHeader.resize(frame1 + 5);
  std::vector<uint8_t> badType = good;
  StoreU32(&badType[frame1 + 4], 9);
  std::vector<uint8_t> oldPalette = good;
  StoreU32(&oldPalette[frame1 + 4], FILM_OLD_PALETTE);
  std::vector<uint8_t> badVersion = good;
  // Overwrites the header word at offset 4 with a version the reader refuses, so no frame is
  // shown.
  StoreU32(&badVersion[4], 7u << 16);
  // A raw frame of 767 bytes where 32*24 = 768 are needed, so no frame is shown.
  const std::vector<uint8_t> shortRaw = FilmBytes(32, 24, {{FILM_RAW, std::vector<uint8_t>(32 * 24 - 1, 1)}});
  const Case cases[] = {
      {"truncated frame", cut, FILM_ERR_FRAME_SIZE, 1},
      {"truncated frame header", cutHeader, FILM_ERR_FRAME_SIZE, 1},
      {"unknown frame type", badType, FILM_ERR_UNKNOWN_TYPE, 1},
      {"obsolete palette frame", oldPalette, FILM_ERR_OBSOLETE_PALETTE, 1},
      {"unknown version", badVersion, FILM_ERR_UNKNOWN_VERSION, 0},
      {"raw frame one byte short", shortRaw, FILM_ERR_FRAME_SIZE, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("bad.flm", c.bytes);
    // The reader prints its error, so stdout is captured and must contain the error's text. For
    // type 9 it must also name the type and the versions.
    testing::internal::CaptureStdout();
    const int result = MCIVideoPlay("bad.flm", MCIVIDEO_USEBESTMODE);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, MCIVIDEO_FILM_ERROR);
    const MCIVideoStatus& s = MCIVideoLastStatus();
    EXPECT_EQ(s.stop, MCIVIDEO_STOP_FILM_ERROR);
    EXPECT_EQ(s.filmError, c.error);
    EXPECT_EQ(s.framesShown, c.shown);
    EXPECT_NE(out.find(MCIVideoFilmErrorText(c.error)), std::string::npos) << out;
    if (c.error == FILM_ERR_UNKNOWN_TYPE) {
      EXPECT_NE(out.find("Unknown frame type 9 (version 1/2)"), std::string::npos) << out;
    }
    EXPECT_EQ(MCIVideoDeviceId(), 0u);
    EXPECT_FALSE(GfxInGraphicMode());
  }
}

// Random damage after the header: every run ends (played or refused) with
// the device closed and no block left behind.
TEST_F(MCIVideoTest, FuzzedFilmsNeverCrash) {
  const std::vector<uint8_t> good = PlainFilm(16, 12, 4);
  // A fixed seed makes every run repeat the same damage.
  std::mt19937 random(1234);
  const MemoryStats before = GetMemoryStats();
  for (int run = 0; run < 60; ++run) {
    std::vector<uint8_t> bytes = good;
    const int flips = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < flips; ++i) {
      // Picks offsets from the end of the header to the last byte, so the film header itself is
      // never damaged.
      const size_t at = FILM_HEADER_SIZE + random() % (bytes.size() - FILM_HEADER_SIZE);
      bytes[at] = static_cast<uint8_t>(random());
    }
    // Every third run is also cut to a length from the bare header up to one byte short.
    if (run % 3 == 0) bytes.resize(FILM_HEADER_SIZE + random() % (bytes.size() - FILM_HEADER_SIZE));
    WriteFile("fuzz.flm", bytes);
    testing::internal::CaptureStdout();
    const int result = MCIVideoPlay("fuzz.flm", MCIVIDEO_USEBESTMODE);
    testing::internal::GetCapturedStdout();
    // Any damage must end in a normal finish or a film error.
    EXPECT_TRUE(result == 0 || result == MCIVIDEO_FILM_ERROR) << "run " << run << ": " << result;
    EXPECT_EQ(MCIVideoDeviceId(), 0u);
    EXPECT_EQ(GetMemoryStats().count, before.count);
  }
}

// Events come at tick 100. Frame k shows at tick 8(k - 1), so tick 100 falls during frame 13.
// Escape is ignored without MCIVIDEO_ESCAPE, and the film then plays all 40 frames, while a right
// click stops playback even with that flag.
TEST_F(MCIVideoTest, EscapeAndClicksStopThePlayback) {
  struct Case {
    const char* name;
    uint32_t flags;
    const char* script;
    MCIVideoStop stop;
  };
  const Case cases[] = {
      {"Escape with its flag", MCIVIDEO_USEBESTMODE | MCIVIDEO_ESCAPE, "100 key Escape\n", MCIVIDEO_STOP_ESCAPE},
      {"Escape without its flag", MCIVIDEO_USEBESTMODE, "100 key Escape\n", MCIVIDEO_STOP_ENDED},
      {"a click", MCIVIDEO_USEBESTMODE, "100 click 50 50\n", MCIVIDEO_STOP_MOUSE},
      {"a right click", MCIVIDEO_USEBESTMODE | MCIVIDEO_ESCAPE, "100 rclick 50 50\n", MCIVIDEO_STOP_MOUSE},
  };
  WriteFile("v.flm", PlainFilm(32, 24, 40));  // 320 ticks
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Script(c.script);
    EXPECT_EQ(MCIVideoPlay("v.flm", c.flags), 0);
    const MCIVideoStatus& s = MCIVideoLastStatus();
    EXPECT_EQ(s.stop, c.stop);
    if (c.stop == MCIVIDEO_STOP_ENDED) {
      EXPECT_EQ(s.framesShown, 40u);
    } else {
      // Stopped soon after tick 100: frame 13 or 14 of 40.
      EXPECT_GE(s.framesShown, 12u);
      EXPECT_LE(s.framesShown, 15u);
    }
    EXPECT_EQ(KeyIsInitialised(), 0);  // the keyboard the playback opened is closed again
    // Cleared between cases so that one case's events cannot reach the next.
    PlatClearEventScript();
  }
}

TEST_F(MCIVideoTest, ScrollLockGrabsTheVideosScreen) {
  WriteFile("v.flm", PlainFilm(320, 240, 12));
  // Tick 70 falls within the 96 ticks of 12 frames. The file size is an 18-byte TGA header plus 3
  // bytes per pixel of a 320x240 picture.
  Script("70 key ScrollLock\n");
  EXPECT_EQ(MCIVideoPlay("v.flm", MCIVIDEO_USEBESTMODE), 0);
  ASSERT_TRUE(std::filesystem::exists("grab0001.tga"));
  EXPECT_EQ(std::filesystem::file_size("grab0001.tga"), 18u + 320u * 240u * 3u);
}

// A film packed in a pak plays from there, stored plain (read in place) or
// compressed (unpacked whole); a name the pak lacks is still looked for as a
// plain file.
TEST_F(MCIVideoTest, FilmsPlayFromThePakStoredPlainOrCompressed) {
  // The stored names are upper case and played in lower case. Asserting a compressor index of 0 or
  // more makes sure the second pak is really compressed.
  const std::vector<uint8_t> film = PlainFilm(32, 24, 5);
  std::filesystem::create_directories("pakfiles");
  std::string error;
  ASSERT_TRUE(PakWriteFiles("pakfiles/plain", {{"FILMS\\PLAIN.FLM", film}}, PAK_STORE_PLAIN, nullptr, &error))
      << error;
  std::vector<PakWriteResult> packed;
  ASSERT_TRUE(PakWriteFiles("pakfiles/packed", {{"FILMS\\PACKED.FLM", film}}, PAK_STORE_AUTO, &packed, &error))
      << error;
  ASSERT_GE(packed.at(0).compressor, 0);
  WriteFile("loose.flm", film);
  // Paks are added between PakFileInit and PakFileAddDone, and PakFileUninit ends the test.
  PakFileInit();
  PakFileAdd("pakfiles\\plain");
  PakFileAdd("pakfiles\\packed");
  PakFileAddDone();
  const MemoryStats before = GetMemoryStats();
  for (const char* name : {"films\\plain.flm", "films\\packed.flm", "loose.flm"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(MCIVideoPlay(name, MCIVIDEO_USEBESTMODE), 0);
    EXPECT_EQ(MCIVideoLastStatus().stop, MCIVIDEO_STOP_ENDED);
    EXPECT_EQ(MCIVideoLastStatus().framesShown, 5u);
    EXPECT_EQ(GetMemoryStats().count, before.count);
  }
  PakFileUninit();
}

using MCIVideoDeathTest = MCIVideoTest;

TEST_F(MCIVideoDeathTest, EachStepAbortsWithItsOwnText) {
  WriteFile("v.flm", PlainFilm(8, 8, 1));
  // 100 bytes of 'x' cannot be a film, and the second file has width 0.
  WriteFile("nofilm.flm", std::vector<uint8_t>(100, 'x'));
  WriteFile("nosize.flm", FilmBytes(0, 8, {}));
  struct Case {
    const char* name;
    void (*run)();
    const char* text;
  };
  // In the two-call cases the first call must succeed, so that the abort comes from the step
  // named.
  const Case cases[] = {
      {"not USEBESTMODE", [] { MCIVideoPlay("v.flm", MCIVIDEO_ESCAPE); },
       "Error: currently non-USEBESTMODE not supported"},
      {"no such file", [] { MCIVideoOpen("missing.flm"); }, "mci open failed"},
      {"not a film", [] { MCIVideoOpen("nofilm.flm"); }, "mci open failed"},
      {"a second open", [] { MCIVideoOpen("v.flm"); MCIVideoOpen("v.flm"); }, "mci open failed"},
      {"a film of no size", [] {
         int w, h;
         MCIVideoOpen("nosize.flm");
         MCIVideoGetSize(&w, &h);
       }, "mci rect"},
      {"size without a device", [] {
         int w, h;
         MCIVideoGetSize(&w, &h);
       }, "mci rect"},
      {"no window", [] { MCIVideoOpen("v.flm"); MCIVideoSetWindow(nullptr); }, "mci window hwnd"},
      {"put without a device", [] { MCIVideoPut(0, 0, 8, 8); }, "mci put"},
      {"put of no size", [] { MCIVideoOpen("v.flm"); MCIVideoPut(0, 0, 0, 8); }, "mci put"},
      {"play without a window", [] { MCIVideoOpen("v.flm"); MCIVideoStartPlay(); }, "mci play"},
      {"status without a device", [] { MCIVideoIsPlaying(); }, "mci status"},
      {"close without a device", [] { MCIVideoClose(); }, "mci close"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FATAL(c.run(), std::string("Abort error: ") + c.text);
  }
}

}  // namespace
