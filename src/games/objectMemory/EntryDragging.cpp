/*
 * Carries an entry with the pointer from press to release and judges the drop. startMoveItem ties
 * the frame and release callbacks to drag, and letGo ends both, whether the entry goes back to the
 * list or onto a circle. A wrong entry stays on its circle until it is dragged off or another
 * takes its place.
 */
#include "games/objectMemory/EntryDragging.h"

#include "games/common/Sounds.h"
#include "games/objectMemory/ObjectMemoryDisplay.h"
#include "games/objectMemory/Targets.h"
#include "platform/display/Stage.h"

namespace games {

using namespace platform;

namespace {

constexpr Rgb wrongColor = 0xFF0000;

} // namespace

void EntryDragging::startMoveItem(ObjectMemoryDisplayItem& entry) {
    cancel();
    if (std::exchange(list.game().firstPlayDrag, false))
        list.hidePopup();
    // The entry may be lying on a circle from a wrong drop. If that circle still held it, dropping
    // it there again would send it back to the list as the previous entry.
    for (const auto& spot : list.placementSpots()) {
        if (spot->placedItem.get() == &entry)
            spot->placedItem = nullptr;
    }
    selectedItem = &entry;
    entry.drawOriginalSize();
    entry.parent()->bringToFront(entry);
    updateItemMove();
    everyFrame(drag, [this] { updateItemMove(); });
    list.stage()->pointerUp.connect(drag, [this] { endMoveItem(); });
}

void EntryDragging::cancel() {
    if (ObjectMemoryDisplayItem* entry = letGo())
        entry->returnToListPosition();
}

// Ends the drag without moving the entry, so the caller decides where it goes. The result is also
// null if the entry no longer exists.
ObjectMemoryDisplayItem* EntryDragging::letGo() {
    drag.cancelCallbacks();
    for (const auto& spot : list.placementSpots())
        spot->setGlowing(false);
    return std::exchange(selectedItem, nullptr).get();
}

void EntryDragging::updateItemMove() {
    const Point pointer = list.pointerPosition();
    selectedItem->centerOn(pointer);
    for (const auto& spot : list.placementSpots())
        spot->setGlowing(spot->reaches(pointer));
}

void EntryDragging::endMoveItem() {
    const auto& spots = list.placementSpots();
    // Where circles overlap, the first in the list takes the entry.
    const auto taker = std::ranges::find_if(
        spots, [this](const auto& spot) { return spot->reaches(list.pointerPosition()); });
    if (taker == spots.end())
        cancel();
    else
        checkItemPlacement(*letGo(), **taker);
}

void EntryDragging::checkItemPlacement(ObjectMemoryDisplayItem& entry, ObjectMemoryPlacementSpot& spot) {
    entry.centerOn(spot.center());
    if (const auto previous = std::exchange(spot.placedItem, &entry))
        previous->returnToListPosition();
    if (spot.correctItem.get() == &entry) {
        entry.setVisible(false);
        // This takes the spot out of the display, so it must not be used afterwards.
        list.handleCorrectItem(spot);
        return;
    }
    playSound("missedClick");
    entry.setFilters({strongGlow(wrongColor)});
    list.game().perfectRound = false;
    if (list.game().rules().penalizesMisses())
        list.game().penalize();
}

} // namespace games
