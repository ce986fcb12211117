/*
 * Paces a view's frames against a tick clock and logs the rate shown. PaceMatchFrame moves the
 * deadline on and skips a late frame while the run of skips is under its limit, otherwise waits
 * out early time and restarts the deadline from the clock; CountFrameRate tallies outcomes and
 * logs once per FRAME_RATE_TICKS.
 */
#include "render256/framepace.h"

#include "engine/debug.h"

bool PaceMatchFrame(FramePace& pace, const FrameClock& clock, bool quick) {
  const int32_t now = static_cast<int32_t>(clock.now());
  int16_t limit = MAX_SKIPPED_FRAMES;
  if (quick) {
    // Two frames a tick: the deadline moves on every other frame.
    limit = MAX_SKIPPED_FRAMES_QUICK;
    if (pace.halfTick) ++pace.deadline;
    pace.halfTick = static_cast<int16_t>(!pace.halfTick);
  } else {
    pace.deadline += FRAME_TICKS;
  }
  if (pace.deadline < now && pace.skipped < limit) {
    ++pace.skipped;
    return false;
  }
  if (now < pace.deadline) clock.waitUntil(static_cast<uint32_t>(pace.deadline));
  // Restarting from the clock drops any lateness, so a frame drawn late never leaves a backlog of
  // due frames.
  pace.deadline = static_cast<int32_t>(clock.now());
  pace.skipped = 0;
  return true;
}

void StartFrameRateCount(FrameRateCount& count, uint32_t now) {
  count.stamp = now;
  count.shown = count.skipped = 0;
}

void CountFrameRate(FrameRateCount& count, uint32_t now, bool shown, const char* view) {
  if (shown)
    ++count.shown;
  else
    ++count.skipped;
  const uint32_t elapsed = now - count.stamp;
  if (elapsed < FRAME_RATE_TICKS) return;
  DPRINT(DEBUG_GRAPHICS, 10, "%s: %.1f frames a second shown (%d in %u ticks, %d skipped)\n", view,
         count.shown * static_cast<double>(FRAME_RATE_TICKS) / elapsed, count.shown, elapsed, count.skipped);
  StartFrameRateCount(count, now);
}
