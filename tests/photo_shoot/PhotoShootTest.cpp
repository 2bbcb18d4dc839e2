// The photo shoot played as a child would, on the real assets: the story and the way
// to the makeup room and back, posing and its props, the close-up, the reveals, the
// cameras and the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "Lines.h"
#include "ShootWorld.h"
#include "audio/SoundController_Limelight.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Inspector.h"
#include "game/Container_Limelight.h"
#include "screens/YouLose_Limelight.h"

TEST(PhotoShootAssets, HoldEverythingTheStageAddresses) {
    EXPECT_EQ(StageRegistry::className(1), "Step1_Limelight");
    const engine::Timeline* tl = realAssets().timeline("Step1_Limelight");
    // An ASSERT rather than an EXPECT, because the next line dereferences tl.
    ASSERT_NE(tl, nullptr);
    EXPECT_EQ(tl->className, "Step1_Limelight");
    auto problems = realAssets().checkContract(Step1_Limelight::assetContract());
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(PhotoShootStory, FirstStartSendsPippaToTheMakeupRoomAndTheSecondStartsPosing) {
    ShootWorld w;
    Step1_Limelight* s = w.stage();
    ASSERT_TRUE(s);
    EXPECT_EQ(Limelight::initCnt, 1);
    EXPECT_FALSE(w.clip("btnMakeup")->visible()) << "no makeup button on the first start";
    w.tick(4);
    EXPECT_EQ(w.frame("popMc"), 1);
    w.tick();
    EXPECT_EQ(w.frame("popMc"), 2);
    EXPECT_EQ(w.frame("popMc.mc.mc1"), 1) << "text 1";
    // It pops up and waits for Start on the same tick, with the director's welcome.
    EXPECT_EQ(w.label("popMc.mc"), "end");
    auto appeared = w.sounds();
    EXPECT_TRUE(w.heard(appeared, "play SOUND_SWISH"));
    EXPECT_TRUE(w.heard(appeared, "play SOUND_DIAG3")) << "the director's welcome";
    w.tick(40);
    EXPECT_EQ(s->levelTime, 180) << "the clock waits for the story";

    s->gameScore = 0;
    w.pressStart();
    EXPECT_TRUE(w.heard(w.sounds(), "stop SOUND_DIAG3"));
    w.until([&] { return Limelight::currentLevel == 2; }, 20);
    EXPECT_EQ(Limelight::currentLevel, 2);
    EXPECT_EQ(Limelight::gameState, "makeUp");
    EXPECT_EQ(Limelight::lTime, 180);
    EXPECT_EQ(Limelight::lScore, 0);
    EXPECT_TRUE(w.heard(w.sounds(), "music play MUSIC_INGAME4"));
    EXPECT_EQ(w.stage(), nullptr) << "the makeup room replaced the stage";

    w.comeBackFromMakeup();
    s = w.stage();
    ASSERT_TRUE(s);
    EXPECT_EQ(Limelight::initCnt, 2);
    EXPECT_TRUE(w.clip("btnMakeup")->visible());
    w.tick(5);
    EXPECT_EQ(w.frame("popMc.mc.mc1"), 2) << "text 2 after the makeup room";
    w.pressStart();
    w.until([&] { return w.frame("popMc") == 1; }, 20);
    EXPECT_TRUE(s->canPose && s->canPick && s->timeFlag && !s->isBusy);
    EXPECT_EQ(w.frame("hand1"), 6) << "the hint hand points at Pippa";
    w.tick(25);
    EXPECT_EQ(s->levelTime, 179) << "the clock runs";
}

// Each story waits for Start from the tick it appears, with its voice: a child who
// presses the moment it shows is heard, the first story and the two after it alike. A
// double tap counts once.
TEST(PhotoShootStory, AStartPressOnTheTickAStoryAppearsCounts) {
    ShootWorld w;
    struct Story { int text; const char* voice; };
    auto pressAsItAppears = [&w](const Story& st) {
        SCOPED_TRACE("story " + std::to_string(st.text));
        ASSERT_GE(w.until([&] { return w.frame("popMc") == 2; }, 3000), 0);
        EXPECT_EQ(w.frame("popMc.mc.mc1"), st.text);
        EXPECT_EQ(w.label("popMc.mc"), "end");
        auto appeared = w.sounds();
        EXPECT_TRUE(w.heard(appeared, std::string("play ") + st.voice)) << joined(appeared);
        EXPECT_TRUE(w.tap("popMc.mc.btnStart"));
        w.tap("popMc.mc.btnStart");
        const auto pressed = w.sounds();
        EXPECT_EQ(std::count(pressed.begin(), pressed.end(), std::string("stop ") + st.voice), 1)
            << "the press counted, once: " << joined(pressed);
        EXPECT_LE(std::count(pressed.begin(), pressed.end(), "play SOUND_SELECTION"), 1) << joined(pressed);
        EXPECT_TRUE(w.clip("popMc.mc")->isPlaying()) << "on to its close";
    };
    pressAsItAppears({1, "SOUND_DIAG3"});
    ASSERT_GE(w.until([] { return Limelight::currentLevel == 2; }, 20), 0);
    w.comeBackFromMakeup();
    pressAsItAppears({2, "SOUND_DIAG4"});
    ASSERT_GE(w.until([&] { return w.frame("popMc") == 1; }, 20), 0);
    while (!Limelight::isPos3) w.pose();
    pressAsItAppears({3, "SOUND_DIAG1"});
    ASSERT_GE(w.until([&] { return w.stage()->isCamShoot; }, 20), 0) << "the cameras begin";
}

// The first story's Start leads into the makeup room, which stops every sound as it
// replaces the stage: the child still hears the click. So do the later stories' Starts.
TEST(PhotoShootStory, TheStartClickIsHeardOnEveryStory) {
    ShootWorld w;
    auto sounding = [] { return Limelight::soundController->soundingEffects(); };
    auto has = [](const std::vector<std::string>& v, const char* s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    w.pressStart();
    ASSERT_EQ(w.until([&] { return Limelight::currentLevel == 2; }, 20) >= 0, true);
    EXPECT_TRUE(has(sounding(), "SOUND_SELECTION")) << "in the makeup room, after the stop";
    auto heard = w.sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "play SOUND_SELECTION"), 1) << joined(heard);

    w.comeBackFromMakeup();
    w.pressStart();
    w.until([&] { return w.frame("popMc") == 1; }, 20);
    EXPECT_TRUE(has(sounding(), "SOUND_SELECTION")) << "story 2 closed";
    w.toCameras();
    EXPECT_TRUE(has(sounding(), "SOUND_SELECTION")) << "story 3 closed, the cameras begin";
}

