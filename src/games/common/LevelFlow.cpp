/*
 * Moves a game from one level to the next through the shared variables, saving as each level
 * starts and as the game closes. A finished level leads to one of three exits: its own action, the
 * next scene, or the `win` callback.
 */
#include "games/common/LevelFlow.h"

#include "framework/GameState.h"
#include "framework/core/ActionManager.h"
#include "framework/playerUnique/GameData.h"
#include "games/common/Sounds.h"

namespace games {

using namespace framework;

void recordLevelStart() {
    Variables& vars = GameState::vars();
    // Levels count from 0 and pages from 1, so level 4 is shown as page 5.
    vars.highestSceneReached = std::max(vars.highestSceneReached, vars.currentLevel);
    vars.displayPageNumber = vars.currentLevel + 1;
    GameState::saveProgress();
}

void announceLevelDone() {
    playSound("sceneAdvance");
    ActionManager::doAction("externalAPICall,checkLevelAds");
}

void advanceLevel(const std::function<void()>& win) {
    const Variables& vars = GameState::vars();
    advanceFrom(GameData::level(vars.currentLevel), vars.currentMenuName.text(), win);
}

void advanceFrom(const platform::XmlElement& record, const std::string& menu,
                 const std::function<void()>& win) {
    Variables& vars = GameState::vars();
    // Such an action replaces the whole advance: `currentLevel` keeps its value and the loop is
    // not stopped here.
    if (const auto action = record.findAttribute("onCompleteAction")) {
        ActionManager::doAction(*action);
        return;
    }
    ++vars.currentLevel;
    vars.highestLevel = std::max(vars.highestLevel, vars.currentLevel);
    vars.displayPageNumber = vars.currentLevel + 1;
    stopLoopingSound();
    // With 10 scenes, finishing level 9 makes `currentLevel` 10, which ends the game.
    if (vars.currentLevel >= vars.totalScenes)
        win();
    else
        ActionManager::doAction("showSceneNum,{currentLevel}," + menu);
}

void closeGame() {
    stopLoopingSound();
    GameState::vars().gameInProgress = "false";
    GameState::saveProgress();
}

void winGame() {
    closeGame();
    ActionManager::doAction("showMenu,won");
}

void loseGame() {
    closeGame();
    ActionManager::doAction("showMenu,lose");
}

} // namespace games
