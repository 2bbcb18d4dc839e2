#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class DisplayObject;
class SvgDocument;
class TextField;
struct Raster;

// A copy of a texture with an alpha baked in (the software renderer's blitter is many
// times slower with an alpha modulation).
struct Fade {
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsed = 0;
};

// A raster resampled (smoothly) to the transform one object draws it at, in output
// pixels: the software renderer's own rotation and triangles pick the nearest pixel,
// which makes a staircase of every edge. Kept while the object keeps its transform (or
// only moves by whole pixels), so a still or sliding part is not resampled again.
struct Turned {
    SDL_Texture* texture = nullptr;
    int capacityW = 0, capacityH = 0;  // of the texture
    int w = 0, h = 0;                  // the part in use
    int x = 0, y = 0;                  // where it lands, less the transform's whole pixels
    double a = 0, b = 0, c = 0, d = 0, fx = 0, fy = 0;  // the transform, less those
    std::uint8_t alpha = 0;
    std::uint64_t lastUsed = 0;
};

// A raster uploaded as a texture (straight alpha, as SDL's blend modes expect), with the
// faded and turned copies made from it.
struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    double left = 0, top = 0;       // raster space of pixel (0, 0)
    double scaleX = 1, scaleY = 1;  // raster scale
    bool opaque = false;
    std::map<std::uint8_t, Fade> fades;
    std::map<const DisplayObject*, Turned> turned;  // by the object drawing it
    std::uint64_t lastUsed = 0, version = 0;
    bool transient = false;  // a raster at a step scale, for objects being scaled
    std::size_t bytes = 0;
};

// The textures the renderer keeps: art by document, element and raster scale, texts by
// object and scale, pictures by object; and what goes when a frame ends.
class TextureCache {
public:
    using ArtKey = std::tuple<const SvgDocument*, std::string, std::int64_t, std::int64_t>;
    using TextKey = std::tuple<const DisplayObject*, std::int64_t, std::int64_t>;
    struct ArtEntry {
        std::weak_ptr<const SvgDocument> document;
        Texture tex;
    };
    struct ObjectEntry {
        std::weak_ptr<DisplayObject> object;
        Texture tex;
    };
    // What the cache holds.
    struct Held {
        std::size_t textures = 0, bytes = 0;
    };

    // On the software renderer a texture is plain memory, read back when a fade is baked
    // or a turned draw resampled.
    TextureCache(SDL_Renderer* sdl, bool software) : sdl_(sdl), software_(software) {}
    ~TextureCache() { clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Makes t hold r (premultiplied pixels are made straight); an empty raster is kept as
    // a texture of nothing, so it is not tried again. False when SDL made no texture.
    bool upload(Texture& t, const Raster& r, bool premultiplied);
    // t with alpha a baked in, made from t's own pixels when missing (`baked` says so).
    SDL_Texture* faded(Texture& t, std::uint8_t a, std::uint64_t frame, bool& baked);
    // Destroys t's textures and its copies.
    void release(Texture& t);
    // Drops every texture.
    void clear();
    // The raster a text is drawn from now, of any scale; null when it has none.
    const Texture* textRaster(const TextField& t) const;

    // At the end of a frame: drops what belongs to objects and documents that are gone
    // or changed, step rasters and copies unused for a while (everything but this
    // frame's without caching), then the least recently drawn beyond `budget` bytes;
    // with `trimHeap` what that freed is handed back to the system.
    Held endFrame(std::uint64_t frame, bool caching, std::size_t budget, bool trimHeap);

    std::map<ArtKey, ArtEntry> art;
    std::map<TextKey, ObjectEntry> texts;
    std::map<const DisplayObject*, ObjectEntry> pictures;

private:
    Held sweep(std::uint64_t frame, bool caching);
    void sweepCopies(Texture& t, std::uint64_t frame);
    void keepWithin(std::size_t budget, std::uint64_t frame, Held& held, bool trimHeap);

    SDL_Renderer* sdl_;
    bool software_;
};

}  // namespace engine
