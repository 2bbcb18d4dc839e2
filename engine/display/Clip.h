#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Timeline.h"

namespace engine {

class Clip;
class SymbolLibrary;
using FrameScript = std::function<void(Clip&)>;

// A timeline-animated container: frames from 1, labels, children placed on spans of
// frames, and frame scripts.
//
// Rules (each pinned by a test):
// - Entering a frame, by playing or by a jump, first builds that frame's children and
//   then runs its scripts: the symbol's scripts, then this instance's. While a script
//   runs, its frame's children exist and can be found by name.
// - A jump to a frame below 1 shows frame 1; past the end, the last frame; an unknown
//   label is ignored. A jump to the frame the clip is already on changes only whether
//   it plays: the frame is not built or scripted again.
// - A jump made while a frame's scripts run takes effect at once (the target frame is
//   built and scripted inside the call); the remaining scripts of the old frame do not
//   run, and the clip does not also advance in the same tick.
// - A clip that plays past its last frame goes on at frame 1 (a one-frame clip stays).
// - A child placed on a span stays one instance while the playhead stays in the span,
//   keeps its own timeline position and any changes made to it; leaving the span
//   removes it; entering the span again creates a new instance, which starts at frame 1
//   and plays. A child whose transform was set by code is no longer moved by keyframes.
// - A new clip builds frame 1 at once. Its frame-1 scripts run when it is first added
//   to a parent (so a script can reach its parent), or, if it is sent to frame 1 before
//   that, at that jump. A clip sent to another frame first never runs frame 1's scripts:
//   it never showed that frame. Added below a container that meets new clips
//   (Container::meetsNewClips), it is handed to the nearest one first: the frame actions
//   that container gives it run with frame 1, on the tick it appears, whether a tick
//   listener, a playhead or another clip's frame script made it.
// - Entering a frame removes the children whose span it leaves before it makes those
//   whose span it enters: a new child never meets the one it takes the place of.
// - A clip that is removed from the tree (from its parent, or with an ancestor) or
//   halted (the recursive stop) runs no further frame code: the rest of the current
//   frame's scripts are skipped, also when that happens while the frame's children are
//   being built (a new child's frame-1 script).
class Clip : public Container {
public:
    Clip();
    ~Clip() override;

    // Binds the authored definition and builds frame 1. Done by the symbol library.
    void attachTimeline(const Timeline* timeline, SymbolLibrary* library);
    const Timeline* timeline() const { return timeline_; }
    std::string symbolName() const;

