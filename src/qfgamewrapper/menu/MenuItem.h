#pragma once

#include "qfgamewrapper/menu/MenuItemBase.h"

namespace qfgamewrapper {

/// Holds and places what an `item` element describes.
class MenuItem final : public platform::Container {
public:
    MenuItem(MenuScreen& screen, platform::XmlElement element);

    void createItem();
    void update() { createItem(); }
    void dispose();

    const platform::XmlElement myData;
    /// Null for a type other than "static" and "button".
    platform::Ref<MenuItemBase> myItem;

private:
    MenuScreen& screen;
};

} // namespace qfgamewrapper
