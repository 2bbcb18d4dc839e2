/*
 * Plays the film shoot through the pointer. The steps form a chain in which each calls the one
 * before it, from pressStart to toFollowing, so a test calls just the last one it needs, on a
 * fresh world. Up to the close-up, each step waits for the stage to show its result before it
 * returns. After that, focus and childFocus steer by faceMiddle and moveTo until endFlag is set.
 */
#include "FilmWorld.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <sstream>

#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "engine/display/Stage.h"
#include "game/Container_Limelight.h"

FilmWorld::FilmWorld(std::uint64_t seed, Screen s) : StageWorld(5, seed), screen(s) {
    platform.setVisibleArea(800, s.areaHeight);
}

// Scales to pixels, drops the fraction and scales back. On a 400 pixel wide screen sx is 0.5, so x
// = 101 becomes pixel 50 and lands at 100.
void FilmWorld::moveTo(engine::Point p) {
    const double sx = double(screen.width) / 800, sy = double(screen.height) / screen.areaHeight;
    platform.move({std::floor(p.x * sx) / sx, std::floor(p.y * sy) / sy});
}

engine::Point FilmWorld::faceMiddle() const {
    engine::DisplayObject* face = stage() ? stage()->body() ? stage()->body()->childByName("hitFace") : nullptr : nullptr;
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
            moveTo(faceMiddle());
            return false;
        },
        limit);
}

int FilmWorld::childFocus(int lag, double wobble, int limit) {
    std::deque<engine::Point> seen;
    int t = 0;
    return until(
        [&] {
            if (stage()->endFlag) return true;
            seen.push_back(faceMiddle());
            // Holds lag + 1 places, so the front is the face lag ticks ago. Until that many are
            // seen, it is the first one.
            if (int(seen.size()) > lag + 1) seen.pop_front();
            // A slow sway, not a jitter: two sines that do not beat in step.
            const double dx = wobble * std::sin(t * 0.23), dy = wobble * std::sin(t * 0.37 + 1);
            ++t;
            const engine::Point at = seen.front();
            moveTo({at.x + dx, at.y + dy});
            return false;
        },
        limit);
}
