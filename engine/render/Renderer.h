#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/display/DisplayObject.h"
#include "engine/render/Damage.h"
#include "engine/render/LeafWalk.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Textures.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Graphic;
class TextField;
class Picture;
class Stage;
class SvgDocument;

// Draws display trees with an SDL renderer (a window's, or a software one on a surface).
//
// - Art and text are rasterised at the scale they are shown at (the whole transform down
//   to the target's pixels), uploaded once and kept: a texture per graphic and scale, per
//   text field, per picture. A text is rasterised again only when its content version
//   changes; art never while its scale stays. While an object's scale changes from draw
//   to draw (a tween), it is drawn from rasters at steps of an eighth of an octave, so a
//   zoom does not rasterise every frame; once the scale holds still it gets its own.
// - Each draw takes the cheapest path that is exact (within half a pixel): a plain copy
//   for a translation, a scaled copy for a translation and scale (mirroring is baked into
//   the raster), a rotated copy where the transform has no skew, two textured triangles
//   only for a general affine transform. Every path but the plain copy filters, so
//   turned, skewed and scaled edges stay smooth: on SDL's software renderer, whose
//   rotation and triangles do not filter, a turned or skewed draw is resampled with
//   cairo's bilinear filter into output pixels (kept while its transform holds, up to
//   whole pixels of movement) and copied.
// - Alpha multiplies down the tree; an invisible object hides its subtree. On SDL's
//   software renderer, faded draws use textures with the alpha baked in (cached per
//   alpha step), since its blitter is many times slower with an alpha modulation; they
//   are baked from the texture's own pixels, read back, so no second copy is kept.
// - Textures are straight-alpha (SDL's blend modes expect that); drawn over an all-zero
//   target the result is premultiplied, the format pictures keep.
//
// One walk of the tree (LeafWalk.h) lists a frame's leaves; the list is drawn, and it
// gives the picture's items, from which the changed regions follow (Damage.h, a function
// of the two lists alone). The textures, their faded copies and the budget are the
// cache's (Textures.h); the ways a texture reaches the output are in Blit.cpp.
class Renderer {
public:
    struct Stats {
        // Counted since construction or resetCounters().
        std::uint64_t artRasters = 0, textRasters = 0, pictureUploads = 0;
        std::uint64_t copies = 0, scaledCopies = 0, rotatedCopies = 0, triangleDraws = 0;
        std::uint64_t fadeBakes = 0;
        std::uint64_t resamples = 0;  // turned or skewed draws the software renderer resampled
        // The cache now.
        std::size_t textures = 0, bytes = 0;
    };

    // The SDL renderer must outlive this object.
    explicit Renderer(SDL_Renderer* sdl, Rasterizer& rasterizer = defaultRasterizer());
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws `root` and its subtree into the current target. `view` maps the space the root
    // is placed in (its parent's) to target pixels; nothing outside `clip` (pixels) is
    // touched. With ownTransform false the root's own transform, alpha and visibility are
    // left out: the subtree is drawn in the root's own space. Each call counts as a frame
    // for the cache's bookkeeping.
    void draw(const DisplayObject& root, const Matrix& view, const Rect& clip, bool ownTransform = true);
    // Clears the whole output to `background` (0xRRGGBB) and draws the stage's visible
    // area (its stage size, from (0, 0)) laid over the output as ScreenFit lays it:
    // nothing of the stage shows in the bands beside it.
    void drawStage(const Stage& stage, int outputWidth, int outputHeight, std::uint32_t background);

    // Draws only what changed since the previous drawStage or drawChanges into an output
    // that still holds that picture (a window surface that keeps its pixels): each object
    // that moved, changed, faded, appeared, vanished or changed places in the drawing order
    // marks its old and its new box, and only those parts are cleared and drawn again.
    // `damaged` receives the output rectangles drawn. Where there is no previous picture
    // at this size and background, or most of it changed, everything is drawn and
    // `damaged` holds the whole output; the result is the same picture drawStage draws.
    using PixelRect = engine::PixelRect;
    void drawChanges(const Stage& stage, int outputWidth, int outputHeight, std::uint32_t background,
                     std::vector<PixelRect>& damaged);
    // Forgets the previous picture (the output lost it): the next drawChanges draws all.
    void forgetPicture() { items_.clear(); itemsValid_ = false; }

    // A fingerprint of what drawStage would draw now (every visible object's transform,
    // alpha and content, the output size and the background): equal fingerprints draw the
    // same picture, so a platform may skip the frame. After a frame drawn from stand-in
    // rasters (an object in the middle of a zoom), redrawNeeded() asks for one more.
    std::uint64_t signature(const Stage& stage, int outputWidth, int outputHeight, std::uint32_t background) const;
    bool redrawNeeded() const { return usedStandIn_ || waitingForArt_; }
    // The latest frame left out art whose picture is not ready yet (Raster::pending):
    // it is drawn once it is, and until then the picture is not the whole one.
    bool waitingForArt() const { return waitingForArt_; }

