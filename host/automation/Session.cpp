#include "host/automation/Session.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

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

bool SessionOptions::load(std::string& error) {
    namespace fs = std::filesystem;
    if (loaded || script.empty()) {
        loaded = true;
        return true;
    }
    std::error_code ec;
    if (fs::is_directory(script, ec)) {
        error = "cannot read the script " + script + ": it is a folder";
        return false;
    }
    // A pipe (a program feeding the game one command at a time, waiting for each reply)
    // is read as it comes, when the run starts; only a file can be read whole first.
    if (fs::exists(script, ec) && !fs::is_regular_file(script, ec)) {
        if (!record.empty() && fs::equivalent(script, record, ec)) {
            error = "--record " + record + " is the script " + script + " itself; record to another file";
            return false;
        }
        streamed = true;
        loaded = true;
        return true;
    }
    std::ifstream in(script, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + script + ": " + std::strerror(errno);
        return false;
    }
    std::string text;
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) text.append(buffer, size_t(in.gcount()));
    if (in.bad()) {
        error = "cannot read the script " + script;
        return false;
    }
    // The same file by another name or through a link counts too: recording onto the
    // script would destroy it.
    if (!record.empty() && fs::equivalent(script, record, ec)) {
        error = "--record " + record + " is the script " + script + " itself; record to another file";
        return false;
    }
    scriptText = std::move(text);
    loaded = true;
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

// The recording the options ask for, attached to the platform. A file is written under
// a temporary name in its folder and renamed over the old one at the end, so a run that
// stops or fails half-way leaves the old recording as it was. Something that is not a
// plain file (a device, a pipe) is written in place.
struct Recording {
    std::string path;                         // as given
    std::filesystem::path target, temporary;  // temporary: empty when writing in place
    std::unique_ptr<std::ofstream> file;
    std::unique_ptr<Recorder> recorder;
    App* owner = nullptr;  // whose frames the recorder hears

    ~Recording() {
        recorder.reset();
        file.reset();
        std::error_code ec;
        if (!temporary.empty()) std::filesystem::remove(temporary, ec);
    }

    bool start(App& app, engine::BasicPlatform& platform, const SessionOptions& o) {
        namespace fs = std::filesystem;
        owner = &app;
        if (!o.record.empty()) {
            path = o.record;
            std::error_code ec;
            target = fs::exists(path, ec) ? fs::canonical(path, ec) : fs::path(path);
            if (ec) target = path;
            // A file that is there is replaced only if it may be written: one made
            // read-only stays as it is, also for a user whom the system would let write
            // it. The new one keeps the old one's mode.
            struct stat old {};
            const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
            if (replacing && ((old.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)) {
                std::cerr << "limelight: cannot write the recording to " << path << ": "
                          << ((old.st_mode & 0222) == 0 ? "the file is read-only" : std::strerror(errno)) << "\n";
                return false;
            }
            if (!fs::exists(target, ec) || fs::is_regular_file(target, ec)) {
                temporary = target.parent_path() /
                            ("." + target.filename().string() + "." + std::to_string(::getpid()) + ".tmp");
            }
            file = std::make_unique<std::ofstream>(temporary.empty() ? target : temporary,
                                                   std::ios::trunc | std::ios::binary);
            if (!*file) {
                std::cerr << "limelight: cannot write the recording to " << path << ": " << std::strerror(errno)
                          << "\n";
                temporary.clear();  // nothing was made
                return false;
            }
            if (replacing && !temporary.empty() && ::chmod(temporary.c_str(), old.st_mode & 07777) != 0) {
                std::cerr << "limelight: cannot give the recording " << path << " the mode of the file it replaces: "
                          << std::strerror(errno) << "\n";
                return false;
            }
            recorder = std::make_unique<Recorder>(*file);
            recorder->seed(app.seed());
        }
        attachRecorder(app, platform, recorder.get());
        return true;
    }

    // Ends the recording and puts it in place; the status to end with: the run's, or 2
    // when the recording could not be written.
    int finish(engine::BasicPlatform& platform, int status) {
        if (!recorder) return status;
        // Nothing more reaches the recorder once it is written.
        platform.setInputObserver(nullptr);
        attachRecorder(*owner, platform, nullptr);
        recorder->finish();
        file->flush();
        file->close();
        bool ok = !file->fail();
        std::error_code ec;
        if (ok && !temporary.empty()) {
            std::filesystem::rename(temporary, target, ec);
            if (ec) {
                std::cerr << "limelight: cannot put the recording in place at " << path << ": " << ec.message()
                          << "\n";
                return 2;
            }
            temporary.clear();
        }
        if (!ok) {
            std::cerr << "limelight: cannot write the recording to " << path << "\n";
            return 2;
        }
        return status;
    }
};

}  // namespace

int runAutomated(App& app, engine::BasicPlatform& platform, const SessionOptions& given) {
    // The script is read whole before the recording is opened (main has usually done it).
    SessionOptions options = given;
    std::string error;
    if (!options.load(error)) {
        std::cerr << "limelight: " << error << "\n";
        return 2;
    }
    Recording recording;
    if (!recording.start(app, platform, options)) return 2;

    std::istringstream scriptText(options.scriptText);
    std::ifstream piped;
    std::istream* in = options.script.empty() ? static_cast<std::istream*>(&std::cin) : &scriptText;
    if (options.streamed) {
        piped.open(options.script);
        if (!piped) {
            std::cerr << "limelight: cannot read the script " << options.script << ": " << std::strerror(errno) << "\n";
            return recording.finish(platform, 2);
        }
        in = &piped;
    }
    AppDriver driver(app, platform, options);
    Runner runner(driver, std::cout, recording.recorder.get());
    runner.setStopOnFailure(!options.script.empty());
    // Headless, a game that cannot be started ends the run: nobody is there to read the
    // message over the preloader, and nothing after it could play. (A window keeps the
    // preloader, as for a player.)
    bool startFailed = false;
    MainClass* host = dynamic_cast<engine::HeadlessPlatform*>(&platform) ? app.host() : nullptr;
    const auto before = host ? host->onError : nullptr;
    if (host)
        host->onError = [&startFailed, before](const std::string& message) {
            if (before) before(message);
            startFailed = true;
        };
    for (std::string line; std::getline(*in, line);) {
        if (!runner.execute(line)) break;
        if (driver.windowClosed() || startFailed) break;
    }
    if (host) host->onError = before;
    int status = options.script.empty() ? (runner.expectFailed() ? 1 : 0) : (runner.failed() ? 1 : 0);
    if (startFailed) status = 2;
    return recording.finish(platform, status);
}

int runInteractive(App& app, engine::BasicPlatform& platform, const SessionOptions& options) {
    auto* window = dynamic_cast<engine::WindowPlatform*>(&platform);
    Recording recording;
    if (!window || !recording.start(app, platform, options)) return 2;
    return recording.finish(platform, window->run());
}

}  // namespace automation
