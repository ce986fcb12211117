// The loading bar.
#include "engine/loading_bar.h"

#include <cstddef>
#include <cstring>

#include "engine/bytes.h"
#include "engine/colconv.h"
#include "engine/debug.h"
#include "engine/gfx0.h"
#include "engine/gfx.h"
#include "engine/mem_win.h"
#include "engine/pakfile.h"
#include "engine/poll.h"
#include "engine/reset.h"

#define ABORT_FILE "loadbar"

const char LOADBAR_EMPTY_FILE[] = "zvdata\\loadicon.gfx";
const char LOADBAR_FULL_FILE[] = "zvdata\\loadico1.gfx";
const char LOADBAR_PALETTE_FILE[] = "zvdata\\loadico1.pal";

namespace {

// 256 colours of three one-byte components.
constexpr uint32_t kPaletteSize = 768;
constexpr int32_t kPollFlags = 1;

// The single bar shared by every function below.
LoadBarState gLoadBar;

// Below 0 (or not a number) gives 0, above 1 gives 1.
float Clamp01(float f) {
  // !(f > 0) also catches NaN. For example, -0.3 gives 0, 0.4 stays 0.4, and 1.5 gives 1.
  if (!(f > 0.0f)) return 0.0f;
  return f > 1.0f ? 1.0f : f;
}

// done kept within 0..size; a block of no size holds nothing.
float ClampDone(float done, float size) {
  // For example, done 7 with size 5 gives 5, and done 3 with size 0 gives 0.
  if (!(done > 0.0f) || !(size > 0.0f)) return 0.0f;
  return done > size ? size : done;
}

// With no callback, the events are dropped.
void NotifyObserver(int32_t event, float fraction) {
  if (!gLoadBar.callback) return;
  LoadBarEvent e{event, gLoadBar.userData, fraction};
  gLoadBar.callback(&e);
}

// ---- the two-image bar --------------------------------------------------------

// Loads one GFX0 image whole and reads its header; a file too short for the
// header, or without the tag, is in the wrong format.
uint32_t LoadImage(const char* name, uint8_t** owner, Gfx0Header* header, const char* wrongFormat) {
  // ManualFree blocks stay until FreeImages releases them.
  uint32_t size = PakLoadFile(name, owner, ManualFree);
  if (Gfx0Decode(*owner, size, header)) ABORT(wrongFormat);
  return size;
}

void FreeImages(LoadBarGfx* gfx) {
  if (gfx->emptyImage) FreeMemory(&gfx->emptyImage);
  if (gfx->fullImage) FreeMemory(&gfx->fullImage);
}

void ClearScreen(const LoadBarGfx* gfx) {
  GfxClearScreen();
  if (gfx->flags & LOADBAR_GFX_FLIP) GfxFlip();
}

// Earlier images are freed first, so a repeated START replaces them. The size checks ensure one
// offset scheme fits both images, frame for frame.
void StartGfx(LoadBarGfx* gfx) {
  FreeImages(gfx);
  Gfx0Header empty, full;
  const uint32_t emptySize =
      LoadImage(gfx->emptyName, &gfx->emptyImage, &empty, "LoadBarGfx_Callback(): empty graphic in wrong format");
  const uint32_t fullSize =
      LoadImage(gfx->fullName, &gfx->fullImage, &full, "LoadBarGfx_Callback(): full graphic in wrong format");
  const uint32_t width = empty.width, height = empty.height;
  if (width != full.width || height != full.height || emptySize != fullSize)
    ABORT("LoadBarGfx_Callback(): empty size different from full size");
  // One frame is shown, whatever the frame count says.
  if (Gfx0FileSize(empty, 1, 1) != emptySize)
    ABORT("LoadBarGfx_Callback(): graphic in the wrong format (must be 256 colour)");
  // A negative start would take columns before the image's first.
  if (gfx->barStart < 0 || gfx->barStart > static_cast<int32_t>(width) || gfx->barEnd > static_cast<int32_t>(width) ||
      gfx->barStart >= gfx->barEnd)
    ABORT("LoadBarGfx_Callback(): bar start/end values out of range");

  uint8_t* palette = nullptr;
  // Anything but exactly 768 bytes aborts.
  if (PakLoadFile(gfx->paletteName, &palette, ManualFree) != kPaletteSize)
    ABORT("LoadBarGfx_Callback(): palette file wrong size");

  ClearScreen(gfx);
  const uint32_t pixels = width * height;
  // In direct colour, both images are converted in place to the screen's format, so each pixel
  // grows to bytesPerPixel. Otherwise they stay 8-bit and the palette goes to the screen.
  if (GfxState == GFX_STATE_DIRECT) {
    ColConvPalettedMemory(reinterpret_cast<void**>(&gfx->emptyImage), palette, pixels, GFX0_HEADER_SIZE, ColFmtRGB888,
                          GfxScreen.colourFormat);
    ColConvPalettedMemory(reinterpret_cast<void**>(&gfx->fullImage), palette, pixels, GFX0_HEADER_SIZE, ColFmtRGB888,
                          GfxScreen.colourFormat);
  } else {
    // The screen palette holds 6-bit components.
    uint8_t screen[kPaletteSize];
    // For example, an 8-bit component of 255 becomes 255 >> 2 = 63.
    for (uint32_t i = 0; i < kPaletteSize; ++i) screen[i] = static_cast<uint8_t>(palette[i] >> 2);
    SetPalette(screen);
  }
  // Freed in both branches once its colours are used.
  FreeMemory(&palette);
  gfx->width = static_cast<int32_t>(width);
  gfx->height = static_cast<int32_t>(height);
}

void StopGfx(LoadBarGfx* gfx) {
  FreeImages(gfx);
  ClearScreen(gfx);
}

void DrawGfx(const LoadBarGfx* gfx, float fraction) {
  // Draws nothing before START has loaded the images.
  if (!gfx->emptyImage || !gfx->fullImage) return;
  const int32_t width = gfx->width, height = gfx->height;
  // A screen smaller than the image skips the draw, so the centring below never goes negative. For
  // example, a screen 640 wide and an image 480 wide give x = 80.
  if (GfxScreen.width < static_cast<uint32_t>(width) || GfxScreen.height < static_cast<uint32_t>(height)) return;
  const int x = static_cast<int>((GfxScreen.width - static_cast<uint32_t>(width)) / 2);
  const int y = static_cast<int>((GfxScreen.height - static_cast<uint32_t>(height)) / 2);

  // The split column, kept within the bar whatever the fraction.
  int32_t split = gfx->barStart + static_cast<int32_t>(static_cast<float>(gfx->barEnd - gfx->barStart) * Clamp01(fraction));
  // For example, start 32, end 450 and fraction 0.5 give 32 + 418 * 0.5 = 241.
  if (split < gfx->barStart) split = gfx->barStart;
  if (split > gfx->barEnd) split = gfx->barEnd;

  // After conversion in direct colour a pixel has the screen's width; otherwise it is one byte.
  const int bpp = GfxState == GFX_STATE_DIRECT ? static_cast<int>(GfxScreen.colourFormat.bytesPerPixel) : 1;
  const uint8_t* full = Gfx0Pixels(gfx->fullImage);
  // Points at the split column of the empty image's first row.
  const uint8_t* empty = Gfx0Pixels(gfx->emptyImage) + static_cast<std::ptrdiff_t>(split) * bpp;
  // In each call, the columns drawn plus the stride argument make one image row: the full image
  // gives the left part and the empty image the rest.
  if (split > 0) GfxPutRectStride(x, y, split, height, full, width - split);
  if (split < width) GfxPutRectStride(x + split, y, width - split, height, empty, split);
  if (gfx->flags & LOADBAR_GFX_FLIP) GfxFlip();
}

}  // namespace

