/*
 * Drives clips through ticks and direct jumps and checks which frame they land on, which frame
 * scripts run and which children exist afterwards. The cases lean on the "Walker" symbol: ten
 * frames labelled start, middle (5) and end (9), with a lamp on frames 1 to 6 and a new lamp from
 * 8. A tick runs tick listeners, then playheads with their frame scripts, then tweens, while a
 * jump runs its target frame's code at once. Scripts attached to the symbol in the library run
 * before those attached to one clip, and several expected orders depend on that.
 */
#include <gtest/gtest.h>

#include "Support.h"

using namespace engine;

namespace {
struct ClipTest : ::testing::Test, EngineFixture {
    std::vector<int> entered;  // frames whose scripts ran, in order
    // The number is captured by value because the loop variable is gone when the script runs.
    // Clips traced in the same test write into the same list, and a frame that was already shown
    // before this call is not recorded until it is entered again.
    void traceEveryFrame(Clip& c) {
        for (int f = 1; f <= c.totalFrames(); ++f) c.addFrameScript(f, [this, f](Clip&) { entered.push_back(f); });
    }
};
}  // namespace

TEST_F(ClipTest, JumpsClampLabelsAndIgnoreUnknownLabels) {
    auto w = place("Walker");
    struct Case { std::string how; int arg; std::string label; int frame; std::string current; };
    // One clip goes through the rows in order, so the unknown label expects frame 5 only because
    // the row before it went to "middle". The current label is the last one at or before the
    // playhead: frame 6 still reports "middle" (5) and frame 10 reports "end" (9).
    const Case cases[] = {
        {"frame", 0, "", 1, "start"},      {"frame", -5, "", 1, "start"},   {"frame", 11, "", 10, "end"},
        {"frame", 6, "", 6, "middle"},      {"label", 0, "end", 9, "end"},   {"label", 0, "middle", 5, "middle"},
        {"label", 0, "nope", 5, "middle"},  // unknown: stays where it was
    };
    for (auto& c : cases) {
        if (c.how == "frame") w->gotoAndStop(c.arg);
        else w->gotoAndStop(c.label);
        EXPECT_EQ(w->currentFrame(), c.frame) << c.how << " " << c.arg << c.label;
        EXPECT_EQ(w->currentLabel(), c.current) << c.how << " " << c.arg << c.label;
        EXPECT_FALSE(w->isPlaying());
    }
    w->gotoAndPlay("nope");
    EXPECT_FALSE(w->isPlaying()) << "an unknown label must not start the clip either";
    EXPECT_EQ(w->totalFrames(), 10);
}

TEST_F(ClipTest, NewClipsPlayFromFrameOneAndLoop) {
    auto w = place("Walker");
    EXPECT_EQ(w->currentFrame(), 1);
    EXPECT_TRUE(w->isPlaying());
    traceEveryFrame(*w);
    stage->tick(10);
    EXPECT_EQ(w->currentFrame(), 1) << "ten ticks from frame 1 of ten frames wraps to frame 1";
    // The list starts at 2 because frame 1 had already been shown when the scripts were attached;
    // the 1 at the end comes from the wrap on the tenth tick.
    EXPECT_EQ(entered, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 1}));
}

