// The match's textures on the 3D device, and the sides' colour ramps.
#include "render256/d3dtex.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/bytes.h"
#include "engine/gfx0.h"
#include "engine/debug.h"
#include "engine/dxd3dtex.h"
#include "engine/mem_win.h"
#include "engine/pakfile.h"
#include "engine/reset.h"
#include "gamecode/matchrec.h"
#include "world/kit_designs.h"

// File tag passed to AbortError by the checks below.
#define ABORT_FILE "d3dtex"

namespace {

constexpr const char* kRoot = "zvdata\\d3d\\";
constexpr int kHeaderSize = GFX0_HEADER_SIZE;
// 256 ramp pixels / 32 shades = 8 slots, numbered 0-7.
constexpr int kSlots = TEXD3D_RAMP_PIXELS / 32;
constexpr uint32_t kCreateFlags = D3DTEX_SOURCE_RGBA32 | D3DTEX_WANT_16BIT;
// The officials' ramps: shirt, shorts and socks in colour 0 with colour 12
// as the fourth.
constexpr int kOfficialsColour = 0, kOfficialsFourth = 12, kOfficialsRamps = 3;

// The handles table holds -1 for a free entry, otherwise an engine texture handle. The ramps hold
// each colour set's four 256-pixel tables. Each of the two logged flags stops its warning from
// repeating until TexD3D_Reset.
struct TexD3DState {
  int handles[TEXD3D_TABLE_SIZE];
  uint32_t ramps[TEXD3D_COLOUR_SETS][TEXD3D_RAMPS][TEXD3D_RAMP_PIXELS];
  bool rampsAllocated;
  bool badColourLogged;
  bool badSlotLogged;
};
// Static storage starts at zero, so every entry holds handle 0 and counts as in use until
// TexD3D_ResetTextures runs. That call must therefore come before the first create.
TexD3DState gTex;

// A pixel in R, G, B, A byte order.
uint32_t PackRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  // Copying the bytes fixes their memory order on any host; for example (1, 2, 3, 4) is stored as
  // the bytes 01 02 03 04.
  const uint8_t bytes[4] = {r, g, b, a};
  uint32_t v;
  std::memcpy(&v, bytes, 4);
  return v;
}

// Fills every pixel of all three sets' four ramps with opaque black, so any slot that is never set
// (0 and 5-7) stays black.
void FillBlack() {
  const uint32_t black = PackRGBA(0, 0, 0, 255);
  for (auto& set : gTex.ramps)
    for (auto& ramp : set)
      for (uint32_t& p : ramp) p = black;
}

// Scans from entry 0 and answers -1 once all 1,295 entries hold handles.
int FreeEntry() {
  for (int i = 0; i < TEXD3D_TABLE_SIZE; ++i)
    if (gTex.handles[i] < 0) return i;
  return -1;
}

// A loaded image file: its managed block and the header's size.
struct Image {
  uint8_t* block = nullptr;
  int width = 0, height = 0;
};

// Loads "zvdata\d3d\" + name into `image` (its block is owned there) and
// checks its size against the header for `bytesPerPixel` bytes a pixel
// before anything else of it is read.
void LoadImage(const char* function, const char* name, int bytesPerPixel, Image& image) {
  const std::string path = std::string(kRoot) + name;
  const uint32_t size = PakLoadFile(path.c_str(), &image.block, ManualFree);
  const Gfx0Header header = Gfx0ReadHeader(image.block, size);
  image.width = static_cast<int>(header.width);
  image.height = static_cast<int>(header.height);
  // The size is checked against the header for a single frame before any pixel is read. ExpandKit
  // and LayOverlay then index width×height pixels past the header without further checks.
  const long long wanted = static_cast<long long>(Gfx0FileSize(header, 1, static_cast<uint32_t>(bytesPerPixel)));
  if (static_cast<long long>(size) != wanted) {
    FreeMemory(&image.block);
    FatalError("Error: %s(): texture file size is wrong (was %d bytes, should be %lld for %dx%d)\n", function,
               static_cast<int>(size), wanted, image.width, image.height);
  }
}

