/*
 * Ties the two-frame switch to the music flag and volume, and registers the class by name so that
 * a symbol can be bound to it.
 */
#include "audio/SoundSymbol_Limelight.h"

#include "audio/SoundController_Limelight.h"
#include "engine/assets/ClassRegistry.h"
#include "game/Limelight.h"

namespace {
void setMusicVolume(int percent) {
    if (auto& sc = Limelight::soundController) sc->setMusicVolume(percent);
}
}  // namespace

SoundSymbol_Limelight::SoundSymbol_Limelight() : SoundToggle({"s1", "s2", &Limelight::musicOff, 40, setMusicVolume}) {}

namespace {
struct Registration {
    Registration() { engine::ClassRegistry::add<SoundSymbol_Limelight>("SoundSymbol_Limelight"); }
    // Takes the factory out at teardown, so the registry keeps no callable into an unloaded
    // module.
    ~Registration() { engine::ClassRegistry::remove("SoundSymbol_Limelight"); }
} registration;
}  // namespace
