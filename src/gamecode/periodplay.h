// What the players did with the ball in each period of the match, for the
// tools' per-period summary: the restarts played by their takers and each
// side's takes of a still ball. Cleared with the match's play.
#pragma once

#include <cstdint>

struct PeriodPlayCounts {
  int32_t restartKicks;  // restarts played by a taker (throws, deliveries, set-piece shots)
  int32_t takes[2];      // times each side's active player took a still ball at his feet
};

// A restart played by its taker.
void NoteRestartKick();
// The object took a still ball at his feet.
void NoteStillBallTake(int object);
// The counts of period p (0-4).
const PeriodPlayCounts& PeriodPlayCountsOf(int p);

void PeriodPlay_Reset();
