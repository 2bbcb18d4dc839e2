#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Leaves.h"
#include "engine/render/Rasterizer.h"

namespace engine {

class SvgDocument;

// The pointer's shape test for art: a point hits where the art's raster (at one pixel
// per unit) has ink, so a press on the transparent corner of a round button misses it.
// Faint fringes below `threshold` (of 255) do not count.
//
// Each piece of art pressed keeps a mask of where it has ink, a bit per pixel (a game's
// worth of art pressed fits in a few megabytes).
class ArtShapeTester : public ShapeTester {
public:
    explicit ArtShapeTester(Rasterizer& rasterizer = defaultRasterizer()) : rasterizer_(rasterizer) {}
    bool hitArt(const ArtRef& art, Point local) override;
    void clear() { masks_.clear(); bytes_ = 0; }
    // What the masks hold now, in bytes.
    std::size_t bytes() const { return bytes_; }

    static constexpr int threshold = 16;

private:
    struct Mask {
        std::weak_ptr<const SvgDocument> document;
        int width = 0, height = 0;
        double left = 0, top = 0;
        std::vector<std::uint64_t> bits;  // row after row, pixel (i, j) at bit j * width + i
        std::size_t bytes() const { return bits.size() * sizeof(std::uint64_t); }
    };
    static Mask maskOf(const ArtRef& art, const Raster& r);
    Rasterizer& rasterizer_;
    std::map<std::pair<const SvgDocument*, std::string>, Mask> masks_;
    std::size_t bytes_ = 0;
};

// Makes the process-wide ArtShapeTester the engine's shape test (the platforms do this).
void installArtShapeTester();
// That tester (installed or not).
ArtShapeTester& artShapeTester();

}  // namespace engine
