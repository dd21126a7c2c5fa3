/*
 * Gives a scene's picture its look and its reaction to being found. Colour mode decides both:
 * there the picture starts grey and is coloured in, elsewhere it flares and fades out. Colouring
 * acts on the bitmap, while flares and fades act on the container around it.
 */
#include "games/common/SceneObject.h"

#include "framework/GameState.h"
#include "games/common/Scenes.h"

namespace games {

using namespace framework;
using namespace platform;

namespace {

constexpr GlowFilter flareGlow{.blurX = 5, .blurY = 5};
constexpr double coloringSeconds = 1;
constexpr double vanishingDelay = 0.75;
constexpr double vanishingSeconds = 0.5;

} // namespace

void desaturate(Node& node) {
    node.setFilters({ColorMatrixFilter::adjusting(desaturated)});
}

SceneObject::SceneObject(const XmlElement& entry, double flareSeconds)
    : myData(entry), myType(cleanType(entry)), myBitmap(add<Bitmap>(pictureOf(entry))),
      flareSeconds(flareSeconds) {
    setPosition(areaOf(entry).origin());
    if (isGhost())
        setAlpha(0);
    if (GameState::vars().colorMode.isTrue()) {
        // The grey sits on the bitmap, so `found` can clear the container's filters without
        // bringing the colour back at a stroke.
        desaturate(*myBitmap);
        isColored = false;
    }
}

void SceneObject::found() {
    active = false;
    // Must come before the resets and the flare, or a running hint could go on changing the same
    // properties.
    hint.cancelCallbacks();
    if (GameState::vars().colorMode.isTrue()) {
        setColorTransform({});
        setFilters({});
        colorItem();
        return;
    }
    flare();
    // The fade waits 0.75 seconds and takes 0.5, so the object is hidden 1.25 seconds after it is
    // found.
    tween(*this, vanishingSeconds).delay(vanishingDelay).alpha(0).onComplete(*this, [this] {
        setVisible(false);
    });
}

void SceneObject::colorItem() {
    // The exchange makes a second call do nothing.
    if (!std::exchange(isColored, true))
        tween(*myBitmap, coloringSeconds).adjustColor({});
}

Tween SceneObject::flare() {
    return tween(*this, flareSeconds).tint(white).glow(flareGlow);
}

double SceneObject::distanceTo(Point scenePoint) const {
    // For a rectangle from (100, 100) to (150, 150), the point (180, 100) is 30 away.
    const Rect area = myBitmap->localBounds().translated(position());
    return (scenePoint - area.nearestPoint(scenePoint)).length();
}

} // namespace games
