#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine {

Tweens::Handle Tweens::start(const DisplayPtr& target, TweenProps to, double seconds, Ease e,
                             std::function<void()> onComplete) {
    if (!target) return {};
    TweenProps from{target->x(), target->y(), target->scaleX(), target->scaleY(), target->rotation(), target->alpha()};
    auto running = std::make_shared<bool>(true);
    active_.push_back({target, target.get(), from, to, now(), seconds, e, std::move(onComplete), running});
    return Handle{running};
}

void Tweens::cancel(const DisplayObject* target) {
    std::erase_if(active_, [&](Active& a) {
        if (a.raw != target) return false;
        *a.running = false;
        return true;
    });
}

void Tweens::cancelAll() {
    for (auto& a : active_) *a.running = false;
    active_.clear();
}

bool Tweens::isRunning(const DisplayObject* target) const {
    return std::any_of(active_.begin(), active_.end(), [&](const Active& a) { return a.raw == target; });
}

void Tweens::update() {
    double t = now();
    // Completions may start or cancel tweens; collect them and run them afterwards.
    std::vector<std::function<void()>> done;
    std::vector<Active> keep;
    for (auto& a : active_) {
        DisplayPtr obj = a.target.lock();
        if (!obj || !*a.running) {
            *a.running = false;
            continue;
        }
        // Clock seconds are counted frames turned into a double: an elapsed time that is
        // a whole number of frames can come out a hair short of the duration, which would
        // cost a tween a frame depending on when it started. What lies within rounding of
        // the end is the end.
        const double elapsed = t - a.startTime;
        const double slack = 1e-9 * std::max(1.0, std::abs(t));
        double p = a.duration <= 0 || elapsed >= a.duration - slack ? 1.0 : std::clamp(elapsed / a.duration, 0.0, 1.0);
        double k = ease(a.ease, p);
        auto mix = [k](const std::optional<double>& from, double to) { return *from + (to - *from) * k; };
        if (a.to.x) obj->setX(mix(a.from.x, *a.to.x));
        if (a.to.y) obj->setY(mix(a.from.y, *a.to.y));
        if (a.to.scaleX) obj->setScaleX(mix(a.from.scaleX, *a.to.scaleX));
        if (a.to.scaleY) obj->setScaleY(mix(a.from.scaleY, *a.to.scaleY));
        if (a.to.rotation) obj->setRotation(mix(a.from.rotation, *a.to.rotation));
        if (a.to.alpha) obj->setAlpha(mix(a.from.alpha, *a.to.alpha));
        if (p >= 1.0) {
            *a.running = false;
            if (a.onComplete) done.push_back(std::move(a.onComplete));
        } else {
            keep.push_back(std::move(a));
        }
    }
    active_ = std::move(keep);
    for (auto& f : done) f();
}

}  // namespace engine
