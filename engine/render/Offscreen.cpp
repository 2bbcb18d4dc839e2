#include "engine/render/Offscreen.h"

#include <SDL.h>
#include <cairo.h>

#include <cstring>
#include <stdexcept>

#include "engine/display/Leaves.h"
#include "engine/display/Stage.h"

namespace engine {

Canvas::Canvas() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    renderer_ = std::make_unique<Renderer>(sdl_);
}

Canvas::~Canvas() {
    renderer_.reset();
    if (target_) SDL_DestroyTexture(target_);
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool Canvas::target(int width, int height) {
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) return false;
    if (!target_ || width != targetWidth_ || height != targetHeight_) {
        if (target_) SDL_DestroyTexture(target_);
        target_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        targetWidth_ = target_ ? width : 0;
        targetHeight_ = target_ ? height : 0;
        if (!target_) return false;
    }
    return SDL_SetRenderTarget(sdl_, target_) == 0;
}

std::vector<std::uint32_t> Canvas::drawStage(const Stage& stage, int width, int height, std::uint32_t background) {
    std::vector<std::uint32_t> out;
    if (!target(width, height)) return out;
    renderer_->drawStage(stage, width, height, background);
    out.resize(size_t(width) * height);
    if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), width * 4) != 0) out.clear();
    SDL_SetRenderTarget(sdl_, nullptr);
    return out;
}

bool Canvas::draw(const DisplayObject& subtree, std::vector<std::uint32_t>& pixels, int width, int height,
                  const Matrix& view, bool ownTransform) {
    if (pixels.size() != size_t(width) * size_t(height) || !target(width, height)) return false;
    SDL_UpdateTexture(target_, nullptr, pixels.data(), width * 4);
    renderer_->draw(subtree, view, {0, 0, double(width), double(height)}, ownTransform);
    bool ok = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) == 0;
    SDL_SetRenderTarget(sdl_, nullptr);
    return ok;
}

Canvas& offscreenCanvas() {
    static Canvas canvas;
    return canvas;
}

void drawToPicture(Picture& picture, const DisplayObject& subtree, const Matrix& m) {
    std::vector<std::uint32_t> px = picture.pixels();
    if (offscreenCanvas().draw(subtree, px, picture.width(), picture.height(), m, false)) picture.setPixels(std::move(px));
}

bool writePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels,
              std::string& error) {
    if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height)) {
        error = "no picture to write";
        return false;
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    if (!data) {
        cairo_surface_destroy(s);
        error = "cannot make a picture of " + std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    int stride = cairo_image_surface_get_stride(s);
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
        cairo_surface_destroy(s);
    }
    cairo_surface_flush(argb);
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
