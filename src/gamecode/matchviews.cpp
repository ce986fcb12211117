// The empty views and the display of the set-up's mode.
#include "gamecode/matchviews.h"

#include "engine/reset.h"
#include "gamecode/matchframe.h"

namespace {

void Nothing() {}
void NothingForSide(int) {}

// Every callback of this display does nothing; ShownMatchDisplay also hands it back for a display
// mode outside 0-2.
constexpr MatchDisplay kNoDisplay{Nothing, Nothing, Nothing, Nothing};

// The entries follow MatchViews' field order. watchIn3D answers 0, so Watch mode falls to
// watchSoftware, and loadReplaySlot answers 0, which means no stored replay can be loaded.
constexpr MatchViews kEmptyViews{
    [](int, int, int, int, int, int) {},
    Nothing,
    [](int, int) {},
    [](int) {},
    [](int, int, int) {},
    [](int, int) {},
    kNoDisplay,
    kNoDisplay,
    kNoDisplay,
    kNoDisplay,
    [] { return 0; },
    NothingForSide,
    NothingForSide,
    Nothing,
    NothingForSide,
    [] { return 0; },
};

}  // namespace

MatchViews CurrentMatchViews = kEmptyViews;

MatchViews EmptyMatchViews() { return kEmptyViews; }

const MatchDisplay& ShownMatchDisplay() {
  // Mode 2 asks watchIn3D on every call, so the choice between the 3D and the software display
  // follows its current answer.
  switch (MatchDisplayMode()) {
    case 0:
      return CurrentMatchViews.commentary;
    case 1:
      return CurrentMatchViews.scanner;
    case 2:
      return CurrentMatchViews.watchIn3D() ? CurrentMatchViews.watch3D : CurrentMatchViews.watchSoftware;
    default:
      return kNoDisplay;
  }
}

void MatchViews_Reset() { CurrentMatchViews = kEmptyViews; }

REGISTER_RESET(RESET_MATCH, MatchViews_Reset);
