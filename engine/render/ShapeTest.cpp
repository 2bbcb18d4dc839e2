/*
 * Decides whether a point hits art by looking up the alpha of a cached raster. A mask is drawn on
 * first use and kept under the document's address and element id.
 */
#include "engine/render/ShapeTest.h"

#include <cmath>

namespace engine {

namespace {
// Masks are rebuilt on demand; this only bounds what idle ones hold.
constexpr std::size_t kMaskBudget = std::size_t(128) << 20;
}

bool ArtShapeTester::hitArt(const ArtRef& art, Point local) {
    if (!art.document) return false;
    auto key = std::make_pair(art.document.get(), art.id);
    auto it = masks_.find(key);
    // An address can be reused once its document is freed, so a mask counts only while its weak
    // reference still locks to this very document.
    if (it != masks_.end() && it->second.document.lock() != art.document) {
        bytes_ -= it->second.raster.pixels.size() * 4;
        masks_.erase(it);
        it = masks_.end();
    }
    if (it == masks_.end()) {
        Mask m{art.document, rasterizer_.art(art, 1, 1)};
        std::size_t size = m.raster.pixels.size() * 4;
        if (bytes_ + size > kMaskBudget) clear();
        bytes_ += size;
        it = masks_.emplace(key, std::move(m)).first;
    }
    const Raster& r = it->second.raster;
    double dx = local.x + art.origin.x - r.left, dy = local.y + art.origin.y - r.top;
    // Checked before the casts to int, which are undefined for NaN or huge values.
    if (!std::isfinite(dx) || !std::isfinite(dy) || dx < 0 || dy < 0 || dx >= r.width || dy >= r.height) return false;
    return r.alphaAt(int(dx), int(dy)) >= threshold;
}

void installArtShapeTester() {
    static ArtShapeTester tester;
    setShapeTester(&tester);
}

}  // namespace engine
