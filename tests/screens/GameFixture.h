#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Find.h"
#include "GameRig.h"
#include "audio/SoundController_Limelight.h"
#include "engine/assets/SymbolLibrary.h"
#include "engine/display/Clip.h"
#include "game/Limelight.h"
#include "contract/ModuleContract.h"
#include "tests/support/TestLinks.h"

// A host that offers the optional hand-back, to see whether the end screens use it.
class TestHost : public engine::Clip, public GameHost {
public:
    std::string getGameState() const override { return "play"; }
    void trackScreen(const std::string& name) override { tracked.push_back(name); }
    void setPortal(const std::string&) override {}
    bool offersBackBtnPress() const override { return offers; }
    void backBtn_Press() override { ++backPresses; }

    bool offers = true;
    int backPresses = 0;
    std::vector<std::string> tracked;
};

// The game controller started on the test platform, building its screens from the
// fixture symbols (simple boxes with the screens' element names) or from the real
// assets, with an address for every link (testLinks). Every sound the sound controller
// plays or stops is logged as "sound play SOUND_SELECTION".
struct GameFixture : ::testing::Test, GameRig {
    engine::SymbolLibrary lib;
    UseTestLinks links;
    std::shared_ptr<TestHost> host;
    std::vector<std::string> heard;

    explicit GameFixture(bool withHost = false, const char* symbols = SCREEN_FIXTURES) : lib(symbols) {
        lib.loadFolder("symbols");
        if (withHost) host = std::make_shared<TestHost>();
        startGame(lib, host);
        if (auto& sc = Limelight::soundController)
            sc->setObserver([this](const SoundEvent& e) { heard.push_back(e.line()); });
    }
    // The game goes before the symbols it was made from.
    ~GameFixture() override { takeApart(); }

    // The first object with this name path ("a.b.c") below the controller, nearest first.
    engine::DisplayObject* find(const std::string& path) const { return rig::findNearest(game.get(), path); }
    template <class T> T* findAs(const std::string& path) const { return dynamic_cast<T*>(find(path)); }
    engine::Clip* clip(const std::string& path) const { return findAs<engine::Clip>(path); }

    // Presses (and releases) at the centre of the element, as a finger would; the name of
    // what got the press.
    std::string press(const std::string& path) {
        engine::Point p = centre(path);
        platform.stage().pointerDown(p);
        return platform.stage().targetAt(p)->name();
    }
    std::string tapAt(engine::Point p) {
        platform.stage().pointerDown(p);
        std::string got = platform.stage().targetAt(p)->name();
        platform.stage().pointerUp(p);
        return got;
    }
    std::string tap(const std::string& path) {
        engine::Point p = centre(path);
        std::string got = press(path);
        platform.stage().pointerUp(p);
        return got;
    }

    int count(const std::string& line) const { return static_cast<int>(std::count(heard.begin(), heard.end(), line)); }
    bool heardLine(const std::string& line) const { return count(line) > 0; }
    std::string music() const {
        auto& sc = Limelight::soundController;
        return sc ? sc->currentMusicName() : "none";
    }
    int musicVolume() const { return Limelight::soundController->musicVolumePercent(); }
    int effectsVolume() const { return Limelight::soundController->soundVolumePercent(); }

    // The class names of the controller's children, bottom to top.
    template <class T> bool isTop() const {
        return game->numChildren() > 0 && dynamic_cast<T*>(game->childAt(game->numChildren() - 1));
    }
    template <class T> bool isBase() const { return game->numChildren() > 0 && dynamic_cast<T*>(game->childAt(0)); }

private:
    engine::Point centre(const std::string& path) {
        engine::DisplayObject* o = find(path);
        EXPECT_TRUE(o) << "no element " << path;
        if (!o) return {-1000, -1000};
        engine::Rect r = o->bounds(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
};
