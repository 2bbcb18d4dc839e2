/*
 * Draws fixture art off screen and checks single pixels of the result. A test places symbols on
 * the fixture's stage, and draw() returns a picture with its own pixels, so later changes to the
 * stage do not alter it. Pixels are then read with at() and compared by near(), which allows a
 * small difference in each channel.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SymbolLibrary.h"
#include "engine/display/Stage.h"
#include "engine/render/Offscreen.h"

// A drawn picture and checks on its pixels (premultiplied ARGB32).
struct Shot {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const {
        // Outside the picture nothing is read from the vector. The value returned has alpha DE, so
        // a comparison with an opaque colour fails at the usual tolerances.
        if (x < 0 || y < 0 || x >= width || y >= height) return 0xDEADBEEF;
        return pixels[size_t(y) * width + x];
    }
    // Writes the picture next to the test binary, to look at when a test fails.
    void save(const std::string& name) const {
        std::string error;
        engine::writePng(std::string(TEST_OUTPUT_DIR) + "/" + name + ".png", width, height, pixels, error);
    }
};

// Alpha is compared like the colours. The tolerance is inclusive: 7F with tolerance 3 accepts 7C
// to 82.
inline ::testing::AssertionResult near(std::uint32_t got, std::uint32_t want, int tolerance = 2) {
    for (int shift : {24, 16, 8, 0}) {
        int g = int((got >> shift) & 0xFF), w = int((want >> shift) & 0xFF);
        if (std::abs(g - w) > tolerance) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "pixel %08X, wanted %08X", got, want);
            return ::testing::AssertionFailure() << buf;
        }
    }
    return ::testing::AssertionSuccess();
}

constexpr std::uint32_t kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

// The render fixtures and a stage.
struct RenderFixture {
    engine::SymbolLibrary lib{RENDER_FIXTURES};
    std::shared_ptr<engine::Stage> stage = std::make_shared<engine::Stage>();
    RenderFixture() { lib.loadFolder("symbols"); }

    std::shared_ptr<engine::Clip> place(const std::string& symbol, double x, double y,
                                        engine::Container* into = nullptr) {
        auto c = lib.create(symbol);
        c->setPosition(x, y);
        (into ? into : stage.get())->addChild(c);
        return c;
    }
    Shot draw(int w = 800, int h = 480) {
        Shot s{w, h, engine::offscreenCanvas().drawStage(*stage, w, h, 0xFFFFFF)};
        return s;
    }
};
