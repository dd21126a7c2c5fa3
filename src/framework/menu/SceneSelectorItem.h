#pragma once

#include "framework/menu/SceneGridItem.h"

namespace framework {

/// The item of type "sceneSelector": one thumbnail for each picture of the asset list "images".
class SceneSelectorItem final : public SceneGridItem {
public:
    using SceneGridItem::SceneGridItem;

private:
    double sceneCount() const override { return double(scenePictureCount()); }
    std::string readyThumbName(std::size_t index) const override;
    platform::Ref<platform::Picture> makeThumb(std::size_t index,
                                               const platform::Picture& full) const override;
};

} // namespace framework
