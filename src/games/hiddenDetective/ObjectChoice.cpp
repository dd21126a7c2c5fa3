/*
 * Orders the candidates by chance or by name length, drops those at the foot of the scene when the
 * tutorial needs the room, and keeps the front of the reversed list.
 */
#include "games/hiddenDetective/ObjectChoice.h"

#include "framework/core/Utility.h"
#include "games/common/Scenes.h"

#include <map>

namespace games {

using namespace platform;

namespace {

constexpr std::size_t itemsToFindPerLevel = 3;
/// How many letters a name's luck can be worth.
constexpr double nameLuck = 45;
constexpr double footOfScene = SCENE_HEIGHT - 200;

void sortByLengthAndLuck(HiddenDetectiveItems& items) {
    // Each key is drawn once, before sorting, because a comparison that drew new luck each time
    // would give no consistent order. A 10-letter name with luck 30 scores 40 and beats a
    // 20-letter name with luck 15.
    std::map<Ref<HiddenDetectiveItem>, double> keys;
    for (const auto& item : items)
        keys[item] = randomBetween(0, nameLuck) + double(characterCount(item->myData.attribute("name")));
    std::ranges::sort(items, {}, [&](const auto& item) { return keys[item]; });
}

} // namespace

HiddenDetectiveItems selectActiveItems(HiddenDetectiveItems candidates, Variant variant,
                                       const Tutorial& tutorial) {
    if (variant == Variant::Words)
        sortByLengthAndLuck(candidates);
    else
        framework::Utility::shuffleKnuth(candidates);

    const auto liesAtFoot = [](const auto& item) { return item->y() >= footOfScene; };
    if (tutorial.needsFootOfScene() && !std::ranges::all_of(candidates, liesAtFoot))
        std::erase_if(candidates, liesAtFoot);

    // The sort leaves the highest keys last, so they must be brought to the front before the list
    // is cut.
    std::ranges::reverse(candidates);
    candidates.resize(std::min(candidates.size(), itemsToFindPerLevel));
    return candidates;
}

} // namespace games
