// Colour formats and conversion.
#include "engine/colconv.h"

#include <cstdio>
#include <cstring>

#include "engine/debug.h"
#include "engine/mem_win.h"

#define ABORT_FILE "colconv"

namespace {

// Builds a component from its shift and width, the mask being width ones moved up by shift: C(5,
// 6) gives 0x3F << 5 = 0x7E0, the green of 565. A width of 32 takes the full mask instead of
// evaluating 1u << 32, which C++ leaves undefined, and a width of 0 gives an empty mask.
constexpr ColComponent C(uint32_t shift, uint32_t bits) {
  return {shift, bits, bits ? ((bits >= 32 ? 0xFFFFFFFFu : ((1u << bits) - 1)) << shift) : 0u};
}
// A channel the format lacks: zero width and zero mask, so Extract reads 0 from it and
// ConvertChannel writes nothing into it.
constexpr ColComponent kNone{0, 0, 0};

uint8_t* Bytes(void* p) { return static_cast<uint8_t*>(p); }
const uint8_t* Bytes(const void* p) { return static_cast<const uint8_t*>(p); }

// Masks first and then shifts down, so the result is the channel's own value; for 565 green,
// 0xFFFF gives 0x3F.
inline uint32_t Extract(uint32_t v, const ColComponent& c) { return (v & c.mask) >> c.shift; }

// An 8-bit alpha brought to the format's alpha width.
uint32_t AlphaTo(uint32_t alpha, uint32_t bits) {
  alpha &= 0xFF;
  if (bits == 0) return 0;
  if (bits <= 8) return alpha >> (8 - bits);
  // Above 8 bits the value is shifted to the top and copied into the spare low bits 8 at a time:
  // 0xFF at 16 bits gives w = 0xFF00, then out = 0xFF00 | 0xFF = 0xFFFF, so full alpha stays full.
  uint32_t w = alpha << (bits - 8), out = w;
  while (w) {
    w >>= 8;
    out |= w;
  }
  return out;
}

}  // namespace

// Fields are red, green, blue and alpha components, then every bit in use, bytes and bits per
// pixel. RGB888 and ABGR8888 keep red in the lowest byte, while ARGB8888 keeps it in the third.
const ColFmt ColFmt565 = {C(11, 5), C(5, 6), C(0, 5), kNone, 0xFFFF, 2, 16};
const ColFmt ColFmtRGB888 = {C(0, 8), C(8, 8), C(16, 8), kNone, 0xFFFFFF, 3, 24};
const ColFmt ColFmtARGB8888 = {C(16, 8), C(8, 8), C(0, 8), C(24, 8), 0xFFFFFFFF, 4, 32};
const ColFmt ColFmtABGR8888 = {C(0, 8), C(8, 8), C(16, 8), C(24, 8), 0xFFFFFFFF, 4, 32};
// Three bytes per entry, with only the low 6 bits of each byte used (0x3F).
const ColFmt ColFmtPal666 = {C(0, 6), C(8, 6), C(16, 6), kNone, 0x3F3F3F, 3, 24};

// The shift is the lowest set bit and the width is the run of set bits above it; the mask is then
// rebuilt from the two, and any mask with a gap aborts. For example, 0xF800 gives shift 11 and 5
// bits, while a mask of 0 leaves an empty component.
void Mask2ColComponent(uint32_t mask, ColComponent* out) {
  out->mask = mask;
  out->shift = 0;
  out->bits = 0;
  if (mask == 0) return;
  while (!(mask & (1u << out->shift))) ++out->shift;
  while (out->shift + out->bits < 32 && (mask & (1u << (out->shift + out->bits)))) ++out->bits;
  uint32_t rebuilt = (out->bits >= 32 ? 0xFFFFFFFFu : ((1u << out->bits) - 1)) << out->shift;
  if (rebuilt != mask) ABORT("Mask2ColComponent(): failed to generate correct Bits & Shift from Mask");
}

