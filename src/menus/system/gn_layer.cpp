// The GN menu layer: the state checks, the tables and the front end's
// drawing; the in-game drawing is gn_in_game.cpp's.
#include "menus/system/gn_layer.h"

#include "engine/debug.h"
#include "engine/input.h"
#include "engine/reset.h"
#include "engine/timerint.h"
#include "menus/system/gn_in_game.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "menus/system/text_layout_watch.h"
#include "world/text_numbers.h"

#define ABORT_FILE "menus\\gnlayer"

// Front end: GN graphic number to the icon number passed to DoIcon, indexed only after
// GN_DrawGraphic's range check; graphic 1 gives icon 1234.
const int16_t GNGraphicIcon[GN_GRAPHIC_COUNT] = {
    2,    1234, 1231, 1208, 1209, 1210, 89,   90,   91,   92,   93,   94,   95,   96,   97,
    98,   99,   1219, 1220, 1221, 1222, 1223, 1224, 1225, 1226, 1227, 1228, 1229, 1211, 1212,
    1213, 1214, 1426, 1427, 1428, 1429, 1430, 1431, 1432, 1433, 1434, 1435, 1436, 1205, 1437};
// Indexed by the static background that GN_SetStaticBackground accepted (0-6); backgrounds 2 and 3
// both draw DoBackground 13.
const int16_t GNBackgroundNumber[GN_BACKGROUND_COUNT] = {2, 12, 13, 13, 18, 2, 2};
// 5:6:5 fill colours for GN_DrawColourBox, indexed by GN colour; colour 4, 0xF800, is full red.
const uint16_t GNColourRGB565[GN_COLOUR_COUNT] = {0xFFFF, 0xFFEF, 0x0000, 0x001F, 0xF800,
                                                  0xF81F, 0x07E0, 0x07FF, 0xFFE0, 0x4A69};
// The same ten GN colours, in the same order, as 8-bit palette indices for the in-game
// environment.
const uint8_t GNColourIndex[GN_COLOUR_COUNT] = {255, 5, 16, 234, 1, 232, 36, 15, 6, 0};
// GN colour to front-end text colour: colours 0-8 keep their number, and colour 9 becomes 11.
const int16_t GNFontColourText[GN_COLOUR_COUNT] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11};

namespace {

// Fill colour of button types 1 and 2, given to DRAW_ATTR_FILL_COLOUR before DoButton.
constexpr uint16_t kButtonFill = 0x00D2;
// Anchor of the static title; it is drawn ALIGN_CENTRED, so x 320 centres it across the 640-unit
// width.
constexpr int kTitleX = 320, kTitleY = 37;

// The single state that every GN_ call reads; its defaults are the program-start values, and
// GN_Reset assigns a fresh one.
struct GNLayerState {
  // The nesting level, one of GN_STATE_*; only Step changes it.
  int32_t state = GN_STATE_NONE;
  // Chosen by GN_Init or GN_ForceEnvironment; every call branches on it through InGame.
  uint32_t environment = GN_ENV_FRONT_END;
  int16_t pointerX = 0, pointerY = 0;
  int32_t pointerButtons = 0;
  // Used on the front end only, from GN_StartStaticItems to GN_EndStaticItems; the title is kept
  // as a pointer, so the caller's text must stay valid until GN_EndStaticItems draws it.
  int16_t staticBackground = 0;
  const char* staticTitle = nullptr;
  // Written only by GN_Reset, so GN_GetSpareValue returns 0.
  int16_t spare = 0;
};
GNLayerState gLayer;

// The state must be `need`; it becomes `next`.
void Step(int32_t need, int32_t next, const char* message) {
  // The state advances here, before the caller looks at the environment, so a stop on an unknown
  // environment comes after the state has already changed.
  if (gLayer.state != need) ABORT(message);
  gLayer.state = next;
}
void Need(int32_t need, const char* message) {
  if (gLayer.state != need) ABORT(message);
}

// Which environment draws: false for the front end, true in game; any other
// stops the program with the routine's message.
bool InGame(const char* unknownMessage) {
  if (gLayer.environment == GN_ENV_FRONT_END) return false;
  if (gLayer.environment == GN_ENV_IN_GAME) return true;
  ABORT(unknownMessage);
}

// Accepts 0 to count - 1; with count 10, a colour of 10 or -1 stops the program.
void CheckIndex(int value, int count, const char* message) {
  if (value < 0 || value >= count) ABORT(message);
}

}  // namespace

// Registered below, so a menus reset returns the layer to state 0, the front end and no pointer.
void GN_Reset() { gLayer = GNLayerState{}; }
REGISTER_RESET(RESET_MENUS, GN_Reset);

