// Video playback of FILM animations (see mcivideo.h).
#include "engine/mcivideo.h"

#include <cstdio>
#include <cstring>

#include "engine/colconv.h"
#include "engine/debug.h"
#include "engine/dxdraw.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/mem_win.h"
#include "engine/pakfile.h"
#include "engine/reset.h"
#include "engine/timerint.h"
#include "engine/film_reader.h"
#include "platform/platform.h"

#define ABORT_FILE "mcivideo"

namespace {

constexpr int kKeyEscape = 1;
constexpr int kKeyScrollLock = 70;
constexpr int16_t kPakReady = 2;
constexpr int kMaxPut = 4096;  // widest and tallest video and destination rectangle

struct VideoDevice {
  uint32_t id;      // 0: none open
  uint32_t nextId;  // the id the next open gets
  Film* film;
  uint8_t* fileBytes;  // owner of a plain file's bytes (the film reads from them)
  int width, height;   // of the video
  WinHandle window;
  bool placed;
  int left, top, putWidth, putHeight;
  uint8_t* frame;   // owner: the decoded frame, width x height
  uint8_t* scaled;  // owner: the frame at the destination size (when it differs)
  uint8_t* pixels;  // owner: the frame in the screen's pixel format
  bool playing;
  uint32_t framesDecoded;
  MCIVideoStatus status;
};

VideoDevice gVideo;

void ClearStatus(MCIVideoStatus* s) {
  *s = {};
  s->mode = -1;
}

// ---- the frames ----

// The film's palette, or a grey ramp until a frame has given one; 6-bit
// components unless a component above 63 shows it to be 8-bit.
const uint8_t* FramePalette(const Film* film, const ColFmt** format) {
  static uint8_t grey[FILM_PALETTE_SIZE];
  if (!film->hasPalette) {
    for (int i = 0; i < 256; ++i) grey[3 * i] = grey[3 * i + 1] = grey[3 * i + 2] = static_cast<uint8_t>(i / 4);
    *format = &ColFmtPal666;
    return grey;
  }
  *format = &ColFmtPal666;
  for (uint32_t i = 0; i < FILM_PALETTE_SIZE; ++i)
    if (film->palette[i] > 63) {
      *format = &ColFmtRGB888;
      break;
    }
  return film->palette;
}

void FreeBuffers() {
  if (gVideo.frame) FreeMemory(&gVideo.frame);
  if (gVideo.scaled) FreeMemory(&gVideo.scaled);
  if (gVideo.pixels) FreeMemory(&gVideo.pixels);
}

// Draws the current frame at the destination rectangle.
void DrawFrame() {
  if (GfxState == GFX_STATE_NONE) return;
  const uint8_t* frame = gVideo.frame;
  const int w = gVideo.putWidth, h = gVideo.putHeight;
  if (gVideo.scaled) {
    BlitScaled(0, 0, gVideo.width, gVideo.height, gVideo.frame, w, h, gVideo.scaled, w);
    frame = gVideo.scaled;
  }
  const ColFmt* paletteFormat;
  const uint8_t* palette = FramePalette(gVideo.film, &paletteFormat);
  const uint32_t count = static_cast<uint32_t>(w) * static_cast<uint32_t>(h);
  if (GfxState == GFX_STATE_PALETTE) {
    uint8_t rgb[FILM_PALETTE_SIZE];
    const int shift = paletteFormat == &ColFmtRGB888 ? 2 : 0;
    for (uint32_t i = 0; i < FILM_PALETTE_SIZE; ++i) rgb[i] = static_cast<uint8_t>(palette[i] >> shift);
    SetPalette(rgb);
    GfxPutRect(gVideo.left, gVideo.top, w, h, frame);
    return;
  }
  ColConvPaletted(frame, palette, gVideo.pixels, count, *paletteFormat, GfxScreen.colourFormat);
  GfxPutRect(gVideo.left, gVideo.top, w, h, gVideo.pixels);
}

// The device plays on its own: shows every frame that is due by now (frame
// k at k x 8 ticks after the start; frames that fell behind are decoded and
// only the last of them drawn) and stops at the film's end or at a frame the
// reader refuses.
void ServiceDevice() {
  if (!gVideo.id || !gVideo.playing) return;
  const uint32_t elapsed = TimerTicks - gVideo.status.startTick;
  bool drawn = false;
  while (gVideo.playing && elapsed >= gVideo.framesDecoded * MCIVIDEO_TICKS_PER_FRAME) {
    uint32_t type = 0;
    const FilmResult result = DecodeFilmFrame(gVideo.film, gVideo.frame, &type);
    if (result == FILM_OK) {
      ++gVideo.framesDecoded;
      drawn = true;
      continue;
    }
    gVideo.playing = false;
    if (result == FILM_AT_END) {
      gVideo.status.stop = MCIVIDEO_STOP_ENDED;
    } else {
      gVideo.status.stop = MCIVIDEO_STOP_FILM_ERROR;
      gVideo.status.filmError = result;
      std::printf("Error: MCIVideoIsPlaying(): frame %u: %s", gVideo.framesDecoded, MCIVideoFilmErrorText(result));
      if (result == FILM_ERR_UNKNOWN_TYPE)
        std::printf(" %d (version %s)", static_cast<int>(type), (gVideo.film->version >> 16) == 3 ? "3" : "1/2");
      std::printf("\n");
    }
  }
  if (drawn) {
    DrawFrame();
    gVideo.status.framesShown = gVideo.framesDecoded;
  }
}

// Handles one window message when one waits (else gives the processor away
// until the next tick); while the application is in the background the
// message loop waits for it to come back.
void HandleOneMessage() {
  if (!WinIsAppReady()) {
    WinMessageHandler();
    return;
  }
  PlatMsg peek;
  if (PlatPeekMessage(&peek, false))
    WinIdleMessageHandler();
  else
    PlatYield();
}

// Stops the loop: Escape (with the flag), a mouse button (with
// USEBESTMODE); Scroll Lock grabs the screen.
MCIVideoStop UserStop(uint32_t flags) {
  if (KeyWasPressed(kKeyScrollLock)) GfxScreenGrab();
  if ((flags & MCIVIDEO_ESCAPE) && KeyWasPressed(kKeyEscape)) return MCIVIDEO_STOP_ESCAPE;
  if (flags & MCIVIDEO_USEBESTMODE) {
    int dx, dy, buttons;
    ReadMouseDriver(&dx, &dy, &buttons);
    if (buttons) return MCIVIDEO_STOP_MOUSE;
  }
  return MCIVIDEO_STOP_NONE;
}

// Room in the memory budget for a block of the given size.
bool RoomFor(uint64_t size) {
  const MemoryStats memory = GetMemoryStats();
  const uint64_t room = memory.budget > memory.total + 4 ? memory.budget - memory.total - 4 : 0;
  return size <= room;
}

// A film read whole into a block of the device's own; null (the block freed)
// when the bytes are not a film.
Film* OpenFilmBytes(const char* fileName, uint8_t** bytes, uint32_t size) {
  Film* film = OpenFilmMemory(*bytes, size);
  if (!film) {
    std::printf("Error: MCIVideoOpen(): '%s' is not a film\n", fileName);
    FreeMemory(bytes);
  }
  return film;
}

bool CheckSize(const char* fileName, uint64_t size) {
  if (size >= FILM_HEADER_SIZE && RoomFor(size)) return true;
  std::printf("Error: MCIVideoOpen(): '%s' is %s (%llu bytes)\n", fileName,
              size < FILM_HEADER_SIZE ? "too short for a film" : "too large for memory",
              static_cast<unsigned long long>(size));
  return false;
}

// Opens the film: from the pak system when it is packed there (read in place
// when stored plain, else unpacked whole into a block of the device's own),
// else as a plain file read whole into such a block; null when neither works.
Film* OpenFilmFile(const char* fileName, uint8_t** bytes) {
  if (PakFileStatus() == kPakReady && std::strlen(fileName) <= static_cast<size_t>(PAK_MAX_NAME)) {
    char name[PAK_MAX_NAME + 1];
    std::strcpy(name, fileName);
    PakNormaliseName(name);
    if (const PakFileEntry* entry = SearchFile(name)) {
      if (!(entry->flags & PAK_FLAG_COMPRESSED)) return OpenFilm(fileName);
      if (!CheckSize(fileName, entry->unpackedSize)) return nullptr;
      PakFileEntry* handle = PakOpenFile(fileName);
      AllocateMemory(bytes, handle->unpackedSize, ManualNoMove);
      const uint32_t size = PakReadWhole(*bytes, handle);
      PakCloseFile(handle);
      return OpenFilmBytes(fileName, bytes, size);
    }
  }
  if (!DOSFileExists(fileName)) {
    std::printf("Error: MCIVideoOpen(): no file '%s'\n", fileName);
    return nullptr;
  }
  FILE* f = DOSOpenFile(fileName);
  const int64_t size = PlatFileSize(f);
  if (size < 0 || !CheckSize(fileName, static_cast<uint64_t>(size))) {
    DOSCloseFile(f);
    return nullptr;
  }
  AllocateMemory(bytes, static_cast<uint32_t>(size), ManualNoMove);
  const size_t got = std::fread(*bytes, 1, static_cast<size_t>(size), f);
  DOSCloseFile(f);
  if (got != static_cast<size_t>(size)) {
    std::printf("Error: MCIVideoOpen(): reading '%s' failed\n", fileName);
    FreeMemory(bytes);
    return nullptr;
  }
  return OpenFilmBytes(fileName, bytes, static_cast<uint32_t>(size));
}

}  // namespace

