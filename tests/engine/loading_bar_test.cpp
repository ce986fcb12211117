/*
 * Exercises the loading bar's block stack, its poll-driven drawing and the two-image graphics
 * callback. LoadBar_Init sends a START event and registers with the poll list, and LoadBar_Uninit
 * sends STOP and unregisters. In between, a poll hands the callback a DRAW event carrying the
 * fraction worked out from the nested blocks. The first tests capture those events in gEvents
 * through Record. The graphics tests build GFX0 images and a palette into a pak, set a screen mode
 * and feed events straight to LoadBarGfx_Callback, then read pixels back.
 */
#include "engine/loading_bar.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/bytes.h"
#include "engine/colconv.h"
#include "engine/dxenum.h"
#include "engine/pakwrite.h"
#include "support/engine_fixture.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// What the recording callback saw.
std::vector<LoadBarEvent> gEvents;
// Copies each event so a test can check its kind, userData and fraction after the call that caused
// it has returned.
void Record(const LoadBarEvent* event) { gEvents.push_back(*event); }

// gEvents is cleared on both sides of each test, so events left over from one test never count in
// the next.
class LoadBarTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gEvents.clear();
  }
  void TearDown() override {
    gEvents.clear();
    EngineTest::TearDown();
  }
  // The window and timer come up before InitPoll, because polling runs on timer ticks that the
  // tests drive by hand with PlatVirtualAdvance.
  void StartPoll() {
    StartWindowAndTimer();
    InitPoll();
  }
  // The fraction of a draw asked for now.
  static float Drawn() {
    // Clears first, so exactly one DRAW event from this poll is expected; if none arrives it
    // returns -1, which fails the caller's float comparison instead of reading an empty vector.
    gEvents.clear();
    LoadBar_Poll();
    EXPECT_EQ(gEvents.size(), 1u);
    if (gEvents.empty()) return -1.0f;
    EXPECT_EQ(gEvents.back().event, LOADBAR_EVENT_DRAW);
    return gEvents.back().fraction;
  }
};

TEST_F(LoadBarTest, InitAndUninitTellTheCallbackAndKeepThePollFunctionInBetween) {
  StartPoll();
  int user = 0;
  LoadBar_Init(Record, &user);
  ASSERT_EQ(gEvents.size(), 1u);
  EXPECT_EQ(gEvents[0].event, LOADBAR_EVENT_START);
  EXPECT_EQ(gEvents[0].userData, &user);
  EXPECT_EQ(gEvents[0].fraction, 0.0f);
  const LoadBarState& s = LoadBar_State();
  EXPECT_EQ(s.active, 1);
  EXPECT_EQ(s.depth, 0);
  EXPECT_EQ(s.blocks[0].size, 1.0f);
  EXPECT_EQ(s.blocks[0].weight, 1.0f);

  // The poll list draws it once its 20 ticks have passed, not before.
  gEvents.clear();
  // Exactly LOADBAR_POLL_RATE ticks are not enough; the draw comes only on the tick after that, so
  // the rate has to be passed, not just reached.
  PlatVirtualAdvance(LOADBAR_POLL_RATE);
  Poll();
  EXPECT_TRUE(gEvents.empty());
  PlatVirtualAdvance(1);
  Poll();
  ASSERT_EQ(gEvents.size(), 1u);
  EXPECT_EQ(gEvents[0].event, LOADBAR_EVENT_DRAW);
  EXPECT_EQ(gEvents[0].userData, &user);

  gEvents.clear();
  LoadBar_Uninit();
  ASSERT_EQ(gEvents.size(), 1u);
  EXPECT_EQ(gEvents[0].event, LOADBAR_EVENT_STOP);
  EXPECT_EQ(s.active, 0);
  // With the poll function removed, 100 more ticks add nothing, and the STOP event stays the only
  // one recorded.
  PlatVirtualAdvance(100);
  Poll();
  EXPECT_EQ(gEvents.size(), 1u);
  UninitPoll();  // complains on standard output if a function was left behind
}

