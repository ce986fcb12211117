// The general menu graphics (the badge ball drawn in a club's colours) and
// the tactic store (world/tactic_store.h).
//
// The file is named for the tactic store; the general menu graphics (the badge
// ball) share it.
#pragma once

#include <cstdint>

#include "gamecode/matchrec.h"  // TACTICS_RECORD_SIZE
#include "world/tactic_store.h"

// ---- the general graphics ----

constexpr int GFXGEN_GRAPHICS = 1;          // graphic 0, "ball"
constexpr int GFXGEN_PALETTE_COLOURS = 64;  // the graphic's own colours, 0-63
constexpr int GFXGEN_PALETTE_BYTES = GFXGEN_PALETTE_COLOURS * 3;
constexpr int GFXGEN_RAMP_FIRST = 64;       // ramp k fills 64k + 64 to 64k + 127
constexpr int GFXGEN_RAMP_SIZE = 64;
constexpr int GFXGEN_WORK_COLOURS = 256;
extern const char GFXGEN_DIR[];  // "gfxgen"

// One graphic: its frames of width x height palette indices, and its
// palette of 64 colours of three 6-bit values. Both blocks are managed memory
// that may be evicted between uses (then loaded again).
struct GfxGenEntry {
  const char* name;
  int32_t frames;
  int32_t width;
  int32_t height;
  uint8_t* pixels;
  uint8_t* palette;
};

// The entry of graphic n, its blocks loaded if they are not in memory. A file
// without the "GFX0" tag, of any other size than 16 + width x height x frames
// bytes, or a palette of any other size than 192 bytes stops the program.
GfxGenEntry* GfxGenLoadGraphic(int16_t n);
// Ramp k (0 or 1) of the work palette: black to the colour over its first 32
// entries, the colour to a light tint over the last 32 (8-bit components).
void GfxGenSetColourRamp(int16_t k, int r, int g, int b);
// Frame f of graphic n drawn through the work palette into the menu buffer
// at x, y (screen pixels); the graphic's magenta colour is transparent.
void GfxGenDrawGraphic(int16_t n, int16_t f, int x, int y);
// Entries first..last of a palette of 6-bit colours, blended from one packed
// colour to another (red in bits 0-5, green 8-13, blue 16-21).
void PaletteRamp(uint8_t* palette, int first, int last, uint32_t from, uint32_t to);
// The work palette: 256 colours of three 6-bit values.
const uint8_t* GfxGenWorkPalette();

// The header badge: both ramps from the club's two home colours, then the
// ball drawn in the box.
void GfxGenDrawClubBadge(int16_t dbClub, int x, int y, int w, int h);
