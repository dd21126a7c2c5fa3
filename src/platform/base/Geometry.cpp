/*
 * Computes with points, rectangles and affine maps in double precision. A rectangle is stored as
 * origin and size, so joining, cutting and growing work on its four edges and go back through
 * `fromEdges`. Those operations and `mapBounds` deal with empty rectangles first, because an empty
 * one still has a position that would distort the result.
 */
#include "platform/base/Geometry.h"

#include "platform/base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

Rect fromEdges(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

} // namespace

double Point::length() const {
    return std::hypot(x, y);
}

Rect Rect::around(Point a, Point b, Point c, Point d) {
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
    return fromEdges(left, top, right, bottom);
}

bool Rect::contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Point Rect::nearestPoint(Point point) const {
    return {std::max(x, std::min(point.x, right())), std::max(y, std::min(point.y, bottom()))};
}

Rect Rect::intersected(const Rect& other) const {
    if (empty() || other.empty())
        return {};
    const Rect common = fromEdges(std::max(x, other.x), std::max(y, other.y),
                                  std::min(right(), other.right()), std::min(bottom(), other.bottom()));
    // Rectangles from 0 to 10 and from 20 to 30 give a left edge of 20 and a right one of 10, so
    // the width is -10 and counts as empty.
    return common.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    if (other.empty())
        return *this;
    if (empty())
        return other;
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

Rect Rect::roundedOut() const {
    if (empty())
        return {};
    // Without the slack, rounding noise would add a whole row or column.
    constexpr double slack = 1e-6;
    // A right edge of 10.0000000001 stays at 10, while 10.2 still grows to 11.
    return fromEdges(std::floor(x + slack), std::floor(y + slack), std::ceil(right() - slack),
                     std::ceil(bottom() - slack));
}

Matrix Matrix::rotation(double degrees) {
    const double sine = std::sin(toRadians(degrees));
    const double cosine = std::cos(toRadians(degrees));
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::then(const Matrix& next) const {
    // The offset of this map goes through `next` as well: moving by 1 and then scaling by 2 moves
    // by 2.
    const Point offset = next.map({tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            offset.x,
            offset.y};
}

std::optional<Matrix> Matrix::inverted() const {
    constexpr double flat = 1e-12;
    const double determinant = a * d - b * c;
    // An infinity or not-a-number in any of the six fields makes this sum not finite, so one test
    // covers them all.
    if (!std::isfinite(determinant + tx + ty) || std::abs(determinant) < flat)
        return std::nullopt;
    const Matrix linear{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
    // Undoing runs backwards: the offset comes off first, then the linear part is reversed.
    return translation({-tx, -ty}).then(linear);
}

Rect Matrix::mapBounds(const Rect& rect) const {
    if (rect.empty())
        return {};
    // All four corners are needed, since a rotation can make any of them the outermost.
    return Rect::around(map(rect.origin()), map({rect.right(), rect.y}), map({rect.x, rect.bottom()}),
                        map({rect.right(), rect.bottom()}));
}

double Matrix::largestScale() const {
    // Unit steps along x and y land on (a, b) and (c, d) before the offset, so these lengths are
    // the two stretches.
    return std::max(std::hypot(a, b), std::hypot(c, d));
}

} // namespace platform
