// Processor time the window costs per second of play at 800 x 480, 1280 x 800 and 1920 x 1200, on
// SDL's software renderer (no display needed: SDL's offscreen video driver): a still
// screen (the pause screen over its frozen picture) and the welcome screen with its
// animations, each with every tick drawn whole and with only what changes drawn.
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

struct Figures {
    double still[2], welcome[2];        // processor %: every tick drawn, only changes drawn
    std::uint64_t stillDrawn[2], welcomeDrawn[2];
    double welcomeShare = 0;           // of the output's pixels drawn per drawn frame
    int size[2] = {0, 0};              // the window's size
};

bool measureAt(int width, int height, Figures& f) {
    engine::WindowOptions w;
    w.assetRoot = BENCH_ASSETS;
    w.screenWidth = width;  // the screen the platform table reads
    w.screenHeight = height;
    engine::WindowPlatform platform(w);
    engine::setPlatform(&platform);
    AppOptions options;
    options.seed = 7;
    App app(platform, options);
    std::string error;
    if (!app.start(error)) {
        std::fprintf(stderr, "bench_window: %s\n", error.c_str());
        engine::setPlatform(nullptr);
        return false;
    }
    platform.setFrameFunction([&app] { app.frame(); });
    automation::SessionOptions session;
    automation::AppDriver driver(app, platform, session);
    std::ostringstream sink;
    automation::Runner runner(driver, sink);
    auto run = [&](const char* line) { runner.execute(line); };
    // Two seconds of play, paced as the window paces it: processor seconds per second.
    auto measure = [&](bool skip, double& cpu, std::uint64_t& drawn) {
        platform.setSkipStillFrames(skip);
        const double start = cpuSeconds();
        const std::uint64_t before = platform.drawnFrames();
        run("tick 50");
        cpu = (cpuSeconds() - start) / 2.0 * 100;
        drawn = platform.drawnFrames() - before;
    };
    run("tick");
    platform.resizeWindow(width, height);  // the whole screen, whatever the desktop here
    run("until clip bar.bar.frame >= 126 within 400");
    run("tap start2");
    run("until screens ~ Welcome_Limelight within 200");
    run("tick 25");
    measure(false, f.welcome[0], f.welcomeDrawn[0]);
    const std::uint64_t pixels = platform.damagedPixels();
    measure(true, f.welcome[1], f.welcomeDrawn[1]);
    if (f.welcomeDrawn[1])
        f.welcomeShare = double(platform.damagedPixels() - pixels) / f.welcomeDrawn[1] / (double(width) * height);
    run("set session.currentLevel 4");
    run("tap BtnPlay");
    run("tap btnStart");
    run("tick 20");
    run("deactivate");
    run("activate");
    run("tick 25");
    measure(false, f.still[0], f.stillDrawn[0]);
    measure(true, f.still[1], f.stillDrawn[1]);
    platform.windowSize(f.size[0], f.size[1]);
    engine::setPlatform(nullptr);
    return true;
}

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIMELIGHT_RENDERER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::printf("processor time per second of play, software renderer, 50 ticks each\n");
    std::printf("(every tick drawn whole, as before; then only what changes, only where it changes)\n");
    for (auto [w, h] : {std::pair{800, 480}, std::pair{1280, 800}, std::pair{1920, 1200}}) {
        Figures f{};
        if (!measureAt(w, h, f)) return 1;
        if (f.size[0] != w || f.size[1] != h) std::printf("(the window could only be %d x %d)\n", f.size[0], f.size[1]);
        std::printf("%4d x %-4d still screen (pause):  every tick drawn %5.1f%%   only changes %5.1f%%  (%llu of 50 frames drawn)\n",
                    w, h, f.still[0], f.still[1], (unsigned long long)f.stillDrawn[1]);
        std::printf("%4d x %-4d welcome screen:        every tick drawn %5.1f%%   only changes %5.1f%%  (%llu of 50 frames drawn, %.0f%% of the picture each)\n",
                    w, h, f.welcome[0], f.welcome[1], (unsigned long long)f.welcomeDrawn[1], f.welcomeShare * 100);
        // A tick is 40 ms: a share of a second of play is that share of 40 ms a frame.
        std::printf("%4d x %-4d busy frame (welcome screen, drawn whole): %.2f ms\n", w, h, f.welcome[0] * 0.4);
    }
    return 0;
}
