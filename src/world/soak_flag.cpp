// The soak tool's flag (see soak_flag.h).
#include "world/soak_flag.h"

int32_t SoakRunActive = 0;
