// Every screen the real host shows, swept tick by tick through a whole cycle of its
// animations:
// - every button a child can press is tapped in its middle: the press must land on the
//   button itself, never on a sparkle, a hand, a ripple or the screen behind;
// - every clip that rests on a frame shows finished art there: nothing on that frame is
//   caught halfway through a motion or a fade (a resting star row with its burst half
//   faded, a panel stopped mid-slide).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Inspector.h"
#include "engine/display/Stage.h"
#include "engine/platform/HeadlessPlatform.h"
#include "game/Container_Limelight.h"
#include "game/Limelight.h"
#include "game/TimedStep_Limelight.h"
#include "host/App.h"
#include "host/MainClass.h"
#include "screens/ExitScreen_Limelight.h"
#include "screens/PauseScreen_Limelight.h"
#include "screens/Tutorial_Limelight.h"
#include "screens/Welcome_Limelight.h"
#include "screens/YouLose_Limelight.h"
#include "screens/YouWin_Limelight.h"
#include "stages/photo_shoot/Step1_Limelight.h"

namespace {
// Names the code answers as buttons: the Btn/btn family, the preloader's start, the
// four halves of the sound switches and the press cameras of the photo shoot.
bool isButtonName(const std::string& n) {
    static const std::set<std::string> others{"start2", "s1", "s2", "s3", "s4", "camClickMc", "camClickMc1"};
    return n.rfind("Btn", 0) == 0 || n.rfind("btn", 0) == 0 || others.count(n) > 0;
}

// Whether presses can reach o at all (it and every container above it let them in).
bool takesPresses(const engine::DisplayObject* o) {
    if (!o->mouseEnabled()) return false;
    for (const engine::Container* p = o->parent(); p; p = p->parent())
        if (!p->mouseChildren()) return false;
    return true;
}

void collectButtons(engine::DisplayObject* o, std::vector<engine::DisplayObject*>& out) {
    if (!o->visible()) return;
    if (isButtonName(o->name())) {
        out.push_back(o);
        return;
    }
    if (auto* c = dynamic_cast<engine::Container*>(o))
        for (auto& child : c->children()) collectButtons(child.get(), out);
}

// What on a clip's frame is caught between two keys of a motion: "layer (symbol)", or
// empty when everything there stands on a key or holds still.
std::string midMotion(const engine::Clip& c) {
    const engine::Timeline* tl = c.timeline();
    if (!tl) return {};
    const int f = c.currentFrame();
    for (const auto& layer : tl->layers)
        for (const auto& p : layer.placements) {
            if (f < p.first || f > p.last) continue;
            for (size_t i = 0; i + 1 < p.keys.size(); ++i) {
                const engine::Keyframe &a = p.keys[i], &b = p.keys[i + 1];
                if (!(a.frame < f && f < b.frame) || !a.tween) continue;
                const bool moves = a.x != b.x || a.y != b.y || a.scaleX != b.scaleX || a.scaleY != b.scaleY ||
                                   a.rotation != b.rotation || a.alpha != b.alpha;
                if (moves) return layer.name + " (" + tl->symbol + ")";
            }
        }
    return {};
}

// Clips whose frame number is a value they show (a fill), not a resting pose.
bool showsAValue(const engine::Clip& c) {
    static const std::set<std::string> gauges{"GameBar"};
    return gauges.count(c.symbolName()) > 0;
}

void collectClips(engine::DisplayObject* o, std::vector<engine::Clip*>& out) {
    if (!o->visible()) return;
    if (auto* c = dynamic_cast<engine::Clip*>(o)) out.push_back(c);
    if (auto* c = dynamic_cast<engine::Container*>(o))
        for (auto& child : c->children()) collectClips(child.get(), out);
}

struct ScreenSweepTest : ::testing::Test {
    engine::HeadlessPlatform platform{options()};
    std::unique_ptr<App> app;
    Limelight* game = nullptr;

    static engine::HeadlessOptions options() {
        engine::HeadlessOptions o;
        o.assetRoot = LIMELIGHT_ASSETS;
        return o;
    }
    ScreenSweepTest() {
        engine::setPlatform(&platform);
        Limelight::resetSession();
        Limelight::setLibrary(nullptr);
        AppOptions o;
        o.seed = 5;
        o.platform = "android";
        o.modulePath = LIMELIGHT_MODULE;
        app = std::make_unique<App>(platform, o);
        std::string error;
        EXPECT_TRUE(app->start(error)) << error;
    }
    ~ScreenSweepTest() override {
        if (game && game->container) game->container->removeListeners();
        app.reset();
        Limelight::soundController.reset();
        Limelight::setLibrary(nullptr);
        Limelight::resetSession();
        engine::Inspector::drainEvents();
        engine::setPlatform(nullptr);
    }
    MainClass& host() { return *app->host(); }

