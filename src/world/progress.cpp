/*
 * Holds the progress words; each season reset returns them to no bar.
 */
#include "world/progress.h"

#include "engine/reset.h"

ProgressWordPair ProgressWords = {-1, -1};

void ProgressWords_Reset() { ProgressWords = {-1, -1}; }

REGISTER_RESET(RESET_SEASON, ProgressWords_Reset);
