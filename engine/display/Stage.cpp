#include "engine/display/Stage.h"

#include <algorithm>
#include <functional>

namespace engine {

namespace {

// The clips whose playheads move this tick: all but those inside a frozen container, in
// tree order. Only containers are visited (every clip is one; art and texts are most of
// the tree).
void collectBelow(const Container& c, std::vector<Clip*>& out) {
    for (auto& child : c.children()) {
        Container* sub = child->asContainer();
        if (!sub || sub->frozen()) continue;
        if (Clip* clip = sub->asClip()) out.push_back(clip);
        collectBelow(*sub, out);
    }
}
void collectPlaying(Container& root, std::vector<Clip*>& out) {
    if (root.frozen()) return;
    if (Clip* clip = root.asClip()) out.push_back(clip);
    collectBelow(root, out);
}

// Whether o is still below stage and outside every frozen container: one walk up for
// what stage() and frozenOnStage() each would walk.
bool playsOn(const DisplayObject* o, const Stage* stage) {
    if (auto* self = o->asContainer(); self && self->frozen()) return false;
    const DisplayObject* at = o;
    for (const Container* p = o->parent(); p; p = p->parent()) {
        if (p->frozen()) return false;
        at = p;
    }
    return at == stage;
}

int depthOf(const DisplayObject* o) {
    int d = 0;
    for (; o->parent(); o = o->parent()) ++d;
    return d;
}

// Whether a comes before b in a walk of their (common) tree: parents before children,
// children in their order. What comparing their paths of child indices would say.
bool treeOrder(const DisplayObject* a, const DisplayObject* b) {
    if (a == b) return false;
    int da = depthOf(a), db = depthOf(b);
    const DisplayObject *x = a, *y = b;
    for (; da > db; --da) x = x->parent();
    for (; db > da; --db) y = y->parent();
    if (x == y) return x == a;  // one holds the other: the holder first
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    return x->parent()->indexOf(x) < x->parent()->indexOf(y);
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

std::uint64_t Stage::globalTick() { return processCounters.ticks; }

void Stage::tick() {
    auto keep = weak_from_this().lock();
    ticks_++;
    const std::uint64_t now = ++processCounters.ticks;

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

    // While no tree changed, the clips are the ones gathered last time. A tick started
    // from inside this step gathers its own.
    std::vector<Clip*> nested;
    std::vector<Clip*>& clips = stepping_ ? nested : playing_;
    if (stepping_ || !playingKnown_ || playingAt_ != Container::structureChanges()) {
        clips.clear();
        collectPlaying(*this, clips);
        if (!stepping_) {
            playingAt_ = Container::structureChanges();
            playingKnown_ = true;
        }
    }
    gathered = Container::structureChanges();
    {
        struct Stepping {
            int& depth;
            explicit Stepping(int& d) : depth(d) { ++depth; }
            ~Stepping() { --depth; }
        } stepping(stepping_);
        ClipPass pass(clips);  // a clip destroyed on the way is left out
        for (size_t i = 0; i < clips.size(); ++i) {
            Clip* c = clips[i];
            if (!c) continue;
            if (Container::structureChanges() != gathered && !playsOn(c, this)) continue;
            c->advance(now);
        }
    }

    tweens_.update();
    updateFollow();
}

// The objects on this stage with tick listeners, in the order of the tree (parents before
// children, children in their order): the order a walk through the whole tree finds them.
std::vector<DisplayRef> Stage::tickListenersInOrder() {
    if (!listeningKnown_ || listeningAt_ != Container::structureChanges() ||
        listeningSet_ != DisplayObject::tickListeningChanges()) {
        listening_.clear();
        for (DisplayObject* o : DisplayObject::tickListening())
            if (o->root() == this) listening_.push_back(o);
        std::sort(listening_.begin(), listening_.end(), treeOrder);
        listeningAt_ = Container::structureChanges();
        listeningSet_ = DisplayObject::tickListeningChanges();
        listeningKnown_ = true;
    }
    // A listener's lifetime token may have expired since: asked every time.
    std::vector<DisplayRef> out;
    out.reserve(listening_.size());
    for (DisplayObject* o : listening_)
        if (o->hasListeners(EventType::Tick)) out.push_back(o->weak_from_this());
    return out;
}

DisplayObject* Stage::targetAt(Point p) {
    // Only the visible area is seen: a press beside it (in a band round the picture on a
    // screen of another shape) finds nothing there but the stage.
    if (!(p.x >= 0 && p.x < width_ && p.y >= 0 && p.y < height_)) return this;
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

bool Stage::updateOver(DisplayObject* target) {
    DisplayPtr prev = over_.lock();
    if (prev.get() == target) return false;
    over_ = target ? target->weak_from_this() : DisplayRef{};
    if (!prev || prev->stage() != this) return false;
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
    return true;
}

void Stage::setDoubleTap(int ticks, double radius) {
    doubleTapTicks_ = std::max(ticks, 0);
    doubleTapRadius_ = std::max(radius, 0.0);
}

void Stage::screenChanged() { lastPress_.screenChangedSince = true; }

void Stage::forgetPresses() { lastPress_ = {}; }

bool Stage::isSecondTap(Point p) const {
    if (!lastPress_.known || !lastPress_.screenChangedSince) return false;
    if (ticks_ - lastPress_.tick >= std::uint64_t(doubleTapTicks_)) return false;
    const double dx = p.x - lastPress_.at.x, dy = p.y - lastPress_.at.y;
    return dx * dx + dy * dy <= doubleTapRadius_ * doubleTapRadius_;
}

void Stage::pointerDown(Point p) {
    auto keep = weak_from_this().lock();
    pointer_ = p;
    updateFollow();
    ignoringPress_ = isSecondTap(p);
    if (ignoringPress_) {
        pressed_.reset();
        return;
    }
    // A change from here on follows this press.
    lastPress_ = {p, ticks_, true, false};
    DisplayObject* t = targetAt(p);
    // What the pointer left may have changed what is under it.
    if (updateOver(t)) t = targetAt(p);
    pressed_ = t->weak_from_this();
    dispatchBubbling(EventType::PointerDown, t);
}

void Stage::pointerUp(Point p) {
    auto keep = weak_from_this().lock();
    pointer_ = p;
    updateFollow();
    if (ignoringPress_) {
        ignoringPress_ = false;
        return;
    }
    if (lastPress_.known) lastPress_.tick = ticks_;
    DisplayObject* t = targetAt(p);
    if (updateOver(t)) t = targetAt(p);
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
    if (updateOver(t)) t = targetAt(p);
    dispatchBubbling(EventType::PointerMove, t);
}

void Stage::startFollow(const DisplayPtr& obj, bool keepOffset, Rect area) {
    follow_ = obj;
    followOffset_ = {};
    followArea_ = area;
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
    Point at{local.x + followOffset_.x, local.y + followOffset_.y};
    if (!followArea_.empty()) {
        at.x = std::clamp(at.x, followArea_.x, followArea_.right());
        at.y = std::clamp(at.y, followArea_.y, followArea_.bottom());
    }
    o->setPosition(at.x, at.y);
}

}  // namespace engine
