#pragma once
#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/display/Clip.h"
#include "engine/tween/Tween.h"

namespace engine {

// The root of the display tree: runs the tick and turns pointer input (in stage
// coordinates) into events.
//
// The order of work inside one tick (Stage::tick):
//   1. The tick counter moves on.
//   2. Tick listeners: every object on the stage that listens for Tick gets the event,
//      in tree order (parents before children, lower index first).
//   3. Playheads: every clip on the stage that plays advances one frame, in the same
//      tree order, each building its frame and running its scripts at once. Clips are
//      collected before the step: one created during it shows frame 1 on this tick (its
//      frame-1 scripts run as it is added, once a container that meets new clips has
//      met it) and advances from the next tick. A clip skips this step when it already
//      entered a frame during this tick (created, or sent somewhere by a jump in step 2
//      or in another clip's script), when it was removed from the stage, or when it was
//      stopped meanwhile, and while it lies inside a frozen container
//      (Container::setFrozen).
//   4. Tweens are applied at the clock's current time; their completions run.
//   5. An object that follows the pointer is moved onto it.
// The platform then draws the tree.
class Stage : public Container {
public:
    explicit Stage(double width = 800, double height = 480);

    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    void setStageSize(double w, double h) { width_ = w; height_ = h; }

    // Ticks since start, across all stages of the process; clips use it to know whether
    // they already entered a frame in the current tick.
    static std::uint64_t globalTick();
    std::uint64_t tickCount() const { return ticks_; }
    void tick();
    void tick(int n) { for (int i = 0; i < n; ++i) tick(); }

    void setClock(const Clock* clock) { clock_ = clock; tweens_.setClock(clock); }
    const Clock* clock() const { return clock_; }
    Tweens& tweens() { return tweens_; }

    // Pointer input in stage coordinates.
    void pointerDown(Point p);
    void pointerUp(Point p);
    void pointerMove(Point p);
    Point pointer() const { return pointer_; }
    // The innermost visible object under p that takes input (the stage itself when
    // nothing else does, and for any point outside the visible area, 0 to stageWidth()
    // by 0 to stageHeight()). Art and texts pass a press to the nearest ancestor that takes
    // input; a container that refuses input both for itself and for its children is
    // see-through, and objects below it are searched instead.
    DisplayObject* targetAt(Point p);
    // The objects on this stage with tick listeners, in tree order (what a tick calls).
    std::vector<DisplayRef> tickListenersInOrder();

    // The second tap of a double tap. A tap that brings up a new screen or panel is often
    // the first of two quick taps, and the second would land on whatever the new screen
    // has under the finger. Once screenChanged() has been called after the latest press
    // that reached the tree, a press reaches nothing, and nor does its release, when it
    // comes fewer than `ticks` ticks after that press (or after its release, once that
    // came) and within `radius` units of where that press was. A press later or farther
    // away reaches what it lands on and becomes the latest press. screenChanged() may
    // come at any moment: while the press or its release is handled, or a few ticks later
    // from a frame script (a panel that closes on the next frame). With 0 ticks (the
    // start) every press reaches.
    void setDoubleTap(int ticks, double radius);
    void screenChanged();
    // No press before this one counts for the double tap (the application was away, and
    // ticks may not have run meanwhile).
    void forgetPresses();

    bool pointerVisible() const { return pointerVisible_; }
    void showPointer() { pointerVisible_ = true; }
    void hidePointer() { pointerVisible_ = false; }
    // Keeps obj's origin on the pointer until stopFollow (or until obj is gone). With
    // keepOffset, obj does not jump onto the pointer: it keeps the distance it has from
    // the pointer now and moves along with it. A non-empty area (in obj's parent's space,
    // right and bottom edges included) holds obj inside it: obj stops at the edge the
    // pointer goes past.
    void startFollow(const DisplayPtr& obj, bool keepOffset = false, Rect area = {});
    void stopFollow() { follow_.reset(); }
    DisplayObject* following() const { return follow_.lock().get(); }


private:
    void dispatchBubbling(EventType type, DisplayObject* target);
    // Whether it told anyone (whose code may have changed what is under the pointer).
    bool updateOver(DisplayObject* target);
    void updateFollow();
    bool isSecondTap(Point p) const;

    double width_, height_;
    std::uint64_t ticks_ = 0;
    // The tree's clips and tick listeners in tree order, gathered again only after a tree
    // changed (Container::structureChanges) or, for listeners, after one came or went:
    // most ticks move no child, and a walk over the whole tree would be most of a tick.
    std::vector<Clip*> playing_;
    std::uint64_t playingAt_ = 0;
    bool playingKnown_ = false;
    int stepping_ = 0;  // the clips' step is under way (a frame script may tick again)
    std::vector<DisplayObject*> listening_;  // whether each still listens is asked every tick
    std::uint64_t listeningAt_ = 0, listeningSet_ = 0;
    bool listeningKnown_ = false;
    const Clock* clock_ = nullptr;
    Tweens tweens_;
    Point pointer_;
    bool pointerVisible_ = true;
    DisplayRef follow_, over_, pressed_;
    Point followOffset_;  // in the followed object's parent's space
    Rect followArea_;     // the same space; empty: anywhere
    // The latest press that reached the tree, for the double tap.
    struct LastPress {
        Point at;
        std::uint64_t tick = 0;  // of the press, or of its release once it came
        bool known = false;
        bool screenChangedSince = false;
    } lastPress_;
    int doubleTapTicks_ = 0;
    double doubleTapRadius_ = 0;
    bool ignoringPress_ = false;  // the press now down is a second tap, and reached nothing
};

}  // namespace engine
