// The match's bitmap fonts.
#include "render256/fontgame.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/debug.h"
#include "engine/gfx0.h"
#include "engine/mem_win.h"
#include "engine/pakfile.h"
#include "engine/reset.h"
#include "engine/timerint.h"
#include "render256/mgraphic.h"
#include "render256/swscreen.h"

// Each slot's name points into this table (see FontState_Reset).
const char* const FontNames[FONT_COUNT] = {"fnt12w", "fnt16w", "fnt24w", "fnt12y", "fnt16y", "fnt24y"};

namespace {

constexpr const char* kSource = "zv256\\fontgame";

// Per-font loaded files plus the current font used by FONT_DisplayText. FONT_SetFont stores any
// value; it is range-checked only when FONT_GetItem uses it.
struct FontState {
  FontSlot slots[FONT_COUNT];
  int current;
};
FontState gFont;

void FontState_Reset() {
  // The blocks belong to the memory layer, which its own reset empties.
  std::memset(&gFont, 0, sizeof gFont);
  for (int i = 0; i < FONT_COUNT; ++i) gFont.slots[i].name = FontNames[i];
}

void LoadFontFiles(FontSlot& slot) {
  // Either block may be missing on its own, so any block still held is freed before both are
  // reloaded together.
  if (slot.glyphs != nullptr) FreeMemory(&slot.glyphs);
  if (slot.advance != nullptr) FreeMemory(&slot.advance);
  const std::string gfx = DOSMakePath(FONT_DIR, slot.name, "gfx");
  const uint32_t size = PakLoadFile(gfx.c_str(), &slot.glyphs, ManualFree);
  Gfx0Header header;
  // A non-zero answer from Gfx0Decode means the header is bad. Gfx0DecodeImage answers a reason
  // string on failure, for 1 byte a pixel.
  if (Gfx0Decode(slot.glyphs, size, &header)) AbortError(kSource, __LINE__, "FONT_Load():- Invalid header");
  if (const char* why = Gfx0DecodeImage(slot.glyphs, size, 1, &header))
    FatalError("Error: FONT_Load(): '%s': %s\n", gfx.c_str(), why);
  slot.glyphWidth = static_cast<int16_t>(header.width);
  slot.glyphHeight = static_cast<int16_t>(header.height);
  slot.glyphCount = static_cast<int32_t>(header.frames);
  const std::string wid = DOSMakePath(FONT_DIR, slot.name, "wid");
  const uint32_t widths = PakLoadFile(wid.c_str(), &slot.advance, ManualFree);
  // The .wid file holds one advance byte per glyph, so its byte count must equal the glyph count.
  if (widths != static_cast<uint32_t>(slot.glyphCount))
    FatalError("Error: FONT_Load(): '%s' holds %u advances for %d glyphs\n", wid.c_str(), widths, slot.glyphCount);
  // Both are caches only once both are here: loading the second must not
  // evict the first.
  SetMemoryType(&slot.glyphs, AutoFree);
  SetMemoryType(&slot.advance, AutoFree);
}

void DrawText(GfxBuffer* buffer, const FontSlot* slot, const char* text, int x, int y) {
  if (text == nullptr) return;
  // The pen is 64-bit, so summing advances cannot overflow. A glyph whose x would not fit an int
  // is skipped while the pen keeps advancing.
  int64_t pen = x;
  for (const char* p = text; *p != 0; ++p) {
    const int g = FontGlyphOf(slot, static_cast<unsigned char>(*p));
    // A character with no glyph is skipped and adds no advance.
    if (g < 0) continue;
    if (pen > INT32_MIN && pen < INT32_MAX)
      DrawCellClipped(buffer, static_cast<int>(pen), y, FontGlyph(slot, g), slot->glyphWidth, slot->glyphWidth,
                      slot->glyphHeight, nullptr);
    pen += slot->advance[g];
  }
}

// Where an aligned span of `size` ends up for the alignment field `code`.
int ScreenPoint(int code, int at, int extent) {
  // Code 1 counts from the left or top edge, 2 from the centre, and 3 from the right or bottom
  // edge. With extent 320 and at 10 these give 10, 170 and 310.
  return code == 1 ? at : code == 2 ? extent / 2 + at : extent - at;
}
// Code 1 starts the text at the point, 2 centres it, and 3 ends it there; a width of 100 with code
// 2 shifts by 50.
int TextShift(int code, int size) { return code == 1 ? 0 : code == 2 ? size / 2 : size; }

}  // namespace

REGISTER_RESET(RESET_RENDER, FontState_Reset);

void FontGame_Reset() { FontState_Reset(); }

