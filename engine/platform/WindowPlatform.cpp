#include "engine/platform/WindowPlatform.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <thread>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/utsname.h>
#endif

#include "engine/audio/MixerAudio.h"
#include "engine/display/Stage.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/WindowManager.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

DeviceInfo machine() {
    DeviceInfo d;
#if defined(__unix__) || defined(__APPLE__)
    utsname u{};
    if (uname(&u) == 0) {
        d.cpuArchitecture = u.machine;
        if (d.cpuArchitecture == "aarch64") d.cpuArchitecture = "arm64";
        d.osDescription = std::string(u.sysname) + " " + u.release + " " + u.version;
    }
#endif
    if (d.cpuArchitecture.empty()) d.cpuArchitecture = "unknown";
    if (d.osDescription.empty()) d.osDescription = SDL_GetPlatform();
    return d;
}

// Mesa's llvmpipe and its kin are OpenGL done on the processor: no faster than SDL's own
// software renderer, and a GPU look that the software one does not share.
bool openGlIsSoftware() {
    if (!SDL_GL_GetCurrentContext()) return false;
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    const char* name = reinterpret_cast<const char*>(getString(GL_RENDERER));
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SVGA3D"})
        if (std::strstr(name, soft)) return true;
    return false;
}

// The usable part of a display (without the desktop's panels), or false where SDL cannot
// tell.
bool usableBounds(int display, SDL_Rect& usable) {
    return SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 && usable.h > 0;
}

// The largest window of the area's shape that a display's usable part holds with room
// around it for the window manager's frame and the panels: four fifths of its height,
// or nine tenths of its width where that is less.
SDL_Point largestWindow(const SDL_Rect& usable, int areaWidth, int areaHeight) {
    const double scale = std::min(usable.h * 0.8 / areaHeight, usable.w * 0.9 / areaWidth);
    return {int(std::lround(areaWidth * scale)), int(std::lround(areaHeight * scale))};
}

int toOrientation(int sdl) {
    switch (sdl) {
        case SDL_ORIENTATION_PORTRAIT: return BasicPlatform::Default;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return BasicPlatform::UpsideDown;
        case SDL_ORIENTATION_LANDSCAPE: return BasicPlatform::RotatedLeft;  // right side up
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return BasicPlatform::RotatedRight;
        default: return -1;
    }
}

}  // namespace

WindowPlatform::WindowPlatform(WindowOptions options)
    : BasicPlatform(std::make_shared<const FolderFiles>(options.assetRoot), machine()), options_(std::move(options)) {
    // Touches are handled as touches, not also as the mouse they would simulate.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // The press that brings the window forward is a press too; children do not click twice.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");

    // The class is read when SDL's video starts.
    if (!options_.windowClass.empty()) {
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", options_.windowClass.c_str(), 1);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", options_.windowClass.c_str(), 1);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw NoDisplayError(std::string("no display to open a window on (") + SDL_GetError() +
                             "); run with --headless to use the headless mode instead");
    // With no real display SDL falls back to drawing nowhere; that is no window either,
    // unless someone asked for exactly that driver.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(asked && std::strcmp(asked, driver) == 0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw NoDisplayError("no display to open a window on; run with --headless to use the headless mode instead");
    }
    int w = options_.width, h = options_.height;
    // As large as fits natively; a page's canvas takes the size the page gives it.
#ifndef __EMSCRIPTEN__
    if (SDL_Rect usable{}; options_.asLargeAsFits && w > 0 && h > 0 && usableBounds(0, usable)) {
        const SDL_Point largest = largestWindow(usable, w, h);
        w = largest.x;
        h = largest.y;
    }
