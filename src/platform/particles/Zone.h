#pragma once

#include "platform/base/Geometry.h"

#include <functional>

namespace platform {

/// Picks a point at random: where a particle is born, or how fast it moves then.
using Zone = std::function<Point()>;

Zone pointZone(Point point = {});
Zone lineZone(Point from, Point to);
/// Around the origin.
Zone discZone(double radius);
/// A piece of a ring around the origin. Angles are radians, clockwise from the right.
Zone sectorZone(double innerRadius, double outerRadius, double fromAngle, double toAngle);

} // namespace platform
