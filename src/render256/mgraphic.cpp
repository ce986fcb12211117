// The match's 2D graphics.
#include "render256/mgraphic.h"

#include <algorithm>
#include <cstdio>

#include "engine/debug.h"
#include "engine/gfx0.h"
#include "engine/mem_win.h"
#include "engine/pakfile.h"
#include "engine/reset.h"
#include "engine/timerint.h"
#include "render256/swscreen.h"

// Entries with a size field of 0 take that size from the file's header on first load; entries with
// a size above 0 fix what the file must hold (the shadow mask one 64 x 64 frame, the replay bar 20
// frames of 42 x 52).
const GraphicSlot MGraphicTable[MGRAPHIC_COUNT] = {
    {"SHADOW", 1, SHADOW_MASK_SIZE, SHADOW_MASK_SIZE, nullptr},
    {"REPBAR", REPBAR_FRAMES, REPBAR_BUTTON_WIDTH, REPBAR_BUTTON_HEIGHT, nullptr},
    {"mouse", 0, 0, 0, nullptr},
    {"fonts\\6high", 0, 0, 0, nullptr},
    {"fonts\\6high_y", 0, 0, 0, nullptr},
    {"hilite\\HiLight", 0, 0, 0, nullptr},
    {"hilite\\ball2", 0, 0, 0, nullptr},
    {"hilite\\digifont", 0, 0, 0, nullptr},
    {"hilite\\arrows", 0, 0, 0, nullptr},
    {"hilite\\arrows2", 0, 0, 0, nullptr},
    {"hilite\\plus", 0, 0, 0, nullptr},
    {"hilite\\spin", 0, 0, 0, nullptr},
    {"hilite\\spin2", 0, 0, 0, nullptr},
    {"hilite\\spinout", 0, 0, 0, nullptr},
    {"hilite\\bars", 0, 0, 0, nullptr},
    {"hilite\\tickbox", 0, 0, 0, nullptr},
    {"hilite\\cards", 0, 0, 0, nullptr},
    {"hilite\\pitch", 0, 0, 0, nullptr},
    {"hilite\\players", 0, 0, 0, nullptr},
    {"hilite\\shirts", 0, 0, 0, nullptr},
    {"hilite\\isoicons", 0, 0, 0, nullptr},
    {"hilite\\smlltck", 0, 0, 0, nullptr},
    {"hilite\\smshirts", 0, 0, 0, nullptr},
    {"skid", 0, 0, 0, nullptr},
    {"scanner\\camviews", 0, 0, 0, nullptr},
    {"scanner\\PANEL", 0, 0, 0, nullptr},
    {"scanner\\buttons", 0, 0, 0, nullptr},
    {"scanner\\arrows", 0, 0, 0, nullptr},
    {"scanner\\arrwmask", 0, 0, 0, nullptr},
    {"scanner\\scan", 0, 0, 0, nullptr},
    {"scanner\\hand", 0, 0, 0, nullptr},
    {"newpitch", 0, 0, 0, nullptr},
    {"scanner\\stickmen", 0, 0, 0, nullptr},
    {"Alldisc", 0, 0, 0, nullptr},
    {"igscan", 0, 0, 0, nullptr},
};

namespace {

// The working copy of the table; `pixels` is filled on load and the zero size fields are filled
// from the file, so a reset brings back the fixed sizes as well as emptying `pixels`.
GraphicSlot gSlots[MGRAPHIC_COUNT];

void MGraphicState_Reset() {
  // The blocks belong to the memory layer, which its own reset empties.
  std::copy(std::begin(MGraphicTable), std::end(MGraphicTable), std::begin(gSlots));
}

void CheckNumber(int graphic, const char* format) {
  if (graphic < 0 || graphic >= MGRAPHIC_COUNT) FatalError(format, graphic);
}

// A size of the file against the slot's: a fixed one must match.
void TakeSize(int32_t* field, int32_t fromFile, const char* what, const char* path) {
  // Below 1 means "take the file's": a mouse width of 0 becomes the header's width, but a file
  // giving the replay bar a width of 40 against its fixed 42 is fatal.
  if (*field < 1)
    *field = fromFile;
  else if (*field != fromFile)
    FatalError("Error: MGraphic_Load(): '%s' has %s %d, not %d\n", path, what, fromFile, *field);
}

// Where an aligned box of `size` along an edge of `extent` starts.
int AlignedStart(int code, int at, int size, int extent) {
  // Code 1 measures from the near edge, 2 centres on the middle, and anything else measures from
  // the far edge. With an extent of 320, `at` 0 and `size` 42: code 1 gives 0, code 2 gives 160 -
  // 21 = 139, code 3 gives 278. Callers reject code 0 before this.
  switch (code) {
    case 1: return at;
    case 2: return extent / 2 + at - size / 2;
    default: return extent - at - size;
  }
}

}  // namespace

REGISTER_RESET(RESET_RENDER, MGraphicState_Reset);

void MGraphic_Reset() { MGraphicState_Reset(); }

