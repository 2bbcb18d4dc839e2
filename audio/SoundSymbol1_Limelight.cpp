/*
 * Gives the toggle base one Channel shared by the whole kind, and registers the class by name.
 */
#include "audio/SoundSymbol1_Limelight.h"

#include "engine/assets/ClassRegistry.h"

SoundToggle::Channel& SoundSymbol1_Limelight::channel() {
    static Channel c;
    return c;
}

void SoundSymbol1_Limelight::hand(Channel c) { channel() = c; }

// Passes the Channel's address, so a later hand also reaches toggles already made.
SoundSymbol1_Limelight::SoundSymbol1_Limelight() : SoundToggle({"s3", "s4", &channel(), 100}) {}

namespace {
struct Registration {
    Registration() { engine::ClassRegistry::add<SoundSymbol1_Limelight>("SoundSymbol1_Limelight"); }
    ~Registration() { engine::ClassRegistry::remove("SoundSymbol1_Limelight"); }
} registration;
}  // namespace