int32_t GN_GetLayerState() { return gLayer.state; }
uint32_t GN_GetEnvironment() { return gLayer.environment; }
// No check here: any value is stored and only trips InGame on the next call.
void GN_ForceEnvironment(uint32_t environment) { gLayer.environment = environment; }

// Each nibble is mapped on its own, and a nibble with no known value adds no flag: 0x55 gives
// ALIGN_HCENTRE | ALIGN_VMIDDLE, and 0x06 gives ALIGN_RIGHT alone.
uint16_t GN_JustifyToAlign(uint8_t justification) {
  uint16_t align = 0;
  switch (justification & 0x0F) {
    case GN_JUSTIFY_LEFT: align = ALIGN_LEFT; break;
    case GN_JUSTIFY_CENTRE: align = ALIGN_HCENTRE; break;
    case GN_JUSTIFY_RIGHT: align = ALIGN_RIGHT; break;
    default: break;
  }
  switch (justification & 0xF0) {
    case GN_JUSTIFY_TOP: align |= ALIGN_TOP; break;
    case GN_JUSTIFY_MIDDLE: align |= ALIGN_VMIDDLE; break;
    case GN_JUSTIFY_BOTTOM: align |= ALIGN_BOTTOM; break;
    default: break;
  }
  return align;
}

// ---- the nesting ----

void GN_Init(uint32_t environment) {
  Step(GN_STATE_NONE, GN_STATE_INITIALISED, "GN_Init(): already initialised");
  // The environment is stored even when unknown, and InGame then stops the program with this
  // routine's message.
  gLayer.environment = environment;
  if (InGame("GN_Init(): unknown environment")) GNInGame_Init();
}

void GN_Uninit() {
  Step(GN_STATE_INITIALISED, GN_STATE_NONE, "GN_Uninit(): not initialised, or other error");
  if (InGame("GN_Uninit(): unknown environment")) GNInGame_Uninit();
}

void GN_StartSetOfMenus() {
  Step(GN_STATE_INITIALISED, GN_STATE_SET_OF_MENUS, "GN_StartSetOfMenus(): not initialised, or other error");
  if (InGame("GN_StartSetOfMenus(): unknown environment")) GNInGame_StartSetOfMenus();
}

void GN_EndSetOfMenus() {
  Step(GN_STATE_SET_OF_MENUS, GN_STATE_INITIALISED, "GN_EndSetOfMenus(): not started, or other error");
  if (InGame("GN_EndSetOfMenus(): unknown environment")) GNInGame_EndSetOfMenus();
}

void GN_StartMenu() {
  Step(GN_STATE_SET_OF_MENUS, GN_STATE_MENU, "GN_StartMenu(): not starting set of menus, or other error");
  if (InGame("GN_StartMenu(): unknown environment")) {
    GNInGame_StartMenu();
    return;
  }
  // Front end only: pending keys are dropped and the draw state reset before each menu; the
  // in-game path does neither.
  KeyFlush();
  ResetDrawState();
}

void GN_EndMenu() {
  Step(GN_STATE_MENU, GN_STATE_SET_OF_MENUS, "GN_EndMenu(): menu not started, or other error");
  if (InGame("GN_EndMenu(): unknown environment")) GNInGame_EndMenu();
}

void GN_StartStaticItems() {
  Step(GN_STATE_MENU, GN_STATE_STATIC_ITEMS, "GN_StartStaticItems(): menu not started, or other error");
  if (InGame("GN_StartStaticItems(): unknown environment")) {
    GNInGame_StartStaticItems();
    return;
  }
  // Each front-end static set starts with background 0 and no title, unless the calls that follow
  // change them.
  gLayer.staticTitle = nullptr;
  gLayer.staticBackground = 0;
}

void GN_SetStaticBackground(int16_t background) {
  Need(GN_STATE_STATIC_ITEMS, "GN_SetStaticBackground(): not in static items");
  if (InGame("GN_SetStaticBackground(): unknown environment")) {
    GNInGame_SetStaticBackground(background);
    return;
  }
  // Only the front end range-checks the background here; the in-game value goes on unchecked.
  CheckIndex(background, GN_BACKGROUND_COUNT, "GN_SetStaticBackground(): unknown background");
  gLayer.staticBackground = background;
}

void GN_SetStaticTitle(const char* text) {
  Need(GN_STATE_STATIC_ITEMS, "GN_SetStaticTitle(): not in static items");
  if (InGame("GN_SetStaticTitle(): unknown environment")) {
    GNInGame_SetStaticTitle(text);
    return;
  }
  gLayer.staticTitle = text;
}

