#include "engine/render/Renderer.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

#include "engine/assets/SvgDocument.h"
#include "engine/display/Leaves.h"
#include "engine/display/Stage.h"
#include "engine/render/Resample.h"
#include "engine/render/ScreenFit.h"

namespace engine {

namespace {

// Raster scales are kept to a grid fine enough that a copy of the raster is exact.
constexpr double kGrid = 4096;
std::int64_t toGrid(double s) { return std::llround(s * kGrid); }
double fromGrid(std::int64_t q) { return double(q) / kGrid; }

// Errors below this (in target pixels) count as exact.
constexpr double kTolerance = 0.5;
// Frames a raster at a step scale, or a faded copy, stays unused before it goes.
constexpr std::uint64_t kTransientFrames = 50;
constexpr std::uint64_t kFadeFrames = 25;

bool finite(const Matrix& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty);
}

bool overlaps(const Rect& a, const Rect& b) {
    return !a.empty() && !b.empty() && a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

// The output pixels the visible area covers, in whole pixels.
Rect pictureBox(const ScreenFit& fit) {
    const Rect p = fit.picture();
    const double x0 = std::round(p.x), y0 = std::round(p.y);
    return {x0, y0, std::round(p.right()) - x0, std::round(p.bottom()) - y0};
}

// Ink reaches a little beyond an object's bounds: the raster's smoothing margin and the
// rounding of where it lands. Culling and changed regions allow for it.
constexpr double kInkMargin = 3;
Rect grown(const Rect& r) { return {r.x - kInkMargin, r.y - kInkMargin, r.width + 2 * kInkMargin, r.height + 2 * kInkMargin}; }

// The step at or above |s| on a grid of eighths of an octave, with the sign of s.
double stepScale(double s) {
    double k = std::ceil(std::log2(std::fabs(s)) * 8 - 1e-9);
    return std::copysign(std::exp2(k / 8), s);
}

// The tree holds objects through shared pointers; one outside any (a root on the stack)
// has no weak reference and is never cached.
std::weak_ptr<DisplayObject> weakOf(const DisplayObject& o) {
    return std::const_pointer_cast<DisplayObject>(o.weak_from_this().lock());
}

bool sameObject(const std::weak_ptr<DisplayObject>& a, const std::weak_ptr<DisplayObject>& b) {
    return !a.expired() && !a.owner_before(b) && !b.owner_before(a);
}

std::uint32_t unpremultiply(std::uint32_t p) {
    std::uint32_t a = p >> 24;
    if (a == 255 || a == 0) return a == 0 ? 0 : p;
    auto ch = [&](int shift) {
        std::uint32_t c = (p >> shift) & 0xFF;
        return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a) << shift;
    };
    return (a << 24) | ch(16) | ch(8) | ch(0);
}

// The raster to draw: the exact one when it is cached or the object holds still, else
// the nearest scale step (made when missing). Without caching, always a fresh exact one.
template <class Key, class Find, class Make, class Release>
auto chooseRaster(bool caching, bool settled, Key exact, Key step, Find& find, Make& make, Release release) {
    if (!caching) {
        if (auto* old = find(exact)) release(*old);
        return make(exact, true);
    }
    auto* t = find(exact);
    if (!t) t = settled ? make(exact, false) : find(step);
    if (!t) t = make(step, true);
    return t;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, Rasterizer& rasterizer) : sdl_(sdl), rasterizer_(rasterizer) {
#ifdef __GLIBC__
    // Rasters and textures are large and come and go with sizes and scales. Left to
    // itself the allocator raises its threshold for mapping memory after the first one is
    // freed, and later ones fill the heap with holes the system never gets back; with a
    // fixed threshold every large block is its own mapping, returned when freed.
    static const bool fixedThreshold = mallopt(M_MMAP_THRESHOLD, 1024 * 1024) == 1;
    (void)fixedThreshold;
#endif
    SDL_RendererInfo info{};
    if (sdl_ && SDL_GetRendererInfo(sdl_, &info) == 0) {
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        int side = std::min(info.max_texture_width > 0 ? info.max_texture_width : maxSide_,
                            info.max_texture_height > 0 ? info.max_texture_height : maxSide_);
        maxSide_ = std::min(maxSide_, side);
    }
}

Renderer::~Renderer() { clearCache(); }

void Renderer::release(Texture& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    t.texture = nullptr;
    for (auto& [a, f] : t.fades)
        if (f.texture) SDL_DestroyTexture(f.texture);
    t.fades.clear();
    for (auto& [o, tu] : t.turned)
        if (tu.texture) SDL_DestroyTexture(tu.texture);
    t.turned.clear();
    t.bytes = 0;
}

void Renderer::clearCache() {
    for (auto& [k, e] : art_) release(e.tex);
    for (auto& [k, e] : texts_) release(e.tex);
    for (auto& [k, e] : pictures_) release(e.tex);
    art_.clear();
    texts_.clear();
    pictures_.clear();
    nodes_.clear();
    stats_.textures = stats_.bytes = 0;
}

void Renderer::resetCounters() {
    Stats fresh;
    fresh.textures = stats_.textures;
    fresh.bytes = stats_.bytes;
    stats_ = fresh;
}

bool Renderer::upload(Texture& t, const engine::Raster& r, bool premultiplied) {
    release(t);
    t.width = r.width;
    t.height = r.height;
    t.left = r.left;
    t.top = r.top;
    t.opaque = false;
    if (r.empty() || !sdl_) return true;  // nothing to show; remembered so it is not tried again
    std::vector<std::uint32_t> px(r.pixels.size());
    bool opaque = true;
    for (size_t i = 0; i < px.size(); ++i) {
        px[i] = premultiplied ? unpremultiply(r.pixels[i]) : r.pixels[i];
        opaque = opaque && (px[i] >> 24) == 0xFF;
    }
    // On the software renderer a texture is plain memory that can be read back when a
    // fade has to be baked, so no second copy of its pixels is kept.
    const int access = software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    t.texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, access, r.width, r.height);
    if (!t.texture) {
        SDL_Log("cannot make a %dx%d texture: %s", r.width, r.height, SDL_GetError());
        return false;
    }
    SDL_UpdateTexture(t.texture, nullptr, px.data(), r.width * 4);
    t.opaque = opaque;
    t.bytes = px.size() * 4;
    return true;
}

