/*
 * Plays the game with seeded random input on the headless platform and stops at the first broken
 * rule. play() runs one Session, which builds a Launch, steps it until the game asks to exit, a
 * rule fails or the tick budget is spent, and launches again if only the exit ended it. A step
 * makes at most one kind of input and then lets time pass through ticks(), which runs check()
 * after each frame and responsive() at intervals. All input choices come from the one generator
 * finger_, so an added or removed draw changes the rest of the session for a given seed. Counts,
 * reached states and the failure gather in a Report, which can be written as text lines and read
 * back.
 */
#include "tests/soak/Monkey.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <iostream>
#include <memory>
#include <sstream>

#include "audio/SoundController_Limelight.h"
#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "engine/display/Stage.h"
#include "engine/platform/HeadlessPlatform.h"
#include "game/Container_Limelight.h"
#include "game/Limelight.h"
#include "game/Step_Limelight.h"
#include "host/App.h"
#include "links/GrownUpGate_Limelight.h"
#include "links/URLHandler.h"
#include "screens/CreditScreen_Limelight.h"
#include "screens/ExitScreen_Limelight.h"
#include "screens/Instruction_Limelight.h"
#include "screens/PauseScreen_Limelight.h"
#include "screens/SettingScreen_Limelight.h"
#include "screens/Tutorial_Limelight.h"
#include "screens/Welcome_Limelight.h"
#include "screens/YouLose_Limelight.h"
#include "screens/YouWin_Limelight.h"
#include "tests/support/TestLinks.h"

