#pragma once
#include <map>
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
    ArtRef art;          // Kind::Graphic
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
    // The latest label at or before frame; empty if none.
    const std::string& labelAt(int frame) const;  // empty before the first label
};

// Keyframe values of a placement at a frame (tweened where the key says so).
Keyframe keyAt(const Placement& p, int frame);

}  // namespace engine
