#pragma once
// Turned or skewed art resampled smoothly into output pixels, for the software renderer
// (its own rotation and triangles take the nearest pixel). Natively cairo's filter does
// it (ResampleCairo.cpp); the browser build, which has no cairo, filters by itself
// (engine/web/ResampleBrowser.cpp).
#include <cstdint>

#include "engine/core/Geometry.h"

namespace engine {

// Paints `src` (w x h premultiplied ARGB) through `m` into `dst` (bw x bh premultiplied
// ARGB, cleared by the caller), whose first pixel is the point (x0, y0) of m's space, at
// `alpha` (0 to 255).
void resampleTurned(const std::uint32_t* src, int w, int h, std::uint32_t* dst, int bw, int bh, double x0, double y0,
                    const Matrix& m, std::uint8_t alpha);

}  // namespace engine
