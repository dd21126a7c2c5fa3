/*
 * Lays a desaturated snapshot of the scene over the live one, with glowing grey copies of objects
 * on top, and takes both away again. The snapshot pointer tells whether anything is showing, while
 * a separate flag tells whether a fade-out may still begin.
 */
#include "games/hiddenDetective/Xray.h"

#include "games/hiddenDetective/HiddenDetectiveItem.h"
#include "games/hiddenDetective/SearchTool.h"

namespace games {

using namespace platform;

namespace {

constexpr double greyingSeconds = 0.1;
constexpr double fadeSeconds = 1;

} // namespace

Xray::Xray() {
    ignorePointer();
}

void Xray::doXray(const Node& scene) {
    clear();
    open = true;
    xrayBitmap = make<Bitmap>(photograph(scene));
    // Index 0 keeps the picture beneath the layer of copies, which was added at construction.
    addChildAt(xrayBitmap, 0);
    xrayBitmap->setAlpha(0);
    tween(*xrayBitmap, greyingSeconds).adjustColor(desaturated);
    tween(*xrayBitmap, fadeSeconds).alpha(1);
}

void Xray::addGlowingCopy(const XmlElement& entry) {
    const auto copy = copies->add<HiddenDetectiveItem>(entry);
    desaturate(*copy->myBitmap);
    copy->revealWithGlow();
}

void Xray::hideXray() {
    // The flag drops at once, so a second call during the fade-out cannot start another fade.
    if (!std::exchange(open, false))
        return;
    copies->removeChildren();
    tween(*xrayBitmap, fadeSeconds).alpha(0).onComplete(*this, [this] {
        clear();
        closed.emit();
    });
}

void Xray::clear() {
    open = false;
    copies->removeChildren();
    if (const auto picture = std::exchange(xrayBitmap, nullptr))
        picture->removeFromParent();
}

} // namespace games
