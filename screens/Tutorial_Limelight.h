#pragma once
#include "engine/display/Clip.h"

// The page before each timed stage, showing how it is played; one page per level,
// labelled "fr_" and the level number. Start begins the stage.
class Tutorial_Limelight : public engine::Clip {
public:
    // Listens for clicks (once), turns to the page of the current level, shows the pointer.
    void init();
    void remove();
    bool listening() const;
    void onClick(engine::Event& e);

    static std::string pageLabel(int level) { return "fr_" + std::to_string(level); }

protected:
    void constructed() override;
};
