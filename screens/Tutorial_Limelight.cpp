/*
 * Turns the clip to one level's page and holds it there; a press of btnStart asks the controller
 * to start the level and then ends listening.
 */
#include "screens/Tutorial_Limelight.h"

#include "audio/SoundController_Limelight.h"
#include "engine/assets/ClassRegistry.h"
#include "game/Limelight.h"
#include "screens/ScreenSupport.h"

using engine::EventType;

void Tutorial_Limelight::constructed() {
    // The pages never play through by themselves.
    stop();
    addFrameScript(1, [](engine::Clip& c) { c.stop(); });
}

void Tutorial_Limelight::init() {
    // The key `this` is what remove() and listening() look this listener up by.
    addListener(EventType::Click, this, [this](engine::Event& e) { onClick(e); }, weak_from_this());
    // Level 2, for example, turns to "fr_2", so currentLevel must be set before init() runs.
    gotoAndStop(pageLabel(Limelight::currentLevel));
    screens::showPointer(this);
}

void Tutorial_Limelight::remove() { removeListener(EventType::Click, this); }

bool Tutorial_Limelight::listening() const { return hasListener(EventType::Click, this); }

void Tutorial_Limelight::onClick(engine::Event& e) {
    if (screens::targetName(e) != "btnStart") return;
    if (Limelight* game = screens::controllerOf(this)) game->startLevel();
    screens::playSound(SoundController_Limelight::SOUND_SELECTION);
    remove();
}

namespace {
struct Registration {
    Registration() { engine::ClassRegistry::add<Tutorial_Limelight>("Tutorial_Limelight"); }
    ~Registration() { engine::ClassRegistry::remove("Tutorial_Limelight"); }
} registration;
}  // namespace
