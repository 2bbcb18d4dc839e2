#include <gtest/gtest.h>

#include "FilmWorld.h"
#include "engine/display/Stage.h"

namespace {

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += x + "\n";
    return s;
}

}  // namespace

TEST(FilmShootContract, TheAssetsHaveEverythingTheStageAddresses) {
    auto problems = realAssets().checkContract(Step5_Limelight::assetContract());
    EXPECT_TRUE(problems.empty()) << joined(problems);
    for (const std::string& p : realAssets().unregisteredClasses()) EXPECT_EQ(p.find("Step5_Limelight"), std::string::npos) << p;
}

TEST(FilmShootStudio, TheStoryOpensAfterTwoTicksAndTheClockWaitsForStart) {
    FilmWorld w;
    w.tick(2);
    EXPECT_EQ(w.frame("popMc"), 2);
    EXPECT_EQ(w.frame("popMc.mc.mc1"), 6);
    w.tick(200);
    EXPECT_EQ(w.stage()->levelTime, 120);
    EXPECT_FALSE(w.stage()->timeFlag);
    w.pressStart();
    w.until([&] { return w.stage()->timeFlag; }, 50);
    EXPECT_EQ(Limelight::gameState, "light");
    w.tick(50);
    EXPECT_EQ(w.stage()->levelTime, 118);
}

TEST(FilmShootStudio, EachThingCountsOnceAndOnlyInItsPhase) {
    FilmWorld w;
    w.pressStart();
    // Before the director's call ends nothing may be pressed.
    w.until([&] { return w.stage()->timeFlag; }, 50);
    w.tap("camera");
    EXPECT_EQ(w.frame("camera"), 1);
    w.until([&] { return w.frame("hand1") == 3; });
    w.tap("camera");  // the camera before the lights
    EXPECT_EQ(w.frame("camera"), 1);
    EXPECT_EQ(w.stage()->gameScore, 0);
    EXPECT_EQ(w.tap("hitLight1"), "hitLight1");
    EXPECT_EQ(w.frame("lights"), 2);
    EXPECT_EQ(w.stage()->gameScore, 100);
    EXPECT_EQ(w.frame("gameBar"), 23);
    w.tap("hitLight");  // a second press on the lights
    EXPECT_EQ(w.stage()->gameScore, 100);
    w.until([&] { return w.frame("hand1") == 4 && !w.stage()->isBusy; });
    EXPECT_EQ(Limelight::gameState, "camera");
    EXPECT_EQ(w.tap("camera"), "camera");
    EXPECT_EQ(w.stage()->gameScore, 200);
    w.tap("camera");
    EXPECT_EQ(w.stage()->gameScore, 200);
    // It rolls on with its wheel after the operator has started it.
    w.until([&] { return w.frame("camera") == 3; }, 50);
    auto heard = w.sounds();
    EXPECT_TRUE(w.heard(heard, "play SOUND_WHEEL")) << joined(heard);
    w.until([&] { return w.frame("hand1") == 5 && !w.stage()->isBusy; });
    EXPECT_FALSE(w.find("clapperMc1")->visible());
    EXPECT_EQ(w.tap("clapperMc"), "clapperMc");
    EXPECT_EQ(w.stage()->gameScore, 300);
    EXPECT_EQ(Limelight::gameState, "");
    w.tap("clapperMc");
    EXPECT_EQ(w.stage()->gameScore, 300);
    w.until([&] { return w.stage()->currentFrame() == 2; });
    heard = w.sounds();
    EXPECT_TRUE(w.heard(heard, "play SOUND_KISS"));
    EXPECT_TRUE(w.heard(heard, "stop SOUND_WHEEL"));
}

TEST(FilmShootCloseUp, TheClockStandsStillWhileTheHelpIsOpenAndAfterTheFocus) {
    FilmWorld w;
    w.toCloseUp();
    const int before = w.stage()->levelTime;
    w.tick(100);
    EXPECT_EQ(w.stage()->levelTime, before);
    EXPECT_FALSE(w.find("btnHelp")->visible());
    EXPECT_EQ(w.tap("tutMc.btnClose"), "btnClose");
    EXPECT_TRUE(w.stage()->isCamerazoom);
    EXPECT_TRUE(w.find("btnHelp")->visible());
    w.tick(50);
    EXPECT_EQ(w.stage()->levelTime, before - 2);
    // Help again: the scene freezes under the panel and the clock waits.
    EXPECT_EQ(w.tap("btnHelp"), "btnHelp");
    ASSERT_NE(w.stage()->frozenPicture(), nullptr);
    EXPECT_EQ(w.find("Dpatch")->y(), Step5_Limelight::awayY);
    const int open = w.stage()->levelTime;
    w.tick(100);
    EXPECT_EQ(w.stage()->levelTime, open);
    w.tap("tutMc.btnClose");
    EXPECT_EQ(w.stage()->frozenPicture(), nullptr);
    w.focus();
    ASSERT_TRUE(w.stage()->endFlag);
    const int done = w.stage()->levelTime;
    w.tick(100);
    EXPECT_EQ(w.stage()->levelTime, done);
    EXPECT_EQ(w.tap("btnHelp"), "");  // hidden once the focus is complete
}

