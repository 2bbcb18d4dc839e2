#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StageWorld.h"
#include "stages/film_shoot/Step5_Limelight.h"

// The game started and sent into the film shoot, as the tutorial's Start button does.
struct FilmWorld : StageWorld {
    explicit FilmWorld(std::uint64_t seed = 1) : StageWorld(5, seed) {}

    Step5_Limelight* stage() const { return dynamic_cast<Step5_Limelight*>(step()); }

    // Presses and releases on the middle of the element on the screen, through the
    // platform's pointer; the name of what took the press, or "" when it is not shown.
    std::string tap(const std::string& path);
    void moveTo(engine::Point p);
    engine::Point faceMiddle() const;

    // ---- playing the stage ----
    void pressStart();
    void toLights();     // story closed, the director has called "lights"
    void toCamera();     // lights on, the director has called "camera"
    void toClapper();    // camera rolling, the clapperboard waits
    void toCloseUp();    // clapperboard struck, kiss, zoom in: the help panel is open
    void toFollowing();  // the help panel closed: the viewfinder follows
    // Keeps the pointer on her face until the focus is complete.
    void focus(int limit = 3000);
};