void GN_EndStaticItems() {
  Step(GN_STATE_STATIC_ITEMS, GN_STATE_MENU, "GN_EndStaticItems(): static items not started, or other error");
  if (InGame("GN_EndStaticItems(): unknown environment")) {
    GNInGame_EndStaticItems();
    return;
  }
  // Builds the static picture (background, exit mark covered, optional title in font 2, colour 0)
  // and saves it, so each GN_StartDrawing can restore it.
  DoBackground(GNBackgroundNumber[gLayer.staticBackground]);
  CoverExitMark();  // these menus are left by their own buttons
  if (gLayer.staticTitle != nullptr) {
    SetFont(2);
    SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
    DoTextAddr(kTitleX, kTitleY, ALIGN_CENTRED, gLayer.staticTitle);
  }
  SaveScreenBackground();
}

void GN_StartDrawing() {
  Step(GN_STATE_MENU, GN_STATE_DRAWING, "GN_StartDrawing(): menu not started, or other error");
  if (InGame("GN_StartDrawing(): unknown environment")) {
    GNInGame_StartDrawing();
    return;
  }
  // Every drawing pass starts from the saved static picture over the whole 640 x 480 area, with
  // font 1 and colour 0; any colour set in the previous pass is lost.
  RestoreBackgroundRect(0, 0, 640, 480, ALIGN_LEFT | ALIGN_TOP);
  SetFont(1);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
}

void GN_EndDrawing() {
  Step(GN_STATE_DRAWING, GN_STATE_MENU, "GN_EndDrawing(): menu not drawing");
  if (InGame("GN_EndDrawing(): unknown environment")) {
    GNInGame_EndDrawing();
    return;
  }
  UpdateMenuScreen();
}

void GN_Sync() {
  // Allowed only in state 3, not while drawing, so GN_EndDrawing must come first.
  Need(GN_STATE_MENU, "GN_Sync(): not in a menu, or other error");
  if (InGame("GN_Sync(): unknown environment")) {
    // In game the order is fixed: read, pointer drawn, one tick waited, poll, then the area under
    // the pointer restored, so the next drawing pass never captures the pointer.
    GNInGame_ReadMouse(&gLayer.pointerX, &gLayer.pointerY, &gLayer.pointerButtons);
    GNInGame_DrawPointer();
    // A frame lasts a timer tick, as on the front end: the loop neither spins
    // the processor nor, under a virtual clock, waits for time that never passes.
    const uint32_t start = TimerTicks.load();
    while (TimerTicks.load() == start) WaitTicks(1);
    GNInGame_Poll();
    GNInGame_RestorePointerArea();
    return;
  }
  int x = 0, y = 0, buttons = 0;
  ReadMousePointer(&x, &y, &buttons);
  // The int coordinates are narrowed to the int16_t fields.
  gLayer.pointerX = static_cast<int16_t>(x);
  gLayer.pointerY = static_cast<int16_t>(y);
  gLayer.pointerButtons = buttons;
  // The pointer reaches the display with the frame, as in the other menus.
  ShowMousePointer();
  // The pointer is shown only around the frame update and wait, and hidden again before any
  // further drawing.
  UpdateMenuScreen();
  WaitNextFrame();
  HideMousePointer();
}

// ---- drawing ----

void GN_SetFontColour(int colour) {
  Need(GN_STATE_DRAWING, "GN_SetFontColour(): drawing not started");
  // The environment is checked before the colour, so an unknown environment stops first; the
  // colour range holds in both environments.
  const bool inGame = InGame("GN_SetFontColour(): unknown environment");
  CheckIndex(colour, GN_COLOUR_COUNT, "GN_SetFontColour(): unknown colour");
  if (inGame) {
    GNInGame_SetFontColour(colour);
    return;
  }
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, GNFontColourText[colour]);
}

void GN_DrawButton(int x, int y, int w, int h, int type) {
  Need(GN_STATE_DRAWING, "GN_DrawButton(): drawing not started");
  if (InGame("GN_DrawButton(): unknown environment")) {
    GNInGame_DrawButton(x, y, w, h, type);
    return;
  }
  switch (type) {
    case 1:
    case 2:
      // Type 1 gives button attribute 1 and type 2 gives 0, both filled with kButtonFill.
      SetDrawAttribute(DRAW_ATTR_BUTTON_TYPE, type == 1 ? 1 : 0);
      SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, kButtonFill);
      DoButton(x, y, w, h);
      break;
    case 3:
    case 4:
      SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0x0000);
      // Black shade at level 50 for type 3 and 25 for type 4.
      DrawShadeRectangle(x, y, w, h, type == 3 ? 50 : 25);
      break;
    case 5:
      SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0xF800);
      DrawShadeRectangle(x, y, w, h, 50);
      break;
    default:
      ABORT("GN_DrawButton(): unknown button type");
  }
}

