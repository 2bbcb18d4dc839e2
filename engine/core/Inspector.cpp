/*
 * Keeps one process-wide table of named getters and setters, prefix providers and queued event
 * lines behind static functions. A read tries the exact field first and then falls back to the
 * providers, while a write reaches fields only. Event lines are queued once the listening flag is
 * up, and a drain hands over the whole queue and leaves it empty. Nothing here locks, so calls
 * must not overlap between threads.
 */
#include "engine/core/Inspector.h"

#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/core/Numbers.h"

namespace engine {

namespace {
struct Field {
    Inspector::Getter get;
    Inspector::Setter set;
};
struct ProviderEntry {
    Inspector::Provider fn;
    void* owner;
};
struct State {
    std::unordered_map<std::string, Field> fields;  // asked every tick by "until"
    std::map<std::string, ProviderEntry> providers;
    std::vector<std::string> events;
};
State& state() {
    // Built on the first call, so a registration made while other files' statics are still being
    // set up finds it ready.
    static State s;
    return s;
}
bool listened = false;  // not forgotten by reset(): a tool that listens goes on listening
}  // namespace

void Inspector::field(const std::string& name, Getter get, Setter set) {
    state().fields[name] = {std::move(get), std::move(set)};
}

void Inspector::removeField(const std::string& name) { state().fields.erase(name); }

void Inspector::provider(const std::string& prefix, Provider p, void* owner) {
    state().providers[prefix] = {std::move(p), owner};
}

void Inspector::removeProvider(const std::string& prefix, void* owner) {
    auto it = state().providers.find(prefix);
    // Only the one who registered it may take it away (a newer stage may own it now).
    if (it != state().providers.end() && (!owner || it->second.owner == owner)) state().providers.erase(it);
}

std::optional<std::string> Inspector::get(const std::string& name) {
    auto& s = state();
    // A field registered with an empty getter falls through to the providers.
    if (auto it = s.fields.find(name); it != s.fields.end() && it->second.get) return it->second.get();
    // The longest matching prefix answers.
    const ProviderEntry* best = nullptr;
    size_t bestLen = 0;
    // With "stage." and "stage.clip." registered, "stage.clip.x" goes to the second with "x" as
    // the rest. The >= lets an empty prefix, whose length equals the starting 0, serve as a
    // catch-all.
    for (auto& [prefix, p] : s.providers)
        if (name.compare(0, prefix.size(), prefix) == 0 && prefix.size() >= bestLen) {
            best = &p;
            bestLen = prefix.size();
        }
    // This answer is final: if it is nullopt, no shorter prefix is tried.
    if (best) return best->fn(name.substr(bestLen));
    return std::nullopt;
}

bool Inspector::set(const std::string& name, const std::string& value) {
    auto& s = state();
    auto it = s.fields.find(name);
    if (it == s.fields.end() || !it->second.set) return false;
    return it->second.set(value);
}

void Inspector::emit(const std::string& event) {
    if (listened) state().events.push_back(event);
}

void Inspector::listen() { listened = true; }

std::vector<std::string> Inspector::drainEvents() {
    listen();
    std::vector<std::string> out;
    out.swap(state().events);
    return out;
}

std::size_t Inspector::pendingEvents() { return state().events.size(); }

void Inspector::reset() { state() = State{}; }

std::string Inspector::format(double v) {
    if (std::isnan(v)) return "nan";
    // 3.0 becomes "3". Infinity equals its own floor, so the 1e15 bound is what keeps it, and
    // values too large for long long, away from the cast.
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    return shortestText(v);
}

}  // namespace engine
