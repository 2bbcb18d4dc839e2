/*
 * Checks the pause screen: its sound switches, Play, Home, the picture behind it and the brand
 * logo. Each pause test first runs a stage, sends it to the background and brings it back, which
 * leaves the game paused under the pause screen. The switches write only the static flags musicOff
 * and soundOff; the volumes stay at 0 until the game resumes and then follow those flags. The
 * flags and scores are static, so tests that depend on them set them before pausing.
 */
#include "GameFixture.h"
#include "links/KipLogo_Limelight.h"
#include "links/URLHandler.h"
#include "links/GrownUpGate_Limelight.h"
#include "screens/PauseScreen_Limelight.h"
#include "screens/Welcome_Limelight.h"

namespace {
struct PauseTest : GameFixture {
    // A running stage sent to the background, and the application back in front.
    void pauseDuringAStage() {
        game->createTutorial();
        game->startLevel();
        // A failed ASSERT leaves this helper only, and the calling test carries on. It also needs
        // the function to return void.
        ASSERT_EQ(game->MainGameState, "game");
        game->pauseGame();
        // Coming back to the front does not resume the stage: the state is still "pause" until
        // Play is pressed.
        game->handleActive();
        ASSERT_EQ(game->MainGameState, "pause");
    }
    engine::Clip* musicSwitch() const { return clip("soundBn"); }
    engine::Clip* effectsSwitch() const { return clip("soundBnEffects"); }
};
}  // namespace

TEST_F(PauseTest, TheSwitchesShowTheFlagsWhenThePauseScreenOpens) {
    struct Case {
        bool musicOff, soundOff;
    };
    for (Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << c.musicOff << c.soundOff);
        // Leaves the stage of the round before, so that every round pauses a newly started one.
        game->createWelcome();
        Limelight::musicOff = c.musicOff;
        Limelight::soundOff = c.soundOff;
        platform.stage().hidePointer();
        pauseDuringAStage();
        EXPECT_TRUE(isTop<PauseScreen_Limelight>());
        EXPECT_TRUE(platform.stage().pointerVisible());
        // Frame 1 stands for sound on and frame 2 for sound off, so musicOff = true has to show
        // frame 2.
        EXPECT_EQ(musicSwitch()->currentFrame(), c.musicOff ? 2 : 1);
        EXPECT_EQ(effectsSwitch()->currentFrame(), c.soundOff ? 2 : 1);
        // The switches must hold their frame; a clip left playing would drift away from the flag
        // it shows.
        platform.tick(5);
        EXPECT_EQ(musicSwitch()->currentFrame(), c.musicOff ? 2 : 1);
        EXPECT_EQ(effectsSwitch()->currentFrame(), c.soundOff ? 2 : 1);
        game->unpauseGame();
    }
}

TEST_F(PauseTest, TheSwitchesChangeOnlyTheFlagsAndTheLastPressWins) {
    pauseDuringAStage();
    heard.clear();
    // On the music switch s1 turns the music off and s2 turns it on again. On the effects switch
    // s3 is off and s4 is on.
    tap("soundBn.s1");
    EXPECT_TRUE(Limelight::musicOff);
    EXPECT_EQ(musicSwitch()->currentFrame(), 2);
    tap("soundBn.s2");
    EXPECT_FALSE(Limelight::musicOff);
    EXPECT_EQ(musicSwitch()->currentFrame(), 1);
    tap("soundBnEffects.s3");
    EXPECT_TRUE(Limelight::soundOff);
    EXPECT_EQ(effectsSwitch()->currentFrame(), 2);
    // Nothing was heard and no volume moved: both stay at 0 while paused.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(musicVolume(), 0);
    EXPECT_EQ(effectsVolume(), 0);
    tap("BtnPlay");
    // Play reads the flags as the last presses left them: music went off and on again, so it
    // returns to 80, while effects were switched off and stay at 0.
    EXPECT_EQ(musicVolume(), 80);
    EXPECT_EQ(effectsVolume(), 0);
}

TEST_F(PauseTest, TheSwitchesSetOnThePauseScreenDecideTheVolumesOfTheResumedGame) {
    struct Case {
        bool musicOff, soundOff;         // when the game was paused
        std::vector<const char*> taps;   // on the pause screen
        int music, effects;              // after Play
    };
    const Case cases[] = {
        {false, false, {"soundBn.s1"}, 0, 80},
        {false, false, {"soundBnEffects.s3"}, 80, 0},
        {true, false, {"soundBn.s2"}, 80, 80},
        {false, true, {"soundBnEffects.s4"}, 80, 80},
        {true, true, {}, 0, 0},
        {false, false, {"soundBn.s1", "soundBn.s2"}, 80, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.musicOff << c.soundOff << " " << c.taps.size() << " taps");
        game->createWelcome();
        Limelight::musicOff = c.musicOff;
        Limelight::soundOff = c.soundOff;
        pauseDuringAStage();
        // The taps run in order on top of the flags set before the pause. With the music off at
        // first, s2 alone brings it to 80; s1 followed by s2 cancels out and gives 80 as well.
        for (const char* t : c.taps) tap(t);
        heard.clear();
        tap("BtnPlay");
        EXPECT_EQ(game->MainGameState, "game");
        EXPECT_FALSE(Limelight::Paused);
        EXPECT_EQ(musicVolume(), c.music);
        EXPECT_EQ(effectsVolume(), c.effects);
        // Expected in the cases with the effects at 0 too: the sound is still asked for, and the
        // volume is what silences it.
        EXPECT_TRUE(heardLine("sound play SOUND_SELECTION"));
    }
}

