#pragma once
#include <string>
#include <vector>

class App;
namespace engine {
class BasicPlatform;
}

namespace automation {

struct SessionOptions {
    std::string script;  // commands from this file; empty: standard input (headless)
    std::string record;  // write every input here; empty: no recording
    int screenWidth = 800, screenHeight = 480;  // screenshot size

    // Takes --script FILE and --record FILE out of args; false with error set for a
    // malformed or unknown argument.
    static bool parse(const std::vector<std::string>& args, SessionOptions& out, std::string& error);
};

// Runs the application under the automation protocol: headless (or in the window when
// a script is given) with commands from the script or standard input, replies on
// standard output. Returns the process status: 0 when the input ended or quit came with
// every expect held, 1 after a failure, 2 when a file cannot be opened.
int runAutomated(App& app, engine::BasicPlatform& platform, const SessionOptions& options);

// The window with a person at it, recording what they do when asked to.
int runInteractive(App& app, engine::BasicPlatform& platform, const SessionOptions& options);

}  // namespace automation
