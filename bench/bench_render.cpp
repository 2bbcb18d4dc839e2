// Compositing a busy stage with SDL's software renderer: a full-screen backdrop, six
// characters of ten moving parts each, stage lights over them and three texts.
// Measured at 800 x 480 and 1920 x 1200 with the rasters cached (as the game runs),
// with every graphic and text rasterised from SVG afresh for every draw, and against one
// full-frame memory copy.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/SymbolLibrary.h"
#include "engine/display/Stage.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Renderer.h"
#include "bench/BenchOutput.h"

using namespace engine;

namespace {

// The scene under test. The constructor builds it once and keeps handles to the moving characters
// and the texts; animate then only changes properties, so no objects are created while frames are
// timed.
struct BusyStage {
    SymbolLibrary lib{BENCH_FIXTURES};
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(800, 480);
    std::vector<std::shared_ptr<Clip>> cast;
    std::shared_ptr<TextField> score, clock, caption;

    BusyStage() {
        lib.loadFolder("symbols");
        stage->addChild(lib.create("Backdrop"));
        const char* looks[] = {"CharacterA", "CharacterB", "CharacterC"};
        for (int i = 0; i < 6; ++i) {
            auto c = lib.create(looks[i % 3]);
            // Mirrors the characters at index 1 and 4; animate shifts the same two sideways to
            // make up for it.
            c->setScaleX(i % 3 == 1 ? -1 : 1);  // some face the other way
            stage->addChild(c);
            cast.push_back(c);
        }
        // Child order is drawing order: the lights go over the characters, and the texts added
        // below go over the lights.
        stage->addChild(lib.create("Lights"));
        auto text = [&](const std::string& s, Rect box, double size, TextAlign align) {
            auto t = std::make_shared<TextField>();
            TextStyle style;
            style.size = size;
            style.align = align;
            t->setStyle(style);
            t->setBox(box);
            t->setText(s);
            stage->addChild(t);
            return t;
        };
        score = text("Score 0", {560, 60, 220, 40}, 30, TextAlign::Right);
        clock = text("1:00", {20, 60, 120, 40}, 30, TextAlign::Left);
        caption = text("Lights! Camera! Action!", {200, 430, 400, 40}, 28, TextAlign::Center);
    }

