/*
 * Keeps the display tree together: parent links, child lists, listeners, and the matrices, bounds
 * and hit tests that follow from an object's place. A container owns its children, while parent_
 * is a bare pointer kept in step as children come and go. Matrix caches are not cleared down the
 * tree: a move or a new parent stamps only the object concerned, and a reader compares the stamps
 * on its way up to the root. Changes to child lists and names stamp the containers upwards
 * instead. Objects with tick listeners also stand in one flat list.
 */
#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <cstring>

#include "engine/display/Stage.h"

namespace engine {

namespace {
// Objects that took a tick listener, in no particular order; each at most once.
std::vector<DisplayObject*>& tickObjects() {
    static std::vector<DisplayObject*> objects;
    return objects;
}
// The last entry fills the gap, so nothing shifts but the order is lost. A walk over the list that
// lets listeners come and go can miss the moved entry; the count tells it that the list changed.
void forgetTicking(DisplayObject* o) {
    ++processCounters.tickListeningChanges;
    auto& v = tickObjects();
    if (auto it = std::find(v.begin(), v.end(), o); it != v.end()) {
        *it = v.back();
        v.pop_back();
    }
}
}  // namespace

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() {
    if (tickListener_) forgetTicking(this);
}

const std::vector<DisplayObject*>& DisplayObject::tickListening() { return tickObjects(); }
std::uint64_t DisplayObject::tickListeningChanges() { return processCounters.tickListeningChanges; }

bool DisplayObject::removeListener(EventType type, ListenerKey key) {
    const bool removed = listeners_.remove(type, key);
    // One object may hold several tick listeners under different keys; it leaves the list only
    // with the last of them.
    if (removed && tickListener_ && !listeners_.hasAny(EventType::Tick)) {
        forgetTicking(this);
        tickListener_ = false;
    }
    return removed;
}

void DisplayObject::removeAllListeners() {
    listeners_.clear();
    if (tickListener_) {
        forgetTicking(this);
        tickListener_ = false;
    }
}

bool DisplayObject::frozenOnStage() const {
    if (auto* self = asContainer(); self && self->frozen()) return true;
    for (const Container* p = parent_; p; p = p->parent())
        if (p->frozen()) return true;
    return false;
}

bool DisplayObject::visibleOnStage() const {
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (!o->visible_) return false;
    return true;
}

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return (o->kind_ & kStageKind) ? static_cast<Stage*>(const_cast<DisplayObject*>(o)) : nullptr;
}

