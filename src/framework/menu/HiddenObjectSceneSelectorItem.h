#pragma once

#include "framework/GameState.h"
#include "framework/menu/SceneGridItem.h"

namespace framework {

/// The item of type "hoSceneSelector": one thumbnail for each level of the game.
class HiddenObjectSceneSelectorItem final : public SceneGridItem {
public:
    using SceneGridItem::SceneGridItem;

private:
    double sceneCount() const override { return GameState::vars().totalScenes; }

    std::string readyThumbName(std::size_t index) const override {
        return "images/thumbs/" + std::to_string(index) + ".jpg";
    }

    platform::Ref<platform::Picture> makeThumb(std::size_t index,
                                               const platform::Picture& full) const override {
        return wholeOrPortrait(index, full);
    }
};

} // namespace framework
