// limelight [--headless] [--seed N] [--platform android|amz|ios] [--screen WxH] [--module PATH]
#include <iostream>

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/WindowPlatform.h"
#include "host/App.h"
#include "host/Platforms.h"

int main(int argc, char** argv) {
    AppOptions options;
    std::string error;
    if (!AppOptions::parse(argc, argv, options, error) || !options.rest.empty()) {
        std::cerr << "limelight: " << (error.empty() ? "unknown option " + options.rest.front() : error) << "\n"
                  << AppOptions::usage() << "\n";
        return 2;
    }
    auto platform = makePlatform(options, error);
    if (!platform) {
        std::cerr << "limelight: " << error << "\n";
        return 2;
    }
    engine::setPlatform(platform.get());
    App app(*platform, options);
    if (!app.start(error)) {
        std::cerr << "limelight: " << error << "\n";
        return 2;
    }
    platform->setFrameFunction([&app] { app.frame(); });
    int status = 0;
    if (auto* window = dynamic_cast<engine::WindowPlatform*>(platform.get())) {
        status = window->run();
    } else {
        // Headless without a driver: the preloader waits for a press that never comes.
        std::cerr << "limelight: headless runs are driven by a script (see docs/automation.md)\n";
        status = 2;
    }
    engine::setPlatform(nullptr);
    return status;
}
