#pragma once

#include "qfgamewrapper/menu/MenuItemBase.h"

namespace qfgamewrapper {

/// An item that runs its `action` when the pointer is released over it, wherever it was pressed.
class CustomButton final : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    /// Whether the node and all its ancestors are visible and not fully transparent.
    static bool isVisible(const platform::Node& node);

private:
    void create() override;
    void applyFilters() override { showFilters(look); }

    void buttonOver();
    void buttonOut();
    void buttonClick(platform::PointerEvent& release);

    Look look = Look::Plain;
};

} // namespace qfgamewrapper
