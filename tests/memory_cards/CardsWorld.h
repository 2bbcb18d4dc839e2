#pragma once
#include <cstdint>
#include <string>

#include "StageWorld.h"
#include "audio/SoundController_Limelight.h"
#include "engine/display/Stage.h"
#include "stages/memory_cards/Step4_Limelight.h"

// The game started and sent straight into the memory cards stage, as the tutorial's
// Start button does.
struct CardsWorld : StageWorld {
    explicit CardsWorld(std::uint64_t seed = 1) : StageWorld(4, seed) { waitLimit = 2000; }

    Step4_Limelight* stage() const { return dynamic_cast<Step4_Limelight*>(step()); }
    SoundController_Limelight& sound() { return *Limelight::soundController; }
    // Presses and releases on the centre of the clip; false when it is not shown.
    bool tap(const std::string& path) { return clip(path) && tapMiddle(path); }

    // ---- playing the stage ----
    void closeStory();            // waits for the story panel and presses Start
    void waitForPicking();        // until a pick is accepted
    int wantedCard() const;       // the card that shows the wanted pose, 1..4
    int otherCard() const;        // a card that does not
    void pick(int card);          // waits for picking, then taps the card
    void pickWanted();            // waits for picking, then taps the wanted card
    void pickOther();             // ... a card that is not the wanted one
    void waitForNextTurn();       // until the next wanted pose is shown
    void playTutorial();          // story, tutorial turn, into the first timed turn
};