// Checks three guards in turn: props are dead before the first pose has ended, a running pose
// blocks the next one, and a prop pays on its first use only.
TEST(PhotoShootPosing, PosesScoreAndThePropsWaitForTheFirstOne) {
    ShootWorld w;
    w.toPosing();
    Step1_Limelight* s = w.stage();
    // Before the first pose has finished, the props do nothing.
    for (const char* prop : {"box", "hitLight", "camera", "director"}) w.tap(prop);
    EXPECT_EQ(s->gameScore, 0);
    EXPECT_EQ(w.frame("lights"), 1);

    // Empties the log, so that SOUND_PCLICK below can only come from the pose.
    w.sounds();
    ASSERT_TRUE(w.tap("pippa.innerPippa"));
    EXPECT_EQ(s->gameScore, 100);
    EXPECT_EQ(w.frame("gameBar"), 10) << "the first hundred points put the bar on frame 10";
    EXPECT_EQ(w.frame("hand1"), 1);
    EXPECT_TRUE(s->isBusy);
    EXPECT_EQ(Limelight::poseCnt, 1);
    EXPECT_TRUE(w.heard(w.sounds(), "play SOUND_PCLICK"));
    const std::string struck = w.label("pippa.innerPippa");
    // The pose is picked at random, so any of the five known at the start is accepted. pos4Anim is
    // not among them, as it has yet to be revealed.
    EXPECT_TRUE(std::set<std::string>({"pos1Anim", "pos2Anim", "pos3Anim", "pos7Anim", "pos8Anim"}).count(struck))
        << struck;
    w.tap("pippa.innerPippa");
    EXPECT_EQ(s->gameScore, 100) << "no second pose while one runs";
    w.until([&] { return !s->isBusy; });
    // jolFlag is on once the first pose has ended; from here on the props answer.
    EXPECT_TRUE(s->jolFlag);
    EXPECT_EQ(w.label("pippa.innerPippa"), "normal");

    // Each prop's first use pays once.
    struct Prop {
        const char* name;
        int points;
    };
    // Each prop is pressed twice with 12 ticks after each press. With the camera, for example, the
    // score goes up by 200 on the first press and stays there on the second, while the second
    // press also undoes the first one's visible effect.
    for (Prop p : {Prop{"box", 100}, Prop{"hitLight", 100}, Prop{"camera", 200}}) {
        SCOPED_TRACE(p.name);
        const int before = s->gameScore;
        ASSERT_TRUE(w.tap(p.name));
        EXPECT_EQ(s->gameScore, before + p.points);
        w.tick(12);
        w.tap(p.name);
        EXPECT_EQ(s->gameScore, before + p.points);
        w.tick(12);
    }
    EXPECT_EQ(w.frame("box"), 1) << "the shake comes back to rest";
    EXPECT_EQ(w.frame("lights"), 1) << "pressed twice: off again";
    EXPECT_EQ(s->lightMcFrame, 1);
    EXPECT_EQ(w.frame("camera"), 1) << "rolled in and out again";
    // The log was last emptied right after the pose was struck, so it holds the sounds of the
    // whole prop loop.
    auto heard = w.sounds();
    for (const char* line : {"play SOUND_BSHAKE", "play SOUND_SWICH", "play SOUND_CLICK", "play SOUND_WHEEL",
                             "stop SOUND_WHEEL"})
        EXPECT_TRUE(w.heard(heard, line)) << line;
}

