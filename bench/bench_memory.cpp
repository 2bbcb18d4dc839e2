// Memory of the drawn game through a resize sweep: the welcome screen drawn at window
// sizes from 800 x 480 up to 1920 x 1200 and back, as a drag-resize does, then held at
// 1920 x 1200. Reports the peak resident memory of the process and the raster cache.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Inspector.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Offscreen.h"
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
    engine::HeadlessOptions o;
    o.assetRoot = BENCH_ASSETS;
    engine::HeadlessPlatform platform(o);
    engine::setPlatform(&platform);
    AppOptions options;
    options.headless = true;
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
    for (const char* line : {"until clip bar.bar.frame >= 126 within 400", "tap start2",
                             "until screens ~ Welcome_Limelight within 200"})
        runner.execute(line);
    platform.picture(800, 480);
    const double before = statusMb("VmRSS:");
    // A drag from 800 x 480 to 1920 x 1200 and back, a tick and a picture per step.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i <= 40; ++i) {
            const int k = pass == 0 ? i : 40 - i;
            platform.tick();
            platform.picture(800 + k * 28, 480 + k * 18);
        }
    for (int i = 0; i < 50; ++i) {
        platform.tick();
        platform.picture(1920, 1200);
    }
    const auto& stats = engine::offscreenCanvas().renderer().stats();
    std::printf("resize sweep 800x480 -> 1920x1200 -> 800x480, then held at 1920x1200:\n");
    std::printf("  resident before %.0f MB, peak %.0f MB, after %.0f MB; raster cache %zu textures, %.0f MB\n",
                before, statusMb("VmHWM:"), statusMb("VmRSS:"), stats.textures, stats.bytes / 1048576.0);
    engine::setPlatform(nullptr);
    return 0;
}
