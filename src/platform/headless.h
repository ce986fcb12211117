// What a headless run (no display: the dummy video driver, the tests) needs
// to know to leave out work nobody sees.
#pragma once

#include <cstdint>

// Whether the back end shows frames at all: without it a frame is only seen
// through the calls that read the screen.
bool PlatFramesShown();
// Input messages (keys, the mouse, focus, closing) queued, taken or sent
// since the start: unchanged between two reads means no input came or was
// handled in between.
uint64_t PlatInputTraffic();
