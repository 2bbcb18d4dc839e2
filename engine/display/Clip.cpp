#include "engine/display/Clip.h"

#include <algorithm>
#include <span>

#include "engine/assets/SymbolLibrary.h"
#include "engine/core/SmallList.h"
#include "engine/display/Stage.h"

namespace engine {

std::uint64_t Clip::scriptsRunOffStage() { return processCounters.scriptsRunOffStage; }

std::uint64_t Clip::frameEntries() { return processCounters.frameEntries; }

namespace {
ClipPass* gInnermostPass = nullptr;
}

ClipPass::ClipPass(std::vector<Clip*>& list) : list_(list), outer_(gInnermostPass) { gInnermostPass = this; }
ClipPass::~ClipPass() { gInnermostPass = outer_; }

Clip::Clip() {
    markKind(kClipKind);
    lastEntryTick_ = Stage::globalTick();
}

// Walks the open passes from the innermost out, since nested passes may have gathered the same
// clip; a loop over such a list must skip nullptr.
Clip::~Clip() {
    for (ClipPass* p = gInnermostPass; p; p = p->outer_)
        std::replace(p->list_.begin(), p->list_.end(), this, static_cast<Clip*>(nullptr));
}

void Clip::attachTimeline(const Timeline* timeline, SymbolLibrary* library) {
    timeline_ = timeline;
    library_ = library;
    live_.clear();
    symbolScripts_ = nullptr;
    symbolScriptsAt_ = 0;
    if (timeline_) {
        size_t placements = 0, onFirstFrame = 0;
        for (auto& layer : timeline_->layers) {
            placements += layer.placements.size();
            for (auto& p : layer.placements) onFirstFrame += p.first <= 1 && p.last >= 1;
        }
        live_.resize(placements);
        reserveChildren(numChildren() + onFirstFrame);
    }
    current_ = 1;
    playing_ = true;
    ++entries_;
    ++processCounters.frameEntries;
    lastEntryTick_ = Stage::globalTick();
    buildFrame(1);
    scriptsPending_ = true;
    constructed();
    // Already inside a parent (a class that adds itself): run frame 1 now.
    if (parent()) addedToParent();
}

std::string Clip::symbolName() const { return timeline_ ? timeline_->symbol : std::string{}; }
const std::string& Clip::currentLabel() const {
    static const std::string none;
    return timeline_ ? timeline_->labelAt(current_) : none;
}
bool Clip::hasLabel(std::string_view label) const { return frameOfLabel(label) > 0; }
int Clip::frameOfLabel(std::string_view label) const { return timeline_ ? timeline_->frameOfLabel(label) : 0; }

int Clip::sectionEnd(std::string_view label) const { return timeline_ ? timeline_->sectionEnd(label) : 0; }

void Clip::gotoAndStop(std::string_view label) {
    if (int f = frameOfLabel(label)) jump(f, false);
}

void Clip::gotoAndPlay(std::string_view label) {
    if (int f = frameOfLabel(label)) jump(f, true);
}

void Clip::nextFrame() { jump(std::min(current_ + 1, totalFrames()), false); }
void Clip::prevFrame() { jump(std::max(current_ - 1, 1), false); }

bool Clip::addFrameScript(int frame, FrameScript fn) {
    if (frame < 1 || frame > totalFrames() || !fn) return false;
    instanceScripts_[frame].push_back(std::move(fn));
    return true;
}

bool Clip::addFrameScript(std::string_view label, FrameScript fn) {
    int f = frameOfLabel(label);
    return f > 0 && addFrameScript(f, std::move(fn));
}

// Raising haltEpoch_ makes stillRuns() fail for a run in progress, even if play() follows at once.
// Clearing the pending flag also cancels the frame-1 scripts of a clip not yet added to a parent.
void Clip::halt() {
    playing_ = false;
    ++haltEpoch_;
    scriptsPending_ = false;
}

void Clip::addedToParent() {
    if (!scriptsPending_) return;
    const Run run = currentRun();
    for (Container* c = parent(); c; c = c->parent())
        if (c->meetsNewClips()) {
            c->newClipBelow(*this);
            break;
        }
    // Met, it may have been sent elsewhere (that frame's scripts have run), halted or
    // taken out of the tree.
    if (!scriptsPending_ || !stillRuns(run)) return;
    scriptsPending_ = false;
    runScripts(current_, run);
}

void Clip::jump(int frame, bool play) {
    playing_ = play;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == current_) {
        // Frame 1 is built but its scripts still wait for a parent, so this jump runs them. The
        // flag is cleared first so that a script jumping to the same frame does not start them
        // again.
        if (scriptsPending_) {
            scriptsPending_ = false;
            lastEntryTick_ = Stage::globalTick();
            runScripts(frame, currentRun());
        }
        return;
    }
    enterFrame(frame);
}

void Clip::enterFrame(int frame) {
    auto keep = weak_from_this().lock();
    scriptsPending_ = false;
    current_ = frame;
    ++entries_;
    ++processCounters.frameEntries;
    lastEntryTick_ = Stage::globalTick();
    const Run run = currentRun();
    buildFrame(frame);
    // A child's frame-1 script may have sent this clip elsewhere already, stopped it or
    // taken it out of the tree.
    if (!stillRuns(run)) return;
    runScripts(frame, run);
}