// ---- the block stack --------------------------------------------------------------

void LoadBar_Init(LoadBarCallback callback, void* userData) {
  // A second Init while running aborts. The root block has size 1, done 0 and weight 1.
  if (gLoadBar.active) ABORT("LoadBar_Init(): the loading bar is already running");
  gLoadBar = LoadBarState{};
  gLoadBar.blocks[0] = {1.0f, 0.0f, 1.0f};
  gLoadBar.depth = 0;
  gLoadBar.callback = callback;
  gLoadBar.userData = userData;
  gLoadBar.active = 1;
  // The handle is kept for LoadBar_Uninit. START is sent after the poll function is registered.
  gLoadBar.pollHandle = AddPollFunction(LoadBar_Poll, LOADBAR_POLL_RATE, kPollFlags);
  NotifyObserver(LOADBAR_EVENT_START, 0.0f);
}

void LoadBar_StartBlock(float size, float weight) {
  // While the bar is inactive, the block calls do nothing, so loading code may call them with no
  // bar shown.
  if (!gLoadBar.active) return;
  // 16 slots with the root in slot 0 allow depth 15 at most.
  if (gLoadBar.depth >= LOADBAR_MAX_BLOCKS - 1) ABORT("LoadBar_StartBlock(): the loadbar stack is full");
  gLoadBar.blocks[++gLoadBar.depth] = {size, 0.0f, weight};
  // Polls after every change so a draw that is due can happen.
  Poll();
}