SDL_Texture* Renderer::faded(Texture& t, std::uint8_t a) {
    Fade& f = t.fades[a];
    f.lastUsed = frame_;
    if (f.texture) return f.texture;
    void* data = nullptr;
    int pitch = 0;
    if (!t.texture || SDL_LockTexture(t.texture, nullptr, &data, &pitch) != 0) return nullptr;
    std::vector<std::uint32_t> px(std::size_t(t.width) * t.height);
    for (int y = 0; y < t.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(data) + y * pitch);
        std::copy(row, row + t.width, px.begin() + std::size_t(y) * t.width);
    }
    SDL_UnlockTexture(t.texture);
    for (size_t i = 0; i < px.size(); ++i) {
        std::uint32_t p = px[i];
        std::uint32_t na = ((p >> 24) * a + 127) / 255;
        px[i] = (na << 24) | (p & 0xFFFFFF);
    }
    f.texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
    if (!f.texture) return nullptr;
    SDL_UpdateTexture(f.texture, nullptr, px.data(), t.width * 4);
    t.bytes += px.size() * 4;
    stats_.fadeBakes++;
    return f.texture;
}

bool Renderer::rasterScale(const DisplayObject& o, const Matrix& m, const Rect& size, ScaleKey& exact, ScaleKey& step,
                           bool& settled) {
    const double W = std::fabs(size.width), H = std::fabs(size.height);
    double rx, ry;
    bool general = false;
    if (std::fabs(m.b) * W <= kTolerance && std::fabs(m.c) * H <= kTolerance) {
        // Axis-aligned: the raster takes the scale with its signs, so a mirrored object is
        // still a plain copy.
        rx = m.a;
        ry = m.d;
    } else {
        double sx = std::hypot(m.a, m.b);
        if (sx <= 0) return false;
        double det = m.a * m.d - m.b * m.c;
        double shear = (m.a * m.c + m.b * m.d) / sx;
        rx = sx;
        // Without skew the raster carries the mirroring and the copy only rotates.
        ry = det / sx;
        general = std::fabs(shear) * H > kTolerance;
        if (general) {
            // Sharp in every direction: the largest stretch the transform makes. Under a
            // stretched window it stays the same while the object turns.
            double sum = m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d;
            rx = ry = std::sqrt((sum + std::sqrt(std::max(0.0, sum * sum - 4 * det * det))) / 2);
        }
    }
    if (!std::isfinite(rx) || !std::isfinite(ry)) return false;
    // Keep rasters within what a texture may hold, and a zoomed-in object from filling
    // memory; beyond that they are stretched.
    if (std::fabs(rx) * W > maxSide_ - 4) rx = std::copysign((maxSide_ - 4) / W, rx);
    if (std::fabs(ry) * H > maxSide_ - 4) ry = std::copysign((maxSide_ - 4) / H, ry);
    const double pixelCap = std::max(4.0e6, 2 * capArea_);
    const double pixels = std::fabs(rx) * W * std::fabs(ry) * H;
    if (pixels > pixelCap) {
        double f = std::sqrt(pixelCap / pixels);
        rx *= f;
        ry *= f;
    }
    exact = {toGrid(rx), toGrid(ry)};
    if (exact.first == 0 || exact.second == 0) return false;
    step = {toGrid(stepScale(fromGrid(exact.first))), toGrid(stepScale(fromGrid(exact.second)))};
    // Triangles resample whatever the raster's scale, and under a stretched window the
    // exact scale drifts with the angle: a step raster serves every angle.
    if (general) exact = step;

    std::weak_ptr<DisplayObject> self = weakOf(o);
    NodeScale& ns = nodes_[&o];
    if (ns.frame == frame_ && sameObject(ns.object, self)) {
        // Drawn again in the same frame (a second changed region): decided as the first time.
        settled = ns.settled;
        return true;
    }
    bool known = ns.frame + 1 == frame_ && sameObject(ns.object, self);
    settled = !known || ns.scale == exact;
    ns = {self, exact, frame_, settled};
    return true;
}

void Renderer::beginFrame(int outputWidth, int outputHeight) {
    ++frame_;
    usedStandIn_ = false;
    waitingForArt_ = false;
    for (const auto& key : pendingArt_)
        if (auto it = art_.find(key); it != art_.end()) {
            release(it->second.tex);
            art_.erase(it);
        }
    pendingArt_.clear();
    standIns_.clear();
    capArea_ = double(outputWidth) * outputHeight;
}

void Renderer::draw(const DisplayObject& root, const Matrix& view, const Rect& clip, bool ownTransform) {
    beginFrame(int(std::ceil(clip.width)), int(std::ceil(clip.height)));
    if (!sdl_) return;
    SDL_Rect cr{int(std::floor(clip.x)), int(std::floor(clip.y)), 0, 0};
    cr.w = int(std::ceil(clip.right())) - cr.x;
    cr.h = int(std::ceil(clip.bottom())) - cr.y;
    clip_ = {double(cr.x), double(cr.y), double(cr.w), double(cr.h)};
    output_ = clip_;
    if (cr.w > 0 && cr.h > 0 && finite(view)) {
        SDL_RenderSetClipRect(sdl_, &cr);
        visit(root, view, 1.0, ownTransform);
        SDL_RenderSetClipRect(sdl_, nullptr);
    }
    endFrame();
}

