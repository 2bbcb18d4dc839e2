// Processor time the window costs per second of play at 800 x 480, on SDL's software
// renderer (no display needed: SDL's offscreen video driver): a still screen (the pause
// screen over its frozen picture) and the welcome screen with its animations, each with
// every tick drawn and with only the ticks that change the picture drawn.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/platform/WindowPlatform.h"
#include "host/App.h"
#include "host/automation/Protocol.h"
#include "host/automation/Session.h"

namespace {

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIMELIGHT_RENDERER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::WindowOptions w;
    w.assetRoot = BENCH_ASSETS;
    engine::WindowPlatform platform(w);
    engine::setPlatform(&platform);
    AppOptions options;
    options.seed = 7;
    App app(platform, options);
    std::string error;
    if (!app.start(error)) {
        std::fprintf(stderr, "bench_window: %s\n", error.c_str());
        return 1;
    }
    platform.setFrameFunction([&app] { app.frame(); });
    automation::SessionOptions session;
    automation::AppDriver driver(app, platform, session);
    std::ostringstream sink;
    automation::Runner runner(driver, sink);
    auto run = [&](const char* line) { runner.execute(line); };
    // Two seconds of play, paced as the window paces it: processor seconds per second.
    auto measure = [&](bool skip) {
        platform.setSkipStillFrames(skip);
        const double start = cpuSeconds();
        const std::uint64_t drawn = platform.drawnFrames();
        run("tick 50");
        const double cpu = (cpuSeconds() - start) / 2.0;
        return std::make_pair(cpu * 100, platform.drawnFrames() - drawn);
    };
    run("until clip bar.bar.frame >= 126 within 400");
    run("tap start2");
    run("until screens ~ Welcome_Limelight within 200");
    run("tick 25");
    auto [welcomeAll, welcomeAllDrawn] = measure(false);
    auto [welcomeSkip, welcomeSkipDrawn] = measure(true);
    run("set session.currentLevel 4");
    run("tap BtnPlay");
    run("tap btnStart");
    run("tick 20");
    run("deactivate");
    run("activate");
    run("tick 25");
    auto [stillAll, stillAllDrawn] = measure(false);
    auto [stillSkip, stillSkipDrawn] = measure(true);
    std::printf("processor time per second of play, 800 x 480, software renderer (50 ticks each):\n");
    std::printf("  still screen (pause):  every tick drawn %5.1f%%  (%llu drawn)   only changes drawn %5.1f%%  (%llu drawn)\n",
                stillAll, (unsigned long long)stillAllDrawn, stillSkip, (unsigned long long)stillSkipDrawn);
    std::printf("  welcome screen:        every tick drawn %5.1f%%  (%llu drawn)   only changes drawn %5.1f%%  (%llu drawn)\n",
                welcomeAll, (unsigned long long)welcomeAllDrawn, welcomeSkip, (unsigned long long)welcomeSkipDrawn);
    engine::setPlatform(nullptr);
    return 0;
}