// attachEpoch() counts removals of the clip itself; the topmost ancestor is kept as well, because
// removing a parent does not change the clip's own count.
Clip::Run Clip::currentRun() const {
    const DisplayObject* top = this;
    while (top->parent()) top = top->parent();
    return {entries_, haltEpoch_, attachEpoch(), top};
}

bool Clip::stillRuns(const Run& run) const {
    if (entries_ != run.entry || haltEpoch_ != run.halt || attachEpoch() != run.attach) return false;
    // Still below the root it had: nothing between it and that root was removed (being
    // added further up, say a new screen put on the stage, is fine). Only addresses are
    // compared; the old root is never touched.
    for (const DisplayObject* o = this; o; o = o->parent())
        if (o == run.root) return true;
    return false;
}

// Keeps timeline children in layer order and passes over children with a negative depth. With
// depths 0, -1, 2 a new child of depth 1 goes to index 2; with 0, -1 it goes to index 1, right
// after the 0.
int Clip::insertIndexForDepth(int depth) const {
    int after = -1;
    for (int i = 0; i < numChildren(); ++i) {
        int d = childAt(i)->timelineDepth();
        if (d > depth) return i;
        if (d >= 0) after = i;
    }
    return after + 1;
}

void Clip::buildFrame(int frame) {
    if (!timeline_ || !library_) return;
    std::uint64_t entry = entries_;
    // First the children that stay move and those whose span ends go; then the new ones
    // come (their frame-1 scripts run as each is added, and see only this frame's tree).
    for (const bool making : {false, true}) {
        size_t layerStart = 0;
        for (size_t li = 0; li < timeline_->layers.size(); ++li) {
            const auto& placements = timeline_->layers[li].placements;
            const size_t first = layerStart;
            layerStart += placements.size();
            for (size_t pi = 0; pi < placements.size(); ++pi) {
                const Placement& p = placements[pi];
                Live& live = live_[first + pi];
                bool inSpan = frame >= p.first && frame <= p.last;
                if (!making) {
                    // No owning reference is taken: nothing here runs code, and a removed
                    // child is held by what removeChild returns.
                    DisplayObject* obj = live.object.expired() ? nullptr : live.raw;
                    if (!live.active) continue;
                    if (!inSpan) {
                        live = Live{};
                        if (obj && obj->parent() == this) DisplayPtr removed = removeChild(obj);
                    } else if (obj && obj->parent() == this && !obj->scripted() && p.keys.size() > 1 &&
                               !keyStillHolds(p, frame, live.keys)) {
                        // Only this loop moves an unscripted child, so while its key holds it
                        // already has that key's values.
                        Keyframe k = keyAt(p, frame, live.keys);
                        obj->applyTimelineTransform(k.x, k.y, k.scaleX, k.scaleY, k.rotation, k.alpha);
                    }
                    continue;
                }
                if (!inSpan || live.active) continue;
                DisplayPtr made = library_->instantiate(p);
                live.active = true;
                live.object = made;
                live.raw = made.get();
                if (!made) continue;
                Keyframe k = keyAt(p, frame, live.keys);
                made->applyTimelineTransform(k.x, k.y, k.scaleX, k.scaleY, k.rotation, k.alpha);
                made->setTimelineDepth(static_cast<int>(li));
                addChildAt(made, insertIndexForDepth(static_cast<int>(li)));
                // The new child's frame-1 script may have jumped or removed this clip.
                if (entries_ != entry) return;
            }
        }
    }
}

void Clip::runScripts(int frame, const Run& run) {
    const std::vector<FrameScript>* symbols = nullptr;
    if (library_ && timeline_) {
        if (symbolScriptsAt_ != library_->scriptsVersion()) {
            symbolScripts_ = library_->symbolScripts(timeline_->symbol);
            symbolScriptsAt_ = library_->scriptsVersion();
        }
        if (symbolScripts_)
            if (auto it = symbolScripts_->find(frame); it != symbolScripts_->end()) symbols = &it->second;
    }
    const std::vector<FrameScript>* own = nullptr;
    if (auto it = instanceScripts_.find(frame); it != instanceScripts_.end()) own = &it->second;
    // Copied before any runs (a script may add more).
    SmallList<FrameScript, 4> copied((symbols ? symbols->size() : 0) + (own ? own->size() : 0));
    for (auto* from : {symbols, own})
        if (from)
            for (auto& f : *from) copied.push_back(f);
    std::span<FrameScript> scripts = copied.items();
    if (scripts.empty()) return;
    auto keep = weak_from_this().lock();
    for (auto& script : scripts) {
        if (!stillRuns(run)) return;
        if (stage()) seenOnStage_ = true;
        else if (seenOnStage_) ++processCounters.scriptsRunOffStage;
        script(*this);
    }
}

// Halts the clip before going down to its children; a child clip that is itself empty is halted
// without a further call.
void stopAll(DisplayObject* content) {
    if (!content) return;
    if (auto* clip = content ? content->asClip() : nullptr) clip->halt();
    auto* box = content ? content->asContainer() : nullptr;
    if (!box) return;
    // Counted once: children removed meanwhile are skipped, new ones are not visited.
    std::vector<DisplayRef> kids;
    for (auto& c : box->children()) kids.push_back(c);
    for (auto& k : kids) {
        DisplayPtr child = k.lock();
        if (!child) continue;
        auto* sub = child ? child->asContainer() : nullptr;
        if (!sub) continue;
        if (sub->numChildren() > 0) stopAll(sub);
        else if (auto* clip = sub->asClip()) clip->halt();
    }
}

}  // namespace engine
