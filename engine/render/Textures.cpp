/*
 * Keeps uploaded rasters as SDL textures in three maps and decides when each one goes. An upload
 * makes a straight-alpha texture and starts its byte count; baked fades add to that count, and
 * releasing a texture destroys its copies too. At the end of a frame a sweep drops stale entries
 * and adds up the rest. If the sum passes the budget, the least recently drawn go until it fits or
 * only this frame's are left. Ages come from comparing frame numbers with lastUsed, so the numbers
 * must grow.
 */
#include "engine/render/Textures.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/display/Leaves.h"
#include "engine/render/Rasterizer.h"

namespace engine {

namespace {

// Frames a raster at a step scale, or a faded or turned copy, stays unused before it goes.
constexpr std::uint64_t kTransientFrames = 50;
constexpr std::uint64_t kFadeFrames = 25;

// Divides each colour by its alpha, rounding to nearest: 0x80400000 has alpha 128 and red 64, and
// (64 * 255 + 64) / 128 gives red 128, so 0x80800000. The cap at 255 keeps a colour larger than
// its alpha from spilling into the next channel.
std::uint32_t unpremultiply(std::uint32_t p) {
    std::uint32_t a = p >> 24;
    if (a == 255 || a == 0) return a == 0 ? 0 : p;
    auto ch = [&](int shift) {
        std::uint32_t c = (p >> shift) & 0xFF;
        return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a) << shift;
    };
    return (a << 24) | ch(16) | ch(8) | ch(0);
}

// Erases the entries of `map` unused for more than kFadeFrames, less `bytes(entry)`
// from t's count.
template <class Map, class Bytes> void dropUnused(Map& map, Texture& t, std::uint64_t frame, Bytes bytes) {
    for (auto it = map.begin(); it != map.end();) {
        // Adding to lastUsed instead of subtracting from the unsigned frame number avoids a wrap
        // in the first frames. A copy last used in frame 100 goes in frame 126.
        if (it->second.lastUsed + kFadeFrames < frame) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            t.bytes -= bytes(it->second);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

// Leaves the size, offset and lastUsed as they are and does not touch the map entry; callers erase
// or refill it.
void TextureCache::release(Texture& t) {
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

void TextureCache::clear() {
    // Texture has no destructor that frees its SDL textures, so each is released before the maps
    // let go of it.
    for (auto& [k, e] : art) release(e.tex);
    for (auto& [k, e] : texts) release(e.tex);
    for (auto& [k, e] : pictures) release(e.tex);
    art.clear();
    texts.clear();
    pictures.clear();
}

bool TextureCache::upload(Texture& t, const Raster& r, bool premultiplied) {
    // Fades and turned copies were made from the old pixels, so they must go along with them.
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

// Needs a streaming texture, since SDL locks no other kind; with a static or absent one the result
// is null. A copy that already exists is returned with `baked` false.
SDL_Texture* TextureCache::faded(Texture& t, std::uint8_t a, std::uint64_t frame, bool& baked) {
    baked = false;
    Fade& f = t.fades[a];
    f.lastUsed = frame;
    if (f.texture) return f.texture;
    void* data = nullptr;
    int pitch = 0;
    if (!t.texture || SDL_LockTexture(t.texture, nullptr, &data, &pitch) != 0) return nullptr;
    std::vector<std::uint32_t> px(std::size_t(t.width) * t.height);
    for (int y = 0; y < t.height; ++y) {
        // The pitch is in bytes and may exceed width * 4, so rows are copied one at a time into a
        // tightly packed buffer.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(data) + y * pitch);
        std::copy(row, row + t.width, px.begin() + std::size_t(y) * t.width);
    }
    SDL_UnlockTexture(t.texture);
    for (size_t i = 0; i < px.size(); ++i) {
        std::uint32_t p = px[i];
        // Colours are straight, so only alpha changes: 200 at a = 128 becomes (25600 + 127) / 255
        // = 100.
        std::uint32_t na = ((p >> 24) * a + 127) / 255;
        px[i] = (na << 24) | (p & 0xFFFFFF);
    }
    f.texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
    if (!f.texture) return nullptr;
    SDL_UpdateTexture(f.texture, nullptr, px.data(), t.width * 4);
    t.bytes += px.size() * 4;
    baked = true;
    return f.texture;
}

const Texture* TextureCache::textRaster(const TextField& t) const {
    // Keys sort by object first, so the smallest possible scales lead to this text's first entry
    // and the loop ends at the next object. Rasters of earlier contents are passed over by their
    // version.
    for (auto it = texts.lower_bound({&t, INT64_MIN, INT64_MIN}); it != texts.end() && std::get<0>(it->first) == &t; ++it)
        if (it->second.tex.texture && it->second.tex.version == t.contentVersion()) return &it->second.tex;
    return nullptr;
}

void TextureCache::sweepCopies(Texture& t, std::uint64_t frame) {
    dropUnused(t.fades, t, frame, [&](const Fade&) { return std::size_t(t.width) * t.height * 4; });
    if (t.turned.empty()) return;
    dropUnused(t.turned, t, frame, [](const Turned& tu) { return std::size_t(tu.capacityW) * tu.capacityH * 4; });
}

TextureCache::Held TextureCache::sweep(std::uint64_t frame, bool caching) {
    Held held;
    const std::uint64_t keep = caching ? kTransientFrames : 0;
    // Applies to step rasters only; the others stay until they are stale or over budget. With
    // `keep` at 0, one not drawn in this very frame goes.
    auto unused = [&](const Texture& t) { return t.transient && t.lastUsed + keep < frame; };
    auto kept = [&](Texture& t) {
        sweepCopies(t, frame);
        held.bytes += t.bytes;
        ++held.textures;
    };
    for (auto it = art.begin(); it != art.end();) {
        Texture& t = it->second.tex;
        if (it->second.document.expired() || unused(t)) {
            release(t);
            it = art.erase(it);
            continue;
        }
        kept(t);
        ++it;
    }
    auto sweepObjects = [&](auto& map) {
        for (auto it = map.begin(); it != map.end();) {
            Texture& t = it->second.tex;
            auto obj = it->second.object.lock();
            // A text or picture whose contents changed since its upload no longer matches its
            // version, so its raster goes even if it was drawn this frame.
            if (!obj || obj->contentVersion() != t.version || unused(t)) {
                release(t);
                it = map.erase(it);
                continue;
            }
            kept(t);
            ++it;
        }
    };
    sweepObjects(texts);
    sweepObjects(pictures);
    return held;
}

void TextureCache::keepWithin(std::size_t budget, std::uint64_t frame, Held& held, bool trimHeap) {
    // Least recently drawn first; what this frame drew stays.
    std::vector<std::pair<std::uint64_t, Texture*>> order;
    for (auto& [k, e] : art) order.push_back({e.tex.lastUsed, &e.tex});
    for (auto& [k, e] : texts) order.push_back({e.tex.lastUsed, &e.tex});
    for (auto& [k, e] : pictures) order.push_back({e.tex.lastUsed, &e.tex});
    std::sort(order.begin(), order.end(), [](auto& x, auto& y) { return x.first < y.first; });
    for (auto& [used, t] : order) {
        // The list is sorted by last use, so once one entry belongs to this frame all later ones
        // do too. The total can therefore stay above the budget.
        if (held.bytes <= budget || used >= frame) break;
        // Must come before the release, which sets the texture's byte count to 0.
        held.bytes -= t->bytes;
        release(*t);
        t->width = t->height = 0;
        // Marks the entry for `drop` below, as the list holds textures and not their map
        // positions. An empty raster also has no texture, but its nonzero lastUsed keeps it in the
        // map.
        t->lastUsed = 0;
    }
    auto drop = [](auto& map) {
        for (auto it = map.begin(); it != map.end();)
            it = (it->second.tex.texture == nullptr && it->second.tex.lastUsed == 0) ? map.erase(it) : std::next(it);
    };
    drop(art);
    drop(texts);
    drop(pictures);
    held.textures = art.size() + texts.size() + pictures.size();
#ifdef __GLIBC__
    // Large rasters come from the heap; hand what a resize freed back to the system.
    if (trimHeap) malloc_trim(0);
#else
    (void)trimHeap;
#endif
}

TextureCache::Held TextureCache::endFrame(std::uint64_t frame, bool caching, std::size_t budget, bool trimHeap) {
    Held held = sweep(frame, caching);
    if (held.bytes > budget) keepWithin(budget, frame, held, trimHeap);
    return held;
}

}  // namespace engine
