/*
 * Wraps both pixel buffers in cairo image surfaces without copying them and paints one through the
 * matrix into the other, so the result lands directly in the caller's memory.
 */
#include <cairo.h>

#include "engine/render/Resample.h"

namespace engine {

void resampleTurned(const std::uint32_t* src, int w, int h, std::uint32_t* dst, int bw, int bh, double x0, double y0,
                    const Matrix& m, std::uint8_t alpha) {
    cairo_surface_t* out = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(dst),
                                                               CAIRO_FORMAT_ARGB32, bw, bh, bw * 4);
    // cairo only reads the source.
    cairo_surface_t* in = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(src)), CAIRO_FORMAT_ARGB32, w, h, w * 4);
    cairo_t* cr = cairo_create(out);
    // Set before m, so it applies after it: a source point goes through m, then moves by (-x0,
    // -y0), which puts (x0, y0) on pixel (0, 0).
    cairo_translate(cr, -x0, -y0);
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_transform(cr, &cm);
    cairo_set_source_surface(cr, in, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    if (alpha == 255) cairo_paint(cr);
    else cairo_paint_with_alpha(cr, alpha / 255.0);
    cairo_destroy(cr);
    cairo_surface_destroy(in);
    cairo_surface_flush(out);
    cairo_surface_destroy(out);
}

}  // namespace engine
