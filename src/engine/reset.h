// The reset registry lives in the lowest layer (platform/reset.h), where the
// platform's modules can reach it too; the rest of the game includes it by
// this name.
#pragma once

#include "platform/reset.h"
