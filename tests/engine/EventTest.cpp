#include <gtest/gtest.h>

#include "Support.h"

using namespace engine;

namespace {
// A 100x100 square of art inside a clip, so it can be hit.
struct EventTest : ::testing::Test, EngineFixture {
    // One entry for each listener call, in call order, written as current object, event, then
    // target. It has to be cleared between actions if a comparison is to cover one action alone.
    std::vector<std::string> log;

    std::shared_ptr<Clip> button(const std::string& name, double x, double y, Container* into) {
        auto c = lib.create("Box");
        c->setName(name);
        c->setPosition(x, y);
        into->addChild(c);
        return c;
    }
    void listenAll(DisplayObject* o) {
        listen(o, {EventType::PointerDown, EventType::PointerUp, EventType::Click, EventType::PointerMove,
                   EventType::PointerOut, EventType::RollOut});
    }
    void listenPresses(DisplayObject* o) { listen(o, {EventType::PointerDown, EventType::PointerUp, EventType::Click}); }
    void listen(DisplayObject* o, std::initializer_list<EventType> types) {
        for (auto t : types)
            o->addListener(t, this, [this, o, t](Event& e) {
                static const char* names[] = {"down", "up", "click", "move", "out", "rollOut", "tick"};
                auto* tg = e.targetObject();
                log.push_back(o->name() + ":" + names[int(t)] + "@" + (tg ? tg->name() : "?"));
            });
    }
};
}  // namespace

TEST_F(EventTest, PressGoesToTheInnermostTargetAndBubblesToTheRoot) {
    // The stage needs a name here because its log entries are compared. Without one they would
    // start with a bare colon.
    stage->setName("stage");
    auto panel = std::make_shared<Clip>();
    panel->setName("panel");
    stage->addChild(panel);
    // Placed at (10, 10), the button covers x 10 to 50 and y 10 to 30, so (20, 15) is inside it
    // and (300, 300) is not.
    auto btn = button("btnNext", 10, 10, panel.get());  // box art is 40 x 20
    listenAll(stage.get());
    listenAll(panel.get());
    listenAll(btn.get());
    stage->pointerDown({20, 15});
    EXPECT_EQ(log, (std::vector<std::string>{"btnNext:down@btnNext", "panel:down@btnNext", "stage:down@btnNext"}));
    log.clear();
    // The press lands elsewhere without a move before it, so the leaving events come first. "out"
    // bubbles and keeps btnNext as its target, while "rollOut" goes to each object that was left
    // with that object as its own target. The stage gets no rollOut because the pointer is still
    // over it. Only then does the press arrive, on the stage itself.
    stage->pointerDown({300, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"btnNext:out@btnNext", "panel:out@btnNext", "stage:out@btnNext",
                                             "btnNext:rollOut@btnNext", "panel:rollOut@panel",
                                             "stage:down@stage"}));
}

TEST_F(EventTest, TargetRulesForInputFlags) {
    auto panel = std::make_shared<Clip>();
    panel->setName("panel");
    stage->addChild(panel);
    auto inner = button("inner", 0, 0, panel.get());
    // The four flags are given in the order they are applied below. An empty target stands for the
    // unnamed stage, which is what remains when neither clip takes the press.
    struct Case { bool panelChildren, panelSelf, innerSelf, innerVisible; std::string target; };
    const Case cases[] = {
        {true, true, true, true, "inner"},
        {false, true, true, true, "panel"},   // the container takes presses for its children
        {true, true, false, true, "panel"},   // a child that refuses presses passes them up
        {false, false, true, true, ""},       // neither: see-through, the stage gets it
        {true, true, true, false, ""},        // invisible objects are never hit
    };
    // Every flag is set in every round, so no case inherits a setting from the one before and the
    // rows can be reordered freely.
    for (auto& c : cases) {
        panel->setMouseChildren(c.panelChildren);
        panel->setMouseEnabled(c.panelSelf);
        inner->setMouseEnabled(c.innerSelf);
        inner->setVisible(c.innerVisible);
        EXPECT_EQ(stage->targetAt({5, 5})->name(), c.target)
            << c.panelChildren << c.panelSelf << c.innerSelf << c.innerVisible;
    }
}

