#pragma once
#include "audio/SoundToggle.h"

// Sound effects on and off: `s3` mutes, `s4` brings them back at 100.
class SoundSymbol1_Limelight : public SoundToggle {
public:
    SoundSymbol1_Limelight();
    // The effects' mute flag and volume; every toggle of this kind uses the last handed.
    static void hand(Channel channel);

private:
    static Channel& channel();
};
