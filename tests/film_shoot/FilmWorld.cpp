/*
 * Drives the film shoot level for tests through the platform's pointer. Each walk first runs the
 * one before it, then taps the next thing and waits until the stage accepts presses again, so a
 * test calls just the walk for the phase it wants, once on a fresh world.
 */
#include "FilmWorld.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "engine/display/Stage.h"
#include "game/Container_Limelight.h"

std::string FilmWorld::tap(const std::string& path) {
    const std::optional<engine::Point> at = middleOnScreen(path);
    if (!at) return "";
    const engine::Point p = *at;
    engine::DisplayObject* target = platform.stage().targetAt(p);
    // The name is copied before the press, since handling the press may remove the target.
    const std::string name = target ? target->name() : "";
    platform.press(p);
    platform.release(p);
    return name;
}

void FilmWorld::moveTo(engine::Point p) { platform.move(p); }

engine::Point FilmWorld::faceMiddle() const {
    engine::DisplayObject* face = stage() ? stage()->body() ? stage()->body()->childByName("hitFace") : nullptr : nullptr;
    // Without a stage, body or face the point lies off the screen, so the pointer rests on
    // nothing.
    return face ? face->bounds(nullptr).centre() : engine::Point{-100, -100};
}

void FilmWorld::pressStart() {
    until([&] { return label("popMc.mc") == "end"; });
    tap("popMc.mc.btnStart");
}

void FilmWorld::toLights() {
    pressStart();
    until([&] { return frame("hand1") == 3 && !stage()->isBusy; });
}

void FilmWorld::toCamera() {
    toLights();
    tap("hitLight");
    until([&] { return frame("hand1") == 4 && !stage()->isBusy; });
}

void FilmWorld::toClapper() {
    toCamera();
    tap("camera");
    until([&] { return frame("hand1") == 5 && !stage()->isBusy; });
}

void FilmWorld::toCloseUp() {
    toClapper();
    tap("clapperMc");
    until([&] { return stage()->currentFrame() == 2 && frame("tutMc") > 1 && !clip("tutMc")->isPlaying(); });
}

void FilmWorld::toFollowing() {
    toCloseUp();
    tap("tutMc.btnClose");
}

void FilmWorld::focus(int limit) {
    until(
        [&] {
            if (stage()->endFlag) return true;
            // Repeated at every check because the face keeps moving.
            moveTo(faceMiddle());
            return false;
        },
        limit);
}
