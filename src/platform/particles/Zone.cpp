/*
 * Builds functions that draw a random point from a shape each time they are called. They hold
 * copies of their parameters, so they can outlive the call that made them.
 */
#include "platform/particles/Zone.h"

#include "platform/base/Numbers.h"
#include "platform/base/Random.h"

#include <cmath>

namespace platform {

Zone pointZone(Point point) {
    return [point] { return point; };
}

Zone lineZone(Point from, Point to) {
    return [=] { return from + (to - from) * randomUnit(); };
}

Zone discZone(double radius) {
    // A disc is a ring without a hole, taken through the full turn.
    return sectorZone(0, radius, -pi, pi);
}

// For radii 0 and 10, a middle draw of 50 gives a radius of about 7.07, which splits the disc into
// equal areas.
Zone sectorZone(double innerRadius, double outerRadius, double fromAngle, double toAngle) {
    return [=] {
        // Drawing the square of the radius spreads the points evenly over the area.
        const double radius = std::sqrt(randomBetween(innerRadius * innerRadius, outerRadius * outerRadius));
        const double angle = randomBetween(fromAngle, toAngle);
        return Point{std::cos(angle), std::sin(angle)} * radius;
    };
}

} // namespace platform
