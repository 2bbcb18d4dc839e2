// The screens as authored: a finger on each element the code answers reaches that
// element (nothing of the art covers it or swallows the press) and does its job.
#include <functional>

#include "GameFixture.h"
#include "audio/SoundSymbol1_Limelight.h"
#include "audio/SoundSymbol_Limelight.h"
#include "engine/display/Leaves.h"
#include "engine/render/ShapeTest.h"
#include "links/KipLogo_Limelight.h"
#include "links/URLHandler.h"
#include "screens/ExitScreen_Limelight.h"
#include "screens/PauseScreen_Limelight.h"
#include "screens/Tutorial_Limelight.h"
#include "screens/Welcome_Limelight.h"
#include "screens/YouLose_Limelight.h"
#include "screens/YouWin_Limelight.h"

namespace {
// Plays through the real screens with simulated presses and checks what each press does to the
// game's state, volumes, scores and open screens. The constructor builds the fixture on the
// authored assets and then installs the art's shape tester, so hit tests follow drawn outlines.
// The tests find an element by name or class and hand it to press, which checks what lies under
// the finger before sending the pointer events through the stage. Most of a test's steps depend on
// the screen left by the step before, so their order matters.
struct RealScreensTest : GameFixture {
    // Presses test the art's real outline, as on the platforms.
    RealScreensTest() : GameFixture(false, LIMELIGHT_ASSETS) { engine::installArtShapeTester(); }
    // The shape tester is set for the whole engine rather than for this fixture, so it is cleared
    // here or it would stay installed for tests that run later.
    ~RealScreensTest() override { engine::setShapeTester(nullptr); }

    // Depth-first search that tests the object itself before its children, so the first match in
    // child order wins. A null start or a tree without a T gives null, and the result still
    // belongs to its parent.
    template <class T> T* firstOf(engine::DisplayObject* in) const {
        if (auto* t = dynamic_cast<T*>(in)) return t;
        if (auto* c = dynamic_cast<engine::Container*>(in))
            for (auto& child : c->children())
                if (T* t = firstOf<T>(child.get())) return t;
        return nullptr;
    }
    // Taps the element at its own origin (the middle of a round button, where the art
    // puts it) and expects the press to land on it.
    void press(engine::DisplayObject* o, bool release = true) {
        // A failed ASSERT leaves only this helper: the calling test goes on with its next line,
        // without the press having been made.
        ASSERT_TRUE(o);
        ASSERT_TRUE(o->visibleOnStage()) << o->name();
        // The point is worked out before the pointer goes down, because the press may remove the
        // screen that holds o; o is not used after that.
        engine::Point p = o->localToGlobal({0, 0});
        engine::DisplayObject* target = platform.stage().targetAt(p);
        // The hit may be a shape inside the button, so descendants count as well as the button
        // itself.
        EXPECT_TRUE(target == o || target->isDescendantOf(o)) << o->name() << " is covered by " << target->name();
        platform.stage().pointerDown(p);
        // With release false the finger stays down, and the caller must lift it, wherever it
        // likes.
        if (release) platform.stage().pointerUp(p);
    }
    void tapNamed(const std::string& path) { press(find(path)); }
};
}  // namespace

TEST_F(RealScreensTest, WelcomeMenusAndTheirButtons) {
    URLHandler::setPortal("GP");
    platform.setAppStore(true);
    struct Step {
        const char* element;
        const char* state;
    };
    // Rate us and Friends bring the grown-up gate, whose cross leads back to the settings.
    const Step steps[] = {
        {"BtnInstruction", "inst"}, {"BtnBack", "menu"},        {"BtnSetting", "setting"}, {"BtnCredit", "credit"},
        {"BtnBack", "setting"},     {"BtnRate", "setting"},     {"btnClose", "setting"},   {"BtnFacebook", "setting"},
        {"btnClose", "setting"},    {"BtnBack", "menu"},
    };
    // Each row starts on the screen the row before it left, so rows cannot be reordered or dropped
    // alone. The topmost child is read again for each row because the previous press may have
    // opened or closed a screen.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.element);
        // The element on the topmost screen.
        engine::DisplayObject* top = game->childAt(game->numChildren() - 1);
        // The search stays inside the topmost screen because names repeat: BtnBack exists on the
        // instructions, the settings and the credits, and a wider search could find one that is
        // covered.
        std::function<engine::DisplayObject*(engine::DisplayObject*)> inTop = [&](engine::DisplayObject* o) {
            if (o->name() == s.element) return o;
            if (auto* c = dynamic_cast<engine::Container*>(o))
                for (auto& child : c->children())
                    if (auto* f = inTop(child.get())) return f;
            // The cast gives this return the same type as the others; a bare nullptr would break
            // the deduction of the lambda's return type.
            return static_cast<engine::DisplayObject*>(nullptr);
        };
        press(inTop(top));
        // The gate does not change the state, so after BtnRate it is still "setting". That the
        // gate did open shows in the next row, which must find btnClose on the topmost child.
        EXPECT_EQ(game->MainGameState, s.state);
    }
    // Each way out only asked a grown-up, who left.
    EXPECT_TRUE(platform.requested.empty());
}