// The fraction is each level's done/size times its weight, carried up through the parents. Here
// 5/10 of weight 0.5 gives 0.25, and EndBlock books the whole weight, so the root has 0.5 done.
TEST_F(LoadBarTest, NestedBlocksAddTheirShareTimesTheirWeight) {
  StartPoll();
  LoadBar_Init(Record, nullptr);
  // One block of size 10 and weight 0.5, half done.
  LoadBar_StartBlock(10.0f, 0.5f);
  LoadBar_AddProgress(5.0f);
  EXPECT_FLOAT_EQ(Drawn(), 0.25f);
  LoadBar_EndBlock();
  EXPECT_FLOAT_EQ(LoadBar_State().blocks[0].done, 0.5f);
  EXPECT_EQ(LoadBar_State().depth, 0);
  EXPECT_FLOAT_EQ(Drawn(), 0.5f);

  // Two levels deep: (8, weight 0.5) holding (2, weight 4).
  LoadBar_Uninit();
  LoadBar_Init(Record, nullptr);
  // The inner block is half done, so it holds half of 4, which is 2 in its parent's units. That is
  // 2/8 of weight 0.5, or 0.125. Ending it books all 4 (4/8 × 0.5 = 0.25), ending the outer block
  // books 0.5, and 0.5 more on the root reaches 1.
  LoadBar_StartBlock(8.0f, 0.5f);
  LoadBar_StartBlock(2.0f, 4.0f);
  LoadBar_AddProgress(1.0f);
  EXPECT_FLOAT_EQ(Drawn(), 0.125f);
  LoadBar_EndBlock();
  EXPECT_FLOAT_EQ(LoadBar_State().blocks[1].done, 4.0f);
  EXPECT_FLOAT_EQ(Drawn(), 0.25f);
  LoadBar_EndBlock();
  EXPECT_FLOAT_EQ(Drawn(), 0.5f);
  LoadBar_AddProgress(0.5f);
  EXPECT_FLOAT_EQ(Drawn(), 1.0f);
  LoadBar_Uninit();
  UninitPoll();
}

// Done is clamped to [0, size]: adding 3 to a block of size 2 gives 2, and then adding -5 gives 0.
TEST_F(LoadBarTest, ProgressIsClampedToTheBlockAndTheFractionToOne) {
  StartPoll();
  LoadBar_Init(Record, nullptr);
  LoadBar_StartBlock(2.0f, 0.25f);
  LoadBar_AddProgress(3.0f);
  EXPECT_EQ(LoadBar_State().blocks[1].done, 2.0f);
  LoadBar_AddProgress(-5.0f);
  EXPECT_EQ(LoadBar_State().blocks[1].done, 0.0f);
  LoadBar_AddProgress(2.0f);
  // A weight larger than its parent: the share is capped at the parent's end.
  LoadBar_StartBlock(1.0f, 10.0f);
  LoadBar_AddProgress(1.0f);
  EXPECT_FLOAT_EQ(Drawn(), 0.25f);
  LoadBar_EndBlock();
  EXPECT_EQ(LoadBar_State().blocks[1].done, 2.0f);
  LoadBar_EndBlock();
  LoadBar_Uninit();
  UninitPoll();
}

// A size-0 block ignores progress and adds nothing to the fraction. Ending it still adds its
// weight 2 to the parent, which makes 4/4 of weight 0.5, so 0.5 is drawn.
TEST_F(LoadBarTest, ABlockOfNoSizeCountsAsNothingDone) {
  StartPoll();
  LoadBar_Init(Record, nullptr);
  LoadBar_StartBlock(4.0f, 0.5f);
  LoadBar_AddProgress(2.0f);
  LoadBar_StartBlock(0.0f, 2.0f);
  LoadBar_AddProgress(1.0f);
  EXPECT_EQ(LoadBar_State().blocks[2].done, 0.0f);
  EXPECT_FLOAT_EQ(Drawn(), 0.25f);  // the parent's own half, nothing from the empty level
  LoadBar_EndBlock();  // its weight still books
  EXPECT_FLOAT_EQ(Drawn(), 0.5f);
  LoadBar_EndBlock();
  // Empty levels all the way down.
  LoadBar_StartBlock(0.0f, 1.0f);
  LoadBar_StartBlock(0.0f, 1.0f);
  EXPECT_FLOAT_EQ(Drawn(), 0.5f);
  LoadBar_EndBlock();
  LoadBar_EndBlock();
  LoadBar_Uninit();
  UninitPoll();
}