namespace soak {

namespace {

using engine::DisplayObject;
using engine::EventType;
using engine::Point;

// 25 ticks make a second. Nothing the game shows may leave a child without anything to
// press for longer than this (the longest story, praise or transition is far shorter).
constexpr int kQuietLimit = 30 * 25;
// One bound serves the four totals, lScore and a stage's running gameScore.
constexpr int kMaxScore = 100000;
constexpr int kMaxClock = 180;  // seconds: the longest stage clock

// ---------------------------------------------------------------- the display tree

std::string screenName(const DisplayObject* o) {
    // Goes by type, not by the object's own name. An unknown child gets a name starting with "?",
    // which no row of allowedScreens() holds, so check() fails on it.
    if (dynamic_cast<const Welcome_Limelight*>(o)) return "Welcome";
    if (dynamic_cast<const Tutorial_Limelight*>(o)) return "Tutorial";
    if (dynamic_cast<const Container_Limelight*>(o)) return "Container";
    if (dynamic_cast<const YouWin_Limelight*>(o)) return "YouWin";
    if (dynamic_cast<const YouLose_Limelight*>(o)) return "YouLose";
    if (dynamic_cast<const Instruction_Limelight*>(o)) return "Instruction";
    if (dynamic_cast<const SettingScreen_Limelight*>(o)) return "Setting";
    if (dynamic_cast<const CreditScreen_Limelight*>(o)) return "Credit";
    if (dynamic_cast<const ExitScreen_Limelight*>(o)) return "Exit";
    if (dynamic_cast<const PauseScreen_Limelight*>(o)) return "Pause";
    if (dynamic_cast<const GrownUpGate_Limelight*>(o)) return "Gate";
    return "?" + (o ? o->name() : std::string());
}

// The controller's children, bottom to top.
std::string screensOf(const Limelight& g) {
    // Single spaces join the names, as in "Welcome Setting Credit". allowedScreens(), the back-key
    // table and the removal of a trailing " Gate" all depend on this exact form and on the
    // bottom-to-top order.
    std::string out;
    for (const auto& c : g.children()) out += (out.empty() ? "" : " ") + screenName(c.get());
    return out;
}

// What the controller may show in each screen state: the base screen at the bottom and
// the overlays that state allows above it, in the order they open. The grown-up gate may
// stand over any of them.
const std::map<std::string, std::vector<std::string>>& allowedScreens() {
    // Rows are compared as whole strings with what screensOf() gives, so the order of names
    // counts. The gate appears in none of them because check() takes it off the end first.
    static const std::map<std::string, std::vector<std::string>> table = {
        {"menu", {"Welcome", "Welcome Exit"}},
        {"inst", {"Welcome Instruction"}},
        {"setting", {"Welcome Setting"}},
        {"credit", {"Welcome Setting Credit"}},
        {"play", {"Tutorial"}},
        {"game", {"Container"}},
        {"pause", {"Container Pause"}},
        {"win", {"YouWin"}},
        {"lose", {"YouLose"}},
    };
    return table;
}

// Looks only at the object's own listeners; listensAbove() asks the same of its ancestors.
bool takesPresses(const DisplayObject* o) {
    return o->hasListeners(EventType::PointerDown) || o->hasListeners(EventType::Click) ||
           o->hasListeners(EventType::PointerUp);
}

// Starts at the object itself and climbs to the root, because the object under a finger may be a
// plain picture inside a button that does the listening.
bool listensAbove(const DisplayObject* o) {
    for (; o; o = o->parent())
        if (takesPresses(o)) return true;
    return false;
}

// The object pointer is borrowed from the display tree, so it holds only until the tree changes.
// Callers use it for its name at once and afterwards pass on just the point.
struct Spot {
    DisplayObject* object;
    Point at;
};

// Things a finger can reach now: visible, named objects that take input, with their
// centre on the stage.
void reachable(DisplayObject* o, const engine::Stage& stage, std::vector<Spot>& out) {
    // A hidden object ends its whole branch. An unnamed one, or one with mouse input off, is only
    // left out itself, and its children are still searched unless mouseChildren is off.
    if (!o->visible()) return;
    if (o->mouseEnabled() && !o->name().empty()) {
        auto b = o->bounds(nullptr);
        Point c = b.centre();
        // The centre decides, with the far edges excluded: on a stage 800 wide, an object centred
        // at x 800 is left out even though its left half shows.
        if (!b.empty() && c.x >= 0 && c.y >= 0 && c.x < stage.stageWidth() && c.y < stage.stageHeight())
            out.push_back({o, c});
    }
    if (auto* box = dynamic_cast<engine::Container*>(o))
        if (box->mouseChildren())
            for (auto& k : box->children()) reachable(k.get(), stage, out);
}

// The elements steered sessions favour: what screens and stages answer, by name, with
// how strongly a steering finger goes for each.
double answerWeight(const std::string& n) {
    // Weights are relative to the others on screen, and names must match in case: "BtnPlay" weighs
    // 4 but "btnPlay" 2. A weight of 0 keeps an object out of pickAnswer(), though tapElement()
    // can still choose it.
    static const std::map<std::string, double> weights = {
        {"start2", 6},      {"BtnPlay", 4},     {"btnStart", 4},     {"btnNext", 5},     {"BtnPlayAgain", 3},
        {"innerPippa", 4},  {"camClickMc", 5},  {"camClickMc1", 3},  {"hitPlace1", 2},   {"c1", 2},
        {"c2", 2},          {"c3", 2},          {"c4", 2},           {"hitLight", 3},    {"camera", 2},
        {"clapperMc", 3},   {"btnClose", 2},    {"hud1", 4},         {"hud2", 4},        {"BtnBack", 1},
        {"btnBack", 1},     {"btnIcon1", 1},    {"btnIcon2", 1},     {"btnIcon3", 1},    {"btnIcon4", 1},
        {"brush", 1},       {"blusher", 1},     {"styleAnim1", 1},   {"styleAnim2", 1},  {"styleAnim3", 1},
        {"styleAnim4", 1},  {"s1", 1},          {"s2", 1},           {"s3", 1},          {"btnReplay", 0.3},
        {"btnHome", 0.2},   {"BtnReplay", 1},   {"btnMakeup", 0.5},  {"BtnResume", 2},   {"btnPlay", 2},     {"btnNo", 1},
        // The grown-up gate: the keys and the tick, as much as its way out.
        {"btnGo", 2},
    };
    // Covers "key" plus one character, such as key0 to key9; the length test keeps longer names
    // with the same beginning out.
    if (n.size() == 4 && n.rfind("key", 0) == 0) return 1;
    if (auto it = weights.find(n); it != weights.end()) return it->second;
    if (n.rfind("customer", 0) == 0) return 2;
    return 0;
}

// Case matters here: "btnClose" is a different name and does not count.
bool endsTheGame(const std::string& n) { return n == "BtnClose" || n == "btnYes"; }

// ---------------------------------------------------------------- one launch

// The application as `limelight --headless` runs it, on its own platform, built with an
// address for every link so that each way out shows and the grown-up gate stands before
// it; every other session plays a tablet, which shows Rate us as well.
struct Launch {
    // The session, the library and the inspector's entries are global, so they are reset before
    // the new application is built; otherwise one launch would leak into the next. The platform is
    // registered before the application is created and started.
    Launch(const Options& o, std::uint64_t seed) {
        Limelight::resetSession();
        Limelight::setLibrary(nullptr);
        engine::Inspector::reset();
        engine::HeadlessOptions ho;
        ho.assetRoot = o.assets;
        // Uses the session's seed, not the launch's, so every launch of a session plays the same
        // kind of device: seed 6 has a store, seed 7 has none.
        ho.appStore = o.seed % 2 == 0;
        platform = std::make_unique<engine::HeadlessPlatform>(ho);
        engine::setPlatform(platform.get());
        AppOptions ao;
        ao.headless = true;
        ao.seed = seed;
        ao.modulePath = o.module;
        app = std::make_unique<App>(*platform, ao);
        // On failure no frame function is set and the error text stays in the launch, where run()
        // turns it into a "start" failure.
        started = app->start(error);
        if (started) platform->setFrameFunction([a = app.get()] { a->frame(); });
    }
    ~Launch() {
        // Order matters. The container's listeners go while the game still exists, then the
        // application, which was given a reference to the platform, and only then is the platform
        // unregistered. The sound controller is static and would outlive the launch if it were not
        // reset here.
        if (Limelight* g = game(); g && g->container) g->container->removeListeners();
        app.reset();
        Limelight::soundController.reset();
        Limelight::setLibrary(nullptr);
        engine::setPlatform(nullptr);
        engine::Inspector::reset();
    }
    // Null while the preloader runs, before the host has loaded the game. It also copes with a
    // missing application or host, because the destructor calls it whether or not the start
    // succeeded.
    Limelight* game() const {
        return app && app->host() ? dynamic_cast<Limelight*>(app->host()->loadedObject.get()) : nullptr;
    }
    engine::Stage& stage() { return platform->stage(); }