TEST_F(ClipTest, EnteringAFrameBuildsChildrenBeforeItsScriptsRun) {
    auto w = place("Walker");
    bool sawCaption = false;
    // A label works in place of a number here; "middle" is frame 5, the first frame that holds the
    // caption. The script records what it sees while it runs, since a check after the jump could
    // not tell whether the child or the script came first.
    w->addFrameScript("middle", [&](Clip& c) { sawCaption = c.childByName("caption") != nullptr; });
    EXPECT_EQ(w->childByName("caption"), nullptr);
    w->gotoAndStop(5);
    EXPECT_TRUE(sawCaption);
    auto* caption = w->child<TextField>("caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "hello");
    EXPECT_EQ(caption->y(), 40);
}

TEST_F(ClipTest, ScriptsRunOnJumpsAndOnPlay) {
    auto w = place("Walker");
    traceEveryFrame(*w);
    w->gotoAndStop(4);
    w->gotoAndStop(4);  // already there: nothing runs again
    // The jump itself runs frame 8, and the single tick after it runs 9, so a jump outside a tick
    // does not use up the next step.
    w->gotoAndPlay(8);
    stage->tick();
    EXPECT_EQ(entered, (std::vector<int>{4, 8, 9}));
}

TEST_F(ClipTest, AJumpInsideAScriptTakesEffectAtOnceWithoutSkippingOrRepeating) {
    struct Case { bool play; std::vector<int> expected; int after; };
    // The stopping case has to come first. Its clip remains on the stage during the second case,
    // and being stopped on 7 it adds nothing to the shared list; a clip left playing would mix its
    // frames into the next expectation.
    const Case cases[] = {
        // frame 3's script sends the clip to 7: frames 4-6 never run, 7 runs once,
        // and the tick that ran frame 3 does not also advance.
        {false, {2, 3, 7}, 7},
        {true, {2, 3, 7, 8}, 8},
    };
    for (auto& c : cases) {
        entered.clear();
        auto w = place("Walker");
        traceEveryFrame(*w);
        // Added after the tracing scripts, so frame 3 is recorded before the jump. The jump then
        // runs frame 7 from inside this script, which gives 2, 3, 7 after two ticks.
        w->addFrameScript(3, [&c](Clip& clip) { c.play ? clip.gotoAndPlay(7) : clip.gotoAndStop(7); });
        stage->tick(2);  // frames 2, 3 (-> 7)
        EXPECT_EQ(w->currentFrame(), 7);
        stage->tick();
        EXPECT_EQ(entered, c.expected);
        EXPECT_EQ(w->currentFrame(), c.after);
    }
}

TEST_F(ClipTest, AScriptThatStopsOnTheFrameItWasJumpedToStaysThere) {
    auto w = place("Walker");
    // The jump sets the clip playing before frame 6's script runs, so the stop inside the script
    // has the last word. If it were lost, five ticks would carry the clip from 6 past 10 and round
    // to 1.
    w->addFrameScript(6, [](Clip& c) { c.stop(); });
    w->gotoAndPlay(6);
    stage->tick(5);
    EXPECT_EQ(w->currentFrame(), 6);
    EXPECT_FALSE(w->isPlaying());
}

TEST_F(ClipTest, RemainingScriptsOfAFrameAreSkippedAfterAJumpOrRemoval) {
    auto w = place("Walker");
    int second = 0;
    // Attached to the symbol, so it runs ahead of the clip's own frame 2 script below, which is
    // the one that must be skipped.
    lib.addFrameScript("Walker", 2, [](Clip& c) { c.gotoAndStop(9); });
    w->addFrameScript(2, [&](Clip&) { ++second; });
    stage->tick();
    EXPECT_EQ(w->currentFrame(), 9);
    EXPECT_EQ(second, 0);
    // Without this the second clip would also jump to 9 from the symbol's script, and its removal
    // script would never be reached.
    lib.clearFrameScripts();

    auto v = place("Walker");
    // The local pointer keeps the clip alive after the stage lets go, so its parent can still be
    // checked below.
    v->addFrameScript(2, [this](Clip& c) { stage->removeChild(&c); });
    v->addFrameScript(2, [&](Clip&) { ++second; });
    stage->tick();
    EXPECT_EQ(second, 0);
    EXPECT_EQ(v->parent(), nullptr);
}

TEST_F(ClipTest, PlacedChildrenPersistInTheirSpanAndAreNewWhenItIsEnteredAgain) {
    auto w = place("Walker");
    w->gotoAndStop(1);
    auto lamp = w->childByName("lamp")->as<Clip>();
    // Held weakly so that the test does not keep the lamp alive itself. The strong pointer is
    // dropped below, and those in the loop end with each pass, which leaves the parent as the
    // owner and lets the expiry check on frame 7 mean something.
    std::weak_ptr<Clip> first = lamp;
    lamp->gotoAndStop("off");
    lamp->setAlpha(0.5);
    lamp.reset();
    for (int f = 2; f <= 6; ++f) {
        w->gotoAndStop(f);
        auto now = w->childByName("lamp")->as<Clip>();
        EXPECT_EQ(now, first.lock()) << "frame " << f;
        // Frame 3 is where "off" sent the lamp; the parent's jumps neither restart it nor move it
        // on.
        EXPECT_EQ(now->currentFrame(), 3) << "a child sent to a frame keeps it";
        EXPECT_EQ(now->alpha(), 0.5);
    }
    w->gotoAndStop(7);
    EXPECT_EQ(w->childByName("lamp"), nullptr);
    EXPECT_TRUE(first.expired()) << "leaving the span releases the instance";
    w->gotoAndStop(8);
    auto fresh = w->child<Clip>("lamp");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->currentFrame(), 1);
    EXPECT_TRUE(fresh->isPlaying());
    EXPECT_EQ(fresh->alpha(), 1);
}

