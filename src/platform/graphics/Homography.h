#pragma once

#include "platform/base/Geometry.h"

#include <array>

namespace platform {

/// A plane as seen in perspective: the rows give x * w, y * w and w from (x, y, 1).
struct Homography {
    std::array<std::array<double, 3>, 3> rows{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

    static Homography of(const Matrix& matrix);

    /// This map followed by `next`.
    Homography then(const Homography& next) const;

    Point map(Point point) const;
    /// Empty when part of the rectangle lies behind the viewer.
    Rect mapBounds(const Rect& rect) const;
    /// The affine map that is as good over `rect`, to a fraction of a unit, if there is one.
    std::optional<Matrix> flattened(const Rect& rect) const;

private:
    double depthAt(Point point) const { return rows[2][0] * point.x + rows[2][1] * point.y + rows[2][2]; }
};

} // namespace platform
