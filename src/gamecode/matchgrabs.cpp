// Screen grabs of a watched match on request.
#include "gamecode/matchgrabs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/gfx.h"
#include "engine/reset.h"
#include "engine/timerint.h"
#include "gamecode/matchstate.h"

namespace {

// kickoff and goal hold which moments are listed, goalsSeen is the goal total counted so far, and
// goalDue is the tick count at or after which a pending goal is grabbed.
struct GrabState {
  bool configured;
  bool kickoff, goal;
  int lastPeriod;  // the period whose first frame was grabbed, -1 none
  int goalsSeen;
  bool goalPending;
  uint32_t goalDue;
  int grabs;
};
GrabState gGrabs;

void Grab(const char* why) {
  GfxScreenGrab();
  ++gGrabs.grabs;
  std::printf("matchgrabs: grab %d (%s, period %d, %d-%d)\n", gGrabs.grabs, why, period, Score[0], Score[1]);
}

// Matches only a whole comma-separated entry: for list "kickoff,goal" and word "goal", the hit at
// index 8 follows a comma and ends the string, so it counts, while "goals" or " goal" with a space
// would not.
bool Listed(const char* list, const char* word) {
  const size_t n = std::strlen(word);
  for (const char* p = list; (p = std::strstr(p, word)) != nullptr; p += n) {
    const bool starts = p == list || p[-1] == ',';
    const bool ends = p[n] == 0 || p[n] == ',';
    if (starts && ends) return true;
  }
  return false;
}

}  // namespace

// lastPeriod goes back to -1 so the first shown frame of any period counts as not yet grabbed.
void MatchGrabs_Reset() {
  gGrabs = GrabState{};
  gGrabs.lastPeriod = -1;
}
REGISTER_RESET(RESET_PRESENTATION, MatchGrabs_Reset);

void MatchGrabs_Configure(const char* list) {
  gGrabs.configured = true;
  gGrabs.kickoff = list != nullptr && Listed(list, "kickoff");
  gGrabs.goal = list != nullptr && Listed(list, "goal");
}

void MatchGrabs_FrameShown(bool covered) {
  // The list is read from the environment on the first call after a reset, unless a test
  // configured it first.
  if (!gGrabs.configured) MatchGrabs_Configure(std::getenv("GAFFERON_GRABS"));
  if (!gGrabs.kickoff && !gGrabs.goal) return;
  const int goals = Score[0] + Score[1];
  // A total below the count seen means the scores started again, so the kick-off and goal tracking
  // start again too.
  if (goals < gGrabs.goalsSeen) {
    // A new match: the count starts again.
    gGrabs.goalsSeen = goals;
    gGrabs.goalPending = false;
    gGrabs.lastPeriod = -1;
  }
  // On a covered frame lastPeriod stays unchanged, so the kick-off grab is retried on the next
  // frame.
  if (gGrabs.kickoff && period != gGrabs.lastPeriod && !covered) {
    gGrabs.lastPeriod = period;
    Grab("kick-off");
  }
  if (goals > gGrabs.goalsSeen) {
    gGrabs.goalsSeen = goals;
    if (gGrabs.goal) {
      gGrabs.goalPending = true;
      gGrabs.goalDue = TimerTicks.load() + GRAB_GOAL_DELAY_TICKS;
    }
  }
  // A goal scored while frames are covered is still grabbed on the first uncovered frame past its
  // due tick.
  if (gGrabs.goalPending && !covered && TimerTicks.load() >= gGrabs.goalDue) {
    gGrabs.goalPending = false;
    Grab("goal");
  }
}

// Tests the same conditions as MatchGrabs_FrameShown without changing any state; any change of the
// goal total, including a drop at a new match, counts.
bool MatchGrabs_Wanted() {
  if (!gGrabs.configured) MatchGrabs_Configure(std::getenv("GAFFERON_GRABS"));
  if (!gGrabs.kickoff && !gGrabs.goal) return false;
  const int goals = Score[0] + Score[1];
  if (goals != gGrabs.goalsSeen) return true;
  if (gGrabs.kickoff && period != gGrabs.lastPeriod) return true;
  return gGrabs.goal && gGrabs.goalPending;
}

int MatchGrabs_Count() { return gGrabs.grabs; }
