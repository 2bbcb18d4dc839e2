// The window draws only the ticks that change its picture (SDL's offscreen video driver
// stands in for a display).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/SymbolLibrary.h"
#include "engine/display/Stage.h"
#include "engine/platform/WindowPlatform.h"

using namespace engine;

TEST(WindowDraw, AStillPictureIsDrawnOnceAndAgainWhenSomethingMoves) {
    // SDL reads its video driver choice when its video part starts, so both variables are set
    // before the window is made. The final 1 replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIMELIGHT_RENDERER", "software", 1);
    std::unique_ptr<WindowPlatform> window;
    try {
        WindowOptions o;
        o.assetRoot = RENDER_FIXTURES;
        window = std::make_unique<WindowPlatform>(o);
    } catch (const std::exception& e) {
        GTEST_SKIP() << "no offscreen video driver: " << e.what();
    }
    SymbolLibrary lib(RENDER_FIXTURES);
    lib.loadFolder("symbols");
    auto square = lib.create("Square");
    ASSERT_TRUE(square);
    square->stop();
    window->stage().addChild(square);
    struct Step {
        const char* what;
        std::function<void()> change;
        bool drawn;
        bool small = false;  // drawn again only about the square, not the whole window
    };
    // The steps share one square and run in order, each starting from the state the previous one
    // left. The quiet steps therefore also check that the draw before them left nothing pending.
    const Step steps[] = {
        {"the first picture", [] {}, true},
        {"nothing changed", [] {}, false},
        {"still nothing", [] {}, false},
        {"moved", [&] { square->setX(square->x() + 10); }, true, true},
        {"faded", [&] { square->setAlpha(0.5); }, true, true},
        {"the same again", [] {}, false},
        {"hidden", [&] { square->setVisible(false); }, true},
    };
    for (const Step& s : steps) {
        s.change();
        // Both counters are running totals, so each step compares the growth over its own tick.
        const auto drawn = window->drawnFrames();
        const auto pixels = window->damagedPixels();
        ASSERT_TRUE(window->step());
        EXPECT_EQ(window->drawnFrames() - drawn, s.drawn ? 1u : 0u) << s.what;
        if (s.small) {
            // The limit is 6400 pixels, far less than a redraw of a window of ordinary size.
            EXPECT_LT(window->damagedPixels() - pixels, 40u * 40u * 4) << s.what;
        }
    }
    // Locals are destroyed in reverse order, lib before window. Taking the square off first means
    // the stage does not still list it once lib is gone.
    window->stage().removeChild(square.get());
}