TEST_F(ClipTest, KeyframesTweenUntilCodeTakesOver) {
    auto w = place("Walker");
    w->gotoAndStop(3);
    auto* lamp = w->childByName("lamp");
    // The lamp is keyed at x 0 on frame 1 and 100 on frame 5, so frame 3 is halfway: 100 * (3 - 1)
    // / (5 - 1) = 50.
    EXPECT_DOUBLE_EQ(lamp->x(), 50);
    w->gotoAndStop(5);
    EXPECT_DOUBLE_EQ(lamp->x(), 100);
    // Setting the position by hand detaches it from the keys. On frame 2 they would give 25, but
    // the 7 stays.
    lamp->setX(7);
    w->gotoAndStop(2);
    EXPECT_DOUBLE_EQ(lamp->x(), 7);
}

TEST_F(ClipTest, ChildrenKeepLayerOrderWhenCreatedLater) {
    auto w = place("Walker");
    auto extra = std::make_shared<Clip>();
    extra->setName("extra");
    // Added while the caption does not exist yet, so it sits directly after the lamp. The caption
    // must later slip in before it rather than land at the end of the list.
    w->addChild(extra);
    w->gotoAndStop(5);  // caption (front layer) appears
    std::vector<std::string> names;
    for (auto& c : w->children()) names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"floor", "lamp", "caption", "extra"}));
    // Jumping from 5 to 8 passes over frame 7, where there is no lamp, and still ends with the
    // second span's lamp in its layer's place.
    w->gotoAndStop(8);  // a new lamp goes back between floor and caption
    names.clear();
    for (auto& c : w->children()) names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"floor", "lamp", "caption", "extra"}));
}

TEST_F(ClipTest, FrameOneScriptsOfANewClipRunWhenItIsAdded) {
    int runs = 0;
    DisplayObject* parentSeen = nullptr;
    lib.addFrameScript("Blinker", 1, [&](Clip& c) { ++runs; parentSeen = c.parent(); });
    auto b = lib.create("Blinker");
    // Creating a clip leaves its frame 1 scripts pending. They run when it is added, with the
    // parent already set, or at a jump made before that, whichever comes first.
    EXPECT_EQ(runs, 0);
    stage->addChild(b);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(parentSeen, stage.get());
    b->gotoAndStop(1);
    EXPECT_EQ(runs, 1) << "going to the frame it is on does not run it again";
    auto c = lib.create("Blinker");
    c->gotoAndStop(1);
    EXPECT_EQ(runs, 2) << "a jump before being added runs the pending frame-1 scripts once";
    stage->addChild(c);
    EXPECT_EQ(runs, 2);
}

TEST_F(ClipTest, RecursiveStopHaltsEveryDepth) {
    auto d = place("Deeper");
    auto* walker = dynamic_cast<Clip*>(d->childByPath("deep.walker"));
    ASSERT_NE(walker, nullptr);
    auto* lamp = dynamic_cast<Clip*>(walker->childByName("lamp"));
    int scripts = 0;
    // Frame 2 is the first frame a tick would reach, so a single step of either clip during the
    // three ticks would show up in the count.
    walker->addFrameScript(2, [&](Clip&) { ++scripts; });
    lamp->addFrameScript(2, [&](Clip&) { ++scripts; });
    stopAll(d.get());
    stage->tick(3);
    EXPECT_EQ(scripts, 0);
    EXPECT_EQ(walker->currentFrame(), 1);
    EXPECT_EQ(lamp->currentFrame(), 1);
    EXPECT_FALSE(d->isPlaying());
}

