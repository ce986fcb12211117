// The pace of the "Watch" frames: a frame is due every 2 ticks (50 a
// second), every half tick in quick watch; a late frame is skipped, though
// never more than a few in a row.
#pragma once

#include <cstdint>

// Frames of the normal pace are due every FRAME_TICKS ticks (50 a second).
constexpr int32_t FRAME_TICKS = 2;
// Late frames skipped in a row before one is drawn anyway.
constexpr int16_t MAX_SKIPPED_FRAMES = 2;
constexpr int16_t MAX_SKIPPED_FRAMES_QUICK = 8;

// The clock the pacing reads and waits on; tests put a fake one in.
struct FrameClock {
  uint32_t (*now)();
  void (*waitUntil)(uint32_t tick);
};

// One view's pacing state.
struct FramePace {
  int32_t deadline;  // tick by which the next frame is due
  int16_t skipped;   // frames skipped in a row
  int16_t halfTick;  // quick watch: 1 when the deadline stands half a tick on
};

// Advances the deadline and answers whether this frame is drawn (waiting for
// its tick when it is early) or skipped.
bool PaceMatchFrame(FramePace& pace, const FrameClock& clock, bool quick);

// The log's count of frames shown (graphics channel, level 10): once a second
// of the match clock, the frames shown in that second and those the pacing
// skipped, scaled to a whole second when the line comes late. Both views log
// it in the same words, so that one tool reads either.
struct FrameRateCount {
  uint32_t stamp;  // the tick this second's count began at
  int shown, skipped;
};
constexpr uint32_t FRAME_RATE_TICKS = 100;
void StartFrameRateCount(FrameRateCount& count, uint32_t now);
// One frame shown or skipped at tick now; view names the log's line.
void CountFrameRate(FrameRateCount& count, uint32_t now, bool shown, const char* view);
