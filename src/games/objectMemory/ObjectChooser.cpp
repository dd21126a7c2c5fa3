/*
 * Draws candidates at random and rejects those that lie out of view or too near an earlier choice.
 * A rejected candidate stays in the pool, for this call and later ones.
 */
#include "games/objectMemory/ObjectChooser.h"

#include "games/common/Scenes.h"
#include "games/objectMemory/Targets.h"
#include "platform/base/Random.h"

#include <cmath>

namespace games {

using namespace platform;

namespace {

/// The last one takes whatever it has drawn.
constexpr int maxAttempts = 100;

} // namespace

ObjectChooser ObjectChooser::forScene(const XmlElement& scene, double bottomMargin) {
    std::vector<Candidate> candidates;
    for (const XmlElement& item : scene.children("item")) {
        if (isFindable(item))
            candidates.push_back({item, areaOf(item)});
    }
    return {std::move(candidates), bottomMargin};
}

XmlElement ObjectChooser::selectRandomItem() {
    if (unchosen.empty())
        return {};
    // The limit makes the loop end even when no candidate fits, so a crowded scene still yields an
    // object.
    for (int attempt = 1;; ++attempt) {
        const auto drawn = unchosen.begin() + std::ptrdiff_t(randomIndex(unchosen.size()));
        if (attempt == maxAttempts || !overlappingItems(drawn->area)) {
            // Copied first, because erasing invalidates the iterator.
            const Candidate taken = *drawn;
            unchosen.erase(drawn);
            chosenCorners.push_back(taken.area.origin());
            return taken.item;
        }
    }
}

// Also true for an area whose centre is out of view. With a bottom margin of 100 the centre must
// lie above 695. Nearness is measured between the top left corners, not the centres.
bool ObjectChooser::overlappingItems(const Rect& area) const {
    const Point center = Rect{std::trunc(area.x), std::trunc(area.y), area.width, area.height}.center();
    const auto isNear = [&](Point corner) { return (corner - area.origin()).length() < 2 * placementRadius; };
    return center.x < 0 || center.x > maxObjectX || center.y < 0 || center.y >= maxObjectY - bottomMargin ||
           std::ranges::any_of(chosenCorners, isNear);
}

} // namespace games
