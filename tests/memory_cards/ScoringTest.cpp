// Picks and what they earn, the director's praise, the end of the stage, time-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "CardsWorld.h"
#include "audio/SoundController_Limelight.h"
#include "engine/core/Inspector.h"
#include "game/Container_Limelight.h"

namespace {

// Compares whole lines, so "play SOUND_FLIP1" does not count as "play SOUND_FLIP".
bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Read from the bar's "end" label, so the tests follow the asset instead of repeating a frame
// number. A right pick moves the bar 14 frames, which is why tests start from this frame minus 14
// to be one pick short.
int fullFrame(CardsWorld& w) { return w.clip("gameBar")->frameOfLabel("end"); }

// Picks, then runs until the card has turned over and the result is in.
void pickAndTurn(CardsWorld& w, bool right) {
    // Both calls wait for the pick window themselves, so this can be called at any point of a turn
    // before it. isCan3 is set once the card has turned over, and by then score, bar and mark are
    // already changed.
    if (right) w.pickWanted();
    else w.pickOther();
    w.until([&] { return w.stage()->isCan3; });
}

// Five points for each second left, but a bonus that would reach the score is cut to 50 below it,
// and never under 0. With 100 seconds and a score of 200, 500 is cut to 150; with a score of 50 it
// becomes 0. With 10 seconds and 200 points it stays 50.
int bonusFor(int secondsLeft, int score) {
    int bonus = secondsLeft * 5;
    if (bonus >= score) bonus = score - 50;
    return std::max(bonus, 0);
}

}  // namespace

TEST(MemoryCardsScoring, RightPickScoresFillsTheBarAndTheDirectorPraises) {
    CardsWorld w;
    w.playTutorial();
    Step4_Limelight* s = w.stage();
    // The bar starts on frame 1 and a right pick adds 14: 15 after the tutorial, 29 after the next
    // one.
    EXPECT_EQ(w.frame("gameBar"), 15) << "the tutorial's right pick";
    const std::string wanted = s->jolStr;
    // Empties the record, so that the sounds checked below can only come from this pick.
    w.sounds();
    pickAndTurn(w, true);
    EXPECT_TRUE(s->isTrue);
    EXPECT_EQ(s->gameScore, 200);
    EXPECT_EQ(w.frame("gameBar"), 29);
    EXPECT_TRUE(contains(w.sounds(), "play SOUND_RIGHT"));
    // 393.75 is the mark's place in view and -500 is where it is parked, so exactly one of the two
    // marks may be showing.
    EXPECT_DOUBLE_EQ(w.clip("rightMc")->x(), 393.75);
    EXPECT_DOUBLE_EQ(w.clip("wrongMc")->x(), -500);
    EXPECT_TRUE(w.clip("scoreMc")->isPlaying()) << "the score display pulses";

    // Pippa acts out the pose, then the director says one of his praises.
    w.until([&] { return w.label("pippa") == wanted; });
    // Frame 1 is the director at rest; leaving it means that a praise has begun.
    w.until([&] { return w.frame("director") != 1; });
    EXPECT_EQ(w.label("pippa"), "normal");
    const std::string praise = w.label("director");
    const std::map<std::string, std::string> word = {
        {"niceDiag", "play SOUND_NICE"}, {"superbDiag", "play SOUND_SUPERB"}, {"perfectDiag", "play SOUND_PERFECT"}};
    ASSERT_TRUE(word.count(praise)) << praise;
    // The bag starts with three names and each praise takes one out: 3 - 1 - 1 = 1. The name now
    // being said must not be the one left.
    EXPECT_EQ(s->dirExp.size(), 1u) << "the tutorial's praise and this one";
    EXPECT_FALSE(contains(s->dirExp, praise));
    // Drained after the praise has begun, so the word has to be heard during the dialogue and not
    // on the tick that starts it.
    w.sounds();
    w.until([&] { return w.frame("director") == 1; });
    EXPECT_TRUE(contains(w.sounds(), word.at(praise)));
    EXPECT_TRUE(s->showBubbleD) << "the next turn begins as the praise ends";
    // The count goes up when the cards are dealt, not when the bubble appears, so it still gives
    // the turn just played.
    EXPECT_EQ(s->poseCnt, 2);
}