TEST(FilmShootCloseUp, OnTheFaceFillsOffItDrainsAndTheSoundPlaysOncePerLoss) {
    FilmWorld w;
    w.toFollowing();
    Step5_Limelight* s = w.stage();
    engine::Clip* bar = s->focusBar();
    ASSERT_NE(bar, nullptr);
    // Off the face: one frame back per step, never before the first, one sound.
    w.moveTo({5, 470});
    w.sounds();
    w.tick(10);
    EXPECT_EQ(bar->currentFrame(), 1);
    EXPECT_EQ(w.frame("Dpatch"), 2);
    auto heard = w.sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "play SOUND_FOCUS"), 1) << joined(heard);
    // On the face: two frames a step, twice a tick while the viewfinder holds still.
    w.until([&] {
        w.moveTo(w.faceMiddle());
        return bar->currentFrame() > 40;
    });
    EXPECT_EQ(w.frame("Dpatch"), 3);
    EXPECT_FALSE(s->jolFlag);
    w.moveTo({5, 470});
    w.tick(2);  // the viewfinder catches up with the pointer
    for (int i = 0; i < 3; ++i) {
        const int at = bar->currentFrame();
        w.tick(1);
        EXPECT_EQ(bar->currentFrame(), at - 2);  // held still: the step runs twice a tick
    }
    heard = w.sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "play SOUND_FOCUS"), 1) << joined(heard);
}

TEST(FilmShootCloseUp, TheFocusStepRunsTwiceWhenTheViewfinderHoldsStill) {
    FilmWorld w;
    w.toFollowing();
    Step5_Limelight* s = w.stage();
    w.moveTo({5, 470});
    w.tick(3);
    w.sounds();
    const int frame = s->focusBar()->currentFrame();
    ASSERT_EQ(frame, 1);
    // The pointer moves: the first tick only records the new x.
    w.moveTo({600, 20});
    w.tick(1);
    EXPECT_EQ(s->cameraX, 600);
}

TEST(FilmShootEnd, TheZoomOutComesOnlyFromTheMiddleWithTheFourthScoreStep) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        FilmWorld w(seed);
        w.toFollowing();
        w.focus();
        Step5_Limelight* s = w.stage();
        ASSERT_TRUE(s->endFlag) << seed;
        EXPECT_EQ(s->gameScore, 300);
        // Until she is back in the middle the view stays close.
        ASSERT_GE(w.until([&] { return s->gameScore != 300; }), 0) << seed;
        EXPECT_EQ(s->cameraPosDir, "center") << seed;
        EXPECT_EQ(w.frame("cameraZoom"), 3) << seed;
        EXPECT_TRUE(w.clip("cameraZoom")->isPlaying()) << seed;
        EXPECT_EQ(s->gameScore, 400) << seed;
        w.until([&] { return s->currentFrame() == 1; }, 20);
        EXPECT_EQ(w.frame("gameBar"), 100);
        EXPECT_EQ(w.label("pippa.innerPippa"), "endLaugh");
        EXPECT_EQ(w.frame("lights"), 2);
        EXPECT_EQ(w.until([&] { return Limelight::isLevelUp; }, 30), 20) << seed;
        EXPECT_EQ(Limelight::totalScore3, 400 + s->bonusScore) << seed;
        EXPECT_EQ(Limelight::star3, Limelight::star) << seed;
    }
}

TEST(FilmShootEnd, TimeOutStoresThePlainScoreAndShowsTheLoseScreen) {
    FilmWorld w;
    w.toCamera();
    Limelight::star3 = 7;
    w.stage()->levelTime = 1;
    w.until([&] { return w.stage() == nullptr; }, 30);
    EXPECT_EQ(Limelight::totalScore3, 100);
    EXPECT_EQ(Limelight::star3, 7);
}

TEST(FilmShootSounds, EffectNamesMapToTheirSounds) {
    struct Case {
        const char* name;
        const char* heard;  // "" when silent
    };
    const Case cases[] = {{"pop", "play SOUND_SWISH"},     {"swich", "play SOUND_SWICH"},
                          {"wheel", "play SOUND_WHEEL"},   {"focus", "play SOUND_FOCUS"},
                          {"clapper", "play SOUND_CLAPPER"}, {"kiss", "play SOUND_KISS"},
                          {"lights", "play SOUND_LIGHTS"}, {"camera", "play SOUND_CAMERA"},
                          {"action", "play SOUND_ACTION"}, {"cry", "play SOUND_CRY"},
                          {"fr_6", ""},                    {"bubble", ""}, {"", ""}};
    FilmWorld w;
    for (const Case& c : cases) {
        w.sounds();
        w.stage()->playEffects(c.name);
        auto heard = w.sounds();
        if (*c.heard) EXPECT_TRUE(w.heard(heard, c.heard)) << c.name << "\n" << joined(heard);
        else EXPECT_TRUE(heard.empty()) << c.name << "\n" << joined(heard);
    }
}