TEST_F(ClipTest, AClipStoppedOrRemovedDuringATickRunsNoMoreFrameCode) {
    auto d = place("Deeper");
    auto* walker = dynamic_cast<Clip*>(d->childByPath("deep.walker"));
    int walkerRuns = 0;
    walker->addFrameScript(2, [&](Clip&) { ++walkerRuns; });
    // The outer clip's script (earlier in tree order) stops everything below it.
    d->addFrameScript(2, [](Clip& c) { stopAll(&c); });
    stage->tick();
    EXPECT_EQ(walkerRuns, 0);
    EXPECT_EQ(walker->currentFrame(), 1);

    auto e = place("Deeper");
    // A shared pointer this time, because removing the children drops the tree's hold on the
    // walker and its frame is read afterwards. The first tree is still on the stage but fully
    // stopped, so it cannot add to the count.
    auto walker2 = dynamic_cast<Clip*>(e->childByPath("deep.walker"))->as<Clip>();
    walker2->addFrameScript(2, [&](Clip&) { ++walkerRuns; });
    e->addFrameScript(2, [](Clip& c) { c.removeAllChildren(); });
    stage->tick();
    EXPECT_EQ(walkerRuns, 0);
    EXPECT_EQ(walker2->currentFrame(), 1);
}

TEST_F(ClipTest, TickRunsListenersThenPlayheadsThenTweens) {
    ManualClock clock;
    stage->setClock(&clock);
    std::vector<std::string> order;
    auto w = place("Walker");
    w->addFrameScript(2, [&](Clip&) { order.push_back("script"); });
    w->addListener(EventType::Tick, this, [&](Event&) { order.push_back("listener frame " + std::to_string(w->currentFrame())); });
    // With a duration of 0 the tween ends on its first update, so its callback marks the point in
    // the tick where tweens run.
    stage->tweens().start(w, {.x = 10}, 0, Ease::Linear, [&] { order.push_back("tween"); });
    stage->tick();
    EXPECT_EQ(order, (std::vector<std::string>{"listener frame 1", "script", "tween"}));
}

TEST_F(ClipTest, AJumpByATickListenerIsNotAdvancedInTheSameTick) {
    auto w = place("Walker");
    w->addListener(EventType::Tick, this, [&](Event&) {
        // The tick count has already gone up when listeners run, so it reads 1 during the first
        // tick. From the second tick on the listener does nothing and the playhead steps from 5 to
        // 6 normally.
        if (stage->tickCount() == 1) w->gotoAndPlay(5);
    });
    stage->tick();
    EXPECT_EQ(w->currentFrame(), 5);
    stage->tick();
    EXPECT_EQ(w->currentFrame(), 6);
}

