#pragma once

namespace engine {

// Real time as the platform sees it, in seconds. Both platforms move it by one frame's
// duration per tick (the window paces its ticks to the wall clock), so a run replayed in
// the window times its tweens exactly as it does headless.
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
