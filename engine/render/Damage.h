#pragma once
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class DisplayObject;

// A rectangle of output pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// One drawn leaf of a picture: which object it is, a hash of how it is drawn (transform,
// alpha, content) and its box on the output.
struct PictureItem {
    const DisplayObject* id = nullptr;
    std::uint64_t hash = 0;
    Rect box;
};

// What tells one picture from the next, for drawing only the parts that changed.
struct PictureChange {
    const std::vector<PictureItem>& before;  // the picture the output holds, in drawing order
    const std::vector<PictureItem>& now;     // the one to draw, in drawing order
    // Objects the picture before drew from a raster of another scale: they get their own
    // raster now, so they are drawn again.
    const std::vector<const DisplayObject*>& standIns;
    // Objects last drawn by a scaled copy: SDL resamples a clipped scaled copy a little
    // differently, so one that a region cuts is drawn again whole.
    const std::unordered_set<const DisplayObject*>& scaledCopies;
    int outputWidth = 0, outputHeight = 0;
};

// The output rectangles to clear and draw again so that the output holds `now`: the old
// and the new box of each leaf that moved, changed, faded, appeared, vanished or changed
// places in the drawing order, in whole pixels with room for smoothing, inside the
// output. They never overlap, and those that waste little when joined are one. False
// (and `out` empty) when it is simpler to draw everything: most of the output changed,
// or a box is not finite.
bool changedRegions(const PictureChange& change, std::vector<PixelRect>& out);

// Ink reaches a little beyond an object's bounds: the raster's smoothing margin and the
// rounding of where it lands. Culling and changed regions allow for it.
constexpr double kInkMargin = 3;
inline Rect grown(const Rect& r) {
    return {r.x - kInkMargin, r.y - kInkMargin, r.width + 2 * kInkMargin, r.height + 2 * kInkMargin};
}

}  // namespace engine