    // As the first member it is constructed before the constructor's body starts the application,
    // and destroyed after all the other members.
    UseTestLinks links;
    std::unique_ptr<engine::HeadlessPlatform> platform;
    std::unique_ptr<App> app;
    bool started = false;
    std::string error;
};

// ---------------------------------------------------------------- the session

class Session {
public:
    // The options and the callback are kept by reference, so they must outlive the session; play()
    // ensures that by running it within the call. The finger's seed is derived separately from the
    // game's: session seed 3 gives 3 * 7919 + 1 = 23758.
    Session(const Options& o, const std::function<void(int, const Report&)>& afterTick)
        : o_(o), afterTick_(afterTick), finger_(o.seed * 7919 + 1) {
        report_.seed = o.seed;
        // About three sessions in four are steered. The choice is the first draw and holds for all
        // launches of the session.
        steered_ = finger_.next() < 0.75;
    }

    Report run() {
        // The tick budget spans launches: when the game exits early, the next launch only gets the
        // ticks that are left.
        while (ticks_ < o_.ticks && report_.failures.empty()) {
            // Each launch gets its own game seed; the first is the session's.
            launch_ = std::make_unique<Launch>(o_, o_.seed + 1000003ull * std::uint64_t(report_.launches));
            // Raised after the seed above has used it: with session seed 5 the first launch gets 5
            // and the second 1000008.
            ++report_.launches;
            if (!launch_->started) {
                fail("start", launch_->error);
                break;
            }
            // The counter is not tied to a launch, so its value now is the baseline and check()
            // compares against it.
            offStage_ = engine::Clip::scriptsRunOffStage();
            quietSince_ = ticks_;
            // started_ must be cleared too. If it stayed true from the launch before, check()
            // would report the game as gone while the new preloader is still running.
            down_ = started_ = false;
            following_ = 0;
            tutorialSeen_.reset();
            while (ticks_ < o_.ticks && report_.failures.empty() && !launch_->platform->exitRequested()) step();
            if (launch_->platform->exitRequested()) reach("exit");
            // Destroyed here, before the next one is built. Assigning over it would construct the
            // new launch first, and the old one's destructor would then unregister the new
            // platform and reset the shared state.
            launch_.reset();
        }
        // Filled in only at the end, which is why afterTick receives the current tick as its own
        // argument.
        report_.ticks = ticks_;
        return report_;
    }

private:
    // ---- actions

    void step() {
        engine::Stage& st = launch_->stage();
        // Following and a held finger each take over the step, in that order; a new action is
        // chosen only when neither is under way.
        if (following_ > 0) {
            follow();
            return;
        }
        if (down_) {
            // With the finger down, 45 in 100 steps lift it, 53 move it and 2 press the back key
            // while it is still held.
            double r = finger_.next();
            if (r < 0.45) {
                act("release");
                launch_->platform->release(at_);
                down_ = false;
            } else if (r < 0.98) {
                // Moves up to 40 pixels each way and may slide 20 past the edge: on a stage 800
                // wide, a finger at 790 moved by 40 stops at 820.
                at_ = {std::clamp(at_.x + finger_.next() * 80 - 40, -20.0, st.stageWidth() + 20),
                       std::clamp(at_.y + finger_.next() * 80 - 40, -20.0, st.stageHeight() + 20)};
                act("move");
                launch_->platform->move(at_);
            } else {
                backKey();
            }
            check();
            ticks(1 + finger_.choice(3));
            return;
        }
        steerTutorial();
        // The draw comes last in the condition, so with pauses at 0, or outside a stage, no random
        // number is used and the sequence of later choices is unaffected.
        if (o_.pauses > 0 && game() && game()->MainGameState == "game" && finger_.next() < o_.pauses) {
            deactivation();
            return;
        }
        // A steering child playing a stage mostly goes for what the stage answers.
        Limelight* g = game();
        const bool playing = steered_ && g && g->MainGameState == "game";
        double r = finger_.next();
        // Sends 60 in 100 draws to the steered tap and stretches the others over 0.45 to 1, so
        // that they keep the proportions of the remaining actions. A draw of 0.8 becomes 0.45 +
        // 0.2 / 0.4 * 0.55 = 0.725, which is a drag.
        if (playing && r < 0.6) r = 0;
        else if (playing) r = 0.45 + (r - 0.6) / 0.4 * 0.55;
        // Only steered sessions take this branch. In the others a draw below 0.45 falls to the
        // next one, so 62 in 100 of their actions are plain element taps.
        if (steered_ && r < 0.45) {
            if (Spot* s = pickAnswer()) tap(s->at, "steer tap");
            else tapElement();
        } else if (r < 0.62) {
            tapElement();
        } else if (r < 0.70) {
            tap(randomPoint(), "tap point");
        } else if (r < 0.75) {
            drag();
        } else if (r < 0.81) {
            act("press");
            // The position is kept in at_ because the finger stays down: later steps move it from
            // here until one of them releases it.
            at_ = finger_.next() < 0.7 ? elementPoint() : randomPoint();
            pressAt(at_);
            down_ = true;
        } else if (r < 0.815) {
            backKey();
        } else if (r < 0.822) {
            deactivation();
        } else if (r < 0.84) {
            act("release nothing");
            // A release with no press before it, at a point off the stage, which the game has to
            // take without breaking a rule.
            launch_->platform->release({-50, -50});
        } else if (r < 0.85) {
            act("long wait");
            // Waits 100 to 1499 ticks, which can exceed kQuietLimit, so a screen that stops
            // answering shows up here. ticks() has already checked each frame, so the step returns
            // directly.
            ticks(100 + finger_.choice(1400));
            return;
        } else if (steered_ && r < 0.9 && findNamed("hitFace")) {
            // Lasts 60 to 259 frames, one a step, unless the face goes first.
            following_ = 60 + finger_.choice(200);
            act("follow");
            return;
        }
        // Draws from 0.85 up that start no following arrive here without any input, so the step
        // just lets 1 to 12 frames pass.
        check();
        ticks(1 + finger_.choice(12));
    }

