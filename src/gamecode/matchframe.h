// The loop of one period and the display dispatch of the three modes
// (0 Commentary, 1 Scanner, 2 Watch).
#pragma once

#include "engine/stepprobe.h"

// The frame loop's window for tests (engine/stepprobe.h), unset in the game:
// while set, the loop's fixed steps are reported to it by name and not run
// ("poll", "keyFlush", "officials", "capture", "replay",
// "restore", and "hands" with the ball and its holder).
extern StepProbe MatchFrameStepProbe;

// The match set-up's display mode: 0 Commentary, 1 Scanner, 2 Watch (full 3D).
int MatchDisplayMode();
constexpr int MATCH_DISPLAY_WATCH = 2;

void MatchFrame();
void UpdateMatchDisplay();
void PresentMatchFrame();
void CreateMatchEnvironment();
void DestroyMatchEnvironment();
