#include "framework/transitions/pageTurn/PageTurnTransition.h"

#include "framework/transitions/pageTurn/PageV.h"
#include "platform/display/Stage.h"

#include <cmath>

namespace framework {

using namespace platform;

namespace {

constexpr double fieldOfView = 25;
/// A little short of the true value, so that a page at 90 degrees still shows its front.
constexpr double radiansPerDegree = 0.0174532;
constexpr double wholeTurn = 180;

// Each strip leads the one before it by a factor, which shrinks from one angle on; from a second one on,
// the page settles flat.
constexpr double curl = 1.25;
constexpr double curlLoss = 0.37;
constexpr double uncurlsFrom = 65;
constexpr double settlesFrom = 140;

} // namespace

Page::Angles PageTurnTransition::stripAngles(double degrees) {
    const double growth =
        curl - std::max(0.0, degrees - uncurlsFrom) / (settlesFrom - uncurlsFrom) * curlLoss;
    const double settled = std::max(0.0, degrees - settlesFrom) / (wholeTurn - settlesFrom);

    Page::Angles angles;
    double curled = -degrees * radiansPerDegree;
    double previous = 0;
    for (int strip = 0; strip < Page::NUM_COLS; ++strip, curled *= growth) {
        const double absolute = curled - (wholeTurn * radiansPerDegree - std::abs(curled)) * settled;
        angles.push_back(absolute - std::exchange(previous, absolute));
    }
    return angles;
}

void PageTurnTransition::build() {
    const Rect screen = oldScreen().rect();
    const bool across = direction == Page::Direction::Across;
    const Point spine = across ? Point{screen.width / 2, 0} : Point{0, screen.height / 2};

    addLayer();
    layerPixels().copyPixels(newScreen(), screen.translated(spine), spine);
    page = across ? manager->add<Page>(manager->bitmap1, manager->bitmap2)
                  : manager->add<PageV>(manager->bitmap1, manager->bitmap2);
    page->setPosition(spine);
    manager->setPerspective({fieldOfView, Rect::of(manager->stage()->size()).center()});
    draw(0);
}

void PageTurnTransition::draw(double t) {
    Page::Angles angles = stripAngles(wholeTurn * quadInterpolate(t));
    page->update(angles);
}

} // namespace framework