// A wrong pick costs 50 points and 7 bar frames, never below 0 and frame 1; Pippa
// still acts out the picked card, and the director says nothing.
TEST(MemoryCardsScoring, WrongPickCostsWithinTheLimitsAndPippaStillPoses) {
    struct Case {
        // Score and bar before the pick, then after it. The first case would give -20 and -2 and
        // stops at 0 and 1; the second has room for the full cost, 300 - 50 and 40 - 7; in the
        // third both land exactly on the limit.
        int score, bar, scoreAfter, barAfter;
    };
    for (Case c : {Case{30, 5, 0, 1}, Case{300, 40, 250, 33}, Case{50, 8, 0, 1}}) {
        SCOPED_TRACE("score " + std::to_string(c.score) + ", bar " + std::to_string(c.bar));
        CardsWorld w;
        w.playTutorial();
        Step4_Limelight* s = w.stage();
        // Set after the tutorial, whose right pick would otherwise add its 100 points and 14
        // frames on top.
        s->gameScore = c.score;
        s->setBarFrame(c.bar);
        w.waitForPicking();
        // Cards are numbered from 1 and posArray from 0. The deal must be complete before it is
        // read, hence the wait above. Entries look like "fr_pos4Anim"; dropping the first three
        // characters gives "pos4Anim", the form used by curPos and by Pippa's labels.
        const std::string shown = s->posArray[w.otherCard() - 1];
        w.sounds();
        pickAndTurn(w, false);
        EXPECT_FALSE(s->isTrue);
        EXPECT_EQ(s->gameScore, c.scoreAfter);
        EXPECT_EQ(w.frame("gameBar"), c.barAfter);
        EXPECT_TRUE(contains(w.sounds(), "play SOUND_WRONG"));
        EXPECT_DOUBLE_EQ(w.clip("wrongMc")->x(), 393.75);
        EXPECT_EQ(s->curPos, shown.substr(3));

        // Two waits are needed: Pippa is still "normal" between the result and her pose, so
        // waiting for "normal" alone would end at once.
        w.until([&] { return w.label("pippa") == s->curPos; });
        w.until([&] { return w.label("pippa") == "normal"; });
        EXPECT_EQ(w.frame("director"), 1);
        EXPECT_EQ(s->dirExp.size(), 2u) << "only the tutorial's praise was used";
        EXPECT_TRUE(s->showBubbleD) << "the next turn follows the pose at once";
        auto heard = w.sounds();
        for (const char* praise : {"play SOUND_NICE", "play SOUND_SUPERB", "play SOUND_PERFECT"})
            EXPECT_FALSE(contains(heard, praise));
    }
}

