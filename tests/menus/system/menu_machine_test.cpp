#include "menus/system/menu_machine.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/dxenum.h"
#include "engine/gfx.h"
#include "engine/pakwrite.h"
#include "engine/poll.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_graphics_files.h"
#include "menus/system/text_layout_watch.h"
#include "world/progress.h"
#include "support/engine_fixture.h"
#include "support/menu_screen.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

using menutest::BuildDir;

// The menu machine on a 640 x 480 screen of the headless display, in the
// 256-colour mode (type 0) or a 16-bit mode (type 1), with the game's
// hard-disk pak (its menu graphics) mounted.
class MachineTest : public EngineTest {
 protected:
  void Start(int type, bool mountGamePak = true) {
    scratch_ = std::make_unique<ScratchDir>("machine");
    InitMemory(9500);
    menutest::OpenMenuScreen(type);
    if (mountGamePak) {
      menutest::MountGeneratedHdPak();
      InitIconLists();
    }
  }
  void TearDown() override {
    EngineTest::TearDown();
    scratch_.reset();
  }

  // A pixel in the buffer's format, as its bytes give it.
  static uint32_t PixelAt(const uint8_t* p) {
    uint32_t v = 0;
    for (int i = 0; i < MenuBytesPerPixel(); ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
    return v;
  }
  uint32_t Pixel(int x, int y) const { return PixelAt(MenuBufferPixels() + (y * 640 + x) * MenuBytesPerPixel()); }
  std::vector<uint8_t> Rect(int x, int y, int w, int h) const {
    std::vector<uint8_t> out;
    for (int row = y; row < y + h; ++row) {
      const uint8_t* p = MenuBufferPixels() + (row * 640 + x) * MenuBytesPerPixel();
      out.insert(out.end(), p, p + w * MenuBytesPerPixel());
    }
    return out;
  }
  bool AllZero(int x, int y, int w, int h) const {
    for (uint8_t b : Rect(x, y, w, h))
      if (b != 0) return false;
    return true;
  }
  uint32_t Colour(uint16_t rgb565) const { return MenuPixelFromRGB565(rgb565); }

  // The screen as the display shows it (the pointer on it), packed as the
  // buffer's rows are.
  std::vector<uint8_t> Shown(int x, int y, int w, int h) const {
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * MenuBytesPerPixel());
    GfxGetRect(x, y, w, h, out.data());
    return out;
  }
  std::vector<uint8_t> ShownScreen() const { return Shown(0, 0, 640, 480); }
  bool ShownAllZero(int x, int y, int w, int h) const {
    for (uint8_t b : Shown(x, y, w, h))
      if (b != 0) return false;
    return true;
  }
  // A whole screen with the pointer's icon laid over it, the icon's top-left
  // corner at x, y (cut to the screen), its colour key transparent.
  std::vector<uint8_t> WithPointer(std::vector<uint8_t> screen, int icon, int x, int y) const {
    int16_t w = 0, h = 0;
    GetIconSize(icon, &w, &h);
    const int bpp = MenuBytesPerPixel();
    const uint32_t key = MenuIs256Colour() ? 0 : Colour(MENU_COLOUR_KEY);
    const uint8_t* pixels = GetIconAddress(icon);
    for (int row = 0; row < h; ++row)
      for (int col = 0; col < w; ++col) {
        if (x + col < 0 || x + col >= 640 || y + row < 0 || y + row >= 480) continue;
        const uint8_t* from = pixels + (static_cast<size_t>(row) * w + col) * bpp;
        if (PixelAt(from) == key) continue;
        std::memcpy(screen.data() + (static_cast<size_t>(y + row) * 640 + x + col) * bpp, from, bpp);
      }
    return screen;
  }
  // The whole screen as shown against what it should show: "" when every
  // pixel is the same, else how many differ and where the first is.
  std::string Differences(const std::vector<uint8_t>& shown, const std::vector<uint8_t>& expected) const {
    const size_t bpp = static_cast<size_t>(MenuBytesPerPixel());
    if (shown.size() != expected.size()) return "sizes differ";
    int count = 0, firstX = -1, firstY = -1;
    for (size_t i = 0; i < shown.size() / bpp; ++i)
      if (std::memcmp(shown.data() + i * bpp, expected.data() + i * bpp, bpp) != 0) {
        if (count++ == 0) {
          firstX = static_cast<int>(i % 640);
          firstY = static_cast<int>(i / 640);
        }
      }
    if (count == 0) return "";
    return std::to_string(count) + " pixels differ, the first at " + std::to_string(firstX) + "," +
           std::to_string(firstY);
  }

  std::unique_ptr<ScratchDir> scratch_;
};

// ---- drawing state ----

TEST_F(MachineTest, DrawStateStartsAndResetsAsTheMenusExpect) {
  EXPECT_EQ(GetFont(), 0);
  EXPECT_EQ(GetDrawAttribute(DRAW_ATTR_FILL_COLOUR), 0xF81F);
  EXPECT_EQ(GetScreenScale(), 1);
  SetFont(2);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 5);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0x1234);
  SetDrawAttribute(DRAW_ATTR_BUTTON_TYPE, 1);
  // The text drawing follows the machine's font and text colour.
  EXPECT_EQ(GetMenuFont(), 2);
  EXPECT_EQ(GetMenuTextColour(), 5);
  ResetDrawState();
  EXPECT_EQ(GetFont(), 0);
  EXPECT_EQ(GetMenuFont(), 0);
  EXPECT_EQ(GetDrawAttribute(DRAW_ATTR_TEXT_COLOUR), 0);
  EXPECT_EQ(GetDrawAttribute(DRAW_ATTR_FILL_COLOUR), 0xF81F);
  EXPECT_EQ(GetDrawAttribute(DRAW_ATTR_BUTTON_TYPE), 1);  // not part of the reset
}