// While the bar is inactive, blocks, progress and LoadBar_Poll change nothing and do not reach the
// poll list.
TEST_F(LoadBarTest, AnInactiveBarIgnoresBlocksAndProgressWithoutPolling) {
  StartPoll();
  const uint64_t polls = PollCallCount();
  LoadBar_StartBlock(1.0f, 1.0f);
  LoadBar_AddProgress(1.0f);
  LoadBar_EndBlock();
  LoadBar_Poll();
  EXPECT_EQ(PollCallCount(), polls);
  EXPECT_EQ(LoadBar_State().depth, 0);
  EXPECT_EQ(LoadBar_Fraction(), 0.0f);
  EXPECT_TRUE(gEvents.empty());

  // While active, each call polls.
  LoadBar_Init(Record, nullptr);
  LoadBar_StartBlock(1.0f, 1.0f);
  LoadBar_AddProgress(1.0f);
  LoadBar_EndBlock();
  // Once the bar is active, StartBlock, AddProgress and EndBlock each poll once, which gives three
  // more.
  EXPECT_EQ(PollCallCount(), polls + 3);
  LoadBar_Uninit();
  UninitPoll();
}

// Each case runs inside EXPECT_FATAL with its own StartPoll and LoadBar_Init. The root takes slot
// 0, so LOADBAR_MAX_BLOCKS further starts overflow the stack.
TEST_F(LoadBarTest, StackMisuseStops) {
  const struct {
    const char* what;
    void (*run)();
    const char* message;
  } cases[] = {
      {"seventeenth block",
       [] {
         for (int i = 0; i < LOADBAR_MAX_BLOCKS; ++i) LoadBar_StartBlock(1.0f, 1.0f);
       },
       "Abort error: LoadBar_StartBlock\\(\\): the loadbar stack is full\n\\(File: loadbar"},
      {"end at the root", [] { LoadBar_EndBlock(); },
       "Abort error: LoadBar_EndBlock\\(\\): there was no block to end!"},
      {"uninit with a block open",
       [] {
         LoadBar_StartBlock(1.0f, 1.0f);
         LoadBar_StartBlock(1.0f, 1.0f);
         LoadBar_Uninit();
       },
       "Error: LoadBar_Uninit\\(\\): stack value should be 0, was 2"},
      {"init twice", [] { LoadBar_Init(Record, nullptr); }, "LoadBar_Init\\(\\): the loading bar is already running"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FATAL(
        {
          StartPoll();
          LoadBar_Init(Record, nullptr);
          c.run();
        },
        c.message);
  }
  // Fifteen blocks fit.
  StartPoll();
  LoadBar_Init(Record, nullptr);
  // Starting at 1 fills every slot above the root without overflowing.
  for (int i = 1; i < LOADBAR_MAX_BLOCKS; ++i) LoadBar_StartBlock(1.0f, 1.0f);
  EXPECT_EQ(LoadBar_State().depth, LOADBAR_MAX_BLOCKS - 1);
  // Uninit reports how many blocks are still open.
  EXPECT_FATAL(LoadBar_Uninit(), "was 15");
  // After LoadBar_Reset the bar counts as not running, so Uninit stops with that message.
  EXPECT_FATAL({ LoadBar_Reset(); LoadBar_Uninit(); }, "LoadBar_Uninit\\(\\): the loading bar is not running");
}

// ---- the two-image bar -----------------------------------------------------------

LoadBarEvent NoUserData() { return LoadBarEvent{LOADBAR_EVENT_DRAW, nullptr, 0.5f}; }

// Builds a 16-byte GFX0 header, with the width at offset 4, the height at 6 and the value 1 at 8.
// The other header bytes stay zero, and width × height × bytesPerPixel pixel bytes of fill follow.
Bytes Gfx0(int width, int height, int bytesPerPixel, uint8_t fill) {
  Bytes b(16, 0);
  b[0] = 'G', b[1] = 'F', b[2] = 'X', b[3] = '0';
  StoreU16(b.data() + 4, static_cast<uint32_t>(width));
  StoreU16(b.data() + 6, static_cast<uint32_t>(height));
  StoreU16(b.data() + 8, 1);
  b.resize(16 + static_cast<size_t>(width) * height * bytesPerPixel, fill);
  return b;
}

// Index 1 red (the empty image), 2 green (the full one), 3 blue.
Bytes TestPalette() {
  // 256 RGB triplets with 8-bit components. The screen palette keeps 6-bit components, so 255
  // shows as 63 and 200 as 50.
  Bytes p(768, 0);
  p[3 * 1] = 255;
  p[3 * 2 + 1] = 255;
  p[3 * 3 + 2] = 200;
  return p;
}

// A 460 × 4 bar. On a 640 × 480 screen it is centred at x 90 and y 238.
constexpr int kW = 460, kH = 4;

struct BarFiles {
  Bytes empty = Gfx0(kW, kH, 1, 1);
  Bytes full = Gfx0(kW, kH, 1, 2);
  Bytes palette = TestPalette();
};

// Writes the pak into a scratch directory and sets the stock file names and bar columns on gfx.
// Each case in BadFilesStopWithTheirMessage starts again from this gfx.
class LoadBarGfxTest : public LoadBarTest {
 protected:
  std::optional<ScratchDir> scratch;
  LoadBarGfx gfx{};

  void SetUp() override {
    LoadBarTest::SetUp();
    // Created before any pak is written, so the "pakfiles" directory lands inside it.
    scratch.emplace("gafferon_loadbar");
    InitMemory(9500);
    gfx.emptyName = LOADBAR_EMPTY_FILE;
    gfx.fullName = LOADBAR_FULL_FILE;
    gfx.paletteName = LOADBAR_PALETTE_FILE;
    gfx.barStart = LOADBAR_BAR_START;
    gfx.barEnd = LOADBAR_BAR_END;
  }
  void TearDown() override {
    // The scratch directory goes before the base teardown, which releases it while the engine
    // state is still up.
    scratch.reset();
    LoadBarTest::TearDown();
  }

  // The three files in a pak of their own, opened as the game's only pak.
  static void OpenPak(const BarFiles& files) {
    // The names inside the pak use backslashes, and so does the path given to PakFileAdd, while
    // PakWriteFiles is given a path with a forward slash.
    std::vector<PakWriteItem> items = {{"ZVDATA\\LOADICON.GFX", files.empty},
                                       {"ZVDATA\\LOADICO1.GFX", files.full},
                                       {"ZVDATA\\LOADICO1.PAL", files.palette}};
    fs::create_directories("pakfiles");
    std::string error;
    ASSERT_TRUE(PakWriteFiles("pakfiles/bar", items, PAK_STORE_PLAIN, nullptr, &error)) << error;
    PakFileInit();
    PakFileAdd("pakfiles\\bar");
    PakFileAddDone();
  }
  // A screen of width x height in colour type 0 (8-bit) or 1 (16-bit).
  static void Screen(int width, int height, int type) {
    WinInit(nullptr, "Gafferon test", 1);
    DXEnumDisplay();
    GfxInit(0);
    // A negative mode means the screen has no mode of that size and colour type.
    int16_t mode = GfxFindMode(width, height, type);
    ASSERT_GE(mode, 0);
    SetGraphicMode(mode, 0);
  }
  // Calls the callback directly with gfx as userData, without going through the block stack or the
  // poll list.
  void Send(int32_t event, float fraction = 0.0f) {
    LoadBarEvent e{event, &gfx, fraction};
    LoadBarGfx_Callback(&e);
  }
};

// Columns left of the split come from the full image (index 2) and the rest from the empty one
// (index 1). The bar runs from column 32 to 450. For 0.5 the split is 32 + 0.5 × 418 = 241, and
// for 0.25 it is 32 + 104.5, truncated to 136. Fractions of 7 and -1 clamp to the ends.
TEST_F(LoadBarGfxTest, TheSplitColumnFollowsTheFractionIn256Colours) {
  OpenPak(BarFiles{});
  Screen(640, 480, 0);
  Send(LOADBAR_EVENT_START);
  EXPECT_EQ(gfx.width, kW);
  EXPECT_EQ(gfx.height, kH);
  // The palette is the screen's, in 6-bit components.
  EXPECT_EQ(GfxScreen.palette[3 * 1], 63);
  EXPECT_EQ(GfxScreen.palette[3 * 2 + 1], 63);
  EXPECT_EQ(GfxScreen.palette[3 * 3 + 2], 50);

  const int x0 = (640 - kW) / 2, y0 = (480 - kH) / 2;
  const struct {
    float fraction;
    int firstEmpty;  // column of the image
  } cases[] = {{1.0f, 450}, {0.0f, 32}, {0.5f, 241}, {0.25f, 136}, {7.0f, 450}, {-1.0f, 32}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fraction);
    GfxClearScreen();
    Send(LOADBAR_EVENT_DRAW, c.fraction);
    // Checks the first and last rows on both sides of the split and at both edges of the image.
    for (int y : {y0, y0 + kH - 1}) {
      EXPECT_EQ(GfxGetPixel(x0, y), 2u);
      EXPECT_EQ(GfxGetPixel(x0 + c.firstEmpty - 1, y), 2u);
      EXPECT_EQ(GfxGetPixel(x0 + c.firstEmpty, y), 1u);
      EXPECT_EQ(GfxGetPixel(x0 + kW - 1, y), 1u);
    }
    // Nothing outside the image.
    EXPECT_EQ(GfxGetPixel(x0 - 1, y0), 0u);
    EXPECT_EQ(GfxGetPixel(x0 + kW, y0), 0u);
    EXPECT_EQ(GfxGetPixel(x0, y0 - 1), 0u);
    EXPECT_EQ(GfxGetPixel(x0, y0 + kH), 0u);
  }

  // Stop frees the images and clears the screen.
  Send(LOADBAR_EVENT_STOP);
  EXPECT_EQ(gfx.emptyImage, nullptr);
  EXPECT_EQ(gfx.fullImage, nullptr);
  EXPECT_EQ(GfxGetPixel(x0, y0), 0u);
}

