#pragma once
// The button sweep: the game ticked on, and at every tick the middle of every button a
// child could press there is hit-tested, and every clip that rests on a frame is looked
// at for art caught halfway through a motion or a fade.
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/display/Clip.h"
#include "engine/platform/HeadlessPlatform.h"

namespace rig {

// Whether presses can reach o at all (it and every container above it let them in).
bool takesPresses(const engine::DisplayObject* o);
// What on a clip's frame is caught between two keys of a motion: "layer (symbol)", or
// empty when everything there stands on a key or holds still.
std::string midMotion(const engine::Clip& c);
// Names of the Btn/btn family, or one of `others`.
std::function<bool(const engine::DisplayObject&)> buttonNames(std::set<std::string> others);

struct ButtonSweep {
    // Which shown objects are buttons (the sweep does not look inside one).
    std::function<bool(const engine::DisplayObject&)> isButton;
    // Whether a shown button that takes presses is checked now (none given: all are).
    std::function<bool(engine::DisplayObject&)> counts;
    // Whether resting clips are looked at, and which of them show a value by their frame
    // (a fill) rather than resting in a pose.
    bool checkResting = true;
    std::function<bool(const engine::Clip&)> showsAValue;
    // Panels that may lie over other buttons while they are open (the story panel over a
    // stage): a button beneath one is left out while it covers it.
    std::set<std::string> panels;
    // Said of a button that missed, after its name (the pop-up open, its pose).
    std::function<std::string(engine::DisplayObject&)> context;
    // Misses of a button are one fault while this says the same of it (none given: the
    // button's name alone).
    std::function<std::string(engine::DisplayObject&)> sameFault;
    // Said first in every failure (the screen swept).
    std::string screen;

    // Ticks `ticks` times, the buttons and clips taken from what root() gives at each
    // tick (stopping once it gives none); `each` runs after the checks of a tick, before
    // it is ticked. Each fault is reported once per sweep object. Returns how many
    // buttons were checked.
    int run(engine::HeadlessPlatform& platform, const std::function<engine::DisplayObject*()>& root, int ticks,
            const std::function<void()>& each = {});

private:
    void checkClips(engine::DisplayObject* root);
    bool checkButton(engine::HeadlessPlatform& platform, engine::DisplayObject* b, int tick);

    std::set<std::string> failed_, unfinished_;
    std::map<const engine::Clip*, int> stillAt_;  // clips that stood still at the last tick
};

}  // namespace rig
