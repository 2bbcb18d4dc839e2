#pragma once
#include "audio/SoundToggle.h"

// Sound effects on and off: `s3` mutes, `s4` brings them back at 100.
class SoundSymbol1_Limelight : public SoundToggle {
public:
    SoundSymbol1_Limelight();
};
