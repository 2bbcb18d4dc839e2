#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/platform/Files.h"

namespace engine {

class Stage;

struct DeviceInfo {
    std::string cpuArchitecture;  // "x86_64", "arm64", ...
    int screenWidth = 800, screenHeight = 480;  // pixels
    std::string osDescription;    // "Linux 6.1 ..."
};

// Receives named screen views. Off by default (the players are children).
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void screenView(const std::string& name) = 0;
};

// Lifecycle and device input the application reacts to. Every handler is optional.
struct AppEvents {
    std::function<void()> activate;    // back in the foreground / focus regained
    std::function<void()> deactivate;  // background, minimised, focus lost
    // The device back key (Escape on desktops). Return true to suppress the system's
    // default action (leaving the application).
    std::function<bool()> backKey;
    // The device wants to change orientation; return true to refuse.
    std::function<bool(int orientation)> orientationChanging;
};

// Everything the engine and the game need from the machine. The game never calls the
// operating system itself.
class Platform {
public:
    virtual ~Platform() = default;

    virtual const Clock& clock() const = 0;
    virtual AudioDevice& audio() = 0;
    virtual Stage& stage() = 0;
    // The assets, by their names below the asset folder ("symbols", "sounds/catalogue.json");
    // everything the game reads comes from here.
    virtual std::shared_ptr<const Files> files() const = 0;

    // Only http and https addresses are handed to the system; returns false (and
    // reports why) for anything else.
    virtual bool openUrl(const std::string& address, bool newWindow) = 0;
    // Whether the device installs its applications from a store of its own (a phone or
    // a tablet), so that a page of that store can be opened; a desktop and a browser have
    // none.
    virtual bool hasAppStore() const { return false; }
    virtual void trackScreen(const std::string& name) = 0;
    virtual void requestExit() = 0;
    virtual bool exitRequested() const = 0;
    // Whether the application can end itself (close its window). A web page cannot close
    // its tab: there an exit leaves the page as the browser's back does, and nothing
    // should offer to close the game.
    virtual bool closesItself() const { return true; }
    virtual void setKeepAwake(bool on) = 0;
    virtual DeviceInfo deviceInfo() const = 0;
    // How the device is held now, numbered as AppEvents::orientationChanging numbers it
    // (0 its natural way up, 1 turned right, 2 upside down, 3 turned left).
    virtual int orientation() const { return 0; }
    // The logical visible area (800 x 480, or 800 x 600 on tall screens).
    virtual void setVisibleArea(int width, int height) = 0;
    virtual void setFrameRate(int fps) = 0;
    // The stage's backdrop colour (0xRRGGBB): what shows where nothing is drawn, and in
    // the bands beside the visible area on a screen of another shape.
    virtual void setBackground(std::uint32_t rgb) { (void)rgb; }
    virtual int frameRate() const = 0;
    // Asks the runtime to release what nothing refers to any more.
    virtual void collectGarbage() {}

    AppEvents& events() { return events_; }

private:
    AppEvents events_;
};

// The platform of this process, set by whoever starts the application (the window or
// the headless runner, or a test). Null before that.
Platform* platform();
void setPlatform(Platform* p);

}  // namespace engine
