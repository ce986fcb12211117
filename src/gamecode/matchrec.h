// The match set-up and result records are the world's (world/matchrec.h): the
// match day fills the set-up and reads the result below the match engine.
#pragma once

#include "world/matchrec.h"
