/*
 * Turns pointer events into a look and into actions. Over and out set `look`, which `applyFilters`
 * reads when the filters are rebuilt, and a release runs the steps of the item's action.
 */
#include "qfgamewrapper/menu/CustomButton.h"

#include "qfgamewrapper/GameConfig.h"
#include "qfgamewrapper/assets/ActionManager.h"
#include "qfgamewrapper/menu/MenuScreen.h"

namespace qfgamewrapper {

using namespace platform;

// Climbs the parents until one fails or there is none left. Being on the stage is not tested.
bool CustomButton::isVisible(const Node& node) {
    return node.visible() && node.alpha() != 0 && (!node.parent() || isVisible(*node.parent()));
}

void CustomButton::create() {
    MenuItemBase::create();
    setHandCursor(true);
    pointerOver.connect(*this, [this] { buttonOver(); });
    pointerOut.connect(*this, [this] { buttonOut(); });
    pointerUp.connect(*this, [this](PointerEvent& release) { buttonClick(release); });
}

void CustomButton::buttonOver() {
    look = Look::Rollover;
    updateFilters();
}

void CustomButton::buttonOut() {
    look = Look::Plain;
    if (textField)
        textField->setTextFormat(textField->defaultFormat());
    updateFilters();
}

void CustomButton::buttonClick(PointerEvent& release) {
    const std::string showOwnMenu = "showMenu" + screen.parentMenuName;
    // Steps are split before values are filled in, so a ";" inside a value starts no new step. In
    // the overlay "promo", "showMenu" becomes "showMenupromo", the action that its own
    // MenuScreenManager registered.
    for (const std::string& step : split(values.action, ";"))
        ActionManager::doAction(replaceFirst(GameConfig::replaceText(step), "showMenu", showOwnMenu));
    release.stopPropagation();
}

} // namespace qfgamewrapper
