#pragma once

#include "games/objectMemory/ObjectMemoryPlacementSpot.h"

namespace games {

class ObjectMemoryDisplay;

/// How the player answers in matching mode: by picking a card and a circle, in either order. It is a member
/// of the list.
class PairMatching {
public:
    explicit PairMatching(ObjectMemoryDisplay& list) : list(list) {}

    /// Opens a level with whichever instruction is due. Picks are blocked until the play starts.
    void showMatchingPopup();
    void allowNewMatch();
    void tapItem(ObjectMemoryDisplayItem& card);
    void tapSpot(ObjectMemoryPlacementSpot& spot);

    /// Pairs found in a row in this level.
    unsigned matchingStreak = 0;

private:
    void hideMatchingPopup();
    void checkMatchingItems();
    void enableSelection();

    ObjectMemoryDisplay& list;
    platform::Weak<ObjectMemoryDisplayItem> selectedItem;
    platform::Weak<ObjectMemoryPlacementSpot> selectedSpot;
    bool allowSelect = true;
};

} // namespace games
