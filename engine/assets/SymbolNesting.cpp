#include "engine/assets/SymbolNesting.h"

#include <algorithm>
#include <functional>
#include <set>

#include "engine/assets/SymbolLibrary.h"
#include "engine/assets/SymbolReader.h"

namespace engine::symbols {

void checkReferences(const std::map<std::string, const Timeline*>& byName, const std::vector<const Timeline*>& added,
                     std::vector<std::string>& problems) {
    for (const Timeline* t : added)
        for (auto& layer : t->layers)
            for (auto& p : layer.placements)
                if (p.kind == Placement::Kind::Symbol && !byName.count(p.symbol))
                    Problems{problems, t->file, t->symbol}.add("unknown symbol '" + p.symbol + "'" +
                                                               (p.name.empty() ? "" : " placed as '" + p.name + "'"));
}

namespace {

// "'A' > 'B' > 'C' > 'D' > ... > 'Z'": a chain of `count` symbols, the middle left out
// when it is long. nameAt(k) is asked for the first four and the last only.
std::string chainText(size_t count, const std::function<std::string(size_t)>& nameAt) {
    std::string s;
    const bool gap = count > 6;
    for (size_t k = 0; k < count; ++k) {
        if (gap && k == 4) {
            s += " > ...";
            k = count - 1;
        }
        s += (s.empty() ? "'" : " > '") + nameAt(k) + "'";
    }
    return s;
}

// The graph, walked in one pass: iterative, visiting every symbol and placement once, so
// that no chain however long costs more than its length.
class NestingGraph {
public:
    NestingGraph(const std::map<std::string, const Timeline*>& byName, std::vector<std::string>& problems);
    // Walks everything below the symbol that was not walked yet.
    void walkFrom(const Timeline* root);
    bool hasLoops() const { return !cyclic_.empty(); }
    // The chains too deep and the instances too big, each where it starts.
    void reportLimits(const std::vector<const Timeline*>& added);

private:
    enum : char { White, Grey, Black };
    struct Step {
        size_t at, edge;
    };
    static constexpr long long kCap = SymbolLibrary::kMaxObjects + 1;

    size_t n_;
    std::vector<const Timeline*> node_;
    std::map<const Timeline*, size_t> index_;
    // Children by placement (a symbol placed twice counts twice) and the leaves
    // (graphics, texts) of each symbol.
    std::vector<std::vector<size_t>> kids_;
    std::vector<long long> leaves_;
    std::vector<char> colour_;
    std::vector<int> height_;            // symbols on the longest chain from here
    std::vector<long long> objects_;     // display objects of one instance, capped
    std::vector<size_t> next_, tail_;    // the longest chain: next link, last symbol
    std::vector<size_t> place_;          // position on the walk's path while grey
    std::set<size_t> cyclic_;
    std::vector<Step> path_;
    std::vector<std::string>& problems_;

