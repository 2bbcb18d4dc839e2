#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>

#include "engine/core/Geometry.h"

namespace automation {

// Writes a run's inputs in the automation language so that running the file as a script
// replays the run: the seed first, then every input after the ticks that separate it
// from the one before. Inputs come from wherever they arise (a script, or a person at
// the window), so the platform's input observer feeds it, not the script.
class Recorder {
public:
    explicit Recorder(std::ostream& out) : out_(out) {}
    // Writes what finish() writes, if it has not run.
    ~Recorder();
    // The run is over: writes the ticks after the last input (and the seed, if nothing
    // else came). Nothing more is written after it.
    void finish();
    // The run's seed. Until the first input it replaces the opening seed line (so a
    // replayed recording, which starts with its seed command, records the same file);
    // later it is recorded like an input.
    void seed(std::uint64_t seed);
    // One display frame went by.
    void tick() { ++pending_; }
    void input(const std::string& line);
    void press(engine::Point p) { input("press " + point(p)); }
    void release(engine::Point p) { input("release " + point(p)); }
    void move(engine::Point p) { input("move " + point(p)); }
    static std::string point(engine::Point p);

private:
    void writeHeader();
    std::ostream& out_;
    std::uint64_t pending_ = 0, seed_ = 0;
    bool headerWritten_ = false, finished_ = false;
};

}  // namespace automation
