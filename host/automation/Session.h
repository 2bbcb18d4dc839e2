#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/automation/Protocol.h"

class App;
namespace engine {
class BasicPlatform;
class HeadlessPlatform;
class WindowPlatform;
}  // namespace engine

namespace automation {

struct SessionOptions {
    std::string script;  // commands from this file; empty: standard input (headless)
    std::string record;  // write every input here; empty: no recording
    int screenWidth = 800, screenHeight = 480;  // screenshot size
    // The script's whole text, once load() has read it.
    std::string scriptText;
    bool streamed = false;  // the script is a pipe: read line by line as the run goes
    bool loaded = false;

    // Takes --script FILE and --record FILE out of args; false with error set for a
    // malformed or unknown argument.
    static bool parse(const std::vector<std::string>& args, SessionOptions& out, std::string& error);
    // Reads the whole script (a file; a pipe is read as the run goes), before anything
    // is started or written; false with error
    // naming the file when it cannot be read (missing, a folder, unreadable) or when the
    // recording would land on the script itself.
    bool load(std::string& error);
};

// The protocol's view of a running application, in the window or headless: a tick is
// one paced window frame or one headless frame; screenshots are taken at the options'
// screen size.
class AppDriver : public Driver {
public:
    AppDriver(App& app, engine::BasicPlatform& platform, const SessionOptions& options);
    engine::Stage* stage() override;
    void tick() override;
    void press(engine::Point p) override;
    void release(engine::Point p) override;
    void move(engine::Point p) override;
    void backKey() override;
    void activate() override;
    void deactivate() override;
    bool screenshot(const std::string& path, std::string& error) override;
    std::uint64_t seed() const override { return seed_; }
    void reseed(std::uint64_t seed) override;
    // The window was closed by a person (nothing more runs then).
    bool windowClosed() const { return closed_; }

private:
    engine::BasicPlatform& platform_;
    const SessionOptions& options_;
    engine::WindowPlatform* window_ = nullptr;
    engine::HeadlessPlatform* headless_ = nullptr;
    std::uint64_t seed_;
    bool closed_ = false;
};

// Runs the application under the automation protocol: headless (or in the window when
// a script is given) with commands from the script or standard input, replies on
// standard output. Returns the process status: 0 when the input ended or quit came with
// every expect held, 1 after a failure, 2 when the script cannot be read or the
// recording cannot be written. The recording is written under a temporary name beside
// its file and moved into place when the run ends, so the old file stays whole until
// then.
int runAutomated(App& app, engine::BasicPlatform& platform, const SessionOptions& options);

// The window with a person at it, recording what they do when asked to.
int runInteractive(App& app, engine::BasicPlatform& platform, const SessionOptions& options);

}  // namespace automation
