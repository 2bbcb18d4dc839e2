#include "StageWorld.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "engine/display/Leaves.h"
#include "engine/display/Stage.h"
#include "game/Container_Limelight.h"

namespace {
engine::HeadlessOptions realAssetOptions() {
    engine::HeadlessOptions o;
    o.assetRoot = LIMELIGHT_ASSETS;
    return o;
}
}  // namespace

StagePlatform::StagePlatform() : engine::HeadlessPlatform(realAssetOptions()) { engine::setPlatform(this); }

StagePlatform::~StagePlatform() {
    if (engine::platform() == this) engine::setPlatform(nullptr);
}

engine::SymbolLibrary& realAssets() {
    static engine::SymbolLibrary lib = [] {
        engine::SymbolLibrary l(LIMELIGHT_ASSETS);
        l.loadFolder("symbols");
        return l;
    }();
    return lib;
}

StageWorld::StageWorld(int level, std::uint64_t seed) {
    Limelight::resetSession();
    engine::Inspector::drainEvents();
    Limelight::setLibrary(&realAssets());
    engine::Random::shared().reseed(seed);
    game = std::make_shared<Limelight>();
    platform.stage().addChild(game);
    game->Main();
    Limelight::currentLevel = level;
    game->startLevel();
    sounds();
}

StageWorld::~StageWorld() {
    if (game->container) game->container->removeListeners();
    engine::stopAll(game.get());
    if (game->parent()) game->parent()->removeChild(game.get());
    game.reset();
    Limelight::soundController.reset();
    engine::Inspector::drainEvents();
}

TimedStep_Limelight* StageWorld::step() const {
    return game->container ? dynamic_cast<TimedStep_Limelight*>(game->container->step.get()) : nullptr;
}

engine::DisplayObject* StageWorld::find(const std::string& path) const {
    TimedStep_Limelight* s = step();
    engine::DisplayObject* at = s;
    std::stringstream parts(path);
    std::string part;
    while (at && std::getline(parts, part, '.')) {
        auto* box = dynamic_cast<engine::Container*>(at);
        at = box ? (at == s ? s->element(part) : box->childByName(part)) : nullptr;
    }
    return at;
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

int StageWorld::until(const std::function<bool()>& pred, int limit) {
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
    const double x0 = std::max(b.x, 0.0), y0 = std::max(b.y, 0.0);
    const double x1 = std::min(b.x + b.width, double(platform.visibleWidth())),
                 y1 = std::min(b.y + b.height, double(platform.visibleHeight()));
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return engine::Point{(x0 + x1) / 2, (y0 + y1) / 2};
}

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
