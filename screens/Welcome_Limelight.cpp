/*
 * Turns presses on the main menu into calls on the game controller. Nothing is heard until init
 * has run; each click then reaches onClick, which picks its branch by the name of the element
 * pressed and finds the controller by walking up the tree. Without a controller no screen is
 * opened and nothing is closed.
 */
#include "screens/Welcome_Limelight.h"

#include "audio/SoundController_Limelight.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/platform/Platform.h"
#include "game/Limelight.h"
#include "screens/ScreenSupport.h"

using engine::EventType;

void Welcome_Limelight::init() {
    // Where the game cannot close itself (a web page), no button offers to.
    if (engine::Platform* p = engine::platform(); p && !p->closesItself())
        if (engine::DisplayObject* close = screens::findNamed(*this, "BtnClose")) close->setVisible(false);
    addListener(EventType::Click, this, [this](engine::Event& e) { onClick(e); }, weak_from_this());
}

void Welcome_Limelight::remove() { removeListener(EventType::Click, this); }

bool Welcome_Limelight::listening() const { return hasListener(EventType::Click, this); }

void Welcome_Limelight::onClick(engine::Event& e) {
    const std::string name = screens::targetName(e);
    Limelight* game = screens::controllerOf(this);
    if (name == "BtnPlay") {
        // Stop listening first, so a second press while the tutorial builds does nothing.
        remove();
        if (game) game->createTutorial();
        screens::playSound(SoundController_Limelight::SOUND_SELECTION);
    } else if (name == "BtnInstruction") {
        // Unlike Play, this branch and the settings one leave the listener in place, so the menu
        // still answers once the screen above it has gone.
        if (game) game->createInstruction();
        screens::playSound(SoundController_Limelight::SOUND_SELECTION);
    } else if (name == "BtnSetting") {
        if (game) game->createSetting();
        screens::playSound(SoundController_Limelight::SOUND_SELECTION);
    } else if (name == "BtnMoreGame") {
        screens::playSound(SoundController_Limelight::SOUND_SELECTION);
    } else if (name == "BtnClose") {
        if (game) {
            // Set first, so the flag is already up while closeGame runs.
            game->goingToClose = true;
            game->closeGame();
        }
    }
}

namespace {
struct Registration {
    Registration() { engine::ClassRegistry::add<Welcome_Limelight>("Welcome_Limelight"); }
    ~Registration() { engine::ClassRegistry::remove("Welcome_Limelight"); }
} registration;
}  // namespace