// What is heard from a pick to the next pick window, in order: the card turning, the
// result with the score's pulse, the director's word after a right pick only, then the
// bubble, the strip coming in and the cards turning up and down.
TEST(MemoryCardsScoring, PickAndNextTurnSoundInOrder) {
    // Stands for whichever of the three praises is drawn, since the order in the bag is random.
    const std::string praise = "(praise)";
    struct Case {
        bool right;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {true, {"SOUND_FLIP", "SOUND_RIGHT", "SOUND_SHAKE", praise, "SOUND_OPTAPPEAR", "SOUND_SWISH", "SOUND_FLIP1",
                "SOUND_FLIP1"}},
        {false, {"SOUND_FLIP", "SOUND_WRONG", "SOUND_SHAKE", "SOUND_OPTAPPEAR", "SOUND_SWISH", "SOUND_FLIP1",
                 "SOUND_FLIP1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right ? "right" : "wrong");
        CardsWorld w;
        w.playTutorial();
        Step4_Limelight* s = w.stage();
        w.waitForPicking();
        w.sounds();
        // Kept before the tap. The wait below asks for the next turn number as well as an open
        // window, so it cannot be met by the window in which this pick is made.
        const int turn = s->poseCnt;
        ASSERT_TRUE(w.tap("frameMc.mc.c" + std::to_string(c.right ? w.wantedCard() : w.otherCard())));
        ASSERT_NE(w.until([&] { return s->canPick && s->poseCnt == turn + 1; }), -1);
        std::vector<std::string> plays;
        for (const std::string& line : w.sounds()) {
            // Only starts are compared. A "stop" line depends on whether a sound was still running
            // when something else began, and would blur the order.
            if (line.rfind("play ", 0) != 0) continue;
            std::string id = line.substr(5);
            // The praise is reduced to the placeholder after "play ", five characters, has been
            // cut off.
            if (id == "SOUND_NICE" || id == "SOUND_SUPERB" || id == "SOUND_PERFECT") id = praise;
            plays.push_back(id);
        }
        EXPECT_EQ(plays, c.heard);
    }
}

TEST(MemoryCardsScoring, PraiseBagUsesEachDialogueOncePerCycle) {
    CardsWorld w(5);
    Step4_Limelight* s = w.stage();
    // The tutorial is not played through here: its right pick is the first of the six, because its
    // praise is drawn from the same bag.
    w.closeStory();
    std::vector<std::string> said;
    while (said.size() < 6) {
        // Six right picks would move the bar 84 frames in all; putting it back to 1 before each
        // one keeps it from filling up.
        s->setBarFrame(1);  // keep the stage going
        pickAndTurn(w, true);
        w.until([&] { return w.frame("director") != 1; });
        said.push_back(w.label("director"));
        w.until([&] { return s->showBubbleD; });
        // The clock runs from the end of the tutorial on, and is wound up again each turn so that
        // time-out cannot cut the test short.
        s->levelTime = 999;
    }
    const std::set<std::string> all{"niceDiag", "superbDiag", "perfectDiag"};
    // Three draws can make up the full set of three only if none repeats. The second group of
    // three shows that the bag was refilled after it ran empty.
    EXPECT_EQ(std::set<std::string>(said.begin(), said.begin() + 3), all);
    EXPECT_EQ(std::set<std::string>(said.begin() + 3, said.end()), all);
}

// Presses that are not a pick change nothing: outside the window, a second press after
// a pick, other elements, names that only look like cards.
TEST(MemoryCardsScoring, PressesThatAreNotPicksAreIgnored) {
    CardsWorld w;
    Step4_Limelight* s = w.stage();
    // The story panel comes on tick 10, so after 3 ticks its button is not shown and the tap finds
    // nothing to press.
    w.tick(3);
    EXPECT_FALSE(w.tap("btnStart")) << "no panel yet";
    w.playTutorial();

    // Hands the stage a press on a clip that is not on display and has only a name. This skips hit
    // testing, so names that no real element bears can be tried as well.
    auto pressNamed = [&](const std::string& name) {
        auto o = std::make_shared<engine::Clip>();
        o->setName(name);
        engine::Event e;
        e.type = engine::EventType::PointerDown;
        e.target = o;
        s->onDown(e);
    };
    // Before picking opens.
    w.until([&] { return s->timerFlag; });
    // A true result only says that the press landed on the card. That it was not taken shows in
    // the next line: the card stays face up on frame 2.
    ASSERT_TRUE(w.tap("frameMc.mc.c1"));
    EXPECT_EQ(w.frame("frameMc.mc.c1"), 2);
    w.waitForPicking();
    const int score = s->gameScore;
    // The turn has two cards, so "c5" and "c9" are out of range, "c12" merely begins like a card,
    // and "c" and the empty name are too short to hold a number.
    for (const char* name : {"c0", "c5", "c9", "cc", "c", "c12", "", "pippa", "director", "btnStart", "hitBox"})
        pressNamed(name);
    for (const char* path : {"pippa", "director", "gameBar"}) w.tap(path);
    EXPECT_TRUE(s->canPick);

    // Both cards are looked up before the first press, while the deal is untouched by a pick.
    const int first = w.wantedCard(), second = w.otherCard();
    w.sounds();
    ASSERT_TRUE(w.tap("frameMc.mc.c" + std::to_string(first)));
    ASSERT_TRUE(w.tap("frameMc.mc.c" + std::to_string(second)));
    pressNamed("c" + std::to_string(second));
    // The second card stays face down on frame 3, although it was pressed once through the display
    // and once by name.
    EXPECT_EQ(w.frame("frameMc.mc.c" + std::to_string(second)), 3);
    auto heard = w.sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "play SOUND_FLIP"), 1);
    w.until([&] { return s->isCan3; });
    // Exactly one right pick was counted. Had the second press been taken too, its 50 points would
    // be missing.
    EXPECT_EQ(s->gameScore, score + 100);
}

