// The screen state machine end to end: start-up, the back key and the application's
// lifecycle in every state, pause and resume, and leaving the game.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <variant>

#include "GameWorld.h"
#include "engine/core/Inspector.h"
#include "engine/display/Stage.h"
#include "screens/ExitScreen_Limelight.h"
#include "links/URLHandler.h"
#include "screens/PauseScreen_Limelight.h"

using SC = SoundController_Limelight;

namespace {

// Brings a fresh game to a state by the game's own operations.
void reach(GameWorld& w, const std::string& state) {
    Limelight& g = *w.game;
    // A fresh world already stands on the welcome screen, so there is nothing to do.
    if (state == "menu") return;
    if (state == "inst") return g.createInstruction();
    if (state == "setting") return g.createSetting();
    if (state == "credit") {
        g.createSetting();
        return g.createCreditScreen();
    }
    // Every state from here on lies on one road: tutorial, then stage, then whatever ends or
    // interrupts the stage. Each return below stops at its own point of that road.
    g.createTutorial();
    if (state == "play") return;
    g.startLevel();
    if (state == "game") return;
    if (state == "pause") {
        // Goes through the platform's event instead of calling pauseGame, so a world paused this
        // way has also had both channels muted.
        w.platform.deactivate();
        return;
    }
    if (state == "lose") return g.endLevel(0);
    if (state == "win") return g.createYouWin();
}

}  // namespace

// Registers the same library twice and compares the number of actions on one known frame. Were the
// actions added again at the second call, the count would grow.
TEST(ControllerStartUp, ALibraryGivenAgainKeepsOneCopyOfEachFrameAction) {
    engine::SymbolLibrary lib{LIMELIGHT_ASSETS};
    lib.loadFolder("symbols");
    const auto actions = [&lib] {
        // A missing frame counts as 0, which the assertion below turns into a failure. Without it,
        // 0 before and 0 after would pass as equal.
        const auto* panel = lib.symbolScripts("StoryPanel", 1);
        return panel ? panel->size() : 0;
    };
    Limelight::setLibrary(&lib);
    const std::size_t once = actions();
    ASSERT_GT(once, 0u);
    // Given up and given again, as a test program's shared library is from test to test.
    Limelight::setLibrary(nullptr);
    Limelight::setLibrary(&lib);
    EXPECT_EQ(actions(), once);
    // The library is a local of this test, so the controller must let go of it before it is
    // destroyed.
    Limelight::setLibrary(nullptr);
}

TEST(ControllerStartUp, WelcomeWithMusicAt40AndEffectsAt100) {
    GameWorld w;
    EXPECT_EQ(w.game->MainGameState, "menu");
    EXPECT_EQ(w.screens(), "Welcome_Limelight");
    EXPECT_EQ(w.music(), "MUSIC_WELCOME");
    EXPECT_EQ(w.musicVolume(), 40);
    EXPECT_EQ(w.effectsVolume(), 100);
    EXPECT_EQ(Limelight::currentLevel, 1);
    // The first reset clears the flag that starts out set.
    EXPECT_FALSE(Limelight::isMakeUp);
    EXPECT_EQ(Limelight::gameState, "");
    ASSERT_TRUE(w.game->pauseScreen);
    // The pause screen is made at start-up but belongs to no parent until a stage is paused.
    EXPECT_FALSE(w.game->pauseScreen->parent());
}

TEST(ControllerStartUp, MutedChannelsStayMutedAtStartUp) {
    Limelight::resetSession();
    // A muted channel starts at 0 while the other keeps its usual level, 40 for music and 100 for
    // effects.
    struct Case {
        bool musicOff, soundOff;
        int music, effects;
    } cases[] = {{true, false, 0, 100}, {false, true, 40, 0}, {true, true, 0, 0}};
    for (const Case& c : cases) {
        // The flags survive the world's reset only when set after it; set them before Main.
        GameRig rig;
        registerFixtureStages();
        // The callback is where the flags go in, ahead of the start-up code that reads them to
        // choose the volumes.
        rig.startGame(gameLibrary(), nullptr, [&](Limelight&) {
            Limelight::musicOff = c.musicOff;
            Limelight::soundOff = c.soundOff;
        });
        // The two flags printed after a failure name the case: 10 is music off alone, 01 effects
        // off alone, 11 both.
        EXPECT_EQ(Limelight::soundController->musicVolumePercent(), c.music) << c.musicOff << c.soundOff;
        EXPECT_EQ(Limelight::soundController->soundVolumePercent(), c.effects) << c.musicOff << c.soundOff;
    }
}