    void act(const std::string& kind) {
        ++report_.actions[kind];
        if (o_.trace)
            std::cerr << "tick " << ticks_ << ": " << kind << " (" << (game() ? screensOf(*game()) : "preloader")
                      << ")\n";
    }

    void pressAt(Point p) {
        // The target is looked up before the press is sent, because the press itself may change
        // what lies at that point.
        DisplayObject* t = launch_->stage().targetAt(p);
        std::string n = !t ? "(none)" : t == &launch_->stage() ? "(stage)" : t->name().empty() ? "(unnamed)" : t->name();
        ++report_.presses[n];
        if (o_.trace) std::cerr << "    press " << p.x << " " << p.y << " on " << n << "\n";
        launch_->platform->press(p);
    }

    void tap(Point p, const char* kind) {
        // The point is passed by value, so the tap can finish even if the press removes the object
        // it was aimed at. Three taps in ten hold for 1 to 4 frames; the others press and release
        // within the same frame.
        act(kind);
        pressAt(p);
        if (finger_.next() < 0.3) ticks(1 + finger_.choice(4));
        launch_->platform->release(p);
    }

    void tapElement() {
        std::vector<Spot> spots;
        reachable(&launch_->stage(), launch_->stage(), spots);
        // With no named object in reach, the tap goes to a random point and is counted as "tap
        // point", not "tap element".
        if (spots.empty()) return tap(randomPoint(), "tap point");
        // A closing button is redrawn once at most, with chance 0.85, and the second draw may land
        // on it again. With one such button among ten spots, it is tapped about 0.1 * (0.15 + 0.85
        // * 0.1) = 2.35 times in a hundred.
        Spot* s = &spots[finger_.choice(int(spots.size()))];
        // Closing the game ends the launch; a child finds those buttons, but not often.
        if (endsTheGame(s->object->name()) && finger_.next() < 0.85) s = &spots[finger_.choice(int(spots.size()))];
        tap(s->at, "tap element");
    }

    Point randomPoint() {
        return {finger_.next() * launch_->stage().stageWidth(), finger_.next() * launch_->stage().stageHeight()};
    }

    Point elementPoint() {
        std::vector<Spot> spots;
        reachable(&launch_->stage(), launch_->stage(), spots);
        return spots.empty() ? randomPoint() : spots[finger_.choice(int(spots.size()))].at;
    }

    Spot* pickAnswer() {
        // The candidates live in a member because the returned pointer points into it; it holds
        // until the next call.
        answers_.clear();
        std::vector<Spot> spots;
        reachable(&launch_->stage(), launch_->stage(), spots);
        double total = 0;
        for (auto& s : spots)
            if (double w = answerWeight(s.object->name()); w > 0) {
                answers_.push_back(s);
                // Keeps the weights level with the answers. The first resize of a call also drops
                // what a longer earlier list left behind.
                weights_.resize(answers_.size());
                weights_.back() = w;
                total += w;
            }
        if (answers_.empty()) return nullptr;
        double r = finger_.next() * total;
        // Walks the weights until the draw falls inside one. With weights 4, 1 and 0.2 and a draw
        // of 4.5, the first is passed, leaving 0.5, which is below 1, so the second is chosen.
        for (size_t i = 0; i < answers_.size(); ++i) {
            if (r < weights_[i]) return &answers_[i];
            r -= weights_[i];
        }
        // Reached only when rounding leaves the draw a hair above zero after the last weight is
        // subtracted.
        return &answers_.back();
    }

