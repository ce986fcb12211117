// The per-period counts of the players' play with the ball.
#include "gamecode/periodplay.h"

#include "engine/reset.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchstate.h"

namespace {

// One set of counts for each period 0-4, indexed as the header gives them. It is zero-initialised
// at namespace scope and cleared again by the reset.
PeriodPlayCounts gCounts[5];

// The live period is clamped into 0-4, so a negative period counts under 0 and any above 4 under
// 4.
PeriodPlayCounts& Counts() { return gCounts[period < 0 ? 0 : period > 4 ? 4 : period]; }

}  // namespace

void NoteRestartKick() { ++Counts().restartKicks; }

// SideOf(object) picks which of the two takes counters grows.
void NoteStillBallTake(int object) { ++Counts().takes[SideOf(object)]; }

const PeriodPlayCounts& PeriodPlayCountsOf(int p) { return gCounts[p < 0 ? 0 : p > 4 ? 4 : p]; }

void PeriodPlay_Reset() {
  for (PeriodPlayCounts& c : gCounts) c = {};
}
REGISTER_RESET(RESET_MATCH_PLAY, PeriodPlay_Reset);
