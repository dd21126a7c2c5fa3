#pragma once

#include "games/hiddenObject/HiddenObjectItem.h"

namespace games {

/// What a round of finding asks for.
struct FindRound {
    /// The objects for the find list. Those of a group are not listed.
    HiddenObjectItems activeItemList;
    std::size_t itemsToFind = 0;
};

/// Chooses the objects of a level's rounds, each at most once.
class ObjectPicker {
public:
    ObjectPicker() = default;
    /// Takes the findable objects in the order of building. The first "normal" one names `levelGroupName`.
    explicit ObjectPicker(const HiddenObjectItems& findable);

    /// Makes up to `count` objects active: the "always" ones, three "feature" ones, then mostly "normal"
    /// ones.
    FindRound selectActiveItems(std::size_t count);

private:
    HiddenObjectItems alwaysItemList;
    HiddenObjectItems featureItemList;
    HiddenObjectItems normalItemList;
};

} // namespace games
