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

#include "HostRig.h"
#include "Sweep.h"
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
const auto isButton = rig::buttonNames({"start2", "s1", "s2", "s3", "s4", "camClickMc", "camClickMc1"});

// Clips whose frame number is a value they show (a fill), not a resting pose.
bool showsAValue(const engine::Clip& c) {
    static const std::set<std::string> gauges{"GameBar"};
    return gauges.count(c.symbolName()) > 0;
}

struct ScreenSweepTest : ::testing::Test, HostRig {
    Limelight* game = nullptr;

    ScreenSweepTest() : HostRig(HostRig::Setup{5}) {}

    // Ticks `ticks` times; at each tick every button under `root` that can take presses
    // is hit-tested at the middle of its box. Returns how many buttons were checked.
    // A panel named in `panels` may lie over other buttons while it is open (the story
    // panel over a stage): buttons beneath it are left out while it covers them.
    int sweep(const std::string& screen, engine::DisplayObject* root, int ticks,
              const std::set<std::string>& panels = {}) {
        rig::ButtonSweep s;
        s.screen = screen;
        s.isButton = isButton;
        s.showsAValue = showsAValue;
        s.panels = panels;
        // Outside the visible area (sliding in) it is not seen, nor pressed.
        s.counts = [this](engine::DisplayObject& b) {
            return engine::Rect{0, 0, platform.stage().stageWidth(), platform.stage().stageHeight()}.contains(
                b.bounds(nullptr).centre());
        };
        return s.run(platform, [root] { return root; }, ticks);
    }
    void startGame() {
        ASSERT_TRUE(untilStartIsLive());
        ASSERT_TRUE(pressStart());
        platform.tick();
        game = HostRig::game();
        ASSERT_TRUE(game);
    }
    engine::DisplayObject* top() const { return game->childAt(game->numChildren() - 1); }
};
}  // namespace

// Ten seconds cover every loop of the shell's screens (the longest is the preloader's
// 100-tick idle cycle of sparkles and the tapping hand).
constexpr int cycle = 250;

TEST_F(ScreenSweepTest, ThePreloadersStartButton) {
    ASSERT_TRUE(untilStartIsLive());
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