void GN_DrawColourBox(int x1, int y1, int x2, int y2, int colour) {
  Need(GN_STATE_DRAWING, "GN_DrawGraphic(): drawing not started");
  const bool inGame = InGame("GN_DrawGraphic(): unknown environment");
  CheckIndex(colour, GN_COLOUR_COUNT, "GN_DrawColourBox(): unknown colour");
  if (inGame) {
    GNInGame_DrawColourBox(x1, y1, x2, y2, colour);
    return;
  }
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, GNColourRGB565[colour]);
  // Passed as a width and height: the corners (10,10) and (20,15) give a 10 by 5 bar.
  DrawFilledBar(x1, y1, x2 - x1, y2 - y1);
}

void GN_DrawGraphic(int x, int y, uint8_t justification, int graphic) {
  Need(GN_STATE_DRAWING, "GN_DrawGraphic(): drawing not started");
  const bool inGame = InGame("GN_DrawGraphic(): unknown environment");
  CheckIndex(graphic, GN_GRAPHIC_COUNT, "GN_DrawGraphic(): unknown graphic");
  if (inGame) {
    GNInGame_DrawGraphic(x, y, justification, graphic);
    return;
  }
  DoIcon(x, y, GN_JustifyToAlign(justification), GNGraphicIcon[graphic]);
}

void GN_DrawNumber(int x, int y, uint8_t justification, int32_t value) {
  Need(GN_STATE_DRAWING, "GN_DrawTextNo(): drawing not started");
  if (InGame("GN_(): unknown environment")) {
    GNInGame_DrawNumber(x, y, justification, value);
    return;
  }
  DoNumber(x, y, GN_JustifyToAlign(justification), value);
}

void GN_DrawTextNo(int x, int y, uint8_t justification, int textNumber) {
  Need(GN_STATE_DRAWING, "GN_DrawTextNo(): drawing not started");
  if (InGame("GN_(): unknown environment")) {
    GNInGame_DrawTextNo(x, y, justification, textNumber);
    return;
  }
  DoTextNo(x, y, GN_JustifyToAlign(justification), textNumber);
}

void GN_DrawTextAddr(int x, int y, uint8_t justification, const char* text) {
  Need(GN_STATE_DRAWING, "GN_DrawTextNo(): drawing not started");
  if (InGame("GN_DrawTextAddr(): unknown environment")) {
    // A null text draws nothing in either environment, but only after the state and environment
    // checks.
    if (text != nullptr) GNInGame_DrawTextAddr(x, y, justification, text);
    return;
  }
  if (text != nullptr) DoTextAddr(x, y, GN_JustifyToAlign(justification), text);
}

void GN_DrawTextBoxAddr(int x, int y, int w, int h, uint8_t justification, const char* text) {
  Need(GN_STATE_DRAWING, "GN_DrawTextNo(): drawing not started");
  if (InGame("GN_(): unknown environment")) {
    if (text != nullptr) GNInGame_DrawTextBoxAddr(x, y, w, h, justification, text);
    return;
  }
  if (text != nullptr) DoTextBoxAddr(x, y, w, h, GN_JustifyToAlign(justification), text);
}

void GN_DrawTextFitted(int x, int y, int w, uint8_t justification, const char* text) {
  Need(GN_STATE_DRAWING, "GN_DrawTextNo(): drawing not started");
  if (InGame("GN_(): unknown environment")) {
    if (text != nullptr) GNInGame_DrawTextFitted(x, y, w, justification, text);
    return;
  }
  if (text != nullptr) DoTextAddrFitted(x, y, GN_JustifyToAlign(justification), text, w);
}

void GN_DrawNameFitted(int x, int y, int w, uint8_t justification, const char* name) {
  Need(GN_STATE_DRAWING, "GN_DrawNameFitted(): drawing not started");
  // A null name returns before the environment is checked, so an unknown environment goes
  // unnoticed for it.
  if (name == nullptr) return;
  if (InGame("GN_DrawNameFitted(): unknown environment")) {
    GNInGame_DrawNameFitted(x, y, w, justification, name);
    return;
  }
  DoNameFitted(x, y, GN_JustifyToAlign(justification), name, w);
}

void GN_DrawTextBoxNo(int x, int y, int w, int h, uint8_t justification, int textNumber) {
  Need(GN_STATE_DRAWING, "GN_DrawTextNo(): drawing not started");
  // The state is checked here and again in GN_DrawTextBoxAddr; if GetTextNoAddr gives null,
  // nothing is drawn.
  GN_DrawTextBoxAddr(x, y, w, h, justification, GetTextNoAddr(textNumber));
}

// ---- the pointer ----

void GN_GetMousePos(int16_t* x, int16_t* y) {
  // Either out-pointer may be null, and that coordinate is then skipped.
  if (x != nullptr) *x = gLayer.pointerX;
  if (y != nullptr) *y = gLayer.pointerY;
}

// Bit 0 is the left button and bit 1 the right, as of the last GN_Sync.
int32_t GN_GetMouseButtons() { return gLayer.pointerButtons; }

int16_t GN_GetSpareValue() { return gLayer.spare; }