TEST_F(EventTest, TheTopmostObjectWinsAndArtPassesPressesToItsOwner) {
    // The boxes are 40 wide, so "under" spans x 0 to 40 and "over" spans 20 to 60. The point at x
    // 25 is in both, the one at x 5 only in "under".
    auto under = button("under", 0, 0, stage.get());
    auto over = button("over", 20, 0, stage.get());
    EXPECT_EQ(stage->targetAt({25, 5})->name(), "over");
    EXPECT_EQ(stage->targetAt({5, 5})->name(), "under");
    // The hit is still found on the art inside "over", and the press then climbs past the disabled
    // clip to the next parent, the stage. It does not fall through to the sibling behind.
    over->setMouseEnabled(false);
    EXPECT_EQ(stage->targetAt({25, 5})->name(), "") << "refusing only for itself, its art still covers";
    over->setMouseChildren(false);
    EXPECT_EQ(stage->targetAt({25, 5})->name(), "under") << "refusing for itself and its children: see-through";
    // Both flags go back to true so that the last check depends on stacking order alone.
    over->setMouseEnabled(true);
    over->setMouseChildren(true);
    // Index 0 is the back of the stack, so "under" now covers "over" where they overlap.
    stage->setChildIndex(over.get(), 0);
    EXPECT_EQ(stage->targetAt({25, 5})->name(), "under");
}

// Only the visible area is seen; a press beside it (in a band round the picture) reaches
// nothing that lies out there, on every side and for both areas.
TEST_F(EventTest, APressBesideTheVisibleAreaReachesNothing) {
    stage->setName("stage");
    for (auto [w, h] : {std::pair{800.0, 480.0}, {800.0, 600.0}}) {
        stage->setStageSize(w, h);
        stage->removeAllChildren();
        // Each 40 x 20 box lies half inside the area, half outside.
        struct Case {
            const char* name;
            double x, y;
        };
        const Case cases[] = {{"left", -20, 100}, {"right", w - 20, 100}, {"top", 300, -10}, {"bottom", 300, h - 10}};
        for (const Case& c : cases) button(c.name, c.x, c.y, stage.get());
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " of " + std::to_string(int(h)));
            const bool across = c.x < 0 || c.x + 40 > w;
            const Point inside = across ? Point{c.x < 0 ? 10 : w - 10, c.y + 10} : Point{c.x + 20, c.y < 0 ? 5 : h - 5};
            const Point outside = across ? Point{c.x < 0 ? -10 : w + 10, c.y + 10} : Point{c.x + 20, c.y < 0 ? -5 : h + 5};
            EXPECT_EQ(stage->targetAt(inside)->name(), c.name);
            EXPECT_EQ(stage->targetAt(outside), stage.get());
            log.clear();
            listenAll(stage->childByName(c.name));
            stage->pointerDown(outside);
            stage->pointerUp(outside);
            EXPECT_TRUE(log.empty()) << log.front();
        }
    }
}

