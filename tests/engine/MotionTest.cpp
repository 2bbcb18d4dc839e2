/*
 * Checks the easing curves, the tweens and the seeded random generator against exact numbers. The
 * tween tests build Tweens on a clock they own, so time moves only through advance or tick, and
 * the update that follows applies it to the objects. Completion is seen through callbacks that
 * write to local variables, which must therefore outlive the running tweens.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Support.h"
#include "engine/core/Random.h"
#include "engine/platform/FrameClock.h"

using namespace engine;

TEST(MotionTest, EasesMatchTheirFormulas) {
    const double s = 1.70158;
    for (double t : {0.0, 0.1, 0.25, 0.5, 0.75, 0.9, 1.0}) {
        EXPECT_DOUBLE_EQ(ease(Ease::Linear, t), t);
        EXPECT_DOUBLE_EQ(ease(Ease::QuadOut, t), 1 - (1 - t) * (1 - t));
        // At t = 0 the bracket is (s + 1) * -1 + s = -1, so the curve starts at 0; at t = 1 it
        // ends at 1. The tolerance leaves room for rounding when terms are grouped in another
        // order.
        EXPECT_NEAR(ease(Ease::BackOut, t), (t - 1) * (t - 1) * ((s + 1) * (t - 1) + s) + 1, 1e-12);
        EXPECT_DOUBLE_EQ(ease(Ease::QuadIn, t), t * t);
    }
    EXPECT_GT(ease(Ease::BackOut, 0.8), 1.0) << "back-out overshoots before settling";
    // Past the end the bare formula would give 1 - (1 - 2) * (1 - 2) = 0, so a result of 1 needs t
    // held at 1.
    EXPECT_DOUBLE_EQ(ease(Ease::QuadOut, 2.0), 1.0);
}

TEST(MotionTest, TweensRunOnTheClockAndCompleteOnce) {
    ManualClock clock;
    Tweens tweens(&clock);
    auto o = std::make_shared<Clip>();
    o->setPosition(0, 10);
    int done = 0;
    auto h = tweens.start(o, {.x = 100, .alpha = 0}, 0.5, Ease::Linear, [&] { ++done; });
    EXPECT_TRUE(h.isRunning());
    clock.advance(0.25);
    tweens.update();
    EXPECT_DOUBLE_EQ(o->x(), 50);
    EXPECT_DOUBLE_EQ(o->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(o->y(), 10);
    clock.advance(1);
    tweens.update();
    tweens.update();
    EXPECT_DOUBLE_EQ(o->x(), 100);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(h.isRunning());

    // A cancelled tween, or one whose object is gone, never completes.
    auto p = std::make_shared<Clip>();
    tweens.start(p, {.y = 5}, 1, Ease::QuadOut, [&] { done += 10; });
    auto q = std::make_shared<Clip>();
    auto hq = tweens.start(q, {.y = 5}, 1, Ease::QuadOut, [&] { done += 100; });
    tweens.cancel(p.get());
    q.reset();
    clock.advance(2);
    tweens.update();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(hq.isRunning());
    EXPECT_EQ(tweens.count(), 0u);
}

// A tween lasts the same number of frames whenever it starts, hours into a run too.
TEST(MotionTest, ATweenTakesTheSameNumberOfFramesWheneverItStarts) {
    struct Case {
        double seconds;
        int frames;
    };
    // At 25 frames a second 0.3 s is 7.5 frames, so the tween ends on the eighth; 0.6 s is exactly
    // 15 and must not slip to 16 through rounding of a large clock value.
    const Case cases[] = {{0.6, 15}, {0.3, 8}, {0.04, 1}, {1.0, 25}};
    for (Case c : cases) {
        SCOPED_TRACE(c.seconds);
        FrameClock clock;
        Tweens tweens(&clock);
        auto o = std::make_shared<Clip>();
        // Start one at every frame of three hours at 25 frames a second, one at a time.
        const int hours3 = 3 * 60 * 60 * 25;
        int wrong = 0;
        for (int start = 0; start < hours3;) {
            bool done = false;
            o->setX(0);
            tweens.start(o, {.x = 1}, c.seconds, Ease::Linear, [&] { done = true; });
            int frames = 0;
            while (!done && frames < 100) {
                clock.tick(25);
                tweens.update();
                ++frames;
            }
            start += frames;
            if (frames != c.frames && ++wrong <= 3) ADD_FAILURE() << "started at frame " << start - frames
                                                                 << ": took " << frames << " frames";
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(MotionTest, RandomIsUniformSeededAndChoosesByCuttingDown) {
    Random r(42), same(42), other(7);
    std::vector<int> counts(4);
    bool differs = false;
    for (int i = 0; i < 4000; ++i) {
        double a = r.next(), b = same.next();
        ASSERT_EQ(a, b);
        ASSERT_GE(a, 0.0);
        ASSERT_LT(a, 1.0);
        differs |= other.next() != a;
    }
    EXPECT_TRUE(differs);
    for (int i = 0; i < 4000; ++i) counts[r.choice(4)]++;
    // 4000 draws over 4 values give about 1000 each with a standard deviation near 27, so 150
    // leaves wide room.
    for (int c : counts) EXPECT_NEAR(c, 1000, 150);
    EXPECT_EQ(r.choice(0), 0);
    EXPECT_EQ(r.choice(1), 0);
    r.reseed(42);
    EXPECT_EQ(r.next(), Random(42).next());
}
