/*
 * Builds one symbol library for the whole test program and starts a game on it, then lets tests
 * act as a player does. The library is made on the first call of gameLibrary and shared
 * afterwards, while a load failure is kept as text for realAssetsError. Taps go through the
 * platform's press and release, so the normal hit testing decides what receives them.
 */
#include "GameWorld.h"

#include <iostream>

#include "Find.h"
#include "engine/core/Inspector.h"
#include "engine/display/Stage.h"

namespace {
std::string assetsError;

std::unique_ptr<engine::SymbolLibrary> build() {
    auto lib = std::make_unique<engine::SymbolLibrary>(LIMELIGHT_ASSETS);
    try {
        lib->loadFolder("symbols");
    } catch (const std::exception& e) {
        assetsError = e.what();
        // Starting again with a new library drops whatever loadFolder added before it threw.
        lib = std::make_unique<engine::SymbolLibrary>(LIMELIGHT_ASSETS);
    }
    loadFixtureSymbols(*lib);
    return lib;
}
}  // namespace

engine::SymbolLibrary& gameLibrary() {
    static std::unique_ptr<engine::SymbolLibrary> lib = build();
    return *lib;
}

const std::string& realAssetsError() {
    // Called for its side effect: building the library is what fills assetsError.
    gameLibrary();
    return assetsError;
}

GameWorld::GameWorld(bool withHost) {
    registerFixtureStages();
    if (withHost) {
        host = std::make_shared<FakeHost>();
        host->lib = &gameLibrary();
    }
    startGame(gameLibrary(), host);
}

std::vector<std::string> GameWorld::soundPlays() {
    std::vector<std::string> out;
    // Draining empties the queue, so events of other kinds are lost to later readers.
    for (const std::string& e : engine::Inspector::drainEvents())
        if (e.rfind("sound play ", 0) == 0) out.push_back(e.substr(11));
    return out;
}

FixtureStep* GameWorld::stage() const {
    return game->container ? dynamic_cast<FixtureStep*>(game->container->step.get()) : nullptr;
}

std::string GameWorld::screens() const { return engine::Inspector::get("screens").value_or("?"); }

engine::DisplayObject* GameWorld::find(const std::string& path) const {
    return rig::findNearest(&const_cast<TestPlatform&>(platform).stage(), path);
}

bool GameWorld::tap(const std::string& path) {
    engine::DisplayObject* o = find(path);
    if (!o || !o->visibleOnStage()) return false;
    // A button's registration point is where a finger goes; failing that, the middle of
    // its bounds.
    engine::Point p = o->localToGlobal({0, 0});
    engine::DisplayObject* t = platform.stage().targetAt(p);
    if (!t || (t != o && !t->isDescendantOf(o))) p = o->bounds(nullptr).centre();
    platform.press(p);
    platform.release(p);
    return true;
}

void GameWorld::winStage(int score, int secondsLeft) {
    FixtureStep* s = stage();
    if (!s) return;
    s->gameScore = score;
    s->levelTime = secondsLeft;
    s->win();
    // Stops after 200 ticks even if the flag never rises, so a stuck stage cannot hang the test.
    for (int i = 0; i < 200 && !Limelight::starFlag; ++i) tick();
}
