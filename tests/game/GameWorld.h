#pragma once
#include <memory>
#include <string>
#include <vector>

#include "GameRig.h"
#include "audio/SoundController_Limelight.h"
#include "engine/assets/SymbolLibrary.h"
#include "engine/display/Clip.h"
#include "fixture/FixtureStage.h"
#include "game/Container_Limelight.h"
#include "game/Limelight.h"
#include "contract/ModuleContract.h"

// Stands in for the host shell: the controller's parent, in state "play" unless told.
class FakeHost : public engine::Clip, public GameHost {
public:
    std::string GameState = "play";
    std::vector<std::string> tracked, portals;
    engine::SymbolLibrary* lib = nullptr;
    std::string getGameState() const override { return GameState; }
    void trackScreen(const std::string& name) override { tracked.push_back(name); }
    void setPortal(const std::string& code) override { portals.push_back(code); }
    engine::SymbolLibrary* library() override { return lib; }
};

// The symbols the game tests build from: the real assets plus the fixture symbols,
// loaded once per test program. When the real assets do not load, the fixture symbols
// alone (the contract test reports why).
engine::SymbolLibrary& gameLibrary();
const std::string& realAssetsError();

// A started game on the test platform: stage -> host -> controller, Main called.
struct GameWorld : GameRig {
    explicit GameWorld(bool withHost = true);

    std::shared_ptr<FakeHost> host;

    SoundController_Limelight& sound() { return *Limelight::soundController; }
    int musicVolume() { return sound().musicVolumePercent(); }
    int effectsVolume() { return sound().soundVolumePercent(); }
    std::string music() { return sound().currentMusicName(); }
    // Plays of effects since the last call, by constant name.
    std::vector<std::string> soundPlays();

    FixtureStep* stage() const;
    // The controller's children as class-ish names, bottom to top.
    std::string screens() const;

    // An element by name path ("levelUp.scoreBox.btnNext"), searched from the stage.
    engine::DisplayObject* find(const std::string& path) const;
    // Press and release on the element's centre; false when it is not there.
    bool tap(const std::string& path);
    void tick(int n = 1) { platform.tick(n); }

    // Runs a won fixture stage until its star row has finished.
    void winStage(int score, int secondsLeft);

private:
    size_t seenEvents_ = 0;
};
