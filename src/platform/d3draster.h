// Switches of the software rasteriser for tests and benches.
#pragma once

// Whether the pixel loops run their AVX2 build on machines that have it (the
// default) or the plain SSE2 one; both give the same bytes.
void RasterUseWideUnits(bool on);
