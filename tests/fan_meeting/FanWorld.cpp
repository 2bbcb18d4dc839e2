/*
 * Drives the fan meeting stage for tests by taps and bounded waits on its flags; each step towards
 * play runs the one before it, so call just one on a new world.
 */
#include "FanWorld.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "engine/display/Stage.h"
#include "game/Container_Limelight.h"

// A missing stage and an unknown name both read as "(none)".
std::string FanWorld::field(const std::string& name) const {
    auto v = stage() ? stage()->field(name) : std::nullopt;
    return v ? *v : "(none)";
}

// The label alone is not enough: the clip must also have stopped before the tap.
void FanWorld::closeMessage() {
    until([&] { return label("popMc") == "end" && !clip("popMc")->isPlaying(); }, 200);
    tap("popMc.mc.BtnBack");
}

void FanWorld::toPlayView() {
    closeMessage();
    until([&] { return stage()->canAct; }, 1500);
}

void FanWorld::toFirstOrder() {
    toPlayView();
    until([&] { return !stage()->frame6TutFlag; }, 1500);
}

// Any counter but 1 taps hud2.
void FanWorld::serveAt(int counter, int limit) {
    tap(counter == 1 ? "hud1" : "hud2");
    until([&] { return !stage()->pippabusy && !stage()->flightRunning(); }, limit);
}

void FanWorld::landFlight() {
    until([&] { return !stage()->flightRunning(); }, 100);
}

void FanWorld::finishTutorial() {
    toFirstOrder();
    tap("hud1");
    until([&] { return !stage()->isTutorial; }, 1500);
}
