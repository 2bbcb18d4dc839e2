/*
 * Answers whether a point of a piece of art has ink by looking up one bit in a mask built from its
 * raster on the first test and kept for later ones. The mask's size and offset travel with its
 * bits, so a later test needs no raster.
 */
#include "engine/render/ShapeTest.h"

#include <cmath>

namespace engine {

namespace {
// Masks are rebuilt on demand; this only bounds what idle ones hold (at a bit a pixel,
// far more than all the art of a game).
constexpr std::size_t kMaskBudget = std::size_t(16) << 20;
}  // namespace

ArtShapeTester::Mask ArtShapeTester::maskOf(const ArtRef& art, const Raster& r) {
    Mask m;
    m.document = art.document;
    if (r.empty()) return m;
    m.width = r.width;
    m.height = r.height;
    m.left = r.left;
    m.top = r.top;
    const std::size_t n = std::size_t(r.width) * std::size_t(r.height);
    m.bits.assign((n + 63) / 64, 0);
    for (std::size_t k = 0; k < n; ++k)
        if ((r.pixels[k] >> 24) >= std::uint32_t(threshold)) m.bits[k / 64] |= std::uint64_t(1) << (k % 64);
    return m;
}

bool ArtShapeTester::hitArt(const ArtRef& art, Point local) {
    if (!art.document) return false;
    auto key = std::make_pair(art.document.get(), art.id);
    auto it = masks_.find(key);
    // The key holds a raw address, which a new document can get once the old one is freed; the
    // weak pointer tells them apart, and a stale mask is rebuilt.
    if (it != masks_.end() && it->second.document.lock() != art.document) {
        bytes_ -= it->second.bytes();
        masks_.erase(it);
        it = masks_.end();
    }
    if (it == masks_.end()) {
        Mask m = maskOf(art, rasterizer_.art(art, 1, 1));
        if (bytes_ + m.bytes() > kMaskBudget) clear();
        bytes_ += m.bytes();
        it = masks_.emplace(key, std::move(m)).first;
    }
    const Mask& m = it->second;
    double dx = local.x + art.origin.x - m.left, dy = local.y + art.origin.y - m.top;
    if (!std::isfinite(dx) || !std::isfinite(dy) || dx < 0 || dy < 0 || dx >= m.width || dy >= m.height) return false;
    // With a width of 100, dx 5.7 and dy 2.3 give bit 205: word 3, bit 13.
    const std::size_t k = std::size_t(int(dy)) * std::size_t(m.width) + std::size_t(int(dx));
    return (m.bits[k / 64] >> (k % 64)) & 1;
}

ArtShapeTester& artShapeTester() {
    static ArtShapeTester tester;
    return tester;
}

void installArtShapeTester() { setShapeTester(&artShapeTester()); }

}  // namespace engine