TEST_F(RealScreensTest, WelcomeTogglesMuteAndUnmute) {
    auto* musicToggle = firstOf<SoundSymbol_Limelight>(game->welcome.get());
    auto* effectsToggle = firstOf<SoundSymbol1_Limelight>(game->welcome.get());
    ASSERT_TRUE(musicToggle && effectsToggle);
    press(musicToggle->childByName("s1"));
    press(effectsToggle->childByName("s3"));
    EXPECT_TRUE(Limelight::musicOff && Limelight::soundOff);
    EXPECT_EQ(musicVolume(), 0);
    EXPECT_EQ(effectsVolume(), 0);
    // press insists on a visible target, so this also proves that muting switched the toggle over
    // from s1 to s2.
    press(musicToggle->childByName("s2"));
    press(effectsToggle->childByName("s4"));
    EXPECT_FALSE(Limelight::musicOff || Limelight::soundOff);
    // Unmuting on the welcome screen brings the music back to 40, not to the 80 expected during
    // play.
    EXPECT_EQ(musicVolume(), 40);
    EXPECT_EQ(effectsVolume(), 100);
}

TEST_F(RealScreensTest, TutorialPauseAndTheWayHome) {
    tapNamed("BtnPlay");
    ASSERT_EQ(game->MainGameState, "play");
    EXPECT_EQ(game->tutorial->currentLabel(), "fr_1");
    tapNamed("btnStart");
    ASSERT_EQ(game->MainGameState, "game");
    game->pauseGame();
    game->handleActive();
    ASSERT_EQ(game->MainGameState, "pause");
    engine::Container& pause = *game->pauseScreen;
    // The pause screen's switches are plain clips found by name; a search for the toggle classes,
    // as on the welcome screen, would not find them.
    auto* music = pause.child<engine::Clip>("soundBn");
    auto* effects = pause.child<engine::Clip>("soundBnEffects");
    ASSERT_TRUE(music && effects);
    press(music->childByName("s1"));
    press(effects->childByName("s3"));
    EXPECT_TRUE(Limelight::musicOff && Limelight::soundOff);
    // Only the music is switched back on, so the volumes after resuming can tell the two switches
    // apart: music 80, effects still 0.
    press(music->childByName("s2"));
    EXPECT_FALSE(Limelight::musicOff);
    // Looked up on the pause screen itself, since the welcome screen has a BtnPlay too.
    press(pause.childByName("BtnPlay"));
    EXPECT_EQ(game->MainGameState, "game");
    EXPECT_EQ(musicVolume(), 80);
    EXPECT_EQ(effectsVolume(), 0);
    game->pauseGame();
    // The pause screen is fetched afresh from the game; the earlier reference belongs to the pause
    // that has already ended.
    press(game->pauseScreen->childByName("BtnHome"));
    EXPECT_EQ(game->MainGameState, "menu");
}

TEST_F(RealScreensTest, ExitConfirmationAnswersOnceItHasArrived) {
    game->createExitScreen();
    // The popup takes answers only once canClick is set, which must have happened within these 16
    // ticks.
    platform.tick(16);
    ASSERT_TRUE(game->exitScreen && game->exitScreen->canClick);
    auto* popup = game->exitScreen->template child<engine::Container>("exitpopup");
    ASSERT_TRUE(popup);
    // The finger goes down on btnNo and lifts at the corner of the stage: the answer must count
    // although the release is not on the button.
    press(popup->childByName("btnNo"), false);
    platform.stage().pointerUp({0, 0});
    EXPECT_EQ(game->exitScreen, nullptr);
    game->createExitScreen();
    platform.tick(16);
    press(game->exitScreen->template child<engine::Container>("exitpopup")->childByName("btnYes"));
    EXPECT_TRUE(platform.exitRequested());
}

TEST_F(RealScreensTest, WinAndLoseScreens) {
    // The final score is the sum over the levels: 100 + 250 = 350, with the two totals not set
    // here adding nothing.
    Limelight::totalScore1 = 100;
    Limelight::totalScore4 = 250;
    Limelight::star1 = Limelight::star2 = Limelight::star3 = Limelight::star4 = 2;
    game->createYouWin();
    EXPECT_EQ(game->youWin->child<engine::TextField>("finalScore")->text(), "350");
    // The photo scene comes round again with its sounds.
    platform.tick(150);
    EXPECT_GE(count("sound play SOUND_CAMERA1"), 2);
    EXPECT_GE(count("sound play SOUND_LAUGH3"), 2);
    // The photo scene repeats its sounds but the stars do not: two stars in every level play the
    // second star's sound once and never reach the third's.
    EXPECT_EQ(count("sound play SOUND_STAR2"), 1);
    EXPECT_EQ(count("sound play SOUND_STAR3"), 0);
    ASSERT_TRUE(Limelight::starFlag);
    tapNamed("BtnPlayAgain");
    EXPECT_EQ(game->MainGameState, "menu");

    Limelight::currentLevel = 4;
    // For level 4 the lose screen takes its score from totalScore2, so the number in the field's
    // name is not the level number.
    Limelight::totalScore2 = 70;
    game->endLevel(0);
    EXPECT_EQ(game->youLose->child<engine::TextField>("finalScore")->text(), "70");
    // Replay goes straight back into the same level, without passing through the tutorial's "play"
    // state.
    tapNamed("BtnReplay");
    EXPECT_EQ(game->MainGameState, "game");
    EXPECT_EQ(Limelight::currentLevel, 4);
    game->endLevel(0);
    tapNamed("BtnPlayAgain");
    EXPECT_EQ(game->MainGameState, "menu");
}

