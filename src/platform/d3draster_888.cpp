// The triangle loops for 32-bit 8-8-8 targets.
#include "platform/d3draster_loops.h"

raster::TriangleFn raster::PickTriangle888(bool tex, bool persp, bool gouraud) {
  return PickTexture<kTarget888, false>(tex, persp, gouraud);
}