TEST_F(ClipTest, AStopOrRemovalInTheMiddleOfAFrameEndsThatFramesCode) {
    enum class Act { Stop, RemoveClip, RemoveAncestor };
    enum class From { ChildBuiltOnTheFrame, EarlierScript };
    const struct Case { Act act; From from; const char* what; } cases[] = {
        {Act::Stop, From::ChildBuiltOnTheFrame, "stop from a new child's frame-1 script"},
        {Act::RemoveClip, From::ChildBuiltOnTheFrame, "removal from a new child's frame-1 script"},
        {Act::RemoveAncestor, From::ChildBuiltOnTheFrame, "ancestor removed by a new child's frame-1 script"},
        {Act::Stop, From::EarlierScript, "stop from an earlier script"},
        {Act::RemoveClip, From::EarlierScript, "removal from an earlier script"},
        {Act::RemoveAncestor, From::EarlierScript, "ancestor removed by an earlier script"},
    };
    for (auto& c : cases) {
        // The Blinker script of the previous pass refers to that pass's locals, so it must be gone
        // before new Blinkers are built.
        lib.clearFrameScripts();
        auto d = place("Deeper");
        auto walker = dynamic_cast<Clip*>(d->childByPath("deep.walker"))->as<Clip>();
        // Frame 7 has no lamp, so the jump to 8 has to build one, and its frame 1 script then runs
        // in the middle of the walker's own entry into the frame.
        walker->gotoAndStop(7);
        auto act = [&, w = walker.get()] {
            if (c.act == Act::Stop) stopAll(w);
            else if (c.act == Act::RemoveClip) w->parent()->removeChild(w);
            else stage->removeChild(d.get());
        };
        // Frame 8 brings a new lamp (a Blinker) while the floor and caption stay.
        if (c.from == From::ChildBuiltOnTheFrame)
            lib.addFrameScript("Blinker", 1, [&, w = walker.get()](Clip& lamp) {
                // The script belongs to the symbol and runs for any Blinker that shows frame 1;
                // the parent check limits the act to the lamp in this walker.
                if (lamp.parent() == w) act();
            });
        else walker->addFrameScript(8, [&](Clip&) { act(); });
        int later = 0;
        // Added after the acting script on the same frame, so it would run next if the frame's
        // code went on. The playhead is on 8 before any of that code runs, which is why 8 is
        // expected even when the clip was removed.
        walker->addFrameScript(8, [&](Clip&) { ++later; });
        walker->gotoAndPlay(8);
        EXPECT_EQ(later, 0) << c.what;
        EXPECT_EQ(walker->currentFrame(), 8) << c.what;
        stage->removeAllChildren();
    }
}

TEST_F(ClipTest, AFrozenContainerHoldsItsClipsWhereTheyStandUntilThawed) {
    auto holder = std::make_shared<Container>();
    stage->addChild(holder);
    auto w = lib.create("Walker");
    holder->addChild(w);
    traceEveryFrame(*w);
    stage->tick();
    stage->tick();
    ASSERT_EQ(w->currentFrame(), 3);
    // Drops frames 2 and 3 from the two ticks above, so the list shows only what runs from the
    // freeze on.
    entered.clear();
    int listened = 0;
    w->addListener(EventType::Tick, this, [&](Event&) { ++listened; });
    holder->setFrozen(true);
    // The flag was set on the holder, not on the clip; a clip counts as frozen through a container
    // above it.
    EXPECT_TRUE(w->frozenOnStage());
    stage->tick(); stage->tick(); stage->tick();
    EXPECT_EQ(w->currentFrame(), 3);
    EXPECT_TRUE(entered.empty()) << "no frame script runs while frozen";
    EXPECT_EQ(listened, 3) << "tick listeners still hear the ticks";
    holder->setFrozen(false);
    stage->tick();
    // Three ticks passed while frozen, yet the clip goes from 3 to 4: missed ticks are not caught
    // up.
    EXPECT_EQ(w->currentFrame(), 4);
    EXPECT_EQ(entered, std::vector<int>{4});
}

// A keyed child follows its keys whichever way the playhead goes: held keys, tweens, jumps
// back into and out of a tween.
TEST_F(ClipTest, KeyedChildrenFollowThePlayheadForwardAndBack) {
    // The first key has no tween, so frame 2 holds 0. The second runs linearly to the third, so
    // frame 4 is 30 + (50 - 30) * (4 - 3) / (5 - 3) = 40, and from 5 on the last key holds.
    lib.loadText(R"({"symbols": {"Slider": {"frames": 8, "layers": [{"placements": [
        {"symbol": "Box", "name": "box", "frames": [1, 8],
         "keys": [{"frame": 1, "x": 0}, {"frame": 3, "x": 30, "tween": "linear"}, {"frame": 5, "x": 50}]}]}]}}})",
                 "slider.json");
    auto s = place("Slider");
    struct Step { int frame; double x; };
    // Frames recur after different predecessors, such as 4 reached from 3 and later from 7, so the
    // position must come from the frame alone and not from the path taken to it.
    const Step steps[] = {{1, 0}, {2, 0}, {3, 30}, {4, 40}, {5, 50}, {6, 50}, {2, 0}, {7, 50}, {4, 40}, {3, 30}, {8, 50}, {1, 0}};
    for (const Step& st : steps) {
        s->gotoAndStop(st.frame);
        EXPECT_DOUBLE_EQ(s->childByName("box")->x(), st.x) << "frame " << st.frame;
    }
}

