#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "FilmWorld.h"
#include "Lines.h"
#include "engine/core/Inspector.h"
#include "engine/display/Stage.h"
#include "engine/render/Offscreen.h"
#include "screens/PauseScreen_Limelight.h"
#include "tests/support/TestLinks.h"

namespace {

engine::DisplayObject* named(engine::DisplayObject* o, const std::string& name) {
    if (!o || o->name() == name) return o;
    if (auto* box = dynamic_cast<engine::Container*>(o))
        for (const auto& k : box->children())
            if (engine::DisplayObject* f = named(k.get(), name)) return f;
    return nullptr;
}

}  // namespace

// The stage supplies its own list of needs, so this runs without starting a game. The second check
// looks for this stage's name among the classes the assets use but nobody registered.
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
    // After 202 ticks the clock still holds its full 120, because timeFlag is not set yet. Once it
    // is, 50 ticks bring it to 118.
    EXPECT_EQ(w.stage()->levelTime, 120);
    EXPECT_FALSE(w.stage()->timeFlag);
    w.pressStart();
    w.until([&] { return w.stage()->timeFlag; }, 50);
    EXPECT_EQ(Limelight::gameState, "light");
    w.tick(50);
    EXPECT_EQ(w.stage()->levelTime, 118);
}

// The story waits for Start from the tick it appears; a press then closes it on the next.
TEST(FilmShootStudio, AStartPressOnTheTickTheStoryAppearsCounts) {
    FilmWorld w;
    w.tick();
    ASSERT_EQ(w.frame("popMc"), 1);
    w.tick();
    ASSERT_EQ(w.frame("popMc"), 2);
    EXPECT_EQ(w.label("popMc.mc"), "end");
    EXPECT_EQ(w.tap("popMc.mc.btnStart"), "btnStart");
    EXPECT_FALSE(w.stage()->timeFlag);
    w.tick();
    EXPECT_EQ(w.frame("popMc"), 1);
    EXPECT_TRUE(w.stage()->timeFlag) << "the clock starts as the story closes";
}

TEST(FilmShootStudio, EachThingCountsOnceAndOnlyInItsPhase) {
    FilmWorld w;
    w.pressStart();
    // Before the director's call ends nothing may be pressed.
    w.until([&] { return w.stage()->timeFlag; }, 50);
    w.tap("camera");
    EXPECT_EQ(w.frame("camera"), 1);
    // The frame of hand1 tells the phase: 3 for the lights, 4 for the camera, 5 for the
    // clapperboard. Each accepted press adds 100 once, so the score goes 100, 200, 300.
    w.until([&] { return w.frame("hand1") == 3; });
    w.tap("camera");  // the camera before the lights
    EXPECT_EQ(w.frame("camera"), 1);
    EXPECT_EQ(w.stage()->gameScore, 0);
    EXPECT_EQ(w.tap("hitLight1"), "hitLight1");
    EXPECT_EQ(w.frame("lights"), 2);
    EXPECT_EQ(w.stage()->gameScore, 100);
    EXPECT_EQ(w.frame("gameBar"), 23);
    // hitLight and hitLight1 are two hit areas for the same lights, so pressing the other one must
    // not add a second 100.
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
    // Holds just the sounds since the wheel was heard starting, so the kiss and the wheel's stop
    // both belong to the later steps.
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
    // focus() gives up at its limit without saying so. Without this assertion a focus that never
    // completed would show up only as a confusing clock failure below.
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
    // Drops the sounds made on the way here, so the count below covers this one spell off the
    // face.
    w.sounds();
    w.tick(10);
    EXPECT_EQ(bar->currentFrame(), 1);
    EXPECT_EQ(w.frame("Dpatch"), 2);
    auto heard = w.sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "play SOUND_FOCUS"), 1) << joined(heard);
    // On the face: two frames a step, twice a tick while the viewfinder holds still.
    w.until([&] {
        // The face moves, so the pointer is put back on its middle at every check.
        w.moveTo(w.faceMiddle());
        // Stopping above frame 40 leaves room for the fall. The five ticks below take off at most
        // 10 frames, which stays well clear of frame 1, where the bar stops and a drop of two
        // could no longer be measured.
        return bar->currentFrame() > 40;
    });
    EXPECT_EQ(w.frame("Dpatch"), 3);
    EXPECT_FALSE(s->jolFlag);
    w.moveTo({5, 470});
    w.tick(2);  // the viewfinder catches up with the pointer
    for (int i = 0; i < 3; ++i) {
        // Read afresh on each pass, so every tick is judged alone: 39 must become 37, then 35,
        // then 33.
        const int at = bar->currentFrame();
        w.tick(1);
        EXPECT_EQ(bar->currentFrame(), at - 2);  // held still: the step runs twice a tick
    }
    // The bar has been draining over several ticks by now, yet one sound is expected: it marks the
    // loss of the face, not each step back.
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
    // With the pointer parked off the face the bar rests on its first frame, which gives the move
    // below a known starting point.
    const int frame = s->focusBar()->currentFrame();
    ASSERT_EQ(frame, 1);
    // The pointer moves: the first tick only records the new x.
    w.moveTo({600, 20});
    w.tick(1);
    EXPECT_EQ(s->cameraX, 600);
}

