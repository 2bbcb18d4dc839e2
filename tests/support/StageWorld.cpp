/*
 * Puts a test into a running level, where it can look, tap and listen. The constructor starts the
 * game and enters the level; tick and until then move time on. Paths are resolved afresh on each
 * call from the container's current step, so lookups follow a change of step, and give null, -1 or
 * a "(missing ...)" text when nothing is there.
 */
#include "StageWorld.h"

#include <algorithm>

#include "Find.h"
#include "audio/SoundController_Limelight.h"
#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "engine/display/Leaves.h"
#include "engine/display/Stage.h"
#include "game/Container_Limelight.h"

// Loaded on the first call and then shared by every world in the process, so a change made to it
// would reach later tests.
engine::SymbolLibrary& realAssets() {
    static engine::SymbolLibrary lib = [] {
        engine::SymbolLibrary l(LIMELIGHT_ASSETS);
        l.loadFolder("symbols");
        return l;
    }();
    return lib;
}

StageWorld::StageWorld(const Entry& entry) {
    // Comes before startGame so that random draws made while starting already follow the entry's
    // seed.
    engine::Random::shared().reseed(entry.seed);
    startGame(realAssets());
    if (entry.beforeStart) entry.beforeStart();
    startLevel(entry.level);
    // Called for its effect: the start's events are drained and dropped, and the test's first
    // sounds() holds only what came later.
    if (!entry.keepStartSounds) sounds();
}

TimedStep_Limelight* StageWorld::step() const {
    return game->container ? dynamic_cast<TimedStep_Limelight*>(game->container->step.get()) : nullptr;
}

engine::DisplayObject* StageWorld::root() const { return step(); }

engine::DisplayObject* StageWorld::element(const std::string& name) const {
    TimedStep_Limelight* s = step();
    return s ? s->element(name) : nullptr;
}

// The first name goes to the step's own element(), which ignores the object passed in; the names
// after it must be direct children.
engine::DisplayObject* StageWorld::find(const std::string& path) const {
    return rig::findPath(
        root(), path, [this](engine::DisplayObject*, const std::string& name) { return element(name); },
        rig::childNamed);
}

engine::Clip* StageWorld::clip(const std::string& path) const { return dynamic_cast<engine::Clip*>(find(path)); }

int StageWorld::frame(const std::string& path) const {
    engine::Clip* c = clip(path);
    return c ? c->currentFrame() : -1;
}

std::string StageWorld::label(const std::string& path) const {
    engine::Clip* c = clip(path);
    return c ? c->currentLabel() : "(missing " + path + ")";
}

std::string StageWorld::text(const std::string& path) const {
    auto* t = dynamic_cast<engine::TextField*>(find(path));
    return t ? t->text() : "(missing " + path + ")";
}

void StageWorld::tick(int n) { platform.tick(n); }

// Checks before the first tick and again after the last. A limit of 3 means up to 4 checks and 3
// ticks, and the result is the number of ticks played.
int StageWorld::until(const std::function<bool()>& pred, std::optional<int> wait) {
    const int limit = wait.value_or(waitLimit);
    for (int i = 0; i <= limit; ++i) {
        if (pred()) return i;
        if (i < limit) tick();
    }
    return -1;
}

std::optional<engine::Point> StageWorld::middleOnScreen(const std::string& path) const {
    engine::DisplayObject* o = find(path);
    if (!o || !o->visibleOnStage()) return std::nullopt;
    engine::Rect b = o->bounds(nullptr);
    // Cuts the box to the visible area: x -50 with width 150 leaves 0 to 100, middle 50. A box
    // that only touches an edge counts as off screen.
    const double x0 = std::max(b.x, 0.0), y0 = std::max(b.y, 0.0);
    const double x1 = std::min(b.x + b.width, double(platform.visibleWidth())),
                 y1 = std::min(b.y + b.height, double(platform.visibleHeight()));
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return engine::Point{(x0 + x1) / 2, (y0 + y1) / 2};
}

engine::Point StageWorld::centre(const std::string& path) const {
    engine::DisplayObject* o = find(path);
    return o ? o->bounds(nullptr).centre() : engine::Point{-1000, -1000};
}

bool StageWorld::tapMiddle(const std::string& path) {
    engine::DisplayObject* o = find(path);
    if (!o || !o->visibleOnStage()) return false;
    tapAt(o->bounds(nullptr).centre());
    return true;
}

std::optional<std::string> StageWorld::tapOnScreen(const std::string& path) {
    const std::optional<engine::Point> at = middleOnScreen(path);
    if (!at) return std::nullopt;
    // Read before the tap, which may change what lies at that point.
    const std::string name = targetAt(*at);
    tapAt(*at);
    return name;
}

void StageWorld::tapAt(engine::Point p) {
    platform.press(p);
    platform.release(p);
}

std::string StageWorld::targetAt(engine::Point p) {
    engine::DisplayObject* t = platform.stage().targetAt(p);
    return t ? t->name() : "";
}

// Sound lines lose their "sound " prefix, music lines stay whole, and drained events of other
// kinds are dropped. The swap leaves events_ empty for the next call.
std::vector<std::string> StageWorld::sounds() {
    for (const std::string& e : engine::Inspector::drainEvents()) {
        if (e.rfind("sound ", 0) == 0) events_.push_back(e.substr(6));
        if (hearMusic && e.rfind("music play ", 0) == 0) events_.push_back(e);
    }
    std::vector<std::string> out;
    out.swap(events_);
    return out;
}

bool StageWorld::heard(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string StageWorld::music() const {
    return Limelight::soundController ? Limelight::soundController->currentMusicName() : "none";
}
