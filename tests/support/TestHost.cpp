/*
 * Stands in for real windows: each opened stage gets a Screen, which collects the stage's damage
 * and paints it into a picture when asked to draw.
 */
#include "support/TestHost.h"

#include "platform/Application.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/Canvas.h"

namespace support {

using namespace platform;

bool TestHost::Screen::update(bool draw) {
    std::vector<Rect> areas = stage->takeDamage();
    const bool changed = !areas.empty();
    // The damage has already been taken from the stage, so it is merged into undrawn for the next
    // drawing call. Dropping it would leave those areas stale.
    if (!draw) {
        for (const Rect& area : areas)
            undrawn = undrawn.united(area);
        return changed;
    }

    const Size size = stage->windowSize();
    if (!pixels || pixels->size() != size)
        pixels = make<Picture>(toInt(size.width), toInt(size.height));
    if (!undrawn.empty())
        areas.push_back(std::exchange(undrawn, {}));
    if (!areas.empty()) {
        Canvas canvas(*pixels);
        stage->render(canvas, areas);
    }
    return changed;
}

void TestHost::openWindow(const Ref<Stage>& stage, const WindowOptions&) {
    if (!screens.empty())
        utilityStages.push_back(stage);
    screens.push_back({stage, InputRouter(*stage, [] { Application::current().close(); })});
}

void TestHost::closeWindows() {
    utilityStages.clear();
    screens.clear();
}

} // namespace support
