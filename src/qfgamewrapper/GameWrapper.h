#pragma once

#include "platform/display/Stage.h"
#include "qfgamewrapper/host/ApiProxy.h"
#include "qfgamewrapper/host/GameAdverts.h"
#include "qfgamewrapper/host/GameCoins.h"
#include "qfgamewrapper/host/GameScores.h"
#include "qfgamewrapper/host/InstalledApps.h"
#include "qfgamewrapper/host/Signaller.h"

#include <set>

namespace qfgamewrapper {

class AppContext;
class AppController;
class GameServicesManager;
class LocalLoader;
class Splash;

/// The game host. It runs one game module at a time: splash, load, hand-over, shutdown. What a game can ask
/// of it is listed in host/GameCommands and host/CallsByName.
class GameWrapper : public platform::Owner {
public:
    static constexpr auto GAME_URL = "game.qfm";
    /// The main class of the GPU display framework, which a game module may carry.
    static constexpr auto gpuFrameworkClassName = "com.quillfen.gpu.GpuFramework";

    GameWrapper(platform::Stage& stage, const platform::Rect& screenRect, AppContext& context,
                AppController& aController);

    /// After the splash, unless the context skips it. It takes the place of whatever is hosted.
    void loadGame(const std::string& url);
    /// Ends the splash, the load or the game, whichever is under way. The game itself may be the caller.
    void shutdownGame();

    /// Dropped unless a game has been handed over.
    void notifyGame(std::string_view event);
    /// Makes `newContext` the host's and tells the game. Throws unless a game has been handed over.
    void sendPlatformToGame(AppContext& newContext);

    /// Tells the services which screen the player is on.
    void reportGameState(const std::string& gameState);
    void onOpenAppPurchasePage(const std::string& packageName);

    // The device shared object has answered, or has not. Nothing waits for either.
    void onDSOReady();
    void onDSOFailed();

    AppContext& context() const { return *storeContext; }
    /// Null except between the hand-over and the shutdown.
    ApiProxy* apiProxy() const { return proxy.get(); }
    /// Where the module lies on the stage.
    platform::Point gamePosition() const;

    platform::Stage& stage;
    const platform::Rect screenRect;
    AppController& appController;
    LogFunction log;
    bool dsoReady = false;

    GameAdverts adverts{*this};
    /// Null until start-up has set it, which is before any game loads.
    platform::Weak<GameServicesManager> gameServicesAPI;
    GameScores scores{log, gameServicesAPI};
    InstalledApps installedApps;
    GameCoins coins;

    Signaller signaller;
    /// The module could not be loaded or is no game. That has been reported, and nothing is hosted.
    platform::Signal<> loadFailed;

private:
    void loadAndShowSplash();
    void onSplashComplete();
    void removeSplash();

    void loadAndShowGame();
    void onGameLoaded();
    void probeForGpuFramework();
    void shakeHands(platform::Ref<platform::DynamicObject> apiClass);
    void showGame();
    void abandonLoad(const std::string& problem);

    void onGameApiEvent(const platform::ValueList& call);
    void onUncaughtError(const std::exception& error);

    AppContext* storeContext;
    /// Games call its methods by name.
    platform::Ref<platform::DynamicObject> wrapperAPI;
    std::string gameURL;
    platform::Ref<Splash> splash;
    platform::Ref<LocalLoader> gameLoader;
    platform::Ref<ApiProxy> proxy;
    /// Standard error gets each of a game's errors once, since one may recur on every frame.
    std::set<std::string> reportedErrors;
};

} // namespace qfgamewrapper
