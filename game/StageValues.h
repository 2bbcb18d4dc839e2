#pragma once

// What differs between the timed stages around their own game: one row per stage.
struct StageValues {
    enum class Stars {
        BySecondsLeft,  // > 60 s: 3, 31-60 s: 2, else 1; rated when the panel opens
        ByScore,        // > 700: 3, 301-700: 2, else 1; rated by the stage at its level end
    };
    enum class CountSound {
        UntilBothDone,   // starts with the first score step, stops when both count-ups are done
        UntilBonusDone,  // ... or as soon as the bonus count-up is done
        Silent,          // the panel counts in silence (a score sound still stops with the bonus)
    };

    int level = 0;
    int timeLimit = 0;  // seconds on the clock at the start
    int bonusRate = 0;  // points per second left
    Stars stars = Stars::BySecondsLeft;
    int* starField = nullptr;   // the session field of this stage's stars
    int* totalField = nullptr;  // the session field of this stage's total
    int waitTicks = 0;          // after the panel settles, before counting
    CountSound countSound = CountSound::UntilBothDone;
    int nextLevel = 0;          // whose tutorial Next shows; 0: the win screen
    bool panelStopsLaugh = true;  // opening the panel stops the laugh and the wheel
    void (*replayReset)() = nullptr;  // further session fields a Replay resets
};

// The row of a timed stage by level number; null for a level without a clock (2).
const StageValues* stageValues(int level);
