#include "FilmWorld.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "engine/display/Stage.h"
#include "game/Container_Limelight.h"

engine::SymbolLibrary& filmLibrary() {
    static engine::SymbolLibrary lib = [] {
        engine::SymbolLibrary l(LIMELIGHT_ASSETS);
        l.loadFolder("symbols");
        return l;
    }();
    return lib;
}

FilmWorld::FilmWorld(std::uint64_t seed) {
    Limelight::resetSession();
    engine::Inspector::drainEvents();
    Limelight::setLibrary(&filmLibrary());
    engine::Random::shared().reseed(seed);
    game = std::make_shared<Limelight>();
    platform.stage().addChild(game);
    game->Main();
    Limelight::currentLevel = 5;
    game->startLevel();
    sounds();
}

FilmWorld::~FilmWorld() {
    if (game->container) game->container->removeListeners();
    engine::stopAll(game.get());
    if (game->parent()) game->parent()->removeChild(game.get());
    game.reset();
    Limelight::soundController.reset();
    engine::Inspector::drainEvents();
}

Step5_Limelight* FilmWorld::stage() const {
    return game->container ? dynamic_cast<Step5_Limelight*>(game->container->step.get()) : nullptr;
}

engine::DisplayObject* FilmWorld::find(const std::string& path) const {
    Step5_Limelight* s = stage();
    engine::DisplayObject* at = s;
    std::stringstream parts(path);
    std::string part;
    while (at && std::getline(parts, part, '.')) {
        auto* box = dynamic_cast<engine::Container*>(at);
        at = box ? (at == s ? s->element(part) : box->childByName(part)) : nullptr;
    }
    return at;
}

engine::Clip* FilmWorld::clip(const std::string& path) const { return dynamic_cast<engine::Clip*>(find(path)); }
int FilmWorld::frame(const std::string& path) const {
    engine::Clip* c = clip(path);
    return c ? c->currentFrame() : -1;
}
std::string FilmWorld::label(const std::string& path) const {
    engine::Clip* c = clip(path);
    return c ? c->currentLabel() : "(missing " + path + ")";
}

void FilmWorld::tick(int n) { platform.tick(n); }

int FilmWorld::until(const std::function<bool()>& pred, int limit) {
    for (int i = 0; i <= limit; ++i) {
        if (pred()) return i;
        if (i < limit) tick();
    }
    return -1;
}

std::string FilmWorld::tap(const std::string& path) {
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

void FilmWorld::moveTo(engine::Point p) { platform.move(p); }

engine::Point FilmWorld::faceMiddle() const {
    engine::DisplayObject* face = stage() ? stage()->body() ? stage()->body()->childByName("hitFace") : nullptr : nullptr;
    return face ? face->bounds(nullptr).centre() : engine::Point{-100, -100};
}

std::vector<std::string> FilmWorld::sounds() {
    for (const std::string& e : engine::Inspector::drainEvents())
        if (e.rfind("sound ", 0) == 0) events_.push_back(e.substr(6));
    std::vector<std::string> out;
    out.swap(events_);
    return out;
}

bool FilmWorld::heard(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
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
