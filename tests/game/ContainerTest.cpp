// The level container: which stage it makes, how it routes input and ticks, and how it
// takes the stage apart.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "engine/display/Stage.h"

namespace {

// The level is set before the container is made and initialised, since that is what decides which
// stage it creates. The tests take the container down themselves with removeListeners.
std::shared_ptr<Container_Limelight> containerFor(GameWorld& w, int level) {
    Limelight::currentLevel = level;
    auto c = std::make_shared<Container_Limelight>();
    c->init();
    w.platform.stage().addChild(c);
    return c;
}

}  // namespace

TEST(Container, CreatesTheStageOfTheCurrentLevelOnItsFrameOne) {
    GameWorld w;
    // Level 2 is left out because it makes a FixtureRoom, which the cast to FixtureStep would turn
    // into null. It is checked separately below.
    for (int level : {1, 3, 4, 5}) {
        auto c = containerFor(w, level);
        auto* s = dynamic_cast<FixtureStep*>(c->step.get());
        ASSERT_TRUE(s) << level;
        EXPECT_EQ(s->values().level, level);
        EXPECT_EQ(s->inits, 1);
        EXPECT_EQ(c->childAt(0), s);
        c->removeListeners();
    }
    auto room = containerFor(w, 2);
    EXPECT_TRUE(dynamic_cast<FixtureRoom*>(room->step.get()));
    room->removeListeners();
    // A level nobody registered leaves the container empty, and nothing breaks.
    auto none = containerFor(w, 9);
    EXPECT_FALSE(none->step);
    // Ticks must pass through a container that has no stage to hand them to.
    w.tick(3);
    none->removeListeners();
}

TEST(Container, RoutesEveryEventToTheStageOnce) {
    GameWorld w;
    auto c = containerFor(w, 1);
    c->addListeners();  // a second time: nothing is registered twice
    auto* s = dynamic_cast<FixtureStep*>(c->step.get());
    w.tick(3);
    // Had the second addListeners registered again, three ticks would count as 6 and the single
    // move below as 2.
    EXPECT_EQ(s->ticks, 3);
    engine::Point ground = w.find("groundMc")->bounds(nullptr).centre();
    w.platform.move(ground);
    w.platform.press(ground);
    w.platform.release(ground);
    EXPECT_EQ(s->moves, 1);
    EXPECT_EQ(s->presses, std::vector<std::string>{"groundMc"});
    for (auto t : {engine::EventType::PointerDown, engine::EventType::Click, engine::EventType::Tick,
                   engine::EventType::PointerMove, engine::EventType::PointerOut, engine::EventType::PointerUp,
                   engine::EventType::RollOut})
        EXPECT_TRUE(c->listening(t));
    c->removeListeners();
}

TEST(Container, EachEventGoesToItsOwnStageOperation) {
    GameWorld w;
    auto c = containerFor(w, 1);
    auto* s = dynamic_cast<FixtureStep*>(c->step.get());
    ASSERT_TRUE(s);
    engine::DisplayObject* ground = w.find("groundMc");
    ASSERT_TRUE(ground);
    using T = engine::EventType;
    const std::pair<T, const char*> routes[] = {
        {T::PointerDown, "onDown"}, {T::Click, "onClick"},    {T::Tick, "onEnter"}, {T::PointerMove, "onMove"},
        {T::PointerOut, "onOut"},   {T::PointerUp, "onUp"}, {T::RollOut, "onRoll"},
    };
    for (auto [type, op] : routes) {
        // Cleared for each event, so the comparison with a map of exactly one entry also catches
        // an event that reaches a second operation or the same one twice.
        s->routed.clear();
        // The event is built by hand and given straight to the container, so each route is tested
        // without the pointer logic that normally produces it.
        engine::Event ev{type, ground->weak_from_this(), c.get(), {}};
        c->deliver(ev);
        EXPECT_EQ(s->routed, (std::map<std::string, int>{{op, 1}})) << op;
    }
    // The makeup room keeps the empty base operations: the same events reach it harmlessly.
    auto room = containerFor(w, 2);
    for (auto [type, op] : routes) {
        engine::Event ev{type, room->weak_from_this(), room.get(), {}};
        room->deliver(ev);
    }
    EXPECT_TRUE(room->step);
    room->removeListeners();
    c->removeListeners();
}

TEST(Container, TeardownStopsEveryClipAndEmptiesTheStage) {
    GameWorld w;
    auto c = containerFor(w, 1);
    std::shared_ptr<FixtureStep> s = std::dynamic_pointer_cast<FixtureStep>(c->step);
    auto* deep = dynamic_cast<engine::Clip*>(w.find("deep1.deep2.deep3"));
    ASSERT_TRUE(deep);
    // Shared ownership keeps the clip alive after the stage is emptied. With the raw pointer
    // alone, the checks after the teardown could read a destroyed object.
    std::shared_ptr<engine::Clip> keep = std::static_pointer_cast<engine::Clip>(deep->shared_from_this());
    int runs = 0;
    // Two ticks do not reach frame 5, so the script is still pending at the teardown. If the clip
    // went on playing, the 20 ticks below would run it.
    deep->addFrameScript(5, [&runs](engine::Clip&) { ++runs; });
    w.tick(2);
    EXPECT_TRUE(deep->isPlaying());
    c->removeListeners();
    EXPECT_EQ(s->loopSoundStops, 1);
    EXPECT_FALSE(c->step);
    EXPECT_EQ(s->numChildren(), 0);
    EXPECT_FALSE(s->parent());
    EXPECT_FALSE(keep->isPlaying());
    const int frame = keep->currentFrame();
    w.tick(20);
    EXPECT_EQ(keep->currentFrame(), frame);
    EXPECT_EQ(runs, 0);
    // Still the 2 ticks from before the teardown: none of the later 20 reached the stage.
    EXPECT_EQ(s->ticks, 2);
    for (auto t : {engine::EventType::PointerDown, engine::EventType::Tick, engine::EventType::RollOut})
        EXPECT_FALSE(c->listening(t));
    // Again, with nothing left: only the listeners, no loop sounds.
    c->removeListeners();
    // The count stays at 1 because the stage was already gone at the second call.
    EXPECT_EQ(s->loopSoundStops, 1);
}

TEST(Container, AStageThatLeavesDuringItsOwnTickIsReleasedAfterIt) {
    GameWorld w;
    Limelight::currentLevel = 5;
    w.game->createTutorial();
    w.game->startLevel();
    // Weak pointers watch the stage and its container without keeping them alive, so expired()
    // proves that both were really destroyed.
    std::weak_ptr<engine::DisplayObject> stage = w.stage()->weak_from_this();
    std::weak_ptr<engine::DisplayObject> container = w.game->container;
    w.stage()->levelTime = 1;
    // One tick short of a full count of 25: the next tick takes levelTime from 1 to 0 and the
    // level is lost.
    w.stage()->tempTime = 24;
    w.tick();  // the clock runs out inside the stage's own tick
    EXPECT_EQ(w.game->MainGameState, "lose");
    EXPECT_TRUE(stage.expired());
    EXPECT_TRUE(container.expired());
    // Further ticks must run normally with the stage and container gone.
    w.tick(5);
}
