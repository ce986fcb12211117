// The triangle loops for 32-bit 8-8-8 targets, built for AVX2 (chosen at run
// time on machines that have it).
#include "platform/d3draster_loops.h"

#if RASTER_WIDE
raster::TriangleFn raster::PickTriangle888Wide(bool tex, bool persp, bool gouraud) {
  return PickTexture<kTarget888, true>(tex, persp, gouraud);
}
#endif
