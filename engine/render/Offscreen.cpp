#include "engine/render/Offscreen.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL.h>

#include <cstring>
#include <stdexcept>

#include "engine/display/Leaves.h"
#include "engine/display/Stage.h"

namespace engine {

Canvas::Canvas() {
    // The 1x1 surface only gives the software renderer something to exist on; drawings go to the
    // target texture.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    renderer_ = std::make_unique<Renderer>(sdl_);
}

Canvas::~Canvas() {
    // The Renderer destroys its cached textures as it goes, so it must go while their SDL renderer
    // still exists.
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
        // A failed creation records 0x0 with a null texture, so the next call tries again.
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
    // The caller's pixels are the texture's starting content, so the subtree is drawn over them.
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
    Canvas& canvas = offscreenCanvas();
    std::vector<std::uint32_t> px = picture.pixels();
    if (canvas.draw(subtree, px, picture.width(), picture.height(), m, false)) picture.setPixels(std::move(px));
    // A picture is drawn once and then keeps its own pixels: the rasters made for it
    // (a zoomed-in scene makes large ones) would only wait for the next picture, and a
    // pause seldom shows the same scene at the same scale twice.
    canvas.renderer().clearCache();
#ifdef __GLIBC__
    // Those rasters came from the heap, between longer-lived blocks: hand the pages they
    // freed back to the system, or every pause leaves the heap a little larger.
    malloc_trim(0);
#endif
}

}  // namespace engine
