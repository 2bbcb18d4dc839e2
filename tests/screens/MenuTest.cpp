/*
 * Drives the menu screens by tapping their buttons by name and checks how the game answers. A tap
 * reaches the listening screen, which passes the choice to the game; the tests then read
 * MainGameState, the screen at the base or on top, the sounds in heard and the addresses in
 * platform. Welcome and tutorial are base screens, while instruction, settings, credits and the
 * grown-up gate lie over them and reveal the same screen when closed. Tests that look at a screen
 * after it has been left hold a shared_ptr to it, because the game lets go of its own.
 */
#include "GameFixture.h"
#include "links/GrownUpGate_Limelight.h"
#include "links/URLHandler.h"
#include "screens/CreditScreen_Limelight.h"
#include "screens/Instruction_Limelight.h"
#include "screens/SettingScreen_Limelight.h"
#include "screens/Tutorial_Limelight.h"
#include "screens/Welcome_Limelight.h"

using MenuTest = GameFixture;

TEST_F(MenuTest, WelcomeButtonsRouteToTheController) {
    struct Case {
        const char* button;
        const char* state;  // MainGameState afterwards
        bool selection;     // plays SOUND_SELECTION
    };
    const Case cases[] = {
        {"BtnPlay", "play", true},
        {"BtnInstruction", "inst", true},
        {"BtnSetting", "setting", true},
        {"BtnMoreGame", "menu", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        game->createWelcome();
        ASSERT_TRUE(isBase<Welcome_Limelight>());
        // Emptied after the welcome screen is built, so only the sounds of the tap count.
        heard.clear();
        EXPECT_EQ(tap(c.button), c.button);
        EXPECT_EQ(game->MainGameState, c.state);
        EXPECT_EQ(heardLine("sound play SOUND_SELECTION"), c.selection);
        EXPECT_FALSE(platform.exitRequested());
        // Both are called in every round, whether or not the case opened that overlay, so that the
        // next one starts with neither in the way.
        game->removeInstructionScreen();
        game->removeSettingScreen();
    }
}

TEST_F(MenuTest, PlayLeadsToTheFirstTutorialPageWithItsMusicAndStopsListeningFirst) {
    // Keeps the screen alive after the game has dropped it, so the checks below can still look at
    // it and send it an event.
    std::shared_ptr<Welcome_Limelight> welcome = game->welcome;
    ASSERT_TRUE(welcome && welcome->listening());
    tap("BtnPlay");
    EXPECT_FALSE(welcome->listening());
    EXPECT_EQ(welcome->parent(), nullptr);
    EXPECT_TRUE(isBase<Tutorial_Limelight>());
    EXPECT_EQ(game->tutorial->currentLabel(), "fr_1");
    EXPECT_EQ(music(), "MUSIC_INGAME1");
    // A second press reaching the old screen during the change does nothing.
    engine::Event again{engine::EventType::Click, welcome->childByName("BtnPlay")->weak_from_this(), nullptr, {}};
    welcome->deliver(again);
    EXPECT_EQ(game->MainGameState, "play");
}

TEST_F(MenuTest, CloseEndsTheApplicationWithoutAConfirmation) {
    tap("BtnClose");
    EXPECT_TRUE(platform.exitRequested());
    EXPECT_TRUE(game->goingToClose);
    EXPECT_EQ(game->exitScreen, nullptr);
    // Nothing may happen after it, not even a mute.
    game->pauseGame();
    // The volume stays at 40. A pause that took effect would have brought it down to 0.
    EXPECT_EQ(musicVolume(), 40);
}

// A web page cannot close itself: there the welcome screen offers no close button, and
// a tap where it would be closes nothing.
TEST_F(MenuTest, InAPageTheWelcomeScreenOffersNoClose) {
    ASSERT_TRUE(find("BtnClose"));
    // Taken while the button is still shown, to know where to tap once it is hidden.
    const engine::Point where = find("BtnClose")->bounds(nullptr).centre();
    platform.setClosesItself(false);
    // The screen has to be made anew after the platform setting changes, as the fixture's own was
    // made while the close button was on offer.
    game->createWelcome();
    ASSERT_TRUE(find("BtnClose"));
    // The button is still among the children, only invisible, so code that looks it up by name
    // goes on finding it. Being invisible, it must not take the tap below either.
    EXPECT_FALSE(find("BtnClose")->visible());
    EXPECT_NE(tapAt(where), "BtnClose");
    EXPECT_FALSE(platform.exitRequested());
    EXPECT_FALSE(game->goingToClose);
    EXPECT_EQ(tap("BtnSetting"), "BtnSetting");
    EXPECT_EQ(game->MainGameState, "setting");
}

TEST_F(MenuTest, ClosingAnOverlayRevealsTheSameWelcomeScreenStillListening) {
    std::shared_ptr<Welcome_Limelight> welcome = game->welcome;
    tap("BtnInstruction");
    EXPECT_TRUE(isTop<Instruction_Limelight>());
    tap("BtnBack");
    EXPECT_EQ(game->instruction, nullptr);
    EXPECT_EQ(game->MainGameState, "menu");
    tap("BtnSetting");
    EXPECT_TRUE(isTop<SettingScreen_Limelight>());
    tap("BtnBack");
    EXPECT_EQ(game->setting, nullptr);
    EXPECT_EQ(game->MainGameState, "menu");
    // Compares the pointers: the overlays must uncover the very screen they covered and not a new
    // one that looks the same.
    EXPECT_EQ(game->welcome, welcome);
    platform.tick(10);  // the child's next tap, not the second of a double tap on Back
    tap("BtnPlay");
    EXPECT_EQ(game->MainGameState, "play");
}

TEST_F(MenuTest, CreditsCoverTheSettingsAndBackReturnsToThem) {
    tap("BtnSetting");
    std::shared_ptr<SettingScreen_Limelight> setting = game->setting;
    heard.clear();
    tap("BtnCredit");
    EXPECT_EQ(game->MainGameState, "credit");
    EXPECT_TRUE(isTop<CreditScreen_Limelight>());
    // The settings go on listening under the credits, which is why a press must reach one screen
    // only and play the selection sound once.
    EXPECT_TRUE(setting->listening());
    EXPECT_EQ(count("sound play SOUND_SELECTION"), 1);
    // The credits' link elements do nothing.
    for (const char* name : {"ourURL", "btnLRMUrl", "btnKSPUrl"}) tap(name);
    EXPECT_EQ(game->MainGameState, "credit");
    EXPECT_TRUE(platform.requested.empty());
    EXPECT_EQ(count("sound play SOUND_SELECTION"), 1);
    // Back on the credits: the credits' own Back, not the settings' underneath.
    std::shared_ptr<CreditScreen_Limelight> credits = game->creditScreen;
    // Both screens have a button named BtnBack, so the event is aimed at the one on the credits
    // and delivered there. If the settings answered it, the state would end as "menu" and not
    // "setting".
    engine::Event back{engine::EventType::Click, credits->childByName("BtnBack")->weak_from_this(), nullptr, {}};
    credits->deliver(back);
    EXPECT_FALSE(credits->listening());
    EXPECT_EQ(game->creditScreen, nullptr);
    EXPECT_EQ(game->MainGameState, "setting");
    EXPECT_TRUE(isTop<SettingScreen_Limelight>());
}

TEST_F(MenuTest, RateAndFriendsAskAGrownUpAndOpenTheirPagesOnlyPastTheGate) {
    // Rate follows the portal's store; Friends has a page of its own, not the portal's.
    platform.setAppStore(true);
    struct Case {
        const char* portal;
        const char* button;
        std::string page;
    };
    const Case cases[] = {
        {"GP", "BtnRate", links.links.storeAndroid},  {"APPS", "BtnRate", links.links.storeIos},
        {"AZS", "BtnRate", links.links.storeAmazon},   {"GP", "BtnFacebook", links.links.friends},
        {"LRM", "BtnFacebook", links.links.friends},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.portal) + " " + c.button);
        // Chosen before the settings open, so that BtnRate goes by the store of this portal.
        URLHandler::setPortal(c.portal);
        tap("BtnSetting");
        heard.clear();
        platform.opened.clear();
        platform.requested.clear();
        EXPECT_EQ(tap(c.button), c.button);
        EXPECT_TRUE(isTop<GrownUpGate_Limelight>());
        // The press alone sends nothing out; the address has to wait for the answer at the gate.
        EXPECT_TRUE(platform.requested.empty());
        EXPECT_EQ(count("sound play SOUND_SELECTION"), 1);
        EXPECT_EQ(game->MainGameState, "setting");
        // A second press under the gate brings no second gate.
        game->askGrownUp([] { URLHandler::openMainSiteURL(); });
        EXPECT_EQ(std::count_if(game->children().begin(), game->children().end(),
                                [](auto& child) { return dynamic_cast<GrownUpGate_Limelight*>(child.get()) != nullptr; }),
                  1);
        // A right answer both takes the gate away and runs the action that was waiting, so the
        // settings are on top again afterwards.
        game->grownUpAnswered(true);
        EXPECT_EQ(platform.opened, std::vector<std::string>{c.page});
        EXPECT_TRUE(isTop<SettingScreen_Limelight>());
        tap("BtnBack");
    }
    // The portal is static, and the last case leaves it at LRM.
    URLHandler::setPortal("GP");
}

