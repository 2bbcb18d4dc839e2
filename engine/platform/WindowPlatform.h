#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/BasicPlatform.h"
#include "engine/platform/FrameClock.h"
#include "engine/render/ScreenFit.h"
#include "engine/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class MixerAudioDevice;
class Renderer;

// Thrown when there is no display to open a window on.
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string assetRoot = "assets";
    std::string title;
    int width = 800, height = 480;  // the window's first size, in window coordinates
    // The window opens as large as fits the desktop's usable part (four fifths of its
    // height, less where the width would not fit), in the shape of the visible area;
    // width and height above then give only the first shape.
    bool asLargeAsFits = false;
    // The screen deviceInfo() reports; 0 x 0 reports the desktop's own.
    int screenWidth = 0, screenHeight = 0;
    bool fullScreen = false;
    // The class the desktop knows the window by (WM_CLASS on X11, the app id on Wayland),
    // which a desktop entry names as its StartupWMClass so that a dock shows the entry's
    // icon for the window; empty: the executable's name.
    std::string windowClass;
    // Automatic: a GPU renderer where there is one, SDL's software renderer otherwise
    // (also when the only OpenGL is a software one). LIMELIGHT_RENDERER=software or
    // =accelerated in the environment overrides Automatic.
    enum class Rendering { Automatic, Software, Accelerated } rendering = Rendering::Automatic;
    // The analytics setting: a file for JSON-lines screen views; empty is off. Views the
    // file does not take are reported once through analyticsReport (standard error if unset).
    std::string analyticsFile;
    std::function<void(const std::string&)> analyticsReport;
};

// The desktop and device platform: one resizable landscape window drawn with SDL's
// renderer, SDL_mixer sound, the system's browser for links.
//
// - The visible area fills the window when their shapes are close, and otherwise keeps
//   its proportions with bands of the backdrop beside it (ScreenFit), at a steady frame rate (25 by default). A tick that changes nothing on the
//   screen draws nothing: the window keeps its picture until something moves, or the
//   system asks for the picture again. On the software renderer a tick that changes a
//   part draws and sends only that part (Renderer::drawChanges), so an animated screen
//   costs in proportion to what moves.
// - The mouse and the first finger of a touch screen are the one pointer, mapped from
//   window coordinates to stage coordinates through the same fit.
// - The system's pointer shows while the stage's pointer is visible (Stage::hidePointer).
// - Escape and the Android back key are the device back key (the system's own handling
//   of it is switched off). Where the application does not take it, Escape on a desktop
//   does nothing; on Android the application leaves (BasicPlatform::backKey). F11 toggles full
//   screen: the window manager's, and where there is none that offers it (a bare X server,
//   a kiosk), the window itself covers the display. Closing the window asks the
//   application to exit.
// - Losing focus, being minimised or sent to the background is deactivate; the reverse
//   is activate; each change of state is reported once.
// - Orientation changes the system reports are passed to events().orientationChanging;
//   desktop systems cannot take a change back, so there a refusal only stays recorded.
// - clock() moves one frame's duration per tick (the tick schedule's time), so a run
//   replayed in the window times its tweens exactly as headless; when the machine keeps
//   up, that is the real time.
// - Scripted input (press, move, backKey, ... inherited) is delivered at once, like real
//   input, so an automation script can drive the window between step() calls.
//
// Construction throws NoDisplayError when there is no display (the message points to the
// headless mode) and std::runtime_error when a window cannot be made.
class WindowPlatform : public BasicPlatform {
public:
    explicit WindowPlatform(WindowOptions options = {});
    ~WindowPlatform() override;

    const Clock& clock() const override { return clock_; }
    AudioDevice& audio() override;
    DeviceInfo deviceInfo() const override;
    // On Android and iOS, whose applications come from a store; not on a desktop or in a
    // browser.
    bool hasAppStore() const override;
    // The window takes the shape of the new visible area (as large as fits, or its width
    // kept, fitted inside the desktop), unless it is full screen.
    void setVisibleArea(int width, int height) override;
    // The display's orientation as SDL reports it; the last one seen where it cannot tell.
    int orientation() const override;
    void setKeepAwake(bool on) override;

