#pragma once

#include "framework/menu/MenuItemBase.h"

namespace framework {

/// The item of type "button". A release over it is a click, wherever the press began.
class CustomButton : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    void buttonOver();
    void buttonOut();
    virtual void buttonClick();

    bool registerClick(double x, double y) override;
    /// The normal look under the path `src`, and the hovered one under `srcOver`.
    ImageExports exportPNG() override;

protected:
    void create() override;
    void checkStates() override;
    Hover hoverState() const override { return mouseIsOver ? Hover::Over : Hover::Out; }

    /// Runs an action that a module may give a sound, unless the item has `disableSound`.
    void announce(std::string_view soundAction) const;

private:
    void showLook(Hover hover);
    void followEmulatedCursor();
    /// Strictly inside the `x`, `y`, `width` and `height` attributes, read as plain numbers.
    bool covers(platform::Point point) const;

    bool mouseIsOver = false;
};

} // namespace framework
