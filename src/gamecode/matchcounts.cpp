// The match's counts for the headless instrument.
#include "gamecode/matchcounts.h"

#include "engine/reset.h"

MatchCounts MatchCountsNow;

void MatchCounts_Reset() { MatchCountsNow = MatchCounts{}; }
REGISTER_RESET(RESET_MATCH_PLAY, MatchCounts_Reset);
