// The story panel, the guided first turn and the cycle of ordinary turns: what happens
// and on which tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "CardsWorld.h"

namespace {

bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Ticks until pred holds, noting the tick (counted from 1) on which `sound` was heard.
int ticksUntil(CardsWorld& w, const std::function<bool()>& pred, const std::string& sound = {}, int* heardAt = nullptr,
               int limit = 500) {
    w.sounds();
    for (int n = 0; n <= limit; ++n) {
        if (pred()) return n;
        w.tick();
        if (!sound.empty() && contains(w.sounds(), sound) && heardAt) *heardAt = n + 1;
    }
    return -1;
}

bool faceTurning(CardsWorld& w) {
    engine::Clip* face = w.clip("frameMc.mc.c1.card");
    return face && face->isPlaying();
}

// One ordinary turn left to run out, timed phase by phase.
struct TurnTimes {
    int cards = 0;
    int reveal = -1, revealFlip = -1;   // from the strip in place to the cards turning
    int faceDown = -1, downFlip = -1;   // from the cards face up to face down
    int picking = -1;                   // from the cards face up to picking open
    int closes = -1, nextPose = -1;     // from picking open
};

TurnTimes runOutTurn(CardsWorld& w) {
    TurnTimes t;
    Step4_Limelight* s = w.stage();
    w.until([&] { return s->jolFlag1; });
    t.cards = int(s->posArray.size());
    t.reveal = ticksUntil(w, [&] { return faceTurning(w); }, "play SOUND_FLIP1", &t.revealFlip);
    w.until([&] { return s->timerFlag; });
    t.faceDown = ticksUntil(w, [&] { return w.frame("frameMc.mc.c1") == 3; }, "play SOUND_FLIP1", &t.downFlip);
    t.picking = t.faceDown + ticksUntil(w, [&] { return s->canPick; });
    t.closes = ticksUntil(w, [&] { return !s->canPick; });
    t.nextPose = t.closes + ticksUntil(w, [&] { return s->showBubbleD; });
    return t;
}

}  // namespace

TEST(MemoryCardsStart, StoryPanelComesTenTicksInAndStartOpensTheFirstTurn) {
    CardsWorld w;
    Step4_Limelight* s = w.stage();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(w.text("txtTime"), "03:00");
    EXPECT_FALSE(w.clip("hitBox")->mouseEnabled());
    EXPECT_EQ(s->dirExp, (std::vector<std::string>{"niceDiag", "superbDiag", "perfectDiag"}));

    w.tick(9);
    EXPECT_EQ(w.frame("popMc"), 1);
    w.tick();
    EXPECT_EQ(w.frame("popMc"), 2);
    EXPECT_EQ(w.frame("popMc.mc.mc1"), 5) << "this stage's story";
    // It pops up and waits for Start on the same tick, with the director's spoken line.
    EXPECT_EQ(w.label("popMc.mc"), "end");
    auto appeared = w.sounds();
    EXPECT_TRUE(contains(appeared, "play SOUND_SWISH"));
    EXPECT_TRUE(contains(appeared, "play SOUND_DIAG2")) << "the director's spoken line";

    w.tick(50);  // the panel waits for the player; the clock does not run
    EXPECT_EQ(w.frame("popMc.mc"), 2);
    EXPECT_EQ(w.label("popMc.mc"), "end");
    EXPECT_EQ(s->levelTime, 180);

    ASSERT_TRUE(w.tap("btnStart"));
    auto heard = w.sounds();
    EXPECT_TRUE(contains(heard, "play SOUND_SELECTION"));
    EXPECT_TRUE(contains(heard, "stop SOUND_DIAG2"));
    w.tick();
    EXPECT_EQ(w.frame("popMc"), 1) << "the panel closes on its frame 3";
    EXPECT_TRUE(w.clip("hitBox")->mouseEnabled()) << "presses are swallowed until the first deal";
    EXPECT_EQ(s->jolStr, "pos1Anim");
    EXPECT_EQ(w.label("bubbleD.hint"), "fr_pos1Anim");
    EXPECT_TRUE(contains(w.sounds(), "play SOUND_OPTAPPEAR"));
    EXPECT_EQ(s->posArray1, Step4_Limelight::poses());
    EXPECT_EQ(s->posArray2, (std::vector<std::string>{"pos2Anim", "pos3Anim", "pos4Anim", "pos5Anim", "pos6Anim",
                                                      "pos7Anim"}));
}