// Counts poses by hand, since praise and reveals hang on the running number: the third brings
// praise, the fourth, eighth and twelfth each add a pose to posArray, taking it from five to six,
// seven and eight.
TEST(PhotoShootPosing, EveryThirdPoseTheDirectorPraisesAndRevealsComeAt4And8And12) {
    ShootWorld w;
    w.toPosing();
    Step1_Limelight* s = w.stage();
    w.sounds();
    for (int i = 0; i < 2; ++i) w.pose();
    // Tapped directly instead of through pose(), which returns only when the pose is over and
    // could miss the director's first move.
    ASSERT_TRUE(w.tap("pippa.innerPippa"));
    w.until([&] { return w.frame("director") != 1; }, 60);
    EXPECT_NE(w.frame("director"), 1) << "the third pose brings a line of praise";
    w.until([&] { return w.frame("director") == 1; });
    auto heard = w.sounds();
    EXPECT_TRUE(w.heard(heard, "play SOUND_NICE") || w.heard(heard, "play SOUND_SUPERB") ||
                w.heard(heard, "play SOUND_PERFECT"));
    // One of the three possible lines has been spoken, and two entries are left in dirExp.
    EXPECT_EQ(s->dirExp.size(), 2u);

    // The fourth pose: a new pose is revealed as it ends.
    w.until([&] { return !s->isBusy; });
    // The wait before this tap matters: a press while isBusy is on would be ignored and poseCnt
    // would stay at 3.
    ASSERT_TRUE(w.tap("pippa.innerPippa"));
    w.until([&] { return w.frame("frameMc") == 2; }, 60);
    EXPECT_TRUE(Limelight::isPos1);
    EXPECT_EQ(w.label("frameMc.mc.mc1.pippa1"), "pos4Anim");
    // isBusy stays on through the reveal, not just the pose, so she cannot be posed behind the
    // open frame.
    EXPECT_TRUE(s->isBusy);
    EXPECT_TRUE(w.heard(w.sounds(), "play SOUND_ROLL"));
    // The new pose takes its place in number order, between pos3Anim and pos7Anim, and is not
    // appended at the end.
    EXPECT_EQ(s->posArray,
              (std::vector<std::string>{"pos1Anim", "pos2Anim", "pos3Anim", "pos4Anim", "pos7Anim", "pos8Anim"}));
    w.until([&] { return w.frame("frameMc") == 1; });
    EXPECT_FALSE(s->isBusy);
    while (Limelight::poseCnt < 8) w.pose();
    // Waits for both conditions, because isPos2 can already be set while the reveal still keeps
    // the stage busy.
    w.until([&] { return Limelight::isPos2 && !s->isBusy; });
    EXPECT_EQ(s->posArray.size(), 7u);
    while (Limelight::poseCnt < 12) w.pose();
    w.until([&] { return w.frame("popMc") == 2; });
    EXPECT_TRUE(Limelight::isPos3);
    EXPECT_EQ(s->posArray.size(), 8u);
    EXPECT_EQ(w.frame("popMc.mc.mc1"), 3) << "text 3: the cameras are next";
    EXPECT_FALSE(s->timeFlag) << "the clock stops for the story";
    // The clock is read after the panel has opened and compared after 60 ticks, more than twice
    // the 25 that were enough for a step in the story test.
    const int time = s->levelTime;
    w.tick(60);
    EXPECT_EQ(s->levelTime, time);
    EXPECT_FALSE(s->isCamShoot) << "the cameras wait for the start button";
    w.tap("director");
    EXPECT_EQ(s->currentFrame(), 1) << "no close-up after the last reveal";
    w.pressStart();
    w.until([&] { return s->isCamShoot; }, 20);
    // The stage's own frame shows its phase: 1 is posing, 2 the close-up and 3 the cameras.
    EXPECT_EQ(s->currentFrame(), 3);
    EXPECT_TRUE(w.heard(w.sounds(), "music play MUSIC_INGAME6"));
}

namespace {

// Two points on a hint hand's art, on a 2-unit grid: its palm, the point off what it
// points at that lies farthest from it (where a small child's finger lands), and a
// point where the hand lies over what it points at.
struct HandPoints {
    std::optional<engine::Point> palm, over;
};

HandPoints handPoints(ShootWorld& w, const std::string& hint, const std::string& pointedAt) {
    HandPoints r;
    engine::DisplayObject* hand = w.find(hint);
    engine::DisplayObject* target = w.find(pointedAt);
    if (!hand || !target) return r;
    const engine::Rect b = hand->bounds(nullptr);
    const engine::Point aim = target->bounds(nullptr).centre();
    double far = 0;
    for (double y = b.y; y <= b.y + b.height; y += 2)
        for (double x = b.x; x <= b.x + b.width; x += 2) {
            const engine::Point p{x, y};
            if (!hand->hitTestPoint(p, true)) continue;
            if (target->hitTestPoint(p, true)) {
                if (!r.over) r.over = p;
                continue;
            }
            const double d = std::hypot(x - aim.x, y - aim.y);
            if (d > far) far = d, r.palm = p;
        }
    return r;
}

void pressAt(ShootWorld& w, engine::Point p) {
    w.platform.press(p);
    w.platform.release(p);
}

}  // namespace