TEST_F(MachineTest, AlignmentMovesByTheWholeOrHalfSize) {
  const struct {
    uint16_t alignment;
    int x, y;
  } cases[] = {
      {0, 100, 100},    {ALIGN_LEFT | ALIGN_TOP, 100, 100}, {ALIGN_CENTRED, 95, 98},
      {ALIGN_RIGHT | ALIGN_BOTTOM, 90, 96}, {ALIGN_HCENTRE | ALIGN_BOTTOM, 95, 96},
  };
  for (const auto& c : cases) {
    int x = 100, y = 100;
    ApplyAlignment(&x, &y, 10, 4, c.alignment);
    EXPECT_EQ(x, c.x) << c.alignment;
    EXPECT_EQ(y, c.y) << c.alignment;
  }
}

// ---- buttons ----

TEST_F(MachineTest, BevelColoursMoveEachChannelTwentyPerCent) {
  const struct {
    uint16_t colour, lighter, darker;
  } cases[] = {
      {0x0000, (6 << 11) | (12 << 5) | 6, 0x0000},
      {0xFFFF, 0xFFFF, (24 << 11) | (50 << 5) | 24},
      // Below 0x3800 the darker colour loses its red altogether.
      {0x37FF, (12 << 11) | (63 << 5) | 31, (0 << 11) | (50 << 5) | 24},
      {0x3800, (13 << 11) | (12 << 5) | 6, (0 << 11) | (0 << 5) | 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ButtonLighterColour(c.colour), c.lighter) << std::hex << c.colour;
    EXPECT_EQ(ButtonDarkerColour(c.colour), c.darker) << std::hex << c.colour;
  }
}

TEST_F(MachineTest, AnOpaqueButtonHasTwoPixelBevelsAndAFace) {
  Start(1, false);
  const uint16_t c = 0x8410;
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, c);
  SetDrawAttribute(DRAW_ATTR_BUTTON_TYPE, 0);
  DoButton(10, 20, 30, 10);
  const uint32_t light = Colour(ButtonLighterColour(c)), dark = Colour(ButtonDarkerColour(c)), face = Colour(c);
  EXPECT_EQ(Pixel(10, 20), light);
  EXPECT_EQ(Pixel(11, 25), light);
  EXPECT_EQ(Pixel(25, 21), light);
  EXPECT_EQ(Pixel(25, 28), dark);
  EXPECT_EQ(Pixel(39, 25), dark);
  EXPECT_EQ(Pixel(38, 29), dark);
  EXPECT_EQ(Pixel(12, 22), face);
  EXPECT_EQ(Pixel(37, 27), face);
  EXPECT_EQ(Pixel(40, 25), 0u);  // exactly 30 x 10
  EXPECT_EQ(Pixel(25, 30), 0u);
}

TEST_F(MachineTest, ATranslucentButtonShadesTheFaceAtHalfOpacity) {
  Start(1, false);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0xFFFF);
  SetDrawAttribute(DRAW_ATTR_BUTTON_TYPE, 1);
  DoButton(10, 20, 30, 10);
  BufferShadeRect(100, 100, 1, 1, 0xFFFF, 127);
  EXPECT_EQ(Pixel(20, 25), Pixel(100, 100));
  EXPECT_NE(Pixel(20, 25), Colour(0xFFFF));
}

TEST_F(MachineTest, AnUnknownButtonTypeStopsTheProgram) {
  Start(1, false);
  SetDrawAttribute(DRAW_ATTR_BUTTON_TYPE, 2);
  EXPECT_FATAL(DoButton(10, 20, 30, 10), "DoButton\\(\\): unknown button type");
}

// ---- gradient bars ----

uint16_t Grey(int level) {
  return static_cast<uint16_t>(((level * 32 / 101) << 11) | ((level * 64 / 101) << 5) | (level * 32 / 101));
}

TEST_F(MachineTest, ADownwardBarOfFiftyRowsChangesEveryRowAndEndsWhite) {
  Start(1, false);
  const uint16_t colour = 0x001F;
  // Row i carries the level 2 x (i + 1): the level moves before each row.
  DrawGradientBar(10, 10, 20, 50, colour, 2);
  for (int i = 0; i < 50; ++i) {
    // The reference: the row's grey with the colour laid over it.
    const uint16_t grey = Grey(2 * (i + 1));
    BufferFillRect(300, 10 + i, 1, 1, grey);
    BufferShadeRect(300, 10 + i, 1, 1, colour, 127);
    EXPECT_EQ(Pixel(10, 10 + i), Pixel(300, 10 + i)) << i;
    EXPECT_EQ(Pixel(30, 10 + i), Pixel(300, 10 + i)) << i;  // rows are w + 1 wide
    EXPECT_EQ(Pixel(31, 10 + i), 0u);
    if (i > 0) {
      EXPECT_NE(grey, Grey(2 * i)) << i;  // the ramp's grey changes every row
    }
  }
  EXPECT_EQ(Grey(100), 0xFFFF);
  EXPECT_TRUE(AllZero(10, 60, 30, 1));  // 50 rows and no more
}

TEST_F(MachineTest, ARightwardBarStepsItsGreyColumnByColumn) {
  Start(1, false);
  // Opacity 127 toward black keeps the order of the greys.
  DrawGradientBar(10, 10, 4, 6, 0x0000, 0);
  const int levels[] = {25, 50, 75, 100};
  for (int i = 0; i < 4; ++i) {
    BufferFillRect(300, 10 + i, 1, 1, Grey(levels[i]));
    BufferShadeRect(300, 10 + i, 1, 1, 0x0000, 127);
    EXPECT_EQ(Pixel(10 + i, 12), Pixel(300, 10 + i)) << i;
    EXPECT_EQ(Pixel(10 + i, 16), Colour(Grey(levels[i]))) << i;  // the line's last row is not shaded
  }
  EXPECT_EQ(Pixel(14, 12), 0u);
  // A falling bar ends on black.
  DrawGradientBar(100, 10, 4, 6, 0x0000, 1);
  EXPECT_EQ(Pixel(103, 16), Colour(Grey(0)));
  EXPECT_EQ(Pixel(100, 16), Colour(Grey(75)));
}

