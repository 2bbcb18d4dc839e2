#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Counters.h"
#include "engine/core/Geometry.h"
#include "engine/display/Event.h"

namespace engine {

class Clip;
class Container;
class Graphic;
class Picture;
class Stage;
class TextField;

// Anything in the display tree. The tree owns its children through shared pointers;
// every other reference to a display object should be a weak pointer, which turns empty
// when the object leaves the tree and nobody else holds it.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n);

    // The kinds the engine draws and plays, told without RTTI (these checks run for every
    // object every tick, and RTTI across libraries compares type names).
    // A mark a program may give to its own kinds of object, so that finding the nearest
    // one up the tree needs no RTTI (0: none).
    std::uint8_t tag() const { return tag_; }
    inline Container* asContainer();
    inline const Container* asContainer() const;
    inline Clip* asClip();  // defined in Clip.h
    inline const Clip* asClip() const;
    // The leaves that draw (defined in Leaves.h).
    inline const Graphic* asGraphic() const;
    inline const TextField* asTextField() const;
    inline const Picture* asPicture() const;

    // Transform. Setting any of these from code takes the object out of its timeline's
    // keyframe animation (the timeline no longer moves it).
    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    void setX(double v) { x_ = v; moved(); }
    void setY(double v) { y_ = v; moved(); }
    void setPosition(double px, double py) { x_ = px; y_ = py; moved(); }
    void setScaleX(double v) { scaleX_ = v; moved(); }
    void setScaleY(double v) { scaleY_ = v; moved(); }
    void setScale(double v) { scaleX_ = scaleY_ = v; moved(); }
    void setRotation(double deg) { rotation_ = deg; moved(); }
    void setAlpha(double v) { alpha_ = v; scripted_ = true; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    // Visible itself and through every ancestor.
    bool visibleOnStage() const;
    // Whether it or a container above it is frozen (Container::setFrozen).
    bool frozenOnStage() const;

    // Whether the object can be the target of pointer events itself.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }

    Container* parent() const { return parent_; }
    // The root of the tree if that root is a Stage.
    Stage* stage() const;
    DisplayObject* root();
    bool isDescendantOf(const DisplayObject* ancestor) const;

    // Made again only after the transform changes (most objects hold still for many
    // ticks, and every drawing and press test asks for it).
    const Matrix& localMatrix() const {
        if (!localValid_) {
            local_ = Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_);
            localValid_ = true;
        }
        return local_;
    }
    // From this object's space to the root's (stage) space. Kept until this object or one
    // above it moves or changes parent (a press test asks it of every art under the
    // pointer, and most art holds still).
    Matrix concatenatedMatrix() const;
    Point localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
    Point globalToLocal(Point p) const { return concatenatedInverse().apply(p); }
    // concatenatedMatrix().inverted(), kept along with it.
    Matrix concatenatedInverse() const;

    // Own content bounds in own space (children included for containers; invisible
    // children left out).
    virtual Rect localBounds() const { return {}; }
    // Bounds in another object's space (nullptr: the root's space).
    Rect bounds(const DisplayObject* space) const;
    // Point (stage space) against the bounds, or against the actual shape.
    bool hitTestPoint(Point stagePoint, bool shape) const;
    // The shape test in own space; leaves override it with their real outline.
    virtual bool hitShapeLocal(Point local) const;

    // Events.
    bool addListener(EventType type, ListenerKey key, Listener fn, std::weak_ptr<const void> lifetime = {});
    bool removeListener(EventType type, ListenerKey key);
    bool hasListener(EventType type, ListenerKey key) const { return listeners_.has(type, key); }
    bool hasListeners(EventType type) const { return listeners_.hasAny(type); }
    void removeAllListeners();
    // Every object that has (or had, until it lost them all) tick listeners, so a tick
    // need not look through the whole tree for them.
    static const std::vector<DisplayObject*>& tickListening();
    // Changes whenever an object joins or leaves tickListening() (destroyed ones leave it).
    static std::uint64_t tickListeningChanges();
    // Delivers ev to this object's listeners only (no bubbling).
    void deliver(Event& ev);

    template <class T> std::shared_ptr<T> as() { return std::dynamic_pointer_cast<T>(shared_from_this()); }

