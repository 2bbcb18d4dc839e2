#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Leaves.h"
#include "engine/tween/Ease.h"

namespace engine {

// The authored definition of a clip, as loaded from the symbol library. Shared by
// every instance of the symbol and never changed after loading.
struct Keyframe {
    int frame = 1;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    std::optional<Ease> tween;  // interpolate from this key to the next one
};

struct Placement {
    enum class Kind { Symbol, Graphic, Text };
    Kind kind = Kind::Symbol;
    std::string symbol;  // Kind::Symbol
    std::shared_ptr<const ArtRef> art;  // Kind::Graphic: shared by every graphic made from it
    TextStyle textStyle; // Kind::Text
    std::string text;
    Rect textBox;
    std::string name;    // instance name, may be empty
    int first = 1, last = 1;  // frame span, inclusive
    std::vector<Keyframe> keys;  // sorted by frame, at least one
    bool visible = true;
    std::optional<bool> mouseEnabled, mouseChildren;
};

struct Layer {
    std::string name;
    std::vector<Placement> placements;  // non-overlapping spans
};

struct Timeline {
    std::string symbol;
    std::string className;  // class linkage, may be empty
    std::string file;       // where it was defined
    int totalFrames = 1;
    std::vector<std::pair<int, std::string>> labels;  // sorted by frame
    std::vector<Layer> layers;  // back to front

    int frameOfLabel(std::string_view label) const;  // 0 if unknown
    // The last frame of the section a label starts: the frame before the next label, or
    // the last frame. 0 for an unknown label.
    int sectionEnd(std::string_view label) const;
    // The latest label at or before frame; empty if none.
    const std::string& labelAt(int frame) const;  // empty before the first label
};

// Keyframe values of a placement at a frame (tweened where the key says so).
Keyframe keyAt(const Placement& p, int frame);
// Where the last search for one placement's key ended. A playhead mostly moves forward,
// and every key passed on the way to an earlier frame is passed again for a later one.
struct KeyCursor {
    std::size_t index = 0;
    int frame = 0;
    bool used = false;
};
// keyAt, searching on from the cursor when the frame is not before the cursor's.
Keyframe keyAt(const Placement& p, int frame, KeyCursor& cursor);
// Whether keyAt(p, frame, cursor) would give the very key the cursor's last search gave,
// one held as it is (not tweened): what was applied then still stands.
inline bool keyStillHolds(const Placement& p, int frame, const KeyCursor& cursor) {
    const std::size_t i = cursor.index;
    return cursor.used && cursor.frame <= frame && i < p.keys.size() && !p.keys[i].tween &&
           (i + 1 == p.keys.size() || p.keys[i + 1].frame > frame);
}

}  // namespace engine
