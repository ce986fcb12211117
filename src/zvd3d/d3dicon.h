// The 3D match's overlay layer: the fifteen icon files (panels, pointer,
// replay bar, fonts) loaded into the icon textures, thirty colour lists, an
// anchored origin, and icons, sections, text and filled rectangles drawn
// relative to it.
#pragma once

#include <cstdint>

// The icon files, in load order (zvdata\d3d\icons\<name>.gfx).
enum IconFile : int {
  ICON_MOUSE = 0,     // pointers\mouse
  ICON_IGSCAN = 1,    // pannels\igscan
  ICON_GN2000 = 2,    // pannels\gn2000
  ICON_TIME = 3,      // pannels\time
  ICON_PN256X44 = 4,  // pannels\pn256x44
  ICON_PANEL1 = 5,    // pannels\panel1
  ICON_REDC = 6,      // pannels\redc
  ICON_YELLOWC = 7,   // pannels\yellowc
  ICON_DIGIBACK = 8,  // pannels\DIGIBACK
  ICON_DISPLAY = 9,   // pannels\display
  ICON_DIGIFONT = 10, // pannels\digifont
  ICON_REPBAR = 11,   // pannels\repbar
  ICON_FNT12 = 12,    // fonts\fnt12
  ICON_FNT16 = 13,    // fonts\fnt16
  ICON_FNT24 = 14,    // fonts\fnt24
  ICON_FILES = 15,
};

// An icon id: file number in the high 16 bits, frame in the low 16.
constexpr uint32_t IconId(int file, int frame = 0) {
  return (static_cast<uint32_t>(file) << 16) | static_cast<uint32_t>(frame & 0xFFFF);
}

// Anchor bytes: high nibble the horizontal edge, low nibble the vertical one.
enum : uint8_t {
  ICON_LEFT = 0x10,
  ICON_CENTRE = 0x20,
  ICON_RIGHT = 0x30,
  ICON_TOP = 0x01,
  ICON_MIDDLE = 0x02,
  ICON_BOTTOM = 0x03,
};

// Colour lists (0-29): fixed entries, 28 and 29 the sides' kit colours.
constexpr int ICON_COLOUR_LISTS = 30;
enum : int {
  ICON_COLOUR_BLACK = 0,
  ICON_COLOUR_WHITE = 1,
  ICON_COLOUR_RED = 2,
  ICON_COLOUR_YELLOW = 7,
  ICON_COLOUR_WHITE_HALF = 12,   // alpha 127
  ICON_COLOUR_WHITE_3Q = 13,     // alpha 191
  ICON_COLOUR_FADE_FIRST = 17,   // 17-27: black at alpha 0 .. 255
  ICON_COLOUR_SIDE1 = 28,
  ICON_COLOUR_SIDE2 = 29,
};

// GfxMgr_Init, then the fifteen files (a file of the wrong size, a font
// whose .wid is shorter than its frames: fatal, naming the file).
void D3DIcon_LoadAll();
void D3DIcon_FreeAll();
// Loads one icon file (entry 0-14) and registers its frames.
void ProcessIconFile(int file);
void AddIcon_ColourList(int list, float red, float green, float blue, float alpha);
uint32_t D3DIcon_GetColourList(int list);  // 0xAARRGGBB
// The origin: a screen edge or middle chosen by the anchor, plus (x, y).
void D3DIcon_SetOrigin(int x, int y, uint8_t anchor);
void D3DIcon_GetOrigin(int* x, int* y);
// Icons: the anchor names the corner or middle of the icon (or section)
// that lies on (origin + (x, y)). An id past its file's frames is fatal.
void D3DIcon_Draw(uint32_t id, int x, int y, uint8_t anchor);
void D3DIcon_DrawInColour(uint32_t id, int x, int y, uint8_t anchor, int colourList);
void Icon_DrawSection(uint32_t id, int x, int y, int sectionX, int sectionY, int sectionWidth, int sectionHeight,
                      uint8_t anchor);
int D3DIcon_GetWidth(uint32_t id);
int D3DIcon_GetHeight(uint32_t id);
int D3DIcon_GetFrameCount(uint32_t id);
// Text in font file `font` (ICON_FNT12..ICON_FNT24), formatted into a
// 512-byte buffer (cut there). Character codes are unsigned; a code past
// the font's frames draws nothing and is 0 wide.
void D3DIcon_DrawText(int font, int x, int y, uint8_t anchor, int colourList, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
int D3DIcon_GetTextWidth(int font, const char* text);
int D3DIcon_GetFontHeight(int font);
void D3DIcon_FillRect(int x, int y, int width, int height, uint8_t anchor, int colourList);
// A strip `width` wide at origin + (x, y) (top-left) from a three-frame file:
// frame 0 first, frame 2 last, frame 1 between; width / (frame width)
// pieces in all, at least the two ends.
void Icon_DrawBar(int file, int x, int y, int width);

void D3DIcon_Reset();