    int currentFrame() const { return current_; }
    int totalFrames() const { return timeline_ ? timeline_->totalFrames : 1; }
    const std::string& currentLabel() const;
    bool hasLabel(std::string_view label) const;
    int frameOfLabel(std::string_view label) const;
    // The last frame of the section a label starts: the frame before the next label, or
    // the last frame. 0 for an unknown label.
    int sectionEnd(std::string_view label) const;
    bool isPlaying() const { return playing_; }
    // Whether the frame it shows has still to run its scripts: a new clip not yet added to
    // a parent, or being handed to the container that meets it.
    bool frameScriptsDue() const { return scriptsPending_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void gotoAndStop(int frame) { jump(frame, false); }
    void gotoAndPlay(int frame) { jump(frame, true); }
    // Unknown labels are ignored (the clip keeps its frame and its playing state).
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(const char* label) { gotoAndStop(std::string_view(label)); }
    void gotoAndPlay(const char* label) { gotoAndPlay(std::string_view(label)); }
    void nextFrame();
    void prevFrame();

    // Scripts for this instance only; they run after the symbol's scripts of that frame.
    // Returns false for a frame out of range or an unknown label.
    bool addFrameScript(int frame, FrameScript fn);
    bool addFrameScript(std::string_view label, FrameScript fn);

    // Stops the clip and ends any frame code of it still due in this tick.
    void halt();

    // One step of the playhead for tick number `tick` (the stage's tick loop, which asks
    // it of every clip on the stage: most stand still, hence inline).
    void advance(std::uint64_t tick) {
        seenOnStage_ = true;  // only the stage's tick loop advances a clip
        if (!playing_ || lastEntryTick_ == tick) return;
        int total = totalFrames();
        if (total <= 1) return;
        enterFrame(current_ < total ? current_ + 1 : 1);
    }
    std::uint64_t lastEntryTick() const { return lastEntryTick_; }

    // Frame scripts that ran on a clip which had been on a stage and no longer is on one
    // (taken out of the tree itself or with an ancestor), across the process. The rules
    // above mean game code should never make this grow; the soak tests watch it.
    static std::uint64_t scriptsRunOffStage();
    // Counts every frame any clip enters, across the process: equal counts mean that no
    // playhead anywhere has moved in between.
    static std::uint64_t frameEntries();

protected:
    // Called once after the timeline is bound and frame 1 built (class linkage hook).
    virtual void constructed() {}
    void addedToParent() override;

private:
    friend class SymbolLibrary;
    void jump(int frame, bool play);
    void enterFrame(int frame);
    void buildFrame(int frame);
    // What must still hold for the frame code of one entry to go on.
    struct Run {
        std::uint64_t entry, halt, attach;
        const DisplayObject* root;
    };
    Run currentRun() const;
    bool stillRuns(const Run& run) const;
    void runScripts(int frame, const Run& run);
    int insertIndexForDepth(int depth) const;

    struct Live {
        DisplayRef object;
        DisplayObject* raw = nullptr;  // object's address, for use while it has not expired
        bool active = false;
        KeyCursor keys;
    };
    const Timeline* timeline_ = nullptr;
    SymbolLibrary* library_ = nullptr;
    std::vector<Live> live_;  // per placement, layer after layer
    // The library's frame scripts of this symbol, looked up again only after the library's
    // scripts change.
    const std::map<int, std::vector<FrameScript>>* symbolScripts_ = nullptr;
    std::uint64_t symbolScriptsAt_ = 0;  // the library's scriptsVersion() then; 0: never
    std::map<int, std::vector<FrameScript>> instanceScripts_;
    int current_ = 1;
    bool playing_ = true;
    bool scriptsPending_ = false;
    bool seenOnStage_ = false;
    std::uint64_t entries_ = 0, haltEpoch_ = 0, lastEntryTick_ = 0;
};

// Clips gathered for one pass that runs frame code, which may destroy some of them: while
// the pass lasts, a clip destroyed turns into nullptr in its list (passes may nest).
class ClipPass {
public:
    explicit ClipPass(std::vector<Clip*>& list);
    ~ClipPass();
    ClipPass(const ClipPass&) = delete;
    ClipPass& operator=(const ClipPass&) = delete;

private:
    friend class Clip;
    std::vector<Clip*>& list_;
    ClipPass* outer_;
};

// Stops content and every clip below it (children counted once at the start; leaves
// skipped). Afterwards nothing in the subtree advances or runs frame code until told to.
void stopAll(DisplayObject* content);

// The same for a pointer that may be null (dynamic_cast's use, without RTTI).
inline Container* asContainer(DisplayObject* o) { return o ? o->asContainer() : nullptr; }
inline const Container* asContainer(const DisplayObject* o) { return o ? o->asContainer() : nullptr; }

inline Clip* DisplayObject::asClip() { return (kind_ & kClipKind) ? static_cast<Clip*>(this) : nullptr; }
inline const Clip* DisplayObject::asClip() const {
    return (kind_ & kClipKind) ? static_cast<const Clip*>(this) : nullptr;
}
inline Clip* asClip(DisplayObject* o) { return o ? o->asClip() : nullptr; }
inline const Clip* asClip(const DisplayObject* o) { return o ? o->asClip() : nullptr; }

}  // namespace engine
