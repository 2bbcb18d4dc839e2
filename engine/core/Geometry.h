#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool contains(Point p) const { return !empty() && p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    // Union that treats an empty rect as nothing.
    Rect united(const Rect& o) const;
    bool operator==(const Rect&) const = default;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    // The transform of a display object: scale, then rotate (degrees), then translate.
    static Matrix compose(double x, double y, double scaleX, double scaleY, double rotationDeg);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this after other: (this * other)(p) = this(other(p))
    Matrix operator*(const Matrix& o) const;
    // The inverse; all zeros when there is none (something scaled to nothing).
    Matrix inverted() const;
    bool invertible() const { return a * d - b * c != 0; }
    Rect applyToRect(const Rect& r) const;
    bool isTranslation() const { return a == 1 && b == 0 && c == 0 && d == 1; }
};

}  // namespace engine
