/*
 * Turns the time since run() into a fraction of lengthMs() and has the subclass draw it. run()
 * must come before update(), since it notes the start and has build() make what draw() uses.
 */
#include "framework/transitions/core/TimedTransition.h"

#include "platform/events/Schedule.h"

namespace framework {

using namespace platform;

void TimedTransition::run() {
    startMs = nowMs();
    build();
}

void TimedTransition::update() {
    const double t = (nowMs() - startMs) / lengthMs();
    // The frame that passes 1 completes without drawing, so draw() may not see exactly 1. A
    // negative t, as from a clock set back, completes too.
    if (t >= 0 && t <= 1)
        draw(t);
    else
        manager->complete();
}

void TimedTransition::addLayer(Smoothing smoothing) {
    layer = manager->add<Bitmap>(oldScreen().clone(), smoothing);
}

void TimedTransition::blendIntoLayer(const Picture& screen, double alpha) const {
    layerPixels().copyPixels(screen, screen.rect(), {}, Picture::Blend::Over, alpha);
}

} // namespace framework
