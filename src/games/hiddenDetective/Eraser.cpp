/*
 * Lays circles along the finger's path into a container given to `lookThrough`, and removes them
 * after a delay. `bringUp` has to come before `moveTo`, because it makes that container and
 * forgets the last hold's position.
 */
#include "games/hiddenDetective/Eraser.h"

#include "platform/display/Shape.h"
#include "platform/tween/Tween.h"

namespace games {

using namespace platform;

namespace {

constexpr double lemonRadius = 55;
constexpr double circleSeconds = 3;
/// A frame's movement must exceed it on one axis.
constexpr double stillness = 3;
constexpr double fadeDelay = 0.8;
constexpr double fadeSeconds = 1.5;

} // namespace

void Eraser::bringUp() {
    lemonMask = make<Container>();
    previousPointer.reset();
    lookThrough(lemonMask);
}

void Eraser::moveTo(Point pointer) {
    // The stored point moves on even when no circle is laid, so movement is measured from the
    // previous call. The first call after `bringUp` has nothing to compare with and lays a circle
    // at once.
    const std::optional<Point> before = std::exchange(previousPointer, pointer);
    if (before && std::abs(pointer.x - before->x) <= stillness &&
        std::abs(pointer.y - before->y) <= stillness)
        return;
    Shape& circle = lemonMask->add<Shape>()->fillCircle(pointer, lemonRadius, black);
    delayedCall(circle, circleSeconds, [&circle] { circle.removeFromParent(); });
}

void Eraser::release(Practice practice) {
    if (practice == Practice::Learning)
        tween(*sceneBitmap, fadeSeconds).delay(fadeDelay).alpha(0).onComplete(*this, [this] { coverUp(); });
}

} // namespace games