// Callbacks from clips that come when the stage does not wait for them do nothing.
TEST(MemoryCardsScoring, StrayCallbacksChangeNothing) {
    const char* fields[] = {"isTutorial", "endFlag", "poseCnt", "openCnt", "closeCnt", "posArray2", "posArray1",
                            "jolStr",     "posArray", "curPos", "isTrue",  "canPick",  "dirExp",    "loopCnt",
                            "bubbleCnt",  "canShow",  "showBubbleD", "isCan1", "isCan2", "isCan3",  "jolFlag1",
                            "timerFlag",  "timerFlag1", "isHappy", "gameScore", "levelTime"};
    CardsWorld w;
    w.playTutorial();
    Step4_Limelight* s = w.stage();
    // Fields are read as text by name, with the frames and labels on display added, so a stray
    // call that only moves a clip shows up too. No tick passes between two snapshots that are
    // compared, so counters and clock cannot differ by themselves.
    auto snapshot = [&] {
        std::vector<std::string> v;
        for (const char* f : fields) v.push_back(s->field(f).value_or("?"));
        v.push_back(std::to_string(w.frame("gameBar")) + " " + w.label("pippa") + " " + w.label("director") + " " +
                    std::to_string(w.frame("frameMc")) + " " + std::to_string(w.frame("popMc")));
        return v;
    };
    auto strayCalls = [&] {
        s->popUpDone();
        s->actHintD();
        s->startTimer();
        s->cardOpened1();
        s->cardOpened();
        s->posDone1();
        s->dirGoAhead();
    };
    // In the pick window, and with the cards face down before picking opens.
    w.waitForPicking();
    auto before = snapshot();
    strayCalls();
    EXPECT_EQ(snapshot(), before);
    // The pick window closes after 79 ticks. Going past it makes the following wait stop in the
    // next turn, after its cards have gone face down and before picking opens.
    w.tick(80);
    w.until([&] { return s->timerFlag && w.frame("frameMc.mc.c1") == 3; });
    before = snapshot();
    strayCalls();
    EXPECT_EQ(snapshot(), before);
}

TEST(MemoryCardsScoring, NothingAdvancesWhilePaused) {
    CardsWorld w;
    w.playTutorial();
    Step4_Limelight* s = w.stage();
    w.waitForPicking();
    const int count = s->loopCnt, time = s->levelTime, temp = s->tempTime;
    Limelight::Paused = true;
    // 200 ticks is well past the 79 of a pick window and makes eight seconds at 25 ticks each, so
    // a count that kept running would certainly show.
    w.tick(200);
    EXPECT_EQ(s->loopCnt, count);
    EXPECT_EQ(s->levelTime, time);
    EXPECT_EQ(s->tempTime, temp);
    EXPECT_TRUE(s->canPick);
    Limelight::Paused = false;
    w.tick();
    // Exactly one more: the paused ticks are not made up for afterwards.
    EXPECT_EQ(s->loopCnt, count + 1);
}

// Sent to the background in the middle of a praise: behind the pause screen nothing
// moves and nothing is heard; back in front the praise goes on from where it stood.
TEST(MemoryCardsScoring, ThePauseScreenHoldsTheStageAtTheSameMoment) {
    CardsWorld w;
    w.playTutorial();
    Step4_Limelight* s = w.stage();
    pickAndTurn(w, true);
    w.until([&] { return w.frame("director") != 1; });
    // Two ticks into the dialogue, so the pause falls in its middle and not on its first frame.
    w.tick(2);
    auto frames = [&] {
        std::vector<std::pair<std::string, int>> out;
        // Visits the whole tree below the stage and notes path and frame of each Clip. Containers
        // that are not Clips are not listed, but their children are still visited. A std::function
        // is used because the walk has to call itself.
        std::function<void(engine::DisplayObject*, const std::string&)> walk = [&](engine::DisplayObject* o,
                                                                                   const std::string& at) {
            auto* c = dynamic_cast<engine::Container*>(o);
            if (auto* clip = dynamic_cast<engine::Clip*>(o)) out.emplace_back(at, clip->currentFrame());
            if (c)
                for (auto& child : c->children()) walk(child.get(), at + "." + child->name());
        };
        walk(s, "stage");
        return out;
    };
    // Leaving and coming back are two calls. After both the game must still be on the pause
    // screen, since only unpauseGame sets it going again.
    w.game->pauseGame();
    w.game->handleActive();
    ASSERT_EQ(w.game->MainGameState, "pause");
    const auto before = frames();
    const std::string praise = w.label("director");
    // Drops whatever pausing itself recorded, so the later check covers only the 300 ticks behind
    // the screen.
    w.sounds();
    w.tick(300);
    EXPECT_EQ(frames(), before);
    EXPECT_EQ(w.label("director"), praise);
    EXPECT_TRUE(w.sounds().empty()) << "nothing plays behind the pause screen";
    EXPECT_FALSE(s->showBubbleD);

    w.game->unpauseGame();
    w.sounds();
    // At least 1 rules out two failures: 0 would mean that the praise was already over when play
    // resumed, and -1 that it never ended.
    EXPECT_GE(w.until([&] { return w.frame("director") == 1; }), 1) << "the praise goes on";
    EXPECT_TRUE(s->showBubbleD) << "and the next turn begins as it ends";
}