void FONT_Load(int font) {
  if (font < 0 || font >= FONT_COUNT) AbortError(kSource, __LINE__, "FONT_Load():- Invalid font number");
  FontSlot& slot = gFont.slots[font];
  // Reloads only when a block is gone, as after a reset or once the memory layer has freed an
  // AutoFree block.
  if (slot.glyphs == nullptr || slot.advance == nullptr) LoadFontFiles(slot);
  // Stamping both blocks on every use marks them as recently used.
  SetMemoryLastUse(&slot.glyphs, TimerTicks.load());
  SetMemoryLastUse(&slot.advance, TimerTicks.load());
}

FontSlot* FONT_GetItem(int font) {
  if (font < 0 || font >= FONT_COUNT) AbortError(kSource, __LINE__, "FONT_GetItem(): Invalid font number");
  FONT_Load(font);
  return &gFont.slots[font];
}

const uint8_t* FontGlyph(const FontSlot* slot, int glyph) {
  // Glyphs are 1 byte a pixel, laid end to end; in a 12×16 font glyph 3 starts 576 bytes in.
  return Gfx0Pixels(slot->glyphs) + static_cast<int64_t>(glyph) * slot->glyphWidth * slot->glyphHeight;
}

int FontGlyphOf(const FontSlot* slot, unsigned char character) {
  // An optional character map picks the glyph; without one the byte itself is the glyph number. A
  // number past the last glyph answers -1.
  const int g = slot->charMap != nullptr ? slot->charMap[character] : character;
  return g < slot->glyphCount ? g : -1;
}

int FONT_GetTextWidth(const char* text, int font) {
  // Fetched before the null test, so the font is checked and loaded even for null text.
  const FontSlot* slot = FONT_GetItem(font);
  int width = 0;
  if (text == nullptr) return 0;
  for (const char* p = text; *p != 0; ++p) {
    const int g = FontGlyphOf(slot, static_cast<unsigned char>(*p));
    if (g >= 0) width += slot->advance[g];
  }
  return width;
}

void FONT_DisplayText(int x, int y, const char* text, int screenAlign, int textAlign) {
  // Each 2-bit field (horizontal in bits 0-1, vertical in bits 2-3) must be 1-3; a 0 aborts. For
  // example, 0x6 is horizontal 2 with vertical 1.
  if ((screenAlign & 3) == 0 || ((screenAlign >> 2) & 3) == 0 || (textAlign & 3) == 0 || ((textAlign >> 2) & 3) == 0)
    AbortError(kSource, __LINE__, "FONT_DisplayText(): invalid align type");
  const int width = FONT_GetTextWidth(text, gFont.current);
  const FontSlot* slot = FONT_GetItem(gFont.current);
  const int left = ScreenPoint(screenAlign & 3, x, ScreenWidth) - TextShift(textAlign & 3, width);
  const int top = ScreenPoint((screenAlign >> 2) & 3, y, ScreenHeight) - TextShift((textAlign >> 2) & 3, slot->glyphHeight);
  DrawText(GetGameScreen(), slot, text, left + GAME_SCREEN_BORDER, top + GAME_SCREEN_BORDER);
}

void FONT_DrawString(int font, const char* text, int x, int y) { FONT_DrawStringTo(GetGameScreen(), font, text, x, y); }

void FONT_DrawStringTo(GfxBuffer* buffer, int font, const char* text, int x, int y) {
  DrawText(buffer, FONT_GetItem(font), text, x, y);
}

int FONT_GetFont() { return gFont.current; }
void FONT_SetFont(int font) { gFont.current = font; }

namespace {
// Includes two bytes above 127 so that glyphs past the ASCII range show; a font whose glyphs do
// not reach them skips them.
constexpr const char* kSample = " The quick brown fox jumps over the lazy dog 0123456789 \xe9\xfc !?&%";
constexpr int kSampleGap = 2;
}  // namespace

void DrawFontSamples(GfxBuffer* buffer) {
  // One row per font: its name, then the sample, each row glyph height + 2 below the one before.
  int y = 0;
  for (int f = 0; f < FONT_COUNT; ++f) {
    const int x = 2;
    FONT_DrawStringTo(buffer, f, FontNames[f], x, y);
    FONT_DrawStringTo(buffer, f, kSample, x + FONT_GetTextWidth(FontNames[f], f), y);
    y += FONT_GetItem(f)->glyphHeight + kSampleGap;
  }
}

// Equals the y that DrawFontSamples reaches after its last row, so a buffer this tall holds every
// row.
int FontSamplesHeight() {
  int h = 0;
  for (int f = 0; f < FONT_COUNT; ++f) h += FONT_GetItem(f)->glyphHeight + kSampleGap;
  return h;
}
