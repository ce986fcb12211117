// devselect: the device-selection dialog on its own. Starts the engine as the
// game does (without a 3D device), runs WinSelectDevice and prints its result
// and the device list's selection before and after:
//
//   devselect: before: card 0, device -1
//   devselect: WinSelectDevice() = 0
//   devselect: card 0, device 0
//
//   devselect [--software] [--all] [-fullscreen] [-debug SETTING]
//
// --software accepts software devices, --all lists every card and device even
// when it cannot be used. Exit status 0 after OK, 1 after Cancel, 2 for a bad
// command line or, headless, for a dialog no event script can answer.
// Headless (SDL_VIDEODRIVER=dummy) an event script (GAFFERON_EVENTS, with
// GAFFERON_CLOCK=virtual) works the dialog; a script that ends with the
// dialog still open ends the tool with status 3.
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "demo_engine.h"
#include "engine/dxenum.h"
#include "engine/poll.h"
#include "engine/reset.h"
#include "engine/timerint.h"
#include "engine/windlg.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// Ticks a headless run waits once its script has run out.
constexpr uint32_t kScriptGrace = 500;
uint32_t gScriptEnded;

// Headless, a dialog left open after the last scripted event would wait for
// ever: the run ends instead.
void WatchScript() {
  if (PlatPendingScriptEvents() != 0) return;
  const uint32_t now = PlatRawTicks();
  if (!gScriptEnded) gScriptEnded = now ? now : 1;
  if (now - gScriptEnded < kScriptGrace) return;
  std::printf("devselect: the event script ended with the dialog still open\n");
  PlatExitNow(3);
}

}  // namespace

int main(int argc, char** argv) {
  ResetModulesFrom(RESET_ENGINE);
  uint32_t flags = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--software") == 0) {
      flags |= WINDLG_ACCEPT_SOFTWARE;
    } else if (std::strcmp(argv[i], "--all") == 0) {
      flags |= WINDLG_LIST_ALL;
    } else if (strcasecmp(argv[i], "-debug") == 0 && i + 1 < argc) {
      ++i;
    } else if (strcasecmp(argv[i], "-fullscreen") != 0) {
      std::fprintf(stderr, "usage: devselect [--software] [--all] [-fullscreen] [-debug SETTING]\n");
      return 2;
    }
  }
  DemoEngine demo;
  if (!DemoCommandLine(argc, argv, &demo)) return 1;
  if (const char* clock = std::getenv("GAFFERON_CLOCK"); clock && std::strcmp(clock, "virtual") == 0) {
    PlatUseVirtualClock(true);
    PlatSetVirtualAutoAdvance(true);
  }
  bool scripted = false;
  if (const char* script = std::getenv("GAFFERON_EVENTS"); script && *script) {
    std::string error;
    if (!PlatLoadEventScriptFile(script, &error)) {
      std::fprintf(stderr, "devselect: GAFFERON_EVENTS: %s\n", error.c_str());
      return 2;
    }
    scripted = true;
  }
  if (SdlIsHeadless() && !scripted) {
    std::fprintf(stderr, "devselect: without a display only an event script (GAFFERON_EVENTS) can answer the dialog\n");
    demo.backend->shutdown();
    return 2;
  }

  DemoEngineStart(&demo, "Gafferon 2000 devselect", 9500, 1, false);
  int card, device;
  DXGetSelectedIndices(&card, &device);
  std::printf("devselect: before: card %d, device %d\n", card, device);
  const int16_t watch = SdlIsHeadless() ? AddPollFunction(WatchScript, 1, 0) : -1;

  const int result = WinSelectDevice(flags);

  if (watch >= 0) RemovePollFunction(watch);
  DXGetSelectedIndices(&card, &device);
  std::printf("devselect: WinSelectDevice() = %d\n", result);
  std::printf("devselect: card %d, device %d\n", card, device);
  std::fflush(stdout);
  DemoEngineStop(&demo);
  return result == 0 ? 0 : 1;
}
