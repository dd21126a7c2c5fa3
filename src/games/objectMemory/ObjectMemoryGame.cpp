/*
 * Makes the memory level element known to the asset library by name, and at the end of the game
 * stops its clock and kills the running tweens.
 */
#include "games/objectMemory/ObjectMemoryGame.h"

#include "framework/core/ActionManager.h"
#include "framework/core/AssetLibrary.h"
#include "platform/tween/Tween.h"

namespace games {

using namespace framework;

ObjectMemoryGame::ObjectMemoryGame() {
    AssetLibrary::registerGameElement("objectMemory", omInterface);
    ActionManager::registerAction(*this, "gameLevelEndGame", [this] { endGame(); });
}

void ObjectMemoryGame::endGame() {
    omInterface->stopTimer();
    platform::killAllTweens();
}

} // namespace games
