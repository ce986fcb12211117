#include "generic/watchedviews.h"

#include <gtest/gtest.h>

#include <functional>

#include "gamecode/comments.h"
#include "gamecode/highlight.h"
#include "gamecode/matchframe.h"
#include "gamecode/matchrec.h"
#include "engine/bytes.h"
#include "render256/vidopt.h"
#include "support/engine_fixture.h"

namespace {

class WatchedViewsTest : public EngineTest {};

// Each part of the game's views reaches the game's own routine, and the
// empty views do nothing there.
TEST_F(WatchedViewsTest, TheGamesViewsReachTheirRoutinesAndTheEmptyOnesNone) {
  struct Case {
    const char* name;
    std::function<void(const MatchViews&)> use;
    std::function<int()> seen;  // what the routine leaves behind, a count
  };
  const Case cases[] = {
      {"the commentator's line", [](const MatchViews& v) { v.sayComment(86, 0, 1, 20, -1, 0); },
       [] { return static_cast<int>(CommentarySerial()); }},
      {"a goal's highlight", [](const MatchViews& v) { v.activateHighlight(0, 100); },
       [] { return static_cast<int>(GetHighlightCount()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetEngine();
    const int before = c.seen();
    c.use(EmptyMatchViews());
    EXPECT_EQ(c.seen(), before);
    c.use(WatchedMatchViews());
    EXPECT_EQ(c.seen(), before + 1);
  }
}

// The Watch mode's display is the 3D device's when the video options chose
// it, else the software renderer's; the empty views draw it by neither.
TEST_F(WatchedViewsTest, TheWatchModeFollowsTheVideoOptions) {
  StoreI16(GetMatchSetupRecord() + SETUP_DISPLAY_MODE, MATCH_DISPLAY_WATCH);
  CurrentMatchViews = WatchedMatchViews();
  EXPECT_EQ(CurrentMatchViews.watchIn3D(), static_cast<int>(VideoMatchIsDirect3D()));
  const MatchDisplay& expected =
      VideoMatchIsDirect3D() ? CurrentMatchViews.watch3D : CurrentMatchViews.watchSoftware;
  EXPECT_EQ(&ShownMatchDisplay(), &expected);
  CurrentMatchViews = EmptyMatchViews();
  EXPECT_EQ(CurrentMatchViews.watchIn3D(), 0);
  EXPECT_EQ(CurrentMatchViews.loadReplaySlot(), 0);
}

}  // namespace
