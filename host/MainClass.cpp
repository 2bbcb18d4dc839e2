#include "host/MainClass.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/SymbolLibrary.h"
#include "engine/core/Inspector.h"
#include "engine/display/Leaves.h"
#include "engine/platform/Platform.h"
#include "host/HostSettings.h"

using engine::EventType;

namespace {
constexpr int preloaderPauseFrame = 12;

bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

bool isArm(const std::string& arch) {
    // Matches on a lowercased copy, so "ARMv7" and "AArch64" pass and "x86_64" does not.
    std::string a = arch;
    std::transform(a.begin(), a.end(), a.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return a.rfind("arm", 0) == 0 || a.rfind("aarch64", 0) == 0;
}
}  // namespace

PlatformSetting platformSetting(const std::string& platform, int screenWidth, int screenHeight,
                                const std::string& osDescription) {
    PlatformSetting s;
    if (platform == "amz") {
        s.portal = "AZS";
    } else if (platform == "ios") {
        s.portal = "APPS";
        const bool fast = contains(osDescription, "iPad") || contains(osDescription, "iPhone4") ||
                          contains(osDescription, "iPhone3");
        s.frameRate = fast ? 22 : 12;
    } else {
        s.portal = "GP";
        // Tall screens show more of the stage below the usual 480. The game is played
        // sideways: the screen is read that way (its longer side across), however the
        // device happens to be held or reports itself at the start.
        const int across = std::max(screenWidth, screenHeight), down = std::min(screenWidth, screenHeight);
        if (down > 0 && double(down) / double(across) > 0.65) s.visibleHeight = 600;
    }
    return s;
}

bool refusesOrientation(bool wide, Orientation current, Orientation after) {
    const bool rotated = current == Orientation::RotatedLeft || current == Orientation::RotatedRight;
    const bool upright = after == Orientation::Default || after == Orientation::UpsideDown;
    // On a wide display RotatedLeft to Default is refused, while RotatedLeft to RotatedRight
    // passes, as does leaving Default for either.
    return wide && rotated && upright;
}

MainClass::MainClass() = default;

// Expires the token before the members are destroyed, so hooks still installed in the platform
// skip this object from here on.
MainClass::~MainClass() { alive_.reset(); }

// The wiring needs weak_from_this(), which is still empty while a constructor runs, so it is done
// in this later step.
void MainClass::constructed() { wirePreloader(); }

engine::Clip* MainClass::barDisplay() const {
    return bar ? engine::asClip(bar->childByName("bar")) : nullptr;
}

void MainClass::wirePreloader() {
    // A child that is missing or not a clip leaves the pointer null, which the code below and
    // onClassLoaded() test for.
    bar = std::dynamic_pointer_cast<engine::Clip>(childByName("bar") ? childByName("bar")->shared_from_this() : nullptr);
    mc2 = std::dynamic_pointer_cast<engine::Clip>(childByName("mc2") ? childByName("mc2")->shared_from_this() : nullptr);
    if (bar) {
        bar->addFrameScript(preloaderPauseFrame, [](engine::Clip& c) {
            c.stop();
            if (auto* host = dynamic_cast<MainClass*>(c.parent())) host->playBar1();
        });
        if (auto* inner = barDisplay()) wireBarDisplay(*inner);
        if (auto* bar1 = engine::asClip(bar->childByName("bar1"))) bar1->stop();
    }
    // The loader finishes its work on the display thread, one frame after the press.
    addListener(EventType::Tick, this, [this](engine::Event&) {
        if (loader) loader->poll();
    }, weak_from_this());
}

void MainClass::wireBarDisplay(engine::Clip& display) {
    // Called when the preloader is wired and again from playBar1(), so the same display must not
    // get its scripts twice. A different display found under the name is wired afresh.
    if (auto w = wiredDisplay_.lock(); w && w.get() == &display) return;
    wiredDisplay_ = display.weak_from_this();
    // Rests on frame 1 until the preloader plays it.
    display.addFrameScript(1, [](engine::Clip& c) { c.stop(); });
    if (display.currentFrame() == 1) display.stop();
    display.addFrameScript(startFrame, [](engine::Clip& c) {
        c.stop();
        auto* start2 = c.childByName("start2");
        if (!start2) return;
        // The display sits in the outer bar, which sits in the host: two steps up. The host is
        // looked up when the frame is reached, so a display moved elsewhere does nothing.
        engine::Container* owner = c.parent() ? c.parent()->parent() : nullptr;
        auto* host = dynamic_cast<MainClass*>(owner);
        if (!host) return;
        host->startLive_ = true;
        start2->setMouseEnabled(true);
        // Held weakly, as the display owns the button: a strong pointer in the button's listener
        // would close a cycle and keep both alive.
        std::weak_ptr<engine::DisplayObject> shown = c.weak_from_this();
        start2->addListener(EventType::PointerDown, host, [shown](engine::Event&) {
            auto d = shown.lock();
            if (!d || !d->parent()) return;
            // Only a bar display that still sits in the host starts the game.
            if (auto* h = dynamic_cast<MainClass*>(d->parent()->parent())) h->loadModule();
        }, host->alive_);
    });
}

void MainClass::playBar1() {
    if (!bar || !bar->childByName("bar")) return;
    if (auto* inner = barDisplay()) {
        wireBarDisplay(*inner);
        // Playing from frame 2 passes over the stop script on frame 1.
        inner->gotoAndPlay(2);
    }
    if (auto* bar1 = engine::asClip(bar->childByName("bar1"))) bar1->gotoAndPlay(2);
}

void MainClass::startUp(engine::Platform& p, engine::SymbolLibrary* lib, const std::string& platformName) {
    platform_ = &p;
    library_ = lib;
    platform = platformName;
    if (*host_settings::analyticsTrackingId) p.trackScreen(moduleName);
    const engine::DeviceInfo info = p.deviceInfo();
    if (isArm(info.cpuArchitecture)) listenForOrientation();
    auto& ev = p.events();
    ev.activate = [prev = ev.activate, raw = this, alive = std::weak_ptr<bool>(alive_)] {
        if (prev) prev();
        if (alive.lock()) raw->handleActivate();
    };
    ev.deactivate = [prev = ev.deactivate, raw = this, alive = std::weak_ptr<bool>(alive_)] {
        if (prev) prev();
        if (alive.lock()) raw->handleDeactivate();
    };
    p.setBackground(backdrop);
    p.setVisibleArea(800, 480);
    setting_ = platformSetting(platform, info.screenWidth, info.screenHeight, info.osDescription);
    p.setVisibleArea(setting_.visibleWidth, setting_.visibleHeight);
    if (setting_.frameRate > 0) p.setFrameRate(setting_.frameRate);
}

void MainClass::listenForOrientation() {
    if (!platform_) return;
    // The guard starts from the way the device is held now: it may already be turned
    // at launch, or have turned while the application was away.
    if (int now = platform_->orientation(); now >= 0 && now <= 3) currentOrientation = static_cast<Orientation>(now);
    // handleActivate() comes here on each activation. Returning only after the orientation was
    // refreshed keeps the guard current, while the flag keeps the hook from being wrapped around
    // itself again.
    if (orientationListening_) return;
    orientationListening_ = true;
    auto& ev = platform_->events();
    ev.orientationChanging = [prev = ev.orientationChanging, raw = this, alive = std::weak_ptr<bool>(alive_)](int o) {
        // While the host lives its answer is final and the earlier handler is not asked; true
        // refuses the turn.
        if (alive.lock()) return raw->handleOrientationChanging(o);
        return prev ? prev(o) : false;
    };
}

bool MainClass::handleOrientationChanging(int orientation) {
    if (orientation < 0 || orientation > 3) return false;
    const auto after = static_cast<Orientation>(orientation);
    bool wide = true;
    if (platform_) {
        const engine::DeviceInfo info = platform_->deviceInfo();
        wide = info.screenWidth > info.screenHeight;
    }
    // Only an accepted turn is remembered. After a refusal the next attempt is still judged from
    // the rotated position.
    if (refusesOrientation(wide, currentOrientation, after)) return true;
    currentOrientation = after;
    return false;
}

void MainClass::handleActivate() {
    if (!platform_) return;
    platform_->setKeepAwake(true);
    if (isArm(platform_->deviceInfo().cpuArchitecture)) listenForOrientation();
}

void MainClass::handleDeactivate() { callPause(); }

// Null until loadedObject is set, which makes callPause() and setPortal() do nothing before the
// game has started.
GameModule* MainClass::game() const { return dynamic_cast<GameModule*>(loadedObject.get()); }

void MainClass::callPause() {
    if (GameModule* g = game()) g->pauseGame();
}

void MainClass::setPortal(const std::string& code) {
    if (GameModule* g = game()) g->setPortal(code);
}

void MainClass::trackScreen(const std::string& name) {
    if (platform_ && *host_settings::analyticsTrackingId) platform_->trackScreen(moduleName + name);
}

std::string MainClass::resolvedModulePath() const {
    if (!modulePath.empty()) return modulePath;
    const std::string file = std::string(moduleName) + ClassLoader::moduleExtension();
    const std::string folder = ClassLoader::applicationFolder();
    if (folder.empty()) return file;
    // Next to the executable (the build tree), else in lib/limelight beside its bin/
    // folder (an installation).
    const std::filesystem::path exe(folder);
    const std::filesystem::path installed = exe.parent_path() / "lib" / "limelight" / file;
    std::error_code ec;
    // If neither file exists, the path beside the executable is returned; its stem can still match
    // a built-in module.
    if (!std::filesystem::exists(exe / file, ec) && std::filesystem::exists(installed, ec)) return installed.string();
    return (exe / file).string();
}

void MainClass::loadModule() {
    // One game per run; a press while the module loads would start a second one.
    if (loadedObject || (loader && loader->loading())) return;
    // Made once and kept, so the listeners are registered a single time and a press after a failed
    // load tries again with the same loader.
    if (!loader) {
        loader = std::make_unique<ClassLoader>();
        loader->addEventListener(ClassLoader::LOAD_ERROR, [this] { onLoadError(); });
        loader->addEventListener(ClassLoader::CLASS_LOADED, [this] { onClassLoaded(); });
    }
    loader->load(resolvedModulePath());
}

void MainClass::onLoadError() {
    // The system's reason mostly names the file already.
    const std::string& file = loader->fileName();
    const std::string& why = loader->lastError();
    reportError("Cannot load the specified file.", why.rfind(file, 0) == 0 ? why : file + ": " + why);
}

void MainClass::onClassLoaded() {
    if (loadedObject) return;
    std::shared_ptr<engine::Clip> obj;
    try {
        obj = loader->getClass(moduleName)();
    } catch (const ClassLoader::ClassNotFound& e) {
        reportError(e.what());
        return;
    }
    if (!obj || !dynamic_cast<GameModule*>(obj.get())) {
        reportError(std::string(moduleName) + " definition not found in " + loader->fileName());
        return;
    }
    addChild(obj);
    // A game whose assets lack what a stage needs would show an empty stage later on:
    // it does not start, and the host says what is missing. That includes a symbol bound
    // to a class nobody registered (it would come up as a bare clip); the symbols are
    // loaded before the module, so only now are all the classes known.
    // Its buttons must show where a child can press them, too.
    if (library_) {
        std::vector<std::string> problems = library_->unregisteredClasses();
        auto* module = dynamic_cast<GameModule*>(obj.get());
        for (const std::vector<std::string>& more : {module->assetProblems(*library_), module->pressProblems(*library_)})
            problems.insert(problems.end(), more.begin(), more.end());
        if (!problems.empty()) {
            // The game that cannot start goes again; a later press makes a new one.
            removeChild(obj.get());
            std::string detail = "the game's assets lack what it needs:";
            for (size_t i = 0; i < problems.size() && i < 8; ++i) detail += "\n  " + problems[i];
            if (problems.size() > 8) detail += "\n  and " + std::to_string(problems.size() - 8) + " more";
            reportError("Cannot load the specified file.", detail);
            return;
        }
    }
    loadedObject = obj;
    setPortal(setting_.portal);
    if (mc2 && contains(mc2.get())) removeChild(mc2.get());
    if (bar) removeChild(bar.get());
    mc2.reset();
    bar.reset();
    startLive_ = false;
    game()->Main();
    GameState = "play";
}

void MainClass::reportError(const std::string& message, const std::string& detail) {
    const std::string full = detail.empty() ? message : message + " (" + detail + ")";
    std::cerr << "limelight: " << full << "\n";
    engine::Inspector::emit("error " + full);
    showError(message);
    if (onError) onError(full);
}

void MainClass::showError(const std::string& message) {
    // Over the preloader, which stays: the start button can be pressed again.
    auto text = std::dynamic_pointer_cast<engine::TextField>(
        childByName(errorName) ? childByName(errorName)->shared_from_this() : nullptr);
    if (!text) {
        text = std::make_shared<engine::TextField>();
        text->setName(errorName);
        text->setMouseEnabled(false);
        // In the game's dark ink on the stage floor, below the start button.
        engine::TextStyle style;
        style.size = 22;
        style.align = engine::TextAlign::Center;
        text->setStyle(style);
        text->setBox({20, 448, 760, 30});
        addChild(text);
    }
    text->setText(message);
    setChildIndex(text.get(), numChildren() - 1);
}

std::vector<engine::PressTarget> MainClass::pressTargets() {
    // The start button where it comes alive: the preloader resting on its frame 12, the
    // bar display on its frame 126.
    return {{"MainClass", 1, {{"bar", preloaderPauseFrame}, {"bar", startFrame}, {"start2", 0}}}};
}

namespace {
// Constructing the object below registers the class during static initialisation, so it can be
// created by name without a call from elsewhere.
struct Registration {
    Registration() { engine::ClassRegistry::add<MainClass>("MainClass"); }
} registration;
}  // namespace
