#pragma once
#include "engine/display/Clip.h"

// Shown when a stage's clock runs out: the scores so far, Replay (the same stage again,
// without its tutorial page) and Play again (home).
class YouLose_Limelight : public engine::Clip {
public:
    void init();
    void remove();
    bool listening() const;
    void onClick(engine::Event& e);
    // Per tick: counts towards handing the screen back to the host.
    void onCallPack(engine::Event& e);
    void callMainScreen();

    int scores = 0;
    int winCounter = 0;

    static constexpr int handBackTicks = 80;
};
