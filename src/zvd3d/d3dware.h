// The watched match ("Watch") drawn in full 3D through the 3D device: the
// pitch, shadows, ground marks, stadium, people, ball, flags and goals seen
// through the match camera, then the overlay (score, clock, captions, names,
// mini scanner, event box, replay bar), paced against the tick counter.
#pragma once

#include <cstdint>

// Sets the display mode and loads everything for the match (aborts when the
// chosen renderer is not the 3D device).
void D3DGame_Init();
// Per frame: the camera; once per two ticks the strip and the ticker.
void D3DGame_Update();
// Paces and draws one frame and shows it. A frame whose time has already
// passed is skipped whole (nothing drawn): answers 0; 1 when drawn (the Watch
// display then reads the match's input).
int D3DGame_RenderFrame();
// The screen y where the replay bar starts in "Watch" (display mode 2 only;
// any other mode is fatal): the 3D screen's bar when the 3D device draws the
// match, else the software screen's.
int FindTopOfReplayBar();
// Frees everything D3DGame_Init made.
void D3DGame_Release();
// The highlights' countdown from the 3D frame.
void D3DGame_UpdateHighlight();

// The fade over the picture: the last thing drawn is the whole screen in the
// black of colour list 17 + step, step D3D_FADE_STEPS (black) falling by one
// every frame drawn to 0 (none). The paced frames fade the match in at their
// first frame and at every cut into or out of a replay.
constexpr int D3D_FADE_STEPS = 10;
void D3DGame_StartFade();
int D3DGame_FadeStep();

// Draws the frame now, without pacing, showing or input (tools, tests).
void D3DGame_DrawFrame();
// The overlay alone (tests).
void D3DGame_DrawOverlay();

// One step of the pacing: the deadline moves on by 2 ticks (half a tick in
// quick watch); answers whether the frame is drawn, false when `now` is
// already past the new deadline.
bool D3DGame_PaceFrame(double* deadline, uint32_t now, bool quick);
// The stencil test of the shadows: each pixel darkened by one shadow at most.
void D3DGame_SetShadowStencil();

// The pacing: the deadline in ticks, whether the device has a stencil buffer
// at the mode's depth, frames drawn and skipped since Init.
double D3DGame_Deadline();
bool D3DGame_HasStencil();
int D3DGame_FramesDrawn();
int D3DGame_FramesSkipped();
// The clock of the pacing; tests put a fake one in (nullptr: the tick counter).
struct D3DGameClock {
  uint32_t (*now)();
  void (*waitUntil)(uint32_t tick);
};
void D3DGame_SetClock(const D3DGameClock* clock);

// The clock text of the overlay for the current period ("%3d:%02d"); while a
// replay the user runs blinks its clock off, "Replay".
void D3DGame_ClockText(char* out, int size);
// A side's score row ("%s - %2d", or "%s - %2d (%d)" in a second leg).
void D3DGame_ScoreText(int side, char* out, int size);

// The event box of the day's other fixtures, drawn with the icon layer.
void DisplayEvent2_D3D(int event);

void D3DGame_Reset();
