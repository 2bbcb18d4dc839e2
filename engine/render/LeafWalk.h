#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/Geometry.h"
#include "engine/display/DisplayObject.h"

namespace engine {

inline bool finite(const Matrix& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty);
}

// The walk of a display tree that drawing, the list of what a picture holds and its
// fingerprint share. An invisible object hides its subtree; alpha multiplies down the
// tree (each object's clamped to [0, 1], one that is not a number counts as 0); an object
// that is fully transparent or whose transform is not finite is left out with everything
// below it. `leaf(object, transform, alpha)` meets every other object that is no container,
// in drawing order. With `own` false the root's own transform, alpha and visibility are
// left out: the walk starts in the root's own space.
template <class Leaf>
void walkLeaves(const DisplayObject& o, const Matrix& parent, double alpha, bool own, Leaf& leaf) {
    Matrix m = parent;
    if (own) {
        if (!o.visible()) return;
        const double a = o.alpha();
        alpha *= std::isfinite(a) ? std::clamp(a, 0.0, 1.0) : 0.0;
        m = parent * o.localMatrix();
    }
    if (alpha <= 0 || !finite(m)) return;
    if (const Container* c = o.asContainer()) {
        for (const DisplayPtr& child : c->children())
            if (child) walkLeaves(*child, m, alpha, true, leaf);
        return;
    }
    leaf(o, m, alpha);
}

// A leaf as the walk met it.
struct DrawnLeaf {
    const DisplayObject* object = nullptr;
    Matrix transform;  // to the target's pixels
    double alpha = 1;
};

}  // namespace engine