TEST_F(EventTest, ClickNeedsPressAndReleaseOnTheSameObject) {
    auto a = button("a", 0, 0, stage.get());
    auto b = button("b", 100, 0, stage.get());
    int clicks = 0;
    // Listening on the stage is enough to count clicks on either box because clicks bubble up to
    // it.
    stage->addListener(EventType::Click, this, [&](Event&) { ++clicks; });
    stage->pointerDown({5, 5});
    stage->pointerUp({105, 5});
    EXPECT_EQ(clicks, 0);
    stage->pointerDown({5, 5});
    // Leaving the pressed object and coming back before the release still makes a click. What
    // counts is where the press and the release land, not the path between them.
    stage->pointerMove({105, 5});
    stage->pointerMove({5, 5});
    stage->pointerUp({5, 5});
    EXPECT_EQ(clicks, 1);
    stage->pointerUp({5, 5});  // a release without a press is no click
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventTest, ListenersRegisterOnceAndRemovalDuringDispatchIsSafe) {
    auto a = button("a", 0, 0, stage.get());
    int calls = 0;
    EXPECT_TRUE(a->addListener(EventType::PointerDown, this, [&](Event&) { ++calls; }));
    // The same key and type are already registered, so this one is refused and the first stays.
    // Had it replaced the first, the press would give 100 calls, and had both been kept, 101.
    EXPECT_FALSE(a->addListener(EventType::PointerDown, this, [&](Event&) { calls += 100; }));
    stage->pointerDown({5, 5});
    EXPECT_EQ(calls, 1);

    // A listener that removes a later listener, and one that destroys its own object.
    int later = 0;
    // Only the address is used, as a second key. The value is never read.
    int key2 = 0;
    // The listener below captures this raw pointer instead of the shared one. A strong capture
    // would make the clip own itself through its listener, and it could then never expire.
    Clip* rawA = a.get();
    // Runs before the next listener because it was added first, and removes that one while the
    // same dispatch is under way. The removed listener must not run even though its turn was still
    // to come.
    a->addListener(EventType::PointerUp, &calls, [&, rawA](Event&) { rawA->removeListener(EventType::PointerUp, &key2); });
    a->addListener(EventType::PointerUp, &key2, [&](Event&) { ++later; });
    std::weak_ptr<Clip> weakA = a;
    // Reached by bubbling, after the clip's own listeners. It drops the tree's reference to the
    // clip in the middle of the clip's own event.
    stage->addListener(EventType::PointerUp, this, [&](Event&) { stage->removeAllChildren(); });
    // From here the tree holds the only lasting strong reference, so removing the children is what
    // lets the clip die.
    a.reset();
    stage->pointerUp({5, 5});
    EXPECT_EQ(later, 0);
    EXPECT_TRUE(weakA.expired()) << "a weak reference empties once the tree lets go";
    stage->pointerDown({5, 5});  // nothing there any more: no crash, the stage is the target
}

TEST_F(EventTest, WeakListenersDieWithTheirOwner) {
    auto a = button("a", 0, 0, stage.get());
    int calls = 0;
    auto owner = std::make_shared<int>(0);
    // The owner's address is the key, and the last argument ties the listener to the owner's
    // lifetime without extending it. If the listener held the owner strongly, the reset below
    // would change nothing and the second press would be counted too.
    a->addListener(EventType::PointerDown, owner.get(), [&](Event&) { ++calls; }, owner);
    stage->pointerDown({5, 5});
    owner.reset();
    stage->pointerDown({5, 5});
    EXPECT_EQ(calls, 1);
    // A listener whose owner has died no longer counts as present, although nobody removed it by
    // hand.
    EXPECT_FALSE(a->hasListeners(EventType::PointerDown));
}

TEST_F(EventTest, TickReachesOnlyObjectsOnTheStage) {
    auto on = button("on", 0, 0, stage.get());
    // Created but never added to a parent, so the stage has no way to reach it.
    auto off = lib.create("Box");
    int onTicks = 0, offTicks = 0;
    on->addListener(EventType::Tick, this, [&](Event&) { ++onTicks; });
    off->addListener(EventType::Tick, this, [&](Event&) { ++offTicks; });
    // The argument is a number of ticks, and listeners run once for each, not once for the whole
    // call.
    stage->tick(3);
    EXPECT_EQ(onTicks, 3);
    EXPECT_EQ(offTicks, 0);
}

