// When a watched match may grab its next frame: a view that leaves unseen
// frames undrawn draws every frame this answers yes for.
#include "gamecode/matchgrabs.h"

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

}  // namespace
