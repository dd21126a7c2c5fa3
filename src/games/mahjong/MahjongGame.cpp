/*
 * Makes the tile-matching element, registers it by name, and ties two game actions to it: the end
 * of the game empties the tray, and a new game resets the tile multiplier.
 */
#include "games/mahjong/MahjongGame.h"

#include "framework/GameState.h"
#include "framework/core/ActionManager.h"
#include "framework/core/AssetLibrary.h"

namespace games {

using namespace framework;

MahjongGame::MahjongGame() : mahjongInterface(platform::make<MahjongInterface>(*this)) {
    AssetLibrary::registerGameElement("mahjong", mahjongInterface);
    ActionManager::registerAction(*this, "gameLevelEndGame", [this] { mahjongInterface->emptyTray(); });
    ActionManager::registerAction(*this, "newGame", [] { GameState::vars().mahjongTileMultiplier = 0; });
}

} // namespace games