// ---- the device's steps ----

void MCIVideoOpen(const char* fileName) {
  if (gVideo.id) ABORT("mci open failed");
  // A plain file's bytes belong to the device's own owner pointer.
  Film* film = fileName ? OpenFilmFile(fileName, &gVideo.fileBytes) : nullptr;
  if (!film) ABORT("mci open failed");
  gVideo.film = film;
  gVideo.width = film->width;
  gVideo.height = film->height;
  gVideo.window = nullptr;
  gVideo.placed = false;
  gVideo.playing = false;
  gVideo.framesDecoded = 0;
  if (gVideo.nextId == 0) gVideo.nextId = 1;
  gVideo.id = gVideo.nextId++;
  DPRINT(DEBUG_GRAPHICS, 10, "MCIVideoOpen(): '%s' is %d x %d, device %u\n", fileName, gVideo.width, gVideo.height,
         gVideo.id);
}

void MCIVideoGetSize(int* width, int* height) {
  if (!gVideo.id || gVideo.width <= 0 || gVideo.height <= 0) ABORT("mci rect");
  *width = gVideo.width;
  *height = gVideo.height;
}

void MCIVideoSetWindow(WinHandle window) {
  if (!gVideo.id || !window) ABORT("mci window hwnd");
  gVideo.window = window;
}

