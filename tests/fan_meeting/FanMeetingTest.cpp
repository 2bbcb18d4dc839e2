// The fan meeting played as a child would, on the real assets: the arrival and the way
// to the makeup room and back, the first guided visit, the fans at the two counters with
// their patience, the four services, the camera, the star flights and the end.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "FanWorld.h"
#include "Lines.h"
#include "Sweep.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Inspector.h"
#include "engine/display/Stage.h"
#include "game/Container_Limelight.h"
#include "stages/makeup_room/Step2_Limelight.h"

namespace {


// The orders are tables of fan numbers while the stage keeps clip names, so 10 becomes
// "customer10" here and the result can be compared with custArray directly.
std::vector<std::string> names(const std::array<int, 15>& order) {
    std::vector<std::string> out;
    for (int n : order) out.push_back("customer" + std::to_string(n));
    return out;
}

// The next visits come in this order (every fan stays in custArray, which finds them).
void nextVisits(Step3_Limelight* s, std::vector<std::string> fans) { s->custArray1 = std::move(fans); }

// Waits for the fan to stand at a counter with its order taken.
bool waitForOrder(FanWorld& w, const std::string& fan, int limit = 600) {
    // until answers with a negative number when the limit passes first, which is how this turns
    // into false. The fan is looked up again on every check and used without a null test, so the
    // name must be one of the stage's own fans, customer1 to customer10.
    return w.until([&] { return w.stage()->fan(fan)->serveMe; }, limit) >= 0;
}

}  // namespace

// ================================================================ the assets

TEST(FanMeetingAssets, HoldEverythingTheStageAddresses) {
    // The same class name has to agree in three places: the registry's entry for level 3, the key
    // under which the timeline is found, and the className stored in that timeline.
    EXPECT_EQ(StageRegistry::className(3), "Step3_Limelight");
    const engine::Timeline* tl = realAssets().timeline("Step3_Limelight");
    ASSERT_NE(tl, nullptr);
    EXPECT_EQ(tl->className, "Step3_Limelight");
    // The stage lists what it needs from the assets and the library answers with the entries that
    // do not match. An empty answer is a pass, and the list itself is printed on failure.
    auto problems = realAssets().checkContract(Step3_Limelight::assetContract());
    EXPECT_TRUE(problems.empty()) << joined(problems);
    // The search is for a part of the name, so any unregistered class with Customer anywhere in
    // its name fails here, not just the ten fans.
    for (const std::string& p : realAssets().unregisteredClasses()) {
        EXPECT_EQ(p.find("Step3_Limelight"), std::string::npos) << p;
        EXPECT_EQ(p.find("Customer"), std::string::npos) << p;
    }
    // Making each fan by name and casting it tells a registered Customer from a plain clip: a
    // class that is missing or of another type gives a null pointer, which counts as false.
    for (int n = 1; n <= 10; ++n)
        EXPECT_TRUE(std::dynamic_pointer_cast<Customer>(engine::ClassRegistry::make("Customer" + std::to_string(n))))
            << n;
}

// ================================================================ the arrival

TEST(FanMeetingArrival, TheMessageThenTheBusAndPippasSpeechLeadToThePlayView) {
    FanWorld w;
    Step3_Limelight* s = w.stage();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->currentFrame(), 1);
    EXPECT_EQ(w.label("car"), "blank");
    EXPECT_EQ(w.label("pippa"), "blank");
    // Nine ticks leave the message on its first frame and the tenth opens it. The later tests that
    // look for the message after ten ticks, or for its absence, rest on this count.
    w.tick(9);
    EXPECT_EQ(w.frame("popMc"), 1);
    w.tick();
    EXPECT_EQ(w.frame("popMc"), 2);
    EXPECT_EQ(w.label("popMc.mc"), "fr_1");
    EXPECT_EQ(s->popStr, "fr_1");
    // Reading the sounds also empties the list, so each later check hears what was played since
    // the one before it. A bare call to sounds() in these tests throws away what came earlier.
    EXPECT_TRUE(w.heard(w.sounds(), "play SOUND_SWISH"));

    // Back does nothing until the message has come in.
    w.tap("popMc.mc.BtnBack");
    EXPECT_FALSE(w.heard(w.sounds(), "play SOUND_SELECTION"));
    // Frame 9 alone is not enough, because the clip must also have stopped there before Back
    // answers. The tap above came earlier than that and stayed silent.
    w.until([&] { return w.frame("popMc") == 9 && !w.clip("popMc")->isPlaying(); }, 20);
    EXPECT_EQ(w.label("popMc"), "end");
    EXPECT_EQ(w.tap("popMc.mc.BtnBack"), "BtnBack");
    EXPECT_TRUE(w.heard(w.sounds(), "play SOUND_SELECTION"));
    w.until([&] { return w.label("car") == "comeAnim"; }, 20);
    EXPECT_EQ(w.frame("popMc"), 1);

    w.until([&] { return w.label("pippa") == "popAnim"; }, 40);
    // The list was last emptied when Back was pressed, so it spans the whole drive in, from the
    // horn to the bus pulling away. Only the presence of each line is checked, not the order.
    auto heard = w.sounds();
    for (const char* line : {"play SOUND_HORN", "play SOUND_CAR", "stop SOUND_CAR", "play SOUND_DOPEN", "play SOUND_ENTRY",
                             "play SOUND_CARLEFT"})
        EXPECT_TRUE(w.heard(heard, line)) << line << "\n" << joined(heard);
    EXPECT_EQ(w.label("car"), "outAnim");
    w.until([&] { return w.label("pippa") == "talkAnim"; }, 40);
    heard = w.sounds();
    EXPECT_TRUE(w.heard(heard, "play SOUND_DCLOSE"));
    EXPECT_EQ(w.label("car"), "blank");
    // The clock has not lost anything during the arrival: the full 120 is still there when Pippa
    // begins to talk.
    EXPECT_EQ(s->levelTime, 120);

    w.until([&] { return s->currentFrame() == 2; }, 60);
    EXPECT_TRUE(w.heard(w.sounds(), "play SOUND_TALK"));
    EXPECT_TRUE(s->canAct);
    EXPECT_EQ(w.label("pippa"), "normal");
    EXPECT_EQ(w.label("pippa1"), "blank");
    EXPECT_EQ(w.label("pippa2"), "blank");
    EXPECT_EQ(w.find("hud1")->alpha(), 0);
    EXPECT_EQ(w.find("hud2")->alpha(), 0);
    // The cast gives null both when the clip is absent and when it is not a text field. The
    // assertion after it stops the test before the pointer is used.
    auto* target = dynamic_cast<engine::TextField*>(w.find("statusBar.targetText"));
    ASSERT_TRUE(target);
    EXPECT_EQ(target->text(), "4");
    auto* time = dynamic_cast<engine::TextField*>(w.find("txtTime"));
    ASSERT_TRUE(time);
    // The 120 of levelTime shown as minutes and seconds: 120 / 60 is 2 with nothing left over.
    EXPECT_EQ(time->text(), "02:00");
    // Many tests below count ticks from these three starting values: 150 until the camera, 90
    // until a timed arrival and 200 of a fan's patience. A change here shifts their limits as
    // well.
    EXPECT_EQ(s->camGap, 150);
    EXPECT_EQ(s->timeGap, 90);
    EXPECT_EQ(s->waitTime, 200);
}

