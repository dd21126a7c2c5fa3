#pragma once

#include "framework/menu/CustomButton.h"

namespace framework {

/// The item of type "stateButton2": a button that applies its `state` children anew whenever its variable
/// changes.
class CustomButtonWithStates : public CustomButton {
public:
    using CustomButton::CustomButton;

protected:
    void checkStates() override;

private:
    const std::string varName = myData.attribute("varName");
    /// Absent until the first check, which therefore gives the button its state's opacity from the start.
    std::optional<std::string> myVarValue;
};

} // namespace framework
