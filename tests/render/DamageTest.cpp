// Drawing only what changed must give the picture a full drawing gives, frame after
// frame, over a scene where everything that can change does: motion, turns, zooms (drawn
// from stand-in rasters first), fades, hiding, new and removed objects, changes of the
// drawing order and of text.
#include <SDL.h>

#include <cstring>
#include <random>

#include "Pixels.h"
#include "engine/display/Leaves.h"

using namespace engine;

namespace {

// A software renderer on a pixel buffer that keeps its picture between frames, as a
// window surface does.
struct Surface {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
    Surface(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<Renderer>(sdl);
    }
    ~Surface() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    std::vector<std::uint32_t> pixels() {
        SDL_RenderFlush(sdl);
        std::vector<std::uint32_t> out(size_t(surface->w) * surface->h);
        for (int y = 0; y < surface->h; ++y)
            std::memcpy(&out[size_t(y) * surface->w], static_cast<char*>(surface->pixels) + y * surface->pitch,
                        size_t(surface->w) * 4);
        return out;
    }
};

long differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    long n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

struct DamageTest : ::testing::Test, RenderFixture {};

}  // namespace

// On an output of the area's shape, on a 16:9 one it is stretched over (turned art is
// skewed there), and on one with bands beside the picture (objects wander across the
// edges into them, turned ones too).
class DamageOnOutputs : public DamageTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(DamageOnOutputs, ChangesDrawnAloneGiveTheFullPicture) {
    const int W = GetParam().first, H = GetParam().second;
    Surface partial(W, H), full(W, H);
    std::mt19937 rng(11);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    const char* symbols[] = {"Square", "Bar", "RoundButton", "Faded"};
    std::vector<std::shared_ptr<Clip>> objects;
    auto add = [&] {
        auto c = place(symbols[pick(4)], pick(800), pick(480));
        c->stop();
        objects.push_back(c);
    };
    for (int i = 0; i < 14; ++i) add();
    auto text = std::make_shared<TextField>();
    text->setBox({300, 200, 200, 40});
    text->setText("Lights!");
    stage->addChild(text);

    long partialPixels = 0;
    for (int frame = 0; frame < 240; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        // A few things change each frame; some frames change nothing.
        const int changes = frame % 7 == 3 ? 0 : 1 + pick(3);
        for (int k = 0; k < changes; ++k) {
            auto& o = objects[size_t(pick(int(objects.size())))];
            switch (pick(9)) {
                case 0: o->setPosition(o->x() + pick(21) - 10, o->y() + pick(21) - 10); break;
                case 1: o->setRotation(o->rotation() + pick(40) - 20); break;
                case 2: o->setScale(0.5 + pick(30) / 10.0); break;  // drawn from a stand-in first
                case 3: o->setAlpha(pick(11) / 10.0); break;
                case 4: o->setVisible(!o->visible()); break;
                case 5: stage->setChildIndex(o.get(), pick(stage->numChildren())); break;
                case 6:
                    stage->removeChild(o.get());
                    o = place(symbols[pick(4)], pick(800), pick(480));
                    o->stop();
                    break;
                case 7: text->setText(pick(2) ? "Lights!" : "Camera, action!"); break;
                case 8: text->setPosition(pick(200) - 100, pick(100) - 50); break;
            }
        }
        std::vector<Renderer::PixelRect> damaged;
        const bool standIn = partial.renderer->redrawNeeded();  // the last frame drew a stand-in
        partial.renderer->drawChanges(*stage, W, H, 0x2B1745, damaged);
        full.renderer->drawStage(*stage, W, H, 0x2B1745);
        for (const auto& r : damaged) partialPixels += long(r.w) * r.h;
        if (changes == 0 && frame > 0 && !standIn) {
            EXPECT_TRUE(damaged.empty());
        }
        ASSERT_EQ(differing(partial.pixels(), full.pixels()), 0);
    }
    // Most frames redrew a small part of the picture.
    EXPECT_LT(partialPixels, 240L * W * H / 3);
}

INSTANTIATE_TEST_SUITE_P(Outputs, DamageOnOutputs, ::testing::Values(std::pair{960, 576}, std::pair{1024, 576}, std::pair{1100, 480}));

TEST_F(DamageTest, OneMovingObjectRedrawsItsOwnBoxOnly) {
    const int W = 800, H = 480;
    Surface s(W, H);
    place("Bar", 100, 100)->stop();
    auto square = place("Square", 400, 200);  // 20 x 20
    square->stop();
    std::vector<Renderer::PixelRect> damaged;
    s.renderer->drawChanges(*stage, W, H, 0xFFFFFF, damaged);
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(damaged[0].w, W);  // the first picture is drawn whole
    square->setPosition(410, 200);
    s.renderer->drawChanges(*stage, W, H, 0xFFFFFF, damaged);
    ASSERT_EQ(damaged.size(), 1u);
    // The old and the new box with a few pixels around them.
    EXPECT_LE(damaged[0].w, 40);
    EXPECT_LE(damaged[0].h, 30);
    EXPECT_LE(damaged[0].x, 400);
    EXPECT_GE(damaged[0].x + damaged[0].w, 430);
    // A new background or size is a new picture.
    s.renderer->drawChanges(*stage, W, H, 0x000000, damaged);
    EXPECT_EQ(damaged[0].w, W);
}

// A resize keeps only the rasters of the new size: after a sweep of sizes the cache
// holds what one drawing at the last size needs, not every size seen.
TEST_F(DamageTest, AResizeSweepKeepsOnlyTheLastSizesRasters) {
    for (const char* symbol : {"Square", "Bar", "RoundButton", "Faded"}) place(symbol, 100 + 150 * stage->numChildren(), 200)->stop();
    Surface sweep(1920, 1200), once(1920, 1200);
    for (int k = 0; k <= 20; ++k) sweep.renderer->drawStage(*stage, 800 + k * 56, 480 + k * 36, 0xFFFFFF);
    once.renderer->drawStage(*stage, 1920, 1200, 0xFFFFFF);
    EXPECT_EQ(sweep.renderer->stats().textures, once.renderer->stats().textures);
    EXPECT_EQ(sweep.renderer->stats().bytes, once.renderer->stats().bytes);
}