// Tick listeners run in the order of the tree, parents before children, whatever order
// they were added in, and follow the tree as it is rearranged; one that lost its
// listeners or its place on the stage, or is gone, is not called.
TEST_F(EventTest, TickListenersRunInTheOrderOfTheTree) {
    auto a = button("a", 0, 0, stage.get());
    auto b = button("b", 0, 0, stage.get());
    auto inner = button("inner", 0, 0, a.get());
    std::vector<std::string> order;
    // Registered child first and the stage third, an order unlike that of the tree, so a
    // dispatcher that went by time of registration would fail the first comparison.
    for (DisplayObject* o : std::initializer_list<DisplayObject*>{inner.get(), b.get(), stage.get(), a.get()})
        o->addListener(EventType::Tick, this, [&order, o](Event&) { order.push_back(o->name().empty() ? "stage" : o->name()); });
    stage->tick();
    EXPECT_EQ(order, (std::vector<std::string>{"stage", "a", "inner", "b"}));
    order.clear();
    // Moving "b" to the back puts it before "a". "inner" keeps following its parent, which gives
    // stage, b, a, inner.
    stage->setChildIndex(b.get(), 0);
    stage->tick();
    EXPECT_EQ(order, (std::vector<std::string>{"stage", "b", "a", "inner"}));
    order.clear();
    // Only the listener of "a" goes, while "a" itself stays on the stage. "inner" must still be
    // reached through it.
    a->removeListener(EventType::Tick, this);
    stage->removeChild(b.get());
    {
        // The block ends the life of this clip: it is off the stage and the last reference goes
        // with the scope, so the next tick must not touch it.
        auto gone = button("gone", 0, 0, stage.get());
        gone->addListener(EventType::Tick, this, [&order](Event&) { order.push_back("gone"); });
        stage->removeChild(gone.get());
    }
    stage->tick();
    EXPECT_EQ(order, (std::vector<std::string>{"stage", "inner"}));
}

TEST_F(EventTest, FollowKeepsAnObjectOnThePointer) {
    auto panel = std::make_shared<Clip>();
    panel->setPosition(100, 50);
    // With the panel at (100, 50) and scale 2, the pointer at (300, 250) is (100, 100) in the
    // panel's space. The follower has to be moved in its parent's coordinates for its origin to
    // land on the pointer.
    panel->setScale(2);
    stage->addChild(panel);
    auto cursor = button("cursor", 0, 0, panel.get());
    stage->startFollow(cursor);
    stage->pointerMove({300, 250});
    EXPECT_EQ(cursor->localToGlobal({0, 0}), (Point{300, 250}));
    stage->stopFollow();
    // After following has stopped, a move of the pointer must leave the object where it was.
    stage->pointerMove({0, 0});
    EXPECT_EQ(cursor->localToGlobal({0, 0}), (Point{300, 250}));
    stage->hidePointer();
    EXPECT_FALSE(stage->pointerVisible());
}

TEST_F(EventTest, FollowCanKeepTheDistanceToThePointer) {
    auto panel = std::make_shared<Clip>();
    panel->setPosition(100, 50);
    panel->setScale(2);
    stage->addChild(panel);
    auto brush = button("brush", 0, 0, panel.get());
    // The pointer has to be somewhere known before following starts, because the distance to keep
    // is measured at that moment.
    stage->pointerMove({140, 90});
    brush->setPosition(30, 10);  // (160, 70) on the stage: 20 right of and 20 above the pointer
    // Starting with the offset moves nothing. The distance (20, -20) is noted, so a pointer at
    // (300, 250) later puts the brush at (320, 230).
    stage->startFollow(brush, true);
    EXPECT_EQ(brush->localToGlobal({0, 0}), (Point{160, 70}));
    stage->pointerMove({300, 250});
    EXPECT_EQ(brush->localToGlobal({0, 0}), (Point{320, 230}));
    // Following afresh without the offset puts it on the pointer again.
    stage->startFollow(brush);
    EXPECT_EQ(brush->localToGlobal({0, 0}), (Point{300, 250}));
    stage->stopFollow();
}