void DDrawPixelFormat2ColFmt(const PlatPixelFormat& format, ColFmt* out) {
  if (!(format.flags & (PLAT_PF_RGB | PLAT_PF_ALPHA)))
    ABORT("DDrawPixelFormat2ColFmt(): non-rgb pixel formats cannot be converted");
  // Zeroed before anything else, so a paletted format returns with every field 0, bytesPerPixel
  // included.
  std::memset(out, 0, sizeof *out);
  if (format.flags &
      (PLAT_PF_PALETTEINDEXED1 | PLAT_PF_PALETTEINDEXED2 | PLAT_PF_PALETTEINDEXED4 | PLAT_PF_PALETTEINDEXED8))
    return;
  if (format.flags & PLAT_PF_RGB) {
    Mask2ColComponent(format.rMask, &out->red);
    Mask2ColComponent(format.gMask, &out->green);
    Mask2ColComponent(format.bMask, &out->blue);
  }
  if (format.flags & (PLAT_PF_ALPHAPIXELS | PLAT_PF_ALPHA)) Mask2ColComponent(format.aMask, &out->alpha);
  out->allBits = out->red.mask | out->green.mask | out->blue.mask | out->alpha.mask;
  // A bit count below 8 gives 0 bytes per pixel, which ColConvertRead and ColConvertWrite abort
  // on.
  out->bytesPerPixel = format.bitCount / 8;
  out->bitsPerPixel = format.bitCount;
}

// Reads little-endian, with byte 0 lowest. The top byte is cast before its shift so it never lands
// in a signed int's sign bit.
uint32_t ColConvertRead(const void* pixel, const ColFmt& fmt) {
  const uint8_t* p = Bytes(pixel);
  switch (fmt.bytesPerPixel) {
    case 1: return p[0];
    case 2: return p[0] | (p[1] << 8);
    case 3: return p[0] | (p[1] << 8) | (p[2] << 16);
    case 4: return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
    default: ABORT("ColConvertRead(): unknown pixel format\n");
  }
}

