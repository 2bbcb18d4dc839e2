/*
 * Moves premultiplied ARGB32 pixels between tightly packed vectors and PNG files by way of a cairo
 * image surface. Both functions copy row by row, report failure through false and the error
 * string, and destroy their surface before returning.
 */
#include "engine/render/Offscreen.h"

#include <cairo.h>

#include <cstring>

namespace engine {

bool writePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels,
              std::string& error) {
    if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height)) {
        error = "no picture to write";
        return false;
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    // When cairo cannot make a surface it returns an error surface rather than null; that one has
    // no data but must still be destroyed.
    if (!data) {
        cairo_surface_destroy(s);
        error = "cannot make a picture of " + std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    int stride = cairo_image_surface_get_stride(s);
    // cairo chooses the stride, which may exceed width * 4 bytes, so a single copy of the whole
    // block could shift the rows.
    for (int y = 0; y < height; ++y) std::memcpy(data + size_t(y) * stride, &pixels[size_t(y) * width], size_t(width) * 4);
    cairo_surface_mark_dirty(s);
    cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + path + ": " + cairo_status_to_string(st);
        return false;
    }
    return true;
}

bool readPng(const std::string& path, int& width, int& height, std::vector<std::uint32_t>& pixels, std::string& error) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        error = "cannot read " + path + ": " + cairo_status_to_string(cairo_surface_status(s));
        cairo_surface_destroy(s);
        return false;
    }
    cairo_surface_t* argb = s;
    if (cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32) {
        // Opaque files come back as RGB24; paint them into ARGB32 so alpha reads 255.
        argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(s),
                                          cairo_image_surface_get_height(s));
        cairo_t* cr = cairo_create(argb);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        // With the source gone, argb is the only surface held, so the single destroy at the end
        // fits both cases.
        cairo_surface_destroy(s);
    }
    cairo_surface_flush(argb);
    // The outputs are first written here, so a file that cannot be read leaves them as they were.
    width = cairo_image_surface_get_width(argb);
    height = cairo_image_surface_get_height(argb);
    int stride = cairo_image_surface_get_stride(argb);
    const unsigned char* data = cairo_image_surface_get_data(argb);
    pixels.assign(size_t(width) * height, 0);
    for (int y = 0; y < height; ++y) std::memcpy(&pixels[size_t(y) * width], data + size_t(y) * stride, size_t(width) * 4);
    cairo_surface_destroy(argb);
    return true;
}

}  // namespace engine