TEST(ControllerStartUp, ConstructionSelectsTheStorePortalAndTakesTheBackKey) {
    TestPlatform platform;
    // Set before the controller exists, so there is an earlier handler for it to replace and later
    // give back. A handler that answers false leaves the key to the platform, which then asks to
    // exit.
    platform.events().backKey = [] { return false; };  // the system's default: leave
    auto game = std::make_shared<Limelight>();
    EXPECT_EQ(URLHandler::PORTAL, "GP");
    // From construction on the controller handles the key (and always suppresses it).
    EXPECT_TRUE(platform.backKey());
    EXPECT_FALSE(platform.exitRequested());
    // Drops the test's reference, so the controller's destructor runs here and the next key press
    // meets the handler set above.
    game.reset();
    // A controller that is gone hands the key back.
    EXPECT_FALSE(platform.backKey());
    EXPECT_TRUE(platform.exitRequested());
}

TEST(ControllerOperations, OsDefinitionsChooseThePortal) {
    GameWorld w;
    const std::pair<const char*, const char*> cases[] = {{"android", "GP"}, {"ios", "APPS"}, {"amz", "AZS"}};
    for (auto [os, portal] : cases) {
        w.game->setOSDefinitions(os);
        EXPECT_EQ(URLHandler::PORTAL, portal) << os;
    }
    w.game->setOSDefinitions("beos");
    EXPECT_EQ(URLHandler::PORTAL, "AZS");
    w.game->checkCircleLogo();
    EXPECT_TRUE(Limelight::showLogo);
}

TEST(ControllerFlow, TheRoadOfOneGame) {
    // Plays the levels in the game's own order, which is 1, 4, 5, 3. Level 2 is the makeup room
    // and is not on this road.
    GameWorld w;
    Limelight& g = *w.game;
    g.createTutorial();
    EXPECT_EQ(g.MainGameState, "play");
    EXPECT_EQ(w.screens(), "Tutorial_Limelight");
    EXPECT_EQ(w.music(), "MUSIC_INGAME1");
    g.startLevel();
    EXPECT_EQ(g.MainGameState, "game");
    EXPECT_EQ(w.screens(), "Container_Limelight");
    ASSERT_TRUE(w.stage());
    EXPECT_EQ(w.stage()->values().level, 1);

    // Level 1 won: Next leads to the tutorial of level 4 with its music already on.
    w.winStage(500, 100);
    ASSERT_TRUE(w.tap("levelUp.scoreBox.btnNext"));
    EXPECT_EQ(Limelight::currentLevel, 4);
    EXPECT_EQ(g.MainGameState, "play");
    EXPECT_EQ(w.screens(), "Tutorial_Limelight");
    EXPECT_EQ(w.music(), "MUSIC_INGAME2");

    // Each pair holds the level that Next leads to and the music of its tutorial. The first turn
    // wins level 4 and expects 5, the second wins 5 and expects 3.
    const std::pair<int, const char*> road[] = {{5, "MUSIC_INGAME3"}, {3, "MUSIC_INGAME5"}};
    for (auto [next, music] : road) {
        g.startLevel();
        w.winStage(400, 50);
        ASSERT_TRUE(w.tap("levelUp.scoreBox.btnNext"));
        EXPECT_EQ(Limelight::currentLevel, next);
        EXPECT_EQ(w.music(), music);
    }
    // Level 3 is the last on the road, so Next leads to the winning screen and not to another
    // tutorial.
    g.startLevel();
    w.winStage(800, 50);
    ASSERT_TRUE(w.tap("levelUp.scoreBox.btnNext"));
    EXPECT_EQ(g.MainGameState, "win");
    EXPECT_EQ(w.screens(), "YouWin_Limelight");
    EXPECT_EQ(w.music(), "MUSIC_YOUWIN");
    EXPECT_GT(Limelight::totalScore1, 0);
    EXPECT_GT(Limelight::totalScore4, 0);
}

TEST(ControllerFlow, EveryBaseScreenSitsAloneAtTheBottom) {
    const char* states[] = {"menu", "play", "game", "lose", "win"};
    const char* expected[] = {"Welcome_Limelight", "Tutorial_Limelight", "Container_Limelight", "YouLose_Limelight",
                              "YouWin_Limelight"};
    for (int i = 0; i < 5; ++i) {
        // A new world for each state, so a screen left behind by one state cannot show up in the
        // next. The exact match on one name also proves that nothing lies under or over the base
        // screen.
        GameWorld w;
        reach(w, states[i]);
        EXPECT_EQ(w.screens(), expected[i]) << states[i];
        EXPECT_EQ(w.game->MainGameState, states[i]);
    }
}