// Writes the value's low bytes, lowest first; bits above the pixel's width are dropped.
void ColConvertWrite(void* pixel, uint32_t value, const ColFmt& fmt) {
  uint8_t* p = Bytes(pixel);
  if (fmt.bytesPerPixel < 1 || fmt.bytesPerPixel > 4) ABORT("ColConvertWrite(): unknown pixel format\n");
  for (uint32_t i = 0; i < fmt.bytesPerPixel; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}

namespace {

// A channel's value of n bits brought to m: cut to its top bits, or widened
// by repeating its bits below themselves (5 bits abcde become abcdeabc).
inline uint32_t WidenOrNarrow(uint32_t v, uint32_t n, uint32_t m) {
  if (n == m) return v;
  if (m < n) return v >> (n - m);
  if (n == 0) return 0;
  // At least half the width already (5 or 6 bits to 8): the bits repeat once.
  if (2 * n >= m) return (v << (m - n)) | (v >> (2 * n - m));
  // For narrower sources the value is copied down n bits at a time: 2 bits 11 become 11000000,
  // then 11110000 and so on, giving 0xFF.
  uint32_t w = v << (m - n), result = w;
  while (w) {
    w >>= n;
    result |= w;
  }
  return result;
}

// A target channel with mask 0 takes nothing, so a missing channel simply drops out.
inline uint32_t ConvertChannel(uint32_t v, const ColComponent& from, const ColComponent& to) {
  return (WidenOrNarrow(Extract(v, from), from.bits, to.bits) << to.shift) & to.mask;
}

}  // namespace

uint32_t ColConvComponent(uint32_t v, uint32_t n, uint32_t m) { return WidenOrNarrow(v, n, m); }

// Every pixel of blended text and shaded boxes comes through here (a match's
// Scanner view draws its outlined texts each frame): the four channels are
// worked out inline, with no table of them on the stack.
uint32_t ColConvPixel(uint32_t v, const ColFmt& from, const ColFmt& to) {
  // The target channels occupy separate masks, so the sum equals their OR. A channel missing from
  // the source comes out 0, so RGB888 to ARGB8888 gives alpha 0.
  return ConvertChannel(v, from.red, to.red) + ConvertChannel(v, from.green, to.green) +
         ConvertChannel(v, from.blue, to.blue) + ConvertChannel(v, from.alpha, to.alpha);
}

uint32_t ColConvRGBA2Pixel(const ColFmt& fmt, uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha) {
  // Each argument is cut to 8 bits and packed in ARGB8888's layout, so the one conversion path
  // serves every format.
  uint32_t v = ((alpha & 0xFF) << 24) | ((red & 0xFF) << 16) | ((green & 0xFF) << 8) | (blue & 0xFF);
  return ColConvPixel(v, ColFmtARGB8888, fmt);
}

void ColFmtDescribe(char* text, const ColFmt& fmt) {
  int digits = static_cast<int>(fmt.bytesPerPixel * 2);
  // The text buffer is taken to hold 64 bytes. Each mask is printed with two hex digits per pixel
  // byte, so 565 gives "16 bit RF800 G07E0 B001F A0000".
  std::snprintf(text, 64, "%d bit R%0*X G%0*X B%0*X A%0*X", static_cast<int>(fmt.bitsPerPixel), digits,
                fmt.red.mask, digits, fmt.green.mask, digits, fmt.blue.mask, digits, fmt.alpha.mask);
}

int ColFmtIsEqual(const ColFmt& a, const ColFmt& b) {
  // Shifts and widths are left out of the comparison because they follow from the masks.
  return a.red.mask == b.red.mask && a.green.mask == b.green.mask && a.blue.mask == b.blue.mask &&
                 a.alpha.mask == b.alpha.mask && a.allBits == b.allBits && a.bytesPerPixel == b.bytesPerPixel &&
                 a.bitsPerPixel == b.bitsPerPixel
             ? 1
             : 0;
}

void ColConvBlock(const void* source, void* destination, uint32_t count, const ColFmt& from, const ColFmt& to) {
  if (DebugLevel(DEBUG_GRAPHICS) >= 120) {
    char a[64], b[64];
    ColFmtDescribe(a, from);
    ColFmtDescribe(b, to);
    std::printf("ColConvBlock(): converting from %s to %s\n", a, b);
  }
  const uint8_t* s = Bytes(source);
  uint8_t* d = Bytes(destination);
  // Narrowing goes upwards, widening downwards, so the two may overlap.
  if (from.bytesPerPixel >= to.bytesPerPixel) {
    for (uint32_t i = 0; i < count; ++i)
      ColConvertWrite(d + i * to.bytesPerPixel, ColConvPixel(ColConvertRead(s + i * from.bytesPerPixel, from), from, to),
                      to);
  } else {
    // When the destination is wider, pixel i is written at i*to and only covers source bytes of
    // pixels i and up, which have already been read.
    for (uint32_t i = count; i-- > 0;)
      ColConvertWrite(d + i * to.bytesPerPixel, ColConvPixel(ColConvertRead(s + i * from.bytesPerPixel, from), from, to),
                      to);
  }
}

// Converts in place past offset header bytes. The buffer grows before a widening pass and shrinks
// after a narrowing one, so it always holds the larger of the two layouts while the pass runs.
void ColConvMemory(void** owner, uint32_t count, uint32_t offset, const ColFmt& from, const ColFmt& to) {
  if (ColFmtIsEqual(from, to)) {
    DPRINT(DEBUG_GRAPHICS, 120, "ColConvMemory(): both formats are identical - not converting\n");
    return;
  }
  uint32_t size = count * to.bytesPerPixel + offset;
  if (to.bytesPerPixel > from.bytesPerPixel) ResizeMemory(owner, size);
  uint8_t* base = Bytes(*owner) + offset;
  ColConvBlock(base, base, count, from, to);
  if (to.bytesPerPixel < from.bytesPerPixel) ResizeMemory(owner, size);
}

void ColConvPaletted(const uint8_t* indices, const void* palette, void* destination, uint32_t count,
                     const ColFmt& paletteFmt, const ColFmt& to) {
  const uint8_t* pal = Bytes(palette);
  uint8_t* d = Bytes(destination);
  // Each index byte is replaced by its palette entry, converted to the target format.
  auto one = [&](uint32_t i) {
    uint32_t v = ColConvertRead(pal + indices[i] * paletteFmt.bytesPerPixel, paletteFmt);
    ColConvertWrite(d + i * to.bytesPerPixel, ColConvPixel(v, paletteFmt, to), to);
  };
  // Indices and destination may share a buffer, as in ColConvPalettedMemory. Outputs wider than a
  // byte are therefore written from the end, so no unread index is overwritten.
  if (to.bytesPerPixel > 1) {
    for (uint32_t i = count; i-- > 0;) one(i);
  } else {
    for (uint32_t i = 0; i < count; ++i) one(i);
  }
}

void ColConvPalettedMemory(void** owner, const void* palette, uint32_t count, uint32_t offset,
                           const ColFmt& paletteFmt, const ColFmt& to) {
  // Output is never narrower than the one-byte indices, so the buffer only ever needs to grow
  // here.
  if (to.bytesPerPixel > 1) ResizeMemory(owner, count * to.bytesPerPixel + offset);
  uint8_t* base = Bytes(*owner) + offset;
  ColConvPaletted(base, palette, base, count, paletteFmt, to);
}

void ColConvHalveImageSize(const void* source, void* destination, uint32_t width, uint32_t height, const ColFmt& fmt) {
  // Each 2x2 block becomes one pixel, so both sides must be even and nonzero.
  if (width == 0 || height == 0 || (width & 1) || (height & 1))
    ABORT("ColConvHalveImageSize(): width or height is odd (or zero sized)");
  const uint8_t* s = Bytes(source);
  uint8_t* d = Bytes(destination);
  uint32_t bpp = fmt.bytesPerPixel, row = width * bpp;
  const ColComponent* cs[4] = {&fmt.red, &fmt.green, &fmt.blue, &fmt.alpha};
  for (uint32_t y = 0; y < height; y += 2) {
    for (uint32_t x = 0; x < width; x += 2) {
      const uint8_t* p = s + y * row + x * bpp;
      uint32_t px[4] = {ColConvertRead(p, fmt), ColConvertRead(p + bpp, fmt), ColConvertRead(p + row, fmt),
                        ColConvertRead(p + row + bpp, fmt)};
      uint32_t out = 0;
      // Per channel, the four values are summed and shifted down by 2, rounding down: 255, 255, 0
      // and 0 give 510 >> 2 = 127. Output pixels are written consecutively, and output n never
      // lies past its block's first source pixel, so source and destination may be the same
      // buffer.
      for (const ColComponent* c : cs) {
        uint32_t sum = 0;
        for (uint32_t v : px) sum += Extract(v, *c);
        out |= ((sum >> 2) << c->shift) & c->mask;
      }
      ColConvertWrite(d, out, fmt);
      d += bpp;
    }
  }
}

void ColConvHalveMemory(void** owner, uint32_t offset, uint32_t width, uint32_t height, const ColFmt& fmt) {
  uint8_t* base = Bytes(*owner) + offset;
  ColConvHalveImageSize(base, base, width, height, fmt);
  // After halving in place, the buffer is cut to a quarter of the pixels plus the header.
  ResizeMemory(owner, (width / 2) * (height / 2) * fmt.bytesPerPixel + offset);
}

void ColConvSetAlpha(void* pixels, uint32_t alpha, const ColFmt& fmt, uint32_t count) {
  // Only the alpha bits change. In a format without alpha both masks are 0, so every pixel is
  // written back unchanged.
  uint32_t a = (AlphaTo(alpha, fmt.alpha.bits) << fmt.alpha.shift) & fmt.alpha.mask;
  uint8_t* p = Bytes(pixels);
  for (uint32_t i = 0; i < count; ++i, p += fmt.bytesPerPixel)
    ColConvertWrite(p, (ColConvertRead(p, fmt) & ~fmt.alpha.mask) | a, fmt);
}

void ColConvSetAlphaByKey(void* pixels, uint32_t key, const ColFmt& fmt, uint32_t keyAlpha, uint32_t otherAlpha,
                          uint32_t count) {
  uint32_t ka = (AlphaTo(keyAlpha, fmt.alpha.bits) << fmt.alpha.shift) & fmt.alpha.mask;
  uint32_t oa = (AlphaTo(otherAlpha, fmt.alpha.bits) << fmt.alpha.shift) & fmt.alpha.mask;
  // Only the colour bits are compared, so the key's own alpha bits make no difference.
  uint32_t colourBits = fmt.allBits & ~fmt.alpha.mask;
  uint8_t* p = Bytes(pixels);
  for (uint32_t i = 0; i < count; ++i, p += fmt.bytesPerPixel) {
    uint32_t v = ColConvertRead(p, fmt);
    ColConvertWrite(p, (v & ~fmt.alpha.mask) | ((v & colourBits) == (key & colourBits) ? ka : oa), fmt);
  }
}

uint8_t ColConv565ToCubeIndex(uint16_t c) {
  uint32_t r5 = (c >> 11) & 31, g6 = (c >> 5) & 63, b5 = c & 31;
  // Red and blue are scaled to 0-5 and green to 0-6. The index is 1 + 42r + 6g + b, ranging 1-252,
  // so index 0 stays free: white 0xFFFF gives r 5, g 6, b 5, so 1 + 210 + 36 + 5 = 252.
  uint32_t r = r5 * 6 / 32, g = g6 * 7 / 64, b = b5 * 6 / 32;
  return static_cast<uint8_t>(1 + 42 * r + 6 * g + b);
}

void ColConv565ToCube(void* buffer, uint32_t count) {
  uint8_t* p = Bytes(buffer);
  // Runs in place, from 2 bytes to 1 per pixel. Byte i is written only after its source bytes 2i
  // and 2i+1 are read, and every later source byte lies above it.
  for (uint32_t i = 0; i < count; ++i) p[i] = ColConv565ToCubeIndex(static_cast<uint16_t>(p[2 * i] | (p[2 * i + 1] << 8)));
}

void ColConv565ToCubeTrans(void* buffer, uint32_t count, uint16_t transparent) {
  uint8_t* p = Bytes(buffer);
  for (uint32_t i = 0; i < count; ++i) {
    uint16_t c = static_cast<uint16_t>(p[2 * i] | (p[2 * i + 1] << 8));
    // The transparent colour takes index 0, which the cube leaves unused.
    p[i] = c == transparent ? 0 : ColConv565ToCubeIndex(c);
  }
}

void ColConvMakeCubePalette(uint8_t* palette) {
  // Every entry first gets a grey from its own index, then entries 1-252 are overwritten with the
  // cube. Entries 0 and 253-255 keep the grey.
  for (int k = 0; k < 768; ++k) palette[k] = static_cast<uint8_t>((k / 3) * 4);
  uint8_t* e = palette + 3;
  // Blue varies fastest, matching ColConv565ToCubeIndex's order, and each channel is scaled to
  // 0-63.
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 7; ++g)
      for (int b = 0; b < 6; ++b) {
        *e++ = static_cast<uint8_t>(64 * r / 6);
        *e++ = static_cast<uint8_t>(64 * g / 7);
        *e++ = static_cast<uint8_t>(64 * b / 6);
      }
}

void ColConvPalTo565(void* buffer, const uint8_t* palette, uint32_t count) {
  uint8_t* p = Bytes(buffer);
  // Runs in place from 1 byte to 2 per pixel, so it goes from the end to avoid overwriting unread
  // indices.
  for (uint32_t i = count; i-- > 0;) {
    const uint8_t* e = palette + 3 * p[i];
    // Palette channels run 0-63: red and blue are halved to 5 bits and green kept at 6, so (63,
    // 63, 63) gives 31*2048 + 63*32 + 31 = 0xFFFF.
    uint16_t w = static_cast<uint16_t>((e[0] / 2) * 2048 + e[1] * 32 + e[2] / 2);
    p[2 * i] = static_cast<uint8_t>(w);
    p[2 * i + 1] = static_cast<uint8_t>(w >> 8);
  }
}
