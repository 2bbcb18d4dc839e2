// The ways a raster reaches the output: a plain copy, a scaled copy, a rotated copy,
// textured triangles, and on the software renderer a smooth resampling of turned and
// skewed draws.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Resample.h"

namespace engine {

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

// The part of a copy to hand to SDL: of the texture (w by h) landing on x0, y0 to x1, y1
// on the output, only what lies inside the clip, so that huge or far-off rectangles
// never reach its integer arithmetic. False when nothing of it shows.
bool clippedCopy(int w, int h, double x0, double y0, double x1, double y1, const Rect& clip, bool plain,
                 SDL_Rect& src, SDL_Rect& dst) {
    const double cx0 = std::max(x0, clip.x), cy0 = std::max(y0, clip.y);
    const double cx1 = std::min(x1, clip.right()), cy1 = std::min(y1, clip.bottom());
    if (cx1 <= cx0 || cy1 <= cy0) return false;
    if (plain) {
        src = {int(cx0 - x0), int(cy0 - y0), int(cx1 - cx0), int(cy1 - cy0)};
        dst = {int(cx0), int(cy0), src.w, src.h};
        return true;
    }
    const double fx = w / (x1 - x0), fy = h / (y1 - y0);
    const double sx0 = std::floor((cx0 - x0) * fx), sy0 = std::floor((cy0 - y0) * fy);
    const double sx1 = std::min(double(w), std::ceil((cx1 - x0) * fx));
    const double sy1 = std::min(double(h), std::ceil((cy1 - y0) * fy));
    src = {int(sx0), int(sy0), int(sx1 - sx0), int(sy1 - sy0)};
    const double dx0 = std::round(x0 + sx0 / fx), dy0 = std::round(y0 + sy0 / fy);
    dst = {int(dx0), int(dy0), int(std::round(x0 + sx1 / fx) - dx0), int(std::round(y0 + sy1 / fy) - dy0)};
    return src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0;
}

// The polygon `poly` cut to the side of one edge: x >= at (edge 0), x <= at (1),
// y >= at (2) or y <= at (3).
std::vector<Point> cutByEdge(const std::vector<Point>& poly, int e, double at) {
    auto inside = [&](const Point& p) { return e == 0 ? p.x >= at : e == 1 ? p.x <= at : e == 2 ? p.y >= at : p.y <= at; };
    auto cross = [&](const Point& p, const Point& q) {
        double f = (e < 2) ? (at - p.x) / (q.x - p.x) : (at - p.y) / (q.y - p.y);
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
    return next;
}

}  // namespace

void Renderer::blit(Texture& t, const Matrix& a, double alpha) {
    if (!t.texture) return;
    const int w = t.width, h = t.height;
    const std::uint8_t a8 = std::uint8_t(std::clamp(std::lround(alpha * 255), 0L, 255L));
    if (a8 == 0) return;
    const bool axisAligned = std::fabs(a.b) * w <= kExact && std::fabs(a.c) * h <= kExact && a.a > 0 && a.d > 0;
    if (software_ && !axisAligned) {
        // SDL's software rotation and triangles take the nearest texel, which cuts every
        // edge into steps: the raster is resampled smoothly here instead (counted by the
        // kind of transform, as the other renderers draw it).
        const double sx = std::hypot(a.a, a.b);
        const double shear = sx > 0 ? (a.a * a.c + a.b * a.d) / sx : 0;
        const bool rotation = sx > 0 && a.a * a.d - a.b * a.c > 0 && std::fabs(shear) * h <= kExact;
        (rotation ? stats_.rotatedCopies : stats_.triangleDraws)++;
        drawTurned(t, a, a8);
        return;
    }
    SDL_Texture* tex = t.texture;
    if (a8 < 255 && software_) {
        bool baked = false;
        tex = cache_.faded(t, a8, frame_, baked);
        if (baked) stats_.fadeBakes++;
        if (!tex) return;
    } else {
        SDL_SetTextureAlphaMod(tex, a8);
    }
    if (axisAligned) {
        blitAxisAligned(t, tex, a, a8);
        return;
    }
    if (!blitRotated(t, tex, a)) blitTriangles(t, tex, a, a8);
}

void Renderer::blitAxisAligned(Texture& t, SDL_Texture* tex, const Matrix& a, std::uint8_t alpha) {
    const int w = t.width, h = t.height;
    const bool solid = t.opaque && alpha == 255;
    const double x0 = std::round(a.tx), y0 = std::round(a.ty);
    const double x1 = std::round(a.tx + a.a * w), y1 = std::round(a.ty + a.d * h);
    if (x1 <= x0 || y1 <= y0) return;
    const bool plain = x1 - x0 == w && y1 - y0 == h;
    SDL_Rect src, dst;
    if (!clippedCopy(w, h, x0, y0, x1, y1, clip_, plain, src, dst)) return;
    SDL_SetTextureBlendMode(tex, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, plain ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopy(sdl_, tex, &src, &dst);
    (plain ? stats_.copies : stats_.scaledCopies)++;
    if (drawing_) {
        if (plain) scaledCopies_.erase(drawing_);
        else scaledCopies_.insert(drawing_);
    }
}

bool Renderer::blitRotated(const Texture& t, SDL_Texture* tex, const Matrix& a) {
    const int w = t.width, h = t.height;
    double sx = std::hypot(a.a, a.b);
    double det = a.a * a.d - a.b * a.c;
    double sy = sx > 0 ? det / sx : 0;
    double shear = sx > 0 ? (a.a * a.c + a.b * a.d) / sx : 0;
    // SDL's software rotation makes a surface the size of the rotated rectangle, so a
    // stretched huge one goes through clipped triangles instead.
    const bool modest = sx * w <= 2.0 * maxSide_ && sy * h <= 2.0 * maxSide_ && std::fabs(a.tx) < (1 << 24) &&
                        std::fabs(a.ty) < (1 << 24);
    if (!(sx > 0 && sy > 0 && std::fabs(shear) * h <= kExact && modest)) return false;
    // Rotated about the raster's top-left corner, which lands on (tx, ty).
    SDL_FRect dst{std::round(float(a.tx)), std::round(float(a.ty)), std::round(float(sx * w)), std::round(float(sy * h))};
    if (dst.w <= 0 || dst.h <= 0) return true;
    SDL_FPoint centre{0, 0};
    double angle = std::atan2(a.b, a.a) * 180 / std::numbers::pi;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    SDL_RenderCopyExF(sdl_, tex, nullptr, &dst, angle, &centre, SDL_FLIP_NONE);
    stats_.rotatedCopies++;
    return true;
}

void Renderer::blitTriangles(const Texture& t, SDL_Texture* tex, const Matrix& a, std::uint8_t alpha) {
    const int w = t.width, h = t.height;
    if (a.a * a.d - a.b * a.c == 0) return;
    // The texture's rectangle, clipped to (just beyond) the clip, as a convex polygon; its
    // texture coordinates come from the inverse transform.
    std::vector<Point> poly = {a.apply({0, 0}), a.apply({double(w), 0}), a.apply({double(w), double(h)}),
                               a.apply({0, double(h)})};
    const double edges[4] = {clip_.x - 1, clip_.right() + 1, clip_.y - 1, clip_.bottom() + 1};
    for (int e = 0; e < 4 && poly.size() >= 3; ++e) poly = cutByEdge(poly, e, edges[e]);
    if (poly.size() < 3) return;
    const Matrix inv = a.inverted();
    std::vector<SDL_Vertex> v(poly.size());
    for (size_t i = 0; i < poly.size(); ++i) {
        Point uv = inv.apply(poly[i]);
        v[i].position = {float(poly[i].x), float(poly[i].y)};
        v[i].color = {255, 255, 255, alpha};
        v[i].tex_coord = {float(std::clamp(uv.x / w, 0.0, 1.0)), float(std::clamp(uv.y / h, 0.0, 1.0))};
    }
    std::vector<int> idx;
    for (size_t i = 1; i + 1 < poly.size(); ++i) idx.insert(idx.end(), {0, int(i), int(i + 1)});
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    SDL_RenderGeometry(sdl_, tex, v.data(), int(v.size()), idx.data(), int(idx.size()));
    stats_.triangleDraws++;
}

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
    if (!same && !resampleInto(t, tu, rest, alpha, x0, y0, bw, bh)) return;
    const SDL_Rect src{0, 0, bw, bh};
    const SDL_Rect dst{int(wholeX + x0), int(wholeY + y0), bw, bh};
    SDL_RenderCopy(sdl_, tu.texture, &src, &dst);
}

bool Renderer::makeRoom(Texture& t, Turned& tu, int bw, int bh) {
    if (tu.capacityW >= bw && tu.capacityH >= bh) return true;
    if (tu.texture) {
        SDL_DestroyTexture(tu.texture);
        t.bytes -= std::size_t(tu.capacityW) * tu.capacityH * 4;
    }
    // A little room, so a part that turns does not need a new texture every frame.
    const int cw = std::max(bw, tu.capacityW) + 8, ch = std::max(bh, tu.capacityH) + 8;
    tu.texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, cw, ch);
    tu.capacityW = tu.texture ? cw : 0;
    tu.capacityH = tu.texture ? ch : 0;
    if (!tu.texture) return false;
    t.bytes += std::size_t(cw) * ch * 4;
    SDL_SetTextureBlendMode(tu.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tu.texture, SDL_ScaleModeNearest);
    return true;
}

bool Renderer::resampleInto(Texture& t, Turned& tu, const Matrix& rest, std::uint8_t alpha, double x0, double y0, int bw,
                            int bh) {
    const int w = t.width, h = t.height;
    // The raster's pixels, premultiplied as the filter needs them: read back from its
    // texture, so no second copy of them is kept.
    void* data = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t.texture, nullptr, &data, &pitch) != 0) return false;
    source_.resize(std::size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(data) + y * pitch);
        std::uint32_t* out = source_.data() + std::size_t(y) * w;
        for (int x = 0; x < w; ++x) out[x] = premultiply(row[x]);
    }
    SDL_UnlockTexture(t.texture);
    if (!makeRoom(t, tu, bw, bh)) return false;
    scratch_.assign(std::size_t(bw) * bh, 0);
    resampleTurned(source_.data(), w, h, scratch_.data(), bw, bh, x0, y0, rest, alpha);

    const SDL_Rect part{0, 0, bw, bh};
    if (SDL_LockTexture(tu.texture, &part, &data, &pitch) != 0) return false;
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
    return true;
}

}  // namespace engine
