#include "engine/render/Renderer.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/assets/SvgDocument.h"
#include "engine/display/Leaves.h"
#include "engine/display/Stage.h"
#include "engine/render/Fingerprint.h"
#include "engine/render/ScreenFit.h"

namespace engine {

namespace {

// Raster scales are kept to a grid fine enough that a copy of the raster is exact.
constexpr double kGrid = 4096;
std::int64_t toGrid(double s) { return std::llround(s * kGrid); }
double fromGrid(std::int64_t q) { return double(q) / kGrid; }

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

bool softwareRenderer(SDL_Renderer* sdl) {
    SDL_RendererInfo info{};
    return sdl && SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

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

Renderer::Renderer(SDL_Renderer* sdl, Rasterizer& rasterizer)
    : sdl_(sdl), rasterizer_(rasterizer), software_(softwareRenderer(sdl)), cache_(sdl, software_) {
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
        int side = std::min(info.max_texture_width > 0 ? info.max_texture_width : maxSide_,
                            info.max_texture_height > 0 ? info.max_texture_height : maxSide_);
        maxSide_ = std::min(maxSide_, side);
    }
}

Renderer::~Renderer() { clearCache(); }

void Renderer::clearCache() {
    cache_.clear();
    nodes_.clear();
    stats_.textures = stats_.bytes = 0;
}

void Renderer::resetCounters() {
    Stats fresh;
    fresh.textures = stats_.textures;
    fresh.bytes = stats_.bytes;
    stats_ = fresh;
}

bool Renderer::rasterScale(const DisplayObject& o, const Matrix& m, const Rect& size, ScaleKey& exact, ScaleKey& step,
                           bool& settled) {
    const double W = std::fabs(size.width), H = std::fabs(size.height);
    double rx, ry;
    bool general = false;
    if (std::fabs(m.b) * W <= kExact && std::fabs(m.c) * H <= kExact) {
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
        general = std::fabs(shear) * H > kExact;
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
        if (auto it = cache_.art.find(key); it != cache_.art.end()) {
            cache_.release(it->second.tex);
            cache_.art.erase(it);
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
    gatherLeaves(root, view, ownTransform);
    if (cr.w > 0 && cr.h > 0 && finite(view)) {
        SDL_RenderSetClipRect(sdl_, &cr);
        drawLeaves();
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
    itemsValid_ = collect(items_);
    itemsBackground_ = background;
}

void Renderer::drawChanges(const Stage& stage, int outputWidth, int outputHeight, std::uint32_t background,
                           std::vector<PixelRect>& damaged) {
    damaged.clear();
    ScreenFit fit{stage.stageWidth(), stage.stageHeight(), double(outputWidth), double(outputHeight)};
    std::vector<PictureItem> now;
    const bool sameOutput = itemsValid_ && fit.valid() && sdl_ && background == itemsBackground_ &&
                            outputWidth == outputWidth_ && outputHeight == outputHeight_;
    if (sameOutput) gatherLeaves(stage, fit.view(), true);
    if (!sameOutput || !collect(now) ||
        !changedRegions({items_, now, standIns_, scaledCopies_, outputWidth, outputHeight}, damaged)) {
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
        drawLeaves();
    }
    SDL_RenderSetClipRect(sdl_, nullptr);
    // What was left alone kept its transform: for the choice between stand-in and exact
    // rasters it counts as drawn again, as a full drawing would have drawn it.
    for (const PictureItem& it : now)
        if (auto n = nodes_.find(it.id); n != nodes_.end() && n->second.frame + 1 == frame_) n->second.frame = frame_;
    endFrame();
    items_ = std::move(now);
}

std::uint64_t Renderer::signature(const Stage& stage, int outputWidth, int outputHeight,
                                  std::uint32_t background) const {
    Fingerprint f;
    f.add(outputWidth);
    f.add(outputHeight);
    f.add(background);
    f.add(stage.stageWidth());
    f.add(stage.stageHeight());
    auto leaf = [&f](const DisplayObject& o, const Matrix& m, double alpha) {
        f.add(&o);
        f.add(o.contentVersion());
        f.add(alpha);
        f.add(m.a);
        f.add(m.b);
        f.add(m.c);
        f.add(m.d);
        f.add(m.tx);
        f.add(m.ty);
    };
    // The stage's children as they are placed on it.
    walkLeaves(stage, Matrix{}, 1.0, false, leaf);
    return f.h;
}

void Renderer::gatherLeaves(const DisplayObject& root, const Matrix& view, bool own) {
    leaves_.clear();
    auto leaf = [this](const DisplayObject& o, const Matrix& m, double alpha) { leaves_.push_back({&o, m, alpha}); };
    walkLeaves(root, view, 1.0, own, leaf);
}

bool Renderer::collect(std::vector<PictureItem>& out) const {
    out.clear();
    bool complete = true;
    for (const DrawnLeaf& leaf : leaves_)
        if (PictureItem item; itemOf(leaf, item, complete)) out.push_back(item);
    return complete;
}

bool Renderer::itemOf(const DrawnLeaf& leaf, PictureItem& item, bool& complete) const {
    const DisplayObject& o = *leaf.object;
    const Matrix& m = leaf.transform;
    Fingerprint f;
    f.add(o.contentVersion());
    f.add(std::lround(leaf.alpha * 255));
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) f.add(v);
    Rect local;
    if (const Graphic* g = o.asGraphic()) {
        const ArtRef& art = g->art();
        if (!art.document || art.inkBounds.empty()) return false;
        f.add(art.document.get());
        f.add(std::hash<std::string>{}(art.id));
        local = g->localBounds();
    } else if (const TextField* t = o.asTextField()) {
        if (t->text().empty()) return false;
        f.add(std::hash<std::string>{}(t->text()));
        // Text may ink beyond its box: where it inks is known from its raster.
        const Texture* tex = cache_.textRaster(*t);
        if (!tex) {
            complete = false;
            return false;
        }
        local = {tex->left / tex->scaleX, tex->top / tex->scaleY, tex->width / tex->scaleX, tex->height / tex->scaleY};
        if (local.width < 0) local = {local.x + local.width, local.y, -local.width, local.height};
        if (local.height < 0) local = {local.x, local.y + local.height, local.width, -local.height};
    } else if (const Picture* p = o.asPicture()) {
        if (p->width() <= 0 || p->height() <= 0) return false;
        f.add(p->pixels().data());
        local = p->localBounds();
    } else {
        return false;
    }
    item = {&o, f.h, m.applyToRect(local)};
    return true;
}

void Renderer::drawLeaves() {
    for (const DrawnLeaf& leaf : leaves_) {
        drawing_ = leaf.object;
        if (const Graphic* g = leaf.object->asGraphic()) drawGraphic(*g, leaf.transform, leaf.alpha);
        else if (const TextField* t = leaf.object->asTextField()) drawText(*t, leaf.transform, leaf.alpha);
        else if (const Picture* p = leaf.object->asPicture()) drawPicture(*p, leaf.transform, leaf.alpha);
    }
}

void Renderer::drawGraphic(const Graphic& g, const Matrix& m, double alpha) {
    const ArtRef& art = g.art();
    if (!art.document || art.inkBounds.empty()) return;
    if (!overlaps(grown(m.applyToRect(g.localBounds())), clip_)) return;
    ScaleKey exact, step;
    bool settled;
    if (!rasterScale(g, m, art.inkBounds, exact, step, settled)) return;

    auto find = [&](ScaleKey k) -> Texture* {
        auto it = cache_.art.find({art.document.get(), art.id, k.first, k.second});
        if (it == cache_.art.end()) return nullptr;
        if (it->second.document.lock() != art.document) {  // another document at the same address
            cache_.release(it->second.tex);
            cache_.art.erase(it);
            return nullptr;
        }
        return &it->second.tex;
    };
    auto make = [&](ScaleKey k, bool transient) -> Texture* {
        TextureCache::ArtEntry& e = cache_.art[{art.document.get(), art.id, k.first, k.second}];
        e.document = art.document;
        engine::Raster r = rasterizer_.art(art, fromGrid(k.first), fromGrid(k.second));
        stats_.artRasters++;
        if (r.pending) {
            waitingForArt_ = true;
            pendingArt_.emplace_back(art.document.get(), art.id, k.first, k.second);
        }
        cache_.upload(e.tex, r, true);
        e.tex.scaleX = fromGrid(k.first);
        e.tex.scaleY = fromGrid(k.second);
        e.tex.transient = transient;
        return &e.tex;
    };
    Texture* t = chooseRaster(caching_, settled, exact, step, find, make, [this](Texture& old) { cache_.release(old); });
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
        cache_.upload(once, r, true);
        once.scaleX = fromGrid(exact.first);
        once.scaleY = fromGrid(exact.second);
        blit(once, m * scaling(1 / once.scaleX, 1 / once.scaleY) * Matrix::translation(once.left, once.top), alpha);
        cache_.release(once);
        return;
    }

    auto find = [&](ScaleKey k) -> Texture* {
        auto it = cache_.texts.find({&tf, k.first, k.second});
        if (it == cache_.texts.end()) return nullptr;
        if (!sameObject(it->second.object, self) || it->second.tex.version != tf.contentVersion()) {
            cache_.release(it->second.tex);
            cache_.texts.erase(it);
            return nullptr;
        }
        return &it->second.tex;
    };
    auto make = [&](ScaleKey k, bool transient) -> Texture* {
        TextureCache::ObjectEntry& e = cache_.texts[{&tf, k.first, k.second}];
        e.object = self;
        engine::Raster r = rasterizer_.text(tf.text(), tf.style(), tf.box(), fromGrid(k.first), fromGrid(k.second));
        stats_.textRasters++;
        cache_.upload(e.tex, r, true);
        e.tex.scaleX = fromGrid(k.first);
        e.tex.scaleY = fromGrid(k.second);
        e.tex.version = tf.contentVersion();
        e.tex.transient = transient;
        return &e.tex;
    };
    Texture* t = chooseRaster(caching_, settled, exact, step, find, make, [this](Texture& old) { cache_.release(old); });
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
        cache_.upload(once, r, true);
        blit(once, m, alpha);
        cache_.release(once);
        return;
    }
    auto it = cache_.pictures.find(&p);
    if (it != cache_.pictures.end() && (!sameObject(it->second.object, self) || it->second.tex.version != p.contentVersion())) {
        cache_.release(it->second.tex);
        cache_.pictures.erase(it);
        it = cache_.pictures.end();
    }
    if (it == cache_.pictures.end()) {
        TextureCache::ObjectEntry& e = cache_.pictures[&p];
        e.object = self;
        fill();
        cache_.upload(e.tex, r, true);
        e.tex.version = p.contentVersion();
        it = cache_.pictures.find(&p);
    }
    it->second.tex.lastUsed = frame_;
    blit(it->second.tex, m, alpha);
}

void Renderer::endFrame() {
    // After a resize only what this frame drew is kept; the rest is made again at the
    // new size when it shows.
    const bool resized = dropUndrawn_;
    dropUndrawn_ = false;
    const TextureCache::Held held = cache_.endFrame(frame_, caching_, resized ? 0 : budget_, resized);
    stats_.textures = held.textures;
    stats_.bytes = held.bytes;

    if ((frame_ & 63) == 0)
        for (auto it = nodes_.begin(); it != nodes_.end();)
            it = (it->second.object.expired() || it->second.frame + 2 < frame_) ? nodes_.erase(it) : std::next(it);
}

}  // namespace engine
