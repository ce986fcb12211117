// The GN layer on the front end's real menu screen: the nesting of states and
// the stops on a wrong one or an unknown environment, the tables and the
// justification bytes.
#include "menus/system/gn_layer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/dxdraw.h"
#include "menus/menu_harness.h"
#include "menus/system/gn_display_maps.h"
#include "menus/system/menu_machine.h"

namespace {

using menutest::MenuHarness;

// Walks the layer from state 1 (the menu screen open) to the state.
void Reach(int32_t state) {
  // Assumes the layer is at state 1 and makes only the calls the target needs. Each level adds one
  // start call, but states 4 and 5 both sit directly on state 3. So Reach(5) calls
  // GN_StartSetOfMenus, GN_StartMenu and GN_StartDrawing, and never GN_StartStaticItems. Reach(1)
  // makes no call, and Reach(0) is a single GN_Uninit.
  if (state == GN_STATE_NONE) {
    GN_Uninit();
    return;
  }
  if (state >= GN_STATE_SET_OF_MENUS) GN_StartSetOfMenus();
  if (state >= GN_STATE_MENU) GN_StartMenu();
  if (state == GN_STATE_STATIC_ITEMS) GN_StartStaticItems();
  if (state == GN_STATE_DRAWING) GN_StartDrawing();
}

// Back to state 1, so that closing the menu screen finds the layer as it left it.
void Unwind() {
  // Each pass makes the one call that moves the layer a step toward state 1. From 5 that is
  // GN_EndDrawing to 3, then GN_EndMenu to 2, then GN_EndSetOfMenus to 1, where the default case
  // returns. From 4, GN_EndStaticItems leads to 3. From 0, GN_Init goes straight to 1.
  for (;;) {
    switch (GN_GetLayerState()) {
      case GN_STATE_NONE: GN_Init(GN_ENV_FRONT_END); break;
      case GN_STATE_SET_OF_MENUS: GN_EndSetOfMenus(); break;
      case GN_STATE_MENU: GN_EndMenu(); break;
      case GN_STATE_STATIC_ITEMS: GN_EndStaticItems(); break;
      case GN_STATE_DRAWING: GN_EndDrawing(); break;
      default: return;
    }
  }
}

// Pairs a routine's name with a call of it, so the tables below can name calls as strings and
// print the name when a check fails.
struct Call {
  const char* name;
  std::function<void()> call;
};

// Built once on first use. Every lambda passes fixed arguments that the range checks accept, so in
// the state and environment tables only the state or environment decides whether a call stops. The
// 0x44 justification is left and top by the byte table below.
const std::vector<Call>& Calls() {
  static const std::vector<Call> calls = {
      {"GN_Init", [] { GN_Init(GN_ENV_FRONT_END); }},
      {"GN_Uninit", [] { GN_Uninit(); }},
      {"GN_StartSetOfMenus", [] { GN_StartSetOfMenus(); }},
      {"GN_EndSetOfMenus", [] { GN_EndSetOfMenus(); }},
      {"GN_StartMenu", [] { GN_StartMenu(); }},
      {"GN_EndMenu", [] { GN_EndMenu(); }},
      {"GN_StartStaticItems", [] { GN_StartStaticItems(); }},
      {"GN_SetStaticBackground", [] { GN_SetStaticBackground(1); }},
      {"GN_SetStaticTitle", [] { GN_SetStaticTitle("Title"); }},
      {"GN_EndStaticItems", [] { GN_EndStaticItems(); }},
      {"GN_StartDrawing", [] { GN_StartDrawing(); }},
      {"GN_EndDrawing", [] { GN_EndDrawing(); }},
      {"GN_Sync", [] { GN_Sync(); }},
      {"GN_SetFontColour", [] { GN_SetFontColour(1); }},
      {"GN_DrawButton", [] { GN_DrawButton(10, 10, 40, 20, 1); }},
      {"GN_DrawColourBox", [] { GN_DrawColourBox(10, 10, 40, 20, 2); }},
      {"GN_DrawGraphic", [] { GN_DrawGraphic(10, 10, 0x44, 3); }},
      {"GN_DrawNumber", [] { GN_DrawNumber(10, 10, 0x44, 42); }},
      {"GN_DrawTextNo", [] { GN_DrawTextNo(10, 10, 0x44, 1); }},
      {"GN_DrawTextAddr", [] { GN_DrawTextAddr(10, 10, 0x44, "text"); }},
      {"GN_DrawTextBoxAddr", [] { GN_DrawTextBoxAddr(10, 10, 200, 40, 0x44, "text"); }},
      {"GN_DrawTextBoxNo", [] { GN_DrawTextBoxNo(10, 10, 200, 40, 0x44, 1); }},
  };
  return calls;
}

// A linear search by name. An unknown name fails the test but returns a call that does nothing, so
// a table loop keeps going. The fallback is static because the function returns a reference.
const std::function<void()>& CallNamed(const std::string& name) {
  for (const Call& c : Calls())
    if (name == c.name) return c.call;
  ADD_FAILURE() << name;
  static const std::function<void()> none = [] {};
  return none;
}

class GNLayerTest : public MenuHarness {
 protected:
  // A test may end with the layer in any state, and GN_MapReset comes first. Unwind must run
  // before the harness's own teardown closes the menu screen.
  void TearDown() override {
    GN_MapReset();
    Unwind();
    MenuHarness::TearDown();
  }
};

TEST_F(GNLayerTest, TheMenuScreenOpensAndClosesTheFrontEndEnvironment) {
  // Opening the harness's menu screen has already taken the layer to state 1 in the front-end
  // environment. UninitSetOfMenus and InitSetOfMenus move it to 0 and back.
  EXPECT_EQ(GN_GetLayerState(), GN_STATE_INITIALISED);
  EXPECT_EQ(GN_GetEnvironment(), GN_ENV_FRONT_END);
  UninitSetOfMenus();
  EXPECT_EQ(GN_GetLayerState(), GN_STATE_NONE);
  InitSetOfMenus();
  EXPECT_EQ(GN_GetLayerState(), GN_STATE_INITIALISED);
}

TEST_F(GNLayerTest, TheStatesNestInOrder) {
  // Each pair is a call and the state expected after it. GN_SetStaticTitle, GN_DrawButton and
  // GN_Sync leave the state as it was.
  const std::vector<std::pair<const char*, int32_t>> walk = {
      {"GN_StartSetOfMenus", 2}, {"GN_StartMenu", 3},   {"GN_StartStaticItems", 4}, {"GN_SetStaticTitle", 4},
      {"GN_EndStaticItems", 3},  {"GN_StartDrawing", 5}, {"GN_DrawButton", 5},       {"GN_EndDrawing", 3},
      {"GN_Sync", 3},            {"GN_EndMenu", 2},      {"GN_EndSetOfMenus", 1},    {"GN_Uninit", 0},
      {"GN_Init", 1}};
  for (const auto& [name, state] : walk) {
    CallNamed(name)();
    EXPECT_EQ(GN_GetLayerState(), state) << name;
  }
}

// Every call made in a state it does not belong to stops with its message.
TEST_F(GNLayerTest, AWrongStateStopsWithTheRoutinesMessage) {
  struct Case {
    int32_t state;
    const char* call;
    const char* message;
  };
  // Each state is one the call does not accept. The messages are regular expressions, so
  // parentheses are escaped. As expected here, GN_DrawColourBox reports under GN_DrawGraphic, and
  // GN_DrawNumber and the text calls report under GN_DrawTextNo.
  const Case cases[] = {
      {1, "GN_Init", "GN_Init\\(\\): already initialised"},
      {0, "GN_Uninit", "GN_Uninit\\(\\): not initialised, or other error"},
      {0, "GN_StartSetOfMenus", "GN_StartSetOfMenus\\(\\): not initialised, or other error"},
      {1, "GN_EndSetOfMenus", "GN_EndSetOfMenus\\(\\): not started, or other error"},
      {1, "GN_StartMenu", "GN_StartMenu\\(\\): not starting set of menus, or other error"},
      {2, "GN_EndMenu", "GN_EndMenu\\(\\): menu not started, or other error"},
      {2, "GN_StartStaticItems", "GN_StartStaticItems\\(\\): menu not started, or other error"},
      {3, "GN_SetStaticBackground", "GN_SetStaticBackground\\(\\): not in static items"},
      {5, "GN_SetStaticTitle", "GN_SetStaticTitle\\(\\): not in static items"},
      {3, "GN_EndStaticItems", "GN_EndStaticItems\\(\\): static items not started, or other error"},
      {4, "GN_StartDrawing", "GN_StartDrawing\\(\\): menu not started, or other error"},
      {3, "GN_EndDrawing", "GN_EndDrawing\\(\\): menu not drawing"},
      {5, "GN_Sync", "GN_Sync\\(\\): not in a menu, or other error"},
      {3, "GN_SetFontColour", "GN_SetFontColour\\(\\): drawing not started"},
      {4, "GN_DrawButton", "GN_DrawButton\\(\\): drawing not started"},
      {3, "GN_DrawColourBox", "GN_DrawGraphic\\(\\): drawing not started"},
      {3, "GN_DrawGraphic", "GN_DrawGraphic\\(\\): drawing not started"},
      {3, "GN_DrawNumber", "GN_DrawTextNo\\(\\): drawing not started"},
      {3, "GN_DrawTextNo", "GN_DrawTextNo\\(\\): drawing not started"},
      {2, "GN_DrawTextAddr", "GN_DrawTextNo\\(\\): drawing not started"},
      {3, "GN_DrawTextBoxAddr", "GN_DrawTextNo\\(\\): drawing not started"},
      {3, "GN_DrawTextBoxNo", "GN_DrawTextNo\\(\\): drawing not started"},
  };
  for (const Case& c : cases) {
    Reach(c.state);
    const std::function<void()>& call = CallNamed(c.call);
    // The message must be followed by a newline and the file tag. The dot in "menus.gnlayer" is a
    // regex dot, so it matches any character.
    EXPECT_FATAL(call(), std::string("Abort error: ") + c.message + "\n\\(File: menus.gnlayer") << c.call;
    Unwind();
  }
}

// The state changes first; then an environment other than 0 and 1 stops the
// call with the environment's message.
TEST_F(GNLayerTest, AnUnknownEnvironmentStopsWithTheRoutinesMessage) {
  struct Case {
    int32_t state;
    const char* call;
    const char* message;
  };
  // Each state here is one the call accepts, so the state check passes and the environment check
  // is reached. The expected names are taken as written, including the bare "GN_" ones.
  const Case cases[] = {
      {1, "GN_Uninit", "GN_Uninit\\(\\): unknown environment"},
      {1, "GN_StartSetOfMenus", "GN_StartSetOfMenus\\(\\): unknown environment"},
      {2, "GN_EndSetOfMenus", "GN_EndSetOfMenus\\(\\): unknown environment"},
      {2, "GN_StartMenu", "GN_StartMenu\\(\\): unknown environment"},
      {3, "GN_EndMenu", "GN_EndMenu\\(\\): unknown environment"},
      {3, "GN_StartStaticItems", "GN_StartStaticItems\\(\\): unknown environment"},
      {4, "GN_SetStaticBackground", "GN_SetStaticBackground\\(\\): unknown environment"},
      {4, "GN_SetStaticTitle", "GN_SetStaticTitle\\(\\): unknown environment"},
      {4, "GN_EndStaticItems", "GN_EndStaticItems\\(\\): unknown environment"},
      {3, "GN_StartDrawing", "GN_StartDrawing\\(\\): unknown environment"},
      {5, "GN_EndDrawing", "GN_EndDrawing\\(\\): unknown environment"},
      {3, "GN_Sync", "GN_Sync\\(\\): unknown environment"},
      {5, "GN_SetFontColour", "GN_SetFontColour\\(\\): unknown environment"},
      {5, "GN_DrawButton", "GN_DrawButton\\(\\): unknown environment"},
      {5, "GN_DrawColourBox", "GN_DrawGraphic\\(\\): unknown environment"},
      {5, "GN_DrawGraphic", "GN_DrawGraphic\\(\\): unknown environment"},
      {5, "GN_DrawNumber", "GN_\\(\\): unknown environment"},
      {5, "GN_DrawTextNo", "GN_\\(\\): unknown environment"},
      {5, "GN_DrawTextAddr", "GN_DrawTextAddr\\(\\): unknown environment"},
      {5, "GN_DrawTextBoxAddr", "GN_\\(\\): unknown environment"},
      {5, "GN_DrawTextBoxNo", "GN_\\(\\): unknown environment"},
  };
  for (const Case& c : cases) {
    Reach(c.state);
    const std::function<void()>& call = CallNamed(c.call);
    // The environment is forced inside the fatal block, after Reach has run in the front-end
    // environment. Only the call under test therefore sees environment 2.
    EXPECT_FATAL(
        {
          GN_ForceEnvironment(2);
          call();
        },
        std::string("Abort error: ") + c.message) << c.call;
    Unwind();
  }
  // GN_Init stores the environment before it looks at it.
  GN_Uninit();
  EXPECT_FATAL(GN_Init(7), "Abort error: GN_Init\\(\\): unknown environment");
}

TEST_F(GNLayerTest, OutOfRangeArgumentsStopInsteadOfReadingPastTheTables) {
  struct Case {
    int32_t state;
    std::function<void()> call;
    const char* message;
  };
  // These cases cover values just outside each table. Button types 0 and 6 are rejected, while
  // type 1 is used elsewhere. GN_GRAPHIC_COUNT is one past the last graphic. Colour 10 is one past
  // GNColourRGB565[9]. The background is set in state 4 because only static items accept it.
  const Case cases[] = {
      {5, [] { GN_DrawButton(10, 10, 40, 20, 6); }, "GN_DrawButton\\(\\): unknown button type"},
      {5, [] { GN_DrawButton(10, 10, 40, 20, 0); }, "GN_DrawButton\\(\\): unknown button type"},
      {5, [] { GN_DrawGraphic(10, 10, 0, GN_GRAPHIC_COUNT); }, "GN_DrawGraphic\\(\\): unknown graphic"},
      {5, [] { GN_SetFontColour(-1); }, "GN_SetFontColour\\(\\): unknown colour"},
      {5, [] { GN_DrawColourBox(0, 0, 5, 5, 10); }, "GN_DrawColourBox\\(\\): unknown colour"},
      {4, [] { GN_SetStaticBackground(7); }, "GN_SetStaticBackground\\(\\): unknown background"},
  };
  for (const Case& c : cases) {
    Reach(c.state);
    EXPECT_FATAL(c.call(), c.message);
    Unwind();
  }
}

TEST(GNLayerTables, JustificationBytesBecomeAlignmentFlags) {
  // The low nibble picks the horizontal flag (4 left, 5 centre, 6 right) and the high nibble picks
  // the vertical flag (4 top, 5 middle, 6 bottom). Any other nibble adds nothing. So 0x36 gives
  // right only, and 0x5F gives middle only.
  const std::pair<uint8_t, uint16_t> cases[] = {
      {0x00, 0},
      {0x04, ALIGN_LEFT},
      {0x05, ALIGN_HCENTRE},
      {0x06, ALIGN_RIGHT},
      {0x07, 0},
      {0x40, ALIGN_TOP},
      {0x50, ALIGN_VMIDDLE},
      {0x60, ALIGN_BOTTOM},
      {0x70, 0},
      {0x44, ALIGN_LEFT | ALIGN_TOP},
      {0x55, ALIGN_CENTRED},
      {0x66, ALIGN_RIGHT | ALIGN_BOTTOM},
      {0x36, ALIGN_RIGHT},
      {0x5F, ALIGN_VMIDDLE},
  };
  for (const auto& [byte, align] : cases) EXPECT_EQ(GN_JustifyToAlign(byte), align) << int(byte);
}

TEST(GNLayerTables, TheTablesHoldTheirEnds) {
  // Checks entries at the ends of each table. GNFontColourText[9] being 11 is what the
  // static-items test sees as text colour 11 after GN_SetFontColour(9).
  EXPECT_EQ(GNGraphicIcon[0], 2);
  EXPECT_EQ(GNGraphicIcon[31], 1214);
  EXPECT_EQ(GNGraphicIcon[44], 1437);
  EXPECT_EQ(GNBackgroundNumber[4], 18);
  EXPECT_EQ(GNColourRGB565[9], 0x4A69);
  EXPECT_EQ(GNColourIndex[0], 255);
  EXPECT_EQ(GNFontColourText[9], 11);
  EXPECT_EQ(GN_GetSpareValue(), 0);
}

// The static items become the menu's background: drawing starts from them.
// The pixels of a rectangle of the display (not of the menu buffer).
std::vector<uint32_t> DisplayRect(int x, int y, int w, int h) {
  GfxBuffer* screen = nullptr;
  DDrawBeginDraw(&screen);
  std::vector<uint32_t> out;
  // A format that reports no bytes per pixel is read as one byte per pixel.
  const int bytes = GfxScreen.colourFormat.bytesPerPixel > 0 ? GfxScreen.colourFormat.bytesPerPixel : 1;
  for (int row = y; row < y + h; ++row)
    for (int col = x; col < x + w; ++col) {
      const uint8_t* p = screen->pixels + row * screen->stride + col * bytes;
      uint32_t v = 0;
      // Bytes are joined least significant first. For example, a 16-bit pixel stored as 0x69, 0x4A
      // reads as 0x4A69.
      for (int b = 0; b < bytes; ++b) v |= static_cast<uint32_t>(p[b]) << (8 * b);
      out.push_back(v);
    }
  // Ends the draw begun on the display surface above.
  DDrawEndDraw(&screen, 0, 0, 0, 0);
  return out;
}

// Each frame of a GN menu shows the pointer where it is; the menu buffer
// is left as the menu drew it.
TEST_F(GNLayerTest, EachSyncShowsThePointerOnTheDisplay) {
  // One empty drawing pass gives the menu a frame before the pointer is tested.
  Reach(GN_STATE_MENU);
  GN_StartDrawing();
  GN_EndDrawing();
  const int spots[][2] = {{200, 150}, {20, 400}};
  for (const auto& spot : spots) {
    SetPointerPosition(static_cast<int16_t>(spot[0]), static_cast<int16_t>(spot[1]));
    // The rectangle is read after the pointer moves but before GN_Sync. Any change in the 8 x 12
    // rectangle therefore comes from the sync.
    const std::vector<uint32_t> before = DisplayRect(spot[0], spot[1], 8, 12);
    GN_Sync();
    EXPECT_NE(DisplayRect(spot[0], spot[1], 8, 12), before) << spot[0] << ", " << spot[1];
    int16_t x = 0, y = 0;
    GN_GetMousePos(&x, &y);
    EXPECT_EQ(x, spot[0]);
    EXPECT_EQ(y, spot[1]);
    // The pointer goes only to the display, and the menu buffer under it still matches the
    // background.
    EXPECT_FALSE(DiffersFromBackground(spot[0], spot[1], 8, 12)) << "the buffer is restored";
  }
}

TEST_F(GNLayerTest, StaticItemsAreKeptAndEachDrawingStartsFromThem) {
  Reach(GN_STATE_MENU);
  GN_StartStaticItems();
  GN_SetStaticBackground(1);
  GN_SetStaticTitle("Graphic Options");
  GN_EndStaticItems();
  // Snapshot of the buffer once the static items are finished. The next check shows that they have
  // become the whole 640 x 480 background.
  const std::vector<uint8_t> kept = Buffer();
  EXPECT_FALSE(DiffersFromBackground(0, 0, 640, 480));
  GN_StartDrawing();
  GN_DrawButton(100, 100, 120, 40, 1);
  GN_SetFontColour(9);
  EXPECT_EQ(GetDrawAttribute(DRAW_ATTR_TEXT_COLOUR), 11);
  GN_DrawColourBox(300, 300, 340, 320, 4);
  // The button's arguments are x, y, width and height. The colour box's are two corners, so (300,
  // 300, 340, 320) covers a 40 x 20 area at 300, 300.
  EXPECT_TRUE(DiffersFromBackground(100, 100, 120, 40));
  EXPECT_TRUE(DiffersFromBackground(300, 300, 40, 20));
  GN_EndDrawing();
  GN_StartDrawing();
  // A new drawing pass starts from the static items again, so the button and box are gone.
  EXPECT_EQ(Buffer(), kept);
  GN_EndDrawing();
}

}  // namespace