TEST(PhotoShootHints, APressOnAHintHandsPalmCountsForWhatItPointsAtAndAHiddenHandLetsPressesThrough) {
    ShootWorld w(2);
    w.toPosing();
    Step1_Limelight* s = w.stage();
    // The hand that points at Pippa as posing begins. A double tap on its palm: the
    // first strikes a pose, the second finds Pippa busy.
    ASSERT_EQ(w.frame("hand1"), 6);
    const HandPoints hand = handPoints(w, "hand1", "pippa.innerPippa");
    ASSERT_TRUE(hand.palm && hand.over);
    pressAt(w, *hand.palm);
    pressAt(w, *hand.palm);
    EXPECT_EQ(Limelight::poseCnt, 1) << "a tap on the hand's palm strikes a pose";
    EXPECT_EQ(s->gameScore, 100);
    EXPECT_EQ(w.frame("hand1"), 1);
    // Once the hand has gone, a press where it lay over Pippa reaches her.
    w.until([&] { return !s->isBusy; }, 200);
    pressAt(w, *hand.over);
    EXPECT_EQ(Limelight::poseCnt, 2) << "the hidden hand lets the press through";

    // The guide that points at the first camera: a double tap on its palm takes one
    // photo.
    w.toCameras();
    w.until([&] { return s->canPick; }, 40);
    ASSERT_EQ(w.frame("tutorialMc"), 2);
    const HandPoints guide = handPoints(w, "tutorialMc", "camera.camClickMc");
    ASSERT_TRUE(guide.palm && guide.over);
    pressAt(w, *guide.palm);
    pressAt(w, *guide.palm);
    EXPECT_EQ(s->poseCnt, 1) << "a tap on the guide's palm takes the photo";
    EXPECT_TRUE(s->pippaBusy);
    EXPECT_EQ(w.frame("tutorialMc"), 1);
    // A later camera at the same place takes a press where the guide lay over it.
    ASSERT_NE(w.until([&] { return s->canPick && !s->pippaBusy && s->cam1Pos == "right"; }, 2000), -1);
    pressAt(w, *guide.over);
    EXPECT_EQ(s->poseCnt, 2) << "the hidden guide lets the press through";
}

// The close-up counts its ticks in loopCnt up to 30, then returns to frame 1 unless a pose is
// still running; in that case it holds at 30 and returns when the pose ends.
TEST(PhotoShootZoom, TheCloseUpLastsThirtyTicksUnlessAPoseRuns) {
    ShootWorld w;
    w.toPosing();
    Step1_Limelight* s = w.stage();
    // The director is one of the props that wait for the first pose, so one has to be finished
    // before he can be pressed.
    w.pose();
    const int score = s->gameScore, bar = w.frame("gameBar");
    ASSERT_TRUE(w.tap("director"));
    EXPECT_EQ(s->currentFrame(), 2);
    EXPECT_EQ(s->gameScore, score + 200);
    EXPECT_EQ(s->barFrame1, bar + 3);
    EXPECT_TRUE(w.heard(w.sounds(), "play SOUND_SWISH"));
    w.until([&] { return s->isZoom; }, 10);
    ASSERT_TRUE(s->isZoom);
    // A pose pressed at the last moment keeps the close-up open until it ends.
    w.tick(28);
    // With 28 ticks gone, this pose is still running when the 30 are up. Three more ticks make 31,
    // yet the stage is still on frame 2 and loopCnt has stopped at 30.
    ASSERT_TRUE(w.tap("hitPlace1"));
    EXPECT_EQ(s->gameScore, score + 300);
    EXPECT_TRUE(s->isBusy);
    w.tick(3);
    EXPECT_EQ(s->currentFrame(), 2);
    EXPECT_EQ(s->loopCnt, 30);
    w.until([&] { return s->currentFrame() == 1; }, 60);
    EXPECT_EQ(s->currentFrame(), 1);
    // The director's first visit moved the bar by 3 and the pose by 2 more, which together give
    // bar + 5.
    EXPECT_EQ(w.frame("gameBar"), bar + 5) << "the close-up pose's bar step shows on return";
    EXPECT_EQ(w.text("txtTime").size(), 5u);
    EXPECT_TRUE(s->canPose);
    // A second visit to the director pays nothing more.
    w.until([&] { return !s->isBusy; });
    const int again = s->gameScore;
    w.tap("director");
    EXPECT_EQ(s->gameScore, again);
}