TEST_F(PauseTest, PlayAndHomeActOnlyWhileTheGameIsPaused) {
    pauseDuringAStage();
    // Lowered by hand while the screen is still up, so the buttons are there to press but the flag
    // they check says no. Home must not leave pauseHome set either, or a later resume could act on
    // it.
    Limelight::Paused = false;
    tap("BtnPlay");
    tap("BtnHome");
    EXPECT_EQ(game->MainGameState, "pause");
    EXPECT_TRUE(isTop<PauseScreen_Limelight>());
    EXPECT_FALSE(Limelight::pauseHome);
}

TEST_F(PauseTest, HomeResumesThenGoesToAFreshWelcomeScreen) {
    // Values a new game does not have, so the zeros and the level 1 found below show that Home
    // really reset them.
    Limelight::totalScore1 = 300;
    Limelight::star1 = 3;
    Limelight::currentLevel = 4;
    pauseDuringAStage();
    std::shared_ptr<PauseScreen_Limelight> pause = game->pauseScreen;
    heard.clear();
    tap("BtnHome");
    EXPECT_EQ(game->MainGameState, "menu");
    EXPECT_TRUE(isBase<Welcome_Limelight>());
    EXPECT_EQ(pause->parent(), nullptr);
    EXPECT_FALSE(pause->listening());
    // Home first resumes the game and then goes to the menu, so neither this flag nor Paused may
    // be left set for the next stage.
    EXPECT_FALSE(Limelight::pauseHome);
    EXPECT_FALSE(Limelight::Paused);
    EXPECT_EQ(Limelight::currentLevel, 1);
    EXPECT_EQ(Limelight::totalScore1, 0);
    EXPECT_EQ(Limelight::star1, 0);
    EXPECT_EQ(music(), "MUSIC_WELCOME");
    EXPECT_EQ(count("sound play SOUND_SELECTION"), 2);
    // The same pause screen serves the next pause.
    pauseDuringAStage();
    // The same object is used again, so what Home undid has to be done anew: it must be back on
    // the stage and listening.
    EXPECT_EQ(game->pauseScreen, pause);
    EXPECT_TRUE(pause->listening());
    tap("BtnPlay");
    EXPECT_EQ(game->MainGameState, "game");
}

TEST_F(PauseTest, ASecondDeactivationKeepsOnePauseScreenAndOneSnapshot) {
    pauseDuringAStage();
    // The game is already paused here, so the call may add neither a second screen nor a second
    // picture.
    game->pauseGame();
    int pauses = 0;
    for (auto& c : game->children()) pauses += dynamic_cast<PauseScreen_Limelight*>(c.get()) != nullptr;
    EXPECT_EQ(pauses, 1);
    int pictures = 0;
    for (auto& c : game->pauseScreen->children()) pictures += dynamic_cast<engine::Picture*>(c.get()) != nullptr;
    EXPECT_EQ(pictures, 1);
    // Child 0 lies below the others, which keeps the picture behind the switches and buttons.
    EXPECT_TRUE(dynamic_cast<engine::Picture*>(game->pauseScreen->childAt(0)));
    // Its switches and buttons still answer once.
    tap("soundBn.s1");
    EXPECT_TRUE(Limelight::musicOff);
}

TEST_F(PauseTest, TheBrandLogoOpensTheMainSitePastTheGrownUpGate) {
    // With GP selected the main site is the site setting, which is the address expected past the
    // gate.
    URLHandler::setPortal("GP");
    pauseDuringAStage();
    EXPECT_EQ(tap("circleLogo.btnLogo"), "btnLogo");
    EXPECT_TRUE(isTop<GrownUpGate_Limelight>());
    EXPECT_TRUE(platform.requested.empty());
    game->grownUpAnswered(true);
    EXPECT_EQ(platform.opened, std::vector<std::string>{links.links.site});
    // Still paused, under the pause screen.
    EXPECT_EQ(game->MainGameState, "pause");
    EXPECT_TRUE(isTop<PauseScreen_Limelight>());
    EXPECT_TRUE(Limelight::Paused);
    // Elsewhere on the logo: nothing.
    auto* logo = findAs<KipLogo_Limelight>("circleLogo");
    ASSERT_TRUE(logo);
    // Aimed at the logo itself and not at btnLogo inside it, so it must open nothing; the count of
    // 1 is the address from before.
    engine::Event e{engine::EventType::Click, logo->weak_from_this(), nullptr, {}};
    logo->deliver(e);
    EXPECT_EQ(platform.opened.size(), 1u);
    EXPECT_EQ(logo->currentFrame(), 1);
    EXPECT_FALSE(logo->isPlaying());
}

TEST_F(PauseTest, LogosHideWhenAskedBeforeTheyAreMadeAndKeepTheirLookAfter) {
    auto shown = lib.createAs<KipLogo_Limelight>("KipLogo_Limelight");
    // Affects only logos made from now on: the one made before it stays visible, the next one
    // starts hidden.
    game->checkCircleLogo();
    auto hidden = lib.createAs<KipLogo_Limelight>("KipLogo_Limelight");
    ASSERT_TRUE(shown && hidden);
    EXPECT_TRUE(shown->visible());
    EXPECT_FALSE(hidden->visible());
    // Changing the flag afterwards does not bring the hidden logo back, because its look was
    // settled when it was made.
    Limelight::showLogo = false;
    EXPECT_FALSE(hidden->visible());
}
