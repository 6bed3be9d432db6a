// Small value types shared by the whole engine: colours, points, bounds and 2D affine transforms.
#pragma once

#include <algorithm>
#include <cmath>

namespace eng {

// A colour with channels from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // From channels of 0 to 255 (halves such as 127.5 are allowed).
    static constexpr Color rgb255(float r, float g, float b, float a = 255) {
        return Color{r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    friend bool operator==(const Color&, const Color&) = default;
};

struct Point {
    float x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// An axis-aligned box in some coordinate space.
struct Bounds {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;

    float width() const { return xMax - xMin; }
    float height() const { return yMax - yMin; }
    bool contains(float x, float y) const {
        return x >= xMin && x <= xMax && y >= yMin && y <= yMax;
    }
    bool empty() const { return xMax < xMin || yMax < yMin; }
    static Bounds none() { return Bounds{1, 1, 0, 0}; }
    // The smallest box around points (none when there are none).
    template <class Points>
    static Bounds around(const Points& points) {
        Bounds r = none();
        for (const auto& p : points) r = r.empty() ? Bounds{p.x, p.y, p.x, p.y} : r.including(p);
        return r;
    }
    Bounds including(const auto& p) const {
        return {std::min(xMin, p.x), std::min(yMin, p.y), std::max(xMax, p.x), std::max(yMax, p.y)};
    }
    Bounds united(const Bounds& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(xMin, o.xMin), std::min(yMin, o.yMin), std::max(xMax, o.xMax),
                std::max(yMax, o.yMax)};
    }
    Bounds intersected(const Bounds& o) const {
        return {std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax),
                std::min(yMax, o.yMax)};
    }
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    // Translation, then rotation (degrees, clockwise on screen since y grows downwards), then
    // scale.
    static Affine trs(float x, float y, float degrees, float sx, float sy) {
        float rad = degrees * 3.14159265358979f / 180.f;
        float cs = std::cos(rad), sn = std::sin(rad);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
    Affine operator*(const Affine& o) const {  // this after o
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Point apply(float x, float y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    // The axis-aligned box around a transformed box.
    Bounds apply(const Bounds& r) const {
        if (r.empty()) return r;
        Point pts[4] = {apply(r.xMin, r.yMin), apply(r.xMax, r.yMin), apply(r.xMax, r.yMax),
                        apply(r.xMin, r.yMax)};
        return Bounds::around(pts);
    }
    float determinant() const { return a * d - b * c; }
    bool invertible() const { return std::fabs(determinant()) > 1e-12f; }
    Affine inverse() const {
        float det = determinant();
        if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace eng