// Start counts from the tick the panel appears; the panel closes on the next.
TEST(MemoryCardsStart, AStartPressOnTheTickThePanelAppearsCounts) {
    CardsWorld w;
    w.tick(10);
    ASSERT_EQ(w.frame("popMc"), 2);
    w.sounds();
    ASSERT_TRUE(w.tap("btnStart"));
    auto heard = w.sounds();
    EXPECT_TRUE(contains(heard, "play SOUND_SELECTION"));
    EXPECT_TRUE(contains(heard, "stop SOUND_DIAG2"));
    w.tick();
    EXPECT_EQ(w.frame("popMc"), 1) << "the panel closes on its frame 3";
    EXPECT_EQ(w.stage()->jolStr, "pos1Anim") << "the first turn begins";
}

TEST(MemoryCardsTutorial, GuidedTurnShowsItsHintsTakesOnlyC1AndHoldsTheClock) {
    CardsWorld w;
    Step4_Limelight* s = w.stage();
    w.closeStory();

    // The bubble opens after its 3-tick delay and 1 more frame to its "canAct"; the
    // first hint follows at hint count 3.
    EXPECT_EQ(w.until([&] { return w.label("bubbleD") == "canAct"; }), 4);
    EXPECT_EQ(w.until([&] { return w.frame("tutorialMc") == 2; }), 3);
    engine::Point middle{400, 240};
    EXPECT_EQ(w.platform.stage().targetAt(middle)->name(), "hitBox");

    // At hint count 30 the hint goes and the cards come: two, the wanted one in c1.
    EXPECT_EQ(w.until([&] { return s->poseCnt == 1; }), 27);
    EXPECT_EQ(w.frame("tutorialMc"), 1);
    EXPECT_FALSE(w.clip("hitBox")->mouseEnabled());
    EXPECT_EQ(w.frame("frameMc.mc"), 1);
    w.until([&] { return s->jolFlag1; });
    ASSERT_EQ(s->posArray.size(), 2u);
    EXPECT_EQ(s->posArray[0], "fr_pos1Anim");
    EXPECT_NE(s->posArray[1], "fr_pos1Anim");

    EXPECT_EQ(ticksUntil(w, [&] { return faceTurning(w); }), 5);
    w.until([&] { return s->timerFlag; });
    EXPECT_EQ(ticksUntil(w, [&] { return w.frame("frameMc.mc.c1") == 3; }), 5);
    EXPECT_EQ(w.label("frameMc.mc.c1.card.pippa"), "fr_pos1Anim") << "face down, still holding its pose";
    // The pick hint comes at its count 10, which starts on the tick the cards went down.
    EXPECT_EQ(ticksUntil(w, [&] { return s->canPick; }), 9);
    EXPECT_EQ(w.frame("tutorialMc"), 3);

    // No hurry in the tutorial, and only c1 is taken.
    w.tick(400);
    EXPECT_TRUE(s->canPick);
    EXPECT_EQ(s->levelTime, 180);
    w.sounds();
    ASSERT_TRUE(w.tap("frameMc.mc.c2"));
    EXPECT_TRUE(s->canPick);
    EXPECT_EQ(w.frame("frameMc.mc.c2"), 3);
    EXPECT_FALSE(contains(w.sounds(), "play SOUND_FLIP"));

    ASSERT_TRUE(w.tap("frameMc.mc.c1"));
    EXPECT_TRUE(contains(w.sounds(), "play SOUND_FLIP"));
    EXPECT_FALSE(s->canPick);
    EXPECT_TRUE(s->isTrue);
    EXPECT_EQ(s->curPos, "pos1Anim");
    EXPECT_EQ(w.frame("frameMc.mc.c1"), 4);
    EXPECT_EQ(w.frame("tutorialMc"), 1);

    // The card turns over; then the result, the third hint, and the clock.
    w.until([&] { return s->isCan3; });
    EXPECT_EQ(s->gameScore, 100);
    EXPECT_DOUBLE_EQ(w.clip("rightMc")->x(), 393.75);
    EXPECT_DOUBLE_EQ(w.clip("rightMc")->y(), 278.3);
    EXPECT_EQ(ticksUntil(w, [&] { return w.clip("rightMc")->x() == -500; }), 10);
    EXPECT_EQ(w.frame("bubbleD"), 1);
    EXPECT_EQ(ticksUntil(w, [&] { return w.frame("tutorialMc") == 4; }), 10);
    EXPECT_TRUE(s->isTutorial);
    EXPECT_EQ(ticksUntil(w, [&] { return !s->isTutorial; }), 25) << "45 ticks after the card turned over";
    EXPECT_EQ(w.label("pippa"), "pos1Anim");
    EXPECT_EQ(w.frame("tutorialMc"), 1);
    EXPECT_EQ(s->levelTime, 180);
    EXPECT_EQ(s->tempTime, 0);
    w.tick(25);
    EXPECT_EQ(s->levelTime, 179);
    EXPECT_EQ(w.text("txtTime"), "02:59");
}

