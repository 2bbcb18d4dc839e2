#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Stage;
class DisplayObject;
}  // namespace engine

namespace automation {

// What the protocol drives: the running application, in a window or headless.
class Driver {
public:
    virtual ~Driver() = default;
    virtual engine::Stage* stage() = 0;  // null before there is one
    virtual void tick() = 0;             // one display frame
    virtual void press(engine::Point p) = 0;
    virtual void release(engine::Point p) = 0;
    virtual void move(engine::Point p) = 0;
    virtual void backKey() = 0;
    virtual void activate() = 0;
    virtual void deactivate() = 0;
    virtual bool screenshot(const std::string& path, std::string& error) = 0;
    virtual std::uint64_t seed() const = 0;
    virtual void reseed(std::uint64_t seed) = 0;
};

class Recorder;

// Reads commands one line at a time and answers each with zero or more "event ..."
// lines and then exactly one "ok", "ok VALUE" or "error MESSAGE" (docs/automation.md).
class Runner {
public:
    // The recorder, when given, is told of the commands that change the run without
    // being input (set, seed); the driver's platform tells it of the inputs and ticks.
    Runner(Driver& driver, std::ostream& out, Recorder* recorder = nullptr);

    // Runs one line. Returns false once the run should end: after quit, or (when
    // stopOnFailure) after a failed command.
    bool execute(const std::string& line);
    void setStopOnFailure(bool on) { stopOnFailure_ = on; }
    bool failed() const { return failed_; }
    // Whether an expect or until did not hold.
    bool expectFailed() const { return expectFailed_; }
    bool quitRequested() const { return quit_; }
    std::uint64_t ticks() const { return ticks_; }

    // Exposed for tests: the answer to a query, or nullopt with error set. Line breaks
    // inside a value come as \n (and \r), so every reply stays one line.
    std::optional<std::string> query(const std::string& q, std::string& error);
    // The object a name path names (see docs); visibleOnly for pointer commands.
    engine::DisplayObject* find(const std::string& path, bool visibleOnly);

private:
    struct Reply {
        bool ok = true;
        std::string text;
    };
    std::optional<std::string> answer(const std::string& q, std::string& error);
    Reply run(const std::vector<std::string>& words);
    Reply pointer(const std::string& cmd, const std::vector<std::string>& words);
    Reply compare(const std::vector<std::string>& words, bool until);
    bool parseTarget(const std::vector<std::string>& words, size_t& at, engine::Point& p, std::string& error);
    void doTick();
    void flushEvents();

    Driver& driver_;
    std::ostream& out_;
    Recorder* recorder_;
    std::uint64_t ticks_ = 0;
    bool stopOnFailure_ = false, failed_ = false, expectFailed_ = false, quit_ = false;
};

}  // namespace automation