    void problem(size_t i, const std::string& what) { Problems{problems_, node_[i]->file, node_[i]->symbol}.add(what); }
    // A finished child c of u: the longest chain and the count go through it.
    void take(size_t u, size_t c) {
        if (height_[c] > height_[u]) height_[u] = height_[c], next_[u] = c;
        objects_[u] = std::min(kCap, objects_[u] + objects_[c]);
    }
    // The walk reaches child c of u.
    void reach(size_t u, size_t c);
    // Every child of u is done: so is u.
    void finish(size_t u);
    std::string chainFrom(size_t u) const;
};

NestingGraph::NestingGraph(const std::map<std::string, const Timeline*>& byName, std::vector<std::string>& problems)
    : n_(byName.size()), kids_(n_), leaves_(n_, 0), colour_(n_, White), height_(n_, 0), objects_(n_, 0), next_(n_, n_),
      tail_(n_), place_(n_, 0), problems_(problems) {
    for (auto& [name, t] : byName) {
        index_[t] = node_.size();
        node_.push_back(t);
    }
    for (size_t i = 0; i < n_; ++i)
        for (auto& layer : node_[i]->layers)
            for (auto& p : layer.placements) {
                if (p.kind != Placement::Kind::Symbol) ++leaves_[i];
                else if (auto it = byName.find(p.symbol); it != byName.end()) kids_[i].push_back(index_[it->second]);
            }
}

void NestingGraph::walkFrom(const Timeline* root) {
    const size_t r = index_[root];
    if (colour_[r] != White) return;
    colour_[r] = Grey;
    path_.push_back({r, 0});
    while (!path_.empty()) {
        Step& top = path_.back();
        const size_t u = top.at;
        if (top.edge < kids_[u].size()) reach(u, kids_[u][top.edge++]);
        else finish(u);
    }
}

void NestingGraph::reach(size_t u, size_t c) {
    if (colour_[c] == White) {
        colour_[c] = Grey;
        place_[c] = path_.size();
        path_.push_back({c, 0});
    } else if (colour_[c] == Black) {
        take(u, c);
    } else if (cyclic_.insert(c).second) {
        // Back to a symbol still being walked: the path from it to here is a loop.
        const size_t from = place_[c], len = path_.size() - from;
        problem(c, "contains itself (directly or through other symbols): " +
                       chainText(len + 1, [&](size_t k) { return node_[k < len ? path_[from + k].at : c]->symbol; }));
    }
}

void NestingGraph::finish(size_t u) {
    colour_[u] = Black;
    height_[u] += 1;
    objects_[u] = std::min(kCap, objects_[u] + 1 + leaves_[u]);
    tail_[u] = next_[u] == n_ ? u : tail_[next_[u]];
    path_.pop_back();
    if (!path_.empty()) take(path_.back().at, u);
}

std::string NestingGraph::chainFrom(size_t u) const {
    auto nameAt = [&](size_t k) {
        if (k + 1 == size_t(height_[u])) return node_[tail_[u]]->symbol;
        size_t at = u;
        while (k-- > 0) at = next_[at];
        return node_[at]->symbol;
    };
    return chainText(height_[u], nameAt);
}

void NestingGraph::reportLimits(const std::vector<const Timeline*>& added) {
    // Each fault is reported where it starts: at a symbol that is too deep (too big) and
    // that no other symbol of this load that is also too deep (too big) contains.
    const int maxDepth = SymbolLibrary::kMaxNesting;
    const long long maxObjects = SymbolLibrary::kMaxObjects;
    std::vector<char> innerDeep(n_, 0), innerBig(n_, 0);
    for (const Timeline* t : added)
        for (size_t c : kids_[index_[t]]) {
            if (height_[index_[t]] > maxDepth && height_[c] > maxDepth) innerDeep[c] = 1;
            if (objects_[index_[t]] > maxObjects && objects_[c] > maxObjects) innerBig[c] = 1;
        }
    for (const Timeline* t : added) {
        const size_t u = index_[t];
        if (height_[u] > maxDepth && !innerDeep[u])
            problem(u, "symbols nest " + std::to_string(height_[u]) + " deep from here (" + chainFrom(u) +
                           "), more than the limit of " + std::to_string(maxDepth));
        if (objects_[u] > maxObjects && !innerBig[u])
            problem(u, "one instance would hold more than the limit of " + std::to_string(maxObjects) +
                           " display objects (every placement of every nested symbol counted)");
    }
}

}  // namespace

void checkNesting(const std::map<std::string, const Timeline*>& byName, const std::vector<const Timeline*>& added,
                  std::vector<std::string>& problems) {
    NestingGraph graph(byName, problems);
    for (const Timeline* root : added) graph.walkFrom(root);
    // Depths and sizes mean little around a loop; the loop is the fault to mend first.
    if (!graph.hasLoops()) graph.reportLimits(added);
}

}  // namespace engine::symbols
