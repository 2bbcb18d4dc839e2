/*
 * Builds a real game on a headless stage, starts level 2 and drives it as a player would, by
 * pressing points and ticking frames. Helpers find things by dotted instance names, press their
 * middles, then tick until the room's own state shows the step is done. The session, library,
 * random source and sound controller are shared statics, so the constructor resets or replaces
 * them and the destructor clears up. Sounds are read back from the inspector's event queue.
 */
#include "RoomWorld.h"

#include <sstream>

#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "game/Container_Limelight.h"

using SC = SoundController_Limelight;

// Loaded on the first call and kept for the rest of the run, so every world shares it and the
// pointer given to the game stays valid.
engine::SymbolLibrary& roomLibrary() {
    static engine::SymbolLibrary lib = [] {
        engine::SymbolLibrary l(LIMELIGHT_ASSETS);
        l.loadFolder("symbols");
        return l;
    }();
    return lib;
}

// The order matters: old session and events go first, library and seed are set before the game
// exists, and the visit's flags are set after Main() but before startLevel().
RoomWorld::RoomWorld(bool guided, std::uint64_t seed) {
    Limelight::resetSession();
    engine::Inspector::drainEvents();
    Limelight::setLibrary(&roomLibrary());
    engine::Random::shared().reseed(seed);
    game = std::make_shared<Limelight>();
    platform.stage().addChild(game);
    game->Main();
    Limelight::isMakeUp = guided;
    if (!guided) {
        Limelight::lTime = savedTime;
        Limelight::lScore = savedScore;
    }
    Limelight::currentLevel = 2;
    game->startLevel();
    if (!guided) Limelight::soundController->playMusic(SC::MUSIC_INGAME4);
}

// Listeners come off and clips stop while the game is still whole; only then does it leave the
// stage and get released.
RoomWorld::~RoomWorld() {
    if (game->container) game->container->removeListeners();
    engine::stopAll(game.get());
    if (game->parent()) game->parent()->removeChild(game.get());
    game.reset();
    Limelight::soundController.reset();
    engine::Inspector::drainEvents();
}

Step2_Limelight* RoomWorld::room() const {
    return game->container ? dynamic_cast<Step2_Limelight*>(game->container->step.get()) : nullptr;
}

// Null when a step is missing or its parent is no container; an empty path gives the room itself.
engine::DisplayObject* RoomWorld::find(const std::string& path) const {
    Step2_Limelight* r = room();
    engine::DisplayObject* at = r;
    std::stringstream parts(path);
    std::string part;
    while (at && std::getline(parts, part, '.')) {
        auto* box = dynamic_cast<engine::Container*>(at);
        // The first name anywhere in the room, the rest step by step.
        at = box ? (at == r ? r->element(part) : box->childByName(part)) : nullptr;
    }
    return at;
}

engine::Clip* RoomWorld::clip(const std::string& path) const { return dynamic_cast<engine::Clip*>(find(path)); }

std::string RoomWorld::label(const std::string& path) const {
    engine::Clip* c = clip(path);
    return c ? c->currentLabel() : "(missing " + path + ")";
}

int RoomWorld::frame(const std::string& path) const {
    engine::Clip* c = clip(path);
    return c ? c->currentFrame() : -1;
}

// Counts from 1 at the label: with a label on frame 40, frame 49 gives 10.
int RoomWorld::animFrame() const {
    engine::Clip* p = clip("pippa");
    return p ? p->currentFrame() - p->frameOfLabel(p->currentLabel()) + 1 : -1;
}

void RoomWorld::tick(int n) { platform.tick(n); }

// Returns the ticks used, 0 if already true, or -1 after the limit. A limit of 3 means four tests
// and three ticks.
int RoomWorld::until(const std::function<bool()>& pred, int limit) {
    for (int i = 0; i <= limit; ++i) {
        if (pred()) return i;
        if (i < limit) tick();
    }
    return -1;
}

engine::Point RoomWorld::centre(const std::string& path) const {
    engine::DisplayObject* o = find(path);
    return o ? o->bounds(nullptr).centre() : engine::Point{-1000, -1000};
}

// True means the press was sent, not that this object received it; something lying over it may.
bool RoomWorld::tap(const std::string& path) {
    engine::DisplayObject* o = find(path);
    if (!o || !o->visibleOnStage()) return false;
    tapAt(o->bounds(nullptr).centre());
    return true;
}

void RoomWorld::tapAt(engine::Point p) {
    platform.press(p);
    platform.release(p);
}

std::string RoomWorld::targetAt(engine::Point p) {
    engine::DisplayObject* t = platform.stage().targetAt(p);
    return t ? t->name() : "";
}

// Sound events lose their prefix, music starts keep theirs, and other events are dropped.
void RoomWorld::collect() {
    for (const std::string& e : engine::Inspector::drainEvents()) {
        if (e.rfind("sound ", 0) == 0) events_.push_back(e.substr(6));
        else if (e.rfind("music play ", 0) == 0) events_.push_back(e);
    }
}

std::vector<std::string> RoomWorld::sounds() {
    collect();
    std::vector<std::string> out;
    out.swap(events_);
    return out;
}

// Takes the whole log, so lines other than the one asked for are gone afterwards too.
bool RoomWorld::heard(const std::string& line) {
    for (const std::string& s : sounds())
        if (s == line) return true;
    return false;
}

std::string RoomWorld::music() const {
    return Limelight::soundController ? Limelight::soundController->currentMusicName() : "none";
}

bool RoomWorld::idle() const {
    Step2_Limelight* r = room();
    return r && r->canPick && !r->isBusy && r->dragObject.empty() && (anim() == "normal");
}

// Icons count from 1, the tool list from 0.
void RoomWorld::openTool(int icon) {
    tap("btnIcon" + std::to_string(icon));
    const std::string tool = Step2_Limelight::tools()[icon - 1];
    until([&] { return room()->canPick && clip("popMc")->visible() && label("popMc") == tool; });
}

void RoomWorld::closePopUp() {
    tap("btnClose");
    until([&] { return room()->canPick && frame("giftMc") == 1; });
}

void RoomWorld::pickHairstyle(int n) {
    tap("styleAnim" + std::to_string(n));
    until([&] { return anim() == "normal"; });
}

// Names starting with s, such as s2, go with the brush; others, such as c2, with the blusher.
void RoomWorld::dip(const std::string& colour) {
    const bool eye = colour[0] == 's';
    tap(eye ? "brush" : "blusher");
    tap(colour);
    until([&] { return room()->dragObject == (eye ? "Dbrush" : "Dblusher") && !room()->startProcess; });
}

void RoomWorld::paint(const std::string& colour) {
    dip(colour);
    tapAt(face());
    // until() tests before it ticks, so without this tick a room still idle from before would end
    // the wait at once.
    tick();
    until([&] { return idle(); });
}

void RoomWorld::paintLips(int lipstick) {
    tap("lip" + std::to_string(lipstick));
    tapAt(face());
    tick();
    until([&] { return idle(); });
}
