// The game speed of the two views that run a match on the menu screen,
// "Commentary" (generic/analysis.h) and "Scanner" (generic/overlay.h): the
// speed table, the two buttons that step the speed, the speed line and the
// pacing of the match's frames by the speed.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int GAME_SPEED_COUNT = 7;
// Match frames per 100 ticks at each setting. The speed line counts in steps
// of the slowest, 50 frames a second: "x 1", "x 2", "x 5" ... "x 25".
constexpr int16_t GAME_SPEEDS[GAME_SPEED_COUNT] = {50, 100, 250, 500, 750, 1000, 1250};
constexpr int16_t GAME_SPEED_DEFAULT = 2;
constexpr int GAME_SPEED_UNIT = 50;

// A rectangle of the 640 x 480 menu screen.
struct ScreenBox {
  int16_t x, y, width, height;
};
// The two buttons left of the speed line: the upper one raises the setting
// by one, the lower one lowers it; each also ends a pause.
constexpr ScreenBox GAME_SPEED_BUTTONS[2] = {{3, 444, 32, 16}, {3, 460, 32, 20}};
// +1 for a point on the faster button, -1 on the slower one, else 0.
int GameSpeed_ButtonAt(int x, int y);

// The setting clamped to the table.
int16_t GameSpeed_Clamp(int index);
// The speed line, "Speed x N", of the setting.
void GameSpeed_LineText(int16_t index, char* out, size_t size);

// The pacing of one view: the tick the next frame is due at and the frames
// skipped in a row.
struct GameSpeedPacing {
  double target = 0;  // ticks; a float loses the fraction once the tick count is large
  int32_t skipped = 0;
};
// The next frame is due now.
void GameSpeed_StartPacing(GameSpeedPacing& pacing);
// One match frame at the setting: true when the frame is drawn (after
// waiting for its time), false when it is skipped. Each frame is due 100 /
// speed ticks after the one before. A frame already late is skipped (the
// match still advances), at most speed / 20 of them in a row; a drawn frame
// waits for its tick. The due time keeps its fraction while the view keeps
// up, so that a speed above a frame a tick (the view drawing one frame a
// tick and skipping the others) reaches its rate; a view that fell behind
// beyond its skips starts again from now.
bool GameSpeed_PaceFrame(GameSpeedPacing& pacing, int16_t index);