// ================================================================ the end

TEST(MemoryCardsEnd, FullBarEndsWithTheLaughThenTheLevelUpPanelAndNextLeadsToLevel5) {
    CardsWorld w;
    w.playTutorial();
    Step4_Limelight* s = w.stage();
    // Makes sure that "end" lies beyond the frame reached by the tutorial's pick, so the stage
    // could not have been full already.
    ASSERT_GT(fullFrame(w), 15);
    // One right pick short of full.
    s->setBarFrame(fullFrame(w) - 14);
    pickAndTurn(w, true);
    EXPECT_EQ(w.frame("gameBar"), fullFrame(w));
    EXPECT_FALSE(s->endFlag) << "the praise comes first";
    w.until([&] { return w.frame("director") != 1; });
    w.sounds();
    w.until([&] { return s->endFlag; });
    EXPECT_EQ(w.frame("director"), 1);
    EXPECT_EQ(w.label("pippa"), "endLaugh1");
    EXPECT_EQ(w.frame("gameBar"), 100);
    EXPECT_TRUE(contains(w.sounds(), "play SOUND_LAUGH"));
    EXPECT_TRUE(s->isHappy);

    // The clock stands still from here; the laugh goes round until the panel.
    const int secondsLeft = s->levelTime;
    // The panel is due exactly 20 ticks after endFlag: 19 must not bring it, and the single tick
    // after them must.
    w.tick(19);
    EXPECT_EQ(s->levelTime, secondsLeft);
    EXPECT_EQ(w.label("pippa"), "endLaugh1");
    EXPECT_FALSE(Limelight::isLevelUp);
    w.tick();
    EXPECT_TRUE(Limelight::isLevelUp);
    EXPECT_TRUE(contains(w.sounds(), "stop SOUND_LAUGH"));
    EXPECT_EQ(w.label("pippa"), "endLaugh1");

    const int bonus = bonusFor(secondsLeft, s->gameScore);
    // The score is 200 here, from the tutorial's pick and this one. With 40 seconds or more left,
    // five points each would reach it, so the bonus is 150 and the total 350.
    EXPECT_EQ(s->bonusScore, bonus);
    EXPECT_EQ(Limelight::totalScore2, s->gameScore + bonus);
    // Both limits are exclusive: 61 seconds give three stars, 60 give two, 30 give one.
    EXPECT_EQ(Limelight::star2, secondsLeft > 60 ? 3 : secondsLeft > 30 ? 2 : 1);

    // The panel settles; the count-up waits 4 ticks.
    w.until([&] { return s->levelFlag; });
    // until returns the ticks that went by since levelFlag. Either sign of the count-up ends the
    // wait, and a count-up that never starts gives -1 and fails.
    EXPECT_EQ(w.until([&] { return s->scoreFlag || s->tempScore > 0; }), 4);
    EXPECT_NE(w.until([&] { return Limelight::starFlag; }), -1);
    // Once starFlag is set both fields must show their final numbers: the score without the bonus
    // in one, the bonus alone in the other.
    EXPECT_EQ(w.text("levelUp.scoreBox.levelScore"), std::to_string(s->gameScore));
    EXPECT_EQ(w.text("levelUp.scoreBox.bonusScore"), std::to_string(bonus));

    ASSERT_TRUE(w.tap("btnNext"));
    EXPECT_EQ(Limelight::currentLevel, 5);
    EXPECT_EQ(w.game->MainGameState, "play");
    // The container is gone after the press, so the stage pointer must not be used from here on.
    EXPECT_EQ(w.game->container, nullptr);
    EXPECT_TRUE(w.game->tutorial != nullptr) << "the tutorial page of level 5";
}

