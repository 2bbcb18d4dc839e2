/*
 * Drives a platform without a window by calls alone: ticks advance its clock, injected pointer,
 * key and lifecycle input goes in, and its records and a PNG come out. The fixture's two observers
 * turn what the platform reports into short strings, in order, so comparing a whole list also
 * catches an extra or a missing report. Input is observed on its way to the stage or the
 * application, whatever they make of it. GoogleTest builds a new fixture for each test, so clock,
 * stage and lists start afresh.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/SymbolLibrary.h"
#include "engine/display/Stage.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Offscreen.h"

using namespace engine;

namespace {

struct HeadlessTest : ::testing::Test {
    HeadlessPlatform platform{HeadlessOptions{RENDER_FIXTURES}};
    SymbolLibrary lib{RENDER_FIXTURES};
    std::vector<std::string> inputs, notices;

    HeadlessTest() {
        lib.loadFolder("symbols");
        platform.setInputObserver([this](const InputEvent& e) {
            // Indexed by the enum's value, so the names must stay in the order of
            // InputEvent::Kind.
            static const char* kinds[] = {"press", "release", "move", "back", "deactivate", "activate", "orientation"};
            std::string s = kinds[int(e.kind)];
            // Relies on press, release and move being the first three kinds. Coordinates are cut
            // to whole numbers, giving strings such as "press 364,204".
            if (e.kind <= InputEvent::Kind::Move)
                s += " " + std::to_string(int(e.point.x)) + "," + std::to_string(int(e.point.y));
            if (e.kind == InputEvent::Kind::Orientation) s += " " + std::to_string(e.orientation);
            inputs.push_back(s);
        });
        platform.setNoticeObserver([this](const Notice& n) {
            // In the order of Notice::Kind, as above. A notice without detail gets no trailing
            // space: "exit", but "view Limelight".
            static const char* kinds[] = {"opened", "refused", "view", "exit"};
            notices.push_back(std::string(kinds[int(n.kind)]) + (n.detail.empty() ? "" : " " + n.detail));
        });
    }
};

}  // namespace

TEST_F(HeadlessTest, TheClockMovesOneFramePerTick) {
    EXPECT_EQ(platform.frameRate(), 25);
    EXPECT_EQ(platform.clock().seconds(), 0);
    platform.tick();
    EXPECT_DOUBLE_EQ(platform.clock().seconds(), 0.04);
    platform.tick(24);
    EXPECT_EQ(platform.clock().seconds(), 1.0);  // counted, so exact
    // A new rate applies to later ticks and leaves the time already counted alone: 1.0 s plus 12
    // ticks of 1/12 s is 2.0 s, after 1 + 24 + 12 = 37 ticks.
    platform.setFrameRate(12);
    platform.tick(12);
    EXPECT_EQ(platform.clock().seconds(), 2.0);
    EXPECT_EQ(platform.ticks(), 37u);
    // A rate out of range is ignored, not clamped, so 12 stays.
    for (int bad : {0, -5, 1000}) platform.setFrameRate(bad);
    EXPECT_EQ(platform.frameRate(), 12);

    // Tweens on the stage read this clock: a one-second tween ends on the 12th tick.
    auto sq = lib.create("Square");
    platform.stage().addChild(sq);
    bool done = false;
    platform.stage().tweens().start(sq, TweenProps{.x = 100}, 1.0, Ease::Linear, [&] { done = true; });
    // Six ticks at 12 a second are half the tween, so x is halfway from 0 to 100. After eleven it
    // is still running.
    platform.tick(6);
    EXPECT_DOUBLE_EQ(sq->x(), 50);
    platform.tick(5);
    EXPECT_FALSE(done);
    platform.tick();
    EXPECT_TRUE(done);
}

TEST_F(HeadlessTest, EachTickRunsTheFrameOnce) {
    auto button = lib.create("RoundButton");  // two frames, playing
    platform.stage().addChild(button);
    platform.tick();
    EXPECT_EQ(button->currentFrame(), 2);  // without a frame function the stage ticks
    int frames = 0;
    // A frame function replaces the platform's own stage tick, so it has to tick the stage itself.
    // The count of 4 is one default tick plus these three; a platform doing both would give 7.
    platform.setFrameFunction([&] {
        frames++;
        platform.stage().tick();
    });
    platform.tick(3);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(platform.stage().tickCount(), 4u);
}

TEST_F(HeadlessTest, InjectedPointerReachesTheStageThroughTheShapeTest) {
    auto button = lib.create("RoundButton");
    button->stop();
    // The circle has radius 40, so its box spans 360 to 440 across. The point (364, 204) lies in
    // that box but about 51 from the centre, so only a test of the real shape misses it.
    button->setPosition(400, 240);
    platform.stage().addChild(button);
    int clicks = 0;
    button->addListener(EventType::Click, this, [&](Event&) { clicks++; });
    platform.press({364, 204});  // the transparent corner of the circle's box
    platform.release({364, 204});
    EXPECT_EQ(clicks, 0);
    platform.move({390, 230});
    platform.press({400, 240});
    // Released a pixel away from the press, which still makes a click because both points hit the
    // button.
    platform.release({401, 241});
    EXPECT_EQ(clicks, 1);
    // The press that missed the button is listed too: the observer hears input before any hit test
    // decides.
    EXPECT_EQ(inputs, (std::vector<std::string>{"press 364,204", "release 364,204", "move 390,230", "press 400,240",
                                                "release 401,241"}));
}

TEST_F(HeadlessTest, BackKeyLeavesUnlessTheApplicationSuppressesIt) {
    struct Case {
        int handler;  // 0 none, 1 suppresses, 2 lets it through
        bool exits;
        bool desktop = false;  // a desktop has no default for the key
    };
    // In order: suppressed, let through, no handler, then the last two again on a desktop, where
    // the key ends nothing.
    for (Case c : {Case{1, false}, Case{2, true}, Case{0, true}, Case{0, false, true}, Case{2, false, true}}) {
        HeadlessPlatform p;
        p.setBackKeyLeaves(!c.desktop);
        int calls = 0;
        if (c.handler) p.events().backKey = [&] { calls++; return c.handler == 1; };
        // The result says whether the application suppressed the key, not whether the platform
        // will exit: with no handler it is false although an exit is requested.
        EXPECT_EQ(p.backKey(), c.handler == 1);
        EXPECT_EQ(p.exitRequested(), c.exits);
        EXPECT_EQ(calls, c.handler ? 1 : 0);
    }
    // The platforms in the loop have no observers, so the lists hold just what the fixture's own
    // platform reports from here on.
    platform.backKey();
    platform.requestExit();  // asked twice, reported once
    EXPECT_EQ(notices, (std::vector<std::string>{"exit"}));
    EXPECT_EQ(inputs, (std::vector<std::string>{"back"}));
}

TEST_F(HeadlessTest, LifecycleAndOrientationGoToTheApplication) {
    std::vector<std::string> heard;
    platform.events().deactivate = [&] { heard.push_back("deactivate"); };
    platform.events().activate = [&] { heard.push_back("activate"); };
    // The handler's answer is what orientationChange returns: true accepts the turn.
    platform.events().orientationChanging = [&](int o) { return o == BasicPlatform::Default; };
    platform.deactivate();
    EXPECT_FALSE(platform.active());
    platform.deactivate();  // injected input is the caller's to give: each one is delivered
    platform.activate();
    EXPECT_TRUE(platform.active());
    EXPECT_EQ(heard, (std::vector<std::string>{"deactivate", "deactivate", "activate"}));
    EXPECT_TRUE(platform.orientationChange(BasicPlatform::Default));
    EXPECT_FALSE(platform.orientationChange(BasicPlatform::RotatedRight));
    // The refused turn is the last input, so the observer hears a change even when the application
    // declines it.
    EXPECT_EQ(inputs.back(), "orientation 1");
}

TEST_F(HeadlessTest, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(platform.openUrl("https://example.org/limelight", true));
    // The scheme is matched without regard to case, and the address is recorded as it was given.
    EXPECT_TRUE(platform.openUrl("HTTP://example.org/", false));
    // Other schemes, an empty string, an address without a scheme and a scheme without a host are
    // all refused.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "intent://x", "", "example.org", "https://"})
        EXPECT_FALSE(platform.openUrl(bad, true)) << bad;
    EXPECT_EQ(platform.openedAddresses(), (std::vector<std::string>{"https://example.org/limelight", "HTTP://example.org/"}));
    EXPECT_EQ(platform.refusedAddresses().size(), 6u);
    ASSERT_EQ(notices.size(), 8u);
    EXPECT_EQ(notices[0], "opened https://example.org/limelight");
    // Tests the start alone, since a reason follows the colon. Two opened addresses come first, so
    // index 2 is the first refusal.
    EXPECT_EQ(notices[2].rfind("refused file:///etc/passwd: ", 0), 0u) << notices[2];
}

TEST_F(HeadlessTest, ScreenViewsAreRecorded) {
    platform.trackScreen("Limelight");
    platform.trackScreen("LimelightGameLose");
    EXPECT_EQ(platform.screenViews(), (std::vector<std::string>{"Limelight", "LimelightGameLose"}));
    EXPECT_EQ(notices, (std::vector<std::string>{"view Limelight", "view LimelightGameLose"}));
}

TEST_F(HeadlessTest, SoundsPlayOnTheVirtualClock) {
    std::string error;
    int click = platform.audio().load(std::string(SOUNDS_DIR) + "/click.ogg", error);
    ASSERT_GE(click, 0) << error;
    double length = platform.audio().duration(click);
    // The sound must outlast one tick, or it would have ended before its position is read.
    ASSERT_GT(length, 0.04);
    Channel c = platform.audio().play(click, 0, 1);
    ASSERT_TRUE(c.valid());
    platform.tick();
    EXPECT_NEAR(platform.audio().position(c), 0.04, 1e-9);
    // Rounded up so that the ticks cover the whole length: 0.1 s would need 2.5 ticks and gets 3.
    platform.tick(int(std::ceil(length * 25)));
    EXPECT_FALSE(platform.audio().isPlaying(c));
    // The record of what was heard outlives the channel.
    EXPECT_EQ(platform.headlessAudio().heard().size(), 1u);
}

// A screenshot shows the visible area as a screen of its size would: stretched over a
// screen of nearly its shape, with bands beside it on another.
TEST_F(HeadlessTest, ScreenshotsShowTheVisibleAreaAsAScreenOfTheirSizeDoes) {
    auto sq = lib.create("Square");  // 20 x 20, red
    sq->setPosition(100, 300);
    platform.stage().addChild(sq);
    auto beside = lib.create("Square");  // left of the visible area
    beside->setPosition(-30, 300);
    platform.stage().addChild(beside);
    platform.setBackground(0x2B1745);
    constexpr std::uint32_t backdrop = 0xFF2B1745;
    const std::string path = std::string(TEST_OUTPUT_DIR) + "/headless-shot.png";
    struct Case {
        int areaW, areaH, w, h;
        double sx, sy, left;  // the scale each way, and the band at the left
    };
    // The last case has a band: 600 / 480 gives a scale of 1.25, the picture is 1000 wide, and
    // half of the remaining 600 is 300. The third is stretched instead, 1.6 across and about 1.67
    // down.
    for (Case c : {Case{800, 480, 400, 240, 0.5, 0.5, 0}, Case{800, 600, 1024, 768, 1.28, 1.28, 0},
                   Case{800, 480, 1280, 800, 1.6, 800 / 480.0, 0}, Case{800, 480, 1600, 600, 1.25, 1.25, 300}}) {
        platform.setVisibleArea(c.areaW, c.areaH);
        EXPECT_EQ(platform.stage().stageWidth(), c.areaW);
        EXPECT_EQ(platform.stage().stageHeight(), c.areaH);
        std::string error;
        ASSERT_TRUE(platform.screenshot(path, c.w, c.h, error)) << error;
        int w, h;
        std::vector<std::uint32_t> px;
        ASSERT_TRUE(readPng(path, w, h, px, error)) << error;
        ASSERT_EQ(w, c.w);
        ASSERT_EQ(h, c.h);
        // Turns a stage point into an index in the picture. At 1600 x 600, (110, 310) is pixel
        // (437, 387).
        auto at = [&](double x, double y) { return px[size_t(y * c.sy) * w + size_t(c.left + x * c.sx)]; };
        EXPECT_EQ(at(110, 310), 0xFFFF0000u);
        // The square covers 100 to 120 across and 300 to 320 down, so this point and the next lie
        // 5 units outside it.
        EXPECT_EQ(at(95, 310), backdrop);
        EXPECT_EQ(at(110, 325), backdrop);
        // The band shows the backdrop, not what lies beside the visible area.
        if (c.left > 0) {
            // Stage x -20 is inside the second square and falls on pixel 275 of the band. Without
            // a band the column would be negative, hence the condition.
            EXPECT_EQ(at(-20, 310), backdrop);
        }
    }
    // One bad side rejects the whole call, so the size from the last case stays.
    platform.setVisibleArea(0, 480);  // ignored
    platform.setVisibleArea(800, -1);
    EXPECT_EQ(platform.visibleWidth(), 800);
    EXPECT_EQ(platform.visibleHeight(), 480);

    std::string error;
    // A failed screenshot returns false and explains itself in error: the size here, the path
    // below.
    EXPECT_FALSE(platform.screenshot(path, 0, 100, error));
    EXPECT_NE(error.find("pixels"), std::string::npos);
    EXPECT_FALSE(platform.screenshot("/no/such/folder/shot.png", 80, 48, error));
    EXPECT_NE(error.find("/no/such/folder/shot.png"), std::string::npos);
}
