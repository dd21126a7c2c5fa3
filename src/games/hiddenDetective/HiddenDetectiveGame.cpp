/*
 * Registers the game element under its name, and answers the end-game action by stopping the level
 * clock and all tweens.
 */
#include "games/hiddenDetective/HiddenDetectiveGame.h"

#include "framework/core/ActionManager.h"
#include "framework/core/AssetLibrary.h"

namespace games {

HiddenDetectiveGame::HiddenDetectiveGame() {
    framework::AssetLibrary::registerGameElement("hiddenDetective", element);
    framework::ActionManager::registerAction(*this, "gameLevelEndGame", [this] {
        element->stopTimer();
        platform::killAllTweens();
    });
}

} // namespace games