bool DisplayObject::isDescendantOf(const DisplayObject* ancestor) const {
    for (const DisplayObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

Matrix DisplayObject::concatenatedMatrix() const {
    // Good while nothing on the way up took a count after it was made.
    std::uint64_t newest = placedAt_;
    // Say this object was stamped 5, its parent 7, and the matrix was made at count 9. A stranger
    // moving (10) leaves the newest at 7, so the matrix stands; the parent moving (11) passes 9,
    // and it is made again.
    for (const DisplayObject* o = parent_; o; o = o->parent_) newest = std::max(newest, o->placedAt_);
    if (concatenatedAt_ != 0 && newest <= concatenatedAt_) return concatenated_;
    Matrix m = localMatrix();
    for (const DisplayObject* o = parent_; o; o = o->parent_) m = o->localMatrix() * m;
    concatenated_ = m;
    concatenatedAt_ = processCounters.transformChanges;
    return m;
}

Matrix DisplayObject::concatenatedInverse() const { return inverseOfConcatenated(concatenatedMatrix()); }

const Matrix& DisplayObject::inverseOfConcatenated(const Matrix& m) const {
    // Holds only if concatenatedMatrix() ran just before, since that call brings concatenatedAt_
    // up to date. A matrix made again has a later count, so an old inverse no longer matches.
    if (inverseAt_ != concatenatedAt_) {
        inverse_ = m.inverted();
        inverseAt_ = concatenatedAt_;
    }
    return inverse_;
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
    Matrix toSpace = concatenatedMatrix();
    // The right-hand matrix applies first: up to the root, then down into the other space. Both
    // objects therefore have to share a root.
    if (space) toSpace = space->concatenatedMatrix().inverted() * toSpace;
    return toSpace.applyToRect(localBounds());
}

bool DisplayObject::hitTestPoint(Point stagePoint, bool shape) const {
    if (!shape) return bounds(nullptr).contains(stagePoint);
    // Scaled to nothing: no point maps back into it (the all-zero inverse would map every
    // point onto its origin).
    Matrix m = concatenatedMatrix();
    return m.invertible() && hitShapeLocal(inverseOfConcatenated(m).apply(stagePoint));
}

bool DisplayObject::hitShapeLocal(Point local) const { return localBounds().contains(local); }

bool DisplayObject::addListener(EventType type, ListenerKey key, Listener fn, std::weak_ptr<const void> lifetime) {
    const bool added = listeners_.add(type, key, std::move(fn), std::move(lifetime));
    // The flag keeps an object with several tick listeners from being listed twice, which a single
    // forgetTicking() would not undo.
    if (added && type == EventType::Tick && !tickListener_) {
        tickObjects().push_back(this);
        ++processCounters.tickListeningChanges;
        tickListener_ = true;
    }
    return added;
}

void DisplayObject::deliver(Event& ev) {
    // Keep this object alive while its listeners run: one of them may remove it.
    std::shared_ptr<DisplayObject> keep;
    // shared_from_this() throws for an object no shared pointer owns, so such an object delivers
    // without the extra hold.
    if (!weak_from_this().expired()) keep = shared_from_this();
    ev.currentTarget = this;
    listeners_.dispatch(ev);
}

void DisplayObject::applyTimelineTransform(double px, double py, double sx, double sy, double rot, double a) {
    // Most keyed children hold a key for several frames: the same values (bit for bit)
    // leave the matrices as they are.
    // (memcmp rather than std::bit_cast, which the browser build's C++ library lacks)
    auto same = [](double u, double v) { return std::memcmp(&u, &v, sizeof u) == 0; };
    if (same(x_, px) && same(y_, py) && same(scaleX_, sx) && same(scaleY_, sy) && same(rotation_, rot) && same(alpha_, a))
        return;
    // placed() and not moved(): scripted_ stays as it is, so the timeline may go on moving the
    // object.
    placed();
    x_ = px;
    y_ = py;
    scaleX_ = sx;
    scaleY_ = sy;
    rotation_ = rot;
    localValid_ = false;
    alpha_ = a;
}

// ---- Container ----

Container::~Container() {
    // A child held elsewhere outlives its container, so its parent link must be cleared, and the
    // new stamp retires matrices made through the old parent.
    for (auto& c : children_) {
        c->parent_ = nullptr;
        c->placed();
    }
}

void Container::treeChanged() {
    const std::uint64_t v = ++processCounters.treeChanges;
    // Every container up to the root gets the same new version, so a lookup kept at any level
    // notices a change below it; side branches keep theirs.
    for (Container* c = this; c; c = c->parent_) c->treeVersion_ = v;
}

void Container::setFrozen(bool v) {
    if (v == frozen_) return;
    frozen_ = v;
    // Only the process-wide count moves: freezing changes no names or children, so lookups kept by
    // treeVersion_ stay good.
    ++processCounters.treeChanges;
}

void DisplayObject::setName(std::string n) {
    if (n == name_) return;
    name_ = std::move(n);
    if (parent_) parent_->treeChanged();
}

DisplayObject* Container::addChild(DisplayPtr child) { return addChildAt(std::move(child), numChildren()); }

DisplayObject* Container::addChildAt(DisplayPtr child, int index) {
    // Taking in itself or one of its own ancestors would close a loop, and the walks up parent_
    // would never end.
    if (!child || child.get() == this || isDescendantOf(child.get())) return nullptr;
    DisplayObject* raw = child.get();
    if (raw->parent_ == this) {
        setChildIndex(raw, index);
        return raw;
    }
    if (raw->parent_) raw->parent_->removeChild(raw);
    index = std::clamp(index, 0, numChildren());
    raw->parent_ = this;
    raw->placed();
    children_.insert(children_.begin() + index, std::move(child));
    treeChanged();
    // Comes last because a new clip runs its frame-1 scripts here and they must find the finished
    // tree. They may also remove the child again, so a caller that goes on using it should hold
    // its own pointer, as Clip::buildFrame does.
    raw->addedToParent();
    return raw;
}

DisplayPtr Container::removeChild(DisplayObject* child) {
    int i = indexOf(child);
    if (i < 0) return {};
    return removeChildAt(i);
}

DisplayPtr Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return {};
    DisplayPtr c = children_[index];
    children_.erase(children_.begin() + index);
    c->parent_ = nullptr;
    c->placed();
    // Lets a clip whose scripts are running see that it was removed, even if it is put back at
    // once. Clips further down notice by no longer reaching their old root.
    ++c->attachEpoch_;
    treeChanged();
    return c;
}

void Container::removeAllChildren() {
    while (!children_.empty()) removeChildAt(0);
}

int Container::indexOf(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

bool Container::contains(const DisplayObject* o) const { return o == this || (o && o->isDescendantOf(this)); }

bool Container::setChildIndex(DisplayObject* child, int index) {
    int i = indexOf(child);
    if (i < 0) return false;
    DisplayPtr keep = children_[i];
    children_.erase(children_.begin() + i);
    // The index counts places after the child was taken out: in A B C D, moving A to 2 gives B C A
    // D. addChild() passes 4 there, which is cut to 3, the top.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, std::move(keep));
    treeChanged();
    return true;
}

DisplayObject* Container::childAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[index].get() : nullptr;
}

DisplayPtr Container::childPtrAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[index] : DisplayPtr{};
}

DisplayObject* Container::childByName(std::string_view n) const {
    for (auto& c : children_)
        if (c->name() == n) return c.get();
    return nullptr;
}

DisplayObject* Container::childByPath(std::string_view path) const {
    const Container* at = this;
    DisplayObject* found = nullptr;
    // For "a.b", the first round finds a and leaves "b", which is then sought in a. A leaf with
    // path still left gives null, as does an empty path.
    while (!path.empty()) {
        if (!at) return nullptr;
        auto dot = path.find('.');
        found = at->childByName(path.substr(0, dot));
        if (!found) return nullptr;
        at = found ? found->asContainer() : nullptr;
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    }
    return found;
}

Rect Container::localBounds() const {
    Rect r;
    for (auto& c : children_)
        if (c->visible()) r = r.united(c->localMatrix().applyToRect(c->localBounds()));
    return r;
}

bool Container::hitShapeLocal(Point local) const {
    for (auto& c : children_) {
        Matrix m = c->localMatrix();
        // The point goes into the child's space: with the child at x 10 and scale 2, 30 becomes
        // 10. A child scaled to nothing has no way back and is passed over.
        if (c->visible() && m.invertible() && c->hitShapeLocal(m.inverted().apply(local))) return true;
    }
    return false;
}

}  // namespace engine
