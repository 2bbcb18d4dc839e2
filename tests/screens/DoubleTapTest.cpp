// A child's double tap on a button that brings up a new screen or closes a panel: the
// second tap must not reach what now lies under the finger (the level-up panel's Home
// sits over the welcome screen's Instructions). A slow second tap, or a tap elsewhere,
// still works. Played on the real screens and stages, through the stage's own press path.
#include <functional>

#include "GameFixture.h"
#include "engine/core/Inspector.h"
#include "engine/display/Stage.h"
#include "engine/render/ShapeTest.h"
#include "game/Container_Limelight.h"
#include "game/TimedStep_Limelight.h"
#include "screens/ExitScreen_Limelight.h"

namespace {
struct DoubleTapTest : GameFixture {
    DoubleTapTest() : GameFixture(false, LIMELIGHT_ASSETS) {
        engine::installArtShapeTester();
        // Every press that reaches anything at all bubbles to the stage.
        platform.stage().addListener(engine::EventType::PointerDown, this, [this](engine::Event& e) {
            engine::DisplayObject* t = e.targetObject();
            reached.push_back(t && !t->name().empty() ? t->name() : "(the stage)");
        });
    }
    ~DoubleTapTest() override {
        platform.stage().removeListener(engine::EventType::PointerDown, this);
        engine::setShapeTester(nullptr);
    }

    std::vector<std::string> reached;  // what each press reached, by name

    void tapAt(engine::Point p) {
        platform.stage().pointerDown(p);
        platform.stage().pointerUp(p);
    }
    // The element of this name on the topmost screen that has one (the credits' Back, not
    // the settings' beneath it); a path of names ("popMc.mc.btnStart") as find() has it.
    engine::DisplayObject* onTop(const std::string& path) {
        if (path.find('.') != std::string::npos) return find(path);
        for (int i = game->numChildren() - 1; i >= 0; --i) {
            std::vector<engine::DisplayObject*> level{game->childAt(i)};
            while (!level.empty()) {
                std::vector<engine::DisplayObject*> next;
                for (engine::DisplayObject* o : level) {
                    if (o->name() == path) return o;
                    if (auto* box = dynamic_cast<engine::Container*>(o))
                        for (auto& child : box->children()) next.push_back(child.get());
                }
                level = std::move(next);
            }
        }
        return nullptr;
    }
    // Where a finger goes for the button: its own origin, the middle of the round art.
    engine::Point spot(const std::string& path) {
        engine::DisplayObject* o = onTop(path);
        EXPECT_TRUE(o && o->visibleOnStage()) << path;
        if (!o) return {-1000, -1000};
        engine::Point p = o->localToGlobal({0, 0});
        engine::DisplayObject* target = platform.stage().targetAt(p);
        EXPECT_TRUE(target == o || target->isDescendantOf(o)) << path << " is covered by " << target->name();
        return p;
    }
    // The controller's children, bottom to top, and the stage in the level container.
    std::string shown() const {
        return engine::Inspector::get("screens").value_or("?") + " / " + engine::Inspector::get("stage").value_or("?");
    }
    TimedStep_Limelight* timedStage() const {
        return game->container ? dynamic_cast<TimedStep_Limelight*>(game->container->step.get()) : nullptr;
    }
    void until(const std::function<bool()>& done, const char* what) {
        for (int i = 0; i < 2000 && !done(); ++i) platform.tick();
        ASSERT_TRUE(done()) << what;
    }
    // A stage of `level` won, its level-up panel's stars shown and its buttons live.
    void toLevelUp(int level) {
        toStage(level);
        TimedStep_Limelight* s = timedStage();
        ASSERT_TRUE(s);
        s->gameScore = 400;
        s->showLevelUp();
        until([] { return Limelight::starFlag; }, "the level-up panel's stars");
    }
    void toStage(int level) {
        Limelight::currentLevel = level;
        game->createTutorial();
        game->startLevel();
        platform.tick(10);
    }
    // The story panel of the stage shown, resting with its Start live.
    void toStory() {
        until([this] { return clip("popMc.mc") && clip("popMc.mc")->currentLabel() == "end"; }, "the story panel");
    }
};

struct Case {
    const char* what;
    std::function<void(DoubleTapTest&)> reach;  // brings up the button
    const char* button;
    const char* state;  // after the first tap
};

const Case kCases[] = {
    {"level-up Home", [](DoubleTapTest& t) { t.toLevelUp(4); }, "btnHome", "menu"},
    {"level-up Next", [](DoubleTapTest& t) { t.toLevelUp(5); }, "btnNext", "play"},
    {"level-up Next to the win screen", [](DoubleTapTest& t) { t.toLevelUp(3); }, "btnNext", "win"},
    {"level-up Replay", [](DoubleTapTest& t) { t.toLevelUp(1); }, "btnReplay", "game"},
    {"welcome Play", [](DoubleTapTest&) {}, "BtnPlay", "play"},
    {"welcome Instructions", [](DoubleTapTest&) {}, "BtnInstruction", "inst"},
    {"welcome Settings", [](DoubleTapTest&) {}, "BtnSetting", "setting"},
    {"instructions Back", [](DoubleTapTest& t) { t.game->createInstruction(); }, "BtnBack", "menu"},
    {"settings Credits",
     [](DoubleTapTest& t) { t.game->createSetting(); }, "BtnCredit", "credit"},
    {"credits Back",
     [](DoubleTapTest& t) {
         t.game->createSetting();
         t.game->createCreditScreen();
     },
     "BtnBack", "setting"},
    {"exit confirmation No",
     [](DoubleTapTest& t) {
         t.game->createExitScreen();
         t.until([&t] { return t.game->exitScreen && t.game->exitScreen->canClick; }, "the exit panel in place");
     },
     "btnNo", "menu"},
    {"tutorial Start", [](DoubleTapTest& t) { t.game->createTutorial(); }, "btnStart", "game"},
    {"lose Replay",
     [](DoubleTapTest& t) {
         Limelight::currentLevel = 4;
         t.game->endLevel(0);
     },
     "BtnReplay", "game"},
    {"lose Play again", [](DoubleTapTest& t) { t.game->endLevel(0); }, "BtnPlayAgain", "menu"},
    {"win Play again",
     [](DoubleTapTest& t) {
         t.game->createYouWin();
         t.until([] { return Limelight::starFlag; }, "the win screen's stars");
     },
     "BtnPlayAgain", "menu"},
    {"pause Play",
     [](DoubleTapTest& t) {
         t.toStage(4);
         t.game->pauseGame();
         t.game->handleActive();
     },
     "BtnPlay", "game"},
    {"pause Home",
     [](DoubleTapTest& t) {
         t.toStage(4);
         t.game->pauseGame();
         t.game->handleActive();
     },
     "BtnHome", "menu"},
    // The story panel closes on the frame after its Start, into the makeup room or onto
    // the stage beneath.
    {"first story Start",
     [](DoubleTapTest& t) {
         t.toStage(1);
         t.toStory();
     },
     "popMc.mc.btnStart", "game"},
    {"memory cards story Start",
     [](DoubleTapTest& t) {
         t.toStage(4);
         t.toStory();
     },
     "popMc.mc.btnStart", "game"},
    {"film shoot story Start",
     [](DoubleTapTest& t) {
         t.toStage(5);
         t.toStory();
     },
     "popMc.mc.btnStart", "game"},
};
}  // namespace