// ---- screen sections ----

TEST_F(MachineTest, ASectionPutsItsPixelsBack) {
  Start(1, false);
  BufferFillRect(10, 10, 20, 20, 0x07E0);
  const std::vector<uint8_t> before = Rect(10, 10, 20, 20);
  PreserveScreenSection(0, 10, 10, 20, 20);
  EXPECT_EQ(IsSavedScreenSection(0), 1);
  EXPECT_EQ(IsSavedScreenSection(1), 0);
  BufferFillRect(0, 0, 100, 100, 0xF800);
  FlushDirtyRects();
  RestoreScreenSection(0);
  EXPECT_EQ(Rect(10, 10, 20, 20), before);
  EXPECT_EQ(Pixel(9, 9), Colour(0xF800));
  EXPECT_EQ(IsSavedScreenSection(0), 0);
  EXPECT_EQ(DirtyRectCount(), 1);
  // A dropped section draws nothing.
  PreserveScreenSection(4, 0, 0, 5, 5);
  BufferFillRect(0, 0, 5, 5, 0x001F);
  ResetScreenSection(4);
  EXPECT_EQ(IsSavedScreenSection(4), 0);
  EXPECT_EQ(Pixel(0, 0), Colour(0x001F));
}

TEST_F(MachineTest, AnEmptySectionSavesAndRestoresWithoutDrawing) {
  Start(1, false);
  PreserveScreenSection(2, 30, 40, 0, 0);
  EXPECT_EQ(IsSavedScreenSection(2), 1);
  FlushDirtyRects();
  RestoreScreenSection(2);
  EXPECT_EQ(DirtyRectCount(), 0);
  EXPECT_TRUE(AllZero(0, 0, 640, 480));
  EXPECT_EQ(IsSavedScreenSection(2), 0);
}

