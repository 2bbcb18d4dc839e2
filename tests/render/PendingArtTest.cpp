// Art whose picture is not ready yet (the browser still fetching a stage's files) is
// left out and asked for again on the next frame, never kept empty; the renderer says
// it is waiting until all of it is drawn.
#include <SDL.h>

#include "Pixels.h"
#include "engine/render/Rasterizer.h"

using namespace engine;

namespace {

// Cairo's pictures, or "not ready yet" while `ready` is false.
struct LateRasterizer : Rasterizer {
    CairoRasterizer cairo;
    bool ready = false;
    int asked = 0;
    Raster art(const ArtRef& a, double sx, double sy) override {
        ++asked;
        if (!ready) {
            Raster r;
            r.pending = true;
            return r;
        }
        return cairo.art(a, sx, sy);
    }
    Raster text(const std::string& t, const TextStyle& s, const Rect& box, double sx, double sy) override {
        return cairo.text(t, s, box, sx, sy);
    }
};

struct PendingArtTest : ::testing::Test, RenderFixture {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    LateRasterizer late;
    Renderer renderer{sdl, late};

    ~PendingArtTest() override {
        renderer.clearCache();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    std::uint32_t drawnAt(int x, int y) {
        renderer.drawStage(*stage, 800, 480, 0xFFFFFF);
        std::uint32_t p = 0;
        SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return p;
    }
};

}  // namespace

TEST_F(PendingArtTest, ArtNotReadyIsAskedForAgainUntilItIsDrawn) {
    ASSERT_TRUE(sdl);
    place("Square", 100, 50);  // 20 x 20, red
    // Not ready: nothing drawn, the renderer waits and wants another frame.
    EXPECT_TRUE(near(drawnAt(110, 60), kWhite));
    EXPECT_TRUE(renderer.waitingForArt());
    EXPECT_TRUE(renderer.redrawNeeded());
    const int askedWhileWaiting = late.asked;
    EXPECT_TRUE(near(drawnAt(110, 60), kWhite));
    EXPECT_GT(late.asked, askedWhileWaiting) << "a picture that was not ready was not asked for again";

    // Ready: drawn, and no longer waited for; once drawn it is kept.
    late.ready = true;
    EXPECT_TRUE(near(drawnAt(110, 60), kRed));
    EXPECT_FALSE(renderer.waitingForArt());
    const int askedOnceReady = late.asked;
    EXPECT_TRUE(near(drawnAt(110, 60), kRed));
    EXPECT_EQ(late.asked, askedOnceReady);
}