void LoadBar_EndBlock() {
  if (!gLoadBar.active) return;
  if (gLoadBar.depth <= 0) ABORT("LoadBar_EndBlock(): there was no block to end!");
  // The ending block adds its weight to its parent. For example, a parent of size 10 with done 3
  // and a child of weight 4 gives done 7.
  const float weight = gLoadBar.blocks[gLoadBar.depth--].weight;
  LoadBarBlock& parent = gLoadBar.blocks[gLoadBar.depth];
  parent.done = ClampDone(parent.done + weight, parent.size);
  Poll();
}

void LoadBar_AddProgress(float amount) {
  if (!gLoadBar.active) return;
  LoadBarBlock& block = gLoadBar.blocks[gLoadBar.depth];
  // A negative amount can lower done, but never below 0.
  block.done = ClampDone(block.done + amount, block.size);
  Poll();
}

void LoadBar_Uninit() {
  if (!gLoadBar.active) ABORT("LoadBar_Uninit(): the loading bar is not running");
  // Unbalanced StartBlock and EndBlock calls are fatal here.
  if (gLoadBar.depth != 0) FatalError("Error: LoadBar_Uninit(): stack value should be 0, was %d\n", gLoadBar.depth);
  RemovePollFunction(gLoadBar.pollHandle);
  NotifyObserver(LOADBAR_EVENT_STOP, 0.0f);
  gLoadBar.active = 0;
}

float LoadBar_Fraction() {
  if (!gLoadBar.active) return 0.0f;
  // From the current block up to the root: each level's own share plus its
  // open child's share times the child's weight, in the level's units. A
  // level of no size counts as nothing done.
  float f = 0.0f;
  // For example, a root of size 10 with done 2 and an open child of weight 4 half done gives 0.2 +
  // 0.5 * 4 / 10 = 0.4.
  for (int d = gLoadBar.depth; d >= 0; --d) {
    const LoadBarBlock& b = gLoadBar.blocks[d];
    float level = 0.0f;
    if (b.size > 0.0f) {
      level = b.done / b.size;
      if (d < gLoadBar.depth) level += f * gLoadBar.blocks[d + 1].weight / b.size;
    }
    // Each level is clamped before it feeds its parent.
    f = Clamp01(level);
  }
  return Clamp01(f);
}

void LoadBar_Poll() {
  if (!gLoadBar.active) return;
  // Works out the fraction and hands it to the callback as a DRAW event.
  NotifyObserver(LOADBAR_EVENT_DRAW, LoadBar_Fraction());
}

const LoadBarState& LoadBar_State() { return gLoadBar; }

void LoadBarGfx_Callback(const LoadBarEvent* event) {
  // A null event or null user data aborts; unknown events are ignored.
  if (!event || !event->userData) ABORT("LoadBarGfx_Callback(): UserData must not be NULL");
  LoadBarGfx* gfx = static_cast<LoadBarGfx*>(event->userData);
  switch (event->event) {
    case LOADBAR_EVENT_START: StartGfx(gfx); break;
    case LOADBAR_EVENT_STOP: StopGfx(gfx); break;
    case LOADBAR_EVENT_DRAW: DrawGfx(gfx, event->fraction); break;
    default: break;
  }
}

void LoadBar_Reset() { gLoadBar = LoadBarState{}; }
REGISTER_RESET(RESET_MENUS, LoadBar_Reset);

void LoadBar_InitGame(LoadBarGfx* gfx) {
  *gfx = LoadBarGfx{};
  gfx->emptyName = LOADBAR_EMPTY_FILE;
  gfx->fullName = LOADBAR_FULL_FILE;
  gfx->paletteName = LOADBAR_PALETTE_FILE;
  gfx->barStart = LOADBAR_BAR_START;
  gfx->barEnd = LOADBAR_BAR_END;
  LoadBar_Init(LoadBarGfx_Callback, gfx);
}
