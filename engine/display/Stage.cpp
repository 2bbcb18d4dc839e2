#include "engine/display/Stage.h"

#include <algorithm>
#include <functional>

namespace engine {

namespace {
std::uint64_t gTick = 0;

// The clips whose playheads move this tick: all but those inside a frozen container.
void collectPlaying(DisplayObject* o, std::vector<DisplayRef>& out) {
    auto* c = o->asContainer();
    if (c && c->frozen()) return;
    if (o->asClip()) out.push_back(o->weak_from_this());
    if (c)
        for (auto& child : c->children()) collectPlaying(child.get(), out);
}

struct Hit {
    DisplayObject* target = nullptr;
    bool content = false;  // something without input of its own was hit
};

Hit hitTest(DisplayObject* o, Point stagePt) {
    if (!o->visible()) return {};
    auto* box = o->asContainer();
    if (!box) {
        if (!o->hitTestPoint(stagePt, true)) return {};
        return o->mouseEnabled() ? Hit{o, true} : Hit{nullptr, true};
    }
    const auto& kids = box->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Hit h = hitTest(it->get(), stagePt);
        if (!h.target && !h.content) continue;
        // Refusing input for itself and for its children makes a container see-through:
        // the search goes on below it.
        if (!box->mouseChildren()) {
            if (!box->mouseEnabled()) return {};
            return Hit{box, true};
        }
        if (h.target) return h;
        // Plain content of this container: the container takes it if it can.
        return box->mouseEnabled() ? Hit{box, true} : Hit{nullptr, true};
    }
    return {};
}
}  // namespace

Stage::Stage(double width, double height) : width_(width), height_(height) { markKind(kStageKind); }

std::uint64_t Stage::globalTick() { return gTick; }

void Stage::tick() {
    auto keep = weak_from_this().lock();
    ticks_++;
    gTick++;
    const std::uint64_t now = gTick;

    // Whether each object is still on this stage (and not frozen) is asked again only
    // when some tree changed since they were gathered: a listener or frame script may
    // take later ones away.
    std::vector<DisplayRef> listeners = tickListenersInOrder();
    std::uint64_t gathered = Container::structureChanges();
    for (auto& ref : listeners) {
        DisplayPtr o = ref.lock();
        if (!o || (Container::structureChanges() != gathered && o->stage() != this)) continue;
        Event ev{EventType::Tick, ref, o.get(), pointer_};
        o->deliver(ev);
    }

    std::vector<DisplayRef> clips;
    collectPlaying(this, clips);
    gathered = Container::structureChanges();
    for (auto& ref : clips) {
        DisplayPtr o = ref.lock();
        if (!o) continue;
        if (Container::structureChanges() != gathered && (o->stage() != this || o->frozenOnStage())) continue;
        static_cast<Clip*>(o.get())->advance(now);
    }

    tweens_.update();
    updateFollow();
}

// The objects on this stage with tick listeners, in the order of the tree (parents before
// children, children in their order): the order a walk through the whole tree finds them.
std::vector<DisplayRef> Stage::tickListenersInOrder() {
    std::vector<std::pair<std::vector<int>, DisplayObject*>> found;
    for (DisplayObject* o : DisplayObject::tickListening()) {
        if (!o->hasListeners(EventType::Tick)) continue;
        std::vector<int> path;
        const DisplayObject* at = o;
        for (; at->parent(); at = at->parent()) path.push_back(at->parent()->indexOf(at));
        if (at != this) continue;
        std::reverse(path.begin(), path.end());
        found.emplace_back(std::move(path), o);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<DisplayRef> out;
    out.reserve(found.size());
    for (auto& [path, o] : found) out.push_back(o->weak_from_this());
    return out;
}

DisplayObject* Stage::targetAt(Point p) {
    Hit h = hitTest(this, p);
    return h.target ? h.target : this;
}

void Stage::dispatchBubbling(EventType type, DisplayObject* target) {
    if (!target) return;
    std::vector<DisplayRef> path;
    for (DisplayObject* o = target; o; o = o->parent()) path.push_back(o->weak_from_this());
    Event ev{type, target->weak_from_this(), nullptr, pointer_};
    for (auto& ref : path) {
        DisplayPtr o = ref.lock();
        if (!o) continue;
        o->deliver(ev);
        if (ev.propagationStopped || !bubbles(type)) break;
    }
}

void Stage::updateOver(DisplayObject* target) {
    DisplayPtr prev = over_.lock();
    if (prev.get() == target) return;
    over_ = target ? target->weak_from_this() : DisplayRef{};
    if (!prev || prev->stage() != this) return;
    dispatchBubbling(EventType::PointerOut, prev.get());
    // Roll out of every object the pointer has left entirely, innermost first.
    std::vector<DisplayRef> left;
    for (DisplayObject* o = prev.get(); o; o = o->parent()) {
        if (target && (target == o || target->isDescendantOf(o))) break;
        left.push_back(o->weak_from_this());
    }
    for (auto& ref : left)
        if (DisplayPtr o = ref.lock()) {
            Event ev{EventType::RollOut, ref, o.get(), pointer_};
            o->deliver(ev);
        }
}

void Stage::pointerDown(Point p) {
    auto keep = weak_from_this().lock();
    pointer_ = p;
    updateFollow();
    DisplayObject* t = targetAt(p);
    updateOver(t);
    t = targetAt(p);
    pressed_ = t->weak_from_this();
    dispatchBubbling(EventType::PointerDown, t);
}

void Stage::pointerUp(Point p) {
    auto keep = weak_from_this().lock();
    pointer_ = p;
    updateFollow();
    DisplayObject* t = targetAt(p);
    updateOver(t);
    t = targetAt(p);
    DisplayPtr target = t->weak_from_this().lock();
    DisplayPtr pressed = pressed_.lock();
    pressed_.reset();
    dispatchBubbling(EventType::PointerUp, target.get());
    if (pressed && pressed == target && target->stage() == this) dispatchBubbling(EventType::Click, target.get());
}

void Stage::pointerMove(Point p) {
    auto keep = weak_from_this().lock();
    pointer_ = p;
    updateFollow();
    DisplayObject* t = targetAt(p);
    updateOver(t);
    dispatchBubbling(EventType::PointerMove, targetAt(p));
}

void Stage::startFollow(const DisplayPtr& obj, bool keepOffset) {
    follow_ = obj;
    followOffset_ = {};
    if (obj && keepOffset) {
        Point local = obj->parent() ? obj->parent()->globalToLocal(pointer_) : pointer_;
        followOffset_ = {obj->x() - local.x, obj->y() - local.y};
    }
    updateFollow();
}

void Stage::updateFollow() {
    DisplayPtr o = follow_.lock();
    if (!o) return;
    Point local = o->parent() ? o->parent()->globalToLocal(pointer_) : pointer_;
    o->setPosition(local.x + followOffset_.x, local.y + followOffset_.y);
}

}  // namespace engine
