/*
 * Joins rectangles and builds, chains, inverts and applies 2D affine transforms. Results are
 * returned as new values and the operands stay unchanged. A rectangle without area counts as
 * nothing, both in a union and under a transform.
 */
#include "engine/core/Geometry.h"

#include <numbers>

namespace engine {

Rect Rect::united(const Rect& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(right(), o.right()), btm = std::max(bottom(), o.bottom());
    return {l, t, r - l, btm - t};
}

Matrix Matrix::compose(double x, double y, double sx, double sy, double rotationDeg) {
    double r = rotationDeg * std::numbers::pi / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    // Exact values for right angles keep pixel tests and copies exact.
    if (std::fmod(rotationDeg, 90.0) == 0.0) {
        cs = std::round(cs);
        sn = std::round(sn);
    }
    // Scaling comes before rotation, so sx scales the whole first column: scales 2 and 3 at 90
    // degrees give a=0, b=2, c=-3, d=0.
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
}

Matrix Matrix::operator*(const Matrix& o) const {
    return {a * o.a + c * o.b,          b * o.a + d * o.b,          a * o.c + c * o.d,
            b * o.c + d * o.d,          a * o.tx + c * o.ty + tx,   b * o.tx + d * o.ty + ty};
}

Matrix Matrix::inverted() const {
    double det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is undone through the inverted linear part: scale 2 with tx 10 gives scale 0.5
    // with tx -5.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Matrix::applyToRect(const Rect& r) const {
    if (r.empty()) return {};
    // Rotation can make any corner the outermost, so all four are measured: 10 by 4 at the origin,
    // turned 90 degrees, spans x -4 to 0 and y 0 to 10.
    Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                  apply({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rt = p[0].x, bt = p[0].y;
    for (auto& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rt = std::max(rt, q.x);
        bt = std::max(bt, q.y);
    }
    return {l, t, rt - l, bt - t};
}

}  // namespace engine
