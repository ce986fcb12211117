// The triangle loops for 16-bit 5-5-5 targets, built for AVX2 (chosen at run
// time on machines that have it).
#include "platform/d3draster_loops.h"

#if RASTER_WIDE
raster::TriangleFn raster::PickTriangle555Wide(bool tex, bool persp, bool gouraud) {
  return PickTexture<kTarget555, true>(tex, persp, gouraud);
}
#endif
