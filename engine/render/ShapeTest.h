#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/display/Leaves.h"
#include "engine/render/Rasterizer.h"

namespace engine {

class SvgDocument;

// The pointer's shape test for art: a point hits where the art's raster (at one pixel
// per unit) has ink, so a press on the transparent corner of a round button misses it.
// Faint fringes below `threshold` (of 255) do not count.
class ArtShapeTester : public ShapeTester {
public:
    explicit ArtShapeTester(Rasterizer& rasterizer = defaultRasterizer()) : rasterizer_(rasterizer) {}
    bool hitArt(const ArtRef& art, Point local) override;
    void clear() { masks_.clear(); bytes_ = 0; }

    static constexpr int threshold = 16;

private:
    struct Mask {
        std::weak_ptr<const SvgDocument> document;
        Raster raster;
    };
    Rasterizer& rasterizer_;
    std::map<std::pair<const SvgDocument*, std::string>, Mask> masks_;
    std::size_t bytes_ = 0;
};

// Makes the process-wide ArtShapeTester the engine's shape test (the platforms do this).
void installArtShapeTester();

}  // namespace engine
