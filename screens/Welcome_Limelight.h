#pragma once
#include "engine/display/Clip.h"

// The main menu: Play, Instructions, Settings and Close (hidden where the game cannot
// close itself, in a web page). The music and effects toggles placed on it act by
// themselves.
class Welcome_Limelight : public engine::Clip {
public:
    // Starts listening for clicks; a second call adds nothing.
    void init();
    void remove();
    bool listening() const;
    void onClick(engine::Event& e);
};