TEST(ControllerFlow, OverlaysStackOverTheWelcomeScreen) {
    GameWorld w;
    Limelight& g = *w.game;
    g.createSetting();
    g.createCreditScreen();
    // The names run from the bottom of the stack to the top, so this checks the order as well as
    // the presence of the screens.
    EXPECT_EQ(w.screens(), "Welcome_Limelight SettingScreen_Limelight CreditScreen_Limelight");
    g.removeCreditScreen();
    EXPECT_EQ(g.MainGameState, "setting");
    // Removal must clear the controller's own pointer too, not just take the screen out of the
    // display list.
    EXPECT_FALSE(g.creditScreen);
    g.removeSettingScreen();
    EXPECT_EQ(g.MainGameState, "menu");
    EXPECT_EQ(w.screens(), "Welcome_Limelight");
    // Removing what is not there changes nothing but the state.
    g.removeCreditScreen();
    g.removeInstructionScreen();
    g.removeExitScreen();
    EXPECT_EQ(w.screens(), "Welcome_Limelight");
    // Each opening is a new object.
    g.createInstruction();
    auto first = g.instruction;
    g.removeInstructionScreen();
    g.createInstruction();
    EXPECT_NE(first, g.instruction);
}

TEST(ControllerFlow, LoseThenReplayRestartsTheSameLevelKeepingTheMusic) {
    GameWorld w;
    Limelight& g = *w.game;
    Limelight::currentLevel = 4;
    g.startLevel();
    // Results of an earlier level, put in by hand to show that neither losing nor replaying level
    // 4 touches them.
    Limelight::totalScore1 = 300;
    Limelight::star1 = 2;
    w.stage()->gameScore = 120;
    // The clock takes one step of levelTime every 25 ticks. With 1 step left and 24 ticks counted,
    // the single tick below is the 25th: it brings the time to 0 and loses the level.
    w.stage()->levelTime = 1;
    w.stage()->tempTime = 24;
    w.tick();
    EXPECT_EQ(g.MainGameState, "lose");
    EXPECT_EQ(w.music(), "MUSIC_GAMEOVER");
    EXPECT_EQ(w.host->tracked, std::vector<std::string>{"GameLose"});
    EXPECT_TRUE(w.platform.stage().pointerVisible());
    // This is the replay: startLevel reads currentLevel, which losing has left at 4. It picks no
    // music of its own, so the game over music plays on.
    g.startLevel();
    EXPECT_EQ(g.MainGameState, "game");
    EXPECT_EQ(Limelight::currentLevel, 4);
    ASSERT_TRUE(w.stage());
    EXPECT_EQ(w.stage()->values().level, 4);
    EXPECT_EQ(w.music(), "MUSIC_GAMEOVER");
    EXPECT_EQ(Limelight::totalScore1, 300);
    EXPECT_EQ(Limelight::star1, 2);
    // The totals are numbered in playing order and not by level number. Level 4 is the second one
    // played, so its 120 points land in totalScore2, even though the level was lost.
    EXPECT_EQ(Limelight::totalScore2, 120);
}

TEST(ControllerFlow, MakeupRoomIsEnteredWithoutATutorial) {
    GameWorld w;
    Limelight& g = *w.game;
    g.createTutorial();
    g.startLevel();
    // The level is changed while a stage is still running, so this startLevel has to replace the
    // container's old stage as well as build the room.
    Limelight::currentLevel = 2;
    g.startLevel();
    EXPECT_EQ(w.screens(), "Container_Limelight");
    ASSERT_TRUE(g.container->step);
    EXPECT_TRUE(dynamic_cast<FixtureRoom*>(g.container->step.get()));
    // Leaving a stage stops its music; the stages choose the room's music themselves.
    EXPECT_EQ(w.music(), "none");
    // Coming back plays the selection sound once.
    w.soundPlays();
    // A one-time request: startLevel answers it with the selection sound and clears it, so the
    // next start is silent again.
    Limelight::returnFlag = true;
    Limelight::currentLevel = 1;
    g.startLevel();
    EXPECT_FALSE(Limelight::returnFlag);
    EXPECT_EQ(w.soundPlays(), std::vector<std::string>{"SOUND_SELECTION"});
}

