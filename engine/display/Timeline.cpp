#include "engine/display/Timeline.h"

namespace engine {

int Timeline::frameOfLabel(std::string_view label) const {
    for (auto& [f, l] : labels)
        if (l == label) return f;
    return 0;
}

int Timeline::sectionEnd(std::string_view label) const {
    const int start = frameOfLabel(label);
    if (start == 0) return 0;
    for (const auto& [frame, name] : labels)
        if (frame > start) return frame - 1;
    return totalFrames;
}

const std::string& Timeline::labelAt(int frame) const {
    static const std::string none;
    const std::string* out = &none;
    for (auto& [f, l] : labels) {
        if (f > frame) break;
        out = &l;
    }
    return *out;
}

namespace {
// The values at frame, where key i is the last one at or before it.
Keyframe keyBetween(const Placement& p, int frame, size_t i) {
    const Keyframe& k = p.keys[i];
    if (!k.tween || i + 1 >= p.keys.size() || frame <= k.frame) return k;
    const Keyframe& n = p.keys[i + 1];
    double t = ease(*k.tween, double(frame - k.frame) / double(n.frame - k.frame));
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    Keyframe out;
    out.frame = frame;
    out.x = mix(k.x, n.x);
    out.y = mix(k.y, n.y);
    out.scaleX = mix(k.scaleX, n.scaleX);
    out.scaleY = mix(k.scaleY, n.scaleY);
    out.rotation = mix(k.rotation, n.rotation);
    out.alpha = mix(k.alpha, n.alpha);
    return out;
}
}  // namespace

Keyframe keyAt(const Placement& p, int frame) {
    KeyCursor fresh;
    return keyAt(p, frame, fresh);
}

Keyframe keyAt(const Placement& p, int frame, KeyCursor& cursor) {
    if (p.keys.empty()) return Keyframe{frame};
    // Every key the cursor passed had a frame at or before the cursor's frame, so at or
    // before this one too: the search from the start would pass them all the same.
    size_t i = cursor.used && cursor.frame <= frame && cursor.index < p.keys.size() ? cursor.index : 0;
    while (i + 1 < p.keys.size() && p.keys[i + 1].frame <= frame) ++i;
    cursor = {i, frame, true};
    return keyBetween(p, frame, i);
}

}  // namespace engine
