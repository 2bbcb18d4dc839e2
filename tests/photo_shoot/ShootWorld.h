#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SymbolLibrary.h"
#include "engine/platform/HeadlessPlatform.h"
#include "game/Limelight.h"
#include "stages/photo_shoot/Step1_Limelight.h"

// The headless machine, made the process's platform while it lives.
struct ShootPlatform : engine::HeadlessPlatform {
    ShootPlatform() : engine::HeadlessPlatform(options()) { engine::setPlatform(this); }
    ~ShootPlatform() override {
        if (engine::platform() == this) engine::setPlatform(nullptr);
    }
    static engine::HeadlessOptions options() {
        engine::HeadlessOptions o;
        o.assetRoot = LIMELIGHT_ASSETS;
        return o;
    }
};

// The real assets, loaded once per test program.
engine::SymbolLibrary& shootLibrary();

// The game started and sent into the photo shoot, as the tutorial's Start button does.
struct ShootWorld {
    explicit ShootWorld(std::uint64_t seed = 1);
    ~ShootWorld();

    ShootPlatform platform;
    std::shared_ptr<Limelight> game;

    Step1_Limelight* stage() const;  // null while another level (the makeup room) is shown
    engine::Clip* clip(const std::string& path) const;  // "zoomMc.mc.innerMc", from the stage
    std::string label(const std::string& path) const;
    int frame(const std::string& path) const;
    std::string text(const std::string& path) const;

    void tick(int n = 1);
    // Ticks until pred holds (checked before each tick); the ticks it took, or -1.
    int until(const std::function<bool()>& pred, int limit = 3000);
    // Presses and releases on the middle of the element's part on the screen; false when
    // it is not shown.
    bool tap(const std::string& path);
    // What would have been heard since the last call: "play SOUND_X", "stop SOUND_X",
    // "music play MUSIC_X".
    std::vector<std::string> sounds();
    bool heard(const std::vector<std::string>& lines, const std::string& line) const;

    // ---- playing the stage ----
    void pressStart();        // waits for the story panel to settle and presses Start
    void comeBackFromMakeup();  // what the makeup room's back button does for level 1
    void toPosing();          // first start, makeup room, second start: posing begins
    void pose();              // waits until Pippa can pose, taps her, waits for the pose to end
    void toCameras();         // poses until the third reveal, then starts the camera phase
    void photo(const std::string& camera);  // waits for the camera and taps it in time
    void untilPippaIsFree();

private:
    std::vector<std::string> events_;
};