TEST(ControllerFlow, LeavingAStageStopsAllSoundAndReleasesIt) {
    GameWorld w;
    Limelight& g = *w.game;
    g.startLevel();
    const int before = FixtureStep::alive;
    // A weak pointer watches the stage without keeping it alive. A shared one would itself prevent
    // the release that is tested here.
    std::weak_ptr<Step_Limelight> stage = g.container->step;
    // Something has to be sounding when the stage is left, or the empty list at the end would
    // prove nothing.
    w.sound().playSound(SC::SOUND_CLAP);
    g.createYouWin();
    EXPECT_TRUE(stage.expired());
    // One less than before means that the stage was destroyed and that no other was made in its
    // place.
    EXPECT_EQ(FixtureStep::alive, before - 1);
    EXPECT_GE(w.platform.collections, 1);
    EXPECT_TRUE(w.platform.headlessAudio().soundingChannels().size() <= 1);  // only the win music
    EXPECT_EQ(w.sound().soundingEffects(), std::vector<std::string>{});
}

TEST(ControllerBackKey, InEveryState) {
    // For each state, the table gives the state after one press and the whole stack of screens
    // that must then be showing. On the welcome screen the state stays at menu although the
    // confirmation lies on top.
    struct Case {
        const char* state;
        const char* after;
        const char* screens;
    } cases[] = {
        {"menu", "menu", "Welcome_Limelight ExitScreen_Limelight"},
        {"inst", "menu", "Welcome_Limelight"},
        {"setting", "menu", "Welcome_Limelight"},
        {"credit", "setting", "Welcome_Limelight SettingScreen_Limelight"},
        {"play", "menu", "Welcome_Limelight"},
        {"game", "menu", "Welcome_Limelight"},
        {"pause", "game", "Container_Limelight"},
        {"lose", "menu", "Welcome_Limelight"},
        {"win", "menu", "Welcome_Limelight"},
    };
    for (const Case& c : cases) {
        GameWorld w;
        reach(w, c.state);
        ASSERT_EQ(w.game->MainGameState, c.state);
        // Set after reach, because starting a level depends on currentLevel. Values that differ
        // from a fresh session make a reset visible: 3 must go back to 1, and 77 to 0.
        Limelight::currentLevel = 3;
        Limelight::totalScore2 = 77;
        EXPECT_TRUE(w.platform.backKey()) << c.state;
        EXPECT_EQ(w.game->MainGameState, c.after) << c.state;
        EXPECT_EQ(w.screens(), c.screens) << c.state;
        // Leaves play, game, lose and win, the states from which the key goes back to a new
        // welcome screen and a reset session. From menu, inst and setting the welcome screen was
        // there all along under the overlay, so no reset is asked for.
        if (std::string(c.after) == "menu" && std::string(c.state) != "menu" && std::string(c.state) != "inst" &&
            std::string(c.state) != "setting") {
            EXPECT_EQ(Limelight::currentLevel, 1) << c.state;
            EXPECT_EQ(Limelight::totalScore2, 0) << c.state;
            EXPECT_FALSE(Limelight::Paused) << c.state;
            EXPECT_EQ(w.music(), "MUSIC_WELCOME") << c.state;
        }
    }
}

TEST(ControllerBackKey, CreditsThenSettingsThenWelcome) {
    GameWorld w;
    reach(w, "credit");
    w.platform.backKey();
    // Each press takes off just the top overlay, so two presses are needed to get from the credits
    // to the welcome screen.
    EXPECT_EQ(w.game->MainGameState, "setting");
    w.platform.backKey();
    EXPECT_EQ(w.game->MainGameState, "menu");
    EXPECT_EQ(w.screens(), "Welcome_Limelight");
}

TEST(ControllerBackKey, TwiceOnTheWelcomeScreenOpensOneConfirmation) {
    GameWorld w;
    w.platform.backKey();
    auto first = w.game->exitScreen;
    ASSERT_TRUE(first);
    // With the confirmation open the state is still menu, so this press takes the same path as the
    // first. The controller has to notice the open screen, or a second one would be stacked on it.
    w.platform.backKey();
    EXPECT_EQ(w.game->exitScreen, first);
    EXPECT_EQ(w.screens(), "Welcome_Limelight ExitScreen_Limelight");
    // After No, a further back key brings a fresh one.
    w.game->removeExitScreen();
    EXPECT_EQ(w.screens(), "Welcome_Limelight");
    w.platform.backKey();
    ASSERT_TRUE(w.game->exitScreen);
    EXPECT_NE(w.game->exitScreen, first);
}

