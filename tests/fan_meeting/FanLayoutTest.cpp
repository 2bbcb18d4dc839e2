// What a child sees and presses in the hall: the camera's countdown at each of its
// three places, the broken heart of a fan who gave up, the brand logo kept off the play,
// the interviewers' greeting voice and the stage's how-to page.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "FanWorld.h"
#include "engine/core/Inspector.h"
#include "engine/display/Leaves.h"
#include "engine/display/Stage.h"
#include "engine/render/Offscreen.h"
#include "tests/support/TestLinks.h"

namespace {

const char* const places[] = {"left", "center", "right"};

// What of the stage's view is drawn over the camera at a point: the name of the first
// child above it that shows art there, or "".
std::string drawnOver(Step3_Limelight* s, engine::Point p) {
    engine::DisplayObject* cam = s->element("camera");
    bool above = false;
    for (const auto& child : s->children()) {
        if (child.get() == cam) {
            above = true;
            continue;
        }
        if (!above || !child->visible() || child->alpha() <= 0) continue;
        if (child->hitTestPoint(p, true)) return child->name().empty() ? "(unnamed)" : child->name();
    }
    return "";
}

// Points spread over the countdown's plate on the screen.
std::vector<engine::Point> platePoints(engine::DisplayObject* timer) {
    const engine::Rect r = timer->bounds(nullptr);
    const engine::Point c = r.centre();
    const double radius = std::min(r.width, r.height) / 2 * 0.8;
    std::vector<engine::Point> out = {c};
    for (int k = 0; k < 8; ++k) {
        const double a = k * std::numbers::pi / 4;
        out.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
        out.push_back({c.x + radius / 2 * std::cos(a), c.y + radius / 2 * std::sin(a)});
    }
    return out;
}

bool inside(engine::DisplayObject* o, engine::DisplayObject* holder) {
    return o && (o == holder || o->isDescendantOf(holder));
}

// Both counters' fans have ordered and wait for Pippa, as long as the test needs.
void fansWaitingAtBothCounters(FanWorld& w) {
    Step3_Limelight* s = w.stage();
    s->waitTime = 1000000;
    auto waiting = [&](int counter) {
        Customer* f = s->fanAt(counter);
        return f && f->serveMe && s->bubble(counter)->alpha() == 1;
    };
    ASSERT_GE(w.until([&] { return waiting(1) && waiting(2); }, 1500), 0);
}

// The next camera comes up at the given place (its place drawn, as the random draw would).
void cameraUpAt(FanWorld& w, int place) {
    Step3_Limelight* s = w.stage();
    ASSERT_GE(w.until([&] { return !s->isCamera && !s->pippabusy; }, 600), 0);
    s->cameraCnt = s->camGap - 1;
    w.tick();
    ASSERT_TRUE(s->isCamera);
    w.clip("camera")->setX(s->camPos[place]);
    s->camPosition = places[place];
    ASSERT_GE(w.until([&] { return s->isClickable; }, 10), 0);
}

}  // namespace

// ================================================================ the camera

TEST(FanMeetingLayout, TheCountdownIsSeenAndItAndTheTripodPressTheCameraAtEveryPlace) {
    FanWorld w(5);
    w.finishTutorial();
    Step3_Limelight* s = w.stage();
    fansWaitingAtBothCounters(w);
    engine::Stage& st = w.platform.stage();
    for (const bool onTripod : {false, true})
        for (int place = 0; place < 3; ++place) {
            SCOPED_TRACE(std::string(places[place]) + (onTripod ? " tripod" : " countdown"));
            cameraUpAt(w, place);
            engine::DisplayObject* cam = w.find("camera");
            engine::DisplayObject* timer = w.find("camera.timerMc");
            // A step of the countdown, so the number is the one the child reads.
            const int count = s->cameraCnt;
            ASSERT_GE(w.until([&] { return s->cameraCnt < count; }, 10), 0);
            for (engine::Point p : platePoints(timer)) {
                EXPECT_EQ(drawnOver(s, p), "") << "drawn over the countdown at " << p.x << "," << p.y;
                engine::DisplayObject* target = st.targetAt(p);
                EXPECT_TRUE(inside(target, cam)) << "a press on the countdown at " << p.x << "," << p.y << " lands on '"
                                                 << (target ? target->name() : "") << "'";
            }
            // The tripod's pole, just under the camera, above Pippa's head.
            const engine::Point at = onTripod ? cam->localToGlobal({0, 66}) : timer->bounds(nullptr).centre();
            ASSERT_EQ(drawnOver(s, at), "");
            const int score = s->gameScore;
            w.sounds();
            w.platform.press(at);
            w.platform.release(at);
            EXPECT_TRUE(s->pippabusy);
            EXPECT_FALSE(s->isClickable);
            EXPECT_EQ(w.frame("camera"), 6);
            EXPECT_EQ(s->lastX, int(at.x));
            for (int counter : {1, 2}) {
                EXPECT_TRUE(s->fanAt(counter)->serveMe) << "the fan at counter " << counter << " still waits";
                EXPECT_EQ(s->bubble(counter)->alpha(), 1);
            }
            // Pippa poses for it and the photo scores; the camera did not count out.
            ASSERT_GE(w.until([&] { return !s->isCamera; }, 400), 0);
            EXPECT_EQ(s->gameScore, score + 100);
            EXPECT_EQ(s->targetAchieved, 1 + 3 * onTripod + place + 1);
        }
}

// ================================================================ the brand logo

