// How long the sound controller takes to prepare every recording when it is made:
// the game does this at each start, before the welcome screen. Each recording is read
// and checked whole once per process; the first preparation, which does that, is
// timed apart, and the benchmarks then time later ones.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "audio/SoundController_Limelight.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/audio/MixerAudio.h"
#include "engine/core/Clock.h"
#include "bench/BenchOutput.h"

namespace {

void reportProblem(benchmark::State& state, const std::string& problem) { state.SkipWithError(problem.c_str()); }

// The headless device reads each recording's header only.
void BM_PrepareHeadless(benchmark::State& state) {
    engine::ManualClock clock;
    for (auto _ : state) {
        engine::HeadlessAudioDevice device(clock);
        SoundController_Limelight sc(device, GAME_SOUNDS, [&](const std::string& p) { reportProblem(state, p); });
        benchmark::DoNotOptimize(sc.currentMusic());
    }
}
BENCHMARK(BM_PrepareHeadless)->Unit(benchmark::kMillisecond);

// The window's device decodes every recording into memory, as at a real start-up.
// Opening and closing the device itself is not counted.
void BM_PrepareMixer(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound card needed
    for (auto _ : state) {
        state.PauseTiming();
        auto device = std::make_unique<engine::MixerAudioDevice>();
        if (!device->hasSound()) {
            state.SkipWithError(device->silentReason().c_str());
            break;
        }
        state.ResumeTiming();
        {
            SoundController_Limelight sc(*device, GAME_SOUNDS, [&](const std::string& p) { reportProblem(state, p); });
            benchmark::DoNotOptimize(sc.currentMusic());
        }
        state.PauseTiming();
        device.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrepareMixer)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    {
        engine::ManualClock clock;
        engine::HeadlessAudioDevice device(clock);
        const auto start = std::chrono::steady_clock::now();
        SoundController_Limelight sc(device, GAME_SOUNDS, [](const std::string& p) { std::fprintf(stderr, "%s\n", p.c_str()); });
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("first preparation in the process (every recording read and checked whole): %.1f ms\n", ms);
    }
    return bench::main(argc, argv);
}