TEST(MemoryCardsEnd, ReplayStartsTheStageAfreshAndClearsTheMakeupFlag) {
    CardsWorld w;
    w.playTutorial();
    Step4_Limelight* first = w.stage();
    first->setBarFrame(fullFrame(w) - 14);
    pickAndTurn(w, true);
    // A longer limit than the usual 2000 ticks, as this one wait covers the praise, the laugh, the
    // panel and its count-up.
    ASSERT_NE(w.until([&] { return Limelight::starFlag; }, 3000), -1);
    // Raised by hand, so that the check below proves that the replay button clears it.
    Limelight::isMakeUp = true;
    w.sounds();
    ASSERT_TRUE(w.tap("btnReplay"));
    EXPECT_FALSE(Limelight::isMakeUp);
    EXPECT_FALSE(Limelight::isLevelUp);
    EXPECT_FALSE(Limelight::starFlag);
    EXPECT_EQ(Limelight::currentLevel, 4);
    // Fetched again, because the earlier pointer belongs to the stage that was replaced. The flags
    // checked above are static and outlive a stage, so the replay has to reset them.
    Step4_Limelight* again = w.stage();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isTutorial);
    EXPECT_EQ(again->gameScore, 0);
    EXPECT_EQ(again->levelTime, 180);
    EXPECT_EQ(w.game->MainGameState, "game");
    EXPECT_EQ(w.sound().currentMusicName(), "MUSIC_INGAME2");
}

// Time-out after the tutorial: the plain score goes to the stage's total, its stars are
// left alone, and the lose screen follows. The clock shows 00:00 on that tick.
TEST(MemoryCardsEnd, ClockRunningOutLeadsToTheLoseScreen) {
    CardsWorld w;
    w.playTutorial();
    Step4_Limelight* s = w.stage();
    // Any value the time-out would not write by itself serves here; still finding 2 at the end
    // shows that the stars were not touched.
    Limelight::star2 = 2;
    s->levelTime = 2;
    // A second is 25 ticks, counted in tempTime. From 0, two seconds last exactly 50 ticks: after
    // 49 the clock shows 00:01, and the next tick ends the game.
    s->tempTime = 0;
    w.tick(49);
    EXPECT_EQ(w.game->MainGameState, "game");
    EXPECT_EQ(w.text("txtTime"), "00:01");
    // Read before the last tick, since the container is dropped on that tick.
    const int score = s->gameScore;
    w.tick();
    EXPECT_EQ(w.game->MainGameState, "lose");
    EXPECT_EQ(Limelight::totalScore2, score);
    EXPECT_EQ(Limelight::star2, 2);
    EXPECT_EQ(w.game->container, nullptr);
}

TEST(MemoryCardsEnd, ClockDoesNotRunOutOnceTheBarIsFull) {
    CardsWorld w;
    w.playTutorial();
    Step4_Limelight* s = w.stage();
    s->setBarFrame(fullFrame(w) - 14);
    pickAndTurn(w, true);
    w.until([&] { return s->endFlag; });
    // One second left and 60 ticks to go: a clock still running would reach zero on the 25th. The
    // same ticks cover the 20 until the level-up panel.
    s->levelTime = 1;
    w.tick(60);
    EXPECT_EQ(w.game->MainGameState, "game");
    EXPECT_TRUE(Limelight::isLevelUp);
}

// ================================================================ for tools and clips

