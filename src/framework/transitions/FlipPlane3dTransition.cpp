/*
 * Hangs one bitmap on a pivot at half the screen's height and turns the pivot by 180 degrees,
 * changing the picture once past halfway.
 */
#include "framework/transitions/FlipPlane3dTransition.h"

namespace framework {

using namespace platform;

void FlipPlane3dTransition::build() {
    const double middle = oldScreen().size().height / 2;
    pivot = manager->add<Container>();
    pivot->setY(middle);
    layer = pivot->add<Bitmap>(oldScreen().clone());
    layer->setY(-middle);
}

void FlipPlane3dTransition::draw(double t) {
    const double progress = cubicInterpolate(t);
    // The sign of scaleY marks whether the change is done. The mirroring makes up for the half
    // turn: at a height of 600, y goes from -300 to 300 and the picture reaches upwards from
    // there.
    if (progress > 0.5 && layer->scaleY() > 0) {
        layer->setPicture(newScreen().clone());
        layer->setScaleY(-1);
        layer->setY(pivot->y());
    }
    pivot->setRotationX(progress * 180);
}

} // namespace framework
