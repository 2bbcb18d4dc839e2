#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StageWorld.h"
#include "stages/photo_shoot/Step1_Limelight.h"

// The game started and sent into the photo shoot, as the tutorial's Start button does.
struct ShootWorld : StageWorld {
    explicit ShootWorld(std::uint64_t seed = 1) : StageWorld(1, seed) { hearMusic = true; }

    Step1_Limelight* stage() const { return dynamic_cast<Step1_Limelight*>(step()); }

    // Presses and releases on the middle of the element's part on the screen; false when
    // it is not shown.
    bool tap(const std::string& path) { return tapOnScreen(path).has_value(); }

    // ---- playing the stage ----
    void pressStart();        // waits for the story panel to settle and presses Start
    void comeBackFromMakeup();  // what the makeup room's back button does for level 1
    void toPosing();          // first start, makeup room, second start: posing begins
    void pose();              // waits until Pippa can pose, taps her, waits for the pose to end
    void toCameras();         // poses until the third reveal, then starts the camera phase
    void photo(const std::string& camera);  // waits for the camera and taps it in time
    void untilPippaIsFree();
};
