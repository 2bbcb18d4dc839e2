// Scripted play, headless and without drawing, as the tests, the soak and replays run it,
// timed from the interactive start button to the end of the script:
// the whole game (every stage, the makeup room, the win screen) and the memory cards stage
// alone (from its tutorial page to the level-up panel), each several times in one
// process. Reports, for each: the minimum and median time, ticks (display frames) a
// second and that as a multiple of real time (25 a second); and the start-up: from
// launch (symbols loaded) to the interactive start button, and from the start press to
// the welcome screen with every recording prepared. The first game of the process is
// shown apart: it parses the art and measures it, later ones find it ready.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_PROFILE_TOGGLE() CALLGRIND_TOGGLE_COLLECT
// One profile file for each scenario, so their instruction counts read apart.
#define BENCH_PROFILE_DUMP(name) CALLGRIND_DUMP_STATS_AT(name)
#else
#define BENCH_PROFILE_TOGGLE()
#define BENCH_PROFILE_DUMP(name)
#endif

#include "engine/core/Inspector.h"
#include "engine/platform/HeadlessPlatform.h"
#include "host/App.h"
#include "host/automation/Protocol.h"
#include "host/automation/Session.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

std::vector<std::string> scriptLines(const char* path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        if (l.rfind("screenshot", 0) != 0) lines.push_back(l);
    return lines;
}

struct Run {
    double startMs = 0, welcomeMs = 0, playMs = 0;
    std::uint64_t ticks = 0;
    bool ok = false;
};

// A headless game launched (symbols loaded, the host on the stage) and driven through
// the automation protocol, as a scripted run drives it.
struct Game {
    engine::HeadlessPlatform platform;
    App app;
    automation::SessionOptions session;
    automation::AppDriver driver;
    std::ostringstream sink;
    automation::Runner runner;
    bool started = false;

    static engine::HeadlessOptions options() {
        engine::HeadlessOptions o;
        o.assetRoot = BENCH_ASSETS;
        return o;
    }
    static AppOptions appOptions() {
        AppOptions a;
        a.headless = true;
        a.seed = 7;
        return a;
    }
    // The platform is the engine's before the application is made, as in the executable.
    Game() : platform(options()), app((engine::setPlatform(&platform), platform), appOptions()), driver(app, platform, session),
             runner(driver, sink) {
        std::string error;
        started = app.start(error);
        if (!started) std::fprintf(stderr, "bench_play: %s\n", error.c_str());
        platform.setFrameFunction([this] { app.frame(); });
        runner.setStopOnFailure(true);
    }
    ~Game() { engine::setPlatform(nullptr); }
};

// One game: launch to the start button, then the scenario (which begins on the preloader;
// its first waits are met at once).
Run play(const std::vector<std::string>& lines, const char* name, bool profiled = false) {
    Run r;
    engine::Inspector::reset();
    auto t = Clock::now();
    Game g;
    if (!g.started || !g.runner.execute("until exists start2 == true within 400")) return r;
    r.startMs = msSince(t);
    t = Clock::now();
    // Under callgrind with --collect-atstart=no, only the last game's play is profiled.
    if (profiled) BENCH_PROFILE_TOGGLE();
    for (auto& l : lines)
        if (!g.runner.execute(l)) break;
    if (profiled) {
        BENCH_PROFILE_TOGGLE();
        BENCH_PROFILE_DUMP(name);
    }
    r.playMs = msSince(t);
    r.ok = !g.runner.failed();
    if (!r.ok) std::fprintf(stderr, "bench_play: the script failed: %s\n", g.sink.str().substr(g.sink.str().rfind("error")).c_str());
    r.ticks = g.runner.ticks();
    return r;
}

// Launch to the start button, then the press to the welcome screen, alone.
Run startUp() {
    Run r;
    engine::Inspector::reset();
    auto t = Clock::now();
    Game g;
    r.ok = g.started && g.runner.execute("until exists start2 == true within 400");
    r.startMs = msSince(t);
    t = Clock::now();
    r.ok = r.ok && g.runner.execute("until clip bar.bar.frame >= 126 within 400") && g.runner.execute("tap start2") &&
           g.runner.execute("until screens ~ Welcome_Limelight within 200");
    r.welcomeMs = msSince(t);
    return r;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double minimum(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

bool report(const char* name, const char* path, int runs) {
    const auto lines = scriptLines(path);
    std::vector<double> ms;
    std::uint64_t ticks = 0;
    double first = 0;
    for (int i = 0; i <= runs; ++i) {
        Run r = play(lines, name, i == runs);
        if (!r.ok) return false;
        ticks = r.ticks;
        if (i == 0) first = r.playMs;
        else ms.push_back(r.playMs);
    }
    const double mn = minimum(ms), md = median(ms);
    std::printf("%-13s %6llu ticks  min %7.1f ms  median %7.1f ms  = %7.0f ticks/s, %6.0f x real time   (warm-up game %.1f ms)\n",
                name, (unsigned long long)ticks, mn, md, ticks / (md / 1000), ticks / (md / 1000) / 25, first);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 7;
    if (argc > 2 && std::string(argv[1]) == "--runs") runs = std::max(1, std::atoi(argv[2]));
    std::printf("headless play, %d games each after a warm-up one; play timed from the start button\n", runs);
    Run cold = startUp();
    std::vector<double> start, welcome;
    for (int i = 0; i < runs; ++i) {
        Run r = startUp();
        if (!r.ok) return 1;
        start.push_back(r.startMs);
        welcome.push_back(r.welcomeMs);
    }
    std::printf("start-up      launch to the start button: first %.1f ms, then median %.1f ms;"
                " start press to the welcome screen: first %.1f ms, then median %.1f ms\n",
                cold.startMs, median(start), cold.welcomeMs, median(welcome));
    if (!report("whole game", BENCH_WHOLE_GAME, runs)) return 1;
    if (!report("memory cards", BENCH_SCENARIO, runs)) return 1;
    return 0;
}
