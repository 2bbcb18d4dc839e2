#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SymbolLibrary.h"
#include "engine/platform/HeadlessPlatform.h"
#include "game/Limelight.h"
#include "stages/fan_meeting/Step3_Limelight.h"

// The headless machine, made the process's platform while it lives.
struct FanPlatform : engine::HeadlessPlatform {
    FanPlatform() : engine::HeadlessPlatform(options()) { engine::setPlatform(this); }
    ~FanPlatform() override {
        if (engine::platform() == this) engine::setPlatform(nullptr);
    }
    static engine::HeadlessOptions options() {
        engine::HeadlessOptions o;
        o.assetRoot = LIMELIGHT_ASSETS;
        return o;
    }
};

engine::SymbolLibrary& fanLibrary();

// The game started and sent into the fan meeting, as the tutorial's Start button does.
struct FanWorld {
    explicit FanWorld(std::uint64_t seed = 1);
    ~FanWorld();

    FanPlatform platform;
    std::shared_ptr<Limelight> game;

    Step3_Limelight* stage() const;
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
    std::vector<std::string> sounds();
    static bool heard(const std::vector<std::string>& lines, const std::string& line);
    std::string field(const std::string& name) const;

    // ---- playing the stage ----
    // Through the opening message and the bus to the play view, the first fan waiting
    // to be served (its hints shown, taps unlocked).
    void closeMessage();
    void toPlayView();
    void toFirstOrder();
    // Serves the fan at a counter by tapping it, and waits until Pippa is free again.
    void serveAt(int counter, int limit = 1500);
    // The first visit served and gone: the clock, patience and arrivals run.
    void finishTutorial();
    // Lets real time pass for the star flight (the manual clock runs with the ticks).
    void landFlight();

private:
    std::vector<std::string> events_;
};