TEST_F(MachineTest, SectionMisuseStopsTheProgram) {
  Start(1, false);
  const struct {
    void (*misuse)();
    const char* message;
  } cases[] = {
      {[] { PreserveScreenSection(5, 0, 0, 1, 1); }, "PreserveScreenSection\\(\\): section index out of range: 5"},
      {[] { PreserveScreenSection(-1, 0, 0, 1, 1); }, "section index out of range: -1"},
      {[] {
         PreserveScreenSection(1, 0, 0, 1, 1);
         PreserveScreenSection(1, 0, 0, 1, 1);
       },
       "PreserveScreenSection\\(\\): section no 1 already saved"},
      {[] { PreserveScreenSection(0, 630, 0, 11, 1); }, "off screen coords for section 0 - 630,0 \\(11x1\\)"},
      {[] { PreserveScreenSection(0, 0, 470, 1, 11); }, "off screen coords for section 0 - 0,470 \\(1x11\\)"},
      {[] { PreserveScreenSection(0, -1, 0, 1, 1); }, "off screen coords"},
      {[] { RestoreScreenSection(3); }, "RestoreScreenSection\\(\\): section no 3 not saved"},
      {[] { RestoreScreenSection(5); }, "RestoreScreenSection\\(\\): section index out of range"},
      {[] { ResetScreenSection(-1); }, "ResetScreenSection\\(\\): section index out of range"},
      {[] { IsSavedScreenSection(5); }, "IsSavedScreenSection\\(\\): section index out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_FATAL(c.misuse(), c.message);
  }
}

// ---- the busy pointer ----

TEST_F(MachineTest, BusyAndHiddenNestAndTheHourglassShowsOnlyBetween) {
  Start(1);
  SetPointerPosition(200, 150);
  // The hourglass's hot spot is 12 pixels in.
  int16_t w = 0, h = 0;
  GetIconSize(ICON_HOURGLASS, &w, &h);
  ASSERT_GT(w, 0);
  auto shown = [&] { return !ShownAllZero(188, 138, w, h); };

  SetBusyPointer(1);
  EXPECT_TRUE(IsMenuScreenShown());
  EXPECT_TRUE(shown());
  SetBusyPointer(1);
  SetBusyPointer(0);  // twice in, once out: still busy
  EXPECT_EQ(BusyPointerCount(), 1);
  EXPECT_TRUE(shown());
  HideBusyPointer(1);
  EXPECT_FALSE(shown());  // hidden at once
  HideBusyPointer(1);
  HideBusyPointer(0);
  EXPECT_FALSE(shown());
  // Nothing moves while hidden.
  BusyPointerPoll();
  EXPECT_EQ(HourglassFrame(), 0);
  HideBusyPointer(0);
  EXPECT_TRUE(shown());
  // The menus' screen never holds it.
  EXPECT_TRUE(AllZero(0, 0, 640, 480));
  SetBusyPointer(0);
  EXPECT_FALSE(shown());
  EXPECT_EQ(BusyPointerCount(), 0);
  EXPECT_EQ(BusyPointerHideCount(), 0);
  EXPECT_EQ(GfxGetPixel(200, 150), 0u);
}

// A message box over a busy screen hides the hourglass and waits for its
// click with the arrow: the pointer shown is the arrow at the pointer's spot,
// not the hourglass round it.
TEST_F(MachineTest, WhileHiddenThePointerDrawnIsTheArrow) {
  Start(1);
  SetPointerPosition(200, 150);
  int16_t w = 0, h = 0;
  GetIconSize(ICON_HOURGLASS, &w, &h);
  ASSERT_GT(w, 12);
  SetBusyPointer(1);
  // The hourglass reaches left of the spot; the arrow starts at it.
  ASSERT_FALSE(ShownAllZero(188, 138, 12, 24));
  HideBusyPointer(1);
  ASSERT_TRUE(ShownAllZero(188, 138, 12, 24));
  ShowMousePointer();
  UpdateMenuScreen();
  EXPECT_TRUE(ShownAllZero(188, 138, 12, 24));
  EXPECT_FALSE(ShownAllZero(200, 150, 8, 8));
  HideMousePointer();
  HideBusyPointer(0);
  SetBusyPointer(0);
}

// A busy run that changes screens under its hourglass (the day loop's
// results screen) shows nothing of the old screen round the pointer: the
// hourglass goes and comes back on the new screen alone.
TEST_F(MachineTest, TheHourglassCarriesNothingOfTheOldScreenOntoANewOne) {
  Start(1);
  SetPointerPosition(200, 150);
  DoBackground(3);
  SetBusyPointer(1);  // shown over background 3
  DoBackground(5);
  const std::vector<uint8_t> fresh = Rect(150, 100, 100, 100);
  BusyPointerPoll();  // the hourglass on the new screen
  EXPECT_NE(Shown(150, 100, 100, 100), fresh);
  SetBusyPointer(0);
  EXPECT_EQ(Shown(150, 100, 100, 100), fresh) << "background 3 round the pointer";
}

// A pointer frame of a busy run (the day loop's waits, each a pointer shown,
// a frame and the pointer taken off) meets the hourglass the poll or an
// unhide left on the screen: what a message box finds under it, and what is
// left when the box and the spell end, is the screen without it.
TEST_F(MachineTest, AFrameOverTheHourglassLeavesNoHourglassBehind) {
  Start(1);
  SetPointerPosition(200, 150);
  DoBackground(3);
  const std::vector<uint8_t> bare = Rect(150, 100, 100, 100);
  enum Left { kByThePoll, kByTheUnhide };
  for (Left left : {kByThePoll, kByTheUnhide}) {
    SCOPED_TRACE(left == kByThePoll ? "left by the poll" : "left by the unhide");
    SetBusyPointer(1);
    if (left == kByThePoll) {
      BusyPointerPoll();
    } else {
      HideBusyPointer(1);
      HideBusyPointer(0);
    }
    ASSERT_NE(Shown(150, 100, 100, 100), bare);
    ShowMousePointer();
    BusyPointerPoll();  // the frame's wait polls
    HideMousePointer();
    HideBusyPointer(1);  // a message box
    EXPECT_TRUE(Shown(150, 100, 100, 100) == bare) << "an hourglass under the box";
    EXPECT_TRUE(Rect(150, 100, 100, 100) == bare) << "an hourglass in the box's kept section";
    HideBusyPointer(0);
    SetBusyPointer(0);
    EXPECT_TRUE(Shown(150, 100, 100, 100) == bare) << "an hourglass after the busy spell";
  }
}

// The pointer as shown, pixel by pixel, against the same screen drawn with no
// pointer at all: what the display shows is that screen with the pointer's
// icon over it at the pointer, and nothing else. Three ways a screen changes
// under a pointer: a box drawn while the hourglass is up, the wipe to a new
// screen while busy, and a redraw under the arrow during a frame's wait.
TEST_F(MachineTest, TheScreenShownIsTheScreenDrawnWithThePointerOverIt) {
  Start(1);
  const auto hourglass = [] { return ICON_HOURGLASS + HourglassFrame(); };
  const int kSpot = HOURGLASS_HOT_SPOT;
  int16_t boxW = 0, boxH = 0;
  GetIconSize(1, &boxW, &boxH);
  // The same screens with no pointer ever shown.
  auto without = [&](auto draw) {
    HideMousePointer();
    DoBackground(5);
    draw();
    UpdateMenuScreen();
    return ShownScreen();
  };
  auto drawBox = [] { DoIcon(320, 240, ALIGN_CENTRED, 1); };
  {
    SCOPED_TRACE("a box drawn over the busy hourglass");
    SetPointerPosition(330, 250);  // inside the box
    DoBackground(5);
    UpdateMenuScreen();
    SetBusyPointer(1);
    BusyPointerPoll();
    // The question box's steps: the screen under it kept in section 4, its
    // picture drawn over the hourglass, then a pointer frame.
    PreserveScreenSection(SCREEN_SECTION_MESSAGE_BOX, 320 - boxW / 2, 240 - boxH / 2, boxW, boxH);
    drawBox();
    ShowMousePointer();
    UpdateMenuScreen();
    const std::vector<uint8_t> during = ShownScreen();
    const int duringIcon = hourglass();
    WaitNextFrame();
    HideMousePointer();
    RestoreScreenSection(SCREEN_SECTION_MESSAGE_BOX);
    BusyPointerPoll();
    const std::vector<uint8_t> closed = ShownScreen();
    const int closedIcon = hourglass();
    SetBusyPointer(0);
    const std::vector<uint8_t> after = ShownScreen();
    const std::vector<uint8_t> boxed = without(drawBox);
    const std::vector<uint8_t> bare = without([] {});
    EXPECT_EQ(Differences(during, WithPointer(boxed, duringIcon, 330 - kSpot, 250 - kSpot)), "") << "the box";
    EXPECT_EQ(Differences(closed, WithPointer(bare, closedIcon, 330 - kSpot, 250 - kSpot)), "") << "box closed";
    EXPECT_EQ(Differences(after, bare), "") << "busy spell over";
  }
  {
    SCOPED_TRACE("the wipe to a new screen while busy");
    const int16_t poll = AddPollFunction(BusyPointerPoll, 4, 0);
    SetPointerPosition(200, 150);
    DoBackground(3);
    UpdateMenuScreen();
    SetBusyPointer(1);
    DoBackground(5);  // the sweep to black polls: the hourglass turns meanwhile
    const std::vector<uint8_t> wiped = ShownScreen();
    const int wipedIcon = hourglass();
    UpdateMenuScreen();
    const std::vector<uint8_t> revealed = ShownScreen();
    const int icon = hourglass();
    RemovePollFunction(poll);
    SetBusyPointer(0);
    const std::vector<uint8_t> bare = without([] {});
    EXPECT_EQ(Differences(wiped, WithPointer(std::vector<uint8_t>(wiped.size(), 0), wipedIcon, 200 - kSpot, 150 - kSpot)),
              "")
        << "the black between the screens";
    EXPECT_EQ(Differences(revealed, WithPointer(bare, icon, 200 - kSpot, 150 - kSpot)), "") << "the new screen";
  }
  {
    SCOPED_TRACE("a redraw under the arrow");
    auto redraw = [] { BufferFillRect(180, 130, 60, 60, 0x07E0); };
    SetPointerPosition(200, 150);
    DoBackground(5);
    ShowMousePointer();
    UpdateMenuScreen();
    // The frame's wait: a poll redraws the part of the screen the arrow is on.
    redraw();
    HideMousePointer();
    ShowMousePointer();
    UpdateMenuScreen();
    const std::vector<uint8_t> next = ShownScreen();
    HideMousePointer();
    UpdateMenuScreen();
    const std::vector<uint8_t> gone = ShownScreen();
    const std::vector<uint8_t> redrawn = without(redraw);
    EXPECT_EQ(Differences(next, WithPointer(redrawn, ICON_ARROW_POINTER, 200, 150)), "") << "the next frame";
    EXPECT_EQ(Differences(gone, redrawn), "") << "the pointer taken off";
  }
}

// What the display showed round the hourglass at one frame of a screen
// change: read by a poll that runs at every frame's wait, before the busy
// poll turns the hourglass.
struct HourglassSeen {
  int icon = 0, x = 0, y = 0;
  std::vector<uint8_t> pixels;  // the hourglass's frame as shown, rows packed
  int newRows = 0;              // while the new screen comes in: its rows shown whole
};
std::vector<HourglassSeen> gHourglassSeen;
bool gCountNewRows = false;

void ReadTheHourglassShown() {
  HourglassSeen seen;
  int16_t w = 0, h = 0;
  GetIconSize(ICON_HOURGLASS, &w, &h);
  seen.icon = ICON_HOURGLASS + HourglassFrame();
  seen.x = GetPointerX() - HOURGLASS_HOT_SPOT;
  seen.y = GetPointerY() - HOURGLASS_HOT_SPOT;
  seen.pixels.resize(static_cast<size_t>(w) * h * MenuBytesPerPixel());
  GfxGetRect(seen.x, seen.y, w, h, seen.pixels.data());
  if (gCountNewRows) {
    const size_t rowBytes = static_cast<size_t>(MenuScreenWidth()) * MenuBytesPerPixel();
    std::vector<uint8_t> shown(rowBytes);
    for (int row = 0; row < MenuScreenHeight(); ++row) {
      GfxGetRect(0, row, MenuScreenWidth(), 1, shown.data());
      seen.newRows += std::memcmp(shown.data(), MenuBufferPixels() + row * rowBytes, rowBytes) == 0 ? 1 : 0;
    }
  }
  gHourglassSeen.push_back(std::move(seen));
}

// A busy run that changes screens (the day loop's results) wipes the old
// screen to black and sweeps the new one in while the hourglass turns. Every
// frame shown on the way shows the whole hourglass: each of its pixels where
// it stands, and round them only the old screen, the black or the new one.
// And the new screen comes in as a sweep, 16 rows a frame, not all at once
// at the first turn of the hourglass.
TEST_F(MachineTest, EveryFrameOfAScreenChangeShowsTheWholeHourglass) {
  Start(1);
  int16_t w = 0, h = 0;
  GetIconSize(ICON_HOURGLASS, &w, &h);
  const int bpp = MenuBytesPerPixel();
  const uint32_t key = Colour(MENU_COLOUR_KEY);
  SetPointerPosition(200, 150);
  DoBackground(3);
  UpdateMenuScreen();
  const std::vector<uint8_t> oldScreen = Rect(0, 0, 640, 480);
  SetBusyPointer(1);
  gHourglassSeen.clear();
  const int16_t probe = AddPollFunction(ReadTheHourglassShown, -1, 0);
  const int16_t busy = AddPollFunction(BusyPointerPoll, 4, 0);
  DoBackground(5);  // the old screen wiped to black
  const size_t wipeFrames = gHourglassSeen.size();
  gCountNewRows = true;
  UpdateMenuScreen();  // the new one swept in
  gCountNewRows = false;
  const size_t frames = gHourglassSeen.size();
  RemovePollFunction(busy);
  RemovePollFunction(probe);
  SetBusyPointer(0);
  const std::vector<uint8_t> newScreen = Rect(0, 0, 640, 480);
  ASSERT_GE(wipeFrames, 50u);
  ASSERT_GE(frames - wipeFrames, 50u);

  // The frames that show the hourglass cut, or anything but the three
  // screens round it, in the wipe and in the sweep.
  int cut[2] = {0, 0}, stray[2] = {0, 0};
  for (size_t f = 0; f < frames; ++f) {
    const HourglassSeen& seen = gHourglassSeen[f];
    const uint8_t* icon = GetIconAddress(seen.icon);
    bool isCut = false, isStray = false;
    for (int row = 0; row < h; ++row)
      for (int col = 0; col < w; ++col) {
        const size_t at = static_cast<size_t>(row) * w + col;
        const uint32_t shown = PixelAt(seen.pixels.data() + at * bpp), want = PixelAt(icon + at * bpp);
        const size_t onScreen = static_cast<size_t>(seen.y + row) * 640 + seen.x + col;
        if (want != key) {
          isCut = isCut || shown != want;
        } else {
          isStray = isStray || (shown != 0 && shown != PixelAt(oldScreen.data() + onScreen * bpp) &&
                                shown != PixelAt(newScreen.data() + onScreen * bpp));
        }
      }
    const int phase = f < wipeFrames ? 0 : 1;
    cut[phase] += isCut ? 1 : 0;
    stray[phase] += isStray ? 1 : 0;
  }
  EXPECT_EQ(cut[0], 0) << "of " << wipeFrames << " frames of the wipe show the hourglass cut";
  EXPECT_EQ(stray[0], 0) << "of " << wipeFrames << " frames of the wipe show something else round it";
  EXPECT_EQ(cut[1], 0) << "of " << frames - wipeFrames << " frames of the sweep show the hourglass cut";
  EXPECT_EQ(stray[1], 0) << "of " << frames - wipeFrames << " frames of the sweep show something else round it";
  // The k-th frame of the sweep has shown at most 2 + 16 k rows of it.
  int ahead = 0;
  std::string firstAhead;
  for (size_t f = wipeFrames; f < frames; ++f) {
    const int most = 2 + 16 * static_cast<int>(f - wipeFrames);
    if (gHourglassSeen[f].newRows <= most) continue;
    if (ahead++ == 0)
      firstAhead = "frame " + std::to_string(f - wipeFrames) + " shows " + std::to_string(gHourglassSeen[f].newRows) +
                   " rows";
  }
  EXPECT_EQ(ahead, 0) << "frames of the sweep show more of the new screen than it has swept; " << firstAhead;
  EXPECT_GE(gHourglassSeen[frames - 1].newRows, 480 - h) << "the sweep's last frame";
}

TEST_F(MachineTest, ThePollTurnsTheHourglassAndKeepsThePointerOffTheEdges) {
  Start(1);
  SetPointerPosition(638, 479);
  SetBusyPointer(1);
  for (int i = 1; i <= 21; ++i) {
    BusyPointerPoll();
    EXPECT_EQ(HourglassFrame(), i % HOURGLASS_FRAMES);
  }
  EXPECT_EQ(GetPointerX(), 634);
  EXPECT_EQ(GetPointerY(), 474);
  SetPointerPosition(-3, 10);
  BusyPointerPoll();
  EXPECT_EQ(GetPointerX(), 0);
  EXPECT_EQ(GetPointerY(), 10);
  SetBusyPointer(0);
  // Not busy: the poll does nothing.
  const int16_t frame = HourglassFrame();
  BusyPointerPoll();
  EXPECT_EQ(HourglassFrame(), frame);
}

// A menu's frame loop shows the pointer, copies, waits and takes it off,
// every frame. A pointer that stays as it lies is not laid again; one that
// moves, or that a copy meets, is; and each frame shows the screen with the
// arrow over it.
TEST_F(MachineTest, APointerThatStaysAsItLiesIsNotLaidAgain) {
  Start(1);
  struct Row {
    const char* what;
    int moveBy;     // the pointer's step each frame
    int redrawAt;   // a box drawn each frame at x, y = this (-1: none)
    int lays;       // in 10 frames
  } rows[] = {
      {"still over a still screen", 0, -1, 1},
      {"moving", 3, -1, 10},
      {"a redraw under it", 0, 195, 10},
      {"a redraw elsewhere", 0, 400, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    DoBackground(5);
    UpdateMenuScreen();
    SetPointerPosition(200, 200);
    const int32_t before = MenuPointerLays();
    for (int frame = 0; frame < 10; ++frame) {
      if (row.redrawAt >= 0) BufferFillRect(row.redrawAt, row.redrawAt, 20, 20, frame % 2 ? 0x07E0 : 0xF800);
      ShowMousePointer();
      UpdateMenuScreen();
      EXPECT_EQ(Differences(ShownScreen(), WithPointer(Rect(0, 0, 640, 480), ICON_ARROW_POINTER, GetPointerX(),
                                                       GetPointerY())),
                "")
          << "frame " << frame;
      WaitNextFrame();
      HideMousePointer();
      SetPointerPosition(static_cast<int16_t>(GetPointerX() + row.moveBy), GetPointerY());
    }
    EXPECT_EQ(MenuPointerLays() - before, row.lays);
    UpdateMenuScreen();
    EXPECT_EQ(Differences(ShownScreen(), Rect(0, 0, 640, 480)), "") << "taken off";
  }
}

TEST_F(MachineTest, TheArrowIsShownClippedAndTakenOff) {
  Start(1);
  SetPointerPosition(636, 477);
  ShowMousePointer();
  UpdateMenuScreen();
  EXPECT_FALSE(ShownAllZero(636, 477, 4, 3));
  EXPECT_TRUE(AllZero(600, 440, 40, 40)) << "drawn into the menus' screen";
  HideMousePointer();
  UpdateMenuScreen();
  EXPECT_TRUE(ShownAllZero(600, 440, 40, 40));
}

TEST_F(MachineTest, AnIconIsDrawnAlignedAndMeasuredInMenuUnits) {
  Start(1);
  int16_t w = 0, h = 0;
  GetIconSize(ICON_HOURGLASS, &w, &h);
  int sw = 0, sh = 0;
  EXPECT_EQ(GetIconSizeScaled(ICON_HOURGLASS, &sw, &sh), w);
  EXPECT_EQ(sh, h);
  DoIcon(320, 240, ALIGN_CENTRED, ICON_HOURGLASS);
  EXPECT_FALSE(AllZero(320 - w / 2, 240 - h / 2, w, h));
  EXPECT_TRUE(AllZero(0, 0, 640, 240 - h / 2));
  EXPECT_TRUE(AllZero(0, 240 - h / 2 + h, 640, 480 - (240 - h / 2 + h)));
  // With a menu screen the call draws and is not kept in the primitives' log
  // (a long game would fill it).
  EXPECT_TRUE(MenuPrims_Calls().empty());
  // Strings draw their inline icons through the machine once it sets a font.
  ResetDrawState();
  EXPECT_NE(MenuInlineIconDrawer, nullptr);
  EXPECT_NE(MenuInlineIconSizer, nullptr);
}

TEST_F(MachineTest, WithoutAMenuScreenTheIconCallsOnlyLog) {
  MenuPrims_SetIconSize(400, 200);
  int w = 0, h = 0;
  EXPECT_EQ(GetIconSizeScaled(12, &w, &h), 400);
  EXPECT_EQ(h, 200);
  DoIcon(1, 2, ALIGN_LEFT, 12);
  SetBusyPointer(1);
  HideBusyPointer(1);
  HideBusyPointer(0);
  SetBusyPointer(0);
  EXPECT_FALSE(IsMenuScreenShown());
  EXPECT_EQ(MenuPrims_Calls().size(), 4u);
}

TEST_F(MachineTest, AFrameWaitsForTheNextTickAndPolls) {
  Start(1, false);
  const uint32_t tick = TimerTicks.load();
  const uint64_t polls = PollCallCount();
  WaitNextFrame();
  EXPECT_GT(TimerTicks.load(), tick);
  EXPECT_GT(PollCallCount(), polls);
}

// ---- the progress bar ----

TEST_F(MachineTest, NoTotalDrawsNoBar) {
  Start(1);
  for (int16_t total : {int16_t{0}, int16_t{-1}}) {
    ProgressWords.total = total;
    ProgressWords.step = 1;
    DrawProgressPercentBar();
  }
  EXPECT_TRUE(AllZero(0, 0, 640, 480));
  EXPECT_EQ(DirtyRectCount(), 0);
}

TEST_F(MachineTest, ThreePerCentShowsTheFrameAndTheTextOnly) {
  for (int type : {1, 0}) {
    SCOPED_TRACE(type);
    ResetEngine();
    Start(type);
    SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0x1234);
    ProgressWords.total = 200;
    ProgressWords.step = 7;  // 3 per cent
    DrawProgressPercentBar();
    const uint32_t frameFace = Colour(0x18C3);
    EXPECT_EQ(Pixel(265, 419), Colour(ButtonLighterColour(0x18C3)));
    EXPECT_EQ(Pixel(370, 439), Colour(ButtonDarkerColour(0x18C3)));
    EXPECT_EQ(Pixel(271, 430), frameFace);  // no filled part
    EXPECT_EQ(Pixel(360, 430), frameFace);
    EXPECT_EQ(Pixel(371, 430), 0u);
    // "3%" in the middle.
    int differing = 0;
    for (int y = 421; y < 438; ++y)
      for (int x = 300; x < 336; ++x) differing += Pixel(x, y) != frameFace;
    EXPECT_GT(differing, 0);
    // The drawing state is as it was.
    EXPECT_EQ(GetDrawAttribute(DRAW_ATTR_FILL_COLOUR), 0x1234);
    EXPECT_EQ(GetFont(), 0);
    ResetAllScreenSections();
    PakFileUninit();
    scratch_.reset();
  }
}

TEST_F(MachineTest, AHundredPerCentFillsAHundredPixels) {
  Start(1);
  SetFont(2);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 3);
  ProgressWords.total = 9;
  ProgressWords.step = 9;
  DrawProgressPercentBar();
  const uint32_t filled = Colour(0x318C);
  EXPECT_EQ(Pixel(268, 422), Colour(ButtonLighterColour(0x318C)));
  EXPECT_EQ(Pixel(275, 430), filled);
  EXPECT_EQ(Pixel(360, 430), filled);
  EXPECT_EQ(Pixel(367, 436), Colour(ButtonDarkerColour(0x318C)));
  EXPECT_EQ(Pixel(368, 430), Colour(0x18C3));  // the frame's face again
  EXPECT_EQ(GetFont(), 2);
  EXPECT_EQ(GetDrawAttribute(DRAW_ATTR_TEXT_COLOUR), 3);
}

