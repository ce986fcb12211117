// The triangle loops for 16-bit 5-5-5 targets.
#include "platform/d3draster_loops.h"

raster::TriangleFn raster::PickTriangle555(bool tex, bool persp, bool gouraud) {
  return PickTexture<kTarget555, false>(tex, persp, gouraud);
}
