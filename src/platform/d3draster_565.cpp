// The triangle loops for 16-bit 5-6-5 targets.
#include "platform/d3draster_loops.h"

raster::TriangleFn raster::PickTriangle565(bool tex, bool persp, bool gouraud) {
  return PickTexture<kTarget565, false>(tex, persp, gouraud);
}
