#include "ShootWorld.h"

#include <algorithm>
#include <sstream>

#include "audio/SoundController_Limelight.h"
#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "engine/display/Leaves.h"
#include "engine/display/Stage.h"
#include "game/Container_Limelight.h"

void ShootWorld::pressStart() {
    until([&] { return label("popMc.mc") == "end"; });
    tap("popMc.mc.btnStart");
}

void ShootWorld::comeBackFromMakeup() {
    // No child is back from the room within a third of a second of the Start that sent
    // Pippa there: the next Start, at the same spot, would be that Start's second tap.
    tick(8);
    Limelight::returnFlag = true;
    Limelight::currentLevel = 1;
    game->startLevel();
}

void ShootWorld::toPosing() {
    pressStart();
    until([&] { return Limelight::currentLevel == 2; });
    comeBackFromMakeup();
    pressStart();
    until([&] { return stage() && stage()->canPose && !stage()->isBusy; });
    // The child's first tap on the set comes later than a double tap's second on Start.
    tick(8);
}

void ShootWorld::pose() {
    until([&] { return stage()->canPose && stage()->canPick && !stage()->isBusy && stage()->currentFrame() == 1; });
    tap("pippa.innerPippa");
    // Either flag ends the wait, so a pose after which picking is switched off does not hang here.
    until([&] { return !stage()->isBusy || !stage()->canPick; });
}

void ShootWorld::toCameras() {
    while (!Limelight::isPos3) pose();
    pressStart();
    until([&] { return stage()->isCamShoot; });
}

void ShootWorld::photo(const std::string& camera) {
    const bool first = camera == "camera";
    until([&] { return (first ? stage()->canPick : stage()->canPick1) && !stage()->pippaBusy; });
    tap(camera + (first ? ".camClickMc" : ".camClickMc1"));
}

void ShootWorld::untilPippaIsFree() {
    // The tenth photo sets endFlag, which ends the wait as well.
    until([&] { return !stage()->pippaBusy || stage()->endFlag; });
}