void Renderer::prepareOutput(int outputWidth, int outputHeight) {
    // A new output size (a resize) makes the rasters of every other size useless: they
    // go before the new ones are made, so the two sets are never held together.
    if (outputWidth != outputWidth_ || outputHeight != outputHeight_) {
        if (outputWidth_ != 0) {
            clearCache();
            dropUndrawn_ = true;
        }
        outputWidth_ = outputWidth;
        outputHeight_ = outputHeight;
        forgetPicture();
    }
}

void Renderer::drawStage(const Stage& stage, int outputWidth, int outputHeight, std::uint32_t background) {
    if (!sdl_) return;
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, (background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF, 0xFF);
    SDL_RenderClear(sdl_);
    ScreenFit fit{stage.stageWidth(), stage.stageHeight(), double(outputWidth), double(outputHeight)};
    if (!fit.valid()) {
        forgetPicture();
        return;
    }
    prepareOutput(outputWidth, outputHeight);
    scaledCopies_.clear();
    // Nothing beyond the visible area shows in the bands beside it.
    draw(stage, fit.view(), pictureBox(fit), true);
    // What the output now holds, for drawChanges to build on.
    itemsValid_ = collect(stage, fit.view(), items_);
    itemsBackground_ = background;
}

void Renderer::drawChanges(const Stage& stage, int outputWidth, int outputHeight, std::uint32_t background,
                           std::vector<PixelRect>& damaged) {
    damaged.clear();
    ScreenFit fit{stage.stageWidth(), stage.stageHeight(), double(outputWidth), double(outputHeight)};
    std::vector<Item> now;
    const bool sameOutput = itemsValid_ && fit.valid() && sdl_ && background == itemsBackground_ &&
                            outputWidth == outputWidth_ && outputHeight == outputHeight_;
    if (!sameOutput || !collect(stage, fit.view(), now) || !damage(now, outputWidth, outputHeight, damaged)) {
        drawStage(stage, outputWidth, outputHeight, background);
        damaged.assign(1, PixelRect{0, 0, outputWidth, outputHeight});
        return;
    }
    beginFrame(outputWidth, outputHeight);
    // The stage's pixels: as drawStage draws them, so that what is cut at a band's edge
    // is cut alike.
    const Rect picture = pictureBox(fit);
    output_ = picture;
    SDL_SetRenderDrawColor(sdl_, (background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF, 0xFF);
    for (const PixelRect& r : damaged) {
        SDL_Rect cr{r.x, r.y, r.w, r.h};
        SDL_RenderSetClipRect(sdl_, &cr);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(sdl_, &cr);
        // The backdrop all over it, the stage only where the visible area lies.
        const double x0 = std::max<double>(r.x, picture.x), y0 = std::max<double>(r.y, picture.y);
        const double x1 = std::min<double>(r.x + r.w, picture.right()), y1 = std::min<double>(r.y + r.h, picture.bottom());
        if (x1 <= x0 || y1 <= y0) continue;
        cr = {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
        SDL_RenderSetClipRect(sdl_, &cr);
        clip_ = {x0, y0, x1 - x0, y1 - y0};
        visit(stage, fit.view(), 1.0, true);
    }
    SDL_RenderSetClipRect(sdl_, nullptr);
    // What was left alone kept its transform: for the choice between stand-in and exact
    // rasters it counts as drawn again, as a full drawing would have drawn it.
    for (const Item& it : now)
        if (auto n = nodes_.find(it.id); n != nodes_.end() && n->second.frame + 1 == frame_) n->second.frame = frame_;
    endFrame();
    items_ = std::move(now);
}

namespace {

struct Fingerprint {
    std::uint64_t h = 1469598103934665603ull;
    void add(const void* p, std::size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T> void add(const T& v) { add(&v, sizeof v); }
};

void fingerprint(const DisplayObject& o, const Matrix& parent, double alpha, Fingerprint& f) {
    if (!o.visible()) return;
    const double a = o.alpha();
    alpha *= std::isfinite(a) ? std::clamp(a, 0.0, 1.0) : 0.0;
    if (alpha <= 0) return;
    const Matrix m = parent * o.localMatrix();
    if (auto* c = dynamic_cast<const Container*>(&o)) {
        for (const DisplayPtr& child : c->children())
            if (child) fingerprint(*child, m, alpha, f);
        return;
    }
    f.add(&o);
    f.add(o.contentVersion());
    f.add(alpha);
    f.add(m.a);
    f.add(m.b);
    f.add(m.c);
    f.add(m.d);
    f.add(m.tx);
    f.add(m.ty);
}

}  // namespace

std::uint64_t Renderer::signature(const Stage& stage, int outputWidth, int outputHeight,
                                  std::uint32_t background) const {
    Fingerprint f;
    f.add(outputWidth);
    f.add(outputHeight);
    f.add(background);
    f.add(stage.stageWidth());
    f.add(stage.stageHeight());
    for (const DisplayPtr& child : stage.children())
        if (child) fingerprint(*child, Matrix{}, 1.0, f);
    return f.h;
}

bool Renderer::collect(const Stage& stage, const Matrix& view, std::vector<Item>& out) const {
    out.clear();
    bool complete = true;
    collectNode(stage, view, 1.0, out, complete);
    return complete;
}

void Renderer::collectNode(const DisplayObject& o, const Matrix& parent, double alpha, std::vector<Item>& out,
                           bool& complete) const {
    if (!o.visible()) return;
    const double a = o.alpha();
    alpha *= std::isfinite(a) ? std::clamp(a, 0.0, 1.0) : 0.0;
    if (alpha <= 0) return;
    const Matrix m = parent * o.localMatrix();
    if (!finite(m)) return;
    if (auto* c = dynamic_cast<const Container*>(&o)) {
        for (const DisplayPtr& child : c->children())
            if (child) collectNode(*child, m, alpha, out, complete);
        return;
    }
    Fingerprint f;
    f.add(o.contentVersion());
    f.add(std::lround(alpha * 255));
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) f.add(v);
    Rect local;
    if (auto* g = dynamic_cast<const Graphic*>(&o)) {
        const ArtRef& art = g->art();
        if (!art.document || art.inkBounds.empty()) return;
        f.add(art.document.get());
        f.add(std::hash<std::string>{}(art.id));
        local = g->localBounds();
    } else if (auto* t = dynamic_cast<const TextField*>(&o)) {
        if (t->text().empty()) return;
        f.add(std::hash<std::string>{}(t->text()));
        // Text may ink beyond its box: where it inks is known from its raster.
        auto it = texts_.lower_bound({t, INT64_MIN, INT64_MIN});
        const Texture* tex = nullptr;
        for (; it != texts_.end() && std::get<0>(it->first) == t; ++it)
            if (it->second.tex.texture && it->second.tex.version == t->contentVersion()) {
                tex = &it->second.tex;
                break;
            }
        if (!tex) {
            complete = false;
            return;
        }
        local = {tex->left / tex->scaleX, tex->top / tex->scaleY, tex->width / tex->scaleX, tex->height / tex->scaleY};
        if (local.width < 0) local = {local.x + local.width, local.y, -local.width, local.height};
        if (local.height < 0) local = {local.x, local.y + local.height, local.width, -local.height};
    } else if (auto* p = dynamic_cast<const Picture*>(&o)) {
        if (p->width() <= 0 || p->height() <= 0) return;
        f.add(p->pixels().data());
        local = p->localBounds();
    } else {
        return;
    }
    out.push_back({&o, f.h, m.applyToRect(local)});
}

bool Renderer::damage(const std::vector<Item>& now, int outputWidth, int outputHeight,
                      std::vector<PixelRect>& out) const {
    out.clear();
    std::vector<Rect> boxes;
    std::unordered_map<const DisplayObject*, std::size_t> before;
    before.reserve(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) before.emplace(items_[i].id, i);
    std::vector<char> kept(items_.size(), 0);
    // Unchanged leaves, by their place in the old order, in the new order.
    std::vector<std::size_t> order, orderNow;
    for (std::size_t j = 0; j < now.size(); ++j) {
        auto it = before.find(now[j].id);
        if (it == before.end()) {
            boxes.push_back(now[j].box);
            continue;
        }
        kept[it->second] = 1;
        if (items_[it->second].hash != now[j].hash) {
            boxes.push_back(items_[it->second].box);
            boxes.push_back(now[j].box);
        } else {
            order.push_back(it->second);
            orderNow.push_back(j);
        }
    }
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (!kept[i]) boxes.push_back(items_[i].box);
    // A leaf that changed places in the drawing order: every pair of unchanged leaves whose
    // order flipped has one outside a longest run kept in order, and that one is drawn again.
    {
        std::vector<std::size_t> tails, tailAt, prev(order.size(), SIZE_MAX);
        for (std::size_t k = 0; k < order.size(); ++k) {
            auto pos = std::lower_bound(tails.begin(), tails.end(), order[k]) - tails.begin();
            if (std::size_t(pos) == tails.size()) {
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
        for (std::size_t k = 0; k < order.size(); ++k)
            if (!inRun[k]) boxes.push_back(now[orderNow[k]].box);
    }
    // Objects drawn from a stand-in raster get their own one now.
    for (const DisplayObject* id : standIns_)
        for (const Item& it : now)
            if (it.id == id) boxes.push_back(it.box);

    // Whole pixels, with room for smoothing and rounding, inside the output.
    auto pixelBox = [&](const Rect& b, PixelRect& r) {
        const Rect g = grown(b);
        const int x0 = std::max(0, int(std::floor(g.x))), y0 = std::max(0, int(std::floor(g.y)));
        const int x1 = std::min(outputWidth, int(std::ceil(g.right()))), y1 = std::min(outputHeight, int(std::ceil(g.bottom())));
        r = {x0, y0, x1 - x0, y1 - y0};
        return x1 > x0 && y1 > y0;
    };
    std::vector<PixelRect> rects;
    for (const Rect& b : boxes) {
        if (!(std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.width) && std::isfinite(b.height))) return false;
        if (PixelRect r; pixelBox(b, r)) rects.push_back(r);
    }
    auto cut = [](const PixelRect& a, const PixelRect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    auto area = [](const PixelRect& r) { return double(r.w) * r.h; };
    auto join = [](const PixelRect& a, const PixelRect& b) {
        const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
        const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
        return PixelRect{x0, y0, x1 - x0, y1 - y0};
    };
    // Regions never overlap (each is cleared and drawn on its own), and those that waste
    // little when joined become one. A scaled copy that a region cuts into is then drawn
    // again whole, which may join more regions.
    for (bool changed = true; changed;) {
        changed = false;
        for (bool merged = true; merged;) {
            merged = false;
            for (std::size_t i = 0; i < rects.size() && !merged; ++i)
                for (std::size_t k = i + 1; k < rects.size(); ++k) {
                    const PixelRect u = join(rects[i], rects[k]);
                    if (cut(rects[i], rects[k]) || area(u) <= (area(rects[i]) + area(rects[k])) * 1.25) {
                        rects[i] = u;
                        rects.erase(rects.begin() + std::ptrdiff_t(k));
                        merged = true;
                        break;
                    }
                }
        }
        // Not too many regions: the two that waste least when joined, until few are left.
        if (rects.size() > 16) {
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
            changed = true;
            continue;
        }
        if (scaledCopies_.empty()) break;
        for (const Item& it : now) {
            PixelRect box;
            if (!scaledCopies_.count(it.id) || !pixelBox(it.box, box)) continue;
            for (const PixelRect& r : rects)
                if (cut(box, r) && !(box.x >= r.x && box.y >= r.y && box.x + box.w <= r.x + r.w && box.y + box.h <= r.y + r.h)) {
                    rects.push_back(box);
                    changed = true;
                    break;
                }
        }
    }
    double total = 0;
    for (const PixelRect& r : rects) total += area(r);
    if (total > 0.6 * double(outputWidth) * outputHeight) return false;
    out = std::move(rects);
    return true;
}

void Renderer::visit(const DisplayObject& o, const Matrix& parent, double alpha, bool own) {
    Matrix m = parent;
    if (own) {
        if (!o.visible()) return;
        double a = o.alpha();
        alpha *= std::isfinite(a) ? std::clamp(a, 0.0, 1.0) : 0.0;
        m = parent * o.localMatrix();
    }
    if (alpha <= 0 || !finite(m)) return;
    if (auto* c = dynamic_cast<const Container*>(&o)) {
        for (const DisplayPtr& child : c->children())
            if (child) visit(*child, m, alpha, true);
        return;
    }
    drawing_ = &o;
    if (auto* g = dynamic_cast<const Graphic*>(&o)) drawGraphic(*g, m, alpha);
    else if (auto* t = dynamic_cast<const TextField*>(&o)) drawText(*t, m, alpha);
    else if (auto* p = dynamic_cast<const Picture*>(&o)) drawPicture(*p, m, alpha);
}

void Renderer::drawGraphic(const Graphic& g, const Matrix& m, double alpha) {
    const ArtRef& art = g.art();
    if (!art.document || art.inkBounds.empty()) return;
    if (!overlaps(grown(m.applyToRect(g.localBounds())), clip_)) return;
    ScaleKey exact, step;
    bool settled;
    if (!rasterScale(g, m, art.inkBounds, exact, step, settled)) return;

    auto find = [&](ScaleKey k) -> Texture* {
        auto it = art_.find({art.document.get(), art.id, k.first, k.second});
        if (it == art_.end()) return nullptr;
        if (it->second.document.lock() != art.document) {  // another document at the same address
            release(it->second.tex);
            art_.erase(it);
            return nullptr;
        }
        return &it->second.tex;
    };
    auto make = [&](ScaleKey k, bool transient) -> Texture* {
        ArtEntry& e = art_[{art.document.get(), art.id, k.first, k.second}];
        e.document = art.document;
        engine::Raster r = rasterizer_.art(art, fromGrid(k.first), fromGrid(k.second));
        stats_.artRasters++;
        if (r.pending) {
            waitingForArt_ = true;
            pendingArt_.emplace_back(art.document.get(), art.id, k.first, k.second);
        }
        upload(e.tex, r, true);
        e.tex.scaleX = fromGrid(k.first);
        e.tex.scaleY = fromGrid(k.second);
        e.tex.transient = transient;
        return &e.tex;
    };
    Texture* t = chooseRaster(caching_, settled, exact, step, find, make, [this](Texture& old) { release(old); });
    // Drawn from a raster of another scale: the exact one follows once it holds still.
    if (t->scaleX != fromGrid(exact.first) || t->scaleY != fromGrid(exact.second)) {
        usedStandIn_ = true;
        standIns_.push_back(&g);
    }
    t->lastUsed = frame_;
    Matrix a = m * Matrix::translation(-art.origin.x, -art.origin.y) * scaling(1 / t->scaleX, 1 / t->scaleY) *
               Matrix::translation(t->left, t->top);

    blit(*t, a, alpha);
}

void Renderer::drawText(const TextField& tf, const Matrix& m, double alpha) {
    if (tf.text().empty()) return;
    // The layout box stands for the text's extent; text may run over it, so no culling.
    Rect size = tf.box();
    size.width = std::max(size.width, tf.style().size);
    size.height = std::max(size.height, tf.style().size);
    ScaleKey exact, step;
    bool settled;
    if (!rasterScale(tf, m, size, exact, step, settled)) return;
    std::weak_ptr<DisplayObject> self = weakOf(tf);
    if (self.expired()) {
        // Not owned by a tree, so its cache entry could not tell it from a later object at
        // the same address: drawn without caching.
        engine::Raster r = rasterizer_.text(tf.text(), tf.style(), tf.box(), fromGrid(exact.first), fromGrid(exact.second));
        stats_.textRasters++;
        Texture once;
        upload(once, r, true);
        once.scaleX = fromGrid(exact.first);
        once.scaleY = fromGrid(exact.second);
        blit(once, m * scaling(1 / once.scaleX, 1 / once.scaleY) * Matrix::translation(once.left, once.top), alpha);
        release(once);
        return;
    }

    auto find = [&](ScaleKey k) -> Texture* {
        auto it = texts_.find({&tf, k.first, k.second});
        if (it == texts_.end()) return nullptr;
        if (!sameObject(it->second.object, self) || it->second.tex.version != tf.contentVersion()) {
            release(it->second.tex);
            texts_.erase(it);
            return nullptr;
        }
        return &it->second.tex;
    };
    auto make = [&](ScaleKey k, bool transient) -> Texture* {
        ObjectEntry& e = texts_[{&tf, k.first, k.second}];
        e.object = self;
        engine::Raster r = rasterizer_.text(tf.text(), tf.style(), tf.box(), fromGrid(k.first), fromGrid(k.second));
        stats_.textRasters++;
        upload(e.tex, r, true);
        e.tex.scaleX = fromGrid(k.first);
        e.tex.scaleY = fromGrid(k.second);
        e.tex.version = tf.contentVersion();
        e.tex.transient = transient;
        return &e.tex;
    };
    Texture* t = chooseRaster(caching_, settled, exact, step, find, make, [this](Texture& old) { release(old); });
    // Drawn from a raster of another scale: the exact one follows once it holds still.
    if (t->scaleX != fromGrid(exact.first) || t->scaleY != fromGrid(exact.second)) {
        usedStandIn_ = true;
        standIns_.push_back(&tf);
    }
    t->lastUsed = frame_;
    blit(*t, m * scaling(1 / t->scaleX, 1 / t->scaleY) * Matrix::translation(t->left, t->top), alpha);
}

void Renderer::drawPicture(const Picture& p, const Matrix& m, double alpha) {
    if (p.width() <= 0 || p.height() <= 0) return;
    if (!overlaps(grown(m.applyToRect(p.localBounds())), clip_)) return;
    std::weak_ptr<DisplayObject> self = weakOf(p);
    engine::Raster r;
    auto fill = [&] {
        r.width = p.width();
        r.height = p.height();
        r.pixels = p.pixels();
        stats_.pictureUploads++;
    };
    if (self.expired()) {
        fill();
        Texture once;
        upload(once, r, true);
        blit(once, m, alpha);
        release(once);
        return;
    }
    auto it = pictures_.find(&p);
    if (it != pictures_.end() && (!sameObject(it->second.object, self) || it->second.tex.version != p.contentVersion())) {
        release(it->second.tex);
        pictures_.erase(it);
        it = pictures_.end();
    }
    if (it == pictures_.end()) {
        ObjectEntry& e = pictures_[&p];
        e.object = self;
        fill();
        upload(e.tex, r, true);
        e.tex.version = p.contentVersion();
        it = pictures_.find(&p);
    }
    it->second.tex.lastUsed = frame_;
    blit(it->second.tex, m, alpha);
}

void Renderer::blit(Texture& t, const Matrix& a, double alpha) {
    if (!t.texture) return;
    const int w = t.width, h = t.height;
    const std::uint8_t a8 = std::uint8_t(std::clamp(std::lround(alpha * 255), 0L, 255L));
    if (a8 == 0) return;
    const bool axisAligned = std::fabs(a.b) * w <= kTolerance && std::fabs(a.c) * h <= kTolerance && a.a > 0 && a.d > 0;
    if (software_ && !axisAligned) {
        // SDL's software rotation and triangles take the nearest texel, which cuts every
        // edge into steps: the raster is resampled smoothly here instead (counted by the
        // kind of transform, as the other renderers draw it).
        const double sx = std::hypot(a.a, a.b);
        const double shear = sx > 0 ? (a.a * a.c + a.b * a.d) / sx : 0;
        const bool rotation = sx > 0 && a.a * a.d - a.b * a.c > 0 && std::fabs(shear) * h <= kTolerance;
        (rotation ? stats_.rotatedCopies : stats_.triangleDraws)++;
        drawTurned(t, a, a8);
        return;
    }
    SDL_Texture* tex = t.texture;
    if (a8 < 255 && software_) {
        tex = faded(t, a8);
        if (!tex) return;
    } else {
        SDL_SetTextureAlphaMod(tex, a8);
    }
    const bool solid = t.opaque && a8 == 255;

    if (axisAligned) {
        const double x0 = std::round(a.tx), y0 = std::round(a.ty);
        const double x1 = std::round(a.tx + a.a * w), y1 = std::round(a.ty + a.d * h);
        if (x1 <= x0 || y1 <= y0) return;
        // Only the part inside the clip is handed to SDL, with the matching part of the
        // texture, so that huge or far-off rectangles never reach its integer arithmetic.
        const double cx0 = std::max(x0, clip_.x), cy0 = std::max(y0, clip_.y);
        const double cx1 = std::min(x1, clip_.right()), cy1 = std::min(y1, clip_.bottom());
        if (cx1 <= cx0 || cy1 <= cy0) return;
        const bool plain = x1 - x0 == w && y1 - y0 == h;
        SDL_Rect src, dst;
        if (plain) {
            src = {int(cx0 - x0), int(cy0 - y0), int(cx1 - cx0), int(cy1 - cy0)};
            dst = {int(cx0), int(cy0), src.w, src.h};
        } else {
            const double fx = w / (x1 - x0), fy = h / (y1 - y0);
            const double sx0 = std::floor((cx0 - x0) * fx), sy0 = std::floor((cy0 - y0) * fy);
            const double sx1 = std::min(double(w), std::ceil((cx1 - x0) * fx));
            const double sy1 = std::min(double(h), std::ceil((cy1 - y0) * fy));
            src = {int(sx0), int(sy0), int(sx1 - sx0), int(sy1 - sy0)};
            const double dx0 = std::round(x0 + sx0 / fx), dy0 = std::round(y0 + sy0 / fy);
            dst = {int(dx0), int(dy0), int(std::round(x0 + sx1 / fx) - dx0), int(std::round(y0 + sy1 / fy) - dy0)};
            if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
        }
        SDL_SetTextureBlendMode(tex, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, plain ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_RenderCopy(sdl_, tex, &src, &dst);
        (plain ? stats_.copies : stats_.scaledCopies)++;
        if (drawing_) {
            if (plain) scaledCopies_.erase(drawing_);
            else scaledCopies_.insert(drawing_);
        }
        return;
    }

    double sx = std::hypot(a.a, a.b);
    double det = a.a * a.d - a.b * a.c;
    double sy = sx > 0 ? det / sx : 0;
    double shear = sx > 0 ? (a.a * a.c + a.b * a.d) / sx : 0;
    // SDL's software rotation makes a surface the size of the rotated rectangle, so a
    // stretched huge one goes through clipped triangles instead.
    const bool modest = sx * w <= 2.0 * maxSide_ && sy * h <= 2.0 * maxSide_ && std::fabs(a.tx) < (1 << 24) &&
                        std::fabs(a.ty) < (1 << 24);
    if (sx > 0 && sy > 0 && std::fabs(shear) * h <= kTolerance && modest) {
        // Rotated about the raster's top-left corner, which lands on (tx, ty).
        SDL_FRect dst{std::round(float(a.tx)), std::round(float(a.ty)), std::round(float(sx * w)),
                      std::round(float(sy * h))};
        if (dst.w <= 0 || dst.h <= 0) return;
        SDL_FPoint centre{0, 0};
        double angle = std::atan2(a.b, a.a) * 180 / std::numbers::pi;
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        SDL_RenderCopyExF(sdl_, tex, nullptr, &dst, angle, &centre, SDL_FLIP_NONE);
        stats_.rotatedCopies++;
        return;
    }

    if (det == 0) return;
    // The texture's rectangle, clipped to (just beyond) the clip, as a convex polygon; its
    // texture coordinates come from the inverse transform.
    std::vector<Point> poly = {a.apply({0, 0}), a.apply({double(w), 0}), a.apply({double(w), double(h)}),
                               a.apply({0, double(h)})};
    const double edges[4] = {clip_.x - 1, clip_.right() + 1, clip_.y - 1, clip_.bottom() + 1};
    for (int e = 0; e < 4 && poly.size() >= 3; ++e) {
        auto inside = [&](const Point& p) {
            return e == 0 ? p.x >= edges[0] : e == 1 ? p.x <= edges[1] : e == 2 ? p.y >= edges[2] : p.y <= edges[3];
        };
        auto cross = [&](const Point& p, const Point& q) {
            double f = (e < 2) ? (edges[e] - p.x) / (q.x - p.x) : (edges[e] - p.y) / (q.y - p.y);
            return Point{p.x + (q.x - p.x) * f, p.y + (q.y - p.y) * f};
        };
        std::vector<Point> next;
        for (size_t i = 0; i < poly.size(); ++i) {
            const Point& p = poly[i];
            const Point& q = poly[(i + 1) % poly.size()];
            bool pin = inside(p), qin = inside(q);
            if (pin) next.push_back(p);
            if (pin != qin) next.push_back(cross(p, q));
        }
        poly = std::move(next);
    }
    if (poly.size() < 3) return;
    const Matrix inv = a.inverted();
    const Uint8 va = a8;
    std::vector<SDL_Vertex> v(poly.size());
    for (size_t i = 0; i < poly.size(); ++i) {
        Point uv = inv.apply(poly[i]);
        v[i].position = {float(poly[i].x), float(poly[i].y)};
        v[i].color = {255, 255, 255, va};
        v[i].tex_coord = {float(std::clamp(uv.x / w, 0.0, 1.0)), float(std::clamp(uv.y / h, 0.0, 1.0))};
    }
    std::vector<int> idx;
    for (size_t i = 1; i + 1 < poly.size(); ++i) idx.insert(idx.end(), {0, int(i), int(i + 1)});
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    SDL_RenderGeometry(sdl_, tex, v.data(), int(v.size()), idx.data(), int(idx.size()));
    stats_.triangleDraws++;
}

namespace {

// Straight alpha from premultiplied, by a table of reciprocals (a division per channel
// would cost more than the resampling).
struct Unpremultiply {
    std::array<std::uint32_t, 256> reciprocal{};
    Unpremultiply() {
        for (std::uint32_t a = 1; a < 256; ++a) reciprocal[a] = (255u * 65536u + a / 2) / a;
    }
    std::uint32_t operator()(std::uint32_t p) const {
        const std::uint32_t a = p >> 24;
        if (a == 255 || a == 0) return a == 0 ? 0 : p;
        const std::uint32_t r = reciprocal[a];
        auto ch = [&](int shift) { return std::min<std::uint32_t>(255, (((p >> shift) & 0xFF) * r + 32768) >> 16) << shift; };
        return (a << 24) | ch(16) | ch(8) | ch(0);
    }
};

std::uint32_t premultiply(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 255 || a == 0) return a == 0 ? 0 : p;
    auto ch = [&](int shift) { return ((((p >> shift) & 0xFF) * a + 127) / 255) << shift; };
    return (a << 24) | ch(16) | ch(8) | ch(0);
}

}  // namespace

void Renderer::drawTurned(Texture& t, const Matrix& a, std::uint8_t alpha) {
    const int w = t.width, h = t.height;
    const double det = a.a * a.d - a.b * a.c;
    if (!(std::fabs(det) > 1e-12) || !t.texture) return;
    // Whole pixels of the placement only move the copy; the rest is resampled.
    const double wholeX = std::floor(a.tx), wholeY = std::floor(a.ty);
    Matrix rest = a;
    rest.tx -= wholeX;
    rest.ty -= wholeY;
    // The pixels it lands on (one more on every side for the filter's reach), as far as
    // they are on the output.
    const Rect box = rest.applyToRect({0, 0, double(w), double(h)});
    const double x0 = std::max(std::floor(box.x) - 1, output_.x - wholeX);
    const double y0 = std::max(std::floor(box.y) - 1, output_.y - wholeY);
    const double x1 = std::min(std::ceil(box.right()) + 1, output_.right() - wholeX);
    const double y1 = std::min(std::ceil(box.bottom()) + 1, output_.bottom() - wholeY);
    if (!(x1 > x0 && y1 > y0)) return;
    const int bw = int(x1 - x0), bh = int(y1 - y0);

    Turned& tu = t.turned[drawing_];
    tu.lastUsed = frame_;
    // The same transform short of whole pixels, the same part of it: the same pixels.
    const bool same = tu.texture && tu.a == rest.a && tu.b == rest.b && tu.c == rest.c && tu.d == rest.d &&
                      tu.fx == rest.tx && tu.fy == rest.ty && tu.alpha == alpha && tu.x == int(x0) &&
                      tu.y == int(y0) && tu.w == bw && tu.h == bh;
    if (!same) {
        // The raster's pixels, premultiplied as the filter needs them: read back from its
        // texture, so no second copy of them is kept.
        {
            void* data = nullptr;
            int pitch = 0;
            if (SDL_LockTexture(t.texture, nullptr, &data, &pitch) != 0) return;
            source_.resize(std::size_t(w) * h);
            for (int y = 0; y < h; ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(data) + y * pitch);
                std::uint32_t* out = source_.data() + std::size_t(y) * w;
                for (int x = 0; x < w; ++x) out[x] = premultiply(row[x]);
            }
            SDL_UnlockTexture(t.texture);
        }
        if (tu.capacityW < bw || tu.capacityH < bh) {
            if (tu.texture) {
                SDL_DestroyTexture(tu.texture);
                t.bytes -= std::size_t(tu.capacityW) * tu.capacityH * 4;
            }
            // A little room, so a part that turns does not need a new texture every frame.
            const int cw = std::max(bw, tu.capacityW) + 8, ch = std::max(bh, tu.capacityH) + 8;
            tu.texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, cw, ch);
            tu.capacityW = tu.texture ? cw : 0;
            tu.capacityH = tu.texture ? ch : 0;
            if (!tu.texture) return;
            t.bytes += std::size_t(cw) * ch * 4;
            SDL_SetTextureBlendMode(tu.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tu.texture, SDL_ScaleModeNearest);
        }
        scratch_.assign(std::size_t(bw) * bh, 0);
        resampleTurned(source_.data(), w, h, scratch_.data(), bw, bh, x0, y0, rest, alpha);

        const SDL_Rect part{0, 0, bw, bh};
        void* data = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(tu.texture, &part, &data, &pitch) != 0) return;
        static const Unpremultiply straight;
        for (int y = 0; y < bh; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(data) + y * pitch);
            const std::uint32_t* in = scratch_.data() + std::size_t(y) * bw;
            for (int x = 0; x < bw; ++x) row[x] = straight(in[x]);
        }
        SDL_UnlockTexture(tu.texture);
        tu.a = rest.a;
        tu.b = rest.b;
        tu.c = rest.c;
        tu.d = rest.d;
        tu.fx = rest.tx;
        tu.fy = rest.ty;
        tu.alpha = alpha;
        tu.x = int(x0);
        tu.y = int(y0);
        tu.w = bw;
        tu.h = bh;
        stats_.resamples++;
    }
    const SDL_Rect src{0, 0, bw, bh};
    const SDL_Rect dst{int(wholeX + x0), int(wholeY + y0), bw, bh};
    SDL_RenderCopy(sdl_, tu.texture, &src, &dst);
}

