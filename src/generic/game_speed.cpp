// The game speed of the "Commentary" and "Scanner" views (see game_speed.h).
#include "generic/game_speed.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/timerint.h"

// The boxes are half-open, so no point hits both: (3, 459) is the last row of the upper, faster
// button (n 0, giving +1) and (3, 460) is the first row of the lower one (giving -1).
int GameSpeed_ButtonAt(int x, int y) {
  for (int n = 0; n < 2; ++n) {
    const ScreenBox& b = GAME_SPEED_BUTTONS[n];
    if (x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height) return n == 0 ? 1 : -1;
  }
  return 0;
}

int16_t GameSpeed_Clamp(int index) { return static_cast<int16_t>(std::clamp(index, 0, GAME_SPEED_COUNT - 1)); }

void GameSpeed_LineText(int16_t index, char* out, size_t size) {
  std::snprintf(out, size, "%s x %d", "Speed", GAME_SPEEDS[GameSpeed_Clamp(index)] / GAME_SPEED_UNIT);
}

void GameSpeed_StartPacing(GameSpeedPacing& pacing) {
  pacing.target = static_cast<double>(TimerTicks.load());
  pacing.skipped = 0;
}

bool GameSpeed_PaceFrame(GameSpeedPacing& pacing, int16_t index) {
  const int speed = GAME_SPEEDS[GameSpeed_Clamp(index)];
  pacing.target += 100.0 / speed;
  // Example at setting 6 (1250): the due time moves 0.08 ticks a frame, and up to 62 late frames
  // (1250 / 20) are skipped in a row before one is drawn anyway; at setting 0 (50) a frame takes 2
  // ticks and at most 2 are skipped.
  if (static_cast<double>(TimerTicks.load()) > pacing.target && pacing.skipped < speed / 20) {
    ++pacing.skipped;
    return false;
  }
  pacing.skipped = 0;
  WaitUntilTick(static_cast<uint32_t>(std::ceil(pacing.target)));
  const double now = static_cast<double>(TimerTicks.load());
  // Still more than a tick late after the wait: the due time restarts from now, so the lost time
  // does not pile up.
  if (now > pacing.target + 1.0) pacing.target = now;
  return true;
}
