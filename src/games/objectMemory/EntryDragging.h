#pragma once

#include "games/objectMemory/ObjectMemoryPlacementSpot.h"

namespace games {

class ObjectMemoryDisplay;

/// How the player answers in classic mode: by dragging entries onto circles. It is a member of the list.
class EntryDragging {
public:
    explicit EntryDragging(ObjectMemoryDisplay& list) : list(list) {}

    void startMoveItem(ObjectMemoryDisplayItem& entry);
    /// Sends the entry that is being dragged, if any, back to the list.
    void cancel();

private:
    void updateItemMove();
    void endMoveItem();
    void checkItemPlacement(ObjectMemoryDisplayItem& entry, ObjectMemoryPlacementSpot& spot);
    /// Gives the entry that was being dragged, or null.
    ObjectMemoryDisplayItem* letGo();

    ObjectMemoryDisplay& list;
    platform::Weak<ObjectMemoryDisplayItem> selectedItem;
    platform::Owner drag;
};

} // namespace games
