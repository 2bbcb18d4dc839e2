/*
 * Keeps the how-to-play page up until its Back button is clicked, then asks the controller to
 * remove it. Listening starts in init and ends with that click, so showing the page again needs
 * another init.
 */
#include "screens/Instruction_Limelight.h"

#include "audio/SoundController_Limelight.h"
#include "engine/assets/ClassRegistry.h"
#include "game/Limelight.h"
#include "screens/ScreenSupport.h"

using engine::EventType;

void Instruction_Limelight::init() {
    addListener(EventType::Click, this, [this](engine::Event& e) { onClick(e); }, weak_from_this());
}

void Instruction_Limelight::removeListeners() { removeListener(EventType::Click, this); }

bool Instruction_Limelight::listening() const { return hasListener(EventType::Click, this); }

void Instruction_Limelight::onClick(engine::Event& e) {
    if (screens::targetName(e) != "BtnBack") return;
    Limelight* game = screens::controllerOf(this);
    // Stops listening first, so the removal is requested once. The sound plays even when no
    // controller is found.
    removeListeners();
    if (game) game->removeInstructionScreen();
    screens::playSound(SoundController_Limelight::SOUND_SELECTION);
}

namespace {
struct Registration {
    Registration() { engine::ClassRegistry::add<Instruction_Limelight>("Instruction_Limelight"); }
    ~Registration() { engine::ClassRegistry::remove("Instruction_Limelight"); }
} registration;
}  // namespace