    // Drops every texture (they are made again on demand).
    void clearCache();
    // With the cache off, every graphic and text is rasterised afresh for every draw
    // (what the cache saves, for the benchmark).
    void setRasterCache(bool on) { caching_ = on; }
    // Texture memory kept for objects not drawn in the latest frame (at the same output
    // size: a drawStage at a new size keeps only what it drew).
    void setCacheBudget(std::size_t bytes) { budget_ = bytes; }
    const Stats& stats() const { return stats_; }
    void resetCounters();
    bool software() const { return software_; }
    SDL_Renderer* sdl() const { return sdl_; }

private:
    // Errors below this (in target pixels) count as exact.
    static constexpr double kExact = 0.5;
    using ScaleKey = std::pair<std::int64_t, std::int64_t>;
    struct NodeScale {
        std::weak_ptr<DisplayObject> object;
        ScaleKey scale;
        std::uint64_t frame = 0;
        bool settled = true;  // as decided at that frame (an object visited twice in one)
    };
    // The leaves a walk from root meets, into leaves_.
    void gatherLeaves(const DisplayObject& root, const Matrix& view, bool own);
    // What leaves_ put on the output, in drawing order; false when the box of one
    // cannot be told before it is drawn (a text not drawn yet with this content).
    bool collect(std::vector<PictureItem>& out) const;
    // The item one leaf draws; false when it draws nothing.
    bool itemOf(const DrawnLeaf& leaf, PictureItem& item, bool& complete) const;
    // Draws leaves_ inside clip_.
    void drawLeaves();
    void beginFrame(int outputWidth, int outputHeight);
    void prepareOutput(int outputWidth, int outputHeight);
    void drawGraphic(const Graphic& g, const Matrix& m, double alpha);
    void drawText(const TextField& t, const Matrix& m, double alpha);
    void drawPicture(const Picture& p, const Matrix& m, double alpha);
    // The raster scale for an object drawn with transform m over the local extent
    // `size`; `settled` tells whether the object kept that scale since its last draw.
    bool rasterScale(const DisplayObject& o, const Matrix& m, const Rect& size, ScaleKey& exact, ScaleKey& step,
                     bool& settled);
    // Draws t by the cheapest path that is exact: a plain or scaled copy for a transform
    // that keeps the axes, else a rotated copy or triangles (smoothly resampled on the
    // software renderer).
    void blit(Texture& t, const Matrix& rasterToTarget, double alpha);
    void blitAxisAligned(Texture& t, SDL_Texture* tex, const Matrix& a, std::uint8_t alpha);
    // False when the transform is not a rotation this path draws.
    bool blitRotated(const Texture& t, SDL_Texture* tex, const Matrix& a);
    void blitTriangles(const Texture& t, SDL_Texture* tex, const Matrix& a, std::uint8_t alpha);
    // Draws t under a transform that turns or skews it, on the software renderer.
    void drawTurned(Texture& t, const Matrix& rasterToTarget, std::uint8_t alpha);
    // Resamples t under `rest` into tu's pixels: bw by bh of them from the point (x0, y0)
    // of rest's space on; false when SDL could not.
    bool resampleInto(Texture& t, Turned& tu, const Matrix& rest, std::uint8_t alpha, double x0, double y0, int bw,
                      int bh);
    // Makes tu's texture hold at least bw by bh pixels.
    bool makeRoom(Texture& t, Turned& tu, int bw, int bh);
    void endFrame();

    SDL_Renderer* sdl_;
    Rasterizer& rasterizer_;
    bool software_ = false, caching_ = true;
    TextureCache cache_;
    int maxSide_ = Rasterizer::maxSide;
    Rect clip_;
    Rect output_;  // the target's pixels being drawn (the whole output, or the clip of a draw)
    std::vector<std::uint32_t> source_, scratch_;  // a raster being resampled, premultiplied, and the result
    std::uint64_t frame_ = 0;
    std::size_t budget_ = std::size_t(64) << 20;
    int outputWidth_ = 0, outputHeight_ = 0;  // of the latest drawStage
    bool usedStandIn_ = false;                // the latest frame drew a transient raster
    bool waitingForArt_ = false;              // the latest frame left out art not ready yet
    // Art rasters that came back pending: forgotten before the next frame, so they are
    // asked for again rather than kept empty.
    std::vector<TextureCache::ArtKey> pendingArt_;
    std::vector<const DisplayObject*> standIns_;  // and which objects it drew so
    double capArea_ = 0;                      // output pixels, for the raster size cap
    std::vector<DrawnLeaf> leaves_;           // the frame's leaves, as the walk met them
    std::vector<PictureItem> items_;          // the picture the output holds
    // Objects last drawn by a scaled copy: SDL resamples a clipped scaled copy a little
    // differently, so one that a changed region cuts is drawn again whole.
    std::unordered_set<const DisplayObject*> scaledCopies_;
    const DisplayObject* drawing_ = nullptr;  // the leaf being drawn
    bool itemsValid_ = false;
    std::uint32_t itemsBackground_ = 0;
    bool dropUndrawn_ = false;
    Stats stats_;
    std::unordered_map<const DisplayObject*, NodeScale> nodes_;
};

}  // namespace engine
