/*
 * Draws the cross-fade into its layer and has a water effect on that layer stir it, with new drops
 * in each frame and a calming near the end.
 */
#include "framework/transitions/RippleTransition.h"

#include "platform/base/Random.h"

namespace framework {

using namespace platform;

namespace {

constexpr double strength = 50;
constexpr int cellSize = 16;
constexpr double raindropSize = 50;
constexpr double pointerDropSize = 30;
// As fractions of the transition's time.
constexpr double rainEnds = 0.1;
constexpr double calmingStarts = 0.75;

} // namespace

void RippleTransition::build() {
    CrossFadeTransition::build();
    water.emplace(*layer, strength, cellSize);
    // The water works on the layer, so it goes when the layer leaves the stage; draw() then does
    // no more than the fade.
    layer->removedFromStage.connect(*this, [this] { water.reset(); });
}

void RippleTransition::draw(double t) {
    CrossFadeTransition::draw(t);
    if (!water)
        return;
    const Size size = oldScreen().size();
    if (t < rainEnds)
        water->drop({randomBetween(0, size.width), randomBetween(0, size.height)}, raindropSize);
    water->drop(manager->pointerPosition(), pointerDropSize);
    // Just past 0.75 the factor is about 0.6; it is 0.4 at 0.8, and from 0.9 on it is held at 0.
    if (t > calmingStarts)
        water->setStrengthFactor(std::max(1 - (t - 0.65) * 4, 0.0));
}

} // namespace framework
