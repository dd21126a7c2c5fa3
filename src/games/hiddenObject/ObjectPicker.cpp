/*
 * Sorts a level's findable objects by type once, then deals them out round by round. A chosen
 * object leaves its list for good, so later rounds draw from what is left, and a round can come
 * out smaller than asked.
 */
#include "games/hiddenObject/ObjectPicker.h"

#include "framework/GameState.h"
#include "framework/core/Utility.h"

namespace games {

using namespace framework;
using namespace platform;

namespace {

constexpr std::size_t featuresFirst = 3;
constexpr double normalChance = 0.7;

HiddenObjectItems ofType(HiddenObjectItems items, std::string_view type) {
    std::erase_if(items, [&](const auto& item) { return item->myType != type; });
    return items;
}

} // namespace

ObjectPicker::ObjectPicker(const HiddenObjectItems& findable)
    : alwaysItemList(ofType(findable, "always")), featureItemList(ofType(findable, "feature")),
      normalItemList(ofType(findable, "normal")) {
    // Has to come before the shuffles, which could put some other object at the front.
    if (!normalItemList.empty())
        GameState::set("levelGroupName", normalItemList.front()->myData.attribute("name"));
    Utility::shuffleKnuth(featureItemList);
    Utility::shuffleKnuth(normalItemList);
}

FindRound ObjectPicker::selectActiveItems(std::size_t count) {
    HiddenObjectItems chosen;
    const auto take = [&](HiddenObjectItems& list, std::size_t most) {
        for (; most > 0 && chosen.size() < count && !list.empty(); --most) {
            chosen.push_back(std::move(list.back()));
            chosen.back()->active = true;
            list.pop_back();
        }
    };
    take(alwaysItemList, count);
    take(featureItemList, featuresFirst);
    // A draw from an empty feature list adds nothing, and the loop draws again. It ends once the
    // normal objects run out, even if features remain.
    while (chosen.size() < count && !normalItemList.empty())
        take(randomUnit() < normalChance ? normalItemList : featureItemList, 1);
    return {chosen, chosen.size()};
}

} // namespace games
