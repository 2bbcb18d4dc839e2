/*
 * Runs the game headlessly at level 4 and plays its card stage as a finger would. The constructor
 * starts a new session and the destructor takes it down again. Lookups resolve dotted paths from
 * the current stage, taps turn a found clip into a press and release on the platform, and waits
 * advance ticks until a condition holds. The playing helpers at the end are built from these.
 * Sounds come from the shared Inspector event queue, which is emptied at both ends of a world's
 * life so that one test does not hear another.
 */
#include "CardsWorld.h"

#include <sstream>

#include "audio/SoundController_Limelight.h"
#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "engine/display/Leaves.h"
#include "game/Container_Limelight.h"

engine::SymbolLibrary& cardsLibrary() {
    static engine::SymbolLibrary lib = [] {
        engine::SymbolLibrary l(LIMELIGHT_ASSETS);
        l.loadFolder("symbols");
        return l;
    }();
    return lib;
}

CardsWorld::CardsWorld(std::uint64_t seed) {
    Limelight::resetSession();
    engine::Inspector::drainEvents();
    Limelight::setLibrary(&cardsLibrary());
    // Seeded before the game is built, so draws made while the level starts repeat for the same
    // seed.
    engine::Random::shared().reseed(seed);
    game = std::make_shared<Limelight>();
    platform.stage().addChild(game);
    game->Main();
    Limelight::currentLevel = 4;
    game->startLevel();
    // Drops the sounds of starting up; a test hears only what follows.
    sounds();
}

CardsWorld::~CardsWorld() {
    if (game->container) game->container->removeListeners();
    engine::stopAll(game.get());
    // The stage was given the game as a child, so it is detached before the reference here is
    // dropped.
    if (game->parent()) game->parent()->removeChild(game.get());
    game.reset();
    Limelight::soundController.reset();
    engine::Inspector::drainEvents();
}

Step4_Limelight* CardsWorld::stage() const {
    return game->container ? dynamic_cast<Step4_Limelight*>(game->container->step.get()) : nullptr;
}

namespace {
engine::DisplayObject* findPath(Step4_Limelight* stage, const std::string& path) {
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

std::string CardsWorld::text(const std::string& path) const {
    auto* t = dynamic_cast<engine::TextField*>(findPath(stage(), path));
    return t ? t->text() : "(missing " + path + ")";
}

engine::Clip* CardsWorld::clip(const std::string& path) const {
    return dynamic_cast<engine::Clip*>(findPath(stage(), path));
}

std::string CardsWorld::label(const std::string& path) const {
    engine::Clip* c = clip(path);
    return c ? c->currentLabel() : "(missing " + path + ")";
}

int CardsWorld::frame(const std::string& path) const {
    engine::Clip* c = clip(path);
    return c ? c->currentFrame() : -1;
}

void CardsWorld::tick(int n) { platform.tick(n); }

// With limit 2, pred is checked up to three times with two ticks between; 0 means it already held.
int CardsWorld::until(const std::function<bool()>& pred, int limit) {
    for (int i = 0; i <= limit; ++i) {
        if (pred()) return i;
        if (i < limit) tick();
    }
    return -1;
}

// True means only that the press was made, not that anything reacted to it.
bool CardsWorld::tap(const std::string& path) {
    engine::Clip* c = clip(path);
    if (!c || !c->visibleOnStage()) return false;
    engine::Point p = c->bounds(nullptr).centre();
    platform.press(p);
    platform.release(p);
    return true;
}

void CardsWorld::collect() {
    for (const std::string& e : engine::Inspector::drainEvents())
        if (e.rfind("sound ", 0) == 0) events_.push_back(e.substr(6));
}

std::vector<std::string> CardsWorld::sounds() {
    collect();
    std::vector<std::string> out;
    out.swap(events_);
    return out;
}

bool CardsWorld::heard(const std::string& line) {
    for (const std::string& s : sounds())
        if (s == line) return true;
    return false;
}

void CardsWorld::closeStory() {
    until([&] { return frame("popMc.mc") == 2; });
    tap("btnStart");
    until([&] { return frame("popMc") == 1; });
}

void CardsWorld::waitForPicking() {
    until([&] { return stage()->canPick && label("bubbleD") == "canAct"; });
}

// Cards count from 1: a match at index 2 gives 3, and no match gives 0.
int CardsWorld::wantedCard() const {
    const std::string wanted = "fr_" + stage()->jolStr;
    for (size_t i = 0; i < stage()->posArray.size(); ++i)
        if (stage()->posArray[i] == wanted) return int(i) + 1;
    return 0;
}

int CardsWorld::otherCard() const { return wantedCard() == 1 ? 2 : 1; }

void CardsWorld::pick(int card) {
    waitForPicking();
    tap("frameMc.mc.c" + std::to_string(card));
}

void CardsWorld::pickWanted() {
    waitForPicking();
    // Looked up after the wait, so the answer belongs to the turn being picked.
    tap("frameMc.mc.c" + std::to_string(wantedCard()));
}

void CardsWorld::pickOther() {
    waitForPicking();
    tap("frameMc.mc.c" + std::to_string(otherCard()));
}

void CardsWorld::waitForNextTurn() {
    // If the count changes during the wait, the condition fails until it returns to this value.
    const int turn = stage()->poseCnt;
    until([&] { return stage()->showBubbleD && stage()->poseCnt == turn; });
}

void CardsWorld::playTutorial() {
    closeStory();
    pick(1);
    until([&] { return !stage()->isTutorial; });
    waitForNextTurn();
}
