/*
 * Draws a random part of the objects into play, shuffles their group names and then visits the
 * groups in turn, making the unfound objects of one group active for each round. One running
 * counter drives this: its remainder picks the group, and its value tells whether the first pass
 * is still on.
 */
#include "games/hiddenObject/GroupSearch.h"

#include "framework/GameState.h"
#include "framework/core/Utility.h"

namespace games {

using namespace framework;
using namespace platform;

namespace {

constexpr double inPlayChance = 0.6;

} // namespace

GroupSearch::GroupSearch(const HiddenObjectItems& findable) {
    for (const auto& item : findable) {
        if (randomUnit() < inPlayChance)
            drawIntoPlay(item);
        else
            item->setVisible(false);
    }
    // With nothing in play, `allFound` would be true at once and the first round would ask for
    // nothing.
    if (allItemsList.empty())
        drawIntoPlay(findable.at(randomIndex(findable.size())));
    Utility::shuffleKnuth(itemGroupNames);
}

void GroupSearch::drawIntoPlay(const Ref<HiddenObjectItem>& item) {
    item->setVisible(true);
    allItemsList.push_back(item);
    if (std::ranges::count(itemGroupNames, item->groupName) == 0)
        itemGroupNames.push_back(item->groupName);
}

bool GroupSearch::allFound() const {
    return std::ranges::all_of(allItemsList, &HiddenObjectItem::wasFound);
}

FindRound GroupSearch::setupGroupFind() {
    while (!allFound()) {
        const bool firstPass = groupsVisited < itemGroupNames.size();
        const std::string& groupName = itemGroupNames[groupsVisited++ % itemGroupNames.size()];
        // A group with nothing left gives 0 and is passed over. With four unfound, the first pass
        // asks for one to four of them, though all four are active.
        if (const std::size_t unfound = activate(groupName)) {
            GameState::set("levelGroupName", groupName);
            return {{}, firstPass ? 1 + randomIndex(unfound) : unfound};
        }
    }
    return {};
}

std::size_t GroupSearch::activate(const std::string& groupName) {
    for (const auto& item : allItemsList)
        item->active = item->groupName == groupName && !item->wasFound;
    return static_cast<std::size_t>(std::ranges::count_if(allItemsList, &HiddenObjectItem::active));
}

} // namespace games
