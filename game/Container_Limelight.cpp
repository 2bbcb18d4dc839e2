#include "game/Container_Limelight.h"

#include "engine/display/Clip.h"
#include "game/Limelight.h"

using engine::EventType;

namespace {
constexpr EventType routed[] = {EventType::PointerDown, EventType::Click,   EventType::Tick,   EventType::PointerMove,
                                EventType::PointerOut,  EventType::PointerUp, EventType::RollOut};
}

Container_Limelight::~Container_Limelight() = default;

void Container_Limelight::init() {
    addLevel();
    addListeners();
}

void Container_Limelight::addLevel() {
    step = StageRegistry::create(Limelight::currentLevel);
    // A level nobody registered leaves the container empty: nothing runs in it.
    if (!step) return;
    stepClass = StageRegistry::className(Limelight::currentLevel);
    addChild(step);
    step->gotoAndStop(1);
    step->init();
    step->setMeetsNewClips(true);
}

void Container_Limelight::addListeners() {
    auto life = weak_from_this();
    for (EventType t : routed)
        if (!hasListener(t, this)) addListener(t, this, [this, t](engine::Event& e) { route(t, e); }, life);
}

void Container_Limelight::route(EventType type, engine::Event& e) {
    // The stage may end itself from inside the call (time out, Next, Replay, Home): the
    // controller then tears this container down and drops it. Keep both alive until the
    // call has returned.
    auto self = weak_from_this().lock();
    std::shared_ptr<Step_Limelight> s = step;
    if (!s) return;
    switch (type) {
    case EventType::PointerDown: s->onDown(e); break;
    case EventType::Click: s->onClick(e); break;
    case EventType::Tick: s->onEnter(e); break;
    case EventType::PointerMove: s->onMove(e); break;
    case EventType::PointerOut: s->onOut(e); break;
    case EventType::PointerUp: s->onUp(e); break;
    case EventType::RollOut: s->onRoll(e); break;
    }
}

void Container_Limelight::stopLoopSounds() {
    if (step) step->removeLoopSounds();
}

void Container_Limelight::removeListeners() {
    auto self = weak_from_this().lock();
    stopLoopSounds();
    for (EventType t : routed) removeListener(t, this);
    if (!step) return;
    std::shared_ptr<Step_Limelight> s = step;
    engine::stopAll(s.get());
    while (s->numChildren() > 0) s->removeChildAt(0);
    removeChild(s.get());
    step.reset();
}
