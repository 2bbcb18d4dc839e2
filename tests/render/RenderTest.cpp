#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "Pixels.h"
#include "engine/render/ScreenFit.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/ShapeTest.h"

using namespace engine;

namespace {

struct RenderTest : ::testing::Test, RenderFixture {
    // This is the renderer draw() uses, so its counters describe the pictures the test has just
    // drawn.
    Renderer& renderer() { return offscreenCanvas().renderer(); }
};

// A stage point's pixel in a picture of the whole visible area.
std::uint32_t atStage(const Shot& s, const Stage& stage, Point p) {
    ScreenFit fit{stage.stageWidth(), stage.stageHeight(), double(s.width), double(s.height)};
    Point o = fit.toOutput(p);
    return s.at(int(std::floor(o.x)), int(std::floor(o.y)));
}

}  // namespace

TEST_F(RenderTest, ArtLandsAtItsPositionAtEveryOutputSize) {
    place("Square", 100, 50);  // 20 x 20, red
    for (auto [w, h] : {std::pair{800, 480}, {1600, 960}, {400, 240}, {860, 480}, {1600, 600}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Shot s = draw(w, h);
        EXPECT_TRUE(near(atStage(s, *stage, {101, 51}), kRed));
        EXPECT_TRUE(near(atStage(s, *stage, {118.5, 68.5}), kRed));
        EXPECT_TRUE(near(atStage(s, *stage, {98.5, 60}), kWhite));
        EXPECT_TRUE(near(atStage(s, *stage, {121.5, 60}), kWhite));
        EXPECT_TRUE(near(atStage(s, *stage, {110, 48.5}), kWhite));
        EXPECT_TRUE(near(atStage(s, *stage, {110, 71.5}), kWhite));
    }
}

// Every transform path must put ink exactly where the transform says: each output pixel
// whose centre maps (through the inverse transform) clearly inside the art is coloured,
// each clearly outside is background.
TEST_F(RenderTest, CoverageFollowsTheFullTransform) {
    struct Case {
        const char* name;
        double parentScaleX, parentScaleY, parentRotation;
        double scaleX, scaleY, rotation;
        int outW, outH;
    };
    const Case cases[] = {
        {"translation", 1, 1, 0, 1, 1, 0, 800, 480},
        {"rotation 30", 1, 1, 0, 1, 1, 30, 800, 480},
        {"rotation 90", 1, 1, 0, 1, 1, 90, 800, 480},
        {"rotation -135", 1, 1, 0, 1, 1, -135, 800, 480},
        {"non-uniform scale", 1, 1, 0, 3, 0.5, 0, 800, 480},
        {"mirrored", 1, 1, 0, -1.5, 1, 0, 800, 480},
        {"mirrored and rotated", 1, 1, 0, -1, 2, 20, 800, 480},
        {"skew from a scaled parent", 2, 0.7, 0, 1, 1, 40, 800, 480},
        {"rotated parent, scaled child", 1, 1, 25, 2.5, 0.8, 0, 800, 480},
        {"rotation in a stretched window", 1, 1, 0, 1, 1, 30, 860, 480},
        {"scale in a stretched window", 1, 1, 0, 1.7, 1.3, 0, 1280, 720},
        {"rotation in a window with bands", 1, 1, 0, 1, 1, 30, 1600, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage->removeAllChildren();
        auto parent = std::make_shared<Clip>();
        parent->setPosition(400, 240);
        parent->setScaleX(c.parentScaleX);
        parent->setScaleY(c.parentScaleY);
        parent->setRotation(c.parentRotation);
        stage->addChild(parent);
        auto bar = place("Bar", 0, 0, parent.get());  // 40 x 10, blue, pivot at its top-left
        bar->setScaleX(c.scaleX);
        bar->setScaleY(c.scaleY);
        bar->setRotation(c.rotation);
        Shot s = draw(c.outW, c.outH);

        ScreenFit fit{800, 480, double(c.outW), double(c.outH)};
        Matrix toLocal = (fit.view() * bar->concatenatedMatrix()).inverted();
        // How far (in local units) one and a half output pixels can reach.
        Matrix lin = toLocal;
        lin.tx = lin.ty = 0;
        double reach = 1.5 * std::max(std::hypot(lin.a, lin.b), std::hypot(lin.c, lin.d));
        int inside = 0, outside = 0, wrong = 0;
        for (int y = 0; y < c.outH; y += 2)
            for (int x = 0; x < c.outW; x += 2) {
                Point l = toLocal.apply({x + 0.5, y + 0.5});
                bool in = l.x > reach && l.x < 40 - reach && l.y > reach && l.y < 10 - reach;
                bool out = l.x < -reach || l.x > 40 + reach || l.y < -reach || l.y > 10 + reach;
                if (!in && !out) continue;
                std::uint32_t want = in ? kBlue : kWhite;
                (in ? inside : outside)++;
                if (!near(s.at(x, y), want, 8)) wrong++;
            }
        EXPECT_GT(inside, 20);
        EXPECT_EQ(wrong, 0) << "of " << inside << " inside and " << outside << " outside";
        if (wrong) s.save(std::string("coverage-") + c.name);
    }
}

// Art that turns, is skewed or scaled keeps smooth edges on the software renderer: each
// output pixel on the outline of a turned bar is as dark as the share of it the bar
// covers, as a raster drawn at that transform would show it (a nearest-pixel resample
// draws the same edge as a staircase of fully on and fully off pixels). The bars sit at
// fractions of a pixel and most have moved since the previous frame, by a fraction or by
// whole pixels, as a moving part does; one is fading. What a moving part shows is what
// a fresh draw of the same frame shows (nothing is left over from where it was).
TEST_F(RenderTest, TurnedAndScaledArtKeepsSmoothEdges) {
    struct Case {
        const char* name;
        double parentScaleX, parentScaleY;
        double x, y, scaleX, scaleY, rotation, alpha;
        double dx, dy, alphaBefore;  // moved by (dx, dy) since the frame before, faded from alphaBefore
        int outW, outH;
    };
    const Case cases[] = {
        {"turned", 1, 1, 300.37, 200.71, 1, 1, 30, 1, 0, 0, 1, 800, 480},
        {"turned and moving", 1, 1, 300.37, 200.71, 1, 1, 30, 1, 0.45, -0.3, 1, 800, 480},
        {"turned and moving a little", 1, 1, 300.37, 200.71, 1, 1, 30, 1, 0.1, 0.1, 1, 800, 480},
        {"turned and moving by whole pixels", 1, 1, 300.37, 200.71, 1, 1, 30, 1, 3, 1, 1, 800, 480},
        {"turned the other way, scaled", 1, 1, 250.5, 150.25, 2.3, 1.7, -50, 1, 0.3, 0.6, 1, 800, 480},
        {"mirrored and turned", 1, 1, 400.6, 100.3, -1.4, 1, 20, 1, -0.5, 0.2, 1, 800, 480},
        {"turned and fading", 1, 1, 300.37, 200.71, 1.5, 1.5, 60, 0.6, 0, 0, 0.8, 800, 480},
        {"turned in a stretched window", 1, 1, 300.37, 200.71, 1, 1, 30, 1, 0.4, 0, 1, 1280, 800},
        {"turned a little in a stretched window", 1, 1, 120.2, 300.9, 1.5, 1.5, 4, 1, 0, 0.35, 1, 1920, 1200},
        {"skewed by a scaled parent", 2, 0.7, 100.4, 300.6, 1, 1, 40, 1, 0.2, 0.45, 1, 800, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage->removeAllChildren();
        auto parent = std::make_shared<Clip>();
        parent->setScaleX(c.parentScaleX);
        parent->setScaleY(c.parentScaleY);
        stage->addChild(parent);
        auto bar = place("Bar", c.x - c.dx, c.y - c.dy, parent.get());  // 40 x 10, blue
        bar->setScaleX(c.scaleX);
        bar->setScaleY(c.scaleY);
        bar->setRotation(c.rotation);
        bar->setAlpha(c.alphaBefore);
        draw(c.outW, c.outH);  // its raster is made here
        draw(c.outW, c.outH);
        bar->setPosition(c.x, c.y);
        bar->setAlpha(c.alpha);
        Shot s = draw(c.outW, c.outH);
        renderer().clearCache();
        Shot fresh = draw(c.outW, c.outH);

        ScreenFit fit{800, 480, double(c.outW), double(c.outH)};
        const Matrix toPixels = fit.view() * bar->concatenatedMatrix();
        const Matrix toLocal = toPixels.inverted();
        const Rect box = toPixels.applyToRect({0, 0, 40, 10});
        int edge = 0, smooth = 0, unlikeFresh = 0;
        double worst = 0;
        for (int y = int(box.y) - 2; y < int(box.bottom()) + 2; ++y)
            for (int x = int(box.x) - 2; x < int(box.right()) + 2; ++x) {
                // The share of the pixel the bar covers, from 8 x 8 samples.
                int hits = 0;
                for (int j = 0; j < 8; ++j)
                    for (int i = 0; i < 8; ++i) {
                        Point l = toLocal.apply({x + (i + 0.5) / 8, y + (j + 0.5) / 8});
                        hits += l.x >= 0 && l.x < 40 && l.y >= 0 && l.y < 10;
                    }
                const double share = hits / 64.0;
                // Blue over white: the red channel falls by the bar's share times its alpha.
                const double got = (1 - ((s.at(x, y) >> 16) & 0xFF) / 255.0) / c.alpha;
                if (share > 0.2 && share < 0.8) {
                    edge++;
                    if (got > 0.1 && got < 0.9) smooth++;
                }
                worst = std::max(worst, std::fabs(got - share));
                unlikeFresh += !near(s.at(x, y), fresh.at(x, y));
            }
        EXPECT_GT(edge, 20);
        // Nearly every pixel the outline halves is drawn in between, none far from its share.
        EXPECT_GE(smooth, edge * 9 / 10) << "of " << edge << " pixels on the edge";
        EXPECT_LT(worst, 0.3);
        EXPECT_EQ(unlikeFresh, 0);
        if (smooth < edge * 9 / 10 || worst >= 0.3) s.save(std::string("edges-") + c.name);
    }
}

// librsvg cannot draw a group with opacity under a mirrored transform; mirrored art must
// show all the same.
TEST_F(RenderTest, MirroredArtWithOpacityIsDrawn) {
    struct Case {
        double scaleX, scaleY, rotation;
        Point inside;
    };
    // Each sample follows the art to the side it is mirrored to. With scaleX -1 the square spans
    // 80 to 100 instead of 100 to 120, so the sample moves from 110 to 90.
    const Case cases[] = {{1, 1, 0, {110, 110}}, {-1, 1, 0, {90, 110}}, {1, -1, 0, {110, 90}},
                          {-1, -1, 0, {90, 90}}, {-1, 1, 20, {88, 115}}};
    for (const Case& c : cases) {
        stage->removeAllChildren();
        auto f = place("Faded", 100, 100);  // 20 x 20, half green
        f->setScaleX(c.scaleX);
        f->setScaleY(c.scaleY);
        f->setRotation(c.rotation);
        Shot s = draw();
        // Half-opaque green over white keeps green at FF and brings red and blue down to about 7F.
        EXPECT_TRUE(near(s.at(int(c.inside.x), int(c.inside.y)), 0xFF7FFF7F, 3))
            << c.scaleX << " " << c.scaleY << " " << c.rotation;
    }
}

TEST_F(RenderTest, EachDrawTakesTheCheapestExactPath) {
    struct Case {
        const char* name;
        double parentScaleX, rotation, scaleX;
        int outW, outH;
        std::uint64_t Renderer::Stats::*path;
    };
    const Case cases[] = {
        {"translation", 1, 0, 1, 800, 480, &Renderer::Stats::copies},
        {"translation, doubled output", 1, 0, 1, 1600, 960, &Renderer::Stats::copies},
        {"mirrored", 1, 0, -1, 800, 480, &Renderer::Stats::copies},
        {"half turn", 1, 180, 1, 800, 480, &Renderer::Stats::copies},
        {"rotation", 1, 30, 1, 800, 480, &Renderer::Stats::rotatedCopies},
        {"quarter turn in a stretched window", 1, 90, 1, 860, 480, &Renderer::Stats::rotatedCopies},
        {"rotation in a stretched window", 1, 30, 1, 860, 480, &Renderer::Stats::triangleDraws},
        {"rotation in a window with bands", 1, 30, 1, 1000, 300, &Renderer::Stats::rotatedCopies},
        {"rotation under a scaled parent", 2, 30, 1, 800, 480, &Renderer::Stats::triangleDraws},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage->removeAllChildren();
        auto parent = std::make_shared<Clip>();
        parent->setScaleX(c.parentScaleX);
        stage->addChild(parent);
        auto bar = place("Bar", 100, 100, parent.get());
        bar->setRotation(c.rotation);
        bar->setScaleX(c.scaleX);
        draw(c.outW, c.outH);  // rasters at this scale are made here
        renderer().resetCounters();
        draw(c.outW, c.outH);
        const Renderer::Stats& st = renderer().stats();
        EXPECT_EQ(st.*c.path, 1u);
        EXPECT_EQ(st.copies + st.scaledCopies + st.rotatedCopies + st.triangleDraws, 1u);
        EXPECT_EQ(st.artRasters, 0u);
    }
}

TEST_F(RenderTest, AlphaMultipliesDownTheTreeAndVisibilityHides) {
    auto outer = std::make_shared<Clip>();
    auto inner = std::make_shared<Clip>();
    stage->addChild(outer);
    outer->addChild(inner);
    outer->setAlpha(0.5);
    inner->setAlpha(0.5);
    auto flat = place("Square", 100, 100, inner.get());
    auto turned = place("Square", 200, 100, inner.get());
    turned->setRotation(30);
    auto skewed = std::make_shared<Clip>();
    skewed->setScaleX(2);
    inner->addChild(skewed);
    auto sheared = place("Square", 150, 200, skewed.get());
    sheared->setRotation(30);
    auto solid = place("Square", 400, 100);

    // A quarter of red over white, on every drawing path.
    const std::uint32_t quarter = 0xFFFFBFBF;
    // The two halves multiply to 0.25, so green and blue keep three quarters of the white: 255 *
    // 0.75 is about 191, or BF.
    Shot s = draw();
    EXPECT_TRUE(near(s.at(110, 110), quarter, 3));
    // This point is (0, 10) from the pivot. Turned back by 30 degrees it is about (5, 8.7) in the
    // square, well inside.
    EXPECT_TRUE(near(s.at(200, 110), quarter, 3));
    // The sheared square's position is awkward to work out by hand, so its centre is mapped
    // through its own transforms.
    EXPECT_TRUE(near(atStage(s, *stage, sheared->localToGlobal({10, 10})), quarter, 3));
    EXPECT_TRUE(near(s.at(410, 110), kRed));

    // The product is now 0.125, which leaves 255 * 0.875, about 223 or DF, in green and blue.
    flat->setAlpha(0.5);  // an eighth now
    s = draw();
    EXPECT_TRUE(near(s.at(110, 110), 0xFFFFDFDF, 3));

    // Hiding the container hides both squares below it, though their own flags are unchanged. The
    // solid square is a direct child of the stage and must stay.
    inner->setVisible(false);
    s = draw();
    EXPECT_TRUE(near(s.at(110, 110), kWhite));
    EXPECT_TRUE(near(s.at(200, 110), kWhite));
    EXPECT_TRUE(near(s.at(410, 110), kRed));

    inner->setVisible(true);
    outer->setAlpha(0);
    s = draw();
    EXPECT_TRUE(near(s.at(110, 110), kWhite));
}

TEST_F(RenderTest, NothingIsDrawnOutsideTheClip) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(surface);
    // The surface starts white, so a pixel past the clip that has been touched shows up as another
    // colour.
    SDL_FillRect(surface, nullptr, 0xFFFFFFFF);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(sdl);
    {
        // The inner block ends the renderer's life before the SDL renderer it draws with is
        // destroyed.
        Renderer r(sdl);
        auto root = std::make_shared<Clip>();
        auto sq = place("Square", 40, 40, root.get());
        sq->setScale(2);  // 40..80
        auto turned = place("Bar", 10, 70, root.get());
        turned->setRotation(10);
        r.draw(*root, {}, {0, 0, 60, 60});
        // SDL may queue drawing commands, so the surface's pixels are current only after a flush.
        SDL_RenderFlush(sdl);
        auto px = [&](int x, int y) { return static_cast<std::uint32_t*>(surface->pixels)[y * 100 + x]; };
        EXPECT_TRUE(near(px(50, 50), kRed));
        // The clip covers 0 to 59 on both axes. This is its last pixel, and the loop below starts
        // at the first one outside.
        EXPECT_TRUE(near(px(59, 59), kRed));
        for (int i = 60; i < 100; ++i) {
            EXPECT_TRUE(near(px(i, 50), kWhite)) << i;
            EXPECT_TRUE(near(px(50, i), kWhite)) << i;
            EXPECT_TRUE(near(px(20, i), kWhite)) << i;  // the bar below the clip
        }
    }
    // The software renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

TEST_F(RenderTest, TheVisibleAreaDecidesWhatShows) {
    place("Square", 100, 500);  // below 480
    place("Square", 790, 470);  // across the corner
    stage->setStageSize(800, 480);
    Shot s = draw(800, 480);
    EXPECT_TRUE(near(s.at(795, 475), kRed));
    EXPECT_TRUE(near(s.at(5, 475), kWhite));   // no wrap-around at the right edge
    EXPECT_TRUE(near(s.at(105, 479), kWhite));

    stage->setStageSize(800, 600);
    s = draw(800, 600);
    // The square at y 500 was below the 480 area. Making the area 600 high brings it into view
    // without moving it.
    EXPECT_TRUE(near(s.at(105, 505), kRed));
    EXPECT_TRUE(near(s.at(795, 485), kRed));
    // The taller area squeezed into a 5:3 window keeps it all in view.
    s = draw(1000, 600);
    // The scale is 1.25 across and 1 down, so this point is read at pixel (137, 510).
    EXPECT_TRUE(near(atStage(s, *stage, {110, 510}), kRed));
}

// Screens of the shapes the visible areas are chosen for are filled; others keep the
// picture's proportions, centred, with bands beside it.
TEST(ScreenFit, WindowAndStagePointsCorrespond) {
    struct Case {
        const char* name;
        double areaW, areaH, winW, winH;
        bool fills;
        Rect picture;
        Point window, stage;
    };
    const Case cases[] = {
        {"the area itself", 800, 480, 800, 480, true, {0, 0, 800, 480}, {123, 45}, {123, 45}},
        {"16:10", 800, 480, 1280, 800, true, {0, 0, 1280, 800}, {640, 400}, {400, 240}},
        {"16:9", 800, 480, 1920, 1080, true, {0, 0, 1920, 1080}, {96, 90}, {40, 40}},
        {"16:9 in odd pixels", 800, 480, 1366, 768, true, {0, 0, 1366, 768}, {1366, 768}, {800, 480}},
        {"4:3", 800, 600, 1024, 768, true, {0, 0, 1024, 768}, {512, 384}, {400, 300}},
        {"5:4", 800, 600, 1280, 1024, true, {0, 0, 1280, 1024}, {160, 256}, {100, 150}},
        {"a phone turned sideways", 800, 480, 844, 390, false, {97, 0, 650, 390}, {422, 195}, {400, 240}},
        {"a phone's corner", 800, 480, 844, 390, false, {97, 0, 650, 390}, {97, 0}, {0, 0}},
        {"4:3 for the wide area", 800, 480, 1024, 768, false, {0, 77, 1024, 614.4}, {512, 384.2}, {400, 240}},
        {"16:9 for the tall area", 800, 600, 1280, 720, false, {160, 0, 960, 720}, {640, 360}, {400, 300}},
        {"a window of 2:1", 800, 480, 1000, 500, false, {83, 0, 2500.0 / 3, 500}, {83 + 625, 250}, {600, 240}},
        {"a window upright", 800, 480, 480, 800, false, {0, 256, 480, 288}, {240, 400}, {400, 240}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenFit fit{c.areaW, c.areaH, c.winW, c.winH};
        EXPECT_EQ(fit.fills(), c.fills);
        const Rect p = fit.picture();
        EXPECT_NEAR(p.x, c.picture.x, 1e-9);
        EXPECT_NEAR(p.y, c.picture.y, 1e-9);
        EXPECT_NEAR(p.width, c.picture.width, 1e-9);
        EXPECT_NEAR(p.height, c.picture.height, 1e-9);
        Point s = fit.toStage(c.window), w = fit.toOutput(c.stage);
        EXPECT_NEAR(s.x, c.stage.x, 1e-9);
        EXPECT_NEAR(s.y, c.stage.y, 1e-9);
        EXPECT_NEAR(w.x, c.window.x, 1e-9);
        EXPECT_NEAR(w.y, c.window.y, 1e-9);
        Point back = fit.toOutput(fit.toStage({17.25, 333.5}));
        EXPECT_NEAR(back.x, 17.25, 1e-9);
        EXPECT_NEAR(back.y, 333.5, 1e-9);
    }
}

// Whatever the output's shape, the picture is stretched one way against the other no
// more than the devices' own screens stretch it, is as large as fits, and sits centred.
TEST(ScreenFit, NoShapeDistortsThePictureMoreThanTheDevicesDo) {
    int banded = 0;
    for (auto [areaW, areaH] : {std::pair{800.0, 480.0}, {800.0, 600.0}})
        for (int w = 120; w <= 3000; w += 37)
            for (int h = 90; h <= 2400; h += 41) {
                ScreenFit fit{areaW, areaH, double(w), double(h)};
                const double stretch = fit.scaleX() / fit.scaleY();
                ASSERT_LE(stretch, 1.08) << w << "x" << h;
                ASSERT_GE(stretch, 1 / 1.08) << w << "x" << h;
                const Rect p = fit.picture();
                const bool across = p.x == 0 && std::fabs(p.width - w) < 1e-9;
                const bool down = p.y == 0 && std::fabs(p.height - h) < 1e-9;
                ASSERT_TRUE(across || down) << w << "x" << h << " does not reach two edges";
                ASSERT_LE(std::fabs((w - p.right()) - p.x), 1.0) << w << "x" << h;
                ASSERT_LE(std::fabs((h - p.bottom()) - p.y), 1.0) << w << "x" << h;
                banded += !fit.fills();
            }
    EXPECT_GT(banded, 0);
}

TEST_F(RenderTest, StagePointsAppearAtTheirWindowPixels) {
    // The square's corner at stage (80, 60) in an 800 x 600 area on a 16:9 window: one
    // scale, 1.2, and a band of 160 pixels each side.
    stage->setStageSize(800, 600);
    place("Square", 80, 60);
    Shot s = draw(1280, 720);
    ScreenFit fit{800, 600, 1280, 720};
    Point corner = fit.toOutput({80, 60});  // (256, 72)
    EXPECT_EQ(corner.x, 256);
    EXPECT_TRUE(near(s.at(int(corner.x) + 1, int(corner.y) + 1), kRed));
    EXPECT_TRUE(near(s.at(int(corner.x) - 1, int(corner.y) + 1), kWhite));
    EXPECT_TRUE(near(s.at(int(corner.x) + 1, int(corner.y) - 1), kWhite));
    Point far = fit.toOutput({100, 80});  // (280, 96)
    EXPECT_TRUE(near(s.at(int(far.x) - 1, int(far.y) - 1), kRed));
    EXPECT_TRUE(near(s.at(int(far.x) + 1, int(far.y) - 1), kWhite));
}

// The bands beside the picture show the backdrop only: art reaching past the visible
// area is cut at its edge, and a round button stays round.
TEST_F(RenderTest, BandsShowTheBackdropAndNothingOfTheStage) {
    constexpr std::uint32_t kBackdrop = 0xFF2B1745;
    place("Square", -15, 200);  // 20 x 20, across the left edge
    place("Square", 790, 200);  // across the right edge
    place("Square", 400, -10);  // across the top
    auto button = place("RoundButton", 300, 240);  // radius 40
    button->stop();
    struct Case {
        int w, h;
    };
    for (Case c : {Case{1000, 300}, Case{844, 390}, Case{600, 900}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Shot s{c.w, c.h, offscreenCanvas().drawStage(*stage, c.w, c.h, 0x2B1745)};
        ScreenFit fit{800, 480, double(c.w), double(c.h)};
        ASSERT_FALSE(fit.fills());
        const Rect p = fit.picture();
        auto out = [&](Point stagePoint) {
            Point o = fit.toOutput(stagePoint);
            return s.at(int(std::floor(o.x)), int(std::floor(o.y)));
        };
        // Inside the edges the squares show; beyond them, the backdrop.
        EXPECT_TRUE(near(out({2, 210}), kRed));
        EXPECT_TRUE(near(out({798, 210}), kRed));
        EXPECT_TRUE(near(out({410, 2}), kRed));
        if (p.x > 2) {
            EXPECT_TRUE(near(s.at(int(p.x) - 2, int(fit.toOutput({0, 210}).y)), kBackdrop));
            EXPECT_TRUE(near(s.at(int(p.right()) + 1, int(fit.toOutput({0, 210}).y)), kBackdrop));
        }
        if (p.y > 2) {
            EXPECT_TRUE(near(s.at(int(fit.toOutput({410, 0}).x), int(p.y) - 2), kBackdrop));
        }
        // The button's width and height on the output, measured along its middle.
        const Point mid = fit.toOutput({300, 240});
        auto run = [&](int dx, int dy) {
            int n = 0;
            for (int x = int(mid.x), y = int(mid.y); s.at(x, y) != 0xDEADBEEF && !near(s.at(x, y), kWhite, 60) &&
                                                    !near(s.at(x, y), kBackdrop, 60);
                 x += dx, y += dy)
                ++n;
            return n;
        };
        const double across = run(1, 0) + run(-1, 0), down = run(0, 1) + run(0, -1);
        EXPECT_NEAR(across / down, 1.0, 0.05) << across << " x " << down;
        if (HasFailure()) s.save("bands-" + std::to_string(c.w) + "x" + std::to_string(c.h));
    }
}

TEST_F(RenderTest, OffScreenPictureOfASubtree) {
    auto level = std::make_shared<Clip>();
    level->setPosition(300, 300);  // the subtree is drawn in its own space
    level->setAlpha(0.5);
    stage->addChild(level);
    auto sq = place("Square", 10, 10, level.get());

    auto snapshot = std::make_shared<Picture>(800, 480, std::vector<std::uint32_t>(800 * 480, 0xFFFFFFFF));
    drawToPicture(*snapshot, *level);
    auto px = [&](int x, int y) { return snapshot->pixels()[size_t(y) * 800 + x]; };
    // The root's own position and alpha are left out: the square is at 10 to 30 in full red, not
    // at 310 to 330 in half red.
    EXPECT_TRUE(near(px(15, 15), kRed));
    EXPECT_TRUE(near(px(305, 305), kWhite));
    EXPECT_TRUE(near(px(35, 15), kWhite));

    // Shown on the stage, half size, over everything else.
    level->setVisible(false);
    snapshot->setPosition(100, 0);
    snapshot->setScale(0.5);
    stage->addChild(snapshot);
    Shot s = draw();
    // At half size and moved by 100, the square's 10 to 30 becomes 105 to 115 across and 5 to 15
    // down.
    EXPECT_TRUE(near(s.at(107, 7), kRed));
    EXPECT_TRUE(near(s.at(103, 3), kWhite));
    EXPECT_TRUE(near(s.at(118, 7), kWhite));

    // Drawing again into the same picture shows the new content on screen.
    sq->setX(100);
    // Drawing into a picture adds to what it already holds, so the old square has to be wiped
    // first. The level is hidden on the stage by now, but as the root it is still drawn.
    snapshot->setPixels(std::vector<std::uint32_t>(800 * 480, 0xFFFFFFFF));
    drawToPicture(*snapshot, *level);
    s = draw();
    EXPECT_TRUE(near(s.at(107, 7), kWhite));
    // The square now starts at 100 in the picture, which is 100 + 100 / 2 = 150 on the stage.
    EXPECT_TRUE(near(s.at(152, 7), kRed));
}

TEST_F(RenderTest, PicturesStayPremultipliedOverTransparency) {
    auto root = std::make_shared<Clip>();
    auto sq = place("Square", 0, 0, root.get());
    sq->setAlpha(0.5);
    Picture pic(20, 20);  // all zero: transparent
    drawToPicture(pic, *root);
    // Red is stored already multiplied by alpha, so half-opaque red is 80 in both channels, not 80
    // with FF.
    EXPECT_TRUE(near(pic.pixels()[5 * 20 + 5], 0x80800000, 2));
    // And drawn back onto white it is half red again.
    auto shown = std::make_shared<Picture>(20, 20, pic.pixels());
    shown->setPosition(50, 50);
    stage->addChild(shown);
    Shot s = draw();
    // Over white, red gets its 80 plus the remaining 7F and is FF again, while green and blue have
    // only the 7F. Multiplying by alpha a second time would make red darker.
    EXPECT_TRUE(near(s.at(55, 55), 0xFFFF7F7F, 3));
}

// Pressed art keeps a mask of its shape for the next press, a bit a pixel: the art a
// long game has pressed stays within a few megabytes.
TEST_F(RenderTest, ThePressTestsMasksAreSmall) {
    ArtShapeTester tester;
    ShapeTester* before = shapeTester();
    setShapeTester(&tester);
    auto button = place("RoundButton", 400, 240);  // a circle of radius 40
    EXPECT_EQ(stage->targetAt({400, 240}), button.get());
    EXPECT_EQ(stage->targetAt({438, 240}), button.get());
    EXPECT_NE(stage->targetAt({365, 205}), button.get());
    EXPECT_GT(tester.bytes(), 0u);
    EXPECT_LE(tester.bytes(), 90u * 90u / 8u + 8u) << "a bit a pixel of the circle's box";
    setShapeTester(before);
}

TEST_F(RenderTest, ThePressTestUsesTheArtsRealShape) {
    auto button = place("RoundButton", 400, 240);  // a circle of radius 40 about its origin
    button->stop();
    // The tester is shared beyond this test, so the old one is kept and put back at the end. The
    // checks in between are EXPECTs, which carry on after a failure, so the restore is still
    // reached.
    ShapeTester* before = shapeTester();
    installArtShapeTester();
    struct Case {
        Point p;
        bool hits;
    };
    // The distance from (400, 240) decides. (428, 268) is about 39.6 away and hits, while (436,
    // 276) is about 50.9 away and misses although it lies within the bounding box.
    const Case cases[] = {
        {{400, 240}, true},  {{438, 240}, true},  {{400, 202}, true},  {{428, 268}, true},
        {{365, 205}, false},  // the transparent corner of the bounding box
        {{436, 276}, false}, {{441, 240}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stage->targetAt(c.p) == button.get(), c.hits) << c.p.x << "," << c.p.y;

    int clicks = 0;
    button->addListener(EventType::Click, this, [&](Event&) { clicks++; });
    stage->pointerDown({365, 205});
    stage->pointerUp({365, 205});
    EXPECT_EQ(clicks, 0);
    stage->pointerDown({400, 240});
    stage->pointerUp({400, 240});
    EXPECT_EQ(clicks, 1);

    // Scaled and moved, the shape goes with it.
    button->setScale(2);
    EXPECT_EQ(stage->targetAt({470, 240}), button.get());
    // The radius is now 80. This point is about 84.9 from the centre, again inside the box but
    // outside the circle.
    EXPECT_NE(stage->targetAt({340, 180}), button.get());
    setShapeTester(before);
}

TEST_F(RenderTest, NothingIsRasterisedAgainWhileItDoesNotChange) {
    place("Square", 10, 10);
    auto bar = place("Bar", 100, 10);
    bar->setRotation(15);
    auto a = std::make_shared<TextField>();
    auto b = std::make_shared<TextField>();
    for (auto& t : {a, b}) {
        t->setText("Score 0");
        t->setBox({0, 0, 200, 40});
        stage->addChild(t);
    }
    b->setY(100);
    // This draw makes the rasters, and the counters are cleared after it so that only repeated
    // work is counted.
    draw();
    renderer().resetCounters();
    for (int i = 0; i < 3; ++i) draw();
    EXPECT_EQ(renderer().stats().artRasters, 0u);
    EXPECT_EQ(renderer().stats().textRasters, 0u);

    // Moving, fading and hiding rasterise nothing; a changed text only itself, once.
    bar->setX(300);
    a->setAlpha(0.5);
    draw();
    EXPECT_EQ(renderer().stats().artRasters + renderer().stats().textRasters, 0u);
    b->setText("Score 100");
    // Two draws follow the change: the first makes the new text's raster, and the second must
    // reuse it.
    draw();
    draw();
    EXPECT_EQ(renderer().stats().textRasters, 1u);
    EXPECT_EQ(renderer().stats().artRasters, 0u);
}

TEST_F(RenderTest, AScaleTweenUsesStepRastersAndSettlesOnAnExactOne) {
    auto sq = place("Square", 100, 100);
    draw();
    renderer().resetCounters();
    for (int i = 1; i <= 40; ++i) {
        sq->setScale(1 + i / 40.0);  // one octave in 40 frames
        draw();
    }
    // At most one raster per step of an eighth of an octave.
    EXPECT_LE(renderer().stats().artRasters, 9u);
    renderer().resetCounters();
    draw();
    draw();
    EXPECT_EQ(renderer().stats().artRasters, 0u);  // 2.0 is itself a step
    sq->setScale(1.3);
    draw();  // changed since the last frame: a step raster, scaled
    draw();  // held still: its own raster, copied
    renderer().resetCounters();
    draw();
    EXPECT_EQ(renderer().stats().artRasters, 0u);
    // A plain copy with no scaled one shows that the exact raster is in use, not a step raster
    // stretched to fit.
    EXPECT_EQ(renderer().stats().copies, 1u);
    EXPECT_EQ(renderer().stats().scaledCopies, 0u);
    Shot s = draw();
    // At 1.3 the 20-unit square is 26 wide and ends at 126, so 125 is its last pixel.
    EXPECT_TRUE(near(s.at(125, 125), kRed));
    EXPECT_TRUE(near(s.at(127, 110), kWhite));
}

TEST_F(RenderTest, TurningInAStretchedWindowDoesNotRasteriseEveryFrame) {
    auto bar = place("Bar", 300, 200);
    bar->setScale(4);  // large enough that the window's slight stretch skews it visibly
    bar->setRotation(5);
    draw(860, 480);
    renderer().resetCounters();
    for (int angle = 6; angle < 80; ++angle) {  // a skewed draw every frame
        bar->setRotation(angle);
        draw(860, 480);
    }
    EXPECT_GE(renderer().stats().triangleDraws, 70u);
    EXPECT_LE(renderer().stats().artRasters, 2u);
}

TEST_F(RenderTest, TextIsDrawnInItsBoxWithItsAlignment) {
    auto field = std::make_shared<TextField>();
    TextStyle style;
    style.size = 30;
    style.color = 0xFF0000;
    field->setStyle(style);
    field->setBox({100, 100, 300, 50});
    field->setText("Hello");
    stage->addChild(field);

    // The limits start reversed, so a picture without ink leaves last and bottom at -1. The text
    // is red on white, so green below 128 means a pixel more than about half covered.
    auto inkColumns = [&](const Shot& s, int& first, int& last, int& top, int& bottom) {
        first = s.width, last = -1, top = s.height, bottom = -1;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                if (((s.at(x, y) >> 8) & 0xFF) < 128) {  // reddish: green is low
                    first = std::min(first, x);
                    last = std::max(last, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
    };
    int f, l, t, b;
    for (auto [align, name] : {std::pair{TextAlign::Left, "left"}, {TextAlign::Center, "center"}, {TextAlign::Right, "right"}}) {
        SCOPED_TRACE(name);
        style.align = align;
        field->setStyle(style);
        Shot s = draw();
        inkColumns(s, f, l, t, b);
        // This stops the test if no ink was found, since the limits below would then mean nothing.
        ASSERT_GE(l, 0) << "no ink";
        EXPECT_GT(l - f, 50);  // five letters of 30 units
        EXPECT_GE(t, 100);
        EXPECT_LE(b, 150);
        EXPECT_NEAR((t + b) / 2.0, 125, 6);  // centred vertically
        if (align == TextAlign::Left) {
            EXPECT_NEAR(f, 100, 4);
        } else if (align == TextAlign::Right) {
            // The box starts at 100 and is 300 wide, so its right edge is 400 and its middle, used
            // for centred text, is 250.
            EXPECT_NEAR(l, 400, 4);
        } else {
            EXPECT_NEAR((f + l) / 2.0, 250, 4);
        }
    }
    // A text that does not fit the width wraps onto more lines.
    field->setBox({100, 100, 120, 120});
    field->setText("Hello Hello Hello");
    Shot s = draw();
    inkColumns(s, f, l, t, b);
    EXPECT_LE(l, 100 + 120 + 4);
    // One line stayed within a 50-unit box above, so ink more than 70 high needs more than one
    // line.
    EXPECT_GT(b - t, 70);
}

// Once the game's fonts are loaded every style is drawn in one of them, a family they
// lack too; a folder that brings no usable font is refused and leaves them as they were.
TEST(Rasterizer, TheGamesOwnFaceIsUsedAndMissingFamiliesFallBackToIt) {
    const std::filesystem::path fonts = std::filesystem::path(LIMELIGHT_ASSETS) / "fonts";
    std::string error;
    ASSERT_TRUE(loadFonts(fonts, error)) << error;
    CairoRasterizer r;
    TextStyle style;
    EXPECT_EQ(r.fontFile(style), (fonts / "ComicNeue-Bold.otf").string());
    style.font = "No Such Family";
    EXPECT_EQ(r.fontFile(style), (fonts / "ComicNeue-Bold.otf").string());
    style.bold = false;
    EXPECT_EQ(r.fontFile(style), (fonts / "ComicNeue-Regular.otf").string());
    EXPECT_TRUE(hasFont("Comic Neue", true));
    EXPECT_TRUE(hasFont("Comic Neue", false));
    EXPECT_FALSE(hasFont("No Such Family", true));

    const std::filesystem::path dir = std::filesystem::path(TEST_OUTPUT_DIR) / "fonts-refused";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "empty");
    std::filesystem::create_directories(dir / "text");
    std::ofstream(dir / "text" / "Face.otf") << "these are not the letters you are looking for\n";
    struct Case {
        std::filesystem::path folder;
        std::string says;
    } cases[] = {
        {dir / "none", (dir / "none").string() + ": the fonts folder is missing"},
        {dir / "empty", (dir / "empty").string() + ": no font files"},
        {dir / "text", (dir / "text" / "Face.otf").string() + ": not an OpenType or TrueType font"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.string());
        error.clear();
        EXPECT_FALSE(loadFonts(c.folder, error));
        EXPECT_EQ(error.rfind(c.says, 0), 0u) << error;
        EXPECT_EQ(CairoRasterizer().fontFile(TextStyle{}), (fonts / "ComicNeue-Bold.otf").string());
    }
    std::filesystem::remove_all(dir);
}

TEST(Rasterizer, BadTextIsDrawnSafely) {
    struct Case {
        std::string in, out;
    };
    // Valid sequences pass unchanged. In these cases each bad byte becomes one replacement
    // character, EF BF BD, so the two bytes of the cut sequence give two. The nul case states its
    // length of 6 because a plain string literal would end at the nul.
    const Case cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"bad \xFF end", "bad \xEF\xBF\xBD end"},
        {"cut \xE2\x82", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"overlong \xC0\xAF", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
        {std::string("nul\0in", 6), "nul\xEF\xBF\xBDin"},
    };
    for (const Case& c : cases) EXPECT_EQ(validUtf8(c.in), c.out);
    CairoRasterizer r;
    Raster drawn = r.text("bad \xFF\xFE text", TextStyle{}, {0, 0, 200, 40}, 1, 1);
    EXPECT_FALSE(drawn.empty());
    // Sizes and scales that cannot be drawn give an empty raster, which the caller can test for,
    // rather than an exception.
    EXPECT_TRUE(r.text("x", TextStyle{"Comic Neue", -5}, {0, 0, 10, 10}, 1, 1).empty());
    EXPECT_TRUE(r.text("x", TextStyle{}, {0, 0, 10, 10}, NAN, 1).empty());
}

TEST_F(RenderTest, BrokenTransformsAndEmptyArtDrawNothing) {
    auto nothing = place("Nothing", 10, 10);
    auto flat = place("Square", 100, 100);
    flat->setScaleY(0);
    auto wild = place("Square", 200, 100);
    wild->setX(NAN);
    // A coordinate this large does not fit in an int, so it must be dealt with before any
    // conversion to pixels.
    auto far = place("Square", -1e12, 1e12);
    // This square is added after the broken ones, so it also shows that they do not stop the rest
    // of the scene from being drawn.
    auto ok = place("Square", 300, 100);
    Shot s = draw();
    EXPECT_TRUE(near(s.at(305, 105), kRed));
    EXPECT_TRUE(near(s.at(105, 100), kWhite));
    EXPECT_TRUE(near(s.at(205, 105), kWhite));

    // Zoomed far beyond any texture size, the art is stretched and still fills the view.
    auto huge = place("Square", -1000, -1000);
    // The side becomes 20 * 100000 = 2,000,000 units. Starting at -1000, it covers the whole view,
    // so both opposite corners must be red.
    huge->setScale(1e5);
    s = draw();
    EXPECT_TRUE(near(s.at(0, 0), kRed));
    EXPECT_TRUE(near(s.at(799, 479), kRed));
}
