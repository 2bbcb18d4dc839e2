#pragma once
// The graph of symbols placed inside symbols, checked for what would keep an instance
// from being built: a symbol placed that does not exist, a symbol that contains itself
// (it would never finish building), a chain nested too deep or an instance holding too
// many objects (they would exhaust the stack or the memory when built).
#include <map>
#include <string>
#include <vector>

#include "engine/display/Timeline.h"

namespace engine::symbols {

// byName: every symbol, loaded before or in this load; added: the symbols of this load,
// the only ones reported (those loaded before passed when they were loaded). Each
// problem names the symbol's file and the symbol.
void checkReferences(const std::map<std::string, const Timeline*>& byName, const std::vector<const Timeline*>& added,
                     std::vector<std::string>& problems);
void checkNesting(const std::map<std::string, const Timeline*>& byName, const std::vector<const Timeline*>& added,
                  std::vector<std::string>& problems);

}  // namespace engine::symbols
