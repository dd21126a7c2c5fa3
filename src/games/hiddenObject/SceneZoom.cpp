/*
 * Shows the scene through a fixed window, scaled about its centre by pinches and moved by pans.
 * Both gestures and bringIntoView() end in panBy(), which holds the zoomed scene within its
 * limits.
 */
#include "games/hiddenObject/SceneZoom.h"

#include "games/common/Scenes.h"
#include "platform/display/Shape.h"

namespace games {

using namespace platform;

namespace {

constexpr double largestZoom = 2;
constexpr double edgeOfView = 80;

} // namespace

SceneZoom::SceneZoom(const Ref<Node>& scene) : zoomed(add<Container>()) {
    zoomed->setPosition(sceneArea.center());
    zoomed->addChild(scene)->setPosition(sceneArea.center() * -1);
    const auto view = add<Shape>();
    view->fillRect(sceneArea, black);
    setMask(view);

    zoomGesture.connect(*this,
                        [this](const GestureEvent& pinch) { zoomBy((pinch.scaleX + pinch.scaleY) / 2); });
    panGesture.connect(*this, [this](const GestureEvent& pan) {
        panBy(globalToLocal(pan.position + pan.offset) - globalToLocal(pan.position));
    });
}

void SceneZoom::bringIntoView(Point scenePoint) {
    const Point seen = zoomed->matrix().map(scenePoint - sceneArea.center());
    // A point already 80 or more inside the window gives a zero offset; one 30 from the left edge
    // asks for a move of 50 to the right.
    panBy(sceneArea.inflated(-edgeOfView, -edgeOfView).nearestPoint(seen) - seen);
}

void SceneZoom::zoomBy(double factor) {
    zoomed->setScale(std::clamp(currentZoom() * factor, 1.0, largestZoom));
    // Zooming out shrinks the room for panning, so the old position is clamped again.
    panBy({});
}

void SceneZoom::panBy(Point offset) {
    const Point center = sceneArea.center();
    // None at zoom 1, and at 1.5 half the centre's coordinates either way.
    const Point overhang = center * (currentZoom() - 1);
    const Point shift = zoomed->position() + offset - center;
    zoomed->setPosition(center + Point{std::clamp(shift.x, -overhang.x, overhang.x),
                                       std::clamp(shift.y, -overhang.y, overhang.y)});
}

} // namespace games
