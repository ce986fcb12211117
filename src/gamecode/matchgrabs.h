// Screen grabs of a watched match on request: GAFFERON_GRABS lists the
// moments ("kickoff", "goal", comma separated) at which the shown frame is
// written to grab%04d.tga (the engine's grab, the next free number). Every
// view calls MatchGrabs_FrameShown once it has shown a frame.
#pragma once

#include <cstdint>

constexpr uint32_t GRAB_GOAL_DELAY_TICKS = 200;

// Reads the list; called on the first frame after a reset, tests call it
// with their own list (nullptr: no grabs).
void MatchGrabs_Configure(const char* list);
// After a frame is shown: the first frame of each period, and the first
// frame 200 ticks or more after each goal, is grabbed. A frame the view
// covers (the 3D match's fade from black as it comes up, or at a replay's
// cut) is not: the grab waits for the first frame that shows the picture.
void MatchGrabs_FrameShown(bool covered = false);
// Whether the next MatchGrabs_FrameShown may grab: a period not yet grabbed,
// or a goal since the last call or waiting for its grab. A view that skips
// drawing unseen frames draws every frame this holds for.
bool MatchGrabs_Wanted();
// Grabs written since the last reset.
int MatchGrabs_Count();

// The module as at program start (a registered reset).
void MatchGrabs_Reset();
