// The kit designs live with the world's static tables (world/kit_designs.h);
// this name is kept for the files that still include it from here.
#pragma once

#include "world/kit_designs.h"