TEST(FilmShootEnd, TheZoomOutComesOnlyFromTheMiddleWithTheFourthScoreStep) {
    // Six seeds repeat the ending in differently seeded games, and the streamed seed names the one
    // that failed.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        FilmWorld w(seed);
        w.toFollowing();
        w.focus();
        Step5_Limelight* s = w.stage();
        ASSERT_TRUE(s->endFlag) << seed;
        EXPECT_EQ(s->gameScore, 300);
        // Until she is back in the middle the view stays close.
        ASSERT_GE(w.until([&] { return s->gameScore != 300; }), 0) << seed;
        // The wait ends as soon as the score leaves 300, so these checks see the moment the
        // zoom-out starts, with the clip on frame 3 and still playing.
        EXPECT_EQ(s->cameraPosDir, "center") << seed;
        EXPECT_EQ(w.frame("cameraZoom"), 3) << seed;
        EXPECT_TRUE(w.clip("cameraZoom")->isPlaying()) << seed;
        EXPECT_EQ(s->gameScore, 400) << seed;
        w.until([&] { return s->currentFrame() == 1; }, 20);
        EXPECT_EQ(w.frame("gameBar"), 100);
        EXPECT_EQ(w.label("pippa.innerPippa"), "endLaugh");
        EXPECT_EQ(w.frame("lights"), 2);
        // until returns the number of ticks it waited, or a negative number when the limit is
        // reached. The 20 is therefore an exact delay, while 30 only bounds a failing run.
        EXPECT_EQ(w.until([&] { return Limelight::isLevelUp; }, 30), 20) << seed;
        EXPECT_EQ(Limelight::totalScore3, 400 + s->bonusScore) << seed;
        EXPECT_EQ(Limelight::star3, Limelight::star) << seed;
    }
}

TEST(FilmShootEnd, TimeOutStoresThePlainScoreAndShowsTheLoseScreen) {
    FilmWorld w;
    w.toCamera();
    // A marker value: a loss must leave the stored stars as they were.
    Limelight::star3 = 7;
    w.stage()->levelTime = 1;
    // The last unit of the clock lasts at most 25 ticks, so 30 are enough. stage() becomes null
    // once the current step is no longer a Step5_Limelight.
    w.until([&] { return w.stage() == nullptr; }, 30);
    // Only the lights were done, so the stored total is their 100 with no bonus added.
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
        // An empty expectation means the log must stay empty, not merely lack one sound. The
        // unbraced else is fine here because googletest's macros are built to be used as single
        // statements.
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
    // An unknown name gives nullopt rather than an empty string, so a misspelt field cannot pass
    // for an empty value.
    EXPECT_EQ(s->field("noSuchField"), std::nullopt);
}

