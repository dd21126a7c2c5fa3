#pragma once

#include "games/hiddenObject/ObjectPicker.h"

namespace games {

/// Chooses the rounds of a level that is searched group by group.
class GroupSearch {
public:
    GroupSearch() = default;
    /// Draws some of the objects into play, and at least one; the others are hidden. There must be some.
    explicit GroupSearch(const HiddenObjectItems& findable);

    bool allFound() const;
    /// Makes the next group with something left active, and names it in `levelGroupName`. The first pass over
    /// the groups asks for some of each, and later ones for the rest. Once all is found, it asks for nothing.
    FindRound setupGroupFind();

private:
    void drawIntoPlay(const platform::Ref<HiddenObjectItem>& item);
    /// Gives the number of objects that are active now.
    std::size_t activate(const std::string& groupName);

    HiddenObjectItems allItemsList;
    std::vector<std::string> itemGroupNames;
    /// Groups taken up so far, over all passes.
    std::size_t groupsVisited = 0;
};

} // namespace games
