#include "engine/gfx0.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// A tagged image of `pixelBytes` pixel bytes after its 16-byte header.
Bytes Image(uint32_t width, uint32_t height, uint32_t frames, size_t pixelBytes, const char* tag = "GFX0") {
  Bytes b(GFX0_HEADER_SIZE + pixelBytes, 0);
  for (int i = 0; i < 4; ++i) b[static_cast<size_t>(i)] = static_cast<uint8_t>(tag[i]);
  StoreU16(b.data() + 4, width);
  StoreU16(b.data() + 6, height);
  StoreU16(b.data() + 8, frames);
  return b;
}

Bytes Cut(Bytes b, size_t last) {
  b.resize(b.size() - last);
  return b;
}

TEST(Gfx0Decode, ReadsTheSizesOfATaggedHeaderAndRefusesOtherData) {
  const struct {
    const char* what;
    Bytes data;
    const char* error;  // null: read
    uint32_t width, height, frames;
  } cases[] = {
      {"header only", Image(3, 2, 1, 0), nullptr, 3, 2, 1},
      {"little-endian sides", Image(0x1234, 0x0201, 0xFFFF, 0), nullptr, 0x1234, 0x0201, 0xFFFF},
      {"empty", Bytes{}, "shorter than its 16-byte header", 0, 0, 0},
      {"15 bytes", Cut(Image(3, 2, 1, 0), 1), "shorter than its 16-byte header", 0, 0, 0},
      {"other tag", Image(3, 2, 1, 6, "GFX1"), "no GFX0 tag", 0, 0, 0},
      {"lower-case tag", Image(3, 2, 1, 6, "gfx0"), "no GFX0 tag", 0, 0, 0},
  };
  for (const auto& c : cases) {
    Gfx0Header h{9, 9, 9};
    const char* error = Gfx0Decode(c.data.data(), c.data.size(), &h);
    if (c.error)
      EXPECT_STREQ(error, c.error) << c.what;
    else
      EXPECT_EQ(error, nullptr) << c.what;
    EXPECT_EQ(h.width, c.width) << c.what;
    EXPECT_EQ(h.height, c.height) << c.what;
    EXPECT_EQ(h.frames, c.frames) << c.what;
  }
  Gfx0Header h;
  EXPECT_STREQ(Gfx0Decode(nullptr, 100, &h), "shorter than its 16-byte header");
}

TEST(Gfx0DecodeImage, WantsEveryPixelOfEveryFrameAndNothingMore) {
  const struct {
    const char* what;
    Bytes data;
    uint32_t bytesPerPixel;
    const char* error;  // the start of the fault; null: sound
  } cases[] = {
      {"one 8-bit frame", Image(3, 2, 1, 6), 1, nullptr},
      {"four 8-bit frames", Image(3, 2, 4, 24), 1, nullptr},
      {"two 16-bit frames", Image(3, 2, 2, 24), 2, nullptr},
      {"RGBA", Image(2, 2, 1, 16), 4, nullptr},
      {"a byte short", Image(3, 2, 4, 23), 1, "its size is not"},
      {"a byte long", Image(3, 2, 4, 25), 1, "its size is not"},
      {"8-bit pixels in a 16-bit image", Image(3, 2, 2, 12), 2, "its size is not"},
      {"no width", Image(0, 2, 1, 0), 1, "a width, height or frame count of 0"},
      {"no height", Image(3, 0, 1, 0), 1, "a width, height or frame count of 0"},
      {"no frames", Image(3, 2, 0, 0), 1, "a width, height or frame count of 0"},
      {"no tag", Image(3, 2, 1, 6, "GFX1"), 1, "no GFX0 tag"},
      // The largest sides and count a header can give do not wrap round.
      {"largest header", Image(0xFFFF, 0xFFFF, 0xFFFF, 6), 4, "its size is not"},
  };
  for (const auto& c : cases) {
    Gfx0Header h;
    const char* error = Gfx0DecodeImage(c.data.data(), c.data.size(), c.bytesPerPixel, &h);
    if (!c.error) {
      EXPECT_EQ(error, nullptr) << c.what << ": " << error;
      continue;
    }
    ASSERT_NE(error, nullptr) << c.what;
    EXPECT_EQ(std::string(error).rfind(c.error, 0), 0u) << c.what << ": " << error;
  }
}

}  // namespace
