#pragma once

#include "games/common/SceneObject.h"

namespace games {

/// An object of the detective game's scene.
class HiddenDetectiveItem : public SceneObject {
public:
    explicit HiddenDetectiveItem(const platform::XmlElement& entry);

    /// Glows, light and dark in turn, until it is found.
    void revealWithGlow();
};

using HiddenDetectiveItems = std::vector<platform::Ref<HiddenDetectiveItem>>;

} // namespace games
