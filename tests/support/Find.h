#pragma once
// Finding what a test means by a name, the way the rigs look things up: a path of names
// "a.b.c", each found from the one before.
#include <functional>
#include <string>

#include "engine/assets/SymbolLibrary.h"
#include "engine/display/DisplayObject.h"

namespace rig {

// Finds a name from an object, or null.
using Lookup = std::function<engine::DisplayObject*(engine::DisplayObject* from, const std::string& name)>;

// The nearest object with this name below `from`, breadth first (the first of a level
// wins).
engine::DisplayObject* nearestBelow(engine::DisplayObject* from, const std::string& name);
// The first child of `from` with this name.
engine::DisplayObject* childNamed(engine::DisplayObject* from, const std::string& name);

// Follows the path from `root`: its first name found with `first`, each next one with
// `next` from the one before. Null as soon as a name is not found (or root is null); the
// root itself for an empty path.
engine::DisplayObject* findPath(engine::DisplayObject* root, const std::string& path, const Lookup& first,
                                const Lookup& next);
// Every name nearest first.
inline engine::DisplayObject* findNearest(engine::DisplayObject* root, const std::string& path) {
    return findPath(root, path, nearestBelow, nearestBelow);
}

// The symbol placed under a path of instance names "a.b" in `symbol`'s authored
// timeline, each name on its first span; null when a name is not placed there.
const engine::Timeline* placed(const engine::SymbolLibrary& lib, const std::string& symbol, const std::string& path);

}  // namespace rig