TEST_F(RealScreensTest, OverlaysKeepTheWelcomeButtonsBeneathThemFromPresses) {
    // The points are taken while the welcome screen is uncovered, four buttons and two toggles,
    // and the same six are tapped under every overlay.
    std::vector<engine::Point> buttons;
    for (const char* name : {"BtnPlay", "BtnInstruction", "BtnSetting", "BtnClose"})
        buttons.push_back(game->welcome->childByName(name)->localToGlobal({0, 0}));
    for (engine::DisplayObject* toggle : {static_cast<engine::DisplayObject*>(firstOf<SoundSymbol_Limelight>(game->welcome.get())),
                                          static_cast<engine::DisplayObject*>(firstOf<SoundSymbol1_Limelight>(game->welcome.get()))})
        buttons.push_back(toggle->bounds(nullptr).centre());
    struct Case {
        const char* overlay;
        std::function<void()> open;
        const char* state;
    };
    const Case cases[] = {
        {"instructions", [&] { game->createInstruction(); }, "inst"},
        {"settings", [&] { game->createSetting(); }, "setting"},
        {"credits", [&] { game->createSetting(); game->createCreditScreen(); }, "credit"},
        // From its first frame on, while the panel is still sliding in.
        {"exit confirmation", [&] { game->createExitScreen(); }, "menu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.overlay);
        c.open();
        engine::DisplayObject* top = game->childAt(game->numChildren() - 1);
        // Counted after opening, since the credits case puts two screens on the stack; what
        // matters is that the taps leave the count alone.
        const int shown = game->numChildren();
        for (engine::Point p : buttons) {
            engine::DisplayObject* target = platform.stage().targetAt(p);
            EXPECT_TRUE(target == top || target->isDescendantOf(top)) << p.x << "," << p.y << " reaches " << target->name();
            // The hit test shows only where a tap lands; sending it as well proves that nothing
            // beneath reacts.
            platform.stage().pointerDown(p);
            platform.stage().pointerUp(p);
        }
        EXPECT_EQ(game->MainGameState, c.state);
        EXPECT_EQ(game->numChildren(), shown);
        EXPECT_FALSE(Limelight::musicOff || Limelight::soundOff);
        EXPECT_FALSE(platform.exitRequested());
        // All four removals run whichever overlay was open, so each must cope with its screen
        // being absent. The credits go before the settings they were opened from.
        game->removeCreditScreen();
        game->removeSettingScreen();
        game->removeInstructionScreen();
        game->removeExitScreen();
        // Only the welcome screen may be left, or the next case would be measured against a
        // leftover overlay.
        ASSERT_EQ(game->numChildren(), 1);
    }
}

// Logos come from their placements on the tutorial page, the pause screen and the
// stage; asked for hiding before the game starts, each stays hidden however it was placed.
TEST_F(RealScreensTest, BrandLogosPlacedOnScreensFollowTheHostsWish) {
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "hidden" : "shown");
        // A fresh game, as the host starts it: the wish comes before Main.
        takeApart();
        startGame(lib, nullptr, [hide](Limelight& g) {
            if (hide) g.checkCircleLogo();
        });
        Limelight::currentLevel = 4;
        game->createTutorial();
        auto* logo = firstOf<KipLogo_Limelight>(game->tutorial.get());
        // Checked apart from visibility, so that a logo missing from the art cannot pass for a
        // hidden one.
        ASSERT_TRUE(logo);
        EXPECT_EQ(logo->visible(), !hide) << "tutorial";
        tapNamed("btnStart");
        ASSERT_EQ(game->MainGameState, "game");
        platform.tick(2);
        // Each screen has its own logo, so the pointer is looked up again after every change of
        // screen; the stage is the game's bottom child here.
        logo = firstOf<KipLogo_Limelight>(game->childAt(0));
        ASSERT_TRUE(logo);
        EXPECT_EQ(logo->visible(), !hide) << "stage";
        game->pauseGame();
        game->handleActive();
        logo = firstOf<KipLogo_Limelight>(game->pauseScreen.get());
        ASSERT_TRUE(logo);
        EXPECT_EQ(logo->visible(), !hide) << "pause";
        press(game->pauseScreen->childByName("BtnHome"));
    }
}