TEST_F(MenuTest, OverlaysStopListeningOnTheirBackButton) {
    tap("BtnInstruction");
    // Held here because Back clears game->instruction, and the listening check comes after that.
    std::shared_ptr<Instruction_Limelight> inst = game->instruction;
    ASSERT_TRUE(inst->listening());
    tap("BtnBack");
    EXPECT_FALSE(inst->listening());
    tap("BtnSetting");
    std::shared_ptr<SettingScreen_Limelight> setting = game->setting;
    tap("BtnBack");
    EXPECT_FALSE(setting->listening());
}

TEST_F(MenuTest, TutorialShowsThePageOfEachTimedLevelAndHoldsIt) {
    for (int level : {1, 4, 5, 3}) {
        SCOPED_TRACE(level);
        Limelight::currentLevel = level;
        // Hidden on purpose, so that finding it visible shows the tutorial brought it back.
        platform.stage().hidePointer();
        game->createTutorial();
        Tutorial_Limelight& t = *game->tutorial;
        // The label is built from the level number, so level 4 has to stand on "fr_4".
        EXPECT_EQ(t.currentLabel(), "fr_" + std::to_string(level));
        EXPECT_TRUE(platform.stage().pointerVisible());
        const int frame = t.currentFrame();
        // Five ticks would carry a playing clip to another frame, so an unchanged frame means the
        // page is held.
        platform.tick(5);
        EXPECT_EQ(t.currentFrame(), frame);
        game->createWelcome();
    }
}

