/*
 * Looks up a scene's entry in the configuration and copies its story and music into the game
 * state. The scene's text is applied first and that of the current level second, so the level's
 * text wins where both exist.
 */
#include "games/hiddenObject/LevelStory.h"

#include "framework/GameState.h"
#include "framework/core/ActionManager.h"
#include "framework/playerUnique/DataXML.h"

namespace games {

using namespace framework;
using namespace platform;

namespace {

XmlElement customInformation(const std::string& sceneName) {
    for (const XmlElement& level : DataXML::xml().child("customLevelInformation").children("level")) {
        if (level.attribute("name") == sceneName)
            return level;
    }
    return {};
}

// `variable` names the state variable that holds the text; it is not the text itself.
void tellStoryIn(const std::string& variable) {
    GameState::set("showStoryText", "true");
    GameState::set("storyText", GameState::get(variable));
}

} // namespace

void applyLevelStory(const std::string& sceneName) {
    const XmlElement custom = customInformation(sceneName);
    if (const auto variable = custom.findAttribute("sceneText"))
        tellStoryIn(*variable);
    if (const auto music = custom.findAttribute("musicAudio")) {
        GameState::vars().currentMusic = *music;
        ActionManager::doAction("resumeMusic");
    }
    // At `currentLevel` 3 this looks for "scene3text".
    if (const std::string own = "scene" + GameState::text("currentLevel") + "text"; GameState::hasValue(own))
        tellStoryIn(own);
}

} // namespace games