// The bar is drawn over whatever screen is up (the office during a week of
// days): once the work or the busy spell ends, what was under it is back.
TEST_F(MachineTest, WhatTheProgressBarCoveredComesBackWhenItEnds) {
  enum End { kBusyOff, kWordsReset, kHiddenThenBusyOff, kWordsResetThenABox };
  for (End end : {kBusyOff, kWordsReset, kHiddenThenBusyOff, kWordsResetThenABox}) {
    SCOPED_TRACE(end);
    ResetEngine();
    Start(1);
    DoBackground(BACKGROUND_START_PAGE);
    SetPointerPosition(100, 100);
    const std::vector<uint8_t> under = Rect(265, 419, 106, 21);
    SetBusyPointer(1);
    ProgressWords.total = 20;
    ProgressWords.step = 11;  // 55 per cent
    BusyPointerPoll();
    ASSERT_TRUE(IsProgressBarShown());
    ASSERT_FALSE(Rect(265, 419, 106, 21) == under) << "no bar drawn";
    switch (end) {
      case kBusyOff:
        SetBusyPointer(0);
        break;
      case kWordsReset:
        ProgressWords_Reset();
        BusyPointerPoll();
        EXPECT_EQ(BusyPointerCount(), 1);
        SetBusyPointer(0);
        break;
      case kHiddenThenBusyOff:
        HideBusyPointer(1);
        SetBusyPointer(0);
        HideBusyPointer(0);
        break;
      case kWordsResetThenABox:
        // The work ends and a box hides the hourglass before the next poll:
        // the bar does not stand at its last figure while the box waits.
        ProgressWords_Reset();
        HideBusyPointer(1);
        EXPECT_FALSE(IsProgressBarShown()) << "under the box";
        EXPECT_TRUE(Rect(265, 419, 106, 21) == under) << "the bar under the box";
        HideBusyPointer(0);
        SetBusyPointer(0);
        break;
    }
    EXPECT_FALSE(IsProgressBarShown());
    EXPECT_TRUE(Rect(265, 419, 106, 21) == under) << "the bar is still there";
    ProgressWords_Reset();
    ResetAllScreenSections();
    PakFileUninit();
    scratch_.reset();
  }
}

