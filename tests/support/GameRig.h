#pragma once
// The game controller started on the test platform as a host starts it: a fresh
// session, the controller under a host object (or straight on the stage), Main called.
// The stage worlds, the game shell's world and the screens' fixture are uses of it.
#include <functional>
#include <memory>
#include <string>

#include "TestPlatform.h"
#include "engine/assets/SymbolLibrary.h"
#include "engine/display/DisplayObject.h"
#include "game/Limelight.h"

struct GameRig {
    explicit GameRig(std::string assets = LIMELIGHT_ASSETS) : platform(std::move(assets)) {}
    explicit GameRig(std::shared_ptr<const engine::Files> files) : platform(std::move(files)) {}
    virtual ~GameRig() { takeApart(); }
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;

    TestPlatform platform;
    std::shared_ptr<Limelight> game;

    // A new controller drawing from `library`, under `host` (put on the stage) or on the
    // stage itself when there is none; `beforeMain` is handed it in its place before its
    // Main runs (what the host asks of it first).
    void startGame(engine::SymbolLibrary& library, std::shared_ptr<engine::Container> host = nullptr,
                   const std::function<void(Limelight&)>& beforeMain = {});
    // Sends the started game into a level, as the tutorial's Start button does.
    void startLevel(int level);
    // Takes the game apart the way the controller leaves a stage, so nothing of it runs
    // once the platform is gone, and leaves a fresh session. A rig that owns what the
    // game draws from calls it before that goes.
    void takeApart();

private:
    std::shared_ptr<engine::Container> host_;
};