    // A visible object by name, whether it takes input or not (Pippa's face in the film
    // shoot is watched under the pointer, never pressed).
    DisplayObject* findNamed(const std::string& name) {
        // Only the first match in tree order is considered; if that one is hidden the answer is
        // null.
        DisplayObject* o = findBelow(&launch_->stage(), name);
        return o && o->visibleOnStage() ? o : nullptr;
    }

    // Keeps the finger on Pippa's face while the film shoot's camera follows her.
    void follow() {
        --following_;
        // The centre is read anew each frame, since the face moves. Once it is no longer visible
        // the count drops to 0 and the next step chooses a normal action.
        if (DisplayObject* face = findNamed("hitFace")) launch_->platform->move(face->bounds(nullptr).centre());
        else following_ = 0;
        check();
        ticks(1);
    }

    void drag() {
        act("drag");
        Point from = finger_.next() < 0.7 ? elementPoint() : randomPoint();
        Point to = finger_.next() < 0.5 ? elementPoint() : randomPoint();
        pressAt(from);
        // Eight even moves, one frame before each: from x 100 to 500, the second lands on 200. If
        // a frame ends the launch, the drag stops without a release, since no further input is
        // wanted.
        for (int i = 1; i <= 8; ++i) {
            ticks(1);
            if (!live()) return;
            launch_->platform->move({from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8});
        }
        launch_->platform->release(to);
    }

    // On a tutorial page a steering child sometimes skips ahead to a later level.
    void steerTutorial() {
        Limelight* g = game();
        // Known by the object itself, not its address: a new page may take an old one's.
        if (!steered_ || !g || !g->tutorial || g->tutorial == tutorialSeen_.lock()) return;
        // Remembered before the coin toss, so each page gets a single chance of a skip however
        // many steps it stays up.
        tutorialSeen_ = g->tutorial;
        if (finger_.next() >= 0.5) return;
        // Repeats serve as weights: level 3 comes up three times in eight, 5 and 4 twice each and
        // 1 once.
        static const int levels[] = {3, 3, 3, 5, 5, 4, 4, 1};
        int level = levels[finger_.choice(8)];
        act("set level " + std::to_string(level));
        engine::Inspector::set("session.currentLevel", std::to_string(level));
    }

    // ---- the back key and the trips to the background, each against its table

    void backKey() {
        act("back key");
        Limelight* g = game();
        const std::string before = g ? g->MainGameState : "";
        // The host keeps a state of its own beside the game's MainGameState; the back-key table
        // applies only while the host is in "play".
        const bool hosted = g && launch_->app->host()->GameState == "play";
        const bool gate = g && g->grownUpGate;
        const std::string screensBefore = g ? screensOf(*g) : "";
        launch_->platform->backKey();
        // Without a game there is nothing to compare, and after an exit request or a failure the
        // launch is over.
        if (!g || !live()) return;
        if (gate) {
            // The back key leaves the gate and nothing else.
            const std::string want = screensBefore.substr(0, screensBefore.size() - std::string(" Gate").size());
            if (g->grownUpGate || g->MainGameState != before || screensOf(*g) != want)
                fail("back key", "on the grown-up gate in " + before + ": state " + g->MainGameState + ", screens " +
                                     screensOf(*g) + "; expected " + before + ", screens " + want);
            return;
        }
        if (!hosted) {
            // Outside the host's "play" state the key must leave the game's state as it was.
            if (g->MainGameState != before) fail("back key", "handled outside play: " + before + " -> " + g->MainGameState);
            return;
        }
        const std::string after = g->MainGameState, screens = screensOf(*g);
        std::string want, wantScreens;
        // A state missing from this table leaves both expectations empty, so the comparison below
        // fails and points at the missing row. On the menu the expectation is the same whether or
        // not the exit panel was already open.
        if (before == "play" || before == "game" || before == "win" || before == "lose") want = "menu", wantScreens = "Welcome";
        else if (before == "menu") want = "menu", wantScreens = "Welcome Exit";
        else if (before == "inst" || before == "setting") want = "menu", wantScreens = "Welcome";
        else if (before == "credit") want = "setting", wantScreens = "Welcome Setting";
        else if (before == "pause") want = "game", wantScreens = "Container";
        // Going home from a tutorial, a stage, or the win or lose screen must also put
        // currentLevel back to 1. The instructions, the settings and the menu itself are exempt
        // from that.
        if (after != want || screens != wantScreens)
            fail("back key", "in " + before + ": state " + after + ", screens " + screens + "; expected " + want +
                                 ", screens " + wantScreens);
        else if (want == "menu" && before != "menu" && before != "inst" && before != "setting" &&
                 Limelight::currentLevel != 1)
            fail("back key", "home from " + before + " left currentLevel " + std::to_string(Limelight::currentLevel));
    }