// The stage is destroyed on the way to the makeup room, so clock, score and bar travel in
// Limelight's lTime, lScore and barFrame, and the next stage has to take them up from there.
TEST(PhotoShootMakeup, AVisitKeepsClockScoreAndBar) {
    ShootWorld w;
    w.toPosing();
    Step1_Limelight* s = w.stage();
    w.pose();
    w.tick(80);
    const int time = s->levelTime, bar = w.frame("gameBar");
    // The flag is set by hand to test the guard alone, without timing a real pose, and cleared
    // again so that the next press counts.
    s->isBusy = true;
    w.tap("btnMakeup");
    EXPECT_EQ(Limelight::currentLevel, 1) << "not while a pose runs";
    s->isBusy = false;
    ASSERT_TRUE(w.tap("btnMakeup"));
    EXPECT_EQ(Limelight::currentLevel, 2);
    EXPECT_EQ(Limelight::lTime, time);
    // 100 points for the first pose and 100 for the button's first press.
    EXPECT_EQ(Limelight::lScore, 200) << "the pose and the first press of the button";
    EXPECT_EQ(Limelight::barFrame, bar + 3);
    w.comeBackFromMakeup();
    s = w.stage();
    ASSERT_TRUE(s);
    // toPosing() used up starts 1 and 2, so this is the third, which skips the story and opens
    // posing directly.
    EXPECT_EQ(Limelight::initCnt, 3);
    EXPECT_EQ(s->levelTime, time);
    EXPECT_EQ(s->gameScore, 200);
    EXPECT_EQ(w.frame("gameBar"), bar + 3);
    EXPECT_TRUE(s->canPose && s->timeFlag && !s->isBusy) << "posing goes on at once";
    EXPECT_EQ(w.frame("popMc"), 1);
    // Twice the five ticks after which the panel opens on the first start.
    w.tick(10);
    EXPECT_EQ(w.frame("popMc"), 1) << "no story after a visit";
    ASSERT_TRUE(w.tap("btnMakeup"));
    w.comeBackFromMakeup();
    EXPECT_EQ(w.stage()->gameScore, 200) << "the button pays only once";
}

// Pins the edges of the ranges: counts up to 4 give five poses, 5 to 9 six, 10 to 14 seven, 15
// eight, and 16 the first five again.
TEST(PhotoShootMakeup, PosesKnownComeFromThePlaysCount) {
    struct Case {
        int count;
        size_t poses;
    };
    for (Case c : {Case{0, 5}, Case{4, 5}, Case{5, 6}, Case{9, 6}, Case{10, 7}, Case{14, 7}, Case{15, 8}, Case{16, 5}}) {
        SCOPED_TRACE(c.count);
        ShootWorld w;
        // Both counts must be set after the world has started and before comeBackFromMakeup(),
        // since the stage it builds takes its pose list from them.
        Limelight::poseCnt = c.count;
        Limelight::initCnt = 2;
        w.comeBackFromMakeup();
        EXPECT_EQ(w.stage()->posArray.size(), c.poses);
        EXPECT_EQ(w.stage()->posArray1, w.stage()->posArray);
    }
}

