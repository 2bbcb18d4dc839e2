#pragma once
#include "audio/SoundToggle.h"

// Music on and off: `s1` mutes, `s2` brings it back at 40.
class SoundSymbol_Limelight : public SoundToggle {
public:
    SoundSymbol_Limelight();
};
