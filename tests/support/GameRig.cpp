/*
 * Starts and ends a game around state that outlives any one controller: the session, the library
 * and the sound controller are statics of Limelight, so takeApart clears all three before another
 * rig starts.
 */
#include "GameRig.h"

#include "audio/SoundController_Limelight.h"
#include "engine/core/Inspector.h"
#include "game/Container_Limelight.h"

void GameRig::startGame(engine::SymbolLibrary& library, std::shared_ptr<engine::Container> host,
                        const std::function<void(Limelight&)>& beforeMain) {
    Limelight::resetSession();
    engine::Inspector::drainEvents();
    Limelight::setLibrary(&library);
    game = std::make_shared<Limelight>();
    host_ = std::move(host);
    if (host_) {
        platform.stage().addChild(host_);
        host_->addChild(game);
    } else {
        platform.stage().addChild(game);
    }
    if (beforeMain) beforeMain(*game);
    game->Main();
}

void GameRig::startLevel(int level) {
    Limelight::currentLevel = level;
    game->startLevel();
}

// May be called twice, as happens when a derived rig calls it and the base destructor follows:
// game and host_ are tested first and are null the second time.
void GameRig::takeApart() {
    if (game) {
        if (game->container) game->container->removeListeners();
        engine::stopAll(game.get());
        if (auto* p = game->parent()) p->removeChild(game.get());
        game.reset();
    }
    if (host_) {
        if (auto* p = host_->parent()) p->removeChild(host_.get());
        host_.reset();
    }
    Limelight::soundController.reset();
    Limelight::setLibrary(nullptr);
    Limelight::resetSession();
    engine::Inspector::drainEvents();
}
