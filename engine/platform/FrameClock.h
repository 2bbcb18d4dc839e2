#pragma once
#include <cstdint>

#include "engine/core/Clock.h"

namespace engine {

// Time as the tick schedule counts it: each tick adds one frame's duration at the frame
// rate of the moment. Counted, not summed, so a second of ticks is exactly a second.
class FrameClock : public Clock {
public:
    double seconds() const override { return now_; }
    void tick(int framesPerSecond) {
        if (framesPerSecond != fps_) {
            base_ = now_;
            count_ = 0;
            fps_ = framesPerSecond > 0 ? framesPerSecond : 1;
        }
        ++count_;
        now_ = base_ + double(count_) / fps_;
    }

private:
    double now_ = 0, base_ = 0;
    std::uint64_t count_ = 0;
    int fps_ = 0;
};

}  // namespace engine
