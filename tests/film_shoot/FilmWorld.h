#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SymbolLibrary.h"
#include "engine/platform/HeadlessPlatform.h"
#include "game/Limelight.h"
#include "stages/film_shoot/Step5_Limelight.h"

// The headless machine, made the process's platform while it lives.
struct FilmPlatform : engine::HeadlessPlatform {
    FilmPlatform() : engine::HeadlessPlatform(options()) { engine::setPlatform(this); }
    ~FilmPlatform() override {
        if (engine::platform() == this) engine::setPlatform(nullptr);
    }
    static engine::HeadlessOptions options() {
        engine::HeadlessOptions o;
        o.assetRoot = LIMELIGHT_ASSETS;
        return o;
    }
};

engine::SymbolLibrary& filmLibrary();

// The game started and sent into the film shoot, as the tutorial's Start button does.
struct FilmWorld {
    explicit FilmWorld(std::uint64_t seed = 1);
    ~FilmWorld();

    FilmPlatform platform;
    std::shared_ptr<Limelight> game;

    Step5_Limelight* stage() const;
    engine::DisplayObject* find(const std::string& path) const;  // first name anywhere, then step by step
    engine::Clip* clip(const std::string& path) const;
    int frame(const std::string& path) const;
    std::string label(const std::string& path) const;

    void tick(int n = 1);
    int until(const std::function<bool()>& pred, int limit = 3000);
    // Presses and releases on the middle of the element on the screen, through the
    // platform's pointer; the name of what took the press, or "" when it is not shown.
    std::string tap(const std::string& path);
    void moveTo(engine::Point p);
    engine::Point faceMiddle() const;
    std::vector<std::string> sounds();
    static bool heard(const std::vector<std::string>& lines, const std::string& line);

    // ---- playing the stage ----
    void pressStart();
    void toLights();     // story closed, the director has called "lights"
    void toCamera();     // lights on, the director has called "camera"
    void toClapper();    // camera rolling, the clapperboard waits
    void toCloseUp();    // clapperboard struck, kiss, zoom in: the help panel is open
    void toFollowing();  // the help panel closed: the viewfinder follows
    // Keeps the pointer on her face until the focus is complete.
    void focus(int limit = 3000);

private:
    std::vector<std::string> events_;
};