TEST(PhotoShootCameras, TheGuidedCameraThenCountdownsMissesAndTheSecondCamera) {
    ShootWorld w(7);
    w.toPosing();
    w.toCameras();
    Step1_Limelight* s = w.stage();
    const int time = s->levelTime;
    // The guided camera comes at the right-hand place and waits, with the clock stopped.
    w.until([&] { return s->canPick; }, 30);
    EXPECT_EQ(s->cam1Pos, "right");
    EXPECT_EQ(w.frame("tutorialMc"), 2);
    w.tick(100);
    EXPECT_TRUE(s->canPick);
    EXPECT_EQ(s->camTime, 5);
    EXPECT_EQ(s->levelTime, time);
    const int score = s->gameScore;
    w.sounds();
    w.photo("camera");
    EXPECT_EQ(s->gameScore, score + 100);
    EXPECT_TRUE(s->pippaBusy);
    EXPECT_TRUE(s->timeFlag) << "the first photo starts the clock again";
    EXPECT_EQ(w.frame("tutorialMc"), 1);
    EXPECT_EQ(w.label("pippa"), "goRight") << "she skips to the camera";
    // The skip lands on its third frame: two ticks on she poses at the camera.
    w.tick(2);
    const std::string pose = s->curPos;
    EXPECT_EQ(w.label("pippa"), pose);
    EXPECT_DOUBLE_EQ(w.clip("pippa")->x(), 597.2);
    // And back: the skip to the middle starts as the pose ends and lands two ticks later.
    ASSERT_NE(w.until([&] { return w.label("pippa") == "rightBack"; }, 100), -1);
    EXPECT_EQ(w.frame("pippa.walkMc"), 1);
    w.tick(2);
    EXPECT_FALSE(s->pippaBusy);
    EXPECT_TRUE(w.clip("mc1")->visible());
    EXPECT_EQ(w.label("mc1.pippaMc"), pose) << "the photo shows her pose";
    EXPECT_FALSE(w.clip("mc2")->visible());
    EXPECT_EQ(w.label("pippa"), "normal");
    EXPECT_DOUBLE_EQ(w.clip("pippa")->x(), 410.3) << "back in the middle";
    auto heard = w.sounds();
    EXPECT_TRUE(w.heard(heard, "play SOUND_CAMERA1"));
    EXPECT_TRUE(w.heard(heard, "play SOUND_CLICK"));

    // The next camera is left alone: 5 to 0, then it leaves with 50 points taken.
    w.until([&] { return w.frame("camera") == 1; }, 100);
    w.until([&] { return s->waitFlag; }, 100);
    const int before = s->gameScore, bar = w.frame("gameBar");
    std::vector<std::string> shown;
    for (int t = 0; t < 40 && s->waitFlag; ++t) {
        auto* timer = dynamic_cast<engine::Clip*>(w.clip("camera.timerMc"));
        auto* inner = timer ? dynamic_cast<engine::Container*>(timer->childByName("innerTimerMc")) : nullptr;
        auto* txt = inner ? dynamic_cast<engine::TextField*>(inner->childByName("txtTimer")) : nullptr;
        if (txt && (shown.empty() || shown.back() != txt->text())) shown.push_back(txt->text());
        w.tick();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(s->gameScore, std::max(0, before - 50));
    EXPECT_EQ(w.frame("gameBar"), std::max(1, bar - 2));
    EXPECT_FALSE(s->canPick);
    EXPECT_EQ(s->poseCnt, 1) << "a miss is not a photo";

    // After 300 ticks of cameras the second one joins, never at the first one's place.
    w.until([&] { return s->isCan1; }, 600);
    ASSERT_TRUE(s->isCan1);
    EXPECT_EQ(s->camGap, 40);
    w.until([&] { return s->canPick1; }, 200);
    ASSERT_TRUE(s->canPick1);
    EXPECT_NE(s->cam2Pos, s->cam1Pos);
}

// The camera view opens with the print preview on its frame 1, whose action silences the
// third reveal's drum roll: a child quick on the story's Start does not hear it go on.
TEST(PhotoShootCameras, TheCameraViewOpensWithThePreviewSilencingTheDrumRoll) {
    ShootWorld w;
    w.toPosing();
    while (!Limelight::isPos3) w.pose();
    auto sounding = [](const char* id) {
        const auto now = Limelight::soundController->soundingEffects();
        return std::find(now.begin(), now.end(), id) != now.end();
    };
    ASSERT_TRUE(sounding("SOUND_ROLL")) << "the third reveal's roll";
    w.pressStart();
    ASSERT_GE(w.until([&] { return w.stage()->isCamShoot; }, 20), 0);
    EXPECT_EQ(w.frame("camera1"), 1);
    EXPECT_FALSE(w.clip("camera1")->isPlaying());
    EXPECT_FALSE(sounding("SOUND_ROLL"));
}

TEST(PhotoShootCameras, WhilePippaIsAwayTheOtherCameraCannotBePressed) {
    ShootWorld w(3);
    w.toPosing();
    w.toCameras();
    Step1_Limelight* s = w.stage();
    // Set directly to save the long wait for the second camera.
    s->isCan = true;  // the second camera is due
    w.photo("camera");
    w.untilPippaIsFree();
    w.until([&] { return s->canPick1 && s->canPick; }, 400);
    ASSERT_TRUE(s->canPick1 && s->canPick);
    w.photo("camera");
    ASSERT_TRUE(s->pippaBusy);
    const int photos = s->poseCnt;
    // Uses tap() because photo() would wait until Pippa is free, and the press has to land while
    // she is away.
    w.tap("camera2.camClickMc1");
    EXPECT_EQ(s->poseCnt, photos);
    EXPECT_TRUE(s->canPick1) << "it can still be pressed once she is back, or run out meanwhile";
}

// Photos from either camera count towards the ten. The tenth sets endFlag, stops the clock and
// opens text 4; its Start button leads to the laugh and then to the level-up panel.
TEST(PhotoShootEnd, TheTenthPhotoEndsWithTheLaughAndTheLevelUpPanel) {
    ShootWorld w(5);
    w.toPosing();
    w.toCameras();
    Step1_Limelight* s = w.stage();
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        // A camera may run out before it is pressed, so the wait accepts whichever is ready, as
        // long as Pippa is back.
        w.until([&] { return (s->canPick || s->canPick1) && !s->pippaBusy; }, 400);
        ASSERT_TRUE(s->canPick || s->canPick1);
        w.photo(s->canPick ? "camera" : "camera2");
        w.untilPippaIsFree();
    }
    EXPECT_EQ(s->poseCnt, 10);
    EXPECT_TRUE(s->endFlag);
    EXPECT_EQ(w.frame("popMc.mc.mc1"), 4);
    for (int n = 1; n <= 10; ++n) EXPECT_TRUE(w.clip("mc" + std::to_string(n))->visible()) << n;
    const int time = s->levelTime;
    w.tick(50);
    EXPECT_EQ(s->levelTime, time) << "the clock has stopped";
    w.sounds();
    w.pressStart();
    w.until([&] { return w.label("pippa") == "endLaugh"; }, 20);
    EXPECT_EQ(w.frame("gameBar"), 100);
    EXPECT_TRUE(w.heard(w.sounds(), "play SOUND_LAUGH"));
    w.until([&] { return Limelight::isLevelUp; }, 100);
    EXPECT_TRUE(Limelight::isLevelUp) << "the panel opens during the second laugh";
    EXPECT_TRUE(w.heard(w.sounds(), "stop SOUND_LAUGH"));
    // The panel's next button is pressed only after starFlag is set.
    w.until([&] { return Limelight::starFlag; }, 400);
    ASSERT_TRUE(w.tap("levelUp.scoreBox.btnNext"));
    EXPECT_EQ(Limelight::currentLevel, 4);
}

