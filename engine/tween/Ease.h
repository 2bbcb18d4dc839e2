#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, BackOut };

// Eased progress for t in [0, 1]. BackOut overshoots by the standard 1.70158.
double ease(Ease e, double t);
std::optional<Ease> easeFromName(std::string_view name);
const char* easeName(Ease e);

}  // namespace engine
