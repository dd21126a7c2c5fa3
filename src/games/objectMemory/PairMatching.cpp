/*
 * Turns taps on cards and circles into pairs. showMatchingPopup opens the level with picks
 * blocked, and hideMatchingPopup or, without an instruction, showMatchingPopup itself starts the
 * clock and frees them. Each tap fills one of two slots, and checkMatchingItems judges once both
 * are full. Every way back to play goes through allowNewMatch, which empties the slots.
 */
#include "games/objectMemory/PairMatching.h"

#include "games/common/Sounds.h"
#include "games/objectMemory/ObjectMemoryDisplay.h"
#include "platform/tween/Tween.h"

namespace games {

using namespace platform;

namespace {

// Seconds.
constexpr double nonMatchingDelay = 0.8;
constexpr double readingTime = 1.5;
/// The second half of a double tap on the way into the level must not end its preview.
constexpr double doubleTapTime = 0.3;

} // namespace

void PairMatching::showMatchingPopup() {
    ObjectMemoryInterface& game = list.game();
    const bool preview = game.rules().preview;
    const auto awaitStart = [this] { list.hidePopupOnPress([this] { hideMatchingPopup(); }); };
    allowSelect = false;
    // With a preview the circles have to wait for hideMatchingPopup, which first removes the
    // flashing pictures.
    if (!preview)
        list.addPlacementSpots();

    // Each instruction's flag is used up as it is read. The first preview also books the text that
    // follows once it is dismissed.
    if (std::exchange(preview ? game.firstMatchingPreview : game.firstMatching, false)) {
        game.secondMatchingPreview = game.secondMatchingPreview || preview;
        list.showPopup(preview ? instructions::firstPreview : instructions::firstMatching);
        delayedCall(game.level(), readingTime, awaitStart);
    } else if (preview) {
        list.showPopup(instructions::preview);
        delayedCall(game.level(), doubleTapTime, awaitStart);
    } else {
        game.startLevel();
        allowNewMatch();
    }
}

void PairMatching::hideMatchingPopup() {
    ObjectMemoryInterface& game = list.game();
    game.startLevel();
    if (std::exchange(game.secondMatchingPreview, false)) {
        list.showPopup(instructions::afterFirstPreview);
        list.hidePopupOnPress();
    }
    if (game.rules().preview) {
        game.removeFlashingSpots();
        list.addPlacementSpots();
        for (const auto& spot : list.placementSpots()) {
            spot->previewPicture();
            spot->correctItem->hideItem();
        }
    }
    allowNewMatch();
}

void PairMatching::allowNewMatch() {
    allowSelect = true;
    selectedItem = nullptr;
    selectedSpot = nullptr;
}

// A filled slot ignores further taps, so a pick cannot be changed before the other half is chosen.
void PairMatching::tapItem(ObjectMemoryDisplayItem& card) {
    if (!allowSelect || selectedItem)
        return;
    selectedItem = &card;
    card.revealItem();
    checkMatchingItems();
}

void PairMatching::tapSpot(ObjectMemoryPlacementSpot& spot) {
    if (!allowSelect || selectedSpot)
        return;
    selectedSpot = &spot;
    spot.fadePictureIn();
    checkMatchingItems();
}

void PairMatching::checkMatchingItems() {
    if (!selectedItem || !selectedSpot) {
        playSound("buttonClick");
    } else if (ObjectMemoryPlacementSpot& spot = *selectedSpot;
               spot.correctItem.get() == selectedItem.get()) {
        ++matchingStreak;
        selectedItem->markAsFound();
        // The slots are emptied before the list handles the circle, as that may finish the level.
        allowNewMatch();
        list.handleCorrectItem(spot);
    } else {
        playSound("missedClick");
        matchingStreak = 0;
        // Both wrong picks stay in view and block new ones for 0.8 seconds, until enableSelection
        // turns them back.
        allowSelect = false;
        delayedCall(list.game().level(), nonMatchingDelay, [this] { enableSelection(); });
        if (list.game().rules().penalizesMisses())
            list.game().penalize();
    }
}

void PairMatching::enableSelection() {
    // The slots are weak references, so either pick may be gone after the delay; play is freed
    // regardless.
    if (selectedSpot && selectedItem) {
        selectedSpot->fadePictureOut();
        selectedItem->hideItem();
    }
    allowNewMatch();
}

} // namespace games