    void deactivation() {
        act("deactivate");
        Limelight* g = game();
        const std::string before = g ? g->MainGameState : "";
        // Goes by the container, not the state name, so a stage already paused is also expected to
        // be in "pause" afterwards.
        const bool stage = g && g->container;
        launch_->platform->deactivate();
        if (g && live() && !g->goingToClose) {
            const std::string want = stage ? "pause" : before;
            if (g->MainGameState != want || (stage && screensOf(*g) != "Container Pause"))
                fail("deactivate", "in " + before + ": state " + g->MainGameState + ", screens " + screensOf(*g) +
                                       "; expected " + want);
            else if (volumes() != std::pair(0, 0))
                fail("deactivate", "volumes " + volumeText() + " in the background");
        }
        check();
        ticks(finger_.choice(60));
        if (!live()) return;
        // One trip in five sends the event twice. The state is read after that, so activation is
        // compared with what the repeat left behind.
        if (finger_.next() < 0.2) launch_->platform->deactivate();
        g = game();
        const std::string inactive = g ? g->MainGameState : "";
        launch_->platform->activate();
        if (g && live() && !g->goingToClose) {
            // Coming back must not resume the game: the state stays as it was, and a pause screen
            // keeps both volumes at 0. Otherwise music returns to 40 and effects to 100, each
            // unless its own switch is off, so with only the music off the volumes are 0/100.
            const bool paused = g->pauseScreen && g->pauseScreen->parent() == g;
            const std::pair<int, int> want{paused || Limelight::musicOff ? 0 : 40, paused || Limelight::soundOff ? 0 : 100};
            if (g->MainGameState != inactive)
                fail("activate", "state " + inactive + " -> " + g->MainGameState);
            else if (volumes() != want)
                fail("activate", "volumes " + volumeText() + ", expected " + std::to_string(want.first) + "/" +
                                     std::to_string(want.second));
        }
    }

    std::pair<int, int> volumes() const {
        // Without a sound controller this gives -1/-1, which matches no expected pair and so shows
        // up as a volume failure.
        auto& s = Limelight::soundController;
        return s ? std::pair(s->musicVolumePercent(), s->soundVolumePercent()) : std::pair(-1, -1);
    }
    std::string volumeText() const {
        auto v = volumes();
        return std::to_string(v.first) + "/" + std::to_string(v.second);
    }

    // ---- time

    void ticks(int n) {
        // live() is asked before each frame, so a failure, an exit request or the end of the
        // budget cuts the wait short.
        for (int i = 0; i < n && live(); ++i) {
            launch_->platform->tick();
            ++ticks_;
            check();
            // responsive() searches the whole tree, so it normally runs once a second. After 720
            // quiet ticks it runs each frame, so that a control that comes up just before the
            // limit is seen in time.
            if (ticks_ % 25 == 0 || ticks_ - quietSince_ > kQuietLimit - 30) responsive();
            if (afterTick_) afterTick_(ticks_, report_);
        }
    }

    bool live() const {
        return report_.failures.empty() && ticks_ < o_.ticks && !launch_->platform->exitRequested();
    }

    Limelight* game() const { return launch_ ? launch_->game() : nullptr; }

    // ---- invariants

