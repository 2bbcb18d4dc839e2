#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SymbolLibrary.h"
#include "engine/display/Stage.h"
#include "engine/platform/HeadlessPlatform.h"
#include "audio/SoundController_Limelight.h"
#include "game/Limelight.h"
#include "stages/memory_cards/Step4_Limelight.h"

// The headless machine, made the process's platform while it lives.
struct CardsPlatform : engine::HeadlessPlatform {
    CardsPlatform() : engine::HeadlessPlatform(options()) { engine::setPlatform(this); }
    ~CardsPlatform() override {
        if (engine::platform() == this) engine::setPlatform(nullptr);
    }
    static engine::HeadlessOptions options() {
        engine::HeadlessOptions o;
        o.assetRoot = LIMELIGHT_ASSETS;
        return o;
    }
};

// The real assets, loaded once per test program.
engine::SymbolLibrary& cardsLibrary();

// The game started and sent straight into the memory cards stage, as the tutorial's
// Start button does.
struct CardsWorld {
    explicit CardsWorld(std::uint64_t seed = 1);
    ~CardsWorld();

    CardsPlatform platform;
    std::shared_ptr<Limelight> game;

    Step4_Limelight* stage() const;
    SoundController_Limelight& sound() { return *Limelight::soundController; }
    engine::Clip* clip(const std::string& path) const;  // "frameMc.mc.c1", from the stage
    std::string label(const std::string& path) const;
    std::string text(const std::string& path) const;  // a text field's text
    int frame(const std::string& path) const;

    void tick(int n = 1);
    // Ticks until pred holds (checked before each tick); the ticks it took, or -1 after
    // `limit` ticks.
    int until(const std::function<bool()>& pred, int limit = 2000);
    // Presses and releases on the centre of the element; false when it is not shown.
    bool tap(const std::string& path);
    // What would have been heard since the last call: "play SOUND_X", "stop SOUND_X".
    std::vector<std::string> sounds();
    bool heard(const std::string& line);  // drains

    // ---- playing the stage ----
    void closeStory();            // waits for the story panel and presses Start
    void waitForPicking();        // until a pick is accepted
    int wantedCard() const;       // the card that shows the wanted pose, 1..4
    int otherCard() const;        // a card that does not
    void pick(int card);          // waits for picking, then taps the card
    void pickWanted();            // waits for picking, then taps the wanted card
    void pickOther();             // ... a card that is not the wanted one
    void waitForNextTurn();       // until the next wanted pose is shown
    void playTutorial();          // story, tutorial turn, into the first timed turn

private:
    std::vector<std::string> events_;
    void collect();
};