// Back plays the message on from its frame 9: it closes over the next seven ticks, and
// the bus sets off on the seventh, when frame 16 is shown. A double tap clicks once.
TEST(FanMeetingArrival, BackClosesTheMessageSevenTicksAfterThePress) {
    FanWorld w;
    w.until([&] { return w.frame("popMc") == 9 && !w.clip("popMc")->isPlaying(); }, 200);
    w.tick(3);  // a child reads the message a while
    // Drops the sounds of the arrival, so the count of SOUND_SELECTION further down is made up of
    // the presses alone.
    w.sounds();
    ASSERT_EQ(w.tap("popMc.mc.BtnBack"), "BtnBack");
    EXPECT_EQ(w.frame("popMc"), 9) << "the press plays it on; it does not jump";
    w.tap("popMc.mc.BtnBack");
    std::vector<int> frames;
    // The press leaves the message on 9, so tick 1 shows 10 and tick 6 shows 15. The seventh tick
    // would show 16, but by then the message is back on frame 1 and the bus is coming. The extra
    // tap after tick 1 is the third press in all, and still one sound is heard.
    for (int t = 1; t <= 6; ++t) {
        w.tick();
        frames.push_back(w.frame("popMc"));
        if (t == 1) w.tap("popMc.mc.BtnBack");
    }
    const auto heard = w.sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "play SOUND_SELECTION"), 1) << joined(heard);
    EXPECT_EQ(frames, (std::vector<int>{10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(w.label("car"), "blank");
    w.tick();
    EXPECT_EQ(w.frame("popMc"), 1);
    EXPECT_EQ(w.label("car"), "comeAnim");
}

TEST(FanMeetingArrival, TheCrowdMurmursFromTheStartAndOtherPressesDoNothing) {
    FanWorld w;
    // The controller's start of the stage stops sounds first; the murmur comes with init.
    w.game->startLevel();
    // The stage was already running when startLevel was called again, so this also proves that a
    // restart brings the murmur back after the stop.
    EXPECT_TRUE(w.heard(w.sounds(), "play SOUND_CROWD"));
    Step3_Limelight* s = w.stage();
    w.tick(30);
    w.platform.press({400, 300});
    w.platform.release({400, 300});
    EXPECT_FALSE(s->canAct);
    EXPECT_EQ(s->currentFrame(), 1);
}

TEST(FanMeetingArrival, TheMakeupButtonOpensTheGuidedVisitAndComesBackWithoutTheMessage) {
    FanWorld w;
    // The tap has to land while the message is moving. Back is refused at this stage, but the
    // makeup button must already answer, and the two frame checks prove the moment is the right
    // one.
    w.tick(11);  // the message is still coming in
    ASSERT_GT(w.frame("popMc"), 1);
    ASSERT_LT(w.frame("popMc"), 9);
    EXPECT_EQ(w.tap("popMc.mc.btnMakeup"), "btnMakeup");
    EXPECT_EQ(Limelight::currentLevel, 2);
    EXPECT_TRUE(Limelight::isMakeUp);
    // The container now holds the makeup room in place of the fan meeting. The cast proves which
    // step it is, and a stage pointer taken before the switch must not be used after it.
    auto* room = dynamic_cast<Step2_Limelight*>(w.game->container->step.get());
    ASSERT_TRUE(room);
    EXPECT_TRUE(room->guided());

    // The room's own tests play its guided steps; here only the way back is wanted.
    w.tick(2);
    // With the list of guided steps emptied and the back button made visible by hand, the room can
    // be left without playing it through.
    room->optArr.clear();
    engine::DisplayObject* back = room->childByName("btnBack");
    ASSERT_TRUE(back);
    back->setVisible(true);
    w.tick();
    const engine::Point middle = back->bounds(nullptr).centre();
    // Asks the stage what lies under the button's middle before pressing, so a failure says the
    // button is covered and not that the return is broken.
    ASSERT_EQ(w.platform.stage().targetAt(middle), back);
    w.platform.press(middle);
    w.platform.release(middle);
    EXPECT_EQ(Limelight::currentLevel, 3);
    Step3_Limelight* s = w.stage();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->levelTime, 120);
    EXPECT_EQ(s->gameScore, 0);
    // Ten ticks is exactly when the message would open on a fresh arrival. It stays on frame 1 and
    // the bus is already on its way; the forty ticks after that would catch a message that comes
    // late.
    w.tick(10);
    EXPECT_EQ(w.frame("popMc"), 1) << "no message after the makeup room";
    EXPECT_EQ(w.label("car"), "comeAnim");
    w.tick(40);
    EXPECT_EQ(w.frame("popMc"), 1);

    // Replay from the panel clears the visit: the message comes again.
    Limelight::isMakeUp = false;
    // The same restart and the same ten ticks as above, with only isMakeUp changed, so the flag
    // alone decides whether the message is shown.
    w.game->startLevel();
    w.tick(10);
    EXPECT_EQ(w.frame("popMc"), 2);
}

// ================================================================ arrival orders

TEST(FanMeetingOrders, EachPlayDrawsOneOfTheFiveOrders) {
    const auto& orders = Step3_Limelight::arrivalOrders();
    const std::array<int, 15> draw1 = {1, 3, 2, 4, 5, 8, 7, 9, 6, 10, 1, 3, 2, 4, 6};
    EXPECT_EQ(orders[1], draw1);
    for (const auto& o : orders) {
        EXPECT_EQ(o[0], 1);
        // Putting the first ten entries in a set drops repeats, so a size of 10 means no fan comes
        // twice before the last five visits.
        EXPECT_EQ(std::set<int>(o.begin(), o.begin() + 10).size(), 10u) << "all ten in the first ten visits";
        // A fan's second visit comes at least six visits after its first.
        for (int i = 10; i < 15; ++i) {
            // The search stops at the earliest place of the fan and at worst finds entry i itself,
            // which gives a gap of 0 and fails. In draw1 the last visit, entry 14, is customer6,
            // first seen at entry 8: 14 - 8 = 6, the smallest gap allowed.
            const int first = int(std::find(o.begin(), o.end(), o[i]) - o.begin());
            EXPECT_GE(i - first, 6);
        }
    }
    std::set<int> seen;
    // The seeds are fixed, so the run is the same each time. It ends as soon as all five orders
    // have turned up; if forty seeds do not show them all, the size check after the loop fails.
    for (std::uint64_t seed = 1; seed <= 40 && seen.size() < 5; ++seed) {
        FanWorld w(seed);
        w.toPlayView();
        Step3_Limelight* s = w.stage();
        int found = -1;
        for (int d = 0; d < 5; ++d)
            if (s->custArray == names(orders[d])) found = d;
        // A custArray that matches none of the five tables leaves found at -1, and the seed is
        // printed so that the play can be repeated.
        ASSERT_GE(found, 0) << "seed " << seed;
        seen.insert(found);
        // custArray1 starts as a copy of the drawn order. It is the list the visits are taken
        // from, which is why nextVisits replaces it and leaves custArray alone.
        EXPECT_EQ(s->custArray1, s->custArray);
        EXPECT_EQ(s->custArray2.size(), 10u);
    }
    EXPECT_EQ(seen.size(), 5u);
}

// ================================================================ the tutorial visit

TEST(FanMeetingTutorial, TheFirstFanWaitsWithTwoHintsAndNothingRunsDown) {
    FanWorld w;
    w.toPlayView();
    Step3_Limelight* s = w.stage();
    // The first fan comes on the twentieth tick of the play view: nineteen ticks bring nobody, one
    // more brings the visit count to 1.
    w.tick(19);
    EXPECT_EQ(s->totCustCnt, 0);
    w.tick();
    EXPECT_EQ(s->totCustCnt, 1);
    Customer* fan1 = s->fan("customer1");
    EXPECT_EQ(w.label("customer1"), "comein");
    EXPECT_EQ(fan1->counterNo, 1);
    EXPECT_DOUBLE_EQ(fan1->x(), 86);
    EXPECT_DOUBLE_EQ(fan1->y(), 280.1);
    EXPECT_EQ(s->counter1, "busy") << "the first visit holds counter 1 until it leaves";
    EXPECT_TRUE(w.heard(w.sounds(), "play SOUND_SWISH"));

    w.until([&] { return w.frame("tutorialMc") == 4; }, 100);
    EXPECT_EQ(w.label("customer1"), "normal");
    EXPECT_TRUE(w.heard(w.sounds(), "play SOUND_CUST1"));
    EXPECT_FALSE(fan1->serveMe);
    // The first hint holds the fan back: serveMe turns true only when the hint closes, ten ticks
    // after frame 4. Another ten ticks pass before the second hint, frame 5, asks for the tap.
    w.tick(10);
    EXPECT_EQ(w.frame("tutorialMc"), 1);
    EXPECT_TRUE(fan1->serveMe);
    EXPECT_EQ(w.find("hud1")->alpha(), 1);
    w.tick(9);
    EXPECT_EQ(w.frame("tutorialMc"), 1);
    w.tick();
    EXPECT_EQ(w.frame("tutorialMc"), 5);
    // Taps are locked for two more ticks.
    w.tap("hud1");
    // The tap is refused because frame6TutFlag is still set. Without the lock, a child tapping
    // along with the first hint would start the service before seeing the second one.
    EXPECT_FALSE(s->pippabusy);
    EXPECT_EQ(w.frame("tutorialMc"), 5);
    w.tick(2);
    EXPECT_FALSE(s->frame6TutFlag);

    // However long it waits: no clock, no patience, no camera, no other fan.
    w.tick(600);
    // 600 ticks is three times the patience of 200, four times the camera's 150 and more than six
    // times the arrival gap of 90, so a countdown that ran during the tutorial would have shown
    // itself by now.
    EXPECT_EQ(s->levelTime, 120);
    EXPECT_EQ(fan1->waitingTime, 0);
    EXPECT_FALSE(s->isCamera);
    EXPECT_EQ(s->totCustCnt, 1);
    EXPECT_EQ(w.frame("tutorialMc"), 5);

    EXPECT_EQ(w.tap("customer1"), "customer1");
    EXPECT_TRUE(s->pippabusy);
    EXPECT_EQ(w.frame("tutorialMc"), 1);
    EXPECT_EQ(w.find("hud1")->alpha(), 0);
    w.until([&] { return !s->isTutorial; }, 400);
    // until may also end because its limit passed, so the condition is checked again here and not
    // taken as met.
    EXPECT_FALSE(s->isTutorial);
    EXPECT_EQ(s->counter1, "free");
    EXPECT_EQ(w.label("customer1"), "blank");
    EXPECT_EQ(s->gameScore, 100);
    // The next fan comes ten ticks after Pippa is back in the middle.
    w.until([&] { return s->totCustCnt == 2; }, 30);
    EXPECT_EQ(s->totCustCnt, 2);
    // custArray keeps its entries as visits go by, so the fan of visit n is found at index n - 1.
    // The second one gets counter 1 because the first visit has just freed it.
    EXPECT_EQ(s->fan(s->custArray[1])->counterNo, 1);
    w.tick(25);
    EXPECT_EQ(s->levelTime, 119) << "the clock runs from the end of the first visit";
}

// ================================================================ counters and patience

TEST(FanMeetingCounters, TimedArrivalsTakeTheFreeCounterAndWaitWhileBothAreTaken) {
    FanWorld w;
    w.finishTutorial();
    Step3_Limelight* s = w.stage();
    // The first timed arrival: 90 eligible ticks after the first visit has left.
    EXPECT_EQ(s->timeGap, 90);
    w.until([&] { return s->totCustCnt == 2; }, 30);
    const std::string second = s->custArray[1];
    EXPECT_EQ(s->fan(second)->counterNo, 1);
    EXPECT_EQ(s->counter1, "busy");
    // timeGap is itself the countdown, so running all but one of its ticks stops just before the
    // arrival. The second fan did not use it up: that one comes when Pippa is back in the middle,
    // with the gap still at 90.
    w.tick(s->timeGap - 1);
    EXPECT_EQ(s->totCustCnt, 2);
    w.tick();
    EXPECT_EQ(s->totCustCnt, 3);
    Customer* third = s->fan(s->custArray[2]);
    EXPECT_EQ(third->counterNo, 2);
    EXPECT_DOUBLE_EQ(third->x(), 734.05);
    EXPECT_DOUBLE_EQ(third->y(), 276.25);
    EXPECT_EQ(third->scaleX(), -1) << "mirrored at the right counter";
    EXPECT_EQ(s->timeGap, 70);
    // Both counters taken: the countdown stands still.
    w.tick(100);
    // 100 ticks would have used up a gap of 70, so an unchanged value shows the countdown is held
    // while both counters are taken, and not merely that a fourth fan was turned away.
    EXPECT_EQ(s->timeGap, 70);
    EXPECT_EQ(s->totCustCnt, 3);
    EXPECT_EQ(s->fanAt(1), s->fan(second));
    EXPECT_EQ(s->fanAt(2), third);
}

TEST(FanMeetingPatience, AFanNeverServedWatchesGrowsTenseAndAngryThenLeavesWithABrokenHeart) {
    FanWorld w;
    w.finishTutorial();
    Step3_Limelight* s = w.stage();
    nextVisits(s, {"customer8", "customer2", "customer3"});
    // Keeps the camera out of the whole visit. A missed photo costs points too and would mix with
    // the fan's own penalty.
    s->camGap = 100000;
    s->gameScore = 100;
    s->setBarFrame(20);
    ASSERT_TRUE(waitForOrder(w, "customer8"));
    Customer* f = s->fan("customer8");
    w.sounds();
    std::map<int, std::string> looks;
    std::map<int, int> indicator;
    std::vector<std::string> heard;
    // The condition doubles as a probe that runs on every check. It files the look and the
    // indicator under the current waitingTime and puts that number in front of each sound, so "101
    // play SOUND_TENSED8" tells both what was heard and when. It ends when the fan stops waiting.
    w.until([&] {
        looks[f->waitingTime] = w.label("customer8");
        indicator[f->waitingTime] = w.frame("hud1.hint.hint1");
        for (auto& l : w.sounds()) heard.push_back(std::to_string(f->waitingTime) + " " + l);
        return !f->serveMe;
    }, 400);
    // The looks change past 70, 100 and 150, the values of watchCnt, tenseCnt and angryCnt. The
    // samples stand beside those limits, not on them. A waiting time that was never reached would
    // read as an empty look here and fail.
    EXPECT_EQ(looks[69], "normal");
    EXPECT_EQ(looks[71], "watch");
    EXPECT_EQ(looks[101], "tense");
    EXPECT_EQ(looks[151], "angry");
    // The samples agree with waitingTime / 8 in whole numbers: 8 gives 1, 16 gives 2, and 199
    // gives 24 with the rest dropped.
    EXPECT_EQ(indicator[8], 1);
    EXPECT_EQ(indicator[16], 2);
    EXPECT_EQ(indicator[199], 24);
    EXPECT_TRUE(w.heard(heard, "101 play SOUND_TENSED8")) << joined(heard);
    EXPECT_TRUE(w.heard(heard, "151 play SOUND_ANGRY8")) << joined(heard);
    // A photographer costs 60 points and 3 frames of the bar.
    EXPECT_EQ(s->gameScore, 40);
    EXPECT_EQ(s->barFrame(), 17);
    EXPECT_EQ(w.frame("hud1"), 2);
    w.until([&] { return w.label("customer8") == "notServed"; }, 40);
    // The heart may break on the very tick the waiting ended, whose sounds are already in the
    // first list, so both lists are joined before looking.
    auto after = w.sounds();
    after.insert(after.end(), heard.begin(), heard.end());
    // Cuts off the waiting time put in front earlier: in "101 play SOUND_TENSED8" the word play
    // starts at 4, and the text from there is kept. A line without play is left whole.
    for (auto& l : after) l = l.substr(l.find("play") == std::string::npos ? 0 : l.find("play"));
    EXPECT_TRUE(w.heard(after, "play SOUND_BREAK"));
    EXPECT_TRUE(w.heard(after, "play SOUND_DISAPPEAR"));
    // Either sign will do. More fans are queued, so counter 1 may be taken again at once, and then
    // the fan's own counterNo of 0 shows that it has gone.
    w.until([&] { return s->counter1 == "free" || s->fan("customer8")->counterNo == 0; }, 40);
    EXPECT_FALSE(f->isBusy);
    EXPECT_EQ(w.label("customer8"), "blank");
    EXPECT_EQ(w.frame("hud1"), 2) << "the broken heart stays until the next order there";
    // A tap on the broken heart does nothing.
    w.tap("hud1");
    EXPECT_FALSE(s->pippabusy);
}

TEST(FanMeetingPatience, PenaltiesByKindNeverTakeTheScoreBelowZero) {
    FanWorld w;
    w.toPlayView();
    Step3_Limelight* s = w.stage();
    struct Case {
        const char* name;
        int before, after;
    };
    const Case cases[] = {{"customer1", 100, 80}, {"customer5", 100, 80}, {"customer6", 100, 80},
                          {"customer2", 100, 60}, {"customer7", 100, 60}, {"customer3", 100, 40},
                          {"customer8", 100, 40}, {"customer4", 100, 50}, {"customer9", 100, 50},
                          {"customer10", 100, 50}, {"photo", 100, 80},    {"customer7", 30, 0}};
    // Score and bar are set afresh for each case, so the cases do not depend on their order. The
    // cost differs by name (20, 40, 50 or 60) but the bar loses 3 frames each time. The last case,
    // 30 less 40, stops at 0.
    for (const Case& c : cases) {
        s->gameScore = c.before;
        s->setBarFrame(10);
        s->updateScoreBar(c.name, 0);
        EXPECT_EQ(s->gameScore, c.after) << c.name;
        EXPECT_EQ(s->barFrame(), 7) << c.name;
    }
    // Three frames off from frame 2 would be -1. The bar stops at 1, the first frame a clip has.
    s->setBarFrame(2);
    s->updateScoreBar("customer1", 0);
    EXPECT_EQ(s->barFrame(), 1);
    EXPECT_EQ(Step3_Limelight::penaltyFor("nobody"), 0);
}

TEST(FanMeetingPatience, StrayCallsAndUnknownNamesChangeNothing) {
    FanWorld w;
    w.finishTutorial();
    Step3_Limelight* s = w.stage();
    // Waits for Pippa and the stars to come to rest, so nothing still under way can alter the
    // values that are compared below.
    w.until([&] { return !s->pippabusy && !s->flightRunning(); }, 100);
    s->gameScore = 300;
    s->setBarFrame(30);
    const std::string c1 = s->counter1, c2 = s->counter2;
    const int visits = s->totCustCnt, done = s->targetAchieved;
    s->updateScoreBar("nobody", 0);
    s->updateScoreBar("customer11", 0);
    // The second argument is 0 for a penalty and 1 for a success. A 2 is neither, and must not
    // score even with a known name.
    s->updateScoreBar("cust", 2);
    s->resetCustomer("bogus");
    s->resetCustomer1("hud9");
    s->setOrder("");
    s->setOrder("customer10");  // not on stage: no counter
    Customer* resting = s->fan("customer10");
    ASSERT_TRUE(resting);
    // This fan stands at no counter, so giving up its place must not free a counter that someone
    // else holds, nor count as a departure.
    s->freeMyPlace(*resting);
    s->specialAnimDone(*resting);
    EXPECT_EQ(s->gameScore, 300);
    EXPECT_EQ(s->barFrame(), 30);
    EXPECT_EQ(s->counter1, c1);
    EXPECT_EQ(s->counter2, c2);
    EXPECT_EQ(s->totCustCnt, visits);
    EXPECT_EQ(s->targetAchieved, done);
    EXPECT_FALSE(resting->serveMe);
    EXPECT_FALSE(s->achieved);
    EXPECT_EQ(s->fan("customer0"), nullptr);
    EXPECT_EQ(s->fan("hud1"), nullptr);
    EXPECT_EQ(s->fanAt(3), nullptr);
    // numberOf accepts only the exact form of a fan's name: a leading zero gives 0, and so does a
    // number too long for a 32-bit int. Callers take 0 to mean that the name is not a fan's.
    EXPECT_EQ(Customer::numberOf("customer07"), 0);
    EXPECT_EQ(Customer::numberOf("customer10"), 10);
    EXPECT_EQ(Customer::numberOf("customer99999999999"), 0);
}

// ================================================================ the services

TEST(FanMeetingService, EachKindIsServedAndScoresOnceAtEitherCounter) {
    struct Case {
        const char* fan;
        int counter;
        bool walks;  // Pippa goes to the counter
    };
    // Both counters are covered, and fans of differing penalties too. customer3 and customer8 are
    // the ones Pippa serves from the middle, so for them neither a walk nor a figure at the
    // counter may be seen.
    const Case cases[] = {{"customer5", 1, true}, {"customer2", 1, true},  {"customer3", 1, false},
                          {"customer4", 1, true}, {"customer10", 2, true}, {"customer7", 2, true},
                          {"customer8", 2, false}, {"customer6", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fan);
        FanWorld w;
        w.finishTutorial();
        Step3_Limelight* s = w.stage();
        // Arrivals take counter 1 first, so a fan meant for counter 2 needs another one waiting
        // before it. The gap may be raised to 1000 only after that second fan has come, since its
        // arrival is a timed one. With counter 1 the fan comes without the countdown, so the gap
        // can be raised at once.
        if (c.counter == 2) {
            // Someone waits at counter 1 first.
            nextVisits(s, {"customer9", c.fan});
            ASSERT_TRUE(waitForOrder(w, "customer9"));
            w.until([&] { return s->fan(c.fan)->serveMe; }, 200);
            s->timeGap = 1000;
        } else {
            nextVisits(s, {c.fan});
            s->timeGap = 1000;
        }
        ASSERT_TRUE(waitForOrder(w, c.fan));
        Customer* f = s->fan(c.fan);
        ASSERT_EQ(f->counterNo, c.counter);
        // Taken just before the tap, so that the service must add exactly 100 points and one
        // success to whatever the tutorial left.
        const int score = s->gameScore, done = s->targetAchieved;
        const std::string figure = c.counter == 1 ? "pippa1" : "pippa2";
        EXPECT_EQ(w.tap(c.fan), c.fan);
        EXPECT_TRUE(s->pippabusy);
        EXPECT_TRUE(f->correctOrder);
        EXPECT_EQ(w.label("pippa"), c.counter == 1 ? "lookLeft" : "lookRight");
        // A second tap while she is busy does nothing.
        w.tap(c.counter == 1 ? "customer9" : "hud1");
        bool walked = false, sideShown = false, blankWhileSigning = false;
        // walked and sideShown stay true once set, so a walk seen on a single tick is enough. A
        // label that begins with "(missing" is not counted as shown, or an absent figure would
        // pass for Pippa. blankWhileSigning is rewritten on each tick of the signing and so keeps
        // the last one.
        w.until([&] {
            walked = walked || w.label("pippa") == "goleft" || w.label("pippa") == "goright";
            const std::string side = w.label(figure);
            sideShown = sideShown || (side != "blank" && side.rfind("(missing", 0) != 0);
            if (w.label(c.fan) == "actAnim" && f->kind() == Customer::Kind::Autograph) blankWhileSigning = side == "blank";
            return !s->pippabusy && !s->flightRunning();
        }, 600);
        EXPECT_FALSE(s->pippabusy);
        EXPECT_EQ(walked, c.walks);
        EXPECT_EQ(sideShown, c.walks);
        if (f->kind() == Customer::Kind::Autograph) {
            EXPECT_TRUE(blankWhileSigning);
        }
        EXPECT_EQ(s->gameScore, score + 100);
        EXPECT_EQ(s->targetAchieved, done + 1);
        EXPECT_EQ(s->currentBaby, "pippa");
        EXPECT_EQ(w.label("pippa"), "normal");
        w.until([&] { return !f->isBusy; }, 100);
        EXPECT_EQ(w.label(c.fan), "blank");
        EXPECT_EQ(c.counter == 1 ? s->counter1 : s->counter2, "free");
        // Everything counted during the service is back to 0 when the fan has gone, so the same
        // fan's second visit, or the next fan's reactions, start from nothing.
        EXPECT_EQ(s->custPass[f->number()], 0);
        for (int k : s->wowCount) EXPECT_EQ(k, 0);
    }
}

// A reaction started by the last frame of the service clip (or by the reaction before it)
// runs its first frame on the tick it appears: the photographer laughs on the tick his
// shot ends, a selfie fan's reaction counts its pass on the tick it starts.
TEST(FanMeetingService, AReactionRunsItsFirstFrameOnTheTickItAppears) {
    struct Case {
        const char* fan;
        const char* label;  // the reaction
        const char* sound;  // heard on its first tick, or null
        int counter;        // wowCount index that its frame 1 counts, or -1
    };
    // customer5 is listed twice on purpose: its happyAnim follows the service clip, and its laugh
    // follows that happyAnim, so both ways of starting a reaction are covered. A null sound or an
    // index of -1 leaves that check out.
    const Case cases[] = {{"customer3", "happyAnim", "play SOUND_LAUGH3", -1},
                          {"customer8", "happyAnim", "play SOUND_LAUGH8", -1},
                          {"customer5", "happyAnim", nullptr, 5},
                          {"customer5", "laugh", "play SOUND_LAUGH5", 1},
                          {"customer6", "happyAnim", nullptr, 2},
                          {"customer9", "laugh", "play SOUND_LAUGH9", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fan) + " " + c.label);
        FanWorld w;
        w.finishTutorial();
        Step3_Limelight* s = w.stage();
        nextVisits(s, {c.fan});
        s->timeGap = 1000;
        ASSERT_TRUE(waitForOrder(w, c.fan));
        w.tap(c.fan);
        ASSERT_GE(w.until([&] { return w.label(c.fan) == "actAnim"; }, 300), 0);
        // One tick at a time up to the tick the reaction appears.
        std::vector<std::string> heard;
        // heard is overwritten on each check, not added to, so when the label appears it holds the
        // sounds of that one tick. A reaction that spoke a tick late would leave it without the
        // line.
        const int ticks = w.until([&] {
            heard = w.sounds();  // what the last tick played
            return w.label(c.fan) == c.label;
        }, 300);
        ASSERT_GE(ticks, 0);
        // The clip is still on its first frame, so the sound and the count checked next can have
        // come from that frame only.
        ASSERT_EQ(w.frame(std::string(c.fan) + ".mc"), 1);
        if (c.sound) {
            EXPECT_TRUE(w.heard(heard, c.sound)) << joined(heard);
        }
        if (c.counter >= 0) {
            EXPECT_EQ(s->wowCount[c.counter], 1);
        }
    }
}