TEST_F(EventTest, FollowCanBeHeldInsideAnArea) {
    auto panel = std::make_shared<Clip>();
    panel->setPosition(100, 50);
    stage->addChild(panel);
    auto finder = button("finder", 0, 0, panel.get());
    stage->startFollow(finder, false, {0, 100, 600, 300});  // in the panel's space: y from 150 on the stage
    stage->pointerMove({300, 60});
    EXPECT_EQ(finder->localToGlobal({0, 0}), (Point{300, 150}));  // stops at the top edge
    stage->pointerMove({800, 500});
    EXPECT_EQ(finder->localToGlobal({0, 0}), (Point{700, 450}));  // the corner, edges included
    stage->pointerMove({320, 240});
    EXPECT_EQ(finder->localToGlobal({0, 0}), (Point{320, 240}));
    // Following afresh without an area holds it nowhere.
    stage->startFollow(finder);
    stage->pointerMove({300, 60});
    EXPECT_EQ(finder->localToGlobal({0, 0}), (Point{300, 60}));
    stage->stopFollow();
}

TEST_F(EventTest, GeometryConvertsPointsAndBoundsBetweenSpaces) {
    auto panel = std::make_shared<Clip>();
    panel->setPosition(100, 100);
    // A quarter turn takes a point (x, y) of the panel to (100 - y, 100 + x) on the stage. The box
    // origin (10, 0) therefore lands on (100, 110).
    panel->setRotation(90);
    stage->addChild(panel);
    auto b = button("b", 10, 0, panel.get());
    EXPECT_EQ(b->localToGlobal({0, 0}), (Point{100, 110}));
    EXPECT_EQ(b->globalToLocal({100, 110}), (Point{0, 0}));
    // With no target space the bounds are in stage coordinates. The box spans x 10 to 50 and y 0
    // to 20 in the panel, which becomes x 80 to 100 and y 110 to 150, so width and height change
    // places.
    Rect r = b->bounds(nullptr);  // 40 x 20 turned a quarter
    EXPECT_DOUBLE_EQ(r.x, 80);
    EXPECT_DOUBLE_EQ(r.y, 110);
    EXPECT_DOUBLE_EQ(r.width, 20);
    EXPECT_DOUBLE_EQ(r.height, 40);
    // Measured in the parent's own space, the parent's turn plays no part and the box keeps its 40
    // by 20.
    EXPECT_EQ(b->bounds(panel.get()), (Rect{10, 0, 40, 20}));
    EXPECT_TRUE(b->hitTestPoint({90, 120}, false));
    EXPECT_FALSE(b->hitTestPoint({90, 160}, true));
}

TEST_F(EventTest, ContainerOperations) {
    auto a = button("a", 0, 0, stage.get());
    auto b = button("b", 0, 0, stage.get());
    auto c = lib.create("Box");
    c->setName("c");
    // Inserted between the two others, so "b" moves up one place.
    stage->addChildAt(c, 1);
    // Joins the names in child order, back to front, so that one short string shows the whole
    // stacking order.
    auto names = [&] {
        std::string s;
        for (auto& k : stage->children()) s += k->name();
        return s;
    };
    EXPECT_EQ(names(), "acb");
    // An index past the end means the last place and is not an error.
    stage->setChildIndex(a.get(), 99);
    EXPECT_EQ(names(), "cba");
    EXPECT_EQ(stage->indexOf(b.get()), 1);
    EXPECT_EQ(stage->childByName("b"), b.get());
    // Reading past the end gives null, unlike moving past the end above.
    EXPECT_EQ(stage->childAt(7), nullptr);
    EXPECT_EQ(stage->addChild(stage), nullptr) << "a container cannot hold itself";
    a->addChild(b);  // moves b
    EXPECT_EQ(names(), "ca");
    // Each part of a dotted path is looked up among the children of the one before it.
    EXPECT_EQ(stage->childByPath("a.b"), b.get());
    // Adding returns the child that was added. This moves "b" out of "a" and back to the stage,
    // which makes the final count two.
    EXPECT_EQ(stage->addChild(a->childPtrAt(0))->parent(), stage.get());
    // "a" is on the stage, so taking the stage as a child would close a loop in the tree.
    EXPECT_EQ(a->addChild(stage), nullptr) << "nor an ancestor";
    // Removal hands back the reference the tree held. The second attempt gets null because the
    // object is no longer a child.
    EXPECT_EQ(stage->removeChild(c.get()), c);
    EXPECT_EQ(stage->removeChild(c.get()), nullptr);
    EXPECT_EQ(stage->numChildren(), 2);
}