// A clip that an earlier clip's frame script destroys in the same tick is left out of the
// rest of that tick, and the next tick plays what is left.
TEST_F(ClipTest, AClipDestroyedByAnEarlierOneInTheSameTickIsLeftOut) {
    auto first = place("Walker");
    auto second = place("Walker");
    int secondRuns = 0;
    second->addFrameScript(2, [&](Clip&) { ++secondRuns; });
    // Only a raw pointer, so that removal really destroys the clip. The script uses it once, on
    // frame 2 while the stage still owns the clip; the two ticks take the first clip no further
    // than 3, so it is not used after that.
    Clip* doomed = second.get();
    second.reset();  // the stage holds it alone
    first->addFrameScript(2, [doomed](Clip& c) { c.stage()->removeChild(doomed); });
    stage->tick();
    EXPECT_EQ(secondRuns, 0);
    EXPECT_EQ(stage->numChildren(), 1);
    stage->tick();
    EXPECT_EQ(first->currentFrame(), 3);
}

// Scripts given to a symbol after its instances have already run frames reach them, and
// clearing them stops them.
TEST_F(ClipTest, SymbolScriptsAddedOrClearedLaterReachRunningClips) {
    auto w = place("Walker");
    stage->tick();  // frame 2: the symbol's scripts were looked up
    int runs = 0;
    ASSERT_TRUE(lib.addFrameScript("Walker", 3, [&](Clip&) { ++runs; }));
    stage->tick();
    EXPECT_EQ(runs, 1);
    lib.clearFrameScripts();
    // The clip is standing on frame 3, and a jump to the current frame runs nothing. It has to
    // leave and come back for the cleared script to have a chance to run.
    w->gotoAndStop(1);
    w->gotoAndStop(3);
    EXPECT_EQ(runs, 1);
}

