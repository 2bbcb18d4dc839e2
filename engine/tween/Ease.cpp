/*
 * Turns linear progress into eased progress, and maps curves to and from names through one shared
 * table.
 */
#include "engine/tween/Ease.h"

#include <algorithm>

namespace engine {

double ease(Ease e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (e) {
        case Ease::Linear: return t;
        case Ease::QuadIn: return t * t;
        case Ease::QuadOut: return -t * (t - 2);
        // The halves meet at t = 0.5, where both formulas give 0.5.
        case Ease::QuadInOut: return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::BackOut: {
            constexpr double s = 1.70158;
            double u = t - 1;
            // Here u runs from -1 to 0, so the result starts at 0 and ends at 1; t = 0.5 already
            // gives about 1.088.
            return u * u * ((s + 1) * u + s) + 1;
        }
    }
    return t;
}

namespace {
struct Named { const char* name; Ease ease; };
constexpr Named kNames[] = {{"linear", Ease::Linear}, {"quadIn", Ease::QuadIn}, {"quadOut", Ease::QuadOut},
                            {"quadInOut", Ease::QuadInOut}, {"backOut", Ease::BackOut}};
}  // namespace

std::optional<Ease> easeFromName(std::string_view name) {
    for (auto& n : kNames)
        if (name == n.name) return n.ease;
    return std::nullopt;
}

const char* easeName(Ease e) {
    for (auto& n : kNames)
        if (n.ease == e) return n.name;
    return "linear";
}

}  // namespace engine