TEST(ControllerBackKey, OnlyInsideAHostThatIsPlaying) {
    {
        // Both blocks press the key in the play state, which would otherwise lead back to the
        // menu, so an unchanged state shows that the press was ignored.
        GameWorld w(false);
        reach(w, "play");
        EXPECT_TRUE(w.platform.backKey());  // suppressed all the same
        EXPECT_EQ(w.game->MainGameState, "play");
    }
    {
        GameWorld w;
        // This is the host's own GameState, separate from the controller's MainGameState. The key
        // works only while the host says that the game is being played.
        w.host->GameState = "menu";
        reach(w, "play");
        w.platform.backKey();
        EXPECT_EQ(w.game->MainGameState, "play");
    }
}

TEST(ControllerLifecycle, DeactivateAndActivateInEveryState) {
    // The states game and pause are left out. Deactivation in a stage opens the pause screen, and
    // activation there does not bring the volumes back.
    const char* mutedOnly[] = {"menu", "inst", "setting", "credit", "play", "lose", "win"};
    for (const char* state : mutedOnly) {
        GameWorld w;
        reach(w, state);
        // Taken before the event, since credit, for one, shows three screens and the stack must
        // come through unchanged.
        const std::string screens = w.screens();
        w.platform.deactivate();
        EXPECT_EQ(w.game->MainGameState, state);
        EXPECT_EQ(w.screens(), screens) << state;
        EXPECT_EQ(w.musicVolume(), 0) << state;
        EXPECT_EQ(w.effectsVolume(), 0) << state;
        EXPECT_FALSE(Limelight::Paused);
        w.platform.activate();
        EXPECT_EQ(w.musicVolume(), 40) << state;
        EXPECT_EQ(w.effectsVolume(), 100) << state;
        EXPECT_TRUE(Limelight::gameIsActive);
        EXPECT_TRUE(w.platform.keepAwake());
    }
}

TEST(ControllerLifecycle, ActivateNeverRaisesAMutedChannel) {
    GameWorld w;
    // Muted by the flag alone, with the volume itself still at 40. Activation must read the flag
    // when it restores the channels, or the music would come back.
    Limelight::musicOff = true;
    w.platform.deactivate();
    w.platform.activate();
    EXPECT_EQ(w.musicVolume(), 0);
    EXPECT_EQ(w.effectsVolume(), 100);
}

TEST(ControllerPause, DeactivatingAStageShowsTheFrozenPicture) {
    GameWorld w;
    reach(w, "game");
    // Stops the clock partway through a step, at 3 of 25 ticks, so that a lost or restarted count
    // would be noticed.
    w.tick(3);
    w.platform.deactivate();
    Limelight& g = *w.game;
    EXPECT_EQ(g.MainGameState, "pause");
    EXPECT_TRUE(Limelight::Paused);
    EXPECT_EQ(w.screens(), "Container_Limelight PauseScreen_Limelight");
    ASSERT_TRUE(g.pausedBmp);
    EXPECT_EQ(g.pausedBmp->width(), 800);
    EXPECT_EQ(g.pausedBmp->height(), 480);
    // The picture has to be the lowest child, or it would cover the pause screen's own buttons.
    EXPECT_EQ(g.pauseScreen->childAt(0), g.pausedBmp.get());
    // The stage's red square at the top left, white where the stage has nothing.
    const auto& px = g.pausedBmp->pixels();
    // Pixels are stored row by row as alpha, red, green, blue, so the index is y * 800 + x. This
    // one is x 5, y 5, at index 4005; the next is x 790, y 470, at index 376790.
    EXPECT_EQ(px[5 * 800 + 5], 0xFFFF0000u);
    EXPECT_EQ(px[470 * 800 + 790], 0xFFFFFFFFu);
    EXPECT_EQ(w.musicVolume(), 0);
    EXPECT_EQ(w.effectsVolume(), 0);
    EXPECT_TRUE(g.pauseScreen->listening());

    // The stage's clock stands still while paused.
    const int time = w.stage()->levelTime, temp = w.stage()->tempTime;
    // No other child may be a picture, so the frozen image is on the screen exactly once.
    for (const auto& c : g.pauseScreen->children())
        if (c != g.pausedBmp) {
            EXPECT_FALSE(dynamic_cast<engine::Picture*>(c.get()));
        }
    // Long enough for two steps of a running clock, as 60 ticks hold 25 twice.
    w.tick(60);
    EXPECT_EQ(w.stage()->levelTime, time);
    EXPECT_EQ(w.stage()->tempTime, temp);

    // Activation alone does not resume and keeps both channels at 0.
    w.platform.activate();
    EXPECT_EQ(w.musicVolume(), 0);
    EXPECT_EQ(w.effectsVolume(), 0);
    EXPECT_EQ(g.MainGameState, "pause");

    // Empties the record, so that the single selection sound expected below can only come from the
    // resume.
    w.soundPlays();
    g.unpauseGame();
    EXPECT_EQ(g.MainGameState, "game");
    EXPECT_FALSE(Limelight::Paused);
    EXPECT_FALSE(g.pausedBmp);
    EXPECT_FALSE(g.pauseScreen->parent());
    EXPECT_FALSE(g.pauseScreen->listening());
    EXPECT_EQ(w.soundPlays(), std::vector<std::string>{"SOUND_SELECTION"});
    // After an activation, resuming sets both channels to 80, not to the 40 and 100 they had at
    // start-up.
    EXPECT_EQ(w.musicVolume(), 80);
    EXPECT_EQ(w.effectsVolume(), 80);
    // The 3 ticks counted before the pause still stand, so these 25 make 28: one step of the clock
    // and 3 ticks over.
    w.tick(25);
    EXPECT_EQ(w.stage()->levelTime, time - 1);
}

