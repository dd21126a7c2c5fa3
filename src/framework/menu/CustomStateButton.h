#pragma once

#include "framework/menu/CustomButton.h"

namespace framework {

/// The item of type "stateButton": a switch with one text for on and one for off. It acts also while it is
/// disabled.
class CustomStateButton : public CustomButton {
public:
    using CustomButton::CustomButton;

    void buttonClick() override;

protected:
    std::string getBaseText() const override;

private:
    const std::string varName = myData.attribute("varName");
    const std::string trueStateText = myData.attribute("trueStateText");
    const std::string falseStateText = myData.attribute("falseStateText");
};

} // namespace framework
