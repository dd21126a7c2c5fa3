/*
 * Ties an editable one-line field to a game variable: each check copies the field into the
 * variable, and the action "updateToVariable" copies the variable back into the field.
 */
#include "framework/menu/CustomTextInput.h"

#include "framework/GameState.h"
#include "framework/core/ActionManager.h"

namespace framework {

void CustomTextInput::finishSetUp() {
    if (!textField)
        return;
    textField->setEditable(true);
    textField->setWordWrap(false);
    ActionManager::registerAction(*this, "updateToVariable", [this] { updateToVariable(); });
}

// Also runs inside the build, so the variable takes the field's initial text early.
void CustomTextInput::checkStates() {
    MenuItemBase::checkStates();
    if (textField && editVar)
        GameState::set(*editVar, textField->text());
}

void CustomTextInput::updateToVariable() {
    if (textField && editVar)
        textField->setText(GameState::hasValue(*editVar) ? GameState::text(*editVar) : "");
}

} // namespace framework