TEST_F(EventTest, AnObjectShrunkToNothingTakesNoPresses) {
    // Cards flip through a zero width and buttons pop in from a zero scale.
    const struct Case { double sx, sy; bool onParent; } cases[] = {
        {0, 0, false}, {0, 1, false}, {1, 0, false}, {0, 0, true}, {0, 1, true},
    };
    for (auto& c : cases) {
        // Clears the panel of the previous round, so that only the one under test can be hit.
        stage->removeAllChildren();
        auto panel = std::make_shared<Clip>();
        panel->setPosition(300, 300);
        stage->addChild(panel);
        auto card = button("card", 0, 0, panel.get());
        DisplayObject* shrunk = c.onParent ? static_cast<DisplayObject*>(panel.get()) : card.get();
        shrunk->setScaleX(c.sx);
        shrunk->setScaleY(c.sy);
        // The collapsed object lies at (300, 300). (310, 305) would be inside the card at full
        // size, and (5, 5) would be inside its art if it were taken as a local point without
        // conversion. A scale of zero has no inverse, so none of them may hit.
        for (Point p : {Point{5, 5}, Point{300, 300}, Point{310, 305}}) {
            EXPECT_EQ(stage->targetAt(p), stage.get()) << c.sx << "x" << c.sy << " parent=" << c.onParent
                                                       << " at " << p.x << "," << p.y;
            EXPECT_FALSE(card->hitTestPoint(p, true)) << c.sx << "x" << c.sy << " parent=" << c.onParent;
        }
    }
}

TEST_F(EventTest, RemovingAListenerRemovesItEvenAfterAnEarlierOneOfTheSameKeyExpired) {
    // Keys are addresses: a new owner can come up where an old one died.
    auto a = button("a", 0, 0, stage.get());
    int oldCalls = 0, newCalls = 0;
    int key = 0;
    auto oldOwner = std::make_shared<int>(0);
    a->addListener(EventType::PointerDown, &key, [&](Event&) { ++oldCalls; }, oldOwner);
    oldOwner.reset();
    // Accepted although the key was used before, because an entry whose owner has died does not
    // count as a duplicate.
    EXPECT_TRUE(a->addListener(EventType::PointerDown, &key, [&](Event&) { ++newCalls; }));
    // Must take out the live entry. Stopping at the dead one with the same key would leave the new
    // listener running.
    EXPECT_TRUE(a->removeListener(EventType::PointerDown, &key));
    EXPECT_FALSE(a->hasListener(EventType::PointerDown, &key));
    stage->pointerDown({5, 5});
    EXPECT_EQ(oldCalls + newCalls, 0);
}

// Where an object is on the stage follows every change above it: its own moves, its
// parents' moves and keys, a new parent, a parent that is gone.
TEST_F(EventTest, StagePositionsFollowEveryChangeAbove) {
    auto outer = std::make_shared<Clip>();
    auto inner = std::make_shared<Clip>();
    stage->addChild(outer);
    outer->addChild(inner);
    auto b = button("b", 5, 0, inner.get());
    // The shared pointer is captured by reference in the last case, so resetting it there drops
    // this very reference.
    auto other = std::make_shared<Clip>();
    other->setPosition(1000, 0);
    stage->addChild(other);
    auto walker = place("Walker");  // its lamp is keyed: 0 at frame 1, 100 at frame 5
    auto* lamp = asContainer(walker->childByName("lamp"));
    struct Case {
        const char* what;
        std::function<void()> change;
        Point expected;
    };
    // The cases are cumulative and must stay in this order. For instance, x 6 and y 10 under a
    // scale of 2 give (12, 20). Once taken out, the object has only its own position (6, 0), and
    // under a parent at x 1000 it is at (1006, 0).
    const Case cases[] = {
        {"at first", [] {}, {5, 0}},
        {"the object moves", [&] { b->setX(6); }, {6, 0}},
        {"its parent moves", [&] { inner->setY(10); }, {6, 10}},
        {"the outermost scales", [&] { outer->setScale(2); }, {12, 20}},
        {"taken out", [&] { inner->removeChild(b.get()); }, {6, 0}},
        {"put back", [&] { inner->addChild(b); }, {12, 20}},
        {"a new parent", [&] { other->addChild(b); }, {1006, 0}},
        {"moved between keys", [&] {
             // Nothing touches the object or its parent directly here. Jumping to frame 5 puts the
             // lamp at its key of 100, so the object is at 106.
             lamp->addChild(b);
             walker->gotoAndStop(5);
         }, {106, 0}},
        {"back to the first key", [&] { walker->gotoAndStop(1); }, {6, 0}},
        {"its parent goes", [&] {
             // Both references to the parent are dropped, so it is destroyed while the test still
             // holds the child. The child must not look for its position through the parent that
             // is gone.
             other->addChild(b);
             stage->removeChild(other.get());
             other.reset();
         }, {6, 0}},
    };
    for (const Case& c : cases) {
        b->localToGlobal({0, 0});  // what was known before the change
        c.change();
        EXPECT_EQ(b->localToGlobal({0, 0}), c.expected) << c.what;
    }
}

