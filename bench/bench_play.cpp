// Scripted play, headless and without drawing: the whole game (every stage, the makeup
// room, the win screen) and the memory cards stage alone (from its tutorial page to the
// level-up panel). Reports display frames (ticks) per second and that as a multiple of
// real time (25 a second), the minimum and median of several runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Inspector.h"
#include "engine/platform/HeadlessPlatform.h"
#include "host/App.h"
#include "host/automation/Protocol.h"
#include "host/automation/Session.h"
#include "bench/BenchOutput.h"

namespace {

std::vector<std::string> scriptLines(const char* path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        if (l.rfind("screenshot", 0) != 0) lines.push_back(l);
    return lines;
}

void play(benchmark::State& state, const char* scenario) {
    const auto lines = scriptLines(scenario);
    std::uint64_t ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Inspector::reset();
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
            state.SkipWithError(error.c_str());
            break;
        }
        platform.setFrameFunction([&app] { app.frame(); });
        automation::SessionOptions session;
        automation::AppDriver driver(app, platform, session);
        std::ostringstream sink;
        automation::Runner runner(driver, sink);
        runner.setStopOnFailure(true);
        state.ResumeTiming();
        for (auto& l : lines)
            if (!runner.execute(l)) break;
        state.PauseTiming();
        if (runner.failed()) {
            state.SkipWithError(("the script failed: " + sink.str().substr(sink.str().rfind("error"))).c_str());
            break;
        }
        ticks += runner.ticks();
        engine::setPlatform(nullptr);
        state.ResumeTiming();
    }
    state.counters["ticks"] = double(ticks) / double(state.iterations());
    state.counters["ticks_per_second"] = benchmark::Counter(double(ticks), benchmark::Counter::kIsRate);
    state.counters["x_real_time"] = benchmark::Counter(double(ticks) / 25, benchmark::Counter::kIsRate);
}

void registerPlay(const char* name, const char* scenario) {
    benchmark::RegisterBenchmark(name, play, scenario)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(7)
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ReportAggregatesOnly(true);
}

}  // namespace

int main(int argc, char** argv) {
    registerPlay("whole_game", BENCH_WHOLE_GAME);
    registerPlay("memory_cards", BENCH_SCENARIO);
    return bench::main(argc, argv);
}