void Renderer::endFrame() {
    std::size_t bytes = 0, count = 0;
    auto sweepFades = [&](Texture& t) {
        for (auto it = t.fades.begin(); it != t.fades.end();) {
            if (it->second.lastUsed + kFadeFrames < frame_) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                t.bytes -= std::size_t(t.width) * t.height * 4;
                it = t.fades.erase(it);
            } else {
                ++it;
            }
        }
        if (t.turned.empty()) return;
        for (auto it = t.turned.begin(); it != t.turned.end();) {
            if (it->second.lastUsed + kFadeFrames < frame_) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                t.bytes -= std::size_t(it->second.capacityW) * it->second.capacityH * 4;
                it = t.turned.erase(it);
            } else {
                ++it;
            }
        }
    };
    for (auto it = art_.begin(); it != art_.end();) {
        Texture& t = it->second.tex;
        const std::uint64_t keep = caching_ ? kTransientFrames : 0;
        if (it->second.document.expired() || (t.transient && t.lastUsed + keep < frame_)) {
            release(t);
            it = art_.erase(it);
            continue;
        }
        sweepFades(t);
        bytes += t.bytes;
        ++count;
        ++it;
    }
    auto sweepObjects = [&](auto& map) {
        for (auto it = map.begin(); it != map.end();) {
            Texture& t = it->second.tex;
            auto obj = it->second.object.lock();
            const std::uint64_t keep = caching_ ? kTransientFrames : 0;
            if (!obj || obj->contentVersion() != t.version || (t.transient && t.lastUsed + keep < frame_)) {
                release(t);
                it = map.erase(it);
                continue;
            }
            sweepFades(t);
            bytes += t.bytes;
            ++count;
            ++it;
        }
    };
    sweepObjects(texts_);
    sweepObjects(pictures_);

    // After a resize only what this frame drew is kept; the rest is made again at the
    // new size when it shows.
    const bool resized = dropUndrawn_;
    const std::size_t budget = resized ? 0 : budget_;
    dropUndrawn_ = false;
    if (bytes > budget) {
        // Least recently drawn first; what this frame drew stays.
        std::vector<std::pair<std::uint64_t, Texture*>> order;
        for (auto& [k, e] : art_) order.push_back({e.tex.lastUsed, &e.tex});
        for (auto& [k, e] : texts_) order.push_back({e.tex.lastUsed, &e.tex});
        for (auto& [k, e] : pictures_) order.push_back({e.tex.lastUsed, &e.tex});
        std::sort(order.begin(), order.end(), [](auto& x, auto& y) { return x.first < y.first; });
        for (auto& [used, t] : order) {
            if (bytes <= budget || used >= frame_) break;
            bytes -= t->bytes;
            release(*t);
            t->width = t->height = 0;
            t->lastUsed = 0;
        }
        auto drop = [](auto& map) {
            for (auto it = map.begin(); it != map.end();)
                it = (it->second.tex.texture == nullptr && it->second.tex.lastUsed == 0) ? map.erase(it) : std::next(it);
        };
        drop(art_);
        drop(texts_);
        drop(pictures_);
        count = art_.size() + texts_.size() + pictures_.size();
#ifdef __GLIBC__
        // Large rasters come from the heap; hand what a resize freed back to the system.
        if (resized) malloc_trim(0);
#endif
    }
    stats_.textures = count;
    stats_.bytes = bytes;

    if ((frame_ & 63) == 0)
        for (auto it = nodes_.begin(); it != nodes_.end();)
            it = (it->second.object.expired() || it->second.frame + 2 < frame_) ? nodes_.erase(it) : std::next(it);
}

}  // namespace engine