// Aborts if the ramps are not marked allocated (TexD3D_AllocRamps or TexD3D_SetMatchRamps) or if
// the set or ramp index is out of range.
void CheckRamp(const char* function, int colourSet, int ramp) {
  if (!gTex.rampsAllocated) {
    char message[128];
    std::snprintf(message, sizeof message, "%s(): the colour ramps are not allocated", function);
    AbortError(ABORT_FILE, __LINE__, message);
  }
  if (colourSet < 0 || colourSet >= TEXD3D_COLOUR_SETS || ramp < 0 || ramp >= TEXD3D_RAMPS) {
    char message[128];
    std::snprintf(message, sizeof message, "%s(): no colour ramp %d of colour set %d", function, ramp, colourSet);
    AbortError(ABORT_FILE, __LINE__, message);
  }
}

// The kit image expanded through a ramp into a new 32-bit image block owned
// by *owner.
void ExpandKit(const Image& kit, int colourSet, int ramp, uint8_t** owner) {
  const uint32_t pixels = static_cast<uint32_t>(kit.width) * static_cast<uint32_t>(kit.height);
  // The new block has room for the header plus 4 bytes a pixel.
  AllocateMemory(owner, kHeaderSize + pixels * 4, ManualFree);
  uint8_t* out = *owner;
  // The kit's header is copied unchanged in front of the expanded pixels.
  std::memcpy(out, kit.block, kHeaderSize);
  const uint32_t* table = gTex.ramps[colourSet][ramp];
  // Each 8-bit kit pixel indexes the 256-entry ramp, so it can never run past it. For example,
  // value 37 is slot 1 (37 / 32), shade 5.
  for (uint32_t i = 0; i < pixels; ++i) std::memcpy(out + kHeaderSize + i * 4, &table[kit.block[kHeaderSize + i]], 4);
}

// The overlay laid over a 32-bit image of the same size.
void LayOverlay(uint8_t* image, const Image& overlay) {
  const uint32_t pixels = static_cast<uint32_t>(overlay.width) * static_cast<uint32_t>(overlay.height);
  for (uint32_t i = 0; i < pixels; ++i) {
    uint8_t* p = image + kHeaderSize + i * 4;
    const uint8_t* o = overlay.block + kHeaderSize + i * 4;
    // Overlay alpha 0 keeps the pixel and 255 replaces it; any other alpha blends only R, G and B,
    // keeping the pixel's alpha. For example, a = 128, pixel 200, overlay 0 gives 200 × 127 / 255
    // = 99.
    const int a = o[3];
    if (a == 0) continue;
    if (a == 255) {
      std::memcpy(p, o, 4);
      continue;
    }
    for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(p[c] * (255 - a) / 255 + o[c] * a / 255);
  }
}

// Makes the device texture of a 32-bit image block (consumed) in entry
// `entry`.
int Create(int entry, int width, int height, uint8_t** block) {
  gTex.handles[entry] = D3DTexAdvancedCreateTexture(static_cast<uint32_t>(width), static_cast<uint32_t>(height),
                                                    reinterpret_cast<void**>(block), kHeaderSize, kCreateFlags);
  // The table index is returned, not the device handle.
  return entry;
}

int TakeEntry(const char* function) {
  const int entry = FreeEntry();
  if (entry < 0) {
    char message[128];
    std::snprintf(message, sizeof message, "%s(): too many textures created", function);
    AbortError(ABORT_FILE, __LINE__, message);
  }
  // Callers still test for -1 because AbortError may return, as the header describes.
  return entry;
}

// A signed 16-bit word at a byte offset in the design.
int16_t DesignWord(const uint8_t* design, int offset) { return LoadI16(design + offset); }

// The colour of the colour slot (1-3) a part of the design names; a slot
// outside 1-3 takes slot 1 (logged once).
int16_t PartColour(const uint8_t* design, int part) {
  int slot = DesignWord(design, KIT_PART_SLOT_OFFSET + 2 * part);
  if (slot < 1 || slot > 3) {
    if (!gTex.badSlotLogged)
      std::printf("TexD3D_KitRampColours(): kit part %d names colour slot %d; slot 1 used\n", part, slot);
    gTex.badSlotLogged = true;
    slot = 1;
  }
  // Slot 1 reads the word at KIT_COLOUR_OFFSET, slot 3 the word 4 bytes further on.
  return DesignWord(design, KIT_COLOUR_OFFSET + 2 * (slot - 1));
}

}  // namespace

