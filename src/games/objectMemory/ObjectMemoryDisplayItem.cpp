/*
 * Builds what one entry of the list shows and switches it between its states. formatItemDisplay
 * has to come first, since it fits the list picture to the cell and makes the card and the check
 * mark. In matching mode the picture lies on the card's face, where it is turned, dimmed and
 * ticked. Otherwise the entry swaps its fitted picture for the full-size one and back, and moves
 * as a whole.
 */
#include "games/objectMemory/ObjectMemoryDisplayItem.h"

#include "games/common/Plates.h"
#include "games/common/Scenes.h"
#include "games/objectMemory/Targets.h"

namespace games {

using namespace platform;

namespace {

constexpr SolidPaint backFill{0xFF0000, 0.5};
constexpr double foundAlpha = 0.3;

} // namespace

ObjectMemoryDisplayItem::ObjectMemoryDisplayItem(XmlElement item, Weak<Bitmap> scenePicture,
                                                 const MemoryRules& rules)
    : myData(std::move(item)), revealBitmap(std::move(scenePicture)), rules(rules),
      myBitmap(make<Bitmap>(rules.challenge ? withoutShadow(pictureOf(myData)) : pictureOf(myData))) {
    setHandCursor(true);
}

// Half the margin is left on each side: a cell of 100 by 80 with a margin of 10 gives a picture
// area of 90 by 70 at (5, 5).
void ObjectMemoryDisplayItem::formatItemDisplay(const Format& format) {
    const Size inner{format.cell.width - format.margin, format.cell.height - format.margin};
    baseLayer->removeChildren();
    baseLayer->setPosition({format.margin / 2, format.margin / 2});

    showsPicture = format.itemStyle == "picture";
    listBitmap = fittedBitmap(showsPicture ? myBitmap->picture() : nullptr, inner);
    listBitmap->setFilters({softShadow});
    if (rules.challenge) {
        listBitmap->setColorTransform(ColorTransform::tint(black));
        myBitmap->setColorTransform(ColorTransform::tint(black));
    }

    if (rules.matching || format.drawBack)
        card = baseLayer->add<TurningCard>(inner, backFill, format.font);
    if (!rules.matching) {
        if (card)
            card->showBothSides();
        baseLayer->addChild(listBitmap);
        return;
    }
    card->face().addChild(listBitmap);
    card->show(rules.preview ? TurningCard::Side::Front : TurningCard::Side::Back);
    checkBitmap = baseLayer->addChild(fittedCheckMark(inner));
    checkBitmap->setVisible(false);
}

void ObjectMemoryDisplayItem::revealItem() {
    if (card)
        card->turnTo(TurningCard::Side::Front);
}

void ObjectMemoryDisplayItem::hideItem() {
    if (card)
        card->turnTo(TurningCard::Side::Back);
}

// The pointer is shut out before the early return, so a found entry without a picture is covered
// too.
void ObjectMemoryDisplayItem::markAsFound() {
    ignorePointer();
    if (!showsPicture || !checkBitmap)
        return;
    checkBitmap->setVisible(true);
    card->face().setAlpha(foundAlpha);
}

void ObjectMemoryDisplayItem::drawOriginalSize() {
    showOnly(myBitmap);
}

// Puts the middle of the entry, not its origin, on the point: with local bounds centred on (20,
// 10), the point (100, 50) gives the position (80, 40).
void ObjectMemoryDisplayItem::centerOn(Point point) {
    setPosition(point - localBounds().center());
}

void ObjectMemoryDisplayItem::returnToListPosition() {
    showOnly(listBitmap);
    setPosition(listPosition);
}

// This takes a card off the layer as well, and only formatItemDisplay makes a new one. Both
// pictures outlive their removal because the entry holds references to them.
void ObjectMemoryDisplayItem::showOnly(const Ref<Bitmap>& picture) {
    setFilters({});
    baseLayer->removeChildren();
    baseLayer->addChild(picture);
}

Ref<Bitmap> ObjectMemoryDisplayItem::getHintBitmap() const {
    return showsPicture ? makeObjectBitmap(myData) : make<Bitmap>();
}

} // namespace games
