/*
 * Looks up a `menu` element by name and replaces the screen on show with a new one built from it.
 * A request passes through the lookup, the transition variables, the menu audio and the exit of
 * the old screen before the new one is made. Actions on the way can call `renderMenu` again, so
 * `screen` is set before the new screen renders and compared after the old one is left.
 */
#include "framework/menu/MenuScreenManager.h"

#include "framework/GameState.h"
#include "framework/StatsManager.h"
#include "framework/TransitionManager.h"
#include "framework/core/ActionManager.h"
#include "framework/menu/MenuScreen.h"
#include "framework/playerUnique/DataXML.h"
#include "platform/base/Numbers.h"

namespace framework {

using namespace platform;

namespace {

// A menu without one of these attributes only lowers its flag; the value that an earlier menu left
// in the variable stays there.
void noteTransition(const XmlElement& menu) {
    Variables& vars = GameState::vars();
    vars.useCustomTransition = menu.has("transition");
    if (vars.useCustomTransition)
        vars.transitionToUse = menu.attribute("transition");
    vars.useCustomTransitionTime = menu.has("transitionTime");
    if (vars.useCustomTransitionTime)
        vars.customTransitionTime = menu.number("transitionTime");
}

} // namespace

MenuScreenManager::MenuScreenManager()
    : gameData(DataXML::xml()), prefix(GameState::vars().menuAppend.text()) {
    if (const Variables& vars = GameState::vars(); !vars.disableMenuTransitions.isTrue())
        add<TransitionManager>(0, 0, toInt(vars.nativeGameWidth), toInt(vars.nativeGameHeight));
    setVisible(false);
}

void MenuScreenManager::renderMenu(const std::string& name, Audio audio) {
    const EventScope event;
    if (const StatsManager* stats = StatsManager::REFERENCE())
        stats->customMetric(name, "menuScreens");
    GameState::vars().currentMenuName = name;
    const XmlElement menu = findMenu(name);
    if (!menu)
        return;

    noteTransition(menu);
    if (menu.has("menuAudio") && audio == Audio::Play)
        ActionManager::doAction("playMenuAudio," + menu.attribute("menuAudio"));
    setVisible(true);
    setAlpha(1);
    // On false, the nested call has already put its own screen in place, and going on would
    // replace it.
    if (!leaveScreen())
        return;

    screen = make<MenuScreen>(menu);
    addChildAt(screen, 0);
    screen->renderMenu();
}

// Each choice is tried on the whole document before the next. With the prefix "m_" and the name
// "shop", that is id "m_shop", then id "m_root", then label "m_root". Among duplicates the first
// in the document wins, and a menu that lacks the attribute does not match.
XmlElement MenuScreenManager::findMenu(const std::string& name) const {
    const auto menus = gameData.children("menu");
    const std::pair<const char*, std::string> choices[] = {{"id", name}, {"id", "root"}, {"label", "root"}};
    for (const auto& [attribute, wanted] : choices) {
        for (const XmlElement& menu : menus) {
            if (menu.findAttribute(attribute) == prefix + wanted)
                return menu;
        }
    }
    return {};
}

bool MenuScreenManager::leaveScreen() {
    // This reference keeps the old screen alive while its exit actions run, even if one of them
    // replaces `screen`.
    const Ref<MenuScreen> leaving = screen;
    if (leaving) {
        leaving->dispose();
        removeChild(*leaving);
    }
    return screen == leaving;
}

void MenuScreenManager::hide() {
    setVisible(false);
    // The screen stays in `screen` after this. The next `leaveScreen` disposes of it again,
    // without repeating the exit actions, and removes it.
    if (screen)
        screen->dispose();
}

void MenuScreenManager::update() {
    if (screen)
        screen->update();
}

ImageExports MenuScreenManager::exportPNGs() {
    ImageExports exports;
    for (const XmlElement& menu : gameData.children("menu")) {
        renderMenu(menu.attribute("id"));
        if (screen)
            std::ranges::move(screen->exportPNGs(), std::back_inserter(exports));
    }
    return exports;
}

} // namespace framework
