#pragma once
// The monkey: a child let loose on the whole game, through the real host and module.
//
// A session is reproducible from its seed alone: the game's random source and the
// finger's choices both derive from it. Each session taps named elements and random
// points, drags, holds and moves, presses the back key, sends the application to the
// background and back, and waits; most sessions also steer (they favour the elements a
// screen or stage answers, and sometimes pick the next level on a tutorial page) so that
// short runs reach every stage, the makeup room and the win screen. After every action
// and every tick the game's invariants are checked; the first one broken ends the
// session with a failure.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace soak {

struct Options {
    std::uint64_t seed = 1;
    int ticks = 20000;
    std::string assets;  // asset folder
    std::string module;  // game module file
    bool trace = false;  // print every action on standard error
    // While a stage is played, the chance at each step that the game is sent to the
    // background (and so paused) before anything else is done; 0 leaves it to the
    // monkey's usual mix, where that is rare.
    double pauses = 0;
};

struct Failure {
    std::string invariant;  // short name ("base screen", "back key", ...)
    std::uint64_t tick = 0;  // ticks into the session
    std::string detail;
};

struct Report {
    std::uint64_t seed = 0;
    int ticks = 0;     // ticks played
    int launches = 0;  // the game is launched again after it asks to exit
    // What the session saw: "state menu", "screens Welcome_Limelight ExitScreen_Limelight",
    // "stage Step2_Limelight", "level-up Step3_Limelight", ...; each counted once.
    std::map<std::string, int> reached;
    std::map<std::string, int> presses;  // presses that landed, by the name of the target
    std::map<std::string, int> actions;  // actions taken, by kind
    std::vector<Failure> failures;       // at most one: the session ends at the first

    // One line per entry ("reached KEY", "press NAME N", "action KIND N", "fail ...",
    // "ticks N", "launches N"), for passing between processes; read() takes it back.
    std::string write() const;
    bool readLine(const std::string& line);
};

// Plays one session. `afterTick`, when given, is called after every tick with the ticks
// played so far and the report as it stands (a measurement's hook).
Report play(const Options& options, const std::function<void(int, const Report&)>& afterTick = {});

// The invariants in play, one line each, for the report's heading.
std::vector<std::string> invariantNames();

}  // namespace soak
