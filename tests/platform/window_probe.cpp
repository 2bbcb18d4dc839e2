// A fixture button in a real window, for the window test: reports each press (in stage
// coordinates, with what it hit), each click on the button, the back key, and the end.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/assets/SymbolLibrary.h"
#include "engine/display/Stage.h"
#include "engine/platform/WindowPlatform.h"

using namespace engine;

int main(int argc, char** argv) {
    WindowOptions options;
    options.title = "Limelight window test";
    options.width = 1000;
    options.height = 500;
    options.assetRoot = RENDER_FIXTURES;
    double timeout = 20;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--timeout") timeout = std::atof(argv[i + 1]);
    }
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
        return false;  // the default: leave
    };
    std::printf("renderer %s\n", platform->rendererName().c_str());
    int ticks = 0;
    const int limit = int(timeout * platform->frameRate());
    platform->run([&] {
        stage.tick();
        if (++ticks == 3) {
            std::printf("ready\n");
            std::fflush(stdout);
        }
        if (ticks > limit) {
            std::printf("timeout\n");
            platform->requestExit();
        }
    });
    std::printf("exit\n");
    return ticks > limit ? 1 : 0;
}
