// limelight [--headless] [--seed N] [--platform android|amz|ios] [--screen WxH] [--module PATH]
//           [--assets DIR] [--analytics FILE] [--no-close] [--fullscreen] [--script FILE]
//           [--record FILE] [--help] [--version]
#include <iostream>
#include <string>

#include "engine/core/Inspector.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/WindowPlatform.h"
#include "host/App.h"
#include "host/Platforms.h"
#include "host/automation/Session.h"

namespace {

const char* help() {
    return "Limelight: a day as a film star, for children of three to seven.\n"
           "\n"
           "usage: limelight [OPTION]...\n"
           "\n"
           "Without options the game opens in a window as large as fits on the desktop, in the\n"
           "shape of its picture. F11 switches to full screen and back, Escape is the back key.\n"
           "\n"
           "  --headless          no window and no sound card; commands come from --script or\n"
           "                      from standard input (see docs/automation.md)\n"
           "  --script FILE       play the commands in FILE, then end\n"
           "  --record FILE       write every input of the run to FILE, to replay it\n"
           "  --seed N            seed the random choices, so a run can be replayed\n"
           "  --platform NAME     android, amz or ios: the platform the game behaves as\n"
           "  --fullscreen        start full screen\n"
           "  --screen WxH        the screen size in pixels the game is told of (instead of the\n"
           "                      desktop's); the window then opens 800 wide in the shape of\n"
           "                      the picture chosen for that screen\n"
           "  --module PATH       load the game module from PATH\n"
           "  --assets DIR        take the game's assets from DIR (a folder with symbols/, art/\n"
           "                      and sounds/) instead of the ones installed with the game\n"
           "  --analytics FILE    append the screens the game shows to FILE, one JSON object a\n"
           "                      line (without it no file gets them)\n"
           "  --no-close          play as the web page does, which cannot close itself: the\n"
           "                      welcome screen offers no close button\n"
           "  --help              show this help and end\n"
           "  --version           show the version and end\n";
}

}  // namespace

int main(int argc, char** argv) {
    // Asked for help or the version: answer and end, whatever else the line says.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << help();
            return 0;
        }
        if (a == "--version") {
            std::cout << "limelight " << LIMELIGHT_VERSION << "\n";
            return 0;
        }
    }
    AppOptions options;
    std::string error;
    automation::SessionOptions session;
    if (!AppOptions::parse(argc, argv, options, error) || !automation::SessionOptions::parse(options.rest, session, error)) {
        std::cerr << "limelight: " << error << "\n" << AppOptions::usage() << " [--script FILE] [--record FILE]\n";
        return 2;
    }
    // A script that cannot be played stops the run before a window opens or a recording
    // is touched.
    if (!session.load(error)) {
        std::cerr << "limelight: " << error << "\n";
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
    // Scripts and headless runs report the game's events, from the start on.
    const bool automated = options.headless || !session.script.empty();
    if (automated) engine::Inspector::listen();
    App app(*platform, options);
    if (!app.start(error)) {
        std::cerr << "limelight: " << error << "\n";
        return 2;
    }
    // Scripts and headless runs speak the automation protocol; a window without a script
    // is played by a person.
    int status = automated ? automation::runAutomated(app, *platform, session)
                           : automation::runInteractive(app, *platform, session);
    engine::setPlatform(nullptr);
    return status;
}