// A new screen drawn while the bar is up is not overwritten by the old one's
// pixels when the bar goes.
TEST_F(MachineTest, ANewBackgroundUnderTheProgressBarStays) {
  Start(1);
  DoBackground(BACKGROUND_START_PAGE);
  SetPointerPosition(100, 100);
  SetBusyPointer(1);
  ProgressWords.total = 4;
  ProgressWords.step = 2;
  BusyPointerPoll();
  ASSERT_TRUE(IsProgressBarShown());
  BufferFillRect(0, 0, 640, 480, 0);
  DoBackground(BACKGROUND_START_PAGE);
  EXPECT_FALSE(IsProgressBarShown());
  const std::vector<uint8_t> fresh = Rect(265, 419, 106, 21);
  HideBusyPointer(1);
  SetBusyPointer(0);
  HideBusyPointer(0);
  EXPECT_TRUE(Rect(265, 419, 106, 21) == fresh) << "the old screen came back under the bar";
  ProgressWords_Reset();
}

// ---- backgrounds ----

TEST_F(MachineTest, ABackgroundFillsTheBufferAndSetsTheDrawingState) {
  Start(1);
  SetDrawAttribute(DRAW_ATTR_NUMBER_TYPE, 3);
  DoBackground(BACKGROUND_START_PAGE);
  uint8_t* raw = nullptr;
  const uint32_t size = PakLoadFile("menugfx\\startpg.bck", &raw, ManualFree);
  ASSERT_EQ(size, static_cast<uint32_t>(MENU_BACKGROUND_BYTES));
  for (int y : {0, 137, 479})
    for (int x : {0, 300, 639}) {
      const uint16_t colour = static_cast<uint16_t>(raw[2 * (y * 640 + x)] | (raw[2 * (y * 640 + x) + 1] << 8));
      EXPECT_EQ(Pixel(x, y), Colour(colour)) << x << "," << y;
    }
  FreeMemory(&raw);
  EXPECT_EQ(GetDrawAttribute(DRAW_ATTR_FILL_COLOUR), 0x03E0);
  EXPECT_EQ(GetDrawAttribute(DRAW_ATTR_NUMBER_TYPE), 0);
  EXPECT_EQ(GetFont(), 1);
  // Drawn again from the cache.
  BufferFillRect(0, 0, 640, 480, 0);
  DoBackground(BACKGROUND_START_PAGE);
  EXPECT_NE(Pixel(300, 137), 0u);
}

