#include "host/automation/Recorder.h"

#include <ostream>

#include "engine/core/Inspector.h"

namespace automation {

Recorder::~Recorder() { finish(); }

// The ticks after the last input belong to the run too.
void Recorder::finish() {
    if (finished_) return;
    writeHeader();
    if (pending_ > 0) out_ << "tick " << pending_ << "\n" << std::flush;
    pending_ = 0;
    finished_ = true;
}

void Recorder::writeHeader() {
    if (headerWritten_) return;
    headerWritten_ = true;
    out_ << "seed " << seed_ << "\n" << std::flush;
}

void Recorder::seed(std::uint64_t seed) {
    if (!headerWritten_ && pending_ == 0) seed_ = seed;
    else input("seed " + std::to_string(seed));
}

void Recorder::input(const std::string& line) {
    if (finished_) return;
    writeHeader();
    if (pending_ > 0) out_ << "tick " << pending_ << "\n";
    pending_ = 0;
    out_ << line << "\n" << std::flush;
}

// Shortest form that reads back: replaying lands on exactly the same point.
std::string Recorder::point(engine::Point p) {
    return engine::Inspector::format(p.x) + " " + engine::Inspector::format(p.y);
}

}  // namespace automation