// Each of an object's listeners of a type runs once in order, however many there are,
// and one removed by an earlier one in the same dispatch does not run.
TEST_F(EventTest, EveryListenerRunsOnceWhateverTheirNumber) {
    // Counts 1 to 3 run without a removal, and 4 to 7 have listener 1 remove listener 3. With 5
    // listeners the expected order is 0, 1, 2, 4.
    for (int count = 1; count <= 7; ++count) {
        auto box = button("box", 0, 0, stage.get());
        std::vector<int> ran;
        // Sized once before registration because the addresses of its elements are the keys.
        // Growing it later could move them and break the removal by key.
        std::vector<int> keys(count);
        for (int i = 0; i < count; ++i)
            box->addListener(EventType::Tick, &keys[i], [&, i](Event&) {
                ran.push_back(i);
                if (i == 1 && count > 3) box->removeListener(EventType::Tick, &keys[3]);
            });
        stage->tick();
        std::vector<int> expected;
        for (int i = 0; i < count; ++i)
            if (!(i == 3 && count > 3)) expected.push_back(i);
        EXPECT_EQ(ran, expected) << count << " listeners";
        // The listeners refer to locals of this round, so the box must leave the stage before the
        // next round ticks.
        stage->removeChild(box.get());
    }
}

// The second tap of a double tap on a button that brought up a new screen reaches nothing
// on it; a late or far second press, or one after a change the stage was not told of,
// reaches what it lands on.
TEST_F(EventTest, TheSecondTapOfADoubleTapReachesNothingAfterTheScreenChanged) {
    stage->setDoubleTap(8, 40);
    // Buttons of 160 x 80 (box art of 40 x 20, scaled): room for a press a finger away.
    auto old = button("old", 100, 100, stage.get());
    auto next = button("next", 100, 100, stage.get());  // what the new screen has there
    for (auto* b : {old.get(), next.get()}) b->setScale(4);
    enum When { OnPress, OnClick, TickLater, Untold };
    struct Case {
        const char* what;
        When when;        // when the stage hears that the screen changed
        int hold;         // ticks between the first press and its release
        int gap;          // ticks between the first release and the second press
        Point second;     // where the second press lands (the first is at 101, 101)
        bool reaches;
    } cases[] = {
        {"on the press, at once", OnPress, 0, 0, {101, 101}, false},
        {"on the press, a child's double tap", OnPress, 2, 2, {107, 97}, false},
        {"on the press, last tick of the window", OnPress, 0, 7, {139, 101}, false},
        {"on the press, late", OnPress, 0, 8, {101, 101}, true},
        {"on the press, a finger's width away", OnPress, 0, 2, {150, 150}, true},
        {"on the click", OnClick, 2, 3, {105, 104}, false},
        {"on the click after a long hold", OnClick, 30, 4, {105, 104}, false},
        {"on the click, late", OnClick, 2, 8, {105, 104}, true},
        {"a tick after the release", TickLater, 1, 3, {104, 106}, false},
        {"not told", Untold, 1, 2, {101, 101}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        old->removeAllListeners();
        next->removeAllListeners();
        old->setVisible(true);
        next->setVisible(false);
        auto change = [&] {
            old->setVisible(false);
            next->setVisible(true);
            if (c.when != Untold) stage->screenChanged();
        };
        if (c.when == OnPress || c.when == Untold) old->addListener(EventType::PointerDown, this, [&](Event&) { change(); });
        if (c.when == OnClick) old->addListener(EventType::Click, this, [&](Event&) { change(); });
        listenPresses(next.get());
        stage->tick(10);
        stage->pointerDown({101, 101});
        stage->tick(c.hold);
        stage->pointerUp({101, 101});
        if (c.when == TickLater) {
            stage->tick();
            change();
            stage->tick(c.gap - 1);
        } else {
            stage->tick(c.gap);
        }
        ASSERT_TRUE(next->visible());
        log.clear();
        stage->pointerDown(c.second);
        stage->tick();
        stage->pointerUp(c.second);
        if (c.reaches)
            EXPECT_EQ(log, (std::vector<std::string>{"next:down@next", "next:up@next", "next:click@next"}));
        else
            EXPECT_EQ(log, std::vector<std::string>{});
        // Once the window has passed, a tap at the same spot is a tap again.
        stage->tick(8);
        log.clear();
        stage->pointerDown({101, 101});
        stage->pointerUp({101, 101});
        EXPECT_EQ(log, (std::vector<std::string>{"next:down@next", "next:up@next", "next:click@next"}));
    }
}

TEST_F(EventTest, ADoubleTapGuardEndsWithThePressThatStartedItOrWhenTheAppWasAway) {
    stage->setDoubleTap(8, 40);
    auto old = button("old", 100, 100, stage.get());
    auto next = button("next", 100, 100, stage.get());
    auto far = button("far", 300, 300, stage.get());
    listenPresses(next.get());
    listenPresses(far.get());
    auto firstTap = [&] {
        old->setVisible(true);
        next->setVisible(false);
        stage->tick(10);
        stage->pointerDown({101, 101});
        old->setVisible(false);
        next->setVisible(true);
        stage->screenChanged();
        stage->pointerUp({101, 101});
        log.clear();
    };
    // A mashed third tap, 0.2 s after the ignored second, is still within the first's
    // window; the window is the first's, and a tap after it lands.
    firstTap();
    stage->tick(2);
    stage->pointerDown({101, 101});
    stage->pointerUp({101, 101});
    stage->tick(5);
    stage->pointerDown({101, 101});
    stage->pointerUp({101, 101});
    EXPECT_EQ(log, std::vector<std::string>{});
    stage->tick(1);
    stage->pointerDown({101, 101});
    EXPECT_EQ(log, std::vector<std::string>{"next:down@next"});
    stage->pointerUp({101, 101});

    // A press elsewhere in between ends the guard: the press after it is nobody's second.
    firstTap();
    stage->pointerDown({301, 301});
    stage->pointerUp({301, 301});
    stage->pointerDown({101, 101});
    EXPECT_EQ(log, (std::vector<std::string>{"far:down@far", "far:up@far", "far:click@far", "next:down@next"}));
    stage->pointerUp({101, 101});

    // The application went away and came back: the ticks may not have run meanwhile.
    firstTap();
    stage->forgetPresses();
    stage->pointerDown({101, 101});
    EXPECT_EQ(log, std::vector<std::string>{"next:down@next"});
    stage->pointerUp({101, 101});

    // Without a window (the default) every press lands.
    stage->setDoubleTap(0, 40);
    firstTap();
    stage->pointerDown({101, 101});
    EXPECT_EQ(log, std::vector<std::string>{"next:down@next"});
    stage->pointerUp({101, 101});
}