TEST_F(MachineTest, ABackgroundOfTheWrongSizeStopsTheProgramNamingIt) {
  Start(1, false);
  std::string error;
  fs::create_directories("pakfiles");
  ASSERT_TRUE(PakWriteFiles("pakfiles/hdcommon", {{"MENUGFX\\BACK03.BCK", std::vector<uint8_t>(1000, 1)}},
                            PAK_STORE_PLAIN, nullptr, &error))
      << error;
  PakFileInit();
  PakFileAdd("pakfiles\\hdcommon");
  PakFileAddDone();
  EXPECT_FATAL(DoBackground(3), "DoBackground\\(\\): background 'back03' was wrong size");
  EXPECT_FATAL(DoBackground(35), "DoBackground\\(\\): background 35 out of range");
}

// The captions painted in a picture are texts of its screen for the text
// layout watch, measured against what lies between their letters: on a
// pale panel the white letters do not read, on a dark one they do.
TEST_F(MachineTest, ThePicturesCaptionsAreReadAgainstTheirPanel) {
  const struct {
    uint16_t panel;
    bool reads;
  } cases[] = {{0xF7BF, false}, {0x1909, true}};
  Start(1, false);
  TextFit_Enable(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panel);
    std::vector<uint8_t> picture(MENU_BACKGROUND_BYTES);
    auto put = [&](int x, int y, uint16_t colour) {
      picture[2 * (y * 640 + x)] = static_cast<uint8_t>(colour);
      picture[2 * (y * 640 + x) + 1] = static_cast<uint8_t>(colour >> 8);
    };
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) put(x, y, c.panel);
    // Each caption's box striped with its ink, every other dot's column.
    for (const BackgroundCaption& caption : BackgroundCaptions) {
      if (caption.background != BACKGROUND_STARTUP_SECOND) continue;
      const BlockLettersBox box = CaptionBox(caption);
      for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x)
          if ((x - box.x) / box.dot % 2 == 0) put(x, y, CAPTION_INK);
    }
    std::string error;
    fs::create_directories("pakfiles");
    ASSERT_TRUE(PakWriteFiles("pakfiles/hdcommon", {{"MENUGFX\\SPLASH2.BCK", picture}}, PAK_STORE_PLAIN, nullptr,
                              &error))
        << error;
    if (&c != &cases[0]) PakFileUninit();  // the case before's pak
    PakFileInit();
    PakFileAdd("pakfiles\\hdcommon");
    PakFileAddDone();
    FreeBackgrounds();  // the picture of the case before is cached
    TextFit_Clear();
    DoBackground(BACKGROUND_STARTUP_SECOND);
    EXPECT_EQ(TextFit_Texts(), (std::vector<std::string>{"A small studio", "presents"}));
    EXPECT_EQ(TextFit_ContrastFaults().size(), c.reads ? 0u : 2u);
  }
  TextFit_Enable(false);
}

// Every caption the data set's pictures carry reads.
TEST_F(MachineTest, TheDataSetsCaptionsRead) {
  Start(1);
  TextFit_Enable(true);
  for (int background : {BACKGROUND_START_PAGE, BACKGROUND_STARTUP_FIRST, BACKGROUND_STARTUP_SECOND}) {
    DoBackground(background);
    EXPECT_FALSE(TextFit_Texts().empty()) << background;
  }
  EXPECT_EQ(TextFit_ContrastFaults(), std::vector<std::string>{});
  TextFit_Enable(false);
}

// ---- text and keys ----

TEST(MachineText, TrailingBlanksAreTrimmed) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"Rovers  ", "Rovers"}, {"   ", ""}, {"", ""}, {" a b ", " a b"}, {"x", "x"}};
  for (const auto& c : cases) {
    char text[16];
    std::strcpy(text, c.in);
    TrimTrailingSpaces(text);
    EXPECT_STREQ(text, c.out) << '"' << c.in << '"';
  }
}

}  // namespace
