#include "engine/display/Event.h"

#include <algorithm>
#include <span>

#include "engine/core/SmallList.h"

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
    // Most objects have a listener or two of a type: those are copied without a heap block.
    using Call = std::pair<std::uint64_t, std::shared_ptr<Listener>>;
    const auto count =
        std::size_t(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.type == ev.type; }));
    SmallList<Call, 4> copied(count);
    for (auto& e : entries_)
        if (e.type == ev.type) copied.push_back({e.id, e.fn});
    std::span<Call> calls = copied.items();
    for (auto& [id, fn] : calls) {
        bool live = std::any_of(entries_.begin(), entries_.end(), [&, id = id](const Entry& e) {
            return e.id == id && !(e.weak && e.lifetime.expired());
        });
        if (!live) continue;
        (*fn)(ev);
        if (ev.propagationStopped) break;
    }
    // The copies go first to last (a listener taken away meanwhile ends there, and what it
    // held with it).
}

}  // namespace engine