TEST(FanMeetingService, AnInterviewerGreetsWithItsMiddlePartTwiceAndItsVoiceOnce) {
    for (int n : {4, 9, 10}) {
        const std::string name = "customer" + std::to_string(n);
        SCOPED_TRACE(name);
        FanWorld w;
        w.finishTutorial();
        Step3_Limelight* s = w.stage();
        nextVisits(s, {name});
        // The greeting starts by itself on arrival, before the order is taken and without a tap.
        w.until([&] { return w.label(name) == "specialAnim"; }, 200);
        // Frame 14 jumps back at once the first time, so frame 13 shows once per pass.
        std::vector<int> frames;
        std::vector<std::string> heard;
        w.sounds();
        // One frame number is noted per check. The one from the check that sees the label change
        // is noted too, and belongs to the clip that follows the greeting.
        w.until([&] {
            frames.push_back(w.frame(name + ".mc"));
            for (auto& l : w.sounds()) heard.push_back(l);
            return w.label(name) != "specialAnim";
        }, 100);
        EXPECT_EQ(std::count(frames.begin(), frames.end(), 13), 2);
        EXPECT_EQ(std::count(frames.begin(), frames.end(), 25), 1);
        // The voice comes before the part that repeats: it is heard whole, not cut and
        // started again.
        EXPECT_EQ(std::count(frames.begin(), frames.end(), 7), 1);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "play SOUND_CUST" + std::to_string(n)), 1) << joined(heard);
        EXPECT_TRUE(s->fan(name)->serveMe);
    }
}

