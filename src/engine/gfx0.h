// The GFX0 image header: "GFX0", then width, height and frame count as
// 16-bit numbers at offsets 4, 6 and 8, zeros up to byte 16, then the pixels
// of every frame one after another. One decoder for every reader of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/bytes.h"

constexpr int GFX0_HEADER_SIZE = 16;
constexpr int GFX0_WIDTH_OFFSET = 4;
constexpr int GFX0_HEIGHT_OFFSET = 6;
constexpr int GFX0_FRAMES_OFFSET = 8;

struct Gfx0Header {
  uint32_t width = 0, height = 0, frames = 0;  // all 0 when the data is shorter than the header
};

// The header's sizes (the tag is not read: callers that insist on it check it).
inline Gfx0Header Gfx0ReadHeader(const uint8_t* data, size_t size) {
  Gfx0Header h;
  if (!data || size < static_cast<size_t>(GFX0_HEADER_SIZE)) return h;
  h.width = LoadU16(data + GFX0_WIDTH_OFFSET);
  h.height = LoadU16(data + GFX0_HEIGHT_OFFSET);
  h.frames = LoadU16(data + GFX0_FRAMES_OFFSET);
  return h;
}

// The header of a block that was checked when it was loaded (by Gfx0Decode or
// Gfx0DecodeImage) and is still in memory: its 16 header bytes are there.
inline Gfx0Header Gfx0CheckedHeader(const uint8_t* checked) {
  return Gfx0ReadHeader(checked, static_cast<size_t>(GFX0_HEADER_SIZE));
}

// The first pixel of frame 0.
inline uint8_t* Gfx0Pixels(uint8_t* data) { return data + GFX0_HEADER_SIZE; }
inline const uint8_t* Gfx0Pixels(const uint8_t* data) { return data + GFX0_HEADER_SIZE; }

// The bytes a file of this header must have: header plus frames x width x
// height pixels of `bytesPerPixel` (64 bits: sizes from a file cannot overflow).
inline uint64_t Gfx0FileSize(const Gfx0Header& h, uint32_t frames, uint32_t bytesPerPixel) {
  return static_cast<uint64_t>(GFX0_HEADER_SIZE) +
         static_cast<uint64_t>(h.width) * h.height * frames * bytesPerPixel;
}

// Reads a tagged header: null, with `out` filled, when `size` bytes hold the
// whole header starting "GFX0"; otherwise why not (and `out` is all 0).
inline const char* Gfx0Decode(const uint8_t* data, size_t size, Gfx0Header* out) {
  *out = Gfx0Header{};
  if (!data || size < static_cast<size_t>(GFX0_HEADER_SIZE)) return "shorter than its 16-byte header";
  if (std::memcmp(data, "GFX0", 4) != 0) return "no GFX0 tag";
  *out = Gfx0ReadHeader(data, size);
  return nullptr;
}

// As Gfx0Decode, and the pixels must be all there and nothing more: the
// sides and frame count at least 1 and the size exactly header + frames x
// width x height x `bytesPerPixel`. On a fault `out` still holds what the
// header says (all 0 when there is no header), for the caller's message.
inline const char* Gfx0DecodeImage(const uint8_t* data, size_t size, uint32_t bytesPerPixel, Gfx0Header* out) {
  if (const char* why = Gfx0Decode(data, size, out)) return why;
  if (out->width < 1 || out->height < 1 || out->frames < 1) return "a width, height or frame count of 0";
  if (static_cast<uint64_t>(size) != Gfx0FileSize(*out, out->frames, bytesPerPixel))
    return bytesPerPixel == 1 ? "its size is not 16 + frames x width x height bytes"
                              : "its size is not 16 + frames x width x height x bytes a pixel";
  return nullptr;
}
