/*
 * Loads the general menu graphic ("ball") and its own 64-colour palette from the "gfxgen" pak
 * directory, keeps a 256-colour work palette with two colour ramps, and draws one frame through
 * that palette into the menu buffer. Entries live in a table that the menu reset rebuilds. Their
 * pixel and palette blocks are managed memory: ManualFree while in use, AutoFree afterwards.
 * GfxGenDrawClubBadge sets both ramps before drawing; drawing overwrites only work entries 0-63,
 * so the ramps at 64-191 survive.
 */
#include "menus/system/tactic_store.h"

#include <cstring>
#include <vector>

#include "engine/bytes.h"
#include "engine/colconv.h"
#include "engine/debug.h"
#include "engine/gfx0.h"
#include "engine/mem_win.h"
#include "engine/pakfile.h"
#include "engine/reset.h"
#include "world/kit_designs.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_graphics_files.h"

#define ABORT_FILE "menus\\gfx_gen"

const char GFXGEN_DIR[] = "gfxgen";

namespace {

// The light tint that ends each ramp's upper half, as 6-bit components.
constexpr int kRampLightRed = 47, kRampLightGreen = 63, kRampLightBlue = 58;
constexpr uint16_t kTransparent = MENU_COLOUR_KEY;

struct GfxGenState {
  uint8_t workPalette[GFXGEN_WORK_COLOURS * 3];
  GfxGenEntry entries[GFXGEN_GRAPHICS + 1];  // a zeroed entry ends the table
};

GfxGenState FreshState() {
  GfxGenState s{};
  // Only the name is set; null blocks make the first GfxGenLoadGraphic read both files.
  s.entries[0].name = "ball";
  return s;
}

GfxGenState gGfx = FreshState();

// The managed blocks belong to the memory manager, which its own reset
// empties; only the owner pointers are dropped here.
void GfxGen_Reset() { gGfx = FreshState(); }
REGISTER_RESET(RESET_MENUS, GfxGen_Reset);

GfxGenEntry* Entry(int16_t n, const char* function) {
  // The zeroed terminator at index GFXGEN_GRAPHICS can never be returned.
  if (n < 0 || n >= GFXGEN_GRAPHICS) FatalError("%s(): no general graphic %d\n", function, static_cast<int>(n));
  return &gGfx.entries[n];
}

// Shift 0 gives red, 8 green, 16 blue, matching the packing in GfxGenSetColourRamp.
uint8_t Channel(uint32_t packed, int shift) { return static_cast<uint8_t>((packed >> shift) & 0x3F); }

}  // namespace

// ---- the general graphics ----

GfxGenEntry* GfxGenLoadGraphic(int16_t n) {
  GfxGenEntry* e = Entry(n, "GfxGenLoadGraphic");
  // Whatever is already in memory stays put while the rest is loaded.
  if (e->pixels) SetMemoryType(&e->pixels, ManualFree);
  if (e->palette) SetMemoryType(&e->palette, ManualFree);
  // Only a missing block is read; a block still in memory is reused as it is.
  if (!e->pixels) {
    const char* path = DOSMakePath(GFXGEN_DIR, e->name, "gfx");
    const uint32_t size = PakLoadFile(path, &e->pixels, ManualFree);
    Gfx0Header header;
    if (Gfx0Decode(e->pixels, size, &header)) ABORT("GfxGenLoadGraphic(): invalid graphic");
    const uint32_t width = header.width, height = header.height, frames = header.frames;
    // The pixel bytes that follow the header: frames x width x height indices.
    const uint64_t bytes = Gfx0FileSize(header, frames, 1) - GFX0_HEADER_SIZE;
    if (Gfx0DecodeImage(e->pixels, size, 1, &header))
      FatalError("Error: GfxGenLoadGraphic(): '%s.gfx' holds %u bytes, not the 16 + %u x %u x %u of its header\n",
                 e->name, static_cast<unsigned>(size), static_cast<unsigned>(width), static_cast<unsigned>(height),
                 static_cast<unsigned>(frames));
    // The pixels are moved to the block's start so that frames index it directly; memmove because
    // source and destination overlap.
    std::memmove(e->pixels, Gfx0Pixels(e->pixels), static_cast<size_t>(bytes));
    ResizeMemory(&e->pixels, static_cast<uint32_t>(bytes));
    e->width = static_cast<int32_t>(width);
    e->height = static_cast<int32_t>(height);
    e->frames = static_cast<int32_t>(frames);
  }
  if (!e->palette) {
    const char* path = DOSMakePath(GFXGEN_DIR, e->name, "pal");
    const uint32_t size = PakLoadFile(path, &e->palette, ManualFree);
    if (size != GFXGEN_PALETTE_BYTES)
      FatalError("Error: GfxGenLoadGraphic(): '%s.pal' holds %u bytes, not %d\n", e->name,
                 static_cast<unsigned>(size), GFXGEN_PALETTE_BYTES);
  }
  // Evictable again from here, so any caller holding these pointers must mark them ManualFree
  // first, as GfxGenDrawGraphic does.
  SetMemoryType(&e->pixels, AutoFree);
  SetMemoryType(&e->palette, AutoFree);
  return e;
}