void TexD3D_ResetTextures() {
  // Forgets the handles without destroying any texture.
  for (int& h : gTex.handles) h = -1;
}

int TexD3D_CreateTexture(const char* name) {
  const char* function = "TexD3D_CreateTexture";
  const int entry = TakeEntry(function);
  if (entry < 0) return -1;
  Image image;
  LoadImage(function, name, 4, image);
  return Create(entry, image.width, image.height, &image.block);
}

int TexD3D_CreateTextureForTeam(const char* name, int colourSet, int ramp) {
  const char* function = "TexD3D_CreateTextureForTeam";
  const int entry = TakeEntry(function);
  if (entry < 0) return -1;
  // Checked before loading, so a bad ramp aborts with no block loaded.
  CheckRamp(function, colourSet, ramp);
  Image kit;
  LoadImage(function, name, 1, kit);
  uint8_t* image = nullptr;
  ExpandKit(kit, colourSet, ramp, &image);
  // The kit's width and height stay in `kit` after its block is freed.
  FreeMemory(&kit.block);
  return Create(entry, kit.width, kit.height, &image);
}

int TexD3D_CreateTextureForTeamWithOverlay(const char* name, const char* overlayName, int colourSet, int ramp) {
  const char* function = "TexD3D_CreateTextureForTeamWithOverlay";
  const int entry = TakeEntry(function);
  if (entry < 0) return -1;
  CheckRamp(function, colourSet, ramp);
  Image kit, overlay;
  LoadImage(function, name, 1, kit);
  LoadImage(function, overlayName, 4, overlay);
  // LayOverlay walks the overlay's pixel count over the expanded image, so both must be the same
  // size.
  if (kit.width != overlay.width || kit.height != overlay.height) {
    FreeMemory(&kit.block);
    FreeMemory(&overlay.block);
    ABORT("TexD3D_CreateTextureForTeamWithOverlay(): texture and overlay size mismatch");
  }
  uint8_t* image = nullptr;
  ExpandKit(kit, colourSet, ramp, &image);
  FreeMemory(&kit.block);
  LayOverlay(image, overlay);
  FreeMemory(&overlay.block);
  return Create(entry, overlay.width, overlay.height, &image);
}

int TexD3D_AdoptTexture(int handle) {
  const int entry = TakeEntry("TexD3D_AdoptTexture");
  if (entry < 0) return -1;
  // The handle is stored as given; the same handle may be adopted into several entries.
  gTex.handles[entry] = handle;
  return entry;
}

int TexD3D_GetTexture(int index) {
  if (index < 0 || index >= TEXD3D_TABLE_SIZE) return -1;
  return gTex.handles[index];
}

void TexD3D_FreeTexture(int index) {
  // A bad or free index is only logged.
  if (index < 0 || index >= TEXD3D_TABLE_SIZE || gTex.handles[index] < 0) {
    DPRINT(DEBUG_DIRECT3D, 20, "TexD3D_FreeTexture(): entry %d holds no texture\n", index);
    return;
  }
  const int handle = gTex.handles[index];
  // The entry is cleared first so the scan below sees only the other entries.
  gTex.handles[index] = -1;
  // An adopted handle may sit in more than one entry; the last one frees it.
  for (int h : gTex.handles)
    if (h == handle) return;
  D3DTexDestroyTexture(handle);
}

int TexD3D_CountTextures() {
  int n = 0;
  for (int h : gTex.handles)
    if (h >= 0) ++n;
  return n;
}

// The ramps live in static storage; "allocating" them blackens them and allows CheckRamp to pass.
void TexD3D_AllocRamps() {
  FillBlack();
  gTex.rampsAllocated = true;
}

void TexD3D_FreeRamps() {
  FillBlack();
  gTex.rampsAllocated = false;
}