TEST_F(DoubleTapTest, TheSecondTapOfADoubleTapReachesNothingOnTheNewScreen) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Home, with no overlay left from the case before.
        game->removeCreditScreen();
        game->removeSettingScreen();
        game->removeExitScreen();
        game->createWelcome();
        platform.tick(20);
        c.reach(*this);
        platform.tick(20);
        const engine::Point p = spot(c.button);
        reached.clear();
        tapAt(p);
        ASSERT_EQ(reached.size(), 1u);
        // A child's second tap: 0.15 s after the first, a little beside it.
        platform.tick(4);
        ASSERT_EQ(game->MainGameState, c.state);
        const std::string before = shown();
        tapAt({p.x + 6, p.y - 4});
        platform.tick();
        EXPECT_EQ(reached.size(), 1u) << "the second tap reached " << reached.back();
        EXPECT_EQ(game->MainGameState, c.state);
        EXPECT_EQ(shown(), before);
    }
}

TEST_F(DoubleTapTest, ASlowSecondTapOrATapElsewhereWorks) {
    // Home on the level-up panel, then, on the same spot, the welcome screen's
    // Instructions that lie there: a slow child's second tap 0.32 s after the first.
    toLevelUp(4);
    engine::Point home = spot("btnHome");
    tapAt(home);
    ASSERT_EQ(game->MainGameState, "menu");
    platform.tick(7);
    tapAt(home);
    EXPECT_EQ(game->MainGameState, "menu");
    platform.tick(1);
    engine::DisplayObject* under = platform.stage().targetAt(home);
    ASSERT_TRUE(under == find("BtnInstruction") || under->isDescendantOf(find("BtnInstruction")));
    tapAt(home);
    EXPECT_EQ(game->MainGameState, "inst");
    game->removeInstructionScreen();

    // Home again, and straight away the settings beside the Instructions.
    toLevelUp(4);
    tapAt(spot("btnHome"));
    ASSERT_EQ(game->MainGameState, "menu");
    tapAt(spot("BtnSetting"));
    EXPECT_EQ(game->MainGameState, "setting");

    // Three quick taps, each on a new screen where the last one put it: Play, the
    // tutorial's Start, the story's Start.
    game->removeSettingScreen();
    platform.tick(20);
    tapAt(spot("BtnPlay"));
    ASSERT_EQ(game->MainGameState, "play");
    platform.tick(10);
    tapAt(spot("btnStart"));
    EXPECT_EQ(game->MainGameState, "game");
    toStory();
    tapAt(spot("popMc.mc.btnStart"));
    until([] { return Limelight::currentLevel == 2; }, "the makeup room");

    // The application went away just after a tap and came back: the ticks may have stood
    // still, and the next tap on that spot is a tap.
    toLevelUp(4);
    home = spot("btnHome");
    tapAt(home);
    ASSERT_EQ(game->MainGameState, "menu");
    game->handleDeactive();
    game->handleActive();
    tapAt(home);
    EXPECT_EQ(game->MainGameState, "inst");
}
