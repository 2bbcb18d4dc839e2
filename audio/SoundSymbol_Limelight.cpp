/*
 * Points the base toggle at this kind's own shared Channel, and keeps the class registered by name
 * while the program runs.
 */
#include "audio/SoundSymbol_Limelight.h"

#include "engine/assets/ClassRegistry.h"

// Built on first use, so hand works even during static start-up.
SoundToggle::Channel& SoundSymbol_Limelight::channel() {
    static Channel c;
    return c;
}

void SoundSymbol_Limelight::hand(Channel c) { channel() = c; }

SoundSymbol_Limelight::SoundSymbol_Limelight() : SoundToggle({"s1", "s2", &channel(), 40}) {}

namespace {
struct Registration {
    Registration() { engine::ClassRegistry::add<SoundSymbol_Limelight>("SoundSymbol_Limelight"); }
    ~Registration() { engine::ClassRegistry::remove("SoundSymbol_Limelight"); }
} registration;
}  // namespace