TEST(ControllerPause, TheSecondDeactivateRedrawsTheSameSnapshot) {
    GameWorld w;
    reach(w, "game");
    // Both the host's relay and the controller's own listener reach pauseGame.
    w.platform.deactivate();
    auto snapshot = w.game->pausedBmp;
    // The call stands for the second of the two notices. It must keep the picture already taken,
    // since a new one would be drawn with the pause screen on top of the stage.
    w.game->pauseGame();
    EXPECT_EQ(w.game->pausedBmp, snapshot);
    EXPECT_EQ(w.screens(), "Container_Limelight PauseScreen_Limelight");
    int pictures = 0;
    // The comparison adds 1 for each child that is a picture and 0 for any other.
    for (const auto& c : w.game->pauseScreen->children()) pictures += dynamic_cast<engine::Picture*>(c.get()) != nullptr;
    EXPECT_EQ(pictures, 1);
}

TEST(ControllerPause, ResumeBeforeAnyActivateUses40And100) {
    GameWorld w;
    reach(w, "game");
    // Called directly, so no deactivate or activate event has happened when the game resumes. That
    // is why the start-up volumes come back here and not 80 for both.
    w.game->pauseGame();
    w.game->unpauseGame();
    EXPECT_EQ(w.musicVolume(), 40);
    EXPECT_EQ(w.effectsVolume(), 100);
}

TEST(ControllerPause, MutingMusicOnThePauseScreenRaisesOnlyTheEffects) {
    GameWorld w;
    reach(w, "pause");
    w.platform.activate();
    // Changed while both channels are at 0, so the flag can take effect only through the volumes
    // that the resume sets.
    Limelight::musicOff = true;
    w.game->unpauseGame();
    EXPECT_EQ(w.musicVolume(), 0);
    EXPECT_EQ(w.effectsVolume(), 80);
}

TEST(ControllerPause, HomeFromPauseEndsOnAFreshWelcome) {
    GameWorld w;
    reach(w, "pause");
    w.platform.activate();
    // Progress that a fresh welcome must wipe out: the score, the stars and the level all have to
    // return to their starting values.
    Limelight::totalScore1 = 500;
    Limelight::star1 = 3;
    Limelight::currentLevel = 4;
    w.soundPlays();
    // The pause screen's Home: remove, flag, resume, selection sound.
    w.game->pauseScreen->remove();
    // Must be set before unpauseGame, which reads it to choose between going on with the stage and
    // going home, and clears it again.
    Limelight::pauseHome = true;
    w.game->unpauseGame();
    w.sound().playSound(SC::SOUND_SELECTION);
    EXPECT_EQ(w.game->MainGameState, "menu");
    EXPECT_EQ(w.screens(), "Welcome_Limelight");
    EXPECT_EQ(Limelight::currentLevel, 1);
    EXPECT_EQ(Limelight::totalScore1, 0);
    EXPECT_EQ(Limelight::star1, 0);
    EXPECT_FALSE(Limelight::pauseHome);
    EXPECT_FALSE(w.game->container);
    EXPECT_EQ(w.music(), "MUSIC_WELCOME");
    // One play comes from unpauseGame and one from the button's own call above, so Home sounds the
    // selection twice.
    EXPECT_EQ(w.soundPlays(), (std::vector<std::string>{"SOUND_SELECTION", "SOUND_SELECTION"}));
}