// Lets the clock run out and replays. The reveals and counts live in Limelight's statics, which
// outlast the stage, so a replay has to clear them for the story to begin at text 1 again.
TEST(PhotoShootEnd, TheLoseScreensReplayStartsTheStoryOver) {
    ShootWorld w;
    w.toPosing();
    w.toCameras();
    Step1_Limelight* s = w.stage();
    s->levelTime = 1;
    // The clock is stopped until the guided camera's photo, so it has to be started by hand for
    // the last second to pass.
    s->timeFlag = true;
    w.until([&] { return w.game->MainGameState == "lose"; }, 60);
    ASSERT_EQ(w.game->MainGameState, "lose");
    auto* lose = w.game->youLose.get();
    ASSERT_TRUE(lose);
    engine::DisplayObject* replay = lose->childByName("BtnReplay");
    ASSERT_TRUE(replay);
    // The lose screen lies outside the stage that tap() searches, so its button is found and
    // pressed here. The point is worked out before the press, as the release may take the screen
    // and its button away.
    engine::Point p = replay->bounds(nullptr).centre();
    w.platform.press(p);
    w.platform.release(p);
    ASSERT_TRUE(w.stage());
    EXPECT_EQ(Limelight::initCnt, 1) << "the first start again";
    EXPECT_FALSE(Limelight::isPos1 || Limelight::isPos3);
    EXPECT_EQ(Limelight::poseCnt, 0);
    w.tick(5);
    EXPECT_EQ(w.frame("popMc.mc.mc1"), 1);
}

// Checks two ways in from outside: field names read through the Inspector, and effect names given
// to playEffects(). The names are strings, so a renamed field shows up only at run time.
TEST(PhotoShootTools, FieldsAnswerThroughTheInspectorAndEffectNamesPlayTheirSounds) {
    ShootWorld w;
    for (const char* name : {"isBusy", "canPose", "posArray", "camGap", "cam1Pos", "clickMc", "levelTime"})
        EXPECT_TRUE(engine::Inspector::get(std::string("stage.") + name).has_value()) << name;
    EXPECT_EQ(engine::Inspector::get("stage.camGap").value_or(""), "10");
    struct Case {
        const char* name;
        const char* heard;
    };
    // A null second entry means the name must play nothing. Names and sounds need not match:
    // camera2 plays SOUND_CAMERA1.
    const Case cases[] = {{"click", "play SOUND_CLICK"},     {"pClick", "play SOUND_PCLICK"},
                          {"popNew", "play SOUND_SWISH"},    {"swich", "play SOUND_SWICH"},
                          {"bShake", "play SOUND_BSHAKE"},   {"wheel", "play SOUND_WHEEL"},
                          {"roll", "play SOUND_ROLL"},       {"done", "play SOUND_DONE"},
                          {"count", "play SOUND_COUNTDOWN"}, {"camera2", "play SOUND_CAMERA1"},
                          {"fr_2", "play SOUND_DIAG4"},      {"laugh", "play SOUND_LAUGH"},
                          {"stopLaugh", "stop SOUND_LAUGH"},
                          {"fr_4", nullptr},                 {"pop", nullptr}};
    for (const Case& c : cases) {
        // Emptied before each name, so the comparison can demand exactly one line and catch an
        // extra sound too.
        w.sounds();
        w.stage()->playEffects(c.name);
        auto heard = w.sounds();
        if (c.heard) EXPECT_EQ(heard, std::vector<std::string>{c.heard}) << c.name;
        else EXPECT_TRUE(heard.empty()) << c.name;
    }
}

namespace {

std::string timerText(ShootWorld& w, const std::string& camera) {
    auto* timer = w.clip(camera + ".timerMc");
    auto* inner = timer ? dynamic_cast<engine::Container*>(timer->childByName("innerTimerMc")) : nullptr;
    auto* txt = inner ? dynamic_cast<engine::TextField*>(inner->childByName("txtTimer")) : nullptr;
    return txt ? txt->text() : std::string{};
}

// A quick child on the camera view: each camera is tapped on the first tick it can be
// (ready, and Pippa free), until the tenth photo. Misses are the countdowns that ran
// out; ticks are counted from the start of the camera phase to the tenth photo.
struct QuickCameras {
    int misses = 0;
    int ticks = 0;
};

QuickCameras playCamerasQuickly(ShootWorld& w) {
    Step1_Limelight* s = w.stage();
    QuickCameras r;
    while (!s->endFlag && r.ticks < 3000) {
        if (!s->pippaBusy) {
            if (s->canPick) w.tap("camera.camClickMc");
            else if (s->canPick1) w.tap("camera2.camClickMc1");
        }
        const int score = s->gameScore;
        w.tick();
        ++r.ticks;
        if (s->gameScore < score) ++r.misses;
    }
    return r;
}

}  // namespace

