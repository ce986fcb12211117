// filmtool: makes FILM animations and plays them through the engine's video
// playback.
//
//   filmtool make OUT --size WxH --frames N
//   filmtool play FILE [--esc] [-fullscreen] [-debug SETTING]
//
// make writes a synthetic film (version 2): a first frame with its palette (a
// colour wheel), then raw frames of diagonal colour bands that slide along
// and a black box with a white rim that crosses the picture; every 16th
// frame brings the palette again, turned a little (the colours cycle).
//
// play runs MCIVideoPlay on the file with USEBESTMODE (a click stops it) and,
// with --esc, Escape stopping it too; Scroll Lock grabs the screen. It prints
// what the playback came to:
//
//   filmtool: MCIVideoPlay() = 0
//   filmtool: ended after 60 frames; 320 x 240 at 160,120 in mode 4 (640 x 480 16 bit colour)
//
// Exit status 0 played (to the end or stopped), 1 an engine error (the film
// could not be opened or a frame was refused), 2 bad arguments, 3 no display
// mode holds the film. Headless (SDL_VIDEODRIVER=dummy) the film plays by
// itself; an event script (GAFFERON_EVENTS, with GAFFERON_CLOCK=virtual) can
// press keys and click meanwhile.
#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "demo_engine.h"
#include "engine/bytes.h"
#include "engine/gfx.h"
#include "engine/mcivideo.h"
#include "engine/reset.h"
#include "engine/film_reader.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

constexpr int kMaxSide = 4096;
constexpr int kMaxFrames = 100000;
constexpr uint32_t kMemoryKb = 9500;
constexpr uint32_t kMaxMemoryKb = 1u << 20;  // a gigabyte

int Usage() {
  std::fprintf(stderr,
               "usage: filmtool make OUT --size WxH --frames N\n"
               "       filmtool play FILE [--esc] [-fullscreen] [-debug SETTING]\n");
  return 2;
}

bool ParseInt(const char* text, int low, int high, int* out) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != 0 || value < low || value > high) return false;
  *out = static_cast<int>(value);
  return true;
}

bool ParseSize(const char* text, int* width, int* height) {
  const char* x = std::strchr(text, 'x');
  if (!x) return false;
  const std::string w(text, x);
  return ParseInt(w.c_str(), 1, kMaxSide, width) && ParseInt(x + 1, 1, kMaxSide, height);
}

// A colour wheel of 6-bit components, turned by `turn` entries.
void MakePalette(uint8_t* palette, int turn) {
  for (int i = 0; i < 256; ++i) {
    const int hue = (i + turn) & 255, sector = hue / 43, step = (hue % 43) * 63 / 42;
    int r = 0, g = 0, b = 0;
    switch (sector) {
      case 0: r = 63, g = step; break;
      case 1: r = 63 - step, g = 63; break;
      case 2: g = 63, b = step; break;
      case 3: g = 63 - step, b = 63; break;
      case 4: r = step, b = 63; break;
      default: r = 63, b = 63 - step; break;
    }
    palette[3 * i] = static_cast<uint8_t>(r);
    palette[3 * i + 1] = static_cast<uint8_t>(g);
    palette[3 * i + 2] = static_cast<uint8_t>(b);
  }
  // Two fixed entries for the box: black and white.
  palette[0] = palette[1] = palette[2] = 0;
  palette[765] = palette[766] = palette[767] = 63;
}

void DrawFrame(std::vector<uint8_t>& pixels, int width, int height, int frame, int frames) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(1 + ((x + y + 4 * frame) / 4) % 254);
  // The box crosses from left to right over the film.
  const int box = std::max(4, std::min(width, height) / 4);
  const int left = frames > 1 ? (width - box) * frame / (frames - 1) : 0, top = (height - box) / 2;
  for (int y = top; y < top + box; ++y)
    for (int x = left; x < left + box; ++x) {
      if (x < 0 || y < 0 || x >= width || y >= height) continue;
      const bool rim = x < left + 2 || x >= left + box - 2 || y < top + 2 || y >= top + box - 2;
      pixels[static_cast<size_t>(y) * width + x] = rim ? 255 : 0;
    }
}