// Cards start turning at reveal count openCnt ("flip1" one tick before), go face down
// at memorise count closeCnt - 5 ("flip1" at closeCnt - 7) and picking opens at
// closeCnt. The pick window starts counting on that same tick, so it closes at its
// count 80, 79 ticks later, and the next pose is shown at its count 90.
TEST(MemoryCardsTurns, PhasesRunOnTheirTicksAsTheTurnsGoOn) {
    CardsWorld w;
    w.playTutorial();
    w.stage()->levelTime = 999;
    struct Row {
        int turn, cards, openCnt, closeCnt;
    };
    const Row rows[] = {{2, 2, 5, 10}, {3, 2, 5, 10}, {4, 3, 7, 12}, {5, 3, 7, 12}, {6, 4, 10, 15}, {7, 4, 10, 15}};
    for (const Row& r : rows) {
        SCOPED_TRACE("turn " + std::to_string(r.turn));
        TurnTimes t = runOutTurn(w);
        EXPECT_EQ(w.stage()->poseCnt, r.turn);
        EXPECT_EQ(t.cards, r.cards);
        EXPECT_EQ(w.stage()->openCnt, r.openCnt);
        EXPECT_EQ(w.stage()->closeCnt, r.closeCnt);
        EXPECT_EQ(t.reveal, r.openCnt);
        EXPECT_EQ(t.revealFlip, r.openCnt - 1);
        EXPECT_EQ(t.faceDown, r.closeCnt - 5);
        EXPECT_EQ(t.downFlip, r.closeCnt - 7);
        EXPECT_EQ(t.picking, r.closeCnt);
        EXPECT_EQ(t.closes, 79);
        EXPECT_EQ(t.nextPose, 89);
    }
    EXPECT_EQ(w.stage()->gameScore, 100) << "turns that ran out change nothing";
}

// After the picked card has turned over: the marks and the bubble go at result count
// 10, the strip leaves at 15, and Pippa acts out the pose at 20 (at 45 in the tutorial,
// after its third hint at 20). Right or wrong makes no difference to the timing.
TEST(MemoryCardsTurns, ResultPhaseRunsOnItsTicks) {
    struct Case {
        const char* name;
        bool tutorial, right;
        int pose;  // result count at which Pippa starts the pose
    };
    for (Case c : {Case{"tutorial", true, true, 45}, Case{"right", false, true, 20}, Case{"wrong", false, false, 20}}) {
        SCOPED_TRACE(c.name);
        CardsWorld w;
        Step4_Limelight* s = w.stage();
        if (c.tutorial) w.closeStory();
        else w.playTutorial();
        w.waitForPicking();
        const int card = c.right ? w.wantedCard() : w.otherCard();
        const std::string shown = s->posArray[card - 1].substr(3);
        ASSERT_TRUE(w.tap("frameMc.mc.c" + std::to_string(card)));
        w.until([&] { return s->isCan3; });
        const char* mark = c.right ? "rightMc" : "wrongMc";
        EXPECT_DOUBLE_EQ(w.clip(mark)->x(), 393.75);

        int at = ticksUntil(w, [&] { return w.clip(mark)->x() == -500; });
        EXPECT_EQ(at, 10);
        EXPECT_EQ(w.frame("bubbleD"), 1);
        EXPECT_EQ(w.frame("frameMc"), 3) << "the strip stays a little longer";
        at += ticksUntil(w, [&] { return w.frame("frameMc") != 3; });
        EXPECT_EQ(at, 15);
        EXPECT_EQ(w.label("pippa"), "normal");
        at += ticksUntil(w, [&] { return w.label("pippa") != "normal"; });
        EXPECT_EQ(at, c.pose);
        EXPECT_EQ(w.label("pippa"), shown);
        EXPECT_FALSE(s->isCan3);
        EXPECT_FALSE(s->isTutorial);
        EXPECT_EQ(w.frame("frameMc"), 1) << "gone by now";
        // Nothing counts while she poses; the tutorial's count is cleared for the clock.
        EXPECT_EQ(s->loopCnt, c.tutorial ? 0 : 20);
    }
}

