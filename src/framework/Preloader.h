#pragma once

#include "framework/core/Referenced.h"
#include "platform/display/Container.h"

namespace framework {

class ExternalAPIManager;
class Main;
class MenuScreenManager;
class StatsManager;

/// The root of every game module. It reads the configuration, connects to the wrapper, shows the menu
/// "preloader" while the module loads, and then hands over to `Main`. It is `REFERENCE` once it is on a
/// stage.
class Preloader : public platform::Container, public Referenced<Preloader> {
public:
    Preloader();

    bool gameLoaded() const { return loaded; }
    /// Loads the shared packages and leaves the loading screen. Does nothing before loading is complete, or
    /// a second time.
    void startup();

private:
    void start();
    void connectServices();
    void createMenus();
    void checkLoading();
    void gameIsLoaded();
    void handOver();
    void cleanup();

    platform::Ref<platform::Container> baseLayer;
    /// Above the game for the module's whole life.
    platform::Ref<platform::Container> overlayLayer;
    platform::Ref<MenuScreenManager> menuScreenManager;
    platform::Ref<StatsManager> statsManager;
    platform::Ref<ExternalAPIManager> externalAPI;
    platform::Ref<Main> mainInstance;
    platform::Handle awaitingStage;
    platform::Handle loadingCheck;
    platform::Handle continueAction;
    bool loaded = false;
};

} // namespace framework
