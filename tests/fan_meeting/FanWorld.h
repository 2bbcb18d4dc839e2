#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StageWorld.h"
#include "stages/fan_meeting/Step3_Limelight.h"

// The game started and sent into the fan meeting, as the tutorial's Start button does.
struct FanWorld : StageWorld {
    explicit FanWorld(std::uint64_t seed = 1) : StageWorld(3, seed) {}

    Step3_Limelight* stage() const { return dynamic_cast<Step3_Limelight*>(step()); }

    // Presses and releases on the middle of the element on the screen, through the
    // platform's pointer; the name of what took the press, or "" when it is not shown.
    std::string tap(const std::string& path) { return tapOnScreen(path).value_or(""); }
    std::string field(const std::string& name) const;

    // ---- playing the stage ----
    // Through the opening message and the bus to the play view, the first fan waiting
    // to be served (its hints shown, taps unlocked).
    void closeMessage();
    void toPlayView();
    void toFirstOrder();
    // Serves the fan at a counter by tapping it, and waits until Pippa is free again.
    void serveAt(int counter, int limit = 1500);
    // The first visit served and gone: the clock, patience and arrivals run.
    void finishTutorial();
    // Lets real time pass for the star flight (the manual clock runs with the ticks).
    void landFlight();
};