namespace {

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return !a.empty() && !b.empty() && a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Serves whatever can be served, as a quick child does.
void playOn(FanWorld& w) {
    Step3_Limelight* s = w.stage();
    if (s->achieved || s->pippabusy || s->flightRunning() || (s->isTutorial && s->frame6TutFlag)) return;
    if (s->isClickable) w.tap("camera.camClickMc");
    else if (Customer* f = s->fanAt(1); f && f->serveMe) w.tap(f->name());
    else if (s->fanAt(2) && s->fanAt(2)->serveMe) w.tap("hud2");
}

}  // namespace

TEST(FanMeetingLayout, TheBrandLogoStaysInItsCornerOffEverythingAChildPlaysWith) {
    UseTestLinks links;  // a build with a site to lead to shows the logo
    FanWorld w(7);
    w.closeMessage();
    Step3_Limelight* s = w.stage();
    std::set<std::string> failed;
    int checked = 0;
    for (int t = 0; t < 5000 && !s->achieved; ++t) {
        engine::DisplayObject* logo = w.find("circleLogo");
        ASSERT_TRUE(logo);
        const engine::Rect r = logo->bounds(nullptr);
        const bool corner = r.x <= 12 && (r.y <= 12 || r.bottom() >= 468);
        if (!corner && failed.insert("corner").second)
            ADD_FAILURE() << "the logo is not in a corner: " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        std::vector<std::string> play = {"pippa", "pippa1", "pippa2"};
        for (int n = 1; n <= 10; ++n)
            if (Customer* f = s->fan("customer" + std::to_string(n)); f && f->isBusy) play.push_back(f->name());
        for (const char* hud : {"hud1", "hud2"})
            if (w.find(hud) && w.find(hud)->alpha() == 1) play.push_back(hud);
        if (s->isCamera) play.push_back("camera");
        for (const std::string& name : play) {
            engine::DisplayObject* o = w.find(name);
            if (!o || !o->visibleOnStage()) continue;
            if (!overlap(r, o->bounds(nullptr))) continue;
            // Close by: look at the art itself, over the whole logo.
            ++checked;
            for (double y = r.y; y < r.bottom(); y += 2)
                for (double x = r.x; x < r.right(); x += 2)
                    if (o->hitTestPoint({x, y}, true) && failed.insert(name).second)
                        ADD_FAILURE() << "the logo lies on " << name << " (" << w.label(name) << ") at " << x << "," << y;
        }
        playOn(w);
        w.tick();
    }
    EXPECT_TRUE(s->achieved);
    EXPECT_GT(checked, 0) << "the fans come close to the logo's corner";
    // It still takes a press, from the corner: a grown-up is asked before the site opens.
    engine::Inspector::drainEvents();
    EXPECT_EQ(w.tap("circleLogo.btnLogo"), "btnLogo");
    EXPECT_TRUE(w.game->grownUpGate);
    EXPECT_TRUE(w.platform.openedAddresses().empty());
}

// ================================================================ the broken heart

namespace {

std::uint32_t pixelAt(const std::vector<std::uint32_t>& px, engine::Point p) {
    return px[size_t(int(p.y)) * 800 + size_t(int(p.x))];
}

bool pinkish(std::uint32_t c) {
    const int r = (c >> 16) & 255, g = (c >> 8) & 255, b = c & 255;
    return r > 200 && g < 160 && b > 120 && b < 220;
}

}  // namespace

TEST(FanMeetingLayout, TheBrokenHeartShowsOnlyItsHalvesAndLeavesNoBubbleOverTheEmptyCounter) {
    FanWorld w(3);
    w.finishTutorial();
    Step3_Limelight* s = w.stage();
    ASSERT_GE(w.until([&] { return s->fanAt(1) && s->fanAt(1)->serveMe; }, 400), 0);
    Customer* f = s->fanAt(1);
    engine::Clip* hud = w.clip("hud1");
    // The whole heart's middle, where the crack runs.
    const engine::Point heart = hud->localToGlobal({0, -16});
    auto draw = [&] { return engine::offscreenCanvas().drawStage(w.platform.stage(), 800, 480); };
    ASSERT_TRUE(pinkish(pixelAt(draw(), heart))) << std::hex << pixelAt(draw(), heart) << " the order's heart";

    f->waitingTime = s->waitTime;
    ASSERT_GE(w.until([&] { return hud->currentFrame() == 2; }, 5), 0);
    engine::Clip* broken = w.clip("hud1.mc");
    ASSERT_TRUE(broken);
    std::vector<int> pinkFrames;
    while (broken->currentFrame() < broken->totalFrames()) {
        // Once the halves have parted, the crack between them shows no heart.
        if (broken->currentFrame() >= 9 && pinkish(pixelAt(draw(), heart))) pinkFrames.push_back(broken->currentFrame());
        w.tick();
        ASSERT_EQ(w.clip("hud1.mc"), broken);
    }
    EXPECT_TRUE(pinkFrames.empty()) << "a whole heart between the halves on frame " << pinkFrames.front();

    // From the broken heart's end, while the fan walks off and after, the bubble shows
    // nothing: the picture is the one without it.
    const engine::Rect area = hud->bounds(nullptr);
    int differing = 0;
    for (int t = 0; t < 20; ++t) {
        const auto with = draw();
        hud->setVisible(false);
        const auto without = draw();
        hud->setVisible(true);
        for (int y = int(area.y); y < int(area.bottom()); y += 3)
            for (int x = int(area.x); x < int(area.right()); x += 3)
                differing += pixelAt(with, {double(x), double(y)}) != pixelAt(without, {double(x), double(y)});
        w.tick();
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(hud->currentFrame(), 2) << "the bubble stays on its broken heart until the next order";
    EXPECT_EQ(s->counter1, "free");
}
