#pragma once

#include "framework/GameState.h"
#include "games/common/SceneObject.h"
#include "games/common/Scenes.h"

namespace games {

/// How far from an object's rectangle a tap still finds it, in pixels of the screen.
inline constexpr double tapTolerance = 30;

enum class SceneBuild { AtOnce, OneByOne };

/// What `disableSceneBuildAnimation` asks for.
inline SceneBuild configuredSceneBuild() {
    return framework::GameState::isTrue("disableSceneBuildAnimation") ? SceneBuild::AtOnce
                                                                      : SceneBuild::OneByOne;
}

/// The objects of a scene, each an `Item`: a kind of `SceneObject`. It takes their input as a whole.
template <class Item>
class SceneLayer : public platform::Container {
public:
    using Items = std::vector<platform::Ref<Item>>;

    SceneLayer() { setPointerChildren(false); }

    /// Adds the scene's objects. `onBuilt` runs once they all show, which may be within the call, unless
    /// `owner` has ended by then.
    void build(const platform::XmlElement& scene, SceneBuild manner, platform::Owner& owner,
               platform::Task onBuilt) {
        constexpr double fadeSeconds = 0.3;
        constexpr double secondsApart = 0.1;
        const auto entries = chooseLocations(scene);
        platform::Tween lastFade;
        for (std::size_t index = 0; index < entries.size(); ++index) {
            if (cleanType(entries[index]) == "display")
                continue;
            Item& item = *items.emplace_back(add<Item>(entries[index]));
            if (manner == SceneBuild::OneByOne) {
                item.setAlpha(0);
                lastFade = tween(item, fadeSeconds).alpha(1).delay(secondsApart * double(index));
            }
        }
        if (lastFade.active())
            lastFade.onComplete(owner, std::move(onBuilt));
        else
            onBuilt();
    }

    void clear() {
        items.clear();
        removeChildren();
    }

    /// In the order of building, whichever has been raised since.
    const Items& currentItems() const { return items; }

    Items findableItems() const {
        Items findable = items;
        std::erase_if(findable, [](const auto& item) { return !isFindable(item->myData); });
        return findable;
    }

    /// The nearest active object within `reach`, and of equally near ones the last built; else null.
    Item* activeItemNear(platform::Point point, double reach) const {
        Item* nearest = nullptr;
        for (const auto& item : items) {
            if (item->active && item->distanceTo(point) <= reach) {
                reach = item->distanceTo(point);
                nearest = item.get();
            }
        }
        return nearest;
    }

    /// Starts the object's found effect, above all others unless it is to stay in the scene.
    void markFound(Item& item) {
        item.found();
        if (!framework::GameState::vars().colorMode.isTrue())
            bringToFront(item);
    }

private:
    Items items;
};

} // namespace games
