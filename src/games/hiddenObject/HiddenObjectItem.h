#pragma once

#include "games/common/SceneObject.h"

namespace games {

/// An object of the hidden-object game's scene. In hide mode a findable one starts partly transparent.
class HiddenObjectItem : public SceneObject {
public:
    explicit HiddenObjectItem(const platform::XmlElement& entry);

    /// For each tick of the clock: a ghost may start to come or go.
    void animate();
    void found() override;
    /// Makes it opaque, and pulses until it is found.
    void showHint();

    const std::string groupName;
    bool wasFound = false;

private:
    enum class GhostState { Normal, FadeOut, Invisible, FadeIn };

    GhostState animationState = GhostState::Invisible;
};

using HiddenObjectItems = std::vector<platform::Ref<HiddenObjectItem>>;

} // namespace games