TEST(PhotoShootCameras, EachNumberOfTheCountdownShowsSixTicksAndTheMissComesOnTheThirtySixth) {
    ShootWorld w(4);
    w.toPosing();
    w.toCameras();
    Step1_Limelight* s = w.stage();
    w.photo("camera");
    w.untilPippaIsFree();
    s->isCan = true;  // the second camera joins as the first one leaves
    // Both cameras are left alone. For each, from the tick it appears (0), what it shows
    // after every tick, and the tick on which it is missed.
    for (const std::string camera : {"camera", "camera2"}) {
        SCOPED_TRACE(camera);
        const bool first = camera == "camera";
        w.until([&] { return w.frame(camera) == 1; }, 200);
        ASSERT_NE(w.until([&] { return w.frame(camera) == 2; }, 200), -1);
        ASSERT_TRUE(first ? s->waitFlag : s->waitFlag1);
        std::string shown = timerText(w, camera);
        int missedAt = -1;
        for (int k = 1; k <= 40 && missedAt < 0; ++k) {
            const int score = s->gameScore;
            w.tick();
            if (!(first ? s->waitFlag : s->waitFlag1)) {
                missedAt = k;
                EXPECT_LT(s->gameScore, score) << "a miss costs points";
                EXPECT_EQ(w.label(camera), "fr_go") << "it leaves as it is missed";
                EXPECT_FALSE(first ? s->canPick : s->canPick1);
            } else {
                shown += timerText(w, camera);
            }
        }
        EXPECT_EQ(shown, "555555444444333333222222111111000000");
        EXPECT_EQ(missedAt, 36);
    }
}

TEST(PhotoShootCameras, AQuickChildCatchesEveryCameraAndTheShootTakesAboutFourHundredTicks) {
    // Pippa's walks to a side camera and back are quick skips: the other camera's
    // countdown does not run out while she serves one.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 11u, 23u, 42u, 99u}) {
        SCOPED_TRACE(seed);
        ShootWorld w(seed);
        w.toPosing();
        w.toCameras();
        const QuickCameras r = playCamerasQuickly(w);
        ASSERT_TRUE(w.stage()->endFlag);
        EXPECT_EQ(w.stage()->poseCnt, 10);
        EXPECT_EQ(r.misses, 0);
        EXPECT_GE(r.ticks, 370);
        EXPECT_LE(r.ticks, 430);
    }
}

// The director's line, the camera's flash and the print each hand back to the stage from
// a frame action; a call that comes when the stage waits for none of them (a clip that
// passes its frame again, a double call) leaves the stage as it was: while the camera
// waits for a press, or once the print of a photo is in the strip and Pippa ends her pose.
TEST(PhotoShootCameras, AHandBackTheStageDoesNotWaitForChangesNothing) {
    struct Case {
        const char* call;
        void (Step1_Limelight::*handBack)();
        bool printInTheStrip;
    };
    const Case cases[] = {
        {"dirGoAhead", &Step1_Limelight::dirGoAhead, false},
        {"goAhead", &Step1_Limelight::goAhead, false},
        {"dirGoAhead", &Step1_Limelight::dirGoAhead, true},
        {"appearFrame", &Step1_Limelight::appearFrame, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call) + (c.printInTheStrip ? ", the print in the strip" : ", the camera waiting"));
        ShootWorld w(3);
        w.toPosing();
        w.toCameras();
        Step1_Limelight* s = w.stage();
        w.photo("camera");
        if (c.printInTheStrip) {
            w.until([&] { return w.find("mc1") && w.find("mc1")->visible(); }, 200);
            ASSERT_TRUE(s->pippaBusy && w.frame("camera1") == 1);
        } else {
            w.untilPippaIsFree();
            w.until([&] { return s->canPick && !s->pippaBusy; }, 400);
            ASSERT_TRUE(s->canPick && !s->pippaBusy);
        }
        auto state = [&] {
            auto playing = [&](const char* path) {
                auto* clip = dynamic_cast<engine::Clip*>(w.find(path));
                return clip && clip->isPlaying() ? " playing" : " still";
            };
            return "camera 1 out " + std::to_string(s->isBusy) + ", camera at " + std::to_string(w.frame("camera")) +
                   playing("camera") + ", print at " + std::to_string(w.frame("camera1")) + playing("camera1") +
                   ", Pippa's pose" + playing("pippa.innerPippa") + ", photos " + std::to_string(s->poseCnt);
        };
        const std::string before = state();
        (s->*c.handBack)();
        EXPECT_EQ(state(), before);
    }
}
