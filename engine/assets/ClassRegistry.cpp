/*
 * Keeps one process-wide map from class name to factory; adding under a taken name replaces the
 * factory, and removing an unknown name does nothing.
 */
#include "engine/assets/ClassRegistry.h"

#include "engine/display/Clip.h"

namespace engine {

namespace {
std::map<std::string, ClassRegistry::Factory>& table() {
    // Built on first use, so registrations from other files work during static initialisation in
    // whatever order they run.
    static std::map<std::string, ClassRegistry::Factory> t;
    return t;
}
}  // namespace

void ClassRegistry::add(const std::string& name, Factory f) { table()[name] = std::move(f); }
void ClassRegistry::remove(const std::string& name) { table().erase(name); }
bool ClassRegistry::has(const std::string& name) { return table().count(name) > 0; }

std::shared_ptr<Clip> ClassRegistry::make(const std::string& name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : it->second();
}

std::vector<std::string> ClassRegistry::names() {
    std::vector<std::string> out;
    for (auto& [n, f] : table()) out.push_back(n);
    return out;
}

}  // namespace engine