    // Ticks `ticks` times; at each tick every button under `root` that can take presses
    // is hit-tested at the middle of its box. Returns how many buttons were checked.
    // A panel named in `panels` may lie over other buttons while it is open (the story
    // panel over a stage): buttons beneath it are left out while it covers them.
    int sweep(const std::string& screen, engine::DisplayObject* root, int ticks,
              const std::set<std::string>& panels = {}) {
        int checked = 0;
        std::set<std::string> failed, unfinished;
        // Clips that stood still on the same frame at the last tick: resting there.
        std::map<const engine::Clip*, int> stillAt;
        for (int t = 0; t < ticks; ++t) {
            std::vector<engine::Clip*> clips;
            collectClips(root, clips);
            std::map<const engine::Clip*, int> still;
            for (auto* c : clips) {
                if (c->isPlaying() || !c->visibleOnStage() || c->alpha() <= 0) continue;
                still[c] = c->currentFrame();
                auto was = stillAt.find(c);
                if (was == stillAt.end() || was->second != c->currentFrame() || showsAValue(*c)) continue;
                const std::string what = midMotion(*c);
                const std::string key = c->symbolName() + " " + std::to_string(c->currentFrame());
                if (!what.empty() && unfinished.insert(key).second)
                    ADD_FAILURE() << screen << ": " << c->name() << " rests on frame " << c->currentFrame()
                                  << " with " << what << " caught in mid-motion";
            }
            stillAt = std::move(still);
            std::vector<engine::DisplayObject*> buttons;
            collectButtons(root, buttons);
            for (auto* b : buttons) {
                if (!b->visibleOnStage() || !takesPresses(b)) continue;
                engine::Point p = b->bounds(nullptr).centre();
                // Outside the visible area (sliding in) it is not seen, nor pressed.
                if (!engine::Rect{0, 0, platform.stage().stageWidth(), platform.stage().stageHeight()}.contains(p))
                    continue;
                engine::DisplayObject* target = platform.stage().targetAt(p);
                ++checked;
                const bool reached = target == b || target->isDescendantOf(b);
                bool underPanel = false;
                for (auto* o = target; o && !underPanel; o = o->parent()) underPanel = panels.count(o->name()) > 0;
                if (!reached && underPanel) continue;
                // One message per button and screen is enough to find the art at fault.
                if (!reached && failed.insert(b->name()).second)
                    ADD_FAILURE() << screen << ": a tap on the middle of " << b->name() << " at tick " << t
                                  << " lands on '" << target->name() << "'";
            }
            platform.tick();
        }
        return checked;
    }
    void startGame() {
        for (int i = 0; i < 400 && !host().startLive(); ++i) platform.tick();
        ASSERT_TRUE(host().startLive());
        engine::DisplayObject* bar = host().childByName("bar");
        ASSERT_TRUE(bar);
        engine::DisplayObject* start = nullptr;
        std::vector<engine::DisplayObject*> buttons;
        collectButtons(bar, buttons);
        for (auto* b : buttons)
            if (b->name() == "start2") start = b;
        ASSERT_TRUE(start);
        engine::Point p = start->bounds(nullptr).centre();
        platform.press(p);
        platform.release(p);
        platform.tick();
        game = dynamic_cast<Limelight*>(host().loadedObject.get());
        ASSERT_TRUE(game);
    }
    engine::DisplayObject* top() const { return game->childAt(game->numChildren() - 1); }
};
}  // namespace

// Ten seconds cover every loop of the shell's screens (the longest is the preloader's
// 100-tick idle cycle of sparkles and the tapping hand).
constexpr int cycle = 250;

TEST_F(ScreenSweepTest, ThePreloadersStartButton) {
    for (int i = 0; i < 400 && !host().startLive(); ++i) platform.tick();
    ASSERT_TRUE(host().startLive());
    EXPECT_GE(sweep("preloader", &host(), cycle), cycle);
}

TEST_F(ScreenSweepTest, TheWelcomeScreenAndItsOverlays) {
    startGame();
    ASSERT_EQ(game->MainGameState, "menu");
    EXPECT_GE(sweep("welcome", top(), cycle), cycle);
    struct Overlay {
        const char* name;
        std::function<void()> open, close;
    };
    const Overlay overlays[] = {
        {"instructions", [&] { game->createInstruction(); }, [&] { game->removeInstructionScreen(); }},
        {"settings", [&] { game->createSetting(); }, [&] { game->removeSettingScreen(); }},
        {"credits", [&] { game->createSetting(); game->createCreditScreen(); },
         [&] { game->removeCreditScreen(); game->removeSettingScreen(); }},
        {"exit", [&] { game->createExitScreen(); }, [&] { game->removeExitScreen(); }},
    };
    for (const auto& o : overlays) {
        o.open();
        EXPECT_GT(sweep(o.name, top(), cycle), 0) << o.name;
        o.close();
    }
}

