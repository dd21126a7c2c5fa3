/*
 * Makes the one child that the element's type calls for and builds it. Name, visibility and
 * pointer handling are set on the holder once, in the constructor, so they outlast the child when
 * `update` makes a new one.
 */
#include "qfgamewrapper/menu/MenuItem.h"

#include "qfgamewrapper/menu/CustomButton.h"

namespace qfgamewrapper {

using namespace platform;

MenuItem::MenuItem(MenuScreen& screen, XmlElement element) : myData(std::move(element)), screen(screen) {
    createItem();
    setVisible(myData.attribute("visible", "true") == "true");
    setName(myData.attribute("name"));
    if (myData.attribute("mouseEnabled") == "false")
        ignorePointer();
}

void MenuItem::createItem() {
    // The former child goes first, or each update would stack another copy on top.
    removeChildren();
    const std::string type = myData.attribute("type");
    if (type == "static")
        myItem = add<MenuItemBase>(screen, myData);
    else if (type == "button")
        myItem = add<CustomButton>(screen, myData);
    else
        return;
    myItem->build();
    // The holder is moved, not the child within it.
    setPosition({myData.number("x"), myData.number("y")});
}

void MenuItem::dispose() {
    if (myItem)
        myItem->dispose();
}

} // namespace qfgamewrapper
