/*
 * Composes perspective maps, applies them to points and rectangles, and reduces them to an affine
 * matrix where that is close enough. An affine matrix enters with the bottom row 0, 0, 1, so its w
 * is 1 everywhere. Mapping divides by w, which `mapBounds` therefore tests first.
 */
#include "platform/graphics/Homography.h"

namespace platform {

Homography Homography::of(const Matrix& matrix) {
    return {{{{matrix.a, matrix.c, matrix.tx}, {matrix.b, matrix.d, matrix.ty}, {0, 0, 1}}}};
}

// Points are columns, so the product is `next` times this; the other way round, `next` would act
// first.
Homography Homography::then(const Homography& next) const {
    Homography product;
    for (int row = 0; row < 3; ++row) {
        const auto& factors = next.rows[row];
        for (int column = 0; column < 3; ++column)
            product.rows[row][column] =
                factors[0] * rows[0][column] + factors[1] * rows[1][column] + factors[2] * rows[2][column];
    }
    return product;
}

// With a bottom row of 0, 0.01, 1 and the others as in the identity, (50, 100) has w = 2 and lands
// on (25, 50).
Point Homography::map(Point point) const {
    const auto along = [&](const auto& row) { return row[0] * point.x + row[1] * point.y + row[2]; };
    return Point{along(rows[0]), along(rows[1])} * (1 / depthAt(point));
}

Rect Homography::mapBounds(const Rect& rect) const {
    constexpr double nearest = 0.01;
    std::array<Point, 4> corners{
        {rect.origin(), {rect.right(), rect.y}, {rect.x, rect.bottom()}, {rect.right(), rect.bottom()}}};
    for (Point& corner : corners) {
        // w is linear, so its least value over the rectangle is at a corner and four tests are
        // enough. The negated comparison also turns away NaN.
        if (!(depthAt(corner) > nearest))
            return {};
        corner = map(corner);
    }
    return Rect::around(corners[0], corners[1], corners[2], corners[3]);
}

// The affine map is built to agree at three corners, and the fourth shows how far perspective
// bends it. The sides are divisors, so `rect` must not be empty.
std::optional<Matrix> Homography::flattened(const Rect& rect) const {
    constexpr double tolerance = 0.1;
    const Point corner = map(rect.origin());
    const Point across = (map({rect.right(), rect.y}) - corner) * (1 / rect.width);
    const Point down = (map({rect.x, rect.bottom()}) - corner) * (1 / rect.height);
    const Matrix affine = Matrix::translation(rect.origin() * -1)
                              .then({across.x, across.y, down.x, down.y, corner.x, corner.y});

    const Point farCorner{rect.right(), rect.bottom()};
    return (affine.map(farCorner) - map(farCorner)).length() < tolerance ? std::optional(affine)
                                                                         : std::nullopt;
}

} // namespace platform