// On a 16-bit screen each palette index turns into a pixel through the screen's colour format.
TEST_F(LoadBarGfxTest, HighColourImagesAreConvertedThroughThePalette) {
  BarFiles files;
  // Sets byte 16 + 459, which is row 0, column 459. That column is past the bar's end, so it shows
  // blue at every fraction while row 1 of the same column stays red.
  files.empty[16 + 459] = 3;  // the last column of the first row, blue
  OpenPak(files);
  Screen(640, 480, 1);
  Send(LOADBAR_EVENT_START);
  const ColFmt& fmt = GfxScreen.colourFormat;
  const uint32_t red = ColConvRGBA2Pixel(fmt, 255, 0, 0, 0), green = ColConvRGBA2Pixel(fmt, 0, 255, 0, 0),
                 blue = ColConvRGBA2Pixel(fmt, 0, 0, 200, 0);
  const int x0 = (640 - kW) / 2, y0 = (480 - kH) / 2;
  Send(LOADBAR_EVENT_DRAW, 1.0f);
  EXPECT_EQ(GfxGetPixel(x0, y0), green);
  EXPECT_EQ(GfxGetPixel(x0 + 449, y0 + 3), green);
  EXPECT_EQ(GfxGetPixel(x0 + 450, y0 + 3), red);
  EXPECT_EQ(GfxGetPixel(x0 + 459, y0), blue);
  EXPECT_EQ(GfxGetPixel(x0 + 459, y0 + 1), red);
  Send(LOADBAR_EVENT_DRAW, 0.0f);
  EXPECT_EQ(GfxGetPixel(x0 + 31, y0), green);
  EXPECT_EQ(GfxGetPixel(x0 + 32, y0), red);
  Send(LOADBAR_EVENT_STOP);
}

