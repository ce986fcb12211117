// The GFX0 image header: "GFX0", then width, height and frame count as
// 16-bit numbers at offsets 4, 6 and 8, zeros up to byte 16, then the pixels
// of every frame one after another. One decoder for every reader of it.
#pragma once

#include <cstddef>
#include <cstdint>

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

// The bytes a file of this header must have: header plus frames x width x
// height pixels of `bytesPerPixel` (64 bits: sizes from a file cannot overflow).
inline uint64_t Gfx0FileSize(const Gfx0Header& h, uint32_t frames, uint32_t bytesPerPixel) {
  return static_cast<uint64_t>(GFX0_HEADER_SIZE) +
         static_cast<uint64_t>(h.width) * h.height * frames * bytesPerPixel;
}
