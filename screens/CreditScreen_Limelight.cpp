/*
 * Waits for a click on the Back button and then has the controller take the credits down. init
 * must run for the screen to react, and leaving detaches the listener again.
 */
#include "screens/CreditScreen_Limelight.h"

#include "audio/SoundController_Limelight.h"
#include "engine/assets/ClassRegistry.h"
#include "game/Limelight.h"
#include "screens/ScreenSupport.h"

using engine::EventType;

void CreditScreen_Limelight::init() {
    addListener(EventType::Click, this, [this](engine::Event& e) { onClick(e); }, weak_from_this());
}

void CreditScreen_Limelight::removeListeners() { removeListener(EventType::Click, this); }

bool CreditScreen_Limelight::listening() const { return hasListener(EventType::Click, this); }

void CreditScreen_Limelight::onClick(engine::Event& e) {
    if (screens::targetName(e) != "BtnBack") return;
    Limelight* game = screens::controllerOf(this);
    // Detached before the controller is called, so another click cannot ask for the removal twice.
    // Without a controller the screen only stops listening and plays the sound.
    removeListeners();
    if (game) game->removeCreditScreen();
    screens::playSound(SoundController_Limelight::SOUND_SELECTION);
}

namespace {
struct Registration {
    Registration() { engine::ClassRegistry::add<CreditScreen_Limelight>("CreditScreen_Limelight"); }
    ~Registration() { engine::ClassRegistry::remove("CreditScreen_Limelight"); }
} registration;
}  // namespace
