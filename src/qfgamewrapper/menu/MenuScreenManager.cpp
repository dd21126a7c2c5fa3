/*
 * Holds the overlay's document and the one MenuScreen made from it at present. A button's
 * "showMenu" step arrives through the registered action, whose first field is the menu id for
 * `renderMenu`.
 */
#include "qfgamewrapper/menu/MenuScreenManager.h"

#include "qfgamewrapper/assets/ActionManager.h"

namespace qfgamewrapper {

using namespace platform;

MenuScreenManager::MenuScreenManager(XmlElement document, std::string ownerName)
    : document(std::move(document)), ownerName(std::move(ownerName)) {
    // `this->` is needed, as the parameter of the same name has been moved from.
    ActionManager::registerAction(*this, "showMenu" + this->ownerName, 1,
                                  [this](const ActionManager::Fields& given) { renderMenu(given[0]); });
}

void MenuScreenManager::renderMenu(const std::string& menuId) {
    const std::vector<XmlElement> menus = document.children("menu");
    // If several menus share an id, the first in the document is taken.
    const auto menu =
        std::ranges::find(menus, menuId, [](const XmlElement& each) { return each.attribute("id"); });
    if (currentMenu) {
        currentMenu->dispose();
        currentMenu->removeFromParent();
    }
    // Held here too, because an enter action may show another menu.
    const auto screen = currentMenu = make<MenuScreen>(menu == menus.end() ? XmlElement() : *menu, ownerName);
    addChildAt(screen, 0);
    // `currentMenu` is already set here, so a menu shown by an enter action disposes of this
    // screen and takes its place.
    screen->renderMenu();
}

void MenuScreenManager::hide() {
    setVisible(false);
    if (currentMenu)
        currentMenu->dispose();
}

void MenuScreenManager::update() {
    if (currentMenu)
        currentMenu->update();
}

} // namespace qfgamewrapper