    // Poses are computed from the frame number, not added up, so a given frame has the same pose
    // in cached and uncached runs. Frame 50 gives t = 2 seconds.
    void animate(int frame) {
        const double t = frame / 25.0;
        for (int i = 0; i < int(cast.size()); ++i) {
            Clip& c = *cast[i];
            const double p = t * 4 + i;
            // A mirrored character extends left of its x, hence the extra 160. At frame 0,
            // character 1 stands at 160 + 20 + 128 + 24 sin(1), about 328.
            c.setX((i % 3 == 1 ? 160 : 0) + 20 + i * 128 + 24 * std::sin(t * 0.7 + i));
            // The absolute value makes two upward bobs per swing of the limbs; even-numbered
            // characters move between y 144 and 150, odd ones between 184 and 190.
            c.setY(150 + (i % 2) * 40 - 6 * std::fabs(std::sin(p)));
            // The result is used unchecked, so each of the three character symbols must contain
            // every part named below.
            auto part = [&](const char* name) { return c.childByName(name); };
            part("upperArmL")->setRotation(35 * std::sin(p));
            part("foreArmL")->setRotation(20 + 25 * std::sin(p + 0.6));
            part("upperArmR")->setRotation(-35 * std::sin(p));
            part("foreArmR")->setRotation(-20 - 25 * std::sin(p + 0.6));
            part("legL")->setRotation(18 * std::sin(p));
            part("legR")->setRotation(-18 * std::sin(p));
            part("torso")->setScaleY(1 + 0.03 * std::sin(p * 2));  // a breath of squash
            for (const char* head : {"head", "face", "hair"}) part(head)->setRotation(6 * std::sin(p * 0.5));
        }
        // Score and clock change once in 25 frames and the caption never does, so a raster cache
        // can reuse the texts in between.
        if (frame % 25 == 0) {
            score->setText("Score " + std::to_string(frame * 10));
            // Runs from 60 down to 1, then wraps: frame 50 gives 58, shown as 0:58, and frame 1500
            // gives 60 again, shown as 1:00.
            int left = 60 - (frame / 25) % 60;
            clock->setText(std::to_string(left / 60) + ":" + (left % 60 < 10 ? "0" : "") + std::to_string(left % 60));
        }
    }
};

struct Frame {
    int width, height;
};
const Frame kSizes[] = {{800, 480}, {1920, 1200}};

// This text is part of the benchmark names and the key of the target table in main, so all three
// must keep the same form.
std::string sizeName(const Frame& f) { return std::to_string(f.width) + "x" + std::to_string(f.height); }

// Filled by composite and printed by main after the runs. The library may call composite several
// times while it settles the iteration count; the last call's figures stay.
std::map<std::string, Renderer::Stats> gPerFrame;
std::string gSaveFrames;  // --save-frames DIR: the last frame of each run, to look at

void composite(benchmark::State& state, Frame f, bool cached) {
    BusyStage scene;
    // The layout of a window surface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, f.width, f.height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    {
        // The inner block destroys the Renderer before the SDL renderer it was given.
        Renderer renderer(sdl);
        renderer.setRasterCache(cached);
        int frame = 0;
        // Warm up over a full cycle, so the cached run measures the game's steady state.
        for (; frame < 100; ++frame) {
            scene.animate(frame);
            renderer.drawStage(*scene.stage, f.width, f.height, 0);
            // SDL queues drawing commands; the flush makes it carry them out now, so the pixel
            // work falls inside the timed loop.
            SDL_RenderFlush(sdl);
        }
        // Drops the warm-up's counts, so the averages below cover timed frames only.
        renderer.resetCounters();
        std::uint64_t frames = 0;
        for (auto _ : state) {
            scene.animate(++frame);
            renderer.drawStage(*scene.stage, f.width, f.height, 0);
            SDL_RenderFlush(sdl);
            ++frames;
        }
        Renderer::Stats s = renderer.stats();
        // Turns each total into a rounded average per frame: 7 copies over 2 frames give (7 + 1) /
        // 2 = 4. The texture count and bytes are not in the list and stay as reported.
        for (std::uint64_t Renderer::Stats::*field : {&Renderer::Stats::artRasters, &Renderer::Stats::textRasters, &Renderer::Stats::copies,
                            &Renderer::Stats::scaledCopies, &Renderer::Stats::rotatedCopies,
                            &Renderer::Stats::triangleDraws, &Renderer::Stats::resamples})
            s.*field = frames ? (s.*field + frames / 2) / frames : 0;
        const std::string name = (cached ? "composite/" : "uncached/") + sizeName(f);
        gPerFrame[name] = s;
        if (!gSaveFrames.empty()) {
            std::vector<std::uint32_t> px(size_t(f.width) * f.height);
            // Rows are stepped by the surface's pitch, which is in bytes and may exceed the width.
            // The format has no alpha, so the top byte is set to make the picture opaque.
            for (int y = 0; y < f.height; ++y)
                for (int x = 0; x < f.width; ++x)
                    px[size_t(y) * f.width + x] =
                        0xFF000000u | static_cast<std::uint32_t*>(surface->pixels)[size_t(y) * surface->pitch / 4 + x];
            std::string file = gSaveFrames + "/" + (cached ? "composite-" : "uncached-") + sizeName(f) + ".png", error;
            if (!writePng(file, f.width, f.height, px, error)) std::fprintf(stderr, "%s\n", error.c_str());
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

// The yardstick for composite: one copy of a whole frame at 4 bytes a pixel, 1,536,000 bytes at
// 800 x 480.
void frameCopy(benchmark::State& state, Frame f) {
    std::vector<std::uint32_t> from(size_t(f.width) * f.height, 0xFF336699), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * 4);
        // These two calls keep the compiler from dropping a copy whose result is never read.
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

// Keeps each run's milliseconds per frame for the summary.
class Collector : public benchmark::ConsoleReporter {
public:
    Collector() : ConsoleReporter(bench::consoleOptions()) {}
    std::map<std::string, double> ms;
    // Stores the time, then passes the runs on so the usual table still prints. The key is the
    // bare function name because UseRealTime adds a suffix to the full one.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (!r.error_occurred) ms[r.run_name.function_name] = r.GetAdjustedRealTime();  // in the run's unit: ms
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--save-frames") == 0) {
            gSaveFrames = argv[i + 1];
            // Closes the gap left by the flag and its value, moving the final null too, so the
            // benchmark library never sees an option it doesn't know.
            for (int k = i; k + 2 < argc + 1; ++k) argv[k] = argv[k + 2];
            argc -= 2;
            break;
        }
    for (const Frame& f : kSizes) {
        benchmark::RegisterBenchmark(("composite/" + sizeName(f)).c_str(), composite, f, true)
            ->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark(("uncached/" + sizeName(f)).c_str(), composite, f, false)
            ->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark(("copy/" + sizeName(f)).c_str(), frameCopy, f)
            ->Unit(benchmark::kMillisecond)->UseRealTime();
    }
    bench::initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    // Each size in kSizes needs an entry here, as the lookup below throws on a missing key.
    const std::map<std::string, double> target = {{"800x480", 8}, {"1920x1200", 40}};
    std::printf("\nBusy stage on SDL's software renderer, ms per frame\n");
    std::printf("%10s %10s %10s %10s %14s %18s   %s\n", "size", "composite", "uncached", "copy", "composite/copy",
                "uncached/composite", "target");
    for (const Frame& f : kSizes) {
        std::string n = sizeName(f);
        // A benchmark left out by a filter or ended by an error has no time; NAN carries through
        // the ratios without stopping the table.
        auto get = [&](const std::string& k) {
            auto it = collector.ms.find(k + "/" + n);
            return it == collector.ms.end() ? NAN : it->second;
        };
        double c = get("composite"), u = get("uncached"), m = get("copy"), t = target.at(n);
        // False when c is NAN, which is why the printout tests for that first.
        bool met = c <= t;
        std::printf("%10s %10.2f %10.2f %10.3f %13.1fx %17.1fx   %.0f ms: %s\n", n.c_str(), c, u, m, c / m, u / c, t,
                    std::isnan(c) ? "not run" : met ? "met" : "MISSED");
    }
    for (auto& [name, s] : gPerFrame)
        std::printf("%-20s per frame: %llu copies, %llu scaled, %llu rotated, %llu triangle draws (%llu of those "
                    "resampled); %llu art and %llu text rasters; %zu textures, %.1f MB kept\n",
                    name.c_str(), (unsigned long long)s.copies, (unsigned long long)s.scaledCopies,
                    (unsigned long long)s.rotatedCopies, (unsigned long long)s.triangleDraws,
                    (unsigned long long)s.resamples,
                    (unsigned long long)s.artRasters, (unsigned long long)s.textRasters, s.textures, s.bytes / 1048576.0);
    benchmark::Shutdown();
    return 0;
}
