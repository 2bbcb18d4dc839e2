// A fixture button in a real window, for the window test: reports each press (in stage
// coordinates, with what it hit), each click on the button, the back key, and the end.
// It runs until the test ends it (SIGTERM, or the window closed), however long that takes.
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
    SymbolLibrary lib(platform->assetRoot());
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
    int ticks = 0;
    platform->run([&] {
        stage.tick();
        if (++ticks == 3) {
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
                std::printf("look %ld of %zu pixels differ\n", differ, shown.size());
                if (!save.empty()) {
                    std::string error;
                    writePng(save + "/window-" + platform->rendererName() + ".png", w, h, shown, error);
                    writePng(save + "/offscreen.png", w, h, off, error);
                }
            } else {
                std::printf("look unknown: cannot read the window back\n");
            }
            std::printf("ready\n");
            std::fflush(stdout);
        }
    });
    std::printf("exit\n");
    return 0;
}
