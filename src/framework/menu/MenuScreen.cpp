/*
 * Builds one screen from its `menu` element and takes it down again. The items come first, then
 * the load action, the timers and the enter actions. Building an item or running an action can
 * lead to `dispose`, so `active` is read again after each item and before the timers.
 */
#include "framework/menu/MenuScreen.h"

#include "framework/core/ActionManager.h"

namespace framework {

using namespace platform;

void MenuScreen::renderMenu() {
    active = true;
    if (!buildItems())
        return;
    if (const auto action = renderData.findAttribute("onLoadAction"))
        ActionManager::doAction(*action);
    // If the load action has led to `dispose`, that call has already gone through `timerList`, and
    // timers started now would outlive it.
    if (active)
        startTimers();
    runActions("enterAction");
}

bool MenuScreen::buildItems() {
    for (const XmlElement& item : renderData.children("item")) {
        const auto holder = make<MenuItem>(*this, item);
        if (!active)
            return false;
        menuList.push_back(addChild(holder));
    }
    return true;
}

void MenuScreen::startTimers() {
    for (const XmlElement& timer : renderData.children("timer"))
        timerList.push_back(make<TimerItem>(timer));
}

void MenuScreen::runActions(std::string_view elementName) const {
    for (const XmlElement& element : renderData.children(elementName))
        ActionManager::doAction(element.attribute("action"));
}

void MenuScreen::dispose() {
    // The flag falls before the actions run, so an exit action that leads back here does not run
    // them a second time.
    if (std::exchange(active, false))
        runActions("exitAction");
    std::for_each(timerList.rbegin(), timerList.rend(), [](const auto& timer) { timer->destroy(); });
    std::for_each(menuList.rbegin(), menuList.rend(), [](const auto& holder) { holder->dispose(); });
}

bool MenuScreen::registerClick(double x, double y) {
    const EventScope event;
    // Counting does not stop at the first hit, so items after it get the click too.
    return std::ranges::count_if(menuList, [&](const auto& holder) { return holder->registerClick(x, y); }) >
           0;
}

void MenuScreen::update() {
    const EventScope event;
    for (const auto& holder : menuList) {
        if (holder->data().attribute("medium") != "bitmap")
            holder->createItem();
    }
}

void MenuScreen::removeCPMstar() {
    for (const auto& holder : menuList) {
        // This ends the display only: the holder stays in `menuList`, where `dispose` still
        // reaches it.
        if (holder->data().attribute("type") == "cpmstar")
            removeChild(*holder);
    }
}

ImageExports MenuScreen::exportPNGs() {
    ImageExports exports;
    for (const auto& holder : menuList)
        std::ranges::move(holder->exportPNG(), std::back_inserter(exports));
    return exports;
}

} // namespace framework