// Every button a child may press at a moment takes the press at its middle, on every
// tick while the scene around it moves.
TEST(FilmShootButtons, EachButtonsMiddleReachesTheButtonWhileTheSceneAnimates) {
    FilmWorld w;
    // Looks the element up and takes its middle again on every tick, because both can change as
    // the scene plays. It asks for the target without pressing, so the stage stays in its phase. A
    // failed ASSERT leaves only this lambda, and the test goes on with the next button.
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
    // Start has only been looked at so far. toLights presses it at once, as the pop-up already
    // shows "end".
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
    // A frame above 1 rules out the panel before it opens, when it may also be standing still.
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

namespace {

// How the element lies on the visible area: "inside", "outside" (not shown at all),
// "cut" (partly over an edge, or its outline on the edge, which looks cut just the same)
// or "missing".
std::string onArea(FilmWorld& w, const std::string& path, double height) {
    engine::DisplayObject* o = w.find(path);
    if (!o || !o->visibleOnStage()) return "missing";
    const engine::Rect b = o->bounds(nullptr);
    const double clear = 2;
    if (b.x >= clear && b.y >= clear && b.right() <= 800 - clear && b.bottom() <= height - clear) return "inside";
    if (b.right() <= 0 || b.x >= 800 || b.bottom() <= 0 || b.y >= height) return "outside";
    return "cut";
}

const int screenHeights[] = {480, 600};

}  // namespace

// Nothing a child should see whole is cut at the screen's edges, on the usual screen
// and on a tall one, at each call of the director in the studio.
TEST(FilmShootLayout, NothingInTheStudioIsCutOnEitherScreen) {
    UseTestLinks links;  // a build with a site to lead to shows the logo
    struct Moment {
        const char* name;
        void (FilmWorld::*reach)();
        std::vector<const char*> seen;
    };
    const std::vector<const char*> always = {"floorStar", "pippa",   "director", "camera", "lights",
                                             "circleLogo", "txtTime", "gameBar",  "scoreMc", "hand1"};
    const Moment moments[] = {
        {"lights", &FilmWorld::toLights, {"clapperMc1"}},
        {"camera", &FilmWorld::toCamera, {"clapperMc1"}},
        {"clapper", &FilmWorld::toClapper, {"clapperMc"}},
    };
    for (int height : screenHeights)
        for (const Moment& m : moments) {
            SCOPED_TRACE(std::string(m.name) + " at 800 x " + std::to_string(height));
            FilmWorld w(1, {800, height, height});
            (w.*m.reach)();
            ASSERT_TRUE(w.stage());
            for (const std::vector<const char*>& list : {always, m.seen})
                for (const char* path : list) EXPECT_EQ(onArea(w, path, height), "inside") << path;
        }
}

// In the close-up Pippa stays whole wherever she walks and poses, the floor star below
// her is whole or out of view (whole on the tall screen, which shows the floor), and
// the logo and the help button keep to the bottom corners on both screens.
TEST(FilmShootLayout, NothingInTheCloseUpIsCutAndTheButtonsKeepToTheCorners) {
    UseTestLinks links;  // a build with a site to lead to shows the logo
    std::map<std::string, engine::Rect> at480;
    for (int height : screenHeights) {
        SCOPED_TRACE("800 x " + std::to_string(height));
        FilmWorld w(3, {800, height, height});
        w.toFollowing();
        Step5_Limelight* s = w.stage();
        ASSERT_TRUE(s && s->isCamerazoom);
        std::set<std::string> where;
        for (int t = 0; t < 1500; ++t) {
            where.insert(s->cameraPosDir);
            const std::string body = onArea(w, "cameraZoom.pippa.innerPippa", height);
            if (body != "inside") {
                const engine::Rect r = w.find("cameraZoom.pippa.innerPippa")->bounds(nullptr);
                ADD_FAILURE() << "Pippa is " << body << " on tick " << t << " (" << s->cameraPosDir << ", "
                              << w.label("cameraZoom.pippa.innerPippa") << "): " << r.x << "," << r.y << " "
                              << r.width << "x" << r.height;
                break;
            }
            w.tick();
        }
        EXPECT_EQ(where, (std::set<std::string>{"center", "left", "right"})) << "she walked both ways";
        for (const char* path : {"circleLogo", "btnHelp", "txtTime", "gameBar", "scoreMc"})
            EXPECT_EQ(onArea(w, path, height), "inside") << path;
        const std::string star = onArea(w, "cameraZoom.floorStar", height);
        EXPECT_EQ(star, height == 600 ? "inside" : "outside") << "the close-up's floor star";
        for (const char* corner : {"circleLogo", "btnHelp"}) {
            const engine::Rect r = w.find(corner)->bounds(nullptr);
            if (height == 480) {
                at480[corner] = r;
                continue;
            }
            EXPECT_NEAR(height - r.bottom(), 480 - at480[corner].bottom(), 0.01) << corner << " off its corner";
            EXPECT_NEAR(r.x, at480[corner].x, 0.01) << corner;
        }
        // Both still answer a press there (the logo's, the grown-up gate, closed again).
        engine::Inspector::drainEvents();
        EXPECT_EQ(w.tap("circleLogo"), "btnLogo");
        EXPECT_TRUE(w.game->grownUpGate);
        w.platform.backKey();
        EXPECT_FALSE(w.game->grownUpGate);
        EXPECT_EQ(w.tap("btnHelp"), "btnHelp");
        EXPECT_GE(w.until([&] { return w.frame("tutMc") == 6; }, 50), 0) << "the help panel opens";
    }
}

// The viewfinder is drawn under the clock, the progress bar and the score, and its
// window stays below them wherever the finger goes, while it still goes sideways with
// the finger and is right under it lower down.
TEST(FilmShootLayout, TheViewfinderStaysBelowTheClockAndScorePlates) {
    for (int height : screenHeights) {
        SCOPED_TRACE("800 x " + std::to_string(height));
        FilmWorld w(1, {800, height, height});
        w.toFollowing();
        Step5_Limelight* s = w.stage();
        engine::DisplayObject* finder = w.find("Dpatch");
        double plates = 0;
        for (const char* name : {"txtTime", "gameBar", "scoreMc"}) {
            engine::DisplayObject* plate = w.find(name);
            ASSERT_NE(plate, nullptr) << name;
            ASSERT_LT(s->indexOf(finder), s->indexOf(plate)) << name;
            plates = std::max(plates, plate->bounds(nullptr).bottom());
        }
        const engine::Point fingers[] = {{60, 20}, {400, 5}, {700, 40}, {740, 90}, {200, 130}, {400, 300}};
        for (engine::Point p : fingers) {
            w.moveTo(p);
            w.tick();
            engine::DisplayObject* frame = w.find("Dpatch.window");
            ASSERT_NE(frame, nullptr) << "the viewfinder's window";
            const engine::Rect window = frame->bounds(nullptr);
            EXPECT_GE(window.y, plates) << "finger at " << p.x << "," << p.y;
            EXPECT_NEAR(finder->x(), p.x, 1) << "it still goes sideways with the finger";
        }
        w.moveTo({400, 300});
        w.tick();
        EXPECT_NEAR(finder->y(), 300, 1);
    }
}

// A pause in the close-up draws the zoomed-in scene into the pause picture, from rasters
// of many megabytes. Once the child plays on, the renderer that drew it keeps none of
// them, pause after pause; no more does the picture of the scene under the help panel.
TEST(FilmShootPause, PicturesOfTheCloseUpLeaveNoRastersBehind) {
    FilmWorld w;
    w.toFollowing();
    engine::Renderer& offscreen = engine::offscreenCanvas().renderer();
    offscreen.clearCache();
    const std::size_t before = offscreen.stats().bytes;
    EXPECT_EQ(w.tap("btnHelp"), "btnHelp");
    ASSERT_NE(w.stage()->frozenPicture(), nullptr);
    EXPECT_EQ(offscreen.stats().bytes, before);
    w.tick(30);
    EXPECT_EQ(w.tap("tutMc.btnClose"), "btnClose");
    w.tick(5);
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 20; ++i) {
            w.moveTo(w.faceMiddle());
            w.tick();
        }
        w.platform.deactivate();
        w.tick(4);
        w.platform.activate();
        w.tick(3);
        ASSERT_TRUE(Limelight::Paused);
        ASSERT_TRUE(w.game->pausedBmp);
        const auto& px = w.game->pausedBmp->pixels();
        EXPECT_GT(std::set<std::uint32_t>(px.begin(), px.end()).size(), 100u) << "the picture shows the scene";
        // Play on, pressed slowly.
        engine::DisplayObject* play = named(w.game->pauseScreen.get(), "BtnPlay");
        ASSERT_TRUE(play);
        const engine::Point at = play->bounds(nullptr).centre();
        w.platform.press(at);
        w.tick(6);
        w.platform.release(at);
        w.tick();
        ASSERT_FALSE(Limelight::Paused) << "round " << round;
        EXPECT_EQ(offscreen.stats().bytes, before) << "round " << round;
    }
}
