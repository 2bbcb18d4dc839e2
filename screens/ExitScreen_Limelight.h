#pragma once
#include "engine/display/Clip.h"

// "Leave the game?" over the welcome screen, brought by the back key. The panel slides
// in from above on real time; Yes and No act only once it has arrived.
class ExitScreen_Limelight : public engine::Clip {
public:
    // Listens for presses (once) and starts the slide-in.
    void init();
    // Stops listening and ends the slide-in where it is.
    void removeListeners();
    bool listening() const;
    void onDown(engine::Event& e);

    // The panel has arrived: Yes and No may act.
    bool canClick = false;

    static constexpr double popupX = 400, popupStartY = -240, popupEndY = 265, slideSeconds = 0.6;
    static constexpr double patchX = 400, patchY = 240, patchAlpha = 0.9, fadeSeconds = 0.2;

protected:
    void constructed() override;
};
