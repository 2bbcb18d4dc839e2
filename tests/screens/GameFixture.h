#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "TestPlatform.h"
#include "audio/SoundController_Limelight.h"
#include "engine/assets/SymbolLibrary.h"
#include "engine/display/Clip.h"
#include "game/Limelight.h"
#include "game/ModuleContract.h"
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
struct GameFixture : ::testing::Test {
    TestPlatform platform;
    engine::SymbolLibrary lib;
    UseTestLinks links;
    std::shared_ptr<TestHost> host;
    std::shared_ptr<Limelight> game;
    std::vector<std::string> heard;

    explicit GameFixture(bool withHost = false, const char* symbols = SCREEN_FIXTURES) : lib(symbols) {
        lib.loadFolder("symbols");
        Limelight::resetSession();
        Limelight::setLibrary(&lib);
        game = std::make_shared<Limelight>();
        if (withHost) {
            host = std::make_shared<TestHost>();
            platform.stage().addChild(host);
            host->addChild(game);
        } else {
            platform.stage().addChild(game);
        }
        game->Main();
        if (auto& sc = Limelight::soundController)
            sc->setObserver([this](const SoundEvent& e) { heard.push_back(e.line()); });
    }
    ~GameFixture() override {
        if (auto* p = game->parent()) p->removeChild(game.get());
        if (host) platform.stage().removeChild(host.get());
        game.reset();
        Limelight::soundController.reset();
        Limelight::setLibrary(nullptr);
        Limelight::resetSession();
    }

    // The first object with this name path ("a.b.c") below the controller, nearest first.
    engine::DisplayObject* find(const std::string& path) const {
        engine::DisplayObject* at = game.get();
        size_t start = 0;
        while (at && start <= path.size()) {
            size_t dot = path.find('.', start);
            std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
            at = below(at, part);
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
        return at;
    }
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
    static engine::DisplayObject* below(engine::DisplayObject* from, const std::string& name) {
        // Breadth first: the nearest match wins.
        std::vector<engine::DisplayObject*> level{from};
        while (!level.empty()) {
            std::vector<engine::DisplayObject*> next;
            for (auto* o : level)
                if (auto* c = dynamic_cast<engine::Container*>(o))
                    for (auto& child : c->children()) {
                        if (child->name() == name) return child.get();
                        next.push_back(child.get());
                    }
            level = std::move(next);
        }
        return nullptr;
    }
    engine::Point centre(const std::string& path) {
        engine::DisplayObject* o = find(path);
        EXPECT_TRUE(o) << "no element " << path;
        if (!o) return {-1000, -1000};
        engine::Rect r = o->bounds(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
};
