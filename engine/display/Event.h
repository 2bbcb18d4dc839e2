#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class DisplayObject;

enum class EventType : std::uint8_t {
    PointerDown,  // pressed on the target
    PointerUp,    // released over the target
    Click,        // pressed and released on the same target
    PointerMove,  // moved over the target
    PointerOut,   // the pointer left the target (bubbles)
    RollOut,      // the pointer left this object and all its descendants (does not bubble)
    Tick,         // one display frame; delivered to every listener on the stage
};

bool bubbles(EventType t);

struct Event {
    EventType type{};
    std::weak_ptr<DisplayObject> target;  // innermost object under the pointer
    DisplayObject* currentTarget = nullptr;  // the object whose listener runs
    Point stagePoint;
    bool propagationStopped = false;

    DisplayObject* targetObject() const { return target.lock().get(); }
    void stopPropagation() { propagationStopped = true; }
};

using Listener = std::function<void(Event&)>;
// Identifies a registration so it can be checked, skipped when already present and
// removed. Usually the address of the object that listens.
using ListenerKey = const void*;

// Listeners of one object. Registrations made or removed during a dispatch take
// effect for the next dispatch; a removed listener is never called again.
class ListenerSet {
public:
    // Registers unless (type, key) is registered already; returns whether it was added.
    // A listener with a lifetime token is dropped once the token has expired.
    bool add(EventType type, ListenerKey key, Listener fn, std::weak_ptr<const void> lifetime = {});
    bool remove(EventType type, ListenerKey key);
    bool has(EventType type, ListenerKey key) const;
    bool hasAny(EventType type) const;
    void clear() { entries_.clear(); }
    // Calls every live listener of ev.type in registration order.
    void dispatch(Event& ev);

private:
    struct Entry {
        std::uint64_t id;
        EventType type;
        ListenerKey key;
        std::shared_ptr<Listener> fn;
        std::weak_ptr<const void> lifetime;
        bool weak;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