TEST(MemoryCardsTurns, TurnThatRunsOutChangesNothingAndTheStripLeaves) {
    CardsWorld w;
    w.playTutorial();
    Step4_Limelight* s = w.stage();
    const int bar = w.frame("gameBar");
    w.waitForPicking();
    w.tick(79);
    EXPECT_FALSE(s->canPick);
    EXPECT_EQ(w.frame("bubbleD"), 1);
    EXPECT_TRUE(w.clip("frameMc")->isPlaying());
    ASSERT_TRUE(w.tap("frameMc.mc.c1"));  // too late
    EXPECT_EQ(w.frame("frameMc.mc.c1"), 3);
    w.tick(10);
    EXPECT_EQ(w.frame("frameMc"), 1) << "gone and back at rest";
    EXPECT_TRUE(s->showBubbleD);
    EXPECT_EQ(s->gameScore, 100);
    EXPECT_EQ(w.frame("gameBar"), bar);
    EXPECT_EQ(w.label("pippa"), "normal");
}

// Every deal: the number of cards by turn, all poses different, exactly one of them the
// wanted pose, and the cards show what was recorded. The wanted card moves about, and
// the number of cards goes by the turn alone, whether turns were won, lost or ran out.
TEST(MemoryCardsTurns, DealsShowDifferentPosesWithExactlyOneWanted) {
    for (std::uint64_t seed : {3u, 11u, 2024u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CardsWorld w(seed);
        w.playTutorial();
        Step4_Limelight* s = w.stage();
        s->levelTime = 999;
        std::set<int> wantedSlots;
        for (int turn = 2; turn <= 12; ++turn) {
            w.until([&] { return s->timerFlag; });
            const int cards = turn <= 3 ? 2 : turn <= 5 ? 3 : 4;
            ASSERT_EQ(int(s->posArray.size()), cards) << "turn " << turn;
            std::set<std::string> shown(s->posArray.begin(), s->posArray.end());
            EXPECT_EQ(int(shown.size()), cards) << "turn " << turn;
            EXPECT_EQ(std::count(s->posArray.begin(), s->posArray.end(), "fr_" + s->jolStr), 1) << "turn " << turn;
            for (int c = 1; c <= cards; ++c) {
                EXPECT_EQ(w.label("frameMc.mc.c" + std::to_string(c) + ".card.pippa"), s->posArray[c - 1]);
                EXPECT_EQ(w.frame("frameMc.mc.c" + std::to_string(c)), 2);
            }
            EXPECT_EQ(w.clip("frameMc.mc.c" + std::to_string(cards + 1)), nullptr);
            wantedSlots.insert(w.wantedCard());
            if (turn % 3 == 0) w.pickWanted();
            else if (turn % 3 == 1) w.pickOther();
            w.until([&] { return s->showBubbleD; });
        }
        EXPECT_GE(wantedSlots.size(), 2u) << "the wanted card is not always in the same place";
        EXPECT_EQ(s->gameScore, 100 + 4 * 100 - 3 * 50) << "four right picks, three wrong";
    }
}

// The wanted pose never repeats at once, and each pose is wanted once per cycle of the
// bag: six after the tutorial's "pos1Anim", then all seven.
TEST(MemoryCardsTurns, WantedPoseBagNeverRepeatsThePreviousPose) {
    for (std::uint64_t seed : {1u, 7u, 99u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CardsWorld w(seed);
        Step4_Limelight* s = w.stage();
        w.closeStory();
        std::vector<std::string> wanted{s->jolStr};
        w.pick(1);
        w.until([&] { return !s->isTutorial; });
        s->levelTime = 999;
        while (wanted.size() < 1 + 6 + 7 + 7) {
            w.until([&] { return s->showBubbleD; });
            wanted.push_back(s->jolStr);
            EXPECT_EQ(w.label("bubbleD.hint"), "fr_" + s->jolStr);
            w.until([&] { return !s->showBubbleD; });
        }
        EXPECT_EQ(wanted[0], "pos1Anim");
        for (size_t i = 1; i < wanted.size(); ++i) EXPECT_NE(wanted[i], wanted[i - 1]) << "turn " << i + 1;
        auto cycle = [&](size_t from, size_t n) { return std::set<std::string>(wanted.begin() + from, wanted.begin() + from + n); };
        std::set<std::string> six(Step4_Limelight::poses().begin() + 1, Step4_Limelight::poses().end());
        std::set<std::string> seven(Step4_Limelight::poses().begin(), Step4_Limelight::poses().end());
        EXPECT_EQ(cycle(1, 6), six);
        EXPECT_EQ(cycle(7, 7), seven);
        EXPECT_EQ(cycle(14, 7), seven);
    }
}
