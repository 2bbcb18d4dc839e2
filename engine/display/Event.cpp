#include "engine/display/Event.h"

#include <algorithm>
#include <array>
#include <span>

namespace engine {

bool bubbles(EventType t) { return t != EventType::RollOut && t != EventType::Tick; }

bool ListenerSet::add(EventType type, ListenerKey key, Listener fn, std::weak_ptr<const void> lifetime) {
    if (has(type, key)) return false;
    // A default (never set) token shares no owner with anything; such a listener lives
    // as long as its registration.
    const std::weak_ptr<const void> none;
    bool weak = lifetime.owner_before(none) || none.owner_before(lifetime);
    entries_.push_back({nextId_++, type, key, std::make_shared<Listener>(std::move(fn)), std::move(lifetime), weak});
    return true;
}

bool ListenerSet::remove(EventType type, ListenerKey key) {
    // Every entry of the key: an expired one can sit before a live one registered since.
    bool removed = false;
    std::erase_if(entries_, [&](const Entry& e) {
        if (e.type != type || e.key != key) return false;
        removed |= !(e.weak && e.lifetime.expired());
        return true;
    });
    return removed;
}

bool ListenerSet::has(EventType type, ListenerKey key) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.type == type && e.key == key && !(e.weak && e.lifetime.expired());
    });
}

bool ListenerSet::hasAny(EventType type) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.type == type && !(e.weak && e.lifetime.expired()); });
}

void ListenerSet::dispatch(Event& ev) {
    std::erase_if(entries_, [](const Entry& e) { return e.weak && e.lifetime.expired(); });
    // Snapshot ids: listeners may add or remove registrations (or destroy the owner of
    // this set) while they run, so nothing here is touched after a call without checking.
    // Most objects have a listener or two of a type: those fit on the stack.
    using Call = std::pair<std::uint64_t, std::shared_ptr<Listener>>;
    std::array<Call, 4> few;
    std::vector<Call> many;
    size_t count = 0;
    for (auto& e : entries_)
        if (e.type == ev.type) ++count;
    std::span<Call> calls;
    if (count <= few.size()) {
        size_t i = 0;
        for (auto& e : entries_)
            if (e.type == ev.type) few[i++] = {e.id, e.fn};
        calls = std::span<Call>(few.data(), count);
    } else {
        many.reserve(count);
        for (auto& e : entries_)
            if (e.type == ev.type) many.emplace_back(e.id, e.fn);
        calls = many;
    }
    for (auto& [id, fn] : calls) {
        bool live = std::any_of(entries_.begin(), entries_.end(), [&, id = id](const Entry& e) {
            return e.id == id && !(e.weak && e.lifetime.expired());
        });
        if (!live) continue;
        (*fn)(ev);
        if (ev.propagationStopped) break;
    }
    // Released first to last, as a vector of them would be (a listener taken away meanwhile
    // ends here, and what it held with it).
    for (auto& call : calls) call.second.reset();
}

}  // namespace engine