void MCIVideoPut(int left, int top, int width, int height) {
  if (!gVideo.id || gVideo.playing || width <= 0 || height <= 0 || width > kMaxPut || height > kMaxPut)
    ABORT("mci put");
  gVideo.placed = true;
  gVideo.left = left;
  gVideo.top = top;
  gVideo.putWidth = width;
  gVideo.putHeight = height;
}

void MCIVideoStartPlay() {
  if (!gVideo.id || !gVideo.window || !TimerRunning() || gVideo.width <= 0 || gVideo.height <= 0 ||
      gVideo.width > kMaxPut || gVideo.height > kMaxPut)
    ABORT("mci play");
  if (!gVideo.placed) MCIVideoPut(0, 0, gVideo.width, gVideo.height);
  // From the first frame: a film read before starts again.
  gVideo.film->position = FILM_HEADER_SIZE;
  gVideo.film->hasPalette = false;
  FreeBuffers();
  const uint32_t area = static_cast<uint32_t>(gVideo.width) * static_cast<uint32_t>(gVideo.height);
  const uint32_t putArea = static_cast<uint32_t>(gVideo.putWidth) * static_cast<uint32_t>(gVideo.putHeight);
  AllocateMemory(&gVideo.frame, area, ManualFree);
  std::memset(gVideo.frame, 0, area);
  if (gVideo.putWidth != gVideo.width || gVideo.putHeight != gVideo.height)
    AllocateMemory(&gVideo.scaled, putArea, ManualFree);
  AllocateMemory(&gVideo.pixels, putArea * 4, ManualFree);
  gVideo.playing = true;
  gVideo.framesDecoded = 0;
  gVideo.status.left = gVideo.left;
  gVideo.status.top = gVideo.top;
  gVideo.status.width = gVideo.width;
  gVideo.status.height = gVideo.height;
  gVideo.status.framesShown = 0;
  gVideo.status.stop = MCIVIDEO_STOP_NONE;
  gVideo.status.filmError = 0;
  gVideo.status.startTick = TimerTicks;
  ServiceDevice();
}

int MCIVideoIsPlaying() {
  if (!gVideo.id) ABORT("mci status");
  ServiceDevice();
  return gVideo.playing ? 1 : 0;
}

void MCIVideoClose() {
  if (!gVideo.id) ABORT("mci close");
  FreeBuffers();
  CloseFilm(gVideo.film);
  gVideo.film = nullptr;
  if (gVideo.fileBytes) FreeMemory(&gVideo.fileBytes);
  gVideo.playing = false;
  gVideo.window = nullptr;
  gVideo.placed = false;
  gVideo.id = 0;
}

