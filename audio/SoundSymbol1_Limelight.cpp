/*
 * Ties the two-frame switch to the sound-effects flag and volume, and keeps its factory in the
 * class registry from static initialisation until teardown.
 */
#include "audio/SoundSymbol1_Limelight.h"

#include "audio/SoundController_Limelight.h"
#include "engine/assets/ClassRegistry.h"
#include "game/Limelight.h"

namespace {
void setSoundVolume(int percent) {
    // Without a controller only the volume call is dropped; the press still changes frame and
    // flag.
    if (auto& sc = Limelight::soundController) sc->setSoundVolume(percent);
}
}  // namespace

SoundSymbol1_Limelight::SoundSymbol1_Limelight()
    : SoundToggle({"s3", "s4", &Limelight::soundOff, 100, setSoundVolume}) {}

namespace {
struct Registration {
    Registration() { engine::ClassRegistry::add<SoundSymbol1_Limelight>("SoundSymbol1_Limelight"); }
    ~Registration() { engine::ClassRegistry::remove("SoundSymbol1_Limelight"); }
} registration;
}  // namespace
