// A scripted stretch of play, headless and without drawing: the memory cards stage from
// its tutorial page to the level-up panel. Reports display frames (ticks) per second,
// the budget the whole game logic has to fit in at 25 a second.
#include <benchmark/benchmark.h>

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

std::vector<std::string> scriptLines() {
    std::ifstream in(BENCH_SCENARIO);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        if (l.rfind("screenshot", 0) != 0) lines.push_back(l);
    return lines;
}

void BM_PlayMemoryCards(benchmark::State& state) {
    const auto lines = scriptLines();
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
    state.counters["ticks_per_second"] = benchmark::Counter(double(ticks), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayMemoryCards)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return bench::main(argc, argv); }
