// What code relies on, checked against the loaded symbols.
#include <algorithm>
#include <unordered_map>

#include "engine/assets/SymbolLibrary.h"

namespace engine {

namespace {

using Requirement = SymbolLibrary::Requirement;

// The timelines a path of instance names leads to, from the timelines they are placed on.
class ChildPaths {
public:
    explicit ChildPaths(const SymbolLibrary& library) : library_(library) {}

    // Walk the path of instance names through the timelines they are placed on; the
    // label and frame then refer to the last child's own timeline. One name may be
    // placed on several spans with different symbols: every such path counts. Null
    // where the child is not a clip.
    std::vector<const Timeline*> ends(const Timeline* at, std::string_view path) {
        std::vector<const Timeline*> out;
        walk(at, path, out);
        return out;
    }

private:
    // What each name placed on a timeline stands for: the distinct timelines of its spans
    // in layer and span order (null where a span is not a clip). Gathered the first time a
    // path goes through it: contracts name many children of few symbols, and a child placed
    // on many spans is mostly the same symbol throughout, so each is walked once.
    struct Named {
        std::vector<const Placement*> spans;
        std::vector<const Timeline*> clips;
        bool resolved = false;
    };
    const SymbolLibrary& library_;
    std::unordered_map<const Timeline*, std::unordered_map<std::string_view, Named>> named_;

    const std::vector<const Timeline*>* placed(const Timeline* at, std::string_view name) {
        auto [it, fresh] = named_.try_emplace(at);
        if (fresh)
            for (auto& layer : at->layers)
                for (auto& p : layer.placements) it->second[p.name].spans.push_back(&p);
        auto found = it->second.find(name);
        if (found == it->second.end()) return nullptr;
        Named& n = found->second;
        if (!n.resolved) resolve(n);
        return &n.clips;
    }

    void resolve(Named& n) const {
        for (const Placement* p : n.spans) {
            const Timeline* sub = p->kind == Placement::Kind::Symbol ? library_.timeline(p->symbol) : nullptr;
            if (std::find(n.clips.begin(), n.clips.end(), sub) == n.clips.end()) n.clips.push_back(sub);
        }
        n.resolved = true;
    }

    void walk(const Timeline* at, std::string_view rest, std::vector<const Timeline*>& out) {
        auto dot = rest.find('.');
        std::string_view part = rest.substr(0, dot);
        std::string_view next = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
        const auto* subs = placed(at, part);
        if (!subs) return;
        for (const Timeline* sub : *subs) {
            if (next.empty()) out.push_back(sub);
            else if (sub) walk(sub, next, out);
        }
    }
};

// The label and frame a requirement asks of the clips its path ends at (null: not a clip).
void checkEnds(const Requirement& r, const std::vector<const Timeline*>& ends, std::vector<std::string>& out) {
    auto symbol = [&] { return "symbol '" + r.symbol + "'"; };
    auto who = [&] { return r.child.empty() ? symbol() : symbol() + " child '" + r.child + "'"; };
    auto hasLabel = [&](const Timeline* t) { return r.label.empty() || t->frameOfLabel(r.label) != 0; };
    auto hasFrame = [&](const Timeline* t) { return r.frame <= 0 || r.frame <= t->totalFrames; };
    // The clip that meets the need, else the one that comes closest, for the message.
    auto score = [&](const Timeline* t) { return (hasLabel(t) ? 2 : 0) + (hasFrame(t) ? 1 : 0); };
    const Timeline* best = nullptr;
    for (const Timeline* t : ends)
        if (t && (!best || score(t) > score(best))) best = t;
    if (!best) {
        out.push_back(who() + ": is not a clip");
        return;
    }
    if (!hasLabel(best)) out.push_back(who() + ": no label '" + r.label + "'");
    if (!hasFrame(best))
        out.push_back(who() + ": no frame " + std::to_string(r.frame) + " (has " + std::to_string(best->totalFrames) + ")");
}

}  // namespace

std::vector<std::string> SymbolLibrary::checkContract(const std::vector<Requirement>& reqs) const {
    std::vector<std::string> out;
    ChildPaths paths(*this);
    // Contracts list one child with many labels in a row: what the last path ended at
    // serves the next requirement on the same path.
    const Requirement* walked = nullptr;
    const Timeline* tl = nullptr;
    std::vector<const Timeline*> ends;  // null: that child is not a clip
    for (auto& r : reqs) {
        if (!(walked && walked->symbol == r.symbol && walked->child == r.child)) {
            walked = &r;
            tl = timeline(r.symbol);
            ends.clear();
            if (tl && r.child.empty()) ends.push_back(tl);
            else if (tl) ends = paths.ends(tl, r.child);
        }
        if (!tl) out.push_back("symbol '" + r.symbol + "': missing");
        else if (!r.child.empty() && ends.empty()) out.push_back("symbol '" + r.symbol + "': no child '" + r.child + "'");
        else if (!r.label.empty() || r.frame > 0) checkEnds(r, ends, out);
    }
    return out;
}

}  // namespace engine
