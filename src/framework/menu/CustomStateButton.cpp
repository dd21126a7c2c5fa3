/*
 * Shows one of two texts depending on a variable, which a click can flip.
 */
#include "framework/menu/CustomStateButton.h"

#include "framework/GameState.h"
#include "framework/core/ActionManager.h"

namespace framework {

std::string CustomStateButton::getBaseText() const {
    return GameState::isOn(varName) ? trueStateText : falseStateText;
}

void CustomStateButton::buttonClick() {
    const std::string action = myData.attribute("action");
    // Any value that does not count as true becomes "true".
    if (action == "toggleVar")
        GameState::set(varName, GameState::isTrue(varName) ? "false" : "true");
    else
        ActionManager::doAction(action);
    // Follows the action, because the text depends on the variable that it may have changed.
    setText();
    announce("buttonClickSound");
}

} // namespace framework