#endif
    w = std::clamp(w, 160, 8192);
    h = std::clamp(h, 96, 8192);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Full screen is asked for once the window exists and the system can say how it is
    // made; the window shows only then.
    if (options_.fullScreen) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw NoDisplayError("cannot open a window (" + why + "); run with --headless to use the headless mode instead");
    }
    SDL_SetWindowMinimumSize(window_, 160, 96);

    WindowOptions::Rendering rendering = options_.rendering;
    if (rendering == WindowOptions::Rendering::Automatic)
        if (const char* env = std::getenv("LIMELIGHT_RENDERER")) {
            if (std::strcmp(env, "software") == 0) rendering = WindowOptions::Rendering::Software;
            if (std::strcmp(env, "accelerated") == 0) rendering = WindowOptions::Rendering::Accelerated;
        }
    makeRenderer(rendering);
    if (!sdl_) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot draw in the window: " + why);
    }
    // After the renderer, which may make the window anew (for OpenGL) where it was.
    if (options_.fullScreen) {
        // A window manager makes the window full screen as it first shows; without one
        // the window covers the display itself once it shows.
        const bool system = systemMakesFullScreen(window_);
        if (system) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        SDL_ShowWindow(window_);
        if (!system) setFullScreen(true);
    }
    renderer_ = std::make_unique<Renderer>(sdl_);

    audio_ = std::make_unique<MixerAudioDevice>();
    if (!audio_->hasSound()) std::cerr << "limelight: no sound: " << audio_->silentReason() << "\n";
    setAnalytics(makeAnalyticsSink(options_.analyticsFile, {}, options_.analyticsReport));
#ifdef __EMSCRIPTEN__
    // A page cannot close its tab; leaving it is the page's business (it goes back).
    setClosesItself(false);
#endif
#ifndef __ANDROID__
    // Escape is the back key, but a desktop has no default for it: where the game does
    // not take it (the preloader), it does nothing rather than closing the window.
    setBackKeyLeaves(false);
#endif
    stage().setClock(&clock_);
    setKeepAwake(true);
}

WindowPlatform::~WindowPlatform() {
    renderer_.reset();  // its textures belong to the SDL renderer
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    audio_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowPlatform::makeRenderer(WindowOptions::Rendering rendering) {
    if (rendering != WindowOptions::Rendering::Software) {
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (sdl_ && rendering == WindowOptions::Rendering::Automatic && openGlIsSoftware()) {
            SDL_DestroyRenderer(sdl_);
            sdl_ = nullptr;
        }
    }
    if (!sdl_) {
        // The software renderer draws into the window's own surface; without this SDL
        // first starts OpenGL to decide whether a texture should stand behind it, which
        // costs tens of megabytes and gains nothing here.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    SDL_RendererInfo info{};
    if (sdl_ && SDL_GetRendererInfo(sdl_, &info) == 0) rendererName_ = info.name ? info.name : "";
}

AudioDevice& WindowPlatform::audio() { return *audio_; }

DeviceInfo WindowPlatform::deviceInfo() const {
    DeviceInfo d = BasicPlatform::deviceInfo();
    if (options_.screenWidth > 0 && options_.screenHeight > 0) {
        d.screenWidth = options_.screenWidth;
        d.screenHeight = options_.screenHeight;
        return d;
    }
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(display(), &mode) == 0 && mode.w > 0 && mode.h > 0) {
        d.screenWidth = mode.w;
        d.screenHeight = mode.h;
    }
    return d;
}

void WindowPlatform::setVisibleArea(int width, int height) {
    BasicPlatform::setVisibleArea(width, height);
#ifdef __EMSCRIPTEN__
    // A page's canvas fills the browser's window, whatever the shape of the picture.
    return;
#endif
    if (!window_ || fullScreen()) return;
    if (options_.asLargeAsFits) {
        fitLargest(visibleWidth(), visibleHeight());
        return;
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    fitWindow(w, visibleWidth(), visibleHeight());
}

int WindowPlatform::display() const {
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    return display < 0 ? 0 : display;
}

void WindowPlatform::fitWindow(int width, int areaWidth, int areaHeight) {
    double w = std::max(width, 160), h = w * areaHeight / areaWidth;
    if (SDL_Rect usable{}; usableBounds(display(), usable)) {
        // Room for the window manager's frame around it.
        const double fit = std::min({1.0, usable.w * 0.95 / w, usable.h * 0.9 / h});
        w *= fit;
        h *= fit;
    }
    SDL_SetWindowSize(window_, int(std::lround(w)), int(std::lround(h)));
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display()), SDL_WINDOWPOS_CENTERED_DISPLAY(display()));
}

