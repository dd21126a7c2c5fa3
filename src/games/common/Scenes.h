#pragma once

#include "framework/playerUnique/GameData.h"
#include "platform/graphics/Picture.h"

// Reading the level document. An entry is an `item` of a `scene`.
namespace games {

inline constexpr unsigned SCENE_WIDTH = 600;
inline constexpr unsigned SCENE_HEIGHT = 820;
inline constexpr platform::Rect sceneArea{0, 0, SCENE_WIDTH, SCENE_HEIGHT};

/// The `level` element of `currentLevel`. Throws an error that names the level when there is none.
platform::XmlElement currentLevelRecord(const platform::XmlElement& document = framework::GameData::xml());
/// The scene of that level. Throws an error that names it when it is missing or holds nothing to find.
platform::XmlElement currentScene(const platform::XmlElement& document = framework::GameData::xml());

/// The scene's entries in drawing order, with one for each object that has alternative locations: the first,
/// or any of them in scramble mode.
std::vector<platform::XmlElement> chooseLocations(const platform::XmlElement& scene);

/// The entry's `type` without any white space, which is also written back into the entry.
std::string cleanType(platform::XmlElement entry);
/// Whether the player can be asked for it: its type is "always", "feature" or "normal".
bool isFindable(const platform::XmlElement& entry);

/// Null when the scene's package lacks it.
platform::Ref<platform::Picture> pictureOf(const platform::XmlElement& entry);
/// Where its picture lies in the scene; without a picture, only a point.
platform::Rect areaOf(const platform::XmlElement& entry);

} // namespace games
