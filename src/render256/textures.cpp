// The software texture table.
#include "render256/textures.h"

#include <cstdio>
#include <cstring>

#include "engine/bytes.h"
#include "engine/mem_win.h"
#include "engine/pakfile.h"
#include "engine/reset.h"
#include "engine/debug.h"

namespace {

struct TextureState {
  // Each entry owns one whole texture file: a 4-byte header of width and height as int16, then
  // width x height one-byte pixels; nullptr marks a free slot.
  uint8_t* table[TEXTURE_TABLE_SIZE];
};
TextureState gTextures;

constexpr const char* kSoftwareRoot = "zvdata\\software\\";

// Loads one texture file whole into *owner, checked.
uint32_t LoadTextureFile(const char* name, uint8_t** owner) {
  char path[300];
  std::snprintf(path, sizeof path, "%s%s", kSoftwareRoot, name);
  // The buffer is allocated into *owner with ManualFree, so it is released only through
  // FreeMemory, as FreeTextures and the overlay merge do.
  const uint32_t size = PakLoadFile(path, owner, ManualFree);
  const char* why = nullptr;
  // A bad file ends the program, so every table entry passed this check.
  if (CheckTextureImage(*owner, size, &why) < 0) FatalError("Error: texture '%s': %s\n", path, why);
  return size;
}

}  // namespace

void Textures_Reset() { std::memset(&gTextures, 0, sizeof gTextures); }
REGISTER_RESET(RESET_RENDER, Textures_Reset);

int32_t TextureWidth(const uint8_t* texture) { return LoadI16(texture); }
int32_t TextureHeight(const uint8_t* texture) { return LoadI16(texture + 2); }

int32_t CheckTextureImage(const uint8_t* image, uint32_t size, const char** why) {
  if (size < TEXTURE_HEADER_SIZE) {
    *why = "shorter than its 4-byte header";
    return -1;
  }
  const int32_t w = TextureWidth(image), h = TextureHeight(image);
  if (w < 1 || h < 1 || w > TEXTURE_MAX_SIDE || h > TEXTURE_MAX_SIDE) {
    *why = "width or height outside 1-4096";
    return -1;
  }
  // The size must match exactly: a 64 x 32 texture needs 4 + 2048 = 2052 bytes. With both sides at
  // most 4096, w * h stays within int32.
  if (size != static_cast<uint32_t>(TEXTURE_HEADER_SIZE + w * h)) {
    *why = "its size is not 4 + width x height bytes";
    return -1;
  }
  // On success the answer is the pixel count.
  return w * h;
}

int TEXT_CreateTexture(const char* name) {
  for (int n = 0; n < TEXTURE_TABLE_SIZE; ++n)
    if (gTextures.table[n] == nullptr) {
      // The table slot itself receives the buffer, so the first free slot is filled in place and
      // its index is returned.
      LoadTextureFile(name, &gTextures.table[n]);
      return n;
    }
  // With every slot taken, creating a texture aborts.
  AbortError("zv256\\textures", __LINE__, "TEXT_CreateTexture(): too many textures created");
}

uint8_t* TEXT_GetTexture(int number) {
  // An out-of-range number answers nullptr here, whereas KIT_GetTextureSize ends the program.
  if (number < 0 || number >= TEXTURE_TABLE_SIZE) return nullptr;
  return gTextures.table[number];
}

void KIT_GetTextureSize(int number, int32_t* width, int32_t* height) {
  if (number < 0 || number >= TEXTURE_TABLE_SIZE)
    FatalError("Error: KIT_GetTextureSize(): invalid texture number - %d\n", number);
  const uint8_t* t = gTextures.table[number];
  if (t == nullptr) FatalError("Error: KIT_GetTextureSize(): texture no %d not loaded\n", number);
  *width = TextureWidth(t);
  *height = TextureHeight(t);
}

void TEXT_ModifyTextureWithOverlay(int number, const char* overlayName) {
  int32_t w = 0, h = 0;
  // This call also ends the program for a bad number or an empty slot before the overlay is
  // loaded.
  KIT_GetTextureSize(number, &w, &h);
  uint8_t* overlay = nullptr;
  LoadTextureFile(overlayName, &overlay);
  const int32_t ow = TextureWidth(overlay), oh = TextureHeight(overlay);
  if (ow != w || oh != h)
    FatalError("Error: TEXT_ModifyTextureWithOverlay sizes dont match Source:%dx%d, Dest:%dx%d", ow, oh, w, h);
  uint8_t* dst = TexturePixels(gTextures.table[number]);
  const uint8_t* src = TexturePixels(overlay);
  // Overlay pixels of 0 leave the destination pixel as it was; any other value replaces it.
  for (int32_t i = 0; i < w * h; ++i)
    if (src[i] != 0) dst[i] = src[i];
  // Only the table texture keeps the merged pixels; the overlay buffer is released here.
  FreeMemory(reinterpret_cast<void**>(&overlay));
}

void RemapTextureToSecondSide(int number, int mode) {
  // Only mode 1 remaps; any other mode leaves the texture as it is.
  if (mode != 1) return;
  int32_t w = 0, h = 0;
  KIT_GetTextureSize(number, &w, &h);
  uint8_t* p = TexturePixels(gTextures.table[number]);
  // Pixels inside the inclusive range KIT_FIRST_SIDE_MIN to KIT_FIRST_SIDE_MAX move by
  // KIT_SIDE_OFFSET; all others stay.
  for (int32_t i = 0; i < w * h; ++i)
    if (p[i] >= KIT_FIRST_SIDE_MIN && p[i] <= KIT_FIRST_SIDE_MAX) p[i] = static_cast<uint8_t>(p[i] + KIT_SIDE_OFFSET);
}

// Forgets every entry without calling FreeMemory, unlike FreeTextures.
void ResetTextureTable() { std::memset(gTextures.table, 0, sizeof gTextures.table); }

void FreeTextures() {
  // Each slot is taken by reference, so FreeMemory receives the table's own pointer.
  for (uint8_t*& t : gTextures.table)
    if (t != nullptr) FreeMemory(reinterpret_cast<void**>(&t));
}
