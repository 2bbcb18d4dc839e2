// Every button a child can press, on every screen the real host shows, is tapped in its
// middle at each tick of a whole cycle of the animations around it: the press must land
// on the button itself, never on a sparkle, a hand, a ripple or the screen behind.
#include <gtest/gtest.h>

#include <functional>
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

namespace {
// Names the code answers as buttons: the Btn/btn family, the preloader's start and the
// four halves of the sound switches.
bool isButtonName(const std::string& n) {
    static const std::set<std::string> others{"start2", "s1", "s2", "s3", "s4"};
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

struct PressReachTest : ::testing::Test {
    engine::HeadlessPlatform platform{options()};
    std::unique_ptr<App> app;
    Limelight* game = nullptr;

    static engine::HeadlessOptions options() {
        engine::HeadlessOptions o;
        o.assetRoot = LIMELIGHT_ASSETS;
        return o;
    }
    PressReachTest() {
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
    ~PressReachTest() override {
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
        std::set<std::string> failed;
        for (int t = 0; t < ticks; ++t) {
            std::vector<engine::DisplayObject*> buttons;
            collectButtons(root, buttons);
            for (auto* b : buttons) {
                if (!b->visibleOnStage() || !takesPresses(b)) continue;
                engine::Point p = b->bounds(nullptr).centre();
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

TEST_F(PressReachTest, ThePreloadersStartButton) {
    for (int i = 0; i < 400 && !host().startLive(); ++i) platform.tick();
    ASSERT_TRUE(host().startLive());
    EXPECT_GE(sweep("preloader", &host(), cycle), cycle);
}

TEST_F(PressReachTest, TheWelcomeScreenAndItsOverlays) {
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

TEST_F(PressReachTest, TheTutorialPagesAStageThePauseScreenAndTheLevelUpPanel) {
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

    auto* step = dynamic_cast<TimedStep_Limelight*>(game->container->step.get());
    ASSERT_TRUE(step);
    step->gameScore = 450;
    step->levelTime = 60;
    step->showLevelUp();
    EXPECT_GE(sweep("level-up panel", step->element("levelUp"), cycle), cycle * 3);
}

TEST_F(PressReachTest, TheWinAndLoseScreens) {
    startGame();
    Limelight::star1 = Limelight::star2 = Limelight::star3 = Limelight::star4 = 3;
    game->createYouWin();
    EXPECT_GE(sweep("win", game->youWin.get(), cycle), cycle);
    Limelight::currentLevel = 5;
    game->endLevel(0);
    EXPECT_GE(sweep("lose", game->youLose.get(), cycle), cycle * 2);
}
