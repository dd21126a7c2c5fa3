/*
 * Builds the two display objects that mark an item's place in the scene. The circle is drawn
 * around its own origin, so setting its position to the area's centre centres it, while the bitmap
 * is positioned by the area's origin.
 */
#include "games/objectMemory/Targets.h"

#include "games/common/Scenes.h"

namespace games {

using namespace platform;

namespace {

constexpr SolidPaint circleFill{white, 0.5};
constexpr SolidPaint circleOutline{black, 0.75};
constexpr double outlineWidth = 3;

} // namespace

Ref<Shape> makeTargetCircle(const XmlElement& item) {
    const auto circle = make<Shape>();
    const Path outline = Path().addCircle({}, placementRadius);
    circle->fill(outline, circleFill).stroke(outline, circleOutline, outlineWidth);
    circle->setPosition(areaOf(item).center());
    return circle;
}

Ref<Bitmap> makeObjectBitmap(const XmlElement& item) {
    const auto bitmap = make<Bitmap>(pictureOf(item));
    bitmap->setPosition(areaOf(item).origin());
    return bitmap;
}

} // namespace games
