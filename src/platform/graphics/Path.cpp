/*
 * Builds outlines from segments, and finds their bounds and whether a point lies inside. The
 * shapes are put together from the four basic steps and all run in the same direction, so that
 * overlaps add to the winding number instead of cancelling. Hit tests walk the outline as straight
 * edges, with curves cut into pieces and open parts closed.
 */
#include "platform/graphics/Path.h"

#include "platform/base/Numbers.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

/// How far along its tangents the control points of a quarter circle lie.
constexpr double quarterCircle = 0.5522847498;

/// Calls `edge` with the ends of each straight piece of the closed, flattened outline.
template <class Edge>
void forEachEdge(const std::vector<Path::Segment>& segments, Edge edge) {
    constexpr int piecesPerCurve = 8;
    Point start;
    Point at;
    const auto lineTo = [&](Point to) { edge(std::exchange(at, to), to); };
    for (const auto& [verb, to, control1, control2] : segments) {
        if (verb == Path::Verb::Line) {
            lineTo(to);
        } else if (verb == Path::Verb::Curve) {
            // Kept apart because `lineTo` moves `at`, while every piece is computed from the start
            // of the curve.
            const Point from = at;
            for (int piece = 1; piece <= piecesPerCurve; ++piece) {
                // For the last piece t is 1 and s is 0, so the curve ends exactly on `to`.
                const double t = double(piece) / piecesPerCurve;
                const double s = 1 - t;
                lineTo(from * (s * s * s) + control1 * (3 * s * s * t) + control2 * (3 * s * t * t) +
                       to * (t * t * t));
            }
        } else {
            // A new outline closes the one before it, as filling does. After a Close, `at` is back
            // at `start`, and a following line sets out from there.
            lineTo(start);
            if (verb == Path::Verb::Move)
                start = at = to;
        }
    }
    lineTo(start);
}

} // namespace

Path& Path::moveTo(Point point) {
    // The control points repeat the point so that `bounds` can take in all three without looking
    // at the verb.
    pieces.push_back({Verb::Move, point, point, point});
    return *this;
}

Path& Path::lineTo(Point point) {
    // A path that begins with a line starts at (0, 0).
    if (pieces.empty())
        moveTo({});
    pieces.push_back({Verb::Line, point, point, point});
    return *this;
}

Path& Path::curveTo(Point control1, Point control2, Point point) {
    if (pieces.empty())
        moveTo({});
    pieces.push_back({Verb::Curve, point, control1, control2});
    return *this;
}

Path& Path::close() {
    if (!pieces.empty()) {
        // The last point is repeated so that the bounds do not grow; the outline itself returns to
        // its latest Move.
        const Point last = pieces.back().to;
        pieces.push_back({Verb::Close, last, last, last});
    }
    return *this;
}

Path& Path::addRect(const Rect& rect) {
    return moveTo(rect.origin())
        .lineTo({rect.right(), rect.y})
        .lineTo({rect.right(), rect.bottom()})
        .lineTo({rect.x, rect.bottom()})
        .close();
}

Path& Path::addRoundRect(const Rect& rect, double radius) {
    // The radius is held to half the shorter side: 30 on a 100 x 40 rectangle becomes 20.
    const double fitting = std::min({radius, rect.width / 2, rect.height / 2});
    return fitting > 0 ? addRounded(rect, fitting, fitting) : addRect(rect);
}

Path& Path::addEllipse(const Rect& bounds) {
    return addRounded(bounds, bounds.width / 2, bounds.height / 2);
}

Path& Path::addCircle(Point center, double radius) {
    return addEllipse(Rect{center.x, center.y, 0, 0}.inflated(radius, radius));
}

Path& Path::addRounded(const Rect& rect, double radiusX, double radiusY) {
    // `before` and `after` lead from the corner to the ends of the arc. With a radius of 10 the
    // control points lie about 4.48 from the corner, which is 5.52 from the ends.
    const auto round = [&](Point corner, Point before, Point after) {
        const double rest = 1 - quarterCircle;
        lineTo(corner + before).curveTo(corner + before * rest, corner + after * rest, corner + after);
    };
    moveTo({rect.x + radiusX, rect.y});
    round({rect.right(), rect.y}, {-radiusX, 0}, {0, radiusY});
    round({rect.right(), rect.bottom()}, {0, -radiusY}, {-radiusX, 0});
    round({rect.x, rect.bottom()}, {radiusX, 0}, {0, -radiusY});
    round(rect.origin(), {0, radiusY}, {radiusX, 0});
    return close();
}

// A matrix that mirrors also reverses the direction, so the copy's overlap with an unmirrored
// shape cancels in `contains`.
Path& Path::addPath(const Path& other, const Matrix& matrix) {
    for (const auto& [verb, to, control1, control2] : other.pieces)
        pieces.push_back({verb, matrix.map(to), matrix.map(control1), matrix.map(control2)});
    return *this;
}

// Control points count as well, so the result can exceed the curve: one from (0, 0) to (10, 0)
// with both controls at y = 10 reaches only 7.5, but the bounds reach 10.
Rect Path::bounds() const {
    if (pieces.empty())
        return {};
    Point low{infinity, infinity};
    Point high = low * -1;
    for (const Segment& segment : pieces) {
        for (Point point : {segment.to, segment.control1, segment.control2}) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Path::contains(Point point) const {
    int winding = 0;
    forEachEdge(pieces, [&](Point from, Point to) {
        // Counting an end on the row as above it makes a corner shared by two edges count once,
        // and leaves out level edges, which would divide by zero below.
        const bool crossesRow = (from.y <= point.y) != (to.y <= point.y);
        // Only edges to the right count. For (5, 5) in a 10 x 10 rectangle at the origin, the
        // right edge gives 1 and the left edge nothing, so the point is inside.
        if (crossesRow && point.x < mix(from.x, to.x, (point.y - from.y) / (to.y - from.y)))
            winding += to.y > from.y ? 1 : -1;
    });
    return winding != 0;
}

} // namespace platform