void TexD3D_SetRampColour(int colourSet, int colour, int ramp, int slot) {
  CheckRamp("TexD3D_SetRampColour", colourSet, ramp);
  // Slots 0-7 are allowed.
  if (slot < 0 || slot >= kSlots) {
    char message[96];
    std::snprintf(message, sizeof message, "TexD3D_SetRampColour(): no slot %d", slot);
    ABORT(message);
  }
  if (colour < 0 || colour >= KIT_COLOURS) {
    if (!gTex.badColourLogged)
      std::printf("TexD3D_SetRampColour(): kit colour %d is outside the colour table; colour 0 used\n", colour);
    gTex.badColourLogged = true;
    colour = 0;
  }
  const auto& rgb = KitRGB[static_cast<size_t>(colour)];
  uint32_t* out = gTex.ramps[colourSet][ramp] + slot * 32;
  for (int i = 0; i < 32; ++i) {
    uint8_t c[3];
    for (int k = 0; k < 3; ++k) {
      const int v = rgb[static_cast<size_t>(k)];
      // Shade i runs linearly from the full component at 0 to a sixteenth of it at 31. For v =
      // 160: shade 0 gives 160, shade 15 gives 160 + (-150 × 15) / 31 = 88, and shade 31 gives 10.
      c[k] = static_cast<uint8_t>(v + (v / 16 - v) * i / 31);
    }
    out[i] = PackRGBA(c[0], c[1], c[2], 255);
  }
}

void TexD3D_SetTeamRamps(int colourSet, const int16_t colours[TEXD3D_RAMP_COLOURS]) {
  for (int ramp = 0; ramp < TEXD3D_RAMPS; ++ramp)
    for (int slot = 1; slot <= 4; ++slot) TexD3D_SetRampColour(colourSet, colours[slot - 1 + 4 * ramp], ramp, slot);
}

void TexD3D_KitRampColours(const uint8_t* kitDesign, int16_t colours[TEXD3D_RAMP_COLOURS]) {
  const int16_t own[TEXD3D_RAMPS] = {PartColour(kitDesign, KIT_STYLE_SHIRT), PartColour(kitDesign, KIT_STYLE_SHORTS),
                                     PartColour(kitDesign, KIT_STYLE_SOCKS),
                                     DesignWord(kitDesign, KIT_KEEPER_COLOUR_OFFSET)};
  for (int ramp = 0; ramp < TEXD3D_RAMPS; ++ramp) {
    colours[4 * ramp] = own[ramp];
    // Slots 2-4 read the first three colour words, whatever the part.
    for (int k = 0; k < 3; ++k) colours[4 * ramp + 1 + k] = DesignWord(kitDesign, KIT_COLOUR_OFFSET + 2 * k);
  }
}

const uint32_t* TexD3D_GetRamp(int colourSet, int ramp) {
  // Answers nullptr for unallocated ramps or bad indices instead of aborting as CheckRamp does.
  if (!gTex.rampsAllocated || colourSet < 0 || colourSet >= TEXD3D_COLOUR_SETS || ramp < 0 || ramp >= TEXD3D_RAMPS)
    return nullptr;
  return gTex.ramps[colourSet][ramp];
}

void TexD3D_SetMatchRamps() {
  // Blackens any previous match's ramps and marks them allocated, so the CheckRamp calls below
  // pass.
  TexD3D_AllocRamps();
  const uint8_t* setup = GetMatchSetupRecord();
  for (int side = 0; side < 2; ++side) {
    int16_t colours[TEXD3D_RAMP_COLOURS];
    TexD3D_KitRampColours(setup + MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_KIT, colours);
    TexD3D_SetTeamRamps(side, colours);
  }
  // Only ramps 0-2 of the officials are set; their ramp 3 stays black.
  for (int ramp = 0; ramp < kOfficialsRamps; ++ramp) {
    for (int slot = 1; slot <= 3; ++slot) TexD3D_SetRampColour(2, kOfficialsColour, ramp, slot);
    TexD3D_SetRampColour(2, kOfficialsFourth, ramp, 4);
  }
}

void TexD3D_Reset() {
  // The device's own reset forgets its textures; the table only lets go.
  TexD3D_ResetTextures();
  FillBlack();
  gTex.rampsAllocated = false;
  // Cleared so the next match logs bad colours and slots again.
  gTex.badColourLogged = false;
  gTex.badSlotLogged = false;
}
REGISTER_RESET(RESET_RENDER, TexD3D_Reset);
