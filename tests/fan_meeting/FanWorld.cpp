#include "FanWorld.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "engine/display/Stage.h"
#include "game/Container_Limelight.h"

engine::SymbolLibrary& fanLibrary() {
    static engine::SymbolLibrary lib = [] {
        engine::SymbolLibrary l(LIMELIGHT_ASSETS);
        l.loadFolder("symbols");
        return l;
    }();
    return lib;
}

FanWorld::FanWorld(std::uint64_t seed) {
    Limelight::resetSession();
    engine::Inspector::drainEvents();
    Limelight::setLibrary(&fanLibrary());
    engine::Random::shared().reseed(seed);
    game = std::make_shared<Limelight>();
    platform.stage().addChild(game);
    game->Main();
    Limelight::currentLevel = 3;
    game->startLevel();
    sounds();
}

FanWorld::~FanWorld() {
    if (game->container) game->container->removeListeners();
    engine::stopAll(game.get());
    if (game->parent()) game->parent()->removeChild(game.get());
    game.reset();
    Limelight::soundController.reset();
    engine::Inspector::drainEvents();
}

Step3_Limelight* FanWorld::stage() const {
    return game->container ? dynamic_cast<Step3_Limelight*>(game->container->step.get()) : nullptr;
}

engine::DisplayObject* FanWorld::find(const std::string& path) const {
    Step3_Limelight* s = stage();
    engine::DisplayObject* at = s;
    std::stringstream parts(path);
    std::string part;
    while (at && std::getline(parts, part, '.')) {
        auto* box = dynamic_cast<engine::Container*>(at);
        at = box ? (at == s ? s->element(part) : box->childByName(part)) : nullptr;
    }
    return at;
}

engine::Clip* FanWorld::clip(const std::string& path) const { return dynamic_cast<engine::Clip*>(find(path)); }
int FanWorld::frame(const std::string& path) const {
    engine::Clip* c = clip(path);
    return c ? c->currentFrame() : -1;
}
std::string FanWorld::label(const std::string& path) const {
    engine::Clip* c = clip(path);
    return c ? c->currentLabel() : "(missing " + path + ")";
}

void FanWorld::tick(int n) { platform.tick(n); }

int FanWorld::until(const std::function<bool()>& pred, int limit) {
    for (int i = 0; i <= limit; ++i) {
        if (pred()) return i;
        if (i < limit) tick();
    }
    return -1;
}

std::string FanWorld::tap(const std::string& path) {
    engine::DisplayObject* o = find(path);
    if (!o || !o->visibleOnStage()) return "";
    engine::Rect b = o->bounds(nullptr);
    const double x0 = std::max(b.x, 0.0), y0 = std::max(b.y, 0.0);
    const double x1 = std::min(b.x + b.width, 800.0), y1 = std::min(b.y + b.height, 480.0);
    if (x1 <= x0 || y1 <= y0) return "";
    engine::Point p{(x0 + x1) / 2, (y0 + y1) / 2};
    engine::DisplayObject* target = platform.stage().targetAt(p);
    const std::string name = target ? target->name() : "";
    platform.press(p);
    platform.release(p);
    return name;
}

void FanWorld::moveTo(engine::Point p) { platform.move(p); }

std::vector<std::string> FanWorld::sounds() {
    for (const std::string& e : engine::Inspector::drainEvents())
        if (e.rfind("sound ", 0) == 0) events_.push_back(e.substr(6));
    std::vector<std::string> out;
    out.swap(events_);
    return out;
}

bool FanWorld::heard(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string FanWorld::field(const std::string& name) const {
    auto v = stage() ? stage()->field(name) : std::nullopt;
    return v ? *v : "(none)";
}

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
