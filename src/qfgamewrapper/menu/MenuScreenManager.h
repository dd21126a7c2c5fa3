#pragma once

#include "qfgamewrapper/menu/MenuScreen.h"

namespace qfgamewrapper {

/// Shows one `menu` of an overlay document at a time. docs/services.md lists what a document can hold.
class MenuScreenManager final : public platform::Container {
public:
    /// The action "showMenu" + `ownerName` changes the menu.
    MenuScreenManager(platform::XmlElement document, std::string ownerName);

    /// An id that the document lacks gives an empty screen.
    void renderMenu(const std::string& menuId);
    void setXML(platform::XmlElement newDocument) { document = std::move(newDocument); }
    void hide();
    void update();

    platform::Ref<MenuScreen> currentMenu;

private:
    platform::XmlElement document;
    std::string ownerName;
};

} // namespace qfgamewrapper
