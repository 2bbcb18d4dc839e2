#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class DisplayObject;
class Picture;
class Stage;

// Drawing without a window: SDL's software renderer into pixel buffers, with the same
// compositing and rasters as the screen. Pixels come back premultiplied ARGB32.
// Needs no display and no SDL initialisation, so it works headless.
class Canvas {
public:
    Canvas();
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Largest width or height of a drawing.
    static constexpr int maxSide = 8192;

    // The stage with its visible area laid over width x height as on a screen (ScreenFit),
    // on an opaque background (0xRRGGBB) that also fills any bands. Empty when the size is out of range.
    std::vector<std::uint32_t> drawStage(const Stage& stage, int width, int height, std::uint32_t background = 0xFFFFFF);
    // Draws `subtree` over `pixels` (width x height, premultiplied): `view` maps the space
    // the subtree is placed in to pixels. With ownTransform false, its own transform, alpha
    // and visibility are left out. Returns false (pixels untouched) for a bad size.
    bool draw(const DisplayObject& subtree, std::vector<std::uint32_t>& pixels, int width, int height,
              const Matrix& view, bool ownTransform);

    Renderer& renderer() { return *renderer_; }

private:
    bool target(int width, int height);
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    SDL_Texture* target_ = nullptr;
    int targetWidth_ = 0, targetHeight_ = 0;
    std::unique_ptr<Renderer> renderer_;
};

// The canvas off-screen drawing uses (one per process; display thread only).
Canvas& offscreenCanvas();

// Draws `subtree` as it looks now into the picture, over what the picture holds: the
// subtree in its own space (its own transform, alpha and visibility left out, like a
// snapshot of it), transformed by `m` into the picture's pixels. Used for the pause
// snapshot; the picture can then be shown on the stage.
void drawToPicture(Picture& picture, const DisplayObject& subtree, const Matrix& m = {});

// PNG files of premultiplied ARGB32 pixels (written with cairo).
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels,
              std::string& error);
bool readPng(const std::string& path, int& width, int& height, std::vector<std::uint32_t>& pixels, std::string& error);

}  // namespace engine
