#pragma once

#include "framework/menu/MenuItemBase.h"

namespace framework {

/// The item of type "indicator": a text that follows the variables that it names.
class CustomIndicator : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

protected:
    void checkStates() override {
        MenuItemBase::checkStates();
        if (keepUpdating)
            setText();
    }

private:
    const bool keepUpdating = !myData.flag("updateOnlyOnce");
};

} // namespace framework
