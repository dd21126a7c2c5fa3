/*
 * Draws the circle on an object's place and fades the object's picture in and out over it. The
 * fades and the hint go through showPicture, which gives them a known starting point. A hint is
 * final: once hinted is set, both fades return at once, so other play cannot hide it.
 */
#include "games/objectMemory/ObjectMemoryPlacementSpot.h"

#include "games/objectMemory/Targets.h"

namespace games {

using namespace platform;

namespace {

constexpr double fadeInSeconds = 0.3;
constexpr double fadeOutSeconds = 0.5;

} // namespace

ObjectMemoryPlacementSpot::ObjectMemoryPlacementSpot(Ref<ObjectMemoryDisplayItem> entry)
    : correctItem(std::move(entry)), circle(addChild(makeTargetCircle(correctItem->myData))) {
    // A large picture must not take the presses that are meant for a neighbour.
    const auto pictureLayer = add<Container>();
    pictureLayer->ignorePointer();
    hintBitmap = pictureLayer->addChild(correctItem->getHintBitmap());
    hintBitmap->setVisible(false);
}

// Comparing squares saves the root. The rim is outside: with a radius of 5, a point 3 across and 4
// down gives 25, which is not less than 25.
bool ObjectMemoryPlacementSpot::reaches(Point point) const {
    const Point away = point - center();
    return away.x * away.x + away.y * away.y < placementRadius * placementRadius;
}

void ObjectMemoryPlacementSpot::setGlowing(bool glowing) {
    circle->setFilters(glowing ? Filters{strongGlow(white)} : Filters{});
}

void ObjectMemoryPlacementSpot::previewPicture() {
    hintBitmap->setFilters({softShadow});
    fadePictureOut();
}

void ObjectMemoryPlacementSpot::fadePictureIn() {
    if (hinted)
        return;
    showPicture(0);
    tween(*hintBitmap, fadeInSeconds).alpha(1);
}

void ObjectMemoryPlacementSpot::fadePictureOut() {
    if (hinted)
        return;
    showPicture(1);
    tween(*hintBitmap, fadeOutSeconds).alpha(0).ease(Ease::QuadIn);
}

void ObjectMemoryPlacementSpot::showHint() {
    hinted = true;
    showPicture(1);
    flashCycle.start(*hintBitmap);
}

// A fade that is still running would go on changing the alpha set here, so it is killed first.
void ObjectMemoryPlacementSpot::showPicture(double alpha) {
    killTweensOf(*hintBitmap);
    hintBitmap->setVisible(true);
    hintBitmap->setAlpha(alpha);
}

} // namespace games