    // Bookkeeping used by timelines and the tick loop.
    int timelineDepth() const { return timelineDepth_; }
    void setTimelineDepth(int d) { timelineDepth_ = d; }
    bool scripted() const { return scripted_; }
    // Keyframe values from the timeline (do not mark the object as scripted).
    void applyTimelineTransform(double px, double py, double sx, double sy, double rot, double a);
    std::uint64_t attachEpoch() const { return attachEpoch_; }
    // Changes whenever the object's look changes, for caches of drawn content.
    std::uint64_t contentVersion() const { return contentVersion_; }

protected:
    friend class Container;
    virtual void addedToParent() {}
    void touchContent() { ++contentVersion_; }
    static constexpr std::uint8_t kContainerKind = 1, kClipKind = 2, kStageKind = 4, kGraphicKind = 8,
                                  kTextKind = 16, kPictureKind = 32;
    void markKind(std::uint8_t k) { kind_ |= k; }
    void setTag(std::uint8_t t) { tag_ = t; }

private:
    std::string name_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    mutable Matrix local_;
    mutable bool localValid_ = false;
    void moved() {
        scripted_ = true;
        localValid_ = false;
        placed();
    }
    // The transform or the parent changed: takes a new count (transformChanges).
    void placed() { placedAt_ = ++processCounters.transformChanges; }
    std::uint64_t placedAt_ = 0;
    mutable Matrix concatenated_;
    mutable std::uint64_t concatenatedAt_ = 0;  // transformChanges when made; 0: never
    // The inverse of m, which is concatenatedMatrix() just asked.
    const Matrix& inverseOfConcatenated(const Matrix& m) const;
    mutable Matrix inverse_;
    mutable std::uint64_t inverseAt_ = 0;  // the concatenatedAt_ it was made from
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool scripted_ = false;
    int timelineDepth_ = -1;
    std::uint64_t attachEpoch_ = 0;
    std::uint64_t contentVersion_ = 0;
    Container* parent_ = nullptr;
    std::uint8_t kind_ = 0, tag_ = 0;
    bool tickListener_ = false;  // listed in tickListening()
    ListenerSet listeners_;
};

using DisplayPtr = std::shared_ptr<DisplayObject>;
using DisplayRef = std::weak_ptr<DisplayObject>;

class Container : public DisplayObject {
public:
    Container() { markKind(kContainerKind); }
    ~Container() override;

    // Changes whenever a child is added, removed, moved or renamed anywhere below, so
    // lookups by name can be kept until then.
    std::uint64_t treeVersion() const { return treeVersion_; }

    // Whether children can be pointer targets; when not, a press on any of them targets
    // this container (if it takes input itself).
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    // A frozen container holds its whole subtree still: no playhead in it moves and no
    // frame script in it runs from the tick until it is thawed, when each clip goes on
    // from the frame it stood on. (Tick listeners and tweens are not affected.)
    bool frozen() const { return frozen_; }
    void setFrozen(bool v);
    // Counts every change of any tree (a child added, removed, moved or renamed) and of
    // any container's freezing, across the process: equal counts mean that every object
    // is still where it was, frozen or not as it was.
    static std::uint64_t structureChanges() { return processCounters.treeChanges; }

    int numChildren() const { return static_cast<int>(children_.size()); }
    // Adds on top (or moves to the top if already a child). Returns the child.
    DisplayObject* addChild(DisplayPtr child);
    // Inserts at index (clamped to 0..numChildren).
    DisplayObject* addChildAt(DisplayPtr child, int index);
    // Removes the child; returns its owning pointer (empty if it was not a child).
    DisplayPtr removeChild(DisplayObject* child);
    DisplayPtr removeChildAt(int index);
    void removeAllChildren();
    int indexOf(const DisplayObject* child) const;
    bool contains(const DisplayObject* o) const;
    // Moves a child to index (clamped); returns false if it is not a child.
    bool setChildIndex(DisplayObject* child, int index);
    DisplayObject* childAt(int index) const;
    DisplayPtr childPtrAt(int index) const;
    // First child (lowest index) with this name.
    DisplayObject* childByName(std::string_view name) const;
    // Direct children named in turn: "a.b.c".
    DisplayObject* childByPath(std::string_view path) const;
    template <class T> T* child(std::string_view name) const { return dynamic_cast<T*>(childByName(name)); }
    const std::vector<DisplayPtr>& children() const { return children_; }

    Rect localBounds() const override;
    bool hitShapeLocal(Point local) const override;

    // A container that gives the clips below it their frame actions meets every clip made
    // below it: when a new clip joins its parent, the nearest such container above it is
    // handed it (newClipBelow) before the clip's first frame's scripts run, so actions
    // given to it then run with that frame, whoever made it.
    bool meetsNewClips() const { return meetsNewClips_; }
    void setMeetsNewClips(bool v) { meetsNewClips_ = v; }

protected:
    // Room for n children in all, made at once (a clip knows how many its frame places).
    void reserveChildren(std::size_t n) { children_.reserve(n); }
    // A new clip below this container that meets new clips, not shown yet (see above).
    virtual void newClipBelow(Clip& clip) {}

private:
    friend class DisplayObject;
    friend class Clip;
    void treeChanged();
    std::vector<DisplayPtr> children_;
    bool mouseChildren_ = true;
    bool frozen_ = false;
    bool meetsNewClips_ = false;
    std::uint64_t treeVersion_ = 0;
};

inline Container* DisplayObject::asContainer() {
    return (kind_ & kContainerKind) ? static_cast<Container*>(this) : nullptr;
}
inline const Container* DisplayObject::asContainer() const {
    return (kind_ & kContainerKind) ? static_cast<const Container*>(this) : nullptr;
}

}  // namespace engine
