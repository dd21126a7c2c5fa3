#pragma once

#include <string>

namespace games {

/// Sets the story text and the music that the configuration gives this scene or `currentLevel`, if any.
void applyLevelStory(const std::string& sceneName);

} // namespace games
