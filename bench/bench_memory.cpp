// Memory of the game in a window through a resize sweep: the welcome screen in a window
// (SDL's offscreen video driver and software renderer, so no display is needed) dragged
// from 800 x 480 up to 1920 x 1200 and back, a tick per step, then held at 1920 x 1200.
// Reports the peak resident memory of the process and the raster cache.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Inspector.h"
#include <cstdlib>

#include "engine/platform/WindowPlatform.h"
#include "host/App.h"
#include "host/automation/Protocol.h"
#include "host/automation/Session.h"

namespace {

// VmHWM (peak) or VmRSS (now) of this process, in MB.
double statusMb(const char* field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::string(field).size())) / 1024.0;
    return 0;
}

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // unless told (x11 under Xvfb)
    setenv("LIMELIGHT_RENDERER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::WindowOptions o;
    o.assetRoot = BENCH_ASSETS;
    o.screenWidth = 1920;  // a wide screen: the 800 x 480 picture
    o.screenHeight = 1200;
    engine::WindowPlatform platform(o);
    engine::setPlatform(&platform);
    AppOptions options;
    options.seed = 7;
    App app(platform, options);
    std::string error;
    if (!app.start(error)) {
        std::fprintf(stderr, "bench_memory: %s\n", error.c_str());
        return 1;
    }
    platform.setFrameFunction([&app] { app.frame(); });
    automation::SessionOptions session;
    automation::AppDriver driver(app, platform, session);
    std::ostringstream sink;
    automation::Runner runner(driver, sink);
    runner.execute("tick");
    platform.resizeWindow(800, 480);
    for (const char* line : {"until clip bar.bar.frame >= 126 within 400", "tap start2",
                             "until screens ~ Welcome_Limelight within 200", "tick 5"})
        runner.execute(line);
    const double before = statusMb("VmRSS:");
    // A drag from 800 x 480 to 1920 x 1200 and back, a tick per step.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i <= 40; ++i) {
            const int k = pass == 0 ? i : 40 - i;
            platform.resizeWindow(800 + k * 28, 480 + k * 18);
            runner.execute("tick");
        }
    platform.resizeWindow(1920, 1200);
    runner.execute("tick 50");
    int w = 0, h = 0;
    platform.windowSize(w, h);
    std::printf("window resized 800x480 -> 1920x1200 -> 800x480, then held at %dx%d (software renderer):\n", w, h);
    std::printf("  resident before %.0f MB, peak %.0f MB, after %.0f MB (target: under 150 MB)\n", before,
                statusMb("VmHWM:"), statusMb("VmRSS:"));
    engine::setPlatform(nullptr);
    return 0;
}