// A slot whose `pixels` is null is read whole from the pak, and its header and image are decoded
// and checked against the slot's sizes. Only after that does the block turn from ManualFree to
// AutoFree. The last-use stamp is refreshed on every call, loaded or not.
void MGraphic_Load(int graphic) {
  CheckNumber(graphic, "MGraphGetItem():- Invalid graphic number %d\n");
  GraphicSlot& slot = gSlots[graphic];
  if (slot.pixels == nullptr) {
    char path[256];
    // For example "MISCGFX\hilite\arrows.gfx".
    std::snprintf(path, sizeof path, "%s\\%s.gfx", MGRAPHIC_DIR, slot.name);
    const uint32_t size = PakLoadFile(path, &slot.pixels, ManualFree);
    Gfx0Header header;
    if (Gfx0Decode(slot.pixels, size, &header)) FatalError("MGraphic_Load():- Invalid header - %s", path);
    if (const char* why = Gfx0DecodeImage(slot.pixels, size, 1, &header))
      FatalError("Error: MGraphic_Load(): '%s': %s\n", path, why);
    TakeSize(&slot.frames, static_cast<int32_t>(header.frames), "frames", path);
    TakeSize(&slot.width, static_cast<int32_t>(header.width), "width", path);
    TakeSize(&slot.height, static_cast<int32_t>(header.height), "height", path);
    SetMemoryType(&slot.pixels, AutoFree);
  }
  SetMemoryLastUse(&slot.pixels, TimerTicks.load());
}

GraphicSlot* MGraphGetItem(int graphic) {
  CheckNumber(graphic, "MGraphGetItem():- Invalid graphic number - %d\n");
  MGraphic_Load(graphic);
  return &gSlots[graphic];
}

// Frames lie one after another, each width x height bytes: frame 10 of the replay bar starts 10 *
// 42 * 52 = 21840 bytes into the pixels. The 64-bit product keeps a large frame number from
// overflowing int.
const uint8_t* MGraphFrame(const GraphicSlot* slot, int frame) {
  return Gfx0Pixels(slot->pixels) + static_cast<int64_t>(frame) * slot->width * slot->height;
}

void DrawCellClipped(GfxBuffer* buffer, int x, int y, const uint8_t* source, int sourceStride, int width, int height,
                     const uint8_t* lut) {
  // A missing buffer or cell draws nothing, with no error.
  if (buffer == nullptr || buffer->pixels == nullptr || source == nullptr) return;
  // c0/r0 are the cell columns and rows cut off left and above, and c1/r1 the first ones past the
  // buffer's right and bottom edges. With x = -5, a width of 20 and a buffer 320 wide, c0 = 5 and
  // c1 = 20, so 15 columns go to buffer column 0. A cell wholly outside gives c1 <= c0 or r1 <= r0
  // and copies nothing. 64-bit arithmetic keeps `width - x` from overflowing.
  const int64_t c0 = std::max<int64_t>(0, -static_cast<int64_t>(x));
  const int64_t r0 = std::max<int64_t>(0, -static_cast<int64_t>(y));
  const int64_t c1 = std::min<int64_t>(width, static_cast<int64_t>(buffer->width) - x);
  const int64_t r1 = std::min<int64_t>(height, static_cast<int64_t>(buffer->height) - y);
  // Pointers only ever into the buffer and the cell: start at the first
  // column kept.
  for (int64_t r = r0; r < r1; ++r) {
    const uint8_t* s = source + r * sourceStride + c0;
    uint8_t* d = buffer->pixels + (y + r) * buffer->stride + (x + c0);
    for (int64_t c = 0; c < c1 - c0; ++c)
      if (s[c] != 0) d[c] = lut != nullptr ? lut[s[c]] : s[c];
  }
}

// Both the across and the down field must be 1-3; 0 in either aborts.
void MGraphDisplay2DGraphic(int x, int y, int width, int height, int align, int graphic, int frame) {
  if ((align & 3) == 0 || ((align >> 2) & 3) == 0)
    AbortError("zv256\\mgraphic", __LINE__, "MGraphDisplay2DGraphic(): invalid align type");
  const GraphicSlot* slot = MGraphGetItem(graphic);
  // The cell keeps the frame's row stride (`slot->width`), so a smaller width or height crops the
  // frame's top-left part rather than scaling it.
  if (width < 1 || width > slot->width) width = slot->width;
  if (height < 1 || height > slot->height) height = slot->height;
  if (frame < 1 || frame >= slot->frames) frame = 0;
  // Aligned within the view; GAME_SCREEN_BORDER then shifts view coordinates into game-screen
  // coordinates.
  const int left = AlignedStart(align & 3, x, width, ScreenWidth);
  const int top = AlignedStart((align >> 2) & 3, y, height, ScreenHeight);
  DrawCellClipped(GetGameScreen(), left + GAME_SCREEN_BORDER, top + GAME_SCREEN_BORDER, MGraphFrame(slot, frame),
                  slot->width, width, height, nullptr);
}

// No alignment and no cropping here: (x, y) is the frame's top left in view coordinates.
void MGraphDisplay2DGraphicLUT(int x, int y, int graphic, int frame, const uint8_t* lut) {
  const GraphicSlot* slot = MGraphGetItem(graphic);
  if (frame < 0 || frame >= slot->frames) FatalError("MGraphDisplay2DGraphicLUT():Bad frame %d\n", frame);
  DrawCellClipped(GetGameScreen(), x + GAME_SCREEN_BORDER, y + GAME_SCREEN_BORDER, MGraphFrame(slot, frame),
                  slot->width, slot->width, slot->height, lut);
}