TEST_F(MenuTest, TutorialStartBeginsTheStageAndKeepsItsMusic) {
    Limelight::currentLevel = 4;
    game->createTutorial();
    // Level 4 has the second in-game tune, where the first tutorial page plays MUSIC_INGAME1.
    ASSERT_EQ(music(), "MUSIC_INGAME2");
    std::shared_ptr<Tutorial_Limelight> tutorial = game->tutorial;
    // Cleared once the tune is running, so a music line found later would mean that the stage
    // started it over again.
    heard.clear();
    tap("btnStart");
    EXPECT_EQ(game->MainGameState, "game");
    EXPECT_TRUE(game->container);
    EXPECT_EQ(game->tutorial, nullptr);
    EXPECT_FALSE(tutorial->listening());
    EXPECT_TRUE(heardLine("sound play SOUND_SELECTION"));
    EXPECT_FALSE(heardLine("music play MUSIC_INGAME2"));
    // Start enters the level the tutorial was shown for and does not move on to the next.
    EXPECT_EQ(Limelight::currentLevel, 4);
}

TEST_F(MenuTest, AnyOtherElementOfAScreenIsIgnored) {
    // A press on the screen's own background, or on something with another name.
    auto stray = std::make_shared<engine::Clip>();
    stray->setName("BtnNowhere");
    game->welcome->addChild(stray);
    // The casts give both entries one pointer type, which the braced list needs for its element
    // type to be worked out.
    for (engine::DisplayObject* target : {static_cast<engine::DisplayObject*>(stray.get()),
                                          static_cast<engine::DisplayObject*>(game->welcome.get())}) {
        engine::Event e{engine::EventType::Click, target->weak_from_this(), nullptr, {}};
        heard.clear();
        game->welcome->deliver(e);
        EXPECT_EQ(game->MainGameState, "menu");
        EXPECT_TRUE(heard.empty());
    }
}

TEST_F(MenuTest, ButtonsRestOnTheirUpLookAndShowDownWhilePressed) {
    engine::Clip* play = clip("BtnPlay");
    ASSERT_TRUE(play);
    // A few ticks show that the button stays on its up frame by itself and does not run on through
    // its other looks.
    platform.tick(5);
    EXPECT_EQ(play->currentLabel(), "up");
    EXPECT_FALSE(play->isPlaying());
    press("BtnPlay");
    EXPECT_EQ(play->currentLabel(), "down");
    platform.tick(3);
    EXPECT_EQ(play->currentLabel(), "down");
    // Sliding off the button lifts it without pressing it.
    platform.stage().pointerMove({790, 470});
    EXPECT_EQ(play->currentLabel(), "up");
    platform.stage().pointerUp({790, 470});
    EXPECT_EQ(game->MainGameState, "menu");
    // A full press still reaches the screen.
    tap("BtnSetting");
    EXPECT_EQ(clip("BtnSetting")->currentLabel(), "up");
    EXPECT_EQ(game->MainGameState, "setting");
}
