/*
 * Resolves names in two kinds of tree: live display objects and the authored timelines of a symbol
 * library. findPath leaves the rule for each step to its caller, and nearestBelow and childNamed
 * both fit as that rule. placed needs no live object, as it reads only placements.
 */
#include "Find.h"

#include <deque>
#include <sstream>

namespace rig {

engine::DisplayObject* nearestBelow(engine::DisplayObject* from, const std::string& name) {
    auto* root = dynamic_cast<engine::Container*>(from);
    if (!root) return nullptr;
    // Taking from the front and adding at the back gives the level order. `from` itself is never
    // compared with the name.
    std::deque<engine::Container*> queue{root};
    while (!queue.empty()) {
        engine::Container* c = queue.front();
        queue.pop_front();
        for (const auto& child : c->children()) {
            if (child->name() == name) return child.get();
            if (auto* sub = dynamic_cast<engine::Container*>(child.get())) queue.push_back(sub);
        }
    }
    return nullptr;
}

engine::DisplayObject* childNamed(engine::DisplayObject* from, const std::string& name) {
    auto* box = dynamic_cast<engine::Container*>(from);
    return box ? box->childByName(name) : nullptr;
}

engine::DisplayObject* findPath(engine::DisplayObject* root, const std::string& path, const Lookup& first,
                                const Lookup& next) {
    engine::DisplayObject* at = root;
    std::stringstream parts(path);
    std::string part;
    // `at` is tested before the next part is read, so a lookup is never called with null.
    for (bool isFirst = true; at && std::getline(parts, part, '.'); isFirst = false)
        at = (isFirst ? first : next)(at, part);
    return at;
}

const engine::Timeline* placed(const engine::SymbolLibrary& lib, const std::string& symbol, const std::string& path) {
    const engine::Timeline* tl = lib.timeline(symbol);
    size_t from = 0;
    while (tl) {
        size_t dot = path.find('.', from);
        std::string part = path.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
        const engine::Timeline* next = nullptr;
        // The first match with a timeline wins; `!next` keeps later spans of the same name from
        // replacing it.
        for (auto& layer : tl->layers)
            for (auto& p : layer.placements)
                if (!next && p.name == part && p.kind == engine::Placement::Kind::Symbol) next = lib.timeline(p.symbol);
        tl = next;
        if (dot == std::string::npos) break;
        from = dot + 1;
    }
    return tl;
}

}  // namespace rig
