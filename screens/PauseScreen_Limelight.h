#pragma once
#include "engine/display/Clip.h"

// The overlay over a stage while the application is in the background: resume, home,
// and the music and effects switches. The switches change only the flags; the volumes
// follow when play resumes. The controller puts the pause snapshot beneath it all.
class PauseScreen_Limelight : public engine::Clip {
public:
    // Shows the pointer, listens for clicks (once) and sets both switches from the flags.
    void init();
    void remove();
    bool listening() const;
    void onClick(engine::Event& e);

protected:
    void constructed() override;
};
