// Limelight in a web page: the same application on the window platform (SDL drawing in
// the page's canvas, its sound through the browser's audio), the game module linked in,
// and one tick whenever the game's time has come at a browser animation frame.
//
// The page (shell.html) prepares the art, then calls main() with the command line it
// makes from the page's address and size. With --automation the page's script drives
// the ticks through the automation protocol (limelight_command) instead of the clock.
#include <GLES2/gl2.h>
#include <emscripten.h>

#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Inspector.h"
#include "engine/platform/WindowPlatform.h"
#include "host/App.h"
#include "host/ClassLoader.h"
#include "host/Platforms.h"
#include "host/automation/Protocol.h"
#include "host/automation/Session.h"

extern "C" bool limelight_has_class(const char* className);
extern "C" engine::Clip* limelight_create(const char* className);

namespace {

struct Page {
    std::unique_ptr<engine::BasicPlatform> platform;
    engine::WindowPlatform* window = nullptr;
    std::unique_ptr<App> app;
    automation::SessionOptions session;
    std::unique_ptr<automation::AppDriver> driver;
    std::ostringstream replies;
    std::unique_ptr<automation::Runner> runner;
    std::string lastReply;
    bool automated = false, ended = false;
    double next = 0;  // when the next tick is due (ms, the page's clock)
};

Page* page = nullptr;

// The page shows a short loading bar while the game waits for art still on its way.
void noticeWaiting() {
    static bool shown = false;
    const bool now = page && page->window && page->window->renderer().waitingForArt();
    if (now == shown) return;
    shown = now;
    EM_ASM({ if (Module.onWaiting) Module.onWaiting($0); }, now ? 1 : 0);
}

// The game has left (its exit confirmation): the page leaves too.
void end() {
    page->ended = true;
    emscripten_cancel_main_loop();
    EM_ASM(if (Module.onGameEnded) Module.onGameEnded(););
}

// At every animation frame (60 a second or so): a tick when its time has come. After a
// stall (a hidden tab, a slow frame) the schedule starts again rather than racing. When
// the page's script runs the ticks, the frames only watch for the game's exit.
void animationFrame() {
    if (!page || page->ended) return;
    if (page->automated) {
        if (page->platform->exitRequested()) end();
        return;
    }
    const double now = emscripten_get_now();
    const double period = 1000.0 / page->platform->frameRate();
    if (now + 1 < page->next) return;
    page->next = now - page->next > 4 * period ? now + period : page->next + period;
    if (!page->window->step()) end();
    noticeWaiting();
}

}  // namespace

int main(int argc, char** argv) {
    ClassLoader::addBuiltIn("Limelight", limelight_has_class, limelight_create);
    page = new Page;
    std::vector<char*> args(argv, argv + argc);
    for (auto it = args.begin(); it != args.end();)
        if (std::strcmp(*it, "--automation") == 0) {
            page->automated = true;
            it = args.erase(it);
        } else {
            ++it;
        }
    AppOptions options;
    std::string error;
    if (!AppOptions::parse(int(args.size()), args.data(), options, error)) {
        std::cerr << "limelight: " << error << "\n";
        return 2;
    }
    page->platform = makePlatform(options, error);
    if (!page->platform) {
        std::cerr << "limelight: " << error << "\n";
        return 2;
    }
    page->window = dynamic_cast<engine::WindowPlatform*>(page->platform.get());
    engine::setPlatform(page->platform.get());
    // A page its script drives reports the game's events from the start on; the runner
    // of any other page is made at its first command, so one a child plays keeps none.
    if (page->automated) engine::Inspector::listen();
    page->app = std::make_unique<App>(*page->platform, options);
    if (!page->window || !page->app->start(error)) {
        std::cerr << "limelight: " << error << "\n";
        return 2;
    }
    page->platform->setFrameFunction([] { page->app->frame(); });
    page->session.screenWidth = options.screenWidth;
    page->session.screenHeight = options.screenHeight;
    page->driver = std::make_unique<automation::AppDriver>(*page->app, *page->platform, page->session);
    if (page->automated) page->runner = std::make_unique<automation::Runner>(*page->driver, page->replies);
    page->next = emscripten_get_now();
    emscripten_set_main_loop(animationFrame, 0, false);
    EM_ASM(if (Module.onGameStarted) Module.onGameStarted(););
    return 0;
}

// One line of the automation protocol (docs/automation.md); returns its reply lines.
extern "C" EMSCRIPTEN_KEEPALIVE const char* limelight_command(const char* line) {
    if (!page || !page->driver) return "error the game has not started";
    if (!page->runner) page->runner = std::make_unique<automation::Runner>(*page->driver, page->replies);
    page->replies.str({});
    page->replies.clear();
    page->runner->execute(line ? line : "");
    noticeWaiting();
    page->lastReply = page->replies.str();
    return page->lastReply.c_str();
}

// Takes in what the page has delivered since the last tick (touches, keys, visibility)
// without running a tick, as input between two ticks is taken in natively.
extern "C" EMSCRIPTEN_KEEPALIVE void limelight_take_input() {
    if (page && page->window) page->window->takeInput();
}

// Milliseconds that `frames` ticks take with every tick drawn in full, each waited for
// until the browser's GPU side has finished it (for the page's benchmark).
extern "C" EMSCRIPTEN_KEEPALIVE double limelight_draw_frames(int frames) {
    if (!page || !page->window) return 0;
    page->window->setSkipStillFrames(false);
    const double start = emscripten_get_now();
    for (int i = 0; i < frames; ++i) {
        page->window->step();
        glFinish();
    }
    const double took = emscripten_get_now() - start;
    page->window->setSkipStillFrames(true);
    return took;
}

// The device back key: the browser's back gesture or button (the page turns it into this).
extern "C" EMSCRIPTEN_KEEPALIVE void limelight_back_key() {
    if (page && page->platform) page->platform->backKey();
}

// The renderer SDL chose for the page ("opengles2" is WebGL, "software" the canvas).
extern "C" EMSCRIPTEN_KEEPALIVE const char* limelight_renderer() {
    static std::string name;
    name = page && page->window ? page->window->rendererName() : "";
    return name.c_str();
}

// The page held upright (the game is played sideways) pauses the game as leaving it does.
extern "C" EMSCRIPTEN_KEEPALIVE void limelight_set_active(int active) {
    if (!page || !page->platform) return;
    if (active) page->platform->activate();
    else page->platform->deactivate();
}