void PaletteRamp(uint8_t* palette, int first, int last, uint32_t from, uint32_t to) {
  if (first < 0 || last < first || last >= GFXGEN_WORK_COLOURS)
    FatalError("PaletteRamp(): entries %d to %d are not in the palette\n", first, last);
  for (int i = first; i <= last; ++i) {
    uint8_t* entry = palette + 3 * i;
    for (int c = 0; c < 3; ++c) {
      const int a = Channel(from, 8 * c), b = Channel(to, 8 * c);
      // Example: first 64, last 95, from 0, to 40, at i 80 gives 40 x 16 / 31 = 20 by integer
      // division. A one-entry range takes the start colour and avoids dividing by zero.
      entry[c] = static_cast<uint8_t>(last == first ? a : a + (b - a) * (i - first) / (last - first));
    }
  }
}

void GfxGenSetColourRamp(int16_t k, int r, int g, int b) {
  if (k != 0 && k != 1) FatalError("GfxGenSetColourRamp(): no colour ramp %d\n", static_cast<int>(k));
  // 8-bit to 6-bit: 255 becomes 63.
  auto six = [](int v) { return static_cast<uint32_t>((v & 0xFF) >> 2); };
  const uint32_t colour = six(r) | six(g) << 8 | six(b) << 16;
  const uint32_t light = kRampLightRed | kRampLightGreen << 8 | kRampLightBlue << 16;
  // Ramp 0 covers entries 64-127, ramp 1 covers 128-191.
  const int base = GFXGEN_RAMP_SIZE * k + GFXGEN_RAMP_FIRST;
  PaletteRamp(gGfx.workPalette, base, base + 31, 0, colour);
  PaletteRamp(gGfx.workPalette, base + 32, base + 63, colour, light);
}

const uint8_t* GfxGenWorkPalette() { return gGfx.workPalette; }

void GfxGenDrawGraphic(int16_t n, int16_t f, int x, int y) {
  GfxGenEntry* e = GfxGenLoadGraphic(n);
  if (f < 0 || f >= e->frames)
    FatalError("GfxGenDrawGraphic(): graphic '%s' has no frame %d\n", e->name, static_cast<int>(f));
  // Neither block may be evicted while the image is made.
  SetMemoryType(&e->pixels, ManualFree);
  SetMemoryType(&e->palette, ManualFree);
  std::memcpy(gGfx.workPalette, e->palette, GFXGEN_PALETTE_BYTES);
  // Masking to 6 bits keeps each shifted channel within its 565 field.
  for (int i = 0; i < GFXGEN_PALETTE_BYTES; ++i) gGfx.workPalette[i] &= 0x3F;

  const uint32_t count = static_cast<uint32_t>(e->width) * static_cast<uint32_t>(e->height);
  const bool cube = MenuIs256Colour();
  // In 256-colour mode, 16-bit 565 pixels are built first, then converted in place to cube
  // indices.
  const uint32_t bpp = cube ? 2u : static_cast<uint32_t>(MenuBytesPerPixel());
  uint8_t* image = nullptr;
  AllocateMemory(&image, count * bpp, ManualFree);
  // Frames are stored back to back, count bytes each.
  const uint8_t* frame = e->pixels + static_cast<size_t>(f) * count;
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* c = gGfx.workPalette + 3 * frame[i];
    // Red and blue drop from 6 to 5 bits, while green keeps 6; white (63, 63, 63) gives 0xFFFF.
    const uint16_t rgb565 = static_cast<uint16_t>((c[0] >> 1) << 11 | c[1] << 5 | (c[2] >> 1));
    if (cube) {
      StoreU16(image + 2 * i, rgb565);
    } else {
      const uint32_t pixel = MenuPixelFromRGB565(rgb565);
      for (uint32_t b = 0; b < bpp; ++b) image[i * bpp + b] = static_cast<uint8_t>(pixel >> (8 * b));
    }
  }
  if (cube) ColConv565ToCubeTrans(image, count, kTransparent);
  BufferPutImageTrans(x, y, e->width, e->height, image);
  FreeMemory(&image);
  SetMemoryType(&e->pixels, AutoFree);
  SetMemoryType(&e->palette, AutoFree);
}

void GfxGenDrawClubBadge(int16_t dbClub, int x, int y, int w, int h) {
  const uint8_t* design = GetHomeDesign(dbClub);
  for (int16_t k = 0; k < 2; ++k) {
    const int16_t colour = KitDesign_GetColour(design, k + 1);
    if (colour < 0 || colour >= KIT_COLOURS)
      FatalError("GfxGenDrawClubBadge(): club %d has kit colour %d\n", static_cast<int>(dbClub), static_cast<int>(colour));
    GfxGenSetColourRamp(k, KitRGB[colour][0], KitRGB[colour][1], KitRGB[colour][2]);
  }
  const GfxGenEntry* e = GfxGenLoadGraphic(0);
  // The ball sits in the middle of the box when it is smaller.
  const int left = e->width < w ? x + (w - e->width) / 2 : x;
  const int top = e->height < h ? y + (h - e->height) / 2 : y;
  GfxGenDrawGraphic(0, 0, left, top);
}
