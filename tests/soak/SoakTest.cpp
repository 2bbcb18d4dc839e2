#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>

#include "engine/core/Inspector.h"
#include "engine/display/Clip.h"
#include "engine/display/Stage.h"
#include "engine/display/Timeline.h"
#include "tests/soak/Monkey.h"

namespace {

soak::Options session(std::uint64_t seed, int ticks) {
    soak::Options o;
    o.seed = seed;
    o.ticks = ticks;
    o.assets = LIMELIGHT_ASSETS;
    o.module = LIMELIGHT_MODULE;
    return o;
}

std::string replayCommand(std::uint64_t seed, int ticks) {
    return std::string(LIMELIGHT_SOAK) + " --seed " + std::to_string(seed) + " --ticks " + std::to_string(ticks) +
           " --trace";
}

}  // namespace

// The engine counts frame scripts that run on a clip after it has left the stage, so
// that the soak can tell: a clip taken off the stage and then sent to a scripted frame
// counts; the same clip on the stage, or a clip that has never been on one, does not.
TEST(SoakHooks, FrameScriptsOffTheStageAreCounted) {
    engine::Timeline timeline;
    timeline.symbol = "Counted";
    timeline.totalFrames = 3;
    engine::Stage stage;
    auto makeClip = [&timeline] {
        auto c = std::make_shared<engine::Clip>();
        c->attachTimeline(&timeline, nullptr);
        c->stop();
        for (int f = 2; f <= 3; ++f) c->addFrameScript(f, [](engine::Clip&) {});
        return c;
    };
    const std::uint64_t before = engine::Clip::scriptsRunOffStage();

    auto never = makeClip();  // built off the stage, scripted there: not a removed clip
    never->gotoAndStop(2);
    auto clip = makeClip();
    stage.addChild(clip);
    stage.tick();
    clip->gotoAndStop(2);
    EXPECT_EQ(engine::Clip::scriptsRunOffStage(), before);

    stage.removeChild(clip.get());
    clip->gotoAndStop(3);
    EXPECT_EQ(engine::Clip::scriptsRunOffStage(), before + 1);
    stage.addChild(clip);  // back on the stage, its scripts are fine again
    clip->gotoAndStop(2);
    EXPECT_EQ(engine::Clip::scriptsRunOffStage(), before + 1);
}

// Whatever a child does, the game holds together: a few seeded monkey sessions through
// the real host and module, chosen so that between them they play every stage, the
// makeup room and the win screen, and meet the grown-up gate everywhere it stands (with
// every address set, none ever goes out), with every invariant checked after every action.
TEST(Soak, RandomPlayKeepsTheGameWhole) {
    const int ticks = 3000;
    std::map<std::string, int> reached;
    // 73 wins the fan meeting and reaches the win screen; 189 plays all five stages; 170
    // meets the gate over a stage, the pause screen and the settings, types the right
    // answer by luck and holds the tick down, yet never long enough; 64 meets it over a
    // tutorial page.
    for (std::uint64_t seed : {73u, 189u, 170u, 64u}) {
        soak::Report r = soak::play(session(seed, ticks));
        for (auto& f : r.failures)
            ADD_FAILURE() << "seed " << seed << ", tick " << f.tick << ": " << f.invariant << ": " << f.detail
                          << "\n  replay: " << replayCommand(seed, ticks);
        std::string seen;
        for (auto& [k, v] : r.reached) {
            reached[k] += 1;
            if (k.rfind("stage ", 0) == 0 || k.rfind("state ", 0) == 0) seen += " [" + k + "]";
        }
        std::cout << "seed " << seed << ":" << seen << "\n";
    }
    for (const char* k : {"stage Step1_Limelight", "stage Step2_Limelight", "stage Step3_Limelight",
                          "stage Step4_Limelight", "stage Step5_Limelight", "state win", "gate over Container",
                          "gate over Container Pause", "gate over Tutorial", "gate over Welcome Setting",
                          "gate answered right", "gate tick held down after the right answer"})
        EXPECT_TRUE(reached.count(k)) << "never reached " << k;
}

// The inspector's events are for a tool that listens (the automation protocol, a test).
// A game played with none listening, as a child plays it in a window, keeps none of
// them, however long the play.
TEST(Soak, PlayWithNobodyListeningKeepsNoEvents) {
    std::size_t most = 0;
    soak::Report r = soak::play(session(1, 3000), [&most](int, const soak::Report&) {
        most = std::max(most, engine::Inspector::pendingEvents());
    });
    EXPECT_TRUE(r.failures.empty());
    EXPECT_GT(r.presses.size(), 5u);
    EXPECT_EQ(most, 0u);
}
