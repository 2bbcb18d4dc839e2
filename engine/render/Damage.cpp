#include "engine/render/Damage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace engine {

namespace {

// Regions beyond this many are joined, the two that waste least first.
constexpr std::size_t kMostRegions = 16;
// Two regions are joined when their union is at most this much larger than the two.
constexpr double kJoinWaste = 1.25;
// Beyond this share of the output, drawing everything is simpler.
constexpr double kMostChanged = 0.6;

double area(const PixelRect& r) { return double(r.w) * r.h; }

bool cut(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool inside(const PixelRect& a, const PixelRect& b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
}

PixelRect join(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

bool finiteBox(const Rect& b) {
    return std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.width) && std::isfinite(b.height);
}

// Whole pixels, with room for smoothing and rounding, inside the output; false when
// nothing of it is.
bool pixelBox(const Rect& b, int outputWidth, int outputHeight, PixelRect& r) {
    const Rect g = grown(b);
    const int x0 = std::max(0, int(std::floor(g.x))), y0 = std::max(0, int(std::floor(g.y)));
    const int x1 = std::min(outputWidth, int(std::ceil(g.right()))), y1 = std::min(outputHeight, int(std::ceil(g.bottom())));
    r = {x0, y0, x1 - x0, y1 - y0};
    return x1 > x0 && y1 > y0;
}

// For places in the old drawing order, listed in the new order: which of them lie on
// one longest run that kept its order. Every pair whose order flipped has one outside it.
std::vector<char> longestRunInOrder(const std::vector<std::size_t>& order) {
    std::vector<std::size_t> tails, tailAt, prev(order.size(), SIZE_MAX);
    for (std::size_t k = 0; k < order.size(); ++k) {
        const auto pos = std::size_t(std::lower_bound(tails.begin(), tails.end(), order[k]) - tails.begin());
        if (pos == tails.size()) {
            tails.push_back(order[k]);
            tailAt.push_back(k);
        } else {
            tails[pos] = order[k];
            tailAt[pos] = k;
        }
        prev[k] = pos > 0 ? tailAt[pos - 1] : SIZE_MAX;
    }
    std::vector<char> inRun(order.size(), 0);
    for (std::size_t k = tailAt.empty() ? SIZE_MAX : tailAt.back(); k != SIZE_MAX; k = prev[k]) inRun[k] = 1;
    return inRun;
}

// The boxes (output space) where the two pictures differ.
std::vector<Rect> changedBoxes(const PictureChange& c) {
    std::vector<Rect> boxes;
    std::unordered_map<const DisplayObject*, std::size_t> before;
    before.reserve(c.before.size());
    for (std::size_t i = 0; i < c.before.size(); ++i) before.emplace(c.before[i].id, i);
    std::vector<char> kept(c.before.size(), 0);
    // Unchanged leaves, by their place in the old order, in the new order.
    std::vector<std::size_t> order, orderNow;
    for (std::size_t j = 0; j < c.now.size(); ++j) {
        auto it = before.find(c.now[j].id);
        if (it == before.end()) {
            boxes.push_back(c.now[j].box);
            continue;
        }
        kept[it->second] = 1;
        if (c.before[it->second].hash != c.now[j].hash) {
            boxes.push_back(c.before[it->second].box);
            boxes.push_back(c.now[j].box);
        } else {
            order.push_back(it->second);
            orderNow.push_back(j);
        }
    }
    for (std::size_t i = 0; i < c.before.size(); ++i)
        if (!kept[i]) boxes.push_back(c.before[i].box);
    // A leaf that changed places in the drawing order is drawn again.
    const std::vector<char> inRun = longestRunInOrder(order);
    for (std::size_t k = 0; k < order.size(); ++k)
        if (!inRun[k]) boxes.push_back(c.now[orderNow[k]].box);
    for (const DisplayObject* id : c.standIns)
        for (const PictureItem& it : c.now)
            if (it.id == id) boxes.push_back(it.box);
    return boxes;
}

// Joins the first pair that overlaps or wastes little joined; false when there is none.
bool joinOnePair(std::vector<PixelRect>& rects) {
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t k = i + 1; k < rects.size(); ++k) {
            const PixelRect u = join(rects[i], rects[k]);
            if (cut(rects[i], rects[k]) || area(u) <= (area(rects[i]) + area(rects[k])) * kJoinWaste) {
                rects[i] = u;
                rects.erase(rects.begin() + std::ptrdiff_t(k));
                return true;
            }
        }
    return false;
}

// Joins the two regions that waste least when joined.
void joinCheapestPair(std::vector<PixelRect>& rects) {
    std::size_t bi = 0, bk = 1;
    double best = -1;
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t k = i + 1; k < rects.size(); ++k) {
            const double waste = area(join(rects[i], rects[k])) - area(rects[i]) - area(rects[k]);
            if (best < 0 || waste < best) {
                best = waste;
                bi = i;
                bk = k;
            }
        }
    rects[bi] = join(rects[bi], rects[bk]);
    rects.erase(rects.begin() + std::ptrdiff_t(bk));
}

// Adds the whole box of every scaled copy that a region cuts into without holding it;
// false when there was none.
bool addCutScaledCopies(const PictureChange& c, std::vector<PixelRect>& rects) {
    bool added = false;
    for (const PictureItem& it : c.now) {
        PixelRect box;
        if (!c.scaledCopies.count(it.id) || !pixelBox(it.box, c.outputWidth, c.outputHeight, box)) continue;
        const bool cutInto =
            std::any_of(rects.begin(), rects.end(), [&](const PixelRect& r) { return cut(box, r) && !inside(box, r); });
        if (cutInto) {
            rects.push_back(box);
            added = true;
        }
    }
    return added;
}

}  // namespace

bool changedRegions(const PictureChange& change, std::vector<PixelRect>& out) {
    out.clear();
    std::vector<PixelRect> rects;
    for (const Rect& b : changedBoxes(change)) {
        if (!finiteBox(b)) return false;
        if (PixelRect r; pixelBox(b, change.outputWidth, change.outputHeight, r)) rects.push_back(r);
    }
    // Regions never overlap (each is cleared and drawn on its own). A scaled copy that a
    // region cuts into is then drawn again whole, which may join more regions.
    for (bool changed = true; changed;) {
        while (joinOnePair(rects)) {
        }
        // Not too many regions.
        if (rects.size() > kMostRegions) {
            joinCheapestPair(rects);
            continue;
        }
        changed = !change.scaledCopies.empty() && addCutScaledCopies(change, rects);
    }
    double total = 0;
    for (const PixelRect& r : rects) total += area(r);
    if (total > kMostChanged * double(change.outputWidth) * change.outputHeight) return false;
    out = std::move(rects);
    return true;
}

}  // namespace engine
