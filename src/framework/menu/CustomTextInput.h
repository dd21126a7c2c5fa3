#pragma once

#include "framework/menu/MenuItemBase.h"

namespace framework {

/// The item of type "textInput": one line that the player types into, and that its variable follows. With a
/// medium other than "text" it is a static item.
class CustomTextInput : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    /// Shows what the variable holds; the empty text when that is nothing.
    void updateToVariable();

protected:
    void finishSetUp() override;
    void checkStates() override;

private:
    const std::optional<std::string> editVar = myData.findAttribute("editVar");
};

} // namespace framework
