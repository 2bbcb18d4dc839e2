#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/display/DisplayObject.h"
#include "engine/tween/Ease.h"

namespace engine {

// Target values of a tween; properties left empty are not animated.
struct TweenProps {
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
};

// Animates display properties over real time (the platform clock).
class Tweens {
public:
    explicit Tweens(const Clock* clock = nullptr) : clock_(clock) {}
    void setClock(const Clock* clock) { clock_ = clock; }

    struct Handle {
        std::weak_ptr<bool> running;
        bool isRunning() const { auto r = running.lock(); return r && *r; }
    };
    // Starts from the object's current values. A duration of 0 or less completes on the
    // next update. The callback runs once, when the tween completes (not when it is
    // cancelled or its object is gone).
    Handle start(const DisplayPtr& target, TweenProps to, double seconds, Ease e,
                 std::function<void()> onComplete = {});
    // Stops every tween of the object without calling completions.
    void cancel(const DisplayObject* target);
    void cancelAll();
    bool isRunning(const DisplayObject* target) const;
    // Applies the tweens at the clock's time; called once per tick.
    void update();
    size_t count() const { return active_.size(); }

private:
    struct Active {
        DisplayRef target;
        const DisplayObject* raw;
        TweenProps from, to;
        double startTime, duration;
        Ease ease;
        std::function<void()> onComplete;
        std::shared_ptr<bool> running;
    };
    double now() const { return clock_ ? clock_->seconds() : 0; }
    const Clock* clock_;
    std::vector<Active> active_;
};

}  // namespace engine
