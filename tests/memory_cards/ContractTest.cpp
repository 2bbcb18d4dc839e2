// The assets against what the memory cards stage relies on.
#include <gtest/gtest.h>

#include "CardsWorld.h"
#include "Lines.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Inspector.h"
#include "game/Step_Limelight.h"

// The check returns a list of problems, so a failure prints every mismatch it found at once.
TEST(MemoryCardsAssets, HoldEverythingTheStageAddresses) {
    auto problems = realAssets().checkContract(Step4_Limelight::assetContract());
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// Follows the link step by step: level number to class name, class name to registry entry, then
// the timeline of that name back to its class. The running game at the end shows that level 4
// really builds this stage.
TEST(MemoryCardsAssets, StageSymbolIsLinkedToTheClassTheContainerMakesForLevel4) {
    EXPECT_EQ(StageRegistry::className(4), "Step4_Limelight");
    EXPECT_TRUE(engine::ClassRegistry::has("Step4_Limelight"));
    const engine::Timeline* tl = realAssets().timeline("Step4_Limelight");
    ASSERT_NE(tl, nullptr);
    EXPECT_EQ(tl->className, "Step4_Limelight");

    CardsWorld w;
    ASSERT_NE(w.stage(), nullptr) << "level 4 did not make the memory cards stage";
    EXPECT_EQ(w.stage()->symbolName(), "Step4_Limelight");
    EXPECT_EQ(engine::Inspector::get("stage").value_or(""), "Step4_Limelight");
}

// The stage's clips on a bare display stage, every one of them stopped.
struct LooseStage {
    engine::Stage root;
    std::shared_ptr<engine::Clip> stage = realAssets().create("Step4_Limelight");
    LooseStage() {
        // A missing symbol leaves the stage null and find() then gives null, so a test fails on
        // its own assertion instead of crashing here.
        if (!stage) return;
        root.addChild(stage);
        // With everything stopped, a tick moves just the clips a test has set playing, which keeps
        // the frame counts below exact.
        engine::stopAll(stage.get());
    }
    // Gives null as well when the path leads to something that is not a clip.
    engine::Clip* find(const std::string& path) const {
        return stage ? dynamic_cast<engine::Clip*>(stage->childByPath(path)) : nullptr;
    }
};

TEST(MemoryCardsAssets, ClockTextIsOnTheStage) {
    CardsWorld w;
    EXPECT_EQ(w.text("txtTime"), "03:00");
}

// The number of cards is the row's frame number plus one, and only those.
TEST(MemoryCardsAssets, CardRowHoldsTwoThreeAndFourCards) {
    LooseStage s;
    engine::Clip* cards = s.find("frameMc.mc");
    ASSERT_NE(cards, nullptr);
    for (int f = 1; f <= 3; ++f) {
        cards->gotoAndStop(f);
        for (int n = 1; n <= 4; ++n) {
            auto* c = dynamic_cast<engine::Clip*>(cards->childByName("c" + std::to_string(n)));
            // Absence is checked too: row frame 1 must hold c1 and c2 but not c3 or c4, while
            // frame 3 holds all four.
            EXPECT_EQ(c != nullptr, n <= f + 1) << "row frame " << f << ", card c" << n;
            if (!c) continue;
            EXPECT_FALSE(c->mouseChildren()) << "a press on c" << n << " must name the card";
        }
    }
}

// The pictures a card and the bubble were given stay while they turn and open.
TEST(MemoryCardsAssets, PicturesSurviveTheCardTurnAndTheBubbleOpening) {
    LooseStage s;
    engine::Clip* c1 = s.find("frameMc.mc.c1");
    ASSERT_NE(c1, nullptr);
    // A dealt card stands on frame 2 and a picked one on frame 4, and each has its own turn to
    // play.
    for (int holderFrame : {2, 4}) {
        c1->gotoAndStop(holderFrame);
        auto* face = c1->child<engine::Clip>("card");
        ASSERT_NE(face, nullptr);
        auto* pic = face->child<engine::Clip>("pippa");
        ASSERT_NE(pic, nullptr);
        pic->gotoAndStop("fr_pos6Anim");
        face->gotoAndPlay(1);
        // Five ticks from frame 1 end on frame 6.
        s.root.tick(5);
        EXPECT_EQ(face->currentFrame(), 6);
        // Looked up again by name, because what counts is the picture on display after the turn,
        // not the one that was set before it.
        auto* after = face->child<engine::Clip>("pippa");
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->currentLabel(), "fr_pos6Anim") << "card frame " << holderFrame;
    }

    engine::Clip* bubble = s.find("bubbleD");
    ASSERT_NE(bubble, nullptr);
    bubble->gotoAndStop(1);
    auto* hint = bubble->child<engine::Clip>("hint");
    ASSERT_NE(hint, nullptr);
    hint->gotoAndStop("fr_pos4Anim");
    bubble->play();
    // Two ticks from frame 1 must bring the bubble to "canAct", the label that waitForPicking()
    // waits for.
    s.root.tick(2);
    EXPECT_EQ(bubble->currentLabel(), "canAct");
    auto* shown = bubble->child<engine::Clip>("hint");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->currentLabel(), "fr_pos4Anim");
}

// Each praise dialogue lasts to the frame where it hands back.
TEST(MemoryCardsAssets, EachPraiseDialogueReachesItsEndFrame) {
    LooseStage s;
    engine::Clip* director = s.find("director");
    ASSERT_NE(director, nullptr);
    const std::pair<const char*, int> ends[] = {{"niceDiag", 12}, {"superbDiag", 12}, {"perfectDiag", 11}};
    for (auto [label, end] : ends) {
        // The dialogue is fetched after the jump because each label is checked with the clip it
        // shows.
        director->gotoAndStop(label);
        auto* diag = director->child<engine::Clip>("diag");
        ASSERT_NE(diag, nullptr) << label;
        // A longer dialogue passes, a shorter one fails: "niceDiag" may have 12 frames or more,
        // but not 11.
        EXPECT_GE(diag->totalFrames(), end) << label;
    }
}
