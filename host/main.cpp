// limelight [--headless] [--seed N] [--platform android|amz|ios] [--screen WxH] [--module PATH]
//           [--script FILE] [--record FILE]
#include <iostream>

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/WindowPlatform.h"
#include "host/App.h"
#include "host/Platforms.h"
#include "host/automation/Session.h"

int main(int argc, char** argv) {
    AppOptions options;
    std::string error;
    automation::SessionOptions session;
    if (!AppOptions::parse(argc, argv, options, error) || !automation::SessionOptions::parse(options.rest, session, error)) {
        std::cerr << "limelight: " << error << "\n" << AppOptions::usage() << " [--script FILE] [--record FILE]\n";
        return 2;
    }
    session.screenWidth = options.screenWidth;
    session.screenHeight = options.screenHeight;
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
    // Scripts and headless runs speak the automation protocol; a window without a script
    // is played by a person.
    int status = options.headless || !session.script.empty() ? automation::runAutomated(app, *platform, session)
                                                             : automation::runInteractive(app, *platform, session);
    engine::setPlatform(nullptr);
    return status;
}
