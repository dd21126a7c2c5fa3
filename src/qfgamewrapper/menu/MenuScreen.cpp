/*
 * Turns a menu element into MenuItem children and runs its enter actions. `menuList` holds the
 * items in document order, for `update` to go through and for `dispose` to go through backwards.
 */
#include "qfgamewrapper/menu/MenuScreen.h"

#include "qfgamewrapper/assets/ActionManager.h"

namespace qfgamewrapper {

using namespace platform;

void MenuScreen::renderMenu() {
    active = true;
    for (const XmlElement& item : renderData.children("item"))
        menuList.push_back(add<MenuItem>(*this, item));
    for (const XmlElement& enterAction : renderData.children("enterAction"))
        ActionManager::doAction(enterAction.attribute("action"));
}

// Items stay in the list and on the screen; taking the screen down is up to the caller.
void MenuScreen::dispose() {
    active = false;
    for (auto holder = menuList.rbegin(); holder != menuList.rend(); ++holder)
        (*holder)->dispose();
}

void MenuScreen::update() {
    for (const Ref<MenuItem>& holder : menuList) {
        if (holder->myData.attribute("medium") != "bitmap")
            holder->update();
    }
}

} // namespace qfgamewrapper
