#include "host/automation/Recorder.h"

#include <ostream>

#include "engine/core/Inspector.h"

namespace automation {

void Recorder::seed(std::uint64_t seed) { out_ << "seed " << seed << "\n" << std::flush; }

void Recorder::input(const std::string& line) {
    if (pending_ > 0) out_ << "tick " << pending_ << "\n";
    pending_ = 0;
    out_ << line << "\n" << std::flush;
}

// Shortest form that reads back: replaying lands on exactly the same point.
std::string Recorder::point(engine::Point p) {
    return engine::Inspector::format(p.x) + " " + engine::Inspector::format(p.y);
}

}  // namespace automation
