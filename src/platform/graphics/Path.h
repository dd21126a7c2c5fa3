/*
 * Describes an outline as a list of segments, which callers extend by chained calls and can read
 * back for drawing.
 */
#pragma once

#include "platform/base/Geometry.h"

#include <vector>

namespace platform {

/// An outline of straight and curved pieces. Overlapping rectangles and ellipses add up.
class Path {
public:
    enum class Verb { Move, Line, Curve, Close };

    // A segment starts where the previous one ended. The control points matter for curves;
    // elsewhere they equal `to`.
    struct Segment {
        Verb verb;
        Point to;
        Point control1;
        Point control2;
    };

    Path& moveTo(Point point);
    Path& lineTo(Point point);
    Path& curveTo(Point control1, Point control2, Point point);
    Path& close();

    Path& addRect(const Rect& rect);
    Path& addRoundRect(const Rect& rect, double radius);
    Path& addEllipse(const Rect& bounds);
    Path& addCircle(Point center, double radius);
    Path& addPath(const Path& other, const Matrix& matrix);

    const std::vector<Segment>& segments() const { return pieces; }
    // Includes control points, so it may be larger than the curves.
    Rect bounds() const;
    bool contains(Point point) const;

private:
    // Expects radii of at most half the sides.
    Path& addRounded(const Rect& rect, double radiusX, double radiusY);

    std::vector<Segment> pieces;
};

} // namespace platform
