#pragma once
#include "engine/core/Geometry.h"

namespace engine {

// The logical visible area (from the stage's (0, 0)) stretched over a whole output in
// both directions, proportions not kept. The same mapping serves drawing (output =
// pixels) and input (output = window coordinates of the pointer).
struct ExactFit {
    double areaWidth = 800, areaHeight = 480;
    double outputWidth = 800, outputHeight = 480;

    bool valid() const { return areaWidth > 0 && areaHeight > 0 && outputWidth > 0 && outputHeight > 0; }
    double scaleX() const { return valid() ? outputWidth / areaWidth : 1; }
    double scaleY() const { return valid() ? outputHeight / areaHeight : 1; }
    // Stage space to output space.
    Matrix view() const { return {scaleX(), 0, 0, scaleY(), 0, 0}; }
    Point toStage(Point output) const { return {output.x / scaleX(), output.y / scaleY()}; }
    Point toOutput(Point stage) const { return {stage.x * scaleX(), stage.y * scaleY()}; }
};

}  // namespace engine
