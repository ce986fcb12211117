// Whether the debug soak tool is running: it plays days on its own, so the
// code that would stop for the user (message boxes, the pre-match pages, the
// results screen, the pause menu) passes over that while the flag is set. The
// soak tool sets and clears it; the front end's reset clears it too.
#pragma once

#include <cstdint>

extern int32_t SoakRunActive;  // nonzero while the debug soak tool runs
