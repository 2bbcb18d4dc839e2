#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/SymbolLibrary.h"
#include "host/MainClass.h"

namespace engine {
class Platform;
}

// The command line of `limelight`.
struct AppOptions {
    bool headless = false;
    std::optional<std::uint64_t> seed;  // none: a fresh one
    std::string platform;               // "android", "amz", "ios"; empty: the build's
    int screenWidth = 800, screenHeight = 480;  // reported screen resolution, pixels
    bool screenGiven = false;                   // --screen was given (a window otherwise reports the desktop's)
    std::string modulePath;             // empty: the game module next to the executable
    std::string assetsFolder;           // empty: the assets found from the executable's folder
    std::string analyticsFile;          // screen views appended here as JSON lines; empty: none kept
    bool noClose = false;               // the game cannot close itself, as in a web page
    bool fullScreen = false;            // the window starts full screen
    // Arguments this parser does not know, in order, for layers on top (automation).
    std::vector<std::string> rest;

    // Parses argv[1..]; false with error set for a malformed value.
    static bool parse(int argc, const char* const* argv, AppOptions& out, std::string& error);
    static const char* usage();
};

// The application: the host shell on a platform's stage, with the symbols loaded.
// The platform calls frame() once per display frame; nothing here waits or loops.
class App {
public:
    App(engine::Platform& platform, AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Seeds the random source, loads the symbols and puts the host with its preloader on
    // the stage. False with error set when it cannot (broken assets, no preloader).
    bool start(std::string& error);
    // One display frame.
    void frame();

    engine::Platform& platform() { return platform_; }
    engine::SymbolLibrary* library() { return library_.get(); }
    MainClass* host() { return host_.get(); }
    const AppOptions& options() const { return options_; }
    std::uint64_t seed() const { return seed_; }
    bool exitRequested() const;

private:
    engine::Platform& platform_;
    AppOptions options_;
    std::unique_ptr<engine::SymbolLibrary> library_;
    std::shared_ptr<MainClass> host_;
    std::uint64_t seed_ = 0;
};