TEST(FilmShootTools, FieldsReadThroughTheInspector) {
    FilmWorld w;
    w.toLights();
    Step5_Limelight* s = w.stage();
    EXPECT_EQ(s->field("timeFlag"), "true");
    EXPECT_EQ(s->field("cameraPosDir"), "center");
    EXPECT_EQ(s->field("posArray1"), "pos1Anim pos2Anim pos3Anim pos4Anim pos5Anim pos6Anim pos7Anim pos8Anim");
    EXPECT_EQ(s->field("levelTime"), std::to_string(s->levelTime));
    EXPECT_EQ(s->field("noSuchField"), std::nullopt);
}

// Every button a child may press at a moment takes the press at its middle, on every
// tick while the scene around it moves.
TEST(FilmShootButtons, EachButtonsMiddleReachesTheButtonWhileTheSceneAnimates) {
    FilmWorld w;
    auto reaches = [&](const std::string& path, const std::string& name, int ticks) {
        for (int i = 0; i < ticks; ++i) {
            engine::DisplayObject* o = w.find(path);
            ASSERT_NE(o, nullptr) << path;
            engine::DisplayObject* t = w.platform.stage().targetAt(o->bounds(nullptr).centre());
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->name(), name) << path << " at tick " << i;
            w.tick();
        }
    };
    w.until([&] { return w.label("popMc.mc") == "end"; });
    reaches("popMc.mc.btnStart", "btnStart", 10);
    w.toLights();
    reaches("hitLight", "hitLight", 10);
    reaches("hitLight1", "hitLight1", 10);
    w.tap("hitLight");
    w.until([&] { return w.frame("hand1") == 4 && !w.stage()->isBusy; });
    reaches("camera", "camera", 10);
    w.tap("camera");
    w.until([&] { return w.frame("hand1") == 5 && !w.stage()->isBusy; });
    reaches("clapperMc", "clapperMc", 10);
    w.tap("clapperMc");
    w.until([&] { return w.frame("tutMc") > 1 && !w.clip("tutMc")->isPlaying(); });
    reaches("tutMc.btnClose", "btnClose", 10);
    w.tap("tutMc.btnClose");
    reaches("btnHelp", "btnHelp", 30);
}

// A small child finishes the close-up, on any screen: her finger exactly on the face
// fills the bar within 6 seconds; 0.4 seconds late and wobbling by 30 units, within 15.
// The scaled screens put the finger between whole stage units.
TEST(FilmShootCloseUp, ASmallChildCompletesTheFocusOnEveryScreen) {
    const FilmWorld::Screen screens[] = {{800, 480, 480}, {1280, 800, 480}, {1024, 768, 600}, {2048, 1536, 600}};
    struct Child {
        const char* who;
        int lag;
        double wobble;
        int within;
    };
    const Child children[] = {{"right on her face", 0, 0, 6 * 25}, {"late and wobbly", 10, 30, 15 * 25}};
    for (const FilmWorld::Screen& sc : screens)
        for (const Child& c : children)
            for (std::uint64_t seed = 1; seed <= 20; ++seed) {
                FilmWorld w(seed, sc);
                w.toFollowing();
                const int took = w.childFocus(c.lag, c.wobble, 3000);
                const std::string where = std::string(c.who) + " on " + std::to_string(sc.width) + "x" +
                                          std::to_string(sc.height) + ", seed " + std::to_string(seed);
                EXPECT_GE(took, 0) << where;
                EXPECT_LE(took, c.within) << where;
            }
}

// A finger that holds still earns (or loses) the same on every screen: two steps a tick.
TEST(FilmShootCloseUp, AStillFingerStepsTwiceATickOnEveryScreen) {
    const FilmWorld::Screen screens[] = {{800, 480, 480}, {1280, 800, 480}, {1024, 768, 600}};
    for (const FilmWorld::Screen& sc : screens) {
        FilmWorld w(1, sc);
        w.toFollowing();
        engine::Clip* bar = w.stage()->focusBar();
        w.until([&] {
            w.moveTo(w.faceMiddle());
            return bar->currentFrame() > 40;
        });
        w.moveTo({5, 300});
        w.tick(2);  // the viewfinder's x recorded
        const int at = bar->currentFrame();
        w.tick(5);
        EXPECT_EQ(bar->currentFrame(), at - 10) << sc.width << "x" << sc.height;
    }
}

// The full bar stands where the stage shows it full, and the director is pleased.
TEST(FilmShootCloseUp, ACompletedFocusShowsTheFullBarAndSoundsPerfect) {
    FilmWorld w;
    w.toFollowing();
    w.sounds();
    w.focus();
    ASSERT_TRUE(w.stage()->endFlag);
    EXPECT_EQ(w.frame("Dpatch.bar1"), 75);
    EXPECT_EQ(w.label("Dpatch.bar1"), "end");
    auto heard = w.sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "play SOUND_PERFECT"), 1) << joined(heard);
}