// ================================================================ the camera

TEST(FanMeetingCamera, ItComesAfter150TicksCountsDownAndCostsTwentyWhenMissed) {
    FanWorld w(3);
    w.finishTutorial();
    Step3_Limelight* s = w.stage();
    w.until([&] { return !s->pippabusy; }, 100);
    s->gameScore = 300;
    // Keep the fans from the camera's way: they need no serving for this.
    s->custArray1.clear();
    // Starts the count from a known point: with camGap at 150, 149 ticks bring nothing and the
    // next one brings the camera.
    s->cameraCnt = 0;
    w.tick(149);
    EXPECT_FALSE(s->isCamera);
    w.tick();
    ASSERT_TRUE(s->isCamera);
    const std::map<std::string, double> at = {{"left", 201.95}, {"center", 418.95}, {"right", 610.95}};
    // The place is drawn at random, so it is first checked to be a known one. Looking up an
    // unknown key with at() would throw and hide the real message.
    ASSERT_TRUE(at.count(s->camPosition)) << s->camPosition;
    EXPECT_DOUBLE_EQ(w.find("camera")->x(), at.at(s->camPosition));
    auto* text = dynamic_cast<engine::TextField*>(w.find("camera.timerMc.innerTimerMc.txtTimer"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "10") << "the display starts from the count";
    w.until([&] { return s->isClickable; }, 10);
    EXPECT_EQ(w.label("camera"), "canAct");
    std::vector<std::string> shown;
    std::string last = text->text();
    int ticks = 0;
    w.sounds();
    int counts = 0;
    std::vector<std::string> heard;
    // A number is noted only when it differs from the last one seen. The opening "10" was read
    // before the loop, so the list begins with "9".
    w.until([&] {
        if (auto* t = dynamic_cast<engine::TextField*>(w.find("camera.timerMc.innerTimerMc.txtTimer")); t && t->text() != last) {
            last = t->text();
            shown.push_back(last);
        }
        for (auto& l : w.sounds()) {
            counts += l == "play SOUND_COUNTDOWN";
            heard.push_back(l);
        }
        ++ticks;
        return !s->isClickable;
    }, 100);
    EXPECT_EQ(shown, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(counts, 10);
    // ticks grows once per check, and the first check comes before any tick has run, which is why
    // 56 checks stand for 55 ticks.
    EXPECT_EQ(ticks, 56) << "it leaves 55 ticks after it became tappable";
    EXPECT_EQ(s->gameScore, 280);
    EXPECT_TRUE(w.heard(heard, "play SOUND_CUNHAPPY"));
    w.until([&] { return !s->isCamera; }, 20);
    EXPECT_EQ(w.frame("camera"), 20);
    EXPECT_EQ(s->cameraCnt, 0);
    EXPECT_EQ(s->camPosition, "");
}

TEST(FanMeetingCamera, APhotoFliesStarsFromTheCameraAndTheShuttersAndPosesTakeTurns) {
    FanWorld w(4);
    w.finishTutorial();
    Step3_Limelight* s = w.stage();
    s->custArray1.clear();
    std::vector<std::string> poses, shutters;
    std::set<std::string> places;
    for (int photo = 1; photo <= 5; ++photo) {
        SCOPED_TRACE(photo);
        // Waits until the count has reached 8: the countdown has visibly begun, yet it is far from
        // the last numbers, where a tap would also make the crowd cheer.
        w.until([&] { return s->isClickable && s->cameraCnt <= 8; }, 400);
        ASSERT_TRUE(s->isClickable);
        const int score = s->gameScore;
        // A copy is needed, because the stage goes on to clear camPosition while the place is
        // still compared below.
        const std::string place = s->camPosition;
        places.insert(place);
        w.sounds();
        EXPECT_EQ(w.tap("camera.camClickMc"), "camClickMc");
        EXPECT_TRUE(s->pippabusy);
        EXPECT_TRUE(s->isCameraFlag);
        EXPECT_EQ(w.frame("camera"), 6);
        EXPECT_FALSE(w.heard(w.sounds(), "play SOUND_CHAPPY")) << "only when the count is below 3";
        if (place != "center") {
            EXPECT_EQ(w.label("pippa"), place == "left" ? "goleft" : "goright");
        }
        w.until([&] { return w.frame("photoFrameMc") == 2; }, 200);
        poses.push_back(s->figure()->currentLabel());
        // The little Pippa inside the photo must strike the same pose as the figure on the stage,
        // whichever of the three figures that is.
        EXPECT_EQ(w.label("photoFrameMc.mc.mc1.pippaMc"), poses.back());
        EXPECT_EQ(s->currentBaby, place == "left" ? "pippa1" : place == "right" ? "pippa2" : "pippa");
        for (auto& l : w.sounds())
            if (l == "play SOUND_CAMERA1" || l == "play SOUND_CAMCLICK") shutters.push_back(l);
        w.until([&] { return s->flightRunning(); }, 100);
        ASSERT_TRUE(s->flightRunning());
        EXPECT_EQ(s->gameScore, score) << "the points come at the landing";
        const double expectX = place == "left" ? 200 : place == "right" ? 606 : 412;
        EXPECT_DOUBLE_EQ(w.find("scoreTrail")->x(), expectX);
        EXPECT_DOUBLE_EQ(w.find("scoreTrail")->y(), 158);
        w.landFlight();
        EXPECT_EQ(s->gameScore, score + 100);
        // After landing, the stars go back to their parking place, ready for the next flight.
        EXPECT_EQ(w.find("_flyingStars1")->x(), Step3_Limelight::parkedX);
        w.until([&] { return !s->pippabusy && !s->isCamera; }, 200);
        EXPECT_EQ(s->currentBaby, "pippa");
    }
    // The shutter sounds alternate across photos, beginning with SOUND_CAMERA1, so five photos end
    // on the one they began with.
    EXPECT_EQ(shutters, (std::vector<std::string>{"play SOUND_CAMERA1", "play SOUND_CAMCLICK", "play SOUND_CAMERA1",
                                                  "play SOUND_CAMCLICK", "play SOUND_CAMERA1"}));
    // Only the first four are compared, as poseArr1 holds four poses: each is used once before one
    // can come again.
    EXPECT_EQ(std::set<std::string>(poses.begin(), poses.begin() + 4).size(), 4u) << joined(poses);
}

TEST(FanMeetingCamera, ATapLateInTheCountPleasesTheCrowdAndTapsAreRefusedWhileBusy) {
    FanWorld w(4);
    w.finishTutorial();
    Step3_Limelight* s = w.stage();
    s->custArray1.clear();
    w.until([&] { return s->isClickable && s->cameraCnt == 2; }, 400);
    ASSERT_TRUE(s->isClickable);
    // Sets the busy flag by hand, with everything else ready for a tap. The refused tap must leave
    // the camera tappable, so the same tap works once the flag is cleared.
    s->pippabusy = true;
    w.tap("camera.camClickMc");
    EXPECT_TRUE(s->isClickable) << "not while Pippa is busy";
    s->pippabusy = false;
    w.sounds();
    w.tap("camera.camClickMc");
    EXPECT_TRUE(w.heard(w.sounds(), "play SOUND_CHAPPY"));
}

// ================================================================ scoring and the star flight

TEST(FanMeetingScore, TapsWaitForTheFlightAndTheFirstFlightScores) {
    FanWorld w;
    w.finishTutorial();
    Step3_Limelight* s = w.stage();
    EXPECT_EQ(s->motionCnt, 2) << "the creation run and the first fan's flight";
    EXPECT_EQ(s->gameScore, 100);
    nextVisits(s, {"customer2"});
    ASSERT_TRUE(waitForOrder(w, "customer2"));
    s->lastX = 120;
    s->lastY = 130;
    // The flight starts at the clip named here, so the trail is expected at the bubble's x and the
    // angle below is measured from there.
    s->trailStartMc = "hud1";
    s->updateScoreBar("cust", 1);
    ASSERT_TRUE(s->flightRunning());
    EXPECT_EQ(w.find("scoreTrail")->x(), w.find("hud1")->x());
    EXPECT_EQ(w.frame("scoreTrail"), 2);
    // The direction from the bubble to the point (360, 88) where the stars land, in radians. The
    // clip's rotation is in degrees, so it is compared after multiplying by 180 / pi, with a small
    // tolerance for rounding.
    const double angle = std::atan2(88 - w.find("hud1")->y(), 360 - w.find("hud1")->x());
    EXPECT_DOUBLE_EQ(s->ang1, angle);
    EXPECT_NEAR(w.find("scale")->rotation(), angle * 180 / 3.141592653589793, 1e-9);
    w.tap("customer2");
    EXPECT_FALSE(s->pippabusy) << "no taps during a flight";
    w.landFlight();
    EXPECT_EQ(s->gameScore, 200);
    EXPECT_EQ(s->motionCnt, 3);
    w.tap("customer2");
    EXPECT_TRUE(s->pippabusy) << "the same tap just after the landing";
}

// ================================================================ the end

TEST(FanMeetingEnd, TheFifteenthDepartureEndsTheStageAndNextShowsTheWinScreen) {
    FanWorld w(7);
    w.finishTutorial();
    Step3_Limelight* s = w.stage();
    // Everyone served who can be; the camera answered.
    w.until([&] {
        if (s->achieved) return true;
        // Only one thing can be served at a time, so nothing is tapped while Pippa is busy or
        // stars are flying. A bubble needs both tests: it stays visible with the broken heart on
        // frame 2, where a tap does nothing, and only frame 1 is an order.
        if (!s->pippabusy && !s->flightRunning()) {
            if (s->isClickable) w.tap("camera.camClickMc");
            else if (w.find("hud1")->alpha() == 1 && w.frame("hud1") == 1) w.tap("hud1");
            else if (w.find("hud2")->alpha() == 1 && w.frame("hud2") == 1) w.tap("hud2");
        }
        return false;
    }, 5000);
    ASSERT_TRUE(s->achieved);
    EXPECT_EQ(s->totCustCnt, 15);
    EXPECT_TRUE(s->gameOver);
    EXPECT_EQ(s->counter1, "free");
    EXPECT_EQ(s->counter2, "free");
    EXPECT_EQ(w.frame("gameBar"), 100);
    EXPECT_EQ(w.label("pippa"), "endLaugh1");
    EXPECT_EQ(w.frame("camera"), 1);
    // Time is still left, so it was the fifteenth departure that ended the stage and not the
    // clock.
    EXPECT_GT(s->levelTime, 0);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(w.label("customer" + std::to_string(n)), "blank");
    const int time = s->levelTime, score = s->gameScore;
    // The limits are exclusive: 701 earns three stars, 700 still two, and 300 only one.
    const int expected = score > 700 ? 3 : score > 300 ? 2 : 1;
    EXPECT_EQ(Limelight::star4, expected);
    w.until([&] { return Limelight::isLevelUp; }, 40);
    EXPECT_TRUE(Limelight::isLevelUp);
    EXPECT_EQ(s->levelTime, time) << "the clock has stopped";
    // The bonus is worked out from the time and score copied at the end of play, so neither may
    // change while the panel opens.
    EXPECT_EQ(Limelight::totalScore4, score + TimedStep_Limelight::bonusFor(time, 10, score));
    w.sounds();
    w.until([&] { return Limelight::starFlag; }, 400);
    EXPECT_FALSE(w.heard(w.sounds(), "play SOUND_SCORE")) << "the panel counts in silence";
    w.tick(60);
    EXPECT_TRUE(Limelight::starFlag) << "the final laugh does not open the panel again";
    EXPECT_EQ(w.tap("levelUp.scoreBox.btnNext"), "btnNext");
    EXPECT_EQ(w.game->MainGameState, "win");
}

TEST(FanMeetingEnd, AFlightStillFlyingAtTheEndLandsAndCountsInTheStars) {
    FanWorld w;
    w.finishTutorial();
    Step3_Limelight* s = w.stage();
    w.until([&] { return !s->pippabusy && !s->flightRunning(); }, 100);
    // Chosen so that the flight decides the rating: 650 is worth two stars, and the 100 points
    // that land later make it 750, worth three.
    s->gameScore = 650;
    s->updateScoreBar("photo", 1);
    ASSERT_TRUE(s->flightRunning());
    s->endThisLevel();
    EXPECT_TRUE(s->gameOver);
    s->updateScoreBar("cust", 1);
    // The first fan and this photo make two successes. The photo's flight may still be in the air,
    // so the check fails only if a flight runs and a third success has been counted.
    EXPECT_FALSE(s->flightRunning() && s->targetAchieved > 2) << "no new successes after the end";
    w.landFlight();
    EXPECT_EQ(s->gameScore, 750);
    EXPECT_EQ(Limelight::star4, 3) << "rated once the flight has landed";
    // customer3 would cost 60 during play, so an unchanged 750 shows that the penalty was refused.
    s->updateScoreBar("customer3", 0);
    EXPECT_EQ(s->gameScore, 750) << "no penalties after the end";
}

TEST(FanMeetingEnd, TheClockRunningOutShowsTheLoseScreenWithThePlainScore) {
    FanWorld w;
    w.finishTutorial();
    Step3_Limelight* s = w.stage();
    // A rating from an earlier win. Losing must leave it as it is, while the total becomes the
    // bare 340 with no time bonus.
    Limelight::star4 = 2;
    s->gameScore = 340;
    s->levelTime = 1;
    w.until([&] { return w.game->MainGameState == "lose"; }, 30);
    EXPECT_EQ(w.game->MainGameState, "lose");
    EXPECT_EQ(Limelight::totalScore4, 340);
    EXPECT_EQ(Limelight::star4, 2);
}

TEST(FanMeetingEnd, WhilePausedNothingRunsButTheScoreIsShown) {
    FanWorld w;
    w.finishTutorial();
    Step3_Limelight* s = w.stage();
    const int time = s->levelTime, gap = s->timeGap, cam = s->cameraCnt;
    // The flag is static and so belongs to no single world. It has to be cleared again at the end,
    // or the tests that follow in the same run would stand still.
    Limelight::Paused = true;
    s->gameScore = 420;
    w.tick(100);
    EXPECT_EQ(s->levelTime, time);
    EXPECT_EQ(s->timeGap, gap);
    EXPECT_EQ(s->cameraCnt, cam);
    auto* text = dynamic_cast<engine::TextField*>(w.find("scoreMc.mc.scoreText"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "420");
    Limelight::Paused = false;
}

// ================================================================ tools

TEST(FanMeetingTools, EffectNamesPlayTheirSoundsAndAreSilentAtTheEnd) {
    FanWorld w;
    Step3_Limelight* s = w.stage();
    struct Case {
        const char* name;
        const char* heard;
    };
    // A null means the name must stay silent. The numbered voices depend on the number: cust1 and
    // cust10 play, while cust0 and cust11 are outside the ten fans, and laughx has no number at
    // all.
    const Case cases[] = {
        {"score", "play SOUND_SCORE"},       {"shake", "play SOUND_SHAKE"},     {"click", "play SOUND_CLICK"},
        {"cry", "play SOUND_CRY"},           {"watch", "play SOUND_WATCH"},     {"laugh", "play SOUND_LAUGH"},
        {"stopLaugh", "stop SOUND_LAUGH"},   {"tense", "play SOUND_TENSED"},    {"sobbing", "play SOUND_SOB"},
        {"clap", "play SOUND_CLAP"},         {"drop", "play SOUND_DROP"},       {"talk", "play SOUND_TALK"},
        {"appear", "play SOUND_SWISH"},      {"car", "play SOUND_CAR"},         {"Dopen", "play SOUND_DOPEN"},
        {"Dclose", "play SOUND_DCLOSE"},     {"pop", "play SOUND_POPAPPEAR"},   {"carLeft", "play SOUND_CARLEFT"},
        {"break", "play SOUND_BREAK"},       {"add", "play SOUND_ADD"},         {"cclap", "play SOUND_CCLAP"},
        {"crowdHappy", "play SOUND_CHAPPY"}, {"crowdUnhappy", "play SOUND_CUNHAPPY"},
        {"entry", "play SOUND_ENTRY"},       {"disAppear", "play SOUND_DISAPPEAR"},
        {"count", "play SOUND_COUNTDOWN"},   {"camera1", "play SOUND_CAMERA1"}, {"camera2", "play SOUND_CAMCLICK"},
        {"sparkle", "play SOUND_SPARKLE"},   {"horn", "play SOUND_HORN"},       {"cust1", "play SOUND_CUST1"},
        {"cust10", "play SOUND_CUST10"},     {"tense7", "play SOUND_TENSED7"},  {"angry5", "play SOUND_ANGRY5"},
        {"angry10", "play SOUND_ANGRY10"},   {"laugh3", "play SOUND_LAUGH3"},   {"laugh9", "play SOUND_LAUGH9"},
        {"cAppear", nullptr},                {"stopTalk", nullptr},             {"cust0", nullptr},
        {"cust11", nullptr},                 {"laughx", nullptr},               {"", nullptr},
    };
    for (const Case& c : cases) {
        w.sounds();
        s->playEffects(c.name);
        auto heard = w.sounds();
        // The whole list is compared, so a name must play its one sound and nothing beside it.
        if (c.heard) EXPECT_EQ(heard, std::vector<std::string>{c.heard}) << c.name;
        else EXPECT_TRUE(heard.empty()) << c.name << ": " << joined(heard);
    }
    w.sounds();
    // Either condition is enough to silence the effects. Each is tried alone: first the open panel
    // with time left, then the panel closed with the clock at 0.
    Limelight::isLevelUp = true;
    s->playEffects("click");
    Limelight::isLevelUp = false;
    s->levelTime = 0;
    s->playEffects("click");
    EXPECT_TRUE(w.sounds().empty());
}

TEST(FanMeetingTools, FieldsAnswerThroughTheInspector) {
    FanWorld w;
    w.toFirstOrder();
    struct Case {
        const char* name;
        const char* value;
    };
    // The values are compared as the inspector prints them: an empty string as a pair of quotes, a
    // list with spaces between its entries. They belong to the moment the first fan has ordered,
    // so counter1 is busy and the tutorial is still on.
    const Case cases[] = {{"levelTime", "120"},   {"camGap", "150"},       {"waitTime", "200"},
                          {"watchCnt", "70"},     {"tenseCnt", "100"},     {"angryCnt", "150"},
                          {"counter1", "busy"},   {"counter2", "free"},    {"totCustCnt", "1"},
                          {"isTutorial", "true"}, {"frame6TutFlag", "false"}, {"cust11", "1"},
                          {"cust1", "0"},         {"currentBaby", "pippa"}, {"popStr", "fr_1"},
                          {"targetTobeAchieved", "4"}, {"tweenFinishPtX", "360"}, {"camPosition", "\"\""},
                          {"poseArr1", "pos1Anim pos2Anim pos3Anim pos4Anim"}};
    for (const Case& c : cases)
        EXPECT_EQ(engine::Inspector::get(std::string("stage.") + c.name).value_or("(none)"), c.value) << c.name;
    // The space after the name matters: without it, a list that began with customer10 would pass
    // as well.
    EXPECT_EQ(engine::Inspector::get("stage.custArray").value_or("").rfind("customer1 ", 0), 0u);
    EXPECT_FALSE(engine::Inspector::get("stage.nothingLikeThis").has_value());
}

// ================================================================ buttons

namespace {

bool isTapTarget(const std::string& n) {
    return n == "BtnBack" || n == "btnMakeup" || n == "btnNext" || n == "btnReplay" || n == "btnHome" || n == "hud1" ||
           n == "hud2" || n == "camClickMc" || Customer::numberOf(n) > 0;
}

// Whether the stage would answer a tap there now.
bool live(Step3_Limelight* s, engine::DisplayObject* b) {
    // These conditions follow the stage's own rules for answering a tap and must change along with
    // them. Too loose, and the sweep blames targets that are rightly dead; too strict, and it
    // passes over live ones.
    const std::string& n = b->name();
    if (n == "hud1" || n == "hud2") return b->alpha() == 1;
    if (n == "camClickMc") return s->isClickable;
    // A fan answers a tap once it has ordered.
    if (Customer* f = dynamic_cast<Customer*>(b)) return f->serveMe;
    // The comparison minds capitals, so BtnBack does not match "btn" and counts as live, as
    // btnMakeup does by name. The remaining buttons belong to the end panel and count once it is
    // open.
    if (n.rfind("btn", 0) == 0 && n != "btnMakeup") return Limelight::isLevelUp;
    return true;
}

// The middle of every tap target the stage would answer, on the screen, reaches it.
struct Sweep : rig::ButtonSweep {
    // The callbacks hold the world by reference, so it must outlive the sweep.
    explicit Sweep(FanWorld& w) {
        isButton = [](const engine::DisplayObject& o) { return isTapTarget(o.name()); };
        checkResting = false;
        // A target wholly off the left or right edge of the 800 wide screen is left out, as no
        // finger can reach it; a fan walking in counts from the moment part of it shows. Empty
        // bounds have no middle to press.
        counts = [&w](engine::DisplayObject& b) {
            engine::Rect r = b.bounds(nullptr);
            return live(w.stage(), &b) && !(r.x + r.width <= 0 || r.x >= 800 || r.empty());
        };
        context = [&w](engine::DisplayObject& b) {
            return w.label(b.name()) + " " + std::to_string(w.frame(b.name() + ".mc"));
        };
        sameFault = [&w](engine::DisplayObject& b) { return w.label(b.name()); };
    }
};

int sweep(FanWorld& w, int ticks, Sweep& s, const std::function<void()>& each = {}) {
    // The stage is asked for through a function and not handed over as a pointer, so the sweep
    // gets the one that is current at the time.
    return s.run(w.platform, [&w] { return w.stage(); }, ticks, each);
}

}  // namespace

TEST(FanMeetingButtons, EveryTapTargetsMiddleReachesItWhileTheSceneAnimates) {
    FanWorld w(7);
    Sweep failed(w);
    // The same Sweep serves all three parts of the play, and the numbers of targets it looked at
    // are added up.
    int checked = sweep(w, 20, failed);
    w.until([&] { return w.frame("popMc") == 9; }, 20);
    w.tap("popMc.mc.BtnBack");
    checked += sweep(w, 150, failed);
    Step3_Limelight* s = w.stage();
    // The play: everything served that can be, the camera answered.
    checked += sweep(w, 4000, failed, [&] {
        // Called during the sweep to keep the play going. It waits whenever a tap would be
        // refused, including the short lock of the tutorial's second hint, and then takes the
        // camera before the fans.
        if (s->achieved || s->pippabusy || s->flightRunning() || (s->isTutorial && s->frame6TutFlag)) return;
        if (s->isClickable) w.tap("camera.camClickMc");
        else if (Customer* f = s->fanAt(1); f && w.find("hud1")->alpha() == 1 && w.frame("hud1") == 1) w.tap(f->name());
        else if (w.find("hud2")->alpha() == 1 && w.frame("hud2") == 1) w.tap("hud2");
    });
    EXPECT_TRUE(Limelight::starFlag || s->achieved);
    // Guards against an empty pass: if the filters let almost nothing through, no target could
    // fail and the test would prove nothing.
    EXPECT_GT(checked, 2000);
}
