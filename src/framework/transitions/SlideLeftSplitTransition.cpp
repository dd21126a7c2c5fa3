/*
 * Paints the layer black in each frame, then fills each half with what is left of the old picture,
 * followed by the start of the same half of the new one. The strip between the halves stays black.
 */
#include "framework/transitions/SlideLeftSplitTransition.h"

#include <cmath>

namespace framework {

using namespace platform;

namespace {

constexpr double seam = 2;

} // namespace

void SlideLeftSplitTransition::build() {
    addLayer();
}

void SlideLeftSplitTransition::draw(double t) {
    const double middle = oldScreen().size().width / 2;
    // Moves in whole pixels and ends at middle - seam, where drawHalf() has no old width left.
    const double scrolled = std::floor(cubicInterpolate(t) * (middle - seam));
    layerPixels().fillRect(layerPixels().rect(), opaque(black));
    drawHalf(0, scrolled);
    drawHalf(middle + seam / 2, scrolled);
}

void SlideLeftSplitTransition::drawHalf(double left, double scrolled) const {
    const Size screen = oldScreen().size();
    const double width = (screen.width - seam) / 2;
    // With a width of 600 and 100 scrolled, 198 columns of the old screen remain and 101 of the
    // new one follow, which fills the 299 of the half.
    const double oldWidth = screen.width / 2 - seam - scrolled;
    layerPixels().copyPixels(oldScreen(), {left + scrolled, 0, oldWidth, screen.height}, {left, 0},
                             Picture::Blend::Over);
    layerPixels().copyPixels(newScreen(), {left, 0, width - oldWidth, screen.height}, {left + oldWidth, 0},
                             Picture::Blend::Over);
}

} // namespace framework