void WindowPlatform::fitLargest(int areaWidth, int areaHeight) {
    SDL_Rect usable{};
    if (!usableBounds(display(), usable)) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        fitWindow(w, areaWidth, areaHeight);
        return;
    }
    const SDL_Point largest = largestWindow(usable, areaWidth, areaHeight);
    SDL_SetWindowSize(window_, std::max(largest.x, 160), std::max(largest.y, 96));
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display()), SDL_WINDOWPOS_CENTERED_DISPLAY(display()));
}

int WindowPlatform::orientation() const {
    int o = toOrientation(SDL_GetDisplayOrientation(display()));
    return o >= 0 ? o : BasicPlatform::orientation();
}

void WindowPlatform::setKeepAwake(bool on) {
    BasicPlatform::setKeepAwake(on);
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

bool WindowPlatform::softwareRendering() const { return renderer_ && renderer_->software(); }

void WindowPlatform::windowSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

void WindowPlatform::resizeWindow(int width, int height) {
    if (!window_ || fullScreen()) return;
    SDL_SetWindowSize(window_, std::clamp(width, 160, 8192), std::clamp(height, 96, 8192));
    pollEvents();
}

ScreenFit WindowPlatform::pointerFit() const {
    int w = 0, h = 0;
    windowSize(w, h);
    return {double(visibleWidth()), double(visibleHeight()), double(w), double(h)};
}

Point WindowPlatform::fingerPoint(float x, float y) const {
    // A finger's place is a fraction of the window's size each way.
    int w = 0, h = 0;
    windowSize(w, h);
    return pointerFit().toStage({double(x) * w, double(y) * h});
}

bool WindowPlatform::fullScreen() const {
    return covering_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void WindowPlatform::toggleFullScreen() { setFullScreen(!fullScreen()); }

void WindowPlatform::setFullScreen(bool on) {
    if (on == fullScreen()) return;
    if (covering_) {
        covering_ = false;
        SDL_SetWindowSize(window_, windowedW_, windowedH_);
        SDL_SetWindowPosition(window_, windowedX_, windowedY_);
        return;
    }
    SDL_Rect bounds{};
    if (on && !systemMakesFullScreen(window_) && SDL_GetDisplayBounds(display(), &bounds) == 0) {
        // Nobody to ask: the window covers the display itself, and the picture is fitted
        // into it as into any other size.
        covering_ = true;
        SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
        SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        return;
    }
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool WindowPlatform::hasAppStore() const {
    const std::string system = SDL_GetPlatform();
    return system == "Android" || system == "iOS";
}

bool WindowPlatform::systemOpen(const std::string& address, std::string& error) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}

int WindowPlatform::run(FrameFunction frame) {
    if (frame) setFrameFunction(std::move(frame));
    while (step()) {
    }
    return 0;
}

bool WindowPlatform::step() {
    if (exitRequested()) return false;
    using namespace std::chrono;
    const auto period = duration_cast<steady_clock::duration>(duration<double>(1.0 / frameRate()));
    if (!started_) {
        started_ = true;
        next_ = steady_clock::now();
    } else {
#ifndef __EMSCRIPTEN__
        // In a browser the page's animation frames keep the time; nothing may wait there.
        std::this_thread::sleep_until(next_);
#endif
    }
    // After a stall (a slow machine, a debugger) the schedule restarts instead of racing
    // to catch up: every tick is drawn, so the game slows down rather than skips.
    const auto now = steady_clock::now();
    if (now - next_ > 4 * period) next_ = now;
    next_ += period;

    pollEvents();
    if (exitRequested()) return false;
    audio_->startArrived();
    // Art that is not ready yet (a browser page still fetches a stage's files) holds the
    // game: its time stands while the picture is drawn again, until the whole of it is
    // there. Natively every picture is ready at once, and this never waits.
    if (renderer_->waitingForArt()) {
        draw();
        return true;
    }
    clock_.tick(frameRate());
    runFrame();
    if (exitRequested()) return false;
    // The stage decides whether the system's pointer shows (a game may draw its own).
    if (stage().pointerVisible() != cursorShown_) {
        cursorShown_ = stage().pointerVisible();
        SDL_ShowCursor(cursorShown_ ? SDL_ENABLE : SDL_DISABLE);
    }
    draw();
    return true;
}

void WindowPlatform::draw() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    // Nothing moved, nothing to draw: the window keeps the last picture.
    const std::uint64_t picture = renderer_->signature(stage(), w, h, background());
    if (skipStill_ && picture == shown_ && !exposed_ && !renderer_->redrawNeeded()) {
        ++skippedFrames_;
        return;
    }
    shown_ = picture;
    if (exposed_) renderer_->forgetPicture();
    exposed_ = false;
    ++drawnFrames_;
    if (!renderer_->software() || !skipStill_) {
        renderer_->drawStage(stage(), w, h, background());
        SDL_RenderPresent(sdl_);
        return;
    }
    // Waiting for art, the next picture is drawn whole: what was left out changed nothing
    // that drawing only the changes would see.
    struct WholeWhileWaiting {
        WindowPlatform& w;
        ~WholeWhileWaiting() {
            if (w.renderer_->waitingForArt()) w.exposed_ = true;
        }
    } whole{*this};
    // The software renderer draws into the window's own surface, which keeps its pixels:
    // only what changed is drawn, and only those parts are sent to the screen.
    renderer_->drawChanges(stage(), w, h, background(), damaged_);
    SDL_RenderFlush(sdl_);
    std::vector<SDL_Rect> rects;
    rects.reserve(damaged_.size());
    for (const Renderer::PixelRect& r : damaged_) {
        rects.push_back({r.x, r.y, r.w, r.h});
        damagedPixels_ += std::uint64_t(r.w) * std::uint64_t(r.h);
    }
    if (!rects.empty() && SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size())) != 0) {
        // No surface to update in place: the whole picture, the ordinary way.
        renderer_->drawStage(stage(), w, h, background());
        SDL_RenderPresent(sdl_);
    }
}

