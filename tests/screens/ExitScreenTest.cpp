/*
 * Plays the exit confirmation on the test platform, where time passes only through platform.tick,
 * 0.04 s a tick. Each test has the controller create the panel and ticks it to a chosen point of
 * its slide. It then reads positions, alpha and canClick, or presses a button and looks at what
 * the controller, the platform and the sound log show. The fixture starts a new game for each
 * test, so nothing carries over between them.
 */
#include "GameFixture.h"
#include "screens/ExitScreen_Limelight.h"

using ExitScreenTest = GameFixture;

TEST_F(ExitScreenTest, ThePanelSlidesInOnRealTimeAndSettles) {
    game->createExitScreen();
    ASSERT_TRUE(isTop<ExitScreen_Limelight>());
    engine::DisplayObject* popup = find("exitpopup");
    engine::DisplayObject* patch = find("blackPatch");
    ASSERT_TRUE(popup && patch);
    EXPECT_DOUBLE_EQ(popup->x(), 400);
    EXPECT_DOUBLE_EQ(popup->y(), -240);
    EXPECT_DOUBLE_EQ(patch->alpha(), 0);
    platform.tick(3);
    EXPECT_GT(popup->y(), -240);
    EXPECT_LT(popup->y(), 265);
    EXPECT_GT(patch->alpha(), 0);
    // The backdrop is done after 0.2 s.
    platform.tick(3);
    EXPECT_DOUBLE_EQ(patch->alpha(), 0.9);
    EXPECT_DOUBLE_EQ(patch->x(), 400);
    EXPECT_DOUBLE_EQ(patch->y(), 240);
    // The back-out ease overshoots the resting place before it settles there.
    double lowest = popup->y();
    // Six ticks have passed, so these eight end at tick 14, 0.56 s into the 0.6 s slide, with the
    // buttons still dead.
    for (int i = 0; i < 8; ++i) {
        platform.tick();
        // y grows downwards, so the lowest point on the screen is the largest y.
        lowest = std::max(lowest, popup->y());
    }
    EXPECT_GT(lowest, 265);
    EXPECT_FALSE(game->exitScreen->canClick);
    platform.tick(2);
    EXPECT_TRUE(game->exitScreen->canClick);
    EXPECT_DOUBLE_EQ(popup->y(), 265);
    EXPECT_EQ(game->MainGameState, "menu");
}

TEST_F(ExitScreenTest, YesAndNoActOnlyOnceThePanelHasArrived) {
    struct Case {
        const char* button;
        int ticks;  // 25 a second; the slide takes 0.6 s
        bool acts;
    };
    // 14 ticks are 0.56 s, just short of the slide's end; 16 are 0.64 s, just past it.
    const Case cases[] = {
        {"btnYes", 0, false}, {"btnYes", 7, false}, {"btnYes", 14, false}, {"btnYes", 16, true},
        {"btnNo", 0, false},  {"btnNo", 14, false}, {"btnNo", 16, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " after " << c.ticks);
        game->createExitScreen();
        platform.tick(c.ticks);
        heard.clear();
        // A press is enough: the panel answers pointer-down. At first the panel is still
        // above the screen, where nothing can be pressed.
        EXPECT_EQ(press(std::string("exitpopup.") + c.button), c.ticks > 0 ? c.button : "");
        // press() leaves the finger down; letting go off the stage keeps the release away from the
        // buttons.
        platform.stage().pointerUp({-10, -10});
        EXPECT_EQ(heardLine("sound play SOUND_CLICK"), c.acts);
        const bool yes = std::string(c.button) == "btnYes";
        EXPECT_EQ(platform.exitRequested(), c.acts && yes);
        EXPECT_EQ(game->exitScreen == nullptr, c.acts && !yes);
        EXPECT_EQ(game->MainGameState, "menu");
        if (platform.exitRequested()) break;
        game->removeExitScreen();
    }
    EXPECT_TRUE(platform.exitRequested());
}

TEST_F(ExitScreenTest, AfterNoTheNextConfirmationSlidesInAgainFromTheStart) {
    game->createExitScreen();
    platform.tick(20);
    press("exitpopup.btnNo");
    ASSERT_EQ(game->exitScreen, nullptr);
    game->createExitScreen();
    ASSERT_TRUE(game->exitScreen);
    EXPECT_FALSE(game->exitScreen->canClick);
    EXPECT_DOUBLE_EQ(find("exitpopup")->y(), -240);
    EXPECT_DOUBLE_EQ(find("blackPatch")->alpha(), 0);
    platform.tick(16);
    EXPECT_TRUE(game->exitScreen->canClick);
}

TEST_F(ExitScreenTest, AConfirmationRemovedDuringItsSlideLeavesNothingRunning) {
    game->createExitScreen();
    // A weak pointer, so that the test itself does not keep the screen alive.
    std::weak_ptr<ExitScreen_Limelight> exit = game->exitScreen;
    platform.tick(5);
    game->exitScreen->removeListeners();
    EXPECT_FALSE(game->exitScreen->listening());
    game->removeExitScreen();
    // 1.2 s, twice the whole slide, gives anything still scheduled time to run.
    platform.tick(30);
    EXPECT_TRUE(exit.expired());
    EXPECT_EQ(platform.stage().tweens().count(), 0u);
}
