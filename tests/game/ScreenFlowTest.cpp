// The flows that pass through the real screens' buttons: the exit confirmation and its
// slide-in, Close, the pause screen's Play and Home, the lose screen's Replay.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "engine/display/Stage.h"
#include "screens/ExitScreen_Limelight.h"
#include "screens/PauseScreen_Limelight.h"

TEST(ScreenFlow, ExitConfirmationActsOnlyAfterItsSlideIn) {
    GameWorld w;
    w.platform.backKey();
    ASSERT_TRUE(w.game->exitScreen);
    w.tick(5);  // 0.2 s of the 0.6 s slide
    // tap() reports only that the button is there. The check after it shows that the press had no
    // effect during the slide.
    EXPECT_TRUE(w.tap("exitpopup.btnYes"));
    EXPECT_FALSE(w.platform.exitRequested());
    EXPECT_TRUE(w.tap("exitpopup.btnNo"));
    EXPECT_TRUE(w.game->exitScreen);
    // Five and fifteen ticks make 0.8 s at 25 ticks a second, past the 0.6 s slide.
    w.tick(15);
    ASSERT_TRUE(w.tap("exitpopup.btnNo"));
    EXPECT_FALSE(w.game->exitScreen);
    EXPECT_EQ(w.screens(), "Welcome_Limelight");
    EXPECT_EQ(w.game->MainGameState, "menu");
    // A fresh one slides in again; Yes after it has arrived ends the game.
    w.platform.backKey();
    // Sixteen ticks are 0.64 s, just past the end of the slide.
    w.tick(16);
    ASSERT_TRUE(w.tap("exitpopup.btnYes"));
    EXPECT_TRUE(w.platform.exitRequested());
}

TEST(ScreenFlow, CloseOnTheWelcomeScreenEndsTheGameAndNothingFollows) {
    GameWorld w;
    ASSERT_TRUE(w.tap("BtnClose"));
    EXPECT_TRUE(w.platform.exitRequested());
    EXPECT_TRUE(w.game->goingToClose);
    w.platform.deactivate();
    // The volumes still stand at their menu values: once the game is closing, going to the
    // background no longer touches the sound.
    EXPECT_EQ(w.musicVolume(), 40);
    EXPECT_EQ(w.effectsVolume(), 100);
}

TEST(ScreenFlow, PauseScreenPlayAndHome) {
    {
        GameWorld w;
        w.game->createTutorial();
        w.game->startLevel();
        w.platform.deactivate();
        w.platform.activate();
        ASSERT_TRUE(w.tap("BtnPlay"));
        EXPECT_EQ(w.game->MainGameState, "game");
        EXPECT_EQ(w.musicVolume(), 80);
        EXPECT_EQ(w.effectsVolume(), 80);
        EXPECT_EQ(w.screens(), "Container_Limelight");
    }
    {
        GameWorld w;
        w.game->createTutorial();
        w.game->startLevel();
        w.platform.deactivate();
        w.platform.activate();
        // Called for its side effect: it drops the plays made so far, so the check below counts
        // only those of the Home press.
        w.soundPlays();
        ASSERT_TRUE(w.tap("BtnHome"));
        EXPECT_EQ(w.game->MainGameState, "menu");
        EXPECT_EQ(w.screens(), "Welcome_Limelight");
        EXPECT_EQ(Limelight::currentLevel, 1);
        EXPECT_EQ(w.music(), "MUSIC_WELCOME");
        EXPECT_EQ(w.soundPlays(), (std::vector<std::string>{"SOUND_SELECTION", "SOUND_SELECTION"}));
    }
}

TEST(ScreenFlow, TutorialStartThenTimeOutThenReplay) {
    GameWorld w;
    ASSERT_TRUE(w.tap("BtnPlay"));
    EXPECT_EQ(w.game->MainGameState, "play");
    ASSERT_TRUE(w.tap("btnStart"));
    EXPECT_EQ(w.game->MainGameState, "game");
    ASSERT_TRUE(w.stage());
    // One second left, so the 25 ticks below run the clock out.
    w.stage()->levelTime = 1;
    w.tick(25);
    EXPECT_EQ(w.game->MainGameState, "lose");
    ASSERT_TRUE(w.tap("BtnReplay"));
    EXPECT_EQ(w.game->MainGameState, "game");
    EXPECT_EQ(Limelight::currentLevel, 1);
    // Replay from the lose screen leaves the game-over music on, unlike Replay on the level-up
    // panel, which chooses the stage's music again.
    EXPECT_EQ(w.music(), "MUSIC_GAMEOVER");
}
