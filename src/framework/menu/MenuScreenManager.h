#pragma once

#include "framework/menu/ImageExport.h"
#include "platform/base/XmlElement.h"
#include "platform/display/Container.h"

namespace framework {

class MenuScreen;

/// Shows one `menu` of the configuration document at a time, as its bottom child. There is no stack: going
/// back means showing a menu again, which builds it anew. Screens change at once: the transition player
/// that lies above them is never started.
class MenuScreenManager : public platform::Container {
public:
    enum class Audio { Play, Skip };

    /// Keeps the present `menuAppend` as the prefix of every id that it looks up.
    MenuScreenManager();

    /// A name without a menu shows "root", or without that changes nothing but `currentMenuName`. A menu that
    /// an exit action shows takes the place of the one asked for.
    void renderMenu(const std::string& name, Audio audio = Audio::Play);

    /// Null before the first menu.
    MenuScreen* currentMenu() const { return screen.get(); }

    /// Leaves the screen on show without removing it, and hides the manager.
    void hide();
    /// Rebuilds the items of the screen on show.
    void update();
    /// Later menus are looked up in this document.
    void setXML(platform::XmlElement document) { gameData = std::move(document); }
    /// Shows every menu in turn, actions and all, and collects its items' pictures.
    ImageExports exportPNGs();

    // These have no effect. In particular, a manager that is discarded runs no exit action.
    void cleanUp() {}
    void refresh() {}
    void hideDone() {}

private:
    platform::XmlElement findMenu(const std::string& name) const;
    /// False when an exit action has shown another menu.
    bool leaveScreen();

    platform::XmlElement gameData;
    std::string prefix;
    platform::Ref<MenuScreen> screen;
};

} // namespace framework
