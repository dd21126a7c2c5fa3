#pragma once

#include "qfgamewrapper/menu/MenuItem.h"

namespace qfgamewrapper {

/// One showing of a `menu` element, which may be absent.
class MenuScreen final : public platform::Container {
public:
    MenuScreen(platform::XmlElement renderData, std::string parentMenuName)
        : parentMenuName(std::move(parentMenuName)), renderData(std::move(renderData)) {}

    /// Builds the items, then runs the enter actions.
    void renderMenu();
    void dispose();
    /// Builds every item again but the pictures.
    void update();

    /// The overlay's name.
    const std::string parentMenuName;
    const platform::XmlElement renderData;
    std::vector<platform::Ref<MenuItem>> menuList;
    bool active = false;
};

} // namespace qfgamewrapper
