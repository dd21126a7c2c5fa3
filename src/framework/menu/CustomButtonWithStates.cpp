/*
 * After the button's usual checks, a changed variable makes it reread its defaults first and then
 * return to its resting look.
 */
#include "framework/menu/CustomButtonWithStates.h"

#include "framework/GameState.h"

namespace framework {

void CustomButtonWithStates::checkStates() {
    CustomButton::checkStates();
    std::string value = GameState::text(varName);
    if (value == myVarValue)
        return;
    myVarValue = std::move(value);
    getDefaultValues();
    buttonOut();
}

} // namespace framework
