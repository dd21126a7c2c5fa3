/*
 * Turns the arrival of menu data and the element's departure from the stage into the start and end
 * of a level. Both paths go through `endLevel`, so a level is torn down before the next one begins
 * and also when no next one comes. The derived class supplies the level through its three hooks.
 */
#include "games/common/LevelElement.h"

#include "framework/GameState.h"
#include "framework/core/ActionManager.h"
#include "framework/playerUnique/GameData.h"
#include "games/common/Sounds.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

namespace games {

using namespace framework;
using namespace platform;

namespace {

constexpr int skipKey = 'N';

} // namespace

LevelElement::LevelElement() {
    GameState::vars().totalScenes = static_cast<double>(GameData::levels().size());
    addedToStage.connect(*this, [this] {
        keyListener = stage()->keyDown.connect(*this, [this](const KeyEvent& key) { keyDownHandler(key); });
    });
    removedFromStage.connect(*this, [this] {
        // Without this the key handler would stay connected while the element is off the stage.
        keyListener.cancel();
        endLevel();
    });
}

void LevelElement::receiveData(const XmlElement& itemXml) {
    // Comes before `myData` is replaced, so `abandonLevel` still sees the menu item of the level
    // it ends.
    endLevel();
    myData = itemXml;
    GameState::vars().currentMode = GameState::vars().currentMenuName.text();
    beginLevel();
}

void LevelElement::endLevel() {
    levelCallbacks.cancelCallbacks();
    abandonLevel();
    // A level may be left from its pause panel, with the module's tweens still held.
    resumeAllTweens();
    GameState::vars().gamePaused = "false";
}

void LevelElement::onAction(const std::string& name, std::function<void()> handler) {
    ActionManager::registerAction(*this, name, [this, handler = std::move(handler)] {
        // Checked at each call, since the action stays registered while the element comes and
        // goes.
        if (isOnStage())
            handler();
    });
}

void LevelElement::notePaused() {
    ActionManager::doAction("pauseSingleSound");
    setLoopPaused(true);
    GameState::vars().gamePaused = "true";
}

void LevelElement::noteResumed() {
    ActionManager::doAction("resumeSingleSound");
    setLoopPaused(false);
    GameState::vars().gamePaused = "false";
}

void LevelElement::keyDownHandler(const KeyEvent& key) {
    if (key.keyCode == skipKey && GameState::vars().cheatsOn.isTrue())
        skipLevel();
}

} // namespace games
