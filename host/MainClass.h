#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PressTargets.h"
#include "engine/display/Clip.h"
#include "contract/ModuleContract.h"
#include "host/ClassLoader.h"

namespace engine {
class SymbolLibrary;
class Platform;
}  // namespace engine

// Device orientations as the orientation guard sees them.
enum class Orientation { Default = 0, RotatedRight = 1, UpsideDown = 2, RotatedLeft = 3 };

// What the build is for, and what follows from it for the device at hand.
struct PlatformSetting {
    int visibleWidth = 800, visibleHeight = 480;
    int frameRate = 0;  // 0: as authored
    std::string portal = "GP";
};
// "android", "amz" or "ios"; anything else is treated as "android". The screen counts in
// landscape, its longer side as the width, whichever way round it is given.
PlatformSetting platformSetting(const std::string& platform, int screenWidth, int screenHeight,
                                const std::string& osDescription);
// Whether a change to `after` is refused: on a wide display held rotated, turning to
// upright or upside down is refused; every other change is allowed.
bool refusesOrientation(bool wide, Orientation current, Orientation after);

// The application's entry point: preloader, visible area and scaling, orientation guard,
// loading and starting the game module, and relaying the application's events to it.
//
// Its display holds the preloader from the start: `bar` (the animation; its frame 12
// plays its children `bar` and `bar1` on from frame 2) and `mc2`. The inner `bar` is the
// bar display: it rests on frame 1 until played, and its frame 126 makes its button
// `start2` live; a press on it loads the module.
class MainClass : public engine::Clip, public GameHost {
public:
    static constexpr int startFrame = 126;
    static constexpr const char* moduleName = "Limelight";
    // The stage's backdrop: the night-purple of the theatre, seen in the bands beside the
    // picture on a screen of another shape (and behind the page in the browser).
    static constexpr std::uint32_t backdrop = 0x2B1745;

    MainClass();
    ~MainClass() override;

    // The start-up of the application, once the host is placed on the stage:
    // analytics, listeners, visible area and the platform setting.
    void startUp(engine::Platform& platform, engine::SymbolLibrary* library, const std::string& platformName);

    // Preloader elements (empty once the game has started).
    std::shared_ptr<engine::Clip> bar;
    std::shared_ptr<engine::Clip> mc2;
    std::string GameState = "menu";
    std::unique_ptr<ClassLoader> loader;
    std::shared_ptr<engine::Clip> loadedObject;
    std::string platform = "android";
    Orientation currentOrientation = Orientation::Default;

    // The module file to load; empty: "Limelight" and the platform's extension, next to
    // the executable.
    std::string modulePath;
    std::string resolvedModulePath() const;

    // Errors (load failures): printed on standard error with the file at fault and given
    // to this hook; the preloader shows the failure in the host's words (the text named
    // errorName), without the details.
    std::function<void(const std::string&)> onError;
    static constexpr const char* errorName = "loadError";
    // The buttons of the preloader (its start button), checked at start.
    static std::vector<engine::PressTarget> pressTargets();

    void playBar1();
    void loadModule();
    void trackScreen(const std::string& name = "unknown") override;
    void setPortal(const std::string& code = "GP") override;
    void callPause();
    std::string getGameState() const override { return GameState; }
    engine::SymbolLibrary* library() override { return library_; }

    // Whether start2 answers presses yet.
    bool startLive() const { return startLive_; }
    GameModule* game() const;
    const PlatformSetting& setting() const { return setting_; }

    // Application events (from the platform).
    void handleActivate();
    void handleDeactivate();
    bool handleOrientationChanging(int orientation);

protected:
    void constructed() override;

private:
    void wirePreloader();
    void wireBarDisplay(engine::Clip& display);
    void onClassLoaded();
    void onLoadError();
    // message: what the player's window shows (the load failure as the host names it);
    // detail: the file and what is wrong with it, for standard error and the event.
    void reportError(const std::string& message, const std::string& detail = {});
    void showError(const std::string& message);
    void listenForOrientation();
    engine::Clip* barDisplay() const;

    engine::Platform* platform_ = nullptr;
    engine::SymbolLibrary* library_ = nullptr;
    PlatformSetting setting_;
    bool startLive_ = false;
    bool orientationListening_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::weak_ptr<engine::DisplayObject> wiredDisplay_;
};