// A 320 × 200 screen cannot fit a 460-wide image, so nothing is drawn. Sampling every third row
// and every fifth column shows the fill of 7 is untouched.
TEST_F(LoadBarGfxTest, AScreenSmallerThanTheImagesDrawsNothing) {
  OpenPak(BarFiles{});
  Screen(320, 200, 0);
  Send(LOADBAR_EVENT_START);
  GfxFillRect(0, 0, 320, 200, 7);
  for (float f : {0.0f, 0.5f, 1.0f}) Send(LOADBAR_EVENT_DRAW, f);
  for (int y = 0; y < 200; y += 3)
    for (int x = 0; x < 320; x += 5) ASSERT_EQ(GfxGetPixel(x, y), 7u) << x << "," << y;
  Send(LOADBAR_EVENT_STOP);
}

// Each case spoils a fresh BarFiles and a copy of the good gfx, so only one thing is wrong at a
// time.
TEST_F(LoadBarGfxTest, BadFilesStopWithTheirMessage) {
  const struct {
    const char* what;
    void (*spoil)(BarFiles* files, LoadBarGfx* gfx);
    const char* message;
  } cases[] = {
      {"empty not GFX0", [](BarFiles* f, LoadBarGfx*) { f->empty[3] = '1'; }, "empty graphic in wrong format"},
      {"full not GFX0", [](BarFiles* f, LoadBarGfx*) { f->full[0] = 'g'; }, "full graphic in wrong format"},
      {"empty shorter than a header", [](BarFiles* f, LoadBarGfx*) { f->empty.resize(15); },
       "empty graphic in wrong format"},
      {"other width", [](BarFiles* f, LoadBarGfx*) { f->full = Gfx0(kW + 1, kH, 1, 2); },
       "empty size different from full size"},
      {"other height, same bytes", [](BarFiles* f, LoadBarGfx*) { f->full = Gfx0(kW / 2, kH * 2, 1, 2); },
       "empty size different from full size"},
      {"other file size", [](BarFiles* f, LoadBarGfx*) { f->full.push_back(0); },
       "empty size different from full size"},
      {"16-bit images",
       [](BarFiles* f, LoadBarGfx*) {
         // Two bytes per pixel double the file, and the callback rejects that as not 256-colour.
         // An extra kW × kH bytes in the next case is rejected the same way.
         f->empty = Gfx0(kW, kH, 2, 1);
         f->full = Gfx0(kW, kH, 2, 2);
       },
       "graphic in the wrong format \\(must be 256 colour\\)"},
      {"two frames",
       [](BarFiles* f, LoadBarGfx*) {
         f->empty.resize(f->empty.size() + kW * kH);
         f->full.resize(f->full.size() + kW * kH);
       },
       "graphic in the wrong format \\(must be 256 colour\\)"},
      {"a 767-byte palette", [](BarFiles* f, LoadBarGfx*) { f->palette.pop_back(); }, "palette file wrong size"},
      {"a 769-byte palette", [](BarFiles* f, LoadBarGfx*) { f->palette.push_back(0); }, "palette file wrong size"},
      {"end past the width", [](BarFiles*, LoadBarGfx* g) { g->barEnd = kW + 1; }, "bar start/end values out of range"},
      {"start at the end", [](BarFiles*, LoadBarGfx* g) { g->barStart = g->barEnd; }, "bar start/end values out of range"},
      {"negative start", [](BarFiles*, LoadBarGfx* g) { g->barStart = -1; }, "bar start/end values out of range"},
  };
  // Copied once here so that every case below starts from the same good settings.
  const LoadBarGfx good = gfx;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BarFiles files;
    gfx = good;
    c.spoil(&files, &gfx);
    EXPECT_FATAL(
        {
          OpenPak(files);
          Screen(640, 480, 1);
          Send(LOADBAR_EVENT_START);
        },
        std::string("Abort error: LoadBarGfx_Callback\\(\\): ") + c.message);
  }
  EXPECT_FATAL(
      {
        LoadBarEvent e = NoUserData();
        LoadBarGfx_Callback(&e);
      },
      "Abort error: LoadBarGfx_Callback\\(\\): UserData must not be NULL\n\\(File: loadbar");
  // The end may be the last column.
  gfx = good;
  gfx.barEnd = kW;
  OpenPak(BarFiles{});
  Screen(640, 480, 0);
  Send(LOADBAR_EVENT_START);
  Send(LOADBAR_EVENT_DRAW, 1.0f);
  EXPECT_EQ(GfxGetPixel((640 - kW) / 2 + kW - 1, (480 - kH) / 2), 2u);
  Send(LOADBAR_EVENT_STOP);
}

