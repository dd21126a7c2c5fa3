#pragma once

#include "qfgamewrapper/menu/MenuScreenManager.h"

namespace qfgamewrapper {

/// A panel over the game, described by the document of an overlay movie. It is on the stage while it shows.
class XMLOverlay final : public platform::Container {
public:
    /// Starts loading the movie of that name. One that fails, or lacks its document, never shows.
    explicit XMLOverlay(std::string name);

    /// In place of the document's `alignX` and `alignY`; to be called before the movie has loaded.
    void setAlign(std::string horizontal, std::string vertical);

    /// Of the locations that come while the movie loads, the last is answered afterwards.
    void checkOverlay(const std::string& location);
    /// False until its document has loaded.
    bool isVisibleOn(const std::string& location) const;
    /// Shows the first menu.
    void setMenuLocationAndDisplay();
    void showMenu(const std::string& menuId);
    void close() { removeFromParent(); }
    static void showMoreGames();

    const std::string overlayName;
    bool closedByUser = false;

private:
    static constexpr auto useDefault = "useDefault";

    void assetsReady();
    void loadFailed() const;
    platform::XmlElement readDocument() const;
    void drawBackground();
    platform::Point panelPosition() const;
    bool staysClosed() const;
    std::string firstMenu() const;

    platform::XmlElement config;
    /// Null until the document has been read.
    platform::Ref<MenuScreenManager> menus;
    std::optional<std::string> lastLocation;
    std::string alignX = useDefault;
    std::string alignY = useDefault;
};

} // namespace qfgamewrapper
