#include "games/hiddenDetective/MagnifyingGlass.h"

#include "framework/core/AssetLibrary.h"
#include "games/common/Scenes.h"
#include "platform/base/Numbers.h"

namespace games {

using namespace framework;
using namespace platform;

namespace {

constexpr double magnifyingRadius = 90;
/// How far the lens's centre lies above the finger.
constexpr double magnifyingOffsetY = 140;
constexpr double highestLens = -110;
constexpr Point lensCenter{magnifyingRadius, magnifyingRadius};
/// Of the lens's square within the glass picture.
constexpr Point lensInset{13, 13};
constexpr double magnification = 30;
constexpr Rgb noDisplacement = 0x7F7F7F;

/// Red falls from left to right and blue from top to bottom, so each pixel shows one nearer the centre.
Ref<Picture> createMagnifyingCircle() {
    constexpr int side = 2 * static_cast<int>(magnifyingRadius);
    const auto level = [](int place) { return static_cast<Rgb>(255 - 255 * place / (side - 1)); };
    const auto map = make<Picture>(side, side, opaque(noDisplacement));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if ((Point{x + 0.5, y + 0.5} - lensCenter).length() <= magnifyingRadius)
                map->setPixel(x, y, opaque(level(x) << static_cast<int>(Channel::Red) | level(y)));
        }
    }
    return map;
}

} // namespace

MagnifyingGlass::MagnifyingGlass(const Node& scene)
    : SearchTool(scene), glass(add<Bitmap>(AssetLibrary::getBitmap(pictureName))),
      xyFilter{createMagnifyingCircle(), {}, Channel::Red, Channel::Blue, magnification, magnification} {
    glass->setAlpha(0);
    maskCircle->fillCircle(lensCenter, magnifyingRadius, black);
}

Ref<Node> MagnifyingGlass::makeBand() {
    const auto picture = AssetLibrary::getBitmap(pictureName);
    const Size glassSize = picture ? picture->size() : Size{};
    const auto band = make<Shape>();
    band->fillRect(Rect{0, -glassSize.height, SCENE_WIDTH, glassSize.height}.inflated(glassSize.width, 0),
                   black);
    band->setPointerEnabled(false);
    return band;
}

void MagnifyingGlass::bringUp() {
    lookThrough(maskCircle);
    lensCorner.reset();
    glass->setAlpha(1);
}

void MagnifyingGlass::moveTo(Point pointer) {
    // On whole pixels the map lines up with the lens, and the glass is a plain copy.
    const Point corner{roundHalfUp(pointer.x - magnifyingRadius),
                       std::max(highestLens, roundHalfUp(pointer.y - magnifyingRadius - magnifyingOffsetY))};
    if (std::exchange(lensCorner, corner) == corner)
        return;
    maskCircle->setPosition(corner);
    glass->setPosition(corner - lensInset);
    // The filter starts where the visible part of the scene does.
    xyFilter.mapOffset = {std::min(corner.x, 0.0), std::min(corner.y, 0.0)};
    sceneBitmap->setFilters({xyFilter});
}

} // namespace games