    void check() {
        // Only the first failure counts, and a game that has asked to exit is no longer held to
        // the rules.
        if (!report_.failures.empty() || launch_->platform->exitRequested()) return;
        Limelight* g = game();
        if (!g) {
            // No game is normal while the preloader runs, but once it has been seen it must stay
            // until the launch ends.
            if (started_) fail("controller", "the game is gone from the host");
            return;
        }
        started_ = true;
        if (g->parent() != launch_->app->host()) return fail("controller", "not a child of the host");
        const std::string screens = screensOf(*g), state = g->MainGameState;
        // These entries record coverage, not faults: they show which states, screen lists and
        // stages a session got to.
        reach("state " + state);
        reach("screens " + screens);
        if (g->container && g->container->step) {
            reach("stage " + g->container->stepClass);
            if (Limelight::isLevelUp) reach("level-up " + g->container->stepClass);
        }
        int bases = 0;
        for (const auto& c : g->children()) {
            const std::string n = screenName(c.get());
            // Adds 1 for each base screen, so the test below catches a screen left behind by a
            // change as well as a missing one.
            bases += n == "Welcome" || n == "Tutorial" || n == "Container" || n == "YouWin" || n == "YouLose";
        }
        if (bases != 1 || g->numChildren() == 0) return fail("base screen", std::to_string(bases) + " in " + screens);
        auto allowed = allowedScreens().find(state);
        if (allowed == allowedScreens().end()) return fail("state", "unknown state " + state);
        // The gate counts only while it is still the controller's child; a pointer kept after its
        // removal does not.
        const bool gate = g->grownUpGate && g->grownUpGate->parent() == g;
        const std::string beneath = gate ? screens.substr(0, screens.size() - std::string(" Gate").size()) : screens;
        // The gate must be the last name, which means on top, and what remains must match a row
        // exactly. In state "setting", "Welcome Setting Gate" leaves "Welcome Setting" and passes.
        if ((gate && screens.size() < 5) || (gate && screens.compare(screens.size() - 5, 5, " Gate") != 0) ||
            std::find(allowed->second.begin(), allowed->second.end(), beneath) == allowed->second.end())
            return fail("overlays", "state " + state + " shows " + screens);
        if (gate) {
            reach("gate over " + beneath);
            if (g->grownUpGate->ready()) reach("gate answered right");
            if (g->grownUpGate->holding()) reach("gate tick held down after the right answer");
        }
        const bool pauseShown = g->pauseScreen && g->pauseScreen->parent() == g;
        // Compared both ways: a flag left set after its overlay has gone fails just as one that
        // was never set.
        if (Limelight::Paused != (pauseShown || g->gateHoldsStage()))
            return fail("pause flag", std::string("Paused ") + (Limelight::Paused ? "true" : "false") + " in " + screens);
        // A child never gets past the grown-up gate: no address is handed to the browser.
        if (!launch_->platform->openedAddresses().empty())
            return fail("links", "opened " + launch_->platform->openedAddresses().front() + " (in " + screens + ")");
        // An address the platform refused fails as well, since the attempt alone shows that the
        // game went past the gate.
        if (!launch_->platform->refusedAddresses().empty())
            return fail("links", "tried to open " + launch_->platform->refusedAddresses().front());

        // At most one music track sounds.
        int music = 0;
        std::string tracks;
        auto& audio = launch_->platform->headlessAudio();
        // Counts channels, not recordings, so the same track sounding twice also makes two.
        for (auto c : audio.soundingChannels()) {
            std::string n = audio.name(audio.recordingOf(c));
            if (n.rfind("music_", 0) == 0) ++music, tracks += " " + n;
        }
        if (music > 1) return fail("music", std::to_string(music) + " tracks:" + tracks);

        // The session's numbers stay in their ranges.
        const std::pair<const char*, int> scores[] = {
            {"totalScore1", Limelight::totalScore1}, {"totalScore2", Limelight::totalScore2},
            {"totalScore3", Limelight::totalScore3}, {"totalScore4", Limelight::totalScore4},
            {"lScore", Limelight::lScore}};
        for (auto& [n, v] : scores)
            if (v < 0 || v > kMaxScore) return fail("range", std::string(n) + " " + std::to_string(v));
        const std::pair<const char*, int> stars[] = {{"star", Limelight::star},   {"star1", Limelight::star1},
                                                     {"star2", Limelight::star2}, {"star3", Limelight::star3},
                                                     {"star4", Limelight::star4}};
        for (auto& [n, v] : stars)
            if (v < 0 || v > 3) return fail("range", std::string(n) + " " + std::to_string(v));
        struct Span {
            const char* name;
            int value, low, high;
        };
        // Both ends are allowed values: level 5 passes and level 6 fails.
        const Span spans[] = {{"currentLevel", Limelight::currentLevel, 1, 5}, {"lTime", Limelight::lTime, 0, kMaxClock},
                              {"barFrame", Limelight::barFrame, 0, 100},       {"styleNo", Limelight::styleNo, 1, 4},
                              {"shadeNo", Limelight::shadeNo, 1, 5}};
        for (auto& s : spans)
            if (s.value < s.low || s.value > s.high) return fail("range", std::string(s.name) + " " + std::to_string(s.value));
        if (g->container && g->container->step) {
            // Reads a stage field as text through the inspector. A field that is absent, empty or
            // not a number gives nothing, so stages without a clock or a score skip that test. The
            // cast is needed because isdigit is undefined for negative char values.
            auto num = [](const std::string& field) -> std::optional<int> {
                auto v = engine::Inspector::get("stage." + field);
                if (!v || v->empty() || !(std::isdigit((unsigned char)(*v)[0]) || (*v)[0] == '-')) return std::nullopt;
                return std::stoi(*v);
            };
            if (auto t = num("levelTime"); t && (*t < 0 || *t > kMaxClock))
                return fail("range", "clock " + std::to_string(*t));
            if (auto s = num("gameScore"); s && (*s < 0 || *s > kMaxScore))
                return fail("range", "gameScore " + std::to_string(*s));
            // Frames count from 1, so a bar at frame 0 is out of range; a stage without such a bar
            // is skipped.
            if (auto* bar = dynamic_cast<engine::Clip*>(findBelow(g->container.get(), "gameBar")))
                if (bar->currentFrame() < 1 || bar->currentFrame() > bar->totalFrames())
                    return fail("range", "gameBar frame " + std::to_string(bar->currentFrame()));
        }

        // No frame code runs on a clip that has left the stage.
        if (auto n = engine::Clip::scriptsRunOffStage(); n != offStage_)
            return fail("removed clip", std::to_string(n - offStage_) + " frame scripts ran off the stage (in " +
                                            screens + ")");
    }

    static DisplayObject* findBelow(DisplayObject* o, const std::string& name) {
        // Searches depth first: a child's whole subtree comes before its next sibling. The
        // starting object is never matched itself.
        auto* box = dynamic_cast<engine::Container*>(o);
        if (!box) return nullptr;
        for (auto& k : box->children()) {
            if (k->name() == name) return k.get();
            if (auto* f = findBelow(k.get(), name)) return f;
        }
        return nullptr;
    }

