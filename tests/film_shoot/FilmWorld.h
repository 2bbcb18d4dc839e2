#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StageWorld.h"
#include "stages/film_shoot/Step5_Limelight.h"

// The game started and sent into the film shoot, as the tutorial's Start button does.
struct FilmWorld : StageWorld {
    // The screen the game runs on: its pixels, and the visible area stretched over them
    // (800 x 480, or 800 x 600 on a tall screen, as the host chooses).
    struct Screen {
        int width = 800, height = 480;
        int areaHeight = 480;
    };

    explicit FilmWorld(std::uint64_t seed = 1) : FilmWorld(seed, Screen{800, 480, 480}) {}
    FilmWorld(std::uint64_t seed, Screen screen);

    Screen screen;

    Step5_Limelight* stage() const { return dynamic_cast<Step5_Limelight*>(step()); }

    // Presses and releases on the middle of the element on the screen, through the
    // platform's pointer; the name of what took the press, or "" when it is not shown.
    std::string tap(const std::string& path) { return tapOnScreen(path).value_or(""); }
    // The finger moves to the screen's pixel under p (a touch lands on a pixel, which on
    // a scaled screen is seldom a whole stage unit).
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
    // A small child holds the viewfinder: her finger goes where Pippa's face was `lag`
    // ticks ago and wobbles up to `wobble` units each way. The ticks until the focus is
    // complete, or -1 after `limit`.
    int childFocus(int lag, double wobble, int limit);
};
