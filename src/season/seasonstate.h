// The calendar scalars live in the world layer (world/seasonstate.h), where
// the world's records and the club simulation can reach them. This name stays
// for the call tables of season/seam.cpp and goes with them.
#pragma once

#include "world/seasonstate.h"
