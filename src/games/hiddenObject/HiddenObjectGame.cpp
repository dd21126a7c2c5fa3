/*
 * Offers the game element to the menus under "hiddenObject" and stops its timer when the action
 * "gameLevelEndGame" arrives.
 */
#include "games/hiddenObject/HiddenObjectGame.h"

#include "framework/core/ActionManager.h"
#include "framework/core/AssetLibrary.h"

namespace games {

HiddenObjectGame::HiddenObjectGame() {
    framework::AssetLibrary::registerGameElement("hiddenObject", element);
    framework::ActionManager::registerAction(*this, "gameLevelEndGame", [this] { element->stopTimer(); });
}

} // namespace games