uint32_t MCIVideoDeviceId() { return gVideo.id; }

const MCIVideoStatus& MCIVideoLastStatus() { return gVideo.status; }

const char* MCIVideoFilmErrorText(int filmResult) {
  switch (filmResult) {
    case FILM_ERR_FRAME_SIZE: return "ReadFilmFrame(): frame size wrong";
    case FILM_ERR_OBSOLETE_PALETTE: return "ReadFilmFrame(): obsolete 'Frame_Palette' found";
    case FILM_ERR_UNKNOWN_TYPE: return "ReadFilmFrame(): Unknown frame type";
    case FILM_ERR_UNKNOWN_VERSION: return "ReadFilmFrame(): unknown film version";
    case FILM_ERR_STORED_SIZE: return "ReadFilmFrame(): uncompressed frame wrong size";
    case FILM_ERR_DECOMPRESS: return "ReadFilmFrame(): failed to decompress";
    default: return "ReadFilmFrame(): no error";
  }
}

// ---- the whole playback ----

int MCIVideoPlay(const char* fileName, uint32_t flags) {
  ClearStatus(&gVideo.status);
  int width, height;
  MCIVideoOpen(fileName);
  MCIVideoGetSize(&width, &height);
  if (!(flags & MCIVIDEO_USEBESTMODE)) ABORT("Error: currently non-USEBESTMODE not supported");

  int16_t mode = -1;
  for (int type = 1; type <= 3 && mode < 0; ++type) mode = GfxFindSmallestModeAny(width, height, type);
  if (mode < 0) {
    DPRINT(DEBUG_GRAPHICS, 10, "MCIVideoPlay(): no mode holds %d x %d\n", width, height);
    MCIVideoClose();
    return MCIVIDEO_NO_MODE;
  }
  gVideo.status.mode = mode;

  // The playback needs a mode of its own: the caller's screen is put aside.
  GfxCallerScreen caller;
  GfxPutCallerScreenAside(&caller, "MCIVideoPlay()");
  SetGraphicMode(mode, 0);
  ResetMouseDriver();
  const int screenWidth = static_cast<int>(GfxScreen.width), screenHeight = static_cast<int>(GfxScreen.height);
  auto restore = [&] {
    RestoreGraphicMode();
    GfxBringCallerScreenBack(&caller);
  };
  if (screenWidth < width || screenHeight < height) {
    MCIVideoClose();
    restore();
    return MCIVIDEO_NO_MODE;
  }

  const bool ownKeyboard = !KeyIsInitialised();
  if (ownKeyboard) InitKeyboardInterrupt();
  KeyWasPressed(kKeyEscape);  // an Escape from before the video does not stop it
  MCIVideoSetWindow(WinGetMainWindow());
  MCIVideoPut((screenWidth - width) / 2, (screenHeight - height) / 2, width, height);
  MCIVideoStartPlay();
  DPRINT(DEBUG_GRAPHICS, 10, "MCIVideoPlay(): %d x %d at %d,%d in mode %d (%d x %d)\n", width, height,
         gVideo.left, gVideo.top, mode, screenWidth, screenHeight);
  const uint32_t waitEnd = TimerTicks + MCIVIDEO_START_WAIT_TICKS;
  while (TimerTicks < waitEnd) {
    HandleOneMessage();
    ServiceDevice();
  }

  MCIVideoStop stop = MCIVIDEO_STOP_NONE;
  for (;;) {
    HandleOneMessage();
    if (!MCIVideoIsPlaying()) break;
    stop = UserStop(flags);
    if (stop != MCIVIDEO_STOP_NONE) break;
  }
  if (stop != MCIVIDEO_STOP_NONE) gVideo.status.stop = stop;
  const bool filmError = gVideo.status.stop == MCIVIDEO_STOP_FILM_ERROR;

  MCIVideoClose();
  if (ownKeyboard) ClearKeyboardInterrupt();
  restore();
  return filmError ? MCIVIDEO_FILM_ERROR : 0;
}

void MCIVideoReset() {
  // Blocks belong to the memory manager, whose own reset frees them.
  // The pak system forgets its open files in its own reset.
  if (gVideo.film) {
    gVideo.film->file = nullptr;
    CloseFilm(gVideo.film);
  }
  gVideo = {};
  gVideo.nextId = 1;
  ClearStatus(&gVideo.status);
}
REGISTER_RESET(RESET_ENGINE, MCIVideoReset);
