#pragma once

#include <optional>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double length() const;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect of(Size size) { return {0, 0, size.width, size.height}; }
    /// The smallest rectangle around the four points.
    static Rect around(Point a, Point b, Point c, Point d);

    bool operator==(const Rect&) const = default;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point origin() const { return {x, y}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    Size size() const { return {width, height}; }
    bool empty() const { return !(width > 0 && height > 0); }

    /// The left and top edges are inside, the right and bottom ones outside.
    bool contains(Point point) const;
    bool intersects(const Rect& other) const { return !intersected(other).empty(); }

    /// The point itself when it lies inside or on an edge.
    Point nearestPoint(Point point) const;

    Rect intersected(const Rect& other) const;
    /// An empty rectangle adds nothing, wherever it lies.
    Rect united(const Rect& other) const;
    Rect translated(Point offset) const { return {x + offset.x, y + offset.y, width, height}; }
    Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
    /// Grown outwards to whole numbers.
    Rect roundedOut() const;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(Point offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    /// Clockwise on the screen.
    static Matrix rotation(double degrees);

    bool operator==(const Matrix&) const = default;

    /// This map followed by `next`.
    Matrix then(const Matrix& next) const;
    /// Absent when the map flattens the plane or is not finite.
    std::optional<Matrix> inverted() const;

    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The bounds of the mapped rectangle.
    Rect mapBounds(const Rect& rect) const;

    /// By how much the map stretches the axis that it stretches more.
    double largestScale() const;
};

} // namespace platform
