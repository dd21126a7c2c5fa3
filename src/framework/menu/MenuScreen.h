#pragma once

#include "framework/menu/MenuItem.h"
#include "framework/menu/TimerItem.h"

namespace framework {

/// One showing of a `menu` element. Once it has been left, it is never shown again.
class MenuScreen : public platform::Container {
public:
    /// Builds nothing yet.
    explicit MenuScreen(platform::XmlElement renderData) : renderData(std::move(renderData)) {}

    /// Builds the items, runs the load action, starts the timers and runs the enter actions. If a game
    /// element shows another menu while the items are being built, the rest is left undone.
    void renderMenu();
    /// Runs the exit actions, once, and stops the timers and the items.
    void dispose();
    /// From `renderMenu` until `dispose`.
    bool isActive() const { return active; }

    const std::vector<platform::Ref<MenuItem>>& items() const { return menuList; }

    /// Asks every item, and tells whether any took the click.
    bool registerClick(double x, double y);
    /// Rebuilds every item that is not a picture.
    void update();
    /// Takes the advert slots of type "cpmstar" off the screen.
    void removeCPMstar();
    ImageExports exportPNGs();

private:
    /// False when the screen was left meanwhile.
    bool buildItems();
    void startTimers();
    void runActions(std::string_view elementName) const;

    platform::XmlElement renderData;
    std::vector<platform::Ref<MenuItem>> menuList;
    std::vector<platform::Ref<TimerItem>> timerList;
    bool active = false;
};

} // namespace framework
