#pragma once
#include "engine/display/Clip.h"

// How to play, over the welcome screen; Back returns to it.
class Instruction_Limelight : public engine::Clip {
public:
    void init();
    void removeListeners();
    bool listening() const;
    void onClick(engine::Event& e);
};
