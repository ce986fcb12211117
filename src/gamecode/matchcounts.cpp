#include "gamecode/matchcounts.h"

#include "engine/reset.h"

MatchCounts Counts;

void MatchCounts_Reset() { Counts = MatchCounts{}; }
REGISTER_RESET(RESET_MATCH_PLAY, MatchCounts_Reset);