// ---- the data set's bar ------------------------------------------------------------

Bytes ReadDataSetFile(const char* name) {
  // GAFFERON_BINARY_DIR wins when it is set. Otherwise the path is two levels up from the running
  // executable, found through /proc/self/exe, which Linux provides. A missing file reads as empty,
  // and the size assertions then catch it.
  const char* bin = std::getenv("GAFFERON_BINARY_DIR");
  const fs::path dir = bin != nullptr ? fs::path(bin) : fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  std::ifstream in(dir / "dataset" / "cd" / "zvdata" / name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Checks that the shipped images share a GFX0 header, a size and a palette length. Outside the bar
// columns every byte must match, and inside them more than half must differ. The real pipeline
// then has to draw a visibly filled bar.
TEST_F(LoadBarGfxTest, TheDataSetsBarIsTwoMatchingImagesThatDifferOnlyInTheBar) {
  BarFiles files{ReadDataSetFile("loadicon.gfx"), ReadDataSetFile("loadico1.gfx"), ReadDataSetFile("loadico1.pal")};
  ASSERT_GE(files.empty.size(), 16u);
  ASSERT_EQ(files.full.size(), files.empty.size());
  ASSERT_EQ(files.palette.size(), 768u);
  const int w = LoadU16(files.empty.data() + 4), h = LoadU16(files.empty.data() + 6);
  for (const Bytes* b : {&files.empty, &files.full}) {
    EXPECT_EQ(std::string(b->begin(), b->begin() + 4), "GFX0");
    EXPECT_EQ(LoadU16(b->data() + 4), w);
    EXPECT_EQ(LoadU16(b->data() + 6), h);
    EXPECT_EQ(LoadU16(b->data() + 8), 1);
    for (int i = 10; i < 16; ++i) EXPECT_EQ((*b)[i], 0) << i;
  }
  EXPECT_GE(w, LOADBAR_BAR_END);
  EXPECT_LE(h, 480);
  ASSERT_EQ(files.empty.size(), 16u + static_cast<size_t>(w) * h);
  int differing = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      size_t i = 16 + static_cast<size_t>(y) * w + x;
      if (x < LOADBAR_BAR_START || x >= LOADBAR_BAR_END) ASSERT_EQ(files.empty[i], files.full[i]) << x << "," << y;
      else differing += files.empty[i] != files.full[i];
    }
  EXPECT_GT(differing, (LOADBAR_BAR_END - LOADBAR_BAR_START) * h / 2);

  // The game's own set-up runs on them from start to stop.
  OpenPak(files);
  Screen(640, 480, 1);
  InitTimerInterrupt();
  InitPoll();
  LoadBar_Init(LoadBarGfx_Callback, &gfx);
  EXPECT_EQ(gfx.width, w);
  LoadBar_StartBlock(8.0f, 1.0f);
  // Passing the poll rate first means the poll that AddProgress makes actually draws the full bar.
  PlatVirtualAdvance(LOADBAR_POLL_RATE + 1);
  LoadBar_AddProgress(8.0f);
  const int x0 = (640 - w) / 2, y0 = (480 - h) / 2;
  bool filled = false;
  for (int y = 0; y < h; ++y)
    filled |= GfxGetPixel(x0 + LOADBAR_BAR_END - 1, y0 + y) != GfxGetPixel(x0 + LOADBAR_BAR_END, y0 + y);
  EXPECT_TRUE(filled);
  LoadBar_EndBlock();
  // Uninit sends STOP to the callback, which is what releases the images checked next.
  LoadBar_Uninit();
  EXPECT_EQ(gfx.emptyImage, nullptr);
  UninitPoll();
}

}  // namespace