TEST(ControllerPause, WithoutAStagePauseOnlyMutesAndResumeOnlyRestores) {
    GameWorld w;
    // On the welcome screen there is no stage to freeze, so no picture is taken and the state does
    // not become pause.
    w.game->pauseGame();
    EXPECT_FALSE(w.game->pauseScreen->parent());
    EXPECT_FALSE(w.game->pausedBmp);
    EXPECT_EQ(w.game->MainGameState, "menu");
    w.game->unpauseGame();
    EXPECT_EQ(w.game->MainGameState, "menu");
    EXPECT_EQ(w.musicVolume(), 40);
}

TEST(ControllerClose, CloseEndsTheGameAndLaterEventsDoNothing) {
    GameWorld w;
    // The welcome screen's Close.
    w.game->goingToClose = true;
    w.game->closeGame();
    EXPECT_TRUE(w.platform.exitRequested());
    w.platform.deactivate();
    // On the welcome screen a deactivation normally brings both channels to 0. Finding them at
    // their old levels shows that the closed game no longer answers the event.
    EXPECT_EQ(w.musicVolume(), 40);
    EXPECT_EQ(w.effectsVolume(), 100);
}

TEST(ControllerClose, NoPauseScreenAfterClosingFromAStage) {
    GameWorld w;
    // Starts from a running stage, the one state in which deactivation would otherwise open the
    // pause screen.
    reach(w, "game");
    w.game->closeGame();
    w.platform.deactivate();
    EXPECT_FALSE(w.game->pauseScreen->parent());
    EXPECT_FALSE(Limelight::Paused);
}

TEST(ControllerInspector, SessionFieldsAndStateByName) {
    GameWorld w;
    using engine::Inspector;
    EXPECT_EQ(Inspector::get("state"), "menu");
    EXPECT_EQ(Inspector::get("session.currentLevel"), "1");
    EXPECT_EQ(Inspector::get("session.cheekFrame"), "blank");
    // An empty text is shown as a pair of quotes, while other texts, such as blank above, come
    // without them.
    EXPECT_EQ(Inspector::get("session.gameState"), "\"\"");
    EXPECT_TRUE(Inspector::set("session.currentLevel", "4"));
    EXPECT_EQ(Limelight::currentLevel, 4);
    // Text that does not parse as the field's type is refused with false, and the old value stays.
    // The same goes for a bool that is given maybe.
    EXPECT_FALSE(Inspector::set("session.currentLevel", "four"));
    EXPECT_EQ(Limelight::currentLevel, 4);
    EXPECT_FALSE(Inspector::set("session.Paused", "maybe"));
    EXPECT_TRUE(Inspector::set("session.lipFrame", "fr_red"));
    EXPECT_EQ(Limelight::lipFrame, "fr_red");
    EXPECT_EQ(Inspector::get("stage"), "none");
    w.game->startLevel();
    // The level set through the inspector above is the one that startLevel opens, hence the
    // fixture of level 4 with its 180 on the clock.
    EXPECT_EQ(Inspector::get("stage"), "FixtureStep4");
    EXPECT_EQ(Inspector::get("stage.levelTime"), "180");
    EXPECT_EQ(Inspector::get("stage.bonusFlag"), "true");
    EXPECT_EQ(Inspector::get("music"), "MUSIC_WELCOME");
    EXPECT_EQ(Inspector::get("volume.music"), "40");
}