TEST(MemoryCardsTools, EveryFieldAnswersThroughTheInspector) {
    CardsWorld w;
    w.playTutorial();
    // By now a deal is on the table and one pick has been made, so the values read below differ
    // from those of a fresh stage.
    w.waitForPicking();
    Step4_Limelight* s = w.stage();
    for (const char* f : {"levelTime", "gameScore", "isTutorial", "endFlag", "poseCnt", "openCnt", "closeCnt",
                          "posArray2", "posArray1", "jolStr", "posArray", "curPos", "isTrue", "canPick", "dirExp",
                          "loopCnt", "bubbleCnt", "canShow", "showBubbleD", "isCan1", "isCan2", "isCan3", "jolFlag1",
                          "timerFlag", "timerFlag1", "isHappy", "tempTime", "bonusScore", "levelFlag"})
        EXPECT_TRUE(engine::Inspector::get(std::string("stage.") + f).has_value()) << f;
    EXPECT_EQ(engine::Inspector::get("stage.poseCnt"), "2");
    EXPECT_EQ(engine::Inspector::get("stage.canPick"), "true");
    EXPECT_EQ(engine::Inspector::get("stage.jolStr"), s->jolStr);
    // A list comes out as its entries with single spaces between them; this turn has two cards.
    EXPECT_EQ(engine::Inspector::get("stage.posArray"), s->posArray[0] + " " + s->posArray[1]);
    EXPECT_EQ(engine::Inspector::get("stage.gameScore"), "100");
    // Still the tutorial's pose: curPos changes with a pick, and this turn has had none yet.
    EXPECT_EQ(engine::Inspector::get("stage.curPos"), "pos1Anim");
}

// The stage's table of effect names, exactly; any other name plays nothing.
TEST(MemoryCardsTools, EffectNamesPlayTheirSounds) {
    CardsWorld w;
    Step4_Limelight* s = w.stage();
    const std::pair<const char*, const char*> plays[] = {
        {"score", "SOUND_SCORE"},     {"shake", "SOUND_SHAKE"},   {"sob", "SOUND_SOB"},         {"watch", "SOUND_WATCH"},
        {"click", "SOUND_CLICK"},     {"laugh", "SOUND_LAUGH"},   {"tense", "SOUND_TENSED"},    {"drop", "SOUND_DROP"},
        {"clap", "SOUND_CLAP"},       {"lights", "SOUND_LIGHTS"}, {"camera", "SOUND_CAMERA"},   {"action", "SOUND_ACTION"},
        {"perfect", "SOUND_PERFECT"}, {"superb", "SOUND_SUPERB"}, {"nice", "SOUND_NICE"},       {"kiss", "SOUND_KISS"},
        {"clapper", "SOUND_CLAPPER"}, {"swich", "SOUND_SWICH"},   {"right", "SOUND_RIGHT"},     {"wrong", "SOUND_WRONG"},
        {"swish", "SOUND_SWISH"},     {"pop", "SOUND_SWISH"},     {"flip", "SOUND_FLIP"},       {"flip1", "SOUND_FLIP1"},
        {"fr_5", "SOUND_DIAG2"},      {"bubble", "SOUND_OPTAPPEAR"}};
    for (auto [name, sound] : plays) {
        w.sounds();
        s->playEffects(name);
        // A short effect still sounding from before is cut and starts again.
        auto heard = w.sounds();
        // "pop" follows "swish" and plays the same sound, which may still be running. Only the
        // stop of that very sound is forgiven; a stop of another one fails the comparison.
        std::erase(heard, std::string("stop ") + sound);
        EXPECT_EQ(heard, std::vector<std::string>{std::string("play ") + sound}) << name;
    }
    const std::pair<const char*, const char*> stops[] = {
        {"stopSob", "SOUND_SOB"}, {"stopLaugh", "SOUND_LAUGH"}, {"stopClap", "SOUND_CLAP"}};
    for (auto [name, sound] : stops) {
        // The sound is started directly first, so that there is something to stop, and the record
        // is emptied so that only the stop remains.
        w.sound().playSound(SoundController_Limelight::soundId(sound));
        w.sounds();
        s->playEffects(name);
        EXPECT_EQ(w.sounds(), std::vector<std::string>{std::string("stop ") + sound}) << name;
    }
    // Names must match to the letter: "Score" differs in case and "laugh " by a space at the end.
    // "fr_1" to "fr_3" are silent although "fr_5" plays a line.
    for (const char* silent : {"wheel", "popNew", "fr_1", "fr_2", "fr_3", "pClick", "Score", "", "laugh "}) {
        w.sounds();
        s->playEffects(silent);
        EXPECT_TRUE(w.sounds().empty()) << silent;
    }
}
