// The classes the host can create by name from this module.
#include <cstring>

#include "contract/Look.h"
#include "engine/display/Leaves.h"
#include "game/Limelight.h"

namespace {
// The game's texts take its face and colour wherever the module runs, also without its
// host (which hands the same before it loads its symbols).
[[maybe_unused]] const bool lookHanded = [] {
    engine::setTextLook({game_look::textFace, game_look::textColor});
    return true;
}();

struct ModuleClass {
    const char* name;
    engine::Clip* (*create)();
};
const ModuleClass moduleClasses[] = {
    {"Limelight", []() -> engine::Clip* { return new Limelight(); }},
};
}  // namespace

extern "C" __attribute__((visibility("default"))) bool limelight_has_class(const char* className) {
    if (!className) return false;
    for (const ModuleClass& c : moduleClasses)
        if (std::strcmp(c.name, className) == 0) return true;
    return false;
}

// The caller owns the object (it wraps it in a shared pointer). Null for a class this
// module does not have.
extern "C" __attribute__((visibility("default"))) engine::Clip* limelight_create(const char* className) {
    if (!className) return nullptr;
    for (const ModuleClass& c : moduleClasses)
        if (std::strcmp(c.name, className) == 0) return c.create();
    return nullptr;
}
