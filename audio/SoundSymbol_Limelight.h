#pragma once
#include "audio/SoundToggle.h"

// Music on and off: `s1` mutes, `s2` brings it back at 40.
class SoundSymbol_Limelight : public SoundToggle {
public:
    SoundSymbol_Limelight();
    // The music's mute flag and volume; every toggle of this kind uses the last handed.
    static void hand(Channel channel);

private:
    static Channel& channel();
};