    // Something a child can press must come up within the quiet limit.
    void responsive() {
        engine::Stage& st = launch_->stage();
        std::vector<Spot> spots;
        reachable(&st, st, spots);
        for (auto& s : spots) {
            // Asks what a press at that point would really hit, because something else may cover
            // the object. Hitting the bare stage, or something with no press listener on it or
            // above it, does not count.
            DisplayObject* t = st.targetAt(s.at);
            if (t && t != &st && listensAbove(t)) {
                quietSince_ = ticks_;
                return;
            }
        }
        if (ticks_ - quietSince_ > kQuietLimit) {
            Limelight* g = game();
            fail("responds", "nothing to press for " + std::to_string(ticks_ - quietSince_) + " ticks (" +
                                 (g ? g->MainGameState + ": " + screensOf(*g) : std::string("preloader")) + ")");
        }
    }

    // emplace leaves an existing entry alone, so this can run each frame and still give one line
    // per name.
    void reach(const std::string& what) { report_.reached.emplace(what, 1); }

    void fail(const std::string& invariant, const std::string& detail) {
        // The first failure is the only one kept; anything after it may just be a consequence. A
        // non-empty list also makes live() false, which ends the session.
        if (!report_.failures.empty()) return;
        report_.failures.push_back({invariant, std::uint64_t(ticks_), detail});
        if (o_.trace) std::cerr << "tick " << ticks_ << ": FAILED " << invariant << ": " << detail << "\n";
    }

    const Options& o_;
    const std::function<void(int, const Report&)>& afterTick_;
    engine::Random finger_;
    Report report_;
    std::unique_ptr<Launch> launch_;
    bool steered_ = false, started_ = false, down_ = false;
    // ticks_ and quietSince_ count over the whole session, across launches; following_ is the
    // number of frames still to follow.
    int ticks_ = 0, quietSince_ = 0, following_ = 0;
    Point at_;
    std::uint64_t offStage_ = 0;
    // Held weakly so that watching a page does not keep it alive after the game drops it.
    std::weak_ptr<const Tutorial_Limelight> tutorialSeen_;
    std::vector<Spot> answers_;
    std::vector<double> weights_;
};

}  // namespace

Report play(const Options& options, const std::function<void(int, const Report&)>& afterTick) {
    return Session(options, afterTick).run();
}

// The words before each colon are the labels given to fail(), so renaming a check means changing
// its line here; "deactivate, activate" stands for two labels.
std::vector<std::string> invariantNames() {
    return {
        "base screen: exactly one base screen, at the bottom of the controller",
        "overlays: only the overlays the screen state allows, in their order",
        "pause flag: Paused exactly while the pause screen or the grown-up gate stands over the stage",
        "links: no address is handed to the browser: a child never passes the grown-up gate",
        "music: at most one music track sounding",
        "range: scores, stars, clocks, bars, level and makeup choices within their ranges",
        "removed clip: no frame script runs on a clip that has left the stage",
        "back key: the state and screens the back-key table gives; on the grown-up gate it leaves only the gate",
        "deactivate, activate: the pause screen over a stage only, the volumes of the table",
        "responds: something to press within 30 seconds of ticks",
    };
}

// ---------------------------------------------------------------- passing reports

std::string Report::write() const {
    // Counts go before names because names may hold spaces, as in "action 12 tap element". A
    // failure puts a tab between its label and its detail for the same reason.
    std::ostringstream out;
    out << "seed " << seed << "\nticks " << ticks << "\nlaunches " << launches << "\n";
    for (auto& [k, v] : reached) out << "reached " << k << "\n";
    for (auto& [k, v] : presses) out << "press " << v << " " << k << "\n";
    for (auto& [k, v] : actions) out << "action " << v << " " << k << "\n";
    for (auto& f : failures) out << "fail " << f.tick << " " << f.invariant << "\t" << f.detail << "\n";
    return out.str();
}

// Takes in one line written by write(). Several reports can be read into one object: press and
// action counts add up and failures are appended, while seed, ticks and launches take the last
// value read.
bool Report::readLine(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    // Skips the blanks after the previous field and returns the remainder of the line, inner
    // spaces included.
    auto rest = [&in] {
        std::string r;
        std::getline(in >> std::ws, r);
        return r;
    };
    if (word == "seed") in >> seed;
    else if (word == "ticks") in >> ticks;
    else if (word == "launches") in >> launches;
    else if (word == "reached") reached[rest()] = 1;
    else if (word == "press" || word == "action") {
        int n = 0;
        in >> n;
        (word == "press" ? presses : actions)[rest()] += n;
    } else if (word == "fail") {
        Failure f;
        in >> f.tick;
        std::string r = rest();
        // Without a tab the whole text becomes the label and the detail stays empty.
        auto tab = r.find('\t');
        f.invariant = r.substr(0, tab);
        f.detail = tab == std::string::npos ? "" : r.substr(tab + 1);
        failures.push_back(f);
    } else {
        // An unknown first word, or a blank line, leaves the report unchanged and is passed back
        // for the caller to deal with.
        return false;
    }
    return true;
}

}  // namespace soak