TEST(ControllerInspector, EverySessionFieldAnswersAndSetsItsOwnVariable) {
    GameWorld w;
    using engine::Inspector;
    using Var = std::variant<int*, bool*, std::string*>;
    // Each field with its value after start-up (the first reset has run), and the
    // variable a set must reach.
    const std::tuple<const char*, const char*, Var> fields[] = {
        {"currentLevel", "1", &Limelight::currentLevel},   {"Paused", "false", &Limelight::Paused},
        {"pauseHome", "false", &Limelight::pauseHome},     {"gameIsActive", "false", &Limelight::gameIsActive},
        {"musicOff", "false", &Limelight::musicOff},       {"soundOff", "false", &Limelight::soundOff},
        {"totalScore1", "0", &Limelight::totalScore1},     {"totalScore2", "0", &Limelight::totalScore2},
        {"totalScore3", "0", &Limelight::totalScore3},     {"totalScore4", "0", &Limelight::totalScore4},
        {"star", "0", &Limelight::star},                   {"star1", "0", &Limelight::star1},
        {"star2", "0", &Limelight::star2},                 {"star3", "0", &Limelight::star3},
        {"star4", "0", &Limelight::star4},                 {"starFlag", "false", &Limelight::starFlag},
        {"isLevelUp", "false", &Limelight::isLevelUp},     {"replayFlag", "false", &Limelight::replayFlag},
        {"returnFlag", "false", &Limelight::returnFlag},   {"styleNo", "1", &Limelight::styleNo},
        {"shadeNo", "1", &Limelight::shadeNo},             {"cheekFrame", "blank", &Limelight::cheekFrame},
        {"lipFrame", "fr_1", &Limelight::lipFrame},        {"lTime", "0", &Limelight::lTime},
        {"lScore", "0", &Limelight::lScore},               {"barFrame", "0", &Limelight::barFrame},
        {"initCnt", "0", &Limelight::initCnt},             {"poseCnt", "0", &Limelight::poseCnt},
        {"isPos1", "false", &Limelight::isPos1},           {"isPos2", "false", &Limelight::isPos2},
        {"isPos3", "false", &Limelight::isPos3},           {"isLight", "false", &Limelight::isLight},
        {"isCam", "false", &Limelight::isCam},             {"isDir", "false", &Limelight::isDir},
        {"isBox", "false", &Limelight::isBox},             {"isChange", "false", &Limelight::isChange},
        {"isMakeUp", "false", &Limelight::isMakeUp},       {"gameState", "\"\"", &Limelight::gameState},
        {"showLogo", "false", &Limelight::showLogo},
    };
    for (const auto& [name, initial, var] : fields) {
        const std::string key = std::string("session.") + name;
        // Read before this field is set but after all earlier ones were. If star2 were tied to the
        // variable of star1, it would show the 37 left there instead of 0.
        EXPECT_EQ(Inspector::get(key), initial) << key;
        if (auto* i = std::get_if<int*>(&var)) {
            ASSERT_TRUE(Inspector::set(key, "37")) << key;
            // Checked through the pointer as well as by name, so a name that reads and writes the
            // wrong variable is caught.
            EXPECT_EQ(**i, 37) << key;
            EXPECT_EQ(Inspector::get(key), "37") << key;
        } else if (auto* b = std::get_if<bool*>(&var)) {
            // Set to the opposite of its present value, so a set that does nothing cannot pass.
            const bool was = **b;
            ASSERT_TRUE(Inspector::set(key, was ? "false" : "true")) << key;
            EXPECT_EQ(**b, !was) << key;
        } else if (auto* t = std::get_if<std::string*>(&var)) {
            ASSERT_TRUE(Inspector::set(key, "fr_3")) << key;
            EXPECT_EQ(**t, "fr_3") << key;
        }
    }
    // The sound controller is an object: it can be read, not set from text.
    EXPECT_EQ(Inspector::get("session.soundController"), "SoundController_Limelight");
    EXPECT_FALSE(Inspector::set("session.soundController", "none"));
}

TEST(ControllerInspector, EverySharedStageFieldAnswers) {
    GameWorld w;
    using engine::Inspector;
    // Must come before startLevel, which builds the stage for this level. The 120 expected for
    // levelTime below belongs to level 5, where level 4 has 180.
    Limelight::currentLevel = 5;
    w.game->startLevel();
    const std::pair<const char*, const char*> fields[] = {
        {"levelTime", "120"}, {"tempTime", "0"},     {"gameScore", "0"},   {"bonusScore", "0"},
        {"tempScore", "0"},   {"tempScore1", "0"},   {"incrCnt", "0"},     {"incrCnt1", "0"},
        {"levelupCnt", "0"},  {"levelupCnt1", "0"},  {"levelFlag", "false"}, {"scoreFlag", "false"},
        {"bonusFlag", "true"}, {"canFlag", "false"}, {"starFlag", "false"}, {"soundFlag", "false"},
    };
    for (auto [name, initial] : fields) EXPECT_EQ(Inspector::get(std::string("stage.") + name), initial) << name;
    // The stage's own star flag is not the session's.
    Limelight::starFlag = true;
    EXPECT_EQ(Inspector::get("stage.starFlag"), "false");
    // Written straight to the stage, so the next read shows that the inspector looks at the live
    // object and not at a copy taken when the level began.
    w.stage()->gameScore = 420;
    EXPECT_EQ(Inspector::get("stage.gameScore"), "420");
}
