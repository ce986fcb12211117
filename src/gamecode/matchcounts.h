// What one match did, counted for the headless instrument (matchsim
// --counts): one struct, cleared as every match starts. A count is one
// increment where the thing happens.
#pragma once

#include <cstdint>

struct MatchCounts {
  // Changes made by each side, and the computer manager's reason for each
  // change it asked for.
  int32_t substitutions[2];
  int32_t subsForInjury, subsForStrain, subsForRating, subsForKeeper;
  int32_t subsOfHurtPlayers;  // a computer side's hurt man replaced at the foul
  // Penalties of the match (not of a shoot-out): given, and missed.
  int32_t penaltiesGiven, penaltiesMissed;
};
extern MatchCounts MatchCountsNow;

void MatchCounts_Reset();