// A container that meets new clips is handed each clip made below it before the clip
// shows its first frame, however it was made: the actions it gives then run with frame 1
// on the tick the clip appears, after the symbol's, once; the clip steps on with the next
// tick. Going back into a span, the new child never meets the one it takes the place of.
TEST_F(ClipTest, AContainerMeetsEveryNewClipBelowItBeforeItsFirstFrame) {
    struct Meeting : Container {
        std::function<void(Clip&)> meet;
        void newClipBelow(Clip& c) override {
            // The callback is set only after the setup, and calling an empty std::function throws.
            if (meet) meet(c);
        }
    };
    enum class How { TickListener, Playhead, AnotherClipsScript, BackIntoASpan, AddedByCode };
    const struct Case { How how; const char* what; } cases[] = {
        {How::TickListener, "a tick listener sends the clip holding it into its span"},
        {How::Playhead, "the playhead of the clip holding it enters its span"},
        {How::AnotherClipsScript, "another clip's frame script sends the clip holding it into its span"},
        {How::BackIntoASpan, "a frame script sends the clip holding it back into an earlier span"},
        {How::AddedByCode, "a tick listener adds it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lib.clearFrameScripts();
        // A new stage starts its tick count afresh, which the "@1" and "@2" in the expected log
        // rely on.
        stage = std::make_shared<Stage>();
        std::vector<std::string> log;  // "<who> <frame> @<tick>"
        auto note = [&](const char* who, int frame) {
            log.push_back(std::string(who) + " " + std::to_string(frame) + " @" + std::to_string(stage->tickCount()));
        };
        lib.addFrameScript("Blinker", 1, [&](Clip&) { note("symbol", 1); });
        auto meeting = std::make_shared<Meeting>();
        stage->addChild(meeting);
        auto other = lib.create("Walker");  // earlier in tree order: its scripts run first
        meeting->addChild(other);
        auto w = lib.create("Walker");
        meeting->addChild(w);
        other->stop();
        w->gotoAndStop(c.how == How::BackIntoASpan ? 9 : 7);  // 7 holds no lamp, 9 the second one
        // Building the two walkers already ran the frame 1 script of their lamps. Those entries
        // go, and meeting is switched on only now, so that just the clip made by the case counts.
        log.clear();
        meeting->setMeetsNewClips(true);
        int met = 0;
        meeting->meet = [&](Clip& made) {
            ++met;
            // The frame 1 scripts are still pending at this point, which is what lets a script
            // added here for frame 1 run together with the symbol's.
            EXPECT_TRUE(made.frameScriptsDue());
            // When going back into a span, the old lamp has the same name, so finding the new one
            // proves that the old one has already left.
            EXPECT_EQ(made.parent()->childByName("lamp"), &made) << "the only lamp in its parent";
            made.addFrameScript(1, [&](Clip&) { note("given", 1); });
            made.addFrameScript(2, [&](Clip&) { note("given", 2); });
        };
        switch (c.how) {
        case How::TickListener:
            w->addListener(EventType::Tick, this, [&](Event&) { w->gotoAndPlay(8); });
            break;
        case How::Playhead: w->play(); break;
        case How::AnotherClipsScript:
            // The clip is already on frame 1, so this only sets it playing; the tick then takes it
            // to 2, where its script moves the other walker.
            other->gotoAndPlay(1);
            other->addFrameScript(2, [&](Clip&) { w->gotoAndPlay(8); });
            break;
        case How::BackIntoASpan:
            other->gotoAndPlay(1);
            // Frame 3 lies in the first lamp's span and the walker stands on 9 with the second, so
            // the lamp is replaced rather than kept.
            other->addFrameScript(2, [&](Clip&) { w->gotoAndPlay(3); });
            break;
        case How::AddedByCode:
            w->addListener(EventType::Tick, this, [&](Event&) {
                auto lamp = lib.create("Blinker");
                // Named before it is added, because the container meets it during the add and
                // looks it up by name there.
                lamp->setName("lamp");
                meeting->addChild(lamp);
            });
            break;
        }
        stage->tick();
        // Otherwise the second tick would repeat the action, and in the last case add another
        // lamp.
        w->removeAllListeners();
        other->stop();
        EXPECT_EQ(met, 1);
        EXPECT_EQ(log, (std::vector<std::string>{"symbol 1 @1", "given 1 @1"}));
        stage->tick();
        // The new clip did not step in the tick that made it, even where its turn in the tree was
        // still to come; frame 2 waits for the second tick.
        EXPECT_EQ(log, (std::vector<std::string>{"symbol 1 @1", "given 1 @1", "given 2 @2"}));
        stage->removeAllChildren();
    }
}

// A clip made inside one that is being made is part of it: the container meets the one
// made, whose children have shown their first frame already. Nothing meets clips where no
// container above asks to.
TEST_F(ClipTest, ClipsMadeInsideANewClipAreMetWithIt) {
    struct Meeting : Container {
        std::vector<std::string> met;
        void newClipBelow(Clip& c) override {
            auto* lamp = engine::asClip(c.childByName("lamp"));
            // Scripts no longer due mean that the lamp has already shown frame 1 when its parent
            // is met.
            met.push_back(c.symbolName() + (lamp && !lamp->frameScriptsDue() ? " with its lamp shown" : ""));
        }
    };
    auto meeting = std::make_shared<Meeting>();
    stage->addChild(meeting);
    // Added before meeting is switched on, so it is not reported, then or later. The walker in the
    // plain box below is not reported either, which leaves a single entry, with none for the lamp
    // inside the met walker.
    auto unmet = lib.create("Walker");
    meeting->addChild(unmet);
    meeting->setMeetsNewClips(true);
    meeting->addChild(lib.create("Walker"));
    auto box = std::make_shared<Container>();
    stage->addChild(box);
    box->addChild(lib.create("Walker"));
    EXPECT_EQ(meeting->met, (std::vector<std::string>{"Walker with its lamp shown"}));
}
