/*
 * Ticks a headless game along and reports, as non-fatal gtest failures, buttons whose middle is
 * covered and stopped clips that rest partway through a tween. Each pass asks for the root again,
 * looks at the clips, gathers and hit-tests the buttons, and ticks last, so a frame is judged
 * before the game moves on. The frames clips rested on carry over from one pass to the next. The
 * keys of reported faults last as long as the sweep object, so a second run does not report them
 * again.
 */
#include "Sweep.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/display/Stage.h"

namespace rig {

// mouseEnabled is asked of o itself and mouseChildren of its ancestors, so a container that shuts
// its children out can still take presses.
bool takesPresses(const engine::DisplayObject* o) {
    if (!o->mouseEnabled()) return false;
    for (const engine::Container* p = o->parent(); p; p = p->parent())
        if (!p->mouseChildren()) return false;
    return true;
}

std::string midMotion(const engine::Clip& c) {
    const engine::Timeline* tl = c.timeline();
    if (!tl) return {};
    const int f = c.currentFrame();
    for (const auto& layer : tl->layers)
        for (const auto& p : layer.placements) {
            if (f < p.first || f > p.last) continue;
            for (size_t i = 0; i + 1 < p.keys.size(); ++i) {
                const engine::Keyframe &a = p.keys[i], &b = p.keys[i + 1];
                // Strictly between the keys: with keys at 5 and 10, frames 6 to 9 count and both
                // ends are poses. Without a tween the first key simply holds.
                if (!(a.frame < f && f < b.frame) || !a.tween) continue;
                const bool moves = a.x != b.x || a.y != b.y || a.scaleX != b.scaleX || a.scaleY != b.scaleY ||
                                   a.rotation != b.rotation || a.alpha != b.alpha;
                if (moves) return layer.name + " (" + tl->symbol + ")";
            }
        }
    return {};
}

// The names are moved into the closure, so the predicate can outlive this call. rfind at position
// 0 is a prefix test: BtnPlay passes, PlayBtn needs to be in others.
std::function<bool(const engine::DisplayObject&)> buttonNames(std::set<std::string> others) {
    return [others = std::move(others)](const engine::DisplayObject& o) {
        const std::string& n = o.name();
        return n.rfind("Btn", 0) == 0 || n.rfind("btn", 0) == 0 || others.count(n) > 0;
    };
}

namespace {
template <class Keep>
void collect(engine::DisplayObject* o, const Keep& keep, bool stopThere, std::vector<engine::DisplayObject*>& out) {
    // A hidden object ends the walk for its whole subtree.
    if (!o->visible()) return;
    if (keep(*o)) {
        out.push_back(o);
        if (stopThere) return;
    }
    if (auto* c = dynamic_cast<engine::Container*>(o))
        for (auto& child : c->children()) collect(child.get(), keep, stopThere, out);
}
}  // namespace

void ButtonSweep::checkClips(engine::DisplayObject* root) {
    std::vector<engine::DisplayObject*> clips;
    collect(root, [](const engine::DisplayObject& o) { return dynamic_cast<const engine::Clip*>(&o) != nullptr; },
            false, clips);
    std::map<const engine::Clip*, int> still;
    for (auto* o : clips) {
        auto* c = static_cast<engine::Clip*>(o);
        if (c->isPlaying() || !c->visibleOnStage() || c->alpha() <= 0) continue;
        still[c] = c->currentFrame();
        // A clip is judged when it stands on the same frame for two passes running; the first
        // sighting is just recorded.
        auto was = stillAt_.find(c);
        if (was == stillAt_.end() || was->second != c->currentFrame() || (showsAValue && showsAValue(*c))) continue;
        const std::string what = midMotion(*c);
        // Instances of one symbol resting on the same frame share a key, and so one report.
        const std::string key = c->symbolName() + " " + std::to_string(c->currentFrame());
        if (!what.empty() && unfinished_.insert(key).second)
            ADD_FAILURE() << screen << (screen.empty() ? "" : ": ") << c->name() << " rests on frame "
                          << c->currentFrame() << " with " << what << " caught in mid-motion";
    }
    stillAt_ = std::move(still);
}

// Returns whether the button counted as checked, not whether it passed: a miss also gives true.
bool ButtonSweep::checkButton(engine::HeadlessPlatform& platform, engine::DisplayObject* b, int tick) {
    if (!b->visibleOnStage() || !takesPresses(b) || (counts && !counts(*b))) return false;
    engine::DisplayObject* target = platform.stage().targetAt(b->bounds(nullptr).centre());
    const bool reached = target && (target == b || target->isDescendantOf(b));
    bool underPanel = false;
    // The climb starts at the target itself, so a press on the panel or on something inside it
    // both count.
    for (auto* o = target; o && !underPanel; o = o->parent()) underPanel = panels.count(o->name()) > 0;
    if (reached || underPanel) return true;
    const std::string said = context ? " (" + context(*b) + ")" : "";
    // One message per fault is enough to find the art at fault.
    if (failed_.insert(b->name() + (sameFault ? " " + sameFault(*b) : "")).second)
        ADD_FAILURE() << screen << (screen.empty() ? "" : ": ") << "a tap on the middle of " << b->name() << said
                      << " at tick " << tick << " lands on '" << (target ? target->name() : "") << "'";
    return true;
}

int ButtonSweep::run(engine::HeadlessPlatform& platform, const std::function<engine::DisplayObject*()>& root,
                     int ticks, const std::function<void()>& each) {
    int checked = 0;
    for (int t = 0; t < ticks; ++t) {
        engine::DisplayObject* from = root();
        if (!from) break;
        if (checkResting) checkClips(from);
        // Gathered anew each pass, since these are bare pointers and ticking can change the
        // display tree.
        std::vector<engine::DisplayObject*> buttons;
        collect(from, isButton, true, buttons);
        for (auto* b : buttons)
            if (checkButton(platform, b, t)) ++checked;
        if (each) each();
        platform.tick();
    }
    return checked;
}

}  // namespace rig
