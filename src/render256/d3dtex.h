// The match's textures on the 3D device made from image files under
// "zvdata\d3d\": plain 32-bit images as they are, and 8-bit kit images whose
// pixels index a side's colour ramps (a shade 0-31 in one of eight slots),
// optionally with a 32-bit overlay such as a shirt number laid on top.
// A texture is known by its index in one table of 1,295 entries.
#pragma once

#include <cstdint>

constexpr int TEXD3D_TABLE_SIZE = 1295;
constexpr int TEXD3D_COLOUR_SETS = 3;  // 0 side 1, 1 side 2, 2 the officials
constexpr int TEXD3D_RAMPS = 4;
constexpr int TEXD3D_RAMP_PIXELS = 256;  // 8 slots of 32 shades
constexpr int TEXD3D_RAMP_COLOURS = 16;  // colour numbers feeding slots 1-4 of ramps 0-3

// Every entry free (-1).
void TexD3D_ResetTextures();
// "zvdata\d3d\" + name: a plain 32-bit image (R, G, B, A bytes); answers the
// table index (-1 after a refused abort).
int TexD3D_CreateTexture(const char* name);
// An 8-bit kit image through ramp `ramp` of colour set `colourSet`.
int TexD3D_CreateTextureForTeam(const char* name, int colourSet, int ramp);
// The same with a 32-bit overlay (same size) laid over it.
int TexD3D_CreateTextureForTeamWithOverlay(const char* name, const char* overlay, int colourSet, int ramp);
// Puts an engine texture made elsewhere into the first free entry (the same
// abort as above when the table is full); freeing the last entry that holds
// a handle destroys it.
int TexD3D_AdoptTexture(int handle);
// The engine texture handle of an index (-1 for a free or bad index).
int TexD3D_GetTexture(int index);
// Destroys the texture of an index and frees its entry.
void TexD3D_FreeTexture(int index);
// Entries in use (tests).
int TexD3D_CountTextures();

void TexD3D_AllocRamps();
void TexD3D_FreeRamps();
// Slot `slot` (32 shades) of a ramp from kit colour `colour` (clamped to 0,
// logged, when outside the kit colour table).
void TexD3D_SetRampColour(int colourSet, int colour, int ramp, int slot);
// Slots 1-4 of ramps 0-3: slot s of ramp r from colours[s - 1 + 4 r].
void TexD3D_SetTeamRamps(int colourSet, const int16_t colours[TEXD3D_RAMP_COLOURS]);
// The sixteen ramp colours of a side's 48-byte kit design (menus/system/kit_designs.h):
// ramp 0 the shirt, 1 the shorts, 2 the socks, 3 the goalkeeper's kit. Slot 1
// of each is the part's own colour: for the shirt, shorts and socks the
// colour of the colour slot (1-3) the design gives that part (a slot outside
// 1-3 reads as slot 1, logged once), for the goalkeeper the colour of colour
// slot 5. Slots 2, 3 and 4 of every ramp are the colours of colour slots 1,
// 2 and 3 in turn, so a kit image can paint any of the design's colours.
void TexD3D_KitRampColours(const uint8_t* kitDesign, int16_t colours[TEXD3D_RAMP_COLOURS]);
// A ramp table: 256 pixels in 32-bit R, G, B, A byte order.
const uint32_t* TexD3D_GetRamp(int colourSet, int ramp);
// The match set-up's ramps: colour set 0 from side 1's kit design, 1 from
// side 2's, 2 (officials) ramps 0-2 slots 1-3 colour 0 and slot 4 colour 12.
void TexD3D_SetMatchRamps();

void TexD3D_Reset();
