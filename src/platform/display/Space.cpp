/*
 * Places nodes in three dimensions and projects them back onto a flat ground. A placement is built
 * by of, carried up through the parents by then, and turned by projectedOnto into a map seen from
 * the eye that eyeOver finds.
 */
#include "platform/display/Space.h"

#include "platform/base/Numbers.h"
#include "platform/display/Stage.h"

#include <cmath>

namespace platform {
namespace {

struct Eye {
    Point center;
    double distance;
};

/// In the coordinates of `ground`.
Eye eyeOver(const Container* ground) {
    constexpr Size sizeOffStage{600, 1024};
    const Stage* stage = ground ? ground->stage() : nullptr;
    const Size size = stage ? stage->size() : sizeOffStage;

    const Container* holder = ground;
    while (holder && !holder->perspective())
        holder = holder->parent();
    const Perspective perspective =
        holder ? *holder->perspective() : Perspective{.center = Rect::of(size).center()};

    // The distance at which the field of view spans the width: 600 units at 90 degrees give 300 /
    // tan(45°) = 300. Over a ground scaled by 2 that becomes 150 of its own units.
    const double distance = size.width / 2 / std::tan(toRadians(perspective.fieldOfView) / 2);
    if (!ground)
        return {perspective.center, distance};
    return {ground->globalToLocal(perspective.center), distance / ground->globalMatrix().largestScale()};
}

} // namespace

Space Space::of(const Node& node) {
    const double sinX = std::sin(toRadians(node.rotationX())), cosX = std::cos(toRadians(node.rotationX()));
    const double sinY = std::sin(toRadians(node.rotationY())), cosY = std::cos(toRadians(node.rotationY()));
    const Matrix turn = Matrix::rotation(node.rotation());

    // The order matters: scale, turn about x, then y, then within the parent's plane, and move
    // last. With rotationY at 90 the x axis becomes (0, 0, -1), towards the viewer.
    Space scaling, aboutX, aboutY, placing;
    scaling.xAxis.x = node.scaleX();
    scaling.yAxis.y = node.scaleY();
    aboutX.yAxis = {0, cosX, sinX};
    aboutX.zAxis = {0, -sinX, cosX};
    aboutY.xAxis = {cosY, 0, -sinY};
    aboutY.zAxis = {sinY, 0, cosY};
    placing.xAxis = {turn.a, turn.b, 0};
    placing.yAxis = {turn.c, turn.d, 0};
    placing.origin = {node.x(), node.y(), 0};
    return scaling.then(aboutX).then(aboutY).then(placing);
}

// Turns a direction only; then adds the parent's origin for positions.
Space::Vector Space::turn(Vector vector) const {
    const auto along = [&](double Vector::*axis) {
        return vector.x * xAxis.*axis + vector.y * yAxis.*axis + vector.z * zAxis.*axis;
    };
    return {along(&Vector::x), along(&Vector::y), along(&Vector::z)};
}

Space Space::then(const Space& parent) const {
    Space result;
    result.xAxis = parent.turn(xAxis);
    result.yAxis = parent.turn(yAxis);
    result.zAxis = parent.turn(zAxis);
    const Vector offset = parent.turn(origin);
    result.origin = {offset.x + parent.origin.x, offset.y + parent.origin.y, offset.z + parent.origin.z};
    return result;
}

Homography Space::projectedOnto(const Container* ground) const {
    const Eye eye = eyeOver(ground);
    Homography map;
    int column = 0;
    // A point becomes (x + center.x * depth) / (1 + depth). With x = 100, z = 300, a distance of
    // 300 and the centre at 40, that is 140 / 2 = 70. The z axis plays no part, since the plane
    // has z = 0.
    for (const Vector& vector : {xAxis, yAxis, origin}) {
        const double depth = vector.z / eye.distance;
        map.rows[0][column] = vector.x + eye.center.x * depth;
        map.rows[1][column] = vector.y + eye.center.y * depth;
        map.rows[2][column++] = depth;
    }
    map.rows[2][2] += 1;
    return map;
}

} // namespace platform