TEST_F(ScreenSweepTest, TheTutorialPagesAStageThePauseScreenAndTheLevelUpPanel) {
    startGame();
    for (int level : {1, 4, 5, 3}) {
        Limelight::currentLevel = level;
        game->createTutorial();
        EXPECT_GT(sweep("tutorial " + std::to_string(level), game->tutorial.get(), cycle), 0);
    }
    Limelight::currentLevel = 4;
    game->createTutorial();
    game->startLevel();
    ASSERT_TRUE(game->container && game->container->step);
    EXPECT_GT(sweep("memory cards", game->container.get(), cycle, {"popMc"}), 0);
    game->pauseGame();
    game->handleActive();
    ASSERT_EQ(game->MainGameState, "pause");
    EXPECT_GE(sweep("pause", game->pauseScreen.get(), cycle), cycle * 4);
    game->unpauseGame();

    // The panel with one, two and three stars.
    for (int secondsLeft : {10, 45, 90}) {
        game->createTutorial();
        game->startLevel();
        auto* step = dynamic_cast<TimedStep_Limelight*>(game->container->step.get());
        ASSERT_TRUE(step);
        step->gameScore = 450;
        step->levelTime = secondsLeft;
        step->showLevelUp();
        EXPECT_GE(sweep("level-up panel, " + std::to_string(Limelight::star) + " stars", step->element("levelUp"), cycle),
                  cycle * 3);
    }
}

TEST_F(ScreenSweepTest, TheWinAndLoseScreens) {
    startGame();
    for (int stars : {1, 2, 3}) {
        Limelight::star1 = Limelight::star2 = Limelight::star3 = Limelight::star4 = stars;
        game->createYouWin();
        EXPECT_GE(sweep("win, " + std::to_string(stars) + " stars", game->youWin.get(), cycle), cycle);
    }
    Limelight::currentLevel = 5;
    game->endLevel(0);
    EXPECT_GE(sweep("lose", game->youLose.get(), cycle), cycle * 2);
}

// The photo shoot's three views: its story, posing with the makeup button, the
// close-up, and the cameras with their countdowns and the photo strip.
TEST_F(ScreenSweepTest, ThePhotoShootsViews) {
    startGame();
    // Back from the first makeup visit, one pose before the last reveal.
    Limelight::initCnt = 1;
    Limelight::gameState = "makeUp";
    Limelight::isPos1 = Limelight::isPos2 = true;
    Limelight::poseCnt = 11;
    Limelight::currentLevel = 1;
    game->createTutorial();
    game->startLevel();
    auto* s = dynamic_cast<Step1_Limelight*>(game->container->step.get());
    ASSERT_TRUE(s);
    auto tapMiddle = [&](engine::DisplayObject* o) {
        ASSERT_TRUE(o);
        engine::Point p = o->bounds(nullptr).centre();
        platform.press(p);
        platform.release(p);
    };
    EXPECT_GT(sweep("photo shoot story", s, 40, {"popMc"}), 0);
    tapMiddle(s->element("btnStart"));
    EXPECT_GE(sweep("photo shoot posing", s, cycle, {"popMc"}), cycle);
    ASSERT_TRUE(s->canPose && !s->isBusy);
    tapMiddle(s->element("director"));
    for (int i = 0; i < 60 && !s->isBusy && s->currentFrame() == 1; ++i) platform.tick();
    EXPECT_GT(sweep("photo shoot close-up", s, 40), 0);
    for (int i = 0; i < 200 && s->currentFrame() != 1; ++i) platform.tick();
    ASSERT_EQ(s->currentFrame(), 1);
    for (int i = 0; i < 200 && s->isBusy; ++i) platform.tick();
    tapMiddle(s->element("innerPippa"));
    for (int i = 0; i < 400 && s->popUpFrame != 3; ++i) platform.tick();
    ASSERT_EQ(s->popUpFrame, 3);
    EXPECT_GT(sweep("photo shoot third story", s, 20, {"popMc"}), 0);
    tapMiddle(s->element("btnStart"));
    for (int i = 0; i < 20 && !s->isCamShoot; ++i) platform.tick();
    ASSERT_TRUE(s->isCamShoot);
    EXPECT_GT(sweep("photo shoot cameras", s, cycle, {"popMc"}), 0);
}
