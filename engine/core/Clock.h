#pragma once

namespace engine {

// Real time as the platform sees it, in seconds. The window platform reads the system
// clock; the headless one moves by one frame's duration per tick.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double seconds() const = 0;
};

// A clock that only moves when told; tests and the headless platform use it.
class ManualClock : public Clock {
public:
    double seconds() const override { return now_; }
    void advance(double dt) { now_ += dt; }
    void set(double t) { now_ = t; }

private:
    double now_ = 0;
};

}  // namespace engine
