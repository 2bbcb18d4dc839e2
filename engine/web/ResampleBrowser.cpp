// The browser build has no cairo: turned art on the page's software canvas (where WebGL
// is missing) is filtered here, bilinearly, with transparency beyond the raster's edges.
#include <cmath>

#include "engine/render/Resample.h"

namespace engine {

void resampleTurned(const std::uint32_t* src, int w, int h, std::uint32_t* dst, int bw, int bh, double x0, double y0,
                    const Matrix& m, std::uint8_t alpha) {
    const double det = m.a * m.d - m.b * m.c;
    if (!(std::fabs(det) > 1e-12)) return;
    // The inverse: output point to raster point.
    const double ia = m.d / det, ib = -m.b / det, ic = -m.c / det, id = m.a / det;
    const double itx = -(ia * m.tx + ic * m.ty), ity = -(ib * m.tx + id * m.ty);
    auto texel = [&](int x, int y) -> std::uint32_t {
        return x < 0 || y < 0 || x >= w || y >= h ? 0 : src[std::size_t(y) * w + x];
    };
    for (int j = 0; j < bh; ++j) {
        for (int i = 0; i < bw; ++i) {
            const double px = x0 + i + 0.5, py = y0 + j + 0.5;
            const double sx = ia * px + ic * py + itx - 0.5, sy = ib * px + id * py + ity - 0.5;
            if (!(sx > -1 && sy > -1 && sx < w && sy < h)) continue;
            const int xi = int(std::floor(sx)), yi = int(std::floor(sy));
            const double fx = sx - xi, fy = sy - yi;
            const std::uint32_t p00 = texel(xi, yi), p10 = texel(xi + 1, yi), p01 = texel(xi, yi + 1),
                                p11 = texel(xi + 1, yi + 1);
            std::uint32_t out = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                auto c = [shift](std::uint32_t p) { return double((p >> shift) & 0xFF); };
                const double v = (c(p00) * (1 - fx) + c(p10) * fx) * (1 - fy) + (c(p01) * (1 - fx) + c(p11) * fx) * fy;
                out |= std::uint32_t(std::lround(v * alpha / 255.0)) << shift;
            }
            dst[std::size_t(j) * bw + i] = out;
        }
    }
}

}  // namespace engine
