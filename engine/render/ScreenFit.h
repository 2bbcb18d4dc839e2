#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/Geometry.h"

namespace engine {

// How the logical visible area (from the stage's (0, 0)) lies on an output: a window, a
// page's canvas, a picture. The same mapping serves drawing (output = pixels) and input
// (output = window coordinates of the pointer).
//
// When the output's shape is close to the area's (no further off than the screens the
// area is chosen for: 16:9 and 16:10 against 800 x 480, 4:3 and 5:4 against 800 x 600,
// and a little for odd pixel counts), the area is stretched over the whole output.
// Beyond that (a phone at 2:1, a window dragged to any shape) it keeps its proportions:
// one scale both ways, centred on whole output units, with bands of the backdrop on two
// sides.
struct ScreenFit {
    // The most the area is stretched one way against the other to fill an output.
    static constexpr double kMostStretch = 1.08;

    double areaWidth = 800, areaHeight = 480;
    double outputWidth = 800, outputHeight = 480;

    bool valid() const { return areaWidth > 0 && areaHeight > 0 && outputWidth > 0 && outputHeight > 0; }
    // Whether the area covers the whole output (stretched to it); otherwise bands show.
    bool fills() const {
        if (!valid()) return true;
        const double stretch = (outputWidth / areaWidth) / (outputHeight / areaHeight);
        return stretch <= kMostStretch && stretch >= 1 / kMostStretch;
    }
    double scaleX() const { return !valid() ? 1 : fills() ? outputWidth / areaWidth : uniform(); }
    double scaleY() const { return !valid() ? 1 : fills() ? outputHeight / areaHeight : uniform(); }
    // Where the area's (0, 0) lies on the output.
    double offsetX() const { return valid() && !fills() ? std::round((outputWidth - areaWidth * uniform()) / 2) : 0; }
    double offsetY() const { return valid() && !fills() ? std::round((outputHeight - areaHeight * uniform()) / 2) : 0; }
    // The part of the output the area covers.
    Rect picture() const { return {offsetX(), offsetY(), areaWidth * scaleX(), areaHeight * scaleY()}; }
    // Stage space to output space.
    Matrix view() const { return {scaleX(), 0, 0, scaleY(), offsetX(), offsetY()}; }
    Point toStage(Point output) const { return {(output.x - offsetX()) / scaleX(), (output.y - offsetY()) / scaleY()}; }
    Point toOutput(Point stage) const { return {stage.x * scaleX() + offsetX(), stage.y * scaleY() + offsetY()}; }

private:
    double uniform() const { return std::min(outputWidth / areaWidth, outputHeight / areaHeight); }
};

}  // namespace engine
