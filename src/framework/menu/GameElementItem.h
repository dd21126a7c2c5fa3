#pragma once

#include "framework/menu/MenuItemBase.h"

namespace framework {

/// The item of type "gameElement": it hands its element to the board registered under its `id`, and shows
/// that board. Without one it stays empty.
class GameElementItem : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

protected:
    void finishSetUp() override;
};

} // namespace framework
