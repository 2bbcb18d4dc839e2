#include "ShootWorld.h"

#include <algorithm>
#include <sstream>

#include "audio/SoundController_Limelight.h"
#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "engine/display/Leaves.h"
#include "engine/display/Stage.h"
#include "game/Container_Limelight.h"

engine::SymbolLibrary& shootLibrary() {
    static engine::SymbolLibrary lib = [] {
        engine::SymbolLibrary l(LIMELIGHT_ASSETS);
        l.loadFolder("symbols");
        return l;
    }();
    return lib;
}

ShootWorld::ShootWorld(std::uint64_t seed) {
    Limelight::resetSession();
    engine::Inspector::drainEvents();
    Limelight::setLibrary(&shootLibrary());
    engine::Random::shared().reseed(seed);
    game = std::make_shared<Limelight>();
    platform.stage().addChild(game);
    game->Main();
    Limelight::currentLevel = 1;
    game->startLevel();
    sounds();
}

ShootWorld::~ShootWorld() {
    if (game->container) game->container->removeListeners();
    engine::stopAll(game.get());
    if (game->parent()) game->parent()->removeChild(game.get());
    game.reset();
    Limelight::soundController.reset();
    engine::Inspector::drainEvents();
}

Step1_Limelight* ShootWorld::stage() const {
    return game->container ? dynamic_cast<Step1_Limelight*>(game->container->step.get()) : nullptr;
}

namespace {
engine::DisplayObject* findPath(Step1_Limelight* stage, const std::string& path) {
    engine::DisplayObject* at = stage;
    std::stringstream parts(path);
    std::string part;
    while (at && std::getline(parts, part, '.')) {
        auto* box = dynamic_cast<engine::Container*>(at);
        // The first name anywhere in the stage, the rest step by step.
        at = box ? (at == stage ? stage->element(part) : box->childByName(part)) : nullptr;
    }
    return at;
}
}  // namespace

engine::Clip* ShootWorld::clip(const std::string& path) const {
    return stage() ? dynamic_cast<engine::Clip*>(findPath(stage(), path)) : nullptr;
}

std::string ShootWorld::label(const std::string& path) const {
    engine::Clip* c = clip(path);
    return c ? c->currentLabel() : "(missing " + path + ")";
}

int ShootWorld::frame(const std::string& path) const {
    engine::Clip* c = clip(path);
    return c ? c->currentFrame() : -1;
}

std::string ShootWorld::text(const std::string& path) const {
    auto* t = stage() ? dynamic_cast<engine::TextField*>(findPath(stage(), path)) : nullptr;
    return t ? t->text() : "(missing " + path + ")";
}

void ShootWorld::tick(int n) { platform.tick(n); }

int ShootWorld::until(const std::function<bool()>& pred, int limit) {
    for (int i = 0; i <= limit; ++i) {
        if (pred()) return i;
        if (i < limit) tick();
    }
    return -1;
}

bool ShootWorld::tap(const std::string& path) {
    engine::DisplayObject* o = stage() ? findPath(stage(), path) : nullptr;
    if (!o || !o->visibleOnStage()) return false;
    // The middle of the part that is on the screen (a parked prop may stand half off it).
    engine::Rect b = o->bounds(nullptr);
    const double x0 = std::max(b.x, 0.0), y0 = std::max(b.y, 0.0);
    const double x1 = std::min(b.x + b.width, 800.0), y1 = std::min(b.y + b.height, 480.0);
    if (x1 <= x0 || y1 <= y0) return false;
    engine::Point p{(x0 + x1) / 2, (y0 + y1) / 2};
    platform.press(p);
    platform.release(p);
    return true;
}

std::vector<std::string> ShootWorld::sounds() {
    for (const std::string& e : engine::Inspector::drainEvents()) {
        if (e.rfind("sound ", 0) == 0) events_.push_back(e.substr(6));
        if (e.rfind("music play ", 0) == 0) events_.push_back(e);
    }
    std::vector<std::string> out;
    out.swap(events_);
    return out;
}

bool ShootWorld::heard(const std::vector<std::string>& lines, const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

void ShootWorld::pressStart() {
    until([&] { return label("popMc.mc") == "end"; });
    tap("popMc.mc.btnStart");
}

void ShootWorld::comeBackFromMakeup() {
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
}

void ShootWorld::pose() {
    until([&] { return stage()->canPose && stage()->canPick && !stage()->isBusy && stage()->currentFrame() == 1; });
    tap("pippa.innerPippa");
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
    until([&] { return !stage()->pippaBusy || stage()->endFlag; });
}
