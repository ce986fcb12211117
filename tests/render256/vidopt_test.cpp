/*
 * Tests the video options against fake hardware: how each card and device is scored, the first-run
 * device choice and its default rendering options, checking or replacing a stored mode, the
 * graphic options menu's working copy and view, and saving and loading the record through the
 * options file. The fixtures write cards and devices straight into DXDevices and modes into
 * GfxModeList, and recreate the main window when a case needs full screen or windowed. The record
 * is read as 32-bit words at named offsets. The menu edits VideoMenu.working, and VideoMenu_Update
 * must follow each handled message to refresh VideoMenu.view.
 */
#include "render256/vidopt.h"

#include <cstring>
#include <optional>
#include <string>

#include "engine/dxenum.h"
#include "engine/gfx.h"
#include "game/startup.h"
#include "engine/winlib.h"
#include "support/engine_fixture.h"
#include "support/scratch_dir.h"

namespace {

// One mebibyte (2^20 bytes), used to size the fake cards' texture and display memory.
constexpr uint32_t kMb = 0x100000;
// The capabilities that earn the full defaults in the first-run cases: mip map 1, smoothing 2, and
// lighting, fogging and detail 1.
constexpr uint32_t kRich = D3DDEVINFO_HARDWARE | D3DDEVINFO_MIPMAPTEX | D3DDEVINFO_SMOOTHTEX | D3DDEVINFO_TABLEFOG;

// Fake hardware: cards and devices filled in directly, and a mode list.
class VideoOptionsTest : public EngineTest {
 protected:
  // Clears any hardware and modes left by earlier tests so each test sees only what it adds. The
  // full-screen window matters because a windowed window lets only card 0 score, as DeviceScores
  // shows.
  void SetUp() override {
    EngineTest::SetUp();
    std::memset(&DXDevices, 0, sizeof DXDevices);
    GfxModeCount = 0;
    Window(0);  // full screen
  }
  // Resets the live record as well as the fake hardware, so no stored choice carries over to the
  // next test.
  void TearDown() override {
    std::memset(&DXDevices, 0, sizeof DXDevices);
    GfxModeCount = 0;
    VideoOptionsDefaults();
    EngineTest::TearDown();
  }
  // A card with 3D and a desktop; card 0 has no GUID, the others are add-on cards.
  DXCard& AddCard(uint32_t flags = 0x3, uint32_t textureMemory = 8 * kMb, uint32_t displayMemory = 8 * kMb) {
    // The index is the count before the increment, so the first card is 0. guid[0] differs per
    // card, so every card has its own identifier. Card 0 gets a null guidPointer because
    // VideoChooseDevice stops the program otherwise (see FailuresEndTheProgram).
    int index = DXDevices.cardCount++;
    DXCard& c = DXDevices.cards[index];
    c = {};
    c.guid[0] = static_cast<uint8_t>(0x40 + index);
    c.guidPointer = index ? c.guid : nullptr;
    c.flags = flags | (index ? 0x8 : 0);
    c.textureMemory = textureMemory;
    c.videoMemory3D = displayMemory;
    std::snprintf(c.description, sizeof c.description, "Card %d", index);
    return c;
  }
  // guid[0] comes from the count after the increment, and guid[1] from the card's guid[0], so
  // devices differ within a card and across cards. The description uses count - 1, so the first
  // device reads "Device 0", as DynamicTextsAndColours expects.
  DXDevice& AddDevice(DXCard& c, uint32_t flags, uint32_t maxTexture = 256) {
    DXDevice& d = c.devices[c.deviceCount++];
    d = {};
    d.guid[0] = static_cast<uint8_t>(0x80 + c.deviceCount);
    d.guid[1] = c.guid[0];
    d.flags = flags;
    d.maxTextureWidth = d.maxTextureHeight = maxTexture;
    d.maxTextureAspect = 8;
    std::snprintf(d.description, sizeof d.description, "Device %d", c.deviceCount - 1);
    return d;
  }
  // type indexes the four-entry table, so it must be 0 to 3. In the cases below, flags bit 0 marks
  // the modes a 3D device may take; for example mode 5, with flags 0, is "not 3D".
  void AddMode(uint16_t width, uint16_t height, uint8_t type, uint16_t flags) {
    const uint16_t bytes[] = {1, 2, 3, 4};
    GfxModeList[GfxModeCount++] = {width, height, bytes[type], type, flags, 0};
  }
  // A new window (the options file's poll would see the old one's quit message).
  static void Window(int windowed) {
    if (WinGetMainWindow()) WinUninit();
    WinInit(nullptr, "Gafferon test", windowed);
  }
  // Word reads the live record and WorkWord the menu's working copy; comparing the two shows when
  // a menu edit has reached the record.
  static int32_t Word(int offset) { return VideoConfigWord(VideoConfig, offset); }
  static int32_t WorkWord(int offset) { return VideoConfigWord(VideoMenu.working, offset); }
};

// Device -1 is software rendering. Only card 0 scores it (49); card 1 with -1 gives -1. A device
// scores -1 without D3DDEVINFO_HARDWARE, at an index past the card's device count, on a card with
// 0x4 added (desktop disabled) or with flags 0x2 alone, and for a card index outside the table
// (16, -1).
TEST_F(VideoOptionsTest, DeviceScores) {
  DXCard& primary = AddCard(0x3, 8 * kMb, 8 * kMb);
  AddDevice(primary, D3DDEVINFO_HARDWARE);  // 0: 5 + 10 + 50
  // Case {0, 1} expects the plain device's 65 plus eight further terms totalling 38, which makes
  // 103. The 2 MB card's device expects 50, 15 below the 8 MB card's.
  DXDevice& full = AddDevice(primary, D3DDEVINFO_HARDWARE | D3DDEVINFO_HARDWARETL | D3DDEVINFO_SUBPIXEL |
                                          D3DDEVINFO_MIPMAPTEX | D3DDEVINFO_SMOOTHTEX | D3DDEVINFO_RENDER32 |
                                          D3DDEVINFO_STENCIL8,
                             512);
  full.maxTextureAspect = 0;
  AddDevice(primary, D3DDEVINFO_MIPMAPTEX);  // 2: no HARDWARE
  DXCard& small = AddCard(0x3, 2 * kMb, 2 * kMb);
  AddDevice(small, D3DDEVINFO_HARDWARE);
  AddDevice(AddCard(0x3 | 0x4), D3DDEVINFO_HARDWARE);  // desktop disabled
  AddDevice(AddCard(0x2), D3DDEVINFO_HARDWARE);        // not 3D accelerated
  const struct {
    int card, device, score;
  } cases[] = {
      {0, -1, 49}, {0, 0, 65},  {0, 1, 65 + 10 + 2 + 2 + 2 + 5 + 5 + 2 + 10}, {0, 2, -1}, {0, 3, -1},
      {1, -1, -1}, {1, 0, 50}, {2, 0, -1}, {3, 0, -1}, {4, 0, -1}, {16, 0, -1}, {-1, -1, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(VideoDeviceScore(c.card, c.device), c.score) << c.card << " " << c.device;
  Window(1);  // windowed: only card 0 scores
  EXPECT_EQ(VideoDeviceScore(1, 0), -1);
  EXPECT_EQ(VideoDeviceScore(0, 0), 65);
}

// Each case builds its hardware from scratch and starts from a zero record that matches no card
// identifier, so VideoChooseDevice answers false and writes the best device with defaults.
// Example: "small texture memory" keeps mip 1 and smoothing 2 but sets lighting, fogging and
// detail to 0. "-no3d" gives device -1 and every option 0.
TEST_F(VideoOptionsTest, FirstRunTakesTheBestDeviceWithItsDefaults) {
  const struct {
    const char* what;
    int no3d, windowed;
    uint32_t flags, textureMemory;
    bool addOn;
    int card, device;
    int32_t mip, smoothing, rest;
  } cases[] = {
      {"hardware beats software", 0, 0, kRich, 8 * kMb, false, 0, 0, 1, 2, 1},
      {"-no3d", 1, 0, kRich, 8 * kMb, false, 0, -1, 0, 0, 0},
      {"no mip maps", 0, 0, D3DDEVINFO_HARDWARE | D3DDEVINFO_SMOOTHTEX, 8 * kMb, false, 0, 0, 0, 1, 1},
      {"small texture memory", 0, 0, kRich, 2 * kMb, false, 0, 0, 1, 2, 0},
      {"no hardware", 0, 0, D3DDEVINFO_MIPMAPTEX, 8 * kMb, false, 0, -1, 0, 0, 0},
      {"add-on card wins", 0, 0, D3DDEVINFO_HARDWARE, 8 * kMb, true, 1, 0, 1, 2, 1},
      {"windowed ignores the add-on", 0, 1, D3DDEVINFO_HARDWARE, 8 * kMb, true, 0, 0, 0, 0, 1},
  };
  for (const auto& c : cases) {
    // AddCard appends, so without this reset the cards of earlier cases would pile up and change
    // which card wins.
    std::memset(&DXDevices, 0, sizeof DXDevices);
    Window(c.windowed);
    AddDevice(AddCard(0x3, c.textureMemory), c.flags);
    if (c.addOn) AddDevice(AddCard(0x3, 16 * kMb), kRich | D3DDEVINFO_HARDWARETL);
    VideoOptionsDefaults();  // a zero record: card 0, device 0, no identifiers
    EXPECT_FALSE(VideoChooseDevice(c.no3d)) << c.what;
    EXPECT_EQ(Word(VIDEO_CONFIG_CARD), c.card) << c.what;
    EXPECT_EQ(Word(VIDEO_CONFIG_DEVICE), c.device) << c.what;
    EXPECT_EQ(Word(VIDEO_CONFIG_MIP_MAP), c.mip) << c.what;
    EXPECT_EQ(Word(VIDEO_CONFIG_TEXTURE_SMOOTHING), c.smoothing) << c.what;
    for (int offset : {VIDEO_CONFIG_LIGHTING, VIDEO_CONFIG_FOGGING, VIDEO_CONFIG_TEXTURE_DETAIL})
      EXPECT_EQ(Word(offset), c.rest) << c.what;
    EXPECT_EQ(VideoIsDirect3D(), c.device != -1 ? 1 : 0);
  }
}

// While the stored card and device identifiers match the hardware, VideoChooseDevice answers true
// and leaves the stored mode (7) and options (lighting 0) untouched.
TEST_F(VideoOptionsTest, TheSameHardwareKeepsTheStoredChoice) {
  DXCard& primary = AddCard();
  AddDevice(primary, kRich);
  DXCard& addOn = AddCard();
  AddDevice(addOn, kRich);
  AddDevice(addOn, kRich | D3DDEVINFO_HARDWARETL);
  // The identifiers as the last run left them.
  VideoConfig_SetCard(1);
  VideoConfig_SetDevice(0);
  VideoUninit();
  VideoConfigSetWord(VideoConfig, VIDEO_CONFIG_LIGHTING, 0);
  VideoConfigSetWord(VideoConfig, VIDEO_CONFIG_MODE, 7);
  EXPECT_TRUE(VideoChooseDevice(0));
  EXPECT_EQ(Word(VIDEO_CONFIG_DEVICE), 0);
  EXPECT_EQ(Word(VIDEO_CONFIG_MODE), 7);
  EXPECT_EQ(Word(VIDEO_CONFIG_LIGHTING), 0);

  addOn.guid[3] = 9;  // another card in that slot: the best choice, defaults
  // With card 1's identifier changed, the stored choice is dropped. Card 1's second device, the
  // one with HARDWARETL, wins, and the mode and lighting go back to 0 and 1.
  EXPECT_FALSE(VideoChooseDevice(0));
  EXPECT_EQ(Word(VIDEO_CONFIG_CARD), 1);
  EXPECT_EQ(Word(VIDEO_CONFIG_DEVICE), 1);
  EXPECT_EQ(Word(VIDEO_CONFIG_LIGHTING), 1);
  EXPECT_EQ(Word(VIDEO_CONFIG_MODE), 0);
}

TEST_F(VideoOptionsTest, FailuresEndTheProgram) {
  // With no cards at all, the missing first card counts as one without the NULL GUID.
  EXPECT_FATAL(VideoChooseDevice(0), "VideoInit\\(\\): the first card must have the NULL GUID");
  AddCard(0x3);
  DXDevices.cards[0].guidPointer = DXDevices.cards[0].guid;
  EXPECT_FATAL(VideoChooseDevice(1), "VideoInit\\(\\): the first card must have the NULL GUID");
  DXDevices.cards[0].guidPointer = nullptr;
  // With software chosen and only a 320 x 200 mode, which the software choice rejects in
  // ChooseModeChecksOrReplacesTheMode, no mode can be found.
  VideoConfig_SetDevice(-1);
  AddMode(320, 200, 0, 0);
  EXPECT_FATAL(VideoChooseMode(VideoConfig), "No mode found!");
}

// With software (device -1), the 800 x 600 and 512 x 384 type-0 modes are kept. An absent,
// out-of-range, 320 x 200 or type-1 mode is replaced by mode 2, 640 x 480. With device 0, modes 6
// and 7 are kept and the rest become mode 4. The answer is the chosen device, or null for
// software.
TEST_F(VideoOptionsTest, ChooseModeChecksOrReplacesTheMode) {
  AddDevice(AddCard(), D3DDEVINFO_HARDWARE);
  AddMode(320, 200, 0, 0);     // 0
  AddMode(800, 600, 0, 0);     // 1
  AddMode(640, 480, 0, 0);     // 2
  AddMode(512, 384, 0, 0);     // 3
  AddMode(1024, 768, 1, 1);    // 4
  AddMode(640, 480, 1, 0);     // 5 not 3D
  AddMode(800, 600, 3, 1);     // 6
  AddMode(512, 384, 2, 1);     // 7
  AddMode(640, 480, 2, 1);     // 8
  const struct {
    int device, mode, want;
  } cases[] = {
      {-1, -1, 2}, {-1, 99, 2}, {-1, 0, 2}, {-1, 3, 3}, {-1, 1, 1}, {-1, 4, 2},
      {0, -1, 4},  {0, 2, 4},   {0, 5, 4},  {0, 7, 7},  {0, 6, 6},
  };
  for (const auto& c : cases) {
    VideoConfig_SetDevice(c.device);
    // Each case edits a private copy because VideoChooseMode writes the chosen mode back into the
    // record it is given.
    uint8_t config[VIDEO_CONFIG_SIZE];
    std::memcpy(config, VideoConfig, sizeof config);
    VideoConfigSetWord(config, VIDEO_CONFIG_MODE, c.mode);
    EXPECT_EQ(VideoChooseMode(config), c.device < 0 ? nullptr : DXGetDevice(0, 0));
    EXPECT_EQ(VideoConfigWord(config, VIDEO_CONFIG_MODE), c.want) << c.device << " " << c.mode;
  }
  // A record naming other hardware than the active one has no mode yet.
  uint8_t other[VIDEO_CONFIG_SIZE] = {};
  VideoConfig_SetDevice(-1);
  VideoConfigSetWord(other, VIDEO_CONFIG_MODE, 2);
  // The zero record names card 0, device 0, while the active choice is software, so the device is
  // returned but the mode is set to -1.
  EXPECT_EQ(VideoChooseMode(other), DXGetDevice(0, 0));
  EXPECT_EQ(VideoConfigWord(other, VIDEO_CONFIG_MODE), -1);
}

// With software, the stored type-0 mode is returned unchanged. With device 0, both cases give mode
// 2, the 640 x 480 type-0 mode, even when the stored mode 0 is type 0 itself.
TEST_F(VideoOptionsTest, TheSoftwareMatchModeFollowsTheChoice) {
  AddDevice(AddCard(), D3DDEVINFO_HARDWARE);
  AddMode(800, 600, 0, 0);
  AddMode(640, 480, 1, 1);
  AddMode(640, 480, 0, 0);
  const struct {
    int device, mode, want;
  } cases[] = {{-1, 0, 0}, {-1, 2, 2}, {0, 1, 2}, {0, 0, 2}};
  for (const auto& c : cases) {
    VideoConfig_SetDevice(c.device);
    VideoConfig_SetMode(c.mode);
    EXPECT_EQ(VideoSoftwareScreenMode(), c.want) << c.device << " " << c.mode;
  }
}

// On a 2 MB card whose device has only D3DDEVINFO_HARDWARE, VideoChooseMode turns off mip maps,
// fogging and texture detail but leaves lighting on.
TEST_F(VideoOptionsTest, ChooseModeClearsWhatTheHardwareCannotDo) {
  AddDevice(AddCard(0x3, 2 * kMb), D3DDEVINFO_HARDWARE);
  AddMode(640, 480, 1, 1);
  VideoConfig_SetDevice(0);
  for (int offset : {VIDEO_CONFIG_MIP_MAP, VIDEO_CONFIG_FOGGING, VIDEO_CONFIG_TEXTURE_DETAIL, VIDEO_CONFIG_LIGHTING})
    VideoConfigSetWord(VideoConfig, offset, 1);
  VideoChooseMode(VideoConfig);
  EXPECT_EQ(Word(VIDEO_CONFIG_MIP_MAP), 0);
  EXPECT_EQ(Word(VIDEO_CONFIG_FOGGING), 0);
  EXPECT_EQ(Word(VIDEO_CONFIG_TEXTURE_DETAIL), 0);
  EXPECT_EQ(Word(VIDEO_CONFIG_LIGHTING), 1);
}

TEST_F(VideoOptionsTest, TheMatchTakesTheDeviceOnlyWithGraphicsUp) {
  AddDevice(AddCard(), kRich);
  VideoOptionsDefaults();
  VideoChooseDevice(0);
  EXPECT_EQ(VideoIsDirect3D(), 1);  // the options choose the 3D device
  ASSERT_FALSE(GfxIsInitialised());
  EXPECT_EQ(VideoMatchIsDirect3D(), 0);  // no graphics: the 256-colour code serves
  VideoConfig_SetDevice(-1);
  EXPECT_EQ(VideoMatchIsDirect3D(), 0);
}

// The menu on a primary card with a rich device and an add-on with a plain one.
class GraphicOptionsTest : public VideoOptionsTest {
 protected:
  // Follows the start-up order: defaults, device choice, mode choice, then opening and updating
  // the menu, so the view is filled before each test. Card 0's rich device wins, with mode 1.
  void SetUp() override {
    VideoOptionsTest::SetUp();
    AddDevice(AddCard(0x3, 8 * kMb, 0), kRich);
    AddDevice(AddCard(0x3, 2 * kMb), D3DDEVINFO_HARDWARE);
    AddMode(640, 480, 0, 0);   // 0
    AddMode(640, 480, 1, 1);   // 1
    AddMode(2048, 1536, 0, 0); // 2 too high for software
    AddMode(800, 600, 3, 1);   // 3
    AddMode(800, 600, 0, 0);   // 4
    VideoOptionsDefaults();
    VideoChooseDevice(0);
    VideoChooseMode(VideoConfig);
    VideoMenu_Open();
    VideoMenu_Update();
  }
  // The view is recomputed only by VideoMenu_Update, so each click refreshes it before the test
  // reads the view.
  VideoMenuAnswer Click(VideoMenuItem item, int row = 0, int choice = 0) {
    VideoMenuAnswer answer = VideoMenu_Handle(item, VIDEO_MESSAGE_CLICK, row, choice);
    VideoMenu_Update();
    return answer;
  }
};

TEST_F(GraphicOptionsTest, DynamicTextsAndColours) {
  const VideoMenuView& v = VideoMenu.view;
  EXPECT_STREQ(v.card, "Card 0");
  EXPECT_STREQ(v.device, "Device 0");
  EXPECT_STREQ(v.resolution, "640 x 480, 16 bit colour");
  EXPECT_EQ(v.resolutionLabelColour, 0);
  EXPECT_EQ(v.cardArrows, 43);
  EXPECT_EQ(v.deviceArrows, 43);  // the device and software
  EXPECT_EQ(v.resolutionArrows, 43);
  // As the later clicks show, 8 marks a row's current choice, 9 a choice the hardware or other
  // settings rule out, and 0 one that can be picked.
  const int want[VIDEO_OPTION_ROWS][VIDEO_OPTION_CHOICES] = {{0, 8, 9}, {0, 0, 8}, {0, 8, 9}, {0, 8, 9}, {0, 8, 9}};
  for (int r = 0; r < VIDEO_OPTION_ROWS; ++r)
    for (int i = 0; i < VIDEO_OPTION_CHOICES; ++i) EXPECT_EQ(v.choiceColour[r][i], want[r][i]) << r << " " << i;

  // Turning mip maps off drops smoothing from 2 to 1 and rules out choice 2. Clicking that choice
  // then answers VIDEO_NOT_HANDLED, while a click under software answers VIDEO_REFUSED.
  EXPECT_EQ(Click(VIDEO_ITEM_CHOICE, VIDEO_ROW_MIP_MAP, 0), VIDEO_REDRAW);
  EXPECT_EQ(WorkWord(VIDEO_CONFIG_TEXTURE_SMOOTHING), 1);  // tri-linear needs mip maps
  EXPECT_EQ(v.choiceColour[VIDEO_ROW_SMOOTHING][2], 9);
  EXPECT_EQ(Click(VIDEO_ITEM_CHOICE, VIDEO_ROW_SMOOTHING, 2), VIDEO_NOT_HANDLED);

  EXPECT_EQ(Click(VIDEO_ITEM_DEVICE_DOWN), VIDEO_REDRAW);  // past 15 to software
  EXPECT_EQ(WorkWord(VIDEO_CONFIG_DEVICE), -1);
  EXPECT_STREQ(v.device, "256 Colour software rendering");
  for (const auto& row : v.choiceColour)
    for (int colour : row) EXPECT_EQ(colour, 9);
  EXPECT_EQ(Click(VIDEO_ITEM_CHOICE, VIDEO_ROW_LIGHTING, 0), VIDEO_REFUSED);
}

TEST_F(GraphicOptionsTest, HandlersAnswerOnlyClicks) {
  // Only VIDEO_MESSAGE_CLICK is acted on. Any other message answers VIDEO_NOT_HANDLED and leaves
  // the working copy as it was.
  EXPECT_EQ(VideoMenu_Handle(VIDEO_ITEM_DONE, 201), VIDEO_NOT_HANDLED);
  EXPECT_EQ(VideoMenu_Handle(VIDEO_ITEM_CARD_DOWN, 0), VIDEO_NOT_HANDLED);
  EXPECT_EQ(WorkWord(VIDEO_CONFIG_CARD), 0);
}

// On device 0 only modes 1 and 3 take part, so DOWN goes from 1 to 3 and back to 1, and UP returns
// to 3.
TEST_F(GraphicOptionsTest, ResolutionStepsThroughSuitableModes) {
  const struct {
    VideoMenuItem item;
    int mode;
  } steps[] = {{VIDEO_ITEM_MODE_DOWN, 3}, {VIDEO_ITEM_MODE_DOWN, 1}, {VIDEO_ITEM_MODE_UP, 3}};
  for (const auto& s : steps) {
    EXPECT_EQ(Click(s.item), VIDEO_REDRAW);
    EXPECT_EQ(WorkWord(VIDEO_CONFIG_MODE), s.mode);
  }
  // Software on the active hardware: 8-bit modes up to 2048 x 1024.
  VideoConfig_SetDevice(-1);
  // Reopening reloads the working copy with the software choice, whose mode becomes 0. Stepping
  // down then alternates between modes 0 and 4 and skips mode 2, 2048 x 1536.
  VideoMenu_Open();
  VideoMenu_Update();
  EXPECT_EQ(WorkWord(VIDEO_CONFIG_MODE), 0);
  for (int want : {4, 0, 4}) {
    Click(VIDEO_ITEM_MODE_DOWN);
    EXPECT_EQ(WorkWord(VIDEO_CONFIG_MODE), want);
  }
}

// Done copies the working copy into the record, so lighting becomes 0. leaveCode and changed stay
// 0 because the hardware is the same. Cancel drops the working edit, so the reopened menu's choice
// never reaches the record.
TEST_F(GraphicOptionsTest, OptionsOnlyAndDoneKeepGraphicsRunning) {
  EXPECT_EQ(Click(VIDEO_ITEM_CHOICE, VIDEO_ROW_LIGHTING, 0), VIDEO_REDRAW);
  EXPECT_EQ(Word(VIDEO_CONFIG_LIGHTING), 1);  // only the working copy so far
  EXPECT_EQ(Click(VIDEO_ITEM_DONE), VIDEO_LEAVE);
  EXPECT_EQ(VideoMenu.leaveCode, 0);
  EXPECT_EQ(VideoMenu.changed, 0);
  EXPECT_EQ(Word(VIDEO_CONFIG_LIGHTING), 0);

  VideoMenu_Open();
  Click(VIDEO_ITEM_CHOICE, VIDEO_ROW_LIGHTING, 1);
  EXPECT_EQ(Click(VIDEO_ITEM_CANCEL), VIDEO_LEAVE);
  EXPECT_EQ(Word(VIDEO_CONFIG_LIGHTING), 0);
}

// A card change resets the working device to 0. The resolution cannot be picked until Apply, and
// the options follow card 1's 2 MB of texture memory.
TEST_F(GraphicOptionsTest, ACardChangeWaitsForApply) {
  EXPECT_EQ(Click(VIDEO_ITEM_CARD_DOWN), VIDEO_REDRAW);
  EXPECT_EQ(WorkWord(VIDEO_CONFIG_CARD), 1);
  EXPECT_EQ(WorkWord(VIDEO_CONFIG_DEVICE), 0);
  const VideoMenuView& v = VideoMenu.view;
  EXPECT_STREQ(v.resolution, "Apply to see options");
  EXPECT_EQ(v.resolutionLabelColour, 9);
  EXPECT_EQ(v.resolutionArrows, 0);
  EXPECT_EQ(Click(VIDEO_ITEM_MODE_DOWN), VIDEO_REFUSED);
  // Less than 4 MB of texture memory: only Low, selected.
  EXPECT_EQ(v.choiceColour[VIDEO_ROW_DETAIL][0], 8);
  EXPECT_EQ(v.choiceColour[VIDEO_ROW_DETAIL][1], 9);
  EXPECT_EQ(Click(VIDEO_ITEM_CHOICE, VIDEO_ROW_MIP_MAP, 1), VIDEO_REFUSED);

  // Apply writes the new card into the record with mode -1, since a mode is chosen only once
  // graphics restart on the new hardware.
  EXPECT_EQ(Click(VIDEO_ITEM_APPLY), VIDEO_LEAVE);
  EXPECT_EQ(VideoMenu.leaveCode, 1);  // the menu reopens on the new hardware
  EXPECT_EQ(VideoMenu.changed, 1);
  EXPECT_EQ(Word(VIDEO_CONFIG_CARD), 1);
  EXPECT_EQ(Word(VIDEO_CONFIG_MODE), -1);

  EXPECT_EQ(Click(VIDEO_ITEM_CARD_UP), VIDEO_REDRAW);  // wraps back to card 0
  EXPECT_EQ(WorkWord(VIDEO_CONFIG_CARD), 0);
}

// Sixteen words fill offsets 0 to 60, and the card identifier's first byte is set too. The whole
// record must come back byte for byte after a save and load.
TEST_F(VideoOptionsTest, VideoConfigRoundTripsThroughTheOptionsFile) {
  ScratchDir scratch("gafferon_vidopt");
  OptionsDefaults();
  const int32_t words[] = {1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 5, 1, 2, 1, 0, 1};
  for (int i = 0; i < 16; ++i) VideoConfigSetWord(VideoConfig, i * 4, words[i]);
  VideoConfig[VIDEO_CONFIG_CARD_GUID] = 0x41;
  uint8_t saved[VIDEO_CONFIG_SIZE];
  std::memcpy(saved, VideoConfig, sizeof saved);
  SaveOptionsFile();
  OptionsDefaults();
  LoadOptionsFile();
  EXPECT_EQ(std::memcmp(VideoConfig, saved, sizeof saved), 0);

  const struct {
    int offset;
    int32_t stored, want;
  } cases[] = {
      {VIDEO_CONFIG_CARD, 16, 0},          {VIDEO_CONFIG_CARD, -1, 0},
      {VIDEO_CONFIG_DEVICE, -2, -1},       {VIDEO_CONFIG_DEVICE, 16, -1},
      {VIDEO_CONFIG_DEVICE, -1, -1},       {VIDEO_CONFIG_MODE, -5, -1},
      {VIDEO_CONFIG_MIP_MAP, 2, 0},        {VIDEO_CONFIG_TEXTURE_SMOOTHING, 3, 0},
      {VIDEO_CONFIG_TEXTURE_SMOOTHING, 2, 2}, {VIDEO_CONFIG_LIGHTING, -1, 0},
      {VIDEO_CONFIG_FOGGING, 7, 0},        {VIDEO_CONFIG_TEXTURE_DETAIL, 1 << 20, 0},
  };
  for (const auto& c : cases) {
    // Restoring before each case means only the one word under test is out of range.
    std::memcpy(VideoConfig, saved, sizeof saved);
    VideoConfigSetWord(VideoConfig, c.offset, c.stored);
    SaveOptionsFile();
    OptionsDefaults();
    LoadOptionsFile();
    EXPECT_EQ(Word(c.offset), c.want) << c.offset << " " << c.stored;
    EXPECT_EQ(Word(VIDEO_CONFIG_MODE), c.offset == VIDEO_CONFIG_MODE ? -1 : 5);
  }
  // Resets the options so the values loaded from the scratch file do not reach later tests.
  OptionsDefaults();
}

}  // namespace

namespace {

TEST_F(VideoOptionsTest, ApplyingAnotherDeviceRestartsGraphics) {
  InitMemory(9500);
  VideoOptionsDefaults();
  // VideoInit goes through the device choice and then starts graphics, so the record ends up
  // naming a device and a mode with flags bit 0 set.
  VideoInit(0);  // the headless display's hardware device
  ASSERT_EQ(VideoIsDirect3D(), 1);
  EXPECT_EQ(GfxModeList[VideoConfig_GetMode()].flags & 1, 1);
  VideoMenu_Open();
  VideoMenu_Update();
  const struct {
    VideoMenuItem button;
    int32_t changed, device, initFlags;
    uint8_t modeType;
  } steps[] = {{VIDEO_ITEM_DONE, 0, 0, 1, 1}, {VIDEO_ITEM_APPLY, 1, -1, 0, 0}};
  // Done without changes leaves device 0 and a type-1 mode with init flags 1. Stepping to software
  // and applying marks the choice changed, and VideoMenu_Apply restarts graphics on software with
  // init flags 0 and a type-0 mode.
  for (const auto& s : steps) {
    if (s.device == -1) {
      EXPECT_EQ(VideoMenu_Handle(VIDEO_ITEM_DEVICE_UP, VIDEO_MESSAGE_CLICK), VIDEO_REDRAW);
    }
    EXPECT_EQ(VideoMenu_Handle(s.button, VIDEO_MESSAGE_CLICK), VIDEO_LEAVE);
    EXPECT_EQ(VideoMenu.changed, s.changed);
    VideoMenu_Apply();
    EXPECT_EQ(VideoConfig_GetDevice(), s.device);
    EXPECT_EQ(GfxScreen.initFlags, s.initFlags);
    EXPECT_TRUE(GfxIsInitialised());
    ASSERT_GE(VideoConfig_GetMode(), 0);
    EXPECT_EQ(GfxModeList[VideoConfig_GetMode()].type, s.modeType);
  }
  VideoUninit();
  EXPECT_FALSE(GfxIsInitialised());
  VideoOptionsDefaults();
}

// "-no3d" holds for its own run only: the run after it starts from the card,
// device, mode and rendering options the options file held before, unless the
// player chose another device in the menu during the -no3d run. Each run is
// VideoInit, perhaps the menu, and VideoUninit, as start-up and shutdown do.
TEST_F(VideoOptionsTest, ANo3dRunLeavesTheNextRunsChoice) {
  // The first run stores lighting and detail 1. The record after VideoUninit is what the next run
  // starts from.
  InitMemory(9500);
  VideoOptionsDefaults();
  VideoInit(0);  // a first run: the headless display's hardware device
  ASSERT_EQ(VideoConfig_GetDevice(), 0);
  VideoConfigSetWord(VideoConfig, VIDEO_CONFIG_LIGHTING, 1);
  VideoConfigSetWord(VideoConfig, VIDEO_CONFIG_TEXTURE_DETAIL, 1);
  VideoUninit();
  uint8_t stored[VIDEO_CONFIG_SIZE];
  std::memcpy(stored, VideoConfig, sizeof stored);

  const struct {
    const char* what;
    bool pickDevice;  // the device arrows and Apply Changes during the -no3d run
    int32_t nextDevice;
    bool asStored;
  } cases[] = {
      {"-no3d alone", false, 0, true},
      {"-no3d, then the 3D device chosen in the menu", true, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the first run's record, as if it had been loaded from the options
    // file.
    std::memcpy(VideoConfig, stored, sizeof stored);
    VideoInit(1);
    EXPECT_EQ(VideoIsDirect3D(), 0);
    // The -no3d run selects software and turns lighting off in the live record.
    EXPECT_EQ(Word(VIDEO_CONFIG_LIGHTING), 0);
    if (c.pickDevice) {
      VideoMenu_Open();
      VideoMenu_Update();
      // From software, DEVICE_DOWN moves to device 0, and Apply with VideoMenu_Apply restarts
      // graphics on it.
      EXPECT_EQ(VideoMenu_Handle(VIDEO_ITEM_DEVICE_DOWN, VIDEO_MESSAGE_CLICK), VIDEO_REDRAW);
      EXPECT_EQ(VideoMenu_Handle(VIDEO_ITEM_APPLY, VIDEO_MESSAGE_CLICK), VIDEO_LEAVE);
      VideoMenu_Apply();
      EXPECT_EQ(VideoConfig_GetDevice(), 0);
    }
    VideoUninit();
    // After the -no3d run alone, VideoUninit gives back the stored record exactly. A device picked
    // in the menu is kept instead, so the record differs.
    EXPECT_EQ(std::memcmp(VideoConfig, stored, sizeof stored) == 0, c.asStored);
    // The next run, without -no3d.
    VideoInit(0);
    EXPECT_EQ(VideoConfig_GetDevice(), c.nextDevice);
    if (c.asStored) {
      EXPECT_EQ(Word(VIDEO_CONFIG_MODE), VideoConfigWord(stored, VIDEO_CONFIG_MODE));
      EXPECT_EQ(Word(VIDEO_CONFIG_LIGHTING), 1);
      EXPECT_EQ(Word(VIDEO_CONFIG_TEXTURE_DETAIL), 1);
    }
    VideoUninit();
  }
  VideoOptionsDefaults();
}

}  // namespace