    // Ticks until the application asks to exit or the window is closed. A frame function
    // given here replaces the one set before. Returns 0.
    int run(FrameFunction frame = {});
    // One tick: waits for its time in the schedule, handles the system's events, runs the
    // frame and draws it. Returns false once the application should end (nothing more is
    // run then).
    bool step();

    // What the window's renderer draws for the stage as it is now, read back from the
    // renderer (not shown): premultiplied ARGB32 at the output's size in pixels. For
    // comparing the window's look with off-screen drawings. False if it cannot be read.
    bool capture(std::vector<std::uint32_t>& pixels, int& width, int& height);

    // Takes in the system's events now (input, lifecycle) without a tick, as scripted
    // input is taken in between ticks.
    void takeInput() { pollEvents(); }

    void toggleFullScreen();
    void setFullScreen(bool on);
    bool fullScreen() const;
    // Ticks whose picture was drawn, and ticks that changed nothing on the screen and so
    // drew nothing.
    std::uint64_t drawnFrames() const { return drawnFrames_; }
    std::uint64_t skippedFrames() const { return skippedFrames_; }
    // Output pixels drawn again so far by frames that drew only what changed.
    std::uint64_t damagedPixels() const { return damagedPixels_; }
    // Off: every tick is drawn, changed or not (what skipping saves, for the benchmark).
    void setSkipStillFrames(bool on) { skipStill_ = on; }
    // Window coordinates to stage coordinates and back, for the current window size.
    ScreenFit pointerFit() const;
    // The window's size in window coordinates (as pointer events and xdotool see it).
    void windowSize(int& width, int& height) const;
    // Sets the window's size as a person dragging its corner does (not fitted to the
    // desktop; the picture is laid over it as ScreenFit lays it).
    void resizeWindow(int width, int height);
    std::string rendererName() const { return rendererName_; }
    bool softwareRendering() const;
    SDL_Window* window() const { return window_; }
    Renderer& renderer() { return *renderer_; }

protected:
    bool systemOpen(const std::string& address, std::string& error) override;

private:
    void makeRenderer(WindowOptions::Rendering rendering);
    // The window size for an area of the given shape: `width` wide, or smaller so that
    // it fits the desktop's usable part.
    void fitWindow(int width, int areaWidth, int areaHeight);
    // The window as large as fits the usable part of its display, in the area's shape.
    void fitLargest(int areaWidth, int areaHeight);
    // The display the window is on (the first while it cannot tell).
    int display() const;
    void pollEvents();
    // A finger at (x, y), fractions of the window's width and height, on the stage.
    Point fingerPoint(float x, float y) const;
    void handle(const SDL_Event& e);
    void lifecycle(bool nowActive);
    void draw();
    std::uint64_t shown_ = 0;  // fingerprint of the picture on the window
    std::uint64_t drawnFrames_ = 0, skippedFrames_ = 0, damagedPixels_ = 0;
    std::vector<Renderer::PixelRect> damaged_;
    bool skipStill_ = true;
    bool exposed_ = true;      // the window needs its picture again whatever it shows

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<MixerAudioDevice> audio_;
    std::string rendererName_;
    FrameClock clock_;
    std::chrono::steady_clock::time_point next_;
    bool started_ = false;
    long long finger_ = 0;  // the touch that is the pointer, while fingerDown_
    bool fingerDown_ = false, mouseDown_ = false, cursorShown_ = true;
    // Full screen made by covering the display, where no window manager offers it; the
    // window's place and size before, to go back to.
    bool covering_ = false;
    int windowedX_ = 0, windowedY_ = 0, windowedW_ = 0, windowedH_ = 0;
};

}  // namespace engine
