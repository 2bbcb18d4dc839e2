#include "host/automation/Session.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "engine/core/Random.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/WindowPlatform.h"
#include "host/App.h"
#include "host/automation/Protocol.h"
#include "host/automation/Recorder.h"

namespace automation {

bool SessionOptions::parse(const std::vector<std::string>& args, SessionOptions& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--script" || a == "--record") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a file";
                return false;
            }
            (a == "--script" ? out.script : out.record) = args[++i];
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

AppDriver::AppDriver(App& app, engine::BasicPlatform& platform, const SessionOptions& o)
    : platform_(platform), options_(o), seed_(app.seed()) {
    window_ = dynamic_cast<engine::WindowPlatform*>(&platform);
    headless_ = dynamic_cast<engine::HeadlessPlatform*>(&platform);
}

engine::Stage* AppDriver::stage() { return &platform_.stage(); }

void AppDriver::tick() {
    if (headless_) headless_->tick();
    else if (window_ && !closed_) closed_ = !window_->step();
}

void AppDriver::press(engine::Point p) { platform_.press(p); }
void AppDriver::release(engine::Point p) { platform_.release(p); }
void AppDriver::move(engine::Point p) { platform_.move(p); }
void AppDriver::backKey() { platform_.backKey(); }
void AppDriver::activate() { platform_.activate(); }
void AppDriver::deactivate() { platform_.deactivate(); }

bool AppDriver::screenshot(const std::string& path, std::string& error) {
    return platform_.screenshot(path, options_.screenWidth, options_.screenHeight, error);
}

void AppDriver::reseed(std::uint64_t s) {
    seed_ = s;
    engine::Random::shared().reseed(s);
}

namespace {

// Frames and inputs reach the recorder wherever they come from.
void attachRecorder(App& app, engine::BasicPlatform& platform, Recorder* rec) {
    platform.setFrameFunction([&app, rec] {
        app.frame();
        if (rec) rec->tick();
    });
    if (!rec) return;
    platform.setInputObserver([rec](const engine::InputEvent& e) {
        using K = engine::InputEvent::Kind;
        switch (e.kind) {
            case K::Press: rec->press(e.point); break;
            case K::Release: rec->release(e.point); break;
            case K::Move: rec->move(e.point); break;
            case K::BackKey: rec->input("key back"); break;
            case K::Deactivate: rec->input("deactivate"); break;
            case K::Activate: rec->input("activate"); break;
            case K::Orientation: break;  // not part of the language; the game refuses turns
        }
    });
}

// The recording the options ask for, attached to the platform; false when its file
// cannot be written.
struct Recording {
    std::unique_ptr<std::ofstream> file;
    std::unique_ptr<Recorder> recorder;

    bool start(App& app, engine::BasicPlatform& platform, const SessionOptions& o) {
        if (!o.record.empty()) {
            file = std::make_unique<std::ofstream>(o.record, std::ios::trunc);
            if (!*file) {
                std::cerr << "limelight: cannot write " << o.record << "\n";
                return false;
            }
            recorder = std::make_unique<Recorder>(*file);
            recorder->seed(app.seed());
        }
        attachRecorder(app, platform, recorder.get());
        return true;
    }
};

}  // namespace

int runAutomated(App& app, engine::BasicPlatform& platform, const SessionOptions& options) {
    Recording recording;
    if (!recording.start(app, platform, options)) return 2;

    std::ifstream scriptFile;
    std::istream* in = &std::cin;
    if (!options.script.empty()) {
        scriptFile.open(options.script);
        if (!scriptFile) {
            std::cerr << "limelight: cannot read " << options.script << "\n";
            return 2;
        }
        in = &scriptFile;
    }
    AppDriver driver(app, platform, options);
    Runner runner(driver, std::cout, recording.recorder.get());
    runner.setStopOnFailure(!options.script.empty());
    for (std::string line; std::getline(*in, line);) {
        if (!runner.execute(line)) break;
        if (driver.windowClosed()) break;
    }
    if (!options.script.empty()) return runner.failed() ? 1 : 0;
    return runner.expectFailed() ? 1 : 0;
}

int runInteractive(App& app, engine::BasicPlatform& platform, const SessionOptions& options) {
    auto* window = dynamic_cast<engine::WindowPlatform*>(&platform);
    Recording recording;
    if (!window || !recording.start(app, platform, options)) return 2;
    return window->run();
}

}  // namespace automation