int Make(int argc, char** argv) {
  if (argc < 3) return Usage();
  const char* out = argv[2];
  int width = 0, height = 0, frames = 0;
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      if (!ParseSize(argv[++i], &width, &height)) return Usage();
    } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      if (!ParseInt(argv[++i], 1, kMaxFrames, &frames)) return Usage();
    } else {
      return Usage();
    }
  }
  if (!width || !frames) return Usage();
  const uint64_t frameBytes = static_cast<uint64_t>(width) * height + FILM_PALETTE_SIZE + 8;
  if (FILM_HEADER_SIZE + frameBytes * frames > 0xFFFFFFFFull) {
    std::fprintf(stderr, "filmtool: a film of %d frames of %d x %d is too large\n", frames, width, height);
    return 2;
  }

  FILE* f = std::fopen(out, "wb");
  if (!f) {
    std::fprintf(stderr, "filmtool: cannot write '%s'\n", out);
    return 1;
  }
  // Written a frame at a time: a large film need not fit in memory.
  std::vector<uint8_t> chunk;
  AppendFilmHeader(&chunk, 2, static_cast<uint16_t>(width), static_cast<uint16_t>(height));
  bool ok = std::fwrite(chunk.data(), 1, chunk.size(), f) == chunk.size();
  // The pixels, with room after them for a frame's palette.
  const size_t area = static_cast<size_t>(width) * height;
  std::vector<uint8_t> pixels(area + FILM_PALETTE_SIZE);
  for (int frame = 0; frame < frames && ok; ++frame) {
    DrawFrame(pixels, width, height, frame, frames);
    const bool withPalette = frame % 16 == 0;
    if (withPalette) MakePalette(pixels.data() + area, frame);
    const uint32_t length = static_cast<uint32_t>(area + (withPalette ? FILM_PALETTE_SIZE : 0));
    chunk.clear();
    AppendFilmFrame(&chunk, withPalette ? FILM_RAW_PALETTE : FILM_RAW, pixels.data(), length, length);
    ok = std::fwrite(chunk.data(), 1, chunk.size(), f) == chunk.size();
  }
  if (std::fclose(f) != 0) ok = false;
  if (!ok) {
    std::fprintf(stderr, "filmtool: writing '%s' failed\n", out);
    return 1;
  }
  std::printf("filmtool: wrote '%s': %d frames of %d x %d\n", out, frames, width, height);
  return 0;
}

const char* StopText(MCIVideoStop stop) {
  switch (stop) {
    case MCIVIDEO_STOP_ENDED: return "ended";
    case MCIVIDEO_STOP_ESCAPE: return "stopped by Escape";
    case MCIVIDEO_STOP_MOUSE: return "stopped by a click";
    case MCIVIDEO_STOP_FILM_ERROR: return "stopped by a bad frame";
    default: return "not played";
  }
}

int Play(int argc, char** argv) {
  const char* file = nullptr;
  uint32_t flags = MCIVIDEO_USEBESTMODE;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--esc") == 0) {
      flags |= MCIVIDEO_ESCAPE;
    } else if (strcasecmp(argv[i], "-debug") == 0 && i + 1 < argc) {
      ++i;
    } else if (strcasecmp(argv[i], "-fullscreen") == 0) {
    } else if (!file && argv[i][0] != '-') {
      file = argv[i];
    } else {
      return Usage();
    }
  }
  if (!file) return Usage();

  // Room for the film read whole beside the engine's own budget.
  uint32_t memoryKb = kMemoryKb;
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  if (!error) memoryKb = static_cast<uint32_t>(std::min<uintmax_t>(kMaxMemoryKb, kMemoryKb + size / 1024 + 64));

  DemoEngine demo;
  if (!DemoCommandLine(argc, argv, &demo)) return 1;
  if (const char* clock = std::getenv("GAFFERON_CLOCK"); clock && std::strcmp(clock, "virtual") == 0) {
    PlatUseVirtualClock(true);
    PlatSetVirtualAutoAdvance(true);
  }
  if (const char* script = std::getenv("GAFFERON_EVENTS"); script && *script) {
    std::string fault;
    if (!PlatLoadEventScriptFile(script, &fault)) {
      std::fprintf(stderr, "filmtool: GAFFERON_EVENTS: %s\n", fault.c_str());
      demo.backend->shutdown();
      return 2;
    }
  }

  DemoEngineStart(&demo, "Gafferon 2000 filmtool", memoryKb, 1, false);
  const int result = MCIVideoPlay(file, flags);
  const MCIVideoStatus& s = MCIVideoLastStatus();
  std::printf("filmtool: MCIVideoPlay() = %d\n", result);
  if (s.mode >= 0) {
    const GfxMode& m = GfxModeList[s.mode];
    std::printf("filmtool: %s after %u frames; %d x %d at %d,%d in mode %d (%d x %d %s)\n", StopText(s.stop),
                s.framesShown, s.width, s.height, s.left, s.top, s.mode, m.width, m.height,
                GfxModeTypeNames[m.type & 3]);
  }
  std::fflush(stdout);
  DemoEngineStop(&demo);
  if (result == MCIVIDEO_NO_MODE) return 3;
  return result == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  if (std::strcmp(argv[1], "make") == 0) return Make(argc, argv);
  if (std::strcmp(argv[1], "play") != 0) return Usage();
  ResetModulesFrom(RESET_ENGINE);
  return Play(argc, argv);
}
