// When a watched match may grab its next frame: a view that leaves unseen
// frames undrawn draws every frame this answers yes for.
#include "gamecode/matchgrabs.h"

#include "engine/timerint.h"
#include "gamecode/matchstate.h"
#include "support/engine_fixture.h"

namespace {

TEST_F(EngineTest, MatchGrabsWantTheFramesTheyMayGrab) {
  struct Case {
    const char* list;
    int period;
    int home, away;
    bool wanted;
  };
  // Fresh after a reset: no period grabbed yet, no goal seen.
  const Case cases[] = {
      {nullptr, 0, 0, 0, false},         {"", 0, 2, 1, false},         {"kickoff", 0, 0, 0, true},
      {"kickoff", 1, 1, 0, true},        {"goal", 0, 0, 0, false},     {"goal", 0, 1, 0, true},
      {"goal", 1, 0, 2, true},           {"kickoff,goal", 0, 0, 0, true}, {"goal,kickoff", 3, 0, 0, true},
      {"kickoffs", 0, 0, 0, false},      {"goals", 0, 1, 1, false},
  };
  for (const Case& c : cases) {
    MatchGrabs_Reset();
    MatchGrabs_Configure(c.list);
    period = static_cast<int8_t>(c.period);
    Score[0] = static_cast<int16_t>(c.home);
    Score[1] = static_cast<int16_t>(c.away);
    EXPECT_EQ(MatchGrabs_Wanted(), c.wanted)
        << (c.list ? c.list : "(none)") << ", period " << c.period << ", " << c.home << "-" << c.away;
  }
  Score[0] = Score[1] = 0;
  period = 0;
}

// The 3D match comes up out of black, and a replay's cut fades in too: a
// frame still under the fade is not grabbed, the grab comes with the first
// frame that shows the picture.
TEST_F(EngineTest, MatchGrabsWaitForAFrameThatShows) {
  MatchGrabs_Reset();
  MatchGrabs_Configure("kickoff,goal");
  struct Frame {
    uint32_t tick;
    int period;
    int goals;
    bool covered;
    int grabs;  // after the frame
  };
  const Frame frames[] = {
      {100, 0, 0, true, 0},   // the first frame: black
      {102, 0, 0, true, 0},   // still fading in
      {120, 0, 0, false, 1},  // the pitch shows: the kick-off
      {122, 0, 0, false, 1},
      {300, 0, 1, false, 1},  // a goal: due at 500
      {500, 0, 1, true, 1},   // due, but a replay's cut covers it
      {520, 0, 1, false, 2},
      {600, 1, 1, true, 2},   // the second half comes up out of black
      {620, 1, 1, false, 3},
  };
  for (const Frame& f : frames) {
    TimerTicks = f.tick;
    period = static_cast<int8_t>(f.period);
    Score[0] = static_cast<int16_t>(f.goals);
    MatchGrabs_FrameShown(f.covered);
    EXPECT_EQ(MatchGrabs_Count(), f.grabs) << "tick " << f.tick;
  }
  Score[0] = 0;
  period = 0;
  TimerTicks = 0;
}

}  // namespace
