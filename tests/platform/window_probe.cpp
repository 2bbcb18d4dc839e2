// A fixture button in a real window, for the window test: reports each press (in stage
// coordinates, with what it hit), each click on the button, the back key, and the end.
// At the start and after each change of the window's size it reads the window's picture
// back and reports how it compares with the off-screen drawing ("look ... in WxH") and
// where the round button shows in it ("button X Y W H in WxH", in pixels), then "ready
// WxH". It runs until the test ends it (SIGTERM, or the window closed), however long that
// takes.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <string>

#include "engine/assets/SymbolLibrary.h"
#include "engine/display/Stage.h"
#include "engine/platform/WindowPlatform.h"
#include "engine/render/Offscreen.h"

using namespace engine;

int main(int argc, char** argv) {
    WindowOptions options;
    options.title = "Limelight window test";
    options.width = 1000;
    options.height = 500;
    options.assetRoot = RENDER_FIXTURES;
    std::string save;  // --save DIR: the window's and the off-screen picture, to compare by eye
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::string(argv[i]) == "--save") save = argv[i + 1];
    std::unique_ptr<WindowPlatform> platform;
    try {
        platform = std::make_unique<WindowPlatform>(options);
    } catch (const NoDisplayError& e) {
        std::fprintf(stderr, "window_probe: %s\n", e.what());
        return 3;
    }
    platform->setBackground(0x2B1745);  // the bands beside the picture show it
    SymbolLibrary lib(platform->files());
    lib.loadFolder("symbols");
    Stage& stage = platform->stage();
    auto button = lib.create("RoundButton");  // radius 40 about its origin
    button->setName("button");
    button->stop();
    button->setPosition(600, 240);
    stage.addChild(button);
    // Art on the other drawing paths, for comparing the window's look with off-screen.
    auto bar = lib.create("Bar");
    bar->setPosition(150, 100);
    bar->setRotation(30);
    bar->setScale(3);
    bar->setAlpha(0.6);
    stage.addChild(bar);
    auto text = std::make_shared<TextField>();
    text->setBox({100, 300, 300, 60});
    text->setText("Lights!");
    stage.addChild(text);

    stage.addListener(EventType::PointerDown, &stage, [&](Event& e) {
        DisplayObject* t = e.targetObject();
        std::printf("press %.1f %.1f %s\n", e.stagePoint.x, e.stagePoint.y, t && !t->name().empty() ? t->name().c_str() : "stage");
        std::fflush(stdout);
    });
    button->addListener(EventType::Click, &stage, [&](Event&) {
        std::printf("click\n");
        std::fflush(stdout);
    });
    platform->events().backKey = [] {
        std::printf("back\n");
        std::fflush(stdout);
        return false;  // the default, which on a desktop is nothing
    };
    std::printf("renderer %s\n", platform->rendererName().c_str());
    int ticks = 0, lookedW = 0, lookedH = 0, sameSize = 0, lastW = 0, lastH = 0;
    platform->run([&] {
        stage.tick();
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(platform->renderer().sdl(), &outW, &outH);
        sameSize = outW == lastW && outH == lastH ? sameSize + 1 : 0;
        lastW = outW;
        lastH = outH;
        // Looked at once the window has kept its new size for a few ticks (the system's
        // drawing surface follows a resize a moment later).
        if (++ticks >= 3 && sameSize >= 3 && (outW != lookedW || outH != lookedH)) {
            lookedW = outW;
            lookedH = outH;
            std::vector<std::uint32_t> shown;
            int w = 0, h = 0;
            if (platform->capture(shown, w, h)) {
                auto off = offscreenCanvas().drawStage(stage, w, h, platform->background());
                long differ = 0;
                for (size_t i = 0; i < shown.size() && i < off.size(); ++i)
                    for (int shift : {16, 8, 0})
                        if (std::abs(int((shown[i] >> shift) & 0xFF) - int((off[i] >> shift) & 0xFF)) > 40) {
                            differ++;
                            break;
                        }
                std::printf("look %ld of %zu pixels differ in %dx%d\n", differ, shown.size(), w, h);
                // The button's pink, wherever it shows.
                int x0 = w, y0 = h, x1 = -1, y1 = -1;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const std::uint32_t p = shown[size_t(y) * w + x];
                        if (std::abs(int((p >> 16) & 0xFF) - 0xFF) < 40 && std::abs(int((p >> 8) & 0xFF) - 0x6F) < 40 &&
                            std::abs(int(p & 0xFF) - 0xAE) < 40) {
                            x0 = std::min(x0, x);
                            y0 = std::min(y0, y);
                            x1 = std::max(x1, x);
                            y1 = std::max(y1, y);
                        }
                    }
                std::printf("button %d %d %d %d in %dx%d\n", x0, y0, x1 - x0 + 1, y1 - y0 + 1, w, h);
                if (!save.empty()) {
                    std::string error;
                    const std::string size = std::to_string(w) + "x" + std::to_string(h);
                    writePng(save + "/window-" + platform->rendererName() + "-" + size + ".png", w, h, shown, error);
                    writePng(save + "/offscreen-" + size + ".png", w, h, off, error);
                }
            } else {
                std::printf("look unknown: cannot read the window back\n");
            }
            std::printf("ready %dx%d\n", outW, outH);
            std::fflush(stdout);
        }
    });
    std::printf("exit\n");
    return 0;
}