bool WindowPlatform::capture(std::vector<std::uint32_t>& pixels, int& width, int& height) {
    if (SDL_GetRendererOutputSize(sdl_, &width, &height) != 0 || width <= 0 || height <= 0) return false;
    renderer_->drawStage(stage(), width, height, background());
    pixels.assign(size_t(width) * height, 0);
    if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0) return false;
    for (auto& p : pixels) p |= 0xFF000000u;  // the window is opaque; its alpha is undefined
    return true;
}

void WindowPlatform::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

void WindowPlatform::lifecycle(bool nowActive) {
    if (nowActive == active()) return;
    if (nowActive) activate();
    else deactivate();
}

void WindowPlatform::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: requestExit(); break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: lifecycle(false); break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND: lifecycle(true); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: lifecycle(false); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
#ifdef __EMSCRIPTEN__
                // A page that is seen again (its tab or the browser brought back).
                case SDL_WINDOWEVENT_SHOWN:
#endif
                case SDL_WINDOWEVENT_RESTORED: lifecycle(true); break;
                default: break;
            }
            // The system may have lost the window's picture, or changed its size.
            switch (e.window.event) {
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SIZE_CHANGED: exposed_ = true; break;
                default: break;
            }
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) backKey();
            else if (e.key.keysym.sym == SDLK_F11) toggleFullScreen();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerDown_) break;
            mouseDown_ = true;
            press(pointerFit().toStage({double(e.button.x), double(e.button.y)}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            release(pointerFit().toStage({double(e.button.x), double(e.button.y)}));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) break;
            move(pointerFit().toStage({double(e.motion.x), double(e.motion.y)}));
            break;
        case SDL_FINGERDOWN:
            if (fingerDown_ || mouseDown_) break;
            fingerDown_ = true;
            finger_ = e.tfinger.fingerId;
            press(fingerPoint(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && e.tfinger.fingerId == finger_) move(fingerPoint(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
            fingerDown_ = false;
            release(fingerPoint(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_DISPLAYEVENT:
            if (e.display.event == SDL_DISPLAYEVENT_ORIENTATION) {
                int o = toOrientation(e.display.data1);
                if (o >= 0) orientationChange(o);
            }
            break;
        default: break;
    }
}

}  // namespace engine
