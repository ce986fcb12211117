// The menu buffer, its dirty rectangles, translucent shading and the menu
// item loop's state.
#include "menus/system/menu_buffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/bytes.h"
#include "engine/colconv.h"
#include "engine/debug.h"
#include "engine/gfx.h"
#include "engine/gfx0.h"
#include "engine/mem_win.h"
#include "engine/pakfile.h"
#include "engine/poll.h"
#include "engine/reset.h"
#include "engine/timerint.h"
#include "engine/winlib.h"
#include "menus/system/menu_graphics_files.h"
#include "menus/system/menu_primitives.h"

#define ABORT_FILE "menus\\menupc"

namespace {

// Shading in the 256-colour mode sets a pixel when (opacity >> 5) reaches
// this matrix's entry for (y mod 4, x mod 4).
constexpr uint8_t kDither[4][4] = {{0, 4, 1, 5}, {6, 3, 7, 2}, {1, 5, 0, 4}, {7, 2, 6, 3}};

// The pixel format an icon file was converted to when it was loaded.
struct IconFormat {
  bool cube = false;  // 256 colours: one byte a pixel, an index of the colour cube
  ColFmt direct{};    // otherwise the display's format
};

struct IconSlot {
  uint8_t* data = nullptr;  // managed block (evictable once loaded), null until used
  IconFormat format;
};

struct IconMapEntry {
  int16_t file = 0, frame = 0;
};

struct FontSlot {
  uint8_t* sheet = nullptr;   // managed block: GFX0 header, then 256 cells of 3 bytes a pixel
  uint8_t* widths = nullptr;  // managed block: 256 advances
  uint32_t sheetSize = 0, widthsSize = 0;
  int32_t cellWidth = 0, cellHeight = 0;
};

// A pointer's picture (rows packed, the buffer's format, the colour key
// transparent) and where it lies on the screen.
struct PointerPicture {
  bool shown = false;
  int32_t x = 0, y = 0, width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

struct MenuPcState {
  uint8_t* buffer = nullptr;      // managed block: the picture being built
  uint8_t* background = nullptr;  // managed block: the saved static picture
  int32_t width = 0, height = 0, bytesPerPixel = 0;
  DirtyRect dirty[MAX_DIRTY_RECTS] = {};
  int32_t dirtyCount = 0;
  // The pointer the menus ask for, laid on the display at its next copy;
  // the pointer the display shows, and the display's pixels under it.
  PointerPicture pointer;
  PointerPicture laid;
  std::vector<uint8_t> underLaid;
  int32_t pointerLays = 0;
  // Set by the clearing sweep until the next reveal: the display is black,
  // and nothing of the buffer (nor the pointer) may reach it in between.
  bool displayCleared = false;
  uint8_t* shadeTables[SHADE_TABLE_SLOTS] = {};  // managed blocks, null = empty slot
  // The menu item loop.
  int32_t buttons = 0;
  int16_t tableRows = 0;
  int16_t event = 0;
  int16_t hoverItem = -1;
  int16_t result = 0;
  int16_t loopValue = 0;
  MenuItemDrawer drawer = nullptr;
  // Icons and fonts.
  IconSlot icons[MENU_ICON_FILE_COUNT + 1];
  IconMapEntry iconMap[MENU_ICON_COUNT];
  bool iconMapBuilt = false;
  FontSlot fonts[MENU_FONT_COUNT];
  int font = 0;
  int textColour = 0;
};

MenuPcState gPc;

// ---- pixels ----

uint32_t ReadPixel(const uint8_t* p, int32_t bpp) {
  uint32_t v = 0;
  for (int32_t i = 0; i < bpp; ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
  return v;
}

void WritePixel(uint8_t* p, uint32_t v, int32_t bpp) {
  for (int32_t i = 0; i < bpp; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint8_t* BufferAt(uint8_t* base, int32_t x, int32_t y) {
  return base + (static_cast<ptrdiff_t>(y) * gPc.width + x) * gPc.bytesPerPixel;
}

// Copies width x height source pixels over the destination, leaving out the
// colour key (index 0 in 256 colours); sourceSkip and destinationSkip pixels
// follow each row.
void CopyKeyed(const uint8_t* from, int32_t sourceSkip, uint8_t* to, int32_t destinationSkip, int32_t width,
               int32_t height) {
  const int32_t bpp = gPc.bytesPerPixel;
  const uint32_t key = MenuIs256Colour() ? 0 : MenuPixelFromRGB565(MENU_COLOUR_KEY);
  for (int32_t row = 0; row < height; ++row) {
    for (int32_t col = 0; col < width; ++col, from += bpp, to += bpp) {
      const uint32_t v = ReadPixel(from, bpp);
      if (v != key) WritePixel(to, v, bpp);
    }
    from += static_cast<ptrdiff_t>(sourceSkip) * bpp;
    to += static_cast<ptrdiff_t>(destinationSkip) * bpp;
  }
}

bool Meets(int32_t x, int32_t y, int32_t width, int32_t height, const PointerPicture& p) {
  return p.shown && x < p.x + p.width && p.x < x + width && y < p.y + p.height && p.y < y + height;
}

bool SamePicture(const PointerPicture& a, const PointerPicture& b) {
  return a.shown == b.shown && a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
         a.pixels == b.pixels;
}

// Takes the pointer off the display: what it covered there goes back.
void LiftPointer() {
  PointerPicture& laid = gPc.laid;
  if (!laid.shown) return;
  laid.shown = false;
  GfxPutRect(laid.x, laid.y, laid.width, laid.height, gPc.underLaid.data());
}

// Lays the pointer asked for over what the display shows now (the old
// screen, the black of a wipe, the new screen, or rows of each): what it
// covers is kept to go back when it is lifted. One that lies there already,
// as it is, costs nothing.
void LayPointer() {
  const PointerPicture& p = gPc.pointer;
  if (SamePicture(gPc.laid, p)) return;
  LiftPointer();
  if (!p.shown || !gPc.buffer) return;
  const size_t bytes = static_cast<size_t>(p.width) * p.height * gPc.bytesPerPixel;
  gPc.underLaid.resize(bytes);
  GfxGetRect(p.x, p.y, p.width, p.height, gPc.underLaid.data());
  std::vector<uint8_t> frame = gPc.underLaid;
  CopyKeyed(p.pixels.data(), 0, frame.data(), 0, p.width, p.height);
  GfxPutRect(p.x, p.y, p.width, p.height, frame.data());
  gPc.laid = p;
  ++gPc.pointerLays;
}

// Before a copy to the display: the pointer comes off if the copy meets it,
// so that it is laid again over what was copied, not kept under it.
void ClearPointerFrom(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (Meets(x, y, width, height, gPc.laid)) LiftPointer();
}

// The display shows nothing it showed before (a copy of the whole screen):
// there is no pointer on it to lift.
void ForgetLaidPointer() { gPc.laid = PointerPicture{}; }

// Each channel of the 24-bit pixel p moved toward c by opacity / 256.
uint32_t BlendRGB(uint32_t p, uint32_t c, int32_t opacity) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    int32_t pc = static_cast<int32_t>((p >> shift) & 0xFF);
    int32_t cc = static_cast<int32_t>((c >> shift) & 0xFF);
    int32_t v = pc + (((cc - pc) * opacity) >> 8);
    out |= static_cast<uint32_t>(v & 0xFF) << shift;
  }
  return out;
}

// A glyph's cell to draw in a direct mode: its place, its coverage bytes and
// the text colour, 24-bit and in the screen's packing.
struct GlyphSpan {
  int32_t x, y, w, h;
  const uint8_t* source;
  int32_t sourceSkip;
  uint32_t text, solid;
};

// A glyph on a screen of Bpp bytes a pixel whose packing toRgb unpacks to the
// 24-bit one and fromRgb packs again: covered pixels take the text colour,
// partly covered ones the ground blended toward it.
template <int32_t Bpp, typename ToRgb, typename FromRgb>
void BlendGlyph(const GlyphSpan& g, ToRgb toRgb, FromRgb fromRgb) {
  const uint8_t* from = g.source;
  for (int32_t row = g.y; row < g.y + g.h; ++row, from += g.sourceSkip) {
    uint8_t* to = BufferAt(gPc.buffer, g.x, row);
    for (int32_t col = 0; col < g.w; ++col, to += Bpp, from += MENU_FONT_BYTES_PER_PIXEL) {
      const uint8_t a = from[0];
      if (a == 0) continue;
      if (a == 255) {
        WritePixel(to, g.solid, Bpp);
        continue;
      }
      WritePixel(to, fromRgb(BlendRGB(toRgb(ReadPixel(to, Bpp)), g.text, a)), Bpp);
    }
  }
}

// The rectangle lies wholly on the screen and there is a buffer to draw in.
bool RectOnScreen(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (width <= 0 || height <= 0 || x < 0 || y < 0) return false;
  return static_cast<int64_t>(x) + width <= gPc.width && static_cast<int64_t>(y) + height <= gPc.height;
}

bool CanDraw(int32_t x, int32_t y, int32_t width, int32_t height) {
  return gPc.buffer != nullptr && RectOnScreen(x, y, width, height);
}

// ---- shade table fields ----

uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

void PutLe32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint8_t TableOpacity(const uint8_t* table) { return table[0]; }
uint32_t TableColour(const uint8_t* table) { return Le32(table + 1); }
uint32_t TableTick(const uint8_t* table) { return Le32(table + 5); }

// Waits for the next tick of the frame clock and polls.
void WaitFrame() {
  WaitTicks(1);
  Poll();
}

// Row by row over a screen of that height in the sweep order, every 16th
// step a frame; the pointer is lifted off each row as it is drawn and laid
// again before each frame is shown, so that every frame shows it whole.
template <typename F>
void Sweep(int32_t height, F&& drawRow) {
  const int32_t width = static_cast<int32_t>(GfxScreen.width);
  auto draw = [&](int32_t row) {
    ClearPointerFrom(0, row, width, 1);
    drawRow(row);
  };
  std::vector<int32_t> rows = MenuSweepRows(height);
  for (size_t k = 0; k < rows.size(); k += 2) {
    int32_t i = rows[k];
    draw(i);
    if (k + 1 < rows.size()) draw(rows[k + 1]);
    if (i % 16 == 0) {
      LayPointer();
      WaitFrame();
    }
  }
  LayPointer();
  Poll();
}

}  // namespace

void MenuPc_Reset() {
  gPc = MenuPcState{};
  MenuInlineIconDrawer = nullptr;
  MenuInlineIconSizer = nullptr;
}
REGISTER_RESET(RESET_MENUS, MenuPc_Reset);

// ---- the buffers ----

void BufferAllocate() {
  BufferFree();
  gPc.width = static_cast<int32_t>(GfxScreen.width);
  gPc.height = static_cast<int32_t>(GfxScreen.height);
  gPc.bytesPerPixel = GfxState == GFX_STATE_DIRECT ? static_cast<int32_t>(GfxScreen.colourFormat.bytesPerPixel) : 1;
  uint32_t size =
      static_cast<uint32_t>(gPc.width) * static_cast<uint32_t>(gPc.height) * static_cast<uint32_t>(gPc.bytesPerPixel);
  if (size == 0) return;
  AllocateMemory(&gPc.buffer, size, ManualFree);
  AllocateMemory(&gPc.background, size, ManualFree);
  std::memset(gPc.buffer, 0, size);
  std::memset(gPc.background, 0, size);
}

void BufferFree() {
  if (gPc.buffer) FreeMemory(&gPc.buffer);
  if (gPc.background) FreeMemory(&gPc.background);
  // The tables belong to the display format the buffers were made for.
  for (uint8_t*& table : gPc.shadeTables)
    if (table) FreeMemory(&table);
  gPc.dirtyCount = 0;
  gPc.pointer = PointerPicture{};
  ForgetLaidPointer();
}

uint8_t* MenuBufferPixels() { return gPc.buffer; }
uint8_t* MenuBackgroundPixels() { return gPc.background; }
int32_t MenuScreenWidth() { return gPc.width; }
int32_t MenuScreenHeight() { return gPc.height; }
int32_t MenuBytesPerPixel() { return gPc.bytesPerPixel; }
bool MenuIs256Colour() { return gPc.bytesPerPixel == 1; }

uint32_t MenuPixelFromRGB565(uint16_t colour) {
  if (MenuIs256Colour()) return ColConv565ToCubeIndex(colour);
  return ColConvPixel(colour, ColFmt565, GfxScreen.colourFormat);
}

// ---- dirty rectangles ----

void AddDirtyRect(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (!RectOnScreen(x, y, width, height)) return;
  if (x == 0 && y == 0 && width == gPc.width && height == gPc.height) gPc.dirtyCount = MAX_DIRTY_RECTS;
  if (gPc.dirtyCount >= MAX_DIRTY_RECTS) return;
  for (int32_t i = 0; i < gPc.dirtyCount; ++i) {
    const DirtyRect& r = gPc.dirty[i];
    if (r.x == x && r.y == y && r.width >= width && r.height >= height) return;
  }
  gPc.dirty[gPc.dirtyCount++] = DirtyRect{x, y, width, height};
}

int32_t DirtyRectCount() { return gPc.dirtyCount; }
const DirtyRect* DirtyRects() { return gPc.dirty; }

void FlushDirtyRects() {
  // Ask every time, so an inactive spell is forgotten once it has been seen.
  bool wasInactive = WinCheckWasInactive() != 0;
  if (gPc.buffer && !gPc.displayCleared) {
    if (gPc.dirtyCount >= MAX_DIRTY_RECTS || wasInactive) {
      ForgetLaidPointer();
      GfxPutRect(0, 0, gPc.width, gPc.height, gPc.buffer);
    } else {
      for (int32_t i = 0; i < gPc.dirtyCount; ++i) {
        const DirtyRect& r = gPc.dirty[i];
        ClearPointerFrom(r.x, r.y, r.width, r.height);
        GfxPutRectStride(r.x, r.y, r.width, r.height, BufferAt(gPc.buffer, r.x, r.y), gPc.width - r.width);
      }
    }
  }
  // Between a wipe and the next reveal only the pointer moves on the black.
  LayPointer();
  gPc.dirtyCount = 0;
}

// ---- the pointer ----

void ShowMenuPointer(int32_t x, int32_t y, int32_t width, int32_t height, const uint8_t* source,
                     int32_t sourceSkip) {
  if (!gPc.buffer || !RectOnScreen(x, y, width, height) || !source || sourceSkip < 0) {
    HideMenuPointer();
    return;
  }
  PointerPicture& p = gPc.pointer;
  const size_t rowBytes = static_cast<size_t>(width) * gPc.bytesPerPixel;
  const size_t sourceRow = rowBytes + static_cast<size_t>(sourceSkip) * gPc.bytesPerPixel;
  p.shown = true;
  p.x = x;
  p.y = y;
  p.width = width;
  p.height = height;
  p.pixels.resize(rowBytes * height);
  for (int32_t row = 0; row < height; ++row)
    std::memcpy(p.pixels.data() + row * rowBytes, source + row * sourceRow, rowBytes);
}

void HideMenuPointer() { gPc.pointer.shown = false; }

int32_t MenuPointerLays() { return gPc.pointerLays; }

// ---- drawing on the buffer ----

void BufferPutPixel(int32_t x, int32_t y, uint16_t colour) { BufferFillRect(x, y, 1, 1, colour); }

void BufferFillRect(int32_t x, int32_t y, int32_t width, int32_t height, uint16_t colour) {
  if (!CanDraw(x, y, width, height)) return;
  AddDirtyRect(x, y, width, height);
  uint32_t pixel = MenuPixelFromRGB565(colour);
  for (int32_t row = 0; row < height; ++row) {
    uint8_t* p = BufferAt(gPc.buffer, x, y + row);
    for (int32_t col = 0; col < width; ++col, p += gPc.bytesPerPixel) WritePixel(p, pixel, gPc.bytesPerPixel);
  }
}

void BufferFillBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint16_t colour) {
  auto onScreen = [](int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < gPc.width && y < gPc.height; };
  if (!onScreen(x1, y1) || !onScreen(x2, y2)) return;
  int32_t left = x1 < x2 ? x1 : x2, top = y1 < y2 ? y1 : y2;
  int32_t width = (x1 < x2 ? x2 - x1 : x1 - x2) + 1, height = (y1 < y2 ? y2 - y1 : y1 - y2) + 1;
  BufferFillRect(left, top, width, height, colour);
}

void BufferShadeRect(int32_t x, int32_t y, int32_t width, int32_t height, uint16_t colour, uint8_t opacity) {
  if (!CanDraw(x, y, width, height)) return;
  AddDirtyRect(x, y, width, height);
  const int32_t bpp = gPc.bytesPerPixel;
  if (bpp == 1) {
    uint8_t index = ColConv565ToCubeIndex(colour);
    int level = opacity >> 5;
    for (int32_t row = y; row < y + height; ++row) {
      uint8_t* p = BufferAt(gPc.buffer, x, row);
      for (int32_t col = x; col < x + width; ++col, ++p)
        if (level >= kDither[row & 3][col & 3]) *p = index;
    }
  } else if (bpp == 2) {
    const uint8_t* entries = GetShadeTable(colour, opacity) + SHADE_TABLE_HEADER;
    for (int32_t row = y; row < y + height; ++row) {
      uint8_t* p = BufferAt(gPc.buffer, x, row);
      for (int32_t col = 0; col < width; ++col, p += 2) {
        uint32_t at = 2u * (p[0] | (static_cast<uint32_t>(p[1]) << 8));
        p[0] = entries[at];
        p[1] = entries[at + 1];
      }
    }
  } else {
    const ColFmt& fmt = GfxScreen.colourFormat;
    uint32_t c = ColConvPixel(colour, ColFmt565, ColFmtRGB888);
    for (int32_t row = y; row < y + height; ++row) {
      uint8_t* p = BufferAt(gPc.buffer, x, row);
      for (int32_t col = 0; col < width; ++col, p += bpp) {
        uint32_t rgb = ColConvPixel(ReadPixel(p, bpp), fmt, ColFmtRGB888);
        WritePixel(p, ColConvPixel(BlendRGB(rgb, c, opacity), ColFmtRGB888, fmt), bpp);
      }
    }
  }
}

void BufferRestoreRect(int32_t x, int32_t y, int32_t width, int32_t height) {
  // Every call goes into the primitives' log too, screen or no screen.
  MenuPrims_LogRect("BufferRestoreRect", x, y, width, height);
  if (!CanDraw(x, y, width, height)) return;
  AddDirtyRect(x, y, width, height);
  size_t rowBytes = static_cast<size_t>(width) * gPc.bytesPerPixel;
  for (int32_t row = y; row < y + height; ++row)
    std::memcpy(BufferAt(gPc.buffer, x, row), BufferAt(gPc.background, x, row), rowBytes);
}

void BufferSaveBackground() {
  if (!gPc.buffer) return;
  std::memcpy(gPc.background, gPc.buffer,
              static_cast<size_t>(gPc.width) * static_cast<size_t>(gPc.height) * gPc.bytesPerPixel);
}

void BufferGetRect(int32_t x, int32_t y, int32_t width, int32_t height, void* destination) {
  if (!CanDraw(x, y, width, height) || !destination) return;
  AddDirtyRect(x, y, width, height);
  size_t rowBytes = static_cast<size_t>(width) * gPc.bytesPerPixel;
  uint8_t* to = static_cast<uint8_t*>(destination);
  for (int32_t row = y; row < y + height; ++row, to += rowBytes)
    std::memcpy(to, BufferAt(gPc.buffer, x, row), rowBytes);
}

void BufferPutRect(int32_t x, int32_t y, int32_t width, int32_t height, const void* source) {
  if (!CanDraw(x, y, width, height) || !source) return;
  AddDirtyRect(x, y, width, height);
  size_t rowBytes = static_cast<size_t>(width) * gPc.bytesPerPixel;
  const uint8_t* from = static_cast<const uint8_t*>(source);
  for (int32_t row = y; row < y + height; ++row, from += rowBytes)
    std::memcpy(BufferAt(gPc.buffer, x, row), from, rowBytes);
}

void BufferPutRectTrans(int32_t x, int32_t y, int32_t width, int32_t height, const void* source, int32_t sourceSkip) {
  if (!CanDraw(x, y, width, height) || !source || sourceSkip < 0) return;
  AddDirtyRect(x, y, width, height);
  CopyKeyed(static_cast<const uint8_t*>(source), sourceSkip, BufferAt(gPc.buffer, x, y), gPc.width - width, width,
            height);
}

void BufferPutImageTrans(int32_t x, int32_t y, int32_t width, int32_t height, const void* source) {
  BufferPutRectTrans(x, y, width, height, source, 0);
}

// ---- full-screen sweeps ----

std::vector<int32_t> MenuSweepRows(int32_t height) {
  // Pairs: an even row from the top down and an odd row from the bottom up.
  // On an odd height the bottom row is even, so the upward sweep starts one
  // row higher; it then has one row fewer than the downward one.
  std::vector<int32_t> rows;
  if (height <= 0) return rows;
  int32_t lastOdd = (height % 2 == 0) ? height - 1 : height - 2;
  for (int32_t i = 0; i < height; i += 2) {
    rows.push_back(i);
    if (lastOdd - i >= 0) rows.push_back(lastOdd - i);
  }
  return rows;
}

void RevealMenuScreen() {
  if (!gPc.buffer || GfxState == GFX_STATE_NONE) return;
  gPc.displayCleared = false;
  // The sweep copies the whole buffer: a poll during it copies only what it
  // draws itself, and the new screen comes in row by row, not at once.
  gPc.dirtyCount = 0;
  Sweep(gPc.height, [](int32_t row) { GfxPutRect(0, row, gPc.width, 1, BufferAt(gPc.buffer, 0, row)); });
}

void ClearMenuScreen() {
  if (GfxState == GFX_STATE_NONE) return;
  // The polls of the sweep (the busy hourglass's among them) must not copy
  // the old screen back onto the black: the next reveal shows the buffer.
  gPc.displayCleared = true;
  const int32_t width = static_cast<int32_t>(GfxScreen.width);
  Sweep(static_cast<int32_t>(GfxScreen.height), [width](int32_t row) { GfxFillRect(0, row, width, 1, 0); });
}

// ---- shading tables ----

int FindShadeTable(uint16_t colour, uint8_t opacity) {
  for (int i = 0; i < SHADE_TABLE_SLOTS; ++i) {
    const uint8_t* t = gPc.shadeTables[i];
    if (t && TableColour(t) == colour && TableOpacity(t) == opacity) return i;
  }
  return -1;
}

uint8_t* GetShadeTable(uint16_t colour, uint8_t opacity) {
  int found = FindShadeTable(colour, opacity);
  if (found >= 0) return gPc.shadeTables[found];
  int slot = -1;
  for (int i = 0; i < SHADE_TABLE_SLOTS && slot < 0; ++i)
    if (!gPc.shadeTables[i]) slot = i;
  if (slot >= 0) {
    AllocateMemory(&gPc.shadeTables[slot], SHADE_TABLE_SIZE, ManualFree);
  } else {
    slot = 0;
    for (int i = 1; i < SHADE_TABLE_SLOTS; ++i)
      if (TableTick(gPc.shadeTables[i]) < TableTick(gPc.shadeTables[slot])) slot = i;
  }
  CreateMenuShadeRectangleCache(gPc.shadeTables[slot], opacity, colour);
  return gPc.shadeTables[slot];
}

void CreateMenuShadeRectangleCache(uint8_t* table, uint8_t opacity, uint16_t colour) {
  const ColFmt& fmt = GfxScreen.colourFormat;
  if (GfxState != GFX_STATE_DIRECT || fmt.bytesPerPixel != 2)
    ABORT("CreateMenuShadeRectangleCache(): cannot cache in non-16 bit mode");
  uint32_t c = ColConvPixel(colour, ColFmt565, ColFmtRGB888);
  uint8_t* entries = table + SHADE_TABLE_HEADER;
  // Every 16-bit value: bits outside the format's channels are ignored, so a
  // 15-bit format's values with the top bit set shade like those without.
  for (uint32_t p = 0; p < 65536; ++p) {
    uint32_t rgb = ColConvPixel(p, fmt, ColFmtRGB888);
    uint32_t shaded = ColConvPixel(BlendRGB(rgb, c, opacity), ColFmtRGB888, fmt);
    entries[2 * p] = static_cast<uint8_t>(shaded);
    entries[2 * p + 1] = static_cast<uint8_t>(shaded >> 8);
  }
  table[0] = opacity;
  PutLe32(table + 1, colour);
  PutLe32(table + 5, TimerTicks);
}

// ---- the menu item loop's state ----

int32_t GetMenuButtons() { return gPc.buttons; }
void SetMenuButtons(int32_t buttons) { gPc.buttons = buttons & 3; }
void SetTableRowCount(int16_t rows) { gPc.tableRows = rows; }
int16_t GetTableRowCount() { return gPc.tableRows; }
int16_t GetMenuEvent() { return gPc.event; }

void SetMenuEvent(int16_t event) {
  gPc.event = event;
  if (event == 1) gPc.hoverItem = -1;
}

int16_t GetMenuHoverItem() { return gPc.hoverItem; }
void SetMenuHoverItem(int16_t item) { gPc.hoverItem = item; }
void SetMenuResult(int16_t result) { gPc.result = result; }

int16_t TakeMenuResult() {
  int16_t result = gPc.result;
  gPc.result = 0;
  return result;
}

void SetMenuLoopValue(int16_t value) { gPc.loopValue = value; }
int16_t GetMenuLoopValue() { return gPc.loopValue; }
void SetMenuItemDrawer(MenuItemDrawer drawer) { gPc.drawer = drawer; }

int DrawItemByType(int16_t type, int32_t first, int32_t second) {
  static const struct {
    int16_t firstType;
    int style;
  } kStyles[] = {{5, 0}, {9, 1}, {74, 2}, {37, 3}, {1, 4}, {7, 5}};
  if (!gPc.drawer) return -1;
  for (const auto& s : kStyles) {
    if (type == s.firstType) return gPc.drawer(first, s.style);
    if (type == s.firstType + 1) return gPc.drawer(second, s.style);
  }
  return -1;
}

// ---- icons ----

void (*MenuInlineIconDrawer)(int icon, int32_t x, int32_t y) = nullptr;
void (*MenuInlineIconSizer)(int icon, int32_t* width, int32_t* height) = nullptr;

const int16_t MenuInlineIcons[MENU_INLINE_ICONS] = {2, 1219, 1220, 1221, 1222, 1223, 1224, 1225, 3, 3, 3, 3, 3};

const uint16_t MenuTextColours[MENU_TEXT_COLOURS] = {0xFFFF, 0xFFEF, 0x0000, 0x001F, 0xF800, 0xF81F,
                                                     0x07E0, 0x07FF, 0xFFE0, 0x4A69, 0x9CD3, 0x4A69,
                                                     0xCFF9, 0xCE5F, 0xFE59, 0xFF39, 0xFB2C, 0x01DF};

namespace {

// The format icons are converted to now: the menu buffer's, or before there
// is a buffer the display's.
IconFormat CurrentIconFormat() {
  IconFormat f;
  bool direct = gPc.bytesPerPixel > 1 || (gPc.bytesPerPixel == 0 && GfxState == GFX_STATE_DIRECT);
  f.cube = !direct;
  if (direct) f.direct = GfxScreen.colourFormat;
  return f;
}

bool SameFormat(const IconFormat& a, const IconFormat& b) {
  return a.cube == b.cube && (a.cube || ColFmtIsEqual(a.direct, b.direct));
}

int32_t FormatBytesPerPixel(const IconFormat& f) {
  return f.cube ? 1 : static_cast<int32_t>(f.direct.bytesPerPixel);
}

void CheckIconNumber(int icon, const char* routine) {
  if (icon < 1 || icon > MENU_LAST_ICON) FatalError("Error: %s(): Bad icon number: %d\n", routine, icon);
  if (!gPc.iconMapBuilt) InitIconLists();
}

// Loads a file whole as a block its owner frees; the caller makes it
// evictable once it is checked and converted, so that nothing loaded in
// between can take it away half done.
uint32_t LoadWhole(const char* path, uint8_t** owner) { return PakLoadFile(path, owner, ManualFree); }

}  // namespace

void InitIconLists() {
  int number = 0;
  for (int entry = 0; MenuIconFiles[entry].frames != 0; ++entry) {
    for (int frame = 0; frame < MenuIconFiles[entry].frames; ++frame, ++number) {
      if (number < MENU_ICON_COUNT)
        gPc.iconMap[number] = IconMapEntry{static_cast<int16_t>(entry), static_cast<int16_t>(frame)};
    }
  }
  if (number != MENU_ICON_COUNT) ABORT("InitIconLists(): IconList not in sync");
  if (MenuBackgroundNames[MENU_BACKGROUND_COUNT - 1] == nullptr || MenuBackgroundNames[MENU_BACKGROUND_COUNT] != nullptr)
    ABORT("InitIconLists(): backgrounds not in sync");
  gPc.iconMapBuilt = true;
}

void LoadIconFile(int entry) {
  if (entry < 1 || entry > MENU_ICON_FILE_COUNT) ABORT("LoadIconFile(): bad icon file entry");
  IconSlot& slot = gPc.icons[entry];
  const IconFormat format = CurrentIconFormat();
  if (slot.data && !SameFormat(slot.format, format)) FreeMemory(&slot.data);  // made for another screen mode
  if (slot.data) {
    SetMemoryLastUse(&slot.data, TimerTicks);
    return;
  }
  const char* path = DOSMakePath(MENUGFX_DIR, MenuIconFiles[entry].name, "gfx");
  const uint32_t size = LoadWhole(path, &slot.data);
  Gfx0Header header;
  if (Gfx0Decode(slot.data, size, &header)) {
    FreeMemory(&slot.data);
    FatalError("Error: LoadIconFile(): Bad icon file: '%s'\n", path);
  }
  // 16-bit 5:6:5 pixels; a file of no pixels at all is allowed.
  const uint64_t pixels = Gfx0FileSize(header, header.frames, 1) - GFX0_HEADER_SIZE;
  if (size != Gfx0FileSize(header, header.frames, 2)) {
    FreeMemory(&slot.data);
    FatalError("Error: LoadIconFile(): icon file '%s' is wrong size\n", path);
  }
  const uint32_t count = static_cast<uint32_t>(pixels);
  if (format.cube) {
    ColConv565ToCubeTrans(Gfx0Pixels(slot.data), count, MENU_COLOUR_KEY);
    if (count > 0) ResizeMemory(&slot.data, GFX0_HEADER_SIZE + count);
  } else {
    ColConvMemory(reinterpret_cast<void**>(&slot.data), count, GFX0_HEADER_SIZE, ColFmt565, format.direct);
  }
  slot.format = format;
  SetMemoryType(&slot.data, AutoFree);
  SetMemoryLastUse(&slot.data, TimerTicks);
}

uint8_t* GetIconAddress(int icon) {
  CheckIconNumber(icon, "GetIconAddress");
  const IconMapEntry& at = gPc.iconMap[icon];
  LoadIconFile(at.file);
  const IconSlot& slot = gPc.icons[at.file];
  const Gfx0Header header = Gfx0CheckedHeader(slot.data);
  const int frames = static_cast<int>(header.frames);
  if (at.frame >= frames)
    FatalError("Error: GetIconAddress(): Bad index into icon file ('%s' has %d frames)\n",
               MenuIconFiles[at.file].name, frames);
  const size_t frameBytes =
      static_cast<size_t>(header.width) * header.height * static_cast<size_t>(FormatBytesPerPixel(slot.format));
  return Gfx0Pixels(slot.data) + frameBytes * static_cast<size_t>(at.frame);
}

void GetIconSize(int icon, int16_t* width, int16_t* height) {
  CheckIconNumber(icon, "GetIconSize");
  const int file = gPc.iconMap[icon].file;
  LoadIconFile(file);
  const Gfx0Header header = Gfx0CheckedHeader(gPc.icons[file].data);
  if (width) *width = static_cast<int16_t>(header.width);
  if (height) *height = static_cast<int16_t>(header.height);
}

const char* GetIconText(int /*icon*/) {
  // No icon file carries a text table.
  return "";
}

bool IconFileLoaded(int entry) {
  return entry >= 1 && entry <= MENU_ICON_FILE_COUNT && gPc.icons[entry].data != nullptr;
}

// ---- fonts and text ----

namespace {

// Loads one file of a font unless it is in; true when it was loaded now.
bool LoadFontPart(uint8_t** owner, uint32_t* size, const char* extension, int font) {
  if (*owner) {
    SetMemoryLastUse(owner, TimerTicks);
    return false;
  }
  *size = LoadWhole(DOSMakePath(MENUGFX_DIR, MenuFontNames[font], extension), owner);
  return true;
}

[[noreturn]] void BadFont(FontSlot& f) {
  if (f.sheet) FreeMemory(&f.sheet);
  if (f.widths) FreeMemory(&f.widths);
  f.cellWidth = f.cellHeight = 0;
  FatalError("Error: LoadFont(): Bad font file\n");
}

FontSlot& CheckedFont(int font) {
  if (font < 0 || font >= MENU_FONT_COUNT) ABORT("LoadFont(): bad font number");
  return gPc.fonts[font];
}

// A "$" and two digits 00-12: the inline icon, else 0.
int InlineIconAt(const char* p) {
  if (p[0] != '$' || p[1] < '0' || p[1] > '9' || p[2] < '0' || p[2] > '9') return 0;
  int n = (p[1] - '0') * 10 + (p[2] - '0');
  return n < MENU_INLINE_ICONS ? MenuInlineIcons[n] : 0;
}

uint8_t GlyphOf(char c) { return static_cast<uint8_t>(c); }

}  // namespace

void LoadFont(int font) {
  FontSlot& f = CheckedFont(font);
  // Both stay the owner's until both are in, so loading one cannot evict the other.
  if (f.sheet) SetMemoryType(&f.sheet, ManualFree);
  if (f.widths) SetMemoryType(&f.widths, ManualFree);
  const bool newSheet = LoadFontPart(&f.sheet, &f.sheetSize, "gfx", font);
  const bool newWidths = LoadFontPart(&f.widths, &f.widthsSize, "wid", font);
  if (newSheet || newWidths) {
    Gfx0Header header;
    if (Gfx0Decode(f.sheet, f.sheetSize, &header)) BadFont(f);
    const uint32_t w = header.width;
    // The glyph count is fixed: the header's frame count is not read.
    const uint64_t expected = Gfx0FileSize(header, MENU_FONT_GLYPHS, MENU_FONT_BYTES_PER_PIXEL);
    if (f.sheetSize != expected || f.widthsSize != static_cast<uint32_t>(MENU_FONT_GLYPHS)) BadFont(f);
    for (int g = 0; g < MENU_FONT_GLYPHS; ++g)
      if (f.widths[g] > w) BadFont(f);
  }
  const Gfx0Header header = Gfx0CheckedHeader(f.sheet);
  f.cellWidth = static_cast<int32_t>(header.width);
  f.cellHeight = static_cast<int32_t>(header.height);
  SetMemoryType(&f.sheet, AutoFree);
  SetMemoryType(&f.widths, AutoFree);
}

void SetMenuFont(int font) { gPc.font = font; }
int GetMenuFont() { return gPc.font; }
void SetMenuTextColour(int colour) { gPc.textColour = colour; }
int GetMenuTextColour() { return gPc.textColour; }

int32_t MenuFontCellWidth(int font) { return CheckedFont(font).cellWidth; }
int32_t MenuFontCellHeight(int font) { return CheckedFont(font).cellHeight; }

void MeasureFontString(const char* text, int32_t* width, int32_t* height) {
  LoadFont(gPc.font);
  int32_t total = 0;
  for (const char* p = text ? text : ""; *p;) {
    if (int icon = InlineIconAt(p)) {
      int32_t w = 0, h = 0;
      if (MenuInlineIconSizer) {
        MenuInlineIconSizer(icon, &w, &h);
      } else {
        int16_t w16 = 0, h16 = 0;
        GetIconSize(icon, &w16, &h16);
        w = w16;
      }
      total += w;
      p += 3;
      LoadFont(gPc.font);  // the icon's file may have pushed the font out
      continue;
    }
    total += gPc.fonts[gPc.font].widths[GlyphOf(*p)];
    ++p;
  }
  if (width) *width = total;
  if (height) *height = gPc.fonts[gPc.font].cellHeight;
}

namespace {

// A pixel of the menu buffer as 0xRRGGBB, red in the high byte as
// MenuLuminance reads it (a 256-colour buffer holds indices of the colour
// cube; the engine's RGB888 keeps red in the low byte, so it is not used here).
uint32_t BufferPixelRGB(const uint8_t* p) {
  if (gPc.bytesPerPixel == 1) {
    const uint32_t v = p[0] == 0 ? 0 : p[0] - 1u;
    const uint32_t r = v / 42 * 255 / 5, g = v % 42 / 6 * 255 / 6, b = v % 6 * 255 / 5;
    return r << 16 | g << 8 | b;
  }
  return ColConvPixel(ReadPixel(p, gPc.bytesPerPixel), GfxScreen.colourFormat, ColFmtARGB8888) & 0xFFFFFF;
}

double LinearChannel(uint32_t c) {
  const double v = c / 255.0;
  return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

}  // namespace

double MenuLuminance(uint32_t rgb) {
  return 0.2126 * LinearChannel(rgb >> 16 & 0xFF) + 0.7152 * LinearChannel(rgb >> 8 & 0xFF) +
         0.0722 * LinearChannel(rgb & 0xFF);
}

double MenuContrastRatio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

FontInk MeasureFontInk(const char* text, int32_t x, int32_t y) {
  FontInk ink;
  if (!gPc.buffer) return ink;
  // Each glyph cell of the string at its pen position (inline icons are
  // passed over).
  auto eachGlyph = [&](auto&& visit) {
    LoadFont(gPc.font);
    int32_t pen = x;
    for (const char* p = text ? text : ""; *p;) {
      if (int icon = InlineIconAt(p)) {
        int16_t w = 0, h = 0;
        GetIconSize(icon, &w, &h);
        pen += w;
        p += 3;
        LoadFont(gPc.font);
        continue;
      }
      const FontSlot& f = gPc.fonts[gPc.font];
      const uint8_t g = GlyphOf(*p);
      const uint8_t* cell =
          Gfx0Pixels(f.sheet) + g * static_cast<size_t>(MENU_FONT_BYTES_PER_PIXEL) * f.cellWidth * f.cellHeight;
      for (int32_t row = 0; row < f.cellHeight; ++row)
        for (int32_t col = 0; col < f.widths[g]; ++col)
          visit(pen + col, row, cell[(static_cast<size_t>(row) * f.cellWidth + col) * MENU_FONT_BYTES_PER_PIXEL]);
      pen += f.widths[g];
      ++p;
    }
  };
  eachGlyph([&](int32_t, int32_t row, uint8_t a) {
    if (a == 0) return;
    if (ink.top < 0 || row < ink.top) ink.top = row;
    ink.bottom = std::max(ink.bottom, row);
  });
  if (ink.top < 0 || gPc.textColour < 0 || gPc.textColour >= MENU_TEXT_COLOURS) return ink;
  // What the text is read against: the pixels between its glyphs on the
  // rows its ink spans, as they are before it is drawn (a text drawn again
  // over itself is measured against what is round it, not its own ink).
  std::vector<double> ground;
  eachGlyph([&](int32_t px, int32_t row, uint8_t a) {
    const int32_t py = y + row;
    if (a != 0 || row < ink.top || row > ink.bottom || px < 0 || py < 0 || px >= gPc.width || py >= gPc.height)
      return;
    ground.push_back(MenuLuminance(BufferPixelRGB(BufferAt(gPc.buffer, px, py))));
  });
  if (ground.empty()) return ink;
  // The mean, as the eye blends a dithered shade (256 colours) into one.
  double sum = 0;
  for (double l : ground) sum += l;
  const double colour =
      MenuLuminance(ColConvPixel(MenuTextColours[gPc.textColour], ColFmt565, ColFmtARGB8888) & 0xFFFFFF);
  ink.contrast = MenuContrastRatio(colour, sum / static_cast<double>(ground.size()));
  return ink;
}

double MeasurePaintedTextContrast(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t colour) {
  if (!gPc.buffer || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > gPc.width || y + h > gPc.height) return 0;
  const double ink = MenuLuminance(ColConvPixel(colour, ColFmt565, ColFmtARGB8888) & 0xFFFFFF);
  // A pixel within a hair of the text's own luminance is its ink (a
  // 256-colour buffer holds the colour cube's nearest).
  constexpr double kInkMatch = 0.002;
  double sum = 0;
  int64_t count = 0;
  for (int32_t py = y; py < y + h; ++py)
    for (int32_t px = x; px < x + w; ++px) {
      const double l = MenuLuminance(BufferPixelRGB(BufferAt(gPc.buffer, px, py)));
      if (std::abs(l - ink) <= kInkMatch) continue;
      sum += l;
      ++count;
    }
  if (count == 0) return 1;
  return MenuContrastRatio(ink, sum / static_cast<double>(count));
}

void DrawFontString(const char* text, int32_t x, int32_t y) {
  LoadFont(gPc.font);
  int32_t pen = x;
  for (const char* p = text ? text : ""; *p;) {
    if (int icon = InlineIconAt(p)) {
      if (MenuInlineIconDrawer) MenuInlineIconDrawer(icon, pen, y);
      int16_t w = 0, h = 0;
      GetIconSize(icon, &w, &h);
      pen += w;
      p += 3;
      LoadFont(gPc.font);  // the icon's file may have pushed the font out
      continue;
    }
    const FontSlot& f = gPc.fonts[gPc.font];
    const uint8_t g = GlyphOf(*p);
    const int32_t advance = f.widths[g];
    const size_t cellBytes = static_cast<size_t>(MENU_FONT_BYTES_PER_PIXEL) * f.cellWidth * f.cellHeight;
    BufferDrawGlyph(pen, y, advance, f.cellHeight, Gfx0Pixels(f.sheet) + g * cellBytes,
                    MENU_FONT_BYTES_PER_PIXEL * (f.cellWidth - advance));
    pen += advance;
    ++p;
  }
}

void BufferDrawGlyph(int32_t x, int32_t y, int32_t w, int32_t h, const uint8_t* source, int32_t sourceSkip) {
  if (!CanDraw(x, y, w, h) || !source || sourceSkip < 0) return;
  if (gPc.textColour < 0 || gPc.textColour >= MENU_TEXT_COLOURS) ABORT("BufferDrawGlyph(): bad text colour");
  AddDirtyRect(x, y, w, h);
  const uint16_t colour = MenuTextColours[gPc.textColour];
  const int32_t bpp = gPc.bytesPerPixel;
  const uint8_t* from = source;
  if (bpp == 1) {
    // Seven shades from black up to the colour, channel by channel.
    uint8_t shades[7];
    const uint32_t r = colour >> 11, g = (colour >> 5) & 0x3F, b = colour & 0x1F;
    for (uint32_t i = 0; i < 7; ++i)
      shades[i] = ColConv565ToCubeIndex(static_cast<uint16_t>((r * i / 6) << 11 | (g * i / 6) << 5 | (b * i / 6)));
    for (int32_t row = y; row < y + h; ++row, from += sourceSkip) {
      uint8_t* to = BufferAt(gPc.buffer, x, row);
      for (int32_t col = 0; col < w; ++col, ++to, from += MENU_FONT_BYTES_PER_PIXEL) {
        const int level = (from[0] * 7) >> 8;
        if (level > 0) *to = shades[level];
      }
    }
    return;
  }
  const ColFmt& fmt = GfxScreen.colourFormat;
  const uint32_t text = ColConvPixel(colour, ColFmt565, ColFmtRGB888);
  const uint32_t solid = ColConvPixel(text, ColFmtRGB888, fmt);
  // The screens whose channels are 4 to 8 bits wide (5-5-5, 5-6-5, 8-8-8)
  // unpack and pack their pixels inline, with ColConvPixel's arithmetic for
  // such widths: a watched match draws its outlined captions every frame,
  // and the general conversion of each blended pixel was half of such a
  // frame's time.
  const ColComponent r = fmt.red, g = fmt.green, b = fmt.blue;
  bool packedInline = bpp == 2 || bpp == 4;
  for (const ColComponent& c : {r, g, b}) packedInline = packedInline && c.bits >= 4 && c.bits <= 8;
  if (packedInline) {
    // a channel widened to 8 bits by repeating its top bits below them, and
    // cut back to its width
    const auto widen = [](uint32_t v, const ColComponent& c) {
      const uint32_t n = (v & c.mask) >> c.shift;
      return n << (8 - c.bits) | n >> (2 * c.bits - 8);
    };
    const auto narrow = [](uint32_t v, const ColComponent& c) { return (v & 0xFF) >> (8 - c.bits) << c.shift & c.mask; };
    const auto unpack = [=](uint32_t v) { return widen(v, r) | widen(v, g) << 8 | widen(v, b) << 16; };
    const auto pack = [=](uint32_t c) { return narrow(c, r) | narrow(c >> 8, g) | narrow(c >> 16, b); };
    const GlyphSpan span{x, y, w, h, source, sourceSkip, text, solid};
    if (bpp == 2) {
      BlendGlyph<2>(span, unpack, pack);
    } else {
      BlendGlyph<4>(span, unpack, pack);
    }
    return;
  }
  for (int32_t row = y; row < y + h; ++row, from += sourceSkip) {
    uint8_t* to = BufferAt(gPc.buffer, x, row);
    for (int32_t col = 0; col < w; ++col, to += bpp, from += MENU_FONT_BYTES_PER_PIXEL) {
      const uint8_t a = from[0];
      if (a == 0) continue;
      if (a == 255) {
        WritePixel(to, solid, bpp);
        continue;
      }
      const uint32_t back = ColConvPixel(ReadPixel(to, bpp), fmt, ColFmtRGB888);
      WritePixel(to, ColConvPixel(BlendRGB(back, text, a), ColFmtRGB888, fmt), bpp);
    }
  }
}
