/*
 * Holds the settings in which the timed stages differ and finds them by level number. Each row
 * also points to the session fields its stage writes and, where there is one, to the extra reset a
 * Replay runs.
 */
#include "game/StageValues.h"

#include "game/Limelight.h"

namespace {

void replayStage1() {
    // The story starts over, including the first visit to the makeup room.
    Limelight::gameState.clear();
    Limelight::isChange = Limelight::isPos1 = Limelight::isPos2 = Limelight::isPos3 = false;
    Limelight::isLight = Limelight::isCam = Limelight::isDir = Limelight::isBox = false;
    Limelight::poseCnt = 0;
    Limelight::initCnt = 0;
    Limelight::styleNo = 1;
    Limelight::shadeNo = 1;
}

void clearMakeUp() { Limelight::isMakeUp = false; }

// The next-level column chains the stages 1, 4, 5, 3 and then the win screen, so a changed number
// reroutes the game. The row order itself does not matter to the lookup.
const StageValues rows[] = {
    {1, 180, 10, StageValues::Stars::BySecondsLeft, &Limelight::star1, &Limelight::totalScore1, 3,
     StageValues::CountSound::UntilBothDone, 4, true, replayStage1},
    {4, 180, 5, StageValues::Stars::BySecondsLeft, &Limelight::star2, &Limelight::totalScore2, 4,
     StageValues::CountSound::UntilBonusDone, 5, true, clearMakeUp},
    {5, 120, 5, StageValues::Stars::BySecondsLeft, &Limelight::star3, &Limelight::totalScore3, 5,
     StageValues::CountSound::UntilBothDone, 3, true, nullptr},
    {3, 120, 10, StageValues::Stars::ByScore, &Limelight::star4, &Limelight::totalScore4, 5,
     StageValues::CountSound::Silent, 0, false, clearMakeUp},
};

}  // namespace

const StageValues* stageValues(int level) {
    for (const StageValues& r : rows)
        if (r.level == level) return &r;
    return nullptr;
}
