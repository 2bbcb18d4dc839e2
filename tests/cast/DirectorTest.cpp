// The director on the real assets: each line of praise he speaks on any stage says its
// word and hands back to that stage at its end, with no stage code of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SymbolLibrary.h"
#include "engine/display/Stage.h"
#include "game/Limelight.h"
#include "game/Step_Limelight.h"
#include "game/SymbolScripts.h"

namespace {

// A stage that only writes down what the director asks of it, by tick.
struct ListeningStage : Step_Limelight {
    const engine::Stage* root = nullptr;
    std::vector<std::string> heard;
    void playEffects(const std::string& name) override { heard.push_back(stamp(name)); }
    void dirGoAhead() override { heard.push_back(stamp("dirGoAhead")); }
    std::string stamp(const std::string& what) const { return what + "@" + std::to_string(root->tickCount()); }
};

TEST(Director, EveryLineSaysItsWordAndHandsBackAtItsEnd) {
    engine::SymbolLibrary lib{LIMELIGHT_ASSETS};
    lib.loadFolder("symbols");
    symbol_scripts::installAll(lib);

    // The label, the word, the line's frame that says it and its last frame. The line
    // shows its frame 1 on the tick of the jump, frame n n - 1 ticks later.
    struct Case {
        const char* label;
        const char* word;
        int wordFrame, endFrame;
    };
    for (const Case& k : {Case{"niceDiag", "nice", 6, 12}, Case{"superbDiag", "superb", 7, 12},
                          Case{"perfectDiag", "perfect", 5, 11}}) {
        SCOPED_TRACE(k.label);
        engine::Stage root;
        auto stage = std::make_shared<ListeningStage>();
        stage->root = &root;
        root.addChild(stage);
        auto director = lib.create("Director");
        ASSERT_NE(director, nullptr);
        stage->addChild(director);
        director->gotoAndStop(k.label);
        auto* line = engine::asClip(director->childByName("diag"));
        ASSERT_NE(line, nullptr);

        const std::uint64_t start = root.tickCount();
        // Played on long after its end: the line waits there and hands back once.
        root.tick(k.endFrame + 20);
        const auto at = [&](const std::string& what, int frame) {
            return what + "@" + std::to_string(start + frame - 1);
        };
        EXPECT_EQ(stage->heard, (std::vector<std::string>{at(k.word, k.wordFrame), at("dirGoAhead", k.endFrame)}));
        EXPECT_FALSE(line->isPlaying());
        EXPECT_EQ(line->currentFrame(), k.endFrame);
    }
}

}  // namespace
